#include "sysml.model/types/multiplicity_range.hpp"

namespace vorlan::sysml {

void MultiplicityRange::do_reset() {
  lower_ = 0;
  upper_ = no_upper_bound;
  Multiplicity::do_reset();
}

}  // namespace vorlan::sysml
