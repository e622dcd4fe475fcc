// Constructor arguments of the analysis stages that must be present: a
// missing index, cache or registry is a wiring fault of whoever assembles the
// pipeline, so it ends the process at once instead of failing on first use.
#pragma once

#include <memory>

#include "core/utility.hpp"

namespace vorlan::sysml::detail {

template <typename T>
const std::shared_ptr<T>& required(const std::shared_ptr<T>& pointer) {
  if (pointer == nullptr) [[unlikely]]
    vorlan::detail::terminate_on_null();
  return pointer;
}

}  // namespace vorlan::sysml::detail
