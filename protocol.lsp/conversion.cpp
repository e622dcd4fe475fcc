#include "protocol.lsp/conversion.hpp"

#include <memory>

#include <boost/url/parse.hpp>

namespace vorlan::protocol::lsp::detail {

boost::system::error_code json_error(boost::json::error error, StaticLocation where) noexcept {
  return {boost::json::make_error_code(error), where};
}

boost::system::result<boost::urls::url> read_url_key(std::string_view key) {
  auto parsed = boost::urls::parse_uri_reference(key);
  if (!parsed) return make_located_error(VORLAN_JSON_HERE);
  return boost::urls::url(*parsed);
}

boost::system::error_code read_literal(const boost::json::object& object, std::string_view key,
                                       std::string_view literal, StaticLocation where) {
  const boost::json::value* member = object.if_contains(key);
  if (member == nullptr) return make_located_error(where);
  const boost::json::string* text = member->if_string();
  if (text == nullptr) return json_error(boost::json::error::not_string, where);
  if (std::string_view(*text) != literal) return make_located_error(where);
  return {};
}

boost::system::error_code read_optional_any(const boost::json::object& object, std::string_view key,
                                            std::optional<boost::json::value>& into) {
  auto read = protocol::detail::read_optional_any_field(object, key);
  if (!read) return read.error();
  into = std::move(*read);
  return {};
}

boost::system::error_code read_any(const boost::json::object& object, std::string_view key,
                                   boost::json::value& into) {
  auto read = protocol::detail::read_any_field(object, key);
  if (!read) return read.error();
  // Rebuilt rather than assigned: an assignment would copy the value onto
  // the member's storage, and it must share the source's.
  std::destroy_at(&into);
  std::construct_at(&into, std::move(*read));
  return {};
}

}  // namespace vorlan::protocol::lsp::detail
