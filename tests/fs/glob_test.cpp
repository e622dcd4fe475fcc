#include "fs/glob.hpp"

#include <gtest/gtest.h>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include "fs/path_text.hpp"
#include "temp_dir.hpp"

namespace vorlan::fs {
namespace {

constexpr MatchFlags workspace = match_anchored | match_whole;

GlobPattern glob(std::string_view text, bool caseless = false) {
  auto r = parse_path_or_glob(text, caseless);
  EXPECT_TRUE(r.has_value()) << text << ": " << (r ? "" : r.error());
  EXPECT_TRUE(r && std::holds_alternative<GlobPattern>(*r)) << text;
  return std::get<GlobPattern>(r.value());
}

TEST(Glob, PlainPathsAreNotPatterns) {
  struct Case {
    std::string_view text, path;
  } cases[] = {
      {"src/models/a.sysml", "src/models/a.sysml"},
      {"a\\*b", "a*b"},  // the only special character is escaped
      {"./x.sysml", "x.sysml"},
      {".", ""},
  };
  for (const auto& c : cases) {
    auto r = parse_path_or_glob(c.text, false);
    ASSERT_TRUE(r) << c.text;
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(*r)) << c.text;
    EXPECT_EQ(std::get<std::filesystem::path>(*r).native(), c.path) << c.text;
  }
}

TEST(Glob, BasesAndExpressions) {
  struct Case {
    std::string_view text, base, regex, directory_regex;
  } cases[] = {
      {"lib/*/x/*.sysml", "lib/", "[^./][^/]*/x/[^./][^/]*\\.sysml", "([^./][^/]*|$)(/x|$)"},
      {"**/*.sysml", "", "([^./][^/]*(/[^./][^/]*)*/?)?[^./][^/]*\\.sysml",
       "(([^./][^/]*(|$)(/[^./][^/]*)*|$)(/?)?|$)"},
      {"*.sysml", "", "[^./][^/]*\\.sysml", ""},
      {"./models/*.sysml", "models/", "[^./][^/]*\\.sysml", ""},
      {".hidden/*.sysml", ".hidden/", "[^./][^/]*\\.sysml", ""},
      {"../shared/*.sysml", "../shared/", "[^./][^/]*\\.sysml", ""},
      {"{a,b}/c", "", "(a|b)/c", "((a|b)|$)"},
      {"[!_]*.md", "", "[^_][^/]*\\.md", ""},
      {"[", "", "\\[", ""},
      {"a]b?", "", "a\\]b[^/]", ""},
      {"x{y", "", "x\\{y", ""},
      {"\\d*", "", "d[^/]*/?", ""},  // an escaped letter is that letter
      {"{a,b/c}/*.sysml", "", "(a|b/c)/[^./][^/]*\\.sysml", ".*"},  // any directory may lead there
  };
  for (const auto& c : cases) {
    const GlobPattern p = glob(c.text);
    EXPECT_EQ(p.base(), c.base) << c.text;
    EXPECT_EQ(p.regex_text(), c.regex) << c.text;
    EXPECT_EQ(p.directory_regex_text(), c.directory_regex) << c.text;
    EXPECT_EQ(p.pattern(), c.text);
  }
  EXPECT_TRUE(glob("**/*.sysml").is_recursive());
  EXPECT_FALSE(glob("*.sysml").is_recursive());
  EXPECT_FALSE(glob("*.sysml").base_path());
  EXPECT_EQ(glob("lib/*.sysml").base_path()->native(), "lib/");
  EXPECT_TRUE(glob("/abs/*.sysml").base_is_absolute());
}

TEST(Glob, Matching) {
  struct Case {
    std::string_view pattern, text;
    MatchFlags flags;
    bool match;
  } cases[] = {
      {"*.sysml", "a.sysml", workspace, true},
      {"*.sysml", ".x.sysml", workspace, false},
      {"*.sysml", "dir/a.sysml", workspace, false},
      {"*foo", "foo", workspace, false},
      {"*foo", "xfoo", workspace, true},
      {"a/**/b", "a/b", workspace, true},
      {"a/**/b", "a/x/y/b", workspace, true},
      {"a/**/b", "a/.git/b", workspace, false},
      {"**/*.sysml", "a.sysml", workspace, true},
      {"**/*.sysml", "x/y/a.sysml", workspace, true},
      {"**/*.sysml", ".git/a.sysml", workspace, false},
      {"**/*.sysml", "x/.git/a.sysml", workspace, false},
      {"*/**/b", "x/b", workspace, true},  // "**" after a wildcard may be empty too
      {"*/**/b", "x/y/z/b", workspace, true},
      {"{a,b}/c", "a/c", workspace, true},
      {"{a,b}/c", "b/c", workspace, true},
      {"{a,b}/c", "ab/c", workspace, false},
      {"[!_]*.md", "x.md", workspace, true},
      {"[!_]*.md", "_x.md", workspace, false},
      {"[", "[", workspace, true},
      {"file?.txt", "file1.txt", workspace, true},
      {"file?.txt", "file/.txt", workspace, false},
      {"a+b(c)*", "a+b(c)x", workspace, true},
      {"my docs/*.sysml", "my docs/a.sysml", workspace, true},
      {"lib/*", "lib/x/y.sysml", match_anchored, true},  // ends at a component boundary
      {"lib/*", "lib/x/y.sysml", workspace, false},
      {"models/*.sysml", "ws/models/a.sysml", 0, true},  // relative base anywhere
      {"models/*.sysml", "ws/models/a.sysml", workspace, false},
      {"models/*.sysml", "ws/xmodels/a.sysml", 0, false},
      {"models/*.sysml", "ws/xmodels/models/a.sysml", 0, true},  // later occurrence counts
      {"/abs/*.sysml", "x/abs/a.sysml", 0, false},               // rooted base only as prefix
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glob(c.pattern).matches(c.text, c.flags), c.match) << c.pattern << " on " << c.text;
  }
}

TEST(Glob, EveryOccurrenceCounts) {
  // Unanchored matching (exclusion lists): a match may start at any
  // component and must end at a component boundary; a leftmost hit that
  // fails those tests must not hide a later one that passes.
  struct Case {
    std::string_view pattern, text;
    MatchFlags flags;
    bool match;
  } cases[] = {
      {"build*", "x/rebuild/build2", 0, true},
      {"b*", "ab/b", 0, true},
      {"out?", "x/bout1/out2", 0, true},
      {"*.tmp", "ab.tmp.d/x.tmp", 0, true},
      {"*.tmp", "ab.tmp.d/x.tmp", match_anchored, false},  // anchored: the first component only
      {"b*", "ab/cb", 0, false},
      {"buil?/", "x/rebuild/build/y", 0, true},  // a match that ends after a separator
      {"buil?/", "x/rebuild/y", 0, false},
      {"a{,/b}", "a/bc", 0, true},  // the shorter alternative ends at a boundary
      {"x/*.sysml", "x/x/y/x/a.sysml", 0, true},
      {"models/x/*.sysml", "models/models/x/a.sysml", 0, true},  // a later occurrence of the base
      {"models/x/*.sysml", "models/models/y/a.sysml", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glob(c.pattern).matches(c.text, c.flags), c.match) << c.pattern << " on " << c.text;
  }
}

TEST(Glob, RecursiveStarsSkipHiddenFiles) {
  // A star that starts a component never matches a leading dot, after "**/"
  // as anywhere else (editor lock files such as ".#a.sysml" stay out).
  struct Case {
    std::string_view pattern, text;
    bool match;
  } cases[] = {
      {"**/*.sysml", ".hidden.sysml", false},
      {"**/*.sysml", "x/.hidden.sysml", false},
      {"**/*.sysml", "x/y/.#a.sysml", false},
      {"**/*.sysml", "x/a.sysml", true},
      {"a/**/*.sysml", "a/.b.sysml", false},
      {"a/**/*.sysml", "a/x/b.sysml", true},
      {"**/x*", "y/.x1", false},
      {"**/x*", "y/x1", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glob(c.pattern).matches(c.text, workspace), c.match) << c.pattern << " on " << c.text;
    EXPECT_EQ(glob(c.pattern).matches(c.text, 0), c.match) << c.pattern << " on " << c.text << " (unanchored)";
  }
}

TEST(Glob, CaseInsensitive) {
  const GlobPattern p = glob("SRC/*.sysml", true);
  EXPECT_TRUE(p.matches("src/a.sysml", workspace));
  EXPECT_TRUE(p.matches("src/A.SYSML", workspace));
  EXPECT_FALSE(glob("SRC/*.sysml").matches("src/a.sysml", workspace));
  EXPECT_TRUE(glob("*.SysML", true).matches("a.sysml", workspace));
}

TEST(Glob, DirectoriesThatMayContainMatches) {
  struct Case {
    std::string_view pattern, directory;
    bool may;
  } cases[] = {
      {"lib/*/x/*.sysml", "lib", true},  // on the way to the base
      {"lib/*/x/*.sysml", "lib/a", true},
      {"lib/*/x/*.sysml", "lib/a/x", true},
      {"lib/*/x/*.sysml", "lib/a/y", false},
      {"lib/*/x/*.sysml", "lib/.a", false},
      {"lib/*/x/*.sysml", "other", false},
      {"**/*.sysml", "a", true},
      {"**/*.sysml", "a/b/c", true},
      {"**/*.sysml", ".git", false},
      {"**/*.sysml", "a/.git", false},
      {"*.sysml", "a", false},
      {"models/*.sysml", "models", true},
      {"{a,b/c}/*.sysml", "b", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(glob(c.pattern).may_contain_matches(c.directory, workspace), c.may)
        << c.pattern << " below " << c.directory;
  }
}

TEST(Glob, TildeIsTheHomeDirectory) {
  testing::ScopedEnv home("HOME", "/home/u s");
  const GlobPattern p = glob("~/models/*.sysml");
  EXPECT_EQ(p.base(), "/home/u s/models/");
  EXPECT_TRUE(p.base_is_absolute());
  EXPECT_TRUE(p.matches("/home/u s/models/a.sysml", workspace));
  auto path = parse_path_or_glob("~/a.sysml", false);
  ASSERT_TRUE(path);
  EXPECT_EQ(std::get<std::filesystem::path>(*path).native(), "/home/u s/a.sysml");
  // "~user" is not our home directory: it stays a literal name.
  EXPECT_EQ(glob("~other/*.sysml").base(), "~other/");
}

TEST(Glob, ErrorsAreMessagesNotExceptions) {
  std::string deep;
  for (int i = 0; i < 65; ++i) deep += "{a,";
  deep += "b";
  for (int i = 0; i < 65; ++i) deep += "}";
  auto r = parse_path_or_glob(deep, false);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().starts_with("Invalid glob pattern \"{a,{a,")) << r.error();
  EXPECT_NE(r.error().find(":\n  more than 64 nested groups"), std::string::npos) << r.error();

  std::string ok_depth;
  for (int i = 0; i < 64; ++i) ok_depth += "[";
  ok_depth += "x";
  for (int i = 0; i < 64; ++i) ok_depth += "]";
  EXPECT_TRUE(parse_path_or_glob(ok_depth, false));

  // The regular-expression engine's own complaints come back the same way.
  auto range = parse_path_or_glob("[z-a]*.sysml", false);
  ASSERT_FALSE(range);
  EXPECT_TRUE(range.error().starts_with("Invalid glob pattern \"[z-a]*.sysml\":\n  ")) << range.error();

  auto quoted = parse_path_or_glob("a\"\n{" + deep, false);
  ASSERT_FALSE(quoted);
  EXPECT_TRUE(quoted.error().starts_with("Invalid glob pattern \"a\\\"\\n{")) << quoted.error();
}

TEST(Glob, EqualityAndFormatting) {
  const GlobPattern a = glob("*.sysml");
  const GlobPattern b = glob("*.sysml");
  const GlobPattern c = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, c);
  EXPECT_NE(a, glob("*.kerml"));
  EXPECT_EQ(fmt::format("{}", glob("a\"*")), "GlobPattern(\"a\\\"*\")");
}

TEST(MatcherList, WholeComponentLiterals) {
  std::vector<PathOrGlob> entries{std::filesystem::path("build"), std::get<GlobPattern>(*parse_path_or_glob("**/*.tmp", false))};
  const ExclusionMatcher m(entries);
  struct Case {
    std::string_view text;
    bool excluded;
  } cases[] = {
      {"x/build/y", true},
      {"build", true},
      {"x/builds/y", false},
      {"x/build2/build", true},  // every whole-component occurrence counts
      {"x/rebuild/y", false},
      {"x/BUILD/y", true},       // literals compare caselessly
      {"a/b.tmp", true},
      {"a/b.sysml", false},
  };
  for (const auto& c : cases) EXPECT_EQ(m.matches(c.text), c.excluded) << c.text;
  EXPECT_EQ(*find_matching(m.matchers(), "a/b.tmp"), m.matchers().begin() + 1);
  EXPECT_FALSE(find_matching(m.matchers(), "a/b.sysml"));
  EXPECT_TRUE(m.matches_path(std::filesystem::path("/w/./build//x")));
  EXPECT_TRUE(m.matches(boost::urls::url(boost::urls::parse_uri_reference("file:///w/build/a%20b.sysml").value())));
  EXPECT_FALSE(m.matches(boost::urls::url(boost::urls::parse_uri_reference("file:///w/buil%64s/a.sysml").value())));
}

TEST(MatcherList, NormalisedPathEntries) {
  std::vector<PathOrGlob> entries{std::filesystem::path("/c:/ws/./out/")};
  const auto matchers = make_path_matchers(entries);
  ASSERT_EQ(matchers.size(), 1u);
  EXPECT_EQ(std::get<std::string>(matchers[0]), "C:/ws/out/");
  EXPECT_TRUE(find_matching(matchers, "C:/ws/out/a.sysml"));
}

TEST(FindInText, ByteAndCaseless) {
  EXPECT_EQ(find_in_text("abc", "", false), (TextMatch{0, 0}));
  EXPECT_FALSE(find_in_text("ab", "abc", false));
  EXPECT_EQ(find_in_text("xAbc", "Ab", false), (TextMatch{1, 3}));
  EXPECT_FALSE(find_in_text("xabc", "AB", false));
  EXPECT_EQ(find_in_text("xabc", "AB", true), (TextMatch{1, 3}));
}

}  // namespace
}  // namespace vorlan::fs
