// The shared mixins: annotations, associations, connectors, flows and
// successions; behaviours, functions, expressions and their results;
// occurrences, requirements, cases and states. Each operation is called
// through its mixin with the element, as every class that has the mixin
// offers it.

#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::Names;
using testing::names_of;

template <typename Span>
std::vector<const Element*> elements_of(const Span& span) {
  return {span.begin(), span.end()};
}

// -- Annotating elements ------------------------------------------------------------------------

TEST(AnnotatingElements, WhatTheyAreAbout) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& x = b.member<Classifier>(p, "X");
  auto& y = b.member<Classifier>(p, "Y");
  // A documentation comment is about its owner, whatever it annotates.
  auto& doc = b.member<Documentation>(p);
  (void)AnnotatingElementMixin::about_mut(doc).emplace_relationship({x, Types::Annotation});
  EXPECT_EQ(elements_of(AnnotatingElementMixin::annotated_elements(doc)), (std::vector<const Element*>{&p}));
  EXPECT_EQ(AnnotatingElementMixin::owned_annotating_relationships(doc).size(), 1u);
  // A comment that names nothing is about its owner too; one that names
  // elements is about those.
  auto& plain = b.member<Comment>(p);
  EXPECT_EQ(elements_of(AnnotatingElementMixin::annotated_elements(plain)), (std::vector<const Element*>{&p}));
  auto& about = b.member<Comment>(p);
  (void)AnnotatingElementMixin::about_mut(about).emplace_relationship({x, Types::Annotation});
  (void)AnnotatingElementMixin::about_mut(about).emplace_relationship({y, Types::Annotation});
  EXPECT_EQ(elements_of(AnnotatingElementMixin::annotated_elements(about)), (std::vector<const Element*>{&x, &y}));
  EXPECT_EQ(AnnotatingElementMixin::owning_annotating_relationship(about), nullptr);
  // A comment owned by another comment (through an annotation the first
  // owns) is about nothing, and its one annotation is that owning one.
  auto& inner = b.make<Comment>();
  const auto owned = AnnotatingElementMixin::about_mut(about).emplace_relationship(
      {inner, Types::Annotation, Ownership::Owned});
  (void)AnnotatingElementMixin::about_mut(inner).emplace_relationship({y, Types::Annotation});
  EXPECT_EQ(inner.owner(), &about);
  EXPECT_EQ(static_cast<const Element*>(AnnotatingElementMixin::owning_annotating_relationship(inner)),
            owned.relationship);
  EXPECT_EQ(elements_of(AnnotatingElementMixin::annotations(inner)),
            (std::vector<const Element*>{owned.relationship}));
  EXPECT_EQ(elements_of(AnnotatingElementMixin::annotated_elements(inner)), (std::vector<const Element*>{&y}));
  auto& lone = b.make<Comment>();
  EXPECT_TRUE(AnnotatingElementMixin::annotated_elements(lone).empty());  // no owner at all
}

TEST(AnnotatingElements, AnUnannotatedCommentOwnedByACommentIsAboutNothing) {
  Builder b;
  auto& outer = b.named<Comment>();
  auto& inner = b.make<Comment>();
  (void)AnnotatingElementMixin::about_mut(outer).emplace_relationship({inner, Types::Annotation, Ownership::Owned});
  EXPECT_TRUE(AnnotatingElementMixin::annotated_elements(inner).empty());
  // Metadata has the about list too.
  auto& metadata = b.make<MetadataUsage>();
  EXPECT_TRUE(AnnotatingElementMixin::about(metadata).empty());
}

// -- Associations, connectors, flows, successions --------------------------------------------------

TEST(Associations, TargetsSkipTheSourceEnd) {
  Builder b;
  auto& two = b.named<Association>("Two");
  auto& source = b.feature<Feature>(two, "source", Types::EndFeatureMembership);
  auto& target = b.feature<Feature>(two, "target", Types::EndFeatureMembership);
  (void)b.feature<Feature>(two, "notAnEnd");
  EXPECT_EQ(names_of(collect(AssociationMixin::association_ends(two))), (Names{"source", "target"}));
  EXPECT_EQ(collect(AssociationMixin::target_types(two)), (std::vector<const Feature*>{&target}));
  EXPECT_EQ(first(AssociationMixin::related_types(two)), &source);
  auto& one = b.named<Association>("One");
  (void)b.feature<Feature>(one, "only", Types::EndFeatureMembership);
  EXPECT_EQ(count(AssociationMixin::target_types(one)), 0u);
  EXPECT_EQ(count(AssociationMixin::related_elements(one)), 1u);
  EXPECT_EQ(AssociationMixin::owning_related_element(two), nullptr);
  // A subtype inherits the ends; its targets still skip only the first.
  auto& sub = b.named<AssociationStructure>("Sub");
  b.specialize(sub, two, Types::Subclassification);
  EXPECT_EQ(names_of(collect(AssociationMixin::targets(sub))), (Names{"target"}));
}

TEST(Connectors, OwnNoRelatedElementsAndFindTheirAssociations) {
  Builder b;
  auto& association = b.named<Association>("A");
  auto& connector = b.named<Connector>("c");
  (void)b.feature<Feature>(connector, "e1", Types::EndFeatureMembership);
  (void)b.feature<Feature>(connector, "e2", Types::EndFeatureMembership);
  b.specialize(connector, association, Types::FeatureTyping);
  EXPECT_EQ(count(ConnectorMixin::owned_related_elements(connector)), 0u);
  EXPECT_EQ(names_of(collect(ConnectorMixin::target_features(connector))), (Names{"e2"}));
  EXPECT_EQ(ConnectorMixin::associations(connector).first(), &association);
  auto& usage = b.named<ConnectionUsage>("u");
  EXPECT_EQ(count(ConnectorMixin::owned_related_elements(usage)), 0u);
  EXPECT_TRUE(ConnectorMixin::associations(usage).empty());
}

TEST(Flows, PayloadAndEnds) {
  Builder b;
  auto& flow = b.named<Flow>("f");
  EXPECT_EQ(FlowMixin::payload_feature(flow), nullptr);
  EXPECT_TRUE(FlowMixin::payload_types(flow).empty());
  auto& message = b.named<Classifier>("Message");
  const MemberPair payload = FlowMixin::payload_feature_member(flow).set_member_element(Types::PayloadFeature);
  b.specialize(static_cast<Feature&>(*payload.element), message, Types::FeatureTyping);
  EXPECT_EQ(FlowMixin::payload_feature(flow), payload.element);
  EXPECT_EQ(FlowMixin::payload_types(flow).collect(), (std::vector<const Type*>{&message}));
  auto& source = b.feature<Feature>(flow, "source", Types::EndFeatureMembership);
  auto& target = b.feature<Feature>(flow, "target", Types::EndFeatureMembership);
  auto& out = b.feature<Feature>(source, "out");
  auto& in = b.feature<Feature>(target, "in");
  EXPECT_EQ(FlowMixin::source_output_feature(flow, {}), &out);  // counted from the flow's own ends
  const std::array<const Feature*, 2> ends{&target, &source};
  EXPECT_EQ(FlowMixin::source_output_feature(flow, ends), &in);  // the caller's list first
  EXPECT_EQ(FlowMixin::target_input_feature(flow, ends), &out);
  EXPECT_EQ(names_of(collect(FlowMixin::flow_ends(flow))), (Names{"source", "target"}));
  // The payload is visited first, and goes with the flow.
  EXPECT_EQ(first_relationship(Visitable<const Relationship, const Element>{&flow, 3}), payload.membership);
  b.release(flow);
  EXPECT_FALSE(payload.element->is_alive());
  // Flow usages have the slot too.
  auto& usage = b.named<SuccessionFlowUsage>("u");
  (void)FlowMixin::payload_feature_member(usage).add_member_element();
  EXPECT_NE(FlowMixin::payload_feature(usage), nullptr);
}

TEST(Successions, TheTransitionStepIsAStepTypedAsATransitionPerformance) {
  Builder b;
  auto& library = b.member<Package>(b.document->root_namespace(), "TransitionPerformances");
  auto& performance = b.member<Behavior>(library, "TransitionPerformance");
  auto& model = b.member<Package>(b.document->root_namespace(), "Model");
  auto& transition = b.member<Step>(model, "t");
  b.specialize(transition, performance, Types::FeatureTyping);
  auto& succession = b.feature<Succession>(transition, "s");
  EXPECT_EQ(SuccessionMixin::transition_step(succession), &transition);
  // A step of another type, a succession owned by no step: none.
  auto& other = b.member<Step>(model, "o");
  auto& plain = b.feature<Succession>(other, "s");
  EXPECT_EQ(SuccessionMixin::transition_step(plain), nullptr);
  auto& loose = b.member<Succession>(model, "loose");
  EXPECT_EQ(SuccessionMixin::transition_step(loose), nullptr);
  // The name must be the qualified one from the root.
  auto& nested = b.member<Package>(model, "TransitionPerformances");
  auto& imitation = b.member<Behavior>(nested, "TransitionPerformance");
  auto& fake = b.member<Step>(model, "fake");
  b.specialize(fake, imitation, Types::FeatureTyping);
  EXPECT_EQ(SuccessionMixin::transition_step(b.feature<SuccessionAsUsage>(fake, "s")), nullptr);
}

// -- Behaviours, functions, expressions ---------------------------------------------------------

// `owner` gets a result parameter named `name`.
Feature& result_parameter(Builder& b, Type& owner, std::string_view name) {
  return b.feature<Feature>(owner, name, Types::ReturnParameterMembership);
}

TEST(FunctionResults, OwnThenSupertypesButNotBehindNonFunctions) {
  Builder b;
  auto& general = b.named<Function>("General");
  auto& r = result_parameter(b, general, "r");
  auto& f = b.named<Function>("F");
  b.specialize(f, general, Types::Subclassification);
  EXPECT_EQ(FunctionMixin::result(f), &r);
  EXPECT_EQ(FunctionMixin::any_result(f), &r);
  // A non-function supertype's own result parameter counts...
  auto& behavior = b.named<Behavior>("B");
  auto& q = result_parameter(b, behavior, "q");
  auto& g = b.named<Function>("G");
  b.specialize(g, behavior, Types::Subclassification);
  EXPECT_EQ(FunctionMixin::result(g), &q);
  // ...but what lies behind it is not searched.
  auto& empty_behavior = b.named<Behavior>("E");
  b.specialize(empty_behavior, general, Types::Subclassification);
  auto& h = b.named<Function>("H");
  b.specialize(h, empty_behavior, Types::Subclassification);
  EXPECT_EQ(FunctionMixin::result(h), nullptr);
  // The own one first.
  auto& own = result_parameter(b, f, "own");
  EXPECT_EQ(FunctionMixin::result(f), &own);
  // Implied supertypes count.
  auto& implied = b.named<Function>("I");
  b.specialize(implied, general, Types::Subclassification, true);
  EXPECT_EQ(FunctionMixin::result(implied), &r);
}

TEST(ExpressionResults, OwnOrThatOfAResultFunction) {
  Builder b;
  auto& area = b.named<CalculationDefinition>("Area");
  auto& a = result_parameter(b, area, "a");
  auto& typed = b.named<Expression>();
  b.specialize(typed, area, Types::FeatureTyping);
  EXPECT_EQ(ExpressionMixin::function(typed), &area);
  EXPECT_EQ(ExpressionMixin::result(typed), &a);
  // A constraint definition is a function, but not one whose result an
  // expression takes.
  auto& constraint = b.named<ConstraintDefinition>("C");
  (void)result_parameter(b, constraint, "c");
  auto& checked = b.named<Expression>();
  b.specialize(checked, constraint, Types::FeatureTyping);
  EXPECT_EQ(ExpressionMixin::function(checked), &constraint);
  EXPECT_EQ(ExpressionMixin::result(checked), nullptr);
  auto& own = result_parameter(b, checked, "own");
  EXPECT_EQ(ExpressionMixin::result(checked), &own);
  // A calculation usage is an expression too.
  auto& calc = b.named<CalculationUsage>("calc");
  b.specialize(calc, area, Types::FeatureTyping);
  EXPECT_EQ(ExpressionMixin::result(calc), &a);
  EXPECT_EQ(calc.calculation_definition(), &area);
}

TEST(ExpressionFunctions, AnInstantiatedTypeDecides) {
  Builder b;
  auto& plus = b.named<Function>("'+'");
  auto& generic = b.named<Function>("Generic");
  auto& op = b.make<OperatorExpression>();
  b.specialize(op, generic, Types::FeatureTyping);
  EXPECT_EQ(ExpressionMixin::function(op), &generic);  // no instantiated type: its own
  InstantiationMixin::set_instantiated_type(op, &plus);
  EXPECT_EQ(ExpressionMixin::function(op), &plus);
  // A feature stands for its function.
  auto& step = b.named<Expression>("step");
  b.specialize(step, generic, Types::FeatureTyping);
  InstantiationMixin::set_instantiated_type(op, &step);
  EXPECT_EQ(ExpressionMixin::function(op), &generic);
  // Anything else is no function.
  auto& classifier = b.named<Classifier>("K");
  InstantiationMixin::set_instantiated_type(op, &classifier);
  EXPECT_EQ(ExpressionMixin::function(op), nullptr);
  // An invocation names its type in its body.
  auto& invocation = b.make<InvocationExpression>();
  b.own(invocation, plus, Types::Membership);
  EXPECT_EQ(ExpressionMixin::function(invocation), &plus);
}

TEST(Behaviours, StepsParametersAndExpressions) {
  Builder b;
  auto& behavior = b.named<Behavior>("B");
  auto& in = b.feature<Feature>(behavior, "in");
  in.set_direction(FeatureDirectionKind::In);
  (void)b.feature<Step>(behavior, "step");
  (void)b.feature<Feature>(behavior, "plain");
  EXPECT_EQ(names_of(collect(BehaviorMixin::parameters(behavior))), (Names{"in"}));
  EXPECT_EQ(names_of(collect(BehaviorMixin::steps(behavior))), (Names{"step"}));
  auto& function = b.named<Function>("F");
  b.specialize(function, behavior, Types::Subclassification);
  (void)b.feature<Expression>(function, "e");
  EXPECT_EQ(names_of(collect(BehaviorMixin::steps(function))), (Names{"e", "step"}));
  EXPECT_EQ(names_of(collect(FunctionMixin::expressions(function))), (Names{"e"}));
  auto& step = b.named<Step>("s");
  b.specialize(step, behavior, Types::FeatureTyping);
  EXPECT_EQ(StepMixin::behaviors(step).first(), &behavior);
  auto& action = b.named<ActionDefinition>("A");
  (void)b.feature<ActionUsage>(action, "act");
  (void)b.feature<FlowUsage>(action, "flow");
  (void)b.feature<PartUsage>(action, "part");
  EXPECT_EQ(names_of(collect(ActionDefinitionMixin::actions(action))), (Names{"act", "flow"}));
  auto& usage = b.named<ActionUsage>("u");
  b.specialize(usage, action, Types::FeatureTyping);
  EXPECT_EQ(ActionUsageMixin::action_definitions(usage).first(), &action);
}

TEST(BooleanExpressions, PredicatesInvariantsAndAssertions) {
  Builder b;
  auto& predicate = b.named<Predicate>("P");
  auto& check = b.named<BooleanExpression>();
  EXPECT_EQ(BooleanExpressionMixin::predicate(check), nullptr);
  b.specialize(check, predicate, Types::FeatureTyping);
  EXPECT_EQ(BooleanExpressionMixin::predicate(check), &predicate);
  auto& invariant = b.named<Invariant>();
  EXPECT_FALSE(InvariantMixin::is_negated(invariant));
  InvariantMixin::set_is_negated(invariant, true);
  EXPECT_TRUE(InvariantMixin::is_negated(invariant));
  auto& assertion = b.named<AssertConstraintUsage>("assert");
  EXPECT_EQ(AssertConstraintUsageMixin::asserted_constraint(assertion), &assertion);
  auto& constraint = b.named<ConstraintUsage>("c");
  b.specialize(assertion, constraint, Types::ReferenceSubsetting);
  EXPECT_EQ(AssertConstraintUsageMixin::asserted_constraint(assertion), &constraint);
  auto& other = b.named<AssertConstraintUsage>("other");
  b.specialize(other, b.named<AttributeUsage>("attribute"), Types::ReferenceSubsetting);
  EXPECT_EQ(AssertConstraintUsageMixin::asserted_constraint(other), nullptr);
}

// -- Occurrences, requirements, cases, states ------------------------------------------------------

TEST(Occurrences, PortionKindsAndIndividualDefinitions) {
  Builder b;
  auto& usage = b.named<PartUsage>("p");
  EXPECT_EQ(OccurrenceUsageMixin::portion_kind(usage), std::nullopt);
  OccurrenceUsageMixin::set_portion_kind(usage, PortionKind::Snapshot);
  EXPECT_EQ(OccurrenceUsageMixin::portion_kind(usage), PortionKind::Snapshot);
  EXPECT_TRUE(usage.is_portion());
  OccurrenceUsageMixin::set_portion_kind(usage, PortionKind::Timeslice);
  EXPECT_EQ(OccurrenceUsageMixin::portion_kind(usage), PortionKind::Timeslice);
  OccurrenceUsageMixin::set_portion_kind(usage, std::nullopt);
  EXPECT_EQ(OccurrenceUsageMixin::portion_kind(usage), std::nullopt);
  EXPECT_EQ(usage.attribute(attribute::portion_kind_present), 0u);
  EXPECT_EQ(usage.attribute(attribute::portion_kind_value), 1u);  // back to its default
  // The first individual definition in stream order.
  auto& general = b.named<PartDefinition>("General");
  auto& individual = b.named<PartDefinition>("Individual");
  individual.set_attribute(attribute::individual, 1);
  auto& later = b.named<PartDefinition>("Later");
  later.set_attribute(attribute::individual, 1);
  b.specialize(usage, general, Types::FeatureTyping);
  b.specialize(usage, individual, Types::FeatureTyping);
  b.specialize(usage, later, Types::FeatureTyping);
  EXPECT_EQ(OccurrenceUsageMixin::individual_definition(usage), &individual);
  EXPECT_FALSE(OccurrenceUsageMixin::is_individual(usage));
  OccurrenceUsageMixin::set_is_individual(usage, true);
  EXPECT_TRUE(OccurrenceUsageMixin::is_individual(usage));
  EXPECT_EQ(names_of(OccurrenceUsageMixin::occurrence_definitions(usage).collect()),
            (Names{"General", "Individual", "Later"}));
  EXPECT_EQ(PartUsageMixin::part_definitions(usage).first(), &general);
  EXPECT_EQ(ItemUsageMixin::item_definitions(usage).first(), &general);
}

TEST(Occurrences, ReferencedActionsAndUseCases) {
  Builder b;
  auto& perform = b.named<PerformActionUsage>("perform");
  EXPECT_EQ(PerformActionUsageMixin::performed_action(perform), &perform);
  EXPECT_EQ(EventOccurrenceUsageMixin::event_occurrence(perform), &perform);
  auto& attribute = b.named<AttributeUsage>("a");
  b.specialize(perform, attribute, Types::ReferenceSubsetting);
  EXPECT_EQ(PerformActionUsageMixin::performed_action(perform), nullptr);
  auto& action = b.named<ActionUsage>("act");
  auto& performs_action = b.named<PerformActionUsage>("p2");
  b.specialize(performs_action, action, Types::ReferenceSubsetting);
  EXPECT_EQ(PerformActionUsageMixin::performed_action(performs_action), &action);
  // A chained reference leads to the chain's last feature.
  auto& owner = b.named<PartUsage>("owner");
  auto& use_case = b.named<UseCaseUsage>("uc");
  auto& chain = b.named<Feature>();
  b.chain(chain, {&owner, &use_case});
  auto& include = b.named<IncludeUseCaseUsage>("include");
  EXPECT_EQ(include.use_case_included(), &include);
  b.specialize(include, chain, Types::ReferenceSubsetting);
  EXPECT_EQ(include.use_case_included(), &use_case);
  EXPECT_EQ(PerformActionUsageMixin::performed_action(include), &use_case);
}

TEST(Requirements, SubjectsAreOwnFirstThenInherited) {
  Builder b;
  auto& definition = b.named<RequirementDefinition>("R");
  auto& subject = b.feature<ReferenceUsage>(definition, "subject", Types::SubjectMembership);
  auto& requirement = b.named<RequirementUsage>("r");
  b.specialize(requirement, definition, Types::FeatureTyping);
  EXPECT_EQ(ParticipantsMixin::subject_parameter(requirement), &subject);
  EXPECT_EQ(ParticipantsMixin::own_subject_parameter(requirement), nullptr);
  EXPECT_EQ(requirement.constraint_definition(), &definition);
  auto& own = b.feature<ReferenceUsage>(requirement, "mine", Types::SubjectMembership);
  EXPECT_EQ(ParticipantsMixin::subject_parameter(requirement), &own);
  // A satisfaction's subject is its slot's.
  auto& satisfy = b.named<SatisfyRequirementUsage>("satisfy");
  EXPECT_EQ(ParticipantsMixin::own_subject_parameter(satisfy), nullptr);
  const MemberPair slot = satisfy.satisfaction_subject_member().set_member_element(Types::ReferenceUsage);
  EXPECT_EQ(ParticipantsMixin::subject_parameter(satisfy), slot.element);
  EXPECT_EQ(first_relationship(Visitable<const Relationship, const Element>{&satisfy, 3}), slot.membership);
}

TEST(Requirements, IdsTextsAndConstraints) {
  Builder b;
  auto& requirement = b.named<RequirementDefinition>("R");
  RequirementMixin::set_req_id(requirement, StringID("REQ-1"));
  EXPECT_EQ(RequirementMixin::req_id(requirement), StringID("REQ-1"));
  EXPECT_EQ(requirement.declared_short_name(), StringID("REQ-1"));
  (void)b.member<Documentation>(requirement);
  auto& assumed = b.feature<ConstraintUsage>(requirement, "assumed", Types::RequirementConstraintMembership);
  auto& required = b.feature<ConstraintUsage>(requirement, "required", Types::RequirementConstraintMembership);
  required.parent_element()->set_attribute(attribute::requirement_constraint_kind, 1);
  auto& concern = b.feature<ConcernUsage>(requirement, "concern", Types::FramedConcernMembership);
  EXPECT_EQ(count(RequirementMixin::texts(requirement)), 1u);
  EXPECT_EQ(collect(RequirementMixin::assumed_constraints(requirement)), (std::vector<const ConstraintUsage*>{&assumed}));
  EXPECT_EQ(names_of(collect(RequirementMixin::required_constraints(requirement))), (Names{"required", "concern"}));
  EXPECT_EQ(collect(RequirementMixin::framed_concerns(requirement)), (std::vector<const ConcernUsage*>{&concern}));
}

TEST(Cases, ObjectivesAreOwnOnlyAndActorsAreInherited) {
  Builder b;
  auto& general = b.named<CaseDefinition>("General");
  (void)b.feature<RequirementUsage>(general, "objective", Types::ObjectiveMembership);
  (void)b.feature<PartUsage>(general, "actor", Types::ActorMembership);
  auto& specific = b.named<CaseDefinition>("Specific");
  b.specialize(specific, general, Types::Subclassification);
  EXPECT_EQ(CaseMixin::objective_requirement(specific), nullptr);
  EXPECT_NE(CaseMixin::objective_requirement(general), nullptr);
  EXPECT_EQ(names_of(collect(ParticipantsMixin::actor_parameters(specific))), (Names{"actor"}));
  EXPECT_EQ(count(ParticipantsMixin::stakeholder_parameters(specific)), 0u);
  auto& use = b.named<UseCaseUsage>("use");
  EXPECT_EQ(use.case_definition(), nullptr);
  auto& use_case = b.named<UseCaseDefinition>("U");
  b.specialize(use, use_case, Types::FeatureTyping);
  EXPECT_EQ(use.case_definition(), &use_case);
  auto& calculation_only = b.named<CaseUsage>("c");
  b.specialize(calculation_only, b.named<CalculationDefinition>("Calc"), Types::FeatureTyping);
  EXPECT_EQ(calculation_only.case_definition(), nullptr);
}

TEST(States, ParallelAndDefinitions) {
  Builder b;
  auto& state = b.named<StateUsage>("s");
  EXPECT_FALSE(StateMixin::is_parallel(state));
  StateMixin::set_is_parallel(state, true);
  EXPECT_TRUE(StateMixin::is_parallel(state));
  auto& definition = b.named<StateDefinition>("S");
  (void)b.feature<StateUsage>(definition, "inner");
  b.specialize(state, definition, Types::FeatureTyping);
  EXPECT_EQ(state.state_definitions().first(), &definition);
  EXPECT_EQ(names_of(collect(definition.states())), (Names{"inner"}));
}

TEST(Views, ViewpointsAndConditions) {
  Builder b;
  auto& general = b.named<ViewDefinition>("General");
  (void)b.member<Expression>(general, "", Types::ElementFilterMembership);
  auto& view = b.named<ViewUsage>("v");
  b.specialize(view, general, Types::FeatureTyping);
  (void)b.feature<ViewpointUsage>(view, "vp");
  (void)b.member<Expression>(view, "", Types::ElementFilterMembership);
  EXPECT_EQ(names_of(collect(ViewMixin::satisfied_viewpoints(view))), (Names{"vp"}));
  EXPECT_EQ(count(ViewMixin::owned_view_conditions(view)), 1u);
  EXPECT_EQ(count(ViewMixin::view_conditions(view)), 2u);
}

TEST(Mixins, AnElementWithoutTheMixinIsAContractFailure) {
  EXPECT_EXIT(
      {
        Builder b;
        (void)FunctionMixin::result(b.named<Classifier>("C"));
      },
      ::testing::ExitedWithCode(1), "Cannot cast Classifier to FunctionMixin");
  EXPECT_EXIT(
      {
        Builder b;
        (void)ResultExpressionMixin::result_expression_member(b.named<Feature>("f"));
      },
      ::testing::ExitedWithCode(1), "Cannot cast Feature to ResultExpressionMixin");
}

}  // namespace
}  // namespace vorlan::sysml
