// The node and edge identifiers of diagrams and the components attached to
// them. The language-independent ones (names, hierarchy, layers, binary
// edges) live in vorlan::viz, the ones that describe SysML elements in
// vorlan::sysml::viz. Values and meanings: viz/attributes.hpp.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/string_id.hpp"
#include "pprinter/commands.hpp"
#include "sysml.model/generated/types.hpp"

namespace vorlan::sysml {
class Element;
}

namespace vorlan::viz {

/// A diagram node: 20-bit index, 12-bit version.
enum class Node : std::uint32_t {};
/// A diagram edge: 20-bit index, 12-bit version.
enum class Edge : std::uint32_t {};

/// The declared name of the element a node or edge was made from.
struct Identifier {
  StringID name;
};

/// The parent of a node in the containment hierarchy.
struct Parent {
  Node node{};
};

/// The children of a node in insertion order; never empty while attached.
struct Children {
  std::pmr::vector<Node> nodes{std::pmr::new_delete_resource()};
};

/// Bits 0-14 of `word`: the layer; bit 15 a flag the layer operations keep.
/// `flags` bit 0 set: the layer is computed (clear: fixed by its setter).
struct Layer {
  std::uint16_t word = 0;
  std::uint8_t flags = 0;
  [[nodiscard]] std::uint16_t number() const noexcept { return word & 0x7FFFu; }
};

struct BinaryEdge {
  Node source{};
  Node target{};
  friend bool operator==(const BinaryEdge&, const BinaryEdge&) = default;
};

}  // namespace vorlan::viz

namespace vorlan::sysml::viz {

using vorlan::viz::Edge;
using vorlan::viz::Node;

/// The declared short name of the element.
struct ShortIdentifier {
  StringID name;
};

/// The kind and flags of a relationship (or of the element an edge stands
/// for). Flags: bits 0-1 visibility (3 none), bit 2 emphasis, bits 3-4 the
/// sub-kind, bit 5 directed.
struct EdgeAttributes {
  Types kind{};
  std::uint8_t flags = 0;
  friend bool operator==(const EdgeAttributes&, const EdgeAttributes&) = default;
};

/// The kind of an element, the attributes of its owning relationship (the
/// implied parent edge) and its role, direction and modifier bits.
/// `features`: bits 0-1 role (0 other, 1 end, 2 directed), 2-3 declared
/// direction (0 in, 1 inout, 2 out, 3 none), 4 derived, 5 abstract,
/// 6 variation, 7 constant. `usage`: bit 0 reference, 1 individual,
/// 2 message, 3-4 portion kind (0 timeslice, 1 snapshot, 3 none),
/// 6 negated, 7 composite.
struct NodeAttributes {
  Types kind{};
  EdgeAttributes parent_edge{};
  std::uint8_t features = 0;
  std::uint8_t usage = 0;
  friend bool operator==(const NodeAttributes&, const NodeAttributes&) = default;
};

/// The model element a node or edge was made from; the reference keeps its
/// document alive as long as the component exists.
struct SourceElement {
  const Element* element = nullptr;
  Ref<BasicDocument> document;
};

/// The metadata prefix names written before a declaration.
struct Prefixes {
  std::pmr::vector<StringID> names;
  /// Some prefix's definition specialises the library's SemanticMetadata.
  bool semantic = false;
};

/// Printed parts of a declaration after the name: the specialisation part,
/// a middle part, the value part (handles into the graph's label document).
struct TypeDecl {
  std::optional<pprinter::CommandHandle> specialization;
  std::optional<pprinter::CommandHandle> middle;
  std::optional<pprinter::CommandHandle> value;
};

struct TextAnnotation {
  std::pmr::string locale;
  std::pmr::string body;
};
struct Code {
  std::pmr::string language;
  std::pmr::string body;
};
struct MetadataAttribute {
  StringID short_name;
  StringID name;
  pprinter::CommandHandle value;
};
struct Metadata {
  std::pmr::vector<MetadataAttribute> attributes;
};
/// The text of a note-shaped node.
using Note = std::variant<TextAnnotation, Code, Metadata>;

/// The ends of an edge with other than one source and one target, or with
/// an elaboration (the node drawn for the same element).
struct NaryEdge {
  using Ends = boost::container::small_vector<Node, 2>;
  Ends sources;
  Ends targets;
  std::optional<Node> elaboration;
};

}  // namespace vorlan::sysml::viz

template <>
struct fmt::formatter<vorlan::viz::Node> : fmt::formatter<std::uint32_t> {
  auto format(vorlan::viz::Node node, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{}({:d})", "Node", static_cast<std::uint32_t>(node));
  }
};
template <>
struct fmt::formatter<vorlan::viz::Edge> : fmt::formatter<std::uint32_t> {
  auto format(vorlan::viz::Edge edge, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{}({:d})", "Edge", static_cast<std::uint32_t>(edge));
  }
};
