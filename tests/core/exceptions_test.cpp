#include "core/exceptions.hpp"

#include <source_location>
#include <string>

#include <gtest/gtest.h>

namespace {

using vorlan::BadOptionalAccess;
using vorlan::ExceptionWithSource;

TEST(ExceptionWithSource, CarriesMessageAndThrowSite) {
  const auto line = std::source_location::current().line() + 1;
  const ExceptionWithSource<std::runtime_error> e("broken");
  EXPECT_STREQ(e.what(), "broken");
  EXPECT_EQ(e.source_location().line(), line);
  EXPECT_STREQ(e.source_location().file_name(), std::source_location::current().file_name());
  const std::exception& as_std = e;
  const vorlan::WithSource& as_source = e;
  EXPECT_STREQ(as_std.what(), "broken");
  EXPECT_EQ(as_source.source_location().line(), line);
}

TEST(ExceptionWithSource, BadOptionalAccessThrowers) {
  // Each thrower notes its own line just before the throw, on the same line.
  using Raise = void (*)(std::uint_least32_t& line);
  struct Case {
    Raise raise;
    std::string message;
  };
#define HERE line = std::source_location::current().line()
  const Case cases[] = {
      {[](auto& line) { HERE; vorlan::throw_bad_optional_access_with_source("Missing {} argument", "while"); },
       "Missing while argument"},
      {[](auto& line) { HERE; vorlan::throw_bad_optional_access_with_source("Missing action"); }, "Missing action"},
      {[](auto& line) { HERE; vorlan::throw_bad_optional_access_with_source("{{braces}}"); }, "{braces}"},
      {[](auto& line) { HERE; vorlan::throw_bad_optional_access_with_source(std::string_view("{}"), std::source_location::current()); },
       "{}"},
      {[](auto& line) { HERE; vorlan::throw_bad_optional_access_with_source(""); }, ""},
  };
#undef HERE
  for (const auto& c : cases) {
    std::uint_least32_t line = 0;
    try {
      c.raise(line);
      ADD_FAILURE() << "nothing thrown";
    } catch (const ExceptionWithSource<BadOptionalAccess>& e) {
      EXPECT_EQ(e.what(), c.message);
      EXPECT_EQ(e.source_location().line(), line) << c.message;
      // Catchable as the standard logic error too.
      EXPECT_NE(dynamic_cast<const std::logic_error*>(&e), nullptr);
    }
  }
}

}  // namespace
