#include "sema/post_transform.hpp"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/ast/document.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/linker.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/literals.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

constexpr KindSet metadata_types{Types::Metaclass, Types::MetadataFeature, Types::MetadataDefinition,
                                 Types::MetadataUsage};

bool evaluable(const Element& element) noexcept { return ResultExpressionMixin::is_model_level_evaluable(element); }
void set_evaluable(Element& element, bool value) noexcept {
  (void)ResultExpressionMixin::set_is_model_level_evaluable(element, value);
}

void store(Expression& expression, Typing typing) {
  if (Type* type = typing.get().get_ptr()) {
    if (has_predicate_flag(typing)) {
      expression.set_result_typing_tagged(*type);
    } else {
      expression.set_result_typing(*type);
    }
  } else {
    expression.set_result_typing(std::nullopt);
  }
}

bool all_arguments_evaluable(const Expression& expression) {
  return all_input_values(expression, [](const Expression& value) { return evaluable(value); });
}

bool excluded_operator(Operator op) noexcept {
  return op == Operator::Conjugation || op == Operator::All || op == Operator::Quantity;
}

bool is_library(const Element& element) noexcept {
  const BasicDocument* document = element.document_ptr();
  return document != nullptr && document->document_tier() == DocumentTier::StandardLibrary;
}

bool is_self_reference(const Feature& feature, const stdlib::Cached& cache) {
  if (const Feature* self = cache.self_reference().get_ptr()) return &feature == self || feature.specializes(*self);
  static constexpr std::array<std::string_view, 3> self_name{"Base", "Anything", "self"};
  return feature.specializes(std::span(self_name));
}

bool referent_evaluable(const FeatureReferenceExpression& expression, const stdlib::Cached& cache) {
  const Feature* referent = expression.referent();
  if (referent == nullptr) return false;
  if (class_kinds::Expression.contains(referent->type_id())) return evaluable(*referent);
  const Type* owner = referent->owning_type();
  if (owner != nullptr && metadata_types.contains(owner->type_id())) return true;
  if (owner == nullptr) {
    bool featured = false;
    for (const Types kind : referent->type_relationships_list().relationship_kinds()) {
      if (kind == Types::TypeFeaturing) featured = true;
    }
    const Expression* value = referent->feature_value_expression();
    if (!featured && (value == nullptr || evaluable(*value))) return true;
  }
  return is_self_reference(*referent, cache);
}

void post_invocation(InvocationExpression& expression, const stdlib::Cached& cache) {
  const Type* function = expression.instantiated_type();
  if (function != nullptr && class_kinds::Feature.contains(function->type_id())) {
    function = &static_cast<const Feature*>(function)->feature_target();
  }
  if (function == nullptr) function = ExpressionMixin::function(expression);
  if (function == nullptr) return;
  const Typing typing = invocation_result_typing(expression, function, cache);
  bool flag = false;
  if (const auto name = function->declared_name(); name && is_library(*function)) {
    const auto& texts = operator_texts;
    const auto* found = std::ranges::find(texts, name->view());
    if (found != texts.end()) {
      const auto op = static_cast<Operator>(found - texts.begin());
      flag = !excluded_operator(op) && all_arguments_evaluable(expression);
    }
  }
  set_evaluable(expression, flag);
  store(expression, typing);
}

void report_no_post_transformation(Element& element, const RuleContext& context) {
  DiagnosticArgs diagnostic;
  diagnostic.segment = NodeSegment{&element, {}};
  diagnostic.code = std::string_view("internal-error");
  diagnostic.severity = DiagnosticSeverity::Error;
  diagnostic.source = sema_source();
  const std::string_view metaclass = type_name(element.type_id());
  context.sema.reporter(context.document, std::move(diagnostic), "Element {} has no post transformation defined.",
                        fmt::make_format_args(metaclass));
}

}  // namespace

void expression_post_transformation(Expression& expression) {
  store(expression, function_result_typing(expression));
  bool result = true;
  const GenericRelatedElements& heritage = expression.heritage_list();
  for (const Element* relationship : heritage.relationships()) {
    if (relationship != nullptr && !relationship->is_implied()) result = false;
  }
  if (result) {
    const GenericRelatedElements& body = expression.children_list();
    for (std::size_t i = 0; i < body.size() && result; ++i) {
      const Types membership = body.relationship_kinds()[i];
      if (!class_kinds::FeatureMembership.contains(membership)) continue;
      const Element* member = body.elements()[i];
      if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
      const auto& feature = static_cast<const Feature&>(*member);
      const auto direction = feature.direction();
      if (membership != Types::ReturnParameterMembership &&
          (!direction || *direction != FeatureDirectionKind::In)) {
        result = false;
      } else if (feature.feature_value() != nullptr) {
        result = false;
      } else {
        const GenericRelatedElements& owned = feature.children_list();
        for (std::size_t j = 0; j < owned.size(); ++j) {
          if (class_kinds::FeatureMembership.contains(owned.relationship_kinds()[j]) && owned.elements()[j] != nullptr &&
              class_kinds::Feature.contains(owned.elements()[j]->type_id())) {
            result = false;
            break;
          }
        }
      }
    }
  }
  if (result) {
    if (const Expression* body = expression.result_expression()) result = evaluable(*body);
  }
  set_evaluable(expression, result);
}

void operator_post_transformation(Expression& expression, const stdlib::Cached& cache) {
  const Operator op = static_cast<const OperatorExpression&>(expression).operator_kind();
  set_evaluable(expression, !excluded_operator(op) && all_arguments_evaluable(expression));
  store(expression, operator_result_typing(expression, op, cache, nullptr));
}

void post_transform(Element& element, const RuleContext& context) {
  const stdlib::Cached& cache = context.sema.cache;
  const Types kind = element.type_id();
  switch (kind) {
    case Types::LiteralString:
      store(static_cast<Expression&>(element), typing_of(cache.string().get_ptr()));
      return;
    case Types::LiteralRational:
      store(static_cast<Expression&>(element), typing_of(cache.rational().get_ptr()));
      return;
    case Types::LiteralInteger: {
      const bool zero = static_cast<const LiteralInteger&>(element).value() == 0;
      store(static_cast<Expression&>(element),
            typing_of(zero ? cache.natural().get_ptr() : cache.positive().get_ptr()));
      return;
    }
    case Types::LiteralBoolean:
      store(static_cast<Expression&>(element), typing_of(cache.boolean().get_ptr()));
      return;
    case Types::LiteralInfinity:
      store(static_cast<Expression&>(element), typing_of(cache.positive().get_ptr()));
      return;
    case Types::FeatureReferenceExpression: {
      auto& expression = static_cast<FeatureReferenceExpression&>(element);
      store(expression, typing_of(expression.referent()));
      set_evaluable(expression, referent_evaluable(expression, cache));
      return;
    }
    case Types::InvocationExpression:
      post_invocation(static_cast<InvocationExpression&>(element), cache);
      return;
    case Types::ConstructorExpression: {
      auto& expression = static_cast<Expression&>(element);
      store(expression, typing_of(static_cast<const InstantiationExpression&>(expression).instantiated_type()));
      set_evaluable(expression, all_arguments_evaluable(expression));
      return;
    }
    case Types::SelectExpression: {
      auto& expression = static_cast<Expression&>(element);
      store(expression, select_result_typing(expression, cache));
      set_evaluable(expression, all_arguments_evaluable(expression));
      return;
    }
    case Types::CollectExpression: {
      auto& expression = static_cast<Expression&>(element);
      store(expression, collect_result_typing(expression, cache));
      set_evaluable(expression, all_arguments_evaluable(expression));
      return;
    }
    case Types::FeatureChainExpression: {
      auto& expression = static_cast<FeatureChainExpression&>(element);
      const Feature* target = expression.target_feature();
      const Typing typing = target != nullptr ? typing_of(&target->feature_target()) : Typing{};
      store(expression, typing);
      const Expression* first = argument_at(expression, 0);
      set_evaluable(expression, first != nullptr && evaluable(*first) && typing.has_value());
      return;
    }
    case Types::MetadataAccessExpression: {
      auto& expression = static_cast<MetadataAccessExpression&>(element);
      const Element* referenced = expression.referenced_element();
      store(expression, referenced != nullptr ? typing_of(cache.metaclass(referenced->type_id()).get_ptr())
                                              : Typing{});
      return;
    }
    case Types::TriggerInvocationExpression: {
      auto& expression = static_cast<Expression&>(element);
      store(expression, infer_from_argument(expression, 0, 0, TransparentRef::Yes));
      const Expression* first = argument_at(expression, 0);
      set_evaluable(expression, first != nullptr && evaluable(*first));
      return;
    }
    case Types::Expression: case Types::BooleanExpression: case Types::Invariant:
      expression_post_transformation(static_cast<Expression&>(element));
      return;
    case Types::OperatorExpression: case Types::IndexExpression:
      operator_post_transformation(static_cast<Expression&>(element), cache);
      return;
    case Types::NullExpression:
    case Types::MultiplicityRange:  // bounds: the evaluator's seam
      return;
    default:
      break;
  }
  if (static_cast<std::size_t>(kind) >= kind_count) return;
  if (class_kinds::Feature.contains(kind)) return;  // cross features: the evaluator's seam
  switch (kind) {
    case Types::Element: case Types::Relationship: case Types::Import: case Types::AnnotatingElement:
    case Types::Expose:
      return;
    default:
      break;
  }
  report_no_post_transformation(element, context);
}

}  // namespace vorlan::sysml::sema
