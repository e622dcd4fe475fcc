// Cross features of end features: the typings, featurings and cross
// subsettings analysis implies for an end's owned cross feature (two, three
// and four ends), the diagnostic of an end without an opposite, redefined
// ends, and a reset that takes everything away again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sema/evaluator_rules.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/sexp.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;

TextBuildOptions no_library() {
  return TextBuildOptions{false, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr};
}

constexpr std::string_view text = R"(package P {
  part def A; part def B; part def C; part def D;
  connection def One { end [1] part a : A; }
  connection def Two { end [1] part a : A; end part b : B; }
  connection def Three { end [1] part a : A; end part b : B; end part c : C; }
  connection def Four { end [1] part a : A; end part b : B; end part c : C; end part d : D; }
  connection def Sub :> Two { end [1] part a2 :>> a : A; end part b2 :>> b : B; }
  connection def Crossed { end [1] part a : A crosses b; end part b : B; }
})";

const Feature& feature(const SysMLDocument& document, std::string_view path) {
  const Element* element = find(document, path);
  EXPECT_NE(element, nullptr) << path;
  return static_cast<const Feature&>(*element);
}

const Feature& cross_of(const Feature& end) {
  const Feature* x = end.find_owned_cross_feature();
  EXPECT_NE(x, nullptr);
  return *x;
}

/// "Kind target" of a list's implied rows; a target without a path (a new
/// feature) prints as "(new)".
std::vector<std::string> implied(const GenericRelatedElements& rows) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Element* relationship = rows.relationships()[i];
    const Element* target = rows.elements()[i];
    if (relationship == nullptr || !relationship->is_implied() || target == nullptr) continue;
    const std::string path = fmt::format("{}", target->path());
    out.push_back(fmt::format("{} {}", type_name(relationship->type_id()),
                              path.empty() ? "(new)" : path));
  }
  return out;
}

std::vector<std::string> heritage_of(const Feature& f) { return implied(f.heritage_list()); }
std::vector<std::string> featurings_of(const Feature& f) { return implied(f.type_relationships_list()); }

std::vector<const Diagnostic*> crossing_diagnostics(const TextBuildResult& result) {
  std::vector<const Diagnostic*> out;
  for (const Diagnostic& d : result.diagnostics) {
    if (code_text(d.code) == "feature-crossing-specialization") out.push_back(&d);
  }
  return out;
}

// The chain the end cross-subsets, as the paths of its features.
std::vector<const Element*> crossed_chain(const Feature& end) {
  std::vector<const Element*> out;
  const GenericRelatedElements& heritage = end.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] != Types::CrossSubsetting || heritage.elements()[i] == nullptr) continue;
    const auto& chain = static_cast<const Feature&>(*heritage.elements()[i]);
    const GenericRelatedElements& rows = chain.type_relationships_list();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows.relationship_kinds()[r] == Types::FeatureChaining) out.push_back(rows.elements()[r]);
    }
  }
  return out;
}

std::size_t body_rows(const Feature& end, Types kind) {
  std::size_t n = 0;
  for (const Types k : end.children_list().relationship_kinds()) n += k == kind ? 1 : 0;
  return n;
}

TEST(CrossFeatures, TwoEndsTypeFeatureAndCrossSubsetTheChainThroughTheOtherEnd) {
  const TextBuildResult built = build_document_from_text(text, no_library());
  const SysMLDocument& document = *built.document;
  const Feature& a = feature(document, "P::Two::a");
  const Feature& x = cross_of(a);
  EXPECT_EQ(heritage_of(x), (std::vector<std::string>{"FeatureTyping P::A"}));
  EXPECT_EQ(featurings_of(x), (std::vector<std::string>{"TypeFeaturing P::B"}));
  EXPECT_EQ(crossed_chain(a), (std::vector<const Element*>{find(document, "P::Two::b"), &x}));
  EXPECT_EQ(body_rows(a, Types::Membership), 0u);
  // The end without a cross feature is left alone.
  EXPECT_TRUE(crossed_chain(feature(document, "P::Two::b")).empty());
}

TEST(CrossFeatures, OneEndIsOneErrorOnTheCrossFeatureWhichKeepsItsTypings) {
  const TextBuildResult built = build_document_from_text(text, no_library());
  const auto found = crossing_diagnostics(built);
  ASSERT_EQ(found.size(), 1u);
  const Feature& x = cross_of(feature(*built.document, "P::One::a"));
  EXPECT_EQ(found[0]->message, "Invalid cross-feature - no opposite owned end feature found.");
  EXPECT_EQ(found[0]->severity, DiagnosticSeverity::Error);
  EXPECT_TRUE(found[0]->related_information.empty());
  EXPECT_EQ(found[0]->segment, DocumentSegment::from_node(x));
  EXPECT_EQ(heritage_of(x), (std::vector<std::string>{"FeatureTyping P::A"}));
}

TEST(CrossFeatures, ThreeAndFourEndsBuildTheCartesianProductFeatures) {
  const TextBuildResult built = build_document_from_text(text, no_library());
  const SysMLDocument& document = *built.document;
  for (const auto& [type, products] : {std::pair{"P::Three", 1u}, std::pair{"P::Four", 2u}}) {
    SCOPED_TRACE(type);
    const Feature& a = feature(document, fmt::format("{}::a", type));
    const Feature& x = cross_of(a);
    ASSERT_EQ(body_rows(a, Types::Membership), 1u);
    // The Membership holds the chain of product features.
    const Membership* holder = nullptr;
    const GenericRelatedElements& body = a.children_list();
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body.relationship_kinds()[i] == Types::Membership) holder = static_cast<const Membership*>(body.relationships()[i]);
    }
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->is_implied());
    EXPECT_EQ(holder->member_element(), &a);
    std::vector<const Feature*> chain;
    for (const Element* child : holder->children_list().elements()) {
      if (child != nullptr && child->type_id() == Types::Feature) chain.push_back(static_cast<const Feature*>(child));
    }
    ASSERT_EQ(chain.size(), products);
    EXPECT_EQ(featurings_of(*chain[0]), (std::vector<std::string>{fmt::format("TypeFeaturing {}::b", type)}));
    EXPECT_EQ(heritage_of(*chain[0]), (std::vector<std::string>{fmt::format("FeatureTyping {}::c", type)}));
    if (products == 2) {
      const Element* first = chain[0];
      const GenericRelatedElements& rows = chain[1]->type_relationships_list();
      ASSERT_EQ(rows.size(), 1u);
      EXPECT_EQ(rows.elements()[0], first);
      EXPECT_EQ(heritage_of(*chain[1]), (std::vector<std::string>{fmt::format("FeatureTyping {}::d", type)}));
    }
    // The crossing feature C, owned by the end, featured by the type.
    const Feature* crossing = nullptr;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body.relationship_kinds()[i] == Types::FeatureMembership) crossing = static_cast<const Feature*>(body.elements()[i]);
    }
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(featurings_of(*crossing), (std::vector<std::string>{fmt::format("TypeFeaturing {}", type)}));
    EXPECT_EQ(crossed_chain(a), (std::vector<const Element*>{crossing, &x}));
    const GenericRelatedElements& x_featurings = x.type_relationships_list();
    ASSERT_EQ(x_featurings.size(), 1u);
    EXPECT_EQ(x_featurings.elements()[0], chain.back());
  }
}

TEST(CrossFeatures, AnEndRedefiningAnEndSubsetsItsCrossFeature) {
  const TextBuildResult built = build_document_from_text(text, no_library());
  const SysMLDocument& document = *built.document;
  const Feature& x2 = cross_of(feature(document, "P::Sub::a2"));
  const Feature& x = cross_of(feature(document, "P::Two::a"));
  bool subsets = false;
  const GenericRelatedElements& heritage = x2.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    subsets |= heritage.relationship_kinds()[i] == Types::Subsetting && heritage.elements()[i] == &x;
  }
  EXPECT_TRUE(subsets);
}

TEST(CrossFeatures, AnExistingCrossSubsettingIsNotAddedAgain) {
  const TextBuildResult built = build_document_from_text(text, no_library());
  // Analysing the same document again without a reset finds the implied
  // cross subsetting and featuring in place: only the typings come again.
  SysMLDocument& document = *built.document;
  const Feature& a = feature(document, "P::Three::a");
  const std::size_t memberships = a.children_list().size();
  Linker linker(std::make_shared<SysMLStaticIndex>());
  const stdlib::Cached cache;
  const auto ignore = [](void*, std::uint32_t, DiagnosticArgs&&, fmt::string_view, fmt::format_args) {};
  const SemaContext context{linker, cache, SemaReporter{nullptr, ignore}};
  sema::transform_cross_feature(const_cast<Feature&>(a), sema::RuleContext{context, 0});
  EXPECT_EQ(a.children_list().size(), memberships);
  EXPECT_EQ(crossed_chain(a).size(), 2u);
}

TEST(CrossFeatures, AWrittenCrossSubsettingIsKeptAndTheCrossFeatureIsStillFeatured) {
  const TextBuildResult built = build_document_from_text(text, no_library());
  const SysMLDocument& document = *built.document;
  const Feature& a = feature(document, "P::Crossed::a");
  std::size_t cross_subsettings = 0;
  for (const Types kind : a.heritage_list().relationship_kinds()) cross_subsettings += kind == Types::CrossSubsetting ? 1 : 0;
  EXPECT_EQ(cross_subsettings, 1u);
  EXPECT_TRUE(heritage_of(a).empty() || std::ranges::none_of(heritage_of(a), [](const std::string& row) {
    return row.starts_with("CrossSubsetting");
  }));
  const Feature& x = cross_of(a);
  // The end's types include those reached through its cross subsetting.
  ASSERT_FALSE(heritage_of(x).empty());
  EXPECT_EQ(heritage_of(x).front(), "FeatureTyping P::A");
  EXPECT_EQ(featurings_of(x), (std::vector<std::string>{"TypeFeaturing P::B"}));
}

TEST(CrossFeatures, TheResetRemovesEverythingAndAnotherAnalysisRebuildsTheSame) {
  TextBuildResult built = build_document_from_text(text, no_library());
  SysMLDocument& document = *built.document;
  const SexpOptions options{2, true, true};
  const std::string first = sexp(*document.root_if_any(), options);
  Linker linker(std::make_shared<SysMLStaticIndex>());
  for (int round = 0; round < 2; ++round) {
    reset_all_references(document, linker, [](const UnexpectedDifferentReference&) {});
    EXPECT_EQ(body_rows(feature(document, "P::Three::a"), Types::FeatureMembership), 0u);
    EXPECT_EQ(body_rows(feature(document, "P::Three::a"), Types::Membership), 0u);
    TextBuildResult again;
    link_single_document(again, document, no_library());
    EXPECT_EQ(sexp(*document.root_if_any(), options), first);
  }
}

}  // namespace
}  // namespace vorlan::sysml
