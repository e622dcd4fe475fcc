// The execution reporter of the language server: every finished workspace
// build becomes "textDocument/publishDiagnostics" notifications, and a
// document the workspace closes has its diagnostics withdrawn.
//
// Order. Builds are numbered as they are reported; conversion and the hand
// over to the connection run as one task per build (or close) on the
// connection's serial executor, so notifications leave in report order. Per
// URI the reporter remembers the number of the last build it sent: a
// publication of an older build is dropped, and a closed document gets
// nothing after its withdrawal until the workspace opens it again.
//
// Publication rules: a document with diagnostics is published (its URI
// joins the published set); a document of the set without diagnostics gets
// one empty list (a withdrawal, with the text's version); editor-internal
// schemes (git:, vscode-notebook-cell:, ...) are never published. Builds
// reported before the client's "initialize" are dropped; those between
// "initialize" and "initialized" are held and sent after "initialized".
//
// Locks: the text document's reader lock only while its version or text is
// read, never across a send.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "basic_ide/workspace_manager.hpp"
#include "jsonrpc/connection.hpp"
#include "languageserver/services.hpp"

namespace spdlog {
class logger;
}

namespace vorlan::ide {

class DiagnosticsReporter final : public ExecutionReporter,
                                  public ISharedService,
                                  public std::enable_shared_from_this<DiagnosticsReporter> {
 public:
  explicit DiagnosticsReporter(std::shared_ptr<spdlog::logger> logger = {});

  // ExecutionReporter
  void report(ExecutionResult& result) override;
  void initialize(WorkspaceManager& manager) override;

  // ISharedService
  void on_initialize(const SharedLanguageServer& server, const protocol::lsp::InitializeParams& params,
                     boost::json::value& experimental) override;
  void on_initialized(const SharedLanguageServer& server, const protocol::lsp::InitializedParams& params) override;

  /// The client capabilities the conversion honours.
  struct Support {
    bool related_information = false;
    bool deprecated_tag = false;
    bool unnecessary_tag = false;
    bool version = false;
    bool data = false;
    bool code_description = false;
  };
  [[nodiscard]] Support support() const;

  /// The editor opened `url`: publications for it resume (a close stopped
  /// them after its withdrawal).
  void document_opened(const boost::urls::url_view_base& url);
  /// The workspace closed the document of `text`: its diagnostics are
  /// withdrawn (when published) and no later build publishes it until it
  /// is opened again.
  void document_closed(const shared_text_document_t& text);

  /// One diagnostic in the client's encoding, against `text` (may be empty:
  /// positions then go out as they are). A code description that is not
  /// a URL is left out (and `dropped_description` set).
  [[nodiscard]] protocol::lsp::Diagnostic convert(const Diagnostic& diagnostic, const shared_text_document_t* text,
                                                  bool* dropped_description = nullptr) const;

 private:
  struct UriState {
    std::uint64_t last_sent = 0;
    bool published = false;
    bool closed = false;
  };
  struct Pending;

  void publish(std::uint64_t build, const std::shared_ptr<ExecutionResult>& result);
  void send(protocol::lsp::PublishDiagnosticsParams params);
  void post(std::function<void()> task);

  std::shared_ptr<spdlog::logger> logger_;
  mutable std::mutex mutex_;
  std::shared_ptr<vorlan::jsonrpc::Connection> connection_;
  protocol::lsp::PositionEncodingKind encoding_ = protocol::lsp::PositionEncodingKind::UTF16;
  /// The server's open documents: related locations in them are converted
  /// to the client's encoding (others go out as UTF-8 positions).
  std::optional<TextDocuments> texts_;
  Support support_;
  bool initialized_ = false;
  std::uint64_t next_build_ = 1;
  /// Builds reported between initialize and initialized.
  std::vector<std::pair<std::uint64_t, std::shared_ptr<ExecutionResult>>> held_;
  /// Per URI text; only touched by tasks on the connection executor.
  std::unordered_map<std::string, UriState> uris_;
};

}  // namespace vorlan::ide
