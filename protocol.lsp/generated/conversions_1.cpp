// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, unit 1 of 4: ImplementationParams to CompletionParams.

#include "protocol.lsp/generated/conversions.hpp"

#include "protocol.lsp/conversion.hpp"

namespace vorlan::protocol::lsp {

using namespace detail;

// ImplementationParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const ImplementationParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<ImplementationParams> tag_invoke(boost::json::try_value_to_tag<ImplementationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ImplementationParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// Location
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Location& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "uri", record.uri);
  write_required(object, "range", record.range);
}

boost::system::result<Location> tag_invoke(boost::json::try_value_to_tag<Location>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Location record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  return record;
}

// ImplementationRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const ImplementationRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const ImplementationOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<ImplementationRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<ImplementationRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ImplementationRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<ImplementationOptions&>(record))) return error;
  return record;
}

// TypeDefinitionParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const TypeDefinitionParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<TypeDefinitionParams> tag_invoke(boost::json::try_value_to_tag<TypeDefinitionParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeDefinitionParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// TypeDefinitionRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const TypeDefinitionRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const TypeDefinitionOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<TypeDefinitionRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<TypeDefinitionRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeDefinitionRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<TypeDefinitionOptions&>(record))) return error;
  return record;
}

// WorkspaceFolder
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceFolder& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "uri", record.uri);
  write_required(object, "name", record.name);
}

boost::system::result<WorkspaceFolder> tag_invoke(boost::json::try_value_to_tag<WorkspaceFolder>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceFolder record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "name", record.name, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeWorkspaceFoldersParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeWorkspaceFoldersParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "event", record.event);
}

boost::system::result<DidChangeWorkspaceFoldersParams> tag_invoke(boost::json::try_value_to_tag<DidChangeWorkspaceFoldersParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeWorkspaceFoldersParams record;
  if (auto error = read_required(*object, "event", record.event, VORLAN_JSON_HERE)) return error;
  return record;
}

// ConfigurationParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ConfigurationParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "items", record.items);
}

boost::system::result<ConfigurationParams> tag_invoke(boost::json::try_value_to_tag<ConfigurationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ConfigurationParams record;
  if (auto error = read_required(*object, "items", record.items, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentColorParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentColorParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<DocumentColorParams> tag_invoke(boost::json::try_value_to_tag<DocumentColorParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentColorParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// ColorInformation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ColorInformation& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "range", record.range);
  write_required(object, "color", record.color);
}

boost::system::result<ColorInformation> tag_invoke(boost::json::try_value_to_tag<ColorInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ColorInformation record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "color", record.color, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentColorRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentColorRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentColorOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<DocumentColorRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentColorRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentColorRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentColorOptions&>(record))) return error;
  return record;
}

// ColorPresentationParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ColorPresentationParams& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "color", record.color);
  write_required(object, "range", record.range);
}

boost::system::result<ColorPresentationParams> tag_invoke(boost::json::try_value_to_tag<ColorPresentationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ColorPresentationParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "color", record.color, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  return record;
}

// ColorPresentation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ColorPresentation& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "label", record.label);
  write_optional(object, "textEdit", record.textEdit);
  write_optional(object, "additionalTextEdits", record.additionalTextEdits);
}

boost::system::result<ColorPresentation> tag_invoke(boost::json::try_value_to_tag<ColorPresentation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ColorPresentation record;
  if (auto error = read_required(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "textEdit", record.textEdit, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "additionalTextEdits", record.additionalTextEdits, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkDoneProgressOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

boost::system::result<WorkDoneProgressOptions> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressOptions record;
  if (auto error = read_optional(*object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentRegistrationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentRegistrationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_or_null(object, "documentSelector", record.documentSelector);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, TextDocumentRegistrationOptions& record) {
  if (auto error = read_optional(object, "documentSelector", record.documentSelector, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<TextDocumentRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<TextDocumentRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentRegistrationOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// FoldingRangeParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FoldingRangeParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<FoldingRangeParams> tag_invoke(boost::json::try_value_to_tag<FoldingRangeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRangeParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// FoldingRange
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FoldingRange& record) {
  boost::json::object& object = prepare_object(target, 6);
  write_required(object, "startLine", record.startLine);
  write_optional(object, "startCharacter", record.startCharacter);
  write_required(object, "endLine", record.endLine);
  write_optional(object, "endCharacter", record.endCharacter);
  write_optional(object, "kind", record.kind);
  write_optional(object, "collapsedText", record.collapsedText);
}

boost::system::result<FoldingRange> tag_invoke(boost::json::try_value_to_tag<FoldingRange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRange record;
  if (auto error = read_required(*object, "startLine", record.startLine, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "startCharacter", record.startCharacter, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "endLine", record.endLine, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "endCharacter", record.endCharacter, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "collapsedText", record.collapsedText, VORLAN_JSON_HERE)) return error;
  return record;
}

// FoldingRangeRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const FoldingRangeRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const FoldingRangeOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<FoldingRangeRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<FoldingRangeRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRangeRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<FoldingRangeOptions&>(record))) return error;
  return record;
}

// DeclarationParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DeclarationParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<DeclarationParams> tag_invoke(boost::json::try_value_to_tag<DeclarationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeclarationParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// DeclarationRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DeclarationRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const DeclarationOptions&>(record));
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<DeclarationRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DeclarationRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeclarationRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<DeclarationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  return record;
}

// SelectionRangeParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SelectionRangeParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "positions", record.positions);
}

boost::system::result<SelectionRangeParams> tag_invoke(boost::json::try_value_to_tag<SelectionRangeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SelectionRangeParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "positions", record.positions, VORLAN_JSON_HERE)) return error;
  return record;
}

// SelectionRange
namespace {

// One level of a nested SelectionRange; the levels it holds are queued.
void write_level_of_SelectionRange(boost::json::value& target, const SelectionRange& record, NestedWrites<SelectionRange>& pending) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "range", record.range);
  write_link_placeholder(object, "parent", record.parent);
  queue_link(object, "parent", record.parent, pending);
}

}  // namespace

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SelectionRange& record) {
  write_nested(target, record, write_level_of_SelectionRange);
}

boost::system::result<SelectionRange> tag_invoke(boost::json::try_value_to_tag<SelectionRange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SelectionRange record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "parent", record.parent, VORLAN_JSON_HERE)) return error;
  return record;
}

// SelectionRangeRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const SelectionRangeRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const SelectionRangeOptions&>(record));
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<SelectionRangeRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<SelectionRangeRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SelectionRangeRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<SelectionRangeOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  return record;
}

// WorkDoneProgressCreateParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressCreateParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "token", record.token);
}

boost::system::result<WorkDoneProgressCreateParams> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressCreateParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressCreateParams record;
  if (auto error = read_required(*object, "token", record.token, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkDoneProgressCancelParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressCancelParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "token", record.token);
}

boost::system::result<WorkDoneProgressCancelParams> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressCancelParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressCancelParams record;
  if (auto error = read_required(*object, "token", record.token, VORLAN_JSON_HERE)) return error;
  return record;
}

// CallHierarchyPrepareParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CallHierarchyPrepareParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneToken", record.workDoneToken);
}

boost::system::result<CallHierarchyPrepareParams> tag_invoke(boost::json::try_value_to_tag<CallHierarchyPrepareParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyPrepareParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// CallHierarchyItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyItem& record) {
  boost::json::object& object = prepare_object(target, 8);
  write_required(object, "name", record.name);
  write_required(object, "kind", record.kind);
  write_optional(object, "tags", record.tags);
  write_optional(object, "detail", record.detail);
  write_required(object, "uri", record.uri);
  write_required(object, "range", record.range);
  write_required(object, "selectionRange", record.selectionRange);
  write_optional(object, "data", record.data);
}

boost::system::result<CallHierarchyItem> tag_invoke(boost::json::try_value_to_tag<CallHierarchyItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyItem record;
  if (auto error = read_required(*object, "name", record.name, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "detail", record.detail, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "selectionRange", record.selectionRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// CallHierarchyRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CallHierarchyRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const CallHierarchyOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<CallHierarchyRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<CallHierarchyRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<CallHierarchyOptions&>(record))) return error;
  return record;
}

// CallHierarchyIncomingCallsParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyIncomingCallsParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "item", record.item);
}

boost::system::result<CallHierarchyIncomingCallsParams> tag_invoke(boost::json::try_value_to_tag<CallHierarchyIncomingCallsParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyIncomingCallsParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "item", record.item, VORLAN_JSON_HERE)) return error;
  return record;
}

// CallHierarchyIncomingCall
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyIncomingCall& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "from", record.from);
  write_required(object, "fromRanges", record.fromRanges);
}

boost::system::result<CallHierarchyIncomingCall> tag_invoke(boost::json::try_value_to_tag<CallHierarchyIncomingCall>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyIncomingCall record;
  if (auto error = read_required(*object, "from", record.from, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "fromRanges", record.fromRanges, VORLAN_JSON_HERE)) return error;
  return record;
}

// CallHierarchyOutgoingCallsParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyOutgoingCallsParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "item", record.item);
}

boost::system::result<CallHierarchyOutgoingCallsParams> tag_invoke(boost::json::try_value_to_tag<CallHierarchyOutgoingCallsParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyOutgoingCallsParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "item", record.item, VORLAN_JSON_HERE)) return error;
  return record;
}

// CallHierarchyOutgoingCall
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyOutgoingCall& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "to", record.to);
  write_required(object, "fromRanges", record.fromRanges);
}

boost::system::result<CallHierarchyOutgoingCall> tag_invoke(boost::json::try_value_to_tag<CallHierarchyOutgoingCall>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyOutgoingCall record;
  if (auto error = read_required(*object, "to", record.to, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "fromRanges", record.fromRanges, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<SemanticTokensParams> tag_invoke(boost::json::try_value_to_tag<SemanticTokensParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokens
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokens& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "resultId", record.resultId);
  write_required(object, "data", record.data);
}

boost::system::result<SemanticTokens> tag_invoke(boost::json::try_value_to_tag<SemanticTokens>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokens record;
  if (auto error = read_optional(*object, "resultId", record.resultId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "data", record.data, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensPartialResult
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensPartialResult& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "data", record.data);
}

boost::system::result<SemanticTokensPartialResult> tag_invoke(boost::json::try_value_to_tag<SemanticTokensPartialResult>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensPartialResult record;
  if (auto error = read_required(*object, "data", record.data, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const SemanticTokensRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const SemanticTokensOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<SemanticTokensRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<SemanticTokensRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<SemanticTokensOptions&>(record))) return error;
  return record;
}

// SemanticTokensDeltaParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensDeltaParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "previousResultId", record.previousResultId);
}

boost::system::result<SemanticTokensDeltaParams> tag_invoke(boost::json::try_value_to_tag<SemanticTokensDeltaParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensDeltaParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "previousResultId", record.previousResultId, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensDelta
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensDelta& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "resultId", record.resultId);
  write_required(object, "edits", record.edits);
}

boost::system::result<SemanticTokensDelta> tag_invoke(boost::json::try_value_to_tag<SemanticTokensDelta>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensDelta record;
  if (auto error = read_optional(*object, "resultId", record.resultId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "edits", record.edits, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensDeltaPartialResult
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensDeltaPartialResult& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "edits", record.edits);
}

boost::system::result<SemanticTokensDeltaPartialResult> tag_invoke(boost::json::try_value_to_tag<SemanticTokensDeltaPartialResult>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensDeltaPartialResult record;
  if (auto error = read_required(*object, "edits", record.edits, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensRangeParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensRangeParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "range", record.range);
}

boost::system::result<SemanticTokensRangeParams> tag_invoke(boost::json::try_value_to_tag<SemanticTokensRangeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensRangeParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "uri", record.uri);
  write_optional(object, "external", record.external);
  write_optional(object, "takeFocus", record.takeFocus);
  write_optional(object, "selection", record.selection);
}

boost::system::result<ShowDocumentParams> tag_invoke(boost::json::try_value_to_tag<ShowDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowDocumentParams record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "external", record.external, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "takeFocus", record.takeFocus, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "selection", record.selection, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowDocumentResult
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowDocumentResult& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "success", record.success);
}

boost::system::result<ShowDocumentResult> tag_invoke(boost::json::try_value_to_tag<ShowDocumentResult>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowDocumentResult record;
  if (auto error = read_required(*object, "success", record.success, VORLAN_JSON_HERE)) return error;
  return record;
}

// LinkedEditingRangeParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const LinkedEditingRangeParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneToken", record.workDoneToken);
}

boost::system::result<LinkedEditingRangeParams> tag_invoke(boost::json::try_value_to_tag<LinkedEditingRangeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LinkedEditingRangeParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// LinkedEditingRanges
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LinkedEditingRanges& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "ranges", record.ranges);
  write_optional(object, "wordPattern", record.wordPattern);
}

boost::system::result<LinkedEditingRanges> tag_invoke(boost::json::try_value_to_tag<LinkedEditingRanges>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LinkedEditingRanges record;
  if (auto error = read_required(*object, "ranges", record.ranges, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "wordPattern", record.wordPattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// LinkedEditingRangeRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const LinkedEditingRangeRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const LinkedEditingRangeOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<LinkedEditingRangeRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<LinkedEditingRangeRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LinkedEditingRangeRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<LinkedEditingRangeOptions&>(record))) return error;
  return record;
}

// CreateFilesParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CreateFilesParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "files", record.files);
}

boost::system::result<CreateFilesParams> tag_invoke(boost::json::try_value_to_tag<CreateFilesParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CreateFilesParams record;
  if (auto error = read_required(*object, "files", record.files, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceEdit
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceEdit& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "changes", record.changes);
  write_optional(object, "documentChanges", record.documentChanges);
  write_optional(object, "changeAnnotations", record.changeAnnotations);
}

boost::system::result<WorkspaceEdit> tag_invoke(boost::json::try_value_to_tag<WorkspaceEdit>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceEdit record;
  if (auto error = read_optional(*object, "changes", record.changes, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "documentChanges", record.documentChanges, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "changeAnnotations", record.changeAnnotations, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileOperationRegistrationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileOperationRegistrationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "filters", record.filters);
}

boost::system::result<FileOperationRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<FileOperationRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileOperationRegistrationOptions record;
  if (auto error = read_required(*object, "filters", record.filters, VORLAN_JSON_HERE)) return error;
  return record;
}

// RenameFilesParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RenameFilesParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "files", record.files);
}

boost::system::result<RenameFilesParams> tag_invoke(boost::json::try_value_to_tag<RenameFilesParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameFilesParams record;
  if (auto error = read_required(*object, "files", record.files, VORLAN_JSON_HERE)) return error;
  return record;
}

// DeleteFilesParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DeleteFilesParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "files", record.files);
}

boost::system::result<DeleteFilesParams> tag_invoke(boost::json::try_value_to_tag<DeleteFilesParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeleteFilesParams record;
  if (auto error = read_required(*object, "files", record.files, VORLAN_JSON_HERE)) return error;
  return record;
}

// MonikerParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const MonikerParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<MonikerParams> tag_invoke(boost::json::try_value_to_tag<MonikerParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MonikerParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// Moniker
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Moniker& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "scheme", record.scheme);
  write_required(object, "identifier", record.identifier);
  write_required(object, "unique", record.unique);
  write_optional(object, "kind", record.kind);
}

boost::system::result<Moniker> tag_invoke(boost::json::try_value_to_tag<Moniker>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Moniker record;
  if (auto error = read_required(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "identifier", record.identifier, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "unique", record.unique, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  return record;
}

// MonikerRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const MonikerRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const MonikerOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<MonikerRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<MonikerRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MonikerRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<MonikerOptions&>(record))) return error;
  return record;
}

// TypeHierarchyPrepareParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const TypeHierarchyPrepareParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneToken", record.workDoneToken);
}

boost::system::result<TypeHierarchyPrepareParams> tag_invoke(boost::json::try_value_to_tag<TypeHierarchyPrepareParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchyPrepareParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// TypeHierarchyItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeHierarchyItem& record) {
  boost::json::object& object = prepare_object(target, 8);
  write_required(object, "name", record.name);
  write_required(object, "kind", record.kind);
  write_optional(object, "tags", record.tags);
  write_optional(object, "detail", record.detail);
  write_required(object, "uri", record.uri);
  write_required(object, "range", record.range);
  write_required(object, "selectionRange", record.selectionRange);
  write_optional(object, "data", record.data);
}

boost::system::result<TypeHierarchyItem> tag_invoke(boost::json::try_value_to_tag<TypeHierarchyItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchyItem record;
  if (auto error = read_required(*object, "name", record.name, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "detail", record.detail, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "selectionRange", record.selectionRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// TypeHierarchyRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const TypeHierarchyRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const TypeHierarchyOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<TypeHierarchyRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<TypeHierarchyRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchyRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<TypeHierarchyOptions&>(record))) return error;
  return record;
}

// TypeHierarchySupertypesParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeHierarchySupertypesParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "item", record.item);
}

boost::system::result<TypeHierarchySupertypesParams> tag_invoke(boost::json::try_value_to_tag<TypeHierarchySupertypesParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchySupertypesParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "item", record.item, VORLAN_JSON_HERE)) return error;
  return record;
}

// TypeHierarchySubtypesParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeHierarchySubtypesParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "item", record.item);
}

boost::system::result<TypeHierarchySubtypesParams> tag_invoke(boost::json::try_value_to_tag<TypeHierarchySubtypesParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchySubtypesParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "item", record.item, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "range", record.range);
  write_required(object, "context", record.context);
}

boost::system::result<InlineValueParams> tag_invoke(boost::json::try_value_to_tag<InlineValueParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "context", record.context, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const InlineValueRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const InlineValueOptions&>(record));
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<InlineValueRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<InlineValueRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<InlineValueOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  return record;
}

// InlayHintParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHintParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "range", record.range);
}

boost::system::result<InlayHintParams> tag_invoke(boost::json::try_value_to_tag<InlayHintParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlayHint
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHint& record) {
  boost::json::object& object = prepare_object(target, 8);
  write_required(object, "position", record.position);
  write_required(object, "label", record.label);
  write_optional(object, "kind", record.kind);
  write_optional(object, "textEdits", record.textEdits);
  write_if_present(object, "tooltip", record.tooltip);
  write_optional(object, "paddingLeft", record.paddingLeft);
  write_optional(object, "paddingRight", record.paddingRight);
  write_optional(object, "data", record.data);
}

boost::system::result<InlayHint> tag_invoke(boost::json::try_value_to_tag<InlayHint>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHint record;
  if (auto error = read_required(*object, "position", record.position, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "textEdits", record.textEdits, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "tooltip", record.tooltip, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "paddingLeft", record.paddingLeft, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "paddingRight", record.paddingRight, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// InlayHintRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const InlayHintRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const InlayHintOptions&>(record));
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<InlayHintRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<InlayHintRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<InlayHintOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  return record;
}

// DocumentDiagnosticParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentDiagnosticParams& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
  write_optional(object, "identifier", record.identifier);
  write_optional(object, "previousResultId", record.previousResultId);
}

boost::system::result<DocumentDiagnosticParams> tag_invoke(boost::json::try_value_to_tag<DocumentDiagnosticParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentDiagnosticParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "identifier", record.identifier, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "previousResultId", record.previousResultId, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentDiagnosticReportPartialResult
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentDiagnosticReportPartialResult& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "relatedDocuments", record.relatedDocuments);
}

boost::system::result<DocumentDiagnosticReportPartialResult> tag_invoke(boost::json::try_value_to_tag<DocumentDiagnosticReportPartialResult>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentDiagnosticReportPartialResult record;
  if (auto error = read_required(*object, "relatedDocuments", record.relatedDocuments, VORLAN_JSON_HERE)) return error;
  return record;
}

// DiagnosticServerCancellationData
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DiagnosticServerCancellationData& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "retriggerRequest", record.retriggerRequest);
}

boost::system::result<DiagnosticServerCancellationData> tag_invoke(boost::json::try_value_to_tag<DiagnosticServerCancellationData>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DiagnosticServerCancellationData record;
  if (auto error = read_required(*object, "retriggerRequest", record.retriggerRequest, VORLAN_JSON_HERE)) return error;
  return record;
}

// DiagnosticRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DiagnosticRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DiagnosticOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<DiagnosticRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DiagnosticRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DiagnosticRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DiagnosticOptions&>(record))) return error;
  return record;
}

// WorkspaceDiagnosticParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceDiagnosticParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_optional(object, "identifier", record.identifier);
  write_required(object, "previousResultIds", record.previousResultIds);
}

boost::system::result<WorkspaceDiagnosticParams> tag_invoke(boost::json::try_value_to_tag<WorkspaceDiagnosticParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceDiagnosticParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "identifier", record.identifier, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "previousResultIds", record.previousResultIds, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceDiagnosticReport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceDiagnosticReport& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "items", record.items);
}

boost::system::result<WorkspaceDiagnosticReport> tag_invoke(boost::json::try_value_to_tag<WorkspaceDiagnosticReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceDiagnosticReport record;
  if (auto error = read_required(*object, "items", record.items, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceDiagnosticReportPartialResult
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceDiagnosticReportPartialResult& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "items", record.items);
}

boost::system::result<WorkspaceDiagnosticReportPartialResult> tag_invoke(boost::json::try_value_to_tag<WorkspaceDiagnosticReportPartialResult>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceDiagnosticReportPartialResult record;
  if (auto error = read_required(*object, "items", record.items, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidOpenNotebookDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidOpenNotebookDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "notebookDocument", record.notebookDocument);
  write_required(object, "cellTextDocuments", record.cellTextDocuments);
}

boost::system::result<DidOpenNotebookDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidOpenNotebookDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidOpenNotebookDocumentParams record;
  if (auto error = read_required(*object, "notebookDocument", record.notebookDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "cellTextDocuments", record.cellTextDocuments, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeNotebookDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeNotebookDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "notebookDocument", record.notebookDocument);
  write_required(object, "change", record.change);
}

boost::system::result<DidChangeNotebookDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidChangeNotebookDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeNotebookDocumentParams record;
  if (auto error = read_required(*object, "notebookDocument", record.notebookDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "change", record.change, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidSaveNotebookDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidSaveNotebookDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "notebookDocument", record.notebookDocument);
}

boost::system::result<DidSaveNotebookDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidSaveNotebookDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidSaveNotebookDocumentParams record;
  if (auto error = read_required(*object, "notebookDocument", record.notebookDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidCloseNotebookDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidCloseNotebookDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "notebookDocument", record.notebookDocument);
  write_required(object, "cellTextDocuments", record.cellTextDocuments);
}

boost::system::result<DidCloseNotebookDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidCloseNotebookDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidCloseNotebookDocumentParams record;
  if (auto error = read_required(*object, "notebookDocument", record.notebookDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "cellTextDocuments", record.cellTextDocuments, VORLAN_JSON_HERE)) return error;
  return record;
}

// RegistrationParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RegistrationParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "registrations", record.registrations);
}

boost::system::result<RegistrationParams> tag_invoke(boost::json::try_value_to_tag<RegistrationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RegistrationParams record;
  if (auto error = read_required(*object, "registrations", record.registrations, VORLAN_JSON_HERE)) return error;
  return record;
}

// UnregistrationParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const UnregistrationParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "unregisterations", record.unregisterations);
}

boost::system::result<UnregistrationParams> tag_invoke(boost::json::try_value_to_tag<UnregistrationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  UnregistrationParams record;
  if (auto error = read_required(*object, "unregisterations", record.unregisterations, VORLAN_JSON_HERE)) return error;
  return record;
}

// InitializeParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const InitializeParams& record) {
  tag_invoke(tag, target, static_cast<const _InitializeParams&>(record));
  tag_invoke(tag, target, static_cast<const WorkspaceFoldersInitializeParams&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<InitializeParams> tag_invoke(boost::json::try_value_to_tag<InitializeParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InitializeParams record;
  if (auto error = detail::read_fields(*object, static_cast<_InitializeParams&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<WorkspaceFoldersInitializeParams&>(record))) return error;
  return record;
}

// InitializeResultServerInfo
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InitializeResultServerInfo& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "name", record.name);
  write_optional(object, "version", record.version);
}

boost::system::result<InitializeResultServerInfo> tag_invoke(boost::json::try_value_to_tag<InitializeResultServerInfo>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InitializeResultServerInfo record;
  if (auto error = read_required(*object, "name", record.name, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  return record;
}

// InitializeError
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InitializeError& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "retry", record.retry);
}

boost::system::result<InitializeError> tag_invoke(boost::json::try_value_to_tag<InitializeError>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InitializeError record;
  if (auto error = read_required(*object, "retry", record.retry, VORLAN_JSON_HERE)) return error;
  return record;
}

// InitializedParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InitializedParams&) {
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<InitializedParams> tag_invoke(boost::json::try_value_to_tag<InitializedParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InitializedParams record;
  return record;
}

// DidChangeConfigurationParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeConfigurationParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "settings", record.settings);
}

boost::system::result<DidChangeConfigurationParams> tag_invoke(boost::json::try_value_to_tag<DidChangeConfigurationParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeConfigurationParams record;
  if (auto error = read_any(*object, "settings", record.settings)) return error;
  return record;
}

// DidChangeConfigurationRegistrationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeConfigurationRegistrationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_if_present(object, "section", record.section);
}

boost::system::result<DidChangeConfigurationRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DidChangeConfigurationRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeConfigurationRegistrationOptions record;
  if (auto error = read_if_present(*object, "section", record.section, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowMessageParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowMessageParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "type", record.type);
  write_required(object, "message", record.message);
}

boost::system::result<ShowMessageParams> tag_invoke(boost::json::try_value_to_tag<ShowMessageParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowMessageParams record;
  if (auto error = read_required(*object, "type", record.type, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  return record;
}

// ShowMessageRequestParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ShowMessageRequestParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "type", record.type);
  write_required(object, "message", record.message);
  write_optional(object, "actions", record.actions);
}

boost::system::result<ShowMessageRequestParams> tag_invoke(boost::json::try_value_to_tag<ShowMessageRequestParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ShowMessageRequestParams record;
  if (auto error = read_required(*object, "type", record.type, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "actions", record.actions, VORLAN_JSON_HERE)) return error;
  return record;
}

// MessageActionItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const MessageActionItem& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "title", record.title);
}

boost::system::result<MessageActionItem> tag_invoke(boost::json::try_value_to_tag<MessageActionItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MessageActionItem record;
  if (auto error = read_required(*object, "title", record.title, VORLAN_JSON_HERE)) return error;
  return record;
}

// LogMessageParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LogMessageParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "type", record.type);
  write_required(object, "message", record.message);
}

boost::system::result<LogMessageParams> tag_invoke(boost::json::try_value_to_tag<LogMessageParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LogMessageParams record;
  if (auto error = read_required(*object, "type", record.type, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidOpenTextDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidOpenTextDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<DidOpenTextDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidOpenTextDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidOpenTextDocumentParams record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeTextDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeTextDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "contentChanges", record.contentChanges);
}

boost::system::result<DidChangeTextDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidChangeTextDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeTextDocumentParams record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "contentChanges", record.contentChanges, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentChangeRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const TextDocumentChangeRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "syncKind", record.syncKind);
}

boost::system::result<TextDocumentChangeRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<TextDocumentChangeRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentChangeRegistrationOptions record;
  if (auto error = read_required(*object, "syncKind", record.syncKind, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  return record;
}

// DidCloseTextDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidCloseTextDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<DidCloseTextDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidCloseTextDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidCloseTextDocumentParams record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidSaveTextDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidSaveTextDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", record.textDocument);
  write_optional(object, "text", record.text);
}

boost::system::result<DidSaveTextDocumentParams> tag_invoke(boost::json::try_value_to_tag<DidSaveTextDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidSaveTextDocumentParams record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "text", record.text, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentSaveRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const TextDocumentSaveRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const SaveOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<TextDocumentSaveRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<TextDocumentSaveRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentSaveRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<SaveOptions&>(record))) return error;
  return record;
}

// WillSaveTextDocumentParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WillSaveTextDocumentParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "reason", record.reason);
}

boost::system::result<WillSaveTextDocumentParams> tag_invoke(boost::json::try_value_to_tag<WillSaveTextDocumentParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WillSaveTextDocumentParams record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "reason", record.reason, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeWatchedFilesParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeWatchedFilesParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "changes", record.changes);
}

boost::system::result<DidChangeWatchedFilesParams> tag_invoke(boost::json::try_value_to_tag<DidChangeWatchedFilesParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeWatchedFilesParams record;
  if (auto error = read_required(*object, "changes", record.changes, VORLAN_JSON_HERE)) return error;
  return record;
}

// DidChangeWatchedFilesRegistrationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DidChangeWatchedFilesRegistrationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "watchers", record.watchers);
}

boost::system::result<DidChangeWatchedFilesRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DidChangeWatchedFilesRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DidChangeWatchedFilesRegistrationOptions record;
  if (auto error = read_required(*object, "watchers", record.watchers, VORLAN_JSON_HERE)) return error;
  return record;
}

// PublishDiagnosticsParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PublishDiagnosticsParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "uri", record.uri);
  write_optional(object, "version", record.version);
  write_required(object, "diagnostics", record.diagnostics);
}

boost::system::result<PublishDiagnosticsParams> tag_invoke(boost::json::try_value_to_tag<PublishDiagnosticsParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PublishDiagnosticsParams record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "version", record.version, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "diagnostics", record.diagnostics, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CompletionParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_optional(object, "context", record.context);
}

boost::system::result<CompletionParams> tag_invoke(boost::json::try_value_to_tag<CompletionParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "context", record.context, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

}  // namespace vorlan::protocol::lsp
