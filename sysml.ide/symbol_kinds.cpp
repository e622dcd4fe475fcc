#include "sysml.ide/symbol_kinds.hpp"

#include "sysml.model/generated/ide_kind_sets.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"

namespace vorlan::sysml::ide {

using vorlan::ide::ElementSymbolKind;

namespace {

ElementSymbolKind feature_rule(const Element* element) noexcept {
  if (element == nullptr || !class_kinds::Feature.contains(element->type_id())) return ElementSymbolKind::Variable;
  const auto& feature = static_cast<const Feature&>(*element);
  if (const Element* relationship = feature.owning_relationship();
      relationship != nullptr && relationship->type_id() == Types::VariantMembership) {
    return ElementSymbolKind::EnumMember;
  }
  if (feature.is_constant()) return ElementSymbolKind::Constant;
  if (feature.owning_type() != nullptr && !feature.direction().has_value()) return ElementSymbolKind::Property;
  return ElementSymbolKind::Variable;
}

ElementSymbolKind expression_rule(const Element* element) noexcept {
  if (element == nullptr) return ElementSymbolKind::Function;
  const Element* owner = element->owner();
  return owner != nullptr && class_kinds::Type.contains(owner->type_id()) ? ElementSymbolKind::Method
                                                                          : ElementSymbolKind::Function;
}

}  // namespace

ElementSymbolKind symbol_kind(Types kind, const Element* element) noexcept {
  if (element != nullptr && element->attribute(attribute::variation) != 0) return ElementSymbolKind::Enum;
  if (!is_valid_kind(kind)) return ElementSymbolKind::Type;
  if (kind_sets::ide_namespace.contains(kind)) return ElementSymbolKind::Namespace;
  if (kind_sets::ide_class.contains(kind)) return ElementSymbolKind::Class;
  if (kind_sets::ide_struct.contains(kind)) return ElementSymbolKind::Struct;
  if (kind == Types::InterfaceDefinition) return ElementSymbolKind::Interface;
  if (kind == Types::EnumerationDefinition) return ElementSymbolKind::Enum;
  if (kind == Types::EnumerationUsage) return ElementSymbolKind::EnumMember;
  if (kind_sets::ide_function.contains(kind)) return ElementSymbolKind::Function;
  if (kind_sets::ide_decorator.contains(kind)) return ElementSymbolKind::Decorator;
  if (kind_sets::ide_feature.contains(kind)) return feature_rule(element);
  if (kind_sets::ide_expression.contains(kind)) return expression_rule(element);
  return ElementSymbolKind::Type;
}

std::uint8_t completion_item_kind(const Element& node) {
  const Element* element = &node;
  if (class_kinds::Membership.contains(node.type_id())) {
    if (const Element* member = static_cast<const Membership&>(node).member_element(); member != nullptr) {
      element = member;
    }
  }
  return vorlan::ide::to_completion_item_kind(symbol_kind(element->type_id(), element));
}

}  // namespace vorlan::sysml::ide
