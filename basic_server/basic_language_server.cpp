#include "basic_server/basic_language_server.hpp"

#include <optional>
#include <type_traits>
#include <utility>

#include "core/coro/errors.hpp"
#include "languageserver/capabilities.hpp"

namespace vorlan {

namespace lsp = protocol::lsp;
namespace messages = protocol::lsp::messages;

namespace {

constexpr const char* empty_result_text = "concurrencpp::result::operator co_await() - result is empty.";

/// The answer without a provider: the item for resolves, else the
/// value-initialised result.
template <typename M>
typename M::Result empty_answer(typename M::Params&& params) {
  if constexpr (std::is_same_v<typename M::Result, typename M::Params>) {
    return std::move(params);
  } else {
    return typename M::Result{};
  }
}

StringID language_of(const untyped_language_document_t& document) {
  auto locked = document.lock_shared();
  return locked->language();
}

enum class Route { Document, Item };
constexpr Route route_of(std::string_view kind) {
  return kind == "Document" || kind == "Tagged" ? Route::Document : Route::Item;
}

using Services = BasicLanguageServices;

}  // namespace

BasicLanguageServer::BasicLanguageServer(std::shared_ptr<jsonrpc::Connection> connection,
                                         SharedServerServices services, TextDocuments text_documents,
                                         ServerInfo info, std::shared_ptr<Documents> documents,
                                         std::shared_ptr<const Registry> registry)
    : SharedLanguageServer(std::move(connection), std::move(services), std::move(text_documents), std::move(info)),
      documents_(std::move(documents)),
      registry_(std::move(registry)) {
  VORLAN_PRECONDITION(registry_ != nullptr);
}

BasicLanguageServer::~BasicLanguageServer() = default;

const BasicLanguageServer::Registry::Entry* BasicLanguageServer::services_for(const Document& document) const {
  const StringID language = language_of(document);
  return registry_->find(language.view());
}

std::vector<const BasicLanguageServices*> BasicLanguageServer::language_services() const {
  std::vector<const BasicLanguageServices*> all;
  for (const Registry::Entry& entry : registry_->entries()) all.push_back(&entry.services);
  return all;
}

lsp::InitializeResult<> BasicLanguageServer::initialize(const lsp::InitializeParams& params) {
  lsp::InitializeResult<> result;
  fill_initialize_result(result, params);
  const auto languages = language_services();
  boost::json::value experimental =
      result.capabilities.experimental ? std::move(*result.capabilities.experimental) : boost::json::value();
  initialize_language_services(*this, params, languages, experimental);
  result.capabilities.experimental = std::move(experimental);
  make_server_capabilities(result.capabilities, languages, shared_services(), params);
  return result;
}

void BasicLanguageServer::on_workspace_event_2() {
  for (const Registry::Entry& entry : registry_->entries()) {
    entry.services.visit_services([&](IService<Document>& service) { service.set_features(*this, entry.services); });
  }
}

void BasicLanguageServer::on_workspace_event_3(const lsp::InitializedParams& params) {
  for (const Registry::Entry& entry : registry_->entries()) {
    entry.services.visit([&](IBasicService& service) { service.on_initialized(*this, params); });
  }
}

namespace {

/// One routed request. Runs while the shared handler holds the server and
/// the key, so both may be used after a suspension.
template <typename M, Route R, typename Family, typename Call>
coro::result<typename M::Result> route_request(const BasicLanguageServer& server, RequestKey& key,
                                               typename M::Params params, std::stop_token stop, RequestLevel level,
                                               Family family, Call call) {
  using Entry = BasicLanguageServer::Registry::Entry;
  if constexpr (R == Route::Document) {
    const auto& documents = server.documents();
    if (!documents) co_return empty_answer<M>(std::move(params));
    std::optional<untyped_language_document_t> document =
        co_await documents->request(boost::urls::url_view(params.textDocument.uri), level);
    if (!document) co_return empty_answer<M>(std::move(params));
    const StringID language = language_of(*document);
    const Entry* entry = server.registry().find(language.view());
    if (entry == nullptr) co_return empty_answer<M>(std::move(params));
    const auto& provider = entry->services.*family;
    if (!provider) co_return empty_answer<M>(std::move(params));
    // The document's own language, or the entry's when the document has
    // none: a later resolve must find this entry again.
    key.language = language.view().empty() ? entry->metadata.identifier.view() : language.view();
    coro::result<typename M::Result> running = call(*provider, *document, std::move(params), std::move(stop));
    if (!running) throw coro::errors::empty_result(empty_result_text);
    co_return co_await std::move(running);
  } else {
    (void)level;
    const Entry* entry =
        key.language.empty() ? &server.registry().default_entry() : server.registry().find(key.language);
    if (entry == nullptr) co_return empty_answer<M>(std::move(params));
    const auto& provider = entry->services.*family;
    if (!provider) co_return empty_answer<M>(std::move(params));
    coro::result<typename M::Result> running = call(*provider, std::move(params), std::move(stop));
    if (!running) throw coro::errors::empty_result(empty_result_text);
    co_return co_await std::move(running);
  }
}

}  // namespace

#define VORLAN_DEFINE_ROUTED_HANDLER(handler, M, kind, level, family)                                      \
  coro::result<messages::M::Result> BasicLanguageServer::handler(RequestKey& key, messages::M::Params params, \
                                                                 std::stop_token stop) {                   \
    return route_request<messages::M, route_of(#kind)>(                                                    \
        *this, key, std::move(params), std::move(stop), RequestLevel::level, &Services::family,            \
        [](auto& provider, auto&&... arguments) {                                                          \
          return provider.handler(std::forward<decltype(arguments)>(arguments)...);                        \
        });                                                                                                \
  }
VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_DEFINE_ROUTED_HANDLER)
#undef VORLAN_DEFINE_ROUTED_HANDLER

}  // namespace vorlan
