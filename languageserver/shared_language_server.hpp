// `SharedLanguageServer`: the language-independent half of the language
// server. It owns the JSON-RPC connection, the server-wide services and the
// client's open text documents; `start` registers the 64 LSP methods on the
// connection's dispatcher (`method_names()` lists them in table order), and
// the server answers the lifecycle (initialize, initialized, shutdown,
// exit), the workspace methods (through the services, or their defaults),
// the document requests (virtual handlers whose defaults are the requests'
// empty answers) and the document synchronisation (the text documents).
//
// Lifecycle state: 0 not initialised, 1 initialising, 2 initialised.
// `initialize` moves 0 -> 1 -> 2; a failed `initialize` returns to 0 so the
// client may retry. Every handler but initialize, shutdown and exit refuses
// work (-32002 "Server has not yet been initialized") until the state is 2;
// params are bound (-32602 for unreadable ones) before that check.
//
// Ownership: always held by a std::shared_ptr. Method closures, services
// and the watchdog refer to the server weakly and lock it for one use.
//
// Threads: handlers run on the dispatcher's executor and wherever their
// awaited results complete. After `start` only the state and the position
// encoding change; the encoding is written once, while the state is 1,
// before any handler can pass the initialisation check.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/json/value.hpp>

#include "basic_parser/documents/text_documents.hpp"
#include "core/coro/result.hpp"
#include "core/signal.hpp"
#include "jsonrpc/connection.hpp"
#include "languageserver/document_methods.hpp"
#include "languageserver/services.hpp"
#include "protocol.lsp/generated/messages.hpp"

namespace vorlan {

/// The server's name and version, answered as `serverInfo`.
struct ServerInfo {
  std::string name;
  std::string version;
};

/// What passes between a document request's handler and the server's
/// operation. Item requests: the language taken off the item's `data`
/// (empty when it carried no envelope). Document requests: the operation
/// writes the language whose provider served the request; the handler of a
/// `Tagged` request wraps the answer's item data in it (empty: untagged).
struct RequestKey {
  std::string language;
};

/// The edits of one "textDocument/didChange", in the negotiated encoding
/// (alternative index = encoding byte: UTF-8 0, UTF-16 1, UTF-32 2). The
/// texts point into the notification's params.
using ContentChanges = std::variant<std::span<const TextDocumentEditUtf8>, std::span<const TextDocumentEditUtf16>,
                                    std::span<const TextDocumentEditUtf32>>;

class SharedLanguageServer : public std::enable_shared_from_this<SharedLanguageServer> {
 public:
  struct Impl;

  using InitializeSignal = detail::SignalState<std::optional<coro::result<void>>(const protocol::lsp::InitializeParams&)>;
  using InitializedSignal =
      detail::SignalState<std::optional<coro::result<void>>(const protocol::lsp::InitializedParams&)>;
  using LifecycleSignal = detail::SignalState<void()>;

  static constexpr std::uint8_t not_initialized = 0;
  static constexpr std::uint8_t initializing = 1;
  static constexpr std::uint8_t initialized = 2;

  /// `services.watchdog` must be set (a contract failure otherwise).
  SharedLanguageServer(std::shared_ptr<jsonrpc::Connection> connection, SharedServerServices services,
                       TextDocuments text_documents, ServerInfo info);
  SharedLanguageServer(const SharedLanguageServer&) = delete;
  SharedLanguageServer& operator=(const SharedLanguageServer&) = delete;
  virtual ~SharedLanguageServer();

  [[nodiscard]] std::shared_ptr<jsonrpc::Connection> connection() const { return connection_; }
  [[nodiscard]] SharedServerServices& shared_services() noexcept { return services_; }
  [[nodiscard]] const SharedServerServices& shared_services() const noexcept { return services_; }
  [[nodiscard]] std::shared_ptr<Watchdog> watchdog() const { return services_.watchdog; }
  [[nodiscard]] const TextDocuments& text_documents() const noexcept { return text_documents_; }

  [[nodiscard]] std::shared_ptr<InitializeSignal> initialize_signal() const { return initialize_signal_; }
  [[nodiscard]] std::shared_ptr<InitializedSignal> initialized_signal() const { return initialized_signal_; }
  [[nodiscard]] std::shared_ptr<LifecycleSignal> shutdown_signal() const { return shutdown_signal_; }
  [[nodiscard]] std::shared_ptr<LifecycleSignal> exit_signal() const { return exit_signal_; }
  [[nodiscard]] std::shared_ptr<TextDocuments::ChangeSignal> document_opened_signal() const;
  [[nodiscard]] std::shared_ptr<TextDocuments::ChangeSignal> document_closed_signal() const;
  [[nodiscard]] std::shared_ptr<TextDocuments::MoveSignal> document_moved_signal() const;

  [[nodiscard]] protocol::lsp::PositionEncodingKind position_encoding() const noexcept {
    return position_encoding_.load(std::memory_order_acquire);
  }
  [[nodiscard]] std::string_view name() const noexcept { return info_.name; }
  [[nodiscard]] std::string_view version() const noexcept { return info_.version; }
  [[nodiscard]] std::uint8_t state() const noexcept { return state_.load(); }

  /// Attaches the services and registers the method table; once, before
  /// `listen`.
  void start();
  /// Completes when the connection's reader loop ends (its failure is the
  /// result's).
  coro::result<void> listen();

  /// Sends "client/registerCapability" with the builder's registrations;
  /// an error answer is the result's exception.
  coro::result<void> register_capability(RegistrationBuilder builder);
  /// Sends "client/unregisterCapability" (key "unregisterations").
  coro::result<void> unregister_capability(std::pmr::vector<protocol::lsp::Unregistration> unregistrations);

  /// -32002 "Server has not yet been initialized" at `location` unless the
  /// state is 2.
  void assert_initialized(const std::source_location& location = std::source_location::current()) const;

  /// Converts the change list into the negotiated encoding (no heap for up
  /// to 18 changes, no text copied) and calls `did_change`.
  void dispatch_did_change(const protocol::lsp::DidChangeTextDocumentParams& params);

  /// The 64 methods of the table, in registration order.
  [[nodiscard]] static std::span<const std::string_view> method_names() noexcept;

  // ---- For derived servers --------------------------------------------------

  /// Negotiates the position encoding (UTF-8 when the client lists it, else
  /// UTF-32 when listed, else UTF-16; names we do not know are skipped),
  /// runs the services' `on_initialize` and fills the shared capabilities
  /// (encoding, document synchronisation, workspace, experimental) and the
  /// server info. Only while `initialize` is answered.
  void fill_initialize_result(protocol::lsp::InitializeResult<>& result,
                              const protocol::lsp::InitializeParams& params);

  /// The answer to "initialize"; overrides call `fill_initialize_result`.
  virtual protocol::lsp::InitializeResult<> initialize(const protocol::lsp::InitializeParams& params) = 0;
  /// Right after the method table is registered.
  virtual void on_workspace_event_2() {}
  /// While "initialized" is handled, after the services' `on_initialized`.
  virtual void on_workspace_event_3(const protocol::lsp::InitializedParams& /*params*/) {}

  // The document-level requests: by default their empty answers (null, []
  // for colors, an empty full report for diagnostics, the item for
  // resolves). `key` outlives the returned result.
#define VORLAN_DECLARE_DOCUMENT_HANDLER(handler, M, ...)                                                         \
  virtual coro::result<protocol::lsp::messages::M::Result> handler(RequestKey& key,                              \
                                                                   protocol::lsp::messages::M::Params params, \
                                                                   std::stop_token stop);
  VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_DECLARE_DOCUMENT_HANDLER)
#undef VORLAN_DECLARE_DOCUMENT_HANDLER

  // Document synchronisation: by default the text documents.
  virtual void did_change(const protocol::lsp::DidChangeTextDocumentParams& params, ContentChanges changes,
                          std::int64_t version);
  virtual void did_open(protocol::lsp::DidOpenTextDocumentParams&& params);
  virtual void did_close(const protocol::lsp::DidCloseTextDocumentParams& params);
  virtual void will_save(const protocol::lsp::WillSaveTextDocumentParams& params);
  virtual std::optional<std::pmr::vector<protocol::TextEdit>> will_save_wait_until(
      const protocol::lsp::WillSaveTextDocumentParams& params);
  virtual void did_save(const protocol::lsp::DidSaveTextDocumentParams& params);

 private:
  friend struct Impl;

  std::shared_ptr<jsonrpc::Connection> connection_;
  SharedServerServices services_;
  TextDocuments text_documents_;
  std::shared_ptr<InitializeSignal> initialize_signal_;
  std::shared_ptr<InitializedSignal> initialized_signal_;
  std::shared_ptr<LifecycleSignal> shutdown_signal_;
  std::shared_ptr<LifecycleSignal> exit_signal_;
  std::atomic<protocol::lsp::PositionEncodingKind> position_encoding_{protocol::lsp::PositionEncodingKind::UTF16};
  ServerInfo info_;
  std::atomic<std::uint8_t> state_{not_initialized};
  /// The encodings the client listed that we know, in its order; written
  /// while the state is 1.
  std::vector<protocol::lsp::PositionEncodingKind> client_encodings_;
  bool started_ = false;
};

namespace detail {

/// Raises jsonrpc::ResponseError -32002 with `message` at `location`.
[[noreturn]] void throw_not_initialized(const char* message, const std::source_location& location);

/// The UTF-8 bytes of one code point; surrogates and values past U+10FFFF
/// give U+FFFD (EF BF BD); U+0000 gives one zero byte.
[[nodiscard]] std::pmr::string to_utf8(char32_t code);
/// Replaces `out`'s contents with the encodings of `codes`.
void to_utf8(std::span<const char32_t> codes, std::pmr::string& out);
/// Appends one string per code, duplicates kept.
void append_utf8(std::span<const char32_t> codes, std::pmr::vector<std::pmr::string>& out);

}  // namespace detail

}  // namespace vorlan
