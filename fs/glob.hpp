// Glob patterns and path-or-glob lists, as users write them on the command
// line and in configuration files.
//
// A pattern is split into a literal base (the leading directories without a
// wildcard, compared as text) and the glob text proper, translated into an
// RE2 expression. Matching works on normalised path texts (UTF-8, '/' only,
// see `normalize_path_text`):
//   "*"  any characters of one component; a component never starts with '.'
//        where the star starts it ("*.sysml" and "**/*.sysml" skip
//        ".x.sysml" and "a/.x.sysml")
//   "**" any number of whole components, none starting with '.'
//   "?"  one character of a component, "[a-z]", "[!_]" / "[^_]" classes,
//   "{a,b}" alternatives, "\" escapes the next character, a leading "~/"
//   is the home directory.
// Unbalanced brackets and braces are literal characters; more than 64 nested
// groups is an error, returned like any other bad pattern.
//
// A `GlobPattern` is immutable and shares its compiled state between copies;
// it may be matched from many threads at once.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <boost/url/url_view_base.hpp>
#include <fmt/format.h>

#include "fs/path_text.hpp"

namespace vorlan::fs {

/// Bit 0 `anchored`: the base must be a prefix of the text and the
/// expression must match from the text's start; without it, a match may
/// start at any component (every occurrence of the base, every component
/// start is tried). Bit 8 `whole`: the expression must match up to the
/// text's end; without it, up to any component boundary (the end, before a
/// '/' or right after one). Workspace scans pass both (0x101); exclusion
/// lists pass 0.
using MatchFlags = std::uint16_t;
inline constexpr MatchFlags match_anchored = 0x001;
inline constexpr MatchFlags match_whole = 0x100;

class GlobPattern {
 public:
  struct Impl;

  /// Does the normalised path text match the pattern?
  [[nodiscard]] bool matches(std::string_view path_text, MatchFlags flags) const;
  /// May files below this normalised directory text match? The walk's
  /// descend predicate.
  [[nodiscard]] bool may_contain_matches(std::string_view directory_text, MatchFlags flags) const;
  /// The expressions alone, without base handling.
  [[nodiscard]] bool matches_regex(std::string_view text, MatchFlags flags) const;
  [[nodiscard]] bool matches_directory_regex(std::string_view text, MatchFlags flags) const;

  /// A "**" occurs before the end of the glob text.
  [[nodiscard]] bool is_recursive() const noexcept;
  /// The literal base as a path (absent when the pattern starts with a
  /// wildcard); a workspace scan starts there.
  [[nodiscard]] const std::optional<std::filesystem::path>& base_path() const noexcept;
  [[nodiscard]] bool base_is_absolute() const noexcept;
  [[nodiscard]] bool case_insensitive() const noexcept;
  /// The processed base text ("./models/" gives "models/").
  [[nodiscard]] std::string_view base() const noexcept;
  /// The text the pattern was parsed from.
  [[nodiscard]] std::string_view pattern() const noexcept;
  /// The RE2 expression of the glob text, and of the directories that may
  /// lead to a match (empty when there is none).
  [[nodiscard]] std::string_view regex_text() const noexcept;
  [[nodiscard]] std::string_view directory_regex_text() const noexcept;

  /// Same compiled state, or the same pattern text.
  friend bool operator==(const GlobPattern& a, const GlobPattern& b) noexcept;

 private:
  friend std::expected<std::variant<std::filesystem::path, GlobPattern>, std::string> parse_path_or_glob(
      std::string_view, bool);
  explicit GlobPattern(std::shared_ptr<const Impl> impl) noexcept : impl_(std::move(impl)) {}
  std::shared_ptr<const Impl> impl_;
};

/// The element of the command line's lists of inputs and exclusions.
using PathOrGlob = std::variant<std::filesystem::path, GlobPattern>;

/// A path (text without an unescaped wildcard) or a compiled pattern, or the
/// message "Invalid glob pattern {:?}:\n  {}".
[[nodiscard]] std::expected<PathOrGlob, std::string> parse_path_or_glob(std::string_view text,
                                                                        bool case_insensitive = false);

/// An entry of a matcher list: a normalised path text or a pattern.
using PathMatcher = std::variant<std::string, GlobPattern>;

[[nodiscard]] std::vector<PathMatcher> make_path_matchers(std::span<const PathOrGlob> entries);
[[nodiscard]] inline std::vector<PathMatcher> make_path_matchers(const std::vector<PathOrGlob>& entries) {
  return make_path_matchers(std::span<const PathOrGlob>(entries));
}

/// The first entry, in list order, that matches the normalised path text. A
/// text entry matches where it occurs caselessly as whole components ("build"
/// matches "x/build/y" and "x/build2/build", not "x/builds/y"); a pattern
/// entry where `matches` with flags 0 says so.
[[nodiscard]] std::optional<std::vector<PathMatcher>::const_iterator> find_matching(
    const std::vector<PathMatcher>& list, std::string_view path_text);
/// The same for a path, normalised first.
[[nodiscard]] std::optional<std::vector<PathMatcher>::const_iterator> find_matching_path(
    const std::vector<PathMatcher>& list, PathView path);
/// The same for a `file:` URL: its path text, percent-decoded and
/// normalised (left encoded when it holds an invalid escape).
[[nodiscard]] std::optional<std::vector<PathMatcher>::const_iterator> find_matching_url(
    const std::vector<PathMatcher>& list, const boost::urls::url_view_base& url);

/// The first occurrence of `needle` in `text`: byte search, or the Unicode
/// caseless search. An empty needle is found at offset 0.
[[nodiscard]] std::optional<TextMatch> find_in_text(std::string_view text, std::string_view needle, bool caseless);

/// An ordered list of exclusions (paths and patterns): is a path excluded?
class ExclusionMatcher {
 public:
  ExclusionMatcher() = default;
  explicit ExclusionMatcher(std::span<const PathOrGlob> exclusions) : matchers_(make_path_matchers(exclusions)) {}
  explicit ExclusionMatcher(std::vector<PathMatcher> matchers) noexcept : matchers_(std::move(matchers)) {}

  /// For a normalised path text.
  [[nodiscard]] bool matches(std::string_view path_text) const { return find_matching(matchers_, path_text).has_value(); }
  [[nodiscard]] bool matches_path(PathView path) const { return find_matching_path(matchers_, path).has_value(); }
  [[nodiscard]] bool matches(const boost::urls::url_view_base& url) const {
    return find_matching_url(matchers_, url).has_value();
  }
  [[nodiscard]] const std::vector<PathMatcher>& matchers() const noexcept { return matchers_; }
  [[nodiscard]] bool empty() const noexcept { return matchers_.empty(); }

 private:
  std::vector<PathMatcher> matchers_;
};

}  // namespace vorlan::fs

/// Formats as "GlobPattern({:?})" with the pattern text escaped.
template <>
struct fmt::formatter<vorlan::fs::GlobPattern> {
  constexpr auto parse(fmt::format_parse_context& ctx) -> decltype(ctx.begin()) { return ctx.begin(); }
  template <typename FormatContext>
  auto format(const vorlan::fs::GlobPattern& p, FormatContext& ctx) const -> decltype(ctx.out()) {
    return fmt::format_to(ctx.out(), "GlobPattern({:?})", p.pattern());
  }
};
