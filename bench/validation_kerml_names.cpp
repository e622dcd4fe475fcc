// The name rules on models built element by element: the namespace rule
// over a specialization chain (every type compares with every general: the
// index probes grow with the square of the depth) and over a diamond
// lattice (each general is visited once, so the time follows the number of
// types, not of routes); the global rule over many documents (one batched
// index visit per document); and a warm featuring-type comparison, which
// must not allocate (`allocs` 0 per run).

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "core_alloc_counter.hpp"
#include "sema/linker.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/type.hpp"
#include "validation/kerml_core_rules.hpp"
#include "validation/rule_object.hpp"
#include "validation/shared_checks.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using vorlan::bench::AllocationCount;
using Args = vorlan::sysml::detail::RelatedElements::EmplaceArgs;

struct Counter {
  std::size_t count = 0;
  static void report(void* context, const Ref<BasicDocument>&, DiagnosticArgs&&, fmt::string_view,
                     fmt::format_args) {
    ++static_cast<Counter*>(context)->count;
  }
};

Ref<SysMLDocument> new_document(const std::string& url) {
  return SysMLDocument::create(DocumentOptions::for_url(boost::urls::url(url)));
}

/// A class named `name` owning a feature named `member`.
Class& named_class(SysMLDocument& document, const std::string& name, const std::string& member) {
  auto& type = document.create_element<Class>();
  type.set_declared_name(StringID(name));
  auto& feature = document.create_element<Feature>();
  feature.set_declared_name(StringID(member));
  static_cast<void>(type.children().emplace_relationship(Args{feature, Types::FeatureMembership}));
  return type;
}

void specialize(Type& specific, Type& general) {
  static_cast<void>(specific.heritage().emplace_relationship(Args{general, Types::Subclassification}));
}

template <typename Rule>
std::size_t run(const ValidationRule& rule, const Ref<SysMLDocument>& document, ValidationData& data,
                std::pmr::memory_resource& resource) {
  Counter counter;
  const BasicValidationContext context{&rule,    ValidationTiming::OnType, document,
                                       ValidationReporter{&counter, &Counter::report}, {}, ErasedRef(data),
                                       &resource};
  rule.do_validate(context);
  return counter.count;
}

using NamespaceRule = StaticModelValidationRuleFn<NodeRef<const Namespace>, void, NamespaceDistinguishability>;

/// A chain of `depth` classes, each specializing the one before, each with
/// a member of its own name (no clashes: the probes are the cost).
void BM_NamespaceRuleOnAChain(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  const Ref<SysMLDocument> document = new_document("memory://chain.kerml");
  Type* previous = nullptr;
  for (std::size_t i = 0; i < depth; ++i) {
    Class& type = named_class(*document, fmt::format("C{}", i), fmt::format("m{}", i));
    if (previous != nullptr) specialize(type, *previous);
    previous = &type;
  }
  const NamespaceRule rule(NamespaceDistinguishability::info(), {});
  ValidationData data;
  std::pmr::unsynchronized_pool_resource resource;
  for (auto _ : state) benchmark::DoNotOptimize(run<NamespaceDistinguishability>(rule, document, data, resource));
  state.counters["types"] = static_cast<double>(depth);
}
BENCHMARK(BM_NamespaceRuleOnAChain)->Arg(1000)->Unit(benchmark::kMillisecond);
// The deep input of the tests' size class: quadratic, one run is enough.
BENCHMARK(BM_NamespaceRuleOnAChain)->Arg(20'000)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A lattice of `side` rows of `side` classes; each class specializes the
/// two neighbours of the row above, so the routes to the top multiply
/// while each general is still visited once per check.
void BM_NamespaceRuleOnALattice(benchmark::State& state) {
  const auto side = static_cast<std::size_t>(state.range(0));
  const Ref<SysMLDocument> document = new_document("memory://lattice.kerml");
  std::vector<Class*> above;
  for (std::size_t row = 0; row < side; ++row) {
    std::vector<Class*> current;
    for (std::size_t column = 0; column < side; ++column) {
      Class& type = named_class(*document, fmt::format("C{}_{}", row, column), fmt::format("m{}_{}", row, column));
      if (!above.empty()) {
        specialize(type, *above[column]);
        specialize(type, *above[(column + 1) % side]);
      }
      current.push_back(&type);
    }
    above = std::move(current);
  }
  const NamespaceRule rule(NamespaceDistinguishability::info(), {});
  ValidationData data;
  std::pmr::unsynchronized_pool_resource resource;
  for (auto _ : state) benchmark::DoNotOptimize(run<NamespaceDistinguishability>(rule, document, data, resource));
  state.counters["types"] = static_cast<double>(side * side);
}
BENCHMARK(BM_NamespaceRuleOnALattice)->Arg(30)->Unit(benchmark::kMillisecond);

/// 10,000 documents of 10 top-level packages, names all distinct but for
/// one shared by every thousandth document (90 warnings in all); the rule
/// runs over every document.
void BM_GlobalRuleOverDocuments(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  auto index = std::make_shared<SysMLStaticIndex>();
  std::vector<Ref<SysMLDocument>> documents;
  documents.reserve(count);
  for (std::size_t d = 0; d < count; ++d) {
    Ref<SysMLDocument> document = new_document(fmt::format("memory://global/{}.sysml", d));
    Namespace& root = document->root_namespace();
    for (std::size_t n = 0; n < 10; ++n) {
      auto& package = document->create_element<Package>();
      const std::string name = n == 0 && d % 1000 == 0 ? std::string("Shared") : fmt::format("P{}_{}", d, n);
      package.set_declared_name(StringID(name));
      Element& membership = *root.children().emplace_relationship(Args{package, Types::OwningMembership}).relationship;
      static_cast<void>(index->insert(StringID(name), NodeRef<BasicAstNode>(membership)));
    }
    documents.push_back(std::move(document));
  }
  const DocumentValidationRuleFn<GlobalNamespaceDistinguishability> rule(GlobalNamespaceDistinguishability::info(),
                                                                         {});
  ValidationData data;
  data.index = index;
  std::pmr::unsynchronized_pool_resource resource;
  std::size_t reports = 0;
  for (auto _ : state) {
    for (const Ref<SysMLDocument>& document : documents) {
      reports += run<GlobalNamespaceDistinguishability>(rule, document, data, resource);
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
  state.counters["reports_per_run"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
  index->clear();
}
BENCHMARK(BM_GlobalRuleOverDocuments)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// Two features of a class, compared on the thread's warm sets.
void BM_CompareFeaturingTypesWarm(benchmark::State& state) {
  const Ref<SysMLDocument> document = new_document("memory://featuring.kerml");
  Class& owner = named_class(*document, "C", "a");
  auto& other = document->create_element<Feature>();
  other.set_declared_name(StringID("b"));
  static_cast<void>(owner.children().emplace_relationship(Args{other, Types::FeatureMembership}));
  const auto& first = static_cast<const Feature&>(*owner.children_list().elements()[0]);
  benchmark::DoNotOptimize(compare_featuring_types(first, other, false));  // warms the sets
  const AllocationCount allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(compare_featuring_types(first, other, false));
}
BENCHMARK(BM_CompareFeaturingTypesWarm);

}  // namespace
