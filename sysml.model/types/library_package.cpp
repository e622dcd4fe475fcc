#include "sysml.model/types/library_package.hpp"

#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {

LibraryPackage::~LibraryPackage() = default;

void LibraryPackage::set_is_standard(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::standard_library, value ? 1 : 0);
}

}  // namespace vorlan::sysml
