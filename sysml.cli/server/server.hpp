// The `server` command: the language server over standard input and
// output, its options, the completion of those options from the
// configuration, its logging and the hooks that log how the process ends.
//
// A run: logger and hooks (once per process), crash-report action, logging
// (a bad log path ends with 1 before anything else exists), executor,
// configuration (an unreadable one ends with 3, no server), the workspace
// resources, the coroutine runtime (threads "vorlan-rpc"), the I/O context
// on a thread of its own ("vorlan-io"), the channel, the connection, the
// watchdog, the server; then the reader loop until the client ends it, and
// the teardown in reverse ("Vorlan shutting down").
//
// SIGINT is awaited on the I/O context (never handled inside a signal
// handler, where logging could deadlock on spdlog's locks) and ends the
// process with code 2 through `quick_exit`, whose hook logs "Vorlan
// exiting". The handler that was installed before the run is restored when
// the command returns (an embedding interpreter keeps its own).
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include <asio/any_io_executor.hpp>
#include <spdlog/common.h>

#include "conf/config.hpp"
#include "conf/config_loader.hpp"
#include "fs/stdio.hpp"
#include "protocol/types.hpp"
#include "sysml.cli/format.hpp"
#include "sysml.cli/options.hpp"

namespace spdlog {
class logger;
}

namespace vorlan::sysml::cli {

/// "Logging options".
struct LoggingOptions {
  std::optional<std::filesystem::path> log;
  spdlog::level::level_enum level = spdlog::level::info;
  std::optional<std::uint32_t> backtrace;
};

/// The byte streams of the server: a reader and a writer, never null.
class Channel {
 public:
  Channel(std::unique_ptr<fs::AsyncReader> reader, std::unique_ptr<fs::AsyncWriter> writer);
  Channel(Channel&& other) noexcept;
  Channel& operator=(Channel&&) = delete;

  /// Moves both halves out; a second conversion is a contract failure.
  [[nodiscard]] fs::Channel take() &&;

 private:
  std::unique_ptr<fs::AsyncReader> reader_;
  std::unique_ptr<fs::AsyncWriter> writer_;
};

using ChannelFactory = Channel (*)(asio::any_io_executor executor);

/// Standard input and output.
[[nodiscard]] Channel make_stdio_channel(asio::any_io_executor executor);

/// "Client options".
struct LSPClient {
  std::variant<Channel, ChannelFactory> channel{&make_stdio_channel};
  protocol::TraceValues trace = protocol::TraceValues::Off;
  std::optional<std::uint32_t> client_process_id;
};

struct Server {
  std::optional<conf::Edit> edit;
  /// 0 means no limit.
  std::optional<std::uint32_t> limit_completions;
  ParseOptions parse{.threads = default_threads()};
  FormatLayoutOptions format;
  LSPClient client;
  LoggingOptions logging;
  std::optional<conf::CrashTelemAction> crash_reports;
  Env* env = &default_env();
};

/// The coroutine pool of a machine with `hardware_threads`:
/// min((hardware + 1) / 2, 4), at least 1.
[[nodiscard]] std::size_t default_rpc_threads(std::size_t hardware_threads) noexcept;

/// Completes the options from the configuration (empty when none was
/// found): crash reports (the command line wins, then the user's
/// configuration, else ignore), completion limit (clamped to 32 bits; 256
/// without configuration), editable tiers (project without
/// configuration), exclusions, and the library resources.
[[nodiscard]] WorkspaceResources apply_server_config(Server& options, const std::optional<conf::Result>& config,
                                                     std::string_view program, spdlog::logger* logger);

/// Applies level, log file (created 0600: it holds model text at debug
/// levels) and backtrace; the exit code when the log path cannot be used.
[[nodiscard]] std::expected<void, int> configure_logging(const LoggingOptions& options, spdlog::logger* logger,
                                                         vorlan::detail::PrintTarget* err);

/// The process-wide server logger "Vorlan", made with its exit hooks on the
/// first call.
[[nodiscard]] std::shared_ptr<spdlog::logger> server_logger();

/// Runs the server; the exit code.
int server(Server&& options, std::string_view program);

}  // namespace vorlan::sysml::cli
