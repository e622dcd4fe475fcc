// SHA-1 over whole 64-byte blocks, and the name-based (version 5) UUID
// hasher built on it. The block function is the processor's SHA extensions
// where it has them (chosen once, at start-up), else portable code; both
// give the same digest, which equals Boost.Uuid's (tested). Element ids are
// derived through `NameHasher`: a name of some 60 bytes costs two block
// compressions instead of a byte-at-a-time loop.
//
// Values are plain: a copy taken after a shared prefix continues from
// there. No allocation, no exception.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/uuid.hpp"

namespace vorlan {

class Sha1 {
 public:
  using Digest = std::array<std::uint8_t, 20>;

  Sha1() noexcept = default;
  /// Appends bytes to the message.
  void append(const void* data, std::size_t size) noexcept;
  void append(std::string_view bytes) noexcept { append(bytes.data(), bytes.size()); }
  /// The digest of everything appended so far; the state is left as it was.
  [[nodiscard]] Digest digest() const noexcept;

  /// Whether the block function uses the processor's SHA extensions.
  [[nodiscard]] static bool uses_sha_extensions() noexcept;

 private:
  std::array<std::uint32_t, 5> state_{0x67452301U, 0xEFCDAB89U, 0x98BADCFEU, 0x10325476U, 0xC3D2E1F0U};
  std::array<std::uint8_t, 64> block_{};
  std::uint64_t length_ = 0;  // bytes appended
};

/// UUIDv5 of a namespace and a name fed in pieces, as `NameUuidHasher`
/// (core/uuid.hpp) computes it.
class NameHasher {
 public:
  explicit NameHasher(const UUID& name_space) noexcept { sha1_.append(name_space.data, sizeof(name_space.data)); }
  void append(std::string_view bytes) noexcept { sha1_.append(bytes); }
  /// The UUID of the namespace and everything appended so far.
  [[nodiscard]] UUID finish() const noexcept;

 private:
  Sha1 sha1_;
};

/// UUIDv5(namespace, name) through `NameHasher`.
[[nodiscard]] UUID name_uuid_fast(const UUID& name_space, std::string_view name) noexcept;

namespace detail {
/// The block functions, for tests: `blocks` blocks of 64 bytes into `state`.
void sha1_blocks_portable(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) noexcept;
/// False when the processor lacks the SHA extensions (nothing is done).
bool sha1_blocks_extensions(std::uint32_t* state, const std::uint8_t* data, std::size_t blocks) noexcept;
}  // namespace detail

}  // namespace vorlan
