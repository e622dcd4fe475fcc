// Note and comment text as the model keeps it: without the comment
// markers, without the leading column of "*" and without the indentation
// its lines share.
//
// `NoteLines` yields the cleaned lines of one note or comment body, as views
// into its text (it never copies). `normalise_note` turns a note token as
// written into the normal form every note is attached with, and
// `draw_note` turns a normal form back into a token; the printer draws
// notes with it. Normal form:
// - a line note ("//..."): the text after "//", trimmed at both ends;
// - a block note ("//* ... */"): its lines, `NoteLines` with options 257
//   (plain mode), joined by "\n"; a note of one line is trimmed, the
//   lines of a longer one keep their trailing blanks (the last one too);
// - a documentation note (a block note whose text after "//*" begins,
//   blanks aside, with another "*"): kind "doc-note", and a text that is
//   "\n" followed by its lines (`NoteLines` with options 1) joined by "\n",
//   trimmed at the end (and at the start too when it is one line).
// Normalising a drawn note gives the normal form it was drawn from (the
// tests check this on every note of the OMG library and corpus), so
// printing is idempotent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace vorlan::sysml {

/// An input iterator over the cleaned lines of one note text.
///
/// Options: the low byte 1 keeps the trailing whitespace of non-blank lines
/// (else each line ends at its last non-whitespace character); a non-zero
/// high byte selects plain mode (leading blank lines stay, the "*/" is not
/// followed by a trim, and the "*" column is removed on the first line
/// only). The builder uses 1 (documentation notes, comment bodies) and 257
/// (other block notes).
class NoteLines {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = std::string_view;
  using difference_type = std::ptrdiff_t;
  using pointer = const std::string_view*;
  using reference = std::string_view;

  static constexpr std::uint16_t keep_trailing_blanks = 1;
  static constexpr std::uint16_t plain = 256;

  /// The end iterator.
  NoteLines() noexcept = default;
  /// Cleans the ends of `text` and stands on its first line.
  NoteLines(std::string_view text, std::uint16_t options) noexcept;

  /// The current line.
  [[nodiscard]] std::string_view operator*() const noexcept {
    return {data_, line_length_ < size_ ? line_length_ : size_};
  }
  NoteLines& operator++() noexcept {
    advance();
    return *this;
  }
  NoteLines operator++(int) noexcept {
    NoteLines copy = *this;
    advance();
    return copy;
  }
  [[nodiscard]] bool at_end() const noexcept { return size_ == 0; }
  /// Equal when the remaining texts are the same view.
  friend bool operator==(const NoteLines& a, const NoteLines& b) noexcept {
    return a.data_ == b.data_ && a.size_ == b.size_;
  }

  [[nodiscard]] NoteLines begin() const noexcept { return *this; }
  [[nodiscard]] NoteLines end() const noexcept { return {}; }

 private:
  // What is known about the indentation prefix.
  enum class Prefix : std::uint8_t {
    unknown,      // compute it at the next line that needs it
    plain_first,  // plain mode, first line not read yet
    known,        // `prefix_` holds it (maybe empty)
  };

  void advance() noexcept;
  void clear() noexcept;
  [[nodiscard]] bool plain_mode() const noexcept { return (options_ >> 8) != 0; }
  // The longest common leading whitespace of the lines from `from` on.
  [[nodiscard]] std::string_view common_indentation(std::string_view from) const noexcept;

  const char* data_ = nullptr;
  std::size_t size_ = 0;
  std::optional<std::size_t> next_;
  std::size_t line_length_ = 0;
  std::string_view prefix_;
  Prefix state_ = Prefix::unknown;
  std::uint16_t options_ = 0;
};

/// The lines of `text` joined by "\n", appended to `out` (any container with
/// `append(const char*, const char*)` or `append(std::string_view)`).
template <typename Out>
void join_note_lines(Out& out, std::string_view text, std::uint16_t options) {
  bool first = true;
  for (NoteLines it(text, options); !it.at_end(); ++it) {
    const std::string_view line = *it;
    if (!first) out.push_back('\n');
    first = false;
    out.append(line.data(), line.data() + line.size());
  }
}

/// A note in normal form.
struct NormalNote {
  std::string text;
  /// A documentation note (kind "doc-note").
  bool documentation = false;
};

/// The normal form of a note token as written; `multiline` for the block
/// note token ("//* ... */").
[[nodiscard]] NormalNote normalise_note(std::string_view token, bool multiline);

/// The token that normalises to the given normal form: "// text" for a line
/// note; "//* text */" for a block note of one line without blanks at its
/// ends, else "//* " + text + "\n*/"; "//** text */" for a documentation
/// note of one line, else one " * " column line per line. A line note's
/// text must hold no line break.
[[nodiscard]] std::string draw_note(std::string_view text, bool multiline, bool documentation);

}  // namespace vorlan::sysml
