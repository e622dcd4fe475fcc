// `Namespace`: the base of every element that owns members (packages, types
// and all their descendants). It keeps two lists of owned relationships
// (the metadata prefixes written before the declaration, and the body's
// memberships and imports), an index from member names to memberships made
// on the first named member, and the streams of what it imports.
//
// Invariants:
// - Every key of the index is a member name (a plain Membership's own name
//   or short name, an owning membership's member's names) of a membership
//   in the body, and maps to the first attached membership that bears it.
//   While a refused insertion is outstanding, dropping a key looks for the
//   next bearer in the body, so a name stays indexed while anyone bears it.
// - `name_index()` never creates the index: read paths (shared lock) and
//   the read-only placeholders use it; `ensure_name_index()` writes.
// - The index comes from the document's pool and goes back on reset.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "core/tl_cache.hpp"
#include "sysml.model/containers.hpp"
#include "sysml.model/member_accessor.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.model/visitable.hpp"

namespace vorlan::sysml {

class Membership;
class Import;
class Expression;

class Namespace : public Element {
 public:
  using Element::Element;
  ~Namespace() override;

  // -- Lists ----------------------------------------------------------------------

  /// The metadata prefixes: owning memberships of metadata, in source order.
  [[nodiscard]] const GenericRelatedElements& prefixes_list() const noexcept { return prefixes_; }
  /// The body: memberships and imports, in source order.
  [[nodiscard]] const GenericRelatedElements& children_list() const noexcept { return children_; }
  [[nodiscard]] GenericRelatedElements& prefixes_list_mut() noexcept { return prefixes_; }
  [[nodiscard]] GenericRelatedElements& children_list_mut() noexcept { return children_; }
  /// Adapters: the prefixes as the relationship kinds own them, or owned.
  [[nodiscard]] detail::RelatedElements prefixes() noexcept;
  [[nodiscard]] detail::RelatedElements prefixes_mut() noexcept;
  [[nodiscard]] detail::RelatedElements children() noexcept;
  [[nodiscard]] detail::RelatedElements children_mut() noexcept { return children(); }
  /// The rows worked on directly (no hooks): prefixes accept the
  /// OwningMembership kinds, the body the Membership, Import and Expose kinds.
  [[nodiscard]] RuntimeRelatedElements runtime_prefixes() noexcept;
  [[nodiscard]] RuntimeRelatedElements runtime_children() noexcept;

  // -- Member-name index ------------------------------------------------------------

  /// The index when it exists; never creates it.
  [[nodiscard]] const MemberNameMap* name_index() const noexcept { return name_index_; }
  [[nodiscard]] MemberNameMap* name_index_mut() noexcept { return name_index_; }
  /// The index, created first when missing (writes).
  MemberNameMap& ensure_name_index();
  /// The membership indexed under `name`, or null (no index, no entry).
  [[nodiscard]] Element* find_member(const StringID& name) const noexcept;
  /// Keeps the index in step when one of a member's names changed; the
  /// element name setters send it.
  void on_member_name_changed(Element& membership, const StringID& old_name, const StringID& new_name);

  // -- Element ----------------------------------------------------------------------

  bool do_update_reference_link(BasicAstNode& target, ReferenceMetadata metadata,
                                std::optional<ReferenceLink> link) override;
  void do_reset() override;
  void on_child_attached(Element& relationship, Element* related) override;
  void on_child_detached(Element& relationship, Element* related) override;
  VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;

  // -- Import stream ------------------------------------------------------------------

  /// The namespaces and memberships a namespace imports, depth first, each
  /// target once per stream. The state comes from a per-thread cache.
  class ImportStream {
   public:
    struct Node {
      Element* target = nullptr;
      Types kind{};
      bool recursive = false;
      bool import_all = false;
      VisibilityKind visibility = VisibilityKind::Private;
      /// How many entries of the filter stack apply to this node.
      std::uint32_t filter_depth = 0;
    };
    struct Entry {
      Node node;
      std::span<Element* const> filters;
    };
    /// Option bits: exposes only (only MembershipExpose and NamespaceExpose
    /// are followed) and collect filters (element filter conditions of
    /// packages and views are gathered).
    static constexpr std::uint32_t exposes_only = 1;
    static constexpr std::uint32_t collect_filters = 0x100;

    /// Where a namespace's import and expose rows are: their positions in
    /// its body, ascending (a caller that keeps them saves a walk over
    /// every body the stream reaches). The span is read at once.
    struct RowSource {
      void* context = nullptr;
      std::span<const std::uint32_t> (*rows)(void* context, const Namespace& ns) = nullptr;
    };
    /// Pending nodes consumed from the front. A vector with a read position
    /// rather than a deque: moving it between the stack and the spares
    /// never allocates.
    struct Frame {
      std::vector<Node> nodes;
      std::size_t head = 0;
      [[nodiscard]] bool empty() const noexcept { return head == nodes.size(); }
      void clear() noexcept {
        nodes.clear();
        head = 0;
      }
    };
    struct Impl {
      std::vector<Frame> frames;
      std::vector<Frame> spares;
      boost::unordered_flat_set<const Element*> visited;
      bool exposes_only = false;
      bool collect_filters = false;
      std::vector<Element*> filters;
      RowSource source;
      void clear() noexcept;
    };

    ImportStream(const Namespace& ns, std::uint32_t options = 0);
    /// The same stream, finding the rows of every namespace it reaches
    /// through `source`.
    ImportStream(const Namespace& ns, RowSource source, std::uint32_t options = 0);
    /// The next node, or none when no frame is left.
    [[nodiscard]] std::optional<Entry> next();
    /// The filter stack after the last `next()`.
    [[nodiscard]] std::span<Element* const> filters() const noexcept;
    /// Removes the front node of the top frame without expanding it.
    std::optional<Node> pop();

   private:
    Borrowed<Impl> impl_;
  };

  /// Element filter conditions of this namespace's body (any visibility, or
  /// not private only).
  void append_filter_conditions(std::vector<Element*>& out, bool skip_private) const;

#include "sysml.model/generated/members/namespace.inc"

 private:
  friend class NamespaceAccess;
  void index_insert(Element& membership, const StringID& key);
  void index_erase(const Element& membership, const StringID& key, bool detaching);
  [[nodiscard]] bool bears_name(const Element& membership, const StringID& key) const noexcept;

  GenericRelatedElements prefixes_;
  GenericRelatedElements children_;
  MemberNameMap* name_index_ = nullptr;
  // Insertions refused because another membership held the key (counted
  // up on refusal, down when that bearer gets the key or goes); while
  // non-zero, dropping a key looks for the next bearer in the body.
  std::uint32_t refused_names_ = 0;
};

namespace detail {
/// Hands a related-elements list to a visitor as rows (both kind columns);
/// an empty list leaves the visitor's state as it is.
VisitAction visit_rows(const GenericRelatedElements& list, AstNodeVisitor<Element>& visitor);
/// The member names of a membership: a plain Membership's own names, an
/// owning membership's member's names.
[[nodiscard]] std::optional<StringID> member_name_of(const Element& membership, bool short_name);
}  // namespace detail

}  // namespace vorlan::sysml
