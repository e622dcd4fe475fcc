// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// The reflection property tables: names, builders, the fill (see
// tools/metaclasses/writers/reflection.py).

#include "sysml.interpreter/generated/reflection_accessors.hpp"

namespace vorlan::sysml::vm::detail::generated {

// -- Property names: one interned name each, never released

namespace {

const StringID& property_name_annotatedElement() {
  static const StringID& name = *new StringID(std::string_view("annotatedElement"));
  return name;
}

const StringID& property_name_ownedAnnotatingRelationship() {
  static const StringID& name = *new StringID(std::string_view("ownedAnnotatingRelationship"));
  return name;
}

const StringID& property_name_owningAnnotatingRelationship() {
  static const StringID& name = *new StringID(std::string_view("owningAnnotatingRelationship"));
  return name;
}

const StringID& property_name_annotation() {
  static const StringID& name = *new StringID(std::string_view("annotation"));
  return name;
}

const StringID& property_name_annotatingElement() {
  static const StringID& name = *new StringID(std::string_view("annotatingElement"));
  return name;
}

const StringID& property_name_owningAnnotatedElement() {
  static const StringID& name = *new StringID(std::string_view("owningAnnotatedElement"));
  return name;
}

const StringID& property_name_owningAnnotatingElement() {
  static const StringID& name = *new StringID(std::string_view("owningAnnotatingElement"));
  return name;
}

const StringID& property_name_ownedAnnotatingElement() {
  static const StringID& name = *new StringID(std::string_view("ownedAnnotatingElement"));
  return name;
}

const StringID& property_name_locale() {
  static const StringID& name = *new StringID(std::string_view("locale"));
  return name;
}

const StringID& property_name_body() {
  static const StringID& name = *new StringID(std::string_view("body"));
  return name;
}

const StringID& property_name_client() {
  static const StringID& name = *new StringID(std::string_view("client"));
  return name;
}

const StringID& property_name_supplier() {
  static const StringID& name = *new StringID(std::string_view("supplier"));
  return name;
}

const StringID& property_name_documentedElement() {
  static const StringID& name = *new StringID(std::string_view("documentedElement"));
  return name;
}

const StringID& property_name_elementId() {
  static const StringID& name = *new StringID(std::string_view("elementId"));
  return name;
}

const StringID& property_name_aliasIds() {
  static const StringID& name = *new StringID(std::string_view("aliasIds"));
  return name;
}

const StringID& property_name_declaredShortName() {
  static const StringID& name = *new StringID(std::string_view("declaredShortName"));
  return name;
}

const StringID& property_name_declaredName() {
  static const StringID& name = *new StringID(std::string_view("declaredName"));
  return name;
}

const StringID& property_name_isImpliedIncluded() {
  static const StringID& name = *new StringID(std::string_view("isImpliedIncluded"));
  return name;
}

const StringID& property_name_shortName() {
  static const StringID& name = *new StringID(std::string_view("shortName"));
  return name;
}

const StringID& property_name_name() {
  static const StringID& name = *new StringID(std::string_view("name"));
  return name;
}

const StringID& property_name_qualifiedName() {
  static const StringID& name = *new StringID(std::string_view("qualifiedName"));
  return name;
}

const StringID& property_name_isLibraryElement() {
  static const StringID& name = *new StringID(std::string_view("isLibraryElement"));
  return name;
}

const StringID& property_name_owningRelationship() {
  static const StringID& name = *new StringID(std::string_view("owningRelationship"));
  return name;
}

const StringID& property_name_ownedRelationship() {
  static const StringID& name = *new StringID(std::string_view("ownedRelationship"));
  return name;
}

const StringID& property_name_owningMembership() {
  static const StringID& name = *new StringID(std::string_view("owningMembership"));
  return name;
}

const StringID& property_name_owningNamespace() {
  static const StringID& name = *new StringID(std::string_view("owningNamespace"));
  return name;
}

const StringID& property_name_owner() {
  static const StringID& name = *new StringID(std::string_view("owner"));
  return name;
}

const StringID& property_name_ownedElement() {
  static const StringID& name = *new StringID(std::string_view("ownedElement"));
  return name;
}

const StringID& property_name_documentation() {
  static const StringID& name = *new StringID(std::string_view("documentation"));
  return name;
}

const StringID& property_name_ownedAnnotation() {
  static const StringID& name = *new StringID(std::string_view("ownedAnnotation"));
  return name;
}

const StringID& property_name_textualRepresentation() {
  static const StringID& name = *new StringID(std::string_view("textualRepresentation"));
  return name;
}

const StringID& property_name_visibility() {
  static const StringID& name = *new StringID(std::string_view("visibility"));
  return name;
}

const StringID& property_name_isRecursive() {
  static const StringID& name = *new StringID(std::string_view("isRecursive"));
  return name;
}

const StringID& property_name_isImportAll() {
  static const StringID& name = *new StringID(std::string_view("isImportAll"));
  return name;
}

const StringID& property_name_importOwningNamespace() {
  static const StringID& name = *new StringID(std::string_view("importOwningNamespace"));
  return name;
}

const StringID& property_name_importedElement() {
  static const StringID& name = *new StringID(std::string_view("importedElement"));
  return name;
}

const StringID& property_name_memberShortName() {
  static const StringID& name = *new StringID(std::string_view("memberShortName"));
  return name;
}

const StringID& property_name_memberName() {
  static const StringID& name = *new StringID(std::string_view("memberName"));
  return name;
}

const StringID& property_name_memberElementId() {
  static const StringID& name = *new StringID(std::string_view("memberElementId"));
  return name;
}

const StringID& property_name_memberElement() {
  static const StringID& name = *new StringID(std::string_view("memberElement"));
  return name;
}

const StringID& property_name_membershipOwningNamespace() {
  static const StringID& name = *new StringID(std::string_view("membershipOwningNamespace"));
  return name;
}

const StringID& property_name_importedMembership() {
  static const StringID& name = *new StringID(std::string_view("importedMembership"));
  return name;
}

const StringID& property_name_membership() {
  static const StringID& name = *new StringID(std::string_view("membership"));
  return name;
}

const StringID& property_name_ownedImport() {
  static const StringID& name = *new StringID(std::string_view("ownedImport"));
  return name;
}

const StringID& property_name_member() {
  static const StringID& name = *new StringID(std::string_view("member"));
  return name;
}

const StringID& property_name_ownedMember() {
  static const StringID& name = *new StringID(std::string_view("ownedMember"));
  return name;
}

const StringID& property_name_ownedMembership() {
  static const StringID& name = *new StringID(std::string_view("ownedMembership"));
  return name;
}

const StringID& property_name_importedNamespace() {
  static const StringID& name = *new StringID(std::string_view("importedNamespace"));
  return name;
}

const StringID& property_name_ownedMemberElementId() {
  static const StringID& name = *new StringID(std::string_view("ownedMemberElementId"));
  return name;
}

const StringID& property_name_ownedMemberShortName() {
  static const StringID& name = *new StringID(std::string_view("ownedMemberShortName"));
  return name;
}

const StringID& property_name_ownedMemberName() {
  static const StringID& name = *new StringID(std::string_view("ownedMemberName"));
  return name;
}

const StringID& property_name_ownedMemberElement() {
  static const StringID& name = *new StringID(std::string_view("ownedMemberElement"));
  return name;
}

const StringID& property_name_isImplied() {
  static const StringID& name = *new StringID(std::string_view("isImplied"));
  return name;
}

const StringID& property_name_target() {
  static const StringID& name = *new StringID(std::string_view("target"));
  return name;
}

const StringID& property_name_source() {
  static const StringID& name = *new StringID(std::string_view("source"));
  return name;
}

const StringID& property_name_owningRelatedElement() {
  static const StringID& name = *new StringID(std::string_view("owningRelatedElement"));
  return name;
}

const StringID& property_name_ownedRelatedElement() {
  static const StringID& name = *new StringID(std::string_view("ownedRelatedElement"));
  return name;
}

const StringID& property_name_relatedElement() {
  static const StringID& name = *new StringID(std::string_view("relatedElement"));
  return name;
}

const StringID& property_name_language() {
  static const StringID& name = *new StringID(std::string_view("language"));
  return name;
}

const StringID& property_name_representedElement() {
  static const StringID& name = *new StringID(std::string_view("representedElement"));
  return name;
}

const StringID& property_name_ownedSubclassification() {
  static const StringID& name = *new StringID(std::string_view("ownedSubclassification"));
  return name;
}

const StringID& property_name_originalType() {
  static const StringID& name = *new StringID(std::string_view("originalType"));
  return name;
}

const StringID& property_name_conjugatedType() {
  static const StringID& name = *new StringID(std::string_view("conjugatedType"));
  return name;
}

const StringID& property_name_owningType() {
  static const StringID& name = *new StringID(std::string_view("owningType"));
  return name;
}

const StringID& property_name_crossedFeature() {
  static const StringID& name = *new StringID(std::string_view("crossedFeature"));
  return name;
}

const StringID& property_name_crossingFeature() {
  static const StringID& name = *new StringID(std::string_view("crossingFeature"));
  return name;
}

const StringID& property_name_differencingType() {
  static const StringID& name = *new StringID(std::string_view("differencingType"));
  return name;
}

const StringID& property_name_typeDifferenced() {
  static const StringID& name = *new StringID(std::string_view("typeDifferenced"));
  return name;
}

const StringID& property_name_typeDisjoined() {
  static const StringID& name = *new StringID(std::string_view("typeDisjoined"));
  return name;
}

const StringID& property_name_disjoiningType() {
  static const StringID& name = *new StringID(std::string_view("disjoiningType"));
  return name;
}

const StringID& property_name_ownedMemberFeature() {
  static const StringID& name = *new StringID(std::string_view("ownedMemberFeature"));
  return name;
}

const StringID& property_name_isUnique() {
  static const StringID& name = *new StringID(std::string_view("isUnique"));
  return name;
}

const StringID& property_name_isOrdered() {
  static const StringID& name = *new StringID(std::string_view("isOrdered"));
  return name;
}

const StringID& property_name_isComposite() {
  static const StringID& name = *new StringID(std::string_view("isComposite"));
  return name;
}

const StringID& property_name_isEnd() {
  static const StringID& name = *new StringID(std::string_view("isEnd"));
  return name;
}

const StringID& property_name_isDerived() {
  static const StringID& name = *new StringID(std::string_view("isDerived"));
  return name;
}

const StringID& property_name_isPortion() {
  static const StringID& name = *new StringID(std::string_view("isPortion"));
  return name;
}

const StringID& property_name_isVariable() {
  static const StringID& name = *new StringID(std::string_view("isVariable"));
  return name;
}

const StringID& property_name_isConstant() {
  static const StringID& name = *new StringID(std::string_view("isConstant"));
  return name;
}

const StringID& property_name_direction() {
  static const StringID& name = *new StringID(std::string_view("direction"));
  return name;
}

const StringID& property_name_type() {
  static const StringID& name = *new StringID(std::string_view("type"));
  return name;
}

const StringID& property_name_ownedRedefinition() {
  static const StringID& name = *new StringID(std::string_view("ownedRedefinition"));
  return name;
}

const StringID& property_name_ownedSubsetting() {
  static const StringID& name = *new StringID(std::string_view("ownedSubsetting"));
  return name;
}

const StringID& property_name_owningFeatureMembership() {
  static const StringID& name = *new StringID(std::string_view("owningFeatureMembership"));
  return name;
}

const StringID& property_name_endOwningType() {
  static const StringID& name = *new StringID(std::string_view("endOwningType"));
  return name;
}

const StringID& property_name_ownedTyping() {
  static const StringID& name = *new StringID(std::string_view("ownedTyping"));
  return name;
}

const StringID& property_name_featuringType() {
  static const StringID& name = *new StringID(std::string_view("featuringType"));
  return name;
}

const StringID& property_name_ownedTypeFeaturing() {
  static const StringID& name = *new StringID(std::string_view("ownedTypeFeaturing"));
  return name;
}

const StringID& property_name_chainingFeature() {
  static const StringID& name = *new StringID(std::string_view("chainingFeature"));
  return name;
}

const StringID& property_name_ownedFeatureInverting() {
  static const StringID& name = *new StringID(std::string_view("ownedFeatureInverting"));
  return name;
}

const StringID& property_name_ownedFeatureChaining() {
  static const StringID& name = *new StringID(std::string_view("ownedFeatureChaining"));
  return name;
}

const StringID& property_name_ownedReferenceSubsetting() {
  static const StringID& name = *new StringID(std::string_view("ownedReferenceSubsetting"));
  return name;
}

const StringID& property_name_featureTarget() {
  static const StringID& name = *new StringID(std::string_view("featureTarget"));
  return name;
}

const StringID& property_name_crossFeature() {
  static const StringID& name = *new StringID(std::string_view("crossFeature"));
  return name;
}

const StringID& property_name_ownedCrossSubsetting() {
  static const StringID& name = *new StringID(std::string_view("ownedCrossSubsetting"));
  return name;
}

const StringID& property_name_featureChained() {
  static const StringID& name = *new StringID(std::string_view("featureChained"));
  return name;
}

const StringID& property_name_featureInverted() {
  static const StringID& name = *new StringID(std::string_view("featureInverted"));
  return name;
}

const StringID& property_name_invertingFeature() {
  static const StringID& name = *new StringID(std::string_view("invertingFeature"));
  return name;
}

const StringID& property_name_owningFeature() {
  static const StringID& name = *new StringID(std::string_view("owningFeature"));
  return name;
}

const StringID& property_name_typedFeature() {
  static const StringID& name = *new StringID(std::string_view("typedFeature"));
  return name;
}

const StringID& property_name_intersectingType() {
  static const StringID& name = *new StringID(std::string_view("intersectingType"));
  return name;
}

const StringID& property_name_typeIntersected() {
  static const StringID& name = *new StringID(std::string_view("typeIntersected"));
  return name;
}

const StringID& property_name_redefiningFeature() {
  static const StringID& name = *new StringID(std::string_view("redefiningFeature"));
  return name;
}

const StringID& property_name_redefinedFeature() {
  static const StringID& name = *new StringID(std::string_view("redefinedFeature"));
  return name;
}

const StringID& property_name_referencedFeature() {
  static const StringID& name = *new StringID(std::string_view("referencedFeature"));
  return name;
}

const StringID& property_name_referencingFeature() {
  static const StringID& name = *new StringID(std::string_view("referencingFeature"));
  return name;
}

const StringID& property_name_general() {
  static const StringID& name = *new StringID(std::string_view("general"));
  return name;
}

const StringID& property_name_specific() {
  static const StringID& name = *new StringID(std::string_view("specific"));
  return name;
}

const StringID& property_name_superclassifier() {
  static const StringID& name = *new StringID(std::string_view("superclassifier"));
  return name;
}

const StringID& property_name_subclassifier() {
  static const StringID& name = *new StringID(std::string_view("subclassifier"));
  return name;
}

const StringID& property_name_owningClassifier() {
  static const StringID& name = *new StringID(std::string_view("owningClassifier"));
  return name;
}

const StringID& property_name_subsettedFeature() {
  static const StringID& name = *new StringID(std::string_view("subsettedFeature"));
  return name;
}

const StringID& property_name_subsettingFeature() {
  static const StringID& name = *new StringID(std::string_view("subsettingFeature"));
  return name;
}

const StringID& property_name_isAbstract() {
  static const StringID& name = *new StringID(std::string_view("isAbstract"));
  return name;
}

const StringID& property_name_isSufficient() {
  static const StringID& name = *new StringID(std::string_view("isSufficient"));
  return name;
}

const StringID& property_name_isConjugated() {
  static const StringID& name = *new StringID(std::string_view("isConjugated"));
  return name;
}

const StringID& property_name_ownedSpecialization() {
  static const StringID& name = *new StringID(std::string_view("ownedSpecialization"));
  return name;
}

const StringID& property_name_ownedFeatureMembership() {
  static const StringID& name = *new StringID(std::string_view("ownedFeatureMembership"));
  return name;
}

const StringID& property_name_feature() {
  static const StringID& name = *new StringID(std::string_view("feature"));
  return name;
}

const StringID& property_name_ownedFeature() {
  static const StringID& name = *new StringID(std::string_view("ownedFeature"));
  return name;
}

const StringID& property_name_input() {
  static const StringID& name = *new StringID(std::string_view("input"));
  return name;
}

const StringID& property_name_output() {
  static const StringID& name = *new StringID(std::string_view("output"));
  return name;
}

const StringID& property_name_inheritedMembership() {
  static const StringID& name = *new StringID(std::string_view("inheritedMembership"));
  return name;
}

const StringID& property_name_endFeature() {
  static const StringID& name = *new StringID(std::string_view("endFeature"));
  return name;
}

const StringID& property_name_ownedEndFeature() {
  static const StringID& name = *new StringID(std::string_view("ownedEndFeature"));
  return name;
}

const StringID& property_name_ownedConjugator() {
  static const StringID& name = *new StringID(std::string_view("ownedConjugator"));
  return name;
}

const StringID& property_name_inheritedFeature() {
  static const StringID& name = *new StringID(std::string_view("inheritedFeature"));
  return name;
}

const StringID& property_name_multiplicity() {
  static const StringID& name = *new StringID(std::string_view("multiplicity"));
  return name;
}

const StringID& property_name_unioningType() {
  static const StringID& name = *new StringID(std::string_view("unioningType"));
  return name;
}

const StringID& property_name_ownedIntersecting() {
  static const StringID& name = *new StringID(std::string_view("ownedIntersecting"));
  return name;
}

const StringID& property_name_ownedUnioning() {
  static const StringID& name = *new StringID(std::string_view("ownedUnioning"));
  return name;
}

const StringID& property_name_ownedDisjoining() {
  static const StringID& name = *new StringID(std::string_view("ownedDisjoining"));
  return name;
}

const StringID& property_name_featureMembership() {
  static const StringID& name = *new StringID(std::string_view("featureMembership"));
  return name;
}

const StringID& property_name_ownedDifferencing() {
  static const StringID& name = *new StringID(std::string_view("ownedDifferencing"));
  return name;
}

const StringID& property_name_directedFeature() {
  static const StringID& name = *new StringID(std::string_view("directedFeature"));
  return name;
}

const StringID& property_name_featureOfType() {
  static const StringID& name = *new StringID(std::string_view("featureOfType"));
  return name;
}

const StringID& property_name_owningFeatureOfType() {
  static const StringID& name = *new StringID(std::string_view("owningFeatureOfType"));
  return name;
}

const StringID& property_name_typeUnioned() {
  static const StringID& name = *new StringID(std::string_view("typeUnioned"));
  return name;
}

const StringID& property_name_relatedType() {
  static const StringID& name = *new StringID(std::string_view("relatedType"));
  return name;
}

const StringID& property_name_sourceType() {
  static const StringID& name = *new StringID(std::string_view("sourceType"));
  return name;
}

const StringID& property_name_targetType() {
  static const StringID& name = *new StringID(std::string_view("targetType"));
  return name;
}

const StringID& property_name_associationEnd() {
  static const StringID& name = *new StringID(std::string_view("associationEnd"));
  return name;
}

const StringID& property_name_step() {
  static const StringID& name = *new StringID(std::string_view("step"));
  return name;
}

const StringID& property_name_parameter() {
  static const StringID& name = *new StringID(std::string_view("parameter"));
  return name;
}

const StringID& property_name_predicate() {
  static const StringID& name = *new StringID(std::string_view("predicate"));
  return name;
}

const StringID& property_name_operator() {
  static const StringID& name = *new StringID(std::string_view("operator"));
  return name;
}

const StringID& property_name_relatedFeature() {
  static const StringID& name = *new StringID(std::string_view("relatedFeature"));
  return name;
}

const StringID& property_name_association() {
  static const StringID& name = *new StringID(std::string_view("association"));
  return name;
}

const StringID& property_name_connectorEnd() {
  static const StringID& name = *new StringID(std::string_view("connectorEnd"));
  return name;
}

const StringID& property_name_sourceFeature() {
  static const StringID& name = *new StringID(std::string_view("sourceFeature"));
  return name;
}

const StringID& property_name_targetFeature() {
  static const StringID& name = *new StringID(std::string_view("targetFeature"));
  return name;
}

const StringID& property_name_defaultFeaturingType() {
  static const StringID& name = *new StringID(std::string_view("defaultFeaturingType"));
  return name;
}

const StringID& property_name_condition() {
  static const StringID& name = *new StringID(std::string_view("condition"));
  return name;
}

const StringID& property_name_isModelLevelEvaluable() {
  static const StringID& name = *new StringID(std::string_view("isModelLevelEvaluable"));
  return name;
}

const StringID& property_name_function() {
  static const StringID& name = *new StringID(std::string_view("function"));
  return name;
}

const StringID& property_name_result() {
  static const StringID& name = *new StringID(std::string_view("result"));
  return name;
}

const StringID& property_name_referent() {
  static const StringID& name = *new StringID(std::string_view("referent"));
  return name;
}

const StringID& property_name_isInitial() {
  static const StringID& name = *new StringID(std::string_view("isInitial"));
  return name;
}

const StringID& property_name_isDefault() {
  static const StringID& name = *new StringID(std::string_view("isDefault"));
  return name;
}

const StringID& property_name_featureWithValue() {
  static const StringID& name = *new StringID(std::string_view("featureWithValue"));
  return name;
}

const StringID& property_name_value() {
  static const StringID& name = *new StringID(std::string_view("value"));
  return name;
}

const StringID& property_name_payloadType() {
  static const StringID& name = *new StringID(std::string_view("payloadType"));
  return name;
}

const StringID& property_name_targetInputFeature() {
  static const StringID& name = *new StringID(std::string_view("targetInputFeature"));
  return name;
}

const StringID& property_name_sourceOutputFeature() {
  static const StringID& name = *new StringID(std::string_view("sourceOutputFeature"));
  return name;
}

const StringID& property_name_flowEnd() {
  static const StringID& name = *new StringID(std::string_view("flowEnd"));
  return name;
}

const StringID& property_name_payloadFeature() {
  static const StringID& name = *new StringID(std::string_view("payloadFeature"));
  return name;
}

const StringID& property_name_interaction() {
  static const StringID& name = *new StringID(std::string_view("interaction"));
  return name;
}

const StringID& property_name_expression() {
  static const StringID& name = *new StringID(std::string_view("expression"));
  return name;
}

const StringID& property_name_argument() {
  static const StringID& name = *new StringID(std::string_view("argument"));
  return name;
}

const StringID& property_name_instantiatedType() {
  static const StringID& name = *new StringID(std::string_view("instantiatedType"));
  return name;
}

const StringID& property_name_isNegated() {
  static const StringID& name = *new StringID(std::string_view("isNegated"));
  return name;
}

const StringID& property_name_isStandard() {
  static const StringID& name = *new StringID(std::string_view("isStandard"));
  return name;
}

const StringID& property_name_referencedElement() {
  static const StringID& name = *new StringID(std::string_view("referencedElement"));
  return name;
}

const StringID& property_name_metaclass() {
  static const StringID& name = *new StringID(std::string_view("metaclass"));
  return name;
}

const StringID& property_name_lowerBound() {
  static const StringID& name = *new StringID(std::string_view("lowerBound"));
  return name;
}

const StringID& property_name_upperBound() {
  static const StringID& name = *new StringID(std::string_view("upperBound"));
  return name;
}

const StringID& property_name_bound() {
  static const StringID& name = *new StringID(std::string_view("bound"));
  return name;
}

const StringID& property_name_filterCondition() {
  static const StringID& name = *new StringID(std::string_view("filterCondition"));
  return name;
}

const StringID& property_name_ownedMemberParameter() {
  static const StringID& name = *new StringID(std::string_view("ownedMemberParameter"));
  return name;
}

const StringID& property_name_ownedResultExpression() {
  static const StringID& name = *new StringID(std::string_view("ownedResultExpression"));
  return name;
}

const StringID& property_name_behavior() {
  static const StringID& name = *new StringID(std::string_view("behavior"));
  return name;
}

const StringID& property_name_receiverArgument() {
  static const StringID& name = *new StringID(std::string_view("receiverArgument"));
  return name;
}

const StringID& property_name_payloadParameter() {
  static const StringID& name = *new StringID(std::string_view("payloadParameter"));
  return name;
}

const StringID& property_name_payloadArgument() {
  static const StringID& name = *new StringID(std::string_view("payloadArgument"));
  return name;
}

const StringID& property_name_action() {
  static const StringID& name = *new StringID(std::string_view("action"));
  return name;
}

const StringID& property_name_actionDefinition() {
  static const StringID& name = *new StringID(std::string_view("actionDefinition"));
  return name;
}

const StringID& property_name_ownedActorParameter() {
  static const StringID& name = *new StringID(std::string_view("ownedActorParameter"));
  return name;
}

const StringID& property_name_allocation() {
  static const StringID& name = *new StringID(std::string_view("allocation"));
  return name;
}

const StringID& property_name_allocationDefinition() {
  static const StringID& name = *new StringID(std::string_view("allocationDefinition"));
  return name;
}

const StringID& property_name_resultExpression() {
  static const StringID& name = *new StringID(std::string_view("resultExpression"));
  return name;
}

const StringID& property_name_analysisCaseDefinition() {
  static const StringID& name = *new StringID(std::string_view("analysisCaseDefinition"));
  return name;
}

const StringID& property_name_assertedConstraint() {
  static const StringID& name = *new StringID(std::string_view("assertedConstraint"));
  return name;
}

const StringID& property_name_targetArgument() {
  static const StringID& name = *new StringID(std::string_view("targetArgument"));
  return name;
}

const StringID& property_name_valueExpression() {
  static const StringID& name = *new StringID(std::string_view("valueExpression"));
  return name;
}

const StringID& property_name_isReference() {
  static const StringID& name = *new StringID(std::string_view("isReference"));
  return name;
}

const StringID& property_name_attributeDefinition() {
  static const StringID& name = *new StringID(std::string_view("attributeDefinition"));
  return name;
}

const StringID& property_name_calculation() {
  static const StringID& name = *new StringID(std::string_view("calculation"));
  return name;
}

const StringID& property_name_calculationDefinition() {
  static const StringID& name = *new StringID(std::string_view("calculationDefinition"));
  return name;
}

const StringID& property_name_objectiveRequirement() {
  static const StringID& name = *new StringID(std::string_view("objectiveRequirement"));
  return name;
}

const StringID& property_name_subjectParameter() {
  static const StringID& name = *new StringID(std::string_view("subjectParameter"));
  return name;
}

const StringID& property_name_actorParameter() {
  static const StringID& name = *new StringID(std::string_view("actorParameter"));
  return name;
}

const StringID& property_name_caseDefinition() {
  static const StringID& name = *new StringID(std::string_view("caseDefinition"));
  return name;
}

const StringID& property_name_concernDefinition() {
  static const StringID& name = *new StringID(std::string_view("concernDefinition"));
  return name;
}

const StringID& property_name_originalPortDefinition() {
  static const StringID& name = *new StringID(std::string_view("originalPortDefinition"));
  return name;
}

const StringID& property_name_ownedPortConjugator() {
  static const StringID& name = *new StringID(std::string_view("ownedPortConjugator"));
  return name;
}

const StringID& property_name_conjugatedPortDefinition() {
  static const StringID& name = *new StringID(std::string_view("conjugatedPortDefinition"));
  return name;
}

const StringID& property_name_portDefinition() {
  static const StringID& name = *new StringID(std::string_view("portDefinition"));
  return name;
}

const StringID& property_name_connectionEnd() {
  static const StringID& name = *new StringID(std::string_view("connectionEnd"));
  return name;
}

const StringID& property_name_connectionDefinition() {
  static const StringID& name = *new StringID(std::string_view("connectionDefinition"));
  return name;
}

const StringID& property_name_constraintDefinition() {
  static const StringID& name = *new StringID(std::string_view("constraintDefinition"));
  return name;
}

const StringID& property_name_isVariation() {
  static const StringID& name = *new StringID(std::string_view("isVariation"));
  return name;
}

const StringID& property_name_variant() {
  static const StringID& name = *new StringID(std::string_view("variant"));
  return name;
}

const StringID& property_name_variantMembership() {
  static const StringID& name = *new StringID(std::string_view("variantMembership"));
  return name;
}

const StringID& property_name_usage() {
  static const StringID& name = *new StringID(std::string_view("usage"));
  return name;
}

const StringID& property_name_directedUsage() {
  static const StringID& name = *new StringID(std::string_view("directedUsage"));
  return name;
}

const StringID& property_name_ownedUsage() {
  static const StringID& name = *new StringID(std::string_view("ownedUsage"));
  return name;
}

const StringID& property_name_ownedReference() {
  static const StringID& name = *new StringID(std::string_view("ownedReference"));
  return name;
}

const StringID& property_name_ownedAttribute() {
  static const StringID& name = *new StringID(std::string_view("ownedAttribute"));
  return name;
}

const StringID& property_name_ownedEnumeration() {
  static const StringID& name = *new StringID(std::string_view("ownedEnumeration"));
  return name;
}

const StringID& property_name_ownedOccurrence() {
  static const StringID& name = *new StringID(std::string_view("ownedOccurrence"));
  return name;
}

const StringID& property_name_ownedItem() {
  static const StringID& name = *new StringID(std::string_view("ownedItem"));
  return name;
}

const StringID& property_name_ownedPart() {
  static const StringID& name = *new StringID(std::string_view("ownedPart"));
  return name;
}

const StringID& property_name_ownedPort() {
  static const StringID& name = *new StringID(std::string_view("ownedPort"));
  return name;
}

const StringID& property_name_ownedConnection() {
  static const StringID& name = *new StringID(std::string_view("ownedConnection"));
  return name;
}

const StringID& property_name_ownedFlow() {
  static const StringID& name = *new StringID(std::string_view("ownedFlow"));
  return name;
}

const StringID& property_name_ownedInterface() {
  static const StringID& name = *new StringID(std::string_view("ownedInterface"));
  return name;
}

const StringID& property_name_ownedAllocation() {
  static const StringID& name = *new StringID(std::string_view("ownedAllocation"));
  return name;
}

const StringID& property_name_ownedAction() {
  static const StringID& name = *new StringID(std::string_view("ownedAction"));
  return name;
}

const StringID& property_name_ownedState() {
  static const StringID& name = *new StringID(std::string_view("ownedState"));
  return name;
}

const StringID& property_name_ownedTransition() {
  static const StringID& name = *new StringID(std::string_view("ownedTransition"));
  return name;
}

const StringID& property_name_ownedCalculation() {
  static const StringID& name = *new StringID(std::string_view("ownedCalculation"));
  return name;
}

const StringID& property_name_ownedConstraint() {
  static const StringID& name = *new StringID(std::string_view("ownedConstraint"));
  return name;
}

const StringID& property_name_ownedRequirement() {
  static const StringID& name = *new StringID(std::string_view("ownedRequirement"));
  return name;
}

const StringID& property_name_ownedConcern() {
  static const StringID& name = *new StringID(std::string_view("ownedConcern"));
  return name;
}

const StringID& property_name_ownedCase() {
  static const StringID& name = *new StringID(std::string_view("ownedCase"));
  return name;
}

const StringID& property_name_ownedAnalysisCase() {
  static const StringID& name = *new StringID(std::string_view("ownedAnalysisCase"));
  return name;
}

const StringID& property_name_ownedVerificationCase() {
  static const StringID& name = *new StringID(std::string_view("ownedVerificationCase"));
  return name;
}

const StringID& property_name_ownedUseCase() {
  static const StringID& name = *new StringID(std::string_view("ownedUseCase"));
  return name;
}

const StringID& property_name_ownedView() {
  static const StringID& name = *new StringID(std::string_view("ownedView"));
  return name;
}

const StringID& property_name_ownedViewpoint() {
  static const StringID& name = *new StringID(std::string_view("ownedViewpoint"));
  return name;
}

const StringID& property_name_ownedRendering() {
  static const StringID& name = *new StringID(std::string_view("ownedRendering"));
  return name;
}

const StringID& property_name_ownedMetadata() {
  static const StringID& name = *new StringID(std::string_view("ownedMetadata"));
  return name;
}

const StringID& property_name_enumeratedValue() {
  static const StringID& name = *new StringID(std::string_view("enumeratedValue"));
  return name;
}

const StringID& property_name_enumerationDefinition() {
  static const StringID& name = *new StringID(std::string_view("enumerationDefinition"));
  return name;
}

const StringID& property_name_eventOccurrence() {
  static const StringID& name = *new StringID(std::string_view("eventOccurrence"));
  return name;
}

const StringID& property_name_exhibitedState() {
  static const StringID& name = *new StringID(std::string_view("exhibitedState"));
  return name;
}

const StringID& property_name_flowDefinition() {
  static const StringID& name = *new StringID(std::string_view("flowDefinition"));
  return name;
}

const StringID& property_name_seqArgument() {
  static const StringID& name = *new StringID(std::string_view("seqArgument"));
  return name;
}

const StringID& property_name_loopVariable() {
  static const StringID& name = *new StringID(std::string_view("loopVariable"));
  return name;
}

const StringID& property_name_kind() {
  static const StringID& name = *new StringID(std::string_view("kind"));
  return name;
}

const StringID& property_name_referencedConcern() {
  static const StringID& name = *new StringID(std::string_view("referencedConcern"));
  return name;
}

const StringID& property_name_elseAction() {
  static const StringID& name = *new StringID(std::string_view("elseAction"));
  return name;
}

const StringID& property_name_thenAction() {
  static const StringID& name = *new StringID(std::string_view("thenAction"));
  return name;
}

const StringID& property_name_ifArgument() {
  static const StringID& name = *new StringID(std::string_view("ifArgument"));
  return name;
}

const StringID& property_name_useCaseIncluded() {
  static const StringID& name = *new StringID(std::string_view("useCaseIncluded"));
  return name;
}

const StringID& property_name_interfaceEnd() {
  static const StringID& name = *new StringID(std::string_view("interfaceEnd"));
  return name;
}

const StringID& property_name_interfaceDefinition() {
  static const StringID& name = *new StringID(std::string_view("interfaceDefinition"));
  return name;
}

const StringID& property_name_itemDefinition() {
  static const StringID& name = *new StringID(std::string_view("itemDefinition"));
  return name;
}

const StringID& property_name_bodyAction() {
  static const StringID& name = *new StringID(std::string_view("bodyAction"));
  return name;
}

const StringID& property_name_metadataDefinition() {
  static const StringID& name = *new StringID(std::string_view("metadataDefinition"));
  return name;
}

const StringID& property_name_ownedObjectiveRequirement() {
  static const StringID& name = *new StringID(std::string_view("ownedObjectiveRequirement"));
  return name;
}

const StringID& property_name_isIndividual() {
  static const StringID& name = *new StringID(std::string_view("isIndividual"));
  return name;
}

const StringID& property_name_portionKind() {
  static const StringID& name = *new StringID(std::string_view("portionKind"));
  return name;
}

const StringID& property_name_occurrenceDefinition() {
  static const StringID& name = *new StringID(std::string_view("occurrenceDefinition"));
  return name;
}

const StringID& property_name_individualDefinition() {
  static const StringID& name = *new StringID(std::string_view("individualDefinition"));
  return name;
}

const StringID& property_name_partDefinition() {
  static const StringID& name = *new StringID(std::string_view("partDefinition"));
  return name;
}

const StringID& property_name_performedAction() {
  static const StringID& name = *new StringID(std::string_view("performedAction"));
  return name;
}

const StringID& property_name_rendering() {
  static const StringID& name = *new StringID(std::string_view("rendering"));
  return name;
}

const StringID& property_name_renderingDefinition() {
  static const StringID& name = *new StringID(std::string_view("renderingDefinition"));
  return name;
}

const StringID& property_name_referencedConstraint() {
  static const StringID& name = *new StringID(std::string_view("referencedConstraint"));
  return name;
}

const StringID& property_name_reqId() {
  static const StringID& name = *new StringID(std::string_view("reqId"));
  return name;
}

const StringID& property_name_text() {
  static const StringID& name = *new StringID(std::string_view("text"));
  return name;
}

const StringID& property_name_stakeholderParameter() {
  static const StringID& name = *new StringID(std::string_view("stakeholderParameter"));
  return name;
}

const StringID& property_name_assumedConstraint() {
  static const StringID& name = *new StringID(std::string_view("assumedConstraint"));
  return name;
}

const StringID& property_name_requiredConstraint() {
  static const StringID& name = *new StringID(std::string_view("requiredConstraint"));
  return name;
}

const StringID& property_name_framedConcern() {
  static const StringID& name = *new StringID(std::string_view("framedConcern"));
  return name;
}

const StringID& property_name_requirementDefinition() {
  static const StringID& name = *new StringID(std::string_view("requirementDefinition"));
  return name;
}

const StringID& property_name_verifiedRequirement() {
  static const StringID& name = *new StringID(std::string_view("verifiedRequirement"));
  return name;
}

const StringID& property_name_satisfiedRequirement() {
  static const StringID& name = *new StringID(std::string_view("satisfiedRequirement"));
  return name;
}

const StringID& property_name_satisfyingFeature() {
  static const StringID& name = *new StringID(std::string_view("satisfyingFeature"));
  return name;
}

const StringID& property_name_senderArgument() {
  static const StringID& name = *new StringID(std::string_view("senderArgument"));
  return name;
}

const StringID& property_name_ownedStakeholderParameter() {
  static const StringID& name = *new StringID(std::string_view("ownedStakeholderParameter"));
  return name;
}

const StringID& property_name_isParallel() {
  static const StringID& name = *new StringID(std::string_view("isParallel"));
  return name;
}

const StringID& property_name_state() {
  static const StringID& name = *new StringID(std::string_view("state"));
  return name;
}

const StringID& property_name_entryAction() {
  static const StringID& name = *new StringID(std::string_view("entryAction"));
  return name;
}

const StringID& property_name_doAction() {
  static const StringID& name = *new StringID(std::string_view("doAction"));
  return name;
}

const StringID& property_name_exitAction() {
  static const StringID& name = *new StringID(std::string_view("exitAction"));
  return name;
}

const StringID& property_name_stateDefinition() {
  static const StringID& name = *new StringID(std::string_view("stateDefinition"));
  return name;
}

const StringID& property_name_ownedSubjectParameter() {
  static const StringID& name = *new StringID(std::string_view("ownedSubjectParameter"));
  return name;
}

const StringID& property_name_terminatedOccurrenceArgument() {
  static const StringID& name = *new StringID(std::string_view("terminatedOccurrenceArgument"));
  return name;
}

const StringID& property_name_transitionFeature() {
  static const StringID& name = *new StringID(std::string_view("transitionFeature"));
  return name;
}

const StringID& property_name_triggerAction() {
  static const StringID& name = *new StringID(std::string_view("triggerAction"));
  return name;
}

const StringID& property_name_guardExpression() {
  static const StringID& name = *new StringID(std::string_view("guardExpression"));
  return name;
}

const StringID& property_name_effectAction() {
  static const StringID& name = *new StringID(std::string_view("effectAction"));
  return name;
}

const StringID& property_name_succession() {
  static const StringID& name = *new StringID(std::string_view("succession"));
  return name;
}

const StringID& property_name_mayTimeVary() {
  static const StringID& name = *new StringID(std::string_view("mayTimeVary"));
  return name;
}

const StringID& property_name_owningDefinition() {
  static const StringID& name = *new StringID(std::string_view("owningDefinition"));
  return name;
}

const StringID& property_name_owningUsage() {
  static const StringID& name = *new StringID(std::string_view("owningUsage"));
  return name;
}

const StringID& property_name_definition() {
  static const StringID& name = *new StringID(std::string_view("definition"));
  return name;
}

const StringID& property_name_nestedUsage() {
  static const StringID& name = *new StringID(std::string_view("nestedUsage"));
  return name;
}

const StringID& property_name_nestedReference() {
  static const StringID& name = *new StringID(std::string_view("nestedReference"));
  return name;
}

const StringID& property_name_nestedAttribute() {
  static const StringID& name = *new StringID(std::string_view("nestedAttribute"));
  return name;
}

const StringID& property_name_nestedEnumeration() {
  static const StringID& name = *new StringID(std::string_view("nestedEnumeration"));
  return name;
}

const StringID& property_name_nestedOccurrence() {
  static const StringID& name = *new StringID(std::string_view("nestedOccurrence"));
  return name;
}

const StringID& property_name_nestedItem() {
  static const StringID& name = *new StringID(std::string_view("nestedItem"));
  return name;
}

const StringID& property_name_nestedPart() {
  static const StringID& name = *new StringID(std::string_view("nestedPart"));
  return name;
}

const StringID& property_name_nestedPort() {
  static const StringID& name = *new StringID(std::string_view("nestedPort"));
  return name;
}

const StringID& property_name_nestedConnection() {
  static const StringID& name = *new StringID(std::string_view("nestedConnection"));
  return name;
}

const StringID& property_name_nestedFlow() {
  static const StringID& name = *new StringID(std::string_view("nestedFlow"));
  return name;
}

const StringID& property_name_nestedInterface() {
  static const StringID& name = *new StringID(std::string_view("nestedInterface"));
  return name;
}

const StringID& property_name_nestedAllocation() {
  static const StringID& name = *new StringID(std::string_view("nestedAllocation"));
  return name;
}

const StringID& property_name_nestedAction() {
  static const StringID& name = *new StringID(std::string_view("nestedAction"));
  return name;
}

const StringID& property_name_nestedState() {
  static const StringID& name = *new StringID(std::string_view("nestedState"));
  return name;
}

const StringID& property_name_nestedTransition() {
  static const StringID& name = *new StringID(std::string_view("nestedTransition"));
  return name;
}

const StringID& property_name_nestedCalculation() {
  static const StringID& name = *new StringID(std::string_view("nestedCalculation"));
  return name;
}

const StringID& property_name_nestedConstraint() {
  static const StringID& name = *new StringID(std::string_view("nestedConstraint"));
  return name;
}

const StringID& property_name_nestedRequirement() {
  static const StringID& name = *new StringID(std::string_view("nestedRequirement"));
  return name;
}

const StringID& property_name_nestedConcern() {
  static const StringID& name = *new StringID(std::string_view("nestedConcern"));
  return name;
}

const StringID& property_name_nestedCase() {
  static const StringID& name = *new StringID(std::string_view("nestedCase"));
  return name;
}

const StringID& property_name_nestedAnalysisCase() {
  static const StringID& name = *new StringID(std::string_view("nestedAnalysisCase"));
  return name;
}

const StringID& property_name_nestedVerificationCase() {
  static const StringID& name = *new StringID(std::string_view("nestedVerificationCase"));
  return name;
}

const StringID& property_name_nestedUseCase() {
  static const StringID& name = *new StringID(std::string_view("nestedUseCase"));
  return name;
}

const StringID& property_name_nestedView() {
  static const StringID& name = *new StringID(std::string_view("nestedView"));
  return name;
}

const StringID& property_name_nestedViewpoint() {
  static const StringID& name = *new StringID(std::string_view("nestedViewpoint"));
  return name;
}

const StringID& property_name_nestedRendering() {
  static const StringID& name = *new StringID(std::string_view("nestedRendering"));
  return name;
}

const StringID& property_name_nestedMetadata() {
  static const StringID& name = *new StringID(std::string_view("nestedMetadata"));
  return name;
}

const StringID& property_name_includedUseCase() {
  static const StringID& name = *new StringID(std::string_view("includedUseCase"));
  return name;
}

const StringID& property_name_useCaseDefinition() {
  static const StringID& name = *new StringID(std::string_view("useCaseDefinition"));
  return name;
}

const StringID& property_name_ownedVariantUsage() {
  static const StringID& name = *new StringID(std::string_view("ownedVariantUsage"));
  return name;
}

const StringID& property_name_verificationCaseDefinition() {
  static const StringID& name = *new StringID(std::string_view("verificationCaseDefinition"));
  return name;
}

const StringID& property_name_view() {
  static const StringID& name = *new StringID(std::string_view("view"));
  return name;
}

const StringID& property_name_satisfiedViewpoint() {
  static const StringID& name = *new StringID(std::string_view("satisfiedViewpoint"));
  return name;
}

const StringID& property_name_viewRendering() {
  static const StringID& name = *new StringID(std::string_view("viewRendering"));
  return name;
}

const StringID& property_name_viewCondition() {
  static const StringID& name = *new StringID(std::string_view("viewCondition"));
  return name;
}

const StringID& property_name_referencedRendering() {
  static const StringID& name = *new StringID(std::string_view("referencedRendering"));
  return name;
}

const StringID& property_name_viewDefinition() {
  static const StringID& name = *new StringID(std::string_view("viewDefinition"));
  return name;
}

const StringID& property_name_exposedElement() {
  static const StringID& name = *new StringID(std::string_view("exposedElement"));
  return name;
}

const StringID& property_name_viewpointStakeholder() {
  static const StringID& name = *new StringID(std::string_view("viewpointStakeholder"));
  return name;
}

const StringID& property_name_viewpointDefinition() {
  static const StringID& name = *new StringID(std::string_view("viewpointDefinition"));
  return name;
}

const StringID& property_name_whileArgument() {
  static const StringID& name = *new StringID(std::string_view("whileArgument"));
  return name;
}

const StringID& property_name_untilArgument() {
  static const StringID& name = *new StringID(std::string_view("untilArgument"));
  return name;
}

}  // namespace

// -- Builders, in building order

namespace {

const PropertyTable& properties_AnnotatingElement() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_annotatedElement(), &reflect_AnnotatingElement_annotatedElement},
      PropertyRow{property_name_ownedAnnotatingRelationship(), &reflect_AnnotatingElement_ownedAnnotatingRelationship},
      PropertyRow{property_name_owningAnnotatingRelationship(), &reflect_AnnotatingElement_owningAnnotatingRelationship},
      PropertyRow{property_name_annotation(), &reflect_AnnotatingElement_annotation},
  });
  return table;
}

const PropertyTable& properties_Annotation() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_annotatedElement(), &reflect_Annotation_annotatedElement},
      PropertyRow{property_name_annotatingElement(), &reflect_Annotation_annotatingElement},
      PropertyRow{property_name_owningAnnotatedElement(), &reflect_Annotation_owningAnnotatedElement},
      PropertyRow{property_name_owningAnnotatingElement(), &reflect_Annotation_owningAnnotatingElement},
      PropertyRow{property_name_ownedAnnotatingElement(), &reflect_Annotation_ownedAnnotatingElement},
  });
  return table;
}

const PropertyTable& properties_Comment() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_locale(), &reflect_Comment_locale},
      PropertyRow{property_name_body(), &reflect_Comment_body},
  });
  return table;
}

const PropertyTable& properties_Dependency() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_client(), &reflect_Dependency_client},
      PropertyRow{property_name_supplier(), &reflect_Dependency_supplier},
  });
  return table;
}

const PropertyTable& properties_Documentation() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_documentedElement(), &reflect_Documentation_documentedElement},
  });
  return table;
}

const PropertyTable& properties_Element() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_elementId(), &reflect_Element_elementId},
      PropertyRow{property_name_aliasIds(), &reflect_Element_aliasIds},
      PropertyRow{property_name_declaredShortName(), &reflect_Element_declaredShortName},
      PropertyRow{property_name_declaredName(), &reflect_Element_declaredName},
      PropertyRow{property_name_isImpliedIncluded(), &reflect_Element_isImpliedIncluded},
      PropertyRow{property_name_shortName(), &reflect_Element_shortName},
      PropertyRow{property_name_name(), &reflect_Element_name},
      PropertyRow{property_name_qualifiedName(), &reflect_Element_qualifiedName},
      PropertyRow{property_name_isLibraryElement(), &reflect_Element_isLibraryElement},
      PropertyRow{property_name_owningRelationship(), &reflect_Element_owningRelationship},
      PropertyRow{property_name_ownedRelationship(), &reflect_Element_ownedRelationship},
      PropertyRow{property_name_owningMembership(), &reflect_Element_owningMembership},
      PropertyRow{property_name_owningNamespace(), &reflect_Element_owningNamespace},
      PropertyRow{property_name_owner(), &reflect_Element_owner},
      PropertyRow{property_name_ownedElement(), &reflect_Element_ownedElement},
      PropertyRow{property_name_documentation(), &reflect_Element_documentation},
      PropertyRow{property_name_ownedAnnotation(), &reflect_Element_ownedAnnotation},
      PropertyRow{property_name_textualRepresentation(), &reflect_Element_textualRepresentation},
  });
  return table;
}

const PropertyTable& properties_Import() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_visibility(), &reflect_Import_visibility},
      PropertyRow{property_name_isRecursive(), &reflect_Import_isRecursive},
      PropertyRow{property_name_isImportAll(), &reflect_Import_isImportAll},
      PropertyRow{property_name_importOwningNamespace(), &reflect_Import_importOwningNamespace},
      PropertyRow{property_name_importedElement(), &reflect_Import_importedElement},
  });
  return table;
}

const PropertyTable& properties_Membership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_memberShortName(), &reflect_Membership_memberShortName},
      PropertyRow{property_name_memberName(), &reflect_Membership_memberName},
      PropertyRow{property_name_visibility(), &reflect_Membership_visibility},
      PropertyRow{property_name_memberElementId(), &reflect_Membership_memberElementId},
      PropertyRow{property_name_memberElement(), &reflect_Membership_memberElement},
      PropertyRow{property_name_membershipOwningNamespace(), &reflect_Membership_membershipOwningNamespace},
  });
  return table;
}

const PropertyTable& properties_MembershipImport() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_importedMembership(), &reflect_MembershipImport_importedMembership},
  });
  return table;
}

const PropertyTable& properties_Namespace() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_membership(), &reflect_Namespace_membership},
      PropertyRow{property_name_ownedImport(), &reflect_Namespace_ownedImport},
      PropertyRow{property_name_member(), &reflect_Namespace_member},
      PropertyRow{property_name_ownedMember(), &reflect_Namespace_ownedMember},
      PropertyRow{property_name_ownedMembership(), &reflect_Namespace_ownedMembership},
      PropertyRow{property_name_importedMembership(), &reflect_Namespace_importedMembership},
  });
  return table;
}

const PropertyTable& properties_NamespaceImport() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_importedNamespace(), &reflect_NamespaceImport_importedNamespace},
  });
  return table;
}

const PropertyTable& properties_OwningMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedMemberElementId(), &reflect_OwningMembership_ownedMemberElementId},
      PropertyRow{property_name_ownedMemberShortName(), &reflect_OwningMembership_ownedMemberShortName},
      PropertyRow{property_name_ownedMemberName(), &reflect_OwningMembership_ownedMemberName},
      PropertyRow{property_name_ownedMemberElement(), &reflect_OwningMembership_ownedMemberElement},
  });
  return table;
}

const PropertyTable& properties_Relationship() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isImplied(), &reflect_Relationship_isImplied},
      PropertyRow{property_name_target(), &reflect_Relationship_target},
      PropertyRow{property_name_source(), &reflect_Relationship_source},
      PropertyRow{property_name_owningRelatedElement(), &reflect_Relationship_owningRelatedElement},
      PropertyRow{property_name_ownedRelatedElement(), &reflect_Relationship_ownedRelatedElement},
      PropertyRow{property_name_relatedElement(), &reflect_Relationship_relatedElement},
  });
  return table;
}

const PropertyTable& properties_TextualRepresentation() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_language(), &reflect_TextualRepresentation_language},
      PropertyRow{property_name_body(), &reflect_TextualRepresentation_body},
      PropertyRow{property_name_representedElement(), &reflect_TextualRepresentation_representedElement},
  });
  return table;
}

const PropertyTable& properties_Classifier() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedSubclassification(), &reflect_Classifier_ownedSubclassification},
  });
  return table;
}

const PropertyTable& properties_Conjugation() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_originalType(), &reflect_Conjugation_originalType},
      PropertyRow{property_name_conjugatedType(), &reflect_Conjugation_conjugatedType},
      PropertyRow{property_name_owningType(), &reflect_Conjugation_owningType},
  });
  return table;
}

const PropertyTable& properties_CrossSubsetting() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_crossedFeature(), &reflect_CrossSubsetting_crossedFeature},
      PropertyRow{property_name_crossingFeature(), &reflect_CrossSubsetting_crossingFeature},
  });
  return table;
}

const PropertyTable& properties_Differencing() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_differencingType(), &reflect_Differencing_differencingType},
      PropertyRow{property_name_typeDifferenced(), &reflect_Differencing_typeDifferenced},
  });
  return table;
}

const PropertyTable& properties_Disjoining() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_typeDisjoined(), &reflect_Disjoining_typeDisjoined},
      PropertyRow{property_name_disjoiningType(), &reflect_Disjoining_disjoiningType},
      PropertyRow{property_name_owningType(), &reflect_Disjoining_owningType},
  });
  return table;
}

const PropertyTable& properties_EndFeatureMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedMemberFeature(), &reflect_EndFeatureMembership_ownedMemberFeature},
  });
  return table;
}

const PropertyTable& properties_Feature() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isUnique(), &reflect_Feature_isUnique},
      PropertyRow{property_name_isOrdered(), &reflect_Feature_isOrdered},
      PropertyRow{property_name_isComposite(), &reflect_Feature_isComposite},
      PropertyRow{property_name_isEnd(), &reflect_Feature_isEnd},
      PropertyRow{property_name_isDerived(), &reflect_Feature_isDerived},
      PropertyRow{property_name_isPortion(), &reflect_Feature_isPortion},
      PropertyRow{property_name_isVariable(), &reflect_Feature_isVariable},
      PropertyRow{property_name_isConstant(), &reflect_Feature_isConstant},
      PropertyRow{property_name_direction(), &reflect_Feature_direction},
      PropertyRow{property_name_owningType(), &reflect_Feature_owningType},
      PropertyRow{property_name_type(), &reflect_Feature_type},
      PropertyRow{property_name_ownedRedefinition(), &reflect_Feature_ownedRedefinition},
      PropertyRow{property_name_ownedSubsetting(), &reflect_Feature_ownedSubsetting},
      PropertyRow{property_name_owningFeatureMembership(), &reflect_Feature_owningFeatureMembership},
      PropertyRow{property_name_endOwningType(), &reflect_Feature_endOwningType},
      PropertyRow{property_name_ownedTyping(), &reflect_Feature_ownedTyping},
      PropertyRow{property_name_featuringType(), &reflect_Feature_featuringType},
      PropertyRow{property_name_ownedTypeFeaturing(), &reflect_Feature_ownedTypeFeaturing},
      PropertyRow{property_name_chainingFeature(), &reflect_Feature_chainingFeature},
      PropertyRow{property_name_ownedFeatureInverting(), &reflect_Feature_ownedFeatureInverting},
      PropertyRow{property_name_ownedFeatureChaining(), &reflect_Feature_ownedFeatureChaining},
      PropertyRow{property_name_ownedReferenceSubsetting(), &reflect_Feature_ownedReferenceSubsetting},
      PropertyRow{property_name_featureTarget(), &reflect_Feature_featureTarget},
      PropertyRow{property_name_crossFeature(), &reflect_Feature_crossFeature},
      PropertyRow{property_name_ownedCrossSubsetting(), &reflect_Feature_ownedCrossSubsetting},
  });
  return table;
}

const PropertyTable& properties_FeatureChaining() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_chainingFeature(), &reflect_FeatureChaining_chainingFeature},
      PropertyRow{property_name_featureChained(), &reflect_FeatureChaining_featureChained},
  });
  return table;
}

const PropertyTable& properties_FeatureInverting() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_featureInverted(), &reflect_FeatureInverting_featureInverted},
      PropertyRow{property_name_invertingFeature(), &reflect_FeatureInverting_invertingFeature},
      PropertyRow{property_name_owningFeature(), &reflect_FeatureInverting_owningFeature},
  });
  return table;
}

const PropertyTable& properties_FeatureMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_owningType(), &reflect_FeatureMembership_owningType},
      PropertyRow{property_name_ownedMemberFeature(), &reflect_FeatureMembership_ownedMemberFeature},
  });
  return table;
}

const PropertyTable& properties_FeatureTyping() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_typedFeature(), &reflect_FeatureTyping_typedFeature},
      PropertyRow{property_name_type(), &reflect_FeatureTyping_type},
      PropertyRow{property_name_owningFeature(), &reflect_FeatureTyping_owningFeature},
  });
  return table;
}

const PropertyTable& properties_Intersecting() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_intersectingType(), &reflect_Intersecting_intersectingType},
      PropertyRow{property_name_typeIntersected(), &reflect_Intersecting_typeIntersected},
  });
  return table;
}

const PropertyTable& properties_Redefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_redefiningFeature(), &reflect_Redefinition_redefiningFeature},
      PropertyRow{property_name_redefinedFeature(), &reflect_Redefinition_redefinedFeature},
  });
  return table;
}

const PropertyTable& properties_ReferenceSubsetting() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_referencedFeature(), &reflect_ReferenceSubsetting_referencedFeature},
      PropertyRow{property_name_referencingFeature(), &reflect_ReferenceSubsetting_referencingFeature},
  });
  return table;
}

const PropertyTable& properties_Specialization() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_general(), &reflect_Specialization_general},
      PropertyRow{property_name_specific(), &reflect_Specialization_specific},
      PropertyRow{property_name_owningType(), &reflect_Specialization_owningType},
  });
  return table;
}

const PropertyTable& properties_Subclassification() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_superclassifier(), &reflect_Subclassification_superclassifier},
      PropertyRow{property_name_subclassifier(), &reflect_Subclassification_subclassifier},
      PropertyRow{property_name_owningClassifier(), &reflect_Subclassification_owningClassifier},
  });
  return table;
}

const PropertyTable& properties_Subsetting() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_subsettedFeature(), &reflect_Subsetting_subsettedFeature},
      PropertyRow{property_name_subsettingFeature(), &reflect_Subsetting_subsettingFeature},
      PropertyRow{property_name_owningFeature(), &reflect_Subsetting_owningFeature},
  });
  return table;
}

const PropertyTable& properties_Type() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isAbstract(), &reflect_Type_isAbstract},
      PropertyRow{property_name_isSufficient(), &reflect_Type_isSufficient},
      PropertyRow{property_name_isConjugated(), &reflect_Type_isConjugated},
      PropertyRow{property_name_ownedSpecialization(), &reflect_Type_ownedSpecialization},
      PropertyRow{property_name_ownedFeatureMembership(), &reflect_Type_ownedFeatureMembership},
      PropertyRow{property_name_feature(), &reflect_Type_feature},
      PropertyRow{property_name_ownedFeature(), &reflect_Type_ownedFeature},
      PropertyRow{property_name_input(), &reflect_Type_input},
      PropertyRow{property_name_output(), &reflect_Type_output},
      PropertyRow{property_name_inheritedMembership(), &reflect_Type_inheritedMembership},
      PropertyRow{property_name_endFeature(), &reflect_Type_endFeature},
      PropertyRow{property_name_ownedEndFeature(), &reflect_Type_ownedEndFeature},
      PropertyRow{property_name_ownedConjugator(), &reflect_Type_ownedConjugator},
      PropertyRow{property_name_inheritedFeature(), &reflect_Type_inheritedFeature},
      PropertyRow{property_name_multiplicity(), &reflect_Type_multiplicity},
      PropertyRow{property_name_unioningType(), &reflect_Type_unioningType},
      PropertyRow{property_name_ownedIntersecting(), &reflect_Type_ownedIntersecting},
      PropertyRow{property_name_intersectingType(), &reflect_Type_intersectingType},
      PropertyRow{property_name_ownedUnioning(), &reflect_Type_ownedUnioning},
      PropertyRow{property_name_ownedDisjoining(), &reflect_Type_ownedDisjoining},
      PropertyRow{property_name_featureMembership(), &reflect_Type_featureMembership},
      PropertyRow{property_name_differencingType(), &reflect_Type_differencingType},
      PropertyRow{property_name_ownedDifferencing(), &reflect_Type_ownedDifferencing},
      PropertyRow{property_name_directedFeature(), &reflect_Type_directedFeature},
  });
  return table;
}

const PropertyTable& properties_TypeFeaturing() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_featureOfType(), &reflect_TypeFeaturing_featureOfType},
      PropertyRow{property_name_featuringType(), &reflect_TypeFeaturing_featuringType},
      PropertyRow{property_name_owningFeatureOfType(), &reflect_TypeFeaturing_owningFeatureOfType},
  });
  return table;
}

const PropertyTable& properties_Unioning() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_unioningType(), &reflect_Unioning_unioningType},
      PropertyRow{property_name_typeUnioned(), &reflect_Unioning_typeUnioned},
  });
  return table;
}

const PropertyTable& properties_Association() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_relatedType(), &reflect_Association_relatedType},
      PropertyRow{property_name_sourceType(), &reflect_Association_sourceType},
      PropertyRow{property_name_targetType(), &reflect_Association_targetType},
      PropertyRow{property_name_associationEnd(), &reflect_Association_associationEnd},
  });
  return table;
}

const PropertyTable& properties_Behavior() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_step(), &reflect_Behavior_step},
      PropertyRow{property_name_parameter(), &reflect_Behavior_parameter},
  });
  return table;
}

const PropertyTable& properties_BooleanExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_predicate(), &reflect_BooleanExpression_predicate},
  });
  return table;
}

const PropertyTable& properties_CollectExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_operator(), &reflect_CollectExpression_operator},
  });
  return table;
}

const PropertyTable& properties_Connector() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_relatedFeature(), &reflect_Connector_relatedFeature},
      PropertyRow{property_name_association(), &reflect_Connector_association},
      PropertyRow{property_name_connectorEnd(), &reflect_Connector_connectorEnd},
      PropertyRow{property_name_sourceFeature(), &reflect_Connector_sourceFeature},
      PropertyRow{property_name_targetFeature(), &reflect_Connector_targetFeature},
      PropertyRow{property_name_defaultFeaturingType(), &reflect_Connector_defaultFeaturingType},
  });
  return table;
}

const PropertyTable& properties_ElementFilterMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_condition(), &reflect_ElementFilterMembership_condition},
  });
  return table;
}

const PropertyTable& properties_Expression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isModelLevelEvaluable(), &reflect_Expression_isModelLevelEvaluable},
      PropertyRow{property_name_function(), &reflect_Expression_function},
      PropertyRow{property_name_result(), &reflect_Expression_result},
  });
  return table;
}

const PropertyTable& properties_FeatureChainExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_operator(), &reflect_FeatureChainExpression_operator},
      PropertyRow{property_name_targetFeature(), &reflect_FeatureChainExpression_targetFeature},
  });
  return table;
}

const PropertyTable& properties_FeatureReferenceExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_referent(), &reflect_FeatureReferenceExpression_referent},
  });
  return table;
}

const PropertyTable& properties_FeatureValue() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isInitial(), &reflect_FeatureValue_isInitial},
      PropertyRow{property_name_isDefault(), &reflect_FeatureValue_isDefault},
      PropertyRow{property_name_featureWithValue(), &reflect_FeatureValue_featureWithValue},
      PropertyRow{property_name_value(), &reflect_FeatureValue_value},
  });
  return table;
}

const PropertyTable& properties_Flow() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_payloadType(), &reflect_Flow_payloadType},
      PropertyRow{property_name_targetInputFeature(), &reflect_Flow_targetInputFeature},
      PropertyRow{property_name_sourceOutputFeature(), &reflect_Flow_sourceOutputFeature},
      PropertyRow{property_name_flowEnd(), &reflect_Flow_flowEnd},
      PropertyRow{property_name_payloadFeature(), &reflect_Flow_payloadFeature},
      PropertyRow{property_name_interaction(), &reflect_Flow_interaction},
  });
  return table;
}

const PropertyTable& properties_Function() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isModelLevelEvaluable(), &reflect_Function_isModelLevelEvaluable},
      PropertyRow{property_name_expression(), &reflect_Function_expression},
      PropertyRow{property_name_result(), &reflect_Function_result},
  });
  return table;
}

const PropertyTable& properties_IndexExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_operator(), &reflect_IndexExpression_operator},
  });
  return table;
}

const PropertyTable& properties_InstantiationExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_argument(), &reflect_InstantiationExpression_argument},
      PropertyRow{property_name_instantiatedType(), &reflect_InstantiationExpression_instantiatedType},
  });
  return table;
}

const PropertyTable& properties_Invariant() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isNegated(), &reflect_Invariant_isNegated},
  });
  return table;
}

const PropertyTable& properties_LibraryPackage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isStandard(), &reflect_LibraryPackage_isStandard},
  });
  return table;
}

const PropertyTable& properties_LiteralBoolean() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_value(), &reflect_LiteralBoolean_value},
  });
  return table;
}

const PropertyTable& properties_LiteralInteger() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_value(), &reflect_LiteralInteger_value},
  });
  return table;
}

const PropertyTable& properties_LiteralRational() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_value(), &reflect_LiteralRational_value},
  });
  return table;
}

const PropertyTable& properties_LiteralString() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_value(), &reflect_LiteralString_value},
  });
  return table;
}

const PropertyTable& properties_MetadataAccessExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_referencedElement(), &reflect_MetadataAccessExpression_referencedElement},
  });
  return table;
}

const PropertyTable& properties_MetadataFeature() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_metaclass(), &reflect_MetadataFeature_metaclass},
  });
  return table;
}

const PropertyTable& properties_MultiplicityRange() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_lowerBound(), &reflect_MultiplicityRange_lowerBound},
      PropertyRow{property_name_upperBound(), &reflect_MultiplicityRange_upperBound},
      PropertyRow{property_name_bound(), &reflect_MultiplicityRange_bound},
  });
  return table;
}

const PropertyTable& properties_OperatorExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_operator(), &reflect_OperatorExpression_operator},
  });
  return table;
}

const PropertyTable& properties_Package() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_filterCondition(), &reflect_Package_filterCondition},
  });
  return table;
}

const PropertyTable& properties_ParameterMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedMemberParameter(), &reflect_ParameterMembership_ownedMemberParameter},
  });
  return table;
}

const PropertyTable& properties_ResultExpressionMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedResultExpression(), &reflect_ResultExpressionMembership_ownedResultExpression},
  });
  return table;
}

const PropertyTable& properties_SelectExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_operator(), &reflect_SelectExpression_operator},
  });
  return table;
}

const PropertyTable& properties_Step() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_behavior(), &reflect_Step_behavior},
      PropertyRow{property_name_parameter(), &reflect_Step_parameter},
  });
  return table;
}

const PropertyTable& properties_AcceptActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_receiverArgument(), &reflect_AcceptActionUsage_receiverArgument},
      PropertyRow{property_name_payloadParameter(), &reflect_AcceptActionUsage_payloadParameter},
      PropertyRow{property_name_payloadArgument(), &reflect_AcceptActionUsage_payloadArgument},
  });
  return table;
}

const PropertyTable& properties_ActionDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_action(), &reflect_ActionDefinition_action},
  });
  return table;
}

const PropertyTable& properties_ActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_actionDefinition(), &reflect_ActionUsage_actionDefinition},
  });
  return table;
}

const PropertyTable& properties_ActorMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedActorParameter(), &reflect_ActorMembership_ownedActorParameter},
  });
  return table;
}

const PropertyTable& properties_AllocationDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_allocation(), &reflect_AllocationDefinition_allocation},
  });
  return table;
}

const PropertyTable& properties_AllocationUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_allocationDefinition(), &reflect_AllocationUsage_allocationDefinition},
  });
  return table;
}

const PropertyTable& properties_AnalysisCaseDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_resultExpression(), &reflect_AnalysisCaseDefinition_resultExpression},
  });
  return table;
}

const PropertyTable& properties_AnalysisCaseUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_analysisCaseDefinition(), &reflect_AnalysisCaseUsage_analysisCaseDefinition},
      PropertyRow{property_name_resultExpression(), &reflect_AnalysisCaseUsage_resultExpression},
  });
  return table;
}

const PropertyTable& properties_AssertConstraintUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_assertedConstraint(), &reflect_AssertConstraintUsage_assertedConstraint},
  });
  return table;
}

const PropertyTable& properties_AssignmentActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_targetArgument(), &reflect_AssignmentActionUsage_targetArgument},
      PropertyRow{property_name_valueExpression(), &reflect_AssignmentActionUsage_valueExpression},
      PropertyRow{property_name_referent(), &reflect_AssignmentActionUsage_referent},
  });
  return table;
}

const PropertyTable& properties_AttributeUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isReference(), &reflect_AttributeUsage_isReference},
      PropertyRow{property_name_attributeDefinition(), &reflect_AttributeUsage_attributeDefinition},
  });
  return table;
}

const PropertyTable& properties_CalculationDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_calculation(), &reflect_CalculationDefinition_calculation},
  });
  return table;
}

const PropertyTable& properties_CalculationUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_calculationDefinition(), &reflect_CalculationUsage_calculationDefinition},
  });
  return table;
}

const PropertyTable& properties_CaseDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_objectiveRequirement(), &reflect_CaseDefinition_objectiveRequirement},
      PropertyRow{property_name_subjectParameter(), &reflect_CaseDefinition_subjectParameter},
      PropertyRow{property_name_actorParameter(), &reflect_CaseDefinition_actorParameter},
  });
  return table;
}

const PropertyTable& properties_CaseUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_objectiveRequirement(), &reflect_CaseUsage_objectiveRequirement},
      PropertyRow{property_name_caseDefinition(), &reflect_CaseUsage_caseDefinition},
      PropertyRow{property_name_subjectParameter(), &reflect_CaseUsage_subjectParameter},
      PropertyRow{property_name_actorParameter(), &reflect_CaseUsage_actorParameter},
  });
  return table;
}

const PropertyTable& properties_ConcernUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_concernDefinition(), &reflect_ConcernUsage_concernDefinition},
  });
  return table;
}

const PropertyTable& properties_ConjugatedPortDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_originalPortDefinition(), &reflect_ConjugatedPortDefinition_originalPortDefinition},
      PropertyRow{property_name_ownedPortConjugator(), &reflect_ConjugatedPortDefinition_ownedPortConjugator},
  });
  return table;
}

const PropertyTable& properties_ConjugatedPortTyping() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_conjugatedPortDefinition(), &reflect_ConjugatedPortTyping_conjugatedPortDefinition},
      PropertyRow{property_name_portDefinition(), &reflect_ConjugatedPortTyping_portDefinition},
  });
  return table;
}

const PropertyTable& properties_ConnectionDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isSufficient(), &reflect_ConnectionDefinition_isSufficient},
      PropertyRow{property_name_connectionEnd(), &reflect_ConnectionDefinition_connectionEnd},
  });
  return table;
}

const PropertyTable& properties_ConnectionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_connectionDefinition(), &reflect_ConnectionUsage_connectionDefinition},
  });
  return table;
}

const PropertyTable& properties_ConstraintUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_constraintDefinition(), &reflect_ConstraintUsage_constraintDefinition},
  });
  return table;
}

const PropertyTable& properties_Definition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isVariation(), &reflect_Definition_isVariation},
      PropertyRow{property_name_variant(), &reflect_Definition_variant},
      PropertyRow{property_name_variantMembership(), &reflect_Definition_variantMembership},
      PropertyRow{property_name_usage(), &reflect_Definition_usage},
      PropertyRow{property_name_directedUsage(), &reflect_Definition_directedUsage},
      PropertyRow{property_name_ownedUsage(), &reflect_Definition_ownedUsage},
      PropertyRow{property_name_ownedReference(), &reflect_Definition_ownedReference},
      PropertyRow{property_name_ownedAttribute(), &reflect_Definition_ownedAttribute},
      PropertyRow{property_name_ownedEnumeration(), &reflect_Definition_ownedEnumeration},
      PropertyRow{property_name_ownedOccurrence(), &reflect_Definition_ownedOccurrence},
      PropertyRow{property_name_ownedItem(), &reflect_Definition_ownedItem},
      PropertyRow{property_name_ownedPart(), &reflect_Definition_ownedPart},
      PropertyRow{property_name_ownedPort(), &reflect_Definition_ownedPort},
      PropertyRow{property_name_ownedConnection(), &reflect_Definition_ownedConnection},
      PropertyRow{property_name_ownedFlow(), &reflect_Definition_ownedFlow},
      PropertyRow{property_name_ownedInterface(), &reflect_Definition_ownedInterface},
      PropertyRow{property_name_ownedAllocation(), &reflect_Definition_ownedAllocation},
      PropertyRow{property_name_ownedAction(), &reflect_Definition_ownedAction},
      PropertyRow{property_name_ownedState(), &reflect_Definition_ownedState},
      PropertyRow{property_name_ownedTransition(), &reflect_Definition_ownedTransition},
      PropertyRow{property_name_ownedCalculation(), &reflect_Definition_ownedCalculation},
      PropertyRow{property_name_ownedConstraint(), &reflect_Definition_ownedConstraint},
      PropertyRow{property_name_ownedRequirement(), &reflect_Definition_ownedRequirement},
      PropertyRow{property_name_ownedConcern(), &reflect_Definition_ownedConcern},
      PropertyRow{property_name_ownedCase(), &reflect_Definition_ownedCase},
      PropertyRow{property_name_ownedAnalysisCase(), &reflect_Definition_ownedAnalysisCase},
      PropertyRow{property_name_ownedVerificationCase(), &reflect_Definition_ownedVerificationCase},
      PropertyRow{property_name_ownedUseCase(), &reflect_Definition_ownedUseCase},
      PropertyRow{property_name_ownedView(), &reflect_Definition_ownedView},
      PropertyRow{property_name_ownedViewpoint(), &reflect_Definition_ownedViewpoint},
      PropertyRow{property_name_ownedRendering(), &reflect_Definition_ownedRendering},
      PropertyRow{property_name_ownedMetadata(), &reflect_Definition_ownedMetadata},
  });
  return table;
}

const PropertyTable& properties_EnumerationDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isVariation(), &reflect_EnumerationDefinition_isVariation},
      PropertyRow{property_name_enumeratedValue(), &reflect_EnumerationDefinition_enumeratedValue},
  });
  return table;
}

const PropertyTable& properties_EnumerationUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_enumerationDefinition(), &reflect_EnumerationUsage_enumerationDefinition},
  });
  return table;
}

const PropertyTable& properties_EventOccurrenceUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isReference(), &reflect_EventOccurrenceUsage_isReference},
      PropertyRow{property_name_eventOccurrence(), &reflect_EventOccurrenceUsage_eventOccurrence},
  });
  return table;
}

const PropertyTable& properties_ExhibitStateUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_exhibitedState(), &reflect_ExhibitStateUsage_exhibitedState},
  });
  return table;
}

const PropertyTable& properties_Expose() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_visibility(), &reflect_Expose_visibility},
      PropertyRow{property_name_isImportAll(), &reflect_Expose_isImportAll},
  });
  return table;
}

const PropertyTable& properties_FlowDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_flowEnd(), &reflect_FlowDefinition_flowEnd},
  });
  return table;
}

const PropertyTable& properties_FlowUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_flowDefinition(), &reflect_FlowUsage_flowDefinition},
  });
  return table;
}

const PropertyTable& properties_ForLoopActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_seqArgument(), &reflect_ForLoopActionUsage_seqArgument},
      PropertyRow{property_name_loopVariable(), &reflect_ForLoopActionUsage_loopVariable},
  });
  return table;
}

const PropertyTable& properties_FramedConcernMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_kind(), &reflect_FramedConcernMembership_kind},
      PropertyRow{property_name_ownedConcern(), &reflect_FramedConcernMembership_ownedConcern},
      PropertyRow{property_name_referencedConcern(), &reflect_FramedConcernMembership_referencedConcern},
  });
  return table;
}

const PropertyTable& properties_IfActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_elseAction(), &reflect_IfActionUsage_elseAction},
      PropertyRow{property_name_thenAction(), &reflect_IfActionUsage_thenAction},
      PropertyRow{property_name_ifArgument(), &reflect_IfActionUsage_ifArgument},
  });
  return table;
}

const PropertyTable& properties_IncludeUseCaseUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_useCaseIncluded(), &reflect_IncludeUseCaseUsage_useCaseIncluded},
  });
  return table;
}

const PropertyTable& properties_InterfaceDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_interfaceEnd(), &reflect_InterfaceDefinition_interfaceEnd},
  });
  return table;
}

const PropertyTable& properties_InterfaceUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_interfaceDefinition(), &reflect_InterfaceUsage_interfaceDefinition},
  });
  return table;
}

const PropertyTable& properties_ItemUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_itemDefinition(), &reflect_ItemUsage_itemDefinition},
  });
  return table;
}

const PropertyTable& properties_LoopActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_bodyAction(), &reflect_LoopActionUsage_bodyAction},
  });
  return table;
}

const PropertyTable& properties_MetadataUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_metadataDefinition(), &reflect_MetadataUsage_metadataDefinition},
  });
  return table;
}

const PropertyTable& properties_ObjectiveMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedObjectiveRequirement(), &reflect_ObjectiveMembership_ownedObjectiveRequirement},
  });
  return table;
}

const PropertyTable& properties_OccurrenceDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isIndividual(), &reflect_OccurrenceDefinition_isIndividual},
  });
  return table;
}

const PropertyTable& properties_OccurrenceUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isIndividual(), &reflect_OccurrenceUsage_isIndividual},
      PropertyRow{property_name_portionKind(), &reflect_OccurrenceUsage_portionKind},
      PropertyRow{property_name_occurrenceDefinition(), &reflect_OccurrenceUsage_occurrenceDefinition},
      PropertyRow{property_name_individualDefinition(), &reflect_OccurrenceUsage_individualDefinition},
  });
  return table;
}

const PropertyTable& properties_PartUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_partDefinition(), &reflect_PartUsage_partDefinition},
  });
  return table;
}

const PropertyTable& properties_PerformActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_performedAction(), &reflect_PerformActionUsage_performedAction},
  });
  return table;
}

const PropertyTable& properties_PortConjugation() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_originalPortDefinition(), &reflect_PortConjugation_originalPortDefinition},
      PropertyRow{property_name_conjugatedPortDefinition(), &reflect_PortConjugation_conjugatedPortDefinition},
  });
  return table;
}

const PropertyTable& properties_PortDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_conjugatedPortDefinition(), &reflect_PortDefinition_conjugatedPortDefinition},
  });
  return table;
}

const PropertyTable& properties_PortUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_portDefinition(), &reflect_PortUsage_portDefinition},
  });
  return table;
}

const PropertyTable& properties_ReferenceUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isReference(), &reflect_ReferenceUsage_isReference},
  });
  return table;
}

const PropertyTable& properties_RenderingDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_rendering(), &reflect_RenderingDefinition_rendering},
  });
  return table;
}

const PropertyTable& properties_RenderingUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_renderingDefinition(), &reflect_RenderingUsage_renderingDefinition},
  });
  return table;
}

const PropertyTable& properties_RequirementConstraintMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_kind(), &reflect_RequirementConstraintMembership_kind},
      PropertyRow{property_name_ownedConstraint(), &reflect_RequirementConstraintMembership_ownedConstraint},
      PropertyRow{property_name_referencedConstraint(), &reflect_RequirementConstraintMembership_referencedConstraint},
  });
  return table;
}

const PropertyTable& properties_RequirementDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_reqId(), &reflect_RequirementDefinition_reqId},
      PropertyRow{property_name_text(), &reflect_RequirementDefinition_text},
      PropertyRow{property_name_subjectParameter(), &reflect_RequirementDefinition_subjectParameter},
      PropertyRow{property_name_actorParameter(), &reflect_RequirementDefinition_actorParameter},
      PropertyRow{property_name_stakeholderParameter(), &reflect_RequirementDefinition_stakeholderParameter},
      PropertyRow{property_name_assumedConstraint(), &reflect_RequirementDefinition_assumedConstraint},
      PropertyRow{property_name_requiredConstraint(), &reflect_RequirementDefinition_requiredConstraint},
      PropertyRow{property_name_framedConcern(), &reflect_RequirementDefinition_framedConcern},
  });
  return table;
}

const PropertyTable& properties_RequirementUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_reqId(), &reflect_RequirementUsage_reqId},
      PropertyRow{property_name_text(), &reflect_RequirementUsage_text},
      PropertyRow{property_name_requirementDefinition(), &reflect_RequirementUsage_requirementDefinition},
      PropertyRow{property_name_requiredConstraint(), &reflect_RequirementUsage_requiredConstraint},
      PropertyRow{property_name_assumedConstraint(), &reflect_RequirementUsage_assumedConstraint},
      PropertyRow{property_name_subjectParameter(), &reflect_RequirementUsage_subjectParameter},
      PropertyRow{property_name_framedConcern(), &reflect_RequirementUsage_framedConcern},
      PropertyRow{property_name_actorParameter(), &reflect_RequirementUsage_actorParameter},
      PropertyRow{property_name_stakeholderParameter(), &reflect_RequirementUsage_stakeholderParameter},
  });
  return table;
}

const PropertyTable& properties_RequirementVerificationMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_kind(), &reflect_RequirementVerificationMembership_kind},
      PropertyRow{property_name_ownedRequirement(), &reflect_RequirementVerificationMembership_ownedRequirement},
      PropertyRow{property_name_verifiedRequirement(), &reflect_RequirementVerificationMembership_verifiedRequirement},
  });
  return table;
}

const PropertyTable& properties_SatisfyRequirementUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_satisfiedRequirement(), &reflect_SatisfyRequirementUsage_satisfiedRequirement},
      PropertyRow{property_name_satisfyingFeature(), &reflect_SatisfyRequirementUsage_satisfyingFeature},
  });
  return table;
}

const PropertyTable& properties_SendActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_receiverArgument(), &reflect_SendActionUsage_receiverArgument},
      PropertyRow{property_name_payloadArgument(), &reflect_SendActionUsage_payloadArgument},
      PropertyRow{property_name_senderArgument(), &reflect_SendActionUsage_senderArgument},
  });
  return table;
}

const PropertyTable& properties_StakeholderMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedStakeholderParameter(), &reflect_StakeholderMembership_ownedStakeholderParameter},
  });
  return table;
}

const PropertyTable& properties_StateDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isParallel(), &reflect_StateDefinition_isParallel},
      PropertyRow{property_name_state(), &reflect_StateDefinition_state},
      PropertyRow{property_name_entryAction(), &reflect_StateDefinition_entryAction},
      PropertyRow{property_name_doAction(), &reflect_StateDefinition_doAction},
      PropertyRow{property_name_exitAction(), &reflect_StateDefinition_exitAction},
  });
  return table;
}

const PropertyTable& properties_StateSubactionMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_kind(), &reflect_StateSubactionMembership_kind},
      PropertyRow{property_name_action(), &reflect_StateSubactionMembership_action},
  });
  return table;
}

const PropertyTable& properties_StateUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isParallel(), &reflect_StateUsage_isParallel},
      PropertyRow{property_name_stateDefinition(), &reflect_StateUsage_stateDefinition},
      PropertyRow{property_name_entryAction(), &reflect_StateUsage_entryAction},
      PropertyRow{property_name_doAction(), &reflect_StateUsage_doAction},
      PropertyRow{property_name_exitAction(), &reflect_StateUsage_exitAction},
  });
  return table;
}

const PropertyTable& properties_SubjectMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedSubjectParameter(), &reflect_SubjectMembership_ownedSubjectParameter},
  });
  return table;
}

const PropertyTable& properties_TerminateActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_terminatedOccurrenceArgument(), &reflect_TerminateActionUsage_terminatedOccurrenceArgument},
  });
  return table;
}

const PropertyTable& properties_TransitionFeatureMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_kind(), &reflect_TransitionFeatureMembership_kind},
      PropertyRow{property_name_transitionFeature(), &reflect_TransitionFeatureMembership_transitionFeature},
  });
  return table;
}

const PropertyTable& properties_TransitionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_source(), &reflect_TransitionUsage_source},
      PropertyRow{property_name_target(), &reflect_TransitionUsage_target},
      PropertyRow{property_name_triggerAction(), &reflect_TransitionUsage_triggerAction},
      PropertyRow{property_name_guardExpression(), &reflect_TransitionUsage_guardExpression},
      PropertyRow{property_name_effectAction(), &reflect_TransitionUsage_effectAction},
      PropertyRow{property_name_succession(), &reflect_TransitionUsage_succession},
  });
  return table;
}

const PropertyTable& properties_TriggerInvocationExpression() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_kind(), &reflect_TriggerInvocationExpression_kind},
  });
  return table;
}

const PropertyTable& properties_Usage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_isVariation(), &reflect_Usage_isVariation},
      PropertyRow{property_name_mayTimeVary(), &reflect_Usage_mayTimeVary},
      PropertyRow{property_name_isReference(), &reflect_Usage_isReference},
      PropertyRow{property_name_variant(), &reflect_Usage_variant},
      PropertyRow{property_name_variantMembership(), &reflect_Usage_variantMembership},
      PropertyRow{property_name_owningDefinition(), &reflect_Usage_owningDefinition},
      PropertyRow{property_name_owningUsage(), &reflect_Usage_owningUsage},
      PropertyRow{property_name_definition(), &reflect_Usage_definition},
      PropertyRow{property_name_usage(), &reflect_Usage_usage},
      PropertyRow{property_name_directedUsage(), &reflect_Usage_directedUsage},
      PropertyRow{property_name_nestedUsage(), &reflect_Usage_nestedUsage},
      PropertyRow{property_name_nestedReference(), &reflect_Usage_nestedReference},
      PropertyRow{property_name_nestedAttribute(), &reflect_Usage_nestedAttribute},
      PropertyRow{property_name_nestedEnumeration(), &reflect_Usage_nestedEnumeration},
      PropertyRow{property_name_nestedOccurrence(), &reflect_Usage_nestedOccurrence},
      PropertyRow{property_name_nestedItem(), &reflect_Usage_nestedItem},
      PropertyRow{property_name_nestedPart(), &reflect_Usage_nestedPart},
      PropertyRow{property_name_nestedPort(), &reflect_Usage_nestedPort},
      PropertyRow{property_name_nestedConnection(), &reflect_Usage_nestedConnection},
      PropertyRow{property_name_nestedFlow(), &reflect_Usage_nestedFlow},
      PropertyRow{property_name_nestedInterface(), &reflect_Usage_nestedInterface},
      PropertyRow{property_name_nestedAllocation(), &reflect_Usage_nestedAllocation},
      PropertyRow{property_name_nestedAction(), &reflect_Usage_nestedAction},
      PropertyRow{property_name_nestedState(), &reflect_Usage_nestedState},
      PropertyRow{property_name_nestedTransition(), &reflect_Usage_nestedTransition},
      PropertyRow{property_name_nestedCalculation(), &reflect_Usage_nestedCalculation},
      PropertyRow{property_name_nestedConstraint(), &reflect_Usage_nestedConstraint},
      PropertyRow{property_name_nestedRequirement(), &reflect_Usage_nestedRequirement},
      PropertyRow{property_name_nestedConcern(), &reflect_Usage_nestedConcern},
      PropertyRow{property_name_nestedCase(), &reflect_Usage_nestedCase},
      PropertyRow{property_name_nestedAnalysisCase(), &reflect_Usage_nestedAnalysisCase},
      PropertyRow{property_name_nestedVerificationCase(), &reflect_Usage_nestedVerificationCase},
      PropertyRow{property_name_nestedUseCase(), &reflect_Usage_nestedUseCase},
      PropertyRow{property_name_nestedView(), &reflect_Usage_nestedView},
      PropertyRow{property_name_nestedViewpoint(), &reflect_Usage_nestedViewpoint},
      PropertyRow{property_name_nestedRendering(), &reflect_Usage_nestedRendering},
      PropertyRow{property_name_nestedMetadata(), &reflect_Usage_nestedMetadata},
  });
  return table;
}

const PropertyTable& properties_UseCaseDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_includedUseCase(), &reflect_UseCaseDefinition_includedUseCase},
  });
  return table;
}

const PropertyTable& properties_UseCaseUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_useCaseDefinition(), &reflect_UseCaseUsage_useCaseDefinition},
      PropertyRow{property_name_includedUseCase(), &reflect_UseCaseUsage_includedUseCase},
  });
  return table;
}

const PropertyTable& properties_VariantMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedVariantUsage(), &reflect_VariantMembership_ownedVariantUsage},
  });
  return table;
}

const PropertyTable& properties_VerificationCaseDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_verifiedRequirement(), &reflect_VerificationCaseDefinition_verifiedRequirement},
  });
  return table;
}

const PropertyTable& properties_VerificationCaseUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_verificationCaseDefinition(), &reflect_VerificationCaseUsage_verificationCaseDefinition},
      PropertyRow{property_name_verifiedRequirement(), &reflect_VerificationCaseUsage_verifiedRequirement},
  });
  return table;
}

const PropertyTable& properties_ViewDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_view(), &reflect_ViewDefinition_view},
      PropertyRow{property_name_satisfiedViewpoint(), &reflect_ViewDefinition_satisfiedViewpoint},
      PropertyRow{property_name_viewRendering(), &reflect_ViewDefinition_viewRendering},
      PropertyRow{property_name_viewCondition(), &reflect_ViewDefinition_viewCondition},
  });
  return table;
}

const PropertyTable& properties_ViewRenderingMembership() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_ownedRendering(), &reflect_ViewRenderingMembership_ownedRendering},
      PropertyRow{property_name_referencedRendering(), &reflect_ViewRenderingMembership_referencedRendering},
  });
  return table;
}

const PropertyTable& properties_ViewUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_viewDefinition(), &reflect_ViewUsage_viewDefinition},
      PropertyRow{property_name_satisfiedViewpoint(), &reflect_ViewUsage_satisfiedViewpoint},
      PropertyRow{property_name_exposedElement(), &reflect_ViewUsage_exposedElement},
      PropertyRow{property_name_viewRendering(), &reflect_ViewUsage_viewRendering},
      PropertyRow{property_name_viewCondition(), &reflect_ViewUsage_viewCondition},
  });
  return table;
}

const PropertyTable& properties_ViewpointDefinition() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_viewpointStakeholder(), &reflect_ViewpointDefinition_viewpointStakeholder},
  });
  return table;
}

const PropertyTable& properties_ViewpointUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_viewpointDefinition(), &reflect_ViewpointUsage_viewpointDefinition},
      PropertyRow{property_name_viewpointStakeholder(), &reflect_ViewpointUsage_viewpointStakeholder},
  });
  return table;
}

const PropertyTable& properties_WhileLoopActionUsage() {
  static const PropertyTable& table = make_property_table({
      PropertyRow{property_name_whileArgument(), &reflect_WhileLoopActionUsage_whileArgument},
      PropertyRow{property_name_untilArgument(), &reflect_WhileLoopActionUsage_untilArgument},
  });
  return table;
}

}  // namespace

void fill_property_tables(std::array<const PropertyTable*, kind_count>& tables) {
  tables.fill(nullptr);
  tables[0] = &properties_Element();  // Element
  tables[1] = &properties_Relationship();  // Relationship
  tables[2] = &properties_Dependency();  // Dependency
  tables[3] = &properties_Membership();  // Membership
  tables[4] = &properties_OwningMembership();  // OwningMembership
  tables[5] = &properties_Namespace();  // Namespace
  tables[6] = &properties_Import();  // Import
  tables[7] = &properties_AnnotatingElement();  // AnnotatingElement
  tables[8] = &properties_Comment();  // Comment
  tables[9] = &properties_Documentation();  // Documentation
  tables[10] = &properties_Annotation();  // Annotation
  tables[11] = &properties_TextualRepresentation();  // TextualRepresentation
  tables[12] = &properties_NamespaceImport();  // NamespaceImport
  tables[13] = &properties_MembershipImport();  // MembershipImport
  tables[14] = &properties_Specialization();  // Specialization
  tables[15] = &properties_Subclassification();  // Subclassification
  tables[16] = &properties_Type();  // Type
  tables[17] = &properties_FeatureMembership();  // FeatureMembership
  tables[18] = &properties_Feature();  // Feature
  tables[19] = &properties_Subsetting();  // Subsetting
  tables[20] = &properties_Redefinition();  // Redefinition
  tables[21] = &properties_FeatureTyping();  // FeatureTyping
  tables[22] = &properties_TypeFeaturing();  // TypeFeaturing
  tables[23] = &properties_FeatureInverting();  // FeatureInverting
  tables[24] = &properties_FeatureChaining();  // FeatureChaining
  tables[25] = &properties_ReferenceSubsetting();  // ReferenceSubsetting
  tables[26] = &properties_Conjugation();  // Conjugation
  tables[27] = &empty_property_table();  // Multiplicity
  tables[28] = &properties_Intersecting();  // Intersecting
  tables[29] = &properties_Unioning();  // Unioning
  tables[30] = &properties_Disjoining();  // Disjoining
  tables[31] = &properties_Differencing();  // Differencing
  tables[32] = &properties_Classifier();  // Classifier
  tables[33] = &properties_EndFeatureMembership();  // EndFeatureMembership
  tables[34] = &empty_property_table();  // Class
  tables[35] = &empty_property_table();  // Structure
  tables[36] = &empty_property_table();  // DataType
  tables[37] = &properties_Package();  // Package
  tables[38] = &properties_LibraryPackage();  // LibraryPackage
  tables[39] = &properties_Step();  // Step
  tables[40] = &properties_Expression();  // Expression
  tables[41] = &properties_Behavior();  // Behavior
  tables[42] = &properties_Function();  // Function
  tables[43] = &properties_ElementFilterMembership();  // ElementFilterMembership
  tables[44] = &empty_property_table();  // LiteralExpression
  tables[45] = &properties_LiteralString();  // LiteralString
  tables[46] = &properties_LiteralRational();  // LiteralRational
  tables[47] = &properties_FeatureReferenceExpression();  // FeatureReferenceExpression
  tables[48] = &properties_LiteralInteger();  // LiteralInteger
  tables[49] = &properties_InstantiationExpression();  // InstantiationExpression
  tables[50] = &empty_property_table();  // InvocationExpression
  tables[51] = &empty_property_table();  // ConstructorExpression
  tables[52] = &properties_OperatorExpression();  // OperatorExpression
  tables[53] = &properties_SelectExpression();  // SelectExpression
  tables[54] = &properties_CollectExpression();  // CollectExpression
  tables[55] = &properties_LiteralBoolean();  // LiteralBoolean
  tables[56] = &empty_property_table();  // NullExpression
  tables[57] = &empty_property_table();  // LiteralInfinity
  tables[58] = &properties_FeatureChainExpression();  // FeatureChainExpression
  tables[59] = &properties_MetadataAccessExpression();  // MetadataAccessExpression
  tables[60] = &properties_MetadataFeature();  // MetadataFeature
  tables[61] = &empty_property_table();  // Metaclass
  tables[62] = &properties_ParameterMembership();  // ParameterMembership
  tables[63] = &properties_FeatureValue();  // FeatureValue
  tables[64] = &properties_Association();  // Association
  tables[65] = &empty_property_table();  // AssociationStructure
  tables[66] = &properties_BooleanExpression();  // BooleanExpression
  tables[67] = &empty_property_table();  // Predicate
  tables[68] = &properties_ResultExpressionMembership();  // ResultExpressionMembership
  tables[69] = &properties_Invariant();  // Invariant
  tables[70] = &empty_property_table();  // ReturnParameterMembership
  tables[71] = &properties_Connector();  // Connector
  tables[72] = &properties_Flow();  // Flow
  tables[73] = &empty_property_table();  // FlowEnd
  tables[74] = &empty_property_table();  // PayloadFeature
  tables[75] = &empty_property_table();  // Interaction
  tables[76] = &empty_property_table();  // Succession
  tables[77] = &empty_property_table();  // SuccessionFlow
  tables[78] = &empty_property_table();  // BindingConnector
  tables[79] = &properties_MultiplicityRange();  // MultiplicityRange
  tables[80] = &properties_Usage();  // Usage
  tables[81] = &empty_property_table();  // ConnectorAsUsage
  tables[82] = &properties_OccurrenceUsage();  // OccurrenceUsage
  tables[83] = &properties_ItemUsage();  // ItemUsage
  tables[84] = &properties_PartUsage();  // PartUsage
  tables[85] = &properties_ConnectionUsage();  // ConnectionUsage
  tables[86] = &properties_InterfaceUsage();  // InterfaceUsage
  tables[87] = &properties_VariantMembership();  // VariantMembership
  tables[88] = &properties_Definition();  // Definition
  tables[89] = &properties_ReferenceUsage();  // ReferenceUsage
  tables[90] = &properties_AttributeUsage();  // AttributeUsage
  tables[91] = &properties_EnumerationUsage();  // EnumerationUsage
  tables[92] = &empty_property_table();  // AttributeDefinition
  tables[93] = &properties_EnumerationDefinition();  // EnumerationDefinition
  tables[94] = &properties_OccurrenceDefinition();  // OccurrenceDefinition
  tables[95] = &empty_property_table();  // ItemDefinition
  tables[96] = &empty_property_table();  // PartDefinition
  tables[97] = &properties_PortUsage();  // PortUsage
  tables[98] = &properties_PortDefinition();  // PortDefinition
  tables[99] = &properties_ConjugatedPortDefinition();  // ConjugatedPortDefinition
  tables[100] = &properties_PortConjugation();  // PortConjugation
  tables[101] = &properties_ActionUsage();  // ActionUsage
  tables[102] = &properties_FlowUsage();  // FlowUsage
  tables[103] = &properties_AllocationUsage();  // AllocationUsage
  tables[104] = &properties_ConnectionDefinition();  // ConnectionDefinition
  tables[105] = &properties_AllocationDefinition();  // AllocationDefinition
  tables[106] = &properties_StateUsage();  // StateUsage
  tables[107] = &properties_TransitionUsage();  // TransitionUsage
  tables[108] = &properties_AcceptActionUsage();  // AcceptActionUsage
  tables[109] = &properties_CalculationUsage();  // CalculationUsage
  tables[110] = &properties_ConstraintUsage();  // ConstraintUsage
  tables[111] = &properties_RequirementUsage();  // RequirementUsage
  tables[112] = &empty_property_table();  // ConstraintDefinition
  tables[113] = &properties_RequirementDefinition();  // RequirementDefinition
  tables[114] = &properties_ConcernUsage();  // ConcernUsage
  tables[115] = &empty_property_table();  // ConcernDefinition
  tables[116] = &properties_CaseUsage();  // CaseUsage
  tables[117] = &properties_ActionDefinition();  // ActionDefinition
  tables[118] = &properties_CalculationDefinition();  // CalculationDefinition
  tables[119] = &properties_CaseDefinition();  // CaseDefinition
  tables[120] = &properties_AnalysisCaseUsage();  // AnalysisCaseUsage
  tables[121] = &properties_AnalysisCaseDefinition();  // AnalysisCaseDefinition
  tables[122] = &properties_VerificationCaseUsage();  // VerificationCaseUsage
  tables[123] = &properties_VerificationCaseDefinition();  // VerificationCaseDefinition
  tables[124] = &properties_UseCaseUsage();  // UseCaseUsage
  tables[125] = &properties_UseCaseDefinition();  // UseCaseDefinition
  tables[126] = &properties_ViewUsage();  // ViewUsage
  tables[127] = &properties_ViewDefinition();  // ViewDefinition
  tables[128] = &properties_ViewpointUsage();  // ViewpointUsage
  tables[129] = &properties_ViewpointDefinition();  // ViewpointDefinition
  tables[130] = &properties_RenderingUsage();  // RenderingUsage
  tables[131] = &properties_RenderingDefinition();  // RenderingDefinition
  tables[132] = &properties_MetadataUsage();  // MetadataUsage
  tables[133] = &properties_InterfaceDefinition();  // InterfaceDefinition
  tables[134] = &properties_EventOccurrenceUsage();  // EventOccurrenceUsage
  tables[135] = &empty_property_table();  // MetadataDefinition
  tables[136] = &empty_property_table();  // BindingConnectorAsUsage
  tables[137] = &empty_property_table();  // SuccessionFlowUsage
  tables[138] = &empty_property_table();  // SuccessionAsUsage
  tables[139] = &properties_FlowDefinition();  // FlowDefinition
  tables[140] = &properties_RequirementConstraintMembership();  // RequirementConstraintMembership
  tables[141] = &properties_RequirementVerificationMembership();  // RequirementVerificationMembership
  tables[142] = &properties_FramedConcernMembership();  // FramedConcernMembership
  tables[143] = &properties_SubjectMembership();  // SubjectMembership
  tables[144] = &properties_ActorMembership();  // ActorMembership
  tables[145] = &properties_StakeholderMembership();  // StakeholderMembership
  tables[146] = &properties_AssertConstraintUsage();  // AssertConstraintUsage
  tables[147] = &properties_SatisfyRequirementUsage();  // SatisfyRequirementUsage
  tables[148] = &empty_property_table();  // ControlNode
  tables[149] = &empty_property_table();  // JoinNode
  tables[150] = &empty_property_table();  // ForkNode
  tables[151] = &empty_property_table();  // MergeNode
  tables[152] = &properties_LoopActionUsage();  // LoopActionUsage
  tables[153] = &properties_ForLoopActionUsage();  // ForLoopActionUsage
  tables[154] = &properties_TriggerInvocationExpression();  // TriggerInvocationExpression
  tables[155] = &properties_AssignmentActionUsage();  // AssignmentActionUsage
  tables[156] = &properties_IfActionUsage();  // IfActionUsage
  tables[157] = &properties_SendActionUsage();  // SendActionUsage
  tables[158] = &properties_PerformActionUsage();  // PerformActionUsage
  tables[159] = &empty_property_table();  // DecisionNode
  tables[160] = &properties_WhileLoopActionUsage();  // WhileLoopActionUsage
  tables[161] = &properties_Expose();  // Expose
  tables[162] = &empty_property_table();  // MembershipExpose
  tables[163] = &empty_property_table();  // NamespaceExpose
  tables[164] = &properties_ViewRenderingMembership();  // ViewRenderingMembership
  tables[165] = &properties_ConjugatedPortTyping();  // ConjugatedPortTyping
  tables[166] = &properties_ObjectiveMembership();  // ObjectiveMembership
  tables[167] = &properties_StateDefinition();  // StateDefinition
  tables[168] = &properties_StateSubactionMembership();  // StateSubactionMembership
  tables[169] = &properties_ExhibitStateUsage();  // ExhibitStateUsage
  tables[170] = &properties_TransitionFeatureMembership();  // TransitionFeatureMembership
  tables[171] = &properties_IncludeUseCaseUsage();  // IncludeUseCaseUsage
  tables[172] = &properties_TerminateActionUsage();  // TerminateActionUsage
  tables[173] = &properties_IndexExpression();  // IndexExpression
  tables[174] = &properties_CrossSubsetting();  // CrossSubsetting
}

static_assert(kind_count == 175);

}  // namespace vorlan::sysml::vm::detail::generated
