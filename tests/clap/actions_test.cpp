// The library's argument actions (booleans, unsigned integers, optional
// path, table enumerations and their optionals) and the command services of
// a running command.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace vorlan::clap {
namespace {

using testing::Adhoc;
using testing::parse_adhoc;
using testing::text_of;

enum class Diagnose : unsigned char { all, external, project, none };

}  // namespace

template <>
struct enum_table<Diagnose> {
  static constexpr std::array<std::string_view, 4> names{"all", "external", "project", "none"};
  static constexpr std::array<Diagnose, 4> values{Diagnose::all, Diagnose::external, Diagnose::project,
                                                  Diagnose::none};
};

namespace {

struct Values {
  bool flag = false;
  bool off_flag = true;
  std::optional<bool> maybe;
  std::uint16_t u16 = 0;
  std::uint32_t u32 = 0;
  std::uint64_t u64 = 0;
  std::optional<std::uint16_t> o16;
  std::optional<std::uint32_t> o32;
  std::optional<std::uint64_t> o64;
  std::optional<std::filesystem::path> path;
  Diagnose diagnose = Diagnose::all;
  std::optional<Diagnose> maybe_diagnose;
};

void declare_values(Values& v, CommandContext& context) {
  context.add_argument(v.flag).long_name("--flag");
  context.add_argument(v.off_flag, argument<bool>{false}).long_name("--no-thing");
  context.add_argument(v.maybe).long_name("--maybe");
  context.add_argument(v.u16).long_name("--u16");
  context.add_argument(v.u32, argument<std::uint32_t>{IntegerBase::automatic()}).long_name("--u32");
  context.add_argument(v.u64).long_name("--u64");
  context.add_argument(v.o16).long_name("--o16");
  context.add_argument(v.o32).long_name("--o32");
  context.add_argument(v.o64).long_name("--o64");
  context.add_argument(v.path).long_name("--path");
  context.add_argument(v.diagnose).short_name("-d").long_name("--diagnose");
  context.add_argument(v.maybe_diagnose).long_name("--maybe-diagnose");
}

std::string run(Values& v, std::initializer_list<std::string_view> tokens) {
  return text_of(parse_adhoc([&](CommandContext& context) { declare_values(v, context); }, tokens));
}

TEST(ClapActions, StoredValues) {
  Values v;
  EXPECT_EQ(run(v, {"tool", "--flag", "--no-thing", "--maybe=false", "--u16", "65535", "--u32", "0x10", "--u64",
                    "18446744073709551615", "--o16=0", "--o32", "7", "--o64", "1", "--path", "a/b", "-d", "none",
                    "--maybe-diagnose", "project"}),
            "exit 0");
  EXPECT_TRUE(v.flag);
  EXPECT_FALSE(v.off_flag);  // implied value false
  EXPECT_EQ(v.maybe, false);
  EXPECT_EQ(v.u16, 65535);
  EXPECT_EQ(v.u32, 16u);  // automatic base
  EXPECT_EQ(v.u64, 18446744073709551615ull);
  EXPECT_EQ(v.o16, std::uint16_t{0});  // engaged with 0
  EXPECT_EQ(v.o32, 7u);
  EXPECT_EQ(v.o64, 1u);
  EXPECT_EQ(v.path, std::filesystem::path("a/b"));
  EXPECT_EQ(v.diagnose, Diagnose::none);
  EXPECT_EQ(v.maybe_diagnose, Diagnose::project);

  Values bare;
  EXPECT_EQ(run(bare, {"tool", "--maybe", "--path="}), "exit 0");
  EXPECT_EQ(bare.maybe, true);
  EXPECT_EQ(bare.path, std::filesystem::path());
  EXPECT_FALSE(bare.o16);
  EXPECT_FALSE(bare.maybe_diagnose);
}

TEST(ClapActions, RejectedValues) {
  constexpr std::string_view hint = "\n\nFor more information, try '--help'.";
  struct Case {
    std::initializer_list<std::string_view> tokens;
    std::string expected;
  };
  const Case cases[] = {
      {{"tool", "-d", "ALL"},
       "error: invalid argument '-d': invalid value `ALL`, expected one of `all`, `external`, `project`, `none`"},
      {{"tool", "--maybe-diagnose="},
       "error: invalid argument '--maybe-diagnose': invalid value ``, expected one of `all`, `external`, `project`, "
       "`none`"},
      {{"tool", "--o16", "70000"},
       "error: invalid argument '--o16': could not parse `70000` as base `10` integral: value larger than maximum of "
       "65535"},
      {{"tool", "--o32", "4294967296"},
       "error: invalid argument '--o32': could not parse `4294967296` as base `10` integral: value larger than "
       "maximum of 4294967295"},
      {{"tool", "--u64", "-4"},
       "error: invalid argument '--u64': could not parse `-4` as base `10` integral: expected non-negative value"},
      {{"tool", "--u16", "0x10"},
       "error: invalid argument '--u16': could not parse `0x10` as base `10` integral: did not consume all input"},
  };
  for (const Case& c : cases) {
    Values v;
    EXPECT_EQ(run(v, c.tokens), c.expected + std::string(hint));
  }
}

TEST(ClapActions, DefaultsInHelp) {
  Values v;
  v.u16 = 8;
  v.o32 = 0;  // engaged but 0: not shown
  v.o64 = 9;
  v.path = std::filesystem::path("cfg.toml");
  v.diagnose = Diagnose::project;
  EXPECT_EQ(run(v, {"tool", "--help"}),
            "Usage: tool [OPTIONS] <COMMAND>\n"
            "\n"
            "Subcommands:\n"
            "  version  Display the version of `tool`\n"
            "  help     Display documentation for a command\n"
            "\n"
            "Options:\n"
            "      --flag\n"
            "      --no-thing\n"
            "      --maybe\n"
            "      --u16 <INTEGER>           [default: 8]\n"
            "      --u32 <INTEGER>\n"
            "      --u64 <INTEGER>\n"
            "      --o16 <INTEGER>\n"
            "      --o32 <INTEGER>\n"
            "      --o64 <INTEGER>           [default: 9]\n"
            "      --path <PATH>             [default: cfg.toml]\n"
            "  -d, --diagnose <VALUE>        [default: project]\n"
            "                                [choices: all, external, project, none]\n"
            "      --maybe-diagnose <VALUE>\n"
            "                                [choices: all, external, project, none]\n"
            "  -h, --help                    Print help\n"
            "  -v, --version                 Display version");
}

TEST(ClapActions, WideValuesReachPathsUnconverted) {
  Values v;
  const ArgumentParser parser(testing::plain_options());
  const std::u16string_view tokens[] = {u"tool", u"--path", u"\u00e9t\u00e9", u"--u16", u"12"};
  const ParseOutcome outcome =
      parser.parse_wide([&](CommandContext& context) { declare_values(v, context); }, tokens);
  EXPECT_EQ(text_of(outcome), "exit 0");
  EXPECT_EQ(v.path, std::filesystem::path("\xc3\xa9t\xc3\xa9"));
  EXPECT_EQ(v.u16, 12);
}

TEST(ClapActions, ActionsWithoutAWideParserRefuseUtf16) {
  struct Plain : detail::Action {
    ParseResult parse(const ParseInput&) override { return {}; }
  };
  Plain plain;
  EXPECT_EQ(plain.parse_wide(ParseInput{}).error(), "No parser set up for UTF-16!");

  // An argument declared native_wide whose action has no UTF-16 parser.
  std::uint16_t n = 0;
  const ArgumentParser parser(testing::plain_options());
  const std::u16string_view tokens[] = {u"tool", u"--n", u"5"};
  const ParseOutcome outcome = parser.parse_wide(
      [&](CommandContext& context) {
        context.add_argument(n, argument<std::uint16_t>{}, ArgumentOptions{1, true, "N"}).long_name("--n");
      },
      tokens);
  EXPECT_EQ(text_of(outcome),
            "error: invalid argument '--n': No parser set up for UTF-16!\n\nFor more information, try '--help'.");
}

// ---------------------------------------------------------------------------
// Services of a running command

TEST(ClapRunContext, ServicesOfARunningCommand) {
  ParserOptions options = testing::plain_options();
  options.width = 123;
  options.styles.indent = 3;
  std::vector<std::string> names;
  std::uint32_t width = 0;
  std::uint8_t indent = 0;
  std::string printed;
  std::string short_help;
  const std::string outcome = text_of(parse_adhoc(
      [&](CommandContext& context) {
        context
            .add_command(Adhoc{{},
                               [&](RunContext& run) {
                                 for (std::string_view name : run.command_names()) names.emplace_back(name);
                                 width = run.output_width();
                                 indent = run.styles().indent;
                                 short_help = run.short_help();
                                 fmt::memory_buffer buffer;
                                 vorlan::detail::PrintTarget target(&buffer);
                                 run.print_full_help(target);
                                 printed.assign(buffer.data(), buffer.size());
                                 return 5;
                               }})
            .name("bare")
            .alias("b");
      },
      {"my-tool", "b"}, options));
  EXPECT_EQ(outcome, "exit 5");
  EXPECT_EQ(names, (std::vector<std::string>{"my-tool", "b"}));
  EXPECT_EQ(width, 123u);
  EXPECT_EQ(indent, 3);
  // A command without options still shows its usage line and --help.
  EXPECT_EQ(printed, "Usage: tool bare [OPTIONS]\n\nOptions:\n   -h, --help  Print help\n");
  EXPECT_EQ(short_help, "Usage: tool bare [OPTIONS]\n\nOptions:\n   -h, --help  Print help");
}

TEST(ClapRunContext, RawArgumentsInBothEncodings) {
  std::vector<std::string> seen;
  std::vector<std::size_t> kinds;
  int empty_after_end = 0;
  auto declare = [&](CommandContext& context) {
    context
        .add_external(Adhoc{{},
                            [&](RunContext& run) {
                              if (auto native = run.next_raw_argument_native()) kinds.push_back(native->index());
                              while (auto argument = run.next_raw_argument()) seen.emplace_back(*argument);
                              for (int i = 0; i < 3; ++i) empty_after_end += run.next_raw_argument() ? 0 : 1;
                              return 6;
                            }})
        .name("raw");
  };
  const ArgumentParser parser(testing::plain_options());
  const std::u16string lone(1, char16_t(0xDC00));
  const std::u16string mixed = u"x" + lone + u"y";
  const std::u16string_view tokens[] = {u"tool", u"raw", u"first", u"--help", mixed, u"\u00e9"};
  const ParseOutcome outcome = parser.parse_wide(declare, tokens);
  EXPECT_EQ(text_of(outcome), "exit 6");
  EXPECT_EQ(kinds, (std::vector<std::size_t>{1}));
  EXPECT_EQ(seen, (std::vector<std::string>{"--help", "x\xef\xbf\xbdy", "\xc3\xa9"}));
  EXPECT_EQ(empty_after_end, 3);
}

}  // namespace
}  // namespace vorlan::clap
