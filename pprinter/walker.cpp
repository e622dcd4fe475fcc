// The command walker and the break pre-pass that runs before every layout.
#include "pprinter/walker.hpp"

#include <utility>

namespace vorlan::pprinter {

CommandWalker::CommandWalker(CommandRef<> root, bool traverse_states)
    : doc_(root.doc()), traverse_states_(traverse_states) {
  frames_.push_back(make_frame(root.handle(), 0));
}

void CommandWalker::reset(CommandRef<> root, bool traverse_states) {
  traverse_states_ = traverse_states;
  doc_ = root.doc();
  frames_.clear();
  frames_.push_back(make_frame(root.handle(), 0));
}

std::size_t CommandWalker::child_count(const Command& command, bool traverse_states) {
  return detail::child_count(command, traverse_states);
}

CommandWalker::Frame CommandWalker::make_frame(CommandHandle handle, std::uint32_t index) const {
  static_cast<void>(handle.resolve(doc_));  // a stale handle fails here
  const Command& command = doc_.get(handle);
  return Frame{&command, handle, index, static_cast<std::uint32_t>(detail::child_count(command, traverse_states_))};
}

void CommandWalker::push_child(const Command& parent, std::uint32_t index) {
  const auto handle = detail::child_handle(parent, index, traverse_states_);
  frames_.push_back(make_frame(*handle, index));
}

bool CommandWalker::first_child() {
  const Frame top = frames_.back();
  if (top.count == 0) return false;
  push_child(*top.command, 0);
  return true;
}

bool CommandWalker::last_child() {
  const Frame top = frames_.back();
  if (top.count == 0) return false;
  push_child(*top.command, top.count - 1);
  return true;
}

bool CommandWalker::next_sibling() {
  if (frames_.size() < 2) return false;
  const Frame parent = frames_[frames_.size() - 2];
  const std::uint32_t index = frames_.back().index + 1;
  if (index >= parent.count) return false;
  const auto handle = detail::child_handle(*parent.command, index, traverse_states_);
  frames_.back() = make_frame(*handle, index);
  return true;
}

bool CommandWalker::prev_sibling() {
  if (frames_.size() < 2 || frames_.back().index == 0) return false;
  const Frame parent = frames_[frames_.size() - 2];
  const std::uint32_t index = frames_.back().index - 1;
  const auto handle = detail::child_handle(*parent.command, index, traverse_states_);
  frames_.back() = make_frame(*handle, index);
  return true;
}

bool CommandWalker::to_parent() {
  if (frames_.size() < 2) return false;
  frames_.pop_back();
  return true;
}

// ---------------------------------------------------------------------------
// The break pre-pass. A forced break (a ForceBreak, a propagating Line) marks
// the innermost enclosing group with 2; leaving a marked group passes the
// mark one group outwards. A group with states is never marked and passes
// nothing on (unless its builder forced it). Each group is walked once per
// run however often it is shared; a second meeting still passes its mark.

void detail::DocData::mark_broken_groups(CommandHandle root) {
  visited_groups.reset(commands.size());
  group_stack.clear();
  walk_stack.clear();
  // The stacks are empty again on every way out, exceptions included.
  struct Cleanup {
    DocData& data;
    ~Cleanup() {
      data.group_stack.clear();
      data.walk_stack.clear();
    }
  } cleanup{*this};

  const auto break_parent = [this] {
    if (group_stack.empty()) return;
    Group& parent = *group_stack.back();
    if (!parent.has_states && parent.should_break == 0) parent.should_break = 2;
  };
  // Returns whether the walk descends into the command.
  const auto enter = [&](const Command& command, CommandHandle handle) {
    switch (command.index()) {
      case alternative_index<Group>:
        // Groups are written: resolved as runtime commands (never predefined).
        group_stack.push_back(std::get_if<Group>(&get_for_write(handle)));
        return visited_groups.insert(handle);
      case alternative_index<ForceBreak>:
        break_parent();
        return true;
      case alternative_index<Line>:
        if (std::get_if<Line>(&command)->propagates) break_parent();
        return true;
      default:
        return true;
    }
  };
  const auto leave = [&](const Command& command) {
    if (command.index() != alternative_index<Group> || group_stack.empty()) return;
    const Group* group = group_stack.back();
    group_stack.pop_back();
    if (group->should_break != 0) break_parent();
  };
  const auto resolve = [this](CommandHandle handle) -> const Command& {
    VORLAN_POSTCONDITION_MSG(is_valid(handle), "A command of the document names a handle that is not valid here");
    return get(handle);
  };

  const Command& top = resolve(root);
  if (!enter(top, root)) {
    leave(top);
    return;
  }
  walk_stack.push_back(WalkFrame{&top, children_of(top, true), 0});
  while (!walk_stack.empty()) {
    WalkFrame& frame = walk_stack.back();
    if (frame.next == frame.children.count) {
      const Command* done = frame.command;
      walk_stack.pop_back();
      leave(*done);
      continue;
    }
    const CommandHandle handle = frame.children[frame.next++];
    const Command& child = resolve(handle);
    if (!enter(child, handle)) {
      leave(child);
      continue;
    }
    const Children grandchildren = children_of(child, true);
    if (grandchildren.count == 0) {
      leave(child);
      continue;
    }
    walk_stack.push_back(WalkFrame{&child, grandchildren, 0});
  }
}

}  // namespace vorlan::pprinter
