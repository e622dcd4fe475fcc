// The records of a declared command line: commands, argument groups and
// arguments, the actions that store values and run commands, and the block
// lists they are kept in. Everything here is created during one parse in the
// parse's record arena and dies with it; records are never freed one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <expected>
#include <iterator>
#include <memory_resource>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "clap/convert.hpp"
#include "core/utility.hpp"

namespace vorlan::clap {

struct HelpStyles;
class CommandContext;
class RunContext;

/// The outcome of one value parse: success, or the error text that the parser
/// reports as "invalid argument '{name}': {text}". Never thrown.
using ParseResult = std::expected<void, std::string>;

[[nodiscard]] inline ParseResult parse_failure(std::string text) { return std::unexpected(std::move(text)); }

/// What an action's parse receives for one value.
struct ParseInput {
  /// The argument's name as spelled on the command line; for a positional
  /// value the token itself.
  std::string_view name;
  /// The value text for `parse` (UTF-8).
  std::string_view value;
  /// The value text for `parse_wide` (UTF-16).
  std::u16string_view wide_value;
  /// How many values the argument had received before this one.
  std::uint64_t ordinal = 0;
  /// The parser's styles, for error texts that quote names.
  const HelpStyles* styles = nullptr;
};

/// How an action shows its current value and accepted texts in help: each
/// entry receives one formatting argument.
class DefaultWriter {
 public:
  using Entry = void (*)(void* context, fmt::format_args args);

  DefaultWriter(void* context, Entry default_entry, Entry choices_entry) noexcept
      : context_(context), default_(default_entry), choices_(choices_entry) {}

  /// Shown as "[default: value]".
  template <typename T>
  void write_default(const T& value) const {
    default_(context_, fmt::make_format_args(value));
  }
  /// Shown on a line of its own as "[choices: value]".
  template <typename T>
  void write_choices(const T& value) const {
    choices_(context_, fmt::make_format_args(value));
  }

 private:
  void* context_;
  Entry default_;
  Entry choices_;
};

namespace detail {

/// Stores the values of one argument into the command code's own object.
class Action : non_movable {
 public:
  virtual ~Action() = default;
  /// Shows the target's current value (and, for enumerations, the accepted
  /// texts). The base shows nothing.
  virtual void write_default(const DefaultWriter& writer) const;
  /// Parses a UTF-8 value and stores it.
  virtual ParseResult parse(const ParseInput& input) = 0;
  /// Parses a UTF-16 value; only actions of arguments declared `native_wide`
  /// are asked. The base fails with "No parser set up for UTF-16!".
  virtual ParseResult parse_wide(const ParseInput& input);

 protected:
  Action() = default;
};

/// Declares and runs one command.
class CommandAction : non_movable {
 public:
  virtual ~CommandAction() = default;
  /// Declares the command's arguments, groups and subcommands (with their
  /// names and aliases). Called when the parser enters the command, at most
  /// once per parse. The base declares nothing.
  virtual void declare(CommandContext& context);
  /// Runs the command with the parsed values; the result is its exit code.
  virtual int run(RunContext& context) = 0;
  /// Writes the help of an external command. The base writes nothing.
  virtual void write_help(TextBuffer& out, RunContext& context);

 protected:
  CommandAction() = default;
};

/// A singly linked list of blocks of N elements, allocated zeroed from an
/// arena. Elements never move and are never removed, so references and
/// iterators stay valid while the list grows.
template <typename T, std::size_t N>
class BlockList {
  struct Block {
    alignas(T) std::byte storage[N * sizeof(T)];
    std::uint64_t count;
    Block* next;

    T* at(std::size_t i) noexcept { return std::launder(reinterpret_cast<T*>(storage)) + i; }
  };

 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    iterator() = default;
    T& operator*() const noexcept { return *block_->at(index_); }
    T* operator->() const noexcept { return block_->at(index_); }
    iterator& operator++() noexcept {
      if (++index_ == block_->count) {
        block_ = block_->next;
        index_ = 0;
      }
      return *this;
    }
    iterator operator++(int) noexcept {
      auto old = *this;
      ++*this;
      return old;
    }
    friend bool operator==(const iterator&, const iterator&) = default;

   private:
    friend class BlockList;
    iterator(Block* block, std::size_t index) noexcept : block_(block), index_(index) {}
    Block* block_ = nullptr;
    std::size_t index_ = 0;
  };

  static constexpr std::size_t block_capacity = N;

  [[nodiscard]] iterator begin() const noexcept {
    return head_ != nullptr && head_->count != 0 ? iterator(head_, 0) : iterator();
  }
  [[nodiscard]] iterator end() const noexcept { return iterator(); }
  [[nodiscard]] bool empty() const noexcept { return head_ == nullptr || head_->count == 0; }

  /// Constructs an element at the end, allocating a new block from
  /// `resource` when the last one is full.
  template <typename... Args>
  T& emplace_back(std::pmr::memory_resource* resource, Args&&... args) {
    if (tail_ == nullptr || tail_->count == N) {
      void* memory = resource->allocate(sizeof(Block), alignof(Block));
      std::memset(memory, 0, sizeof(Block));
      auto* block = static_cast<Block*>(memory);
      (tail_ != nullptr ? tail_->next : head_) = block;
      tail_ = block;
    }
    T* element = ::new (static_cast<void*>(tail_->storage + tail_->count * sizeof(T))) T(std::forward<Args>(args)...);
    ++tail_->count;
    return *element;
  }

 private:
  Block* head_ = nullptr;
  Block* tail_ = nullptr;
};

inline constexpr std::uint32_t unlimited_values = 0xFFFFFFFFu;

/// One option, flag or positional argument.
struct Argument {
  std::string_view help;
  /// "-d"; empty when the argument has none.
  std::string_view short_name;
  /// "--diagnose"; also the name the final checks report.
  std::string_view long_name;
  /// The value's placeholder in help and usage; the name reported for a
  /// positional argument's value errors.
  std::string_view value_name;
  /// Values received in this parse.
  std::uint32_t count = 0;
  /// Checked when the parse ends.
  std::uint32_t min_values = 0;
  /// 0: a flag that takes no value; `unlimited_values`: no limit.
  std::uint32_t max_values = 0;
  bool required = false;
  /// The action parses UTF-16 values itself.
  bool native_wide = false;
  /// Takes the command line's positional tokens: set when a name (or alias)
  /// does not begin with "-", or when there is no name at all.
  bool positional = false;
  /// Left out of help and usage.
  bool hidden = false;
  /// Owned; null only for the built-in flags.
  Action* action = nullptr;
};

/// A titled group of arguments, shown as its own section in help.
struct Group {
  std::string_view title;
  std::string_view description;
  BlockList<Argument, 4> arguments;
};

struct Command {
  /// The root's name is the program name shown in usage and version texts.
  std::string_view name;
  std::string_view about;
  BlockList<Argument, 4> arguments;
  BlockList<Group, 1> groups;
  BlockList<Command, 2> subcommands;
  /// Owned; null for the built-in commands and a root without an action.
  CommandAction* action = nullptr;
  /// When its name is met, the rest of the command line belongs to its action.
  bool external = false;
};

// Records are destroyed by running their actions' destructors only; the
// memory goes back with the arena.
static_assert(std::is_trivially_destructible_v<Argument>);
static_assert(std::is_trivially_destructible_v<Group>);
static_assert(std::is_trivially_destructible_v<Command>);

}  // namespace detail

/// The defaults an argument's value type brings to its declaration.
struct ArgumentOptions {
  /// 0 for a flag; `detail::unlimited_values` for no limit.
  std::uint32_t max_values = 1;
  bool native_wide = false;
  std::string_view value_name;
};

}  // namespace vorlan::clap
