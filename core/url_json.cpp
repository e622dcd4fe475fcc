#include "core/url_json.hpp"

#include <string>

#include <boost/json/string.hpp>
#include <boost/url/parse.hpp>

namespace boost::urls {
namespace {

bool is_ascii_lower(char c) noexcept { return c >= 'a' && c <= 'z'; }

bool starts_with_file_root(std::string_view s) noexcept {
  constexpr std::string_view prefix = "file:///";
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void tag_invoke(boost::json::value_from_tag, boost::json::value& jv, const url& u) {
  jv = boost::json::string(u.buffer());
}

boost::system::result<url> tag_invoke(boost::json::try_value_to_tag<url>, const boost::json::value& jv) {
  static constexpr boost::source_location where = BOOST_CURRENT_LOCATION;
  const boost::json::string* s = jv.if_string();
  if (s == nullptr) {
    boost::system::error_code ec(static_cast<int>(std::errc::invalid_argument), boost::system::generic_category(),
                                 &where);
    return ec;
  }
  std::string_view text(s->data(), s->size());
  std::string fixed;
  if (starts_with_file_root(text) && text.size() > 9 && is_ascii_lower(text[8])) {
    const std::string_view rest = text.substr(9);
    const bool colon = !rest.empty() && rest[0] == ':';
    const bool encoded_colon =
        rest.size() >= 3 && rest[0] == '%' && rest[1] == '3' && (rest[2] == 'A' || rest[2] == 'a');
    if (colon || encoded_colon) {
      fixed.assign(text);
      fixed[8] = static_cast<char>(fixed[8] - 32);
      text = fixed;
    }
  }
  auto parsed = parse_uri_reference(text);
  if (!parsed) return parsed.error();
  url u(*parsed);
  u.normalize();
  return u;
}

}  // namespace boost::urls
