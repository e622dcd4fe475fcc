#include "sysml.cli/check.hpp"

#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <random>
#include <span>
#include <string>

#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/diagnostic_format.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/signal.hpp"
#include "core/url_hash.hpp"
#include "sysml.cli/check_report.hpp"
#include "sysml.cli/synced_output.hpp"
#include "sysml.cli/workspace.hpp"

namespace vorlan::sysml::cli {

namespace {

using SourceMap = boost::unordered_flat_map<boost::urls::url, std::string_view, UrlHash, UrlEqual>;

/// Prints one stage's diagnostics of one document.
class DiagnosticPrinter {
 public:
  DiagnosticPrinter(const Check& options, const SourceMap& sources, SyncedOutput& output)
      : options_(options), sources_(sources), output_(output) {}

  void print(const BasicDocument& document, std::span<const Diagnostic> diagnostics) const {
    if (diagnostics.empty()) return;
    DiagnosticFormatOptions format;
    format.indent = 0;
    format.tab_size = 4;
    format.underline = '^';
    format.set_draw_tree(TreeDrawing::Unicode);
    format.set_colours(colours());
    const std::string path = related_location_path(document.url());
    std::string_view text;
    if (const auto it = sources_.find(document.url()); it != sources_.end()) text = it->second;
    auto related = [this](const DiagnosticRelatedInformation& entry, RelatedSourcePrinter printer) {
      const auto it = sources_.find(entry.location);
      printer(it == sources_.end() ? std::string_view() : it->second);
    };
    const DiagnosticSource source{text, path, RelatedSourceHook::from(related)};
    output_.with([&](vorlan::detail::PrintTarget& target) { print_diagnostic_list(target, diagnostics, source, format); });
  }

 private:
  [[nodiscard]] bool colours() const noexcept {
    switch (options_.colour) {
      case Colour::Yes:
        return true;
      case Colour::No:
        return false;
      case Colour::Auto:
        break;
    }
    return ::isatty(1) == 1;
  }

  const Check& options_;
  const SourceMap& sources_;
  SyncedOutput& output_;
};

DocumentTier validation_tier(Diagnose diagnose) noexcept {
  switch (diagnose) {
    case Diagnose::All:
      return DocumentTier::StandardLibrary;
    case Diagnose::External:
      return DocumentTier::External;
    case Diagnose::Project:
    case Diagnose::None:
      break;
  }
  return DocumentTier::Project;
}

}  // namespace

int check(Check&& options, std::string_view program) {
  Env& env = *options.env;
  const bool files_named = !options.parse.files.empty();
  MakeResources make_resources = [&](const std::optional<conf::Result>& config) {
    settle_crash_reports(options.crash_reports, config);
    WorkspaceResources resources;
    add_default_project(options.parse, resources, config);
    add_library_resources(resources, options.parse, config, env, program);
    return resources;
  };
  auto initialized = initialize_cli_workspace(options.crash_reports.value_or(conf::CrashTelemAction::Ignore),
                                              make_resources, options.parse, env);
  if (!initialized) return initialized.error();
  CliWorkspace& workspace = *initialized;
  if (files_named && workspace.project_documents == 0) {
    vorlan::detail::println_to(env.err, "Warning: No files found under the given path(s)");
  }

  if (options.debug.seed) {
    std::mt19937_64 random(*options.debug.seed);
    std::ranges::shuffle(workspace.documents, random);
  }

  ScheduleOptions schedule_options;
  schedule_options.validation_timing =
      options.diagnose == Diagnose::None ? ValidationTiming::Never : ValidationTiming::Manual;
  schedule_options.cutoff = BuildState::Validated;
  schedule_options.force_revalidation = false;
  schedule_options.attach_comments = false;
  schedule_options.validation_tier = validation_tier(options.diagnose);
  std::optional<Schedule> schedule = schedule_workspace(workspace, std::move(schedule_options), env);
  if (!schedule) return 1;

  SourceMap sources;
  SyncedOutput output(env.out, workspace.executor->num_workers() > 1 && !vorlan::detail::is_file_target(env.out));
  const DiagnosticPrinter printer(options, sources, output);
  std::vector<Connection> connections;
  if (!options.quiet) {
    sources.reserve(workspace.documents.size());
    for (const basic_shared_document_t& handle : workspace.documents) {
      const auto guard = handle.lock_shared();
      const BasicDocument& document = *handle.unsafe_get();
      if (const shared_text_document_t text = document.text_document()) {
        sources.emplace(document.url(), text->lock_shared()->text());
      }
    }
    connections.push_back(workspace.pipeline->parser_diagnostics()->connect(
        [&printer](Ref<BasicDocument> document, std::span<const Diagnostic> diagnostics) {
          printer.print(*document, diagnostics);
        }));
    connections.push_back(workspace.pipeline->sema_diagnostics()->connect(
        [&printer](Ref<BasicDocument> document, std::span<const Diagnostic> diagnostics) {
          printer.print(*document, diagnostics);
        }));
    connections.push_back(workspace.pipeline->validation_diagnostics()->connect(
        [&printer](const BasicDocument& document, std::span<const Diagnostic> diagnostics) {
          printer.print(document, diagnostics);
        }));
  }

  int code = 0;
  {
    const ExecutionResult result = workspace.executor->run(std::move(*schedule)).get();
    for (auto& connection : connections) connection->disconnect();
    CheckReportOptions report;
    if (options.output) report.output = options.output->string();
    report.warnings_as_errors = options.warnings_as_errors;
    report.quiet = options.quiet;
    report.stats = options.stats;
    report.json = options.x_json;
    report.time = options.time;
    try {
      code = check_exit_code(result, report, env.out) ? 1 : 0;
    } catch (const std::system_error& error) {
      vorlan::detail::println_to(env.err, "error: {}", error.what());
      return 1;
    }
  }
  if (options.debug.seed) {
    if (code == 0) {
      vorlan::detail::println_to(env.out, "`check` succeeded with seed {}", *options.debug.seed);
    } else {
      vorlan::detail::println_to(env.err, "`check` failed with seed {}", *options.debug.seed);
    }
  }
  return code;
}

}  // namespace vorlan::sysml::cli
