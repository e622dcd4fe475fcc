// Small derived facts of features that the per-kind rules decide.
#pragma once

#include "sysml.model/types/feature.hpp"

namespace vorlan::sysml::sema {

/// Whether a usage may vary in time: never a portion, a binding or a
/// succession, a composite action, a usage outside an occurrence, or a self
/// link or happens link (`Links::SelfLink`, `Occurrences::HappensLink`); a
/// reference usage does; a composite usage unless it is an action.
[[nodiscard]] bool implied_variability(const Feature& usage);

}  // namespace vorlan::sysml::sema
