#pragma once
// Printing small texts in tests: text in, text (or the error) out.

#include <functional>
#include <string>
#include <string_view>

#include "sysml.model/generated/classes.hpp"
#include "sysml.printer/format_text.hpp"
#include "sysml.printer/printer.hpp"

namespace vorlan::sysml::printer_test {

inline constexpr bool kerml = true;
inline constexpr bool sysml = false;

/// The printed text, or "error: " and the message of the print error.
inline std::string print_text(std::string_view text, bool is_kerml, conf::Format format = {},
                              bool force_formatting = false) {
  try {
    return format_text(text, is_kerml, format, force_formatting);
  } catch (const std::runtime_error& e) {
    return std::string("error: ") + e.what();
  }
}

/// Prints `element` of a built text with `printer` (width 100), or the error.
inline std::string print_with(const Element& element, ModelPrinter& printer, std::uint32_t width = 100) {
  try {
    pprinter::PrinterConfig layout;
    layout.line_width = width;
    return print_to_string(element, printer, layout);
  } catch (const std::runtime_error& e) {
    return std::string("error: ") + e.what();
  }
}

/// Prints `root` with a SysML printer on a thread with a 1 MiB stack (or
/// `stack_bytes`), laid out without a width limit (deep models would make
/// indented text quadratic), or the error.
std::string print_on_small_stack(const Element& root, std::size_t stack_bytes = 1024 * 1024);

/// The first live element of exactly `kind` in pre-order of the ownership
/// below `root`, or null.
const Element* find_first(const Element& root, Types kind);

}  // namespace vorlan::sysml::printer_test
