// The diagram graph: identifiers, the hierarchy, the root order, the
// traversals, layers and clearing.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "viz/graph.hpp"

namespace vorlan::sysml::viz {
namespace {

using vorlan::viz::Layer;

std::vector<Node> roots_of(const Graph& graph) { return graph.roots(); }

TEST(VizGraph, IdentifiersPrintTheirWholeValue) {
  EXPECT_EQ(fmt::format("{}", static_cast<Node>(5)), "Node(5)");
  EXPECT_EQ(fmt::format("{}", vorlan::viz::make_entity<Edge>(3, 1)), "Edge(1048579)");
  EXPECT_EQ(vorlan::viz::entity_index(static_cast<Edge>(1048579)), 3u);
}

TEST(VizGraph, VersionsWrapAfter4094AndReleasedIdsComeBackFirst) {
  EXPECT_EQ(vorlan::viz::entity_version(vorlan::viz::next_version(vorlan::viz::make_entity<Node>(7, 4093))), 4094u);
  EXPECT_EQ(vorlan::viz::entity_version(vorlan::viz::next_version(vorlan::viz::make_entity<Node>(7, 4094))), 0u);
  vorlan::viz::Registry<Edge> edges;
  const Edge a = edges.create();
  const Edge b = edges.create();
  edges.release(a);
  EXPECT_FALSE(edges.valid(a));
  const Edge c = edges.create();
  EXPECT_EQ(vorlan::viz::entity_index(c), vorlan::viz::entity_index(a));
  EXPECT_EQ(vorlan::viz::entity_version(c), 1u);
  EXPECT_TRUE(edges.valid(b));
  EXPECT_TRUE(edges.valid(c));
}

TEST(VizGraph, RootOrderFollowsCreationsAndAttachments) {
  {
    Graph graph;
    const Node p = graph.nodes().create();
    const Node a = graph.nodes().create();
    graph.add_child(p, a);
    const Node q = graph.nodes().create();
    const Node b = graph.nodes().create();
    graph.add_child(q, b);
    const std::vector<Node> storage(graph.nodes().packed().begin(), graph.nodes().packed().end());
    EXPECT_EQ(storage, (std::vector<Node>{a, b, q, p}));
    EXPECT_EQ(roots_of(graph), (std::vector<Node>{p, q}));
  }
  {
    Graph graph;
    const Node p = graph.nodes().create();
    const Node a = graph.nodes().create();
    graph.add_child(p, a);
    const Node q = graph.nodes().create();
    const std::vector<Node> storage(graph.nodes().packed().begin(), graph.nodes().packed().end());
    EXPECT_EQ(storage, (std::vector<Node>{a, p, q}));
    EXPECT_EQ(roots_of(graph), (std::vector<Node>{q, p}));
  }
}

TEST(VizGraph, AddChildRefusesSelfAndSecondParents) {
  Graph graph;
  const Node n = graph.nodes().create();
  const Node p1 = graph.nodes().create();
  const Node p2 = graph.nodes().create();
  const Node c = graph.nodes().create();
  EXPECT_EQ(graph.add_child(n, n), std::make_pair(n, false));
  EXPECT_EQ(graph.add_child(p1, c), std::make_pair(c, true));
  EXPECT_EQ(graph.add_child(p2, c), std::make_pair(p1, false));
  EXPECT_EQ(graph.parent(c), p1);
  EXPECT_TRUE(graph.children(p2).empty());
  EXPECT_FALSE(graph.parent(n).has_value());
}

TEST(VizGraph, RemovingTheLastChildDropsChildren) {
  Graph graph;
  const Node p = graph.nodes().create();
  const Node a = graph.nodes().create();
  const Node b = graph.nodes().create();
  graph.add_child(p, a);
  graph.add_child(p, b);
  EXPECT_FALSE(graph.remove_child(a, p));
  EXPECT_TRUE(graph.remove_child(p, a));
  EXPECT_EQ(std::vector<Node>(graph.children(p).begin(), graph.children(p).end()), std::vector<Node>{b});
  EXPECT_TRUE(graph.remove_child(p, b));
  EXPECT_TRUE(graph.children(p).empty());
  EXPECT_FALSE(graph.nodes().find<vorlan::viz::Children>()->contains(p));
  EXPECT_FALSE(graph.parent(b).has_value());
  EXPECT_EQ(graph.group_size(), 0u);
  EXPECT_EQ(graph.roots().size(), 3u);
}

/// Records the calls of a hierarchical traversal as text.
struct Trace {
  std::string text;
  std::vector<Node> refused;
};

std::string walk(const Graph& graph, const std::vector<Node>& refused) {
  std::string text;
  TraversalStack stack;
  graph.traverse_hierarchical(
      [&](Node n) {
        text += fmt::format("+{}", vorlan::viz::entity_index(n));
        return std::find(refused.begin(), refused.end(), n) == refused.end();
      },
      [&](Node n) { text += fmt::format("-{}", vorlan::viz::entity_index(n)); },
      [&](Edge e) { text += fmt::format("e{}", vorlan::viz::entity_index(e)); }, stack);
  EXPECT_TRUE(stack.empty());
  return text;
}

TEST(VizGraph, HierarchicalTraversalPrunesAndExits) {
  Graph graph;
  // 0 { 1 { 2 } 3 }, then root 4; roots come out 4, 0.
  std::vector<Node> n;
  for (int i = 0; i < 5; ++i) n.push_back(graph.nodes().create());
  graph.add_child(n[0], n[1]);
  graph.add_child(n[1], n[2]);
  graph.add_child(n[0], n[3]);
  graph.edges().create();
  struct Case {
    std::vector<Node> refused;
    std::string expected;
  };
  const std::vector<Case> cases{
      {{}, "+4-4+0+1+2-2-1+3-3-0e0"},
      {{n[0]}, "+4-4+0e0"},
      {{n[1]}, "+4-4+0+1+3-3-0e0"},
      {{n[4]}, "+4+0+1+2-2-1+3-3-0e0"},
  };
  for (const Case& c : cases) EXPECT_EQ(walk(graph, c.refused), c.expected);
  std::string pre;
  TraversalStack stack;
  graph.traverse_preorder([&](Node node) { pre += fmt::format("{} ", vorlan::viz::entity_index(node)); },
                          [&](Edge) { pre += "e "; }, stack);
  EXPECT_EQ(pre, "4 0 1 2 3 e ");
  std::string any;
  graph.traverse_unordered([&](Node) { any += "n"; }, [&](Edge) { any += "e"; });
  EXPECT_EQ(any, "nnnnne");
}

TEST(VizGraph, EmptyAndChildlessGraphs) {
  Graph graph;
  EXPECT_EQ(walk(graph, {}), "");
  const Node a = graph.nodes().create();
  const Node b = graph.nodes().create();
  (void)a;
  (void)b;
  EXPECT_EQ(graph.nodes().find<vorlan::viz::Children>(), nullptr);
  EXPECT_EQ(walk(graph, {}), "+1-1+0-0");
}

TEST(VizGraph, LayersFollowDepthUnlessFixed) {
  Graph graph;
  const Node root = graph.nodes().create();
  const Node mid = graph.nodes().create();
  const Node leaf = graph.nodes().create();
  graph.add_child(root, mid);
  graph.add_child(mid, leaf);
  graph.nodes().storage<Layer>().emplace(mid, Layer{0x8000u | 7u, 0});
  TraversalStack stack;
  graph.update_layers(stack);
  auto& layers = graph.nodes().storage<Layer>();
  EXPECT_EQ(layers.get(root).number(), 0);
  EXPECT_EQ(layers.get(root).flags, 0xFF);
  EXPECT_EQ(layers.get(mid).word, 0x8007u);
  EXPECT_EQ(layers.get(leaf).number(), 2);
  // The group, walked from its last position, ascends by layer.
  const auto packed = graph.nodes().packed();
  EXPECT_EQ(packed[1], leaf);
  EXPECT_EQ(packed[0], mid);
  EXPECT_EQ(graph.parent(leaf), mid);
  EXPECT_EQ(graph.parent(mid), root);
}

TEST(VizGraph, ClearReleasesEverythingAndSkipsReleasedSlots) {
  Graph graph;
  const Node p = graph.nodes().create();
  const Node c = graph.nodes().create();
  graph.add_child(p, c);
  const Edge e = graph.edges().create();
  graph.set_binary_edge(e, p, c);
  graph.clear();
  EXPECT_TRUE(graph.roots().empty());
  EXPECT_EQ(walk(graph, {}), "");
  EXPECT_FALSE(graph.binary_edge(e).has_value());
  const Node again = graph.nodes().create();
  EXPECT_EQ(vorlan::viz::entity_version(again), 1u);
  EXPECT_EQ(graph.roots(), std::vector<Node>{again});
}

}  // namespace
}  // namespace vorlan::sysml::viz
