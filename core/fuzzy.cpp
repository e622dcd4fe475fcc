#include "core/fuzzy.hpp"

namespace vorlan {
namespace {

constexpr char fold(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
constexpr bool same(char a, char b) noexcept { return fold(a) == fold(b); }
constexpr bool is_lower(char c) noexcept { return c >= 'a' && c <= 'z'; }
constexpr bool is_upper(char c) noexcept { return c >= 'A' && c <= 'Z'; }

constexpr bool is_word_start(std::string_view s, std::size_t j) noexcept {
  if (j == 0) return false;
  const char p = s[j - 1];
  const char c = s[j];
  return (is_lower(p) && is_upper(c)) || (p == '_' && c != '_') || (p == '-' && c != '-');
}

struct Scan {
  std::size_t qi = 0;  // next query position
  std::size_t cp = 0;  // candidate position after the last used character
  bool run = false;
};

// Candidate positions from `from` to the end: a character equal to the next
// query character is used inside a run or at a word start; an equal
// character that is neither breaks the run.
void scan_rest(std::string_view q, std::string_view c, std::size_t from, Scan& s) noexcept {
  for (std::size_t j = from; j < c.size() && s.qi < q.size(); ++j) {
    if (!same(c[j], q[s.qi])) continue;
    const bool word_start = is_word_start(c, j);
    if (s.run || word_start) {
      ++s.qi;
      s.cp = j + 1;
      if (word_start) s.run = true;
    } else {
      s.run = false;
    }
  }
}

}  // namespace

MatchResult fuzzy_match(std::string_view query, std::string_view candidate, std::uint64_t max_skips) noexcept {
  if (query.empty()) return {};
  Scan s;
  if (!candidate.empty()) {
    if (same(candidate[0], query[0])) {
      s.qi = 1;
      s.cp = 1;
      s.run = true;
    }
    scan_rest(query, candidate, 1, s);
  }
  const std::uint64_t prefix = s.qi;
  const std::size_t first_pass_cp = s.cp;
  std::uint64_t turns = 0;
  while (turns < max_skips && s.qi < query.size()) {
    ++s.qi;
    ++turns;
    if (s.cp >= candidate.size() || s.qi >= query.size()) continue;
    const std::size_t old_cp = s.cp;
    const bool matched = same(candidate[old_cp], query[s.qi]);
    if (matched) {
      ++s.qi;
      s.cp = old_cp + 1;
    }
    s.run = old_cp != 0 || matched;
    scan_rest(query, candidate, old_cp + 1, s);
  }
  if (s.cp == first_pass_cp) return {prefix, 0, prefix};
  return {s.qi, turns, prefix};
}

MatchKind match_kind(std::string_view query, const MatchResult& r) noexcept {
  if (r.end != query.size()) return MatchKind::None;
  return r.skips == 0 ? MatchKind::WithoutSkips : MatchKind::WithSkips;
}

BestMatch best_fuzzy_match(std::string_view query, std::span<const std::string_view> candidates,
                           std::uint64_t max_skips) noexcept {
  if (candidates.empty()) return {};
  const auto complete = [&](const MatchResult& r) { return r.end == query.size() && r.skips == 0; };
  BestMatch best{candidates[0], fuzzy_match(query, candidates[0], max_skips), 0};
  if (complete(best.result) || candidates.size() == 1) return best;
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    const MatchResult r = fuzzy_match(query, candidates[i], max_skips);
    const MatchResult& b = best.result;
    const bool better = r.end > b.end || (r.end == b.end && r.skips < b.skips) ||
                        (r.end == b.end && r.skips == b.skips && r.prefix > b.prefix);
    if (better) best = {candidates[i], r, i};
    if (complete(best.result)) break;
  }
  return best;
}

}  // namespace vorlan
