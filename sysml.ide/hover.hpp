// The Markdown description of a KerML or SysML element: metaclass and path,
// the document relative to the workspace, what an alias stands for, and the
// documentation comments (the first documented supertype's when it has none
// of its own). Hover shows it; AST-symbol tooltips, completion and inlay
// hints reuse it.
//
// Threads: reads the model; the caller holds the reader lock of the
// element's document (documents reached through aliases and supertypes are
// read without theirs).
#pragma once

#include <memory_resource>
#include <optional>
#include <span>
#include <string>

#include <fmt/format.h>

#include "basic_ide/features/hover.hpp"

namespace vorlan::sysml {
class Element;
}

namespace vorlan::sysml::ide {

using Folders = std::span<const protocol::lsp::WorkspaceFolder>;

/// Appends one element's title, location line, alias line and
/// documentation.
void append_documentation_of(fmt::memory_buffer& out, const Element& element, Folders folders);

/// The whole text: an owning membership shows its member; an alias its own
/// text, "\n---\n\n", then the aliased element's. Ends with one line break.
[[nodiscard]] std::optional<std::pmr::string> element_hover_text(const Element& element, Folders folders);

/// Markdown hover without range.
[[nodiscard]] std::optional<vorlan::ide::Hover> sysml_hover(const Element& element, Folders folders);

/// The hover at the cursor of a SysML document.
[[nodiscard]] std::optional<vorlan::ide::Hover> hover_at(const BasicDocument& document,
                                                         tree_sitter::TreeCursor& cursor, Folders folders);

}  // namespace vorlan::sysml::ide
