#include "sema/implied_redefinitions.hpp"

#include <array>

#include "sema/implicit_supertypes.hpp"
#include "sema/rule_kinds.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated/types/payload_feature.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml::sema {

namespace {

using GeneralList = boost::container::small_vector<const Type*, 8>;

constexpr bool is_specialization_like(Types kind) noexcept {
  switch (kind) {
    case Types::Specialization: case Types::Subclassification: case Types::Subsetting: case Types::Redefinition:
    case Types::FeatureTyping: case Types::ReferenceSubsetting: case Types::ConjugatedPortTyping:
    case Types::CrossSubsetting:
      return true;
    default:
      return false;
  }
}

bool is_flow_kind(Types kind) noexcept {
  return kind == Types::Flow || kind == Types::SuccessionFlow || kind == Types::FlowUsage ||
         kind == Types::SuccessionFlowUsage;
}

bool is_parameter_membership(Types kind) noexcept {
  return kind == Types::ParameterMembership || kind == Types::ReturnParameterMembership ||
         kind == Types::SubjectMembership || kind == Types::ActorMembership || kind == Types::StakeholderMembership;
}

}  // namespace

GeneralList direct_general_types(const Type& type, const KindSet& mask) {
  GeneralList out;
  auto add = [&](const Element* target) {
    if (target == nullptr || is_placeholder(*target) || !mask.contains(target->type_id())) return;
    const auto* general = static_cast<const Type*>(target);
    for (const Type* seen : out) {
      if (seen == general) return;
    }
    out.push_back(general);
  };
  const GenericRelatedElements& heritage = type.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (is_specialization_like(heritage.relationship_kinds()[i])) add(heritage.elements()[i]);
  }
  if (class_kinds::Feature.contains(type.type_id())) add(static_cast<const Feature&>(type).last_chaining_feature());
  return out;
}

namespace {

/// The feature wants a positional redefinition: none yet, or an implied one first.
bool open_for_redefinition(const Feature& feature) noexcept {
  const Element* first = first_redefinition(feature);
  return first == nullptr || first->is_implied();
}

bool any_open(std::span<Feature* const> features) noexcept {
  for (const Feature* feature : features) {
    if (open_for_redefinition(*feature)) return true;
  }
  return false;
}

Feature* mut(const Feature* feature) noexcept { return const_cast<Feature*>(feature); }

void redefine_if_open(const Feature* own, const Feature* general) {
  if (own == nullptr || general == nullptr || own == general || !open_for_redefinition(*own)) return;
  (void)add_implied_redefinition(*mut(own), *mut(general));
}

struct StateActions {
  std::array<const Feature*, 3> actions{};  // entry, do, exit
};

StateActions state_actions(const Type& state) {
  StateActions out;
  const GenericRelatedElements& body = state.children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.relationship_kinds()[i] != Types::StateSubactionMembership) continue;
    const Element* member = body.elements()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    const auto kind = static_cast<const StateSubactionMembership&>(*body.relationships()[i]).kind();
    out.actions[std::to_underlying(kind)] = static_cast<const Feature*>(member);
  }
  return out;
}

}  // namespace

void collect_owned_related_features(const Type& type, RelatedFeatures& out, bool parameters_allowed,
                                    std::size_t skip_ends, std::size_t skip_parameters) {
  std::size_t ends_seen = 0;
  std::size_t parameters_seen = 0;
  const GenericRelatedElements& body = type.children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Types kind = body.relationship_kinds()[i];
    Element* member = body.elements()[i];
    if (!class_kinds::FeatureMembership.contains(kind) || member == nullptr ||
        !class_kinds::Feature.contains(member->type_id())) {
      continue;
    }
    auto* feature = static_cast<Feature*>(member);
    if (kind == Types::ObjectiveMembership && out.objective == nullptr) {
      out.objective = feature;
      continue;
    }
    if (kind == Types::EndFeatureMembership || feature->type_id() == Types::FlowEnd || feature->is_end()) {
      if (++ends_seen > skip_ends) out.ends.push_back(feature);
    }
    if (!parameters_allowed) continue;
    if (!is_parameter_membership(kind) && !feature->has_direction()) continue;
    if (kind == Types::ReturnParameterMembership) {
      if (out.result == nullptr) out.result = feature;
      continue;
    }
    if (++parameters_seen > skip_parameters) out.parameters.push_back(feature);
  }
  // A connector keeps its ends in slots, not in the body: without them its
  // ends would redefine nothing (`connector :HappensDuring from a to b`).
  // Flows are left to their own end step, which names and redefines their
  // ends through the flow's payload features.
  if (ends_seen == 0 && metamodel_kinds::Connector.contains(type.type_id()) && !is_flow_kind(type.type_id())) {
    for_each_element(const_cast<Type&>(type).owned_end_features_mut(), [&](Feature& end) {
      if (++ends_seen > skip_ends) out.ends.push_back(&end);
    });
  }
}

const Element* first_redefinition(const Feature& feature) noexcept {
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] == Types::Redefinition) return heritage.relationships()[i];
  }
  return nullptr;
}

void redefine_positionally(std::span<Feature* const> own, std::span<Feature* const> general) {
  const std::size_t n = std::min(own.size(), general.size());
  for (std::size_t i = 0; i < n; ++i) redefine_if_open(own[i], general[i]);
}

void implied_redefinitions(Type& type) {
  const bool performance = rule_kinds::performances.contains(type.type_id());
  RelatedFeatures own;
  collect_owned_related_features(type, own, performance);
  const bool ends = !own.ends.empty() && any_open(own.ends);
  const bool parameters = own.result != nullptr || (!own.parameters.empty() && any_open(own.parameters));
  if (!ends && !parameters && own.objective == nullptr) return;

  GeneralList generals;
  const GenericRelatedElements& heritage = type.heritage_list();
  if (const Element* conjugator = type.owned_conjugator()) {
    if (const auto row = heritage.find_relationship(*conjugator)) {
      if (const Element* target = heritage.elements()[*row]; target != nullptr && !is_placeholder(*target)) {
        generals.push_back(static_cast<const Type*>(target));
      }
    }
  } else {
    for (const Element* target : heritage.elements()) {
      if (target != nullptr && !is_placeholder(*target) && class_kinds::Type.contains(target->type_id())) {
        generals.push_back(static_cast<const Type*>(target));
      }
    }
  }

  RelatedFeatures scratch;
  for (const Type* general : generals) {
    scratch.clear();
    const Type* x = general;
    if (class_kinds::Feature.contains(x->type_id())) {
      if (const Feature* last = static_cast<const Feature&>(*x).last_chaining_feature()) x = last;
    }
    auto collect_from = [&](const Type& from) {
      RelatedFeatures found;
      const bool allowed = parameters && rule_kinds::performances.contains(from.type_id());
      collect_owned_related_features(from, found, allowed, ends ? scratch.ends.size() : 0,
                                     allowed ? scratch.parameters.size() : 0);
      if (ends) scratch.ends.insert(scratch.ends.end(), found.ends.begin(), found.ends.end());
      if (allowed) scratch.parameters.insert(scratch.parameters.end(), found.parameters.begin(), found.parameters.end());
      if (scratch.result == nullptr) scratch.result = found.result;
      if (scratch.objective == nullptr) scratch.objective = found.objective;
    };
    if (rule_kinds::performances.contains(x->type_id()) || ends) {
      collect_from(*x);
      Type::HeritageStream stream(*x, Type::HeritageStream::all_options);
      while (const Type::HeritageStream::Entry* entry = stream.next()) {
        const Type* supertype = entry->target;
        if (supertype == nullptr || is_placeholder(*supertype)) {
          stream.pop();
          continue;
        }
        if (rule_kinds::performances.contains(supertype->type_id()) || ends) {
          collect_from(*supertype);
        } else {
          stream.pop();
        }
      }
    }
    if (ends) redefine_positionally(own.ends, scratch.ends);
    if (parameters) redefine_positionally(own.parameters, scratch.parameters);
    if (own.result != nullptr && scratch.result != nullptr) redefine_if_open(own.result, scratch.result);
    if (own.objective != nullptr && scratch.objective != nullptr) redefine_if_open(own.objective, scratch.objective);
  }
}

void redefine_state_subactions(Type& state) {
  const StateActions own = state_actions(state);
  bool wanted = false;
  for (const Feature* action : own.actions) wanted = wanted || (action != nullptr && open_for_redefinition(*action));
  if (!wanted) return;
  constexpr KindSet states{Types::StateUsage, Types::StateDefinition, Types::ExhibitStateUsage};
  for (const Type* general : direct_general_types(state, states)) {
    const StateActions theirs = state_actions(*general);
    for (std::size_t i = 0; i < 3; ++i) redefine_if_open(own.actions[i], theirs.actions[i]);
  }
}

void redefine_transition_features(Type& transition) {
  if (transition.type_id() != Types::TransitionUsage) return;
  const auto& own = static_cast<const TransitionUsage&>(transition);
  const std::array<const Feature*, 3> mine{own.guard_expression(), own.effect_action(), own.trigger_action()};
  if (mine[0] == nullptr && mine[1] == nullptr && mine[2] == nullptr) return;
  constexpr KindSet transitions{Types::TransitionUsage};
  for (const Type* general : direct_general_types(transition, transitions)) {
    const auto& theirs = static_cast<const TransitionUsage&>(*general);
    const std::array<const Feature*, 3> other{theirs.guard_expression(), theirs.effect_action(),
                                              theirs.trigger_action()};
    for (std::size_t i = 0; i < 3; ++i) {
      if (mine[i] != nullptr && other[i] != nullptr) (void)add_implied_redefinition(*mut(mine[i]), *mut(other[i]));
    }
  }
}

void redefine_payload(Type& flow) {
  const PayloadFeature* payload = FlowMixin::payload_feature(flow);
  if (payload == nullptr) return;
  constexpr KindSet flows{Types::Flow, Types::SuccessionFlow, Types::FlowUsage, Types::SuccessionFlowUsage};
  for (const Type* general : direct_general_types(flow, flows)) {
    if (const PayloadFeature* theirs = FlowMixin::payload_feature(*general); theirs != nullptr && theirs != payload) {
      (void)add_implied_redefinition(*mut(payload), *mut(theirs));
    }
  }
}

namespace {

/// The function-like kinds: an invocation of one of them pairs its
/// arguments with the parameters by position.
constexpr KindSet function_like{
    Types::Function, Types::Predicate, Types::Expression, Types::LiteralExpression, Types::LiteralString,
    Types::LiteralRational, Types::FeatureReferenceExpression, Types::LiteralInteger, Types::InstantiationExpression,
    Types::InvocationExpression, Types::ConstructorExpression, Types::OperatorExpression, Types::SelectExpression,
    Types::CollectExpression, Types::LiteralBoolean, Types::NullExpression, Types::LiteralInfinity,
    Types::FeatureChainExpression, Types::MetadataAccessExpression, Types::BooleanExpression, Types::Invariant,
    Types::TriggerInvocationExpression, Types::IndexExpression, Types::CalculationUsage,
    Types::CalculationDefinition, Types::ConstraintUsage, Types::ConstraintDefinition, Types::RequirementUsage,
    Types::RequirementDefinition, Types::ConcernUsage, Types::ConcernDefinition, Types::CaseUsage,
    Types::CaseDefinition, Types::AnalysisCaseUsage, Types::AnalysisCaseDefinition, Types::VerificationCaseUsage,
    Types::VerificationCaseDefinition, Types::UseCaseUsage, Types::UseCaseDefinition, Types::ViewpointUsage,
    Types::ViewpointDefinition, Types::AssertConstraintUsage, Types::SatisfyRequirementUsage,
    Types::IncludeUseCaseUsage};
static_assert(function_like.count() == 44);

/// The next feature owned through a plain ParameterMembership at or after
/// `row`, with `row` moved past it; null at the end.
Feature* next_argument(const Type& owner, std::size_t& row) noexcept {
  const GenericRelatedElements& body = owner.children_list();
  for (; row < body.size(); ++row) {
    if (body.relationship_kinds()[row] != Types::ParameterMembership) continue;
    Element* member = body.elements()[row];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    ++row;
    return static_cast<Feature*>(member);
  }
  return nullptr;
}

/// The instantiated type of an instantiation expression, a chained feature
/// read as its last chaining feature; null when missing or unresolved.
const Type* instantiated_target(const Type& expression) noexcept {
  if (!class_kinds::InstantiationExpression.contains(expression.type_id())) return nullptr;
  const Type* type = static_cast<const InstantiationExpression&>(expression).instantiated_type();
  if (type == nullptr || is_placeholder(*type)) return nullptr;
  if (class_kinds::Feature.contains(type->type_id())) return &static_cast<const Feature&>(*type).feature_target();
  return type;
}

bool is_classification(const Type& expression) noexcept {
  if (!class_kinds::OperatorExpression.contains(expression.type_id())) return false;
  switch (static_cast<const OperatorExpression&>(expression).operator_kind()) {
    case Operator::IsType: case Operator::HasType: case Operator::At: case Operator::AtAt:
      return true;
    default:
      return false;
  }
}

/// The type operand of a classification expression: the member of the
/// first body row owned through exactly a FeatureMembership; the parser
/// owns the operand (a plain Feature typed by the tested type) through a
/// ParameterMembership, so failing the first, the first plain Feature
/// owned through a ParameterMembership.
const Feature* type_operand(const Type& expression) noexcept {
  const GenericRelatedElements& body = expression.children_list();
  const Feature* parameter = nullptr;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Element* member = body.elements()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
    const Types kind = body.relationship_kinds()[i];
    if (kind == Types::FeatureMembership) return static_cast<const Feature*>(member);
    if (parameter == nullptr && kind == Types::ParameterMembership && member->type_id() == Types::Feature) {
      parameter = static_cast<const Feature*>(member);
    }
  }
  return parameter;
}

}  // namespace

void redefine_ctor_args(const Type& type, Type& constructor) {
  std::size_t row = 0;
  Feature* argument = next_argument(constructor, row);
  if (argument == nullptr) return;
  if (const Element* first = first_redefinition(*argument); first != nullptr && !first->is_implied()) return;
  for_each(type.feature_memberships(), [&](const FeatureMembership& membership, const Feature& feature) {
    if (membership.visibility() != VisibilityKind::Public) {
      return VisitAction::Continue;
    }
    if (&feature != argument) {
      const GenericRelatedElements& heritage = argument->heritage_list();
      bool present = false;
      for (std::size_t i = 0; i < heritage.size() && !present; ++i) {
        present = heritage.relationship_kinds()[i] == Types::Redefinition && heritage.elements()[i] == &feature;
      }
      if (!present) {
        const RelatedResult added =
            argument->heritage_mut().emplace_relationship({const_cast<Feature&>(feature), Types::Redefinition});
        finish_implied(static_cast<Relationship&>(*added.relationship), false);
      }
    }
    argument = next_argument(constructor, row);
    return argument != nullptr ? VisitAction::Continue : VisitAction::Stop;
  });
}

void instantiation_redefinitions(Type& expression) {
  const Type* instantiated = instantiated_target(expression);
  if (instantiated == nullptr) return;
  if (function_like.contains(instantiated->type_id())) {
    implied_redefinitions(expression);
  } else {
    redefine_ctor_args(*instantiated, expression);
  }
}

void constructor_redefinitions(Type& constructor) {
  Feature* result = nullptr;
  const GenericRelatedElements& body = constructor.children_list();
  for (std::size_t i = 0; i < body.size() && result == nullptr; ++i) {
    if (body.relationship_kinds()[i] != Types::ReturnParameterMembership) continue;
    Element* member = body.elements()[i];
    if (member != nullptr && class_kinds::Feature.contains(member->type_id())) result = static_cast<Feature*>(member);
  }
  const Type* instantiated = instantiated_target(constructor);
  if (result == nullptr || instantiated == nullptr) return;
  redefine_ctor_args(*instantiated, *result);
}

void redefine_classification_operand(Type& expression) {
  if (!is_classification(expression)) return;
  const Feature* operand = type_operand(expression);
  if (operand == nullptr) return;
  constexpr KindSet operators{Types::OperatorExpression};
  for (const Type* general : direct_general_types(expression, operators)) {
    if (!is_classification(*general)) continue;
    if (const Feature* theirs = type_operand(*general); theirs != nullptr && theirs != operand) {
      (void)add_implied_redefinition(*mut(operand), *mut(theirs));
    }
  }
}

}  // namespace vorlan::sysml::sema
