// The root metaclass. Every model element is an object of a class derived
// from `Element` (the class of its kind, sysml.model/generated/classes.hpp),
// living in a slot of its document's pool for that kind
// (sysml.model/generated_document.hpp); elements are never allocated one by one and
// never deleted.
//
// Invariants:
// - `Element` is the first part of every element object (offset 0: primary
//   bases first, mixins after) and is polymorphic, so the most derived class
//   is found from any element pointer (`kind_type_info`).
// - The kind never changes while the element lives; a type test is a
//   kind-set bit test (`is<T>()`), never a virtual call or a walk of the
//   class tree.
// - The seven attribute bytes sit at the same place in every element; their
//   fields are the generated `attribute::` constants, and a fresh or reset
//   element holds its kind's defaults (`kind_traits(kind).default_attributes`).
// - An element, its parent, its scoped owner and the elements it owns belong
//   to one document.
// - The two names are never null: unset is the shared empty StringID.
// - Placeholders (sysml.model/placeholders.hpp) are never written: every
//   setter here (attributes, names, id, ownership, revival) refuses them in
//   every build.
//
// Threads: an element is read and written under its document's lock, except
// `element_id`, which readers may compute concurrently (a spin lock makes the
// first stored id win).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <fmt/ranges.h>

#include "basic_parser/ast/ast_node.hpp"
#include "core/contract.hpp"
#include "core/string_id.hpp"
#include "core/uuid.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/element_pool.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/visitable.hpp"

namespace vorlan::sysml {

class Element;
class GeneratedDocument;
class Namespace;
struct QualifiedName;
struct Path;

namespace detail {
struct ElementLayout;

/// The placeholder document once it is published (sysml.model/placeholders.hpp);
/// null before. Set once, never cleared.
extern std::atomic<const BasicDocument*> published_placeholder_document;

/// Contract failure "Placeholders are read-only" when the element belongs to
/// the placeholder document: one atomic load and one comparison, in every
/// build. Every operation that writes an element calls it first.
inline void check_writable(const Element& element) noexcept;
}  // namespace detail

/// The change of an element's parent, passed to `on_parent_changed`.
struct ParentChange {
  Element* old_parent = nullptr;
  Element* new_parent = nullptr;
};

/// The change of an element's scoped owner, passed to `on_owner_changed`.
struct OwnerChange {
  Element* old_parent = nullptr;
  Element* new_parent = nullptr;
  Element* old_owner = nullptr;
  Element* new_owner = nullptr;
};

class Element : public BasicAstNode {
 public:
  /// Elements live in their document's pools: never on the heap, never
  /// deleted. A delete expression reaching an element is a contract failure.
  static void* operator new(std::size_t) = delete;
  static void* operator new[](std::size_t) = delete;
  static void operator delete(void* p) noexcept;
  static void operator delete[](void*) = delete;

  /// A live element of `kind` in `document`: no parent, no owner, no names,
  /// no id yet, the kind's default attributes. Only the document's pools
  /// construct elements (GeneratedDocument::create_element).
  Element(GeneratedDocument& document, Types kind) noexcept;
  /// The object a pool puts back into a slot whose new element's
  /// constructor threw: as above, but released.
  Element(GeneratedDocument& document, Types kind, detail::ReleasedSlotTag) noexcept;
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  /// Drops the two names (short name first); BasicAstNode frees the notes.
  ~Element() override;

  // -- Kind and type tests -------------------------------------------------

  [[nodiscard]] Types type_id() const noexcept { return static_cast<Types>(kind()); }

  /// Whether the element's class is T or derives from T (T a metaclass, a
  /// detail class or a mixin): one bit test of the T kinds.
  template <typename T>
  [[nodiscard]] bool is() const noexcept {
    return kind_set_v<T>.contains(type_id());
  }
  /// Whether the element is of any of the classes.
  template <typename... Ts>
  [[nodiscard]] bool is_any() const noexcept {
    return (kind_set_v<Ts> | ...).contains(type_id());
  }

  /// The element as class T after a kind test; an element of another class
  /// is a contract failure ("Cannot cast {} to {}": its kind, T). A handle
  /// over a mixin points to the element (`mixin_cast` reaches the part).
  template <typename T>
  [[nodiscard]] NodeRef<T> cast() noexcept {
    VORLAN_POSTCONDITION_FMT(is<T>(), "Cannot cast {} to {}", type_id(), class_name_v<T>);
    return NodeRef<T>(detail::class_cast<T>(*this));
  }
  template <typename T>
  [[nodiscard]] NodeRef<const T> cast() const noexcept {
    VORLAN_POSTCONDITION_FMT(is<T>(), "Cannot cast {} to {}", type_id(), class_name_v<T>);
    return NodeRef<const T>(detail::class_cast<T>(*this));
  }
  /// The element as one of the classes (a handle to their common class); an
  /// element of none of them is a contract failure ("Cannot cast {} to any
  /// of {}": its kind, the classes joined by ", ").
  // The pack is named T so that a failure reads "is_any<T...>()", as the
  // single-class form reads "is<T>()".
  template <typename... T>
  [[nodiscard]] NodeRef<T...> cast_any() noexcept {
    VORLAN_POSTCONDITION_FMT(is_any<T...>(), "Cannot cast {} to any of {}", type_id(),
                             fmt::join(std::array<std::string_view, sizeof...(T)>{class_name_v<T>...}, ", "));
    return NodeRef<T...>(static_cast<typename NodeRef<T...>::value_type&>(*this));
  }
  template <typename... T>
  [[nodiscard]] NodeRef<const T...> cast_any() const noexcept {
    VORLAN_POSTCONDITION_FMT(is_any<T...>(), "Cannot cast {} to any of {}", type_id(),
                             fmt::join(std::array<std::string_view, sizeof...(T)>{class_name_v<T>...}, ", "));
    return NodeRef<const T...>(static_cast<typename NodeRef<const T...>::value_type&>(*this));
  }

  // -- Document ------------------------------------------------------------

  /// The owning document, uncounted.
  [[nodiscard]] GeneratedDocument& generated_document() const noexcept;

  // -- Attributes ----------------------------------------------------------

  /// A copy of the seven attribute bytes A0 to A6.
  [[nodiscard]] AttributeBytes attribute_bytes() const noexcept { return flags().bytes; }
  /// One field of the attribute bytes (an `attribute::` constant).
  [[nodiscard]] std::uint8_t attribute(const AttributeField& field) const noexcept {
    return static_cast<std::uint8_t>((attribute_byte(field.byte) & field.mask()) >> field.shift);
  }
  /// Stores the low bits of `value` in one field.
  void set_attribute(const AttributeField& field, std::uint8_t value) noexcept {
    const auto old = attribute_byte(field.byte);
    set_attribute_byte(field.byte,
                       static_cast<std::uint8_t>((old & ~field.mask()) | ((value << field.shift) & field.mask())));
  }
  /// The node's byte and word setters, refused for placeholders.
  void set_attribute_byte(std::size_t i, std::uint8_t value) noexcept {
    detail::check_writable(*this);
    BasicAstNode::set_attribute_byte(i, value);
  }
  void set_flag_word(std::uint32_t word) noexcept {
    detail::check_writable(*this);
    BasicAstNode::set_flag_word(word);
  }

  /// Not released: the element is part of its document's model.
  [[nodiscard]] bool is_alive() const noexcept { return !is_released(); }

  /// Semantic resolution state, 0 to 3 (A0 bits 0-1).
  [[nodiscard]] std::uint8_t sema_state() const noexcept { return attribute(attribute::sema_state); }
  /// Stores the low two bits of `state`.
  void set_sema_state(std::uint8_t state) noexcept { set_attribute(attribute::sema_state, state); }
  /// Bit 1 of the sema state: states 2 and 3.
  [[nodiscard]] bool is_implied_included() const noexcept { return (sema_state() & 2u) != 0; }
  /// An implied element (in practice a relationship added by analysis).
  [[nodiscard]] bool is_implied() const noexcept { return attribute(attribute::implied) != 0; }
  void set_implied(bool implied) noexcept { set_attribute(attribute::implied, implied ? 1 : 0); }

  /// Something outside the document (a Python wrapper, an IDE cache, the
  /// JSON reader's id map) holds this element: its document calls its
  /// release hooks before it releases the element. Cleared by the release.
  /// Placeholders are never released and refuse the mark like any write:
  /// holders skip them (`is_placeholder`).
  [[nodiscard]] bool has_outside_reference() const noexcept { return attribute(attribute::outside_reference) != 0; }
  void set_outside_reference(bool held) noexcept { set_attribute(attribute::outside_reference, held ? 1 : 0); }

  // -- Names ---------------------------------------------------------------

  /// The declared name: present when it was declared and is not empty.
  [[nodiscard]] std::optional<StringID> declared_name() const;
  [[nodiscard]] std::optional<StringID> declared_short_name() const;
  /// The effective name: present when not empty, declared or not.
  [[nodiscard]] std::optional<StringID> name() const;
  [[nodiscard]] std::optional<StringID> short_name() const;
  /// Declares a name: absent means none; the declared bit is set exactly
  /// when the new name is not empty.
  void set_declared_name(std::optional<StringID> name);
  void set_declared_short_name(std::optional<StringID> name);
  /// Sets an effective name without touching the declared bit (semantic
  /// analysis).
  void set_name(std::optional<StringID> name);
  void set_short_name(std::optional<StringID> name);

  // -- Names from the root (sysml.model/paths.hpp) ---------------------------

  /// `build_qualified_name`: absent when a step has no usable name.
  [[nodiscard]] std::optional<QualifiedName> qualified_name() const;
  /// `build_path`.
  [[nodiscard]] Path path() const;

  // -- Identity ------------------------------------------------------------

  /// The element's id: the stored one, else the one its document, top-level
  /// namespace and path give (sysml.model/element_ids.hpp), stored on first
  /// request; concurrent first requests agree on one id.
  [[nodiscard]] UUID element_id() const;
  /// The stored id; nil when none is stored yet.
  [[nodiscard]] UUID stored_element_id() const noexcept;
  /// Stores an id (readers of serialised models, the Python bindings).
  void set_element_id(const UUID& id) noexcept;
  /// Stores `id` unless an id is stored already; answers the stored id.
  UUID store_missing_element_id(const UUID& id) const noexcept;

  // -- Ownership -----------------------------------------------------------

  /// The element that owns this one in the ownership tree; none until owned.
  [[nodiscard]] Element* scoped_owner() const noexcept { return scoped_owner_; }
  /// The parent as an element (an owning relationship, or a relationship's
  /// owning element); none for a root or a detached element.
  [[nodiscard]] Element* parent_element() const noexcept { return static_cast<Element*>(parent_ptr()); }
  /// The parent when it is an owning membership.
  [[nodiscard]] Element* owning_membership() const noexcept;
  /// The parent when it is a relationship and this element is no
  /// `Annotation` (annotations are owned by their annotating element
  /// through no owning relationship).
  [[nodiscard]] Element* owning_relationship() const noexcept;
  /// The owning related element of the owning relationship (for a member,
  /// the namespace of its membership); none without owning relationship.
  [[nodiscard]] Element* owner() const noexcept;
  /// The owner when it is a namespace.
  [[nodiscard]] Namespace* owning_namespace() const noexcept;
  /// The element itself or one of its scoped owners is a LibraryPackage.
  [[nodiscard]] bool is_library_element() const noexcept;

  /// Attaches `child` to `parent` and recomputes the child's scoped owner
  /// (`owner` when given; else the parent's parent for an owning
  /// relationship parent; else the parent). A released child is revived
  /// first. Refuses (contract failures) a released parent ("Invalid owner -
  /// must be alive!"), a child that has another parent ("Cannot steal
  /// ownership!": detach it first) and a child of another document ("Can
  /// only own elements in the same document!"). A child that already has
  /// this parent is left as it is.
  static void take_ownership(Element& parent, Element& child, Element* owner = nullptr);
  /// The checking twin of `take_ownership`'s preconditions: the parent is
  /// alive, the child has no other parent and lives in the same document.
  /// Boundaries that take elements from users call it first.
  [[nodiscard]] static bool can_take_ownership(const Element& parent, const Element& child) noexcept;
  /// Takes `child` out of the ownership tree without releasing it: clears
  /// its parent (`on_parent_changed` {old parent, none}) and then its scoped
  /// owner, if set (`on_owner_changed` {old parent, none, old owner, none}).
  /// A child without parent and owner is left alone. The relationship
  /// operations call it before they release or hand the child on.
  static void detach(Element& child);

  /// Whether the element is a namespace whose scoped-owner chain of names
  /// matches `segments` (last segment = this element) up to a root
  /// namespace. Either the name or the short name of each owner matches.
  [[nodiscard]] bool matches_qualified_name(std::span<const StringID> segments) const noexcept;
  [[nodiscard]] bool matches_qualified_name(std::span<const std::string_view> segments) const noexcept;

  /// Takes a released element back into use in its slot: clears the
  /// released bit and the cached id (under the id lock). The document's
  /// slot bookkeeping is GeneratedDocument::vreuse's.
  void revive() noexcept;

  // -- Virtual operations --------------------------------------------------

  /// Adapts the language-independent visitor and calls the typed visit.
  VisitAction do_visit(AstNodeVisitor<BasicAstNode>& visitor) const final;
  /// Restores the kind's defaults (plus the released bit), clears the
  /// scoped owner and the names; keeps the id. Classes that add fields reset
  /// them and then call their base's do_reset.
  void do_reset() override;

  /// The typed visit: `visit_children` with the visitor.
  virtual VisitAction do_visit(AstNodeVisitor<Element>& visitor) const;
  virtual void on_parent_changed(const ParentChange& change);
  virtual void on_owner_changed(const OwnerChange& change);
  /// A child relationship (and its related element, if any) was attached.
  virtual void on_child_attached(Element& relationship, Element* related);
  virtual void on_child_detached(Element& relationship, Element* related);
  // The four visits give the element's owned elements in source order and
  // stop when the visitor says so. Element has none; the classes that own
  // children override them.
  virtual VisitAction visit_owned(AstNodeVisitor<Element>& visitor) const;
  virtual VisitAction visit_body_relationships(AstNodeVisitor<Element>& visitor) const;
  virtual VisitAction visit_body(AstNodeVisitor<Element>& visitor) const;
  virtual VisitAction visit_children(AstNodeVisitor<Element>& visitor) const;
  /// After a name (`is_name`) or short name changed from `old_name` to
  /// `new_name`.
  virtual void on_name_changed(bool is_name, const StringID& old_name, const StringID& new_name);

#include "sysml.model/generated/members/element.inc"

 private:
  friend struct detail::ElementLayout;

  void store_name(StringID& field, bool is_name, StringID name);
  void notify_owning_namespace(const StringID& old_name, const StringID& new_name);
  void set_declared(bool is_name, std::optional<StringID> name);
  void lock_id() const noexcept;
  void unlock_id() const noexcept { id_lock_.store(0, std::memory_order_release); }

  Element* scoped_owner_ = nullptr;
  mutable std::atomic<std::uint32_t> id_lock_{0};
  mutable UUID id_{};
  StringID declared_name_;
  StringID declared_short_name_;
};

namespace detail {

inline void check_writable(const Element& element) noexcept {
  const BasicDocument* const placeholders = published_placeholder_document.load(std::memory_order_acquire);
  VORLAN_PRECONDITION_MSG(placeholders == nullptr || element.document_ptr() != placeholders,
                          "Placeholders are read-only");
}

/// Where the Element part lies in an element class: the offset of one of
/// Element's own members in T minus its offset in Element, 0 for every
/// class of the tree (checked per class in generated/class_checks.cpp).
struct ElementLayout {
  template <typename T>
  static constexpr std::ptrdiff_t element_offset() noexcept {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    return static_cast<std::ptrdiff_t>(offsetof(T, scoped_owner_)) -
           static_cast<std::ptrdiff_t>(offsetof(Element, scoped_owner_));
#pragma GCC diagnostic pop
  }
};

}  // namespace detail
}  // namespace vorlan::sysml

// Every "{}" of an element (or an element handle) prints its location text.
#include "sysml.model/element_text.hpp"
