// The diagram graph: two registries (nodes, edges) whose entities carry
// everything as components, the containment hierarchy of nodes, the root
// order, the traversals and the layer assignment.
//
// Invariants:
// - a node has at most one `Parent`; p lists c in its `Children` exactly
//   when c's `Parent` is p; no node is its own parent; a `Children` is never
//   left empty (the last removal removes it);
// - the parent group: the nodes with a `Parent` occupy positions
//   [0, group_size) of the node entity storage and of the `Parent` storage,
//   in the same order. Attaching a `Parent` swaps the node with the one at
//   position group_size and grows the group, so the root order follows from
//   the order of creations and attachments (see tests/viz/graph_test.cpp);
// - roots are the live nodes at positions [group_size, live), visited from
//   the last down; edges are visited from the last live position down to 0;
//   released slots (after `clear`) are never visited.
//
// Traversals use the caller's stack (never recursion) and leave it empty
// with its capacity. Callbacks must not change the graph.
//
// Threads: a graph serves one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "pprinter/doc.hpp"
#include "sysml.printer/printer.hpp"
#include "viz/components.hpp"
#include "viz/registry.hpp"

namespace vorlan::sysml::viz {

/// One frame of a traversal: the node whose children are walked, the next
/// child and how many are left.
struct TraversalFrame {
  Node node{};
  const Node* next = nullptr;
  std::size_t remaining = 0;
};
using TraversalStack = std::pmr::vector<TraversalFrame>;

class Graph {
 public:
  /// An empty graph whose label printer (SysML) takes `config`.
  explicit Graph(ModelPrinterConfig&& config = {});
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  [[nodiscard]] vorlan::viz::Registry<Node>& nodes() noexcept { return nodes_; }
  [[nodiscard]] const vorlan::viz::Registry<Node>& nodes() const noexcept { return nodes_; }
  [[nodiscard]] vorlan::viz::Registry<Edge>& edges() noexcept { return edges_; }
  [[nodiscard]] const vorlan::viz::Registry<Edge>& edges() const noexcept { return edges_; }
  /// The document the label commands (type declarations, metadata values)
  /// are built into.
  [[nodiscard]] pprinter::Doc& label_document() noexcept { return document_; }
  [[nodiscard]] const pprinter::Doc& label_document() const noexcept { return document_; }
  [[nodiscard]] ModelPrinter& label_printer() noexcept { return printer_; }
  /// The number of nodes with a `Parent` (the front of the entity storage).
  [[nodiscard]] std::size_t group_size() const noexcept { return group_size_; }

  /// Attaches child under parent: {child, true}; {child, false} when they
  /// are the same node; {its parent, false} when child already has one.
  std::pair<Node, bool> add_child(Node parent, Node child);
  /// Detaches child from parent; false when parent does not list it.
  bool remove_child(Node parent, Node child);
  [[nodiscard]] std::optional<Node> parent(Node node) const noexcept;
  /// The children in order; empty without any.
  [[nodiscard]] std::span<const Node> children(Node node) const noexcept;
  [[nodiscard]] std::optional<vorlan::viz::BinaryEdge> binary_edge(Edge edge) const noexcept;
  /// Attaches a `BinaryEdge` to an edge that has none; false when it has one.
  bool set_binary_edge(Edge edge, Node source, Node target);

  /// The roots in root order.
  [[nodiscard]] std::vector<Node> roots() const;
  template <typename F>
  void for_each_root(F&& on_root) const {
    const auto packed = nodes_.packed();
    for (std::size_t i = nodes_.live_count(); i > group_size_; --i) on_root(packed[i - 1]);
  }
  template <typename F>
  void for_each_edge(F&& on_edge) const {
    const auto packed = edges_.packed();
    for (std::size_t i = edges_.live_count(); i > 0; --i) on_edge(packed[i - 1]);
  }

  /// Every root's subtree: on_enter(node) -> bool (false skips the subtree
  /// and its on_exit), on_exit(node) after the children; then every edge.
  template <typename Enter, typename Exit, typename OnEdge>
  void traverse_hierarchical(Enter&& on_enter, Exit&& on_exit, OnEdge&& on_edge, TraversalStack& stack) const {
    for_each_root([&](Node root) { walk_hierarchical(root, on_enter, on_exit, stack); });
    for_each_edge(on_edge);
  }
  /// One subtree, no edges.
  template <typename Enter, typename Exit>
  void traverse_hierarchical(Node start, Enter&& on_enter, Exit&& on_exit, TraversalStack& stack) const {
    walk_hierarchical(start, on_enter, on_exit, stack);
  }
  /// Every root's subtree in pre-order, then every edge.
  template <typename OnNode, typename OnEdge>
  void traverse_preorder(OnNode&& on_node, OnEdge&& on_edge, TraversalStack& stack) const {
    for_each_root([&](Node root) { walk_preorder(root, on_node, stack); });
    for_each_edge(on_edge);
  }
  template <typename OnNode>
  void traverse_preorder(Node start, OnNode&& on_node, TraversalStack& stack) const {
    walk_preorder(start, on_node, stack);
  }
  /// Every live node, then every live edge, each from the last position.
  template <typename OnNode, typename OnEdge>
  void traverse_unordered(OnNode&& on_node, OnEdge&& on_edge) const {
    const auto packed = nodes_.packed();
    for (std::size_t i = nodes_.live_count(); i > 0; --i) on_node(packed[i - 1]);
    for_each_edge(on_edge);
  }

  /// Assigns layers by depth (keeping fixed ones), then sorts the parent
  /// group by layer.
  void update_layers(TraversalStack& stack);
  /// Removes every node and edge; storages, the label document and the
  /// printer stay.
  void clear() noexcept;

 private:
  [[nodiscard]] const vorlan::viz::Storage<Node, vorlan::viz::Children>* children_storage() const noexcept {
    return nodes_.find<vorlan::viz::Children>();
  }
  [[nodiscard]] static std::span<const Node> children_in(
      const vorlan::viz::Storage<Node, vorlan::viz::Children>* storage, Node node) noexcept {
    if (storage == nullptr) return {};
    const auto* children = storage->find(node);
    return children == nullptr ? std::span<const Node>{} : std::span<const Node>(children->nodes);
  }
  void group_insert(Node node) noexcept;
  void group_remove(Node node) noexcept;

  template <typename Enter, typename Exit>
  void walk_hierarchical(Node start, Enter& on_enter, Exit& on_exit, TraversalStack& stack) const {
    const auto* storage = children_storage();
    if (!on_enter(start)) return;
    const auto first = children_in(storage, start);
    stack.push_back({start, first.data(), first.size()});
    while (!stack.empty()) {
      TraversalFrame& top = stack.back();
      if (top.remaining == 0) {
        const Node done = top.node;
        stack.pop_back();
        on_exit(done);
        continue;
      }
      const Node child = *top.next++;
      --top.remaining;
      if (!on_enter(child)) continue;
      const auto grand = children_in(storage, child);
      if (grand.empty()) {
        on_exit(child);
      } else {
        stack.push_back({child, grand.data(), grand.size()});
      }
    }
  }
  template <typename OnNode>
  void walk_preorder(Node start, OnNode& on_node, TraversalStack& stack) const {
    walk_preorder_depth(start, [&](Node node, std::size_t) { on_node(node); }, stack);
  }
  /// Pre-order with the depth of each node (the start has depth 0).
  template <typename OnNode>
  void walk_preorder_depth(Node start, OnNode&& on_node, TraversalStack& stack) const {
    const auto* storage = children_storage();
    on_node(start, std::size_t{0});
    const auto first = children_in(storage, start);
    if (first.empty()) return;
    stack.push_back({start, first.data(), first.size()});
    while (!stack.empty()) {
      TraversalFrame& top = stack.back();
      if (top.remaining == 0) {
        stack.pop_back();
        continue;
      }
      const Node child = *top.next++;
      --top.remaining;
      on_node(child, stack.size());
      const auto grand = children_in(storage, child);
      if (!grand.empty()) stack.push_back({child, grand.data(), grand.size()});
    }
  }

  /// Child lists of removed `Children`, emptied, kept for their capacity:
  /// a cleared graph filled again allocates no new lists.
  std::vector<std::pmr::vector<Node>> spare_children_;

  vorlan::viz::Registry<Node> nodes_;
  vorlan::viz::Registry<Edge> edges_;
  std::size_t group_size_ = 0;
  pprinter::Doc document_;
  ModelPrinter printer_;
};

}  // namespace vorlan::sysml::viz
