// Semantic versions in the Semantic Versioning 2.0.0 text form:
// MAJOR.MINOR.PATCH[-PRERELEASE][+BUILD]. Parsing returns either a version or
// a human-readable message; nothing raises and no partial version is kept.
#pragma once

#include <compare>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace vorlan {

namespace detail {
/// Validates dot-separated identifiers (letters, digits, '-'; no empty
/// identifier; no numeric identifier with a leading zero). Empty text is
/// valid. Returns the message of the first failure, or an empty string.
[[nodiscard]] std::string validate_semver_identifiers(std::string_view text);

/// Holds validated identifier text; the empty string means "none".
template <typename Tag>
class SemverIdentifiers {
 public:
  SemverIdentifiers() = default;

  [[nodiscard]] static std::expected<SemverIdentifiers, std::string> parse(std::string_view text) {
    return parse(std::string(text));
  }
  /// Takes the text over: no copy is made on success.
  [[nodiscard]] static std::expected<SemverIdentifiers, std::string> parse(std::string&& text) {
    if (auto message = validate_semver_identifiers(text); !message.empty()) return std::unexpected(std::move(message));
    SemverIdentifiers out;
    out.text_ = std::move(text);
    return out;
  }
  // A literal would otherwise be ambiguous between the two forms above.
  [[nodiscard]] static std::expected<SemverIdentifiers, std::string> parse(const char* text) {
    return parse(std::string_view(text));
  }

  [[nodiscard]] std::string_view view() const noexcept { return text_; }
  [[nodiscard]] bool empty() const noexcept { return text_.empty(); }

  friend bool operator==(const SemverIdentifiers&, const SemverIdentifiers&) = default;

 private:
  std::string text_;
};

struct PrereleaseTag;
struct BuildMetadataTag;
}  // namespace detail

struct SemanticVersion {
  using Prerelease = detail::SemverIdentifiers<detail::PrereleaseTag>;
  using BuildMetadata = detail::SemverIdentifiers<detail::BuildMetadataTag>;

  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  Prerelease prerelease;
  BuildMetadata build;

  [[nodiscard]] static std::expected<SemanticVersion, std::string> parse(std::string_view text);

  /// Precedence: negative, zero or positive. Build metadata takes no part.
  [[nodiscard]] int compare(const SemanticVersion& other) const noexcept;

  friend std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) noexcept {
    return a.compare(b) <=> 0;
  }
  /// Equal when the precedence is equal: 1.0.0+a == 1.0.0+b.
  friend bool operator==(const SemanticVersion& a, const SemanticVersion& b) noexcept { return a.compare(b) == 0; }
};

}  // namespace vorlan

/// "1.2.3", "1.2.3-rc.1", "1.2.3+sha", "1.2.3-rc.1+sha".
template <>
struct fmt::formatter<vorlan::SemanticVersion> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::SemanticVersion& v, FormatContext& ctx) const {
    fmt::memory_buffer text;
    fmt::format_to(fmt::appender(text), "{}.{}.{}", v.major, v.minor, v.patch);
    if (!v.prerelease.empty()) fmt::format_to(fmt::appender(text), "-{}", v.prerelease.view());
    if (!v.build.empty()) fmt::format_to(fmt::appender(text), "+{}", v.build.view());
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), ctx);
  }
};
