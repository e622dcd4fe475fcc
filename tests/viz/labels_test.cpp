// Attributes, styles, keywords, escaping and the labels written from them.
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.model/generated/viz_kind_sets.hpp"
#include "viz/attributes.hpp"
#include "viz/dot.hpp"
#include "viz_test_support.hpp"

namespace vorlan::sysml::viz {
namespace {

constexpr auto unknown_kind = static_cast<Types>(200);

std::string escaped(std::string_view text) {
  fmt::memory_buffer out;
  write_escaped(out, text, html_markup);
  return fmt::to_string(out);
}
std::string note_text(std::string_view text) {
  fmt::memory_buffer out;
  write_note_text(out, text, html_markup);
  return fmt::to_string(out);
}

TEST(VizLabels, NamesAreEscapedForHtmlLabels) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const std::vector<Case> cases{
      {"a<b>&\"c", "a&lt;b&gt;&amp;&quot;c"},
      {"tab\there", "tab\\there"},
      {"lf\ncr\r", "lf\\ncr\\r"},
      {std::string_view("nul\0x", 5), "nul\\x00x"},
      {"\x01\x7F", "\\x01\\x7F"},
      {"bad\xFF\xC3", "bad\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
  };
  for (const Case& c : cases) EXPECT_EQ(escaped(c.text), c.expected) << c.text;
}

TEST(VizLabels, NoteTextIsCStyleWithEntities) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const std::vector<Case> cases{
      {"if a < b && c > d", "if a &lt; b &amp;&amp; c &gt; d"},
      {"say \"hi\"\\", "say \\\"hi\\\"\\\\"},
      {"\x01", "\\x{01}"},
      {"\xFF", "\\x{ff}"},
  };
  for (const Case& c : cases) EXPECT_EQ(note_text(c.text), c.expected) << c.text;
}

TEST(VizLabels, NodeStyles) {
  struct Case {
    NodeAttributes attributes;
    NodeStyle expected;
  };
  const std::vector<Case> cases{
      {{Types::PortUsage, no_parent_edge, 0x0C, 0}, {NodeShape::RoundedBox, LineStyle::Solid, NodePlacement::OnEdge}},
      {{Types::ReferenceUsage, no_parent_edge, 0x02, 0},
       {NodeShape::RoundedBox, LineStyle::Solid, NodePlacement::AdjacentOutside}},
      {{Types::PartUsage, no_parent_edge, 0x01, 0}, {NodeShape::RoundedBox, LineStyle::Solid, NodePlacement::Default}},
      {{Types::Comment, no_parent_edge, 0, 0}, {NodeShape::Note, LineStyle::Solid, NodePlacement::Default}},
      {{Types::LibraryPackage, no_parent_edge, 0, 0}, {NodeShape::Package, LineStyle::Solid, NodePlacement::Default}},
      {{Types::PartDefinition, no_parent_edge, 0, 0}, {NodeShape::Box, LineStyle::Solid, NodePlacement::Default}},
      {{unknown_kind, no_parent_edge, 0, 0}, {NodeShape::Box, LineStyle::Solid, NodePlacement::Default}},
  };
  for (const Case& c : cases) EXPECT_EQ(node_style(c.attributes), c.expected) << static_cast<int>(c.attributes.kind);
  EXPECT_FALSE(has_parent_edge(no_parent_edge, Types::PartUsage));
  EXPECT_TRUE(has_parent_edge({Types::FeatureMembership, 0x23}, Types::PartUsage));
  EXPECT_FALSE(has_parent_edge({Types::OwningMembership, 0x23}, Types::Comment));
  EXPECT_TRUE(has_parent_edge({Types::OwningMembership, 0x23}, unknown_kind));
}

TEST(VizLabels, EdgeStyles) {
  using A = ArrowStyle;
  using L = LineStyle;
  struct Case {
    EdgeAttributes attributes;
    EdgeStyle expected;
  };
  const std::vector<Case> cases{
      {{Types::FeatureMembership, 0x24}, {A::Diamond, L::Solid, A::None}},
      {{Types::FeatureMembership, 0x20}, {A::ODiamond, L::Solid, A::None}},
      {{Types::FeatureMembership, 0x28}, {A::Pacman, L::Solid, A::None}},
      {{Types::EndFeatureMembership, 0x28}, {A::ODiamond, L::Solid, A::None}},
      {{Types::OwningMembership, 0x23}, {A::PlusODot, L::Solid, A::None}},
      {{Types::Dependency, 0x23}, {A::None, L::DDashed, A::Vee}},
      {{Types::Dependency, 0x03}, {A::None, L::DDashed, A::None}},
      {{Types::Membership, 0x23}, {A::ODot, L::Solid, A::None}},
      {{Types::NamespaceImport, 0x23}, {A::None, L::Dashed, A::Vee}},
      {{Types::Annotation, 0x03}, {A::None, L::DDashed, A::None}},
      {{Types::FeatureTyping, 0x23}, {A::None, L::Solid, A::ONormalDots}},
      {{Types::Redefinition, 0x23}, {A::None, L::Solid, A::ONormalTee}},
      {{Types::ReferenceSubsetting, 0x23}, {A::None, L::Solid, A::ONormalDDots}},
      {{Types::Subclassification, 0x23}, {A::None, L::Solid, A::ONormal}},
      {{Types::FlowUsage, 0x2B}, {A::None, L::Solid, A::OVee}},
      {{Types::FlowUsage, 0x23}, {A::None, L::Solid, A::Normal}},
      {{Types::SuccessionFlowUsage, 0x23}, {A::None, L::DDashed, A::Normal}},
      {{Types::ConnectionUsage, 0x23}, {A::None, L::Solid, A::Vee}},
      {{Types::ConnectionUsage, 0x03}, {A::None, L::Solid, A::None}},
      {{Types::Specialization, 0x23}, {A::None, L::Solid, A::Vee}},
      {{unknown_kind, 0x23}, {A::None, L::Solid, A::Vee}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edge_style(c.attributes), c.expected) << static_cast<int>(c.attributes.kind) << " " << int(c.attributes.flags);
  }
  EXPECT_EQ(dot_arrow_name(ArrowStyle::None), "none");
  EXPECT_EQ(dot_arrow_name(ArrowStyle::OVee), "vee,fillcolor=none");
  EXPECT_EQ(dot_arrow_name(ArrowStyle::InvOVee), "crow,fillcolor=none");
  EXPECT_EQ(dot_arrow_name(ArrowStyle::Pacman), "curve");
}

TEST(VizLabels, Keywords) {
  struct Case {
    NodeAttributes attributes;
    std::optional<std::string_view> expected;
  };
  const std::vector<Case> cases{
      {{Types::PartDefinition, no_parent_edge, 0x0C, 0x19}, "part def"},
      {{Types::PartUsage, {Types::ActorMembership, 0x23}, 0x0C, 0x19}, "actor"},
      {{Types::PartUsage, no_parent_edge, 0x0C, 0x09}, "snapshot"},
      {{Types::FlowUsage, no_parent_edge, 0x0C, 0x1C}, "message"},
      {{Types::AssertConstraintUsage, no_parent_edge, 0x0C, 0x58}, "assert not constraint"},
      {{Types::Feature, no_parent_edge, 0x0C, 0x18}, std::nullopt},
      {{Types::Multiplicity, no_parent_edge, 0x0C, 0x18}, "Multiplicity"},
      {{unknown_kind, no_parent_edge, 0x0C, 0x18}, "unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(node_keyword(c.attributes), c.expected) << static_cast<int>(c.attributes.kind);
  std::size_t bracketed = 0;
  std::size_t plain = 0;
  for (unsigned k = 0; k < 256; ++k) {
    const auto kind = static_cast<Types>(k);
    const auto keyword = edge_keyword({kind, 0x23});
    EXPECT_EQ(keyword.has_value(), kind_sets::viz_edge_keyword.contains(kind)) << k;
    if (keyword) (keyword->bracketed ? bracketed : plain) += 1;
  }
  // 18 kinds have an edge keyword; "=" of a binding is the plain one.
  EXPECT_EQ(bracketed + plain, 18u);
  EXPECT_EQ(plain, 1u);
  EXPECT_EQ(edge_keyword({Types::FlowUsage, 0x28})->text, "message");
  EXPECT_EQ(edge_keyword({Types::RequirementConstraintMembership, 0x28})->text, "require");
  EXPECT_EQ(edge_keyword({Types::RequirementConstraintMembership, 0x20})->text, "assume");
}

TEST(VizLabels, ModifierWords) {
  struct Case {
    NodeAttributes attributes;
    std::vector<std::string_view> expected;
  };
  const std::vector<Case> cases{
      {{Types::PartUsage, no_parent_edge, 0x01 | 0x20 | 0x80, 0x01}, {"end"}},
      {{Types::PartUsage, no_parent_edge, 0x02 | 0x00 | 0x20 | 0x40 | 0x80, 0x01 | 0x02}, {"in", "variation", "constant", "ref", "individual"}},
      {{Types::ReferenceUsage, no_parent_edge, 0x0C, 0x01}, {}},
      {{Types::PartDefinition, no_parent_edge, 0x0C | 0x20, 0x01}, {"abstract"}},
  };
  for (const Case& c : cases) {
    const auto words = modifier_words(c.attributes);
    EXPECT_EQ(std::vector<std::string_view>(words.begin(), words.end()), c.expected);
  }
}

/// One node with the given attributes and name, rendered alone.
std::string label_of(const NodeAttributes& attributes, std::string_view name, std::optional<Note> note = std::nullopt) {
  Graph graph;
  const Node n = graph.nodes().create();
  graph.nodes().storage<NodeAttributes>().emplace(n, attributes);
  if (!name.empty()) graph.nodes().storage<vorlan::viz::Identifier>().emplace(n, vorlan::viz::Identifier{StringID(name)});
  if (note) graph.nodes().storage<Note>().emplace(n, std::move(*note));
  const std::string dot = render_interconnection_body(graph);
  const auto start = dot.find("label=<") + 7;
  const auto end = dot.rfind(">,shape=");
  return dot.substr(start, end - start);
}

TEST(VizLabels, NodeLabels) {
  EXPECT_EQ(label_of({Types::PartDefinition, no_parent_edge, 0x2C, 0x19}, "Engine"), "«abstract part def»<br/>Engine");
  // Modifiers alone make no heading.
  EXPECT_EQ(label_of({Types::Feature, no_parent_edge, 0x01, 0x19}, "f"), "f");
  EXPECT_EQ(label_of({Types::PartUsage, no_parent_edge, 0x0C, 0x18}, "x<y>&\"z\tw"),
            "«part»<br/>x&lt;y&gt;&amp;&quot;z\\tw");
  EXPECT_EQ(label_of({Types::PartUsage, no_parent_edge, 0x0C, 0x18}, ""), "«part»");
  const std::string two_lines = label_of({Types::Comment, no_parent_edge, 0x0C, 0x19}, "",
                                         Note(TextAnnotation{std::pmr::string("en"), std::pmr::string("a < b\nc")}));
  EXPECT_EQ(two_lines, "«comment»<br/>locale &quot;en&quot;<br/><br/>a &lt; b<br align=\"left\"/>c<br align=\"left\"/>");
  const std::string trailing = label_of({Types::Documentation, no_parent_edge, 0x0C, 0x19}, "",
                                        Note(TextAnnotation{std::pmr::string(), std::pmr::string("x\n")}));
  EXPECT_EQ(trailing, "«doc»<br/><br/>x<br align=\"left\"/><br align=\"left\"/>");
  const std::string code = label_of({Types::TextualRepresentation, no_parent_edge, 0x0C, 0x19}, "",
                                    Note(Code{std::pmr::string("alf"), std::pmr::string("x & y")}));
  EXPECT_EQ(code, "«rep»<br/><br/>language = &quot;alf&quot;<br align=\"left\"/>x &amp; y<br align=\"left\"/>");
}

TEST(VizLabels, TypeDeclarationsArePrintedInLabels) {
  auto drawn = testing::draw("part def Engine; part def Car { part e : Engine[2] = Engine(); }");
  const std::string dot = render_interconnection(*drawn.graph);
  EXPECT_NE(dot.find("«part»<br/>e : Engine [2] = Engine()"), std::string::npos) << dot;
  TransformOptions no_types;
  no_types.type_declarations = false;
  auto plain = testing::draw("part def Engine; part def Car { part e : Engine[2]; }", no_types);
  const std::string bare = render_interconnection(*plain.graph);
  EXPECT_NE(bare.find("«part»<br/>e>"), std::string::npos) << bare;
  // KerML models are printed in KerML.
  auto document = testing::build("classifier A; classifier B :> A { feature f : A; }", true);
  Graph graph;
  transform_to(graph, document->root_namespace());
  const std::string kerml = render_interconnection(graph);
  EXPECT_NE(kerml.find("«Classifier»<br/>B :&gt; A>"), std::string::npos) << kerml;
  EXPECT_NE(kerml.find("label=<f: A>"), std::string::npos) << kerml;  // no lead-in within two columns
}

}  // namespace
}  // namespace vorlan::sysml::viz
