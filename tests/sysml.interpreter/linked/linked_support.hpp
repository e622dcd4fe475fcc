#pragma once
// Models linked against the OMG library (built once per process), and the
// outcome of evaluating one of their elements with the library's cache.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/references.hpp"
#include "sysml.stdlib/cached.hpp"
#include "tests/sema/sema_test_support.hpp"

namespace vorlan::sysml::vm::testing {

using sysml::testing::find;
using sysml::testing::library_build;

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

/// A text built and linked against the library; the analysis must be clean.
inline TextBuildResult link_text(std::string_view text, bool kerml = false) {
  TextBuildResult result = build_document_from_text(text, library_build().options(kerml));
  std::string messages;
  for (const Diagnostic& d : result.diagnostics) messages += d.message + "; ";
  EXPECT_TRUE(result.ok) << text << "\n" << messages;
  return result;
}

inline EvaluationOptions library_options(bool quantities = false) {
  EvaluationOptions options;
  options.stdlib = library_build().cache;
  options.experimental_quantities = quantities;
  return options;
}

inline Outcome evaluate(Compiler& compiler, const Element& entry, const EvaluationOptions& options) {
  EvaluationResult result = compiler.evaluate(entry, options);
  EXPECT_EQ(result.report.fatal, !result.value.has_value());
  return Outcome{std::move(result.value),
                 std::vector<Diagnostic>(result.report.diagnostics.begin(), result.report.diagnostics.end())};
}

/// Points a membership that the linker left unresolved at `referent`, as
/// it will resolve it (the linker does not resolve the target of a chain
/// after a cast, nor the element of a metadata access, yet).
inline void link_membership(const Element* membership, const Element& referent) {
  ASSERT_NE(membership, nullptr);
  auto& relationship = const_cast<Relationship&>(static_cast<const Relationship&>(*membership));
  const auto applied = apply_reference_to(relationship, const_cast<Element&>(referent),
                                          ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true);
  ASSERT_TRUE(applied.has_value());
}

// `prefix.conversionFactor` of ConversionByPrefix is a chain the library's
// linker leaves unresolved for now; it is linked by hand, as the linker
// will, before the first prefixed unit evaluates.
inline void link_prefix_chain() {
  static const bool linked = [] {
    for (const basic_shared_document_t& shared : sysml::testing::library().documents) {
      const auto& document = static_cast<const SysMLDocument&>(*shared.unsafe_get());
      const Element* factor = find(document, "MeasurementReferences::ConversionByPrefix::conversionFactor");
      if (factor == nullptr) continue;
      const Expression* value = static_cast<const Feature*>(factor)->feature_value_expression();
      if (value == nullptr || value->type_id() != Types::FeatureChainExpression) return false;
      const auto& chain = static_cast<const FeatureChainExpression&>(*value);
      if (chain.target_feature() == nullptr || is_placeholder(*chain.target_feature())) {
        link_membership(chain.target_feature_member().membership(), *library_build().cache->unit_prefix_factor());
      }
      return true;
    }
    return false;
  }();
  ASSERT_TRUE(linked);
}

/// The element at a qualified name of plain names; a failure when missing.
inline const Element& at(const TextBuildResult& model, std::string_view path) {
  const Element* element = find(*model.document, path);
  if (element == nullptr) {
    ADD_FAILURE() << "no element at " << path;
    throw std::runtime_error("missing element");
  }
  return *element;
}

}  // namespace vorlan::sysml::vm::testing
