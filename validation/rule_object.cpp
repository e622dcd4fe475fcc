#include "validation/rule_object.hpp"

#include <stdexcept>

namespace vorlan::sysml {

std::string kind_set_text(const KindSet& kinds) {
  std::string text(kind_count, '0');
  for (const Types kind : kinds) text[kind_count - 1 - std::to_underlying(kind)] = '1';
  return text;
}

KindSet parse_kind_set(std::string_view text) {
  KindSet kinds;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '0' && text[i] != '1') throw std::invalid_argument("invalid bitset char");
  }
  if (text.size() != kind_count) throw std::invalid_argument("invalid bitset length");
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '1') kinds.insert(static_cast<Types>(kind_count - 1 - i));
  }
  return kinds;
}

}  // namespace vorlan::sysml
