// Which rules a registry holds, in which order, and with which options:
// the two rule tables (KerML, SysML), the registration that walks them with
// the lint section of the configuration, the four registry factories and
// the pipeline's set-up.
//
// - Order decides: the first rule registered under a code keeps it, so the
//   tables are the registration order, row by row. Each group of rules adds
//   its rows where they belong.
// - The lint reaches two rules: "standard-library-package" takes its
//   severity from it (off: the rule is not registered), and
//   "multiplicity-range-bound-result-types" its bound type. Without a lint
//   section: Error and integer.
// - A SysML registry holds the KerML rules but the seven on type set
//   operations (SysML has no syntax for them), then the SysML rules.
// - A registry is filled inside its factory, before anybody else sees it,
//   and only read afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "protocol/diagnostic_severity.hpp"
#include "basic_parser/pipeline/validation.hpp"
#include "conf/config.hpp"
#include "sema/pipeline.hpp"
#include "validation/rule_object.hpp"

namespace vorlan::sysml {

/// The lint section as the rules see it.
struct RuleOptions {
  /// Whether "standard-library-package" is registered at all.
  bool standard_library_package_on = true;
  /// The severity it reports with.
  DiagnosticSeverity standard_library_package = DiagnosticSeverity::Error;
  /// What multiplicity bounds are checked against.
  conf::MultiplicityBoundType multiplicity_bound = conf::MultiplicityBoundType::Integer;

  friend bool operator==(const RuleOptions&, const RuleOptions&) = default;
};

/// The options a lint section gives (null: no section, the defaults).
[[nodiscard]] RuleOptions rule_options(const conf::Lint* lint) noexcept;

/// When a row is registered.
enum class RuleCondition : std::uint8_t {
  Always,
  /// Only in KerML registries (not when SysML rules follow).
  KermlOnly,
  /// Unless the lint turns "standard-library-package" off.
  UnlessLibraryPackageOff,
};

/// One row of a rule table.
struct RuleRow {
  std::string_view rule_class;
  std::string_view code;
  RuleCondition condition = RuleCondition::Always;
  /// Makes the rule object and adds it; answers the rule registered.
  std::shared_ptr<ValidationRule> (*add)(ValidationRegistry& registry, const RuleOptions& options) = nullptr;
};

/// The `add` of a row: the rule object over `Rule::info()`, given the
/// options when the rule class takes them.
template <typename RuleObject>
std::shared_ptr<ValidationRule> add_rule_row(ValidationRegistry& registry, const RuleOptions& options) {
  using Rule = typename RuleObject::rule_type;
  if constexpr (std::is_constructible_v<Rule, const RuleOptions&>) {
    return register_rule<RuleObject>(registry, Rule::info(), options);
  } else {
    static_cast<void>(options);
    return register_rule<RuleObject>(registry, Rule::info());
  }
}

/// The KerML rules and the SysML rules, in registration order.
[[nodiscard]] std::span<const RuleRow> kerml_rule_rows() noexcept;
[[nodiscard]] std::span<const RuleRow> sysml_rule_rows() noexcept;

/// Registers the rows in order, skipping those whose condition fails.
void register_rules(ValidationRegistry& registry, std::span<const RuleRow> rows, const RuleOptions& options,
                    bool sysml_follows);
/// The KerML table with the lint (may be null); `sysml_follows` leaves out
/// the KerML-only rows.
void register_kerml_rules(ValidationRegistry& registry, const conf::Lint* lint, bool sysml_follows);
/// The SysML table.
void register_sysml_rules(ValidationRegistry& registry);

/// A code's page: `{base}/about/rules/{code}.html`.
[[nodiscard]] StringID rule_documentation_link(const StringID& code);

/// Registries with a `std::shared_mutex`, for builds (threads share them).
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_kerml_registry_mt(const conf::Lint* lint);
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_sysml_registry_mt(const conf::Lint* lint);
/// Registries without a lock, for one thread (the rule listings).
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_kerml_registry_st(const conf::Lint* lint);
[[nodiscard]] std::shared_ptr<ValidationRegistry> make_sysml_registry_st(const conf::Lint* lint);

/// Fills both registries of a pipeline's options with the rules, tuned by
/// one lint section (may be null) for both languages.
void add_validation_rules(PipelineOptions& options, const conf::Lint* lint);

}  // namespace vorlan::sysml
