// `Comment` (and through it `Documentation`): an annotating element with a
// body text and an optional locale, both on the document's memory resource.
#pragma once

#include <memory_resource>
#include <string>
#include <string_view>

#include "sysml.model/types/annotating_element.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Root::Comment`.
class Comment : public AnnotatingElement {
 public:
  using AnnotatingElement::AnnotatingElement;
  /// Empty body and locale on the document's memory resource.
  Comment(GeneratedDocument& document, Types kind) noexcept;

  [[nodiscard]] std::string_view body() const noexcept { return body_; }
  void set_body(std::string_view body) { body_.assign(body); }
  /// Empty when the comment names no locale.
  [[nodiscard]] std::string_view locale() const noexcept { return locale_; }
  void set_locale(std::string_view locale) { locale_.assign(locale); }

 private:
  // Destroyed in reverse: the locale goes before the body.
  std::pmr::string body_;
  std::pmr::string locale_;
};

}  // namespace vorlan::sysml
