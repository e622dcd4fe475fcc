// A small, fast, seedable pseudo-random sequence (Marsaglia's xorshift64)
// for the fuzz drivers' mutations: the same seed gives the same inputs on
// every machine, which `std::` engines' distributions do not promise.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vorlan {

class XorShift64 {
 public:
  /// A zero seed (which would stay zero) is replaced by a fixed odd one.
  explicit XorShift64(std::uint64_t seed) noexcept : state_(seed == 0 ? 0x9E3779B97F4A7C15ULL : seed) {}
  std::uint64_t next() noexcept {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  /// A value in [0, n); 0 when n is 0.
  std::size_t below(std::size_t n) noexcept { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }

 private:
  std::uint64_t state_;
};

}  // namespace vorlan
