// The typed side of the language services: a provider written for one
// language's documents (`Document<M>`) behind the type-erased families the
// server routes to.
//
// `LanguageFeature<P, M>` is family `P` for documents of traits `M`: it
// names the typed handle it accepts (`document_type`) and, on
// `set_features`, hands its own typed hook the language's services as a
// `LanguageFeatures<M>` bundle (each present service checked to accept the
// same handle). The typed families (`ide::HoverProvider<M>`, ...) turn each
// type-erased document request into a typed one: the document's model
// type is checked, one more count is taken on it and the typed handle
// shares the document's lock; no lock is taken here.
#pragma once

#include <exception>
#include <memory>
#include <typeinfo>
#include <vector>

#include "basic_parser/ast/document.hpp"
#include "languageserver/language_services.hpp"

namespace vorlan::ide {

/// The handle of a document of traits `M`.
template <typename M>
using language_document_t = SharedMutex<Ref<Document<M>>, SharedMutexRef>;

namespace detail {

/// A contract failure unless the document's model is of `model_type`.
void assert_model_type(const BasicDocument& document, const std::type_info& model_type);
/// A contract failure ("{} != {}", both type names) unless the service
/// accepts `document_type`.
void assert_service_type(const IService<untyped_language_document_t>& service, const std::type_info& document_type);

/// The typed handle of a type-erased one: one more count on the document,
/// the same lock. A handle without a document ends the process.
template <typename M>
language_document_t<M> typed_document(untyped_language_document_t& handle) {
  BasicDocument* document = handle.unsafe_get().get_ptr();
  if (document == nullptr) std::terminate();
  assert_model_type(*document, typeid(M));
  return language_document_t<M>(Ref<Document<M>>(static_cast<Document<M>&>(*document)), handle.mutex());
}

}  // namespace detail

template <typename M>
struct LanguageFeatures;

template <template <typename> class P, typename M>
class LanguageFeature : public P<untyped_language_document_t> {
 public:
  [[nodiscard]] const std::type_info& document_type() const noexcept override {
    return typeid(language_document_t<M>);
  }
  void set_features(SharedLanguageServer& server, const BasicLanguageServices& services) final;
  /// The typed hook: the language's services as a typed bundle.
  virtual void set_features(SharedLanguageServer& /*server*/, const LanguageFeatures<M>& /*features*/) {}
};

/// One language's typed providers, family by family (empty when absent),
/// then its extension services.
template <typename M>
struct LanguageFeatures {
#define VORLAN_TYPED_MEMBER(member, Provider) std::shared_ptr<LanguageFeature<Provider, M>> member;
  VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_TYPED_MEMBER)
#undef VORLAN_TYPED_MEMBER
  std::pmr::vector<std::shared_ptr<LanguageFeature<IExtensionService, M>>> extensions;

  /// Member by member from the type-erased set; every present service must
  /// accept `language_document_t<M>`. Extension services are not carried.
  [[nodiscard]] static LanguageFeatures from_services(const BasicLanguageServices& services) {
    LanguageFeatures features;
#define VORLAN_TYPED_CONVERT(member, Provider)                                                        \
  if (services.member) {                                                                              \
    detail::assert_service_type(*services.member, typeid(language_document_t<M>));                    \
    features.member = std::static_pointer_cast<LanguageFeature<Provider, M>>(services.member);        \
  }
    VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_TYPED_CONVERT)
#undef VORLAN_TYPED_CONVERT
    return features;
  }

  /// Back to the server's form, member by member.
  [[nodiscard]] BasicLanguageServices to_services() && {
    BasicLanguageServices services;
#define VORLAN_TYPED_BACK(member, Provider) services.member = std::move(member);
    VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_TYPED_BACK)
#undef VORLAN_TYPED_BACK
    for (auto& extension : extensions) services.further_services.push_back(std::move(extension));
    extensions.clear();
    return services;
  }
};

template <template <typename> class P, typename M>
void LanguageFeature<P, M>::set_features(SharedLanguageServer& server, const BasicLanguageServices& services) {
  const LanguageFeatures<M> features = LanguageFeatures<M>::from_services(services);
  set_features(server, features);
}

namespace typed_detail {
namespace m = protocol::lsp::messages;
template <typename X>
using R = coro::result<typename X::Result>;
template <typename X>
using P = typename X::Params;
}  // namespace typed_detail

// A typed family: each type-erased document operation forwards to a pure
// typed one of the same name; item operations are inherited as they are.
#define VORLAN_TYPED_DOCUMENT_OP(handler, X)                                                                      \
  typed_detail::R<typed_detail::m::X> handler(untyped_language_document_t& document,                              \
                                              typed_detail::P<typed_detail::m::X> params, std::stop_token stop)   \
      final {                                                                                                     \
    language_document_t<M> typed = detail::typed_document<M>(document);                                           \
    return handler(typed, std::move(params), std::move(stop));                                                    \
  }                                                                                                               \
  virtual typed_detail::R<typed_detail::m::X> handler(language_document_t<M>& document,                           \
                                                      typed_detail::P<typed_detail::m::X> params,                 \
                                                      std::stop_token stop) = 0;

template <typename M>
class CompletionProvider : public LanguageFeature<vorlan::CompletionProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(completion, TextDocumentCompletionRequest)
};
template <typename M>
class DefinitionProvider : public LanguageFeature<vorlan::DefinitionProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(definition, TextDocumentDefinitionRequest)
};
template <typename M>
class FoldingRangeProvider : public LanguageFeature<vorlan::FoldingRangeProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(folding_range, TextDocumentFoldingRangeRequest)
};
template <typename M>
class FormattingProvider : public LanguageFeature<vorlan::FormattingProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(formatting, TextDocumentFormattingRequest)
  VORLAN_TYPED_DOCUMENT_OP(on_type_formatting, TextDocumentOnTypeFormattingRequest)
  VORLAN_TYPED_DOCUMENT_OP(range_formatting, TextDocumentRangeFormattingRequest)
};
template <typename M>
class DocumentHighlightProvider : public LanguageFeature<vorlan::DocumentHighlightProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(document_highlight, TextDocumentDocumentHighlightRequest)
};
template <typename M>
class HoverProvider : public LanguageFeature<vorlan::HoverProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(hover, TextDocumentHoverRequest)
};
template <typename M>
class InlayHintProvider : public LanguageFeature<vorlan::InlayHintProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(inlay_hint, TextDocumentInlayHintRequest)
};
template <typename M>
class ReferencesProvider : public LanguageFeature<vorlan::ReferencesProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(references, TextDocumentReferencesRequest)
};
template <typename M>
class RenameProvider : public LanguageFeature<vorlan::RenameProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(prepare_rename, TextDocumentPrepareRenameRequest)
  VORLAN_TYPED_DOCUMENT_OP(rename, TextDocumentRenameRequest)
};
template <typename M>
class SemanticTokensProvider : public LanguageFeature<vorlan::SemanticTokensProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(semantic_tokens_full, TextDocumentSemanticTokensFullRequest)
  VORLAN_TYPED_DOCUMENT_OP(semantic_tokens_full_delta, TextDocumentSemanticTokensFullDeltaRequest)
  VORLAN_TYPED_DOCUMENT_OP(semantic_tokens_range, TextDocumentSemanticTokensRangeRequest)
};
template <typename M>
class SymbolProvider : public LanguageFeature<vorlan::SymbolProvider, M> {
 public:
  VORLAN_TYPED_DOCUMENT_OP(document_symbol, TextDocumentDocumentSymbolRequest)
};

#undef VORLAN_TYPED_DOCUMENT_OP

}  // namespace vorlan::ide
