// The language server over the workspace: the shared server whose
// document synchronisation goes to a `WorkspaceManager`, whose "initialize"
// gives the workspace its folders and is answered after the first
// workspace build, whose watched files load, reload and close workspace
// documents, and whose builds are published as diagnostics.
//
// Languages: each registered language has an id and file extensions (the
// first language's default is the configured default). A client
// `languageId` that names no registered language is mapped at didOpen: the
// URL's extension, else the default language.
//
// The server's text documents are the workspace's; documents are keyed by
// URL equality (`%3A` and `:` spellings of one URI reach one document).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "basic_ide/workspace_manager.hpp"
#include "basic_server/diagnostics_reporter.hpp"
#include "basic_server/basic_language_server.hpp"

namespace spdlog {
class logger;
}

namespace vorlan::ide {

/// One language of the server.
struct LanguageEntry {
  StringID id;
  /// Without the full stop: "sysml".
  std::vector<std::string> extensions;
  /// The providers of the language's documents.
  BasicLanguageServices services;
};

class LanguageServer;

/// The watched-files service of the server: asks the client to watch every
/// file with a language extension and applies its reports to the workspace
/// (created: loaded when inside the folders; changed: reloaded; deleted:
/// closed and its diagnostics withdrawn). Reports of other files are
/// ignored (extensions compare exactly: "d.SYSML" is no SysML file). Every
/// report is applied even when an earlier one fails; failures are logged.
class DefaultWatchedFilesProvider final : public WatchedFilesProvider {
 public:
  explicit DefaultWatchedFilesProvider(std::shared_ptr<spdlog::logger> logger);

  coro::result<void> did_change_watched_files(protocol::lsp::DidChangeWatchedFilesParams params,
                                              std::stop_token stop) override;
  std::pmr::vector<protocol::lsp::FileSystemWatcher> do_file_watchers(std::pmr::memory_resource* resource) override;

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

struct LanguageServerOptions {
  ServerInfo info;
  std::vector<LanguageEntry> languages;
  /// Used for documents whose language cannot be told otherwise.
  StringID default_language;
  std::shared_ptr<spdlog::logger> logger;
};

class LanguageServer final : public BasicLanguageServer {
 public:
  /// Builds the server and its workspace. `features` must leave the text
  /// documents and the reporter empty: the server supplies both. A watched
  /// files service and the reporter are added to `services`.
  [[nodiscard]] static std::shared_ptr<LanguageServer> create(std::shared_ptr<jsonrpc::Connection> connection,
                                                              SharedServerServices services,
                                                              WorkspaceFeatures features,
                                                              const WorkspaceOptions& workspace_options,
                                                              LanguageServerOptions options);

  LanguageServer(std::shared_ptr<jsonrpc::Connection> connection, SharedServerServices services,
                 std::shared_ptr<TextDocuments> texts, LanguageServerOptions options,
                 std::shared_ptr<const Registry> registry);
  ~LanguageServer() override;

  [[nodiscard]] WorkspaceManager& workspace() noexcept { return *workspace_; }
  [[nodiscard]] std::span<const LanguageEntry> languages() const noexcept { return options_.languages; }
  [[nodiscard]] const std::shared_ptr<spdlog::logger>& logger() const noexcept { return options_.logger; }
  /// The language a didOpen of `url` with the client's `language_id` is
  /// opened as.
  [[nodiscard]] StringID language_for(std::string_view language_id, const boost::urls::url_view_base& url) const;

  protocol::lsp::InitializeResult<> initialize(const protocol::lsp::InitializeParams& params) override;
  void did_change(const protocol::lsp::DidChangeTextDocumentParams& params, ContentChanges changes,
                  std::int64_t version) override;
  void did_open(protocol::lsp::DidOpenTextDocumentParams&& params) override;
  void did_close(const protocol::lsp::DidCloseTextDocumentParams& params) override;
  void did_save(const protocol::lsp::DidSaveTextDocumentParams& params) override;

 private:
  LanguageServerOptions options_;
  std::shared_ptr<TextDocuments> texts_;
  std::shared_ptr<DiagnosticsReporter> reporter_;
  std::optional<WorkspaceManager> workspace_;
};

}  // namespace vorlan::ide
