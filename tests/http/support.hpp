// Shared pieces of the client's tests: a logger that records its lines, a
// fixture that trusts the test CA, and byte views of text.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/url/url.hpp>
#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "http/client.hpp"
#include "tests/support/scripted_server.hpp"

namespace vorlan::http::test {

using vorlan::testing::Script;
using vorlan::testing::ScriptedServer;
using vorlan::testing::ServerCertificate;
using vorlan::testing::ServerMode;

struct LogLine {
  spdlog::level::level_enum level;
  std::string text;

  friend bool operator==(const LogLine&, const LogLine&) = default;
};

class RecordingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogLine> lines;
  [[nodiscard]] std::vector<std::string> texts(spdlog::level::level_enum level) const;
  [[nodiscard]] bool has(spdlog::level::level_enum level, std::string_view text) const;

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override;
  void flush_() override {}
};

inline std::span<const std::byte> bytes_of(std::string_view text) {
  return std::as_bytes(std::span<const char>(text.data(), text.size()));
}

class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { vorlan::testing::trust_test_ca(); }

  /// A request for `url` with a recording logger; the URL text is kept by
  /// the fixture.
  Request request_for(std::string url, bool with_logger = true);

  /// Expects exactly one error line: `message`, or, when it is empty, the
  /// parser's refusal of a head ("Invalid header - " and the parser's text,
  /// none of the client's own "missing ..." judgements).
  void expect_one_error(std::string_view message) const;

  /// The answer "HTTP/1.1 200 OK" with an empty body.
  static std::string ok_head();

  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  std::vector<std::unique_ptr<boost::urls::url>> urls;
};

}  // namespace vorlan::http::test
