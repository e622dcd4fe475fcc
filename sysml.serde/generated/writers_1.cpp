// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Per-kind JSON writers (see tools/metaclasses/writers/serde_writers.py).

#include "sysml.serde/generated/writer_reads.hpp"

namespace vorlan::sysml::serde::generated {

namespace {
const std::span<const AttributeKey> keys = attribute_keys();
}  // namespace

void write_FeatureReferenceExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FeatureReferenceExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FeatureReferenceExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FeatureReferenceExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FeatureReferenceExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FeatureReferenceExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, FeatureReferenceExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, FeatureReferenceExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, FeatureReferenceExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, FeatureReferenceExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, FeatureReferenceExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, FeatureReferenceExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, FeatureReferenceExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, FeatureReferenceExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, FeatureReferenceExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, FeatureReferenceExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, FeatureReferenceExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, FeatureReferenceExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, FeatureReferenceExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, FeatureReferenceExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, FeatureReferenceExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, FeatureReferenceExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, FeatureReferenceExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, FeatureReferenceExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, FeatureReferenceExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, FeatureReferenceExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, FeatureReferenceExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, FeatureReferenceExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, FeatureReferenceExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, FeatureReferenceExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, FeatureReferenceExpression>(e));  // Expression::result
  if (a.should_write(keys[172], false)) put_scalar(a, e, keys[172], read_referent<FeatureReferenceExpression, FeatureReferenceExpression>(e));  // FeatureReferenceExpression::referent
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FeatureReferenceExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FeatureReferenceExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FeatureReferenceExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, FeatureReferenceExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, FeatureReferenceExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, FeatureReferenceExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, FeatureReferenceExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, FeatureReferenceExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, FeatureReferenceExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, FeatureReferenceExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, FeatureReferenceExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, FeatureReferenceExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, FeatureReferenceExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, FeatureReferenceExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, FeatureReferenceExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, FeatureReferenceExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, FeatureReferenceExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, FeatureReferenceExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, FeatureReferenceExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_LiteralInteger(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, LiteralInteger>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, LiteralInteger>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, LiteralInteger>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, LiteralInteger>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, LiteralInteger>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, LiteralInteger>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, LiteralInteger>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, LiteralInteger>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, LiteralInteger>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, LiteralInteger>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, LiteralInteger>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, LiteralInteger>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, LiteralInteger>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, LiteralInteger>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, LiteralInteger>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, LiteralInteger>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, LiteralInteger>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, LiteralInteger>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, LiteralInteger>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, LiteralInteger>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, LiteralInteger>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, LiteralInteger>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, LiteralInteger>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, LiteralInteger>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, LiteralInteger>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, LiteralInteger>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, LiteralInteger>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, LiteralInteger>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, LiteralInteger>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, LiteralInteger>(e));  // Expression::result
  if (a.should_write(keys[191], false)) put_scalar(a, e, keys[191], read_value<LiteralInteger, LiteralInteger>(e));  // LiteralInteger::value
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, LiteralInteger>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, LiteralInteger>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, LiteralInteger>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, LiteralInteger>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, LiteralInteger>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, LiteralInteger>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, LiteralInteger>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, LiteralInteger>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, LiteralInteger>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, LiteralInteger>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, LiteralInteger>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, LiteralInteger>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, LiteralInteger>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, LiteralInteger>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, LiteralInteger>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, LiteralInteger>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, LiteralInteger>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, LiteralInteger>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, LiteralInteger>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, LiteralInteger>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, LiteralInteger>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, LiteralInteger>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, LiteralInteger>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, LiteralInteger>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, LiteralInteger>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, LiteralInteger>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, LiteralInteger>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, LiteralInteger>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, LiteralInteger>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_InvocationExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, InvocationExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, InvocationExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, InvocationExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, InvocationExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, InvocationExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, InvocationExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, InvocationExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, InvocationExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, InvocationExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, InvocationExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, InvocationExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, InvocationExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, InvocationExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, InvocationExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, InvocationExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, InvocationExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, InvocationExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, InvocationExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, InvocationExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, InvocationExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, InvocationExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, InvocationExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, InvocationExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, InvocationExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, InvocationExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, InvocationExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, InvocationExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, InvocationExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, InvocationExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, InvocationExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, InvocationExpression>(e));  // InstantiationExpression::instantiatedType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, InvocationExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, InvocationExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, InvocationExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, InvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, InvocationExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, InvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, InvocationExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, InvocationExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, InvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, InvocationExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, InvocationExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, InvocationExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, InvocationExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, InvocationExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, InvocationExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, InvocationExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, InvocationExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, InvocationExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, InvocationExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, InvocationExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, InvocationExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, InvocationExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, InvocationExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, InvocationExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, InvocationExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, InvocationExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, InvocationExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, InvocationExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, InvocationExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, InvocationExpression>(e));  // InvocationExpression::operand
}

void write_ConstructorExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConstructorExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConstructorExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConstructorExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConstructorExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConstructorExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConstructorExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConstructorExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConstructorExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConstructorExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConstructorExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ConstructorExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ConstructorExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ConstructorExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ConstructorExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ConstructorExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ConstructorExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ConstructorExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ConstructorExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ConstructorExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ConstructorExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ConstructorExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ConstructorExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ConstructorExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ConstructorExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ConstructorExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ConstructorExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ConstructorExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, ConstructorExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, ConstructorExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, ConstructorExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, ConstructorExpression>(e));  // InstantiationExpression::instantiatedType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConstructorExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConstructorExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConstructorExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConstructorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConstructorExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConstructorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConstructorExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConstructorExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConstructorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConstructorExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConstructorExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConstructorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConstructorExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConstructorExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConstructorExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConstructorExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConstructorExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConstructorExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConstructorExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConstructorExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ConstructorExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ConstructorExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ConstructorExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ConstructorExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ConstructorExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ConstructorExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ConstructorExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, ConstructorExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, ConstructorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
}

void write_OperatorExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, OperatorExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, OperatorExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, OperatorExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, OperatorExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, OperatorExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, OperatorExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, OperatorExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, OperatorExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, OperatorExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, OperatorExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, OperatorExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, OperatorExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, OperatorExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, OperatorExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, OperatorExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, OperatorExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, OperatorExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, OperatorExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, OperatorExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, OperatorExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, OperatorExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, OperatorExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, OperatorExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, OperatorExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, OperatorExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, OperatorExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, OperatorExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, OperatorExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, OperatorExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, OperatorExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, OperatorExpression>(e));  // InstantiationExpression::instantiatedType
  if (a.should_write(keys[199], false)) put_scalar(a, e, keys[199], read_operator_kind<OperatorExpression, OperatorExpression>(e));  // OperatorExpression::operator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, OperatorExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, OperatorExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, OperatorExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, OperatorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, OperatorExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, OperatorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, OperatorExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, OperatorExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, OperatorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, OperatorExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, OperatorExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, OperatorExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, OperatorExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, OperatorExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, OperatorExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, OperatorExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, OperatorExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, OperatorExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, OperatorExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, OperatorExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, OperatorExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, OperatorExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, OperatorExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, OperatorExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, OperatorExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, OperatorExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, OperatorExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, OperatorExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, OperatorExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, OperatorExpression>(e));  // InvocationExpression::operand
}

void write_SelectExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SelectExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SelectExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SelectExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SelectExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SelectExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, SelectExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, SelectExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, SelectExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, SelectExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, SelectExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, SelectExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, SelectExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, SelectExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, SelectExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, SelectExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, SelectExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, SelectExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, SelectExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, SelectExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, SelectExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, SelectExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, SelectExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, SelectExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, SelectExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, SelectExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, SelectExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, SelectExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, SelectExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, SelectExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, SelectExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, SelectExpression>(e));  // InstantiationExpression::instantiatedType
  if (a.should_write(keys[199], false)) put_scalar(a, e, keys[199], read_operator_kind<OperatorExpression, SelectExpression>(e));  // OperatorExpression::operator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SelectExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SelectExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SelectExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, SelectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, SelectExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, SelectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, SelectExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, SelectExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, SelectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, SelectExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, SelectExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, SelectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, SelectExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, SelectExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, SelectExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, SelectExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, SelectExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, SelectExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, SelectExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, SelectExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, SelectExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, SelectExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, SelectExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, SelectExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, SelectExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, SelectExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, SelectExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, SelectExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, SelectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, SelectExpression>(e));  // InvocationExpression::operand
}

void write_CollectExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, CollectExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, CollectExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, CollectExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, CollectExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, CollectExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, CollectExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, CollectExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, CollectExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, CollectExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, CollectExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, CollectExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, CollectExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, CollectExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, CollectExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, CollectExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, CollectExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, CollectExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, CollectExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, CollectExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, CollectExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, CollectExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, CollectExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, CollectExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, CollectExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, CollectExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, CollectExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, CollectExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, CollectExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, CollectExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, CollectExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, CollectExpression>(e));  // InstantiationExpression::instantiatedType
  if (a.should_write(keys[199], false)) put_scalar(a, e, keys[199], read_operator_kind<OperatorExpression, CollectExpression>(e));  // OperatorExpression::operator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, CollectExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, CollectExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, CollectExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, CollectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, CollectExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, CollectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, CollectExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, CollectExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, CollectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, CollectExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, CollectExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, CollectExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, CollectExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, CollectExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, CollectExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, CollectExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, CollectExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, CollectExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, CollectExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, CollectExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, CollectExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, CollectExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, CollectExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, CollectExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, CollectExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, CollectExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, CollectExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, CollectExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, CollectExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, CollectExpression>(e));  // InvocationExpression::operand
}

void write_LiteralBoolean(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, LiteralBoolean>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, LiteralBoolean>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, LiteralBoolean>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, LiteralBoolean>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, LiteralBoolean>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, LiteralBoolean>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, LiteralBoolean>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, LiteralBoolean>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, LiteralBoolean>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, LiteralBoolean>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, LiteralBoolean>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, LiteralBoolean>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, LiteralBoolean>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, LiteralBoolean>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, LiteralBoolean>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, LiteralBoolean>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, LiteralBoolean>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, LiteralBoolean>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, LiteralBoolean>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, LiteralBoolean>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, LiteralBoolean>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, LiteralBoolean>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, LiteralBoolean>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, LiteralBoolean>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, LiteralBoolean>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, LiteralBoolean>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, LiteralBoolean>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, LiteralBoolean>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, LiteralBoolean>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, LiteralBoolean>(e));  // Expression::result
  if (a.should_write(keys[190], false)) put_scalar(a, e, keys[190], read_value<LiteralBoolean, LiteralBoolean>(e));  // LiteralBoolean::value
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, LiteralBoolean>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, LiteralBoolean>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, LiteralBoolean>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, LiteralBoolean>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, LiteralBoolean>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, LiteralBoolean>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, LiteralBoolean>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, LiteralBoolean>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, LiteralBoolean>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, LiteralBoolean>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, LiteralBoolean>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, LiteralBoolean>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, LiteralBoolean>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, LiteralBoolean>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, LiteralBoolean>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, LiteralBoolean>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, LiteralBoolean>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, LiteralBoolean>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, LiteralBoolean>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, LiteralBoolean>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, LiteralBoolean>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, LiteralBoolean>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, LiteralBoolean>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, LiteralBoolean>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, LiteralBoolean>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, LiteralBoolean>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, LiteralBoolean>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, LiteralBoolean>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, LiteralBoolean>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_NullExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, NullExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, NullExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, NullExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, NullExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, NullExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, NullExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, NullExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, NullExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, NullExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, NullExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, NullExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, NullExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, NullExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, NullExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, NullExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, NullExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, NullExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, NullExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, NullExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, NullExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, NullExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, NullExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, NullExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, NullExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, NullExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, NullExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, NullExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, NullExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, NullExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, NullExpression>(e));  // Expression::result
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, NullExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, NullExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, NullExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, NullExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, NullExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, NullExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, NullExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, NullExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, NullExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, NullExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, NullExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, NullExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, NullExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, NullExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, NullExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, NullExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, NullExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, NullExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, NullExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, NullExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, NullExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, NullExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, NullExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, NullExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, NullExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, NullExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, NullExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, NullExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, NullExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_LiteralInfinity(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, LiteralInfinity>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, LiteralInfinity>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, LiteralInfinity>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, LiteralInfinity>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, LiteralInfinity>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, LiteralInfinity>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, LiteralInfinity>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, LiteralInfinity>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, LiteralInfinity>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, LiteralInfinity>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, LiteralInfinity>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, LiteralInfinity>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, LiteralInfinity>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, LiteralInfinity>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, LiteralInfinity>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, LiteralInfinity>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, LiteralInfinity>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, LiteralInfinity>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, LiteralInfinity>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, LiteralInfinity>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, LiteralInfinity>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, LiteralInfinity>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, LiteralInfinity>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, LiteralInfinity>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, LiteralInfinity>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, LiteralInfinity>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, LiteralInfinity>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, LiteralInfinity>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, LiteralInfinity>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, LiteralInfinity>(e));  // Expression::result
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, LiteralInfinity>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, LiteralInfinity>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, LiteralInfinity>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, LiteralInfinity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, LiteralInfinity>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, LiteralInfinity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, LiteralInfinity>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, LiteralInfinity>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, LiteralInfinity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, LiteralInfinity>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, LiteralInfinity>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, LiteralInfinity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, LiteralInfinity>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, LiteralInfinity>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, LiteralInfinity>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, LiteralInfinity>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, LiteralInfinity>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, LiteralInfinity>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, LiteralInfinity>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, LiteralInfinity>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, LiteralInfinity>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, LiteralInfinity>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, LiteralInfinity>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, LiteralInfinity>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, LiteralInfinity>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, LiteralInfinity>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, LiteralInfinity>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, LiteralInfinity>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, LiteralInfinity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_FeatureChainExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FeatureChainExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FeatureChainExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FeatureChainExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FeatureChainExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FeatureChainExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, FeatureChainExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, FeatureChainExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, FeatureChainExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, FeatureChainExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, FeatureChainExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, FeatureChainExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, FeatureChainExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, FeatureChainExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, FeatureChainExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, FeatureChainExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, FeatureChainExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, FeatureChainExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, FeatureChainExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, FeatureChainExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, FeatureChainExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, FeatureChainExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, FeatureChainExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, FeatureChainExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, FeatureChainExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, FeatureChainExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, FeatureChainExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, FeatureChainExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, FeatureChainExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, FeatureChainExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, FeatureChainExpression>(e));  // Expression::result
  if (a.should_write(keys[187], false)) put_scalar(a, e, keys[187], read_instantiated_type<InstantiationExpression, FeatureChainExpression>(e));  // InstantiationExpression::instantiatedType
  if (a.should_write(keys[199], false)) put_scalar(a, e, keys[199], read_operator_kind<OperatorExpression, FeatureChainExpression>(e));  // OperatorExpression::operator
  if (a.should_write(keys[171], false)) put_scalar(a, e, keys[171], read_target_feature<FeatureChainExpression, FeatureChainExpression>(e));  // FeatureChainExpression::targetFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FeatureChainExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FeatureChainExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FeatureChainExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, FeatureChainExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, FeatureChainExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, FeatureChainExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, FeatureChainExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, FeatureChainExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, FeatureChainExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, FeatureChainExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, FeatureChainExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, FeatureChainExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, FeatureChainExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, FeatureChainExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, FeatureChainExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, FeatureChainExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, FeatureChainExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, FeatureChainExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, FeatureChainExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, FeatureChainExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, FeatureChainExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, FeatureChainExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, FeatureChainExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, FeatureChainExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, FeatureChainExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, FeatureChainExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, FeatureChainExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, FeatureChainExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[186], false)) put_list(a, e, keys[186], read_arguments<InstantiationExpression, FeatureChainExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // InstantiationExpression::argument
  if (a.should_write(keys[415], false)) step_value_expressions(a, e, keys[415], read_operands<InvocationExpression, FeatureChainExpression>(e));  // InvocationExpression::operand
}

void write_MetadataAccessExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MetadataAccessExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MetadataAccessExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MetadataAccessExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MetadataAccessExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MetadataAccessExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, MetadataAccessExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, MetadataAccessExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, MetadataAccessExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, MetadataAccessExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, MetadataAccessExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, MetadataAccessExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, MetadataAccessExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, MetadataAccessExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, MetadataAccessExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, MetadataAccessExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, MetadataAccessExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, MetadataAccessExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, MetadataAccessExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, MetadataAccessExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, MetadataAccessExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, MetadataAccessExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, MetadataAccessExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, MetadataAccessExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, MetadataAccessExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, MetadataAccessExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, MetadataAccessExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, MetadataAccessExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, MetadataAccessExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, MetadataAccessExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, MetadataAccessExpression>(e));  // Expression::result
  if (a.should_write(keys[194], false)) put_scalar(a, e, keys[194], read_referenced_element<MetadataAccessExpression, MetadataAccessExpression>(e));  // MetadataAccessExpression::referencedElement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MetadataAccessExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MetadataAccessExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MetadataAccessExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, MetadataAccessExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, MetadataAccessExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, MetadataAccessExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, MetadataAccessExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, MetadataAccessExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, MetadataAccessExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, MetadataAccessExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, MetadataAccessExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, MetadataAccessExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, MetadataAccessExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, MetadataAccessExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, MetadataAccessExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, MetadataAccessExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, MetadataAccessExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, MetadataAccessExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, MetadataAccessExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, MetadataAccessExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, MetadataAccessExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, MetadataAccessExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, MetadataAccessExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, MetadataAccessExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, MetadataAccessExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, MetadataAccessExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, MetadataAccessExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, MetadataAccessExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_MetadataFeature(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MetadataFeature>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MetadataFeature>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MetadataFeature>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MetadataFeature>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MetadataFeature>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, MetadataFeature>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, MetadataFeature>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, MetadataFeature>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, MetadataFeature>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, MetadataFeature>(e));  // Type::ownedConjugator
  if (a.should_write(keys[2], false)) put_scalar(a, e, keys[2], read_owning_annotating_relationship<AnnotatingElementMixin, MetadataFeature>(e));  // AnnotatingElement::owningAnnotatingRelationship
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, MetadataFeature>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, MetadataFeature>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, MetadataFeature>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, MetadataFeature>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, MetadataFeature>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, MetadataFeature>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, MetadataFeature>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, MetadataFeature>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, MetadataFeature>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, MetadataFeature>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, MetadataFeature>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, MetadataFeature>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, MetadataFeature>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, MetadataFeature>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, MetadataFeature>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, MetadataFeature>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, MetadataFeature>(e));  // Feature::owningType
  if (a.should_write(keys[195], false)) put_scalar(a, e, keys[195], read_metaclass<MetadataFeature, MetadataFeature>(e));  // MetadataFeature::metaclass
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MetadataFeature>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MetadataFeature>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MetadataFeature>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, MetadataFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, MetadataFeature>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, MetadataFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, MetadataFeature>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, MetadataFeature>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, MetadataFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, MetadataFeature>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, MetadataFeature>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, MetadataFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, MetadataFeature>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, MetadataFeature>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, MetadataFeature>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, MetadataFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, MetadataFeature>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, MetadataFeature>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, MetadataFeature>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, MetadataFeature>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, MetadataFeature>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[0], false)) put_list(a, e, keys[0], read_annotated_elements<AnnotatingElementMixin, MetadataFeature>(e), false, KindSet::all(), KindSet::all());  // AnnotatingElement::annotatedElement
  if (a.should_write(keys[3], false)) put_list(a, e, keys[3], read_annotations<AnnotatingElementMixin, MetadataFeature>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::annotation
  if (a.should_write(keys[1], false)) put_list(a, e, keys[1], read_owned_annotating_relationships<AnnotatingElementMixin, MetadataFeature>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::ownedAnnotatingRelationship
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, MetadataFeature>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, MetadataFeature>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, MetadataFeature>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, MetadataFeature>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, MetadataFeature>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, MetadataFeature>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, MetadataFeature>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
}

void write_Metaclass(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Metaclass>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Metaclass>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Metaclass>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Metaclass>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Metaclass>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Metaclass>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Metaclass>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Metaclass>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Metaclass>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Metaclass>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Metaclass>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Metaclass>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Metaclass>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Metaclass>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Metaclass>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Metaclass>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Metaclass>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Metaclass>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Metaclass>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Metaclass>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Metaclass>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Metaclass>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Metaclass>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Metaclass>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Metaclass>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Metaclass>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Metaclass>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Metaclass>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Metaclass>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Metaclass>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Metaclass>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Metaclass>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
}

void write_ParameterMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ParameterMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ParameterMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ParameterMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ParameterMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ParameterMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ParameterMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ParameterMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ParameterMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ParameterMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ParameterMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ParameterMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ParameterMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ParameterMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ParameterMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ParameterMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ParameterMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ParameterMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, ParameterMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, ParameterMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[201], false)) put_scalar(a, e, keys[201], read_owned_member_parameter<ParameterMembership, ParameterMembership>(e));  // ParameterMembership::ownedMemberParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ParameterMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ParameterMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ParameterMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ParameterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ParameterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ParameterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_FeatureValue(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FeatureValue>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FeatureValue>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FeatureValue>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FeatureValue>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FeatureValue>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, FeatureValue>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, FeatureValue>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, FeatureValue>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, FeatureValue>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, FeatureValue>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, FeatureValue>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, FeatureValue>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, FeatureValue>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, FeatureValue>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, FeatureValue>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, FeatureValue>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, FeatureValue>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[175], false)) put_scalar(a, e, keys[175], read_feature_with_value<FeatureValue, FeatureValue>(e));  // FeatureValue::featureWithValue
  if (a.should_write(keys[174], false)) put_scalar(a, e, keys[174], read_is_default<FeatureValue, FeatureValue>(e));  // FeatureValue::isDefault
  if (a.should_write(keys[173], false)) put_scalar(a, e, keys[173], read_is_initial<FeatureValue, FeatureValue>(e));  // FeatureValue::isInitial
  if (a.should_write(keys[176], false)) put_scalar(a, e, keys[176], read_value<FeatureValue, FeatureValue>(e));  // FeatureValue::value
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FeatureValue>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FeatureValue>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FeatureValue>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, FeatureValue>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, FeatureValue>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, FeatureValue>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Association(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Association>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Association>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Association>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Association>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Association>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Association>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Association>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Association>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Association>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Association>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, Association>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, Association>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<Association, Association>(e));  // Association::sourceType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Association>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Association>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Association>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Association>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Association>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Association>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Association>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Association>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Association>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Association>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Association>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Association>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Association>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Association>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Association>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Association>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Association>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Association>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Association>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Association>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, Association>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, Association>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, Association>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Association>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<Association, Association>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<Association, Association>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<Association, Association>(e));  // Association::targetType
}

void write_AssociationStructure(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AssociationStructure>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AssociationStructure>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AssociationStructure>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AssociationStructure>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AssociationStructure>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AssociationStructure>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AssociationStructure>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AssociationStructure>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AssociationStructure>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AssociationStructure>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, AssociationStructure>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, AssociationStructure>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<Association, AssociationStructure>(e));  // Association::sourceType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AssociationStructure>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AssociationStructure>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AssociationStructure>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AssociationStructure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AssociationStructure>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AssociationStructure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AssociationStructure>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AssociationStructure>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AssociationStructure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AssociationStructure>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AssociationStructure>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AssociationStructure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AssociationStructure>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AssociationStructure>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AssociationStructure>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AssociationStructure>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AssociationStructure>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AssociationStructure>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AssociationStructure>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AssociationStructure>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, AssociationStructure>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, AssociationStructure>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, AssociationStructure>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, AssociationStructure>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<Association, AssociationStructure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<Association, AssociationStructure>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<Association, AssociationStructure>(e));  // Association::targetType
}

void write_BooleanExpression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, BooleanExpression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, BooleanExpression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, BooleanExpression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, BooleanExpression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, BooleanExpression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, BooleanExpression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, BooleanExpression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, BooleanExpression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, BooleanExpression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, BooleanExpression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, BooleanExpression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, BooleanExpression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, BooleanExpression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, BooleanExpression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, BooleanExpression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, BooleanExpression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, BooleanExpression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, BooleanExpression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, BooleanExpression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, BooleanExpression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, BooleanExpression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, BooleanExpression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, BooleanExpression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, BooleanExpression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, BooleanExpression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, BooleanExpression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, BooleanExpression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, BooleanExpression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, BooleanExpression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, BooleanExpression>(e));  // Expression::result
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpression, BooleanExpression>(e));  // BooleanExpression::predicate
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, BooleanExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, BooleanExpression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, BooleanExpression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, BooleanExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, BooleanExpression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, BooleanExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, BooleanExpression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, BooleanExpression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, BooleanExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, BooleanExpression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, BooleanExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, BooleanExpression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, BooleanExpression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, BooleanExpression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, BooleanExpression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, BooleanExpression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, BooleanExpression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, BooleanExpression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, BooleanExpression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, BooleanExpression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, BooleanExpression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, BooleanExpression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, BooleanExpression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, BooleanExpression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, BooleanExpression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, BooleanExpression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, BooleanExpression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, BooleanExpression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, BooleanExpression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_Predicate(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Predicate>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Predicate>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Predicate>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Predicate>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Predicate>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Predicate>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Predicate>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Predicate>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Predicate>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Predicate>(e));  // Type::ownedConjugator
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<Function, Predicate>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<Function, Predicate>(e));  // Function::result
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Predicate>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Predicate>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Predicate>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Predicate>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Predicate>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Predicate>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Predicate>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Predicate>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Predicate>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Predicate>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Predicate>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Predicate>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Predicate>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Predicate>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Predicate>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Predicate>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Predicate>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Predicate>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Predicate>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Predicate>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Predicate>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<Behavior, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<Behavior, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<Function, Predicate>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
}

void write_ResultExpressionMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ResultExpressionMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ResultExpressionMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ResultExpressionMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ResultExpressionMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ResultExpressionMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ResultExpressionMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ResultExpressionMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ResultExpressionMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ResultExpressionMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ResultExpressionMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ResultExpressionMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ResultExpressionMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ResultExpressionMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ResultExpressionMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ResultExpressionMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ResultExpressionMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ResultExpressionMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, ResultExpressionMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, ResultExpressionMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[202], false)) put_scalar(a, e, keys[202], read_owned_result_expression<ResultExpressionMembership, ResultExpressionMembership>(e));  // ResultExpressionMembership::ownedResultExpression
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ResultExpressionMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ResultExpressionMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ResultExpressionMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ResultExpressionMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ResultExpressionMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ResultExpressionMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Invariant(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Invariant>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Invariant>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Invariant>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Invariant>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Invariant>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Invariant>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Invariant>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Invariant>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Invariant>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Invariant>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Invariant>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Invariant>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Invariant>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Invariant>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Invariant>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Invariant>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Invariant>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Invariant>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Invariant>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Invariant>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Invariant>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Invariant>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Invariant>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Invariant>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Invariant>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Invariant>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Invariant>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, Invariant>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, Invariant>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, Invariant>(e));  // Expression::result
  if (a.should_write(keys[160], false)) put_scalar(a, e, keys[160], read_predicate<BooleanExpression, Invariant>(e));  // BooleanExpression::predicate
  if (a.should_write(keys[188], false)) put_scalar(a, e, keys[188], read_is_negated<Invariant, Invariant>(e));  // Invariant::isNegated
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Invariant>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Invariant>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Invariant>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Invariant>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Invariant>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Invariant>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Invariant>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Invariant>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Invariant>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Invariant>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Invariant>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Invariant>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Invariant>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Invariant>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Invariant>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Invariant>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Invariant>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Invariant>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Invariant>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Invariant>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Invariant>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Invariant>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Invariant>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Invariant>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Invariant>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Invariant>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Invariant>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, Invariant>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, Invariant>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_ReturnParameterMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ReturnParameterMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ReturnParameterMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ReturnParameterMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ReturnParameterMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ReturnParameterMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ReturnParameterMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ReturnParameterMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ReturnParameterMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ReturnParameterMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ReturnParameterMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ReturnParameterMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ReturnParameterMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ReturnParameterMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ReturnParameterMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ReturnParameterMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ReturnParameterMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ReturnParameterMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, ReturnParameterMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, ReturnParameterMembership>(e));  // FeatureMembership::owningType
  if (a.should_write(keys[201], false)) put_scalar(a, e, keys[201], read_owned_member_parameter<ParameterMembership, ReturnParameterMembership>(e));  // ParameterMembership::ownedMemberParameter
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ReturnParameterMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ReturnParameterMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ReturnParameterMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ReturnParameterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ReturnParameterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ReturnParameterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Connector(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Connector>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Connector>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Connector>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Connector>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Connector>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Connector>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Connector>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Connector>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Connector>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Connector>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, Connector>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, Connector>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Connector>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Connector>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Connector>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Connector>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Connector>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Connector>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Connector>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Connector>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Connector>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Connector>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Connector>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Connector>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Connector>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Connector>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Connector>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Connector>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Connector>(e));  // Feature::owningType
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<Connector, Connector>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<Connector, Connector>(e));  // Connector::sourceFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Connector>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Connector>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Connector>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Connector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Connector>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Connector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Connector>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Connector>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Connector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Connector>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Connector>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Connector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Connector>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Connector>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Connector>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Connector>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Connector>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Connector>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Connector>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Connector>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, Connector>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, Connector>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, Connector>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, Connector>(e));  // Relationship::target
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Connector>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Connector>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Connector>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Connector>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Connector>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Connector>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Connector>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<Connector, Connector>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<Connector, Connector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<Connector, Connector>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<Connector, Connector>(e));  // Connector::targetFeature
}

void write_Flow(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Flow>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Flow>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Flow>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Flow>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Flow>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Flow>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Flow>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Flow>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Flow>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Flow>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Flow>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Flow>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Flow>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Flow>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Flow>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Flow>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Flow>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Flow>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Flow>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Flow>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Flow>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Flow>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Flow>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Flow>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Flow>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Flow>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Flow>(e));  // Feature::owningType
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, Flow>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, Flow>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<Connector, Flow>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<Connector, Flow>(e));  // Connector::sourceFeature
  if (a.should_write(keys[181], false)) put_scalar(a, e, keys[181], read_payload_feature<Flow, Flow>(e));  // Flow::payloadFeature
  if (a.should_write(keys[179], false)) step_flow_end_feature<0>(a, e, keys[179]);  // Flow::sourceOutputFeature
  if (a.should_write(keys[178], false)) step_flow_end_feature<1>(a, e, keys[178]);  // Flow::targetInputFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Flow>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Flow>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Flow>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Flow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Flow>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Flow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Flow>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Flow>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Flow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Flow>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Flow>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Flow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Flow>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Flow>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Flow>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Flow>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Flow>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Flow>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Flow>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Flow>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Flow>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Flow>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Flow>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Flow>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Flow>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Flow>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Flow>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, Flow>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, Flow>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, Flow>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, Flow>(e));  // Relationship::target
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, Flow>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<Connector, Flow>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<Connector, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<Connector, Flow>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<Connector, Flow>(e));  // Connector::targetFeature
  if (a.should_write(keys[180], false)) put_list(a, e, keys[180], read_flow_ends<Flow, Flow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);  // Flow::flowEnd
  if (a.should_write(keys[182], false)) put_list(a, e, keys[182], read_interactions<Flow, Flow>(e), false, KindSet::all(), KindSet::all());  // Flow::interaction
  if (a.should_write(keys[177], false)) put_list(a, e, keys[177], read_payload_types<Flow, Flow>(e), false, KindSet::all(), KindSet::all());  // Flow::payloadType
}

void write_FlowEnd(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FlowEnd>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FlowEnd>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FlowEnd>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FlowEnd>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FlowEnd>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, FlowEnd>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, FlowEnd>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, FlowEnd>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, FlowEnd>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, FlowEnd>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, FlowEnd>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, FlowEnd>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, FlowEnd>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, FlowEnd>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, FlowEnd>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, FlowEnd>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, FlowEnd>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, FlowEnd>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, FlowEnd>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, FlowEnd>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, FlowEnd>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, FlowEnd>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, FlowEnd>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, FlowEnd>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, FlowEnd>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, FlowEnd>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, FlowEnd>(e));  // Feature::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FlowEnd>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FlowEnd>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FlowEnd>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, FlowEnd>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, FlowEnd>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, FlowEnd>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, FlowEnd>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, FlowEnd>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, FlowEnd>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, FlowEnd>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, FlowEnd>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, FlowEnd>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, FlowEnd>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, FlowEnd>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, FlowEnd>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, FlowEnd>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, FlowEnd>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, FlowEnd>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, FlowEnd>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, FlowEnd>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, FlowEnd>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, FlowEnd>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, FlowEnd>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, FlowEnd>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, FlowEnd>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, FlowEnd>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, FlowEnd>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, FlowEnd>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
}

void write_PayloadFeature(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, PayloadFeature>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, PayloadFeature>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, PayloadFeature>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, PayloadFeature>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, PayloadFeature>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, PayloadFeature>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, PayloadFeature>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, PayloadFeature>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, PayloadFeature>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, PayloadFeature>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, PayloadFeature>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, PayloadFeature>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, PayloadFeature>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, PayloadFeature>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, PayloadFeature>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, PayloadFeature>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, PayloadFeature>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, PayloadFeature>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, PayloadFeature>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, PayloadFeature>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, PayloadFeature>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, PayloadFeature>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, PayloadFeature>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, PayloadFeature>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, PayloadFeature>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, PayloadFeature>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, PayloadFeature>(e));  // Feature::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, PayloadFeature>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, PayloadFeature>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, PayloadFeature>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, PayloadFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, PayloadFeature>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, PayloadFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, PayloadFeature>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, PayloadFeature>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, PayloadFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, PayloadFeature>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, PayloadFeature>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, PayloadFeature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, PayloadFeature>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, PayloadFeature>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, PayloadFeature>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, PayloadFeature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, PayloadFeature>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, PayloadFeature>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, PayloadFeature>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, PayloadFeature>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, PayloadFeature>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, PayloadFeature>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, PayloadFeature>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, PayloadFeature>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, PayloadFeature>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, PayloadFeature>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, PayloadFeature>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, PayloadFeature>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
}

void write_Interaction(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Interaction>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Interaction>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Interaction>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Interaction>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Interaction>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Interaction>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Interaction>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Interaction>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Interaction>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Interaction>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<AssociationMixin, Interaction>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<AssociationMixin, Interaction>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[155], false)) put_scalar(a, e, keys[155], read_source_type<Association, Interaction>(e));  // Association::sourceType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Interaction>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Interaction>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Interaction>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Interaction>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Interaction>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Interaction>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Interaction>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Interaction>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Interaction>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Interaction>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Interaction>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Interaction>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Interaction>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Interaction>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Interaction>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Interaction>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Interaction>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Interaction>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Interaction>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Interaction>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Interaction>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<AssociationMixin, Interaction>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<AssociationMixin, Interaction>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) step_association_source(a, e, keys[57]);  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<AssociationMixin, Interaction>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<BehaviorMixin, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<BehaviorMixin, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[157], false)) put_list(a, e, keys[157], read_association_ends<Association, Interaction>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Association::associationEnd
  if (a.should_write(keys[154], false)) write_feature_types(a, e, keys[154], read_related_types<Association, Interaction>(e));  // Association::relatedType
  if (a.should_write(keys[156], false)) write_feature_types(a, e, keys[156], read_target_types<Association, Interaction>(e));  // Association::targetType
}

void write_Succession(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Succession>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Succession>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Succession>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Succession>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Succession>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Succession>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Succession>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Succession>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Succession>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Succession>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, Succession>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, Succession>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Succession>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Succession>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Succession>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Succession>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Succession>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Succession>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Succession>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Succession>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Succession>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Succession>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Succession>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Succession>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Succession>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Succession>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Succession>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Succession>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Succession>(e));  // Feature::owningType
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<Connector, Succession>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<Connector, Succession>(e));  // Connector::sourceFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Succession>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Succession>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Succession>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Succession>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Succession>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Succession>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Succession>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Succession>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Succession>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Succession>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Succession>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Succession>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Succession>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Succession>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Succession>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Succession>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Succession>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Succession>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Succession>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Succession>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, Succession>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, Succession>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, Succession>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, Succession>(e));  // Relationship::target
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Succession>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Succession>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Succession>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Succession>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Succession>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Succession>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Succession>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<Connector, Succession>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<Connector, Succession>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<Connector, Succession>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<Connector, Succession>(e));  // Connector::targetFeature
}

void write_SuccessionFlow(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, SuccessionFlow>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, SuccessionFlow>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, SuccessionFlow>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, SuccessionFlow>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, SuccessionFlow>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, SuccessionFlow>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, SuccessionFlow>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, SuccessionFlow>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, SuccessionFlow>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, SuccessionFlow>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, SuccessionFlow>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, SuccessionFlow>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, SuccessionFlow>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, SuccessionFlow>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, SuccessionFlow>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, SuccessionFlow>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, SuccessionFlow>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, SuccessionFlow>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, SuccessionFlow>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, SuccessionFlow>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, SuccessionFlow>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, SuccessionFlow>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, SuccessionFlow>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, SuccessionFlow>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, SuccessionFlow>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, SuccessionFlow>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, SuccessionFlow>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, SuccessionFlow>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, SuccessionFlow>(e));  // Feature::owningType
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<Connector, SuccessionFlow>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<Connector, SuccessionFlow>(e));  // Connector::sourceFeature
  if (a.should_write(keys[181], false)) put_scalar(a, e, keys[181], read_payload_feature<Flow, SuccessionFlow>(e));  // Flow::payloadFeature
  if (a.should_write(keys[179], false)) step_flow_end_feature<0>(a, e, keys[179]);  // Flow::sourceOutputFeature
  if (a.should_write(keys[178], false)) step_flow_end_feature<1>(a, e, keys[178]);  // Flow::targetInputFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, SuccessionFlow>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, SuccessionFlow>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, SuccessionFlow>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, SuccessionFlow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, SuccessionFlow>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, SuccessionFlow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, SuccessionFlow>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, SuccessionFlow>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, SuccessionFlow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, SuccessionFlow>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, SuccessionFlow>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, SuccessionFlow>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, SuccessionFlow>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, SuccessionFlow>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, SuccessionFlow>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, SuccessionFlow>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, SuccessionFlow>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, SuccessionFlow>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, SuccessionFlow>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, SuccessionFlow>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, SuccessionFlow>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, SuccessionFlow>(e));  // Relationship::target
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, SuccessionFlow>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, SuccessionFlow>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, SuccessionFlow>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, SuccessionFlow>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, SuccessionFlow>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, SuccessionFlow>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, SuccessionFlow>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<Connector, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<Connector, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<Connector, SuccessionFlow>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<Connector, SuccessionFlow>(e));  // Connector::targetFeature
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<StepMixin, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<StepMixin, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
  if (a.should_write(keys[180], false)) put_list(a, e, keys[180], read_flow_ends<Flow, SuccessionFlow>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowEnd);  // Flow::flowEnd
  if (a.should_write(keys[182], false)) put_list(a, e, keys[182], read_interactions<Flow, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());  // Flow::interaction
  if (a.should_write(keys[177], false)) put_list(a, e, keys[177], read_payload_types<Flow, SuccessionFlow>(e), false, KindSet::all(), KindSet::all());  // Flow::payloadType
}

void write_BindingConnector(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, BindingConnector>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, BindingConnector>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, BindingConnector>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, BindingConnector>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, BindingConnector>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, BindingConnector>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, BindingConnector>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, BindingConnector>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, BindingConnector>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, BindingConnector>(e));  // Type::ownedConjugator
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, BindingConnector>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, BindingConnector>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, BindingConnector>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, BindingConnector>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, BindingConnector>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, BindingConnector>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, BindingConnector>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, BindingConnector>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, BindingConnector>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, BindingConnector>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, BindingConnector>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, BindingConnector>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, BindingConnector>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, BindingConnector>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, BindingConnector>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, BindingConnector>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, BindingConnector>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, BindingConnector>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, BindingConnector>(e));  // Feature::owningType
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<Connector, BindingConnector>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<Connector, BindingConnector>(e));  // Connector::sourceFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, BindingConnector>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, BindingConnector>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, BindingConnector>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, BindingConnector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, BindingConnector>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, BindingConnector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, BindingConnector>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, BindingConnector>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, BindingConnector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, BindingConnector>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, BindingConnector>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, BindingConnector>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, BindingConnector>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, BindingConnector>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, BindingConnector>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, BindingConnector>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, BindingConnector>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, BindingConnector>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, BindingConnector>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, BindingConnector>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, BindingConnector>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, BindingConnector>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, BindingConnector>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, BindingConnector>(e));  // Relationship::target
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, BindingConnector>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, BindingConnector>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, BindingConnector>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, BindingConnector>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, BindingConnector>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, BindingConnector>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, BindingConnector>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<Connector, BindingConnector>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<Connector, BindingConnector>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<Connector, BindingConnector>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<Connector, BindingConnector>(e));  // Connector::targetFeature
}

void write_MultiplicityRange(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MultiplicityRange>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MultiplicityRange>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MultiplicityRange>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MultiplicityRange>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MultiplicityRange>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, MultiplicityRange>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, MultiplicityRange>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, MultiplicityRange>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, MultiplicityRange>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, MultiplicityRange>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, MultiplicityRange>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, MultiplicityRange>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, MultiplicityRange>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, MultiplicityRange>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, MultiplicityRange>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, MultiplicityRange>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, MultiplicityRange>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, MultiplicityRange>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, MultiplicityRange>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, MultiplicityRange>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, MultiplicityRange>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, MultiplicityRange>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, MultiplicityRange>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, MultiplicityRange>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, MultiplicityRange>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, MultiplicityRange>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, MultiplicityRange>(e));  // Feature::owningType
  if (a.should_write(keys[196], false)) put_scalar(a, e, keys[196], read_lower_bound<MultiplicityRange, MultiplicityRange>(e));  // MultiplicityRange::lowerBound
  if (a.should_write(keys[197], false)) put_scalar(a, e, keys[197], read_upper_bound<MultiplicityRange, MultiplicityRange>(e));  // MultiplicityRange::upperBound
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MultiplicityRange>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MultiplicityRange>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MultiplicityRange>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, MultiplicityRange>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, MultiplicityRange>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, MultiplicityRange>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, MultiplicityRange>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, MultiplicityRange>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, MultiplicityRange>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, MultiplicityRange>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, MultiplicityRange>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, MultiplicityRange>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, MultiplicityRange>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, MultiplicityRange>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, MultiplicityRange>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, MultiplicityRange>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, MultiplicityRange>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, MultiplicityRange>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, MultiplicityRange>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, MultiplicityRange>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, MultiplicityRange>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, MultiplicityRange>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, MultiplicityRange>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, MultiplicityRange>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, MultiplicityRange>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, MultiplicityRange>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, MultiplicityRange>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, MultiplicityRange>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[198], false)) put_list(a, e, keys[198], read_bounds<MultiplicityRange, MultiplicityRange>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Expression);  // MultiplicityRange::bound
}

void write_Usage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Usage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Usage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Usage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Usage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Usage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Usage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Usage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Usage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Usage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Usage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Usage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Usage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Usage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Usage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Usage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Usage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Usage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Usage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Usage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Usage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Usage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Usage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Usage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Usage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Usage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Usage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Usage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, Usage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, Usage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, Usage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, Usage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, Usage>(e));  // Usage::owningUsage
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Usage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Usage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Usage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Usage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Usage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Usage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Usage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Usage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Usage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Usage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Usage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Usage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Usage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Usage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Usage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Usage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Usage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Usage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Usage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Usage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Usage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Usage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Usage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Usage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Usage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Usage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Usage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, Usage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, Usage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, Usage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, Usage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
}

void write_OccurrenceUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, OccurrenceUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, OccurrenceUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, OccurrenceUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, OccurrenceUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, OccurrenceUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, OccurrenceUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, OccurrenceUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, OccurrenceUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, OccurrenceUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, OccurrenceUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, OccurrenceUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, OccurrenceUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, OccurrenceUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, OccurrenceUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, OccurrenceUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, OccurrenceUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, OccurrenceUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, OccurrenceUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, OccurrenceUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, OccurrenceUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, OccurrenceUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, OccurrenceUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, OccurrenceUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, OccurrenceUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, OccurrenceUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, OccurrenceUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, OccurrenceUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, OccurrenceUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, OccurrenceUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, OccurrenceUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, OccurrenceUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, OccurrenceUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, OccurrenceUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, OccurrenceUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, OccurrenceUsage>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, OccurrenceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, OccurrenceUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, OccurrenceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, OccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, OccurrenceUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, OccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, OccurrenceUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, OccurrenceUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, OccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, OccurrenceUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, OccurrenceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, OccurrenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, OccurrenceUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, OccurrenceUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, OccurrenceUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, OccurrenceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, OccurrenceUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, OccurrenceUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, OccurrenceUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, OccurrenceUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, OccurrenceUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, OccurrenceUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, OccurrenceUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, OccurrenceUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, OccurrenceUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, OccurrenceUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, OccurrenceUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, OccurrenceUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, OccurrenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, OccurrenceUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, OccurrenceUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, OccurrenceUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
}

void write_ItemUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ItemUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ItemUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ItemUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ItemUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ItemUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ItemUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ItemUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ItemUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ItemUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ItemUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ItemUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ItemUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ItemUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ItemUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ItemUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ItemUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ItemUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ItemUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ItemUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ItemUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ItemUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ItemUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ItemUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ItemUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ItemUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ItemUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ItemUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ItemUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ItemUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ItemUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ItemUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ItemUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, ItemUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, ItemUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, ItemUsage>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ItemUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ItemUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ItemUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ItemUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ItemUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ItemUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ItemUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ItemUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ItemUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ItemUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ItemUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ItemUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ItemUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ItemUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ItemUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ItemUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ItemUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ItemUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ItemUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ItemUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ItemUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ItemUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ItemUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ItemUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ItemUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ItemUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ItemUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ItemUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ItemUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ItemUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ItemUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, ItemUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsage, ItemUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
}

void write_PartUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, PartUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, PartUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, PartUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, PartUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, PartUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, PartUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, PartUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, PartUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, PartUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, PartUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, PartUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, PartUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, PartUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, PartUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, PartUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, PartUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, PartUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, PartUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, PartUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, PartUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, PartUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, PartUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, PartUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, PartUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, PartUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, PartUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, PartUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, PartUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, PartUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, PartUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, PartUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, PartUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsage, PartUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsage, PartUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsage, PartUsage>(e));  // OccurrenceUsage::portionKind
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, PartUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, PartUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, PartUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, PartUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, PartUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, PartUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, PartUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, PartUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, PartUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, PartUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, PartUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, PartUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, PartUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, PartUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, PartUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, PartUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, PartUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, PartUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, PartUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, PartUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, PartUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, PartUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, PartUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, PartUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, PartUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, PartUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, PartUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, PartUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, PartUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, PartUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, PartUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsage, PartUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsage, PartUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
  if (a.should_write(keys[295], false)) put_list(a, e, keys[295], read_part_definitions<PartUsage, PartUsage>(e), false, KindSet::all(), KindSet::all());  // PartUsage::partDefinition
}

void write_ConnectionUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ConnectionUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ConnectionUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ConnectionUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ConnectionUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ConnectionUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ConnectionUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ConnectionUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ConnectionUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ConnectionUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ConnectionUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ConnectionUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ConnectionUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ConnectionUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ConnectionUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ConnectionUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ConnectionUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ConnectionUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ConnectionUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ConnectionUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ConnectionUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ConnectionUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ConnectionUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ConnectionUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ConnectionUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ConnectionUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ConnectionUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ConnectionUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ConnectionUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ConnectionUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ConnectionUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ConnectionUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ConnectionUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsageMixin, ConnectionUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsageMixin, ConnectionUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsageMixin, ConnectionUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, ConnectionUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, ConnectionUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, ConnectionUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, ConnectionUsage>(e));  // Connector::sourceFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ConnectionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ConnectionUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ConnectionUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ConnectionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ConnectionUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ConnectionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ConnectionUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ConnectionUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ConnectionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ConnectionUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ConnectionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ConnectionUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ConnectionUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ConnectionUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ConnectionUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ConnectionUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ConnectionUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ConnectionUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ConnectionUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ConnectionUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ConnectionUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ConnectionUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ConnectionUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ConnectionUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ConnectionUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ConnectionUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ConnectionUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ConnectionUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ConnectionUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsageMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, ConnectionUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, ConnectionUsage>(e));  // Relationship::target
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsageMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, ConnectionUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, ConnectionUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, ConnectionUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[295], false)) put_list(a, e, keys[295], read_part_definitions<PartUsageMixin, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // PartUsage::partDefinition
  if (a.should_write(keys[236], false)) put_list(a, e, keys[236], read_connection_definitions<ConnectionUsage, ConnectionUsage>(e), false, KindSet::all(), KindSet::all());  // ConnectionUsage::connectionDefinition
}

void write_InterfaceUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, InterfaceUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, InterfaceUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, InterfaceUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, InterfaceUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, InterfaceUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, InterfaceUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, InterfaceUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, InterfaceUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, InterfaceUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, InterfaceUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, InterfaceUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, InterfaceUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, InterfaceUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, InterfaceUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, InterfaceUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, InterfaceUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, InterfaceUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, InterfaceUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, InterfaceUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, InterfaceUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, InterfaceUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, InterfaceUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, InterfaceUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, InterfaceUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, InterfaceUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, InterfaceUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, InterfaceUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, InterfaceUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, InterfaceUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, InterfaceUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, InterfaceUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, InterfaceUsage>(e));  // Usage::owningUsage
  if (a.should_write(keys[294], false)) put_scalar(a, e, keys[294], read_individual_definition<OccurrenceUsageMixin, InterfaceUsage>(e));  // OccurrenceUsage::individualDefinition
  if (a.should_write(keys[291], false)) put_scalar(a, e, keys[291], read_is_individual<OccurrenceUsageMixin, InterfaceUsage>(e));  // OccurrenceUsage::isIndividual
  if (a.should_write(keys[292], false)) put_scalar(a, e, keys[292], read_portion_kind<OccurrenceUsageMixin, InterfaceUsage>(e));  // OccurrenceUsage::portionKind
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ConnectorMixin, InterfaceUsage>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ConnectorMixin, InterfaceUsage>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[166], false)) put_scalar(a, e, keys[166], read_default_featuring_type<ConnectorMixin, InterfaceUsage>(e));  // Connector::defaultFeaturingType
  if (a.should_write(keys[164], false)) put_scalar(a, e, keys[164], read_source_feature<ConnectorMixin, InterfaceUsage>(e));  // Connector::sourceFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, InterfaceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, InterfaceUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, InterfaceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, InterfaceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, InterfaceUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, InterfaceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, InterfaceUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, InterfaceUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, InterfaceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, InterfaceUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, InterfaceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, InterfaceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, InterfaceUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, InterfaceUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, InterfaceUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, InterfaceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, InterfaceUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, InterfaceUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, InterfaceUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, InterfaceUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, InterfaceUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, InterfaceUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, InterfaceUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, InterfaceUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, InterfaceUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, InterfaceUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, InterfaceUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, InterfaceUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, InterfaceUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[293], false)) put_list(a, e, keys[293], read_occurrence_definitions<OccurrenceUsageMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // OccurrenceUsage::occurrenceDefinition
  if (a.should_write(keys[59], false)) put_list(a, e, keys[59], read_owned_related_elements<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) step_referenced_features(a, e, keys[60], read_related_elements<ConnectorMixin, InterfaceUsage>(e));  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) step_referenced_features(a, e, keys[56], read_targets<ConnectorMixin, InterfaceUsage>(e));  // Relationship::target
  if (a.should_write(keys[286], false)) put_list(a, e, keys[286], read_item_definitions<ItemUsageMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // ItemUsage::itemDefinition
  if (a.should_write(keys[162], false)) put_list(a, e, keys[162], read_associations<ConnectorMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // Connector::association
  if (a.should_write(keys[163], false)) put_list(a, e, keys[163], read_connector_ends<ConnectorMixin, InterfaceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Connector::connectorEnd
  if (a.should_write(keys[161], false)) step_referenced_features(a, e, keys[161], read_related_features<ConnectorMixin, InterfaceUsage>(e));  // Connector::relatedFeature
  if (a.should_write(keys[165], false)) step_referenced_features(a, e, keys[165], read_target_features<ConnectorMixin, InterfaceUsage>(e));  // Connector::targetFeature
  if (a.should_write(keys[295], false)) put_list(a, e, keys[295], read_part_definitions<PartUsageMixin, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // PartUsage::partDefinition
  if (a.should_write(keys[236], false)) put_list(a, e, keys[236], read_connection_definitions<ConnectionUsage, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // ConnectionUsage::connectionDefinition
  if (a.should_write(keys[285], false)) put_list(a, e, keys[285], read_interface_definitions<InterfaceUsage, InterfaceUsage>(e), false, KindSet::all(), KindSet::all());  // InterfaceUsage::interfaceDefinition
}

void write_VariantMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, VariantMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, VariantMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, VariantMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, VariantMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, VariantMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, VariantMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, VariantMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, VariantMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, VariantMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, VariantMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, VariantMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, VariantMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, VariantMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, VariantMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, VariantMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, VariantMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, VariantMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[394], false)) put_scalar(a, e, keys[394], read_owned_variant_usage<VariantMembership, VariantMembership>(e));  // VariantMembership::ownedVariantUsage
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, VariantMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, VariantMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, VariantMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, VariantMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, VariantMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, VariantMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Definition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Definition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Definition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Definition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Definition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Definition>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Definition>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Definition>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Definition>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Definition>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Definition>(e));  // Type::ownedConjugator
  if (a.should_write(keys[238], false)) put_scalar(a, e, keys[238], read_is_variation<Definition, Definition>(e));  // Definition::isVariation
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Definition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Definition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Definition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Definition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Definition>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Definition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Definition>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Definition>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Definition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Definition>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Definition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Definition>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Definition>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Definition>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Definition>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Definition>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Definition>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Definition>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Definition>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Definition>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Definition>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[242], false)) put_list(a, e, keys[242], read_directed_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::directedUsage
  if (a.should_write(keys[255], false)) put_list(a, e, keys[255], read_owned_actions<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Definition::ownedAction
  if (a.should_write(keys[254], false)) put_list(a, e, keys[254], read_owned_allocations<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Definition::ownedAllocation
  if (a.should_write(keys[263], false)) put_list(a, e, keys[263], read_owned_analysis_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Definition::ownedAnalysisCase
  if (a.should_write(keys[245], false)) put_list(a, e, keys[245], read_owned_attributes<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Definition::ownedAttribute
  if (a.should_write(keys[258], false)) put_list(a, e, keys[258], read_owned_calculations<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Definition::ownedCalculation
  if (a.should_write(keys[262], false)) put_list(a, e, keys[262], read_owned_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Definition::ownedCase
  if (a.should_write(keys[261], false)) put_list(a, e, keys[261], read_owned_concerns<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Definition::ownedConcern
  if (a.should_write(keys[251], false)) put_list(a, e, keys[251], read_owned_connections<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Definition::ownedConnection
  if (a.should_write(keys[259], false)) put_list(a, e, keys[259], read_owned_constraints<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Definition::ownedConstraint
  if (a.should_write(keys[246], false)) put_list(a, e, keys[246], read_owned_enumerations<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Definition::ownedEnumeration
  if (a.should_write(keys[252], false)) put_list(a, e, keys[252], read_owned_flows<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Definition::ownedFlow
  if (a.should_write(keys[253], false)) put_list(a, e, keys[253], read_owned_interfaces<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Definition::ownedInterface
  if (a.should_write(keys[248], false)) put_list(a, e, keys[248], read_owned_items<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Definition::ownedItem
  if (a.should_write(keys[269], false)) put_list(a, e, keys[269], read_owned_metadata<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Definition::ownedMetadata
  if (a.should_write(keys[247], false)) put_list(a, e, keys[247], read_owned_occurrences<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Definition::ownedOccurrence
  if (a.should_write(keys[249], false)) put_list(a, e, keys[249], read_owned_parts<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Definition::ownedPart
  if (a.should_write(keys[250], false)) put_list(a, e, keys[250], read_owned_ports<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Definition::ownedPort
  if (a.should_write(keys[244], false)) put_list(a, e, keys[244], read_owned_references<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Definition::ownedReference
  if (a.should_write(keys[268], false)) put_list(a, e, keys[268], read_owned_renderings<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Definition::ownedRendering
  if (a.should_write(keys[260], false)) put_list(a, e, keys[260], read_owned_requirements<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Definition::ownedRequirement
  if (a.should_write(keys[256], false)) put_list(a, e, keys[256], read_owned_states<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Definition::ownedState
  if (a.should_write(keys[257], false)) put_list(a, e, keys[257], read_owned_transitions<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Definition::ownedTransition
  if (a.should_write(keys[243], false)) put_list(a, e, keys[243], read_owned_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::ownedUsage
  if (a.should_write(keys[265], false)) put_list(a, e, keys[265], read_owned_use_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Definition::ownedUseCase
  if (a.should_write(keys[264], false)) put_list(a, e, keys[264], read_owned_verification_cases<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Definition::ownedVerificationCase
  if (a.should_write(keys[266], false)) put_list(a, e, keys[266], read_owned_views<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Definition::ownedView
  if (a.should_write(keys[267], false)) put_list(a, e, keys[267], read_owned_viewpoints<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Definition::ownedViewpoint
  if (a.should_write(keys[241], false)) put_list(a, e, keys[241], read_usages<Definition, Definition>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Definition::usage
  if (a.should_write(keys[239], false)) put_list(a, e, keys[239], read_variants<Definition, Definition>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variant
  if (a.should_write(keys[240], false)) put_list(a, e, keys[240], read_variant_memberships<Definition, Definition>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Definition::variantMembership
}

void write_ReferenceUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ReferenceUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ReferenceUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ReferenceUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ReferenceUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ReferenceUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, ReferenceUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, ReferenceUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, ReferenceUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, ReferenceUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, ReferenceUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, ReferenceUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, ReferenceUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, ReferenceUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, ReferenceUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, ReferenceUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, ReferenceUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, ReferenceUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, ReferenceUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, ReferenceUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, ReferenceUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, ReferenceUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, ReferenceUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, ReferenceUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, ReferenceUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, ReferenceUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, ReferenceUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, ReferenceUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, ReferenceUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, ReferenceUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, ReferenceUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, ReferenceUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, ReferenceUsage>(e));  // Usage::owningUsage
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ReferenceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ReferenceUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ReferenceUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, ReferenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, ReferenceUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, ReferenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, ReferenceUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, ReferenceUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, ReferenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, ReferenceUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, ReferenceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, ReferenceUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, ReferenceUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, ReferenceUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, ReferenceUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, ReferenceUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, ReferenceUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, ReferenceUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, ReferenceUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, ReferenceUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, ReferenceUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, ReferenceUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, ReferenceUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, ReferenceUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, ReferenceUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, ReferenceUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, ReferenceUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, ReferenceUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, ReferenceUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, ReferenceUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, ReferenceUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
}

void write_AttributeUsage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, AttributeUsage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, AttributeUsage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, AttributeUsage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, AttributeUsage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, AttributeUsage>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, AttributeUsage>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, AttributeUsage>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, AttributeUsage>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, AttributeUsage>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, AttributeUsage>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, AttributeUsage>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, AttributeUsage>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, AttributeUsage>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, AttributeUsage>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, AttributeUsage>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, AttributeUsage>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, AttributeUsage>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, AttributeUsage>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, AttributeUsage>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, AttributeUsage>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, AttributeUsage>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, AttributeUsage>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, AttributeUsage>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, AttributeUsage>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, AttributeUsage>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, AttributeUsage>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, AttributeUsage>(e));  // Feature::owningType
  if (a.should_write(keys[356], false)) put_scalar(a, e, keys[356], read_is_reference<Usage, AttributeUsage>(e));  // Usage::isReference
  if (a.should_write(keys[354], false)) put_scalar(a, e, keys[354], read_is_variation<Usage, AttributeUsage>(e));  // Usage::isVariation
  if (a.should_write(keys[355], false)) put_scalar(a, e, keys[355], read_may_time_vary<Usage, AttributeUsage>(e));  // Usage::mayTimeVary
  if (a.should_write(keys[359], false)) put_scalar(a, e, keys[359], read_owning_definition<Usage, AttributeUsage>(e));  // Usage::owningDefinition
  if (a.should_write(keys[360], false)) put_scalar(a, e, keys[360], read_owning_usage<Usage, AttributeUsage>(e));  // Usage::owningUsage
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, AttributeUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, AttributeUsage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, AttributeUsage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, AttributeUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, AttributeUsage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, AttributeUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, AttributeUsage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, AttributeUsage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, AttributeUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, AttributeUsage>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, AttributeUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, AttributeUsage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, AttributeUsage>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, AttributeUsage>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, AttributeUsage>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, AttributeUsage>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, AttributeUsage>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, AttributeUsage>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, AttributeUsage>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, AttributeUsage>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, AttributeUsage>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, AttributeUsage>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, AttributeUsage>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, AttributeUsage>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, AttributeUsage>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, AttributeUsage>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, AttributeUsage>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[361], false)) put_list(a, e, keys[361], read_definitions<Usage, AttributeUsage>(e), false, KindSet::all(), KindSet::all());  // Usage::definition
  if (a.should_write(keys[363], false)) put_list(a, e, keys[363], read_directed_usages<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::directedUsage
  if (a.should_write(keys[376], false)) put_list(a, e, keys[376], read_nested_actions<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Usage::nestedAction
  if (a.should_write(keys[375], false)) put_list(a, e, keys[375], read_nested_allocations<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AllocationUsage);  // Usage::nestedAllocation
  if (a.should_write(keys[384], false)) put_list(a, e, keys[384], read_nested_analysis_cases<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AnalysisCaseUsage);  // Usage::nestedAnalysisCase
  if (a.should_write(keys[366], false)) put_list(a, e, keys[366], read_nested_attributes<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::AttributeUsage);  // Usage::nestedAttribute
  if (a.should_write(keys[379], false)) put_list(a, e, keys[379], read_nested_calculations<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CalculationUsage);  // Usage::nestedCalculation
  if (a.should_write(keys[383], false)) put_list(a, e, keys[383], read_nested_cases<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::CaseUsage);  // Usage::nestedCase
  if (a.should_write(keys[382], false)) put_list(a, e, keys[382], read_nested_concerns<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConcernUsage);  // Usage::nestedConcern
  if (a.should_write(keys[372], false)) put_list(a, e, keys[372], read_nested_connections<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConnectorAsUsage);  // Usage::nestedConnection
  if (a.should_write(keys[380], false)) put_list(a, e, keys[380], read_nested_constraints<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ConstraintUsage);  // Usage::nestedConstraint
  if (a.should_write(keys[367], false)) put_list(a, e, keys[367], read_nested_enumerations<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::EnumerationUsage);  // Usage::nestedEnumeration
  if (a.should_write(keys[373], false)) put_list(a, e, keys[373], read_nested_flows<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::FlowUsage);  // Usage::nestedFlow
  if (a.should_write(keys[374], false)) put_list(a, e, keys[374], read_nested_interfaces<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::InterfaceUsage);  // Usage::nestedInterface
  if (a.should_write(keys[369], false)) put_list(a, e, keys[369], read_nested_items<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ItemUsage);  // Usage::nestedItem
  if (a.should_write(keys[390], false)) put_list(a, e, keys[390], read_nested_metadata<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::MetadataUsage);  // Usage::nestedMetadata
  if (a.should_write(keys[368], false)) put_list(a, e, keys[368], read_nested_occurrences<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::OccurrenceUsage);  // Usage::nestedOccurrence
  if (a.should_write(keys[370], false)) put_list(a, e, keys[370], read_nested_parts<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PartUsage | metamodel_kinds::ConnectionUsage);  // Usage::nestedPart
  if (a.should_write(keys[371], false)) put_list(a, e, keys[371], read_nested_ports<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::PortUsage);  // Usage::nestedPort
  if (a.should_write(keys[365], false)) put_list(a, e, keys[365], read_nested_references<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ReferenceUsage);  // Usage::nestedReference
  if (a.should_write(keys[389], false)) put_list(a, e, keys[389], read_nested_renderings<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RenderingUsage);  // Usage::nestedRendering
  if (a.should_write(keys[381], false)) put_list(a, e, keys[381], read_nested_requirements<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::RequirementUsage);  // Usage::nestedRequirement
  if (a.should_write(keys[377], false)) put_list(a, e, keys[377], read_nested_states<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::StateUsage);  // Usage::nestedState
  if (a.should_write(keys[378], false)) put_list(a, e, keys[378], read_nested_transitions<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::TransitionUsage);  // Usage::nestedTransition
  if (a.should_write(keys[364], false)) put_list(a, e, keys[364], read_nested_usages<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::nestedUsage
  if (a.should_write(keys[386], false)) put_list(a, e, keys[386], read_nested_use_cases<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::UseCaseUsage);  // Usage::nestedUseCase
  if (a.should_write(keys[385], false)) put_list(a, e, keys[385], read_nested_verification_cases<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::VerificationCaseUsage);  // Usage::nestedVerificationCase
  if (a.should_write(keys[387], false)) put_list(a, e, keys[387], read_nested_views<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewUsage);  // Usage::nestedView
  if (a.should_write(keys[388], false)) put_list(a, e, keys[388], read_nested_viewpoints<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::ViewpointUsage);  // Usage::nestedViewpoint
  if (a.should_write(keys[362], false)) put_list(a, e, keys[362], read_usages<Usage, AttributeUsage>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Usage);  // Usage::usage
  if (a.should_write(keys[357], false)) put_list(a, e, keys[357], read_variants<Usage, AttributeUsage>(e), false, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variant
  if (a.should_write(keys[358], false)) put_list(a, e, keys[358], read_variant_memberships<Usage, AttributeUsage>(e), true, metamodel_kinds::VariantMembership, metamodel_kinds::Usage);  // Usage::variantMembership
  if (a.should_write(keys[220], false)) put_list(a, e, keys[220], read_attribute_definitions<AttributeUsage, AttributeUsage>(e), false, KindSet::all(), KindSet::all());  // AttributeUsage::attributeDefinition
}

}  // namespace vorlan::sysml::serde::generated
