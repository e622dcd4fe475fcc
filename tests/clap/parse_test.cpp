// One parse over the test tree: tokens, values, clusters, positional values,
// subcommands and the exact error texts.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace vorlan::clap {
namespace {

using testing::Recorded;

ParseOutcome parse(Recorded& out, std::initializer_list<std::string_view> tokens) {
  return testing::parse_tree(out, std::span<const std::string_view>(tokens.begin(), tokens.size()));
}

std::string error_of(std::initializer_list<std::string_view> tokens) {
  Recorded out;
  const ParseOutcome outcome = parse(out, tokens);
  if (outcome) return "(no error)";
  return outcome.error();
}

int exit_code_of(const ParseOutcome& outcome) {
  if (!outcome || !std::holds_alternative<int>(*outcome)) return -1;
  return std::get<int>(*outcome);
}

constexpr std::string_view hint = "\n\nFor more information, try '--help'.";
const std::string check_usage = "\n\nUsage: vorlan check [OPTIONS] [FILES]...";

TEST(ClapParse, ErrorTextsOfTheTokenLoop) {
  struct Case {
    std::initializer_list<std::string_view> tokens;
    std::string expected;
  };
  const Case cases[] = {
      {{"vorlan", "check", "--bogus"}, "error: unexpected argument '--bogus' found" + check_usage + std::string(hint)},
      {{"vorlan", "check", "--output"}, "error: invalid argument '--output': expected a value" + std::string(hint)},
      {{"vorlan", "check", "--"}, "error: unexpected argument '--' found" + check_usage + std::string(hint)},
      {{"vorlan", "check", "-"}, "error: unexpected argument '-' found" + check_usage + std::string(hint)},
      {{"vorlan", "check", "-ow"}, "error: invalid argument '-w': not a flag" + check_usage + std::string(hint)},
      {{"vorlan", "check", "-qh"}, "error: unexpected argument '-h' found" + check_usage + std::string(hint)},
      {{"vorlan", "check", "-qx"}, "error: unexpected argument '-x' found" + check_usage + std::string(hint)},
      {{"vorlan", "check", "--version"},
       "error: unexpected argument '--version' found" + check_usage + std::string(hint)},
      {{"vorlan", "check", "-v"}, "error: unexpected argument '-v' found" + check_usage + std::string(hint)},
      // A parent's option is not known below it.
      {{"vorlan", "check", "--trace"}, "error: unexpected argument '--trace' found" + check_usage + std::string(hint)},
      // An unknown name with an inline value.
      {{"vorlan", "check", "--bogus=1"},
       "error: unexpected argument '--bogus' found" + check_usage + std::string(hint)},
      {{"vorlan", "bogus"},
       "error: unrecognized subcommand 'bogus'\n\nUsage: vorlan [OPTIONS] <COMMAND>" + std::string(hint)},
      {{"vorlan", "rule", "a", "b"},
       "error: unexpected positional argument 'b': too many positional arguments\n\nUsage: vorlan rule [RULE]" +
           std::string(hint)},
      {{"vorlan", "check", "-o", "a", "--output", "b"},
       "error: invalid argument '--output': too many values, expected at most 1" + std::string(hint)},
      {{"vorlan", "check", "--width", "70000"},
       "error: invalid argument '--width': could not parse `70000` as base `10` integral: value larger than maximum "
       "of 65535" +
           std::string(hint)},
      {{"vorlan", "check", "-w", "abc"},
       "error: invalid argument '-w': could not parse `abc` as base `10` integral: invalid value" + std::string(hint)},
      {{"vorlan"}, "(no error)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_of(c.tokens), c.expected) << *(c.tokens.begin() + (c.tokens.size() - 1));
  }
}

TEST(ClapParse, NoArgumentsAtAll) {
  Recorded out;
  const ParseOutcome outcome = testing::parse_tree(out, {});
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error(), "error: no arguments provided");
}

TEST(ClapParse, ProgramNameAloneRunsTheRoot) {
  Recorded out;
  const ParseOutcome outcome = parse(out, {"vorlan"});
  EXPECT_EQ(exit_code_of(outcome), 0);
  EXPECT_EQ(out.root_runs, 1);
  // The root's run printed the full help with a newline after it.
  EXPECT_TRUE(out.root_output.starts_with("Usage: vorlan [OPTIONS] <COMMAND>\n\nSubcommands:\n")) << out.root_output;
  EXPECT_TRUE(out.root_output.ends_with("Display version\n")) << out.root_output;
}

TEST(ClapParse, OptionValuesInlineAndSeparate) {
  struct Case {
    std::initializer_list<std::string_view> tokens;
    std::optional<std::filesystem::path> output;
    bool quiet;
  };
  const Case cases[] = {
      {{"vorlan", "check", "--output=x"}, "x", false},
      {{"vorlan", "check", "--output", "x"}, "x", false},
      {{"vorlan", "check", "--output="}, "", false},
      {{"vorlan", "check", "-o", "--help"}, "--help", false},  // the next token, whatever it looks like
      {{"vorlan", "check", "-o", "-q"}, "-q", false},
      {{"vorlan", "check", "-o=a=b"}, "a=b", false},  // split at the first "="
      {{"vorlan", "check", "-oq", "v"}, "v", true},
      {{"vorlan", "check", "-qo", "v"}, "v", true},
  };
  for (const Case& c : cases) {
    Recorded out;
    const ParseOutcome outcome = parse(out, c.tokens);
    ASSERT_EQ(exit_code_of(outcome), testing::check_exit_code) << (outcome ? "" : outcome.error());
    EXPECT_EQ(out.output, c.output) << *(c.tokens.begin() + 2);
    EXPECT_EQ(out.quiet, c.quiet) << *(c.tokens.begin() + 2);
  }
}

TEST(ClapParse, FlagsClustersAndAliases) {
  Recorded out;
  ASSERT_EQ(exit_code_of(parse(out, {"vorlan", "check", "-qs"})), testing::check_exit_code);
  EXPECT_TRUE(out.quiet);
  EXPECT_TRUE(out.stop);
  EXPECT_FALSE(out.warnings_as_errors);

  // "-Werror" is found by name, not read as the cluster -W -e -r ...
  Recorded werror;
  ASSERT_EQ(exit_code_of(parse(werror, {"vorlan", "check", "-Werror"})), testing::check_exit_code);
  EXPECT_TRUE(werror.warnings_as_errors);
  EXPECT_FALSE(werror.quiet);

  // A flag may be given any number of times.
  Recorded twice;
  EXPECT_EQ(exit_code_of(parse(twice, {"vorlan", "check", "-q", "--quiet", "-qq"})), testing::check_exit_code);
  EXPECT_TRUE(twice.quiet);
}

TEST(ClapParse, FlagValues) {
  struct Case {
    std::string_view token;
    bool quiet;
  };
  const Case cases[] = {
      {"--quiet", true}, {"--quiet=false", false}, {"--quiet=true", true}, {"--quiet=yes", true},
      {"--quiet=no", true},  // any other text stores the implied value
      {"--quiet=FALSE", true}, {"--quiet=", true},
  };
  for (const Case& c : cases) {
    Recorded out;
    out.quiet = !c.quiet;
    ASSERT_EQ(exit_code_of(parse(out, {"vorlan", "check", c.token})), testing::check_exit_code) << c.token;
    EXPECT_EQ(out.quiet, c.quiet) << c.token;
  }
}

TEST(ClapParse, PositionalValues) {
  Recorded out;
  ASSERT_EQ(exit_code_of(parse(out, {"vorlan", "c", "a.sysml", "-q", "name=value", "", "check", "FILES"})),
            testing::check_exit_code);
  // Interleaved with options; "name=value" is not split; the empty token and
  // a subcommand's name are values here; "FILES" is not found by name.
  EXPECT_EQ(out.files, (std::vector<std::string>{"a.sysml", "name=value", "", "check", "FILES"}));
  EXPECT_TRUE(out.quiet);
  EXPECT_EQ(out.check_names, (std::vector<std::string>{"vorlan", "c"}));

  Recorded rule;
  ASSERT_EQ(exit_code_of(parse(rule, {"vorlan", "rule", "-"})), -1);  // "-" is no value
  Recorded one;
  ASSERT_EQ(exit_code_of(parse(one, {"vorlan", "rule", "r1"})), 0);
  EXPECT_EQ(one.rules, (std::vector<std::string>{"r1"}));
  EXPECT_EQ(one.rule_runs, 1);
}

TEST(ClapParse, EmptyTokenAtTheRootIsAPositionalValue) {
  // The root has no positional argument: the empty word names no subcommand.
  EXPECT_EQ(error_of({"vorlan", ""}),
            "error: unrecognized subcommand ''\n\nUsage: vorlan [OPTIONS] <COMMAND>" + std::string(hint));
}

TEST(ClapParse, OnlyTheDeepestCommandRuns) {
  Recorded out;
  ASSERT_EQ(exit_code_of(parse(out, {"vorlan", "--trace", "check"})), testing::check_exit_code);
  EXPECT_TRUE(out.trace);
  EXPECT_EQ(out.check_runs, 1);
  EXPECT_EQ(out.root_runs, 0);
}

TEST(ClapParse, ExternalCommandTakesEveryLaterToken) {
  Recorded out;
  const ParseOutcome outcome = parse(out, {"vorlan", "ext", "a", "--help", "-q", "--version", "help"});
  EXPECT_EQ(exit_code_of(outcome), testing::ext_exit_code);
  EXPECT_EQ(out.ext_runs, 1);
  EXPECT_EQ(out.ext_arguments, (std::vector<std::string>{"a", "--help", "-q", "--version", "help"}));

  Recorded none;
  EXPECT_EQ(exit_code_of(parse(none, {"vorlan", "ext"})), testing::ext_exit_code);
  EXPECT_TRUE(none.ext_arguments.empty());
}

TEST(ClapParse, HelpStopsTheParse) {
  Recorded out;
  const ParseOutcome outcome = parse(out, {"vorlan", "check", "--help", "--bogus", "-q"});
  ASSERT_TRUE(outcome);
  ASSERT_TRUE(std::holds_alternative<HelpText>(*outcome));
  EXPECT_TRUE(std::get<HelpText>(*outcome).text.starts_with("Check files\n\nUsage: vorlan check"));
  EXPECT_FALSE(out.quiet);
  EXPECT_EQ(out.check_runs, 0);

  // A value consumed before the help is stored; nothing runs.
  Recorded before;
  ASSERT_TRUE(parse(before, {"vorlan", "check", "-q", "-h"}));
  EXPECT_TRUE(before.quiet);
  EXPECT_EQ(before.check_runs, 0);
}

TEST(ClapParse, WideArguments) {
  Recorded out;
  const std::u16string_view tokens[] = {u"vorlan", u"check", u"-o", u"r\u00e9sultat", u"--width=80", u"f\u00fc.sysml"};
  const ParseOutcome outcome = testing::parse_tree_wide(out, tokens);
  ASSERT_EQ(exit_code_of(outcome), testing::check_exit_code) << (outcome ? "" : outcome.error());
  EXPECT_EQ(out.output, std::filesystem::path("r\xc3\xa9sultat"));
  EXPECT_EQ(out.width, 80);
  EXPECT_EQ(out.files, (std::vector<std::string>{"f\xc3\xbc.sysml"}));
  EXPECT_EQ(out.check_names, (std::vector<std::string>{"vorlan", "check"}));
}

TEST(ClapParse, WideArgumentsThatAreIllFormed) {
  const std::u16string lone(1, char16_t(0xDC00));
  struct Case {
    std::vector<std::u16string> tokens;
    std::string expected;
  };
  const Case cases[] = {
      // A value converted strictly for a UTF-8 action.
      {{u"vorlan", u"check", u"--width", u"8" + lone},
       "error: invalid argument '--width': UTF error at pos 1: ill-formed UTF-16" + std::string(hint)},
      // A name: shown with U+FFFD in its place.
      {{u"vorlan", u"check", u"--x" + lone},
       "error: invalid argument '--x\xef\xbf\xbd': UTF error at pos 3: ill-formed UTF-16" + std::string(hint)},
      // A word is converted as a name before anything else.
      {{u"vorlan", u"check", lone},
       "error: invalid argument '\xef\xbf\xbd': UTF error at pos 0: ill-formed UTF-16" + std::string(hint)},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string_view> views(c.tokens.begin(), c.tokens.end());
    Recorded out;
    const ParseOutcome outcome = testing::parse_tree_wide(out, views);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), c.expected);
  }

  // A native UTF-16 action takes the value itself: the path gets U+FFFD.
  Recorded path;
  const std::u16string value = u"a" + lone;
  const std::u16string_view tokens[] = {u"vorlan", u"check", u"--output", value};
  ASSERT_EQ(exit_code_of(testing::parse_tree_wide(path, tokens)), testing::check_exit_code);
  EXPECT_EQ(path.output, std::filesystem::path("a\xef\xbf\xbd"));

  // An ill-formed program name is shown with U+FFFD.
  Recorded name;
  const std::u16string program = u"vor" + lone;
  const std::u16string_view named[] = {program, u"check"};
  ASSERT_EQ(exit_code_of(testing::parse_tree_wide(name, named)), testing::check_exit_code);
  EXPECT_EQ(name.check_names, (std::vector<std::string>{"vor\xef\xbf\xbd", "check"}));
}

}  // namespace
}  // namespace vorlan::clap
