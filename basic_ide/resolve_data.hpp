// The `data` the server attaches to completion items and inlay hints, read
// back when the client asks to resolve one, and the debug names of symbol
// kinds.
//
// Resolve data is a JSON object {"url": string, "type": 0-255,
// "index": unsigned 64-bit}; other keys are ignored. Missing keys and keys
// of another JSON type give no record; a "type" of 256 or more
// (gsl::narrowing_error) and a "url" that is no URI reference
// (boost::system::system_error) throw, and the resolve request fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/json/object.hpp>
#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "protocol.lsp/generated/enumerations.hpp"

namespace vorlan::ide {

struct ResolveData {
  boost::urls::url url;
  std::uint8_t type = 0;    ///< the kind of the item, as the feature wrote it
  std::uint64_t index = 0;  ///< the item's position, all 64 bits

  friend bool operator==(const ResolveData&, const ResolveData&) = default;
};

namespace detail {

[[nodiscard]] std::optional<ResolveData> parse_resolve_data(const boost::json::object& data);

/// "File" to "TypeParameter" for 1 to 26, "unknown" otherwise.
[[nodiscard]] std::string_view symbol_kind_name(protocol::lsp::SymbolKind kind) noexcept;

}  // namespace detail

}  // namespace vorlan::ide

/// A symbol kind in debug output: its name.
template <>
struct fmt::formatter<vorlan::protocol::lsp::SymbolKind> : fmt::formatter<std::string_view> {
  auto format(vorlan::protocol::lsp::SymbolKind kind, fmt::format_context& ctx) const -> decltype(ctx.out()) {
    return fmt::formatter<std::string_view>::format(vorlan::ide::detail::symbol_kind_name(kind), ctx);
  }
};
