#include "sysml.cli/commands.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "clap/clap.hpp"
#include "core/process.hpp"
#include "crash_reports/crash_reports.hpp"
#include "sysml.cli/check.hpp"
#include "sysml.cli/format.hpp"
#include "sysml.cli/rule.hpp"
#include "sysml.cli/server/server.hpp"

namespace vorlan::clap {

template <>
struct enum_table<vorlan::sysml::cli::Colour> {
  using Colour = vorlan::sysml::cli::Colour;
  static constexpr std::array<std::string_view, 3> names{"no", "yes", "auto"};
  static constexpr std::array<Colour, 3> values{Colour::No, Colour::Yes, Colour::Auto};
};

template <>
struct enum_table<vorlan::sysml::cli::Diagnose> {
  using Diagnose = vorlan::sysml::cli::Diagnose;
  static constexpr std::array<std::string_view, 4> names{"all", "external", "project", "none"};
  static constexpr std::array<Diagnose, 4> values{Diagnose::All, Diagnose::External, Diagnose::Project,
                                                  Diagnose::None};
};

template <>
struct enum_table<vorlan::sysml::cli::OutputFormat> {
  using Format = vorlan::sysml::cli::OutputFormat;
  static constexpr std::array<std::string_view, 2> names{"text", "json"};
  static constexpr std::array<Format, 2> values{Format::text, Format::json};
};

template <>
struct enum_table<vorlan::sysml::conf::CrashTelemAction> {
  using Action = vorlan::sysml::conf::CrashTelemAction;
  static constexpr std::array<std::string_view, 2> names{"ignore", "upload"};
  static constexpr std::array<Action, 2> values{Action::Ignore, Action::Upload};
};

template <>
struct enum_table<vorlan::sysml::conf::Edit> {
  using Edit = vorlan::sysml::conf::Edit;
  static constexpr std::array<std::string_view, 3> names{"all", "external", "project"};
  static constexpr std::array<Edit, 3> values{Edit::All, Edit::External, Edit::Project};
};

template <>
struct enum_table<vorlan::protocol::TraceValues> {
  using Trace = vorlan::protocol::TraceValues;
  static constexpr std::array<std::string_view, 3> names{"off", "messages", "verbose"};
  static constexpr std::array<Trace, 3> values{Trace::Off, Trace::Messages, Trace::Verbose};
};

template <>
struct enum_table<spdlog::level::level_enum> {
  using Level = spdlog::level::level_enum;
  static constexpr std::array<std::string_view, 7> names{"trace", "debug", "info", "warning", "error", "critical", "off"};
  static constexpr std::array<Level, 7> values{Level::trace, Level::debug, Level::info, Level::warn,
                                               Level::err,   Level::critical, Level::off};
};

}  // namespace vorlan::clap

namespace vorlan::sysml::cli {
namespace {

struct Root {
  Env* env;
  std::string_view program;
  const HostCommands* host_commands = nullptr;
  std::span<const std::string_view> host_words{};

  [[nodiscard]] bool host_has(std::string_view word) const noexcept {
    return std::find(host_words.begin(), host_words.end(), word) != host_words.end();
  }
};

struct CheckCommand {
  Env* env;
  std::string_view program;
  Check options;
};

struct FormatCommand {
  Env* env;
  Format options;
};

struct ServerCommand {
  Env* env;
  std::string_view program;
  Server options;
  /// `--stdio`: accepted; standard input and output are the only transport.
  bool stdio = false;
};

struct RuleCommand {
  Env* env;
  Rule options;
  RuleList list;
};

struct RuleListCommand {
  RuleList* options;
};

using Selection = decltype(Rule::selection);

clap::ParseResult add_rule_name(Selection& selection, const clap::ParseInput& input) {
  if (std::holds_alternative<All>(selection)) return clap::parse_failure("cannot be used with '--all'");
  if (!std::holds_alternative<std::vector<std::string>>(selection)) selection = std::vector<std::string>{};
  std::get<std::vector<std::string>>(selection).emplace_back(input.value);
  return {};
}

clap::ParseResult select_all(Selection& selection, const clap::ParseInput&) {
  if (!std::holds_alternative<std::monostate>(selection)) return clap::parse_failure("cannot be used with 'RULES'");
  selection = All{};
  return {};
}

constexpr clap::ArgumentOptions rule_names{clap::detail::unlimited_values, false, "RULE"};
constexpr clap::ArgumentOptions no_value{0, false, ""};

clap::ParseResult append_pattern(std::vector<fs::PathOrGlob>& list, const clap::ParseInput& input) {
  auto parsed = parse_path_or_pattern(input.value);
  if (!parsed) return clap::parse_failure(std::move(parsed).error());
  list.push_back(std::move(*parsed));
  return {};
}

clap::ParseResult parse_threads(std::uint32_t& target, const clap::ParseInput& input) {
  std::uint64_t requested = 0;
  if (auto result = clap::parse_integral(input.value, clap::IntegerBase::explicit_base(10), requested); !result) {
    return result;
  }
  target = clamp_threads(requested);
  return {};
}

clap::ParseResult parse_seed(std::optional<std::uint64_t>& target, const clap::ParseInput& input) {
  if (input.value == "-") {
    std::random_device device;
    target = device();
    return {};
  }
  std::uint64_t seed = 0;
  if (auto result = clap::parse_integral(input.value, clap::IntegerBase::explicit_base(10), seed); !result) {
    return result;
  }
  target = seed;
  return {};
}

constexpr clap::ArgumentOptions pattern_list{clap::detail::unlimited_values, false, "PATTERN"};
constexpr clap::ArgumentOptions one_pattern{1, false, "PATTERN"};
constexpr clap::ArgumentOptions threads_value{1, false, "THREADS"};
constexpr clap::ArgumentOptions seed_value{1, false, "SEED"};

/// "Common options" with the positional files: the extended form (`check`)
/// adds the library options, the basic form (`format`) has none.
void add_common_options(clap::CommandContext& context, ParseOptions& options, bool extended = true,
                        bool with_files = true) {
  clap::GroupContext group = context.add_group();
  group.title("Common options")
      .description(
          "\n  Common options shared between different commands.\n\n"
          "  `PATTERN` options additionally support glob patterns on all platforms. This primarily conflicts\n"
          "  with backslash directory separators on Windows which applies to non-existent paths only.\n"
          "  Glob patterns follow the usual shell rules: `*` matches within a name, `**` across\n"
          "  directories, `?` one character and `[...]` a set; see `vorlan check --help`.");
  auto config = group.add_argument(options.config);
  if (!with_files) config.short_name("-c");
  config.long_name("--config")
      .value_name("FILE")
      .help(
          "\n  Path to the `vorlan.toml` file. Disables automatic config discovery and affects\n"
          "  path resolution.\n\n"
          "  This changes path resolution to be relative to the current directory, instead of\n"
          "  relative to the config file directory.");
  group.add_argument(options.threads, &parse_threads, threads_value)
      .short_name("-j")
      .value_name("THREADS")
      .help("Concurrency level [{}..{}]", 1, std::max(1U, std::thread::hardware_concurrency()));
  if (with_files) {
    group.add_argument(options.files, &append_pattern, pattern_list)
        .long_name("files")
        .value_name("PATTERN")
        .help("\n  SysML/KerML files or directories to check.\n\n  Supports glob patterns on all platforms.");
  }
  group.add_argument(options.exclude, &append_pattern, one_pattern)
      .short_name("-e")
      .long_name("--exclude")
      .help(
          "\n  Patterns used to omit files and/or directories from search, parsing, and analysis\n\n"
          "  Supports glob patterns on all platforms.");
  if (!extended) return;
  group.add_argument(options.include, &append_pattern, one_pattern)
      .short_name("-i")
      .long_name("--include")
      .help("\n  Additional patterns to include as external libraries.\n\n  Supports glob patterns on all platforms.");
  group.add_argument(options.tarmel_dir)
      .long_name("--tarmel-dir")
      .value_name("DIRECTORY")
      .help(
          "\n  Path to a `.tarmel` directory, defaults to `<root>/.tarmel`.\n\n"
          "  If no project root is found, defaults to `.tarmel` at the current working directory.");
  group.add_argument(options.std)
      .long_name("--std")
      .value_name("DIRECTORY")
      .help("Path to the standard `sysml.library` directory");
}

/// "Telemetry options": what a crash does with its report.
void add_telemetry_options(clap::CommandContext& context, std::optional<conf::CrashTelemAction>& crash_reports) {
  // Uploads happen only when asked for: the default is the same for every
  // command.
  clap::GroupContext telemetry = context.add_group();
  telemetry.title("Telemetry options");
  telemetry.add_argument(crash_reports)
      .long_name("--crash-reports")
      .value_name("ACTION")
      .help("Action taken for crash reports on crash [default: {}]", "ignore");
}

int print_root_help(clap::RunContext& context, Env& env) {
  context.print_full_help(env.out);
  return 0;
}

}  // namespace
}  // namespace vorlan::sysml::cli

namespace vorlan::clap {

template <>
struct subcommand<vorlan::sysml::cli::Root> {
  static void parse(vorlan::sysml::cli::Root& root, CommandContext& context) {
    // A word the host declares replaces the standard command or alias.
    const auto declare = [&root](CommandContext command, std::string_view alias, std::string_view about) {
      if (!root.host_has(alias)) command.alias(alias);
      command.about(about);
    };
    if (!root.host_has("check")) {
      declare(context.add_command(vorlan::sysml::cli::CheckCommand{root.env, root.program, {}}).name("check"), "c",
              "Check SysML and KerML files for syntax and semantic errors");
    }
    if (!root.host_has("format")) {
      declare(context.add_command(vorlan::sysml::cli::FormatCommand{root.env, {}}).name("format"), "f",
              "Format SysML and KerML files");
    }
    if (!root.host_has("server")) {
      declare(context.add_command(vorlan::sysml::cli::ServerCommand{root.env, root.program, {}}).name("server"), "s",
              "Run Vorlan language server.");
    }
    if (!root.host_has("rule")) {
      declare(context.add_command(vorlan::sysml::cli::RuleCommand{root.env, {}, {}}).name("rule"), "r",
              "Explain a rule or rules");
    }
    if (root.host_commands != nullptr && *root.host_commands) (*root.host_commands)(context);
  }
  static int run(vorlan::sysml::cli::Root& root, RunContext& context) {
    return vorlan::sysml::cli::print_root_help(context, *root.env);
  }
};

template <>
struct subcommand<vorlan::sysml::cli::CheckCommand> {
  static void parse(vorlan::sysml::cli::CheckCommand& command, CommandContext& context) {
    using namespace vorlan::sysml::cli;
    Check& options = command.options;
    context.add_argument(options.diagnose).short_name("-d").long_name("--diagnose").help("Validation scope");
    context.add_argument(options.warnings_as_errors)
        .long_name("--warnings-as-errors")
        .alias("-Werror")
        .help("Treat warnings as errors and exit with a non-zero exit code if a warning is found");
    context.add_argument(options.quiet).short_name("-q").long_name("--quiet").help("Supress main output");
    context.add_argument(options.stats).short_name("-s").long_name("--stats").help("Show parsing statistics");
    context.add_argument(options.time).short_name("-t").long_name("--time").help("Measure parsing times");
    context.add_argument(options.colour)
        .short_name("-c")
        .long_name("--colour")
        .alias("--color")
        .help("Colourize output");
    context.add_argument(options.output)
        .short_name("-o")
        .long_name("--output")
        .value_name("OUTPUT")
        .help("Output results to file");
    context.add_argument(options.x_json).long_name("--x-json").hidden().help("Output statistics as json");
    add_common_options(context, options.parse);
    add_telemetry_options(context, options.crash_reports);
    GroupContext debugging = context.add_group();
    debugging.title("Debugging options");
    debugging.add_argument(options.debug.seed, &parse_seed, seed_value)
        .long_name("--x-random")
        .help(
            "\n  Random seed to randomize the order documents are resolved in, use `-` for a random seed\n\n"
            "  This is primarily used for debugging issues in semantic resolution.");
  }
  static int run(vorlan::sysml::cli::CheckCommand& command, RunContext&) {
    command.options.env = command.env;
    return vorlan::sysml::cli::check(std::move(command.options), command.program);
  }
};

template <>
struct subcommand<vorlan::sysml::cli::FormatCommand> {
  static void parse(vorlan::sysml::cli::FormatCommand& command, CommandContext& context) {
    using namespace vorlan::sysml::cli;
    Format& options = command.options;
    context.add_argument(options.check)
        .short_name("-c")
        .long_name("--check")
        .help("Instead of writing to files, print which ones would be formatted");
    context.add_argument(options.quiet).short_name("-q").long_name("--quiet").help("Supress main output");
    GroupContext layout = context.add_group();
    layout.title("Format options");
    layout.add_argument(options.format.line_width)
        .long_name("--line-width")
        .alias("--line-length")
        .value_name("WIDTH")
        .help("Number of columns formatter will try to fit source into");
    layout.add_argument(options.format.tabs).long_name("--tabs").help("Indent using tabs instead of spaces");
    layout.add_argument(options.format.tab_width)
        .long_name("--tab-width")
        .value_name("WIDTH")
        .help("Number of spaces for a tab if not using `--tabs` [default: {}]", 4);
    add_common_options(context, options.parse, false);
    add_telemetry_options(context, options.crash_reports);
  }
  static int run(vorlan::sysml::cli::FormatCommand& command, RunContext&) {
    command.options.env = command.env;
    return vorlan::sysml::cli::format(std::move(command.options));
  }
};

template <>
struct subcommand<vorlan::sysml::cli::ServerCommand> {
  static void parse(vorlan::sysml::cli::ServerCommand& command, CommandContext& context) {
    using namespace vorlan::sysml::cli;
    Server& options = command.options;
    context.add_argument(options.edit)
        .long_name("--edit")
        .value_name("VALUE")
        .help(
            "\n  Document tiers that are treated as editable, `project` \u2282 `external` \u2282 `all`.\n"
            "  This includes renaming and diagnostics.");
    context.add_argument(options.limit_completions)
        .long_name("--limit-completions")
        .value_name("LIMIT")
        .help("Limit the number of reference completions returned, 0 means no limit [default: {}]", 256);
    GroupContext layout = context.add_group();
    layout.title("Format options");
    layout.add_argument(options.format.line_width)
        .long_name("--line-width")
        .alias("--line-length")
        .value_name("WIDTH")
        .help("Number of columns formatter will try to fit source into");
    add_common_options(context, options.parse, true, false);
    GroupContext client = context.add_group();
    client.title("Client options");
    client.add_argument(command.stdio)
        .long_name("--stdio")
        .help(
            "\n  Use `stdout` and `stdin` to communicate with the client, currently has no\n"
            "  effect as it is the only transport option implemented");
    client.add_argument(options.client.client_process_id)
        .long_name("--client-process-id")
        .alias("--clientProcessId")
        .value_name("PID")
        .help("Client process ID that is starting this server");
    client.add_argument(options.client.trace).short_name("-t").long_name("--trace").value_name("VALUE").help(
        "Language server trace");
    GroupContext logging = context.add_group();
    logging.title("Logging options");
    logging.add_argument(options.logging.log).long_name("--log").value_name("FILE").help("Path to the log file");
    logging.add_argument(options.logging.level).long_name("--log-level").value_name("LEVEL").help("Log level");
    logging.add_argument(options.logging.backtrace)
        .long_name("--backtrace")
        .value_name("N")
        .help(
            "\n  Number of messages to backtrace on crash. Combine this with high log-level\n"
            "  to only emit important log messages");
    add_telemetry_options(context, options.crash_reports);
  }
  static int run(vorlan::sysml::cli::ServerCommand& command, RunContext&) {
    command.options.env = command.env;
    return vorlan::sysml::cli::server(std::move(command.options), command.program);
  }
};

template <>
struct subcommand<vorlan::sysml::cli::RuleCommand> {
  static void parse(vorlan::sysml::cli::RuleCommand& command, CommandContext& context) {
    using namespace vorlan::sysml::cli;
    context.add_argument(command.options.selection, &add_rule_name, rule_names)
        .long_name("rule")
        .value_name("RULE")
        .help("Rule to explain");
    context.add_argument(command.options.selection, &select_all, no_value)
        .short_name("-a")
        .long_name("--all")
        .help("Explain all rules (incompatible with RULES)");
    context.add_argument(command.options.format).short_name("-f").long_name("--format").help("Output format");
    command.list.env = command.env;
    context.add_command(RuleListCommand{&command.list}).name("list").alias("l").about("List rules available in Vorlan");
  }
  static int run(vorlan::sysml::cli::RuleCommand& command, RunContext& context) {
    using namespace vorlan::sysml::cli;
    command.options.env = command.env;
    if (std::holds_alternative<std::monostate>(command.options.selection)) {
      vorlan::detail::print_to(command.env->out, "{}\n", context.full_help());
      return 0;
    }
    return explain_rules(command.options);
  }
};

template <>
struct subcommand<vorlan::sysml::cli::RuleListCommand> {
  static void parse(vorlan::sysml::cli::RuleListCommand& command, CommandContext& context) {
    context.add_argument(command.options->kerml).short_name("-k").long_name("--kerml").help("List KerML rules");
    context.add_argument(command.options->sysml).short_name("-s").long_name("--sysml").help("List SysML rules");
  }
  static int run(vorlan::sysml::cli::RuleListCommand& command, RunContext&) {
    return vorlan::sysml::cli::rule_list(*command.options);
  }
};

}  // namespace vorlan::clap

namespace vorlan::sysml::cli {

int run_command_line(std::span<const std::string_view> arguments, Env& env) {
  return run_command_line(arguments, env, nullptr);
}

int run_command_line(std::span<const std::string_view> arguments, Env& env, HostCommands host_commands,
                     std::span<const std::string_view> host_words) {
  clap::ParserOptions parser_options;
  // The parser keeps views: the texts live as long as the process.
  static const std::string version = fmt::format("{}.{}.{}", vorlan::detail::version_major(),
                                                 vorlan::detail::version_minor(), vorlan::detail::version_patch());
  parser_options.set_version(version);
  parser_options.set_version_extra(vorlan::detail::commit_id());
  if (vorlan::detail::is_file_target(env.out) && vorlan::detail::is_file_target(env.err)) {
    parser_options.set_styles(
        clap::make_help_styles(std::get<std::FILE*>(env.out), std::get<std::FILE*>(env.err)));
  }
  Root root{&env, arguments.empty() ? std::string_view("vorlan") : arguments.front(), &host_commands, host_words};
  const clap::ArgumentParser parser(std::move(parser_options));
  const auto record = clap::root_subcommand(root);
  const clap::ParseOutcome outcome =
      parser.parse([](clap::CommandContext& context) { context.name("vorlan"); }, arguments, &record);
  return clap::print_outcome(outcome, env.out, env.err);
}

int main_entry(int argc, char** argv) noexcept {
  int code = 1;
  // An exception that escapes a command is a fault of ours: it gets the
  // full crash report (with its throw site), the private copy and, only
  // when the user chose uploads, the upload; then exit 1.
  crash_reports::guarded_call(
      [&] {
        const std::vector<std::string_view> arguments(argv, argv + argc);
        code = run_command_line(arguments);
        std::fflush(stdout);
      },
      [](const std::exception*) { crash_reports::report_unhandled_exception(); });
  return code;
}

}  // namespace vorlan::sysml::cli
