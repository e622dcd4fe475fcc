#include "core/lock_free.hpp"

namespace vorlan::detail {

// Every operation on head_, pops_running_ and retired_ is sequentially
// consistent: the proof that no node is freed while a pop may read it
// orders a pop's counter increment, its read of the head, the exchange that
// took the node and the retiring thread's read of the counter in one total
// order.

LockFreeStackStorage::LockFreeStackStorage(LockFreeStackStorage&& other) noexcept
    : head_(other.head_.exchange(Head{})),
      size_(other.size_.exchange(0)),
      capacity_(other.capacity_.load()),
      retired_(other.retired_.exchange(nullptr)),
      disposer_(other.disposer_) {}

LockFreeStackStorage::~LockFreeStackStorage() {
  VORLAN_POSTCONDITION_MSG(retired_.load() == nullptr, "Retired nodes left behind");
}

void LockFreeStackStorage::push(gsl::owner<BasicNode*> node) noexcept {
  VORLAN_PRECONDITION(node != nullptr);
  // Counted before it is linked, so a pop of this node never takes the size
  // below zero; meanwhile the size may run one ahead, which only makes a
  // give-back destroy an object it could have kept.
  size_.fetch_add(1, std::memory_order_relaxed);
  Head old = head_.load();
  do {
    node->next.store(old.node, std::memory_order_relaxed);
  } while (!head_.compare_exchange_weak(old, next_head(old, node)));
}

gsl::owner<BasicNode*> LockFreeStackStorage::pop() noexcept {
  pops_running_.fetch_add(1);
  Head old = head_.load();
  BasicNode* node = old.node;
  while (node != nullptr) {
    // `node` may have been taken by another thread since `old` was read; its
    // memory is still ours to read (see retire), and the tag makes the
    // exchange fail in that case.
    BasicNode* next = node->next.load(std::memory_order_relaxed);
    if (head_.compare_exchange_weak(old, next_head(old, next))) break;
    node = old.node;
  }
  if (node != nullptr) size_.fetch_sub(1, std::memory_order_relaxed);
  leave_pop();
  return node;
}

void LockFreeStackStorage::leave_pop() noexcept {
  if (pops_running_.load() == 1) {
    // Alone at the check: every pop that could have seen a parked node has
    // ended. Take the parked nodes; free them only if no pop started since.
    BasicNode* chain = retired_.exchange(nullptr);
    if (pops_running_.fetch_sub(1) == 1) {
      dispose_chain(chain);
    } else if (chain != nullptr) {
      park_chain(chain);
    }
    return;
  }
  pops_running_.fetch_sub(1);
}

void LockFreeStackStorage::retire(gsl::owner<BasicNode*> node) noexcept {
  VORLAN_PRECONDITION(node != nullptr);
  VORLAN_PRECONDITION_MSG(disposer_ != nullptr, "This stack cannot free nodes");
  if (pops_running_.load() == 0) {
    // A pop that had read this node would still be counted: the node left
    // the stack before this check.
    disposer_(*this, node);
    return;
  }
  node->next.store(nullptr, std::memory_order_relaxed);
  park_chain(node);
  // The pops counted above may all have ended before the node was parked;
  // act as an empty pop so the last one out frees it.
  pops_running_.fetch_add(1);
  leave_pop();
}

void LockFreeStackStorage::park_chain(BasicNode* first) noexcept {
  BasicNode* last = first;
  while (BasicNode* n = last->next.load(std::memory_order_relaxed)) last = n;
  BasicNode* old = retired_.load();
  do {
    last->next.store(old, std::memory_order_relaxed);
  } while (!retired_.compare_exchange_weak(old, first));
}

void LockFreeStackStorage::dispose_chain(BasicNode* chain) noexcept {
  while (chain != nullptr) {
    BasicNode* next = chain->next.load(std::memory_order_relaxed);
    disposer_(*this, chain);
    chain = next;
  }
}

void LockFreeStackStorage::dispose_retired() noexcept { dispose_chain(retired_.exchange(nullptr)); }

}  // namespace vorlan::detail
