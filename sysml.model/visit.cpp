#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

// -- Filters ------------------------------------------------------------------------------

namespace detail {
bool kind_in(const Element& element, const KindSet& kinds) noexcept { return kinds.contains(element.type_id()); }
}  // namespace detail

namespace filters {
bool IsAssumption::operator()(const Element& relationship, const Element& /*element*/) const noexcept {
  return relationship.is<RequirementConstraintMembership>() &&
         relationship.attribute(attribute::requirement_constraint_kind) ==
             static_cast<std::uint8_t>(RequirementConstraintKind::Assumption);
}
bool IsRequirement::operator()(const Element& relationship, const Element& /*element*/) const noexcept {
  return relationship.is<RequirementConstraintMembership>() &&
         relationship.attribute(attribute::requirement_constraint_kind) ==
             static_cast<std::uint8_t>(RequirementConstraintKind::Requirement);
}
bool IsEnd::operator()(const Element& /*relationship*/, const Element& element) const noexcept {
  return element.is<Feature>() && static_cast<const Feature&>(element).is_end();
}
bool IsDirected::operator()(const Element& /*relationship*/, const Element& element) const noexcept {
  return element.is<Feature>() && static_cast<const Feature&>(element).has_direction();
}
bool IsMetadata::operator()(const Element& /*relationship*/, const Element& element) const noexcept {
  return element.type_id() == Types::MetadataFeature || element.type_id() == Types::MetadataUsage;
}
bool WithDirection::operator()(const Element& /*relationship*/, const Element& element) const noexcept {
  return element.is<Feature>() && static_cast<const Feature&>(element).is_direction(direction);
}
}  // namespace filters

// -- Acceptance ---------------------------------------------------------------------------

bool passes_visibility_filter(const Element& relationship, std::uint8_t min_visibility, bool include_implied) noexcept {
  if (min_visibility != 0) {
    const auto visibility = static_cast<std::uint8_t>(static_cast<const Relationship&>(relationship).visibility());
    if (visibility < min_visibility) return false;
    if (include_implied) return true;
  } else if (include_implied) {
    return true;
  }
  return !relationship.is_implied();
}

Element* related_end(const Element& relationship) noexcept {
  const auto& r = static_cast<const Relationship&>(relationship);
  auto& mutable_r = const_cast<Relationship&>(r);  // the walk hands out what the caller's form allows
  const ElementSpan<Element> ends = relationship.type_id() == Types::Annotation ? mutable_r.sources_mut()
                                                                                : mutable_r.targets_mut();
  for (Element* e : ends) {
    if (e != nullptr) return e;
    break;
  }
  return nullptr;
}

bool member_feature_resolved(const Element& feature, RefCache& cache) {
  const bool inserted = cache.insert(&feature);
  // What the feature redefines is hidden from here on, met or not.
  const GenericRelatedElements& heritage = static_cast<const Type&>(feature).heritage_list();
  const auto kinds = heritage.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] != Types::Redefinition) continue;
    const Element* redefined = heritage.elements()[i];
    if (redefined == nullptr || !class_kinds::Feature.contains(heritage.element_kinds()[i])) continue;
    cache.insert(redefined);
    if (redefined->type_id() == Types::Feature) {
      if (const Feature* last = static_cast<const Feature&>(*redefined).last_chaining_feature()) cache.insert(last);
    }
  }
  return inserted;
}

Element* member_feature(const Element& membership, RefCache* cache) {
  Element* member = static_cast<const Membership&>(membership).member_element_mut_unchecked();
  if (member == nullptr || !member->is<Feature>()) return nullptr;
  if (cache != nullptr && !member_feature_resolved(*member, *cache)) return nullptr;
  return member;
}

// -- The driver ----------------------------------------------------------------------------

namespace {

// Restores a visitor's acceptance state when a walk ends, however it ends.
class VisitorState {
 public:
  explicit VisitorState(ChildrenVisitor& visitor) noexcept
      : visitor_(&visitor), min_visibility_(visitor.min_visibility), cache_(visitor.cache) {}
  VisitorState(const VisitorState&) = delete;
  VisitorState& operator=(const VisitorState&) = delete;
  ~VisitorState() {
    visitor_->min_visibility = min_visibility_;
    visitor_->cache = cache_;
  }

 private:
  ChildrenVisitor* visitor_;
  std::uint8_t min_visibility_;
  RefCache* cache_;
};

void apply(const Element& node, std::uint32_t traversal, ChildrenVisitor& visitor) {
  switch (traversal) {
    case 0:
      (void)node.visit_children(visitor);
      break;
    case 1:
      (void)node.visit_owned(visitor);
      break;
    case 2:
      (void)node.visit_body_relationships(visitor);
      break;
    case 3:
      (void)node.visit_body(visitor);
      break;
    case 4:
      (void)detail::visit_rows(node.cast<Type>()->heritage_list(), visitor);
      break;
    case 5:
      (void)detail::visit_rows(node.cast<Type>()->type_relationships_list(), visitor);
      break;
    default:
      break;
  }
}

// Meets the element's own features without yielding them, so that what
// they redefine is hidden in a walk of the supertypes only.
class CacheFiller final : public ChildrenVisitor {
 public:
  explicit CacheFiller(RefCache& cache) noexcept { this->cache = &cache; }

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> relationships) override {
    for (Element* relationship : relationships) {
      if (class_kinds::FeatureMembership.contains(relationship->type_id())) (void)member_feature(*relationship, cache);
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> relationships) override {
    return do_visit_nodes(relationships);
  }
  VisitAction do_visit_rows(std::span<const std::uint8_t> relationship_kinds, std::span<const std::uint8_t> element_kinds,
                            std::span<Element* const>, std::span<Element* const> elements) override {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (elements[i] != nullptr && class_kinds::FeatureMembership.contains(static_cast<Types>(relationship_kinds[i])) &&
          class_kinds::Feature.contains(static_cast<Types>(element_kinds[i]))) {
        (void)member_feature_resolved(*elements[i], *cache);
      }
    }
    return VisitAction::Continue;
  }
};

void walk(const Element& node, std::uint32_t traversal, std::uint32_t inherited, bool own, ChildrenVisitor& visitor) {
  if (inherited == 0) {
    apply(node, traversal, visitor);
    return;
  }
  VisitorState restore(visitor);
  const bool is_type = node.is<Type>();
  RefCache cache = is_type ? RefCache::borrow() : RefCache();
  if (is_type) visitor.cache = &cache;
  if (inherited != 2) {
    apply(node, traversal, visitor);
  } else if (is_type) {
    CacheFiller filler(cache);
    apply(node, traversal, filler);
  }
  if (visitor.stopped() || !is_type) return;
  // Private members of supertypes are not inherited.
  visitor.min_visibility = std::max<std::uint8_t>(visitor.min_visibility, 1);
  Type::HeritageStream stream(static_cast<const Type&>(node),
                              Type::HeritageStream::skip_visited |
                                  (visitor.include_implied ? Type::HeritageStream::include_implied : 0u));
  while (const auto entry = stream.next()) {
    if (!own && entry->relationship->is_implied()) {
      stream.pop();
      continue;
    }
    // Each supertype gets a fresh scope at its depth: what a sibling branch
    // met does not hide this one's features; what the path above met does.
    cache.set_depth(entry->depth - 1);
    cache.push_scope();
    apply(*entry->target, traversal, visitor);
    if (visitor.stopped()) break;
  }
}

}  // namespace

void visit_related(const Element& element, std::uint32_t mode, ChildrenVisitor& visitor,
                   ChildrenVisitor* import_visitor, std::span<Element* const>* filters_slot) {
  const std::uint32_t traversal = visit_mode::traversal(mode);
  if (traversal > 5) return;
  const std::uint32_t inherited = visit_mode::inherited(mode);
  const std::uint32_t imports = visit_mode::imports(mode);
  if (imports != 2) walk(element, traversal, inherited, true, visitor);
  if (imports == 0) return;
  ChildrenVisitor& iv = import_visitor != nullptr ? *import_visitor : visitor;
  if (import_visitor == nullptr) filters_slot = nullptr;
  if (iv.stopped() || !element.is<Namespace>()) return;
  VisitorState restore(iv);
  std::uint32_t options = visit_mode::import_kinds(mode) != 0 ? Namespace::ImportStream::exposes_only : 0u;
  if (filters_slot != nullptr) options |= Namespace::ImportStream::collect_filters;
  Namespace::ImportStream stream(static_cast<const Namespace&>(element), options);
  while (const auto entry = stream.next()) {
    iv.min_visibility = entry->node.import_all ? 0 : 2;
    if (filters_slot != nullptr) *filters_slot = entry->filters;
    Element* node = entry->node.target;
    const Element* descend = nullptr;
    std::uint32_t descend_inherited = 0;
    if (class_kinds::Membership.contains(entry->node.kind)) {
      (void)iv.visit(std::span<Element* const>(&node, 1));
      if (entry->node.recursive) {
        const Element* member = static_cast<const Membership&>(*node).member_element();
        if (member != nullptr && member->is<Namespace>()) {
          descend = member;
          descend_inherited = 1;
        }
      }
    } else {
      (void)node->visit_children(iv);
      if (entry->node.recursive) {
        descend = node;
        descend_inherited = 2;
      }
    }
    if (iv.stopped()) return;
    if (descend != nullptr) {
      walk(*descend, traversal, descend_inherited, false, iv);
      if (iv.stopped()) return;
    }
  }
}

}  // namespace vorlan::sysml
