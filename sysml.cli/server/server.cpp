#include "sysml.cli/server/server.hpp"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <fmt/std.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include "basic_ide/workspace_documents.hpp"
#include "basic_ide/workspace_lifecycle.hpp"
#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/documents/document_registry.hpp"
#include "sysml.ide/providers.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_server/language_server.hpp"
#include "core/contract.hpp"
#include "core/coro/runtime.hpp"
#include "core/process.hpp"
#include "jsonrpc/connection.hpp"
#include "jsonrpc/transport.hpp"
#include "languageserver/watchdog.hpp"
#include "sema/pipeline.hpp"
#include "sysml.cli/evaluator.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/traits.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml::cli {

// ---- Channel ------------------------------------------------------------------

Channel::Channel(std::unique_ptr<fs::AsyncReader> reader, std::unique_ptr<fs::AsyncWriter> writer)
    : reader_(std::move(reader)), writer_(std::move(writer)) {
  VORLAN_POSTCONDITION(reader_ != nullptr);
  VORLAN_POSTCONDITION(writer_ != nullptr);
}

Channel::Channel(Channel&& other) noexcept : reader_(std::move(other.reader_)), writer_(std::move(other.writer_)) {
  VORLAN_POSTCONDITION(reader_ != nullptr);
  VORLAN_POSTCONDITION(writer_ != nullptr);
}

fs::Channel Channel::take() && {
  VORLAN_PRECONDITION(reader_ != nullptr);
  return fs::Channel{std::move(reader_), std::move(writer_)};
}

Channel make_stdio_channel(asio::any_io_executor executor) {
  fs::Channel stdio = fs::make_stdio(std::move(executor));
  return Channel(std::move(stdio.reader), std::move(stdio.writer));
}

std::size_t default_rpc_threads(std::size_t hardware_threads) noexcept {
  return std::clamp<std::size_t>((hardware_threads + 1) / 2, 1, 4);
}

// ---- Configuration --------------------------------------------------------------

WorkspaceResources apply_server_config(Server& options, const std::optional<conf::Result>& config,
                                       std::string_view program, spdlog::logger* logger) {
  if (logger != nullptr && config) logger->debug("Config found at {}", config->path.string());
  // Uploads only when asked on the command line or by the user's own
  // configuration (the loader keeps a project file from turning them on).
  const bool given = options.crash_reports.has_value();
  settle_crash_reports(options.crash_reports, config);
  if (given) apply_crash_report_action(*options.crash_reports);

  if (!options.limit_completions) {
    if (config) {
      const std::uint64_t limit = std::min<std::uint64_t>(config->config.lsp.completion_limit,
                                                          std::numeric_limits<std::uint32_t>::max());
      options.limit_completions = static_cast<std::uint32_t>(limit);
      if (logger != nullptr) logger->trace("Overriding `lsp.completion-limit` from config: {}", limit);
    } else {
      options.limit_completions = 256;
    }
  }
  if (!options.edit) {
    if (config) {
      options.edit = config->config.lsp.edit;
      if (logger != nullptr) logger->trace("Overriding `lsp.edit` from config: {}", static_cast<int>(*options.edit));
    } else {
      options.edit = conf::Edit::Project;
    }
  }
  if (!options.format.line_width && config) options.format.line_width = config->config.format.line_width;

  WorkspaceResources resources;
  apply_exclude_and_project(options.parse, resources, config);
  add_library_resources(resources, options.parse, config, *options.env, program);
  return resources;
}

// ---- Logging --------------------------------------------------------------------

std::expected<void, int> configure_logging(const LoggingOptions& options, spdlog::logger* logger,
                                           vorlan::detail::PrintTarget* err) {
  if (logger == nullptr) return {};
  logger->set_level(options.level);
  if (!options.log) return {};
  const std::filesystem::path& path = *options.log;
  std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> sink;
  // The log holds model text at debug and trace levels: only its owner may
  // read it. Files made now (the log, and the fresh one after the rotation
  // below) get 0600.
  const mode_t previous_mask = ::umask(077);
  try {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw spdlog::spdlog_ex("is a directory");
    // Rotated at opening: every run starts a fresh file and the earlier
    // runs move down the numbered files.
    sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), 268435456, 3, true);
  } catch (const spdlog::spdlog_ex& failure) {
    ::umask(previous_mask);
    std::string reason;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      reason = "expected a file but got a directory";
    } else {
      const std::filesystem::path probe = ::access(path.c_str(), F_OK) == 0 ? path : path.parent_path();
      const std::string probe_text = probe.empty() ? std::string(".") : probe.string();
      if (::access(probe_text.c_str(), W_OK) == 0) {
        reason = failure.what();
      } else if (errno == EACCES || errno == EROFS) {
        reason = "path is not writable";
      } else {
        const std::error_code code(errno, std::generic_category());
        reason = fmt::format("{}:{}", code.category().name(), code.value());
      }
    }
    if (err != nullptr) {
      vorlan::detail::print_to(*err, "error: Invalid log file path `{}`: {}\n", path.string(), reason);
    }
    return std::unexpected(1);
  }
  // The file keeps the chosen level even when the logger is lowered for a
  // client that asks for traces.
  sink->set_level(options.level);
  logger->sinks().push_back(sink);
  if (options.backtrace) logger->enable_backtrace(*options.backtrace);
  ::umask(previous_mask);
  ::chmod(path.c_str(), 0600);
  return {};
}

// ---- Logger and hooks -------------------------------------------------------------

namespace {

std::shared_ptr<spdlog::logger>& logger_slot() {
  static std::shared_ptr<spdlog::logger> logger = std::make_shared<spdlog::logger>("Vorlan");
  return logger;
}

std::atomic<bool> crash_logged{false};
std::terminate_handler previous_terminate = nullptr;

bool passes(const spdlog::logger& logger) {
  return logger.level() <= spdlog::level::info;
}

void on_quick_exit_log() {
  const auto& logger = logger_slot();
  if (!logger) return;
  if (passes(*logger)) logger->info("Vorlan exiting");
  logger->flush();
}

void on_terminate() {
  if (const auto& logger = logger_slot()) {
    if (!crash_logged.exchange(true)) {
      if (passes(*logger)) logger->info("Vorlan crashed");
      logger->dump_backtrace();
    }
    logger->flush();
  }
  if (previous_terminate != nullptr) previous_terminate();
  std::_Exit(1);
}

}  // namespace

std::shared_ptr<spdlog::logger> server_logger() {
  static const bool installed = [] {
    (void)logger_slot();
    std::at_quick_exit(&on_quick_exit_log);
    previous_terminate = std::set_terminate(&on_terminate);
    return true;
  }();
  (void)installed;
  return logger_slot();
}

// ---- The run --------------------------------------------------------------------

namespace {

basic_shared_document_t construct_document(const DocumentOptions& options) {
  return create_shared_document<sysml::SharedDocument>(options);
}

/// Flushes the logger every 3 seconds on the I/O context; the log then
/// costs no write per message.
class FlushTimer : public std::enable_shared_from_this<FlushTimer> {
 public:
  FlushTimer(asio::io_context& io, std::shared_ptr<spdlog::logger> logger)
      : timer_(io), logger_(std::move(logger)) {}
  void tick() {
    logger_->flush();
    timer_.expires_after(std::chrono::seconds(3));
    timer_.async_wait([weak = weak_from_this()](const std::error_code& error) {
      if (error) return;
      if (auto self = weak.lock()) self->tick();
    });
  }
  void cancel() { timer_.cancel(); }

 private:
  asio::steady_timer timer_;
  std::shared_ptr<spdlog::logger> logger_;
};

/// The SIGINT disposition of the caller, restored when the run ends.
class SavedInterrupt {
 public:
  SavedInterrupt() { ::sigaction(SIGINT, nullptr, &previous_); }
  ~SavedInterrupt() { ::sigaction(SIGINT, &previous_, nullptr); }
  SavedInterrupt(const SavedInterrupt&) = delete;
  SavedInterrupt& operator=(const SavedInterrupt&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace

int server(Server&& options, std::string_view program) {
  std::shared_ptr<spdlog::logger> logger = server_logger();
  struct DetachSinks {
    spdlog::logger& logger;
    ~DetachSinks() {
      logger.flush();
      logger.sinks().clear();
    }
  } detach{*logger};
  Env& env = *options.env;

  if (options.crash_reports) apply_crash_report_action(*options.crash_reports);
  if (auto configured = configure_logging(options.logging, logger.get(), &env.err); !configured) {
    return configured.error();
  }

  auto executor = std::make_shared<Executor>(std::max<std::uint32_t>(options.parse.threads, 1));
  std::optional<conf::Result> config;
  {
    const bool discover = !options.parse.config.has_value();
    const std::filesystem::path config_path = options.parse.config.value_or(std::filesystem::path());
    conf::AsyncConfigLoader loader(fs::PathView(config_path), *executor,
                                   conf::user_config_candidates("vorlan", "vorlan.toml", "vorlan.user.toml"),
                                   discover);
    auto taken = loader.take_or_exit_code(3, &env.err);
    if (!taken) return taken.error();
    config = std::move(*taken);
  }
  WorkspaceResources resources;
  try {
    resources = apply_server_config(options, config, program, logger.get());
  } catch (const ConfigPatternError& error) {
    vorlan::detail::println_to(env.err, "{}", error.what());
    return 3;
  }

  sysml::PipelineOptions pipeline_options;
  add_validation_rules(pipeline_options, config ? &config->config.lint : nullptr);
  pipeline_options.evaluator = make_interpreter_evaluator();
  std::shared_ptr<Pipeline> pipeline = sysml::make_pipeline(pipeline_options);

  std::shared_ptr<Documents<BasicDocument>> registry;
  {
    GenericDocuments generic(sysml::kerml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                             &construct_document);
    generic.register_language(sysml::sysml_language_id(), typeid(sysml::SysMLTraits), typeid(std::shared_mutex),
                              &construct_document);
    registry = generic.as_shared();
  }
  auto graph = std::make_shared<DocumentGraph>();

  SavedInterrupt saved_interrupt;
  asio::io_context io(1);
  std::exception_ptr failure;
  {
    coro::runtime_options runtime_options;
    runtime_options.max_cpu_threads = default_rpc_threads(std::thread::hardware_concurrency());
    runtime_options.max_background_threads = 1;
    runtime_options.thread_started_callback = [](std::string_view) { vorlan::detail::set_thread_name("vorlan-rpc"); };
    coro::runtime runtime(runtime_options);

    auto work = asio::make_work_guard(io);
    // The I/O context has a thread of its own: on a pool thread it would
    // hold that thread for the whole run (a one-thread pool on small
    // machines would then run no handler).
    std::thread io_thread([&io] {
      vorlan::detail::set_thread_name("vorlan-io");
      try {
        io.run();
      } catch (...) {  // NOLINT(bugprone-empty-catch): the run is over either way
      }
    });

    // Ctrl+C is waited for on the I/O thread, not handled in a signal
    // handler: the exit hook logs, which takes spdlog's locks.
    asio::signal_set interrupts(io, SIGINT);
    interrupts.async_wait([](const std::error_code& error, int) {
      if (!error) vorlan::detail::quick_exit(2);
    });

    Channel channel = std::holds_alternative<Channel>(options.client.channel)
                          ? std::move(std::get<Channel>(options.client.channel))
                          : std::get<ChannelFactory>(options.client.channel)(io.get_executor());
    auto [source, sink] = jsonrpc::make_transport(std::move(channel).take());
    jsonrpc::ConnectionOptions connection_options;
    connection_options.reader = std::move(source);
    connection_options.writer = std::move(sink);
    connection_options.dispatcher_executor = runtime.make_worker_thread_executor();
    connection_options.connection_executor = runtime.make_worker_thread_executor();
    auto connection = jsonrpc::Connection::create(
        std::move(connection_options).with_logger(logger).with_trace(options.client.trace));

    SharedServerServices services;
    std::optional<std::int64_t> client_pid;
    if (options.client.client_process_id) client_pid = *options.client.client_process_id;
    services.watchdog = ProcessWatchdog::create(client_pid, std::chrono::milliseconds(3000), logger);

    vorlan::ide::WorkspaceFeatures features;
    features.documents = registry;
    features.executor = executor;
    features.pipeline = pipeline;
    features.workspace_documents = vorlan::ide::make_filesystem_documents(resources.search, DocumentTier::Project);
    features.document_graph = graph;
    features.lifecycle = vorlan::ide::make_conservative_lifecycle(*graph);
    features.coro_executor = runtime.thread_pool_executor();
    for (auto& resource : resources.resources) features.resources.push_back(std::move(resource));
    features.logger = logger;
    vorlan::ide::WorkspaceOptions workspace_options;
    // Documents below the editable tier are built but not validated.
    workspace_options.build_options.validation_tier = static_cast<DocumentTier>(*options.edit);
    workspace_options.build_options.attach_comments = true;

    vorlan::ide::LanguageServerOptions server_options;
    server_options.info = ServerInfo{"Vorlan", fmt::format("{}.{}.{} ({})", vorlan::detail::version_major(),
                                                           vorlan::detail::version_minor(),
                                                           vorlan::detail::version_patch(), vorlan::detail::commit_id())};
    const auto providers = [&](bool kerml) {
      sysml::ide::ProviderOptions provider_options;
      provider_options.kerml = kerml;
      provider_options.documents = registry;
      provider_options.completion_limit = options.limit_completions.value_or(256);
      provider_options.format.line_width = options.format.line_width.value_or(100);
      if (options.format.tab_width) {
        provider_options.format.tab_width = *options.format.tab_width;
      } else if (config && config->config.format.tab_width) {
        provider_options.format.tab_width =
            std::min<std::uint64_t>(*config->config.format.tab_width, std::numeric_limits<std::uint16_t>::max());
      }
      if (options.format.tabs) {
        provider_options.format.tabs = *options.format.tabs;
      } else if (config && config->config.format.tabs) {
        provider_options.format.tabs = *config->config.format.tabs;
      }
      if (config) provider_options.inlay_hints = config->config.lsp.inlay_hints;
      return sysml::ide::make_language_services(provider_options);
    };
    server_options.languages = {vorlan::ide::LanguageEntry{sysml::kerml_language_id(), {"kerml"}, providers(true)},
                                vorlan::ide::LanguageEntry{sysml::sysml_language_id(), {"sysml"}, providers(false)}};
    server_options.default_language = sysml::sysml_language_id();
    server_options.logger = logger;
    auto language_server = vorlan::ide::LanguageServer::create(connection, std::move(services), std::move(features),
                                                       workspace_options, std::move(server_options));

    auto flush = std::make_shared<FlushTimer>(io, logger);
    asio::post(io, [flush] { flush->tick(); });

    logger->info("{} server is starting, version {}", language_server->name(), language_server->version());
    language_server->start();
    logger->info("Server is listening");
    auto listening = language_server->listen();
    try {
      listening.get();
    } catch (...) {
      failure = std::current_exception();
    }

    logger->info("Vorlan shutting down");
    logger->flush();
    connection->dispose();
    asio::post(io, [flush, &interrupts] {
      flush->cancel();
      std::error_code ignored;
      interrupts.cancel(ignored);
    });
    work.reset();
    io_thread.join();
    language_server.reset();
    connection.reset();
  }
  // The documents link to each other: the collector releases them, once
  // the registry and the graph no longer hold them.
  graph->internal().clear();
  pipeline.reset();
  try {
    std::vector<basic_shared_document_t> documents;
    std::vector<boost::urls::url> urls;
    registry->visit([&](const boost::urls::url_view_base& url, basic_shared_document_t document) {
      urls.emplace_back(url);
      documents.push_back(std::move(document));
    });
    for (const auto& url : urls) (void)registry->remove(url);
    static_cast<void>(collect_documents(std::move(documents)));
  } catch (...) {  // NOLINT(bugprone-empty-catch): out of memory at exit loses nothing
  }
  if (failure) std::rethrow_exception(failure);
  return 0;
}

}  // namespace vorlan::sysml::cli
