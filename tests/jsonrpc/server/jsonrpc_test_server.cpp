// A JSON-RPC server over standard input and output that serves the test
// methods (test_methods.hpp), for the Node client tests. It logs to
// standard error ("Vorlan", info level; VORLAN_TEST_LOG_LEVEL=debug or trace
// for more) and exits with 0 when its input ends, 1 when reading fails.
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include <cstdlib>
#include <exception>
#include <thread>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "core/coro/runtime.hpp"
#include "fs/stdio.hpp"
#include "jsonrpc/connection.hpp"
#include "jsonrpc/transport.hpp"
#include "../test_methods.hpp"

namespace {

spdlog::level::level_enum log_level() {
  const char* wanted = std::getenv("VORLAN_TEST_LOG_LEVEL");
  if (wanted == nullptr) return spdlog::level::info;
  return spdlog::level::from_str(wanted);
}

}  // namespace

int main() {
  using namespace vorlan;
  auto logger = std::make_shared<spdlog::logger>("Vorlan", std::make_shared<spdlog::sinks::stderr_sink_mt>());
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
    jsonrpc::testing_support::register_test_methods(*connection);
    auto listening = connection->listen();
    try {
      listening.get();
    } catch (const std::exception& failure) {
      logger->error("Reading failed: {}", failure.what());
      exit_code = 1;
    }
    // Cancels what still runs; its answers can no longer be written.
    connection->dispose();
  }  // the runtime ends its threads here
  guard.reset();
  io.stop();
  io_thread.join();
  return exit_code;
}
