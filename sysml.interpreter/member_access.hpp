// Member access on values, and the feature and metadata queries under it.
//
// `member_feature` maps a value to the feature that stands for a given
// feature in it (through redefinitions in the value's type); the others
// read a sequence by position, compute a flat array index, give the
// annotated elements of metadata, and gather an element's owned metadata.
// Failures are returned with static texts, never thrown.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "sysml.interpreter/value.hpp"

namespace vorlan::sysml {
class Element;
class Feature;
class Type;
namespace stdlib {
class Cached;
}
}  // namespace vorlan::sysml

namespace vorlan::sysml::vm {

/// The feature of `type` (or of a type enclosing it, when `type` is a
/// nested feature) that is `feature` or redefines it, directly or through a
/// chain of redefinitions; `feature` itself when there is none or no type.
/// With `prefer_redefinition` a later redefining member replaces `feature`
/// found first in the same type.
///
/// The interpreter's own lookup until the shared one of the feature-step
/// work lands beside it; callers go through this name only.
[[nodiscard]] const Feature& lookup_feature_in_type(const Feature& feature, const Type* type,
                                                    bool prefer_redefinition);

/// element: the found feature in the element taken as a type; metaclass:
/// in its metaclass; null: null; arrays and element lists item by item;
/// data values: "Built-in data types have no member features" ("type").
[[nodiscard]] std::expected<Value, ConstError> member_feature(const Value& target, const Feature& feature,
                                                              bool prefer_redefinition);

/// The item at a 0-based position of the value taken as a sequence.
[[nodiscard]] std::optional<ScalarView> value_at_index(const Value& value, std::int64_t position) noexcept;

/// The 1-based row-major position of `indices` in an array of
/// `dimensions`.
[[nodiscard]] std::expected<std::int64_t, ConstError> array_index(const Value& indices, const Value& dimensions);

/// The annotated elements of a metadata element as metaclass values; a
/// metaclass value unchanged; anything else fails.
[[nodiscard]] std::expected<Value, ConstError> annotated_elements(const stdlib::Cached& cache, const Value& value);

/// The metadata features and usages the element owns that annotate it, as
/// element scalars appended to `out` in order.
void collect_owned_metadata_to(std::vector<Scalar>& out, const Element& element);

struct ElementMetadata {
  std::vector<Scalar> metadata;
  BoundMetaclass metaclass;
};
[[nodiscard]] ElementMetadata collect_metadata(const Element& element, const stdlib::Cached* cache);
/// The owned metadata, then the element bound to its metaclass.
void collect_metadata_to(std::vector<Scalar>& out, const Element& element, const stdlib::Cached* cache);

}  // namespace vorlan::sysml::vm
