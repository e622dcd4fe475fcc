// One parse of a command line: `ArgumentParser::parse` pulls tokens from an
// argument source, declares the root and every subcommand it enters, hands
// values to the argument actions and runs the deepest command entered, or
// stops with a help text, a version text or an error text.
//
// Bad input never throws: every failure is an error text in the outcome.
// Everything the parse creates lives in arenas over the options' memory
// resource and is released before `parse` returns; parsed values survive only
// in the command code's own objects, where the actions stored them.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "clap/context.hpp"
#include "clap/convert.hpp"
#include "core/function_ref.hpp"
#include "clap/help.hpp"

namespace vorlan::clap {

struct HelpText {
  std::string text;
};
struct VersionText {
  std::string text;
};

/// What a successful parse ends with: the exit code of the command that ran,
/// or a text to print on standard output.
using ParseSuccess = std::variant<int, HelpText, VersionText>;
/// Success, or the error text to print on standard error (no final newline).
using ParseOutcome = std::expected<ParseSuccess, std::string>;

/// Where tokens come from, one at a time: UTF-8 or UTF-16 views. The first
/// token is the program name. Each token must stay valid until the parse
/// returns; the parser copies the ones it keeps.
class ArgumentSource {
 public:
  using NextNarrow = std::optional<std::string_view> (*)(void* user);
  using NextWide = std::optional<std::u16string_view> (*)(void* user);

  ArgumentSource(void* user, NextNarrow next) noexcept : user_(user), next_(next) {}
  ArgumentSource(void* user, NextWide next) noexcept : user_(user), next_(next) {}

  [[nodiscard]] bool is_wide() const noexcept { return next_.index() == 1; }
  /// The next token, tagged with the source's encoding; empty at the end.
  [[nodiscard]] std::optional<ArgumentText> next();

 private:
  void* user_;
  std::variant<NextNarrow, NextWide> next_;
};

/// A source over a span of tokens; keep it alive during the parse.
template <typename Char>
class SpanSource {
 public:
  explicit SpanSource(std::span<const std::basic_string_view<Char>> tokens) noexcept : tokens_(tokens) {}

  [[nodiscard]] ArgumentSource source() noexcept {
    return ArgumentSource(this, [](void* user) -> std::optional<std::basic_string_view<Char>> {
      auto& self = *static_cast<SpanSource*>(user);
      if (self.next_ >= self.tokens_.size()) return std::nullopt;
      return self.tokens_[self.next_++];
    });
  }

 private:
  std::span<const std::basic_string_view<Char>> tokens_;
  std::size_t next_ = 0;
};

class ArgumentParser {
 public:
  /// A root command record: its declare function declares the root's
  /// arguments and subcommands; its run function runs when the command line
  /// names no subcommand.
  struct Subcommand {
    void* user = nullptr;
    void (*declare)(void* user, CommandContext& context) = nullptr;
    int (*run)(void* user, RunContext& context) = nullptr;
  };

  /// Receives the root's context when a parse starts.
  using Define = FunctionRef<void(CommandContext&)>;

  explicit ArgumentParser(ParserOptions options) noexcept : options_(std::move(options)) {}

  [[nodiscard]] const ParserOptions& options() const noexcept { return options_; }

  /// Parses the tokens of `source` (UTF-8 or UTF-16).
  [[nodiscard]] ParseOutcome parse(Define define, ArgumentSource source, const Subcommand* root = nullptr) const;
  [[nodiscard]] ParseOutcome parse(Define define, std::span<const std::string_view> tokens,
                                   const Subcommand* root = nullptr) const;
  [[nodiscard]] ParseOutcome parse_wide(Define define, std::span<const std::u16string_view> tokens,
                                        const Subcommand* root = nullptr) const;

 private:
  ParserOptions options_;
};

/// A root record whose value is declared by `subcommand<C>::parse` and run by
/// `subcommand<C>::run`; `value` must outlive the parse.
template <typename C>
[[nodiscard]] ArgumentParser::Subcommand root_subcommand(C& value) {
  return ArgumentParser::Subcommand{
      &value,
      [](void* user, CommandContext& context) { subcommand<C>::parse(*static_cast<C*>(user), context); },
      [](void* user, RunContext& context) -> int { return subcommand<C>::run(*static_cast<C*>(user), context); },
  };
}

/// The exit code of an outcome, after printing its text: a help or version
/// text goes to `output` (exit code 0), an error text to `error` (exit code
/// 2), both with "{}" and no newline added; an int is the exit code itself.
int print_outcome(const ParseOutcome& outcome, vorlan::detail::PrintTarget& output,
                  vorlan::detail::PrintTarget& error);

}  // namespace vorlan::clap
