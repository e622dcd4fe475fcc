// The print commands: the 19 alternatives of a print document's command, the
// 32-bit handles that link them, and the table of predefined commands that
// every document shares.
//
// A command is a small value stored in a document's chunked store and never
// moved; commands refer to their children by handle, so a subtree may have
// several parents. A handle with bit 31 set names an entry of the predefined
// table (entry i is 0x80000000 + i) and is valid in every document; a handle
// with bit 31 clear is the position of a runtime command in one document's
// store and says nothing about which document that is.
//
// Threads: commands are read and written by the one thread that builds or
// prints their document; the only shared write is the width cache of a Text,
// which is filled by compare-and-exchange.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/string_id.hpp"

namespace vorlan::pprinter {

class Doc;
template <typename T = void>
class CommandRef;

/// The name of a command: a predefined entry (bit 31 set) or a runtime
/// command's position in its document's store (bit 31 clear).
struct CommandHandle {
  static constexpr std::uint32_t predefined_flag = 0x8000'0000U;
  static constexpr std::uint32_t index_mask = 0x7fff'ffffU;

  /// The raw word: the flag and the 31-bit index.
  std::uint32_t index_ = 0;

  constexpr CommandHandle() noexcept = default;
  /// From a raw 32-bit word, flag included.
  constexpr explicit CommandHandle(std::uint32_t raw) noexcept : index_(raw) {}
  /// From an index (its low 31 bits are kept) and the predefined flag.
  constexpr CommandHandle(std::uint32_t index, bool predefined) noexcept
      : index_((index & index_mask) | (predefined ? predefined_flag : 0U)) {}

  [[nodiscard]] constexpr bool is_predefined() const noexcept { return (index_ & predefined_flag) != 0; }
  /// The index without the flag: a store position or a table entry.
  [[nodiscard]] constexpr std::uint32_t index() const noexcept { return index_ & index_mask; }
  [[nodiscard]] constexpr std::uint32_t raw() const noexcept { return index_; }

  /// The reference of this handle in `ctx`; a handle that is not valid there
  /// is a contract failure.
  [[nodiscard]] CommandRef<> resolve(const Doc& ctx) const;
  /// The same, empty instead of failing.
  [[nodiscard]] std::optional<CommandRef<>> try_resolve(const Doc& ctx) const;

  friend constexpr bool operator==(CommandHandle, CommandHandle) noexcept = default;
};

/// The handle of predefined entry `entry`.
[[nodiscard]] constexpr CommandHandle predefined_handle(std::uint32_t entry) noexcept { return {entry, true}; }

// ---------------------------------------------------------------------------
// The alternatives, in variant order (the order is the alternative index used
// by the free lists and by every dispatch).

/// Contents printed one indentation level deeper.
struct Nest {
  CommandHandle contents;
};

/// Contents printed with the innermost indentation part removed.
struct Dedent {
  CommandHandle contents;
};

enum class AlignUnit : std::uint8_t { Spaces = 0, Tabs = 1, Text = 2 };

/// Contents printed with the indentation extended by `n` spaces or `n`
/// levels, or by the text command `text`. For spaces and tabs, 0 keeps the
/// indentation, a negative n removes the innermost part, and the smallest
/// int32 returns to the root indentation.
struct Align {
  static constexpr std::int32_t to_root = std::numeric_limits<std::int32_t>::min();

  std::int32_t n = 0;      // units Spaces and Tabs
  CommandHandle text;      // unit Text: a Text or StaticAsciiText
  AlignUnit unit = AlignUnit::Spaces;
  CommandHandle contents;
};

/// A unit laid out flat when it fits, else broken or as the first of its
/// alternative states that fits.
struct Group {
  StringID id;              // the name its layout mode is recorded under; empty = none
  CommandHandle contents;
  CommandHandle states;     // a span of states when has_states, else equal to contents
  StringID break_with;      // a group whose broken layout breaks this one; empty = none
  std::uint8_t should_break = 0;  // 0 free, 1 forced by the builder, 2 marked by the pre-pass
  bool has_states = false;
};

/// Contents whose indentation becomes the root that raw lines return to.
struct SetRoot {
  CommandHandle contents;
};

/// Parts alternating contents and separators; each separator breaks only
/// when the contents beside it do not fit.
struct Fill {
  CommandHandle parts;  // a span
};

/// break_contents or flat_contents by the mode of `group_id`, or of the item.
struct ChooseByMode {
  CommandHandle break_contents;
  CommandHandle flat_contents;
  StringID group_id;
};

/// Contents one level deeper when (the named group is flat) equals negate.
struct NestByMode {
  CommandHandle contents;
  StringID group_id;
  bool negate = false;
};

/// Contents moved to just before the next line break.
struct DeferToLineEnd {
  CommandHandle contents;
};

/// A hard line break when deferred contents are pending, else nothing.
struct FlushDeferred {};

/// Prints nothing; breaks the enclosing group.
struct ForceBreak {};

/// Removes trailing spaces and tabs from the output so far.
struct Trim {};

enum class LineKind : std::uint8_t { Hard = 0, Soft = 1, Line = 2, Raw = 3 };

/// A possible line break. Flat: a soft line prints nothing, a line one space,
/// hard and raw lines break anyway. Broken: a line end and the indentation
/// (a raw line: the root indentation).
struct Line {
  LineKind kind = LineKind::Hard;
  bool propagates = false;  // breaks the enclosing group in the pre-pass
  bool leftward = false;    // stays flat unless breaking moves the next text left
};

/// A zero-width piece that printing keeps in the output and trimming keeps.
struct Marker {};

/// Contents carrying a name for the printers that built them.
struct Label {
  StringID label;
  CommandHandle contents;
};

/// Characters owned by the command, in the document's pool. `width` caches
/// the display width: -1 until first measured, then written once.
struct Text {
  static constexpr std::int64_t unmeasured = -1;

  mutable std::atomic<std::int64_t> width{unmeasured};
  std::pmr::string text;

  explicit Text(std::pmr::string&& characters) noexcept : text(std::move(characters)) {}
  /// Copies keep the source's memory resource (a pmr copy would not).
  Text(const Text& other) : width(other.width.load(std::memory_order_relaxed)), text(other.text, other.text.get_allocator()) {}
  Text(Text&& other) noexcept
      : width(other.width.exchange(unmeasured, std::memory_order_relaxed)), text(std::move(other.text)) {}
  Text& operator=(const Text&) = delete;
  Text& operator=(Text&&) = delete;

  /// The display width, measured on first use; concurrent first readers agree
  /// on the value stored first.
  [[nodiscard]] std::uint64_t measured_width() const noexcept;
};

/// Characters in storage that outlives every document; one column per byte.
struct StaticAsciiText {
  std::string_view text;
};

/// Seven or more handles in an array of a memory resource.
struct LargeSpan {
  std::pmr::vector<CommandHandle> handles;

  explicit LargeSpan(std::pmr::vector<CommandHandle>&& array) noexcept : handles(std::move(array)) {}
  LargeSpan(const LargeSpan& other) : handles(other.handles, other.handles.get_allocator()) {}
  LargeSpan(LargeSpan&& other) noexcept : handles(std::move(other.handles)) {}
  LargeSpan& operator=(const LargeSpan&) = delete;
  LargeSpan& operator=(LargeSpan&&) = delete;
};

/// Up to six handles held in the command.
struct SmallSpan {
  static constexpr std::size_t capacity = 6;

  std::array<CommandHandle, capacity> handles{};
  std::uint8_t count = 0;

  SmallSpan() noexcept = default;
  SmallSpan(const SmallSpan&) noexcept = default;
  /// A move leaves the source empty, as a moved vector would be.
  SmallSpan(SmallSpan&& other) noexcept : handles(other.handles), count(std::exchange(other.count, 0)) {}
  SmallSpan& operator=(const SmallSpan&) = delete;
  SmallSpan& operator=(SmallSpan&&) = delete;

  [[nodiscard]] std::span<const CommandHandle> view() const noexcept { return {handles.data(), count}; }
};

/// Not an alternative: "a LargeSpan or a SmallSpan", for typed references.
struct CommandSpan;

using Command = std::variant<Nest, Dedent, Align, Group, SetRoot, Fill, ChooseByMode, NestByMode, DeferToLineEnd,
                             FlushDeferred, ForceBreak, Trim, Line, Marker, Label, Text, StaticAsciiText, LargeSpan,
                             SmallSpan>;

inline constexpr std::size_t alternative_count = std::variant_size_v<Command>;
static_assert(alternative_count == 19);

namespace detail {
template <typename T, typename V>
struct AlternativeIndex;
template <typename T, typename... Ts>
struct AlternativeIndex<T, std::variant<Ts...>> {
  static constexpr std::size_t value = [] {
    constexpr bool same[] = {std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < sizeof...(Ts); ++i)
      if (same[i]) return i;
    return sizeof...(Ts);
  }();
};
}  // namespace detail

/// The alternative index of an alternative type.
template <typename T>
inline constexpr std::size_t alternative_index = detail::AlternativeIndex<T, Command>::value;

static_assert(alternative_index<Nest> == 0 && alternative_index<Group> == 3 && alternative_index<Fill> == 5 &&
              alternative_index<Line> == 12 && alternative_index<Text> == 15 && alternative_index<SmallSpan> == 18);

/// Whether a command of alternative index `index` is read as T (CommandSpan:
/// either span; void: anything).
template <typename T>
[[nodiscard]] constexpr bool alternative_matches(std::size_t index) noexcept {
  if constexpr (std::is_void_v<T>) {
    return true;
  } else if constexpr (std::is_same_v<T, CommandSpan>) {
    return index == alternative_index<LargeSpan> || index == alternative_index<SmallSpan>;
  } else {
    return index == alternative_index<T>;
  }
}

/// The handles of a span command (empty span for a command that is not one;
/// callers that need the distinction test the alternative first).
[[nodiscard]] inline std::span<const CommandHandle> span_view(const Command& command) noexcept {
  if (const auto* small = std::get_if<SmallSpan>(&command)) return small->view();
  if (const auto* large = std::get_if<LargeSpan>(&command)) return large->handles;
  return {};
}

namespace detail {

/// The children of a command, in order: a Group one (its states handle when
/// `states`, else its contents), a ChooseByMode two (break, then flat
/// contents), a span its handles, a leaf none, every other alternative its
/// one contents handle (a Fill's parts). Points into the command, which
/// never moves.
struct Children {
  const CommandHandle* handles = nullptr;  // null for a ChooseByMode
  const ChooseByMode* choose = nullptr;
  std::uint32_t count = 0;

  [[nodiscard]] CommandHandle operator[](std::size_t i) const noexcept {
    if (choose != nullptr) return i == 0 ? choose->break_contents : choose->flat_contents;
    return handles[i];
  }
};

/// A valueless command throws std::bad_variant_access.
[[nodiscard]] inline Children children_of(const Command& command, bool states) {
  const auto one = [](const CommandHandle& handle) { return Children{&handle, nullptr, 1}; };
  switch (command.index()) {
    case alternative_index<Nest>:
      return one(std::get_if<Nest>(&command)->contents);
    case alternative_index<Dedent>:
      return one(std::get_if<Dedent>(&command)->contents);
    case alternative_index<Align>:
      return one(std::get_if<Align>(&command)->contents);
    case alternative_index<Group>: {
      const Group& group = *std::get_if<Group>(&command);
      return one(states ? group.states : group.contents);
    }
    case alternative_index<SetRoot>:
      return one(std::get_if<SetRoot>(&command)->contents);
    case alternative_index<Fill>:
      return one(std::get_if<Fill>(&command)->parts);
    case alternative_index<ChooseByMode>:
      return Children{nullptr, std::get_if<ChooseByMode>(&command), 2};
    case alternative_index<NestByMode>:
      return one(std::get_if<NestByMode>(&command)->contents);
    case alternative_index<DeferToLineEnd>:
      return one(std::get_if<DeferToLineEnd>(&command)->contents);
    case alternative_index<Label>:
      return one(std::get_if<Label>(&command)->contents);
    case alternative_index<LargeSpan>: {
      const auto& handles = std::get_if<LargeSpan>(&command)->handles;
      return Children{handles.data(), nullptr, static_cast<std::uint32_t>(handles.size())};
    }
    case alternative_index<SmallSpan>: {
      const SmallSpan& span = *std::get_if<SmallSpan>(&command);
      return Children{span.handles.data(), nullptr, span.count};
    }
    case alternative_index<FlushDeferred>:
    case alternative_index<ForceBreak>:
    case alternative_index<Trim>:
    case alternative_index<Line>:
    case alternative_index<Marker>:
    case alternative_index<Text>:
    case alternative_index<StaticAsciiText>:
      return Children{};
    default:
      throw std::bad_variant_access();
  }
}

}  // namespace detail

/// The text of an output piece: a Text's or StaticAsciiText's characters, the
/// empty view for every other alternative. A valueless command throws
/// std::bad_variant_access.
[[nodiscard]] std::string_view text_of(const Command& command);

// ---------------------------------------------------------------------------
// The predefined table.

inline constexpr std::uint32_t predefined_count = 301;

/// Named entries of the predefined table (the one-byte texts are entries 0 to
/// 254: byte c, read as a signed char, at entry c + 128).
namespace predefined {
inline constexpr std::uint32_t first_named_text = 255;
inline constexpr std::uint32_t empty_text = 272;
inline constexpr std::uint32_t crlf = 276;
inline constexpr std::uint32_t flush_deferred = 289;
inline constexpr std::uint32_t force_break = 290;
inline constexpr std::uint32_t trim = 291;
inline constexpr std::uint32_t hard_line_no_propagation = 292;
inline constexpr std::uint32_t raw_line_no_propagation = 293;
inline constexpr std::uint32_t line = 294;
inline constexpr std::uint32_t soft_line = 295;
inline constexpr std::uint32_t hard_line = 296;
inline constexpr std::uint32_t raw_line = 297;
inline constexpr std::uint32_t leftward_line = 298;
inline constexpr std::uint32_t marker = 299;
inline constexpr std::uint32_t empty_span = 300;

/// The entry of the one-byte text of c (none for 0x7F, which would land on
/// entry 255, the first named text).
[[nodiscard]] constexpr std::uint32_t byte_entry(char c) noexcept {
  return static_cast<std::uint32_t>(static_cast<int>(static_cast<signed char>(c)) + 128);
}
}  // namespace predefined

namespace detail {
[[nodiscard]] std::array<Command, predefined_count> build_predefined_table();
}  // namespace detail

/// The predefined table, built once per process on first use (thread-safe
/// one-time initialisation); read-only. Inline: every lookup of a
/// predefined handle passes here.
[[nodiscard]] inline const std::array<Command, predefined_count>& static_commands() {
  static const std::array<Command, predefined_count> table = detail::build_predefined_table();
  return table;
}

}  // namespace vorlan::pprinter
