// Naming threads for debuggers and `top -H`. Private to the coroutine
// runtime until a shared helper exists.
#pragma once

#include <string_view>

namespace vorlan::coro::detail {

/// The longest prefix of `name` that fits the kernel's 15-byte thread-name
/// limit without splitting a UTF-8 sequence.
[[nodiscard]] std::string_view thread_name_prefix(std::string_view name) noexcept;

/// Names the calling thread (cut as above). Failures are ignored: a name is
/// a debugging aid.
void set_current_thread_name(std::string_view name) noexcept;

}  // namespace vorlan::coro::detail
