#pragma once
// Models built from text for the compiler tests, evaluated with a compiler
// that records its diagnostics.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "tests/sysml.model/queries/model_text.hpp"

namespace vorlan::sysml::vm::testing {

using query_test::build;
using query_test::Model;

struct Outcome {
  std::optional<Value> value;
  std::vector<Diagnostic> diagnostics;

  [[nodiscard]] std::string text() const { return value ? fmt::format("{}", *value) : std::string("<none>"); }
  [[nodiscard]] std::string messages() const {
    std::string out;
    for (const Diagnostic& d : diagnostics) {
      out += fmt::format("{}[{}:{}]", out.empty() ? "" : "; ", code_text(d.code), d.message);
    }
    return out;
  }
};

inline Outcome evaluate(Compiler& compiler, const Element& entry, EvaluationOptions options = {}) {
  EvaluationResult result = compiler.evaluate(entry, options);
  EXPECT_EQ(result.report.fatal, !result.value.has_value());
  return Outcome{std::move(result.value),
                 std::vector<Diagnostic>(result.report.diagnostics.begin(), result.report.diagnostics.end())};
}

/// The value of `attribute x = <expression>;` in a package.
inline Outcome evaluate_text(std::string_view expression, std::uint64_t max_steps = Compiler::default_max_steps) {
  const Model model = build(fmt::format("package T {{ attribute x = {}; }}", expression));
  EXPECT_TRUE(model.diagnostics.empty()) << expression;
  Compiler compiler(max_steps);
  return evaluate(compiler, model.named<Feature>("x"));
}

/// Makes the document a standard-library document.
inline void make_library(const Model& model) { model.document().change_document_tier(DocumentTier::StandardLibrary); }

}  // namespace vorlan::sysml::vm::testing
