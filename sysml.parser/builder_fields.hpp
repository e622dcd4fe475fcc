// The grammar fields the model builder knows: one enumeration of the 68
// field names of both languages and their names. Which of them a language
// has (65 in SysML, 43 in KerML) its grammar says; the language tables read
// it from there. The grammars have two further fields, "is_global" and
// "segment", which only reference nodes carry and which have no builder
// field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vorlan::sysml {

/// A builder field: what a child node means for its parent's element. The
/// field handlers switch over it.
enum class BuilderField : std::uint8_t {
  about,
  body,
  body_action,
  bounds_expression,
  children,
  client,
  cross_feature,
  declared_name,
  declared_short_name,
  direction,
  effect_action,
  else_action,
  ends,
  feature_value,
  guard_expression,
  heritage,
  if_argument,
  imports_all,
  is_abstract,
  is_composite,
  is_constant,
  is_default,
  is_derived,
  is_end,
  is_individual,
  is_initial,
  is_initial_node,
  is_negated,
  is_nonunique,
  is_ordered,
  is_parallel,
  is_portion,
  is_recursive,
  is_reference,
  is_standard,
  is_sufficient,
  is_variable,
  is_variation,
  kind,
  language,
  locale,
  loop_variable,
  messages,
  multiplicity,
  operator_,
  payload,
  payload_feature,
  portion_kind,
  prefixes,
  receiver,
  referenced_element,
  referent,
  result_expression,
  satisfaction_subject,
  sender,
  seq,
  source,
  succession,
  supplier,
  target,
  terminated_occurrence,
  then_action,
  trigger_action,
  type_relationships,
  until_argument,
  value,
  visibility,
  while_argument,
};

inline constexpr std::size_t builder_field_count = 68;
/// The entry of grammar fields the builder does not know.
inline constexpr std::uint8_t no_builder_field = 0xFF;

/// The grammar's name of each builder field, by value.
inline constexpr std::array<std::string_view, builder_field_count> builder_field_names{
    "about",          "body",           "body_action",        "bounds_expression",
    "children",       "client",         "cross_feature",      "declared_name",
    "declared_short_name", "direction", "effect_action",      "else_action",
    "ends",           "feature_value",  "guard_expression",   "heritage",
    "if_argument",    "imports_all",    "is_abstract",        "is_composite",
    "is_constant",    "is_default",     "is_derived",         "is_end",
    "is_individual",  "is_initial",     "is_initial_node",    "is_negated",
    "is_nonunique",   "is_ordered",     "is_parallel",        "is_portion",
    "is_recursive",   "is_reference",   "is_standard",        "is_sufficient",
    "is_variable",    "is_variation",   "kind",               "language",
    "locale",         "loop_variable",  "messages",           "multiplicity",
    "operator",       "payload",        "payload_feature",    "portion_kind",
    "prefixes",       "receiver",       "referenced_element", "referent",
    "result_expression", "satisfaction_subject", "sender",    "seq",
    "source",         "succession",     "supplier",           "target",
    "terminated_occurrence", "then_action", "trigger_action", "type_relationships",
    "until_argument", "value",          "visibility",         "while_argument"};

[[nodiscard]] constexpr std::string_view builder_field_name(BuilderField field) noexcept {
  return builder_field_names[static_cast<std::size_t>(field)];
}

namespace detail {
constexpr bool builder_field_names_sorted() {
  for (std::size_t i = 1; i < builder_field_names.size(); ++i) {
    if (!(builder_field_names[i - 1] < builder_field_names[i])) return false;
  }
  return true;
}
// The names are in byte order, which is also the dispatch order of each
// language's fields.
static_assert(builder_field_names_sorted());
}  // namespace detail

}  // namespace vorlan::sysml
