// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// The LSP records: one structure per record of the protocol, strings and
// arrays on polymorphic allocators, optional members as std::optional,
// unions as std::variant (an optional union begins with std::monostate).
// Their JSON conversions: protocol.lsp/generated/conversions.hpp.
#pragma once

#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/conversion.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <boost/system/result.hpp>
#include <boost/url/url.hpp>

#include "protocol.lsp/generated/enumerations.hpp"
#include "protocol.lsp/record_support.hpp"
#include "protocol/types.hpp"

namespace vorlan::protocol::lsp {

// Every record, declared in the model's order (literal records after their owner).
struct ImplementationParams;
struct Location;
struct ImplementationRegistrationOptions;
struct TypeDefinitionParams;
struct TypeDefinitionRegistrationOptions;
struct WorkspaceFolder;
struct DidChangeWorkspaceFoldersParams;
struct ConfigurationParams;
struct DocumentColorParams;
struct ColorInformation;
struct DocumentColorRegistrationOptions;
struct ColorPresentationParams;
struct ColorPresentation;
struct WorkDoneProgressOptions;
struct TextDocumentRegistrationOptions;
struct FoldingRangeParams;
struct FoldingRange;
struct FoldingRangeRegistrationOptions;
struct DeclarationParams;
struct DeclarationRegistrationOptions;
struct SelectionRangeParams;
struct SelectionRange;
struct SelectionRangeRegistrationOptions;
struct WorkDoneProgressCreateParams;
struct WorkDoneProgressCancelParams;
struct CallHierarchyPrepareParams;
struct CallHierarchyItem;
struct CallHierarchyRegistrationOptions;
struct CallHierarchyIncomingCallsParams;
struct CallHierarchyIncomingCall;
struct CallHierarchyOutgoingCallsParams;
struct CallHierarchyOutgoingCall;
struct SemanticTokensParams;
struct SemanticTokens;
struct SemanticTokensPartialResult;
struct SemanticTokensRegistrationOptions;
struct SemanticTokensDeltaParams;
struct SemanticTokensDelta;
struct SemanticTokensDeltaPartialResult;
struct SemanticTokensRangeParams;
struct ShowDocumentParams;
struct ShowDocumentResult;
struct LinkedEditingRangeParams;
struct LinkedEditingRanges;
struct LinkedEditingRangeRegistrationOptions;
struct CreateFilesParams;
struct WorkspaceEdit;
struct FileOperationRegistrationOptions;
struct RenameFilesParams;
struct DeleteFilesParams;
struct MonikerParams;
struct Moniker;
struct MonikerRegistrationOptions;
struct TypeHierarchyPrepareParams;
struct TypeHierarchyItem;
struct TypeHierarchyRegistrationOptions;
struct TypeHierarchySupertypesParams;
struct TypeHierarchySubtypesParams;
struct InlineValueParams;
struct InlineValueRegistrationOptions;
struct InlayHintParams;
struct InlayHint;
struct InlayHintRegistrationOptions;
struct DocumentDiagnosticParams;
struct DocumentDiagnosticReportPartialResult;
struct DiagnosticServerCancellationData;
struct DiagnosticRegistrationOptions;
struct WorkspaceDiagnosticParams;
struct WorkspaceDiagnosticReport;
struct WorkspaceDiagnosticReportPartialResult;
struct DidOpenNotebookDocumentParams;
struct DidChangeNotebookDocumentParams;
struct DidSaveNotebookDocumentParams;
struct DidCloseNotebookDocumentParams;
struct RegistrationParams;
struct UnregistrationParams;
struct InitializeParams;
struct InitializeResultServerInfo;
struct InitializeError;
struct InitializedParams;
struct DidChangeConfigurationParams;
struct DidChangeConfigurationRegistrationOptions;
struct ShowMessageParams;
struct ShowMessageRequestParams;
struct MessageActionItem;
struct LogMessageParams;
struct DidOpenTextDocumentParams;
struct DidChangeTextDocumentParams;
struct TextDocumentChangeRegistrationOptions;
struct DidCloseTextDocumentParams;
struct DidSaveTextDocumentParams;
struct TextDocumentSaveRegistrationOptions;
struct WillSaveTextDocumentParams;
struct DidChangeWatchedFilesParams;
struct DidChangeWatchedFilesRegistrationOptions;
struct PublishDiagnosticsParams;
struct CompletionParams;
struct CompletionItem;
struct CompletionList;
struct CompletionListItemDefaults;
struct CompletionListItemDefaultsEditRange;
struct CompletionRegistrationOptions;
struct HoverParams;
struct Hover;
struct HoverRegistrationOptions;
struct SignatureHelpParams;
struct SignatureHelp;
struct SignatureHelpRegistrationOptions;
struct DefinitionParams;
struct DefinitionRegistrationOptions;
struct ReferenceParams;
struct ReferenceRegistrationOptions;
struct DocumentHighlightParams;
struct DocumentHighlight;
struct DocumentHighlightRegistrationOptions;
struct DocumentSymbolParams;
struct SymbolInformation;
struct DocumentSymbol;
struct DocumentSymbolRegistrationOptions;
struct CodeActionParams;
struct Command;
struct CodeAction;
struct CodeActionDisabled;
struct CodeActionRegistrationOptions;
struct WorkspaceSymbolParams;
struct WorkspaceSymbol;
struct WorkspaceSymbolLocation;
struct WorkspaceSymbolRegistrationOptions;
struct CodeLensParams;
struct CodeLens;
struct CodeLensRegistrationOptions;
struct DocumentLinkParams;
struct DocumentLink;
struct DocumentLinkRegistrationOptions;
struct DocumentFormattingParams;
struct DocumentFormattingRegistrationOptions;
struct DocumentRangeFormattingParams;
struct DocumentRangeFormattingRegistrationOptions;
struct DocumentOnTypeFormattingParams;
struct DocumentOnTypeFormattingRegistrationOptions;
struct RenameParams;
struct RenameRegistrationOptions;
struct PrepareRenameParams;
struct ExecuteCommandParams;
struct ExecuteCommandRegistrationOptions;
struct ApplyWorkspaceEditParams;
struct ApplyWorkspaceEditResult;
struct WorkDoneProgressBegin;
struct WorkDoneProgressReport;
struct WorkDoneProgressEnd;
struct TextDocumentPositionParams;
struct WorkDoneProgressParams;
struct PartialResultParams;
struct LocationLink;
struct ImplementationOptions;
struct StaticRegistrationOptions;
struct TypeDefinitionOptions;
struct WorkspaceFoldersChangeEvent;
struct ConfigurationItem;
struct TextDocumentIdentifier;
struct Color;
struct DocumentColorOptions;
struct FoldingRangeOptions;
struct DeclarationOptions;
struct SelectionRangeOptions;
struct CallHierarchyOptions;
struct SemanticTokensOptions;
struct SemanticTokensOptionsRange;
struct SemanticTokensOptionsFull;
struct SemanticTokensEdit;
struct LinkedEditingRangeOptions;
struct FileCreate;
struct TextDocumentEdit;
struct CreateFileOp;
struct RenameFileOp;
struct DeleteFileOp;
struct ChangeAnnotation;
struct FileOperationFilter;
struct FileRename;
struct FileDelete;
struct MonikerOptions;
struct TypeHierarchyOptions;
struct InlineValueContext;
struct InlineValueText;
struct InlineValueVariableLookup;
struct InlineValueEvaluatableExpression;
struct InlineValueOptions;
struct InlayHintLabelPart;
struct MarkupContent;
struct InlayHintOptions;
struct RelatedFullDocumentDiagnosticReport;
struct RelatedUnchangedDocumentDiagnosticReport;
struct FullDocumentDiagnosticReport;
struct UnchangedDocumentDiagnosticReport;
struct DiagnosticOptions;
struct PreviousResultId;
struct NotebookDocument;
struct TextDocumentItem;
struct VersionedNotebookDocumentIdentifier;
struct NotebookDocumentChangeEvent;
struct NotebookDocumentChangeEventCells;
struct NotebookDocumentChangeEventCellsStructure;
struct NotebookDocumentChangeEventCellsTextContent;
struct NotebookDocumentIdentifier;
struct Registration;
struct Unregistration;
struct _InitializeParams;
struct _InitializeParamsClientInfo;
struct WorkspaceFoldersInitializeParams;
struct ServerCapabilitiesWorkspace;
struct VersionedTextDocumentIdentifier;
struct SaveOptions;
struct FileEvent;
struct FileSystemWatcher;
struct Diagnostic;
struct CompletionContext;
struct CompletionItemLabelDetails;
struct InsertReplaceEdit;
struct CompletionOptions;
struct CompletionOptionsCompletionItem;
struct HoverOptions;
struct SignatureHelpContext;
struct SignatureInformation;
struct SignatureHelpOptions;
struct DefinitionOptions;
struct ReferenceContext;
struct ReferenceOptions;
struct DocumentHighlightOptions;
struct BaseSymbolInformation;
struct DocumentSymbolOptions;
struct CodeActionContext;
struct CodeActionOptions;
struct WorkspaceSymbolOptions;
struct CodeLensOptions;
struct DocumentLinkOptions;
struct FormattingOptions;
struct DocumentFormattingOptions;
struct DocumentRangeFormattingOptions;
struct DocumentOnTypeFormattingOptions;
struct RenameOptions;
struct ExecuteCommandOptions;
struct SemanticTokensLegend;
struct OptionalVersionedTextDocumentIdentifier;
struct AnnotatedTextEdit;
struct ResourceOperation;
struct CreateFileOptions;
struct RenameFileOptions;
struct DeleteFileOptions;
struct FileOperationPattern;
struct WorkspaceFullDocumentDiagnosticReport;
struct WorkspaceUnchangedDocumentDiagnosticReport;
struct NotebookCell;
struct NotebookCellArrayChange;
struct ClientCapabilities;
struct TextDocumentSyncOptions;
struct NotebookDocumentSyncOptions;
struct NotebookDocumentSyncOptionsNotebookSelector;
struct NotebookDocumentSyncOptionsNotebookSelectorCells;
struct NotebookDocumentSyncOptionsNotebookSelector0;
struct NotebookDocumentSyncOptionsNotebookSelector0Cells;
struct NotebookDocumentSyncRegistrationOptions;
struct WorkspaceFoldersServerCapabilities;
struct FileOperationOptions;
struct CodeDescription;
struct DiagnosticRelatedInformation;
struct ParameterInformation;
struct NotebookCellTextDocumentFilter;
struct FileOperationPatternOptions;
struct ExecutionSummary;
struct WorkspaceClientCapabilities;
struct TextDocumentClientCapabilities;
struct NotebookDocumentClientCapabilities;
struct WindowClientCapabilities;
struct GeneralClientCapabilities;
struct GeneralClientCapabilitiesStaleRequestSupport;
struct RelativePattern;
struct WorkspaceEditClientCapabilities;
struct WorkspaceEditClientCapabilitiesChangeAnnotationSupport;
struct DidChangeConfigurationClientCapabilities;
struct DidChangeWatchedFilesClientCapabilities;
struct WorkspaceSymbolClientCapabilities;
struct WorkspaceSymbolClientCapabilitiesSymbolKind;
struct WorkspaceSymbolClientCapabilitiesTagSupport;
struct WorkspaceSymbolClientCapabilitiesResolveSupport;
struct ExecuteCommandClientCapabilities;
struct SemanticTokensWorkspaceClientCapabilities;
struct CodeLensWorkspaceClientCapabilities;
struct FileOperationClientCapabilities;
struct InlineValueWorkspaceClientCapabilities;
struct InlayHintWorkspaceClientCapabilities;
struct DiagnosticWorkspaceClientCapabilities;
struct TextDocumentSyncClientCapabilities;
struct CompletionClientCapabilities;
struct CompletionClientCapabilitiesCompletionItem;
struct CompletionClientCapabilitiesCompletionItemTagSupport;
struct CompletionClientCapabilitiesCompletionItemResolveSupport;
struct CompletionClientCapabilitiesCompletionItemInsertTextModeSupport;
struct CompletionClientCapabilitiesCompletionItemKind;
struct CompletionClientCapabilitiesCompletionList;
struct HoverClientCapabilities;
struct SignatureHelpClientCapabilities;
struct SignatureHelpClientCapabilitiesSignatureInformation;
struct SignatureHelpClientCapabilitiesSignatureInformationParameterInformation;
struct DeclarationClientCapabilities;
struct DefinitionClientCapabilities;
struct TypeDefinitionClientCapabilities;
struct ImplementationClientCapabilities;
struct ReferenceClientCapabilities;
struct DocumentHighlightClientCapabilities;
struct DocumentSymbolClientCapabilities;
struct DocumentSymbolClientCapabilitiesSymbolKind;
struct DocumentSymbolClientCapabilitiesTagSupport;
struct CodeActionClientCapabilities;
struct CodeActionClientCapabilitiesCodeActionLiteralSupport;
struct CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind;
struct CodeActionClientCapabilitiesResolveSupport;
struct CodeLensClientCapabilities;
struct DocumentLinkClientCapabilities;
struct DocumentColorClientCapabilities;
struct DocumentFormattingClientCapabilities;
struct DocumentRangeFormattingClientCapabilities;
struct DocumentOnTypeFormattingClientCapabilities;
struct RenameClientCapabilities;
struct FoldingRangeClientCapabilities;
struct FoldingRangeClientCapabilitiesFoldingRangeKind;
struct FoldingRangeClientCapabilitiesFoldingRange;
struct SelectionRangeClientCapabilities;
struct PublishDiagnosticsClientCapabilities;
struct PublishDiagnosticsClientCapabilitiesTagSupport;
struct CallHierarchyClientCapabilities;
struct SemanticTokensClientCapabilities;
struct SemanticTokensClientCapabilitiesRequests;
struct SemanticTokensClientCapabilitiesRequestsRange;
struct SemanticTokensClientCapabilitiesRequestsFull;
struct LinkedEditingRangeClientCapabilities;
struct MonikerClientCapabilities;
struct TypeHierarchyClientCapabilities;
struct InlineValueClientCapabilities;
struct InlayHintClientCapabilities;
struct InlayHintClientCapabilitiesResolveSupport;
struct DiagnosticClientCapabilities;
struct NotebookDocumentSyncClientCapabilities;
struct ShowMessageRequestClientCapabilities;
struct ShowMessageRequestClientCapabilitiesMessageActionItem;
struct ShowDocumentClientCapabilities;
struct RegularExpressionsClientCapabilities;
struct MarkdownClientCapabilities;
struct TextDocumentColorPresentationRequestRegistrationOptions;
struct PrepareRenameResult0;
struct PrepareRenameResult1;
struct TextDocumentContentChangeEvent0;
struct TextDocumentContentChangeEvent1;
struct MarkedString0;
struct TextDocumentFilter0;
struct TextDocumentFilter1;
struct TextDocumentFilter2;
struct NotebookDocumentFilter0;
struct NotebookDocumentFilter1;
struct NotebookDocumentFilter2;

// Definitions, each after everything it holds by value.

struct TextDocumentIdentifier {
  boost::urls::url uri;

  friend bool operator==(const TextDocumentIdentifier&, const TextDocumentIdentifier&) = default;
};

struct TextDocumentPositionParams {
  TextDocumentIdentifier textDocument;
  Position position{};

  friend bool operator==(const TextDocumentPositionParams&, const TextDocumentPositionParams&) = default;
};

struct ImplementationParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const ImplementationParams&, const ImplementationParams&) = default;
};

struct Location {
  boost::urls::url uri;
  Range range{};

  friend bool operator==(const Location&, const Location&) = default;
};

struct TextDocumentFilter0 {
  std::pmr::string language;
  std::optional<std::pmr::string> scheme;
  std::optional<std::pmr::string> pattern;

  friend bool operator==(const TextDocumentFilter0&, const TextDocumentFilter0&) = default;
};

struct TextDocumentFilter1 {
  std::optional<std::pmr::string> language;
  std::pmr::string scheme;
  std::optional<std::pmr::string> pattern;

  friend bool operator==(const TextDocumentFilter1&, const TextDocumentFilter1&) = default;
};

struct TextDocumentFilter2 {
  std::optional<std::pmr::string> language;
  std::optional<std::pmr::string> scheme;
  std::pmr::string pattern;

  friend bool operator==(const TextDocumentFilter2&, const TextDocumentFilter2&) = default;
};

using TextDocumentFilter = std::variant<TextDocumentFilter0, TextDocumentFilter1, TextDocumentFilter2>;

struct NotebookDocumentFilter0 {
  std::pmr::string notebookType;
  std::optional<std::pmr::string> scheme;
  std::optional<std::pmr::string> pattern;

  friend bool operator==(const NotebookDocumentFilter0&, const NotebookDocumentFilter0&) = default;
};

struct NotebookDocumentFilter1 {
  std::optional<std::pmr::string> notebookType;
  std::pmr::string scheme;
  std::optional<std::pmr::string> pattern;

  friend bool operator==(const NotebookDocumentFilter1&, const NotebookDocumentFilter1&) = default;
};

struct NotebookDocumentFilter2 {
  std::optional<std::pmr::string> notebookType;
  std::optional<std::pmr::string> scheme;
  std::pmr::string pattern;

  friend bool operator==(const NotebookDocumentFilter2&, const NotebookDocumentFilter2&) = default;
};

using NotebookDocumentFilter = std::variant<NotebookDocumentFilter0, NotebookDocumentFilter1, NotebookDocumentFilter2>;

struct NotebookCellTextDocumentFilter {
  std::variant<std::pmr::string, NotebookDocumentFilter> notebook;
  std::optional<std::pmr::string> language;

  friend bool operator==(const NotebookCellTextDocumentFilter&, const NotebookCellTextDocumentFilter&) = default;
};

using DocumentFilter = std::variant<TextDocumentFilter, NotebookCellTextDocumentFilter>;

using DocumentSelector = std::pmr::vector<DocumentFilter>;

struct TextDocumentRegistrationOptions {
  std::optional<DocumentSelector> documentSelector;  // written as null when empty

  friend bool operator==(const TextDocumentRegistrationOptions&, const TextDocumentRegistrationOptions&) = default;
};

struct ImplementationOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const ImplementationOptions&, const ImplementationOptions&) = default;
};

struct ImplementationRegistrationOptions : TextDocumentRegistrationOptions, ImplementationOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const ImplementationRegistrationOptions&, const ImplementationRegistrationOptions&) = default;
};

struct TypeDefinitionParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const TypeDefinitionParams&, const TypeDefinitionParams&) = default;
};

struct TypeDefinitionOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const TypeDefinitionOptions&, const TypeDefinitionOptions&) = default;
};

struct TypeDefinitionRegistrationOptions : TextDocumentRegistrationOptions, TypeDefinitionOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const TypeDefinitionRegistrationOptions&, const TypeDefinitionRegistrationOptions&) = default;
};

struct WorkspaceFolder {
  boost::urls::url uri;
  std::pmr::string name;

  friend bool operator==(const WorkspaceFolder&, const WorkspaceFolder&) = default;
};

struct WorkspaceFoldersChangeEvent {
  std::pmr::vector<WorkspaceFolder> added;
  std::pmr::vector<WorkspaceFolder> removed;

  friend bool operator==(const WorkspaceFoldersChangeEvent&, const WorkspaceFoldersChangeEvent&) = default;
};

struct DidChangeWorkspaceFoldersParams {
  WorkspaceFoldersChangeEvent event;

  friend bool operator==(const DidChangeWorkspaceFoldersParams&, const DidChangeWorkspaceFoldersParams&) = default;
};

struct ConfigurationItem {
  std::optional<std::pmr::string> scopeUri;
  std::optional<std::pmr::string> section;

  friend bool operator==(const ConfigurationItem&, const ConfigurationItem&) = default;
};

struct ConfigurationParams {
  std::pmr::vector<ConfigurationItem> items;

  friend bool operator==(const ConfigurationParams&, const ConfigurationParams&) = default;
};

struct DocumentColorParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;

  friend bool operator==(const DocumentColorParams&, const DocumentColorParams&) = default;
};

struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;

  friend bool operator==(const Color&, const Color&) = default;
};

struct ColorInformation {
  Range range{};
  Color color;

  friend bool operator==(const ColorInformation&, const ColorInformation&) = default;
};

struct DocumentColorOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const DocumentColorOptions&, const DocumentColorOptions&) = default;
};

struct DocumentColorRegistrationOptions : TextDocumentRegistrationOptions, DocumentColorOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const DocumentColorRegistrationOptions&, const DocumentColorRegistrationOptions&) = default;
};

struct ColorPresentationParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;
  Color color;
  Range range{};

  friend bool operator==(const ColorPresentationParams&, const ColorPresentationParams&) = default;
};

struct ColorPresentation {
  std::pmr::string label;
  std::optional<TextEdit> textEdit;
  std::optional<std::pmr::vector<TextEdit>> additionalTextEdits;

  friend bool operator==(const ColorPresentation&, const ColorPresentation&) = default;
};

struct WorkDoneProgressOptions {
  std::optional<bool> workDoneProgress;

  friend bool operator==(const WorkDoneProgressOptions&, const WorkDoneProgressOptions&) = default;
};

struct FoldingRangeParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;

  friend bool operator==(const FoldingRangeParams&, const FoldingRangeParams&) = default;
};

struct FoldingRange {
  unsigned long long startLine = 0;
  std::optional<unsigned long long> startCharacter;
  unsigned long long endLine = 0;
  std::optional<unsigned long long> endCharacter;
  std::optional<FoldingRangeKind> kind;
  std::optional<std::pmr::string> collapsedText;

  friend bool operator==(const FoldingRange&, const FoldingRange&) = default;
};

struct FoldingRangeOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const FoldingRangeOptions&, const FoldingRangeOptions&) = default;
};

struct FoldingRangeRegistrationOptions : TextDocumentRegistrationOptions, FoldingRangeOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const FoldingRangeRegistrationOptions&, const FoldingRangeRegistrationOptions&) = default;
};

struct DeclarationParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const DeclarationParams&, const DeclarationParams&) = default;
};

struct DeclarationOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const DeclarationOptions&, const DeclarationOptions&) = default;
};

struct DeclarationRegistrationOptions : DeclarationOptions, TextDocumentRegistrationOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const DeclarationRegistrationOptions&, const DeclarationRegistrationOptions&) = default;
};

struct SelectionRangeParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;
  std::pmr::vector<Position> positions;

  friend bool operator==(const SelectionRangeParams&, const SelectionRangeParams&) = default;
};

struct SelectionRange {
  Range range{};
  std::optional<std::unique_ptr<SelectionRange>> parent;  // nested levels: written and destroyed without recursion

  SelectionRange() = default;
  SelectionRange(SelectionRange&&) = default;
  SelectionRange& operator=(SelectionRange&&) = default;
  ~SelectionRange() { detail::dismantle_links(parent, &SelectionRange::parent); }
};

struct SelectionRangeOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const SelectionRangeOptions&, const SelectionRangeOptions&) = default;
};

struct SelectionRangeRegistrationOptions : SelectionRangeOptions, TextDocumentRegistrationOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const SelectionRangeRegistrationOptions&, const SelectionRangeRegistrationOptions&) = default;
};

struct WorkDoneProgressCreateParams {
  ProgressToken token{};

  friend bool operator==(const WorkDoneProgressCreateParams&, const WorkDoneProgressCreateParams&) = default;
};

struct WorkDoneProgressCancelParams {
  ProgressToken token{};

  friend bool operator==(const WorkDoneProgressCancelParams&, const WorkDoneProgressCancelParams&) = default;
};

struct CallHierarchyPrepareParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;

  friend bool operator==(const CallHierarchyPrepareParams&, const CallHierarchyPrepareParams&) = default;
};

struct CallHierarchyItem {
  std::pmr::string name;
  SymbolKind kind{};
  std::optional<std::pmr::vector<SymbolTag>> tags;
  std::optional<std::pmr::string> detail;
  boost::urls::url uri;
  Range range{};
  Range selectionRange{};
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const CallHierarchyItem&, const CallHierarchyItem&) = default;
};

struct CallHierarchyOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const CallHierarchyOptions&, const CallHierarchyOptions&) = default;
};

struct CallHierarchyRegistrationOptions : TextDocumentRegistrationOptions, CallHierarchyOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const CallHierarchyRegistrationOptions&, const CallHierarchyRegistrationOptions&) = default;
};

struct CallHierarchyIncomingCallsParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  CallHierarchyItem item;

  friend bool operator==(const CallHierarchyIncomingCallsParams&, const CallHierarchyIncomingCallsParams&) = default;
};

struct CallHierarchyIncomingCall {
  CallHierarchyItem from;
  std::pmr::vector<Range> fromRanges;

  friend bool operator==(const CallHierarchyIncomingCall&, const CallHierarchyIncomingCall&) = default;
};

struct CallHierarchyOutgoingCallsParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  CallHierarchyItem item;

  friend bool operator==(const CallHierarchyOutgoingCallsParams&, const CallHierarchyOutgoingCallsParams&) = default;
};

struct CallHierarchyOutgoingCall {
  CallHierarchyItem to;
  std::pmr::vector<Range> fromRanges;

  friend bool operator==(const CallHierarchyOutgoingCall&, const CallHierarchyOutgoingCall&) = default;
};

struct SemanticTokensParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;

  friend bool operator==(const SemanticTokensParams&, const SemanticTokensParams&) = default;
};

struct SemanticTokens {
  std::optional<std::pmr::string> resultId;
  std::pmr::vector<unsigned long long> data;

  friend bool operator==(const SemanticTokens&, const SemanticTokens&) = default;
};

struct SemanticTokensPartialResult {
  std::pmr::vector<unsigned long long> data;

  friend bool operator==(const SemanticTokensPartialResult&, const SemanticTokensPartialResult&) = default;
};

struct SemanticTokensLegend {
  std::pmr::vector<std::pmr::string> tokenTypes;
  std::pmr::vector<std::pmr::string> tokenModifiers;

  friend bool operator==(const SemanticTokensLegend&, const SemanticTokensLegend&) = default;
};

struct SemanticTokensOptionsRange {

  friend bool operator==(const SemanticTokensOptionsRange&, const SemanticTokensOptionsRange&) = default;
};

struct SemanticTokensOptionsFull {
  std::optional<bool> delta;

  friend bool operator==(const SemanticTokensOptionsFull&, const SemanticTokensOptionsFull&) = default;
};

struct SemanticTokensOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  SemanticTokensLegend legend;
  std::variant<std::monostate, bool, SemanticTokensOptionsRange> range;
  std::variant<std::monostate, bool, SemanticTokensOptionsFull> full;

  friend bool operator==(const SemanticTokensOptions&, const SemanticTokensOptions&) = default;
};

struct SemanticTokensRegistrationOptions : TextDocumentRegistrationOptions, SemanticTokensOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const SemanticTokensRegistrationOptions&, const SemanticTokensRegistrationOptions&) = default;
};

struct SemanticTokensDeltaParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;
  std::pmr::string previousResultId;

  friend bool operator==(const SemanticTokensDeltaParams&, const SemanticTokensDeltaParams&) = default;
};

struct SemanticTokensEdit {
  unsigned long long start = 0;
  unsigned long long deleteCount = 0;
  std::optional<std::pmr::vector<unsigned long long>> data;

  friend bool operator==(const SemanticTokensEdit&, const SemanticTokensEdit&) = default;
};

struct SemanticTokensDelta {
  std::optional<std::pmr::string> resultId;
  std::pmr::vector<SemanticTokensEdit> edits;

  friend bool operator==(const SemanticTokensDelta&, const SemanticTokensDelta&) = default;
};

struct SemanticTokensDeltaPartialResult {
  std::pmr::vector<SemanticTokensEdit> edits;

  friend bool operator==(const SemanticTokensDeltaPartialResult&, const SemanticTokensDeltaPartialResult&) = default;
};

struct SemanticTokensRangeParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;
  Range range{};

  friend bool operator==(const SemanticTokensRangeParams&, const SemanticTokensRangeParams&) = default;
};

struct ShowDocumentParams {
  boost::urls::url uri;
  std::optional<bool> external;
  std::optional<bool> takeFocus;
  std::optional<Range> selection;

  friend bool operator==(const ShowDocumentParams&, const ShowDocumentParams&) = default;
};

struct ShowDocumentResult {
  bool success = false;

  friend bool operator==(const ShowDocumentResult&, const ShowDocumentResult&) = default;
};

struct LinkedEditingRangeParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;

  friend bool operator==(const LinkedEditingRangeParams&, const LinkedEditingRangeParams&) = default;
};

struct LinkedEditingRanges {
  std::pmr::vector<Range> ranges;
  std::optional<std::pmr::string> wordPattern;

  friend bool operator==(const LinkedEditingRanges&, const LinkedEditingRanges&) = default;
};

struct LinkedEditingRangeOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const LinkedEditingRangeOptions&, const LinkedEditingRangeOptions&) = default;
};

struct LinkedEditingRangeRegistrationOptions : TextDocumentRegistrationOptions, LinkedEditingRangeOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const LinkedEditingRangeRegistrationOptions&, const LinkedEditingRangeRegistrationOptions&) = default;
};

struct FileCreate {
  std::pmr::string uri;

  friend bool operator==(const FileCreate&, const FileCreate&) = default;
};

struct CreateFilesParams {
  std::pmr::vector<FileCreate> files;

  friend bool operator==(const CreateFilesParams&, const CreateFilesParams&) = default;
};

using ChangeAnnotationIdentifier = std::pmr::string;

struct ResourceOperation {
  std::pmr::string kind;
  std::optional<ChangeAnnotationIdentifier> annotationId;

  friend bool operator==(const ResourceOperation&, const ResourceOperation&) = default;
};

struct CreateFileOptions {
  std::optional<bool> overwrite;
  std::optional<bool> ignoreIfExists;

  friend bool operator==(const CreateFileOptions&, const CreateFileOptions&) = default;
};

/// The protocol's CreateFile.
struct CreateFileOp : ResourceOperation {
  // "kind" is always "create" (not held)
  boost::urls::url uri;
  std::optional<CreateFileOptions> options;

  friend bool operator==(const CreateFileOp&, const CreateFileOp&) = default;
};

struct DeleteFileOptions {
  std::optional<bool> recursive;
  std::optional<bool> ignoreIfNotExists;

  friend bool operator==(const DeleteFileOptions&, const DeleteFileOptions&) = default;
};

/// The protocol's DeleteFile.
struct DeleteFileOp : ResourceOperation {
  // "kind" is always "delete" (not held)
  boost::urls::url uri;
  std::optional<DeleteFileOptions> options;

  friend bool operator==(const DeleteFileOp&, const DeleteFileOp&) = default;
};

struct RenameFileOptions {
  std::optional<bool> overwrite;
  std::optional<bool> ignoreIfExists;

  friend bool operator==(const RenameFileOptions&, const RenameFileOptions&) = default;
};

/// The protocol's RenameFile.
struct RenameFileOp : ResourceOperation {
  // "kind" is always "rename" (not held)
  boost::urls::url oldUri;
  boost::urls::url newUri;
  std::optional<RenameFileOptions> options;

  friend bool operator==(const RenameFileOp&, const RenameFileOp&) = default;
};

struct OptionalVersionedTextDocumentIdentifier : TextDocumentIdentifier {
  std::optional<long long> version;  // written as null when empty

  friend bool operator==(const OptionalVersionedTextDocumentIdentifier&, const OptionalVersionedTextDocumentIdentifier&) = default;
};

struct AnnotatedTextEdit : TextEdit {
  ChangeAnnotationIdentifier annotationId;

  friend bool operator==(const AnnotatedTextEdit&, const AnnotatedTextEdit&) = default;
};

struct TextDocumentEdit {
  OptionalVersionedTextDocumentIdentifier textDocument;
  std::pmr::vector<std::variant<TextEdit, AnnotatedTextEdit>> edits;

  friend bool operator==(const TextDocumentEdit&, const TextDocumentEdit&) = default;
};

struct ChangeAnnotation {
  std::pmr::string label;
  std::optional<bool> needsConfirmation;
  std::optional<std::pmr::string> description;

  friend bool operator==(const ChangeAnnotation&, const ChangeAnnotation&) = default;
};

struct WorkspaceEdit {
  std::optional<UrlMap<std::pmr::vector<TextEdit>>> changes;
  std::optional<std::pmr::vector<std::variant<TextDocumentEdit, CreateFileOp, RenameFileOp, DeleteFileOp>>> documentChanges;
  std::optional<StringMap<ChangeAnnotation>> changeAnnotations;

  friend bool operator==(const WorkspaceEdit&, const WorkspaceEdit&) = default;
};

struct FileOperationPatternOptions {
  std::optional<bool> ignoreCase;

  friend bool operator==(const FileOperationPatternOptions&, const FileOperationPatternOptions&) = default;
};

struct FileOperationPattern {
  std::pmr::string glob;
  std::optional<FileOperationPatternKind> matches;
  std::optional<FileOperationPatternOptions> options;

  friend bool operator==(const FileOperationPattern&, const FileOperationPattern&) = default;
};

struct FileOperationFilter {
  std::optional<std::pmr::string> scheme;
  FileOperationPattern pattern;

  friend bool operator==(const FileOperationFilter&, const FileOperationFilter&) = default;
};

struct FileOperationRegistrationOptions {
  std::pmr::vector<FileOperationFilter> filters;

  friend bool operator==(const FileOperationRegistrationOptions&, const FileOperationRegistrationOptions&) = default;
};

struct FileRename {
  std::pmr::string oldUri;
  std::pmr::string newUri;

  friend bool operator==(const FileRename&, const FileRename&) = default;
};

struct RenameFilesParams {
  std::pmr::vector<FileRename> files;

  friend bool operator==(const RenameFilesParams&, const RenameFilesParams&) = default;
};

struct FileDelete {
  std::pmr::string uri;

  friend bool operator==(const FileDelete&, const FileDelete&) = default;
};

struct DeleteFilesParams {
  std::pmr::vector<FileDelete> files;

  friend bool operator==(const DeleteFilesParams&, const DeleteFilesParams&) = default;
};

struct MonikerParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const MonikerParams&, const MonikerParams&) = default;
};

struct Moniker {
  std::pmr::string scheme;
  std::pmr::string identifier;
  UniquenessLevel unique{};
  std::optional<MonikerKind> kind;

  friend bool operator==(const Moniker&, const Moniker&) = default;
};

struct MonikerOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const MonikerOptions&, const MonikerOptions&) = default;
};

struct MonikerRegistrationOptions : TextDocumentRegistrationOptions, MonikerOptions {

  friend bool operator==(const MonikerRegistrationOptions&, const MonikerRegistrationOptions&) = default;
};

struct TypeHierarchyPrepareParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;

  friend bool operator==(const TypeHierarchyPrepareParams&, const TypeHierarchyPrepareParams&) = default;
};

struct TypeHierarchyItem {
  std::pmr::string name;
  SymbolKind kind{};
  std::optional<std::pmr::vector<SymbolTag>> tags;
  std::optional<std::pmr::string> detail;
  boost::urls::url uri;
  Range range{};
  Range selectionRange{};
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const TypeHierarchyItem&, const TypeHierarchyItem&) = default;
};

struct TypeHierarchyOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const TypeHierarchyOptions&, const TypeHierarchyOptions&) = default;
};

struct TypeHierarchyRegistrationOptions : TextDocumentRegistrationOptions, TypeHierarchyOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const TypeHierarchyRegistrationOptions&, const TypeHierarchyRegistrationOptions&) = default;
};

struct TypeHierarchySupertypesParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TypeHierarchyItem item;

  friend bool operator==(const TypeHierarchySupertypesParams&, const TypeHierarchySupertypesParams&) = default;
};

struct TypeHierarchySubtypesParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TypeHierarchyItem item;

  friend bool operator==(const TypeHierarchySubtypesParams&, const TypeHierarchySubtypesParams&) = default;
};

struct InlineValueContext {
  long long frameId = 0;
  Range stoppedLocation{};

  friend bool operator==(const InlineValueContext&, const InlineValueContext&) = default;
};

struct InlineValueParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  TextDocumentIdentifier textDocument;
  Range range{};
  InlineValueContext context;

  friend bool operator==(const InlineValueParams&, const InlineValueParams&) = default;
};

struct InlineValueOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const InlineValueOptions&, const InlineValueOptions&) = default;
};

struct InlineValueRegistrationOptions : InlineValueOptions, TextDocumentRegistrationOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const InlineValueRegistrationOptions&, const InlineValueRegistrationOptions&) = default;
};

struct InlayHintParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  TextDocumentIdentifier textDocument;
  Range range{};

  friend bool operator==(const InlayHintParams&, const InlayHintParams&) = default;
};

struct MarkupContent {
  MarkupKind kind{};
  std::pmr::string value;

  friend bool operator==(const MarkupContent&, const MarkupContent&) = default;
};

struct Command {
  std::pmr::string title;
  std::pmr::string command;
  std::optional<std::pmr::vector<boost::json::value>> arguments;

  friend bool operator==(const Command&, const Command&) = default;
};

struct InlayHintLabelPart {
  std::pmr::string value;
  std::variant<std::monostate, std::pmr::string, MarkupContent> tooltip;
  std::optional<Location> location;
  std::optional<Command> command;

  friend bool operator==(const InlayHintLabelPart&, const InlayHintLabelPart&) = default;
};

struct InlayHint {
  Position position{};
  std::variant<std::pmr::string, std::pmr::vector<InlayHintLabelPart>> label;
  std::optional<InlayHintKind> kind;
  std::optional<std::pmr::vector<TextEdit>> textEdits;
  std::variant<std::monostate, std::pmr::string, MarkupContent> tooltip;
  std::optional<bool> paddingLeft;
  std::optional<bool> paddingRight;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const InlayHint&, const InlayHint&) = default;
};

struct InlayHintOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<bool> resolveProvider;

  friend bool operator==(const InlayHintOptions&, const InlayHintOptions&) = default;
};

struct InlayHintRegistrationOptions : InlayHintOptions, TextDocumentRegistrationOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const InlayHintRegistrationOptions&, const InlayHintRegistrationOptions&) = default;
};

struct DocumentDiagnosticParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;
  std::optional<std::pmr::string> identifier;
  std::optional<std::pmr::string> previousResultId;

  friend bool operator==(const DocumentDiagnosticParams&, const DocumentDiagnosticParams&) = default;
};

struct CodeDescription {
  boost::urls::url href;

  friend bool operator==(const CodeDescription&, const CodeDescription&) = default;
};

struct DiagnosticRelatedInformation {
  Location location;
  std::pmr::string message;

  friend bool operator==(const DiagnosticRelatedInformation&, const DiagnosticRelatedInformation&) = default;
};

struct Diagnostic {
  Range range{};
  std::optional<DiagnosticSeverity> severity;
  std::variant<std::monostate, long long, std::pmr::string> code;
  std::optional<CodeDescription> codeDescription;
  std::optional<std::pmr::string> source;
  std::pmr::string message;
  std::optional<std::pmr::vector<DiagnosticTag>> tags;
  std::optional<std::pmr::vector<DiagnosticRelatedInformation>> relatedInformation;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

struct FullDocumentDiagnosticReport {
  // "kind" is always "full" (not held)
  std::optional<std::pmr::string> resultId;
  std::pmr::vector<Diagnostic> items;

  friend bool operator==(const FullDocumentDiagnosticReport&, const FullDocumentDiagnosticReport&) = default;
};

struct UnchangedDocumentDiagnosticReport {
  // "kind" is always "unchanged" (not held)
  std::pmr::string resultId;

  friend bool operator==(const UnchangedDocumentDiagnosticReport&, const UnchangedDocumentDiagnosticReport&) = default;
};

struct DocumentDiagnosticReportPartialResult {
  UrlMap<std::variant<FullDocumentDiagnosticReport, UnchangedDocumentDiagnosticReport>> relatedDocuments;

  friend bool operator==(const DocumentDiagnosticReportPartialResult&, const DocumentDiagnosticReportPartialResult&) = default;
};

struct DiagnosticServerCancellationData {
  bool retriggerRequest = false;

  friend bool operator==(const DiagnosticServerCancellationData&, const DiagnosticServerCancellationData&) = default;
};

struct DiagnosticOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<std::pmr::string> identifier;
  bool interFileDependencies = false;
  bool workspaceDiagnostics = false;

  friend bool operator==(const DiagnosticOptions&, const DiagnosticOptions&) = default;
};

struct DiagnosticRegistrationOptions : TextDocumentRegistrationOptions, DiagnosticOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const DiagnosticRegistrationOptions&, const DiagnosticRegistrationOptions&) = default;
};

struct PreviousResultId {
  boost::urls::url uri;
  std::pmr::string value;

  friend bool operator==(const PreviousResultId&, const PreviousResultId&) = default;
};

struct WorkspaceDiagnosticParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  std::optional<std::pmr::string> identifier;
  std::pmr::vector<PreviousResultId> previousResultIds;

  friend bool operator==(const WorkspaceDiagnosticParams&, const WorkspaceDiagnosticParams&) = default;
};

struct WorkspaceFullDocumentDiagnosticReport : FullDocumentDiagnosticReport {
  boost::urls::url uri;
  std::optional<long long> version;  // written as null when empty

  friend bool operator==(const WorkspaceFullDocumentDiagnosticReport&, const WorkspaceFullDocumentDiagnosticReport&) = default;
};

struct WorkspaceUnchangedDocumentDiagnosticReport : UnchangedDocumentDiagnosticReport {
  boost::urls::url uri;
  std::optional<long long> version;  // written as null when empty

  friend bool operator==(const WorkspaceUnchangedDocumentDiagnosticReport&, const WorkspaceUnchangedDocumentDiagnosticReport&) = default;
};

using WorkspaceDocumentDiagnosticReport = std::variant<WorkspaceFullDocumentDiagnosticReport, WorkspaceUnchangedDocumentDiagnosticReport>;

struct WorkspaceDiagnosticReport {
  std::pmr::vector<WorkspaceDocumentDiagnosticReport> items;

  friend bool operator==(const WorkspaceDiagnosticReport&, const WorkspaceDiagnosticReport&) = default;
};

struct WorkspaceDiagnosticReportPartialResult {
  std::pmr::vector<WorkspaceDocumentDiagnosticReport> items;

  friend bool operator==(const WorkspaceDiagnosticReportPartialResult&, const WorkspaceDiagnosticReportPartialResult&) = default;
};

struct ExecutionSummary {
  unsigned long long executionOrder = 0;
  std::optional<bool> success;

  friend bool operator==(const ExecutionSummary&, const ExecutionSummary&) = default;
};

struct NotebookCell {
  NotebookCellKind kind{};
  boost::urls::url document;
  std::optional<boost::json::object> metadata;
  std::optional<ExecutionSummary> executionSummary;

  friend bool operator==(const NotebookCell&, const NotebookCell&) = default;
};

struct NotebookDocument {
  boost::urls::url uri;
  std::pmr::string notebookType;
  long long version = 0;
  std::optional<boost::json::object> metadata;
  std::pmr::vector<NotebookCell> cells;

  friend bool operator==(const NotebookDocument&, const NotebookDocument&) = default;
};

struct TextDocumentItem {
  boost::urls::url uri;
  std::pmr::string languageId;
  long long version = 0;
  std::pmr::string text;

  friend bool operator==(const TextDocumentItem&, const TextDocumentItem&) = default;
};

struct DidOpenNotebookDocumentParams {
  NotebookDocument notebookDocument;
  std::pmr::vector<TextDocumentItem> cellTextDocuments;

  friend bool operator==(const DidOpenNotebookDocumentParams&, const DidOpenNotebookDocumentParams&) = default;
};

struct VersionedNotebookDocumentIdentifier {
  long long version = 0;
  boost::urls::url uri;

  friend bool operator==(const VersionedNotebookDocumentIdentifier&, const VersionedNotebookDocumentIdentifier&) = default;
};

struct NotebookCellArrayChange {
  unsigned long long start = 0;
  unsigned long long deleteCount = 0;
  std::optional<std::pmr::vector<NotebookCell>> cells;

  friend bool operator==(const NotebookCellArrayChange&, const NotebookCellArrayChange&) = default;
};

struct NotebookDocumentChangeEventCellsStructure {
  NotebookCellArrayChange array;
  std::optional<std::pmr::vector<TextDocumentItem>> didOpen;
  std::optional<std::pmr::vector<TextDocumentIdentifier>> didClose;

  friend bool operator==(const NotebookDocumentChangeEventCellsStructure&, const NotebookDocumentChangeEventCellsStructure&) = default;
};

struct VersionedTextDocumentIdentifier : TextDocumentIdentifier {
  long long version = 0;

  friend bool operator==(const VersionedTextDocumentIdentifier&, const VersionedTextDocumentIdentifier&) = default;
};

struct TextDocumentContentChangeEvent0 {
  Range range{};
  std::optional<unsigned long long> rangeLength;
  std::pmr::string text;

  friend bool operator==(const TextDocumentContentChangeEvent0&, const TextDocumentContentChangeEvent0&) = default;
};

struct TextDocumentContentChangeEvent1 {
  std::pmr::string text;

  friend bool operator==(const TextDocumentContentChangeEvent1&, const TextDocumentContentChangeEvent1&) = default;
};

using TextDocumentContentChangeEvent = std::variant<TextDocumentContentChangeEvent0, TextDocumentContentChangeEvent1>;
// Converted by hand (protocol.lsp/content_change.cpp; see protocol.lsp/overrides.toml).
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextDocumentContentChangeEvent& value);
boost::system::result<TextDocumentContentChangeEvent> tag_invoke(boost::json::try_value_to_tag<TextDocumentContentChangeEvent>, const boost::json::value& source);
namespace detail {
template <>
inline constexpr bool has_own_conversion<TextDocumentContentChangeEvent> = true;
}  // namespace detail

struct NotebookDocumentChangeEventCellsTextContent {
  VersionedTextDocumentIdentifier document;
  std::pmr::vector<TextDocumentContentChangeEvent> changes;

  friend bool operator==(const NotebookDocumentChangeEventCellsTextContent&, const NotebookDocumentChangeEventCellsTextContent&) = default;
};

struct NotebookDocumentChangeEventCells {
  std::optional<NotebookDocumentChangeEventCellsStructure> structure;
  std::optional<std::pmr::vector<NotebookCell>> data;
  std::optional<std::pmr::vector<NotebookDocumentChangeEventCellsTextContent>> textContent;

  friend bool operator==(const NotebookDocumentChangeEventCells&, const NotebookDocumentChangeEventCells&) = default;
};

struct NotebookDocumentChangeEvent {
  std::optional<boost::json::object> metadata;
  std::optional<NotebookDocumentChangeEventCells> cells;

  friend bool operator==(const NotebookDocumentChangeEvent&, const NotebookDocumentChangeEvent&) = default;
};

struct DidChangeNotebookDocumentParams {
  VersionedNotebookDocumentIdentifier notebookDocument;
  NotebookDocumentChangeEvent change;  // missing: empty; null fails

  friend bool operator==(const DidChangeNotebookDocumentParams&, const DidChangeNotebookDocumentParams&) = default;
};

struct NotebookDocumentIdentifier {
  boost::urls::url uri;

  friend bool operator==(const NotebookDocumentIdentifier&, const NotebookDocumentIdentifier&) = default;
};

struct DidSaveNotebookDocumentParams {
  NotebookDocumentIdentifier notebookDocument;

  friend bool operator==(const DidSaveNotebookDocumentParams&, const DidSaveNotebookDocumentParams&) = default;
};

struct DidCloseNotebookDocumentParams {
  NotebookDocumentIdentifier notebookDocument;
  std::pmr::vector<TextDocumentIdentifier> cellTextDocuments;

  friend bool operator==(const DidCloseNotebookDocumentParams&, const DidCloseNotebookDocumentParams&) = default;
};

struct Registration {
  std::pmr::string id;
  std::pmr::string method;
  std::optional<boost::json::value> registerOptions;  // missing: JSON null; null: empty

  friend bool operator==(const Registration&, const Registration&) = default;
};

struct RegistrationParams {
  std::pmr::vector<Registration> registrations;

  friend bool operator==(const RegistrationParams&, const RegistrationParams&) = default;
};

struct Unregistration {
  std::pmr::string id;
  std::pmr::string method;

  friend bool operator==(const Unregistration&, const Unregistration&) = default;
};

struct UnregistrationParams {
  std::pmr::vector<Unregistration> unregisterations;

  friend bool operator==(const UnregistrationParams&, const UnregistrationParams&) = default;
};

struct _InitializeParamsClientInfo {
  std::pmr::string name;
  std::optional<std::pmr::string> version;

  friend bool operator==(const _InitializeParamsClientInfo&, const _InitializeParamsClientInfo&) = default;
};

struct WorkspaceEditClientCapabilitiesChangeAnnotationSupport {
  std::optional<bool> groupsOnLabel;

  friend bool operator==(const WorkspaceEditClientCapabilitiesChangeAnnotationSupport&, const WorkspaceEditClientCapabilitiesChangeAnnotationSupport&) = default;
};

struct WorkspaceEditClientCapabilities {
  std::optional<bool> documentChanges;
  std::optional<std::pmr::vector<ResourceOperationKind>> resourceOperations;
  std::optional<FailureHandlingKind> failureHandling;
  std::optional<bool> normalizesLineEndings;
  std::optional<WorkspaceEditClientCapabilitiesChangeAnnotationSupport> changeAnnotationSupport;

  friend bool operator==(const WorkspaceEditClientCapabilities&, const WorkspaceEditClientCapabilities&) = default;
};

struct DidChangeConfigurationClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const DidChangeConfigurationClientCapabilities&, const DidChangeConfigurationClientCapabilities&) = default;
};

struct DidChangeWatchedFilesClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> relativePatternSupport;

  friend bool operator==(const DidChangeWatchedFilesClientCapabilities&, const DidChangeWatchedFilesClientCapabilities&) = default;
};

struct WorkspaceSymbolClientCapabilitiesSymbolKind {
  std::optional<std::pmr::vector<SymbolKind>> valueSet;

  friend bool operator==(const WorkspaceSymbolClientCapabilitiesSymbolKind&, const WorkspaceSymbolClientCapabilitiesSymbolKind&) = default;
};

struct WorkspaceSymbolClientCapabilitiesTagSupport {
  std::pmr::vector<SymbolTag> valueSet;

  friend bool operator==(const WorkspaceSymbolClientCapabilitiesTagSupport&, const WorkspaceSymbolClientCapabilitiesTagSupport&) = default;
};

struct WorkspaceSymbolClientCapabilitiesResolveSupport {
  std::pmr::vector<std::pmr::string> properties;

  friend bool operator==(const WorkspaceSymbolClientCapabilitiesResolveSupport&, const WorkspaceSymbolClientCapabilitiesResolveSupport&) = default;
};

struct WorkspaceSymbolClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<WorkspaceSymbolClientCapabilitiesSymbolKind> symbolKind;
  std::optional<WorkspaceSymbolClientCapabilitiesTagSupport> tagSupport;
  std::optional<WorkspaceSymbolClientCapabilitiesResolveSupport> resolveSupport;

  friend bool operator==(const WorkspaceSymbolClientCapabilities&, const WorkspaceSymbolClientCapabilities&) = default;
};

struct ExecuteCommandClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const ExecuteCommandClientCapabilities&, const ExecuteCommandClientCapabilities&) = default;
};

struct SemanticTokensWorkspaceClientCapabilities {
  std::optional<bool> refreshSupport;

  friend bool operator==(const SemanticTokensWorkspaceClientCapabilities&, const SemanticTokensWorkspaceClientCapabilities&) = default;
};

struct CodeLensWorkspaceClientCapabilities {
  std::optional<bool> refreshSupport;

  friend bool operator==(const CodeLensWorkspaceClientCapabilities&, const CodeLensWorkspaceClientCapabilities&) = default;
};

struct FileOperationClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> didCreate;
  std::optional<bool> willCreate;
  std::optional<bool> didRename;
  std::optional<bool> willRename;
  std::optional<bool> didDelete;
  std::optional<bool> willDelete;

  friend bool operator==(const FileOperationClientCapabilities&, const FileOperationClientCapabilities&) = default;
};

struct InlineValueWorkspaceClientCapabilities {
  std::optional<bool> refreshSupport;

  friend bool operator==(const InlineValueWorkspaceClientCapabilities&, const InlineValueWorkspaceClientCapabilities&) = default;
};

struct InlayHintWorkspaceClientCapabilities {
  std::optional<bool> refreshSupport;

  friend bool operator==(const InlayHintWorkspaceClientCapabilities&, const InlayHintWorkspaceClientCapabilities&) = default;
};

struct DiagnosticWorkspaceClientCapabilities {
  std::optional<bool> refreshSupport;

  friend bool operator==(const DiagnosticWorkspaceClientCapabilities&, const DiagnosticWorkspaceClientCapabilities&) = default;
};

struct WorkspaceClientCapabilities {
  std::optional<bool> applyEdit;
  std::optional<WorkspaceEditClientCapabilities> workspaceEdit;
  std::optional<DidChangeConfigurationClientCapabilities> didChangeConfiguration;
  std::optional<DidChangeWatchedFilesClientCapabilities> didChangeWatchedFiles;
  std::optional<WorkspaceSymbolClientCapabilities> symbol;
  std::optional<ExecuteCommandClientCapabilities> executeCommand;
  std::optional<bool> workspaceFolders;
  std::optional<bool> configuration;
  std::optional<SemanticTokensWorkspaceClientCapabilities> semanticTokens;
  std::optional<CodeLensWorkspaceClientCapabilities> codeLens;
  std::optional<FileOperationClientCapabilities> fileOperations;
  std::optional<InlineValueWorkspaceClientCapabilities> inlineValue;
  std::optional<InlayHintWorkspaceClientCapabilities> inlayHint;
  std::optional<DiagnosticWorkspaceClientCapabilities> diagnostics;

  friend bool operator==(const WorkspaceClientCapabilities&, const WorkspaceClientCapabilities&) = default;
};

struct TextDocumentSyncClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> willSave;
  std::optional<bool> willSaveWaitUntil;
  std::optional<bool> didSave;

  friend bool operator==(const TextDocumentSyncClientCapabilities&, const TextDocumentSyncClientCapabilities&) = default;
};

struct CompletionClientCapabilitiesCompletionItemTagSupport {
  std::pmr::vector<CompletionItemTag> valueSet;

  friend bool operator==(const CompletionClientCapabilitiesCompletionItemTagSupport&, const CompletionClientCapabilitiesCompletionItemTagSupport&) = default;
};

struct CompletionClientCapabilitiesCompletionItemResolveSupport {
  std::pmr::vector<std::pmr::string> properties;

  friend bool operator==(const CompletionClientCapabilitiesCompletionItemResolveSupport&, const CompletionClientCapabilitiesCompletionItemResolveSupport&) = default;
};

struct CompletionClientCapabilitiesCompletionItemInsertTextModeSupport {
  std::pmr::vector<InsertTextMode> valueSet;

  friend bool operator==(const CompletionClientCapabilitiesCompletionItemInsertTextModeSupport&, const CompletionClientCapabilitiesCompletionItemInsertTextModeSupport&) = default;
};

struct CompletionClientCapabilitiesCompletionItem {
  std::optional<bool> snippetSupport;
  std::optional<bool> commitCharactersSupport;
  std::optional<std::pmr::vector<MarkupKind>> documentationFormat;
  std::optional<bool> deprecatedSupport;
  std::optional<bool> preselectSupport;
  std::optional<CompletionClientCapabilitiesCompletionItemTagSupport> tagSupport;
  std::optional<bool> insertReplaceSupport;
  std::optional<CompletionClientCapabilitiesCompletionItemResolveSupport> resolveSupport;
  std::optional<CompletionClientCapabilitiesCompletionItemInsertTextModeSupport> insertTextModeSupport;
  std::optional<bool> labelDetailsSupport;

  friend bool operator==(const CompletionClientCapabilitiesCompletionItem&, const CompletionClientCapabilitiesCompletionItem&) = default;
};

struct CompletionClientCapabilitiesCompletionItemKind {
  std::optional<std::pmr::vector<CompletionItemKind>> valueSet;

  friend bool operator==(const CompletionClientCapabilitiesCompletionItemKind&, const CompletionClientCapabilitiesCompletionItemKind&) = default;
};

struct CompletionClientCapabilitiesCompletionList {
  std::optional<std::pmr::vector<std::pmr::string>> itemDefaults;

  friend bool operator==(const CompletionClientCapabilitiesCompletionList&, const CompletionClientCapabilitiesCompletionList&) = default;
};

struct CompletionClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<CompletionClientCapabilitiesCompletionItem> completionItem;
  std::optional<CompletionClientCapabilitiesCompletionItemKind> completionItemKind;
  std::optional<InsertTextMode> insertTextMode;
  std::optional<bool> contextSupport;
  std::optional<CompletionClientCapabilitiesCompletionList> completionList;

  friend bool operator==(const CompletionClientCapabilities&, const CompletionClientCapabilities&) = default;
};

struct HoverClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<std::pmr::vector<MarkupKind>> contentFormat;

  friend bool operator==(const HoverClientCapabilities&, const HoverClientCapabilities&) = default;
};

struct SignatureHelpClientCapabilitiesSignatureInformationParameterInformation {
  std::optional<bool> labelOffsetSupport;

  friend bool operator==(const SignatureHelpClientCapabilitiesSignatureInformationParameterInformation&, const SignatureHelpClientCapabilitiesSignatureInformationParameterInformation&) = default;
};

struct SignatureHelpClientCapabilitiesSignatureInformation {
  std::optional<std::pmr::vector<MarkupKind>> documentationFormat;
  std::optional<SignatureHelpClientCapabilitiesSignatureInformationParameterInformation> parameterInformation;
  std::optional<bool> activeParameterSupport;

  friend bool operator==(const SignatureHelpClientCapabilitiesSignatureInformation&, const SignatureHelpClientCapabilitiesSignatureInformation&) = default;
};

struct SignatureHelpClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<SignatureHelpClientCapabilitiesSignatureInformation> signatureInformation;
  std::optional<bool> contextSupport;

  friend bool operator==(const SignatureHelpClientCapabilities&, const SignatureHelpClientCapabilities&) = default;
};

struct DeclarationClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> linkSupport;

  friend bool operator==(const DeclarationClientCapabilities&, const DeclarationClientCapabilities&) = default;
};

struct DefinitionClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> linkSupport;

  friend bool operator==(const DefinitionClientCapabilities&, const DefinitionClientCapabilities&) = default;
};

struct TypeDefinitionClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> linkSupport;

  friend bool operator==(const TypeDefinitionClientCapabilities&, const TypeDefinitionClientCapabilities&) = default;
};

struct ImplementationClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> linkSupport;

  friend bool operator==(const ImplementationClientCapabilities&, const ImplementationClientCapabilities&) = default;
};

struct ReferenceClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const ReferenceClientCapabilities&, const ReferenceClientCapabilities&) = default;
};

struct DocumentHighlightClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const DocumentHighlightClientCapabilities&, const DocumentHighlightClientCapabilities&) = default;
};

struct DocumentSymbolClientCapabilitiesSymbolKind {
  std::optional<std::pmr::vector<SymbolKind>> valueSet;

  friend bool operator==(const DocumentSymbolClientCapabilitiesSymbolKind&, const DocumentSymbolClientCapabilitiesSymbolKind&) = default;
};

struct DocumentSymbolClientCapabilitiesTagSupport {
  std::pmr::vector<SymbolTag> valueSet;

  friend bool operator==(const DocumentSymbolClientCapabilitiesTagSupport&, const DocumentSymbolClientCapabilitiesTagSupport&) = default;
};

struct DocumentSymbolClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<DocumentSymbolClientCapabilitiesSymbolKind> symbolKind;
  std::optional<bool> hierarchicalDocumentSymbolSupport;
  std::optional<DocumentSymbolClientCapabilitiesTagSupport> tagSupport;
  std::optional<bool> labelSupport;

  friend bool operator==(const DocumentSymbolClientCapabilities&, const DocumentSymbolClientCapabilities&) = default;
};

struct CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind {
  std::pmr::vector<CodeActionKind> valueSet;

  friend bool operator==(const CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind&, const CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind&) = default;
};

struct CodeActionClientCapabilitiesCodeActionLiteralSupport {
  CodeActionClientCapabilitiesCodeActionLiteralSupportCodeActionKind codeActionKind;

  friend bool operator==(const CodeActionClientCapabilitiesCodeActionLiteralSupport&, const CodeActionClientCapabilitiesCodeActionLiteralSupport&) = default;
};

struct CodeActionClientCapabilitiesResolveSupport {
  std::pmr::vector<std::pmr::string> properties;

  friend bool operator==(const CodeActionClientCapabilitiesResolveSupport&, const CodeActionClientCapabilitiesResolveSupport&) = default;
};

struct CodeActionClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<CodeActionClientCapabilitiesCodeActionLiteralSupport> codeActionLiteralSupport;
  std::optional<bool> isPreferredSupport;
  std::optional<bool> disabledSupport;
  std::optional<bool> dataSupport;
  std::optional<CodeActionClientCapabilitiesResolveSupport> resolveSupport;
  std::optional<bool> honorsChangeAnnotations;

  friend bool operator==(const CodeActionClientCapabilities&, const CodeActionClientCapabilities&) = default;
};

struct CodeLensClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const CodeLensClientCapabilities&, const CodeLensClientCapabilities&) = default;
};

struct DocumentLinkClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> tooltipSupport;

  friend bool operator==(const DocumentLinkClientCapabilities&, const DocumentLinkClientCapabilities&) = default;
};

struct DocumentColorClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const DocumentColorClientCapabilities&, const DocumentColorClientCapabilities&) = default;
};

struct DocumentFormattingClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const DocumentFormattingClientCapabilities&, const DocumentFormattingClientCapabilities&) = default;
};

struct DocumentRangeFormattingClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const DocumentRangeFormattingClientCapabilities&, const DocumentRangeFormattingClientCapabilities&) = default;
};

struct DocumentOnTypeFormattingClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const DocumentOnTypeFormattingClientCapabilities&, const DocumentOnTypeFormattingClientCapabilities&) = default;
};

struct RenameClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> prepareSupport;
  std::optional<PrepareSupportDefaultBehavior> prepareSupportDefaultBehavior;
  std::optional<bool> honorsChangeAnnotations;

  friend bool operator==(const RenameClientCapabilities&, const RenameClientCapabilities&) = default;
};

struct FoldingRangeClientCapabilitiesFoldingRangeKind {
  std::optional<std::pmr::vector<FoldingRangeKind>> valueSet;

  friend bool operator==(const FoldingRangeClientCapabilitiesFoldingRangeKind&, const FoldingRangeClientCapabilitiesFoldingRangeKind&) = default;
};

struct FoldingRangeClientCapabilitiesFoldingRange {
  std::optional<bool> collapsedText;

  friend bool operator==(const FoldingRangeClientCapabilitiesFoldingRange&, const FoldingRangeClientCapabilitiesFoldingRange&) = default;
};

struct FoldingRangeClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<unsigned long long> rangeLimit;
  std::optional<bool> lineFoldingOnly;
  std::optional<FoldingRangeClientCapabilitiesFoldingRangeKind> foldingRangeKind;
  std::optional<FoldingRangeClientCapabilitiesFoldingRange> foldingRange;

  friend bool operator==(const FoldingRangeClientCapabilities&, const FoldingRangeClientCapabilities&) = default;
};

struct SelectionRangeClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const SelectionRangeClientCapabilities&, const SelectionRangeClientCapabilities&) = default;
};

struct PublishDiagnosticsClientCapabilitiesTagSupport {
  std::pmr::vector<DiagnosticTag> valueSet;

  friend bool operator==(const PublishDiagnosticsClientCapabilitiesTagSupport&, const PublishDiagnosticsClientCapabilitiesTagSupport&) = default;
};

struct PublishDiagnosticsClientCapabilities {
  std::optional<bool> relatedInformation;
  std::optional<PublishDiagnosticsClientCapabilitiesTagSupport> tagSupport;
  std::optional<bool> versionSupport;
  std::optional<bool> codeDescriptionSupport;
  std::optional<bool> dataSupport;

  friend bool operator==(const PublishDiagnosticsClientCapabilities&, const PublishDiagnosticsClientCapabilities&) = default;
};

struct CallHierarchyClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const CallHierarchyClientCapabilities&, const CallHierarchyClientCapabilities&) = default;
};

struct SemanticTokensClientCapabilitiesRequestsRange {

  friend bool operator==(const SemanticTokensClientCapabilitiesRequestsRange&, const SemanticTokensClientCapabilitiesRequestsRange&) = default;
};

struct SemanticTokensClientCapabilitiesRequestsFull {
  std::optional<bool> delta;

  friend bool operator==(const SemanticTokensClientCapabilitiesRequestsFull&, const SemanticTokensClientCapabilitiesRequestsFull&) = default;
};

struct SemanticTokensClientCapabilitiesRequests {
  std::variant<std::monostate, bool, SemanticTokensClientCapabilitiesRequestsRange> range;
  std::variant<std::monostate, bool, SemanticTokensClientCapabilitiesRequestsFull> full;

  friend bool operator==(const SemanticTokensClientCapabilitiesRequests&, const SemanticTokensClientCapabilitiesRequests&) = default;
};

struct SemanticTokensClientCapabilities {
  std::optional<bool> dynamicRegistration;
  SemanticTokensClientCapabilitiesRequests requests;  // missing: empty; null fails
  std::pmr::vector<std::pmr::string> tokenTypes;
  std::pmr::vector<std::pmr::string> tokenModifiers;
  std::pmr::vector<TokenFormat> formats;
  std::optional<bool> overlappingTokenSupport;
  std::optional<bool> multilineTokenSupport;
  std::optional<bool> serverCancelSupport;
  std::optional<bool> augmentsSyntaxTokens;

  friend bool operator==(const SemanticTokensClientCapabilities&, const SemanticTokensClientCapabilities&) = default;
};

struct LinkedEditingRangeClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const LinkedEditingRangeClientCapabilities&, const LinkedEditingRangeClientCapabilities&) = default;
};

struct MonikerClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const MonikerClientCapabilities&, const MonikerClientCapabilities&) = default;
};

struct TypeHierarchyClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const TypeHierarchyClientCapabilities&, const TypeHierarchyClientCapabilities&) = default;
};

struct InlineValueClientCapabilities {
  std::optional<bool> dynamicRegistration;

  friend bool operator==(const InlineValueClientCapabilities&, const InlineValueClientCapabilities&) = default;
};

struct InlayHintClientCapabilitiesResolveSupport {
  std::pmr::vector<std::pmr::string> properties;

  friend bool operator==(const InlayHintClientCapabilitiesResolveSupport&, const InlayHintClientCapabilitiesResolveSupport&) = default;
};

struct InlayHintClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<InlayHintClientCapabilitiesResolveSupport> resolveSupport;

  friend bool operator==(const InlayHintClientCapabilities&, const InlayHintClientCapabilities&) = default;
};

struct DiagnosticClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> relatedDocumentSupport;

  friend bool operator==(const DiagnosticClientCapabilities&, const DiagnosticClientCapabilities&) = default;
};

struct TextDocumentClientCapabilities {
  std::optional<TextDocumentSyncClientCapabilities> synchronization;
  std::optional<CompletionClientCapabilities> completion;
  std::optional<HoverClientCapabilities> hover;
  std::optional<SignatureHelpClientCapabilities> signatureHelp;
  std::optional<DeclarationClientCapabilities> declaration;
  std::optional<DefinitionClientCapabilities> definition;
  std::optional<TypeDefinitionClientCapabilities> typeDefinition;
  std::optional<ImplementationClientCapabilities> implementation;
  std::optional<ReferenceClientCapabilities> references;
  std::optional<DocumentHighlightClientCapabilities> documentHighlight;
  std::optional<DocumentSymbolClientCapabilities> documentSymbol;
  std::optional<CodeActionClientCapabilities> codeAction;
  std::optional<CodeLensClientCapabilities> codeLens;
  std::optional<DocumentLinkClientCapabilities> documentLink;
  std::optional<DocumentColorClientCapabilities> colorProvider;
  std::optional<DocumentFormattingClientCapabilities> formatting;
  std::optional<DocumentRangeFormattingClientCapabilities> rangeFormatting;
  std::optional<DocumentOnTypeFormattingClientCapabilities> onTypeFormatting;
  std::optional<RenameClientCapabilities> rename;
  std::optional<FoldingRangeClientCapabilities> foldingRange;
  std::optional<SelectionRangeClientCapabilities> selectionRange;
  std::optional<PublishDiagnosticsClientCapabilities> publishDiagnostics;
  std::optional<CallHierarchyClientCapabilities> callHierarchy;
  std::optional<SemanticTokensClientCapabilities> semanticTokens;
  std::optional<LinkedEditingRangeClientCapabilities> linkedEditingRange;
  std::optional<MonikerClientCapabilities> moniker;
  std::optional<TypeHierarchyClientCapabilities> typeHierarchy;
  std::optional<InlineValueClientCapabilities> inlineValue;
  std::optional<InlayHintClientCapabilities> inlayHint;
  std::optional<DiagnosticClientCapabilities> diagnostic;

  friend bool operator==(const TextDocumentClientCapabilities&, const TextDocumentClientCapabilities&) = default;
};

struct NotebookDocumentSyncClientCapabilities {
  std::optional<bool> dynamicRegistration;
  std::optional<bool> executionSummarySupport;

  friend bool operator==(const NotebookDocumentSyncClientCapabilities&, const NotebookDocumentSyncClientCapabilities&) = default;
};

struct NotebookDocumentClientCapabilities {
  NotebookDocumentSyncClientCapabilities synchronization;

  friend bool operator==(const NotebookDocumentClientCapabilities&, const NotebookDocumentClientCapabilities&) = default;
};

struct ShowMessageRequestClientCapabilitiesMessageActionItem {
  std::optional<bool> additionalPropertiesSupport;

  friend bool operator==(const ShowMessageRequestClientCapabilitiesMessageActionItem&, const ShowMessageRequestClientCapabilitiesMessageActionItem&) = default;
};

struct ShowMessageRequestClientCapabilities {
  std::optional<ShowMessageRequestClientCapabilitiesMessageActionItem> messageActionItem;

  friend bool operator==(const ShowMessageRequestClientCapabilities&, const ShowMessageRequestClientCapabilities&) = default;
};

struct ShowDocumentClientCapabilities {
  bool support = false;

  friend bool operator==(const ShowDocumentClientCapabilities&, const ShowDocumentClientCapabilities&) = default;
};

struct WindowClientCapabilities {
  std::optional<bool> workDoneProgress;
  std::optional<ShowMessageRequestClientCapabilities> showMessage;
  std::optional<ShowDocumentClientCapabilities> showDocument;

  friend bool operator==(const WindowClientCapabilities&, const WindowClientCapabilities&) = default;
};

struct GeneralClientCapabilitiesStaleRequestSupport {
  bool cancel = false;
  std::pmr::vector<std::pmr::string> retryOnContentModified;

  friend bool operator==(const GeneralClientCapabilitiesStaleRequestSupport&, const GeneralClientCapabilitiesStaleRequestSupport&) = default;
};

struct RegularExpressionsClientCapabilities {
  std::pmr::string engine;
  std::optional<std::pmr::string> version;

  friend bool operator==(const RegularExpressionsClientCapabilities&, const RegularExpressionsClientCapabilities&) = default;
};

struct MarkdownClientCapabilities {
  std::pmr::string parser;
  std::optional<std::pmr::string> version;
  std::optional<std::pmr::vector<std::pmr::string>> allowedTags;

  friend bool operator==(const MarkdownClientCapabilities&, const MarkdownClientCapabilities&) = default;
};

struct GeneralClientCapabilities {
  std::optional<GeneralClientCapabilitiesStaleRequestSupport> staleRequestSupport;
  std::optional<RegularExpressionsClientCapabilities> regularExpressions;
  std::optional<MarkdownClientCapabilities> markdown;
  std::optional<std::pmr::vector<PositionEncodingKind>> positionEncodings;

  friend bool operator==(const GeneralClientCapabilities&, const GeneralClientCapabilities&) = default;
};

struct ClientCapabilities {
  std::optional<WorkspaceClientCapabilities> workspace;
  std::optional<TextDocumentClientCapabilities> textDocument;
  std::optional<NotebookDocumentClientCapabilities> notebookDocument;
  std::optional<WindowClientCapabilities> window;
  std::optional<GeneralClientCapabilities> general;
  std::optional<boost::json::value> experimental;  // missing: JSON null; null: empty

  friend bool operator==(const ClientCapabilities&, const ClientCapabilities&) = default;
};

struct _InitializeParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  std::optional<long long> processId;  // written as null when empty
  std::optional<_InitializeParamsClientInfo> clientInfo;
  std::optional<std::pmr::string> locale;
  std::optional<std::pmr::string> rootPath;
  std::optional<boost::urls::url> rootUri;  // written as null when empty
  ClientCapabilities capabilities;  // missing: empty; null fails
  std::optional<boost::json::value> initializationOptions;  // missing: JSON null; null: empty
  std::optional<TraceValues> trace;

  friend bool operator==(const _InitializeParams&, const _InitializeParams&) = default;
};

struct WorkspaceFoldersInitializeParams {
  std::optional<std::pmr::vector<WorkspaceFolder>> workspaceFolders;

  friend bool operator==(const WorkspaceFoldersInitializeParams&, const WorkspaceFoldersInitializeParams&) = default;
};

struct InitializeParams : _InitializeParams, WorkspaceFoldersInitializeParams {

  friend bool operator==(const InitializeParams&, const InitializeParams&) = default;
};

struct InitializeResultServerInfo {
  std::pmr::string name;
  std::optional<std::pmr::string> version;

  friend bool operator==(const InitializeResultServerInfo&, const InitializeResultServerInfo&) = default;
};

struct InitializeError {
  bool retry = false;

  friend bool operator==(const InitializeError&, const InitializeError&) = default;
};

struct InitializedParams {

  friend bool operator==(const InitializedParams&, const InitializedParams&) = default;
};

struct DidChangeConfigurationParams {
  boost::json::value settings;

  friend bool operator==(const DidChangeConfigurationParams&, const DidChangeConfigurationParams&) = default;
};

struct DidChangeConfigurationRegistrationOptions {
  std::variant<std::monostate, std::pmr::string, std::pmr::vector<std::pmr::string>> section;

  friend bool operator==(const DidChangeConfigurationRegistrationOptions&, const DidChangeConfigurationRegistrationOptions&) = default;
};

struct ShowMessageParams {
  MessageType type{};
  std::pmr::string message;

  friend bool operator==(const ShowMessageParams&, const ShowMessageParams&) = default;
};

struct MessageActionItem {
  std::pmr::string title;

  friend bool operator==(const MessageActionItem&, const MessageActionItem&) = default;
};

struct ShowMessageRequestParams {
  MessageType type{};
  std::pmr::string message;
  std::optional<std::pmr::vector<MessageActionItem>> actions;

  friend bool operator==(const ShowMessageRequestParams&, const ShowMessageRequestParams&) = default;
};

struct LogMessageParams {
  MessageType type{};
  std::pmr::string message;

  friend bool operator==(const LogMessageParams&, const LogMessageParams&) = default;
};

struct DidOpenTextDocumentParams {
  TextDocumentItem textDocument;

  friend bool operator==(const DidOpenTextDocumentParams&, const DidOpenTextDocumentParams&) = default;
};

struct DidChangeTextDocumentParams {
  VersionedTextDocumentIdentifier textDocument;
  std::pmr::vector<TextDocumentContentChangeEvent> contentChanges;

  friend bool operator==(const DidChangeTextDocumentParams&, const DidChangeTextDocumentParams&) = default;
};

struct TextDocumentChangeRegistrationOptions : TextDocumentRegistrationOptions {
  TextDocumentSyncKind syncKind{};

  friend bool operator==(const TextDocumentChangeRegistrationOptions&, const TextDocumentChangeRegistrationOptions&) = default;
};

struct DidCloseTextDocumentParams {
  TextDocumentIdentifier textDocument;

  friend bool operator==(const DidCloseTextDocumentParams&, const DidCloseTextDocumentParams&) = default;
};

struct DidSaveTextDocumentParams {
  TextDocumentIdentifier textDocument;
  std::optional<std::pmr::string> text;

  friend bool operator==(const DidSaveTextDocumentParams&, const DidSaveTextDocumentParams&) = default;
};

struct SaveOptions {
  std::optional<bool> includeText;

  friend bool operator==(const SaveOptions&, const SaveOptions&) = default;
};

struct TextDocumentSaveRegistrationOptions : TextDocumentRegistrationOptions, SaveOptions {

  friend bool operator==(const TextDocumentSaveRegistrationOptions&, const TextDocumentSaveRegistrationOptions&) = default;
};

struct WillSaveTextDocumentParams {
  TextDocumentIdentifier textDocument;
  TextDocumentSaveReason reason{};

  friend bool operator==(const WillSaveTextDocumentParams&, const WillSaveTextDocumentParams&) = default;
};

struct FileEvent {
  boost::urls::url uri;
  FileChangeType type{};

  friend bool operator==(const FileEvent&, const FileEvent&) = default;
};

struct DidChangeWatchedFilesParams {
  std::pmr::vector<FileEvent> changes;

  friend bool operator==(const DidChangeWatchedFilesParams&, const DidChangeWatchedFilesParams&) = default;
};

using Pattern = std::pmr::string;

struct RelativePattern {
  std::variant<WorkspaceFolder, boost::urls::url> baseUri;
  Pattern pattern;

  friend bool operator==(const RelativePattern&, const RelativePattern&) = default;
};

using GlobPattern = std::variant<Pattern, RelativePattern>;

struct FileSystemWatcher {
  GlobPattern globPattern;
  std::optional<WatchKind> kind;

  friend bool operator==(const FileSystemWatcher&, const FileSystemWatcher&) = default;
};

struct DidChangeWatchedFilesRegistrationOptions {
  std::pmr::vector<FileSystemWatcher> watchers;

  friend bool operator==(const DidChangeWatchedFilesRegistrationOptions&, const DidChangeWatchedFilesRegistrationOptions&) = default;
};

struct PublishDiagnosticsParams {
  boost::urls::url uri;
  std::optional<long long> version;
  std::pmr::vector<Diagnostic> diagnostics;

  friend bool operator==(const PublishDiagnosticsParams&, const PublishDiagnosticsParams&) = default;
};

struct CompletionContext {
  CompletionTriggerKind triggerKind{};
  std::optional<std::pmr::string> triggerCharacter;

  friend bool operator==(const CompletionContext&, const CompletionContext&) = default;
};

struct CompletionParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  std::optional<CompletionContext> context;

  friend bool operator==(const CompletionParams&, const CompletionParams&) = default;
};

struct CompletionItemLabelDetails {
  std::optional<std::pmr::string> detail;
  std::optional<std::pmr::string> description;

  friend bool operator==(const CompletionItemLabelDetails&, const CompletionItemLabelDetails&) = default;
};

struct InsertReplaceEdit {
  std::pmr::string newText;
  Range insert{};
  Range replace{};

  friend bool operator==(const InsertReplaceEdit&, const InsertReplaceEdit&) = default;
};

struct CompletionItem {
  std::pmr::string label;
  std::optional<CompletionItemLabelDetails> labelDetails;
  std::optional<CompletionItemKind> kind;
  std::optional<std::pmr::vector<CompletionItemTag>> tags;
  std::optional<std::pmr::string> detail;
  std::variant<std::monostate, std::pmr::string, MarkupContent> documentation;
  std::optional<bool> deprecated;
  std::optional<bool> preselect;
  std::optional<std::pmr::string> sortText;
  std::optional<std::pmr::string> filterText;
  std::optional<std::pmr::string> insertText;
  std::optional<InsertTextFormat> insertTextFormat;
  std::optional<InsertTextMode> insertTextMode;
  std::variant<std::monostate, TextEdit, InsertReplaceEdit> textEdit;
  std::optional<std::pmr::string> textEditText;
  std::optional<std::pmr::vector<TextEdit>> additionalTextEdits;
  std::optional<std::pmr::vector<std::pmr::string>> commitCharacters;
  std::optional<Command> command;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const CompletionItem&, const CompletionItem&) = default;
};

struct CompletionListItemDefaultsEditRange {
  Range insert{};
  Range replace{};

  friend bool operator==(const CompletionListItemDefaultsEditRange&, const CompletionListItemDefaultsEditRange&) = default;
};

struct CompletionListItemDefaults {
  std::optional<std::pmr::vector<std::pmr::string>> commitCharacters;
  std::variant<std::monostate, Range, CompletionListItemDefaultsEditRange> editRange;
  std::optional<InsertTextFormat> insertTextFormat;
  std::optional<InsertTextMode> insertTextMode;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const CompletionListItemDefaults&, const CompletionListItemDefaults&) = default;
};

struct CompletionList {
  bool isIncomplete = false;
  std::optional<CompletionListItemDefaults> itemDefaults;
  std::pmr::vector<CompletionItem> items;

  friend bool operator==(const CompletionList&, const CompletionList&) = default;
};

struct CompletionOptionsCompletionItem {
  std::optional<bool> labelDetailsSupport;

  friend bool operator==(const CompletionOptionsCompletionItem&, const CompletionOptionsCompletionItem&) = default;
};

struct CompletionOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<std::pmr::vector<std::pmr::string>> triggerCharacters;
  std::optional<std::pmr::vector<std::pmr::string>> allCommitCharacters;
  std::optional<bool> resolveProvider;
  std::optional<CompletionOptionsCompletionItem> completionItem;

  friend bool operator==(const CompletionOptions&, const CompletionOptions&) = default;
};

struct CompletionRegistrationOptions : TextDocumentRegistrationOptions, CompletionOptions {

  friend bool operator==(const CompletionRegistrationOptions&, const CompletionRegistrationOptions&) = default;
};

struct HoverParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;

  friend bool operator==(const HoverParams&, const HoverParams&) = default;
};

struct MarkedString0 {
  std::pmr::string language;
  std::pmr::string value;

  friend bool operator==(const MarkedString0&, const MarkedString0&) = default;
};

using MarkedString = std::variant<std::pmr::string, MarkedString0>;

struct Hover {
  std::variant<MarkupContent, MarkedString, std::pmr::vector<MarkedString>> contents;
  std::optional<Range> range;

  friend bool operator==(const Hover&, const Hover&) = default;
};

struct HoverOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const HoverOptions&, const HoverOptions&) = default;
};

struct HoverRegistrationOptions : TextDocumentRegistrationOptions, HoverOptions {

  friend bool operator==(const HoverRegistrationOptions&, const HoverRegistrationOptions&) = default;
};

struct ParameterInformation {
  std::variant<std::pmr::string, std::tuple<unsigned long long, unsigned long long>> label;
  std::variant<std::monostate, std::pmr::string, MarkupContent> documentation;

  friend bool operator==(const ParameterInformation&, const ParameterInformation&) = default;
};

struct SignatureInformation {
  std::pmr::string label;
  std::variant<std::monostate, std::pmr::string, MarkupContent> documentation;
  std::optional<std::pmr::vector<ParameterInformation>> parameters;
  std::optional<unsigned long long> activeParameter;

  friend bool operator==(const SignatureInformation&, const SignatureInformation&) = default;
};

struct SignatureHelp {
  std::pmr::vector<SignatureInformation> signatures;
  std::optional<unsigned long long> activeSignature;
  std::optional<unsigned long long> activeParameter;

  friend bool operator==(const SignatureHelp&, const SignatureHelp&) = default;
};

struct SignatureHelpContext {
  SignatureHelpTriggerKind triggerKind{};
  std::optional<std::pmr::string> triggerCharacter;
  bool isRetrigger = false;
  std::optional<SignatureHelp> activeSignatureHelp;

  friend bool operator==(const SignatureHelpContext&, const SignatureHelpContext&) = default;
};

struct SignatureHelpParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  std::optional<SignatureHelpContext> context;

  friend bool operator==(const SignatureHelpParams&, const SignatureHelpParams&) = default;
};

struct SignatureHelpOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<std::pmr::vector<std::pmr::string>> triggerCharacters;
  std::optional<std::pmr::vector<std::pmr::string>> retriggerCharacters;

  friend bool operator==(const SignatureHelpOptions&, const SignatureHelpOptions&) = default;
};

struct SignatureHelpRegistrationOptions : TextDocumentRegistrationOptions, SignatureHelpOptions {

  friend bool operator==(const SignatureHelpRegistrationOptions&, const SignatureHelpRegistrationOptions&) = default;
};

struct DefinitionParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const DefinitionParams&, const DefinitionParams&) = default;
};

struct DefinitionOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const DefinitionOptions&, const DefinitionOptions&) = default;
};

struct DefinitionRegistrationOptions : TextDocumentRegistrationOptions, DefinitionOptions {

  friend bool operator==(const DefinitionRegistrationOptions&, const DefinitionRegistrationOptions&) = default;
};

struct ReferenceContext {
  bool includeDeclaration = false;

  friend bool operator==(const ReferenceContext&, const ReferenceContext&) = default;
};

struct ReferenceParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  ReferenceContext context;

  friend bool operator==(const ReferenceParams&, const ReferenceParams&) = default;
};

struct ReferenceOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const ReferenceOptions&, const ReferenceOptions&) = default;
};

struct ReferenceRegistrationOptions : TextDocumentRegistrationOptions, ReferenceOptions {

  friend bool operator==(const ReferenceRegistrationOptions&, const ReferenceRegistrationOptions&) = default;
};

struct DocumentHighlightParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const DocumentHighlightParams&, const DocumentHighlightParams&) = default;
};

struct DocumentHighlight {
  Range range{};
  std::optional<DocumentHighlightKind> kind;

  friend bool operator==(const DocumentHighlight&, const DocumentHighlight&) = default;
};

struct DocumentHighlightOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const DocumentHighlightOptions&, const DocumentHighlightOptions&) = default;
};

struct DocumentHighlightRegistrationOptions : TextDocumentRegistrationOptions, DocumentHighlightOptions {

  friend bool operator==(const DocumentHighlightRegistrationOptions&, const DocumentHighlightRegistrationOptions&) = default;
};

struct DocumentSymbolParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;

  friend bool operator==(const DocumentSymbolParams&, const DocumentSymbolParams&) = default;
};

struct BaseSymbolInformation {
  std::pmr::string name;
  SymbolKind kind{};
  std::optional<std::pmr::vector<SymbolTag>> tags;
  std::optional<std::pmr::string> containerName;

  friend bool operator==(const BaseSymbolInformation&, const BaseSymbolInformation&) = default;
};

struct SymbolInformation : BaseSymbolInformation {
  std::optional<bool> deprecated;
  Location location;

  friend bool operator==(const SymbolInformation&, const SymbolInformation&) = default;
};

struct DocumentSymbol {
  std::pmr::string name;
  std::optional<std::pmr::string> detail;
  SymbolKind kind{};
  std::optional<std::pmr::vector<SymbolTag>> tags;
  std::optional<bool> deprecated;
  Range range{};
  Range selectionRange{};
  std::optional<std::pmr::vector<DocumentSymbol>> children;  // nested levels: written and destroyed without recursion

  DocumentSymbol() = default;
  DocumentSymbol(const DocumentSymbol&) = default;
  DocumentSymbol(DocumentSymbol&&) = default;
  DocumentSymbol& operator=(const DocumentSymbol&) = default;
  DocumentSymbol& operator=(DocumentSymbol&&) = default;
  ~DocumentSymbol() { detail::dismantle_children(children, &DocumentSymbol::children); }

  friend bool operator==(const DocumentSymbol&, const DocumentSymbol&) = default;
};

struct DocumentSymbolOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<std::pmr::string> label;

  friend bool operator==(const DocumentSymbolOptions&, const DocumentSymbolOptions&) = default;
};

struct DocumentSymbolRegistrationOptions : TextDocumentRegistrationOptions, DocumentSymbolOptions {

  friend bool operator==(const DocumentSymbolRegistrationOptions&, const DocumentSymbolRegistrationOptions&) = default;
};

struct CodeActionContext {
  std::pmr::vector<Diagnostic> diagnostics;
  std::optional<std::pmr::vector<CodeActionKind>> only;
  std::optional<CodeActionTriggerKind> triggerKind;

  friend bool operator==(const CodeActionContext&, const CodeActionContext&) = default;
};

struct CodeActionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;
  Range range{};
  CodeActionContext context;

  friend bool operator==(const CodeActionParams&, const CodeActionParams&) = default;
};

struct CodeActionDisabled {
  std::pmr::string reason;

  friend bool operator==(const CodeActionDisabled&, const CodeActionDisabled&) = default;
};

struct CodeAction {
  std::pmr::string title;
  std::optional<CodeActionKind> kind;
  std::optional<std::pmr::vector<Diagnostic>> diagnostics;
  std::optional<bool> isPreferred;
  std::optional<CodeActionDisabled> disabled;
  std::optional<WorkspaceEdit> edit;
  std::optional<Command> command;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const CodeAction&, const CodeAction&) = default;
};

struct CodeActionOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<std::pmr::vector<CodeActionKind>> codeActionKinds;
  std::optional<bool> resolveProvider;

  friend bool operator==(const CodeActionOptions&, const CodeActionOptions&) = default;
};

struct CodeActionRegistrationOptions : TextDocumentRegistrationOptions, CodeActionOptions {

  friend bool operator==(const CodeActionRegistrationOptions&, const CodeActionRegistrationOptions&) = default;
};

struct WorkspaceSymbolParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  std::pmr::string query;

  friend bool operator==(const WorkspaceSymbolParams&, const WorkspaceSymbolParams&) = default;
};

struct WorkspaceSymbolLocation {
  boost::urls::url uri;

  friend bool operator==(const WorkspaceSymbolLocation&, const WorkspaceSymbolLocation&) = default;
};

struct WorkspaceSymbol : BaseSymbolInformation {
  std::variant<Location, WorkspaceSymbolLocation> location;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const WorkspaceSymbol&, const WorkspaceSymbol&) = default;
};

struct WorkspaceSymbolOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<bool> resolveProvider;

  friend bool operator==(const WorkspaceSymbolOptions&, const WorkspaceSymbolOptions&) = default;
};

struct WorkspaceSymbolRegistrationOptions : WorkspaceSymbolOptions {

  friend bool operator==(const WorkspaceSymbolRegistrationOptions&, const WorkspaceSymbolRegistrationOptions&) = default;
};

struct CodeLensParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;

  friend bool operator==(const CodeLensParams&, const CodeLensParams&) = default;
};

struct CodeLens {
  Range range{};
  std::optional<Command> command;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const CodeLens&, const CodeLens&) = default;
};

struct CodeLensOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<bool> resolveProvider;

  friend bool operator==(const CodeLensOptions&, const CodeLensOptions&) = default;
};

struct CodeLensRegistrationOptions : TextDocumentRegistrationOptions, CodeLensOptions {

  friend bool operator==(const CodeLensRegistrationOptions&, const CodeLensRegistrationOptions&) = default;
};

struct DocumentLinkParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  // from PartialResultParams
  std::optional<ProgressToken> partialResultToken;
  TextDocumentIdentifier textDocument;

  friend bool operator==(const DocumentLinkParams&, const DocumentLinkParams&) = default;
};

struct DocumentLink {
  Range range{};
  std::optional<boost::urls::url> target;
  std::optional<std::pmr::string> tooltip;
  std::optional<boost::json::value> data;  // missing: JSON null; null: empty

  friend bool operator==(const DocumentLink&, const DocumentLink&) = default;
};

struct DocumentLinkOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<bool> resolveProvider;

  friend bool operator==(const DocumentLinkOptions&, const DocumentLinkOptions&) = default;
};

struct DocumentLinkRegistrationOptions : TextDocumentRegistrationOptions, DocumentLinkOptions {

  friend bool operator==(const DocumentLinkRegistrationOptions&, const DocumentLinkRegistrationOptions&) = default;
};

struct FormattingOptions {
  unsigned long long tabSize = 0;
  bool insertSpaces = false;
  std::optional<bool> trimTrailingWhitespace;
  std::optional<bool> insertFinalNewline;
  std::optional<bool> trimFinalNewlines;

  friend bool operator==(const FormattingOptions&, const FormattingOptions&) = default;
};

struct DocumentFormattingParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  TextDocumentIdentifier textDocument;
  FormattingOptions options;

  friend bool operator==(const DocumentFormattingParams&, const DocumentFormattingParams&) = default;
};

struct DocumentFormattingOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const DocumentFormattingOptions&, const DocumentFormattingOptions&) = default;
};

struct DocumentFormattingRegistrationOptions : TextDocumentRegistrationOptions, DocumentFormattingOptions {

  friend bool operator==(const DocumentFormattingRegistrationOptions&, const DocumentFormattingRegistrationOptions&) = default;
};

struct DocumentRangeFormattingParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  TextDocumentIdentifier textDocument;
  Range range{};
  FormattingOptions options;

  friend bool operator==(const DocumentRangeFormattingParams&, const DocumentRangeFormattingParams&) = default;
};

struct DocumentRangeFormattingOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;

  friend bool operator==(const DocumentRangeFormattingOptions&, const DocumentRangeFormattingOptions&) = default;
};

struct DocumentRangeFormattingRegistrationOptions : TextDocumentRegistrationOptions, DocumentRangeFormattingOptions {

  friend bool operator==(const DocumentRangeFormattingRegistrationOptions&, const DocumentRangeFormattingRegistrationOptions&) = default;
};

struct DocumentOnTypeFormattingParams {
  TextDocumentIdentifier textDocument;
  Position position{};
  std::pmr::string ch;
  FormattingOptions options;

  friend bool operator==(const DocumentOnTypeFormattingParams&, const DocumentOnTypeFormattingParams&) = default;
};

struct DocumentOnTypeFormattingOptions {
  std::pmr::string firstTriggerCharacter;
  std::optional<std::pmr::vector<std::pmr::string>> moreTriggerCharacter;

  friend bool operator==(const DocumentOnTypeFormattingOptions&, const DocumentOnTypeFormattingOptions&) = default;
};

struct DocumentOnTypeFormattingRegistrationOptions : TextDocumentRegistrationOptions, DocumentOnTypeFormattingOptions {

  friend bool operator==(const DocumentOnTypeFormattingRegistrationOptions&, const DocumentOnTypeFormattingRegistrationOptions&) = default;
};

struct RenameParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  TextDocumentIdentifier textDocument;
  Position position{};
  std::pmr::string newName;

  friend bool operator==(const RenameParams&, const RenameParams&) = default;
};

struct RenameOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::optional<bool> prepareProvider;

  friend bool operator==(const RenameOptions&, const RenameOptions&) = default;
};

struct RenameRegistrationOptions : TextDocumentRegistrationOptions, RenameOptions {

  friend bool operator==(const RenameRegistrationOptions&, const RenameRegistrationOptions&) = default;
};

struct PrepareRenameParams : TextDocumentPositionParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;

  friend bool operator==(const PrepareRenameParams&, const PrepareRenameParams&) = default;
};

struct ExecuteCommandParams {
  // from WorkDoneProgressParams
  std::optional<ProgressToken> workDoneToken;
  std::pmr::string command;
  std::optional<std::pmr::vector<boost::json::value>> arguments;

  friend bool operator==(const ExecuteCommandParams&, const ExecuteCommandParams&) = default;
};

struct ExecuteCommandOptions {
  // from WorkDoneProgressOptions
  std::optional<bool> workDoneProgress;
  std::pmr::vector<std::pmr::string> commands;

  friend bool operator==(const ExecuteCommandOptions&, const ExecuteCommandOptions&) = default;
};

struct ExecuteCommandRegistrationOptions : ExecuteCommandOptions {

  friend bool operator==(const ExecuteCommandRegistrationOptions&, const ExecuteCommandRegistrationOptions&) = default;
};

struct ApplyWorkspaceEditParams {
  std::optional<std::pmr::string> label;
  WorkspaceEdit edit;

  friend bool operator==(const ApplyWorkspaceEditParams&, const ApplyWorkspaceEditParams&) = default;
};

struct ApplyWorkspaceEditResult {
  bool applied = false;
  std::optional<std::pmr::string> failureReason;
  std::optional<unsigned long long> failedChange;

  friend bool operator==(const ApplyWorkspaceEditResult&, const ApplyWorkspaceEditResult&) = default;
};

struct WorkDoneProgressBegin {
  // "kind" is always "begin" (not held)
  std::pmr::string title;
  std::optional<bool> cancellable;
  std::optional<std::pmr::string> message;
  std::optional<unsigned long long> percentage;

  friend bool operator==(const WorkDoneProgressBegin&, const WorkDoneProgressBegin&) = default;
};

struct WorkDoneProgressReport {
  // "kind" is always "report" (not held)
  std::optional<bool> cancellable;
  std::optional<std::pmr::string> message;
  std::optional<unsigned long long> percentage;

  friend bool operator==(const WorkDoneProgressReport&, const WorkDoneProgressReport&) = default;
};

struct WorkDoneProgressEnd {
  // "kind" is always "end" (not held)
  std::optional<std::pmr::string> message;

  friend bool operator==(const WorkDoneProgressEnd&, const WorkDoneProgressEnd&) = default;
};

struct WorkDoneProgressParams {
  std::optional<ProgressToken> workDoneToken;

  friend bool operator==(const WorkDoneProgressParams&, const WorkDoneProgressParams&) = default;
};

struct PartialResultParams {
  std::optional<ProgressToken> partialResultToken;

  friend bool operator==(const PartialResultParams&, const PartialResultParams&) = default;
};

struct LocationLink {
  std::optional<Range> originSelectionRange;
  boost::urls::url targetUri;
  Range targetRange{};
  Range targetSelectionRange{};

  friend bool operator==(const LocationLink&, const LocationLink&) = default;
};

struct StaticRegistrationOptions {
  std::optional<std::pmr::string> id;

  friend bool operator==(const StaticRegistrationOptions&, const StaticRegistrationOptions&) = default;
};

struct InlineValueText {
  Range range{};
  std::pmr::string text;

  friend bool operator==(const InlineValueText&, const InlineValueText&) = default;
};

struct InlineValueVariableLookup {
  Range range{};
  std::optional<std::pmr::string> variableName;
  bool caseSensitiveLookup = false;

  friend bool operator==(const InlineValueVariableLookup&, const InlineValueVariableLookup&) = default;
};

struct InlineValueEvaluatableExpression {
  Range range{};
  std::optional<std::pmr::string> expression;

  friend bool operator==(const InlineValueEvaluatableExpression&, const InlineValueEvaluatableExpression&) = default;
};

struct RelatedFullDocumentDiagnosticReport : FullDocumentDiagnosticReport {
  std::optional<UrlMap<std::variant<FullDocumentDiagnosticReport, UnchangedDocumentDiagnosticReport>>> relatedDocuments;

  friend bool operator==(const RelatedFullDocumentDiagnosticReport&, const RelatedFullDocumentDiagnosticReport&) = default;
};

struct RelatedUnchangedDocumentDiagnosticReport : UnchangedDocumentDiagnosticReport {
  std::optional<UrlMap<std::variant<FullDocumentDiagnosticReport, UnchangedDocumentDiagnosticReport>>> relatedDocuments;

  friend bool operator==(const RelatedUnchangedDocumentDiagnosticReport&, const RelatedUnchangedDocumentDiagnosticReport&) = default;
};

struct WorkspaceFoldersServerCapabilities {
  std::optional<bool> supported;
  std::variant<std::monostate, std::pmr::string, bool> changeNotifications;

  friend bool operator==(const WorkspaceFoldersServerCapabilities&, const WorkspaceFoldersServerCapabilities&) = default;
};

struct FileOperationOptions {
  std::optional<FileOperationRegistrationOptions> didCreate;
  std::optional<FileOperationRegistrationOptions> willCreate;
  std::optional<FileOperationRegistrationOptions> didRename;
  std::optional<FileOperationRegistrationOptions> willRename;
  std::optional<FileOperationRegistrationOptions> didDelete;
  std::optional<FileOperationRegistrationOptions> willDelete;

  friend bool operator==(const FileOperationOptions&, const FileOperationOptions&) = default;
};

struct ServerCapabilitiesWorkspace {
  std::optional<WorkspaceFoldersServerCapabilities> workspaceFolders;
  std::optional<FileOperationOptions> fileOperations;

  friend bool operator==(const ServerCapabilitiesWorkspace&, const ServerCapabilitiesWorkspace&) = default;
};

struct TextDocumentSyncOptions {
  std::optional<bool> openClose;
  std::optional<TextDocumentSyncKind> change;
  std::optional<bool> willSave;
  std::optional<bool> willSaveWaitUntil;
  std::variant<std::monostate, bool, SaveOptions> save;

  friend bool operator==(const TextDocumentSyncOptions&, const TextDocumentSyncOptions&) = default;
};

struct NotebookDocumentSyncOptionsNotebookSelectorCells {
  std::pmr::string language;

  friend bool operator==(const NotebookDocumentSyncOptionsNotebookSelectorCells&, const NotebookDocumentSyncOptionsNotebookSelectorCells&) = default;
};

struct NotebookDocumentSyncOptionsNotebookSelector {
  std::variant<std::pmr::string, NotebookDocumentFilter> notebook;
  std::optional<std::pmr::vector<NotebookDocumentSyncOptionsNotebookSelectorCells>> cells;

  friend bool operator==(const NotebookDocumentSyncOptionsNotebookSelector&, const NotebookDocumentSyncOptionsNotebookSelector&) = default;
};

struct NotebookDocumentSyncOptionsNotebookSelector0Cells {
  std::pmr::string language;

  friend bool operator==(const NotebookDocumentSyncOptionsNotebookSelector0Cells&, const NotebookDocumentSyncOptionsNotebookSelector0Cells&) = default;
};

struct NotebookDocumentSyncOptionsNotebookSelector0 {
  std::variant<std::monostate, std::pmr::string, NotebookDocumentFilter> notebook;
  std::pmr::vector<NotebookDocumentSyncOptionsNotebookSelector0Cells> cells;

  friend bool operator==(const NotebookDocumentSyncOptionsNotebookSelector0&, const NotebookDocumentSyncOptionsNotebookSelector0&) = default;
};

struct NotebookDocumentSyncOptions {
  std::pmr::vector<std::variant<NotebookDocumentSyncOptionsNotebookSelector, NotebookDocumentSyncOptionsNotebookSelector0>> notebookSelector;
  std::optional<bool> save;

  friend bool operator==(const NotebookDocumentSyncOptions&, const NotebookDocumentSyncOptions&) = default;
};

struct NotebookDocumentSyncRegistrationOptions : NotebookDocumentSyncOptions {
  // from StaticRegistrationOptions
  std::optional<std::pmr::string> id;

  friend bool operator==(const NotebookDocumentSyncRegistrationOptions&, const NotebookDocumentSyncRegistrationOptions&) = default;
};

/// Registration options the protocol spells as an intersection of records.
struct TextDocumentColorPresentationRequestRegistrationOptions {
  std::optional<bool> workDoneProgress;
  std::optional<DocumentSelector> documentSelector;  // written as null when empty

  friend bool operator==(const TextDocumentColorPresentationRequestRegistrationOptions&, const TextDocumentColorPresentationRequestRegistrationOptions&) = default;
};

struct PrepareRenameResult0 {
  Range range{};
  std::pmr::string placeholder;

  friend bool operator==(const PrepareRenameResult0&, const PrepareRenameResult0&) = default;
};

struct PrepareRenameResult1 {
  bool defaultBehavior = false;

  friend bool operator==(const PrepareRenameResult1&, const PrepareRenameResult1&) = default;
};

using Definition = std::variant<Location, std::pmr::vector<Location>>;

using DefinitionLink = LocationLink;

using LSPArray = boost::json::array;

using LSPAny = boost::json::value;

using Declaration = std::variant<Location, std::pmr::vector<Location>>;

using DeclarationLink = LocationLink;

using InlineValue = std::variant<InlineValueText, InlineValueVariableLookup, InlineValueEvaluatableExpression>;

using DocumentDiagnosticReport = std::variant<RelatedFullDocumentDiagnosticReport, RelatedUnchangedDocumentDiagnosticReport>;

using PrepareRenameResult = std::variant<Range, PrepareRenameResult0, PrepareRenameResult1>;

using ProgressToken = ::vorlan::protocol::ProgressToken;  // of the base layer

using LSPObject = boost::json::object;

// Unions whose record alternatives differ only by required keys: a rule
// reads its alternative when an object has all the rule's keys, before
// the alternatives are tried in order (protocol.lsp/record_support.hpp).
namespace detail {

inline constexpr std::string_view selecting_keys_0_0[] = {"range"};
inline constexpr SelectingKeys selecting_rules_0[] = {{0, selecting_keys_0_0}};
template <>
inline constexpr std::span<const SelectingKeys> selecting_keys<std::variant<Location, WorkspaceSymbolLocation>> = selecting_rules_0;

inline constexpr std::string_view selecting_keys_1_0[] = {"annotationId"};
inline constexpr SelectingKeys selecting_rules_1[] = {{1, selecting_keys_1_0}};
template <>
inline constexpr std::span<const SelectingKeys> selecting_keys<std::variant<TextEdit, AnnotatedTextEdit>> = selecting_rules_1;

inline constexpr std::string_view selecting_keys_2_0[] = {"text"};
inline constexpr std::string_view selecting_keys_2_1[] = {"caseSensitiveLookup"};
inline constexpr SelectingKeys selecting_rules_2[] = {{0, selecting_keys_2_0}, {1, selecting_keys_2_1}};
template <>
inline constexpr std::span<const SelectingKeys> selecting_keys<std::variant<InlineValueText, InlineValueVariableLookup, InlineValueEvaluatableExpression>> = selecting_rules_2;

}  // namespace detail

}  // namespace vorlan::protocol::lsp
