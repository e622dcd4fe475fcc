// The shared server: construction, the method table, the lifecycle, the
// workspace methods, the document requests' defaults and the document
// synchronisation.
//
// Every closure registered with the dispatcher holds only the server's weak
// reference and hands its params, moved, to a coroutine that takes
// everything by value: a closure's captures are never read after a
// suspension.
#include "languageserver/shared_language_server.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <memory_resource>
#include <type_traits>
#include <utility>

#include <boost/json/object.hpp>
#include <spdlog/logger.h>

#include "core/contract.hpp"
#include "core/coro/errors.hpp"
#include "jsonrpc/errors.hpp"
#include "languageserver/envelope.hpp"
#include "protocol.lsp/payload.hpp"

namespace vorlan {

namespace lsp = protocol::lsp;
namespace messages = protocol::lsp::messages;

namespace {

constexpr const char* empty_result_text = "concurrencpp::result::operator co_await() - result is empty.";

template <typename T>
boost::json::value to_json(const T& value) {
  return lsp::write_payload(value);
}

/// The params of "initialize" with the position encodings the client
/// listed, read from the JSON itself: the record's reader takes a name it
/// does not know for UTF-8, and negotiation must skip such names instead.
struct InitializeRequest {
  lsp::InitializeParams params;
  std::vector<lsp::PositionEncodingKind> encodings;
};

boost::system::result<InitializeRequest> tag_invoke(boost::json::try_value_to_tag<InitializeRequest>,
                                                    const boost::json::value& source) {
  auto params = lsp::read_payload<lsp::InitializeParams>(source);
  if (!params) return params.error();
  InitializeRequest request{std::move(*params), {}};
  const boost::json::value* listed = nullptr;
  if (const auto* object = source.if_object()) {
    if (const auto* capabilities = object->if_contains("capabilities"); capabilities && capabilities->is_object()) {
      if (const auto* general = capabilities->get_object().if_contains("general"); general && general->is_object()) {
        listed = general->get_object().if_contains("positionEncodings");
      }
    }
  }
  if (listed != nullptr && listed->is_array()) {
    for (const boost::json::value& name : listed->get_array()) {
      if (!name.is_string()) continue;
      if (auto known = lsp::enumerator_named<lsp::PositionEncodingKind>(name.get_string())) {
        request.encodings.push_back(*known);
      }
    }
  }
  return request;
}

/// The answer of a document request without a provider: the item itself
/// for resolves, else the value-initialised result (null, [], an empty
/// full diagnostic report).
template <typename M>
typename M::Result default_answer(typename M::Params&& params) {
  if constexpr (std::is_same_v<typename M::Result, typename M::Params>) {
    return std::move(params);
  } else {
    return typename M::Result{};
  }
}

coro::result<void> await_all(std::vector<coro::result<void>> waits) {
  for (auto& wait : waits) {
    try {
      co_await std::move(wait);
    } catch (...) {
    }
  }
}

// ---- Workspace methods ------------------------------------------------------

template <typename Service, typename R, typename P>
using ServiceOperation = coro::result<R> (Service::*)(P, std::stop_token);
template <typename Service>
using ServiceField = std::shared_ptr<Service> SharedServerServices::*;

template <typename Service, typename R, typename P>
coro::result<boost::json::value> serve_workspace_request(std::weak_ptr<SharedLanguageServer> weak,
                                                         ServiceField<Service> field,
                                                         ServiceOperation<Service, R, P> operation,
                                                         R (*fallback)(P&&), P params, std::stop_token stop,
                                                         std::source_location where) {
  std::shared_ptr<SharedLanguageServer> server = weak.lock();
  if (!server) co_return to_json(fallback(std::move(params)));
  server->assert_initialized(where);
  std::shared_ptr<Service> service = server->shared_services().*field;
  if (!service) co_return to_json(fallback(std::move(params)));
  coro::result<R> running = ((*service).*operation)(std::move(params), std::move(stop));
  if (!running) throw coro::errors::empty_result(empty_result_text);
  R value = co_await std::move(running);
  co_return to_json(value);
}

template <typename Service, typename P>
coro::result<void> serve_workspace_notification(std::weak_ptr<SharedLanguageServer> weak, ServiceField<Service> field,
                                                ServiceOperation<Service, void, P> operation, P params,
                                                std::stop_token stop, std::source_location where) {
  std::shared_ptr<SharedLanguageServer> server = weak.lock();
  if (!server) co_return;
  server->assert_initialized(where);
  std::shared_ptr<Service> service = server->shared_services().*field;
  if (!service) co_return;
  coro::result<void> running = ((*service).*operation)(std::move(params), std::move(stop));
  if (!running) throw coro::errors::empty_result(empty_result_text);
  co_await std::move(running);
}

template <typename M, typename Service>
void connect_shared_request(SharedLanguageServer& server, ServiceField<Service> field,
                            ServiceOperation<Service, typename M::Result, typename M::Params> operation,
                            typename M::Result (*fallback)(typename M::Params&&),
                            std::source_location where = std::source_location::current()) {
  using P = typename M::Params;
  auto method = Dispatcher::normalize_async_handler<boost::json::value, P>(
      [weak = server.weak_from_this(), field, operation, fallback, where](P params, std::stop_token stop) {
        return serve_workspace_request(weak, field, operation, fallback, std::move(params), std::move(stop), where);
      });
  server.connection()->dispatcher().add_method(static_string_view::from_static(M::method), std::move(method));
}

template <typename M, typename Service>
void connect_shared_notification(SharedLanguageServer& server, ServiceField<Service> field,
                                 ServiceOperation<Service, void, typename M::Params> operation,
                                 std::source_location where = std::source_location::current()) {
  using P = typename M::Params;
  auto method = Dispatcher::normalize_async_handler<void, P>(
      [weak = server.weak_from_this(), field, operation, where](P params, std::stop_token stop) {
        return serve_workspace_notification(weak, field, operation, std::move(params), std::move(stop), where);
      });
  server.connection()->dispatcher().add_method(static_string_view::from_static(M::method), std::move(method));
}

template <typename R, typename P>
R value_initialised(P&&) {
  return R{};
}

lsp::WorkspaceSymbol echo_symbol(lsp::WorkspaceSymbol&& symbol) { return std::move(symbol); }

// ---- Document requests ------------------------------------------------------

template <typename M>
using DocumentHandler = coro::result<typename M::Result> (SharedLanguageServer::*)(RequestKey&, typename M::Params,
                                                                                   std::stop_token);

enum class RequestKind { Document, Tagged, Item, Resolve };

/// The `data` of the item a follow-up request carries.
template <RequestKind Kind, typename P>
std::optional<boost::json::value>& item_data(P& params) {
  if constexpr (Kind == RequestKind::Item) {
    return params.item.data;
  } else {
    return params.data;
  }
}

template <typename M, RequestKind Kind>
coro::result<boost::json::value> serve_document_request(std::weak_ptr<SharedLanguageServer> weak,
                                                        DocumentHandler<M> handler, typename M::Params params,
                                                        std::stop_token stop, std::source_location where) {
  std::shared_ptr<SharedLanguageServer> server = weak.lock();
  if (!server) co_return to_json(typename M::Result{});
  server->assert_initialized(where);
  RequestKey key;
  if constexpr (Kind == RequestKind::Item || Kind == RequestKind::Resolve) {
    key.language = detail::detach_language_id(item_data<Kind>(params));
  }
  coro::result<typename M::Result> running = ((*server).*handler)(key, std::move(params), std::move(stop));
  if (!running) throw coro::errors::empty_result(empty_result_text);
  typename M::Result value = co_await std::move(running);
  if constexpr (Kind == RequestKind::Tagged) {
    if (!key.language.empty()) detail::attach_language_ids(value, key.language);
  }
  co_return to_json(value);
}

template <typename M, RequestKind Kind>
void connect_request_handler(SharedLanguageServer& server, DocumentHandler<M> handler,
                             std::source_location where = std::source_location::current()) {
  using P = typename M::Params;
  auto method = Dispatcher::normalize_async_handler<boost::json::value, P>(
      [weak = server.weak_from_this(), handler, where](P params, std::stop_token stop) {
        return serve_document_request<M, Kind>(weak, handler, std::move(params), std::move(stop), where);
      });
  server.connection()->dispatcher().add_method(static_string_view::from_static(M::method), std::move(method));
}

// ---- Document synchronisation ----------------------------------------------

template <typename M, typename F>
void connect_document_notification(SharedLanguageServer& server, F body,
                                   std::source_location where = std::source_location::current()) {
  using P = typename M::Params;
  auto method = Dispatcher::normalize_any_handler<void, P>([weak = server.weak_from_this(), body, where](P params) {
    std::shared_ptr<SharedLanguageServer> locked = weak.lock();
    if (!locked) return;
    locked->assert_initialized(where);
    body(*locked, std::move(params));
  });
  server.connection()->dispatcher().add_method(static_string_view::from_static(M::method), std::move(method));
}

constexpr std::array<std::string_view, 64> method_table = {
    "shutdown",
    "exit",
    "initialize",
    "initialized",
    "workspace/didChangeConfiguration",
    "workspace/executeCommand",
    "workspace/willCreateFiles",
    "workspace/willRenameFiles",
    "workspace/willDeleteFiles",
    "workspace/didCreateFiles",
    "workspace/didRenameFiles",
    "workspace/didDeleteFiles",
    "workspace/didChangeWatchedFiles",
    "workspace/diagnostic",
    "workspace/didChangeWorkspaceFolders",
    "workspace/symbol",
    "workspaceSymbol/resolve",
#define VORLAN_DOCUMENT_METHOD_NAME(handler, M, ...) messages::M::method,
    VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_DOCUMENT_METHOD_NAME)
#undef VORLAN_DOCUMENT_METHOD_NAME
        "textDocument/didOpen",
    "textDocument/didChange",
    "textDocument/didClose",
    "textDocument/willSave",
    "textDocument/willSaveWaitUntil",
    "textDocument/didSave",
};

}  // namespace

// ---- The lifecycle ----------------------------------------------------------

struct SharedLanguageServer::Impl {
  static coro::result<boost::json::value> initialize(std::shared_ptr<SharedLanguageServer> server,
                                                     InitializeRequest request, std::source_location where) {
    if (!server) co_return to_json(lsp::InitializeResult<>{});
    std::uint8_t expected = not_initialized;
    if (!server->state_.compare_exchange_strong(expected, initializing)) {
      detail::throw_not_initialized(
          expected == initialized ? "Server has already been initialized" : "Server is already initializing", where);
    }
    lsp::InitializeResult<> result;
    std::vector<coro::result<void>> waits;
    try {
      server->client_encodings_ = std::move(request.encodings);
      result = server->initialize(request.params);
      waits = server->initialize_signal_->emit(request.params);
    } catch (...) {
      // A failed initialize leaves the server as it was, so the client can
      // try again; a state stuck at 1 would refuse every later message.
      server->state_.store(not_initialized);
      throw;
    }
    co_await await_all(std::move(waits));
    server->initialize_signal_->disconnect_all();
    server->state_.store(initialized);
    if (request.params.trace) {
      server->connection_->set_trace(*request.params.trace);
      // The message lines are debug records: a client that asks for traces
      // gets them even when the local log shows less (its sinks keep their
      // own levels).
      const auto logger = server->connection_->logger();
      if (*request.params.trace != protocol::TraceValues::Off && logger && logger->level() > spdlog::level::debug) {
        logger->set_level(spdlog::level::debug);
      }
    }
    co_return to_json(result);
  }

  static coro::result<void> handle_initialized(std::weak_ptr<SharedLanguageServer> weak, lsp::InitializedParams params,
                                        std::source_location where) {
    std::shared_ptr<SharedLanguageServer> server = weak.lock();
    if (!server) co_return;
    server->assert_initialized(where);
    server->services_.visit([&](ISharedService& service) { service.on_initialized(*server, params); });
    server->on_workspace_event_3(params);
    std::vector<coro::result<void>> waits = server->initialized_signal_->emit(params);
    co_await await_all(std::move(waits));
    server->initialized_signal_->disconnect_all();
  }

  static void start_shared(SharedLanguageServer& server) {
    server.services_.watchdog->on_attach(server, server.services_);
    server.services_.visit([&](ISharedService& service) { service.on_attach(server, server.services_); });
    Dispatcher& dispatcher = server.connection_->dispatcher();
    const auto weak = server.weak_from_this();

    // 1-4: the lifecycle. shutdown and exit run as soon as they arrive.
    dispatcher.add_method("shutdown", Dispatcher::normalize_any_handler<void>([weak] {
                            std::shared_ptr<SharedLanguageServer> locked = weak.lock();
                            if (!locked) return;
                            locked->services_.watchdog->set_enabled(true);
                            locked->shutdown_signal_->emit();
                            locked->shutdown_signal_->disconnect_all();
                          }),
                          Dispatcher::HandlerOptions::Concurrent);
    dispatcher.add_method("exit", Dispatcher::normalize_any_handler<void>([weak] {
                            std::shared_ptr<SharedLanguageServer> locked = weak.lock();
                            if (!locked) return;
                            locked->exit_signal_->emit();
                            std::shared_ptr<Watchdog> watchdog = locked->services_.watchdog;
                            const int code = watchdog->enabled() ? 0 : 1;
                            locked.reset();
                            watchdog->exit(code);
                          }),
                          Dispatcher::HandlerOptions::Concurrent);
    dispatcher.add_method("initialize", Dispatcher::normalize_async_handler<boost::json::value, InitializeRequest>(
                                            [weak](InitializeRequest request, std::stop_token) {
                                              return Impl::initialize(weak.lock(), std::move(request),
                                                                      std::source_location::current());
                                            }));
    dispatcher.add_method("initialized", Dispatcher::normalize_async_handler<void, lsp::InitializedParams>(
                                             [weak](lsp::InitializedParams params, std::stop_token) {
                                               return Impl::handle_initialized(weak, std::move(params),
                                                                        std::source_location::current());
                                             }));

    // 5-17: the workspace methods.
    using SS = SharedServerServices;
    connect_shared_notification<messages::WorkspaceDidChangeConfigurationNotification>(
        server, &SS::configuration, &ConfigurationProvider::did_change_configuration);
    connect_shared_request<messages::WorkspaceExecuteCommandRequest>(
        server, &SS::commands, &ExecuteCommandProvider::execute_command,
        &value_initialised<std::optional<boost::json::value>, lsp::ExecuteCommandParams>);
    connect_shared_request<messages::WorkspaceWillCreateFilesRequest>(
        server, &SS::file_operations, &FileOperationsProvider::will_create_files,
        &value_initialised<std::optional<lsp::WorkspaceEdit>, lsp::CreateFilesParams>);
    connect_shared_request<messages::WorkspaceWillRenameFilesRequest>(
        server, &SS::file_operations, &FileOperationsProvider::will_rename_files,
        &value_initialised<std::optional<lsp::WorkspaceEdit>, lsp::RenameFilesParams>);
    connect_shared_request<messages::WorkspaceWillDeleteFilesRequest>(
        server, &SS::file_operations, &FileOperationsProvider::will_delete_files,
        &value_initialised<std::optional<lsp::WorkspaceEdit>, lsp::DeleteFilesParams>);
    connect_shared_notification<messages::WorkspaceDidCreateFilesNotification>(
        server, &SS::file_operations, &FileOperationsProvider::did_create_files);
    connect_shared_notification<messages::WorkspaceDidRenameFilesNotification>(
        server, &SS::file_operations, &FileOperationsProvider::did_rename_files);
    connect_shared_notification<messages::WorkspaceDidDeleteFilesNotification>(
        server, &SS::file_operations, &FileOperationsProvider::did_delete_files);
    connect_shared_notification<messages::WorkspaceDidChangeWatchedFilesNotification>(
        server, &SS::watched_files, &WatchedFilesProvider::did_change_watched_files);
    connect_shared_request<messages::WorkspaceDiagnosticRequest>(
        server, &SS::workspace_diagnostics, &WorkspaceDiagnosticProvider::workspace_diagnostic,
        &value_initialised<lsp::WorkspaceDiagnosticReport, lsp::WorkspaceDiagnosticParams>);
    connect_shared_notification<messages::WorkspaceDidChangeWorkspaceFoldersNotification>(
        server, &SS::workspace_folders, &WorkspaceFoldersProvider::did_change_workspace_folders);
    connect_shared_request<messages::WorkspaceSymbolRequest>(
        server, &SS::workspace_symbols, &WorkspaceSymbolProvider::workspace_symbol,
        &value_initialised<lsp::WorkspaceSymbolResult, lsp::WorkspaceSymbolParams>);
    // The default resolve answers the client's symbol: every resolve keeps
    // what it cannot complete.
    connect_shared_request<messages::WorkspaceSymbolResolveRequest>(
        server, &SS::workspace_symbols, &WorkspaceSymbolProvider::resolve_workspace_symbol, &echo_symbol);

    // 18-58: the document requests.
#define VORLAN_CONNECT_DOCUMENT_HANDLER(handler, M, kind, ...) \
  connect_request_handler<messages::M, RequestKind::kind>(server, &SharedLanguageServer::handler);
    VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_CONNECT_DOCUMENT_HANDLER)
#undef VORLAN_CONNECT_DOCUMENT_HANDLER

    // 59-64: document synchronisation.
    connect_document_notification<messages::TextDocumentDidOpenNotification>(
        server, [](SharedLanguageServer& s, lsp::DidOpenTextDocumentParams params) { s.did_open(std::move(params)); });
    connect_document_notification<messages::TextDocumentDidChangeNotification>(
        server, [](SharedLanguageServer& s, lsp::DidChangeTextDocumentParams params) { s.dispatch_did_change(params); });
    connect_document_notification<messages::TextDocumentDidCloseNotification>(
        server, [](SharedLanguageServer& s, lsp::DidCloseTextDocumentParams params) { s.did_close(params); });
    connect_document_notification<messages::TextDocumentWillSaveNotification>(
        server, [](SharedLanguageServer& s, lsp::WillSaveTextDocumentParams params) { s.will_save(params); });
    dispatcher.add_method(
        "textDocument/willSaveWaitUntil",
        Dispatcher::normalize_any_handler<boost::json::value, lsp::WillSaveTextDocumentParams>(
            [weak, where = std::source_location::current()](lsp::WillSaveTextDocumentParams params) {
              std::shared_ptr<SharedLanguageServer> locked = weak.lock();
              if (!locked) return boost::json::value();
              locked->assert_initialized(where);
              return to_json(locked->will_save_wait_until(params));
            }));
    connect_document_notification<messages::TextDocumentDidSaveNotification>(
        server, [](SharedLanguageServer& s, lsp::DidSaveTextDocumentParams params) { s.did_save(params); });
  }
};

// ---- Construction and accessors ---------------------------------------------

SharedLanguageServer::SharedLanguageServer(std::shared_ptr<jsonrpc::Connection> connection,
                                           SharedServerServices services, TextDocuments text_documents,
                                           ServerInfo info)
    : connection_(std::move(connection)),
      services_(std::move(services)),
      text_documents_(std::move(text_documents)),
      initialize_signal_(std::make_shared<InitializeSignal>()),
      initialized_signal_(std::make_shared<InitializedSignal>()),
      shutdown_signal_(std::make_shared<LifecycleSignal>()),
      exit_signal_(std::make_shared<LifecycleSignal>()),
      info_(std::move(info)) {
  VORLAN_PRECONDITION(connection_ != nullptr);
  VORLAN_PRECONDITION(services_.watchdog != nullptr);
}

SharedLanguageServer::~SharedLanguageServer() = default;

std::shared_ptr<TextDocuments::ChangeSignal> SharedLanguageServer::document_opened_signal() const {
  return text_documents_.on_open();
}
std::shared_ptr<TextDocuments::ChangeSignal> SharedLanguageServer::document_closed_signal() const {
  return text_documents_.on_close();
}
std::shared_ptr<TextDocuments::MoveSignal> SharedLanguageServer::document_moved_signal() const {
  return text_documents_.on_move();
}

std::span<const std::string_view> SharedLanguageServer::method_names() noexcept { return method_table; }

void SharedLanguageServer::start() {
  VORLAN_PRECONDITION_MSG(!started_, "the server is started once");
  started_ = true;
  Impl::start_shared(*this);
  on_workspace_event_2();
}

coro::result<void> SharedLanguageServer::listen() { return connection_->listen(); }

void SharedLanguageServer::assert_initialized(const std::source_location& location) const {
  if (state_.load() != initialized) detail::throw_not_initialized("Server has not yet been initialized", location);
}

void detail::throw_not_initialized(const char* message, const std::source_location& location) {
  throw jsonrpc::ResponseError(jsonrpc::ErrorCode::ServerNotInitialized, message, location);
}

// ---- Registration -----------------------------------------------------------

namespace {

coro::result<void> send_registration_request(std::shared_ptr<jsonrpc::Connection> connection,
                                              std::string_view method, boost::json::value params) {
  std::shared_ptr<coro::executor> executor = connection->connection_executor();
  jsonrpc::response_type answer = co_await jsonrpc::Connection::vsend_request(
      coro::executor_tag{}, std::move(executor), std::move(connection), method, std::move(params));
  if (!answer) jsonrpc::throw_rpc_error(answer.error());
}

}  // namespace

coro::result<void> SharedLanguageServer::register_capability(RegistrationBuilder builder) {
  boost::json::object params;
  params["registrations"] = to_json(builder.registrations());
  return send_registration_request(connection_, "client/registerCapability", boost::json::value(std::move(params)));
}

coro::result<void> SharedLanguageServer::unregister_capability(
    std::pmr::vector<lsp::Unregistration> unregistrations) {
  lsp::UnregistrationParams params;
  params.unregisterations = std::pmr::vector<lsp::Unregistration>(unregistrations.get_allocator());
  params.unregisterations.reserve(unregistrations.size());
  for (auto& entry : unregistrations) params.unregisterations.push_back(std::move(entry));
  return send_registration_request(connection_, "client/unregisterCapability", to_json(params));
}

// ---- Initialize result ------------------------------------------------------

void SharedLanguageServer::fill_initialize_result(lsp::InitializeResult<>& result,
                                                  const lsp::InitializeParams& params) {
  using Kind = lsp::PositionEncodingKind;
  const auto listed = [this](Kind kind) {
    return std::find(client_encodings_.begin(), client_encodings_.end(), kind) != client_encodings_.end();
  };
  Kind encoding = Kind::UTF16;
  if (listed(Kind::UTF8)) {
    encoding = Kind::UTF8;
  } else if (listed(Kind::UTF32)) {
    encoding = Kind::UTF32;
  }
  position_encoding_.store(encoding, std::memory_order_release);

  boost::json::value experimental;
  services_.visit([&](ISharedService& service) { service.on_initialize(*this, params, experimental); });

  lsp::ServerCapabilities<>& capabilities = result.capabilities;
  capabilities.positionEncoding = encoding;
  lsp::TextDocumentSyncOptions sync;
  sync.openClose = true;
  sync.change = lsp::TextDocumentSyncKind::Incremental;
  sync.willSave = true;
  sync.willSaveWaitUntil = true;
  lsp::SaveOptions save;
  save.includeText = false;
  sync.save = save;
  capabilities.textDocumentSync = std::move(sync);
  if (!capabilities.workspace) capabilities.workspace.emplace();
  capabilities.experimental = std::move(experimental);
  lsp::InitializeResultServerInfo server_info;
  server_info.name = std::pmr::string(info_.name);
  server_info.version = std::pmr::string(info_.version);
  result.serverInfo = std::move(server_info);
}

// ---- Document requests: the empty answers -----------------------------------

#define VORLAN_DEFINE_DOCUMENT_HANDLER(handler, M, ...)                                         \
  coro::result<messages::M::Result> SharedLanguageServer::handler(                                 \
      RequestKey& /*key*/, messages::M::Params params, std::stop_token /*stop*/) {                 \
    co_return default_answer<messages::M>(std::move(params));                                     \
  }
VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_DEFINE_DOCUMENT_HANDLER)
#undef VORLAN_DEFINE_DOCUMENT_HANDLER

// ---- Document synchronisation -------------------------------------------------

namespace {

template <typename Tag>
Range<Tag> to_range(const protocol::Range& range) {
  return Range<Tag>{Position<Tag>{range.start.line, range.start.character},
                    Position<Tag>{range.end.line, range.end.character}};
}

}  // namespace

void SharedLanguageServer::dispatch_did_change(const lsp::DidChangeTextDocumentParams& params) {
  const auto encoding = static_cast<std::size_t>(position_encoding());
  // 1 KiB on the stack holds 18 edits: a usual burst of typing needs no heap.
  alignas(std::max_align_t) std::array<std::byte, 1024> buffer;
  std::pmr::monotonic_buffer_resource resource(buffer.data(), buffer.size());
  const auto run = [&]<typename Tag, std::size_t Index>() {
    std::pmr::vector<TextDocumentEdit<Tag>> edits(&resource);
    edits.reserve(params.contentChanges.size());
    for (const lsp::TextDocumentContentChangeEvent& change : params.contentChanges) {
      if (const auto* ranged = std::get_if<lsp::TextDocumentContentChangeEvent0>(&change)) {
        edits.push_back(TextDocumentEdit<Tag>{std::string_view(ranged->text), to_range<Tag>(ranged->range)});
      } else {
        const auto& whole = std::get<lsp::TextDocumentContentChangeEvent1>(change);
        edits.push_back(TextDocumentEdit<Tag>{std::string_view(whole.text), std::nullopt});
      }
    }
    did_change(params,
               ContentChanges(std::in_place_index<Index>, std::span<const TextDocumentEdit<Tag>>(edits.data(), edits.size())),
               params.textDocument.version);
  };
  switch (encoding) {
    case 0:
      run.template operator()<Utf8Tag, 0>();
      break;
    case 2:
      run.template operator()<Utf32Tag, 2>();
      break;
    default:
      run.template operator()<Utf16Tag, 1>();
      break;
  }
}

void SharedLanguageServer::did_change(const lsp::DidChangeTextDocumentParams& params, ContentChanges changes,
                                      std::int64_t version) {
  std::visit(
      [&](auto edits) {
        text_documents_.change_content(params.textDocument.uri, edits, static_cast<std::uint64_t>(version));
      },
      changes);
}

void SharedLanguageServer::did_open(lsp::DidOpenTextDocumentParams&& params) {
  lsp::TextDocumentItem& item = params.textDocument;
  (void)text_documents_.open(item.uri, StringID(std::string_view(item.languageId)), std::move(item.text),
                             static_cast<std::uint64_t>(item.version));
}

void SharedLanguageServer::did_close(const lsp::DidCloseTextDocumentParams& params) {
  (void)text_documents_.close(params.textDocument.uri);
}

void SharedLanguageServer::will_save(const lsp::WillSaveTextDocumentParams& params) {
  text_documents_.will_save(params.textDocument.uri, params.reason);
}

std::optional<std::pmr::vector<protocol::TextEdit>> SharedLanguageServer::will_save_wait_until(
    const lsp::WillSaveTextDocumentParams& params) {
  return text_documents_.will_save_wait_until(params.textDocument.uri, params.reason);
}

void SharedLanguageServer::did_save(const lsp::DidSaveTextDocumentParams& params) {
  text_documents_.save(params.textDocument.uri);
}

// ---- Character codes ----------------------------------------------------------

std::pmr::string detail::to_utf8(char32_t code) {
  std::pmr::string out;
  const char32_t one[1] = {code};
  to_utf8(std::span<const char32_t>(one), out);
  return out;
}

void detail::to_utf8(std::span<const char32_t> codes, std::pmr::string& out) {
  out.clear();
  for (char32_t code : codes) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
}

void detail::append_utf8(std::span<const char32_t> codes, std::pmr::vector<std::pmr::string>& out) {
  for (char32_t code : codes) out.push_back(to_utf8(code));
}

}  // namespace vorlan
