#include "jsonrpc/json_text.hpp"

#include <charconv>
#include <cmath>

namespace vorlan::jsonrpc {
namespace {

void append_string(std::pmr::string& out, std::string_view text) {
  out.push_back('"');
  escape_json_text(text, [&](const char* first, const char* last) { out.append(first, last); });
  out.push_back('"');
}

template <typename Number>
void append_number(std::pmr::string& out, Number number) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  out.append(digits, written.ptr);
}

void append_double(std::pmr::string& out, double number) {
  if (!std::isfinite(number)) {
    out.append("null");
    return;
  }
  char digits[40];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  const std::string_view text(digits, static_cast<std::size_t>(written.ptr - digits));
  out.append(text);
  // "7" would read back as an integer: keep the value a double.
  if (text.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

/// Scalars, and containers without elements.
void append_leaf(std::pmr::string& out, const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::null: out.append("null"); break;
    case boost::json::kind::bool_: out.append(value.get_bool() ? "true" : "false"); break;
    case boost::json::kind::int64: append_number(out, value.get_int64()); break;
    case boost::json::kind::uint64: append_number(out, value.get_uint64()); break;
    case boost::json::kind::double_: append_double(out, value.get_double()); break;
    case boost::json::kind::string: append_string(out, value.get_string()); break;
    case boost::json::kind::array: out.append("[]"); break;
    case boost::json::kind::object: out.append("{}"); break;
  }
}

}  // namespace

void write_compact_json(const boost::json::value& value, std::pmr::string& out) {
  struct Compact {
    std::pmr::string& out;
    void leaf(const boost::json::value& v) { append_leaf(out, v); }
    void open(bool is_array, std::size_t) { out.push_back(is_array ? '[' : '{'); }
    void element(std::size_t index, std::size_t) {
      if (index != 0) out.push_back(',');
    }
    void key(std::string_view name) {
      append_string(out, name);
      out.push_back(':');
    }
    void close(bool is_array, std::size_t) { out.push_back(is_array ? ']' : '}'); }
  } compact{out};
  walk_json(value, compact);
}

}  // namespace vorlan::jsonrpc
