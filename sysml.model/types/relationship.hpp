// `Relationship`: an element that relates other elements. Every relationship
// has an owning related element, source ends and target ends, and may own
// plain children of its own; each family stores its ends itself
// (types/type_relationship.hpp, declaration_relationship.hpp, annotation.hpp,
// dependency.hpp, membership.hpp, import.hpp), behind the virtual operations
// declared here.
//
// Invariants:
// - Visibility lives in the attribute bits (A1 bits 5-6, 3 = not set); an
//   unset visibility reads private for the Import kinds and public for all
//   others; the Expose kinds keep the protected their constructors store.
// - `set_related_element` writes an unset end (callers reset first) and
//   checks the element's class for its family; `reset_related_element`
//   leaves the end unset, releasing an owned element unless kept.
// - A relationship's plain children are owned by it with it as scoped owner.
//
// Threads: under the owning document's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "sysml.model/containers.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

/// What `set_related_element` is told: whether the relationship owns the
/// element, and the name a reference was written with.
struct RelatedElementOptions {
  std::uint8_t owned = 0;
  NameID name = NameID::Regular;

  [[nodiscard]] static constexpr RelatedElementOptions owning(NameID name = NameID::Regular) noexcept {
    return {1, name};
  }
  [[nodiscard]] static constexpr RelatedElementOptions referencing(NameID name = NameID::Regular) noexcept {
    return {0, name};
  }
  [[nodiscard]] constexpr bool is_owned() const noexcept { return owned != 0; }
};

/// A caller's request about the ownership of a related element.
enum class Ownership : std::uint8_t {
  Owned = 0,
  Referenced = 1,
  /// As the relationship kind does it: owned for the owning relationship
  /// kinds (the OwningMembership kinds and Annotation), referenced otherwise.
  AsKind = 2,
};

/// A read view of 0 or more related elements: a span, or one element held
/// by value (a parent or an owner has no array to point into).
template <typename E>
class ElementSpan {
 public:
  using value_type = E*;

  ElementSpan() noexcept = default;
  ElementSpan(E* const* first, std::size_t count) noexcept : first_(first), size_(count) {}
  /// One element, or none when null.
  static ElementSpan single(E* element) noexcept {
    ElementSpan s;
    s.single_ = element;
    s.size_ = element != nullptr ? 1 : 0;
    return s;
  }

  [[nodiscard]] std::size_t size() const noexcept { return size_; }
  [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
  [[nodiscard]] E* const* begin() const noexcept { return first_ != nullptr ? first_ : &single_; }
  [[nodiscard]] E* const* end() const noexcept { return begin() + size_; }
  [[nodiscard]] E* operator[](std::size_t i) const noexcept {
    VORLAN_CHECK_INDEX(i, size_);
    return begin()[i];
  }
  [[nodiscard]] E* front() const noexcept { return size_ != 0 ? *begin() : nullptr; }

 private:
  E* const* first_ = nullptr;
  std::size_t size_ = 0;
  E* single_ = nullptr;
};

/// Sources followed by targets.
template <typename E>
class JoinedElements {
 public:
  JoinedElements(ElementSpan<E> first, ElementSpan<E> second) noexcept : first_(first), second_(second) {}

  [[nodiscard]] std::size_t size() const noexcept { return first_.size() + second_.size(); }
  [[nodiscard]] bool empty() const noexcept { return size() == 0; }
  [[nodiscard]] E* operator[](std::size_t i) const noexcept {
    VORLAN_CHECK_INDEX(i, size());
    return i < first_.size() ? first_[i] : second_[i - first_.size()];
  }

  class iterator {
   public:
    using value_type = E*;
    using difference_type = std::ptrdiff_t;
    iterator() noexcept = default;
    iterator(const JoinedElements* view, std::size_t i) noexcept : view_(view), i_(i) {}
    E* operator*() const noexcept { return (*view_)[i_]; }
    iterator& operator++() noexcept {
      ++i_;
      return *this;
    }
    iterator operator++(int) noexcept {
      auto copy = *this;
      ++i_;
      return copy;
    }
    friend bool operator==(const iterator& a, const iterator& b) noexcept { return a.i_ == b.i_; }

   private:
    const JoinedElements* view_ = nullptr;
    std::size_t i_ = 0;
  };
  [[nodiscard]] iterator begin() const noexcept { return {this, 0}; }
  [[nodiscard]] iterator end() const noexcept { return {this, size()}; }

 private:
  ElementSpan<E> first_;
  ElementSpan<E> second_;
};

/// What the list operations answer: (relationship kind, element kind,
/// relationship, element).
using RelatedResult = RelatedPair;

class Relationship : public Element {
 public:
  using Element::Element;

  // -- Virtual operations, after Element's ----------------------------------

  /// The element that owns this relationship as one of its ends, or none.
  [[nodiscard]] virtual const Element* owning_related_element() const noexcept = 0;
  [[nodiscard]] virtual Element* owning_related_element() noexcept = 0;
  [[nodiscard]] virtual ElementSpan<const Element> sources() const noexcept = 0;
  [[nodiscard]] virtual ElementSpan<Element> sources_mut() noexcept = 0;
  [[nodiscard]] virtual ElementSpan<const Element> targets() const noexcept = 0;
  [[nodiscard]] virtual ElementSpan<Element> targets_mut() noexcept = 0;
  /// Sets the end the owning list links to, owned or referenced. The end
  /// must be unset.
  virtual void set_related_element(NodeRef<Element> element, RelatedElementOptions options) = 0;
  /// Unsets that end; an owned element is detached and, unless `keep`,
  /// released.
  virtual void reset_related_element(bool keep) = 0;
  /// After a plain child was added to or removed from the children.
  virtual void on_child_added(Element& child);
  virtual void on_child_removed(Element& child);

  // -- Common operations ------------------------------------------------------

  /// The stored visibility, or the kind's default when not set.
  [[nodiscard]] VisibilityKind visibility() const noexcept;
  [[nodiscard]] bool is_visibility_implied() const noexcept;
  /// Stores a visibility (none: not set) and answers true; the Expose kinds
  /// store nothing and answer false.
  bool set_visibility(std::optional<VisibilityKind> visibility) noexcept;

  [[nodiscard]] JoinedElements<const Element> related_elements() const noexcept { return {sources(), targets()}; }
  [[nodiscard]] JoinedElements<Element> related_elements_mut() noexcept { return {sources_mut(), targets_mut()}; }
  /// The first source or target; none when there is none.
  [[nodiscard]] const Element* source() const noexcept { return sources().front(); }
  [[nodiscard]] Element* source() noexcept { return sources_mut().front(); }
  [[nodiscard]] const Element* target() const noexcept { return targets().front(); }
  [[nodiscard]] Element* target() noexcept { return targets_mut().front(); }
};

/// The operations on a relationship's plain children: {relationship, list}.
/// Each child is owned by the relationship, which is also its scoped owner.
class RelationshipChildrenAdapter {
 public:
  RelationshipChildrenAdapter(Relationship& owner, RelationshipChildren& list) noexcept
      : owner_(&owner), list_(&list) {}

  [[nodiscard]] Relationship& owner() const noexcept { return *owner_; }
  [[nodiscard]] RelationshipChildren& list() const noexcept { return *list_; }
  [[nodiscard]] NodeRefVector refs() const noexcept { return list_->refs(); }

  /// The kinds a relationship may own as plain children.
  [[nodiscard]] static bool check_element_type_is_valid(Types type) noexcept;
  [[nodiscard]] static bool check_annotating_element_type_is_valid(Types type) noexcept;

  /// A new child of the kind; a kind outside the relationship child kinds
  /// is a contract failure ("Invalid relationship owned related element
  /// type {}").
  Element& add(Types type);
  Element& add_unchecked(Types type);
  /// An existing element as child (detached, of this document).
  void add(Element& child);
  void add_unchecked(Element& child);
  /// A new annotating element of the kind, owned through a new Annotation
  /// child ("Invalid relationship owned annotating element type {}"):
  /// (Annotation, annotating element kind, annotation, annotating element).
  RelatedResult add_annotating_element(Types type);
  RelatedResult add_annotating_element_unchecked(Types type);
  RelatedResult add_annotating_element(Element& annotating_element);

  /// Removes row i (none when out of range): the child is detached and,
  /// unless `keep`, released.
  Element* remove_at(std::size_t i, bool keep = false);
  /// Removes the child's row; false when it is no child.
  bool remove(Element& child, bool keep = false);
  /// Detaches and releases every child.
  void clear();

 private:
  void append(Element& child);
  void detach(Element& child, bool keep);

  Relationship* owner_;
  RelationshipChildren* list_;
};

namespace detail {
/// Visits a children list as one (kinds, elements) batch.
VisitAction visit_children_list(const RelationshipChildren& list, AstNodeVisitor<Element>& visitor);
/// Visits one element (nothing for null).
VisitAction visit_one(const Element* element, AstNodeVisitor<Element>& visitor);
}  // namespace detail

}  // namespace vorlan::sysml
