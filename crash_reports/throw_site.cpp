// Linked as an object file into every program that links crash reporting
// (see crash_reports/CMakeLists.txt), so the wrapper exists whatever the
// order of the archives on the link line.
#include "crash_reports/throw_site.hpp"

#include <atomic>
#include <typeinfo>

#include <boost/stacktrace/safe_dump_to.hpp>

extern "C" [[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*));

namespace vorlan::crash_reports {
namespace {
thread_local ThrowRecord record;
std::atomic<bool> wrapped{false};
}  // namespace

const ThrowRecord& last_throw() noexcept { return record; }
bool throw_sites_recorded() noexcept { return wrapped.load(std::memory_order_relaxed); }

}  // namespace vorlan::crash_reports

extern "C" [[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
  using vorlan::crash_reports::record;
  // safe_dump_to stores a terminating null after the frames it captured
  // and counts it; skip this wrapper's own frame.
  const auto stored = boost::stacktrace::safe_dump_to(1, record.frames, sizeof record.frames);
  record.count = stored > 0 ? stored - 1 : 0;
  record.object = object;
  vorlan::crash_reports::wrapped.store(true, std::memory_order_relaxed);
  __real___cxa_throw(object, type, destroy);
}
