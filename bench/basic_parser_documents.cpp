// Costs of the process-wide document bookkeeping: a registry lookup by URL
// (alone and from 8 threads, which share no global lock), updating the
// reference graph of 10,000 documents with 5 references each on 8 threads,
// and a collection of 10,000 tracked documents with 3 references each, on
// the calling thread (with the heap allocations of a collection once the
// collector's tables have grown) and on an 8-worker executor.
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <memory>
#include <random>
#include <shared_mutex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/documents/document_registry.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "core_alloc_counter.hpp"
#include "tests/basic_parser/documents_support.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::ast_test;

std::string document_url(std::size_t i) { return "file:///workspace/project/models/doc" + std::to_string(i) + ".sysml"; }

// ---------------------------------------------------------------------------
// Registry

struct RegistryFixture {
  GenericDocuments registry{StringID("sysml"), typeid(TestDocument), typeid(std::shared_mutex),
                            &create_shared_document<TrackedTestDocument>};
  std::vector<boost::urls::url> urls;

  explicit RegistryFixture(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      DocumentOptions options = DocumentOptions::for_url(boost::urls::url(document_url(i)));
      options.language = StringID("sysml");
      registry.create(options);
      urls.emplace_back(document_url(i));
    }
  }
  /// One registry per size, shared by the benchmark's threads.
  static RegistryFixture& instance(std::size_t count) {
    static std::map<std::size_t, std::unique_ptr<RegistryFixture>> fixtures;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    auto& fixture = fixtures[count];
    if (!fixture) fixture = std::make_unique<RegistryFixture>(count);
    return *fixture;
  }
};

// A lookup of a present URL (a normalised one: hashed without copying), in
// a registry of range(0) documents, taken in a scattered order.
void BM_RegistryGet(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  RegistryFixture& fixture = RegistryFixture::instance(count);
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 7919;
  for (auto _ : state) {
    auto document = fixture.registry.get(fixture.urls[i % count]);
    benchmark::DoNotOptimize(document);
    i += 104729;
  }
}
BENCHMARK(BM_RegistryGet)->Arg(100)->Arg(1000)->Arg(10'000)->Threads(1)->Threads(8)->UseRealTime();

// ---------------------------------------------------------------------------
// Graph

struct GraphFixture {
  static constexpr std::size_t count = 10'000;
  std::vector<Ref<TrackedTestDocument>> documents;
  std::vector<basic_shared_document_t> shared_documents;

  GraphFixture() {
    std::mt19937 random(7);
    for (std::size_t i = 0; i < count; ++i) documents.push_back(make_tracked_document(document_url(i)));
    for (std::size_t i = 0; i < count; ++i) {
      for (int k = 0; k < 5; ++k) refer(*documents[i], *documents[random() % count], CountedReference::record);
    }
    for (const auto& d : documents) shared_documents.push_back(shared(*d));
  }
  static GraphFixture& instance() {
    static GraphFixture fixture;
    return fixture;
  }
};

// Every document updated once per iteration by range(0) workers (the
// pipeline's parallel update).
void BM_GraphUpdateParallel(benchmark::State& state) {
  GraphFixture& fixture = GraphFixture::instance();
  const Executor executor(static_cast<std::size_t>(state.range(0)));
  DocumentGraph graph;
  for (auto _ : state) {
    std::promise<void> done;
    executor.for_each_index(
        GraphFixture::count, [&](std::size_t i) { graph->visit_for_update(fixture.shared_documents[i]); },
        [&] { done.set_value(); });
    done.get_future().get();
  }
  state.counters["nodes"] = static_cast<double>(graph->size());
}
BENCHMARK(BM_GraphUpdateParallel)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through `DocumentGraph::update`: 8 calls of 1,250 documents.
void BM_GraphUpdateAsync(benchmark::State& state) {
  GraphFixture& fixture = GraphFixture::instance();
  const Executor executor(8);
  DocumentGraph graph;
  const std::span<const basic_shared_document_t> all(fixture.shared_documents);
  for (auto _ : state) {
    std::vector<MaybeFuture<void>> calls;
    for (std::size_t k = 0; k < 8; ++k) calls.push_back(graph.update(executor, all.subspan(k * 1250, 1250)));
    for (auto& call : calls) call.get();
  }
}
BENCHMARK(BM_GraphUpdateAsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------
// Collector

// 10,000 tracked documents with 3 random resolved references each (records
// into a node of the target, as the linker leaves them); every 50th is held
// from outside. The first collection removes what those do not reach; the
// timed ones find the rest reachable again.
struct GcFixture {
  static constexpr std::size_t count = 10'000;
  std::vector<Ref<TrackedTestDocument>> held;
  DocumentsGC gc;

  GcFixture() {
    std::mt19937 random(11);
    std::vector<Ref<TrackedTestDocument>> all;
    std::vector<TestNode*> roots;
    for (std::size_t i = 0; i < count; ++i) {
      all.push_back(make_tracked_document(document_url(i)));
      roots.push_back(&all.back()->add_node());
      all.back()->emplace_parse_result();
    }
    for (std::size_t i = 0; i < count; ++i) {
      for (int k = 0; k < 3; ++k) {
        const std::size_t j = random() % count;
        if (j != i) all[j]->add_ref();  // the record's count
        all[i]->parse_result()->references.push_back(ReferenceRecord{.target = roots[j]});
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      gc.track(shared(*all[i]));
      if (i % 50 == 0) held.push_back(all[i]);
    }
  }
};

void BM_CollectOnTheCallingThread(benchmark::State& state) {
  GcFixture fixture;
  const GCStats first = fixture.gc.collect();
  fixture.gc.collect();  // grows whatever the first left small
  const std::uint64_t before = bench::heap_allocations();
  for (auto _ : state) benchmark::DoNotOptimize(fixture.gc.collect());
  state.counters["allocs/collection"] =
      static_cast<double>(bench::heap_allocations() - before) / static_cast<double>(state.iterations());
  state.counters["tracked"] = static_cast<double>(fixture.gc.get_count());
  state.counters["first_collected"] = static_cast<double>(first.collected);
}
BENCHMARK(BM_CollectOnTheCallingThread)->Unit(benchmark::kMillisecond);

void BM_CollectOnAnExecutor(benchmark::State& state) {
  GcFixture fixture;
  fixture.gc.set_executor(Executor(8));
  fixture.gc.collect();
  for (auto _ : state) benchmark::DoNotOptimize(fixture.gc.collect());
  state.counters["tracked"] = static_cast<double>(fixture.gc.get_count());
}
BENCHMARK(BM_CollectOnAnExecutor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
