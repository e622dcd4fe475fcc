// The capabilities a server with language services announces: a feature of
// a language family is announced only when every language offers it, and
// the options of all languages are merged (trigger characters concatenated
// in language order, semantic-token legends merged so that the announced
// legend starts with every language's own).
#pragma once

#include <span>
#include <variant>

#include <boost/json/value.hpp>

#include "languageserver/language_services.hpp"
#include "protocol.lsp/server_capabilities.hpp"

namespace vorlan {

/// Calls `on_initialize` on every language's services, families in order,
/// then the further services; they may add to `experimental`.
void initialize_language_services(const SharedLanguageServer& server, const protocol::lsp::InitializeParams& params,
                                  std::span<const BasicLanguageServices* const> languages,
                                  boost::json::value& experimental);

/// Fills the language and workspace members of `capabilities` (the
/// position encoding, document synchronisation and `experimental` are the
/// shared server's). The on-type formatting member is left out when no
/// language names a trigger (a first trigger of U+0000 is none).
void make_server_capabilities(protocol::lsp::ServerCapabilities<>& capabilities,
                              std::span<const BasicLanguageServices* const> languages,
                              const SharedServerServices& shared, const protocol::lsp::InitializeParams& params);

/// The merged semantic-token options; absent when a language has no
/// semantic tokens. Legends that neither extends end the process (a
/// contract failure): the announced indices could not serve both.
[[nodiscard]] std::variant<std::monostate, protocol::lsp::SemanticTokensOptions,
                           protocol::lsp::SemanticTokensRegistrationOptions>
register_semantic_tokens_provider(std::span<const BasicLanguageServices* const> languages);

}  // namespace vorlan
