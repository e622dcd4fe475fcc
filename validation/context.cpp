#include "validation/context.hpp"

#include <cstdlib>

namespace vorlan::sysml {

bool validate_ignored() noexcept {
  // Read once: rules on many threads consult it, and a switch that flipped
  // in the middle of a build would make its documents disagree.
  static const bool ignored = std::getenv("VORLAN_VALIDATE_IGNORED") != nullptr;
  return ignored;
}

}  // namespace vorlan::sysml
