// The base protocol records' JSON conversions: readers as tables of input
// and expected value or error enumerator, writers by their exact output.
#include "protocol/types.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include <boost/json/error.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace vorlan::protocol {
namespace {

namespace json = boost::json;
using boost::system::error_code;

json::value parse(std::string_view text) { return json::parse(text); }

std::string write(const auto& value) { return json::serialize(json::value_from(value)); }

/// The enumerator a failed read must carry: an invalid argument made by one
/// of our checks, or a JSON library error.
struct Expected {
  enum { Value, InvalidArgument, Json } what = Value;
  json::error json_error{};
};
constexpr Expected ok{};
constexpr Expected invalid{Expected::InvalidArgument};
constexpr Expected json_error(json::error e) { return {Expected::Json, e}; }

void expect_error(const error_code& ec, const Expected& expected, std::string_view input) {
  ASSERT_NE(expected.what, Expected::Value) << input << " failed: " << ec.what();
  if (expected.what == Expected::InvalidArgument) {
    EXPECT_EQ(ec, std::errc::invalid_argument) << input << ": " << ec.what();
    EXPECT_TRUE(ec.has_location()) << input;
  } else {
    EXPECT_EQ(ec, expected.json_error) << input << ": " << ec.what();
  }
}

template <typename T>
struct ReadCase {
  std::string_view input;
  Expected expected;
  T value{};
};

template <typename T>
void run_reads(std::initializer_list<ReadCase<T>> cases) {
  for (const auto& c : cases) {
    auto read = json::try_value_to<T>(parse(c.input));
    if (c.expected.what == Expected::Value) {
      ASSERT_TRUE(read) << c.input << ": " << read.error().what();
      EXPECT_EQ(*read, c.value) << c.input;
    } else {
      ASSERT_FALSE(read) << c.input;
      expect_error(read.error(), c.expected, c.input);
    }
  }
}

TEST(JsonRpcProtocolTypes, TraceValues) {
  run_reads<SetTraceParams>({
      {R"({"value":"verbose"})", ok, {TraceValues::Verbose}},
      {R"({"value":"messages"})", ok, {TraceValues::Messages}},
      {R"({"value":"off"})", ok, {TraceValues::Off}},
      {R"({"value":"Verbose"})", ok, {TraceValues::Off}},
      {R"({"value":"loud","other":1})", ok, {TraceValues::Off}},
      {R"({"value":2})", json_error(json::error::not_string)},
      {R"({"value":null})", json_error(json::error::not_string)},
      {R"({})", invalid},
      {R"([])", invalid},
      {R"(null)", invalid},
  });
  EXPECT_EQ(write(TraceValues::Verbose), R"("verbose")");
  EXPECT_EQ(write(static_cast<TraceValues>(3)), R"("unknown")");
  EXPECT_EQ(write(SetTraceParams{TraceValues::Messages}), R"({"value":"messages"})");
}

TEST(JsonRpcProtocolTypes, ByteEnumerations) {
  struct Case {
    std::string_view input;
    Expected expected;
    int value = 0;
  } cases[] = {
      {"1", ok, 1},         {"1.0", ok, 1},   {"9", ok, 9},   {"0", ok, 0}, {"200", ok, 200}, {"255", ok, 255},
      {"-1", json_error(json::error::not_exact)},            {"256", json_error(json::error::not_exact)},
      {"1.5", json_error(json::error::not_exact)},           {"\"1\"", json_error(json::error::not_number)},
      {"null", json_error(json::error::not_number)},         {"true", json_error(json::error::not_number)},
  };
  for (const auto& c : cases) {
    auto reason = json::try_value_to<TextDocumentSaveReason>(parse(c.input));
    auto severity = json::try_value_to<DiagnosticSeverity>(parse(c.input));
    if (c.expected.what == Expected::Value) {
      ASSERT_TRUE(reason && severity) << c.input;
      EXPECT_EQ(static_cast<int>(*reason), c.value) << c.input;
      EXPECT_EQ(static_cast<int>(*severity), c.value) << c.input;
    } else {
      ASSERT_FALSE(reason) << c.input;
      ASSERT_FALSE(severity) << c.input;
      expect_error(reason.error(), c.expected, c.input);
      expect_error(severity.error(), c.expected, c.input);
    }
  }
  EXPECT_EQ(write(TextDocumentSaveReason::FocusOut), "3");
  EXPECT_EQ(write(static_cast<DiagnosticSeverity>(200)), "200");
  EXPECT_TRUE(json::value_from(DiagnosticSeverity::Error).is_uint64());
}

TEST(JsonRpcProtocolTypes, Positions) {
  run_reads<Position>({
      {R"({"line":3,"character":4})", ok, {3, 4}},
      {R"({"character":4,"line":3.0,"x":[]})", ok, {3, 4}},
      {R"({"line":18446744073709551615,"character":0})", ok, {18446744073709551615ULL, 0}},
      {R"({"line":-1,"character":0})", json_error(json::error::not_exact)},
      {R"({"line":0.5,"character":0})", json_error(json::error::not_exact)},
      {R"({"line":1.8446744073709552e19,"character":0})", json_error(json::error::not_exact)},
      {R"({"line":"1","character":0})", json_error(json::error::not_number)},
      {R"({"line":null,"character":0})", json_error(json::error::not_number)},
      {R"({"line":1})", invalid},
      {R"([1,2])", invalid},
  });
  EXPECT_EQ(write(Position{1, 2}), R"({"line":1,"character":2})");
  const auto written = json::value_from(Position{1, 2});
  EXPECT_TRUE(written.at("line").is_uint64());
}

TEST(JsonRpcProtocolTypes, RangesAndTextEdits) {
  const TextEdit edit{{{0, 1}, {2, 3}}, std::pmr::string("x\"\n")};
  EXPECT_EQ(write(edit), R"({"range":{"start":{"line":0,"character":1},"end":{"line":2,"character":3}},"newText":"x\"\n"})");
  run_reads<TextEdit>({
      {write(edit), ok, edit},
      {R"({"range":{"start":{"line":0,"character":1},"end":{"line":2,"character":3}},"newText":null})",
       json_error(json::error::not_string)},
      {R"({"range":{"start":{"line":0,"character":1},"end":{"line":2,"character":3}}})", invalid},
      {R"({"range":5,"newText":""})", invalid},
  });
  run_reads<Range>({
      {R"({"start":{"line":0,"character":1},"end":{"line":2,"character":3}})", ok, {{0, 1}, {2, 3}}},
      {R"({"start":{"line":0,"character":1}})", invalid},
  });
}

/// The location an error reports, as "function:line".
std::string located(const error_code& ec) {
  EXPECT_TRUE(ec.has_location());
  return std::string(ec.location().function_name()) + ":" + std::to_string(ec.location().line());
}

TEST(JsonRpcProtocolTypes, InnermostLocationWins) {
  // The start position lacks "line": the error is located at the Position
  // reader's "line" check, not at the Range or TextEdit reader.
  const auto bad_edit =
      parse(R"({"range":{"start":{"character":1},"end":{"line":2,"character":3}},"newText":""})");
  const auto edit = json::try_value_to<TextEdit>(bad_edit);
  const auto position = json::try_value_to<Position>(parse(R"({"character":1})"));
  ASSERT_FALSE(edit);
  ASSERT_FALSE(position);
  EXPECT_EQ(located(edit.error()), located(position.error()));
  EXPECT_NE(located(edit.error()).find("Position"), std::string::npos) << located(edit.error());

  // A missing "character" is located elsewhere than a missing "line".
  const auto no_character = json::try_value_to<Position>(parse(R"({"line":1})"));
  EXPECT_NE(located(no_character.error()), located(position.error()));
}

TEST(JsonRpcProtocolTypes, ErrorsKeepTheirOwnLocations) {
  // Errors made one after the other, and on another thread, each keep the
  // location of the check that made them.
  const auto first = json::try_value_to<Position>(parse(R"({"character":1})")).error();
  const auto second = json::try_value_to<Position>(parse(R"({"line":1})")).error();
  error_code third;
  std::thread([&] { third = json::try_value_to<Range>(parse("{}")).error(); }).join();
  EXPECT_NE(located(first), located(second));
  EXPECT_EQ(located(first), located(json::try_value_to<Position>(parse(R"({"character":1})")).error()));
  EXPECT_NE(located(third).find("Range"), std::string::npos);
  EXPECT_NE(first.what(), second.what());
}

TEST(JsonRpcProtocolTypes, AttachLocation) {
  const auto* outer = VORLAN_JSON_HERE;
  const auto located_error = detail::make_located_error(VORLAN_JSON_HERE);
  EXPECT_EQ(&detail::attach_location(located_error, outer).location(), &located_error.location());
  const error_code plain(static_cast<int>(std::errc::invalid_argument), boost::system::generic_category());
  const auto attached = detail::attach_location(plain, outer);
  EXPECT_EQ(attached, std::errc::invalid_argument);
  EXPECT_EQ(&attached.location(), outer);
  EXPECT_FALSE(detail::attach_location(error_code(), outer).has_location());
  EXPECT_FALSE(detail::attach_location(error_code(), outer).failed());
}

TEST(JsonRpcProtocolTypes, LogTraceParams) {
  run_reads<LogTraceParams>({
      {R"({"message":"m"})", ok, {std::pmr::string("m"), std::nullopt}},
      {R"({"message":"m","verbose":null})", ok, {std::pmr::string("m"), std::nullopt}},
      {R"({"message":"m","verbose":"v"})", ok, {std::pmr::string("m"), std::pmr::string("v")}},
      {R"({"message":"m","verbose":1})", json_error(json::error::not_string)},
      {R"({"message":1})", json_error(json::error::not_string)},
      {R"({"verbose":"v"})", invalid},
  });
  EXPECT_EQ(write(LogTraceParams{std::pmr::string("m"), std::nullopt}), R"({"message":"m"})");
  EXPECT_EQ(write(LogTraceParams{std::pmr::string("m"), std::pmr::string("v")}), R"({"message":"m","verbose":"v"})");
}

TEST(JsonRpcProtocolTypes, CancelAndProgressTokens) {
  run_reads<CancelParams>({
      {R"({"id":5})", ok, {ProgressToken(5LL)}},
      {R"({"id":5.0})", ok, {ProgressToken(5LL)}},
      {R"({"id":-1})", ok, {ProgressToken(-1LL)}},
      {R"({"id":18446744073709551615})", ok, {ProgressToken(18446744073709551615ULL)}},
      {R"({"id":1.5})", ok, {ProgressToken(1.5)}},
      {R"({"id":"5"})", ok, {ProgressToken(std::pmr::string("5"))}},
      {R"({"id":true})", json_error(json::error::exhausted_variants)},
      {R"({"id":null})", json_error(json::error::exhausted_variants)},
      {R"({})", invalid},
  });
  EXPECT_EQ(write(CancelParams{ProgressToken(7ULL)}), R"({"id":7})");
  EXPECT_TRUE(json::value_from(CancelParams{ProgressToken(7ULL)}).at("id").is_uint64());
  EXPECT_TRUE(json::value_from(CancelParams{ProgressToken(7LL)}).at("id").is_int64());

  run_reads<ProgressParams>({
      {R"({"token":"t","value":{"kind":"begin"}})", ok,
       {ProgressToken(std::pmr::string("t")), parse(R"({"kind":"begin"})")}},
      {R"({"token":1})", ok, {ProgressToken(1LL), nullptr}},
      {R"({"value":1})", invalid},
  });
  EXPECT_EQ(write(ProgressParams{ProgressToken(1LL), nullptr}), R"({"token":1,"value":null})");
}

TEST(JsonRpcProtocolTypes, CanonicalTokens) {
  EXPECT_EQ(canonical(ProgressToken(5LL)), ProgressToken(5ULL));
  EXPECT_EQ(canonical(ProgressToken(0LL)), ProgressToken(0ULL));
  EXPECT_EQ(canonical(ProgressToken(-5LL)), ProgressToken(-5LL));
  EXPECT_EQ(canonical(ProgressToken(5ULL)), ProgressToken(5ULL));
  EXPECT_EQ(canonical(ProgressToken(5.0)), ProgressToken(5.0));
  EXPECT_EQ(canonical(ProgressToken(std::pmr::string("5"))), ProgressToken(std::pmr::string("5")));
}

TEST(JsonRpcProtocolTypes, WritersExtendObjectsAndReplaceOtherKinds) {
  json::value target = parse(R"({"other":1,"line":9})");
  json::value_from(Position{1, 2}, target);
  EXPECT_EQ(json::serialize(target), R"({"other":1,"line":1,"character":2})");
  json::value array = parse("[1]");
  json::value_from(Position{1, 2}, array);
  EXPECT_EQ(json::serialize(array), R"({"line":1,"character":2})");
}

TEST(JsonRpcProtocolTypes, ReadAnyField) {
  const auto object = parse(R"({"a":null,"b":[1]})").as_object();
  EXPECT_TRUE(detail::read_any_field(object, "a")->is_null());
  EXPECT_EQ(*detail::read_any_field(object, "b"), parse("[1]"));
  EXPECT_TRUE(detail::read_any_field(object, "c")->is_null());
}

}  // namespace
}  // namespace vorlan::protocol
