// Editor formatting of KerML and SysML documents with the printer that
// `vorlan format` runs, under the same guarantee: an edit never loses text.
// The document's text is built (notes attached) and printed; the printed
// text must build back to the same model and notes, else no edit is sent
// (and the reason is logged). The answer is the smallest single edit from
// the current text to the printed one.
//
// Threads: the caller holds the document's reader lock; the text
// document's is taken to copy the text and again to build the edit, which
// is dropped when the text changed in between.
#pragma once

#include <cstdint>
#include <optional>

#include "basic_ide/features/formatting.hpp"
#include "basic_parser/ast/document.hpp"
#include "conf/format_options.hpp"

namespace vorlan::sysml::ide {

/// The whole document formatted; nothing for a document with a syntax
/// error or without text, when printing fails or the printed text would
/// change the model, or when the text changed meanwhile. A document that is
/// formatted already gives the edit that changes nothing.
[[nodiscard]] std::optional<vorlan::ide::TextEditUtf8> format_document(const BasicDocument& document,
                                                                       const conf::Format& style);

/// The member the range lies in (the smallest body member holding it),
/// printed alone at its depth: replaced from column 0 with the indentation
/// when only blanks precede it on its line, else from its own start; no
/// final newline. Nothing as for `format_document`, and when the range lies
/// in no member. Throws `gsl::narrowing_error` for offsets of 4 GiB or more.
/// The member is printed and verified in its skeleton (the text with the
/// other members of the namespaces around it cut out), so the cost follows
/// the member's size, not the document's; what the skeleton cannot settle
/// is printed from and verified in the whole text.
[[nodiscard]] std::optional<vorlan::ide::TextEditUtf8> format_range(const BasicDocument& document, RangeUtf8 range,
                                                                    const conf::Format& style);

/// On-type formatting: the member at the position; nothing before the
/// document's first syntax node.
[[nodiscard]] std::optional<vorlan::ide::TextEditUtf8> format_on_type(const BasicDocument& document,
                                                                      PositionUtf8 position, const conf::Format& style);

/// The two ways `format_range` takes, one at a time, for tests: the member
/// settled in its skeleton (nothing also when the skeleton cannot settle
/// it), and the member printed from and verified in the whole text.
enum class RangeWay : std::uint8_t { Skeleton, WholeText };
[[nodiscard]] std::optional<vorlan::ide::TextEditUtf8> format_range_by(RangeWay way, const BasicDocument& document,
                                                                       RangeUtf8 range, const conf::Format& style);

}  // namespace vorlan::sysml::ide
