// Diagram construction from models built from text.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sysml.model/types/namespace.hpp"
#include "viz_test_support.hpp"

namespace vorlan::sysml::viz {
namespace {

using testing::draw;
using testing::edge_component;
using testing::edges_of;
using testing::edges_of_kind;
using testing::node_component;
using testing::node_named;
using vorlan::viz::BinaryEdge;

std::vector<std::string> names(const Graph& graph, std::span<const Node> nodes) {
  std::vector<std::string> result;
  for (Node n : nodes) {
    const auto* id = node_component<vorlan::viz::Identifier>(graph, n);
    result.emplace_back(id != nullptr ? std::string(id->name.view()) : std::string("?"));
  }
  return result;
}

TEST(VizConstruction, RootNamespaceGetsNoNodeAndItsMembersAreRoots) {
  auto drawn = draw("package P; part def D; alias A for D; private import P::*;");
  const auto roots = drawn.graph->roots();
  EXPECT_EQ(names(*drawn.graph, roots), (std::vector<std::string>{"D", "P"}));
  EXPECT_EQ(drawn.graph->group_size(), 0u);
  EXPECT_TRUE(edges_of_kind(*drawn.graph, Types::Membership).empty());
  EXPECT_TRUE(edges_of_kind(*drawn.graph, Types::NamespaceImport).empty());
}

TEST(VizConstruction, PackageMembersAreChildrenInSourceOrder) {
  auto drawn = draw("package P { part a; part b; attribute c; }");
  const Node p = *node_named(*drawn.graph, "P");
  EXPECT_EQ(names(*drawn.graph, drawn.graph->children(p)), (std::vector<std::string>{"a", "b", "c"}));
  const auto* attributes = node_component<NodeAttributes>(*drawn.graph, *node_named(*drawn.graph, "a"));
  ASSERT_NE(attributes, nullptr);
  EXPECT_EQ(attributes->kind, Types::PartUsage);
  EXPECT_EQ(attributes->parent_edge.kind, Types::OwningMembership);
  const auto* source = node_component<SourceElement>(*drawn.graph, p);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->element->type_id(), Types::Package);
}

TEST(VizConstruction, TypingEdgesNeedBothEndsInTheSubtree) {
  auto drawn = draw("package P { part def D; part p : D; }");
  const auto typings = edges_of_kind(*drawn.graph, Types::FeatureTyping);
  ASSERT_EQ(typings.size(), 1u);
  const auto binary = drawn.graph->binary_edge(typings[0]);
  ASSERT_TRUE(binary);
  EXPECT_EQ(binary->source, *node_named(*drawn.graph, "p"));
  EXPECT_EQ(binary->target, *node_named(*drawn.graph, "D"));
  const auto* source = edge_component<SourceElement>(*drawn.graph, typings[0]);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->element->type_id(), Types::FeatureTyping);

  // Only Q is inserted: D has no node, so the typing edge goes.
  auto document = testing::build("package P { part def D; package Q { part p : D; } }");
  Graph graph;
  const auto& root = static_cast<const Namespace&>(document->root_namespace());
  const Element* p = root.children_list().elements()[0];
  const Element* q = static_cast<const Namespace*>(p)->children_list().elements()[1];
  ASSERT_EQ(q->type_id(), Types::Package);
  transform_to(graph, *q);
  EXPECT_TRUE(node_named(graph, "p"));
  EXPECT_FALSE(node_named(graph, "D"));
  EXPECT_TRUE(edges_of_kind(graph, Types::FeatureTyping).empty());
  EXPECT_EQ(names(graph, graph.roots()), std::vector<std::string>{"Q"});
}

TEST(VizConstruction, ImpliedHeritageFollowsTheOption) {
  // Without a library the implied supertypes are unresolved; a typed node's
  // own explicit heritage stays either way.
  TransformOptions without;
  without.heritage_edges = false;
  auto drawn = draw("part def A; part def B :> A;", without);
  EXPECT_TRUE(edges_of(*drawn.graph).empty());
  auto with = draw("part def A; part def B :> A;");
  EXPECT_EQ(edges_of_kind(*with.graph, Types::Subclassification).size(), 1u);
}

TEST(VizConstruction, DependenciesAreNaryOrBinary) {
  auto drawn = draw("package P { part a; part b; part c; dependency from a, b to c; }");
  const auto deps = edges_of_kind(*drawn.graph, Types::Dependency);
  ASSERT_EQ(deps.size(), 1u);
  const auto* nary = edge_component<NaryEdge>(*drawn.graph, deps[0]);
  ASSERT_NE(nary, nullptr);
  EXPECT_EQ(names(*drawn.graph, nary->sources), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(names(*drawn.graph, nary->targets), std::vector<std::string>{"c"});

  auto document = testing::build("package Q { part b; } package P { part a; part c; dependency from a, Q::b to c; }");
  Graph graph;
  const auto& root = static_cast<const Namespace&>(document->root_namespace());
  transform_to(graph, *root.children_list().elements()[1]);
  const auto single = edges_of_kind(graph, Types::Dependency);
  ASSERT_EQ(single.size(), 1u);
  const auto binary = graph.binary_edge(single[0]);
  ASSERT_TRUE(binary);
  EXPECT_EQ(binary->source, *node_named(graph, "a"));
  EXPECT_EQ(binary->target, *node_named(graph, "c"));
}

TEST(VizConstruction, ConnectionsWithoutBodyAreEdgesWithBodyNodes) {
  auto plain = draw("part x { part a; part b; connection c connect a to b; }");
  EXPECT_FALSE(node_named(*plain.graph, "c"));
  const auto connections = edges_of_kind(*plain.graph, Types::ConnectionUsage);
  ASSERT_EQ(connections.size(), 1u);
  const auto binary = plain.graph->binary_edge(connections[0]);
  ASSERT_TRUE(binary);
  EXPECT_EQ(binary->source, *node_named(*plain.graph, "a"));
  EXPECT_EQ(binary->target, *node_named(*plain.graph, "b"));
  const auto* id = edge_component<vorlan::viz::Identifier>(*plain.graph, connections[0]);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->name.view(), "c");

  auto bodied = draw("part x { part a; part b; connection c connect a to b { part z; } }");
  const auto c = node_named(*bodied.graph, "c");
  ASSERT_TRUE(c);
  EXPECT_EQ(bodied.graph->parent(*c), node_named(*bodied.graph, "x"));
  EXPECT_EQ(bodied.graph->parent(*node_named(*bodied.graph, "z")), c);
  const auto elaborated = edges_of_kind(*bodied.graph, Types::ConnectionUsage);
  ASSERT_EQ(elaborated.size(), 1u);
  const auto* nary = edge_component<NaryEdge>(*bodied.graph, elaborated[0]);
  ASSERT_NE(nary, nullptr);
  EXPECT_EQ(names(*bodied.graph, nary->sources), std::vector<std::string>{"a"});
  EXPECT_EQ(names(*bodied.graph, nary->targets), std::vector<std::string>{"b"});
  EXPECT_EQ(nary->elaboration, c);
}

TEST(VizConstruction, AssociationEndsAreChildrenAndAnEdge) {
  auto drawn = draw("connection def C { end part e1; end part e2; }");
  const Node c = *node_named(*drawn.graph, "C");
  EXPECT_EQ(names(*drawn.graph, drawn.graph->children(c)), (std::vector<std::string>{"e1", "e2"}));
  const auto edges = edges_of_kind(*drawn.graph, Types::ConnectionDefinition);
  ASSERT_EQ(edges.size(), 1u);
  const auto* nary = edge_component<NaryEdge>(*drawn.graph, edges[0]);
  ASSERT_NE(nary, nullptr);
  EXPECT_EQ(names(*drawn.graph, nary->sources), std::vector<std::string>{"e1"});
  EXPECT_EQ(names(*drawn.graph, nary->targets), std::vector<std::string>{"e2"});
  EXPECT_EQ(nary->elaboration, c);
}

TEST(VizConstruction, CommentsAnnotateTheirOwner) {
  auto drawn = draw("part x { comment /* about x */ }");
  const Node x = *node_named(*drawn.graph, "x");
  const auto children = drawn.graph->children(x);
  ASSERT_EQ(children.size(), 1u);
  const auto* note = node_component<Note>(*drawn.graph, children[0]);
  ASSERT_NE(note, nullptr);
  ASSERT_TRUE(std::holds_alternative<TextAnnotation>(*note));
  EXPECT_NE(std::get<TextAnnotation>(*note).body.find("about x"), std::string::npos);
  const auto annotations = edges_of_kind(*drawn.graph, Types::Annotation);
  ASSERT_EQ(annotations.size(), 1u);
  EXPECT_EQ(*edge_component<EdgeAttributes>(*drawn.graph, annotations[0]), (EdgeAttributes{Types::Annotation, 3}));
  EXPECT_EQ(drawn.graph->binary_edge(annotations[0]), (BinaryEdge{children[0], x}));
  EXPECT_EQ(edge_component<SourceElement>(*drawn.graph, annotations[0]), nullptr);
}

TEST(VizConstruction, LiteralValuesBecomeNodesOperatorsNothing) {
  auto drawn = draw("part x { attribute v = 5; attribute w = 1 + 2; }");
  const auto v = drawn.graph->children(*node_named(*drawn.graph, "v"));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(node_component<NodeAttributes>(*drawn.graph, v[0])->kind, Types::LiteralInteger);
  EXPECT_TRUE(drawn.graph->children(*node_named(*drawn.graph, "w")).empty());
}

TEST(VizConstruction, ImportEndsStandForTheImportedMember) {
  auto drawn = draw("package Q { part b; } package P { import Q::b; }");
  const auto imports = edges_of_kind(*drawn.graph, Types::MembershipImport);
  ASSERT_EQ(imports.size(), 1u);
  EXPECT_EQ(drawn.graph->binary_edge(imports[0]),
            (BinaryEdge{*node_named(*drawn.graph, "P"), *node_named(*drawn.graph, "b")}));
}

TEST(VizConstruction, UnresolvedReferencesDropTheirEdges) {
  auto drawn = draw("package P { part p : Missing; dependency from p to Nowhere; part q :> p; }");
  EXPECT_TRUE(edges_of_kind(*drawn.graph, Types::FeatureTyping).empty());
  EXPECT_TRUE(edges_of_kind(*drawn.graph, Types::Dependency).empty());
  EXPECT_EQ(edges_of_kind(*drawn.graph, Types::Subsetting).size(), 1u);
  // Every edge left has its ends.
  for (Edge e : edges_of(*drawn.graph)) {
    EXPECT_TRUE(drawn.graph->binary_edge(e) || edge_component<NaryEdge>(*drawn.graph, e));
  }
}

TEST(VizConstruction, NamesPrefixesAndShortNames) {
  auto drawn = draw("metadata def M; package P { #M part <s1> p; }");
  const Node p = *node_named(*drawn.graph, "p");
  const auto* prefixes = node_component<Prefixes>(*drawn.graph, p);
  ASSERT_NE(prefixes, nullptr);
  ASSERT_EQ(prefixes->names.size(), 1u);
  EXPECT_EQ(prefixes->names[0].view(), "M");
  const auto* short_name = node_component<ShortIdentifier>(*drawn.graph, p);
  ASSERT_NE(short_name, nullptr);
  EXPECT_EQ(short_name->name.view(), "s1");
  TransformOptions bare;
  bare.short_names = false;
  bare.prefixes = false;
  auto plain = draw("metadata def M; package P { #M part <s1> p; }", bare);
  EXPECT_EQ(plain.graph->nodes().find<ShortIdentifier>(), nullptr);
  EXPECT_EQ(plain.graph->nodes().find<Prefixes>(), nullptr);
}

TEST(VizConstruction, ASecondBindFailsBeforeAnythingIsMade) {
  auto document = testing::build("package P { part a; }");
  Graph graph;
  auto bound = graph.label_printer().bind(graph.label_document(), "");
  try {
    transform_to(graph, document->root_namespace());
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Cannot bind printer to multiple contexts!");
  }
  EXPECT_EQ(graph.nodes().live_count(), 0u);
  EXPECT_EQ(graph.edges().live_count(), 0u);
}

TEST(VizConstruction, DeepNestingUsesNoRecursion) {
  constexpr int depth = 20000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "package p {";
  text += std::string(depth, '}');
  auto drawn = draw(text);
  EXPECT_EQ(drawn.graph->nodes().live_count(), static_cast<std::size_t>(depth));
  EXPECT_EQ(drawn.graph->roots().size(), 1u);
  const std::string nested = render_nested(*drawn.graph);
  EXPECT_EQ(std::count(nested.begin(), nested.end(), '}'), depth);
  // Indentation stops deepening at 64 levels: the text grows linearly.
  EXPECT_LT(nested.size(), static_cast<std::size_t>(depth) * 1000);
  const std::string interconnection = render_interconnection(*drawn.graph);
  EXPECT_EQ(std::count(interconnection.begin(), interconnection.end(), '\n'), 2 * depth);
}

TEST(VizConstruction, AContextIsReusedAndGraphsAccumulate) {
  auto document = testing::build("package P { part a; }");
  Graph graph;
  TransformationContext context;
  transform_to(graph, document->root_namespace(), {}, &context);
  transform_to(graph, document->root_namespace(), {}, &context);
  EXPECT_EQ(graph.nodes().live_count(), 4u);
  EXPECT_TRUE(context.pending.empty());
}

}  // namespace
}  // namespace vorlan::sysml::viz
