// A language server over two fake languages (probe_languages.hpp), over
// standard input and output, for the Node client tests.
//
//   lsp_probe_server [--client-process-id PID] [--period-ms N]
//
// Its watched-files service is scripted: it asks for one watcher of
// "**/*.{kerml,sysml}" (kind 7) and logs each change count. "probe/text"
// {"uri"} answers the open text document's text and version (null when the
// URI is not open), so that the client can check document synchronisation.
// Logs go to standard error; it exits with 0 when its input ends.
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>
#include <thread>

#include <boost/json/object.hpp>
#include <boost/url/parse.hpp>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "core/coro/runtime.hpp"
#include "fs/stdio.hpp"
#include "jsonrpc/connection.hpp"
#include "jsonrpc/transport.hpp"
#include "languageserver/shared_language_server.hpp"
#include "languageserver/watchdog.hpp"
#include "probe_languages.hpp"

namespace {

using namespace vorlan;
namespace lsp = protocol::lsp;

class ScriptedWatchedFiles final : public WatchedFilesProvider {
 public:
  explicit ScriptedWatchedFiles(std::shared_ptr<spdlog::logger> logger) : logger_(std::move(logger)) {}

  coro::result<void> did_change_watched_files(lsp::DidChangeWatchedFilesParams params, std::stop_token) override {
    logger_->info("probe: {} watched-file changes", params.changes.size());
    co_return;
  }
  std::pmr::vector<lsp::FileSystemWatcher> do_file_watchers(std::pmr::memory_resource* resource) override {
    std::pmr::vector<lsp::FileSystemWatcher> watchers(resource);
    lsp::FileSystemWatcher watcher;
    watcher.globPattern = lsp::GlobPattern(std::pmr::string("**/*.{kerml,sysml}"));
    watcher.kind = static_cast<lsp::WatchKind>(7);
    watchers.push_back(std::move(watcher));
    return watchers;
  }

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

std::optional<std::int64_t> number_argument(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

spdlog::level::level_enum log_level() {
  const char* wanted = std::getenv("VORLAN_TEST_LOG_LEVEL");
  return wanted == nullptr ? spdlog::level::info : spdlog::level::from_str(wanted);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::int64_t> client_pid;
  std::int64_t period_ms = 3000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const auto value = number_argument(argv[i + 1]);
    if (!value) return 2;
    if (name == "--client-process-id") {
      client_pid = value;
    } else if (name == "--period-ms") {
      period_ms = *value;
    } else {
      return 2;
    }
  }

  auto stderr_sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  stderr_sink->set_level(log_level());
  auto logger = std::make_shared<spdlog::logger>("Vorlan", stderr_sink);
  logger->set_level(log_level());

  asio::io_context io;
  auto guard = asio::make_work_guard(io);
  std::thread io_thread([&io] { io.run(); });
  int exit_code = 0;
  {
    coro::runtime runtime;
    auto [source, sink] = jsonrpc::make_transport(fs::make_stdio(io.get_executor()));
    jsonrpc::ConnectionOptions options;
    options.reader = std::move(source);
    options.writer = std::move(sink);
    options.dispatcher_executor = runtime.make_worker_thread_executor();
    options.connection_executor = runtime.make_worker_thread_executor();
    auto connection = jsonrpc::Connection::create(std::move(options).with_logger(logger));

    SharedServerServices services;
    services.watchdog = ProcessWatchdog::create(client_pid, std::chrono::milliseconds(period_ms), logger);
    services.watched_files = std::make_shared<ScriptedWatchedFiles>(logger);
    TextDocuments documents = TextDocuments::create_mt();
    auto server = std::make_shared<BasicLanguageServer>(
        connection, std::move(services), documents, ServerInfo{"lsp_probe_server", "0.0.1"},
        std::make_shared<probe::OpenDocuments>(documents), probe::probe_languages());
    server->start();
    connection->dispatcher().add_method(
        "probe/text", Dispatcher::normalize_any_handler<boost::json::value, boost::json::value>(
                          [documents](boost::json::value params) -> boost::json::value {
                            const auto* uri = params.is_object() ? params.get_object().if_contains("uri") : nullptr;
                            if (uri == nullptr || !uri->is_string()) return nullptr;
                            auto url = boost::urls::parse_uri_reference(uri->get_string());
                            if (!url) return nullptr;
                            auto document = documents.find(*url);
                            if (!document) return nullptr;
                            auto locked = (*document)->lock_shared();
                            boost::json::object answer;
                            answer["text"] = locked->text();
                            answer["version"] = locked->version();
                            return answer;
                          }));
    auto listening = server->listen();
    try {
      listening.get();
    } catch (const std::exception& failure) {
      logger->error("Reading failed: {}", failure.what());
      exit_code = 1;
    }
    connection->dispose();
  }
  guard.reset();
  io.stop();
  io_thread.join();
  return exit_code;
}
