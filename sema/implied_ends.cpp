#include "sema/implied_ends.hpp"

#include "sema/featurings.hpp"
#include "sema/feature_semantics.hpp"
#include "sema/naming.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml::sema {

namespace {

// Connectors and transitions never start a succession; flow usages only
// when written as messages (checked apart).
constexpr KindSet not_previous =
    (metamodel_kinds::Connector - KindSet{Types::FlowUsage, Types::SuccessionFlowUsage}) |
    KindSet{Types::TransitionUsage};
constexpr KindSet behavioural = metamodel_kinds::Step | metamodel_kinds::Behavior | metamodel_kinds::Flow |
                                metamodel_kinds::Interaction | metamodel_kinds::ActionUsage |
                                metamodel_kinds::FlowUsage | metamodel_kinds::ConstraintUsage |
                                metamodel_kinds::ConstraintDefinition | metamodel_kinds::ActionDefinition;

bool is_feature(const Element* element) noexcept {
  return element != nullptr && class_kinds::Feature.contains(element->type_id());
}

bool has_relationship(const Feature& feature, Types kind) noexcept {
  for (const Types row : feature.heritage_list().relationship_kinds()) {
    if (row == kind) return true;
  }
  return false;
}

/// What analysis creates as a member: implied, and `resolved`, so that the
/// worker does not run the rules of text on it.
void mark_created(Element* membership, Element* member) {
  for (Element* element : {membership, member}) {
    if (element == nullptr) continue;
    element->set_implied(true);
    element->set_sema_state(std::to_underlying(SemaState::resolved));
  }
}

bool is_succession_as_usage(const Element& element) noexcept { return element.type_id() == Types::SuccessionAsUsage; }

/// The end feature at `position` of a succession whose list is in ends
/// form, or null.
Feature* end_at(Type& succession, std::size_t position) {
  auto& connector = static_cast<ConnectorAsUsage&>(succession);
  const auto ends = connector.declared_ends();
  const std::optional<RelatedPair> row = ends.at(position);
  if (!row || !is_feature(row->element)) return nullptr;
  return static_cast<Feature*>(row->element);
}

bool has_subsetting(const Feature& feature, const Element& general) noexcept {
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] == Types::Subsetting && heritage.elements()[i] == &general) return true;
  }
  return false;
}

void reference(Feature& end, Feature& target) {
  const RelatedResult added = end.heritage_mut().emplace_relationship({target, Types::ReferenceSubsetting});
  finish_implied(static_cast<Relationship&>(*added.relationship), false);
}

}  // namespace

Feature* find_previous_feature(const Feature& usage) {
  const Element* owner = usage.owner();
  if (owner == nullptr || !class_kinds::Type.contains(owner->type_id())) return nullptr;
  const Type* owning_type = usage.owning_type();
  const bool in_behaviour = owning_type != nullptr && behavioural.contains(owning_type->type_id());
  const GenericRelatedElements& body = static_cast<const Type&>(*owner).children_list();
  Feature* found = nullptr;
  for (std::size_t i = 0; i < body.size(); ++i) {
    Element* member = body.elements()[i];
    if (member == &usage) break;
    if (!is_feature(member) || not_previous.contains(member->type_id())) continue;
    auto* feature = static_cast<Feature*>(member);
    if (in_behaviour && metamodel_kinds::FeatureMembership.contains(body.relationship_kinds()[i]) &&
        feature->direction().has_value()) {
      continue;  // a parameter
    }
    if (metamodel_kinds::FlowUsage.contains(member->type_id())) {
      const GenericRelatedElements& ends = ConnectorMixin::ends(*member);
      if (ends.size() == 0 || is_ends_form(ends)) continue;
    }
    found = feature;
  }
  return found;
}

Feature* find_next_feature(const Feature& usage) {
  const Type* owner = usage.owning_type();
  if (owner == nullptr) return nullptr;
  const GenericRelatedElements& body = owner->children_list();
  bool met = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (!metamodel_kinds::FeatureMembership.contains(body.relationship_kinds()[i])) continue;
    Element* member = body.elements()[i];
    if (!is_feature(member)) continue;
    if (met) return static_cast<Feature*>(member);
    met = member == &usage;
  }
  return nullptr;
}

Feature* implicit_succession_source(const Feature& usage) {
  Element* owner = const_cast<Element*>(usage.owner());
  if (owner != nullptr && owner->type_id() == Types::TransitionUsage) {
    const auto& transition = static_cast<const TransitionUsage&>(*owner);
    if (static_cast<const Element*>(transition.succession()) == &usage) {
      auto* source = const_cast<Feature*>(transition.source_member().member_element());
      return source != nullptr && is_feature(source) ? source : nullptr;
    }
  }
  return find_previous_feature(usage);
}

void complete_transition_members(Type& element) {
  auto& transition = static_cast<TransitionUsage&>(element);
  if (!transition.transition_link_source_member()) {
    const MemberPair added = transition.transition_link_source_member().add_member_element();
    mark_created(added.membership, added.element);
  }
  if (!transition.transition_link_member() && transition.succession_member()) {
    const MemberPair added = transition.transition_link_member().add_member_element();
    mark_created(added.membership, added.element);
  }
  if (!transition.source_member()) {
    if (Feature* previous = find_previous_feature(transition); previous != nullptr) {
      // A reference, not ownership: the membership alone is created.
      const MemberPair added = transition.transition_source_accessor().set_member_element(*previous);
      mark_created(added.membership, nullptr);
    }
  }
}

namespace {

/// The feature a Subsetting owns (a chain written or made in place), or null.
const Feature* owned_subsetted_chain(const Feature& feature) noexcept {
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != Types::Subsetting) continue;
    const Element* target = heritage.elements()[i];
    if (is_feature(target) && target->owner() == heritage.relationships()[i]) return static_cast<const Feature*>(target);
  }
  return nullptr;
}

}  // namespace

void transition_payload(TransitionUsage& transition, const RuleContext& context) {
  // The payload the transition passes on is what its trigger accepted: the
  // payload parameter subsets the chain `accepter.payload` and bears its
  // name. Once: a payload that subsets a chain already is left alone.
  ReferenceUsage* payload = transition.payload_member().member_element();
  AcceptActionUsage* accepter = transition.trigger_action_member().member_element();
  if (payload == nullptr || accepter == nullptr) return;
  ReferenceUsage* accepted = accepter->payload_parameter();
  if (accepted == nullptr || accepted == payload || owned_subsetted_chain(*payload) != nullptr) return;
  const RelatedResult row = payload->heritage_mut().emplace_element(Types::Feature, Types::Subsetting);
  auto& chain = static_cast<Feature&>(*row.element);
  mark_created(nullptr, &chain);
  for (Feature* link : {static_cast<Feature*>(accepter), static_cast<Feature*>(accepted)}) {
    const RelatedPair chaining = chain.type_relationships_mut().emplace_relationship({*link, Types::FeatureChaining});
    finish_implied(static_cast<Relationship&>(*chaining.relationship), false);
  }
  finish_implied(static_cast<Relationship&>(*row.relationship), true);
  payload->set_name(accepted->declared_name());
  if (context.sema.worker != nullptr) context.sema.worker->schedule(*accepted, context.document);
}

void transition_implicit_supertypes(Type& element, const RuleContext& context) {
  auto& transition = static_cast<TransitionUsage&>(element);
  using K = ImplicitSpecializationKind;
  // The redefinition hides the library member from the transition at once
  // (the redefinition map); the unnamed feature takes its name at once
  // too, so that a name resolved before the feature is analysed (a chain
  // `t.accepter`) finds the feature instead of nothing.
  auto redefine = [&](Feature* feature, K kind) {
    if (feature == nullptr) return;
    add_implicit_supertype(*feature, GeneralType{kind, Types::Redefinition}, context);
    assign_implicit_names(*feature);
  };
  redefine(transition.trigger_action_member().member_element(), K::Trigger);
  redefine(transition.effect_action_member().member_element(), K::Effect);
  transition_payload(transition, context);
  redefine(transition.transition_link_member().member_element(), K::TransitionLink);
}

void complete_succession_ends(Type& succession) {
  if (!is_succession_as_usage(succession)) return;
  auto& connector = static_cast<ConnectorAsUsage&>(succession);
  if (!is_ends_form(connector.ends_list())) return;
  const auto ends = connector.declared_ends();
  const std::size_t count = ends.size();
  if (count >= 2) return;
  auto mark = [](const std::optional<RelatedPair>& row) {
    if (!row) return;
    if (row->relationship != nullptr) row->relationship->set_implied(true);
    if (row->element != nullptr) row->element->set_implied(true);
  };
  mark(ends.emplace(0));
  if (count == 0) mark(ends.emplace_back());
}

void succession_end_references(Type& succession) {
  if (!is_succession_as_usage(succession) || succession.owner() == nullptr) return;
  auto& usage = static_cast<Feature&>(succession);
  if (Feature* first = end_at(succession, 0); first != nullptr && !has_relationship(*first, Types::ReferenceSubsetting)) {
    if (Feature* source = implicit_succession_source(usage); source != nullptr && !is_placeholder(*source)) {
      reference(*first, *source);
    }
  }
  if (Feature* second = end_at(succession, 1);
      second != nullptr && !has_relationship(*second, Types::ReferenceSubsetting) && usage.owning_type() != nullptr) {
    if (Feature* next = find_next_feature(usage); next != nullptr && !is_placeholder(*next)) reference(*second, *next);
  }
}

namespace {

/// The first feature an end owns through a feature membership (the flow
/// feature of a flow end), or null.
Feature* nested_feature(const Feature& end) {
  const GenericRelatedElements& body = end.children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (!metamodel_kinds::FeatureMembership.contains(body.relationship_kinds()[i])) continue;
    if (Element* member = body.elements()[i]; is_feature(member)) return static_cast<Feature*>(member);
  }
  return nullptr;
}

/// The ends of a flow that are flow ends, in order.
template <typename Visit>
void for_each_flow_end(Type& flow, Visit visit) {
  const GenericRelatedElements& ends = ConnectorMixin::ends(flow);
  if (!is_ends_form(ends)) return;
  std::size_t number = 0;
  for (Element* end : ends.elements()) {
    if (end == nullptr || end->type_id() != Types::FlowEnd) continue;
    visit(static_cast<Feature&>(*end), number++);
  }
}

void flow_end_direction(Feature& end, std::size_t number) {
  Feature* flow_feature = nested_feature(end);
  if (flow_feature == nullptr) return;
  flow_feature->set_direction(number == 0 ? FeatureDirectionKind::Out : FeatureDirectionKind::In);
  for (const Types kind : end.heritage_list().relationship_kinds()) {
    if (kind == Types::Subsetting || kind == Types::Redefinition || kind == Types::ReferenceSubsetting ||
        kind == Types::CrossSubsetting) {
      return;
    }
  }
  const GenericRelatedElements& heritage = flow_feature->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != Types::Redefinition || !is_feature(heritage.elements()[i])) continue;
    Type* owner = static_cast<Feature&>(*heritage.elements()[i]).owning_type();
    if (owner == nullptr || !class_kinds::Feature.contains(owner->type_id()) || is_placeholder(*owner)) continue;
    const RelatedResult added = emplace_subsetting(end.heritage_mut(), *owner);
    finish_implied(static_cast<Relationship&>(*added.relationship), true);
    return;
  }
}

}  // namespace

void flow_end_step(Type& flow, const RuleContext& context) {
  using K = ImplicitSpecializationKind;
  for_each_flow_end(flow, [&](Feature& end, std::size_t number) {
    flow_end_direction(end, number);
    if (number > 1) return;
    // The library element is the flow end's (`Transfer::source::sourceOutput`,
    // `Transfer::target::targetInput`), but the feature that redefines it is
    // the end's flow feature: what flows out of the source and into the
    // target. Redefined by the end itself, the end would take the name
    // `sourceOutput` and stop being the flow's source.
    Feature* flow_feature = nested_feature(end);
    if (flow_feature == nullptr) return;
    const K kind = number == 0 ? K::SourceOutput : K::TargetInput;
    const GeneralType entry{kind, Types::Redefinition};
    const std::optional<ImplicitSupertype> index = implicit_supertype_or_report(end, entry, context);
    if (!index) return;
    Type* library = lookup_implicit_supertype(end, *index, kind, context);
    if (library == nullptr || !class_kinds::Feature.contains(library->type_id())) return;
    (void)add_implied_redefinition(*flow_feature, static_cast<Feature&>(*library));
  });
}

void prepare_transition(Type& transition, const RuleContext& context) {
  // The written source is a reference of the slot's membership, a child
  // that is analysed after the transition; the transition's rules read the
  // source (a state source makes it a state transition), so the membership
  // is resolved first.
  if (Element* source = static_cast<TransitionUsage&>(transition).source_member().membership();
      source != nullptr && context.sema.worker != nullptr) {
    context.sema.worker->schedule(*source, context.document);
  }
  complete_transition_members(transition);
  transition_implicit_supertypes(transition, context);
  variant_specialization(static_cast<Feature&>(transition));
  type_from_value(static_cast<Feature&>(transition), context);
  // The succession is a child and is prepared after the transition; its
  // ends are completed here as well, once the source is known, so that
  // they do not depend on the order of the steps.
  if (auto* succession = static_cast<TransitionUsage&>(transition).succession_member().member_element()) {
    complete_succession_ends(*succession);
    succession_end_references(*succession);
  }
}

namespace {

/// What the end at `position` stands for: the feature it references, else
/// the end itself; null without such an end.
Feature* end_target(Type& succession, std::size_t position) {
  Feature* end = end_at(succession, position);
  if (end == nullptr) return nullptr;
  const GenericRelatedElements& heritage = end->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] == Types::ReferenceSubsetting && is_feature(heritage.elements()[i])) {
      return static_cast<Feature*>(heritage.elements()[i]);
    }
  }
  return end;
}

/// The succession specialises the chain `node.library`: an implied
/// Specialization owning a new implied chain feature. Nothing when the same
/// chain is there already.
void add_control_node_link(Type& succession, Feature& node, Feature& library) {
  const GenericRelatedElements& heritage = succession.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* general = heritage.elements()[i];
    if (heritage.relationship_kinds()[i] != Types::Specialization || general == nullptr ||
        general->parent_element() != heritage.relationships()[i]) {
      continue;
    }
    const GenericRelatedElements& chain = static_cast<const Feature&>(*general).type_relationships_list();
    if (chain.size() == 2 && chain.elements()[0] == &node && chain.elements()[1] == &library) return;
  }
  Feature* const links[] = {&node, &library};
  Feature& chain = make_chaining_feature(succession, links);
  const RelatedResult added = succession.heritage_mut().emplace_relationship(
      {chain, Types::Specialization, Ownership::Owned, NameID::Regular});
  finish_implied(static_cast<Relationship&>(*added.relationship), true);
  chain.set_implied(true);
  chain.set_sema_state(std::to_underlying(SemaState::resolved));
}

}  // namespace

void add_control_node_links(Type& succession, const RuleContext& context) {
  if (!is_succession_as_usage(succession)) return;
  const GenericRelatedElements& ends = ConnectorMixin::ends(succession);
  const std::size_t count = is_ends_form(ends) ? ends.size() : 0;
  auto link = [&](Feature* node, Types node_kind, ImplicitSpecializationKind role) {
    if (node == nullptr || node->type_id() != node_kind) return;
    const auto library = context.sema.cache.implicit_supertype_for(succession.type_id(), role);
    Type* found = library.get_ptr();
    if (found == nullptr || !class_kinds::Feature.contains(found->type_id())) return;
    add_control_node_link(succession, *node, static_cast<Feature&>(*found));
  };
  Feature* source = count >= 1 ? end_target(succession, 0) : implicit_succession_source(static_cast<Feature&>(succession));
  link(source, Types::DecisionNode, ImplicitSpecializationKind::Decision);
  Feature* target = count >= 2 ? end_target(succession, 1) : find_next_feature(static_cast<Feature&>(succession));
  link(target, Types::MergeNode, ImplicitSpecializationKind::Merge);
}

void prepare_succession(Type& succession, const RuleContext& context) {
  // The written ends are children, analysed after the succession; what
  // they reference decides the control-node links (added with the
  // succession's rules, after these have run), so they are resolved first.
  if (context.sema.worker != nullptr && is_succession_as_usage(succession)) {
    const GenericRelatedElements& ends = ConnectorMixin::ends(succession);
    if (is_ends_form(ends)) {
      for (std::size_t i = 0; i < ends.size(); ++i) {
        Element* end = ends.elements()[i];
        const Element* row = ends.relationships()[i];
        if (end != nullptr && row != nullptr && !row->is_implied()) context.sema.worker->schedule(*end, context.document);
      }
    }
  }
  complete_succession_ends(succession);
  succession_end_references(succession);
  variant_specialization(static_cast<Feature&>(succession));
  type_from_value(static_cast<Feature&>(succession), context);
}

void for_loop_variable_step(Type& element, const RuleContext& context) {
  if (element.type_id() != Types::ForLoopActionUsage) return;
  auto& loop = static_cast<ForLoopActionUsage&>(element);
  Feature* variable = loop.loop_variable_member().member_element();
  if (variable == nullptr) return;
  // The variable belongs to the loop's performances, not to its users.
  if (auto* membership = loop.loop_variable_member().membership()) {
    (void)static_cast<Relationship&>(*membership).set_visibility(VisibilityKind::Protected);
  }
  add_implicit_supertype(*variable, GeneralType{ImplicitSpecializationKind::LoopVariable, Types::Redefinition},
                         context);
  if (Feature* sequence = loop.seq_member().member_element(); sequence != nullptr && !has_subsetting(*variable, *sequence)) {
    const RelatedResult added = emplace_subsetting(variable->heritage_mut(), *sequence);
    finish_implied(static_cast<Relationship&>(*added.relationship), true);
  }
}

void prepare_for_loop(Type& loop, const RuleContext& context) {
  variant_specialization(static_cast<Feature&>(loop));
  type_from_value(static_cast<Feature&>(loop), context);
  for_loop_variable_step(loop, context);
}

void remove_implied_members(Type& type) {
  if (type.type_id() == Types::ForLoopActionUsage) {
    // The notation gives the loop variable no visibility: analysis's goes.
    if (auto* membership = static_cast<ForLoopActionUsage&>(type).loop_variable_member().membership()) {
      (void)static_cast<Relationship&>(*membership).set_visibility(std::nullopt);
    }
  }
  if (type.type_id() == Types::TransitionUsage) {
    auto& transition = static_cast<TransitionUsage&>(type);
    auto drop = [](const auto& accessor) {
      if (const Element* membership = accessor.membership(); membership != nullptr && membership->is_implied()) {
        accessor.remove_member_element();
      }
    };
    drop(transition.transition_link_source_member());
    drop(transition.transition_link_member());
    drop(transition.source_member());
  }
  if (class_kinds::ConnectorMixin.contains(type.type_id())) {
    for_each_flow_end(type, [](Feature& end, std::size_t) {
      if (Feature* flow_feature = nested_feature(end)) flow_feature->set_direction(std::nullopt);
    });
    const GenericRelatedElements& ends = ConnectorMixin::ends(type);
    for (std::size_t i = ends.size(); i-- > 0;) {
      const Element* relationship = ends.relationships()[i];
      if (relationship == nullptr || !relationship->is_implied()) continue;
      if (class_kinds::ConnectorAsUsage.contains(type.type_id())) {
        (void)static_cast<ConnectorAsUsage&>(type).declared_ends().erase(i);
      } else if (class_kinds::Connector.contains(type.type_id())) {
        (void)static_cast<Connector&>(type).declared_ends().erase(i);
      }
    }
  }
}

}  // namespace vorlan::sysml::sema
