// Typed readers of parsed TOML: key lookup with an expected node type, and
// `decode` of one value into a plain C++ value. The schema decoders of the
// configuration are built from these.
//
// Every reader returns at its first failure; `out` is written only on
// success. Errors are located at the value, except the type error of
// `lookup`, which is located at the table that holds the key (so that a
// message points at the "[section]" the user edits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>

#include "conf/toml_error.hpp"

namespace vorlan::toml {

using Status = std::expected<void, Error>;

inline constexpr std::string_view negative_integer_message = "invalid negative integer, expected non-negative value";

/// The node under `key` (exact, case-sensitive), null when absent, or the
/// type error located at `table` when the node has another type than
/// `expected`.
[[nodiscard]] std::expected<const ::toml::node*, Error> lookup(const ::toml::table& table, std::string_view key,
                                                               ::toml::node_type expected);

/// The node as a table, or the type error (expected "table") at the node.
[[nodiscard]] std::expected<const ::toml::table*, Error> require_table(const ::toml::node& node);

/// Unsigned integers: an integer node, limited to the type's maximum; a
/// negative value is the message `negative_integer_message`.
[[nodiscard]] Status decode(const ::toml::node& node, std::uint8_t& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::uint16_t& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::uint32_t& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::uint64_t& out);
/// Signed integers: an integer node, saturated to the type's range.
[[nodiscard]] Status decode(const ::toml::node& node, std::int8_t& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::int16_t& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::int32_t& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::int64_t& out);
/// A floating-point node, or an integer node converted.
[[nodiscard]] Status decode(const ::toml::node& node, float& out);
[[nodiscard]] Status decode(const ::toml::node& node, double& out);
/// A string node. The polymorphic string allocates on its own resource.
[[nodiscard]] Status decode(const ::toml::node& node, std::string& out);
[[nodiscard]] Status decode(const ::toml::node& node, std::pmr::string& out);
[[nodiscard]] Status decode(const ::toml::node& node, bool& out);

/// A string node whose whole text equals one of `names` (case-sensitive);
/// stores the index of the first equal name. Otherwise the value error
/// listing all of `names`, or the type error (expected "string").
[[nodiscard]] Status decode_name(const ::toml::node& node, std::span<const std::string_view> names,
                                 std::size_t& index);

}  // namespace vorlan::toml
