#include "sysml.interpreter/reflection_steps.hpp"

#include <array>

#include <fmt/format.h>

#include "sysml.model/paths.hpp"
#include "sysml.model/types/comment.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::vm::detail::generated {

namespace {

// Collects the children of one element's visit, implied ones included; with
// `skip_annotations` an Annotation child is left out.
class ChildCollector final : public AstNodeVisitor<Element> {
 public:
  ChildCollector(std::vector<const Element*>& out, bool skip_annotations) noexcept
      : out_(out), skip_annotations_(skip_annotations) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (const Element* node : nodes) {
      if (node == nullptr) continue;
      if (skip_annotations_ && node->type_id() == Types::Annotation) continue;
      out_.push_back(node);
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  std::vector<const Element*>& out_;
  bool skip_annotations_;
};

std::vector<const Element*> children_of(const Element& e, bool skip_annotations) {
  std::vector<const Element*> out;
  ChildCollector collector(out, skip_annotations);
  (void)e.do_visit(static_cast<AstNodeVisitor<Element>&>(collector));
  return out;
}

// Whether a child of `e` is one of its "ownedRelationship": every child,
// except that a relationship keeps only its annotations there.
bool listed_as_owned_relationship(const Element& e, const Element& child) noexcept {
  return !class_kinds::Relationship.contains(e.type_id()) || child.type_id() == Types::Annotation;
}

Value elements_value(const Context& c, std::span<const Element* const> elements) {
  std::vector<Scalar> out;
  out.reserve(elements.size());
  for (const Element* x : elements) {
    if (x != nullptr) out.push_back(metaclass_scalar(c, *x));
  }
  return pack_scalars(std::move(out));
}

template <typename E, typename Literal>
Value literal_of(Literal literal) {
  if (!literal) return Value();
  return Value(ElementRef(static_cast<const Element&>(*literal.get_ptr())));
}

}  // namespace

Result kind_mismatch(Types owner, const Element& element) {
  return std::unexpected(reflection_kind_error(owner, element.type_id()));
}

Scalar metaclass_scalar(const Context& c, const Element& element) {
  const auto metaclass = c.cache.metaclass(element.type_id());
  return Scalar(BoundMetaclass{
      ElementRef(element),
      metaclass ? OptionalNodeRef<const Type>(static_cast<const Type*>(metaclass.get_ptr())) : OptionalNodeRef<const Type>()});
}

Value element_value(const Context& c, const Element* element) {
  if (element == nullptr) return Value();
  return Value(metaclass_scalar(c, *element));
}

Value text_value(std::string_view text) { return Value(std::string(text)); }

Value name_value(const StringID& name) {
  // The shared empty name is no name.
  if (name.view().empty()) return Value();
  return Value(std::string(name.view()));
}

Value identifier_value(const UUID& id) { return Value(fmt::format("{}", id)); }

Value operator_value(Operator op) {
  const auto index = static_cast<std::size_t>(op);
  if (index >= operator_count) return Value(std::string("unknown"));
  return Value(std::string(operator_text(op)));
}

Value literal_value(const Context& c, VisibilityKind value) { return literal_of<Feature>(c.cache.visibility_kind(value)); }
Value literal_value(const Context& c, FeatureDirectionKind value) {
  return literal_of<Feature>(c.cache.feature_direction_kind(value));
}
Value literal_value(const Context& c, PortionKind value) { return literal_of<Feature>(c.cache.portion_kind(value)); }
Value literal_value(const Context& c, RequirementConstraintKind value) {
  return literal_of<Feature>(c.cache.requirement_constraint_kind(value));
}
Value literal_value(const Context& c, StateSubactionKind value) {
  return literal_of<Feature>(c.cache.state_subaction_kind(value));
}
Value literal_value(const Context& c, TransitionFeatureKind value) {
  return literal_of<Feature>(c.cache.transition_feature_kind(value));
}
Value literal_value(const Context& c, TriggerKind value) { return literal_of<Feature>(c.cache.trigger_kind(value)); }

void push_types(std::vector<Scalar>& out, const Context& c, const Element& typed, const KindSet& kinds) {
  // Only types have a type stream.
  if (!typed.is<Type>()) return;
  Type::HeritageStream stream(*typed.cast<Type>(), Type::HeritageStream::resolve_chains |
                                                       Type::HeritageStream::skip_visited |
                                                       Type::HeritageStream::include_implied);
  while (const auto found = stream.next_supertype()) {
    if (kinds.contains(found->first)) out.push_back(metaclass_scalar(c, *found->second));
  }
}

Result texts_value(const Context&, Visitable<const Relationship, const Documentation> documentation) {
  std::vector<Scalar> out;
  documentation.include_implied = true;
  for_each(documentation, [&out](const Relationship&, const Documentation& doc) {
    out.emplace_back(std::string(doc.body()));
  });
  return pack_scalars(std::move(out));
}

Result null_value(const Element&, const Context&) { return Value(); }

Result qualified_name_value(const Element& e, const Context&) {
  const std::optional<QualifiedName> name = e.qualified_name();
  if (!name) return Value();
  return Value(fmt::format("{}", *name));
}

Result owned_relationships_value(const Element& e, const Context& c) {
  std::vector<const Element*> children = children_of(e, false);
  std::erase_if(children, [&e](const Element* child) { return !listed_as_owned_relationship(e, *child); });
  return elements_value(c, children);
}

Result owned_elements_value(const Element& e, const Context& c) {
  std::vector<const Element*> owned;
  for (const Element* child : children_of(e, false)) {
    if (!listed_as_owned_relationship(e, *child)) continue;
    ChildCollector collector(owned, true);
    (void)child->do_visit(static_cast<AstNodeVisitor<Element>&>(collector));
  }
  return elements_value(c, owned);
}

Result owned_related_elements_value(const Element& e, const Context& c) {
  return elements_value(c, children_of(e, true));
}

template <int Position>
Result flow_end_feature_value(const Element& e, const Context& c) {
  std::vector<const Feature*> ends;
  const Feature* found = nullptr;
  if (e.is<ConnectorMixin>() && e.is<FlowMixin>()) {
    auto walk = ConnectorMixin::connector_ends(e);
    walk.include_implied = true;
    for_each(walk, [&ends](const FeatureMembership&, const Feature& end) { ends.push_back(&end); });
    const std::span<const Feature* const> view(ends.data(), ends.size());
    found = Position == 0 ? FlowMixin::source_output_feature(e, view) : FlowMixin::target_input_feature(e, view);
  }
  return element_value(c, found != nullptr ? &reinterpret_cast<const Element&>(*found) : nullptr);
}
template Result flow_end_feature_value<0>(const Element&, const Context&);
template Result flow_end_feature_value<1>(const Element&, const Context&);

Result filter_conditions_value(const Element& e, const Context& c) {
  std::vector<Element*> conditions;
  if (e.is<Namespace>()) e.cast<Namespace>()->append_filter_conditions(conditions, false);
  std::vector<Scalar> out;
  for (const Element* condition : conditions) {
    if (condition != nullptr) out.push_back(metaclass_scalar(c, *condition));
  }
  return pack_scalars(std::move(out));
}

Result association_source_value(const Element& e, const Context& c) {
  const Element* first_end = nullptr;
  if (e.is<AssociationMixin>()) {
    auto ends = AssociationMixin::related_elements(e);
    ends.include_implied = true;
    for_each(ends, [&](const FeatureMembership&, const Feature& end) {
      if (first_end == nullptr) first_end = &reinterpret_cast<const Element&>(end);
    });
  }
  return element_value(c, first_end);
}

Result all_types_value(const Element& e, const Context& c) {
  std::vector<Scalar> out;
  push_types(out, c, e, KindSet::all());
  return pack_scalars(std::move(out));
}

Result featuring_types_value(const Element& e, const Context& c) {
  std::vector<Scalar> out;
  if (e.is<Feature>()) {
    Feature::FeaturingTypesStream stream(*e.cast<Feature>(), Feature::FeaturingTypesStream::include_implied);
    while (const auto entry = stream.next()) out.push_back(metaclass_scalar(c, *entry->type));
  }
  return pack_scalars(std::move(out));
}

Result viewpoint_stakeholders_value(const Element& e, const Context& c) {
  std::vector<Scalar> out;
  if (e.is<RequirementMixin>()) {
    auto concerns = RequirementMixin::framed_concerns(e);
    concerns.include_implied = true;
    for_each(concerns, [&](const FramedConcernMembership&, const ConcernUsage& concern) {
      const Element& concern_element = static_cast<const Element&>(concern);
      if (!concern_element.is<ParticipantsMixin>()) return;
      auto stakeholders = ParticipantsMixin::stakeholder_parameters(concern_element);
      stakeholders.include_implied = true;
      for_each(stakeholders, [&](const StakeholderMembership&, const Usage& stakeholder) {
        out.push_back(metaclass_scalar(c, static_cast<const Element&>(stakeholder)));
      });
    });
  }
  return pack_scalars(std::move(out));
}

}  // namespace vorlan::sysml::vm::detail::generated
