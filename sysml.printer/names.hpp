// Names as printed: the identification of a declaration (`<short> name`),
// one name with its quotes and escapes, and the choice of name a synthetic
// reference uses.
//
// A name is written in apostrophes when the language needs them (not a
// basic name, or a keyword of the printer's language); with the option
// `strip_unnecessary_quotes` off, a name the source wrote in apostrophes
// keeps them.
#pragma once

#include <cstddef>
#include <optional>

#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

/// What goes before and after an identification.
struct IdentificationAffixes {
  std::optional<pprinter::CommandRef<>> prefix;
  std::optional<pprinter::CommandRef<>> suffix;
};

/// The element's declared short name and name with the affixes; none when
/// it declares neither.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_identification(const Element& element,
                                                                        ModelPrinterContext& ctx,
                                                                        const IdentificationAffixes& affixes = {});

/// One name as a text: escaped, and in apostrophes when `quote`.
[[nodiscard]] pprinter::CommandRef<> print_name(pprinter::Doc& doc, const StringID& name, bool quote);
/// One name, quoted when the printer's language needs it.
[[nodiscard]] pprinter::CommandRef<> print_plain_name(const StringID& name, ModelPrinterContext& ctx);

/// The columns a name takes when printed (for comparing two names).
[[nodiscard]] std::size_t printed_name_length(const StringID& name, bool sysml);

/// The name a reference to `element` is printed with; none without names.
[[nodiscard]] std::optional<StringID> select_reference_name(const Element& element, NamePreference preference,
                                                            bool sysml);

}  // namespace vorlan::sysml
