// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, unit 3 of 4: MarkupContent to TextDocumentClientCapabilities.

#include "protocol.lsp/generated/conversions.hpp"

#include "protocol.lsp/conversion.hpp"

namespace vorlan::protocol::lsp {

using namespace detail;

// MarkupContent
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const MarkupContent& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "kind", record.kind);
  write_required(object, "value", record.value);
}

boost::system::result<MarkupContent> tag_invoke(boost::json::try_value_to_tag<MarkupContent>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MarkupContent record;
  if (auto error = read_required(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "value", record.value, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlayHintOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHintOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "resolveProvider", record.resolveProvider);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, InlayHintOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resolveProvider", record.resolveProvider, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<InlayHintOptions> tag_invoke(boost::json::try_value_to_tag<InlayHintOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// RelatedFullDocumentDiagnosticReport
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const RelatedFullDocumentDiagnosticReport& record) {
  tag_invoke(tag, target, static_cast<const FullDocumentDiagnosticReport&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "relatedDocuments", record.relatedDocuments);
}

boost::system::result<RelatedFullDocumentDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<RelatedFullDocumentDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RelatedFullDocumentDiagnosticReport record;
  if (auto error = read_optional(*object, "relatedDocuments", record.relatedDocuments, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<FullDocumentDiagnosticReport&>(record))) return error;
  return record;
}

// RelatedUnchangedDocumentDiagnosticReport
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const RelatedUnchangedDocumentDiagnosticReport& record) {
  tag_invoke(tag, target, static_cast<const UnchangedDocumentDiagnosticReport&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "relatedDocuments", record.relatedDocuments);
}

boost::system::result<RelatedUnchangedDocumentDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<RelatedUnchangedDocumentDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RelatedUnchangedDocumentDiagnosticReport record;
  if (auto error = read_optional(*object, "relatedDocuments", record.relatedDocuments, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<UnchangedDocumentDiagnosticReport&>(record))) return error;
  return record;
}

// FullDocumentDiagnosticReport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FullDocumentDiagnosticReport& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_literal(object, "kind", "full");
  write_optional(object, "resultId", record.resultId);
  write_required(object, "items", record.items);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, FullDocumentDiagnosticReport& record) {
  if (auto error = read_literal(object, "kind", "full", VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resultId", record.resultId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "items", record.items, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<FullDocumentDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<FullDocumentDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FullDocumentDiagnosticReport record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// UnchangedDocumentDiagnosticReport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const UnchangedDocumentDiagnosticReport& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_literal(object, "kind", "unchanged");
  write_required(object, "resultId", record.resultId);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, UnchangedDocumentDiagnosticReport& record) {
  if (auto error = read_literal(object, "kind", "unchanged", VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "resultId", record.resultId, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<UnchangedDocumentDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<UnchangedDocumentDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  UnchangedDocumentDiagnosticReport record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DiagnosticOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DiagnosticOptions& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "identifier", record.identifier);
  write_required(object, "interFileDependencies", record.interFileDependencies);
  write_required(object, "workspaceDiagnostics", record.workspaceDiagnostics);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DiagnosticOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "identifier", record.identifier, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "interFileDependencies", record.interFileDependencies, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "workspaceDiagnostics", record.workspaceDiagnostics, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DiagnosticOptions> tag_invoke(boost::json::try_value_to_tag<DiagnosticOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DiagnosticOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// PreviousResultId
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PreviousResultId& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "uri", record.uri);
  write_required(object, "value", record.value);
}

boost::system::result<PreviousResultId> tag_invoke(boost::json::try_value_to_tag<PreviousResultId>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PreviousResultId record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "value", record.value, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocument
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocument& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_required(object, "uri", record.uri);
  write_required(object, "notebookType", record.notebookType);
  write_required(object, "version", record.version);
  write_optional(object, "metadata", record.metadata);
  write_required(object, "cells", record.cells);
}

boost::system::result<NotebookDocument> tag_invoke(boost::json::try_value_to_tag<NotebookDocument>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocument record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "notebookType", record.notebookType, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "metadata", record.metadata, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "cells", record.cells, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentItem& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "uri", record.uri);
  write_required(object, "languageId", record.languageId);
  write_required(object, "version", record.version);
  write_required(object, "text", record.text);
}

boost::system::result<TextDocumentItem> tag_invoke(boost::json::try_value_to_tag<TextDocumentItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentItem record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "languageId", record.languageId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "text", record.text, VORLAN_JSON_HERE)) return error;
  return record;
}

// VersionedNotebookDocumentIdentifier
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const VersionedNotebookDocumentIdentifier& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "version", record.version);
  write_required(object, "uri", record.uri);
}

boost::system::result<VersionedNotebookDocumentIdentifier> tag_invoke(boost::json::try_value_to_tag<VersionedNotebookDocumentIdentifier>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  VersionedNotebookDocumentIdentifier record;
  if (auto error = read_required(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentChangeEvent
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentChangeEvent& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "metadata", record.metadata);
  write_optional(object, "cells", record.cells);
}

boost::system::result<NotebookDocumentChangeEvent> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentChangeEvent>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentChangeEvent record;
  if (auto error = read_optional(*object, "metadata", record.metadata, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "cells", record.cells, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentChangeEventCells
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentChangeEventCells& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "structure", record.structure);
  write_optional(object, "data", record.data);
  write_optional(object, "textContent", record.textContent);
}

boost::system::result<NotebookDocumentChangeEventCells> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentChangeEventCells>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentChangeEventCells record;
  if (auto error = read_optional(*object, "structure", record.structure, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "data", record.data, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "textContent", record.textContent, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentChangeEventCellsStructure
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentChangeEventCellsStructure& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "array", record.array);
  write_optional(object, "didOpen", record.didOpen);
  write_optional(object, "didClose", record.didClose);
}

boost::system::result<NotebookDocumentChangeEventCellsStructure> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentChangeEventCellsStructure>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentChangeEventCellsStructure record;
  if (auto error = read_required(*object, "array", record.array, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didOpen", record.didOpen, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didClose", record.didClose, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentChangeEventCellsTextContent
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentChangeEventCellsTextContent& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "document", record.document);
  write_required(object, "changes", record.changes);
}

boost::system::result<NotebookDocumentChangeEventCellsTextContent> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentChangeEventCellsTextContent>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentChangeEventCellsTextContent record;
  if (auto error = read_required(*object, "document", record.document, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "changes", record.changes, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentIdentifier
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentIdentifier& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "uri", record.uri);
}

boost::system::result<NotebookDocumentIdentifier> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentIdentifier>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentIdentifier record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  return record;
}

// Registration
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Registration& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "id", record.id);
  write_required(object, "method", record.method);
  write_optional(object, "registerOptions", record.registerOptions);
}

boost::system::result<Registration> tag_invoke(boost::json::try_value_to_tag<Registration>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Registration record;
  if (auto error = read_required(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "method", record.method, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "registerOptions", record.registerOptions)) return error;
  return record;
}

// Unregistration
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Unregistration& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "id", record.id);
  write_required(object, "method", record.method);
}

boost::system::result<Unregistration> tag_invoke(boost::json::try_value_to_tag<Unregistration>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Unregistration record;
  if (auto error = read_required(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "method", record.method, VORLAN_JSON_HERE)) return error;
  return record;
}

// _InitializeParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const _InitializeParams& record) {
  boost::json::object& object = prepare_object(target, 9);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_or_null(object, "processId", record.processId);
  write_optional(object, "clientInfo", record.clientInfo);
  write_optional(object, "locale", record.locale);
  write_optional(object, "rootPath", record.rootPath);
  write_or_null(object, "rootUri", record.rootUri);
  write_required(object, "capabilities", record.capabilities);
  write_optional(object, "initializationOptions", record.initializationOptions);
  write_optional(object, "trace", record.trace);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, _InitializeParams& record) {
  if (auto error = read_optional(object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "processId", record.processId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "clientInfo", record.clientInfo, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "locale", record.locale, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "rootPath", record.rootPath, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "rootUri", record.rootUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(object, "capabilities", record.capabilities, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(object, "initializationOptions", record.initializationOptions)) return error;
  if (auto error = read_optional(object, "trace", record.trace, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<_InitializeParams> tag_invoke(boost::json::try_value_to_tag<_InitializeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  _InitializeParams record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// _InitializeParamsClientInfo
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const _InitializeParamsClientInfo& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "name", record.name);
  write_optional(object, "version", record.version);
}

boost::system::result<_InitializeParamsClientInfo> tag_invoke(boost::json::try_value_to_tag<_InitializeParamsClientInfo>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  _InitializeParamsClientInfo record;
  if (auto error = read_required(*object, "name", record.name, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceFoldersInitializeParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceFoldersInitializeParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workspaceFolders", record.workspaceFolders);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, WorkspaceFoldersInitializeParams& record) {
  if (auto error = read_optional(object, "workspaceFolders", record.workspaceFolders, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<WorkspaceFoldersInitializeParams> tag_invoke(boost::json::try_value_to_tag<WorkspaceFoldersInitializeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceFoldersInitializeParams record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// ServerCapabilitiesWorkspace
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ServerCapabilitiesWorkspace& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workspaceFolders", record.workspaceFolders);
  write_optional(object, "fileOperations", record.fileOperations);
}

boost::system::result<ServerCapabilitiesWorkspace> tag_invoke(boost::json::try_value_to_tag<ServerCapabilitiesWorkspace>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ServerCapabilitiesWorkspace record;
  if (auto error = read_optional(*object, "workspaceFolders", record.workspaceFolders, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "fileOperations", record.fileOperations, VORLAN_JSON_HERE)) return error;
  return record;
}

// VersionedTextDocumentIdentifier
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const VersionedTextDocumentIdentifier& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentIdentifier&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "version", record.version);
}

boost::system::result<VersionedTextDocumentIdentifier> tag_invoke(boost::json::try_value_to_tag<VersionedTextDocumentIdentifier>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  VersionedTextDocumentIdentifier record;
  if (auto error = read_required(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentIdentifier&>(record))) return error;
  return record;
}

// SaveOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SaveOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "includeText", record.includeText);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, SaveOptions& record) {
  if (auto error = read_optional(object, "includeText", record.includeText, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<SaveOptions> tag_invoke(boost::json::try_value_to_tag<SaveOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SaveOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// FileEvent
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileEvent& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "uri", record.uri);
  write_required(object, "type", record.type);
}

boost::system::result<FileEvent> tag_invoke(boost::json::try_value_to_tag<FileEvent>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileEvent record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "type", record.type, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileSystemWatcher
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileSystemWatcher& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "globPattern", record.globPattern);
  write_optional(object, "kind", record.kind);
}

boost::system::result<FileSystemWatcher> tag_invoke(boost::json::try_value_to_tag<FileSystemWatcher>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileSystemWatcher record;
  if (auto error = read_required(*object, "globPattern", record.globPattern, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  return record;
}

// Diagnostic
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Diagnostic& record) {
  boost::json::object& object = prepare_object(target, 9);
  write_required(object, "range", record.range);
  write_optional(object, "severity", record.severity);
  write_if_present(object, "code", record.code);
  write_optional(object, "codeDescription", record.codeDescription);
  write_optional(object, "source", record.source);
  write_required(object, "message", record.message);
  write_optional(object, "tags", record.tags);
  write_optional(object, "relatedInformation", record.relatedInformation);
  write_optional(object, "data", record.data);
}

boost::system::result<Diagnostic> tag_invoke(boost::json::try_value_to_tag<Diagnostic>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Diagnostic record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "severity", record.severity, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "code", record.code, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "codeDescription", record.codeDescription, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "source", record.source, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "relatedInformation", record.relatedInformation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// CompletionContext
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionContext& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "triggerKind", record.triggerKind);
  write_optional(object, "triggerCharacter", record.triggerCharacter);
}

boost::system::result<CompletionContext> tag_invoke(boost::json::try_value_to_tag<CompletionContext>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionContext record;
  if (auto error = read_required(*object, "triggerKind", record.triggerKind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "triggerCharacter", record.triggerCharacter, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionItemLabelDetails
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionItemLabelDetails& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "detail", record.detail);
  write_optional(object, "description", record.description);
}

boost::system::result<CompletionItemLabelDetails> tag_invoke(boost::json::try_value_to_tag<CompletionItemLabelDetails>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionItemLabelDetails record;
  if (auto error = read_optional(*object, "detail", record.detail, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "description", record.description, VORLAN_JSON_HERE)) return error;
  return record;
}

// InsertReplaceEdit
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InsertReplaceEdit& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "newText", record.newText);
  write_required(object, "insert", record.insert);
  write_required(object, "replace", record.replace);
}

boost::system::result<InsertReplaceEdit> tag_invoke(boost::json::try_value_to_tag<InsertReplaceEdit>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InsertReplaceEdit record;
  if (auto error = read_required(*object, "newText", record.newText, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "insert", record.insert, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "replace", record.replace, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionOptions& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "triggerCharacters", record.triggerCharacters);
  write_optional(object, "allCommitCharacters", record.allCommitCharacters);
  write_optional(object, "resolveProvider", record.resolveProvider);
  write_optional(object, "completionItem", record.completionItem);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, CompletionOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "triggerCharacters", record.triggerCharacters, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "allCommitCharacters", record.allCommitCharacters, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resolveProvider", record.resolveProvider, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "completionItem", record.completionItem, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<CompletionOptions> tag_invoke(boost::json::try_value_to_tag<CompletionOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// CompletionOptionsCompletionItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionOptionsCompletionItem& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "labelDetailsSupport", record.labelDetailsSupport);
}

boost::system::result<CompletionOptionsCompletionItem> tag_invoke(boost::json::try_value_to_tag<CompletionOptionsCompletionItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionOptionsCompletionItem record;
  if (auto error = read_optional(*object, "labelDetailsSupport", record.labelDetailsSupport, VORLAN_JSON_HERE)) return error;
  return record;
}

// HoverOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const HoverOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, HoverOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<HoverOptions> tag_invoke(boost::json::try_value_to_tag<HoverOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  HoverOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// SignatureHelpContext
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureHelpContext& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "triggerKind", record.triggerKind);
  write_optional(object, "triggerCharacter", record.triggerCharacter);
  write_required(object, "isRetrigger", record.isRetrigger);
  write_optional(object, "activeSignatureHelp", record.activeSignatureHelp);
}

boost::system::result<SignatureHelpContext> tag_invoke(boost::json::try_value_to_tag<SignatureHelpContext>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpContext record;
  if (auto error = read_required(*object, "triggerKind", record.triggerKind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "triggerCharacter", record.triggerCharacter, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "isRetrigger", record.isRetrigger, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "activeSignatureHelp", record.activeSignatureHelp, VORLAN_JSON_HERE)) return error;
  return record;
}

// SignatureInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureInformation& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "label", record.label);
  write_if_present(object, "documentation", record.documentation);
  write_optional(object, "parameters", record.parameters);
  write_optional(object, "activeParameter", record.activeParameter);
}

boost::system::result<SignatureInformation> tag_invoke(boost::json::try_value_to_tag<SignatureInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureInformation record;
  if (auto error = read_required(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "documentation", record.documentation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "parameters", record.parameters, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "activeParameter", record.activeParameter, VORLAN_JSON_HERE)) return error;
  return record;
}

// SignatureHelpOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureHelpOptions& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "triggerCharacters", record.triggerCharacters);
  write_optional(object, "retriggerCharacters", record.retriggerCharacters);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, SignatureHelpOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "triggerCharacters", record.triggerCharacters, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "retriggerCharacters", record.retriggerCharacters, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<SignatureHelpOptions> tag_invoke(boost::json::try_value_to_tag<SignatureHelpOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DefinitionOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DefinitionOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DefinitionOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DefinitionOptions> tag_invoke(boost::json::try_value_to_tag<DefinitionOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DefinitionOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// ReferenceContext
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ReferenceContext& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "includeDeclaration", record.includeDeclaration);
}

boost::system::result<ReferenceContext> tag_invoke(boost::json::try_value_to_tag<ReferenceContext>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ReferenceContext record;
  if (auto error = read_required(*object, "includeDeclaration", record.includeDeclaration, VORLAN_JSON_HERE)) return error;
  return record;
}

// ReferenceOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ReferenceOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, ReferenceOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<ReferenceOptions> tag_invoke(boost::json::try_value_to_tag<ReferenceOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ReferenceOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DocumentHighlightOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentHighlightOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentHighlightOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentHighlightOptions> tag_invoke(boost::json::try_value_to_tag<DocumentHighlightOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentHighlightOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// BaseSymbolInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const BaseSymbolInformation& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "name", record.name);
  write_required(object, "kind", record.kind);
  write_optional(object, "tags", record.tags);
  write_optional(object, "containerName", record.containerName);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, BaseSymbolInformation& record) {
  if (auto error = read_required(object, "name", record.name, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "containerName", record.containerName, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<BaseSymbolInformation> tag_invoke(boost::json::try_value_to_tag<BaseSymbolInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  BaseSymbolInformation record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DocumentSymbolOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentSymbolOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "label", record.label);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentSymbolOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "label", record.label, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentSymbolOptions> tag_invoke(boost::json::try_value_to_tag<DocumentSymbolOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbolOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// CodeActionContext
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionContext& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "diagnostics", record.diagnostics);
  write_optional(object, "only", record.only);
  write_optional(object, "triggerKind", record.triggerKind);
}

boost::system::result<CodeActionContext> tag_invoke(boost::json::try_value_to_tag<CodeActionContext>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionContext record;
  if (auto error = read_required(*object, "diagnostics", record.diagnostics, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "only", record.only, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "triggerKind", record.triggerKind, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeActionOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionOptions& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "codeActionKinds", record.codeActionKinds);
  write_optional(object, "resolveProvider", record.resolveProvider);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, CodeActionOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "codeActionKinds", record.codeActionKinds, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resolveProvider", record.resolveProvider, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<CodeActionOptions> tag_invoke(boost::json::try_value_to_tag<CodeActionOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// WorkspaceSymbolOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "resolveProvider", record.resolveProvider);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, WorkspaceSymbolOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resolveProvider", record.resolveProvider, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<WorkspaceSymbolOptions> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// CodeLensOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeLensOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "resolveProvider", record.resolveProvider);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, CodeLensOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resolveProvider", record.resolveProvider, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<CodeLensOptions> tag_invoke(boost::json::try_value_to_tag<CodeLensOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeLensOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DocumentLinkOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentLinkOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "resolveProvider", record.resolveProvider);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentLinkOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "resolveProvider", record.resolveProvider, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentLinkOptions> tag_invoke(boost::json::try_value_to_tag<DocumentLinkOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentLinkOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// FormattingOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FormattingOptions& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_required(object, "tabSize", record.tabSize);
  write_required(object, "insertSpaces", record.insertSpaces);
  write_optional(object, "trimTrailingWhitespace", record.trimTrailingWhitespace);
  write_optional(object, "insertFinalNewline", record.insertFinalNewline);
  write_optional(object, "trimFinalNewlines", record.trimFinalNewlines);
}

boost::system::result<FormattingOptions> tag_invoke(boost::json::try_value_to_tag<FormattingOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FormattingOptions record;
  if (auto error = read_required(*object, "tabSize", record.tabSize, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "insertSpaces", record.insertSpaces, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "trimTrailingWhitespace", record.trimTrailingWhitespace, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertFinalNewline", record.insertFinalNewline, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "trimFinalNewlines", record.trimFinalNewlines, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentFormattingOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentFormattingOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentFormattingOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentFormattingOptions> tag_invoke(boost::json::try_value_to_tag<DocumentFormattingOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentFormattingOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DocumentRangeFormattingOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentRangeFormattingOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentRangeFormattingOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentRangeFormattingOptions> tag_invoke(boost::json::try_value_to_tag<DocumentRangeFormattingOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentRangeFormattingOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DocumentOnTypeFormattingOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentOnTypeFormattingOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "firstTriggerCharacter", record.firstTriggerCharacter);
  write_optional(object, "moreTriggerCharacter", record.moreTriggerCharacter);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentOnTypeFormattingOptions& record) {
  if (auto error = read_required(object, "firstTriggerCharacter", record.firstTriggerCharacter, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "moreTriggerCharacter", record.moreTriggerCharacter, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentOnTypeFormattingOptions> tag_invoke(boost::json::try_value_to_tag<DocumentOnTypeFormattingOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentOnTypeFormattingOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// RenameOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RenameOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_optional(object, "prepareProvider", record.prepareProvider);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, RenameOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "prepareProvider", record.prepareProvider, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<RenameOptions> tag_invoke(boost::json::try_value_to_tag<RenameOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// ExecuteCommandOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ExecuteCommandOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_required(object, "commands", record.commands);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, ExecuteCommandOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "commands", record.commands, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<ExecuteCommandOptions> tag_invoke(boost::json::try_value_to_tag<ExecuteCommandOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ExecuteCommandOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// SemanticTokensLegend
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensLegend& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "tokenTypes", record.tokenTypes);
  write_required(object, "tokenModifiers", record.tokenModifiers);
}

boost::system::result<SemanticTokensLegend> tag_invoke(boost::json::try_value_to_tag<SemanticTokensLegend>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensLegend record;
  if (auto error = read_required(*object, "tokenTypes", record.tokenTypes, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "tokenModifiers", record.tokenModifiers, VORLAN_JSON_HERE)) return error;
  return record;
}

// OptionalVersionedTextDocumentIdentifier
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const OptionalVersionedTextDocumentIdentifier& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentIdentifier&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_or_null(object, "version", record.version);
}

boost::system::result<OptionalVersionedTextDocumentIdentifier> tag_invoke(boost::json::try_value_to_tag<OptionalVersionedTextDocumentIdentifier>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  OptionalVersionedTextDocumentIdentifier record;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentIdentifier&>(record))) return error;
  return record;
}

// AnnotatedTextEdit
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const AnnotatedTextEdit& record) {
  tag_invoke(tag, target, static_cast<const TextEdit&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "annotationId", record.annotationId);
}

boost::system::result<AnnotatedTextEdit> tag_invoke(boost::json::try_value_to_tag<AnnotatedTextEdit>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  AnnotatedTextEdit record;
  if (auto error = read_required(*object, "annotationId", record.annotationId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_base(source, static_cast<TextEdit&>(record))) return error;
  return record;
}

// ResourceOperation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ResourceOperation& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "kind", record.kind);
  write_optional(object, "annotationId", record.annotationId);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, ResourceOperation& record) {
  if (auto error = read_required(object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "annotationId", record.annotationId, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<ResourceOperation> tag_invoke(boost::json::try_value_to_tag<ResourceOperation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ResourceOperation record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// CreateFileOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CreateFileOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "overwrite", record.overwrite);
  write_optional(object, "ignoreIfExists", record.ignoreIfExists);
}

boost::system::result<CreateFileOptions> tag_invoke(boost::json::try_value_to_tag<CreateFileOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CreateFileOptions record;
  if (auto error = read_optional(*object, "overwrite", record.overwrite, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "ignoreIfExists", record.ignoreIfExists, VORLAN_JSON_HERE)) return error;
  return record;
}

// RenameFileOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RenameFileOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "overwrite", record.overwrite);
  write_optional(object, "ignoreIfExists", record.ignoreIfExists);
}

boost::system::result<RenameFileOptions> tag_invoke(boost::json::try_value_to_tag<RenameFileOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameFileOptions record;
  if (auto error = read_optional(*object, "overwrite", record.overwrite, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "ignoreIfExists", record.ignoreIfExists, VORLAN_JSON_HERE)) return error;
  return record;
}

// DeleteFileOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DeleteFileOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "recursive", record.recursive);
  write_optional(object, "ignoreIfNotExists", record.ignoreIfNotExists);
}

boost::system::result<DeleteFileOptions> tag_invoke(boost::json::try_value_to_tag<DeleteFileOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeleteFileOptions record;
  if (auto error = read_optional(*object, "recursive", record.recursive, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "ignoreIfNotExists", record.ignoreIfNotExists, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileOperationPattern
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileOperationPattern& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "glob", record.glob);
  write_optional(object, "matches", record.matches);
  write_optional(object, "options", record.options);
}

boost::system::result<FileOperationPattern> tag_invoke(boost::json::try_value_to_tag<FileOperationPattern>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileOperationPattern record;
  if (auto error = read_required(*object, "glob", record.glob, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "matches", record.matches, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceFullDocumentDiagnosticReport
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const WorkspaceFullDocumentDiagnosticReport& record) {
  tag_invoke(tag, target, static_cast<const FullDocumentDiagnosticReport&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "uri", record.uri);
  write_or_null(object, "version", record.version);
}

boost::system::result<WorkspaceFullDocumentDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<WorkspaceFullDocumentDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceFullDocumentDiagnosticReport record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<FullDocumentDiagnosticReport&>(record))) return error;
  return record;
}

// WorkspaceUnchangedDocumentDiagnosticReport
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const WorkspaceUnchangedDocumentDiagnosticReport& record) {
  tag_invoke(tag, target, static_cast<const UnchangedDocumentDiagnosticReport&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "uri", record.uri);
  write_or_null(object, "version", record.version);
}

boost::system::result<WorkspaceUnchangedDocumentDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<WorkspaceUnchangedDocumentDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceUnchangedDocumentDiagnosticReport record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<UnchangedDocumentDiagnosticReport&>(record))) return error;
  return record;
}

// NotebookCell
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookCell& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "kind", record.kind);
  write_required(object, "document", record.document);
  write_optional(object, "metadata", record.metadata);
  write_optional(object, "executionSummary", record.executionSummary);
}

boost::system::result<NotebookCell> tag_invoke(boost::json::try_value_to_tag<NotebookCell>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookCell record;
  if (auto error = read_required(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "document", record.document, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "metadata", record.metadata, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "executionSummary", record.executionSummary, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookCellArrayChange
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookCellArrayChange& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "start", record.start);
  write_required(object, "deleteCount", record.deleteCount);
  write_optional(object, "cells", record.cells);
}

boost::system::result<NotebookCellArrayChange> tag_invoke(boost::json::try_value_to_tag<NotebookCellArrayChange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookCellArrayChange record;
  if (auto error = read_required(*object, "start", record.start, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "deleteCount", record.deleteCount, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "cells", record.cells, VORLAN_JSON_HERE)) return error;
  return record;
}

// ClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 6);
  write_optional(object, "workspace", record.workspace);
  write_optional(object, "textDocument", record.textDocument);
  write_optional(object, "notebookDocument", record.notebookDocument);
  write_optional(object, "window", record.window);
  write_optional(object, "general", record.general);
  write_optional(object, "experimental", record.experimental);
}

boost::system::result<ClientCapabilities> tag_invoke(boost::json::try_value_to_tag<ClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ClientCapabilities record;
  if (auto error = read_optional(*object, "workspace", record.workspace, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "notebookDocument", record.notebookDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "window", record.window, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "general", record.general, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "experimental", record.experimental)) return error;
  return record;
}

// TextDocumentSyncOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentSyncOptions& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "openClose", record.openClose);
  write_optional(object, "change", record.change);
  write_optional(object, "willSave", record.willSave);
  write_optional(object, "willSaveWaitUntil", record.willSaveWaitUntil);
  write_if_present(object, "save", record.save);
}

boost::system::result<TextDocumentSyncOptions> tag_invoke(boost::json::try_value_to_tag<TextDocumentSyncOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentSyncOptions record;
  if (auto error = read_optional(*object, "openClose", record.openClose, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "change", record.change, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willSave", record.willSave, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willSaveWaitUntil", record.willSaveWaitUntil, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "save", record.save, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentSyncOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentSyncOptions& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "notebookSelector", record.notebookSelector);
  write_optional(object, "save", record.save);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, NotebookDocumentSyncOptions& record) {
  if (auto error = read_required(object, "notebookSelector", record.notebookSelector, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(object, "save", record.save, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<NotebookDocumentSyncOptions> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// NotebookDocumentSyncOptionsNotebookSelector
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentSyncOptionsNotebookSelector& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "notebook", record.notebook);
  write_optional(object, "cells", record.cells);
}

boost::system::result<NotebookDocumentSyncOptionsNotebookSelector> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncOptionsNotebookSelector>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncOptionsNotebookSelector record;
  if (auto error = read_required(*object, "notebook", record.notebook, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "cells", record.cells, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentSyncOptionsNotebookSelectorCells
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentSyncOptionsNotebookSelectorCells& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "language", record.language);
}

boost::system::result<NotebookDocumentSyncOptionsNotebookSelectorCells> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncOptionsNotebookSelectorCells>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncOptionsNotebookSelectorCells record;
  if (auto error = read_required(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentSyncOptionsNotebookSelector0
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentSyncOptionsNotebookSelector0& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_if_present(object, "notebook", record.notebook);
  write_required(object, "cells", record.cells);
}

boost::system::result<NotebookDocumentSyncOptionsNotebookSelector0> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncOptionsNotebookSelector0>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncOptionsNotebookSelector0 record;
  if (auto error = read_if_present(*object, "notebook", record.notebook, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "cells", record.cells, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentSyncOptionsNotebookSelector0Cells
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookDocumentSyncOptionsNotebookSelector0Cells& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "language", record.language);
}

boost::system::result<NotebookDocumentSyncOptionsNotebookSelector0Cells> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncOptionsNotebookSelector0Cells>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncOptionsNotebookSelector0Cells record;
  if (auto error = read_required(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookDocumentSyncRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const NotebookDocumentSyncRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const NotebookDocumentSyncOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<NotebookDocumentSyncRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<NotebookDocumentSyncRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookDocumentSyncRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<NotebookDocumentSyncOptions&>(record))) return error;
  return record;
}

// WorkspaceFoldersServerCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceFoldersServerCapabilities& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "supported", record.supported);
  write_if_present(object, "changeNotifications", record.changeNotifications);
}

boost::system::result<WorkspaceFoldersServerCapabilities> tag_invoke(boost::json::try_value_to_tag<WorkspaceFoldersServerCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceFoldersServerCapabilities record;
  if (auto error = read_optional(*object, "supported", record.supported, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "changeNotifications", record.changeNotifications, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileOperationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileOperationOptions& record) {
  boost::json::object& object = prepare_object(target, 6);
  write_optional(object, "didCreate", record.didCreate);
  write_optional(object, "willCreate", record.willCreate);
  write_optional(object, "didRename", record.didRename);
  write_optional(object, "willRename", record.willRename);
  write_optional(object, "didDelete", record.didDelete);
  write_optional(object, "willDelete", record.willDelete);
}

boost::system::result<FileOperationOptions> tag_invoke(boost::json::try_value_to_tag<FileOperationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileOperationOptions record;
  if (auto error = read_optional(*object, "didCreate", record.didCreate, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willCreate", record.willCreate, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didRename", record.didRename, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willRename", record.willRename, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didDelete", record.didDelete, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "willDelete", record.willDelete, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeDescription
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeDescription& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "href", record.href);
}

boost::system::result<CodeDescription> tag_invoke(boost::json::try_value_to_tag<CodeDescription>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeDescription record;
  if (auto error = read_required(*object, "href", record.href, VORLAN_JSON_HERE)) return error;
  return record;
}

// DiagnosticRelatedInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DiagnosticRelatedInformation& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "location", record.location);
  write_required(object, "message", record.message);
}

boost::system::result<DiagnosticRelatedInformation> tag_invoke(boost::json::try_value_to_tag<DiagnosticRelatedInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DiagnosticRelatedInformation record;
  if (auto error = read_required(*object, "location", record.location, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  return record;
}

// ParameterInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ParameterInformation& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "label", record.label);
  write_if_present(object, "documentation", record.documentation);
}

boost::system::result<ParameterInformation> tag_invoke(boost::json::try_value_to_tag<ParameterInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ParameterInformation record;
  if (auto error = read_required(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "documentation", record.documentation, VORLAN_JSON_HERE)) return error;
  return record;
}

// NotebookCellTextDocumentFilter
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const NotebookCellTextDocumentFilter& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "notebook", record.notebook);
  write_optional(object, "language", record.language);
}

boost::system::result<NotebookCellTextDocumentFilter> tag_invoke(boost::json::try_value_to_tag<NotebookCellTextDocumentFilter>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  NotebookCellTextDocumentFilter record;
  if (auto error = read_required(*object, "notebook", record.notebook, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "language", record.language, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileOperationPatternOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileOperationPatternOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "ignoreCase", record.ignoreCase);
}

boost::system::result<FileOperationPatternOptions> tag_invoke(boost::json::try_value_to_tag<FileOperationPatternOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileOperationPatternOptions record;
  if (auto error = read_optional(*object, "ignoreCase", record.ignoreCase, VORLAN_JSON_HERE)) return error;
  return record;
}

// ExecutionSummary
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ExecutionSummary& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "executionOrder", record.executionOrder);
  write_optional(object, "success", record.success);
}

boost::system::result<ExecutionSummary> tag_invoke(boost::json::try_value_to_tag<ExecutionSummary>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ExecutionSummary record;
  if (auto error = read_required(*object, "executionOrder", record.executionOrder, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "success", record.success, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 14);
  write_optional(object, "applyEdit", record.applyEdit);
  write_optional(object, "workspaceEdit", record.workspaceEdit);
  write_optional(object, "didChangeConfiguration", record.didChangeConfiguration);
  write_optional(object, "didChangeWatchedFiles", record.didChangeWatchedFiles);
  write_optional(object, "symbol", record.symbol);
  write_optional(object, "executeCommand", record.executeCommand);
  write_optional(object, "workspaceFolders", record.workspaceFolders);
  write_optional(object, "configuration", record.configuration);
  write_optional(object, "semanticTokens", record.semanticTokens);
  write_optional(object, "codeLens", record.codeLens);
  write_optional(object, "fileOperations", record.fileOperations);
  write_optional(object, "inlineValue", record.inlineValue);
  write_optional(object, "inlayHint", record.inlayHint);
  write_optional(object, "diagnostics", record.diagnostics);
}

boost::system::result<WorkspaceClientCapabilities> tag_invoke(boost::json::try_value_to_tag<WorkspaceClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceClientCapabilities record;
  if (auto error = read_optional(*object, "applyEdit", record.applyEdit, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "workspaceEdit", record.workspaceEdit, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didChangeConfiguration", record.didChangeConfiguration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "didChangeWatchedFiles", record.didChangeWatchedFiles, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "symbol", record.symbol, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "executeCommand", record.executeCommand, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "workspaceFolders", record.workspaceFolders, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "configuration", record.configuration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "semanticTokens", record.semanticTokens, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "codeLens", record.codeLens, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "fileOperations", record.fileOperations, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "inlineValue", record.inlineValue, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "inlayHint", record.inlayHint, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "diagnostics", record.diagnostics, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentClientCapabilities
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentClientCapabilities& record) {
  boost::json::object& object = prepare_object(target, 30);
  write_optional(object, "synchronization", record.synchronization);
  write_optional(object, "completion", record.completion);
  write_optional(object, "hover", record.hover);
  write_optional(object, "signatureHelp", record.signatureHelp);
  write_optional(object, "declaration", record.declaration);
  write_optional(object, "definition", record.definition);
  write_optional(object, "typeDefinition", record.typeDefinition);
  write_optional(object, "implementation", record.implementation);
  write_optional(object, "references", record.references);
  write_optional(object, "documentHighlight", record.documentHighlight);
  write_optional(object, "documentSymbol", record.documentSymbol);
  write_optional(object, "codeAction", record.codeAction);
  write_optional(object, "codeLens", record.codeLens);
  write_optional(object, "documentLink", record.documentLink);
  write_optional(object, "colorProvider", record.colorProvider);
  write_optional(object, "formatting", record.formatting);
  write_optional(object, "rangeFormatting", record.rangeFormatting);
  write_optional(object, "onTypeFormatting", record.onTypeFormatting);
  write_optional(object, "rename", record.rename);
  write_optional(object, "foldingRange", record.foldingRange);
  write_optional(object, "selectionRange", record.selectionRange);
  write_optional(object, "publishDiagnostics", record.publishDiagnostics);
  write_optional(object, "callHierarchy", record.callHierarchy);
  write_optional(object, "semanticTokens", record.semanticTokens);
  write_optional(object, "linkedEditingRange", record.linkedEditingRange);
  write_optional(object, "moniker", record.moniker);
  write_optional(object, "typeHierarchy", record.typeHierarchy);
  write_optional(object, "inlineValue", record.inlineValue);
  write_optional(object, "inlayHint", record.inlayHint);
  write_optional(object, "diagnostic", record.diagnostic);
}

boost::system::result<TextDocumentClientCapabilities> tag_invoke(boost::json::try_value_to_tag<TextDocumentClientCapabilities>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentClientCapabilities record;
  if (auto error = read_optional(*object, "synchronization", record.synchronization, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "completion", record.completion, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "hover", record.hover, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "signatureHelp", record.signatureHelp, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "declaration", record.declaration, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "definition", record.definition, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "typeDefinition", record.typeDefinition, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "implementation", record.implementation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "references", record.references, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "documentHighlight", record.documentHighlight, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "documentSymbol", record.documentSymbol, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "codeAction", record.codeAction, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "codeLens", record.codeLens, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "documentLink", record.documentLink, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "colorProvider", record.colorProvider, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "formatting", record.formatting, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "rangeFormatting", record.rangeFormatting, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "onTypeFormatting", record.onTypeFormatting, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "rename", record.rename, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "foldingRange", record.foldingRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "selectionRange", record.selectionRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "publishDiagnostics", record.publishDiagnostics, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "callHierarchy", record.callHierarchy, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "semanticTokens", record.semanticTokens, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "linkedEditingRange", record.linkedEditingRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "moniker", record.moniker, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "typeHierarchy", record.typeHierarchy, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "inlineValue", record.inlineValue, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "inlayHint", record.inlayHint, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "diagnostic", record.diagnostic, VORLAN_JSON_HERE)) return error;
  return record;
}

}  // namespace vorlan::protocol::lsp
