// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, unit 2 of 4: CompletionItem to InlayHintLabelPart.

#include "protocol.lsp/generated/conversions.hpp"

#include "protocol.lsp/conversion.hpp"

namespace vorlan::protocol::lsp {

using namespace detail;

// CompletionItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionItem& record) {
  boost::json::object& object = prepare_object(target, 19);
  write_required(object, "label", record.label);
  write_optional(object, "labelDetails", record.labelDetails);
  write_optional(object, "kind", record.kind);
  write_optional(object, "tags", record.tags);
  write_optional(object, "detail", record.detail);
  write_if_present(object, "documentation", record.documentation);
  write_optional(object, "deprecated", record.deprecated);
  write_optional(object, "preselect", record.preselect);
  write_optional(object, "sortText", record.sortText);
  write_optional(object, "filterText", record.filterText);
  write_optional(object, "insertText", record.insertText);
  write_optional(object, "insertTextFormat", record.insertTextFormat);
  write_optional(object, "insertTextMode", record.insertTextMode);
  write_if_present(object, "textEdit", record.textEdit);
  write_optional(object, "textEditText", record.textEditText);
  write_optional(object, "additionalTextEdits", record.additionalTextEdits);
  write_optional(object, "commitCharacters", record.commitCharacters);
  write_optional(object, "command", record.command);
  write_optional(object, "data", record.data);
}

boost::system::result<CompletionItem> tag_invoke(boost::json::try_value_to_tag<CompletionItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionItem record;
  if (auto error = read_required(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "labelDetails", record.labelDetails, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "detail", record.detail, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "documentation", record.documentation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "deprecated", record.deprecated, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "preselect", record.preselect, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "sortText", record.sortText, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "filterText", record.filterText, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertText", record.insertText, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertTextFormat", record.insertTextFormat, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertTextMode", record.insertTextMode, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "textEdit", record.textEdit, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "textEditText", record.textEditText, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "additionalTextEdits", record.additionalTextEdits, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "commitCharacters", record.commitCharacters, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "command", record.command, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// CompletionList
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionList& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "isIncomplete", record.isIncomplete);
  write_optional(object, "itemDefaults", record.itemDefaults);
  write_required(object, "items", record.items);
}

boost::system::result<CompletionList> tag_invoke(boost::json::try_value_to_tag<CompletionList>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionList record;
  if (auto error = read_required(*object, "isIncomplete", record.isIncomplete, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "itemDefaults", record.itemDefaults, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "items", record.items, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionListItemDefaults
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionListItemDefaults& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "commitCharacters", record.commitCharacters);
  write_if_present(object, "editRange", record.editRange);
  write_optional(object, "insertTextFormat", record.insertTextFormat);
  write_optional(object, "insertTextMode", record.insertTextMode);
  write_optional(object, "data", record.data);
}

boost::system::result<CompletionListItemDefaults> tag_invoke(boost::json::try_value_to_tag<CompletionListItemDefaults>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionListItemDefaults record;
  if (auto error = read_optional(*object, "commitCharacters", record.commitCharacters, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "editRange", record.editRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertTextFormat", record.insertTextFormat, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "insertTextMode", record.insertTextMode, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// CompletionListItemDefaultsEditRange
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CompletionListItemDefaultsEditRange& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "insert", record.insert);
  write_required(object, "replace", record.replace);
}

boost::system::result<CompletionListItemDefaultsEditRange> tag_invoke(boost::json::try_value_to_tag<CompletionListItemDefaultsEditRange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionListItemDefaultsEditRange record;
  if (auto error = read_required(*object, "insert", record.insert, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "replace", record.replace, VORLAN_JSON_HERE)) return error;
  return record;
}

// CompletionRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CompletionRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const CompletionOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<CompletionRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<CompletionRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CompletionRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<CompletionOptions&>(record))) return error;
  return record;
}

// HoverParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const HoverParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneToken", record.workDoneToken);
}

boost::system::result<HoverParams> tag_invoke(boost::json::try_value_to_tag<HoverParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  HoverParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// Hover
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Hover& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "contents", record.contents);
  write_optional(object, "range", record.range);
}

boost::system::result<Hover> tag_invoke(boost::json::try_value_to_tag<Hover>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Hover record;
  if (auto error = read_required(*object, "contents", record.contents, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  return record;
}

// HoverRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const HoverRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const HoverOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<HoverRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<HoverRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  HoverRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<HoverOptions&>(record))) return error;
  return record;
}

// SignatureHelpParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const SignatureHelpParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "context", record.context);
}

boost::system::result<SignatureHelpParams> tag_invoke(boost::json::try_value_to_tag<SignatureHelpParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "context", record.context, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// SignatureHelp
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SignatureHelp& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "signatures", record.signatures);
  write_optional(object, "activeSignature", record.activeSignature);
  write_optional(object, "activeParameter", record.activeParameter);
}

boost::system::result<SignatureHelp> tag_invoke(boost::json::try_value_to_tag<SignatureHelp>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelp record;
  if (auto error = read_required(*object, "signatures", record.signatures, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "activeSignature", record.activeSignature, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "activeParameter", record.activeParameter, VORLAN_JSON_HERE)) return error;
  return record;
}

// SignatureHelpRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const SignatureHelpRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const SignatureHelpOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<SignatureHelpRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<SignatureHelpRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SignatureHelpRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<SignatureHelpOptions&>(record))) return error;
  return record;
}

// DefinitionParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DefinitionParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<DefinitionParams> tag_invoke(boost::json::try_value_to_tag<DefinitionParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DefinitionParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// DefinitionRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DefinitionRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DefinitionOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DefinitionRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DefinitionRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DefinitionRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DefinitionOptions&>(record))) return error;
  return record;
}

// ReferenceParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const ReferenceParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "context", record.context);
}

boost::system::result<ReferenceParams> tag_invoke(boost::json::try_value_to_tag<ReferenceParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ReferenceParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "context", record.context, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// ReferenceRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const ReferenceRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const ReferenceOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<ReferenceRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<ReferenceRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ReferenceRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<ReferenceOptions&>(record))) return error;
  return record;
}

// DocumentHighlightParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentHighlightParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<DocumentHighlightParams> tag_invoke(boost::json::try_value_to_tag<DocumentHighlightParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentHighlightParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// DocumentHighlight
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentHighlight& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "range", record.range);
  write_optional(object, "kind", record.kind);
}

boost::system::result<DocumentHighlight> tag_invoke(boost::json::try_value_to_tag<DocumentHighlight>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentHighlight record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentHighlightRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentHighlightRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentHighlightOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DocumentHighlightRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentHighlightRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentHighlightRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentHighlightOptions&>(record))) return error;
  return record;
}

// DocumentSymbolParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentSymbolParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<DocumentSymbolParams> tag_invoke(boost::json::try_value_to_tag<DocumentSymbolParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbolParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// SymbolInformation
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const SymbolInformation& record) {
  tag_invoke(tag, target, static_cast<const BaseSymbolInformation&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "deprecated", record.deprecated);
  write_required(object, "location", record.location);
}

boost::system::result<SymbolInformation> tag_invoke(boost::json::try_value_to_tag<SymbolInformation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SymbolInformation record;
  if (auto error = read_optional(*object, "deprecated", record.deprecated, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "location", record.location, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<BaseSymbolInformation&>(record))) return error;
  return record;
}

// DocumentSymbol
namespace {

// One level of a nested DocumentSymbol; the levels it holds are queued.
void write_level_of_DocumentSymbol(boost::json::value& target, const DocumentSymbol& record, NestedWrites<DocumentSymbol>& pending) {
  boost::json::object& object = prepare_object(target, 8);
  write_required(object, "name", record.name);
  write_optional(object, "detail", record.detail);
  write_required(object, "kind", record.kind);
  write_optional(object, "tags", record.tags);
  write_optional(object, "deprecated", record.deprecated);
  write_required(object, "range", record.range);
  write_required(object, "selectionRange", record.selectionRange);
  write_children_placeholder(object, "children", record.children);
  queue_children(object, "children", record.children, pending);
}

}  // namespace

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentSymbol& record) {
  write_nested(target, record, write_level_of_DocumentSymbol);
}

boost::system::result<DocumentSymbol> tag_invoke(boost::json::try_value_to_tag<DocumentSymbol>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbol record;
  if (auto error = read_required(*object, "name", record.name, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "detail", record.detail, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tags", record.tags, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "deprecated", record.deprecated, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "selectionRange", record.selectionRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "children", record.children, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentSymbolRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentSymbolRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentSymbolOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DocumentSymbolRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentSymbolRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentSymbolRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentSymbolOptions&>(record))) return error;
  return record;
}

// CodeActionParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionParams& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "range", record.range);
  write_required(object, "context", record.context);
}

boost::system::result<CodeActionParams> tag_invoke(boost::json::try_value_to_tag<CodeActionParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "context", record.context, VORLAN_JSON_HERE)) return error;
  return record;
}

// Command
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Command& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "title", record.title);
  write_required(object, "command", record.command);
  write_optional(object, "arguments", record.arguments);
}

boost::system::result<Command> tag_invoke(boost::json::try_value_to_tag<Command>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Command record;
  if (auto error = read_required(*object, "title", record.title, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "command", record.command, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "arguments", record.arguments, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeAction
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeAction& record) {
  boost::json::object& object = prepare_object(target, 8);
  write_required(object, "title", record.title);
  write_optional(object, "kind", record.kind);
  write_optional(object, "diagnostics", record.diagnostics);
  write_optional(object, "isPreferred", record.isPreferred);
  write_optional(object, "disabled", record.disabled);
  write_optional(object, "edit", record.edit);
  write_optional(object, "command", record.command);
  write_optional(object, "data", record.data);
}

boost::system::result<CodeAction> tag_invoke(boost::json::try_value_to_tag<CodeAction>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeAction record;
  if (auto error = read_required(*object, "title", record.title, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "kind", record.kind, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "diagnostics", record.diagnostics, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "isPreferred", record.isPreferred, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "disabled", record.disabled, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "edit", record.edit, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "command", record.command, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// CodeActionDisabled
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeActionDisabled& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "reason", record.reason);
}

boost::system::result<CodeActionDisabled> tag_invoke(boost::json::try_value_to_tag<CodeActionDisabled>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionDisabled record;
  if (auto error = read_required(*object, "reason", record.reason, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeActionRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CodeActionRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const CodeActionOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<CodeActionRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<CodeActionRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeActionRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<CodeActionOptions&>(record))) return error;
  return record;
}

// WorkspaceSymbolParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "query", record.query);
}

boost::system::result<WorkspaceSymbolParams> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "query", record.query, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceSymbol
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const WorkspaceSymbol& record) {
  tag_invoke(tag, target, static_cast<const BaseSymbolInformation&>(record));
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "location", record.location);
  write_optional(object, "data", record.data);
}

boost::system::result<WorkspaceSymbol> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbol>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbol record;
  if (auto error = read_required(*object, "location", record.location, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  if (auto error = detail::read_fields(*object, static_cast<BaseSymbolInformation&>(record))) return error;
  return record;
}

// WorkspaceSymbolLocation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceSymbolLocation& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "uri", record.uri);
}

boost::system::result<WorkspaceSymbolLocation> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolLocation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolLocation record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkspaceSymbolRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const WorkspaceSymbolRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const WorkspaceSymbolOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<WorkspaceSymbolRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<WorkspaceSymbolRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceSymbolRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<WorkspaceSymbolOptions&>(record))) return error;
  return record;
}

// CodeLensParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeLensParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<CodeLensParams> tag_invoke(boost::json::try_value_to_tag<CodeLensParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeLensParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// CodeLens
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CodeLens& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "range", record.range);
  write_optional(object, "command", record.command);
  write_optional(object, "data", record.data);
}

boost::system::result<CodeLens> tag_invoke(boost::json::try_value_to_tag<CodeLens>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeLens record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "command", record.command, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// CodeLensRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CodeLensRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const CodeLensOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<CodeLensRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<CodeLensRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CodeLensRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<CodeLensOptions&>(record))) return error;
  return record;
}

// DocumentLinkParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentLinkParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_optional(object, "partialResultToken", record.partialResultToken);
  write_required(object, "textDocument", record.textDocument);
}

boost::system::result<DocumentLinkParams> tag_invoke(boost::json::try_value_to_tag<DocumentLinkParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentLinkParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentLink
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentLink& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "range", record.range);
  write_optional(object, "target", record.target);
  write_optional(object, "tooltip", record.tooltip);
  write_optional(object, "data", record.data);
}

boost::system::result<DocumentLink> tag_invoke(boost::json::try_value_to_tag<DocumentLink>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentLink record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "target", record.target, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "tooltip", record.tooltip, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional_any(*object, "data", record.data)) return error;
  return record;
}

// DocumentLinkRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentLinkRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentLinkOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DocumentLinkRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentLinkRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentLinkRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentLinkOptions&>(record))) return error;
  return record;
}

// DocumentFormattingParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentFormattingParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "options", record.options);
}

boost::system::result<DocumentFormattingParams> tag_invoke(boost::json::try_value_to_tag<DocumentFormattingParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentFormattingParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentFormattingRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentFormattingRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentFormattingOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DocumentFormattingRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentFormattingRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentFormattingRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentFormattingOptions&>(record))) return error;
  return record;
}

// DocumentRangeFormattingParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentRangeFormattingParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "range", record.range);
  write_required(object, "options", record.options);
}

boost::system::result<DocumentRangeFormattingParams> tag_invoke(boost::json::try_value_to_tag<DocumentRangeFormattingParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentRangeFormattingParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentRangeFormattingRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentRangeFormattingRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentRangeFormattingOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DocumentRangeFormattingRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentRangeFormattingRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentRangeFormattingRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentRangeFormattingOptions&>(record))) return error;
  return record;
}

// DocumentOnTypeFormattingParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentOnTypeFormattingParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "position", record.position);
  write_required(object, "ch", record.ch);
  write_required(object, "options", record.options);
}

boost::system::result<DocumentOnTypeFormattingParams> tag_invoke(boost::json::try_value_to_tag<DocumentOnTypeFormattingParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentOnTypeFormattingParams record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "position", record.position, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "ch", record.ch, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentOnTypeFormattingRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DocumentOnTypeFormattingRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const DocumentOnTypeFormattingOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<DocumentOnTypeFormattingRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<DocumentOnTypeFormattingRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentOnTypeFormattingRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<DocumentOnTypeFormattingOptions&>(record))) return error;
  return record;
}

// RenameParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const RenameParams& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "position", record.position);
  write_required(object, "newName", record.newName);
}

boost::system::result<RenameParams> tag_invoke(boost::json::try_value_to_tag<RenameParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "position", record.position, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "newName", record.newName, VORLAN_JSON_HERE)) return error;
  return record;
}

// RenameRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const RenameRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentRegistrationOptions&>(record));
  tag_invoke(tag, target, static_cast<const RenameOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<RenameRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<RenameRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentRegistrationOptions&>(record))) return error;
  if (auto error = detail::read_fields(*object, static_cast<RenameOptions&>(record))) return error;
  return record;
}

// PrepareRenameParams
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const PrepareRenameParams& record) {
  tag_invoke(tag, target, static_cast<const TextDocumentPositionParams&>(record));
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneToken", record.workDoneToken);
}

boost::system::result<PrepareRenameParams> tag_invoke(boost::json::try_value_to_tag<PrepareRenameParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PrepareRenameParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<TextDocumentPositionParams&>(record))) return error;
  return record;
}

// ExecuteCommandParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ExecuteCommandParams& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_optional(object, "workDoneToken", record.workDoneToken);
  write_required(object, "command", record.command);
  write_optional(object, "arguments", record.arguments);
}

boost::system::result<ExecuteCommandParams> tag_invoke(boost::json::try_value_to_tag<ExecuteCommandParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ExecuteCommandParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "command", record.command, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "arguments", record.arguments, VORLAN_JSON_HERE)) return error;
  return record;
}

// ExecuteCommandRegistrationOptions
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const ExecuteCommandRegistrationOptions& record) {
  tag_invoke(tag, target, static_cast<const ExecuteCommandOptions&>(record));
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<ExecuteCommandRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<ExecuteCommandRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ExecuteCommandRegistrationOptions record;
  if (auto error = detail::read_fields(*object, static_cast<ExecuteCommandOptions&>(record))) return error;
  return record;
}

// ApplyWorkspaceEditParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ApplyWorkspaceEditParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "label", record.label);
  write_required(object, "edit", record.edit);
}

boost::system::result<ApplyWorkspaceEditParams> tag_invoke(boost::json::try_value_to_tag<ApplyWorkspaceEditParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ApplyWorkspaceEditParams record;
  if (auto error = read_optional(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "edit", record.edit, VORLAN_JSON_HERE)) return error;
  return record;
}

// ApplyWorkspaceEditResult
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ApplyWorkspaceEditResult& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "applied", record.applied);
  write_optional(object, "failureReason", record.failureReason);
  write_optional(object, "failedChange", record.failedChange);
}

boost::system::result<ApplyWorkspaceEditResult> tag_invoke(boost::json::try_value_to_tag<ApplyWorkspaceEditResult>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ApplyWorkspaceEditResult record;
  if (auto error = read_required(*object, "applied", record.applied, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "failureReason", record.failureReason, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "failedChange", record.failedChange, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkDoneProgressBegin
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressBegin& record) {
  boost::json::object& object = prepare_object(target, 5);
  write_literal(object, "kind", "begin");
  write_required(object, "title", record.title);
  write_optional(object, "cancellable", record.cancellable);
  write_optional(object, "message", record.message);
  write_optional(object, "percentage", record.percentage);
}

boost::system::result<WorkDoneProgressBegin> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressBegin>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressBegin record;
  if (auto error = read_literal(*object, "kind", "begin", VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "title", record.title, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "cancellable", record.cancellable, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "percentage", record.percentage, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkDoneProgressReport
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressReport& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_literal(object, "kind", "report");
  write_optional(object, "cancellable", record.cancellable);
  write_optional(object, "message", record.message);
  write_optional(object, "percentage", record.percentage);
}

boost::system::result<WorkDoneProgressReport> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressReport>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressReport record;
  if (auto error = read_literal(*object, "kind", "report", VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "cancellable", record.cancellable, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "percentage", record.percentage, VORLAN_JSON_HERE)) return error;
  return record;
}

// WorkDoneProgressEnd
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressEnd& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_literal(object, "kind", "end");
  write_optional(object, "message", record.message);
}

boost::system::result<WorkDoneProgressEnd> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressEnd>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressEnd record;
  if (auto error = read_literal(*object, "kind", "end", VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "message", record.message, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentPositionParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentPositionParams& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "position", record.position);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, TextDocumentPositionParams& record) {
  if (auto error = read_required(object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "position", record.position, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<TextDocumentPositionParams> tag_invoke(boost::json::try_value_to_tag<TextDocumentPositionParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentPositionParams record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// WorkDoneProgressParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkDoneProgressParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneToken", record.workDoneToken);
}

boost::system::result<WorkDoneProgressParams> tag_invoke(boost::json::try_value_to_tag<WorkDoneProgressParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkDoneProgressParams record;
  if (auto error = read_optional(*object, "workDoneToken", record.workDoneToken, VORLAN_JSON_HERE)) return error;
  return record;
}

// PartialResultParams
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const PartialResultParams& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "partialResultToken", record.partialResultToken);
}

boost::system::result<PartialResultParams> tag_invoke(boost::json::try_value_to_tag<PartialResultParams>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  PartialResultParams record;
  if (auto error = read_optional(*object, "partialResultToken", record.partialResultToken, VORLAN_JSON_HERE)) return error;
  return record;
}

// LocationLink
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LocationLink& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "originSelectionRange", record.originSelectionRange);
  write_required(object, "targetUri", record.targetUri);
  write_required(object, "targetRange", record.targetRange);
  write_required(object, "targetSelectionRange", record.targetSelectionRange);
}

boost::system::result<LocationLink> tag_invoke(boost::json::try_value_to_tag<LocationLink>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LocationLink record;
  if (auto error = read_optional(*object, "originSelectionRange", record.originSelectionRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "targetUri", record.targetUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "targetRange", record.targetRange, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "targetSelectionRange", record.targetSelectionRange, VORLAN_JSON_HERE)) return error;
  return record;
}

// ImplementationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ImplementationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, ImplementationOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<ImplementationOptions> tag_invoke(boost::json::try_value_to_tag<ImplementationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ImplementationOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// StaticRegistrationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const StaticRegistrationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "id", record.id);
}

boost::system::result<StaticRegistrationOptions> tag_invoke(boost::json::try_value_to_tag<StaticRegistrationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  StaticRegistrationOptions record;
  if (auto error = read_optional(*object, "id", record.id, VORLAN_JSON_HERE)) return error;
  return record;
}

// TypeDefinitionOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeDefinitionOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, TypeDefinitionOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<TypeDefinitionOptions> tag_invoke(boost::json::try_value_to_tag<TypeDefinitionOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeDefinitionOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// WorkspaceFoldersChangeEvent
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const WorkspaceFoldersChangeEvent& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "added", record.added);
  write_required(object, "removed", record.removed);
}

boost::system::result<WorkspaceFoldersChangeEvent> tag_invoke(boost::json::try_value_to_tag<WorkspaceFoldersChangeEvent>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  WorkspaceFoldersChangeEvent record;
  if (auto error = read_required(*object, "added", record.added, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "removed", record.removed, VORLAN_JSON_HERE)) return error;
  return record;
}

// ConfigurationItem
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ConfigurationItem& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "scopeUri", record.scopeUri);
  write_optional(object, "section", record.section);
}

boost::system::result<ConfigurationItem> tag_invoke(boost::json::try_value_to_tag<ConfigurationItem>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ConfigurationItem record;
  if (auto error = read_optional(*object, "scopeUri", record.scopeUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "section", record.section, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentIdentifier
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentIdentifier& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "uri", record.uri);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, TextDocumentIdentifier& record) {
  if (auto error = read_required(object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<TextDocumentIdentifier> tag_invoke(boost::json::try_value_to_tag<TextDocumentIdentifier>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentIdentifier record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// Color
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Color& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "red", record.red);
  write_required(object, "green", record.green);
  write_required(object, "blue", record.blue);
  write_required(object, "alpha", record.alpha);
}

boost::system::result<Color> tag_invoke(boost::json::try_value_to_tag<Color>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  Color record;
  if (auto error = read_required(*object, "red", record.red, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "green", record.green, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "blue", record.blue, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "alpha", record.alpha, VORLAN_JSON_HERE)) return error;
  return record;
}

// DocumentColorOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DocumentColorOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DocumentColorOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DocumentColorOptions> tag_invoke(boost::json::try_value_to_tag<DocumentColorOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DocumentColorOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// FoldingRangeOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FoldingRangeOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, FoldingRangeOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<FoldingRangeOptions> tag_invoke(boost::json::try_value_to_tag<FoldingRangeOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FoldingRangeOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// DeclarationOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const DeclarationOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, DeclarationOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<DeclarationOptions> tag_invoke(boost::json::try_value_to_tag<DeclarationOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeclarationOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// SelectionRangeOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SelectionRangeOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, SelectionRangeOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<SelectionRangeOptions> tag_invoke(boost::json::try_value_to_tag<SelectionRangeOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SelectionRangeOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// CallHierarchyOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CallHierarchyOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, CallHierarchyOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<CallHierarchyOptions> tag_invoke(boost::json::try_value_to_tag<CallHierarchyOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CallHierarchyOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// SemanticTokensOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensOptions& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
  write_required(object, "legend", record.legend);
  write_if_present(object, "range", record.range);
  write_if_present(object, "full", record.full);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, SemanticTokensOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(object, "legend", record.legend, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(object, "full", record.full, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<SemanticTokensOptions> tag_invoke(boost::json::try_value_to_tag<SemanticTokensOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// SemanticTokensOptionsRange
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensOptionsRange&) {
  prepare_object(target, 0);  // no keys of its own
}

boost::system::result<SemanticTokensOptionsRange> tag_invoke(boost::json::try_value_to_tag<SemanticTokensOptionsRange>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensOptionsRange record;
  return record;
}

// SemanticTokensOptionsFull
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensOptionsFull& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "delta", record.delta);
}

boost::system::result<SemanticTokensOptionsFull> tag_invoke(boost::json::try_value_to_tag<SemanticTokensOptionsFull>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensOptionsFull record;
  if (auto error = read_optional(*object, "delta", record.delta, VORLAN_JSON_HERE)) return error;
  return record;
}

// SemanticTokensEdit
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SemanticTokensEdit& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "start", record.start);
  write_required(object, "deleteCount", record.deleteCount);
  write_optional(object, "data", record.data);
}

boost::system::result<SemanticTokensEdit> tag_invoke(boost::json::try_value_to_tag<SemanticTokensEdit>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  SemanticTokensEdit record;
  if (auto error = read_required(*object, "start", record.start, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "deleteCount", record.deleteCount, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "data", record.data, VORLAN_JSON_HERE)) return error;
  return record;
}

// LinkedEditingRangeOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LinkedEditingRangeOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, LinkedEditingRangeOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<LinkedEditingRangeOptions> tag_invoke(boost::json::try_value_to_tag<LinkedEditingRangeOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  LinkedEditingRangeOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// FileCreate
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileCreate& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "uri", record.uri);
}

boost::system::result<FileCreate> tag_invoke(boost::json::try_value_to_tag<FileCreate>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileCreate record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  return record;
}

// TextDocumentEdit
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentEdit& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "textDocument", record.textDocument);
  write_required(object, "edits", record.edits);
}

boost::system::result<TextDocumentEdit> tag_invoke(boost::json::try_value_to_tag<TextDocumentEdit>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TextDocumentEdit record;
  if (auto error = read_required(*object, "textDocument", record.textDocument, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "edits", record.edits, VORLAN_JSON_HERE)) return error;
  return record;
}

// CreateFileOp
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const CreateFileOp& record) {
  tag_invoke(tag, target, static_cast<const ResourceOperation&>(record));
  boost::json::object& object = prepare_object(target, 3);
  write_literal(object, "kind", "create");
  write_required(object, "uri", record.uri);
  write_optional(object, "options", record.options);
}

boost::system::result<CreateFileOp> tag_invoke(boost::json::try_value_to_tag<CreateFileOp>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  CreateFileOp record;
  if (auto error = read_literal(*object, "kind", "create", VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<ResourceOperation&>(record))) return error;
  return record;
}

// RenameFileOp
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const RenameFileOp& record) {
  tag_invoke(tag, target, static_cast<const ResourceOperation&>(record));
  boost::json::object& object = prepare_object(target, 4);
  write_literal(object, "kind", "rename");
  write_required(object, "oldUri", record.oldUri);
  write_required(object, "newUri", record.newUri);
  write_optional(object, "options", record.options);
}

boost::system::result<RenameFileOp> tag_invoke(boost::json::try_value_to_tag<RenameFileOp>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  RenameFileOp record;
  if (auto error = read_literal(*object, "kind", "rename", VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "oldUri", record.oldUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "newUri", record.newUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<ResourceOperation&>(record))) return error;
  return record;
}

// DeleteFileOp
void tag_invoke(boost::json::value_from_tag tag, boost::json::value& target, const DeleteFileOp& record) {
  tag_invoke(tag, target, static_cast<const ResourceOperation&>(record));
  boost::json::object& object = prepare_object(target, 3);
  write_literal(object, "kind", "delete");
  write_required(object, "uri", record.uri);
  write_optional(object, "options", record.options);
}

boost::system::result<DeleteFileOp> tag_invoke(boost::json::try_value_to_tag<DeleteFileOp>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  DeleteFileOp record;
  if (auto error = read_literal(*object, "kind", "delete", VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "options", record.options, VORLAN_JSON_HERE)) return error;
  if (auto error = detail::read_fields(*object, static_cast<ResourceOperation&>(record))) return error;
  return record;
}

// ChangeAnnotation
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ChangeAnnotation& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "label", record.label);
  write_optional(object, "needsConfirmation", record.needsConfirmation);
  write_optional(object, "description", record.description);
}

boost::system::result<ChangeAnnotation> tag_invoke(boost::json::try_value_to_tag<ChangeAnnotation>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  ChangeAnnotation record;
  if (auto error = read_required(*object, "label", record.label, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "needsConfirmation", record.needsConfirmation, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "description", record.description, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileOperationFilter
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileOperationFilter& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_optional(object, "scheme", record.scheme);
  write_required(object, "pattern", record.pattern);
}

boost::system::result<FileOperationFilter> tag_invoke(boost::json::try_value_to_tag<FileOperationFilter>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileOperationFilter record;
  if (auto error = read_optional(*object, "scheme", record.scheme, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "pattern", record.pattern, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileRename
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileRename& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "oldUri", record.oldUri);
  write_required(object, "newUri", record.newUri);
}

boost::system::result<FileRename> tag_invoke(boost::json::try_value_to_tag<FileRename>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileRename record;
  if (auto error = read_required(*object, "oldUri", record.oldUri, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "newUri", record.newUri, VORLAN_JSON_HERE)) return error;
  return record;
}

// FileDelete
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const FileDelete& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_required(object, "uri", record.uri);
}

boost::system::result<FileDelete> tag_invoke(boost::json::try_value_to_tag<FileDelete>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  FileDelete record;
  if (auto error = read_required(*object, "uri", record.uri, VORLAN_JSON_HERE)) return error;
  return record;
}

// MonikerOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const MonikerOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, MonikerOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<MonikerOptions> tag_invoke(boost::json::try_value_to_tag<MonikerOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  MonikerOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// TypeHierarchyOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TypeHierarchyOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, TypeHierarchyOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<TypeHierarchyOptions> tag_invoke(boost::json::try_value_to_tag<TypeHierarchyOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  TypeHierarchyOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// InlineValueContext
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueContext& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "frameId", record.frameId);
  write_required(object, "stoppedLocation", record.stoppedLocation);
}

boost::system::result<InlineValueContext> tag_invoke(boost::json::try_value_to_tag<InlineValueContext>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueContext record;
  if (auto error = read_required(*object, "frameId", record.frameId, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "stoppedLocation", record.stoppedLocation, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueText
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueText& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "range", record.range);
  write_required(object, "text", record.text);
}

boost::system::result<InlineValueText> tag_invoke(boost::json::try_value_to_tag<InlineValueText>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueText record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "text", record.text, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueVariableLookup
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueVariableLookup& record) {
  boost::json::object& object = prepare_object(target, 3);
  write_required(object, "range", record.range);
  write_optional(object, "variableName", record.variableName);
  write_required(object, "caseSensitiveLookup", record.caseSensitiveLookup);
}

boost::system::result<InlineValueVariableLookup> tag_invoke(boost::json::try_value_to_tag<InlineValueVariableLookup>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueVariableLookup record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "variableName", record.variableName, VORLAN_JSON_HERE)) return error;
  if (auto error = read_required(*object, "caseSensitiveLookup", record.caseSensitiveLookup, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueEvaluatableExpression
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueEvaluatableExpression& record) {
  boost::json::object& object = prepare_object(target, 2);
  write_required(object, "range", record.range);
  write_optional(object, "expression", record.expression);
}

boost::system::result<InlineValueEvaluatableExpression> tag_invoke(boost::json::try_value_to_tag<InlineValueEvaluatableExpression>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueEvaluatableExpression record;
  if (auto error = read_required(*object, "range", record.range, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "expression", record.expression, VORLAN_JSON_HERE)) return error;
  return record;
}

// InlineValueOptions
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlineValueOptions& record) {
  boost::json::object& object = prepare_object(target, 1);
  write_optional(object, "workDoneProgress", record.workDoneProgress);
}

namespace detail {

boost::system::error_code read_fields(const boost::json::object& object, InlineValueOptions& record) {
  if (auto error = read_optional(object, "workDoneProgress", record.workDoneProgress, VORLAN_JSON_HERE)) return error;
  return {};
}

}  // namespace detail

boost::system::result<InlineValueOptions> tag_invoke(boost::json::try_value_to_tag<InlineValueOptions>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlineValueOptions record;
  if (auto error = detail::read_fields(*object, record)) return error;
  return record;
}

// InlayHintLabelPart
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InlayHintLabelPart& record) {
  boost::json::object& object = prepare_object(target, 4);
  write_required(object, "value", record.value);
  write_if_present(object, "tooltip", record.tooltip);
  write_optional(object, "location", record.location);
  write_optional(object, "command", record.command);
}

boost::system::result<InlayHintLabelPart> tag_invoke(boost::json::try_value_to_tag<InlayHintLabelPart>, const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  InlayHintLabelPart record;
  if (auto error = read_required(*object, "value", record.value, VORLAN_JSON_HERE)) return error;
  if (auto error = read_if_present(*object, "tooltip", record.tooltip, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "location", record.location, VORLAN_JSON_HERE)) return error;
  if (auto error = read_optional(*object, "command", record.command, VORLAN_JSON_HERE)) return error;
  return record;
}

}  // namespace vorlan::protocol::lsp
