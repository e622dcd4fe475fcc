// `_ControlBlock`: one counted reference to an intrusively counted native
// object, held by a Python object. A document's Python wrapper keeps one
// alive, so the native document lives at least as long as the wrapper.
// Copying adds a reference, moving transfers it, destruction releases it.
#pragma once

#include <nanobind/nanobind.h>

#include "core/intrusive_refcount.hpp"
#include "shared/load_guard.hpp"

namespace vorlan::py {

struct RefcountBlock {
  Ref<AtomicIntrusiveBase> object;
};

/// Registers `_ControlBlock` (no constructor, no methods) in `module`.
void bind_control_block(nanobind::module_& module);

}  // namespace vorlan::py
