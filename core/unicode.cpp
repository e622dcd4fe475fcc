#include "core/unicode.hpp"

#include <algorithm>
#include <array>

#include "core/utf8.hpp"

namespace vorlan {
namespace {

struct GraphemeRange {
  char32_t first;
  char32_t last;
  GraphemeClass cls;
};

constexpr GraphemeRange grapheme_ranges[] = {
#include "core/text_grapheme_table.inc"
};

struct FoldEntry {
  char32_t cp;
  std::uint8_t size;
  char32_t folded[3];
};

constexpr FoldEntry fold_entries[] = {
#include "core/text_casefold_table.inc"
};

static_assert(std::is_sorted(std::begin(grapheme_ranges), std::end(grapheme_ranges),
                             [](const GraphemeRange& a, const GraphemeRange& b) { return a.last < b.first; }));
static_assert(std::is_sorted(std::begin(fold_entries), std::end(fold_entries),
                             [](const FoldEntry& a, const FoldEntry& b) { return a.cp < b.cp; }));

GraphemeClass ascii_class(unsigned char c) noexcept {
  if (c == '\r') return GraphemeClass::CR;
  if (c == '\n') return GraphemeClass::LF;
  if (c < 0x20 || c == 0x7F) return GraphemeClass::Control;
  return GraphemeClass::Other;
}

// One step of the UAX #29 rules GB3 to GB999: is there a boundary between
// `prev` and `next`? `state` carries what the pairwise view cannot see: the
// emoji sequence of GB11 and the parity of regional indicators of GB12/13.
struct BreakState {
  bool emoji_then_extend = false;  // ExtPict Extend* seen, ending at prev
  bool emoji_zwj = false;          // ExtPict Extend* ZWJ, ending at prev
  unsigned regional = 0;           // regional indicators in a row ending at prev
};

bool is_break(GraphemeClass prev, GraphemeClass next, const BreakState& s) noexcept {
  using G = GraphemeClass;
  if (prev == G::CR && next == G::LF) return false;                                  // GB3
  if (prev == G::CR || prev == G::LF || prev == G::Control) return true;             // GB4
  if (next == G::CR || next == G::LF || next == G::Control) return true;             // GB5
  if (prev == G::L && (next == G::L || next == G::V || next == G::LV || next == G::LVT)) return false;  // GB6
  if ((prev == G::LV || prev == G::V) && (next == G::V || next == G::T)) return false;                 // GB7
  if ((prev == G::LVT || prev == G::T) && next == G::T) return false;                                  // GB8
  if (next == G::Extend || next == G::ZWJ) return false;                            // GB9
  if (next == G::SpacingMark) return false;                                         // GB9a
  if (prev == G::Prepend) return false;                                             // GB9b
  if (s.emoji_zwj && next == G::ExtendedPictographic) return false;                 // GB11
  if (prev == G::RegionalIndicator && next == G::RegionalIndicator) return s.regional % 2 == 0;  // GB12/13
  return true;                                                                      // GB999
}

void advance_state(BreakState& s, GraphemeClass cls) noexcept {
  using G = GraphemeClass;
  const bool was_emoji = s.emoji_then_extend;
  s.emoji_zwj = was_emoji && cls == G::ZWJ;
  s.emoji_then_extend = cls == G::ExtendedPictographic || (was_emoji && cls == G::Extend);
  s.regional = cls == G::RegionalIndicator ? s.regional + 1 : 0;
}

std::size_t cluster_at(std::string_view text, std::size_t pos) noexcept {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin + pos;
  if (p >= end) return 0;
  const auto c0 = static_cast<unsigned char>(*p);
  // Fast path: an ASCII byte followed by an ASCII byte (or the end) is a
  // cluster of its own, except CR LF.
  if (c0 < 0x80 && (p + 1 == end || static_cast<unsigned char>(p[1]) < 0x80)) {
    return (c0 == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;
  }
  char32_t cp = 0;
  const char* q = detail::decode_utf8(p, end, cp);
  GraphemeClass prev = grapheme_class(cp);
  BreakState state;
  advance_state(state, prev);
  while (q != end) {
    const char* r = detail::decode_utf8(q, end, cp);
    const GraphemeClass next = grapheme_class(cp);
    if (is_break(prev, next, state)) break;
    advance_state(state, next);
    prev = next;
    q = r;
  }
  return static_cast<std::size_t>(q - p);
}

const FoldEntry* find_fold(char32_t cp) noexcept {
  const auto* it = std::lower_bound(std::begin(fold_entries), std::end(fold_entries), cp,
                                    [](const FoldEntry& e, char32_t c) { return e.cp < c; });
  return (it != std::end(fold_entries) && it->cp == cp) ? it : nullptr;
}

// A stream of case-folded code points over UTF-8 text.
class FoldStream {
 public:
  explicit FoldStream(std::string_view text) noexcept
      : p_(text.data()), end_(text.data() + text.size()) {}

  // The next folded code point, or false at the end.
  bool next(char32_t& out) noexcept {
    if (index_ < pending_.size) {
      out = pending_.code_points[index_++];
      return true;
    }
    if (p_ == end_) return false;
    char32_t cp = 0;
    p_ = detail::decode_utf8(p_, end_, cp);
    pending_ = case_fold(cp);
    index_ = 1;
    out = pending_.code_points[0];
    return true;
  }
  // True when every folded code point of the source read so far was handed out.
  [[nodiscard]] bool at_code_point_boundary() const noexcept { return index_ >= pending_.size; }
  [[nodiscard]] const char* position() const noexcept { return p_; }

 private:
  const char* p_;
  const char* end_;
  CaseFolding pending_{0, {0, 0, 0}};
  std::uint8_t index_ = 0;
};

}  // namespace

GraphemeClass grapheme_class(char32_t cp) noexcept {
  if (cp < 0x80) return ascii_class(static_cast<unsigned char>(cp));
  const auto* it = std::upper_bound(std::begin(grapheme_ranges), std::end(grapheme_ranges), cp,
                                    [](char32_t c, const GraphemeRange& r) { return c < r.first; });
  if (it == std::begin(grapheme_ranges)) return GraphemeClass::Other;
  --it;
  if (cp > it->last) return GraphemeClass::Other;
  if (it->cls == GraphemeClass::HangulSyllable) {
    return (cp - 0xAC00) % 28 == 0 ? GraphemeClass::LV : GraphemeClass::LVT;
  }
  return it->cls;
}

std::size_t GraphemeCursor::cluster_length_slow(std::string_view text, std::size_t position) noexcept {
  return cluster_at(text, position);
}

std::string_view GraphemeCursor::next() noexcept {
  if (pos_ >= text_.size()) return text_.substr(text_.size(), 0);
  const std::size_t n = cluster_at(text_, pos_);
  const auto start = pos_;
  pos_ += n;
  return text_.substr(start, n);
}

CaseFolding case_fold(char32_t cp) noexcept {
  if (cp < 0x80) {
    const char32_t c = (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    return {1, {c, 0, 0}};
  }
  if (const FoldEntry* e = find_fold(cp)) return {e->size, {e->folded[0], e->folded[1], e->folded[2]}};
  return {1, {cp, 0, 0}};
}

int caseless_compare(std::string_view a, std::string_view b) noexcept {
  FoldStream sa(a);
  FoldStream sb(b);
  for (;;) {
    char32_t ca = 0;
    char32_t cb = 0;
    const bool ha = sa.next(ca);
    const bool hb = sb.next(cb);
    if (!ha || !hb) return ha ? 1 : (hb ? -1 : 0);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
}

std::optional<std::size_t> caseless_prefix_length(std::string_view text, std::string_view prefix) noexcept {
  FoldStream st(text);
  FoldStream sp(prefix);
  for (;;) {
    char32_t cp_prefix = 0;
    if (!sp.next(cp_prefix)) break;
    char32_t cp_text = 0;
    if (!st.next(cp_text) || cp_text != cp_prefix) return std::nullopt;
  }
  // The folded prefix ended inside the folding of one text code point
  // ("s" against "ß" = "ss"): no match on a boundary.
  if (!st.at_code_point_boundary()) return std::nullopt;
  return static_cast<std::size_t>(st.position() - text.data());
}

std::optional<TextMatch> caseless_find(std::string_view text, std::string_view needle, std::size_t from) noexcept {
  if (from > text.size()) return std::nullopt;
  const auto is_ascii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (is_ascii(text) && is_ascii(needle)) {
    // Only ASCII letters fold, one to one: a plain caseless byte search.
    const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (needle.size() > text.size() - from) return std::nullopt;
    for (std::size_t pos = from; pos + needle.size() <= text.size(); ++pos) {
      std::size_t i = 0;
      while (i < needle.size() && fold(text[pos + i]) == fold(needle[i])) ++i;
      if (i == needle.size()) return TextMatch{pos, pos + needle.size()};
    }
    return std::nullopt;
  }
  std::size_t pos = from;
  for (;;) {
    if (auto n = caseless_prefix_length(text.substr(pos), needle)) return TextMatch{pos, pos + *n};
    if (pos >= text.size()) return std::nullopt;
    char32_t cp = 0;
    pos = static_cast<std::size_t>(detail::decode_utf8(text.data() + pos, text.data() + text.size(), cp) -
                                   text.data());
  }
}

}  // namespace vorlan
