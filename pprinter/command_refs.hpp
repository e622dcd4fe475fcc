// Typed references to print commands: a document plus a handle, optionally
// promising one alternative (or CommandSpan: either span). Every read looks
// the handle up again and checks the alternative, so a reference that
// outlived its command (a Doc::clear, a reused slot) fails loudly instead of
// reading another command's fields. References keep their document alive
// and cache no pointer, so they stay usable while the document grows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/contract.hpp"
#include "pprinter/doc.hpp"

namespace vorlan::pprinter {

template <typename T>
class CommandRef;

/// The amount of an Align as read back: spaces, levels, or the text command.
using AlignAmount = std::variant<SpacesAmount, TabsAmount, CommandRef<Text>, CommandRef<StaticAsciiText>>;

namespace detail {

/// Children of a command, in order: Group one (states or contents),
/// ChooseByMode two, spans their handles, leaves none, the rest one. A
/// valueless command throws std::bad_variant_access.
[[nodiscard]] std::size_t child_count(const Command& command, bool states);
/// Child i, empty when there is none.
[[nodiscard]] std::optional<CommandHandle> child_handle(const Command& command, std::size_t i, bool states);

/// Checks that `command` holds alternative `index`.
inline void check_alternative(const Command& command, std::size_t index) {
  VORLAN_POSTCONDITION_FMT(index == command.index(), "Attempting to access invalidated value, {} != {}", index,
                           command.index());
}

/// The handles of a span command; another alternative is a contract failure.
[[nodiscard]] inline std::span<const CommandHandle> span_handles(const Command& command) {
  if (const auto* small = std::get_if<SmallSpan>(&command)) return small->view();
  const auto* large = std::get_if<LargeSpan>(&command);
  VORLAN_POSTCONDITION(large != nullptr);
  return large->handles;
}

}  // namespace detail

/// The handles of a span with their document, iterable as CommandRef<>.
class CommandRefRange {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CommandRef<>;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(const Doc* doc, const CommandHandle* at) noexcept : doc_(doc), at_(at) {}
    CommandRef<> operator*() const;
    iterator& operator++() noexcept { return ++at_, *this; }
    iterator operator++(int) noexcept { return {doc_, at_++}; }
    friend bool operator==(const iterator& a, const iterator& b) noexcept { return a.at_ == b.at_; }

   private:
    const Doc* doc_ = nullptr;
    const CommandHandle* at_ = nullptr;
  };

  CommandRefRange(Doc doc, std::span<const CommandHandle> handles) noexcept
      : doc_(std::move(doc)), handles_(handles) {}
  [[nodiscard]] iterator begin() const noexcept { return {&doc_, handles_.data()}; }
  [[nodiscard]] iterator end() const noexcept { return {&doc_, handles_.data() + handles_.size()}; }
  [[nodiscard]] std::size_t size() const noexcept { return handles_.size(); }

 private:
  Doc doc_;
  std::span<const CommandHandle> handles_;
};

template <typename T>
class CommandRef {
  template <typename... As>
  static constexpr bool is_one_of = (std::is_same_v<T, As> || ...);
  static constexpr bool is_alternative = !std::is_void_v<T> && !std::is_same_v<T, CommandSpan>;

 public:
  using alternative_type = T;

  CommandRef(Doc doc, CommandHandle handle) noexcept : ctx_(std::move(doc)), handle_(handle) {}
  CommandRef(const CommandRef&) noexcept = default;
  CommandRef(CommandRef&&) noexcept = default;
  CommandRef& operator=(const CommandRef&) noexcept = default;
  CommandRef& operator=(CommandRef&&) noexcept = default;
  /// Any typed reference converts to CommandRef<>.
  template <typename U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  CommandRef(const CommandRef<U>& other) noexcept : ctx_(other.ctx_), handle_(other.handle_) {}
  template <typename U>
    requires(std::is_void_v<T> && !std::is_void_v<U>)
  CommandRef(CommandRef<U>&& other) noexcept : ctx_(std::move(other.ctx_)), handle_(other.handle_) {}

  [[nodiscard]] CommandHandle handle() const noexcept { return handle_; }
  [[nodiscard]] const Doc& doc() const noexcept { return ctx_; }
  [[nodiscard]] CommandRef<> untyped() const& { return CommandRef<>(ctx_, handle_); }
  [[nodiscard]] CommandRef<> untyped() && { return CommandRef<>(std::move(ctx_), handle_); }

  /// Same document and handle.
  template <typename U>
  friend bool operator==(const CommandRef& a, const CommandRef<U>& b) noexcept {
    return a.ctx_ == b.doc() && a.handle_ == b.handle();
  }

  // ---- Any reference -----------------------------------------------------

  /// The command itself (looked up again, checked).
  [[nodiscard]] const Command& get() const { return ctx_.data_->get(handle_); }
  /// The alternative index of the command.
  [[nodiscard]] std::size_t index() const { return get().index(); }
  /// Whether the command is of alternative U (CommandSpan: either span).
  template <typename U>
  [[nodiscard]] bool holds() const {
    return alternative_matches<U>(index());
  }
  /// The same reference typed as U; the command must hold U.
  template <typename U>
  [[nodiscard]] CommandRef<U> cast() const& {
    VORLAN_POSTCONDITION(holds<U>());
    return CommandRef<U>(ctx_, handle_);
  }
  template <typename U>
  [[nodiscard]] CommandRef<U> cast() && {
    VORLAN_POSTCONDITION(holds<U>());
    return CommandRef<U>(std::move(ctx_), handle_);
  }
  /// The storage of the command's value, which must be of alternative `k`.
  [[nodiscard]] const void* alternative_ptr(std::size_t k) const {
    const Command& command = get();
    detail::check_alternative(command, k);
    return std::visit([](const auto& value) -> const void* { return &value; }, command);
  }
  /// The contents of a Nest, Dedent or Align (one level), else this.
  [[nodiscard]] CommandRef<> unwrap() const {
    const Command& command = get();
    if (const auto* nest = std::get_if<Nest>(&command)) return nest->contents.resolve(ctx_);
    if (const auto* dedent = std::get_if<Dedent>(&command)) return dedent->contents.resolve(ctx_);
    if (const auto* align = std::get_if<Align>(&command)) return align->contents.resolve(ctx_);
    return untyped();
  }
  /// Child i (a Group's child 0 is its states handle when `states`).
  [[nodiscard]] std::optional<CommandRef<>> child(std::size_t i, bool states = false) const {
    const auto handle = detail::child_handle(get(), i, states);
    if (!handle) return std::nullopt;
    return handle->resolve(ctx_);
  }

  // ---- Typed references ----------------------------------------------------

  /// The promised alternative's value (checked against the command's).
  [[nodiscard]] const auto& value() const
    requires is_alternative
  {
    const Command& command = get();
    detail::check_alternative(command, alternative_index<T>);
    return *std::get_if<T>(&command);
  }

  [[nodiscard]] CommandRef<> contents() const
    requires is_one_of<Nest, Dedent, Align, Group, SetRoot, NestByMode, DeferToLineEnd, Label>
  {
    return value().contents.resolve(ctx_);
  }

  [[nodiscard]] AlignAmount amount() const
    requires is_one_of<Align>
  {
    const Align& align = value();
    switch (align.unit) {
      case AlignUnit::Spaces:
        return SpacesAmount{align.n};
      case AlignUnit::Tabs:
        return TabsAmount{align.n};
      case AlignUnit::Text:
        break;
    }
    CommandRef<> text = align.text.resolve(ctx_);
    if (text.template holds<Text>()) return std::move(text).template cast<Text>();
    return std::move(text).template cast<StaticAsciiText>();
  }

  [[nodiscard]] std::optional<StringID> id() const
    requires is_one_of<Group>
  {
    return optional_name(value().id);
  }
  [[nodiscard]] std::optional<StringID> break_with() const
    requires is_one_of<Group>
  {
    return optional_name(value().break_with);
  }
  [[nodiscard]] std::uint8_t should_break() const
    requires is_one_of<Group>
  {
    return value().should_break;
  }
  [[nodiscard]] std::optional<CommandHandle> states_handle() const
    requires is_one_of<Group>
  {
    const Group& group = value();
    if (!group.has_states) return std::nullopt;
    return group.states;
  }
  [[nodiscard]] std::optional<CommandRef<CommandSpan>> states() const
    requires is_one_of<Group>
  {
    const auto handle = states_handle();
    if (!handle) return std::nullopt;
    return handle->resolve(ctx_).template cast<CommandSpan>();
  }
  void set_should_break(std::uint8_t mark) const
    requires is_one_of<Group>
  {
    Command& command = ctx_.data_->get_for_write(handle_);
    detail::check_alternative(command, alternative_index<Group>);
    std::get_if<Group>(&command)->should_break = mark;
  }

  [[nodiscard]] CommandRef<CommandSpan> parts() const
    requires is_one_of<Fill>
  {
    return value().parts.resolve(ctx_).template cast<CommandSpan>();
  }

  [[nodiscard]] CommandRef<> break_contents() const
    requires is_one_of<ChooseByMode>
  {
    return value().break_contents.resolve(ctx_);
  }
  [[nodiscard]] CommandRef<> flat_contents() const
    requires is_one_of<ChooseByMode>
  {
    return value().flat_contents.resolve(ctx_);
  }
  [[nodiscard]] std::optional<StringID> group_id() const
    requires is_one_of<ChooseByMode>
  {
    return optional_name(value().group_id);
  }
  [[nodiscard]] StringID group_id() const
    requires is_one_of<NestByMode>
  {
    return value().group_id;
  }
  [[nodiscard]] bool negate() const
    requires is_one_of<NestByMode>
  {
    return value().negate;
  }

  [[nodiscard]] LineKind kind() const
    requires is_one_of<Line>
  {
    return value().kind;
  }
  [[nodiscard]] bool propagates() const
    requires is_one_of<Line>
  {
    return value().propagates;
  }
  [[nodiscard]] bool leftward() const
    requires is_one_of<Line>
  {
    return value().leftward;
  }

  [[nodiscard]] StringID label() const
    requires is_one_of<Label>
  {
    return value().label;
  }

  [[nodiscard]] std::string_view text() const
    requires is_one_of<Text, StaticAsciiText>
  {
    return value().text;
  }
  /// Display width: a Text's measured once and cached, a StaticAsciiText's
  /// length in bytes.
  [[nodiscard]] std::uint64_t width() const
    requires is_one_of<Text, StaticAsciiText>
  {
    if constexpr (std::is_same_v<T, Text>) {
      return value().measured_width();
    } else {
      return value().text.size();
    }
  }

  // ---- Spans ---------------------------------------------------------------

  [[nodiscard]] std::span<const CommandHandle> handles() const
    requires is_one_of<CommandSpan>
  {
    return detail::span_handles(get());
  }
  [[nodiscard]] std::size_t size() const
    requires is_one_of<CommandSpan>
  {
    return handles().size();
  }
  [[nodiscard]] bool empty() const
    requires is_one_of<CommandSpan>
  {
    return handles().empty();
  }
  [[nodiscard]] CommandRef<> operator[](std::size_t i) const
    requires is_one_of<CommandSpan>
  {
    const auto span = handles();
    VORLAN_POSTCONDITION(i < span.size());
    return span[i].resolve(ctx_);
  }
  [[nodiscard]] std::optional<CommandRef<>> at(std::size_t i) const
    requires is_one_of<CommandSpan>
  {
    const auto span = handles();
    if (i >= span.size()) return std::nullopt;
    return span[i].resolve(ctx_);
  }
  [[nodiscard]] CommandHandle front_handle() const
    requires is_one_of<CommandSpan>
  {
    const auto span = handles();
    VORLAN_POSTCONDITION(!span.empty());
    return span.front();
  }
  [[nodiscard]] CommandHandle back_handle() const
    requires is_one_of<CommandSpan>
  {
    const auto span = handles();
    VORLAN_POSTCONDITION(!span.empty());
    return span.back();
  }
  [[nodiscard]] CommandRef<> front() const
    requires is_one_of<CommandSpan>
  {
    return front_handle().resolve(ctx_);
  }
  [[nodiscard]] CommandRef<> back() const
    requires is_one_of<CommandSpan>
  {
    return back_handle().resolve(ctx_);
  }
  /// The handles with the document, iterable as CommandRef<>; valid while
  /// the span is not changed.
  [[nodiscard]] CommandRefRange refs() const
    requires is_one_of<CommandSpan>
  {
    return CommandRefRange(ctx_, handles());
  }

 private:
  template <typename U>
  friend class CommandRef;
  friend class Doc;

  [[nodiscard]] static std::optional<StringID> optional_name(const StringID& name) {
    if (name.is_empty()) return std::nullopt;
    return name;
  }

  Doc ctx_;
  CommandHandle handle_;
};

inline CommandRef<> CommandRefRange::iterator::operator*() const { return at_->resolve(*doc_); }

inline CommandRef<> CommandHandle::resolve(const Doc& ctx) const {
  VORLAN_POSTCONDITION(ctx.is_valid(*this));
  return CommandRef<>(ctx, *this);
}

inline std::optional<CommandRef<>> CommandHandle::try_resolve(const Doc& ctx) const {
  if (!ctx.is_valid(*this)) return std::nullopt;
  return CommandRef<>(ctx, *this);
}

inline CommandRef<> Doc::resolve(CommandHandle handle) const { return handle.resolve(*this); }

inline CommandRef<> Doc::predefined(std::uint32_t entry) const {
  return CommandRef<>(*this, predefined_handle(entry));
}

inline CommandRef<> Doc::empty_span() const { return predefined(predefined::empty_span); }
inline CommandRef<> Doc::flush_deferred() const { return predefined(predefined::flush_deferred); }
inline CommandRef<> Doc::force_break() const { return predefined(predefined::force_break); }
inline CommandRef<> Doc::trim() const { return predefined(predefined::trim); }
inline CommandRef<> Doc::hard_line_no_propagation() const { return predefined(predefined::hard_line_no_propagation); }
inline CommandRef<> Doc::raw_line_no_propagation() const { return predefined(predefined::raw_line_no_propagation); }
inline CommandRef<> Doc::line() const { return predefined(predefined::line); }
inline CommandRef<> Doc::soft_line() const { return predefined(predefined::soft_line); }
inline CommandRef<> Doc::hard_line() const { return predefined(predefined::hard_line); }
inline CommandRef<> Doc::raw_line() const { return predefined(predefined::raw_line); }
inline CommandRef<> Doc::leftward_line() const { return predefined(predefined::leftward_line); }
inline CommandRef<> Doc::marker() const { return predefined(predefined::marker); }
inline CommandRef<> Doc::open_paren() const { return byte_text('('); }
inline CommandRef<> Doc::close_paren() const { return byte_text(')'); }
inline CommandRef<> Doc::open_bracket() const { return byte_text('['); }
inline CommandRef<> Doc::close_bracket() const { return byte_text(']'); }
inline CommandRef<> Doc::open_brace() const { return byte_text('{'); }
inline CommandRef<> Doc::close_brace() const { return byte_text('}'); }
inline CommandRef<> Doc::less_than() const { return byte_text('<'); }
inline CommandRef<> Doc::greater_than() const { return byte_text('>'); }
inline CommandRef<> Doc::true_text() const { return predefined(263); }
inline CommandRef<> Doc::false_text() const { return predefined(264); }
inline CommandRef<> Doc::null_text() const { return predefined(265); }
inline CommandRef<> Doc::dot() const { return byte_text('.'); }
inline CommandRef<> Doc::comma() const { return byte_text(','); }
inline CommandRef<> Doc::colon() const { return byte_text(':'); }
inline CommandRef<> Doc::semicolon() const { return byte_text(';'); }
inline CommandRef<> Doc::tilde() const { return byte_text('~'); }
inline CommandRef<> Doc::double_colon() const { return predefined(271); }
inline CommandRef<> Doc::empty_text() const { return predefined(predefined::empty_text); }
inline CommandRef<> Doc::space() const { return byte_text(' '); }
inline CommandRef<> Doc::tab() const { return byte_text('\t'); }
inline CommandRef<> Doc::newline() const { return byte_text('\n'); }
inline CommandRef<> Doc::crlf() const { return predefined(predefined::crlf); }
inline CommandRef<> Doc::two_spaces() const { return predefined(277); }
inline CommandRef<> Doc::three_spaces() const { return predefined(278); }
inline CommandRef<> Doc::slash() const { return byte_text('/'); }
inline CommandRef<> Doc::double_slash() const { return predefined(280); }
inline CommandRef<> Doc::triple_slash() const { return predefined(281); }
inline CommandRef<> Doc::block_comment_open() const { return predefined(282); }
inline CommandRef<> Doc::doc_comment_open() const { return predefined(283); }
inline CommandRef<> Doc::block_comment_close() const { return predefined(285); }
inline CommandRef<> Doc::doc_comment_close() const { return predefined(285); }
inline CommandRef<> Doc::comment_star() const { return predefined(284); }
inline CommandRef<> Doc::line_comment_star() const { return predefined(286); }
inline CommandRef<> Doc::line_comment_double_star() const { return predefined(287); }
inline CommandRef<> Doc::indented_star() const { return predefined(288); }
inline CommandRef<> Doc::byte_text(char c) const { return predefined(predefined::byte_entry(c)); }

template <typename T>
void Doc::assert_command_ref(const CommandRef<T>& command) const {
  VORLAN_POSTCONDITION_MSG(command.ctx_.data_ == data_, "Logic error: cannot use references from other contexts!");
}

template <typename A>
CommandRef<> Doc::make(A&& value) {
  return CommandRef<>(*this, data_->emplace(std::forward<A>(value)));
}

template <typename F>
CommandRef<> Doc::keep_label(const CommandRef<>& contents, F&& transform) {
  assert_command_ref(contents);
  if (!contents.holds<Label>()) return std::forward<F>(transform)(contents);
  const auto labelled = contents.cast<Label>();
  CommandRef<> transformed = std::forward<F>(transform)(labelled.contents());
  return label(labelled.label(), transformed);
}

template <typename F>
CommandRef<CommandSpan> Doc::build_span(F&& collect, bool reverse) {
  const CommandHandle heap = begin_span_build();
  try {
    std::forward<F>(collect)(span_build_vector(heap));
  } catch (...) {
    abandon_span_build(heap);
    throw;
  }
  return finish_span_build(heap, reverse);
}

}  // namespace vorlan::pprinter
