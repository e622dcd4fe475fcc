// Lining up the arguments of an invocation with the invoked type's
// parameters: by name where the arguments redefine parameters, else in
// source order.
#include <algorithm>

#include "sysml.interpreter/compiler_internal.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"

namespace vorlan::sysml::vm {

namespace {

struct Redefinition {
  const Element* relationship = nullptr;
  const Element* target = nullptr;
};

Redefinition first_redefinition(const Feature& feature) {
  const GenericRelatedElements& rows = feature.heritage_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows.relationship_kinds()[i] == Types::Redefinition) return {rows.relationships()[i], rows.elements()[i]};
  }
  return {};
}

// The feature members of a namespace with a direction admitting `in`.
template <typename F>
void for_each_in_feature(const Element& holder, F&& f) {
  if (!class_kinds::Namespace.contains(holder.type_id())) return;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(holder).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(rows.relationship_kinds()[i])) continue;
    const Element* member = rows.elements()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    if (!f(static_cast<const Feature&>(*member))) return;
  }
}

}  // namespace

bool is_argument_feature(const Feature& feature) noexcept {
  const auto direction = feature.direction();
  return !direction || *direction != FeatureDirectionKind::Out;
}

const Expression* argument_value(const Feature& argument) noexcept {
  if (class_kinds::Expression.contains(argument.type_id())) return static_cast<const Expression*>(&argument);
  return argument.feature_value_expression();
}

std::span<const Expression* const> ArgumentCollector::collect_named(const Type& type,
                                                                    const InstantiationExpression& expression) {
  arguments_.clear();
  named_.clear();
  const bool constructor = expression.type_id() == Types::ConstructorExpression;
  const Element* source = constructor ? static_cast<const Element*>(ExpressionMixin::result(expression)) : &expression;
  if (source == nullptr) return {};

  std::size_t remaining = 0;
  const auto remember = [&](const std::optional<StringID>& name, const Expression* value) {
    if (!name) return;
    const bool known = std::ranges::any_of(named_, [&](const auto& entry) { return entry.first == *name; });
    if (!known) named_.emplace_back(*name, value);
  };
  for_each_in_feature(*source, [&](const Feature& feature) {
    // Unlinked named arguments carry no direction yet; they count as `in`.
    const auto direction = feature.direction();
    if (direction && *direction != FeatureDirectionKind::In) return true;
    const Redefinition redefinition = first_redefinition(feature);
    if (redefinition.relationship == nullptr || redefinition.relationship->is_implied()) return false;
    const Expression* value = argument_value(feature);
    // A named argument written `name = value` declares no name of its own:
    // it goes by the name of the parameter it redefines.
    const Element* named = &feature;
    if (!feature.name() && !feature.short_name() && redefinition.target != nullptr) named = redefinition.target;
    remember(named->name(), value);
    remember(named->short_name(), value);
    ++remaining;
    return true;
  });

  if (!named_.empty()) {
    const auto find = [&](const std::optional<StringID>& name) -> const std::pair<StringID, const Expression*>* {
      if (!name) return nullptr;
      const auto it = std::ranges::find_if(named_, [&](const auto& entry) { return entry.first == *name; });
      return it == named_.end() ? nullptr : &*it;
    };
    for_each_in_feature(type, [&](const Feature& parameter) {
      if (!constructor && !parameter.is_direction(FeatureDirectionKind::In)) return true;
      const auto* found = find(parameter.name());
      if (found == nullptr) found = find(parameter.short_name());
      if (found == nullptr) {
        arguments_.push_back(nullptr);
        return true;
      }
      arguments_.push_back(found->second);
      return --remaining != 0;
    });
    return {arguments_.data(), arguments_.size()};
  }

  const Element* holder = expression.arguments().element;
  if (holder == nullptr) holder = &expression;
  for_each_in_feature(*holder, [&](const Feature& feature) {
    if (is_argument_feature(feature)) {
      if (const Expression* value = argument_value(feature)) arguments_.push_back(value);
    }
    return true;
  });
  return {arguments_.data(), arguments_.size()};
}

}  // namespace vorlan::sysml::vm
