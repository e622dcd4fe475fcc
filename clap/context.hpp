// The handles the command code works with: `CommandContext`, `GroupContext`
// and `ArgumentBuilder` while a command level is declared, and `RunContext`
// while a command runs. All are small values over the parser's state, valid
// only during the parse (a `RunContext` only during the command's run).
//
// Texts handed to the setters must outlive the parse (literals, or text the
// command code owns); the formatting forms copy their result into the
// parse's text arena.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "clap/convert.hpp"
#include "clap/model.hpp"
#include "core/process.hpp"

namespace vorlan::clap {

namespace detail {
class ParserImpl;
}  // namespace detail

struct HelpStyles;
class GroupContext;

/// The formatting form of a text setter: formats its arguments, copies the
/// result into the parse's text arena and sets that copy.
#define VORLAN_CLAP_FORMATTING_SETTER(Self, setter)                                  \
  template <typename... Args>                                                       \
    requires(sizeof...(Args) > 0)                                                   \
  Self& setter(fmt::format_string<Args...> format, Args&&... args) {                \
    return setter(format_text(format, fmt::make_format_args(args...)));             \
  }

template <typename T>
struct argument;
template <typename C>
struct subcommand;
template <typename T>
struct ext_subcommand;
template <typename T>
struct group;

/// Sets the spellings and help of one declared argument. Names are not
/// registered until the level is (aliases are, at once).
class ArgumentBuilder {
 public:
  ArgumentBuilder(detail::ParserImpl& parser, detail::Argument& argument) noexcept
      : parser_(&parser), argument_(&argument) {}

  ArgumentBuilder& help(std::string_view text) noexcept;
  ArgumentBuilder& short_name(std::string_view text) noexcept;
  ArgumentBuilder& long_name(std::string_view text) noexcept;
  /// Another spelling, found by name like the others but not shown in help.
  ArgumentBuilder& alias(std::string_view text);
  ArgumentBuilder& value_name(std::string_view text) noexcept;
  ArgumentBuilder& hidden(bool flag = true) noexcept;
  ArgumentBuilder& required(bool flag = true) noexcept;
  ArgumentBuilder& min_values(std::uint32_t n) noexcept;
  ArgumentBuilder& max_values(std::uint32_t n) noexcept;
  ArgumentBuilder& num_values(std::uint32_t min, std::uint32_t max) noexcept;

  VORLAN_CLAP_FORMATTING_SETTER(ArgumentBuilder, help)
  VORLAN_CLAP_FORMATTING_SETTER(ArgumentBuilder, short_name)
  VORLAN_CLAP_FORMATTING_SETTER(ArgumentBuilder, long_name)
  VORLAN_CLAP_FORMATTING_SETTER(ArgumentBuilder, alias)
  VORLAN_CLAP_FORMATTING_SETTER(ArgumentBuilder, value_name)

  [[nodiscard]] detail::Argument& record() const noexcept { return *argument_; }

 private:
  std::string_view format_text(fmt::string_view format, fmt::format_args args);

  detail::ParserImpl* parser_;
  detail::Argument* argument_;
};

namespace detail {

/// What commands and groups share: a list of arguments to declare into.
class ArgumentHost {
 public:
  /// Appends an argument owning `action` (allocated from
  /// `memory_resource()`); if the list cannot grow, the action is destroyed
  /// and the failure propagates.
  ArgumentBuilder add_argument(Action* action, const ArgumentOptions& options);

  /// An argument stored by the library's `argument<T>` for the target type;
  /// the options (value name, flag or not) come from the value type.
  template <typename T>
  ArgumentBuilder add_argument(T& target, argument<T> parser = {});

  /// An argument stored by `parse(T&, const ParseInput&) -> ParseResult`.
  template <typename T, typename F>
  ArgumentBuilder add_argument(T& target, F parse, const ArgumentOptions& options);

  /// The record arena: action objects are allocated here.
  [[nodiscard]] std::pmr::memory_resource* memory_resource() const noexcept;

 protected:
  ArgumentHost(ParserImpl& parser, BlockList<Argument, 4>& arguments) noexcept
      : parser_(&parser), arguments_(&arguments) {}

  std::string_view format_text(fmt::string_view format, fmt::format_args args);

  ParserImpl* parser_;
  BlockList<Argument, 4>* arguments_;
};

}  // namespace detail

/// Declares one command level.
class CommandContext : public detail::ArgumentHost {
 public:
  CommandContext(detail::ParserImpl& parser, detail::Command& command) noexcept
      : ArgumentHost(parser, command.arguments), command_(&command) {}

  CommandContext& name(std::string_view text) noexcept;
  CommandContext& about(std::string_view text) noexcept;
  /// Another name of this command, entered in the current level's name
  /// table at once (declare aliases of a subcommand on the parent's level).
  CommandContext& alias(std::string_view text);

  VORLAN_CLAP_FORMATTING_SETTER(CommandContext, name)
  VORLAN_CLAP_FORMATTING_SETTER(CommandContext, about)
  VORLAN_CLAP_FORMATTING_SETTER(CommandContext, alias)

  /// An empty titled group; set its texts and arguments through the result.
  GroupContext add_group();
  /// A group declared by `group<T>{}(value, context)`.
  template <typename T>
  GroupContext add_group(T& value);

  /// A subcommand owning `action` (required), declared lazily when the
  /// parser enters it. Set its name, about and aliases on the result.
  CommandContext add_subcommand(detail::CommandAction* action, bool external = false);
  /// A subcommand whose options value of type C starts as `value` and is
  /// declared by `subcommand<C>::parse` and run by `subcommand<C>::run`.
  template <typename C>
  CommandContext add_command(C value = C{});
  /// An external command run by `ext_subcommand<T>`: it receives every token
  /// after its name.
  template <typename T>
  CommandContext add_external(T value);

  [[nodiscard]] detail::Command& record() const noexcept { return *command_; }

 private:
  detail::Command* command_;
};

/// Declares one group of arguments.
class GroupContext : public detail::ArgumentHost {
 public:
  GroupContext(detail::ParserImpl& parser, detail::Group& group) noexcept
      : ArgumentHost(parser, group.arguments), group_(&group) {}

  GroupContext& title(std::string_view text) noexcept;
  GroupContext& description(std::string_view text) noexcept;

  VORLAN_CLAP_FORMATTING_SETTER(GroupContext, title)
  VORLAN_CLAP_FORMATTING_SETTER(GroupContext, description)

  [[nodiscard]] detail::Group& record() const noexcept { return *group_; }

 private:
  detail::Group* group_;
};

/// What a running command may ask of the parser. Valid only during the run.
class RunContext {
 public:
  explicit RunContext(detail::ParserImpl& parser) noexcept : parser_(&parser) {}

  /// The program name as typed, then every subcommand name as typed.
  [[nodiscard]] std::span<const std::string_view> command_names() const noexcept;
  [[nodiscard]] const HelpStyles& styles() const noexcept;
  /// The output terminal's width in columns, or 0xFFFFFFFF.
  [[nodiscard]] std::uint32_t output_width() const noexcept;
  /// The current command's help: its first paragraphs only.
  [[nodiscard]] std::string short_help();
  /// The current command's whole help.
  [[nodiscard]] std::string full_help();
  /// The help followed by a newline.
  void print_short_help(vorlan::detail::PrintTarget& target);
  void print_full_help(vorlan::detail::PrintTarget& target);
  /// The next unparsed argument as UTF-8 (UTF-16 arguments are converted with
  /// U+FFFD for ill-formed units into a buffer that the next call reuses:
  /// copy what you keep). Empty once the arguments are exhausted.
  [[nodiscard]] std::optional<std::string_view> next_raw_argument();
  /// The next unparsed argument in the source's own encoding.
  [[nodiscard]] std::optional<ArgumentText> next_raw_argument_native();

 private:
  detail::ParserImpl* parser_;
};

#undef VORLAN_CLAP_FORMATTING_SETTER

}  // namespace vorlan::clap
