#include "core/process.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace vorlan::detail;

TEST(ThreadName, CutToFifteenBytesAtACharacterBoundary) {
  struct Case {
    std::string name;
    std::string expected;
  };
  const Case cases[] = {
      {"vorlan-rpc", "vorlan-rpc"},
      {"crash-handler", "crash-handler"},
      {"exactly-15-byte", "exactly-15-byte"},
      {"sixteen-bytes-xx", "sixteen-bytes-x"},
      {std::string(600, 'w'), std::string(15, 'w')},
      // 'é' is two bytes: 14 ASCII bytes leave no room for it.
      {"abcdefghijklmn\xC3\xA9", "abcdefghijklmn"},
      {"abcdefghijklm\xC3\xA9z", "abcdefghijklm\xC3\xA9"},
      // A four-byte character that would straddle byte 15 is dropped whole.
      {"abcdefghijkl\xF0\x9F\x98\x80", "abcdefghijkl"},
      {"abcdefghijk\xF0\x9F\x98\x80", "abcdefghijk\xF0\x9F\x98\x80"},
      // Ill-formed sequences become U+FFFD (three bytes) before the cut.
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"a\xE2\x82" "b", "a\xEF\xBF\xBD" "b"},                     // truncated sequence: one U+FFFD
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                     // overlong '/': one per byte
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},     // surrogate
      {"abcdefghijklm\xFF", "abcdefghijklm"},                       // U+FFFD does not fit after 13 bytes
      {std::string("ab\0cd", 5), "ab"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(os_thread_name(c.name), c.expected) << c.name;
}

TEST(ThreadName, NamesTheCallingThread) {
  std::string seen;
  std::thread([&] {
    set_thread_name("vorlan-timers-and-more");
    seen = current_thread_name();
  }).join();
  EXPECT_EQ(seen, "vorlan-timers-a");
}

TEST(BuildInfo, ValuesOfThisBuild) {
  EXPECT_EQ(version_major(), 0u);
  EXPECT_EQ(version_minor(), 9u);
  EXPECT_EQ(version_patch(), 0u);
  ASSERT_EQ(commit_id().size(), 40u);
  EXPECT_EQ(commit_id().find_first_not_of("0123456789abcdef"), std::string_view::npos);
  EXPECT_EQ(version_text(), fmt::format("0.9.0 ({})", commit_id()));
  EXPECT_EQ(version_text().size(), 48u);
  ASSERT_EQ(build_time().size(), 20u);
  const auto when = build_date_time();
  EXPECT_EQ(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", when.year, when.month, when.day, when.hour,
                        when.minute, when.second),
            build_time());
  EXPECT_EQ(parse_build_time("2024-02-29T23:59:58Z"), (BuildDateTime{2024, 2, 29, 23, 59, 58}));

  const auto& version = program_version();
  EXPECT_EQ(&version, &program_version());
  EXPECT_EQ(fmt::format("{}", version), fmt::format("0.9.0+{}", commit_id()));
}

void record(void* user, fmt::string_view format, fmt::format_args args) {
  auto& calls = *static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
  calls.emplace_back(std::string(format.data(), format.size()), fmt::vformat(format, args));
}

TEST(PrintTarget, EachKindOfTarget) {
  fmt::memory_buffer buffer;
  PrintTarget to_buffer = &buffer;
  EXPECT_TRUE(is_buffer_target(to_buffer));
  print_to(to_buffer, "{}+{}", 1, 2);
  vprintln_to(to_buffer, PrintMessage::text("={}"));
  EXPECT_EQ(fmt::to_string(buffer), "1+2={}\n");

  std::vector<std::pair<std::string, std::string>> calls;
  PrintTarget to_callback = PrintCallback{&calls, &record};
  EXPECT_TRUE(is_callback_target(to_callback));
  print_to(to_callback, "n={}", 5);
  vprint_to(to_callback, PrintMessage::text("{plain}"));
  println_to(to_callback, "m={}", 6);
  vprintln_to(to_callback, PrintMessage::text("{x}"));
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0], std::make_pair(std::string("n={}"), std::string("n=5")));
  EXPECT_EQ(calls[1], std::make_pair(std::string("{}"), std::string("{plain}")));  // braces stay text
  EXPECT_EQ(calls[2], std::make_pair(std::string("{}\n"), std::string("m=6\n")));
  EXPECT_EQ(calls[3], std::make_pair(std::string("{}\n"), std::string("{x}\n")));

  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  PrintTarget to_file = file;
  EXPECT_TRUE(is_file_target(to_file));
  print_to(to_file, "a{}", 1);
  vprint_to(to_file, PrintMessage::text("{b}"));
  println_to(to_file, "{}", std::string(700, 'c'));  // longer than the in-place line buffer
  std::rewind(file);
  std::string read(800, '\0');
  read.resize(std::fread(read.data(), 1, read.size(), file));
  std::fclose(file);
  EXPECT_EQ(read, "a1{b}" + std::string(700, 'c') + "\n");
}

TEST(Descriptors, ThinWrappers) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const int copy = duplicate_fd(fds[1]);
  ASSERT_GE(copy, 0);
  const std::string text = "hello";
  EXPECT_EQ(write_fd(copy, std::as_bytes(std::span(text))), 5);
  EXPECT_TRUE(close_fd(copy));
  EXPECT_FALSE(close_fd(copy));
  EXPECT_FALSE(is_terminal(fds[0]));
  char got[5];
  EXPECT_EQ(::read(fds[0], got, 5), 5);
  EXPECT_EQ(std::string(got, 5), "hello");
  EXPECT_EQ(file_descriptor(stderr), 2);
  EXPECT_TRUE(close_fd(fds[0]));
  EXPECT_TRUE(close_fd(fds[1]));
  EXPECT_FALSE(duplicate_fd_to(fds[0], 100));
}

TEST(QuickExit, RunsQuickExitHandlersOnly) {
  EXPECT_EXIT(
      {
        std::at_quick_exit([] { std::fputs("quick handler ran", stderr); });
        vorlan::detail::quick_exit(3);
      },
      ::testing::ExitedWithCode(3), "quick handler ran");
}

TEST(Locale, ParsesLocaleNames) {
  struct Case {
    const char* name;
    const char* language;
    const char* script;
    const char* region;
  };
  const Case cases[] = {
      {"en-US", "en", "", "US"},
      {"zh-Hant-TW", "zh", "Hant", "TW"},
      {"es-419", "es", "", "419"},
      {"en_US.UTF-8", "en", "", "US"},
      {"de_DE@euro", "de", "", "DE"},
      {"sr_latn_rs", "sr", "Latn", "RS"},
      {"EN", "en", "", ""},
      {"e", "", "", ""},           // too short
      {"x-private", "", "", ""},   // one-character first subtag
      {"POSIX", "", "", ""},
      {"C.UTF-8", "", "", ""},
      {"e1-US", "", "", "US"},     // a non-letter voids the language only
      {"en--US", "en", "", ""},    // an empty subtag stops
      {"en-Lat1-US", "en", "", "US"},
      {"en-USA", "en", "", ""},    // neither two letters nor three digits
      {"en.UTF-8", "en", "", ""},
      {"en-", "en", "", ""},
  };
  for (const auto& c : cases) {
    const auto locale = parse_locale_name(c.name);
    EXPECT_EQ(unpack_locale_tag(locale.language), c.language) << c.name;
    EXPECT_EQ(unpack_locale_tag(locale.script), c.script) << c.name;
    EXPECT_EQ(unpack_locale_tag(locale.region), c.region) << c.name;
  }
  EXPECT_EQ(pack_locale_tag("en"), 0x656E0000u);
  EXPECT_EQ(&user_locale(), &user_locale());
}

TEST(Percentage, DoubleDivision) {
  EXPECT_EQ(percentage(1, 4), 25.0);
  EXPECT_EQ(percentage(3, 3), 100.0);
  EXPECT_TRUE(std::isinf(percentage(1, 0)));
  EXPECT_TRUE(std::isnan(percentage(0, 0)));
}

}  // namespace
