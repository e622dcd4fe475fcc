// Source notes around printed elements, the "vorlan-format ignore" pragma and
// blank lines between members.
//
// A note is drawn with `draw_note` (sysml.parser/note_text.hpp), the inverse
// of the builder's normalisation, so printing keeps every note's normal
// form; its lines after the first keep their blanks and start at the
// indentation of the note. Placement (on the element's line, on a line of its
// own, a blank line before) is the engine's (pprinter/print_comments.hpp),
// fed with the rows of the note's syntax nodes.
//
// Every note is printed once per binding: whoever prints it marks its row in
// the printer's set. After an element's printer, `finish_member` prints the
// inner notes the printer left out (with a warning on standard error), then
// the leading and trailing notes, then one blank line where the source had
// at least one.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "basic_parser/ast/ast_comment.hpp"
#include "pprinter/print_comments.hpp"
#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

/// The source notes attached to an element (the model's `comments()` are
/// its Comment elements).
[[nodiscard]] inline std::span<const AstComment> notes_of(const Element& element) noexcept {
  return static_cast<const BasicAstNode&>(element).comments();
}

/// A note text that starts (trimmed) with the 20 characters
/// "vorlan-format ignore".
[[nodiscard]] bool is_format_ignore_pragma(std::string_view text) noexcept;
/// Whether one of the element's notes is the pragma and the printer obeys it.
[[nodiscard]] bool has_format_ignore_pragma(const Element& element, const ModelPrinterContext& ctx);
/// The element's source text as written (its notes inside it marked
/// printed); none without a syntax node.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_verbatim(const Element& element, ModelPrinterContext& ctx);
/// `print_verbatim` when the element is under the pragma.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_if_format_ignored(const Element& element,
                                                                          ModelPrinterContext& ctx);

/// The note as the engine places it (rows and columns from its nodes).
[[nodiscard]] pprinter::Comment engine_comment(const AstComment& note, bool with_text = true);
/// The note drawn in its style.
[[nodiscard]] pprinter::CommandRef<> draw_note_command(pprinter::Doc& doc, const AstComment& note,
                                                       const NoteStyle& style);

/// The notes of `notes` with `position` that are not printed yet, marked and
/// drawn one per handle into `out`; answers the last one drawn.
const AstComment* append_unprinted_notes(std::pmr::vector<pprinter::CommandHandle>& out,
                                         std::span<const AstComment> notes, CommentPosition position,
                                         ModelPrinterContext& ctx);

/// The inner notes of `notes` not printed yet, joined by hard lines; none
/// when all are printed. `last_is_line` tells whether the last is a line note.
[[nodiscard]] std::optional<pprinter::CommandRef<>> print_inner_notes(std::span<const AstComment> notes,
                                                                      ModelPrinterContext& ctx,
                                                                      bool* last_is_line = nullptr);

/// The inner notes the element's printer did not print, each on a line of
/// its own after `printed`; warns on standard error when there were any.
[[nodiscard]] pprinter::CommandRef<> append_inner_notes(pprinter::CommandRef<> printed,
                                                        std::span<const AstComment> notes,
                                                        ModelPrinterContext& ctx, std::string_view label);
/// The leading and trailing notes around `printed`.
[[nodiscard]] pprinter::CommandRef<> attach_outer_notes(pprinter::CommandRef<> printed,
                                                        std::span<const AstComment> notes,
                                                        ModelPrinterContext& ctx);
/// Both, for the element's own notes.
[[nodiscard]] pprinter::CommandRef<> print_with_notes(pprinter::CommandRef<> printed, const Element& element,
                                                      ModelPrinterContext& ctx);
/// Notes, then a blank line before the element when the source had one
/// after `previous`.
[[nodiscard]] pprinter::CommandRef<> finish_member(const Element& element, pprinter::CommandRef<> printed,
                                                   ModelPrinterContext& ctx, const Element* previous);

/// Row of the first line of the element with its leading notes, and of the
/// last with its trailing notes (0-based); none without node and notes.
[[nodiscard]] std::optional<std::uint32_t> outer_start_row(const Element& element);
[[nodiscard]] std::optional<std::uint32_t> outer_end_row(const Element& element);

}  // namespace vorlan::sysml
