#include "sysml.ide/navigation.hpp"

#include <array>

#include <boost/unordered/unordered_flat_set.hpp>

#include "basic_ide/features/syntax.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/specialization.hpp"

namespace vorlan::sysml::ide {

namespace {

bool is_owning_membership(Types kind) noexcept { return class_kinds::OwningMembership.contains(kind); }

const Element& standing_element(const Element& element) noexcept {
  if (is_owning_membership(element.type_id())) {
    if (const Element* member = static_cast<const Membership&>(element).member_element(); member != nullptr) {
      return *member;
    }
  }
  return element;
}

bool has_no_name(const Element& element) {
  return !element.declared_name().has_value() && !element.declared_short_name().has_value();
}

}  // namespace

std::optional<vorlan::ide::NameLocation> declaration_location(tree_sitter::TreeCursor& cursor,
                                                             const BasicAstNode& node, const StringID& name) {
  const Element& element = standing_element(static_cast<const Element&>(node));
  const std::optional<tree_sitter::Node> syntax = vorlan::ide::nearest_syntax_node(element);
  if (!syntax) return std::nullopt;
  const std::optional<tree_sitter::Symbol> symbol = vorlan::ide::name_symbol(syntax->language());
  if (!symbol) return std::nullopt;
  const std::optional<StringID> short_name = element.declared_short_name();
  const bool by_short_name = short_name && *short_name == name;
  std::optional<tree_sitter::Node> candidate;
  cursor.reset(*syntax);
  if (cursor.goto_first_child()) {
    do {
      const tree_sitter::Node child = cursor.current_node();
      if (child.symbol() != *symbol) continue;
      candidate = child;
      if (by_short_name || cursor.current_field_name() == std::optional<std::string_view>("declared_name")) break;
    } while (cursor.goto_next_sibling());
  }
  if (!candidate) return std::nullopt;
  return vorlan::ide::NameLocation{&element.document_ref(), *candidate};
}

std::optional<vorlan::ide::Definition> sysml_definition(const BasicDocument& document,
                                                        tree_sitter::TreeCursor& cursor) {
  const auto locator = [](tree_sitter::TreeCursor& scratch, const BasicAstNode& element, const StringID& name) {
    return declaration_location(scratch, element, name);
  };
  return vorlan::ide::find_definition(document, cursor, locator);
}

void target_nodes(const BasicAstNode& node, FunctionRef<void(std::span<const BasicAstNode* const>)> sink) {
  const auto& element = static_cast<const Element&>(node);
  std::array<const BasicAstNode*, 2> nodes{&element, nullptr};
  std::size_t count = 1;
  if (is_owning_membership(element.type_id())) {
    if (const Element* member = static_cast<const Membership&>(element).member_element(); member != nullptr) {
      nodes[count++] = member;
    }
  } else if (const Element* relationship = element.owning_relationship();
             relationship != nullptr && is_owning_membership(relationship->type_id())) {
    nodes[count++] = relationship;
  }
  sink(std::span<const BasicAstNode* const>(nodes.data(), count));
}

const Feature* naming_feature(const Feature& feature) noexcept {
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != Types::Redefinition) continue;
    const Element* relationship = heritage.relationships()[i];
    if (relationship == nullptr) continue;
    const auto redefined = static_cast<const Redefinition&>(*relationship).redefined_feature();
    return redefined ? redefined.get_ptr() : nullptr;
  }
  return nullptr;
}

const Element& rename_target(const Element& element) {
  const Element* current = &standing_element(element);
  // Unnamed features redefining each other in a ring end where the ring
  // closes.
  boost::unordered_flat_set<const Element*> seen;
  while (class_kinds::Feature.contains(current->type_id()) && has_no_name(*current)) {
    const Feature* next = naming_feature(static_cast<const Feature&>(*current));
    if (next == nullptr || next == current || !seen.insert(current).second || seen.contains(next)) break;
    current = next;
  }
  return *current;
}

}  // namespace vorlan::sysml::ide
