// The syntax-tree layer: value types over the tree-sitter C runtime (ABI 15).
//
// Everything in vorlan that reads a syntax tree goes through this header;
// only basic_parser/ and grammars/ include <tree_sitter/api.h>. The layer
//  - turns raw handles into types with clear ownership (Tree, TreeCursor,
//    Parser, LookaheadIterator own their runtime object; Node is a value);
//  - never hands out the runtime's null node: anything that can find nothing
//    returns std::optional<Node> (see `maybe_node`);
//  - turns C strings into std::string_view (optional where the runtime may
//    give none) and the runtime's "0 means none" ids into optionals;
//  - rejects string and span arguments of 4 GiB or more with
//    gsl::narrowing_error before the runtime sees a truncated length;
//  - adds the navigation the runtime lacks (next/previous leaf, child and
//    sibling iterators, goto_node), in tree_sitter_navigation.hpp.
//
// Threads: handles carry no locks; use each handle from one thread at a time.
// A Node is only valid while its tree lives.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <tree_sitter/api.h>

#include "core/contract.hpp"

namespace tree_sitter {

namespace detail {

/// A 16-bit grammar id with equality, ordering and a hash. `Tag` only keeps
/// symbols, fields and states apart.
template <typename Tag>
class Id16 {
 public:
  constexpr Id16() noexcept = default;
  constexpr explicit Id16(std::uint16_t value) noexcept : value_(value) {}

  [[nodiscard]] constexpr std::uint16_t value() const noexcept { return value_; }

  friend constexpr bool operator==(Id16, Id16) noexcept = default;
  friend constexpr auto operator<=>(Id16, Id16) noexcept = default;
  /// Boost.Hash hook (Boost.Unordered's flat maps mix the bits themselves).
  friend constexpr std::size_t hash_value(Id16 id) noexcept { return id.value_; }

 private:
  std::uint16_t value_ = 0;
};

struct SymbolTag;
struct FieldIdTag;
struct StateIdTag;

/// Checked length for the runtime's 32-bit length parameters.
/// Throws gsl::narrowing_error for 4 GiB or more.
[[nodiscard]] std::uint32_t narrow_length(std::size_t length);

/// Releases memory that the runtime allocated, with the runtime's own free
/// function (which `set_allocator` may have replaced).
void runtime_free(void* memory) noexcept;

}  // namespace detail

/// A grammar symbol id. Ids are per grammar: never compare them across
/// grammars, look them up by name.
using Symbol = detail::Id16<detail::SymbolTag>;
/// A grammar field id. 0 means "no field" and is never handed out as a value.
using FieldId = detail::Id16<detail::FieldIdTag>;
/// A parse state.
using StateId = detail::Id16<detail::StateIdTag>;

/// The runtime's error symbol, type name "ERROR".
inline constexpr Symbol error_symbol{65535};
/// The runtime's hidden error-repeat symbol, "_ERROR".
inline constexpr Symbol error_repeat_symbol{65534};

// ---------------------------------------------------------------------------
// Plain records, laid out exactly as the runtime's (checked in the .cpp).

/// A position: row and column, both 0-based, the column in bytes.
struct Point {
  std::uint32_t row = 0;
  std::uint32_t column = 0;

  /// By row, then column.
  friend constexpr auto operator<=>(const Point&, const Point&) noexcept = default;
};

/// A source range. Ranges compare by start byte, then end byte; their points
/// take no part in the comparison.
struct Range {
  Point start_point;
  Point end_point;
  std::uint32_t start_byte = 0;
  std::uint32_t end_byte = 0;

  friend constexpr bool operator==(const Range& a, const Range& b) noexcept {
    return a.start_byte == b.start_byte && a.end_byte == b.end_byte;
  }
  friend constexpr std::strong_ordering operator<=>(const Range& a, const Range& b) noexcept {
    if (const auto c = a.start_byte <=> b.start_byte; c != 0) return c;
    return a.end_byte <=> b.end_byte;
  }
};

/// One edit of the source: the bytes [start_byte, old_end_byte) were replaced
/// by [start_byte, new_end_byte).
struct InputEdit {
  std::uint32_t start_byte = 0;
  std::uint32_t old_end_byte = 0;
  std::uint32_t new_end_byte = 0;
  Point start_point;
  Point old_end_point;
  Point new_end_point;
};

/// The version a grammar declares in its tree-sitter.json.
struct LanguageMetadata {
  std::uint8_t major = 0;
  std::uint8_t minor = 0;
  std::uint8_t patch = 0;

  friend constexpr bool operator==(const LanguageMetadata&, const LanguageMetadata&) noexcept = default;
};

/// What the runtime's symbol metadata says about a symbol.
enum class SymbolType : std::uint8_t {
  regular = TSSymbolTypeRegular,      ///< visible and named: a node type
  anonymous = TSSymbolTypeAnonymous,  ///< visible, unnamed: a keyword or punctuation token
  supertype = TSSymbolTypeSupertype,  ///< an invisible supertype
  auxiliary = TSSymbolTypeAuxiliary,  ///< everything else (hidden rules, "_ERROR")
};

enum class InputEncoding : std::uint8_t {
  utf8 = TSInputEncodingUTF8,
  utf16le = TSInputEncodingUTF16LE,
  utf16be = TSInputEncodingUTF16BE,
  custom = TSInputEncodingCustom,
};

enum class LogType : std::uint8_t { parse = TSLogTypeParse, lex = TSLogTypeLex };

[[nodiscard]] constexpr TSPoint to_raw(Point p) noexcept { return {p.row, p.column}; }
[[nodiscard]] constexpr Point from_raw(TSPoint p) noexcept { return {p.row, p.column}; }
[[nodiscard]] constexpr TSInputEdit to_raw(const InputEdit& e) noexcept {
  return {e.start_byte,      e.old_end_byte,          e.new_end_byte,
          to_raw(e.start_point), to_raw(e.old_end_point), to_raw(e.new_end_point)};
}
[[nodiscard]] constexpr TSRange to_raw(const Range& r) noexcept {
  return {to_raw(r.start_point), to_raw(r.end_point), r.start_byte, r.end_byte};
}
[[nodiscard]] constexpr Range from_raw(const TSRange& r) noexcept {
  return {from_raw(r.start_point), from_raw(r.end_point), r.start_byte, r.end_byte};
}

/// Moves a position (with its byte offset) across an edit, as the runtime
/// moves a node's start: positions at or after the old end shift by the
/// edit's growth; positions strictly inside the replaced text move to the new
/// end; positions at or before the edit's start stay.
void edit(Point& point, std::uint32_t& byte, const InputEdit& edit) noexcept;
/// Moves a range across an edit, as the runtime moves a tree's included
/// ranges: an end of UINT32_MAX ("to the end") stays; a shift that would
/// overflow saturates at UINT32_MAX; a start or end strictly inside the
/// replaced text moves to the edit's start.
void edit(Range& range, const InputEdit& edit) noexcept;

// ---------------------------------------------------------------------------
// Views and owned memory.

/// A view over one of the runtime's arrays (ranges, supertypes, captures, ...)
/// whose `at` checks the index: an index not below the size is the contract
/// failure "Index {} is out of bounds for size {}".
template <typename T>
class Span : public std::span<T> {
 public:
  using std::span<T>::span;
  constexpr Span() noexcept = default;
  constexpr Span(std::span<T> s) noexcept : std::span<T>(s) {}  // NOLINT: implicit by design

  [[nodiscard]] constexpr T& at(std::size_t index) const {
    VORLAN_CHECK_INDEX(index, this->size());
    return (*this)[index];
  }
  [[nodiscard]] constexpr Span first(std::size_t count) const { return Span(std::span<T>::first(count)); }
  [[nodiscard]] constexpr Span last(std::size_t count) const { return Span(std::span<T>::last(count)); }
  [[nodiscard]] constexpr Span subspan(std::size_t offset, std::size_t count = std::dynamic_extent) const {
    return Span(std::span<T>::subspan(offset, count));
  }
};

/// An array the runtime allocated and the caller owns (the included ranges of
/// a tree, the changed ranges of two trees). Move-only; released with the
/// runtime's free function.
template <typename T>
class OwningArray {
 public:
  constexpr OwningArray() noexcept = default;
  /// Adopts `data` (may be null when `size` is 0).
  OwningArray(T* data, std::uint32_t size) noexcept : data_(data), size_(data ? size : 0) {}
  OwningArray(OwningArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  OwningArray& operator=(OwningArray&& other) noexcept {
    if (this != &other) {
      reset();
      data_ = std::exchange(other.data_, nullptr);
      size_ = std::exchange(other.size_, 0);
    }
    return *this;
  }
  OwningArray(const OwningArray&) = delete;
  OwningArray& operator=(const OwningArray&) = delete;
  ~OwningArray() { reset(); }

  void reset() noexcept {
    if (data_ != nullptr) detail::runtime_free(data_);
    data_ = nullptr;
    size_ = 0;
  }

  [[nodiscard]] Span<T> span() const noexcept { return {data_, size_}; }
  [[nodiscard]] T* data() const noexcept { return data_; }
  [[nodiscard]] std::uint32_t size() const noexcept { return size_; }
  [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
  [[nodiscard]] T* begin() const noexcept { return data_; }
  [[nodiscard]] T* end() const noexcept { return data_ + size_; }
  [[nodiscard]] T& at(std::size_t index) const { return span().at(index); }

 private:
  T* data_ = nullptr;
  std::uint32_t size_ = 0;
};

/// A NUL-terminated string the runtime allocated (the S-expression of a
/// node). Move-only; released with the runtime's free function.
class OwnedString {
 public:
  constexpr OwnedString() noexcept = default;
  /// Adopts `text` (may be null: an empty string).
  explicit OwnedString(char* text) noexcept : text_(text) {}
  OwnedString(OwnedString&& other) noexcept : text_(std::exchange(other.text_, nullptr)) {}
  OwnedString& operator=(OwnedString&& other) noexcept {
    if (this != &other) {
      reset();
      text_ = std::exchange(other.text_, nullptr);
    }
    return *this;
  }
  OwnedString(const OwnedString&) = delete;
  OwnedString& operator=(const OwnedString&) = delete;
  ~OwnedString() { reset(); }

  void reset() noexcept {
    if (text_ != nullptr) detail::runtime_free(text_);
    text_ = nullptr;
  }
  /// Gives up ownership: the caller frees the text with the runtime's free.
  [[nodiscard]] char* release() noexcept { return std::exchange(text_, nullptr); }

  [[nodiscard]] std::string_view view() const noexcept { return text_ ? std::string_view(text_) : std::string_view(); }
  [[nodiscard]] const char* c_str() const noexcept { return text_ ? text_ : ""; }
  operator std::string_view() const noexcept { return view(); }  // NOLINT: implicit by design

  friend bool operator==(const OwnedString& a, std::string_view b) noexcept { return a.view() == b; }

 private:
  char* text_ = nullptr;
};

class LookaheadIterator;
class Node;

// ---------------------------------------------------------------------------
// Languages.

/// A reference to a runtime language record. Built from the pointer that a
/// grammar's entry function returns (`tree_sitter_kerml()`). Copying takes a
/// runtime reference (ts_language_copy) and destruction drops it; for the
/// built-in grammars both do nothing. A moved-from or default-constructed
/// reference holds no language; calling anything but `get`, comparison,
/// assignment or `swap` on it is a contract failure.
class LanguageRef {
 public:
  constexpr LanguageRef() noexcept = default;
  /// Takes a reference on `language` (nothing for static records).
  explicit LanguageRef(const TSLanguage* language) noexcept
      : language_(language ? ts_language_copy(language) : nullptr) {}
  LanguageRef(const LanguageRef& other) noexcept : LanguageRef(other.language_) {}
  LanguageRef(LanguageRef&& other) noexcept : language_(std::exchange(other.language_, nullptr)) {}
  LanguageRef& operator=(LanguageRef other) noexcept {
    swap(other);
    return *this;
  }
  ~LanguageRef() {
    if (language_ != nullptr) ts_language_delete(language_);
  }
  void swap(LanguageRef& other) noexcept { std::swap(language_, other.language_); }
  friend void swap(LanguageRef& a, LanguageRef& b) noexcept { a.swap(b); }

  [[nodiscard]] const TSLanguage* get() const noexcept { return language_; }
  explicit operator bool() const noexcept { return language_ != nullptr; }
  /// The same language record.
  friend bool operator==(const LanguageRef& a, const LanguageRef& b) noexcept { return a.language_ == b.language_; }

  /// Symbols plus aliases: every id below this has a name.
  [[nodiscard]] std::uint32_t symbol_count() const noexcept { return ts_language_symbol_count(checked()); }
  [[nodiscard]] std::uint32_t state_count() const noexcept { return ts_language_state_count(checked()); }
  [[nodiscard]] std::uint32_t version() const noexcept { return ts_language_abi_version(checked()); }
  [[nodiscard]] std::uint32_t abi_version() const noexcept { return ts_language_abi_version(checked()); }

  /// "ERROR" for 65535, "_ERROR" for 65534, empty for an id not below
  /// `symbol_count`.
  [[nodiscard]] std::optional<std::string_view> symbol_name(Symbol symbol) const noexcept {
    return to_view(ts_language_symbol_name(checked(), symbol.value()));
  }
  /// The (public) symbol of a visible symbol or supertype with exactly this
  /// name; "ERROR" with `named` is the error symbol 65535. A name the grammar
  /// lacks gives an empty optional, never 0. Throws gsl::narrowing_error for
  /// a name of 4 GiB or more.
  [[nodiscard]] std::optional<Symbol> symbol_for_name(std::string_view name, bool named) const;
  /// The symbol's type by its metadata. Precondition: the id is below
  /// `symbol_count` or is one of the two error symbols.
  [[nodiscard]] SymbolType symbol_type(Symbol symbol) const noexcept;
  /// Whether the symbol is a token (the end of input included), not a
  /// nonterminal; false for the error symbols and aliases.
  [[nodiscard]] bool is_terminal(Symbol symbol) const noexcept;

  [[nodiscard]] std::uint32_t field_count() const noexcept { return ts_language_field_count(checked()); }
  /// Empty for 0 and for ids above `field_count`.
  [[nodiscard]] std::optional<std::string_view> field_name_for_id(FieldId field) const noexcept {
    return to_view(ts_language_field_name_for_id(checked(), field.value()));
  }
  /// Empty when the grammar has no such field. Throws gsl::narrowing_error
  /// for a name of 4 GiB or more.
  [[nodiscard]] std::optional<FieldId> field_id_for_name(std::string_view name) const;

  [[nodiscard]] Span<const Symbol> supertypes() const noexcept;
  [[nodiscard]] Span<const Symbol> subtypes(Symbol supertype) const noexcept;
  [[nodiscard]] std::optional<LanguageMetadata> metadata() const noexcept;
  /// "kerml", "sysml".
  [[nodiscard]] std::optional<std::string_view> name() const noexcept { return to_view(ts_language_name(checked())); }
  /// The state after `symbol` in `state`; 0 for a state or symbol out of range.
  [[nodiscard]] StateId next_state(StateId state, Symbol symbol) const noexcept;
  [[nodiscard]] bool is_wasm() const noexcept { return ts_language_is_wasm(checked()); }
  /// The symbols valid in `state`; empty when the state is out of range.
  [[nodiscard]] std::optional<LookaheadIterator> lookahead(StateId state) const noexcept;

 private:
  [[nodiscard]] const TSLanguage* checked() const noexcept {
    VORLAN_PRECONDITION_MSG(language_ != nullptr, "The language reference holds no language");
    return language_;
  }
  [[nodiscard]] static std::optional<std::string_view> to_view(const char* text) noexcept {
    if (text == nullptr) return std::nullopt;
    return std::string_view(text);
  }

  const TSLanguage* language_ = nullptr;
};

// ---------------------------------------------------------------------------
// Nodes.

/// A syntax node: the runtime's node value (four context words, the node's
/// identity pointer, the tree pointer), copied freely. Never the null node.
/// Valid only while its tree lives.
///
/// `==` is identity (the same node of the same tree). `<=>` (and `compare`)
/// is source order: by start byte, then end byte, so a node and its only
/// child are equivalent in order but not equal.
class Node {
 public:
  /// Wraps a runtime node. Precondition: not the null node (use `maybe_node`
  /// for a node that may be null).
  static Node from_raw(TSNode raw) noexcept {
    VORLAN_PRECONDITION_MSG(raw.id != nullptr, "The null node is no node");
    return Node(raw);
  }

  // Identity and type.
  [[nodiscard]] const void* id() const noexcept { return raw_.id; }
  [[nodiscard]] const TSTree* tree() const noexcept { return raw_.tree; }
  [[nodiscard]] std::string_view type() const noexcept { return ts_node_type(raw_); }
  [[nodiscard]] Symbol symbol() const noexcept { return Symbol(ts_node_symbol(raw_)); }
  /// Type and symbol ignoring aliases.
  [[nodiscard]] std::string_view grammar_type() const noexcept { return ts_node_grammar_type(raw_); }
  [[nodiscard]] Symbol grammar_symbol() const noexcept { return Symbol(ts_node_grammar_symbol(raw_)); }
  [[nodiscard]] LanguageRef language() const noexcept { return LanguageRef(ts_node_language(raw_)); }
  [[nodiscard]] TSNode raw() const noexcept { return raw_; }

  // Position.
  [[nodiscard]] std::uint32_t start_byte() const noexcept { return ts_node_start_byte(raw_); }
  [[nodiscard]] std::uint32_t end_byte() const noexcept { return ts_node_end_byte(raw_); }
  [[nodiscard]] Point start_point() const noexcept { return tree_sitter::from_raw(ts_node_start_point(raw_)); }
  [[nodiscard]] Point end_point() const noexcept { return tree_sitter::from_raw(ts_node_end_point(raw_)); }

  // Flags and states.
  [[nodiscard]] bool is_named() const noexcept { return ts_node_is_named(raw_); }
  [[nodiscard]] bool is_missing() const noexcept { return ts_node_is_missing(raw_); }
  [[nodiscard]] bool is_extra() const noexcept { return ts_node_is_extra(raw_); }
  [[nodiscard]] bool has_changes() const noexcept { return ts_node_has_changes(raw_); }
  [[nodiscard]] bool has_error() const noexcept { return ts_node_has_error(raw_); }
  [[nodiscard]] bool is_error() const noexcept { return ts_node_is_error(raw_); }
  [[nodiscard]] StateId parse_state() const noexcept { return StateId(ts_node_parse_state(raw_)); }
  [[nodiscard]] StateId next_parse_state() const noexcept { return StateId(ts_node_next_parse_state(raw_)); }
  /// The node itself included: a leaf gives 1.
  [[nodiscard]] std::uint32_t descendant_count() const noexcept { return ts_node_descendant_count(raw_); }

  // Relatives.
  [[nodiscard]] std::optional<Node> parent() const noexcept;
  [[nodiscard]] std::optional<Node> child_with_descendant(Node descendant) const noexcept;
  [[nodiscard]] std::optional<Node> child(std::uint32_t index) const noexcept;
  [[nodiscard]] std::optional<Node> named_child(std::uint32_t index) const noexcept;
  [[nodiscard]] std::optional<Node> child_by_field_id(FieldId field) const noexcept;
  /// Throws gsl::narrowing_error for a name of 4 GiB or more.
  [[nodiscard]] std::optional<Node> child_by_field_name(std::string_view name) const;
  [[nodiscard]] std::optional<Node> next_sibling() const noexcept;
  [[nodiscard]] std::optional<Node> prev_sibling() const noexcept;
  [[nodiscard]] std::optional<Node> next_named_sibling() const noexcept;
  [[nodiscard]] std::optional<Node> prev_named_sibling() const noexcept;
  [[nodiscard]] std::optional<Node> first_child_for_byte(std::uint32_t byte) const noexcept;
  [[nodiscard]] std::optional<Node> first_named_child_for_byte(std::uint32_t byte) const noexcept;
  [[nodiscard]] std::optional<Node> descendant_for_byte_range(std::uint32_t start, std::uint32_t end) const noexcept;
  [[nodiscard]] std::optional<Node> descendant_for_point_range(Point start, Point end) const noexcept;
  [[nodiscard]] std::optional<Node> named_descendant_for_byte_range(std::uint32_t start,
                                                                    std::uint32_t end) const noexcept;
  [[nodiscard]] std::optional<Node> named_descendant_for_point_range(Point start, Point end) const noexcept;

  // Counts and field names.
  [[nodiscard]] std::uint32_t child_count() const noexcept { return ts_node_child_count(raw_); }
  [[nodiscard]] std::uint32_t named_child_count() const noexcept { return ts_node_named_child_count(raw_); }
  [[nodiscard]] std::optional<std::string_view> field_name_for_child(std::uint32_t index) const noexcept;
  [[nodiscard]] std::optional<std::string_view> field_name_for_named_child(std::uint32_t index) const noexcept;

  /// The node's S-expression, in memory the runtime allocated and the
  /// returned value owns.
  [[nodiscard]] OwnedString string() const { return OwnedString(ts_node_string(raw_)); }
  /// Adjusts this node value's position for an edit of the source.
  void edit(const InputEdit& edit) noexcept {
    const TSInputEdit raw_edit = to_raw(edit);
    ts_node_edit(&raw_, &raw_edit);
  }
  /// The node's bytes in `source`; an empty view when the node ends past the
  /// end of `source` (the source changed since the parse).
  [[nodiscard]] std::string_view text(std::string_view source) const noexcept {
    const std::uint32_t start = start_byte();
    const std::uint32_t end = end_byte();
    if (end > source.size() || start > end) return {};
    return source.substr(start, end - start);
  }

  friend bool operator==(const Node& a, const Node& b) noexcept {
    return a.raw_.id == b.raw_.id && a.raw_.tree == b.raw_.tree;
  }
  friend std::weak_ordering operator<=>(const Node& a, const Node& b) noexcept;

 private:
  friend std::optional<Node> maybe_node(TSNode raw) noexcept;
  explicit Node(TSNode raw) noexcept : raw_(raw) {}

  TSNode raw_;
};

/// The node, or empty for the runtime's null node.
[[nodiscard]] inline std::optional<Node> maybe_node(TSNode raw) noexcept {
  if (raw.id == nullptr) return std::nullopt;
  return Node(raw);
}

/// Source order: by start byte, then end byte.
[[nodiscard]] inline std::weak_ordering compare(const Node& a, const Node& b) noexcept {
  if (const auto c = a.start_byte() <=> b.start_byte(); c != 0) return c;
  return a.end_byte() <=> b.end_byte();
}
inline std::weak_ordering operator<=>(const Node& a, const Node& b) noexcept { return compare(a, b); }

inline std::optional<Node> Node::parent() const noexcept { return maybe_node(ts_node_parent(raw_)); }
inline std::optional<Node> Node::child_with_descendant(Node descendant) const noexcept {
  return maybe_node(ts_node_child_with_descendant(raw_, descendant.raw_));
}
inline std::optional<Node> Node::child(std::uint32_t index) const noexcept {
  return maybe_node(ts_node_child(raw_, index));
}
inline std::optional<Node> Node::named_child(std::uint32_t index) const noexcept {
  return maybe_node(ts_node_named_child(raw_, index));
}
inline std::optional<Node> Node::child_by_field_id(FieldId field) const noexcept {
  return maybe_node(ts_node_child_by_field_id(raw_, field.value()));
}
inline std::optional<Node> Node::next_sibling() const noexcept { return maybe_node(ts_node_next_sibling(raw_)); }
inline std::optional<Node> Node::prev_sibling() const noexcept { return maybe_node(ts_node_prev_sibling(raw_)); }
inline std::optional<Node> Node::next_named_sibling() const noexcept {
  return maybe_node(ts_node_next_named_sibling(raw_));
}
inline std::optional<Node> Node::prev_named_sibling() const noexcept {
  return maybe_node(ts_node_prev_named_sibling(raw_));
}
inline std::optional<Node> Node::first_child_for_byte(std::uint32_t byte) const noexcept {
  return maybe_node(ts_node_first_child_for_byte(raw_, byte));
}
inline std::optional<Node> Node::first_named_child_for_byte(std::uint32_t byte) const noexcept {
  return maybe_node(ts_node_first_named_child_for_byte(raw_, byte));
}
inline std::optional<Node> Node::descendant_for_byte_range(std::uint32_t start, std::uint32_t end) const noexcept {
  return maybe_node(ts_node_descendant_for_byte_range(raw_, start, end));
}
inline std::optional<Node> Node::descendant_for_point_range(Point start, Point end) const noexcept {
  return maybe_node(ts_node_descendant_for_point_range(raw_, to_raw(start), to_raw(end)));
}
inline std::optional<Node> Node::named_descendant_for_byte_range(std::uint32_t start,
                                                                 std::uint32_t end) const noexcept {
  return maybe_node(ts_node_named_descendant_for_byte_range(raw_, start, end));
}
inline std::optional<Node> Node::named_descendant_for_point_range(Point start, Point end) const noexcept {
  return maybe_node(ts_node_named_descendant_for_point_range(raw_, to_raw(start), to_raw(end)));
}
inline std::optional<std::string_view> Node::field_name_for_child(std::uint32_t index) const noexcept {
  const char* name = ts_node_field_name_for_child(raw_, index);
  if (name == nullptr) return std::nullopt;
  return std::string_view(name);
}
inline std::optional<std::string_view> Node::field_name_for_named_child(std::uint32_t index) const noexcept {
  const char* name = ts_node_field_name_for_named_child(raw_, index);
  if (name == nullptr) return std::nullopt;
  return std::string_view(name);
}

// ---------------------------------------------------------------------------
// Trees.

/// Owns one runtime tree; never holds null, except after being moved from
/// or released (then only assignment and destruction are allowed). Copying
/// is cheap: the runtime shares the tree's nodes and counts references.
class Tree {
 public:
  /// Adopts `tree`; a null tree (the runtime ran out of memory) ends the
  /// process.
  explicit Tree(TSTree* tree) noexcept;
  Tree(const Tree& other) noexcept;
  Tree& operator=(const Tree& other) noexcept;
  Tree(Tree&& other) noexcept : tree_(std::exchange(other.tree_, nullptr)) {}
  Tree& operator=(Tree&& other) noexcept {
    std::swap(tree_, other.tree_);
    return *this;
  }
  ~Tree();

  [[nodiscard]] TSTree* get() const noexcept { return tree_; }
  /// Gives up ownership; the caller deletes the tree.
  [[nodiscard]] TSTree* release() noexcept { return std::exchange(tree_, nullptr); }

  [[nodiscard]] Node root_node() const noexcept { return Node::from_raw(ts_tree_root_node(tree_)); }
  /// Whether `other` holds this tree's very root: one is a copy of the
  /// other and neither was edited since. (Root nodes of copies have
  /// different ids; their contents are shared.)
  [[nodiscard]] bool shares_root(const TSTree* other) const noexcept;
  [[nodiscard]] Node root_node_with_offset(std::uint32_t offset_bytes, Point offset_extent) const noexcept {
    return Node::from_raw(ts_tree_root_node_with_offset(tree_, offset_bytes, to_raw(offset_extent)));
  }
  [[nodiscard]] LanguageRef language() const noexcept { return LanguageRef(ts_tree_language(tree_)); }
  [[nodiscard]] OwningArray<Range> included_ranges() const noexcept;
  /// Records an edit of the source so that the next parse with this tree as
  /// old tree reuses the unchanged nodes.
  void edit(const InputEdit& edit) noexcept {
    const TSInputEdit raw_edit = to_raw(edit);
    ts_tree_edit(tree_, &raw_edit);
  }
  /// The ranges whose syntactic structure differs between this (edited, old)
  /// tree and `new_tree`.
  [[nodiscard]] OwningArray<Range> get_changed_ranges(const Tree& new_tree) const noexcept;
  /// Writes the tree as a Graphviz graph to `fd` (which stays open); false
  /// for a descriptor that is not open.
  bool print_dot_graph(int fd) const noexcept;

 private:
  TSTree* tree_;
};

// ---------------------------------------------------------------------------
// Tree cursors.

/// Owns one runtime tree cursor (its tree pointer, the stack of entries the
/// runtime allocates, the root's alias). Move-only; a moved-from cursor
/// holds no tree, costs nothing to destroy and may be `reset` to a node.
///
/// A cursor never moves above the node it was created at or reset to.
class TreeCursor {
 public:
  explicit TreeCursor(Node node) noexcept : cursor_(ts_tree_cursor_new(node.raw())) {}
  TreeCursor(TreeCursor&& other) noexcept : cursor_(other.cursor_) { other.cursor_ = TSTreeCursor{}; }
  TreeCursor& operator=(TreeCursor&& other) noexcept {
    std::swap(cursor_, other.cursor_);
    return *this;
  }
  TreeCursor(const TreeCursor&) = delete;
  TreeCursor& operator=(const TreeCursor&) = delete;
  ~TreeCursor() {
    if (cursor_.tree != nullptr) ts_tree_cursor_delete(&cursor_);
  }

  /// A second cursor at the same position.
  [[nodiscard]] TreeCursor copy() const noexcept { return TreeCursor(ts_tree_cursor_copy(&cursor_)); }
  /// Starts over at `node` (which becomes the cursor's top).
  void reset(Node node) noexcept { ts_tree_cursor_reset(&cursor_, node.raw()); }
  /// Takes over the position (and top) of `other`.
  void reset_to(const TreeCursor& other) noexcept { ts_tree_cursor_reset_to(&cursor_, &other.cursor_); }

  [[nodiscard]] bool has_tree() const noexcept { return cursor_.tree != nullptr; }
  [[nodiscard]] const TSTree* tree() const noexcept { return static_cast<const TSTree*>(cursor_.tree); }
  [[nodiscard]] TSTreeCursor* raw() noexcept { return &cursor_; }
  [[nodiscard]] const TSTreeCursor* raw() const noexcept { return &cursor_; }

  [[nodiscard]] Node current_node() const noexcept { return Node::from_raw(ts_tree_cursor_current_node(&cursor_)); }
  [[nodiscard]] std::optional<std::string_view> current_field_name() const noexcept {
    const char* name = ts_tree_cursor_current_field_name(&cursor_);
    if (name == nullptr) return std::nullopt;
    return std::string_view(name);
  }
  [[nodiscard]] std::optional<FieldId> current_field_id() const noexcept {
    const TSFieldId id = ts_tree_cursor_current_field_id(&cursor_);
    if (id == 0) return std::nullopt;
    return FieldId(id);
  }
  /// Depth below the cursor's top (0 at the top).
  [[nodiscard]] std::uint32_t current_depth() const noexcept { return ts_tree_cursor_current_depth(&cursor_); }
  [[nodiscard]] std::uint32_t current_descendant_index() const noexcept {
    return ts_tree_cursor_current_descendant_index(&cursor_);
  }

  bool goto_parent() noexcept { return ts_tree_cursor_goto_parent(&cursor_); }
  bool goto_next_sibling() noexcept { return ts_tree_cursor_goto_next_sibling(&cursor_); }
  /// Walks forward from the first sibling, so it costs the node's position
  /// among its siblings. The runtime's own step back loses the descendant
  /// index and fails at every 256th child (a parent with hundreds of notes).
  bool goto_previous_sibling() noexcept;
  bool goto_first_child() noexcept { return ts_tree_cursor_goto_first_child(&cursor_); }
  bool goto_last_child() noexcept { return ts_tree_cursor_goto_last_child(&cursor_); }
  void goto_descendant(std::uint32_t index) noexcept { ts_tree_cursor_goto_descendant(&cursor_, index); }
  /// Moves to the first child that ends after `byte`; its index, or -1
  /// (nothing moved) when no child does.
  std::int64_t goto_first_child_for_byte(std::uint32_t byte) noexcept {
    return ts_tree_cursor_goto_first_child_for_byte(&cursor_, byte);
  }
  std::int64_t goto_first_child_for_point(Point point) noexcept {
    return ts_tree_cursor_goto_first_child_for_point(&cursor_, to_raw(point));
  }

 private:
  explicit TreeCursor(TSTreeCursor cursor) noexcept : cursor_(cursor) {}

  TSTreeCursor cursor_;
};

/// The field of a cursor's current node, as `TreeCursor::current_field_id`
/// gives it, in time linear in the levels the cursor moved since the last
/// call instead of in the hidden levels above the node. A walk over the
/// children of a node under n nested hidden rules (parentheses) thus costs
/// O(n) in all, not O(n^2).
///
/// Keeps one entry per stack level, keyed by the level's node slot; an entry
/// whose key still matches stands for an unchanged stack below it, which
/// holds while the cursor stays in one tree. Call `clear` whenever the
/// cursor is reset to another tree (or when that tree may have been freed
/// since). Not thread-safe; one tracker per cursor.
class FieldTracker {
 public:
  void clear() noexcept { levels_.clear(); }
  [[nodiscard]] std::optional<FieldId> current_field_id(const TreeCursor& cursor) noexcept;

 private:
  struct Level {
    const void* key = nullptr;
    // The field a node at this level hands down to hidden descendants
    // without a field of their own (0: none).
    std::uint16_t handed_down = 0;
  };
  [[nodiscard]] std::uint16_t handed_down(const TreeCursor& cursor, std::uint32_t index);

  std::vector<Level> levels_;
};

// ---------------------------------------------------------------------------
// Parsers.

/// Owns one runtime parser, the heap copy of its logging callable and the
/// file it writes parse graphs to. Move-only.
class Parser {
 public:
  using Logger = std::function<void(LogType, std::string_view)>;

  /// A parser without a language; a null parser (out of memory) ends the
  /// process.
  Parser() noexcept;
  Parser(Parser&& other) noexcept
      : parser_(std::exchange(other.parser_, nullptr)), logger_(std::move(other.logger_)) {}
  Parser& operator=(Parser&& other) noexcept {
    std::swap(parser_, other.parser_);
    std::swap(logger_, other.logger_);
    return *this;
  }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  ~Parser();

  [[nodiscard]] TSParser* get() const noexcept { return parser_; }

  [[nodiscard]] std::optional<LanguageRef> language() const noexcept;
  /// False (nothing changed) for a grammar whose ABI version is below 13 or
  /// above 15.
  bool set_language(const LanguageRef& language) noexcept { return ts_parser_set_language(parser_, language.get()); }
  /// Throws gsl::narrowing_error for 2^32 ranges or more.
  bool set_included_ranges(std::span<const Range> ranges);
  [[nodiscard]] Span<const Range> included_ranges() const noexcept;

  /// Parses `input`, reusing `old_tree` (already edited) when given. Empty
  /// when the runtime gives no tree (no language, or cancelled).
  [[nodiscard]] std::optional<Tree> parse(const Tree* old_tree, TSInput input) noexcept;
  [[nodiscard]] std::optional<Tree> parse_with_options(const Tree* old_tree, TSInput input,
                                                       TSParseOptions options) noexcept;
  /// Throws gsl::narrowing_error for a text of 4 GiB or more.
  [[nodiscard]] std::optional<Tree> parse_string(std::string_view text, const Tree* old_tree = nullptr);
  [[nodiscard]] std::optional<Tree> parse_string_encoding(std::string_view text, const Tree* old_tree,
                                                          InputEncoding encoding);
  void reset() noexcept { ts_parser_reset(parser_); }

  [[nodiscard]] TSLogger logger() const noexcept { return ts_parser_logger(parser_); }
  /// Replaces the logging callable (an empty one switches logging off).
  /// Empty messages are not passed on.
  void set_logger(Logger logger);
  /// Writes parse graphs to a duplicate of `fd` (the caller's descriptor is
  /// never closed); a negative `fd` stops. False when `fd` cannot be
  /// duplicated.
  bool print_dot_graphs(int fd) noexcept;

 private:
  TSParser* parser_;
  std::unique_ptr<Logger> logger_;
};

// ---------------------------------------------------------------------------
// Lookahead.

/// The symbols valid in one parse state, in the parse table's order. Owns
/// one runtime lookahead iterator; move-only. The current symbol is only
/// defined after a successful `next`.
class LookaheadIterator {
 public:
  /// Adopts `iterator`; null ends the process.
  explicit LookaheadIterator(TSLookaheadIterator* iterator) noexcept;
  LookaheadIterator(LookaheadIterator&& other) noexcept : iterator_(std::exchange(other.iterator_, nullptr)) {}
  LookaheadIterator& operator=(LookaheadIterator&& other) noexcept {
    std::swap(iterator_, other.iterator_);
    return *this;
  }
  LookaheadIterator(const LookaheadIterator&) = delete;
  LookaheadIterator& operator=(const LookaheadIterator&) = delete;
  ~LookaheadIterator();

  /// False (nothing changed) for a state out of range.
  bool reset_state(StateId state) noexcept { return ts_lookahead_iterator_reset_state(iterator_, state.value()); }
  bool reset(const LanguageRef& language, StateId state) noexcept {
    return ts_lookahead_iterator_reset(iterator_, language.get(), state.value());
  }
  [[nodiscard]] LanguageRef language() const noexcept { return LanguageRef(ts_lookahead_iterator_language(iterator_)); }
  /// Advances; false at the end.
  bool next() noexcept { return ts_lookahead_iterator_next(iterator_); }
  [[nodiscard]] Symbol current_symbol() const noexcept {
    return Symbol(ts_lookahead_iterator_current_symbol(iterator_));
  }
  [[nodiscard]] std::string_view current_symbol_name() const noexcept {
    const char* name = ts_lookahead_iterator_current_symbol_name(iterator_);
    return name ? std::string_view(name) : std::string_view();
  }
  /// Advances and returns the new current symbol (name); empty at the end.
  std::optional<Symbol> next_symbol() noexcept {
    if (!next()) return std::nullopt;
    return current_symbol();
  }
  std::optional<std::string_view> next_symbol_name() noexcept {
    if (!next()) return std::nullopt;
    return current_symbol_name();
  }

 private:
  TSLookaheadIterator* iterator_;
};

/// One element of a lookahead range.
struct Lookahead {
  Symbol symbol;
  std::string_view name;
};

/// The lookahead of one state as an input range, for range-for. Holds the
/// iterator with its first element already fetched; a range made for a state
/// out of range is empty. Single pass.
class LookaheadRange {
 public:
  LookaheadRange(const LanguageRef& language, StateId state) noexcept : LookaheadRange(language.lookahead(state)) {}
  explicit LookaheadRange(std::optional<LookaheadIterator> iterator) noexcept : iterator_(std::move(iterator)) {
    fetch();
  }

  class iterator {
   public:
    using value_type = Lookahead;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(LookaheadRange* range) noexcept : range_(range) {}
    [[nodiscard]] const Lookahead& operator*() const noexcept { return range_->current_; }
    const Lookahead* operator->() const noexcept { return &range_->current_; }
    iterator& operator++() noexcept {
      range_->fetch();
      return *this;
    }
    void operator++(int) noexcept { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) noexcept { return it.at_end(); }

   private:
    [[nodiscard]] bool at_end() const noexcept { return !range_->has_current_; }

    LookaheadRange* range_ = nullptr;
  };

  [[nodiscard]] iterator begin() noexcept { return iterator(this); }
  [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
  [[nodiscard]] bool empty() const noexcept { return !has_current_; }

 private:
  void fetch() noexcept {
    has_current_ = iterator_.has_value() && iterator_->next();
    if (has_current_) current_ = {iterator_->current_symbol(), iterator_->current_symbol_name()};
  }

  std::optional<LookaheadIterator> iterator_;
  Lookahead current_{};
  bool has_current_ = false;
};

/// Installs the runtime's allocation functions; a null argument selects the
/// runtime's default for that function. Call before any runtime object
/// exists: memory must be freed by the allocator that made it.
void set_allocator(void* (*new_malloc)(std::size_t), void* (*new_calloc)(std::size_t, std::size_t),
                   void* (*new_realloc)(void*, std::size_t), void (*new_free)(void*)) noexcept;

}  // namespace tree_sitter

template <typename Tag>
struct std::hash<tree_sitter::detail::Id16<Tag>> {
  [[nodiscard]] std::size_t operator()(tree_sitter::detail::Id16<Tag> id) const noexcept { return id.value(); }
};

/// Hashes a node's identity (the same node of the same tree).
template <>
struct std::hash<tree_sitter::Node> {
  [[nodiscard]] std::size_t operator()(const tree_sitter::Node& node) const noexcept {
    const auto id = reinterpret_cast<std::uintptr_t>(node.id());
    const auto tree = reinterpret_cast<std::uintptr_t>(node.tree());
    return std::hash<std::uintptr_t>{}(id ^ (tree * 0x9E3779B97F4A7C15ULL));
  }
};

template <typename Tag>
struct fmt::formatter<tree_sitter::detail::Id16<Tag>> : fmt::formatter<std::uint16_t> {
  template <typename FormatContext>
  auto format(tree_sitter::detail::Id16<Tag> id, FormatContext& ctx) const {
    return fmt::formatter<std::uint16_t>::format(id.value(), ctx);
  }
};
