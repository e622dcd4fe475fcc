// The symbol index, the standard-library cache and the fixed tables:
// concurrent insertion, lookup by name, cache updates through a fake
// lookup, the implicit-supertype table and the quoting test of names.

#include <benchmark/benchmark.h>

#include <string>
#include <thread>
#include <vector>

#include "basic_parser/reserved_words.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::stdlib {
namespace {

Ref<SysMLDocument> make_document() {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url("memory://bench.sysml"));
  options.language = sysml_language_id();
  return Ref<SysMLDocument>::adopt(new SysMLDocument(options));
}

// 5·10^4 symbols inserted from 8 threads, each with names of its own.
void BM_IndexInsertFromEightThreads(benchmark::State& state) {
  constexpr int threads = 8;
  constexpr int per_thread = 6250;
  auto document = make_document();
  std::vector<Element*> nodes;
  std::vector<StringID> names;
  for (int i = 0; i < threads * per_thread; ++i) {
    nodes.push_back(&document->create_element(Types::Feature));
    names.emplace_back("symbol" + std::to_string(i));
  }
  for (auto _ : state) {
    StaticIndex<SysMLTraits> index;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] {
        for (int i = t * per_thread; i < (t + 1) * per_thread; ++i) {
          (void)index.insert(names[i], NodeRef<BasicAstNode>(*nodes[i]));
        }
      });
    }
    for (auto& w : workers) w.join();
    benchmark::DoNotOptimize(index.size());
    state.PauseTiming();
    index.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * threads * per_thread);
}
BENCHMARK(BM_IndexInsertFromEightThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// One shard, its shared lock, one probe.
void BM_IndexLookupByName(benchmark::State& state) {
  auto document = make_document();
  StaticIndex<SysMLTraits> index;
  std::vector<StringID> names;
  for (int i = 0; i < 10000; ++i) {
    names.emplace_back("name" + std::to_string(i));
    (void)index.insert(names.back(), NodeRef<BasicAstNode>(document->create_element(Types::Feature)));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.first(names[i++ % names.size()]));
  }
}
BENCHMARK(BM_IndexLookupByName);

// A library that hands out one prepared element per entry class.
struct FakeLookup {
  Element* type;
  Element* feature;
  Element* metaclass;
  Element* function;
  OptionalNodeRef<Element> operator()(QualifiedNameView, const KindSet& kinds) const {
    if (kinds == class_kinds::Feature) return OptionalNodeRef<Element>(feature);
    if (kinds == KindSet{Types::Metaclass, Types::MetadataDefinition}) return OptionalNodeRef<Element>(metaclass);
    if (kinds == KindSet{Types::Function, Types::Predicate}) return OptionalNodeRef<Element>(function);
    return OptionalNodeRef<Element>(type);
  }
};

// An empty cache: one lookup per entry found by name and per enumeration
// type (435 calls; the literal groups find no index on the fake types).
void BM_CacheUpdateEmpty(benchmark::State& state) {
  auto document = make_document();
  FakeLookup fake{&document->create_element(Types::Classifier), &document->create_element(Types::Feature),
                  &document->create_element(Types::Metaclass), &document->create_element(Types::Function)};
  for (auto _ : state) {
    Cached cache;
    benchmark::DoNotOptimize(cache.update(Lookup::of(fake)));
  }
}
BENCHMARK(BM_CacheUpdateEmpty);

// A complete cache: no lookup at all.
void BM_CacheUpdateComplete(benchmark::State& state) {
  auto document = make_document();
  FakeLookup fake{&document->create_element(Types::Classifier), &document->create_element(Types::Feature),
                  &document->create_element(Types::Metaclass), &document->create_element(Types::Function)};
  Cached cache(Lookup::of(fake));
  for (auto _ : state) benchmark::DoNotOptimize(cache.update(Lookup::of(fake)));
}
BENCHMARK(BM_CacheUpdateComplete);

// Two bounds checks and one indexed read.
void BM_ImplicitSupertypeFor(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const auto kind = static_cast<Types>(i % kind_count);
    const auto role = static_cast<ImplicitSpecializationKind>(i % implicit_specialization_kind_count);
    benchmark::DoNotOptimize(implicit_supertype_for(kind, role));
    ++i;
  }
}
BENCHMARK(BM_ImplicitSupertypeFor);

// One character scan and one hash probe.
void BM_NeedsQuotingSysml(benchmark::State& state) {
  const StringID names[] = {StringID("Vehicle"), StringID("part"), StringID("my part"), StringID("engineMass_2")};
  (void)needs_quoting_sysml(names[0]);  // the set is built once, outside the loop
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(needs_quoting_sysml(names[i++ % 4]));
}
BENCHMARK(BM_NeedsQuotingSysml);

}  // namespace
}  // namespace vorlan::sysml::stdlib
