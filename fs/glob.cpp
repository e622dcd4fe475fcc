#include "fs/glob.hpp"

#include <array>
#include <memory>

#include <re2/re2.h>

#include "fs/file_url.hpp"
#include "fs/user_dirs.hpp"
#include "core/utf8.hpp"

namespace vorlan::fs {

namespace {

// One expression compiled in the four forms it is matched in, each matched
// against the whole text: starting at the text's start or at any component
// start, and ending at the text's end or at any component boundary. Folding
// the boundaries into the expression lets RE2 consider every occurrence in
// one pass, where testing the leftmost hit alone would miss later ones
// ("build*" on "x/rebuild/build2").
class ComponentMatcher {
 public:
  // Compiles the four forms (RE2 objects neither move nor copy).
  void compile(const std::string& expression, const re2::RE2::Options& options, bool may_end_after_separator) {
    may_end_after_separator_ = may_end_after_separator;
    const std::string e = "(?:" + expression + ")";
    forms_[form(true, true)].emplace(e, options);
    forms_[form(false, true)].emplace("(?:.*/)?" + e, options);
    forms_[form(true, false)].emplace(e + "(?:/.*)?", options);
    forms_[form(false, false)].emplace("(?:.*/)?" + e + "(?:/.*)?", options);
  }

  [[nodiscard]] bool empty() const noexcept { return !forms_[0].has_value(); }
  [[nodiscard]] const re2::RE2* plain() const noexcept { return forms_[0] ? &*forms_[0] : nullptr; }

  // Anchored: the match starts at the text's start, else at any component
  // start. Whole: it ends at the text's end, else at the end, before a
  // separator or right after one.
  [[nodiscard]] bool matches(std::string_view text, bool anchored, bool whole) const {
    if (empty()) return false;
    const re2::RE2& re = *forms_[form(anchored, whole)];
    if (re2::RE2::FullMatch(re2::StringPiece(text.data(), text.size()), re)) return true;
    if (whole || !may_end_after_separator_) return false;
    // A match that ends right after a separator, with more text after it
    // ("buil?/" in "x/build/y"): the text up to that separator matches.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] == '/' && re2::RE2::FullMatch(re2::StringPiece(text.data(), i + 1), re)) return true;
    }
    return false;
  }

 private:
  static constexpr std::size_t form(bool anchored, bool whole) noexcept {
    return (anchored ? 0 : 1) + (whole ? 0 : 2);
  }

  std::array<std::optional<re2::RE2>, 4> forms_;
  bool may_end_after_separator_ = false;
};

}  // namespace

struct GlobPattern::Impl {
  std::string base;
  std::optional<std::filesystem::path> base_path;
  ComponentMatcher directory_regex;
  ComponentMatcher regex;
  std::string pattern;
  std::string regex_text;
  std::string directory_regex_text;
  bool case_insensitive = false;
  bool recursive = false;
  bool base_is_absolute = false;
};

namespace {

// Deeper nesting than this is refused: user text must not be able to make
// the translator's group stack (or RE2's parser) grow without bound.
constexpr std::size_t max_open_groups = 64;

constexpr bool is_special(char c) noexcept {
  return c == '*' || c == '?' || c == '[' || c == ']' || c == '{' || c == '}' || c == '\\';
}

constexpr bool is_alnum(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr bool needs_regex_escape(char c) noexcept {
  switch (c) {
    case '(': case ')': case '+': case '|': case '^': case '$': case '.': case '&': case '~': case '#':
    case ' ': case '\t': case '\n': case '\r': case '\v': case '\f':
      return true;
    default:
      return false;
  }
}

// Index of the first special character that is not escaped, or npos.
std::size_t first_unescaped_special(std::string_view t) noexcept {
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\\') {
      ++i;  // skip the escaped character
      continue;
    }
    if (is_special(t[i])) return i;
  }
  return std::string_view::npos;
}

// Index of the closer of the group opened at `open_at`, or npos. The first
// character of a group (after a class's negation mark) is content even when
// it is the closer; a nested opener opens a level; escaped characters are
// skipped.
std::size_t find_closer(std::string_view t, std::size_t open_at, char open, char close) noexcept {
  std::size_t j = open_at + 1;
  if (open == '[' && j < t.size() && (t[j] == '!' || t[j] == '^')) ++j;
  int level = 1;
  bool first = true;
  while (j < t.size()) {
    const char c = t[j];
    if (c == '\\') {
      j += 2;
      first = false;
      continue;
    }
    if (first && c == close) {
      first = false;
      ++j;
      continue;
    }
    first = false;
    if (c == open) {
      ++level;
      first = true;
    } else if (c == close && --level == 0) {
      return j;
    }
    ++j;
  }
  return std::string_view::npos;
}

// Processes a literal base into `out`: "./" and "." dropped, a leading "~"
// (alone or before '/') replaced by the home directory, backslashes removed.
std::optional<std::string> process_base(std::string_view base, std::string& out) {
  if (base == ".") {
    base = {};
  } else if (base.starts_with("./")) {
    base.remove_prefix(2);
  }
  if (!base.empty() && base[0] == '~' && (base.size() == 1 || base[1] == '/')) {
    auto home = home_directory();
    if (!home) return fmt::format("cannot expand '~': {}", home.error().message());
    std::string h = home->native();
    normalize_path_text(h);
    if (h.ends_with('/') && base.size() > 1) h.pop_back();
    out.append(h);
    base.remove_prefix(1);
  }
  for (const char c : base) {
    if (c != '\\') out.push_back(c);
  }
  return std::nullopt;
}

struct Translation {
  std::string expression;
  bool recursive = false;
  // A separator inside a brace or class: the directory expression cannot be
  // cut into components, and any directory may lead to a match.
  bool separator_in_group = false;
  std::optional<std::string> error;
};

Translation translate(std::string_view g) {
  Translation tr;
  std::string& out = tr.expression;
  enum class Group : unsigned char { Class, Brace };
  std::vector<Group> groups;
  bool escape = false;
  const std::size_t n = g.size();
  for (std::size_t i = 0; i < n;) {
    const char c = g[i];
    if (escape) {
      escape = false;
      // Letters and digits are literal as they are ("\d" must not become a
      // digit class), non-ASCII bytes too; punctuation keeps its backslash.
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x80 && !is_alnum(c) && c != '_') out.push_back('\\');
      out.push_back(c);
      ++i;
      continue;
    }
    switch (c) {
      case '\\':
        escape = true;
        ++i;
        break;
      case '*': {
        const std::size_t star = i;
        const bool twice = i + 1 < n && g[i + 1] == '*';
        i += twice ? 2 : 1;
        const bool text_follows = i < n;
        // A star at the start of the glob text or of a component may not
        // match a leading '.' (hidden files and directories), after "**/"
        // as anywhere else.
        const bool component_start = star == 0 || g[star - 1] == '/';
        if (twice && text_follows) out += "(";
        if (component_start) out += "[^./]";
        if (twice) {
          out += "[^/]";
          if (text_follows) {
            out += "*(/[^./][^/]*)";
            tr.recursive = true;
          }
        } else {
          out += "[^/]";
        }
        out += "*";
        if (!text_follows) {
          out += "/?";
        } else if (twice) {
          if (g[i] == '/') {
            ++i;
            out += "/?";
          }
          out += ")?";
        }
        break;
      }
      case '?':
        out += "[^/]";
        ++i;
        break;
      case '[': {
        const std::size_t close = find_closer(g, i, '[', ']');
        ++i;
        if (close == std::string_view::npos) {
          out += "\\[";
          break;
        }
        if (groups.size() >= max_open_groups) {
          tr.error = fmt::format("more than {} nested groups", max_open_groups);
          return tr;
        }
        out += "[";
        if (i < n && (g[i] == '!' || g[i] == '^')) {
          out += "^";
          ++i;
        }
        if (i < n && g[i] == ']') {
          out += "\\]";
          ++i;
        }
        groups.push_back(Group::Class);
        break;
      }
      case ']':
        if (!groups.empty() && groups.back() == Group::Class) {
          groups.pop_back();
          out += "]";
        } else {
          out += "\\]";
        }
        ++i;
        break;
      case '{': {
        const std::size_t close = find_closer(g, i, '{', '}');
        ++i;
        if (close == std::string_view::npos) {
          out += "\\{";
          break;
        }
        if (groups.size() >= max_open_groups) {
          tr.error = fmt::format("more than {} nested groups", max_open_groups);
          return tr;
        }
        out += "(";
        groups.push_back(Group::Brace);
        break;
      }
      case '}':
        if (!groups.empty() && groups.back() == Group::Brace) {
          groups.pop_back();
          out += ")";
        } else {
          out += "\\}";
        }
        ++i;
        break;
      case ',':
        out += groups.empty() ? "," : "|";
        ++i;
        break;
      case '/':
        out += "/";
        ++i;
        if (!groups.empty()) tr.separator_in_group = true;
        break;
      default:
        if (needs_regex_escape(c)) out.push_back('\\');
        out.push_back(c);
        ++i;
        break;
    }
  }
  return tr;
}

// Is the '/' at `i` a separator of the expression: not the '/' of a "[^/]"
// or "[^./]" class, and not escaped?
bool is_separator_at(std::string_view e, std::size_t i) noexcept {
  if (e[i] != '/') return false;
  if (i + 1 < e.size() && e[i + 1] == ']') return false;
  std::size_t backslashes = 0;
  while (backslashes < i && e[i - 1 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 0;
}

// The expression of the directories that can lead to a match: one optional
// step per directory component of the glob text. A separator inside a group
// ("{a,b/c}/*.sysml") gives components that cannot be cut apart: then every
// directory may lead to a match (the walk descends, the file test decides).
std::string directory_regex_of(std::string_view e, bool separator_in_group) {
  if (separator_in_group) return ".*";
  if (e.size() > 1 && e.ends_with("/?")) e.remove_suffix(2);
  if (e.empty()) return {};
  std::size_t last = std::string_view::npos;
  for (std::size_t i = e.size(); i-- > 0;) {
    if (e[i] == '/' && !(i + 1 < e.size() && e[i + 1] == ']')) {
      last = i;
      break;
    }
  }
  if (last == std::string_view::npos || last == 0) return {};
  const std::size_t cut = e.substr(last).starts_with("/?)?") ? last + 4 : last;
  const std::string_view p = e.substr(0, cut);
  std::string out;
  std::size_t piece_start = 0;
  for (std::size_t i = 1; i <= p.size(); ++i) {
    if (i == p.size() || is_separator_at(p, i)) {
      out += "(";
      out.append(p.substr(piece_start, i - piece_start));
      out += "|$)";
      piece_start = i;
    }
  }
  return out;
}

bool match_components(const ComponentMatcher& matcher, std::string_view text, MatchFlags flags) {
  return matcher.matches(text, (flags & match_anchored) != 0, (flags & match_whole) != 0);
}

// Occurrence of `needle` in `text` at or after `from` that starts a
// component (offset 0 or right after '/'), caseless as asked.
std::optional<TextMatch> find_at_component_start(std::string_view text, std::string_view needle, bool caseless,
                                                 std::size_t from = 0) {
  while (from <= text.size()) {
    std::optional<TextMatch> m;
    if (caseless) {
      m = caseless_find(text, needle, from);
    } else if (const auto at = text.find(needle, from); at != std::string_view::npos) {
      m = TextMatch{at, at + needle.size()};
    }
    if (!m) return std::nullopt;
    if (m->offset == 0 || text[m->offset - 1] == '/') return m;
    from = m->offset + 1;
  }
  return std::nullopt;
}

// The text after the base, when the base is where it must be.
std::optional<std::string_view> strip_base(std::string_view text, std::string_view base, bool anchored,
                                           bool caseless) {
  if (caseless) {
    if (auto n = caseless_prefix_length(text, base)) return text.substr(*n);
  } else if (text.starts_with(base)) {
    return text.substr(base.size());
  }
  if (anchored || (!base.empty() && base[0] == '/') || has_drive_letter(base)) return std::nullopt;
  if (auto m = find_at_component_start(text, base, caseless)) return text.substr(m->end);
  return std::nullopt;
}

std::string_view drop_one_slash(std::string_view s) noexcept {
  if (!s.empty() && s[0] == '/') s.remove_prefix(1);
  return s;
}

// Calls `test` with the text after each place the base may stand: the
// text's start only when anchored or when the base is rooted, else every
// occurrence at a component start, in order, until `test` says true.
template <typename Test>
bool any_rest_after_base(std::string_view text, std::string_view base, bool anchored, bool caseless, Test&& test) {
  if (anchored || (!base.empty() && base[0] == '/') || has_drive_letter(base)) {
    if (caseless) {
      const auto n = caseless_prefix_length(text, base);
      return n && test(drop_one_slash(text.substr(*n)));
    }
    return text.starts_with(base) && test(drop_one_slash(text.substr(base.size())));
  }
  std::size_t from = 0;
  while (const auto m = find_at_component_start(text, base, caseless, from)) {
    if (test(drop_one_slash(text.substr(m->end)))) return true;
    from = m->offset + 1;
  }
  return false;
}

// Whole-component caseless occurrence of a literal path text.
bool literal_matches(std::string_view text, std::string_view literal) {
  if (literal.empty()) return false;
  std::size_t from = 0;
  while (auto m = caseless_find(text, literal, from)) {
    const bool starts = m->offset == 0 || text[m->offset - 1] == '/';
    const bool ends = m->end == text.size() || text[m->end] == '/' || literal.back() == '/';
    if (starts && ends) return true;
    if (m->offset >= text.size()) break;
    char32_t cp = 0;
    from = static_cast<std::size_t>(
        detail::decode_utf8(text.data() + m->offset, text.data() + text.size(), cp) - text.data());
  }
  return false;
}

}  // namespace

std::expected<PathOrGlob, std::string> parse_path_or_glob(std::string_view text, bool case_insensitive) {
  const std::size_t special = first_unescaped_special(text);
  if (special == std::string_view::npos) {
    std::string base;
    if (auto error = process_base(text, base)) return std::unexpected(fmt::format("Invalid glob pattern {:?}:\n  {}", text, *error));
    return PathOrGlob(path_from_utf8(base));
  }
  const std::size_t slash = text.substr(0, special).rfind('/');
  const std::string_view raw_base = slash == std::string_view::npos ? std::string_view{} : text.substr(0, slash + 1);
  const std::string_view glob = text.substr(raw_base.size());

  auto impl = std::make_shared<GlobPattern::Impl>();
  if (auto error = process_base(raw_base, impl->base)) {
    return std::unexpected(fmt::format("Invalid glob pattern {:?}:\n  {}", text, *error));
  }
  Translation tr = translate(glob);
  if (tr.error) return std::unexpected(fmt::format("Invalid glob pattern {:?}:\n  {}", text, *tr.error));

  if (!impl->base.empty()) {
    impl->base_path = path_from_utf8(impl->base);
    impl->base_is_absolute = impl->base_path->is_absolute();
  }
  impl->pattern = std::string(text);
  impl->case_insensitive = case_insensitive;
  impl->recursive = tr.recursive;
  impl->regex_text = std::move(tr.expression);
  impl->directory_regex_text = directory_regex_of(impl->regex_text, tr.separator_in_group);

  re2::RE2::Options options;
  options.set_encoding(re2::RE2::Options::EncodingUTF8);
  options.set_dot_nl(true);
  options.set_never_capture(true);
  options.set_log_errors(false);
  options.set_case_sensitive(!case_insensitive);
  // Only a match that ends with the glob's last character can end right
  // after a separator when that character is one (a trailing '/' or a group
  // holding one); a trailing star's optional '/' is matched without it.
  const bool may_end_after_separator = glob.ends_with('/') || tr.separator_in_group;
  if (!impl->regex_text.empty()) impl->regex.compile(impl->regex_text, options, may_end_after_separator);
  if (!impl->directory_regex_text.empty()) impl->directory_regex.compile(impl->directory_regex_text, options, true);

  std::string message;
  for (const ComponentMatcher* matcher : {&impl->directory_regex, &impl->regex}) {
    if (const re2::RE2* re = matcher->plain(); re != nullptr && !re->ok()) {
      if (message.empty()) message = fmt::format("Invalid glob pattern {:?}:", text);
      fmt::format_to(std::back_inserter(message), "\n  {}", re->error());
    }
  }
  if (!message.empty()) return std::unexpected(std::move(message));
  return PathOrGlob(GlobPattern(std::move(impl)));
}

bool GlobPattern::matches_regex(std::string_view text, MatchFlags flags) const {
  return match_components(impl_->regex, text, flags);
}

bool GlobPattern::matches_directory_regex(std::string_view text, MatchFlags flags) const {
  return match_components(impl_->directory_regex, text, flags);
}

bool GlobPattern::matches(std::string_view text, MatchFlags flags) const {
  const Impl& p = *impl_;
  if (text.empty() || p.base.empty()) return match_components(p.regex, text, flags);
  return any_rest_after_base(text, p.base, (flags & match_anchored) != 0, p.case_insensitive,
                             [&](std::string_view rest) { return match_components(p.regex, rest, flags | match_anchored); });
}

bool GlobPattern::may_contain_matches(std::string_view text, MatchFlags flags) const {
  const Impl& p = *impl_;
  if (text.empty() || p.base.empty()) return match_components(p.directory_regex, text, flags);
  const bool anchored = (flags & match_anchored) != 0;
  // The directory lies on the way to the base.
  if (strip_base(p.base, text, anchored, p.case_insensitive)) return true;
  const bool below_base = any_rest_after_base(text, p.base, anchored, p.case_insensitive, [&](std::string_view rest) {
    return match_components(p.directory_regex, rest, flags | match_anchored);
  });
  if (below_base || anchored) return below_base;  // anchored beside the base: nothing below can match
  return match_components(p.directory_regex, text, flags);
}

bool GlobPattern::is_recursive() const noexcept { return impl_->recursive; }
const std::optional<std::filesystem::path>& GlobPattern::base_path() const noexcept { return impl_->base_path; }
bool GlobPattern::base_is_absolute() const noexcept { return impl_->base_is_absolute; }
bool GlobPattern::case_insensitive() const noexcept { return impl_->case_insensitive; }
std::string_view GlobPattern::base() const noexcept { return impl_->base; }
std::string_view GlobPattern::pattern() const noexcept { return impl_->pattern; }
std::string_view GlobPattern::regex_text() const noexcept { return impl_->regex_text; }
std::string_view GlobPattern::directory_regex_text() const noexcept { return impl_->directory_regex_text; }

bool operator==(const GlobPattern& a, const GlobPattern& b) noexcept {
  return a.impl_ == b.impl_ || a.impl_->pattern == b.impl_->pattern;
}

std::vector<PathMatcher> make_path_matchers(std::span<const PathOrGlob> entries) {
  std::vector<PathMatcher> out;
  out.reserve(entries.size());
  for (const PathOrGlob& e : entries) {
    if (const auto* path = std::get_if<std::filesystem::path>(&e)) {
      CharBuffer buffer;
      append_utf8(buffer, *path);
      normalize_path_text(buffer);
      out.emplace_back(std::string(buffer.data(), buffer.size()));
    } else {
      out.emplace_back(std::get<GlobPattern>(e));
    }
  }
  return out;
}

std::optional<std::vector<PathMatcher>::const_iterator> find_matching(const std::vector<PathMatcher>& list,
                                                                      std::string_view text) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    const bool hit = std::visit(
        [&](const auto& m) {
          if constexpr (std::is_same_v<std::decay_t<decltype(m)>, std::string>) {
            return literal_matches(text, m);
          } else {
            return m.matches(text, 0);
          }
        },
        *it);
    if (hit) return it;
  }
  return std::nullopt;
}

std::optional<std::vector<PathMatcher>::const_iterator> find_matching_path(const std::vector<PathMatcher>& list,
                                                                           PathView path) {
  CharBuffer buffer;
  append_utf8(buffer, path);
  normalize_path_text(buffer);
  return find_matching(list, view_of(buffer));
}

std::optional<std::vector<PathMatcher>::const_iterator> find_matching_url(const std::vector<PathMatcher>& list,
                                                                          const boost::urls::url_view_base& url) {
  CharBuffer buffer;
  detail::append_to_buffer_t token(buffer, true);
  if (!decode_file_url_path(url, {}, token)) {
    buffer.clear();
    const std::string_view raw = url_to_path(url);
    buffer.append(raw.data(), raw.data() + raw.size());
  }
  normalize_path_text(buffer);
  return find_matching(list, view_of(buffer));
}

std::optional<TextMatch> find_in_text(std::string_view text, std::string_view needle, bool caseless) {
  if (caseless) return caseless_find(text, needle);
  if (needle.empty()) return TextMatch{0, 0};
  if (needle.size() > text.size()) return std::nullopt;
  const auto at = text.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  return TextMatch{at, at + needle.size()};
}

}  // namespace vorlan::fs
