#include "sysml.cli/format.hpp"

#include <algorithm>
#include <atomic>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/diagnostic_format.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/signal.hpp"
#include "crash_reports/crash_reports.hpp"
#include "fs/file.hpp"
#include "fs/file_url.hpp"
#include "sysml.cli/synced_output.hpp"
#include "sysml.cli/workspace.hpp"
#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml::cli {

std::string file_count(std::uint64_t count) { return fmt::format("{} file{}", count, count == 1 ? "" : "s"); }

namespace {

/// The printer's style and the layout of one run.
struct FormatSettings {
  conf::Format style;
  pprinter::PrinterConfig layout;
};

FormatSettings settings_from(const FormatLayoutOptions& given, const std::optional<conf::Result>& config) {
  FormatSettings settings;
  if (config) settings.style = config->config.format;
  std::uint64_t width = 100;
  if (given.line_width) {
    width = *given.line_width;
  } else if (config) {
    width = std::min<std::uint64_t>(config->config.format.line_width, std::numeric_limits<std::uint32_t>::max());
  }
  if (width == 0) width = 100;
  std::uint64_t tab_width = 4;
  if (given.tab_width) {
    tab_width = *given.tab_width;
  } else if (config && config->config.format.tab_width) {
    tab_width = std::min<std::uint64_t>(*config->config.format.tab_width, std::numeric_limits<std::uint16_t>::max());
  }
  bool tabs = false;
  if (given.tabs) {
    tabs = *given.tabs;
  } else if (config && config->config.format.tabs) {
    tabs = *config->config.format.tabs;
  }
  settings.style.line_width = width;
  settings.style.tab_width = tab_width;
  settings.style.tabs = tabs;
  settings.layout = layout_of(settings.style);
  return settings;
}

/// Formats one parsed document: prints, verifies, writes or reports.
class FormatSlot {
 public:
  FormatSlot(const Format& options, const FormatSettings& settings, SyncedOutput& out, SyncedOutput& err)
      : options_(options), settings_(settings), out_(out), err_(err) {}

  void operator()(const BasicDocument& document, std::span<const Diagnostic> diagnostics) {
    const shared_text_document_t text_document = document.text_document();
    if (!text_document) return;
    // The text is copied: the file may be rewritten before the slot ends.
    const std::string source(text_document->lock_shared()->text());
    std::string path;
    if (auto decoded = fs::decode_file_url_path(document.url())) {
      path = std::move(*decoded);
    } else {
      path = std::string(fs::url_to_path(document.url()));
    }

    const auto error = std::ranges::find_if(
        diagnostics, [](const Diagnostic& d) { return d.severity == DiagnosticSeverity::Error; });
    if (error != diagnostics.end()) {
      if (!options_.quiet) print_first_diagnostic(diagnostics, source, path);
      return;  // not counted: the run fails
    }

    const bool kerml = document.language().view() != "sysml";
    const Element& root = static_cast<const Element&>(*document.root_node());
    std::string formatted;
    try {
      ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{.format = settings_.style});
      formatted = print_to_string(root, printer, settings_.layout);
    } catch (const std::exception& e) {
      report(path, e.what());
      return;
    }
    if (options_.hooks.after_print) options_.hooks.after_print(formatted);
    if (formatted == source) {
      unchanged.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    if (const std::optional<std::string> difference = verify(root, formatted, kerml)) {
      report(path, fmt::format("formatting would change the model ({}), file left unchanged", *difference));
      return;
    }
    if (options_.check) {
      changed.fetch_add(1, std::memory_order_relaxed);
      out_.with([&](vorlan::detail::PrintTarget& target) {
        vorlan::detail::println_to(target, "{}: would be formatted", path);
      });
      return;
    }
    if (!write(path, source, formatted)) return;
    // Counted only once the text is on disk: a failed write fails the run.
    changed.fetch_add(1, std::memory_order_relaxed);
    if (!options_.quiet) {
      out_.with([&](vorlan::detail::PrintTarget& target) { vorlan::detail::println_to(target, "{}: formatted", path); });
    }
  }

  std::atomic<std::uint64_t> changed{0};
  std::atomic<std::uint64_t> unchanged{0};

 private:
  /// None when `formatted` builds without errors into the model of `root`,
  /// else the first difference.
  static std::optional<std::string> verify(const Element& root, const std::string& formatted, bool kerml) {
    const BuiltText rebuilt = build_text_for_printing(formatted, kerml);
    for (const Diagnostic& diagnostic : rebuilt.diagnostics) {
      if (diagnostic.severity == DiagnosticSeverity::Error) {
        return fmt::format("the formatted text does not parse: {}", diagnostic.message);
      }
    }
    return compare_models(root, rebuilt.root());
  }

  /// Replaces the file when it still holds what was parsed; false (with
  /// the reason printed) when it was not written.
  bool write(const std::string& path, const std::string& source, const std::string& formatted) {
    const fs::PathView file{std::string_view(path)};
    // What the file is now must be what was parsed, and must stay so until
    // the replacement: an edit made meanwhile is never overwritten.
    const auto identity = fs::file_identity(fs::DirHandle(), file);
    if (!identity) {
      report(path, identity.error().message());
      return false;
    }
    const auto on_disk = fs::try_read_regular_file(fs::DirHandle(), file, std::pmr::get_default_resource());
    if (!on_disk) {
      report(path, on_disk.error().message());
      return false;
    }
    if (std::string_view(*on_disk) != source) {
      report(path, "changed on disk while formatting, left unchanged");
      return false;
    }
    bool changed_meanwhile = false;
    auto check = [&](const fs::FileIdentity& current) -> boost::system::result<void> {
      if (current == *identity) return {};
      changed_meanwhile = true;
      return boost::system::error_code(ECANCELED, boost::system::generic_category());
    };
    auto hooked_check = [&](const fs::FileIdentity& current) -> boost::system::result<void> {
      if (options_.hooks.before_replace) {
        options_.hooks.before_replace(std::filesystem::path(path));
        // The hook may have touched the file: look again.
        const auto again = fs::file_identity(fs::DirHandle(), file);
        if (!again) return again.error();
        return check(*again);
      }
      return check(current);
    };
    fs::ReplaceOptions replace;
    replace.check = hooked_check;
    const auto written = fs::replace_file_atomically(fs::DirHandle(), file, formatted, replace);
    if (written) return true;
    report(path, changed_meanwhile ? std::string("changed on disk while formatting, left unchanged")
                                   : written.error().message());
    return false;
  }

  void report(const std::string& path, std::string_view what) {
    err_.with([&](vorlan::detail::PrintTarget& target) { vorlan::detail::println_to(target, "{}: {}", path, what); });
  }

  void print_first_diagnostic(std::span<const Diagnostic> diagnostics, std::string_view source,
                              const std::string& path) {
    DiagnosticFormatOptions format;
    format.indent = 0;
    format.tab_size = 4;
    format.underline = '^';
    format.set_colours(false);
    format.set_draw_tree(TreeDrawing::No);
    const DiagnosticSource where{source, path, {}};
    std::string text = format_diagnostics(diagnostics.first(1), where, format);
    while (text.ends_with('\n')) text.pop_back();  // one line break, added below
    out_.with([&](vorlan::detail::PrintTarget& target) { vorlan::detail::println_to(target, "{}", text); });
  }

  const Format& options_;
  const FormatSettings& settings_;
  SyncedOutput& out_;
  SyncedOutput& err_;
};

}  // namespace

int format(Format&& options) {
  Env& env = *options.env;
  FormatSettings settings;
  MakeResources make_resources = [&](const std::optional<conf::Result>& config) {
    settings = settings_from(options.format, config);
    settle_crash_reports(options.crash_reports, config);
    WorkspaceResources resources;
    add_default_project(options.parse, resources, config);
    return resources;
  };
  auto initialized = initialize_cli_workspace(options.crash_reports.value_or(conf::CrashTelemAction::Ignore),
                                              make_resources, options.parse, env);
  if (!initialized) return initialized.error();
  CliWorkspace& workspace = *initialized;
  if (workspace.documents.empty()) {
    if (!options.quiet) vorlan::detail::println_to(env.err, "Warning: No files found under the given path(s)");
    return 0;
  }

  ScheduleOptions schedule_options;
  schedule_options.validation_timing = ValidationTiming::OnType;
  schedule_options.cutoff = BuildState::Parsed;
  schedule_options.force_revalidation = false;
  schedule_options.attach_comments = true;
  schedule_options.validation_tier = DocumentTier::Project;
  std::optional<Schedule> schedule = schedule_workspace(workspace, std::move(schedule_options), env);
  if (!schedule) return 1;

  const bool several = workspace.executor->num_workers() > 1;
  SyncedOutput out(env.out, several && !vorlan::detail::is_file_target(env.out));
  SyncedOutput err(env.err, several && !vorlan::detail::is_file_target(env.err));
  FormatSlot slot(options, settings, out, err);
  Connection connection = workspace.pipeline->parser_diagnostics()->connect(
      [&slot](Ref<BasicDocument> document, std::span<const Diagnostic> diagnostics) { slot(*document, diagnostics); });
  const ExecutionResult result = workspace.executor->run(std::move(*schedule)).get();
  connection->disconnect();
  result.rethrow_exception();

  const std::uint64_t changed = slot.changed.load();
  const std::uint64_t unchanged = slot.unchanged.load();
  if (!options.quiet) {
    std::string summary;
    if (changed == 0) {
      summary = fmt::format("{} {}", file_count(unchanged), options.check ? "already formatted" : "left unchanged");
    } else if (options.check) {
      summary = fmt::format("{} would be reformatted, {} already formatted", file_count(changed), file_count(unchanged));
    } else {
      summary = fmt::format("{} reformatted, {} left unchanged", file_count(changed), file_count(unchanged));
    }
    vorlan::detail::println_to(env.out, "{}", summary);
  }
  if (changed + unchanged != workspace.documents.size()) return 2;
  return options.check && changed != 0 ? 1 : 0;
}

}  // namespace vorlan::sysml::cli
