// The text of the connection's log lines: the description of a message
// ("reply:textDocument/hover (7) 12 ms") and the readable multi-line form
// of JSON payloads.
//
// Everything the peer controls (string ids, method names, string values and
// member names) is written escaped: control characters (C0, DEL and C1) as
// JSON escapes, ill-formed UTF-8 as U+FFFD, quotes and backslashes
// escaped. A log line never carries a terminal escape sequence or
// ill-formed text from the wire.
//
// The readable form walks the value with an explicit stack: payloads of any
// depth are formatted without recursion.
#pragma once

#include <string_view>

#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "jsonrpc/message.hpp"

namespace vorlan::jsonrpc {

/// Appends `text` between double quotes, escaped as above.
void append_quoted(fmt::detail::buffer<char>& out, std::string_view text);

/// Appends `text` escaped as above, without quotes.
void append_escaped(fmt::detail::buffer<char>& out, std::string_view text);

/// Appends the readable form of `value` at indentation `level` (two spaces
/// per level): scalars as in JSON (doubles in their shortest form), arrays
/// and objects one element per line.
void format_json(fmt::detail::buffer<char>& out, const boost::json::value& value, unsigned level = 0);

/// Appends an id: integers in decimal, a double as null (a fractional id
/// cannot name a request), a string quoted and escaped, no id as nothing.
void append_id(fmt::detail::buffer<char>& out, const id_type& id);

/// Formats as the readable form of the referenced value.
struct ReadableJson {
  const boost::json::value& value;
};

/// Formats as append_id does.
struct IdText {
  const id_type& id;
};

}  // namespace vorlan::jsonrpc

/// "reply:" / "response:" / "error:" for kinds 1-3, the method, " (id)"
/// when there is an id, and " {} ms" for a reply.
template <>
struct fmt::formatter<vorlan::jsonrpc::message_meta> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(const vorlan::jsonrpc::message_meta& meta, fmt::format_context& context) const;
};

template <>
struct fmt::formatter<vorlan::jsonrpc::ReadableJson> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(const vorlan::jsonrpc::ReadableJson& json, fmt::format_context& context) const;
};

template <>
struct fmt::formatter<vorlan::jsonrpc::IdText> : fmt::formatter<fmt::string_view> {
  fmt::format_context::iterator format(const vorlan::jsonrpc::IdText& id, fmt::format_context& context) const;
};
