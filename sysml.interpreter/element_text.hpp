// How values name model elements in text (the text form of element,
// metaclass and element-list values, and every message that shows one).
// This is the one door: it forwards to the model's readable location text,
// so values print elements exactly as every message does.
#pragma once

#include <fmt/format.h>

namespace vorlan::sysml {
class Element;
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// Appends the element's readable location text (its qualified name where
/// it has one, "P::(anonymous PartUsage)", "(orphan x)", ...).
fmt::appender format_element_text(fmt::appender out, const Element& element);

}  // namespace vorlan::sysml::vm
