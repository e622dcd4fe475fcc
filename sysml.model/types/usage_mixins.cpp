// The mixins of occurrences, requirements, cases, states and views:
// occurrence attributes, referenced occurrences and actions, subjects and
// objectives, verified requirements and state subactions.

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/types/detail/lookups.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

namespace {

void set_flag(Element& element, const AttributeField& field, bool value) noexcept {
  detail::check_writable(element);
  element.set_attribute(field, value ? 1 : 0);
}

}  // namespace

// -- Occurrences ----------------------------------------------------------------------------------

bool OccurrenceUsageMixin::is_individual(const Element& element) noexcept {
  (void)element.cast<OccurrenceUsageMixin>();
  return element.attribute(attribute::individual) != 0;
}

void OccurrenceUsageMixin::set_is_individual(Element& element, bool value) noexcept {
  (void)element.cast<OccurrenceUsageMixin>();
  set_flag(element, attribute::individual, value);
}

std::optional<PortionKind> OccurrenceUsageMixin::portion_kind(const Element& element) noexcept {
  (void)element.cast<OccurrenceUsageMixin>();
  if (element.attribute(attribute::portion_kind_present) == 0) return std::nullopt;
  return static_cast<PortionKind>(element.attribute(attribute::portion_kind_value));
}

void OccurrenceUsageMixin::set_portion_kind(Element& element, std::optional<PortionKind> kind) noexcept {
  (void)element.cast<OccurrenceUsageMixin>();
  detail::check_writable(element);
  element.set_attribute(attribute::portion_kind_present, kind ? 1 : 0);
  // Absent, the value bit goes back to its default (snapshot).
  element.set_attribute(attribute::portion_kind_value,
                        static_cast<std::uint8_t>(kind.value_or(PortionKind::Snapshot)));
}

const Type* OccurrenceUsageMixin::individual_definition(const Element& element) {
  const auto& usage = static_cast<const Type&>(*element.cast<OccurrenceUsageMixin>());
  Type::HeritageStream stream(usage, Type::HeritageStream::all_options);
  while (const auto entry = stream.next()) {
    if (class_kinds::OccurrenceDefinition.contains(entry->target_kind) &&
        entry->target->attribute(attribute::individual) != 0) {
      return entry->target;
    }
  }
  return nullptr;
}

const Feature* EventOccurrenceUsageMixin::event_occurrence(const Element& element) noexcept {
  const auto& usage = static_cast<const Feature&>(*element.cast<EventOccurrenceUsageMixin>());
  return detail::referenced_target(usage, class_kinds::OccurrenceUsageMixin);
}

const Feature* PerformActionUsageMixin::performed_action(const Element& element) noexcept {
  const auto& usage = static_cast<const Feature&>(*element.cast<PerformActionUsageMixin>());
  return detail::referenced_target(usage, class_kinds::ActionUsageMixin);
}

// -- Requirements and cases -----------------------------------------------------------------------

std::optional<StringID> RequirementMixin::req_id(const Element& element) {
  (void)element.cast<RequirementMixin>();
  return element.declared_short_name();
}

void RequirementMixin::set_req_id(Element& element, std::optional<StringID> id) {
  (void)element.cast<RequirementMixin>();
  detail::check_writable(element);
  element.set_declared_short_name(std::move(id));
}

const Usage* ParticipantsMixin::own_subject_parameter(const Element& element) noexcept {
  (void)element.cast<ParticipantsMixin>();
  if (element.type_id() == Types::SatisfyRequirementUsage) {
    return static_cast<const SatisfyRequirementUsage&>(element).satisfaction_subject_member().member_element();
  }
  constexpr KindSet subject{Types::SubjectMembership};
  const GenericRelatedElements& body = static_cast<const Namespace&>(element).children_list();
  const auto row = detail::first_row(body, subject, class_kinds::Element);
  if (!row) return nullptr;
  const Element* member = body.elements()[*row];
  return member->is<Usage>() ? static_cast<const Usage*>(member) : nullptr;
}

const Usage* ParticipantsMixin::subject_parameter(const Element& element) {
  if (const Usage* own = own_subject_parameter(element)) return own;
  Type::HeritageStream stream(static_cast<const Type&>(element), Type::HeritageStream::all_options);
  while (const auto entry = stream.next()) {
    if (!class_kinds::ParticipantsMixin.contains(entry->target_kind)) continue;
    if (const Usage* inherited = own_subject_parameter(*entry->target)) return inherited;
  }
  return nullptr;
}

const RequirementUsage* CaseMixin::objective_requirement(const Element& element) noexcept {
  (void)element.cast<CaseMixin>();
  constexpr KindSet objective{Types::ObjectiveMembership};
  return static_cast<const RequirementUsage*>(detail::first_row_element(
      static_cast<const Namespace&>(element).children_list(), objective, class_kinds::RequirementUsage));
}

Visitable<const RequirementVerificationMembership, const RequirementUsage> CaseMixin::verified_requirements(
    const Element& element) noexcept {
  if (const RequirementUsage* objective = objective_requirement(element)) return {objective, visit_mode::make(3, 1)};
  // Traversal 6 visits nothing: an empty range over the case itself.
  return {&element, visit_mode::make(6)};
}

// -- States ---------------------------------------------------------------------------------------

bool StateMixin::is_parallel(const Element& element) noexcept {
  (void)element.cast<StateMixin>();
  return element.attribute(attribute::parallel) != 0;
}

void StateMixin::set_is_parallel(Element& element, bool value) noexcept {
  (void)element.cast<StateMixin>();
  set_flag(element, attribute::parallel, value);
}

const ActionUsage* StateMixin::subaction(const Element& element, StateSubactionKind kind) {
  (void)element.cast<StateMixin>();
  const ActionUsage* found = nullptr;
  for_each(Visitable<const StateSubactionMembership, const ActionUsage>{&element, visit_mode::make(2)},
           [&](const StateSubactionMembership& membership, const ActionUsage& action) {
             if (membership.kind() != kind) return VisitAction::Continue;
             found = &action;
             return VisitAction::Stop;
           });
  return found;
}

}  // namespace vorlan::sysml
