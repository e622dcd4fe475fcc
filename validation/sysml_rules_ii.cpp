#include "validation/sysml_rules_ii.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "sysml.model/kind_format.hpp"
#include "sysml.model/visit.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace rules_ii {

namespace {

struct CodeText {
  std::string_view code;
  std::string_view (*text)() noexcept;
};

// Registration order of the group.
constexpr std::array code_texts{
    CodeText{"variant-membership-owning-namespace", &rule_docs::variant_membership_owning_namespace},
    CodeText{"event-occurrence-usage-reference", &rule_docs::event_occurrence_usage_reference},
    CodeText{"port-definition-owned-usages-not-composite", &rule_docs::port_definition_owned_usages_not_composite},
    CodeText{"port-usage-nested-usages-not-composite", &rule_docs::port_usage_nested_usages_not_composite},
    CodeText{"accept-action-usage-parameters", &rule_docs::accept_action_usage_parameters},
    CodeText{"assignment-action-usage-referent", &rule_docs::assignment_action_usage_referent},
    CodeText{"control-node-owning-type", &rule_docs::control_node_owning_type},
    CodeText{"for-loop-action-usage-loop-variable", &rule_docs::for_loop_action_usage_loop_variable},
    CodeText{"for-loop-action-usage-parameters", &rule_docs::for_loop_action_usage_parameters},
    CodeText{"if-action-usage-parameters", &rule_docs::if_action_usage_parameters},
    CodeText{"perform-action-usage-reference", &rule_docs::perform_action_usage_reference},
    CodeText{"send-action-parameters", &rule_docs::send_action_parameters},
    CodeText{"while-loop-action-usage-parameters", &rule_docs::while_loop_action_usage_parameters},
    CodeText{"exhibit-state-usage-reference", &rule_docs::exhibit_state_usage_reference},
    CodeText{"state-subaction-membership-owning-type", &rule_docs::state_subaction_membership_owning_type},
    CodeText{"transition-feature-membership-owning-type", &rule_docs::transition_feature_membership_owning_type},
    CodeText{"transition-usage-parameters", &rule_docs::transition_usage_parameters},
    CodeText{"assert-constraint-usage-reference", &rule_docs::assert_constraint_usage_reference},
    CodeText{"actor-membership-owning-type", &rule_docs::actor_membership_owning_type},
    CodeText{"requirement-constraint-membership-is-composite",
             &rule_docs::requirement_constraint_membership_is_composite},
    CodeText{"requirement-constraint-membership-owning-type",
             &rule_docs::requirement_constraint_membership_owning_type},
    CodeText{"requirement-definition-only-one-subject", &rule_docs::requirement_definition_only_one_subject},
    CodeText{"requirement-definition-subject-parameter-position",
             &rule_docs::requirement_definition_subject_parameter_position},
    CodeText{"requirement-usage-only-one-subject", &rule_docs::requirement_usage_only_one_subject},
    CodeText{"requirement-usage-subject-parameter-position", &rule_docs::requirement_usage_subject_parameter_position},
    CodeText{"satisfy-requirement-usage-reference", &rule_docs::satisfy_requirement_usage_reference},
    CodeText{"subject-membership-owning-type", &rule_docs::subject_membership_owning_type},
    CodeText{"stakeholder-membership-owning-type", &rule_docs::stakeholder_membership_owning_type},
    CodeText{"case-definition-only-one-objective", &rule_docs::case_definition_only_one_objective},
    CodeText{"case-definition-only-one-subject", &rule_docs::case_definition_only_one_subject},
    CodeText{"case-definition-subject-parameter-position", &rule_docs::case_definition_subject_parameter_position},
    CodeText{"case-usage-only-one-objective", &rule_docs::case_usage_only_one_objective},
    CodeText{"case-usage-only-one-subject", &rule_docs::case_usage_only_one_subject},
    CodeText{"case-usage-subject-parameter-position", &rule_docs::case_usage_subject_parameter_position},
    CodeText{"objective-membership-is-composite", &rule_docs::objective_membership_is_composite},
    CodeText{"objective-membership-owning-type", &rule_docs::objective_membership_owning_type},
    CodeText{"requirement-verification-membership-owning-type",
             &rule_docs::requirement_verification_membership_owning_type},
    CodeText{"include-use-case-usage-reference", &rule_docs::include_use_case_usage_reference},
    CodeText{"expose-owning-namespace", &rule_docs::expose_owning_namespace},
    CodeText{"view-definition-only-one-view-rendering", &rule_docs::view_definition_only_one_view_rendering},
    CodeText{"view-rendering-membership-owning-type", &rule_docs::view_rendering_membership_owning_type},
    CodeText{"view-usage-only-one-view-rendering", &rule_docs::view_usage_only_one_view_rendering},
};

constexpr std::array code_list = [] {
  std::array<std::string_view, code_texts.size()> list{};
  for (std::size_t i = 0; i < code_texts.size(); ++i) list[i] = code_texts[i].code;
  return list;
}();

/// The usages a port may own only as references: every usage kind but the
/// port's own.
constexpr KindSet non_port_usages = metamodel_kinds::Usage - metamodel_kinds::PortUsage;

/// The first owned membership of exactly `kind`, or null.
const Element* first_owned(const Namespace& element, Types kind) noexcept {
  const GenericRelatedElements& children = element.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> relationships = children.relationships();
  for (std::size_t i = 0; i < kinds.size() && i < relationships.size(); ++i) {
    if (kinds[i] == kind && relationships[i] != nullptr) return relationships[i];
  }
  return nullptr;
}

/// Whether `element` is a feature read in (direction in or inout).
bool is_input(const Element* element) noexcept {
  return element != nullptr && element->is<Feature>() &&
         static_cast<const Feature&>(*element).is_direction(FeatureDirectionKind::In);
}

/// The first owned feature membership whose feature is an input, or null.
const Element* first_owned_input(const Namespace& element) noexcept {
  const GenericRelatedElements& children = element.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> relationships = children.relationships();
  const std::span<Element* const> elements = children.elements();
  for (std::size_t i = 0; i < kinds.size() && i < relationships.size() && i < elements.size(); ++i) {
    if (metamodel_kinds::FeatureMembership.contains(kinds[i]) && relationships[i] != nullptr &&
        is_input(elements[i])) {
      return relationships[i];
    }
  }
  return nullptr;
}

/// The first input membership a supertype owns, or null; the walk ends
/// without one at the first requirement or case (`stopped`).
const Element* first_inherited_input(const Type& element, bool& stopped) {
  Type::HeritageStream stream(element, Type::HeritageStream::all_options);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    const Type* supertype = entry->target;
    if (supertype == nullptr) continue;
    if (requirements_and_cases.contains(supertype->type_id())) {
      stopped = true;
      return nullptr;
    }
    // The visit keeps feature members only: a membership of another
    // member is passed over.
    if (const FeatureMembership* input = first_relationship(supertype->owned_inputs().visitable())) return input;
  }
  return nullptr;
}

}  // namespace

ValidationRuleInfo describe(const StringID& code) {
  const auto* row =
      std::ranges::find_if(code_texts, [&code](const CodeText& entry) { return entry.code == code.view(); });
  // Every rule class of the group has its row: a missing one is a build
  // fault, caught by the group's registration test.
  const std::string_view text = row != code_texts.end() ? row->text() : std::string_view();
  return {.code = code, .source = rule_source(), .documentation = text};
}

std::span<const std::string_view> codes() noexcept { return code_list; }

void report_whole(ModelValidationContext context, const Element& element, std::string_view message) {
  context.vreport(DiagnosticArgs{.segment = NodeSegment{&element}}, fmt::string_view(message.data(), message.size()),
                  fmt::format_args{});
}

void report_missing_parameters(ModelValidationContext context, const Element& element, std::string_view format,
                               std::string_view first, std::string_view second) {
  // A fixed list of two constant names: nothing is allocated until the
  // message is formatted.
  std::array<std::string_view, 2> names{};
  std::size_t count = 0;
  if (!first.empty()) names[count++] = first;
  if (!second.empty()) names[count++] = second;
  if (count == 0) return;
  const NameList list{std::span<const std::string_view>(names.data(), count)};
  context.vreport(DiagnosticArgs{.segment = NodeSegment{&element}}, fmt::string_view(format.data(), format.size()),
                  fmt::make_format_args(list));
}

void check_owner_kind(const Element& element, const KindSet& owners, ModelValidationContext context,
                      std::string_view message) {
  check_owning_type(element, owners, context, message);
}

void check_at_most_one_membership(const Namespace& element, ModelValidationContext context, Types counted,
                                  std::string_view label, std::string_view message) {
  static_cast<void>(report_extra_relationships(element.children_list(), RelationshipMessage{context, message, label},
                                               KindSet{counted}));
}

void check_only_one_subject(const Namespace& element, ModelValidationContext context, std::string_view message) {
  // A satisfaction's subject sits in its slot, not the body, and comes
  // first: every body subject is then one too many.
  const Element* first = nullptr;
  if (element.type_id() == Types::SatisfyRequirementUsage) {
    first = static_cast<const SatisfyRequirementUsage&>(element).satisfaction_subject_member().membership();
  }
  static_cast<void>(report_extra_relationships(element.children_list(),
                                               RelationshipMessage{context, message, "subject"},
                                               KindSet{Types::SubjectMembership}, first));
}

void check_subject_parameter_position(const Type& element, ModelValidationContext context) {
  if (element.type_id() == Types::SatisfyRequirementUsage &&
      static_cast<bool>(static_cast<const SatisfyRequirementUsage&>(element).satisfaction_subject_member())) {
    return;
  }
  const Element* input = first_owned_input(element);
  if (input == nullptr) {
    bool stopped = false;
    input = first_inherited_input(element, stopped);
    if (stopped) return;
    if (input == nullptr) {
      report_whole(context, element, "Subject must be the first input parameter but is missing");
      return;
    }
  }
  if (input->type_id() == Types::SubjectMembership) return;
  const Element* subject = first_owned(element, Types::SubjectMembership);
  DiagnosticArgs args{.segment = NodeSegment{subject != nullptr ? subject : &element}};
  add_related_fmt(args.related_information, *input, 0, "First input {} here",
                  input->parent_element() == &element ? "declared" : "inherited from");
  context.report(std::move(args), "Subject must be the first input parameter");
}

void check_referenced_feature_target(const Type& usage, ModelValidationContext context, const KindSet& accepted,
                                     std::string_view message) {
  const GenericRelatedElements& heritage = usage.heritage_list();
  const std::span<const Types> kinds = heritage.relationship_kinds();
  const std::span<Element* const> relationships = heritage.relationships();
  const std::span<Element* const> targets = heritage.elements();
  const Element* reference = nullptr;
  const Element* referenced = nullptr;
  for (std::size_t i = 0; i < kinds.size() && i < relationships.size() && i < targets.size(); ++i) {
    if (kinds[i] != Types::ReferenceSubsetting) continue;
    reference = relationships[i];
    referenced = targets[i];
    break;
  }
  // Only the first reference subsetting counts; one whose end is missing
  // or no feature (models from other formats) says nothing.
  if (reference == nullptr || referenced == nullptr || !referenced->is<Feature>()) return;
  const auto& feature = static_cast<const Feature&>(*referenced);
  const Feature& target = feature.feature_target();
  // A plain feature is a chain (or a placeholder): its end decides.
  const Types kind = feature.type_id() == Types::Feature ? target.type_id() : feature.type_id();
  if (accepted.contains(kind)) return;
  DiagnosticArgs args{.segment = NodeFieldSegment{reference, "target", 0, {}}};
  // No entry for a placeholder: an unresolved reference lies in no
  // document of the user's.
  if (std::optional<DiagnosticRelatedInformation> entry =
          related_entry(target, fmt::format("Referenced {} declared here", target.type_id()))) {
    entry->segment = declared_name_segment(target);
    args.related_information.push_back(std::move(*entry));
  }
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

void check_member_feature_composite(const Element& membership, ModelValidationContext context,
                                    std::string_view message) {
  // A member that is no feature counts as missing.
  const Feature* member = member_feature_of(membership);
  if (member != nullptr && member->is_composite()) return;
  report_whole(context, membership, message);
}

void check_nested_ports(const Type& type, ModelValidationContext context, std::string_view message) {
  // The visit keeps feature members only.
  for_each(type.owned_features(), [&](const FeatureMembership& /*membership*/, const Feature& feature) {
    if (non_port_usages.contains(feature.type_id()) && feature.is_composite()) {
      report_whole(context, feature, message);
    }
  });
}

}  // namespace rules_ii

void TransitionUsageParameters::operator()(NodeRef<const TransitionUsage> element,
                                           ModelValidationContext context) const {
  const bool triggered = static_cast<bool>(element->trigger_action_member());
  const std::string_view source = element->transition_link_source_member() ? "" : "transition link source";
  // Without a trigger the payload is not asked for.
  const std::string_view payload = triggered && !element->payload_member() ? "payload" : "";
  rules_ii::report_missing_parameters(
      context, *element,
      triggered ? "Transition usage with a trigger must have two input parameters, missing: {}"
                : "Transition usage must have an input parameter, missing: {}",
      source, payload);
}

void SendActionParameters::operator()(NodeRef<const SendActionUsage> element, ModelValidationContext context) const {
  constexpr int required = 2;
  // The receiver is no input of the send.
  int count = (element->payload_member() ? 1 : 0) + (element->sender_member() ? 1 : 0);
  if (count >= required) return;
  const GenericRelatedElements& children = element->children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> members = children.elements();
  for (std::size_t i = 0; i < kinds.size() && i < members.size() && count < required; ++i) {
    if (kinds[i] == Types::ParameterMembership) {
      ++count;  // a parameter whatever its direction
    } else if (metamodel_kinds::FeatureMembership.contains(kinds[i]) && rules_ii::is_input(members[i])) {
      ++count;
    }
  }
  if (count >= required) return;
  context.report(DiagnosticArgs{.segment = NodeSegment{element.get()}},
                 "A send action must have at least {} owned input parameters, expected {} more", required,
                 required - count);
}

void ViewRenderingMembershipOwningType::operator()(NodeRef<const ViewRenderingMembership> element,
                                                   ModelValidationContext context) const {
  // The owning type: the parent when it is a type. Any other owner is left
  // to the kinds' own rules.
  const Element* parent = element->parent_element();
  if (parent == nullptr || !parent->is<Type>()) return;
  if (parent->type_id() == Types::ViewDefinition || parent->type_id() == Types::ViewUsage) return;
  rules_ii::report_whole(context, *element,
                         "The owning type of a view rendering membership must be a view definition or a view usage");
}

void VariantMembershipOwningNamespace::operator()(NodeRef<const VariantMembership> element,
                                                  ModelValidationContext context) const {
  // Every element has the variation bit (enumeration definitions set from
  // the start), so no kind test comes first.
  const Element* parent = element->parent_element();
  if (parent == nullptr || parent->attribute(attribute::variation) != 0) return;
  rules_ii::report_whole(context, *element, "A variant must be an owned member of a variation");
}

void RequirementVerificationMembershipOwningType::operator()(NodeRef<const RequirementVerificationMembership> element,
                                                             ModelValidationContext context) const {
  const Element* parent = element->parent_element();
  const Element* grandparent = parent != nullptr ? parent->parent_element() : nullptr;
  if (parent != nullptr && metamodel_kinds::RequirementUsage.contains(parent->type_id()) && grandparent != nullptr &&
      grandparent->type_id() == Types::ObjectiveMembership) {
    return;
  }
  rules_ii::report_whole(context, *element,
                         "A requirement verification must be owned by an objective requirement usage");
}

}  // namespace vorlan::sysml
