// Costs of the pipeline core: rebuilding a schedule for an unchanged set of
// documents (which must not allocate once the schedule's storage has grown),
// running a large task graph, and the latency of `Executor::run` itself.
#include <chrono>
#include <future>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core_alloc_counter.hpp"
#include "tests/basic_parser/pipeline_support.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::pipeline_test;

std::vector<basic_shared_document_t> make_documents(std::size_t count, BuildState state = BuildState::none) {
  std::vector<basic_shared_document_t> documents;
  documents.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    documents.push_back(make_document("file:///w/doc" + std::to_string(i) + (i % 2 ? ".sysml" : ".kerml"),
                                      i % 2 ? "sysml" : "kerml", state));
  }
  return documents;
}

// A full schedule (parse to validation) for 1,000 documents, rebuilt into
// the same storage. Reports heap allocations per rebuild. With edited
// (`Changed`) documents every rebuild also empties the invalidation map that
// the previous build filled (a run would have emptied it).
void BM_ScheduleRebuild(benchmark::State& state) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  const auto documents = make_documents(static_cast<std::size_t>(state.range(0)),
                                        state.range(1) != 0 ? BuildState::Changed : BuildState::none);
  ScheduleDocuments request;
  request.documents = documents;
  Schedule schedule = expect_schedule(pipeline->schedule(request, ScheduleOptions{}));
  // One more build grows whatever the first left at its initial size.
  schedule = expect_schedule(pipeline->schedule(std::move(schedule), request, ScheduleOptions{}));
  const std::uint64_t before = bench::heap_allocations();
  for (auto _ : state) {
    schedule = expect_schedule(pipeline->schedule(std::move(schedule), request, ScheduleOptions{}));
    benchmark::DoNotOptimize(schedule.get());
  }
  state.counters["allocs/rebuild"] =
      static_cast<double>(bench::heap_allocations() - before) / static_cast<double>(state.iterations());
  state.counters["tasks"] = static_cast<double>(schedule.data().task_graph.size());
}
BENCHMARK(BM_ScheduleRebuild)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

struct EmptyNodes {
  std::promise<void> done;
  static void run(void*, TaskGraph::NodeId, const TaskGraph::Node&) {}
  static void complete(void* context, std::exception_ptr) noexcept { static_cast<EmptyNodes*>(context)->done.set_value(); }
};

// 10,000 empty nodes in 100 layers of 100; each node waits for three nodes
// of the layer before it.
void BM_GraphRun(benchmark::State& state) {
  Executor executor(static_cast<std::size_t>(state.range(0)));
  TaskGraph graph;
  constexpr std::uint32_t layers = 100;
  constexpr std::uint32_t width = 100;
  std::mt19937 random(7);
  for (std::uint32_t layer = 0; layer < layers; ++layer) {
    for (std::uint32_t i = 0; i < width; ++i) {
      const auto id = graph.add(0);
      if (layer == 0) continue;
      for (int e = 0; e < 3; ++e) graph.precede((layer - 1) * width + random() % width, id);
    }
  }
  graph.seal();
  for (auto _ : state) {
    EmptyNodes nodes;
    auto done = nodes.done.get_future();
    graph.prepare_run();
    graph.start(executor, &EmptyNodes::run, &nodes, &EmptyNodes::complete, &nodes);
    done.wait();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * layers * width);
  state.counters["ns/node"] = benchmark::Counter(static_cast<double>(state.iterations()) * layers * width,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GraphRun)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// How long `run` takes to return for a schedule with no task (cutoff none)
// and with one task (one document, cutoff Changed). The wait for the result
// is not timed.
void BM_RunReturns(benchmark::State& state) {
  Executor executor(8);
  StageLog log;
  auto pipeline = make_pipeline(log);
  auto document = make_document("file:///w/one.kerml");
  ScheduleDocuments request;
  const bool one_node = state.range(0) == 1;
  if (one_node) request.documents = std::span(&document, 1);
  ScheduleOptions options;
  options.cutoff = one_node ? BuildState::Changed : BuildState::none;
  Schedule schedule = expect_schedule(pipeline->schedule(request, options));
  for (auto _ : state) {
    ScheduleOptions again;
    again.cutoff = options.cutoff;
    schedule = expect_schedule(pipeline->schedule(std::move(schedule), request, std::move(again)));
    const auto start = std::chrono::steady_clock::now();
    auto future = executor.run(std::move(schedule));
    const auto returned = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(returned - start).count());
    schedule = std::move(*future.get().schedule);
  }
}
BENCHMARK(BM_RunReturns)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
