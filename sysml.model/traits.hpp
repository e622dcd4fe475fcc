// The language traits of the KerML and SysML model. Templates of the
// language-independent layer that are parameterised by a language (the
// document `Document<Traits>`, the protected document forms, the typed node
// `AstNode<Traits>`) are instantiated with `SysMLTraits`; a SysML document's
// `model_type()` is `typeid(SysMLTraits)`, by which code that receives a
// `BasicDocument` tells the model it holds. The model adds its element base,
// kind type and storage here as they come.
#pragma once

#include <string_view>

#include "core/string_id.hpp"
#include "sysml.model/generated/types.hpp"

namespace vorlan::sysml {

struct SysMLTraits {
  /// The element kind stored in every node's kind byte.
  using kind_type = Types;
  /// The language identifier of SysML documents ("kerml" for KerML ones).
  static constexpr std::string_view language_name = "sysml";
};

/// A new counted reference to the interned language identifier "sysml"
/// (interned once, on first use).
[[nodiscard]] StringID sysml_language_id();
/// The same for "kerml".
[[nodiscard]] StringID kerml_language_id();

}  // namespace vorlan::sysml
