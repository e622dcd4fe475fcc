// Kind tests: one bit test against a constant 256-bit set, no virtual call.
// Each benchmark runs over 4096 kinds drawn at random (about 3% of them values
// that are no kind) and reports the time per test.

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "sysml.model/generated/dispatch.hpp"
#include "sysml.model/kinds.hpp"

namespace {

using vorlan::sysml::Types;
namespace ck = vorlan::sysml::class_kinds;

constexpr std::size_t sample_size = 4096;

std::vector<Types> random_kinds(unsigned limit) {
  std::mt19937 random(42);
  std::uniform_int_distribution<unsigned> pick(0, limit - 1);
  std::vector<Types> kinds(sample_size);
  for (auto& k : kinds) k = static_cast<Types>(pick(random));
  return kinds;
}

void per_test(benchmark::State& state) {
  state.counters["per_test"] = benchmark::Counter(static_cast<double>(state.iterations() * sample_size),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KindSetContains(benchmark::State& state) {
  const auto kinds = random_kinds(180);
  for (auto _ : state) {
    unsigned hits = 0;
    for (const Types kind : kinds) hits += ck::Feature.contains(kind);
    benchmark::DoNotOptimize(hits);
  }
  per_test(state);
}
BENCHMARK(BM_KindSetContains);

// The same test against a set chosen at run time (not folded into constants).
void BM_KindSetContainsRuntimeSet(benchmark::State& state) {
  const auto kinds = random_kinds(180);
  const vorlan::sysml::KindSet* sets[] = {&ck::Feature, &ck::Relationship, &ck::StepMixin, &ck::Usage};
  std::size_t which = 0;
  for (auto _ : state) {
    const auto* set = sets[which++ & 3];
    benchmark::DoNotOptimize(set);
    unsigned hits = 0;
    for (const Types kind : kinds) hits += set->contains(kind);
    benchmark::DoNotOptimize(hits);
  }
  per_test(state);
}
BENCHMARK(BM_KindSetContainsRuntimeSet);

// For comparison: the same question answered by a virtual call per object.
struct Node {
  virtual ~Node() = default;
  [[nodiscard]] virtual bool is_feature() const = 0;
};
struct FeatureNode final : Node {
  [[nodiscard]] bool is_feature() const override { return true; }
};
struct OtherNode final : Node {
  [[nodiscard]] bool is_feature() const override { return false; }
};

void BM_VirtualCallBaseline(benchmark::State& state) {
  const auto kinds = random_kinds(175);
  std::vector<std::unique_ptr<Node>> nodes;
  for (const Types kind : kinds)
    nodes.push_back(ck::Feature.contains(kind) ? std::unique_ptr<Node>(std::make_unique<FeatureNode>())
                                               : std::unique_ptr<Node>(std::make_unique<OtherNode>()));
  for (auto _ : state) {
    unsigned hits = 0;
    for (const auto& node : nodes) hits += node->is_feature();
    benchmark::DoNotOptimize(hits);
  }
  per_test(state);
}
BENCHMARK(BM_VirtualCallBaseline);

void BM_DispatchKind(benchmark::State& state) {
  const auto kinds = random_kinds(175);
  for (auto _ : state) {
    unsigned sum = 0;
    for (const Types kind : kinds)
      sum += vorlan::sysml::dispatch_kind(kind, [](auto tag) -> unsigned {
        return vorlan::sysml::kind_traits(tag).block_items;
      });
    benchmark::DoNotOptimize(sum);
  }
  per_test(state);
}
BENCHMARK(BM_DispatchKind);

void BM_TypeFromName(benchmark::State& state) {
  const auto kinds = random_kinds(175);
  std::vector<std::string_view> names;
  for (const Types kind : kinds) names.push_back(vorlan::sysml::type_name(kind));
  for (auto _ : state) {
    unsigned sum = 0;
    for (const auto name : names) sum += std::to_underlying(*vorlan::sysml::type_from_name(name));
    benchmark::DoNotOptimize(sum);
  }
  per_test(state);
}
BENCHMARK(BM_TypeFromName);

}  // namespace
