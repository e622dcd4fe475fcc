// Metamodel reflection on text models (no OMG library: a one-metaclass
// library document stands in for it where the lookup needs one).
//
// - `BM_ReflectionFill`: the one-time fill of the 175 tables (one iteration;
//   meaningful only as the process's first lookup, run it alone with
//   --benchmark_filter=Fill).
// - `BM_PropertyLookup`: (kind, name) to accessor with an interned name.
// - `BM_FindReflectedAccessor`: from the library feature, owner-name match
//   included.
// - `BM_ReflectName`: the "name" accessor on a part.
// - `BM_ReflectOwnedPart`: "ownedPart" of a definition with ten parts.
// - `BM_EveryAccessor`: every row over every element of a mid-sized model,
//   admitted or not (filters and semantic metadata call accessors per
//   candidate); counter `ns/call`.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "sema/text_build.hpp"
#include "sysml.interpreter/reflection.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.stdlib/cached.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using namespace vorlan::sysml::vm::detail;

TextBuildResult build(std::string_view text, bool kerml = false, DocumentTier tier = DocumentTier::Project) {
  TextBuildOptions options;
  options.kerml = kerml;
  options.tier = tier;
  options.index = std::make_shared<SysMLStaticIndex>();
  return build_document_from_text(text, options);
}

const Element* first_of(const TextBuildResult& model, Types kind, std::string_view name = {}) {
  const Element* found = nullptr;
  model.document->for_each_live(kind, [&](Element& element) {
    if (found != nullptr) return;
    const auto n = element.name();
    if (name.empty() || (n && n->view() == name)) found = &element;
  });
  return found;
}

const stdlib::Cached& empty_cache() {
  static const stdlib::Cached cache;
  return cache;
}

void BM_ReflectionFill(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const auto tables = property_tables();
    benchmark::DoNotOptimize(tables.data());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_ReflectionFill)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PropertyLookup(benchmark::State& state) {
  const ReflectedProperty property{Types::Element, StringID("name")};
  for (auto _ : state) benchmark::DoNotOptimize(find_property_accessor(property));
}
BENCHMARK(BM_PropertyLookup);

void BM_FindReflectedAccessor(benchmark::State& state) {
  const TextBuildResult model =
      build("package KerML { metaclass Element { feature name; } }", true, DocumentTier::StandardLibrary);
  const Element* feature = first_of(model, Types::Feature, "name");
  if (feature == nullptr) {
    state.SkipWithError("no library feature");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(find_reflected_accessor(*feature->cast<Feature>()));
}
BENCHMARK(BM_FindReflectedAccessor);

void BM_ReflectName(benchmark::State& state) {
  const TextBuildResult model = build("package P { part car; }");
  const Element* car = first_of(model, Types::PartUsage);
  const PropertyAccessor accessor = find_property_accessor(ReflectedProperty{Types::Element, StringID("name")});
  const Context context{empty_cache()};
  for (auto _ : state) benchmark::DoNotOptimize(accessor(*car, context));
}
BENCHMARK(BM_ReflectName);

void BM_ReflectOwnedPart(benchmark::State& state) {
  std::string text = "package P { part def Car {";
  for (int i = 0; i < 10; ++i) text += fmt::format(" part p{};", i);
  text += " } }";
  const TextBuildResult model = build(text);
  const Element* car = first_of(model, Types::PartDefinition);
  const PropertyAccessor accessor =
      find_property_accessor(ReflectedProperty{Types::Definition, StringID("ownedPart")});
  const Context context{empty_cache()};
  for (auto _ : state) benchmark::DoNotOptimize(accessor(*car, context));
}
BENCHMARK(BM_ReflectOwnedPart);

void BM_EveryAccessor(benchmark::State& state) {
  std::string text = "package P { port def F { in item a; out item b; }\n";
  for (int i = 0; i < 20; ++i) {
    text += fmt::format(
        "part def D{0} {{ doc /* d */ part x : D{0}; port f : F; attribute m = {0} + 1; action a {{ action b; }} }}\n"
        "part u{0} : D{0} {{ part y; }}\n",
        i);
  }
  text += "}";
  const TextBuildResult model = build(text);
  std::vector<const Element*> elements;
  for (std::size_t k = 0; k < kind_count; ++k) {
    model.document->for_each_live(static_cast<Types>(k), [&](Element& element) { elements.push_back(&element); });
  }
  const Context context{empty_cache()};
  const auto rows = reflection_rows();
  std::size_t calls = 0;
  for (auto _ : state) {
    for (const ReflectionRow& row : rows) {
      for (const Element* element : elements) {
        benchmark::DoNotOptimize(row.accessor(*element, context));
        ++calls;
      }
    }
  }
  state.counters["ns/call"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["elements"] = static_cast<double>(elements.size());
}
BENCHMARK(BM_EveryAccessor)->Unit(benchmark::kMillisecond);

}  // namespace
