// How far semantic analysis has taken an element: the 2-bit attribute
// `Element::sema_state`. Not started, started, its rules applied, its post
// transformation done. Only analysis moves it forward; resetting a
// document's semantic state moves every element back to `none`.
#pragma once

#include <cstdint>

namespace vorlan::sysml {

enum class SemaState : std::uint8_t { none = 0, active = 1, resolved = 2, cached = 3 };

}  // namespace vorlan::sysml
