// Declaration: block lists, positional detection, aliases, the name table of
// one level and the duplicate checks of a level's registration.
#include <memory_resource>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tree.hpp"

namespace vorlan::clap {
namespace {

using testing::Adhoc;
using testing::parse_adhoc;
using testing::text_of;

constexpr std::string_view hint = "\n\nFor more information, try '--help'.";

TEST(ClapDeclare, BlockListsKeepOrderAndAddressesAcrossBlocks) {
  std::pmr::monotonic_buffer_resource arena;
  detail::BlockList<int, 2> list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
  std::vector<int*> addresses;
  for (int i = 0; i < 5; ++i) addresses.push_back(&list.emplace_back(&arena, i * 10));
  std::vector<int> seen;
  std::size_t index = 0;
  for (int& value : list) {
    seen.push_back(value);
    EXPECT_EQ(&value, addresses[index++]);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 10, 20, 30, 40}));
}

TEST(ClapDeclare, FiveArgumentsAndThreeSubcommandsInDeclarationOrder) {
  bool flags[5] = {};
  const std::string help = text_of(parse_adhoc(
      [&](CommandContext& context) {
        for (int i = 0; i < 5; ++i) context.add_argument(flags[i]).long_name("--f{}", i).help("Flag {}", i);
        for (const char* name : {"one", "two", "three"}) context.add_command(Adhoc{}).name(name).about(name);
      },
      {"tool", "--help"}));
  EXPECT_EQ(help,
            "Usage: tool [OPTIONS] <COMMAND>\n\nSubcommands:\n  one      one\n  two      two\n  three    three\n"
            "  version  Display the version of `tool`\n  help     Display documentation for a command\n\n"
            "Options:\n      --f0       Flag 0\n      --f1       Flag 1\n      --f2       Flag 2\n"
            "      --f3       Flag 3\n      --f4       Flag 4\n  -h, --help     Print help\n"
            "  -v, --version  Display version");
  EXPECT_EQ(text_of(parse_adhoc(
                [&](CommandContext& context) {
                  for (int i = 0; i < 5; ++i) context.add_argument(flags[i]).long_name("--f{}", i);
                },
                {"tool", "--f4", "--f0"})),
            "exit 0");
  EXPECT_TRUE(flags[0]);
  EXPECT_FALSE(flags[1]);
  EXPECT_TRUE(flags[4]);
}

TEST(ClapDeclare, DuplicateChecks) {
  bool a = false;
  bool b = false;
  struct Case {
    const char* what;
    std::function<void(CommandContext&)> declare;
    std::string expected;
  };
  const Case cases[] = {
      {"two arguments spelled -q",
       [&](CommandContext& context) {
         context.add_argument(a).short_name("-q");
         context.add_argument(b).short_name("-q");
       },
       "error: :0:0: : duplicate argument name `-q`, previously used at :0:0: " + std::string(hint)},
      {"an argument's name equal to a subcommand's",
       [&](CommandContext& context) {
         context.add_command(Adhoc{}).name("-x");
         context.add_argument(a).short_name("-x");
       },
       "error: :0:0: : duplicate argument name `-x`, previously used at :0:0: " + std::string(hint)},
      {"an alias reused as another argument's long name",
       [&](CommandContext& context) {
         context.add_argument(a).long_name("--one").alias("--other");
         context.add_argument(b).long_name("--other");
       },
       "error: :0:0: : duplicate argument name `--other`, previously used at :0:0: " + std::string(hint)},
      {"a subcommand alias naming an earlier subcommand",
       [&](CommandContext& context) {
         context.add_command(Adhoc{}).name("a");
         context.add_command(Adhoc{}).name("b").alias("a");
       },
       "error: :0:0: : duplicate command name `a`, previously declared at :0:0: " + std::string(hint)},
      {"two subcommands with one alias",
       [&](CommandContext& context) {
         context.add_command(Adhoc{}).name("a").alias("x");
         context.add_command(Adhoc{}).name("b").alias("x");
       },
       "error: :0:0: : duplicate command name `x`, previously used at :0:0: " + std::string(hint)},
      {"two arguments with one alias",
       [&](CommandContext& context) {
         context.add_argument(a).long_name("--a").alias("-x");
         context.add_argument(b).long_name("--b").alias("-x");
       },
       "error: :0:0: : duplicate argument name `-x`, previously used at :0:0: " + std::string(hint)},
      {"an alias clash is reported after the arguments",
       [&](CommandContext& context) {
         context.add_command(Adhoc{}).name("a").alias("x");
         context.add_command(Adhoc{}).name("b").alias("x");
         context.add_argument(a).short_name("-q");
         context.add_argument(b).short_name("-q");
       },
       "error: :0:0: : duplicate argument name `-q`, previously used at :0:0: " + std::string(hint)},
      {"a command without a name",
       [&](CommandContext& context) { context.add_command(Adhoc{}).about("nameless"); },
       "error: :0:0: : command has no name" + std::string(hint)},
  };
  for (const Case& c : cases) EXPECT_EQ(text_of(parse_adhoc(c.declare, {"tool"})), c.expected) << c.what;
}

TEST(ClapDeclare, DuplicateCommandMessageNamesTheKindOfTheNewEntry) {
  bool a = false;
  // An argument alias "x" met after a subcommand alias "x": the new entry is
  // an argument.
  EXPECT_EQ(text_of(parse_adhoc(
                [&](CommandContext& context) {
                  context.add_command(Adhoc{}).name("a").alias("x");
                  context.add_argument(a).long_name("--a").alias("x");
                },
                {"tool"})),
            "error: :0:0: : duplicate argument name `x`, previously used at :0:0: " + std::string(hint));
}

TEST(ClapDeclare, AcceptedDeclarations) {
  bool parent_q = false;
  bool child_q = false;
  int runs = 0;
  auto declare = [&](CommandContext& context) {
    context.add_argument(parent_q).short_name("-q");
    // An alias equal to the command's own name is accepted.
    context
        .add_command(Adhoc{[&](CommandContext& sub) { sub.add_argument(child_q).short_name("-q"); },
                           [&](RunContext&) { return ++runs, 0; }})
        .name("sub")
        .alias("sub")
        .alias("s");
  };
  // The same spelling in a parent and a subcommand: one level at a time.
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "-q", "s", "-q"})), "exit 0");
  EXPECT_TRUE(parent_q);
  EXPECT_TRUE(child_q);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "sub"})), "exit 0");
}

TEST(ClapDeclare, PositionalArguments) {
  std::vector<std::string> files;
  std::vector<std::string> rest;
  bool flag = false;
  auto declare = [&](CommandContext& context) {
    context.add_argument(files, &testing::collect, {2, false, "FILE"}).long_name("FILE");  // no leading "-"
    context.add_argument(flag).long_name("--flag");
    context.add_argument(rest, &testing::collect, {detail::unlimited_values, false, "REST"});  // no names at all
  };
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "FILE", "b", "c", "--flag", "d"})), "exit 0");
  EXPECT_EQ(files, (std::vector<std::string>{"FILE", "b"}));
  EXPECT_EQ(rest, (std::vector<std::string>{"c", "d"}));
  EXPECT_TRUE(flag);

  // A refused positional value is reported by the argument's value name.
  std::uint16_t count = 0;
  EXPECT_EQ(text_of(parse_adhoc([&](CommandContext& context) { context.add_argument(count).value_name("COUNT"); },
                                {"tool", "12x"})),
            "error: invalid argument 'COUNT': could not parse `12x` as base `10` integral: did not consume all input" +
                std::string(hint));
  EXPECT_EQ(text_of(parse_adhoc([&](CommandContext& context) { context.add_argument(count).value_name("COUNT"); },
                                {"tool", "12"})),
            "exit 0");
  EXPECT_EQ(count, 12);
}

TEST(ClapDeclare, PositionalSearchContinuesIntoGroups) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  std::vector<std::string> third;
  auto declare = [&](CommandContext& context) {
    context.add_argument(first, &testing::collect, {1, false, "FIRST"});
    context.add_group().title("G1").add_argument(second, &testing::collect, {1, false, "SECOND"});
    context.add_group().title("G2").add_argument(third, &testing::collect, {1, false, "THIRD"});
  };
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "a", "b", "c"})), "exit 0");
  EXPECT_EQ(first, (std::vector<std::string>{"a"}));
  EXPECT_EQ(second, (std::vector<std::string>{"b"}));
  EXPECT_EQ(third, (std::vector<std::string>{"c"}));
  EXPECT_EQ(text_of(parse_adhoc(declare, {"tool", "a", "b", "c", "d"})),
            "error: unexpected positional argument 'd': too many positional arguments\n\n"
            "Usage: tool [FIRST] [SECOND] [THIRD]" +
                std::string(hint));
}

TEST(ClapDeclare, FinalChecks) {
  std::vector<std::string> names;
  std::optional<std::filesystem::path> path;
  std::vector<std::string> grouped;
  auto declare_with = [&](std::uint32_t min, bool required) {
    return [&, min, required](CommandContext& context) {
      context.add_command(Adhoc{[&, min, required](CommandContext& sub) {
                                  sub.add_argument(names, &testing::collect, {3, false, "NAME"})
                                      .long_name("--name")
                                      .min_values(min)
                                      .required(required);
                                },
                                {}})
          .name("sub");
    };
  };
  EXPECT_EQ(text_of(parse_adhoc(declare_with(2, false), {"tool", "sub", "--name", "a"})),
            "error: too few values for '--name': expected at least 2\n\nUsage: tool sub [OPTIONS]" +
                std::string(hint));
  EXPECT_EQ(text_of(parse_adhoc(declare_with(2, false), {"tool", "sub"})), "exit 0");  // not given, not required
  EXPECT_EQ(text_of(parse_adhoc(declare_with(2, true), {"tool", "sub"})),
            "error: too few values for '--name': expected at least 2\n\nUsage: tool sub --name <NAME>..." +
                std::string(hint));
  EXPECT_EQ(text_of(parse_adhoc(declare_with(0, true), {"tool", "sub"})),
            "error: missing value for '--name'\n\nUsage: tool sub --name <NAME>..." + std::string(hint));
  EXPECT_EQ(text_of(parse_adhoc(declare_with(2, true), {"tool", "sub", "--name", "a", "--name", "b"})), "exit 0");

  // Groups are checked before the command's own arguments; a required
  // positional without a long name is reported by its value name.
  EXPECT_EQ(text_of(parse_adhoc(
                [&](CommandContext& context) {
                  context.add_argument(path).long_name("--own").required();
                  context.add_group().add_argument(grouped, &testing::collect, {1, false, "GROUPED"}).required();
                },
                {"tool"})),
            "error: missing value for 'GROUPED'\n\nUsage: tool --own <PATH> GROUPED" + std::string(hint));
}

TEST(ClapDeclare, FormattedTextsAreCopied) {
  bool flag = false;
  std::string name = "--dyn";
  const std::string help = text_of(parse_adhoc(
      [&](CommandContext& context) {
        context.add_command(Adhoc{[&](CommandContext& sub) {
                                    sub.add_argument(flag).long_name("--x").help("{} and {}", 1, name).value_name(
                                        "{}", "V");
                                  },
                                  {}})
            .name("{}{}", "s", "ub")
            .about("About {}", 42);
      },
      {"tool", "sub", "--help"}));
  EXPECT_EQ(help,
            "About 42\n\nUsage: tool sub [OPTIONS]\n\nOptions:\n      --x     1 and --dyn\n  -h, --help  Print help");
}

}  // namespace
}  // namespace vorlan::clap
