#include "sysml.interpreter/element_text.hpp"

#include "sysml.model/element_text.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml::vm {

fmt::appender format_element_text(fmt::appender out, const Element& element) {
  return format_element_path_to(out, element);
}

}  // namespace vorlan::sysml::vm
