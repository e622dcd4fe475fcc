// What a document keeps of the parse of its text: the syntax tree, the
// reference records the builder made for every qualified name (with one
// segment per name part), the error nodes and the map from syntax node to
// what was built from it. The source-file builder fills it; the linker
// resolves the records; the document walks them to release and report its
// links into other documents.
//
// Every container allocates from the document's memory resource.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/ast_comment.hpp"
#include "basic_parser/ast/reference_link.hpp"
#include "basic_parser/ast/syntax_words.hpp"
#include "core/hash.hpp"
#include "core/string_id.hpp"

namespace vorlan {

class BasicAstNode;

/// Index of a reference record in the parse result.
struct ReferenceID {
  std::uint32_t raw = 0;
  friend constexpr bool operator==(ReferenceID, ReferenceID) noexcept = default;
  friend constexpr auto operator<=>(ReferenceID, ReferenceID) noexcept = default;
};

/// Index of a reference segment in the parse result.
struct ReferenceSegmentID {
  std::uint32_t raw = 0;
  friend constexpr bool operator==(ReferenceSegmentID, ReferenceSegmentID) noexcept = default;
  friend constexpr auto operator<=>(ReferenceSegmentID, ReferenceSegmentID) noexcept = default;
};

/// One qualified name of the text that refers to an element.
struct ReferenceRecord {
  /// The resolved target; null until the linker resolves it. A target in
  /// another document holds one count on that document.
  BasicAstNode* target = nullptr;
  /// The node that receives the resolution.
  BasicAstNode* scope = nullptr;
  std::uint32_t first_segment = 0;
  std::uint32_t end_segment = 0;  ///< one past the last segment
  std::uint8_t scope_kind = 0;
  std::uint8_t kind = 0;       ///< the kind the reference must resolve to
  std::uint16_t field_id = 0;  ///< grammar field of the reference's syntax node
  bool has_field = false;
  std::uint8_t flag = 0;
  RawCstNode node;
  AstCommentList comments;
  ReferenceMetadata metadata;
};

/// One name part of a reference.
struct ReferenceSegment {
  /// The element the part resolved to, or null.
  BasicAstNode* target = nullptr;
  /// How `target`'s document knows of this segment; the value 1 until linked.
  ReferenceLink link = ReferenceLink::none();
  StringID name;
  RawCstNode node;
  std::uint32_t reference = 0;  ///< index of the owning reference record
};

/// What a syntax node produced, one word with a 3-bit tag: tag 0 an AST
/// node's address, tag 1 a reference index << 3 | 1, tag 2 a segment index
/// << 3 | 2.
class NodeMapValue {
 public:
  [[nodiscard]] static NodeMapValue from_node(const BasicAstNode* node) noexcept {
    return NodeMapValue(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(node)));
  }
  [[nodiscard]] static constexpr NodeMapValue from_reference(ReferenceID id) noexcept {
    return NodeMapValue(std::uint64_t{id.raw} << 3 | 1);
  }
  [[nodiscard]] static constexpr NodeMapValue from_segment(ReferenceSegmentID id) noexcept {
    return NodeMapValue(std::uint64_t{id.raw} << 3 | 2);
  }

  [[nodiscard]] constexpr std::uint8_t tag() const noexcept { return static_cast<std::uint8_t>(raw_ & 7); }
  [[nodiscard]] BasicAstNode* node() const noexcept {
    return tag() == 0 ? reinterpret_cast<BasicAstNode*>(static_cast<std::uintptr_t>(raw_)) : nullptr;
  }
  [[nodiscard]] constexpr std::optional<ReferenceID> reference() const noexcept {
    if (tag() != 1) return std::nullopt;
    return ReferenceID{static_cast<std::uint32_t>(raw_ >> 3)};
  }
  [[nodiscard]] constexpr std::optional<ReferenceSegmentID> segment() const noexcept {
    if (tag() != 2) return std::nullopt;
    return ReferenceSegmentID{static_cast<std::uint32_t>(raw_ >> 3)};
  }
  [[nodiscard]] constexpr std::uint64_t raw() const noexcept { return raw_; }
  friend constexpr bool operator==(NodeMapValue, NodeMapValue) noexcept = default;

 private:
  constexpr explicit NodeMapValue(std::uint64_t raw) noexcept : raw_(raw) {}
  std::uint64_t raw_;
};

/// The name some callers use for the node map's value.
using MutSymbol = NodeMapValue;

/// The parse result of one document.
struct ParseResult {
  using NodeMap = boost::unordered_flat_map<const void*, NodeMapValue, hash::PointerHash<void>, std::equal_to<>,
                                            std::pmr::polymorphic_allocator<std::pair<const void* const, NodeMapValue>>>;

  explicit ParseResult(std::pmr::memory_resource* resource, SyntaxTreeHandle syntax_tree = {},
                       std::uint32_t version = 0)
      : tree(std::move(syntax_tree)),
        references(resource),
        segments(resource),
        errors(resource),
        nodes(resource),
        text_version(version) {}

  SyntaxTreeHandle tree;
  std::pmr::vector<ReferenceRecord> references;
  std::pmr::vector<ReferenceSegment> segments;
  std::pmr::vector<RawCstNode> errors;
  NodeMap nodes;
  std::uint32_t text_version = 0;

  /// Empties what a build derived from the tree: the references (with their
  /// notes), the segments (releasing their names), the error nodes and the
  /// node map. The tree and its version stay, and every container keeps its
  /// capacity for the next build. The links of the references into other
  /// documents must have been released first
  /// (`BasicDocument::release_reference_links`).
  void clear_derived() noexcept {
    references.clear();
    segments.clear();
    errors.clear();
    nodes.clear();
  }

  /// What the syntax node with this identity produced.
  [[nodiscard]] std::optional<NodeMapValue> find(const void* node_id) const {
    if (auto it = nodes.find(node_id); it != nodes.end()) return it->second;
    return std::nullopt;
  }
};

}  // namespace vorlan

/// "Reference#3".
template <>
struct fmt::formatter<vorlan::ReferenceID> : fmt::formatter<std::uint32_t> {
  template <typename FormatContext>
  auto format(vorlan::ReferenceID id, FormatContext& ctx) const {
    return fmt::format_to(ctx.out(), "Reference#{}", id.raw);
  }
};
