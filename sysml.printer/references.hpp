// References as printed. A reference parsed from text is written again from
// its parsed segments (as written, re-quoted, with the notes between them)
// unless the model's end was changed to another real element since; a
// reference without source text goes to the printer's hook, whose default
// writes the shortest qualified name that resolves from the referent.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "basic_parser/ast/parse_result.hpp"
#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

/// The parsed reference a syntax node of the referent's document stands for
/// (the node itself or, for a wrapper, its first descendant that is one).
[[nodiscard]] const ReferenceRecord* find_parsed_reference(const Element& referent, const CstNode& node,
                                                           ModelPrinterContext& ctx);

/// One reference of `referent` to `target` (null: unresolved); `node` is
/// the syntax node of the end as parsed. `field` names the end in the
/// error "{} is missing {} reference" (empty: "Missing reference in {}").
[[nodiscard]] pprinter::CommandRef<> print_reference(const Element* target, const Element& referent,
                                                     const std::optional<CstNode>& node, ModelPrinterContext& ctx,
                                                     std::string_view field);

/// A parsed reference from its segments.
[[nodiscard]] pprinter::CommandRef<> print_reference_from_source(const Element& referent,
                                                                 const ReferenceRecord& record,
                                                                 ModelPrinterContext& ctx);

/// Names given by a caller, each quoted as needed, joined by "::".
[[nodiscard]] pprinter::CommandRef<> print_reference_segments(std::span<const StringID> names,
                                                              ModelPrinterContext& ctx, bool global);

/// Segment commands joined into a qualified name: "$" first when global,
/// "::" between, a break allowed before each "::".
[[nodiscard]] pprinter::CommandRef<> join_reference_path(std::span<const pprinter::CommandHandle> segments,
                                                         pprinter::Doc& doc, bool global);

/// The default hook's work: names chosen by `preference`.
[[nodiscard]] pprinter::CommandRef<> print_synthetic_reference(const Element& target, const Element& referent,
                                                               ModelPrinterContext& ctx, NamePreference preference);

}  // namespace vorlan::sysml
