// The built-in items every command line understands (help flags at every
// level; at the root the version flag and the "help" and "version"
// commands), the help and version texts, and the composition of error texts.
#include "clap/detail/parser_impl.hpp"

namespace vorlan::clap::detail {

namespace {

bool names_argument(const Command& command, std::string_view name) noexcept {
  auto spelled = [&](const Argument& argument) { return argument.short_name == name || argument.long_name == name; };
  for (const Argument& argument : command.arguments) {
    if (spelled(argument)) return true;
  }
  for (const Group& group : command.groups) {
    for (const Argument& argument : group.arguments) {
      if (spelled(argument)) return true;
    }
  }
  return false;
}

}  // namespace

void ParserImpl::add_builtins() {
  if (builtins_added_) return;
  builtins_added_ = true;
  // Appended after the program's own items: help lists "--help" before
  // "--version" and "version" before "help".
  add_builtin_flag("Print help", "-h", "--help");
  if (stack_.size() > 1) return;
  if (!names_.contains("version")) add_version_command();
  if (!names_.contains("help")) add_help_command(true);
  add_builtin_flag("Display version", "-v", "--version");
}

void ParserImpl::add_builtin_flag(std::string_view help, std::string_view short_name, std::string_view long_name) {
  // A name the program uses for itself is left out. A level entered by the
  // help command has its argument names unregistered, so the declarations
  // are asked too.
  auto taken = [&](std::string_view name) { return names_.contains(name) || names_argument(*current_, name); };
  const bool short_taken = taken(short_name);
  const bool long_taken = taken(long_name);
  if (short_taken && long_taken) return;
  Argument& flag = current_->arguments.emplace_back(records());
  flag.help = help;
  flag.short_name = short_taken ? std::string_view() : short_name;
  flag.long_name = long_taken ? std::string_view() : long_name;
  flag.max_values = 0;
}

Command& ParserImpl::add_version_command() {
  Command& command = current_->subcommands.emplace_back(records());
  command.name = "version";
  command.about = format_text("Display the version of `{}`", fmt::make_format_args(root_.name));
  return command;
}

Command& ParserImpl::add_help_command(bool brief) {
  Command& command = current_->subcommands.emplace_back(records());
  command.name = "help";
  if (brief) {
    command.about = "Display documentation for a command";
    return command;
  }
  command.about = "Print this message or the help of the given subcommand(s)";
  Argument& names = command.arguments.emplace_back(records());
  names.help = "Print help for the subcommand(s)";
  names.value_name = "COMMAND";
  names.max_values = 2;
  names.positional = true;
  return command;
}

ParseOutcome ParserImpl::run_help_command() {
  bool entered = false;
  while (const auto word = source_.next()) {
    token_buffer_.clear();
    auto converted = narrow_text(*word, token_buffer_);
    if (!converted) return std::unexpected(std::move(converted.error()));
    const std::string_view name = *converted;
    if (!entered && (name == "-h" || name == "help" || name == "--help")) {
      enter(add_help_command(false), "help");
      break;
    }
    // A program's own "version" command is looked up like any other.
    if (!entered && name == "version" && !names_.contains(name)) {
      enter(add_version_command(), "version");
      entered = true;
      continue;
    }
    const auto found = names_.find(name);
    Command* const* command = found != names_.end() ? std::get_if<Command*>(&found->second) : nullptr;
    if (command == nullptr) return fail(WithUsage::no, "unrecognized subcommand '{}'", command_style(name));
    Command& target = **command;
    enter(target, name);
    entered = true;
    if (target.external) {
      token_buffer_.clear();
      RunContext context(*this);
      if (target.action != nullptr) target.action->write_help(token_buffer_, context);
      return HelpText{std::string(token_buffer_.data(), token_buffer_.size())};
    }
    if (target.action != nullptr) {
      CommandContext context(*this, target);
      target.action->declare(context);
    }
    if (auto registered = register_commands(target, false); !registered || std::get<int>(*registered) != 0) {
      return registered;
    }
  }
  if (auto marked = register_arguments(*current_, false); !marked || std::get<int>(*marked) != 0) return marked;
  add_builtins();
  return HelpText{help_text(HelpMode::Full)};
}

ParseOutcome ParserImpl::run_version_command() {
  Command& command = add_version_command();
  const auto word = source_.next();
  if (!word) return VersionText{version_text()};
  token_buffer_.clear();
  auto converted = narrow_text(*word, token_buffer_);
  if (!converted) return std::unexpected(std::move(converted.error()));
  const std::string_view name = *converted;
  enter(command, "version");
  if (name == "-h" || name == "--help") {
    add_builtins();
    return HelpText{help_text(HelpMode::Full)};
  }
  add_builtin_flag("Print help", "-h", "--help");
  if (name.starts_with('-')) return fail(WithUsage::yes, "unexpected argument '{}' found", argument_style(name));
  return fail(WithUsage::yes, "unrecognized subcommand '{}'", command_style(name));
}

std::string ParserImpl::version_text() const {
  std::string text(root_.name);
  const ParserOptions& settings = options();
  if (!settings.version.empty()) {
    if (!text.empty()) text.push_back(' ');
    text.append(settings.version);
  }
  if (!settings.version_extra.empty()) {
    if (!text.empty()) text.push_back(' ');
    text.push_back('(');
    text.append(settings.version_extra);
    text.push_back(')');
  }
  return text;
}

std::string ParserImpl::help_text(HelpMode mode) {
  const ParserOptions& settings = options();
  const HelpContext help{&settings.styles, ", ", settings.width, mode};
  const UsageContext usage{stack_, &help, true, has_subcommands(*current_), true};
  TextBuffer out;
  render_help(out, *current_, help, &usage);
  std::string text(out.data(), out.size());
  if (!settings.epilog.empty()) {
    text += "\n\n";
    text += settings.epilog;
    if (!text.ends_with('\n')) text.push_back('\n');
  }
  return text;
}

std::string ParserImpl::usage_line() {
  const ParserOptions& settings = options();
  const HelpContext help{&settings.styles, "/", settings.width, HelpMode::NamesOnly};
  const UsageContext usage{stack_, &help, has_optional_options(*current_), has_subcommands(*current_), true};
  TextBuffer out;
  render_usage(out, usage);
  return std::string(out.data(), out.size());
}

ParseOutcome ParserImpl::fail_with(WithUsage usage, fmt::string_view format, fmt::format_args args) {
  const HelpStyles& style = styles();
  TextBuffer out;
  write_styled(out, style.error, "error:");
  out.push_back(' ');
  fmt::vformat_to(fmt::appender(out), format, args);
  if (usage == WithUsage::yes) {
    fmt::format_to(fmt::appender(out), "\n\n{}", usage_line());
  }
  fmt::format_to(fmt::appender(out), "\n\nFor more information, try '{}'.", Styled{"--help", style.literal});
  return std::unexpected(std::string(out.data(), out.size()));
}

}  // namespace vorlan::clap::detail
