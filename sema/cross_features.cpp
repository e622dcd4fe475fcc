// Cross features of end features, and the post transformations that
// evaluate: an end that declares an owned cross feature X gets the
// relationships feature crossing implies (X typed like the end, featured by
// the other end, the end cross-subsetting the chain other-end.X; for three
// or more ends the Cartesian-product features that feature X), and a
// multiplicity range gets its bounds.
//
// Everything created here is marked implied and lives in the end's own
// document; the reset removes it (heritage and type relationships through
// `remove_implied_relationships`, the implied body rows of the end through
// `remove_implied_body_rows`).
#include <algorithm>
#include <vector>

#include "sema/evaluator_rules.hpp"
#include "sema/linker.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml::sema {

namespace {

// The feature kinds whose post transformation is the cross-feature one:
// every concrete feature kind without a post transformation of its own
// (the KerML expressions and the multiplicity range have theirs).
constexpr KindSet crossing_kinds{
    Types::Feature,
    Types::Multiplicity,
    Types::Step,
    Types::MetadataFeature,
    Types::Connector,
    Types::Flow,
    Types::FlowEnd,
    Types::PayloadFeature,
    Types::Succession,
    Types::SuccessionFlow,
    Types::BindingConnector,
    Types::Usage,
    Types::OccurrenceUsage,
    Types::ItemUsage,
    Types::PartUsage,
    Types::ConnectionUsage,
    Types::InterfaceUsage,
    Types::ReferenceUsage,
    Types::AttributeUsage,
    Types::EnumerationUsage,
    Types::PortUsage,
    Types::ActionUsage,
    Types::FlowUsage,
    Types::AllocationUsage,
    Types::StateUsage,
    Types::TransitionUsage,
    Types::AcceptActionUsage,
    Types::CalculationUsage,
    Types::ConstraintUsage,
    Types::RequirementUsage,
    Types::ConcernUsage,
    Types::CaseUsage,
    Types::AnalysisCaseUsage,
    Types::VerificationCaseUsage,
    Types::UseCaseUsage,
    Types::ViewUsage,
    Types::ViewpointUsage,
    Types::RenderingUsage,
    Types::MetadataUsage,
    Types::EventOccurrenceUsage,
    Types::BindingConnectorAsUsage,
    Types::SuccessionFlowUsage,
    Types::SuccessionAsUsage,
    Types::AssertConstraintUsage,
    Types::SatisfyRequirementUsage,
    Types::JoinNode,
    Types::ForkNode,
    Types::MergeNode,
    Types::DecisionNode,
    Types::ForLoopActionUsage,
    Types::WhileLoopActionUsage,
    Types::AssignmentActionUsage,
    Types::IfActionUsage,
    Types::SendActionUsage,
    Types::PerformActionUsage,
    Types::ExhibitStateUsage,
    Types::IncludeUseCaseUsage,
    Types::TerminateActionUsage};
static_assert(crossing_kinds.count() == 58);

constexpr std::uint8_t resolved_state = std::to_underlying(SemaState::resolved);
constexpr std::uint8_t cached_state = std::to_underlying(SemaState::cached);

// The types of a feature: its typings, followed through the features it
// specialises; placeholders left out. Collected first: the callers add
// relationships while they use the list.
std::vector<Type*> types_of(const Feature& feature) {
  std::vector<Type*> out;
  Type::HeritageStream stream(feature, Type::HeritageStream::resolve_chains);
  while (const auto found = stream.next_supertype()) {
    if (found->second == nullptr || is_placeholder(*found->second)) continue;
    out.push_back(const_cast<Type*>(found->second));
  }
  return out;
}

std::vector<Type*> featuring_types_of(const Feature& feature) {
  std::vector<Type*> out;
  auto stream = Feature::featuring_types_stream(feature, Feature::FeaturingTypesStream::include_implied);
  while (const auto entry = stream.next()) {
    if (entry->type == nullptr || is_placeholder(*entry->type)) continue;
    out.push_back(const_cast<Type*>(entry->type));
  }
  return out;
}

void add_heritage(Feature& owner, Type& general, Types kind, bool ignored) {
  const RelatedPair added = owner.heritage_mut().emplace_relationship({general, kind});
  finish_implied(static_cast<Relationship&>(*added.relationship), ignored);
}

void add_featuring(Feature& owner, Type& featuring) {
  const RelatedPair added = owner.type_relationships_mut().emplace_relationship({featuring, Types::TypeFeaturing});
  finish_implied(static_cast<Relationship&>(*added.relationship), false);
}

bool has_type_featuring(const Feature& feature) {
  for (const Types kind : feature.type_relationships_list().relationship_kinds()) {
    if (kind == Types::TypeFeaturing) return true;
  }
  return false;
}

bool owned_through_feature_membership(const Feature& feature) {
  const Element* membership = feature.owning_membership();
  return membership != nullptr && class_kinds::FeatureMembership.contains(membership->type_id());
}

// The end features of the type other than `e`, in member order: those of
// the body and those kept in slots (connector and succession ends).
std::vector<Feature*> other_ends(Type& owner, const Feature& e) {
  std::vector<Feature*> out;
  for_each_element(owner.owned_end_features_mut(), [&](Feature& end) {
    if (&end != &e && std::ranges::find(out, &end) == out.end()) out.push_back(&end);
  });
  return out;
}

struct Crossing {
  Feature* opposite = nullptr;
  Feature* product = nullptr;
};

// The opposite of `e` and, for three or more ends (unless X is featured
// already), the chain of product features owned by a new Membership of E.
Crossing resolve_cross_cartesian_feature(Feature& e, bool featured, bool cross_subsetted, Type& owner) {
  Crossing out;
  Membership* holder = nullptr;
  std::size_t others = 0;
  for (Feature* other : other_ends(owner, e)) {
    Feature& end = *other;
    ++others;
    if (out.opposite == nullptr) {
      out.opposite = &end;
      continue;
    }
    if (others == 2) {
      if (!featured) {
        const RelatedPair row = e.children_mut().emplace_relationship({e, Types::Membership});
        holder = static_cast<Membership*>(row.relationship);
        finish_implied(*holder, false);
        holder->set_sema_state(cached_state);
        auto& product = static_cast<Feature&>(holder->children().add(Types::Feature));
        product.set_implied(true);
        product.set_sema_state(cached_state);
        add_featuring(product, *out.opposite);
        out.product = &product;
      }
      if (!cross_subsetted) {
        const RelatedPair row = e.children_mut().emplace_element(Types::Feature, Types::FeatureMembership);
        auto& membership = static_cast<Relationship&>(*row.relationship);
        // Implied like the product's Membership, so the reset takes it
        // away: a kept one would add one more crossing feature per run.
        membership.set_implied(true);
        membership.set_sema_state(resolved_state);
        membership.set_sema_state(cached_state);
        auto& crossing = static_cast<Feature&>(*row.element);
        crossing.set_sema_state(cached_state);
        add_featuring(crossing, owner);
        out.opposite = &crossing;
      }
    }
    if (!featured && out.product != nullptr) {
      if (others > 2) {
        auto& product = static_cast<Feature&>(holder->children().add(Types::Feature));
        product.set_implied(true);
        product.set_sema_state(cached_state);
        add_featuring(product, *out.product);
        out.product = &product;
      }
      add_heritage(*out.product, end, Types::FeatureTyping, true);
    }
  }
  return out;
}

void report_no_opposite(const RuleContext& context, const Feature& cross) {
  DiagnosticArgs diagnostic;
  diagnostic.segment = NodeSegment{&cross, {}};
  diagnostic.code = std::string_view("feature-crossing-specialization");
  diagnostic.severity = DiagnosticSeverity::Error;
  diagnostic.source = sema_source();
  context.sema.reporter(context.document, std::move(diagnostic),
                        "Invalid cross-feature - no opposite owned end feature found.", {});
}

}  // namespace

void transform_cross_feature(Feature& e, const RuleContext& context) {
  if (!e.is_end() || !owned_through_feature_membership(e)) return;
  const Feature* found = e.find_owned_cross_feature();
  if (found == nullptr || is_placeholder(*found)) return;
  auto& x = const_cast<Feature&>(*found);

  for (Type* type : types_of(e)) add_heritage(x, *type, Types::FeatureTyping, true);

  const bool cross_subsetted = e.owned_cross_subsetting() != nullptr;
  const bool featured = has_type_featuring(x);
  Feature* product = nullptr;
  Type* owner = e.owning_type();
  if (!(cross_subsetted && featured) && owner != nullptr) {
    const Crossing crossing = resolve_cross_cartesian_feature(e, featured, cross_subsetted, *owner);
    if (crossing.opposite == nullptr) {
      report_no_opposite(context, x);
    } else {
      Feature& opposite = *crossing.opposite;
      product = crossing.product;
      if (!cross_subsetted) {
        Element* const chain[] = {&opposite, &x};
        const RelatedPair row = e.heritage_mut().push_back_chain({Types::CrossSubsetting, chain});
        finish_implied(static_cast<Relationship&>(*row.relationship), true);
        if (row.element != nullptr) row.element->set_sema_state(resolved_state);
        if (product != nullptr) add_heritage(opposite, *product, Types::FeatureTyping, true);
      }
      if (product != nullptr) {
        for (Type* featuring : featuring_types_of(x)) add_heritage(opposite, *featuring, Types::FeatureTyping, true);
        add_featuring(x, *product);
      } else {
        for (Type* type : types_of(opposite)) add_featuring(x, *type);
      }
    }
  }

  // Cross features of the ends this end redefines.
  std::vector<Feature*> redefined;
  const GenericRelatedElements& heritage = e.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    Element* target = heritage.elements()[i];
    if (heritage.relationship_kinds()[i] != Types::Redefinition || target == nullptr ||
        !class_kinds::Feature.contains(target->type_id()) || is_placeholder(*target)) {
      continue;
    }
    redefined.push_back(static_cast<Feature*>(target));
  }
  for (Feature* r : redefined) {
    if (!r->is_end()) continue;
    const Feature* y = r->find_owned_cross_feature();
    if (y == nullptr) y = r->cross_feature();
    if (y == nullptr || is_placeholder(*y)) continue;
    auto& crossed = const_cast<Feature&>(*y);
    add_heritage(x, crossed, Types::Subsetting, true);
    if (product == nullptr) continue;
    for (Type* g : featuring_types_of(crossed)) {
      if (class_kinds::Feature.contains(g->type_id())) add_heritage(*product, *g, Types::Subsetting, true);
    }
  }
}

void ends_to_analyse_first(const Element& element, std::vector<Element*>& out) {
  if (!crossing_kinds.contains(element.type_id())) return;
  auto& e = const_cast<Feature&>(static_cast<const Feature&>(element));
  if (!e.is_end() || !owned_through_feature_membership(e) || e.find_owned_cross_feature() == nullptr) return;
  Type* owner = e.owning_type();
  if (owner == nullptr) return;
  for (Feature* end : other_ends(*owner, e)) {
    if (end->sema_state() == std::to_underlying(SemaState::none)) out.push_back(end);
  }
}

void post_transform_evaluated(Element& element, const RuleContext& context) {
  const Types kind = element.type_id();
  if (kind == Types::MultiplicityRange) {
    evaluate_multiplicity_bounds(static_cast<MultiplicityRange&>(element), context);
    return;
  }
  if (crossing_kinds.contains(kind)) transform_cross_feature(static_cast<Feature&>(element), context);
}

void remove_implied_body_rows(Type& type) {
  for (std::size_t i = type.children_list().size(); i-- > 0;) {
    const Element* relationship = type.children_list().relationships()[i];
    if (relationship != nullptr && relationship->is_implied()) (void)type.children_mut().remove_at(i);
  }
}

}  // namespace vorlan::sysml::sema
