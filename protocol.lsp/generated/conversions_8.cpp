// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Record conversions, part 8 of 8: DocumentSymbolClientCapabilitiesTagSupport to NotebookDocumentFilter2.

#include "protocol.lsp/generated/conversions.hpp"

#include "protocol.lsp/conversion.hpp"

namespace vorlan::protocol::lsp {

using namespace detail;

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
  if (auto error = read_required(*object, "requests", record.requests, VORLAN_JSON_HERE)) return error;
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
