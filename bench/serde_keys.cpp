// Reader key lookups: what the reader pays once per member of an element
// object. A lookup is one FNV-1a hash of the key, one displacement and one
// probe of a generated table, with nothing built on first use.
//
// The key stream is every key each of the 165 writers can write (the header
// keys, then its scalars and lists in writing order), which is the key mix of
// a document whose elements carry all their attributes; reported per key.

#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "sysml.serde/attribute_map.hpp"
#include "sysml.serde/catalogue.hpp"

namespace {

namespace serde = vorlan::sysml::serde;

std::vector<std::string_view> written_keys(bool standard) {
  std::vector<std::string_view> keys;
  for (const serde::WriterLayout& w : serde::writer_layouts()) {
    keys.push_back("@id");
    keys.push_back("@type");
    for (const serde::AttributeKey& k : serde::attribute_keys())
      if (k.half == serde::AttributeHalf::Header) keys.push_back(k.key(standard));
    for (const auto half : {serde::writer_scalars(w), serde::writer_lists(w)})
      for (const auto i : half) keys.push_back(serde::attribute_keys()[i].key(standard));
  }
  return keys;
}

void per_key(benchmark::State& state, std::size_t keys) {
  state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations() * keys),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void lookups(benchmark::State& state, const serde::AttributeMap& map, const std::vector<std::string_view>& keys) {
  for (auto _ : state) {
    unsigned found = 0;
    for (const std::string_view key : keys) found += map.find(key).has_value();
    benchmark::DoNotOptimize(found);
  }
  per_key(state, keys.size());
}

void BM_StandardKeys(benchmark::State& state) {
  lookups(state, serde::DESERIALIZE_STANDARD, written_keys(true));
}
BENCHMARK(BM_StandardKeys);

void BM_InternalKeys(benchmark::State& state) {
  lookups(state, serde::DESERIALIZE_INTERNAL, written_keys(false));
}
BENCHMARK(BM_InternalKeys);

// Keys of the other vocabulary: most are unknown, found by the same probe.
void BM_UnknownKeys(benchmark::State& state) {
  lookups(state, serde::DESERIALIZE_STANDARD, written_keys(false));
}
BENCHMARK(BM_UnknownKeys);

}  // namespace
