// How values name model elements in text (the text form of element,
// metaclass and element-list values, and every message that shows one).
// This is the one door: when the model gains its readable location text
// for elements, this function forwards to it and nothing else changes.
#pragma once

#include <fmt/format.h>

namespace vorlan::sysml {
class Element;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// Appends the element's readable text: its name, else its short name
/// (between single quotes unless a basic name: a letter or "_", then
/// letters, digits or "_"), else "(anonymous {metaclass})".
fmt::appender format_element_text(fmt::appender out, const Element& element);

}  // namespace vorlan::sysml::vm
