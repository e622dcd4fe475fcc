#include "url.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <boost/url/encoding_opts.hpp>
#include <boost/url/host_type.hpp>
#include <boost/url/ipv4_address.hpp>
#include <boost/url/ipv6_address.hpp>
#include <boost/url/params_encoded_view.hpp>
#include <boost/url/params_view.hpp>
#include <boost/url/pct_string_view.hpp>
#include <boost/url/scheme.hpp>
#include <boost/url/url.hpp>
#include <nanobind/stl/array.h>
#include <nanobind/stl/filesystem.h>
#include <nanobind/stl/optional.h>
#include <nanobind/stl/string.h>
#include <nanobind/stl/string_view.h>

#include "core/url_hash.hpp"
#include "fs/file_url.hpp"
#include "shared/errors.hpp"
#include "shared/locks.hpp"

namespace nb = nanobind;
namespace urls = boost::urls;
using namespace nb::literals;

namespace vorlan::py {
namespace {

using Url = urls::url;

std::string decoded(urls::pct_string_view text, urls::encoding_opts options = {}) { return text.decode(options); }

std::string copy(std::string_view text) { return std::string(text); }

/// The read-only view: `url`'s own `params` are the modifiable ranges.
const urls::url_view_base& view_of(const Url& url) { return url; }

/// The UTF-8 text of a `str` argument, whole (NULs included). A lone
/// surrogate raises `UnicodeEncodeError` before anything is changed.
std::string_view utf8(const nb::str& text) {
  Py_ssize_t size = 0;
  const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
  if (data == nullptr) throw nb::python_error();
  return {data, static_cast<std::size_t>(size)};
}

/// A percent-encoded argument: checked before the URL is touched, so a bad
/// escape leaves the URL as it was. `RuntimeError`, the type of every URL
/// error.
urls::pct_string_view encoded_argument(const nb::str& argument) {
  const std::string_view text = utf8(argument);
  auto checked = urls::make_pct_string_view(text);
  if (!checked) {
    const std::string message = "invalid percent-encoded text '" + std::string(text) + "': " + checked.error().message();
    throw std::runtime_error(message);
  }
  return *checked;
}

/// Octets of an address: a sequence of exactly N `int`s from 0 to 255 (an
/// `__index__` object counts; a `float` or a `str` does not).
template <std::size_t N>
std::array<unsigned char, N> octets_argument(nb::handle sequence, const char* what) {
  auto refuse = [what] {
    const std::string message = std::string(what) + ": expected a sequence of " + std::to_string(N) +
                                " integers from 0 to 255";
    throw nb::type_error(message.c_str());
  };
  PyObject* o = sequence.ptr();
  if (PyUnicode_Check(o) || PyBytes_Check(o) || !PySequence_Check(o) || PySequence_Size(o) != static_cast<Py_ssize_t>(N)) {
    PyErr_Clear();
    refuse();
  }
  std::array<unsigned char, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    nb::object item = nb::steal(PySequence_GetItem(o, static_cast<Py_ssize_t>(i)));
    if (!item.is_valid()) throw nb::python_error();
    if (PyFloat_Check(item.ptr()) || !PyIndex_Check(item.ptr())) refuse();
    nb::object index = nb::steal(PyNumber_Index(item.ptr()));
    if (!index.is_valid()) {
      PyErr_Clear();
      refuse();
    }
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
    if (overflow != 0 || v < 0 || v > 255) refuse();
    out[i] = static_cast<unsigned char>(v);
  }
  return out;
}

/// The port as a number: its digits when they fit 16 bits, else 0 (no
/// port, or one such as 99999).
std::uint16_t port_number_of(const Url& url) {
  if (!url.has_port()) return 0;
  const std::string_view text = url.port();
  if (text.empty() || text.size() > 5) return 0;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= 0xFFFF ? static_cast<std::uint16_t>(value) : 0;
}

/// The zone of an IPv6 host: the text after "%25" inside the brackets.
std::string_view encoded_zone(const Url& url) {
  if (url.host_type() != urls::host_type::ipv6) return {};
  const std::string_view address = url.encoded_host_address();
  const std::size_t at = address.find("%25");
  if (at == std::string_view::npos) return {};
  std::string_view zone = address.substr(at + 3);
  if (!zone.empty() && zone.back() == ']') zone.remove_suffix(1);
  return zone;
}

nb::list octets(const auto& bytes) {
  nb::list out;
  for (const auto byte : bytes) out.append(static_cast<unsigned>(byte));
  return out;
}

nb::list param_list(const auto& params) {
  nb::list out;
  for (const auto& param : params) {
    nb::object value = param.has_value ? nb::object(nb::str(std::string(param.value).c_str(), param.value.size()))
                                       : nb::none();
    out.append(nb::make_tuple(nb::str(std::string(param.key).c_str(), param.key.size()), value));
  }
  return out;
}

void bind_enums(nb::module_& module) {
  nb::enum_<urls::scheme>(module, "Scheme", "A known URL scheme.")
      .value("none", urls::scheme::none, "Indicates that no scheme is present")
      .value("Unknown", urls::scheme::unknown, "Indicates the scheme is not a well-known scheme")
      .value("Ftp", urls::scheme::ftp, "File Transfer Protocol (FTP)")
      .value("File", urls::scheme::file, "File URI Scheme")
      .value("Http", urls::scheme::http, "The Hypertext Transfer Protocol URI Scheme")
      .value("Https", urls::scheme::https, "The Secure Hypertext Transfer Protocol URI Scheme")
      .value("Ws", urls::scheme::ws, "The WebSocket URI Scheme")
      .value("Wss", urls::scheme::wss, "The Secure WebSocket URI Scheme");
  nb::enum_<urls::host_type>(module, "HostType", "The type of host in a URL.")
      .value("none", urls::host_type::none, "No host is specified.")
      .value("Name", urls::host_type::name, "A host is specified by reg-name.")
      .value("IPv4", urls::host_type::ipv4, "A host is specified by ipv4_address.")
      .value("IPv6", urls::host_type::ipv6, "A host is specified by ipv6_address.")
      .value("IPvFuture", urls::host_type::ipvfuture, "A host is specified by IPvFuture.");
}

void bind_addresses(nb::module_& module) {
  using V4 = urls::ipv4_address;
  using V6 = urls::ipv6_address;
  nb::class_<V4>(module, "IPv4Address", "An IP version 4 style address.")
      .def(nb::init<>())
      .def(nb::init<std::uint32_t>())
      .def(
          "__init__",
          [](V4* self, nb::handle bytes) { new (self) V4(octets_argument<4>(bytes, "IPv4Address")); },
          nb::sig("def __init__(self, arg: collections.abc.Sequence[int], /) -> None"))
      .def("to_bytes", [](const V4& a) { return octets(a.to_bytes()); }, "Returns the address as bytes, in network byte order.")
      .def("to_uint", &V4::to_uint, "Returns the address as an unsigned integer.")
      .def("__int__", &V4::to_uint)
      .def("__deepcopy__", [](const V4& a, nb::handle) { return a; }, "memo"_a)
      .def("__copy__", [](const V4& a) { return a; })
      .def("__str__", [](const V4& a) { return a.to_string(); })
      .def("__repr__", [](const V4& a) { return a.to_string(); })
      .def_prop_ro("is_loopback", &V4::is_loopback, "Returns true if the address is a loopback address")
      .def_prop_ro("is_unspecified", &V4::is_unspecified, "Returns true if the address is unspecified")
      .def_prop_ro("is_multicast", &V4::is_multicast, "Returns true if the address is a multicast address")
      .def_static("any", &V4::any, "Returns an address object that represents any address")
      .def_static("loopback", &V4::loopback, "Returns an address object that represents the loopback address")
      .def_static("broadcast", &V4::broadcast, "Returns an address object that represents the broadcast address");

  nb::class_<V6>(module, "IPv6Address", "An IP version 6 style address.")
      .def(nb::init<>())
      .def("__init__", [](V6* self, const nb::str& text) { new (self) V6(utf8(text)); })
      .def(
          "__init__",
          [](V6* self, nb::handle bytes) { new (self) V6(octets_argument<16>(bytes, "IPv6Address")); },
          nb::sig("def __init__(self, arg: collections.abc.Sequence[int], /) -> None"))
      .def("to_bytes", [](const V6& a) { return octets(a.to_bytes()); }, "Returns the address as bytes, in network byte order")
      .def("__deepcopy__", [](const V6& a, nb::handle) { return a; }, "memo"_a)
      .def("__copy__", [](const V6& a) { return a; })
      .def("__str__", [](const V6& a) { return a.to_string(); })
      .def("__repr__", [](const V6& a) { return a.to_string(); })
      .def_prop_ro("is_loopback", &V6::is_loopback, "Returns true if the address is a loopback address")
      .def_prop_ro("is_unspecified", &V6::is_unspecified, "Returns true if the address is unspecified")
      .def_prop_ro("is_v4_mapped", &V6::is_v4_mapped, "Returns true if the address is a mapped IPv4 address")
      .def_static("loopback", &V6::loopback, "Returns the loopback address ::1");

  nb::class_<urls::encoding_opts>(module, "EncodingOpts",
                                  "Percent-encoding options.\n\n"
                                  "These options are used to customize the behavior of algorithms which use\n"
                                  "percent escapes, such as encoding or decoding.")
      .def(nb::init<bool, bool, bool>(), "space_as_plus"_a = false, "lower_case"_a = false, "disallow_null"_a = false)
      .def_rw("space_as_plus", &urls::encoding_opts::space_as_plus, "True if spaces encode to and from plus signs")
      .def_rw("lower_case", &urls::encoding_opts::lower_case, "True if hexadecimal digits are emitted as lower case")
      .def_rw("disallow_null", &urls::encoding_opts::disallow_null, "True if nulls are not allowed when decoding");
}

/// A modifier of no argument that returns the URL itself.
#define VORLAN_URL_MODIFIER0(name, doc) \
  cls.def(#name, [](Url& u) -> Url& { u.name(); return u; }, nb::rv_policy::reference, doc)
/// A modifier of one decoded `str` argument.
#define VORLAN_URL_MODIFIER_STR(name, doc) \
  cls.def(#name, [](Url& u, const nb::str& s) -> Url& { u.name(utf8(s)); return u; }, nb::rv_policy::reference, doc)
/// A modifier of one percent-encoded `str` argument, checked first.
#define VORLAN_URL_MODIFIER_ENCODED(name, doc)                                                       \
  cls.def(                                                                                          \
      #name, [](Url& u, const nb::str& s) -> Url& { u.name(encoded_argument(s)); return u; }, \
      nb::rv_policy::reference, doc)

void bind_url_class(nb::module_& module, const char* class_name, nb::handle default_options) {
  nb::class_<Url> cls(module, class_name,
                      "A URL as described by the URI specification (RFC 3986).\n\n"
                      "``RuntimeError`` is raised on invalid URLs, including those with Unicode\n"
                      "characters, which must be percent-escaped.\n\n"
                      "Components are available as encoded strings (the ``encoded_`` properties and\n"
                      "``set_encoded_`` methods keep escapes as they appear, while still escaping\n"
                      "reserved characters) and as decoded strings (the other properties and\n"
                      "methods unescape on reading and escape reserved characters on writing).\n"
                      "An empty component differs from a missing one, but getters return empty\n"
                      "strings for missing components.\n\n"
                      "The documentation is based on Boost.URL. Normalisation lower-cases the\n"
                      "scheme, upper-cases percent-encoding triplets in other components and\n"
                      "decodes escaped unreserved characters (RFC 3986 section 6.2.2).");
  cls.def(nb::init<>())
      .def("__init__", [](Url* self, const nb::str& text) { new (self) Url(utf8(text)); })
      .def("__deepcopy__", [](const Url& u, nb::handle) { return u; }, "memo"_a)
      .def("__copy__", [](const Url& u) { return u; })
      .def("__str__", [](const Url& u) { return copy(u.buffer()); })
      .def("__repr__", [](const Url& u) { return copy(u.buffer()); })
      .def("clear", &Url::clear, "Clear the contents while preserving the capacity")
      .def("reserve", [](Url& u, std::uint64_t n) { u.reserve(n); }, "Adjust the capacity without changing the size")
      .def("__len__", [](const Url& u) { return u.size(); }, "Returns the number of characters in the url")
      .def("__bool__", [](const Url& u) { return !u.empty(); }, "Returns true if the url is not empty")
      // The program's URL identity (the one its document maps use), which
      // keeps equality and hash consistent where Boost's do not agree.
      .def("__eq__", [](const Url& a, const Url& b) { return UrlEqual{}(a, b); })
      .def("__eq__", [](const Url&, nb::handle) { return nb::borrow<nb::object>(Py_NotImplemented); })
      .def("__ne__", [](const Url& a, const Url& b) { return !UrlEqual{}(a, b); })
      .def("__ne__", [](const Url&, nb::handle) { return nb::borrow<nb::object>(Py_NotImplemented); })
      .def("__hash__", [](const Url& u) { return url_hash(u); });
  cls.attr("__cpp_name__") = "boost::urls::url";

  // Read-only properties.
  cls.def_prop_ro("has_scheme", &Url::has_scheme, "Return true a scheme is present")
      .def_prop_ro("has_authority", &Url::has_authority, "Return true if an authority is present")
      .def_prop_ro("has_userinfo", &Url::has_userinfo, "Return true if a userinfo is present")
      .def_prop_ro("has_password", &Url::has_password, "Return true if a password is present")
      .def_prop_ro("has_port", &Url::has_port, "Return true if a port is present")
      .def_prop_ro("is_path_absolute", &Url::is_path_absolute, "Return true if the path is absolute")
      .def_prop_ro("has_query", &Url::has_query, "Return true if a query is present")
      .def_prop_ro("has_fragment", &Url::has_fragment, "Return true if a fragment is present")
      .def_prop_ro("scheme", [](const Url& u) { return copy(u.scheme()); }, "Return the scheme")
      .def_prop_ro("scheme_id", &Url::scheme_id, "Return the scheme as a known-scheme constant")
      .def_prop_ro("authority", [](const Url& u) { return decoded(u.encoded_authority()); }, "Return the authority")
      .def_prop_ro("encoded_authority", [](const Url& u) { return copy(u.encoded_authority()); },
                   "Return the authority")
      .def_prop_ro("userinfo", [](const Url& u) { return decoded(u.encoded_userinfo()); }, "Return the userinfo")
      .def_prop_ro("encoded_userinfo", [](const Url& u) { return copy(u.encoded_userinfo()); },
                   "Return the userinfo")
      .def_prop_ro("user", [](const Url& u) { return decoded(u.encoded_user()); }, "Return the user")
      .def_prop_ro("encoded_user", [](const Url& u) { return copy(u.encoded_user()); }, "Return the user")
      .def_prop_ro("password", [](const Url& u) { return decoded(u.encoded_password()); }, "Return the password")
      .def_prop_ro("encoded_password", [](const Url& u) { return copy(u.encoded_password()); },
                   "Return the password")
      .def_prop_ro("host_type", &Url::host_type, "Return the host type")
      .def_prop_ro("host", [](const Url& u) { return decoded(u.encoded_host()); }, "Return the host")
      .def_prop_ro("encoded_host", [](const Url& u) { return copy(u.encoded_host()); }, "Return the host")
      .def_prop_ro("host_address", [](const Url& u) { return decoded(u.encoded_host_address()); },
                   "Return the host (without IPv6 brackets)")
      .def_prop_ro("encoded_host_address", [](const Url& u) { return copy(u.encoded_host_address()); },
                   "Return the host (without IPv6 brackets)")
      .def_prop_ro("host_ipv4_address", &Url::host_ipv4_address, "Return the host IPv4 address")
      .def_prop_ro("host_ipv6_address", &Url::host_ipv6_address, "Return the host IPv6 address")
      .def_prop_ro("host_ipvfuture", [](const Url& u) { return copy(u.host_ipvfuture()); },
                   "Return the host IPvFuture address")
      .def_prop_ro("host_name", [](const Url& u) { return decoded(u.encoded_host_name()); },
                   "Return the host name")
      .def_prop_ro("encoded_host_name", [](const Url& u) { return copy(u.encoded_host_name()); },
                   "Return the host name")
      .def_prop_ro("zone_id", [](const Url& u) { return decoded(urls::pct_string_view(encoded_zone(u))); },
                   "Return the IPv6 zone ID")
      .def_prop_ro("encoded_zone_id", [](const Url& u) { return copy(encoded_zone(u)); }, "Return the IPv6 zone ID")
      .def_prop_ro("port", [](const Url& u) { return copy(u.port()); }, "Return the port")
      .def_prop_ro("port_number", &port_number_of, "Return the port as a number (0 without one, or when it does not fit 16 bits)")
      .def_prop_ro("path", [](const Url& u) { return decoded(u.encoded_path()); }, "Return the path")
      .def_prop_ro("encoded_path", [](const Url& u) { return copy(u.encoded_path()); }, "Return the path")
      // Like every decoded observer, with all options off: "+" stays "+",
      // so "a+b" and "a%20b" stay apart; forms get blanks from `params`.
      .def_prop_ro("query", [](const Url& u) { return decoded(u.encoded_query()); }, "Return the query")
      .def_prop_ro("encoded_query", [](const Url& u) { return copy(u.encoded_query()); }, "Return the query")
      .def_prop_ro("encoded_params", [](const Url& u) { return param_list(view_of(u).encoded_params()); },
                   "Return the query parameters")
      .def_prop_ro("fragment", [](const Url& u) { return decoded(u.encoded_fragment()); }, "Return the fragment")
      .def_prop_ro("encoded_fragment", [](const Url& u) { return copy(u.encoded_fragment()); },
                   "Return the fragment")
      .def_prop_ro("encoded_host_and_port", [](const Url& u) { return copy(u.encoded_host_and_port()); },
                   "Return the host and port")
      .def_prop_ro("encoded_origin", [](const Url& u) { return copy(u.encoded_origin()); }, "Return the origin")
      .def_prop_ro("encoded_resource", [](const Url& u) { return copy(u.encoded_resource()); },
                   "Return the resource")
      .def_prop_ro("encoded_target", [](const Url& u) { return copy(u.encoded_target()); }, "Return the target");
  cls.def(
      "params", [](const Url& u, const urls::encoding_opts& options) { return param_list(view_of(u).params(options)); },
      "options"_a = default_options, "Return the query parameters, decoded with ``options``");

  // Modifiers: each returns the URL itself, for chaining.
  VORLAN_URL_MODIFIER_STR(set_scheme, "Set the scheme");
  cls.def(
      "set_scheme_id", [](Url& u, urls::scheme id) -> Url& { u.set_scheme_id(id); return u; },
      nb::rv_policy::reference, "Set the scheme");
  VORLAN_URL_MODIFIER0(remove_scheme, "Remove the scheme");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_authority, "Set the authority");
  VORLAN_URL_MODIFIER0(remove_authority, "Remove the authority");
  VORLAN_URL_MODIFIER_STR(set_userinfo, "Set the userinfo");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_userinfo, "Set the userinfo");
  VORLAN_URL_MODIFIER0(remove_userinfo, "Remove the userinfo");
  VORLAN_URL_MODIFIER_STR(set_user, "Set the user");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_user, "Set the user");
  VORLAN_URL_MODIFIER_STR(set_password, "Set the password");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_password, "Set the password");
  VORLAN_URL_MODIFIER0(remove_password, "Remove the password");
  VORLAN_URL_MODIFIER_STR(set_host, "Set the host");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_host, "Set the host");
  VORLAN_URL_MODIFIER_STR(set_host_address, "Set the host to an address");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_host_address, "Set the host to an address");
  cls.def(
      "set_host_ipv4", [](Url& u, const urls::ipv4_address& a) -> Url& { u.set_host_ipv4(a); return u; },
      nb::rv_policy::reference, "Set the host to an address");
  cls.def(
      "set_host_ipv6", [](Url& u, const urls::ipv6_address& a) -> Url& { u.set_host_ipv6(a); return u; },
      nb::rv_policy::reference, "Set the host to an address");
  VORLAN_URL_MODIFIER_STR(set_host_ipvfuture, "Set the host to an address");
  VORLAN_URL_MODIFIER_STR(set_host_name, "Set the host to a name");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_host_name, "Set the host to a name");
  cls.def(
      "set_port_number", [](Url& u, std::uint16_t n) -> Url& { u.set_port_number(n); return u; },
      nb::rv_policy::reference, "Set the port");
  VORLAN_URL_MODIFIER_STR(set_port, "Set the port");
  VORLAN_URL_MODIFIER0(remove_port, "Remove the port");
  VORLAN_URL_MODIFIER_STR(set_path, "Set the path");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_path, "Set the path");
  VORLAN_URL_MODIFIER_STR(set_query, "Set the query");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_query, "Set the query");
  VORLAN_URL_MODIFIER0(remove_query, "Remove the query");
  VORLAN_URL_MODIFIER_STR(set_fragment, "Set the fragment");
  VORLAN_URL_MODIFIER_ENCODED(set_encoded_fragment, "Set the fragment");
  VORLAN_URL_MODIFIER0(remove_fragment, "Remove the fragment");
  VORLAN_URL_MODIFIER0(remove_origin, "Removes the origin (scheme and authority)");
  VORLAN_URL_MODIFIER0(normalize, "Normalize all URL components");
  VORLAN_URL_MODIFIER0(normalize_scheme, "Normalize the URL scheme to lowercase");
  VORLAN_URL_MODIFIER0(normalize_authority, "Normalize the URL authority");
  VORLAN_URL_MODIFIER0(normalize_path, "Normalize the URL path");
  VORLAN_URL_MODIFIER0(normalize_query, "Normalize the URL query");
  VORLAN_URL_MODIFIER0(normalize_fragment, "Normalize the URL fragment");
}

#undef VORLAN_URL_MODIFIER0
#undef VORLAN_URL_MODIFIER_STR
#undef VORLAN_URL_MODIFIER_ENCODED

}  // namespace

void bind_url(nb::module_& module, const char* class_name) {
  bind_enums(module);
  bind_addresses(module);
  // The one default of every `options` parameter, made at registration.
  nb::object default_options = nb::cast(urls::encoding_opts{});
  bind_url_class(module, class_name, default_options);

  constexpr const char* make_file_url_doc =
      "Construct a URL with the ``file:`` scheme for a filesystem path.\n\n"
      "Windows and POSIX paths are handled: Windows drive letters are upper-cased\n"
      "and Unicode characters are percent-escaped.";
  module.def(
      "make_file_url",
      [](const nb::str& path, const urls::encoding_opts& options) { return fs::path_to_file_url(utf8(path), options); },
      "path"_a, "options"_a = default_options, make_file_url_doc);
  module.def(
      "make_file_url",
      [](const std::filesystem::path& path, const urls::encoding_opts& options) { return fs::path_to_url(path, options); },
      "path"_a, "options"_a = default_options, make_file_url_doc);
  module.def(
      "decode_path",
      [](const Url& url, const urls::encoding_opts& options) {
        auto path = fs::decode_file_url_path(url, options);
        if (!path) {
          const std::string message = "cannot decode the path of '" + std::string(url.buffer()) +
                                      "': " + path.error().message();
          throw std::runtime_error(message);
        }
        return std::move(*path);
      },
      "url"_a, "options"_a = default_options,
      "Decode a filesystem path from a URL.\n\n"
      "Windows and POSIX paths of URLs with the ``file`` scheme are handled; other\n"
      "URLs are returned as they are.");
}

void bind_locks_and_url(nb::module_& module) {
  bind_shared_mutex(module);
  bind_url(module, "Url");
}

}  // namespace vorlan::py
