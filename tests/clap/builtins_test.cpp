// The built-in help flags, the "help" and "version" commands and the version
// text.
#include <string>

#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace vorlan::clap {
namespace {

using testing::Adhoc;
using testing::parse_adhoc;
using testing::Recorded;
using testing::text_of;

std::string tree_text(std::initializer_list<std::string_view> tokens,
                      const ParserOptions& options = testing::plain_options()) {
  Recorded out;
  return text_of(testing::parse_tree(out, std::span<const std::string_view>(tokens.begin(), tokens.size()), options));
}

const std::string root_help =
    "Usage: vorlan [OPTIONS] <COMMAND>\n"
    "\n"
    "Subcommands:\n"
    "  check    Check files\n"
    "  rule     Explain a rule\n"
    "  ext      Run an external tool\n"
    "  version  Display the version of `vorlan`\n"
    "  help     Display documentation for a command\n"
    "\n"
    "Options:\n"
    "      --trace    Trace the parse\n"
    "  -h, --help     Print help\n"
    "  -v, --version  Display version";

const std::string check_help =
    "Check files\n"
    "\n"
    "Usage: vorlan check [OPTIONS] [FILES]...\n"
    "\n"
    "Arguments:\n"
    "  [FILES]...                Files to check\n"
    "\n"
    "Options:\n"
    "  -q, --quiet               Print nothing but errors\n"
    "  -s                        Stop at the first error\n"
    "      --warnings-as-errors  Treat warnings as errors\n"
    "  -o, --output <OUTPUT>     Write the report to OUTPUT\n"
    "  -w, --width <INTEGER>     Line width\n"
    "  -h, --help                Print help";

const std::string help_help =
    "Print this message or the help of the given subcommand(s)\n"
    "\n"
    "Usage: vorlan help [OPTIONS] [COMMAND]...\n"
    "\n"
    "Arguments:\n"
    "  [COMMAND]...  Print help for the subcommand(s)\n"
    "\n"
    "Options:\n"
    "  -h, --help    Print help";

const std::string version_help =
    "Display the version of `vorlan`\n"
    "\n"
    "Usage: vorlan version [OPTIONS]\n"
    "\n"
    "Options:\n"
    "  -h, --help  Print help";

const std::string version = "vorlan 0.9.0 (0123456789abcdef0123456789abcdef01234567)";

TEST(ClapBuiltins, HelpAndVersionTexts) {
  struct Case {
    std::initializer_list<std::string_view> tokens;
    std::string expected;
  };
  const Case cases[] = {
      {{"vorlan", "--help"}, root_help},
      {{"vorlan", "-h"}, root_help},
      {{"vorlan", "help"}, root_help},
      {{"vorlan", "check", "--help"}, check_help},
      {{"vorlan", "c", "-h"}, check_help},
      {{"vorlan", "help", "check"}, check_help},
      {{"vorlan", "help", "c"}, check_help},
      {{"vorlan", "help", "--help"}, help_help},
      {{"vorlan", "help", "help"}, help_help},
      {{"vorlan", "help", "-h", "ignored"}, help_help},
      {{"vorlan", "help", "version"}, version_help},
      {{"vorlan", "version", "--help"}, version_help},
      {{"vorlan", "version", "-h"}, version_help},
      {{"vorlan", "help", "ext"}, "ext: the external tool's own help"},
      {{"vorlan", "--version"}, version},
      {{"vorlan", "-v"}, version},
      {{"vorlan", "version"}, version},
      {{"vorlan", "--version", "--bogus"}, version},
      {{"vorlan", "help", "check", "extra"},
       "error: unrecognized subcommand 'extra'\n\nFor more information, try '--help'."},
      {{"vorlan", "help", "bogus"}, "error: unrecognized subcommand 'bogus'\n\nFor more information, try '--help'."},
      {{"vorlan", "help", "--trace"},
       "error: unrecognized subcommand '--trace'\n\nFor more information, try '--help'."},
      {{"vorlan", "version", "now"},
       "error: unrecognized subcommand 'now'\n\nUsage: vorlan version [OPTIONS]\n\nFor more information, try "
       "'--help'."},
      {{"vorlan", "version", "--now"},
       "error: unexpected argument '--now' found\n\nUsage: vorlan version [OPTIONS]\n\nFor more information, try "
       "'--help'."},
  };
  for (const Case& c : cases) {
    std::string tokens;
    for (std::string_view token : c.tokens) tokens += std::string(token) + " ";
    EXPECT_EQ(tree_text(c.tokens), c.expected) << tokens;
  }
}

TEST(ClapBuiltins, HelpOfASubcommandListsOnlyTheHelpFlag) {
  EXPECT_EQ(tree_text({"vorlan", "rule", "--help"}),
            "Explain a rule\n\nUsage: vorlan rule [OPTIONS] [RULE]\n\nArguments:\n  [RULE]      The rule to explain\n\n"
            "Options:\n  -h, --help  Print help");
}

TEST(ClapBuiltins, ProgramKeepsItsOwnDashV) {
  bool verbose = false;
  auto declare = [&](CommandContext& context) {
    context.add_argument(verbose).short_name("-v").long_name("--verbose").help("Say more");
  };
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "-v"})), "exit 0");
  EXPECT_TRUE(verbose);
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "--version"})),
            "tool 0.9.0 (" + std::string(testing::test_commit) + ")");
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "--help"})),
            "Usage: tool [OPTIONS] <COMMAND>\n"
            "\n"
            "Subcommands:\n"
            "  version  Display the version of `tool`\n"
            "  help     Display documentation for a command\n"
            "\n"
            "Options:\n"
            "  -v, --verbose  Say more\n"
            "  -h, --help     Print help\n"
            "      --version  Display version");
}

TEST(ClapBuiltins, ProgramKeepsItsOwnVersionAndHelpCommands) {
  int version_runs = 0;
  auto declare = [&](CommandContext& context) {
    context.add_command(Adhoc{{}, [&](RunContext&) { return ++version_runs, 7; }})
        .name("version")
        .about("Our own version command");
  };
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "version"})), "exit 7");
  EXPECT_EQ(version_runs, 1);
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "--help"})),
            "Usage: tool [OPTIONS] <COMMAND>\n"
            "\n"
            "Subcommands:\n"
            "  version  Our own version command\n"
            "  help     Display documentation for a command\n"
            "\n"
            "Options:\n"
            "  -h, --help     Print help\n"
            "  -v, --version  Display version");
  // The help command shows the program's own command too.
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "help", "version"})),
            "Our own version command\n\nUsage: tool version [OPTIONS]\n\nOptions:\n  -h, --help  Print help");

  auto help_declare = [&](CommandContext& context) {
    context.add_command(Adhoc{{}, [](RunContext&) { return 9; }}).name("help").about("Our own help");
  };
  EXPECT_EQ(text_of(parse_adhoc(help_declare, {"tool", "help"})), "exit 9");
}

TEST(ClapBuiltins, VersionTextWithEmptyFields) {
  struct Case {
    std::string_view name;
    std::string_view version;
    std::string_view extra;
    std::string expected;
  };
  const Case cases[] = {
      {"tool", "0.9.0", "abc", "tool 0.9.0 (abc)"},
      {"tool", "", "", "tool"},
      {"tool", "", "abc", "tool (abc)"},
      {"tool", "1.0", "", "tool 1.0"},
      {"", "", "abc", "(abc)"},
      {"", "1.0", "abc", "1.0 (abc)"},
  };
  for (const Case& c : cases) {
    ParserOptions options;
    options.set_version(c.version);
    options.set_version_extra(c.extra);
    const ArgumentParser parser(options);
    const std::string_view tokens[] = {"prog", "--version"};
    const auto outcome = parser.parse([&](CommandContext& context) { context.name(c.name); }, tokens);
    EXPECT_EQ(text_of(outcome), c.expected);
  }
}

TEST(ClapBuiltins, EpilogFollowsEveryHelpText) {
  ParserOptions options = testing::plain_options();
  options.epilog = "See the manual.";
  EXPECT_EQ(tree_text({"vorlan", "version", "--help"}, options), version_help + "\n\nSee the manual.\n");
  options.epilog = "Ends with a newline.\n";
  EXPECT_EQ(tree_text({"vorlan", "help", "version"}, options), version_help + "\n\nEnds with a newline.\n");
  // Not after a version text or an error.
  EXPECT_EQ(tree_text({"vorlan", "version"}, options), version);
}

TEST(ClapBuiltins, WideWordsOfTheBuiltInCommands) {
  const std::u16string lone(1, char16_t(0xD800));
  for (const char16_t* command : {u"help", u"version"}) {
    const std::u16string_view tokens[] = {u"vorlan", command, lone};
    Recorded out;
    EXPECT_EQ(text_of(testing::parse_tree_wide(out, tokens)), "UTF error at pos 0: ill-formed UTF-16");
  }
  const std::u16string_view help_check[] = {u"vorlan", u"help", u"check"};
  Recorded out;
  EXPECT_EQ(text_of(testing::parse_tree_wide(out, help_check)), check_help);
}

}  // namespace
}  // namespace vorlan::clap
