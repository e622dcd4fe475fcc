#include "validation/rule_object.hpp"

#include <algorithm>
#include <stdexcept>

namespace vorlan::sysml {

std::string kind_set_text(const KindSet& kinds) {
  std::string text(kind_count, '0');
  for (const Types kind : kinds) text[kind_count - 1 - std::to_underlying(kind)] = '1';
  return text;
}

KindSet parse_kind_set(std::string_view text) {
  for (const char c : text) {
    if (c != '0' && c != '1') throw std::invalid_argument("invalid bitset char");
  }
  // As std::bitset reads text: the first `kind_count` characters at most,
  // the last of them standing for kind 0; a shorter text leaves the high
  // kinds out.
  const std::size_t used = std::min<std::size_t>(text.size(), kind_count);
  KindSet kinds;
  for (std::size_t i = 0; i < used; ++i) {
    if (text[used - 1 - i] == '1') kinds.insert(static_cast<Types>(i));
  }
  return kinds;
}

}  // namespace vorlan::sysml
