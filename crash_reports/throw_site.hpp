// The throw site of the last exception thrown by this thread from our code.
//
// Every executable that links crash reporting is linked with
// --wrap=__cxa_throw: each `throw` in code built into it goes through
// `__wrap___cxa_throw`, which copies at most 64 raw return addresses into
// a thread-local record (no allocation, no lock) before throwing. Throws
// inside shared libraries (libstdc++'s own, for example) are not seen; the
// record then names another object and the reader falls back to the
// current stack.
//
// Speed: the project is built with frame pointers (VORLAN_FRAME_POINTERS,
// on by default), so on a thread whose stack bounds are known (the
// installing thread and every project thread, through `prepare_thread`)
// the wrapper follows the frame-pointer
// chain: tens of nanoseconds, where the table-driven unwinder takes
// microseconds. Other threads use the unwinder.
#pragma once

#include <cstddef>
#include <cstdint>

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

/// Lets the wrapper walk frame pointers on the calling thread: its stack
/// lies in [low, high). Called once per thread, before its first throw.
void set_thread_stack_bounds(std::uintptr_t low, std::uintptr_t high) noexcept;

/// True when the program was built with frame pointers.
[[nodiscard]] bool frame_pointer_walk_available() noexcept;

/// Follows the frame-pointer chain from the caller's frame within the
/// thread's stack bounds. Returns 0 when the bounds are unknown.
std::size_t walk_frame_pointers(void** out, std::size_t max) noexcept;

}  // namespace vorlan::crash_reports
