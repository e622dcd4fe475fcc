#include "core/semver.hpp"

#include <charconv>
#include <optional>

#include "core/text.hpp"

namespace vorlan {
namespace {

bool all_digits(std::string_view text) noexcept {
  if (text.empty()) return false;
  for (const char c : text)
    if (!is_ascii_digit(c)) return false;
  return true;
}

/// One or more ASCII digits whose value fits in 64 bits (leading zeros allowed).
std::optional<std::uint64_t> parse_number(std::string_view text) noexcept {
  if (!all_digits(text)) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

/// Calls `visit` for each '.'-separated identifier of `text` until it
/// returns false. Empty text has no identifiers.
template <typename F>
void for_each_identifier(std::string_view text, F&& visit) {
  if (text.empty()) return;
  while (true) {
    const auto dot = text.find('.');
    if (!visit(text.substr(0, dot))) return;
    if (dot == std::string_view::npos) return;
    text.remove_prefix(dot + 1);
  }
}

int compare_identifier(std::string_view a, std::string_view b) noexcept {
  const auto na = parse_number(a);
  const auto nb = parse_number(b);
  if (na && nb) return *na < *nb ? -1 : (*na > *nb ? 1 : 0);
  if (na) return -1;  // numeric identifiers have lower precedence
  if (nb) return 1;
  const auto c = a.compare(b);  // bytes; a proper prefix is lower
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int compare_prerelease(std::string_view a, std::string_view b) noexcept {
  while (true) {
    const auto dot_a = a.find('.');
    const auto dot_b = b.find('.');
    if (const auto c = compare_identifier(a.substr(0, dot_a), b.substr(0, dot_b)); c != 0) return c;
    const bool more_a = dot_a != std::string_view::npos;
    const bool more_b = dot_b != std::string_view::npos;
    if (!more_a || !more_b) return more_a == more_b ? 0 : (more_a ? 1 : -1);
    a.remove_prefix(dot_a + 1);
    b.remove_prefix(dot_b + 1);
  }
}

}  // namespace

namespace detail {

std::string validate_semver_identifiers(std::string_view text) {
  std::string message;
  for_each_identifier(text, [&](std::string_view id) {
    if (id.empty()) {
      message = fmt::format("Unexpected empty identifier in {:?}", text);
    } else if (id.size() >= 2 && id.front() == '0' && all_digits(id)) {
      message = fmt::format("Unexpected numeric identifier with leading 0: {:?}", text);
    } else {
      for (const char c : id) {
        if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '-') {
          message = fmt::format("Invalid identifier: {:?}", text);
          break;
        }
      }
    }
    return message.empty();
  });
  return message;
}

}  // namespace detail

std::expected<SemanticVersion, std::string> SemanticVersion::parse(std::string_view text) {
  constexpr std::string_view incomplete = "Invalid argument: incomplete semantic version";
  SemanticVersion version;

  const auto first_dot = text.find('.');
  const auto major_text = text.substr(0, first_dot);
  const auto major_value = parse_number(major_text);
  if (!major_value) return std::unexpected(fmt::format("Invalid major part: {:?}", major_text));
  if (first_dot == std::string_view::npos) return std::unexpected(std::string(incomplete));
  version.major = *major_value;
  auto rest = text.substr(first_dot + 1);

  const auto second_dot = rest.find('.');
  const auto minor_text = rest.substr(0, second_dot);
  const auto minor_value = parse_number(minor_text);
  if (!minor_value) return std::unexpected(fmt::format("Invalid minor part: {:?}", minor_text));
  if (second_dot == std::string_view::npos) return std::unexpected(std::string(incomplete));
  version.minor = *minor_value;
  rest.remove_prefix(second_dot + 1);

  const auto patch_end = rest.find_first_of("-+");
  const auto patch_text = rest.substr(0, patch_end);
  const auto patch_value = parse_number(patch_text);
  if (!patch_value) return std::unexpected(fmt::format("Invalid patch part: {:?}", patch_text));
  version.patch = *patch_value;
  if (patch_end == std::string_view::npos) return version;

  if (rest[patch_end] == '-') {
    rest.remove_prefix(patch_end + 1);
    const auto plus = rest.find('+');
    auto prerelease = Prerelease::parse(rest.substr(0, plus));
    if (!prerelease) return std::unexpected(fmt::format("Invalid prerelease: {}", prerelease.error()));
    version.prerelease = std::move(*prerelease);
    if (plus == std::string_view::npos) return version;
    rest.remove_prefix(plus + 1);
  } else {
    rest.remove_prefix(patch_end + 1);
  }

  auto build = BuildMetadata::parse(rest);
  if (!build) return std::unexpected(fmt::format("Invalid build metadata: {}", build.error()));
  version.build = std::move(*build);
  return version;
}

int SemanticVersion::compare(const SemanticVersion& other) const noexcept {
  const auto by_number = [](std::uint64_t a, std::uint64_t b) { return a < b ? -1 : (a > b ? 1 : 0); };
  if (const auto c = by_number(major, other.major); c != 0) return c;
  if (const auto c = by_number(minor, other.minor); c != 0) return c;
  if (const auto c = by_number(patch, other.patch); c != 0) return c;
  const bool has_a = !prerelease.empty();
  const bool has_b = !other.prerelease.empty();
  if (!has_a || !has_b) return has_a == has_b ? 0 : (has_a ? -1 : 1);
  return compare_prerelease(prerelease.view(), other.prerelease.view());
}

}  // namespace vorlan
