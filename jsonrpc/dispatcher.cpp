#include "jsonrpc/dispatcher.hpp"

#include <spdlog/logger.h>

#include "core/contract.hpp"
#include "core/coro/errors.hpp"
#include "core/lock_free.hpp"
#include "core/sharded_map.hpp"

namespace vorlan {

using jsonrpc::ErrorCode;
using MethodOutcome = Dispatcher::MethodOutcome;

namespace {

/// The turn word of one ordered call, on a cache line of its own (the pool
/// node's link word sits in the line before it).
struct alignas(64) DispatchSlot {
  /// Nobody waits yet.
  static constexpr std::uint64_t open = 0xFFFFFFF1;
  /// The call passed its turn.
  static constexpr std::uint64_t passed = 0;
  /// Otherwise: the address of the successor's TurnAwaiter.
  std::atomic<std::uint64_t> waiter{open};
};
using SlotPool = LockFreePool<DispatchSlot>;

/// Free slots kept for reuse; more are freed.
constexpr std::uint64_t slot_pool_capacity = 32;

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return detail::fnv1a_64(name); }
};
struct NameEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};
struct TokenHash {
  std::size_t operator()(const protocol::ProgressToken& token) const noexcept {
    return std::hash<protocol::ProgressToken>()(token);
  }
};

/// Where a waiting ordered call parks: its address is stored in the
/// predecessor's turn word, and the predecessor's hand-over queues its
/// resumption on the dispatcher's executor.
struct TurnAwaiter {
  std::atomic<std::uint64_t>* predecessor_word;
  std::shared_ptr<spdlog::logger> logger;
  std::string_view name;
  std::uint64_t sequence;
  std::coroutine_handle<> handle{};
  bool interrupted = false;

  [[nodiscard]] bool await_ready() const noexcept { return false; }
  /// False (continue at once) when the predecessor passed its turn already.
  bool await_suspend(std::coroutine_handle<> caller) {
    handle = caller;
    // Once parked, the coroutine may be resumed on another thread at any
    // moment: everything used after the exchange is on this thread's stack.
    const std::shared_ptr<spdlog::logger> log = logger;
    fmt::memory_buffer line;
    if (log && log->should_log(spdlog::level::trace)) {
      fmt::format_to(fmt::appender(line), "Suspending {} ({}), not its turn yet\n", name, sequence);
    }
    std::uint64_t expected = DispatchSlot::open;
    if (!predecessor_word->compare_exchange_strong(expected, reinterpret_cast<std::uint64_t>(this),
                                                   std::memory_order_acq_rel, std::memory_order_acquire)) {
      return false;
    }
    if (line.size() != 0) {
      try {
        log->trace(std::string_view(line.data(), line.size()));
      } catch (...) {  // the call is parked already; a log line cannot undo that
      }
    }
    return true;
  }
  void await_resume() const {
    if (interrupted) throw coro::errors::interrupted_task();
  }
};

class TurnHandOver;

}  // namespace

struct Dispatcher::Impl {
  std::shared_ptr<coro::executor> executor;
  std::uint64_t next_sequence = 0;  // only the dispatching thread
  SlotPool slot_pool{slot_pool_capacity};
  SlotPool::Handle last_slot;  // the most recent ordered call's slot
  ShardedMap<static_string_view, std::shared_ptr<Method>, NameHash, NameEqual> methods;
  ShardedMap<protocol::ProgressToken, std::shared_ptr<Method>, TokenHash> progress_methods;
  std::shared_ptr<UnhandledSignal> unhandled_requests = std::make_shared<UnhandledSignal>();
  std::shared_ptr<UnhandledSignal> unhandled_notifications = std::make_shared<UnhandledSignal>();
  std::shared_ptr<UnhandledProgressSignal> unhandled_progress = std::make_shared<UnhandledProgressSignal>();
  std::shared_ptr<spdlog::logger> logger;

  explicit Impl(std::shared_ptr<coro::executor> executor) : executor(std::move(executor)) {}

  /// Queues a parked successor's resumption; when the executor refuses it,
  /// the successor resumes here and ends with interrupted_task.
  void resume(TurnAwaiter* successor) const {
    try {
      executor->enqueue(coro::task(coro::detail::resume_task(successor->handle, &successor->interrupted)));
    } catch (...) {
      successor->interrupted = true;
      successor->handle.resume();
    }
  }

  /// The outcome of a bound method's run, failures turned into records.
  static coro::result<MethodOutcome> invoke(std::unique_ptr<BoundMethod> bound, std::stop_token token) {
    std::optional<MethodOutcome> outcome;
    try {
      outcome = co_await (*bound)(token);
    } catch (...) {
      outcome = jsonrpc::error_from_current_exception(token);
    }
    co_return std::move(*outcome);
  }

  static coro::result<MethodOutcome> concurrent_call(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                     std::shared_ptr<Impl> impl, std::shared_ptr<Method> method,
                                                     boost::json::value params, std::stop_token token);

  static coro::result<MethodOutcome> ordered_call(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                  std::shared_ptr<Impl> impl, std::uint64_t sequence,
                                                  std::string_view name, std::shared_ptr<Method> method,
                                                  boost::json::value params, std::stop_token token,
                                                  TurnHandOver hand_over, SlotPool::Handle predecessor);

  class ProgressMethod;
  class BoundProgressMethod;
};

namespace {

/// Passes an ordered call's turn: marks its word passed and resumes the
/// successor parked on it. Runs once: when the call passes its turn, or at
/// the latest when the call's frame is destroyed (it is a parameter, so
/// this holds also for a call its executor never started), so a successor
/// is never left waiting.
class TurnHandOver {
 public:
  TurnHandOver(std::shared_ptr<const Dispatcher::Impl> impl, std::atomic<std::uint64_t>* word,
               std::uint64_t sequence) noexcept
      : impl_(std::move(impl)), word_(word), sequence_(sequence) {}
  TurnHandOver(TurnHandOver&& other) noexcept
      : impl_(std::move(other.impl_)), word_(std::exchange(other.word_, nullptr)), sequence_(other.sequence_) {}
  TurnHandOver& operator=(TurnHandOver&&) = delete;
  ~TurnHandOver() { run(); }

  void run() noexcept {
    if (word_ == nullptr) return;
    const std::uint64_t previous = std::exchange(word_, nullptr)->exchange(DispatchSlot::passed, std::memory_order_acq_rel);
    if (previous == DispatchSlot::open || previous == DispatchSlot::passed) return;
    try {
      if (impl_->logger && impl_->logger->should_log(spdlog::level::trace)) {
        impl_->logger->trace("Resuming handling of deferred {}", sequence_ + 1);
      }
    } catch (...) {  // a failing log line must not strand the successor
    }
    impl_->resume(reinterpret_cast<TurnAwaiter*>(previous));
  }

 private:
  std::shared_ptr<const Dispatcher::Impl> impl_;
  std::atomic<std::uint64_t>* word_;
  std::uint64_t sequence_;
};

}  // namespace

coro::result<MethodOutcome> Dispatcher::Impl::concurrent_call(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                              std::shared_ptr<Impl>, std::shared_ptr<Method> method,
                                                              boost::json::value params, std::stop_token token) {
  boost::system::result<std::unique_ptr<BoundMethod>> bound = boost::system::error_code();
  try {
    bound = (*method)(std::move(params));
  } catch (...) {
    co_return jsonrpc::error_from_current_exception(token);
  }
  if (!bound) co_return jsonrpc::error_from_code(bound.error(), std::stop_token());
  co_return co_await invoke(std::move(*bound), std::move(token));
}

coro::result<MethodOutcome> Dispatcher::Impl::ordered_call(coro::executor_tag, std::shared_ptr<coro::executor>,
                                                           std::shared_ptr<Impl> impl, std::uint64_t sequence,
                                                           std::string_view name, std::shared_ptr<Method> method,
                                                           boost::json::value params, std::stop_token token,
                                                           TurnHandOver hand_over, SlotPool::Handle predecessor) {
  boost::system::result<std::unique_ptr<BoundMethod>> bound = boost::system::error_code();
  try {
    bound = (*method)(std::move(params));
  } catch (...) {
    hand_over.run();
    co_return jsonrpc::error_from_current_exception(token);
  }
  // A call that cannot bind is answered at once and passes its turn without
  // waiting for its predecessor.
  if (!bound) {
    hand_over.run();
    co_return jsonrpc::error_from_code(bound.error(), std::stop_token());
  }

  if (predecessor) {
    // The predecessor's word alone says whether it passed its turn, and the
    // predecessor never touches its slot after passing it, so the slot is
    // released safely right after, on any executor.
    TurnAwaiter awaiter{&predecessor->waiter, impl->logger, name, sequence};
    co_await awaiter;
    predecessor.reset();
  }
  hand_over.run();

  if (token.stop_requested()) {
    co_return jsonrpc::error_from_code(jsonrpc::make_error_code(ErrorCode::RequestCancelled), token);
  }
  co_return co_await invoke(std::move(*bound), std::move(token));
}

// ---------------------------------------------------------------------------
// "$/progress": routed by token to the progress table.

class Dispatcher::Impl::BoundProgressMethod final : public BoundMethod {
 public:
  BoundProgressMethod(Method* method, Impl* impl, protocol::ProgressToken token, boost::json::value value)
      : BoundMethod(method, &run), impl_(impl), token_(std::move(token)), value_(std::move(value)) {}

 private:
  static coro::result<MethodOutcome> run(BoundMethod& self, std::stop_token stop) {
    auto& bound = static_cast<BoundProgressMethod&>(self);
    std::shared_ptr<Method> target;
    bound.impl_->progress_methods.cvisit(bound.token_, [&](const auto& entry) { target = entry.second; });
    if (!target) {
      bound.impl_->unhandled_progress->emit(bound.token_, bound.value_);
      co_return MethodOutcome(boost::json::value());
    }
    boost::system::result<std::unique_ptr<BoundMethod>> call = (*target)(std::move(bound.value_));
    if (!call) co_return jsonrpc::error_from_code(call.error(), std::stop_token());
    co_return co_await invoke(std::move(*call), std::move(stop));
  }

  Impl* impl_;
  protocol::ProgressToken token_;
  boost::json::value value_;
};

class Dispatcher::Impl::ProgressMethod final : public Method {
 public:
  explicit ProgressMethod(Impl* impl) : Method(&bind, HandlerOptions::None), impl_(impl) {}

 private:
  static boost::system::result<std::unique_ptr<BoundMethod>> bind(Method& self, boost::json::value&& params) {
    auto& method = static_cast<ProgressMethod&>(self);
    auto read = boost::json::try_value_to<protocol::ProgressParams>(params);
    // Whatever the reader found, the answer is "invalid params".
    if (!read) return jsonrpc::make_error_code(ErrorCode::InvalidParams);
    return std::unique_ptr<BoundMethod>(new BoundProgressMethod(&method, method.impl_, protocol::canonical(std::move(read->token)),
                                                                std::move(read->value)));
  }

  Impl* impl_;  // the method lives in impl's table, and calls hold impl
};

// ---------------------------------------------------------------------------

Dispatcher::Dispatcher(std::shared_ptr<coro::executor> executor) {
  VORLAN_PRECONDITION_MSG(executor != nullptr, "The dispatcher needs an executor");
  impl_ = std::make_shared<Impl>(std::move(executor));
  add_method("$/progress", std::make_shared<Impl::ProgressMethod>(impl_.get()), HandlerOptions::None);
}

Dispatcher::~Dispatcher() = default;

void Dispatcher::add_method(static_string_view name, std::shared_ptr<Method> method, HandlerOptions options) {
  VORLAN_PRECONDITION(method != nullptr);
  method->set_options(options);
  impl_->methods.insert_or_assign(name, std::move(method));
}

void Dispatcher::add_progress_method(protocol::ProgressToken token, std::shared_ptr<Method> method,
                                     HandlerOptions options) {
  VORLAN_PRECONDITION(method != nullptr);
  method->set_options(options);
  impl_->progress_methods.insert_or_assign(protocol::canonical(std::move(token)), std::move(method));
}

std::shared_ptr<Dispatcher::UnhandledSignal> Dispatcher::unhandled_requests() const { return impl_->unhandled_requests; }
std::shared_ptr<Dispatcher::UnhandledSignal> Dispatcher::unhandled_notifications() const {
  return impl_->unhandled_notifications;
}
std::shared_ptr<Dispatcher::UnhandledProgressSignal> Dispatcher::unhandled_progress() const {
  return impl_->unhandled_progress;
}
const std::shared_ptr<coro::executor>& Dispatcher::executor() const noexcept { return impl_->executor; }
void Dispatcher::set_logger(std::shared_ptr<spdlog::logger> logger) noexcept { impl_->logger = std::move(logger); }

coro::result<MethodOutcome> Dispatcher::dispatch(bool is_notification, std::string_view name,
                                                 boost::json::value params, std::stop_token token) {
  std::shared_ptr<Impl> impl = impl_;
  std::shared_ptr<Method> method;
  impl->methods.cvisit(name, [&](const auto& entry) { method = entry.second; });
  if (!method) {
    // "$/" notifications are optional for the receiver and ignored; every
    // other unknown call, "$/" requests included, is MethodNotFound (for a
    // notification the connection only logs it).
    if (is_notification && name.starts_with("$/")) co_return MethodOutcome(boost::json::value());
    const auto& signal = is_notification ? impl->unhandled_notifications : impl->unhandled_requests;
    signal->emit(name, params);
    co_return jsonrpc::error{static_cast<std::int32_t>(ErrorCode::MethodNotFound),
                             fmt::format("Method {:s} not found", name), std::nullopt, std::nullopt};
  }
  if (method->concurrent()) {
    co_return co_await Impl::concurrent_call(coro::executor_tag{}, impl->executor, impl, std::move(method),
                                             std::move(params), std::move(token));
  }
  SlotPool::Handle slot = impl->slot_pool.acquire();
  slot->waiter.store(DispatchSlot::open, std::memory_order_relaxed);
  std::atomic<std::uint64_t>* own_word = &slot->waiter;
  const std::uint64_t sequence = impl->next_sequence++;
  SlotPool::Handle predecessor = std::exchange(impl->last_slot, std::move(slot));
  co_return co_await Impl::ordered_call(coro::executor_tag{}, impl->executor, impl, sequence, name, std::move(method),
                                        std::move(params), std::move(token), TurnHandOver(impl, own_word, sequence),
                                        std::move(predecessor));
}

}  // namespace vorlan
