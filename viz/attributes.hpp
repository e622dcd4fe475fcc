// What diagram nodes and edges say about their elements: the packed
// attributes derived from model elements at construction, the printed type
// declarations, metadata prefixes and notes, and the readings of those values
// as styles, keywords and modifier words that the renderers use.
//
// Every rule is a pure function of its inputs; an element kind above the
// last kind belongs to no kind set and takes the catch-all branch of every
// rule (a record box, a "Vee" edge, the keyword "unknown").
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string_view>

#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/classes.hpp"
#include "sysml.printer/printer.hpp"
#include "viz/components.hpp"

namespace vorlan::sysml::viz {

enum class NodeShape : std::uint8_t {
  Package = 0,
  Note = 1,
  Box = 2,
  RoundedBox = 3,
  Circle = 4,
  DCircle = 5,
  XOCircle = 6,
  ODiamond = 7,
  Bar = 8,
};
enum class ArrowStyle : std::uint8_t {
  None = 0,
  Normal = 1,
  ONormal = 2,
  ONormalDots = 3,
  ONormalDDots = 4,
  ONormalTee = 5,
  Diamond = 6,
  ODiamond = 7,
  Vee = 8,
  OVee = 9,
  ODot = 10,
  PlusODot = 11,
  Pacman = 12,
  InvNormal = 13,
  InvOVee = 14,
};
enum class LineStyle : std::uint8_t { Solid = 0, Dashed = 1, DDashed = 2, Dotted = 3 };
enum class NodePlacement : std::uint8_t { Default = 0, AdjacentOutside = 1, OnEdge = 2 };

struct NodeStyle {
  NodeShape shape = NodeShape::Box;
  LineStyle lines = LineStyle::Solid;
  NodePlacement placement = NodePlacement::Default;
  friend bool operator==(const NodeStyle&, const NodeStyle&) = default;
};
/// The tail arrow sits at the source end, the head arrow at the target end.
struct EdgeStyle {
  ArrowStyle tail = ArrowStyle::None;
  LineStyle line = LineStyle::Solid;
  ArrowStyle head = ArrowStyle::None;
  friend bool operator==(const EdgeStyle&, const EdgeStyle&) = default;
};

namespace edge_flags {
inline constexpr std::uint8_t visibility_mask = 0x03;
inline constexpr std::uint8_t emphasis = 0x04;
inline constexpr std::uint8_t subkind_mask = 0x18;
inline constexpr std::uint8_t subkind_shift = 3;
inline constexpr std::uint8_t directed = 0x20;
}  // namespace edge_flags

/// The parent-edge attributes of an element without owning relationship.
inline constexpr EdgeAttributes no_parent_edge{Types::Relationship, 0x23};
/// The attributes of the link from an annotating element to what it
/// annotates.
inline constexpr EdgeAttributes annotation_edge{Types::Annotation, 0x03};

// ---- Derivations (construction) ---------------------------------------------

/// Whether a connector's declared ends start with an end feature (a flow or
/// connector declared without ends is a message).
[[nodiscard]] bool declares_ends(const Element& connector) noexcept;
[[nodiscard]] std::uint8_t relationship_subkind(const Element& relationship) noexcept;
[[nodiscard]] EdgeAttributes edge_attributes(const Element& relationship) noexcept;
[[nodiscard]] NodeAttributes node_attributes(const Element& element) noexcept;

/// The printed specialisation and value parts of a type's declaration, built
/// into the context's document; none when neither exists or the element
/// cannot be printed (a malformed model is drawn without its declaration).
[[nodiscard]] std::optional<TypeDecl> type_declaration(const Element& type, ModelPrinterContext& ctx);
/// Comments and documentation.
[[nodiscard]] Note text_annotation_note(const Element& comment, std::pmr::memory_resource* resource);
/// Textual representations.
[[nodiscard]] Note code_note(const Element& representation, std::pmr::memory_resource* resource);
/// Metadata features and usages: one attribute per owned feature.
[[nodiscard]] Note make_metadata_note(const Element& metadata, ModelPrinterContext& ctx,
                                      std::pmr::memory_resource* resource);
/// The names of the metadata written before the namespace's declaration (an
/// empty list when none is typed and named).
[[nodiscard]] Prefixes metadata_prefixes(const Element& element, std::pmr::memory_resource* resource);

// ---- Readings (rendering) ---------------------------------------------------

[[nodiscard]] NodeStyle node_style(const NodeAttributes& attributes) noexcept;
/// Whether a node is drawn tied to its parent: owned through an owning
/// membership and not annotating.
[[nodiscard]] bool has_parent_edge(const EdgeAttributes& parent_edge, Types kind) noexcept;
[[nodiscard]] EdgeStyle edge_style(const EdgeAttributes& attributes) noexcept;
/// The keyword shown in guillemets, none for plain features, packages and
/// usages.
[[nodiscard]] std::optional<std::string_view> node_keyword(const NodeAttributes& attributes) noexcept;
struct EdgeKeyword {
  std::string_view text;
  /// Written inside guillemets; "=" (binding) is the one plain keyword.
  bool bracketed = true;
};
[[nodiscard]] std::optional<EdgeKeyword> edge_keyword(const EdgeAttributes& attributes) noexcept;
using ModifierWords = boost::container::static_vector<std::string_view, 8>;
/// "end" alone, or direction, "derived", "variation"/"abstract", "constant",
/// "ref", "individual", in this order.
[[nodiscard]] ModifierWords modifier_words(const NodeAttributes& attributes) noexcept;

/// The DOT name of an arrow ("vee,fillcolor=none" for the open vee is two
/// attributes in one).
[[nodiscard]] std::string_view dot_arrow_name(ArrowStyle arrow) noexcept;

}  // namespace vorlan::sysml::viz
