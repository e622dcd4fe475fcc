// The package manager's environment file `.tarmel/env.toml`: the projects
// of an environment with their versions and paths.
//
// The file looks like TOML but is read by a line parser of a fixed subset:
// a header line `version = "…"`, then `[[project]]` blocks of key-value
// lines ending at a blank line. Quoted values are taken verbatim (no escape
// sequences); arrays may span lines. Errors carry a line (from 1), a byte
// offset into that line before trimming, and a length.
//
// An environment owns its text and describes every string as a 32-bit
// span into it, so parsing copies nothing; a file of 4 GiB or more is
// refused when it is read (`std::errc::file_too_large`).
#pragma once

#include <cstdint>
#include <expected>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "fs/file.hpp"
#include "fs/path_text.hpp"

namespace vorlan::sysml::conf {

/// A byte range of the environment's text.
struct TextSpan {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

struct TarmelProject {
  std::optional<TextSpan> publisher;
  std::optional<TextSpan> name;
  TextSpan version;
  TextSpan path;
  std::vector<TextSpan> identifiers;
  std::vector<TextSpan> usages;
  bool editable = false;
  bool workspace = false;
};

class TarmelEnv;

/// One project of an environment, read as views into its text. Valid while
/// the environment lives and is not moved from.
class TarmelProjectRef {
 public:
  TarmelProjectRef(const TarmelEnv& env, std::uint32_t index) noexcept : env_(&env), index_(index) {}

  [[nodiscard]] std::optional<std::string_view> publisher() const;
  [[nodiscard]] std::optional<std::string_view> name() const;
  [[nodiscard]] std::string_view version() const;
  [[nodiscard]] std::string_view path() const;
  [[nodiscard]] std::vector<std::string_view> identifiers() const;
  [[nodiscard]] std::vector<std::string_view> usages() const;
  [[nodiscard]] bool editable() const;
  [[nodiscard]] bool workspace() const;
  [[nodiscard]] const TarmelProject& project() const;
  [[nodiscard]] const TarmelEnv& env() const noexcept { return *env_; }

 private:
  const TarmelEnv* env_;
  std::uint32_t index_;
};

struct TarmelEnvParseError {
  std::string_view message;  ///< one of the constant messages below
  std::uint32_t line = 0;    ///< from 1
  std::uint32_t offset = 0;  ///< bytes from the start of the line, before trimming
  std::uint32_t length = 0;  ///< bytes
  friend bool operator==(const TarmelEnvParseError&, const TarmelEnvParseError&) = default;
};

/// The file could not be read, or could not be parsed.
using TarmelEnvError = std::variant<std::error_code, TarmelEnvParseError>;

/// The environment: its whole text, the metadata version and the projects in
/// file order. Moved, never copied.
class TarmelEnv {
 public:
  TarmelEnv() = default;
  /// Takes the text; it must be shorter than 4 GiB (spans are 32-bit), which
  /// `load_tarmel_env` guarantees for files.
  explicit TarmelEnv(std::pmr::string text);
  TarmelEnv(TarmelEnv&&) noexcept = default;
  TarmelEnv& operator=(TarmelEnv&&) noexcept = default;
  TarmelEnv(const TarmelEnv&) = delete;
  TarmelEnv& operator=(const TarmelEnv&) = delete;

  [[nodiscard]] std::string_view text() const noexcept { return text_; }
  [[nodiscard]] std::string_view view(TextSpan span) const noexcept { return text().substr(span.offset, span.length); }
  /// The metadata version (the header's quoted text).
  [[nodiscard]] std::string_view version() const noexcept { return view(version_); }
  [[nodiscard]] std::size_t size() const noexcept { return projects_.size(); }
  [[nodiscard]] TarmelProjectRef operator[](std::size_t i) const noexcept {
    return TarmelProjectRef(*this, static_cast<std::uint32_t>(i));
  }
  [[nodiscard]] const std::vector<TarmelProject>& projects() const noexcept { return projects_; }

 private:
  friend std::expected<void, TarmelEnvParseError> parse_tarmel_env(TarmelEnv& env);

  // Destroyed in reverse: the projects, then the text they point into.
  std::pmr::string text_;
  TextSpan version_;
  std::vector<TarmelProject> projects_;
};

namespace tarmel_messages {
inline constexpr std::string_view expected_metadata = "Expected metadata 'version' as first field";
inline constexpr std::string_view missing_equals = "Invalid line: missing '='";
inline constexpr std::string_view expected_string = "Expected quoted string value";
inline constexpr std::string_view expected_boolean = "Expected boolean value";
inline constexpr std::string_view expected_open_bracket = "Expected opening '['";
inline constexpr std::string_view expected_close_bracket = "Expected closing ']'";
inline constexpr std::string_view expected_version = "Expected 'version' field";
inline constexpr std::string_view expected_path = "Expected 'path' field";
}  // namespace tarmel_messages

/// Parses the environment's own text into its version and projects. On
/// failure the projects read so far are dropped.
[[nodiscard]] std::expected<void, TarmelEnvParseError> parse_tarmel_env(TarmelEnv& env);

/// Reads `path` (relative to `base`; the empty handle is the current
/// directory) and parses it. A missing file is the system error ENOENT.
[[nodiscard]] std::expected<TarmelEnv, TarmelEnvError> load_tarmel_env(const fs::DirHandle& base,
                                                                       const fs::PathView& path);

/// "[error] {message} at line {}, offset {}, length {}", or
/// "[error] unexpected error {category}:{value}: {message}".
[[nodiscard]] std::string to_string(const TarmelEnvError& error);

}  // namespace vorlan::sysml::conf

/// "{message} at line {}, offset {}, length {}".
template <>
struct fmt::formatter<vorlan::sysml::conf::TarmelEnvParseError> : fmt::formatter<std::string_view> {
  auto format(const vorlan::sysml::conf::TarmelEnvParseError& e, fmt::format_context& ctx) const
      -> decltype(ctx.out()) {
    return fmt::format_to(ctx.out(), "{} at line {}, offset {}, length {}", e.message, e.line, e.offset, e.length);
  }
};

template <>
struct fmt::formatter<vorlan::sysml::conf::TarmelEnvError> : fmt::formatter<std::string_view> {
  auto format(const vorlan::sysml::conf::TarmelEnvError& e, fmt::format_context& ctx) const -> decltype(ctx.out()) {
    if (const auto* parse = std::get_if<vorlan::sysml::conf::TarmelEnvParseError>(&e)) {
      return fmt::format_to(ctx.out(), "[error] {}", *parse);
    }
    const auto& ec = std::get<std::error_code>(e);
    return fmt::format_to(ctx.out(), "[error] unexpected error {}:{}: {}", ec.category().name(), ec.value(),
                          ec.message());
  }
};

/// The project's lines in the file's own form, without the `[[project]]`
/// line: they read back to the same project.
template <>
struct fmt::formatter<vorlan::sysml::conf::TarmelProjectRef> : fmt::formatter<std::string_view> {
  auto format(const vorlan::sysml::conf::TarmelProjectRef& p, fmt::format_context& ctx) const
      -> decltype(ctx.out()) {
    auto out = ctx.out();
    if (auto publisher = p.publisher()) out = fmt::format_to(out, "publisher = \"{}\"\n", *publisher);
    if (auto name = p.name()) out = fmt::format_to(out, "name = \"{}\"\n", *name);
    out = fmt::format_to(out, "version = \"{}\"\npath = \"{}\"\n", p.version(), p.path());
    auto list = [&out](std::string_view key, const std::vector<std::string_view>& items) {
      if (items.empty()) return;
      out = fmt::format_to(out, "{} = [\n", key);
      for (const auto item : items) out = fmt::format_to(out, "  \"{}\",\n", item);
      out = fmt::format_to(out, "]\n");
    };
    list("identifiers", p.identifiers());
    list("usages", p.usages());
    if (p.editable()) out = fmt::format_to(out, "editable = true\n");
    if (p.workspace()) out = fmt::format_to(out, "workspace = true\n");
    return out;
  }
};
