// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, part 1 of 8: ImplementationParams to WorkspaceEdit.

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

}  // namespace vorlan::protocol::lsp
