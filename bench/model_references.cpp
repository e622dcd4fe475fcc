// Applying resolved references: N declaration Subsettings of one feature,
// each resolved in turn, with the row hint the linker knows (O(1) each)
// and without it (a search of the owner's heritage rows each: O(N)).

#include <cstddef>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/references.hpp"
#include "sysml.model/traits.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

struct Model {
  Ref<SysMLDocument> document;
  std::vector<Relationship*> subsettings;
  std::array<Feature*, 2> referents{};
};

Model build(std::size_t n) {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url("memory://references.sysml"));
  options.language = sysml_language_id();
  Model m{SysMLDocument::create(options), {}, {}};
  auto& owner = m.document->create_element<Feature>();
  auto rows = *owner_list_adapter(owner, OwnerList::Heritage);
  rows.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    auto pair = rows.emplace_relationship({*placeholder_feature_reference(), Types::Subsetting, Ownership::Referenced});
    m.subsettings.push_back(static_cast<Relationship*>(pair.relationship));
  }
  m.referents = {&m.document->create_element<Feature>(), &m.document->create_element<Feature>()};
  return m;
}

void apply_all(benchmark::State& state, bool hinted) {
  const auto n = static_cast<std::size_t>(state.range(0));
  Model m = build(n);
  std::size_t round = 0;
  for (auto _ : state) {
    Feature& referent = *m.referents[round++ % 2];
    for (std::size_t i = 0; i < n; ++i) {
      const ReferenceContext context{hinted ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(i)) : std::nullopt,
                                     ReferenceInfo{RelationshipEnd::Target}};
      auto result = apply_reference_to(*m.subsettings[i], referent, context, true);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}

void BM_ApplyWithIndexHint(benchmark::State& state) { apply_all(state, true); }
void BM_ApplyWithoutIndexHint(benchmark::State& state) { apply_all(state, false); }

BENCHMARK(BM_ApplyWithIndexHint)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyWithoutIndexHint)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
