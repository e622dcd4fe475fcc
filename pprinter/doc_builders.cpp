// Builders of the structural commands and of texts. Every builder checks its
// references before it creates anything, so a failing builder leaves the
// document unchanged.
#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <string>

#include <gsl/narrow>

#include "pprinter/doc.hpp"

namespace vorlan::pprinter {

namespace {

// The one-byte text of 0x7F, which the predefined table has no entry for.
constexpr char delete_byte[] = "\x7f";

StringID name_or_empty(std::optional<StringID>&& name) { return name ? std::move(*name) : StringID(); }

}  // namespace

CommandRef<> Doc::indent(const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(Nest{contents.handle()});
}

CommandRef<> Doc::dedent(const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(Dedent{contents.handle()});
}

CommandRef<> Doc::align_spaces(int n, const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(Align{.n = n, .text = {}, .unit = AlignUnit::Spaces, .contents = contents.handle()});
}

CommandRef<> Doc::align_tabs(int n, const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(Align{.n = n, .text = {}, .unit = AlignUnit::Tabs, .contents = contents.handle()});
}

CommandRef<> Doc::align_text(const CommandRef<Text>& text, const CommandRef<>& contents) {
  assert_command_ref(text);
  assert_command_ref(contents);
  return make(Align{.n = 0, .text = text.handle(), .unit = AlignUnit::Text, .contents = contents.handle()});
}

CommandRef<> Doc::align_text(const CommandRef<StaticAsciiText>& text, const CommandRef<>& contents) {
  assert_command_ref(text);
  assert_command_ref(contents);
  return make(Align{.n = 0, .text = text.handle(), .unit = AlignUnit::Text, .contents = contents.handle()});
}

CommandRef<> Doc::to_root(const CommandRef<>& contents) { return align_spaces(Align::to_root, contents); }

CommandRef<> Doc::set_root(const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(SetRoot{contents.handle()});
}

CommandRef<> Doc::defer_to_line_end(const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(DeferToLineEnd{contents.handle()});
}

CommandRef<> Doc::label(StringID label, const CommandRef<>& contents) {
  assert_command_ref(contents);
  return make(Label{std::move(label), contents.handle()});
}

CommandRef<> Doc::placeholder() { return make(Label{placeholder_label(), predefined_handle(predefined::empty_text)}); }

void Doc::fill_placeholder(const CommandRef<>& placeholder, const CommandRef<>& contents) {
  assert_command_ref(placeholder);
  assert_command_ref(contents);
  VORLAN_PRECONDITION(!placeholder.handle().is_predefined());
  auto* label = std::get_if<Label>(&data_->get_for_write(placeholder.handle()));
  VORLAN_PRECONDITION_MSG(label != nullptr && label->label == placeholder_label(), "Not an unfilled placeholder");
  label->contents = contents.handle();
  label->label = StringID();
}

const StringID& Doc::placeholder_label() {
  static const StringID label("\x01unfilled placeholder");
  return label;
}

CommandRef<> Doc::choose_by_mode(const CommandRef<>& break_contents, const CommandRef<>& flat_contents,
                                 std::optional<StringID> group_id) {
  assert_command_ref(break_contents);
  assert_command_ref(flat_contents);
  return make(ChooseByMode{break_contents.handle(), flat_contents.handle(), name_or_empty(std::move(group_id))});
}

CommandRef<> Doc::nest_by_mode(const CommandRef<>& contents, StringID group_id, bool negate) {
  assert_command_ref(contents);
  return make(NestByMode{contents.handle(), std::move(group_id), negate});
}

CommandRef<> Doc::group(const CommandRef<>& contents, GroupOptions options) {
  assert_command_ref(contents);
  return make(Group{.id = name_or_empty(std::move(options.id)),
                    .contents = contents.handle(),
                    .states = contents.handle(),
                    .break_with = name_or_empty(std::move(options.break_with)),
                    .should_break = static_cast<std::uint8_t>(options.should_break ? 1 : 0),
                    .has_states = false});
}

CommandRef<> Doc::group(const CommandRef<CommandSpan>& states, GroupOptions options) {
  assert_command_ref(states);
  return group_of_span(states.handle(), states.handles(), std::move(options));
}

CommandRef<> Doc::group_of_span(CommandHandle span, std::span<const CommandHandle> states, GroupOptions options) {
  const bool has_states = states.size() >= 2;
  const CommandHandle contents = states.empty() ? span : states.front();
  return make(Group{.id = name_or_empty(std::move(options.id)),
                    .contents = contents,
                    .states = has_states ? span : contents,
                    .break_with = name_or_empty(std::move(options.break_with)),
                    .should_break = static_cast<std::uint8_t>(options.should_break ? 1 : 0),
                    .has_states = has_states});
}

CommandRef<> Doc::group(std::span<const CommandRef<>> items, GroupOptions options, bool reverse) {
  if (items.size() == 1) return group(items.front(), std::move(options));
  return group(concat(items, reverse), std::move(options));
}

CommandRef<> Doc::group(std::initializer_list<CommandRef<>> items, GroupOptions options, bool reverse) {
  return group(std::span<const CommandRef<>>(items.begin(), items.size()), std::move(options), reverse);
}

CommandRef<> Doc::group(std::span<const CommandHandle> items, GroupOptions options, bool reverse) {
  if (items.size() == 1) return group(items.front().resolve(*this), std::move(options));
  return group(concat(items, reverse), std::move(options));
}

CommandRef<> Doc::fill(const CommandRef<CommandSpan>& parts) {
  assert_command_ref(parts);
  static_cast<void>(parts.handles());  // a span, or a contract failure
  return make(Fill{parts.handle()});
}

CommandRef<> Doc::fill(std::span<const CommandRef<>> parts, bool reverse) { return fill(concat(parts, reverse)); }

CommandRef<> Doc::fill(std::initializer_list<CommandRef<>> parts, bool reverse) {
  return fill(concat(parts, reverse));
}

CommandRef<> Doc::fill(std::span<const CommandHandle> parts, bool reverse) { return fill(concat(parts, reverse)); }

CommandRef<> Doc::align_to_column(const CommandRef<>& contents, unsigned column, std::size_t tab_width) {
  if (static_cast<std::int32_t>(column) <= 0) return contents;
  assert_command_ref(contents);
  // Configuration decodes `tab-width = 0` as 0: one column per level keeps
  // the column exact instead of dividing by zero.
  const auto width = static_cast<unsigned>(std::max(gsl::narrow<std::int32_t>(tab_width), 1));
  const unsigned levels = column / width;
  const unsigned spaces = column % width;
  CommandRef<> result = contents;
  if (spaces != 0) result = align_spaces(static_cast<int>(spaces), result);
  for (unsigned i = 0; i < levels; ++i) result = indent(result);
  return to_root(result);
}

CommandRef<> Doc::copy(const CommandRef<>& command) {
  // A reference of another document would copy handles that name commands
  // of the wrong document.
  assert_command_ref(command);
  Command value = command.get();
  return std::visit([this](auto& alternative) { return make(std::move(alternative)); }, value);
}

// ---- Texts -----------------------------------------------------------------

CommandRef<> Doc::text(std::string_view characters) { return text_ref(characters); }

CommandRef<Text> Doc::text_ref(std::string_view characters) {
  std::pmr::string copy(characters, &data_->resource);
  return CommandRef<Text>(*this, data_->emplace(Text(std::move(copy))));
}

CommandRef<> Doc::static_text(std::string_view characters) { return static_text_ref(characters); }

CommandRef<StaticAsciiText> Doc::static_text_ref(std::string_view characters) {
  return CommandRef<StaticAsciiText>(*this, data_->emplace(StaticAsciiText{characters}));
}

CommandRef<> Doc::character(char c) {
  if (c != '\x7f') return byte_text(c);
  // One text per document: kept while its slot still holds it (a clear or a
  // reuse of the slot makes a new one).
  const CommandHandle kept = data_->delete_character;
  if (const Command* command = try_get(kept); command != nullptr && !kept.is_predefined()) {
    if (const auto* text = std::get_if<StaticAsciiText>(command); text != nullptr && text->text.data() == delete_byte)
      return CommandRef<>(*this, kept);
  }
  auto made = static_text(std::string_view(delete_byte, 1));
  data_->delete_character = made.handle();
  return made;
}

CommandRef<> Doc::multiline_text(std::string_view characters) {
  if (characters.empty()) return empty_span();
  auto lines = build_span([&](std::pmr::vector<CommandHandle>& handles) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = characters.find('\n', start);
      std::string_view piece = characters.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
      if (piece.ends_with('\r')) piece.remove_suffix(1);
      handles.push_back(text(piece).handle());
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  });
  return intersperse(std::move(lines), raw_line_no_propagation());
}

}  // namespace vorlan::pprinter
