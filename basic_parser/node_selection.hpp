// Which model nodes a byte range touches, for range formatting: one node, or
// a run of sibling children of one node, found by walking down from the
// document's root. A node's children come in numbered groups (each a list or
// a single child) that a callback hands out; a node covers its own syntax
// node and those of its attached comments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "basic_parser/ast/ast_node.hpp"
#include "core/function_ref.hpp"

namespace vorlan {

/// Bytes [start, end).
struct ByteRange {
  std::uint32_t start = 0;
  std::uint32_t end = 0;

  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

/// Whether a node's covered range `covered` overlaps the requested range
/// [s, e): covered.start < e, and covered.start >= s or covered.end > s.
[[nodiscard]] bool ranges_overlap(ByteRange covered, ByteRange requested) noexcept;
/// The smallest range holding both.
[[nodiscard]] ByteRange range_union(ByteRange a, ByteRange b) noexcept;

/// A child's group and its index in that group.
struct ChildPosition {
  std::uint32_t group = 0;
  std::uint32_t index = 0;

  friend bool operator==(const ChildPosition&, const ChildPosition&) = default;
};

/// A run of sibling children: from `first` to one past `last` (its index + 1).
struct ChildRun {
  const BasicAstNode* parent = nullptr;
  ChildPosition first;
  ChildPosition last;

  friend bool operator==(const ChildRun&, const ChildRun&) = default;
};

/// One group of a node's children: nothing, a single child, or a list.
using ChildGroup = std::variant<std::monostate, const BasicAstNode*, std::span<const BasicAstNode* const>>;
/// Group `group` of `node`'s children; no value when the node has no such
/// group (the groups are asked for from 0 until one has no value).
using ChildGroupCallback = FunctionRef<std::optional<ChildGroup>(const BasicAstNode& node, std::uint32_t group)>;

/// The selection: a run of two or more children (tag 0), a node whose
/// children exist but none overlaps (tag 1), or a node without children or
/// covered whole (tag 2), with how many levels below the root it lies.
struct NodeSelection {
  std::variant<ChildRun, const BasicAstNode*, const BasicAstNode*> value;
  std::uint32_t depth = 0;

  [[nodiscard]] std::uint8_t tag() const noexcept { return static_cast<std::uint8_t>(value.index()); }
  [[nodiscard]] std::optional<ChildRun> run() const;
  [[nodiscard]] std::optional<const BasicAstNode*> node() const;
};

/// The range a node covers: its syntax node and its comments' syntax nodes;
/// none when none of them has one or the end is 0.
[[nodiscard]] std::optional<ByteRange> covered_range(const BasicAstNode& node) noexcept;
/// The join of the covered ranges of the first node that has one (from the
/// front) and the last (from the back).
[[nodiscard]] std::optional<ByteRange> covered_range(std::span<const BasicAstNode* const> nodes) noexcept;

/// What `requested` touches below `root`; none when the root's syntax node
/// is missing or does not overlap it. Loops, never recurses.
[[nodiscard]] std::optional<NodeSelection> select_nodes_in_range(const BasicAstNode& root, ByteRange requested,
                                                                  ChildGroupCallback children);

}  // namespace vorlan
