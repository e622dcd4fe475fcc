// The print run and the printing of each command.
#include "pprinter/print.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/contract.hpp"
#include "core/text.hpp"

namespace vorlan::pprinter {

detail::PrintGuard::PrintGuard(Doc document) : document_(std::move(document)) {
  Doc::Data& data = document_.data();
  VORLAN_POSTCONDITION_MSG(try_begin_printing(data), "Document is already being printed!");
  commands_ = data.commands.size();
}

detail::PrintGuard::~PrintGuard() {
  Doc::Data& data = document_.data();
  for (std::size_t i = commands_; i < data.commands.size(); ++i) {
    const std::size_t k = data.commands[i].index();
    if (k == alternative_index<Text> || k == alternative_index<StaticAsciiText> || k >= alternative_count) continue;
    try {
      data.free_lists[k].handles.push_back(CommandHandle(static_cast<std::uint32_t>(i), false));
    } catch (...) {
      // Room was reserved while appending; without it the slot stays unused.
    }
  }
  for (auto& list : data.free_lists) list.printing_count = 0;
  data.printing.exchange(false, std::memory_order_acq_rel);
}

namespace {

const Command* predefined_command(std::uint32_t entry) { return &static_commands()[entry]; }

bool is_text(const Command& command) {
  return std::holds_alternative<Text>(command) || std::holds_alternative<StaticAsciiText>(command);
}

constexpr std::string_view blanks = " \t";

}  // namespace

std::unique_ptr<Printer> Doc::make_printer() const { return std::make_unique<Printer>(); }

std::string PrintOutput::text() const { return fmt::format("{}", *this); }

std::uint64_t trim_trailing_blanks(std::pmr::vector<const Command*>& pieces, Doc& doc) {
  std::uint64_t removed = 0;
  std::uint64_t markers = 0;
  std::size_t kept = pieces.size();  // pieces [0, kept) stay
  const Command* shortened = nullptr;
  while (kept > 0) {
    const Command& piece = *pieces[kept - 1];
    if (std::holds_alternative<Marker>(piece)) {
      ++markers;
      --kept;
      continue;
    }
    if (!is_text(piece)) {
      --kept;
      continue;
    }
    const std::string_view text = text_of(piece);
    const std::size_t last = text.find_last_not_of(blanks);
    if (last == std::string_view::npos) {
      removed += display_width(text);
      --kept;
      continue;
    }
    if (last + 1 < text.size()) {
      removed += display_width(text.substr(last + 1));
      shortened = &doc.get(doc.text(text.substr(0, last + 1)).handle());
    }
    break;
  }
  if (removed == 0 && markers == 0) return 0;
  pieces.resize(kept);
  if (shortened != nullptr) pieces[kept - 1] = shortened;
  pieces.insert(pieces.end(), markers, predefined_command(predefined::marker));
  return removed;
}

// ---------------------------------------------------------------------------
// The run

struct Printer::RunGuard {
  Printer& printer;
  ~RunGuard() { printer.reset(); }
};

Printer::Printer()
    : pool_(std::pmr::get_default_resource()),
      indents_(&pool_),
      pending_(&pool_),
      deferred_(&pool_),
      group_modes_(GroupModes::allocator_type(&pool_)),
      fits_stack_(&pool_),
      fits_texts_(&pool_) {}

Printer::~Printer() { reset(); }

bool Printer::idle() const noexcept {
  return !ctx_.has_value() && pending_.empty() && deferred_.empty() && group_modes_.empty() && !should_remeasure_ &&
         pos_ == 0 && output_ == nullptr;
}

PrintOutput Printer::print(const CommandRef<>& root, const PrinterConfig& config, PrintStart start) {
  PrintOutput out(root.doc());
  print_into(out, root, config, start);
  return out;
}

void Printer::print_into(PrintOutput& out, const CommandRef<>& root, const PrinterConfig& config, PrintStart start) {
  if (!(out.doc_ == root.doc())) out.doc_ = root.doc();
  out.pieces_.clear();
  // Ends after the guard: the document is released for printing first, then
  // the printer is reset, also when an exception leaves the run.
  RunGuard reset_at_end{*this};
  detail::PrintGuard guard(root.doc());
  pos_ = start.column;
  ctx_.emplace(PrintCtx{root.doc(), config});
  data_ = &ctx_->doc.data();
  output_ = &out.pieces_;
  // A tab width of 0 (which configuration can set) is taken as 1.
  style_ = IndentStyle{std::max<std::uint64_t>(config.tab_width, 1), config.use_spaces};
  newline_ = predefined_command(config.line_end == LineEnd::CRLF ? predefined::crlf : predefined::byte_entry('\n'));
  run(root, start);
}

void Printer::run(const CommandRef<>& root, PrintStart start) {
  pending_.push_back(PrintItem{indents_.start(start.indent_level, style_), &command_of(root.handle()),
                               FormatMode::Break, root.handle()});
  data_->mark_broken_groups(root.handle());
  while (!pending_.empty()) {
    PrintItem item = std::move(pending_.back());
    pending_.pop_back();
    print_command(item);
    if (pending_.empty() && !deferred_.empty()) {
      // The first deferred item ends on top: they print in the order added.
      pending_.insert(pending_.end(), std::make_move_iterator(deferred_.rbegin()),
                      std::make_move_iterator(deferred_.rend()));
      deferred_.clear();
    }
  }
  if (!ctx_->config.add_final_newline) return;
  const std::string_view newline = text_of(*newline_);
  for (auto it = output_->rbegin(); it != output_->rend(); ++it) {
    if (!is_text(**it)) continue;
    const std::string_view text = text_of(**it);
    if (text.empty()) continue;
    if (!text.ends_with(newline)) append_piece(newline_);
    break;
  }
}

void Printer::reset() noexcept {
  pending_.clear();
  deferred_.clear();
  fits_stack_.clear();
  fits_texts_.clear();
  output_ = nullptr;
  ctx_.reset();
  data_ = nullptr;
  group_modes_.clear();
  newline_ = nullptr;
  should_remeasure_ = false;
  pos_ = 0;
}

// ---------------------------------------------------------------------------
// Printing one item

void Printer::push(const Indent& indent, CommandHandle handle, FormatMode mode, std::uint32_t start) {
  pending_.push_back(PrintItem{indent, &command_of(handle), mode, handle, start});
}

void Printer::push_span(const PrintItem& item, std::span<const CommandHandle> handles) {
  detail::reserve_more(pending_, handles.size());
  for (auto it = handles.rbegin(); it != handles.rend(); ++it) push(item.indent, *it, item.mode);
}

std::optional<FormatMode> Printer::recorded_mode(const StringID& name) const {
  if (name.is_empty()) return std::nullopt;
  const auto found = group_modes_.find(name);
  if (found == group_modes_.end()) return std::nullopt;
  return found->second;
}

Indent Printer::derive(const PrintItem& item) {
  const Command& command = *item.command;
  switch (command.index()) {
    case alternative_index<Nest>:
      return indents_.generate_indent(item.indent, {.kind = IndentPart::Kind::Level}, style_);
    case alternative_index<Dedent>:
      return indents_.dedent(item.indent);
    case alternative_index<Align>: {
      const Align& align = *std::get_if<Align>(&command);
      const Command* text = nullptr;
      if (align.unit == AlignUnit::Text) {
        text = &command_of(align.text);
        VORLAN_POSTCONDITION(is_text(*text));
      }
      return indents_.make_align(item.indent, align, text, style_);
    }
    case alternative_index<SetRoot>:
      return indents_.mark_root(item.indent);
    default:
      return item.indent;
  }
}

void Printer::print_command(PrintItem& item) {
  const Command& command = *item.command;
  switch (command.index()) {
    case alternative_index<Nest>:
    case alternative_index<Dedent>:
    case alternative_index<Align>:
    case alternative_index<SetRoot>:
      push(derive(item), detail::children_of(command, false)[0], item.mode);
      return;
    case alternative_index<Group>:
      print_group(item, *std::get_if<Group>(&command));
      return;
    case alternative_index<Fill>:
      print_fill(item, *std::get_if<Fill>(&command));
      return;
    case alternative_index<ChooseByMode>: {
      const ChooseByMode& choose = *std::get_if<ChooseByMode>(&command);
      const FormatMode mode = recorded_mode(choose.group_id).value_or(item.mode);
      push(item.indent, mode == FormatMode::Flat ? choose.flat_contents : choose.break_contents, mode);
      return;
    }
    case alternative_index<NestByMode>: {
      const NestByMode& by_mode = *std::get_if<NestByMode>(&command);
      const FormatMode mode = recorded_mode(by_mode.group_id).value_or(item.mode);
      if ((mode == FormatMode::Flat) == by_mode.negate) {
        push(indents_.generate_indent(item.indent, {.kind = IndentPart::Kind::Level}, style_), by_mode.contents,
             item.mode);
      } else {
        push(item.indent, by_mode.contents, item.mode);
      }
      return;
    }
    case alternative_index<DeferToLineEnd>: {
      const CommandHandle contents = std::get_if<DeferToLineEnd>(&command)->contents;
      deferred_.push_back(PrintItem{item.indent, &command_of(contents), item.mode, contents});
      return;
    }
    case alternative_index<FlushDeferred>:
      if (!deferred_.empty()) push(item.indent, predefined_handle(predefined::hard_line_no_propagation), item.mode);
      return;
    case alternative_index<ForceBreak>:
      return;
    case alternative_index<Trim>:
      pos_ -= std::min(pos_, trim_trailing_blanks(*output_, ctx_->doc));
      return;
    case alternative_index<Line>:
      print_line(item, *std::get_if<Line>(&command));
      return;
    case alternative_index<Marker>:
      append_piece(predefined_command(predefined::marker));
      return;
    case alternative_index<Label>: {
      const Label& label = *std::get_if<Label>(&command);
      VORLAN_POSTCONDITION_MSG(label.label != Doc::placeholder_label(), "A placeholder was laid out unfilled");
      push(item.indent, label.contents, item.mode);
      return;
    }
    case alternative_index<Text>:
      append_piece(&command);
      pos_ += std::get_if<Text>(&command)->measured_width();
      return;
    case alternative_index<StaticAsciiText>:
      append_piece(&command);
      pos_ += std::get_if<StaticAsciiText>(&command)->text.size();
      return;
    case alternative_index<LargeSpan>:
    case alternative_index<SmallSpan>:
      push_span(item, span_view(command));
      return;
    default:
      throw std::bad_variant_access();
  }
}

void Printer::flush_deferred_before(PrintItem& item) {
  // The deferred contents print before the line, which is printed again
  // when it comes back to the top.
  detail::reserve_more(pending_, 1 + deferred_.size());
  pending_.push_back(item);
  pending_.insert(pending_.end(), std::make_move_iterator(deferred_.rbegin()),
                  std::make_move_iterator(deferred_.rend()));
  deferred_.clear();
}

void Printer::append_newline_and(const Indent& indent) {
  append_piece(newline_);
  pos_ = 0;
  if (!indent.empty() && indent.width() != 0) {
    indent.append_pieces(*output_);
    pos_ = indent.width();
  }
}

void Printer::print_line(PrintItem& item, const Line& line) {
  const std::uint64_t s = line.kind == LineKind::Soft ? 0 : 1;
  const bool flat = item.mode == FormatMode::Flat || (line.leftward && item.indent.width() >= pos_ + s);
  if (flat) {
    switch (line.kind) {
      case LineKind::Soft:
        return;
      case LineKind::Line:
        append_piece(predefined_command(predefined::byte_entry(' ')));
        pos_ += 1;
        return;
      case LineKind::Hard:
      case LineKind::Raw:
        should_remeasure_ = true;  // and break after all
        break;
    }
  }
  if (!deferred_.empty()) {
    flush_deferred_before(item);
    return;
  }
  if (line.kind == LineKind::Raw) {
    // Back to the root indentation; blanks before a raw line stay.
    append_newline_and(item.indent.root());
    return;
  }
  trim_trailing_blanks(*output_, ctx_->doc);
  append_newline_and(item.indent);
}

}  // namespace vorlan::pprinter
