// Hover: the record a hover answers with, the step that finds the element
// under the cursor (`hover_at`), and the text shown for a document's
// location relative to the client's workspace folders (`display_location`).
//
// Threads: the caller holds the document's reader lock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "core/function_ref.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan::ide {

struct Hover {
  /// 0 plain text, 1 Markdown.
  std::uint8_t kind = 1;
  std::pmr::string value;
  std::optional<RangeUtf8> range;
};

using HoverCallback = FunctionRef<std::optional<Hover>(const BasicAstNode& element)>;

/// The callback's hover for the element under the cursor (a resolved
/// reference's target, or the declared element); nothing on whitespace,
/// keywords, punctuation and unresolved names.
[[nodiscard]] std::optional<Hover> hover_at(const BasicDocument& document, tree_sitter::TreeCursor& cursor,
                                            HoverCallback callback);

/// Where a document lives, as shown to the user: the rest of `url` after
/// the first workspace folder it lies in (the folder ends at a "/" of the
/// URL or at its end; percent-escapes compare without case), without one
/// leading "/"; else the part after "sysml.library" and its separator;
/// else nothing. Still percent-encoded.
[[nodiscard]] std::optional<std::string_view> display_location(
    std::string_view url, std::span<const protocol::lsp::WorkspaceFolder> folders) noexcept;

/// `text` with its percent-escapes decoded (a malformed escape stays).
void append_percent_decoded(std::string& out, std::string_view text);

}  // namespace vorlan::ide
