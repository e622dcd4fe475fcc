#include "allocation_counter.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local bool counting = false;
thread_local std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n != 0 ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vorlan::sysml::testing {

std::size_t allocations_during(const std::function<void()>& body) {
  struct Counting {
    Counting() noexcept {
      allocations = 0;
      counting = true;
    }
    ~Counting() { counting = false; }
  } scope;
  body();
  return allocations;
}

}  // namespace vorlan::sysml::testing
