#pragma once
// Elements and small helpers for the value tests.

#include <cmath>
#include <ostream>
#include <limits>
#include <string>
#include <string_view>

#include "sysml.interpreter/value.hpp"
#include "sysml.interpreter/value_format.hpp"
#include "sysml.model/generated/classes.hpp"
#include "tests/sysml.model/model_support.hpp"

namespace vorlan::sysml::vm::testing {

inline constexpr Integer max_int = std::numeric_limits<Integer>::max();
inline constexpr Integer min_int = std::numeric_limits<Integer>::min();
inline constexpr double inf = std::numeric_limits<double>::infinity();
inline const double nan = std::numeric_limits<double>::quiet_NaN();

/// A document whose elements the tests put into values. `named` elements
/// are members of the root namespace, so their readable text is their name.
class ElementFixture {
 public:
  ElementFixture() : document_(SysMLDocument::create(sysml::testing::test_options("values.sysml"))) {}

  /// A detached element of the kind.
  ElementRef make(Types kind = Types::PartUsage) { return ElementRef(document_->create_element(kind)); }

  /// A metaclass, as the type of a metaclass value.
  OptionalNodeRef<const Type> metaclass() {
    const Type& type = document_->create_element<Metaclass>();
    return OptionalNodeRef<const Type>(&type);
  }

  /// A top-level element with a declared name.
  ElementRef named(std::string_view name, Types kind = Types::Package) {
    Element& membership = document_->create_element(Types::OwningMembership);
    Element& element = document_->create_element(kind);
    element.set_declared_name(StringID(name));
    Element::take_ownership(document_->root_namespace(), membership);
    Element::take_ownership(membership, element);
    return ElementRef(element);
  }

 private:
  Ref<SysMLDocument> document_;
};

inline Value rational(Integer n, Integer d) { return Value(Rational(n, d)); }
inline Value range(Integer first, std::optional<Integer> end) {
  Value v;
  v.storage().emplace<Value::range_index>(vorlan::detail::make_integer_range(first, end));
  return v;
}
inline Value array(std::vector<Scalar> items) {
  Value v;
  v.storage().emplace<Value::array_index>(std::move(items));
  return v;
}

}  // namespace vorlan::sysml::vm::testing

namespace vorlan::sysml::vm {
// Readable values in test failures.
inline void PrintTo(const Value& value, std::ostream* os) { *os << fmt::format("{}", value); }
inline void PrintTo(const Scalar& scalar, std::ostream* os) { *os << fmt::format("{}", scalar); }
inline void PrintTo(const ScalarView& scalar, std::ostream* os) { *os << fmt::format("{}", scalar); }
inline void PrintTo(const CastError& error, std::ostream* os) { *os << fmt::format("{}", error); }
}  // namespace vorlan::sysml::vm
