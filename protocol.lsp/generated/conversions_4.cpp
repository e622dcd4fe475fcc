// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, unit 4 of 4: NotebookDocumentClientCapabilities to NotebookDocumentFilter2.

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

// DocumentSymbolClientCapabilitiesTagSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentSymbolClientCapabilitiesTagSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "valueSet", record.valueSet);
}

boost::system::result<DocumentSymbolClientCapabilitiesTagSupport> tag_invoke(boost::json::try_value_to_tag<DocumentSymbolClientCapabilitiesTagSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbolClientCapabilitiesTagSupport record;
  if (auto error = read_required(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeActionClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 7);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "codeActionLiteralSupport", record.codeActionLiteralSupport);
  write_optional(object, "isPreferredSupport", record.isPreferredSupport);
  write_optional(object, "disabledSupport", record.disabledSupport);
  write_optional(object, "dataSupport", record.dataSupport);
  write_optional(object, "resolveSupport", record.resolveSupport);
  write_optional(object, "honorsChangeAnnotations", record.honorsChangeAnnotations);
}

boost::system::result<CodeActionClientCapabilities> tag_invoke(boost::json::try_value_to_tag<CodeActionClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "codeActionLiteralSupport", record.codeActionLiteralSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "isPreferredSupport", record.isPreferredSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "disabledSupport", record.disabledSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "dataSupport", record.dataSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "resolveSupport", record.resolveSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "honorsChangeAnnotations", record.honorsChangeAnnotations, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeActionClientCapabilitiesCodeActionLiteralSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionClientCapabilitiesCodeActionLiteralSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "codeActionKind", record.codeActionKind);
}

boost::system::result<CodeActionClientCapabilitiesCodeActionLiteralSupport> tag_invoke(boost::json::try_value_to_tag<CodeActionClientCapabilitiesCodeActionLiteralSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionClientCapabilitiesCodeActionLiteralSupport record;
  if (auto error = read_required(*object, "codeActionKind", record.codeActionKind, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "valueSet", record.valueSet);
}

boost::system::result<CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind> tag_invoke(boost::json::try_value_to_tag<CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind record;
  if (auto error = read_required(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeActionClientCapabilitiesResolveSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionClientCapabilitiesResolveSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "properties", record.properties);
}

boost::system::result<CodeActionClientCapabilitiesResolveSupport> tag_invoke(boost::json::try_value_to_tag<CodeActionClientCapabilitiesResolveSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionClientCapabilitiesResolveSupport record;
  if (auto error = read_required(*object, "properties", record.properties, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeLensClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeLensClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<CodeLensClientCapabilities> tag_invoke(boost::json::try_value_to_tag<CodeLensClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeLensClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentLinkClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentLinkClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "tooltipSupport", record.tooltipSupport);
}

boost::system::result<DocumentLinkClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentLinkClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentLinkClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tooltipSupport", record.tooltipSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentColorClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentColorClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<DocumentColorClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentColorClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentColorClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentFormattingClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentFormattingClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<DocumentFormattingClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentFormattingClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentFormattingClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentRangeFormattingClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentRangeFormattingClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<DocumentRangeFormattingClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentRangeFormattingClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentRangeFormattingClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentOnTypeFormattingClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentOnTypeFormattingClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<DocumentOnTypeFormattingClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DocumentOnTypeFormattingClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentOnTypeFormattingClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// RenameClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RenameClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "prepareSupport", record.prepareSupport);
  write_optional(object, "prepareSupportDefaultBehavior", record.prepareSupportDefaultBehavior);
  write_optional(object, "honorsChangeAnnotations", record.honorsChangeAnnotations);
}

boost::system::result<RenameClientCapabilities> tag_invoke(boost::json::try_value_to_tag<RenameClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "prepareSupport", record.prepareSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "prepareSupportDefaultBehavior", record.prepareSupportDefaultBehavior, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "honorsChangeAnnotations", record.honorsChangeAnnotations, VORLAN_JSON_HERE)) return error;
  return record;
}

// FoldingRangeClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FoldingRangeClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "rangeLimit", record.rangeLimit);
  write_optional(object, "lineFoldingOnly", record.lineFoldingOnly);
  write_optional(object, "foldingRangeKind", record.foldingRangeKind);
  write_optional(object, "foldingRange", record.foldingRange);
}

boost::system::result<FoldingRangeClientCapabilities> tag_invoke(boost::json::try_value_to_tag<FoldingRangeClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRangeClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "rangeLimit", record.rangeLimit, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "lineFoldingOnly", record.lineFoldingOnly, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "foldingRangeKind", record.foldingRangeKind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "foldingRange", record.foldingRange, VORLAN_JSON_HERE)) return error;
  return record;
}

// FoldingRangeClientCapabilitiesFoldingRangeKind
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FoldingRangeClientCapabilitiesFoldingRangeKind& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "valueSet", record.valueSet);
}

boost::system::result<FoldingRangeClientCapabilitiesFoldingRangeKind> tag_invoke(boost::json::try_value_to_tag<FoldingRangeClientCapabilitiesFoldingRangeKind>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRangeClientCapabilitiesFoldingRangeKind record;
  if (auto error = read_optional(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// FoldingRangeClientCapabilitiesFoldingRange
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FoldingRangeClientCapabilitiesFoldingRange& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "collapsedText", record.collapsedText);
}

boost::system::result<FoldingRangeClientCapabilitiesFoldingRange> tag_invoke(boost::json::try_value_to_tag<FoldingRangeClientCapabilitiesFoldingRange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRangeClientCapabilitiesFoldingRange record;
  if (auto error = read_optional(*object, "collapsedText", record.collapsedText, VORLAN_JSON_HERE)) return error;
  return record;
}

// SelectionRangeClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SelectionRangeClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<SelectionRangeClientCapabilities> tag_invoke(boost::json::try_value_to_tag<SelectionRangeClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SelectionRangeClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// PublishDiagnosticsClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PublishDiagnosticsClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "relatedInformation", record.relatedInformation);
  write_optional(object, "tagSupport", record.tagSupport);
  write_optional(object, "versionSupport", record.versionSupport);
  write_optional(object, "codeDescriptionSupport", record.codeDescriptionSupport);
  write_optional(object, "dataSupport", record.dataSupport);
}

boost::system::result<PublishDiagnosticsClientCapabilities> tag_invoke(boost::json::try_value_to_tag<PublishDiagnosticsClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PublishDiagnosticsClientCapabilities record;
  if (auto error = read_optional(*object, "relatedInformation", record.relatedInformation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tagSupport", record.tagSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "versionSupport", record.versionSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "codeDescriptionSupport", record.codeDescriptionSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "dataSupport", record.dataSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// PublishDiagnosticsClientCapabilitiesTagSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PublishDiagnosticsClientCapabilitiesTagSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "valueSet", record.valueSet);
}

boost::system::result<PublishDiagnosticsClientCapabilitiesTagSupport> tag_invoke(boost::json::try_value_to_tag<PublishDiagnosticsClientCapabilitiesTagSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PublishDiagnosticsClientCapabilitiesTagSupport record;
  if (auto error = read_required(*object, "valueSet", record.valueSet, VORLAN_JSON_HERE)) return error;
  return record;
}

// CallHierarchyClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<CallHierarchyClientCapabilities> tag_invoke(boost::json::try_value_to_tag<CallHierarchyClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 9);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_required(object, "requests", record.requests);
  write_required(object, "tokenTypes", record.tokenTypes);
  write_required(object, "tokenModifiers", record.tokenModifiers);
  write_required(object, "formats", record.formats);
  write_optional(object, "overlappingTokenSupport", record.overlappingTokenSupport);
  write_optional(object, "multilineTokenSupport", record.multilineTokenSupport);
  write_optional(object, "serverCancelSupport", record.serverCancelSupport);
  write_optional(object, "augmentsSyntaxTokens", record.augmentsSyntaxTokens);
}

boost::system::result<SemanticTokensClientCapabilities> tag_invoke(boost::json::try_value_to_tag<SemanticTokensClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "requests", record.requests, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "tokenTypes", record.tokenTypes, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "tokenModifiers", record.tokenModifiers, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "formats", record.formats, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "overlappingTokenSupport", record.overlappingTokenSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "multilineTokenSupport", record.multilineTokenSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "serverCancelSupport", record.serverCancelSupport, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "augmentsSyntaxTokens", record.augmentsSyntaxTokens, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensClientCapabilitiesRequests
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensClientCapabilitiesRequests& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_if_present(object, "range", record.range);
  write_if_present(object, "full", record.full);
}

boost::system::result<SemanticTokensClientCapabilitiesRequests> tag_invoke(boost::json::try_value_to_tag<SemanticTokensClientCapabilitiesRequests>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensClientCapabilitiesRequests record;
  if (auto error = read_if_present(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "full", record.full, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensClientCapabilitiesRequestsRange
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensClientCapabilitiesRequestsRange&) {
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<SemanticTokensClientCapabilitiesRequestsRange> tag_invoke(boost::json::try_value_to_tag<SemanticTokensClientCapabilitiesRequestsRange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensClientCapabilitiesRequestsRange record;
  return record;
}

// SemanticTokensClientCapabilitiesRequestsFull
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensClientCapabilitiesRequestsFull& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "delta", record.delta);
}

boost::system::result<SemanticTokensClientCapabilitiesRequestsFull> tag_invoke(boost::json::try_value_to_tag<SemanticTokensClientCapabilitiesRequestsFull>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensClientCapabilitiesRequestsFull record;
  if (auto error = read_optional(*object, "delta", record.delta, VORLAN_JSON_HERE)) return error;
  return record;
}

// LinkedEditingRangeClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LinkedEditingRangeClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<LinkedEditingRangeClientCapabilities> tag_invoke(boost::json::try_value_to_tag<LinkedEditingRangeClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LinkedEditingRangeClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// MonikerClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const MonikerClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<MonikerClientCapabilities> tag_invoke(boost::json::try_value_to_tag<MonikerClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MonikerClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// TypeHierarchyClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeHierarchyClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<TypeHierarchyClientCapabilities> tag_invoke(boost::json::try_value_to_tag<TypeHierarchyClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchyClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
}

boost::system::result<InlineValueClientCapabilities> tag_invoke(boost::json::try_value_to_tag<InlineValueClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlayHintClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHintClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "resolveSupport", record.resolveSupport);
}

boost::system::result<InlayHintClientCapabilities> tag_invoke(boost::json::try_value_to_tag<InlayHintClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "resolveSupport", record.resolveSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlayHintClientCapabilitiesResolveSupport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHintClientCapabilitiesResolveSupport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "properties", record.properties);
}

boost::system::result<InlayHintClientCapabilitiesResolveSupport> tag_invoke(boost::json::try_value_to_tag<InlayHintClientCapabilitiesResolveSupport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintClientCapabilitiesResolveSupport record;
  if (auto error = read_required(*object, "properties", record.properties, VORLAN_JSON_HERE)) return error;
  return record;
}

// DiagnosticClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DiagnosticClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "relatedDocumentSupport", record.relatedDocumentSupport);
}

boost::system::result<DiagnosticClientCapabilities> tag_invoke(boost::json::try_value_to_tag<DiagnosticClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DiagnosticClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "relatedDocumentSupport", record.relatedDocumentSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentSyncClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentSyncClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "dynamicRegistration", record.dynamicRegistration);
  write_optional(object, "executionSummarySupport", record.executionSummarySupport);
}

boost::system::result<NotebookDocumentSyncClientCapabilities> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncClientCapabilities record;
  if (auto error = read_optional(*object, "dynamicRegistration", record.dynamicRegistration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "executionSummarySupport", record.executionSummarySupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowMessageRequestClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowMessageRequestClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "messageActionItem", record.messageActionItem);
}

boost::system::result<ShowMessageRequestClientCapabilities> tag_invoke(boost::json::try_value_to_tag<ShowMessageRequestClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowMessageRequestClientCapabilities record;
  if (auto error = read_optional(*object, "messageActionItem", record.messageActionItem, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowMessageRequestClientCapabilitiesMessageActionItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowMessageRequestClientCapabilitiesMessageActionItem& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "additionalPropertiesSupport", record.additionalPropertiesSupport);
}

boost::system::result<ShowMessageRequestClientCapabilitiesMessageActionItem> tag_invoke(boost::json::try_value_to_tag<ShowMessageRequestClientCapabilitiesMessageActionItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowMessageRequestClientCapabilitiesMessageActionItem record;
  if (auto error = read_optional(*object, "additionalPropertiesSupport", record.additionalPropertiesSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowDocumentClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowDocumentClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "support", record.support);
}

boost::system::result<ShowDocumentClientCapabilities> tag_invoke(boost::json::try_value_to_tag<ShowDocumentClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowDocumentClientCapabilities record;
  if (auto error = read_required(*object, "support", record.support, VORLAN_JSON_HERE)) return error;
  return record;
}

// RegularExpressionsClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RegularExpressionsClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "engine", record.engine);
  write_optional(object, "version", record.version);
}

boost::system::result<RegularExpressionsClientCapabilities> tag_invoke(boost::json::try_value_to_tag<RegularExpressionsClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RegularExpressionsClientCapabilities record;
  if (auto error = read_required(*object, "engine", record.engine, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  return record;
}

// MarkdownClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const MarkdownClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "parser", record.parser);
  write_optional(object, "version", record.version);
  write_optional(object, "allowedTags", record.allowedTags);
}

boost::system::result<MarkdownClientCapabilities> tag_invoke(boost::json::try_value_to_tag<MarkdownClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MarkdownClientCapabilities record;
  if (auto error = read_required(*object, "parser", record.parser, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "allowedTags", record.allowedTags, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentColorPresentationRequestRegistrationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentColorPresentationRequestRegistrationOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_or_null(object, "documentSelector", record.documentSelector);
}

boost::system::result<TextDocumentColorPresentationRequestRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<TextDocumentColorPresentationRequestRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentColorPresentationRequestRegistrationOptions record;
  if (auto error = read_optional(*object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "documentSelector", record.documentSelector, VORLAN_JSON_HERE)) return error;
  return record;
}

// PrepareRenameResult0
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PrepareRenameResult0& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "range", record.range);
  write_required(object, "placeholder", record.placeholder);
}

boost::system::result<PrepareRenameResult0> tag_invoke(boost::json::try_value_to_tag<PrepareRenameResult0>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PrepareRenameResult0 record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "placeholder", record.placeholder, VORLAN_JSON_HERE)) return error;
  return record;
}

// PrepareRenameResult1
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PrepareRenameResult1& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "defaultBehavior", record.defaultBehavior);
}

boost::system::result<PrepareRenameResult1> tag_invoke(boost::json::try_value_to_tag<PrepareRenameResult1>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PrepareRenameResult1 record;
  if (auto error = read_required(*object, "defaultBehavior", record.defaultBehavior, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentContentChangeEvent0
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentContentChangeEvent0& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "range", record.range);
  write_optional(object, "rangeLength", record.rangeLength);
  write_required(object, "text", record.text);
}

boost::system::result<TextDocumentContentChangeEvent0> tag_invoke(boost::json::try_value_to_tag<TextDocumentContentChangeEvent0>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentContentChangeEvent0 record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "rangeLength", record.rangeLength, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "text", record.text, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentContentChangeEvent1
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentContentChangeEvent1& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "text", record.text);
}

boost::system::result<TextDocumentContentChangeEvent1> tag_invoke(boost::json::try_value_to_tag<TextDocumentContentChangeEvent1>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentContentChangeEvent1 record;
  if (auto error = read_required(*object, "text", record.text, VORLAN_JSON_HERE)) return error;
  return record;
}

// MarkedString0
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const MarkedString0& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "language", record.language);
  write_required(object, "value", record.value);
}

boost::system::result<MarkedString0> tag_invoke(boost::json::try_value_to_tag<MarkedString0>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MarkedString0 record;
  if (auto error = read_required(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "value", record.value, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentFilter0
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentFilter0& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "language", record.language);
  write_optional(object, "scheme", record.scheme);
  write_optional(object, "pattern", record.pattern);
}

boost::system::result<TextDocumentFilter0> tag_invoke(boost::json::try_value_to_tag<TextDocumentFilter0>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentFilter0 record;
  if (auto error = read_required(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentFilter1
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentFilter1& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "language", record.language);
  write_required(object, "scheme", record.scheme);
  write_optional(object, "pattern", record.pattern);
}

boost::system::result<TextDocumentFilter1> tag_invoke(boost::json::try_value_to_tag<TextDocumentFilter1>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentFilter1 record;
  if (auto error = read_optional(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentFilter2
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentFilter2& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "language", record.language);
  write_optional(object, "scheme", record.scheme);
  write_required(object, "pattern", record.pattern);
}

boost::system::result<TextDocumentFilter2> tag_invoke(boost::json::try_value_to_tag<TextDocumentFilter2>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentFilter2 record;
  if (auto error = read_optional(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentFilter0
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentFilter0& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "notebookType", record.notebookType);
  write_optional(object, "scheme", record.scheme);
  write_optional(object, "pattern", record.pattern);
}

boost::system::result<NotebookDocumentFilter0> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentFilter0>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentFilter0 record;
  if (auto error = read_required(*object, "notebookType", record.notebookType, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentFilter1
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentFilter1& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "notebookType", record.notebookType);
  write_required(object, "scheme", record.scheme);
  write_optional(object, "pattern", record.pattern);
}

boost::system::result<NotebookDocumentFilter1> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentFilter1>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentFilter1 record;
  if (auto error = read_optional(*object, "notebookType", record.notebookType, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentFilter2
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentFilter2& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "notebookType", record.notebookType);
  write_optional(object, "scheme", record.scheme);
  write_required(object, "pattern", record.pattern);
}

boost::system::result<NotebookDocumentFilter2> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentFilter2>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentFilter2 record;
  if (auto error = read_optional(*object, "notebookType", record.notebookType, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

}  // namespace vorlan::protocol::lsp
