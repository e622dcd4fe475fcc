// Help and usage layout: columns, wrapping, dedent, code fences, defaults
// and choices, subcommand alignment, hidden arguments, groups and styles.
#include <cstdio>
#include <memory_resource>
#include <string>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace vorlan::clap {
namespace {

using testing::Adhoc;
using testing::parse_adhoc;
using testing::text_of;

enum class Colour : unsigned char { no, yes, automatic };

}  // namespace

template <>
struct enum_table<Colour> {
  static constexpr std::array<std::string_view, 3> names{"no", "yes", "auto"};
  static constexpr std::array<Colour, 3> values{Colour::no, Colour::yes, Colour::automatic};
};

namespace {

/// The help of subcommand "sub" of "tool", declared by `declare`.
std::string sub_help(const std::function<void(CommandContext&)>& declare, std::string_view flag = "--help",
                     const ParserOptions& options = testing::plain_options()) {
  return text_of(parse_adhoc(
      [&](CommandContext& context) { context.add_command(Adhoc{declare, {}}).name("sub"); }, {"tool", "sub", flag},
      options));
}

TEST(ClapHelp, OptionColumnsAndDescriptionColumn) {
  std::optional<std::filesystem::path> output;
  const std::string help = sub_help([&](CommandContext& context) {
    context.add_argument(output).short_name("-o").long_name("--output").value_name("OUTPUT").help(
        "Write the output here");
  });
  EXPECT_EQ(help,
            "Usage: tool sub [OPTIONS]\n"
            "\n"
            "Options:\n"
            "  -o, --output <OUTPUT>  Write the output here\n"
            "  -h, --help             Print help");
  const std::size_t line = help.find("  -o");
  EXPECT_EQ(help.find("Write") - line, 25u);
}

TEST(ClapHelp, LongNameAloneAndShortNameAlone) {
  bool a = false;
  bool b = false;
  std::optional<std::uint32_t> n;
  EXPECT_EQ(sub_help([&](CommandContext& context) {
              context.add_argument(a).long_name("--all").help("Everything");
              context.add_argument(b).short_name("-b").help("Brief");
              context.add_argument(n).short_name("-n").value_name("N").help("Count");
            }),
            "Usage: tool sub [OPTIONS]\n"
            "\n"
            "Options:\n"
            "      --all   Everything\n"
            "  -b          Brief\n"
            "  -n <N>      Count\n"
            "  -h, --help  Print help");
}

TEST(ClapHelp, ParagraphsUnderShortAndFullHelp) {
  bool x = false;
  auto declare = [&](CommandContext& context) {
    context.add_argument(x).short_name("-x").long_name("--extra").help("First paragraph.\n\nSecond paragraph.");
  };
  EXPECT_EQ(sub_help(declare, "-h"),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n  -x, --extra  First paragraph.\n  -h, --help   Print help");
  EXPECT_EQ(sub_help(declare, "--help"),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n  -x, --extra  First paragraph.\n\n"
            "               Second paragraph.\n  -h, --help   Print help");
}

TEST(ClapHelp, DedentedHelpKeepsEachLineOffATerminal) {
  bool x = false;
  EXPECT_EQ(sub_help([&](CommandContext& context) {
              context.add_argument(x).long_name("--x").help(R"(
                  Line one
                    indented
                  Line three)");
            }),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n"
            "      --x     Line one\n"
            "                indented\n"
            "              Line three\n"
            "  -h, --help  Print help");
}

TEST(ClapHelp, DefaultsAndChoices) {
  Colour colour = Colour::automatic;
  std::optional<Colour> maybe;
  std::uint32_t jobs = 4;
  std::uint32_t zero = 0;
  std::optional<std::filesystem::path> config = std::filesystem::path("a b.toml");
  EXPECT_EQ(sub_help([&](CommandContext& context) {
              context.add_argument(colour).short_name("-c").long_name("--colour").help("When to colour");
              context.add_argument(maybe).long_name("--maybe");
              context.add_argument(jobs).short_name("-j");
              context.add_argument(zero).long_name("--zero").help("Never shows 0");
              context.add_argument(config).long_name("--config").value_name("FILE");
            }),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n"
            "  -c, --colour <VALUE>  When to colour [default: auto]\n"
            "                        [choices: no, yes, auto]\n"
            "      --maybe <VALUE>\n"
            "                        [choices: no, yes, auto]\n"
            "  -j <INTEGER>          [default: 4]\n"
            "      --zero <INTEGER>  Never shows 0\n"
            "      --config <FILE>   [default: a b.toml]\n"
            "  -h, --help            Print help");
}

TEST(ClapHelp, WrapsToTheTerminalWidth) {
  bool x = false;
  ParserOptions options = testing::plain_options();
  options.width = 40;
  EXPECT_EQ(sub_help(
                [&](CommandContext& context) {
                  context.add_argument(x).long_name("--extra").help(
                      "Write the whole report to this file instead of the standard output");
                },
                "--help", options),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n"
            "      --extra  Write the whole report to\n"
            "               this file instead of the\n"
            "               standard output\n"
            "  -h, --help   Print help");
}

TEST(ClapHelp, FixedDescriptionColumn) {
  bool x = false;
  ParserOptions options = testing::plain_options();
  options.styles.description_column = 8;
  EXPECT_EQ(sub_help([&](CommandContext& context) { context.add_argument(x).long_name("--extra").help("Extra"); },
                     "--help", options),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n"
            "      --extra\n"
            "        Extra\n"
            "  -h, --help\n"
            "        Print help");
}

TEST(ClapHelp, SubcommandsAlignedByDisplayWidth) {
  EXPECT_EQ(sub_help([&](CommandContext& context) {
              context.add_command(Adhoc{}).name("ab").about("About ab");
              context.add_command(Adhoc{}).name("\xe6\x97\xa5\xe6\x9c\xac").about("Two wide characters");
              context.add_command(Adhoc{}).name("xyz").about("About xyz\n\nNot shown in the list");
            }),
            "Usage: tool sub [OPTIONS] <COMMAND>\n"
            "\n"
            "Subcommands:\n"
            "  ab    About ab\n"
            "  \xe6\x97\xa5\xe6\x9c\xac  Two wide characters\n"
            "  xyz   About xyz\n"
            "\n"
            "Options:\n"
            "  -h, --help  Print help");
}

TEST(ClapHelp, HiddenArgumentsStayOutOfHelpButNotOutOfUsage) {
  bool secret = false;
  std::vector<std::string> hidden_values;
  EXPECT_EQ(sub_help([&](CommandContext& context) {
              context.add_argument(secret).long_name("--a-very-long-secret-option").hidden();
              context.add_argument(hidden_values, &testing::collect, {1, false, "SECRET"}).hidden();
            }),
            "Usage: tool sub [OPTIONS] [SECRET]\n\nOptions:\n  -h, --help  Print help");
}

TEST(ClapHelp, RequiredArgumentsInTheUsageLine) {
  std::vector<std::string> names;
  std::optional<std::filesystem::path> out;
  const std::string help = sub_help([&](CommandContext& context) {
    context.add_argument(names, &testing::collect, {2, false, "NAME"}).required();
    context.add_argument(out).short_name("-o").long_name("--out").required();
  });
  EXPECT_EQ(help,
            "Usage: tool sub [OPTIONS] NAME... -o/--out <PATH>\n\nArguments:\n  NAME...\n\nOptions:\n"
            "  -o, --out <PATH>\n  -h, --help        Print help");
  // A missing required option, and the usage after the error: "[OPTIONS]"
  // only when an optional option is left.
  auto declare = [&](CommandContext& context) {
    context.add_command(Adhoc{[&](CommandContext& sub) {
                                sub.add_argument(out).short_name("-o").long_name("--out").required();
                              },
                              {}})
        .name("sub");
  };
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "sub"})),
            "error: missing value for '--out'\n\nUsage: tool sub -o/--out <PATH>\n\nFor more information, try "
            "'--help'.");
}

TEST(ClapHelp, GroupsAreSectionsOfTheirOwn) {
  bool tabs = false;
  bool hidden = false;
  std::optional<std::uint16_t> width;
  EXPECT_EQ(sub_help([&](CommandContext& context) {
              GroupContext format = context.add_group();
              format.title("Formatting").description("How files are written.");
              format.add_argument(tabs).long_name("--tabs").help("Indent with tabs");
              format.add_argument(width).long_name("--tab-width").value_name("WIDTH");
              GroupContext empty = context.add_group();
              empty.title("Nothing visible");
              empty.add_argument(hidden).long_name("--hidden").hidden();
            }),
            "Usage: tool sub [OPTIONS]\n\nOptions:\n"
            "  -h, --help               Print help\n"
            "\n"
            "Formatting:\n"
            "\n"
            "How files are written.\n"
            "\n"
            "      --tabs               Indent with tabs\n"
            "      --tab-width <WIDTH>");
}

TEST(ClapHelp, AboutParagraphsAroundTheUsageLine) {
  EXPECT_EQ(text_of(parse_adhoc(
                [&](CommandContext& context) {
                  context.add_command(Adhoc{}).name("sub").about("Does things.\n\nIn more detail.");
                },
                {"tool", "sub", "-h"})),
            "Does things.\n\nUsage: tool sub [OPTIONS]\n\nIn more detail.\n\nOptions:\n  -h, --help  Print help");
}

TEST(ClapHelp, WrapTextWordsFencesAndParagraphs) {
  struct Case {
    std::uint32_t width;
    std::uint32_t column;
    std::uint32_t indent;
    std::string_view text;
    std::string expected;
  };
  const Case cases[] = {
      {20, 0, 4, "aaa bbb ccc ddd eee fff", "    aaa bbb ccc ddd\n    eee fff"},
      {20, 0, 4, "aaa  bbb\nccc", "    aaa bbb ccc"},  // repeated spaces and newlines flow together
      {20, 0, 2, "a\n\nb", "  a\n\n  b"},
      {20, 0, 2, "see:\n```\nx   y\n```\nend", "  see: ```\n  x   y\n  ``` end"},
      {no_wrap_width, 0, 2, "see:\n```\nx   y", "  see:\n  ```\n  x   y"},
      {0, 5, 2, "one two", "\n  one two"},  // width 0: verbatim, on a line of its own
      {20, 0, 0, "   \n\t ", ""},
      {10, 0, 0, "abcdefghijklmnop q", "abcdefghijklmnop\nq"},  // no blank line before an overlong word
  };
  for (const Case& c : cases) {
    TextBuffer out;
    TextWrapper wrapper{out, c.column, c.indent, c.width};
    const bool wrote = wrap_text(wrapper, c.text);
    EXPECT_EQ(std::string(out.data(), out.size()), c.expected) << c.text;
    EXPECT_EQ(wrote, !c.expected.empty()) << c.text;
  }
}

TEST(ClapHelp, SplitHelp) {
  EXPECT_EQ(split_help("One.\n\nTwo.\n\nThree.", HelpPart::First), "One.");
  EXPECT_EQ(split_help("One.\n\nTwo.\n\nThree.", HelpPart::Long), "\nTwo.\n\nThree.");
  EXPECT_EQ(split_help("One.", HelpPart::Long), "");
  EXPECT_EQ(split_help("One.", HelpPart::First), "One.");
  EXPECT_EQ(split_help("One.", HelpPart::All), "One.");
  EXPECT_EQ(split_help("One.", HelpPart::Nothing), "");
}

TEST(ClapHelp, RenderGroupAndHiddenOnlyCommandDirectly) {
  std::pmr::monotonic_buffer_resource arena;
  detail::Command command;
  command.about = "About";
  detail::Argument& hidden = command.arguments.emplace_back(&arena);
  hidden.long_name = "--hidden";
  hidden.hidden = true;
  const HelpStyles styles;
  const HelpContext context{&styles, ", ", no_wrap_width, HelpMode::Full};
  TextBuffer out;
  render_help(out, command, context, nullptr);
  EXPECT_EQ(std::string(out.data(), out.size()), "About\n\n");

  detail::Group group;
  group.title = "Group";
  detail::Argument& flag = group.arguments.emplace_back(&arena);
  flag.short_name = "-f";
  flag.long_name = "--flag";
  flag.help = "A flag";
  TextBuffer group_out;
  render_group(group_out, group, context);
  EXPECT_EQ(std::string(group_out.data(), group_out.size()), "Group:\n  -f, --flag  A flag");
}

TEST(ClapHelp, StyledTexts) {
  struct Case {
    fmt::text_style style;
    std::string expected;
  };
  const Case cases[] = {
      {{}, "x"},
      {fmt::emphasis::bold, "\x1b[1mx\x1b[0m"},
      {fmt::emphasis::bold | fmt::emphasis::underline, "\x1b[1;4mx\x1b[0m"},
      {fmt::emphasis::italic | fmt::emphasis::strikethrough | fmt::emphasis::faint, "\x1b[2;3;9mx\x1b[0m"},
      {fmt::fg(fmt::terminal_color::red), "\x1b[31mx\x1b[0m"},
      {fmt::emphasis::bold | fmt::bg(fmt::rgb(1, 2, 3)), "\x1b[1m\x1b[48;2;1;2;3mx\x1b[0m"},
  };
  for (const Case& c : cases) {
    TextBuffer out;
    write_styled(out, c.style, "x");
    EXPECT_EQ(std::string(out.data(), out.size()), c.expected);
  }
}

TEST(ClapHelp, ErrorTextOnATerminal) {
  ParserOptions options = testing::plain_options();
  options.styles = HelpStyles::terminal();
  options.styles.header = fmt::emphasis::bold;
  testing::Recorded out;
  const std::string_view tokens[] = {"vorlan", "check", "--bogus"};
  EXPECT_EQ(text_of(testing::parse_tree(out, tokens, options)),
            "\x1b[1merror:\x1b[0m unexpected argument '\x1b[1m--bogus\x1b[0m' found\n\n"
            "\x1b[1mUsage:\x1b[0m \x1b[1mvorlan\x1b[0m \x1b[1mcheck\x1b[0m [OPTIONS] [FILES]...\n\n"
            "For more information, try '\x1b[1m--help\x1b[0m'.");
}

TEST(ClapHelp, StylesAndWidthOffATerminal) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(stream_is_terminal(file));
  EXPECT_EQ(terminal_width(file), no_wrap_width);
  EXPECT_EQ(terminal_width(nullptr), no_wrap_width);
  const StylesAndWidth styles = make_help_styles(file, file);
  EXPECT_EQ(styles.width, no_wrap_width);
  EXPECT_TRUE(style_is_empty(styles.styles.command));
  EXPECT_TRUE(style_is_empty(styles.styles.header));
  EXPECT_TRUE(style_is_empty(styles.styles.literal));
  EXPECT_TRUE(style_is_empty(styles.styles.error));
  EXPECT_TRUE(style_is_empty(styles.styles.invalid_argument));
  EXPECT_EQ(styles.styles.indent, 2);
  EXPECT_FALSE(styles.styles.description_column);
  std::fclose(file);
}

TEST(ClapHelp, StylesAndWidthOfATerminal) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) GTEST_SKIP() << "no pseudo-terminal";
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  std::FILE* terminal = ::fdopen(slave, "w");
  ASSERT_NE(terminal, nullptr);
  winsize size{};
  size.ws_col = 77;
  size.ws_row = 24;
  ASSERT_EQ(::ioctl(slave, TIOCSWINSZ, &size), 0);
  EXPECT_TRUE(stream_is_terminal(terminal));
  EXPECT_EQ(terminal_width(terminal), 77u);

  std::FILE* file = std::tmpfile();
  const StylesAndWidth styles = make_help_styles(terminal, file);
  EXPECT_EQ(styles.width, 77u);
  EXPECT_FALSE(style_is_empty(styles.styles.literal));  // the output is a terminal
  EXPECT_TRUE(style_is_empty(styles.styles.error));     // the error stream is not
  EXPECT_TRUE(style_is_empty(make_help_styles(file, terminal).styles.literal));
  EXPECT_FALSE(style_is_empty(make_help_styles(file, terminal).styles.invalid_argument));

  size.ws_col = 0;  // a terminal that reports no width does not wrap
  ASSERT_EQ(::ioctl(slave, TIOCSWINSZ, &size), 0);
  EXPECT_EQ(terminal_width(terminal), no_wrap_width);
  std::fclose(file);
  std::fclose(terminal);
  ::close(master);
}

}  // namespace
}  // namespace vorlan::clap
