// Signals and slots: a thread-safe list of callables that an emitter calls in
// connection order.
//
// Every emission works on a snapshot of the slot list, and every change
// copies the list when a snapshot still uses it (copy on write), so:
// 1. slots are called in the order they were connected;
// 2. a slot connected during an emission is called only by later emissions;
// 3. a slot disconnected during an emission (even by itself) may still be
//    called by that emission and by any emission that took its snapshot
//    earlier; no emission that starts after disconnect() returns calls it;
// 4. a slot may connect, disconnect or emit on its own signal without
//    deadlock: no lock is held while slots run.
//
// The mutex of a signal guards only the switch of its list; emissions take
// it once to copy the list reference. A slot that throws ends the emission:
// the exception reaches the emitter and the later slots are not called.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/intrusive_refcount.hpp"

namespace vorlan {
namespace detail {

class BasicSignalState;

/// One connected callable's untyped state. Shared by the signal's lists
/// (and their snapshots) and by connection handles.
class BasicSlotState : public AtomicIntrusiveBase {
 public:
  explicit BasicSlotState(std::weak_ptr<BasicSignalState> signal) noexcept : signal_(std::move(signal)) {}
  ~BasicSlotState() override = default;

  /// Whether the slot is connected. Lock-free.
  [[nodiscard]] bool connected() const noexcept { return connected_.load(std::memory_order_acquire) != 0; }

  /// Disconnects this slot from its signal. False when it was not connected
  /// (already disconnected, or the signal is gone).
  bool disconnect();

 private:
  friend class BasicSignalState;
  std::weak_ptr<BasicSignalState> signal_;
  std::atomic<std::uint8_t> connected_{0};
};

class BasicSignalState : public std::enable_shared_from_this<BasicSignalState> {
 public:
  /// A list of slots in connection order. Never changed while more than the
  /// signal references it.
  class SlotVec : public AtomicIntrusiveBase {
   public:
    std::vector<Ref<BasicSlotState>> slots;
  };

  /// A snapshot of the slot list: holds the list alive while an emission
  /// walks it.
  class SlotIter {
   public:
    explicit SlotIter(Ref<SlotVec> list) noexcept
        : list_(std::move(list)), position_(list_->slots.data()), end_(position_ + list_->slots.size()) {}
    /// The next slot of the snapshot, or null at its end.
    BasicSlotState* next() noexcept { return position_ == end_ ? nullptr : (position_++)->get(); }

   private:
    Ref<SlotVec> list_;
    const Ref<BasicSlotState>* position_;
    const Ref<BasicSlotState>* end_;
  };

  BasicSignalState() : list_(make_ref<SlotVec>()) {}
  BasicSignalState(const BasicSignalState&) = delete;
  BasicSignalState& operator=(const BasicSignalState&) = delete;
  /// Marks every slot of the current list disconnected. Slots live on while
  /// handles or snapshots reference them.
  virtual ~BasicSignalState();

  /// Appends a slot (which must be a SlotState of this signal's signature)
  /// and marks it connected.
  void connect(Ref<BasicSlotState> slot);
  /// Removes a slot. False when it was not connected or is not in the list.
  bool disconnect(BasicSlotState& slot);
  /// Removes every slot and marks each disconnected.
  void disconnect_all();
  /// A snapshot of the current list.
  [[nodiscard]] SlotIter slots() const;
  /// How many slots are connected (informational).
  [[nodiscard]] std::uint64_t connected_count() const noexcept {
    return connected_count_.load(std::memory_order_relaxed);
  }

 private:
  // Copy on write; the mutex must be held.
  SlotVec& writable_list();

  mutable std::mutex mutex_;
  Ref<SlotVec> list_;
  std::atomic<std::uint64_t> connected_count_{0};
};

/// How a signal passes an argument of declared type A to each slot: by
/// reference, so every slot sees the same value and by-value slot
/// parameters get their own copy.
template <typename A>
using SignalArg = std::conditional_t<std::is_lvalue_reference_v<A>, A, const std::remove_cv_t<A>&>;

template <typename Sig>
class SlotState;

template <typename R, typename... A>
class SlotState<R(A...)> : public BasicSlotState {
  static_assert((!std::is_rvalue_reference_v<A> && ...), "a signal cannot hand one rvalue to several slots");

 public:
  using Invoker = R (*)(SlotState&, SignalArg<A>...);

  R invoke(SignalArg<A>... args) { return invoker_(*this, args...); }

 protected:
  SlotState(std::weak_ptr<BasicSignalState> signal, Invoker invoker) noexcept
      : BasicSlotState(std::move(signal)), invoker_(invoker) {}

 private:
  Invoker invoker_;
};

template <typename Sig, typename F>
class SlotCallable;

template <typename R, typename... A, typename F>
class SlotCallable<R(A...), F> final : public SlotState<R(A...)> {
 public:
  SlotCallable(std::weak_ptr<BasicSignalState> signal, F callable)
      : SlotState<R(A...)>(std::move(signal), &call), callable_(std::move(callable)) {}

 private:
  static R call(SlotState<R(A...)>& self, SignalArg<A>... args) {
    auto& callable = static_cast<SlotCallable&>(self).callable_;
    if constexpr (std::is_void_v<R>) {
      std::invoke(callable, args...);
    } else {
      return std::invoke(callable, args...);
    }
  }

  F callable_;
};

template <typename R>
struct EmitResult {
  using type = std::vector<R>;
  static constexpr bool optional = false;
};
template <>
struct EmitResult<void> {
  using type = void;
  static constexpr bool optional = false;
};
template <typename T>
struct EmitResult<std::optional<T>> {
  using type = std::vector<T>;
  static constexpr bool optional = true;
};

template <typename Sig>
class SignalState;

template <typename R, typename... A>
class SignalState<R(A...)> : public BasicSignalState {
 public:
  using Slot = SlotState<R(A...)>;
  /// void for signatures without a result; otherwise the slots' results in
  /// connection order (for std::optional results: the engaged ones).
  using EmitResultType = typename EmitResult<R>::type;

  /// Connects `callable`. Throws std::bad_weak_ptr when this state is not
  /// owned by a std::shared_ptr.
  template <typename F>
  Ref<BasicSlotState> connect(F&& callable) {
    using Callable = SlotCallable<R(A...), std::decay_t<F>>;
    std::weak_ptr<BasicSignalState> self = shared_from_this();
    Ref<BasicSlotState> slot = Ref<BasicSlotState>::adopt(new Callable(std::move(self), std::forward<F>(callable)));
    BasicSignalState::connect(slot);
    return slot;
  }

  /// Calls every slot of a snapshot, in order.
  EmitResultType emit(SignalArg<A>... args) const {
    SlotIter snapshot = slots();
    if constexpr (std::is_void_v<R>) {
      while (BasicSlotState* slot = snapshot.next()) static_cast<Slot*>(slot)->invoke(args...);
    } else {
      EmitResultType collected;
      while (BasicSlotState* slot = snapshot.next()) {
        R value = static_cast<Slot*>(slot)->invoke(args...);
        if constexpr (EmitResult<R>::optional) {
          if (value.has_value()) collected.push_back(std::move(*value));
        } else {
          collected.push_back(std::move(value));
        }
      }
      return collected;
    }
  }
};

}  // namespace detail

/// What connect returns: a handle to the slot, to ask connected() or to
/// disconnect() it. Holding or dropping it does not change the connection.
using Connection = Ref<detail::BasicSlotState>;

/// A signal with call signature Sig, e.g. Signal<void(int)> or
/// Signal<std::optional<coro::result<void>>(const Params&)>. Owns its state
/// through a std::shared_ptr, which slots reference weakly.
template <typename Sig>
class Signal {
 public:
  using State = detail::SignalState<Sig>;

  Signal() : state_(std::make_shared<State>()) {}
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  template <typename F>
  Connection connect(F&& callable) {
    return state_->connect(std::forward<F>(callable));
  }

  template <typename... Args>
  typename State::EmitResultType emit(Args&&... args) const {
    return state_->emit(std::forward<Args>(args)...);
  }

  void disconnect_all() { state_->disconnect_all(); }
  [[nodiscard]] std::uint64_t connected_count() const noexcept { return state_->connected_count(); }
  [[nodiscard]] const std::shared_ptr<State>& state() const noexcept { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace vorlan
