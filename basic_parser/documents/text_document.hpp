// The editor-side source text of one document: URL, language, version, the
// text, the byte offsets at which its lines start, and the syntax tree of its
// last parse. It converts between byte offsets and line/character positions
// counted in UTF-8 bytes, UTF-16 code units or code points (the three
// encodings an editor client can negotiate), cuts text by ranges, and applies
// batches of whole and ranged changes, keeping the line table and the held
// tree in step with the text so that the next parse is incremental.
//
// Invariants (outside `update`):
// - `line_starts()[0]` is 0 and the table is never empty: an empty text has
//   one line. Every later entry is the offset just past a line break, in
//   increasing order. A line break is "\r\n" (one break), "\n", or a "\r" not
//   followed by "\n"; a text that ends with a break has an empty last line.
// - The held tree has seen every change of the text as an edit, or there is
//   no tree: a change whose offsets do not fit the runtime's 32 bits drops
//   the tree instead of editing it, so text and tree never disagree.
//
// Threads: the document has no lock of its own. It is shared as
// `shared_text_document_t` (a `SharedMutex` over the document and a lock
// that lives in the same allocation): readers (conversions, `text`,
// `get_text`) take the shared lock; `update`, `parse`, `set_tree` and
// `take_text` the exclusive one. Views returned by `text` and `get_text` are
// valid while the lock is held and the text is unchanged.
//
// Bad input never fails: lines past the end clamp to the last line,
// characters to the end of the line's content (before its break), offsets to
// the text size; ill-formed UTF-8 never moves an offset into another line.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/url/url.hpp>

#include "basic_parser/ast/text_document_fwd.hpp"
#include "basic_parser/position.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "core/shared_mutex.hpp"
#include "core/string_id.hpp"

namespace vorlan {

namespace detail {
/// The largest byte offset, row or column a tree edit may carry: the syntax
/// tree runtime counts in 32 bits. A variable only so that tests can lower
/// it instead of building 4 GiB texts; nothing else writes it.
inline std::atomic<std::uint64_t> tree_edit_limit{0xFFFFFFFFU};
}  // namespace detail

/// One content change: replace `range` (the whole text when empty) by
/// `text`. The text is not owned: it must outlive the `update` call.
template <typename Tag>
struct TextDocumentEdit {
  std::string_view text;
  std::optional<Range<Tag>> range;
};

using TextDocumentEditUtf8 = TextDocumentEdit<Utf8Tag>;
using TextDocumentEditUtf16 = TextDocumentEdit<Utf16Tag>;
using TextDocumentEditUtf32 = TextDocumentEdit<Utf32Tag>;

/// Everything a new text document is made from.
struct TextDocumentData {
  boost::urls::url url;
  /// The language identifier, e.g. "sysml".
  StringID language;
  std::uint64_t version = 0;
  /// The text; its memory resource becomes the resource of the document's
  /// text and line table.
  std::pmr::string content;
  /// When set, the new document holds its own copy of this tree (which must
  /// describe `content`).
  const tree_sitter::Tree* tree = nullptr;
};

class TextDocument {
 public:
  /// Byte offsets of line starts. One entry inline: a one-line text needs
  /// no allocation for its table.
  using LineStarts =
      boost::container::small_vector<std::uint64_t, 1, std::pmr::polymorphic_allocator<std::uint64_t>>;

  /// Takes URL, language and version, moves the text in (keeping its memory
  /// resource), copies the data's tree when set and builds the line table.
  explicit TextDocument(TextDocumentData&& data);
  /// The document `other` under a new URL: takes over its text, line table
  /// and tree, copies its language and version. `other` keeps URL, language
  /// and version and is left empty (text "", one line, no tree).
  TextDocument(boost::urls::url url, TextDocument&& other);
  TextDocument(const TextDocument&) = delete;
  TextDocument& operator=(const TextDocument&) = delete;
  ~TextDocument();

  // -- Creation --------------------------------------------------------------

  /// A shared document over a no-op lock (one thread at a time).
  [[nodiscard]] static shared_text_document_t create_st(TextDocumentData data);
  /// A shared document over a `std::shared_mutex`.
  [[nodiscard]] static shared_text_document_t create_mt(TextDocumentData data);
  /// Empty documents: empty URL, language "plaintext", version 0, no tree.
  [[nodiscard]] static shared_text_document_t create_st();
  [[nodiscard]] static shared_text_document_t create_mt();
  /// The moving constructor's documents.
  [[nodiscard]] static shared_text_document_t create_st(boost::urls::url url, TextDocument&& other);
  [[nodiscard]] static shared_text_document_t create_mt(boost::urls::url url, TextDocument&& other);

  // -- Accessors (constant time) ----------------------------------------------

  [[nodiscard]] const boost::urls::url& url() const noexcept { return url_; }
  [[nodiscard]] StringID language_id() const noexcept { return language_; }
  [[nodiscard]] std::uint64_t version() const noexcept { return version_; }
  [[nodiscard]] std::string_view text() const noexcept { return text_; }
  [[nodiscard]] std::uint64_t line_count() const noexcept { return line_starts_.size(); }
  [[nodiscard]] std::span<const std::uint64_t> line_starts() const noexcept {
    return {line_starts_.data(), line_starts_.size()};
  }
  [[nodiscard]] std::pmr::memory_resource* memory_resource() const noexcept {
    return text_.get_allocator().resource();
  }

  /// The tree of the last successful parse, or null.
  [[nodiscard]] const tree_sitter::Tree* tree() const noexcept { return tree_ ? &*tree_ : nullptr; }
  [[nodiscard]] tree_sitter::Tree* tree() noexcept { return tree_ ? &*tree_ : nullptr; }
  /// Frees the held tree, then holds `tree` (or none). The tree must
  /// describe the current text.
  void set_tree(std::optional<tree_sitter::Tree> tree) noexcept;

  /// Moves the text out. The document is left as an empty text with one
  /// line and no tree, so later conversions stay within bounds.
  [[nodiscard]] std::pmr::string take_text() noexcept;

  // -- Conversions -------------------------------------------------------------

  /// The position of a byte offset; offsets at or past the end give the end
  /// of the last line. An offset inside "\r\n" stays on the line it breaks.
  [[nodiscard]] PositionUtf8 utf8_position_at(std::uint64_t offset) const noexcept;
  /// `utf8_position_at` under the name the parser layers use.
  [[nodiscard]] PositionUtf8 position_at(std::uint64_t offset) const noexcept { return utf8_position_at(offset); }
  /// Character counts UTF-16 units (or code points) from the line start to
  /// the offset; each ill-formed UTF-8 subsequence counts as one U+FFFD, so
  /// an offset inside a character counts that character once.
  [[nodiscard]] PositionUtf16 utf16_position_at(std::uint64_t offset) const noexcept;
  [[nodiscard]] PositionUtf32 utf32_position_at(std::uint64_t offset) const noexcept;

  /// The byte offset of a position. A line past the end gives the text size;
  /// a character past the line's content the end of the content (before its
  /// break). UTF-16: a character between the two units of a surrogate pair
  /// gives the offset before that code point.
  [[nodiscard]] std::uint64_t offset_at(PositionUtf8 position) const noexcept;
  [[nodiscard]] std::uint64_t offset_at(PositionUtf16 position) const noexcept;
  [[nodiscard]] std::uint64_t offset_at(PositionUtf32 position) const noexcept;

  /// The text of a range; empty when `start` is not before `end`.
  [[nodiscard]] std::string_view get_text(const RangeUtf8& range) const noexcept;
  [[nodiscard]] std::string_view get_text(const RangeUtf16& range) const noexcept;
  [[nodiscard]] std::string_view get_text(const RangeUtf32& range) const noexcept;

  // -- Changes ---------------------------------------------------------------

  /// Applies the changes in order, then sets the version to `version`, or to
  /// the old version plus one (also for an empty batch). Each ranged change
  /// costs its text plus one pass over the later line starts and is applied
  /// to the held tree as one edit; whole-text replacements rebuild the table
  /// once per batch and give the tree one edit for the whole text. A change
  /// whose tree edit would not fit 32 bits drops the tree (the next parse
  /// is a fresh one); the text is always applied.
  void update(std::span<const TextDocumentEditUtf8> changes, std::optional<std::uint64_t> version = std::nullopt);
  void update(std::span<const TextDocumentEditUtf16> changes, std::optional<std::uint64_t> version = std::nullopt);
  void update(std::span<const TextDocumentEditUtf32> changes, std::optional<std::uint64_t> version = std::nullopt);
  template <typename Tag>
  void update(const std::vector<TextDocumentEdit<Tag>>& changes, std::optional<std::uint64_t> version = std::nullopt) {
    update(std::span<const TextDocumentEdit<Tag>>(changes), version);
  }

  /// Parses the current text, reusing the held tree. On success the new
  /// tree replaces the held one and is returned; when the parser gives none
  /// (no language, cancelled) the held tree stays and the result is null.
  /// Throws gsl::narrowing_error for a text of 4 GiB or more.
  tree_sitter::Tree* parse(tree_sitter::Parser& parser);

 private:
  // Line index of a byte offset (offsets past the end: the last line).
  [[nodiscard]] std::uint64_t line_of(std::uint64_t offset) const noexcept;
  // [start, content end) of a line that exists: its bytes without the break.
  [[nodiscard]] std::pair<std::uint64_t, std::uint64_t> line_content(std::uint64_t line) const noexcept;
  template <typename Tag>
  void update_impl(std::span<const TextDocumentEdit<Tag>> changes, std::optional<std::uint64_t> version);
  // Replaces [lo, up) by `inserted`, fixing the line table and (when
  // `edit_tree`) the tree.
  void replace_range(std::uint64_t lo, std::uint64_t up, std::string_view inserted, bool edit_tree);
  void rebuild_line_starts();
  // The end of the text as a tree edit counts it (byte, point), when both
  // are within `limit`.
  [[nodiscard]] std::optional<std::pair<std::uint32_t, tree_sitter::Point>> text_end(std::uint64_t limit) const noexcept;

  boost::urls::url url_;
  StringID language_;
  std::uint64_t version_ = 0;
  std::optional<tree_sitter::Tree> tree_;
  std::pmr::string text_;
  LineStarts line_starts_;
  // True only inside `update`, between a whole-text replacement and the
  // rebuild of the line table.
  bool lines_stale_ = false;
};

/// The object behind a `shared_text_document_t`: the document with a
/// reference to its lock, followed by the lock itself, in one allocation
/// with the shared pointer's count.
template <SharedLockable M>
class ProtectedTextDocument final : public SharedMutex<TextDocument, SharedMutexRef> {
 public:
  template <typename... Args>
  explicit ProtectedTextDocument(Args&&... args)
      : SharedMutex<TextDocument, SharedMutexRef>(std::in_place, SharedMutexRef(mutex_), std::forward<Args>(args)...) {}

 private:
  // Only its address is taken before it is constructed.
  mutable M mutex_;
};

}  // namespace vorlan
