#include "conf/toml_file.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace vorlan::toml {
namespace {

// ---------------------------------------------------------------------------
// Key-depth pre-scan

bool is_bare_key_char(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The offset just past the string that starts at `at` (a quote), or the
// end of its line for an unterminated single-line string.
std::size_t skip_string(std::string_view text, std::size_t at) {
  const char quote = text[at];
  const bool basic = quote == '"';
  const bool multi_line = text.substr(at, 3) == std::string_view(basic ? "\"\"\"" : "'''");
  std::size_t i = at + (multi_line ? 3 : 1);
  while (i < text.size()) {
    const char c = text[i];
    if (basic && c == '\\') {
      i += 2;
      continue;
    }
    if (!multi_line && c == '\n') return i;
    if (c == quote) {
      if (!multi_line) return i + 1;
      if (text.substr(i, 3) == std::string_view(basic ? "\"\"\"" : "'''")) {
        i += 3;
        // Up to two more quotes belong to the content ("""a"""" ends in a quote).
        for (int extra = 0; extra < 2 && i < text.size() && text[i] == quote; ++extra) ++i;
        return i;
      }
    }
    ++i;
  }
  return text.size();
}

// Line and column (counted in code points, from 1) of a byte offset, as the
// parser counts them.
::toml::source_position position_of(std::string_view text, std::size_t offset) {
  std::uint32_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  std::uint32_t column = 1;
  for (std::size_t i = line_start; i < offset; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++column;
  }
  return {line, column};
}

class KeyDepthScan {
 public:
  explicit KeyDepthScan(std::string_view text) : text_(text) {}

  // The offset of the first part of a key path that is too long, or npos.
  std::size_t run() {
    std::size_t i = 0;
    while (i < text_.size()) {
      const char c = text_[i];
      if (c == '#') {
        while (i < text_.size() && text_[i] != '\n') ++i;
        continue;
      }
      if (c == '"' || c == '\'') {
        const std::size_t end = skip_string(text_, i);
        if (in_key() && !add_part(i)) return key_start_;
        i = end;
        continue;
      }
      if (is_bare_key_char(c)) {
        const std::size_t start = i;
        while (i < text_.size() && is_bare_key_char(text_[i])) ++i;
        if (in_key() && !add_part(start)) return key_start_;
        continue;
      }
      structural(c);
      // Deeper nesting than this is refused by the parser itself (256
      // nested values) before it recurses further; stop looking.
      if (stack_.size() > 2 * max_key_parts) return std::string_view::npos;
      ++i;
    }
    return std::string_view::npos;
  }

 private:
  enum class Mode : std::uint8_t { Key, Header, Value, Rest };
  struct Frame {
    bool table;          // inline table (keys inside) or array (values inside)
    std::size_t depth;   // parts of the path of the container's contents
  };

  [[nodiscard]] bool in_key() const noexcept { return mode_ == Mode::Key || mode_ == Mode::Header; }
  [[nodiscard]] std::size_t container_depth() const noexcept {
    if (mode_ == Mode::Header) return 0;  // a header names a path from the root
    return stack_.empty() ? header_parts_ : stack_.back().depth;
  }

  bool add_part(std::size_t at) {
    if (parts_ == 0) key_start_ = at;
    ++parts_;
    return container_depth() + parts_ <= max_key_parts;
  }

  void start_key() {
    mode_ = Mode::Key;
    parts_ = 0;
  }

  // Follows the structure: where keys and values begin and what nests.
  void structural(char c) {
    switch (c) {
      case '\n':
        if (stack_.empty()) start_key();
        return;
      case '=':
        if (mode_ == Mode::Key) {
          value_depth_ = container_depth() + parts_;
          mode_ = Mode::Value;
          parts_ = 0;
        }
        return;
      case '[':
        if (mode_ == Mode::Key && stack_.empty() && parts_ == 0) {
          // A header; the second bracket of "[[" and "]]" changes nothing.
          mode_ = Mode::Header;
        } else if (mode_ == Mode::Value) {
          stack_.push_back(Frame{false, value_depth_ + 1});
          value_depth_ = stack_.back().depth;
        }
        return;
      case ']':
        if (mode_ == Mode::Header) {
          header_parts_ = parts_;
          mode_ = Mode::Rest;
          parts_ = 0;
        } else if (mode_ == Mode::Value && !stack_.empty() && !stack_.back().table) {
          stack_.pop_back();
          after_value();
        }
        return;
      case '{':
        if (mode_ == Mode::Value) {
          stack_.push_back(Frame{true, value_depth_});
          start_key();
        }
        return;
      case '}':
        if (!stack_.empty() && stack_.back().table) {
          stack_.pop_back();
          after_value();
        }
        return;
      case ',':
        if (!stack_.empty()) {
          if (stack_.back().table) {
            start_key();
          } else {
            mode_ = Mode::Value;
            value_depth_ = stack_.back().depth;
          }
        }
        return;
      default:
        return;
    }
  }

  void after_value() {
    if (stack_.empty()) {
      mode_ = Mode::Rest;
    } else {
      mode_ = Mode::Value;
      if (!stack_.back().table) value_depth_ = stack_.back().depth;
    }
  }

  std::string_view text_;
  Mode mode_ = Mode::Key;
  std::vector<Frame> stack_;
  std::size_t header_parts_ = 0;
  std::size_t parts_ = 0;
  std::size_t key_start_ = 0;
  std::size_t value_depth_ = 0;
};

// ---------------------------------------------------------------------------
// Loading

// Files up to this size are read without a heap buffer.
using ReadBuffer = fmt::basic_memory_buffer<char, 4096>;

// Boost's own conversion keeps the category: system errors stay system
// errors, and the file layer's (a file that is not regular) keeps its text.
std::error_code to_std(const boost::system::error_code& ec) { return static_cast<std::error_code>(ec); }

FileError file_error(Error error, std::filesystem::path path) {
  return FileError{std::move(error), std::move(path)};
}

FileError system_file_error(std::error_code ec, std::filesystem::path path) {
  return file_error(make_error(ec, ::toml::source_region{}), std::move(path));
}

Status parse_checked(std::string_view text, const std::string& source_path, DecodeFn step) {
  auto shared_path =
      source_path.empty() ? ::toml::source_path_ptr{} : std::make_shared<const std::string>(source_path);
  if (auto depth = check_key_depth(text, shared_path); !depth) return depth;
  const ::toml::table root = ::toml::parse(text, source_path);
  return step(root);
}

// Reads the open file and decodes it; every failure names `path`.
std::expected<std::filesystem::path, FileError> read_and_decode(const fs::File& file, std::filesystem::path path,
                                                                DecodeFn step) {
  try {
    ReadBuffer buffer;
    auto resize = [&buffer](std::size_t n) {
      buffer.resize(n);
      return std::span<char>(buffer.data(), buffer.size());
    };
    auto bytes = fs::read_all(file, resize);
    if (!bytes) return std::unexpected(system_file_error(to_std(bytes.error()), std::move(path)));
    const std::string_view text(bytes->data(), bytes->size());
    if (auto status = parse_checked(text, path.native(), step); !status) {
      return std::unexpected(file_error(std::move(status.error()), std::move(path)));
    }
  } catch (...) {
    return std::unexpected(file_error(make_error(std::current_exception(), ::toml::source_region{}), std::move(path)));
  }
  return path;
}

}  // namespace

Status check_key_depth(std::string_view text, const ::toml::source_path_ptr& path) {
  KeyDepthScan scan(text);
  const std::size_t at = scan.run();
  if (at == std::string_view::npos) return {};
  const auto position = position_of(text, at);
  return std::unexpected(make_error(key_too_deep_message, ::toml::source_region{position, position, path}));
}

Status parse_and_decode(std::string_view text, std::string_view source_path, DecodeFn step) {
  try {
    return parse_checked(text, std::string(source_path), step);
  } catch (...) {
    return std::unexpected(make_error(std::current_exception(), ::toml::source_region{}));
  }
}

std::expected<std::filesystem::path, FileError> load_file(const fs::PathView& path, DecodeFn step) {
  // A FIFO or a device named as a configuration file is refused before a
  // byte is read: the open would wait for a writer, `/dev/zero` never ends.
  auto file = fs::open_regular_file(path);
  if (!file) return std::unexpected(system_file_error(to_std(file.error()), path.path()));
  return read_and_decode(*file, path.path(), step);
}

std::expected<std::filesystem::path, FileError> find_file(std::span<const fs::PathView> names,
                                                          const SearchStart& start, DecodeFn step) {
  if (names.empty()) {
    return std::unexpected(system_file_error(std::make_error_code(std::errc::no_such_file_or_directory), {}));
  }
  fs::FindResult found = fs::find_upwards(names, start, fs::OpenMode::Read);
  if (!found) return std::unexpected(system_file_error(found.error, std::move(found.path)));
  return read_and_decode(found.file, std::move(found.path), step);
}

}  // namespace vorlan::toml
