#include "sysml.model/related_elements.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "sysml.model/class_info.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/runtime_util.hpp"

namespace vorlan::sysml {

namespace {

// "A | B": the classes a message names as expected.
struct ClassList {
  std::span<const Types> kinds;
};

}  // namespace
}  // namespace vorlan::sysml

template <>
struct fmt::formatter<vorlan::sysml::ClassList> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::sysml::ClassList& list, FormatContext& ctx) const {
    return fmt::format_to(ctx.out(), "{}", fmt::join(list.kinds, " | "));
  }
};

namespace vorlan::sysml {

const RelatedElementsConfig& owner_list_config(OwnerList list) noexcept {
  switch (list) {
    case OwnerList::Children:
      return configs::namespace_children;
    case OwnerList::Heritage:
      return configs::heritage;
    case OwnerList::TypeRelationships:
      return configs::type_relationships;
    case OwnerList::About:
      return configs::about;
  }
  VORLAN_UNREACHABLE();
}

std::string_view owner_list_name(OwnerList list) noexcept {
  switch (list) {
    case OwnerList::Children:
      return "children";
    case OwnerList::Heritage:
      return "heritage";
    case OwnerList::TypeRelationships:
      return "type relationships";
    case OwnerList::About:
      return "about";
  }
  return "unknown";
}

GenericRelatedElements* owner_list(Element& owner, OwnerList list) noexcept {
  switch (list) {
    case OwnerList::Children:
      return owner.is<Namespace>() ? &static_cast<Namespace&>(owner).children_list_mut() : nullptr;
    case OwnerList::Heritage:
      return owner.is<Type>() ? &static_cast<Type&>(owner).heritage_list_mut() : nullptr;
    case OwnerList::TypeRelationships:
      return owner.is<Type>() ? &static_cast<Type&>(owner).type_relationships_list_mut() : nullptr;
    case OwnerList::About:
      if (!owner.is<AnnotatingElementMixin>()) return nullptr;
      return &mixin_cast<AnnotatingElementMixin>(owner)->about_list_mut();
  }
  return nullptr;
}

std::optional<detail::RelatedElements> owner_list_adapter(Element& owner, OwnerList list) noexcept {
  GenericRelatedElements* const rows = owner_list(owner, list);
  if (rows == nullptr) return std::nullopt;
  return detail::RelatedElements(owner, *rows, owner_list_config(list));
}

namespace detail {

// -- Checks ---------------------------------------------------------------------------

bool RelatedElements::check_valid_relationship_type(Types relationship, const Config& config) noexcept {
  return config.relationships.contains(relationship);
}

bool RelatedElements::check_valid_target_type(Types element, const Config& config) noexcept {
  return config.elements.contains(element);
}

bool RelatedElements::check_valid_ownership(Types relationship, Ownership ownership, bool must_own) noexcept {
  if (!must_own || ownership == Ownership::Owned) return true;
  return ownership == Ownership::AsKind && kind_sets::owning_relationship.contains(relationship);
}

bool RelatedElements::owns_target(Types relationship, Ownership ownership) noexcept {
  switch (ownership) {
    case Ownership::Owned:
      return true;
    case Ownership::Referenced:
      return false;
    case Ownership::AsKind:
      return kind_sets::owning_relationship.contains(relationship);
  }
  return false;
}

bool RelatedElements::check_valid_owner(const Element& element) noexcept { return element.is_alive(); }

void RelatedElements::assert_related_element_types(Types relationship, const Config& config, Types element,
                                                   Ownership ownership, bool must_own) noexcept {
  VORLAN_PRECONDITION_FMT(RelatedElements::check_valid_relationship_type(relationship, config),
                          "Invalid relationship type {}, expected {}", relationship,
                          ClassList{config.relationship_classes});
  VORLAN_PRECONDITION_FMT(RelatedElements::check_valid_target_type(element, config),
                          "Invalid target type {}, expected {}", element, ClassList{config.element_classes});
  VORLAN_PRECONDITION_FMT(RelatedElements::check_valid_ownership(relationship, ownership, must_own),
                          "Only OwningMembership or Annotation can own their targets, got {}", relationship);
  VORLAN_PRECONDITION_FMT(is_valid_relationship_target(relationship, element), "Invalid {} target type {}, expected {}",
                          relationship, element, ClassList{relationship_target_types(relationship)});
}

// -- Linking and detaching ------------------------------------------------------------

std::pmr::memory_resource* RelatedElements::resource() const noexcept {
  return owner_->generated_document().memory_resource();
}

Relationship& RelatedElements::new_relationship(Types kind) const {
  Element& element = owner_->generated_document().create_element(kind);
  return *element.cast<Relationship>();
}

void RelatedElements::link(Relationship& relationship, Element& element, Ownership ownership, NameID name) {
  Element::take_ownership(*owner_, relationship);
  const bool owned = owns_target(relationship.type_id(), ownership);
  relationship.set_related_element(NodeRef<Element>(element), RelatedElementOptions{owned ? std::uint8_t{1} : std::uint8_t{0}, name});
  owner_->on_child_attached(relationship, &element);
}

void RelatedElements::detach_pair(Relationship& relationship, Element* element, bool keep) {
  owner_->on_child_detached(relationship, element);
  relationship.reset_related_element(keep);
  // The release rule: an element that still has a parent after the reset
  // (the reset kept it owned) is released when not kept and owned through
  // an OwningMembership kind; references are never released here.
  if (element != nullptr && !keep && element->is_alive() && element->parent_ptr() != nullptr &&
      class_kinds::OwningMembership.contains(relationship.type_id())) {
    detail::detach_owned(*element, false);
  }
  if (relationship.is_alive()) relationship.generated_document().release_tree(relationship);
}

// -- Adding -----------------------------------------------------------------------------

RelatedResult RelatedElements::emplace_relationship(const EmplaceArgs& args) {
  return emplace_relationship_at(list_->size(), args);
}

RelatedResult RelatedElements::emplace_relationship_at(std::size_t position, const EmplaceArgs& args) {
  check_writable(*owner_);
  Relationship& relationship = new_relationship(args.relationship);
  try {
    list_->insert_at_unchecked(position, relationship, args.element, resource());
  } catch (...) {
    // A full list that cannot grow: the new relationship belongs nowhere.
    relationship.generated_document().release_tree(relationship);
    throw;
  }
  link(relationship, args.element, args.ownership, args.name);
  return RelatedResult{relationship.type_id(), args.element.type_id(), &relationship, &args.element};
}

RelatedResult RelatedElements::emplace_relationship_verified(const EmplaceArgs& args, bool must_own) {
  assert_related_element_types(args.relationship, *config_, args.element.type_id(), args.ownership, must_own);
  return emplace_relationship(args);
}

RelatedResult RelatedElements::emplace_relationship_at_verified(std::size_t position, const EmplaceArgs& args,
                                                                bool must_own) {
  assert_related_element_types(args.relationship, *config_, args.element.type_id(), args.ownership, must_own);
  return emplace_relationship_at(position, args);
}

RelatedResult RelatedElements::emplace_element(Types element, Types relationship) {
  Element& created = owner_->generated_document().create_element(element);
  return emplace_relationship(EmplaceArgs{created, relationship, Ownership::Owned, NameID::Regular});
}

RelatedResult RelatedElements::emplace_element_verified(Types element, Types relationship) {
  assert_related_element_types(relationship, *config_, element, Ownership::Owned, true);
  return emplace_element(element, relationship);
}

RelatedResult RelatedElements::insert(Element& relationship, Element& element, Ownership ownership, NameID name) {
  check_writable(*owner_);
  Relationship& typed = *relationship.cast<Relationship>();
  list_->push_back(typed, element, resource());
  link(typed, element, ownership, name);
  return RelatedResult{typed.type_id(), element.type_id(), &typed, &element};
}

RelatedResult RelatedElements::insert_verified(Element& relationship, Element& element, Ownership ownership,
                                               NameID name) {
  assert_related_element_types(relationship.type_id(), *config_, element.type_id(), ownership,
                               ownership == Ownership::Owned);
  return insert(relationship, element, ownership, name);
}

RelatedResult RelatedElements::emplace_filter_package_import() {
  return emplace_element(Types::Package, Types::NamespaceImport);
}

RelatedResult RelatedElements::set_at(std::size_t position, const EmplaceArgs& args) {
  if (position >= list_->size()) return emplace_relationship(args);
  check_writable(*owner_);
  const RelatedPair row = (*list_)[position];
  auto& old_relationship = static_cast<Relationship&>(*row.relationship);
  if (row.relationship_kind == args.relationship) {
    if (row.element == &args.element) return row;
    // The relationship stays; the element it owned goes with it, so that
    // nothing is left alive without an owner.
    owner_->on_child_detached(old_relationship, row.element);
    old_relationship.reset_related_element(false);
    list_->replace_at(position, old_relationship, args.element);
    old_relationship.set_related_element(
        NodeRef<Element>(args.element),
        RelatedElementOptions{owns_target(args.relationship, args.ownership) ? std::uint8_t{1} : std::uint8_t{0},
                              args.name});
    owner_->on_child_attached(old_relationship, &args.element);
    return RelatedResult{old_relationship.type_id(), args.element.type_id(), &old_relationship, &args.element};
  }
  Relationship& relationship = new_relationship(args.relationship);
  detach_pair(old_relationship, row.element, false);
  list_->replace_at(position, relationship, args.element);
  link(relationship, args.element, args.ownership, args.name);
  return RelatedResult{relationship.type_id(), args.element.type_id(), &relationship, &args.element};
}

RelatedResult RelatedElements::push_back_chain(const ChainArgs& args) {
  VORLAN_PRECONDITION_FMT(is_chaining_allowed(args.relationship), "{} cannot be chained", args.relationship);
  check_writable(*owner_);
  Element& feature = owner_->generated_document().create_element(Types::Feature);
  auto chainings = owner_list_adapter(feature, OwnerList::TypeRelationships);
  VORLAN_PRECONDITION_MSG(chainings.has_value(), "Features keep no type relationship list yet");
  for (Element* step : args.chain) {
    chainings->emplace_relationship(EmplaceArgs{*step, Types::FeatureChaining, Ownership::AsKind, NameID::Regular});
  }
  return emplace_relationship(EmplaceArgs{feature, args.relationship, Ownership::Owned, NameID::Regular});
}

// -- Replacing --------------------------------------------------------------------------

Element* RelatedElements::replace_element(Element& relationship, Element& element, const Element* expected,
                                          bool keep) {
  check_writable(*owner_);
  const auto row = list_->find_relationship(relationship);
  if (!row) return nullptr;
  Element* const old = list_->elements()[*row];
  if (expected != nullptr && old != expected) return nullptr;
  auto& typed = static_cast<Relationship&>(relationship);
  list_->replace_at_unchecked(*row, relationship, element);
  owner_->on_child_detached(typed, old);
  // An owned element is released unless kept; a reference is only dropped.
  typed.reset_related_element(keep);
  typed.set_related_element(
      NodeRef<Element>(element),
      RelatedElementOptions{owns_target(typed.type_id(), Ownership::AsKind) ? std::uint8_t{1} : std::uint8_t{0},
                            NameID::Regular});
  owner_->on_child_attached(typed, &element);
  return old;
}

Element* RelatedElements::replace_element_verified(Element& relationship, Element& element, const Element* expected,
                                                   bool keep) {
  assert_related_element_types(relationship.type_id(), *config_, element.type_id(), Ownership::AsKind, false);
  return replace_element(relationship, element, expected, keep);
}

void RelatedElements::check_row_kinds(const Element& relationship, const Element& element) const noexcept {
  VORLAN_PRECONDITION_FMT(RelatedElements::check_valid_relationship_type(relationship.type_id(), *config_),
                          "Invalid relationship type {}, expected {}", relationship.type_id(),
                          ClassList{config_->relationship_classes});
  VORLAN_PRECONDITION_FMT(RelatedElements::check_valid_target_type(element.type_id(), *config_),
                          "Invalid target type {}, expected {}", element.type_id(),
                          ClassList{config_->element_classes});
}

Element* RelatedElements::runtime_replace_relationship_end_non_notifying(const Element& relationship,
                                                                         Element& element) {
  check_row_kinds(relationship, element);
  std::optional<std::size_t> hint;
  return list_->replace_relationship_end(relationship, element, hint);
}

Element* RelatedElements::runtime_replace_relationship_end(Element& relationship, Element& element,
                                                           std::optional<std::size_t>& hint, NameID name) {
  check_row_kinds(relationship, element);
  check_writable(*owner_);
  Element* const previous = list_->replace_relationship_end(relationship, element, hint);
  if (previous == nullptr) return nullptr;
  auto& typed = static_cast<Relationship&>(relationship);
  owner_->on_child_detached(typed, previous);
  typed.reset_related_element(false);
  typed.set_related_element(NodeRef<Element>(element), RelatedElementOptions::referencing(name));
  owner_->on_child_attached(typed, &element);
  return previous;
}

// -- Removing ---------------------------------------------------------------------------

Element* RelatedElements::remove_row(std::size_t index, bool keep) {
  check_writable(*owner_);
  const RelatedPair row = (*list_)[index];
  detach_pair(static_cast<Relationship&>(*row.relationship), row.element, keep);
  (void)list_->extract_at(index);
  return row.element;
}

Element* RelatedElements::remove_at(std::size_t index, bool keep) {
  if (index >= list_->size()) return nullptr;
  return remove_row(index, keep);
}

Element* RelatedElements::remove_element(const Element& element, bool keep) {
  const auto row = list_->find_element(element);
  return row ? remove_row(*row, keep) : nullptr;
}

Element* RelatedElements::remove_relationship(const Element& relationship, bool keep) {
  const auto row = list_->find_relationship(relationship);
  return row ? remove_row(*row, keep) : nullptr;
}

void RelatedElements::clear() {
  while (!list_->empty()) remove_row(list_->size() - 1, false);
}

void RelatedElements::reserve(std::size_t n) { list_->reserve(n, resource()); }

}  // namespace detail
// -- Runtime rows ---------------------------------------------------------------------------

void RuntimeRelatedElements::check_relationship(const Element& relationship) const noexcept {
  VORLAN_PRECONDITION_FMT(relationships_->contains(relationship.type_id()), "Invalid relationship type {}",
                          relationship.type_id());
}

void RuntimeRelatedElements::runtime_push_back(Element& relationship, Element& element,
                                               std::pmr::memory_resource* resource) {
  check_relationship(relationship);
  rows_->push_back(relationship, element, resource != nullptr ? resource : resource_);
}

Element* RuntimeRelatedElements::runtime_replace_at(std::size_t index, Element& relationship, Element& element) {
  check_relationship(relationship);
  return rows_->replace_at(index, relationship, element);
}

Element* RuntimeRelatedElements::replace_element(const Element& relationship, Element& element) {
  std::optional<std::size_t> hint;
  return rows_->replace_relationship_end(relationship, element, hint);
}

RuntimeRelatedElements::Snapshot RuntimeRelatedElements::snapshot() const noexcept {
  return Snapshot{rows_->size(), rows_->relationship_kinds().data(), rows_->element_kinds().data(),
                  rows_->relationships().data(), rows_->elements().data()};
}

}  // namespace vorlan::sysml
