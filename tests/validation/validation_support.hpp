// Running rule objects by hand: a document built element by element, a
// context over it, and the diagnostics the rule reported (formatted as the
// build formats them).
#pragma once

#include <memory>
#include <memory_resource>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/validation.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml::testing {

/// Collects what a rule reports, as the build does.
struct Collector {
  std::vector<Diagnostic> diagnostics;

  static void report(void* context, const Ref<BasicDocument>& /*document*/, DiagnosticArgs&& args,
                     fmt::string_view format, fmt::format_args format_args) {
    static_cast<Collector*>(context)->diagnostics.push_back(Diagnostic::with_message(std::move(args), format, format_args));
  }
};

/// A model document and what a rule run over it needs.
struct RuleBench {
  Ref<SysMLDocument> document;
  ValidationData data;
  std::pmr::unsynchronized_pool_resource resource;
  Collector collector;

  explicit RuleBench(std::string url = "file:///bench.sysml")
      : document(SysMLDocument::create(DocumentOptions::for_url(boost::urls::url(url)))) {}

  template <typename T>
  T& make() {
    return document->create_element<T>();
  }

  [[nodiscard]] BasicValidationContext context(const ValidationRule& rule, std::stop_token stop = {}) {
    return BasicValidationContext{&rule,
                                  ValidationTiming::OnType,
                                  document,
                                  ValidationReporter{&collector, &Collector::report},
                                  std::move(stop),
                                  ErasedRef(data),
                                  &resource};
  }

  /// Runs the rule once; answers what it reported in this run.
  std::vector<Diagnostic> run(const ValidationRule& rule, std::stop_token stop = {}) {
    collector.diagnostics.clear();
    rule.do_validate(context(rule, std::move(stop)));
    return std::move(collector.diagnostics);
  }
};

}  // namespace vorlan::sysml::testing
