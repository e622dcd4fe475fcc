// `TextualRepresentation`: an annotating element holding text in another
// language (the language name, "plaintext" until set, and the body).
#pragma once

#include <memory_resource>
#include <string>
#include <string_view>
#include <utility>

#include "core/string_id.hpp"
#include "sysml.model/types/annotating_element.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::TextualRepresentation`.
class TextualRepresentation final : public AnnotatingElement {
 public:
  using AnnotatingElement::AnnotatingElement;
  /// Language "plaintext", empty body on the document's memory resource.
  /// May throw only when the name "plaintext" is first interned.
  TextualRepresentation(GeneratedDocument& document, Types kind);

  /// The interned name "plaintext", the language of a new representation.
  [[nodiscard]] static const StringID& plaintext();

  [[nodiscard]] const StringID& language() const noexcept { return language_; }
  void set_language(StringID language) noexcept { language_ = std::move(language); }
  /// The element the text represents: its owner (none when detached).
  [[nodiscard]] const Element* represented_element() const noexcept { return owner(); }
  [[nodiscard]] std::string_view body() const noexcept { return body_; }
  void set_body(std::string_view body) { body_.assign(body); }

 private:
  // Destroyed in reverse: the body goes before the language name.
  StringID language_;
  std::pmr::string body_;
};

}  // namespace vorlan::sysml
