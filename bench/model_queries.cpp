// Walks over a whole document: the elements of a class kind by kind
// (`all_nodes`) against one pool (`pool_range`), and the documents a model
// refers to (`visit_references`), each over 10^5 elements or relationships;
// the binary test of a connector with ten ends; and the derived queries of
// a connector with two ends (source feature, context type) and of a
// transition with trigger, guard and effect (succession steps). None
// allocates nor calls a virtual function per element: `allocs` is heap
// allocations per walk or test, items/s counts elements or references.

#include <cstddef>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/transition_usage.hpp"

namespace {

using namespace vorlan::sysml;
using vorlan::Ref;
using vorlan::bench::AllocationCount;
using Args = detail::RelatedElements::EmplaceArgs;

constexpr std::size_t element_count = 100'000;

Ref<SysMLDocument> new_document(const std::string& name) {
  return SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://" + name)));
}

// 10^5 elements of Type kinds spread over six pools, and a few of other
// kinds between them that the walk of Type skips pool by pool.
Ref<SysMLDocument> type_document() {
  auto document = new_document("bench-ranges.sysml");
  constexpr Types kinds[] = {Types::Type,      Types::Feature,   Types::Classifier,
                             Types::PartUsage, Types::Connector, Types::AttributeDefinition};
  for (std::size_t i = 0; i < element_count; ++i) {
    (void)document->create_element(kinds[i % std::size(kinds)]);
    if (i % 100 == 0) (void)document->create_element(Types::Package);
  }
  return document;
}

void BM_AllNodesOfType(benchmark::State& state) {
  auto document = type_document();
  std::size_t seen = 0;
  AllocationCount allocations(state);
  for (auto _ : state) {
    seen = 0;
    for (const auto node : std::as_const(*document).all_nodes(Types::Type)) {
      benchmark::DoNotOptimize(node.get());
      ++seen;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * seen));
  state.counters["elements"] = static_cast<double>(seen);
}
BENCHMARK(BM_AllNodesOfType)->Unit(benchmark::kMicrosecond);

// The same number of elements in one pool: the floor of the walk above.
void BM_PoolRangeOfOneKind(benchmark::State& state) {
  auto document = new_document("bench-pool.sysml");
  for (std::size_t i = 0; i < element_count; ++i) (void)document->create_element(Types::Feature);
  std::size_t seen = 0;
  AllocationCount allocations(state);
  for (auto _ : state) {
    seen = 0;
    for (const Element& element : std::as_const(*document).pool_range(Types::Feature)) {
      benchmark::DoNotOptimize(&element);
      ++seen;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * seen));
}
BENCHMARK(BM_PoolRangeOfOneKind)->Unit(benchmark::kMicrosecond);

// 10^5 features each typed by one of ten types of a library document (the
// typing owned by the feature, so one report per typing), plus their
// memberships, whose members the model owns and reports too.
void BM_VisitReferences(benchmark::State& state) {
  auto library = new_document("bench-library.sysml");
  auto document = new_document("bench-model.sysml");
  Type* types[10];
  for (Type*& type : types) type = &library->create_element<Classifier>();
  auto& root = static_cast<Namespace&>(*document->root_if_any());
  for (std::size_t i = 0; i < element_count; ++i) {
    auto& feature = document->create_element<Feature>();
    (void)root.children().emplace_relationship(Args{feature, Types::OwningMembership});
    (void)feature.heritage().emplace_relationship(Args{*types[i % 10], Types::FeatureTyping});
  }
  std::size_t reports = 0;
  AllocationCount allocations(state);
  for (auto _ : state) {
    reports = 0;
    const bool completed = std::as_const(*document).visit_references([&](const vorlan::BasicDocument& d) {
      benchmark::DoNotOptimize(&d);
      ++reports;
      return true;
    });
    benchmark::DoNotOptimize(completed);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * reports));
  state.counters["reports"] = static_cast<double>(reports);
}
BENCHMARK(BM_VisitReferences)->Unit(benchmark::kMicrosecond);

// The binary test of a connector with ten ends: declared (the count stops
// at the list's size) and in the body between other members (the walk
// stops at the third end). No allocation.
void BM_IsBinaryWithTenEnds(benchmark::State& state) {
  auto document = new_document("bench-binary.sysml");
  auto& declared = document->create_element<Connector>();
  for (int i = 0; i < 10; ++i) (void)declared.declared_ends().emplace_back();
  auto& body = document->create_element<Connector>();
  for (int i = 0; i < 10; ++i) {
    (void)body.children().emplace_relationship(Args{document->create_element<Feature>(), Types::FeatureMembership});
    (void)body.children().emplace_relationship(Args{document->create_element<Feature>(), Types::EndFeatureMembership});
  }
  const Element& element = state.range(0) == 0 ? static_cast<const Element&>(declared) : body;
  AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(is_binary(element));
  state.SetLabel(state.range(0) == 0 ? "declared ends" : "body ends");
}
BENCHMARK(BM_IsBinaryWithTenEnds)->Arg(0)->Arg(1);

template <typename T>
T& named_member(SysMLDocument& document, Namespace& owner, const char* name,
                Types membership = Types::OwningMembership) {
  auto& element = document.create_element<T>();
  element.set_declared_name(vorlan::StringID(name));
  (void)owner.children().emplace_relationship(Args{element, membership});
  return element;
}

// A connector of part definition P between its features a and b, both
// ends declared and resolved.
struct ConnectorModel {
  Ref<SysMLDocument> document = new_document("bench-connector.sysml");
  Connector* connector = nullptr;

  ConnectorModel() {
    auto& root = static_cast<Namespace&>(*document->root_if_any());
    auto& p = named_member<Classifier>(*document, root, "P");
    Feature* features[] = {&named_member<Feature>(*document, p, "a", Types::FeatureMembership),
                           &named_member<Feature>(*document, p, "b", Types::FeatureMembership)};
    connector = &named_member<Connector>(*document, p, "c", Types::FeatureMembership);
    for (Feature* feature : features) {
      const auto end = connector->declared_ends().emplace_back();
      (void)static_cast<Feature&>(*end->element).heritage().emplace_relationship(Args{*feature, Types::ReferenceSubsetting});
    }
  }
};

void BM_ConnectorSourceFeature(benchmark::State& state) {
  const ConnectorModel model;
  AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(ConnectorMixin::source_feature(*model.connector));
}
BENCHMARK(BM_ConnectorSourceFeature);

void BM_ConnectorContextType(benchmark::State& state) {
  const ConnectorModel model;
  AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(ConnectorMixin::default_featuring_type(*model.connector));
}
BENCHMARK(BM_ConnectorContextType);

// A transition typed by the library's transition performance, with a
// trigger, a guard and an effect; the queries start from its succession
// (range 0) or from the transition step itself (range 1).
void BM_SuccessionSteps(benchmark::State& state) {
  auto document = new_document("bench-transition.sysml");
  auto& root = static_cast<Namespace&>(*document->root_if_any());
  auto& library = named_member<Package>(*document, root, "TransitionPerformances");
  auto& performance = named_member<ActionDefinition>(*document, library, "TransitionPerformance");
  auto& owner = named_member<StateDefinition>(*document, root, "S");
  auto& transition = named_member<TransitionUsage>(*document, owner, "t", Types::FeatureMembership);
  (void)transition.heritage().emplace_relationship(Args{performance, Types::FeatureTyping});
  (void)transition.trigger_action_member().set_member_element(Types::AcceptActionUsage);
  (void)transition.guard_expression_member().set_member_element(Types::LiteralBoolean);
  (void)transition.effect_action_member().set_member_element(Types::ActionUsage);
  const Element& succession = *transition.succession_member().set_member_element(Types::SuccessionAsUsage).element;
  const bool from_step = state.range(0) == 1;
  if (!SuccessionMixin::steps(succession).effect_step) state.SkipWithError("the transition step is not found");
  AllocationCount allocations(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(from_step ? SuccessionMixin::steps_of_transition(transition)
                                       : SuccessionMixin::steps(succession));
  }
  state.SetLabel(from_step ? "from the transition step" : "from the succession");
}
BENCHMARK(BM_SuccessionSteps)->Arg(0)->Arg(1);

}  // namespace
