// The mixins of annotating elements, associations, connectors, flows,
// successions and views: what an annotation is about, the source of an
// association or connector and a connector's context type, payloads and
// flow ends, the transition step of a succession with its trigger, guard
// and effect, and the rendering of a view.

#include <array>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

// -- Annotating elements ------------------------------------------------------------------------

const GenericRelatedElements& AnnotatingElementMixin::about(const Element& element) noexcept {
  return mixin_part<AnnotatingElementMixin>(element).about_list();
}

detail::RelatedElements AnnotatingElementMixin::about_mut(Element& element) noexcept {
  return {element, mixin_part<AnnotatingElementMixin>(element).about_list_mut(), configs::about};
}

const Annotation* AnnotatingElementMixin::owning_annotating_relationship(const Element& element) noexcept {
  (void)element.cast<AnnotatingElementMixin>();
  const Element* parent = element.parent_element();
  return parent != nullptr && parent->type_id() == Types::Annotation ? static_cast<const Annotation*>(parent) : nullptr;
}

ElementSpan<const Element> AnnotatingElementMixin::owned_annotating_relationships(const Element& element) noexcept {
  const auto relationships = about(element).relationships();
  return {relationships.data(), relationships.size()};
}

ElementSpan<const Element> AnnotatingElementMixin::annotations(const Element& element) noexcept {
  if (const Annotation* owning = owning_annotating_relationship(element)) {
    return ElementSpan<const Element>::single(owning);
  }
  return owned_annotating_relationships(element);
}

ElementSpan<const Element> AnnotatingElementMixin::annotated_elements(const Element& element) noexcept {
  const GenericRelatedElements& list = about(element);
  const Types kind = element.type_id();
  if (!list.empty() && kind != Types::Documentation && kind != Types::TextualRepresentation) {
    const auto annotated = list.elements();
    return {annotated.data(), annotated.size()};
  }
  // A documentation comment or a textual representation is about its owner,
  // whatever its own annotations say; so is a comment that names nothing.
  const Element* owner = element.owner();
  if (owner == nullptr || owner->type_id() == Types::Element || kind_sets::annotating_element.contains(owner->type_id())) {
    return {};
  }
  return ElementSpan<const Element>::single(owner);
}

// -- Associations and connectors --------------------------------------------------------------

const Element* AssociationMixin::owning_related_element(const Element& element) noexcept {
  (void)element.cast<AssociationMixin>();
  return nullptr;
}

const Element* ConnectorMixin::owning_related_element(const Element& element) noexcept {
  (void)element.cast<ConnectorMixin>();
  return nullptr;
}

const Type* AssociationMixin::source_type(const Element& element) {
  const Type* found = nullptr;
  for_each_element(related_types(element), [&](const Feature& end) {
    Type::HeritageStream types = Type::heritage_stream(end, true);
    while (const auto type = types.next_supertype()) {
      // An unresolved typing is no type yet.
      if (is_placeholder(*type->second)) continue;
      found = type->second;
      return VisitAction::Stop;
    }
    return VisitAction::Continue;
  });
  return found;
}

std::optional<TypedRef<const Feature>> ConnectorMixin::source_feature(const Element& element) {
  // Nearly every connector declares its ends and the first one is resolved:
  // that end is the first the walk below would keep (own declared ends come
  // first; a flow's payload before them is no end; the first feature met is
  // never hidden), so it answers without setting the walk up.
  const GenericRelatedElements& declared = ends(element);
  if (!declared.empty() && class_kinds::FeatureMembership.contains(declared.relationship_kinds()[0]) &&
      class_kinds::Feature.contains(declared.element_kinds()[0]) && declared.elements()[0] != nullptr) {
    const auto& first_end = static_cast<const Feature&>(*declared.elements()[0]);
    if (first_end.is_end()) {
      if (auto referenced = resolved_referenced_feature(first_end)) return referenced;
    }
  }
  return end_referenced_feature(related_features(element), 0);
}

ElementSpan<const Feature> ConnectorMixin::sources(const Element& element) {
  const auto source = source_feature(element);
  return ElementSpan<const Feature>::single(source ? source->get() : nullptr);
}

const Type* ConnectorMixin::default_featuring_type(const Element& element) {
  return context_type_from_related_features(related_features(element));
}

// -- Flows --------------------------------------------------------------------------------------

const PayloadFeature* FlowMixin::payload_feature(const Element& element) noexcept {
  return payload_feature_member(element).member_element();
}

TypesView FlowMixin::payload_types(const Element& element) noexcept {
  const auto slot = payload_feature_member(element);
  if (!slot) return {};
  // A JSON read can leave the slot's membership without a payload feature
  // (a member of another kind, or none): the flow then has no payload types.
  const PayloadFeature* payload = slot.member_element();
  if (payload == nullptr) return {};
  return {payload, class_kinds::Type};
}

namespace {

const Feature* first_owned_feature(const Feature& end) {
  return first(Visitable<const FeatureMembership, const Feature>{&end, visit_mode::make(3)});
}

// The first owned feature of the flow's end at `position`: of the caller's
// end when it has one there, else of the end the flow's own walk counts to.
const Feature* end_feature_at(const Element& flow, std::span<const Feature* const> ends, std::size_t position) {
  if (position < ends.size() && ends[position] != nullptr) {
    if (const Feature* found = first_owned_feature(*ends[position])) return found;
  }
  const Feature* end = nullptr;
  std::size_t seen = 0;
  for_each(FlowMixin::flow_ends(flow), [&](const FeatureMembership&, const Feature& feature) {
    if (seen++ != position) return VisitAction::Continue;
    end = &feature;
    return VisitAction::Stop;
  });
  return end != nullptr ? first_owned_feature(*end) : nullptr;
}

}  // namespace

const Feature* FlowMixin::source_output_feature(const Element& element, std::span<const Feature* const> ends) {
  return end_feature_at(element, ends, 0);
}

const Feature* FlowMixin::target_input_feature(const Element& element, std::span<const Feature* const> ends) {
  return end_feature_at(element, ends, 1);
}

// -- Successions --------------------------------------------------------------------------------

const Feature* SuccessionMixin::transition_step(const Element& element) {
  (void)element.cast<SuccessionMixin>();
  const Element* owner = element.owner();
  if (owner == nullptr || !owner->is<StepMixin>()) return nullptr;
  // Interned once; names live until the process ends.
  static const std::array<StringID, 2> transition_performance{StringID("TransitionPerformances"),
                                                              StringID("TransitionPerformance")};
  const auto& step = static_cast<const Feature&>(*owner);
  return step.conforms(std::span<const StringID>(transition_performance)) ? &step : nullptr;
}

namespace {

StepLikeRef as_step_like(const Feature& feature) noexcept {
  return kind_set_of_v<const Step, const ActionUsage, const ConstraintUsage, const Flow, const FlowUsage>.contains(
             feature.type_id())
             ? StepLikeRef(&feature)
             : StepLikeRef();
}

const Expression* as_expression(const Feature& feature) noexcept {
  return feature.is<Expression>() ? static_cast<const Expression*>(&feature) : nullptr;
}

}  // namespace

SuccessionSteps SuccessionMixin::steps_of_transition(const Feature& transition_step) {
  SuccessionSteps steps{&transition_step, {}, nullptr, {}};
  // A transition usage keeps its trigger, guard and effect in slots of
  // their own. Counting its owned features would misread it: its
  // parameters (the link source, the payload) come first, and a missing
  // trigger would shift the guard into the trigger's place.
  if (transition_step.type_id() == Types::TransitionUsage) {
    const auto& transition = static_cast<const TransitionUsage&>(transition_step);
    if (const Feature* trigger = transition.trigger_action()) steps.trigger_step = as_step_like(*trigger);
    steps.guard_expression = transition.guard_expression();
    if (const Feature* effect = transition.effect_action()) steps.effect_step = as_step_like(*effect);
    return steps;
  }
  // Any other transition step names them by position among its owned
  // features: the second is the trigger, the third the guard, the fourth
  // the effect.
  std::size_t position = 0;
  for_each(Visitable<const FeatureMembership, const Feature>{&transition_step, visit_mode::make(3)},
           [&](const FeatureMembership&, const Feature& feature) {
             switch (position++) {
               case 1: steps.trigger_step = as_step_like(feature); break;
               case 2: steps.guard_expression = as_expression(feature); break;
               case 3: steps.effect_step = as_step_like(feature); return VisitAction::Stop;
               default: break;
             }
             return VisitAction::Continue;
           });
  return steps;
}

SuccessionSteps SuccessionMixin::steps(const Element& element) {
  const Feature* step = transition_step(element);
  return step != nullptr ? steps_of_transition(*step) : SuccessionSteps{};
}

// -- Views ----------------------------------------------------------------------------------------

const ViewRenderingMembership* ViewMixin::view_rendering_membership(const Element& element) {
  (void)element.cast<ViewMixin>();
  return first_relationship(
      Visitable<const ViewRenderingMembership, const Feature>{&element, visit_mode::make(3, 1)});
}

const RenderingUsage* ViewMixin::view_rendering(const Element& element) {
  const ViewRenderingMembership* membership = view_rendering_membership(element);
  return membership != nullptr ? membership->referenced_rendering().get_ptr() : nullptr;
}

}  // namespace vorlan::sysml
