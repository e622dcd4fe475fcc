// A memory resource that counts what passes through it, for tests of the
// containers that take one.
#pragma once

#include <cstddef>
#include <memory_resource>

namespace vorlan::testing {

class CountingResource : public std::pmr::memory_resource {
 public:
  explicit CountingResource(std::pmr::memory_resource* upstream = std::pmr::new_delete_resource())
      : upstream_(upstream) {}

  std::size_t allocations = 0;
  std::size_t deallocations = 0;
  std::size_t bytes_outstanding = 0;

  [[nodiscard]] std::size_t outstanding() const { return allocations - deallocations; }

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    void* p = upstream_->allocate(bytes, alignment);
    ++allocations;
    bytes_outstanding += bytes;
    return p;
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    ++deallocations;
    bytes_outstanding -= bytes;
    upstream_->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::pmr::memory_resource* upstream_;
};

}  // namespace vorlan::testing
