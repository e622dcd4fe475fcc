// The per-language services of the language server: one provider interface
// per LSP feature family, the options interfaces the capabilities are built
// from, and the record of one language's services.
//
// A provider family's request operations carry the names of the shared
// server's handlers (`hover`, `resolve_completion_item`, ...), so that one
// routing template serves every request: a document request calls
// `provider.<handler>(document, params, stop)`, an item request
// `provider.<handler>(params, stop)`. Every operation returns a non-empty
// result; an empty one is answered -32603 like any broken result.
//
// `T` is the document handle the providers receive; the server hands out
// `untyped_language_document_t` (the type-erased shared document).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "basic_parser/ast/document.hpp"
#include "core/coro/result.hpp"
#include "languageserver/services.hpp"
#include "protocol.lsp/generated/messages.hpp"

namespace vorlan {

using untyped_language_document_t = basic_shared_document_t;

template <typename T>
struct LanguageServerServices;

/// The base of every language service.
template <typename T>
class IService : public virtual IBasicService {
 public:
  /// The document handle the service accepts.
  [[nodiscard]] virtual const std::type_info& document_type() const noexcept { return typeid(T); }
  /// Once per language when the server starts, with the language's whole
  /// service set.
  virtual void set_features(SharedLanguageServer& /*server*/, const LanguageServerServices<T>& /*services*/) {}
};

/// Completion trigger and commit characters, as code points.
struct CompletionOptionsData {
  std::span<const char32_t> trigger_characters;
  std::span<const char32_t> all_commit_characters;
};
class CompletionOptionsProvider : public virtual IBasicService {
 public:
  [[nodiscard]] virtual CompletionOptionsData completion_options() const = 0;
};

/// On-type formatting triggers; a first trigger of 0 means none.
struct FormattingOptionsData {
  char32_t first_trigger_character = 0;
  std::span<const char32_t> more_trigger_characters;
};
class FormattingOptionsProvider : public virtual IBasicService {
 public:
  [[nodiscard]] virtual FormattingOptionsData formatting_options() const = 0;
};

/// The semantic-token legend, in index order.
struct SemanticTokensLegendData {
  std::span<const std::string_view> token_types;
  std::span<const std::string_view> token_modifiers;
};
class SemanticTokensOptionsProvider : public virtual IBasicService {
 public:
  [[nodiscard]] virtual SemanticTokensLegendData legend() const = 0;
};

/// Signature help triggers.
struct SignatureHelpOptionsData {
  std::span<const char32_t> trigger_characters;
  std::span<const char32_t> retrigger_characters;
};
class SignatureHelpOptionsProvider : public virtual IBasicService {
 public:
  [[nodiscard]] virtual SignatureHelpOptionsData signature_help_options() const = 0;
};

namespace lsp_services_detail {
namespace m = protocol::lsp::messages;
template <typename M>
using R = coro::result<typename M::Result>;
template <typename M>
using P = typename M::Params;
}  // namespace lsp_services_detail

#define VORLAN_DOCUMENT_OP(handler, M) \
  virtual lsp_services_detail::R<lsp_services_detail::m::M> handler(T& document, lsp_services_detail::P<lsp_services_detail::m::M> params, std::stop_token stop) = 0;
#define VORLAN_ITEM_OP(handler, M) \
  virtual lsp_services_detail::R<lsp_services_detail::m::M> handler(lsp_services_detail::P<lsp_services_detail::m::M> params, std::stop_token stop) = 0;

template <typename T>
class CallHierarchyProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(prepare_call_hierarchy, TextDocumentPrepareCallHierarchyRequest)
  VORLAN_ITEM_OP(call_hierarchy_incoming_calls, CallHierarchyIncomingCallsRequest)
  VORLAN_ITEM_OP(call_hierarchy_outgoing_calls, CallHierarchyOutgoingCallsRequest)
};

template <typename T>
class CodeActionProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(code_action, TextDocumentCodeActionRequest)
  VORLAN_ITEM_OP(resolve_code_action, CodeActionResolveRequest)
  [[nodiscard]] virtual std::span<const protocol::lsp::CodeActionKind> kinds() const { return {}; }
  [[nodiscard]] virtual bool supports_resolve() const { return false; }
};

template <typename T>
class CodeLensProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(code_lens, TextDocumentCodeLensRequest)
  VORLAN_ITEM_OP(resolve_code_lens, CodeLensResolveRequest)
};

template <typename T>
class CompletionProvider : public IService<T>, public CompletionOptionsProvider {
 public:
  VORLAN_DOCUMENT_OP(completion, TextDocumentCompletionRequest)
  VORLAN_ITEM_OP(resolve_completion_item, CompletionItemResolveRequest)
};

template <typename T>
class DeclarationProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(declaration, TextDocumentDeclarationRequest)
};

template <typename T>
class DefinitionProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(definition, TextDocumentDefinitionRequest)
};

template <typename T>
class DiagnosticProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(document_diagnostic, TextDocumentDiagnosticRequest)
  [[nodiscard]] virtual bool inter_file_dependencies() const { return false; }
};

template <typename T>
class DocumentColorProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(document_color, TextDocumentDocumentColorRequest)
  VORLAN_DOCUMENT_OP(color_presentation, TextDocumentColorPresentationRequest)
};

template <typename T>
class DocumentLinkProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(document_link, TextDocumentDocumentLinkRequest)
  VORLAN_ITEM_OP(resolve_document_link, DocumentLinkResolveRequest)
};

template <typename T>
class FoldingRangeProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(folding_range, TextDocumentFoldingRangeRequest)
};

template <typename T>
class FormattingProvider : public IService<T>, public FormattingOptionsProvider {
 public:
  VORLAN_DOCUMENT_OP(formatting, TextDocumentFormattingRequest)
  VORLAN_DOCUMENT_OP(on_type_formatting, TextDocumentOnTypeFormattingRequest)
  VORLAN_DOCUMENT_OP(range_formatting, TextDocumentRangeFormattingRequest)
};

template <typename T>
class DocumentHighlightProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(document_highlight, TextDocumentDocumentHighlightRequest)
};

template <typename T>
class HoverProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(hover, TextDocumentHoverRequest)
};

template <typename T>
class ImplementationProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(implementation, TextDocumentImplementationRequest)
};

template <typename T>
class InlayHintProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(inlay_hint, TextDocumentInlayHintRequest)
  VORLAN_ITEM_OP(resolve_inlay_hint, InlayHintResolveRequest)
};

template <typename T>
class InlineValueProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(inline_value, TextDocumentInlineValueRequest)
};

template <typename T>
class LinkedEditingRangeProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(linked_editing_range, TextDocumentLinkedEditingRangeRequest)
};

template <typename T>
class MonikerProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(moniker, TextDocumentMonikerRequest)
};

template <typename T>
class ReferencesProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(references, TextDocumentReferencesRequest)
};

template <typename T>
class RenameProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(prepare_rename, TextDocumentPrepareRenameRequest)
  VORLAN_DOCUMENT_OP(rename, TextDocumentRenameRequest)
};

template <typename T>
class SelectionRangeProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(selection_range, TextDocumentSelectionRangeRequest)
};

template <typename T>
class SemanticTokensProvider : public IService<T>, public SemanticTokensOptionsProvider {
 public:
  VORLAN_DOCUMENT_OP(semantic_tokens_full, TextDocumentSemanticTokensFullRequest)
  VORLAN_DOCUMENT_OP(semantic_tokens_full_delta, TextDocumentSemanticTokensFullDeltaRequest)
  VORLAN_DOCUMENT_OP(semantic_tokens_range, TextDocumentSemanticTokensRangeRequest)
};

template <typename T>
class SignatureHelpProvider : public IService<T>, public SignatureHelpOptionsProvider {
 public:
  VORLAN_DOCUMENT_OP(signature_help, TextDocumentSignatureHelpRequest)
};

template <typename T>
class SymbolProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(document_symbol, TextDocumentDocumentSymbolRequest)
};

template <typename T>
class TypeDefinitionProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(type_definition, TextDocumentTypeDefinitionRequest)
};

template <typename T>
class TypeHierarchyProvider : public IService<T> {
 public:
  VORLAN_DOCUMENT_OP(prepare_type_hierarchy, TextDocumentPrepareTypeHierarchyRequest)
  VORLAN_ITEM_OP(type_hierarchy_supertypes, TypeHierarchySupertypesRequest)
  VORLAN_ITEM_OP(type_hierarchy_subtypes, TypeHierarchySubtypesRequest)
};

#undef VORLAN_DOCUMENT_OP
#undef VORLAN_ITEM_OP

/// A service that adds methods of its own to the server.
template <typename T>
class IExtensionService : public IService<T> {};

/// The 26 families in the order the server visits them:
/// X(member, provider template).
#define VORLAN_LANGUAGE_SERVICE_FAMILIES(X)              \
  X(call_hierarchy, CallHierarchyProvider)               \
  X(code_action, CodeActionProvider)                     \
  X(code_lens, CodeLensProvider)                         \
  X(completion, CompletionProvider)                      \
  X(declaration, DeclarationProvider)                    \
  X(definition, DefinitionProvider)                      \
  X(diagnostic, DiagnosticProvider)                      \
  X(document_color, DocumentColorProvider)               \
  X(document_link, DocumentLinkProvider)                 \
  X(folding_range, FoldingRangeProvider)                 \
  X(formatting, FormattingProvider)                      \
  X(document_highlight, DocumentHighlightProvider)       \
  X(hover, HoverProvider)                                \
  X(implementation, ImplementationProvider)              \
  X(inlay_hint, InlayHintProvider)                       \
  X(inline_value, InlineValueProvider)                   \
  X(linked_editing_range, LinkedEditingRangeProvider)    \
  X(moniker, MonikerProvider)                            \
  X(references, ReferencesProvider)                      \
  X(rename, RenameProvider)                              \
  X(selection_range, SelectionRangeProvider)             \
  X(semantic_tokens, SemanticTokensProvider)             \
  X(signature_help, SignatureHelpProvider)               \
  X(document_symbol, SymbolProvider)                     \
  X(type_definition, TypeDefinitionProvider)             \
  X(type_hierarchy, TypeHierarchyProvider)

/// The services of one language: a provider per family (empty when the
/// language does not offer it), then the further services.
template <typename T>
struct LanguageServerServices {
#define VORLAN_SERVICE_MEMBER(member, Provider) std::shared_ptr<Provider<T>> member;
  VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_SERVICE_MEMBER)
#undef VORLAN_SERVICE_MEMBER
  std::vector<std::shared_ptr<IExtensionService<T>>> further_services;

  /// Calls `visit(IBasicService&)` on every present service: the families
  /// in order, then the further services.
  template <typename F>
  void visit(F&& visit) const {
#define VORLAN_SERVICE_VISIT(member, Provider) \
  if (member) visit(static_cast<IBasicService&>(*member));
    VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_SERVICE_VISIT)
#undef VORLAN_SERVICE_VISIT
    for (const auto& service : further_services) {
      if (service) visit(static_cast<IBasicService&>(*service));
    }
  }

  /// Calls `visit(IService<T>&)` on the same services in the same order.
  template <typename F>
  void visit_services(F&& visit) const {
#define VORLAN_SERVICE_VISIT(member, Provider) \
  if (member) visit(static_cast<IService<T>&>(*member));
    VORLAN_LANGUAGE_SERVICE_FAMILIES(VORLAN_SERVICE_VISIT)
#undef VORLAN_SERVICE_VISIT
    for (const auto& service : further_services) {
      if (service) visit(static_cast<IService<T>&>(*service));
    }
  }
};

using BasicLanguageServices = LanguageServerServices<untyped_language_document_t>;

}  // namespace vorlan
