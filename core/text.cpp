#include "core/text.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/unicode.hpp"

namespace vorlan {
namespace {

struct WidthRange {
  char32_t first;
  char32_t last;
  WidthClass cls;
};

constexpr WidthRange width_ranges[] = {
#include "core/text_width_table.inc"
};

static_assert(std::is_sorted(std::begin(width_ranges), std::end(width_ranges),
                             [](const WidthRange& a, const WidthRange& b) { return a.last < b.first; }),
              "the width table must be sorted and free of overlaps");

constexpr int class_width(WidthClass c) noexcept {
  switch (c) {
    case WidthClass::NonPrinting:
    case WidthClass::Combining:
    case WidthClass::NonCharacter:
      return 0;
    case WidthClass::Ambiguous:
    case WidthClass::PrivateUse:
      return 1;
    case WidthClass::Wide:
      return 2;
  }
  return 1;
}

constexpr bool is_printable_ascii(unsigned char c) noexcept { return c >= 0x20 && c < 0x7F; }

}  // namespace

void replace_all(std::string& s, std::string_view from, std::string_view to) {
  if (from.empty() || s.size() < from.size()) return;
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hit = s.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(s, pos, hit - pos);
    out.append(to);
    pos = hit + from.size();
  }
  if (pos == 0) return;  // nothing found
  out.append(s, pos, std::string::npos);
  s = std::move(out);
}

std::size_t common_prefix_length(std::string_view a, std::string_view b) noexcept {
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<std::size_t>(ia - a.begin());
}

int codepoint_width(char32_t cp) noexcept {
  // The shield is drawn two columns wide by the terminals we target although
  // its East Asian width is neutral.
  if (cp == 0x1F6E1) return 2;
  if (cp >= 0x20 && cp <= 0x7E) return 1;
  const auto* it = std::upper_bound(std::begin(width_ranges), std::end(width_ranges), cp,
                                    [](char32_t c, const WidthRange& r) { return c < r.first; });
  if (it == std::begin(width_ranges)) return 1;
  --it;
  return cp <= it->last ? class_width(it->cls) : 1;
}

int grapheme_width(std::string_view cluster) noexcept {
  const char* p = cluster.data();
  const char* const end = p + cluster.size();
  int width = 0;
  while (p != end) {
    char32_t cp = 0;
    p = detail::decode_utf8(p, end, cp);
    if (cp == 0x200D || cp == 0xFE0F) return 2;
    width = std::max(width, codepoint_width(cp));
    if (width == 2) return 2;
  }
  return width;
}

std::size_t display_width(std::string_view text) noexcept {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t width = 0;
  std::size_t i = 0;
  while (i < n) {
    // Find the ASCII run [i, j). Inside it every byte is a cluster of its own
    // (CR LF is one cluster of width 0, the same as two controls), except the
    // run's last byte when a non-ASCII byte follows: a combining mark may
    // join it, so that byte is measured with the clusters.
    std::size_t j = i;
    std::size_t printable = 0;
    // Eight bytes at a time: with every high bit clear, adding 0x60 sets a
    // byte's high bit exactly when it is >= 0x20, adding 0x01 when it is 0x7F.
    constexpr std::uint64_t high_bits = 0x8080808080808080ULL;
    while (j + 8 <= n) {
      std::uint64_t w = 0;
      std::memcpy(&w, s + j, 8);
      if (w & high_bits) break;
      const std::uint64_t at_least_space = w + 0x6060606060606060ULL;
      const std::uint64_t is_delete = w + 0x0101010101010101ULL;
      printable += static_cast<std::size_t>(std::popcount(at_least_space & ~is_delete & high_bits));
      j += 8;
    }
    while (j < n && s[j] < 0x80) {
      printable += is_printable_ascii(s[j]) ? 1 : 0;
      ++j;
    }
    if (j < n && j > i) {
      --j;
      printable -= is_printable_ascii(s[j]) ? 1 : 0;
    }
    width += printable;
    i = j;
    if (i >= n) break;
    // One or more clusters outside the fast path, until the next cluster
    // that starts an ASCII run not followed by a non-ASCII byte.
    do {
      const std::size_t len = GraphemeCursor::cluster_length(text, i);
      width += static_cast<std::size_t>(grapheme_width(text.substr(i, len)));
      i += len;
    } while (i < n && s[i] >= 0x80);
  }
  return width;
}

}  // namespace vorlan
