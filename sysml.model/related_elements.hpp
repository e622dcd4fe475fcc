// The related-elements adapter: the operations through which every model
// edit adds, replaces and removes (relationship, element) pairs of an
// owner's list. They check kinds, transfer ownership, call the owner's hooks
// and release what is no longer owned. Also: the standard list
// configurations, and how relationship code reaches the list of an owner
// that holds it (`owner_list`, by the owner's kind).
//
// Invariants:
// - Linking a pair (relationship p, element e) to owner o: o owns p, p's
//   `set_related_element` gets e (owned as the Ownership asks), then
//   `o.on_child_attached(p, e)`.
// - Detaching a pair: `o.on_child_detached(p, e)`, `p.reset_related_element`,
//   p is released; e is released only when the caller did not keep it, it
//   still has a parent and p is of an OwningMembership kind. An element that
//   a non-owning relationship references is never released here.
// - Kind mismatches are contract failures, never error results.
//
// Threads: under the owner's document's exclusive lock.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "sysml.model/containers.hpp"
#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

/// What one related-element property accepts, and what its messages name.
struct RelatedElementsConfig {
  KindSet relationships;
  KindSet elements;
  std::span<const Types> relationship_classes;
  std::span<const Types> element_classes;
};

namespace detail {
inline constexpr std::array<Types, 3> children_relationship_classes{Types::MembershipImport, Types::NamespaceImport,
                                                                    Types::Membership};
inline constexpr std::array<Types, 1> element_class{Types::Element};
inline constexpr std::array<Types, 1> type_class{Types::Type};
inline constexpr std::array<Types, 3> heritage_classes{Types::Specialization, Types::Conjugation,
                                                       Types::PortConjugation};
inline constexpr std::array<Types, 7> type_relationship_classes{
    Types::TypeFeaturing, Types::FeatureInverting, Types::FeatureChaining, Types::Intersecting,
    Types::Unioning,      Types::Disjoining,       Types::Differencing};
inline constexpr std::array<Types, 1> annotation_class{Types::Annotation};
inline constexpr std::array<Types, 2> metadata_classes{Types::MetadataFeature, Types::MetadataUsage};
}  // namespace detail

namespace configs {
/// A namespace's children: memberships and imports of any element.
inline constexpr RelatedElementsConfig namespace_children{kind_sets::membership_or_import, class_kinds::Element,
                                                          detail::children_relationship_classes,
                                                          detail::element_class};
/// A type's heritage: specialisations and conjugations of types.
inline constexpr RelatedElementsConfig heritage{kind_sets::heritage, class_kinds::Type, detail::heritage_classes,
                                                detail::type_class};
/// A type's other type relationships.
inline constexpr RelatedElementsConfig type_relationships{kind_sets::type_relationship_list, class_kinds::Type,
                                                          detail::type_relationship_classes, detail::type_class};
/// An annotating element's about list: annotations of any element.
inline constexpr RelatedElementsConfig about{class_kinds::Annotation, class_kinds::Element,
                                             detail::annotation_class, detail::element_class};
/// A dependency's prefixes: annotations owning their metadata (a
/// dependency is a relationship, not a namespace, so it has no members).
inline constexpr RelatedElementsConfig dependency_prefixes{class_kinds::Annotation,
                                                           class_kinds::MetadataFeature | class_kinds::MetadataUsage,
                                                           detail::annotation_class, detail::metadata_classes};
}  // namespace configs

/// The lists of an owner that hold its relationships.
enum class OwnerList : std::uint8_t {
  /// A namespace's children list of memberships and imports.
  Children,
  /// A type's heritage (specialisations, conjugations).
  Heritage,
  /// A type's other type relationships (featurings, invertings, chainings,
  /// intersectings, unionings, disjoinings, differencings).
  TypeRelationships,
  /// An annotating element's annotations with their annotated elements.
  About,
};
[[nodiscard]] const RelatedElementsConfig& owner_list_config(OwnerList list) noexcept;
/// The list's name in messages: "children", "heritage", "type relationships", "about".
[[nodiscard]] std::string_view owner_list_name(OwnerList list) noexcept;

/// The owner's list, or null when it has none (a namespace has children,
/// a type heritage and type relationships, an annotating element or
/// metadata an about list).
[[nodiscard]] GenericRelatedElements* owner_list(Element& owner, OwnerList list) noexcept;

namespace detail {

class RelatedElements {
 public:
  using Config = RelatedElementsConfig;

  /// {element, relationship kind, ownership, name}.
  struct EmplaceArgs {
    Element& element;
    Types relationship;
    Ownership ownership = Ownership::AsKind;
    NameID name = NameID::Regular;
  };
  /// A relationship kind and the features of a chain.
  struct ChainArgs {
    Types relationship;
    std::span<Element* const> chain;
  };

  /// An adapter over `list` of `owner`, whose rows `config` accepts.
  RelatedElements(Element& owner, GenericRelatedElements& list, const Config& config) noexcept
      : owner_(&owner), list_(&list), config_(&config) {}

  [[nodiscard]] Element& owner() const noexcept { return *owner_; }
  [[nodiscard]] GenericRelatedElements& list() const noexcept { return *list_; }
  [[nodiscard]] const Config& config() const noexcept { return *config_; }

  // -- Checks -----------------------------------------------------------------

  [[nodiscard]] static bool check_valid_relationship_type(Types relationship, const Config& config) noexcept;
  [[nodiscard]] static bool check_valid_target_type(Types element, const Config& config) noexcept;
  /// True when `must_own` is clear, the ownership is Owned, or it is AsKind
  /// with an owning relationship kind.
  [[nodiscard]] static bool check_valid_ownership(Types relationship, Ownership ownership, bool must_own) noexcept;
  /// Whether a relationship of the kind owns its element under `ownership`.
  [[nodiscard]] static bool owns_target(Types relationship, Ownership ownership) noexcept;
  /// Whether an element may be written to: alive.
  [[nodiscard]] static bool check_valid_owner(const Element& element) noexcept;
  /// The four checks in order; the first failure ends the process: "Invalid
  /// relationship type {}, expected {}", "Invalid target type {}, expected
  /// {}", "Only OwningMembership or Annotation can own their targets, got
  /// {}", "Invalid {} target type {}, expected {}".
  static void assert_related_element_types(Types relationship, const Config& config, Types element,
                                           Ownership ownership, bool must_own) noexcept;

  // -- Adding -----------------------------------------------------------------

  /// A new relationship of the kind in the owner's document, appended with
  /// the element and linked.
  RelatedResult emplace_relationship(const EmplaceArgs& args);
  RelatedResult emplace_relationship_at(std::size_t position, const EmplaceArgs& args);
  /// The same after `assert_related_element_types`.
  RelatedResult emplace_relationship_verified(const EmplaceArgs& args, bool must_own = false);
  RelatedResult emplace_relationship_at_verified(std::size_t position, const EmplaceArgs& args, bool must_own = false);
  /// A new element of `element` kind, owned through a new relationship.
  RelatedResult emplace_element(Types element, Types relationship);
  RelatedResult emplace_element_verified(Types element, Types relationship);
  /// An existing (relationship, element) pair, appended and linked.
  RelatedResult insert(Element& relationship, Element& element, Ownership ownership, NameID name = NameID::Regular);
  RelatedResult insert_verified(Element& relationship, Element& element, Ownership ownership,
                                NameID name = NameID::Regular);
  /// A new Package owned through a new NamespaceImport.
  RelatedResult emplace_filter_package_import();
  /// Puts the pair at a position: appends beyond the end; keeps a row's
  /// relationship of the same kind and swaps its element; replaces a row's
  /// relationship of another kind.
  RelatedResult set_at(std::size_t position, const EmplaceArgs& args);
  /// The chain as a new Feature with one FeatureChaining per step, owned
  /// through a new relationship of the (chainable) kind; "{} cannot be
  /// chained" otherwise.
  RelatedResult push_back_chain(const ChainArgs& args);

  // -- Replacing --------------------------------------------------------------

  /// Gives the relationship's row a new element (only while it holds
  /// `expected`, when given): the old one is detached (hook, reset,
  /// released unless `keep` when owned) and the new one linked. Answers the
  /// old element, or none when the row was not found.
  Element* replace_element(Element& relationship, Element& element, const Element* expected = nullptr,
                           bool keep = false);
  Element* replace_element_verified(Element& relationship, Element& element, const Element* expected = nullptr,
                                    bool keep = false);
  /// Rewrites only the row: no hook, no ownership change (reference
  /// resolution). Checks the kinds against the config; answers the old
  /// element, or none when the relationship has no row.
  Element* runtime_replace_relationship_end_non_notifying(const Element& relationship, Element& element);
  /// Reference resolution: the relationship's row and its own end both get
  /// `element`, as a reference written with `name`, and the owner hears of
  /// it (detached, then attached). `hint` is the row tried first and is
  /// updated to the row found; the right hint makes the call O(1). Kinds are
  /// checked as above, and the element must fit the relationship (contract
  /// failures). An element the end owned is released. Answers the previous
  /// element, or none (nothing changed) when the relationship has no row.
  Element* runtime_replace_relationship_end(Element& relationship, Element& element,
                                            std::optional<std::size_t>& hint, NameID name = NameID::Regular);

  // -- Removing ---------------------------------------------------------------

  Element* remove_at(std::size_t index, bool keep = false);
  Element* remove_element(const Element& element, bool keep = false);
  Element* remove_relationship(const Element& relationship, bool keep = false);
  void clear();
  /// Room for n rows, from the owner's document's resource.
  void reserve(std::size_t n);

 private:
  [[nodiscard]] Relationship& new_relationship(Types kind) const;
  void link(Relationship& relationship, Element& element, Ownership ownership, NameID name);
  // Hook, reset, releases by the release rule; the row stays.
  void detach_pair(Relationship& relationship, Element* element, bool keep);
  // The list's kinds for a row the runtime replacements write (contract failures).
  void check_row_kinds(const Element& relationship, const Element& element) const noexcept;
  Element* remove_row(std::size_t index, bool keep);
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept;

  Element* owner_;
  GenericRelatedElements* list_;
  const Config* config_;
};

}  // namespace detail

/// The rows of an owner's list worked on directly, with no hook of the
/// owner and no ownership change: reference resolution and the readers of
/// serialised models use it and own the consequences. Every relationship
/// must be of the list's kinds ("Invalid relationship type {}") and fit its
/// element (the rows' pair check).
class RuntimeRelatedElements {
 public:
  RuntimeRelatedElements(GenericRelatedElements& rows, const KindSet& relationships,
                         std::pmr::memory_resource* resource) noexcept
      : rows_(&rows), relationships_(&relationships), resource_(resource) {}

  struct Snapshot {
    std::size_t size = 0;
    const Types* relationship_kinds = nullptr;
    const Types* element_kinds = nullptr;
    Element* const* relationships = nullptr;
    Element* const* elements = nullptr;
  };

  [[nodiscard]] GenericRelatedElements& list() const noexcept { return *rows_; }
  [[nodiscard]] std::size_t size() const noexcept { return rows_->size(); }
  void reserve(std::size_t n, std::pmr::memory_resource* resource = nullptr) {
    rows_->reserve(n, resource != nullptr ? resource : resource_);
  }
  void runtime_push_back(Element& relationship, Element& element, std::pmr::memory_resource* resource = nullptr);
  /// Overwrites row `index` (below the size) and answers the element it held.
  Element* runtime_replace_at(std::size_t index, Element& relationship, Element& element);
  /// Gives the relationship's row a new element; the old one, or null when
  /// no row holds the relationship.
  Element* replace_element(const Element& relationship, Element& element);
  Element* remove_relationship(const Element& relationship) { return rows_->erase_relationship(relationship); }
  Element* remove_element(const Element& element) { return rows_->erase_element(element); }
  /// Null at or beyond the size.
  Element* remove_at(std::size_t index) { return rows_->erase_at(index); }
  void clear() noexcept { rows_->clear(); }
  [[nodiscard]] Snapshot snapshot() const noexcept;

 private:
  void check_relationship(const Element& relationship) const noexcept;
  GenericRelatedElements* rows_;
  const KindSet* relationships_;
  std::pmr::memory_resource* resource_;
};

/// The adapter over an owner's list, when it has one.
[[nodiscard]] std::optional<detail::RelatedElements> owner_list_adapter(Element& owner, OwnerList list) noexcept;

}  // namespace vorlan::sysml
