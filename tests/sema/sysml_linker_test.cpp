// Name resolution through text builds against the OMG library: the
// scoping rules, the messages, and the application of targets.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "sema/scope_query.hpp"
#include "sema_test_support.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;
using testing::first_general;
using testing::library_build;
using testing::messages;

// The apply set is exactly the concrete relationship kinds.
constexpr std::size_t concrete_relationships = [] {
  std::size_t n = 0;
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (class_kinds::Relationship.contains(kind) && is_concrete_kind(kind)) ++n;
  }
  return n;
}();
static_assert(concrete_relationships == 43);
static_assert(kind_sets::concrete.count() - concrete_relationships == 122);

TEST(SysmlLinker, CorpusScopingAndCircularLinkWithoutDiagnostic) {
  const auto build = library_build();
  const std::filesystem::path dir = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus/kerml/Simple Tests";
  for (const char* file : {"Scoping.kerml", "Circular.kerml"}) {
    const TextBuildResult result = build_document_from_text(testing::read_text(dir / file), build.options(true));
    EXPECT_TRUE(result.ok) << file << ": " << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
    EXPECT_EQ(result.document->build_state(), BuildState::Built);
  }
}

TEST(SysmlLinker, GlobalMarkerSkipsEnclosingScopes) {
  const auto build = library_build();
  const std::filesystem::path dir = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus/kerml/Simple Tests";
  const TextBuildResult result = build_document_from_text(testing::read_text(dir / "Scoping.kerml"), build.options(true));
  ASSERT_TRUE(result.ok);
  const Element* quoted = first_general(find(*result.document, "Scoping::P1::P4::D"));
  const Element* global = first_general(find(*result.document, "Scoping::P1::P4::E"));
  const Element* local = first_general(find(*result.document, "Scoping::P1::P4::C"));
  ASSERT_NE(quoted, nullptr);
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(quoted, find(*result.document, "Scoping::P1::$::Objects::Object"));
  EXPECT_EQ(local, find(*result.document, "Scoping::P1::Objects::Object"));
  EXPECT_EQ(global->document_ptr()->document_tier(), DocumentTier::StandardLibrary);
  EXPECT_EQ(global->name()->view(), "Object");
}

struct TargetCase {
  const char* name;
  const char* text;
  const char* holder;    // the element whose first heritage target is checked
  const char* expected;  // its expected target
};

class SysmlLinkerTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SysmlLinkerTargets, ResolvesToTheExpectedElement) {
  const TargetCase& c = GetParam();
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(c.text, build.options(false));
  ASSERT_TRUE(result.ok) << (result.diagnostics.empty() ? "" : result.diagnostics[0].message);
  const Element* holder = find(*result.document, c.holder);
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(first_general(holder), find(*result.document, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, SysmlLinkerTargets,
    ::testing::Values(
        TargetCase{"OwnBeforeImported", "package Q { part def T; } package R { import Q::*; part def T; part x : T; }",
                   "R::x", "R::T"},
        TargetCase{"ImportedBeforeInherited",
                   "package Q { part def T; } part def B { part def T; } part def C :> B { import Q::*; part x : T; }",
                   "C::x", "Q::T"},
        TargetCase{"InheritedProtected", "part def B { protected part def T; } part def C :> B { part x : T; }", "C::x",
                   "B::T"},
        TargetCase{"RedefinitionFindsTheGeneralsMember",
                   "part def B { attribute a; } part def C :> B { attribute a redefines a; }", "C::a", "B::a"},
        // The general redefined the member away; the redefinition still
        // names it.
        TargetCase{"RedefinitionReachesAMemberTheGeneralRedefined",
                   "part def B { attribute a; } part def C :> B { attribute b redefines a; } "
                   "part def D :> C { attribute x redefines a; }",
                   "D::x", "B::a"},
        TargetCase{"RedefinitionPrefersTheVisibleMember",
                   "part def B { attribute a; } part def C :> B { attribute b redefines a; } "
                   "part def E { attribute a; } part def D :> C, E { attribute x redefines a; }",
                   "D::x", "E::a"},
        TargetCase{"RedefinitionPrefersTheNearestRedefiningMember",
                   "part def B { attribute a; } part def C :> B { attribute a redefines a; } "
                   "part def D :> C { attribute x redefines a; }",
                   "D::x", "C::a"},
        TargetCase{"QualifiedPublic", "package P { part def T; } part x : P::T;", "x", "P::T"},
        TargetCase{"DeclaredLater", "package P { part a : A; part def A; }", "P::a", "P::A"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

struct MessageCase {
  const char* name;
  const char* text;
  const char* message;
};

class SysmlLinkerMessages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(SysmlLinkerMessages, ReportsExactlyOnce) {
  const MessageCase& c = GetParam();
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text(c.text, build.options(false));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(messages(result), std::vector<std::string>{c.message});
  for (const Diagnostic& d : result.diagnostics) EXPECT_EQ(code_text(d.code), "reference-error");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SysmlLinkerMessages,
    ::testing::Values(
        MessageCase{"Unknown", "part x : Nowhere;", "No Type named 'Nowhere' found."},
        MessageCase{"PrivateThroughQualifiedName", "package P { private part def T; } part x : P::T;",
                    "No Type named 'T' found."},
        MessageCase{"UnknownQualifier", "part x : Nowhere::T;", "No Namespace named 'Nowhere' found."},
        MessageCase{"NonNamespaceQualifier", "package P { comment C /* c */ } part x : P::C::T;",
                    "Expected Namespace element but found Comment (P::C)"},
        MessageCase{"RedefinedMemberIsHidden",
                    "part def B { attribute a; } part def C :> B { attribute b redefines a; } "
                    "part def D :> C { attribute x :> a; }",
                    "No Feature named 'a' found."},
        MessageCase{"PrivateMemberOfGeneralIsNotFound",
                    "part def B { private attribute a; } part def C :> B { attribute a redefines a; }",
                    "No Feature named 'a' found."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

TEST(SysmlLinker, TypingToAPackageIsAKindMismatch) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text("package P; part x : P;", build.options(false));
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_NE(result.diagnostics[0].message.find("element but found Package (P)"), std::string::npos)
      << result.diagnostics[0].message;
}

TEST(SysmlLinker, RecordsInsideSyntaxErrorsAreNeverApplied) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text("part x : A ::: ; part def A;", build.options(false));
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.document->build_state(), BuildState::Parsed);
  // Linking such a model anyway stays safe.
  TextBuildResult linked{result.document, {}, false};
  link_single_document(linked, *result.document, build.options(false));
  EXPECT_EQ(result.document->build_state(), BuildState::Built);
}

// ---------------------------------------------------------------------------
// Text builds

TEST(TextBuild, ParseErrorStopsBeforeLinking) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text("part def ;; A :", build.options(false));
  EXPECT_FALSE(result.ok);
  ASSERT_FALSE(result.diagnostics.empty());
  EXPECT_EQ(result.document->build_state(), BuildState::Parsed);
  for (const ReferenceRecord& record : result.document->parse_result()->references) {
    EXPECT_EQ(reference_state(record), ReferenceState::unresolved);
  }
}

TEST(TextBuild, CleanTextIsOkAndBuilt) {
  const auto build = library_build();
  const TextBuildResult result = build_document_from_text("part def A; part a : A;", build.options(false));
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.diagnostics.empty());
  EXPECT_EQ(result.document->build_state(), BuildState::Built);
}

TEST(TextBuild, UnknownNameWithoutLibrary) {
  TextBuildOptions options{false, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr};
  const TextBuildResult result = build_document_from_text("part a : A;", options);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(messages(result), std::vector<std::string>{"No Type named 'A' found."});
}

// 20,000 levels of nesting, specialisation and import, each text built and
// linked on a thread whose stack (256 KiB) anything recursing once per level
// would overflow.
TEST(TextBuild, DeepModelsNeedNoDeepStack) {
  constexpr int depth = 20000;
  std::string specialisations = "part def T0;\n";
  std::string imports = "package Q0 { part def Z; }\n";
  for (int i = 1; i <= depth; ++i) {
    specialisations += fmt::format("part def T{} :> T{};\n", i, i - 1);
    imports += fmt::format("package Q{} {{ public import Q{}::*; }}\n", i, i - 1);
  }
  specialisations += fmt::format("part def U :> T{} {{ part x : Unknown; }}\n", depth);
  imports += fmt::format("part x : Q{}::Z;\n", depth);
  // The innermost package names the outermost scope's `T` (20,000 scopes
  // out) and its own `Z` through every level (a name of 20,001 segments).
  std::string nested = "part def T;\n";
  std::string path = "p0";
  for (int i = 0; i < depth; ++i) {
    nested += fmt::format("package p{} {{\n", i);
    if (i > 0) path += fmt::format("::p{}", i);
  }
  nested += fmt::format("part def Z; part x : T; part y : {}::Z; part z : Missing;\n", path);
  nested.append(depth, '}');

  test_support::run_on_small_stack([&] {
    TextBuildOptions options{false, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr};
    const TextBuildResult chain = build_document_from_text(specialisations, options);
    EXPECT_EQ(messages(chain), std::vector<std::string>{"No Type named 'Unknown' found."});
    const TextBuildResult imported = build_document_from_text(imports, options);
    EXPECT_TRUE(testing::linked_ok(imported)) << (imported.diagnostics.empty() ? "" : imported.diagnostics[0].message);
    const TextBuildResult deep = build_document_from_text(nested, options);
    EXPECT_EQ(messages(deep), std::vector<std::string>{"No Type named 'Missing' found."});
    const Element* innermost = find(*deep.document, path);
    ASSERT_NE(innermost, nullptr);
    const Element* z = find(*deep.document, path + "::Z");
    EXPECT_EQ(first_general(find(*deep.document, path + "::x")), find(*deep.document, "T"));
    EXPECT_EQ(first_general(find(*deep.document, path + "::y")), z);
  });
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// Every example model, each text built on its own against the library:
// whatever it contains, linking ends without a contract failure.
TEST(SysmlLinker, EveryCorpusModelLinksWithoutContractFailure) {
  const auto build = library_build();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(VORLAN_SHARED_DIR) / "corpus")) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    SCOPED_TRACE(file.string());
    const TextBuildResult result =
        build_document_from_text(testing::read_text(file), build.options(file.extension() == ".kerml"));
    EXPECT_NE(result.document.get(), nullptr);
  }
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// The parser's warnings come back before the analysis diagnostics and do
// not decide `ok`.
TEST(TextBuild, ParserWarningsAreKeptBeforeTheAnalysisDiagnostics) {
  const TextBuildOptions options = testing::library_build().options(false);
  const TextBuildResult clean = build_document_from_text("part def 'A\\q';", options);
  ASSERT_EQ(clean.diagnostics.size(), 1U);
  EXPECT_EQ(clean.diagnostics[0].severity, DiagnosticSeverity::Warning);
  EXPECT_TRUE(clean.ok);
  const TextBuildResult failing = build_document_from_text("part def 'A\\q'; part x : Missing;", options);
  ASSERT_EQ(failing.diagnostics.size(), 2U);
  EXPECT_EQ(failing.diagnostics[0].severity, DiagnosticSeverity::Warning);
  EXPECT_EQ(failing.diagnostics[1].message, "No Type named 'Missing' found.");
  EXPECT_FALSE(failing.ok);
}

}  // namespace
}  // namespace vorlan::sysml
