// The throw site of the last exception thrown by this thread from our code.
//
// Every executable that links crash reporting is linked with
// --wrap=__cxa_throw: each `throw` in code built into it goes through
// `__wrap___cxa_throw`, which copies at most 64 raw return addresses into
// a thread-local record (no allocation, no lock) before throwing. Throws
// inside shared libraries (libstdc++'s own, for example) are not seen; the
// record then names another object and the reader falls back to the
// current stack.
#pragma once

#include <cstddef>

namespace vorlan::crash_reports {

struct ThrowRecord {
  static constexpr std::size_t max_frames = 64;
  /// The thrown object, as `std::exception_ptr` refers to it.
  const void* object = nullptr;
  std::size_t count = 0;
  void* frames[max_frames + 1] = {};
};

/// The calling thread's record.
[[nodiscard]] const ThrowRecord& last_throw() noexcept;

/// True when the link wrapped __cxa_throw (the record is being kept).
[[nodiscard]] bool throw_sites_recorded() noexcept;

}  // namespace vorlan::crash_reports
