// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Compile-time checks of the generated tables; compiled once, into the
// model library.

#include "sysml.model/generated/dispatch.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated/kind_traits.hpp"
#include "sysml.model/generated/types.hpp"

#include <utility>

namespace vorlan::sysml {
namespace {

// Every enumerator has the value of its row, and every table has one row
// per kind in kind order.
constexpr bool tables_in_kind_order() {
  for (std::size_t i = 0; i < kind_count; ++i) {
    const auto& traits = detail::kind_traits_table[i];
    if (std::to_underlying(traits.kind) != i || traits.name != detail::kind_names[i]) return false;
    if (!detail::class_kind_sets[i].contains(traits.kind)) return false;
    if (!detail::metamodel_kind_sets[i].contains(traits.kind)) return false;
  }
  return true;
}
static_assert(tables_in_kind_order());

// The name index is sorted, so lookups may bisect it.
constexpr bool names_sorted() {
  for (std::size_t i = 1; i < kind_count; ++i)
    if (!(detail::kinds_by_name[i - 1].first < detail::kinds_by_name[i].first)) return false;
  return true;
}
static_assert(names_sorted());

static_assert(std::to_underlying(Types::Element) == 0);
static_assert(std::to_underlying(Types::Relationship) == 1);
static_assert(std::to_underlying(Types::Dependency) == 2);
static_assert(std::to_underlying(Types::Membership) == 3);
static_assert(std::to_underlying(Types::OwningMembership) == 4);
static_assert(std::to_underlying(Types::Namespace) == 5);
static_assert(std::to_underlying(Types::Import) == 6);
static_assert(std::to_underlying(Types::AnnotatingElement) == 7);
static_assert(std::to_underlying(Types::Comment) == 8);
static_assert(std::to_underlying(Types::Documentation) == 9);
static_assert(std::to_underlying(Types::Annotation) == 10);
static_assert(std::to_underlying(Types::TextualRepresentation) == 11);
static_assert(std::to_underlying(Types::NamespaceImport) == 12);
static_assert(std::to_underlying(Types::MembershipImport) == 13);
static_assert(std::to_underlying(Types::Specialization) == 14);
static_assert(std::to_underlying(Types::Subclassification) == 15);
static_assert(std::to_underlying(Types::Type) == 16);
static_assert(std::to_underlying(Types::FeatureMembership) == 17);
static_assert(std::to_underlying(Types::Feature) == 18);
static_assert(std::to_underlying(Types::Subsetting) == 19);
static_assert(std::to_underlying(Types::Redefinition) == 20);
static_assert(std::to_underlying(Types::FeatureTyping) == 21);
static_assert(std::to_underlying(Types::TypeFeaturing) == 22);
static_assert(std::to_underlying(Types::FeatureInverting) == 23);
static_assert(std::to_underlying(Types::FeatureChaining) == 24);
static_assert(std::to_underlying(Types::ReferenceSubsetting) == 25);
static_assert(std::to_underlying(Types::Conjugation) == 26);
static_assert(std::to_underlying(Types::Multiplicity) == 27);
static_assert(std::to_underlying(Types::Intersecting) == 28);
static_assert(std::to_underlying(Types::Unioning) == 29);
static_assert(std::to_underlying(Types::Disjoining) == 30);
static_assert(std::to_underlying(Types::Differencing) == 31);
static_assert(std::to_underlying(Types::Classifier) == 32);
static_assert(std::to_underlying(Types::EndFeatureMembership) == 33);
static_assert(std::to_underlying(Types::Class) == 34);
static_assert(std::to_underlying(Types::Structure) == 35);
static_assert(std::to_underlying(Types::DataType) == 36);
static_assert(std::to_underlying(Types::Package) == 37);
static_assert(std::to_underlying(Types::LibraryPackage) == 38);
static_assert(std::to_underlying(Types::Step) == 39);
static_assert(std::to_underlying(Types::Expression) == 40);
static_assert(std::to_underlying(Types::Behavior) == 41);
static_assert(std::to_underlying(Types::Function) == 42);
static_assert(std::to_underlying(Types::ElementFilterMembership) == 43);
static_assert(std::to_underlying(Types::LiteralExpression) == 44);
static_assert(std::to_underlying(Types::LiteralString) == 45);
static_assert(std::to_underlying(Types::LiteralRational) == 46);
static_assert(std::to_underlying(Types::FeatureReferenceExpression) == 47);
static_assert(std::to_underlying(Types::LiteralInteger) == 48);
static_assert(std::to_underlying(Types::InstantiationExpression) == 49);
static_assert(std::to_underlying(Types::InvocationExpression) == 50);
static_assert(std::to_underlying(Types::ConstructorExpression) == 51);
static_assert(std::to_underlying(Types::OperatorExpression) == 52);
static_assert(std::to_underlying(Types::SelectExpression) == 53);
static_assert(std::to_underlying(Types::CollectExpression) == 54);
static_assert(std::to_underlying(Types::LiteralBoolean) == 55);
static_assert(std::to_underlying(Types::NullExpression) == 56);
static_assert(std::to_underlying(Types::LiteralInfinity) == 57);
static_assert(std::to_underlying(Types::FeatureChainExpression) == 58);
static_assert(std::to_underlying(Types::MetadataAccessExpression) == 59);
static_assert(std::to_underlying(Types::MetadataFeature) == 60);
static_assert(std::to_underlying(Types::Metaclass) == 61);
static_assert(std::to_underlying(Types::ParameterMembership) == 62);
static_assert(std::to_underlying(Types::FeatureValue) == 63);
static_assert(std::to_underlying(Types::Association) == 64);
static_assert(std::to_underlying(Types::AssociationStructure) == 65);
static_assert(std::to_underlying(Types::BooleanExpression) == 66);
static_assert(std::to_underlying(Types::Predicate) == 67);
static_assert(std::to_underlying(Types::ResultExpressionMembership) == 68);
static_assert(std::to_underlying(Types::Invariant) == 69);
static_assert(std::to_underlying(Types::ReturnParameterMembership) == 70);
static_assert(std::to_underlying(Types::Connector) == 71);
static_assert(std::to_underlying(Types::Flow) == 72);
static_assert(std::to_underlying(Types::FlowEnd) == 73);
static_assert(std::to_underlying(Types::PayloadFeature) == 74);
static_assert(std::to_underlying(Types::Interaction) == 75);
static_assert(std::to_underlying(Types::Succession) == 76);
static_assert(std::to_underlying(Types::SuccessionFlow) == 77);
static_assert(std::to_underlying(Types::BindingConnector) == 78);
static_assert(std::to_underlying(Types::MultiplicityRange) == 79);
static_assert(std::to_underlying(Types::Usage) == 80);
static_assert(std::to_underlying(Types::ConnectorAsUsage) == 81);
static_assert(std::to_underlying(Types::OccurrenceUsage) == 82);
static_assert(std::to_underlying(Types::ItemUsage) == 83);
static_assert(std::to_underlying(Types::PartUsage) == 84);
static_assert(std::to_underlying(Types::ConnectionUsage) == 85);
static_assert(std::to_underlying(Types::InterfaceUsage) == 86);
static_assert(std::to_underlying(Types::VariantMembership) == 87);
static_assert(std::to_underlying(Types::Definition) == 88);
static_assert(std::to_underlying(Types::ReferenceUsage) == 89);
static_assert(std::to_underlying(Types::AttributeUsage) == 90);
static_assert(std::to_underlying(Types::EnumerationUsage) == 91);
static_assert(std::to_underlying(Types::AttributeDefinition) == 92);
static_assert(std::to_underlying(Types::EnumerationDefinition) == 93);
static_assert(std::to_underlying(Types::OccurrenceDefinition) == 94);
static_assert(std::to_underlying(Types::ItemDefinition) == 95);
static_assert(std::to_underlying(Types::PartDefinition) == 96);
static_assert(std::to_underlying(Types::PortUsage) == 97);
static_assert(std::to_underlying(Types::PortDefinition) == 98);
static_assert(std::to_underlying(Types::ConjugatedPortDefinition) == 99);
static_assert(std::to_underlying(Types::PortConjugation) == 100);
static_assert(std::to_underlying(Types::ActionUsage) == 101);
static_assert(std::to_underlying(Types::FlowUsage) == 102);
static_assert(std::to_underlying(Types::AllocationUsage) == 103);
static_assert(std::to_underlying(Types::ConnectionDefinition) == 104);
static_assert(std::to_underlying(Types::AllocationDefinition) == 105);
static_assert(std::to_underlying(Types::StateUsage) == 106);
static_assert(std::to_underlying(Types::TransitionUsage) == 107);
static_assert(std::to_underlying(Types::AcceptActionUsage) == 108);
static_assert(std::to_underlying(Types::CalculationUsage) == 109);
static_assert(std::to_underlying(Types::ConstraintUsage) == 110);
static_assert(std::to_underlying(Types::RequirementUsage) == 111);
static_assert(std::to_underlying(Types::ConstraintDefinition) == 112);
static_assert(std::to_underlying(Types::RequirementDefinition) == 113);
static_assert(std::to_underlying(Types::ConcernUsage) == 114);
static_assert(std::to_underlying(Types::ConcernDefinition) == 115);
static_assert(std::to_underlying(Types::CaseUsage) == 116);
static_assert(std::to_underlying(Types::ActionDefinition) == 117);
static_assert(std::to_underlying(Types::CalculationDefinition) == 118);
static_assert(std::to_underlying(Types::CaseDefinition) == 119);
static_assert(std::to_underlying(Types::AnalysisCaseUsage) == 120);
static_assert(std::to_underlying(Types::AnalysisCaseDefinition) == 121);
static_assert(std::to_underlying(Types::VerificationCaseUsage) == 122);
static_assert(std::to_underlying(Types::VerificationCaseDefinition) == 123);
static_assert(std::to_underlying(Types::UseCaseUsage) == 124);
static_assert(std::to_underlying(Types::UseCaseDefinition) == 125);
static_assert(std::to_underlying(Types::ViewUsage) == 126);
static_assert(std::to_underlying(Types::ViewDefinition) == 127);
static_assert(std::to_underlying(Types::ViewpointUsage) == 128);
static_assert(std::to_underlying(Types::ViewpointDefinition) == 129);
static_assert(std::to_underlying(Types::RenderingUsage) == 130);
static_assert(std::to_underlying(Types::RenderingDefinition) == 131);
static_assert(std::to_underlying(Types::MetadataUsage) == 132);
static_assert(std::to_underlying(Types::InterfaceDefinition) == 133);
static_assert(std::to_underlying(Types::EventOccurrenceUsage) == 134);
static_assert(std::to_underlying(Types::MetadataDefinition) == 135);
static_assert(std::to_underlying(Types::BindingConnectorAsUsage) == 136);
static_assert(std::to_underlying(Types::SuccessionFlowUsage) == 137);
static_assert(std::to_underlying(Types::SuccessionAsUsage) == 138);
static_assert(std::to_underlying(Types::FlowDefinition) == 139);
static_assert(std::to_underlying(Types::RequirementConstraintMembership) == 140);
static_assert(std::to_underlying(Types::RequirementVerificationMembership) == 141);
static_assert(std::to_underlying(Types::FramedConcernMembership) == 142);
static_assert(std::to_underlying(Types::SubjectMembership) == 143);
static_assert(std::to_underlying(Types::ActorMembership) == 144);
static_assert(std::to_underlying(Types::StakeholderMembership) == 145);
static_assert(std::to_underlying(Types::AssertConstraintUsage) == 146);
static_assert(std::to_underlying(Types::SatisfyRequirementUsage) == 147);
static_assert(std::to_underlying(Types::ControlNode) == 148);
static_assert(std::to_underlying(Types::JoinNode) == 149);
static_assert(std::to_underlying(Types::ForkNode) == 150);
static_assert(std::to_underlying(Types::MergeNode) == 151);
static_assert(std::to_underlying(Types::LoopActionUsage) == 152);
static_assert(std::to_underlying(Types::ForLoopActionUsage) == 153);
static_assert(std::to_underlying(Types::TriggerInvocationExpression) == 154);
static_assert(std::to_underlying(Types::AssignmentActionUsage) == 155);
static_assert(std::to_underlying(Types::IfActionUsage) == 156);
static_assert(std::to_underlying(Types::SendActionUsage) == 157);
static_assert(std::to_underlying(Types::PerformActionUsage) == 158);
static_assert(std::to_underlying(Types::DecisionNode) == 159);
static_assert(std::to_underlying(Types::WhileLoopActionUsage) == 160);
static_assert(std::to_underlying(Types::Expose) == 161);
static_assert(std::to_underlying(Types::MembershipExpose) == 162);
static_assert(std::to_underlying(Types::NamespaceExpose) == 163);
static_assert(std::to_underlying(Types::ViewRenderingMembership) == 164);
static_assert(std::to_underlying(Types::ConjugatedPortTyping) == 165);
static_assert(std::to_underlying(Types::ObjectiveMembership) == 166);
static_assert(std::to_underlying(Types::StateDefinition) == 167);
static_assert(std::to_underlying(Types::StateSubactionMembership) == 168);
static_assert(std::to_underlying(Types::ExhibitStateUsage) == 169);
static_assert(std::to_underlying(Types::TransitionFeatureMembership) == 170);
static_assert(std::to_underlying(Types::IncludeUseCaseUsage) == 171);
static_assert(std::to_underlying(Types::TerminateActionUsage) == 172);
static_assert(std::to_underlying(Types::IndexExpression) == 173);
static_assert(std::to_underlying(Types::CrossSubsetting) == 174);

// Sizes of the kind sets, as the table computed them.
static_assert(kind_sets::abstract.count() == abstract_kind_count);
static_assert(kind_sets::concrete.count() == concrete_kind_count);
static_assert(kind_sets::implicit_features.count() == 83);
static_assert(kind_sets::implicit_performances.count() == 56);
static_assert(kind_sets::implicit_occurrence_usages.count() == 40);
static_assert(kind_sets::implicit_action_usages.count() == 26);
static_assert(kind_sets::implicit_occurrence_definitions.count() == 23);
static_assert(kind_sets::implicit_kernel_steps.count() == 22);
static_assert(kind_sets::implicit_constraint_usages.count() == 6);
static_assert(kind_sets::expose.count() == 3);
static_assert(kind_sets::owning_relationship.count() == 20);
static_assert(kind_sets::membership_or_import.count() == 24);
static_assert(kind_sets::relationship_child.count() == 138);
static_assert(kind_sets::heritage.count() == 10);
static_assert(kind_sets::type_relationship_list.count() == 7);
static_assert(kind_sets::association_or_connector.count() == 20);
static_assert(kind_sets::annotating_element.count() == 6);
static_assert(kind_sets::behavior.count() == 11);
static_assert(kind_sets::metadata.count() == 4);
static_assert(kind_sets::never_composite_usage.count() == 9);
static_assert(kind_sets::import_filtering.count() == 5);
static_assert(kind_sets::import_or_expose.count() == 6);
static_assert(kind_sets::port_owner.count() == 3);
static_assert(kind_sets::always_sufficient.count() == 3);
static_assert(kind_sets::result_function.count() == 7);
static_assert(kind_sets::predicate.count() == 5);
static_assert(kind_sets::non_parameter_membership.count() == 15);
static_assert(kind_sets::non_feature_membership.count() == 5);
static_assert(kind_sets::occurrence_definition_type.count() == 31);
static_assert(kind_sets::item_definition_type.count() == 13);
static_assert(kind_sets::child_slot_prefixes.count() == 125);
static_assert(kind_sets::child_slot_payload.count() == 7);
static_assert(kind_sets::child_slot_ends.count() == 13);
static_assert(kind_sets::child_slot_receiver.count() == 2);
static_assert(kind_sets::child_slot_condition.count() == 2);
static_assert(kind_sets::child_slot_body.count() == 2);
static_assert(kind_sets::child_slot_children.count() == 170);
static_assert(kind_sets::child_slot_result.count() == 44);

}  // namespace
}  // namespace vorlan::sysml
