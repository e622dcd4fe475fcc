#include "jsonrpc/message_log.hpp"

#include <vector>

#include "core/utf8.hpp"

namespace vorlan::jsonrpc {
namespace {

constexpr std::string_view indent_step = "  ";

void append(fmt::detail::buffer<char>& out, std::string_view text) { out.append(text.data(), text.data() + text.size()); }

void indent(fmt::detail::buffer<char>& out, std::size_t level) {
  for (std::size_t i = 0; i < level; ++i) append(out, indent_step);
}

void append_unicode_escape(fmt::detail::buffer<char>& out, char32_t code_point) {
  fmt::format_to(fmt::appender(out), "\\u{:04x}", static_cast<std::uint32_t>(code_point));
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

bool is_open_container(const boost::json::value& value) noexcept {
  if (const auto* array = value.if_array()) return !array->empty();
  if (const auto* object = value.if_object()) return !object->empty();
  return false;
}

}  // namespace

void append_escaped(fmt::detail::buffer<char>& out, std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    const char* start = p;
    // Runs of plain printable ASCII go out in one piece.
    while (p != end && static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x7F && *p != '"' &&
           *p != '\\') {
      ++p;
    }
    out.append(start, p);
    if (p == end) break;
    constexpr char32_t ill_formed = 0x110000;  // never a decoded code point
    char32_t code_point = 0;
    const char* next = vorlan::detail::decode_utf8(p, end, code_point, ill_formed);
    switch (code_point) {
      case '"': append(out, "\\\""); break;
      case '\\': append(out, "\\\\"); break;
      case '\b': append(out, "\\b"); break;
      case '\f': append(out, "\\f"); break;
      case '\n': append(out, "\\n"); break;
      case '\r': append(out, "\\r"); break;
      case '\t': append(out, "\\t"); break;
      case ill_formed: append(out, "\\ufffd"); break;
      default:
        if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) {
          append_unicode_escape(out, code_point);  // C0, DEL and C1 controls
        } else {
          out.append(p, next);  // well-formed and printable: as it came
        }
    }
    p = next;
  }
}

void append_quoted(fmt::detail::buffer<char>& out, std::string_view text) {
  out.push_back('"');
  append_escaped(out, text);
  out.push_back('"');
}

void format_json(fmt::detail::buffer<char>& out, const boost::json::value& value, unsigned level) {
  if (!is_open_container(value)) {
    append_leaf(out, value);
    return;
  }
  // One frame per open container: the container and the next element.
  struct Frame {
    const boost::json::value* container;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  auto open = [&](const boost::json::value& container) {
    out.push_back(container.is_array() ? '[' : '{');
    out.push_back('\n');
    stack.push_back(Frame{&container});
  };
  open(value);
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const std::size_t depth = level + stack.size();
    const bool is_array = frame.container->is_array();
    const std::size_t size = is_array ? frame.container->get_array().size() : frame.container->get_object().size();
    if (frame.next == size) {
      stack.pop_back();
      out.push_back('\n');
      indent(out, depth - 1);
      out.push_back(is_array ? ']' : '}');
      continue;
    }
    if (frame.next != 0) append(out, ",\n");
    indent(out, depth);
    const boost::json::value* element = nullptr;
    if (is_array) {
      element = &frame.container->get_array()[frame.next];
    } else {
      const auto& member = frame.container->get_object().begin()[frame.next];
      append_quoted(out, member.key());
      append(out, ": ");
      element = &member.value();
    }
    ++frame.next;  // `frame` may dangle once a container is opened below
    if (is_open_container(*element)) {
      open(*element);
    } else {
      append_leaf(out, *element);
    }
  }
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
