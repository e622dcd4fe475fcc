// A bounded lock-free stack of intrusively linked nodes, and the object pool
// built on it. Objects that are costly to build and needed briefly by many
// threads (per-request working state of the language-server providers,
// dispatch slots, syntax-tree cursors) are taken from a pool and given back,
// keeping their buffers between uses.
//
// ABA safety: the head is a tagged pointer of 16 bytes, {node, generation},
// exchanged by a double-width compare-and-swap (cmpxchg16b on x86-64, casp
// on AArch64, reached through libatomic). The 64-bit generation advances
// with every successful exchange, so a stale exchange (a pop preempted
// between reading the head and exchanging it, while the node it saw was
// popped and pushed again) fails unless 2^64 exchanges happened meanwhile:
// never. A 16-bit generation packed beside a 48-bit address wrapped after
// 65,536 exchanges, which a free list that recycles its nodes reaches
// quickly.
//
// Memory safety: a pop reads the `next` field of the node it saw on top,
// which another thread may have taken meanwhile. Node memory is therefore
// never returned while a pop that might have seen the node is under way:
// nodes freed while pops run are parked on a retired list, and the last pop
// to leave frees them (a pop counter, as in a quiescent-state scheme).
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include <gsl/pointers>

#include "core/contract.hpp"
#include "core/intrusive_refcount.hpp"

namespace vorlan {

namespace detail {

/// The link every stacked node begins with.
struct BasicNode {
  std::atomic<BasicNode*> next{nullptr};
};

class LockFreeStackStorage {
 public:
  static constexpr std::uint64_t unbounded = std::numeric_limits<std::uint64_t>::max();
  /// Frees the memory of a node that has left the stack for good. Called
  /// when no pop can still be reading the node.
  using NodeDisposer = void (*)(LockFreeStackStorage& storage, BasicNode* node) noexcept;

  explicit LockFreeStackStorage(std::uint64_t capacity = unbounded, NodeDisposer disposer = nullptr) noexcept
      : capacity_(capacity), disposer_(disposer) {}
  /// Takes the source's nodes; the source is left empty. Not thread-safe
  /// with respect to the source.
  LockFreeStackStorage(LockFreeStackStorage&& other) noexcept;
  LockFreeStackStorage(const LockFreeStackStorage&) = delete;
  LockFreeStackStorage& operator=(const LockFreeStackStorage&) = delete;
  /// The owner empties the stack and calls dispose_retired() first (the
  /// disposer may need the owner's allocator).
  ~LockFreeStackStorage();

  /// Links a node on top. Null is a contract failure.
  void push(gsl::owner<BasicNode*> node) noexcept;
  /// Unlinks the top node; null when the stack is empty.
  [[nodiscard]] gsl::owner<BasicNode*> pop() noexcept;

  /// Hands a node that has left the stack to the disposer, at once when no
  /// pop is under way, else when the last running pop ends.
  void retire(gsl::owner<BasicNode*> node) noexcept;
  /// Frees every parked node. Only when no other thread uses the stack.
  void dispose_retired() noexcept;

  /// While alive, nodes retired on this stack stay parked, as during a pop:
  /// lets a caller read a node it saw on the stack without taking it.
  class ReclaimGuard {
   public:
    explicit ReclaimGuard(LockFreeStackStorage& storage) noexcept : storage_(storage) {
      storage_.pops_running_.fetch_add(1);
    }
    ReclaimGuard(const ReclaimGuard&) = delete;
    ReclaimGuard& operator=(const ReclaimGuard&) = delete;
    ~ReclaimGuard() { storage_.leave_pop(); }

   private:
    LockFreeStackStorage& storage_;
  };

  /// Successful exchanges of the head so far (the generation of the tag).
  [[nodiscard]] std::uint64_t generation() const noexcept { return head_.load().tag; }

  /// Nodes on the stack; exact only when no push or pop is under way.
  [[nodiscard]] std::uint64_t size() const noexcept { return size_.load(std::memory_order_relaxed); }
  [[nodiscard]] std::uint64_t capacity() const noexcept { return capacity_.load(std::memory_order_relaxed); }
  void set_capacity(std::uint64_t capacity) noexcept { capacity_.store(capacity, std::memory_order_relaxed); }

 private:
  friend struct LockFreeStackTestPeer;

  /// The top node and the generation, exchanged as one 16-byte word.
  struct alignas(16) Head {
    BasicNode* node = nullptr;
    std::uint64_t tag = 0;
  };
  static_assert(sizeof(Head) == 16);
  [[nodiscard]] static Head next_head(Head old, BasicNode* node) noexcept { return Head{node, old.tag + 1}; }

  void leave_pop() noexcept;
  void dispose_chain(BasicNode* chain) noexcept;
  void park_chain(BasicNode* first) noexcept;

  std::atomic<Head> head_{Head{}};
  std::atomic<std::uint64_t> size_{0};
  std::atomic<std::uint64_t> capacity_;
  std::atomic<std::uint32_t> pops_running_{0};
  std::atomic<BasicNode*> retired_{nullptr};
  NodeDisposer disposer_;
};

}  // namespace detail

/// A counted stack of nodes carrying a T each, allocated with A (rebound to
/// the node type). Destroying it destroys every node still on it.
template <typename T, typename A = std::allocator<T>>
class LockFreeStack : public AtomicIntrusiveBase, public detail::LockFreeStackStorage {
 public:
  struct WithFactory {};
  struct Node : detail::BasicNode {
    template <typename... Args>
    explicit Node(Args&&... args) : value(std::forward<Args>(args)...) {}
    // Builds the value straight from the factory's result (no move).
    template <typename F>
    Node(WithFactory, F&& make) : value(std::forward<F>(make)()) {}
    T value;
  };
  using NodeAllocator = typename std::allocator_traits<A>::template rebind_alloc<Node>;
  using NodeTraits = std::allocator_traits<NodeAllocator>;

  explicit LockFreeStack(std::uint64_t capacity = unbounded, const A& alloc = A())
      : detail::LockFreeStackStorage(capacity, &dispose_node), alloc_(alloc) {}
  ~LockFreeStack() override {
    while (auto* n = pop()) destroy_node(static_cast<Node*>(n));
    dispose_retired();
  }

  /// A new node with a T made from args. Throws what allocation or T throws.
  template <typename... Args>
  [[nodiscard]] Node* make_node(Args&&... args) {
    Node* n = NodeTraits::allocate(alloc_, 1);
    try {
      NodeTraits::construct(alloc_, n, std::forward<Args>(args)...);
    } catch (...) {
      NodeTraits::deallocate(alloc_, n, 1);
      throw;
    }
    return n;
  }
  /// A node with a T made by `make()`, constructed in place.
  template <typename F>
  [[nodiscard]] Node* make_node_with(F&& make) {
    Node* n = NodeTraits::allocate(alloc_, 1);
    try {
      ::new (static_cast<void*>(n)) Node(WithFactory{}, std::forward<F>(make));
    } catch (...) {
      NodeTraits::deallocate(alloc_, n, 1);
      throw;
    }
    return n;
  }

  [[nodiscard]] Node* pop_node() noexcept { return static_cast<Node*>(pop()); }
  void push_node(Node* n) noexcept { push(n); }

  /// Destroys the T at once and frees the node's memory as soon as no pop
  /// can be reading it. The node must not be on the stack.
  void destroy_node(Node* n) noexcept {
    n->value.~T();
    retire(n);
  }

 private:
  static void dispose_node(detail::LockFreeStackStorage& storage, detail::BasicNode* node) noexcept {
    auto& self = static_cast<LockFreeStack&>(storage);
    auto* n = static_cast<Node*>(node);
    n->next.~atomic();
    NodeTraits::deallocate(self.alloc_, n, 1);
  }

  NodeAllocator alloc_;
};

/// A pool of reusable T. acquire() pops an idle object or makes a new one;
/// the handle gives it back on destruction: pushed while fewer than
/// capacity() objects are idle, destroyed otherwise. The capacity bounds idle
/// objects only; acquire never blocks or fails for lack of idle objects.
///
/// The stack is shared: the pool holds one reference and every lent object
/// another, so a pool destroyed while objects are out leaves the stack alive
/// until the last of them is given back. Any thread may acquire and give back.
template <typename T, typename A = std::allocator<T>>
class LockFreePool {
 public:
  class Stack final : public LockFreeStack<T, A> {
   public:
    using LockFreeStack<T, A>::LockFreeStack;
  };
  using Node = typename Stack::Node;

  /// One lent object. Move-only; empty after a move.
  class Handle {
   public:
    Handle() noexcept = default;
    Handle(Handle&& other) noexcept
        : stack_(std::move(other.stack_)), node_(std::exchange(other.node_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept {
      if (this != &other) {
        reset();
        stack_ = std::move(other.stack_);
        node_ = std::exchange(other.node_, nullptr);
      }
      return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    [[nodiscard]] T* get() const noexcept { return node_ ? &node_->value : nullptr; }
    T* operator->() const noexcept {
      VORLAN_POSTCONDITION(node_ != nullptr);
      return &node_->value;
    }
    T& operator*() const noexcept {
      VORLAN_POSTCONDITION(node_ != nullptr);
      return node_->value;
    }
    explicit operator bool() const noexcept { return node_ != nullptr; }

    /// Gives the object back now (kept or destroyed, as the capacity says).
    void reset() noexcept {
      if (node_ == nullptr) return;
      Stack& s = *stack_;
      Node* n = std::exchange(node_, nullptr);
      // The capacity test and the push are two steps: concurrent give-backs
      // may leave a few more idle nodes than the capacity. It is a soft bound.
      if (s.size() < s.capacity()) {
        s.push_node(n);
      } else {
        s.destroy_node(n);
      }
      stack_.reset();  // may destroy the stack, after the node is settled
    }

   private:
    friend class LockFreePool;
    Handle(OptionalRef<Stack> stack, Node* node) noexcept : stack_(std::move(stack)), node_(node) {}

    OptionalRef<Stack> stack_;
    Node* node_ = nullptr;
  };

  explicit LockFreePool(std::uint64_t capacity = detail::LockFreeStackStorage::unbounded, const A& alloc = A())
      : stack_(Ref<Stack>::adopt(new Stack(capacity, alloc))) {}

  /// An idle object as it was given back, or a new T made from args.
  template <typename... Args>
  [[nodiscard]] Handle acquire(Args&&... args) {
    Node* n = stack_->pop_node();
    if (n == nullptr) n = stack_->make_node(std::forward<Args>(args)...);
    return Handle(OptionalRef<Stack>(stack_), n);
  }
  /// An idle object as it was given back, or a new one built by `make()`.
  template <typename F>
  [[nodiscard]] Handle acquire_with(F&& make) {
    Node* n = stack_->pop_node();
    if (n == nullptr) n = stack_->make_node_with(std::forward<F>(make));
    return Handle(OptionalRef<Stack>(stack_), n);
  }
  /// Always a T in its initial state made from args: an idle node's object
  /// is destroyed and rebuilt in place; only the node's memory is reused.
  template <typename... Args>
  [[nodiscard]] Handle acquire_fresh(Args&&... args) {
    Node* n = stack_->pop_node();
    if (n == nullptr) return Handle(OptionalRef<Stack>(stack_), stack_->make_node(std::forward<Args>(args)...));
    n->value.~T();
    try {
      ::new (static_cast<void*>(std::addressof(n->value))) T(std::forward<Args>(args)...);
    } catch (...) {
      stack_->retire(n);  // its object is gone already
      throw;
    }
    return Handle(OptionalRef<Stack>(stack_), n);
  }

  /// Idle objects (approximate while other threads use the pool).
  [[nodiscard]] std::uint64_t size() const noexcept { return stack_->size(); }
  [[nodiscard]] std::uint64_t capacity() const noexcept { return stack_->capacity(); }
  [[nodiscard]] const Ref<Stack>& stack() const noexcept { return stack_; }

 private:
  Ref<Stack> stack_;
};

}  // namespace vorlan
