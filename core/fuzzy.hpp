// Abbreviation matching as editors do it: the query's characters must appear
// in the candidate in order (ASCII letters compared without case), and the
// first of them at the candidate's start or at a word start (a capital after
// a lower-case letter, or the character after '_' or '-'). A bounded number
// of query characters may be skipped to tolerate a typo. Completion and
// symbol filtering keep candidates that match without skips; syntax-error
// suggestions pick the best candidate with one skip allowed.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vorlan {

struct MatchResult {
  std::uint64_t end = 0;     ///< query characters used, skipped ones included
  std::uint64_t skips = 0;   ///< query characters skipped
  std::uint64_t prefix = 0;  ///< query characters matched before any skipping
  friend bool operator==(const MatchResult&, const MatchResult&) = default;
};

struct BestMatch {
  std::string_view candidate;
  MatchResult result;
  std::uint64_t index = 0;  ///< position of the candidate in the list
};

enum class MatchKind : std::uint8_t {
  None = 0,          ///< the query was not used up
  WithSkips = 1,     ///< used up with skipped characters
  WithoutSkips = 2,  ///< used up without skipping
};

[[nodiscard]] MatchResult fuzzy_match(std::string_view query, std::string_view candidate,
                                      std::uint64_t max_skips) noexcept;

[[nodiscard]] MatchKind match_kind(std::string_view query, const MatchResult& result) noexcept;

/// The best candidate: longest `end`, then fewest `skips`, then longest
/// `prefix`; the earlier candidate wins a full tie, and the search stops at
/// the first candidate that matches the whole query without skipping.
[[nodiscard]] BestMatch best_fuzzy_match(std::string_view query, std::span<const std::string_view> candidates,
                                         std::uint64_t max_skips) noexcept;

/// The same scores under the names the parser's error reporting uses.
struct FuzzyScore {
  std::uint64_t matched = 0;
  std::uint64_t skips = 0;
  std::uint64_t prefix = 0;
  FuzzyScore() = default;
  FuzzyScore(std::uint64_t m, std::uint64_t s, std::uint64_t p) noexcept : matched(m), skips(s), prefix(p) {}
  FuzzyScore(const MatchResult& r) noexcept : matched(r.end), skips(r.skips), prefix(r.prefix) {}  // NOLINT
  friend bool operator==(const FuzzyScore&, const FuzzyScore&) = default;
};

struct FuzzyBestMatch {
  std::string_view candidate;
  FuzzyScore score;
  std::uint64_t index = 0;
};

[[nodiscard]] inline FuzzyBestMatch fuzzy_best_match(std::string_view query,
                                                     std::span<const std::string_view> candidates,
                                                     std::uint64_t max_skips) noexcept {
  const BestMatch b = best_fuzzy_match(query, candidates, max_skips);
  return {b.candidate, FuzzyScore(b.result), b.index};
}

}  // namespace vorlan
