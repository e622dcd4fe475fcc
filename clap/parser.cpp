#include "clap/parser.hpp"

#include <new>

#include "clap/detail/parser_impl.hpp"
#include "core/utf8.hpp"

namespace vorlan::clap {

std::optional<ArgumentText> ArgumentSource::next() {
  return std::visit(
      [this](auto next) -> std::optional<ArgumentText> {
        auto token = next(user_);
        if (!token) return std::nullopt;
        return ArgumentText(*token);
      },
      next_);
}

ParseOutcome ArgumentParser::parse(Define define, ArgumentSource source, const Subcommand* root) const {
  detail::ParserImpl impl(source, *this);
  return impl.run(define, root);
}

ParseOutcome ArgumentParser::parse(Define define, std::span<const std::string_view> tokens,
                                   const Subcommand* root) const {
  SpanSource<char> source(tokens);
  return parse(define, source.source(), root);
}

ParseOutcome ArgumentParser::parse_wide(Define define, std::span<const std::u16string_view> tokens,
                                        const Subcommand* root) const {
  SpanSource<char16_t> source(tokens);
  return parse(define, source.source(), root);
}

int print_outcome(const ParseOutcome& outcome, vorlan::detail::PrintTarget& output,
                  vorlan::detail::PrintTarget& error) {
  // Every text leaves the cursor on a fresh line: help, version and error
  // texts are built without their final line break.
  auto print_line = [](vorlan::detail::PrintTarget& target, std::string_view text) {
    vorlan::detail::print_to(target, "{}{}", text, text.ends_with('\n') ? "" : "\n");
  };
  if (!outcome) {
    print_line(error, outcome.error());
    return 2;
  }
  if (const int* code = std::get_if<int>(&*outcome)) return *code;
  if (const auto* help = std::get_if<HelpText>(&*outcome)) {
    print_line(output, help->text);
  } else {
    print_line(output, std::get<VersionText>(*outcome).text);
  }
  return 0;
}

namespace detail {

namespace {

/// The action of the root command when the caller gives a root record.
class RootAction final : public CommandAction {
 public:
  explicit RootAction(const ArgumentParser::Subcommand& record) noexcept : record_(record) {}

  void declare(CommandContext& context) override {
    if (record_.declare != nullptr) record_.declare(record_.user, context);
  }
  int run(RunContext& context) override { return record_.run != nullptr ? record_.run(record_.user, context) : 0; }

 private:
  const ArgumentParser::Subcommand& record_;
};

bool continues(const ParseOutcome& outcome) noexcept {
  return outcome && std::holds_alternative<int>(*outcome) && std::get<int>(*outcome) == 0;
}

/// The UTF-8 byte length of the character starting `text` (1 for a byte
/// that starts no well-formed sequence).
std::size_t character_length(std::string_view text) noexcept {
  char32_t code_point = 0;
  const char* end = vorlan::detail::decode_utf8(text.data(), text.data() + text.size(), code_point);
  return static_cast<std::size_t>(end - text.data());
}

}  // namespace

ParserImpl::ParserImpl(ArgumentSource& source, const ArgumentParser& parser)
    : source_(source),
      parser_(parser),
      arena_a_(48, parser.options().resource),
      arena_b_(48, &arena_a_),
      names_(decltype(names_)::allocator_type(parser.options().resource)) {
  stack_.push_back(&root_);
}

ParserImpl::~ParserImpl() { destroy_tree(); }

void ParserImpl::destroy_tree() noexcept {
  // Actions are destroyed, never freed: their memory goes with arena B.
  // Commands are visited with an explicit stack, each before its subcommands.
  boost::container::small_vector<Command*, 8> pending{&root_};
  while (!pending.empty()) {
    Command* command = pending.back();
    pending.pop_back();
    if (command->action != nullptr) std::destroy_at(command->action);
    command->action = nullptr;
    for (Group& group : command->groups) {
      for (Argument& argument : group.arguments) {
        if (argument.action != nullptr) std::destroy_at(argument.action);
        argument.action = nullptr;
      }
    }
    for (Argument& argument : command->arguments) {
      if (argument.action != nullptr) std::destroy_at(argument.action);
      argument.action = nullptr;
    }
    for (Command& sub : command->subcommands) pending.push_back(&sub);
  }
}

ParseOutcome ParserImpl::run(ArgumentParser::Define define, const ArgumentParser::Subcommand* root) {
  const auto first = source_.next();
  if (!first) return std::unexpected(fmt::format("{} no arguments provided", Styled{"error:", styles().error}));
  value_buffer_.clear();
  std::string_view program;
  if (const auto* narrow = std::get_if<0>(&*first)) {
    program = *narrow;
  } else {
    program = utf16_to_utf8_lossy_in_buffer(value_buffer_, std::get<1>(*first));
  }
  path_.push_back(copy_text(texts(), program));

  CommandContext root_context(*this, root_);
  define(root_context);
  if (root != nullptr) {
    void* memory = records()->allocate(sizeof(RootAction), alignof(RootAction));
    auto* action = ::new (memory) RootAction(*root);
    if (root_.action != nullptr) std::destroy_at(root_.action);
    root_.action = action;
    action->declare(root_context);
  }
  if (auto registered = register_commands(root_, true); !continues(registered)) return registered;

  while (const auto token = source_.next()) {
    auto outcome = handle_token(*token);
    if (!continues(outcome) || external_ran_) return outcome;
  }
  return finish();
}

ParseOutcome ParserImpl::handle_token(const ArgumentText& token) {
  token_buffer_.clear();
  value_buffer_.clear();
  InlineValue value;
  std::string_view name;
  if (const auto* narrow = std::get_if<0>(&token)) {
    name = *narrow;
    const std::size_t equals = name.find('=');
    if (!name.empty() && name.front() == '-' && equals != std::string_view::npos) {
      value = InlineValue{ArgumentText(name.substr(equals + 1)), true};
      name = name.substr(0, equals);
    }
  } else {
    std::u16string_view wide = std::get<1>(token);
    const std::size_t equals = wide.find(u'=');
    if (!wide.empty() && wide.front() == u'-' && equals != std::u16string_view::npos) {
      value = InlineValue{ArgumentText(wide.substr(equals + 1)), true};
      wide = wide.substr(0, equals);
    }
    auto converted = utf16_to_utf8_in_buffer(token_buffer_, wide);
    if (!converted) {
      const std::string_view shown = utf16_to_utf8_lossy_in_buffer(token_buffer_, wide);
      return fail(WithUsage::no, "invalid argument '{}': {}", argument_style(shown), converted.error());
    }
    name = *converted;
  }
  return dispatch(name, value);
}

ParseOutcome ParserImpl::dispatch(std::string_view name, const InlineValue& value) {
  if (const auto found = names_.find(name); found != names_.end()) {
    if (Command* const* command = std::get_if<Command*>(&found->second)) return enter_subcommand(**command, name);
    return take_and_apply(*std::get<Argument*>(found->second), name, value);
  }
  if (value.present) return fail(WithUsage::yes, "unexpected argument '{}' found", argument_style(name));
  return fallback(name);
}

void ParserImpl::enter(Command& command, std::string_view typed_name) {
  cursor_ = {};
  group_scan_ = {};
  path_.push_back(copy_text(texts(), typed_name));
  builtins_added_ = false;
  names_.clear();
  current_ = &command;
  stack_.push_back(&command);
}

ParseOutcome ParserImpl::enter_subcommand(Command& command, std::string_view typed_name) {
  enter(command, typed_name);
  if (command.external) {
    external_ran_ = true;
    RunContext context(*this);
    return command.action != nullptr ? command.action->run(context) : 0;
  }
  if (command.action != nullptr) {
    CommandContext context(*this, command);
    command.action->declare(context);
  }
  return register_commands(command, true);
}

ParseOutcome ParserImpl::fallback(std::string_view name) {
  if (name == "--help") {
    add_builtins();
    return HelpText{help_text(HelpMode::Full)};
  }
  if (name == "-h") {
    add_builtins();
    return HelpText{help_text(HelpMode::Short)};
  }
  if (stack_.size() == 1) {
    if (name == "-v" || name == "--version") return VersionText{version_text()};
    if (name == "help") return run_help_command();
    if (name == "version") return run_version_command();
  }
  if (name.empty() || name.front() != '-') return positional(name);
  if (name == "-" || name.starts_with("--")) {
    return fail(WithUsage::yes, "unexpected argument '{}' found", argument_style(name));
  }
  return cluster(name);
}

ParseOutcome ParserImpl::cluster(std::string_view name) {
  // Each character after "-" is a short name of its own. Flags apply at
  // once; one value-taking option may stand anywhere in the cluster and
  // takes the next token after the cluster.
  Argument* pending = nullptr;
  std::string pending_name;
  std::string_view rest = name.substr(1);
  while (!rest.empty()) {
    const std::size_t length = character_length(rest);
    std::string short_name = "-";
    short_name.append(rest.substr(0, length));
    rest.remove_prefix(length);
    const auto found = names_.find(std::string_view(short_name));
    Argument* const* argument = found != names_.end() ? std::get_if<Argument*>(&found->second) : nullptr;
    if (argument == nullptr) {
      return fail(WithUsage::yes, "unexpected argument '{}' found", argument_style(short_name));
    }
    if ((*argument)->max_values != 0) {
      if (pending != nullptr) {
        return fail(WithUsage::yes, "invalid argument '{}': not a flag", argument_style(short_name));
      }
      pending = *argument;
      pending_name = std::move(short_name);
      continue;
    }
    if (auto applied = take_and_apply(**argument, short_name, InlineValue{}); !continues(applied)) return applied;
  }
  if (pending != nullptr) return take_and_apply(*pending, pending_name, InlineValue{});
  return 0;
}

ParseOutcome ParserImpl::take_and_apply(Argument& argument, std::string_view spelled, const InlineValue& value) {
  ArgumentText text;
  if (value.present) {
    text = value.text;
  } else if (argument.max_values == 0) {
    text = spelled;  // a flag reads its own name as "given without a value"
  } else {
    auto next = source_.next();
    if (!next) return fail(WithUsage::no, "invalid argument '{}': expected a value", argument_style(spelled));
    text = *next;
  }
  if (argument.max_values != 0 && argument.count >= argument.max_values) {
    return fail(WithUsage::no, "invalid argument '{}': too many values, expected at most {}", argument_style(spelled),
                argument.max_values);
  }
  return apply(argument, spelled, text);
}

ParseOutcome ParserImpl::apply(Argument& argument, std::string_view spelled, const ArgumentText& value) {
  ParseInput input{spelled, {}, {}, argument.count, &styles()};
  ++argument.count;
  ParseResult result;
  if (argument.action != nullptr) {
    if (const auto* narrow = std::get_if<0>(&value)) {
      input.value = *narrow;
      result = argument.action->parse(input);
    } else if (argument.native_wide) {
      input.wide_value = std::get<1>(value);
      result = argument.action->parse_wide(input);
    } else if (auto converted = utf16_to_utf8_in_buffer(value_buffer_, std::get<1>(value))) {
      input.value = *converted;
      result = argument.action->parse(input);
    } else {
      result = parse_failure(std::move(converted.error()));
    }
  }
  if (!result) {
    // A positional value is reported by its value name (the token itself
    // says little about which argument refused it).
    const std::string_view shown = argument.positional && !argument.value_name.empty() ? argument.value_name : spelled;
    return fail(WithUsage::no, "invalid argument '{}': {}", argument_style(shown), result.error());
  }
  return 0;
}

Argument* ParserImpl::next_positional() {
  Command& command = *current_;
  BlockList<Argument, 4>* list = &command.arguments;
  BlockList<Argument, 4>::iterator at = list->begin();
  if (cursor_.active) {
    list = cursor_.list;
    at = cursor_.at;
    ++at;
  }
  while (true) {
    for (; at != list->end(); ++at) {
      if (at->positional) {
        cursor_ = ArgumentCursor{list, at, true};
        return &*at;
      }
    }
    // This list is done: continue with the next group.
    auto group = group_scan_.active ? std::next(group_scan_.at) : command.groups.begin();
    if (group == command.groups.end()) return nullptr;
    group_scan_ = GroupScan{group, true};
    list = &group->arguments;
    at = list->begin();
  }
}

ParseOutcome ParserImpl::positional(std::string_view token) {
  Argument* target = nullptr;
  if (cursor_.active && cursor_.at->count < cursor_.at->max_values) {
    target = &*cursor_.at;
  } else {
    const bool had_positional = cursor_.active;
    target = next_positional();
    if (target == nullptr) {
      if (had_positional) {
        return fail(WithUsage::yes, "unexpected positional argument '{}': too many positional arguments",
                    argument_style(token));
      }
      return fail(WithUsage::yes, "unrecognized subcommand '{}'", command_style(token));
    }
  }
  return apply(*target, token, ArgumentText(token));
}

namespace {

/// The name a final check reports: the long name, or failing that another
/// spelling, so the message never quotes an empty name.
std::string_view reported_name(const Argument& argument) noexcept {
  if (!argument.long_name.empty()) return argument.long_name;
  if (!argument.short_name.empty()) return argument.short_name;
  return argument.value_name;
}

}  // namespace

ParseOutcome ParserImpl::finish() {
  Command& command = *current_;
  auto check = [&](const Argument& argument) -> ParseOutcome {
    const bool given_or_required = argument.count != 0 || argument.required;
    if (argument.max_values != 0 && argument.count < argument.min_values && given_or_required) {
      return fail(WithUsage::yes, "too few values for '{}': expected at least {}",
                  argument_style(reported_name(argument)), argument.min_values);
    }
    if (argument.count == 0 && argument.required) {
      return fail(WithUsage::yes, "missing value for '{}'", argument_style(reported_name(argument)));
    }
    return 0;
  };
  for (const Group& group : command.groups) {
    for (const Argument& argument : group.arguments) {
      if (auto checked = check(argument); !continues(checked)) return checked;
    }
  }
  for (const Argument& argument : command.arguments) {
    if (auto checked = check(argument); !continues(checked)) return checked;
  }
  if (command.action == nullptr) return 0;
  RunContext context(*this);
  return command.action->run(context);
}

}  // namespace detail

}  // namespace vorlan::clap
