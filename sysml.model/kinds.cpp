// Facts about the kind sets that the rest of the system relies on, checked
// when the model library is compiled: a change of the metaclass table that
// breaks one fails the build, not a user's model.

#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {
namespace {

namespace ck = class_kinds;
namespace mk = metamodel_kinds;
namespace ks = kind_sets;

constexpr KindSet kinds(std::initializer_list<Types> list) { return KindSet(list); }

// Kind counts.
static_assert(kind_count == 175 && abstract_kind_count == 10 && concrete_kind_count == 165);
static_assert(ks::abstract == kinds({Types::Element, Types::Relationship, Types::Import, Types::AnnotatingElement,
                                     Types::LiteralExpression, Types::InstantiationExpression,
                                     Types::ConnectorAsUsage, Types::ControlNode, Types::LoopActionUsage,
                                     Types::Expose}));
static_assert((ks::abstract | ks::concrete) == KindSet::all() && !ks::abstract.intersects(ks::concrete));

// Class kind sets.
static_assert(ck::Element == KindSet::all());
static_assert(ck::Relationship.count() == 46);
static_assert(ck::Membership.count() == 20);
static_assert(ck::OwningMembership.count() == 19);
static_assert(ck::FeatureMembership.count() == 15);
static_assert(ck::ParameterMembership.count() == 5);
static_assert(ck::Import.count() == 6);
static_assert(ck::TypeRelationship.count() == 13);
static_assert(ck::DeclarationRelationship.count() == 4);
static_assert(ck::Specialization.count() == 8);
static_assert(ck::Namespace.count() == 124);
static_assert(ck::Type.count() == 121);
static_assert(ck::Classifier.count() == 37);
static_assert(ck::Definition.count() == 26);
static_assert(ck::Feature.count() == 83);
static_assert((ck::Feature & ks::concrete).count() == 78);
static_assert(ck::Expression.count() == 21);
static_assert((ck::Expression & ks::concrete).count() == 19);
static_assert(ck::Usage.count() == 50);
static_assert((ck::Usage & ks::concrete).count() == 47);
static_assert(ck::ActionUsage.count() == 24);
static_assert(ck::OccurrenceUsage.count() == 38);  // the class; the mixin and metamodel sets have 43
static_assert(ck::InstantiationExpression.count() == 9);
static_assert(ck::Subsetting.count() == 4);
static_assert(ck::Behavior.count() == 3);

// How the cited sets are built from each other.
static_assert(ck::Membership == (ck::OwningMembership | kinds({Types::Membership})));
static_assert(ck::Namespace ==
              ck::Element - ck::Relationship -
                  kinds({Types::Element, Types::AnnotatingElement, Types::Comment, Types::Documentation,
                         Types::TextualRepresentation}));
static_assert(ck::Type == ck::Namespace - kinds({Types::Namespace, Types::Package, Types::LibraryPackage}));
static_assert(ck::Feature == ck::Type - ck::Classifier - kinds({Types::Type}));
static_assert(ck::Expression.is_subset_of(ck::Feature) && ck::Usage.is_subset_of(ck::Feature));
static_assert(ck::Definition.is_subset_of(ck::Classifier));

// Mixin kind sets.
static_assert(ck::ActionDefinitionMixin.count() == 8);
static_assert(ck::ActionUsageMixin.count() == 26);
static_assert(ck::AnnotatingElementMixin.count() == 6);
static_assert(ck::AssertConstraintUsageMixin.count() == 2);
static_assert(ck::AssociationMixin.count() == 7);
static_assert(ck::BehaviorMixin.count() == 16);
static_assert(ck::BooleanExpressionMixin.count() == 8);
static_assert(ck::CaseMixin.count() == 9);
static_assert(ck::ConnectorMixin.count() == 13);
static_assert(ck::EventOccurrenceUsageMixin.count() == 4);
static_assert(ck::ExpressionMixin.count() == 33);
static_assert(ck::FlowMixin.count() == 4);
static_assert(ck::FunctionMixin.count() == 11);
static_assert(ck::InstantiationMixin.count() == 6);
static_assert(ck::InvariantMixin.count() == 3);
static_assert(ck::ItemUsageMixin.count() == 8);
static_assert(ck::MetadataFeatureMixin.count() == 2);
static_assert(ck::OccurrenceUsageMixin.count() == 43);
static_assert(ck::PartUsageMixin.count() == 6);
static_assert(ck::ParticipantsMixin.count() == 16);
static_assert(ck::PerformActionUsageMixin.count() == 3);
static_assert(ck::RequirementMixin.count() == 7);
static_assert(ck::ResultExpressionMixin.count() == 44);
static_assert(ck::StateMixin.count() == 3);
static_assert(ck::StepMixin.count() == 56);
static_assert(ck::SuccessionMixin.count() == 4);
static_assert(ck::ViewMixin.count() == 2);
static_assert(ck::ResultExpressionMixin == (ck::ExpressionMixin | ck::FunctionMixin));

// Metamodel kind sets: wider than the class sets where a metaclass has a
// second generalisation.
static_assert(mk::Element == KindSet::all());
static_assert(mk::Expression.count() == 33 && mk::Expression == ck::ExpressionMixin);
static_assert(mk::Behavior.count() == 16 && mk::Behavior == ck::BehaviorMixin);
static_assert(mk::Function.count() == 11 && mk::Function == ck::FunctionMixin);
static_assert(mk::OccurrenceUsage.count() == 43 && mk::OccurrenceUsage == ck::OccurrenceUsageMixin);
static_assert(mk::Relationship.count() == 66 &&
              mk::Relationship == (ck::Relationship | ck::AssociationMixin | ck::ConnectorMixin));
static_assert(mk::Class.count() == 31);
static_assert(mk::Connector == ck::ConnectorMixin && mk::Association == ck::AssociationMixin);
static_assert(mk::ActionUsage == ck::ActionUsageMixin);
// Where the class tree is narrower than the metamodel.
static_assert(mk::PartUsage.contains(Types::ConnectionUsage) && !ck::PartUsage.contains(Types::ConnectionUsage));
static_assert(mk::BindingConnector.contains(Types::BindingConnectorAsUsage) &&
              !ck::BindingConnector.contains(Types::BindingConnectorAsUsage));
static_assert(mk::Expose.contains(Types::MembershipExpose) && !ck::Expose.contains(Types::MembershipExpose));
static_assert(ck::MembershipImport.contains(Types::MembershipExpose));
static_assert(ck::NamespaceImport.contains(Types::NamespaceExpose));

// Named sets.
static_assert(ks::expose.count() == 3 && ck::Expose.count() == 1);
static_assert(ks::expose.is_subset_of(ck::Import));
static_assert(ks::owning_relationship == (ck::OwningMembership | kinds({Types::Annotation})));
static_assert(ks::owning_relationship.contains(Types::Annotation) && !ck::Membership.contains(Types::Annotation));
static_assert(ks::membership_or_import.count() == 24 && ks::membership_or_import.contains(Types::MembershipExpose));
static_assert(ks::relationship_child.count() == 138);
static_assert(ks::heritage.count() == 10 && ks::heritage.is_subset_of(ck::TypeRelationship));
static_assert(ks::type_relationship_list.count() == 7);
static_assert(ks::type_relationship_list.contains(Types::FeatureChaining) &&
              ck::DeclarationRelationship.contains(Types::FeatureChaining) &&
              !ck::TypeRelationship.contains(Types::FeatureChaining));
static_assert(ks::association_or_connector.count() == 20);
static_assert(ks::annotating_element == ck::AnnotatingElementMixin);
static_assert(ks::behavior.count() == 11 && ks::metadata.count() == 4);
// The functions whose result an expression takes, and the predicates: hand
// lists within the function kinds.
static_assert(ks::result_function.count() == 7 && ks::result_function.is_subset_of(ck::FunctionMixin) &&
              !ks::result_function.contains(Types::ConstraintDefinition));
static_assert(ks::predicate.count() == 5 && ks::predicate.is_subset_of(ck::FunctionMixin) &&
              ks::predicate.contains(Types::Predicate) && !ks::predicate.contains(Types::Function));
// Where referents and instantiated types are looked for.
static_assert(ks::non_parameter_membership.count() == 15 &&
              ks::non_parameter_membership == ck::Membership - ck::ParameterMembership);
static_assert(ks::non_feature_membership.count() == 5 &&
              ks::non_feature_membership == ck::Membership - ck::FeatureMembership);

// Pools: one per concrete kind, in kind order.
static_assert(kind_traits(Types::Dependency).pool_index == 0 && kind_traits(Types::Comment).pool_index == 4);
static_assert(kind_traits(Types::CrossSubsetting).pool_index == 164);
static_assert(kind_traits(Types::Dependency).block_items == 4 && kind_traits(Types::Namespace).block_items == 4);
static_assert(kind_traits(Types::Feature).block_items == 16);

}  // namespace
}  // namespace vorlan::sysml
