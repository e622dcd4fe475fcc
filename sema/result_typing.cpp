#include "sema/result_typing.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/ast/document.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

// The expression kinds whose result is their own cached typing.
constexpr KindSet expression_kinds{
    Types::Expression, Types::LiteralString, Types::LiteralRational, Types::FeatureReferenceExpression,
    Types::LiteralInteger, Types::InvocationExpression, Types::ConstructorExpression, Types::OperatorExpression,
    Types::SelectExpression, Types::CollectExpression, Types::LiteralBoolean, Types::NullExpression,
    Types::LiteralInfinity, Types::FeatureChainExpression, Types::MetadataAccessExpression,
    Types::BooleanExpression, Types::Invariant, Types::TriggerInvocationExpression, Types::IndexExpression};
static_assert(expression_kinds.count() == 19);

// The function-like kinds typed by their result.
constexpr KindSet function_kinds{
    Types::Function, Types::Predicate, Types::CalculationUsage, Types::ConstraintUsage, Types::RequirementUsage,
    Types::ConstraintDefinition, Types::RequirementDefinition, Types::ConcernUsage, Types::ConcernDefinition,
    Types::CaseUsage, Types::CalculationDefinition, Types::CaseDefinition, Types::AnalysisCaseUsage,
    Types::AnalysisCaseDefinition, Types::VerificationCaseUsage, Types::VerificationCaseDefinition,
    Types::UseCaseUsage, Types::UseCaseDefinition, Types::ViewpointUsage, Types::ViewpointDefinition,
    Types::AssertConstraintUsage, Types::SatisfyRequirementUsage, Types::IncludeUseCaseUsage};
static_assert(function_kinds.count() == 23);

// The supertypes the scalar classification follows.
constexpr KindSet data_type_kinds{Types::DataType, Types::AttributeDefinition, Types::EnumerationDefinition};

bool is_cached(const Element& element) noexcept {
  return element.sema_state() == std::to_underlying(SemaState::cached);
}

const Expression* as_expression(const Element* element) noexcept {
  return element != nullptr && class_kinds::Expression.contains(element->type_id())
             ? static_cast<const Expression*>(element)
             : nullptr;
}

Typing cached(const Expression& expression) noexcept {
  return Typing::from_raw(expression.result_typing().raw());
}

// The typing a feature reference stands for: the referent's cached typing
// when it is an expression, else the referent.
Typing referent_typing(const FeatureReferenceExpression& reference) noexcept {
  const Feature* referent = reference.referent();
  if (const Expression* expression = as_expression(referent)) return cached(*expression);
  return typing_of(referent);
}

// A typing with the flag reads as `Boolean`; else its type. Empty stays.
Typing flag_to_boolean(Typing typing, const stdlib::Cached& cache) noexcept {
  if (!typing.has_value()) return {};
  if (has_predicate_flag(typing)) return typing_of(cache.boolean().get_ptr());
  return typing_of(type_of(typing));
}

}  // namespace

// ---------------------------------------------------------------------------
// Arguments

ArgumentPair arguments_of(const Expression& expression) {
  ArgumentPair values;
  for_each_argument(expression, [&](std::uint64_t, const Expression& value) {
    values.push_back(&value);
    return values.size() < values.capacity();
  });
  return values;
}

const Expression* argument_at(const Expression& expression, std::uint64_t n) {
  const Expression* found = nullptr;
  for_each_argument(expression, [&](std::uint64_t index, const Expression& value) {
    if (index != n) return true;
    found = &value;
    return false;
  });
  return found;
}

// ---------------------------------------------------------------------------
// Typing of types

Typing function_result_typing(const Element& type) {
  if (!class_kinds::Namespace.contains(type.type_id())) return {};
  const GenericRelatedElements& body = static_cast<const Namespace&>(type).children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body.relationship_kinds()[i] != Types::ReturnParameterMembership) continue;
    const Element* member = body.elements()[i];
    if (member != nullptr && class_kinds::Type.contains(member->type_id())) return typing_of(member);
    break;
  }
  if (const Expression* result = ResultExpressionMixin::result_expression(type)) return cached(*result);
  if (class_kinds::FunctionMixin.contains(type.type_id())) return typing_of(FunctionMixin::result(type));
  if (class_kinds::ExpressionMixin.contains(type.type_id())) return typing_of(ExpressionMixin::result(type));
  return {};
}

Typing result_typing_of(const Element& type, TransparentRef transparent) {
  const Types kind = type.type_id();
  if (expression_kinds.contains(kind)) {
    const auto& expression = static_cast<const Expression&>(type);
    if (!is_cached(expression)) return function_result_typing(expression);
    if (transparent == TransparentRef::Yes && kind == Types::FeatureReferenceExpression) {
      return referent_typing(static_cast<const FeatureReferenceExpression&>(expression));
    }
    return cached(expression);
  }
  if (function_kinds.contains(kind)) return function_result_typing(type);
  if (!class_kinds::Type.contains(kind)) return {};
  return typing_of(&type);
}

Typing infer_from_argument(const Expression& expression, std::uint64_t first, std::uint64_t last,
                           TransparentRef transparent) {
  Typing result;
  for_each_argument(expression, [&](std::uint64_t index, const Expression& value) {
    if (index < first) return true;
    Typing candidate = cached(value);
    if (transparent == TransparentRef::Yes && value.type_id() == Types::FeatureReferenceExpression) {
      candidate = referent_typing(static_cast<const FeatureReferenceExpression&>(value));
    }
    const bool passed_over = value.type_id() == Types::NullExpression ||
                             (!has_predicate_flag(candidate) &&
                              (!candidate.has_value() || type_of(candidate)->type_id() == Types::NullExpression));
    if (!passed_over) {
      result = candidate;
      return false;
    }
    return index < last;
  });
  return result;
}

std::optional<std::size_t> most_specific_general_in(const Type& type, std::span<const Type* const> candidates) {
  if (candidates.empty()) return std::nullopt;
  const auto index_of = [&](const Type* candidate) -> std::optional<std::size_t> {
    for (std::size_t i = candidates.size(); i-- > 0;) {
      if (candidates[i] == candidate && candidate != nullptr) return i;
    }
    return std::nullopt;
  };
  if (auto own = index_of(&type)) return own;
  std::optional<std::size_t> best;
  // The stream skips types met before, so specialisation cycles end.
  Type::HeritageStream stream = Type::heritage_stream(type, true);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    if (const auto found = index_of(entry->target)) {
      if (!best || *found > *best) best = found;
      if (*best + 1 == candidates.size()) break;
      stream.pop();
      continue;
    }
    if (!class_kinds::Feature.contains(entry->target_kind) && !data_type_kinds.contains(entry->target_kind)) {
      stream.pop();
    }
  }
  return best;
}

ScalarList scalar_list(const stdlib::Cached& cache) noexcept {
  return {cache.scalar_value().get_ptr(),   cache.boolean().get_ptr(),
          cache.string().get_ptr(),         cache.numerical_value().get_ptr(),
          cache.number().get_ptr(),         cache.complex().get_ptr(),
          cache.real().get_ptr(),           cache.rational().get_ptr(),
          cache.integer().get_ptr(),        cache.natural().get_ptr(),
          cache.positive().get_ptr(),       cache.tensor_quantity_value().get_ptr(),
          cache.tensor_measurement_reference().get_ptr()};
}

std::optional<std::uint8_t> classify_scalar_type(const Type& type, bool predicate, const stdlib::Cached& cache) {
  if (predicate) return std::uint8_t{1};
  const ScalarList list = scalar_list(cache);
  const auto found = most_specific_general_in(type, list);
  if (!found) return std::nullopt;
  return static_cast<std::uint8_t>(*found);
}

// ---------------------------------------------------------------------------
// Select, collect, range

Typing select_result_typing(const Expression& expression, const stdlib::Cached& cache) {
  const ArgumentPair values = arguments_of(expression);
  if (values.empty()) return {};
  if (values.size() == 2) {
    const Typing body = result_typing_of(*values[1], TransparentRef::Yes);
    if (body.has_value() && has_predicate_flag(body)) return typing_of(type_of(body));
  }
  return flag_to_boolean(result_typing_of(*values[0], TransparentRef::No), cache);
}

Typing collect_result_typing(const Expression& expression, const stdlib::Cached& cache) {
  const Expression* body = argument_at(expression, 1);
  if (body == nullptr) return {};
  const Typing typing = body->type_id() == Types::FeatureReferenceExpression
                            ? referent_typing(static_cast<const FeatureReferenceExpression&>(*body))
                            : cached(*body);
  return flag_to_boolean(typing, cache);
}

Typing range_result_typing(const Expression& expression, const stdlib::Cached& cache) {
  const Expression* first = argument_at(expression, 0);
  if (first != nullptr) {
    const Typing typing = cached(*first);
    if (const Type* type = type_of(typing)) {
      const auto index = classify_scalar_type(*type, has_predicate_flag(typing), cache);
      if (index == 9) return typing_of(cache.natural().get_ptr());
      if (index == 10) return typing_of(cache.positive().get_ptr());
    }
  }
  return typing_of(cache.integer().get_ptr());
}

// ---------------------------------------------------------------------------
// Operators

std::optional<std::uint8_t> promote(Operator op, std::span<const std::optional<std::uint8_t>> classes) noexcept {
  using Index = std::optional<std::uint8_t>;
  if (classes.empty()) return std::nullopt;
  if (classes.size() == 1) {
    const Index b = classes[0];
    if (!b) return std::nullopt;
    if (*b == 11 || *b == 12 || op == Operator::Plus) return b;
    if (op == Operator::Minus && *b != 2) return *b >= 8 ? Index{8} : b;
    return std::nullopt;
  }
  const Index x = classes[0];
  const Index y = classes[1];
  if (!x || !y) return std::nullopt;
  if (*x == 11 || *y == 11) return Index{11};
  if (*x == 12 || *y == 12) return Index{12};
  if (*x == 1 || *y == 1) return std::nullopt;
  const std::uint8_t g = std::min(*x, *y);
  const bool below8 = *x < 8 || *y < 8;
  const bool below9 = *x < 9 || *y < 9;
  switch (op) {
    case Operator::Plus:
      if (below9) {
        if (*x == 2 || *y == 2) return *x == 2 && *y == 2 ? Index{2} : std::nullopt;
        return g;
      }
      return *x == 10 || *y == 10 ? Index{10} : Index{9};
    case Operator::Minus:
      return below8 ? Index{g} : Index{8};
    case Operator::Multiply:
      if (below9) return g;
      return *x == 10 && *y == 10 ? Index{10} : Index{9};
    case Operator::Divide:
      return below8 ? Index{g} : Index{7};
    case Operator::Modulo:
      if (below8) return g;
      return below9 ? Index{8} : Index{9};
    case Operator::ExponentStar:
    case Operator::ExponentCaret:
      if (below8) {
        if (*x == 7) return *y < 8 ? Index{6} : Index{7};
        return g;
      }
      return g == 8 ? Index{7} : Index{g};
    default:
      return std::nullopt;
  }
}

Typing arithmetic_result_typing(const Expression& expression, Operator op, const stdlib::Cached& cache,
                                const ArgumentMapping* mapping) {
  const ArgumentPair values = arguments_of(expression);
  if (values.empty()) return {};
  boost::container::static_vector<std::optional<std::uint8_t>, 2> classes;
  for (const Expression* value : values) {
    const Typing typing = result_typing_of(*value, TransparentRef::No);
    const Type* type = type_of(typing);
    classes.push_back(type != nullptr ? classify_scalar_type(*type, has_predicate_flag(typing), cache)
                                      : std::nullopt);
  }
  if (mapping != nullptr && !mapping->empty()) {
    boost::container::static_vector<std::optional<std::uint8_t>, 2> mapped;
    for (const std::uint8_t m : *mapping) mapped.push_back(m < classes.size() ? classes[m] : std::nullopt);
    classes = mapped;
  }
  const auto index = promote(op, classes);
  if (!index) return {};
  return typing_of(scalar_list(cache)[*index]);
}

namespace {

// The type operand of a classification or cast: the first typing of the
// parameter after the operand (the operand is a leading parameter with a
// value). A value slot without expression counts as no value.
const Type* type_operand(const Expression& expression) {
  const GenericRelatedElements& body = expression.children_list();
  bool operand_seen = false;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Types relationship = body.relationship_kinds()[i];
    if (!class_kinds::FeatureMembership.contains(relationship)) continue;
    const Element* member = body.elements()[i];
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) return nullptr;
    const auto& feature = static_cast<const Feature&>(*member);
    const bool parameter_like = relationship == Types::ParameterMembership ||
                                relationship == Types::ReturnParameterMembership ||
                                relationship == Types::SubjectMembership || relationship == Types::ActorMembership ||
                                relationship == Types::StakeholderMembership;
    // An operand written as an expression stands in the parameter's place.
    if (!operand_seen && parameter_like &&
        (feature.feature_value() != nullptr || class_kinds::Expression.contains(feature.type_id()))) {
      operand_seen = true;
      continue;
    }
    operand_seen = true;
    const GenericRelatedElements& heritage = feature.heritage_list();
    for (std::size_t h = 0; h < heritage.size(); ++h) {
      const Types kind = heritage.relationship_kinds()[h];
      if (kind != Types::FeatureTyping && kind != Types::ConjugatedPortTyping) continue;
      const Element* type = heritage.elements()[h];
      if (type == nullptr || is_placeholder(*type) || !class_kinds::Type.contains(type->type_id())) return nullptr;
      return static_cast<const Type*>(type);
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace

Typing operator_result_typing(const Expression& expression, Operator op, const stdlib::Cached& cache,
                              const ArgumentMapping* mapping) {
  switch (op) {
    case Operator::If:
      return infer_from_argument(expression, 1, 2, TransparentRef::Yes);
    case Operator::NullCoalescing:
      return infer_from_argument(expression, 0, 1, TransparentRef::No);
    case Operator::IsType: case Operator::HasType: case Operator::At: case Operator::AtAt:
      if (const Type* type = type_operand(expression)) return typing_of(type, predicate_flag);
      return typing_of(cache.boolean().get_ptr());
    case Operator::As: case Operator::Meta:
      return function_result_typing(expression);
    case Operator::Range:
      return range_result_typing(expression, cache);
    case Operator::Plus: case Operator::Minus: case Operator::Multiply: case Operator::Divide:
    case Operator::Modulo: case Operator::ExponentStar: case Operator::ExponentCaret:
      return arithmetic_result_typing(expression, op, cache, mapping);
    case Operator::Conjugation: case Operator::All:
      return infer_from_argument(expression, 0, 0, TransparentRef::No);
    case Operator::Quantity:
      return typing_of(cache.tensor_quantity_value().get_ptr());
    case Operator::Comma:
      return infer_from_argument(expression, 0, ~std::uint64_t{0} - 1, TransparentRef::No);
    case Operator::Index: {
      const Expression* first = argument_at(expression, 0);
      return first != nullptr ? flag_to_boolean(cached(*first), cache) : Typing{};
    }
    case Operator::Dot:
      return {};
    case Operator::Collect:
      return collect_result_typing(expression, cache);
    case Operator::Select:
      return select_result_typing(expression, cache);
    default:
      return typing_of(cache.boolean().get_ptr());
  }
}

// ---------------------------------------------------------------------------
// Library functions

namespace {

enum class RuleKind : std::uint8_t { FromArgument, Reduce, ByPackage, CollectionElements, AsOperator, Mapped };

constexpr std::uint8_t whole_typing = 0xFF;
constexpr std::uint8_t elements_of = 0;
constexpr std::uint8_t no_packages = 0xFF;

struct TreeItem {
  std::uint8_t rule_arg = 0;
  std::uint8_t rule_mode = whole_typing;
  RuleKind rule_kind = RuleKind::FromArgument;
  std::uint8_t package_set = no_packages;
  std::uint32_t reserved = 0;
};
static_assert(sizeof(TreeItem) == 8);

constexpr TreeItem from_argument(std::uint8_t arg, std::uint8_t packages, std::uint8_t mode = whole_typing) {
  return {arg, mode, RuleKind::FromArgument, packages, 0};
}
constexpr TreeItem as_operator(Operator op, std::uint8_t packages) {
  return {static_cast<std::uint8_t>(op), whole_typing, RuleKind::AsOperator, packages, 0};
}
constexpr TreeItem by_package(std::uint8_t list) { return {list, whole_typing, RuleKind::ByPackage, no_packages, 0}; }
constexpr TreeItem mapped(std::uint8_t mapping, std::uint8_t packages) {
  return {mapping, whole_typing, RuleKind::Mapped, packages, 0};
}
constexpr TreeItem reduce(std::uint8_t arg, std::uint8_t packages) {
  return {arg, whole_typing, RuleKind::Reduce, packages, 0};
}

using PackageList = std::span<const std::string_view>;

constexpr std::string_view p0[] = {"BaseFunctions"};
constexpr std::string_view p1[] = {"CollectionFunctions"};
constexpr std::string_view p2[] = {"ComplexFunctions", "NumericalFunctions", "RationalFunctions", "RealFunctions"};
constexpr std::string_view p3[] = {"ComplexFunctions", "DataFunctions", "IntegerFunctions", "NaturalFunctions",
                                   "NumericalFunctions", "RationalFunctions", "RealFunctions", "ScalarFunctions"};
constexpr std::string_view p4[] = {"ComplexFunctions", "DataFunctions", "IntegerFunctions", "NumericalFunctions",
                                   "RationalFunctions", "RealFunctions", "ScalarFunctions"};
constexpr std::string_view p5[] = {"ControlFunctions"};
constexpr std::string_view p6[] = {"DataFunctions", "IntegerFunctions", "NaturalFunctions", "NumericalFunctions",
                                   "RationalFunctions", "RealFunctions", "ScalarFunctions"};
constexpr std::string_view p7[] = {"DataFunctions", "IntegerFunctions", "ScalarFunctions"};
constexpr std::string_view p8[] = {"IntegerFunctions", "NumericalFunctions", "RationalFunctions", "RealFunctions"};
constexpr std::string_view p9[] = {"NumericalFunctions", "VectorFunctions"};
constexpr std::string_view p10[] = {"NumericalFunctions"};
constexpr std::string_view p11[] = {"OccurrenceFunctions"};
constexpr std::string_view p12[] = {"RationalFunctions"};
constexpr std::string_view p13[] = {"RationalFunctions", "RealFunctions"};
constexpr std::string_view p14[] = {"RealFunctions"};
constexpr std::string_view p15[] = {"SequenceFunctions"};
constexpr std::string_view p16[] = {"VectorFunctions"};
constexpr std::string_view p17[] = {"Interfaces"};
constexpr std::array<PackageList, 18> package_lists{p0, p1, p2, p3, p4, p5, p6, p7, p8,
                                                    p9, p10, p11, p12, p13, p14, p15, p16, p17};

struct Child {
  std::string_view package;
  TreeItem item;
};
constexpr Child list_a[] = {{"BaseFunctions", as_operator(Operator::Index, no_packages)},
                            {"CollectionFunctions", from_argument(0, no_packages, elements_of)},
                            {"SequenceFunctions", as_operator(Operator::Index, no_packages)}};
constexpr Child list_b[] = {{"CollectionFunctions", from_argument(0, no_packages, elements_of)},
                            {"SequenceFunctions", from_argument(0, no_packages)}};
constexpr Child list_c[] = {
    {"ComplexFunctions", as_operator(Operator::Plus, no_packages)},
    {"DataFunctions", as_operator(Operator::Plus, no_packages)},
    {"IntegerFunctions", as_operator(Operator::Plus, no_packages)},
    {"NaturalFunctions", as_operator(Operator::Plus, no_packages)},
    {"NumericalFunctions", as_operator(Operator::Plus, no_packages)},
    {"RationalFunctions", as_operator(Operator::Plus, no_packages)},
    {"RealFunctions", as_operator(Operator::Plus, no_packages)},
    {"ScalarFunctions", as_operator(Operator::Plus, no_packages)},
    {"VectorFunctions", from_argument(0, no_packages)}};
constexpr Child list_d[] = {
    {"ComplexFunctions", as_operator(Operator::Minus, no_packages)},
    {"DataFunctions", as_operator(Operator::Minus, no_packages)},
    {"IntegerFunctions", as_operator(Operator::Minus, no_packages)},
    {"NumericalFunctions", as_operator(Operator::Minus, no_packages)},
    {"RationalFunctions", as_operator(Operator::Minus, no_packages)},
    {"RealFunctions", as_operator(Operator::Minus, no_packages)},
    {"ScalarFunctions", as_operator(Operator::Minus, no_packages)},
    {"VectorFunctions", from_argument(0, no_packages)}};
constexpr std::array<std::span<const Child>, 4> children_lists{list_a, list_b, list_c, list_d};

struct Mapping {
  std::optional<std::uint8_t> fallback;  // scalar list index
  std::span<const std::uint8_t> from;
  std::span<const std::uint8_t> to;
};
constexpr std::uint8_t m0_from[] = {8, 10};
constexpr std::uint8_t m0_to[] = {9, 10};
constexpr std::uint8_t m1_from[] = {9, 10};
constexpr std::uint8_t m1_to[] = {9, 10};
constexpr std::uint8_t m2_from[] = {8, 9, 10};
constexpr std::uint8_t m2_to[] = {8, 9, 10};
constexpr std::array<Mapping, 3> mappings{Mapping{std::nullopt, m0_from, m0_to}, Mapping{8, m1_from, m1_to},
                                          Mapping{7, m2_from, m2_to}};

struct Entry {
  std::string_view name;
  TreeItem item;
};
constexpr Entry generic_entries[] = {
    {"[", as_operator(Operator::Quantity, 0)},
    {"#", by_package(0)},
    {",", as_operator(Operator::Comma, 0)},
    {"all", as_operator(Operator::All, 0)},
    {"istype", as_operator(Operator::IsType, 0)},
    {"hastype", as_operator(Operator::HasType, 0)},
    {"@", as_operator(Operator::At, 0)},
    {"@@", as_operator(Operator::AtAt, 0)},
    {"as", as_operator(Operator::As, 0)},
    {"meta", as_operator(Operator::Meta, 0)},
    {"head", by_package(1)},
    {"tail", by_package(1)},
    {"last", by_package(1)},
    {"array#", from_argument(0, 1, elements_of)},
    {"abs", mapped(0, 2)},
    {"+", by_package(2)},
    {"-", by_package(3)},
    {"*", as_operator(Operator::Multiply, 3)},
    {"/", as_operator(Operator::Divide, 3)},
    {"**", as_operator(Operator::ExponentStar, 4)},
    {"^", as_operator(Operator::ExponentCaret, 4)},
    {"if", as_operator(Operator::If, 5)},
    {"??", as_operator(Operator::NullCoalescing, 5)},
    {"collect", as_operator(Operator::Collect, 5)},
    {"minimize", as_operator(Operator::Collect, 5)},
    {"maximize", as_operator(Operator::Collect, 5)},
    {"select", as_operator(Operator::Select, 5)},
    {"selectOne", as_operator(Operator::Select, 5)},
    {"reject", from_argument(0, 5)},
    {"reduce", reduce(1, 5)},
    {"%", as_operator(Operator::Modulo, 6)},
    {"max", from_argument(0, 6)},
    {"min", from_argument(0, 6)},
    {"..", as_operator(Operator::Range, 7)},
    {"sum", from_argument(0, 8)},
    {"product", from_argument(0, 8)},
    {"sum0", from_argument(0, 9)},
    {"product1", from_argument(0, 10)},
    {"create", from_argument(0, 11)},
    {"destroy", from_argument(0, 11)},
    {"addNew", from_argument(1, 11)},
    {"addNewAt", from_argument(1, 11)},
    {"numer", mapped(1, 12)},
    {"denom", mapped(1, 12)},
    {"floor", mapped(1, 13)},
    {"round", mapped(1, 13)},
    {"re", from_argument(0, 14)},
    {"im", from_argument(0, 14)},
    {"ToInteger", mapped(1, 14)},
    {"ToRational", mapped(2, 14)},
    {"union", mapped(3, 15)},
    {"intersection", mapped(3, 15)},
    {"including", mapped(3, 15)},
    {"includingAt", mapped(3, 15)},
    {"excluding", from_argument(0, 15)},
    {"excludingAt", from_argument(0, 15)},
    {"subsequence", from_argument(0, 15)},
    {"scalarVectorMult", from_argument(1, 16)},
    {"cartesianScalarVectorMult", from_argument(1, 16)},
    {"vectorScalarMult", from_argument(0, 16)},
    {"vectorScalarDiv", from_argument(0, 16)},
    {"cartesian+", from_argument(0, 16)},
    {"cartesian-", from_argument(0, 16)},
    {"cartesianVectorScalarMult", from_argument(0, 16)},
    {"excludingOnce", from_argument(0, 17)},
};

using GenericsTable = boost::unordered_flat_map<std::string_view, TreeItem>;

const GenericsTable& generics() {
  static const GenericsTable table = [] {
    GenericsTable built;
    for (const Entry& entry : generic_entries) built.emplace(entry.name, entry.item);
    return built;
  }();
  return table;
}

std::optional<std::string_view> owner_name(const Element& function) {
  const Element* owner = function.owning_namespace();
  if (owner == nullptr) return std::nullopt;
  const auto name = owner->declared_name();
  if (!name) return std::nullopt;
  return name->view();
}

bool is_library(const Element& element) noexcept {
  const BasicDocument* document = element.document_ptr();
  return document != nullptr && document->document_tier() == DocumentTier::StandardLibrary;
}

Typing mapped_argument_typing(const Expression& expression, const stdlib::Cached& cache, const Mapping& mapping) {
  const ScalarList list = scalar_list(cache);
  const Typing fallback = mapping.fallback ? typing_of(list[*mapping.fallback]) : Typing{};
  const Expression* first = argument_at(expression, 0);
  if (first == nullptr) return fallback;
  const Typing typing = result_typing_of(*first, TransparentRef::No);
  const Type* type = type_of(typing);
  if (type == nullptr) return fallback;
  std::array<const Type*, 3> from{};
  for (std::size_t i = 0; i < mapping.from.size(); ++i) from[i] = list[mapping.from[i]];
  if (const auto i = most_specific_general_in(*type, std::span(from.data(), mapping.from.size()))) {
    return typing_of(list[mapping.to[*i]]);
  }
  if (fallback.has_value()) return fallback;
  if (has_predicate_flag(typing)) return typing_of(cache.boolean().get_ptr());
  return typing_of(type);
}

const Type* elements_feature_of(const Type* type, const stdlib::Cached& cache) {
  // The feature of `type` that stands for the collection's elements is
  // its redefinition of `Collection::elements`; the library feature
  // itself when the type redefines none.
  const Feature* elements = cache.collection_elements().get_ptr();
  if (elements == nullptr || type == nullptr) return elements;
  Type::HeritageStream stream = Type::heritage_stream(*type, true);
  const Type* current = type;
  for (;;) {
    const GenericRelatedElements& body = current->children_list();
    for (std::size_t i = 0; i < body.size(); ++i) {
      const Element* member = body.elements()[i];
      if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) continue;
      const GenericRelatedElements& heritage = static_cast<const Feature&>(*member).heritage_list();
      for (std::size_t h = 0; h < heritage.size(); ++h) {
        if (heritage.relationship_kinds()[h] == Types::Redefinition && heritage.elements()[h] == elements) {
          return static_cast<const Type*>(member);
        }
      }
    }
    const Type::HeritageStream::Entry* entry = stream.next();
    if (entry == nullptr || entry->target == nullptr) break;
    current = entry->target;
  }
  return elements;
}

}  // namespace

GenericsCounts generics_counts() noexcept {
  return {generics().size(), package_lists.size(), children_lists.size(), mappings.size()};
}

Typing invocation_result_typing(const Expression& expression, const Type*& function, const stdlib::Cached& cache) {
  ArgumentMapping mapping;
  for (int pass = 0; pass < 2 && function != nullptr; ++pass) {
    const Type& f = *function;
    if (!is_library(f)) break;
    const auto name = f.declared_name();
    if (!name) break;
    const auto& table = generics();
    const auto it = table.find(name->view());
    if (it == table.end()) break;
    TreeItem item = it->second;
    const auto package = owner_name(f);
    bool matched = true;
    while (item.rule_kind == RuleKind::ByPackage) {
      matched = false;
      if (!package || item.rule_arg >= children_lists.size()) break;
      for (const Child& child : children_lists[item.rule_arg]) {
        if (child.package == *package) {
          item = child.item;
          matched = true;
          break;
        }
      }
      if (!matched) break;
    }
    if (!matched) break;
    if (item.package_set != no_packages) {
      if (!package || item.package_set >= package_lists.size()) break;
      const PackageList list = package_lists[item.package_set];
      if (std::ranges::find(list, *package) == list.end()) break;
    }
    Typing result;
    bool restart = false;
    switch (item.rule_kind) {
      case RuleKind::FromArgument: {
        const Expression* argument = argument_at(expression, item.rule_arg);
        if (argument == nullptr) break;
        const Typing typing = cached(*argument);
        if (!typing.has_value()) break;
        result = item.rule_mode == whole_typing ? typing : typing_of(elements_feature_of(type_of(typing), cache));
        break;
      }
      case RuleKind::Reduce: {
        const Expression* argument = argument_at(expression, item.rule_arg);
        if (argument == nullptr || argument->type_id() != Types::FeatureReferenceExpression) break;
        const Feature* referent = static_cast<const FeatureReferenceExpression&>(*argument).referent();
        if (referent == nullptr) break;
        if (referent->owner() == argument && referent->type_id() == Types::Expression) {
          const GenericRelatedElements& heritage = referent->heritage_list();
          const Element* general = nullptr;
          bool explicit_typing = false;
          for (std::size_t h = 0; h < heritage.size(); ++h) {
            const Types kind = heritage.relationship_kinds()[h];
            if (kind != Types::FeatureTyping && kind != Types::ConjugatedPortTyping) continue;
            const Element* relationship = heritage.relationships()[h];
            explicit_typing = relationship != nullptr && !relationship->is_implied();
            general = heritage.elements()[h];
            break;
          }
          if (explicit_typing && general != nullptr &&
              (expression_kinds.contains(general->type_id()) || function_kinds.contains(general->type_id()) ||
               general->type_id() == Types::LiteralExpression ||
               general->type_id() == Types::InstantiationExpression)) {
            function = static_cast<const Type*>(general);
            mapping.assign({0, 0});
            restart = true;
            break;
          }
        }
        if (const Expression* body = as_expression(referent)) result = cached(*body);
        break;
      }
      case RuleKind::CollectionElements:
        result = typing_of(cache.collection_elements().get_ptr());
        break;
      case RuleKind::AsOperator:
        result = operator_result_typing(expression, static_cast<Operator>(item.rule_arg), cache,
                                        mapping.empty() ? nullptr : &mapping);
        break;
      case RuleKind::Mapped:
        if (item.rule_arg < mappings.size()) {
          result = mapped_argument_typing(expression, cache, mappings[item.rule_arg]);
        } else {
          result = infer_from_argument(expression, 0, 1, TransparentRef::No);
        }
        break;
      case RuleKind::ByPackage:
        break;
    }
    if (restart) continue;
    if (result.has_value()) return result;
    break;
  }
  if (function == nullptr) return {};
  return result_typing_of(*function, TransparentRef::No);
}

}  // namespace vorlan::sysml::sema
