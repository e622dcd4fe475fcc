// Indentations of a print run: the pieces written after each line break
// inside a pending item, and their width in display columns.
//
// An indentation is an immutable, counted record of the printer's pool. A
// derived record points at the record it extends and holds only what its
// own part added (at most two runs of one piece: tabs and then spaces, or
// one text), so deriving, dedenting and marking a root are O(1) however deep
// the document; a line break writes the chain, whose output is that long
// anyway. Observable rules: pieces (levels as tabs, or tab-width spaces
// filling up to the next tab stop; space alignments as tabs to the stops
// they cross plus spaces in tab mode), widths, a dedent restoring what the
// part before had, and the root that raw lines and `Align` to the root
// return to.
//
// Record kinds: a part record (its parent is the indentation it extends; no
// parent for the empty and the start indentation) and an alias record, which
// shares the content of a part record under another root (made by marking a
// root, and by a dedent across a root mark). An alias never points at an
// alias.
//
// Threads: none; a pool belongs to one printer. Counts are plain integers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <utility>
#include <vector>

#include "pprinter/commands.hpp"

namespace vorlan::pprinter {

class IndentPool;

namespace detail {

struct IndentData {
  struct Run {
    const Command* text = nullptr;
    std::uint64_t count = 0;
  };

  std::uint64_t refcount = 0;
  IndentData* parent = nullptr;  // counted: the extended indentation, or an alias's content
  IndentData* root = nullptr;    // counted
  std::array<Run, 2> runs{};     // what this part added, oldest first
  std::uint64_t width = 0;       // of the whole indentation
  std::uint64_t count = 0;       // pieces of the whole indentation
  std::uint64_t last_count = 0;  // pieces the most recent part added
  std::uint64_t last_width = 0;  // width the most recent part added
  bool alias = false;

  [[nodiscard]] const IndentData* content() const noexcept { return alias ? parent : this; }
};

}  // namespace detail

/// A counted handle to an indentation record; empty after a move.
class Indent {
 public:
  Indent() noexcept = default;
  Indent(const Indent& other) noexcept : data_(other.data_), pool_(other.pool_) {
    if (data_ != nullptr) ++data_->refcount;
  }
  Indent(Indent&& other) noexcept : data_(std::exchange(other.data_, nullptr)), pool_(other.pool_) {}
  Indent& operator=(const Indent& other) noexcept {
    Indent copy(other);
    swap(copy);
    return *this;
  }
  Indent& operator=(Indent&& other) noexcept {
    Indent moved(std::move(other));
    swap(moved);
    return *this;
  }
  ~Indent();

  void swap(Indent& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(pool_, other.pool_);
  }

  [[nodiscard]] bool empty() const noexcept { return data_ == nullptr; }
  [[nodiscard]] std::uint64_t width() const noexcept { return data_->width; }
  [[nodiscard]] std::uint64_t piece_count() const noexcept { return data_->count; }
  [[nodiscard]] std::uint64_t last_count() const noexcept { return data_->content()->last_count; }
  [[nodiscard]] std::uint64_t last_width() const noexcept { return data_->content()->last_width; }
  [[nodiscard]] bool has_root() const noexcept { return data_->root != nullptr; }
  /// The root indentation (an empty handle when there is none).
  [[nodiscard]] Indent root() const noexcept { return Indent(data_->root, pool_, true); }
  /// Same record.
  [[nodiscard]] bool is(const Indent& other) const noexcept { return data_ == other.data_; }

  /// Appends the pieces, oldest part first.
  void append_pieces(std::pmr::vector<const Command*>& out) const;

 private:
  friend class IndentPool;
  Indent(detail::IndentData* data, IndentPool* pool, bool add_ref) noexcept : data_(data), pool_(pool) {
    if (add_ref && data_ != nullptr) ++data_->refcount;
  }

  detail::IndentData* data_ = nullptr;
  IndentPool* pool_ = nullptr;
};

/// How levels are written: tab width (at least 1) and spaces or tabs.
struct IndentStyle {
  std::uint64_t tab_width = 4;
  bool use_spaces = true;
};

/// One part added to an indentation.
struct IndentPart {
  enum class Kind : std::uint8_t { Level, Spaces, Tabs, Text };
  Kind kind = Kind::Level;
  std::int32_t n = 0;             // Spaces and Tabs
  const Command* text = nullptr;  // Text: a Text or StaticAsciiText
};

/// The records of one printer, recycled from run to run. Records never move;
/// releasing never allocates (the free list is sized for every record) and
/// never recurses, however long the chain it frees.
class IndentPool {
 public:
  static constexpr std::size_t chunk_records = 32;

  explicit IndentPool(std::pmr::memory_resource* resource);
  IndentPool(const IndentPool&) = delete;
  IndentPool& operator=(const IndentPool&) = delete;
  /// Every handle must be gone.
  ~IndentPool();

  /// No pieces, width 0, no root.
  [[nodiscard]] Indent empty();
  /// The start indentation of a run: `levels` levels (tabs, or levels × tab
  /// width spaces), recorded as no part, so a dedent cannot remove them.
  [[nodiscard]] Indent start(std::uint16_t levels, const IndentStyle& style);
  /// The current indentation extended by a part. A negative count is a
  /// contract failure (make_align turns negative amounts into dedents).
  [[nodiscard]] Indent generate_indent(const Indent& current, const IndentPart& part, const IndentStyle& style);
  /// The current indentation without its last part, keeping its root; an
  /// indentation without parts is returned as it is.
  [[nodiscard]] Indent dedent(const Indent& current);
  /// The derivation of an Align: 0 keeps the current record, the smallest
  /// int32 goes to the root (or to the empty indentation without one), other
  /// negative amounts dedent one part, positive ones add spaces or levels;
  /// unit text adds `text`.
  [[nodiscard]] Indent make_align(const Indent& current, const Align& align, const Command* text,
                                  const IndentStyle& style);
  /// The same indentation, with the current one as its root.
  [[nodiscard]] Indent mark_root(const Indent& current);

  /// Records handed out and not yet released (for tests).
  [[nodiscard]] std::size_t live_records() const noexcept { return made_ - free_.size(); }
  [[nodiscard]] std::size_t made_records() const noexcept { return made_; }

 private:
  friend class Indent;

  detail::IndentData* acquire();
  void release(detail::IndentData* data) noexcept;
  Indent adopt(detail::IndentData* data) noexcept { return Indent(data, this, false); }
  /// An alias of `content`'s content under `root`.
  Indent alias(const detail::IndentData* content, detail::IndentData* root);
  static void add_levels(detail::IndentData& record, std::uint64_t n, const IndentStyle& style);

  std::pmr::memory_resource* resource_;
  std::pmr::vector<detail::IndentData*> chunks_;
  std::pmr::vector<detail::IndentData*> free_;
  std::size_t made_ = 0;
  const Command* space_;
  const Command* tab_;
};

inline Indent::~Indent() {
  if (data_ != nullptr) pool_->release(data_);
}

}  // namespace vorlan::pprinter
