// Relationship edits: appending and removing owned pairs through the
// related-elements adapter, registering and dropping references, clearing a
// referenced target (the relationship is pointed at its placeholder), and
// the placeholder lookups, alone and from many threads.

#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/related_elements.hpp"

namespace {

using namespace vorlan::sysml;
using vorlan::Ref;

Ref<SysMLDocument> new_document(vorlan::ReferenceTracking tracking) {
  auto options = vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench-relations.sysml"));
  options.reference_tracking = tracking;
  return SysMLDocument::create(options);
}

// 1000 owned (OwningMembership, Feature) pairs appended to a list, then
// removed and released; the pools reuse their slots from the second round.
void BM_EmplaceAndClearOwnedPairs(benchmark::State& state) {
  auto document = new_document(vorlan::ReferenceTracking::Off);
  Element& owner = document->root_namespace();
  {
    GenericRelatedElements list;
    detail::RelatedElements adapter(owner, list, configs::namespace_children);
    for (auto _ : state) {
      for (int i = 0; i < 1000; ++i) adapter.emplace_element(Types::Feature, Types::OwningMembership);
      adapter.clear();
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EmplaceAndClearOwnedPairs);

// An alias registers its reference with the document's back-link records
// and drops it again.
void BM_AliasReferenceSetAndReset(benchmark::State& state) {
  auto document = new_document(vorlan::ReferenceTracking::Full);
  auto& alias = document->create_element<Membership>();
  Element& target = document->create_element(Types::Feature);
  for (auto _ : state) {
    alias.set_related_element(vorlan::NodeRef<Element>(target), {});
    alias.reset_related_element(false);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AliasReferenceSetAndReset);

// The same against a placeholder: no bookkeeping at all.
void BM_PlaceholderReferenceSetAndReset(benchmark::State& state) {
  auto document = new_document(vorlan::ReferenceTracking::Full);
  auto& alias = document->create_element<Membership>();
  const vorlan::NodeRef<Element> placeholder = placeholder_feature_reference();
  for (auto _ : state) {
    alias.set_related_element(placeholder, {});
    alias.reset_related_element(false);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlaceholderReferenceSetAndReset)->ThreadRange(1, 8)->UseRealTime();

// A referenced general released: the specialisation is told and points at
// its placeholder (100 specialisations per general).
void BM_ClearedTargetsRepointed(benchmark::State& state) {
  auto document = new_document(vorlan::ReferenceTracking::Full);
  std::vector<Specialization*> relationships;
  for (int i = 0; i < 100; ++i) relationships.push_back(&document->create_element<Specialization>());
  for (auto _ : state) {
    state.PauseTiming();
    Element& general = document->create_element(Types::Classifier);
    for (Specialization* s : relationships) {
      s->reset_related_element(false);
      s->set_related_element(vorlan::NodeRef<Element>(general), {});
    }
    state.ResumeTiming();
    document->release_tree(general);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ClearedTargetsRepointed);

void BM_SelectPlaceholder(benchmark::State& state) {
  (void)placeholder_document();
  std::uint8_t kind = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(select_placeholder_reference(static_cast<Types>(kind)));
    kind = static_cast<std::uint8_t>((kind + 1) % kind_count);
  }
}
BENCHMARK(BM_SelectPlaceholder)->ThreadRange(1, 8)->UseRealTime();

void BM_IsPlaceholder(benchmark::State& state) {
  const Element& placeholder = *placeholder_membership_reference();
  for (auto _ : state) benchmark::DoNotOptimize(is_placeholder(placeholder));
}
BENCHMARK(BM_IsPlaceholder);

}  // namespace
