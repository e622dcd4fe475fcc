#include "protocol/conversion.hpp"

#include "core/url_json.hpp"

namespace vorlan::protocol::detail {

boost::system::error_code make_located_error(StaticLocation where) noexcept {
  return {static_cast<int>(std::errc::invalid_argument), boost::system::generic_category(), where};
}

boost::system::error_code attach_location(const boost::system::error_code& error, StaticLocation where) noexcept {
  if (error.has_location()) return error;
  // The library's copy-with-location leaves default and wrapped codes as
  // they are and keeps the failed state of the others.
  return {error, where};
}

boost::system::result<boost::json::value> read_any_field(const boost::json::object& object, std::string_view key) {
  if (const boost::json::value* member = object.if_contains(key)) return *member;
  return boost::json::value();
}

boost::system::result<std::optional<boost::json::value>> read_optional_any_field(const boost::json::object& object,
                                                                                std::string_view key) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return std::optional<boost::json::value>(std::in_place);
  if (member->is_null()) return std::optional<boost::json::value>();
  return std::optional<boost::json::value>(std::in_place, *member, member->storage());
}

boost::system::result<boost::urls::url> read_url(const boost::json::value& value, StaticLocation where) {
  auto url = boost::json::try_value_to<boost::urls::url>(value);
  if (url || url.error() == std::errc::invalid_argument) return url;
  return make_located_error(where);  // the URL library's grammar error
}

boost::system::result<std::optional<boost::urls::url>> read_nullable_url_field(const boost::json::object& object,
                                                                              std::string_view key,
                                                                              StaticLocation where) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr || member->is_null()) return std::optional<boost::urls::url>();
  auto url = read_url(*member, where);
  if (!url) return url.error();
  return std::optional<boost::urls::url>(std::move(*url));
}

boost::system::result<unsigned long long> read_uinteger(const boost::json::value& value) noexcept {
  boost::system::error_code ec;
  const auto number = value.to_number<unsigned long long>(ec);
  if (ec) return ec;
  return number;
}

boost::system::result<long long> read_integer(const boost::json::value& value) noexcept {
  boost::system::error_code ec;
  const auto number = value.to_number<long long>(ec);
  if (ec) return ec;
  return number;
}

boost::system::result<std::uint8_t> read_byte(const boost::json::value& value) noexcept {
  boost::system::error_code ec;
  const auto number = value.to_number<std::uint8_t>(ec);
  if (ec) return ec;
  return number;
}

boost::system::result<unsigned long long> read_required_uinteger_field(const boost::json::object& object,
                                                                       std::string_view key,
                                                                       StaticLocation where) noexcept {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return make_located_error(where);
  return read_uinteger(*member);
}

boost::system::result<long long> read_required_integer_field(const boost::json::object& object,
                                                             std::string_view key, StaticLocation where) noexcept {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return make_located_error(where);
  return read_integer(*member);
}

boost::json::object& prepare_object(boost::json::value& target, std::size_t own_keys) {
  if (!target.is_object()) target.emplace_object();
  boost::json::object& object = target.get_object();
  if (own_keys >= 2 && object.capacity() < object.size() + own_keys) object.reserve(object.size() + own_keys);
  return object;
}

}  // namespace vorlan::protocol::detail
