// Linked as an object file into every program that links crash reporting
// (see crash_reports/CMakeLists.txt), so the wrapper exists whatever the
// order of the archives on the link line.
#include "crash_reports/throw_site.hpp"

#include <typeinfo>

#include <boost/stacktrace/safe_dump_to.hpp>

extern "C" [[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*));

#ifndef VORLAN_FRAME_POINTERS
#define VORLAN_FRAME_POINTERS 0
#endif

namespace vorlan::crash_reports {
namespace {
thread_local ThrowRecord record;
thread_local std::uintptr_t stack_low = 0;
thread_local std::uintptr_t stack_high = 0;

/// x86-64 and AArch64 frames with frame pointers begin with {caller's frame
/// pointer, return address}.
struct Frame {
  const Frame* caller;
  void* return_address;
};
}  // namespace

const ThrowRecord& last_throw() noexcept { return record; }

bool frame_pointer_walk_available() noexcept { return VORLAN_FRAME_POINTERS != 0; }

void set_thread_stack_bounds(std::uintptr_t low, std::uintptr_t high) noexcept {
  stack_low = low;
  stack_high = high;
}

// Reads saved frame slots of callers' frames, which address checkers would
// take for stray stack reads.
[[gnu::noinline]] __attribute__((no_sanitize("address"))) std::size_t walk_frame_pointers(void** out, std::size_t max) noexcept {
  // Without frame pointers the chain is register garbage: never walk it.
  if (!VORLAN_FRAME_POINTERS || stack_high == 0) return 0;
  const auto* frame = static_cast<const Frame*>(__builtin_frame_address(0));
  std::size_t count = 0;
  // Skip this function's own frame: start at its caller's.
  auto inside = [](const Frame* f) {
    const auto at = reinterpret_cast<std::uintptr_t>(f);
    return at >= stack_low && at + sizeof(Frame) <= stack_high && at % alignof(Frame) == 0;
  };
  if (!inside(frame)) return 0;
  frame = frame->caller;
  while (count < max && inside(frame)) {
    if (frame->return_address == nullptr) break;
    out[count++] = frame->return_address;
    // A caller's frame lies above its callee's; anything else is a frame
    // built without a frame pointer: the chain ends there.
    if (frame->caller <= frame) break;
    frame = frame->caller;
  }
  return count;
}

}  // namespace vorlan::crash_reports

extern "C" [[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
  using vorlan::crash_reports::ThrowRecord;
  using vorlan::crash_reports::record;
  // The first frame is the throwing function's (the wrapper's caller).
  std::size_t count = vorlan::crash_reports::walk_frame_pointers(record.frames, ThrowRecord::max_frames);
  if (count == 0) {
    // Unknown stack bounds: the unwinder, which also stores and counts a
    // terminating null; skip the wrapper's own frame.
    const auto stored = boost::stacktrace::safe_dump_to(1, record.frames, sizeof record.frames);
    count = stored > 0 ? stored - 1 : 0;
  }
  record.count = count;
  record.object = object;
  __real___cxa_throw(object, type, destroy);
}
