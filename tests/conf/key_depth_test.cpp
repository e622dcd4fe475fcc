// Key paths longer than 256 parts are refused before the parser, which
// recurses once per part, sees them.
#include <pthread.h>

#include <string>

#include <gtest/gtest.h>

#include "conf/toml_file.hpp"

namespace vorlan::toml {
namespace {

std::string dotted(std::size_t parts, std::string_view part = "a") {
  std::string key(part);
  for (std::size_t i = 1; i < parts; ++i) {
    key += '.';
    key += part;
  }
  return key;
}

std::string check(std::string_view text) {
  auto status = parse_and_decode(text, "<file>", [](const ::toml::node&) -> Status { return {}; });
  return status ? std::string() : to_string(status.error());
}

const std::string too_deep_at = "[error] key path has more than 256 parts\n --> <file>:";

TEST(ConfKeyDepth, DottedKeysUpTo256PartsAreAccepted) {
  EXPECT_EQ(check(dotted(256) + " = 1\n"), "");
  EXPECT_EQ(check("[" + dotted(256) + "]\n"), "");
  EXPECT_EQ(check("[" + dotted(255) + "]\nx = 1\n"), "");
  EXPECT_EQ(check("[" + dotted(200) + "]\n" + dotted(56) + " = 1\n"), "");
}

TEST(ConfKeyDepth, LongerKeysAreRefusedAtTheirFirstPart) {
  EXPECT_EQ(check("x = 1\n  " + dotted(257) + " = 1\n"), too_deep_at + "2:3");
  EXPECT_EQ(check("[" + dotted(257) + "]\n"), too_deep_at + "1:2");
  EXPECT_EQ(check("[[" + dotted(300) + "]]\n"), too_deep_at + "1:3");
  EXPECT_EQ(check(dotted(300, "\"a\"") + " = 1\n"), too_deep_at + "1:1");
  EXPECT_EQ(check(dotted(300, "'a'") + " = 1\n"), too_deep_at + "1:1");
  EXPECT_EQ(check(dotted(300, "a ") + "= 1\n"), too_deep_at + "1:1");
  // Columns count code points, as the parser's do.
  EXPECT_EQ(check("\"\xc3\xa9\" = { " + dotted(256) + " = 1 }\n"), too_deep_at + "1:9");
}

TEST(ConfKeyDepth, HeadersAndInlineTablesAddUp) {
  EXPECT_EQ(check("[" + dotted(200) + "]\n" + dotted(57) + " = 1\n"), too_deep_at + "2:1");
  EXPECT_EQ(check("[" + dotted(256) + "]\nx = 1\n"), too_deep_at + "2:1");
  EXPECT_EQ(check("x = { " + dotted(200) + " = { " + dotted(57) + " = 1 } }\n"), too_deep_at + "1:" +
                                                                                     std::to_string(6 + 200 * 2 + 5));
  // Inline tables inside arrays count the array too.
  EXPECT_EQ(check(dotted(100) + " = [ { " + dotted(155) + " = 1 } ]\n"), "");
  EXPECT_EQ(check(dotted(100) + " = [ { " + dotted(156) + " = 1 } ]\n"), too_deep_at + "1:" +
                                                                             std::to_string(100 * 2 + 7));
  // A header resets the path: the next header starts from the root again.
  EXPECT_EQ(check("[" + dotted(200) + "]\n[" + dotted(200, "b") + "]\n"), "");
}

TEST(ConfKeyDepth, StringsCommentsAndValuesAreNotKeys) {
  const std::string dots = dotted(1000);
  EXPECT_EQ(check("x = '" + dots + "'\n"), "");
  EXPECT_EQ(check("x = \"" + dots + "\\\"" + dots + "\"\n"), "");
  EXPECT_EQ(check("x = \"\"\"\n" + dots + "\n\"\"\"\n"), "");
  EXPECT_EQ(check("x = '''" + dots + "''''\n"), "");
  EXPECT_EQ(check("# " + dots + "\nx = 1 # " + dots + "\n"), "");
  EXPECT_EQ(check("x = [1.5, 2.5, 1979-05-27T07:32:00.999Z]\n"), "");
}

TEST(ConfKeyDepth, AHundredThousandPartsAreRefusedNotFollowed) {
  // 200 KB of key: enough to overflow an 8 MiB stack inside the parser.
  EXPECT_EQ(check(dotted(100000) + " = 1\n"), too_deep_at + "1:1");
  EXPECT_EQ(check("[" + dotted(100000) + "]\n"), too_deep_at + "1:2");
}

// The loader runs on a worker: a 1 MiB stack must survive a few thousand
// parts (the parser alone overflows it at about 5,000).
TEST(ConfKeyDepth, RefusedOnASmallStack) {
  struct Job {
    std::string text;
    std::string result;
  } job{dotted(5000) + " = 1\n", {}};
  pthread_attr_t attributes;
  ASSERT_EQ(::pthread_attr_init(&attributes), 0);
  ASSERT_EQ(::pthread_attr_setstacksize(&attributes, 1 << 20), 0);
  pthread_t thread;
  auto body = [](void* argument) -> void* {
    auto* j = static_cast<Job*>(argument);
    j->result = check(j->text);
    return nullptr;
  };
  ASSERT_EQ(::pthread_create(&thread, &attributes, body, &job), 0);
  ::pthread_join(thread, nullptr);
  ::pthread_attr_destroy(&attributes);
  EXPECT_EQ(job.result, too_deep_at + "1:1");
}

}  // namespace
}  // namespace vorlan::toml
