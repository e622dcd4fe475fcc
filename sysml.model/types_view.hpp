// A view over the types of an element: what the typing walk of the heritage
// stream reaches from it (typings and conjugated port typings, followed
// through subsettings, redefinitions and feature chains), kept to a kind
// set. The definitions of a usage, the behaviours of a step, the
// associations of a connector are such views; the typed accessors over them
// are generated from the table's [[types_view]] rows.
//
// A view is a small value {element, kinds} and walks on demand; a walk
// borrows its stream state from the per-thread cache, so warm walks
// allocate nothing (`collect` aside).
#pragma once

#include <type_traits>
#include <vector>

#include "core/function_ref.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {

class Element;
class Type;

struct TypesView {
  /// An element of a Type kind; null gives the empty view.
  const Element* element = nullptr;
  KindSet kinds;

  /// Calls `callback(kind, type)` for each type kept, in walk order; a
  /// callback answering true stops the walk.
  void for_each_until(FunctionRef<bool(Types, const Type&)> callback) const;
  /// Calls `callback(kind, type)` for each type kept (a callback answering
  /// bool stops at true).
  template <typename F>
  void for_each(F&& callback) const {
    for_each_until([&](Types kind, const Type& type) {
      if constexpr (std::is_same_v<decltype(callback(kind, type)), bool>) {
        return callback(kind, type);
      } else {
        callback(kind, type);
        return false;
      }
    });
  }
  /// The first type kept, or null.
  [[nodiscard]] const Type* first() const;
  [[nodiscard]] bool empty() const { return first() == nullptr; }
  /// The types kept, in walk order.
  [[nodiscard]] std::vector<const Type*> collect() const;
};

}  // namespace vorlan::sysml
