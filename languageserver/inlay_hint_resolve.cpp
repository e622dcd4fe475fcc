#include "languageserver/inlay_hint_resolve.hpp"

#include <string_view>

namespace vorlan::inlay_hints {

ResolveSupport resolve_support_of(std::span<const std::pmr::string> properties) {
  ResolveSupport flags;
  bool label_named = false;
  for (const std::pmr::string& property : properties) {
    const std::string_view name(property);
    if (name == "tooltip") {
      flags.tooltip = true;
    } else if (name == "textEdits") {
      flags.text_edits = true;
    } else if (name.ends_with("location")) {
      flags.label_location = true;
    } else if (name.ends_with("command")) {
      flags.label_command = true;
    } else if (name.ends_with("tooltip")) {
      flags.label_tooltip = true;
    }
    if (name.size() >= 6 && name.starts_with("label.")) label_named = true;
  }
  if (!label_named && flags.tooltip && (flags.label_command || flags.label_location)) flags.label_tooltip = true;
  return flags;
}

void Initializer::on_initialize(const SharedLanguageServer& /*server*/, const protocol::lsp::InitializeParams& params,
                                boost::json::value& /*experimental*/) {
  const auto& text_document = params.capabilities.textDocument;
  if (!text_document || !text_document->inlayHint || !text_document->inlayHint->resolveSupport) return;
  const auto& properties = text_document->inlayHint->resolveSupport->properties;
  resolve_support_ = resolve_support_of(std::span<const std::pmr::string>(properties.data(), properties.size()));
}

}  // namespace vorlan::inlay_hints
