#include "basic_parser/node_selection.hpp"

#include <algorithm>

#include "basic_parser/cst_node.hpp"

namespace vorlan {

bool ranges_overlap(ByteRange covered, ByteRange requested) noexcept {
  return covered.start < requested.end && (covered.start >= requested.start || covered.end > requested.start);
}

ByteRange range_union(ByteRange a, ByteRange b) noexcept {
  return {std::min(a.start, b.start), std::max(a.end, b.end)};
}

std::optional<ChildRun> NodeSelection::run() const {
  if (const auto* run = std::get_if<0>(&value)) return *run;
  return std::nullopt;
}

std::optional<const BasicAstNode*> NodeSelection::node() const {
  if (const auto* node = std::get_if<1>(&value)) return *node;
  if (const auto* node = std::get_if<2>(&value)) return *node;
  return std::nullopt;
}

namespace {

std::optional<ByteRange> syntax_range(const RawCstNode& raw) noexcept {
  const std::optional<CstNode> node = from_raw_cst(raw);
  if (!node) return std::nullopt;
  return ByteRange{node->start_byte(), node->end_byte()};
}

std::span<const BasicAstNode* const> as_list(const ChildGroup& group) noexcept {
  if (const auto* list = std::get_if<std::span<const BasicAstNode* const>>(&group)) return *list;
  if (const auto* single = std::get_if<const BasicAstNode*>(&group)) {
    if (*single != nullptr) return {single, 1};
  }
  return {};
}

bool overlaps(const BasicAstNode* node, ByteRange requested) noexcept {
  if (node == nullptr) return false;
  const auto covered = covered_range(*node);
  return covered && ranges_overlap(*covered, requested);
}

template <std::size_t Tag, typename T>
NodeSelection make_selection(T value, std::uint32_t depth) {
  NodeSelection selection{ChildRun{}, depth};
  selection.value.template emplace<Tag>(value);
  return selection;
}

struct Found {
  const BasicAstNode* node = nullptr;
  ChildPosition position;
  bool last_of_group = false;
};

}  // namespace

std::optional<ByteRange> covered_range(const BasicAstNode& node) noexcept {
  std::optional<ByteRange> covered = syntax_range(node.cst_node_raw());
  for (const AstComment& comment : node.comments()) {
    if (const auto range = syntax_range(comment.comment)) covered = covered ? range_union(*covered, *range) : *range;
  }
  if (!covered || covered->end == 0) return std::nullopt;
  return covered;
}

std::optional<ByteRange> covered_range(std::span<const BasicAstNode* const> nodes) noexcept {
  std::optional<ByteRange> front;
  std::size_t front_index = 0;
  for (; front_index < nodes.size(); ++front_index) {
    if (nodes[front_index] == nullptr) continue;
    if ((front = covered_range(*nodes[front_index]))) break;
  }
  if (!front) return std::nullopt;
  for (std::size_t i = nodes.size(); i-- > front_index;) {
    if (nodes[i] == nullptr) continue;
    if (const auto back = covered_range(*nodes[i])) return range_union(*front, *back);
  }
  return front;
}

std::optional<NodeSelection> select_nodes_in_range(const BasicAstNode& root, ByteRange requested,
                                                   ChildGroupCallback children) {
  const auto root_range = syntax_range(root.cst_node_raw());
  if (!root_range || !(root_range->start < requested.end) || !(requested.start < root_range->end)) {
    return std::nullopt;
  }
  const BasicAstNode* node = &root;
  std::uint32_t depth = 0;
  for (;;) {
    Found first;
    Found last;
    bool has_children = false;
    for (std::uint32_t group_number = 0;; ++group_number) {
      const std::optional<ChildGroup> group = children(*node, group_number);
      if (!group) break;
      const auto list = as_list(*group);
      has_children = has_children || !list.empty();
      if (first.node == nullptr) {
        for (std::uint32_t i = 0; i < list.size(); ++i) {
          if (!overlaps(list[i], requested)) continue;
          first = Found{list[i], {group_number, i}, i + 1 == list.size()};
          break;
        }
        if (first.node == nullptr) continue;
      }
      bool found_here = false;
      for (std::uint32_t i = static_cast<std::uint32_t>(list.size()); i-- > 0;) {
        if (!overlaps(list[i], requested)) continue;
        last = Found{list[i], {group_number, i}, i + 1 == list.size()};
        found_here = true;
        break;
      }
      // The range may go on in the next group only when it reached the end
      // of this one.
      if (!found_here || !last.last_of_group) break;
    }

    if (first.node == nullptr) {
      if (depth == 0) return std::nullopt;
      if (has_children) return make_selection<1>(node, depth - 1);
      return make_selection<2>(node, depth - 1);
    }
    const auto first_start = covered_range(*first.node)->start;
    if (first.position == ChildPosition{0, 0} && last.last_of_group && requested.start < first_start) {
      return make_selection<2>(node, depth == 0 ? 0 : depth - 1);
    }
    if (first.node != last.node || first.position != last.position) {
      ChildPosition end = last.position;
      ++end.index;
      return make_selection<0>(ChildRun{node, first.position, end}, depth);
    }
    node = first.node;
    ++depth;
  }
}

}  // namespace vorlan
