// Bodies: the ";" or "{ ... }" that ends a declaration, with its members,
// the notes inside it and the closing label.
//
// A body breaks (one member a line) when the options force it, when the
// source had its members on lines of their own, or when it has two members
// of which one has members itself; otherwise it lies flat when it fits.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

struct BodyFormat {
  /// The body begins with one space before "{".
  bool leading_space = false;
  /// An empty body prints braces, never the terminator.
  bool always_braces = false;
  /// Members stand on lines of their own.
  bool broken = false;
  /// An empty body ends with nothing instead of ";".
  bool empty_terminator = false;
  /// The element's result expression ends the members.
  bool with_result = false;
  /// Skip the break rule.
  bool no_auto_break = false;
  /// The text of a line note after "}" while the body is broken (none:
  /// no closing label).
  std::optional<pprinter::CommandRef<>> label;
};

struct BodyResult {
  pprinter::CommandRef<> command;
  /// Nothing goes between the declaration and the body.
  bool self_separated = false;
};

/// The body of `element` with `members` (implied ones are skipped).
[[nodiscard]] BodyResult print_body(const Element& element, std::span<Element* const> members,
                                    ModelPrinterContext& ctx, BodyFormat format);
/// The body of an element without members.
[[nodiscard]] BodyResult print_empty_body(const Element& element, ModelPrinterContext& ctx, const BodyFormat& format);

/// Whether the element (an owning membership: its member) owns members.
[[nodiscard]] bool has_children(const Element& element);

/// The result-expression membership of a function-like element; none for
/// the other kinds.
[[nodiscard]] const Element* result_expression_membership(const Element& element);

/// `declaration` (none: no parts) followed by its body.
[[nodiscard]] pprinter::CommandRef<> join_declaration_and_body(std::optional<pprinter::CommandRef<>> declaration,
                                                               BodyResult body, ModelPrinterContext& ctx);

}  // namespace vorlan::sysml
