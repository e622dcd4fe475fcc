// Navigation the tree-sitter runtime lacks: the next or previous leaf of a
// node, the first and last leaf under a node, moving a cursor onto a node,
// and iterators over the children and siblings of a cursor's node.
//
// Nothing here recurses: every walk is a loop over a cursor, so the depth of
// the tree costs no stack. The functions without a cursor argument use one
// cursor per thread (made on the thread's first use, reset on every use), so
// they allocate nothing after warm-up and need no lock.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>

#include "basic_parser/tree_sitter.hpp"

namespace tree_sitter {

struct LeafOptions {
  /// A node that encloses the node asked about (usually the root of the walk
  /// in hand). When the cursor cannot get there from where it stands, it is
  /// reset to the hint, or to the tree's root without one. The search never
  /// leaves the node the cursor is reset to.
  std::optional<Node> hint;
  /// Also stop at notes (extras). Without it, extras are stepped over and
  /// never entered.
  bool include_extras = false;
};

/// Moves `cursor` to the leaf that follows `node` in source order; false when
/// there is none (within the cursor's reach, see `LeafOptions::hint`). Tries
/// from where the cursor stands first, then once more from the hint or root.
bool next_leaf(TreeCursor& cursor, Node node, const LeafOptions& options = {}) noexcept;
/// Mirror image of `next_leaf`: the leaf that precedes `node`.
bool previous_leaf(TreeCursor& cursor, Node node, const LeafOptions& options = {}) noexcept;

/// The same with the calling thread's own cursor.
[[nodiscard]] std::optional<Node> next_leaf(Node node, const LeafOptions& options = {}) noexcept;
[[nodiscard]] std::optional<Node> previous_leaf(Node node, const LeafOptions& options = {}) noexcept;

/// The first (last) leaf at or under `node` (extras included), found with
/// the calling thread's own cursor.
[[nodiscard]] Node first_leaf(Node node) noexcept;
[[nodiscard]] Node last_leaf(Node node) noexcept;

/// `goto_first_child` (`goto_last_child`) until it fails.
void descend_to_first_leaf(TreeCursor& cursor) noexcept;
void descend_to_last_leaf(TreeCursor& cursor) noexcept;

/// The root node of the node's tree.
[[nodiscard]] inline Node root_of(Node node) noexcept { return Node::from_raw(ts_tree_root_node(node.tree())); }

/// Moves the cursor onto `node`: climbs from where it stands to an enclosing
/// node of the same tree, then descends by byte offset; failing that, starts
/// over at the tree's root. False only when the node is unreachable (it is
/// not of a live tree the cursor can walk).
bool goto_node(TreeCursor& cursor, Node node) noexcept;

/// Walks the children of the node a cursor stands on, each as an optional
/// node (empty at the end). The cursor moves with the iterator and stays on
/// the last child reached; the caller climbs back with `goto_parent`.
///
///   tree_sitter::TreeCursor cursor(node);
///   for (tree_sitter::ChildIterator it(cursor); it.current(); it.next()) ...
///   for (tree_sitter::Node child : tree_sitter::ChildIterator(cursor)) ...
class ChildIterator {
 public:
  /// Moves the cursor to its node's first child, which becomes current
  /// (empty when there is none).
  explicit ChildIterator(TreeCursor& cursor) noexcept : cursor_(&cursor), started_(true) {
    if (cursor.goto_first_child()) current_ = cursor.current_node();
  }
  /// Does not move: the cursor's own node is current and the first `next`
  /// goes to its first child.
  [[nodiscard]] static ChildIterator deferred(TreeCursor& cursor) noexcept { return ChildIterator(cursor, Deferred{}); }

  /// The next child (the first one when not started); empty at the end.
  std::optional<Node> next() noexcept {
    bool moved;
    if (!started_) {
      started_ = true;
      moved = cursor_->goto_first_child();
    } else {
      moved = current_.has_value() && cursor_->goto_next_sibling();
    }
    current_ = moved ? std::optional<Node>(cursor_->current_node()) : std::nullopt;
    return current_;
  }
  [[nodiscard]] const std::optional<Node>& current() const noexcept { return current_; }
  [[nodiscard]] TreeCursor& cursor() const noexcept { return *cursor_; }

  /// Range-for over the current element and those after it.
  class iterator {
   public:
    using value_type = Node;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(ChildIterator* owner) noexcept : owner_(owner) {}
    [[nodiscard]] Node operator*() const noexcept { return *owner_->current_; }
    iterator& operator++() noexcept {
      owner_->next();
      return *this;
    }
    void operator++(int) noexcept { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept { return it.at_end(); }

   private:
    [[nodiscard]] bool at_end() const noexcept { return !owner_->current_.has_value(); }

    ChildIterator* owner_ = nullptr;
  };
  [[nodiscard]] iterator begin() noexcept { return iterator(this); }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }

 private:
  struct Deferred {};
  ChildIterator(TreeCursor& cursor, Deferred) noexcept
      : cursor_(&cursor), current_(cursor.current_node()), started_(false) {}

  TreeCursor* cursor_;
  std::optional<Node> current_;
  bool started_;
};

/// Walks a node and its following siblings: the first `next` returns the
/// node the cursor stands on, later calls the siblings after it; empty at
/// the end. The cursor moves with the iterator.
class SiblingIterator {
 public:
  explicit SiblingIterator(TreeCursor& cursor) noexcept : cursor_(&cursor) {}

  std::optional<Node> next() noexcept {
    bool moved;
    if (!started_) {
      started_ = true;
      moved = true;
    } else {
      moved = current_.has_value() && cursor_->goto_next_sibling();
    }
    current_ = moved ? std::optional<Node>(cursor_->current_node()) : std::nullopt;
    return current_;
  }
  [[nodiscard]] const std::optional<Node>& current() const noexcept { return current_; }

 private:
  TreeCursor* cursor_;
  std::optional<Node> current_;
  bool started_ = false;
};

}  // namespace tree_sitter
