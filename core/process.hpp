// Process-level services shared by the whole program: thread names, the
// build information, print targets for console text, thin wrappers over the
// standard-stream descriptors, the quick-exit path, the user's locale and a
// percentage helper. Every function may be called from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "core/semver.hpp"

namespace vorlan::detail {

// ---------------------------------------------------------------------------
// Thread names

/// Linux keeps at most 15 bytes of a thread name (plus the terminating NUL).
inline constexpr std::size_t max_thread_name_bytes = 15;

/// The name the operating system will be given for `name`: ill-formed UTF-8
/// sequences become U+FFFD, the text stops at an embedded NUL, and it is cut
/// to at most 15 bytes at a character boundary (never inside a character).
[[nodiscard]] std::string os_thread_name(std::string_view name);

/// Names the calling thread (see os_thread_name). Failures are ignored: a
/// thread name is a debugging aid.
void set_thread_name(std::string_view name) noexcept;

/// The calling thread's name as the operating system holds it ("" on failure).
[[nodiscard]] std::string current_thread_name();

// ---------------------------------------------------------------------------
// Build information: fixed for one build.

struct BuildDateTime {
  std::int32_t year = 0;
  std::uint8_t month = 0;  // 1 to 12
  std::uint8_t day = 0;
  std::uint8_t hour = 0;
  std::uint8_t minute = 0;
  std::uint64_t second = 0;

  friend bool operator==(const BuildDateTime&, const BuildDateTime&) = default;
};

[[nodiscard]] std::uint64_t version_major() noexcept;
[[nodiscard]] std::uint64_t version_minor() noexcept;
[[nodiscard]] std::uint64_t version_patch() noexcept;
/// The 40 lower-case hexadecimal characters of the source revision.
[[nodiscard]] std::string_view commit_id() noexcept;
/// "0.9.0 (<commit id>)".
[[nodiscard]] std::string_view version_text() noexcept;
/// UTC, "YYYY-MM-DDTHH:MM:SSZ".
[[nodiscard]] std::string_view build_time() noexcept;
[[nodiscard]] BuildDateTime build_date_time() noexcept;
/// Reads "YYYY-MM-DDTHH:MM:SSZ"; fields that are not digits read as 0.
[[nodiscard]] BuildDateTime parse_build_time(std::string_view text) noexcept;

/// The program's version: the version numbers, no pre-release, the commit id
/// as build metadata. Made on first use. A commit id that is not valid build
/// metadata throws std::bad_expected_access<std::string>.
[[nodiscard]] const SemanticVersion& program_version();

// ---------------------------------------------------------------------------
// Print targets: where console text goes (a memory buffer, a C stream, or a
// caller's callback, for example one that writes into Python's streams).

/// Receives (user pointer, format string, arguments).
using PrintCallbackFn = void (*)(void* user, fmt::string_view format, fmt::format_args args);

struct PrintCallback {
  void* user = nullptr;
  PrintCallbackFn callback = nullptr;
};

/// Tag 0: memory buffer, 1: C stream, 2: callback. Not synchronised: each
/// caller owns its target or serialises access.
using PrintTarget = std::variant<fmt::memory_buffer*, std::FILE*, PrintCallback>;

/// A format string with its arguments (`formatted`), or plain text to copy
/// unchanged (`!formatted`, no arguments).
struct PrintMessage {
  fmt::string_view format;
  fmt::format_args args;
  bool formatted = true;

  [[nodiscard]] static PrintMessage text(std::string_view text) noexcept {
    return PrintMessage{fmt::string_view(text.data(), text.size()), fmt::format_args(), false};
  }
};

void vprint_to(PrintTarget& target, const PrintMessage& message);
/// The message followed by one newline. A callback receives "{}\n" with the
/// whole message as its one argument, so braces in plain text stay text.
void vprintln_to(PrintTarget& target, const PrintMessage& message);

[[nodiscard]] inline bool is_buffer_target(const PrintTarget& target) noexcept { return target.index() == 0; }
[[nodiscard]] inline bool is_file_target(const PrintTarget& target) noexcept { return target.index() == 1; }
[[nodiscard]] inline bool is_callback_target(const PrintTarget& target) noexcept { return target.index() == 2; }

template <typename... Args>
void print_to(PrintTarget& target, fmt::format_string<Args...> format, Args&&... args) {
  vprint_to(target, PrintMessage{format, fmt::make_format_args(args...), true});
}
template <typename... Args>
void println_to(PrintTarget& target, fmt::format_string<Args...> format, Args&&... args) {
  vprintln_to(target, PrintMessage{format, fmt::make_format_args(args...), true});
}

// ---------------------------------------------------------------------------
// Standard-stream descriptors

[[nodiscard]] int file_descriptor(std::FILE* stream) noexcept;
[[nodiscard]] bool is_terminal(int fd) noexcept;
[[nodiscard]] bool stdout_is_terminal() noexcept;
[[nodiscard]] bool stderr_is_terminal() noexcept;
/// A new descriptor for the same file, or -1.
[[nodiscard]] int duplicate_fd(int fd) noexcept;
/// Makes `fd2` refer to the file of `fd`; true on success.
bool duplicate_fd_to(int fd, int fd2) noexcept;
bool close_fd(int fd) noexcept;
/// One write(2) call of at most 2^31 - 1 bytes: a larger span is written in
/// part (the caller sees the count), never with a wrapped length. Returns the
/// number of bytes written, or -1.
std::int64_t write_fd(int fd, std::span<const std::byte> bytes) noexcept;

/// Ends the process with `code`: at_quick_exit handlers run, static
/// destructors and atexit handlers do not.
[[noreturn]] void quick_exit(int code) noexcept;

// ---------------------------------------------------------------------------
// User locale

/// Language, script and region as packed tags: up to four ASCII characters
/// from the most significant byte down, zero bytes after them ("en" is
/// 'e','n',0,0). 0 means absent.
struct UserLocale {
  std::uint32_t language = 0;
  std::uint32_t script = 0;
  std::uint32_t region = 0;

  friend bool operator==(const UserLocale&, const UserLocale&) = default;
};

/// Packs up to four characters of `text` as a locale tag.
[[nodiscard]] constexpr std::uint32_t pack_locale_tag(std::string_view text) noexcept {
  std::uint32_t tag = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    tag <<= 8;
    if (i < text.size()) tag |= static_cast<unsigned char>(text[i]);
  }
  return tag;
}
/// The characters of a packed tag ("" for 0).
[[nodiscard]] std::string unpack_locale_tag(std::uint32_t tag);

/// Parses a locale name such as "en-US", "zh-Hant-TW", "es-419" or
/// "en_US.UTF-8": subtags separated by '-' or '_'; '.' and '@' end the name
/// after the subtag before them (an encoding or modifier follows).
[[nodiscard]] UserLocale parse_locale_name(std::string_view name) noexcept;

/// The user's default locale (LC_ALL, else LC_MESSAGES, else LANG), computed
/// once on first use.
[[nodiscard]] const UserLocale& user_locale() noexcept;

/// 100 × a / b in double precision; a zero divisor gives infinity or NaN.
[[nodiscard]] inline double percentage(std::uint64_t a, std::uint64_t b) noexcept {
  return 100.0 * static_cast<double>(a) / static_cast<double>(b);
}

}  // namespace vorlan::detail

/// A whole print message as one format argument.
template <>
struct fmt::formatter<vorlan::detail::PrintMessage> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::detail::PrintMessage& message, FormatContext& ctx) const {
    if (!message.formatted) return fmt::formatter<fmt::string_view>::format(message.format, ctx);
    return fmt::vformat_to(ctx.out(), message.format, message.args);
  }
};
