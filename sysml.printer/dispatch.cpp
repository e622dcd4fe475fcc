// The kind dispatch: one switch over the element's kind byte, its cases
// generated from the metaclass table (generated/dispatch.inc).
#include <stdexcept>

#include "sysml.printer/printer.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

namespace {

[[noreturn]] void refuse_kind(const Element& element) {
  throw std::runtime_error(fmt::format("{} cannot be printed directly", kind_name(element)));
}

// A kind the metaclass table gives no printer (every kind has one today)
// stops the print with a located error.
[[noreturn, maybe_unused]] void no_printer_yet(const Element& element) {
  throw_print_error(element, "Printing {} is not supported yet", kind_name(element));
}

}  // namespace

pprinter::CommandRef<> print_element(const Element& element, ModelPrinterContext& ctx, const Element* previous) {
  switch (element.type_id()) {
#include "sysml.printer/generated/dispatch.inc"
    default:
      break;
  }
  throw_print_error(element, "Cannot print element of kind {}", kind_name(element));
}

}  // namespace vorlan::sysml
