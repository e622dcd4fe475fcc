// The 41 document-level requests of the method table, in table order:
// X(handler name, descriptor of protocol.lsp/generated/messages.hpp, kind).
// Kind `Document` requests name a document in their params'
// `textDocument`; kind `Item` requests carry an item that a previous answer
// produced (resolves and the hierarchy follow-ups), and kind `Resolve` are
// the items whose params are their result.
#pragma once

#define VORLAN_LSP_DOCUMENT_REQUESTS(X)                                                   \
  X(prepare_call_hierarchy, TextDocumentPrepareCallHierarchyRequest, Document)            \
  X(call_hierarchy_incoming_calls, CallHierarchyIncomingCallsRequest, Item)               \
  X(call_hierarchy_outgoing_calls, CallHierarchyOutgoingCallsRequest, Item)               \
  X(code_action, TextDocumentCodeActionRequest, Document)                                 \
  X(resolve_code_action, CodeActionResolveRequest, Resolve)                               \
  X(code_lens, TextDocumentCodeLensRequest, Document)                                     \
  X(resolve_code_lens, CodeLensResolveRequest, Resolve)                                   \
  X(completion, TextDocumentCompletionRequest, Document)                                  \
  X(resolve_completion_item, CompletionItemResolveRequest, Resolve)                       \
  X(declaration, TextDocumentDeclarationRequest, Document)                                \
  X(definition, TextDocumentDefinitionRequest, Document)                                  \
  X(document_diagnostic, TextDocumentDiagnosticRequest, Document)                         \
  X(document_color, TextDocumentDocumentColorRequest, Document)                           \
  X(color_presentation, TextDocumentColorPresentationRequest, Document)                   \
  X(document_link, TextDocumentDocumentLinkRequest, Document)                             \
  X(resolve_document_link, DocumentLinkResolveRequest, Resolve)                           \
  X(folding_range, TextDocumentFoldingRangeRequest, Document)                             \
  X(formatting, TextDocumentFormattingRequest, Document)                                  \
  X(on_type_formatting, TextDocumentOnTypeFormattingRequest, Document)                    \
  X(range_formatting, TextDocumentRangeFormattingRequest, Document)                       \
  X(document_highlight, TextDocumentDocumentHighlightRequest, Document)                   \
  X(hover, TextDocumentHoverRequest, Document)                                            \
  X(implementation, TextDocumentImplementationRequest, Document)                          \
  X(inlay_hint, TextDocumentInlayHintRequest, Document)                                   \
  X(resolve_inlay_hint, InlayHintResolveRequest, Resolve)                                 \
  X(inline_value, TextDocumentInlineValueRequest, Document)                               \
  X(linked_editing_range, TextDocumentLinkedEditingRangeRequest, Document)                \
  X(moniker, TextDocumentMonikerRequest, Document)                                        \
  X(references, TextDocumentReferencesRequest, Document)                                  \
  X(prepare_rename, TextDocumentPrepareRenameRequest, Document)                           \
  X(rename, TextDocumentRenameRequest, Document)                                          \
  X(selection_range, TextDocumentSelectionRangeRequest, Document)                         \
  X(semantic_tokens_full, TextDocumentSemanticTokensFullRequest, Document)                \
  X(semantic_tokens_full_delta, TextDocumentSemanticTokensFullDeltaRequest, Document)     \
  X(semantic_tokens_range, TextDocumentSemanticTokensRangeRequest, Document)              \
  X(signature_help, TextDocumentSignatureHelpRequest, Document)                           \
  X(document_symbol, TextDocumentDocumentSymbolRequest, Document)                         \
  X(type_definition, TextDocumentTypeDefinitionRequest, Document)                         \
  X(prepare_type_hierarchy, TextDocumentPrepareTypeHierarchyRequest, Document)            \
  X(type_hierarchy_supertypes, TypeHierarchySupertypesRequest, Item)                      \
  X(type_hierarchy_subtypes, TypeHierarchySubtypesRequest, Item)
