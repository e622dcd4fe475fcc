// The grammar fields the model builder knows: one enumeration of the 68
// field names of both languages, their names, and each language's list in
// dispatch order (65 in SysML, 43 in KerML). The grammars have two further
// fields, "is_global" and "segment", which only reference nodes carry and
// which have no builder field.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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
// language's list.
static_assert(builder_field_names_sorted());
}  // namespace detail

/// The SysML builder fields in dispatch order (indexes 0-64).
inline constexpr std::array<BuilderField, 65> sysml_builder_fields{
    BuilderField::about,          BuilderField::body,          BuilderField::body_action,
    BuilderField::bounds_expression, BuilderField::children,   BuilderField::client,
    BuilderField::cross_feature,  BuilderField::declared_name, BuilderField::declared_short_name,
    BuilderField::direction,      BuilderField::effect_action, BuilderField::else_action,
    BuilderField::ends,           BuilderField::feature_value, BuilderField::guard_expression,
    BuilderField::heritage,       BuilderField::if_argument,   BuilderField::imports_all,
    BuilderField::is_abstract,    BuilderField::is_composite,  BuilderField::is_constant,
    BuilderField::is_default,     BuilderField::is_derived,    BuilderField::is_end,
    BuilderField::is_individual,  BuilderField::is_initial,    BuilderField::is_initial_node,
    BuilderField::is_negated,     BuilderField::is_nonunique,  BuilderField::is_ordered,
    BuilderField::is_parallel,    BuilderField::is_recursive,  BuilderField::is_reference,
    BuilderField::is_standard,    BuilderField::is_variation,  BuilderField::kind,
    BuilderField::language,       BuilderField::locale,        BuilderField::loop_variable,
    BuilderField::messages,       BuilderField::multiplicity,  BuilderField::operator_,
    BuilderField::payload,        BuilderField::payload_feature, BuilderField::portion_kind,
    BuilderField::prefixes,       BuilderField::receiver,      BuilderField::referenced_element,
    BuilderField::referent,       BuilderField::result_expression, BuilderField::satisfaction_subject,
    BuilderField::sender,         BuilderField::seq,           BuilderField::source,
    BuilderField::succession,     BuilderField::supplier,      BuilderField::target,
    BuilderField::terminated_occurrence, BuilderField::then_action, BuilderField::trigger_action,
    BuilderField::type_relationships, BuilderField::until_argument, BuilderField::value,
    BuilderField::visibility,     BuilderField::while_argument};

/// The KerML builder fields in dispatch order (indexes 0-42).
inline constexpr std::array<BuilderField, 43> kerml_builder_fields{
    BuilderField::about,         BuilderField::body,          BuilderField::bounds_expression,
    BuilderField::children,      BuilderField::client,        BuilderField::cross_feature,
    BuilderField::declared_name, BuilderField::declared_short_name, BuilderField::direction,
    BuilderField::ends,          BuilderField::feature_value, BuilderField::heritage,
    BuilderField::imports_all,   BuilderField::is_abstract,   BuilderField::is_composite,
    BuilderField::is_constant,   BuilderField::is_default,    BuilderField::is_derived,
    BuilderField::is_end,        BuilderField::is_initial,    BuilderField::is_negated,
    BuilderField::is_nonunique,  BuilderField::is_ordered,    BuilderField::is_portion,
    BuilderField::is_recursive,  BuilderField::is_standard,   BuilderField::is_sufficient,
    BuilderField::is_variable,   BuilderField::language,      BuilderField::locale,
    BuilderField::multiplicity,  BuilderField::operator_,     BuilderField::payload_feature,
    BuilderField::prefixes,      BuilderField::referenced_element, BuilderField::referent,
    BuilderField::result_expression, BuilderField::source,    BuilderField::supplier,
    BuilderField::target,        BuilderField::type_relationships, BuilderField::value,
    BuilderField::visibility};

}  // namespace vorlan::sysml
