// The rules on invocation, instantiation and constructor expressions, on
// flows and flow ends, and on feature values.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kernel_rules.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace {

/// The codes these rules report under, each spelled once.
namespace code {
constexpr std::string_view invocation_instantiated_type = "invocation-expression-instantiated-type";
constexpr std::string_view invocation_duplicate = "invocation-expression-no-duplicate-parameter-redefinition";
constexpr std::string_view invocation_owned_features = "invocation-expression-owned-features";
constexpr std::string_view invocation_parameter_redefinition = "invocation-expression-parameter-redefinition";
constexpr std::string_view constructor_duplicate = "constructor-expression-no-duplicate-feature-redefinition";
constexpr std::string_view constructor_owned_features = "constructor-expression-owned-features";
constexpr std::string_view constructor_result_feature_redefinition = "constructor-expression-result-feature-redefinition";
constexpr std::string_view feature_value_is_initial = "feature-value-is-initial";
}  // namespace code

/// Reports a constant message on the whole of `element` under `code`
/// (empty: the rule's main code).
void report_whole(ModelValidationContext context, const Element& element, std::string_view message,
                  DiagnosticCode code = std::string_view(), std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = NodeSegment{&element}, .code = std::move(code)};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

ValidationRuleInfo make_info(const StringID& code, std::string_view documentation,
                             std::span<const ValidationRuleCode> codes = {}) {
  return {.code = code, .source = rule_source(), .codes = codes, .documentation = documentation};
}

// -- Arguments ----------------------------------------------------------------------

/// How one of the two argument rules reports.
struct ParamRedefConfig {
  std::string_view duplicate_code;
  std::string_view redefinition_code;
  std::string_view redefinition_message;
};

constexpr ParamRedefConfig invocation_config{
    code::invocation_duplicate, code::invocation_parameter_redefinition,
    "Unexpected argument: invocation expression argument must redefine an input feature"};
constexpr ParamRedefConfig constructor_config{
    code::constructor_duplicate, code::constructor_result_feature_redefinition,
    "Unexpected argument: constructor expression argument must redefine a public feature"};

/// The parameters an invocation or constructor binds, held as types.
using ParamList = boost::container::small_vector<const Type*, 32>;

/// The type whose features the arguments redefine: the instantiated type,
/// a feature standing for its feature target; none when missing or
/// unresolved.
const Type* redefined_parameter_type(const InstantiationExpression& expression) noexcept {
  const Type* type = expression.instantiated_type();
  if (type == nullptr) return nullptr;
  if (type->is<Feature>()) type = &static_cast<const Feature*>(type)->feature_target();
  if (is_placeholder(*type)) return nullptr;
  return type;
}

/// The features of the redefined parameter type that pass `keep`, in
/// visiting order; none when there is no such type.
template <typename Keep>
std::optional<ParamList> collect_function_params(const InstantiationExpression& expression, Keep keep) {
  const Type* type = redefined_parameter_type(expression);
  if (type == nullptr) return std::nullopt;
  std::optional<ParamList> params(std::in_place);
  for_each(type->features(), [&](const FeatureMembership& membership, const Feature& feature) {
    if (keep(membership, feature)) params->push_back(&feature);
  });
  return params;
}

bool is_input_parameter(const FeatureMembership& /*membership*/, const Feature& feature) noexcept {
  const std::optional<FeatureDirectionKind> direction = feature.direction();
  return direction.has_value() && (*direction == FeatureDirectionKind::In || *direction == FeatureDirectionKind::Inout);
}

bool is_public_feature(const FeatureMembership& membership, const Feature& /*feature*/) noexcept {
  return membership.visibility() == VisibilityKind::Public;
}

/// Each argument owned by `owner` redefines one of `params`, and no feature
/// is redefined by two arguments. Members that are no features and
/// redefinitions without a redefined feature are passed over.
void check_parameter_redefinitions(const Type& owner, std::span<const Type* const> params,
                                   const ParamRedefConfig& config, ModelValidationContext context) {
  // (argument, redefined feature) in the order met.
  boost::container::small_vector<std::pair<const Element*, const Element*>, 32> bound;
  const GenericRelatedElements& children = owner.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> relationships = children.relationships();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!kernel_kinds::feature_membership.contains(kinds[i]) || relationships[i] == nullptr) continue;
    const Feature* argument = member_feature_of(*relationships[i]);
    if (argument == nullptr) continue;
    if (kinds[i] != Types::ParameterMembership) {
      const std::optional<FeatureDirectionKind> direction = argument->direction();
      if (!direction.has_value() || *direction == FeatureDirectionKind::Out) continue;
    }
    bool found = false;
    for_each(argument->owned_redefinitions(), [&](const Redefinition& redefinition, const Element& redefined) {
      for (const Type* param : params) {
        if (param == &redefined) {
          found = true;
          break;
        }
      }
      const auto earlier = std::ranges::find_if(bound, [&](const auto& pair) { return pair.second == &redefined; });
      if (earlier == bound.end()) {
        bound.emplace_back(argument, &redefined);
        return;
      }
      DiagnosticArgs args{.segment = NodeFieldSegment{&redefinition, "target", 0, {}}, .code = config.duplicate_code};
      add_related(args.related_information, *earlier->first, "Already bound here");
      context.vreport(std::move(args), "Feature already bound", fmt::format_args{});
    });
    if (!found) report_whole(context, *argument, config.redefinition_message, config.redefinition_code);
  }
}

/// The feature is typed by exactly one most specific type, a behaviour.
bool typed_by_single_behavior(const Type& type) {
  if (!type.is<Feature>()) return false;
  boost::container::small_vector<const Type*, 32> types;
  TypesView{&type, KindSet::all()}.for_each([&types](Types /*kind*/, const Type& found) { types.push_back(&found); });
  const std::size_t kept = most_specific_types(std::span<const Type*>(types.data(), types.size()));
  return kept == 1 && kernel_kinds::behavior.contains(types[0]->type_id());
}

// -- Redefinitions of feature values -------------------------------------------------------

/// The features redefined by one feature, directly or not, breadth first,
/// each once. The list keeps 32 entries inline; past that a hash set keeps
/// the membership test constant.
class RedefinedFeatures {
 public:
  explicit RedefinedFeatures(const Feature& feature) {
    append_redefined(feature);
    for (std::size_t next = 0; next < list_.size(); ++next) append_redefined(*list_[next]);
  }
  [[nodiscard]] std::span<const Feature* const> features() const noexcept { return {list_.data(), list_.size()}; }

 private:
  void append_redefined(const Feature& feature) {
    const GenericRelatedElements& heritage = feature.heritage_list();
    const std::span<const Types> kinds = heritage.relationship_kinds();
    const std::span<Element* const> generals = heritage.elements();
    for (std::size_t i = 0; i < generals.size() && i < kinds.size(); ++i) {
      // A redefinition ends at a feature; one that does not (a model from
      // elsewhere) is passed over.
      if (kinds[i] != Types::Redefinition || generals[i] == nullptr || !generals[i]->is<Feature>()) continue;
      add(static_cast<const Feature*>(generals[i]));
    }
  }
  void add(const Feature* feature) {
    if (seen_.empty() && list_.size() < list_.static_capacity) {
      if (std::ranges::find(list_, feature) != list_.end()) return;
    } else {
      if (seen_.empty()) seen_.insert(list_.begin(), list_.end());
      if (!seen_.insert(feature).second) return;
    }
    list_.push_back(feature);
  }

  boost::container::small_vector<const Feature*, 32> list_;
  boost::unordered_flat_set<const Feature*> seen_;
};

}  // namespace

// -- Invocation, instantiation and constructor expressions -------------------------------

ValidationRuleInfo InvocationExpressionParameterRedefinition::info() {
  static const std::array<ValidationRuleCode, 3> codes{
      ValidationRuleCode{.code = StringID(code::invocation_instantiated_type),
                         .documentation = rule_docs::invocation_expression_instantiated_type()},
      ValidationRuleCode{.code = StringID(code::invocation_duplicate),
                         .documentation = rule_docs::invocation_expression_no_duplicate_parameter_redefinition()},
      ValidationRuleCode{.code = StringID(code::invocation_owned_features),
                         .documentation = rule_docs::invocation_expression_owned_features()},
  };
  static const StringID main_code(code::invocation_parameter_redefinition);
  return make_info(main_code, rule_docs::invocation_expression_parameter_redefinition(), codes);
}

void InvocationExpressionParameterRedefinition::operator()(NodeRef<const Element> element,
                                                           ModelValidationContext context) const {
  const auto& expression = static_cast<const InstantiationExpression&>(*element);
  const Type* type = expression.instantiated_type();
  // An unresolved name is the linker's to report, whatever kind stands in
  // for it; its arguments cannot be checked either.
  if (type != nullptr && !is_placeholder(*type) && !kernel_kinds::behavior.contains(type->type_id()) &&
      !typed_by_single_behavior(*type)) {
    const Element* membership = expression.instantiated_type_membership();
    report_whole(context, membership != nullptr ? *membership : expression,
                 "Invocation expression must invoke a `Behavior` or a feature typed by a single `Behavior`",
                 code::invocation_instantiated_type);
  } else if (const std::optional<ParamList> params = collect_function_params(expression, &is_input_parameter)) {
    check_parameter_redefinitions(expression, *params, invocation_config, context);
  }

  // Owned features: inputs, and one result.
  bool result_seen = false;
  const GenericRelatedElements& children = expression.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> relationships = children.relationships();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!kernel_kinds::feature_membership.contains(kinds[i]) || relationships[i] == nullptr) continue;
    const Feature* feature = member_feature_of(*relationships[i]);
    if (feature == nullptr) continue;
    if (feature->direction() == FeatureDirectionKind::In) continue;
    if (!result_seen && kinds[i] == Types::ReturnParameterMembership) {
      result_seen = true;
      continue;
    }
    report_whole(context, *feature, "Invocation expression must not have owned non-input features other than its result",
                 code::invocation_owned_features);
  }
}

ValidationRuleInfo InstantiationExpressionInstantiatedType::info() {
  static const StringID main_code("instantiation-expression-instantiated-type");
  return make_info(main_code, rule_docs::instantiation_expression_instantiated_type());
}

void InstantiationExpressionInstantiatedType::operator()(NodeRef<const Element> element,
                                                         ModelValidationContext context) const {
  const auto& expression = static_cast<const InstantiationExpression&>(*element);
  if (expression.instantiated_type() != nullptr) return;
  report_whole(context, expression, "Instantiation expression must have an instantiated type");
}

ValidationRuleInfo ConstructorExpressionParameterRedefinition::info() {
  static const std::array<ValidationRuleCode, 2> codes{
      ValidationRuleCode{.code = StringID(code::constructor_duplicate),
                         .documentation = rule_docs::constructor_expression_no_duplicate_feature_redefinition()},
      ValidationRuleCode{.code = StringID(code::constructor_owned_features),
                         .documentation = rule_docs::constructor_expression_owned_features()},
  };
  static const StringID main_code(code::constructor_result_feature_redefinition);
  return make_info(main_code, rule_docs::constructor_expression_result_feature_redefinition(), codes);
}

void ConstructorExpressionParameterRedefinition::operator()(NodeRef<const Element> element,
                                                            ModelValidationContext context) const {
  const auto& expression = static_cast<const InstantiationExpression&>(*element);
  const GenericRelatedElements& children = expression.children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> relationships = children.relationships();
  const std::span<Element* const> members = children.elements();
  const Element* result = nullptr;
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (kinds[i] == Types::ReturnParameterMembership) {
      result = members[i];
      break;
    }
  }
  // Without a result there is nothing the arguments could belong to.
  if (result == nullptr || !result->is<Feature>()) return;
  if (const std::optional<ParamList> params = collect_function_params(expression, &is_public_feature)) {
    check_parameter_redefinitions(static_cast<const Feature&>(*result), *params, constructor_config, context);
  }
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!kernel_kinds::feature_membership.contains(kinds[i]) || members[i] == nullptr || members[i] == result) continue;
    report_whole(context, *members[i], "Constructor expression must not have owned features other than its result",
                 code::constructor_owned_features);
  }
}

// -- Flows ----------------------------------------------------------------------------------

ValidationRuleInfo FlowPayloadFeature::info() {
  static const StringID main_code("flow-payload-feature");
  return make_info(main_code, rule_docs::flow_payload_feature());
}

void FlowPayloadFeature::operator()(NodeRef<const Element> flow, ModelValidationContext context) const {
  static constexpr KindSet payloads{Types::PayloadFeature};
  static_cast<void>(report_extra_elements(static_cast<const Namespace&>(*flow).children_list(),
                                          RelationshipMessage{context, "Flow may own at most one payload", "payload"},
                                          payloads, FlowMixin::payload_feature(*flow)));
}

ValidationRuleInfo FlowEndNestedFeature::info() {
  static const StringID main_code("flow-end-nested-feature");
  return make_info(main_code, rule_docs::flow_end_nested_feature());
}

void FlowEndNestedFeature::operator()(NodeRef<const Element> end, ModelValidationContext context) const {
  static constexpr std::string_view message = "Flow must have a single nested feature";
  const Element* first = report_extra_relationships(static_cast<const Namespace&>(*end).children_list(),
                                                    RelationshipMessage{context, message, "nested feature"},
                                                    kernel_kinds::feature_membership);
  if (first == nullptr) report_whole(context, *end, message);
}

ValidationRuleInfo FlowEndOwningType::info() {
  static const StringID main_code("flow-end-owning-type");
  return make_info(main_code, rule_docs::flow_end_owning_type());
}

void FlowEndOwningType::operator()(NodeRef<const Element> end, ModelValidationContext context) const {
  check_owning_type(*end, kernel_kinds::flow_owner, context, "Flow end must be owned by a flow");
}

// -- Feature values -------------------------------------------------------------------------

ValidationRuleInfo FeatureValueOverriding::info() {
  static const std::array<ValidationRuleCode, 1> codes{
      ValidationRuleCode{.code = StringID(code::feature_value_is_initial),
                         .documentation = rule_docs::feature_value_is_initial()},
  };
  static const StringID main_code("feature-value-overriding");
  return make_info(main_code, rule_docs::feature_value_overriding(), codes);
}

void FeatureValueOverriding::operator()(NodeRef<const Element> element, ModelValidationContext context) const {
  const auto& value = static_cast<const FeatureValue&>(*element);
  const OptionalNodeRef<const Feature> with_value = value.feature_with_value();
  if (!with_value.has_value()) return;
  const Feature& feature = *with_value.get_ptr();

  std::vector<DiagnosticRelatedInformation> related;
  const RedefinedFeatures redefined(feature);
  for (const Feature* each : redefined.features()) {
    const FeatureValue* bound = each->feature_value();
    if (bound == nullptr || bound->is_default()) continue;
    add_related(related, *bound, "Redefined binding feature value here");
  }
  if (!related.empty()) {
    report_whole(context, value, "Cannot override a binding feature value", std::string_view(), std::move(related));
  }

  if (value.is_initial() && !feature.is_variable()) {
    context.vreport(DiagnosticArgs{.segment = NodeFieldSegment{&value, "is_initial", 0, {}},
                                   .code = code::feature_value_is_initial},
                    "Non-`variable` features cannot be initialized", fmt::format_args{});
  }
}

}  // namespace vorlan::sysml
