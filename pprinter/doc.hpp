// The print document: a store of print commands that printers build bottom
// up (children first, then the command holding their handles) and that the
// layout engine prints to a line width.
//
// Ownership: `Doc` is a counted handle to `Doc::Data`; copies share it, and
// every `CommandRef` keeps it alive too. The data owns one pool resource from
// which the command store, the free lists, the texts and the span arrays take
// their memory; all of it goes when the last handle goes.
//
// Invariants:
// - A command never moves once created: its handle's index is its position
//   in the chunked store, and indices stay below 2^31 (a document that would
//   pass that is a contract failure).
// - Predefined commands are never written: every write path asks for a
//   runtime command, which refuses a predefined handle.
// - A runtime command is in at most one free list, that of its alternative;
//   builders reuse the most recently recycled command first.
// - Misuse (an invalid handle, a reference of another document, typed access
//   to another alternative, clearing or printing a document being printed)
//   is a contract failure, never a silent wrong answer.
//
// Threads: one thread builds, prints or clears a document at a time; nothing
// locks. Handles may be copied and dropped on any thread (the count is
// atomic), and `printing` is atomic so that a second run is detected.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/intrusive_refcount.hpp"
#include "core/stable_vector.hpp"
#include "core/string_id.hpp"
#include "pprinter/commands.hpp"
#include "pprinter/pool_resource.hpp"

namespace vorlan::pprinter {

/// Options of every group builder. An absent name and an empty name are the
/// same: no name.
struct GroupOptions {
  std::optional<StringID> id;          // the name this group's layout mode is recorded under
  std::optional<StringID> break_with;  // break when that group was laid out broken
  bool should_break = false;           // break unconditionally
};

namespace detail {

/// Recycled runtime commands of one alternative, taken last in, first out.
struct FreeList {
  explicit FreeList(std::pmr::memory_resource* resource) : handles(resource) {}

  std::pmr::vector<CommandHandle> handles;
  /// Commands of this alternative appended while the document was printed;
  /// the end of the run recycles them and resets the count.
  std::size_t printing_count = 0;
};

/// One level of the break pre-pass's walk: the command, its children and
/// the next child to visit.
struct WalkFrame {
  const Command* command;
  Children children;
  std::uint32_t next;
};

/// The groups a pre-pass has entered: one bit per store index (groups are
/// never predefined, and a runtime command's index is its identity while the
/// pass runs). Emptied in time linear in the store, storage kept.
class VisitedGroups {
 public:
  explicit VisitedGroups(std::pmr::memory_resource* resource) : words_(resource) {}

  /// Empty, for a store of `commands` commands.
  void reset(std::size_t commands) {
    words_.assign((commands + 63) / 64, 0);
    size_ = 0;
  }
  void clear() noexcept {
    words_.clear();
    size_ = 0;
  }
  /// False when the group was in the set already.
  bool insert(CommandHandle group) noexcept {
    std::uint64_t& word = words_[group.index() / 64];
    const std::uint64_t bit = std::uint64_t{1} << (group.index() % 64);
    if ((word & bit) != 0) return false;
    word |= bit;
    ++size_;
    return true;
  }
  [[nodiscard]] std::size_t size() const noexcept { return size_; }

 private:
  std::pmr::vector<std::uint64_t> words_;
  std::size_t size_ = 0;
};

class DocData : public AtomicIntrusiveBase {
 public:
  /// Runtime handles carry 31 bits of index.
  static constexpr std::size_t max_commands = std::size_t{1} << 31;

  DocData();
  DocData(const DocData&) = delete;
  DocData& operator=(const DocData&) = delete;
  ~DocData() override;

  // Members in destruction-relevant order: the pool outlives everything
  // allocated from it.
  PoolResource resource;
  std::atomic<bool> printing{false};
  StableVector<Command, 512> commands;
  std::array<FreeList, alternative_count> free_lists;
  // Working storage of the break pre-pass: emptied at its start, storage kept.
  VisitedGroups visited_groups;
  std::pmr::vector<Group*> group_stack;
  std::pmr::vector<WalkFrame> walk_stack;
  /// The one-byte text of 0x7F, which has no predefined entry; made on first
  /// use and remade after a clear or a reuse of its slot.
  CommandHandle delete_character{};
  /// The store's limit; tests lower it to reach the limit cheaply.
  std::size_t command_limit = max_commands;

  [[nodiscard]] bool is_valid(CommandHandle handle) const noexcept {
    if (handle.is_predefined()) return handle.index() < predefined_count;
    return handle.index_ < commands.size();
  }

  /// The command of a valid handle (contract failure otherwise).
  [[nodiscard]] const Command& get(CommandHandle handle) const { return *lookup(handle, false); }
  /// The runtime command of a handle, for the paths that overwrite, recycle
  /// or mark it; a predefined handle is a contract failure.
  [[nodiscard]] Command& get_for_write(CommandHandle handle) { return const_cast<Command&>(*lookup(handle, true)); }

  /// Creates a command: the most recently recycled one of its alternative is
  /// overwritten, else one is appended. While printing, appends reserve room
  /// in the free list so that the end of the run can recycle them without
  /// allocating.
  template <typename A>
  CommandHandle emplace(A&& value) {
    using Alt = std::remove_cvref_t<A>;
    static_assert(std::is_nothrow_move_constructible_v<Alt>);
    constexpr std::size_t k = alternative_index<Alt>;
    FreeList& list = free_lists[k];
    if (!list.handles.empty()) {
      const CommandHandle handle = list.handles.back();
      get_for_write(handle).template emplace<k>(std::forward<A>(value));  // nothrow: never valueless
      list.handles.pop_back();
      return handle;
    }
    const std::size_t index = commands.size();
    check_room(index);
    const bool counting = printing.load(std::memory_order_relaxed);
    if (counting) reserve_for_printing(list);
    commands.emplace_back(std::in_place_index<k>, std::forward<A>(value));
    if (counting) ++list.printing_count;
    return CommandHandle(static_cast<std::uint32_t>(index), false);
  }

  /// Puts a runtime command on the free list of its alternative; an invalid
  /// handle is ignored, a predefined one is a contract failure.
  void recycle(CommandHandle handle);
  /// Makes room for `extra` more recycled handles of alternative k, so that
  /// the recycling steps of an in-place edit cannot fail half way.
  void reserve_recycling(std::size_t k, std::size_t extra);

  /// Destroys every runtime command and empties the free lists.
  void clear();

  /// The break pre-pass: marks with 2 every group that must break because of
  /// a forced break inside it. Iterative; each group is walked once.
  void mark_broken_groups(CommandHandle root);
  void mark_broken_groups(const CommandRef<>& root);

 private:
  [[nodiscard]] const Command* lookup(CommandHandle handle, bool runtime_only) const {
    if (handle.is_predefined()) {
      VORLAN_POSTCONDITION(handle.index() < static_commands().size() && !runtime_only);
      return &static_commands()[handle.index()];
    }
    VORLAN_POSTCONDITION(handle.index_ < commands.size());
    return &commands[handle.index_];
  }
  void check_room(std::size_t size) const;
  void reserve_for_printing(FreeList& list);
};

}  // namespace detail

struct SpacesAmount {
  std::int32_t n;
  friend bool operator==(SpacesAmount, SpacesAmount) = default;
};
struct TabsAmount {
  std::int32_t n;
  friend bool operator==(TabsAmount, TabsAmount) = default;
};

class Printer;

class Doc {
 public:
  using Data = detail::DocData;

  /// A new, empty document.
  Doc();
  /// Another handle to existing data.
  explicit Doc(Ref<Data> data) noexcept : data_(std::move(data)) {}

  [[nodiscard]] Data& data() const noexcept { return *data_; }
  friend bool operator==(const Doc& a, const Doc& b) noexcept { return a.data_ == b.data_; }

  // ---- Handles and references ---------------------------------------------

  /// True when the handle names a command here: predefined below entry 301,
  /// runtime below the store's size.
  [[nodiscard]] bool is_valid(CommandHandle handle) const noexcept { return data_->is_valid(handle); }
  [[nodiscard]] const Command& get(CommandHandle handle) const { return data_->get(handle); }
  [[nodiscard]] const Command* try_get(CommandHandle handle) const noexcept {
    return is_valid(handle) ? &data_->get(handle) : nullptr;
  }
  [[nodiscard]] CommandRef<> resolve(CommandHandle handle) const;

  /// Contract checks that references belong to this document and handles are
  /// valid here ("Logic error: cannot use references from other contexts!",
  /// "An invalid handle was passed!").
  template <typename T>
  void assert_command_ref(const CommandRef<T>& command) const;
  void assert_command_ref(std::span<const CommandRef<>> commands) const;
  void assert_command_ref(std::span<const CommandHandle> commands) const;

  /// Puts a runtime command on its alternative's free list; the caller never
  /// reads it through this handle again and never recycles it twice.
  void recycle(CommandHandle handle) { data_->recycle(handle); }

  /// Removes every runtime command; every reference to one becomes invalid.
  /// A contract failure while the document is being printed.
  void clear();

  /// The break pre-pass over the tree under `root` (see Doc::Data).
  void mark_broken_groups(const CommandRef<>& root);

  // ---- Structural builders -----------------------------------------------

  CommandRef<> indent(const CommandRef<>& contents);
  CommandRef<> dedent(const CommandRef<>& contents);
  CommandRef<> align_spaces(int n, const CommandRef<>& contents);
  CommandRef<> align_tabs(int n, const CommandRef<>& contents);
  CommandRef<> align_text(const CommandRef<Text>& text, const CommandRef<>& contents);
  CommandRef<> align_text(const CommandRef<StaticAsciiText>& text, const CommandRef<>& contents);
  /// Back to the root indentation.
  CommandRef<> to_root(const CommandRef<>& contents);
  CommandRef<> set_root(const CommandRef<>& contents);
  CommandRef<> defer_to_line_end(const CommandRef<>& contents);
  CommandRef<> label(StringID label, const CommandRef<>& contents);
  /// A command to be filled later (a label over nothing yet): builders that
  /// stop recursing at some depth hand it out and fill it once, before the
  /// layout. Laying out an unfilled placeholder is a contract failure.
  CommandRef<> placeholder();
  /// Gives the placeholder its contents; a command that is no unfilled
  /// placeholder of this document is a contract failure.
  void fill_placeholder(const CommandRef<>& placeholder, const CommandRef<>& contents);
  /// The label every unfilled placeholder carries.
  [[nodiscard]] static const StringID& placeholder_label();
  CommandRef<> choose_by_mode(const CommandRef<>& break_contents, const CommandRef<>& flat_contents,
                              std::optional<StringID> group_id = std::nullopt);
  CommandRef<> nest_by_mode(const CommandRef<>& contents, StringID group_id, bool negate = false);

  /// A plain group of the contents.
  CommandRef<> group(const CommandRef<>& contents, GroupOptions options = {});
  /// A group of alternative states: none or one state make a plain group;
  /// two or more make the first the contents and try the others in order.
  /// Note: a span passed as `CommandRef<CommandSpan>` is taken as states;
  /// pass `.untyped()` for a plain group of a concatenation.
  CommandRef<> group(const CommandRef<CommandSpan>& states, GroupOptions options = {});
  /// One item: a plain group of it; otherwise the group of states of their
  /// concatenation (last to first with `reverse`).
  CommandRef<> group(std::span<const CommandRef<>> items, GroupOptions options = {}, bool reverse = false);
  CommandRef<> group(std::initializer_list<CommandRef<>> items, GroupOptions options = {}, bool reverse = false);
  CommandRef<> group(std::span<const CommandHandle> items, GroupOptions options = {}, bool reverse = false);

  CommandRef<> fill(const CommandRef<CommandSpan>& parts);
  CommandRef<> fill(std::span<const CommandRef<>> parts, bool reverse = false);
  CommandRef<> fill(std::initializer_list<CommandRef<>> parts, bool reverse = false);
  CommandRef<> fill(std::span<const CommandHandle> parts, bool reverse = false);

  /// The contents placed at an absolute column: back to the root, column /
  /// tab width levels, column % tab width spaces. A column that is not
  /// positive as int32 gives the contents themselves. A tab width of 0 is
  /// taken as 1; one above INT32_MAX throws gsl::narrowing_error before
  /// anything is created.
  CommandRef<> align_to_column(const CommandRef<>& contents, unsigned column, std::size_t tab_width);

  /// Applies `transform` to the contents, keeping a Label outermost: for a
  /// Label the result is a new Label of the same name around the transformed
  /// inner contents.
  template <typename F>
  CommandRef<> keep_label(const CommandRef<>& contents, F&& transform);

  /// A new command with the same alternative and fields; children shared.
  CommandRef<> copy(const CommandRef<>& command);

  // ---- Texts ---------------------------------------------------------------

  /// A Text holding a copy of the characters in the document's pool.
  CommandRef<> text(std::string_view characters);
  CommandRef<Text> text_ref(std::string_view characters);
  /// A StaticAsciiText over characters that outlive the document (ASCII: one
  /// column per byte).
  CommandRef<> static_text(std::string_view characters);
  CommandRef<StaticAsciiText> static_text_ref(std::string_view characters);
  /// The one-byte text of c: its predefined entry, or for 0x7F a text kept
  /// once per document.
  CommandRef<> character(char c);
  /// Lines of the text (a carriage return before each line feed dropped)
  /// joined by raw lines without propagation.
  CommandRef<> multiline_text(std::string_view characters);

  // ---- Predefined commands (no allocation, no command created) ------------

  [[nodiscard]] CommandRef<> predefined(std::uint32_t entry) const;
  [[nodiscard]] CommandRef<> flush_deferred() const;
  [[nodiscard]] CommandRef<> force_break() const;
  [[nodiscard]] CommandRef<> trim() const;
  [[nodiscard]] CommandRef<> hard_line_no_propagation() const;
  [[nodiscard]] CommandRef<> raw_line_no_propagation() const;
  [[nodiscard]] CommandRef<> line() const;
  [[nodiscard]] CommandRef<> soft_line() const;
  [[nodiscard]] CommandRef<> hard_line() const;
  [[nodiscard]] CommandRef<> raw_line() const;
  [[nodiscard]] CommandRef<> leftward_line() const;
  [[nodiscard]] CommandRef<> marker() const;
  [[nodiscard]] CommandRef<> empty_span() const;
  [[nodiscard]] CommandRef<> open_paren() const;
  [[nodiscard]] CommandRef<> close_paren() const;
  [[nodiscard]] CommandRef<> open_bracket() const;
  [[nodiscard]] CommandRef<> close_bracket() const;
  [[nodiscard]] CommandRef<> open_brace() const;
  [[nodiscard]] CommandRef<> close_brace() const;
  [[nodiscard]] CommandRef<> less_than() const;
  [[nodiscard]] CommandRef<> greater_than() const;
  [[nodiscard]] CommandRef<> true_text() const;
  [[nodiscard]] CommandRef<> false_text() const;
  [[nodiscard]] CommandRef<> null_text() const;
  [[nodiscard]] CommandRef<> dot() const;
  [[nodiscard]] CommandRef<> comma() const;
  [[nodiscard]] CommandRef<> colon() const;
  [[nodiscard]] CommandRef<> semicolon() const;
  [[nodiscard]] CommandRef<> tilde() const;
  [[nodiscard]] CommandRef<> double_colon() const;
  [[nodiscard]] CommandRef<> empty_text() const;
  [[nodiscard]] CommandRef<> space() const;
  [[nodiscard]] CommandRef<> tab() const;
  [[nodiscard]] CommandRef<> newline() const;
  [[nodiscard]] CommandRef<> crlf() const;
  [[nodiscard]] CommandRef<> two_spaces() const;
  [[nodiscard]] CommandRef<> three_spaces() const;
  [[nodiscard]] CommandRef<> slash() const;
  [[nodiscard]] CommandRef<> double_slash() const;
  [[nodiscard]] CommandRef<> triple_slash() const;
  [[nodiscard]] CommandRef<> block_comment_open() const;
  [[nodiscard]] CommandRef<> doc_comment_open() const;
  [[nodiscard]] CommandRef<> block_comment_close() const;
  [[nodiscard]] CommandRef<> doc_comment_close() const;
  [[nodiscard]] CommandRef<> comment_star() const;
  [[nodiscard]] CommandRef<> line_comment_star() const;
  [[nodiscard]] CommandRef<> line_comment_double_star() const;
  [[nodiscard]] CommandRef<> indented_star() const;

  // ---- Spans ---------------------------------------------------------------

  /// No items: the predefined empty span (nothing checked). One to six: an
  /// inline span; seven or more: a heap span sized exactly.
  CommandRef<CommandSpan> concat(std::span<const CommandHandle> items, bool reverse = false);
  CommandRef<CommandSpan> concat(std::span<const CommandRef<>> items, bool reverse = false);
  CommandRef<CommandSpan> concat(std::initializer_list<CommandRef<>> items, bool reverse = false);

  /// A span of the handles that `collect` appends to the vector it is given.
  /// The vector belongs to a recycled heap span, so short builds allocate
  /// nothing once the document is warm; `collect` may build other commands.
  template <typename F>
  CommandRef<CommandSpan> build_span(F&& collect, bool reverse = false);

  /// The span's elements with `separator` between them (and after the last
  /// with `trailing`), in place. An inline span that outgrows six handles
  /// moves to a new heap span and is recycled: keep only the result.
  CommandRef<CommandSpan> intersperse(CommandRef<CommandSpan>&& span, const CommandRef<>& separator,
                                      bool trailing = false);

  /// `base` followed by `items` as a fill, grown in place when `base` is a
  /// fill. A fill may move to a new command and the old one be recycled:
  /// keep only the result.
  CommandRef<> fill_append(const CommandRef<>& base, std::span<const CommandRef<>> items, bool reverse = false);
  CommandRef<> fill_append(const CommandRef<>& base, std::initializer_list<CommandRef<>> items, bool reverse = false);
  CommandRef<> fill_append(const CommandRef<>& base, std::span<const CommandHandle> items, bool reverse = false);

  // ---- Printing ------------------------------------------------------------

  /// A new reusable printer (pprinter/print.hpp).
  [[nodiscard]] std::unique_ptr<Printer> make_printer() const;

 private:
  template <typename T>
  friend class CommandRef;

  template <typename A>
  CommandRef<> make(A&& value);
  [[nodiscard]] CommandRef<> byte_text(char c) const;
  CommandRef<> group_of_span(CommandHandle span, std::span<const CommandHandle> states, GroupOptions options);
  CommandRef<CommandSpan> span_of(std::span<const CommandHandle> items, bool reverse);
  CommandRef<> fill_append_checked(const CommandRef<>& base, std::span<const CommandHandle> items, bool reverse);
  // build_span's steps around the caller's callback.
  CommandHandle begin_span_build();
  std::pmr::vector<CommandHandle>& span_build_vector(CommandHandle heap);
  void abandon_span_build(CommandHandle heap) noexcept;
  CommandRef<CommandSpan> finish_span_build(CommandHandle heap, bool reverse);

  Ref<Data> data_;
};

}  // namespace vorlan::pprinter

#include "pprinter/command_refs.hpp"
