// The cost the framework adds to a rule: a silent check over 10^5 elements
// of ten kinds (the static walk, pool by pool; items/s counts elements, and
// `allocs` must stay 0 per run), and one report with an element path in its
// message through `vreport` to a collecting reporter.

#include <cstddef>
#include <memory_resource>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/url/url.hpp>

#include "support/report_counter.hpp"
#include "core_alloc_counter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "validation/helpers.hpp"
#include "validation/rule_object.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::sysml;
using vorlan::bench::AllocationCount;

constexpr std::size_t element_count = 100'000;

/// Counts the elements it sees; reports nothing.
struct Silent {
  static ValidationRuleInfo info() { return {.code = StringID("bench-silent")}; }
  void operator()(NodeRef<const Element> element, ModelValidationContext /*context*/) const {
    benchmark::DoNotOptimize(element.get());
  }
};

/// Reports every element it sees with its path.
struct Loud {
  static ValidationRuleInfo info() { return {.code = StringID("bench-loud"), .source = rule_source()}; }
  void operator()(NodeRef<const Namespace> ns, ModelValidationContext context) const {
    context.report(DiagnosticArgs{.segment = NodeSegment{ns.get()}}, "Element {} is here", *ns);
  }
};

using Collector = vorlan::bench::ReportCounter;

Ref<SysMLDocument> ten_kinds() {
  auto document = SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://bench-rules.sysml")));
  constexpr Types kinds[] = {Types::Namespace, Types::Package,       Types::Type,       Types::Classifier,
                             Types::Feature,   Types::PartUsage,     Types::PartDefinition,
                             Types::Class,     Types::AttributeUsage, Types::Connector};
  for (std::size_t i = 0; i + 1 < element_count; ++i) static_cast<void>(document->create_element(kinds[i % 10]));
  return document;
}

void BM_SilentRuleOverTenKinds(benchmark::State& state) {
  const Ref<SysMLDocument> document = ten_kinds();
  const StaticModelValidationRuleFn<NodeRef<const Element>, void, Silent> rule(Silent::info(), {});
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  const BasicValidationContext context{&rule, ValidationTiming::OnType, document,
                                       ValidationReporter{&collector, &Collector::report}, {}, {}, &resource};
  const AllocationCount allocations(state);
  for (auto _ : state) rule.do_validate(context);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * element_count));
}
BENCHMARK(BM_SilentRuleOverTenKinds);

/// A package two levels down: its path has three segments.
struct ReportBench {
  Ref<SysMLDocument> document =
      SysMLDocument::create(DocumentOptions::for_url(boost::urls::url("memory://bench-report.sysml")));
  const StaticModelValidationRuleFn<NodeRef<const Namespace>, void, Loud> rule{Loud::info(), {}};
  Collector collector;
  std::pmr::unsynchronized_pool_resource resource;
  BasicValidationContext context{&rule, ValidationTiming::OnType, document,
                                 ValidationReporter{&collector, &Collector::report}, {}, {}, &resource};
  Namespace* leaf = nullptr;

  ReportBench() {
    using Args = vorlan::sysml::detail::RelatedElements::EmplaceArgs;
    Namespace* owner = &document->root_namespace();
    for (const char* name : {"Vehicle", "Powertrain", "Engine"}) {
      Namespace& next = document->create_element<Package>();
      next.set_declared_name(StringID(name));
      static_cast<void>(owner->children().emplace_relationship(Args{next, Types::OwningMembership}));
      owner = &next;
    }
    leaf = owner;
  }
};

void BM_ReportWithElementPath(benchmark::State& state) {
  ReportBench bench;
  const ModelValidationContext context(bench.context);
  for (auto _ : state) {
    context.report(DiagnosticArgs{.segment = NodeSegment{bench.leaf}}, "Element {} is here", *bench.leaf);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(bench.collector.count));
}
BENCHMARK(BM_ReportWithElementPath);

void BM_RuleRunOverASmallDocument(benchmark::State& state) {
  // The walk's fixed cost for a rule over a wide class (the namespace kinds)
  // on a document of four namespaces: every report included.
  ReportBench bench;
  for (auto _ : state) bench.rule.do_validate(bench.context);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_RuleRunOverASmallDocument);

}  // namespace
