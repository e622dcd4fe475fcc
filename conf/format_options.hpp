// The formatter's options: the `format` table of a configuration file.
//
// `Format` holds the layout (line width, indentation) and derives from
// `FormatOptions`, the style choices of the printer: keywords against tokens
// (`KeywordOptions`), trailing commas, parentheses, line breaks,
// multiplicities, merged declaration relationships, binary ends, synthetic
// literals, Markdown bodies and empty bodies.
//
// All records are plain values of one-byte enumerations, booleans and
// integers: they own no memory and consumers copy them whole. A
// default-constructed record holds the documented defaults. Members are
// named after their keys in snake case; a reserved word takes a trailing
// underscore (`if_`, `public_`). Enumerators are the TOML names in
// CamelCase; their numbers are the positions of the names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "conf/toml_schema.hpp"

namespace vorlan::sysml::conf {

enum class AlwaysNever : std::uint8_t { Always, Never };
enum class OptionalKw : std::uint8_t { Always, AsNeeded };
enum class OptionalToken : std::uint8_t { Never, Always, OnBreak };
enum class KwToken : std::uint8_t { Token, Keyword };
enum class OptionalKwToken : std::uint8_t { Token, Keyword, None };
enum class MultiOrder : std::uint8_t { Ordered, Nonunique };
enum class MultiPlacement : std::uint8_t { First, FirstSpecialization, Last };
enum class OperatorBreak : std::uint8_t { Before, After };
enum class FloatFormat : std::uint8_t { None, Exp, Prec };
enum class NullFormat : std::uint8_t { Null, Brackets };

/// A style choice that follows the source text (`preserve`) or is imposed
/// (`fallback`, also used for elements without source text). Exactly two
/// bytes, fallback first: printers read the pair as one 16-bit word in which
/// 0x100 means "preserve".
template <typename T>
struct FormatPreserved {
  T fallback{};
  bool preserve = true;

  friend bool operator==(const FormatPreserved&, const FormatPreserved&) = default;

  /// The pair as printers read it: the fallback byte, 0x100 when preserving.
  [[nodiscard]] constexpr std::uint16_t word() const noexcept {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(fallback) | (preserve ? 0x100u : 0u));
  }
};

template <typename T>
[[nodiscard]] constexpr FormatPreserved<T> preserved(T fallback) noexcept {
  return FormatPreserved<T>{fallback, true};
}

// ---------------------------------------------------------------------------
// format.keywords and its nested tables

struct SpecializationKeyword {
  FormatPreserved<OptionalKw> specialization = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> subclassification = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> feature_typing = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> subsetting = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> redefinition = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const SpecializationKeyword&, const SpecializationKeyword&) = default;
};

struct FeatureKeyword {
  FormatPreserved<OptionalKw> feature = preserved(OptionalKw::AsNeeded);
  FormatPreserved<AlwaysNever> metadata = preserved(AlwaysNever::Always);
  friend bool operator==(const FeatureKeyword&, const FeatureKeyword&) = default;
};

struct FromKeyword {
  FormatPreserved<OptionalKw> dependency = preserved(OptionalKw::Always);
  FormatPreserved<OptionalKw> flow = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> succession_flow = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> flow_usage = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> succession_flow_usage = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> connector = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const FromKeyword&, const FromKeyword&) = default;
};

struct RefKeyword {
  FormatPreserved<AlwaysNever> metadata = preserved(AlwaysNever::Always);
  FormatPreserved<OptionalKw> reference = preserved(OptionalKw::AsNeeded);
  FormatPreserved<AlwaysNever> attribute = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> event_occurrence = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> port = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> connection = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> connector = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> exhibit_state = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> include_use_case = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> perform_action = preserved(AlwaysNever::Always);
  friend bool operator==(const RefKeyword&, const RefKeyword&) = default;
};

struct OfKeyword {
  FormatPreserved<OptionalKw> binding_connector = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> type_featuring = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const OfKeyword&, const OfKeyword&) = default;
};

struct FirstKeyword {
  FormatPreserved<OptionalKw> succession = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> transition = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const FirstKeyword&, const FirstKeyword&) = default;
};

struct OccurrenceKeyword {
  FormatPreserved<OptionalKw> occurrence = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> event_occurrence = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const OccurrenceKeyword&, const OccurrenceKeyword&) = default;
};

struct ActionKeyword {
  FormatPreserved<OptionalKw> perform_action = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> action_node = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const ActionKeyword&, const ActionKeyword&) = default;
};

struct RedefinesKeyword {
  FormatPreserved<KwToken> feature = preserved(KwToken::Token);
  FormatPreserved<OptionalKwToken> metadata_body = preserved(OptionalKwToken::None);
  friend bool operator==(const RedefinesKeyword&, const RedefinesKeyword&) = default;
};

/// The table `format.keywords`, one member per key in decoding order.
struct KeywordOptions {
  FormatPreserved<OptionalKw> comment = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> rep = preserved(OptionalKw::AsNeeded);
  SpecializationKeyword specialization;
  FeatureKeyword feature;
  FormatPreserved<AlwaysNever> public_ = preserved(AlwaysNever::Never);
  FormatPreserved<OptionalKw> conjugation = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> disjoining = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> inverting = preserved(OptionalKw::AsNeeded);
  FromKeyword from_;
  FormatPreserved<AlwaysNever> true_ = preserved(AlwaysNever::Always);
  FormatPreserved<KwToken> metadata = preserved(KwToken::Token);
  RefKeyword ref;
  OfKeyword of;
  FirstKeyword first;
  FormatPreserved<AlwaysNever> enum_ = preserved(AlwaysNever::Always);
  OccurrenceKeyword occurrence;
  FormatPreserved<OptionalKw> binding = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> succession = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> constraint = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> state = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> use_case = preserved(OptionalKw::AsNeeded);
  ActionKeyword action;
  FormatPreserved<OptionalKw> requirement = preserved(OptionalKw::AsNeeded);
  FormatPreserved<AlwaysNever> assert_ = preserved(AlwaysNever::Always);
  FormatPreserved<OptionalKw> allocation = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> connection = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> connect = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> transition = preserved(OptionalKw::AsNeeded);
  FormatPreserved<OptionalKw> concern = preserved(OptionalKw::AsNeeded);
  FormatPreserved<AlwaysNever> port = preserved(AlwaysNever::Always);
  FormatPreserved<NullFormat> null = preserved(NullFormat::Null);
  FormatPreserved<KwToken> specializes = preserved(KwToken::Token);
  FormatPreserved<KwToken> conjugates = preserved(KwToken::Token);
  FormatPreserved<KwToken> subsets = preserved(KwToken::Token);
  RedefinesKeyword redefines;
  FormatPreserved<KwToken> references = preserved(KwToken::Token);
  FormatPreserved<KwToken> crosses = preserved(KwToken::Token);
  FormatPreserved<KwToken> typed_by = preserved(KwToken::Token);
  FormatPreserved<KwToken> defined_by = preserved(KwToken::Token);
  FormatPreserved<OptionalKw> equals = preserved(OptionalKw::AsNeeded);
  friend bool operator==(const KeywordOptions&, const KeywordOptions&) = default;
};

// ---------------------------------------------------------------------------
// The other tables under `format`

struct CommaOptions {
  OptionalToken sequence_expression = OptionalToken::OnBreak;
  friend bool operator==(const CommaOptions&, const CommaOptions&) = default;
};

/// "always": a construct with two ends in its binary form; "never": n-ary.
struct BinaryEndsFormat {
  FormatPreserved<AlwaysNever> allocation = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> connector = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> succession = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> connection = preserved(AlwaysNever::Always);
  FormatPreserved<AlwaysNever> interface = preserved(AlwaysNever::Always);
  friend bool operator==(const BinaryEndsFormat&, const BinaryEndsFormat&) = default;
};

/// Whether consecutive relationships of one kind merge into one declaration.
struct MergeOptions {
  bool disjoining = false;
  bool unioning = false;
  bool intersecting = false;
  bool differencing = false;
  bool feature_chaining = false;
  bool type_featuring = false;
  friend bool operator==(const MergeOptions&, const MergeOptions&) = default;
};

struct DeclFormat {
  MultiPlacement multiplicity_placement = MultiPlacement::FirstSpecialization;
  FormatPreserved<MultiOrder> ordered_nonunique = preserved(MultiOrder::Ordered);
  MergeOptions merge;
  friend bool operator==(const DeclFormat&, const DeclFormat&) = default;
};

struct WhileLoopParentheses {
  OptionalToken condition = OptionalToken::OnBreak;
  OptionalToken until = OptionalToken::OnBreak;
  friend bool operator==(const WhileLoopParentheses&, const WhileLoopParentheses&) = default;
};

struct ParenthesesFormat {
  WhileLoopParentheses while_loop;
  OptionalToken if_ = OptionalToken::OnBreak;
  OptionalToken transition_guard = OptionalToken::OnBreak;
  OptionalToken filter = OptionalToken::OnBreak;
  friend bool operator==(const ParenthesesFormat&, const ParenthesesFormat&) = default;
};

struct BreakOptions {
  OptionalKw language = OptionalKw::AsNeeded;
  OptionalKw about = OptionalKw::AsNeeded;
  OperatorBreak operator_ = OperatorBreak::After;
  bool force_bodies = false;
  friend bool operator==(const BreakOptions&, const BreakOptions&) = default;
};

struct SynthOptions {
  FloatFormat literal_real = FloatFormat::None;
  friend bool operator==(const SynthOptions&, const SynthOptions&) = default;
};

/// The printer's style choices.
struct FormatOptions {
  bool strip_unnecessary_quotes = true;
  CommaOptions trailing_comma;
  KeywordOptions keywords;
  BinaryEndsFormat binary;
  DeclFormat decl;
  ParenthesesFormat parentheses;
  BreakOptions breaks;
  SynthOptions synth;
  /// Comment bodies are Markdown: trailing blanks are kept.
  bool markdown = true;
  /// "always" prints an empty body as "{}", "never" as ";".
  FormatPreserved<AlwaysNever> empty_brackets = preserved(AlwaysNever::Never);
  friend bool operator==(const FormatOptions&, const FormatOptions&) = default;
};

/// The table `format`: layout, then the style choices of the base.
struct Format : FormatOptions {
  /// Visual columns the formatter tries to fit lines into.
  std::uint64_t line_width = 100;
  /// Spaces per indentation step; unset: the consumer's setting (4).
  std::optional<std::uint64_t> tab_width;
  /// Indent with tabs; unset: the consumer's setting (false).
  std::optional<bool> tabs;
  friend bool operator==(const Format&, const Format&) = default;
};

static_assert(sizeof(FormatPreserved<AlwaysNever>) == 2 && alignof(FormatPreserved<AlwaysNever>) == 1);
static_assert(offsetof(FormatPreserved<KwToken>, fallback) == 0 && offsetof(FormatPreserved<KwToken>, preserve) == 1);

/// Decodes the table `format` into `format` (its keys, then those of
/// `FormatOptions`, in the same table).
[[nodiscard]] toml::Status decode_format(Format& format, const ::toml::node& node);

/// Sets `preserve` of every preserved option: off, each style choice is its
/// fallback whatever the source wrote.
void set_preserve(FormatOptions& options, bool preserve);

}  // namespace vorlan::sysml::conf

namespace vorlan::toml {

template <>
struct EnumNames<sysml::conf::AlwaysNever> {
  static constexpr std::array<std::string_view, 2> names = {"always", "never"};
};
template <>
struct EnumNames<sysml::conf::OptionalKw> {
  static constexpr std::array<std::string_view, 2> names = {"always", "as-needed"};
};
template <>
struct EnumNames<sysml::conf::OptionalToken> {
  static constexpr std::array<std::string_view, 3> names = {"never", "always", "on-break"};
};
template <>
struct EnumNames<sysml::conf::KwToken> {
  static constexpr std::array<std::string_view, 2> names = {"token", "keyword"};
};
template <>
struct EnumNames<sysml::conf::OptionalKwToken> {
  static constexpr std::array<std::string_view, 3> names = {"token", "keyword", "none"};
};
template <>
struct EnumNames<sysml::conf::MultiOrder> {
  static constexpr std::array<std::string_view, 2> names = {"ordered", "nonunique"};
};
template <>
struct EnumNames<sysml::conf::MultiPlacement> {
  static constexpr std::array<std::string_view, 3> names = {"first", "first-specialization", "last"};
};
template <>
struct EnumNames<sysml::conf::OperatorBreak> {
  static constexpr std::array<std::string_view, 2> names = {"before", "after"};
};
template <>
struct EnumNames<sysml::conf::FloatFormat> {
  static constexpr std::array<std::string_view, 3> names = {"none", "exp", "prec"};
};
template <>
struct EnumNames<sysml::conf::NullFormat> {
  static constexpr std::array<std::string_view, 2> names = {"null", "brackets"};
};

}  // namespace vorlan::toml
