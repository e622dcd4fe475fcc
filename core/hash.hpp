// Hashing of identities: interned names, documents and elements are keyed by
// their address, which carries little entropy in its low bits (objects are
// 8- or 16-byte aligned and often come from the same arena block). The mx3
// mix spreads every input bit over the whole word, so open-addressing tables
// (Boost.Unordered flat maps) can use the result without mixing it again:
// every hasher here declares itself avalanching.
#pragma once

#include <cstdint>
#include <type_traits>

namespace vorlan::detail {

/// The mixing step of the mx3 hash (Jon Maiga): three rounds of xor-shift
/// and multiplication, modulo 2^64. A bijection on 64-bit values.
[[nodiscard]] constexpr std::uint64_t mx3_mix(std::uint64_t x) noexcept {
  constexpr std::uint64_t multiplier = 0xbea225f9eb34556dULL;
  x ^= x >> 32;
  x *= multiplier;
  x ^= x >> 29;
  x *= multiplier;
  x ^= x >> 32;
  x *= multiplier;
  x ^= x >> 29;
  return x;
}

/// mx3 of an address.
[[nodiscard]] inline std::uint64_t mx3_mix_pointer(const volatile void* p) noexcept {
  return mx3_mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
}

}  // namespace vorlan::detail

namespace vorlan::hash {

/// Hashes a pointer to T by its address (identity, not value). Pair it with
/// plain pointer equality.
template <typename T>
struct PointerHash {
  using is_avalanching = std::true_type;

  [[nodiscard]] std::size_t operator()(const T* p) const noexcept {
    return static_cast<std::size_t>(detail::mx3_mix_pointer(p));
  }
};

}  // namespace vorlan::hash
