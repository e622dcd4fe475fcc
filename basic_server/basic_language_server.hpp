// `BasicLanguageServer`: the shared server whose document requests reach
// the providers of the document's language.
//
// A document request asks the document registry for the document at the
// request's level (Syntax for diagnostics, links, folding, formatting,
// linked editing and selection ranges; Validation for code actions;
// Semantic for the others), finds the services of the document's language
// in the service registry and calls the family's provider; it writes the
// language that served it into the request key, so that the items of the
// answer carry it. An item request (resolves, hierarchy follow-ups) uses
// the services of the language taken off the item, or the default entry's
// when the item names none. Without a document, services or provider the
// request gets its empty answer (the item itself for resolves).
//
// Capabilities are announced from every language's services (see
// languageserver/capabilities.hpp).
#pragma once

#include <memory>
#include <vector>

#include "basic_parser/documents/document_registry.hpp"
#include "basic_server/service_registry.hpp"
#include "languageserver/shared_language_server.hpp"

namespace vorlan {

class BasicLanguageServer : public SharedLanguageServer {
 public:
  using Document = untyped_language_document_t;
  using Registry = BasicServiceRegistry<Document>;
  using Documents = DocumentRegistry<Document>;

  /// `registry` must be set; `documents` may be set later, before `start`.
  BasicLanguageServer(std::shared_ptr<jsonrpc::Connection> connection, SharedServerServices services,
                      TextDocuments text_documents, ServerInfo info, std::shared_ptr<Documents> documents,
                      std::shared_ptr<const Registry> registry);
  ~BasicLanguageServer() override;

  [[nodiscard]] const Registry& registry() const noexcept { return *registry_; }
  [[nodiscard]] const std::shared_ptr<Documents>& documents() const noexcept { return documents_; }

  /// The services of the document's language, or null (a language a multi
  /// registry does not hold).
  [[nodiscard]] const Registry::Entry* services_for(const Document& document) const;

  /// The shared result, then the languages' `on_initialize` and the merged
  /// capabilities.
  protocol::lsp::InitializeResult<> initialize(const protocol::lsp::InitializeParams& params) override;
  /// Links every service with its language's service set.
  void on_workspace_event_2() override;
  /// The languages' `on_initialized`.
  void on_workspace_event_3(const protocol::lsp::InitializedParams& params) override;

#define VORLAN_DECLARE_ROUTED_HANDLER(handler, M, ...)                                                  \
  coro::result<protocol::lsp::messages::M::Result> handler(RequestKey& key,                             \
                                                           protocol::lsp::messages::M::Params params, \
                                                           std::stop_token stop) override;
  VORLAN_LSP_DOCUMENT_REQUESTS(VORLAN_DECLARE_ROUTED_HANDLER)
#undef VORLAN_DECLARE_ROUTED_HANDLER

 protected:
  void set_documents(std::shared_ptr<Documents> documents) { documents_ = std::move(documents); }
  [[nodiscard]] std::vector<const BasicLanguageServices*> language_services() const;

 private:
  std::shared_ptr<Documents> documents_;
  std::shared_ptr<const Registry> registry_;
};

}  // namespace vorlan
