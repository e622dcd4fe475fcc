// Declaration: the contexts' setters, the name table and the registration of
// a command level with its duplicate checks.
#include <new>

#include "clap/detail/parser_impl.hpp"
#include "core/contract.hpp"

namespace vorlan::clap {

namespace detail {

void Action::write_default(const DefaultWriter&) const {}

ParseResult Action::parse_wide(const ParseInput&) { return parse_failure("No parser set up for UTF-16!"); }

void CommandAction::declare(CommandContext&) {}

void CommandAction::write_help(TextBuffer&, RunContext&) {}

std::pmr::memory_resource* ArgumentHost::memory_resource() const noexcept { return parser_->records(); }

std::string_view ArgumentHost::format_text(fmt::string_view format, fmt::format_args args) {
  return parser_->format_text(format, args);
}

ArgumentBuilder ArgumentHost::add_argument(Action* action, const ArgumentOptions& options) {
  Argument* argument = nullptr;
  try {
    argument = &arguments_->emplace_back(parser_->records());
  } catch (...) {
    if (action != nullptr) std::destroy_at(action);
    throw;
  }
  argument->max_values = options.max_values;
  argument->native_wide = options.native_wide;
  argument->value_name = options.value_name;
  argument->action = action;
  return ArgumentBuilder(*parser_, *argument);
}

std::string_view ParserImpl::format_text(fmt::string_view format, fmt::format_args args) {
  TextBuffer text;
  fmt::vformat_to(fmt::appender(text), format, args);
  return copy_text(texts(), std::string_view(text.data(), text.size()));
}

void ParserImpl::insert_name(std::string_view name, NameRef ref) {
  const auto [at, inserted] = names_.try_emplace(name, ref);
  if (inserted || pending_.active) return;
  // The table keeps its first entry; the first clash of the parse is kept
  // for the registration of the level to report.
  pending_ = PendingDuplicate{name, ref, at->second, true};
}

namespace {

bool refers_to(const NameRef& ref, const Argument& argument) noexcept {
  const auto* entry = std::get_if<Argument*>(&ref);
  return entry != nullptr && *entry == &argument;
}

bool refers_to(const NameRef& ref, const Command& command) noexcept {
  const auto* entry = std::get_if<Command*>(&ref);
  return entry != nullptr && *entry == &command;
}

}  // namespace

ParseOutcome ParserImpl::register_commands(Command& command, bool with_arguments) {
  for (Command& sub : command.subcommands) {
    if (sub.name.empty()) return fail(WithUsage::no, "{}: command has no name", empty_location);
    const auto found = names_.find(sub.name);
    if (found == names_.end()) {
      names_.emplace(sub.name, &sub);
    } else if (!refers_to(found->second, sub)) {
      return fail(WithUsage::no, "{}: duplicate command name `{}`, previously declared at {}", empty_location,
                  argument_style(sub.name), empty_location);
    }
  }
  if (with_arguments) return register_arguments(command, true);
  return report_pending();
}

ParseOutcome ParserImpl::register_arguments(Command& command, bool do_register) {
  std::string_view clash;
  auto register_name = [&](Argument& argument, std::string_view name) {
    if (name.empty()) return true;
    if (name.front() != '-') {
      argument.positional = true;
      return true;
    }
    if (!do_register) return true;
    const auto found = names_.find(name);
    if (found == names_.end()) {
      names_.emplace(name, &argument);
      return true;
    }
    if (refers_to(found->second, argument)) return true;
    clash = name;
    return false;
  };
  auto register_argument = [&](Argument& argument) {
    if (!register_name(argument, argument.long_name) || !register_name(argument, argument.short_name)) return false;
    if (argument.long_name.empty() && argument.short_name.empty()) argument.positional = true;
    return true;
  };
  bool ok = true;
  for (Argument& argument : command.arguments) {
    if (!(ok = register_argument(argument))) break;
  }
  if (ok) {
    for (Group& group : command.groups) {
      for (Argument& argument : group.arguments) {
        if (!(ok = register_argument(argument))) break;
      }
      if (!ok) break;
    }
  }
  if (!ok) {
    return fail(WithUsage::no, "{}: duplicate argument name `{}`, previously used at {}", empty_location,
                argument_style(clash), empty_location);
  }
  return report_pending();
}

ParseOutcome ParserImpl::report_pending() {
  if (!pending_.active) return 0;
  return fail(WithUsage::no, "{}: duplicate {} name `{}`, previously used at {}", empty_location,
              std::holds_alternative<Argument*>(pending_.added) ? "argument" : "command",
              argument_style(pending_.name), empty_location);
}

}  // namespace detail

// ---------------------------------------------------------------------------
// Builders

ArgumentBuilder& ArgumentBuilder::help(std::string_view text) noexcept {
  argument_->help = text;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::short_name(std::string_view text) noexcept {
  argument_->short_name = text;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::long_name(std::string_view text) noexcept {
  argument_->long_name = text;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::alias(std::string_view text) {
  parser_->insert_name(text, argument_);
  if (text.empty() || text.front() != '-') argument_->positional = true;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::value_name(std::string_view text) noexcept {
  argument_->value_name = text;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::hidden(bool flag) noexcept {
  argument_->hidden = flag;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::required(bool flag) noexcept {
  argument_->required = flag;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::min_values(std::uint32_t n) noexcept {
  argument_->min_values = n;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::max_values(std::uint32_t n) noexcept {
  argument_->max_values = n;
  return *this;
}
ArgumentBuilder& ArgumentBuilder::num_values(std::uint32_t min, std::uint32_t max) noexcept {
  argument_->min_values = min;
  argument_->max_values = max;
  return *this;
}
std::string_view ArgumentBuilder::format_text(fmt::string_view format, fmt::format_args args) {
  return parser_->format_text(format, args);
}

CommandContext& CommandContext::name(std::string_view text) noexcept {
  command_->name = text;
  return *this;
}
CommandContext& CommandContext::about(std::string_view text) noexcept {
  command_->about = text;
  return *this;
}
CommandContext& CommandContext::alias(std::string_view text) {
  parser_->insert_name(text, command_);
  return *this;
}

GroupContext CommandContext::add_group() {
  detail::Group& group = command_->groups.emplace_back(parser_->records());
  return GroupContext(*parser_, group);
}

CommandContext CommandContext::add_subcommand(detail::CommandAction* action, bool external) {
  VORLAN_PRECONDITION_MSG(action != nullptr, "a subcommand needs an action");
  detail::Command* command = nullptr;
  try {
    command = &command_->subcommands.emplace_back(parser_->records());
  } catch (...) {
    std::destroy_at(action);
    throw;
  }
  command->action = action;
  command->external = external;
  return CommandContext(*parser_, *command);
}

GroupContext& GroupContext::title(std::string_view text) noexcept {
  group_->title = text;
  return *this;
}
GroupContext& GroupContext::description(std::string_view text) noexcept {
  group_->description = text;
  return *this;
}

}  // namespace vorlan::clap
