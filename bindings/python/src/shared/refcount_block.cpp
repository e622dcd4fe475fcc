#include "shared/refcount_block.hpp"

namespace vorlan::py {

void bind_control_block(nanobind::module_& module) { nanobind::class_<RefcountBlock>(module, "_ControlBlock"); }

}  // namespace vorlan::py
