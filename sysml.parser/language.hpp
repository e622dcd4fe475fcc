// The two textual notations a model build reads, and the document-language
// identifiers ("kerml", "sysml") that stand for them on documents.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sysml.model/traits.hpp"

namespace vorlan::sysml {

/// Which grammar and builder a build uses.
enum class Language : std::uint8_t { KerML, SysML };

/// The document-language identifier of `language`.
[[nodiscard]] inline StringID language_id(Language language) {
  return language == Language::KerML ? kerml_language_id() : sysml_language_id();
}

/// The notation a document-language identifier names; none for any other.
[[nodiscard]] inline std::optional<Language> language_of(const StringID& id) {
  if (id == kerml_language_id()) return Language::KerML;
  if (id == sysml_language_id()) return Language::SysML;
  return std::nullopt;
}

/// "KerML" or "SysML", for messages.
[[nodiscard]] constexpr std::string_view display_name(Language language) noexcept {
  return language == Language::KerML ? "KerML" : "SysML";
}

}  // namespace vorlan::sysml
