// `LibraryPackage`: a package of a model library, with the flag that marks
// the standard library's packages.
#pragma once

#include "sysml.model/generated/types/package.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::LibraryPackage`.
class LibraryPackage final : public Package {
 public:
  using Package::Package;
  ~LibraryPackage() override;

  /// The package belongs to the standard library.
  [[nodiscard]] bool is_standard() const noexcept { return attribute(attribute::standard_library) != 0; }
  void set_is_standard(bool value) noexcept;
};

}  // namespace vorlan::sysml
