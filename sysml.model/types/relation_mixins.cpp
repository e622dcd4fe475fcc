// The mixins of annotating elements, associations, connectors, flows and
// successions: what an annotation is about, payloads and flow ends, the
// transition step of a succession.

#include <array>

#include "sysml.model/generated/classes.hpp"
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

// -- Flows --------------------------------------------------------------------------------------

const PayloadFeature* FlowMixin::payload_feature(const Element& element) noexcept {
  return payload_feature_member(element).member_element();
}

TypesView FlowMixin::payload_types(const Element& element) noexcept {
  const auto slot = payload_feature_member(element);
  if (!slot) return {};
  const PayloadFeature* payload = slot.member_element();
  VORLAN_POSTCONDITION_MSG(payload != nullptr, "A flow's payload slot holds a PayloadFeature");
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

}  // namespace vorlan::sysml
