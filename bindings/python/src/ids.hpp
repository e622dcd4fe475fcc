// The strongly typed identifiers: `DocumentID`, `LibraryID` (32 bits) and
// the grammar's `Symbol`, `FieldId`, `StateId` (16 bits). Each compares and
// orders only against its own class.
#pragma once

#include <nanobind/nanobind.h>

#include "shared/load_guard.hpp"

namespace vorlan::py {

void bind_ids(nanobind::module_& module);

}  // namespace vorlan::py
