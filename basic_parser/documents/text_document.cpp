#include "basic_parser/documents/text_document.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/utf8.hpp"

namespace vorlan {

namespace {

// Appends base + the offset just past every line break of `text`.
void scan_line_starts(std::string_view text, TextDocument::LineStarts& out, std::uint64_t base) {
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    const char c = text[i];
    if (c > '\r') continue;  // most bytes: no break
    if (c == '\n') {
      out.push_back(base + i + 1);
    } else if (c == '\r') {
      if (i + 1 < size && text[i + 1] == '\n') ++i;
      out.push_back(base + i + 1);
    }
  }
}

// Whether the byte at `i` ends a line break of `text`: a "\n", or a "\r"
// that no "\n" follows. Then i + 1 starts a line.
[[nodiscard]] bool ends_break(std::string_view text, std::size_t i) noexcept {
  const char c = text[i];
  if (c == '\n') return true;
  return c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
}

// Units of the code point `cp` in UTF-16 (Utf16Tag) or UTF-32 (Utf32Tag).
template <typename Tag>
[[nodiscard]] constexpr std::uint64_t units_of(char32_t cp) noexcept {
  if constexpr (std::is_same_v<Tag, Utf16Tag>) {
    return cp > 0xFFFF ? 2 : 1;
  } else {
    return 1;
  }
}

// Units in the bytes [first, last).
template <typename Tag>
[[nodiscard]] std::uint64_t count_units(const char* first, const char* last) noexcept {
  std::uint64_t units = 0;
  while (first != last) {
    if (static_cast<unsigned char>(*first) < 0x80) {
      ++first;
      ++units;
      continue;
    }
    char32_t cp = 0;
    first = detail::decode_utf8(first, last, cp);
    units += units_of<Tag>(cp);
  }
  return units;
}

// The position after taking at most `units` units of code points from
// [first, last); never splits a code point. An ill-formed subsequence counts
// as one U+FFFD and advances by the bytes it spans, so the result stays in
// [first, last].
template <typename Tag>
[[nodiscard]] const char* advance_units(const char* first, const char* last, std::uint64_t units) noexcept {
  while (first != last && units != 0) {
    if (static_cast<unsigned char>(*first) < 0x80) {
      ++first;
      --units;
      continue;
    }
    char32_t cp = 0;
    const char* next = detail::decode_utf8(first, last, cp);
    const std::uint64_t need = units_of<Tag>(cp);
    if (need > units) break;
    units -= need;
    first = next;
  }
  return first;
}

[[nodiscard]] const StringID& plaintext_language() {
  static const StringID name("plaintext");
  return name;
}

[[nodiscard]] TextDocumentData empty_data() {
  return TextDocumentData{boost::urls::url(), plaintext_language(), 0, std::pmr::string(), nullptr};
}

template <typename M, typename... Args>
[[nodiscard]] shared_text_document_t make_protected(Args&&... args) {
  return std::make_shared<ProtectedTextDocument<M>>(std::forward<Args>(args)...);
}

}  // namespace

TextDocument::TextDocument(TextDocumentData&& data)
    : url_(std::move(data.url)),
      language_(std::move(data.language)),
      version_(data.version),
      text_(std::move(data.content)),
      line_starts_(LineStarts::allocator_type(text_.get_allocator().resource())) {
  if (data.tree != nullptr) tree_.emplace(*data.tree);
  rebuild_line_starts();
}

TextDocument::TextDocument(boost::urls::url url, TextDocument&& other)
    : url_(std::move(url)),
      language_(other.language_),
      version_(other.version_),
      tree_(std::move(other.tree_)),
      text_(std::move(other.text_)),
      line_starts_(std::move(other.line_starts_)),
      lines_stale_(other.lines_stale_) {
  other.tree_.reset();
  other.text_.clear();
  other.line_starts_.clear();
  other.line_starts_.push_back(0);
  other.lines_stale_ = false;
}

TextDocument::~TextDocument() = default;

shared_text_document_t TextDocument::create_st(TextDocumentData data) {
  return make_protected<noop_mutex>(std::move(data));
}
shared_text_document_t TextDocument::create_mt(TextDocumentData data) {
  return make_protected<std::shared_mutex>(std::move(data));
}
shared_text_document_t TextDocument::create_st() { return create_st(empty_data()); }
shared_text_document_t TextDocument::create_mt() { return create_mt(empty_data()); }
shared_text_document_t TextDocument::create_st(boost::urls::url url, TextDocument&& other) {
  return make_protected<noop_mutex>(std::move(url), std::move(other));
}
shared_text_document_t TextDocument::create_mt(boost::urls::url url, TextDocument&& other) {
  return make_protected<std::shared_mutex>(std::move(url), std::move(other));
}

void TextDocument::set_tree(std::optional<tree_sitter::Tree> tree) noexcept {
  tree_.reset();
  tree_ = std::move(tree);
}

std::pmr::string TextDocument::take_text() noexcept {
  std::pmr::string out(std::move(text_));
  text_.clear();
  // The table keeps its capacity (at least the one inline entry), so this
  // does not allocate.
  line_starts_.clear();
  line_starts_.push_back(0);
  lines_stale_ = false;
  tree_.reset();
  return out;
}

// -- Conversions ---------------------------------------------------------------

std::uint64_t TextDocument::line_of(std::uint64_t offset) const noexcept {
  const auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  return static_cast<std::uint64_t>(it - line_starts_.begin()) - 1;  // entry 0 is 0: never before begin
}

std::pair<std::uint64_t, std::uint64_t> TextDocument::line_content(std::uint64_t line) const noexcept {
  const std::uint64_t start = line_starts_[line];
  std::uint64_t end = line + 1 < line_starts_.size() ? line_starts_[line + 1] : text_.size();
  while (end > start && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) --end;
  return {start, end};
}

PositionUtf8 TextDocument::utf8_position_at(std::uint64_t offset) const noexcept {
  offset = std::min<std::uint64_t>(offset, text_.size());
  const std::uint64_t line = line_of(offset);
  return {line, offset - line_starts_[line]};
}

PositionUtf16 TextDocument::utf16_position_at(std::uint64_t offset) const noexcept {
  offset = std::min<std::uint64_t>(offset, text_.size());
  const std::uint64_t line = line_of(offset);
  const char* base = text_.data();
  return {line, count_units<Utf16Tag>(base + line_starts_[line], base + offset)};
}

PositionUtf32 TextDocument::utf32_position_at(std::uint64_t offset) const noexcept {
  offset = std::min<std::uint64_t>(offset, text_.size());
  const std::uint64_t line = line_of(offset);
  const char* base = text_.data();
  return {line, count_units<Utf32Tag>(base + line_starts_[line], base + offset)};
}

std::uint64_t TextDocument::offset_at(PositionUtf8 position) const noexcept {
  if (position.line >= line_starts_.size()) return text_.size();
  const auto [start, end] = line_content(position.line);
  return start + std::min(position.character, end - start);
}

std::uint64_t TextDocument::offset_at(PositionUtf16 position) const noexcept {
  if (position.line >= line_starts_.size()) return text_.size();
  const auto [start, end] = line_content(position.line);
  const char* base = text_.data();
  return static_cast<std::uint64_t>(advance_units<Utf16Tag>(base + start, base + end, position.character) - base);
}

std::uint64_t TextDocument::offset_at(PositionUtf32 position) const noexcept {
  if (position.line >= line_starts_.size()) return text_.size();
  const auto [start, end] = line_content(position.line);
  const char* base = text_.data();
  return static_cast<std::uint64_t>(advance_units<Utf32Tag>(base + start, base + end, position.character) - base);
}

namespace {
template <typename Tag>
std::string_view text_of(const TextDocument& document, const Range<Tag>& range) noexcept {
  const std::string_view text = document.text();
  const std::uint64_t a = std::min<std::uint64_t>(text.size(), document.offset_at(range.start));
  const std::uint64_t b = std::min<std::uint64_t>(text.size(), document.offset_at(range.end));
  if (a >= b) return {};
  return text.substr(a, b - a);
}
}  // namespace

std::string_view TextDocument::get_text(const RangeUtf8& range) const noexcept { return text_of(*this, range); }
std::string_view TextDocument::get_text(const RangeUtf16& range) const noexcept { return text_of(*this, range); }
std::string_view TextDocument::get_text(const RangeUtf32& range) const noexcept { return text_of(*this, range); }

// -- Changes -------------------------------------------------------------------

std::optional<std::pair<std::uint32_t, tree_sitter::Point>> TextDocument::text_end(std::uint64_t limit) const noexcept {
  const std::uint64_t size = text_.size();
  const std::uint64_t last_line = line_starts_.size() - 1;
  if (size > limit || last_line > limit) return std::nullopt;
  return std::pair{static_cast<std::uint32_t>(size),
                   tree_sitter::Point{static_cast<std::uint32_t>(last_line),
                                      static_cast<std::uint32_t>(size - line_starts_[last_line])}};
}

void TextDocument::rebuild_line_starts() {
  line_starts_.clear();
  line_starts_.push_back(0);
  scan_line_starts(text_, line_starts_, 0);
  lines_stale_ = false;
}

void TextDocument::replace_range(std::uint64_t lo, std::uint64_t up, std::string_view inserted, bool edit_tree) {
  const std::uint64_t new_end = lo + inserted.size();

  // Where the edit starts and ends in the table the tree last saw.
  const std::uint64_t lower_line = line_of(lo);
  const std::uint64_t upper_line = line_of(up);
  tree_sitter::InputEdit edit{};
  // Every value handed to the runtime must fit its 32 bits. The new end
  // point is checked below, before the tree is touched.
  const bool wanted = edit_tree && tree_.has_value();
  const std::uint64_t limit = detail::tree_edit_limit.load(std::memory_order_relaxed);
  bool fits = false;
  if (wanted) {
    fits = up <= limit && new_end <= limit && upper_line <= limit;
    if (fits) {
      edit.start_byte = static_cast<std::uint32_t>(lo);
      edit.old_end_byte = static_cast<std::uint32_t>(up);
      edit.new_end_byte = static_cast<std::uint32_t>(new_end);
      edit.start_point = {static_cast<std::uint32_t>(lower_line),
                          static_cast<std::uint32_t>(lo - line_starts_[lower_line])};
      edit.old_end_point = {static_cast<std::uint32_t>(upper_line),
                            static_cast<std::uint32_t>(up - line_starts_[upper_line])};
    }
  }

  // Whether s starts a line depends on the bytes at s - 1 and s only. The
  // old starts in [lo, up] may change status (a "\r" before the edit may
  // now meet or lose a "\n"); in the new text the starts in [lo, new_end]
  // are recomputed, and every later start moves by the edit's growth. Start
  // 0 always stays.
  const std::uint64_t window = std::max<std::uint64_t>(lo, 1);
  const auto first = static_cast<std::size_t>(
      std::lower_bound(line_starts_.begin(), line_starts_.end(), window) - line_starts_.begin());
  const auto last = static_cast<std::size_t>(
      std::upper_bound(line_starts_.begin() + static_cast<std::ptrdiff_t>(first), line_starts_.end(), up) -
      line_starts_.begin());

  text_.replace(lo, up - lo, inserted);

  const std::string_view text = text_;
  std::size_t count = 0;
  for (std::uint64_t i = window - 1; i < new_end; ++i) {
    if (static_cast<unsigned char>(text[i]) <= '\r' && ends_break(text, i)) ++count;
  }
  const std::size_t old_count = last - first;
  if (count > old_count) {
    line_starts_.insert(line_starts_.begin() + static_cast<std::ptrdiff_t>(last), count - old_count, 0);
  } else if (count < old_count) {
    line_starts_.erase(line_starts_.begin() + static_cast<std::ptrdiff_t>(first + count),
                       line_starts_.begin() + static_cast<std::ptrdiff_t>(last));
  }
  std::size_t at = first;
  for (std::uint64_t i = window - 1; i < new_end; ++i) {
    if (static_cast<unsigned char>(text[i]) <= '\r' && ends_break(text, i)) line_starts_[at++] = i + 1;
  }
  // Unsigned wrap-around adds a negative growth correctly.
  const std::uint64_t delta = new_end - up;
  if (delta != 0) {
    for (std::size_t k = first + count; k < line_starts_.size(); ++k) line_starts_[k] += delta;
  }

  if (!wanted) return;
  if (fits) {
    const std::uint64_t end_line = line_of(new_end);
    if (end_line <= limit) {
      edit.new_end_point = {static_cast<std::uint32_t>(end_line),
                            static_cast<std::uint32_t>(new_end - line_starts_[end_line])};
      tree_->edit(edit);
      return;
    }
  }
  // The runtime cannot describe this edit: a tree that has not seen it would
  // make the next parse reuse wrong nodes, so drop it.
  tree_.reset();
}

template <typename Tag>
void TextDocument::update_impl(std::span<const TextDocumentEdit<Tag>> changes, std::optional<std::uint64_t> version) {
  // While set, the held tree follows the ranged changes one by one. The
  // first whole-text replacement stops that: the tree then gets one edit
  // over the whole text it last saw, after the batch.
  bool edit_tree = tree_.has_value();
  bool whole_edit_pending = false;
  const std::uint64_t limit = detail::tree_edit_limit.load(std::memory_order_relaxed);
  tree_sitter::InputEdit whole_edit{};

  for (const TextDocumentEdit<Tag>& change : changes) {
    if (change.range) {
      const Range<Tag> range = change.range->ordered();
      if (lines_stale_) rebuild_line_starts();
      const std::uint64_t lo = offset_at(range.start);
      const std::uint64_t up = offset_at(range.end);
      replace_range(lo, up, change.text, edit_tree);
      edit_tree = edit_tree && tree_.has_value();
      continue;
    }
    if (edit_tree) {
      // The table is current here: no whole replacement came before.
      if (const auto end = text_end(limit)) {
        std::tie(whole_edit.old_end_byte, whole_edit.old_end_point) = *end;
        whole_edit_pending = true;
      } else {
        tree_.reset();
      }
      edit_tree = false;
    }
    text_.assign(change.text);
    lines_stale_ = true;
  }

  version_ = version.value_or(version_ + 1);
  if (lines_stale_) rebuild_line_starts();
  if (whole_edit_pending && tree_) {
    if (const auto end = text_end(limit)) {
      std::tie(whole_edit.new_end_byte, whole_edit.new_end_point) = *end;
      tree_->edit(whole_edit);
    } else {
      tree_.reset();
    }
  }
}

void TextDocument::update(std::span<const TextDocumentEditUtf8> changes, std::optional<std::uint64_t> version) {
  update_impl(changes, version);
}
void TextDocument::update(std::span<const TextDocumentEditUtf16> changes, std::optional<std::uint64_t> version) {
  update_impl(changes, version);
}
void TextDocument::update(std::span<const TextDocumentEditUtf32> changes, std::optional<std::uint64_t> version) {
  update_impl(changes, version);
}

tree_sitter::Tree* TextDocument::parse(tree_sitter::Parser& parser) {
  std::optional<tree_sitter::Tree> parsed = parser.parse_string(text_, tree_ ? &*tree_ : nullptr);
  if (!parsed) return nullptr;
  tree_ = std::move(parsed);
  return &*tree_;
}

}  // namespace vorlan
