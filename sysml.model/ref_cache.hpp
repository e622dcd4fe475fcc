// A set of elements met during a walk, in nested scopes: leaving a scope
// forgets what was inserted in it. The inherited-member walks use it to hide
// features already met or redefined; chain walks use it to stop at a cycle.
// The state is borrowed from a per-thread cache, so a warm walk allocates
// nothing.
//
// Invariant: every element of the set stands on the scope stack exactly
// once, above the marker of the scope it was inserted in.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "core/tl_cache.hpp"

namespace vorlan::sysml {

class Element;

class RefCache {
 public:
  struct CacheImpl {
    boost::unordered_flat_set<const Element*> set;
    // Inserted elements, and null markers that open scopes.
    std::vector<const Element*> stack;
    std::uint64_t depth = 0;
    void clear() noexcept {
      set.clear();
      stack.clear();
      depth = 0;
    }
  };

  /// An empty handle: every operation does nothing and reports nothing met.
  RefCache() noexcept = default;
  /// A root cache over a freshly borrowed state.
  static RefCache borrow() { return RefCache(TLCache<CacheImpl>::borrow()); }
  /// Shares the state and opens a scope on it; the copy's destruction
  /// closes that scope.
  RefCache(const RefCache& other);
  RefCache(RefCache&& other) noexcept = default;
  RefCache& operator=(const RefCache&) = delete;
  RefCache& operator=(RefCache&&) = delete;
  ~RefCache();

  /// False for null and for an element already in the set.
  bool insert(const Element* element);
  [[nodiscard]] bool contains(const Element* element) const noexcept;
  void push_scope();
  void pop_scope() noexcept;
  void push_scopes(std::uint64_t n);
  void pop_scopes(std::uint64_t n) noexcept;
  void set_depth(std::uint64_t depth);
  [[nodiscard]] std::uint64_t depth() const noexcept { return impl_ ? impl_->depth : 0; }
  /// Empties the set and the stack; the depth stays.
  void clear() noexcept;
  /// A new state on this thread with the same contents.
  [[nodiscard]] RefCache clone() const;
  [[nodiscard]] bool empty_handle() const noexcept { return impl_.empty(); }

 private:
  explicit RefCache(Borrowed<CacheImpl> impl) noexcept : impl_(std::move(impl)) {}
  Borrowed<CacheImpl> impl_;
};

}  // namespace vorlan::sysml
