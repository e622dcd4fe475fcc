#include "core/utility.hpp"

#include <exception>

namespace vorlan::detail {

void terminate_on_null() noexcept { std::terminate(); }

}  // namespace vorlan::detail
