// The lists that relationships are stored in, as plain storage: rows of
// kinds and element pointers in one column block each (core/soa.hpp). The
// operations that check kinds, transfer ownership and call the owners' hooks
// are in sysml.model/related_elements.hpp and on the relationship classes.
//
// - `GenericRelatedElements`: (relationship kind, element kind, relationship,
//   element) rows; the lists of owned relationships with the element at
//   their other end (namespace children, a type's heritage and type
//   relationship lists, an annotating element's about list, a dependency's
//   prefixes).
// - `RelationshipChildren`: (kind, element) rows; the plain children a
//   relationship owns itself.
// - `DependencyEnds`: (element, link) rows; a dependency's clients or
//   suppliers, always references.
//
// Invariants:
// - The kind columns always equal the kinds of the elements beside them, so
//   filters scan bytes without loading elements.
// - A list without rows may have no block; the first row allocates capacity
//   1 from the resource the caller passes (the owning document's), and a
//   full list grows to the next power of two above its size (1, 2, 4, 8...).
//   Clearing and erasing never shrink or free the block.
// - The lists own their blocks, never the elements: elements live in their
//   document's pools.
//
// Threads: none; under the owning document's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>

#include "basic_parser/ast/reference_link.hpp"
#include "core/contract.hpp"
#include "core/soa.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/node_ref.hpp"

namespace vorlan::sysml {

class Element;

/// One row of a related-elements list.
struct RelatedPair {
  Types relationship_kind{};
  Types element_kind{};
  Element* relationship = nullptr;
  Element* element = nullptr;

  friend bool operator==(const RelatedPair&, const RelatedPair&) noexcept = default;
};

/// A read view over (kind, element) rows that yields typed references.
class NodeRefVector {
 public:
  NodeRefVector() noexcept = default;
  NodeRefVector(std::span<const Types> kinds, std::span<Element* const> elements) noexcept
      : kinds_(kinds), elements_(elements) {}

  [[nodiscard]] std::size_t size() const noexcept { return elements_.size(); }
  [[nodiscard]] bool empty() const noexcept { return elements_.empty(); }
  [[nodiscard]] std::span<const Types> kinds() const noexcept { return kinds_; }
  [[nodiscard]] std::span<Element* const> elements() const noexcept { return elements_; }
  /// Row i; an index at or above the size is a contract failure.
  [[nodiscard]] TypedRef<Element> operator[](std::size_t i) const noexcept;
  /// Row i, or none at or above the size.
  [[nodiscard]] std::optional<TypedRef<Element>> at(std::size_t i) const noexcept;

 private:
  std::span<const Types> kinds_;
  std::span<Element* const> elements_;
};

class GenericRelatedElements {
 public:
  using Rows = SOA<Types, Types, Element*, Element*>;
  using size_type = std::size_t;

  GenericRelatedElements() noexcept = default;

  [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(rows_.size()); }
  [[nodiscard]] size_type capacity() const noexcept { return static_cast<size_type>(rows_.capacity()); }
  [[nodiscard]] bool empty() const noexcept { return rows_.empty(); }
  /// The resource of the block; null without one.
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return rows_.resource(); }

  [[nodiscard]] std::span<const Types> relationship_kinds() const noexcept { return rows_.column<0>(); }
  [[nodiscard]] std::span<const Types> element_kinds() const noexcept { return rows_.column<1>(); }
  [[nodiscard]] std::span<Element* const> relationships() const noexcept { return rows_.column<2>(); }
  [[nodiscard]] std::span<Element* const> elements() const noexcept { return rows_.column<3>(); }
  /// Row i; an index at or above the size is a contract failure.
  [[nodiscard]] RelatedPair operator[](size_type i) const noexcept;
  [[nodiscard]] std::optional<RelatedPair> at(size_type i) const noexcept;
  /// The rows' elements as typed references.
  [[nodiscard]] NodeRefVector element_refs() const noexcept { return {element_kinds(), elements()}; }
  [[nodiscard]] NodeRefVector relationship_refs() const noexcept { return {relationship_kinds(), relationships()}; }

  [[nodiscard]] std::optional<size_type> find_relationship(const Element& relationship) const noexcept;
  [[nodiscard]] std::optional<size_type> find_element(const Element& element) const noexcept;

  /// Room for n rows: reallocates only when there is no block and n > 0, or
  /// the capacity is below n.
  void reserve(size_type n, std::pmr::memory_resource* resource = nullptr);
  /// Moves the rows into a new block of `cap` rows (rows beyond it are
  /// dropped): from `resource`, else the block's, else the default one. A
  /// capacity of 0 is a contract failure.
  void realloc(size_type cap, std::pmr::memory_resource* resource = nullptr);

  /// Appends a row; no kind check.
  void push_back_unchecked(Element& relationship, Element& element, std::pmr::memory_resource* resource = nullptr);
  /// Appends after checking that the element's kind is a valid target of
  /// the relationship's ("Invalid target type {} for relationship {},
  /// expected one of {}.").
  void push_back(Element& relationship, Element& element, std::pmr::memory_resource* resource = nullptr);
  /// Inserts a row at `position` (at most the size); later rows keep their
  /// order.
  void insert_at_unchecked(size_type position, Element& relationship, Element& element,
                           std::pmr::memory_resource* resource = nullptr);
  void insert_at(size_type position, Element& relationship, Element& element,
                 std::pmr::memory_resource* resource = nullptr);
  /// Overwrites row `index` (below the size); answers the element that
  /// stood there.
  Element* replace_at_unchecked(size_type index, Element& relationship, Element& element);
  Element* replace_at(size_type index, Element& relationship, Element& element);
  /// Replaces the element of the relationship's row. `hint` (read and
  /// updated) is a row index tried first; with `expected`, only a row that
  /// still holds that element is replaced. Answers the previous element, or
  /// none when nothing was replaced.
  Element* replace_relationship_end_unchecked(const Element& relationship, Element& element,
                                              std::optional<size_type>& hint, const Element* expected = nullptr);
  Element* replace_relationship_end(const Element& relationship, Element& element, std::optional<size_type>& hint,
                                    const Element* expected = nullptr);

  /// Removes row i and answers it (an index at or above the size is a
  /// contract failure).
  RelatedPair extract_at(size_type i);
  /// Removes row i and answers its element; none when out of range.
  Element* erase_at(size_type i);
  /// Removes the first row of the relationship (or holding the element);
  /// answers the row's element, or none.
  Element* erase_relationship(const Element& relationship);
  Element* erase_element(const Element& element);
  /// No rows; the block and its capacity stay.
  void clear() noexcept { rows_.clear(); }

 private:
  void grow_for_one(std::pmr::memory_resource* resource);

  Rows rows_;
};

/// The plain children of a relationship: (kind, element) rows.
class RelationshipChildren {
 public:
  using Rows = SOA<Types, Element*>;
  using size_type = std::size_t;

  [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(rows_.size()); }
  [[nodiscard]] size_type capacity() const noexcept { return static_cast<size_type>(rows_.capacity()); }
  [[nodiscard]] bool empty() const noexcept { return rows_.empty(); }
  [[nodiscard]] std::span<const Types> kinds() const noexcept { return rows_.column<0>(); }
  [[nodiscard]] std::span<Element* const> elements() const noexcept { return rows_.column<1>(); }
  [[nodiscard]] NodeRefVector refs() const noexcept { return {kinds(), elements()}; }

  /// Appends a row, growing from `resource` when full.
  void push_back(Element& element, std::pmr::memory_resource* resource);
  /// Removes row i; an index at or above the size is a contract failure.
  Element* extract_at(size_type i);
  [[nodiscard]] std::optional<size_type> find(const Element& element) const noexcept;
  void clear() noexcept { rows_.clear(); }

 private:
  Rows rows_;
};

/// A dependency's clients or suppliers: (element, link) rows.
class DependencyEnds {
 public:
  using Rows = SOA<Element*, ReferenceLink>;
  using size_type = std::size_t;

  [[nodiscard]] size_type size() const noexcept { return static_cast<size_type>(rows_.size()); }
  [[nodiscard]] size_type capacity() const noexcept { return static_cast<size_type>(rows_.capacity()); }
  [[nodiscard]] bool empty() const noexcept { return rows_.empty(); }
  [[nodiscard]] std::span<Element* const> elements() const noexcept { return rows_.column<0>(); }
  [[nodiscard]] std::span<const ReferenceLink> links() const noexcept { return rows_.column<1>(); }
  [[nodiscard]] ReferenceLink& link_at(size_type i) noexcept { return rows_.get<1>(i); }
  [[nodiscard]] Element*& element_at(size_type i) noexcept { return rows_.get<0>(i); }

  /// Moves the rows into a block of `cap` rows: from `resource`, else the
  /// block's, else the default one. A capacity of 0 is a contract failure
  /// ("Precondition failed: cap > 0").
  void realloc(size_type cap, std::pmr::memory_resource* resource = nullptr) { rows_.realloc(cap, resource); }
  void push_back(Element& element, ReferenceLink link, std::pmr::memory_resource* resource);
  void extract_at(size_type i) { (void)rows_.extract_at(i); }
  [[nodiscard]] std::optional<size_type> find(const Element& element) const noexcept;
  void clear() noexcept { rows_.clear(); }

 private:
  Rows rows_;
};

}  // namespace vorlan::sysml
