// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Per-kind JSON writers (see tools/metaclasses/writers/serde_writers.py).

#include "sysml.serde/generated/writer_reads.hpp"

namespace vorlan::sysml::serde::generated {

namespace {
const std::span<const AttributeKey> keys = attribute_keys();
}  // namespace

void write_EnumerationUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, EnumerationUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, EnumerationUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, EnumerationUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, EnumerationUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, EnumerationUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, EnumerationUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, EnumerationUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, EnumerationUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, EnumerationUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, EnumerationUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, EnumerationUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, EnumerationUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, EnumerationUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, EnumerationUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, EnumerationUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, EnumerationUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, EnumerationUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, EnumerationUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, EnumerationUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, EnumerationUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, EnumerationUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, EnumerationUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, EnumerationUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, EnumerationUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, EnumerationUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, EnumerationUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, EnumerationUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, EnumerationUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, EnumerationUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, EnumerationUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, EnumerationUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, EnumerationUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[271], false)) put_scalar(a, e, keys[271], read_enumeration_definition<EnumerationUsage, EnumerationUsage>(e));  // EnumerationUsage::enumerationDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, EnumerationUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, EnumerationUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, EnumerationUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, EnumerationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, EnumerationUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, EnumerationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, EnumerationUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, EnumerationUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, EnumerationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, EnumerationUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, EnumerationUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, EnumerationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, EnumerationUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, EnumerationUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, EnumerationUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, EnumerationUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, EnumerationUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, EnumerationUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, EnumerationUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, EnumerationUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, EnumerationUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, EnumerationUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, EnumerationUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, EnumerationUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, EnumerationUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, EnumerationUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, EnumerationUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, EnumerationUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, EnumerationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, EnumerationUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, EnumerationUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[220], true)) put_list(a, e, keys[220], read_attribute_definitions<AttributeUsage, EnumerationUsage>(e), false, KindSet::all(), KindSet::all());  // AttributeUsage::attributeDefinition
}

void write_AttributeDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AttributeDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AttributeDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AttributeDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AttributeDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AttributeDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AttributeDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AttributeDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AttributeDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AttributeDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AttributeDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, AttributeDefinition>(e));  // Definition::isVariation
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AttributeDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AttributeDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AttributeDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AttributeDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AttributeDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AttributeDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AttributeDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AttributeDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AttributeDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AttributeDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AttributeDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AttributeDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AttributeDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AttributeDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AttributeDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AttributeDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AttributeDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AttributeDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AttributeDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AttributeDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, AttributeDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, AttributeDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, AttributeDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, AttributeDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_EnumerationDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, EnumerationDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, EnumerationDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, EnumerationDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, EnumerationDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, EnumerationDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, EnumerationDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, EnumerationDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, EnumerationDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, EnumerationDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, EnumerationDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, EnumerationDefinition>(e));  // Definition::isVariation
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, EnumerationDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, EnumerationDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, EnumerationDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, EnumerationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, EnumerationDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, EnumerationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, EnumerationDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, EnumerationDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, EnumerationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, EnumerationDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, EnumerationDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, EnumerationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, EnumerationDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, EnumerationDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, EnumerationDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, EnumerationDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, EnumerationDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, EnumerationDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, EnumerationDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, EnumerationDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, EnumerationDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, EnumerationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, EnumerationDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, EnumerationDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[270], false)) put_list(a, e, keys[270], read_enumerated_values<EnumerationDefinition, EnumerationDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::EnumerationUsage);  // EnumerationDefinition::enumeratedValue
}

void write_OccurrenceDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, OccurrenceDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, OccurrenceDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, OccurrenceDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, OccurrenceDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, OccurrenceDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, OccurrenceDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, OccurrenceDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, OccurrenceDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, OccurrenceDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, OccurrenceDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, OccurrenceDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, OccurrenceDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, OccurrenceDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, OccurrenceDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, OccurrenceDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, OccurrenceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, OccurrenceDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, OccurrenceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, OccurrenceDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, OccurrenceDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, OccurrenceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, OccurrenceDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, OccurrenceDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, OccurrenceDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, OccurrenceDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, OccurrenceDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, OccurrenceDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, OccurrenceDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, OccurrenceDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, OccurrenceDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, OccurrenceDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, OccurrenceDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, OccurrenceDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, OccurrenceDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, OccurrenceDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_ItemDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ItemDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ItemDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ItemDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ItemDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ItemDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ItemDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ItemDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ItemDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ItemDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ItemDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ItemDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ItemDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ItemDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ItemDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ItemDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ItemDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ItemDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ItemDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ItemDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ItemDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ItemDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ItemDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ItemDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ItemDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ItemDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ItemDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ItemDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ItemDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ItemDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ItemDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ItemDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ItemDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ItemDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ItemDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ItemDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ItemDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_PartDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, PartDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, PartDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, PartDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, PartDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, PartDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, PartDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, PartDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, PartDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, PartDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, PartDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, PartDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, PartDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, PartDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, PartDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, PartDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, PartDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, PartDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, PartDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, PartDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, PartDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, PartDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, PartDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, PartDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, PartDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, PartDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, PartDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, PartDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, PartDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, PartDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, PartDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, PartDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, PartDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, PartDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, PartDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, PartDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, PartDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_PortUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, PortUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, PortUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, PortUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, PortUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, PortUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, PortUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, PortUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, PortUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, PortUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, PortUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, PortUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, PortUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, PortUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, PortUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, PortUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, PortUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, PortUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, PortUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, PortUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, PortUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, PortUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, PortUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, PortUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, PortUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, PortUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, PortUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, PortUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, PortUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, PortUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, PortUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, PortUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, PortUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, PortUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, PortUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, PortUsage>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, PortUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, PortUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, PortUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, PortUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, PortUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, PortUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, PortUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, PortUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, PortUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, PortUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, PortUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, PortUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, PortUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, PortUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, PortUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, PortUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, PortUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, PortUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, PortUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, PortUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, PortUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, PortUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, PortUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, PortUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, PortUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, PortUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, PortUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, PortUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, PortUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, PortUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, PortUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, PortUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[300], false)) put_list(a, e, keys[300], read_port_definitions<PortUsage, PortUsage>(e), false, KindSet::all(), KindSet::all());  // PortUsage::portDefinition
}

void write_PortDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, PortDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, PortDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, PortDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, PortDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, PortDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, PortDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, PortDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, PortDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, PortDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, PortDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, PortDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, PortDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[299], false)) put_scalar(a, e, keys[299], read_conjugated_port_definition<PortDefinition, PortDefinition>(e));  // PortDefinition::conjugatedPortDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, PortDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, PortDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, PortDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, PortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, PortDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, PortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, PortDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, PortDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, PortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, PortDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, PortDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, PortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, PortDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, PortDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, PortDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, PortDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, PortDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, PortDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, PortDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, PortDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, PortDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, PortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, PortDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, PortDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_ConjugatedPortDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConjugatedPortDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConjugatedPortDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConjugatedPortDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConjugatedPortDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConjugatedPortDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConjugatedPortDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConjugatedPortDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConjugatedPortDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConjugatedPortDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConjugatedPortDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ConjugatedPortDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ConjugatedPortDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[299], false)) put_scalar(a, e, keys[299], read_conjugated_port_definition<PortDefinition, ConjugatedPortDefinition>(e));  // PortDefinition::conjugatedPortDefinition
  if (a.should_write(keys[231], false)) put_scalar(a, e, keys[231], read_original_port_definition<ConjugatedPortDefinition, ConjugatedPortDefinition>(e));  // ConjugatedPortDefinition::originalPortDefinition
  if (a.should_write(keys[232], false)) put_scalar(a, e, keys[232], read_owned_port_conjugator<ConjugatedPortDefinition, ConjugatedPortDefinition>(e));  // ConjugatedPortDefinition::ownedPortConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConjugatedPortDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConjugatedPortDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConjugatedPortDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConjugatedPortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConjugatedPortDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConjugatedPortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConjugatedPortDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConjugatedPortDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConjugatedPortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConjugatedPortDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConjugatedPortDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ConjugatedPortDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ConjugatedPortDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ConjugatedPortDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_PortConjugation(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<PortConjugation, PortConjugation>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<PortConjugation, PortConjugation>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<PortConjugation, PortConjugation>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<PortConjugation, PortConjugation>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<PortConjugation, PortConjugation>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<PortConjugation, PortConjugation>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<PortConjugation, PortConjugation>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[66], false)) put_scalar(a, e, keys[66], read_conjugated_type<Conjugation, PortConjugation>(e));  // Conjugation::conjugatedType
  if (a.should_write(keys[65], false)) put_scalar(a, e, keys[65], read_original_type<Conjugation, PortConjugation>(e));  // Conjugation::originalType
  if (a.should_write(keys[67], false)) put_scalar(a, e, keys[67], read_owning_type<Conjugation, PortConjugation>(e));  // Conjugation::owningType
  if (a.should_write(keys[298], false)) put_scalar(a, e, keys[298], read_conjugated_port_definition<PortConjugation, PortConjugation>(e));  // PortConjugation::conjugatedPortDefinition
  if (a.should_write(keys[297], false)) put_scalar(a, e, keys[297], read_original_port_definition<PortConjugation, PortConjugation>(e));  // PortConjugation::originalPortDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<PortConjugation, PortConjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<PortConjugation, PortConjugation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<PortConjugation, PortConjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<PortConjugation, PortConjugation>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<PortConjugation, PortConjugation>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<PortConjugation, PortConjugation>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ActionUsage>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, ActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, ActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_FlowUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FlowUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FlowUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FlowUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FlowUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FlowUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, FlowUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, FlowUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, FlowUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, FlowUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, FlowUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, FlowUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, FlowUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, FlowUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, FlowUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, FlowUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, FlowUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, FlowUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, FlowUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, FlowUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, FlowUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, FlowUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, FlowUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, FlowUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, FlowUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, FlowUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, FlowUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, FlowUsage>(e));  // Feature::owningType
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, FlowUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, FlowUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, FlowUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, FlowUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, FlowUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, FlowUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, FlowUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, FlowUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, FlowUsage>(e));  // Connector::sourceFeature
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsageMixin, FlowUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsageMixin, FlowUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsageMixin, FlowUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[181], false)) put_scalar(a, e, keys[181], read_payload_feature<FlowMixin, FlowUsage>(e));  // Flow::payloadFeature
  if (a.should_write(keys[179], false)) step_flow_end_feature<0>(a, e, keys[179]);  // Flow::sourceOutputFeature
  if (a.should_write(keys[178], false)) step_flow_end_feature<1>(a, e, keys[178]);  // Flow::targetInputFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FlowUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FlowUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FlowUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, FlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, FlowUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, FlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, FlowUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, FlowUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, FlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, FlowUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, FlowUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, FlowUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, FlowUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, FlowUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, FlowUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, FlowUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, FlowUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, FlowUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, FlowUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, FlowUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, FlowUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, FlowUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, FlowUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, FlowUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, FlowUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, FlowUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, FlowUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, FlowUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, FlowUsage>(e));  // Relationship::target
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, FlowUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, FlowUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, FlowUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, FlowUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsageMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[180], false)) put_list(a, e, keys[180], read_flow_ends<FlowMixin, FlowUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);  // Flow::flowEnd
  if (a.should_write(keys[182], false)) put_list(a, e, keys[182], read_interactions<FlowMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Flow::interaction
  if (a.should_write(keys[177], false)) put_list(a, e, keys[177], read_payload_types<FlowMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // Flow::payloadType
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsageMixin, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[275], false)) put_list(a, e, keys[275], read_flow_definitions<FlowUsage, FlowUsage>(e), false, KindSet::all(), KindSet::all());  // FlowUsage::flowDefinition
}

void write_AllocationUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AllocationUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AllocationUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AllocationUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AllocationUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AllocationUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AllocationUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AllocationUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AllocationUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AllocationUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AllocationUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, AllocationUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, AllocationUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, AllocationUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, AllocationUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, AllocationUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, AllocationUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, AllocationUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, AllocationUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, AllocationUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, AllocationUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, AllocationUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, AllocationUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, AllocationUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, AllocationUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, AllocationUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, AllocationUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, AllocationUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, AllocationUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, AllocationUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, AllocationUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, AllocationUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, AllocationUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsageMixin, AllocationUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsageMixin, AllocationUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsageMixin, AllocationUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, AllocationUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, AllocationUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, AllocationUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, AllocationUsage>(e));  // Connector::sourceFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AllocationUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AllocationUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AllocationUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AllocationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AllocationUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AllocationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AllocationUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AllocationUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AllocationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AllocationUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AllocationUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AllocationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AllocationUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AllocationUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AllocationUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AllocationUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AllocationUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AllocationUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AllocationUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AllocationUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, AllocationUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, AllocationUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, AllocationUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, AllocationUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, AllocationUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, AllocationUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, AllocationUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, AllocationUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, AllocationUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsageMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, AllocationUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, AllocationUsage>(e));  // Relationship::target
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsageMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, AllocationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, AllocationUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, AllocationUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[295], false)) put_list(a, e, keys[295], read_part_definitions<PartUsageMixin, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // PartUsage::partDefinition
  if (a.should_write(keys[236], false)) put_list(a, e, keys[236], read_connection_definitions<ConnectionUsage, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // ConnectionUsage::connectionDefinition
  if (a.should_write(keys[212], false)) put_list(a, e, keys[212], read_allocation_definitions<AllocationUsage, AllocationUsage>(e), false, KindSet::all(), KindSet::all());  // AllocationUsage::allocationDefinition
}

void write_ConnectionDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConnectionDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConnectionDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConnectionDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConnectionDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConnectionDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConnectionDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConnectionDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConnectionDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConnectionDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConnectionDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ConnectionDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, ConnectionDefinition>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, ConnectionDefinition>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ConnectionDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<AssociationMixin, ConnectionDefinition>(e));  // Association::sourceType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConnectionDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConnectionDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConnectionDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConnectionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConnectionDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConnectionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConnectionDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConnectionDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConnectionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConnectionDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConnectionDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConnectionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConnectionDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConnectionDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConnectionDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConnectionDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConnectionDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConnectionDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConnectionDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConnectionDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ConnectionDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ConnectionDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ConnectionDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, ConnectionDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, ConnectionDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, ConnectionDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<AssociationMixin, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<AssociationMixin, ConnectionDefinition>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<AssociationMixin, ConnectionDefinition>(e));  // Association::targetType
  if (a.should_write(keys[235], false)) put_list(a, e, keys[235], read_connection_ends<ConnectionDefinition, ConnectionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // ConnectionDefinition::connectionEnd
}

void write_AllocationDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AllocationDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AllocationDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AllocationDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AllocationDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AllocationDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AllocationDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AllocationDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AllocationDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AllocationDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AllocationDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, AllocationDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, AllocationDefinition>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, AllocationDefinition>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, AllocationDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<AssociationMixin, AllocationDefinition>(e));  // Association::sourceType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AllocationDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AllocationDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AllocationDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AllocationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AllocationDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AllocationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AllocationDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AllocationDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AllocationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AllocationDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AllocationDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AllocationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AllocationDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AllocationDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AllocationDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AllocationDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AllocationDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AllocationDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AllocationDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AllocationDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, AllocationDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, AllocationDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, AllocationDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, AllocationDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, AllocationDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, AllocationDefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<AssociationMixin, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<AssociationMixin, AllocationDefinition>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<AssociationMixin, AllocationDefinition>(e));  // Association::targetType
  if (a.should_write(keys[235], false)) put_list(a, e, keys[235], read_connection_ends<ConnectionDefinition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // ConnectionDefinition::connectionEnd
  if (a.should_write(keys[211], false)) put_list(a, e, keys[211], read_allocations<AllocationDefinition, AllocationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // AllocationDefinition::allocation
}

void write_StateUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, StateUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, StateUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, StateUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, StateUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, StateUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, StateUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, StateUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, StateUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, StateUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, StateUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, StateUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, StateUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, StateUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, StateUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, StateUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, StateUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, StateUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, StateUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, StateUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, StateUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, StateUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, StateUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, StateUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, StateUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, StateUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, StateUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, StateUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, StateUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, StateUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, StateUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, StateUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, StateUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, StateUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, StateUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, StateUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[341], false)) put_scalar(a, e, keys[341], read_do_action<StateUsage, StateUsage>(e));  // StateUsage::doAction
  if (a.should_write(keys[340], false)) put_scalar(a, e, keys[340], read_entry_action<StateUsage, StateUsage>(e));  // StateUsage::entryAction
  if (a.should_write(keys[342], false)) put_scalar(a, e, keys[342], read_exit_action<StateUsage, StateUsage>(e));  // StateUsage::exitAction
  if (a.should_write(keys[338], false)) put_scalar(a, e, keys[338], read_is_parallel<StateUsage, StateUsage>(e));  // StateUsage::isParallel
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, StateUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, StateUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, StateUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, StateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, StateUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, StateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, StateUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, StateUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, StateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, StateUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, StateUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, StateUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, StateUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, StateUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, StateUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, StateUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, StateUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, StateUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, StateUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, StateUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, StateUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, StateUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, StateUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, StateUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, StateUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, StateUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, StateUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, StateUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, StateUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, StateUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, StateUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, StateUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, StateUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, StateUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[339], false)) put_list(a, e, keys[339], read_state_definitions<StateUsage, StateUsage>(e), false, KindSet::all(), KindSet::all());  // StateUsage::stateDefinition
}

void write_TransitionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, TransitionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, TransitionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, TransitionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, TransitionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, TransitionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, TransitionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, TransitionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, TransitionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, TransitionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, TransitionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, TransitionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, TransitionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, TransitionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, TransitionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, TransitionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, TransitionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, TransitionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, TransitionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, TransitionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, TransitionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, TransitionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, TransitionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, TransitionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, TransitionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, TransitionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, TransitionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, TransitionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, TransitionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, TransitionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, TransitionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, TransitionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, TransitionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, TransitionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, TransitionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, TransitionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[347], false)) put_scalar(a, e, keys[347], read_source<TransitionUsage, TransitionUsage>(e));  // TransitionUsage::source
  if (a.should_write(keys[352], false)) put_scalar(a, e, keys[352], read_succession<TransitionUsage, TransitionUsage>(e));  // TransitionUsage::succession
  if (a.should_write(keys[348], false)) put_scalar(a, e, keys[348], read_target<TransitionUsage, TransitionUsage>(e));  // TransitionUsage::target
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, TransitionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, TransitionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, TransitionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, TransitionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, TransitionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, TransitionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, TransitionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, TransitionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, TransitionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, TransitionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, TransitionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, TransitionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, TransitionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, TransitionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, TransitionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, TransitionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, TransitionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, TransitionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, TransitionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, TransitionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, TransitionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, TransitionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, TransitionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, TransitionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, TransitionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, TransitionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, TransitionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, TransitionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, TransitionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, TransitionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, TransitionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, TransitionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, TransitionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, TransitionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[351], false)) put_list(a, e, keys[351], read_effect_actions<TransitionUsage, TransitionUsage>(e), false, metamodel_kinds::TransitionFeatureMembership, metamodel_kinds::ActionUsage);  // TransitionUsage::effectAction
  if (a.should_write(keys[350], false)) put_list(a, e, keys[350], read_guard_expressions<TransitionUsage, TransitionUsage>(e), false, metamodel_kinds::TransitionFeatureMembership, metamodel_kinds::Expression);  // TransitionUsage::guardExpression
  if (a.should_write(keys[349], false)) put_list(a, e, keys[349], read_trigger_actions<TransitionUsage, TransitionUsage>(e), false, metamodel_kinds::TransitionFeatureMembership, metamodel_kinds::AcceptActionUsage);  // TransitionUsage::triggerAction
}

void write_AcceptActionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AcceptActionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AcceptActionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AcceptActionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AcceptActionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AcceptActionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AcceptActionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AcceptActionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AcceptActionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AcceptActionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AcceptActionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, AcceptActionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, AcceptActionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, AcceptActionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, AcceptActionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, AcceptActionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, AcceptActionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, AcceptActionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, AcceptActionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, AcceptActionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, AcceptActionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, AcceptActionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, AcceptActionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, AcceptActionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, AcceptActionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, AcceptActionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, AcceptActionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, AcceptActionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, AcceptActionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, AcceptActionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, AcceptActionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, AcceptActionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, AcceptActionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, AcceptActionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, AcceptActionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, AcceptActionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[207], false)) put_scalar(a, e, keys[207], read_payload_argument<AcceptActionUsage, AcceptActionUsage>(e));  // AcceptActionUsage::payloadArgument
  if (a.should_write(keys[206], false)) put_scalar(a, e, keys[206], read_payload_parameter<AcceptActionUsage, AcceptActionUsage>(e));  // AcceptActionUsage::payloadParameter
  if (a.should_write(keys[205], false)) put_scalar(a, e, keys[205], read_receiver_argument<AcceptActionUsage, AcceptActionUsage>(e));  // AcceptActionUsage::receiverArgument
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AcceptActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AcceptActionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AcceptActionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AcceptActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AcceptActionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AcceptActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AcceptActionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AcceptActionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AcceptActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AcceptActionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AcceptActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AcceptActionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AcceptActionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AcceptActionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AcceptActionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AcceptActionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AcceptActionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AcceptActionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AcceptActionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AcceptActionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, AcceptActionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, AcceptActionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, AcceptActionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, AcceptActionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, AcceptActionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, AcceptActionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, AcceptActionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, AcceptActionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, AcceptActionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, AcceptActionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, AcceptActionUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, AcceptActionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, AcceptActionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], false)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, AcceptActionUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_CalculationUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, CalculationUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, CalculationUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, CalculationUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, CalculationUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, CalculationUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, CalculationUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, CalculationUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, CalculationUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, CalculationUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, CalculationUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, CalculationUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, CalculationUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, CalculationUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, CalculationUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, CalculationUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, CalculationUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, CalculationUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, CalculationUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, CalculationUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, CalculationUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, CalculationUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, CalculationUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, CalculationUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, CalculationUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, CalculationUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, CalculationUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, CalculationUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, CalculationUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, CalculationUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, CalculationUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, CalculationUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, CalculationUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, CalculationUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, CalculationUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, CalculationUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, CalculationUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, CalculationUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, CalculationUsage>(e));  // Expression::result
  if (a.should_write(keys[222], false)) put_scalar(a, e, keys[222], read_calculation_definition<CalculationUsage, CalculationUsage>(e));  // CalculationUsage::calculationDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, CalculationUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, CalculationUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, CalculationUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, CalculationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, CalculationUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, CalculationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, CalculationUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, CalculationUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, CalculationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, CalculationUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, CalculationUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, CalculationUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, CalculationUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, CalculationUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, CalculationUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, CalculationUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, CalculationUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, CalculationUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, CalculationUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, CalculationUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, CalculationUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, CalculationUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, CalculationUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, CalculationUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, CalculationUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, CalculationUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, CalculationUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, CalculationUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, CalculationUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, CalculationUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, CalculationUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, CalculationUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, CalculationUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], true)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, CalculationUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
}

void write_ConstraintUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConstraintUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConstraintUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConstraintUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConstraintUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConstraintUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConstraintUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConstraintUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConstraintUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConstraintUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConstraintUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ConstraintUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ConstraintUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ConstraintUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ConstraintUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ConstraintUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ConstraintUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ConstraintUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ConstraintUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ConstraintUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ConstraintUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ConstraintUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ConstraintUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ConstraintUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ConstraintUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ConstraintUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ConstraintUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ConstraintUsage>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, ConstraintUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, ConstraintUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, ConstraintUsage>(e));  // Expression::result
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ConstraintUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ConstraintUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ConstraintUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ConstraintUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ConstraintUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpressionMixin, ConstraintUsage>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ConstraintUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ConstraintUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ConstraintUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[237], false)) put_scalar(a, e, keys[237], read_constraint_definition<ConstraintUsage, ConstraintUsage>(e));  // ConstraintUsage::constraintDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConstraintUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConstraintUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConstraintUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConstraintUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConstraintUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConstraintUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConstraintUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConstraintUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConstraintUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConstraintUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConstraintUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConstraintUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConstraintUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConstraintUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConstraintUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConstraintUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConstraintUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ConstraintUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ConstraintUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ConstraintUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ConstraintUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ConstraintUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ConstraintUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ConstraintUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, ConstraintUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ConstraintUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ConstraintUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ConstraintUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ConstraintUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ConstraintUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
}

void write_RequirementUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, RequirementUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, RequirementUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, RequirementUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, RequirementUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, RequirementUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, RequirementUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, RequirementUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, RequirementUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, RequirementUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, RequirementUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, RequirementUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, RequirementUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, RequirementUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, RequirementUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, RequirementUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, RequirementUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, RequirementUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, RequirementUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, RequirementUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, RequirementUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, RequirementUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, RequirementUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, RequirementUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, RequirementUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, RequirementUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, RequirementUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, RequirementUsage>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, RequirementUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, RequirementUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, RequirementUsage>(e));  // Expression::result
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, RequirementUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, RequirementUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, RequirementUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, RequirementUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, RequirementUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpressionMixin, RequirementUsage>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, RequirementUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, RequirementUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, RequirementUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[237], false)) put_scalar(a, e, keys[237], read_constraint_definition<ConstraintUsage, RequirementUsage>(e));  // ConstraintUsage::constraintDefinition
  if (a.should_write(keys[314], false)) put_scalar(a, e, keys[314], read_req_id<RequirementUsage, RequirementUsage>(e));  // RequirementUsage::reqId
  if (a.should_write(keys[316], false)) put_scalar(a, e, keys[316], read_requirement_definition<RequirementUsage, RequirementUsage>(e));  // RequirementUsage::requirementDefinition
  if (a.should_write(keys[319], false)) put_scalar(a, e, keys[319], read_subject_parameter<RequirementUsage, RequirementUsage>(e));  // RequirementUsage::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, RequirementUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, RequirementUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, RequirementUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, RequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, RequirementUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, RequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, RequirementUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, RequirementUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, RequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, RequirementUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, RequirementUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, RequirementUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, RequirementUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, RequirementUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, RequirementUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, RequirementUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, RequirementUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, RequirementUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, RequirementUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, RequirementUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, RequirementUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, RequirementUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, RequirementUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, RequirementUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, RequirementUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, RequirementUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, RequirementUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, RequirementUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, RequirementUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, RequirementUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, RequirementUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, RequirementUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, RequirementUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[321], false)) put_list(a, e, keys[321], read_actor_parameters<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementUsage::actorParameter
  if (a.should_write(keys[318], false)) put_list(a, e, keys[318], read_assumed_constraints<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::assumedConstraint
  if (a.should_write(keys[320], false)) put_list(a, e, keys[320], read_framed_concerns<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementUsage::framedConcern
  if (a.should_write(keys[317], false)) put_list(a, e, keys[317], read_required_constraints<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::requiredConstraint
  if (a.should_write(keys[322], false)) put_list(a, e, keys[322], read_stakeholder_parameters<RequirementUsage, RequirementUsage>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementUsage::stakeholderParameter
  if (a.should_write(keys[315], false)) write_text_list(a, e, keys[315], read_texts<RequirementUsage, RequirementUsage>(e));  // RequirementUsage::text
}

void write_ConstraintDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConstraintDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConstraintDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConstraintDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConstraintDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConstraintDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConstraintDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConstraintDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConstraintDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConstraintDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConstraintDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, ConstraintDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, ConstraintDefinition>(e));  // Function::result
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ConstraintDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ConstraintDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConstraintDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConstraintDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConstraintDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConstraintDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConstraintDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConstraintDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConstraintDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConstraintDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConstraintDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConstraintDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConstraintDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConstraintDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConstraintDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConstraintDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConstraintDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConstraintDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConstraintDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConstraintDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConstraintDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConstraintDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ConstraintDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ConstraintDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ConstraintDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ConstraintDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_RequirementDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, RequirementDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, RequirementDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, RequirementDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, RequirementDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, RequirementDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, RequirementDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, RequirementDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, RequirementDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, RequirementDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, RequirementDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, RequirementDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, RequirementDefinition>(e));  // Function::result
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, RequirementDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, RequirementDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[306], false)) put_scalar(a, e, keys[306], read_req_id<RequirementDefinition, RequirementDefinition>(e));  // RequirementDefinition::reqId
  if (a.should_write(keys[308], false)) put_scalar(a, e, keys[308], read_subject_parameter<RequirementDefinition, RequirementDefinition>(e));  // RequirementDefinition::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, RequirementDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, RequirementDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, RequirementDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, RequirementDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, RequirementDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, RequirementDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, RequirementDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, RequirementDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, RequirementDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, RequirementDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, RequirementDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, RequirementDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, RequirementDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, RequirementDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, RequirementDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, RequirementDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, RequirementDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, RequirementDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, RequirementDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, RequirementDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, RequirementDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, RequirementDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, RequirementDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, RequirementDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[309], false)) put_list(a, e, keys[309], read_actor_parameters<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementDefinition::actorParameter
  if (a.should_write(keys[311], false)) put_list(a, e, keys[311], read_assumed_constraints<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementDefinition::assumedConstraint
  if (a.should_write(keys[313], false)) put_list(a, e, keys[313], read_framed_concerns<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementDefinition::framedConcern
  if (a.should_write(keys[312], false)) put_list(a, e, keys[312], read_required_constraints<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementDefinition::requiredConstraint
  if (a.should_write(keys[310], false)) put_list(a, e, keys[310], read_stakeholder_parameters<RequirementDefinition, RequirementDefinition>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementDefinition::stakeholderParameter
  if (a.should_write(keys[307], false)) write_text_list(a, e, keys[307], read_texts<RequirementDefinition, RequirementDefinition>(e));  // RequirementDefinition::text
}

void write_ConcernUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConcernUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConcernUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConcernUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConcernUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConcernUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConcernUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConcernUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConcernUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConcernUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConcernUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ConcernUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ConcernUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ConcernUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ConcernUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ConcernUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ConcernUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ConcernUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ConcernUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ConcernUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ConcernUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ConcernUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ConcernUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ConcernUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ConcernUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ConcernUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ConcernUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ConcernUsage>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, ConcernUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, ConcernUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, ConcernUsage>(e));  // Expression::result
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ConcernUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ConcernUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ConcernUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ConcernUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ConcernUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpressionMixin, ConcernUsage>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ConcernUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ConcernUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ConcernUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[237], false)) put_scalar(a, e, keys[237], read_constraint_definition<ConstraintUsage, ConcernUsage>(e));  // ConstraintUsage::constraintDefinition
  if (a.should_write(keys[314], false)) put_scalar(a, e, keys[314], read_req_id<RequirementUsage, ConcernUsage>(e));  // RequirementUsage::reqId
  if (a.should_write(keys[316], false)) put_scalar(a, e, keys[316], read_requirement_definition<RequirementUsage, ConcernUsage>(e));  // RequirementUsage::requirementDefinition
  if (a.should_write(keys[319], false)) put_scalar(a, e, keys[319], read_subject_parameter<RequirementUsage, ConcernUsage>(e));  // RequirementUsage::subjectParameter
  if (a.should_write(keys[230], false)) put_scalar(a, e, keys[230], read_concern_definition<ConcernUsage, ConcernUsage>(e));  // ConcernUsage::concernDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConcernUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConcernUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConcernUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConcernUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConcernUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConcernUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConcernUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConcernUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConcernUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConcernUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConcernUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConcernUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConcernUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConcernUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConcernUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConcernUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConcernUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConcernUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConcernUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConcernUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ConcernUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ConcernUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ConcernUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ConcernUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ConcernUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ConcernUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ConcernUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, ConcernUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ConcernUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ConcernUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ConcernUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ConcernUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ConcernUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[321], false)) put_list(a, e, keys[321], read_actor_parameters<RequirementUsage, ConcernUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementUsage::actorParameter
  if (a.should_write(keys[318], false)) put_list(a, e, keys[318], read_assumed_constraints<RequirementUsage, ConcernUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::assumedConstraint
  if (a.should_write(keys[320], false)) put_list(a, e, keys[320], read_framed_concerns<RequirementUsage, ConcernUsage>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementUsage::framedConcern
  if (a.should_write(keys[317], false)) put_list(a, e, keys[317], read_required_constraints<RequirementUsage, ConcernUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::requiredConstraint
  if (a.should_write(keys[322], false)) put_list(a, e, keys[322], read_stakeholder_parameters<RequirementUsage, ConcernUsage>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementUsage::stakeholderParameter
  if (a.should_write(keys[315], false)) write_text_list(a, e, keys[315], read_texts<RequirementUsage, ConcernUsage>(e));  // RequirementUsage::text
}

void write_ConcernDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConcernDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConcernDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConcernDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConcernDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConcernDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConcernDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConcernDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConcernDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConcernDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConcernDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, ConcernDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, ConcernDefinition>(e));  // Function::result
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ConcernDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ConcernDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[306], false)) put_scalar(a, e, keys[306], read_req_id<RequirementDefinition, ConcernDefinition>(e));  // RequirementDefinition::reqId
  if (a.should_write(keys[308], false)) put_scalar(a, e, keys[308], read_subject_parameter<RequirementDefinition, ConcernDefinition>(e));  // RequirementDefinition::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConcernDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConcernDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConcernDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConcernDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConcernDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConcernDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConcernDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConcernDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConcernDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConcernDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConcernDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConcernDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConcernDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConcernDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConcernDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConcernDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConcernDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConcernDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConcernDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConcernDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ConcernDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ConcernDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ConcernDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ConcernDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[309], false)) put_list(a, e, keys[309], read_actor_parameters<RequirementDefinition, ConcernDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementDefinition::actorParameter
  if (a.should_write(keys[311], false)) put_list(a, e, keys[311], read_assumed_constraints<RequirementDefinition, ConcernDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementDefinition::assumedConstraint
  if (a.should_write(keys[313], false)) put_list(a, e, keys[313], read_framed_concerns<RequirementDefinition, ConcernDefinition>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementDefinition::framedConcern
  if (a.should_write(keys[312], false)) put_list(a, e, keys[312], read_required_constraints<RequirementDefinition, ConcernDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementDefinition::requiredConstraint
  if (a.should_write(keys[310], false)) put_list(a, e, keys[310], read_stakeholder_parameters<RequirementDefinition, ConcernDefinition>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementDefinition::stakeholderParameter
  if (a.should_write(keys[307], false)) write_text_list(a, e, keys[307], read_texts<RequirementDefinition, ConcernDefinition>(e));  // RequirementDefinition::text
}

void write_CaseUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, CaseUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, CaseUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, CaseUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, CaseUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, CaseUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, CaseUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, CaseUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, CaseUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, CaseUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, CaseUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, CaseUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, CaseUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, CaseUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, CaseUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, CaseUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, CaseUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, CaseUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, CaseUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, CaseUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, CaseUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, CaseUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, CaseUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, CaseUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, CaseUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, CaseUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, CaseUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, CaseUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, CaseUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, CaseUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, CaseUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, CaseUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, CaseUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, CaseUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, CaseUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, CaseUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, CaseUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, CaseUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, CaseUsage>(e));  // Expression::result
  if (a.should_write(keys[222], false)) put_scalar(a, e, keys[222], read_calculation_definition<CalculationUsage, CaseUsage>(e));  // CalculationUsage::calculationDefinition
  if (a.should_write(keys[227], false)) put_scalar(a, e, keys[227], read_case_definition<CaseUsage, CaseUsage>(e));  // CaseUsage::caseDefinition
  if (a.should_write(keys[226], false)) put_scalar(a, e, keys[226], read_objective_requirement<CaseUsage, CaseUsage>(e));  // CaseUsage::objectiveRequirement
  if (a.should_write(keys[228], false)) put_scalar(a, e, keys[228], read_subject_parameter<CaseUsage, CaseUsage>(e));  // CaseUsage::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, CaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, CaseUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, CaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, CaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, CaseUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, CaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, CaseUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, CaseUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, CaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, CaseUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, CaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, CaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, CaseUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, CaseUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, CaseUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, CaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, CaseUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, CaseUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, CaseUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, CaseUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, CaseUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, CaseUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, CaseUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, CaseUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, CaseUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, CaseUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, CaseUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, CaseUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, CaseUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, CaseUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, CaseUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, CaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, CaseUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], true)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, CaseUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[229], false)) put_list(a, e, keys[229], read_actor_parameters<CaseUsage, CaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseUsage::actorParameter
}

void write_ActionDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ActionDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ActionDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ActionDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ActionDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ActionDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ActionDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ActionDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ActionDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ActionDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ActionDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ActionDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ActionDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ActionDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ActionDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ActionDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ActionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ActionDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ActionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ActionDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ActionDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ActionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ActionDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ActionDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ActionDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ActionDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ActionDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ActionDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ActionDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ActionDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ActionDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ActionDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ActionDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ActionDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ActionDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ActionDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, ActionDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
}

void write_CalculationDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, CalculationDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, CalculationDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, CalculationDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, CalculationDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, CalculationDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, CalculationDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, CalculationDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, CalculationDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, CalculationDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, CalculationDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, CalculationDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, CalculationDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, CalculationDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, CalculationDefinition>(e));  // Function::result
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, CalculationDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, CalculationDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, CalculationDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, CalculationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, CalculationDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, CalculationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, CalculationDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, CalculationDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, CalculationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, CalculationDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, CalculationDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, CalculationDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, CalculationDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, CalculationDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, CalculationDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, CalculationDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, CalculationDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, CalculationDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, CalculationDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, CalculationDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, CalculationDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, CalculationDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, CalculationDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[221], false)) put_list(a, e, keys[221], read_calculations<CalculationDefinition, CalculationDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // CalculationDefinition::calculation
}

void write_CaseDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, CaseDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, CaseDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, CaseDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, CaseDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, CaseDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, CaseDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, CaseDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, CaseDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, CaseDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, CaseDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, CaseDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, CaseDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, CaseDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, CaseDefinition>(e));  // Function::result
  if (a.should_write(keys[223], false)) put_scalar(a, e, keys[223], read_objective_requirement<CaseDefinition, CaseDefinition>(e));  // CaseDefinition::objectiveRequirement
  if (a.should_write(keys[224], false)) put_scalar(a, e, keys[224], read_subject_parameter<CaseDefinition, CaseDefinition>(e));  // CaseDefinition::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, CaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, CaseDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, CaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, CaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, CaseDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, CaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, CaseDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, CaseDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, CaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, CaseDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, CaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, CaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, CaseDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, CaseDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, CaseDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, CaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, CaseDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, CaseDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, CaseDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, CaseDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, CaseDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, CaseDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, CaseDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[221], false)) put_list(a, e, keys[221], read_calculations<CalculationDefinition, CaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // CalculationDefinition::calculation
  if (a.should_write(keys[225], false)) put_list(a, e, keys[225], read_actor_parameters<CaseDefinition, CaseDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseDefinition::actorParameter
}

void write_AnalysisCaseUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AnalysisCaseUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AnalysisCaseUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AnalysisCaseUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AnalysisCaseUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AnalysisCaseUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AnalysisCaseUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AnalysisCaseUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AnalysisCaseUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AnalysisCaseUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AnalysisCaseUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, AnalysisCaseUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, AnalysisCaseUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, AnalysisCaseUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, AnalysisCaseUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, AnalysisCaseUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, AnalysisCaseUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, AnalysisCaseUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, AnalysisCaseUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, AnalysisCaseUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, AnalysisCaseUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, AnalysisCaseUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, AnalysisCaseUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, AnalysisCaseUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, AnalysisCaseUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, AnalysisCaseUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, AnalysisCaseUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, AnalysisCaseUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, AnalysisCaseUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, AnalysisCaseUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, AnalysisCaseUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, AnalysisCaseUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, AnalysisCaseUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, AnalysisCaseUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, AnalysisCaseUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, AnalysisCaseUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, AnalysisCaseUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, AnalysisCaseUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, AnalysisCaseUsage>(e));  // Expression::result
  if (a.should_write(keys[222], false)) put_scalar(a, e, keys[222], read_calculation_definition<CalculationUsage, AnalysisCaseUsage>(e));  // CalculationUsage::calculationDefinition
  if (a.should_write(keys[227], false)) put_scalar(a, e, keys[227], read_case_definition<CaseUsage, AnalysisCaseUsage>(e));  // CaseUsage::caseDefinition
  if (a.should_write(keys[226], false)) put_scalar(a, e, keys[226], read_objective_requirement<CaseUsage, AnalysisCaseUsage>(e));  // CaseUsage::objectiveRequirement
  if (a.should_write(keys[228], false)) put_scalar(a, e, keys[228], read_subject_parameter<CaseUsage, AnalysisCaseUsage>(e));  // CaseUsage::subjectParameter
  if (a.should_write(keys[214], false)) put_scalar(a, e, keys[214], read_analysis_case_definition<AnalysisCaseUsage, AnalysisCaseUsage>(e));  // AnalysisCaseUsage::analysisCaseDefinition
  if (a.should_write(keys[215], false)) put_scalar(a, e, keys[215], read_result_expression<AnalysisCaseUsage, AnalysisCaseUsage>(e));  // AnalysisCaseUsage::resultExpression
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AnalysisCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AnalysisCaseUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AnalysisCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AnalysisCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AnalysisCaseUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AnalysisCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AnalysisCaseUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AnalysisCaseUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AnalysisCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AnalysisCaseUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AnalysisCaseUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, AnalysisCaseUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, AnalysisCaseUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, AnalysisCaseUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, AnalysisCaseUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, AnalysisCaseUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, AnalysisCaseUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, AnalysisCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, AnalysisCaseUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, AnalysisCaseUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, AnalysisCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, AnalysisCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, AnalysisCaseUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], true)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, AnalysisCaseUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[229], false)) put_list(a, e, keys[229], read_actor_parameters<CaseUsage, AnalysisCaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseUsage::actorParameter
}

void write_AnalysisCaseDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AnalysisCaseDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AnalysisCaseDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AnalysisCaseDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AnalysisCaseDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AnalysisCaseDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AnalysisCaseDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AnalysisCaseDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AnalysisCaseDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AnalysisCaseDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AnalysisCaseDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, AnalysisCaseDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, AnalysisCaseDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, AnalysisCaseDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, AnalysisCaseDefinition>(e));  // Function::result
  if (a.should_write(keys[223], false)) put_scalar(a, e, keys[223], read_objective_requirement<CaseDefinition, AnalysisCaseDefinition>(e));  // CaseDefinition::objectiveRequirement
  if (a.should_write(keys[224], false)) put_scalar(a, e, keys[224], read_subject_parameter<CaseDefinition, AnalysisCaseDefinition>(e));  // CaseDefinition::subjectParameter
  if (a.should_write(keys[213], false)) put_scalar(a, e, keys[213], read_result_expression<AnalysisCaseDefinition, AnalysisCaseDefinition>(e));  // AnalysisCaseDefinition::resultExpression
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AnalysisCaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AnalysisCaseDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AnalysisCaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AnalysisCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AnalysisCaseDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AnalysisCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AnalysisCaseDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AnalysisCaseDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AnalysisCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AnalysisCaseDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AnalysisCaseDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, AnalysisCaseDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, AnalysisCaseDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, AnalysisCaseDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[221], false)) put_list(a, e, keys[221], read_calculations<CalculationDefinition, AnalysisCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // CalculationDefinition::calculation
  if (a.should_write(keys[225], false)) put_list(a, e, keys[225], read_actor_parameters<CaseDefinition, AnalysisCaseDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseDefinition::actorParameter
}

void write_VerificationCaseUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, VerificationCaseUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, VerificationCaseUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, VerificationCaseUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, VerificationCaseUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, VerificationCaseUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, VerificationCaseUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, VerificationCaseUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, VerificationCaseUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, VerificationCaseUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, VerificationCaseUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, VerificationCaseUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, VerificationCaseUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, VerificationCaseUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, VerificationCaseUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, VerificationCaseUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, VerificationCaseUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, VerificationCaseUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, VerificationCaseUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, VerificationCaseUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, VerificationCaseUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, VerificationCaseUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, VerificationCaseUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, VerificationCaseUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, VerificationCaseUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, VerificationCaseUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, VerificationCaseUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, VerificationCaseUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, VerificationCaseUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, VerificationCaseUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, VerificationCaseUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, VerificationCaseUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, VerificationCaseUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, VerificationCaseUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, VerificationCaseUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, VerificationCaseUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, VerificationCaseUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, VerificationCaseUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, VerificationCaseUsage>(e));  // Expression::result
  if (a.should_write(keys[222], false)) put_scalar(a, e, keys[222], read_calculation_definition<CalculationUsage, VerificationCaseUsage>(e));  // CalculationUsage::calculationDefinition
  if (a.should_write(keys[227], false)) put_scalar(a, e, keys[227], read_case_definition<CaseUsage, VerificationCaseUsage>(e));  // CaseUsage::caseDefinition
  if (a.should_write(keys[226], false)) put_scalar(a, e, keys[226], read_objective_requirement<CaseUsage, VerificationCaseUsage>(e));  // CaseUsage::objectiveRequirement
  if (a.should_write(keys[228], false)) put_scalar(a, e, keys[228], read_subject_parameter<CaseUsage, VerificationCaseUsage>(e));  // CaseUsage::subjectParameter
  if (a.should_write(keys[396], false)) put_scalar(a, e, keys[396], read_verification_case_definition<VerificationCaseUsage, VerificationCaseUsage>(e));  // VerificationCaseUsage::verificationCaseDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, VerificationCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, VerificationCaseUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, VerificationCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, VerificationCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, VerificationCaseUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, VerificationCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, VerificationCaseUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, VerificationCaseUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, VerificationCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, VerificationCaseUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, VerificationCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, VerificationCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, VerificationCaseUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, VerificationCaseUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, VerificationCaseUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, VerificationCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, VerificationCaseUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, VerificationCaseUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, VerificationCaseUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, VerificationCaseUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, VerificationCaseUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, VerificationCaseUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, VerificationCaseUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, VerificationCaseUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, VerificationCaseUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, VerificationCaseUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, VerificationCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, VerificationCaseUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, VerificationCaseUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, VerificationCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, VerificationCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, VerificationCaseUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], true)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, VerificationCaseUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[229], false)) put_list(a, e, keys[229], read_actor_parameters<CaseUsage, VerificationCaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseUsage::actorParameter
  if (a.should_write(keys[397], false)) put_list(a, e, keys[397], read_verified_requirements<VerificationCaseUsage, VerificationCaseUsage>(e), false, metamodel_kinds::RequirementVerificationMembership, metamodel_kinds::RequirementUsage);  // VerificationCaseUsage::verifiedRequirement
}

void write_VerificationCaseDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, VerificationCaseDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, VerificationCaseDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, VerificationCaseDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, VerificationCaseDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, VerificationCaseDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, VerificationCaseDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, VerificationCaseDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, VerificationCaseDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, VerificationCaseDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, VerificationCaseDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, VerificationCaseDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, VerificationCaseDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, VerificationCaseDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, VerificationCaseDefinition>(e));  // Function::result
  if (a.should_write(keys[223], false)) put_scalar(a, e, keys[223], read_objective_requirement<CaseDefinition, VerificationCaseDefinition>(e));  // CaseDefinition::objectiveRequirement
  if (a.should_write(keys[224], false)) put_scalar(a, e, keys[224], read_subject_parameter<CaseDefinition, VerificationCaseDefinition>(e));  // CaseDefinition::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, VerificationCaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, VerificationCaseDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, VerificationCaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, VerificationCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, VerificationCaseDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, VerificationCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, VerificationCaseDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, VerificationCaseDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, VerificationCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, VerificationCaseDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, VerificationCaseDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, VerificationCaseDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, VerificationCaseDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, VerificationCaseDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[221], false)) put_list(a, e, keys[221], read_calculations<CalculationDefinition, VerificationCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // CalculationDefinition::calculation
  if (a.should_write(keys[225], false)) put_list(a, e, keys[225], read_actor_parameters<CaseDefinition, VerificationCaseDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseDefinition::actorParameter
  if (a.should_write(keys[395], false)) put_list(a, e, keys[395], read_verified_requirements<VerificationCaseDefinition, VerificationCaseDefinition>(e), false, metamodel_kinds::RequirementVerificationMembership, metamodel_kinds::RequirementUsage);  // VerificationCaseDefinition::verifiedRequirement
}

void write_UseCaseUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, UseCaseUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, UseCaseUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, UseCaseUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, UseCaseUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, UseCaseUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, UseCaseUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, UseCaseUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, UseCaseUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, UseCaseUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, UseCaseUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, UseCaseUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, UseCaseUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, UseCaseUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, UseCaseUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, UseCaseUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, UseCaseUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, UseCaseUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, UseCaseUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, UseCaseUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, UseCaseUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, UseCaseUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, UseCaseUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, UseCaseUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, UseCaseUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, UseCaseUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, UseCaseUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, UseCaseUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, UseCaseUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, UseCaseUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, UseCaseUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, UseCaseUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, UseCaseUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, UseCaseUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, UseCaseUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, UseCaseUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, UseCaseUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, UseCaseUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, UseCaseUsage>(e));  // Expression::result
  if (a.should_write(keys[222], false)) put_scalar(a, e, keys[222], read_calculation_definition<CalculationUsage, UseCaseUsage>(e));  // CalculationUsage::calculationDefinition
  if (a.should_write(keys[227], false)) put_scalar(a, e, keys[227], read_case_definition<CaseUsage, UseCaseUsage>(e));  // CaseUsage::caseDefinition
  if (a.should_write(keys[226], false)) put_scalar(a, e, keys[226], read_objective_requirement<CaseUsage, UseCaseUsage>(e));  // CaseUsage::objectiveRequirement
  if (a.should_write(keys[228], false)) put_scalar(a, e, keys[228], read_subject_parameter<CaseUsage, UseCaseUsage>(e));  // CaseUsage::subjectParameter
  if (a.should_write(keys[392], false)) put_scalar(a, e, keys[392], read_use_case_definition<UseCaseUsage, UseCaseUsage>(e));  // UseCaseUsage::useCaseDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, UseCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, UseCaseUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, UseCaseUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, UseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, UseCaseUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, UseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, UseCaseUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, UseCaseUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, UseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, UseCaseUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, UseCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, UseCaseUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, UseCaseUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, UseCaseUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, UseCaseUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, UseCaseUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, UseCaseUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, UseCaseUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, UseCaseUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, UseCaseUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, UseCaseUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, UseCaseUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, UseCaseUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, UseCaseUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, UseCaseUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, UseCaseUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, UseCaseUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, UseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, UseCaseUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, UseCaseUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, UseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, UseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[209], true)) put_list(a, e, keys[209], read_action_definitions<ActionUsage, UseCaseUsage>(e), false, KindSet::all(), KindSet::all());  // ActionUsage::actionDefinition
  if (a.should_write(keys[229], false)) put_list(a, e, keys[229], read_actor_parameters<CaseUsage, UseCaseUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseUsage::actorParameter
  if (a.should_write(keys[393], false)) put_list(a, e, keys[393], read_included_use_cases<UseCaseUsage, UseCaseUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::IncludeUseCaseUsage);  // UseCaseUsage::includedUseCase
}

void write_UseCaseDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, UseCaseDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, UseCaseDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, UseCaseDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, UseCaseDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, UseCaseDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, UseCaseDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, UseCaseDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, UseCaseDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, UseCaseDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, UseCaseDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, UseCaseDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, UseCaseDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, UseCaseDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, UseCaseDefinition>(e));  // Function::result
  if (a.should_write(keys[223], false)) put_scalar(a, e, keys[223], read_objective_requirement<CaseDefinition, UseCaseDefinition>(e));  // CaseDefinition::objectiveRequirement
  if (a.should_write(keys[224], false)) put_scalar(a, e, keys[224], read_subject_parameter<CaseDefinition, UseCaseDefinition>(e));  // CaseDefinition::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, UseCaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, UseCaseDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, UseCaseDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, UseCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, UseCaseDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, UseCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, UseCaseDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, UseCaseDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, UseCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, UseCaseDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, UseCaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, UseCaseDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, UseCaseDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, UseCaseDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, UseCaseDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, UseCaseDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, UseCaseDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, UseCaseDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, UseCaseDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, UseCaseDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, UseCaseDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, UseCaseDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, UseCaseDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[208], false)) put_list(a, e, keys[208], read_actions<ActionDefinition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // ActionDefinition::action
  if (a.should_write(keys[221], false)) put_list(a, e, keys[221], read_calculations<CalculationDefinition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // CalculationDefinition::calculation
  if (a.should_write(keys[225], false)) put_list(a, e, keys[225], read_actor_parameters<CaseDefinition, UseCaseDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // CaseDefinition::actorParameter
  if (a.should_write(keys[391], false)) put_list(a, e, keys[391], read_included_use_cases<UseCaseDefinition, UseCaseDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::IncludeUseCaseUsage);  // UseCaseDefinition::includedUseCase
}

void write_ViewUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ViewUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ViewUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ViewUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ViewUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ViewUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ViewUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ViewUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ViewUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ViewUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ViewUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ViewUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ViewUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ViewUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ViewUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ViewUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ViewUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ViewUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ViewUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ViewUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ViewUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ViewUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ViewUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ViewUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ViewUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ViewUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ViewUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ViewUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ViewUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ViewUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ViewUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ViewUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ViewUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ViewUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ViewUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ViewUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[404], false)) put_scalar(a, e, keys[404], read_view_definition<ViewUsage, ViewUsage>(e));  // ViewUsage::viewDefinition
  if (a.should_write(keys[407], false)) put_scalar(a, e, keys[407], read_view_rendering<ViewUsage, ViewUsage>(e));  // ViewUsage::viewRendering
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ViewUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ViewUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ViewUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ViewUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ViewUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ViewUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ViewUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ViewUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ViewUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ViewUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ViewUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ViewUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ViewUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ViewUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ViewUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ViewUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ViewUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ViewUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ViewUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ViewUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ViewUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ViewUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ViewUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ViewUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ViewUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ViewUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ViewUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ViewUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ViewUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ViewUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ViewUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsage, ViewUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
  if (a.should_write(keys[295], true)) put_list(a, e, keys[295], read_part_definitions<PartUsage, ViewUsage>(e), false, KindSet::all(), KindSet::all());  // PartUsage::partDefinition
  if (a.should_write(keys[406], false)) put_list(a, e, keys[406], read_exposed_elements<ViewUsage, ViewUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // ViewUsage::exposedElement
  if (a.should_write(keys[405], false)) put_list(a, e, keys[405], read_satisfied_viewpoints<ViewUsage, ViewUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // ViewUsage::satisfiedViewpoint
  if (a.should_write(keys[408], false)) put_list(a, e, keys[408], read_view_conditions<ViewUsage, ViewUsage>(e), false, metamodel_kinds::ElementFilterMembership, metamodel_kinds::Expression);  // ViewUsage::viewCondition
}

void write_ViewDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ViewDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ViewDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ViewDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ViewDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ViewDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ViewDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ViewDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ViewDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ViewDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ViewDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ViewDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ViewDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[400], false)) put_scalar(a, e, keys[400], read_view_rendering<ViewDefinition, ViewDefinition>(e));  // ViewDefinition::viewRendering
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ViewDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ViewDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ViewDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ViewDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ViewDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ViewDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ViewDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ViewDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ViewDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ViewDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ViewDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ViewDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ViewDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ViewDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ViewDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ViewDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ViewDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ViewDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ViewDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ViewDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ViewDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ViewDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ViewDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[399], false)) put_list(a, e, keys[399], read_satisfied_viewpoints<ViewDefinition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // ViewDefinition::satisfiedViewpoint
  if (a.should_write(keys[398], false)) put_list(a, e, keys[398], read_views<ViewDefinition, ViewDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // ViewDefinition::view
  if (a.should_write(keys[401], false)) put_list(a, e, keys[401], read_view_conditions<ViewDefinition, ViewDefinition>(e), false, metamodel_kinds::ElementFilterMembership, metamodel_kinds::Expression);  // ViewDefinition::viewCondition
}

void write_ViewpointUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ViewpointUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ViewpointUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ViewpointUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ViewpointUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ViewpointUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ViewpointUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ViewpointUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ViewpointUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ViewpointUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ViewpointUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ViewpointUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ViewpointUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ViewpointUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ViewpointUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ViewpointUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ViewpointUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ViewpointUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ViewpointUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ViewpointUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ViewpointUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ViewpointUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ViewpointUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ViewpointUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ViewpointUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ViewpointUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ViewpointUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ViewpointUsage>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<ExpressionMixin, ViewpointUsage>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<ExpressionMixin, ViewpointUsage>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<ExpressionMixin, ViewpointUsage>(e));  // Expression::result
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ViewpointUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ViewpointUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ViewpointUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ViewpointUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ViewpointUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpressionMixin, ViewpointUsage>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ViewpointUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ViewpointUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ViewpointUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[237], false)) put_scalar(a, e, keys[237], read_constraint_definition<ConstraintUsage, ViewpointUsage>(e));  // ConstraintUsage::constraintDefinition
  if (a.should_write(keys[314], false)) put_scalar(a, e, keys[314], read_req_id<RequirementUsage, ViewpointUsage>(e));  // RequirementUsage::reqId
  if (a.should_write(keys[316], false)) put_scalar(a, e, keys[316], read_requirement_definition<RequirementUsage, ViewpointUsage>(e));  // RequirementUsage::requirementDefinition
  if (a.should_write(keys[319], false)) put_scalar(a, e, keys[319], read_subject_parameter<RequirementUsage, ViewpointUsage>(e));  // RequirementUsage::subjectParameter
  if (a.should_write(keys[410], false)) put_scalar(a, e, keys[410], read_viewpoint_definition<ViewpointUsage, ViewpointUsage>(e));  // ViewpointUsage::viewpointDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ViewpointUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ViewpointUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ViewpointUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ViewpointUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ViewpointUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ViewpointUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ViewpointUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ViewpointUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ViewpointUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ViewpointUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ViewpointUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ViewpointUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ViewpointUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ViewpointUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ViewpointUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ViewpointUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ViewpointUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ViewpointUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ViewpointUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ViewpointUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ViewpointUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ViewpointUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ViewpointUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ViewpointUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ViewpointUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ViewpointUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ViewpointUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<StepMixin, ViewpointUsage>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ViewpointUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ViewpointUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ViewpointUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ViewpointUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ViewpointUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[321], false)) put_list(a, e, keys[321], read_actor_parameters<RequirementUsage, ViewpointUsage>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementUsage::actorParameter
  if (a.should_write(keys[318], false)) put_list(a, e, keys[318], read_assumed_constraints<RequirementUsage, ViewpointUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::assumedConstraint
  if (a.should_write(keys[320], false)) put_list(a, e, keys[320], read_framed_concerns<RequirementUsage, ViewpointUsage>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementUsage::framedConcern
  if (a.should_write(keys[317], false)) put_list(a, e, keys[317], read_required_constraints<RequirementUsage, ViewpointUsage>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementUsage::requiredConstraint
  if (a.should_write(keys[322], false)) put_list(a, e, keys[322], read_stakeholder_parameters<RequirementUsage, ViewpointUsage>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementUsage::stakeholderParameter
  if (a.should_write(keys[315], false)) write_text_list(a, e, keys[315], read_texts<RequirementUsage, ViewpointUsage>(e));  // RequirementUsage::text
  if (a.should_write(keys[411], false)) write_viewpoint_stakeholders(a, e, keys[411]);  // ViewpointUsage::viewpointStakeholder
}

void write_ViewpointDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ViewpointDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ViewpointDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ViewpointDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ViewpointDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ViewpointDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ViewpointDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ViewpointDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ViewpointDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ViewpointDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ViewpointDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<FunctionMixin, ViewpointDefinition>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<FunctionMixin, ViewpointDefinition>(e));  // Function::result
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, ViewpointDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, ViewpointDefinition>(e));  // OccurrenceDefinition::isIndividual
  if (a.should_write(keys[306], false)) put_scalar(a, e, keys[306], read_req_id<RequirementDefinition, ViewpointDefinition>(e));  // RequirementDefinition::reqId
  if (a.should_write(keys[308], false)) put_scalar(a, e, keys[308], read_subject_parameter<RequirementDefinition, ViewpointDefinition>(e));  // RequirementDefinition::subjectParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ViewpointDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ViewpointDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ViewpointDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ViewpointDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ViewpointDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ViewpointDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ViewpointDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ViewpointDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ViewpointDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ViewpointDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ViewpointDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ViewpointDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ViewpointDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ViewpointDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ViewpointDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ViewpointDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ViewpointDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ViewpointDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ViewpointDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ViewpointDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, ViewpointDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<FunctionMixin, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, ViewpointDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, ViewpointDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, ViewpointDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[309], false)) put_list(a, e, keys[309], read_actor_parameters<RequirementDefinition, ViewpointDefinition>(e), false, metamodel_kinds::ActorMembership, metamodel_kinds::PartUsage);  // RequirementDefinition::actorParameter
  if (a.should_write(keys[311], false)) put_list(a, e, keys[311], read_assumed_constraints<RequirementDefinition, ViewpointDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementDefinition::assumedConstraint
  if (a.should_write(keys[313], false)) put_list(a, e, keys[313], read_framed_concerns<RequirementDefinition, ViewpointDefinition>(e), false, metamodel_kinds::FramedConcernMembership, metamodel_kinds::ConcernUsage);  // RequirementDefinition::framedConcern
  if (a.should_write(keys[312], false)) put_list(a, e, keys[312], read_required_constraints<RequirementDefinition, ViewpointDefinition>(e), false, metamodel_kinds::RequirementConstraintMembership, metamodel_kinds::ConstraintUsage);  // RequirementDefinition::requiredConstraint
  if (a.should_write(keys[310], false)) put_list(a, e, keys[310], read_stakeholder_parameters<RequirementDefinition, ViewpointDefinition>(e), false, metamodel_kinds::StakeholderMembership, metamodel_kinds::PartUsage);  // RequirementDefinition::stakeholderParameter
  if (a.should_write(keys[307], false)) write_text_list(a, e, keys[307], read_texts<RequirementDefinition, ViewpointDefinition>(e));  // RequirementDefinition::text
  if (a.should_write(keys[409], false)) write_viewpoint_stakeholders(a, e, keys[409]);  // ViewpointDefinition::viewpointStakeholder
}

void write_RenderingUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, RenderingUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, RenderingUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, RenderingUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, RenderingUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, RenderingUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, RenderingUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, RenderingUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, RenderingUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, RenderingUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, RenderingUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, RenderingUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, RenderingUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, RenderingUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, RenderingUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, RenderingUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, RenderingUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, RenderingUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, RenderingUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, RenderingUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, RenderingUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, RenderingUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, RenderingUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, RenderingUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, RenderingUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, RenderingUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, RenderingUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, RenderingUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, RenderingUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, RenderingUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, RenderingUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, RenderingUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, RenderingUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, RenderingUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, RenderingUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, RenderingUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[302], false)) put_scalar(a, e, keys[302], read_rendering_definition<RenderingUsage, RenderingUsage>(e));  // RenderingUsage::renderingDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, RenderingUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, RenderingUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, RenderingUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, RenderingUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, RenderingUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, RenderingUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, RenderingUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, RenderingUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, RenderingUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, RenderingUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, RenderingUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, RenderingUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, RenderingUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, RenderingUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, RenderingUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, RenderingUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, RenderingUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, RenderingUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, RenderingUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, RenderingUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, RenderingUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, RenderingUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, RenderingUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, RenderingUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, RenderingUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, RenderingUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, RenderingUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, RenderingUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, RenderingUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, RenderingUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, RenderingUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, RenderingUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsage, RenderingUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
  if (a.should_write(keys[295], true)) put_list(a, e, keys[295], read_part_definitions<PartUsage, RenderingUsage>(e), false, KindSet::all(), KindSet::all());  // PartUsage::partDefinition
}

void write_RenderingDefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, RenderingDefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, RenderingDefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, RenderingDefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, RenderingDefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, RenderingDefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, RenderingDefinition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, RenderingDefinition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, RenderingDefinition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, RenderingDefinition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, RenderingDefinition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, RenderingDefinition>(e));  // Definition::isVariation
  if (a.should_write(keys[290], false)) put_scalar(a, e, keys[290], read_is_individual<OccurrenceDefinition, RenderingDefinition>(e));  // OccurrenceDefinition::isIndividual
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, RenderingDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, RenderingDefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, RenderingDefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, RenderingDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, RenderingDefinition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, RenderingDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, RenderingDefinition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, RenderingDefinition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, RenderingDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, RenderingDefinition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, RenderingDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, RenderingDefinition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, RenderingDefinition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, RenderingDefinition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, RenderingDefinition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, RenderingDefinition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, RenderingDefinition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, RenderingDefinition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, RenderingDefinition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, RenderingDefinition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, RenderingDefinition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, RenderingDefinition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, RenderingDefinition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
  if (a.should_write(keys[301], false)) put_list(a, e, keys[301], read_renderings<RenderingDefinition, RenderingDefinition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // RenderingDefinition::rendering
}

void write_MetadataUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MetadataUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MetadataUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MetadataUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MetadataUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MetadataUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, MetadataUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, MetadataUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, MetadataUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, MetadataUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, MetadataUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, MetadataUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, MetadataUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, MetadataUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, MetadataUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, MetadataUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, MetadataUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, MetadataUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, MetadataUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, MetadataUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, MetadataUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, MetadataUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, MetadataUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, MetadataUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, MetadataUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, MetadataUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, MetadataUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, MetadataUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, MetadataUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, MetadataUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, MetadataUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, MetadataUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, MetadataUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[2], false)) put_scalar(a, e, keys[2], read_owning_annotating_relationship<AnnotatingElementMixin, MetadataUsage>(e));  // AnnotatingElement::owningAnnotatingRelationship
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, MetadataUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, MetadataUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, MetadataUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[195], false)) put_scalar(a, e, keys[195], read_metaclass<MetadataFeatureMixin, MetadataUsage>(e));  // MetadataFeature::metaclass
  if (a.should_write(keys[288], false)) put_scalar(a, e, keys[288], read_metadata_definition<MetadataUsage, MetadataUsage>(e));  // MetadataUsage::metadataDefinition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MetadataUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MetadataUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MetadataUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, MetadataUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, MetadataUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, MetadataUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, MetadataUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, MetadataUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, MetadataUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, MetadataUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, MetadataUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, MetadataUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, MetadataUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, MetadataUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, MetadataUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, MetadataUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, MetadataUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, MetadataUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, MetadataUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, MetadataUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, MetadataUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, MetadataUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, MetadataUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, MetadataUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, MetadataUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, MetadataUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, MetadataUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, MetadataUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, MetadataUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, MetadataUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, MetadataUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[0], false)) put_list(a, e, keys[0], read_annotated_elements<AnnotatingElementMixin, MetadataUsage>(e), false, KindSet::all(), KindSet::all());  // AnnotatingElement::annotatedElement
  if (a.should_write(keys[3], false)) put_list(a, e, keys[3], read_annotations<AnnotatingElementMixin, MetadataUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::annotation
  if (a.should_write(keys[1], false)) put_list(a, e, keys[1], read_owned_annotating_relationships<AnnotatingElementMixin, MetadataUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::ownedAnnotatingRelationship
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, MetadataUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[286], true)) put_list(a, e, keys[286], read_item_definitions<ItemUsage, MetadataUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
}

}  // namespace vorlan::sysml::serde::generated
