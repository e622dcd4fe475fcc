#include "basic_parser/tree_sitter.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <limits>
#include <type_traits>

#include <gsl/narrow>

#include "core/utility.hpp"
#include "grammars/runtime/internals.h"

// The runtime's current free function. It is public in the runtime (alloc.h)
// but not declared by api.h; memory the runtime hands over (node strings,
// range arrays, lookahead iterators) must go back through it, because
// ts_set_allocator may have replaced the C library's free.
extern "C" void (*ts_current_free)(void*);

namespace tree_sitter {

// The plain records are the runtime's records: spans over runtime arrays are
// reinterpreted in place.
#define VORLAN_SAME_LAYOUT(ours, theirs, ...)                                                    \
  static_assert(std::is_standard_layout_v<ours> && std::is_trivially_copyable_v<ours>);         \
  static_assert(sizeof(ours) == sizeof(theirs) && alignof(ours) == alignof(theirs))
VORLAN_SAME_LAYOUT(Point, TSPoint);
VORLAN_SAME_LAYOUT(Range, TSRange);
VORLAN_SAME_LAYOUT(InputEdit, TSInputEdit);
VORLAN_SAME_LAYOUT(LanguageMetadata, TSLanguageMetadata);
VORLAN_SAME_LAYOUT(Symbol, TSSymbol);
#undef VORLAN_SAME_LAYOUT
static_assert(offsetof(Point, column) == offsetof(TSPoint, column));
static_assert(offsetof(Range, end_point) == offsetof(TSRange, end_point));
static_assert(offsetof(Range, start_byte) == offsetof(TSRange, start_byte));
static_assert(offsetof(Range, end_byte) == offsetof(TSRange, end_byte));
static_assert(offsetof(InputEdit, new_end_byte) == offsetof(TSInputEdit, new_end_byte));
static_assert(offsetof(InputEdit, new_end_point) == offsetof(TSInputEdit, new_end_point));
static_assert(offsetof(LanguageMetadata, patch) == offsetof(TSLanguageMetadata, patch_version));
static_assert(sizeof(Node) == sizeof(TSNode) && std::is_trivially_copyable_v<Node>);

namespace detail {

std::uint32_t narrow_length(std::size_t length) { return gsl::narrow<std::uint32_t>(length); }

void runtime_free(void* memory) noexcept { ts_current_free(memory); }

namespace {

// Point arithmetic of the runtime: adding a relative extent, and the extent
// between two points (0 columns when b is past a on the same row).
constexpr Point point_add(Point a, Point b) noexcept {
  if (b.row > 0) return {a.row + b.row, b.column};
  return {a.row, a.column + b.column};
}
constexpr Point point_sub(Point a, Point b) noexcept {
  if (a.row > b.row) return {a.row - b.row, a.column};
  return {0, a.column >= b.column ? a.column - b.column : 0};
}
constexpr Point point_max{std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<std::uint32_t>::max()};
constexpr std::uint32_t byte_max = std::numeric_limits<std::uint32_t>::max();

// Shifts a position at or after the old end by the edit's growth; a result
// that wraps around saturates at the maximum.
void shift_past_edit(Point& point, std::uint32_t& byte, const InputEdit& e) noexcept {
  const std::uint32_t shifted = e.new_end_byte + (byte - e.old_end_byte);
  if (shifted < e.new_end_byte) {
    byte = byte_max;
    point = point_max;
    return;
  }
  byte = shifted;
  point = point_add(e.new_end_point, point_sub(point, e.old_end_point));
}

}  // namespace

}  // namespace detail

void edit(Point& point, std::uint32_t& byte, const InputEdit& e) noexcept {
  if (byte >= e.old_end_byte) {
    detail::shift_past_edit(point, byte, e);
  } else if (byte > e.start_byte) {
    byte = e.new_end_byte;
    point = e.new_end_point;
  }
}

void edit(Range& range, const InputEdit& e) noexcept {
  if (range.end_byte >= e.old_end_byte) {
    if (range.end_byte != detail::byte_max) detail::shift_past_edit(range.end_point, range.end_byte, e);
  } else if (range.end_byte > e.start_byte) {
    range.end_byte = e.start_byte;
    range.end_point = e.start_point;
  }
  if (range.start_byte >= e.old_end_byte) {
    detail::shift_past_edit(range.start_point, range.start_byte, e);
  } else if (range.start_byte > e.start_byte) {
    range.start_byte = e.start_byte;
    range.start_point = e.start_point;
  }
}

// ---------------------------------------------------------------------------
// LanguageRef

std::optional<Symbol> LanguageRef::symbol_for_name(std::string_view name, bool named) const {
  const std::uint32_t length = detail::narrow_length(name.size());
  const TSLanguage* language = checked();
  // The runtime compares with strncmp: a name with a NUL inside would match
  // a shorter symbol name and then read past that name's terminator.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  constexpr std::string_view error_name = "ERROR";
  if (named && name.size() < error_name.size() && error_name.starts_with(name)) {
    // The runtime takes every prefix of "ERROR" ("", "E", "ERR") for the
    // error symbol. Look such names up by their full text instead; the first
    // matching id in id order is the public symbol of that name.
    const std::uint32_t count = ts_language_symbol_count(language);
    for (std::uint32_t id = 0; id < count; ++id) {
      const auto type = ts_language_symbol_type(language, static_cast<TSSymbol>(id));
      if (type != TSSymbolTypeRegular && type != TSSymbolTypeSupertype) continue;
      const char* candidate = ts_language_symbol_name(language, static_cast<TSSymbol>(id));
      if (candidate != nullptr && name == candidate) return Symbol(static_cast<std::uint16_t>(id));
    }
    return std::nullopt;
  }
  const TSSymbol symbol = ts_language_symbol_for_name(language, name.data(), length, named);
  if (symbol == 0) return std::nullopt;
  return Symbol(symbol);
}

SymbolType LanguageRef::symbol_type(Symbol symbol) const noexcept {
  const TSLanguage* language = checked();
  // The runtime reads the metadata table without a bounds check.
  if (symbol != error_symbol && symbol != error_repeat_symbol) {
    VORLAN_CHECK_INDEX(symbol.value(), ts_language_symbol_count(language));
  }
  return static_cast<SymbolType>(ts_language_symbol_type(language, symbol.value()));
}

bool LanguageRef::is_terminal(Symbol symbol) const noexcept {
  return symbol.value() < vorlan_ts_language_token_count(checked());
}

std::optional<FieldId> LanguageRef::field_id_for_name(std::string_view name) const {
  const std::uint32_t length = detail::narrow_length(name.size());
  const TSLanguage* language = checked();
  // See symbol_for_name: the runtime's strncmp would read past a field name.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  const TSFieldId field = ts_language_field_id_for_name(language, name.data(), length);
  if (field == 0) return std::nullopt;
  return FieldId(field);
}

Span<const Symbol> LanguageRef::supertypes() const noexcept {
  std::uint32_t length = 0;
  const TSSymbol* symbols = ts_language_supertypes(checked(), &length);
  if (symbols == nullptr) return {};
  return {reinterpret_cast<const Symbol*>(symbols), length};
}

Span<const Symbol> LanguageRef::subtypes(Symbol supertype) const noexcept {
  std::uint32_t length = 0;
  const TSLanguage* language = checked();
  if (supertype != error_symbol && supertype != error_repeat_symbol &&
      supertype.value() >= ts_language_symbol_count(language)) {
    return {};
  }
  const TSSymbol* symbols = ts_language_subtypes(language, supertype.value(), &length);
  if (symbols == nullptr) return {};
  return {reinterpret_cast<const Symbol*>(symbols), length};
}

std::optional<LanguageMetadata> LanguageRef::metadata() const noexcept {
  const TSLanguageMetadata* metadata = ts_language_metadata(checked());
  if (metadata == nullptr) return std::nullopt;
  return LanguageMetadata{metadata->major_version, metadata->minor_version, metadata->patch_version};
}

StateId LanguageRef::next_state(StateId state, Symbol symbol) const noexcept {
  const TSLanguage* language = checked();
  // The runtime indexes its parse tables with both values unchecked.
  if (state.value() >= ts_language_state_count(language)) return StateId(0);
  if (symbol != error_symbol && symbol != error_repeat_symbol &&
      symbol.value() >= ts_language_symbol_count(language)) {
    return StateId(0);
  }
  return StateId(ts_language_next_state(language, state.value(), symbol.value()));
}

std::optional<LookaheadIterator> LanguageRef::lookahead(StateId state) const noexcept {
  TSLookaheadIterator* iterator = ts_lookahead_iterator_new(checked(), state.value());
  if (iterator == nullptr) return std::nullopt;
  return LookaheadIterator(iterator);
}

// ---------------------------------------------------------------------------
// Node

std::optional<Node> Node::child_by_field_name(std::string_view name) const {
  const std::uint32_t length = detail::narrow_length(name.size());
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  return maybe_node(ts_node_child_by_field_name(raw_, name.data(), length));
}

// ---------------------------------------------------------------------------
// Tree

Tree::Tree(TSTree* tree) noexcept : tree_(tree) {
  if (tree_ == nullptr) [[unlikely]]
    vorlan::detail::terminate_on_null();
}

Tree::Tree(const Tree& other) noexcept : Tree(ts_tree_copy(other.tree_)) {}

Tree& Tree::operator=(const Tree& other) noexcept {
  if (this != &other && tree_ != other.tree_) {
    if (tree_ != nullptr) ts_tree_delete(tree_);
    tree_ = ts_tree_copy(other.tree_);
    if (tree_ == nullptr) [[unlikely]]
      vorlan::detail::terminate_on_null();
  }
  return *this;
}

Tree::~Tree() {
  if (tree_ != nullptr) ts_tree_delete(tree_);
}

OwningArray<Range> Tree::included_ranges() const noexcept {
  std::uint32_t length = 0;
  TSRange* ranges = ts_tree_included_ranges(tree_, &length);
  return {reinterpret_cast<Range*>(ranges), length};
}

OwningArray<Range> Tree::get_changed_ranges(const Tree& new_tree) const noexcept {
  std::uint32_t length = 0;
  TSRange* ranges = ts_tree_get_changed_ranges(tree_, new_tree.tree_, &length);
  return {reinterpret_cast<Range*>(ranges), length};
}

bool Tree::print_dot_graph(int fd) const noexcept {
  // The runtime duplicates the descriptor and writes through fdopen without
  // checking either; a closed descriptor would make it write to a null FILE.
  if (fd < 0 || ::fcntl(fd, F_GETFD) == -1) return false;
  ts_tree_print_dot_graph(tree_, fd);
  return true;
}

bool Tree::shares_root(const TSTree* other) const noexcept { return vorlan_ts_tree_shares_root(tree_, other); }

// ---------------------------------------------------------------------------
// TreeCursor

bool TreeCursor::goto_previous_sibling() noexcept {
  // At the cursor's top there are no siblings within reach. (Asking the
  // runtime for the depth would walk its whole stack: O(depth) per step.)
  const Node target = current_node();
  if (!goto_parent()) return false;
  goto_first_child();
  std::uint32_t index = 0;
  while (current_node() != target) {
    if (!goto_next_sibling()) [[unlikely]]
      VORLAN_UNREACHABLE();  // the node is a child of its parent
    ++index;
  }
  if (index == 0) return false;  // the first child: back where it started
  goto_parent();
  goto_first_child();
  for (std::uint32_t i = 1; i < index; ++i) goto_next_sibling();
  return true;
}

// ---------------------------------------------------------------------------
// FieldTracker

std::optional<FieldId> FieldTracker::current_field_id(const TreeCursor& cursor) noexcept {
  const TSTreeCursor* raw = cursor.raw();
  const std::uint32_t count = vorlan_ts_tree_cursor_level_count(raw);
  if (count <= 1) return std::nullopt;  // the cursor's top stands in no field of its walk
  const VorlanCursorLevel top = vorlan_ts_tree_cursor_level(raw, count - 1);
  if (top.extra) return std::nullopt;
  if (top.field != 0) return FieldId(top.field);
  try {
    const std::uint16_t field = handed_down(cursor, count - 2);
    if (field == 0) return std::nullopt;
    return FieldId(field);
  } catch (const std::bad_alloc&) {
    levels_.clear();
    return cursor.current_field_id();
  }
}

// What level `index` hands down: its own field, else what its parent hands
// down, up to the first visible level (or an extra), which hands down
// nothing. Climbs only as far as the first level whose entry is still
// valid, then fills the entries on the way back down.
std::uint16_t FieldTracker::handed_down(const TreeCursor& cursor, std::uint32_t index) {
  const TSTreeCursor* raw = cursor.raw();
  if (levels_.size() <= index) levels_.resize(std::size_t{index} + 1);
  std::uint32_t level = index;
  std::uint16_t field = 0;
  for (;; --level) {
    if (level == 0) break;  // the walk's own node: its field is its parent walk's
    const VorlanCursorLevel here = vorlan_ts_tree_cursor_level(raw, level);
    if (levels_[level].key == here.key) {
      field = levels_[level].handed_down;
      break;
    }
    levels_[level].key = here.key;
    if (here.visible || here.extra) {
      levels_[level].handed_down = 0;
      break;
    }
    if (here.field != 0) {
      field = here.field;
      levels_[level].handed_down = field;
      break;
    }
  }
  for (std::uint32_t above = level + 1; above <= index; ++above) levels_[above].handed_down = field;
  return field;
}

// ---------------------------------------------------------------------------
// Parser

namespace {

void log_trampoline(void* payload, TSLogType type, const char* message) {
  if (message == nullptr || *message == '\0') return;
  (*static_cast<Parser::Logger*>(payload))(static_cast<LogType>(type), std::string_view(message));
}

}  // namespace

Parser::Parser() noexcept : parser_(ts_parser_new()) {
  if (parser_ == nullptr) [[unlikely]]
    vorlan::detail::terminate_on_null();
}

Parser::~Parser() {
  if (parser_ == nullptr) return;
  // The runtime's delete neither closes the dot-graph file nor knows about
  // the logging callable: close the file, unhook and destroy the callable,
  // then delete the parser.
  ts_parser_print_dot_graphs(parser_, -1);
  ts_parser_set_logger(parser_, TSLogger{nullptr, nullptr});
  logger_.reset();
  ts_parser_delete(parser_);
}

std::optional<LanguageRef> Parser::language() const noexcept {
  const TSLanguage* language = ts_parser_language(parser_);
  if (language == nullptr) return std::nullopt;
  return LanguageRef(language);
}

bool Parser::set_included_ranges(std::span<const Range> ranges) {
  const std::uint32_t count = detail::narrow_length(ranges.size());
  return ts_parser_set_included_ranges(parser_, reinterpret_cast<const TSRange*>(ranges.data()), count);
}

Span<const Range> Parser::included_ranges() const noexcept {
  std::uint32_t count = 0;
  const TSRange* ranges = ts_parser_included_ranges(parser_, &count);
  if (ranges == nullptr) return {};
  return {reinterpret_cast<const Range*>(ranges), count};
}

namespace {

std::optional<Tree> adopt_tree(TSTree* tree) noexcept {
  if (tree == nullptr) return std::nullopt;
  return Tree(tree);
}

}  // namespace

std::optional<Tree> Parser::parse(const Tree* old_tree, TSInput input) noexcept {
  return adopt_tree(ts_parser_parse(parser_, old_tree ? old_tree->get() : nullptr, input));
}

std::optional<Tree> Parser::parse_with_options(const Tree* old_tree, TSInput input, TSParseOptions options) noexcept {
  return adopt_tree(ts_parser_parse_with_options(parser_, old_tree ? old_tree->get() : nullptr, input, options));
}

std::optional<Tree> Parser::parse_string(std::string_view text, const Tree* old_tree) {
  const std::uint32_t length = detail::narrow_length(text.size());
  return adopt_tree(ts_parser_parse_string(parser_, old_tree ? old_tree->get() : nullptr, text.data(), length));
}

std::optional<Tree> Parser::parse_string_encoding(std::string_view text, const Tree* old_tree,
                                                  InputEncoding encoding) {
  const std::uint32_t length = detail::narrow_length(text.size());
  return adopt_tree(ts_parser_parse_string_encoding(parser_, old_tree ? old_tree->get() : nullptr, text.data(),
                                                    length, static_cast<TSInputEncoding>(encoding)));
}

void Parser::set_logger(Logger logger) {
  // Unhook first, so the runtime never sees a destroyed callable.
  ts_parser_set_logger(parser_, TSLogger{nullptr, nullptr});
  logger_.reset();
  if (!logger) return;
  logger_ = std::make_unique<Logger>(std::move(logger));
  ts_parser_set_logger(parser_, TSLogger{logger_.get(), &log_trampoline});
}

bool Parser::print_dot_graphs(int fd) noexcept {
  if (fd < 0) {
    ts_parser_print_dot_graphs(parser_, -1);
    return true;
  }
  // The runtime takes the descriptor over and closes it with its FILE; give
  // it a duplicate so that the caller's descriptor (perhaps standard error)
  // stays open.
  const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (duplicate < 0) return false;
  ts_parser_print_dot_graphs(parser_, duplicate);
  return true;
}

// ---------------------------------------------------------------------------
// LookaheadIterator

LookaheadIterator::LookaheadIterator(TSLookaheadIterator* iterator) noexcept : iterator_(iterator) {
  if (iterator_ == nullptr) [[unlikely]]
    vorlan::detail::terminate_on_null();
}

LookaheadIterator::~LookaheadIterator() {
  if (iterator_ != nullptr) ts_lookahead_iterator_delete(iterator_);
}

// ---------------------------------------------------------------------------

void set_allocator(void* (*new_malloc)(std::size_t), void* (*new_calloc)(std::size_t, std::size_t),
                   void* (*new_realloc)(void*, std::size_t), void (*new_free)(void*)) noexcept {
  ts_set_allocator(new_malloc, new_calloc, new_realloc, new_free);
}

}  // namespace tree_sitter
