#include "basic_ide/features/hover.hpp"

#include "basic_ide/features/definition.hpp"

namespace vorlan::ide {

namespace {

int hex_value(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_escape(std::string_view text, std::size_t i) noexcept {
  return i + 2 < text.size() && text[i] == '%' && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0;
}

/// The length of `url`'s prefix that `folder` matches, escapes compared by
/// value; nothing when the folder is no prefix.
std::optional<std::size_t> matched_prefix(std::string_view folder, std::string_view url) noexcept {
  std::size_t i = 0;
  while (i < folder.size()) {
    if (i >= url.size()) return std::nullopt;
    if (folder[i] == '%' && url[i] == '%' && is_escape(folder, i) && is_escape(url, i)) {
      if (hex_value(folder[i + 1]) != hex_value(url[i + 1]) || hex_value(folder[i + 2]) != hex_value(url[i + 2])) {
        return std::nullopt;
      }
      i += 3;
      continue;
    }
    if (folder[i] != url[i]) return std::nullopt;
    ++i;
  }
  return i;
}

}  // namespace

std::optional<Hover> hover_at(const BasicDocument& document, tree_sitter::TreeCursor& cursor,
                              HoverCallback callback) {
  const std::optional<tree_sitter::Symbol> symbol = name_symbol(cursor.current_node().language());
  if (!symbol) return std::nullopt;
  const std::optional<Occurrence> occurrence = occurrence_at(document, cursor, *symbol);
  if (!occurrence) return std::nullopt;
  if (const auto* reference = std::get_if<Reference>(&*occurrence)) return callback(*reference->target);
  return callback(*std::get<Declaration>(*occurrence).node);
}

std::optional<std::string_view> display_location(std::string_view url,
                                                 std::span<const protocol::lsp::WorkspaceFolder> folders) noexcept {
  for (const protocol::lsp::WorkspaceFolder& folder : folders) {
    const std::string_view prefix = folder.uri.buffer();
    const std::optional<std::size_t> length = matched_prefix(prefix, url);
    if (!length) continue;
    // A folder ends at a separator: "file:///ws" is no folder of
    // "file:///ws2/a.sysml".
    const bool whole = *length == url.size() || url[*length] == '/' || (!prefix.empty() && prefix.back() == '/');
    if (!whole) continue;
    std::string_view rest = url.substr(*length);
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    return rest;
  }
  constexpr std::string_view library = "sysml.library";
  if (const std::size_t at = url.find(library); at != std::string_view::npos) {
    const std::size_t after = at + library.size();
    return after >= url.size() ? std::string_view() : url.substr(after + 1);
  }
  return std::nullopt;
}

void append_percent_decoded(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_escape(text, i)) {
      out.push_back(static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
}

}  // namespace vorlan::ide
