// The reserved words of KerML and SysML: the names a printer must quote
// although they are basic names. A grammar's reserved words are its
// keywords (`language_keywords`: its visible anonymous symbols that begin
// with an ASCII letter), interned so that a test is one hash probe of the
// name's interned entry and no string comparison.
//
// One set per language, each a process-wide constant built from its grammar
// on first use (thread-safe one-time initialisation), read-only afterwards
// and destroyed at exit. Testing a SysML name never builds the KerML set.
#pragma once

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "basic_parser/tree_sitter.hpp"
#include "core/string_id.hpp"

namespace vorlan {

/// Interned reserved words; each holds one reference on its name.
using ReservedWords = boost::unordered_flat_set<StringID, boost::hash<StringID>>;

/// The keywords of `language`, interned (a fresh set per call).
[[nodiscard]] ReservedWords make_reserved_words(const tree_sitter::LanguageRef& language);

/// The sets of the two languages, built on their first call.
[[nodiscard]] const ReservedWords& reserved_words_kerml();
[[nodiscard]] const ReservedWords& reserved_words_sysml();

/// Whether a name must be written quoted in KerML (SysML) text: it is empty
/// or not a basic name (an ASCII identifier), or it is a reserved word of
/// the language. One character scan, then one hash probe.
[[nodiscard]] bool needs_quoting_kerml(const StringID& name);
[[nodiscard]] bool needs_quoting_sysml(const StringID& name);

namespace detail {
/// Which sets have been built so far: bit 0 KerML, bit 1 SysML.
[[nodiscard]] unsigned reserved_word_sets_built() noexcept;
}  // namespace detail

}  // namespace vorlan
