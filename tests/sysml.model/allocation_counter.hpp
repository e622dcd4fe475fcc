#pragma once
// Counts the heap allocations of the calling thread (the test program
// replaces the global operator new), for tests of warm walks that must not
// allocate.

#include <cstddef>
#include <functional>

namespace vorlan::sysml::testing {

/// Calls to operator new that `body` makes on this thread.
std::size_t allocations_during(const std::function<void()>& body);

}  // namespace vorlan::sysml::testing
