// Semantic tokens: the legend every highlighter writes into tokens, the
// token records, and the per-document token store the server keeps between
// requests (`SemanticTokensBuilder`).
//
// The store keeps its tokens delta-encoded as they arrive (the protocol's
// five-integer layout), falls back to absolute positions when a token comes
// out of order and sorts once on the way out. It remembers the tokens of the
// result the client holds so that the next request can be answered with one
// edit. Result ids are random 64-bit numbers, drawn anew on every reset.
//
// Invariants:
// - while `delta_current`, `delta` is the encoding of every current token in
//   append order and (`last_line`, `last_character`) starts its last token;
//   otherwise `absolute` holds every current token and `delta` is stale;
// - `can_build_edits` is true only while `previous` is the data of the result
//   whose id the client named last.
//
// Threads: a builder serves one request at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/tree_sitter.hpp"
#include "protocol.lsp/generated/records.hpp"

namespace vorlan {
class BasicAstNode;
}

namespace vorlan::ide {

/// The protocol's standard token types, in legend order.
inline constexpr std::array<std::string_view, 23> semantic_token_types{
    "namespace", "type",     "class",    "enum",     "interface", "struct",   "typeParameter", "parameter",
    "variable",  "property", "enumMember", "event",  "function",  "method",   "macro",         "keyword",
    "modifier",  "comment",  "string",   "number",   "regexp",    "operator", "decorator"};
/// The protocol's standard token modifiers, in bit order.
inline constexpr std::array<std::string_view, 10> semantic_token_modifiers{
    "declaration", "definition", "readonly",     "static",       "deprecated",
    "abstract",    "async",      "modification", "documentation", "defaultLibrary"};

/// Legend indices the engines name.
namespace token_type {
inline constexpr std::uint8_t namespace_ = 0;
inline constexpr std::uint8_t struct_ = 5;
inline constexpr std::uint8_t parameter = 7;
inline constexpr std::uint8_t variable = 8;
inline constexpr std::uint8_t function = 12;
inline constexpr std::uint8_t keyword = 15;
inline constexpr std::uint8_t comment = 17;
inline constexpr std::uint8_t string = 18;
inline constexpr std::uint8_t number = 19;
inline constexpr std::uint8_t operator_ = 21;
}  // namespace token_type

/// Modifier bit positions the engines name.
namespace token_modifier {
inline constexpr unsigned declaration = 0;
inline constexpr unsigned readonly = 2;
inline constexpr unsigned static_ = 3;
inline constexpr unsigned abstract = 5;
inline constexpr unsigned default_library = 9;
}  // namespace token_modifier

/// 64 modifier bits in one word; bit i is modifier i of the legend.
class SemanticTokenModifiersSet {
 public:
  constexpr SemanticTokenModifiersSet() noexcept = default;
  constexpr explicit SemanticTokenModifiersSet(std::uint64_t bits) noexcept : bits_(bits) {}

  constexpr SemanticTokenModifiersSet& set(unsigned bit) noexcept {
    bits_ |= std::uint64_t{1} << (bit & 63U);
    return *this;
  }
  [[nodiscard]] constexpr bool test(unsigned bit) const noexcept { return ((bits_ >> (bit & 63U)) & 1U) != 0; }
  [[nodiscard]] constexpr std::uint64_t value() const noexcept { return bits_; }
  friend constexpr bool operator==(SemanticTokenModifiersSet, SemanticTokenModifiersSet) noexcept = default;

 private:
  std::uint64_t bits_ = 0;
};

/// "0b101" for bits 0 and 2. The text form is a 32-bit one: a bit at 32 or
/// above throws `std::overflow_error` ("bitset overflow").
[[nodiscard]] std::string to_string(SemanticTokenModifiersSet set);

/// What a highlighter decides for one token.
struct SemanticHighlight {
  std::uint8_t type = 0;
  SemanticTokenModifiersSet modifiers;
  friend constexpr bool operator==(const SemanticHighlight&, const SemanticHighlight&) noexcept = default;
};

struct AbsoluteSemanticToken {
  std::uint64_t line = 0;
  std::uint64_t character = 0;  ///< in the highlighter's position encoding
  std::uint64_t length = 0;
  std::uint64_t type = 0;
  std::uint64_t modifiers = 0;
  friend constexpr bool operator==(const AbsoluteSemanticToken&, const AbsoluteSemanticToken&) noexcept = default;
};

/// The protocol's five integers of one token, in their order.
struct DeltaSemanticToken {
  std::uint64_t delta_line = 0;
  std::uint64_t delta_character = 0;  ///< absolute when `delta_line` is not 0
  std::uint64_t length = 0;
  std::uint64_t type = 0;
  std::uint64_t modifiers = 0;
  friend constexpr bool operator==(const DeltaSemanticToken&, const DeltaSemanticToken&) noexcept = default;
};
static_assert(sizeof(DeltaSemanticToken) == 5 * sizeof(std::uint64_t));

/// The decimal value of the longest leading run of the digits 0-9; nothing
/// for text that is empty, starts with something else or exceeds 64 bits.
[[nodiscard]] std::optional<std::uint64_t> parse_result_id(std::string_view text) noexcept;

/// The decimal text of a value (at most 20 digits).
[[nodiscard]] std::pmr::string print_result_id(std::uint64_t value, std::pmr::memory_resource* resource);

using SemanticTokensResult = std::variant<protocol::lsp::SemanticTokens, protocol::lsp::SemanticTokensDelta>;

class SemanticTokensBuilder {
 public:
  /// The state; public so that the syntax-tree highlighter can keep its
  /// working stack and cursor in it between runs.
  struct Impl {
    std::uint64_t id = 0;
    std::vector<DeltaSemanticToken> delta;
    std::vector<AbsoluteSemanticToken> absolute;
    std::vector<DeltaSemanticToken> previous;
    bool can_build_edits = false;
    bool delta_current = true;
    std::uint64_t last_line = 0;
    std::uint64_t last_character = 0;
    /// The highlighter's enclosing element per cursor depth (null: none).
    std::vector<const BasicAstNode*> node_stack;
    std::vector<std::uint32_t> order;
    std::optional<tree_sitter::TreeCursor> cursor;

    /// Precondition: equal lengths.
    static void delta_decode_to(std::span<AbsoluteSemanticToken> result, std::span<const DeltaSemanticToken> delta_data);
    /// Sorts by start through `order` and encodes. Precondition: equal lengths.
    void sort_and_delta_encode_to(std::span<DeltaSemanticToken> result, std::span<const AbsoluteSemanticToken> tokens);
    /// Makes `delta` current.
    void encode();
    /// Empties the current tokens and draws a new id; `previous` and
    /// `can_build_edits` stay. Capacity is kept.
    void reset() noexcept;
  };

  SemanticTokensBuilder();
  ~SemanticTokensBuilder();
  SemanticTokensBuilder(SemanticTokensBuilder&&) noexcept;
  SemanticTokensBuilder& operator=(SemanticTokensBuilder&&) noexcept;
  SemanticTokensBuilder(const SemanticTokensBuilder&) = delete;
  SemanticTokensBuilder& operator=(const SemanticTokensBuilder&) = delete;

  void append(const AbsoluteSemanticToken& token);
  [[nodiscard]] std::uint64_t id() const noexcept { return impl_->id; }
  /// The current tokens; in append order after an out-of-order append.
  [[nodiscard]] std::span<const AbsoluteSemanticToken> absolute_tokens();
  /// The current tokens sorted and delta-encoded.
  [[nodiscard]] std::span<const DeltaSemanticToken> delta_tokens();
  [[nodiscard]] std::span<const DeltaSemanticToken> previous_tokens() const noexcept { return impl_->previous; }
  /// The client holds the result `id`: when it is this builder's, its tokens
  /// become the base of the next delta; otherwise the next `build_edits`
  /// answers full tokens (the client's base is unknown). Either way the
  /// current tokens are emptied and a new id drawn.
  void previous_result(std::uint64_t id);
  /// The id as text (`parse_result_id`; unreadable text is a mismatch).
  void previous_result(std::string_view id);
  /// Empties the current tokens and draws a new id (a full or range request).
  void reset() noexcept { impl_->reset(); }
  /// Full tokens with the current id; the next `build_edits` is full too
  /// until `previous_result` names this result.
  [[nodiscard]] protocol::lsp::SemanticTokens build(std::pmr::memory_resource* resource);
  /// A delta against the base named by `previous_result`, else `build`.
  [[nodiscard]] SemanticTokensResult build_edits(std::pmr::memory_resource* resource);
  [[nodiscard]] bool can_build_edits() const noexcept { return impl_->can_build_edits; }

  [[nodiscard]] Impl& impl() noexcept { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace vorlan::ide

template <>
struct fmt::formatter<vorlan::ide::AbsoluteSemanticToken> : fmt::formatter<std::string_view> {
  auto format(const vorlan::ide::AbsoluteSemanticToken& t, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "AbsoluteSemanticToken {{ line: {}, character: {}, length: {}, type: {}, modifiers: {} }}",
                          t.line, t.character, t.length, t.type, t.modifiers);
  }
};

template <>
struct fmt::formatter<vorlan::ide::DeltaSemanticToken> : fmt::formatter<std::string_view> {
  auto format(const vorlan::ide::DeltaSemanticToken& t, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(),
                          "DeltaSemanticToken {{ delta_line: {}, delta_character: {}, length: {}, type: {}, modifiers: {} }}",
                          t.delta_line, t.delta_character, t.length, t.type, t.modifiers);
  }
};
