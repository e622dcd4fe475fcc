// Writing to a raw descriptor on the failure paths (contract failures, crash
// reports), where stdio buffers would be lost to _Exit and nothing may
// allocate.
#pragma once

#include <string_view>

namespace vorlan {

/// Writes all of `text` to `fd`, retrying short and interrupted writes; gives
/// up silently on any other error. Async-signal-safe.
void write_all_to_fd(int fd, std::string_view text) noexcept;

}  // namespace vorlan
