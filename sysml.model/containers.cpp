#include "sysml.model/containers.hpp"

#include <algorithm>
#include <bit>

#include "sysml.model/runtime_util.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

namespace {

template <typename Column, typename V>
std::optional<std::size_t> find_in(Column column, const V* value) noexcept {
  const auto it = std::find(column.begin(), column.end(), value);
  if (it == column.end()) return std::nullopt;
  return static_cast<std::size_t>(it - column.begin());
}

// Capacity 1 without a block, else the next power of two above the size,
// from `resource` (else the block's, else the default resource).
template <typename Rows>
void grow_rows_for_one(Rows& rows, std::pmr::memory_resource* resource) {
  const auto size = rows.size();
  if (rows.header() != nullptr && size < rows.capacity()) return;
  rows.realloc(std::bit_ceil(size + 1), resource);
}

}  // namespace

// -- NodeRefVector -------------------------------------------------------------------

TypedRef<Element> NodeRefVector::operator[](std::size_t i) const noexcept {
  VORLAN_PRECONDITION_FMT(i < size(), "Index {} is out of bounds for size {}", i, size());
  return TypedRef<Element>(kinds_[i], *elements_[i]);
}

std::optional<TypedRef<Element>> NodeRefVector::at(std::size_t i) const noexcept {
  if (i >= size()) return std::nullopt;
  return TypedRef<Element>(kinds_[i], *elements_[i]);
}

// -- GenericRelatedElements ----------------------------------------------------------

RelatedPair GenericRelatedElements::operator[](size_type i) const noexcept {
  VORLAN_CHECK_INDEX(i, size());
  const auto [rk, ek, r, e] = rows_[i];
  return RelatedPair{rk, ek, r, e};
}

std::optional<RelatedPair> GenericRelatedElements::at(size_type i) const noexcept {
  if (i >= size()) return std::nullopt;
  return (*this)[i];
}

std::optional<std::size_t> GenericRelatedElements::find_relationship(const Element& relationship) const noexcept {
  return find_in(relationships(), &relationship);
}

std::optional<std::size_t> GenericRelatedElements::find_element(const Element& element) const noexcept {
  return find_in(elements(), &element);
}

void GenericRelatedElements::reserve(size_type n, std::pmr::memory_resource* resource) {
  if (n == 0) return;
  if (rows_.header() == nullptr || capacity() < n) rows_.realloc(n, resource);
}

void GenericRelatedElements::realloc(size_type cap, std::pmr::memory_resource* resource) {
  rows_.realloc(cap, resource);
}

void GenericRelatedElements::grow_for_one(std::pmr::memory_resource* resource) { grow_rows_for_one(rows_, resource); }

void GenericRelatedElements::push_back_unchecked(Element& relationship, Element& element,
                                                 std::pmr::memory_resource* resource) {
  grow_for_one(resource);
  rows_.push_back(relationship.type_id(), element.type_id(), &relationship, &element);
}

void GenericRelatedElements::push_back(Element& relationship, Element& element, std::pmr::memory_resource* resource) {
  assert_relationship_target_type(relationship.type_id(), element.type_id());
  push_back_unchecked(relationship, element, resource);
}

void GenericRelatedElements::insert_at_unchecked(size_type position, Element& relationship, Element& element,
                                                 std::pmr::memory_resource* resource) {
  const size_type old_size = size();
  VORLAN_PRECONDITION_FMT(position <= old_size, "Index {} is out of bounds for size {}", position, old_size);
  push_back_unchecked(relationship, element, resource);
  if (position == old_size) return;
  auto rotate = [&](auto column) { std::rotate(column.begin() + position, column.end() - 1, column.end()); };
  rotate(rows_.column<0>());
  rotate(rows_.column<1>());
  rotate(rows_.column<2>());
  rotate(rows_.column<3>());
}

void GenericRelatedElements::insert_at(size_type position, Element& relationship, Element& element,
                                       std::pmr::memory_resource* resource) {
  assert_relationship_target_type(relationship.type_id(), element.type_id());
  insert_at_unchecked(position, relationship, element, resource);
}

Element* GenericRelatedElements::replace_at_unchecked(size_type index, Element& relationship, Element& element) {
  VORLAN_PRECONDITION_FMT(index < size(), "Index {} is out of bounds for size {}", index, size());
  auto [rk, ek, r, e] = rows_[index];
  Element* const previous = e;
  rk = relationship.type_id();
  ek = element.type_id();
  r = &relationship;
  e = &element;
  return previous;
}

Element* GenericRelatedElements::replace_at(size_type index, Element& relationship, Element& element) {
  assert_relationship_target_type(relationship.type_id(), element.type_id());
  return replace_at_unchecked(index, relationship, element);
}

Element* GenericRelatedElements::replace_relationship_end_unchecked(const Element& relationship, Element& element,
                                                                    std::optional<size_type>& hint,
                                                                    const Element* expected) {
  const auto relationship_column = relationships();
  std::optional<size_type> row;
  if (hint && *hint < size() && relationship_column[*hint] == &relationship) {
    row = hint;
  } else {
    hint.reset();
    row = find_relationship(relationship);
    hint = row;
  }
  if (!row) return nullptr;
  Element*& stored = rows_.get<3>(*row);
  if (expected != nullptr && stored != expected) return nullptr;
  Element* const previous = stored;
  rows_.get<1>(*row) = element.type_id();
  stored = &element;
  return previous;
}

Element* GenericRelatedElements::replace_relationship_end(const Element& relationship, Element& element,
                                                          std::optional<size_type>& hint, const Element* expected) {
  assert_relationship_target_type(relationship.type_id(), element.type_id());
  return replace_relationship_end_unchecked(relationship, element, hint, expected);
}

RelatedPair GenericRelatedElements::extract_at(size_type i) {
  const auto [rk, ek, r, e] = rows_.extract_at(i);
  return RelatedPair{rk, ek, r, e};
}

Element* GenericRelatedElements::erase_at(size_type i) {
  if (i >= size()) return nullptr;
  return extract_at(i).element;
}

Element* GenericRelatedElements::erase_relationship(const Element& relationship) {
  const auto row = find_relationship(relationship);
  return row ? extract_at(*row).element : nullptr;
}

Element* GenericRelatedElements::erase_element(const Element& element) {
  const auto row = find_element(element);
  return row ? extract_at(*row).element : nullptr;
}

// -- RelationshipChildren -------------------------------------------------------------

void RelationshipChildren::push_back(Element& element, std::pmr::memory_resource* resource) {
  grow_rows_for_one(rows_, resource);
  rows_.push_back(element.type_id(), &element);
}

Element* RelationshipChildren::extract_at(size_type i) { return std::get<1>(rows_.extract_at(i)); }

std::optional<std::size_t> RelationshipChildren::find(const Element& element) const noexcept {
  return find_in(elements(), &element);
}

// -- DependencyEnds ----------------------------------------------------------------------

void DependencyEnds::push_back(Element& element, ReferenceLink link, std::pmr::memory_resource* resource) {
  grow_rows_for_one(rows_, resource);
  rows_.push_back(&element, link);
}

std::optional<std::size_t> DependencyEnds::find(const Element& element) const noexcept {
  return find_in(elements(), &element);
}

}  // namespace vorlan::sysml
