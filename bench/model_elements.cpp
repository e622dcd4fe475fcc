// Element storage: construction by kind, release and reuse, casts, and how
// often the pools go to memory. Allocation counts come from a counting
// memory resource installed as the default resource, which is the upstream
// of the document's pool resource; `pool_blocks` is what the pools asked
// for from the document's resource (one block per 16 elements).

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "sysml.model/placeholders.hpp"
#include "sysml.model/class_info.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/node_ref.hpp"

namespace {

using vorlan::Ref;
using vorlan::sysml::Element;
using vorlan::sysml::SysMLDocument;
using vorlan::sysml::Types;

class CountingResource final : public std::pmr::memory_resource {
 public:
  std::uint64_t allocations = 0;
  std::uint64_t deallocations = 0;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    ++allocations;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    ++deallocations;
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

Ref<SysMLDocument> new_document() {
  auto options = vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench.sysml"));
  return Ref<SysMLDocument>::adopt(new SysMLDocument(options));
}

// A million elements of one kind, all released (the model's release), then a
// million again in the same slots: the second round allocates nothing.
void BM_CreateReleaseAndRecreateAMillion(benchmark::State& state) {
  const auto kind = static_cast<Types>(state.range(0));
  constexpr int count = 1'000'000;
  CountingResource counting;
  std::uint64_t first_round = 0, second_round = 0, blocks = 0;
  for (auto _ : state) {
    std::pmr::memory_resource* previous = std::pmr::set_default_resource(&counting);
    {
      auto document = new_document();
      const auto start = counting.allocations;
      for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(&document->create_element(kind));
      first_round = counting.allocations - start;
      blocks = document->pool_storage(kind).blocks().size();
      document->release_elements_and_slots();
      const auto again = counting.allocations;
      for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(&document->create_element(kind));
      second_round = counting.allocations - again;
    }
    std::pmr::set_default_resource(previous);
  }
  state.counters["pool_blocks"] = static_cast<double>(blocks);
  state.counters["upstream_allocs_first"] = static_cast<double>(first_round);
  state.counters["upstream_allocs_again"] = static_cast<double>(second_round);
  state.counters["per_element"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2 * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(std::string(vorlan::sysml::type_name(kind)));
}
BENCHMARK(BM_CreateReleaseAndRecreateAMillion)
    ->Arg(static_cast<int>(Types::Feature))
    ->Arg(static_cast<int>(Types::Namespace))
    ->Arg(static_cast<int>(Types::Comment))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The pools straight on a counting resource: one allocation per block, plus
// the block list and free set, which grow by doubling.
void BM_PoolBlocksOnACountingResource(benchmark::State& state) {
  constexpr std::uint32_t count = 1'000'000;
  CountingResource counting;
  std::uint64_t allocations = 0, blocks = 0;
  for (auto _ : state) {
    const auto start = counting.allocations;
    vorlan::detail::GenericArenaStorage storage(&counting);
    vorlan::sysml::detail::ElementPool<vorlan::sysml::LiteralInteger, 16> pool(storage);
    auto document = new_document();
    for (std::uint32_t i = 0; i < count; ++i) benchmark::DoNotOptimize(pool.emplace(*document, Types::LiteralInteger));
    allocations = counting.allocations - start;
    blocks = storage.blocks().size();
    pool.destroy_all();
  }
  state.counters["blocks"] = static_cast<double>(blocks);
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_PoolBlocksOnACountingResource)->Unit(benchmark::kMillisecond)->Iterations(3);

// Construction and release of single elements in a warm pool (a released
// slot is taken again each time).
void BM_CreateAndReleaseOne(benchmark::State& state) {
  auto document = new_document();
  const auto kind = static_cast<Types>(state.range(0));
  for (auto _ : state) {
    Element& e = document->create_element(kind);
    document->release_tree(e);
  }
  state.SetLabel(std::string(vorlan::sysml::type_name(kind)));
}
BENCHMARK(BM_CreateAndReleaseOne)
    ->Arg(static_cast<int>(Types::Feature))
    ->Arg(static_cast<int>(Types::TextualRepresentation));

// A checked cast: one bit test and an offset-free conversion.
void BM_Cast(benchmark::State& state) {
  auto document = new_document();
  std::vector<Element*> elements;
  for (int i = 0; i < 1024; ++i)
    elements.push_back(&document->create_element(i % 2 == 0 ? Types::PartUsage : Types::AttributeUsage));
  for (auto _ : state) {
    for (Element* e : elements) benchmark::DoNotOptimize(e->cast<vorlan::sysml::Usage>().get());
  }
  state.counters["per_cast"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1024,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Cast);

// An attribute write, with the placeholder refusal in front of it (one
// atomic load and one comparison), once the placeholders exist.
void BM_SetAttribute(benchmark::State& state) {
  (void)vorlan::sysml::placeholder_document();
  auto document = new_document();
  std::vector<Element*> elements;
  for (int i = 0; i < 1024; ++i) elements.push_back(&document->create_element(Types::Feature));
  bool implied = false;
  for (auto _ : state) {
    implied = !implied;
    for (Element* e : elements) e->set_implied(implied);
    benchmark::ClobberMemory();
  }
  state.counters["per_set"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1024,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetAttribute);

// Position of an element: a linear scan of its pool's blocks.
void BM_PositionOf(benchmark::State& state) {
  auto document = new_document();
  std::vector<Element*> elements;
  for (int i = 0; i < state.range(0); ++i) elements.push_back(&document->create_element(Types::Feature));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(document->position_of(*elements[i++ % elements.size()]));
}
BENCHMARK(BM_PositionOf)->Arg(16)->Arg(1024)->Arg(16384);

}  // namespace
