#include "conf/toml_read.hpp"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace vorlan::toml {
namespace {

using ::toml::node_type;

template <typename T>
Status decode_unsigned(const ::toml::node& node, T& out) {
  const auto* value = node.as_integer();
  if (value == nullptr) return std::unexpected(type_error(node_type::integer, node.type(), node));
  const std::int64_t v = value->get();
  if (v < 0) return std::unexpected(make_error(negative_integer_message, node));
  const auto u = static_cast<std::uint64_t>(v);
  out = static_cast<T>(std::min<std::uint64_t>(u, std::numeric_limits<T>::max()));
  return {};
}

template <typename T>
Status decode_signed(const ::toml::node& node, T& out) {
  const auto* value = node.as_integer();
  if (value == nullptr) return std::unexpected(type_error(node_type::integer, node.type(), node));
  const std::int64_t v = value->get();
  out = static_cast<T>(std::clamp<std::int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  return {};
}

template <typename T>
Status decode_float(const ::toml::node& node, T& out) {
  if (const auto* f = node.as_floating_point()) {
    out = static_cast<T>(f->get());
    return {};
  }
  if (const auto* i = node.as_integer()) {
    out = static_cast<T>(i->get());
    return {};
  }
  return std::unexpected(type_error(node_type::floating_point, node.type(), node));
}

template <typename S>
Status decode_string(const ::toml::node& node, S& out) {
  const auto* value = node.as_string();
  if (value == nullptr) return std::unexpected(type_error(node_type::string, node.type(), node));
  const std::string& text = value->get();
  out.assign(text.data(), text.size());
  return {};
}

}  // namespace

std::expected<const ::toml::node*, Error> lookup(const ::toml::table& table, std::string_view key,
                                                 node_type expected) {
  const ::toml::node* node = table.get(key);
  if (node == nullptr) return nullptr;
  if (node->type() != expected) return std::unexpected(type_error(expected, node->type(), table));
  return node;
}

std::expected<const ::toml::table*, Error> require_table(const ::toml::node& node) {
  const auto* table = node.as_table();
  if (table == nullptr) return std::unexpected(type_error(node_type::table, node.type(), node));
  return table;
}

Status decode(const ::toml::node& node, std::uint8_t& out) { return decode_unsigned(node, out); }
Status decode(const ::toml::node& node, std::uint16_t& out) { return decode_unsigned(node, out); }
Status decode(const ::toml::node& node, std::uint32_t& out) { return decode_unsigned(node, out); }
Status decode(const ::toml::node& node, std::uint64_t& out) { return decode_unsigned(node, out); }
Status decode(const ::toml::node& node, std::int8_t& out) { return decode_signed(node, out); }
Status decode(const ::toml::node& node, std::int16_t& out) { return decode_signed(node, out); }
Status decode(const ::toml::node& node, std::int32_t& out) { return decode_signed(node, out); }
Status decode(const ::toml::node& node, std::int64_t& out) { return decode_signed(node, out); }
Status decode(const ::toml::node& node, float& out) { return decode_float(node, out); }
Status decode(const ::toml::node& node, double& out) { return decode_float(node, out); }
Status decode(const ::toml::node& node, std::string& out) { return decode_string(node, out); }
Status decode(const ::toml::node& node, std::pmr::string& out) { return decode_string(node, out); }

Status decode(const ::toml::node& node, bool& out) {
  const auto* value = node.as_boolean();
  if (value == nullptr) return std::unexpected(type_error(node_type::boolean, node.type(), node));
  out = value->get();
  return {};
}

Status decode_name(const ::toml::node& node, std::span<const std::string_view> names, std::size_t& index) {
  const auto* value = node.as_string();
  if (value == nullptr) return std::unexpected(type_error(node_type::string, node.type(), node));
  const std::string_view text = value->get();
  const auto found = std::find(names.begin(), names.end(), text);
  if (found == names.end()) return std::unexpected(make_error(UnexpectedValue{names}, node));
  index = static_cast<std::size_t>(found - names.begin());
  return {};
}

}  // namespace vorlan::toml
