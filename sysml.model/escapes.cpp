#include "sysml.model/escapes.hpp"

#include <array>
#include <cstring>

namespace vorlan::sysml {
namespace {

// The escape of every escapable character, the same for all three sets.
constexpr std::string_view escape_of(char c) noexcept {
  switch (c) {
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\'': return "\\'";
    case '\\': return "\\\\";
    default: return {};
  }
}

constexpr std::array<std::string_view, 3> set_members{
    std::string_view("'\b\f\t\n\\\r"),
    std::string_view("\"\b\f\t\n\\\r"),
    std::string_view("\"\b\f\t\\"),
};

// The set's characters marked in a byte table (built per call: 256 bytes on
// the stack are cheaper than a lookup of a shared table's first use).
std::array<bool, 256> marks_of(EscapeSet set) noexcept {
  std::array<bool, 256> marks{};
  for (const char c : set_members.at(static_cast<std::size_t>(set))) marks[static_cast<unsigned char>(c)] = true;
  return marks;
}

std::optional<EscapeMatch> find_marked(std::string_view text, const std::array<bool, 256>& marks) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (marks[static_cast<unsigned char>(text[i])]) {
      const std::string_view escape = escape_of(text[i]);
      return EscapeMatch{i, escape, escape.size()};
    }
  }
  return std::nullopt;
}

void append(fmt::memory_buffer& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

}  // namespace

std::optional<EscapeMatch> find_next_escape(std::string_view text, EscapeSet set) noexcept {
  if (static_cast<std::size_t>(set) >= set_members.size()) return std::nullopt;
  return find_marked(text, marks_of(set));
}

fmt::appender escape_to(fmt::memory_buffer& out, std::string_view text, EscapeSet set) {
  if (static_cast<std::size_t>(set) >= set_members.size()) {
    append(out, text);
    return fmt::appender(out);
  }
  const auto marks = marks_of(set);
  while (const auto match = find_marked(text, marks)) {
    append(out, text.substr(0, match->position));
    append(out, match->escape);
    text.remove_prefix(match->position + 1);
  }
  append(out, text);
  return fmt::appender(out);
}

fmt::appender unescape_to(fmt::memory_buffer& out, std::string_view text, InvalidEscapeCb on_invalid,
                          std::size_t base_offset) {
  unescape_runs(text, on_invalid, base_offset, [&](std::string_view run) { append(out, run); });
  return fmt::appender(out);
}

std::optional<EscapeSequence> find_next_escape_sequence(std::string_view text, InvalidEscapeCb on_invalid,
                                                        std::size_t base_offset) {
  std::size_t at = 0;
  while (at < text.size()) {
    const void* found = std::memchr(text.data() + at, '\\', text.size() - at);
    if (found == nullptr) break;
    const auto slash = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
    if (slash + 1 == text.size()) break;
    if (const char c = escape_value(text[slash + 1]); c != 0) return EscapeSequence{slash, c};
    if (on_invalid) on_invalid(base_offset + slash, text.substr(slash + 1));
    at = slash + 2;
  }
  return std::nullopt;
}

}  // namespace vorlan::sysml
