// Element identifiers: 16-byte UUIDs with Boost.Uuid's text form (36
// characters, lower-case hexadecimal, 8-4-4-4-12), order (bytewise,
// unsigned, from byte 0) and hash.
#pragma once

#include <array>
#include <string_view>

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
