// The interpreter behind analysis's evaluator seam, end to end against the
// OMG library: filtered imports hide what their conditions reject, bounds
// are evaluated, semantic metadata adds its supertype; with the null
// evaluator none of it happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysml.cli/evaluator.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "tests/sema/sema_test_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;

TextBuildOptions options(bool interpreter) {
  TextBuildOptions built = testing::library_build().options(false);
  if (interpreter) built.evaluator = cli::make_interpreter_evaluator();
  return built;
}

std::vector<std::string> errors(const TextBuildResult& result) {
  std::vector<std::string> out;
  for (const Diagnostic& d : result.diagnostics) out.push_back(fmt::format("{}: {}", code_text(d.code), d.message));
  return out;
}

constexpr std::string_view filtered = R"(package F {
  private import ScalarValues::Boolean;
  metadata def Safety { attribute isMandatory : Boolean; }
  part vehicle {
    part bumper { @Safety { isMandatory = true; } }
    part wheel;
  }
  package SafetyFeatures { public import vehicle::**[@Safety]; }
  package Everything { public import vehicle::**; }
  part a :> SafetyFeatures::bumper;
  part b :> SafetyFeatures::wheel;
  part c :> Everything::wheel;
})";

TEST(InterpreterEvaluator, AFilteredImportHidesWhatItsConditionRejects) {
  const TextBuildResult built = build_document_from_text(filtered, options(true));
  const std::vector<std::string> found = errors(built);
  ASSERT_EQ(found.size(), 1u) << fmt::format("{}", fmt::join(found, "\n"));
  EXPECT_NE(found[0].find("'wheel'"), std::string::npos) << found[0];
  EXPECT_EQ(testing::first_general(find(*built.document, "F::a")), find(*built.document, "F::vehicle::bumper"));
  EXPECT_EQ(testing::first_general(find(*built.document, "F::c")), find(*built.document, "F::vehicle::wheel"));
}

TEST(InterpreterEvaluator, WithTheNullEvaluatorEveryFilterAdmitsEverything) {
  const TextBuildResult built = build_document_from_text(filtered, options(false));
  EXPECT_TRUE(errors(built).empty()) << fmt::format("{}", fmt::join(errors(built), "\n"));
  EXPECT_EQ(testing::first_general(find(*built.document, "F::b")), find(*built.document, "F::vehicle::wheel"));
}

TEST(InterpreterEvaluator, BoundsAreEvaluated) {
  const TextBuildResult built =
      build_document_from_text("package B { part p[3]; part q[*]; part r[1..*]; part s[2..5]; }", options(true));
  EXPECT_TRUE(errors(built).empty()) << fmt::format("{}", fmt::join(errors(built), "\n"));
  std::vector<CachedBounds> bounds;
  built.document->for_each_live(Types::MultiplicityRange, [&](Element& element) {
    const auto& range = static_cast<const MultiplicityRange&>(element);
    if (range.has_cached_bounds()) bounds.push_back(range.cached_bounds());
  });
  EXPECT_EQ(bounds, (std::vector<CachedBounds>{{3, 4}, {0, std::nullopt}, {1, std::nullopt}, {2, 6}}));
}

TEST(InterpreterEvaluator, SemanticMetadataAddsItsBaseType) {
  const TextBuildResult built = build_document_from_text(R"(package M {
  private import Metaobjects::SemanticMetadata;
  metadata def Sem :> SemanticMetadata {
    part base;
    :>> baseType = base meta SysML::Usage;
  }
  part u { @Sem; }
})",
                                                         options(true));
  const std::vector<std::string> found = errors(built);
  EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
  const auto* u = static_cast<const Type*>(find(*built.document, "M::u"));
  ASSERT_NE(u, nullptr);
  std::vector<std::string> implied;
  const GenericRelatedElements& heritage = u->heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    const Element* relationship = heritage.relationships()[i];
    if (relationship != nullptr && relationship->is_implied() && heritage.elements()[i] != nullptr) {
      implied.push_back(fmt::format("{} {}", type_name(relationship->type_id()), heritage.elements()[i]->path()));
    }
  }
  // The implicit supertype and the one the metadata names.
  EXPECT_EQ(std::ranges::count(implied, std::string("Subsetting M::Sem::base")), 1)
      << fmt::format("{}", fmt::join(implied, ", "));
}

// The shape of the corpus's user keywords: the base type is named through
// an import of the enclosing package, the metadata is applied as a keyword
// and as an annotation, and the usages redefine a member that only the base
// type gives them.
TEST(InterpreterEvaluator, UserKeywordsReachTheMembersOfTheirBaseType) {
  constexpr std::string_view text = R"(package K {
  package Lib { abstract occurrence situations[*] { attribute probability; } }
  private import Lib::*;
  private import Metaobjects::SemanticMetadata;
  metadata def situation :> SemanticMetadata { :>> baseType = situations meta SysML::Usage; }
  #situation occurrence keyword { :>> probability = 1; }
  occurrence annotated { @situation; :>> probability = 2; }
  occurrence plain { :>> probability = 3; }
})";
  const TextBuildResult built = build_document_from_text(text, options(true));
  // Only the usage without the metadata misses the member.
  EXPECT_EQ(errors(built), std::vector<std::string>{"reference-error: No Feature named 'probability' found."});
  for (const char* path : {"K::keyword", "K::annotated"}) {
    const auto* usage = static_cast<const Type*>(find(*built.document, path));
    ASSERT_NE(usage, nullptr) << path;
    EXPECT_TRUE(usage->specializes(*static_cast<const Type*>(find(*built.document, "K::Lib::situations")))) << path;
  }
  // With the null evaluator the metadata adds nothing, silently: the
  // members stay unresolved and no metadata diagnostic is reported.
  const TextBuildResult null_built = build_document_from_text(text, options(false));
  EXPECT_EQ(errors(null_built).size(), 3u) << fmt::format("{}", fmt::join(errors(null_built), "\n"));
}

}  // namespace
}  // namespace vorlan::sysml
