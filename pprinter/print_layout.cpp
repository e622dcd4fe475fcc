// Group layout, fills and the fits measurement.
//
// The measurement simulates printing without output from a candidate item
// on: texts use up the columns left, lines that stay flat use up a space or
// nothing, and the first line that would break ends it with success. It
// goes on into the items the caller passes as following the candidate (for
// a group, the whole pending stack), so a group followed by a long
// unbreakable text breaks even when the group alone would fit. It creates
// no command: its Trim only needs the width of the blanks it removes.
#include <algorithm>
#include <limits>

#include "core/contract.hpp"
#include "core/text.hpp"
#include "pprinter/print.hpp"

namespace vorlan::pprinter {

namespace {

constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

std::int64_t remaining_columns(std::uint32_t line_width, std::uint64_t pos) {
  return static_cast<std::int64_t>(line_width) - static_cast<std::int64_t>(pos);
}

// Trailing spaces and tabs of the measured texts: their width, and the
// texts shortened so that a later Trim does not count them again.
std::uint64_t trim_measured(std::pmr::vector<std::string_view>& texts) {
  std::uint64_t removed = 0;
  while (!texts.empty()) {
    std::string_view& text = texts.back();
    const std::size_t last = text.find_last_not_of(" \t");
    if (last == std::string_view::npos) {
      removed += display_width(text);
      texts.pop_back();
      continue;
    }
    removed += display_width(text.substr(last + 1));
    text = text.substr(0, last + 1);
    break;
  }
  return removed;
}

}  // namespace

struct Printer::FitsContext {
  std::int64_t width;  // columns left; `unlimited` measures nothing
  bool has_deferred;
  bool must_be_flat;  // a group that must break fails the measurement
};

// ---------------------------------------------------------------------------
// Groups

void Printer::print_group(PrintItem& item, const Group& group) {
  const auto record = [&] {
    if (!group.id.is_empty()) group_modes_.try_emplace(group.id, pending_.back().mode);
  };
  PrintItem candidate{item.indent, &command_of(group.contents), FormatMode::Flat, group.contents};
  const bool must_break =
      group.should_break != 0 || (!group.break_with.is_empty() && recorded_mode(group.break_with) == FormatMode::Break);
  if (item.mode == FormatMode::Flat && !should_remeasure_) {
    // Inside a flat parent nothing is measured.
    if (must_break) candidate.mode = FormatMode::Break;
    pending_.push_back(std::move(candidate));
    record();
    return;
  }
  should_remeasure_ = false;
  const std::int64_t rem = remaining_columns(ctx_->config.line_width, pos_);
  const bool has_deferred = !deferred_.empty();
  if (!must_break) {
    FitsContext context{rem, has_deferred, false};
    if (fits(candidate, pending_, context)) {
      pending_.push_back(std::move(candidate));
      record();
      return;
    }
  }
  if (group.has_states) {
    const auto states = detail::span_handles(command_of(group.states));
    if (!states.empty()) {
      const CommandHandle last = states.back();
      if (!must_break) {
        // State 0 is the contents, measured above.
        for (std::size_t i = 1; i < states.size(); ++i) {
          FitsContext context{rem, has_deferred, false};
          PrintItem state{item.indent, &command_of(states[i]), FormatMode::Flat, states[i]};
          if (fits(state, pending_, context)) {
            pending_.push_back(std::move(state));
            record();
            return;
          }
        }
      }
      push(item.indent, last, FormatMode::Break);
      record();
      return;
    }
  }
  candidate.mode = FormatMode::Break;
  pending_.push_back(std::move(candidate));
  record();
}

// ---------------------------------------------------------------------------
// Fills: contents and separators alternate; the first content is flat when it
// fits alone, the separator after it breaks when the two contents around it
// and it do not fit together. The rest is the same fill from two parts on:
// an index into the one parts span, never a copy of it.

void Printer::print_fill(PrintItem& item, const Fill& fill) {
  const auto parts = detail::span_handles(command_of(fill.parts));
  const std::size_t s = item.start;
  if (s >= parts.size()) return;
  const std::size_t n = parts.size() - s;
  const std::int64_t rem = remaining_columns(ctx_->config.line_width, pos_);
  const auto part = [&](std::size_t i, FormatMode mode) {
    return PrintItem{item.indent, &command_of(parts[s + i]), mode, parts[s + i]};
  };
  FitsContext content_context{rem, false, true};
  const bool content_fits = fits(part(0, FormatMode::Flat), {}, content_context);
  const FormatMode content_mode = content_fits ? FormatMode::Flat : FormatMode::Break;
  if (n == 1) {
    pending_.push_back(part(0, content_mode));
    return;
  }
  if (n == 2) {
    pending_.push_back(part(1, content_mode));
    pending_.push_back(part(0, content_mode));
    return;
  }
  const std::array<PrintItem, 2> pair{part(1, FormatMode::Flat), part(0, FormatMode::Flat)};
  FitsContext pair_context{rem, !deferred_.empty(), true};
  const bool pair_fits = fits(part(2, FormatMode::Flat), pair, pair_context);
  detail::reserve_more(pending_, 3);
  pending_.push_back(PrintItem{item.indent, item.command, item.mode, item.handle, static_cast<std::uint32_t>(s + 2)});
  pending_.push_back(part(1, pair_fits ? FormatMode::Flat : FormatMode::Break));
  pending_.push_back(part(0, pair_fits ? FormatMode::Flat : content_mode));
}

// ---------------------------------------------------------------------------
// The measurement

bool Printer::fits(PrintItem next, std::span<const PrintItem> rest, FitsContext& context) {
  if (context.width == unlimited) return true;
  struct Cleanup {
    Printer& printer;
    ~Cleanup() {
      printer.fits_stack_.clear();
      printer.fits_texts_.clear();
    }
  } cleanup{*this};
  fits_stack_.push_back(std::move(next));
  std::size_t k = rest.size();
  while (true) {
    if (context.width < 0) return false;
    if (fits_stack_.empty()) {
      if (k == 0) return true;
      fits_stack_.push_back(rest[--k]);
      continue;
    }
    PrintItem item = std::move(fits_stack_.back());
    fits_stack_.pop_back();
    bool done = false;
    const bool result = measure(item, context, done);
    if (done) return result;
  }
}

bool Printer::measure(PrintItem& item, FitsContext& context, bool& done) {
  const Command& command = *item.command;
  const auto push_child = [&](Indent indent, CommandHandle handle, FormatMode mode, std::uint32_t start = 0) {
    fits_stack_.push_back(PrintItem{std::move(indent), &command_of(handle), mode, handle, start});
  };
  const auto push_all = [&](std::span<const CommandHandle> handles) {
    detail::reserve_more(fits_stack_, handles.size());
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) push_child(item.indent, *it, item.mode);
  };
  switch (command.index()) {
    case alternative_index<Nest>:
    case alternative_index<Dedent>:
    case alternative_index<Align>:
    case alternative_index<SetRoot>:
      // Derived as printing derives it: only the leftward test reads it.
      push_child(derive(item), detail::children_of(command, false)[0], item.mode);
      return true;
    case alternative_index<Group>: {
      const Group& group = *std::get_if<Group>(&command);
      FormatMode mode = item.mode;
      if (group.should_break != 0) {
        if (context.must_be_flat) {
          done = true;
          return false;
        }
        mode = FormatMode::Break;
      }
      CommandHandle child = group.contents;
      if (mode == FormatMode::Break && group.has_states) {
        const auto states = detail::span_handles(command_of(group.states));
        if (!states.empty()) child = states.back();
      }
      push_child(item.indent, child, mode);
      return true;
    }
    case alternative_index<Fill>: {
      const auto parts = detail::span_handles(command_of(std::get_if<Fill>(&command)->parts));
      push_all(parts.subspan(std::min<std::size_t>(item.start, parts.size())));
      return true;
    }
    case alternative_index<ChooseByMode>: {
      const ChooseByMode& choose = *std::get_if<ChooseByMode>(&command);
      FormatMode mode = item.mode;
      if (!choose.group_id.is_empty()) mode = recorded_mode(choose.group_id).value_or(FormatMode::Flat);
      push_child(item.indent, mode == FormatMode::Flat ? choose.flat_contents : choose.break_contents, item.mode);
      return true;
    }
    case alternative_index<NestByMode>:
      push_child(item.indent, std::get_if<NestByMode>(&command)->contents, item.mode);
      return true;
    case alternative_index<DeferToLineEnd>:
      context.has_deferred = true;
      return true;
    case alternative_index<FlushDeferred>:
      if (context.has_deferred) {
        done = true;
        return false;
      }
      return true;
    case alternative_index<ForceBreak>:
    case alternative_index<Marker>:
      return true;
    case alternative_index<Trim>:
      context.width += static_cast<std::int64_t>(trim_measured(fits_texts_));
      return true;
    case alternative_index<Line>: {
      const Line& line = *std::get_if<Line>(&command);
      if (line.kind == LineKind::Soft || line.kind == LineKind::Line) {
        const std::int64_t s = line.kind == LineKind::Soft ? 0 : 1;
        const std::int64_t column = static_cast<std::int64_t>(ctx_->config.line_width) - context.width;
        const bool flat = item.mode == FormatMode::Flat ||
                          (line.leftward && static_cast<std::int64_t>(item.indent.width()) >= column + s);
        if (flat) {
          if (line.kind == LineKind::Line) {
            fits_texts_.push_back(" ");
            context.width -= 1;
          }
          return true;
        }
      }
      done = true;  // this line breaks: everything before it fits
      return true;
    }
    case alternative_index<Label>:
      push_child(item.indent, std::get_if<Label>(&command)->contents, item.mode);
      return true;
    case alternative_index<Text>: {
      const Text& text = *std::get_if<Text>(&command);
      context.width -= static_cast<std::int64_t>(text.measured_width());
      fits_texts_.push_back(text.text);
      return true;
    }
    case alternative_index<StaticAsciiText>: {
      const std::string_view text = std::get_if<StaticAsciiText>(&command)->text;
      context.width -= static_cast<std::int64_t>(text.size());
      fits_texts_.push_back(text);
      return true;
    }
    case alternative_index<LargeSpan>:
    case alternative_index<SmallSpan>:
      push_all(span_view(command));
      return true;
    default:
      throw std::bad_variant_access();
  }
}

}  // namespace vorlan::pprinter
