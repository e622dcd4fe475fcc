// The field handlers: what each grammar field means for the element of its
// node. Every handler begins with the owner-kind test of its field (one
// table lookup, field_owners.hpp) and a switch; none searches by name. A
// flag field sets a boolean, a keyword field an enumeration, a name or
// string field a text; member fields build a membership with its element
// into a slot or a list of the owner, end fields the ends of a standalone
// relationship.
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "basic_parser/source_file_builder_detail.hpp"
#include "core/contract.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/comment.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/dependency.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/flow.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/library_package.hpp"
#include "sysml.model/types/loop_action_usage.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.model/types/satisfy_requirement_usage.hpp"
#include "sysml.model/types/literals.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/textual_representation.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/type_relationship.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.parser/field_owners.hpp"
#include "sysml.parser/model_builder.hpp"

namespace vorlan::sysml {

namespace {

// One lookup per dispatch instead of a switch building a 32-byte set.
constexpr std::array<KindSet, builder_field_count> owner_table = [] {
  std::array<KindSet, builder_field_count> table{};
  for (std::size_t f = 0; f < builder_field_count; ++f) table[f] = field_owner_kinds(static_cast<BuilderField>(f));
  return table;
}();

const StringID& expose_visibility_code() {
  static const StringID code("expose-visibility");
  return code;
}

// The reference type of each end of a standalone type relationship, and
// whether the end may own a feature (chain) instead.
struct EndRule {
  Types type;
  bool owned_allowed;
};
struct EndRules {
  EndRule source;
  EndRule target;
};

constexpr EndRules end_rules(Types relationship) noexcept {
  switch (relationship) {
    case Types::Subclassification:
      return {{Types::Classifier, false}, {Types::Classifier, false}};
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::ReferenceSubsetting:
    case Types::CrossSubsetting:
    case Types::FeatureInverting:
      return {{Types::Feature, true}, {Types::Feature, true}};
    case Types::FeatureTyping:
    case Types::ConjugatedPortTyping:
      return {{Types::Feature, true}, {Types::Type, true}};
    case Types::TypeFeaturing:
      return {{Types::Feature, false}, {Types::Type, false}};
    default:  // Specialization, Conjugation, PortConjugation, Disjoining
      return {{Types::Type, true}, {Types::Type, true}};
  }
}

// A standalone relationship is owned through an owning membership; in a
// type's heritage or type relationships its ends follow the type.
bool is_standalone(const Element& relationship) noexcept {
  const Element* parent = relationship.parent_element();
  return parent != nullptr && class_kinds::OwningMembership.contains(parent->type_id());
}

// An import of the filter package of a namespace import or expose: its
// owner is a namespace owned through one.
bool imports_into_filter_package(const Element& import) noexcept {
  const Element* owner = import.parent_element();
  if (owner == nullptr || !class_kinds::Namespace.contains(owner->type_id())) return false;
  const Element* through = owner->parent_element();
  return through != nullptr && (through->type_id() == Types::NamespaceImport || through->type_id() == Types::NamespaceExpose);
}

}  // namespace

namespace detail {

// The fields whose member node goes into a slot of its owner, each slot
// named as the model's catalogue has it. The slot decides the membership
// kind the node must have and the kinds its element may be; a row adds the
// element built when the node has none, and the slots of the same owner
// that must hold (default) members first, since parameters fill in slot
// order.
struct SlotRow {
  BuilderField field;
  std::string_view owner;
  std::string_view slot;
  std::optional<Types> default_kind = std::nullopt;
  std::array<std::string_view, 2> before{};
};

namespace {

using F = BuilderField;
constexpr std::array slot_rows{
    // Members of the KerML core.
    SlotRow{F::cross_feature, "Feature", "owned_cross_feature"},
    SlotRow{F::feature_value, "Feature", "feature_value"},
    SlotRow{F::multiplicity, "Type", "declared_multiplicity"},
    SlotRow{F::result_expression, "ResultExpressionMixin", "result_expression"},
    SlotRow{F::payload_feature, "FlowMixin", "payload_feature"},
    SlotRow{F::body_action, "LoopActionUsage", "body_action"},
    SlotRow{F::satisfaction_subject, "SatisfyRequirementUsage", "satisfaction_subject"},
    SlotRow{F::bounds_expression, "MultiplicityRange", "bounds_expression"},
    SlotRow{F::referenced_element, "MetadataAccessExpression", "referenced_element"},
    // The parameters of the actions.
    SlotRow{F::if_argument, "IfActionUsage", "if_argument"},
    SlotRow{F::then_action, "IfActionUsage", "then_action"},
    SlotRow{F::else_action, "IfActionUsage", "else_action"},
    SlotRow{F::while_argument, "WhileLoopActionUsage", "while_argument"},
    SlotRow{F::until_argument, "WhileLoopActionUsage", "until_argument"},
    SlotRow{F::loop_variable, "ForLoopActionUsage", "loop_variable"},
    SlotRow{F::seq, "ForLoopActionUsage", "seq"},
    SlotRow{F::terminated_occurrence, "TerminateActionUsage", "terminated_occurrence"},
    SlotRow{F::payload, "AcceptActionUsage", "payload"},
    SlotRow{F::receiver, "AcceptActionUsage", "receiver"},
    SlotRow{F::payload, "SendActionUsage", "payload"},
    SlotRow{F::sender, "SendActionUsage", "sender", std::nullopt, {"payload"}},
    SlotRow{F::receiver, "SendActionUsage", "receiver", std::nullopt, {"payload", "sender"}},
    SlotRow{F::target, "AssignmentActionUsage", "target"},
    SlotRow{F::value, "AssignmentActionUsage", "value"},
    // The members of transitions; "do" without an action gets an empty
    // action usage.
    SlotRow{F::trigger_action, "TransitionUsage", "trigger_action", std::nullopt, {"payload"}},
    SlotRow{F::guard_expression, "TransitionUsage", "guard_expression"},
    SlotRow{F::effect_action, "TransitionUsage", "effect_action", Types::ActionUsage},
    SlotRow{F::succession, "TransitionUsage", "succession"},
};

// Every kind once, in kind order: the kind lists of the slots' filters
// point into it.
constexpr std::array<Types, kind_count> every_kind = [] {
  std::array<Types, kind_count> kinds{};
  for (std::size_t i = 0; i < kind_count; ++i) kinds[i] = static_cast<Types>(i);
  return kinds;
}();

const SlotInfo& catalogue_slot(std::string_view owner, std::string_view name) {
  for (const SlotInfo& info : slot_catalogue()) {
    if (info.owner == owner && info.name == name) return info;
  }
  VORLAN_POSTCONDITION_FMT(false, "The model has no slot {}::{}", owner, name);
  std::abort();
}

}  // namespace

// A row resolved against the catalogue; the filter accepts the kinds of the
// slot's element class.
struct SlotRoute {
  const SlotInfo* slot = nullptr;
  std::array<const SlotInfo*, 2> before{};
  KindFilter accepted;
  std::optional<Types> default_kind;
};

namespace {

// The routes of every row and, per field, the routes of its owners (at
// most two). Built once, read only after.
class SlotRoutes {
 public:
  SlotRoutes() {
    std::array<std::uint8_t, builder_field_count> used{};
    for (std::size_t i = 0; i < slot_rows.size(); ++i) {
      const SlotRow& row = slot_rows[i];
      SlotRoute& route = routes_[i];
      route.slot = &catalogue_slot(row.owner, row.slot);
      for (std::size_t b = 0; b < row.before.size() && !row.before[b].empty(); ++b) {
        route.before[b] = &catalogue_slot(row.owner, row.before[b]);
      }
      const std::optional<Types> element = type_from_name(route.slot->element);
      VORLAN_POSTCONDITION(element.has_value());
      route.accepted = KindFilter{route.slot->element_kinds,
                                  std::span<const Types>(&every_kind[static_cast<std::size_t>(*element)], 1)};
      route.default_kind = row.default_kind;
      VORLAN_POSTCONDITION(!row.default_kind || route.slot->element_kinds.contains(*row.default_kind));
      const auto field = static_cast<std::size_t>(row.field);
      VORLAN_POSTCONDITION(used[field] < by_field_[field].size());
      by_field_[field][used[field]++] = &route;
    }
  }
  SlotRoutes(const SlotRoutes&) = delete;
  SlotRoutes& operator=(const SlotRoutes&) = delete;

  // The route of `field` for an owner of `kind`; null for none.
  [[nodiscard]] const SlotRoute* find(BuilderField field, Types kind) const noexcept {
    for (const SlotRoute* route : by_field_[static_cast<std::size_t>(field)]) {
      if (route != nullptr && route->slot->owner_kinds.contains(kind)) return route;
    }
    return nullptr;
  }

 private:
  std::array<SlotRoute, slot_rows.size()> routes_{};
  std::array<std::array<const SlotRoute*, 2>, builder_field_count> by_field_{};
};

const SlotRoutes& slot_routes() {
  static const SlotRoutes routes;
  return routes;
}

}  // namespace

}  // namespace detail

// -- The member shape -------------------------------------------------------------------------------

Element* ModelBuilder::build_slot_member(Element& owner, const detail::SlotRoute& route, const CstNode& child) {
  for (const SlotInfo* earlier : route.before) {
    if (earlier == nullptr) break;
    const SlotHandle handle(owner, *earlier);
    if (!handle) static_cast<void>(handle.add_member_element());
  }
  const Types membership_kind = route.slot->spec().membership_kind;
  if (!expect_kind(child, membership_kind)) return nullptr;
  const FieldResult member =
      build_field(child, target_field_, route.accepted, builder_metadata::target, route.default_kind);
  if (!member || !accepts_target(child, membership_kind, member)) return nullptr;
  // A slot filled twice (only text the grammar recovered from does that):
  // the later member wins, and the earlier one is detached rather than
  // released, since its own item still waits in the queue.
  const SlotHandle slot(owner, *route.slot);
  if (slot) static_cast<void>(slot.extract_member_element());
  const MemberPair pair = slot.set_member_element(*member.element);
  if (member.is_reference) assign_reference_scope(model(), member.reference, *pair.membership);
  queue_relationship(&owner, *pair.membership, child);
  return pair.membership;
}

Element* ModelBuilder::place_chained_member(Element& owner, ChainedMemberAccessor<Mut> slot, const CstNode& child,
                                            const FieldResult& member) {
  if (!member) return nullptr;
  if (slot) static_cast<void>(slot.extract_member_element());
  // A referenced feature sits in a plain membership, a chain is owned.
  Feature& feature = *member.element->cast<Feature>();
  const MemberPair pair = member.is_reference ? slot.set_member_element(feature) : slot.set_owned_member_element(feature);
  if (member.is_reference) assign_reference_scope(model(), member.reference, *pair.membership);
  queue_relationship(&owner, *pair.membership, child);
  return pair.membership;
}

Element* ModelBuilder::build_referent(AssignmentActionUsage& assignment, const CstNode& child) {
  if (!assignment.target_member()) static_cast<void>(assignment.target_member().add_member_element());
  const std::optional<SymbolType<>> type = lookup_node_type(child);
  if (!type) return nullptr;
  const Types kind = kind_of(*type);
  if (kind != Types::OwningMembership && !expect_kind(child, Types::Membership)) return nullptr;
  const FieldResult referent = build_field(child, target_field_, filters::feature, builder_metadata::target);
  if (!referent || !accepts_target(child, kind, referent)) return nullptr;
  return place_chained_member(assignment, assignment.referent_member(), child, referent);
}

Element* ModelBuilder::build_connector_end(Element& connector, const CstNode& child) {
  if (!expect_kind(child, Types::EndFeatureMembership)) return nullptr;
  const FieldResult end = build_field(child, target_field_, filters::feature, builder_metadata::target);
  if (!end || !accepts_target(child, Types::EndFeatureMembership, end)) return nullptr;
  const std::optional<RelatedPair> added = class_kinds::Connector.contains(connector.type_id())
                                               ? static_cast<Connector&>(connector).declared_ends().push_back(*end.element)
                                               : static_cast<ConnectorAsUsage&>(connector).declared_ends().push_back(*end.element);
  // A usage whose list already holds messages takes no ends: the end stays
  // detached (its own item may still wait, so it is not released).
  if (!added) return nullptr;
  queue_relationship(&connector, *added->relationship, child);
  return added->relationship;
}

Element* ModelBuilder::build_message(FlowUsage& flow, const CstNode& child) {
  if (!expect_kind(child, Types::ParameterMembership)) return nullptr;
  const FieldResult event = build_field(child, target_field_, filters::event_occurrence_usage, builder_metadata::target);
  if (!event || !accepts_target(child, Types::ParameterMembership, event)) return nullptr;
  // As for ends: a list in ends form takes no messages.
  const std::optional<RelatedPair> added = flow.declared_messages().push_back(*event.element);
  if (!added) return nullptr;
  queue_relationship(&flow, *added->relationship, child);
  return added->relationship;
}

// -- Dispatch ---------------------------------------------------------------------------------------

void ModelBuilder::dispatch_field(BuildResult& out, Element& element, const CstNode& child,
                                  std::optional<tree_sitter::FieldId> field) {
  out.element = nullptr;
  const std::optional<BuilderField> builder_field = field ? tables_->builder_field(*field) : std::nullopt;
  if (!builder_field) {
    report_orphan_node(child);
    return;
  }
  handle_field(out, *builder_field, element, child);
}

void ModelBuilder::handle_field(BuildResult& out, BuilderField field, Element& element, const CstNode& child) {
  const Types kind = element.type_id();
  if (!owner_table[static_cast<std::size_t>(field)].contains(kind)) {
    out.element = report_unhandled_field(builder_field_name(field), kind, child);
    return;
  }
  const detail::SlotRoutes& routes = detail::slot_routes();
  switch (field) {
    // Names, texts and relationships of every owner.
    case BuilderField::children:
      out.element = build_children(element, child);
      return;
    case BuilderField::declared_name:
      element.set_declared_name(parse_name(child));
      return;
    case BuilderField::declared_short_name:
      element.set_declared_short_name(parse_name(child));
      return;
    case BuilderField::heritage:
      out.element = build_into_list(element, child, filters::heritage, OwnerList::Heritage);
      return;
    case BuilderField::type_relationships:
      out.element = build_into_list(element, child, filters::type_relationships, OwnerList::TypeRelationships);
      return;
    case BuilderField::about:
      out.element = build_annotations(element, child);
      return;
    case BuilderField::prefixes:
      out.element = build_prefix(element, child);
      return;
    case BuilderField::body:
      build_body_text(element, child);
      return;
    case BuilderField::locale:
      static_cast<Comment&>(element).set_locale(std::string_view(parse_string_literal(child)));
      return;
    case BuilderField::language: {
      const UnescapeBuffer text = parse_string_literal(child);
      static_cast<TextualRepresentation&>(element).set_language(StringID(std::string_view(text)));
      return;
    }
    case BuilderField::value:
      if (const detail::SlotRoute* route = routes.find(field, kind)) {
        out.element = build_slot_member(element, *route, child);
        return;
      }
      build_literal_value(element, child);
      return;

    // Flags: the field's presence sets the attribute.
    case BuilderField::is_abstract:
      static_cast<Type&>(element).set_abstract(true);
      return;
    case BuilderField::is_sufficient:
      static_cast<Type&>(element).set_sufficient(true);
      return;
    case BuilderField::is_composite:
      static_cast<Feature&>(element).set_is_composite(true);
      return;
    case BuilderField::is_constant:
      static_cast<Feature&>(element).set_is_constant(true);
      return;
    case BuilderField::is_derived:
      static_cast<Feature&>(element).set_is_derived(true);
      return;
    case BuilderField::is_end:
      static_cast<Feature&>(element).set_is_end(true);
      return;
    case BuilderField::is_nonunique:
      static_cast<Feature&>(element).set_is_nonunique(true);
      return;
    case BuilderField::is_ordered:
      static_cast<Feature&>(element).set_is_ordered(true);
      return;
    case BuilderField::is_portion:
      static_cast<Feature&>(element).set_is_portion(true);
      return;
    case BuilderField::is_variable:
      static_cast<void>(static_cast<Feature&>(element).try_set_is_variable(true));
      return;
    case BuilderField::is_reference:
      static_cast<Usage&>(element).set_is_reference(true);
      return;
    case BuilderField::is_variation:
      if (class_kinds::Usage.contains(kind)) {
        static_cast<Usage&>(element).set_is_variation(true);
      } else {
        static_cast<Definition&>(element).set_is_variation(true);
      }
      return;
    case BuilderField::is_standard:
      static_cast<LibraryPackage&>(element).set_is_standard(true);
      return;
    case BuilderField::is_individual:
      if (class_kinds::OccurrenceDefinition.contains(kind)) {
        static_cast<OccurrenceDefinition&>(element).set_is_individual(true);
      } else {
        OccurrenceUsageMixin::set_is_individual(element, true);
      }
      return;
    case BuilderField::is_parallel:
      StateMixin::set_is_parallel(element, true);
      return;
    case BuilderField::is_negated:
      InvariantMixin::set_is_negated(element, true);
      return;
    case BuilderField::imports_all:
      // The expose kinds keep their fixed value.
      static_cast<void>(static_cast<Import&>(element).try_set_is_import_all(true));
      return;
    case BuilderField::is_recursive:
      static_cast<Import&>(element).set_is_recursive(true);
      return;
    case BuilderField::is_default:
      static_cast<FeatureValue&>(element).set_is_default(true);
      return;
    case BuilderField::is_initial:
      static_cast<FeatureValue&>(element).set_is_initial(true);
      return;
    case BuilderField::is_initial_node:
      static_cast<Membership&>(element).set_is_initial_node(true);
      return;

    // Keywords.
    case BuilderField::visibility:
      build_visibility(static_cast<Relationship&>(element), child);
      return;
    case BuilderField::direction:
      if (const auto direction = parse_as_enum<FeatureDirectionKind>(child, node_text(child))) {
        static_cast<Feature&>(element).set_direction(direction);
      }
      return;
    case BuilderField::kind:
      build_kind(element, child);
      return;
    case BuilderField::portion_kind:
      if (const auto portion = parse_as_enum<PortionKind>(child, node_text(child))) {
        OccurrenceUsageMixin::set_portion_kind(element, portion);
      }
      return;
    case BuilderField::operator_:
      if (const auto op = parse_as_enum<ExplicitOperator>(child, node_text(child))) {
        // The select, collect, chain and index expressions keep the
        // operator of their kind.
        static_cast<void>(static_cast<OperatorExpression&>(element).try_set_operator(*op));
      }
      return;

    // Members put into a slot of the owner (the slot table above).
    case BuilderField::cross_feature:
    case BuilderField::feature_value:
    case BuilderField::multiplicity:
    case BuilderField::result_expression:
    case BuilderField::payload_feature:
    case BuilderField::body_action:
    case BuilderField::satisfaction_subject:
    case BuilderField::bounds_expression:
    case BuilderField::referenced_element:
    case BuilderField::if_argument:
    case BuilderField::then_action:
    case BuilderField::else_action:
    case BuilderField::while_argument:
    case BuilderField::until_argument:
    case BuilderField::loop_variable:
    case BuilderField::seq:
    case BuilderField::terminated_occurrence:
    case BuilderField::payload:
    case BuilderField::sender:
    case BuilderField::receiver:
    case BuilderField::trigger_action:
    case BuilderField::guard_expression:
    case BuilderField::effect_action:
    case BuilderField::succession:
      if (const detail::SlotRoute* route = routes.find(field, kind)) {
        out.element = build_slot_member(element, *route, child);
        return;
      }
      break;
    case BuilderField::referent:
      if (kind == Types::AssignmentActionUsage) {
        out.element = build_referent(static_cast<AssignmentActionUsage&>(element), child);
        return;
      }
      out.element = build_into_list(element, child, filters::namespace_body, OwnerList::Children);
      return;

    // Connector ends and flow messages, in source order.
    case BuilderField::ends:
      out.element = build_connector_end(element, child);
      return;
    case BuilderField::messages:
      out.element = build_message(static_cast<FlowUsage&>(element), child);
      return;

    // Ends.
    case BuilderField::source:
      if (kind == Types::Annotation) return;
      if (kind == Types::TransitionUsage) {
        // The source membership's own kind is not tested: a reference
        // is referred to, a chain owned.
        auto& transition = static_cast<TransitionUsage&>(element);
        const FieldResult source = build_field(child, target_field_, filters::feature, builder_metadata::target);
        out.element = place_chained_member(element, transition.source_member(), child, source);
        return;
      }
      out.element = build_end(static_cast<detail::TypeRelationship&>(element), RelationshipEnd::Source, child);
      return;
    case BuilderField::target:
      if (const detail::SlotRoute* route = routes.find(field, kind)) {
        out.element = build_slot_member(element, *route, child);
        return;
      }
      if (field_owner_sets::type_relationships.contains(kind)) {
        out.element = build_end(static_cast<detail::TypeRelationship&>(element), RelationshipEnd::Target, child);
      } else if (class_kinds::Import.contains(kind) && imports_into_filter_package(element)) {
        static_cast<void>(static_cast<Relationship&>(element).set_visibility(VisibilityKind::Public));
      }
      return;
    case BuilderField::client:
    case BuilderField::supplier:
      build_dependency_end(static_cast<Dependency&>(element), child, field == BuilderField::supplier);
      return;

  }
  // Every field is handled above, and every owner of a slot field has its
  // slot; the owner table has no other entry.
  out.element = report_unhandled_field(builder_field_name(field), kind, child);
}

// -- Texts ---------------------------------------------------------------------------------------

void ModelBuilder::build_body_text(Element& element, const CstNode& child) {
  std::pmr::string text;
  build_comment_body(child, text);
  if (element.type_id() == Types::TextualRepresentation) {
    static_cast<TextualRepresentation&>(element).set_body(text);
  } else {
    static_cast<Comment&>(element).set_body(text);
  }
}

void ModelBuilder::build_literal_value(Element& element, const CstNode& child) {
  switch (element.type_id()) {
    case Types::LiteralString:
      static_cast<LiteralString&>(element).set_value(std::string_view(parse_string_literal(child)));
      return;
    case Types::LiteralRational:
      static_cast<LiteralRational&>(element).set_value(parse_real(child));
      return;
    case Types::LiteralInteger:
      static_cast<LiteralInteger&>(element).set_value(parse_unsigned(child));
      return;
    case Types::LiteralBoolean:
      static_cast<LiteralBoolean&>(element).set_value(parse_lower_case_boolean(child));
      return;
    default:
      VORLAN_PRECONDITION_MSG(false, "The owner table lists the literals alone");
  }
}

// -- Keywords ------------------------------------------------------------------------------------

void ModelBuilder::build_visibility(Relationship& relationship, const CstNode& child) {
  if (kind_sets::expose.contains(relationship.type_id())) {
    DiagnosticArgs args = vorlan::detail::builder_diagnostic(child, "expose-visibility", DiagnosticSeverity::Warning);
    args.code = expose_visibility_code();
    args.tags.is_unnecessary = true;
    report(std::move(args),
           "Unexpected visibility is ignored, Expose is implicitly `protected`. This is an error in Pilot "
           "implementation.");
    return;
  }
  if (const auto visibility = parse_as_enum<VisibilityKind>(child, node_text(child))) {
    static_cast<void>(relationship.set_visibility(visibility));
  }
}

void ModelBuilder::build_kind(Element& element, const CstNode& child) {
  switch (element.type_id()) {
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
      // The keyword token below the kind node decides: "assume" makes an
      // assumption, anything else a requirement. The two subclasses keep
      // theirs (the setter refuses).
      if (const std::optional<CstNode> keyword = child.child(0)) {
        const auto constraint_kind = node_text(*keyword) == "assume" ? RequirementConstraintKind::Assumption
                                                                       : RequirementConstraintKind::Requirement;
        static_cast<void>(static_cast<RequirementConstraintMembership&>(element).try_set_kind(constraint_kind));
      }
      return;
    case Types::StateSubactionMembership:
      if (const auto subaction = parse_as_enum<StateSubactionKind>(child, node_text(child))) {
        static_cast<StateSubactionMembership&>(element).set_kind(*subaction);
      }
      return;
    case Types::TransitionFeatureMembership:
      // The slot the transition's handler fills decides the kind.
      return;
    case Types::TriggerInvocationExpression:
      if (const auto trigger = parse_as_enum<TriggerKind>(child, node_text(child))) {
        static_cast<TriggerInvocationExpression&>(element).set_kind(*trigger);
      }
      return;
    default:
      // The owner table lists the six kinds above alone.
      return;
  }
}

// -- Members ---------------------------------------------------------------------------------------

Element* ModelBuilder::build_prefix(Element& owner, const CstNode& child) {
  const bool dependency = owner.type_id() == Types::Dependency;
  const Types relationship_kind = dependency ? Types::Annotation : Types::OwningMembership;
  if (!expect_kind(child, relationship_kind)) return nullptr;
  const FieldResult metadata = build_field(child, target_field_, filters::metadata, builder_metadata::target);
  if (!metadata || !accepts_target(child, relationship_kind, metadata)) return nullptr;
  detail::RelatedElements prefixes =
      dependency ? static_cast<Dependency&>(owner).prefixes() : static_cast<Namespace&>(owner).prefixes_mut();
  const RelatedResult added =
      prefixes.emplace_relationship({*metadata.element, relationship_kind, Ownership::Owned});
  queue_relationship(&owner, *added.relationship, child);
  return added.relationship;
}

// -- Ends -------------------------------------------------------------------------------------------

Element* ModelBuilder::build_end(detail::TypeRelationship& relationship, RelationshipEnd end, const CstNode& child) {
  if (!is_standalone(relationship)) return nullptr;
  const EndRules rules = end_rules(relationship.type_id());
  const EndRule& rule = end == RelationshipEnd::Source ? rules.source : rules.target;
  const ReferenceMetadata metadata = end == RelationshipEnd::Source ? builder_metadata::source : builder_metadata::target;
  const std::optional<SymbolType<>> type = lookup_node_type(child);
  if (!type) return nullptr;
  if (type->has_affix) {
    if (Element* placeholder =
            detail::build_typed_reference(*this, relationship, child, rule.type, filters::of_class(rule.type), metadata, 0)) {
      static_cast<void>(relationship.try_set(end, *placeholder));
    }
    return nullptr;
  }
  // A feature chain as the end: an owned feature whose chainings a later
  // item builds. Ends that take references only build nothing for it.
  if (!rule.owned_allowed || !check_kind(child, type->index, filters::feature)) return nullptr;
  Element& feature = model().create_element(Types::Feature);
  static_cast<void>(relationship.set_owned(end, feature));
  push_pending(&relationship, child, std::nullopt, &feature);
  return &feature;
}

void ModelBuilder::build_dependency_end(Dependency& dependency, const CstNode& child, bool supplier) {
  const std::optional<SymbolType<>> type = lookup_node_type(child);
  if (!type || !check_kind(child, type->index, filters::element) || !type->has_affix) return;
  // The dependency takes the resolved element into its clients or
  // suppliers when the linker hands it over; the metadata says which.
  const ReferenceResult reference = build_reference(&dependency, child, std::nullopt, Types::Element,
                                                    supplier ? builder_metadata::target : builder_metadata::source,
                                                    false);
  static_cast<void>(reference.element->cast<Element>());
}

}  // namespace vorlan::sysml
