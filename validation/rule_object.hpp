// Rule objects over the model: the wrappers that turn a rule class (a
// description, an optional option value and a check of one element) into a
// `ValidationRule` the build runs, and the one registration step.
//
// A rule class `R` provides
//   static ValidationRuleInfo info();
//   void operator()(NodeRef<const T> element, ModelValidationContext context) const;
// (document rules: `operator()(ModelValidationContext)`), and a
// constructor taking its option when it has one. Its kind set is `T`'s
// class closure minus `Excluded`'s, unless `R` names one itself
// (`static constexpr KindSet kinds`, for sets closed over the metamodel).
//
// Walks
// - Every run first checks that the document holds a model of this program
//   (a contract failure otherwise), then walks the pools of the concrete
//   kinds of the set in ascending kind order, each in slot order, and calls
//   the check on every live element.
// - The stop token is consulted once per run, right after the fifth
//   element, whatever the kinds: a run over fewer elements never asks, a
//   stop that comes later is not seen. One question per run is all a rule
//   pays for cancellation.
// - The static walk lists the concrete kinds at compile time: no kind bit is
//   tested and no virtual call made per element. The generic walk (the base
//   `ModelValidationRuleFn`) tests the set's bits; both visit the same
//   elements in the same order.
//
// Rule objects are immutable after construction and validate many
// documents at once, each run with a context of its own.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "basic_parser/pipeline/validation.hpp"
#include "sysml.model/class_traits.hpp"
#include "sysml.model/element_ranges.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/node_ref.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

// ---------------------------------------------------------------------------
// Kind sets in text

/// The text form of a kind set: `kind_count` characters '0' or '1', the
/// first standing for the last kind and the last for kind 0 (the layout of
/// `std::bitset`'s text).
[[nodiscard]] std::string kind_set_text(const KindSet& kinds);
/// Reads the text form back as `std::bitset` does (a shorter text stands
/// for the low kinds). A character other than '0' or '1' throws
/// std::invalid_argument("invalid bitset char"), the only failure.
[[nodiscard]] KindSet parse_kind_set(std::string_view text);

// ---------------------------------------------------------------------------
// The kinds of a rule

namespace detail {

template <typename Node>
struct NodeClass;
template <typename T>
struct NodeClass<NodeRef<const T>> {
  using type = T;
};

template <typename Rule>
concept NamesItsKinds = requires {
  { Rule::kinds } -> std::convertible_to<const KindSet&>;
};

}  // namespace detail

/// The class a rule's element handle points to.
template <typename Node>
using rule_node_class_t = typename detail::NodeClass<Node>::type;

/// The kinds a rule visits: its own set when it names one, else the class
/// closure of its handle's class minus that of `Excluded` (void: none).
template <typename Node, typename Excluded, typename Rule>
[[nodiscard]] consteval KindSet rule_kinds() {
  if constexpr (detail::NamesItsKinds<Rule>) {
    return Rule::kinds;
  } else if constexpr (std::is_void_v<Excluded>) {
    return kind_set_v<rule_node_class_t<Node>>;
  } else {
    return kind_set_v<rule_node_class_t<Node>> - kind_set_v<rule_node_class_t<Excluded>>;
  }
}

// ---------------------------------------------------------------------------
// Rule objects

/// The base of every rule over this program's models.
class ModelValidationRule : public ValidationRule {
 public:
  using ValidationRule::ValidationRule;
};

namespace detail {

/// The validated model; ends the process when the document holds another
/// model type.
[[nodiscard]] inline const GeneratedDocument& checked_model(const BasicValidationContext& context) noexcept {
  const BasicDocument& document = context.document_ref();
  assert_document_type<SysMLTraits>(document);
  return static_cast<const GeneratedDocument&>(document);
}

/// Walks one pool, counting elements across the run; false when the run
/// must end (a stop seen right after the fifth element).
template <typename T, typename Rule>
[[nodiscard]] bool check_pool(const GeneratedDocument& model, Types kind, const Rule& rule,
                              ModelValidationContext context, std::size_t& count) {
  // Most pools of a wide set are empty in a given document: skipping them
  // before a range is made halves a small document's run.
  if (model.slot_count(kind) == 0) return true;
  for (const Element& element : model.pool_range_const(kind)) {
    rule(NodeRef<const T>(class_cast<T>(element)), context);
    if (++count == 5 && context.stop_requested()) return false;
  }
  return true;
}

}  // namespace detail

/// A rule over the elements of a kind set given as text.
template <typename Node, typename Rule>
class ModelValidationRuleFn : public ModelValidationRule {
 public:
  using NodeType = rule_node_class_t<Node>;
  using rule_type = Rule;

  template <typename... Options>
  ModelValidationRuleFn(ValidationRuleInfo info, std::string_view kinds_text, const ValidationLinkFunction& link,
                        Options&&... options)
      : ModelValidationRule(std::move(info), parse_kind_set(kinds_text).words(), link),
        rule_(std::forward<Options>(options)...) {}

  void do_validate(const BasicValidationContext& context) const override {
    const GeneratedDocument& model = detail::checked_model(context);
    const KindSet kinds = KindSet::from_words(this->kinds());
    std::size_t count = 0;
    for (std::size_t k = 0; k < kind_count; ++k) {
      const auto kind = static_cast<Types>(k);
      if (!kinds.contains(kind) || !kind_sets::concrete.contains(kind)) continue;  // abstract kinds have no pool
      if (!detail::check_pool<NodeType>(model, kind, rule_, ModelValidationContext(context), count)) return;
    }
  }

  [[nodiscard]] const void* do_query_interface(const std::type_info& type) const noexcept override {
    return type == typeid(Rule) ? static_cast<const void*>(&rule_) : nullptr;
  }
  [[nodiscard]] const Rule& rule() const noexcept { return rule_; }

 protected:
  Rule rule_;
};

/// The form every rule is registered as: the concrete kinds listed at
/// compile time.
template <typename Node, typename Excluded, typename Rule>
class StaticModelValidationRuleFn final : public ModelValidationRuleFn<Node, Rule> {
  using Base = ModelValidationRuleFn<Node, Rule>;

 public:
  static constexpr KindSet kinds = rule_kinds<Node, Excluded, Rule>();
  static constexpr std::size_t concrete_count = (kinds & kind_sets::concrete).count();
  /// The kinds walked, ascending; abstract kinds have no pool.
  static constexpr std::array<Types, concrete_count> concrete_kinds = [] {
    std::array<Types, concrete_count> table{};
    std::size_t i = 0;
    for (const Types kind : kinds & kind_sets::concrete) table[i++] = kind;
    return table;
  }();

  template <typename... Options>
  StaticModelValidationRuleFn(ValidationRuleInfo info, const ValidationLinkFunction& link, Options&&... options)
      : Base(std::move(info), kind_set_text(kinds), link, std::forward<Options>(options)...) {}

  void do_validate(const BasicValidationContext& context) const override {
    const GeneratedDocument& model = detail::checked_model(context);
    std::size_t count = 0;
    for (const Types kind : concrete_kinds) {
      if (!detail::check_pool<typename Base::NodeType>(model, kind, this->rule_, ModelValidationContext(context),
                                                       count)) {
        return;
      }
    }
  }
};

/// A rule that runs once per document instead of once per element.
template <typename Rule>
class DocumentValidationRuleFn final : public ModelValidationRule {
 public:
  using rule_type = Rule;
  template <typename... Options>
  DocumentValidationRuleFn(ValidationRuleInfo info, const ValidationLinkFunction& link, Options&&... options)
      : ModelValidationRule(std::move(info), KindSet{}.words(), link), rule_(std::forward<Options>(options)...) {}

  void do_validate(const BasicValidationContext& context) const override {
    static_cast<void>(detail::checked_model(context));
    rule_(ModelValidationContext(context));
  }
  [[nodiscard]] const void* do_query_interface(const std::type_info& type) const noexcept override {
    return type == typeid(Rule) ? static_cast<const void*>(&rule_) : nullptr;
  }

 private:
  Rule rule_;
};

/// The registration step of one rule: makes the rule object with the
/// registry's link function and adds it; answers the rule now registered
/// under the main code (the earlier one when the code was taken).
template <typename RuleObject, typename... Options>
std::shared_ptr<ValidationRule> register_rule(ValidationRegistry& registry, ValidationRuleInfo info,
                                              Options&&... options) {
  return registry.add(
      std::make_shared<RuleObject>(std::move(info), registry.link_function(), std::forward<Options>(options)...));
}

}  // namespace vorlan::sysml
