#include "core/uuid.hpp"

#include <type_traits>

namespace vorlan {

NameUuidHasher::NameUuidHasher(const UUID& name_space) noexcept {
  sha1_.process_bytes(name_space.data, sizeof(name_space.data));
}

void NameUuidHasher::append(std::string_view bytes) noexcept {
  // The only failure Boost's SHA-1 knows is a message of 2^64 bits.
  sha1_.process_bytes(bytes.data(), bytes.size());
}

UUID NameUuidHasher::finish() const noexcept {
  using Digest = boost::uuids::detail::sha1::digest_type;
  static_assert(std::is_same_v<Digest, unsigned int[5]>, "the digest is five big-endian 32-bit words");
  boost::uuids::detail::sha1 sha1 = sha1_;  // the digest pads the state
  Digest digest;
  sha1.get_digest(digest);
  UUID id;
  for (int i = 0; i < 4; ++i) {
    for (int b = 0; b < 4; ++b) id.data[i * 4 + b] = static_cast<std::uint8_t>(digest[i] >> (24 - 8 * b));
  }
  id.data[6] = static_cast<std::uint8_t>((id.data[6] & 0x0F) | 0x50);  // version 5
  id.data[8] = static_cast<std::uint8_t>((id.data[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return id;
}

UUID name_uuid(const UUID& name_space, std::string_view name) noexcept {
  NameUuidHasher hasher(name_space);
  hasher.append(name);
  return hasher.finish();
}

}  // namespace vorlan
