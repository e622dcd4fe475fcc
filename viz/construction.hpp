// Diagram construction: inserts the model subtree below one namespace into
// a graph. The walk is depth first in source order on explicit stacks; per
// element kind it makes a node, an edge, both or nothing (the rule tables are
// kind sets of the metaclass table, viz/kinds.hpp). Nodes hang below the node
// of their nearest ancestor that has one. Edges are recorded as pending with
// model elements as ends and resolved after the walk to the nodes made in the
// same call; an end without such a node drops its edge silently.
//
// A `TransformationContext` holds the reusable working memory (a pool, the
// element map, the pending edges and the stacks); callers that insert many
// models keep one. Between calls it holds capacity only.
//
// Failures: a graph whose label printer is bound (a call into the same graph
// still running) throws std::logic_error "Cannot bind printer to multiple
// contexts!" before anything is made. Any other exception propagates after
// the printer is unbound and the text document unlocked; what was made stays
// in the graph, and unresolved pending edges stay as bare edge entities.
//
// Threads: one call runs on the calling thread; a context and a graph serve
// one call at a time. The shared lock of the root's text document is held for
// the call.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <variant>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "core/hash.hpp"
#include "viz/components.hpp"
#include "viz/graph.hpp"

namespace vorlan::sysml::viz {

struct TransformOptions {
  /// Attach the declared short names.
  bool short_names = true;
  /// An edge per heritage relationship of every typed node.
  bool heritage_edges = true;
  /// Attach metadata prefix names.
  bool prefixes = true;
  /// Attach printed type declarations.
  bool type_declarations = true;
  /// Heritage edges for implied relationships too.
  bool implied_heritage = true;
};

/// One end of a pending edge: a model element to look up, or a node.
using PendingEnd = std::variant<const Element*, Node>;

struct PendingEdge {
  Edge edge{};
  EdgeAttributes attributes{};
  boost::container::small_vector<PendingEnd, 1> sources;
  boost::container::small_vector<PendingEnd, 1> targets;
  std::optional<Node> elaboration;
  /// The element the edge stands for; null for annotation links.
  const Element* element = nullptr;
};

class TransformationContext {
 public:
  TransformationContext();
  TransformationContext(const TransformationContext&) = delete;
  TransformationContext& operator=(const TransformationContext&) = delete;
  ~TransformationContext();

  /// Empties the map, the pending edges and the stacks (capacity kept).
  void reset() noexcept;

  struct WalkFrame {
    const Element* element = nullptr;
    std::pmr::vector<const Element*> children;
    std::size_t next = 0;
  };
  using ElementMap =
      boost::unordered_flat_map<const Element*, std::variant<Node, Edge>, hash::PointerHash<Element>,
                                std::equal_to<>,
                                std::pmr::polymorphic_allocator<std::pair<const Element* const, std::variant<Node, Edge>>>>;

  std::pmr::unsynchronized_pool_resource pool;
  ElementMap elements;
  std::pmr::vector<PendingEdge> pending;
  std::pmr::vector<Node> parents;
  std::pmr::vector<WalkFrame> walk;
};

/// Inserts the model below `root` (a namespace) into `graph`. The root
/// namespace of a document gets no node: its owned members become roots.
/// Without a context a temporary one serves the call.
void transform_to(Graph& graph, const Element& root, const TransformOptions& options = {},
                  TransformationContext* context = nullptr);

}  // namespace vorlan::sysml::viz
