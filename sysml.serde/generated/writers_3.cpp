// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Per-kind JSON writers (see tools/metaclasses/writers/serde_writers.py).

#include "sysml.serde/generated/writer_reads.hpp"

namespace vorlan::sysml::serde::generated {

namespace {
const std::span<const AttributeKey> keys = attribute_keys();
}  // namespace

void write_InterfaceDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, InterfaceDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, InterfaceDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, InterfaceDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, InterfaceDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, InterfaceDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, InterfaceDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, InterfaceDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, InterfaceDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, InterfaceDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, InterfaceDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, InterfaceDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, InterfaceDefinition>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, InterfaceDefinition>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, InterfaceDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<AssociationMixin, InterfaceDefinition>(e));  // Association::sourceType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, InterfaceDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, InterfaceDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, InterfaceDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, InterfaceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, InterfaceDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, InterfaceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, InterfaceDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, InterfaceDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, InterfaceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, InterfaceDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, InterfaceDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, InterfaceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, InterfaceDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, InterfaceDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, InterfaceDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, InterfaceDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, InterfaceDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, InterfaceDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, InterfaceDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, InterfaceDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, InterfaceDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, InterfaceDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, InterfaceDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, InterfaceDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, InterfaceDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, InterfaceDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<AssociationMixin, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<AssociationMixin, InterfaceDefinition>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<AssociationMixin, InterfaceDefinition>(e));  // Association::targetType
  if (a.should_write(keys[235], false)) put_list(a, e, keys[235], read_connection_ends<ConnectionDefinition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // ConnectionDefinition::connectionEnd
  if (a.should_write(keys[284], false)) put_list(a, e, keys[284], read_interface_ends<InterfaceDefinition, InterfaceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // InterfaceDefinition::interfaceEnd
}

void write_EventOccurrenceUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, EventOccurrenceUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, EventOccurrenceUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, EventOccurrenceUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, EventOccurrenceUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, EventOccurrenceUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, EventOccurrenceUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, EventOccurrenceUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, EventOccurrenceUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, EventOccurrenceUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, EventOccurrenceUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, EventOccurrenceUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, EventOccurrenceUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, EventOccurrenceUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, EventOccurrenceUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, EventOccurrenceUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, EventOccurrenceUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, EventOccurrenceUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, EventOccurrenceUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, EventOccurrenceUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, EventOccurrenceUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, EventOccurrenceUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, EventOccurrenceUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, EventOccurrenceUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, EventOccurrenceUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, EventOccurrenceUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, EventOccurrenceUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, EventOccurrenceUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, EventOccurrenceUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, EventOccurrenceUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, EventOccurrenceUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, EventOccurrenceUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, EventOccurrenceUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, EventOccurrenceUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, EventOccurrenceUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, EventOccurrenceUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[272], false)) put_scalar(a, e, keys[272], read_event_occurrence<EventOccurrenceUsage, EventOccurrenceUsage>(e));  // EventOccurrenceUsage::eventOccurrence
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, EventOccurrenceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, EventOccurrenceUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, EventOccurrenceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, EventOccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, EventOccurrenceUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, EventOccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, EventOccurrenceUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, EventOccurrenceUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, EventOccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, EventOccurrenceUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, EventOccurrenceUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, EventOccurrenceUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, EventOccurrenceUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, EventOccurrenceUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, EventOccurrenceUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, EventOccurrenceUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, EventOccurrenceUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, EventOccurrenceUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, EventOccurrenceUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, EventOccurrenceUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, EventOccurrenceUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
}

void write_MetadataDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MetadataDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MetadataDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MetadataDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MetadataDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MetadataDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, MetadataDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, MetadataDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, MetadataDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, MetadataDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, MetadataDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, MetadataDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, MetadataDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MetadataDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MetadataDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MetadataDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, MetadataDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, MetadataDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, MetadataDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, MetadataDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, MetadataDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, MetadataDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, MetadataDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, MetadataDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, MetadataDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, MetadataDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, MetadataDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, MetadataDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, MetadataDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, MetadataDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, MetadataDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, MetadataDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, MetadataDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, MetadataDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, MetadataDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, MetadataDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, MetadataDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_BindingConnectorAsUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, BindingConnectorAsUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, BindingConnectorAsUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, BindingConnectorAsUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, BindingConnectorAsUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, BindingConnectorAsUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, BindingConnectorAsUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, BindingConnectorAsUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, BindingConnectorAsUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, BindingConnectorAsUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, BindingConnectorAsUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, BindingConnectorAsUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, BindingConnectorAsUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, BindingConnectorAsUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, BindingConnectorAsUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, BindingConnectorAsUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, BindingConnectorAsUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, BindingConnectorAsUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, BindingConnectorAsUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, BindingConnectorAsUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, BindingConnectorAsUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, BindingConnectorAsUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, BindingConnectorAsUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, BindingConnectorAsUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, BindingConnectorAsUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, BindingConnectorAsUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, BindingConnectorAsUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, BindingConnectorAsUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, BindingConnectorAsUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, BindingConnectorAsUsage>(e));  // Feature::owningType
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, BindingConnectorAsUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, BindingConnectorAsUsage>(e));  // Connector::sourceFeature
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, BindingConnectorAsUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, BindingConnectorAsUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, BindingConnectorAsUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, BindingConnectorAsUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, BindingConnectorAsUsage>(e));  // Usage::owningUsage
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, BindingConnectorAsUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, BindingConnectorAsUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, BindingConnectorAsUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, BindingConnectorAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, BindingConnectorAsUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, BindingConnectorAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, BindingConnectorAsUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, BindingConnectorAsUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, BindingConnectorAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, BindingConnectorAsUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, BindingConnectorAsUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, BindingConnectorAsUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, BindingConnectorAsUsage>(e));  // Relationship::target
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, BindingConnectorAsUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, BindingConnectorAsUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, BindingConnectorAsUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, BindingConnectorAsUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, BindingConnectorAsUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, BindingConnectorAsUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, BindingConnectorAsUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, BindingConnectorAsUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, BindingConnectorAsUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, BindingConnectorAsUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, BindingConnectorAsUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
}

void write_SuccessionFlowUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SuccessionFlowUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SuccessionFlowUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SuccessionFlowUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SuccessionFlowUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SuccessionFlowUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, SuccessionFlowUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, SuccessionFlowUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, SuccessionFlowUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, SuccessionFlowUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, SuccessionFlowUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, SuccessionFlowUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, SuccessionFlowUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, SuccessionFlowUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, SuccessionFlowUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, SuccessionFlowUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, SuccessionFlowUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, SuccessionFlowUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, SuccessionFlowUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, SuccessionFlowUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, SuccessionFlowUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, SuccessionFlowUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, SuccessionFlowUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, SuccessionFlowUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, SuccessionFlowUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, SuccessionFlowUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, SuccessionFlowUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, SuccessionFlowUsage>(e));  // Feature::owningType
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, SuccessionFlowUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, SuccessionFlowUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, SuccessionFlowUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, SuccessionFlowUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, SuccessionFlowUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, SuccessionFlowUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, SuccessionFlowUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, SuccessionFlowUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, SuccessionFlowUsage>(e));  // Connector::sourceFeature
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsageMixin, SuccessionFlowUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsageMixin, SuccessionFlowUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsageMixin, SuccessionFlowUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[181], false)) put_scalar(a, e, keys[181], read_payload_feature<FlowMixin, SuccessionFlowUsage>(e));  // Flow::payloadFeature
  if (a.should_write(keys[179], false)) step_flow_end_feature<0>(a, e, keys[179]);  // Flow::sourceOutputFeature
  if (a.should_write(keys[178], false)) step_flow_end_feature<1>(a, e, keys[178]);  // Flow::targetInputFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SuccessionFlowUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SuccessionFlowUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SuccessionFlowUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, SuccessionFlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, SuccessionFlowUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, SuccessionFlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, SuccessionFlowUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, SuccessionFlowUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, SuccessionFlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, SuccessionFlowUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, SuccessionFlowUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, SuccessionFlowUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, SuccessionFlowUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, SuccessionFlowUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, SuccessionFlowUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, SuccessionFlowUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, SuccessionFlowUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, SuccessionFlowUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, SuccessionFlowUsage>(e));  // Relationship::target
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, SuccessionFlowUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, SuccessionFlowUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, SuccessionFlowUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, SuccessionFlowUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsageMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[180], false)) put_list(a, e, keys[180], read_flow_ends<FlowMixin, SuccessionFlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);  // Flow::flowEnd
  if (a.should_write(keys[182], false)) put_list(a, e, keys[182], read_interactions<FlowMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Flow::interaction
  if (a.should_write(keys[177], false)) put_list(a, e, keys[177], read_payload_types<FlowMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // Flow::payloadType
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsageMixin, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[275], false)) put_list(a, e, keys[275], read_flow_definitions<FlowUsage, SuccessionFlowUsage>(e), false, KindSet::all(), KindSet::all());  // FlowUsage::flowDefinition
}

void write_SuccessionAsUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SuccessionAsUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SuccessionAsUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SuccessionAsUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SuccessionAsUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SuccessionAsUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, SuccessionAsUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, SuccessionAsUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, SuccessionAsUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, SuccessionAsUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, SuccessionAsUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, SuccessionAsUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, SuccessionAsUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, SuccessionAsUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, SuccessionAsUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, SuccessionAsUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, SuccessionAsUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, SuccessionAsUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, SuccessionAsUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, SuccessionAsUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, SuccessionAsUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, SuccessionAsUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, SuccessionAsUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, SuccessionAsUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, SuccessionAsUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, SuccessionAsUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, SuccessionAsUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, SuccessionAsUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, SuccessionAsUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, SuccessionAsUsage>(e));  // Feature::owningType
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, SuccessionAsUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, SuccessionAsUsage>(e));  // Connector::sourceFeature
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, SuccessionAsUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, SuccessionAsUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, SuccessionAsUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, SuccessionAsUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, SuccessionAsUsage>(e));  // Usage::owningUsage
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SuccessionAsUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SuccessionAsUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SuccessionAsUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, SuccessionAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, SuccessionAsUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, SuccessionAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, SuccessionAsUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, SuccessionAsUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, SuccessionAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, SuccessionAsUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, SuccessionAsUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, SuccessionAsUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, SuccessionAsUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, SuccessionAsUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, SuccessionAsUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, SuccessionAsUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, SuccessionAsUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, SuccessionAsUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, SuccessionAsUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, SuccessionAsUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, SuccessionAsUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, SuccessionAsUsage>(e));  // Relationship::target
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, SuccessionAsUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, SuccessionAsUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, SuccessionAsUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, SuccessionAsUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, SuccessionAsUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, SuccessionAsUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, SuccessionAsUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, SuccessionAsUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, SuccessionAsUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, SuccessionAsUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, SuccessionAsUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
}

void write_FlowDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FlowDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FlowDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FlowDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FlowDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FlowDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, FlowDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, FlowDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, FlowDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, FlowDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, FlowDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, FlowDefinition>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, FlowDefinition>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, FlowDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<AssociationMixin, FlowDefinition>(e));  // Association::sourceType
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, FlowDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FlowDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FlowDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FlowDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, FlowDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, FlowDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, FlowDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, FlowDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, FlowDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, FlowDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, FlowDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, FlowDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, FlowDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, FlowDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, FlowDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, FlowDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, FlowDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, FlowDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, FlowDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, FlowDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, FlowDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, FlowDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, FlowDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, FlowDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, FlowDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, FlowDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, FlowDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<AssociationMixin, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<AssociationMixin, FlowDefinition>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<AssociationMixin, FlowDefinition>(e));  // Association::targetType
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[274], false)) put_list(a, e, keys[274], read_flow_ends<FlowDefinition, FlowDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // FlowDefinition::flowEnd
}

void write_RequirementConstraintMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, RequirementConstraintMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, RequirementConstraintMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, RequirementConstraintMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, RequirementConstraintMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, RequirementConstraintMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, RequirementConstraintMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, RequirementConstraintMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, RequirementConstraintMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, RequirementConstraintMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, RequirementConstraintMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, RequirementConstraintMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, RequirementConstraintMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, RequirementConstraintMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, RequirementConstraintMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, RequirementConstraintMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, RequirementConstraintMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, RequirementConstraintMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, RequirementConstraintMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, RequirementConstraintMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[303], false)) put_scalar(a, e, keys[303], read_kind<RequirementConstraintMembership, RequirementConstraintMembership>(e));  // RequirementConstraintMembership::kind
  if (a.should_write(keys[304], false)) put_scalar(a, e, keys[304], read_owned_constraint<RequirementConstraintMembership, RequirementConstraintMembership>(e));  // RequirementConstraintMembership::ownedConstraint
  if (a.should_write(keys[305], false)) put_scalar(a, e, keys[305], read_referenced_constraint<RequirementConstraintMembership, RequirementConstraintMembership>(e));  // RequirementConstraintMembership::referencedConstraint
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, RequirementConstraintMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, RequirementConstraintMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, RequirementConstraintMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, RequirementConstraintMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, RequirementConstraintMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, RequirementConstraintMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_RequirementVerificationMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, RequirementVerificationMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, RequirementVerificationMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, RequirementVerificationMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, RequirementVerificationMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, RequirementVerificationMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, RequirementVerificationMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, RequirementVerificationMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, RequirementVerificationMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, RequirementVerificationMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, RequirementVerificationMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, RequirementVerificationMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, RequirementVerificationMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, RequirementVerificationMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, RequirementVerificationMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, RequirementVerificationMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, RequirementVerificationMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, RequirementVerificationMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, RequirementVerificationMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, RequirementVerificationMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[303], false)) put_scalar(a, e, keys[303], read_kind<RequirementConstraintMembership, RequirementVerificationMembership>(e));  // RequirementConstraintMembership::kind
  if (a.should_write(keys[304], false)) put_scalar(a, e, keys[304], read_owned_constraint<RequirementConstraintMembership, RequirementVerificationMembership>(e));  // RequirementConstraintMembership::ownedConstraint
  if (a.should_write(keys[305], false)) put_scalar(a, e, keys[305], read_referenced_constraint<RequirementConstraintMembership, RequirementVerificationMembership>(e));  // RequirementConstraintMembership::referencedConstraint
  if (a.should_write(keys[323], false)) put_scalar(a, e, keys[323], read_owned_requirement<RequirementVerificationMembership, RequirementVerificationMembership>(e));  // RequirementVerificationMembership::ownedRequirement
  if (a.should_write(keys[324], false)) put_scalar(a, e, keys[324], read_verified_requirement<RequirementVerificationMembership, RequirementVerificationMembership>(e));  // RequirementVerificationMembership::verifiedRequirement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, RequirementVerificationMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, RequirementVerificationMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, RequirementVerificationMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, RequirementVerificationMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, RequirementVerificationMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, RequirementVerificationMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_FramedConcernMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FramedConcernMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FramedConcernMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FramedConcernMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FramedConcernMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FramedConcernMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, FramedConcernMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, FramedConcernMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, FramedConcernMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, FramedConcernMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, FramedConcernMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, FramedConcernMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, FramedConcernMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, FramedConcernMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, FramedConcernMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, FramedConcernMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, FramedConcernMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, FramedConcernMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, FramedConcernMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, FramedConcernMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[303], false)) put_scalar(a, e, keys[303], read_kind<RequirementConstraintMembership, FramedConcernMembership>(e));  // RequirementConstraintMembership::kind
  if (a.should_write(keys[304], false)) put_scalar(a, e, keys[304], read_owned_constraint<RequirementConstraintMembership, FramedConcernMembership>(e));  // RequirementConstraintMembership::ownedConstraint
  if (a.should_write(keys[305], false)) put_scalar(a, e, keys[305], read_referenced_constraint<RequirementConstraintMembership, FramedConcernMembership>(e));  // RequirementConstraintMembership::referencedConstraint
  if (a.should_write(keys[278], false)) put_scalar(a, e, keys[278], read_owned_concern<FramedConcernMembership, FramedConcernMembership>(e));  // FramedConcernMembership::ownedConcern
  if (a.should_write(keys[279], false)) put_scalar(a, e, keys[279], read_referenced_concern<FramedConcernMembership, FramedConcernMembership>(e));  // FramedConcernMembership::referencedConcern
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FramedConcernMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FramedConcernMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FramedConcernMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, FramedConcernMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, FramedConcernMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, FramedConcernMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_SubjectMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SubjectMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SubjectMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SubjectMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SubjectMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SubjectMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, SubjectMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, SubjectMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, SubjectMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, SubjectMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, SubjectMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, SubjectMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, SubjectMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, SubjectMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, SubjectMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, SubjectMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, SubjectMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, SubjectMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, SubjectMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, SubjectMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[201], false)) put_scalar(a, e, keys[201], read_owned_member_parameter<ParameterMembership, SubjectMembership>(e));  // ParameterMembership::ownedMemberParameter
  if (a.should_write(keys[343], false)) put_scalar(a, e, keys[343], read_owned_subject_parameter<SubjectMembership, SubjectMembership>(e));  // SubjectMembership::ownedSubjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SubjectMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SubjectMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SubjectMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, SubjectMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, SubjectMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, SubjectMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ActorMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ActorMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ActorMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ActorMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ActorMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ActorMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ActorMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ActorMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ActorMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ActorMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ActorMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ActorMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ActorMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ActorMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ActorMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ActorMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ActorMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ActorMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, ActorMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, ActorMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[201], false)) put_scalar(a, e, keys[201], read_owned_member_parameter<ParameterMembership, ActorMembership>(e));  // ParameterMembership::ownedMemberParameter
  if (a.should_write(keys[210], false)) put_scalar(a, e, keys[210], read_owned_actor_parameter<ActorMembership, ActorMembership>(e));  // ActorMembership::ownedActorParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ActorMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ActorMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ActorMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ActorMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ActorMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ActorMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_StakeholderMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, StakeholderMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, StakeholderMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, StakeholderMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, StakeholderMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, StakeholderMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, StakeholderMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, StakeholderMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, StakeholderMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, StakeholderMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, StakeholderMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, StakeholderMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, StakeholderMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, StakeholderMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, StakeholderMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, StakeholderMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, StakeholderMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, StakeholderMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, StakeholderMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, StakeholderMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[201], false)) put_scalar(a, e, keys[201], read_owned_member_parameter<ParameterMembership, StakeholderMembership>(e));  // ParameterMembership::ownedMemberParameter
  if (a.should_write(keys[330], false)) put_scalar(a, e, keys[330], read_owned_stakeholder_parameter<StakeholderMembership, StakeholderMembership>(e));  // StakeholderMembership::ownedStakeholderParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, StakeholderMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, StakeholderMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, StakeholderMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, StakeholderMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, StakeholderMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, StakeholderMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_AssertConstraintUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AssertConstraintUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AssertConstraintUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AssertConstraintUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AssertConstraintUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AssertConstraintUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AssertConstraintUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AssertConstraintUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AssertConstraintUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AssertConstraintUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AssertConstraintUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, AssertConstraintUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, AssertConstraintUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, AssertConstraintUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, AssertConstraintUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, AssertConstraintUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, AssertConstraintUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, AssertConstraintUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, AssertConstraintUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, AssertConstraintUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, AssertConstraintUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, AssertConstraintUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, AssertConstraintUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, AssertConstraintUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, AssertConstraintUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, AssertConstraintUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, AssertConstraintUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, AssertConstraintUsage>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, AssertConstraintUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, AssertConstraintUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, AssertConstraintUsage>(e));  // Expression::result
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, AssertConstraintUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, AssertConstraintUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, AssertConstraintUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, AssertConstraintUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, AssertConstraintUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpressionMixin, AssertConstraintUsage>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, AssertConstraintUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, AssertConstraintUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, AssertConstraintUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[188], false)) put_scalar(a, e, keys[188], read_is_negated<InvariantMixin, AssertConstraintUsage>(e));  // Invariant::isNegated
  if (a.should_write(keys[237], false)) put_scalar(a, e, keys[237], read_constraint_definition<ConstraintUsage, AssertConstraintUsage>(e));  // ConstraintUsage::constraintDefinition
  if (a.should_write(keys[216], false)) put_scalar(a, e, keys[216], read_asserted_constraint<AssertConstraintUsage, AssertConstraintUsage>(e));  // AssertConstraintUsage::assertedConstraint
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AssertConstraintUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AssertConstraintUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AssertConstraintUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AssertConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AssertConstraintUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AssertConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AssertConstraintUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AssertConstraintUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AssertConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AssertConstraintUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AssertConstraintUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AssertConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AssertConstraintUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AssertConstraintUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AssertConstraintUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AssertConstraintUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AssertConstraintUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AssertConstraintUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AssertConstraintUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AssertConstraintUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, AssertConstraintUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, AssertConstraintUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, AssertConstraintUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, AssertConstraintUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, AssertConstraintUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, AssertConstraintUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, AssertConstraintUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, AssertConstraintUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, AssertConstraintUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, AssertConstraintUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, AssertConstraintUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
}

void write_SatisfyRequirementUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SatisfyRequirementUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SatisfyRequirementUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SatisfyRequirementUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SatisfyRequirementUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SatisfyRequirementUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, SatisfyRequirementUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, SatisfyRequirementUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, SatisfyRequirementUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, SatisfyRequirementUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, SatisfyRequirementUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, SatisfyRequirementUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, SatisfyRequirementUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, SatisfyRequirementUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, SatisfyRequirementUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, SatisfyRequirementUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, SatisfyRequirementUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, SatisfyRequirementUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, SatisfyRequirementUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, SatisfyRequirementUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, SatisfyRequirementUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, SatisfyRequirementUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, SatisfyRequirementUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, SatisfyRequirementUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, SatisfyRequirementUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, SatisfyRequirementUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, SatisfyRequirementUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, SatisfyRequirementUsage>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, SatisfyRequirementUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, SatisfyRequirementUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, SatisfyRequirementUsage>(e));  // Expression::result
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, SatisfyRequirementUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, SatisfyRequirementUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, SatisfyRequirementUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, SatisfyRequirementUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, SatisfyRequirementUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpressionMixin, SatisfyRequirementUsage>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, SatisfyRequirementUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, SatisfyRequirementUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, SatisfyRequirementUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[188], false)) put_scalar(a, e, keys[188], read_is_negated<InvariantMixin, SatisfyRequirementUsage>(e));  // Invariant::isNegated
  if (a.should_write(keys[237], false)) put_scalar(a, e, keys[237], read_constraint_definition<ConstraintUsage, SatisfyRequirementUsage>(e));  // ConstraintUsage::constraintDefinition
  if (a.should_write(keys[216], false)) put_scalar(a, e, keys[216], read_asserted_constraint<AssertConstraintUsageMixin, SatisfyRequirementUsage>(e));  // AssertConstraintUsage::assertedConstraint
  if (a.should_write(keys[314], false)) put_scalar(a, e, keys[314], read_req_id<RequirementUsage, SatisfyRequirementUsage>(e));  // RequirementUsage::reqId
  if (a.should_write(keys[316], false)) put_scalar(a, e, keys[316], read_requirement_definition<RequirementUsage, SatisfyRequirementUsage>(e));  // RequirementUsage::requirementDefinition
  if (a.should_write(keys[319], false)) put_scalar(a, e, keys[319], read_subject_parameter<RequirementUsage, SatisfyRequirementUsage>(e));  // RequirementUsage::subjectParameter
  if (a.should_write(keys[325], false)) put_scalar(a, e, keys[325], read_satisfied_requirement<SatisfyRequirementUsage, SatisfyRequirementUsage>(e));  // SatisfyRequirementUsage::satisfiedRequirement
  if (a.should_write(keys[326], false)) put_scalar(a, e, keys[326], read_satisfying_feature<SatisfyRequirementUsage, SatisfyRequirementUsage>(e));  // SatisfyRequirementUsage::satisfyingFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SatisfyRequirementUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SatisfyRequirementUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SatisfyRequirementUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, SatisfyRequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, SatisfyRequirementUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, SatisfyRequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, SatisfyRequirementUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, SatisfyRequirementUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, SatisfyRequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, SatisfyRequirementUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, SatisfyRequirementUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, SatisfyRequirementUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, SatisfyRequirementUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, SatisfyRequirementUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, SatisfyRequirementUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, SatisfyRequirementUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, SatisfyRequirementUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, SatisfyRequirementUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, SatisfyRequirementUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, SatisfyRequirementUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, SatisfyRequirementUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, SatisfyRequirementUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[321], false)) put_list(a, e, keys[321], read_actor_parameters<RequirementUsage, SatisfyRequirementUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementUsage::actorParameter
  if (a.should_write(keys[318], false)) put_list(a, e, keys[318], read_assumed_constraints<RequirementUsage, SatisfyRequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::assumedConstraint
  if (a.should_write(keys[320], false)) put_list(a, e, keys[320], read_framed_concerns<RequirementUsage, SatisfyRequirementUsage>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementUsage::framedConcern
  if (a.should_write(keys[317], false)) put_list(a, e, keys[317], read_required_constraints<RequirementUsage, SatisfyRequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::requiredConstraint
  if (a.should_write(keys[322], false)) put_list(a, e, keys[322], read_stakeholder_parameters<RequirementUsage, SatisfyRequirementUsage>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementUsage::stakeholderParameter
  if (a.should_write(keys[315], false)) write_text_list(a, e, keys[315], read_texts<RequirementUsage, SatisfyRequirementUsage>(e));  // RequirementUsage::text
}

void write_JoinNode(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, JoinNode>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, JoinNode>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, JoinNode>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, JoinNode>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, JoinNode>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, JoinNode>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, JoinNode>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, JoinNode>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, JoinNode>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, JoinNode>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, JoinNode>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, JoinNode>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, JoinNode>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, JoinNode>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, JoinNode>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, JoinNode>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, JoinNode>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, JoinNode>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, JoinNode>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, JoinNode>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, JoinNode>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, JoinNode>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, JoinNode>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, JoinNode>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, JoinNode>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, JoinNode>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, JoinNode>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, JoinNode>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, JoinNode>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, JoinNode>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, JoinNode>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, JoinNode>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, JoinNode>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, JoinNode>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, JoinNode>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, JoinNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, JoinNode>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, JoinNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, JoinNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, JoinNode>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, JoinNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, JoinNode>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, JoinNode>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, JoinNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, JoinNode>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, JoinNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, JoinNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, JoinNode>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, JoinNode>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, JoinNode>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, JoinNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, JoinNode>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, JoinNode>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, JoinNode>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, JoinNode>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, JoinNode>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, JoinNode>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, JoinNode>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, JoinNode>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, JoinNode>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, JoinNode>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, JoinNode>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, JoinNode>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, JoinNode>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, JoinNode>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, JoinNode>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, JoinNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, JoinNode>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, JoinNode>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_ForkNode(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ForkNode>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ForkNode>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ForkNode>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ForkNode>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ForkNode>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ForkNode>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ForkNode>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ForkNode>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ForkNode>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ForkNode>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ForkNode>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ForkNode>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ForkNode>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ForkNode>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ForkNode>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ForkNode>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ForkNode>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ForkNode>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ForkNode>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ForkNode>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ForkNode>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ForkNode>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ForkNode>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ForkNode>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ForkNode>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ForkNode>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ForkNode>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ForkNode>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ForkNode>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ForkNode>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ForkNode>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ForkNode>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ForkNode>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ForkNode>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ForkNode>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ForkNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ForkNode>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ForkNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ForkNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ForkNode>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ForkNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ForkNode>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ForkNode>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ForkNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ForkNode>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ForkNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ForkNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ForkNode>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ForkNode>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ForkNode>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ForkNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ForkNode>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ForkNode>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ForkNode>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ForkNode>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ForkNode>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ForkNode>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ForkNode>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ForkNode>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ForkNode>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ForkNode>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ForkNode>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ForkNode>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ForkNode>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ForkNode>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, ForkNode>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ForkNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ForkNode>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, ForkNode>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_MergeNode(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MergeNode>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MergeNode>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MergeNode>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MergeNode>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MergeNode>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, MergeNode>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, MergeNode>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, MergeNode>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, MergeNode>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, MergeNode>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, MergeNode>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, MergeNode>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, MergeNode>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, MergeNode>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, MergeNode>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, MergeNode>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, MergeNode>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, MergeNode>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, MergeNode>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, MergeNode>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, MergeNode>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, MergeNode>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, MergeNode>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, MergeNode>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, MergeNode>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, MergeNode>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, MergeNode>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, MergeNode>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, MergeNode>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, MergeNode>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, MergeNode>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, MergeNode>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, MergeNode>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, MergeNode>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, MergeNode>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MergeNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MergeNode>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MergeNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, MergeNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, MergeNode>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, MergeNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, MergeNode>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, MergeNode>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, MergeNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, MergeNode>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, MergeNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, MergeNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, MergeNode>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, MergeNode>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, MergeNode>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, MergeNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, MergeNode>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, MergeNode>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, MergeNode>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, MergeNode>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, MergeNode>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, MergeNode>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, MergeNode>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, MergeNode>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, MergeNode>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, MergeNode>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, MergeNode>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, MergeNode>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, MergeNode>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, MergeNode>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, MergeNode>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, MergeNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, MergeNode>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, MergeNode>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_ForLoopActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ForLoopActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ForLoopActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ForLoopActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ForLoopActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ForLoopActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ForLoopActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ForLoopActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ForLoopActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ForLoopActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ForLoopActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ForLoopActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ForLoopActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ForLoopActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ForLoopActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ForLoopActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ForLoopActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ForLoopActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ForLoopActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ForLoopActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ForLoopActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ForLoopActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ForLoopActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ForLoopActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ForLoopActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ForLoopActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ForLoopActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ForLoopActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ForLoopActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ForLoopActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ForLoopActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ForLoopActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ForLoopActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ForLoopActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ForLoopActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ForLoopActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[287], false)) put_scalar(a, e, keys[287], read_body_action<LoopActionUsage, ForLoopActionUsage>(e));  // LoopActionUsage::bodyAction
  if (a.should_write(keys[277], false)) put_scalar(a, e, keys[277], read_loop_variable<ForLoopActionUsage, ForLoopActionUsage>(e));  // ForLoopActionUsage::loopVariable
  if (a.should_write(keys[276], false)) put_scalar(a, e, keys[276], read_seq_argument<ForLoopActionUsage, ForLoopActionUsage>(e));  // ForLoopActionUsage::seqArgument
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ForLoopActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ForLoopActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ForLoopActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ForLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ForLoopActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ForLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ForLoopActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ForLoopActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ForLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ForLoopActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ForLoopActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ForLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ForLoopActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ForLoopActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ForLoopActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ForLoopActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ForLoopActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ForLoopActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ForLoopActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ForLoopActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ForLoopActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ForLoopActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ForLoopActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ForLoopActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ForLoopActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ForLoopActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ForLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ForLoopActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ForLoopActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, ForLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ForLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ForLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, ForLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_TriggerInvocationExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, TriggerInvocationExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, TriggerInvocationExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, TriggerInvocationExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, TriggerInvocationExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, TriggerInvocationExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, TriggerInvocationExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, TriggerInvocationExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, TriggerInvocationExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, TriggerInvocationExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, TriggerInvocationExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, TriggerInvocationExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, TriggerInvocationExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, TriggerInvocationExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, TriggerInvocationExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, TriggerInvocationExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, TriggerInvocationExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, TriggerInvocationExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, TriggerInvocationExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, TriggerInvocationExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, TriggerInvocationExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, TriggerInvocationExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, TriggerInvocationExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, TriggerInvocationExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, TriggerInvocationExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, TriggerInvocationExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, TriggerInvocationExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, TriggerInvocationExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, TriggerInvocationExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, TriggerInvocationExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, TriggerInvocationExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, TriggerInvocationExpression>(e));  // InstantiationExpression::instantiatedType
  if (a.should_write(keys[353], false)) put_scalar(a, e, keys[353], read_kind<TriggerInvocationExpression, TriggerInvocationExpression>(e));  // TriggerInvocationExpression::kind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, TriggerInvocationExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, TriggerInvocationExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, TriggerInvocationExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, TriggerInvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, TriggerInvocationExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, TriggerInvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, TriggerInvocationExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, TriggerInvocationExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, TriggerInvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, TriggerInvocationExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, TriggerInvocationExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, TriggerInvocationExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, TriggerInvocationExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, TriggerInvocationExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, TriggerInvocationExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, TriggerInvocationExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, TriggerInvocationExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, TriggerInvocationExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, TriggerInvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, TriggerInvocationExpression>(e));  // InvocationExpression::operand
}

void write_AssignmentActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AssignmentActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AssignmentActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AssignmentActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AssignmentActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AssignmentActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AssignmentActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AssignmentActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AssignmentActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AssignmentActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AssignmentActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, AssignmentActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, AssignmentActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, AssignmentActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, AssignmentActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, AssignmentActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, AssignmentActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, AssignmentActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, AssignmentActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, AssignmentActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, AssignmentActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, AssignmentActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, AssignmentActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, AssignmentActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, AssignmentActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, AssignmentActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, AssignmentActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, AssignmentActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, AssignmentActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, AssignmentActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, AssignmentActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, AssignmentActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, AssignmentActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, AssignmentActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, AssignmentActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, AssignmentActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[219], false)) put_scalar(a, e, keys[219], read_referent<AssignmentActionUsage, AssignmentActionUsage>(e));  // AssignmentActionUsage::referent
  if (a.should_write(keys[217], false)) put_scalar(a, e, keys[217], read_target_argument<AssignmentActionUsage, AssignmentActionUsage>(e));  // AssignmentActionUsage::targetArgument
  if (a.should_write(keys[218], false)) put_scalar(a, e, keys[218], read_value_expression<AssignmentActionUsage, AssignmentActionUsage>(e));  // AssignmentActionUsage::valueExpression
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AssignmentActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AssignmentActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AssignmentActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AssignmentActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AssignmentActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AssignmentActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AssignmentActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AssignmentActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AssignmentActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AssignmentActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AssignmentActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AssignmentActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AssignmentActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AssignmentActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AssignmentActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AssignmentActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AssignmentActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AssignmentActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AssignmentActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AssignmentActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, AssignmentActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, AssignmentActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, AssignmentActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, AssignmentActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, AssignmentActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, AssignmentActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, AssignmentActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, AssignmentActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, AssignmentActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, AssignmentActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, AssignmentActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, AssignmentActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, AssignmentActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_IfActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, IfActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, IfActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, IfActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, IfActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, IfActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, IfActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, IfActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, IfActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, IfActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, IfActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, IfActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, IfActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, IfActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, IfActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, IfActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, IfActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, IfActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, IfActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, IfActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, IfActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, IfActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, IfActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, IfActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, IfActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, IfActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, IfActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, IfActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, IfActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, IfActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, IfActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, IfActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, IfActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, IfActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, IfActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, IfActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[280], false)) put_scalar(a, e, keys[280], read_else_action<IfActionUsage, IfActionUsage>(e));  // IfActionUsage::elseAction
  if (a.should_write(keys[282], false)) put_scalar(a, e, keys[282], read_if_argument<IfActionUsage, IfActionUsage>(e));  // IfActionUsage::ifArgument
  if (a.should_write(keys[281], false)) put_scalar(a, e, keys[281], read_then_action<IfActionUsage, IfActionUsage>(e));  // IfActionUsage::thenAction
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, IfActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, IfActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, IfActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, IfActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, IfActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, IfActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, IfActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, IfActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, IfActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, IfActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, IfActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, IfActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, IfActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, IfActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, IfActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, IfActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, IfActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, IfActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, IfActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, IfActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, IfActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, IfActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, IfActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, IfActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, IfActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, IfActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, IfActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, IfActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, IfActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, IfActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, IfActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, IfActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, IfActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, IfActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_SendActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SendActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SendActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SendActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SendActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SendActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, SendActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, SendActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, SendActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, SendActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, SendActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, SendActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, SendActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, SendActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, SendActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, SendActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, SendActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, SendActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, SendActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, SendActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, SendActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, SendActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, SendActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, SendActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, SendActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, SendActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, SendActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, SendActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, SendActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, SendActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, SendActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, SendActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, SendActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, SendActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, SendActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, SendActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[328], false)) put_scalar(a, e, keys[328], read_payload_argument<SendActionUsage, SendActionUsage>(e));  // SendActionUsage::payloadArgument
  if (a.should_write(keys[327], false)) put_scalar(a, e, keys[327], read_receiver_argument<SendActionUsage, SendActionUsage>(e));  // SendActionUsage::receiverArgument
  if (a.should_write(keys[329], false)) put_scalar(a, e, keys[329], read_sender_argument<SendActionUsage, SendActionUsage>(e));  // SendActionUsage::senderArgument
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SendActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SendActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SendActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, SendActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, SendActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, SendActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, SendActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, SendActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, SendActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, SendActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, SendActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, SendActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, SendActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, SendActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, SendActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, SendActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, SendActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, SendActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, SendActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, SendActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, SendActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, SendActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, SendActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, SendActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, SendActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, SendActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, SendActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, SendActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, SendActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, SendActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, SendActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, SendActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, SendActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, SendActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_PerformActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, PerformActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, PerformActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, PerformActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, PerformActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, PerformActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, PerformActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, PerformActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, PerformActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, PerformActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, PerformActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, PerformActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, PerformActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, PerformActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, PerformActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, PerformActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, PerformActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, PerformActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, PerformActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, PerformActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, PerformActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, PerformActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, PerformActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, PerformActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, PerformActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, PerformActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, PerformActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, PerformActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, PerformActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, PerformActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, PerformActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, PerformActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, PerformActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, PerformActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, PerformActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, PerformActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[272], false)) put_scalar(a, e, keys[272], read_event_occurrence<EventOccurrenceUsageMixin, PerformActionUsage>(e));  // EventOccurrenceUsage::eventOccurrence
  if (a.should_write(keys[296], false)) put_scalar(a, e, keys[296], read_performed_action<PerformActionUsage, PerformActionUsage>(e));  // PerformActionUsage::performedAction
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, PerformActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, PerformActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, PerformActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, PerformActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, PerformActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, PerformActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, PerformActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, PerformActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, PerformActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, PerformActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, PerformActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, PerformActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, PerformActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, PerformActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, PerformActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, PerformActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, PerformActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, PerformActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, PerformActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, PerformActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, PerformActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, PerformActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, PerformActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, PerformActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, PerformActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, PerformActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, PerformActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, PerformActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, PerformActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, PerformActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, PerformActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, PerformActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, PerformActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, PerformActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_DecisionNode(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, DecisionNode>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, DecisionNode>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, DecisionNode>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, DecisionNode>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, DecisionNode>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, DecisionNode>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, DecisionNode>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, DecisionNode>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, DecisionNode>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, DecisionNode>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, DecisionNode>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, DecisionNode>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, DecisionNode>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, DecisionNode>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, DecisionNode>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, DecisionNode>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, DecisionNode>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, DecisionNode>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, DecisionNode>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, DecisionNode>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, DecisionNode>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, DecisionNode>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, DecisionNode>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, DecisionNode>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, DecisionNode>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, DecisionNode>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, DecisionNode>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, DecisionNode>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, DecisionNode>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, DecisionNode>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, DecisionNode>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, DecisionNode>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, DecisionNode>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, DecisionNode>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, DecisionNode>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, DecisionNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, DecisionNode>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, DecisionNode>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, DecisionNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, DecisionNode>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, DecisionNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, DecisionNode>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, DecisionNode>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, DecisionNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, DecisionNode>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, DecisionNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, DecisionNode>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, DecisionNode>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, DecisionNode>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, DecisionNode>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, DecisionNode>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, DecisionNode>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, DecisionNode>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, DecisionNode>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, DecisionNode>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, DecisionNode>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, DecisionNode>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, DecisionNode>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, DecisionNode>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, DecisionNode>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, DecisionNode>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, DecisionNode>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, DecisionNode>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, DecisionNode>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, DecisionNode>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, DecisionNode>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, DecisionNode>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, DecisionNode>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, DecisionNode>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_WhileLoopActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, WhileLoopActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, WhileLoopActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, WhileLoopActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, WhileLoopActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, WhileLoopActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, WhileLoopActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, WhileLoopActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, WhileLoopActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, WhileLoopActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, WhileLoopActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, WhileLoopActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, WhileLoopActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, WhileLoopActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, WhileLoopActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, WhileLoopActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, WhileLoopActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, WhileLoopActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, WhileLoopActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, WhileLoopActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, WhileLoopActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, WhileLoopActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, WhileLoopActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, WhileLoopActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, WhileLoopActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, WhileLoopActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, WhileLoopActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, WhileLoopActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, WhileLoopActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, WhileLoopActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, WhileLoopActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, WhileLoopActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, WhileLoopActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, WhileLoopActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, WhileLoopActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, WhileLoopActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[287], false)) put_scalar(a, e, keys[287], read_body_action<LoopActionUsage, WhileLoopActionUsage>(e));  // LoopActionUsage::bodyAction
  if (a.should_write(keys[413], false)) put_scalar(a, e, keys[413], read_until_argument<WhileLoopActionUsage, WhileLoopActionUsage>(e));  // WhileLoopActionUsage::untilArgument
  if (a.should_write(keys[412], false)) put_scalar(a, e, keys[412], read_while_argument<WhileLoopActionUsage, WhileLoopActionUsage>(e));  // WhileLoopActionUsage::whileArgument
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, WhileLoopActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, WhileLoopActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, WhileLoopActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, WhileLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, WhileLoopActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, WhileLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, WhileLoopActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, WhileLoopActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, WhileLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, WhileLoopActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, WhileLoopActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, WhileLoopActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, WhileLoopActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, WhileLoopActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, WhileLoopActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, WhileLoopActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, WhileLoopActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, WhileLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, WhileLoopActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, WhileLoopActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, WhileLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, WhileLoopActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, WhileLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, WhileLoopActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_MembershipExpose(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MembershipExpose>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MembershipExpose>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MembershipExpose>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MembershipExpose>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MembershipExpose>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, MembershipExpose>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, MembershipExpose>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[35], false)) put_scalar(a, e, keys[35], read_import_owning_namespace<Import, MembershipExpose>(e));  // Import::importOwningNamespace
  if (a.should_write(keys[36], false)) put_scalar(a, e, keys[36], read_imported_element<Import, MembershipExpose>(e));  // Import::importedElement
  if (a.should_write(keys[34], false)) put_scalar(a, e, keys[34], read_is_import_all<Import, MembershipExpose>(e));  // Import::isImportAll
  if (a.should_write(keys[33], false)) put_scalar(a, e, keys[33], read_is_recursive<Import, MembershipExpose>(e));  // Import::isRecursive
  if (a.should_write(keys[32], false)) put_scalar(a, e, keys[32], read_visibility<Import, MembershipExpose>(e));  // Import::visibility
  if (a.should_write(keys[43], false)) put_scalar(a, e, keys[43], read_imported_membership<MembershipImport, MembershipExpose>(e));  // MembershipImport::importedMembership
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MembershipExpose>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MembershipExpose>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MembershipExpose>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, MembershipExpose>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, MembershipExpose>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, MembershipExpose>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_NamespaceExpose(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, NamespaceExpose>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, NamespaceExpose>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, NamespaceExpose>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, NamespaceExpose>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, NamespaceExpose>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, NamespaceExpose>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, NamespaceExpose>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[35], false)) put_scalar(a, e, keys[35], read_import_owning_namespace<Import, NamespaceExpose>(e));  // Import::importOwningNamespace
  if (a.should_write(keys[36], false)) put_scalar(a, e, keys[36], read_imported_element<Import, NamespaceExpose>(e));  // Import::importedElement
  if (a.should_write(keys[34], false)) put_scalar(a, e, keys[34], read_is_import_all<Import, NamespaceExpose>(e));  // Import::isImportAll
  if (a.should_write(keys[33], false)) put_scalar(a, e, keys[33], read_is_recursive<Import, NamespaceExpose>(e));  // Import::isRecursive
  if (a.should_write(keys[32], false)) put_scalar(a, e, keys[32], read_visibility<Import, NamespaceExpose>(e));  // Import::visibility
  if (a.should_write(keys[50], false)) put_scalar(a, e, keys[50], read_imported_namespace<NamespaceImport, NamespaceExpose>(e));  // NamespaceImport::importedNamespace
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, NamespaceExpose>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, NamespaceExpose>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, NamespaceExpose>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, NamespaceExpose>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, NamespaceExpose>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, NamespaceExpose>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ViewRenderingMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ViewRenderingMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ViewRenderingMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ViewRenderingMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ViewRenderingMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ViewRenderingMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ViewRenderingMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ViewRenderingMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ViewRenderingMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ViewRenderingMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ViewRenderingMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ViewRenderingMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ViewRenderingMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ViewRenderingMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ViewRenderingMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ViewRenderingMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ViewRenderingMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ViewRenderingMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, ViewRenderingMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, ViewRenderingMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[402], false)) put_scalar(a, e, keys[402], read_owned_rendering<ViewRenderingMembership, ViewRenderingMembership>(e));  // ViewRenderingMembership::ownedRendering
  if (a.should_write(keys[403], false)) put_scalar(a, e, keys[403], read_referenced_rendering<ViewRenderingMembership, ViewRenderingMembership>(e));  // ViewRenderingMembership::referencedRendering
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ViewRenderingMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ViewRenderingMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ViewRenderingMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ViewRenderingMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ViewRenderingMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ViewRenderingMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ConjugatedPortTyping(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, ConjugatedPortTyping>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, ConjugatedPortTyping>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, ConjugatedPortTyping>(e));  // Specialization::specific
  if (a.should_write(keys[109], false)) put_scalar(a, e, keys[109], read_owning_feature<FeatureTyping, ConjugatedPortTyping>(e));  // FeatureTyping::owningFeature
  if (a.should_write(keys[108], false)) put_scalar(a, e, keys[108], read_type<FeatureTyping, ConjugatedPortTyping>(e));  // FeatureTyping::type
  if (a.should_write(keys[107], false)) put_scalar(a, e, keys[107], read_typed_feature<FeatureTyping, ConjugatedPortTyping>(e));  // FeatureTyping::typedFeature
  if (a.should_write(keys[233], false)) put_scalar(a, e, keys[233], read_conjugated_port_definition<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // ConjugatedPortTyping::conjugatedPortDefinition
  if (a.should_write(keys[234], false)) put_scalar(a, e, keys[234], read_port_definition<ConjugatedPortTyping, ConjugatedPortTyping>(e));  // ConjugatedPortTyping::portDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<ConjugatedPortTyping, ConjugatedPortTyping>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<ConjugatedPortTyping, ConjugatedPortTyping>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ObjectiveMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ObjectiveMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ObjectiveMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ObjectiveMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ObjectiveMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ObjectiveMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ObjectiveMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ObjectiveMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ObjectiveMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ObjectiveMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ObjectiveMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ObjectiveMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ObjectiveMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ObjectiveMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ObjectiveMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ObjectiveMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ObjectiveMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ObjectiveMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, ObjectiveMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, ObjectiveMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[289], false)) put_scalar(a, e, keys[289], read_owned_objective_requirement<ObjectiveMembership, ObjectiveMembership>(e));  // ObjectiveMembership::ownedObjectiveRequirement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ObjectiveMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ObjectiveMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ObjectiveMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ObjectiveMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ObjectiveMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ObjectiveMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_StateDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, StateDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, StateDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, StateDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, StateDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, StateDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, StateDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, StateDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, StateDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, StateDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, StateDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, StateDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, StateDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[334], false)) put_scalar(a, e, keys[334], read_do_action<StateDefinition, StateDefinition>(e));  // StateDefinition::doAction
  if (a.should_write(keys[333], false)) put_scalar(a, e, keys[333], read_entry_action<StateDefinition, StateDefinition>(e));  // StateDefinition::entryAction
  if (a.should_write(keys[335], false)) put_scalar(a, e, keys[335], read_exit_action<StateDefinition, StateDefinition>(e));  // StateDefinition::exitAction
  if (a.should_write(keys[331], false)) put_scalar(a, e, keys[331], read_is_parallel<StateDefinition, StateDefinition>(e));  // StateDefinition::isParallel
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, StateDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, StateDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, StateDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, StateDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, StateDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, StateDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, StateDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, StateDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, StateDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, StateDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, StateDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, StateDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, StateDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, StateDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, StateDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, StateDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, StateDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, StateDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, StateDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, StateDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, StateDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, StateDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, StateDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[332], false)) put_list(a, e, keys[332], read_states<StateDefinition, StateDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // StateDefinition::state
}

void write_StateSubactionMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, StateSubactionMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, StateSubactionMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, StateSubactionMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, StateSubactionMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, StateSubactionMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, StateSubactionMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, StateSubactionMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, StateSubactionMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, StateSubactionMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, StateSubactionMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, StateSubactionMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, StateSubactionMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, StateSubactionMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, StateSubactionMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, StateSubactionMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, StateSubactionMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, StateSubactionMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, StateSubactionMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, StateSubactionMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[337], false)) put_scalar(a, e, keys[337], read_action<StateSubactionMembership, StateSubactionMembership>(e));  // StateSubactionMembership::action
  if (a.should_write(keys[336], false)) put_scalar(a, e, keys[336], read_kind<StateSubactionMembership, StateSubactionMembership>(e));  // StateSubactionMembership::kind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, StateSubactionMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, StateSubactionMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, StateSubactionMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, StateSubactionMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, StateSubactionMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, StateSubactionMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ExhibitStateUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ExhibitStateUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ExhibitStateUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ExhibitStateUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ExhibitStateUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ExhibitStateUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ExhibitStateUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ExhibitStateUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ExhibitStateUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ExhibitStateUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ExhibitStateUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ExhibitStateUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ExhibitStateUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ExhibitStateUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ExhibitStateUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ExhibitStateUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ExhibitStateUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ExhibitStateUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ExhibitStateUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ExhibitStateUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ExhibitStateUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ExhibitStateUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ExhibitStateUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ExhibitStateUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ExhibitStateUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ExhibitStateUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ExhibitStateUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ExhibitStateUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ExhibitStateUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ExhibitStateUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ExhibitStateUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ExhibitStateUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ExhibitStateUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ExhibitStateUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ExhibitStateUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ExhibitStateUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[272], false)) put_scalar(a, e, keys[272], read_event_occurrence<EventOccurrenceUsageMixin, ExhibitStateUsage>(e));  // EventOccurrenceUsage::eventOccurrence
  if (a.should_write(keys[296], false)) put_scalar(a, e, keys[296], read_performed_action<PerformActionUsageMixin, ExhibitStateUsage>(e));  // PerformActionUsage::performedAction
  if (a.should_write(keys[341], false)) put_scalar(a, e, keys[341], read_do_action<StateUsage, ExhibitStateUsage>(e));  // StateUsage::doAction
  if (a.should_write(keys[340], false)) put_scalar(a, e, keys[340], read_entry_action<StateUsage, ExhibitStateUsage>(e));  // StateUsage::entryAction
  if (a.should_write(keys[342], false)) put_scalar(a, e, keys[342], read_exit_action<StateUsage, ExhibitStateUsage>(e));  // StateUsage::exitAction
  if (a.should_write(keys[338], false)) put_scalar(a, e, keys[338], read_is_parallel<StateUsage, ExhibitStateUsage>(e));  // StateUsage::isParallel
  if (a.should_write(keys[273], false)) put_scalar(a, e, keys[273], read_exhibited_state<ExhibitStateUsage, ExhibitStateUsage>(e));  // ExhibitStateUsage::exhibitedState
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ExhibitStateUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ExhibitStateUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ExhibitStateUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ExhibitStateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ExhibitStateUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ExhibitStateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ExhibitStateUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ExhibitStateUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ExhibitStateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ExhibitStateUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ExhibitStateUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ExhibitStateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ExhibitStateUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ExhibitStateUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ExhibitStateUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ExhibitStateUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ExhibitStateUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ExhibitStateUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ExhibitStateUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ExhibitStateUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ExhibitStateUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ExhibitStateUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ExhibitStateUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ExhibitStateUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ExhibitStateUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ExhibitStateUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ExhibitStateUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ExhibitStateUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ExhibitStateUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ExhibitStateUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, ExhibitStateUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ExhibitStateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, ExhibitStateUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[339], false)) put_list(a, e, keys[339], read_state_definitions<StateUsage, ExhibitStateUsage>(e), false, KindSet::all(), KindSet::all());  // StateUsage::stateDefinition
}

void write_TransitionFeatureMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, TransitionFeatureMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, TransitionFeatureMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, TransitionFeatureMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, TransitionFeatureMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, TransitionFeatureMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, TransitionFeatureMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, TransitionFeatureMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, TransitionFeatureMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, TransitionFeatureMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, TransitionFeatureMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, TransitionFeatureMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, TransitionFeatureMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, TransitionFeatureMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, TransitionFeatureMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, TransitionFeatureMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, TransitionFeatureMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, TransitionFeatureMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, TransitionFeatureMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, TransitionFeatureMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[345], false)) put_scalar(a, e, keys[345], read_kind<TransitionFeatureMembership, TransitionFeatureMembership>(e));  // TransitionFeatureMembership::kind
  if (a.should_write(keys[346], false)) put_scalar(a, e, keys[346], read_transition_feature<TransitionFeatureMembership, TransitionFeatureMembership>(e));  // TransitionFeatureMembership::transitionFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, TransitionFeatureMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, TransitionFeatureMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, TransitionFeatureMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, TransitionFeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, TransitionFeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, TransitionFeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_IncludeUseCaseUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, IncludeUseCaseUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, IncludeUseCaseUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, IncludeUseCaseUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, IncludeUseCaseUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, IncludeUseCaseUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, IncludeUseCaseUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, IncludeUseCaseUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, IncludeUseCaseUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, IncludeUseCaseUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, IncludeUseCaseUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, IncludeUseCaseUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, IncludeUseCaseUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, IncludeUseCaseUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, IncludeUseCaseUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, IncludeUseCaseUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, IncludeUseCaseUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, IncludeUseCaseUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, IncludeUseCaseUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, IncludeUseCaseUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, IncludeUseCaseUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, IncludeUseCaseUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, IncludeUseCaseUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, IncludeUseCaseUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, IncludeUseCaseUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, IncludeUseCaseUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, IncludeUseCaseUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, IncludeUseCaseUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, IncludeUseCaseUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, IncludeUseCaseUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, IncludeUseCaseUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, IncludeUseCaseUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, IncludeUseCaseUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, IncludeUseCaseUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, IncludeUseCaseUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, IncludeUseCaseUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, IncludeUseCaseUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, IncludeUseCaseUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, IncludeUseCaseUsage>(e));  // Expression::result
  if (a.should_write(keys[222], false)) put_scalar(a, e, keys[222], read_calculation_definition<CalculationUsage, IncludeUseCaseUsage>(e));  // CalculationUsage::calculationDefinition
  if (a.should_write(keys[272], false)) put_scalar(a, e, keys[272], read_event_occurrence<EventOccurrenceUsageMixin, IncludeUseCaseUsage>(e));  // EventOccurrenceUsage::eventOccurrence
  if (a.should_write(keys[227], false)) put_scalar(a, e, keys[227], read_case_definition<CaseUsage, IncludeUseCaseUsage>(e));  // CaseUsage::caseDefinition
  if (a.should_write(keys[226], false)) put_scalar(a, e, keys[226], read_objective_requirement<CaseUsage, IncludeUseCaseUsage>(e));  // CaseUsage::objectiveRequirement
  if (a.should_write(keys[228], false)) put_scalar(a, e, keys[228], read_subject_parameter<CaseUsage, IncludeUseCaseUsage>(e));  // CaseUsage::subjectParameter
  if (a.should_write(keys[296], false)) put_scalar(a, e, keys[296], read_performed_action<PerformActionUsageMixin, IncludeUseCaseUsage>(e));  // PerformActionUsage::performedAction
  if (a.should_write(keys[392], false)) put_scalar(a, e, keys[392], read_use_case_definition<UseCaseUsage, IncludeUseCaseUsage>(e));  // UseCaseUsage::useCaseDefinition
  if (a.should_write(keys[283], false)) put_scalar(a, e, keys[283], read_use_case_included<IncludeUseCaseUsage, IncludeUseCaseUsage>(e));  // IncludeUseCaseUsage::useCaseIncluded
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, IncludeUseCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, IncludeUseCaseUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, IncludeUseCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, IncludeUseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, IncludeUseCaseUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, IncludeUseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, IncludeUseCaseUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, IncludeUseCaseUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, IncludeUseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, IncludeUseCaseUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, IncludeUseCaseUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, IncludeUseCaseUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, IncludeUseCaseUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, IncludeUseCaseUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, IncludeUseCaseUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, IncludeUseCaseUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, IncludeUseCaseUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, IncludeUseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, IncludeUseCaseUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, IncludeUseCaseUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, IncludeUseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, IncludeUseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], true)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, IncludeUseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[229], false)) put_list(a, e, keys[229], read_actor_parameters<CaseUsage, IncludeUseCaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseUsage::actorParameter
  if (a.should_write(keys[393], false)) put_list(a, e, keys[393], read_included_use_cases<UseCaseUsage, IncludeUseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::IncludeUseCaseUsage);  // UseCaseUsage::includedUseCase
}

void write_TerminateActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, TerminateActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, TerminateActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, TerminateActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, TerminateActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, TerminateActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, TerminateActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, TerminateActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, TerminateActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, TerminateActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, TerminateActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, TerminateActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, TerminateActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, TerminateActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, TerminateActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, TerminateActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, TerminateActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, TerminateActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, TerminateActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, TerminateActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, TerminateActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, TerminateActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, TerminateActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, TerminateActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, TerminateActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, TerminateActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, TerminateActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, TerminateActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, TerminateActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, TerminateActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, TerminateActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, TerminateActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, TerminateActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, TerminateActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, TerminateActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, TerminateActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[344], false)) put_scalar(a, e, keys[344], read_terminated_occurrence_argument<TerminateActionUsage, TerminateActionUsage>(e));  // TerminateActionUsage::terminatedOccurrenceArgument
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, TerminateActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, TerminateActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, TerminateActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, TerminateActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, TerminateActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, TerminateActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, TerminateActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, TerminateActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, TerminateActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, TerminateActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, TerminateActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, TerminateActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, TerminateActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, TerminateActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, TerminateActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, TerminateActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, TerminateActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, TerminateActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, TerminateActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, TerminateActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, TerminateActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, TerminateActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, TerminateActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, TerminateActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, TerminateActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, TerminateActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, TerminateActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, TerminateActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, TerminateActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, TerminateActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, TerminateActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, TerminateActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, TerminateActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, TerminateActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_IndexExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, IndexExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, IndexExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, IndexExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, IndexExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, IndexExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, IndexExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, IndexExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, IndexExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, IndexExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, IndexExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, IndexExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, IndexExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, IndexExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, IndexExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, IndexExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, IndexExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, IndexExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, IndexExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, IndexExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, IndexExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, IndexExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, IndexExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, IndexExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, IndexExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, IndexExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, IndexExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, IndexExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, IndexExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, IndexExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, IndexExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, IndexExpression>(e));  // InstantiationExpression::instantiatedType
  if (a.should_write(keys[199], false)) put_scalar(a, e, keys[199], read_operator_kind<OperatorExpression, IndexExpression>(e));  // OperatorExpression::operator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, IndexExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, IndexExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, IndexExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, IndexExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, IndexExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, IndexExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, IndexExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, IndexExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, IndexExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, IndexExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, IndexExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, IndexExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, IndexExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, IndexExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, IndexExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, IndexExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, IndexExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, IndexExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, IndexExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, IndexExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, IndexExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, IndexExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, IndexExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, IndexExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, IndexExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, IndexExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, IndexExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, IndexExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, IndexExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, IndexExpression>(e));  // InvocationExpression::operand
}

void write_CrossSubsetting(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<CrossSubsetting, CrossSubsetting>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<CrossSubsetting, CrossSubsetting>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<CrossSubsetting, CrossSubsetting>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<CrossSubsetting, CrossSubsetting>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<CrossSubsetting, CrossSubsetting>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<CrossSubsetting, CrossSubsetting>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<CrossSubsetting, CrossSubsetting>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, CrossSubsetting>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, CrossSubsetting>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, CrossSubsetting>(e));  // Specialization::specific
  if (a.should_write(keys[124], false)) put_scalar(a, e, keys[124], read_owning_feature<Subsetting, CrossSubsetting>(e));  // Subsetting::owningFeature
  if (a.should_write(keys[122], false)) put_scalar(a, e, keys[122], read_subsetted_feature<Subsetting, CrossSubsetting>(e));  // Subsetting::subsettedFeature
  if (a.should_write(keys[123], false)) put_scalar(a, e, keys[123], read_subsetting_feature<Subsetting, CrossSubsetting>(e));  // Subsetting::subsettingFeature
  if (a.should_write(keys[68], false)) put_scalar(a, e, keys[68], read_crossed_feature<CrossSubsetting, CrossSubsetting>(e));  // CrossSubsetting::crossedFeature
  if (a.should_write(keys[69], false)) put_scalar(a, e, keys[69], read_crossing_feature<CrossSubsetting, CrossSubsetting>(e));  // CrossSubsetting::crossingFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<CrossSubsetting, CrossSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<CrossSubsetting, CrossSubsetting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<CrossSubsetting, CrossSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<CrossSubsetting, CrossSubsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<CrossSubsetting, CrossSubsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<CrossSubsetting, CrossSubsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

}  // namespace vorlan::sysml::serde::generated
