// The two conversion rules of the LSP enumerations, shared by the generated
// enumeration conversions (protocol.lsp/generated/enumerations.cpp).
//
// String-valued: written as the enumerator's wire name, or "unknown" for a
// value past the table; read from a JSON string only (the JSON library's
// `not_string` otherwise), the whole text compared byte for byte with each
// name, an unknown text giving enumerator 0 without error.
// Numeric: written as an unsigned JSON number; read as the JSON library
// converts to an 8-bit unsigned number (0-255 from an integer or an integral
// double; `not_exact` otherwise, `not_number` for any other kind), with no
// check against the enumerators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <boost/json/value.hpp>
#include <boost/json/value_to.hpp>
#include <boost/system/result.hpp>

#include "protocol/conversion.hpp"

namespace vorlan::protocol::lsp::detail {

template <typename Enumeration, std::size_t N>
[[nodiscard]] std::optional<Enumeration> find_wire_name(const std::array<std::string_view, N>& names,
                                                        std::string_view name) noexcept {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enumeration>(i);
  }
  return std::nullopt;
}

template <typename Enumeration, std::size_t N>
[[nodiscard]] std::string_view wire_name_of(const std::array<std::string_view, N>& names,
                                            Enumeration value) noexcept {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view("unknown");
}

template <typename Enumeration, std::size_t N>
void write_wire_name(const std::array<std::string_view, N>& names, boost::json::value& target, Enumeration value) {
  const std::string_view name = wire_name_of(names, value);
  target.emplace_string().assign(name.data(), name.size());
}

template <typename Enumeration, std::size_t N>
[[nodiscard]] boost::system::result<Enumeration> read_wire_name(const std::array<std::string_view, N>& names,
                                                                const boost::json::value& source) {
  auto text = boost::json::try_value_to<std::string_view>(source);
  if (!text) return text.error();
  return find_wire_name<Enumeration>(names, *text).value_or(Enumeration{});
}

template <typename Enumeration>
void write_number(boost::json::value& target, Enumeration value) {
  target.emplace_uint64() = static_cast<std::uint64_t>(value);
}

template <typename Enumeration>
[[nodiscard]] boost::system::result<Enumeration> read_number(const boost::json::value& source) {
  auto number = protocol::detail::read_byte(source);
  if (!number) return number.error();
  return static_cast<Enumeration>(*number);
}

}  // namespace vorlan::protocol::lsp::detail
