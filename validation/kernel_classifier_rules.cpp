// The rules on what classifiers may specialize, on the ends of associations
// and connectors, and on the memberships of parameters, results and return
// parameters.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "sysml.model/queries.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/visit.hpp"
#include "sysml.stdlib/cached.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kernel_rules.hpp"
#include "validation/shared_checks.hpp"

namespace vorlan::sysml {

namespace {

/// Reports a constant message on the whole of `element`.
void report_whole(ModelValidationContext context, const Element& element, std::string_view message,
                  std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs args{.segment = NodeSegment{&element}};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

ValidationRuleInfo make_info(const StringID& code, std::string_view documentation) {
  return {.code = code, .source = rule_source(), .documentation = documentation};
}

// -- Specializations ---------------------------------------------------------------

/// Reports `message` on `type` when a general of its heritage has a kind of
/// `forbidden`, with one entry per such row. Implied rows are sema's doing,
/// not the user's: one met before any explicit row silences the type; after
/// one, they are listed too.
void check_forbidden_specializations(const Type& type, const KindSet& forbidden, ModelValidationContext context,
                                     std::string_view message) {
  const GenericRelatedElements& heritage = type.heritage_list();
  const std::span<const Types> general_kinds = heritage.element_kinds();
  // One scan over the kind column decides most types without building
  // anything.
  bool any = false;
  for (const Types kind : general_kinds) {
    if (forbidden.contains(kind)) {
      any = true;
      break;
    }
  }
  if (!any) return;
  const std::span<Element* const> relationships = heritage.relationships();
  std::vector<DiagnosticRelatedInformation> related;
  bool collected = false;
  for (std::size_t i = 0; i < general_kinds.size() && i < relationships.size(); ++i) {
    if (!forbidden.contains(general_kinds[i]) || relationships[i] == nullptr) continue;
    if (relationships[i]->is_implied() && !collected) return;
    collected = true;
    add_related_fmt(related, *relationships[i], 0, "{} specialized here", type_name(general_kinds[i]));
  }
  if (collected) report_whole(context, type, message, std::move(related));
}

// -- Ends --------------------------------------------------------------------------

/// The declared end count of a connector: every declared row of a KerML
/// connector, the rows of a connector usage in ends form; 0 for any other
/// kind.
std::size_t declared_end_count(const Element& element) noexcept {
  if (element.is<Connector>()) return static_cast<const Connector&>(element).declared_ends().size();
  if (element.is<ConnectorAsUsage>()) return static_cast<const ConnectorAsUsage&>(element).declared_ends().size();
  return 0;
}

/// Lists every end after the second; reports when there are extraneous ones,
/// or (unless `only_extraneous`) fewer than two ends.
void check_binary_ends(const Type& type, ModelValidationContext context, std::string_view message,
                       bool only_extraneous) {
  std::size_t count = 0;
  std::vector<DiagnosticRelatedInformation> related;
  for_each(type.owned_end_features(), [&](const FeatureMembership& /*membership*/, const Feature& end) {
    if (count >= 2) add_related(related, end, "Extraneous end declared here");
    ++count;
  });
  if (!related.empty() || (!only_extraneous && count < 2)) report_whole(context, type, message, std::move(related));
}

/// Whether `type` specializes the library's binary link: the cached element
/// when the library resolved it, else any type of that qualified name.
bool specializes_binary_link(const Type& type, ModelValidationContext context) {
  const stdlib::Cached* cache = context.data().cache;
  if (cache != nullptr) {
    const OptionalNodeRef<Type> link =
        cache->implicit_supertypes()[static_cast<std::size_t>(stdlib::ImplicitSupertype::LinksBinaryLink)];
    if (link.has_value()) return type.specializes(*link.get_ptr());
  }
  static constexpr std::array<std::string_view, 2> segments{"Links", "BinaryLink"};
  return type.specializes(std::span<const std::string_view>(segments));
}

void check_binary_specialization(const Type& type, ModelValidationContext context, std::string_view message) {
  // Binary ones cost neither the library lookup nor the visit of their ends.
  if (is_binary(type)) return;
  if (!specializes_binary_link(type, context)) return;
  check_binary_ends(type, context, message, true);
}

/// The ends of `type`, counted up to two: a connector's declared ends, then
/// the end features among its body children.
std::size_t related_type_count(const Type& type) noexcept {
  std::size_t n = 0;
  if (kernel_kinds::concrete_connector.contains(type.type_id())) {
    n = declared_end_count(type);
    if (n >= 2) return 2;
  }
  for (const Element* member : type.children_list().elements()) {
    if (member == nullptr || !member->is<Feature>() || !static_cast<const Feature*>(member)->is_end()) continue;
    if (++n == 2) return 2;
  }
  return n;
}

void check_concrete_related_elements(const Type& type, ModelValidationContext context, std::string_view message) {
  if (type.is_abstract()) return;
  if (related_type_count(type) == 2) return;
  Type::HeritageStream stream(type, Type::HeritageStream::all_options);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    const Type* general = entry->target;
    if (general == nullptr) continue;
    if (kernel_kinds::association_or_connector.contains(general->type_id()) && !general->is_abstract()) return;
    if (related_type_count(*general) == 2) return;
  }
  report_whole(context, type, message);
}

// -- Result expressions ----------------------------------------------------------------

const Element* result_expression_membership(const Type& type) noexcept {
  return ResultExpressionMixin::result_expression_member(type).membership();
}

/// Reports when `type` owns a result expression and inherits one, or owns
/// none and inherits two; each general counts once.
void check_result_expression_memberships(const Type& type, ModelValidationContext context, std::string_view message) {
  const Element* first = result_expression_membership(type);
  bool first_is_owned = true;
  std::vector<DiagnosticRelatedInformation> related;
  Type::HeritageStream stream(type, Type::HeritageStream::all_options);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    const Type* general = entry->target;
    if (general == nullptr || !kernel_kinds::function_or_expression.contains(general->type_id())) continue;
    const Element* inherited = result_expression_membership(*general);
    if (inherited == nullptr) continue;
    if (first == nullptr) {
      first = inherited;
      first_is_owned = false;
      continue;
    }
    if (!first_is_owned && related.empty()) add_related(related, *first, "First inherited result expression here");
    add_related(related, *inherited, "Inherited result expression here");
  }
  if (related.empty()) return;
  report_whole(context, first_is_owned ? *first : static_cast<const Element&>(type), message, std::move(related));
}

void check_return_parameters(const Type& type, ModelValidationContext context, std::string_view message) {
  static constexpr KindSet returns{Types::ReturnParameterMembership};
  static_cast<void>(report_extra_relationships(
      type.children_list(), RelationshipMessage{context, message, "return parameter"}, returns));
}

}  // namespace

// -- Specialization rules ----------------------------------------------------------------

ValidationRuleInfo DataTypeSpecialization::info() {
  static const StringID code("data-type-specialization");
  return make_info(code, rule_docs::data_type_specialization());
}
void DataTypeSpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_forbidden_specializations(*type, kernel_kinds::class_or_association, context,
                                  "A data type must not specialize a class or an association");
}

ValidationRuleInfo ClassSpecialization::info() {
  static const StringID code("class-specialization");
  return make_info(code, rule_docs::class_specialization());
}
void ClassSpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  if (kernel_kinds::association.contains(type->type_id())) {
    check_forbidden_specializations(*type, kernel_kinds::data_type, context,
                                    "An association must not specialize a data type");
  } else {
    check_forbidden_specializations(*type, kernel_kinds::data_type_or_association, context,
                                    "A classifier must not specialize a data type or an association");
  }
}

ValidationRuleInfo StructureSpecialization::info() {
  static const StringID code("structure-specialization");
  return make_info(code, rule_docs::structure_specialization());
}
void StructureSpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_forbidden_specializations(*type, kernel_kinds::behavior, context, "A structure must not specialize a behavior");
}

ValidationRuleInfo BehaviorSpecialization::info() {
  static const StringID code("behavior-specialization");
  return make_info(code, rule_docs::behavior_specialization());
}
void BehaviorSpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_forbidden_specializations(*type, kernel_kinds::structure, context, "A behavior must not specialize a structure");
}

// -- Association and connector rules ------------------------------------------------------

ValidationRuleInfo AssociationBinarySpecialization::info() {
  static const StringID code("association-binary-specialization");
  return make_info(code, rule_docs::association_binary_specialization());
}
void AssociationBinarySpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_binary_specialization(*type, context, "Binary association cannot have more than two ends");
}

ValidationRuleInfo AssociationEndTypes::info() {
  static const StringID code("association-end-types");
  return make_info(code, rule_docs::association_end_types());
}
void AssociationEndTypes::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  static constexpr std::string_view message = "An owned Association end feature must have exactly one type";
  // One list for every end, 16 types inline.
  boost::container::small_vector<const Type*, 16> types;
  for_each(type->owned_end_features(), [&](const FeatureMembership& /*membership*/, const Feature& end) {
    types.clear();
    TypesView{&end, KindSet::all()}.for_each([&types](Types /*kind*/, const Type& found) { types.push_back(&found); });
    if (types.size() == 1) return;
    if (types.empty()) {
      report_whole(context, end, message);
      return;
    }
    types.resize(most_specific_types(std::span<const Type*>(types.data(), types.size())));
    if (types.size() == 1) return;
    std::vector<DiagnosticRelatedInformation> related;
    for (const Type* each : types) {
      if (std::optional<DiagnosticRelatedInformation> entry =
              related_entry(*each, fmt::format("Is typed by {}", *each))) {
        entry->segment = declared_name_segment(*each);
        related.push_back(std::move(*entry));
      }
    }
    report_whole(context, end, message, std::move(related));
  });
}

ValidationRuleInfo AssociationRelatedTypes::info() {
  static const StringID code("association-related-types");
  return make_info(code, rule_docs::association_related_types());
}
void AssociationRelatedTypes::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_concrete_related_elements(*type, context, "A concrete association must have at least two related elements");
}

ValidationRuleInfo BindingConnectorIsBinary::info() {
  static const StringID code("binding-connector-is-binary");
  return make_info(code, rule_docs::binding_connector_is_binary());
}
void BindingConnectorIsBinary::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  if (is_binary(*type)) return;
  check_binary_ends(*type, context, "Binding connector must be binary", false);
}

ValidationRuleInfo ConnectorBinarySpecialization::info() {
  static const StringID code("connector-binary-specialization");
  return make_info(code, rule_docs::connector_binary_specialization());
}
void ConnectorBinarySpecialization::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_binary_specialization(*type, context, "Binary connector cannot have more than two ends");
}

ValidationRuleInfo ConnectorRelatedFeatures::info() {
  static const StringID code("connector-related-features");
  return make_info(code, rule_docs::connector_related_features());
}
void ConnectorRelatedFeatures::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_concrete_related_elements(*type, context, "A concrete connector must have at least two related elements");
}

// -- Membership rules ---------------------------------------------------------------------

ValidationRuleInfo ParameterMembershipOwningType::info() {
  static const StringID code("parameter-membership-owning-type");
  return make_info(code, rule_docs::parameter_membership_owning_type());
}
void ParameterMembershipOwningType::operator()(NodeRef<const Element> membership,
                                               ModelValidationContext context) const {
  const Element* owner = membership->is<Relationship>()
                             ? static_cast<const Relationship&>(*membership).owning_related_element()
                             : membership->owner();
  if (owner != nullptr) {
    if (kernel_kinds::behavior_or_step.contains(owner->type_id())) return;
    // The result parameter of a constructor expression owns its arguments.
    if (owner->is<Feature>()) {
      const Element* owner_of_owner = owner->owner();
      const Element* owning = owner->owning_relationship();
      if (owner_of_owner != nullptr && owner_of_owner->type_id() == Types::ConstructorExpression &&
          owning != nullptr && owning->type_id() == Types::ReturnParameterMembership) {
        return;
      }
    }
  }
  report_whole(context, *membership,
               "A parameter may only be owned by a behavior, step, or constructor expression return parameter");
}

ValidationRuleInfo ExpressionResultExpressionMembership::info() {
  static const StringID code("expression-result-expression-membership");
  return make_info(code, rule_docs::expression_result_expression_membership());
}
void ExpressionResultExpressionMembership::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_result_expression_memberships(*type, context, "An expression may own or inherit at most one result expression");
}

ValidationRuleInfo ExpressionReturnParameterMembership::info() {
  static const StringID code("expression-return-parameter-membership");
  return make_info(code, rule_docs::expression_return_parameter_membership());
}
void ExpressionReturnParameterMembership::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_return_parameters(*type, context, "An expression may own at most one return parameter");
}

ValidationRuleInfo FunctionResultExpressionMembership::info() {
  static const StringID code("function-result-expression-membership");
  return make_info(code, rule_docs::function_result_expression_membership());
}
void FunctionResultExpressionMembership::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_result_expression_memberships(*type, context, "A function may own or inherit at most one result expression");
}

ValidationRuleInfo FunctionReturnParameterMembership::info() {
  static const StringID code("function-return-parameter-membership");
  return make_info(code, rule_docs::function_return_parameter_membership());
}
void FunctionReturnParameterMembership::operator()(NodeRef<const Type> type, ModelValidationContext context) const {
  check_return_parameters(*type, context, "A function may own at most one return parameter");
}

ValidationRuleInfo ResultExpressionMembershipOwningType::info() {
  static const StringID code("result-expression-membership-owning-type");
  return make_info(code, rule_docs::result_expression_membership_owning_type());
}
void ResultExpressionMembershipOwningType::operator()(NodeRef<const Element> membership,
                                                      ModelValidationContext context) const {
  check_owning_type(*membership, kernel_kinds::function_or_expression, context,
                    "A result expression may only be owned by a function or an expression");
}

ValidationRuleInfo ReturnParameterMembershipOwningType::info() {
  static const StringID code("return-parameter-membership-owning-type");
  return make_info(code, rule_docs::return_parameter_membership_owning_type());
}
void ReturnParameterMembershipOwningType::operator()(NodeRef<const Element> membership,
                                                     ModelValidationContext context) const {
  check_owning_type(*membership, kernel_kinds::function_or_expression, context,
                    "A return parameter may only be owned by a function or an expression");
}

}  // namespace vorlan::sysml
