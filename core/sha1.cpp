#include "core/sha1.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VORLAN_SHA1_X86 1
#include <immintrin.h>
#else
#define VORLAN_SHA1_X86 0
#endif

namespace vorlan {

namespace {

constexpr std::uint32_t rotl(std::uint32_t x, int n) noexcept { return (x << n) | (x >> (32 - n)); }

std::uint32_t load_be32(const std::uint8_t* p) noexcept {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

#if VORLAN_SHA1_X86

// The four message registers rotate through the rounds: group g (rounds
// 4g..4g+3) consumes W[g % 4], finishes the schedule of the next one
// (msg2), starts the one after next (msg1) and folds itself into the one
// between (xor), each only where the schedule still needs it. The two E
// registers alternate the same way.
template <int G>
__attribute__((target("sha,sse4.1"), always_inline)) inline void sha1_group(__m128i& abcd, __m128i (&e)[2],
                                                                            __m128i (&msg)[4]) noexcept {
  __m128i& current = e[G % 2];
  __m128i& other = e[(G + 1) % 2];
  if constexpr (G == 0) {
    current = _mm_add_epi32(current, msg[0]);
  } else {
    current = _mm_sha1nexte_epu32(current, msg[G % 4]);
  }
  other = abcd;
  if constexpr (G >= 3 && G <= 18) msg[(G + 1) % 4] = _mm_sha1msg2_epu32(msg[(G + 1) % 4], msg[G % 4]);
  abcd = _mm_sha1rnds4_epu32(abcd, current, G / 5);
  if constexpr (G >= 1 && G <= 16) msg[(G + 3) % 4] = _mm_sha1msg1_epu32(msg[(G + 3) % 4], msg[G % 4]);
  if constexpr (G >= 2 && G <= 17) msg[(G + 2) % 4] = _mm_xor_si128(msg[(G + 2) % 4], msg[G % 4]);
}

template <int... G>
__attribute__((target("sha,sse4.1"), always_inline)) inline void sha1_groups(
    __m128i& abcd, __m128i (&e)[2], __m128i (&msg)[4], std::integer_sequence<int, G...>) noexcept {
  (sha1_group<G>(abcd, e, msg), ...);
}

__attribute__((target("sha,sse4.1"))) void blocks_with_extensions(std::uint32_t* state, const std::uint8_t* data,
                                                                   std::size_t blocks) noexcept {
  // Big-endian words, the first in the highest lane.
  const __m128i reverse = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
  __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
  __m128i e_start = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
  for (; blocks != 0; --blocks, data += 64) {
    const __m128i abcd_saved = abcd;
    const __m128i e_saved = e_start;
    __m128i msg[4];
    for (int i = 0; i < 4; ++i) {
      msg[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), reverse);
    }
    __m128i e[2] = {e_start, _mm_setzero_si128()};
    sha1_groups(abcd, e, msg, std::make_integer_sequence<int, 20>{});
    // After group 19 the register of E for the next block is e[0].
    e_start = _mm_sha1nexte_epu32(e[0], e_saved);
    abcd = _mm_add_epi32(abcd, abcd_saved);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(abcd, 0x1B));
  state[4] = static_cast<std::uint32_t>(_mm_extract_epi32(e_start, 3));
}

bool has_sha_extensions() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1");
}

const bool sha_extensions = has_sha_extensions();

#endif

}  // namespace

namespace detail {

void sha1_blocks_portable(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) noexcept {
  for (; blocks != 0; --blocks, data += 64) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i) w[i] = load_be32(data + 4 * i);
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
    for (int i = 0; i < 80; ++i) {
      std::uint32_t f = 0;
      std::uint32_t k = 0;
      if (i < 20) {
        f = (b & c) | (~b & d);
        k = 0x5A827999U;
      } else if (i < 40) {
        f = b ^ c ^ d;
        k = 0x6ED9EBA1U;
      } else if (i < 60) {
        f = (b & c) | (b & d) | (c & d);
        k = 0x8F1BBCDCU;
      } else {
        f = b ^ c ^ d;
        k = 0xCA62C1D6U;
      }
      const std::uint32_t t = rotl(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = rotl(b, 30);
      b = a;
      a = t;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
  }
}

bool sha1_blocks_extensions(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) noexcept {
#if VORLAN_SHA1_X86
  if (!sha_extensions) return false;
  blocks_with_extensions(state, data, blocks);
  return true;
#else
  (void)state;
  (void)data;
  (void)blocks;
  return false;
#endif
}

}  // namespace detail

namespace {

void compress(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) noexcept {
  if (!detail::sha1_blocks_extensions(state, data, blocks)) detail::sha1_blocks_portable(state, data, blocks);
}

}  // namespace

bool Sha1::uses_sha_extensions() noexcept {
#if VORLAN_SHA1_X86
  return sha_extensions;
#else
  return false;
#endif
}

void Sha1::append(const void* data, std::size_t size) noexcept {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t used = static_cast<std::size_t>(length_ % 64);
  length_ += size;
  if (used != 0) {
    const std::size_t take = std::min(size, 64 - used);
    std::memcpy(block_.data() + used, bytes, take);
    bytes += take;
    size -= take;
    used += take;
    if (used < 64) return;
    compress(state_.data(), block_.data(), 1);
  }
  if (size >= 64) {
    compress(state_.data(), bytes, size / 64);
    bytes += size - size % 64;
    size %= 64;
  }
  if (size != 0) std::memcpy(block_.data(), bytes, size);
}

Sha1::Digest Sha1::digest() const noexcept {
  std::array<std::uint32_t, 5> state = state_;
  // The tail, 0x80, zeros and the bit length: one block, or two when the
  // tail leaves less than 9 bytes.
  std::uint8_t tail[128] = {};
  const std::size_t used = static_cast<std::size_t>(length_ % 64);
  std::memcpy(tail, block_.data(), used);
  tail[used] = 0x80;
  const std::size_t blocks = used < 56 ? 1 : 2;
  const std::uint64_t bits = length_ * 8;
  for (int i = 0; i < 8; ++i) tail[blocks * 64 - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
  compress(state.data(), tail, blocks);
  Digest out;
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * b));
  }
  return out;
}

UUID NameHasher::finish() const noexcept {
  const Sha1::Digest digest = sha1_.digest();
  UUID id;
  std::memcpy(id.data, digest.data(), 16);
  id.data[6] = static_cast<std::uint8_t>((id.data[6] & 0x0F) | 0x50);  // version 5
  id.data[8] = static_cast<std::uint8_t>((id.data[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return id;
}

UUID name_uuid_fast(const UUID& name_space, std::string_view name) noexcept {
  NameHasher hasher(name_space);
  hasher.append(name);
  return hasher.finish();
}

}  // namespace vorlan
