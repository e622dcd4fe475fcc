#include "core/fuzzy.hpp"

#include <array>

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(FuzzyMatch, Table) {
  struct Case {
    std::string_view query, candidate;
    std::uint64_t max_skips;
    MatchResult result;
    MatchKind kind;
  } cases[] = {
      {"au", "ActionUsage", 0, {2, 0, 2}, MatchKind::WithoutSkips},
      {"us", "ActionUsage", 0, {2, 0, 2}, MatchKind::WithoutSkips},
      {"sa", "ActionUsage", 0, {0, 0, 0}, MatchKind::None},
      {"cu", "ActionUsage", 0, {0, 0, 0}, MatchKind::None},
      {"ation", "action", 0, {5, 0, 5}, MatchKind::WithoutSkips},
      {"acxtion", "action", 1, {7, 1, 2}, MatchKind::WithSkips},
      {"acxtion", "action", 0, {2, 0, 2}, MatchKind::None},
      {"nm", "some_name", 0, {2, 0, 2}, MatchKind::WithoutSkips},
      {"nm", "some-name", 0, {2, 0, 2}, MatchKind::WithoutSkips},
      {"am", "some_name", 0, {0, 0, 0}, MatchKind::None},
      {"AU", "actionUsage", 0, {2, 0, 2}, MatchKind::WithoutSkips},
      {"x", "", 3, {0, 0, 0}, MatchKind::None},
      {"", "anything", 3, {0, 0, 0}, MatchKind::WithoutSkips},
  };
  for (const auto& c : cases) {
    const MatchResult r = fuzzy_match(c.query, c.candidate, c.max_skips);
    EXPECT_EQ(r, c.result) << c.query << " / " << c.candidate;
    EXPECT_EQ(match_kind(c.query, r), c.kind) << c.query << " / " << c.candidate;
  }
}

TEST(FuzzyMatch, BestCandidate) {
  EXPECT_EQ(best_fuzzy_match("x", {}, 1).candidate, "");
  const std::array<std::string_view, 4> words{"part", "package", "port", "private"};
  const BestMatch b = best_fuzzy_match("pakcage", words, 1);
  EXPECT_EQ(b.candidate, "package");
  EXPECT_EQ(b.index, 1u);
  EXPECT_EQ(b.result, (MatchResult{7, 1, 3}));
  EXPECT_EQ(match_kind("pakcage", b.result), MatchKind::WithSkips);
  // "prot" ties between "part" and "port" ({4, 1, 2} each): the earlier wins.
  EXPECT_EQ(best_fuzzy_match("prot", words, 1).index, 0u);
  const BestMatch exact = best_fuzzy_match("pa", words, 1);
  EXPECT_EQ(exact.index, 0u);  // first complete match stops the search
  const FuzzyBestMatch same = fuzzy_best_match("pakcage", words, 1);
  EXPECT_EQ(same.index, b.index);
  EXPECT_EQ(same.score.matched, b.result.end);
}

}  // namespace
}  // namespace vorlan
