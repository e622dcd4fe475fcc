// A per-thread 64-bit pseudo-random generator (MT19937-64), seeded once per
// thread from std::random_device on the thread's first `thread_rng()` call.
// Every user on a thread shares that thread's sequence; no lock is taken.
// Used for ids that need to be fresh, never for anything secret.
#pragma once

#include <cstdint>
#include <random>

namespace vorlan::detail {

/// A handle to the calling thread's engine; use it on that thread only.
class ThreadRng {
 public:
  using result_type = std::uint64_t;
  static constexpr result_type min() noexcept { return std::mt19937_64::min(); }
  static constexpr result_type max() noexcept { return std::mt19937_64::max(); }

  result_type operator()() noexcept { return (*engine_)(); }
  void discard(std::uint64_t n) noexcept { engine_->discard(n); }
  /// The engine this handle draws from (one per thread).
  [[nodiscard]] const std::mt19937_64& engine() const noexcept { return *engine_; }

 private:
  friend ThreadRng thread_rng() noexcept;
  explicit ThreadRng(std::mt19937_64* engine) noexcept : engine_(engine) {}
  std::mt19937_64* engine_;
};

/// The calling thread's generator, seeded first if this is the thread's
/// first call. A failing random device ends the process (std::terminate).
[[nodiscard]] ThreadRng thread_rng() noexcept;

}  // namespace vorlan::detail
