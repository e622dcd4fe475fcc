#include "support.hpp"

#include <gmock/gmock.h>

namespace vorlan::http::test {

std::vector<std::string> RecordingSink::texts(spdlog::level::level_enum level) const {
  std::vector<std::string> out;
  for (const auto& line : lines) {
    if (line.level == level) out.push_back(line.text);
  }
  return out;
}

bool RecordingSink::has(spdlog::level::level_enum level, std::string_view text) const {
  for (const auto& line : lines) {
    if (line.level == level && line.text == text) return true;
  }
  return false;
}

void RecordingSink::sink_it_(const spdlog::details::log_msg& message) {
  lines.push_back({message.level, std::string(message.payload.data(), message.payload.size())});
}

Request HttpClientTest::request_for(std::string url, bool with_logger) {
  urls.push_back(std::make_unique<boost::urls::url>(url));
  Request request;
  request.url = *urls.back();
  if (with_logger) {
    request.logger = std::make_shared<spdlog::logger>("http-test", sink);
    request.logger->set_level(spdlog::level::debug);
  }
  return request;
}

void HttpClientTest::expect_one_error(std::string_view message) const {
  auto errors = sink->texts(spdlog::level::err);
  ASSERT_EQ(errors.size(), 1u);
  if (!message.empty()) {
    EXPECT_EQ(errors[0], message);
  } else {
    EXPECT_THAT(errors[0], ::testing::StartsWith("Invalid header - "));
    EXPECT_THAT(errors[0], ::testing::Not(::testing::HasSubstr("missing")));
  }
}

std::string HttpClientTest::ok_head() { return vorlan::testing::Script::head("HTTP/1.1 200 OK", {"Content-Length: 0"}); }

}  // namespace vorlan::http::test
