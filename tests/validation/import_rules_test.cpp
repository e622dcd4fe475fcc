// The element and import rules on texts, on an edited model, and over the
// OMG library and example corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "sema/implicit_supertypes.hpp"
#include "snippet_harness.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/import.hpp"

namespace vorlan::sysml::testing {
namespace {

const std::vector<std::string> codes{"element-is-implied-included", "import-explicit-visibility",
                                     "import-top-level-visibility"};

TEST(ImportRules, ImportsOnText) {
  struct Row {
    std::string text;
    Lang lang;
    std::vector<Finding> expected;
  };
  const Finding explicit_visibility{"import-explicit-visibility", 1, "Imports must have explicit visibility.",
                                    "import ScalarValues::Boolean;", {}};
  const std::vector<Row> rows{
      {"import ScalarValues::Boolean;", Lang::SysML, {explicit_visibility}},
      {"import ScalarValues::Boolean;", Lang::KerML, {explicit_visibility}},
      {"public import ScalarValues::Boolean;",
       Lang::SysML,
       {{"import-top-level-visibility", 1, "Top level import must be private.", "public", {}}}},
      {"protected import ScalarValues::*;",
       Lang::SysML,
       {{"import-top-level-visibility", 1, "Top level import must be private.", "protected", {}}}},
      {"private import ScalarValues::Boolean;", Lang::SysML, {}},
      {"package P { public import ScalarValues::Boolean; }", Lang::SysML, {}},
      {"package P { private import ScalarValues::*; }", Lang::KerML, {}},
      {"package P { import ScalarValues::Boolean; }",
       Lang::SysML,
       {{"import-explicit-visibility", 1, "Imports must have explicit visibility.", "import ScalarValues::Boolean;",
         {}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(validate_snippet(row.text, row.lang, codes), row.expected);
  }
}

TEST(ImportRules, ImpliedRelationshipsOfAnIncompleteElement) {
  // Text never triggers the rule; an edit that adds implied relationships
  // to an element still marked incomplete does.
  struct Row {
    std::string name;
    int implied;
    bool complete;
    std::size_t findings;
  };
  const std::vector<Row> rows{
      {"untouched", 0, false, 0},
      {"one implied", 1, false, 1},
      {"three implied: one finding", 3, false, 1},
      {"three implied, included", 3, true, 0},
  };
  const std::string text = "part def A;\npart def B;\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SnippetOptions options;
    options.codes = codes;
    options.edit = [&row](std::span<SysMLDocument* const> models) {
      std::vector<Element*> parts;
      for (Element& element : models[0]->pool_range(Types::PartDefinition)) parts.push_back(&element);
      ASSERT_EQ(parts.size(), 2U);
      auto& a = static_cast<Type&>(*parts[0]);
      // Analysis implied A's library supertype; the rows count their own.
      sema::remove_implied_relationships(a);
      for (int i = 0; i < row.implied; ++i) {
        Element& r = *a.heritage()
                          .emplace_relationship(detail::RelatedElements::EmplaceArgs{*parts[1], Types::Subclassification})
                          .relationship;
        r.set_implied(true);
      }
      a.set_sema_state(row.complete ? 2 : 0);
    };
    const std::vector<Finding> findings = validate_snippets({Snippet{"implied.sysml", text, Lang::SysML}}, options);
    ASSERT_EQ(findings.size(), row.findings);
    if (!findings.empty()) {
      EXPECT_EQ(findings[0].code, "element-is-implied-included");
      EXPECT_EQ(findings[0].message, "Element cannot have implied relationships included");
      EXPECT_EQ(findings[0].text, "part def A;");
    }
  }
}

TEST(ImportRules, AVisibilitySetByAProgram) {
  // No visibility word in the text to point at: the whole import.
  SnippetOptions options;
  options.codes = codes;
  options.edit = [](std::span<SysMLDocument* const> models) {
    for (Element& element : models[0]->pool_range(Types::MembershipImport)) {
      ASSERT_TRUE(static_cast<Import&>(element).set_visibility(VisibilityKind::Public));
    }
  };
  EXPECT_EQ(validate_snippets({Snippet{"set.sysml", "import ScalarValues::Boolean;", Lang::SysML}}, options),
            (std::vector<Finding>{{"import-top-level-visibility", 1, "Top level import must be private.",
                                   "import ScalarValues::Boolean;", {}}}));
}

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

TEST(ImportRules, TheLibraryAndTheCorpusPass) {
  SnippetOptions options;
  options.codes = codes;
  EXPECT_EQ(validate_library(options), std::vector<Finding>{});

  const std::filesystem::path root = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus";
  std::vector<Snippet> corpus;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".sysml" && extension != ".kerml")) continue;
    std::string name = std::filesystem::relative(entry.path(), root).string();
    std::ranges::replace(name, '/', '_');
    std::ranges::replace(name, ' ', '_');
    corpus.push_back({name, read(entry.path()), extension == ".kerml" ? Lang::KerML : Lang::SysML});
  }
  ASSERT_GT(corpus.size(), 200U);
  options.allow_build_diagnostics = true;  // this checks the rules, not the corpus's syntax
  EXPECT_EQ(validate_snippets(corpus, options), std::vector<Finding>{});
}

}  // namespace
}  // namespace vorlan::sysml::testing
