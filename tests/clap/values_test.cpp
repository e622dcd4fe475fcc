// The shared value parsers: integers and their prefixes, floating-point
// formats, enumerations, boolean flags and paths.
#include <charconv>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "clap/values.hpp"

namespace vorlan::clap {
namespace {

template <typename T>
std::string parse_text(std::string_view text, IntegerBase base, T& out) {
  const ParseResult result = parse_integral(text, base, out);
  return result ? "ok" : result.error();
}

constexpr IntegerBase base10 = IntegerBase::explicit_base(10);

TEST(ClapValues, IntegerBaseBits) {
  EXPECT_EQ(base10.bits(), 0x10000000aull);
  EXPECT_TRUE(base10.is_explicit());
  EXPECT_EQ(base10.base(), 10u);
  EXPECT_FALSE(IntegerBase::automatic().is_explicit());
}

TEST(ClapValues, UnsignedIntegersInBaseTen) {
  struct Case {
    std::string_view text;
    std::string expected;
  };
  const std::string prefix = "could not parse `";
  const Case cases[] = {
      {"0", "ok"},
      {"65535", "ok"},
      {"70000", prefix + "70000` as base `10` integral: value larger than maximum of 65535"},
      {"abc", prefix + "abc` as base `10` integral: invalid value"},
      {"-1", prefix + "-1` as base `10` integral: expected non-negative value"},
      {"-", prefix + "-` as base `10` integral: expected non-negative value"},
      {"+5", prefix + "+5` as base `10` integral: invalid value"},
      {"12abc", prefix + "12abc` as base `10` integral: did not consume all input"},
      {"5 ", prefix + "5 ` as base `10` integral: did not consume all input"},
      {" 5", prefix + " 5` as base `10` integral: invalid value"},
      {"", prefix + "` as base `10` integral: invalid value"},
      {"0x10", prefix + "0x10` as base `10` integral: did not consume all input"},
  };
  for (const Case& c : cases) {
    std::uint16_t value = 7;
    EXPECT_EQ(parse_text(c.text, base10, value), c.expected) << c.text;
    if (c.expected != "ok") {
      EXPECT_EQ(value, 7) << "written on failure: " << c.text;
    }
  }
  std::uint32_t wide = 0;
  EXPECT_EQ(parse_text("4294967296", base10, wide),
            "could not parse `4294967296` as base `10` integral: value larger than maximum of 4294967295");
  std::uint64_t widest = 0;
  EXPECT_EQ(parse_text("18446744073709551615", base10, widest), "ok");
  EXPECT_EQ(widest, 18446744073709551615ull);
  EXPECT_EQ(parse_text("18446744073709551616", base10, widest),
            "could not parse `18446744073709551616` as base `10` integral: value larger than maximum of "
            "18446744073709551615");
}

TEST(ClapValues, SignedIntegersReportTheMinimum) {
  std::int8_t value = 0;
  EXPECT_EQ(parse_text("-200", base10, value),
            "could not parse `-200` as base `10` integral: value smaller than minimum of -128");
  EXPECT_EQ(parse_text("-12", base10, value), "ok");
  EXPECT_EQ(value, -12);
  EXPECT_EQ(parse_text("-x", base10, value), "could not parse `-x` as base `10` integral: invalid value");
}

TEST(ClapValues, BasePrefixes) {
  struct Case {
    std::string_view text;
    IntegerBase base;
    std::uint32_t value;
  };
  const Case cases[] = {
      {"0x1F", IntegerBase::explicit_base(16), 31}, {"1F", IntegerBase::explicit_base(16), 31},
      {"0X1f", IntegerBase::explicit_base(16), 31}, {"017", IntegerBase::explicit_base(8), 15},
      {"0b101", IntegerBase::explicit_base(2), 5},  {"101", IntegerBase::explicit_base(2), 5},
      {"0b101", IntegerBase::automatic(), 5},       {"0x10", IntegerBase::automatic(), 16},
      {"017", IntegerBase::automatic(), 15},        {"17", IntegerBase::automatic(), 17},
      {"z", IntegerBase::explicit_base(36), 35},
  };
  for (const Case& c : cases) {
    std::uint32_t value = 0;
    EXPECT_EQ(parse_text(c.text, c.base, value), "ok") << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  std::uint32_t value = 0;
  EXPECT_EQ(parse_text("0x1G", IntegerBase::explicit_base(16), value),
            "could not parse `0x1G` as base `16` integral: did not consume all input");
  EXPECT_EQ(parse_text("0b102", IntegerBase::automatic(), value),
            "could not parse `0b102` as base `2` integral: did not consume all input");
  EXPECT_EQ(parse_text("09", IntegerBase::automatic(), value),
            "could not parse `09` as base `8` integral: invalid value");
  EXPECT_EQ(parse_text("", IntegerBase::automatic(), value), "could not parse `` as base `10` integral: invalid value");
  // A lone "0" is zero in the octal modes; "00" and "0" after a prefix too.
  for (const IntegerBase base : {IntegerBase::explicit_base(8), IntegerBase::automatic()}) {
    for (const std::string_view zero : {"0", "00"}) {
      value = 7;
      EXPECT_EQ(parse_text(zero, base, value), "ok") << zero;
      EXPECT_EQ(value, 0u) << zero;
    }
  }

  EXPECT_EQ(strip_base_prefix("0", IntegerBase::explicit_base(16)).text, "0");  // too short for "0x"
  EXPECT_EQ(strip_base_prefix("0x", IntegerBase::automatic()).base, 16);
}

TEST(ClapValues, CheckIntegralReasons) {
  EXPECT_TRUE(check_integral({3, {}}, "123", 10, false, 0, 9));
  EXPECT_EQ(check_integral({0, std::errc::not_supported}, "1", 10, false, 0, 9).error(),
            "could not parse `1` as base `10` integral: unknown error");
}

TEST(ClapValues, FloatingPointFormats) {
  struct Case {
    std::string_view text;
    std::chars_format format;
    std::string expected;
    double value;
  };
  const Case cases[] = {
      {"1.5", std::chars_format::general, "ok", 1.5},
      {"1e3", std::chars_format::scientific, "ok", 1000},
      {"0x1p4", std::chars_format::hex, "ok", 16},
      {"1p4", std::chars_format::hex, "ok", 16},
      {"0x1p4", std::chars_format::general | std::chars_format::hex, "ok", 16},
      {"2.5", std::chars_format::general | std::chars_format::hex, "ok", 2.5},
      {"abc", std::chars_format::general, "could not parse `abc` as a general floating point: invalid value", 0},
      {"1.5x", std::chars_format::fixed,
       "could not parse `1.5x` as a fixed floating point: did not consume all input", 0},
      {"1e999", std::chars_format::general,
       "could not parse `1e999` as a general floating point: value larger than maximum of 1.7976931348623157e+308", 0},
      {"-1e999", std::chars_format::general,
       "could not parse `-1e999` as a general floating point: value smaller than minimum of -1.7976931348623157e+308",
       0},
  };
  for (const Case& c : cases) {
    double value = 0;
    const ParseResult result = parse_floating(c.text, c.format, value);
    EXPECT_EQ(result ? "ok" : result.error(), c.expected) << c.text;
    if (result) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_EQ(float_format_name(std::chars_format::hex), "hex");
  EXPECT_EQ(float_format_name(std::chars_format{}), "");
  EXPECT_EQ(float_format_name(std::chars_format(5)), "");
}

TEST(ClapValues, InvalidChoiceListsEveryName) {
  const std::string_view names[] = {"all", "external", "project", "none"};
  EXPECT_EQ(invalid_choice("ALL", names).error(),
            "invalid value `ALL`, expected one of `all`, `external`, `project`, `none`");
  EXPECT_EQ(invalid_choice("", std::span<const std::string_view>(names, 1)).error(),
            "invalid value ``, expected one of `all`");
}

TEST(ClapValues, FlagValues) {
  struct Case {
    std::string_view name;
    std::string_view value;
    bool implied;
    bool expected;
  };
  const Case cases[] = {
      {"--quiet", "--quiet", true, true}, {"--quiet", "false", true, false}, {"--quiet", "true", false, true},
      {"--quiet", "yes", true, true},     {"--quiet", "yes", false, false},  {"-q", "-q", false, false},
      {"--quiet", "True", true, true},
  };
  for (const Case& c : cases) {
    bool target = !c.expected;
    ParseInput input{c.name, c.value};
    EXPECT_TRUE(parse_flag(c.implied, target, input));
    EXPECT_EQ(target, c.expected) << c.name << "=" << c.value;
  }
}

TEST(ClapValues, Paths) {
  std::filesystem::path path = "old";
  assign_path(path, "caf\xc3\xa9/\xff.sysml");  // bytes that are not UTF-8 survive
  EXPECT_EQ(path.native(), "caf\xc3\xa9/\xff.sysml");
  assign_path_wide(path, u"caf\u00e9");
  EXPECT_EQ(path.native(), "caf\xc3\xa9");
  assign_path_wide(path, std::u16string(1, char16_t(0xDFFF)));
  EXPECT_EQ(path.native(), "\xef\xbf\xbd");

  std::string shown;
  auto entry = [](void* context, fmt::format_args args) {
    *static_cast<std::string*>(context) = fmt::vformat("{}", args);
  };
  write_path_default(std::filesystem::path("dir/file name.txt"), DefaultWriter(&shown, entry, entry));
  EXPECT_EQ(shown, "dir/file name.txt");
}

}  // namespace
}  // namespace vorlan::clap
