// The base protocol records and their JSON conversions: the trace setting,
// progress tokens, the params of the base protocol's own `$/` messages, and
// the JSON form of the plain records every LSP record embeds (positions,
// ranges, text edits, save reasons, diagnostic severities).
//
// The plain records themselves are defined once, free of JSON, in
// protocol/protocol_records.hpp and protocol/diagnostic_severity.hpp;
// this header adds their conversions in their namespaces, where Boost.JSON
// finds them by argument-dependent lookup. Conversion rules: see
// protocol/conversion.hpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <boost/json/value.hpp>
#include <boost/system/result.hpp>

#include "protocol/diagnostic_severity.hpp"
#include "protocol/protocol_records.hpp"
#include "protocol/conversion.hpp"

namespace vorlan::protocol {

/// The trace setting of a connection. One byte.
enum class TraceValues : std::uint8_t { Off = 0, Messages = 1, Verbose = 2 };

/// A progress token, also the id of "$/cancelRequest". Alternatives in the
/// order the reader tries them: signed, unsigned, double, string.
using ProgressToken = std::variant<long long, unsigned long long, double, std::pmr::string>;

/// The form used for keys: a signed integer that is zero or positive becomes
/// the unsigned alternative, so one JSON integer gives one key whichever
/// integer alternative its reader chose.
[[nodiscard]] ProgressToken canonical(ProgressToken token);

/// "$/setTrace".
struct SetTraceParams {
  TraceValues value = TraceValues::Off;

  friend bool operator==(const SetTraceParams&, const SetTraceParams&) = default;
};

/// "$/logTrace".
struct LogTraceParams {
  std::pmr::string message;
  std::optional<std::pmr::string> verbose;

  friend bool operator==(const LogTraceParams&, const LogTraceParams&) = default;
};

/// "$/cancelRequest": the id of the request to cancel.
struct CancelParams {
  ProgressToken id;

  friend bool operator==(const CancelParams&, const CancelParams&) = default;
};

/// "$/progress": a token and whatever value the reporter sends.
struct ProgressParams {
  ProgressToken token;
  boost::json::value value;

  friend bool operator==(const ProgressParams&, const ProgressParams&) = default;
};

// Writers and readers. Enumerations: TraceValues as "off", "messages",
// "verbose" ("unknown" for other values; unknown texts read as Off);
// the byte-sized numeric ones as numbers 0-255, not checked against their
// enumerators.

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TraceValues value);
boost::system::result<TraceValues> tag_invoke(boost::json::try_value_to_tag<TraceValues>,
                                              const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, TextDocumentSaveReason value);
boost::system::result<TextDocumentSaveReason> tag_invoke(boost::json::try_value_to_tag<TextDocumentSaveReason>,
                                                         const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const SetTraceParams& value);
boost::system::result<SetTraceParams> tag_invoke(boost::json::try_value_to_tag<SetTraceParams>,
                                                 const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const LogTraceParams& value);
boost::system::result<LogTraceParams> tag_invoke(boost::json::try_value_to_tag<LogTraceParams>,
                                                 const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const CancelParams& value);
boost::system::result<CancelParams> tag_invoke(boost::json::try_value_to_tag<CancelParams>,
                                               const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const ProgressParams& value);
boost::system::result<ProgressParams> tag_invoke(boost::json::try_value_to_tag<ProgressParams>,
                                                 const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Position& value);
boost::system::result<Position> tag_invoke(boost::json::try_value_to_tag<Position>, const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const Range& value);
boost::system::result<Range> tag_invoke(boost::json::try_value_to_tag<Range>, const boost::json::value& source);

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, const TextEdit& value);
boost::system::result<TextEdit> tag_invoke(boost::json::try_value_to_tag<TextEdit>, const boost::json::value& source);

}  // namespace vorlan::protocol

namespace vorlan {

void tag_invoke(boost::json::value_from_tag, boost::json::value& target, DiagnosticSeverity value);
boost::system::result<DiagnosticSeverity> tag_invoke(boost::json::try_value_to_tag<DiagnosticSeverity>,
                                                     const boost::json::value& source);

}  // namespace vorlan
