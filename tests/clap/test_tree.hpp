// The command tree the argument-parser tests run on, shared with the test
// program clap_example: a root with `check` (alias `c`), `rule` and an
// external command `ext`. Every value lands in a `Recorded`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clap/clap.hpp"

namespace vorlan::clap::testing {

struct Recorded {
  bool trace = false;  // a root option, unknown below the root
  int root_runs = 0;
  std::string root_output;  // what the root's run printed

  bool quiet = false;
  bool stop = false;
  bool warnings_as_errors = false;
  std::optional<std::filesystem::path> output;
  std::optional<std::uint16_t> width;
  std::vector<std::string> files;
  int check_runs = 0;
  std::vector<std::string> check_names;  // command names as typed, seen by check

  std::vector<std::string> rules;
  int rule_runs = 0;

  std::vector<std::string> ext_arguments;
  int ext_runs = 0;
};

/// Exit code of a `check` run: distinct from 0 (help), 2 (errors).
inline constexpr int check_exit_code = 3;
inline constexpr int ext_exit_code = 4;

struct Root {
  Recorded* out;
};
struct Check {
  Recorded* out;
};
struct Rule {
  Recorded* out;
};
struct Ext {
  Recorded* out;
};

/// Appends each value to a list of strings.
inline ParseResult collect(std::vector<std::string>& list, const ParseInput& input) {
  list.emplace_back(input.value);
  return {};
}

inline constexpr ArgumentOptions files_options{detail::unlimited_values, false, "FILES"};
inline constexpr ArgumentOptions rule_options{1, false, "RULE"};

}  // namespace vorlan::clap::testing

namespace vorlan::clap {

template <>
struct subcommand<testing::Root> {
  static void parse(testing::Root& root, CommandContext& context) {
    context.add_argument(root.out->trace).long_name("--trace").help("Trace the parse");
    context.add_command(testing::Check{root.out}).name("check").alias("c").about("Check files");
    context.add_command(testing::Rule{root.out}).name("rule").about("Explain a rule");
    context.add_external(testing::Ext{root.out}).name("ext").about("Run an external tool");
  }
  static int run(testing::Root& root, RunContext& context) {
    ++root.out->root_runs;
    fmt::memory_buffer text;
    vorlan::detail::PrintTarget target(&text);
    context.print_full_help(target);
    root.out->root_output.assign(text.data(), text.size());
    return 0;
  }
};

template <>
struct subcommand<testing::Check> {
  static void parse(testing::Check& check, CommandContext& context) {
    testing::Recorded& out = *check.out;
    context.add_argument(out.quiet).short_name("-q").long_name("--quiet").help("Print nothing but errors");
    context.add_argument(out.stop).short_name("-s").help("Stop at the first error");
    context.add_argument(out.warnings_as_errors)
        .long_name("--warnings-as-errors")
        .alias("-Werror")
        .help("Treat warnings as errors");
    context.add_argument(out.output).short_name("-o").long_name("--output").value_name("OUTPUT").help(
        "Write the report to OUTPUT");
    context.add_argument(out.width).short_name("-w").long_name("--width").help("Line width");
    context.add_argument(out.files, &testing::collect, testing::files_options).long_name("FILES").help(
        "Files to check");
  }
  static int run(testing::Check& check, RunContext& context) {
    ++check.out->check_runs;
    for (std::string_view name : context.command_names()) check.out->check_names.emplace_back(name);
    return testing::check_exit_code;
  }
};

template <>
struct subcommand<testing::Rule> {
  static void parse(testing::Rule& rule, CommandContext& context) {
    context.add_argument(rule.out->rules, &testing::collect, testing::rule_options).long_name("rule").help(
        "The rule to explain");
  }
  static int run(testing::Rule& rule, RunContext&) {
    ++rule.out->rule_runs;
    return 0;
  }
};

template <>
struct ext_subcommand<testing::Ext> {
  static int run(testing::Ext& ext, RunContext& context) {
    ++ext.out->ext_runs;
    while (auto argument = context.next_raw_argument()) ext.out->ext_arguments.emplace_back(*argument);
    // Once exhausted, the source stays exhausted.
    if (context.next_raw_argument()) return 1;
    return testing::ext_exit_code;
  }
  static void write_help(testing::Ext&, TextBuffer& out, RunContext&) {
    fmt::format_to(fmt::appender(out), "ext: the external tool's own help");
  }
};

}  // namespace vorlan::clap

namespace vorlan::clap::testing {

/// The commit id the tests give as the version's extra text.
inline constexpr std::string_view test_commit = "0123456789abcdef0123456789abcdef01234567";

/// Plain settings, as off a terminal.
inline ParserOptions plain_options(std::pmr::memory_resource* resource = std::pmr::get_default_resource()) {
  ParserOptions options(resource);
  options.set_version("0.9.0");
  options.set_version_extra(test_commit);
  return options;
}

inline void define_root(CommandContext& context) { context.name("vorlan"); }

/// Parses `tokens` (the program name first; UTF-8 or UTF-16) over the test
/// tree.
template <typename Char>
ParseOutcome parse_tree(Recorded& out, std::span<const std::basic_string_view<Char>> tokens,
                        const ParserOptions& options = plain_options()) {
  Root root{&out};
  const ArgumentParser parser(options);
  const auto record = root_subcommand(root);
  SpanSource<Char> source(tokens);
  return parser.parse(&define_root, source.source(), &record);
}

inline ParseOutcome parse_tree(Recorded& out, std::span<const std::string_view> tokens,
                               const ParserOptions& options = plain_options()) {
  return parse_tree<char>(out, tokens, options);
}

inline ParseOutcome parse_tree_wide(Recorded& out, std::span<const std::u16string_view> tokens,
                                    const ParserOptions& options = plain_options()) {
  return parse_tree<char16_t>(out, tokens, options);
}

}  // namespace vorlan::clap::testing

// ---------------------------------------------------------------------------
// Ad-hoc trees: a command whose declaration and run are plain functions.

namespace vorlan::clap::testing {

struct Adhoc {
  std::function<void(CommandContext&)> declare;
  std::function<int(RunContext&)> run;
};

}  // namespace vorlan::clap::testing

template <>
struct vorlan::clap::subcommand<vorlan::clap::testing::Adhoc> {
  static void parse(testing::Adhoc& command, CommandContext& context) {
    if (command.declare) command.declare(context);
  }
  static int run(testing::Adhoc& command, RunContext& context) { return command.run ? command.run(context) : 0; }
};

/// An external command whose run is a plain function.
template <>
struct vorlan::clap::ext_subcommand<vorlan::clap::testing::Adhoc> {
  static int run(testing::Adhoc& command, RunContext& context) { return command.run ? command.run(context) : 0; }
};

namespace vorlan::clap::testing {

/// Parses `tokens` over a root named "tool" that `declare` declares.
inline ParseOutcome parse_adhoc(const std::function<void(CommandContext&)>& declare,
                                std::initializer_list<std::string_view> tokens,
                                const ParserOptions& options = plain_options()) {
  const ArgumentParser parser(options);
  return parser.parse(
      [&](CommandContext& context) {
        context.name("tool");
        declare(context);
      },
      std::span<const std::string_view>(tokens.begin(), tokens.size()));
}

/// The text of a help or version outcome, the error text of a failure, or
/// "exit N".
inline std::string text_of(const ParseOutcome& outcome) {
  if (!outcome) return outcome.error();
  if (const auto* help = std::get_if<HelpText>(&*outcome)) return help->text;
  if (const auto* version = std::get_if<VersionText>(&*outcome)) return version->text;
  return fmt::format("exit {}", std::get<int>(*outcome));
}

}  // namespace vorlan::clap::testing
