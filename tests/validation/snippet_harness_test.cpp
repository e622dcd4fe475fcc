// The harness itself: code filters, several documents, lint sections,
// related entries into the library, and build diagnostics that fail a row
// unless allowed.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "snippet_harness.hpp"

namespace vorlan::sysml::testing {
namespace {

const Finding explicit_import{"import-explicit-visibility", 1, "Imports must have explicit visibility.",
                              "import ScalarValues::Real;", {}};

TEST(SnippetHarness, Runs) {
  struct Row {
    std::string name;
    std::vector<Snippet> snippets;
    SnippetOptions options;
    std::vector<Finding> expected;
  };
  std::vector<Row> rows;
  rows.push_back({"all codes", {{"a.sysml", "import ScalarValues::Real;", Lang::SysML}}, {}, {explicit_import}});
  rows.push_back({"a filter that excludes",
                  {{"a.sysml", "import ScalarValues::Real;", Lang::SysML}},
                  SnippetOptions{.codes = {"import-top-level-visibility"}},
                  {}});
  rows.push_back({"two documents in order",
                  {{"b.sysml", "import ScalarValues::Real;", Lang::SysML},
                   {"a.kerml", "package Q; public import Q::*;", Lang::KerML}},
                  {},
                  {explicit_import, {"import-top-level-visibility", 1, "Top level import must be private.", "public", {}}}});
  rows.push_back({"a lint section",
                  {{"a.sysml", "import ScalarValues::Real;", Lang::SysML}},
                  SnippetOptions{.lint = conf::Lint{conf::DiagnosticSeverity::Off, conf::MultiplicityBoundType::Natural}},
                  {explicit_import}});
  rows.push_back({"the same names again: earlier runs are gone",
                  {{"b.sysml", "package Q; private import Q::*;", Lang::SysML}},
                  {},
                  {}});
  rows.push_back({"allowed syntax errors",
                  {{"broken.sysml", "part def A { part } import ScalarValues::Real;", Lang::SysML}},
                  SnippetOptions{.allow_build_diagnostics = true},
                  {explicit_import}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(validate_snippets(row.snippets, row.options), row.expected);
  }
}

TEST(SnippetHarness, BuildDiagnosticsFailTheRow) {
  EXPECT_NONFATAL_FAILURE(static_cast<void>(validate_snippet("part def A { part", Lang::SysML)), "parser:");
}

}  // namespace
}  // namespace vorlan::sysml::testing
