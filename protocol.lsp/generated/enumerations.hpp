// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// The LSP enumerations, one byte each. A numeric enumeration is written as
// its number and reads any number from 0 to 255, named or not; a
// string-valued one is numbered from 0 in the protocol's order, written as
// its wire name ("unknown" past the table) and reads an unknown name as
// enumerator 0.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/json/conversion.hpp>
#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

namespace vorlan::protocol::lsp {

/// The enumerator of a string-valued enumeration whose wire name is
/// exactly `name` (same bytes, case included); empty for any other text.
/// The readers take enumerator 0 for an unknown name; callers that must
/// skip unknown names instead (position encodings, code-action kinds)
/// look names up here.
template <typename Enumeration>
[[nodiscard]] std::optional<Enumeration> enumerator_named(std::string_view name) noexcept;

enum class SemanticTokenTypes : std::uint8_t {
  Namespace = 0,  // "namespace"
  Type = 1,  // "type"
  Class = 2,  // "class"
  Enum = 3,  // "enum"
  Interface = 4,  // "interface"
  Struct = 5,  // "struct"
  TypeParameter = 6,  // "typeParameter"
  Parameter = 7,  // "parameter"
  Variable = 8,  // "variable"
  Property = 9,  // "property"
  EnumMember = 10,  // "enumMember"
  Event = 11,  // "event"
  Function = 12,  // "function"
  Method = 13,  // "method"
  Macro = 14,  // "macro"
  Keyword = 15,  // "keyword"
  Modifier = 16,  // "modifier"
  Comment = 17,  // "comment"
  String = 18,  // "string"
  Number = 19,  // "number"
  Regexp = 20,  // "regexp"
  Operator = 21,  // "operator"
  Decorator = 22,  // "decorator"
};
template <>
[[nodiscard]] std::optional<SemanticTokenTypes> enumerator_named<SemanticTokenTypes>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(SemanticTokenTypes value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SemanticTokenTypes value);
boost::system::result<SemanticTokenTypes> tag_invoke(boost::json::try_value_to_tag<SemanticTokenTypes>, const boost::json::value& source);

enum class SemanticTokenModifiers : std::uint8_t {
  Declaration = 0,  // "declaration"
  Definition = 1,  // "definition"
  Readonly = 2,  // "readonly"
  Static = 3,  // "static"
  Deprecated = 4,  // "deprecated"
  Abstract = 5,  // "abstract"
  Async = 6,  // "async"
  Modification = 7,  // "modification"
  Documentation = 8,  // "documentation"
  DefaultLibrary = 9,  // "defaultLibrary"
};
template <>
[[nodiscard]] std::optional<SemanticTokenModifiers> enumerator_named<SemanticTokenModifiers>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(SemanticTokenModifiers value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SemanticTokenModifiers value);
boost::system::result<SemanticTokenModifiers> tag_invoke(boost::json::try_value_to_tag<SemanticTokenModifiers>, const boost::json::value& source);

enum class DocumentDiagnosticReportKind : std::uint8_t {
  Full = 0,  // "full"
  Unchanged = 1,  // "unchanged"
};
template <>
[[nodiscard]] std::optional<DocumentDiagnosticReportKind> enumerator_named<DocumentDiagnosticReportKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(DocumentDiagnosticReportKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DocumentDiagnosticReportKind value);
boost::system::result<DocumentDiagnosticReportKind> tag_invoke(boost::json::try_value_to_tag<DocumentDiagnosticReportKind>, const boost::json::value& source);

enum class FoldingRangeKind : std::uint8_t {
  Comment = 0,  // "comment"
  Imports = 1,  // "imports"
  Region = 2,  // "region"
};
template <>
[[nodiscard]] std::optional<FoldingRangeKind> enumerator_named<FoldingRangeKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(FoldingRangeKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FoldingRangeKind value);
boost::system::result<FoldingRangeKind> tag_invoke(boost::json::try_value_to_tag<FoldingRangeKind>, const boost::json::value& source);

enum class SymbolKind : std::uint8_t {
  File = 1,
  Module = 2,
  Namespace = 3,
  Package = 4,
  Class = 5,
  Method = 6,
  Property = 7,
  Field = 8,
  Constructor = 9,
  Enum = 10,
  Interface = 11,
  Function = 12,
  Variable = 13,
  Constant = 14,
  String = 15,
  Number = 16,
  Boolean = 17,
  Array = 18,
  Object = 19,
  Key = 20,
  Null = 21,
  EnumMember = 22,
  Struct = 23,
  Event = 24,
  Operator = 25,
  TypeParameter = 26,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SymbolKind value);
boost::system::result<SymbolKind> tag_invoke(boost::json::try_value_to_tag<SymbolKind>, const boost::json::value& source);

enum class SymbolTag : std::uint8_t {
  Deprecated = 1,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SymbolTag value);
boost::system::result<SymbolTag> tag_invoke(boost::json::try_value_to_tag<SymbolTag>, const boost::json::value& source);

enum class UniquenessLevel : std::uint8_t {
  Document = 0,  // "document"
  Project = 1,  // "project"
  Group = 2,  // "group"
  Scheme = 3,  // "scheme"
  Global = 4,  // "global"
};
template <>
[[nodiscard]] std::optional<UniquenessLevel> enumerator_named<UniquenessLevel>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(UniquenessLevel value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, UniquenessLevel value);
boost::system::result<UniquenessLevel> tag_invoke(boost::json::try_value_to_tag<UniquenessLevel>, const boost::json::value& source);

enum class MonikerKind : std::uint8_t {
  Import = 0,  // "import"
  Export = 1,  // "export"
  Local = 2,  // "local"
};
template <>
[[nodiscard]] std::optional<MonikerKind> enumerator_named<MonikerKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(MonikerKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, MonikerKind value);
boost::system::result<MonikerKind> tag_invoke(boost::json::try_value_to_tag<MonikerKind>, const boost::json::value& source);

enum class InlayHintKind : std::uint8_t {
  Type = 1,
  Parameter = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, InlayHintKind value);
boost::system::result<InlayHintKind> tag_invoke(boost::json::try_value_to_tag<InlayHintKind>, const boost::json::value& source);

enum class MessageType : std::uint8_t {
  Error = 1,
  Warning = 2,
  Info = 3,
  Log = 4,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, MessageType value);
boost::system::result<MessageType> tag_invoke(boost::json::try_value_to_tag<MessageType>, const boost::json::value& source);

enum class TextDocumentSyncKind : std::uint8_t {
  None = 0,
  Full = 1,
  Incremental = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TextDocumentSyncKind value);
boost::system::result<TextDocumentSyncKind> tag_invoke(boost::json::try_value_to_tag<TextDocumentSyncKind>, const boost::json::value& source);

enum class CompletionItemKind : std::uint8_t {
  Text = 1,
  Method = 2,
  Function = 3,
  Constructor = 4,
  Field = 5,
  Variable = 6,
  Class = 7,
  Interface = 8,
  Module = 9,
  Property = 10,
  Unit = 11,
  Value = 12,
  Enum = 13,
  Keyword = 14,
  Snippet = 15,
  Color = 16,
  File = 17,
  Reference = 18,
  Folder = 19,
  EnumMember = 20,
  Constant = 21,
  Struct = 22,
  Event = 23,
  Operator = 24,
  TypeParameter = 25,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CompletionItemKind value);
boost::system::result<CompletionItemKind> tag_invoke(boost::json::try_value_to_tag<CompletionItemKind>, const boost::json::value& source);

enum class CompletionItemTag : std::uint8_t {
  Deprecated = 1,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CompletionItemTag value);
boost::system::result<CompletionItemTag> tag_invoke(boost::json::try_value_to_tag<CompletionItemTag>, const boost::json::value& source);

enum class InsertTextFormat : std::uint8_t {
  PlainText = 1,
  Snippet = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, InsertTextFormat value);
boost::system::result<InsertTextFormat> tag_invoke(boost::json::try_value_to_tag<InsertTextFormat>, const boost::json::value& source);

enum class InsertTextMode : std::uint8_t {
  AsIs = 1,
  AdjustIndentation = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, InsertTextMode value);
boost::system::result<InsertTextMode> tag_invoke(boost::json::try_value_to_tag<InsertTextMode>, const boost::json::value& source);

enum class DocumentHighlightKind : std::uint8_t {
  Text = 1,
  Read = 2,
  Write = 3,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DocumentHighlightKind value);
boost::system::result<DocumentHighlightKind> tag_invoke(boost::json::try_value_to_tag<DocumentHighlightKind>, const boost::json::value& source);

enum class CodeActionKind : std::uint8_t {
  Empty = 0,  // ""
  QuickFix = 1,  // "quickfix"
  Refactor = 2,  // "refactor"
  RefactorExtract = 3,  // "refactor.extract"
  RefactorInline = 4,  // "refactor.inline"
  RefactorRewrite = 5,  // "refactor.rewrite"
  Source = 6,  // "source"
  SourceOrganizeImports = 7,  // "source.organizeImports"
  SourceFixAll = 8,  // "source.fixAll"
};
template <>
[[nodiscard]] std::optional<CodeActionKind> enumerator_named<CodeActionKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(CodeActionKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CodeActionKind value);
boost::system::result<CodeActionKind> tag_invoke(boost::json::try_value_to_tag<CodeActionKind>, const boost::json::value& source);

enum class MarkupKind : std::uint8_t {
  PlainText = 0,  // "plaintext"
  Markdown = 1,  // "markdown"
};
template <>
[[nodiscard]] std::optional<MarkupKind> enumerator_named<MarkupKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(MarkupKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, MarkupKind value);
boost::system::result<MarkupKind> tag_invoke(boost::json::try_value_to_tag<MarkupKind>, const boost::json::value& source);

enum class PositionEncodingKind : std::uint8_t {
  UTF8 = 0,  // "utf-8"
  UTF16 = 1,  // "utf-16"
  UTF32 = 2,  // "utf-32"
};
template <>
[[nodiscard]] std::optional<PositionEncodingKind> enumerator_named<PositionEncodingKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(PositionEncodingKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, PositionEncodingKind value);
boost::system::result<PositionEncodingKind> tag_invoke(boost::json::try_value_to_tag<PositionEncodingKind>, const boost::json::value& source);

enum class FileChangeType : std::uint8_t {
  Created = 1,
  Changed = 2,
  Deleted = 3,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FileChangeType value);
boost::system::result<FileChangeType> tag_invoke(boost::json::try_value_to_tag<FileChangeType>, const boost::json::value& source);

enum class WatchKind : std::uint8_t {
  Create = 1,
  Change = 2,
  Delete = 4,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, WatchKind value);
boost::system::result<WatchKind> tag_invoke(boost::json::try_value_to_tag<WatchKind>, const boost::json::value& source);

enum class DiagnosticTag : std::uint8_t {
  Unnecessary = 1,
  Deprecated = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DiagnosticTag value);
boost::system::result<DiagnosticTag> tag_invoke(boost::json::try_value_to_tag<DiagnosticTag>, const boost::json::value& source);

enum class CompletionTriggerKind : std::uint8_t {
  Invoked = 1,
  TriggerCharacter = 2,
  TriggerForIncompleteCompletions = 3,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CompletionTriggerKind value);
boost::system::result<CompletionTriggerKind> tag_invoke(boost::json::try_value_to_tag<CompletionTriggerKind>, const boost::json::value& source);

enum class SignatureHelpTriggerKind : std::uint8_t {
  Invoked = 1,
  TriggerCharacter = 2,
  ContentChange = 3,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, SignatureHelpTriggerKind value);
boost::system::result<SignatureHelpTriggerKind> tag_invoke(boost::json::try_value_to_tag<SignatureHelpTriggerKind>, const boost::json::value& source);

enum class CodeActionTriggerKind : std::uint8_t {
  Invoked = 1,
  Automatic = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, CodeActionTriggerKind value);
boost::system::result<CodeActionTriggerKind> tag_invoke(boost::json::try_value_to_tag<CodeActionTriggerKind>, const boost::json::value& source);

enum class FileOperationPatternKind : std::uint8_t {
  File = 0,  // "file"
  Folder = 1,  // "folder"
};
template <>
[[nodiscard]] std::optional<FileOperationPatternKind> enumerator_named<FileOperationPatternKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(FileOperationPatternKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FileOperationPatternKind value);
boost::system::result<FileOperationPatternKind> tag_invoke(boost::json::try_value_to_tag<FileOperationPatternKind>, const boost::json::value& source);

enum class NotebookCellKind : std::uint8_t {
  Markup = 1,
  Code = 2,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, NotebookCellKind value);
boost::system::result<NotebookCellKind> tag_invoke(boost::json::try_value_to_tag<NotebookCellKind>, const boost::json::value& source);

enum class ResourceOperationKind : std::uint8_t {
  Create = 0,  // "create"
  Rename = 1,  // "rename"
  Delete = 2,  // "delete"
};
template <>
[[nodiscard]] std::optional<ResourceOperationKind> enumerator_named<ResourceOperationKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(ResourceOperationKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, ResourceOperationKind value);
boost::system::result<ResourceOperationKind> tag_invoke(boost::json::try_value_to_tag<ResourceOperationKind>, const boost::json::value& source);

enum class FailureHandlingKind : std::uint8_t {
  Abort = 0,  // "abort"
  Transactional = 1,  // "transactional"
  TextOnlyTransactional = 2,  // "textOnlyTransactional"
  Undo = 3,  // "undo"
};
template <>
[[nodiscard]] std::optional<FailureHandlingKind> enumerator_named<FailureHandlingKind>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(FailureHandlingKind value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, FailureHandlingKind value);
boost::system::result<FailureHandlingKind> tag_invoke(boost::json::try_value_to_tag<FailureHandlingKind>, const boost::json::value& source);

enum class PrepareSupportDefaultBehavior : std::uint8_t {
  Identifier = 1,
};
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, PrepareSupportDefaultBehavior value);
boost::system::result<PrepareSupportDefaultBehavior> tag_invoke(boost::json::try_value_to_tag<PrepareSupportDefaultBehavior>, const boost::json::value& source);

enum class TokenFormat : std::uint8_t {
  Relative = 0,  // "relative"
};
template <>
[[nodiscard]] std::optional<TokenFormat> enumerator_named<TokenFormat>(std::string_view name) noexcept;
/// The wire name; "unknown" for a value past the table.
[[nodiscard]] std::string_view wire_name(TokenFormat value) noexcept;
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TokenFormat value);
boost::system::result<TokenFormat> tag_invoke(boost::json::try_value_to_tag<TokenFormat>, const boost::json::value& source);

}  // namespace vorlan::protocol::lsp
