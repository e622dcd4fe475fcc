// Names, paths and ids: precomputing the ids of 10^5 elements in one subtree
// walk against computing them lazily one element at a time (a walk to the
// root and back per element), the path of an element 50 levels down, and a
// warm S-expression dump with its heap allocations.

#include <cstddef>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/path_walker.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sexp.hpp"
#include "sysml.model/traits.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;

Ref<SysMLDocument> new_document() {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url("memory://names.sysml"));
  options.language = sysml_language_id();
  return SysMLDocument::create(options);
}

template <typename T>
T& add_member(Namespace& owner, const std::string& name) {
  T& element = owner.generated_document().create_element<T>();
  if (!name.empty()) element.set_declared_name(StringID(name));
  (void)owner.children().emplace_relationship(vorlan::sysml::detail::RelatedElements::EmplaceArgs{element, Types::OwningMembership});
  return element;
}

// About `elements` elements: packages nested `depth` deep below a top-level
// package, each level holding parts; every tenth part is unnamed, so a tenth
// of the paths end in indices.
struct Model {
  Ref<SysMLDocument> document = new_document();
  std::vector<const Element*> all;

  Model(std::size_t elements, std::size_t depth) {
    Namespace* level = &add_member<Package>(document->root_namespace(), "Top");
    const std::size_t parts_per_level = elements / 2 / depth;
    for (std::size_t d = 0; d < depth; ++d) {
      for (std::size_t i = 0; i < parts_per_level; ++i) {
        (void)add_member<PartUsage>(*level, i % 10 == 9 ? std::string() : "part" + std::to_string(i));
      }
      level = &add_member<Package>(*level, "level" + std::to_string(d));
    }
    PathWalker walker;
    walker.walk(document->root_namespace(), [&](const Element& element, const PathVisit&) {
      all.push_back(&element);
      return true;
    });
  }

  void forget_ids() const {
    for (const Element* element : all) const_cast<Element*>(element)->set_element_id(UUID{});
  }
};

void BM_PrecomputeElementIds(benchmark::State& state) {
  const Model model(100000, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    model.forget_ids();
    state.ResumeTiming();
    precompute_element_ids(*model.document);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * model.all.size()));
  state.counters["elements"] = static_cast<double>(model.all.size());
}
BENCHMARK(BM_PrecomputeElementIds)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LazyElementIds(benchmark::State& state) {
  const Model model(100000, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    model.forget_ids();
    state.ResumeTiming();
    for (const Element* element : model.all) benchmark::DoNotOptimize(element->element_id());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * model.all.size()));
  state.counters["elements"] = static_cast<double>(model.all.size());
}
BENCHMARK(BM_LazyElementIds)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// The path of the element 50 packages down (named, or all unnamed).
void BM_PathAtDepth50(benchmark::State& state) {
  auto document = new_document();
  const bool named = state.range(0) != 0;
  Namespace* level = &document->root_namespace();
  for (int d = 0; d < 50; ++d) level = &add_member<Package>(*level, named ? "level" + std::to_string(d) : "");
  for (auto _ : state) benchmark::DoNotOptimize(level->path());
  state.SetLabel(named ? "named" : "unnamed");
}
BENCHMARK(BM_PathAtDepth50)->Arg(1)->Arg(0);

// A warm dump of about 1,000 elements; heap allocations per dump.
void BM_SexpWarm(benchmark::State& state) {
  const Model model(1000, 5);
  const Element& root = model.document->root_namespace();
  benchmark::DoNotOptimize(sexp(root));  // the walker's pool is warm from here on
  std::uint64_t allocations = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::thread_heap_allocations();
    std::string text = sexp(root, {.print_references = true});
    allocations += bench::thread_heap_allocations() - before;
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["allocations_per_dump"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SexpWarm);

}  // namespace
