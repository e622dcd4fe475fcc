// The field handlers: what each grammar field means for the element of its
// node. Every handler begins with the owner-kind test of its field (one
// table lookup, field_owners.hpp) and a switch; none searches by name. A
// flag field sets a boolean, a keyword field an enumeration, a name or
// string field a text; member fields build a membership with its element
// into a slot or a list of the owner, end fields the ends of a standalone
// relationship.
#include <array>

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

// -- The member shape -------------------------------------------------------------------------------

template <typename M, typename E>
Element* ModelBuilder::build_owned_member(Element& owner, MemberAccessor<M, E, Mut> slot, const CstNode& child,
                                          const KindFilter& accepted, std::optional<Types> default_kind) {
  if (!expect_kind(child, MemberAccessor<M, E, Mut>::spec().membership_kind)) return nullptr;
  const FieldResult member = build_field(child, target_field_, accepted, builder_metadata::target, default_kind);
  return place_member(owner, slot, child, member);
}

template <typename M, typename E>
Element* ModelBuilder::place_member(Element& owner, MemberAccessor<M, E, Mut> slot, const CstNode& child,
                                    const FieldResult& member) {
  if (!member || !accepts_target(child, MemberAccessor<M, E, Mut>::spec().membership_kind, member)) return nullptr;
  // A slot filled twice (only text the grammar recovered from does that):
  // the later member wins, and the earlier one is detached rather than
  // released, since its own item still waits in the queue.
  if (slot) static_cast<void>(slot.extract_member_element());
  const MemberPair pair = slot.set_member_element(*member.element->cast<E>());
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
      if (kind == Types::AssignmentActionUsage) {
        out.element = build_owned_member(element, static_cast<AssignmentActionUsage&>(element).value_member(), child,
                                         filters::reference_usage);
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

    // Members of the KerML core.
    case BuilderField::cross_feature:
      out.element = build_owned_member(element, static_cast<Feature&>(element).owned_cross_feature_member(), child,
                                       filters::feature);
      return;
    case BuilderField::feature_value:
      out.element = build_owned_member(element, static_cast<Feature&>(element).feature_value_member(), child,
                                       filters::expression);
      return;
    case BuilderField::multiplicity:
      out.element = build_owned_member(element, static_cast<Type&>(element).declared_multiplicity_member(), child,
                                       filters::multiplicity_range);
      return;
    case BuilderField::result_expression: {
      if (!expect_kind(child, Types::ResultExpressionMembership)) return;
      const FieldResult expression = build_field(child, target_field_, filters::expression, builder_metadata::target);
      out.element = set_result_expression(expression, element, child);
      return;
    }
    case BuilderField::payload_feature:
      out.element = build_owned_member(element, FlowMixin::payload_feature_member(element), child,
                                       filters::payload_feature);
      return;
    case BuilderField::body_action:
      out.element = build_owned_member(element, static_cast<LoopActionUsage&>(element).body_action_member(), child,
                                       filters::action_usage);
      return;
    case BuilderField::satisfaction_subject:
      out.element = build_owned_member(
          element, static_cast<SatisfyRequirementUsage&>(element).satisfaction_subject_member(), child,
          filters::reference_usage);
      return;
    case BuilderField::bounds_expression:
      out.element = build_owned_member(element, static_cast<MultiplicityRange&>(element).bounds_expression_member(),
                                       child, filters::expression);
      return;
    case BuilderField::referenced_element:
      out.element = build_owned_member(
          element, static_cast<MetadataAccessExpression&>(element).referenced_element_member(), child,
          filters::element);
      return;
    case BuilderField::referent:
      if (kind == Types::AssignmentActionUsage) {
        out.element = build_referent(static_cast<AssignmentActionUsage&>(element), child);
        return;
      }
      out.element = build_into_list(element, child, filters::namespace_body, OwnerList::Children);
      return;

    // Members of the actions: their parameters in slot order. A slot that
    // must follow earlier ones fills the empty earlier slots with their
    // default members first.
    case BuilderField::if_argument:
      out.element = build_owned_member(element, static_cast<IfActionUsage&>(element).if_argument_member(), child,
                                       filters::expression);
      return;
    case BuilderField::then_action:
      out.element = build_owned_member(element, static_cast<IfActionUsage&>(element).then_action_member(), child,
                                       filters::action_usage);
      return;
    case BuilderField::else_action:
      out.element = build_owned_member(element, static_cast<IfActionUsage&>(element).else_action_member(), child,
                                       filters::action_usage);
      return;
    case BuilderField::while_argument:
      out.element = build_owned_member(element, static_cast<WhileLoopActionUsage&>(element).while_argument_member(),
                                       child, filters::expression);
      return;
    case BuilderField::until_argument:
      out.element = build_owned_member(element, static_cast<WhileLoopActionUsage&>(element).until_argument_member(),
                                       child, filters::expression);
      return;
    case BuilderField::loop_variable:
      out.element = build_owned_member(element, static_cast<ForLoopActionUsage&>(element).loop_variable_member(),
                                       child, filters::reference_usage);
      return;
    case BuilderField::seq:
      out.element = build_owned_member(element, static_cast<ForLoopActionUsage&>(element).seq_member(), child,
                                       filters::reference_usage);
      return;
    case BuilderField::terminated_occurrence:
      out.element = build_owned_member(
          element, static_cast<TerminateActionUsage&>(element).terminated_occurrence_member(), child,
          filters::reference_usage);
      return;
    case BuilderField::payload:
      if (kind == Types::AcceptActionUsage) {
        out.element = build_owned_member(element, static_cast<AcceptActionUsage&>(element).payload_member(), child,
                                         filters::reference_usage);
      } else {
        out.element = build_owned_member(element, static_cast<SendActionUsage&>(element).payload_member(), child,
                                         filters::reference_usage);
      }
      return;
    case BuilderField::sender: {
      auto& send = static_cast<SendActionUsage&>(element);
      if (!send.payload_member()) static_cast<void>(send.payload_member().add_member_element());
      out.element = build_owned_member(element, send.sender_member(), child, filters::reference_usage);
      return;
    }
    case BuilderField::receiver: {
      if (kind == Types::AcceptActionUsage) {
        out.element = build_owned_member(element, static_cast<AcceptActionUsage&>(element).receiver_member(), child,
                                         filters::reference_usage);
        return;
      }
      auto& send = static_cast<SendActionUsage&>(element);
      if (!send.payload_member()) static_cast<void>(send.payload_member().add_member_element());
      if (!send.sender_member()) static_cast<void>(send.sender_member().add_member_element());
      out.element = build_owned_member(element, send.receiver_member(), child, filters::reference_usage);
      return;
    }

    // Members of transitions.
    case BuilderField::trigger_action: {
      auto& transition = static_cast<TransitionUsage&>(element);
      if (!transition.payload_member()) static_cast<void>(transition.payload_member().add_member_element());
      out.element = build_owned_member(element, transition.trigger_action_member(), child, filters::accept_action_usage);
      return;
    }
    case BuilderField::guard_expression:
      out.element = build_owned_member(element, static_cast<TransitionUsage&>(element).guard_expression_member(),
                                       child, filters::expression);
      return;
    case BuilderField::effect_action:
      // "do" without an action: an empty action usage stands in.
      out.element = build_owned_member(element, static_cast<TransitionUsage&>(element).effect_action_member(), child,
                                       filters::action_usage, Types::ActionUsage);
      return;
    case BuilderField::succession:
      out.element = build_owned_member(element, static_cast<TransitionUsage&>(element).succession_member(), child,
                                       filters::succession_as_usage);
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
      if (kind == Types::AssignmentActionUsage) {
        out.element = build_owned_member(element, static_cast<AssignmentActionUsage&>(element).target_member(),
                                         child, filters::reference_usage);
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
  // Every field is handled above; the owner table has no other entry.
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

Element* ModelBuilder::build_body_member(Element& owner, const CstNode& child, Types membership_kind,
                                         const KindFilter& accepted) {
  if (!expect_kind(child, membership_kind)) return nullptr;
  return build_into_list(owner, child, filters::namespace_body, OwnerList::Children, &accepted);
}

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

Element* ModelBuilder::set_result_expression(const FieldResult& expression, Element& owner, const CstNode& node) {
  // Every owner of the field has the result-expression slot: the six owner
  // groups share it through their mixin.
  return place_member(owner, ResultExpressionMixin::result_expression_member(owner), node, expression);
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
