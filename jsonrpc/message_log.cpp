#include "jsonrpc/message_log.hpp"

#include "jsonrpc/json_text.hpp"

namespace vorlan::jsonrpc {
namespace {

constexpr std::string_view indent_step = "  ";

void append(fmt::detail::buffer<char>& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

void indent(fmt::detail::buffer<char>& out, std::size_t level) {
  for (std::size_t i = 0; i < level; ++i) append(out, indent_step);
}

/// Scalars, and containers that have no element.
void append_leaf(fmt::detail::buffer<char>& out, const boost::json::value& value) {
  switch (value.kind()) {
    case boost::json::kind::null: append(out, "null"); break;
    case boost::json::kind::bool_: append(out, value.get_bool() ? "true" : "false"); break;
    case boost::json::kind::int64: fmt::format_to(fmt::appender(out), "{}", value.get_int64()); break;
    case boost::json::kind::uint64: fmt::format_to(fmt::appender(out), "{}", value.get_uint64()); break;
    case boost::json::kind::double_: fmt::format_to(fmt::appender(out), "{}", value.get_double()); break;
    case boost::json::kind::string: append_quoted(out, value.get_string()); break;
    case boost::json::kind::array: append(out, "[]"); break;
    case boost::json::kind::object: append(out, "{}"); break;
  }
}

}  // namespace

void append_escaped(fmt::detail::buffer<char>& out, std::string_view text) {
  escape_json_text(text, [&](const char* first, const char* last) { out.append(first, last); });
}

void append_quoted(fmt::detail::buffer<char>& out, std::string_view text) {
  out.push_back('"');
  append_escaped(out, text);
  out.push_back('"');
}

void format_json(fmt::detail::buffer<char>& out, const boost::json::value& value, unsigned level) {
  struct Readable {
    fmt::detail::buffer<char>& out;
    unsigned level;
    void leaf(const boost::json::value& v) { append_leaf(out, v); }
    void open(bool is_array, std::size_t) {
      out.push_back(is_array ? '[' : '{');
      out.push_back('\n');
    }
    void element(std::size_t index, std::size_t depth) {
      if (index != 0) append(out, ",\n");
      indent(out, level + depth);
    }
    void key(std::string_view name) {
      append_quoted(out, name);
      append(out, ": ");
    }
    void close(bool is_array, std::size_t depth) {
      out.push_back('\n');
      indent(out, level + depth - 1);
      out.push_back(is_array ? ']' : '}');
    }
  } readable{out, level};
  walk_json(value, readable);
}

void append_id(fmt::detail::buffer<char>& out, const id_type& id) {
  struct Writer {
    fmt::detail::buffer<char>& out;
    void operator()(std::monostate) const {}
    void operator()(long long n) const { fmt::format_to(fmt::appender(out), "{}", n); }
    void operator()(unsigned long long n) const { fmt::format_to(fmt::appender(out), "{}", n); }
    void operator()(double) const { append(out, "null"); }
    void operator()(const std::pmr::string& s) const { append_quoted(out, s); }
  };
  std::visit(Writer{out}, id);
}

}  // namespace vorlan::jsonrpc

using vorlan::jsonrpc::MessageKind;

fmt::format_context::iterator fmt::formatter<vorlan::jsonrpc::message_meta>::format(
    const vorlan::jsonrpc::message_meta& meta, fmt::format_context& context) const {
  fmt::memory_buffer text;
  switch (meta.kind) {
    case MessageKind::Call: break;
    case MessageKind::Reply: text.append(std::string_view("reply:")); break;
    case MessageKind::Response: text.append(std::string_view("response:")); break;
    case MessageKind::Error: text.append(std::string_view("error:")); break;
  }
  vorlan::jsonrpc::append_escaped(text, meta.method);
  if (!std::holds_alternative<std::monostate>(meta.id)) {
    text.append(std::string_view(" ("));
    vorlan::jsonrpc::append_id(text, meta.id);
    text.push_back(')');
  }
  if (meta.kind == MessageKind::Reply) fmt::format_to(fmt::appender(text), " {} ms", meta.elapsed_ms);
  return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), context);
}

fmt::format_context::iterator fmt::formatter<vorlan::jsonrpc::ReadableJson>::format(
    const vorlan::jsonrpc::ReadableJson& json, fmt::format_context& context) const {
  fmt::memory_buffer text;
  vorlan::jsonrpc::format_json(text, json.value);
  return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), context);
}

fmt::format_context::iterator fmt::formatter<vorlan::jsonrpc::IdText>::format(const vorlan::jsonrpc::IdText& id,
                                                                             fmt::format_context& context) const {
  fmt::memory_buffer text;
  vorlan::jsonrpc::append_id(text, id.id);
  return fmt::formatter<fmt::string_view>::format(fmt::string_view(text.data(), text.size()), context);
}
