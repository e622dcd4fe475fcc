// The 41 document-level requests of the method table, in table order:
// X(handler name, descriptor of protocol.lsp/generated/messages.hpp, kind,
//   request level, provider family).
//
// Kinds: `Document` requests name a document in their params'
// `textDocument`; `Tagged` ones too, and the items they answer carry the
// serving language in their `data` (the envelope of envelope.hpp); `Item`
// requests carry a hierarchy item in `params.item` and `Resolve` requests
// are the item, both routed by the language taken off the item's `data`.
// The level is how far the document must be built before a provider sees
// it (`Any` for the items, which name no document); the family is the
// member of `LanguageServerServices` whose provider answers.
#pragma once

#define VORLAN_LSP_DOCUMENT_REQUESTS(X) \
  X(prepare_call_hierarchy, TextDocumentPrepareCallHierarchyRequest, Tagged, Semantic, call_hierarchy)            \
  X(call_hierarchy_incoming_calls, CallHierarchyIncomingCallsRequest, Item, Any, call_hierarchy)                  \
  X(call_hierarchy_outgoing_calls, CallHierarchyOutgoingCallsRequest, Item, Any, call_hierarchy)                  \
  X(code_action, TextDocumentCodeActionRequest, Tagged, Validation, code_action)                                  \
  X(resolve_code_action, CodeActionResolveRequest, Resolve, Any, code_action)                                     \
  X(code_lens, TextDocumentCodeLensRequest, Tagged, Semantic, code_lens)                                          \
  X(resolve_code_lens, CodeLensResolveRequest, Resolve, Any, code_lens)                                           \
  X(completion, TextDocumentCompletionRequest, Tagged, Semantic, completion)                                      \
  X(resolve_completion_item, CompletionItemResolveRequest, Resolve, Any, completion)                              \
  X(declaration, TextDocumentDeclarationRequest, Document, Semantic, declaration)                                 \
  X(definition, TextDocumentDefinitionRequest, Document, Semantic, definition)                                    \
  X(document_diagnostic, TextDocumentDiagnosticRequest, Document, Syntax, diagnostic)                             \
  X(document_color, TextDocumentDocumentColorRequest, Document, Semantic, document_color)                         \
  X(color_presentation, TextDocumentColorPresentationRequest, Document, Semantic, document_color)                 \
  X(document_link, TextDocumentDocumentLinkRequest, Tagged, Syntax, document_link)                                \
  X(resolve_document_link, DocumentLinkResolveRequest, Resolve, Any, document_link)                               \
  X(folding_range, TextDocumentFoldingRangeRequest, Document, Syntax, folding_range)                              \
  X(formatting, TextDocumentFormattingRequest, Document, Syntax, formatting)                                      \
  X(on_type_formatting, TextDocumentOnTypeFormattingRequest, Document, Syntax, formatting)                        \
  X(range_formatting, TextDocumentRangeFormattingRequest, Document, Syntax, formatting)                           \
  X(document_highlight, TextDocumentDocumentHighlightRequest, Document, Semantic, document_highlight)             \
  X(hover, TextDocumentHoverRequest, Document, Semantic, hover)                                                   \
  X(implementation, TextDocumentImplementationRequest, Document, Semantic, implementation)                        \
  X(inlay_hint, TextDocumentInlayHintRequest, Tagged, Semantic, inlay_hint)                                       \
  X(resolve_inlay_hint, InlayHintResolveRequest, Resolve, Any, inlay_hint)                                        \
  X(inline_value, TextDocumentInlineValueRequest, Document, Semantic, inline_value)                               \
  X(linked_editing_range, TextDocumentLinkedEditingRangeRequest, Document, Syntax, linked_editing_range)          \
  X(moniker, TextDocumentMonikerRequest, Document, Semantic, moniker)                                             \
  X(references, TextDocumentReferencesRequest, Document, Semantic, references)                                    \
  X(prepare_rename, TextDocumentPrepareRenameRequest, Document, Semantic, rename)                                 \
  X(rename, TextDocumentRenameRequest, Document, Semantic, rename)                                                \
  X(selection_range, TextDocumentSelectionRangeRequest, Document, Syntax, selection_range)                        \
  X(semantic_tokens_full, TextDocumentSemanticTokensFullRequest, Document, Semantic, semantic_tokens)             \
  X(semantic_tokens_full_delta, TextDocumentSemanticTokensFullDeltaRequest, Document, Semantic, semantic_tokens)  \
  X(semantic_tokens_range, TextDocumentSemanticTokensRangeRequest, Document, Semantic, semantic_tokens)           \
  X(signature_help, TextDocumentSignatureHelpRequest, Document, Semantic, signature_help)                         \
  X(document_symbol, TextDocumentDocumentSymbolRequest, Document, Semantic, document_symbol)                      \
  X(type_definition, TextDocumentTypeDefinitionRequest, Document, Semantic, type_definition)                      \
  X(prepare_type_hierarchy, TextDocumentPrepareTypeHierarchyRequest, Tagged, Semantic, type_hierarchy)            \
  X(type_hierarchy_supertypes, TypeHierarchySupertypesRequest, Item, Any, type_hierarchy)                         \
  X(type_hierarchy_subtypes, TypeHierarchySubtypesRequest, Item, Any, type_hierarchy)
