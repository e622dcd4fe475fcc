// A depth-first cursor over a command tree (the unfolding of the document's
// command graph from a root). The walker keeps an explicit stack of frames,
// so deep documents never deepen the call stack.
//
// Children are numbered as CommandRef<>::child numbers them; a Group's one
// child is its states handle when `traverse_states` is set (its contents for
// a group without states), else its contents.
//
// Threads: one thread at a time, like the document it walks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pprinter/doc.hpp"

namespace vorlan::pprinter {

class CommandWalker {
 public:
  struct Frame {
    const Command* command;
    CommandHandle handle;
    std::uint32_t index;  // position among the parent's children; 0 for the root
    std::uint32_t count;  // the command's own child count
  };

  CommandWalker(CommandRef<> root, bool traverse_states);

  /// Back to one frame: the given root.
  void reset(CommandRef<> root, bool traverse_states);

  [[nodiscard]] bool traverse_states() const noexcept { return traverse_states_; }
  void set_traverse_states(bool traverse_states) noexcept { traverse_states_ = traverse_states; }

  /// Number of frames (1 at the root).
  [[nodiscard]] std::size_t depth() const noexcept { return frames_.size(); }
  [[nodiscard]] const Command& command() const noexcept { return *frames_.back().command; }
  [[nodiscard]] CommandRef<> ref() const { return CommandRef<>(doc_, frames_.back().handle); }
  /// Position of the current command among its parent's children.
  [[nodiscard]] std::uint32_t index() const noexcept { return frames_.back().index; }

  /// To child 0 (or the last child); false when there is none.
  bool first_child();
  bool last_child();
  /// To the next (previous) sibling; false at the root or at the end.
  bool next_sibling();
  bool prev_sibling();
  /// Up one level; false at the root.
  bool to_parent();

  [[nodiscard]] static std::size_t child_count(const Command& command, bool traverse_states);

 private:
  void push_child(const Command& parent, std::uint32_t index);
  [[nodiscard]] Frame make_frame(CommandHandle handle, std::uint32_t index) const;

  Doc doc_;
  std::vector<Frame> frames_;
  bool traverse_states_;
};

}  // namespace vorlan::pprinter
