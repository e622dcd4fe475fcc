// Backslash escapes in unrestricted names ('...') and string literals
// ("..."). The model keeps names and strings unescaped; writers escape them
// with one of three fixed character sets, and the parser decodes them with
// `unescape_to`, reporting every invalid escape to the caller.
//
// Escape texts are the same in every set: \b \t \n \f \r \" \' \\.
// Decoding never fails: an invalid escape is reported and kept as written.
// Pure functions; callable from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace vorlan::sysml {

/// Which characters a writer escapes.
enum class EscapeSet : std::uint8_t {
  /// Single-quoted names: ' \b \f \t \n \\ \r.
  Name = 0,
  /// Double-quoted strings: " \b \f \t \n \\ \r.
  String = 1,
  /// Strings that keep their line breaks: " \b \f \t \\ (\n and \r as they are).
  MultilineString = 2,
};

/// The first character of a text that its set escapes.
struct EscapeMatch {
  /// Byte offset of the character in the text.
  std::size_t position;
  /// What it is written as (a backslash and one character).
  std::string_view escape;
  /// The length of `escape` (always 2).
  std::size_t length;
};

/// Receives an invalid escape while a text is decoded: the offset of its
/// backslash (counted from the start of the caller's whole text) and the
/// text from the character after the backslash to the end. A context
/// pointer and a function; it owns nothing.
class InvalidEscapeCb {
 public:
  using Function = void (*)(void* context, std::size_t offset, std::string_view rest);

  constexpr InvalidEscapeCb() noexcept = default;
  constexpr InvalidEscapeCb(void* context, Function function) noexcept : context_(context), function_(function) {}
  /// A reference to a callable that outlives the call it is passed to.
  template <typename F>
    requires std::is_invocable_v<F&, std::size_t, std::string_view>
  static InvalidEscapeCb of(F& f) noexcept {
    return InvalidEscapeCb(static_cast<void*>(std::addressof(f)), [](void* c, std::size_t offset,
                                                                     std::string_view rest) {
      (*static_cast<F*>(c))(offset, rest);
    });
  }

  /// Does nothing when no function was given.
  void operator()(std::size_t offset, std::string_view rest) const {
    if (function_ != nullptr) function_(context_, offset, rest);
  }

 private:
  void* context_ = nullptr;
  Function function_ = nullptr;
};

/// The first character of `text` that `set` escapes, with its escape; empty
/// when there is none. One scan over a 256-entry table of the set.
[[nodiscard]] std::optional<EscapeMatch> find_next_escape(std::string_view text, EscapeSet set) noexcept;

/// Appends `text` to `out` with every character of `set` escaped; other
/// bytes (other control characters, parts of multi-byte characters) are
/// written unchanged.
fmt::appender escape_to(fmt::memory_buffer& out, std::string_view text, EscapeSet set);

/// Appends the decoded `text` to `out`. A backslash before " ' \ stands for
/// that character, before b f n r t for backspace, form feed, line feed,
/// carriage return, tab. Any other escape is reported to `on_invalid`
/// (offset `base_offset` + its position) and both characters stay; a final
/// lone backslash is copied and not reported.
fmt::appender unescape_to(fmt::memory_buffer& out, std::string_view text, InvalidEscapeCb on_invalid = {},
                          std::size_t base_offset = 0);

/// The first valid escape of `text`: {position of its backslash, the
/// character it stands for}; invalid escapes before it are reported as
/// `unescape_to` reports them. Empty when there is none.
struct EscapeSequence {
  std::size_t position;
  char character;
};
[[nodiscard]] std::optional<EscapeSequence> find_next_escape_sequence(std::string_view text,
                                                                      InvalidEscapeCb on_invalid = {},
                                                                      std::size_t base_offset = 0);

}  // namespace vorlan::sysml
