// Combinators over eager results.
//
// when_all waits for every result of a list and hands the list back with
// each outcome kept (values and exceptions alike); when_any waits for the
// first of two. Both are lazy: nothing waits until the returned lazy_result
// is awaited (or run()). Both continue on the given resume executor; a null
// executor fails the wait with std::invalid_argument.
#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/coro/executor.hpp"
#include "core/coro/result.hpp"

namespace vorlan::coro {

template <typename Sequence>
struct when_any_result {
  std::size_t index = 0;  // which result completed first
  Sequence results;
};

namespace detail {

template <typename T>
lazy_result<std::vector<result<T>>> when_all_impl(std::shared_ptr<executor> resume_executor,
                                                  std::vector<result<T>> results) {
  for (auto& r : results) co_await wait_ready(r);
  co_await resume_on(resume_executor);
  co_return std::move(results);
}

template <typename T>
void check_not_empty(const result<T>& r, const char* message) {
  if (!r) throw errors::empty_result(message);
}

/// Shared by a when_any awaiter and the producers it is attached to. Counted:
/// the awaiter holds one reference, every successful attachment one more,
/// released by the producer's notification or by detaching.
class when_any_context {
 public:
  explicit when_any_context(std::coroutine_handle<> caller) noexcept : caller_(caller) {
    slots_[0].context = this;
    slots_[0].index = 0;
    slots_[1].context = this;
    slots_[1].index = 1;
  }

  consumer_context* slot(std::size_t index) noexcept { return &slots_[index]; }
  void add_ref() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  /// The first completion claims the race. The coroutine resumes when the
  /// race is claimed and await_suspend has finished, whichever is last.
  bool claim(std::size_t index) noexcept {
    if (claimed_.exchange(true, std::memory_order_acq_rel)) return false;
    index_ = index;
    return pass_gate();
  }
  /// Called once at the end of await_suspend: true when the coroutine must
  /// continue at once.
  bool pass_gate() noexcept { return gate_.fetch_sub(1, std::memory_order_acq_rel) == 1; }
  [[nodiscard]] bool claimed() const noexcept { return claimed_.load(std::memory_order_acquire); }
  [[nodiscard]] std::size_t index() const noexcept { return index_; }

 private:
  struct slot_consumer final : consumer_context {
    when_any_context* context = nullptr;
    std::size_t index = 0;
    std::coroutine_handle<> on_ready() noexcept override {
      when_any_context* ctx = context;
      std::coroutine_handle<> next = ctx->claim(index) ? ctx->caller_ : std::noop_coroutine();
      ctx->release();
      return next;
    }
  };

  std::atomic<int> refs_{1};
  std::atomic<bool> claimed_{false};
  std::atomic<int> gate_{2};
  std::size_t index_ = 0;
  std::coroutine_handle<> caller_;
  slot_consumer slots_[2];
};

template <typename A, typename B>
class when_any_awaiter {
 public:
  when_any_awaiter(result_state<A>* a, result_state<B>* b) noexcept : a_(a), b_(b) {}
  when_any_awaiter(const when_any_awaiter&) = delete;
  when_any_awaiter& operator=(const when_any_awaiter&) = delete;

  bool await_ready() noexcept {
    if (a_->ready()) return (index_ = 0, true);
    if (b_->ready()) return (index_ = 1, true);
    return false;
  }

  bool await_suspend(std::coroutine_handle<> caller) {
    context_ = new when_any_context(caller);
    attach(0, a_);
    if (!context_->claimed()) attach(1, b_);
    // After this the coroutine may run on another thread: touch nothing.
    return !context_->pass_gate();
  }

  std::size_t await_resume() noexcept {
    if (context_ == nullptr) return index_;
    // Withdraw from the producer still running, so its result can be
    // awaited again later. A failed withdrawal means that producer is
    // notifying the context right now; its notification drops its reference.
    if (a_->try_detach(context_->slot(0))) context_->release();
    if (b_->try_detach(context_->slot(1))) context_->release();
    index_ = context_->index();
    std::exchange(context_, nullptr)->release();
    return index_;
  }

 private:
  template <typename S>
  void attach(std::size_t index, S* state) noexcept {
    context_->add_ref();
    if (!state->try_attach(context_->slot(index))) {
      context_->release();
      context_->claim(index);
    }
  }

  result_state<A>* a_;
  result_state<B>* b_;
  when_any_context* context_ = nullptr;
  std::size_t index_ = 0;
};

template <typename A, typename B>
lazy_result<when_any_result<std::tuple<result<A>, result<B>>>> when_any_impl(std::shared_ptr<executor> resume_executor,
                                                                           result<A> a, result<B> b) {
  const std::size_t index = co_await when_any_awaiter<A, B>(result_access::state(a), result_access::state(b));
  co_await resume_on(resume_executor);
  co_return when_any_result<std::tuple<result<A>, result<B>>>{index, std::tuple(std::move(a), std::move(b))};
}

}  // namespace detail

/// Waits for every result of the list, then continues on `resume_executor`
/// and yields the list with each result ready. An empty result in the list
/// throws errors::empty_result at once.
template <typename T>
lazy_result<std::vector<result<T>>> when_all(std::shared_ptr<executor> resume_executor,
                                             std::vector<result<T>> results) {
  for (const auto& r : results) detail::check_not_empty(r, "concurrencpp::when_all() - one of the result objects is empty.");
  return detail::when_all_impl(std::move(resume_executor), std::move(results));
}

/// Range form: the results are moved out of [begin, end).
template <typename Iterator>
auto when_all(std::shared_ptr<executor> resume_executor, Iterator begin, Iterator end) {
  using R = std::iter_value_t<Iterator>;
  using T = typename R::value_type;
  for (auto it = begin; it != end; ++it) {
    detail::check_not_empty(*it, "concurrencpp::when_all() - one of the result objects is empty.");
  }
  std::vector<result<T>> results;
  for (auto it = begin; it != end; ++it) results.push_back(std::move(*it));
  return detail::when_all_impl(std::move(resume_executor), std::move(results));
}

/// Waits for the first of two results, then continues on `resume_executor`
/// and yields both results with the index of the first ready one. The other
/// may still be running; it can be awaited later.
template <typename A, typename B>
lazy_result<when_any_result<std::tuple<result<A>, result<B>>>> when_any(std::shared_ptr<executor> resume_executor,
                                                                      result<A> a, result<B> b) {
  detail::check_not_empty(a, "concurrencpp::when_any() - one of the result objects is empty.");
  detail::check_not_empty(b, "concurrencpp::when_any() - one of the result objects is empty.");
  return detail::when_any_impl(std::move(resume_executor), std::move(a), std::move(b));
}

}  // namespace vorlan::coro
