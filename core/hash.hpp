// Hashing of identities: interned names, documents and elements are keyed by
// their address, which carries little entropy in its low bits (objects are
// 8- or 16-byte aligned and often come from the same arena block). The mx3
// mix spreads every input bit over the whole word, so open-addressing tables
// (Boost.Unordered flat maps) can use the result without mixing it again:
// every hasher here declares itself avalanching.
#pragma once

#include <concepts>
#include <cstddef>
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

/// The address an identity key stands for: a pointer is its own address; a
/// handle (`Ref`, `DocumentHandle`, `std::shared_ptr`) leads to it through a
/// `get()` that returns a pointer; a value behind a lock reference
/// (`SharedMutex<Ref<T>>`) through `unsafe_get()`, which reads the handle
/// without taking the lock (the handle itself never changes while it is a
/// key).
template <typename K>
[[nodiscard]] constexpr auto identity_pointer(const K& key) noexcept {
  if constexpr (std::is_pointer_v<K>) {
    return key;
  } else if constexpr (requires { key.unsafe_get(); }) {
    return identity_pointer(key.unsafe_get());
  } else {
    static_assert(requires {
      { key.get() } -> std::convertible_to<const volatile void*>;
    }, "an identity key is a pointer, a handle with a pointer get(), or a value with unsafe_get()");
    return key.get();
  }
}

/// A key whose identity is the address of a T.
template <typename K, typename T>
concept IdentityKeyOf = requires(const K& key) {
  { identity_pointer(key) } -> std::convertible_to<const T*>;
};

/// Transparent identity hash: `const T*`, handles of T and lock-wrapped
/// handles of T that name one object hash alike (mx3 of the address, as
/// `PointerHash<T>` and the document handles). The address is converted to
/// `const T*` first, so a derived object reached through another base hashes
/// as its T part. Pair it with `AddressEqual<T>`; a map keyed by handles can
/// then be searched with a plain pointer.
template <typename T>
struct AddressHash {
  using is_transparent = void;
  using is_avalanching = std::true_type;

  template <IdentityKeyOf<T> K>
  [[nodiscard]] std::size_t operator()(const K& key) const noexcept {
    return static_cast<std::size_t>(detail::mx3_mix_pointer(static_cast<const T*>(identity_pointer(key))));
  }
};

/// Transparent identity equality to go with `AddressHash<T>`.
template <typename T>
struct AddressEqual {
  using is_transparent = void;

  template <IdentityKeyOf<T> A, IdentityKeyOf<T> B>
  [[nodiscard]] bool operator()(const A& a, const B& b) const noexcept {
    return static_cast<const T*>(identity_pointer(a)) == static_cast<const T*>(identity_pointer(b));
  }
};

}  // namespace vorlan::hash
