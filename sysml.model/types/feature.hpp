// `Feature`: everything typed, multiplied and featured (plain features,
// steps, expressions, connectors and every SysML usage). It adds the
// feature attributes with the rules that derive their implied values from
// the kind and the owning relationship, the navigation to the owning
// membership and type, what its heritage and chainings say (reference and
// cross subsetting, chaining features, the feature target), its two member
// slots (owned cross feature, value) and the featuring-types stream.
//
// Invariants:
// - The implied bits (implied end, parameter direction, owned by feature or
//   variant membership) are recomputed on every parent change, the
//   parameter direction also on `set_direction`; nothing else writes them.
// - A declared direction never overrides a parameter membership's.
#pragma once

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {

class Expression;
class FeatureValue;
class FeatureMembership;

class Feature : public Type {
 public:
  using Type::Type;
  ~Feature() override;

  // -- Attributes -----------------------------------------------------------------------

  [[nodiscard]] bool is_unique() const noexcept { return !is_nonunique(); }
  void set_is_unique(bool value) noexcept { set_is_nonunique(!value); }
  [[nodiscard]] bool is_nonunique() const noexcept { return attribute(attribute::nonunique) != 0; }
  void set_is_nonunique(bool value) noexcept;
  [[nodiscard]] bool is_ordered() const noexcept { return attribute(attribute::ordered) != 0; }
  void set_is_ordered(bool value) noexcept;
  [[nodiscard]] bool is_derived() const noexcept { return attribute(attribute::derived) != 0; }
  void set_is_derived(bool value) noexcept;
  /// Derived from the kind, the declared flag, directions, ends and the owner.
  [[nodiscard]] bool is_composite() const noexcept;
  [[nodiscard]] bool is_composite_explicitly() const noexcept { return attribute(attribute::declared_composite) != 0; }
  void set_is_composite(bool value) noexcept;
  /// Declared or implied end.
  [[nodiscard]] bool is_end() const noexcept;
  [[nodiscard]] bool is_end_explicitly() const noexcept { return attribute(attribute::declared_end) != 0; }
  void set_is_end(bool value) noexcept;
  [[nodiscard]] bool is_constant() const noexcept;
  [[nodiscard]] bool is_constant_explicitly() const noexcept { return attribute(attribute::declared_constant) != 0; }
  void set_is_constant(bool value) noexcept;
  [[nodiscard]] bool is_variable() const noexcept;
  [[nodiscard]] bool is_variable_explicitly() const noexcept { return attribute(attribute::declared_variable) != 0; }
  /// False without change on a usage (its variable bit means "may time
  /// vary", set through the usage); otherwise stores the flag.
  bool try_set_is_variable(bool value) noexcept;
  [[nodiscard]] bool is_portion() const noexcept;
  [[nodiscard]] bool is_portion_explicitly() const noexcept { return attribute(attribute::declared_portion) != 0; }
  void set_is_portion(bool value) noexcept;
  /// The imposed (parameter) direction, else the declared one.
  [[nodiscard]] std::optional<FeatureDirectionKind> direction() const noexcept;
  [[nodiscard]] std::optional<FeatureDirectionKind> explicit_direction() const noexcept;
  /// Whether the feature's direction admits `wanted`: inout admits in, out
  /// and inout, in and out only themselves; no direction admits nothing.
  [[nodiscard]] bool is_direction(FeatureDirectionKind wanted) const noexcept {
    const auto own = direction();
    return own && (*own == FeatureDirectionKind::Inout || *own == wanted);
  }
  /// Whether the feature has a direction, imposed or declared.
  [[nodiscard]] bool has_direction() const noexcept { return direction().has_value(); }
  /// Stores the declared direction and recomputes the imposed one.
  void set_direction(std::optional<FeatureDirectionKind> direction) noexcept;
  void refresh_parameter_direction() noexcept;
  void refresh_implied_end() noexcept;

  // -- Owners -----------------------------------------------------------------------------

  [[nodiscard]] const FeatureMembership* owning_feature_membership() const noexcept;
  [[nodiscard]] FeatureMembership* owning_feature_membership() noexcept;
  [[nodiscard]] const Type* owning_type() const noexcept;
  [[nodiscard]] Type* owning_type() noexcept;
  [[nodiscard]] const Type* end_owning_type() const noexcept;
  [[nodiscard]] Type* end_owning_type() noexcept;

  // -- From the lists -----------------------------------------------------------------------

  [[nodiscard]] const Element* owned_reference_subsetting() const noexcept;
  [[nodiscard]] const Feature* referenced_feature() const noexcept;
  /// With `target`: the referenced feature's feature target.
  [[nodiscard]] std::optional<TypedRef<const Feature>> referenced_feature(bool target) const noexcept;
  [[nodiscard]] const Feature* referenced_feature_target() const noexcept;
  [[nodiscard]] const Element* owned_cross_subsetting() const noexcept;
  [[nodiscard]] const Feature* cross_feature() const noexcept;
  [[nodiscard]] const Feature* first_chaining_feature() const noexcept;
  [[nodiscard]] const Feature* last_chaining_feature() const noexcept;
  [[nodiscard]] std::optional<TypedRef<const Feature>> first_chaining_feature_typed() const noexcept;
  [[nodiscard]] std::optional<TypedRef<const Feature>> last_chaining_feature_typed() const noexcept;
  /// The last chaining feature, else the feature itself.
  [[nodiscard]] const Feature& feature_target() const noexcept;
  [[nodiscard]] TypedRef<const Feature> feature_target_typed() const noexcept;
  [[nodiscard]] const Feature& basic_feature() const noexcept { return feature_target(); }

  // -- Slots ------------------------------------------------------------------------------------

  [[nodiscard]] const Feature* owned_cross_feature() const noexcept { return owned_cross_feature_member().member_element(); }
  /// The slot's cross feature, else the first plain owned feature of the body.
  [[nodiscard]] const Feature* find_owned_cross_feature() const noexcept;
  [[nodiscard]] const FeatureValue* feature_value() const noexcept { return feature_value_member().membership(); }
  /// The member of the value slot when it is of an Expression kind, else null.
  [[nodiscard]] const Expression* feature_value_expression() const noexcept {
    return feature_value_member().member_element();
  }
  [[nodiscard]] Expression* feature_value_expression() noexcept { return feature_value_member().member_element(); }

  // -- Featuring types ------------------------------------------------------------------------

  /// The featuring types of a feature: its TypeFeaturings, then its owning
  /// type; with `follow features`, the featuring types of featuring
  /// features too. Each feature is examined once per stream.
  class FeaturingTypesStream {
   public:
    static constexpr std::uint32_t follow_features = 1;
    static constexpr std::uint32_t include_implied = 0x100;

    struct Entry {
      Types kind{};
      const Type* type = nullptr;
    };
    struct Impl {
      const Feature* current = nullptr;
      std::uint32_t position = 0;
      bool follow_features = false;
      bool include_implied = false;
      bool owner_done = false;
      std::deque<const Feature*> pending;
      std::vector<const Type*> yielded;
      std::vector<const Feature*> examined;
      void clear() noexcept {
        current = nullptr;
        position = 0;
        owner_done = false;
        pending.clear();
        yielded.clear();
        examined.clear();
      }
    };

    FeaturingTypesStream(const Feature& feature, std::uint32_t options);
    [[nodiscard]] std::optional<Entry> next();

   private:
    bool examine(const Feature* feature);
    std::optional<Entry> offer(Types kind, const Type* type);
    Borrowed<Impl> impl_;
  };
  /// The view of the featuring types: {feature, options}.
  struct FeaturingTypes {
    const Feature* feature = nullptr;
    std::uint32_t options = FeaturingTypesStream::include_implied;
    [[nodiscard]] FeaturingTypesStream stream() const { return {*feature, options}; }
  };
  [[nodiscard]] FeaturingTypes featuring_types() const noexcept { return {this, FeaturingTypesStream::include_implied}; }
  [[nodiscard]] FeaturingTypes featuring_types_followed() const noexcept {
    return {this, FeaturingTypesStream::include_implied | FeaturingTypesStream::follow_features};
  }
  [[nodiscard]] static FeaturingTypesStream featuring_types_stream(const Feature& feature, std::uint32_t options) {
    return {feature, options};
  }

  // -- Element --------------------------------------------------------------------------------

  void do_reset() override;
  void on_parent_changed(const ParentChange& change) override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
  VisitAction visit_heritage(AstNodeVisitor<Element>& visitor) const override;

#include "sysml.model/generated/members/feature.inc"

 protected:
  /// The prefixes, heritage and body of `Type`, without the slots of this
  /// class (classes with their own visit order use it).
  VisitAction visit_type_children(AstNodeVisitor<Element>& visitor) const { return Type::visit_children(visitor); }
  /// The children in source order: the cross feature, the prefixes, the
  /// heritage, then `between` (when given: an about list), then the body.
  VisitAction visit_children_with(AstNodeVisitor<Element>& visitor, const GenericRelatedElements* between) const;

 private:
  [[nodiscard]] std::uint8_t imposed_direction() const noexcept;
};

}  // namespace vorlan::sysml
