#include "sysml.parser/note_text.hpp"

#include "core/text.hpp"

namespace vorlan::sysml {

namespace {

// Whitespace at the start of a line: the trim set without the line feed.
constexpr bool is_blank(char c) noexcept { return c != '\n' && is_trim_space(c); }

// The leading blanks of a line.
std::string_view leading_blanks(std::string_view line) noexcept {
  std::size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  return line.substr(0, i);
}

// The line that starts `text`, without its line feed.
std::string_view first_line(std::string_view text) noexcept { return text.substr(0, text.find('\n')); }

}  // namespace

NoteLines::NoteLines(std::string_view text, std::uint16_t options) noexcept : options_(options) {
  text = trim(text);
  if (text.starts_with('/')) {
    text.remove_prefix(1);
    if (text.starts_with('/')) text.remove_prefix(1);
  }
  if (text.size() >= 2 && text.ends_with("*/")) {
    text.remove_suffix(2);
    if (!plain_mode()) text = trim_right(text);
  }
  if (plain_mode()) {
    state_ = Prefix::plain_first;
  } else {
    // Leading lines that hold nothing or only the opening "*".
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n')) {
      const std::string_view line = trim(text.substr(0, nl));
      if (!line.empty() && line != "*") break;
      text.remove_prefix(nl + 1);
    }
  }
  if (text.find('\n') == std::string_view::npos) {
    text = trim(text);
    if (text.starts_with('*')) text = trim_left(text.substr(1));
  }
  data_ = text.data();
  size_ = text.size();
  next_ = 0;
  advance();
}

void NoteLines::clear() noexcept {
  data_ = nullptr;
  size_ = 0;
  next_.reset();
  line_length_ = 0;
  prefix_ = {};
}

std::string_view NoteLines::common_indentation(std::string_view from) const noexcept {
  std::optional<std::string_view> common;
  while (true) {
    const std::size_t nl = from.find('\n');
    const std::string_view line = from.substr(0, nl);
    const std::string_view content = trim_left(line);
    if (!content.empty()) {
      if (!plain_mode() && content.front() == '*') break;
      const std::string_view blanks = leading_blanks(line);
      if (!common) {
        common = blanks;
      } else {
        std::size_t n = 0;
        while (n < common->size() && n < blanks.size() && (*common)[n] == blanks[n]) ++n;
        common = common->substr(0, n);
      }
    }
    if (nl == std::string_view::npos) break;
    from.remove_prefix(nl + 1);
  }
  return common.value_or(std::string_view());
}

void NoteLines::advance() noexcept {
  if (!next_ || size_ <= *next_) {
    clear();
    return;
  }
  data_ += *next_;
  size_ -= *next_;
  std::string_view rest(data_, size_);

  // The first character that is neither whitespace nor the line's end.
  std::size_t first = 0;
  while (first < rest.size() && is_blank(rest[first])) ++first;
  const bool has_content = first < rest.size() && rest[first] != '\n';

  bool starred = false;
  if (has_content && (!plain_mode() || state_ == Prefix::plain_first) && rest[first] == '*') {
    std::size_t drop = first + 1;
    if (drop < rest.size() && rest[drop] == ' ') ++drop;
    rest.remove_prefix(drop);
    state_ = Prefix::unknown;
    starred = true;
  }
  if (!starred) {
    switch (state_) {
      case Prefix::plain_first:
        state_ = Prefix::unknown;
        break;
      case Prefix::unknown:
        prefix_ = common_indentation(rest);
        state_ = Prefix::known;
        [[fallthrough]];
      case Prefix::known:
        if (rest.starts_with(prefix_)) rest.remove_prefix(prefix_.size());
        break;
    }
  }
  data_ = rest.data();
  size_ = rest.size();

  const std::size_t nl = rest.find('\n');
  std::size_t length = nl == std::string_view::npos ? rest.size() : nl;
  if (nl != std::string_view::npos && length > 0 && rest[length - 1] == '\r') --length;
  const std::string_view line = rest.substr(0, length);
  const std::string_view kept = trim_right(line);
  if (kept.empty()) {
    line_length_ = 0;
  } else {
    line_length_ = (options_ & 0xFF) == keep_trailing_blanks ? line.size() : kept.size();
  }
  if (nl == std::string_view::npos) {
    if (line_length_ == 0) {
      clear();  // a trailing blank line is never a line
      return;
    }
    next_.reset();
  } else {
    next_ = nl + 1;
  }
}

NormalNote normalise_note(std::string_view token, bool multiline) {
  NormalNote note;
  if (!multiline) {
    std::string_view rest = token.size() >= 2 && token.starts_with("//") ? token.substr(2) : token;
    rest = trim(rest);
    note.text.assign(rest.size() != token.size() ? rest : token);
    return note;
  }
  const std::string_view after_marker = token.size() >= 3 && token.starts_with("//*") ? token.substr(3) : token;
  note.documentation = trim_left(after_marker).starts_with('*');
  if (!note.documentation) {
    join_note_lines(note.text, token, NoteLines::plain | NoteLines::keep_trailing_blanks);
    return note;
  }
  std::string joined;
  join_note_lines(joined, token.size() >= 3 ? token.substr(3) : std::string_view(), NoteLines::keep_trailing_blanks);
  std::string_view body = trim_right(joined);
  if (body.find('\n') == std::string_view::npos) body = trim_left(body);
  note.text.reserve(body.size() + 1);
  note.text.push_back('\n');
  note.text.append(body);
  return note;
}

std::string draw_note(std::string_view text, bool multiline, bool documentation) {
  std::string token;
  if (!multiline) {
    token = "//";
    if (!text.empty()) {
      token.push_back(' ');
      token.append(text);
    }
    return token;
  }
  if (documentation) {
    const std::string_view content = text.starts_with('\n') ? text.substr(1) : text;
    if (content.find('\n') == std::string_view::npos) {
      token = "//** ";
      token.append(content);
      if (!content.empty()) token.push_back(' ');
      token.append("*/");
      return token;
    }
    // One " * " column per line: the star rule takes exactly " * " off each.
    token = "//**\n";
    std::string_view rest = content;
    while (true) {
      const std::string_view line = first_line(rest);
      token.append(line.empty() ? " *" : " * ");
      token.append(line);
      token.push_back('\n');
      if (line.size() == rest.size()) break;
      rest.remove_prefix(line.size() + 1);
    }
    token.append(" */");
    return token;
  }
  // The first line follows "//* " (the star rule takes "* " off it). A
  // note of one line without blanks at its ends closes on the same line; any
  // other closes on a line of its own, so that the blanks of its last line
  // stay (a one-line note is trimmed, the lines of a longer one are not).
  token = "//* ";
  token.append(text);
  if (text.find('\n') == std::string_view::npos && trim(text).size() == text.size()) {
    if (!text.empty()) token.push_back(' ');
  } else {
    token.push_back('\n');
  }
  token.append("*/");
  return token;
}

}  // namespace vorlan::sysml
