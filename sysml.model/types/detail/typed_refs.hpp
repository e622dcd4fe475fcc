// Internal to the relationship classes' sources: the typed optional handles
// their accessors answer, after a kind test. Needs the class definitions
// (sysml.model/generated/classes.hpp) where it is instantiated.
#pragma once

#include "basic_parser/ast/node_ref.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml::detail {

/// The element as a handle over T when it is one; else empty.
template <typename T>
[[nodiscard]] OptionalNodeRef<T> typed_ref(Element* element) noexcept {
  if (element == nullptr || !element->is<T>()) return {};
  return OptionalNodeRef<T>(&class_cast<T>(*element));
}
template <typename T>
[[nodiscard]] OptionalNodeRef<const T> typed_ref(const Element* element) noexcept {
  if (element == nullptr || !element->is<T>()) return {};
  return OptionalNodeRef<const T>(&class_cast<T>(*element));
}

/// The element when it is of kinds `kinds` and a T; else empty.
template <typename T, typename E>
[[nodiscard]] auto typed_ref_in(E* element, const KindSet& kinds) noexcept {
  return typed_ref<T>(element != nullptr && kinds.contains(element->type_id()) ? element : nullptr);
}

}  // namespace vorlan::sysml::detail
