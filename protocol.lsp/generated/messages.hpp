// generated from ../shared/notation/lsp-3.17-metaModel.json and protocol.lsp/overrides.toml by tools/gen_lsp.py; do not edit
// Every request and notification of the protocol with the declared types
// of its payloads (void where it has none). Each descriptor derives from
// protocol::Request<Result(Params), PartialResult, ErrorData,
// RegistrationOptions, Direction> or protocol::Notification<void(Params),
// RegistrationOptions, Direction> and adds the method's name.
#pragma once

#include <string_view>

#include <boost/json/value.hpp>

#include "protocol.lsp/message_descriptor.hpp"
#include "protocol.lsp/payload.hpp"
#include "protocol.lsp/server_capabilities.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::protocol::lsp::messages {

/// "textDocument/implementation".
struct TextDocumentImplementationRequest : Request<std::variant<std::monostate, Definition, std::pmr::vector<DefinitionLink>>(ImplementationParams), std::variant<std::pmr::vector<Location>, std::pmr::vector<DefinitionLink>>, void, ImplementationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/implementation";
};

/// "textDocument/typeDefinition".
struct TextDocumentTypeDefinitionRequest : Request<std::variant<std::monostate, Definition, std::pmr::vector<DefinitionLink>>(TypeDefinitionParams), std::variant<std::pmr::vector<Location>, std::pmr::vector<DefinitionLink>>, void, TypeDefinitionRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/typeDefinition";
};

/// "workspace/workspaceFolders".
struct WorkspaceWorkspaceFoldersRequest : Request<std::optional<std::pmr::vector<WorkspaceFolder>>(), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/workspaceFolders";
};

/// "workspace/configuration".
struct WorkspaceConfigurationRequest : Request<std::pmr::vector<boost::json::value>(ConfigurationParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/configuration";
};

/// "textDocument/documentColor".
struct TextDocumentDocumentColorRequest : Request<std::pmr::vector<ColorInformation>(DocumentColorParams), std::pmr::vector<ColorInformation>, void, DocumentColorRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/documentColor";
};

/// "textDocument/colorPresentation".
struct TextDocumentColorPresentationRequest : Request<std::pmr::vector<ColorPresentation>(ColorPresentationParams), std::pmr::vector<ColorPresentation>, void, TextDocumentColorPresentationRequestRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/colorPresentation";
};

/// "textDocument/foldingRange".
struct TextDocumentFoldingRangeRequest : Request<std::optional<std::pmr::vector<FoldingRange>>(FoldingRangeParams), std::pmr::vector<FoldingRange>, void, FoldingRangeRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/foldingRange";
};

/// "textDocument/declaration".
struct TextDocumentDeclarationRequest : Request<std::variant<std::monostate, Declaration, std::pmr::vector<DeclarationLink>>(DeclarationParams), std::variant<std::pmr::vector<Location>, std::pmr::vector<DeclarationLink>>, void, DeclarationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/declaration";
};

/// "textDocument/selectionRange".
struct TextDocumentSelectionRangeRequest : Request<std::optional<std::pmr::vector<SelectionRange>>(SelectionRangeParams), std::pmr::vector<SelectionRange>, void, SelectionRangeRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/selectionRange";
};

/// "window/workDoneProgress/create".
struct WindowWorkDoneProgressCreateRequest : Request<void(WorkDoneProgressCreateParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "window/workDoneProgress/create";
};

/// "textDocument/prepareCallHierarchy".
struct TextDocumentPrepareCallHierarchyRequest : Request<std::optional<std::pmr::vector<CallHierarchyItem>>(CallHierarchyPrepareParams), void, void, CallHierarchyRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/prepareCallHierarchy";
};

/// "callHierarchy/incomingCalls".
struct CallHierarchyIncomingCallsRequest : Request<std::optional<std::pmr::vector<CallHierarchyIncomingCall>>(CallHierarchyIncomingCallsParams), std::pmr::vector<CallHierarchyIncomingCall>, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "callHierarchy/incomingCalls";
};

/// "callHierarchy/outgoingCalls".
struct CallHierarchyOutgoingCallsRequest : Request<std::optional<std::pmr::vector<CallHierarchyOutgoingCall>>(CallHierarchyOutgoingCallsParams), std::pmr::vector<CallHierarchyOutgoingCall>, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "callHierarchy/outgoingCalls";
};

/// "textDocument/semanticTokens/full".
struct TextDocumentSemanticTokensFullRequest : Request<std::optional<SemanticTokens>(SemanticTokensParams), SemanticTokensPartialResult, void, SemanticTokensRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/semanticTokens/full";
};

/// "textDocument/semanticTokens/full/delta".
struct TextDocumentSemanticTokensFullDeltaRequest : Request<std::variant<std::monostate, SemanticTokens, SemanticTokensDelta>(SemanticTokensDeltaParams), std::variant<SemanticTokensPartialResult, SemanticTokensDeltaPartialResult>, void, SemanticTokensRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/semanticTokens/full/delta";
};

/// "textDocument/semanticTokens/range".
struct TextDocumentSemanticTokensRangeRequest : Request<std::optional<SemanticTokens>(SemanticTokensRangeParams), SemanticTokensPartialResult, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/semanticTokens/range";
};

/// "workspace/semanticTokens/refresh" (beyond the server's own list of messages).
struct WorkspaceSemanticTokensRefreshRequest : Request<void(), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/semanticTokens/refresh";
};

/// "window/showDocument".
struct WindowShowDocumentRequest : Request<ShowDocumentResult(ShowDocumentParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "window/showDocument";
};

/// "textDocument/linkedEditingRange".
struct TextDocumentLinkedEditingRangeRequest : Request<std::optional<LinkedEditingRanges>(LinkedEditingRangeParams), void, void, LinkedEditingRangeRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/linkedEditingRange";
};

/// "workspace/willCreateFiles".
struct WorkspaceWillCreateFilesRequest : Request<std::optional<WorkspaceEdit>(CreateFilesParams), void, void, FileOperationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/willCreateFiles";
};

/// "workspace/willRenameFiles".
struct WorkspaceWillRenameFilesRequest : Request<std::optional<WorkspaceEdit>(RenameFilesParams), void, void, FileOperationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/willRenameFiles";
};

/// "workspace/willDeleteFiles".
struct WorkspaceWillDeleteFilesRequest : Request<std::optional<WorkspaceEdit>(DeleteFilesParams), void, void, FileOperationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/willDeleteFiles";
};

/// "textDocument/moniker".
struct TextDocumentMonikerRequest : Request<std::optional<std::pmr::vector<Moniker>>(MonikerParams), std::pmr::vector<Moniker>, void, MonikerRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/moniker";
};

/// "textDocument/prepareTypeHierarchy".
struct TextDocumentPrepareTypeHierarchyRequest : Request<std::optional<std::pmr::vector<TypeHierarchyItem>>(TypeHierarchyPrepareParams), void, void, TypeHierarchyRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/prepareTypeHierarchy";
};

/// "typeHierarchy/supertypes".
struct TypeHierarchySupertypesRequest : Request<std::optional<std::pmr::vector<TypeHierarchyItem>>(TypeHierarchySupertypesParams), std::pmr::vector<TypeHierarchyItem>, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "typeHierarchy/supertypes";
};

/// "typeHierarchy/subtypes".
struct TypeHierarchySubtypesRequest : Request<std::optional<std::pmr::vector<TypeHierarchyItem>>(TypeHierarchySubtypesParams), std::pmr::vector<TypeHierarchyItem>, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "typeHierarchy/subtypes";
};

/// "textDocument/inlineValue".
struct TextDocumentInlineValueRequest : Request<std::optional<std::pmr::vector<InlineValue>>(InlineValueParams), std::pmr::vector<InlineValue>, void, InlineValueRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/inlineValue";
};

/// "workspace/inlineValue/refresh" (beyond the server's own list of messages).
struct WorkspaceInlineValueRefreshRequest : Request<void(), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/inlineValue/refresh";
};

/// "textDocument/inlayHint".
struct TextDocumentInlayHintRequest : Request<std::optional<std::pmr::vector<InlayHint>>(InlayHintParams), std::pmr::vector<InlayHint>, void, InlayHintRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/inlayHint";
};

/// "inlayHint/resolve".
struct InlayHintResolveRequest : Request<InlayHint(InlayHint), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "inlayHint/resolve";
};

/// "workspace/inlayHint/refresh" (beyond the server's own list of messages).
struct WorkspaceInlayHintRefreshRequest : Request<void(), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/inlayHint/refresh";
};

/// "textDocument/diagnostic".
struct TextDocumentDiagnosticRequest : Request<DocumentDiagnosticReport(DocumentDiagnosticParams), DocumentDiagnosticReportPartialResult, DiagnosticServerCancellationData, DiagnosticRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/diagnostic";
};

/// "workspace/diagnostic".
struct WorkspaceDiagnosticRequest : Request<WorkspaceDiagnosticReport(WorkspaceDiagnosticParams), WorkspaceDiagnosticReportPartialResult, DiagnosticServerCancellationData, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/diagnostic";
};

/// "workspace/diagnostic/refresh" (beyond the server's own list of messages).
struct WorkspaceDiagnosticRefreshRequest : Request<void(), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/diagnostic/refresh";
};

/// "client/registerCapability".
struct ClientRegisterCapabilityRequest : Request<void(RegistrationParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "client/registerCapability";
};

/// "client/unregisterCapability".
struct ClientUnregisterCapabilityRequest : Request<void(UnregistrationParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "client/unregisterCapability";
};

/// "initialize".
struct InitializeRequest : Request<InitializeResult<>(InitializeParams), void, InitializeError, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "initialize";
};

/// "shutdown".
struct ShutdownRequest : Request<void(), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "shutdown";
};

/// "window/showMessageRequest".
struct WindowShowMessageRequestRequest : Request<std::optional<MessageActionItem>(ShowMessageRequestParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "window/showMessageRequest";
};

/// "textDocument/willSaveWaitUntil".
struct TextDocumentWillSaveWaitUntilRequest : Request<std::optional<std::pmr::vector<TextEdit>>(WillSaveTextDocumentParams), void, void, TextDocumentRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/willSaveWaitUntil";
};

/// "textDocument/completion".
struct TextDocumentCompletionRequest : Request<std::variant<std::monostate, std::pmr::vector<CompletionItem>, CompletionList>(CompletionParams), std::pmr::vector<CompletionItem>, void, CompletionRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/completion";
};

/// "completionItem/resolve".
struct CompletionItemResolveRequest : Request<CompletionItem(CompletionItem), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "completionItem/resolve";
};

/// "textDocument/hover".
struct TextDocumentHoverRequest : Request<std::optional<Hover>(HoverParams), void, void, HoverRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/hover";
};

/// "textDocument/signatureHelp".
struct TextDocumentSignatureHelpRequest : Request<std::optional<SignatureHelp>(SignatureHelpParams), void, void, SignatureHelpRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/signatureHelp";
};

/// "textDocument/definition".
struct TextDocumentDefinitionRequest : Request<std::variant<std::monostate, Definition, std::pmr::vector<DefinitionLink>>(DefinitionParams), std::variant<std::pmr::vector<Location>, std::pmr::vector<DefinitionLink>>, void, DefinitionRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/definition";
};

/// "textDocument/references".
struct TextDocumentReferencesRequest : Request<std::optional<std::pmr::vector<Location>>(ReferenceParams), std::pmr::vector<Location>, void, ReferenceRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/references";
};

/// "textDocument/documentHighlight".
struct TextDocumentDocumentHighlightRequest : Request<std::optional<std::pmr::vector<DocumentHighlight>>(DocumentHighlightParams), std::pmr::vector<DocumentHighlight>, void, DocumentHighlightRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/documentHighlight";
};

/// "textDocument/documentSymbol".
struct TextDocumentDocumentSymbolRequest : Request<std::variant<std::monostate, std::pmr::vector<SymbolInformation>, std::pmr::vector<DocumentSymbol>>(DocumentSymbolParams), std::variant<std::pmr::vector<SymbolInformation>, std::pmr::vector<DocumentSymbol>>, void, DocumentSymbolRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/documentSymbol";
};

/// "textDocument/codeAction".
struct TextDocumentCodeActionRequest : Request<std::optional<std::pmr::vector<std::variant<Command, CodeAction>>>(CodeActionParams), std::pmr::vector<std::variant<Command, CodeAction>>, void, CodeActionRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/codeAction";
};

/// "codeAction/resolve".
struct CodeActionResolveRequest : Request<CodeAction(CodeAction), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "codeAction/resolve";
};

/// "workspace/symbol".
struct WorkspaceSymbolRequest : Request<std::variant<std::monostate, std::pmr::vector<SymbolInformation>, std::pmr::vector<WorkspaceSymbol>>(WorkspaceSymbolParams), std::variant<std::pmr::vector<SymbolInformation>, std::pmr::vector<WorkspaceSymbol>>, void, WorkspaceSymbolRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/symbol";
};

/// "workspaceSymbol/resolve".
struct WorkspaceSymbolResolveRequest : Request<WorkspaceSymbol(WorkspaceSymbol), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspaceSymbol/resolve";
};

/// "textDocument/codeLens".
struct TextDocumentCodeLensRequest : Request<std::optional<std::pmr::vector<CodeLens>>(CodeLensParams), std::pmr::vector<CodeLens>, void, CodeLensRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/codeLens";
};

/// "codeLens/resolve".
struct CodeLensResolveRequest : Request<CodeLens(CodeLens), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "codeLens/resolve";
};

/// "workspace/codeLens/refresh" (beyond the server's own list of messages).
struct WorkspaceCodeLensRefreshRequest : Request<void(), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/codeLens/refresh";
};

/// "textDocument/documentLink".
struct TextDocumentDocumentLinkRequest : Request<std::optional<std::pmr::vector<DocumentLink>>(DocumentLinkParams), std::pmr::vector<DocumentLink>, void, DocumentLinkRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/documentLink";
};

/// "documentLink/resolve".
struct DocumentLinkResolveRequest : Request<DocumentLink(DocumentLink), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "documentLink/resolve";
};

/// "textDocument/formatting".
struct TextDocumentFormattingRequest : Request<std::optional<std::pmr::vector<TextEdit>>(DocumentFormattingParams), void, void, DocumentFormattingRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/formatting";
};

/// "textDocument/rangeFormatting".
struct TextDocumentRangeFormattingRequest : Request<std::optional<std::pmr::vector<TextEdit>>(DocumentRangeFormattingParams), void, void, DocumentRangeFormattingRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/rangeFormatting";
};

/// "textDocument/onTypeFormatting".
struct TextDocumentOnTypeFormattingRequest : Request<std::optional<std::pmr::vector<TextEdit>>(DocumentOnTypeFormattingParams), void, void, DocumentOnTypeFormattingRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/onTypeFormatting";
};

/// "textDocument/rename".
struct TextDocumentRenameRequest : Request<std::optional<WorkspaceEdit>(RenameParams), void, void, RenameRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/rename";
};

/// "textDocument/prepareRename".
struct TextDocumentPrepareRenameRequest : Request<std::optional<PrepareRenameResult>(PrepareRenameParams), void, void, void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/prepareRename";
};

/// "workspace/executeCommand".
struct WorkspaceExecuteCommandRequest : Request<std::optional<boost::json::value>(ExecuteCommandParams), void, void, ExecuteCommandRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/executeCommand";
};

/// "workspace/applyEdit".
struct WorkspaceApplyEditRequest : Request<ApplyWorkspaceEditResult(ApplyWorkspaceEditParams), void, void, void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "workspace/applyEdit";
};

/// "workspace/didChangeWorkspaceFolders".
struct WorkspaceDidChangeWorkspaceFoldersNotification : Notification<void(DidChangeWorkspaceFoldersParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/didChangeWorkspaceFolders";
};

/// "window/workDoneProgress/cancel".
struct WindowWorkDoneProgressCancelNotification : Notification<void(WorkDoneProgressCancelParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "window/workDoneProgress/cancel";
};

/// "workspace/didCreateFiles".
struct WorkspaceDidCreateFilesNotification : Notification<void(CreateFilesParams), FileOperationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/didCreateFiles";
};

/// "workspace/didRenameFiles".
struct WorkspaceDidRenameFilesNotification : Notification<void(RenameFilesParams), FileOperationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/didRenameFiles";
};

/// "workspace/didDeleteFiles".
struct WorkspaceDidDeleteFilesNotification : Notification<void(DeleteFilesParams), FileOperationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/didDeleteFiles";
};

/// "notebookDocument/didOpen".
struct NotebookDocumentDidOpenNotification : Notification<void(DidOpenNotebookDocumentParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "notebookDocument/didOpen";
};

/// "notebookDocument/didChange".
struct NotebookDocumentDidChangeNotification : Notification<void(DidChangeNotebookDocumentParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "notebookDocument/didChange";
};

/// "notebookDocument/didSave".
struct NotebookDocumentDidSaveNotification : Notification<void(DidSaveNotebookDocumentParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "notebookDocument/didSave";
};

/// "notebookDocument/didClose".
struct NotebookDocumentDidCloseNotification : Notification<void(DidCloseNotebookDocumentParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "notebookDocument/didClose";
};

/// "initialized".
struct InitializedNotification : Notification<void(InitializedParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "initialized";
};

/// "exit".
struct ExitNotification : Notification<void(), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "exit";
};

/// "workspace/didChangeConfiguration".
struct WorkspaceDidChangeConfigurationNotification : Notification<void(DidChangeConfigurationParams), DidChangeConfigurationRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/didChangeConfiguration";
};

/// "window/showMessage".
struct WindowShowMessageNotification : Notification<void(ShowMessageParams), void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "window/showMessage";
};

/// "window/logMessage".
struct WindowLogMessageNotification : Notification<void(LogMessageParams), void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "window/logMessage";
};

/// "telemetry/event" (beyond the server's own list of messages).
struct TelemetryEventNotification : Notification<void(boost::json::value), void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "telemetry/event";
};

/// "textDocument/didOpen".
struct TextDocumentDidOpenNotification : Notification<void(DidOpenTextDocumentParams), TextDocumentRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/didOpen";
};

/// "textDocument/didChange".
struct TextDocumentDidChangeNotification : Notification<void(DidChangeTextDocumentParams), TextDocumentChangeRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/didChange";
};

/// "textDocument/didClose".
struct TextDocumentDidCloseNotification : Notification<void(DidCloseTextDocumentParams), TextDocumentRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/didClose";
};

/// "textDocument/didSave".
struct TextDocumentDidSaveNotification : Notification<void(DidSaveTextDocumentParams), TextDocumentSaveRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/didSave";
};

/// "textDocument/willSave".
struct TextDocumentWillSaveNotification : Notification<void(WillSaveTextDocumentParams), TextDocumentRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "textDocument/willSave";
};

/// "workspace/didChangeWatchedFiles".
struct WorkspaceDidChangeWatchedFilesNotification : Notification<void(DidChangeWatchedFilesParams), DidChangeWatchedFilesRegistrationOptions, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "workspace/didChangeWatchedFiles";
};

/// "textDocument/publishDiagnostics".
struct TextDocumentPublishDiagnosticsNotification : Notification<void(PublishDiagnosticsParams), void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "textDocument/publishDiagnostics";
};

/// "$/setTrace".
struct SetTraceNotification : Notification<void(SetTraceParams), void, MessageDirection::ClientToServer> {
  static constexpr std::string_view method = "$/setTrace";
};

/// "$/logTrace".
struct LogTraceNotification : Notification<void(LogTraceParams), void, MessageDirection::ServerToClient> {
  static constexpr std::string_view method = "$/logTrace";
};

/// "$/cancelRequest".
struct CancelRequestNotification : Notification<void(CancelParams), void, MessageDirection::Both> {
  static constexpr std::string_view method = "$/cancelRequest";
};

/// "$/progress".
struct ProgressNotification : Notification<void(ProgressParams), void, MessageDirection::Both> {
  static constexpr std::string_view method = "$/progress";
};

/// Every descriptor above, in the model's order (requests, then notifications).
using All = MessageList<
    TextDocumentImplementationRequest,
    TextDocumentTypeDefinitionRequest,
    WorkspaceWorkspaceFoldersRequest,
    WorkspaceConfigurationRequest,
    TextDocumentDocumentColorRequest,
    TextDocumentColorPresentationRequest,
    TextDocumentFoldingRangeRequest,
    TextDocumentDeclarationRequest,
    TextDocumentSelectionRangeRequest,
    WindowWorkDoneProgressCreateRequest,
    TextDocumentPrepareCallHierarchyRequest,
    CallHierarchyIncomingCallsRequest,
    CallHierarchyOutgoingCallsRequest,
    TextDocumentSemanticTokensFullRequest,
    TextDocumentSemanticTokensFullDeltaRequest,
    TextDocumentSemanticTokensRangeRequest,
    WorkspaceSemanticTokensRefreshRequest,
    WindowShowDocumentRequest,
    TextDocumentLinkedEditingRangeRequest,
    WorkspaceWillCreateFilesRequest,
    WorkspaceWillRenameFilesRequest,
    WorkspaceWillDeleteFilesRequest,
    TextDocumentMonikerRequest,
    TextDocumentPrepareTypeHierarchyRequest,
    TypeHierarchySupertypesRequest,
    TypeHierarchySubtypesRequest,
    TextDocumentInlineValueRequest,
    WorkspaceInlineValueRefreshRequest,
    TextDocumentInlayHintRequest,
    InlayHintResolveRequest,
    WorkspaceInlayHintRefreshRequest,
    TextDocumentDiagnosticRequest,
    WorkspaceDiagnosticRequest,
    WorkspaceDiagnosticRefreshRequest,
    ClientRegisterCapabilityRequest,
    ClientUnregisterCapabilityRequest,
    InitializeRequest,
    ShutdownRequest,
    WindowShowMessageRequestRequest,
    TextDocumentWillSaveWaitUntilRequest,
    TextDocumentCompletionRequest,
    CompletionItemResolveRequest,
    TextDocumentHoverRequest,
    TextDocumentSignatureHelpRequest,
    TextDocumentDefinitionRequest,
    TextDocumentReferencesRequest,
    TextDocumentDocumentHighlightRequest,
    TextDocumentDocumentSymbolRequest,
    TextDocumentCodeActionRequest,
    CodeActionResolveRequest,
    WorkspaceSymbolRequest,
    WorkspaceSymbolResolveRequest,
    TextDocumentCodeLensRequest,
    CodeLensResolveRequest,
    WorkspaceCodeLensRefreshRequest,
    TextDocumentDocumentLinkRequest,
    DocumentLinkResolveRequest,
    TextDocumentFormattingRequest,
    TextDocumentRangeFormattingRequest,
    TextDocumentOnTypeFormattingRequest,
    TextDocumentRenameRequest,
    TextDocumentPrepareRenameRequest,
    WorkspaceExecuteCommandRequest,
    WorkspaceApplyEditRequest,
    WorkspaceDidChangeWorkspaceFoldersNotification,
    WindowWorkDoneProgressCancelNotification,
    WorkspaceDidCreateFilesNotification,
    WorkspaceDidRenameFilesNotification,
    WorkspaceDidDeleteFilesNotification,
    NotebookDocumentDidOpenNotification,
    NotebookDocumentDidChangeNotification,
    NotebookDocumentDidSaveNotification,
    NotebookDocumentDidCloseNotification,
    InitializedNotification,
    ExitNotification,
    WorkspaceDidChangeConfigurationNotification,
    WindowShowMessageNotification,
    WindowLogMessageNotification,
    TelemetryEventNotification,
    TextDocumentDidOpenNotification,
    TextDocumentDidChangeNotification,
    TextDocumentDidCloseNotification,
    TextDocumentDidSaveNotification,
    TextDocumentWillSaveNotification,
    WorkspaceDidChangeWatchedFilesNotification,
    TextDocumentPublishDiagnosticsNotification,
    SetTraceNotification,
    LogTraceNotification,
    CancelRequestNotification,
    ProgressNotification>;

}  // namespace vorlan::protocol::lsp::messages
