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
// The nothrow form is replaced too: the library's temporary buffers (stable
// sorts) take it and give the memory back through the plain delete above,
// so both sides must be malloc and free (a sanitizer's own nothrow new
// paired with this delete is a mismatch).
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(n != 0 ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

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
