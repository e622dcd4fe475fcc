#include "sysml.cli/workspace.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/eager_io_scheduler.hpp"
#include "sema/pipeline.hpp"
#include "sysml.cli/evaluator.hpp"
#include "sysml.model/document.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml::cli {

CliWorkspace::~CliWorkspace() {
  // The pipeline's caches hold library elements: they go first, so that
  // the collector sees only the documents' own links.
  pipeline.reset();
  if (documents.empty()) return;
  try {
    static_cast<void>(collect_documents(std::move(documents)));
  } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory at exit loses nothing
  }
}

std::expected<CliWorkspace, int> initialize_cli_workspace(conf::CrashTelemAction action,
                                                          const MakeResources& make_resources,
                                                          const ParseOptions& options, Env& env) {
  apply_crash_report_action(action);
  CliWorkspace workspace;
  workspace.executor = std::make_shared<Executor>(options.threads);

  // The configuration loads on a worker while the rest is set up.
  const bool discover = !options.config.has_value();
  const std::filesystem::path config_path = options.config.value_or(std::filesystem::path());
  std::optional<conf::Result> config;
  {
    conf::AsyncConfigLoader loader(fs::PathView(config_path), *workspace.executor,
                                   conf::user_config_candidates("vorlan", "vorlan.toml", "vorlan.user.toml"),
                                   discover);
    auto taken = loader.take_or_exit_code(3, &env.err);
    if (!taken) return std::unexpected(taken.error());
    config = std::move(*taken);
  }

  WorkspaceResources resources;
  try {
    resources = make_resources(config);
  } catch (const ConfigPatternError& error) {
    vorlan::detail::println_to(env.err, "{}", error.what());
    return std::unexpected(3);
  }

  // Each load makes its document and files it under its schedule index.
  std::mutex loaded_mutex;
  std::vector<std::pair<std::uint64_t, basic_shared_document_t>> loaded;
  EagerIOScheduler scheduler(
      *workspace.executor, true, [&](const shared_text_document_t& text, IOScheduler::CallbackData data) {
        DocumentOptions document_options;
        {
          auto locked = text->lock_shared();
          // A NUL byte never occurs in model text: such a file is binary,
          // and parsing it would only bury the user in syntax errors. The
          // exception makes it a failed load.
          const std::string_view contents = locked->text();
          // Positions in a parsed text are 32-bit: a larger file is refused
          // here, by name, rather than failing inside the parser.
          if (contents.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw std::runtime_error(
                fmt::format("too large to parse ({} bytes; the limit is 4 GiB less one byte)", contents.size()));
          }
          if (const void* nul = std::memchr(contents.data(), 0, contents.size())) {
            throw std::runtime_error(fmt::format("not a text file (NUL byte at offset {})",
                                                 static_cast<const char*>(nul) - contents.data()));
          }
          document_options = DocumentOptions::for_url(locked->url());
          document_options.language = locked->language_id();
        }
        document_options.tier = data.tier;
        basic_shared_document_t document = create_shared_document<SharedDocument>(document_options);
        document.unsafe_get()->set_text_document(text);
        const std::lock_guard lock(loaded_mutex);
        loaded.emplace_back(data.index, std::move(document));
      });
  scheduler.set_error_callback(
      [&env, &loaded_mutex](const boost::urls::url_view_base& url, const std::exception& error,
                            IOScheduler::CallbackData) {
        const std::lock_guard lock(loaded_mutex);
        vorlan::detail::println_to(env.err, "Loading {} failed with: {}", vorlan::detail::failed_load_path(url),
                                   vorlan::detail::failed_load_message(error.what()));
      });
  try {
    for (auto& resource : resources.resources) resource->load(scheduler);
  } catch (const std::exception& error) {
    scheduler.wait();
    vorlan::detail::println_to(env.err, "error: {}", error.what());
    return std::unexpected(1);
  }
  scheduler.wait();
  if (scheduler.error_count() != 0) {
    vorlan::detail::println_to(env.err, "Loading sources failed, aborting.");
    return std::unexpected(1);
  }

  std::ranges::sort(loaded, {}, &std::pair<std::uint64_t, basic_shared_document_t>::first);
  workspace.documents.reserve(loaded.size());
  for (auto& [index, document] : loaded) {
    if (document.unsafe_get()->document_tier() == DocumentTier::Project) ++workspace.project_documents;
    workspace.documents.push_back(std::move(document));
  }

  PipelineOptions pipeline_options;
  add_validation_rules(pipeline_options, config ? &config->config.lint : nullptr);
  // Bounds, semantic metadata and import filters are evaluated for real.
  pipeline_options.evaluator = make_interpreter_evaluator();
  workspace.pipeline = make_pipeline(pipeline_options);
  return workspace;
}

std::optional<Schedule> schedule_workspace(const CliWorkspace& workspace, ScheduleOptions options, Env& env) {
  ScheduleDocuments request;
  request.documents = workspace.documents;
  auto schedule = workspace.pipeline->schedule(request, std::move(options));
  if (!schedule) {
    vorlan::detail::println_to(env.err, "Could not schedule build: {}", schedule.error().message);
    return std::nullopt;
  }
  return std::move(*schedule);
}

}  // namespace vorlan::sysml::cli
