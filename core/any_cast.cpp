#include "core/any_cast.hpp"

#include <boost/core/demangle.hpp>

#include "core/contract.hpp"

namespace vorlan::detail {

std::string readable_type_name(const std::type_info& type) { return boost::core::demangle(type.name()); }

void fail_invalid_cast(const std::type_info& held, const std::type_info& requested,
                       const std::source_location& location) noexcept {
  std::string held_name;
  std::string requested_name;
  try {
    held_name = readable_type_name(held);
    requested_name = readable_type_name(requested);
  } catch (...) {
    // Out of memory while naming the types: report the raw names.
    held_name.clear();
    requested_name.clear();
  }
  const char* held_text = held_name.empty() ? held.name() : held_name.c_str();
  const char* requested_text = requested_name.empty() ? requested.name() : requested_name.c_str();
  contract_failed_with_format_args("Precondition failed: holds<T>()", location,
                                   "Invalid cast attempted from {} to {}", held_text, requested_text);
}

}  // namespace vorlan::detail
