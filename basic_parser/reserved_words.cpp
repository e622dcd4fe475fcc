#include "basic_parser/reserved_words.hpp"

#include <atomic>

#include "basic_parser/language_tables.hpp"
#include "core/text.hpp"
#include "grammars/languages.hpp"

namespace vorlan {
namespace {

std::atomic<unsigned> built_sets{0};

ReservedWords build(const TSLanguage* language, unsigned bit) {
  ReservedWords words = make_reserved_words(tree_sitter::LanguageRef(language));
  built_sets.fetch_or(bit, std::memory_order_relaxed);
  return words;
}

// A basic name (the language's identifier rule, as sysml.model's
// `is_basic_name` states it) that is no reserved word.
bool needs_quoting(const StringID& name, const ReservedWords& reserved) {
  return !is_ascii_identifier(name.view()) || reserved.contains(name);
}

}  // namespace

ReservedWords make_reserved_words(const tree_sitter::LanguageRef& language) {
  const KeywordSet keywords = language_keywords(language);  // sorted, without duplicates
  ReservedWords words;
  words.reserve(keywords.size());
  for (const std::string_view keyword : keywords) words.insert(StringID(keyword));
  return words;
}

const ReservedWords& reserved_words_kerml() {
  static const ReservedWords words = build(tree_sitter_kerml(), 1U);
  return words;
}

const ReservedWords& reserved_words_sysml() {
  static const ReservedWords words = build(tree_sitter_sysml(), 2U);
  return words;
}

bool needs_quoting_kerml(const StringID& name) { return needs_quoting(name, reserved_words_kerml()); }
bool needs_quoting_sysml(const StringID& name) { return needs_quoting(name, reserved_words_sysml()); }

unsigned detail::reserved_word_sets_built() noexcept { return built_sets.load(std::memory_order_relaxed); }

}  // namespace vorlan
