#include "sysml.model/traits.hpp"

namespace vorlan::sysml {

StringID sysml_language_id() {
  static const StringID id(SysMLTraits::language_name);
  return id;
}

StringID kerml_language_id() {
  static const StringID id(std::string_view("kerml"));
  return id;
}

}  // namespace vorlan::sysml
