#include "core/exceptions.hpp"

#include <string>

namespace vorlan {

void throw_bad_optional_access_with_source(std::string_view message, const std::source_location& location) {
  throw ExceptionWithSource<BadOptionalAccess>(std::string(message), location);
}

}  // namespace vorlan
