// Helpers shared by the print-engine tests.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory_resource>
#include <new>
#include <vector>

#include "pprinter/doc.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::pprinter_test {

using namespace vorlan::pprinter;

/// The handles of a span, as a vector for comparisons.
inline std::vector<CommandHandle> handles_of(const CommandRef<CommandSpan>& span) {
  const auto handles = span.handles();
  return {handles.begin(), handles.end()};
}

inline std::vector<CommandHandle> handles_of(std::initializer_list<CommandRef<>> refs) {
  std::vector<CommandHandle> handles;
  for (const auto& ref : refs) handles.push_back(ref.handle());
  return handles;
}

/// Leaves `command` without a value, as an allocation failure in the middle
/// of replacing it would: the one state the builders never produce, which
/// every walk must answer with std::bad_variant_access.
inline void make_valueless(Command& command) {
  struct FailsAfterFirst : std::pmr::memory_resource {
    int left = 1;
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
      if (left-- <= 0) throw std::bad_alloc();
      return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
      std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
  } resource;
  const Text source(std::pmr::string(64, 'x', &resource));
  try {
    command.emplace<Text>(source);  // the copy allocates from `resource`, which refuses
  } catch (const std::bad_alloc&) {
  }
}

using vorlan::test_support::run_on_small_stack;

}  // namespace vorlan::pprinter_test
