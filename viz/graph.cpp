#include "viz/graph.hpp"

#include <algorithm>
#include <atomic>

namespace vorlan::viz::detail {

std::size_t next_component_type_id() noexcept {
  static std::atomic<std::size_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vorlan::viz::detail

namespace vorlan::sysml::viz {

using vorlan::viz::BinaryEdge;
using vorlan::viz::Children;
using vorlan::viz::Layer;
using vorlan::viz::Parent;

Graph::Graph(ModelPrinterConfig&& config) : printer_(ModelPrinter::sysml(std::move(config))) {
  // The parent group exists for every graph: its storage is the first one.
  (void)nodes_.storage<Parent>();
}

void Graph::group_insert(Node node) noexcept {
  auto& parents = *nodes_.find<Parent>();
  const std::size_t at = group_size_;
  nodes_.swap_positions(nodes_.position(node), at);
  parents.swap_positions(parents.position(node), at);
  ++group_size_;
}

void Graph::group_remove(Node node) noexcept {
  auto& parents = *nodes_.find<Parent>();
  --group_size_;
  const std::size_t at = group_size_;
  nodes_.swap_positions(nodes_.position(node), at);
  parents.swap_positions(parents.position(node), at);
}

std::pair<Node, bool> Graph::add_child(Node parent, Node child) {
  if (parent == child) return {child, false};
  auto& parents = nodes_.storage<Parent>();
  if (const Parent* existing = parents.find(child)) return {existing->node, false};
  auto& children = nodes_.storage<Children>();
  Children* list = children.find(parent);
  const bool created = list == nullptr;
  if (created) {
    list = &children.emplace(parent);
    if (!spare_children_.empty()) {
      list->nodes = std::move(spare_children_.back());
      spare_children_.pop_back();
    }
  }
  try {
    list->nodes.push_back(child);
  } catch (...) {
    if (created) children.remove(parent);
    throw;
  }
  try {
    parents.emplace(child, Parent{parent});
  } catch (...) {
    list->nodes.pop_back();
    if (list->nodes.empty()) children.remove(parent);
    throw;
  }
  group_insert(child);
  return {child, true};
}

bool Graph::remove_child(Node parent, Node child) {
  auto* children = nodes_.find<Children>();
  if (children == nullptr) return false;
  Children* list = children->find(parent);
  if (list == nullptr) return false;
  const auto it = std::find(list->nodes.begin(), list->nodes.end(), child);
  if (it == list->nodes.end()) return false;
  list->nodes.erase(it);
  if (list->nodes.empty()) {
    spare_children_.push_back(std::move(list->nodes));
    children->remove(parent);
  }
  auto& parents = *nodes_.find<Parent>();
  if (parents.contains(child)) {
    group_remove(child);
    parents.remove(child);
  }
  return true;
}

std::optional<Node> Graph::parent(Node node) const noexcept {
  const auto* parents = nodes_.find<Parent>();
  if (parents == nullptr) return std::nullopt;
  const Parent* found = parents->find(node);
  return found == nullptr ? std::nullopt : std::optional<Node>(found->node);
}

std::span<const Node> Graph::children(Node node) const noexcept { return children_in(children_storage(), node); }

std::optional<BinaryEdge> Graph::binary_edge(Edge edge) const noexcept {
  const auto* storage = edges_.find<BinaryEdge>();
  if (storage == nullptr) return std::nullopt;
  const BinaryEdge* found = storage->find(edge);
  return found == nullptr ? std::nullopt : std::optional<BinaryEdge>(*found);
}

bool Graph::set_binary_edge(Edge edge, Node source, Node target) {
  auto& storage = edges_.storage<BinaryEdge>();
  if (storage.contains(edge)) return false;
  storage.emplace(edge, BinaryEdge{source, target});
  return true;
}

std::vector<Node> Graph::roots() const {
  std::vector<Node> result;
  result.reserve(nodes_.live_count() - group_size_);
  for_each_root([&](Node root) { result.push_back(root); });
  return result;
}

namespace {

/// Attaches a computed layer, or recomputes one whose flags say it is
/// computed; a fixed layer stays.
void assign_layer(vorlan::viz::Storage<Node, Layer>& layers, Node node, std::size_t depth) {
  const auto number = static_cast<std::uint16_t>(depth % 32768);
  if (Layer* layer = layers.find(node)) {
    if ((layer->flags & 1u) != 0) layer->word = static_cast<std::uint16_t>((layer->word & 0x8000u) | number);
    return;
  }
  layers.emplace(node, Layer{number, 0xFF});
}

}  // namespace

void Graph::update_layers(TraversalStack& stack) {
  auto& layers = nodes_.storage<Layer>();
  for_each_root([&](Node root) {
    walk_preorder_depth(root, [&](Node node, std::size_t depth) { assign_layer(layers, node, depth); }, stack);
  });
  // Sort the group so that walking it from its last position to its first
  // gives ascending layers.
  auto& parents = *nodes_.find<Parent>();
  std::vector<Node> order(nodes_.packed().begin(), nodes_.packed().begin() + static_cast<std::ptrdiff_t>(group_size_));
  auto layer_of = [&](Node node) -> std::uint16_t {
    const Layer* layer = layers.find(node);
    return layer == nullptr ? 0 : layer->number();
  };
  std::sort(order.rbegin(), order.rend(), [&](Node a, Node b) { return layer_of(a) < layer_of(b); });
  for (std::size_t i = 0; i < order.size(); ++i) {
    nodes_.swap_positions(nodes_.position(order[i]), i);
    parents.swap_positions(parents.position(order[i]), i);
  }
}

void Graph::clear() noexcept {
  if (auto* children = nodes_.find<Children>()) {
    try {
      spare_children_.reserve(spare_children_.size() + children->size());
      for (Children& list : children->values()) {
        list.nodes.clear();
        spare_children_.push_back(std::move(list.nodes));
      }
    } catch (...) {
      // Without room for the spares the lists are simply freed below.
    }
  }
  nodes_.clear();
  group_size_ = 0;
  edges_.clear();
}

}  // namespace vorlan::sysml::viz
