// The library's argument actions and command objects: `argument<T>` for the
// value types the library parses itself (booleans, unsigned integers, an
// optional path, enumerations with a name table, and their optionals), the
// action class that binds one to a target, and the command objects behind
// `subcommand<C>` and `ext_subcommand<T>`.
//
// The command code declares its commands by specialising
//   subcommand<C>     static void parse(C&, CommandContext&); static int run(C&, RunContext&);
//   ext_subcommand<T> static int run(T&, RunContext&); static void write_help(T&, TextBuffer&, RunContext&);
//   group<T>          void operator()(T&, GroupContext&);
//   enum_table<E>     static constexpr std::array<std::string_view, N> names; ... values;
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "clap/context.hpp"
#include "clap/model.hpp"
#include "clap/values.hpp"

namespace vorlan::clap {

/// The text forms of an enumeration accepted on the command line, matched
/// exactly, with the parallel values. Specialise with `names` and `values`.
template <typename E>
struct enum_table;

template <typename E>
concept TableEnum = std::is_enum_v<E> && requires {
  { enum_table<E>::names.size() } -> std::convertible_to<std::size_t>;
  { enum_table<E>::values[0] } -> std::convertible_to<E>;
} && (enum_table<E>::names.size() == enum_table<E>::values.size());

/// The text form of a value, or "unknown" when the table has none.
template <TableEnum E>
[[nodiscard]] constexpr std::string_view enum_name(E value) noexcept {
  for (std::size_t i = 0; i < enum_table<E>::values.size(); ++i) {
    if (enum_table<E>::values[i] == value) return enum_table<E>::names[i];
  }
  return "unknown";
}

/// The library's parser for target type T (specialised below).
template <typename T>
struct argument;

/// A boolean flag: given alone it stores `implied`.
template <>
struct argument<bool> {
  bool implied = true;

  [[nodiscard]] static ArgumentOptions options() noexcept { return {0, false, "BOOLEAN"}; }
  ParseResult parse(bool& target, const ParseInput& input) const { return parse_flag(implied, target, input); }
};

/// A flag whose absence is visible: engaged on first use.
template <>
struct argument<std::optional<bool>> {
  bool implied = true;

  [[nodiscard]] static ArgumentOptions options() noexcept { return {0, false, "BOOLEAN"}; }
  ParseResult parse(std::optional<bool>& target, const ParseInput& input) const {
    target = false;
    return parse_flag(implied, *target, input);
  }
};

template <typename T>
concept UnsignedValue = std::unsigned_integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t> &&
                        !std::same_as<T, wchar_t>;

/// An unsigned integer in `base` (explicit base 10 unless told otherwise).
template <UnsignedValue T>
struct argument<T> {
  IntegerBase base = IntegerBase::explicit_base(10);

  [[nodiscard]] static ArgumentOptions options() noexcept { return {1, false, "INTEGER"}; }
  ParseResult parse(T& target, const ParseInput& input) const { return parse_integral(input.value, base, target); }
  void write_default(const T& target, const DefaultWriter& writer) const {
    if (target != 0) writer.write_default(target);
  }
};

/// An optional unsigned integer: engaged with 0 before the text is read.
template <UnsignedValue T>
struct argument<std::optional<T>> {
  IntegerBase base = IntegerBase::explicit_base(10);

  [[nodiscard]] static ArgumentOptions options() noexcept { return {1, false, "INTEGER"}; }
  ParseResult parse(std::optional<T>& target, const ParseInput& input) const {
    target = T{0};
    return parse_integral(input.value, base, *target);
  }
  void write_default(const std::optional<T>& target, const DefaultWriter& writer) const {
    if (target && *target != 0) writer.write_default(*target);
  }
};

/// A path, taken as it is (never checked for existence or syntax).
template <>
struct argument<std::optional<std::filesystem::path>> {
  [[nodiscard]] static ArgumentOptions options() noexcept { return {1, true, "PATH"}; }
  ParseResult parse(std::optional<std::filesystem::path>& target, const ParseInput& input) const {
    target.emplace();
    assign_path(*target, input.value);
    return {};
  }
  ParseResult parse_wide(std::optional<std::filesystem::path>& target, const ParseInput& input) const {
    target.emplace();
    assign_path_wide(*target, input.wide_value);
    return {};
  }
  void write_default(const std::optional<std::filesystem::path>& target, const DefaultWriter& writer) const {
    if (target) write_path_default(*target, writer);
  }
};

namespace detail {

template <TableEnum E>
ParseResult parse_enum(E& target, std::string_view text) {
  const auto& names = enum_table<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) {
      target = enum_table<E>::values[i];
      return {};
    }
  }
  return invalid_choice(text, std::span<const std::string_view>(names.data(), names.size()));
}

template <TableEnum E>
void write_enum_choices(const DefaultWriter& writer) {
  writer.write_choices(fmt::join(enum_table<E>::names, ", "));
}

}  // namespace detail

/// One of the table's text forms.
template <TableEnum E>
struct argument<E> {
  [[nodiscard]] static ArgumentOptions options() noexcept { return {1, false, "VALUE"}; }
  ParseResult parse(E& target, const ParseInput& input) const { return detail::parse_enum(target, input.value); }
  void write_default(const E& target, const DefaultWriter& writer) const {
    writer.write_default(enum_name(target));
    detail::write_enum_choices<E>(writer);
  }
};

/// An optional enumeration: engaged with the first enumerator before the
/// text is read.
template <TableEnum E>
struct argument<std::optional<E>> {
  [[nodiscard]] static ArgumentOptions options() noexcept { return {1, false, "VALUE"}; }
  ParseResult parse(std::optional<E>& target, const ParseInput& input) const {
    target = enum_table<E>::values[0];
    return detail::parse_enum(*target, input.value);
  }
  void write_default(const std::optional<E>& target, const DefaultWriter& writer) const {
    if (target) writer.write_default(enum_name(*target));
    detail::write_enum_choices<E>(writer);
  }
};

namespace detail {

/// Binds a parser to a target: `A` is `argument<T>` or a callable
/// `ParseResult(T&, const ParseInput&)`.
template <typename T, typename A>
class ArgAction final : public Action {
 public:
  ArgAction(T* target, A parser) noexcept(std::is_nothrow_move_constructible_v<A>)
      : target_(target), parser_(std::move(parser)) {}

  void write_default(const DefaultWriter& writer) const override {
    if constexpr (requires { parser_.write_default(*target_, writer); }) parser_.write_default(*target_, writer);
  }

  ParseResult parse(const ParseInput& input) override {
    if constexpr (requires { parser_.parse(*target_, input); }) {
      return parser_.parse(*target_, input);
    } else {
      return std::invoke(parser_, *target_, input);
    }
  }

  ParseResult parse_wide(const ParseInput& input) override {
    if constexpr (requires { parser_.parse_wide(*target_, input); }) {
      return parser_.parse_wide(*target_, input);
    } else {
      return Action::parse_wide(input);
    }
  }

 private:
  T* target_;
  A parser_;
};

/// A command whose options value of type C is built on the first declare
/// (from the value given at construction) and kept for the run.
template <typename C, typename S>
class Subcommand final : public CommandAction {
 public:
  explicit Subcommand(C initial) : initial_(std::move(initial)) {}

  void declare(CommandContext& context) override {
    if (!value_) {
      value_.emplace(std::move(*initial_));
      initial_.reset();
    }
    S::parse(*value_, context);
  }
  /// Throws std::bad_optional_access when the command was never declared.
  int run(RunContext& context) override { return S::run(value_.value(), context); }

 private:
  std::optional<C> initial_;
  std::optional<C> value_;
};

/// A command that takes over the rest of the command line.
template <typename T, typename S>
class ExtSubcommand final : public CommandAction {
 public:
  explicit ExtSubcommand(T value) : value_(std::move(value)) {}

  int run(RunContext& context) override { return S::run(value_, context); }
  void write_help(TextBuffer& out, RunContext& context) override {
    if constexpr (requires { S::write_help(value_, out, context); }) S::write_help(value_, out, context);
  }

 private:
  T value_;
};

template <typename X, typename... Args>
X* make_in(std::pmr::memory_resource* resource, Args&&... args) {
  void* memory = resource->allocate(sizeof(X), alignof(X));
  return ::new (memory) X(std::forward<Args>(args)...);
}

template <typename T>
ArgumentBuilder ArgumentHost::add_argument(T& target, argument<T> parser) {
  const ArgumentOptions options = parser.options();
  return add_argument(make_in<ArgAction<T, argument<T>>>(memory_resource(), &target, std::move(parser)), options);
}

template <typename T, typename F>
ArgumentBuilder ArgumentHost::add_argument(T& target, F parse, const ArgumentOptions& options) {
  return add_argument(make_in<ArgAction<T, F>>(memory_resource(), &target, std::move(parse)), options);
}

}  // namespace detail

template <typename T>
GroupContext CommandContext::add_group(T& value) {
  GroupContext context = add_group();
  group<T>{}(value, context);
  return context;
}

template <typename C>
CommandContext CommandContext::add_command(C value) {
  return add_subcommand(detail::make_in<detail::Subcommand<C, subcommand<C>>>(memory_resource(), std::move(value)));
}

template <typename T>
CommandContext CommandContext::add_external(T value) {
  using Action = detail::ExtSubcommand<T, ext_subcommand<T>>;
  return add_subcommand(detail::make_in<Action>(memory_resource(), std::move(value)), true);
}

}  // namespace vorlan::clap
