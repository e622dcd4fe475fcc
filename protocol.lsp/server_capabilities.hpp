// What the server announces in its answer to "initialize": the
// capabilities and the server's name. Both are templates over the type of
// the free `experimental` member; the program uses them with the default,
// free JSON, so InitializeResult<> and ServerCapabilities<> are the only
// instances.
//
// Members hold what the client sees: a union member whose first
// alternative, std::monostate, is a capability not announced (a bool
// alternative keeps false, which is announced); an optional member is
// empty when not announced. `experimental` is the exception: engaged with
// JSON null it writes "experimental": null, and a reader that finds no key
// engages it with null (a null value leaves it empty).
//
// Writers set only the keys of members that hold a value, in declaration
// order, into an object that keeps its other keys. Readers stop at the
// first member that fails, in declaration order: a union that no
// alternative reads is `exhausted_variants`; an optional record passes its
// own reader's error on (`completionProvider: true` is the record reader's
// invalid argument). Other keys are ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

#include "protocol.lsp/conversion.hpp"
#include "protocol.lsp/generated/conversions.hpp"
#include "protocol.lsp/generated/enumerations.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::protocol::lsp {

template <typename T = boost::json::value>
struct ServerCapabilities {
  std::optional<PositionEncodingKind> positionEncoding;
  std::variant<std::monostate, TextDocumentSyncOptions, TextDocumentSyncKind> textDocumentSync;
  std::variant<std::monostate, NotebookDocumentSyncOptions, NotebookDocumentSyncRegistrationOptions>
      notebookDocumentSync;
  std::optional<CompletionOptions> completionProvider;
  std::variant<std::monostate, bool, HoverOptions> hoverProvider;
  std::optional<SignatureHelpOptions> signatureHelpProvider;
  std::variant<std::monostate, bool, DeclarationOptions, DeclarationRegistrationOptions> declarationProvider;
  std::variant<std::monostate, bool, DefinitionOptions> definitionProvider;
  std::variant<std::monostate, bool, TypeDefinitionOptions, TypeDefinitionRegistrationOptions>
      typeDefinitionProvider;
  std::variant<std::monostate, bool, ImplementationOptions, ImplementationRegistrationOptions>
      implementationProvider;
  std::variant<std::monostate, bool, ReferenceOptions> referencesProvider;
  std::variant<std::monostate, bool, DocumentHighlightOptions> documentHighlightProvider;
  std::variant<std::monostate, bool, DocumentSymbolOptions> documentSymbolProvider;
  std::variant<std::monostate, bool, CodeActionOptions> codeActionProvider;
  std::optional<CodeLensOptions> codeLensProvider;
  std::optional<DocumentLinkOptions> documentLinkProvider;
  std::variant<std::monostate, bool, DocumentColorOptions, DocumentColorRegistrationOptions> colorProvider;
  std::variant<std::monostate, bool, WorkspaceSymbolOptions> workspaceSymbolProvider;
  std::variant<std::monostate, bool, DocumentFormattingOptions> documentFormattingProvider;
  std::variant<std::monostate, bool, DocumentRangeFormattingOptions> documentRangeFormattingProvider;
  std::optional<DocumentOnTypeFormattingOptions> documentOnTypeFormattingProvider;
  std::variant<std::monostate, bool, RenameOptions> renameProvider;
  std::variant<std::monostate, bool, FoldingRangeOptions, FoldingRangeRegistrationOptions> foldingRangeProvider;
  std::variant<std::monostate, bool, SelectionRangeOptions, SelectionRangeRegistrationOptions>
      selectionRangeProvider;
  std::optional<ExecuteCommandOptions> executeCommandProvider;
  std::variant<std::monostate, bool, CallHierarchyOptions, CallHierarchyRegistrationOptions> callHierarchyProvider;
  std::variant<std::monostate, bool, LinkedEditingRangeOptions, LinkedEditingRangeRegistrationOptions>
      linkedEditingRangeProvider;
  std::variant<std::monostate, SemanticTokensOptions, SemanticTokensRegistrationOptions> semanticTokensProvider;
  std::variant<std::monostate, bool, MonikerOptions, MonikerRegistrationOptions> monikerProvider;
  std::variant<std::monostate, bool, TypeHierarchyOptions, TypeHierarchyRegistrationOptions> typeHierarchyProvider;
  std::variant<std::monostate, bool, InlineValueOptions, InlineValueRegistrationOptions> inlineValueProvider;
  std::variant<std::monostate, bool, InlayHintOptions, InlayHintRegistrationOptions> inlayHintProvider;
  std::variant<std::monostate, DiagnosticOptions, DiagnosticRegistrationOptions> diagnosticProvider;
  std::optional<ServerCapabilitiesWorkspace> workspace;
  std::optional<T> experimental;

  friend bool operator==(const ServerCapabilities&, const ServerCapabilities&) = default;
};

template <typename T = boost::json::value>
struct InitializeResult {
  ServerCapabilities<T> capabilities;
  std::optional<InitializeResultServerInfo> serverInfo;

  friend bool operator==(const InitializeResult&, const InitializeResult&) = default;
};

namespace detail {

/// Every member of the capabilities, in declaration order, with its key:
/// `visit(key, member)` once per member. One list serves the writer and
/// the reader, so the two cannot disagree on keys or order.
template <typename Capabilities, typename Visit>
void for_each_capability(Capabilities& c, Visit&& visit) {
  visit("positionEncoding", c.positionEncoding);
  visit("textDocumentSync", c.textDocumentSync);
  visit("notebookDocumentSync", c.notebookDocumentSync);
  visit("completionProvider", c.completionProvider);
  visit("hoverProvider", c.hoverProvider);
  visit("signatureHelpProvider", c.signatureHelpProvider);
  visit("declarationProvider", c.declarationProvider);
  visit("definitionProvider", c.definitionProvider);
  visit("typeDefinitionProvider", c.typeDefinitionProvider);
  visit("implementationProvider", c.implementationProvider);
  visit("referencesProvider", c.referencesProvider);
  visit("documentHighlightProvider", c.documentHighlightProvider);
  visit("documentSymbolProvider", c.documentSymbolProvider);
  visit("codeActionProvider", c.codeActionProvider);
  visit("codeLensProvider", c.codeLensProvider);
  visit("documentLinkProvider", c.documentLinkProvider);
  visit("colorProvider", c.colorProvider);
  visit("workspaceSymbolProvider", c.workspaceSymbolProvider);
  visit("documentFormattingProvider", c.documentFormattingProvider);
  visit("documentRangeFormattingProvider", c.documentRangeFormattingProvider);
  visit("documentOnTypeFormattingProvider", c.documentOnTypeFormattingProvider);
  visit("renameProvider", c.renameProvider);
  visit("foldingRangeProvider", c.foldingRangeProvider);
  visit("selectionRangeProvider", c.selectionRangeProvider);
  visit("executeCommandProvider", c.executeCommandProvider);
  visit("callHierarchyProvider", c.callHierarchyProvider);
  visit("linkedEditingRangeProvider", c.linkedEditingRangeProvider);
  visit("semanticTokensProvider", c.semanticTokensProvider);
  visit("monikerProvider", c.monikerProvider);
  visit("typeHierarchyProvider", c.typeHierarchyProvider);
  visit("inlineValueProvider", c.inlineValueProvider);
  visit("inlayHintProvider", c.inlayHintProvider);
  visit("diagnosticProvider", c.diagnosticProvider);
  visit("workspace", c.workspace);
  visit("experimental", c.experimental);
}

/// The number of members for_each_capability visits: the writer reserves
/// room for all of them at once.
inline constexpr std::size_t capability_count = 35;

}  // namespace detail

template <typename T>
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ServerCapabilities<T>& value) {
  boost::json::object& object = target.is_object() ? target.get_object() : target.emplace_object();
  object.reserve(object.size() + detail::capability_count);
  detail::for_each_capability(value, [&object](std::string_view key, const auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (detail::shape_of<Member> == detail::Variant) {
      detail::write_if_present(object, key, member);
    } else {
      detail::write_optional(object, key, member);
    }
  });
}

template <typename T>
boost::system::result<ServerCapabilities<T>> tag_invoke(boost::json::try_value_to_tag<ServerCapabilities<T>>,
                                                        const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return detail::make_located_error(VORLAN_JSON_HERE);
  ServerCapabilities<T> read;
  boost::system::error_code failed;
  detail::for_each_capability(read, [&](std::string_view key, auto& member) {
    if (failed) return;
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (detail::shape_of<Member> == detail::Variant) {
      failed = detail::read_if_present(*object, key, member, VORLAN_JSON_HERE);
    } else if constexpr (std::is_same_v<Member, std::optional<boost::json::value>>) {
      failed = detail::read_optional_any(*object, key, member);  // no key: engaged with null
    } else {
      failed = detail::read_optional(*object, key, member, VORLAN_JSON_HERE);
    }
  });
  if (failed) return failed;
  return read;
}

template <typename T>
void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const InitializeResult<T>& value) {
  boost::json::object& object = target.is_object() ? target.get_object() : target.emplace_object();
  object.reserve(object.size() + 2);
  detail::write_required(object, "capabilities", value.capabilities);
  detail::write_optional(object, "serverInfo", value.serverInfo);
}

/// No "capabilities" gives value-initialised capabilities (`experimental`
/// empty); a present one, null included, goes to the capabilities' reader.
template <typename T>
boost::system::result<InitializeResult<T>> tag_invoke(boost::json::try_value_to_tag<InitializeResult<T>>,
                                                      const boost::json::value& source) {
  const boost::json::object* object = source.if_object();
  if (object == nullptr) return detail::make_located_error(VORLAN_JSON_HERE);
  InitializeResult<T> read;
  if (const boost::json::value* capabilities = object->if_contains("capabilities")) {
    auto members = detail::read_value<ServerCapabilities<T>>(*capabilities);
    if (!members) return detail::attach_location(members.error(), VORLAN_JSON_HERE);
    read.capabilities = std::move(*members);
  }
  if (auto failed = detail::read_optional(*object, "serverInfo", read.serverInfo, VORLAN_JSON_HERE)) return failed;
  return read;
}

}  // namespace vorlan::protocol::lsp
