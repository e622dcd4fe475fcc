// Replaces the global allocation functions of bench_core with counting
// forwards to malloc, so benchmarks can show that a path does not allocate.
#include "core_alloc_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <algorithm>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::uint64_t> allocations{0};
thread_local std::uint64_t thread_allocations = 0;

// The calling thread's live heap bytes (usable sizes, so what the
// allocator really holds) and their high-water mark. A block freed by
// another thread than its allocator's moves the count of both: the figures
// are meant for single-threaded measurements.
thread_local std::int64_t thread_live = 0;
thread_local std::int64_t thread_peak = 0;

void count() noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  ++thread_allocations;
}

void* counted(void* p) noexcept {
  thread_live += static_cast<std::int64_t>(malloc_usable_size(p));
  thread_peak = std::max(thread_peak, thread_live);
  return p;
}

void release(void* p) noexcept {
  if (p != nullptr) thread_live -= static_cast<std::int64_t>(malloc_usable_size(p));
  std::free(p);
}

void* allocate(std::size_t size) {
  count();
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return counted(p);
  throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t alignment) {
  count();
  const auto a = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  void* p = nullptr;
  if (posix_memalign(&p, a, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
  return counted(p);
}

}  // namespace

std::uint64_t vorlan::bench::heap_allocations() noexcept { return allocations.load(std::memory_order_relaxed); }
std::uint64_t vorlan::bench::thread_heap_allocations() noexcept { return thread_allocations; }
std::int64_t vorlan::bench::thread_live_bytes() noexcept { return thread_live; }
std::int64_t vorlan::bench::thread_peak_bytes() noexcept { return thread_peak; }
void vorlan::bench::reset_thread_peak_bytes() noexcept { thread_peak = thread_live; }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t a) { return allocate_aligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate_aligned(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return allocate_aligned(size, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return allocate_aligned(size, a);
  } catch (...) {
    return nullptr;
  }
}

void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { release(p); }
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { release(p); }
