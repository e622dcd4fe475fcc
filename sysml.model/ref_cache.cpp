#include "sysml.model/ref_cache.hpp"

namespace vorlan::sysml {

RefCache::RefCache(const RefCache& other) : impl_(other.impl_) { push_scope(); }

RefCache::~RefCache() {
  // A copy closes the scope it opened; the last handle's state is cleared
  // when it goes back to the thread's stock.
  pop_scope();
}

bool RefCache::insert(const Element* element) {
  if (!impl_ || element == nullptr) return false;
  if (!impl_->set.insert(element).second) return false;
  impl_->stack.push_back(element);
  return true;
}

bool RefCache::contains(const Element* element) const noexcept {
  return impl_ && element != nullptr && impl_->set.contains(element);
}

void RefCache::push_scope() {
  if (!impl_) return;
  ++impl_->depth;
  impl_->stack.push_back(nullptr);
}

void RefCache::pop_scope() noexcept {
  if (!impl_ || impl_->depth == 0) return;
  --impl_->depth;
  auto& stack = impl_->stack;
  while (!stack.empty()) {
    const Element* top = stack.back();
    stack.pop_back();
    if (top == nullptr) break;
    impl_->set.erase(top);
  }
}

void RefCache::push_scopes(std::uint64_t n) {
  for (std::uint64_t i = 0; i < n; ++i) push_scope();
}
void RefCache::pop_scopes(std::uint64_t n) noexcept {
  for (std::uint64_t i = 0; i < n; ++i) pop_scope();
}

void RefCache::set_depth(std::uint64_t target) {
  const std::uint64_t current = depth();
  if (current < target) push_scopes(target - current);
  if (current > target) pop_scopes(current - target);
}

void RefCache::clear() noexcept {
  if (!impl_) return;
  impl_->set.clear();
  impl_->stack.clear();
}

RefCache RefCache::clone() const {
  if (!impl_) return RefCache();
  RefCache copy = borrow();
  copy.impl_->set = impl_->set;
  copy.impl_->stack = impl_->stack;
  copy.impl_->depth = impl_->depth;
  return copy;
}

}  // namespace vorlan::sysml
