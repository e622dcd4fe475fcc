#include "sysml.interpreter/member_access.hpp"

#include <algorithm>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::vm {

namespace {

constexpr ConstError no_members{"type", "Built-in data types have no member features"};

// Whether `member` redefines `feature`, directly or through redefinitions
// of redefinitions; other heritage is not followed.
bool redefines(const Feature& member, const Feature& feature) {
  Type::HeritageStream stream(member, Type::HeritageStream::include_implied | Type::HeritageStream::skip_visited);
  while (const auto* entry = stream.next()) {
    if (entry->relationship_kind != Types::Redefinition) {
      stream.pop();
      continue;
    }
    if (entry->target == &feature) return true;
  }
  return false;
}

// One visit of the type's feature members, inherited ones included (a
// feature typed by a definition finds the definition's redefinitions); the
// remembered feature or null.
const Feature* visit_members(const Feature& feature, const Type& type, bool prefer_redefinition) {
  const Feature* remembered = nullptr;
  const Feature* redefining = nullptr;
  for_each(type.feature_memberships(), [&](const FeatureMembership&, const Feature& member) {
    if (&member == &feature) {
      remembered = &member;
      return prefer_redefinition ? VisitAction::Continue : VisitAction::Stop;
    }
    if (redefines(member, feature)) {
      redefining = &member;
      return VisitAction::Stop;
    }
    return VisitAction::Continue;
  });
  return redefining != nullptr ? redefining : remembered;
}

const Type* as_type(const Element& element) {
  return class_kinds::Type.contains(element.type_id()) ? static_cast<const Type*>(&element) : nullptr;
}

}  // namespace

const Feature& lookup_feature_in_type(const Feature& feature, const Type* type, bool prefer_redefinition) {
  if (type == nullptr) return feature;
  const Type* current = type;
  if (class_kinds::Feature.contains(current->type_id())) {
    if (const Feature* chained = static_cast<const Feature*>(current)->last_chaining_feature()) current = chained;
  }
  while (current != nullptr) {
    const Feature* found = visit_members(feature, *current, prefer_redefinition);
    if (found != nullptr && found != &feature) return *found;
    if (found == &feature && feature.owning_type() != current) return feature;
    if (!class_kinds::Feature.contains(current->type_id())) break;
    current = static_cast<const Feature*>(current)->owning_type();
  }
  return feature;
}

std::expected<Value, ConstError> member_feature(const Value& target, const Feature& feature,
                                                bool prefer_redefinition) {
  const auto map_element = [&](const Element& element) -> ElementRef {
    return ElementRef(lookup_feature_in_type(feature, as_type(element), prefer_redefinition));
  };
  const auto map_metaclass = [&](const BoundMetaclass& bound) -> ElementRef {
    const Type* type = bound.metaclass ? static_cast<const Type*>(bound.metaclass.get_ptr()) : nullptr;
    return ElementRef(lookup_feature_in_type(feature, type, prefer_redefinition));
  };
  switch (target.kind()) {
    case ValueKind::Element: return Value(map_element(*target.get_element()));
    case ValueKind::Metaclass: return Value(map_metaclass(target.get_metaclass()));
    case ValueKind::Null: return Value();
    case ValueKind::Array: {
      std::vector<ElementRef> mapped;
      const std::span<const Scalar> items = *target.as_array();
      for (const Scalar& item : items) {
        if (item.is_metaclass()) {
          mapped.push_back(map_metaclass(item.get_metaclass()));
        } else if (item.is_element()) {
          mapped.push_back(map_element(*item.get_element()));
        } else {
          return std::unexpected(no_members);
        }
      }
      return Value::sequence(std::span<const ElementRef>(mapped));
    }
    case ValueKind::Elements: {
      std::vector<ElementRef> mapped;
      const std::span<const ElementRef> elements = *target.as_elements();
      for (const ElementRef element : elements) mapped.push_back(map_element(*element));
      return Value::sequence(std::span<const ElementRef>(mapped));
    }
    default: return std::unexpected(no_members);
  }
}

std::optional<ScalarView> value_at_index(const Value& value, std::int64_t position) noexcept {
  if (position < 0 || static_cast<std::uint64_t>(position) >= value.size()) return std::nullopt;
  if (const auto scalar = value.as_scalar()) return *scalar;
  if (value.is_range()) return ScalarView(value.get_range().first() + position);
  if (const auto items = value.as_array()) return (*items)[static_cast<std::size_t>(position)].view();
  if (const auto elements = value.as_elements()) return ScalarView((*elements)[static_cast<std::size_t>(position)]);
  return std::nullopt;
}

std::expected<std::int64_t, ConstError> array_index(const Value& indices, const Value& dimensions) {
  if (dimensions.size() != indices.size()) {
    return std::unexpected(ConstError{"value", "index dimensions don't match array dimensions"});
  }
  std::int64_t d = 1;
  const auto size = static_cast<std::int64_t>(dimensions.size());
  for (std::int64_t i = 0; i < size; ++i) {
    const auto e = value_at_index(dimensions, i);
    if (!e || !e->is_integer()) return std::unexpected(ConstError{"type", "dimensions must be integer sequences"});
    const auto f = value_at_index(indices, i);
    if (!f || !f->is_integer()) {
      return std::unexpected(ConstError{"type", "array indices must be integer sequences"});
    }
    const std::int64_t extent = e->get_integer();
    const std::int64_t index = f->get_integer();
    if (index < 1 || index > extent) return std::unexpected(ConstError{"index", "array index out of bounds"});
    d = index + extent * (d - 1);
  }
  return d;
}

std::expected<Value, ConstError> annotated_elements(const stdlib::Cached& cache, const Value& value) {
  if (value.is_metaclass()) return value;
  if (value.is_element()) {
    const Element& element = *value.get_element();
    if (element.type_id() == Types::MetadataFeature || element.type_id() == Types::MetadataUsage) {
      std::vector<Scalar> items;
      for (const Element* annotated : AnnotatingElementMixin::annotated_elements(element)) {
        if (annotated == nullptr) continue;
        const auto metaclass = cache.metaclass(annotated->type_id());
        items.emplace_back(BoundMetaclass{ElementRef(*annotated),
                                          metaclass ? OptionalNodeRef<const Type>(static_cast<const Type*>(metaclass.get_ptr())) : OptionalNodeRef<const Type>()});
      }
      return Value(std::move(items));
    }
  }
  return std::unexpected(ConstError{"type", "Cannot get annotated elements of non-metadata value."});
}

void collect_owned_metadata_to(std::vector<Scalar>& out, const Element& element) {
  if (!class_kinds::Namespace.contains(element.type_id())) return;
  const GenericRelatedElements& rows = static_cast<const Namespace&>(element).children_list();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Types relationship = rows.relationship_kinds()[i];
    if (!class_kinds::OwningMembership.contains(relationship) && relationship != Types::Annotation) continue;
    const Element* member = rows.elements()[i];
    if (member == nullptr) continue;
    if (member->type_id() != Types::MetadataFeature && member->type_id() != Types::MetadataUsage) continue;
    const auto annotated = AnnotatingElementMixin::annotated_elements(*member);
    if (std::ranges::find(annotated, &element) != annotated.end()) out.emplace_back(ElementRef(*member));
  }
}

namespace {
BoundMetaclass bind_metaclass(const Element& element, const stdlib::Cached* cache) {
  BoundMetaclass bound{ElementRef(element), {}};
  if (cache != nullptr) {
    if (const auto metaclass = cache->metaclass(element.type_id())) {
      bound.metaclass = OptionalNodeRef<const Type>(static_cast<const Type*>(metaclass.get_ptr()));
    }
  }
  return bound;
}
}  // namespace

ElementMetadata collect_metadata(const Element& element, const stdlib::Cached* cache) {
  ElementMetadata result{{}, bind_metaclass(element, cache)};
  collect_owned_metadata_to(result.metadata, element);
  return result;
}

void collect_metadata_to(std::vector<Scalar>& out, const Element& element, const stdlib::Cached* cache) {
  collect_owned_metadata_to(out, element);
  out.emplace_back(bind_metaclass(element, cache));
}

}  // namespace vorlan::sysml::vm
