#include "core/semver.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vorlan::SemanticVersion;

TEST(SemanticVersion, ParsesAndPrints) {
  struct Case {
    const char* text;
    std::uint64_t major, minor, patch;
    const char* prerelease;
    const char* build;
    const char* printed;
  };
  const Case cases[] = {
      {"1.2.3", 1, 2, 3, "", "", "1.2.3"},
      {"01.2.3", 1, 2, 3, "", "", "1.2.3"},  // leading zeros of the numbers are accepted
      {"1.2.3+exp.sha.5114f85", 1, 2, 3, "", "exp.sha.5114f85", "1.2.3+exp.sha.5114f85"},
      {"1.0.0-alpha.0.0a.x-y", 1, 0, 0, "alpha.0.0a.x-y", "", "1.0.0-alpha.0.0a.x-y"},
      {"1.2.3-rc.1+b.2", 1, 2, 3, "rc.1", "b.2", "1.2.3-rc.1+b.2"},
      {"1.2.3-", 1, 2, 3, "", "", "1.2.3"},  // '-' with nothing after it: empty pre-release
      {"1.2.3+", 1, 2, 3, "", "", "1.2.3"},
      {"18446744073709551615.0.0", 18446744073709551615ULL, 0, 0, "", "", "18446744073709551615.0.0"},
  };
  for (const auto& c : cases) {
    const auto v = SemanticVersion::parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text << ": " << v.error();
    EXPECT_EQ(v->major, c.major) << c.text;
    EXPECT_EQ(v->minor, c.minor) << c.text;
    EXPECT_EQ(v->patch, c.patch) << c.text;
    EXPECT_EQ(v->prerelease.view(), c.prerelease) << c.text;
    EXPECT_EQ(v->build.view(), c.build) << c.text;
    EXPECT_EQ(fmt::format("{}", *v), c.printed);
  }
}

TEST(SemanticVersion, RefusesWithMessages) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1.2", "Invalid argument: incomplete semantic version"},
      {"1", "Invalid argument: incomplete semantic version"},
      {"1.x", R"(Invalid minor part: "x")"},
      {"x.1.2", R"(Invalid major part: "x")"},
      {"1.2.3.4", R"(Invalid patch part: "3.4")"},
      {"1.2.", R"(Invalid patch part: "")"},
      {"18446744073709551616.0.0", R"(Invalid major part: "18446744073709551616")"},
      {"1.2.3-alpha.01", R"(Invalid prerelease: Unexpected numeric identifier with leading 0: "alpha.01")"},
      {"1.2.3-a..b", R"(Invalid prerelease: Unexpected empty identifier in "a..b")"},
      {"1.2.3-a.", R"(Invalid prerelease: Unexpected empty identifier in "a.")"},
      {"1.2.3+b_1", R"(Invalid build metadata: Invalid identifier: "b_1")"},
      {"1.2.3-rc.1+001", R"(Invalid build metadata: Unexpected numeric identifier with leading 0: "001")"},
      {"1.2.3-\"q\"", R"(Invalid prerelease: Invalid identifier: "\"q\"")"},
  };
  for (const auto& c : cases) {
    const auto v = SemanticVersion::parse(c.text);
    ASSERT_FALSE(v.has_value()) << c.text;
    EXPECT_EQ(v.error(), c.message) << c.text;
  }
}

TEST(SemanticVersion, IdentifierPartsParseAlone) {
  EXPECT_TRUE(SemanticVersion::Prerelease::parse("").has_value());
  EXPECT_TRUE(SemanticVersion::Prerelease::parse("0").has_value());
  EXPECT_TRUE(SemanticVersion::BuildMetadata::parse(std::string("0a.b-c")).has_value());
  EXPECT_EQ(SemanticVersion::BuildMetadata::parse(".x").error(), R"(Unexpected empty identifier in ".x")");
}

TEST(SemanticVersion, Precedence) {
  const std::vector<std::string> ascending = {
      "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",  "1.0.0-beta.2",
      "1.0.0-beta.11", "1.0.0-rc.1",  "1.0.0",            "1.0.1",       "1.1.0", "2.0.0",
  };
  for (std::size_t i = 0; i < ascending.size(); ++i) {
    for (std::size_t j = 0; j < ascending.size(); ++j) {
      const auto a = SemanticVersion::parse(ascending[i]).value();
      const auto b = SemanticVersion::parse(ascending[j]).value();
      EXPECT_EQ(a < b, i < j) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(a == b, i == j) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(a.compare(b) < 0, i < j);
    }
  }
  EXPECT_EQ(SemanticVersion::parse("1.0.0+a").value(), SemanticVersion::parse("1.0.0+b").value());
  // A digit run too long for 64 bits is not numeric: it compares by bytes, above numbers.
  EXPECT_LT(SemanticVersion::parse("1.0.0-99").value(), SemanticVersion::parse("1.0.0-18446744073709551616").value());
  EXPECT_LT(SemanticVersion::parse("1.0.0-18446744073709551616").value(), SemanticVersion::parse("1.0.0-2a").value());
}

}  // namespace
