#include "sysml.model/types/feature.hpp"

#include <algorithm>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

namespace {
constexpr std::uint8_t no_direction = 3;

std::optional<FeatureDirectionKind> as_direction(std::uint8_t bits) noexcept {
  if (bits == no_direction) return std::nullopt;
  return static_cast<FeatureDirectionKind>(bits);
}

// The first (or last) row of a kind in a list.
std::optional<std::size_t> find_row(const GenericRelatedElements& rows, Types kind, bool last) noexcept {
  const auto kinds = rows.relationship_kinds();
  if (last) {
    for (std::size_t i = kinds.size(); i-- > 0;) {
      if (kinds[i] == kind) return i;
    }
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == kind) return i;
  }
  return std::nullopt;
}

std::optional<TypedRef<const Feature>> feature_at(const GenericRelatedElements& rows, std::optional<std::size_t> row) {
  if (!row) return std::nullopt;
  const Element* element = rows.elements()[*row];
  const Types kind = rows.element_kinds()[*row];
  if (element == nullptr || !class_kinds::Feature.contains(kind)) return std::nullopt;
  return TypedRef<const Feature>(kind, static_cast<const Feature&>(*element));
}

const Feature* ptr(const std::optional<TypedRef<const Feature>>& ref) noexcept {
  return ref ? ref->get() : nullptr;
}
}  // namespace

Feature::~Feature() = default;

// -- Attributes ------------------------------------------------------------------------------

#define VORLAN_FEATURE_FLAG_SETTER(name, field)          \
  void Feature::name(bool value) noexcept {              \
    detail::check_writable(*this);                       \
    set_attribute(attribute::field, value ? 1 : 0);      \
  }
VORLAN_FEATURE_FLAG_SETTER(set_is_nonunique, nonunique)
VORLAN_FEATURE_FLAG_SETTER(set_is_ordered, ordered)
VORLAN_FEATURE_FLAG_SETTER(set_is_derived, derived)
VORLAN_FEATURE_FLAG_SETTER(set_is_composite, declared_composite)
VORLAN_FEATURE_FLAG_SETTER(set_is_end, declared_end)
VORLAN_FEATURE_FLAG_SETTER(set_is_constant, declared_constant)
VORLAN_FEATURE_FLAG_SETTER(set_is_portion, declared_portion)
#undef VORLAN_FEATURE_FLAG_SETTER

bool Feature::is_end() const noexcept {
  return attribute(attribute::declared_end) != 0 || attribute(attribute::implied_end) != 0;
}

bool Feature::is_composite() const noexcept {
  const Types kind = type_id();
  if (kind_sets::never_composite_usage.contains(kind)) return false;
  if (!class_kinds::Usage.contains(kind)) return is_composite_explicitly();
  if (!is_composite_explicitly()) return false;
  if (attribute(attribute::parameter_direction) != no_direction ||
      attribute(attribute::declared_direction) != no_direction || is_end()) {
    return false;
  }
  const bool by_membership = attribute(attribute::owned_by_feature_membership) != 0;
  if (!by_membership && !find_row(type_relationships_list(), Types::TypeFeaturing, false)) return false;
  if (kind == Types::PortUsage) {
    const Element* owner = scoped_owner();
    return by_membership && owner != nullptr && kind_sets::port_owner.contains(owner->type_id());
  }
  return true;
}

bool Feature::is_constant() const noexcept {
  if (is_constant_explicitly()) return true;
  if (class_kinds::Usage.contains(type_id()) && is_end()) return is_variable_explicitly();
  return false;
}

bool Feature::is_variable() const noexcept {
  if (is_variable_explicitly()) return true;
  if (class_kinds::Usage.contains(type_id())) return false;
  return is_constant_explicitly();
}

bool Feature::try_set_is_variable(bool value) noexcept {
  if (class_kinds::Usage.contains(type_id())) return false;
  detail::check_writable(*this);
  set_attribute(attribute::declared_variable, value ? 1 : 0);
  return true;
}

bool Feature::is_portion() const noexcept {
  if (is_portion_explicitly()) return true;
  if (class_kinds::OccurrenceUsageMixin.contains(type_id())) return attribute(attribute::portion_kind_present) != 0;
  return false;
}

std::optional<FeatureDirectionKind> Feature::direction() const noexcept {
  if (const auto imposed = as_direction(attribute(attribute::parameter_direction))) return imposed;
  return explicit_direction();
}
std::optional<FeatureDirectionKind> Feature::explicit_direction() const noexcept {
  return as_direction(attribute(attribute::declared_direction));
}

std::uint8_t Feature::imposed_direction() const noexcept {
  const Element* parent = parent_element();
  if (parent == nullptr || !class_kinds::ParameterMembership.contains(parent->type_id())) return no_direction;
  return static_cast<std::uint8_t>(static_cast<const ParameterMembership&>(*parent).parameter_direction());
}

void Feature::set_direction(std::optional<FeatureDirectionKind> direction) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::declared_direction, direction ? static_cast<std::uint8_t>(*direction) : no_direction);
  refresh_parameter_direction();
}

void Feature::refresh_parameter_direction() noexcept { set_attribute(attribute::parameter_direction, imposed_direction()); }

void Feature::refresh_implied_end() noexcept {
  const Element* parent = parent_element();
  const bool end = type_id() == Types::FlowEnd || (parent != nullptr && parent->type_id() == Types::EndFeatureMembership);
  set_attribute(attribute::implied_end, end ? 1 : 0);
}

void Feature::on_parent_changed(const ParentChange& change) {
  Type::on_parent_changed(change);
  const Element* parent = change.new_parent;
  set_attribute(attribute::owned_by_feature_membership,
                parent != nullptr && class_kinds::FeatureMembership.contains(parent->type_id()) ? 1 : 0);
  set_attribute(attribute::owned_by_variant_membership,
                parent != nullptr && parent->type_id() == Types::VariantMembership ? 1 : 0);
  refresh_implied_end();
  refresh_parameter_direction();
}

// -- Owners ------------------------------------------------------------------------------------

const FeatureMembership* Feature::owning_feature_membership() const noexcept {
  const Element* parent = parent_element();
  return parent != nullptr && class_kinds::FeatureMembership.contains(parent->type_id())
             ? static_cast<const FeatureMembership*>(parent)
             : nullptr;
}
FeatureMembership* Feature::owning_feature_membership() noexcept {
  return const_cast<FeatureMembership*>(std::as_const(*this).owning_feature_membership());
}
const Type* Feature::owning_type() const noexcept {
  const Element* owner = scoped_owner();
  if (attribute(attribute::owned_by_feature_membership) == 0 || owner == nullptr || !owner->is<Type>()) return nullptr;
  return static_cast<const Type*>(owner);
}
Type* Feature::owning_type() noexcept { return const_cast<Type*>(std::as_const(*this).owning_type()); }
const Type* Feature::end_owning_type() const noexcept {
  const Element* owner = scoped_owner();
  if (attribute(attribute::implied_end) == 0 || owner == nullptr || !owner->is<Type>()) return nullptr;
  return static_cast<const Type*>(owner);
}
Type* Feature::end_owning_type() noexcept { return const_cast<Type*>(std::as_const(*this).end_owning_type()); }

// -- From the lists ----------------------------------------------------------------------------

const Element* Feature::owned_reference_subsetting() const noexcept {
  const auto row = find_row(heritage_list(), Types::ReferenceSubsetting, false);
  return row ? heritage_list().relationships()[*row] : nullptr;
}
const Feature* Feature::referenced_feature() const noexcept {
  return ptr(feature_at(heritage_list(), find_row(heritage_list(), Types::ReferenceSubsetting, false)));
}
std::optional<TypedRef<const Feature>> Feature::referenced_feature(bool target) const noexcept {
  auto referenced = feature_at(heritage_list(), find_row(heritage_list(), Types::ReferenceSubsetting, false));
  if (!referenced || !target) return referenced;
  return (*referenced)->feature_target_typed();
}
const Feature* Feature::referenced_feature_target() const noexcept {
  const Feature* referenced = referenced_feature();
  return referenced != nullptr ? &referenced->feature_target() : nullptr;
}
const Element* Feature::owned_cross_subsetting() const noexcept {
  const auto row = find_row(heritage_list(), Types::CrossSubsetting, false);
  return row ? heritage_list().relationships()[*row] : nullptr;
}
const Feature* Feature::cross_feature() const noexcept {
  const auto row = find_row(heritage_list(), Types::CrossSubsetting, false);
  if (!row) return nullptr;
  const Element* crossed_element = heritage_list().elements()[*row];
  if (crossed_element == nullptr) return nullptr;
  const Feature& crossed = *crossed_element->cast<Feature>();
  const GenericRelatedElements& rows = crossed.type_relationships_list();
  const auto kinds = rows.relationship_kinds();
  int seen = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] != Types::FeatureChaining || ++seen < 2) continue;
    const Element* second = rows.elements()[i];
    return second != nullptr ? second->cast<Feature>().get() : nullptr;
  }
  return nullptr;
}
std::optional<TypedRef<const Feature>> Feature::first_chaining_feature_typed() const noexcept {
  return feature_at(type_relationships_list(), find_row(type_relationships_list(), Types::FeatureChaining, false));
}
std::optional<TypedRef<const Feature>> Feature::last_chaining_feature_typed() const noexcept {
  return feature_at(type_relationships_list(), find_row(type_relationships_list(), Types::FeatureChaining, true));
}
const Feature* Feature::first_chaining_feature() const noexcept { return ptr(first_chaining_feature_typed()); }
const Feature* Feature::last_chaining_feature() const noexcept { return ptr(last_chaining_feature_typed()); }
const Feature& Feature::feature_target() const noexcept {
  const Feature* last = last_chaining_feature();
  return last != nullptr ? *last : *this;
}
TypedRef<const Feature> Feature::feature_target_typed() const noexcept {
  if (auto last = last_chaining_feature_typed()) return *last;
  return TypedRef<const Feature>(type_id(), *this);
}

const Feature* Feature::find_owned_cross_feature() const noexcept {
  if (const Feature* slot = owned_cross_feature()) return slot;
  const GenericRelatedElements& body = children_list();
  const auto kinds = body.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] != Types::OwningMembership) continue;
    const Types kind = body.element_kinds()[i];
    if (!class_kinds::Feature.contains(kind) || kind == Types::Multiplicity || kind == Types::MultiplicityRange ||
        kind == Types::MetadataFeature || kind == Types::MetadataUsage) {
      continue;
    }
    return static_cast<const Feature*>(body.elements()[i]);
  }
  return nullptr;
}

// -- Element ---------------------------------------------------------------------------------------

void Feature::do_reset() {
  clear_feature_slots();
  Type::do_reset();
}

VisitAction Feature::visit_children(AstNodeVisitor<Element>& visitor) const {
  return visit_children_with(visitor, nullptr);
}

VisitAction Feature::visit_children_with(AstNodeVisitor<Element>& visitor, const GenericRelatedElements* between) const {
  if (visit_slot_memberships(visitor, {owned_cross_feature_slot()}) == VisitAction::Stop) return VisitAction::Stop;
  if (detail::visit_rows(prefixes_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  if (visit_heritage(visitor) == VisitAction::Stop) return VisitAction::Stop;
  if (between != nullptr && detail::visit_rows(*between, visitor) == VisitAction::Stop) return VisitAction::Stop;
  return visit_body(visitor);
}

VisitAction Feature::visit_heritage(AstNodeVisitor<Element>& visitor) const {
  if (attribute(attribute::implied_end) != 0) {
    // An end feature's multiplicity follows its heritage in the source.
    if (detail::visit_rows(heritage_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
    if (visit_slot_memberships(visitor, {declared_multiplicity_slot()}) == VisitAction::Stop) return VisitAction::Stop;
    if (detail::visit_rows(type_relationships_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  } else if (Type::visit_heritage(visitor) == VisitAction::Stop) {
    return VisitAction::Stop;
  }
  return visit_slot_memberships(visitor, {feature_value_slot()});
}

// -- Featuring types ----------------------------------------------------------------------------------

Feature::FeaturingTypesStream::FeaturingTypesStream(const Feature& feature, std::uint32_t options)
    : impl_(TLCache<Impl>::borrow()) {
  Impl& s = *impl_;
  s.follow_features = (options & follow_features) != 0;
  s.include_implied = (options & include_implied) != 0;
  s.examined.push_back(&feature);
  s.current = &feature;
  s.position = 0;
}

bool Feature::FeaturingTypesStream::examine(const Feature* feature) {
  Impl& s = *impl_;
  // Each feature once: a feature chaining itself, or two features chaining
  // each other, would otherwise be examined forever.
  if (std::find(s.examined.begin(), s.examined.end(), feature) != s.examined.end()) return false;
  s.examined.push_back(feature);
  return true;
}

std::optional<Feature::FeaturingTypesStream::Entry> Feature::FeaturingTypesStream::offer(Types kind, const Type* type) {
  Impl& s = *impl_;
  if (type == nullptr || std::find(s.yielded.begin(), s.yielded.end(), type) != s.yielded.end()) return std::nullopt;
  s.yielded.push_back(type);
  if (s.follow_features && class_kinds::Feature.contains(kind)) s.pending.push_back(static_cast<const Feature*>(type));
  return Entry{kind, type};
}

std::optional<Feature::FeaturingTypesStream::Entry> Feature::FeaturingTypesStream::next() {
  Impl& s = *impl_;
  constexpr std::uint32_t exhausted = ~std::uint32_t{0};
  while (true) {
    if (s.current == nullptr) {
      if (s.pending.empty()) return std::nullopt;
      const Feature* front = s.pending.front();
      s.pending.pop_front();
      if (!examine(front)) continue;
      s.current = front;
      s.position = 0;
      s.owner_done = false;
    }
    const GenericRelatedElements& rows = s.current->type_relationships_list();
    while (s.position != exhausted && s.position < rows.size()) {
      const std::uint32_t i = s.position++;
      if (rows.relationship_kinds()[i] != Types::TypeFeaturing) continue;
      if (!s.include_implied && rows.relationships()[i]->is_implied()) continue;
      if (auto entry = offer(rows.element_kinds()[i], static_cast<const Type*>(rows.elements()[i]))) return entry;
    }
    if (s.position != exhausted) {
      s.position = exhausted;
      if (const auto first = s.current->first_chaining_feature_typed()) s.pending.push_front(first->get());
    }
    std::optional<Entry> owner_entry;
    if (!s.owner_done) {
      s.owner_done = true;
      if (const Type* owner = s.current->owning_type()) owner_entry = offer(owner->type_id(), owner);
    }
    s.current = nullptr;
    if (owner_entry) return owner_entry;
  }
}

}  // namespace vorlan::sysml
