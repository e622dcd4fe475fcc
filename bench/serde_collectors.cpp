// The list collectors alone, on a warm accepter and writer: "feature" and
// "membership" of a type whose 10 levels of supertypes own 50 features each
// (every fifth redefining one of the level above), and "type" at the end of
// a 10,000-long subsetting chain. Items are listed elements, so the time per
// item reads directly; a warm run allocates nothing (the counter "allocs"
// is per iteration).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/collectors.hpp"
#include "sysml.serde/serializer.hpp"

namespace {

using namespace vorlan::sysml;
namespace serde = vorlan::sysml::serde;
using Args = detail::RelatedElements::EmplaceArgs;

template <typename T>
T& make(SysMLDocument& document, const std::string& name = {}) {
  T& element = document.create_element<T>();
  if (!name.empty()) element.set_declared_name(vorlan::StringID(name));
  return element;
}

struct Levels {
  vorlan::Ref<SysMLDocument> document;
  Classifier* last = nullptr;
};

Levels make_levels() {
  Levels out;
  out.document = SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench-collectors.sysml")));
  SysMLDocument& document = *out.document;
  std::vector<Feature*> previous;
  Classifier* above = nullptr;
  for (int level = 0; level < 10; ++level) {
    auto& type = make<Classifier>(document, "T" + std::to_string(level));
    (void)document.root_namespace().children().emplace_relationship(Args{type, Types::OwningMembership});
    if (above != nullptr) (void)type.heritage().emplace_relationship(Args{*above, Types::Subclassification});
    std::vector<Feature*> owned;
    for (int i = 0; i < 50; ++i) {
      auto& f = make<Feature>(document, "f" + std::to_string(level) + "_" + std::to_string(i));
      (void)type.children().emplace_relationship(Args{f, Types::FeatureMembership});
      if (level > 0 && i % 5 == 0) {
        (void)f.heritage().emplace_relationship(Args{*previous[static_cast<std::size_t>(i)], Types::Redefinition});
      }
      owned.push_back(&f);
    }
    previous = owned;
    above = &type;
  }
  out.last = above;
  return out;
}

std::size_t listed(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = text.find("\"@id\""); at != std::string_view::npos; at = text.find("\"@id\"", at + 1)) ++n;
  return n;
}

// One list written by `collect` per iteration on a warm accepter.
template <typename Collect>
void run_collector(benchmark::State& state, Collect&& collect) {
  serde::SerializerState serializer_state;
  serde::JsonStringWriter writer;
  serde::SerializationOptions options;
  options.include_derived = true;
  serde::Accepter accepter(serializer_state, writer, options, nullptr);
  collect(accepter);
  const std::size_t items = listed(writer.partial_result());
  writer.clear();
  collect(accepter);  // warm
  {
    const vorlan::bench::AllocationCount allocations(state);
    for (auto _ : state) {
      writer.clear();
      collect(accepter);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * items));
  state.counters["items"] = static_cast<double>(items);
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * items),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

const serde::AttributeKey& key_of(Types kind, std::string_view name) {
  return *serde::find_writer_key(*serde::writer_of(kind), name);
}

void BM_CollectFeature(benchmark::State& state) {
  const Levels levels = make_levels();
  const serde::AttributeKey& key = key_of(Types::Classifier, "feature");
  run_collector(state, [&](serde::Accepter& a) { serde::write_related(a, *levels.last, key, levels.last->features()); });
}
BENCHMARK(BM_CollectFeature);

void BM_CollectMembership(benchmark::State& state) {
  const Levels levels = make_levels();
  const serde::AttributeKey& key = key_of(Types::Classifier, "membership");
  run_collector(state,
                [&](serde::Accepter& a) { serde::write_relationships(a, *levels.last, key, levels.last->memberships()); });
}
BENCHMARK(BM_CollectMembership);

// "type" of the last feature of a 10,000-long subsetting chain whose first
// feature is typed.
void BM_CollectTypeOfALongChain(benchmark::State& state) {
  auto document =
      SysMLDocument::create(vorlan::DocumentOptions::for_url(boost::urls::url("memory://bench-chain.sysml")));
  auto& top = make<Classifier>(*document, "T");
  std::vector<Feature*> chain;
  for (int i = 0; i < 10000; ++i) chain.push_back(&make<Feature>(*document, "f" + std::to_string(i)));
  (void)chain.front()->heritage().emplace_relationship(Args{top, Types::FeatureTyping});
  for (std::size_t i = 1; i < chain.size(); ++i) {
    (void)chain[i]->heritage().emplace_relationship(Args{*chain[i - 1], Types::Subsetting});
  }
  const Feature& last = *chain.back();
  const serde::AttributeKey& key = key_of(Types::Feature, "type");
  run_collector(state, [&](serde::Accepter& a) {
    serde::write_types(a, last, key, TypesView{&last, KindSet::all()});
  });
  state.counters["chain"] = static_cast<double>(chain.size());
}
BENCHMARK(BM_CollectTypeOfALongChain)->Unit(benchmark::kMicrosecond);

}  // namespace
