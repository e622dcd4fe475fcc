#include "basic_parser/tree_sitter_navigation.hpp"

namespace tree_sitter {

namespace {

// Whether `outer` encloses `inner` by position: it starts strictly before
// and ends at or after. For a node of non-zero width that also makes `outer`
// an ancestor (two nodes of one tree are nested or disjoint).
bool encloses(Node outer, Node inner) noexcept {
  return outer.tree() == inner.tree() && outer.start_byte() < inner.start_byte() &&
         outer.end_byte() >= inner.end_byte();
}

// Depth-first search below the cursor's node for a zero-width target, e.g. a
// MISSING token. Descent by byte offset cannot find such a node: it takes
// the first child that ends after the offset, and a zero-width node ends at
// its start. Only children whose range touches the target's offset are
// entered. On failure the cursor is back where it started.
bool search_zero_width(TreeCursor& cursor, Node target) noexcept {
  const std::uint32_t at = target.start_byte();
  // Levels below the start, counted here: the runtime's current_depth()
  // walks the whole cursor stack, which would make deep trees quadratic.
  std::uint32_t level = 0;
  if (!cursor.goto_first_child()) return false;
  ++level;
  for (;;) {
    const Node current = cursor.current_node();
    if (current == target) return true;
    if (current.start_byte() <= at && at <= current.end_byte() && cursor.goto_first_child()) {
      ++level;
      continue;
    }
    // Next candidate: a following sibling that does not start after the
    // target, climbing when a level is exhausted.
    for (;;) {
      if (cursor.goto_next_sibling() && cursor.current_node().start_byte() <= at) break;
      cursor.goto_parent();
      if (--level == 0) return false;
    }
  }
}

// Brings the cursor from its node down onto `target`; false when the target
// is not at or below the cursor's node. On failure the cursor stands
// somewhere below where it started.
bool descend_to(TreeCursor& cursor, Node target) noexcept {
  std::uint32_t level = 0;  // levels descended, counted (see search_zero_width)
  for (;;) {
    if (cursor.current_node() == target) return true;
    if (cursor.goto_first_child_for_byte(target.start_byte()) < 0) break;
    ++level;
  }
  if (target.start_byte() != target.end_byte()) return false;
  for (; level > 0; --level) cursor.goto_parent();
  return search_zero_width(cursor, target);
}

enum class Walk : std::uint8_t { found, none, unreachable };

// One try of next_leaf (forward) or previous_leaf from the cursor's present
// position; `unreachable` when the cursor cannot get onto the node.
Walk step_to_leaf(TreeCursor& cursor, Node node, bool include_extras, bool forward) noexcept {
  if (!descend_to(cursor, node)) return Walk::unreachable;
  const auto to_sibling = [&cursor, forward]() noexcept {
    for (;;) {
      if (forward ? cursor.goto_next_sibling() : cursor.goto_previous_sibling()) return true;
      if (!cursor.goto_parent()) return false;
    }
  };
  if (!to_sibling()) return Walk::none;
  for (;;) {
    if (!include_extras && cursor.current_node().is_extra()) {
      if (!to_sibling()) return Walk::none;
      continue;
    }
    if (!(forward ? cursor.goto_first_child() : cursor.goto_last_child())) return Walk::found;
  }
}

bool to_leaf(TreeCursor& cursor, Node node, const LeafOptions& options, bool forward) noexcept {
  Walk walk = Walk::unreachable;
  if (cursor.has_tree() && cursor.tree() == node.tree()) {
    walk = step_to_leaf(cursor, node, options.include_extras, forward);
    if (walk == Walk::found) return true;
  }
  // Re-seat: at the hint (or, without one, the node the cursor stands on)
  // when it encloses the node, otherwise at the root of the node's tree.
  const Node root = root_of(node);
  std::optional<Node> seat = options.hint;
  if (!seat && cursor.has_tree()) seat = cursor.current_node();
  if (!seat || !encloses(*seat, node)) seat = root;
  cursor.reset(*seat);
  walk = step_to_leaf(cursor, node, options.include_extras, forward);
  if (walk == Walk::unreachable && *seat != root) {
    // An enclosing range is not always an ancestor (a zero-width node at the
    // end of its left neighbour): start over from the top.
    cursor.reset(root);
    walk = step_to_leaf(cursor, node, options.include_extras, forward);
  }
  return walk == Walk::found;
}

// The calling thread's own cursor, reset to `node`.
TreeCursor& thread_cursor(Node node) noexcept {
  thread_local std::optional<TreeCursor> cursor;
  if (cursor) {
    cursor->reset(node);
  } else {
    cursor.emplace(node);
  }
  return *cursor;
}

std::optional<Node> to_leaf(Node node, const LeafOptions& options, bool forward) noexcept {
  // The search never climbs above where the cursor starts, so start at the
  // hint (or the root) rather than at the node itself.
  Node seat = root_of(node);
  if (options.hint && encloses(*options.hint, node)) seat = *options.hint;
  TreeCursor& cursor = thread_cursor(seat);
  if (!to_leaf(cursor, node, options, forward)) return std::nullopt;
  return cursor.current_node();
}

}  // namespace

bool next_leaf(TreeCursor& cursor, Node node, const LeafOptions& options) noexcept {
  return to_leaf(cursor, node, options, true);
}

bool previous_leaf(TreeCursor& cursor, Node node, const LeafOptions& options) noexcept {
  return to_leaf(cursor, node, options, false);
}

std::optional<Node> next_leaf(Node node, const LeafOptions& options) noexcept { return to_leaf(node, options, true); }

std::optional<Node> previous_leaf(Node node, const LeafOptions& options) noexcept {
  return to_leaf(node, options, false);
}

void descend_to_first_leaf(TreeCursor& cursor) noexcept {
  while (cursor.goto_first_child()) {
  }
}

void descend_to_last_leaf(TreeCursor& cursor) noexcept {
  while (cursor.goto_last_child()) {
  }
}

Node first_leaf(Node node) noexcept {
  TreeCursor& cursor = thread_cursor(node);
  descend_to_first_leaf(cursor);
  return cursor.current_node();
}

Node last_leaf(Node node) noexcept {
  TreeCursor& cursor = thread_cursor(node);
  descend_to_last_leaf(cursor);
  return cursor.current_node();
}

bool goto_node(TreeCursor& cursor, Node node) noexcept {
  if (cursor.has_tree() && cursor.tree() == node.tree()) {
    // Climb to the node or to a node that holds it, then come down.
    for (;;) {
      const Node current = cursor.current_node();
      if (current == node) return true;
      if (current.start_byte() <= node.start_byte() && node.end_byte() <= current.end_byte()) {
        if (descend_to(cursor, node)) return true;
        break;
      }
      if (!cursor.goto_parent()) break;
    }
  }
  cursor.reset(root_of(node));
  return descend_to(cursor, node);
}

}  // namespace tree_sitter
