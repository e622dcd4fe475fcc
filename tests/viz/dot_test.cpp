// DOT rendering: statement forms on hand-built graphs, and acceptance of the
// rendered corpus models by Graphviz's `dot`.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "viz_test_support.hpp"

namespace vorlan::sysml::viz {
namespace {

using vorlan::viz::BinaryEdge;

Node add_node(Graph& graph, Types kind, EdgeAttributes parent_edge = no_parent_edge) {
  const Node n = graph.nodes().create();
  graph.nodes().storage<NodeAttributes>().emplace(n, NodeAttributes{kind, parent_edge, 0x0C, 0x18});
  return n;
}

TEST(VizDot, EmptyGraphs) {
  Graph graph;
  EXPECT_EQ(render_interconnection(graph), "digraph G {\n}");
  EXPECT_EQ(render_nested(graph), "digraph G {\n  compound=true;\n}");
  EXPECT_EQ(render_nested(graph, 1), "digraph G {\n    compound=true;\n}");
  EXPECT_EQ(render_interconnection_body(graph), "");
}

TEST(VizDot, InterconnectionStatementsAndContainment) {
  Graph graph;
  const Node p = add_node(graph, Types::Package);
  const Node a = add_node(graph, Types::PartUsage, {Types::FeatureMembership, 0x24});
  graph.add_child(p, a);
  graph.nodes().storage<vorlan::viz::Identifier>().emplace(a, vorlan::viz::Identifier{StringID("a")});
  EXPECT_EQ(render_interconnection_body(graph, 1),
            "    0 [label=<>,shape=tab];\n"
            "    1 [label=<«part»<br/>a>,shape=box,style=rounded];\n"
            "    0->1 [ltail=0,dir=back,arrowtail=diamond];\n");
}

TEST(VizDot, NestedClustersAndOrderingEdges) {
  Graph graph;
  const Node p = add_node(graph, Types::Package);
  const Node a = add_node(graph, Types::PartUsage, {Types::FeatureMembership, 0x24});
  const Node m = add_node(graph, Types::PartUsage, {Types::Membership, 0x23});
  const Node c = add_node(graph, Types::Comment, {Types::OwningMembership, 0x23});
  graph.add_child(p, a);
  graph.add_child(p, m);
  graph.add_child(p, c);
  EXPECT_EQ(render_nested_body(graph, 1),
            "    subgraph 0 {\n"
            "      shape=tab;cluster=true;compound=true;ranksep=0;label=\"\";\n"
            "      0 [shape=plain,label=<>];\n"
            "      1 [label=<«part»>,shape=box,style=rounded];\n"
            "      0->1 [style=invis];\n"
            "      2 [label=<«part»>,shape=box,style=rounded];\n"
            "      3 [label=<«comment»>,shape=note];\n"
            "    }\n");
}

TEST(VizDot, EdgesWithoutAttributesAndWithClusters) {
  Graph graph;
  const Node a = add_node(graph, Types::PartUsage);
  const Node b = add_node(graph, Types::PartUsage);
  const Edge e = graph.edges().create();
  graph.set_binary_edge(e, a, b);
  const std::string interconnection = render_interconnection_body(graph);
  EXPECT_NE(interconnection.find("  0->1 [];\n"), std::string::npos) << interconnection;
  const std::string nested = render_nested_body(graph);
  EXPECT_NE(nested.find("  0->1 [minlen=2];\n"), std::string::npos) << nested;
}

TEST(VizDot, FlowEdgesTakeAHiddenPoint) {
  Graph graph;
  const Node a = add_node(graph, Types::PortUsage);
  const Node b = add_node(graph, Types::PortUsage);
  const Edge e = graph.edges().create();
  graph.set_binary_edge(e, a, b);
  graph.edges().storage<EdgeAttributes>().emplace(e, EdgeAttributes{Types::FlowUsage, 0x27});
  graph.edges().storage<vorlan::viz::Identifier>().emplace(e, vorlan::viz::Identifier{StringID("f")});
  const std::string body = render_interconnection_body(graph);
  EXPECT_NE(body.find("  e0 [shape=point,style=invis];\n"), std::string::npos) << body;
  EXPECT_NE(body.find("  0->e0 [headclip=false,dir=none];\n"), std::string::npos) << body;
  EXPECT_NE(body.find("  e0->1 [tailclip=false,dir=both,arrowhead=normal,arrowtail=inv,taillabel=<«flow»<br/>f>];\n"),
            std::string::npos)
      << body;
}

TEST(VizDot, NaryEdgesWithElaboration) {
  Graph graph;
  const Node a = add_node(graph, Types::PartUsage);
  const Node b = add_node(graph, Types::PartUsage);
  const Node c = add_node(graph, Types::ConnectionUsage);
  const Edge e = graph.edges().create();
  graph.edges().storage<NaryEdge>().emplace(e, NaryEdge{{a}, {b}, c});
  graph.edges().storage<EdgeAttributes>().emplace(e, EdgeAttributes{Types::ConnectionUsage, 0x23});
  graph.edges().storage<vorlan::viz::Identifier>().emplace(e, vorlan::viz::Identifier{StringID("c")});
  const std::string body = render_interconnection_body(graph);
  EXPECT_NE(body.find("  e0 [shape=point];\n"), std::string::npos) << body;
  EXPECT_NE(body.find("  2->e0 [dir=none,style=dotted,headclip=false];\n"), std::string::npos) << body;
  EXPECT_EQ(body.find("xlabel"), std::string::npos) << body;
}

TEST(VizDot, UnknownKindsTakeTheCatchAllBranches) {
  Graph graph;
  const Node a = add_node(graph, static_cast<Types>(200));
  const Node b = add_node(graph, static_cast<Types>(200));
  const Edge e = graph.edges().create();
  graph.set_binary_edge(e, a, b);
  graph.edges().storage<EdgeAttributes>().emplace(e, EdgeAttributes{static_cast<Types>(201), 0x23});
  const std::string body = render_interconnection_body(graph);
  EXPECT_NE(body.find("  0 [label=<«unknown»>,shape=box];\n"), std::string::npos) << body;
  EXPECT_NE(body.find("  0->1 [arrowhead=vee,constraint=false];\n"), std::string::npos) << body;
}

TEST(VizDot, MendedFaults) {
  Graph graph;
  const Node a = add_node(graph, Types::PartUsage);
  const Node b = add_node(graph, Types::Package);
  // A flow group whose point is hidden but that has no target is skipped.
  const Edge flow = graph.edges().create();
  graph.edges().storage<NaryEdge>().emplace(flow, NaryEdge{{a}, {}, std::nullopt});
  graph.edges().storage<EdgeAttributes>().emplace(flow, EdgeAttributes{Types::FlowUsage, 0x27});
  // A labelled edge that does not rank its ends carries an external label.
  const Edge import = graph.edges().create();
  graph.set_binary_edge(import, b, a);
  graph.edges().storage<EdgeAttributes>().emplace(import, EdgeAttributes{Types::NamespaceImport, 0x22});
  const std::string body = render_interconnection_body(graph);
  EXPECT_EQ(body.find("e0"), std::string::npos) << body;
  EXPECT_NE(body.find("  1->0 [arrowhead=vee,style=dashed,constraint=false,xlabel=<«public import»*>];\n"),
            std::string::npos)
      << body;
  // Nodes are boxes, never records.
  EXPECT_EQ(body.find("record"), std::string::npos) << body;
}

TEST(VizDot, EdgesToAnAncestorDoNotRankInTheNestedView) {
  Graph graph;
  const Node p = add_node(graph, Types::PartDefinition);
  const Node a = add_node(graph, Types::PartUsage, {Types::FeatureMembership, 0x24});
  graph.add_child(p, a);
  const Edge typing = graph.edges().create();
  graph.set_binary_edge(typing, a, p);
  graph.edges().storage<EdgeAttributes>().emplace(typing, EdgeAttributes{Types::FeatureTyping, 0x23});
  const std::string nested = render_nested_body(graph);
  EXPECT_NE(nested.find("  1->0 [lhead=0,arrowhead=onormaldot,constraint=false,minlen=2];\n"), std::string::npos)
      << nested;
  const std::string interconnection = render_interconnection_body(graph);
  EXPECT_NE(interconnection.find("  1->0 [lhead=0,arrowhead=onormaldot];\n"), std::string::npos) << interconnection;
}

// ---- Acceptance by Graphviz -------------------------------------------------------

bool have_dot() { return std::system("dot -V >/dev/null 2>&1") == 0; }

/// Runs dot over `text` in a scratch directory of its own (removed
/// afterwards); the exit code and the output.
std::pair<int, std::string> run_dot(const std::string& text, std::string_view format) {
  const auto dir = std::filesystem::temp_directory_path() / ("vorlan-viz-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto input = dir / "in.dot";
  const auto output = dir / "out";
  std::ofstream(input, std::ios::binary) << text;
  const std::string command = "dot -T" + std::string(format) + " '" + input.string() + "' -o '" + output.string() +
                              "' 2>/dev/null";
  const int status = std::system(command.c_str());
  std::stringstream result;
  {
    std::ifstream in(output, std::ios::binary);
    result << in.rdbuf();
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return {status, result.str()};
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

/// In dot's JSON: every cluster holds its title node, and every invisible
/// ordering edge P->C lies inside cluster P.
void check_clusters(const std::string& json, const std::string& dot, const std::string& file) {
  const boost::json::value document = boost::json::parse(json);
  const auto& objects = document.at("objects").as_array();
  std::map<std::string, std::set<std::string>> clusters;
  std::map<std::int64_t, std::string> names;
  for (const auto& object : objects) {
    const auto& o = object.as_object();
    names[o.at("_gvid").as_int64()] = std::string(o.at("name").as_string());
  }
  for (const auto& object : objects) {
    const auto& o = object.as_object();
    if (!o.contains("nodes")) continue;
    auto& members = clusters[std::string(o.at("name").as_string())];
    for (const auto& id : o.at("nodes").as_array()) members.insert(names[id.as_int64()]);
  }
  for (const auto& [name, members] : clusters) EXPECT_TRUE(members.contains(name)) << file << " cluster " << name;
  std::istringstream lines(dot);
  std::string line;
  std::size_t ordering = 0;
  while (std::getline(lines, line)) {
    const auto invisible = line.find(" [style=invis];");
    const auto arrow = line.find("->");
    if (invisible == std::string::npos || arrow == std::string::npos) continue;
    const auto first = line.find_first_not_of(' ');
    const std::string parent = line.substr(first, arrow - first);
    const std::string child = line.substr(arrow + 2, invisible - arrow - 2);
    ASSERT_TRUE(clusters.contains(parent)) << file << " " << line;
    EXPECT_TRUE(clusters[parent].contains(child)) << file << " " << line;
    ++ordering;
  }
  EXPECT_GT(ordering, 0u) << file;
}

TEST(VizDot, CorpusModelsAreAcceptedByDot) {
  if (!have_dot()) GTEST_SKIP() << "Graphviz `dot` is not installed (scripts/dev setup installs it)";
  const std::filesystem::path training = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus" / "sysml" / "training";
  const std::vector<std::string> files{
      "01. Packages/Comment Example.sysml",       "07. Parts/Parts Example-1.sysml",
      "09. Connections/Connections Example.sysml", "11. Interfaces/Interface Example.sysml",
      "13. Flows/Flow Usage Example.sysml",       "37. Dependencies/Dependency Example.sysml",
      "39. Metadata/Metadata Example-1.sysml",
  };
  for (const std::string& file : files) {
    auto drawn = testing::draw(read_file(training / file));
    ASSERT_TRUE(drawn.document) << file;
    for (const bool nested : {false, true}) {
      const std::string dot = nested ? render_nested(*drawn.graph) : render_interconnection(*drawn.graph);
      const auto [json_status, json] = run_dot(dot, "json");
      EXPECT_EQ(json_status, 0) << file << (nested ? " nested\n" : " interconnection\n") << dot;
      const auto [svg_status, svg] = run_dot(dot, "svg");
      EXPECT_EQ(svg_status, 0) << file;
      EXPECT_NE(svg.find("<svg"), std::string::npos) << file;
      if (nested && json_status == 0) check_clusters(json, dot, file);
    }
  }
}

TEST(VizDot, NamesThatLookLikeMarkupStayInTheirLabels) {
  if (!have_dot()) GTEST_SKIP() << "Graphviz `dot` is not installed (scripts/dev setup installs it)";
  auto drawn = testing::draw(
      "package 'P<b>\"&\\'' {\n"
      "  part def 'A</td>]; x [label=\"y\"'\n"
      "  /* a < b & c > d </TD> \"q\" */ ;\n"
      "  comment /* <script> & \x01 \xFF */\n"
      "  part 'tab\there' : 'A</td>]; x [label=\"y\"';\n"
      "  doc locale \"<&>\" /* doc */\n"
      "}\n");
  for (const bool nested : {false, true}) {
    const std::string dot = nested ? render_nested(*drawn.graph) : render_interconnection(*drawn.graph);
    EXPECT_EQ(run_dot(dot, "json").first, 0) << dot;
    EXPECT_EQ(dot.find("<script>"), std::string::npos);
    EXPECT_EQ(dot.find("</td>"), std::string::npos);
  }
}

TEST(VizDot, OutputIsDeterministic) {
  const std::filesystem::path file = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus" / "sysml" / "training" /
                                     "13. Flows" / "Flow Usage Example.sysml";
  const std::string text = read_file(file);
  std::string first;
  for (int run = 0; run < 3; ++run) {
    auto drawn = testing::draw(text);
    const std::string dot = render_nested(*drawn.graph) + render_interconnection(*drawn.graph);
    if (run == 0) {
      first = dot;
    } else {
      EXPECT_EQ(dot, first);
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml::viz
