#include "core/process.hpp"

#include "core/crash_hooks.hpp"

#include "core/utf8.hpp"

#include <climits>
#include <cstdlib>

#include <pthread.h>
#include <unistd.h>

namespace vorlan::detail {
namespace {

constexpr std::string_view encoded_replacement = "\xEF\xBF\xBD";  // U+FFFD

std::string_view environment(const char* name) noexcept {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

bool is_letter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
char to_lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char to_upper(char c) noexcept { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// ---------------------------------------------------------------------------
// Thread names

std::string os_thread_name(std::string_view name) {
  name = name.substr(0, name.find('\0'));
  std::string out;
  out.reserve(max_thread_name_bytes);
  auto it = name.begin();
  while (it != name.end()) {
    char32_t cp = 0;
    const auto next = decode_utf8(it, name.end(), cp);
    // An ill-formed subpart decodes to U+FFFD, which is written encoded;
    // a well-formed sequence is copied as it stands.
    const std::string_view piece = cp == replacement_character && std::string_view(it, next) != encoded_replacement
                                       ? encoded_replacement
                                       : std::string_view(it, next);
    // Cut before a character that does not fit whole: a name cut inside a
    // character would be ill-formed UTF-8 in every tool that shows it.
    if (out.size() + piece.size() > max_thread_name_bytes) break;
    out.append(piece);
    it = next;
  }
  return out;
}

void set_thread_name(std::string_view name) noexcept {
  // Every project thread names itself first thing: the crash layer's
  // per-thread set-up (its alternate signal stack) rides on that.
  crash_hooks::thread_started();
  try {
    const auto os_name = os_thread_name(name);
    (void)::pthread_setname_np(::pthread_self(), os_name.c_str());
  } catch (...) {
    // Out of memory while building 16 bytes: leave the name as it is.
  }
}

std::string current_thread_name() {
  char buffer[max_thread_name_bytes + 1] = {};
  if (::pthread_getname_np(::pthread_self(), buffer, sizeof buffer) != 0) return {};
  return buffer;
}

// ---------------------------------------------------------------------------
// Build information

BuildDateTime parse_build_time(std::string_view text) noexcept {
  const auto number = [&](std::size_t pos, std::size_t count) -> std::uint64_t {
    std::uint64_t value = 0;
    for (std::size_t i = pos; i < pos + count && i < text.size(); ++i) {
      if (!is_digit(text[i])) return 0;
      value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    return value;
  };
  BuildDateTime out;
  out.year = static_cast<std::int32_t>(number(0, 4));
  out.month = static_cast<std::uint8_t>(number(5, 2));
  out.day = static_cast<std::uint8_t>(number(8, 2));
  out.hour = static_cast<std::uint8_t>(number(11, 2));
  out.minute = static_cast<std::uint8_t>(number(14, 2));
  out.second = number(17, 2);
  return out;
}

BuildDateTime build_date_time() noexcept { return parse_build_time(build_time()); }

const SemanticVersion& program_version() {
  static const SemanticVersion version = [] {
    SemanticVersion v;
    v.major = version_major();
    v.minor = version_minor();
    v.patch = version_patch();
    v.build = SemanticVersion::BuildMetadata::parse(commit_id()).value();
    return v;
  }();
  return version;
}

// ---------------------------------------------------------------------------
// Print targets

void vprint_to(PrintTarget& target, const PrintMessage& message) {
  switch (target.index()) {
    case 0: {
      auto& buffer = *std::get<0>(target);
      if (message.formatted) {
        fmt::vformat_to(fmt::appender(buffer), message.format, message.args);
      } else {
        buffer.append(message.format.data(), message.format.data() + message.format.size());
      }
      return;
    }
    case 1: {
      auto* stream = std::get<1>(target);
      if (message.formatted) {
        fmt::vprint(stream, message.format, message.args);
      } else {
        (void)std::fwrite(message.format.data(), 1, message.format.size(), stream);
      }
      return;
    }
    case 2: {
      const auto& callback = std::get<2>(target);
      if (message.formatted) {
        callback.callback(callback.user, message.format, message.args);
      } else {
        // Plain text travels as the argument of "{}": a callback that formats
        // what it receives must not read braces in the text as placeholders.
        callback.callback(callback.user, "{}", fmt::make_format_args(message));
      }
      return;
    }
    default:
      return;  // valueless after a throwing assignment: nowhere to print
  }
}

void vprintln_to(PrintTarget& target, const PrintMessage& message) {
  switch (target.index()) {
    case 0: {
      vprint_to(target, message);
      std::get<0>(target)->push_back('\n');
      return;
    }
    case 1: {
      fmt::memory_buffer line;  // 500 characters in place before it grows
      fmt::format_to(fmt::appender(line), "{}\n", message);
      (void)std::fwrite(line.data(), 1, line.size(), std::get<1>(target));
      return;
    }
    case 2: {
      const auto& callback = std::get<2>(target);
      callback.callback(callback.user, "{}\n", fmt::make_format_args(message));
      return;
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------------------
// Standard-stream descriptors

int file_descriptor(std::FILE* stream) noexcept { return ::fileno(stream); }
bool is_terminal(int fd) noexcept { return ::isatty(fd) != 0; }
bool stdout_is_terminal() noexcept { return is_terminal(STDOUT_FILENO); }
bool stderr_is_terminal() noexcept { return is_terminal(STDERR_FILENO); }
int duplicate_fd(int fd) noexcept { return ::dup(fd); }
bool duplicate_fd_to(int fd, int fd2) noexcept { return ::dup2(fd, fd2) != -1; }
bool close_fd(int fd) noexcept { return ::close(fd) == 0; }

std::int64_t write_fd(int fd, std::span<const std::byte> bytes) noexcept {
  const auto size = bytes.size() > static_cast<std::size_t>(INT_MAX) ? static_cast<std::size_t>(INT_MAX) : bytes.size();
  return ::write(fd, bytes.data(), size);
}

void quick_exit(int code) noexcept { std::quick_exit(code); }

// ---------------------------------------------------------------------------
// User locale

std::string unpack_locale_tag(std::uint32_t tag) {
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const auto c = static_cast<char>((tag >> shift) & 0xFF);
    if (c == '\0') break;
    out.push_back(c);
  }
  return out;
}

UserLocale parse_locale_name(std::string_view name) noexcept {
  UserLocale out;
  if (name.size() < 2) return out;
  bool first = true;
  bool seen_script = false;
  while (true) {
    const auto stop = name.find_first_of("-_.@");
    const auto subtag = name.substr(0, stop);
    if (subtag.empty()) return out;  // two separators in a row, or one at the end
    if (first) {
      if (subtag.size() != 2 && subtag.size() != 3) return UserLocale{};
      char text[3] = {};
      bool letters = true;
      for (std::size_t i = 0; i < subtag.size(); ++i) {
        letters = letters && is_letter(subtag[i]);
        text[i] = to_lower(subtag[i]);
      }
      out.language = letters ? pack_locale_tag(std::string_view(text, subtag.size())) : 0;
      first = false;
    } else if (subtag.size() == 4 && !seen_script) {
      seen_script = true;
      char text[4];
      bool letters = true;
      for (std::size_t i = 0; i < 4; ++i) {
        letters = letters && is_letter(subtag[i]);
        text[i] = i == 0 ? to_upper(subtag[i]) : to_lower(subtag[i]);
      }
      out.script = letters ? pack_locale_tag(std::string_view(text, 4)) : 0;
    } else {
      if (subtag.size() == 2 && is_letter(subtag[0]) && is_letter(subtag[1])) {
        const char text[2] = {to_upper(subtag[0]), to_upper(subtag[1])};
        out.region = pack_locale_tag(std::string_view(text, 2));
      } else if (subtag.size() == 3 && is_digit(subtag[0]) && is_digit(subtag[1]) && is_digit(subtag[2])) {
        out.region = pack_locale_tag(subtag);
      }
      return out;
    }
    if (stop == std::string_view::npos) return out;
    if (name[stop] == '.' || name[stop] == '@') return out;
    name.remove_prefix(stop + 1);
  }
}

const UserLocale& user_locale() noexcept {
  static const UserLocale locale = [] {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const auto value = environment(variable);
      if (!value.empty()) return parse_locale_name(value);
    }
    return UserLocale{};
  }();
  return locale;
}

}  // namespace vorlan::detail
