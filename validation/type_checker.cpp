// The expression type checker and its two rules: the value of a feature
// against the feature's types, the bounds of a multiplicity range against
// the library's integers (or naturals).
//
// The checker takes the result type analysis stored on the expression (a
// referenced feature stands for itself) and asks, per expected type, whether
// it is or specializes that type. Five library features and types widen
// conformance: a value that is `self`, `that` or `this` is judged by the
// type it denotes where the value is evaluated; a unit conforms to every
// measurement reference; a tensor quantity to every real; and a boolean
// expression is a `BooleanEvaluation`.
//
// Invariants:
// - One request classifies its actual type once and finds each of its
//   context targets at most once; its list of reported types starts empty,
//   so the values of two features never silence each other.
// - The walk up to the context is a loop over owners: a value nested
//   20,000 expressions deep costs no stack.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "core/contract.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.stdlib/cached.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kernel_rules_iii.hpp"

namespace vorlan::sysml {

namespace {

/// Whether the element lies in a document of the library tier.
bool in_library_document(const Element& element) noexcept {
  const BasicDocument* document = element.document_ptr();
  return document != nullptr && document->document_tier() == DocumentTier::StandardLibrary;
}

/// A library element the checker knows: the cache's entry, else (while the
/// cache has none) any library-tier element of the qualified name.
struct LibraryElement {
  const Element* cached = nullptr;
  stdlib::QualifiedNameView name;

  [[nodiscard]] bool matches(const Type& candidate) const noexcept {
    if (cached != nullptr) return &candidate == cached;
    return in_library_document(candidate) && candidate.matches_qualified_name(name);
  }
  /// The type is or specializes the element.
  [[nodiscard]] bool generalizes(const Type& type) const {
    if (cached != nullptr) return cached->is<Type>() && type.specializes(static_cast<const Type&>(*cached));
    return type.specializes(name);
  }
};

template <typename Ref>
const Element* entry(const stdlib::Cached* cache, Ref (stdlib::Cached::*accessor)() const noexcept) noexcept {
  if (cache == nullptr) return nullptr;
  const Ref ref = (cache->*accessor)();
  return ref.has_value() ? static_cast<const Element*>(ref.get_ptr()) : nullptr;
}

/// The five categories of actual types; `Plain` is none of the library's.
enum class Category : std::uint8_t { Self, That, This, MeasurementReference, QuantityValue, Plain };

constexpr std::array<std::string_view, 2> boolean_evaluation_name{"Performances", "BooleanEvaluation"};

/// Whether a feature reference stands for its referent: unless it is the
/// argument of an expression that computes from its arguments (anything
/// derived from an invocation but a plain invocation or a non-`if`
/// operator).
bool reference_stands_for_referent(const Expression& expression) noexcept {
  const Element* owner = expression.owner();
  if (owner == nullptr) return true;
  const Element* outer = owner->owner();
  if (outer == nullptr || !class_kinds::InvocationExpression.contains(outer->type_id())) return true;
  if (outer->type_id() == Types::InvocationExpression) return true;
  return outer->type_id() == Types::OperatorExpression &&
         static_cast<const OperatorExpression&>(*outer).operator_kind() != Operator::If;
}

/// The type where a value is evaluated, the one `self` stands for: from
/// `start` (the feature with the value, or the element a request is about)
/// up through the expressions that hold it as an argument and the features
/// whose values those expressions are, to the first owner above them (a
/// feature's value is evaluated on what the feature is a feature of). Only
/// a type counts.
const Type* evaluation_context(const Element* start) noexcept {
  const Element* current = start;
  while (current != nullptr) {
    const Element* owner = current->owner();
    if (owner == nullptr) return nullptr;
    const bool argument = class_kinds::Expression.contains(owner->type_id());
    const Element* relationship = current->owning_relationship();
    const bool value = current->is<Expression>() && relationship != nullptr &&
                       relationship->type_id() == Types::FeatureValue;
    if (!argument && !value) {
      return class_kinds::Type.contains(owner->type_id()) ? static_cast<const Type*>(owner) : nullptr;
    }
    current = owner;
  }
  return nullptr;
}

/// The occurrence `this` denotes for a feature: the outermost owning type
/// up its featuring chain (the first one that is no feature, else the
/// topmost feature).
const Type* this_context(const Feature& feature) noexcept {
  const Type* current = &feature;
  while (current->is<Feature>()) {
    const Type* owner = static_cast<const Feature*>(current)->owning_type();
    if (owner == nullptr) return current;
    current = owner;
  }
  return current;
}

/// One request: the actual type, its category and targets, the types
/// already reported.
class Checker {
 public:
  Checker(const DiagnosticLocation& location, const Type& expected, const Type& actual,
          const TypeCheckRequest& request)
      : location_(location),
        expected_(expected),
        actual_(actual),
        request_(request),
        cache_(request.context.data().cache),
        reported_(Reported::allocator_type(std::pmr::polymorphic_allocator<const Type*>(request.context.resource()))) {}

  void run() {
    if (expected_.is<Feature>()) {
      TypesView{&expected_, KindSet::all()}.for_each([this](Types /*kind*/, const Type& type) { check(type); });
    } else {
      check(expected_);
    }
  }

 private:
  using Reported = boost::container::small_vector<const Type*, 8, std::pmr::polymorphic_allocator<const Type*>>;

  void check(const Type& expected) {
    if (is_placeholder(expected)) return;
    // An enumerated value is compared with what its enumeration
    // specializes, not with the enumeration itself.
    if (expected.type_id() == Types::EnumerationDefinition && expected_.type_id() == Types::EnumerationUsage) {
      const Element* owner = expected_.owner();
      if (owner != nullptr && owner->type_id() == Types::EnumerationDefinition) {
        for (const Element* general : expected.heritage_list().elements()) {
          if (general != nullptr && general->is<Type>() && !is_placeholder(*general)) {
            check_one(static_cast<const Type&>(*general));
          }
        }
        return;
      }
    }
    check_one(expected);
  }

  void check_one(const Type& expected) {
    // A value whose type is or specializes the expected one conforms
    // whatever its category says (a target that is the actual type itself
    // says the same): the common case costs no classification.
    if (actual_.specializes(expected)) return;
    const Type* target = nullptr;
    switch (category()) {
      case Category::Self:
        target = context_type();
        break;
      case Category::That:
        target = that_target();
        break;
      case Category::This:
        target = this_target();
        break;
      case Category::MeasurementReference:
        if (library(&stdlib::Cached::tensor_measurement_reference,
                    stdlib::tensor_measurement_reference_qualified_name())
                .generalizes(expected)) {
          return;
        }
        break;
      case Category::QuantityValue:
        if (library(&stdlib::Cached::tensor_quantity_value, stdlib::tensor_quantity_value_qualified_name())
                .generalizes(expected) ||
            library(&stdlib::Cached::real, stdlib::real_qualified_name()).generalizes(expected)) {
          return;
        }
        break;
      case Category::Plain:
        if (expected.matches_qualified_name(std::span<const std::string_view>(boolean_evaluation_name)) &&
            is_boolean_valued(actual_)) {
          return;
        }
        break;
    }
    if (target != nullptr && target->specializes(expected)) return;

    const Type* shown = target != nullptr ? target : &actual_;
    for (const Type* earlier : reported_) {
      if (earlier->specializes(expected)) return;
    }
    reported_.push_back(&expected);
    if (request_.show_feature_types && shown->is<Feature>()) {
      if (const Type* first = TypesView{shown, KindSet::all()}.first(); first != nullptr) shown = first;
    }
    DiagnosticArgs args{.segment = location_};
    request_.context.vreport(std::move(args), fmt::string_view(request_.message.data(), request_.message.size()),
                             fmt::make_format_args(*shown, expected));
  }

  template <typename Ref>
  [[nodiscard]] LibraryElement library(Ref (stdlib::Cached::*accessor)() const noexcept,
                                       stdlib::QualifiedNameView name) const noexcept {
    return LibraryElement{entry(cache_, accessor), name};
  }

  /// A constraint, or an expression whose result is boolean.
  [[nodiscard]] bool is_boolean_valued(const Type& type) const {
    if (class_kinds::ConstraintUsage.contains(type.type_id())) return true;
    if (!type.is<Expression>()) return false;
    const ResultTyping<const Type> typing = static_cast<const Expression&>(type).result_typing();
    if (typing.tag() == 1) return true;
    return typing.has_value() &&
           library(&stdlib::Cached::boolean, stdlib::boolean_qualified_name()).generalizes(*typing.get().get_ptr());
  }

  /// The category of the actual type: its own, else that of the first of
  /// its supertypes that is one of the five.
  Category category() {
    if (category_) return *category_;
    const std::array<LibraryElement, 5> known{
        library(&stdlib::Cached::self_reference, stdlib::self_reference_qualified_name()),
        library(&stdlib::Cached::that, stdlib::that_qualified_name()),
        library(&stdlib::Cached::this_, stdlib::this__qualified_name()),
        library(&stdlib::Cached::tensor_measurement_reference, stdlib::tensor_measurement_reference_qualified_name()),
        library(&stdlib::Cached::tensor_quantity_value, stdlib::tensor_quantity_value_qualified_name()),
    };
    auto classify = [&known](const Type& candidate) -> std::optional<Category> {
      for (std::size_t i = 0; i < known.size(); ++i) {
        if (known[i].matches(candidate)) return static_cast<Category>(i);
      }
      return std::nullopt;
    };
    category_ = Category::Plain;
    if (const std::optional<Category> own = classify(actual_)) {
      category_ = *own;
      return *category_;
    }
    Type::HeritageStream stream(actual_, Type::HeritageStream::all_options);
    while (const Type::HeritageStream::Entry* entry = stream.next()) {
      if (entry->target == nullptr) continue;
      if (const std::optional<Category> found = classify(*entry->target)) {
        category_ = *found;
        break;
      }
    }
    return *category_;
  }

  const Type* context_type() {
    if (!context_) {
      const Element* owner = request_.owner;
      // A value's walk starts at its feature; anything else (a
      // multiplicity range) at itself.
      const Element* start = owner;
      if (owner != nullptr && owner->type_id() == Types::FeatureValue) {
        const OptionalNodeRef<const Feature> with_value = static_cast<const FeatureValue&>(*owner).feature_with_value();
        start = with_value.has_value() ? static_cast<const Element*>(with_value.get_ptr()) : nullptr;
      }
      context_ = start != nullptr ? evaluation_context(start) : nullptr;
    }
    return *context_;
  }

  const Type* that_target() {
    if (!that_) {
      const Type* context = request_.owner != nullptr ? context_type() : nullptr;
      that_ = context != nullptr && context->is<Feature>() ? static_cast<const Feature*>(context)->owning_type() : nullptr;
    }
    return *that_;
  }

  const Type* this_target() {
    if (!this_) {
      const Type* context = request_.owner != nullptr ? context_type() : nullptr;
      if (context == nullptr) {
        this_ = nullptr;
      } else {
        this_ = context->is<Feature>() ? this_context(static_cast<const Feature&>(*context)) : context;
      }
    }
    return *this_;
  }

  const DiagnosticLocation& location_;
  const Type& expected_;
  const Type& actual_;
  const TypeCheckRequest& request_;
  const stdlib::Cached* cache_;
  std::optional<Category> category_;
  std::optional<const Type*> context_;
  std::optional<const Type*> that_;
  std::optional<const Type*> this_;
  Reported reported_;
};

}  // namespace

// -- The checker ---------------------------------------------------------------------------

void TypeChecker::check_expression(const DiagnosticLocation& location, const Type& expected,
                                   const Expression& expression, const TypeCheckRequest& request) {
  const Type* actual = nullptr;
  if (expression.type_id() == Types::FeatureReferenceExpression && reference_stands_for_referent(expression)) {
    actual = static_cast<const FeatureReferenceExpression&>(expression).referent();
  } else {
    const ResultTyping<const Type> typing = expression.result_typing();
    if (typing.tag() != 0) {
      const stdlib::Cached* cache = request.context.data().cache;
      actual = entry(cache, &stdlib::Cached::boolean) != nullptr ? cache->boolean().get_ptr() : nullptr;
    } else if (typing.has_value()) {
      actual = typing.get().get_ptr();
    }
  }
  if (actual == nullptr || is_placeholder(*actual)) return;
  VORLAN_PRECONDITION(request.context.resource() != nullptr);
  Checker(location, expected, *actual, request).run();
}

// -- Feature values --------------------------------------------------------------------------

ValidationRuleInfo TypeChecker::info() {
  static const StringID main_code("type-error");
  return {.code = main_code, .source = rule_source(), .documentation = rule_docs::type_error()};
}

void TypeChecker::operator()(NodeRef<const Element> element, ModelValidationContext context) const {
  const auto& value = static_cast<const FeatureValue&>(*element);
  const OptionalNodeRef<const Expression> expression = value.value();
  const OptionalNodeRef<const Feature> target = value.feature_with_value();
  if (!expression.has_value() || !target.has_value()) return;
  const DiagnosticLocation location = NodeFieldSegment{&value, "target", 0, {}};
  check_expression(location, *target.get_ptr(), *expression.get_ptr(),
                   TypeCheckRequest{context, &value, "{} does not conform to {}", false});
}

// -- Multiplicity bounds -----------------------------------------------------------------------

ValidationRuleInfo MultiplicityRangeBoundResultTypes::info() {
  static const std::array<ValidationRuleCode, 1> codes{
      ValidationRuleCode{.code = StringID("multiplicity-range-bounds"),
                         .documentation = rule_docs::multiplicity_range_bounds()},
  };
  static const StringID main_code("multiplicity-range-bound-result-types");
  return {.code = main_code,
          .source = rule_source(),
          .codes = codes,
          .documentation = rule_docs::multiplicity_range_bound_result_types()};
}

void MultiplicityRangeBoundResultTypes::operator()(NodeRef<const Element> element,
                                                   ModelValidationContext context) const {
  const auto& range = static_cast<const MultiplicityRange&>(*element);
  const MultiplicityBounds bounds = range.bounds();
  if (bounds[1] == nullptr) return;

  const stdlib::Cached* cache = context.data().cache;
  const Type* expected = nullptr;
  if (cache != nullptr) {
    const OptionalNodeRef<Type> type = natural != 0 ? cache->natural() : cache->integer();
    expected = type.has_value() ? type.get_ptr() : nullptr;
  }
  if (expected != nullptr) {
    static constexpr std::array<std::array<std::string_view, 2>, 2> messages{{
        {"Multiplicity lower bound must be an integer but is {}", "Multiplicity upper bound must be an integer but is {}"},
        {"Multiplicity lower bound must be a natural but is {}", "Multiplicity upper bound must be a natural but is {}"},
    }};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
      if (bounds[i] == nullptr) continue;
      const DiagnosticLocation location = NodeSegment{bounds[i]};
      TypeChecker::check_expression(location, *expected, *bounds[i],
                                    TypeCheckRequest{context, &range, messages[natural != 0 ? 1 : 0][i], true});
    }
  }

  // The stored upper bound is one past the largest value; none: unbounded.
  const CachedBounds cached = range.cached_bounds();
  const bool negative = cached.lower < 0 || (cached.upper.has_value() && *cached.upper <= 0);
  if (!negative) return;
  constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
  fmt::basic_memory_buffer<char, 48> text;
  if (!cached.upper) {
    fmt::format_to(fmt::appender(text), "[{}..*]", cached.lower);
  } else if (cached.lower != max && *cached.upper == cached.lower + 1) {
    fmt::format_to(fmt::appender(text), "[{}]", cached.lower);
  } else {
    // Unlike an integer range, an end below the first value is shown as
    // stored: the point is to show what is wrong.
    fmt::format_to(fmt::appender(text), "[{}..{}]", cached.lower, *cached.upper == min ? min : *cached.upper - 1);
  }
  const std::string_view shown(text.data(), text.size());
  const Element* at = range.bounds_expression();
  context.report(DiagnosticArgs{.segment = NodeSegment{at != nullptr ? at : &range},
                                .code = std::string_view("multiplicity-range-bounds")},
                 "Multiplicity range {} must be non-negative", shown);
}

}  // namespace vorlan::sysml
