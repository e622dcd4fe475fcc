// The KerML and SysML rules of go to definition, references and rename:
// where an element's name is declared, which nodes stand for an element
// (the element and its owning membership), and the element a name
// ultimately belongs to (an unnamed redefining feature takes the name of
// the feature it redefines).
//
// Threads: reads the model only; the caller holds the reader lock of the
// document it started from.
#pragma once

#include <optional>
#include <span>

#include "basic_ide/features/definition.hpp"
#include "core/function_ref.hpp"

namespace vorlan::sysml {
class Element;
class Feature;
}  // namespace vorlan::sysml

namespace vorlan::sysml::ide {

/// The name location of `element` reached through `name`: among the NAME
/// tokens of its (nearest) syntax node, the one in the "declared_name" field,
/// or the first when `name` is the element's short name, else the last. An
/// owning membership stands for its member element.
[[nodiscard]] std::optional<vorlan::ide::NameLocation> declaration_location(tree_sitter::TreeCursor& cursor,
                                                                             const BasicAstNode& element,
                                                                             const StringID& name);

/// The definition at the cursor with the SysML rule.
[[nodiscard]] std::optional<vorlan::ide::Definition> sysml_definition(const BasicDocument& document,
                                                                      tree_sitter::TreeCursor& cursor);

/// Calls `sink` once with the nodes that stand for `element`, the element
/// first: with its owning membership when it is owned through one; for an
/// owning membership itself, with its member element. All in one document.
void target_nodes(const BasicAstNode& element, FunctionRef<void(std::span<const BasicAstNode* const>)> sink);

/// The feature whose name an unnamed feature takes: the feature of its first
/// redefinition; null when there is none.
[[nodiscard]] const Feature* naming_feature(const Feature& feature) noexcept;

/// The element a rename of `element` changes: an owning membership stands
/// for its member, and an unnamed feature for its naming feature (followed
/// while it leads somewhere new).
[[nodiscard]] const Element& rename_target(const Element& element);

}  // namespace vorlan::sysml::ide
