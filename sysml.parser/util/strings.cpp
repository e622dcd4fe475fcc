#include "sysml.parser/util/strings.hpp"

namespace vorlan::sysml {

namespace {

// The string a back-insert iterator appends to (its protected member).
struct StringOf : std::back_insert_iterator<std::pmr::string> {
  explicit StringOf(std::back_insert_iterator<std::pmr::string> it) : std::back_insert_iterator<std::pmr::string>(it) {}
  [[nodiscard]] std::pmr::string& get() const noexcept { return *container; }
};

}  // namespace

void append_unescaped(std::pmr::string& out, std::string_view text, InvalidEscapeCb on_invalid, std::size_t offset) {
  unescape_runs(text, on_invalid, offset, [&](std::string_view run) { out.append(run); });
}

std::string_view strip_quotes(std::string_view text, char quote, std::size_t& offset) noexcept {
  if (text.empty() || text.front() != quote) return text;
  text.remove_prefix(1);
  ++offset;
  if (!text.empty() && text.back() == quote) text.remove_suffix(1);
  return text;
}

StringID parse_as_identifier(std::string_view name, InvalidEscapeCb on_invalid, std::size_t offset) {
  if (name.empty()) return StringID::empty();
  if (name.front() != '\'') return StringID(name);
  const std::string_view inner = strip_quotes(name, '\'', offset);
  UnescapeBuffer buffer;
  unescape_to(buffer, inner, on_invalid, offset);
  return StringID(std::string_view(buffer.data(), buffer.size()));
}

void parse_as_string_to(std::back_insert_iterator<std::pmr::string> out, std::string_view str,
                        InvalidEscapeCb on_invalid, std::size_t offset) {
  const std::string_view inner = strip_quotes(str, '"', offset);
  append_unescaped(StringOf(out).get(), inner, on_invalid, offset);
}

}  // namespace vorlan::sysml
