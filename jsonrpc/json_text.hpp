// JSON text as this layer writes it, to the wire and into log lines.
//
// Strings are escaped so that any text can travel: '"' and '\', the C0
// controls (as \b, \f, \n, \r, \t or \u00XX), DEL and the C1 controls (as
// \u00XX, which keeps terminal escapes out of logs), and ill-formed UTF-8
// as \ufffd (one per maximal ill-formed sequence), so what is written is
// always well-formed UTF-8 JSON. Everything else is copied as it is.
//
// The compact writer walks the value with an explicit stack (values of any
// depth, no recursion) and copies runs of plain text in one piece: long
// document texts are written at memory speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/value.hpp>

#include "core/json_escape.hpp"

namespace vorlan::jsonrpc {

// The escaper lives in core/json_escape.hpp (its wire mode is this layer's).
using vorlan::escape_json_text;
namespace detail {
using vorlan::detail::has_special_byte;
using vorlan::detail::skip_plain;
}  // namespace detail

/// Walks `value` depth-first with an explicit stack, calling on `visitor`:
///   leaf(value)               a scalar, or an array or object without elements
///   open(is_array, depth)     an array or object with elements, at `depth`
///                             (1 for `value` itself)
///   element(index, depth)     before each element of the open container
///   key(name)                 after element(), for an object's member
///   close(is_array, depth)    after the last element
template <typename Visitor>
void walk_json(const boost::json::value& value, Visitor& visitor) {
  auto size_of = [](const boost::json::value& v) -> std::size_t {
    if (const auto* array = v.if_array()) return array->size();
    if (const auto* object = v.if_object()) return object->size();
    return 0;
  };
  if (size_of(value) == 0) {
    visitor.leaf(value);
    return;
  }
  struct Frame {
    const boost::json::value* container;
    std::size_t size;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  stack.push_back(Frame{&value, size_of(value)});
  visitor.open(value.is_array(), std::size_t{1});
  while (!stack.empty()) {
    Frame& frame = stack.back();
    const std::size_t depth = stack.size();
    const bool is_array = frame.container->is_array();
    if (frame.next == frame.size) {
      stack.pop_back();
      visitor.close(is_array, depth);
      continue;
    }
    const std::size_t index = frame.next++;
    visitor.element(index, depth);
    const boost::json::value* element = nullptr;
    if (is_array) {
      element = &frame.container->get_array()[index];
    } else {
      const auto& member = frame.container->get_object().begin()[index];
      visitor.key(std::string_view(member.key()));
      element = &member.value();
    }
    // `frame` may dangle once a container is pushed below.
    if (const std::size_t size = size_of(*element); size != 0) {
      stack.push_back(Frame{element, size});
      visitor.open(element->is_array(), depth + 1);
    } else {
      visitor.leaf(*element);
    }
  }
}

/// Appends the compact JSON text of `value` (no whitespace between
/// tokens). Doubles are written in their shortest form that reads back the
/// same, with ".0" when that form looks like an integer; infinities and NaN,
/// which JSON cannot express, as null.
void write_compact_json(const boost::json::value& value, std::pmr::string& out);

}  // namespace vorlan::jsonrpc
