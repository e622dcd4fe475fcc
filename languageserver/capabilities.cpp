#include "languageserver/capabilities.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/contract.hpp"
#include "languageserver/shared_language_server.hpp"

namespace vorlan {

namespace lsp = protocol::lsp;

void initialize_language_services(const SharedLanguageServer& server, const lsp::InitializeParams& params,
                                  std::span<const BasicLanguageServices* const> languages,
                                  boost::json::value& experimental) {
  for (const BasicLanguageServices* services : languages) {
    services->visit([&](IBasicService& service) { service.on_initialize(server, params, experimental); });
  }
}

namespace {

template <auto Member>
bool every_language_has(std::span<const BasicLanguageServices* const> languages) {
  return std::all_of(languages.begin(), languages.end(),
                     [](const BasicLanguageServices* services) { return static_cast<bool>(services->*Member); });
}

std::pmr::vector<std::pmr::string> characters(std::span<const char32_t> codes) {
  std::pmr::vector<std::pmr::string> out;
  detail::append_utf8(codes, out);
  return out;
}

void append(std::pmr::vector<std::pmr::string>& to, std::span<const char32_t> codes) {
  detail::append_utf8(codes, to);
}

bool starts_with(const std::vector<std::string_view>& list, std::span<const std::string_view> prefix) {
  return prefix.size() <= list.size() && std::equal(prefix.begin(), prefix.end(), list.begin());
}

}  // namespace

std::variant<std::monostate, lsp::SemanticTokensOptions, lsp::SemanticTokensRegistrationOptions>
register_semantic_tokens_provider(std::span<const BasicLanguageServices* const> languages) {
  if (!every_language_has<&BasicLanguageServices::semantic_tokens>(languages)) return std::monostate{};
  std::vector<std::string_view> types;
  std::vector<std::string_view> modifiers;
  for (const BasicLanguageServices* services : languages) {
    const SemanticTokensLegendData legend = services->semantic_tokens->legend();
    if (types.empty()) {
      types.assign(legend.token_types.begin(), legend.token_types.end());
      modifiers.assign(legend.token_modifiers.begin(), legend.token_modifiers.end());
      continue;
    }
    // The longer list wins when it extends the shorter one: every index a
    // language uses then names the same token in the announced legend.
    if (starts_with(std::vector<std::string_view>(legend.token_types.begin(), legend.token_types.end()), types)) {
      types.assign(legend.token_types.begin(), legend.token_types.end());
    } else {
      VORLAN_POSTCONDITION_MSG(starts_with(types, legend.token_types),
                               "Semantic token types are not compatible with each other from multiple language "
                               "services!");
    }
    if (starts_with(std::vector<std::string_view>(legend.token_modifiers.begin(), legend.token_modifiers.end()),
                    modifiers)) {
      modifiers.assign(legend.token_modifiers.begin(), legend.token_modifiers.end());
    } else {
      VORLAN_POSTCONDITION_MSG(starts_with(modifiers, legend.token_modifiers),
                               "Semantic token modifiers are not compatible with each other from multiple language "
                               "services!");
    }
  }
  lsp::SemanticTokensOptions options;
  for (std::string_view type : types) options.legend.tokenTypes.emplace_back(type);
  for (std::string_view modifier : modifiers) options.legend.tokenModifiers.emplace_back(modifier);
  options.range = lsp::SemanticTokensOptionsRange{};
  lsp::SemanticTokensOptionsFull full;
  full.delta = true;
  options.full = full;
  return options;
}

void make_server_capabilities(lsp::ServerCapabilities<>& capabilities,
                              std::span<const BasicLanguageServices* const> languages,
                              const SharedServerServices& shared, const lsp::InitializeParams& params) {
  using S = BasicLanguageServices;
  if (every_language_has<&S::completion>(languages)) {
    lsp::CompletionOptions options;
    options.workDoneProgress = false;
    options.triggerCharacters.emplace();
    options.allCommitCharacters.emplace();
    for (const S* services : languages) {
      const CompletionOptionsData data = services->completion->completion_options();
      append(*options.triggerCharacters, data.trigger_characters);
      append(*options.allCommitCharacters, data.all_commit_characters);
    }
    options.resolveProvider = true;
    lsp::CompletionOptionsCompletionItem item;
    item.labelDetailsSupport = true;
    options.completionItem = item;
    capabilities.completionProvider = std::move(options);
  }
  if (every_language_has<&S::hover>(languages)) capabilities.hoverProvider = lsp::HoverOptions{};
  if (every_language_has<&S::signature_help>(languages)) {
    lsp::SignatureHelpOptions options;
    options.workDoneProgress = false;
    options.triggerCharacters.emplace();
    options.retriggerCharacters.emplace();
    for (const S* services : languages) {
      const SignatureHelpOptionsData data = services->signature_help->signature_help_options();
      append(*options.triggerCharacters, data.trigger_characters);
      append(*options.retriggerCharacters, data.retrigger_characters);
    }
    capabilities.signatureHelpProvider = std::move(options);
  }
  if (every_language_has<&S::declaration>(languages)) capabilities.declarationProvider = lsp::DeclarationOptions{};
  if (every_language_has<&S::definition>(languages)) capabilities.definitionProvider = lsp::DefinitionOptions{};
  if (every_language_has<&S::type_definition>(languages)) {
    capabilities.typeDefinitionProvider = lsp::TypeDefinitionOptions{};
  }
  if (every_language_has<&S::implementation>(languages)) {
    capabilities.implementationProvider = lsp::ImplementationOptions{};
  }
  if (every_language_has<&S::references>(languages)) capabilities.referencesProvider = lsp::ReferenceOptions{};
  if (every_language_has<&S::document_highlight>(languages)) {
    capabilities.documentHighlightProvider = lsp::DocumentHighlightOptions{};
  }
  if (every_language_has<&S::document_symbol>(languages)) {
    capabilities.documentSymbolProvider = lsp::DocumentSymbolOptions{};
  }
  if (every_language_has<&S::code_action>(languages)) {
    lsp::CodeActionOptions options;
    options.codeActionKinds.emplace();
    for (const S* services : languages) {
      const auto kinds = services->code_action->kinds();
      options.codeActionKinds->insert(options.codeActionKinds->end(), kinds.begin(), kinds.end());
    }
    const auto& text_document = params.capabilities.textDocument;
    const bool client_resolves = text_document && text_document->codeAction && text_document->codeAction->resolveSupport;
    options.resolveProvider =
        !languages.empty() && client_resolves &&
        std::any_of(languages.begin(), languages.end(),
                    [](const S* services) { return services->code_action->supports_resolve(); });
    capabilities.codeActionProvider = std::move(options);
  }
  if (every_language_has<&S::code_lens>(languages)) {
    lsp::CodeLensOptions options;
    options.resolveProvider = true;
    capabilities.codeLensProvider = options;
  }
  if (every_language_has<&S::document_link>(languages)) {
    lsp::DocumentLinkOptions options;
    options.resolveProvider = true;
    capabilities.documentLinkProvider = options;
  }
  if (every_language_has<&S::document_color>(languages)) capabilities.colorProvider = lsp::DocumentColorOptions{};
  if (shared.workspace_symbols) {
    lsp::WorkspaceSymbolOptions options;
    options.resolveProvider = true;
    capabilities.workspaceSymbolProvider = options;
  }
  if (every_language_has<&S::formatting>(languages)) {
    capabilities.documentFormattingProvider = lsp::DocumentFormattingOptions{};
    capabilities.documentRangeFormattingProvider = lsp::DocumentRangeFormattingOptions{};
    // U+0000 is no key a user types: a language whose first trigger is 0
    // has no on-type trigger, and without any the member is left out.
    lsp::DocumentOnTypeFormattingOptions options;
    std::pmr::vector<std::pmr::string> more;
    bool has_first = false;
    for (const S* services : languages) {
      const FormattingOptionsData data = services->formatting->formatting_options();
      if (data.first_trigger_character != 0) {
        if (!has_first) {
          options.firstTriggerCharacter = detail::to_utf8(data.first_trigger_character);
          has_first = true;
        } else {
          more.push_back(detail::to_utf8(data.first_trigger_character));
        }
      }
      for (char32_t code : data.more_trigger_characters) {
        if (code != 0) more.push_back(detail::to_utf8(code));
      }
    }
    if (!has_first && !more.empty()) {
      options.firstTriggerCharacter = std::move(more.front());
      more.erase(more.begin());
      has_first = true;
    }
    if (has_first) {
      options.moreTriggerCharacter = std::move(more);
      capabilities.documentOnTypeFormattingProvider = std::move(options);
    }
  }
  if (every_language_has<&S::rename>(languages)) {
    lsp::RenameOptions options;
    options.prepareProvider = true;
    capabilities.renameProvider = options;
  }
  if (every_language_has<&S::folding_range>(languages)) capabilities.foldingRangeProvider = lsp::FoldingRangeOptions{};
  if (every_language_has<&S::selection_range>(languages)) {
    capabilities.selectionRangeProvider = lsp::SelectionRangeOptions{};
  }
  if (shared.commands) {
    lsp::ExecuteCommandOptions options;
    shared.commands->command_names(options.commands);
    capabilities.executeCommandProvider = std::move(options);
  }
  if (every_language_has<&S::call_hierarchy>(languages)) {
    capabilities.callHierarchyProvider = lsp::CallHierarchyOptions{};
  }
  if (every_language_has<&S::linked_editing_range>(languages)) {
    capabilities.linkedEditingRangeProvider = lsp::LinkedEditingRangeOptions{};
  }
  capabilities.semanticTokensProvider = register_semantic_tokens_provider(languages);
  if (every_language_has<&S::moniker>(languages)) capabilities.monikerProvider = lsp::MonikerOptions{};
  if (every_language_has<&S::type_hierarchy>(languages)) {
    capabilities.typeHierarchyProvider = lsp::TypeHierarchyOptions{};
  }
  if (every_language_has<&S::inline_value>(languages)) capabilities.inlineValueProvider = lsp::InlineValueOptions{};
  if (every_language_has<&S::inlay_hint>(languages)) {
    lsp::InlayHintOptions options;
    options.resolveProvider = true;
    capabilities.inlayHintProvider = options;
  }
  if (every_language_has<&S::diagnostic>(languages)) {
    lsp::DiagnosticOptions options;
    options.interFileDependencies =
        std::any_of(languages.begin(), languages.end(),
                    [](const S* services) { return services->diagnostic->inter_file_dependencies(); });
    options.workspaceDiagnostics = static_cast<bool>(shared.workspace_diagnostics);
    capabilities.diagnosticProvider = std::move(options);
  } else if (shared.workspace_diagnostics) {
    lsp::DiagnosticOptions options;
    options.workspaceDiagnostics = true;
    capabilities.diagnosticProvider = std::move(options);
  }
  if (!capabilities.workspace) capabilities.workspace.emplace();
  if (shared.workspace_folders) {
    lsp::WorkspaceFoldersServerCapabilities folders;
    folders.supported = true;
    folders.changeNotifications = true;
    capabilities.workspace->workspaceFolders = std::move(folders);
  }
  if (shared.file_operations) {
    FileOperationOptions given;
    shared.file_operations->options(given);
    lsp::FileOperationOptions operations;
    operations.didCreate = std::move(given.did_create);
    operations.willCreate = std::move(given.will_create);
    operations.didRename = std::move(given.did_rename);
    operations.willRename = std::move(given.will_rename);
    operations.didDelete = std::move(given.did_delete);
    operations.willDelete = std::move(given.will_delete);
    capabilities.workspace->fileOperations = std::move(operations);
  }
}

}  // namespace vorlan
