// The server-wide services of the shared language server and the record
// that holds them.
//
// Every service is an `IBasicService`; the ones the shared server owns are
// `ISharedService`s. The server calls the lifecycle hooks in a fixed order:
// `on_attach` when it registers its methods (before any message is read),
// `on_initialize` while it answers "initialize" (services record the client
// capabilities they need there, and may add to the `experimental`
// capability), `on_initialized` when "initialized" arrives.
//
// The workspace services answer the workspace-level methods; an empty field
// makes its methods answer their defaults (null, an empty report, the
// symbol echoed). Services are called from any runtime thread, concurrently
// when messages overlap, and must synchronise themselves.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <stop_token>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/json/storage_ptr.hpp>
#include <boost/json/value.hpp>

#include "core/coro/result.hpp"
#include "protocol.lsp/generated/records.hpp"
#include "protocol.lsp/payload.hpp"
#include "protocol.lsp/server_capabilities.hpp"

namespace vorlan {

class SharedLanguageServer;
struct SharedServerServices;

/// The base of every service: three lifecycle hooks, empty by default.
class IBasicService {
 public:
  virtual ~IBasicService() = default;
  /// While "initialize" is answered; may write into `experimental` (JSON
  /// null until a service makes it an object).
  virtual void on_initialize(const SharedLanguageServer& server, const protocol::lsp::InitializeParams& params,
                             boost::json::value& experimental);
  /// When "initialized" arrives, after every `on_initialize`.
  virtual void on_initialized(const SharedLanguageServer& server, const protocol::lsp::InitializedParams& params);
};

/// A service owned by the shared server.
class ISharedService : public virtual IBasicService {
 public:
  /// When the server registers its methods; may be called more than once
  /// with the same server (nothing changes then).
  virtual void on_attach(SharedLanguageServer& server, SharedServerServices& services);
};

/// "workspace/didChangeConfiguration".
class ConfigurationProvider : public ISharedService {
 public:
  virtual coro::result<void> did_change_configuration(protocol::lsp::DidChangeConfigurationParams params,
                                                      std::stop_token stop) = 0;
};

/// "workspace/executeCommand", and the command names announced.
class ExecuteCommandProvider : public ISharedService {
 public:
  virtual coro::result<std::optional<boost::json::value>> execute_command(protocol::lsp::ExecuteCommandParams params,
                                                                         std::stop_token stop) = 0;
  virtual void command_names(std::pmr::vector<std::pmr::string>& names) const = 0;
};

/// The six file-operation options a file-operations service announces.
struct FileOperationOptions {
  std::optional<protocol::lsp::FileOperationRegistrationOptions> did_create;
  std::optional<protocol::lsp::FileOperationRegistrationOptions> will_create;
  std::optional<protocol::lsp::FileOperationRegistrationOptions> did_rename;
  std::optional<protocol::lsp::FileOperationRegistrationOptions> will_rename;
  std::optional<protocol::lsp::FileOperationRegistrationOptions> did_delete;
  std::optional<protocol::lsp::FileOperationRegistrationOptions> will_delete;
};

/// The will/did create, rename and delete files methods.
class FileOperationsProvider : public ISharedService {
 public:
  virtual void options(FileOperationOptions& options) const = 0;
  virtual coro::result<std::optional<protocol::lsp::WorkspaceEdit>> will_create_files(
      protocol::lsp::CreateFilesParams params, std::stop_token stop) = 0;
  virtual coro::result<std::optional<protocol::lsp::WorkspaceEdit>> will_rename_files(
      protocol::lsp::RenameFilesParams params, std::stop_token stop) = 0;
  virtual coro::result<std::optional<protocol::lsp::WorkspaceEdit>> will_delete_files(
      protocol::lsp::DeleteFilesParams params, std::stop_token stop) = 0;
  virtual coro::result<void> did_create_files(protocol::lsp::CreateFilesParams params, std::stop_token stop) = 0;
  virtual coro::result<void> did_rename_files(protocol::lsp::RenameFilesParams params, std::stop_token stop) = 0;
  virtual coro::result<void> did_delete_files(protocol::lsp::DeleteFilesParams params, std::stop_token stop) = 0;
};

/// "workspace/diagnostic".
class WorkspaceDiagnosticProvider : public ISharedService {
 public:
  virtual coro::result<protocol::lsp::WorkspaceDiagnosticReport> workspace_diagnostic(
      protocol::lsp::WorkspaceDiagnosticParams params, std::stop_token stop) = 0;
};

/// "workspace/didChangeWorkspaceFolders".
class WorkspaceFoldersProvider : public ISharedService {
 public:
  virtual coro::result<void> did_change_workspace_folders(protocol::lsp::DidChangeWorkspaceFoldersParams params,
                                                          std::stop_token stop) = 0;
};

/// "workspace/symbol" and "workspaceSymbol/resolve".
class WorkspaceSymbolProvider : public ISharedService {
 public:
  virtual coro::result<protocol::lsp::WorkspaceSymbolResult> workspace_symbol(
      protocol::lsp::WorkspaceSymbolParams params, std::stop_token stop) = 0;
  virtual coro::result<protocol::lsp::WorkspaceSymbol> resolve_workspace_symbol(protocol::lsp::WorkspaceSymbol params,
                                                                                std::stop_token stop) = 0;
};

/// The watcher of the client process, and the flag that picks the exit
/// code: 0 after a requested shutdown, 1 otherwise.
class Watchdog : public ISharedService {
 public:
  [[nodiscard]] virtual bool enabled() const noexcept = 0;
  virtual void set_enabled(bool requested) noexcept = 0;
  /// Ends the run: the server's connection is disposed; code 0 with a live
  /// server returns (the run ends when the reader loop does), any other
  /// case ends the process with `code`.
  virtual void exit(int code) = 0;
};

/// Dynamic registrations to send with "client/registerCapability": the
/// JSON storage of their options, then the registrations.
class RegistrationBuilder {
 public:
  RegistrationBuilder() = default;

  /// A new random id: a version 4 UUID in its 36-character lowercase text.
  [[nodiscard]] static std::pmr::string create_id();

  /// Appends a registration of `method` with `options` written as JSON;
  /// the matching unregistration.
  template <typename Options>
  protocol::lsp::Unregistration add(std::string_view method, const Options& options) {
    return add_json(method, protocol::lsp::write_payload(options, storage_));
  }
  protocol::lsp::Unregistration add_json(std::string_view method, boost::json::value options);

  [[nodiscard]] const std::pmr::vector<protocol::lsp::Registration>& registrations() const noexcept {
    return registrations_;
  }
  [[nodiscard]] std::pmr::vector<protocol::lsp::Registration>& registrations() noexcept { return registrations_; }

 private:
  boost::json::storage_ptr storage_;
  std::pmr::vector<protocol::lsp::Registration> registrations_;
};

/// Registers the client's file watchers after "initialized" (when the
/// client allows dynamic registration of watched files) and receives
/// "workspace/didChangeWatchedFiles". A derived class names the watchers.
class WatchedFilesProvider : public ISharedService {
 public:
  void on_initialize(const SharedLanguageServer& server, const protocol::lsp::InitializeParams& params,
                     boost::json::value& experimental) override;
  void on_initialized(const SharedLanguageServer& server, const protocol::lsp::InitializedParams& params) override;
  void on_attach(SharedLanguageServer& server, SharedServerServices& services) override;

  virtual coro::result<void> did_change_watched_files(protocol::lsp::DidChangeWatchedFilesParams params,
                                                      std::stop_token stop) = 0;
  [[nodiscard]] virtual std::pmr::vector<protocol::lsp::FileSystemWatcher> do_file_watchers(
      std::pmr::memory_resource* resource) = 0;

  /// Whether the client accepts the registration (read at initialize).
  [[nodiscard]] bool dynamic_registration() const noexcept { return dynamic_registration_; }
  /// The id and method of the last registration sent.
  [[nodiscard]] std::optional<protocol::lsp::Unregistration> registration() const;

 protected:
  [[nodiscard]] std::shared_ptr<SharedLanguageServer> server() const { return server_.lock(); }

 private:
  std::weak_ptr<SharedLanguageServer> server_;
  bool dynamic_registration_ = false;
  std::optional<protocol::lsp::Unregistration> registration_;
};

/// The server-wide services. Every field but `watchdog` may be empty.
struct SharedServerServices {
  std::shared_ptr<ConfigurationProvider> configuration;
  std::shared_ptr<ExecuteCommandProvider> commands;
  std::shared_ptr<FileOperationsProvider> file_operations;
  std::shared_ptr<Watchdog> watchdog;
  std::shared_ptr<WatchedFilesProvider> watched_files;
  std::shared_ptr<WorkspaceDiagnosticProvider> workspace_diagnostics;
  std::shared_ptr<WorkspaceFoldersProvider> workspace_folders;
  std::shared_ptr<WorkspaceSymbolProvider> workspace_symbols;
  std::vector<std::shared_ptr<ISharedService>> services;

  /// Calls `visit` on the fields that are set, in field order (the
  /// watchdog always), then on every non-empty further service.
  template <typename F>
  void visit(F&& visit) const {
    if (configuration) visit(static_cast<ISharedService&>(*configuration));
    if (commands) visit(static_cast<ISharedService&>(*commands));
    if (file_operations) visit(static_cast<ISharedService&>(*file_operations));
    if (watchdog) visit(static_cast<ISharedService&>(*watchdog));
    if (watched_files) visit(static_cast<ISharedService&>(*watched_files));
    if (workspace_diagnostics) visit(static_cast<ISharedService&>(*workspace_diagnostics));
    if (workspace_folders) visit(static_cast<ISharedService&>(*workspace_folders));
    if (workspace_symbols) visit(static_cast<ISharedService&>(*workspace_symbols));
    for (const auto& service : services) {
      if (service) visit(*service);
    }
  }
};

namespace detail {

/// What an extension method is bound to: its function type and its kind
/// (0 request, 1 notification).
struct ExtensionInfo {
  const std::type_info* signature = nullptr;
  std::uint8_t kind = 0;
};

/// A contract failure when a name is registered again with another
/// signature or kind ("Mistatched extension ...", spelling kept).
void assert_extension(ExtensionInfo extension, ExtensionInfo expected);

}  // namespace detail

}  // namespace vorlan
