#include "protocol/types.hpp"

#include <string_view>

#include <boost/json/string.hpp>

namespace vorlan::protocol {

using detail::attach_location;
using detail::make_located_error;
using detail::prepare_object;
using detail::read_optional_field;
using detail::read_required_field;
using detail::write_field;

ProgressToken canonical(ProgressToken token) {
  if (const auto* signed_value = std::get_if<long long>(&token); signed_value != nullptr && *signed_value >= 0) {
    return ProgressToken(std::in_place_type<unsigned long long>, static_cast<unsigned long long>(*signed_value));
  }
  return token;
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TraceValues value) {
  std::string_view text = "unknown";
  switch (value) {
    case TraceValues::Off: text = "off"; break;
    case TraceValues::Messages: text = "messages"; break;
    case TraceValues::Verbose: text = "verbose"; break;
  }
  target.emplace_string() = text;
}

boost::system::result<TraceValues> tag_invoke(boost::json::try_value_to_tag<TraceValues>,
                                              const boost::json::value& source) {
  auto text = boost::json::try_value_to<std::string_view>(source);
  if (!text) return text.error();
  if (*text == "messages") return TraceValues::Messages;
  if (*text == "verbose") return TraceValues::Verbose;
  return TraceValues::Off;  // "off", and any text this side does not know
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TextDocumentSaveReason value) {
  target = static_cast<std::uint64_t>(value);
}

boost::system::result<TextDocumentSaveReason> tag_invoke(boost::json::try_value_to_tag<TextDocumentSaveReason>,
                                                         const boost::json::value& source) {
  auto number = detail::read_byte(source);
  if (!number) return number.error();
  return static_cast<TextDocumentSaveReason>(*number);
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SetTraceParams& value) {
  auto& object = prepare_object(target, 1);
  write_field(object, "value", value.value);
}

boost::system::result<SetTraceParams> tag_invoke(boost::json::try_value_to_tag<SetTraceParams>,
                                                 const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto value = read_required_field<TraceValues>(*object, "value", VORLAN_JSON_HERE);
  if (!value) return value.error();
  return SetTraceParams{*value};
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LogTraceParams& value) {
  auto& object = prepare_object(target, 2);
  write_field(object, "message", value.message);
  if (value.verbose) write_field(object, "verbose", *value.verbose);
}

boost::system::result<LogTraceParams> tag_invoke(boost::json::try_value_to_tag<LogTraceParams>,
                                                 const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto message = read_required_field<std::pmr::string>(*object, "message", VORLAN_JSON_HERE);
  if (!message) return message.error();
  auto verbose = read_optional_field<std::pmr::string>(*object, "verbose", VORLAN_JSON_HERE);
  if (!verbose) return verbose.error();
  return LogTraceParams{std::move(*message), std::move(*verbose)};
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CancelParams& value) {
  auto& object = prepare_object(target, 1);
  write_field(object, "id", value.id);
}

boost::system::result<CancelParams> tag_invoke(boost::json::try_value_to_tag<CancelParams>,
                                               const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto id = read_required_field<ProgressToken>(*object, "id", VORLAN_JSON_HERE);
  if (!id) return id.error();
  return CancelParams{std::move(*id)};
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ProgressParams& value) {
  auto& object = prepare_object(target, 2);
  write_field(object, "token", value.token);
  object["value"] = boost::json::value(value.value, object.storage());
}

boost::system::result<ProgressParams> tag_invoke(boost::json::try_value_to_tag<ProgressParams>,
                                                 const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto token = read_required_field<ProgressToken>(*object, "token", VORLAN_JSON_HERE);
  if (!token) return token.error();
  auto value = detail::read_any_field(*object, "value");
  if (!value) return attach_location(value.error(), VORLAN_JSON_HERE);
  return ProgressParams{std::move(*token), std::move(*value)};
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Position& value) {
  auto& object = prepare_object(target, 2);
  object["line"] = static_cast<std::uint64_t>(value.line);
  object["character"] = static_cast<std::uint64_t>(value.character);
}

boost::system::result<Position> tag_invoke(boost::json::try_value_to_tag<Position>, const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto line = detail::read_required_uinteger_field(*object, "line", VORLAN_JSON_HERE);
  if (!line) return line.error();
  auto character = detail::read_required_uinteger_field(*object, "character", VORLAN_JSON_HERE);
  if (!character) return character.error();
  return Position{*line, *character};
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Range& value) {
  auto& object = prepare_object(target, 2);
  write_field(object, "start", value.start);
  write_field(object, "end", value.end);
}

boost::system::result<Range> tag_invoke(boost::json::try_value_to_tag<Range>, const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto start = read_required_field<Position>(*object, "start", VORLAN_JSON_HERE);
  if (!start) return start.error();
  auto end = read_required_field<Position>(*object, "end", VORLAN_JSON_HERE);
  if (!end) return end.error();
  return Range{*start, *end};
}

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextEdit& value) {
  auto& object = prepare_object(target, 2);
  write_field(object, "range", value.range);
  write_field(object, "newText", value.newText);
}

boost::system::result<TextEdit> tag_invoke(boost::json::try_value_to_tag<TextEdit>, const boost::json::value& source) {
  const auto* object = source.if_object();
  if (object == nullptr) return make_located_error(VORLAN_JSON_HERE);
  auto range = read_required_field<Range>(*object, "range", VORLAN_JSON_HERE);
  if (!range) return range.error();
  auto text = read_required_field<std::pmr::string>(*object, "newText", VORLAN_JSON_HERE);
  if (!text) return text.error();
  return TextEdit{*range, std::move(*text)};
}

}  // namespace vorlan::protocol

namespace vorlan {

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DiagnosticSeverity value) {
  target = static_cast<std::uint64_t>(value);
}

boost::system::result<DiagnosticSeverity> tag_invoke(boost::json::try_value_to_tag<DiagnosticSeverity>,
                                                     const boost::json::value& source) {
  auto number = protocol::detail::read_byte(source);
  if (!number) return number.error();
  return static_cast<DiagnosticSeverity>(*number);
}

}  // namespace vorlan
