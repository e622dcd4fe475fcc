#include "sysml.model/types/element.hpp"

#include <array>
#include <string>
#include <utility>

#include <boost/uuid/nil_generator.hpp>

#include "sysml.model/element_ids.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/relationship.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vorlan::sysml {

namespace {

inline void cpu_pause() noexcept {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

void set_defaults(Element& element, Types kind) noexcept {
  const AttributeBytes& defaults = kind_traits(kind).default_attributes;
  // A0..A3 are one word.
  element.set_flag_word(std::uint32_t{defaults[0]} | std::uint32_t{defaults[1]} << 8 |
                        std::uint32_t{defaults[2]} << 16 | std::uint32_t{defaults[3]} << 24);
  for (std::size_t i = 4; i < defaults.size(); ++i) element.set_attribute_byte(i, defaults[i]);
}

}  // namespace

void Element::operator delete(void* /*p*/) noexcept {
  ::vorlan::detail::contract_failed_msg("Precondition failed: false", std::source_location::current(),
                              "Elements live in their document's pools and are never deleted");
}

Element::Element(GeneratedDocument& document, Types kind) noexcept
    : BasicAstNode(document, std::to_underlying(kind)) {
  set_defaults(*this, kind);
}

Element::Element(GeneratedDocument& document, Types kind, detail::ReleasedSlotTag) noexcept
    : Element(document, kind) {
  set_released(true);
}

Element::~Element() = default;

GeneratedDocument& Element::generated_document() const noexcept {
  return static_cast<GeneratedDocument&>(document_ref());
}

// -- Names ------------------------------------------------------------------

std::optional<StringID> Element::declared_name() const {
  if (attribute(attribute::name_declared) == 0 || declared_name_.is_empty()) return std::nullopt;
  return declared_name_;
}

std::optional<StringID> Element::declared_short_name() const {
  if (attribute(attribute::short_name_declared) == 0 || declared_short_name_.is_empty()) return std::nullopt;
  return declared_short_name_;
}

std::optional<StringID> Element::name() const {
  if (declared_name_.is_empty()) return std::nullopt;
  return declared_name_;
}

std::optional<StringID> Element::short_name() const {
  if (declared_short_name_.is_empty()) return std::nullopt;
  return declared_short_name_;
}

void Element::set_declared(bool is_name, std::optional<StringID> name) {
  StringID value = name ? std::move(*name) : StringID();
  set_attribute(is_name ? attribute::name_declared : attribute::short_name_declared, value.is_empty() ? 0 : 1);
  store_name(is_name ? declared_name_ : declared_short_name_, is_name, std::move(value));
}

void Element::set_declared_name(std::optional<StringID> name) { set_declared(true, std::move(name)); }
void Element::set_declared_short_name(std::optional<StringID> name) { set_declared(false, std::move(name)); }
void Element::set_name(std::optional<StringID> name) {
  store_name(declared_name_, true, name ? std::move(*name) : StringID());
}
void Element::set_short_name(std::optional<StringID> name) {
  store_name(declared_short_name_, false, name ? std::move(*name) : StringID());
}

void Element::store_name(StringID& field, bool is_name, StringID name) {
  detail::check_writable(*this);
  if (field == name) return;
  const StringID old = std::exchange(field, std::move(name));
  notify_owning_namespace(old, field);
  on_name_changed(is_name, old, field);
}

// -- Identity ------------------------------------------------------------------

void Element::lock_id() const noexcept {
  unsigned backoff = 1;
  while (id_lock_.exchange(1, std::memory_order_acquire) != 0) {
    while (id_lock_.load(std::memory_order_relaxed) != 0) {
      for (unsigned i = 0; i < backoff; ++i) cpu_pause();
      if (backoff < 64) backoff *= 2;
    }
  }
}

UUID Element::element_id() const {
  const UUID stored = stored_element_id();
  if (!stored.is_nil()) return stored;
  // Computed without the lock: several readers may compute at once; they
  // compute the same id, and the first to store wins.
  const auto library_id = standard_library_element_id(*this);
  return store_missing_element_id(library_id ? *library_id : make_element_id(*this));
}

UUID Element::stored_element_id() const noexcept {
  lock_id();
  const UUID stored = id_;
  unlock_id();
  return stored;
}

UUID Element::store_missing_element_id(const UUID& id) const noexcept {
  lock_id();
  if (id_.is_nil()) id_ = id;
  const UUID result = id_;
  unlock_id();
  return result;
}

void Element::set_element_id(const UUID& id) noexcept {
  detail::check_writable(*this);
  lock_id();
  id_ = id;
  unlock_id();
}

void Element::revive() noexcept {
  detail::check_writable(*this);
  set_released(false);
  lock_id();
  id_ = boost::uuids::nil_uuid();
  unlock_id();
}

// -- Names from the root -------------------------------------------------------------

std::optional<QualifiedName> Element::qualified_name() const { return build_qualified_name(*this); }

Path Element::path() const { return build_path(*this); }

// -- Ownership -----------------------------------------------------------------

Element* Element::owning_membership() const noexcept {
  Element* parent = parent_element();
  return parent != nullptr && parent->is<OwningMembership>() ? parent : nullptr;
}

Element* Element::owning_relationship() const noexcept {
  Element* parent = parent_element();
  if (parent == nullptr || type_id() == Types::Annotation) return nullptr;
  return parent->is<Relationship>() ? parent : nullptr;
}

Element* Element::owner() const noexcept {
  Element* relationship = owning_relationship();
  return relationship != nullptr ? static_cast<Relationship*>(relationship)->owning_related_element() : nullptr;
}

Namespace* Element::owning_namespace() const noexcept {
  Element* o = owner();
  return o != nullptr && o->is<Namespace>() ? static_cast<Namespace*>(o) : nullptr;
}

void Element::notify_owning_namespace(const StringID& old_name, const StringID& new_name) {
  // The member-name index of the namespace this element is a member of:
  // the key is the owning membership, or the element itself when it is a
  // plain Membership (an alias carries its own names).
  Element* const ns = scoped_owner_;
  if (ns == nullptr || !ns->is<Namespace>()) return;
  Element* key = owning_membership();
  if (key == nullptr && type_id() == Types::Membership && parent_element() == ns) key = this;
  if (key == nullptr) return;
  if (key != this && key->scoped_owner_ != ns) return;
  static_cast<Namespace&>(*ns).on_member_name_changed(*key, old_name, new_name);
}

bool Element::is_library_element() const noexcept {
  for (const Element* e = this; e != nullptr; e = e->scoped_owner_) {
    if (e->type_id() == Types::LibraryPackage) return true;
  }
  return false;
}

void Element::take_ownership(Element& parent, Element& child, Element* owner) {
  detail::check_writable(parent);
  detail::check_writable(child);
  VORLAN_PRECONDITION_MSG(parent.is_alive(), "Invalid owner - must be alive!");
  VORLAN_PRECONDITION_MSG(child.parent_ptr() == nullptr || child.parent_ptr() == &parent, "Cannot steal ownership!");
  VORLAN_PRECONDITION_MSG(&child.document_ref() == &parent.document_ref(),
                          "Can only own elements in the same document!");
  if (child.is_released()) child.generated_document().vreuse(child);
  if (child.parent_ptr() == &parent) return;

  Element* const old_parent = child.parent_element();
  child.set_parent(&parent);
  child.on_parent_changed(ParentChange{old_parent, &parent});

  Element* new_owner = owner;
  if (new_owner == nullptr) {
    Element* grandparent = parent.parent_element();
    new_owner = kind_sets::owning_relationship.contains(parent.type_id()) ? grandparent : &parent;
  }
  if (new_owner != child.scoped_owner_) {
    Element* const old_owner = std::exchange(child.scoped_owner_, new_owner);
    child.on_owner_changed(OwnerChange{old_parent, &parent, old_owner, new_owner});
  }
}

bool Element::can_take_ownership(const Element& parent, const Element& child) noexcept {
  return parent.is_alive() && (child.parent_ptr() == nullptr || child.parent_ptr() == &parent) &&
         &child.document_ref() == &parent.document_ref();
}

void Element::detach(Element& child) {
  detail::check_writable(child);
  Element* const old_parent = child.parent_element();
  if (old_parent != nullptr) {
    child.set_parent(nullptr);
    child.on_parent_changed(ParentChange{old_parent, nullptr});
  }
  if (child.scoped_owner_ != nullptr) {
    Element* const old_owner = std::exchange(child.scoped_owner_, nullptr);
    child.on_owner_changed(OwnerChange{old_parent, nullptr, old_owner, nullptr});
  }
}

namespace {

template <typename Segment>
bool matches_segments(const Element& element, std::span<const Segment> segments) noexcept {
  const Element* q = element.is<Namespace>() ? &element : nullptr;
  if (q == nullptr) return false;
  for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
    if (q == nullptr) break;
    const auto name = q->name().value_or(StringID());
    const auto short_name = q->short_name().value_or(StringID());
    if (!(name == *it) && !(short_name == *it)) return false;
    const Element* owner = q->scoped_owner();
    q = owner != nullptr && owner->is<Namespace>() ? owner : nullptr;
  }
  return q != nullptr && q->parent_ptr() == nullptr;
}

}  // namespace

bool Element::matches_qualified_name(std::span<const StringID> segments) const noexcept {
  return matches_segments(*this, segments);
}

bool Element::matches_qualified_name(std::span<const std::string_view> segments) const noexcept {
  return matches_segments(*this, segments);
}

// -- Virtual operations ------------------------------------------------------------

namespace {

// Hands the typed batches to a language-independent visitor. Element is the
// first part of every element, and BasicAstNode the first of Element, so the
// pointers keep their values; they are copied rather than reinterpreted.
class BasicVisitorAdapter final : public AstNodeVisitor<Element> {
 public:
  explicit BasicVisitorAdapter(AstNodeVisitor<BasicAstNode>& inner) noexcept : inner_(inner) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    return forward(nodes, [&](std::span<BasicAstNode* const> chunk, std::size_t) { return inner_.visit(chunk); });
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> kinds, std::span<Element* const> nodes) override {
    return forward(nodes, [&](std::span<BasicAstNode* const> chunk, std::size_t first) {
      return inner_.visit(kinds.subspan(first, chunk.size()), chunk);
    });
  }

 private:
  static constexpr std::size_t chunk_size = 32;

  template <typename F>
  VisitAction forward(std::span<Element* const> nodes, F&& f) {
    std::array<BasicAstNode*, chunk_size> buffer;
    VisitAction action = inner_.state();
    for (std::size_t first = 0; first < nodes.size() && action == VisitAction::Continue; first += chunk_size) {
      const std::size_t n = std::min(chunk_size, nodes.size() - first);
      for (std::size_t i = 0; i < n; ++i) buffer[i] = nodes[first + i];
      action = f(std::span<BasicAstNode* const>(buffer.data(), n), first);
    }
    return action;
  }

  AstNodeVisitor<BasicAstNode>& inner_;
};

}  // namespace

VisitAction Element::do_visit(AstNodeVisitor<BasicAstNode>& visitor) const {
  if (visitor.stopped()) return VisitAction::Stop;
  BasicVisitorAdapter adapter(visitor);
  do_visit(static_cast<AstNodeVisitor<Element>&>(adapter));
  return visitor.state();
}

VisitAction Element::do_visit(AstNodeVisitor<Element>& visitor) const { return visit_children(visitor); }

void Element::do_reset() {
  // The kind's own defaults (an expose's visibility, a literal's
  // evaluability, a usage's composite flag ...), not Element's: a revived
  // element must be what a new one of its kind is.
  set_defaults(*this, type_id());
  set_released(true);
  BasicAstNode::do_reset();
  scoped_owner_ = nullptr;
  declared_name_.release();
  declared_short_name_.release();
}

void Element::on_parent_changed(const ParentChange& /*change*/) {}
void Element::on_owner_changed(const OwnerChange& /*change*/) {}
void Element::on_child_attached(Element& /*relationship*/, Element* /*related*/) {}
void Element::on_child_detached(Element& /*relationship*/, Element* /*related*/) {}
VisitAction Element::visit_owned(AstNodeVisitor<Element>& visitor) const { return visitor.state(); }
VisitAction Element::visit_body_relationships(AstNodeVisitor<Element>& visitor) const { return visitor.state(); }
VisitAction Element::visit_body(AstNodeVisitor<Element>& visitor) const { return visitor.state(); }
VisitAction Element::visit_children(AstNodeVisitor<Element>& visitor) const { return visitor.state(); }
void Element::on_name_changed(bool /*is_name*/, const StringID& /*old_name*/, const StringID& /*new_name*/) {}

}  // namespace vorlan::sysml
