// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, part 7 of 8: NotebookDocumentClientCapabilities to DocumentSymbolClientCapabilitiesSymbolKind.

#include "protocol.lsp/generated/conversions.hpp"

#include "protocol.lsp/conversion.hpp"

namespace vorlan::protocol::lsp {

using namespace detail;

// NotebookDocumentClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "synchronization", record.synchronization);
}

boost::system::result<NotebookDocumentClientCapabilities> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentClientCapabilities record;
  if (auto error = read_required(*object, "synchronization", record.synchronization, VORLAN_JSON_HERE)) return error;
  return record;
}

// WindowClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WindowClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "showMessage", record.showMessage);
  write_optional(object, "showDocument", record.showDocument);
}

boost::system::result<WindowClientCapabilities> tag_invoke(boost::json::try_value_to_tag<WindowClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WindowClientCapabilities record;
  if (auto error = read_optional(*object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "showMessage", record.showMessage, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "showDocument", record.showDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// GeneralClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const GeneralClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "staleRequestSupport", record.staleRequestSupport);
  write_optional(object, "regularExpressions", record.regularExpressions);
  write_optional(object, "markdown", record.markdown);
  write_optional(object, "positionEncodings", record.positionEncodings);
}

boost::system::result<GeneralClientCapabilities> tag_invoke(boost::json::try_value_to_tag<GeneralClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  GeneralClientCapabilities record;
  if (auto error = read_optional(*object, "staleRequestSupport", record.staleRequestSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "regularExpressions", record.regularExpressions, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "markdown", record.markdown, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "positionEncodings", record.positionEncodings, VORLAN_JSON_HERE)) return error;
  return record;
}

// GeneralClientCapabilitiesStaleRequestSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const GeneralClientCapabilitiesStaleRequestSupport& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "cancel", record.cancel);
  write_required(object, "retryOnContentModified", record.retryOnContentModified);
}

boost::system::result<GeneralClientCapabilitiesStaleRequestSupport> tag_invoke(boost::json::try_value_to_tag<GeneralClientCapabilitiesStaleRequestSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  GeneralClientCapabilitiesStaleRequestSupport record;
  if (auto error = read_required(*object, "cancel", record.cancel, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "retryOnContentModified", record.retryOnContentModified, VORLAN_JSON_HERE)) return error;
  return record;
}

// RelativePattern
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RelativePattern& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "baseUri", record.baseUri);
  write_required(object, "pattern", record.pattern);
}

boost::system::result<RelativePattern> tag_invoke(boost::json::try_value_to_tag<RelativePattern>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RelativePattern record;
  if (auto error = read_required(*object, "baseUri", record.baseUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceEditClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceEditClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "documentChanges", record.documentChanges);
  write_optional(object, "resourceOperations", record.resourceOperations);
  write_optional(object, "failureHandling", record.failureHandling);
  write_optional(object, "normalizesLineEndings", record.normalizesLineEndings);
  write_optional(object, "changeAnnotationSupport", record.changeAnnotationSupport);
}

boost::system::result<WorkspaceEditClientCapabilities> tag_invoke(boost::json::try_value_to_tag<WorkspaceEditClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceEditClientCapabilities record;
  if (auto error = read_optional(*object, "documentChanges", record.documentChanges, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "resourceOperations", record.resourceOperations, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "failureHandling", record.failureHandling, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "normalizesLineEndings", record.normalizesLineEndings, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "changeAnnotationSupport", record.changeAnnotationSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceEditClientCapabilitiesChangeAnnotationSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceEditClientCapabilitiesChangeAnnotationSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "groupsOnLabel", record.groupsOnLabel);
}

boost::system::result<WorkspaceEditClientCapabilitiesChangeAnnotationSupport> tag_invoke(boost::json::try_value_to_tag<WorkspaceEditClientCapabilitiesChangeAnnotationSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceEditClientCapabilitiesChangeAnnotationSupport record;
  if (auto error = read_optional(*object, "groupsOnLabel", record.groupsOnLabel, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeConfigurationClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeConfigurationClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<DidChangeConfigurationClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DidChangeConfigurationClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeConfigurationClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeWatchedFilesClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeWatchedFilesClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "relativePatternSupport", record.relativePatternSupport);
}

boost::system::result<DidChangeWatchedFilesClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DidChangeWatchedFilesClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeWatchedFilesClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "relativePatternSupport", record.relativePatternSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceSymbolClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "symbolKind", record.symbolKind);
  write_optional(object, "tagSupport", record.tagSupport);
  write_optional(object, "resolveSupport", record.resolveSupport);
}

boost::system::result<WorkspaceSymbolClientCapabilities> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "symbolKind", record.symbolKind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tagSupport", record.tagSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "resolveSupport", record.resolveSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceSymbolClientCapabilitiesSymbolKind
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolClientCapabilitiesSymbolKind& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "valueSet", record.valueSet);
}

boost::system::result<WorkspaceSymbolClientCapabilitiesSymbolKind> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolClientCapabilitiesSymbolKind>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolClientCapabilitiesSymbolKind record;
  if (auto error = read_optional(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceSymbolClientCapabilitiesTagSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolClientCapabilitiesTagSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "valueSet", record.valueSet);
}

boost::system::result<WorkspaceSymbolClientCapabilitiesTagSupport> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolClientCapabilitiesTagSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolClientCapabilitiesTagSupport record;
  if (auto error = read_required(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceSymbolClientCapabilitiesResolveSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolClientCapabilitiesResolveSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "properties", record.properties);
}

boost::system::result<WorkspaceSymbolClientCapabilitiesResolveSupport> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolClientCapabilitiesResolveSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolClientCapabilitiesResolveSupport record;
  if (auto error = read_required(*object, "properties", record.properties, VORLAN_JSON_HERE)) return error;
  return record;
}

// ExecuteCommandClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ExecuteCommandClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<ExecuteCommandClientCapabilities> tag_invoke(boost::json::try_value_to_tag<ExecuteCommandClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ExecuteCommandClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensWorkspaceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensWorkspaceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "refreshSupport", record.refreshSupport);
}

boost::system::result<SemanticTokensWorkspaceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<SemanticTokensWorkspaceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensWorkspaceClientCapabilities record;
  if (auto error = read_optional(*object, "refreshSupport", record.refreshSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeLensWorkspaceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeLensWorkspaceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "refreshSupport", record.refreshSupport);
}

boost::system::result<CodeLensWorkspaceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<CodeLensWorkspaceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeLensWorkspaceClientCapabilities record;
  if (auto error = read_optional(*object, "refreshSupport", record.refreshSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileOperationClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileOperationClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 7);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "didCreate", record.didCreate);
  write_optional(object, "willCreate", record.willCreate);
  write_optional(object, "didRename", record.didRename);
  write_optional(object, "willRename", record.willRename);
  write_optional(object, "didDelete", record.didDelete);
  write_optional(object, "willDelete", record.willDelete);
}

boost::system::result<FileOperationClientCapabilities> tag_invoke(boost::json::try_value_to_tag<FileOperationClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileOperationClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didCreate", record.didCreate, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willCreate", record.willCreate, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didRename", record.didRename, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willRename", record.willRename, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didDelete", record.didDelete, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willDelete", record.willDelete, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueWorkspaceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueWorkspaceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "refreshSupport", record.refreshSupport);
}

boost::system::result<InlineValueWorkspaceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<InlineValueWorkspaceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueWorkspaceClientCapabilities record;
  if (auto error = read_optional(*object, "refreshSupport", record.refreshSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlayHintWorkspaceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHintWorkspaceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "refreshSupport", record.refreshSupport);
}

boost::system::result<InlayHintWorkspaceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<InlayHintWorkspaceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintWorkspaceClientCapabilities record;
  if (auto error = read_optional(*object, "refreshSupport", record.refreshSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// DiagnosticWorkspaceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DiagnosticWorkspaceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "refreshSupport", record.refreshSupport);
}

boost::system::result<DiagnosticWorkspaceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DiagnosticWorkspaceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DiagnosticWorkspaceClientCapabilities record;
  if (auto error = read_optional(*object, "refreshSupport", record.refreshSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentSyncClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentSyncClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "willSave", record.willSave);
  write_optional(object, "willSaveWaitUntil", record.willSaveWaitUntil);
  write_optional(object, "didSave", record.didSave);
}

boost::system::result<TextDocumentSyncClientCapabilities> tag_invoke(boost::json::try_value_to_tag<TextDocumentSyncClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentSyncClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willSave", record.willSave, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willSaveWaitUntil", record.willSaveWaitUntil, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didSave", record.didSave, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 6);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "completionItem", record.completionItem);
  write_optional(object, "completionItemKind", record.completionItemKind);
  write_optional(object, "insertTextMode", record.insertTextMode);
  write_optional(object, "contextSupport", record.contextSupport);
  write_optional(object, "completionList", record.completionList);
}

boost::system::result<CompletionClientCapabilities> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "completionItem", record.completionItem, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "completionItemKind", record.completionItemKind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertTextMode", record.insertTextMode, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "contextSupport", record.contextSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "completionList", record.completionList, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilitiesCompletionItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilitiesCompletionItem& record) {
  boost::json::object& object = prepare_object(target, 10);
  write_optional(object, "snippetSupport", record.snippetSupport);
  write_optional(object, "commitCharactersSupport", record.commitCharactersSupport);
  write_optional(object, "documentationFormat", record.documentationFormat);
  write_optional(object, "deprecatedSupport", record.deprecatedSupport);
  write_optional(object, "preselectSupport", record.preselectSupport);
  write_optional(object, "tagSupport", record.tagSupport);
  write_optional(object, "insertReplaceSupport", record.insertReplaceSupport);
  write_optional(object, "resolveSupport", record.resolveSupport);
  write_optional(object, "insertTextModeSupport", record.insertTextModeSupport);
  write_optional(object, "labelDetailsSupport", record.labelDetailsSupport);
}

boost::system::result<CompletionClientCapabilitiesCompletionItem> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilitiesCompletionItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilitiesCompletionItem record;
  if (auto error = read_optional(*object, "snippetSupport", record.snippetSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "commitCharactersSupport", record.commitCharactersSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "documentationFormat", record.documentationFormat, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "deprecatedSupport", record.deprecatedSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "preselectSupport", record.preselectSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tagSupport", record.tagSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertReplaceSupport", record.insertReplaceSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "resolveSupport", record.resolveSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertTextModeSupport", record.insertTextModeSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "labelDetailsSupport", record.labelDetailsSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilitiesCompletionItemTagSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilitiesCompletionItemTagSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "valueSet", record.valueSet);
}

boost::system::result<CompletionClientCapabilitiesCompletionItemTagSupport> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilitiesCompletionItemTagSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilitiesCompletionItemTagSupport record;
  if (auto error = read_required(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilitiesCompletionItemResolveSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilitiesCompletionItemResolveSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "properties", record.properties);
}

boost::system::result<CompletionClientCapabilitiesCompletionItemResolveSupport> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilitiesCompletionItemResolveSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilitiesCompletionItemResolveSupport record;
  if (auto error = read_required(*object, "properties", record.properties, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilitiesCompletionItemInsertTextModeSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilitiesCompletionItemInsertTextModeSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "valueSet", record.valueSet);
}

boost::system::result<CompletionClientCapabilitiesCompletionItemInsertTextModeSupport> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilitiesCompletionItemInsertTextModeSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilitiesCompletionItemInsertTextModeSupport record;
  if (auto error = read_required(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilitiesCompletionItemKind
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilitiesCompletionItemKind& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "valueSet", record.valueSet);
}

boost::system::result<CompletionClientCapabilitiesCompletionItemKind> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilitiesCompletionItemKind>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilitiesCompletionItemKind record;
  if (auto error = read_optional(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionClientCapabilitiesCompletionList
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionClientCapabilitiesCompletionList& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "itemDefaults", record.itemDefaults);
}

boost::system::result<CompletionClientCapabilitiesCompletionList> tag_invoke(boost::json::try_value_to_tag<CompletionClientCapabilitiesCompletionList>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionClientCapabilitiesCompletionList record;
  if (auto error = read_optional(*object, "itemDefaults", record.itemDefaults, VORLAN_JSON_HERE)) return error;
  return record;
}

// HoverClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const HoverClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "contentFormat", record.contentFormat);
}

boost::system::result<HoverClientCapabilities> tag_invoke(boost::json::try_value_to_tag<HoverClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  HoverClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "contentFormat", record.contentFormat, VORLAN_JSON_HERE)) return error;
  return record;
}

// SignatureHelpClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureHelpClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "signatureInformation", record.signatureInformation);
  write_optional(object, "contextSupport", record.contextSupport);
}

boost::system::result<SignatureHelpClientCapabilities> tag_invoke(boost::json::try_value_to_tag<SignatureHelpClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "signatureInformation", record.signatureInformation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "contextSupport", record.contextSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// SignatureHelpClientCapabilitiesSignatureInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureHelpClientCapabilitiesSignatureInformation& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "documentationFormat", record.documentationFormat);
  write_optional(object, "parameterInformation", record.parameterInformation);
  write_optional(object, "activeParameterSupport", record.activeParameterSupport);
}

boost::system::result<SignatureHelpClientCapabilitiesSignatureInformation> tag_invoke(boost::json::try_value_to_tag<SignatureHelpClientCapabilitiesSignatureInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpClientCapabilitiesSignatureInformation record;
  if (auto error = read_optional(*object, "documentationFormat", record.documentationFormat, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "parameterInformation", record.parameterInformation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "activeParameterSupport", record.activeParameterSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// SignatureHelpClientCapabilitiesSignatureInformationParameterInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureHelpClientCapabilitiesSignatureInformationParameterInformation& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "labelOffsetSupport", record.labelOffsetSupport);
}

boost::system::result<SignatureHelpClientCapabilitiesSignatureInformationParameterInformation> tag_invoke(boost::json::try_value_to_tag<SignatureHelpClientCapabilitiesSignatureInformationParameterInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpClientCapabilitiesSignatureInformationParameterInformation record;
  if (auto error = read_optional(*object, "labelOffsetSupport", record.labelOffsetSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// DeclarationClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DeclarationClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "linkSupport", record.linkSupport);
}

boost::system::result<DeclarationClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DeclarationClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeclarationClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "linkSupport", record.linkSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// DefinitionClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DefinitionClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "linkSupport", record.linkSupport);
}

boost::system::result<DefinitionClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DefinitionClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DefinitionClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "linkSupport", record.linkSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// TypeDefinitionClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeDefinitionClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "linkSupport", record.linkSupport);
}

boost::system::result<TypeDefinitionClientCapabilities> tag_invoke(boost::json::try_value_to_tag<TypeDefinitionClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeDefinitionClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "linkSupport", record.linkSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// ImplementationClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ImplementationClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "linkSupport", record.linkSupport);
}

boost::system::result<ImplementationClientCapabilities> tag_invoke(boost::json::try_value_to_tag<ImplementationClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ImplementationClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "linkSupport", record.linkSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// ReferenceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ReferenceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<ReferenceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<ReferenceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ReferenceClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentHighlightClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentHighlightClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<DocumentHighlightClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentHighlightClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentHighlightClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentSymbolClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentSymbolClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "symbolKind", record.symbolKind);
  write_optional(object, "hierarchicalDocumentSymbolSupport", record.hierarchicalDocumentSymbolSupport);
  write_optional(object, "tagSupport", record.tagSupport);
  write_optional(object, "labelSupport", record.labelSupport);
}

boost::system::result<DocumentSymbolClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentSymbolClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbolClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "symbolKind", record.symbolKind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "hierarchicalDocumentSymbolSupport", record.hierarchicalDocumentSymbolSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tagSupport", record.tagSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "labelSupport", record.labelSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentSymbolClientCapabilitiesSymbolKind
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentSymbolClientCapabilitiesSymbolKind& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "valueSet", record.valueSet);
}

boost::system::result<DocumentSymbolClientCapabilitiesSymbolKind> tag_invoke(boost::json::try_value_to_tag<DocumentSymbolClientCapabilitiesSymbolKind>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbolClientCapabilitiesSymbolKind record;
  if (auto error = read_optional(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

}  // namespace vorlan::protocol::lsp
