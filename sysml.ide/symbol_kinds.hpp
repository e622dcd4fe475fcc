// The editor symbol kind of a KerML or SysML element: its kind decides by
// the groups of the metaclass table (`ide_*` kind sets), a variation is an
// enumeration whatever its kind, features are told apart by their owning
// relationship, constancy, owner and direction, and expressions by whether
// a type owns them.
//
// Threads: reads the element only.
#pragma once

#include <cstdint>

#include "basic_ide/features/symbol_kind.hpp"
#include "sysml.model/generated/types.hpp"

namespace vorlan::sysml {
class Element;
}

namespace vorlan::sysml::ide {

/// The symbol kind of an element of kind `kind` (callers pass the element's
/// own kind). `element` may be null: a feature kind then gives Variable, an
/// expression kind Function (highlighting and completion ask for the kind a
/// reference expects before anything resolved), a kind in no group Type.
[[nodiscard]] vorlan::ide::ElementSymbolKind symbol_kind(Types kind, const Element* element) noexcept;

/// The completion item kind of a candidate node: a membership with a member
/// element stands for that element.
[[nodiscard]] std::uint8_t completion_item_kind(const Element& node);

}  // namespace vorlan::sysml::ide
