#include "core/json_escape.hpp"

#include <algorithm>
#include <iterator>

namespace vorlan {
namespace {

struct CodePointRange {
  char32_t first;
  char32_t last;
};

// Sorted, disjoint, inclusive ranges.
constexpr CodePointRange escaped_ranges[] = {
#include "core/text_json_escape_table.inc"
};

}  // namespace

bool json_escapes_code_point(char32_t code_point) noexcept {
  if (code_point > 0x10FFFF) return true;
  const auto* it = std::upper_bound(std::begin(escaped_ranges), std::end(escaped_ranges), code_point,
                                    [](char32_t cp, const CodePointRange& r) { return cp < r.first; });
  return it != std::begin(escaped_ranges) && code_point <= std::prev(it)->last;
}

}  // namespace vorlan
