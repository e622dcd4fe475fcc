// Notes of the source kept with the AST node (or reference record) they are
// attached to, in attachment order. A node without notes pays one null
// pointer: the list is a one-column structure of arrays (core/soa.hpp) whose
// block is allocated when the first note arrives and grows by doubling.
//
// The printer draws notes again from these rows, so a row keeps everything
// placement needs: the syntax nodes around the note, where it sat on its
// lines, which side of its target it belongs to, its text and kind, and the
// elements before, around and after it.
//
// Threads: none; a list is part of its node and is read and written under
// the node's document lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "basic_parser/ast/syntax_words.hpp"
#include "core/soa.hpp"
#include "core/string_id.hpp"

namespace vorlan {

class BasicAstNode;

/// Where a note sits on its lines.
enum class CommentPlacement : std::uint8_t {
  /// It starts on the line where the sibling before it ends.
  AfterPrevious = 0,
  /// Neither of the others.
  OwnLine = 1,
  /// The sibling after it starts on the line where the note ends.
  BeforeNext = 2,
};

/// To which side of its target a note was attached.
enum class CommentPosition : std::uint8_t {
  Leading = 0,   ///< in front of the next element
  Inner = 1,     ///< inside the owner
  Trailing = 2,  ///< after the previous element
};

/// "leading", "inner", "trailing"; "unknown" for any other value.
[[nodiscard]] std::string_view comment_position_name(CommentPosition position) noexcept;

/// One attached note.
struct AstComment {
  RawCstNode before;   ///< the syntax node just before the note
  RawCstNode comment;  ///< the note's own syntax node
  RawCstNode after;    ///< the syntax node just after it
  bool multiline = false;
  CommentPlacement placement = CommentPlacement::OwnLine;
  CommentPosition position = CommentPosition::Inner;
  /// The note's text. The source-file builder hands the token as written
  /// (markers included) to the language builder's `do_attach_comment`,
  /// which stores it in its normal form: for KerML and SysML the text after
  /// "//" trimmed, the cleaned lines of a block note, or "\n" and the lines
  /// of a documentation note (sysml.parser/note_text.hpp, which also draws
  /// a normal form back into a note for the printer).
  std::pmr::string text;
  /// The empty name, "doc-note" for documentation notes, or the position
  /// kind of a note inside a qualified name.
  StringID kind;
  BasicAstNode* previous = nullptr;
  BasicAstNode* owner = nullptr;
  BasicAstNode* next = nullptr;

  AstComment() = default;
  explicit AstComment(std::pmr::memory_resource* resource) : text(resource) {}
  /// A copy keeps the text on the source row's memory resource.
  AstComment(const AstComment& other)
      : before(other.before),
        comment(other.comment),
        after(other.after),
        multiline(other.multiline),
        placement(other.placement),
        position(other.position),
        text(other.text, other.text.get_allocator()),
        kind(other.kind),
        previous(other.previous),
        owner(other.owner),
        next(other.next) {}
  AstComment(AstComment&&) noexcept = default;
  AstComment& operator=(const AstComment&) = default;
  AstComment& operator=(AstComment&&) = default;
  ~AstComment() = default;
};

/// The note list of one node or reference record: one pointer to a block
/// (a header of memory resource, size, capacity and row pointer, then the
/// rows), null while the list never held a note.
class AstCommentList {
 public:
  using size_type = std::uint64_t;
  using Storage = SOA<AstComment>;

  AstCommentList() noexcept = default;
  AstCommentList(AstCommentList&& other) noexcept = default;
  AstCommentList& operator=(AstCommentList&& other) noexcept = default;
  AstCommentList(const AstCommentList&) = delete;
  AstCommentList& operator=(const AstCommentList&) = delete;
  ~AstCommentList() = default;

  [[nodiscard]] size_type size() const noexcept { return rows_.size(); }
  [[nodiscard]] size_type capacity() const noexcept { return rows_.capacity(); }
  [[nodiscard]] bool empty() const noexcept { return rows_.empty(); }
  [[nodiscard]] bool has_block() const noexcept { return rows_.header() != nullptr; }
  /// Bytes of the block: the header plus capacity rows; 0 without a block.
  [[nodiscard]] std::size_t allocation_size() const noexcept;
  /// The header's size in bytes (the rows start right after it).
  [[nodiscard]] static constexpr std::size_t header_size() noexcept {
    return (sizeof(Storage::Header) + alignof(AstComment) - 1) / alignof(AstComment) * alignof(AstComment);
  }
  /// The block's resource, or the default resource without a block.
  [[nodiscard]] std::pmr::memory_resource* get_allocator() const noexcept {
    auto* resource = rows_.resource();
    return resource != nullptr ? resource : std::pmr::get_default_resource();
  }

  /// The rows in use; {null, 0} without a block.
  [[nodiscard]] std::span<AstComment> span() noexcept { return rows_.column<0>(); }
  [[nodiscard]] std::span<const AstComment> span() const noexcept { return rows_.column<0>(); }
  template <std::size_t I>
    requires(I == 0)
  [[nodiscard]] std::span<AstComment> get() noexcept {
    return span();
  }
  [[nodiscard]] AstComment& operator[](size_type i) { return rows_.get<0>(i); }
  [[nodiscard]] const AstComment& operator[](size_type i) const { return rows_.get<0>(i); }
  [[nodiscard]] AstComment* begin() noexcept { return span().data(); }
  [[nodiscard]] AstComment* end() noexcept { return span().data() + span().size(); }
  [[nodiscard]] const AstComment* begin() const noexcept { return span().data(); }
  [[nodiscard]] const AstComment* end() const noexcept { return span().data() + span().size(); }

  /// Appends a row; returns its index. When full (or without a block) the
  /// capacity first becomes the smallest power of two above the size: 1, 2,
  /// 4, 8, ...
  size_type emplace_back(AstComment&& row) { return rows_.push_back(std::move(row)); }
  /// Puts the row at `index` (at most the size); later rows move back one.
  size_type insert(size_type index, AstComment&& row);
  /// Removes row i and returns it; the rows after it keep their order. An
  /// index not below the size is a contract failure.
  std::tuple<AstComment> extract_at(size_type i) { return rows_.extract_at(i); }
  void erase_at(size_type i) { (void)extract_at(i); }
  /// Destroys the last n rows (n at most the size).
  void pop_back_n(size_type n);
  /// Appends n rows (n >= 1): n - 1 copies of `row`, then `row` itself. The
  /// capacity must already hold them.
  void append_n(size_type n, AstComment&& row);
  /// Grows the capacity to the next power of two not below n when it is
  /// smaller; nothing for n = 0.
  void reserve(size_type n);
  /// Grows the capacity to exactly n when it is smaller.
  void reserve_exact(size_type n);
  /// Reallocates to exactly the size, which must be positive.
  void shrink_to_fit();
  /// Destroys every row; the block stays.
  void clear() noexcept { rows_.clear(); }
  /// Moves the rows into a new block of `cap` rows (cap > 0, else a contract
  /// failure) from `resource`, else the current block's, else the default
  /// resource. Rows beyond `cap` are destroyed.
  void realloc(size_type cap, std::pmr::memory_resource* resource = nullptr) { rows_.realloc(cap, resource); }
  /// Moves as many rows of `other` as fit into this list's existing block
  /// (which must exist and be empty); `other` keeps its block, no rows.
  void uninitialized_move_from(AstCommentList& other) noexcept { rows_.uninitialized_move_from(other.rows_); }
  void swap(AstCommentList& other) noexcept { rows_.swap(other.rows_); }
  /// Destroys every row and returns the block; the list is empty again.
  void release() noexcept { Storage().swap(rows_); }

  [[nodiscard]] Storage& storage() noexcept { return rows_; }
  [[nodiscard]] const Storage& storage() const noexcept { return rows_; }

 private:
  Storage rows_;
};
static_assert(sizeof(AstCommentList) == sizeof(void*));

}  // namespace vorlan
