// Element identifiers: 16-byte UUIDs with Boost.Uuid's text form (36
// characters, lower-case hexadecimal, 8-4-4-4-12), order (bytewise,
// unsigned, from byte 0) and hash, and the name-based (version 5, SHA-1)
// UUIDs that element ids are derived from.
#pragma once

#include <array>
#include <string_view>

#include <boost/uuid/detail/sha1.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_hash.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>

namespace vorlan {

using UUID = boost::uuids::uuid;

/// The 36-character text of a UUID, without allocation.
[[nodiscard]] inline std::array<char, 36> uuid_chars(const UUID& id) noexcept {
  std::array<char, 36> out{};
  boost::uuids::to_chars(id, out.data(), out.data() + out.size());
  return out;
}

/// The predefined namespace of URL names, 6ba7b811-9dad-11d1-80b4-00c04fd430c8.
inline constexpr UUID url_namespace_uuid{
    {0x6b, 0xa7, 0xb8, 0x11, 0x9d, 0xad, 0x11, 0xd1, 0x80, 0xb4, 0x00, 0xc0, 0x4f, 0xd4, 0x30, 0xc8}};

/// The version 5 UUID of a namespace and a name, fed in pieces: SHA-1 over
/// the 16 namespace bytes and then the name's bytes (no terminator), the
/// first 16 digest bytes with the version and variant bits set. A hasher is a
/// plain value: a copy taken after a shared prefix continues from there, so
/// many names with one prefix hash that prefix once.
class NameUuidHasher {
 public:
  explicit NameUuidHasher(const UUID& name_space) noexcept;
  /// Appends bytes of the name.
  void append(std::string_view bytes) noexcept;
  /// The UUID of the namespace and everything appended so far; the hasher
  /// is left as it was.
  [[nodiscard]] UUID finish() const noexcept;

 private:
  boost::uuids::detail::sha1 sha1_;
};

/// UUIDv5(namespace, name).
[[nodiscard]] UUID name_uuid(const UUID& name_space, std::string_view name) noexcept;

}  // namespace vorlan

/// Formats the 36-character text with fmt's standard string specification
/// (fill, alignment, width, precision; dynamic width and precision too).
template <>
struct fmt::formatter<vorlan::UUID> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::UUID& id, FormatContext& ctx) const -> decltype(ctx.out()) {
    const auto chars = vorlan::uuid_chars(id);
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(chars.data(), chars.size()), ctx);
  }
};
