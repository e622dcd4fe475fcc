#include "conf/tarmel_env.hpp"

#include <algorithm>
#include <limits>

#include "core/contract.hpp"

namespace vorlan::sysml::conf {
namespace {

namespace msg = tarmel_messages;

constexpr std::string_view blanks = " \f\n\r\t\v";
constexpr std::string_view project_header = "[[project]]";
// Spans and positions are 32-bit.
constexpr std::uint64_t max_text_size = std::numeric_limits<std::uint32_t>::max();

/// One line: [begin, end) excludes its line feed; `number` counts from 1.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::uint32_t number = 0;
};

/// A byte range of the text.
struct Range {
  std::size_t begin = 0;
  std::size_t end = 0;
  [[nodiscard]] bool empty() const noexcept { return begin == end; }
  [[nodiscard]] std::size_t size() const noexcept { return end - begin; }
};

using Failure = std::unexpected<TarmelEnvParseError>;

class EnvParser {
 public:
  EnvParser(std::string_view text, TextSpan& version, std::vector<TarmelProject>& projects)
      : text_(text), version_(version), projects_(projects) {}

  std::expected<void, TarmelEnvParseError> run() {
    if (text_.empty()) return Failure(TarmelEnvParseError{msg::expected_metadata, 1, 0, 0});
    if (auto header = read_header(); !header) return header;
    reserve_projects();
    while (auto line = next_line()) {
      const Range t = trimmed(line->begin, line->end);
      if (view(t).substr(0, project_header.size()) != project_header) continue;
      if (auto block = read_block(*line); !block) return block;
    }
    return {};
  }

 private:
  // --- lines and ranges

  std::optional<Line> next_line() {
    if (!more_) return std::nullopt;
    Line line;
    line.begin = pos_;
    line.number = ++line_count_;
    const std::size_t feed = text_.find('\n', pos_);
    if (feed == std::string_view::npos) {
      line.end = text_.size();
      more_ = false;
    } else {
      line.end = feed;
      // A text that ends with a line feed has an empty last line.
      pos_ = feed + 1;
    }
    last_ = line;
    return line;
  }

  [[nodiscard]] Range trimmed(std::size_t begin, std::size_t end) const noexcept {
    while (begin < end && blanks.find(text_[begin]) != std::string_view::npos) ++begin;
    while (end > begin && blanks.find(text_[end - 1]) != std::string_view::npos) --end;
    return {begin, end};
  }
  [[nodiscard]] std::string_view view(Range r) const noexcept { return text_.substr(r.begin, r.size()); }
  [[nodiscard]] std::size_t find(char c, Range r) const noexcept {
    const std::size_t at = text_.substr(0, r.end).find(c, r.begin);
    return at == std::string_view::npos ? r.end : at;
  }

  // --- error positions

  [[nodiscard]] static TarmelEnvParseError at(std::string_view message, const Line& line, Range r) noexcept {
    return {message, line.number, static_cast<std::uint32_t>(r.begin - line.begin), static_cast<std::uint32_t>(r.size())};
  }
  [[nodiscard]] static TarmelEnvParseError at_end(std::string_view message, const Line& line) noexcept {
    return {message, line.number, static_cast<std::uint32_t>(line.end - line.begin), 0};
  }
  // A range that may lie on a later line than `first`.
  [[nodiscard]] TarmelEnvParseError at_anywhere(std::string_view message, const Line& first, Range r) const noexcept {
    Line line = first;
    for (std::size_t i = first.begin; i < r.begin; ++i) {
      if (text_[i] == '\n') {
        ++line.number;
        line.begin = i + 1;
      }
    }
    return at(message, line, r);
  }

  // --- values

  [[nodiscard]] static bool is_quoted(std::string_view value) noexcept {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
  }
  // The text between the quotes of a quoted value.
  [[nodiscard]] static TextSpan inner(Range r) noexcept {
    return {static_cast<std::uint32_t>(r.begin + 1), static_cast<std::uint32_t>(r.size() - 2)};
  }

  struct KeyValue {
    Range key;
    Range value;
  };

  std::expected<KeyValue, TarmelEnvParseError> split(const Line& line) const {
    const Range t = trimmed(line.begin, line.end);
    const std::size_t eq = find('=', t);
    if (eq == t.end) return Failure(at(msg::missing_equals, line, t));
    return KeyValue{trimmed(t.begin, eq), trimmed(eq + 1, t.end)};
  }

  std::expected<void, TarmelEnvParseError> read_header() {
    std::optional<Line> line;
    for (;;) {
      line = next_line();
      if (!line) return Failure(at_end(msg::expected_metadata, last_));
      const Range t = trimmed(line->begin, line->end);
      if (!t.empty() && text_[t.begin] != '#') break;
    }
    auto kv = split(*line);
    if (!kv) return Failure(kv.error());
    if (view(kv->key) != "version") return Failure(at(msg::expected_metadata, *line, kv->key));
    if (!is_quoted(view(kv->value))) return Failure(at(msg::expected_string, *line, kv->value));
    version_ = inner(kv->value);
    return {};
  }

  void reserve_projects() {
    std::size_t count = 0;
    for (std::size_t at = text_.find("\n[[project]]"); at != std::string_view::npos;
         at = text_.find("\n[[project]]", at + 1)) {
      ++count;
    }
    if (projects_.capacity() < count) projects_.reserve(count);
  }

  // Reads one `[[project]]` block up to a blank line or the end of the text.
  std::expected<void, TarmelEnvParseError> read_block(const Line& header) {
    TarmelProject& project = projects_.emplace_back();
    bool has_version = false;
    bool has_path = false;
    Line end_line = header;
    for (;;) {
      auto line = next_line();
      if (!line) {
        end_line = last_;
        break;
      }
      if (trimmed(line->begin, line->end).empty()) {
        end_line = *line;
        break;
      }
      auto kv = split(*line);
      if (!kv) return Failure(kv.error());
      const std::string_view key = view(kv->key);
      const std::string_view value = view(kv->value);
      if (key == "publisher" || key == "name" || key == "version" || key == "path") {
        if (!is_quoted(value)) return Failure(at(msg::expected_string, *line, kv->value));
        const TextSpan span = inner(kv->value);
        if (key == "publisher") {
          project.publisher = span;
        } else if (key == "name") {
          project.name = span;
        } else if (key == "version") {
          project.version = span;
          has_version = true;
        } else {
          project.path = span;
          has_path = true;
        }
      } else if (key == "identifiers" || key == "usages") {
        auto items = read_array(*line, kv->value);
        if (!items) return Failure(items.error());
        (key == "identifiers" ? project.identifiers : project.usages) = std::move(*items);
      } else if (key == "editable" || key == "workspace") {
        if (value != "true" && value != "false") return Failure(at(msg::expected_boolean, *line, kv->value));
        (key == "editable" ? project.editable : project.workspace) = value == "true";
      }
    }
    if (!has_version) return Failure(at_end(msg::expected_version, end_line));
    if (!has_path) return Failure(at_end(msg::expected_path, end_line));
    return {};
  }

  // An array from the first '[' of the value (or of a following line) to
  // the first ']' after it, possibly several lines on.
  std::expected<std::vector<TextSpan>, TarmelEnvParseError> read_array(const Line& key_line, Range value) {
    Line open_line = key_line;
    std::size_t open = find('[', value);
    while (open == value.end) {
      auto line = next_line();
      if (!line) return Failure(at_end(msg::expected_open_bracket, last_));
      open_line = *line;
      value = trimmed(line->begin, line->end);
      open = find('[', value);
    }
    Line close_line = open_line;
    std::size_t close = find(']', Range{open + 1, open_line.end});
    while (close == close_line.end) {
      auto line = next_line();
      if (!line) return Failure(at_end(msg::expected_close_bracket, last_));
      close_line = *line;
      close = find(']', Range{line->begin, line->end});
    }
    std::vector<TextSpan> items;
    std::size_t piece_begin = open + 1;
    for (;;) {
      const std::size_t comma = find(',', Range{piece_begin, close});
      const Range piece = trimmed(piece_begin, comma);
      if (!piece.empty()) {
        if (!is_quoted(view(piece))) return Failure(at_anywhere(msg::expected_string, open_line, piece));
        items.push_back(inner(piece));
      }
      if (comma == close) break;
      piece_begin = comma + 1;
    }
    return items;
  }

  std::string_view text_;
  TextSpan& version_;
  std::vector<TarmelProject>& projects_;
  std::size_t pos_ = 0;
  bool more_ = true;
  std::uint32_t line_count_ = 0;
  Line last_{};
};

}  // namespace

TarmelEnv::TarmelEnv(std::pmr::string text) : text_(std::move(text)) {
  VORLAN_PRECONDITION_MSG(text_.size() <= max_text_size, "an environment's text must be shorter than 4 GiB");
}

std::expected<void, TarmelEnvParseError> parse_tarmel_env(TarmelEnv& env) {
  env.projects_.clear();
  env.version_ = {};
  EnvParser parser(env.text_, env.version_, env.projects_);
  auto parsed = parser.run();
  if (!parsed) {
    env.projects_.clear();
    env.version_ = {};
  }
  return parsed;
}

std::expected<TarmelEnv, TarmelEnvError> load_tarmel_env(const fs::DirHandle& base, const fs::PathView& path) {
  auto to_std = [](const boost::system::error_code& ec) { return std::error_code(ec.value(), std::system_category()); };
  auto file = fs::open_file(base, path, fs::OpenMode::Read);
  if (!file) return std::unexpected(to_std(file.error()));
  auto length = file->length();
  if (!length) return std::unexpected(to_std(length.error()));
  const auto too_large = std::make_error_code(std::errc::file_too_large);
  // Refused before reading: the spans of a larger text would wrap.
  if (*length > max_text_size) return std::unexpected(too_large);
  std::pmr::string text;
  auto read = fs::read_all(*file, [&text](std::size_t n) {
    // A file that grew past the limit while being read is cut here and
    // refused below.
    text.resize(std::min<std::size_t>(n, max_text_size + 1));
    return std::span<char>(text.data(), text.size());
  });
  if (!read) return std::unexpected(to_std(read.error()));
  if (read->size() > max_text_size) return std::unexpected(too_large);
  text.resize(read->size());
  TarmelEnv env(std::move(text));
  if (auto parsed = parse_tarmel_env(env); !parsed) return std::unexpected(parsed.error());
  return env;
}

std::string to_string(const TarmelEnvError& error) { return fmt::format("{}", error); }

// ---------------------------------------------------------------------------
// TarmelProjectRef

const TarmelProject& TarmelProjectRef::project() const { return env_->projects()[index_]; }

std::optional<std::string_view> TarmelProjectRef::publisher() const {
  const auto& p = project().publisher;
  return p ? std::optional<std::string_view>(env_->view(*p)) : std::nullopt;
}
std::optional<std::string_view> TarmelProjectRef::name() const {
  const auto& n = project().name;
  return n ? std::optional<std::string_view>(env_->view(*n)) : std::nullopt;
}
std::string_view TarmelProjectRef::version() const { return env_->view(project().version); }
std::string_view TarmelProjectRef::path() const { return env_->view(project().path); }
std::vector<std::string_view> TarmelProjectRef::identifiers() const {
  std::vector<std::string_view> out;
  for (const auto& span : project().identifiers) out.push_back(env_->view(span));
  return out;
}
std::vector<std::string_view> TarmelProjectRef::usages() const {
  std::vector<std::string_view> out;
  for (const auto& span : project().usages) out.push_back(env_->view(span));
  return out;
}
bool TarmelProjectRef::editable() const { return project().editable; }
bool TarmelProjectRef::workspace() const { return project().workspace; }

}  // namespace vorlan::sysml::conf
