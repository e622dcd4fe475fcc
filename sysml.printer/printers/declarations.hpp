// Declarations of types and features (declarations.cpp): relationship
// groups, multiplicities, prefixes and the declaration line.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/classes.hpp"
#include "sysml.printer/generated/kind_info.hpp"
#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

/// One keyword group of a relationship list: the keyword (absent when the
/// caller omits the first) and the targets with their separators.
struct RelationshipGroup {
  std::optional<pprinter::CommandRef<>> keyword;
  boost::container::small_vector<pprinter::CommandRef<>, 16> items;
};

/// The prefix keywords of a feature, in print order (at most seven arise).
using FeaturePrefixList = boost::container::static_vector<pprinter::CommandRef<>, 8>;

/// Bits of the flags word `print_relationship_targets` takes.
namespace relationship_flags {
inline constexpr std::uint32_t omit_first_keyword = 0x1;
inline constexpr std::uint32_t no_multiplicity = 0x100;
/// Bits 16-23 hold a placement used instead of the option.
inline constexpr std::uint32_t use_placement = 0x1000000;
}  // namespace relationship_flags

/// What a declaration is printed from.
struct DeclarationRecord {
  std::span<const pprinter::CommandRef<>> prefixes;
  std::string keyword;
  std::uint32_t relationship_flags = 0;
  /// What ends the declaration line (a feature value), after one space
  /// (none with `end_direct`: the command brings its own separator).
  std::optional<pprinter::CommandRef<>> end;
  bool end_direct = false;
  /// What ends the declaration line, made once the printer knows whether
  /// anything precedes it (connector ends); none: nothing.
  std::function<std::optional<pprinter::CommandRef<>>(bool needs_separator)> end_printer;
  /// A parallel state: "parallel" before the body, which always has braces.
  bool parallel = false;
  /// The declaration alone: the construct around it (a transition's
  /// effect) writes what follows.
  bool no_body = false;
};

/// The table row of the relationship's kind, after the language checks:
/// a print error for a kind of the other language, for a port
/// conjugation, and for a kind no declaration lists.
[[nodiscard]] const printer_kinds::GroupRow& declaration_relationship_format_info(const Element& relationship,
                                                                                ModelPrinterContext& ctx);
/// The keyword or token of one relationship: the source's choice when its
/// option preserves, else the option's fallback.
[[nodiscard]] std::string_view relationship_keyword(const Element& relationship, const printer_kinds::GroupRow& row,
                                                    ModelPrinterContext& ctx);
/// One group; `counter` counts the groups printed before it.
[[nodiscard]] pprinter::CommandRef<> print_relationship_group(const RelationshipGroup& group, std::size_t& counter,
                                                              pprinter::Doc& doc);
/// The explicit relationships in keyword groups; none when nothing prints.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_relationship_groups(std::span<Element* const> relationships,
                                                                              ModelPrinterContext& ctx,
                                                                              bool omit_first_keyword);

/// "[", the element, "]" (broken: the element on a line of its own).
[[nodiscard]] pprinter::CommandRef<> print_bracketed(const Element& element, ModelPrinterContext& ctx);
/// The bounds in brackets and "ordered"/"nonunique"; `bounds` replaces the
/// element's own bound expression.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_multiplicity_part(const Element& element,
                                                                            ModelPrinterContext& ctx,
                                                                            const Element* bounds);
/// The owned cross feature of an end feature ("[0..1]" in
/// "end [0..1] feature a"), none for other features.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_owned_cross_feature(const Element& element,
                                                                              ModelPrinterContext& ctx);
/// "in"/"inout"/"out" (not for parameters), "derived", "abstract",
/// "portion" or "composite", "const" or "var"; an end feature: "const"
/// (when explicit) and "end".
[[nodiscard]] FeaturePrefixList basic_feature_prefixes(const Feature& feature, ModelPrinterContext& ctx);
/// The multiplicity and the heritage groups, the multiplicity placed as the
/// option (or the flags) say.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_relationship_targets(const Type& type,
                                                                               ModelPrinterContext& ctx,
                                                                               std::uint32_t flags);
[[nodiscard]] std::vector<pprinter::CommandRef<>> print_declaration_parts(const Element& element,
                                                                          ModelPrinterContext& ctx,
                                                                          const DeclarationRecord& record);
[[nodiscard]] pprinter::CommandRef<> concat_vector(pprinter::Doc& doc, const std::vector<pprinter::CommandRef<>>& parts);
/// The usage prefixes: "end" alone for an end feature; else direction,
/// "derived", "variation"/"abstract", "constant", "ref" (unless omitted),
/// and for occurrences "individual" and the portion kind.
[[nodiscard]] boost::container::small_vector<pprinter::CommandRef<>, 8> usage_prefix_list(const Usage& usage,
                                                                                         ModelPrinterContext& ctx,
                                                                                         bool omit_ref);

/// The declaration parts grouped, then the body of the element's members.
[[nodiscard]] pprinter::CommandRef<> print_declaration_with_body(const Element& element, ModelPrinterContext& ctx,
                                                                 const DeclarationRecord& record);

}  // namespace vorlan::sysml
