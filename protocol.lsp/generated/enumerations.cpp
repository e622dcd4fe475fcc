// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit

#include "protocol.lsp/generated/enumerations.hpp"

#include <array>
#include <cstddef>

#include "protocol.lsp/enumeration_conversion.hpp"

namespace vorlan::protocol::lsp {
namespace {

constexpr std::array<std::string_view, 23> semantic_token_types_names = {"namespace", "type", "class", "enum", "interface", "struct", "typeParameter", "parameter", "variable", "property", "enumMember", "event", "function", "method", "macro", "keyword", "modifier", "comment", "string", "number", "regexp", "operator", "decorator"};
constexpr std::array<std::string_view, 10> semantic_token_modifiers_names = {"declaration", "definition", "readonly", "static", "deprecated", "abstract", "async", "modification", "documentation", "defaultLibrary"};
constexpr std::array<std::string_view, 2> document_diagnostic_report_kind_names = {"full", "unchanged"};
constexpr std::array<std::string_view, 3> folding_range_kind_names = {"comment", "imports", "region"};
constexpr std::array<std::string_view, 5> uniqueness_level_names = {"document", "project", "group", "scheme", "global"};
constexpr std::array<std::string_view, 3> moniker_kind_names = {"import", "export", "local"};
constexpr std::array<std::string_view, 9> code_action_kind_names = {"", "quickfix", "refactor", "refactor.extract", "refactor.inline", "refactor.rewrite", "source", "source.organizeImports", "source.fixAll"};
constexpr std::array<std::string_view, 2> markup_kind_names = {"plaintext", "markdown"};
constexpr std::array<std::string_view, 3> position_encoding_kind_names = {"utf-8", "utf-16", "utf-32"};
constexpr std::array<std::string_view, 2> file_operation_pattern_kind_names = {"file", "folder"};
constexpr std::array<std::string_view, 3> resource_operation_kind_names = {"create", "rename", "delete"};
constexpr std::array<std::string_view, 4> failure_handling_kind_names = {"abort", "transactional", "textOnlyTransactional", "undo"};
constexpr std::array<std::string_view, 1> token_format_names = {"relative"};

}  // namespace

template <>
std::optional<SemanticTokenTypes> enumerator_named<SemanticTokenTypes>(std::string_view name) noexcept {
  return detail::find_wire_name<SemanticTokenTypes>(semantic_token_types_names, name);
}
std::string_view wire_name(SemanticTokenTypes value) noexcept { return detail::wire_name_of(semantic_token_types_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SemanticTokenTypes value) {
  detail::write_wire_name(semantic_token_types_names, target, value);
}
boost::system::result<SemanticTokenTypes> tag_invoke(boost::json::try_value_to_tag<SemanticTokenTypes>, const boost::json::value& source) {
  return detail::read_wire_name<SemanticTokenTypes>(semantic_token_types_names, source);
}

template <>
std::optional<SemanticTokenModifiers> enumerator_named<SemanticTokenModifiers>(std::string_view name) noexcept {
  return detail::find_wire_name<SemanticTokenModifiers>(semantic_token_modifiers_names, name);
}
std::string_view wire_name(SemanticTokenModifiers value) noexcept { return detail::wire_name_of(semantic_token_modifiers_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SemanticTokenModifiers value) {
  detail::write_wire_name(semantic_token_modifiers_names, target, value);
}
boost::system::result<SemanticTokenModifiers> tag_invoke(boost::json::try_value_to_tag<SemanticTokenModifiers>, const boost::json::value& source) {
  return detail::read_wire_name<SemanticTokenModifiers>(semantic_token_modifiers_names, source);
}

template <>
std::optional<DocumentDiagnosticReportKind> enumerator_named<DocumentDiagnosticReportKind>(std::string_view name) noexcept {
  return detail::find_wire_name<DocumentDiagnosticReportKind>(document_diagnostic_report_kind_names, name);
}
std::string_view wire_name(DocumentDiagnosticReportKind value) noexcept { return detail::wire_name_of(document_diagnostic_report_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DocumentDiagnosticReportKind value) {
  detail::write_wire_name(document_diagnostic_report_kind_names, target, value);
}
boost::system::result<DocumentDiagnosticReportKind> tag_invoke(boost::json::try_value_to_tag<DocumentDiagnosticReportKind>, const boost::json::value& source) {
  return detail::read_wire_name<DocumentDiagnosticReportKind>(document_diagnostic_report_kind_names, source);
}

template <>
std::optional<FoldingRangeKind> enumerator_named<FoldingRangeKind>(std::string_view name) noexcept {
  return detail::find_wire_name<FoldingRangeKind>(folding_range_kind_names, name);
}
std::string_view wire_name(FoldingRangeKind value) noexcept { return detail::wire_name_of(folding_range_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FoldingRangeKind value) {
  detail::write_wire_name(folding_range_kind_names, target, value);
}
boost::system::result<FoldingRangeKind> tag_invoke(boost::json::try_value_to_tag<FoldingRangeKind>, const boost::json::value& source) {
  return detail::read_wire_name<FoldingRangeKind>(folding_range_kind_names, source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SymbolKind value) {
  detail::write_number(target, value);
}
boost::system::result<SymbolKind> tag_invoke(boost::json::try_value_to_tag<SymbolKind>, const boost::json::value& source) {
  return detail::read_number<SymbolKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SymbolTag value) {
  detail::write_number(target, value);
}
boost::system::result<SymbolTag> tag_invoke(boost::json::try_value_to_tag<SymbolTag>, const boost::json::value& source) {
  return detail::read_number<SymbolTag>(source);
}

template <>
std::optional<UniquenessLevel> enumerator_named<UniquenessLevel>(std::string_view name) noexcept {
  return detail::find_wire_name<UniquenessLevel>(uniqueness_level_names, name);
}
std::string_view wire_name(UniquenessLevel value) noexcept { return detail::wire_name_of(uniqueness_level_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, UniquenessLevel value) {
  detail::write_wire_name(uniqueness_level_names, target, value);
}
boost::system::result<UniquenessLevel> tag_invoke(boost::json::try_value_to_tag<UniquenessLevel>, const boost::json::value& source) {
  return detail::read_wire_name<UniquenessLevel>(uniqueness_level_names, source);
}

template <>
std::optional<MonikerKind> enumerator_named<MonikerKind>(std::string_view name) noexcept {
  return detail::find_wire_name<MonikerKind>(moniker_kind_names, name);
}
std::string_view wire_name(MonikerKind value) noexcept { return detail::wire_name_of(moniker_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, MonikerKind value) {
  detail::write_wire_name(moniker_kind_names, target, value);
}
boost::system::result<MonikerKind> tag_invoke(boost::json::try_value_to_tag<MonikerKind>, const boost::json::value& source) {
  return detail::read_wire_name<MonikerKind>(moniker_kind_names, source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, InlayHintKind value) {
  detail::write_number(target, value);
}
boost::system::result<InlayHintKind> tag_invoke(boost::json::try_value_to_tag<InlayHintKind>, const boost::json::value& source) {
  return detail::read_number<InlayHintKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, MessageType value) {
  detail::write_number(target, value);
}
boost::system::result<MessageType> tag_invoke(boost::json::try_value_to_tag<MessageType>, const boost::json::value& source) {
  return detail::read_number<MessageType>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TextDocumentSyncKind value) {
  detail::write_number(target, value);
}
boost::system::result<TextDocumentSyncKind> tag_invoke(boost::json::try_value_to_tag<TextDocumentSyncKind>, const boost::json::value& source) {
  return detail::read_number<TextDocumentSyncKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CompletionItemKind value) {
  detail::write_number(target, value);
}
boost::system::result<CompletionItemKind> tag_invoke(boost::json::try_value_to_tag<CompletionItemKind>, const boost::json::value& source) {
  return detail::read_number<CompletionItemKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CompletionItemTag value) {
  detail::write_number(target, value);
}
boost::system::result<CompletionItemTag> tag_invoke(boost::json::try_value_to_tag<CompletionItemTag>, const boost::json::value& source) {
  return detail::read_number<CompletionItemTag>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, InsertTextFormat value) {
  detail::write_number(target, value);
}
boost::system::result<InsertTextFormat> tag_invoke(boost::json::try_value_to_tag<InsertTextFormat>, const boost::json::value& source) {
  return detail::read_number<InsertTextFormat>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, InsertTextMode value) {
  detail::write_number(target, value);
}
boost::system::result<InsertTextMode> tag_invoke(boost::json::try_value_to_tag<InsertTextMode>, const boost::json::value& source) {
  return detail::read_number<InsertTextMode>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DocumentHighlightKind value) {
  detail::write_number(target, value);
}
boost::system::result<DocumentHighlightKind> tag_invoke(boost::json::try_value_to_tag<DocumentHighlightKind>, const boost::json::value& source) {
  return detail::read_number<DocumentHighlightKind>(source);
}

template <>
std::optional<CodeActionKind> enumerator_named<CodeActionKind>(std::string_view name) noexcept {
  return detail::find_wire_name<CodeActionKind>(code_action_kind_names, name);
}
std::string_view wire_name(CodeActionKind value) noexcept { return detail::wire_name_of(code_action_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CodeActionKind value) {
  detail::write_wire_name(code_action_kind_names, target, value);
}
boost::system::result<CodeActionKind> tag_invoke(boost::json::try_value_to_tag<CodeActionKind>, const boost::json::value& source) {
  return detail::read_wire_name<CodeActionKind>(code_action_kind_names, source);
}

template <>
std::optional<MarkupKind> enumerator_named<MarkupKind>(std::string_view name) noexcept {
  return detail::find_wire_name<MarkupKind>(markup_kind_names, name);
}
std::string_view wire_name(MarkupKind value) noexcept { return detail::wire_name_of(markup_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, MarkupKind value) {
  detail::write_wire_name(markup_kind_names, target, value);
}
boost::system::result<MarkupKind> tag_invoke(boost::json::try_value_to_tag<MarkupKind>, const boost::json::value& source) {
  return detail::read_wire_name<MarkupKind>(markup_kind_names, source);
}

template <>
std::optional<PositionEncodingKind> enumerator_named<PositionEncodingKind>(std::string_view name) noexcept {
  return detail::find_wire_name<PositionEncodingKind>(position_encoding_kind_names, name);
}
std::string_view wire_name(PositionEncodingKind value) noexcept { return detail::wire_name_of(position_encoding_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, PositionEncodingKind value) {
  detail::write_wire_name(position_encoding_kind_names, target, value);
}
boost::system::result<PositionEncodingKind> tag_invoke(boost::json::try_value_to_tag<PositionEncodingKind>, const boost::json::value& source) {
  return detail::read_wire_name<PositionEncodingKind>(position_encoding_kind_names, source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FileChangeType value) {
  detail::write_number(target, value);
}
boost::system::result<FileChangeType> tag_invoke(boost::json::try_value_to_tag<FileChangeType>, const boost::json::value& source) {
  return detail::read_number<FileChangeType>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, WatchKind value) {
  detail::write_number(target, value);
}
boost::system::result<WatchKind> tag_invoke(boost::json::try_value_to_tag<WatchKind>, const boost::json::value& source) {
  return detail::read_number<WatchKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DiagnosticTag value) {
  detail::write_number(target, value);
}
boost::system::result<DiagnosticTag> tag_invoke(boost::json::try_value_to_tag<DiagnosticTag>, const boost::json::value& source) {
  return detail::read_number<DiagnosticTag>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CompletionTriggerKind value) {
  detail::write_number(target, value);
}
boost::system::result<CompletionTriggerKind> tag_invoke(boost::json::try_value_to_tag<CompletionTriggerKind>, const boost::json::value& source) {
  return detail::read_number<CompletionTriggerKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SignatureHelpTriggerKind value) {
  detail::write_number(target, value);
}
boost::system::result<SignatureHelpTriggerKind> tag_invoke(boost::json::try_value_to_tag<SignatureHelpTriggerKind>, const boost::json::value& source) {
  return detail::read_number<SignatureHelpTriggerKind>(source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CodeActionTriggerKind value) {
  detail::write_number(target, value);
}
boost::system::result<CodeActionTriggerKind> tag_invoke(boost::json::try_value_to_tag<CodeActionTriggerKind>, const boost::json::value& source) {
  return detail::read_number<CodeActionTriggerKind>(source);
}

template <>
std::optional<FileOperationPatternKind> enumerator_named<FileOperationPatternKind>(std::string_view name) noexcept {
  return detail::find_wire_name<FileOperationPatternKind>(file_operation_pattern_kind_names, name);
}
std::string_view wire_name(FileOperationPatternKind value) noexcept { return detail::wire_name_of(file_operation_pattern_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FileOperationPatternKind value) {
  detail::write_wire_name(file_operation_pattern_kind_names, target, value);
}
boost::system::result<FileOperationPatternKind> tag_invoke(boost::json::try_value_to_tag<FileOperationPatternKind>, const boost::json::value& source) {
  return detail::read_wire_name<FileOperationPatternKind>(file_operation_pattern_kind_names, source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, NotebookCellKind value) {
  detail::write_number(target, value);
}
boost::system::result<NotebookCellKind> tag_invoke(boost::json::try_value_to_tag<NotebookCellKind>, const boost::json::value& source) {
  return detail::read_number<NotebookCellKind>(source);
}

template <>
std::optional<ResourceOperationKind> enumerator_named<ResourceOperationKind>(std::string_view name) noexcept {
  return detail::find_wire_name<ResourceOperationKind>(resource_operation_kind_names, name);
}
std::string_view wire_name(ResourceOperationKind value) noexcept { return detail::wire_name_of(resource_operation_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, ResourceOperationKind value) {
  detail::write_wire_name(resource_operation_kind_names, target, value);
}
boost::system::result<ResourceOperationKind> tag_invoke(boost::json::try_value_to_tag<ResourceOperationKind>, const boost::json::value& source) {
  return detail::read_wire_name<ResourceOperationKind>(resource_operation_kind_names, source);
}

template <>
std::optional<FailureHandlingKind> enumerator_named<FailureHandlingKind>(std::string_view name) noexcept {
  return detail::find_wire_name<FailureHandlingKind>(failure_handling_kind_names, name);
}
std::string_view wire_name(FailureHandlingKind value) noexcept { return detail::wire_name_of(failure_handling_kind_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FailureHandlingKind value) {
  detail::write_wire_name(failure_handling_kind_names, target, value);
}
boost::system::result<FailureHandlingKind> tag_invoke(boost::json::try_value_to_tag<FailureHandlingKind>, const boost::json::value& source) {
  return detail::read_wire_name<FailureHandlingKind>(failure_handling_kind_names, source);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, PrepareSupportDefaultBehavior value) {
  detail::write_number(target, value);
}
boost::system::result<PrepareSupportDefaultBehavior> tag_invoke(boost::json::try_value_to_tag<PrepareSupportDefaultBehavior>, const boost::json::value& source) {
  return detail::read_number<PrepareSupportDefaultBehavior>(source);
}

template <>
std::optional<TokenFormat> enumerator_named<TokenFormat>(std::string_view name) noexcept {
  return detail::find_wire_name<TokenFormat>(token_format_names, name);
}
std::string_view wire_name(TokenFormat value) noexcept { return detail::wire_name_of(token_format_names, value); }
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TokenFormat value) {
  detail::write_wire_name(token_format_names, target, value);
}
boost::system::result<TokenFormat> tag_invoke(boost::json::try_value_to_tag<TokenFormat>, const boost::json::value& source) {
  return detail::read_wire_name<TokenFormat>(token_format_names, source);
}

}  // namespace vorlan::protocol::lsp
