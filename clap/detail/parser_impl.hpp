// The state of one parse (internal to clap/). It lives on the stack of
// `ArgumentParser::parse` and owns two monotonic arenas: arena A (copied
// text) over the options' memory resource, and arena B (records and action
// objects) over arena A. Records are never freed one by one; the teardown
// runs the actions' destructors and then releases B and A.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <variant>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>

#include "clap/parser.hpp"

namespace vorlan::clap::detail {

/// What a name of the current level refers to.
using NameRef = std::variant<Argument*, Command*>;

/// The first duplicate name met while declaring (reported when the level is
/// registered).
struct PendingDuplicate {
  std::string_view name;
  NameRef added;
  NameRef earlier;
  bool active = false;
};

/// A position in one argument list.
struct ArgumentCursor {
  BlockList<Argument, 4>* list = nullptr;
  BlockList<Argument, 4>::iterator at;
  bool active = false;
};

struct GroupScan {
  BlockList<Group, 1>::iterator at;
  bool active = false;
};

/// The value a token brings with it after "=".
struct InlineValue {
  ArgumentText text;
  bool present = false;
};

/// Whether an error text carries the usage line of the current command.
enum class WithUsage : bool { no = false, yes = true };

class ParserImpl {
 public:
  ParserImpl(ArgumentSource& source, const ArgumentParser& parser);
  ~ParserImpl();
  ParserImpl(const ParserImpl&) = delete;
  ParserImpl& operator=(const ParserImpl&) = delete;

  ParseOutcome run(ArgumentParser::Define define, const ArgumentParser::Subcommand* root);

  // Declaration services (clap/declare.cpp).
  [[nodiscard]] std::pmr::memory_resource* records() noexcept { return &arena_b_; }
  [[nodiscard]] std::pmr::memory_resource* texts() noexcept { return &arena_a_; }
  std::string_view format_text(fmt::string_view format, fmt::format_args args);
  void insert_name(std::string_view name, NameRef ref);
  ParseOutcome register_commands(Command& command, bool with_arguments);
  ParseOutcome register_arguments(Command& command, bool do_register);
  /// The first duplicate name met by `insert_name`, if any, as an error.
  ParseOutcome report_pending();

  // Built-in items and texts (clap/builtins.cpp).
  void add_builtins();
  void add_builtin_flag(std::string_view help, std::string_view short_name, std::string_view long_name);
  Command& add_version_command();
  Command& add_help_command(bool brief);
  ParseOutcome run_help_command();
  ParseOutcome run_version_command();
  [[nodiscard]] std::string version_text() const;
  [[nodiscard]] std::string help_text(HelpMode mode);
  [[nodiscard]] std::string usage_line();
  template <typename... Args>
  [[nodiscard]] ParseOutcome fail(WithUsage usage, fmt::format_string<Args...> format, Args&&... args) {
    return fail_with(usage, format, fmt::make_format_args(args...));
  }
  ParseOutcome fail_with(WithUsage usage, fmt::string_view format, fmt::format_args args);
  [[nodiscard]] Styled argument_style(std::string_view text) const noexcept {
    return Styled{text, styles().invalid_argument};
  }
  [[nodiscard]] Styled command_style(std::string_view text) const noexcept {
    return Styled{text, styles().invalid_command};
  }

  // Services of a running command (clap/run_context.cpp).
  [[nodiscard]] const HelpStyles& styles() const noexcept { return parser_.options().styles; }
  [[nodiscard]] const ParserOptions& options() const noexcept { return parser_.options(); }
  [[nodiscard]] std::span<const std::string_view> command_path() const noexcept { return path_; }
  [[nodiscard]] Command& current() noexcept { return *current_; }
  [[nodiscard]] ArgumentSource& source() noexcept { return source_; }
  [[nodiscard]] TextBuffer& value_buffer() noexcept { return value_buffer_; }

  /// Makes `command` the current level: typed name appended to the path,
  /// name table emptied, positional search reset.
  void enter(Command& command, std::string_view typed_name);

 private:
  ParseOutcome handle_token(const ArgumentText& token);
  ParseOutcome dispatch(std::string_view name, const InlineValue& value);
  ParseOutcome enter_subcommand(Command& command, std::string_view typed_name);
  ParseOutcome fallback(std::string_view name);
  ParseOutcome cluster(std::string_view name);
  ParseOutcome take_and_apply(Argument& argument, std::string_view spelled, const InlineValue& value);
  ParseOutcome apply(Argument& argument, std::string_view spelled, const ArgumentText& value);
  ParseOutcome positional(std::string_view token);
  Argument* next_positional();
  ParseOutcome finish();
  void destroy_tree() noexcept;

  ArgumentSource& source_;
  const ArgumentParser& parser_;
  TextBuffer token_buffer_;
  TextBuffer value_buffer_;
  std::pmr::monotonic_buffer_resource arena_a_;
  std::pmr::monotonic_buffer_resource arena_b_;
  boost::unordered_flat_map<std::string_view, NameRef, boost::hash<std::string_view>, std::equal_to<>,
                            std::pmr::polymorphic_allocator<std::pair<const std::string_view, NameRef>>>
      names_;
  Command root_;
  boost::container::small_vector<std::string_view, 8> path_;
  Command* current_ = &root_;
  boost::container::small_vector<Command*, 8> stack_;
  PendingDuplicate pending_;
  ArgumentCursor cursor_;
  GroupScan group_scan_;
  bool builtins_added_ = false;
  bool external_ran_ = false;

  friend class vorlan::clap::RunContext;
};

/// The source location placeholder of declaration errors: the parser keeps
/// no declaration sites, so every location is the empty one (":0:0: ").
inline constexpr std::string_view empty_location = ":0:0: ";

}  // namespace vorlan::clap::detail
