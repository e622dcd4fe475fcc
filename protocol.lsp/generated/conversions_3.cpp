// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, part 3 of 8: CompletionItem to DocumentOnTypeFormattingParams.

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

}  // namespace vorlan::protocol::lsp
