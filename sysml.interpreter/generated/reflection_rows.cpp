// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// The reflection rows in building order: declaring kind, name, accessor, and the
// library's type and multiplicity (see tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/reflection_tables.hpp"

namespace vorlan::sysml::vm::detail::generated {

Result reflect_AnnotatingElement_annotatedElement(const Element& e, const Context& c);
Result reflect_AnnotatingElement_ownedAnnotatingRelationship(const Element& e, const Context& c);
Result reflect_AnnotatingElement_owningAnnotatingRelationship(const Element& e, const Context& c);
Result reflect_AnnotatingElement_annotation(const Element& e, const Context& c);
Result reflect_Annotation_annotatedElement(const Element& e, const Context& c);
Result reflect_Annotation_annotatingElement(const Element& e, const Context& c);
Result reflect_Annotation_owningAnnotatedElement(const Element& e, const Context& c);
Result reflect_Annotation_owningAnnotatingElement(const Element& e, const Context& c);
Result reflect_Annotation_ownedAnnotatingElement(const Element& e, const Context& c);
Result reflect_Comment_locale(const Element& e, const Context& c);
Result reflect_Comment_body(const Element& e, const Context& c);
Result reflect_Dependency_client(const Element& e, const Context& c);
Result reflect_Dependency_supplier(const Element& e, const Context& c);
Result reflect_Documentation_documentedElement(const Element& e, const Context& c);
Result reflect_Element_elementId(const Element& e, const Context& c);
Result reflect_Element_aliasIds(const Element& e, const Context& c);
Result reflect_Element_declaredShortName(const Element& e, const Context& c);
Result reflect_Element_declaredName(const Element& e, const Context& c);
Result reflect_Element_isImpliedIncluded(const Element& e, const Context& c);
Result reflect_Element_shortName(const Element& e, const Context& c);
Result reflect_Element_name(const Element& e, const Context& c);
Result reflect_Element_qualifiedName(const Element& e, const Context& c);
Result reflect_Element_isLibraryElement(const Element& e, const Context& c);
Result reflect_Element_owningRelationship(const Element& e, const Context& c);
Result reflect_Element_ownedRelationship(const Element& e, const Context& c);
Result reflect_Element_owningMembership(const Element& e, const Context& c);
Result reflect_Element_owningNamespace(const Element& e, const Context& c);
Result reflect_Element_owner(const Element& e, const Context& c);
Result reflect_Element_ownedElement(const Element& e, const Context& c);
Result reflect_Element_documentation(const Element& e, const Context& c);
Result reflect_Element_ownedAnnotation(const Element& e, const Context& c);
Result reflect_Element_textualRepresentation(const Element& e, const Context& c);
Result reflect_Import_visibility(const Element& e, const Context& c);
Result reflect_Import_isRecursive(const Element& e, const Context& c);
Result reflect_Import_isImportAll(const Element& e, const Context& c);
Result reflect_Import_importOwningNamespace(const Element& e, const Context& c);
Result reflect_Import_importedElement(const Element& e, const Context& c);
Result reflect_Membership_memberShortName(const Element& e, const Context& c);
Result reflect_Membership_memberName(const Element& e, const Context& c);
Result reflect_Membership_visibility(const Element& e, const Context& c);
Result reflect_Membership_memberElementId(const Element& e, const Context& c);
Result reflect_Membership_memberElement(const Element& e, const Context& c);
Result reflect_Membership_membershipOwningNamespace(const Element& e, const Context& c);
Result reflect_MembershipImport_importedMembership(const Element& e, const Context& c);
Result reflect_Namespace_membership(const Element& e, const Context& c);
Result reflect_Namespace_ownedImport(const Element& e, const Context& c);
Result reflect_Namespace_member(const Element& e, const Context& c);
Result reflect_Namespace_ownedMember(const Element& e, const Context& c);
Result reflect_Namespace_ownedMembership(const Element& e, const Context& c);
Result reflect_Namespace_importedMembership(const Element& e, const Context& c);
Result reflect_NamespaceImport_importedNamespace(const Element& e, const Context& c);
Result reflect_OwningMembership_ownedMemberElementId(const Element& e, const Context& c);
Result reflect_OwningMembership_ownedMemberShortName(const Element& e, const Context& c);
Result reflect_OwningMembership_ownedMemberName(const Element& e, const Context& c);
Result reflect_OwningMembership_ownedMemberElement(const Element& e, const Context& c);
Result reflect_Relationship_isImplied(const Element& e, const Context& c);
Result reflect_Relationship_target(const Element& e, const Context& c);
Result reflect_Relationship_source(const Element& e, const Context& c);
Result reflect_Relationship_owningRelatedElement(const Element& e, const Context& c);
Result reflect_Relationship_ownedRelatedElement(const Element& e, const Context& c);
Result reflect_Relationship_relatedElement(const Element& e, const Context& c);
Result reflect_TextualRepresentation_language(const Element& e, const Context& c);
Result reflect_TextualRepresentation_body(const Element& e, const Context& c);
Result reflect_TextualRepresentation_representedElement(const Element& e, const Context& c);
Result reflect_Classifier_ownedSubclassification(const Element& e, const Context& c);
Result reflect_Conjugation_originalType(const Element& e, const Context& c);
Result reflect_Conjugation_conjugatedType(const Element& e, const Context& c);
Result reflect_Conjugation_owningType(const Element& e, const Context& c);
Result reflect_CrossSubsetting_crossedFeature(const Element& e, const Context& c);
Result reflect_CrossSubsetting_crossingFeature(const Element& e, const Context& c);
Result reflect_Differencing_differencingType(const Element& e, const Context& c);
Result reflect_Differencing_typeDifferenced(const Element& e, const Context& c);
Result reflect_Disjoining_typeDisjoined(const Element& e, const Context& c);
Result reflect_Disjoining_disjoiningType(const Element& e, const Context& c);
Result reflect_Disjoining_owningType(const Element& e, const Context& c);
Result reflect_EndFeatureMembership_ownedMemberFeature(const Element& e, const Context& c);
Result reflect_Feature_isUnique(const Element& e, const Context& c);
Result reflect_Feature_isOrdered(const Element& e, const Context& c);
Result reflect_Feature_isComposite(const Element& e, const Context& c);
Result reflect_Feature_isEnd(const Element& e, const Context& c);
Result reflect_Feature_isDerived(const Element& e, const Context& c);
Result reflect_Feature_isPortion(const Element& e, const Context& c);
Result reflect_Feature_isVariable(const Element& e, const Context& c);
Result reflect_Feature_isConstant(const Element& e, const Context& c);
Result reflect_Feature_direction(const Element& e, const Context& c);
Result reflect_Feature_owningType(const Element& e, const Context& c);
Result reflect_Feature_type(const Element& e, const Context& c);
Result reflect_Feature_ownedRedefinition(const Element& e, const Context& c);
Result reflect_Feature_ownedSubsetting(const Element& e, const Context& c);
Result reflect_Feature_owningFeatureMembership(const Element& e, const Context& c);
Result reflect_Feature_endOwningType(const Element& e, const Context& c);
Result reflect_Feature_ownedTyping(const Element& e, const Context& c);
Result reflect_Feature_featuringType(const Element& e, const Context& c);
Result reflect_Feature_ownedTypeFeaturing(const Element& e, const Context& c);
Result reflect_Feature_chainingFeature(const Element& e, const Context& c);
Result reflect_Feature_ownedFeatureInverting(const Element& e, const Context& c);
Result reflect_Feature_ownedFeatureChaining(const Element& e, const Context& c);
Result reflect_Feature_ownedReferenceSubsetting(const Element& e, const Context& c);
Result reflect_Feature_featureTarget(const Element& e, const Context& c);
Result reflect_Feature_crossFeature(const Element& e, const Context& c);
Result reflect_Feature_ownedCrossSubsetting(const Element& e, const Context& c);
Result reflect_FeatureChaining_chainingFeature(const Element& e, const Context& c);
Result reflect_FeatureChaining_featureChained(const Element& e, const Context& c);
Result reflect_FeatureInverting_featureInverted(const Element& e, const Context& c);
Result reflect_FeatureInverting_invertingFeature(const Element& e, const Context& c);
Result reflect_FeatureInverting_owningFeature(const Element& e, const Context& c);
Result reflect_FeatureMembership_owningType(const Element& e, const Context& c);
Result reflect_FeatureMembership_ownedMemberFeature(const Element& e, const Context& c);
Result reflect_FeatureTyping_typedFeature(const Element& e, const Context& c);
Result reflect_FeatureTyping_type(const Element& e, const Context& c);
Result reflect_FeatureTyping_owningFeature(const Element& e, const Context& c);
Result reflect_Intersecting_intersectingType(const Element& e, const Context& c);
Result reflect_Intersecting_typeIntersected(const Element& e, const Context& c);
Result reflect_Redefinition_redefiningFeature(const Element& e, const Context& c);
Result reflect_Redefinition_redefinedFeature(const Element& e, const Context& c);
Result reflect_ReferenceSubsetting_referencedFeature(const Element& e, const Context& c);
Result reflect_ReferenceSubsetting_referencingFeature(const Element& e, const Context& c);
Result reflect_Specialization_general(const Element& e, const Context& c);
Result reflect_Specialization_specific(const Element& e, const Context& c);
Result reflect_Specialization_owningType(const Element& e, const Context& c);
Result reflect_Subclassification_superclassifier(const Element& e, const Context& c);
Result reflect_Subclassification_subclassifier(const Element& e, const Context& c);
Result reflect_Subclassification_owningClassifier(const Element& e, const Context& c);
Result reflect_Subsetting_subsettedFeature(const Element& e, const Context& c);
Result reflect_Subsetting_subsettingFeature(const Element& e, const Context& c);
Result reflect_Subsetting_owningFeature(const Element& e, const Context& c);
Result reflect_Type_isAbstract(const Element& e, const Context& c);
Result reflect_Type_isSufficient(const Element& e, const Context& c);
Result reflect_Type_isConjugated(const Element& e, const Context& c);
Result reflect_Type_ownedSpecialization(const Element& e, const Context& c);
Result reflect_Type_ownedFeatureMembership(const Element& e, const Context& c);
Result reflect_Type_feature(const Element& e, const Context& c);
Result reflect_Type_ownedFeature(const Element& e, const Context& c);
Result reflect_Type_input(const Element& e, const Context& c);
Result reflect_Type_output(const Element& e, const Context& c);
Result reflect_Type_inheritedMembership(const Element& e, const Context& c);
Result reflect_Type_endFeature(const Element& e, const Context& c);
Result reflect_Type_ownedEndFeature(const Element& e, const Context& c);
Result reflect_Type_ownedConjugator(const Element& e, const Context& c);
Result reflect_Type_inheritedFeature(const Element& e, const Context& c);
Result reflect_Type_multiplicity(const Element& e, const Context& c);
Result reflect_Type_unioningType(const Element& e, const Context& c);
Result reflect_Type_ownedIntersecting(const Element& e, const Context& c);
Result reflect_Type_intersectingType(const Element& e, const Context& c);
Result reflect_Type_ownedUnioning(const Element& e, const Context& c);
Result reflect_Type_ownedDisjoining(const Element& e, const Context& c);
Result reflect_Type_featureMembership(const Element& e, const Context& c);
Result reflect_Type_differencingType(const Element& e, const Context& c);
Result reflect_Type_ownedDifferencing(const Element& e, const Context& c);
Result reflect_Type_directedFeature(const Element& e, const Context& c);
Result reflect_TypeFeaturing_featureOfType(const Element& e, const Context& c);
Result reflect_TypeFeaturing_featuringType(const Element& e, const Context& c);
Result reflect_TypeFeaturing_owningFeatureOfType(const Element& e, const Context& c);
Result reflect_Unioning_unioningType(const Element& e, const Context& c);
Result reflect_Unioning_typeUnioned(const Element& e, const Context& c);
Result reflect_Association_relatedType(const Element& e, const Context& c);
Result reflect_Association_sourceType(const Element& e, const Context& c);
Result reflect_Association_targetType(const Element& e, const Context& c);
Result reflect_Association_associationEnd(const Element& e, const Context& c);
Result reflect_Behavior_step(const Element& e, const Context& c);
Result reflect_Behavior_parameter(const Element& e, const Context& c);
Result reflect_BooleanExpression_predicate(const Element& e, const Context& c);
Result reflect_CollectExpression_operator(const Element& e, const Context& c);
Result reflect_Connector_relatedFeature(const Element& e, const Context& c);
Result reflect_Connector_association(const Element& e, const Context& c);
Result reflect_Connector_connectorEnd(const Element& e, const Context& c);
Result reflect_Connector_sourceFeature(const Element& e, const Context& c);
Result reflect_Connector_targetFeature(const Element& e, const Context& c);
Result reflect_Connector_defaultFeaturingType(const Element& e, const Context& c);
Result reflect_ElementFilterMembership_condition(const Element& e, const Context& c);
Result reflect_Expression_isModelLevelEvaluable(const Element& e, const Context& c);
Result reflect_Expression_function(const Element& e, const Context& c);
Result reflect_Expression_result(const Element& e, const Context& c);
Result reflect_FeatureChainExpression_operator(const Element& e, const Context& c);
Result reflect_FeatureChainExpression_targetFeature(const Element& e, const Context& c);
Result reflect_FeatureReferenceExpression_referent(const Element& e, const Context& c);
Result reflect_FeatureValue_isInitial(const Element& e, const Context& c);
Result reflect_FeatureValue_isDefault(const Element& e, const Context& c);
Result reflect_FeatureValue_featureWithValue(const Element& e, const Context& c);
Result reflect_FeatureValue_value(const Element& e, const Context& c);
Result reflect_Flow_payloadType(const Element& e, const Context& c);
Result reflect_Flow_targetInputFeature(const Element& e, const Context& c);
Result reflect_Flow_sourceOutputFeature(const Element& e, const Context& c);
Result reflect_Flow_flowEnd(const Element& e, const Context& c);
Result reflect_Flow_payloadFeature(const Element& e, const Context& c);
Result reflect_Flow_interaction(const Element& e, const Context& c);
Result reflect_Function_isModelLevelEvaluable(const Element& e, const Context& c);
Result reflect_Function_expression(const Element& e, const Context& c);
Result reflect_Function_result(const Element& e, const Context& c);
Result reflect_IndexExpression_operator(const Element& e, const Context& c);
Result reflect_InstantiationExpression_argument(const Element& e, const Context& c);
Result reflect_InstantiationExpression_instantiatedType(const Element& e, const Context& c);
Result reflect_Invariant_isNegated(const Element& e, const Context& c);
Result reflect_LibraryPackage_isStandard(const Element& e, const Context& c);
Result reflect_LiteralBoolean_value(const Element& e, const Context& c);
Result reflect_LiteralInteger_value(const Element& e, const Context& c);
Result reflect_LiteralRational_value(const Element& e, const Context& c);
Result reflect_LiteralString_value(const Element& e, const Context& c);
Result reflect_MetadataAccessExpression_referencedElement(const Element& e, const Context& c);
Result reflect_MetadataFeature_metaclass(const Element& e, const Context& c);
Result reflect_MultiplicityRange_lowerBound(const Element& e, const Context& c);
Result reflect_MultiplicityRange_upperBound(const Element& e, const Context& c);
Result reflect_MultiplicityRange_bound(const Element& e, const Context& c);
Result reflect_OperatorExpression_operator(const Element& e, const Context& c);
Result reflect_Package_filterCondition(const Element& e, const Context& c);
Result reflect_ParameterMembership_ownedMemberParameter(const Element& e, const Context& c);
Result reflect_ResultExpressionMembership_ownedResultExpression(const Element& e, const Context& c);
Result reflect_SelectExpression_operator(const Element& e, const Context& c);
Result reflect_Step_behavior(const Element& e, const Context& c);
Result reflect_Step_parameter(const Element& e, const Context& c);
Result reflect_AcceptActionUsage_receiverArgument(const Element& e, const Context& c);
Result reflect_AcceptActionUsage_payloadParameter(const Element& e, const Context& c);
Result reflect_AcceptActionUsage_payloadArgument(const Element& e, const Context& c);
Result reflect_ActionDefinition_action(const Element& e, const Context& c);
Result reflect_ActionUsage_actionDefinition(const Element& e, const Context& c);
Result reflect_ActorMembership_ownedActorParameter(const Element& e, const Context& c);
Result reflect_AllocationDefinition_allocation(const Element& e, const Context& c);
Result reflect_AllocationUsage_allocationDefinition(const Element& e, const Context& c);
Result reflect_AnalysisCaseDefinition_resultExpression(const Element& e, const Context& c);
Result reflect_AnalysisCaseUsage_analysisCaseDefinition(const Element& e, const Context& c);
Result reflect_AnalysisCaseUsage_resultExpression(const Element& e, const Context& c);
Result reflect_AssertConstraintUsage_assertedConstraint(const Element& e, const Context& c);
Result reflect_AssignmentActionUsage_targetArgument(const Element& e, const Context& c);
Result reflect_AssignmentActionUsage_valueExpression(const Element& e, const Context& c);
Result reflect_AssignmentActionUsage_referent(const Element& e, const Context& c);
Result reflect_AttributeUsage_isReference(const Element& e, const Context& c);
Result reflect_AttributeUsage_attributeDefinition(const Element& e, const Context& c);
Result reflect_CalculationDefinition_calculation(const Element& e, const Context& c);
Result reflect_CalculationUsage_calculationDefinition(const Element& e, const Context& c);
Result reflect_CaseDefinition_objectiveRequirement(const Element& e, const Context& c);
Result reflect_CaseDefinition_subjectParameter(const Element& e, const Context& c);
Result reflect_CaseDefinition_actorParameter(const Element& e, const Context& c);
Result reflect_CaseUsage_objectiveRequirement(const Element& e, const Context& c);
Result reflect_CaseUsage_caseDefinition(const Element& e, const Context& c);
Result reflect_CaseUsage_subjectParameter(const Element& e, const Context& c);
Result reflect_CaseUsage_actorParameter(const Element& e, const Context& c);
Result reflect_ConcernUsage_concernDefinition(const Element& e, const Context& c);
Result reflect_ConjugatedPortDefinition_originalPortDefinition(const Element& e, const Context& c);
Result reflect_ConjugatedPortDefinition_ownedPortConjugator(const Element& e, const Context& c);
Result reflect_ConjugatedPortTyping_conjugatedPortDefinition(const Element& e, const Context& c);
Result reflect_ConjugatedPortTyping_portDefinition(const Element& e, const Context& c);
Result reflect_ConnectionDefinition_isSufficient(const Element& e, const Context& c);
Result reflect_ConnectionDefinition_connectionEnd(const Element& e, const Context& c);
Result reflect_ConnectionUsage_connectionDefinition(const Element& e, const Context& c);
Result reflect_ConstraintUsage_constraintDefinition(const Element& e, const Context& c);
Result reflect_Definition_isVariation(const Element& e, const Context& c);
Result reflect_Definition_variant(const Element& e, const Context& c);
Result reflect_Definition_variantMembership(const Element& e, const Context& c);
Result reflect_Definition_usage(const Element& e, const Context& c);
Result reflect_Definition_directedUsage(const Element& e, const Context& c);
Result reflect_Definition_ownedUsage(const Element& e, const Context& c);
Result reflect_Definition_ownedReference(const Element& e, const Context& c);
Result reflect_Definition_ownedAttribute(const Element& e, const Context& c);
Result reflect_Definition_ownedEnumeration(const Element& e, const Context& c);
Result reflect_Definition_ownedOccurrence(const Element& e, const Context& c);
Result reflect_Definition_ownedItem(const Element& e, const Context& c);
Result reflect_Definition_ownedPart(const Element& e, const Context& c);
Result reflect_Definition_ownedPort(const Element& e, const Context& c);
Result reflect_Definition_ownedConnection(const Element& e, const Context& c);
Result reflect_Definition_ownedFlow(const Element& e, const Context& c);
Result reflect_Definition_ownedInterface(const Element& e, const Context& c);
Result reflect_Definition_ownedAllocation(const Element& e, const Context& c);
Result reflect_Definition_ownedAction(const Element& e, const Context& c);
Result reflect_Definition_ownedState(const Element& e, const Context& c);
Result reflect_Definition_ownedTransition(const Element& e, const Context& c);
Result reflect_Definition_ownedCalculation(const Element& e, const Context& c);
Result reflect_Definition_ownedConstraint(const Element& e, const Context& c);
Result reflect_Definition_ownedRequirement(const Element& e, const Context& c);
Result reflect_Definition_ownedConcern(const Element& e, const Context& c);
Result reflect_Definition_ownedCase(const Element& e, const Context& c);
Result reflect_Definition_ownedAnalysisCase(const Element& e, const Context& c);
Result reflect_Definition_ownedVerificationCase(const Element& e, const Context& c);
Result reflect_Definition_ownedUseCase(const Element& e, const Context& c);
Result reflect_Definition_ownedView(const Element& e, const Context& c);
Result reflect_Definition_ownedViewpoint(const Element& e, const Context& c);
Result reflect_Definition_ownedRendering(const Element& e, const Context& c);
Result reflect_Definition_ownedMetadata(const Element& e, const Context& c);
Result reflect_EnumerationDefinition_isVariation(const Element& e, const Context& c);
Result reflect_EnumerationDefinition_enumeratedValue(const Element& e, const Context& c);
Result reflect_EnumerationUsage_enumerationDefinition(const Element& e, const Context& c);
Result reflect_EventOccurrenceUsage_isReference(const Element& e, const Context& c);
Result reflect_EventOccurrenceUsage_eventOccurrence(const Element& e, const Context& c);
Result reflect_ExhibitStateUsage_exhibitedState(const Element& e, const Context& c);
Result reflect_Expose_visibility(const Element& e, const Context& c);
Result reflect_Expose_isImportAll(const Element& e, const Context& c);
Result reflect_FlowDefinition_flowEnd(const Element& e, const Context& c);
Result reflect_FlowUsage_flowDefinition(const Element& e, const Context& c);
Result reflect_ForLoopActionUsage_seqArgument(const Element& e, const Context& c);
Result reflect_ForLoopActionUsage_loopVariable(const Element& e, const Context& c);
Result reflect_FramedConcernMembership_kind(const Element& e, const Context& c);
Result reflect_FramedConcernMembership_ownedConcern(const Element& e, const Context& c);
Result reflect_FramedConcernMembership_referencedConcern(const Element& e, const Context& c);
Result reflect_IfActionUsage_elseAction(const Element& e, const Context& c);
Result reflect_IfActionUsage_thenAction(const Element& e, const Context& c);
Result reflect_IfActionUsage_ifArgument(const Element& e, const Context& c);
Result reflect_IncludeUseCaseUsage_useCaseIncluded(const Element& e, const Context& c);
Result reflect_InterfaceDefinition_interfaceEnd(const Element& e, const Context& c);
Result reflect_InterfaceUsage_interfaceDefinition(const Element& e, const Context& c);
Result reflect_ItemUsage_itemDefinition(const Element& e, const Context& c);
Result reflect_LoopActionUsage_bodyAction(const Element& e, const Context& c);
Result reflect_MetadataUsage_metadataDefinition(const Element& e, const Context& c);
Result reflect_ObjectiveMembership_ownedObjectiveRequirement(const Element& e, const Context& c);
Result reflect_OccurrenceDefinition_isIndividual(const Element& e, const Context& c);
Result reflect_OccurrenceUsage_isIndividual(const Element& e, const Context& c);
Result reflect_OccurrenceUsage_portionKind(const Element& e, const Context& c);
Result reflect_OccurrenceUsage_occurrenceDefinition(const Element& e, const Context& c);
Result reflect_OccurrenceUsage_individualDefinition(const Element& e, const Context& c);
Result reflect_PartUsage_partDefinition(const Element& e, const Context& c);
Result reflect_PerformActionUsage_performedAction(const Element& e, const Context& c);
Result reflect_PortConjugation_originalPortDefinition(const Element& e, const Context& c);
Result reflect_PortConjugation_conjugatedPortDefinition(const Element& e, const Context& c);
Result reflect_PortDefinition_conjugatedPortDefinition(const Element& e, const Context& c);
Result reflect_PortUsage_portDefinition(const Element& e, const Context& c);
Result reflect_ReferenceUsage_isReference(const Element& e, const Context& c);
Result reflect_RenderingDefinition_rendering(const Element& e, const Context& c);
Result reflect_RenderingUsage_renderingDefinition(const Element& e, const Context& c);
Result reflect_RequirementConstraintMembership_kind(const Element& e, const Context& c);
Result reflect_RequirementConstraintMembership_ownedConstraint(const Element& e, const Context& c);
Result reflect_RequirementConstraintMembership_referencedConstraint(const Element& e, const Context& c);
Result reflect_RequirementDefinition_reqId(const Element& e, const Context& c);
Result reflect_RequirementDefinition_text(const Element& e, const Context& c);
Result reflect_RequirementDefinition_subjectParameter(const Element& e, const Context& c);
Result reflect_RequirementDefinition_actorParameter(const Element& e, const Context& c);
Result reflect_RequirementDefinition_stakeholderParameter(const Element& e, const Context& c);
Result reflect_RequirementDefinition_assumedConstraint(const Element& e, const Context& c);
Result reflect_RequirementDefinition_requiredConstraint(const Element& e, const Context& c);
Result reflect_RequirementDefinition_framedConcern(const Element& e, const Context& c);
Result reflect_RequirementUsage_reqId(const Element& e, const Context& c);
Result reflect_RequirementUsage_text(const Element& e, const Context& c);
Result reflect_RequirementUsage_requirementDefinition(const Element& e, const Context& c);
Result reflect_RequirementUsage_requiredConstraint(const Element& e, const Context& c);
Result reflect_RequirementUsage_assumedConstraint(const Element& e, const Context& c);
Result reflect_RequirementUsage_subjectParameter(const Element& e, const Context& c);
Result reflect_RequirementUsage_framedConcern(const Element& e, const Context& c);
Result reflect_RequirementUsage_actorParameter(const Element& e, const Context& c);
Result reflect_RequirementUsage_stakeholderParameter(const Element& e, const Context& c);
Result reflect_RequirementVerificationMembership_kind(const Element& e, const Context& c);
Result reflect_RequirementVerificationMembership_ownedRequirement(const Element& e, const Context& c);
Result reflect_RequirementVerificationMembership_verifiedRequirement(const Element& e, const Context& c);
Result reflect_SatisfyRequirementUsage_satisfiedRequirement(const Element& e, const Context& c);
Result reflect_SatisfyRequirementUsage_satisfyingFeature(const Element& e, const Context& c);
Result reflect_SendActionUsage_receiverArgument(const Element& e, const Context& c);
Result reflect_SendActionUsage_payloadArgument(const Element& e, const Context& c);
Result reflect_SendActionUsage_senderArgument(const Element& e, const Context& c);
Result reflect_StakeholderMembership_ownedStakeholderParameter(const Element& e, const Context& c);
Result reflect_StateDefinition_isParallel(const Element& e, const Context& c);
Result reflect_StateDefinition_state(const Element& e, const Context& c);
Result reflect_StateDefinition_entryAction(const Element& e, const Context& c);
Result reflect_StateDefinition_doAction(const Element& e, const Context& c);
Result reflect_StateDefinition_exitAction(const Element& e, const Context& c);
Result reflect_StateSubactionMembership_kind(const Element& e, const Context& c);
Result reflect_StateSubactionMembership_action(const Element& e, const Context& c);
Result reflect_StateUsage_isParallel(const Element& e, const Context& c);
Result reflect_StateUsage_stateDefinition(const Element& e, const Context& c);
Result reflect_StateUsage_entryAction(const Element& e, const Context& c);
Result reflect_StateUsage_doAction(const Element& e, const Context& c);
Result reflect_StateUsage_exitAction(const Element& e, const Context& c);
Result reflect_SubjectMembership_ownedSubjectParameter(const Element& e, const Context& c);
Result reflect_TerminateActionUsage_terminatedOccurrenceArgument(const Element& e, const Context& c);
Result reflect_TransitionFeatureMembership_kind(const Element& e, const Context& c);
Result reflect_TransitionFeatureMembership_transitionFeature(const Element& e, const Context& c);
Result reflect_TransitionUsage_source(const Element& e, const Context& c);
Result reflect_TransitionUsage_target(const Element& e, const Context& c);
Result reflect_TransitionUsage_triggerAction(const Element& e, const Context& c);
Result reflect_TransitionUsage_guardExpression(const Element& e, const Context& c);
Result reflect_TransitionUsage_effectAction(const Element& e, const Context& c);
Result reflect_TransitionUsage_succession(const Element& e, const Context& c);
Result reflect_TriggerInvocationExpression_kind(const Element& e, const Context& c);
Result reflect_Usage_isVariation(const Element& e, const Context& c);
Result reflect_Usage_mayTimeVary(const Element& e, const Context& c);
Result reflect_Usage_isReference(const Element& e, const Context& c);
Result reflect_Usage_variant(const Element& e, const Context& c);
Result reflect_Usage_variantMembership(const Element& e, const Context& c);
Result reflect_Usage_owningDefinition(const Element& e, const Context& c);
Result reflect_Usage_owningUsage(const Element& e, const Context& c);
Result reflect_Usage_definition(const Element& e, const Context& c);
Result reflect_Usage_usage(const Element& e, const Context& c);
Result reflect_Usage_directedUsage(const Element& e, const Context& c);
Result reflect_Usage_nestedUsage(const Element& e, const Context& c);
Result reflect_Usage_nestedReference(const Element& e, const Context& c);
Result reflect_Usage_nestedAttribute(const Element& e, const Context& c);
Result reflect_Usage_nestedEnumeration(const Element& e, const Context& c);
Result reflect_Usage_nestedOccurrence(const Element& e, const Context& c);
Result reflect_Usage_nestedItem(const Element& e, const Context& c);
Result reflect_Usage_nestedPart(const Element& e, const Context& c);
Result reflect_Usage_nestedPort(const Element& e, const Context& c);
Result reflect_Usage_nestedConnection(const Element& e, const Context& c);
Result reflect_Usage_nestedFlow(const Element& e, const Context& c);
Result reflect_Usage_nestedInterface(const Element& e, const Context& c);
Result reflect_Usage_nestedAllocation(const Element& e, const Context& c);
Result reflect_Usage_nestedAction(const Element& e, const Context& c);
Result reflect_Usage_nestedState(const Element& e, const Context& c);
Result reflect_Usage_nestedTransition(const Element& e, const Context& c);
Result reflect_Usage_nestedCalculation(const Element& e, const Context& c);
Result reflect_Usage_nestedConstraint(const Element& e, const Context& c);
Result reflect_Usage_nestedRequirement(const Element& e, const Context& c);
Result reflect_Usage_nestedConcern(const Element& e, const Context& c);
Result reflect_Usage_nestedCase(const Element& e, const Context& c);
Result reflect_Usage_nestedAnalysisCase(const Element& e, const Context& c);
Result reflect_Usage_nestedVerificationCase(const Element& e, const Context& c);
Result reflect_Usage_nestedUseCase(const Element& e, const Context& c);
Result reflect_Usage_nestedView(const Element& e, const Context& c);
Result reflect_Usage_nestedViewpoint(const Element& e, const Context& c);
Result reflect_Usage_nestedRendering(const Element& e, const Context& c);
Result reflect_Usage_nestedMetadata(const Element& e, const Context& c);
Result reflect_UseCaseDefinition_includedUseCase(const Element& e, const Context& c);
Result reflect_UseCaseUsage_useCaseDefinition(const Element& e, const Context& c);
Result reflect_UseCaseUsage_includedUseCase(const Element& e, const Context& c);
Result reflect_VariantMembership_ownedVariantUsage(const Element& e, const Context& c);
Result reflect_VerificationCaseDefinition_verifiedRequirement(const Element& e, const Context& c);
Result reflect_VerificationCaseUsage_verificationCaseDefinition(const Element& e, const Context& c);
Result reflect_VerificationCaseUsage_verifiedRequirement(const Element& e, const Context& c);
Result reflect_ViewDefinition_view(const Element& e, const Context& c);
Result reflect_ViewDefinition_satisfiedViewpoint(const Element& e, const Context& c);
Result reflect_ViewDefinition_viewRendering(const Element& e, const Context& c);
Result reflect_ViewDefinition_viewCondition(const Element& e, const Context& c);
Result reflect_ViewRenderingMembership_ownedRendering(const Element& e, const Context& c);
Result reflect_ViewRenderingMembership_referencedRendering(const Element& e, const Context& c);
Result reflect_ViewUsage_viewDefinition(const Element& e, const Context& c);
Result reflect_ViewUsage_satisfiedViewpoint(const Element& e, const Context& c);
Result reflect_ViewUsage_exposedElement(const Element& e, const Context& c);
Result reflect_ViewUsage_viewRendering(const Element& e, const Context& c);
Result reflect_ViewUsage_viewCondition(const Element& e, const Context& c);
Result reflect_ViewpointDefinition_viewpointStakeholder(const Element& e, const Context& c);
Result reflect_ViewpointUsage_viewpointDefinition(const Element& e, const Context& c);
Result reflect_ViewpointUsage_viewpointStakeholder(const Element& e, const Context& c);
Result reflect_WhileLoopActionUsage_whileArgument(const Element& e, const Context& c);
Result reflect_WhileLoopActionUsage_untilArgument(const Element& e, const Context& c);

namespace {
const std::array<ReflectionRow, 428> rows{{
    {Types::AnnotatingElement, "annotatedElement", &reflect_AnnotatingElement_annotatedElement, "Element", 1, -1, true, true, false},
    {Types::AnnotatingElement, "ownedAnnotatingRelationship", &reflect_AnnotatingElement_ownedAnnotatingRelationship, "Annotation", 0, -1, true, true, true},
    {Types::AnnotatingElement, "owningAnnotatingRelationship", &reflect_AnnotatingElement_owningAnnotatingRelationship, "Annotation", 0, 1, false, true, false},
    {Types::AnnotatingElement, "annotation", &reflect_AnnotatingElement_annotation, "Annotation", 0, -1, true, true, false},
    {Types::Annotation, "annotatedElement", &reflect_Annotation_annotatedElement, "Element", 1, 1, false, false, false},
    {Types::Annotation, "annotatingElement", &reflect_Annotation_annotatingElement, "AnnotatingElement", 1, 1, false, true, false},
    {Types::Annotation, "owningAnnotatedElement", &reflect_Annotation_owningAnnotatedElement, "Element", 0, 1, false, true, false},
    {Types::Annotation, "owningAnnotatingElement", &reflect_Annotation_owningAnnotatingElement, "AnnotatingElement", 0, 1, false, true, false},
    {Types::Annotation, "ownedAnnotatingElement", &reflect_Annotation_ownedAnnotatingElement, "AnnotatingElement", 0, 1, false, true, true},
    {Types::Comment, "locale", &reflect_Comment_locale, "String", 0, 1, false, false, false},
    {Types::Comment, "body", &reflect_Comment_body, "String", 1, 1, false, false, false},
    {Types::Dependency, "client", &reflect_Dependency_client, "Element", 1, -1, true, false, false},
    {Types::Dependency, "supplier", &reflect_Dependency_supplier, "Element", 1, -1, true, false, false},
    {Types::Documentation, "documentedElement", &reflect_Documentation_documentedElement, "Element", 1, 1, false, true, false},
    {Types::Element, "elementId", &reflect_Element_elementId, "String", 1, 1, false, false, false},
    {Types::Element, "aliasIds", &reflect_Element_aliasIds, "String", 0, -1, true, false, false},
    {Types::Element, "declaredShortName", &reflect_Element_declaredShortName, "String", 0, 1, false, false, false},
    {Types::Element, "declaredName", &reflect_Element_declaredName, "String", 0, 1, false, false, false},
    {Types::Element, "isImpliedIncluded", &reflect_Element_isImpliedIncluded, "Boolean", 1, 1, false, false, false},
    {Types::Element, "shortName", &reflect_Element_shortName, "String", 0, 1, false, true, false},
    {Types::Element, "name", &reflect_Element_name, "String", 0, 1, false, true, false},
    {Types::Element, "qualifiedName", &reflect_Element_qualifiedName, "String", 0, 1, false, true, false},
    {Types::Element, "isLibraryElement", &reflect_Element_isLibraryElement, "Boolean", 1, 1, false, true, false},
    {Types::Element, "owningRelationship", &reflect_Element_owningRelationship, "Relationship", 0, 1, false, false, false},
    {Types::Element, "ownedRelationship", &reflect_Element_ownedRelationship, "Relationship", 0, -1, true, false, true},
    {Types::Element, "owningMembership", &reflect_Element_owningMembership, "OwningMembership", 0, 1, false, true, false},
    {Types::Element, "owningNamespace", &reflect_Element_owningNamespace, "Namespace", 0, 1, false, true, false},
    {Types::Element, "owner", &reflect_Element_owner, "Element", 0, 1, false, true, false},
    {Types::Element, "ownedElement", &reflect_Element_ownedElement, "Element", 0, -1, true, true, false},
    {Types::Element, "documentation", &reflect_Element_documentation, "Documentation", 0, -1, true, true, false},
    {Types::Element, "ownedAnnotation", &reflect_Element_ownedAnnotation, "Annotation", 0, -1, true, true, true},
    {Types::Element, "textualRepresentation", &reflect_Element_textualRepresentation, "TextualRepresentation", 0, -1, true, true, false},
    {Types::Import, "visibility", &reflect_Import_visibility, "VisibilityKind", 1, 1, false, false, false},
    {Types::Import, "isRecursive", &reflect_Import_isRecursive, "Boolean", 1, 1, false, false, false},
    {Types::Import, "isImportAll", &reflect_Import_isImportAll, "Boolean", 1, 1, false, false, false},
    {Types::Import, "importOwningNamespace", &reflect_Import_importOwningNamespace, "Namespace", 1, 1, false, true, false},
    {Types::Import, "importedElement", &reflect_Import_importedElement, "Element", 1, 1, false, true, false},
    {Types::Membership, "memberShortName", &reflect_Membership_memberShortName, "String", 0, 1, false, false, false},
    {Types::Membership, "memberName", &reflect_Membership_memberName, "String", 0, 1, false, false, false},
    {Types::Membership, "visibility", &reflect_Membership_visibility, "VisibilityKind", 1, 1, false, false, false},
    {Types::Membership, "memberElementId", &reflect_Membership_memberElementId, "String", 1, 1, false, true, false},
    {Types::Membership, "memberElement", &reflect_Membership_memberElement, "Element", 1, 1, false, false, false},
    {Types::Membership, "membershipOwningNamespace", &reflect_Membership_membershipOwningNamespace, "Namespace", 1, 1, false, true, false},
    {Types::MembershipImport, "importedMembership", &reflect_MembershipImport_importedMembership, "Membership", 1, 1, false, false, false},
    {Types::Namespace, "membership", &reflect_Namespace_membership, "Membership", 0, -1, true, true, false},
    {Types::Namespace, "ownedImport", &reflect_Namespace_ownedImport, "Import", 0, -1, true, true, true},
    {Types::Namespace, "member", &reflect_Namespace_member, "Element", 0, -1, true, true, false},
    {Types::Namespace, "ownedMember", &reflect_Namespace_ownedMember, "Element", 0, -1, true, true, false},
    {Types::Namespace, "ownedMembership", &reflect_Namespace_ownedMembership, "Membership", 0, -1, true, true, true},
    {Types::Namespace, "importedMembership", &reflect_Namespace_importedMembership, "Membership", 0, -1, true, true, false},
    {Types::NamespaceImport, "importedNamespace", &reflect_NamespaceImport_importedNamespace, "Namespace", 1, 1, false, false, false},
    {Types::OwningMembership, "ownedMemberElementId", &reflect_OwningMembership_ownedMemberElementId, "String", 1, 1, false, true, false},
    {Types::OwningMembership, "ownedMemberShortName", &reflect_OwningMembership_ownedMemberShortName, "String", 0, 1, false, true, false},
    {Types::OwningMembership, "ownedMemberName", &reflect_OwningMembership_ownedMemberName, "String", 0, 1, false, true, false},
    {Types::OwningMembership, "ownedMemberElement", &reflect_OwningMembership_ownedMemberElement, "Element", 1, 1, false, true, true},
    {Types::Relationship, "isImplied", &reflect_Relationship_isImplied, "Boolean", 1, 1, false, false, false},
    {Types::Relationship, "target", &reflect_Relationship_target, "Element", 0, -1, true, false, false},
    {Types::Relationship, "source", &reflect_Relationship_source, "Element", 0, -1, true, false, false},
    {Types::Relationship, "owningRelatedElement", &reflect_Relationship_owningRelatedElement, "Element", 0, 1, false, false, false},
    {Types::Relationship, "ownedRelatedElement", &reflect_Relationship_ownedRelatedElement, "Element", 0, -1, true, false, true},
    {Types::Relationship, "relatedElement", &reflect_Relationship_relatedElement, "Element", 0, -1, true, true, false},
    {Types::TextualRepresentation, "language", &reflect_TextualRepresentation_language, "String", 1, 1, false, false, false},
    {Types::TextualRepresentation, "body", &reflect_TextualRepresentation_body, "String", 1, 1, false, false, false},
    {Types::TextualRepresentation, "representedElement", &reflect_TextualRepresentation_representedElement, "Element", 1, 1, false, true, false},
    {Types::Classifier, "ownedSubclassification", &reflect_Classifier_ownedSubclassification, "Subclassification", 0, -1, false, true, true},
    {Types::Conjugation, "originalType", &reflect_Conjugation_originalType, "Type", 1, 1, false, false, false},
    {Types::Conjugation, "conjugatedType", &reflect_Conjugation_conjugatedType, "Type", 1, 1, false, false, false},
    {Types::Conjugation, "owningType", &reflect_Conjugation_owningType, "Type", 0, 1, false, true, false},
    {Types::CrossSubsetting, "crossedFeature", &reflect_CrossSubsetting_crossedFeature, "Feature", 1, 1, false, false, false},
    {Types::CrossSubsetting, "crossingFeature", &reflect_CrossSubsetting_crossingFeature, "Feature", 1, 1, false, true, false},
    {Types::Differencing, "differencingType", &reflect_Differencing_differencingType, "Type", 1, 1, false, false, false},
    {Types::Differencing, "typeDifferenced", &reflect_Differencing_typeDifferenced, "Type", 1, 1, false, true, false},
    {Types::Disjoining, "typeDisjoined", &reflect_Disjoining_typeDisjoined, "Type", 1, 1, false, false, false},
    {Types::Disjoining, "disjoiningType", &reflect_Disjoining_disjoiningType, "Type", 1, 1, false, false, false},
    {Types::Disjoining, "owningType", &reflect_Disjoining_owningType, "Type", 0, 1, false, true, false},
    {Types::EndFeatureMembership, "ownedMemberFeature", &reflect_EndFeatureMembership_ownedMemberFeature, "Feature", 1, 1, false, true, true},
    {Types::Feature, "isUnique", &reflect_Feature_isUnique, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isOrdered", &reflect_Feature_isOrdered, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isComposite", &reflect_Feature_isComposite, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isEnd", &reflect_Feature_isEnd, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isDerived", &reflect_Feature_isDerived, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isPortion", &reflect_Feature_isPortion, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isVariable", &reflect_Feature_isVariable, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "isConstant", &reflect_Feature_isConstant, "Boolean", 1, 1, false, false, false},
    {Types::Feature, "direction", &reflect_Feature_direction, "FeatureDirectionKind", 0, 1, false, false, false},
    {Types::Feature, "owningType", &reflect_Feature_owningType, "Type", 0, 1, false, true, false},
    {Types::Feature, "type", &reflect_Feature_type, "Type", 0, -1, true, true, false},
    {Types::Feature, "ownedRedefinition", &reflect_Feature_ownedRedefinition, "Redefinition", 0, -1, false, true, true},
    {Types::Feature, "ownedSubsetting", &reflect_Feature_ownedSubsetting, "Subsetting", 0, -1, false, true, true},
    {Types::Feature, "owningFeatureMembership", &reflect_Feature_owningFeatureMembership, "FeatureMembership", 0, 1, false, true, false},
    {Types::Feature, "endOwningType", &reflect_Feature_endOwningType, "Type", 0, 1, false, true, false},
    {Types::Feature, "ownedTyping", &reflect_Feature_ownedTyping, "FeatureTyping", 0, -1, true, true, true},
    {Types::Feature, "featuringType", &reflect_Feature_featuringType, "Type", 0, -1, true, true, false},
    {Types::Feature, "ownedTypeFeaturing", &reflect_Feature_ownedTypeFeaturing, "TypeFeaturing", 0, -1, true, true, true},
    {Types::Feature, "chainingFeature", &reflect_Feature_chainingFeature, "Feature", 0, -1, true, true, false},
    {Types::Feature, "ownedFeatureInverting", &reflect_Feature_ownedFeatureInverting, "FeatureInverting", 0, -1, false, true, true},
    {Types::Feature, "ownedFeatureChaining", &reflect_Feature_ownedFeatureChaining, "FeatureChaining", 0, -1, true, true, true},
    {Types::Feature, "ownedReferenceSubsetting", &reflect_Feature_ownedReferenceSubsetting, "ReferenceSubsetting", 0, 1, false, true, true},
    {Types::Feature, "featureTarget", &reflect_Feature_featureTarget, "Feature", 1, 1, false, true, false},
    {Types::Feature, "crossFeature", &reflect_Feature_crossFeature, "Feature", 0, 1, false, true, false},
    {Types::Feature, "ownedCrossSubsetting", &reflect_Feature_ownedCrossSubsetting, "CrossSubsetting", 0, 1, false, true, true},
    {Types::FeatureChaining, "chainingFeature", &reflect_FeatureChaining_chainingFeature, "Feature", 1, 1, false, false, false},
    {Types::FeatureChaining, "featureChained", &reflect_FeatureChaining_featureChained, "Feature", 1, 1, false, true, false},
    {Types::FeatureInverting, "featureInverted", &reflect_FeatureInverting_featureInverted, "Feature", 1, 1, false, false, false},
    {Types::FeatureInverting, "invertingFeature", &reflect_FeatureInverting_invertingFeature, "Feature", 1, 1, false, false, false},
    {Types::FeatureInverting, "owningFeature", &reflect_FeatureInverting_owningFeature, "Feature", 0, 1, false, true, false},
    {Types::FeatureMembership, "owningType", &reflect_FeatureMembership_owningType, "Type", 1, 1, false, true, false},
    {Types::FeatureMembership, "ownedMemberFeature", &reflect_FeatureMembership_ownedMemberFeature, "Feature", 1, 1, false, true, true},
    {Types::FeatureTyping, "typedFeature", &reflect_FeatureTyping_typedFeature, "Feature", 1, 1, false, false, false},
    {Types::FeatureTyping, "type", &reflect_FeatureTyping_type, "Type", 1, 1, false, false, false},
    {Types::FeatureTyping, "owningFeature", &reflect_FeatureTyping_owningFeature, "Feature", 0, 1, false, true, false},
    {Types::Intersecting, "intersectingType", &reflect_Intersecting_intersectingType, "Type", 1, 1, false, false, false},
    {Types::Intersecting, "typeIntersected", &reflect_Intersecting_typeIntersected, "Type", 1, 1, false, true, false},
    {Types::Redefinition, "redefiningFeature", &reflect_Redefinition_redefiningFeature, "Feature", 1, 1, false, false, false},
    {Types::Redefinition, "redefinedFeature", &reflect_Redefinition_redefinedFeature, "Feature", 1, 1, false, false, false},
    {Types::ReferenceSubsetting, "referencedFeature", &reflect_ReferenceSubsetting_referencedFeature, "Feature", 1, 1, false, false, false},
    {Types::ReferenceSubsetting, "referencingFeature", &reflect_ReferenceSubsetting_referencingFeature, "Feature", 1, 1, false, true, false},
    {Types::Specialization, "general", &reflect_Specialization_general, "Type", 1, 1, false, false, false},
    {Types::Specialization, "specific", &reflect_Specialization_specific, "Type", 1, 1, false, false, false},
    {Types::Specialization, "owningType", &reflect_Specialization_owningType, "Type", 0, 1, false, true, false},
    {Types::Subclassification, "superclassifier", &reflect_Subclassification_superclassifier, "Classifier", 1, 1, false, false, false},
    {Types::Subclassification, "subclassifier", &reflect_Subclassification_subclassifier, "Classifier", 1, 1, false, false, false},
    {Types::Subclassification, "owningClassifier", &reflect_Subclassification_owningClassifier, "Classifier", 0, 1, false, true, false},
    {Types::Subsetting, "subsettedFeature", &reflect_Subsetting_subsettedFeature, "Feature", 1, 1, false, false, false},
    {Types::Subsetting, "subsettingFeature", &reflect_Subsetting_subsettingFeature, "Feature", 1, 1, false, false, false},
    {Types::Subsetting, "owningFeature", &reflect_Subsetting_owningFeature, "Feature", 0, 1, false, true, false},
    {Types::Type, "isAbstract", &reflect_Type_isAbstract, "Boolean", 1, 1, false, false, false},
    {Types::Type, "isSufficient", &reflect_Type_isSufficient, "Boolean", 1, 1, false, false, false},
    {Types::Type, "isConjugated", &reflect_Type_isConjugated, "Boolean", 1, 1, false, true, false},
    {Types::Type, "ownedSpecialization", &reflect_Type_ownedSpecialization, "Specialization", 0, -1, true, true, true},
    {Types::Type, "ownedFeatureMembership", &reflect_Type_ownedFeatureMembership, "FeatureMembership", 0, -1, true, true, true},
    {Types::Type, "feature", &reflect_Type_feature, "Feature", 0, -1, true, true, false},
    {Types::Type, "ownedFeature", &reflect_Type_ownedFeature, "Feature", 0, -1, true, true, false},
    {Types::Type, "input", &reflect_Type_input, "Feature", 0, -1, true, true, false},
    {Types::Type, "output", &reflect_Type_output, "Feature", 0, -1, true, true, false},
    {Types::Type, "inheritedMembership", &reflect_Type_inheritedMembership, "Membership", 0, -1, true, true, false},
    {Types::Type, "endFeature", &reflect_Type_endFeature, "Feature", 0, -1, true, true, false},
    {Types::Type, "ownedEndFeature", &reflect_Type_ownedEndFeature, "Feature", 0, -1, true, true, false},
    {Types::Type, "ownedConjugator", &reflect_Type_ownedConjugator, "Conjugation", 0, 1, false, true, true},
    {Types::Type, "inheritedFeature", &reflect_Type_inheritedFeature, "Feature", 0, -1, true, true, false},
    {Types::Type, "multiplicity", &reflect_Type_multiplicity, "Multiplicity", 0, 1, false, true, false},
    {Types::Type, "unioningType", &reflect_Type_unioningType, "Type", 0, -1, true, true, false},
    {Types::Type, "ownedIntersecting", &reflect_Type_ownedIntersecting, "Intersecting", 0, -1, true, true, true},
    {Types::Type, "intersectingType", &reflect_Type_intersectingType, "Type", 0, -1, true, true, false},
    {Types::Type, "ownedUnioning", &reflect_Type_ownedUnioning, "Unioning", 0, -1, true, true, true},
    {Types::Type, "ownedDisjoining", &reflect_Type_ownedDisjoining, "Disjoining", 0, -1, false, true, true},
    {Types::Type, "featureMembership", &reflect_Type_featureMembership, "FeatureMembership", 0, -1, true, true, false},
    {Types::Type, "differencingType", &reflect_Type_differencingType, "Type", 0, -1, true, true, false},
    {Types::Type, "ownedDifferencing", &reflect_Type_ownedDifferencing, "Differencing", 0, -1, true, true, true},
    {Types::Type, "directedFeature", &reflect_Type_directedFeature, "Feature", 0, -1, true, true, false},
    {Types::TypeFeaturing, "featureOfType", &reflect_TypeFeaturing_featureOfType, "Feature", 1, 1, false, false, false},
    {Types::TypeFeaturing, "featuringType", &reflect_TypeFeaturing_featuringType, "Type", 1, 1, false, false, false},
    {Types::TypeFeaturing, "owningFeatureOfType", &reflect_TypeFeaturing_owningFeatureOfType, "Feature", 0, 1, false, true, false},
    {Types::Unioning, "unioningType", &reflect_Unioning_unioningType, "Type", 1, 1, false, false, false},
    {Types::Unioning, "typeUnioned", &reflect_Unioning_typeUnioned, "Type", 1, 1, false, true, false},
    {Types::Association, "relatedType", &reflect_Association_relatedType, "Type", 0, -1, true, true, false},
    {Types::Association, "sourceType", &reflect_Association_sourceType, "Type", 0, 1, false, true, false},
    {Types::Association, "targetType", &reflect_Association_targetType, "Type", 0, -1, false, true, false},
    {Types::Association, "associationEnd", &reflect_Association_associationEnd, "Feature", 0, -1, false, true, false},
    {Types::Behavior, "step", &reflect_Behavior_step, "Step", 0, -1, false, true, false},
    {Types::Behavior, "parameter", &reflect_Behavior_parameter, "Feature", 0, -1, true, true, false},
    {Types::BooleanExpression, "predicate", &reflect_BooleanExpression_predicate, "Predicate", 0, 1, false, true, false},
    {Types::CollectExpression, "operator", &reflect_CollectExpression_operator, "String", 1, 1, false, false, false},
    {Types::Connector, "relatedFeature", &reflect_Connector_relatedFeature, "Feature", 0, -1, true, true, false},
    {Types::Connector, "association", &reflect_Connector_association, "Association", 0, -1, true, true, false},
    {Types::Connector, "connectorEnd", &reflect_Connector_connectorEnd, "Feature", 0, -1, true, true, false},
    {Types::Connector, "sourceFeature", &reflect_Connector_sourceFeature, "Feature", 0, 1, true, true, false},
    {Types::Connector, "targetFeature", &reflect_Connector_targetFeature, "Feature", 0, -1, true, true, false},
    {Types::Connector, "defaultFeaturingType", &reflect_Connector_defaultFeaturingType, "Type", 0, 1, false, true, false},
    {Types::ElementFilterMembership, "condition", &reflect_ElementFilterMembership_condition, "Expression", 1, 1, false, true, true},
    {Types::Expression, "isModelLevelEvaluable", &reflect_Expression_isModelLevelEvaluable, "Boolean", 1, 1, false, true, false},
    {Types::Expression, "function", &reflect_Expression_function, "Function", 0, 1, false, true, false},
    {Types::Expression, "result", &reflect_Expression_result, "Feature", 1, 1, false, true, false},
    {Types::FeatureChainExpression, "operator", &reflect_FeatureChainExpression_operator, "String", 1, 1, false, false, false},
    {Types::FeatureChainExpression, "targetFeature", &reflect_FeatureChainExpression_targetFeature, "Feature", 1, 1, false, true, false},
    {Types::FeatureReferenceExpression, "referent", &reflect_FeatureReferenceExpression_referent, "Feature", 1, 1, false, true, false},
    {Types::FeatureValue, "isInitial", &reflect_FeatureValue_isInitial, "Boolean", 1, 1, false, false, false},
    {Types::FeatureValue, "isDefault", &reflect_FeatureValue_isDefault, "Boolean", 1, 1, false, false, false},
    {Types::FeatureValue, "featureWithValue", &reflect_FeatureValue_featureWithValue, "Feature", 1, 1, false, true, false},
    {Types::FeatureValue, "value", &reflect_FeatureValue_value, "Expression", 1, 1, false, true, true},
    {Types::Flow, "payloadType", &reflect_Flow_payloadType, "Classifier", 0, -1, true, true, false},
    {Types::Flow, "targetInputFeature", &reflect_Flow_targetInputFeature, "Feature", 0, 1, true, true, false},
    {Types::Flow, "sourceOutputFeature", &reflect_Flow_sourceOutputFeature, "Feature", 0, 1, true, true, false},
    {Types::Flow, "flowEnd", &reflect_Flow_flowEnd, "FlowEnd", 0, 2, true, true, false},
    {Types::Flow, "payloadFeature", &reflect_Flow_payloadFeature, "PayloadFeature", 0, 1, false, true, false},
    {Types::Flow, "interaction", &reflect_Flow_interaction, "Interaction", 0, -1, true, true, false},
    {Types::Function, "isModelLevelEvaluable", &reflect_Function_isModelLevelEvaluable, "Boolean", 1, 1, false, true, false},
    {Types::Function, "expression", &reflect_Function_expression, "Expression", 0, -1, false, true, false},
    {Types::Function, "result", &reflect_Function_result, "Feature", 1, 1, false, true, false},
    {Types::IndexExpression, "operator", &reflect_IndexExpression_operator, "String", 1, 1, false, false, false},
    {Types::InstantiationExpression, "argument", &reflect_InstantiationExpression_argument, "Expression", 0, -1, true, true, false},
    {Types::InstantiationExpression, "instantiatedType", &reflect_InstantiationExpression_instantiatedType, "Type", 1, 1, false, true, false},
    {Types::Invariant, "isNegated", &reflect_Invariant_isNegated, "Boolean", 1, 1, false, false, false},
    {Types::LibraryPackage, "isStandard", &reflect_LibraryPackage_isStandard, "Boolean", 1, 1, false, false, false},
    {Types::LiteralBoolean, "value", &reflect_LiteralBoolean_value, "Boolean", 1, 1, false, false, false},
    {Types::LiteralInteger, "value", &reflect_LiteralInteger_value, "Integer", 1, 1, false, false, false},
    {Types::LiteralRational, "value", &reflect_LiteralRational_value, "Rational", 1, 1, false, false, false},
    {Types::LiteralString, "value", &reflect_LiteralString_value, "String", 1, 1, false, false, false},
    {Types::MetadataAccessExpression, "referencedElement", &reflect_MetadataAccessExpression_referencedElement, "Element", 1, 1, false, true, false},
    {Types::MetadataFeature, "metaclass", &reflect_MetadataFeature_metaclass, "Metaclass", 0, 1, false, true, false},
    {Types::MultiplicityRange, "lowerBound", &reflect_MultiplicityRange_lowerBound, "Expression", 0, 1, false, true, false},
    {Types::MultiplicityRange, "upperBound", &reflect_MultiplicityRange_upperBound, "Expression", 1, 1, false, true, false},
    {Types::MultiplicityRange, "bound", &reflect_MultiplicityRange_bound, "Expression", 1, 2, true, true, false},
    {Types::OperatorExpression, "operator", &reflect_OperatorExpression_operator, "String", 1, 1, false, false, false},
    {Types::Package, "filterCondition", &reflect_Package_filterCondition, "Expression", 0, -1, true, true, false},
    {Types::ParameterMembership, "ownedMemberParameter", &reflect_ParameterMembership_ownedMemberParameter, "Feature", 1, 1, false, true, true},
    {Types::ResultExpressionMembership, "ownedResultExpression", &reflect_ResultExpressionMembership_ownedResultExpression, "Expression", 1, 1, false, true, true},
    {Types::SelectExpression, "operator", &reflect_SelectExpression_operator, "String", 1, 1, false, false, false},
    {Types::Step, "behavior", &reflect_Step_behavior, "Behavior", 0, -1, true, true, false},
    {Types::Step, "parameter", &reflect_Step_parameter, "Feature", 0, -1, true, true, false},
    {Types::AcceptActionUsage, "receiverArgument", &reflect_AcceptActionUsage_receiverArgument, "Expression", 0, 1, false, true, false},
    {Types::AcceptActionUsage, "payloadParameter", &reflect_AcceptActionUsage_payloadParameter, "ReferenceUsage", 1, 1, false, true, false},
    {Types::AcceptActionUsage, "payloadArgument", &reflect_AcceptActionUsage_payloadArgument, "Expression", 0, 1, false, true, false},
    {Types::ActionDefinition, "action", &reflect_ActionDefinition_action, "ActionUsage", 0, -1, true, true, false},
    {Types::ActionUsage, "actionDefinition", &reflect_ActionUsage_actionDefinition, "Behavior", 0, -1, true, true, false},
    {Types::ActorMembership, "ownedActorParameter", &reflect_ActorMembership_ownedActorParameter, "PartUsage", 1, 1, false, true, false},
    {Types::AllocationDefinition, "allocation", &reflect_AllocationDefinition_allocation, "AllocationUsage", 0, -1, true, true, false},
    {Types::AllocationUsage, "allocationDefinition", &reflect_AllocationUsage_allocationDefinition, "AllocationDefinition", 0, -1, true, true, false},
    {Types::AnalysisCaseDefinition, "resultExpression", &reflect_AnalysisCaseDefinition_resultExpression, "Expression", 0, 1, false, true, false},
    {Types::AnalysisCaseUsage, "analysisCaseDefinition", &reflect_AnalysisCaseUsage_analysisCaseDefinition, "AnalysisCaseDefinition", 0, 1, false, true, false},
    {Types::AnalysisCaseUsage, "resultExpression", &reflect_AnalysisCaseUsage_resultExpression, "Expression", 0, 1, false, true, false},
    {Types::AssertConstraintUsage, "assertedConstraint", &reflect_AssertConstraintUsage_assertedConstraint, "ConstraintUsage", 1, 1, false, true, false},
    {Types::AssignmentActionUsage, "targetArgument", &reflect_AssignmentActionUsage_targetArgument, "Expression", 0, 1, false, true, false},
    {Types::AssignmentActionUsage, "valueExpression", &reflect_AssignmentActionUsage_valueExpression, "Expression", 0, 1, false, true, false},
    {Types::AssignmentActionUsage, "referent", &reflect_AssignmentActionUsage_referent, "Feature", 1, 1, false, true, false},
    {Types::AttributeUsage, "isReference", &reflect_AttributeUsage_isReference, "Boolean", 1, 1, false, true, false},
    {Types::AttributeUsage, "attributeDefinition", &reflect_AttributeUsage_attributeDefinition, "DataType", 0, -1, true, true, false},
    {Types::CalculationDefinition, "calculation", &reflect_CalculationDefinition_calculation, "CalculationUsage", 0, -1, true, true, false},
    {Types::CalculationUsage, "calculationDefinition", &reflect_CalculationUsage_calculationDefinition, "Function", 0, 1, true, true, false},
    {Types::CaseDefinition, "objectiveRequirement", &reflect_CaseDefinition_objectiveRequirement, "RequirementUsage", 0, 1, true, true, false},
    {Types::CaseDefinition, "subjectParameter", &reflect_CaseDefinition_subjectParameter, "Usage", 1, 1, false, true, false},
    {Types::CaseDefinition, "actorParameter", &reflect_CaseDefinition_actorParameter, "PartUsage", 0, -1, true, true, false},
    {Types::CaseUsage, "objectiveRequirement", &reflect_CaseUsage_objectiveRequirement, "RequirementUsage", 0, 1, true, true, false},
    {Types::CaseUsage, "caseDefinition", &reflect_CaseUsage_caseDefinition, "CaseDefinition", 0, 1, false, true, false},
    {Types::CaseUsage, "subjectParameter", &reflect_CaseUsage_subjectParameter, "Usage", 1, 1, false, true, false},
    {Types::CaseUsage, "actorParameter", &reflect_CaseUsage_actorParameter, "PartUsage", 0, -1, true, true, false},
    {Types::ConcernUsage, "concernDefinition", &reflect_ConcernUsage_concernDefinition, "ConcernDefinition", 0, 1, false, true, false},
    {Types::ConjugatedPortDefinition, "originalPortDefinition", &reflect_ConjugatedPortDefinition_originalPortDefinition, "PortDefinition", 1, 1, false, true, false},
    {Types::ConjugatedPortDefinition, "ownedPortConjugator", &reflect_ConjugatedPortDefinition_ownedPortConjugator, "PortConjugation", 1, 1, false, true, false},
    {Types::ConjugatedPortTyping, "conjugatedPortDefinition", &reflect_ConjugatedPortTyping_conjugatedPortDefinition, "ConjugatedPortDefinition", 1, 1, false, false, false},
    {Types::ConjugatedPortTyping, "portDefinition", &reflect_ConjugatedPortTyping_portDefinition, "PortDefinition", 1, 1, false, true, false},
    {Types::ConnectionDefinition, "isSufficient", &reflect_ConnectionDefinition_isSufficient, "Boolean", 1, 1, false, false, false},
    {Types::ConnectionDefinition, "connectionEnd", &reflect_ConnectionDefinition_connectionEnd, "Usage", 0, -1, true, true, false},
    {Types::ConnectionUsage, "connectionDefinition", &reflect_ConnectionUsage_connectionDefinition, "AssociationStructure", 0, -1, true, true, false},
    {Types::ConstraintUsage, "constraintDefinition", &reflect_ConstraintUsage_constraintDefinition, "Predicate", 0, 1, false, true, false},
    {Types::Definition, "isVariation", &reflect_Definition_isVariation, "Boolean", 1, 1, false, false, false},
    {Types::Definition, "variant", &reflect_Definition_variant, "Usage", 0, -1, false, true, false},
    {Types::Definition, "variantMembership", &reflect_Definition_variantMembership, "VariantMembership", 0, -1, false, true, false},
    {Types::Definition, "usage", &reflect_Definition_usage, "Usage", 0, -1, true, true, false},
    {Types::Definition, "directedUsage", &reflect_Definition_directedUsage, "Usage", 0, -1, true, true, false},
    {Types::Definition, "ownedUsage", &reflect_Definition_ownedUsage, "Usage", 0, -1, true, true, false},
    {Types::Definition, "ownedReference", &reflect_Definition_ownedReference, "ReferenceUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedAttribute", &reflect_Definition_ownedAttribute, "AttributeUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedEnumeration", &reflect_Definition_ownedEnumeration, "EnumerationUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedOccurrence", &reflect_Definition_ownedOccurrence, "OccurrenceUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedItem", &reflect_Definition_ownedItem, "ItemUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedPart", &reflect_Definition_ownedPart, "PartUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedPort", &reflect_Definition_ownedPort, "PortUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedConnection", &reflect_Definition_ownedConnection, "ConnectorAsUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedFlow", &reflect_Definition_ownedFlow, "FlowUsage", 0, -1, false, true, false},
    {Types::Definition, "ownedInterface", &reflect_Definition_ownedInterface, "InterfaceUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedAllocation", &reflect_Definition_ownedAllocation, "AllocationUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedAction", &reflect_Definition_ownedAction, "ActionUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedState", &reflect_Definition_ownedState, "StateUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedTransition", &reflect_Definition_ownedTransition, "TransitionUsage", 0, -1, false, true, false},
    {Types::Definition, "ownedCalculation", &reflect_Definition_ownedCalculation, "CalculationUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedConstraint", &reflect_Definition_ownedConstraint, "ConstraintUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedRequirement", &reflect_Definition_ownedRequirement, "RequirementUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedConcern", &reflect_Definition_ownedConcern, "ConcernUsage", 0, -1, false, true, false},
    {Types::Definition, "ownedCase", &reflect_Definition_ownedCase, "CaseUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedAnalysisCase", &reflect_Definition_ownedAnalysisCase, "AnalysisCaseUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedVerificationCase", &reflect_Definition_ownedVerificationCase, "VerificationCaseUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedUseCase", &reflect_Definition_ownedUseCase, "UseCaseUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedView", &reflect_Definition_ownedView, "ViewUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedViewpoint", &reflect_Definition_ownedViewpoint, "ViewpointUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedRendering", &reflect_Definition_ownedRendering, "RenderingUsage", 0, -1, true, true, false},
    {Types::Definition, "ownedMetadata", &reflect_Definition_ownedMetadata, "MetadataUsage", 0, -1, true, true, false},
    {Types::EnumerationDefinition, "isVariation", &reflect_EnumerationDefinition_isVariation, "Boolean", 1, 1, false, false, false},
    {Types::EnumerationDefinition, "enumeratedValue", &reflect_EnumerationDefinition_enumeratedValue, "EnumerationUsage", 0, -1, true, true, false},
    {Types::EnumerationUsage, "enumerationDefinition", &reflect_EnumerationUsage_enumerationDefinition, "EnumerationDefinition", 1, 1, false, true, false},
    {Types::EventOccurrenceUsage, "isReference", &reflect_EventOccurrenceUsage_isReference, "Boolean", 1, 1, false, true, false},
    {Types::EventOccurrenceUsage, "eventOccurrence", &reflect_EventOccurrenceUsage_eventOccurrence, "OccurrenceUsage", 1, 1, false, true, false},
    {Types::ExhibitStateUsage, "exhibitedState", &reflect_ExhibitStateUsage_exhibitedState, "StateUsage", 1, 1, false, true, false},
    {Types::Expose, "visibility", &reflect_Expose_visibility, "VisibilityKind", 1, 1, false, false, false},
    {Types::Expose, "isImportAll", &reflect_Expose_isImportAll, "Boolean", 1, 1, false, false, false},
    {Types::FlowDefinition, "flowEnd", &reflect_FlowDefinition_flowEnd, "Usage", 0, -1, false, true, false},
    {Types::FlowUsage, "flowDefinition", &reflect_FlowUsage_flowDefinition, "Interaction", 0, -1, true, true, false},
    {Types::ForLoopActionUsage, "seqArgument", &reflect_ForLoopActionUsage_seqArgument, "Expression", 1, 1, false, true, false},
    {Types::ForLoopActionUsage, "loopVariable", &reflect_ForLoopActionUsage_loopVariable, "ReferenceUsage", 1, 1, false, true, false},
    {Types::FramedConcernMembership, "kind", &reflect_FramedConcernMembership_kind, "RequirementConstraintKind", 1, 1, false, false, false},
    {Types::FramedConcernMembership, "ownedConcern", &reflect_FramedConcernMembership_ownedConcern, "ConcernUsage", 1, 1, false, true, false},
    {Types::FramedConcernMembership, "referencedConcern", &reflect_FramedConcernMembership_referencedConcern, "ConcernUsage", 1, 1, false, true, false},
    {Types::IfActionUsage, "elseAction", &reflect_IfActionUsage_elseAction, "ActionUsage", 0, 1, false, true, false},
    {Types::IfActionUsage, "thenAction", &reflect_IfActionUsage_thenAction, "ActionUsage", 1, 1, false, true, false},
    {Types::IfActionUsage, "ifArgument", &reflect_IfActionUsage_ifArgument, "Expression", 1, 1, false, true, false},
    {Types::IncludeUseCaseUsage, "useCaseIncluded", &reflect_IncludeUseCaseUsage_useCaseIncluded, "UseCaseUsage", 1, 1, false, true, false},
    {Types::InterfaceDefinition, "interfaceEnd", &reflect_InterfaceDefinition_interfaceEnd, "PortUsage", 0, -1, true, true, false},
    {Types::InterfaceUsage, "interfaceDefinition", &reflect_InterfaceUsage_interfaceDefinition, "InterfaceDefinition", 0, -1, false, true, false},
    {Types::ItemUsage, "itemDefinition", &reflect_ItemUsage_itemDefinition, "Structure", 0, -1, true, true, false},
    {Types::LoopActionUsage, "bodyAction", &reflect_LoopActionUsage_bodyAction, "ActionUsage", 1, 1, false, true, false},
    {Types::MetadataUsage, "metadataDefinition", &reflect_MetadataUsage_metadataDefinition, "Metaclass", 0, 1, false, true, false},
    {Types::ObjectiveMembership, "ownedObjectiveRequirement", &reflect_ObjectiveMembership_ownedObjectiveRequirement, "RequirementUsage", 1, 1, false, true, false},
    {Types::OccurrenceDefinition, "isIndividual", &reflect_OccurrenceDefinition_isIndividual, "Boolean", 1, 1, false, false, false},
    {Types::OccurrenceUsage, "isIndividual", &reflect_OccurrenceUsage_isIndividual, "Boolean", 1, 1, false, false, false},
    {Types::OccurrenceUsage, "portionKind", &reflect_OccurrenceUsage_portionKind, "PortionKind", 0, 1, false, false, false},
    {Types::OccurrenceUsage, "occurrenceDefinition", &reflect_OccurrenceUsage_occurrenceDefinition, "Class", 0, -1, true, true, false},
    {Types::OccurrenceUsage, "individualDefinition", &reflect_OccurrenceUsage_individualDefinition, "OccurrenceDefinition", 0, 1, false, true, false},
    {Types::PartUsage, "partDefinition", &reflect_PartUsage_partDefinition, "PartDefinition", 0, -1, true, true, false},
    {Types::PerformActionUsage, "performedAction", &reflect_PerformActionUsage_performedAction, "ActionUsage", 1, 1, false, true, false},
    {Types::PortConjugation, "originalPortDefinition", &reflect_PortConjugation_originalPortDefinition, "PortDefinition", 1, 1, false, false, false},
    {Types::PortConjugation, "conjugatedPortDefinition", &reflect_PortConjugation_conjugatedPortDefinition, "ConjugatedPortDefinition", 1, 1, false, true, false},
    {Types::PortDefinition, "conjugatedPortDefinition", &reflect_PortDefinition_conjugatedPortDefinition, "ConjugatedPortDefinition", 0, 1, false, true, false},
    {Types::PortUsage, "portDefinition", &reflect_PortUsage_portDefinition, "PortDefinition", 0, -1, true, true, false},
    {Types::ReferenceUsage, "isReference", &reflect_ReferenceUsage_isReference, "Boolean", 1, 1, false, true, false},
    {Types::RenderingDefinition, "rendering", &reflect_RenderingDefinition_rendering, "RenderingUsage", 0, -1, true, true, false},
    {Types::RenderingUsage, "renderingDefinition", &reflect_RenderingUsage_renderingDefinition, "RenderingDefinition", 0, 1, false, true, false},
    {Types::RequirementConstraintMembership, "kind", &reflect_RequirementConstraintMembership_kind, "RequirementConstraintKind", 1, 1, false, false, false},
    {Types::RequirementConstraintMembership, "ownedConstraint", &reflect_RequirementConstraintMembership_ownedConstraint, "ConstraintUsage", 1, 1, false, true, false},
    {Types::RequirementConstraintMembership, "referencedConstraint", &reflect_RequirementConstraintMembership_referencedConstraint, "ConstraintUsage", 1, 1, false, true, false},
    {Types::RequirementDefinition, "reqId", &reflect_RequirementDefinition_reqId, "String", 0, 1, false, false, false},
    {Types::RequirementDefinition, "text", &reflect_RequirementDefinition_text, "String", 0, -1, false, true, false},
    {Types::RequirementDefinition, "subjectParameter", &reflect_RequirementDefinition_subjectParameter, "Usage", 1, 1, false, true, false},
    {Types::RequirementDefinition, "actorParameter", &reflect_RequirementDefinition_actorParameter, "PartUsage", 0, -1, true, true, false},
    {Types::RequirementDefinition, "stakeholderParameter", &reflect_RequirementDefinition_stakeholderParameter, "PartUsage", 0, -1, true, true, false},
    {Types::RequirementDefinition, "assumedConstraint", &reflect_RequirementDefinition_assumedConstraint, "ConstraintUsage", 0, -1, true, true, false},
    {Types::RequirementDefinition, "requiredConstraint", &reflect_RequirementDefinition_requiredConstraint, "ConstraintUsage", 0, -1, true, true, false},
    {Types::RequirementDefinition, "framedConcern", &reflect_RequirementDefinition_framedConcern, "ConcernUsage", 0, -1, true, true, false},
    {Types::RequirementUsage, "reqId", &reflect_RequirementUsage_reqId, "String", 0, 1, false, false, false},
    {Types::RequirementUsage, "text", &reflect_RequirementUsage_text, "String", 0, -1, false, true, false},
    {Types::RequirementUsage, "requirementDefinition", &reflect_RequirementUsage_requirementDefinition, "RequirementDefinition", 0, 1, false, true, false},
    {Types::RequirementUsage, "requiredConstraint", &reflect_RequirementUsage_requiredConstraint, "ConstraintUsage", 0, -1, true, true, false},
    {Types::RequirementUsage, "assumedConstraint", &reflect_RequirementUsage_assumedConstraint, "ConstraintUsage", 0, -1, true, true, false},
    {Types::RequirementUsage, "subjectParameter", &reflect_RequirementUsage_subjectParameter, "Usage", 1, 1, false, true, false},
    {Types::RequirementUsage, "framedConcern", &reflect_RequirementUsage_framedConcern, "ConcernUsage", 0, -1, true, true, false},
    {Types::RequirementUsage, "actorParameter", &reflect_RequirementUsage_actorParameter, "PartUsage", 0, -1, true, true, false},
    {Types::RequirementUsage, "stakeholderParameter", &reflect_RequirementUsage_stakeholderParameter, "PartUsage", 0, -1, true, true, false},
    {Types::RequirementVerificationMembership, "kind", &reflect_RequirementVerificationMembership_kind, "RequirementConstraintKind", 1, 1, false, false, false},
    {Types::RequirementVerificationMembership, "ownedRequirement", &reflect_RequirementVerificationMembership_ownedRequirement, "RequirementUsage", 1, 1, false, true, false},
    {Types::RequirementVerificationMembership, "verifiedRequirement", &reflect_RequirementVerificationMembership_verifiedRequirement, "RequirementUsage", 1, 1, false, true, false},
    {Types::SatisfyRequirementUsage, "satisfiedRequirement", &reflect_SatisfyRequirementUsage_satisfiedRequirement, "RequirementUsage", 1, 1, false, true, false},
    {Types::SatisfyRequirementUsage, "satisfyingFeature", &reflect_SatisfyRequirementUsage_satisfyingFeature, "Feature", 1, 1, false, true, false},
    {Types::SendActionUsage, "receiverArgument", &reflect_SendActionUsage_receiverArgument, "Expression", 0, 1, false, true, false},
    {Types::SendActionUsage, "payloadArgument", &reflect_SendActionUsage_payloadArgument, "Expression", 1, 1, false, true, false},
    {Types::SendActionUsage, "senderArgument", &reflect_SendActionUsage_senderArgument, "Expression", 0, 1, false, true, false},
    {Types::StakeholderMembership, "ownedStakeholderParameter", &reflect_StakeholderMembership_ownedStakeholderParameter, "PartUsage", 1, 1, false, true, false},
    {Types::StateDefinition, "isParallel", &reflect_StateDefinition_isParallel, "Boolean", 1, 1, false, false, false},
    {Types::StateDefinition, "state", &reflect_StateDefinition_state, "StateUsage", 0, -1, true, true, false},
    {Types::StateDefinition, "entryAction", &reflect_StateDefinition_entryAction, "ActionUsage", 0, 1, false, true, false},
    {Types::StateDefinition, "doAction", &reflect_StateDefinition_doAction, "ActionUsage", 0, 1, false, true, false},
    {Types::StateDefinition, "exitAction", &reflect_StateDefinition_exitAction, "ActionUsage", 0, 1, false, true, false},
    {Types::StateSubactionMembership, "kind", &reflect_StateSubactionMembership_kind, "StateSubactionKind", 1, 1, false, false, false},
    {Types::StateSubactionMembership, "action", &reflect_StateSubactionMembership_action, "ActionUsage", 1, 1, false, true, false},
    {Types::StateUsage, "isParallel", &reflect_StateUsage_isParallel, "Boolean", 1, 1, false, false, false},
    {Types::StateUsage, "stateDefinition", &reflect_StateUsage_stateDefinition, "Behavior", 0, -1, true, true, false},
    {Types::StateUsage, "entryAction", &reflect_StateUsage_entryAction, "ActionUsage", 0, 1, false, true, false},
    {Types::StateUsage, "doAction", &reflect_StateUsage_doAction, "ActionUsage", 0, 1, false, true, false},
    {Types::StateUsage, "exitAction", &reflect_StateUsage_exitAction, "ActionUsage", 0, 1, false, true, false},
    {Types::SubjectMembership, "ownedSubjectParameter", &reflect_SubjectMembership_ownedSubjectParameter, "Usage", 1, 1, false, true, false},
    {Types::TerminateActionUsage, "terminatedOccurrenceArgument", &reflect_TerminateActionUsage_terminatedOccurrenceArgument, "Expression", 0, 1, false, true, false},
    {Types::TransitionFeatureMembership, "kind", &reflect_TransitionFeatureMembership_kind, "TransitionFeatureKind", 1, 1, false, false, false},
    {Types::TransitionFeatureMembership, "transitionFeature", &reflect_TransitionFeatureMembership_transitionFeature, "Step", 1, 1, false, true, false},
    {Types::TransitionUsage, "source", &reflect_TransitionUsage_source, "ActionUsage", 1, 1, false, true, false},
    {Types::TransitionUsage, "target", &reflect_TransitionUsage_target, "ActionUsage", 1, 1, false, true, false},
    {Types::TransitionUsage, "triggerAction", &reflect_TransitionUsage_triggerAction, "AcceptActionUsage", 0, -1, false, true, false},
    {Types::TransitionUsage, "guardExpression", &reflect_TransitionUsage_guardExpression, "Expression", 0, -1, false, true, false},
    {Types::TransitionUsage, "effectAction", &reflect_TransitionUsage_effectAction, "ActionUsage", 0, -1, false, true, false},
    {Types::TransitionUsage, "succession", &reflect_TransitionUsage_succession, "Succession", 1, 1, false, true, false},
    {Types::TriggerInvocationExpression, "kind", &reflect_TriggerInvocationExpression_kind, "TriggerKind", 1, 1, false, false, false},
    {Types::Usage, "isVariation", &reflect_Usage_isVariation, "Boolean", 1, 1, false, false, false},
    {Types::Usage, "mayTimeVary", &reflect_Usage_mayTimeVary, "Boolean", 1, 1, false, true, false},
    {Types::Usage, "isReference", &reflect_Usage_isReference, "Boolean", 1, 1, false, true, false},
    {Types::Usage, "variant", &reflect_Usage_variant, "Usage", 0, -1, false, true, false},
    {Types::Usage, "variantMembership", &reflect_Usage_variantMembership, "VariantMembership", 0, -1, false, true, false},
    {Types::Usage, "owningDefinition", &reflect_Usage_owningDefinition, "Definition", 0, 1, false, true, false},
    {Types::Usage, "owningUsage", &reflect_Usage_owningUsage, "Usage", 0, 1, false, true, false},
    {Types::Usage, "definition", &reflect_Usage_definition, "Classifier", 0, -1, true, true, false},
    {Types::Usage, "usage", &reflect_Usage_usage, "Usage", 0, -1, true, true, false},
    {Types::Usage, "directedUsage", &reflect_Usage_directedUsage, "Usage", 0, -1, true, true, false},
    {Types::Usage, "nestedUsage", &reflect_Usage_nestedUsage, "Usage", 0, -1, true, true, false},
    {Types::Usage, "nestedReference", &reflect_Usage_nestedReference, "ReferenceUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedAttribute", &reflect_Usage_nestedAttribute, "AttributeUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedEnumeration", &reflect_Usage_nestedEnumeration, "EnumerationUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedOccurrence", &reflect_Usage_nestedOccurrence, "OccurrenceUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedItem", &reflect_Usage_nestedItem, "ItemUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedPart", &reflect_Usage_nestedPart, "PartUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedPort", &reflect_Usage_nestedPort, "PortUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedConnection", &reflect_Usage_nestedConnection, "ConnectorAsUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedFlow", &reflect_Usage_nestedFlow, "FlowUsage", 0, -1, false, true, false},
    {Types::Usage, "nestedInterface", &reflect_Usage_nestedInterface, "InterfaceUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedAllocation", &reflect_Usage_nestedAllocation, "AllocationUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedAction", &reflect_Usage_nestedAction, "ActionUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedState", &reflect_Usage_nestedState, "StateUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedTransition", &reflect_Usage_nestedTransition, "TransitionUsage", 0, -1, false, true, false},
    {Types::Usage, "nestedCalculation", &reflect_Usage_nestedCalculation, "CalculationUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedConstraint", &reflect_Usage_nestedConstraint, "ConstraintUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedRequirement", &reflect_Usage_nestedRequirement, "RequirementUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedConcern", &reflect_Usage_nestedConcern, "ConcernUsage", 0, -1, false, true, false},
    {Types::Usage, "nestedCase", &reflect_Usage_nestedCase, "CaseUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedAnalysisCase", &reflect_Usage_nestedAnalysisCase, "AnalysisCaseUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedVerificationCase", &reflect_Usage_nestedVerificationCase, "VerificationCaseUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedUseCase", &reflect_Usage_nestedUseCase, "UseCaseUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedView", &reflect_Usage_nestedView, "ViewUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedViewpoint", &reflect_Usage_nestedViewpoint, "ViewpointUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedRendering", &reflect_Usage_nestedRendering, "RenderingUsage", 0, -1, true, true, false},
    {Types::Usage, "nestedMetadata", &reflect_Usage_nestedMetadata, "MetadataUsage", 0, -1, true, true, false},
    {Types::UseCaseDefinition, "includedUseCase", &reflect_UseCaseDefinition_includedUseCase, "UseCaseUsage", 0, -1, true, true, false},
    {Types::UseCaseUsage, "useCaseDefinition", &reflect_UseCaseUsage_useCaseDefinition, "UseCaseDefinition", 0, 1, false, true, false},
    {Types::UseCaseUsage, "includedUseCase", &reflect_UseCaseUsage_includedUseCase, "UseCaseUsage", 0, -1, true, true, false},
    {Types::VariantMembership, "ownedVariantUsage", &reflect_VariantMembership_ownedVariantUsage, "Usage", 1, 1, false, true, false},
    {Types::VerificationCaseDefinition, "verifiedRequirement", &reflect_VerificationCaseDefinition_verifiedRequirement, "RequirementUsage", 0, -1, true, true, false},
    {Types::VerificationCaseUsage, "verificationCaseDefinition", &reflect_VerificationCaseUsage_verificationCaseDefinition, "VerificationCaseDefinition", 0, 1, false, true, false},
    {Types::VerificationCaseUsage, "verifiedRequirement", &reflect_VerificationCaseUsage_verifiedRequirement, "RequirementUsage", 0, -1, true, true, false},
    {Types::ViewDefinition, "view", &reflect_ViewDefinition_view, "ViewUsage", 0, -1, true, true, false},
    {Types::ViewDefinition, "satisfiedViewpoint", &reflect_ViewDefinition_satisfiedViewpoint, "ViewpointUsage", 0, -1, true, true, false},
    {Types::ViewDefinition, "viewRendering", &reflect_ViewDefinition_viewRendering, "RenderingUsage", 0, 1, false, true, false},
    {Types::ViewDefinition, "viewCondition", &reflect_ViewDefinition_viewCondition, "Expression", 0, -1, true, true, false},
    {Types::ViewRenderingMembership, "ownedRendering", &reflect_ViewRenderingMembership_ownedRendering, "RenderingUsage", 1, 1, false, true, false},
    {Types::ViewRenderingMembership, "referencedRendering", &reflect_ViewRenderingMembership_referencedRendering, "RenderingUsage", 1, 1, false, true, false},
    {Types::ViewUsage, "viewDefinition", &reflect_ViewUsage_viewDefinition, "ViewDefinition", 0, 1, false, true, false},
    {Types::ViewUsage, "satisfiedViewpoint", &reflect_ViewUsage_satisfiedViewpoint, "ViewpointUsage", 0, -1, true, true, false},
    {Types::ViewUsage, "exposedElement", &reflect_ViewUsage_exposedElement, "Element", 0, -1, true, true, false},
    {Types::ViewUsage, "viewRendering", &reflect_ViewUsage_viewRendering, "RenderingUsage", 0, 1, false, true, false},
    {Types::ViewUsage, "viewCondition", &reflect_ViewUsage_viewCondition, "Expression", 0, -1, true, true, false},
    {Types::ViewpointDefinition, "viewpointStakeholder", &reflect_ViewpointDefinition_viewpointStakeholder, "PartUsage", 0, -1, true, true, false},
    {Types::ViewpointUsage, "viewpointDefinition", &reflect_ViewpointUsage_viewpointDefinition, "ViewpointDefinition", 0, 1, false, true, false},
    {Types::ViewpointUsage, "viewpointStakeholder", &reflect_ViewpointUsage_viewpointStakeholder, "PartUsage", 0, -1, true, true, false},
    {Types::WhileLoopActionUsage, "whileArgument", &reflect_WhileLoopActionUsage_whileArgument, "Expression", 1, 1, false, true, false},
    {Types::WhileLoopActionUsage, "untilArgument", &reflect_WhileLoopActionUsage_untilArgument, "Expression", 0, 1, false, true, false},
}};
}  // namespace

std::span<const ReflectionRow> reflection_rows() noexcept { return rows; }

}  // namespace vorlan::sysml::vm::detail::generated
