// generated from sysml.model/metaclasses.toml by tools/gen_metaclasses.py; do not edit
// Per-kind JSON writers (see tools/metaclasses/writers/serde_writers.py).

#include "sysml.serde/generated/writer_reads.hpp"

namespace vorlan::sysml::serde::generated {

namespace {
const std::span<const AttributeKey> keys = attribute_keys();
}  // namespace

void write_Dependency(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Dependency>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Dependency>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Dependency>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Dependency>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Dependency>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, Dependency>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, Dependency>(e));  // Relationship::owningRelatedElement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Dependency>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Dependency>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Dependency>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, Dependency>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], false)) put_list(a, e, keys[57], read_sources<Relationship, Dependency>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], false)) put_list(a, e, keys[56], read_targets<Relationship, Dependency>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
  if (a.should_write(keys[11], false)) put_list(a, e, keys[11], read_clients<Dependency, Dependency>(e), false, KindSet::all(), KindSet::all());  // Dependency::client
  if (a.should_write(keys[12], false)) put_list(a, e, keys[12], read_suppliers<Dependency, Dependency>(e), false, KindSet::all(), KindSet::all());  // Dependency::supplier
}

void write_Membership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Membership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Membership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Membership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Membership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Membership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, Membership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, Membership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, Membership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, Membership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, Membership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, Membership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, Membership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, Membership>(e));  // Membership::visibility
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Membership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Membership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Membership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, Membership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, Membership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, Membership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_OwningMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, OwningMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, OwningMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, OwningMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, OwningMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, OwningMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, OwningMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, OwningMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, OwningMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, OwningMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, OwningMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, OwningMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, OwningMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, OwningMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, OwningMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, OwningMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, OwningMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, OwningMembership>(e));  // OwningMembership::ownedMemberShortName
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, OwningMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, OwningMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, OwningMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, OwningMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, OwningMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, OwningMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Namespace(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Namespace>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Namespace>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Namespace>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Namespace>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Namespace>(e));  // Element::owningRelationship
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Namespace>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Namespace>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Namespace>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Namespace>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Namespace>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Namespace>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Namespace>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
}

void write_Comment(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Comment>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Comment>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Comment>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Comment>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Comment>(e));  // Element::owningRelationship
  if (a.should_write(keys[2], false)) put_scalar(a, e, keys[2], read_owning_annotating_relationship<AnnotatingElement, Comment>(e));  // AnnotatingElement::owningAnnotatingRelationship
  if (a.should_write(keys[10], false)) put_scalar(a, e, keys[10], read_body<Comment, Comment>(e));  // Comment::body
  if (a.should_write(keys[9], false)) put_scalar(a, e, keys[9], read_locale<Comment, Comment>(e));  // Comment::locale
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Comment>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Comment>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Comment>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[0], false)) put_list(a, e, keys[0], read_annotated_elements<AnnotatingElement, Comment>(e), false, KindSet::all(), KindSet::all());  // AnnotatingElement::annotatedElement
  if (a.should_write(keys[3], false)) put_list(a, e, keys[3], read_annotations<AnnotatingElement, Comment>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::annotation
  if (a.should_write(keys[1], false)) put_list(a, e, keys[1], read_owned_annotating_relationships<AnnotatingElement, Comment>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::ownedAnnotatingRelationship
}

void write_Documentation(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Documentation>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Documentation>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Documentation>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Documentation>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Documentation>(e));  // Element::owningRelationship
  if (a.should_write(keys[2], false)) put_scalar(a, e, keys[2], read_owning_annotating_relationship<AnnotatingElement, Documentation>(e));  // AnnotatingElement::owningAnnotatingRelationship
  if (a.should_write(keys[10], false)) put_scalar(a, e, keys[10], read_body<Comment, Documentation>(e));  // Comment::body
  if (a.should_write(keys[9], false)) put_scalar(a, e, keys[9], read_locale<Comment, Documentation>(e));  // Comment::locale
  if (a.should_write(keys[13], false)) put_scalar(a, e, keys[13], read_owner<Documentation, Documentation>(e));  // Documentation::documentedElement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Documentation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Documentation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Documentation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[0], true)) put_list(a, e, keys[0], read_annotated_elements<AnnotatingElement, Documentation>(e), false, KindSet::all(), KindSet::all());  // AnnotatingElement::annotatedElement
  if (a.should_write(keys[3], false)) put_list(a, e, keys[3], read_annotations<AnnotatingElement, Documentation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::annotation
  if (a.should_write(keys[1], false)) put_list(a, e, keys[1], read_owned_annotating_relationships<AnnotatingElement, Documentation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::ownedAnnotatingRelationship
}

void write_Annotation(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Annotation>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Annotation>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Annotation>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Annotation>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Annotation>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, Annotation>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, Annotation>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[4], false)) put_scalar(a, e, keys[4], read_annotated_element<Annotation, Annotation>(e));  // Annotation::annotatedElement
  if (a.should_write(keys[5], false)) put_scalar(a, e, keys[5], read_annotating_element<Annotation, Annotation>(e));  // Annotation::annotatingElement
  if (a.should_write(keys[8], false)) put_scalar(a, e, keys[8], read_owned_annotating_element<Annotation, Annotation>(e));  // Annotation::ownedAnnotatingElement
  if (a.should_write(keys[6], false)) put_scalar(a, e, keys[6], read_owning_annotated_element<Annotation, Annotation>(e));  // Annotation::owningAnnotatedElement
  if (a.should_write(keys[7], false)) put_scalar(a, e, keys[7], read_owning_annotating_element<Annotation, Annotation>(e));  // Annotation::owningAnnotatingElement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Annotation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Annotation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Annotation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, Annotation>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, Annotation>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, Annotation>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_TextualRepresentation(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, TextualRepresentation>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, TextualRepresentation>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, TextualRepresentation>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, TextualRepresentation>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, TextualRepresentation>(e));  // Element::owningRelationship
  if (a.should_write(keys[2], false)) put_scalar(a, e, keys[2], read_owning_annotating_relationship<AnnotatingElement, TextualRepresentation>(e));  // AnnotatingElement::owningAnnotatingRelationship
  if (a.should_write(keys[62], false)) put_scalar(a, e, keys[62], read_body<TextualRepresentation, TextualRepresentation>(e));  // TextualRepresentation::body
  if (a.should_write(keys[61], false)) put_scalar(a, e, keys[61], read_language<TextualRepresentation, TextualRepresentation>(e));  // TextualRepresentation::language
  if (a.should_write(keys[63], false)) put_scalar(a, e, keys[63], read_represented_element<TextualRepresentation, TextualRepresentation>(e));  // TextualRepresentation::representedElement
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, TextualRepresentation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, TextualRepresentation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, TextualRepresentation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[0], true)) put_list(a, e, keys[0], read_annotated_elements<AnnotatingElement, TextualRepresentation>(e), false, KindSet::all(), KindSet::all());  // AnnotatingElement::annotatedElement
  if (a.should_write(keys[3], false)) put_list(a, e, keys[3], read_annotations<AnnotatingElement, TextualRepresentation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::annotation
  if (a.should_write(keys[1], false)) put_list(a, e, keys[1], read_owned_annotating_relationships<AnnotatingElement, TextualRepresentation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // AnnotatingElement::ownedAnnotatingRelationship
}

void write_NamespaceImport(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, NamespaceImport>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, NamespaceImport>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, NamespaceImport>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, NamespaceImport>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, NamespaceImport>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, NamespaceImport>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, NamespaceImport>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[35], false)) put_scalar(a, e, keys[35], read_import_owning_namespace<Import, NamespaceImport>(e));  // Import::importOwningNamespace
  if (a.should_write(keys[36], false)) put_scalar(a, e, keys[36], read_imported_element<Import, NamespaceImport>(e));  // Import::importedElement
  if (a.should_write(keys[34], false)) put_scalar(a, e, keys[34], read_is_import_all<Import, NamespaceImport>(e));  // Import::isImportAll
  if (a.should_write(keys[33], false)) put_scalar(a, e, keys[33], read_is_recursive<Import, NamespaceImport>(e));  // Import::isRecursive
  if (a.should_write(keys[32], false)) put_scalar(a, e, keys[32], read_visibility<Import, NamespaceImport>(e));  // Import::visibility
  if (a.should_write(keys[50], false)) put_scalar(a, e, keys[50], read_imported_namespace<NamespaceImport, NamespaceImport>(e));  // NamespaceImport::importedNamespace
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, NamespaceImport>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, NamespaceImport>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, NamespaceImport>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, NamespaceImport>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, NamespaceImport>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, NamespaceImport>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_MembershipImport(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, MembershipImport>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, MembershipImport>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, MembershipImport>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, MembershipImport>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, MembershipImport>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, MembershipImport>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, MembershipImport>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[35], false)) put_scalar(a, e, keys[35], read_import_owning_namespace<Import, MembershipImport>(e));  // Import::importOwningNamespace
  if (a.should_write(keys[36], false)) put_scalar(a, e, keys[36], read_imported_element<Import, MembershipImport>(e));  // Import::importedElement
  if (a.should_write(keys[34], false)) put_scalar(a, e, keys[34], read_is_import_all<Import, MembershipImport>(e));  // Import::isImportAll
  if (a.should_write(keys[33], false)) put_scalar(a, e, keys[33], read_is_recursive<Import, MembershipImport>(e));  // Import::isRecursive
  if (a.should_write(keys[32], false)) put_scalar(a, e, keys[32], read_visibility<Import, MembershipImport>(e));  // Import::visibility
  if (a.should_write(keys[43], false)) put_scalar(a, e, keys[43], read_imported_membership<MembershipImport, MembershipImport>(e));  // MembershipImport::importedMembership
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, MembershipImport>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, MembershipImport>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, MembershipImport>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, MembershipImport>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, MembershipImport>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, MembershipImport>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Specialization(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Specialization, Specialization>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Specialization, Specialization>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Specialization, Specialization>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Specialization, Specialization>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Specialization, Specialization>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Specialization, Specialization>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Specialization, Specialization>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, Specialization>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, Specialization>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, Specialization>(e));  // Specialization::specific
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Specialization, Specialization>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Specialization, Specialization>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Specialization, Specialization>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Specialization, Specialization>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Specialization, Specialization>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Specialization, Specialization>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Subclassification(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Subclassification, Subclassification>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Subclassification, Subclassification>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Subclassification, Subclassification>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Subclassification, Subclassification>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Subclassification, Subclassification>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Subclassification, Subclassification>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Subclassification, Subclassification>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, Subclassification>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, Subclassification>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, Subclassification>(e));  // Specialization::specific
  if (a.should_write(keys[121], false)) put_scalar(a, e, keys[121], read_owning_classifier<Subclassification, Subclassification>(e));  // Subclassification::owningClassifier
  if (a.should_write(keys[120], false)) put_scalar(a, e, keys[120], read_subclassifier<Subclassification, Subclassification>(e));  // Subclassification::subclassifier
  if (a.should_write(keys[119], false)) put_scalar(a, e, keys[119], read_superclassifier<Subclassification, Subclassification>(e));  // Subclassification::superclassifier
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Subclassification, Subclassification>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Subclassification, Subclassification>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Subclassification, Subclassification>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Subclassification, Subclassification>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Subclassification, Subclassification>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Subclassification, Subclassification>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Type(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Type>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Type>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Type>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Type>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Type>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Type>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Type>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Type>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Type>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Type>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Type>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Type>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Type>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Type>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Type>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Type>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Type>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Type>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Type>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Type>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Type>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Type>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Type>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Type>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Type>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Type>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Type>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Type>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Type>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Type>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Type>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
}

void write_FeatureMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, FeatureMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, FeatureMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, FeatureMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, FeatureMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, FeatureMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, FeatureMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, FeatureMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, FeatureMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, FeatureMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, FeatureMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, FeatureMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, FeatureMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, FeatureMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, FeatureMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, FeatureMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, FeatureMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, FeatureMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, FeatureMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, FeatureMembership>(e));  // FeatureMembership::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, FeatureMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, FeatureMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, FeatureMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, FeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, FeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, FeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Feature(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Feature>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Feature>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Feature>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Feature>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Feature>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Feature>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Feature>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Feature>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Feature>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Feature>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Feature>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Feature>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Feature>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Feature>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Feature>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Feature>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Feature>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Feature>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Feature>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Feature>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Feature>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Feature>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Feature>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Feature>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Feature>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Feature>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Feature>(e));  // Feature::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Feature>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Feature>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Feature>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Feature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Feature>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Feature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Feature>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Feature>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Feature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Feature>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Feature>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Feature>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Feature>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Feature>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Feature>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Feature>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Feature>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Feature>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Feature>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Feature>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Feature>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Feature>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Feature>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Feature>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Feature>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Feature>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Feature>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Feature>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
}

void write_Subsetting(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Subsetting, Subsetting>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Subsetting, Subsetting>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Subsetting, Subsetting>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Subsetting, Subsetting>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Subsetting, Subsetting>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Subsetting, Subsetting>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Subsetting, Subsetting>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, Subsetting>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, Subsetting>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, Subsetting>(e));  // Specialization::specific
  if (a.should_write(keys[124], false)) put_scalar(a, e, keys[124], read_owning_feature<Subsetting, Subsetting>(e));  // Subsetting::owningFeature
  if (a.should_write(keys[122], false)) put_scalar(a, e, keys[122], read_subsetted_feature<Subsetting, Subsetting>(e));  // Subsetting::subsettedFeature
  if (a.should_write(keys[123], false)) put_scalar(a, e, keys[123], read_subsetting_feature<Subsetting, Subsetting>(e));  // Subsetting::subsettingFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Subsetting, Subsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Subsetting, Subsetting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Subsetting, Subsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Subsetting, Subsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Subsetting, Subsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Subsetting, Subsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Redefinition(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Redefinition, Redefinition>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Redefinition, Redefinition>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Redefinition, Redefinition>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Redefinition, Redefinition>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Redefinition, Redefinition>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Redefinition, Redefinition>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Redefinition, Redefinition>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, Redefinition>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, Redefinition>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, Redefinition>(e));  // Specialization::specific
  if (a.should_write(keys[124], false)) put_scalar(a, e, keys[124], read_owning_feature<Subsetting, Redefinition>(e));  // Subsetting::owningFeature
  if (a.should_write(keys[122], false)) put_scalar(a, e, keys[122], read_subsetted_feature<Subsetting, Redefinition>(e));  // Subsetting::subsettedFeature
  if (a.should_write(keys[123], false)) put_scalar(a, e, keys[123], read_subsetting_feature<Subsetting, Redefinition>(e));  // Subsetting::subsettingFeature
  if (a.should_write(keys[113], false)) put_scalar(a, e, keys[113], read_redefined_feature<Redefinition, Redefinition>(e));  // Redefinition::redefinedFeature
  if (a.should_write(keys[112], false)) put_scalar(a, e, keys[112], read_redefining_feature<Redefinition, Redefinition>(e));  // Redefinition::redefiningFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Redefinition, Redefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Redefinition, Redefinition>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Redefinition, Redefinition>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Redefinition, Redefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Redefinition, Redefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Redefinition, Redefinition>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_FeatureTyping(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<FeatureTyping, FeatureTyping>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<FeatureTyping, FeatureTyping>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<FeatureTyping, FeatureTyping>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<FeatureTyping, FeatureTyping>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<FeatureTyping, FeatureTyping>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<FeatureTyping, FeatureTyping>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<FeatureTyping, FeatureTyping>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, FeatureTyping>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, FeatureTyping>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, FeatureTyping>(e));  // Specialization::specific
  if (a.should_write(keys[109], false)) put_scalar(a, e, keys[109], read_owning_feature<FeatureTyping, FeatureTyping>(e));  // FeatureTyping::owningFeature
  if (a.should_write(keys[108], false)) put_scalar(a, e, keys[108], read_type<FeatureTyping, FeatureTyping>(e));  // FeatureTyping::type
  if (a.should_write(keys[107], false)) put_scalar(a, e, keys[107], read_typed_feature<FeatureTyping, FeatureTyping>(e));  // FeatureTyping::typedFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<FeatureTyping, FeatureTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<FeatureTyping, FeatureTyping>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<FeatureTyping, FeatureTyping>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<FeatureTyping, FeatureTyping>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<FeatureTyping, FeatureTyping>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<FeatureTyping, FeatureTyping>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_TypeFeaturing(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<TypeFeaturing, TypeFeaturing>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<TypeFeaturing, TypeFeaturing>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<TypeFeaturing, TypeFeaturing>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<TypeFeaturing, TypeFeaturing>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<TypeFeaturing, TypeFeaturing>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<TypeFeaturing, TypeFeaturing>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<TypeFeaturing, TypeFeaturing>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[149], false)) put_scalar(a, e, keys[149], read_feature_of_type<TypeFeaturing, TypeFeaturing>(e));  // TypeFeaturing::featureOfType
  if (a.should_write(keys[150], false)) put_scalar(a, e, keys[150], read_featuring_type<TypeFeaturing, TypeFeaturing>(e));  // TypeFeaturing::featuringType
  if (a.should_write(keys[151], false)) put_scalar(a, e, keys[151], read_owning_feature_of_type<TypeFeaturing, TypeFeaturing>(e));  // TypeFeaturing::owningFeatureOfType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<TypeFeaturing, TypeFeaturing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<TypeFeaturing, TypeFeaturing>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<TypeFeaturing, TypeFeaturing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<TypeFeaturing, TypeFeaturing>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<TypeFeaturing, TypeFeaturing>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<TypeFeaturing, TypeFeaturing>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_FeatureInverting(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<FeatureInverting, FeatureInverting>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<FeatureInverting, FeatureInverting>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<FeatureInverting, FeatureInverting>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<FeatureInverting, FeatureInverting>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<FeatureInverting, FeatureInverting>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<FeatureInverting, FeatureInverting>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<FeatureInverting, FeatureInverting>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[102], false)) put_scalar(a, e, keys[102], read_feature_inverted<FeatureInverting, FeatureInverting>(e));  // FeatureInverting::featureInverted
  if (a.should_write(keys[103], false)) put_scalar(a, e, keys[103], read_inverting_feature<FeatureInverting, FeatureInverting>(e));  // FeatureInverting::invertingFeature
  if (a.should_write(keys[104], false)) put_scalar(a, e, keys[104], read_owning_feature<FeatureInverting, FeatureInverting>(e));  // FeatureInverting::owningFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<FeatureInverting, FeatureInverting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<FeatureInverting, FeatureInverting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<FeatureInverting, FeatureInverting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<FeatureInverting, FeatureInverting>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<FeatureInverting, FeatureInverting>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<FeatureInverting, FeatureInverting>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_FeatureChaining(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<FeatureChaining, FeatureChaining>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<FeatureChaining, FeatureChaining>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<FeatureChaining, FeatureChaining>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<FeatureChaining, FeatureChaining>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<FeatureChaining, FeatureChaining>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<FeatureChaining, FeatureChaining>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<FeatureChaining, FeatureChaining>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[100], false)) put_scalar(a, e, keys[100], read_chaining_feature<FeatureChaining, FeatureChaining>(e));  // FeatureChaining::chainingFeature
  if (a.should_write(keys[101], false)) put_scalar(a, e, keys[101], read_feature_chained<FeatureChaining, FeatureChaining>(e));  // FeatureChaining::featureChained
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<FeatureChaining, FeatureChaining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<FeatureChaining, FeatureChaining>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<FeatureChaining, FeatureChaining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<FeatureChaining, FeatureChaining>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<FeatureChaining, FeatureChaining>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<FeatureChaining, FeatureChaining>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_ReferenceSubsetting(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<ReferenceSubsetting, ReferenceSubsetting>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<ReferenceSubsetting, ReferenceSubsetting>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<ReferenceSubsetting, ReferenceSubsetting>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<ReferenceSubsetting, ReferenceSubsetting>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<ReferenceSubsetting, ReferenceSubsetting>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<ReferenceSubsetting, ReferenceSubsetting>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<ReferenceSubsetting, ReferenceSubsetting>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[116], false)) put_scalar(a, e, keys[116], read_general<Specialization, ReferenceSubsetting>(e));  // Specialization::general
  if (a.should_write(keys[118], false)) put_scalar(a, e, keys[118], read_owning_type<Specialization, ReferenceSubsetting>(e));  // Specialization::owningType
  if (a.should_write(keys[117], false)) put_scalar(a, e, keys[117], read_specific<Specialization, ReferenceSubsetting>(e));  // Specialization::specific
  if (a.should_write(keys[124], false)) put_scalar(a, e, keys[124], read_owning_feature<Subsetting, ReferenceSubsetting>(e));  // Subsetting::owningFeature
  if (a.should_write(keys[122], false)) put_scalar(a, e, keys[122], read_subsetted_feature<Subsetting, ReferenceSubsetting>(e));  // Subsetting::subsettedFeature
  if (a.should_write(keys[123], false)) put_scalar(a, e, keys[123], read_subsetting_feature<Subsetting, ReferenceSubsetting>(e));  // Subsetting::subsettingFeature
  if (a.should_write(keys[114], false)) put_scalar(a, e, keys[114], read_referenced_feature<ReferenceSubsetting, ReferenceSubsetting>(e));  // ReferenceSubsetting::referencedFeature
  if (a.should_write(keys[115], false)) put_scalar(a, e, keys[115], read_referencing_feature<ReferenceSubsetting, ReferenceSubsetting>(e));  // ReferenceSubsetting::referencingFeature
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<ReferenceSubsetting, ReferenceSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<ReferenceSubsetting, ReferenceSubsetting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<ReferenceSubsetting, ReferenceSubsetting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<ReferenceSubsetting, ReferenceSubsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<ReferenceSubsetting, ReferenceSubsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<ReferenceSubsetting, ReferenceSubsetting>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Conjugation(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Conjugation, Conjugation>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Conjugation, Conjugation>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Conjugation, Conjugation>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Conjugation, Conjugation>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Conjugation, Conjugation>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Conjugation, Conjugation>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Conjugation, Conjugation>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[66], false)) put_scalar(a, e, keys[66], read_conjugated_type<Conjugation, Conjugation>(e));  // Conjugation::conjugatedType
  if (a.should_write(keys[65], false)) put_scalar(a, e, keys[65], read_original_type<Conjugation, Conjugation>(e));  // Conjugation::originalType
  if (a.should_write(keys[67], false)) put_scalar(a, e, keys[67], read_owning_type<Conjugation, Conjugation>(e));  // Conjugation::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Conjugation, Conjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Conjugation, Conjugation>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Conjugation, Conjugation>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Conjugation, Conjugation>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Conjugation, Conjugation>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Conjugation, Conjugation>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Multiplicity(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Multiplicity>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Multiplicity>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Multiplicity>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Multiplicity>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Multiplicity>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Multiplicity>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Multiplicity>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Multiplicity>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Multiplicity>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Multiplicity>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Multiplicity>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Multiplicity>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Multiplicity>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Multiplicity>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Multiplicity>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Multiplicity>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Multiplicity>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Multiplicity>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Multiplicity>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Multiplicity>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Multiplicity>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Multiplicity>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Multiplicity>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Multiplicity>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Multiplicity>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Multiplicity>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Multiplicity>(e));  // Feature::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Multiplicity>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Multiplicity>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Multiplicity>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Multiplicity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Multiplicity>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Multiplicity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Multiplicity>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Multiplicity>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Multiplicity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Multiplicity>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Multiplicity>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Multiplicity>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Multiplicity>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Multiplicity>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Multiplicity>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Multiplicity>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Multiplicity>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Multiplicity>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Multiplicity>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Multiplicity>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Multiplicity>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Multiplicity>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Multiplicity>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Multiplicity>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Multiplicity>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Multiplicity>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Multiplicity>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Multiplicity>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
}

void write_Intersecting(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Intersecting, Intersecting>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Intersecting, Intersecting>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Intersecting, Intersecting>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Intersecting, Intersecting>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Intersecting, Intersecting>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Intersecting, Intersecting>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Intersecting, Intersecting>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[110], false)) put_scalar(a, e, keys[110], read_intersecting_type<Intersecting, Intersecting>(e));  // Intersecting::intersectingType
  if (a.should_write(keys[111], false)) put_scalar(a, e, keys[111], read_type_intersected<Intersecting, Intersecting>(e));  // Intersecting::typeIntersected
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Intersecting, Intersecting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Intersecting, Intersecting>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Intersecting, Intersecting>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Intersecting, Intersecting>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Intersecting, Intersecting>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Intersecting, Intersecting>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Unioning(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Unioning, Unioning>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Unioning, Unioning>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Unioning, Unioning>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Unioning, Unioning>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Unioning, Unioning>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Unioning, Unioning>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Unioning, Unioning>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[153], false)) put_scalar(a, e, keys[153], read_type_unioned<Unioning, Unioning>(e));  // Unioning::typeUnioned
  if (a.should_write(keys[152], false)) put_scalar(a, e, keys[152], read_unioning_type<Unioning, Unioning>(e));  // Unioning::unioningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Unioning, Unioning>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Unioning, Unioning>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Unioning, Unioning>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Unioning, Unioning>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Unioning, Unioning>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Unioning, Unioning>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Disjoining(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Disjoining, Disjoining>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Disjoining, Disjoining>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Disjoining, Disjoining>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Disjoining, Disjoining>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Disjoining, Disjoining>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Disjoining, Disjoining>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Disjoining, Disjoining>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[73], false)) put_scalar(a, e, keys[73], read_disjoining_type<Disjoining, Disjoining>(e));  // Disjoining::disjoiningType
  if (a.should_write(keys[74], false)) put_scalar(a, e, keys[74], read_owning_type<Disjoining, Disjoining>(e));  // Disjoining::owningType
  if (a.should_write(keys[72], false)) put_scalar(a, e, keys[72], read_type_disjoined<Disjoining, Disjoining>(e));  // Disjoining::typeDisjoined
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Disjoining, Disjoining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Disjoining, Disjoining>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Disjoining, Disjoining>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Disjoining, Disjoining>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Disjoining, Disjoining>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Disjoining, Disjoining>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Differencing(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Differencing, Differencing>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Differencing, Differencing>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Differencing, Differencing>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Differencing, Differencing>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Differencing, Differencing>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Differencing, Differencing>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Differencing, Differencing>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[70], false)) put_scalar(a, e, keys[70], read_differencing_type<Differencing, Differencing>(e));  // Differencing::differencingType
  if (a.should_write(keys[71], false)) put_scalar(a, e, keys[71], read_type_differenced<Differencing, Differencing>(e));  // Differencing::typeDifferenced
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Differencing, Differencing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Differencing, Differencing>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Differencing, Differencing>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Differencing, Differencing>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Differencing, Differencing>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Differencing, Differencing>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Classifier(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Classifier>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Classifier>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Classifier>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Classifier>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Classifier>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Classifier>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Classifier>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Classifier>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Classifier>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Classifier>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Classifier>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Classifier>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Classifier>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Classifier>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Classifier>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Classifier>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Classifier>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Classifier>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Classifier>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Classifier>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Classifier>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Classifier>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Classifier>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Classifier>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Classifier>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Classifier>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Classifier>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Classifier>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Classifier>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Classifier>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Classifier>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Classifier>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
}

void write_EndFeatureMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, EndFeatureMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, EndFeatureMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, EndFeatureMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, EndFeatureMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, EndFeatureMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, EndFeatureMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, EndFeatureMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, EndFeatureMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, EndFeatureMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, EndFeatureMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, EndFeatureMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, EndFeatureMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, EndFeatureMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, EndFeatureMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, EndFeatureMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, EndFeatureMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, EndFeatureMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[106], false)) put_scalar(a, e, keys[106], read_owned_member_feature<FeatureMembership, EndFeatureMembership>(e));  // FeatureMembership::ownedMemberFeature
  if (a.should_write(keys[105], false)) put_scalar(a, e, keys[105], read_owning_type<FeatureMembership, EndFeatureMembership>(e));  // FeatureMembership::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, EndFeatureMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, EndFeatureMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, EndFeatureMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, EndFeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, EndFeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, EndFeatureMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_Class(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Class>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Class>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Class>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Class>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Class>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Class>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Class>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Class>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Class>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Class>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Class>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Class>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Class>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Class>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Class>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Class>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Class>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Class>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Class>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Class>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Class>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Class>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Class>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Class>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Class>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Class>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Class>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Class>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Class>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Class>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Class>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Class>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
}

void write_Structure(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Structure>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Structure>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Structure>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Structure>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Structure>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Structure>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Structure>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Structure>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Structure>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Structure>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Structure>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Structure>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Structure>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Structure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Structure>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Structure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Structure>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Structure>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Structure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Structure>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Structure>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Structure>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Structure>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Structure>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Structure>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Structure>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Structure>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Structure>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Structure>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Structure>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Structure>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Structure>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
}

void write_DataType(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, DataType>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, DataType>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, DataType>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, DataType>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, DataType>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, DataType>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, DataType>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, DataType>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, DataType>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, DataType>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, DataType>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, DataType>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, DataType>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, DataType>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, DataType>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, DataType>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, DataType>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, DataType>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, DataType>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, DataType>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, DataType>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, DataType>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, DataType>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, DataType>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, DataType>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, DataType>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, DataType>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, DataType>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, DataType>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, DataType>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, DataType>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, DataType>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
}

void write_Package(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Package>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Package>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Package>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Package>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Package>(e));  // Element::owningRelationship
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Package>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Package>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Package>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Package>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Package>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Package>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Package>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Package>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Package>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[200], false)) step_filter_conditions(a, e, keys[200]);  // Package::filterCondition
}

void write_LibraryPackage(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, LibraryPackage>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, LibraryPackage>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, LibraryPackage>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, LibraryPackage>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, LibraryPackage>(e));  // Element::owningRelationship
  if (a.should_write(keys[189], false)) put_scalar(a, e, keys[189], read_is_standard<LibraryPackage, LibraryPackage>(e));  // LibraryPackage::isStandard
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, LibraryPackage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, LibraryPackage>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, LibraryPackage>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, LibraryPackage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, LibraryPackage>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, LibraryPackage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, LibraryPackage>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, LibraryPackage>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, LibraryPackage>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[200], false)) step_filter_conditions(a, e, keys[200]);  // Package::filterCondition
}

void write_Step(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Step>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Step>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Step>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Step>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Step>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Step>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Step>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Step>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Step>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Step>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Step>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Step>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Step>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Step>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Step>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Step>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Step>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Step>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Step>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Step>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Step>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Step>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Step>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Step>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Step>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Step>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Step>(e));  // Feature::owningType
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Step>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Step>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Step>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Step>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Step>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Step>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Step>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Step>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Step>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Step>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Step>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Step>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Step>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Step>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Step>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Step>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Step>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Step>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Step>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Step>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Step>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Step>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Step>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Step>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Step>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Step>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Step>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], false)) put_list(a, e, keys[203], read_behaviors<Step, Step>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, Step>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_Expression(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Expression>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Expression>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Expression>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Expression>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Expression>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Expression>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Expression>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Expression>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Expression>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Expression>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, Expression>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, Expression>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, Expression>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, Expression>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, Expression>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, Expression>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, Expression>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, Expression>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, Expression>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, Expression>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, Expression>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, Expression>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, Expression>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, Expression>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, Expression>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, Expression>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, Expression>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, Expression>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, Expression>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, Expression>(e));  // Expression::result
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Expression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Expression>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Expression>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Expression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Expression>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Expression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Expression>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Expression>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Expression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Expression>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Expression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Expression>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Expression>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Expression>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Expression>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Expression>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Expression>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Expression>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Expression>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Expression>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, Expression>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, Expression>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, Expression>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, Expression>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, Expression>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, Expression>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, Expression>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, Expression>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, Expression>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_Behavior(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Behavior>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Behavior>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Behavior>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Behavior>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Behavior>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Behavior>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Behavior>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Behavior>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Behavior>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Behavior>(e));  // Type::ownedConjugator
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Behavior>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Behavior>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Behavior>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Behavior>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Behavior>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Behavior>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Behavior>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Behavior>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Behavior>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Behavior>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Behavior>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Behavior>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Behavior>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Behavior>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Behavior>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Behavior>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Behavior>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Behavior>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Behavior>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Behavior>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Behavior>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<Behavior, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<Behavior, Behavior>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
}

void write_Function(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, Function>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, Function>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, Function>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, Function>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, Function>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, Function>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, Function>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, Function>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, Function>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, Function>(e));  // Type::ownedConjugator
  if (a.should_write(keys[183], false)) put_scalar(a, e, keys[183], read_is_model_level_evaluable<Function, Function>(e));  // Function::isModelLevelEvaluable
  if (a.should_write(keys[185], false)) put_scalar(a, e, keys[185], read_result<Function, Function>(e));  // Function::result
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, Function>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, Function>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, Function>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, Function>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, Function>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, Function>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, Function>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, Function>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, Function>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, Function>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, Function>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, Function>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, Function>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, Function>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, Function>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, Function>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, Function>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, Function>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, Function>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, Function>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[64], false)) put_list(a, e, keys[64], read_owned_subclassifications<Classifier, Function>(e), true, metamodel_kinds::Subclassification, metamodel_kinds::Classifier);  // Classifier::ownedSubclassification
  if (a.should_write(keys[159], false)) put_list(a, e, keys[159], read_parameters<Behavior, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Behavior::parameter
  if (a.should_write(keys[158], false)) put_list(a, e, keys[158], read_steps<Behavior, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Step | metamodel_kinds::ActionUsage | metamodel_kinds::FlowUsage);  // Behavior::step
  if (a.should_write(keys[184], false)) put_list(a, e, keys[184], read_expressions<Function, Function>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Expression | metamodel_kinds::CalculationUsage | metamodel_kinds::ConstraintUsage);  // Function::expression
}

void write_ElementFilterMembership(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, ElementFilterMembership>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, ElementFilterMembership>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, ElementFilterMembership>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, ElementFilterMembership>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, ElementFilterMembership>(e));  // Element::owningRelationship
  if (a.should_write(keys[55], false)) put_scalar(a, e, keys[55], read_is_implied<Relationship, ElementFilterMembership>(e));  // Relationship::isImplied
  if (a.should_write(keys[58], false)) put_scalar(a, e, keys[58], read_owning_related_element<Relationship, ElementFilterMembership>(e));  // Relationship::owningRelatedElement
  if (a.should_write(keys[41], false)) put_scalar(a, e, keys[41], read_member_element<Membership, ElementFilterMembership>(e));  // Membership::memberElement
  if (a.should_write(keys[40], false)) put_scalar(a, e, keys[40], read_member_element_id<Membership, ElementFilterMembership>(e));  // Membership::memberElementId
  if (a.should_write(keys[38], false)) put_scalar(a, e, keys[38], read_declared_member_name<Membership, ElementFilterMembership>(e));  // Membership::memberName
  if (a.should_write(keys[37], false)) put_scalar(a, e, keys[37], read_declared_member_short_name<Membership, ElementFilterMembership>(e));  // Membership::memberShortName
  if (a.should_write(keys[42], false)) put_scalar(a, e, keys[42], read_membership_owning_namespace<Membership, ElementFilterMembership>(e));  // Membership::membershipOwningNamespace
  if (a.should_write(keys[39], false)) put_scalar(a, e, keys[39], read_visibility<Membership, ElementFilterMembership>(e));  // Membership::visibility
  if (a.should_write(keys[54], false)) put_scalar(a, e, keys[54], read_owned_member_element<OwningMembership, ElementFilterMembership>(e));  // OwningMembership::ownedMemberElement
  if (a.should_write(keys[51], false)) put_scalar(a, e, keys[51], read_owned_member_element_id<OwningMembership, ElementFilterMembership>(e));  // OwningMembership::ownedMemberElementId
  if (a.should_write(keys[53], false)) put_scalar(a, e, keys[53], read_owned_member_name<OwningMembership, ElementFilterMembership>(e));  // OwningMembership::ownedMemberName
  if (a.should_write(keys[52], false)) put_scalar(a, e, keys[52], read_owned_member_short_name<OwningMembership, ElementFilterMembership>(e));  // OwningMembership::ownedMemberShortName
  if (a.should_write(keys[167], false)) put_scalar(a, e, keys[167], read_condition<ElementFilterMembership, ElementFilterMembership>(e));  // ElementFilterMembership::condition
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, ElementFilterMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, ElementFilterMembership>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, ElementFilterMembership>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[59], false)) step_owned_related_element(a, e, keys[59]);  // Relationship::ownedRelatedElement
  if (a.should_write(keys[60], false)) put_list(a, e, keys[60], read_related_elements<Relationship, ElementFilterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::relatedElement
  if (a.should_write(keys[57], true)) put_list(a, e, keys[57], read_sources<Relationship, ElementFilterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::source
  if (a.should_write(keys[56], true)) put_list(a, e, keys[56], read_targets<Relationship, ElementFilterMembership>(e), false, KindSet::all(), KindSet::all());  // Relationship::target
}

void write_LiteralString(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, LiteralString>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, LiteralString>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, LiteralString>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, LiteralString>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, LiteralString>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, LiteralString>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, LiteralString>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, LiteralString>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, LiteralString>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, LiteralString>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, LiteralString>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, LiteralString>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, LiteralString>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, LiteralString>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, LiteralString>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, LiteralString>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, LiteralString>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, LiteralString>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, LiteralString>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, LiteralString>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, LiteralString>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, LiteralString>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, LiteralString>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, LiteralString>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, LiteralString>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, LiteralString>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, LiteralString>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, LiteralString>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, LiteralString>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, LiteralString>(e));  // Expression::result
  if (a.should_write(keys[193], false)) put_scalar(a, e, keys[193], read_value<LiteralString, LiteralString>(e));  // LiteralString::value
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, LiteralString>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, LiteralString>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, LiteralString>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, LiteralString>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, LiteralString>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, LiteralString>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, LiteralString>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, LiteralString>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, LiteralString>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, LiteralString>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, LiteralString>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, LiteralString>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, LiteralString>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, LiteralString>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, LiteralString>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, LiteralString>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, LiteralString>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, LiteralString>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, LiteralString>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, LiteralString>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, LiteralString>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, LiteralString>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, LiteralString>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, LiteralString>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, LiteralString>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, LiteralString>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, LiteralString>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, LiteralString>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, LiteralString>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

void write_LiteralRational(Accepter& a, const Element& e) {
  if (a.should_write(keys[22], false)) put_scalar(a, e, keys[22], read_is_library_element<Element, LiteralRational>(e));  // Element::isLibraryElement
  if (a.should_write(keys[27], false)) put_scalar(a, e, keys[27], read_owner<Element, LiteralRational>(e));  // Element::owner
  if (a.should_write(keys[25], false)) put_scalar(a, e, keys[25], read_owning_membership<Element, LiteralRational>(e));  // Element::owningMembership
  if (a.should_write(keys[26], false)) put_scalar(a, e, keys[26], read_owning_namespace<Element, LiteralRational>(e));  // Element::owningNamespace
  if (a.should_write(keys[23], false)) put_scalar(a, e, keys[23], read_owning_relationship<Element, LiteralRational>(e));  // Element::owningRelationship
  if (a.should_write(keys[125], false)) put_scalar(a, e, keys[125], read_is_abstract<Type, LiteralRational>(e));  // Type::isAbstract
  if (a.should_write(keys[127], false)) put_scalar(a, e, keys[127], read_is_conjugated<Type, LiteralRational>(e));  // Type::isConjugated
  if (a.should_write(keys[126], false)) put_scalar(a, e, keys[126], read_is_sufficient<Type, LiteralRational>(e));  // Type::isSufficient
  if (a.should_write(keys[139], false)) put_scalar(a, e, keys[139], read_multiplicity<Type, LiteralRational>(e));  // Type::multiplicity
  if (a.should_write(keys[137], false)) put_scalar(a, e, keys[137], read_owned_conjugator<Type, LiteralRational>(e));  // Type::ownedConjugator
  if (a.should_write(keys[98], false)) put_scalar(a, e, keys[98], read_cross_feature<Feature, LiteralRational>(e));  // Feature::crossFeature
  if (a.should_write(keys[83], false)) put_scalar(a, e, keys[83], read_direction<Feature, LiteralRational>(e));  // Feature::direction
  if (a.should_write(keys[89], false)) put_scalar(a, e, keys[89], read_end_owning_type<Feature, LiteralRational>(e));  // Feature::endOwningType
  if (a.should_write(keys[97], false)) put_scalar(a, e, keys[97], read_feature_target<Feature, LiteralRational>(e));  // Feature::featureTarget
  if (a.should_write(keys[77], false)) put_scalar(a, e, keys[77], read_is_composite<Feature, LiteralRational>(e));  // Feature::isComposite
  if (a.should_write(keys[82], false)) put_scalar(a, e, keys[82], read_is_constant<Feature, LiteralRational>(e));  // Feature::isConstant
  if (a.should_write(keys[79], false)) put_scalar(a, e, keys[79], read_is_derived<Feature, LiteralRational>(e));  // Feature::isDerived
  if (a.should_write(keys[78], false)) put_scalar(a, e, keys[78], read_is_end<Feature, LiteralRational>(e));  // Feature::isEnd
  if (a.should_write(keys[414], false)) put_scalar(a, e, keys[414], read_is_nonunique<Feature, LiteralRational>(e));  // Feature::isNonunique
  if (a.should_write(keys[76], false)) put_scalar(a, e, keys[76], read_is_ordered<Feature, LiteralRational>(e));  // Feature::isOrdered
  if (a.should_write(keys[80], false)) put_scalar(a, e, keys[80], read_is_portion<Feature, LiteralRational>(e));  // Feature::isPortion
  if (a.should_write(keys[75], false)) put_scalar(a, e, keys[75], read_is_unique<Feature, LiteralRational>(e));  // Feature::isUnique
  if (a.should_write(keys[81], false)) put_scalar(a, e, keys[81], read_is_variable<Feature, LiteralRational>(e));  // Feature::isVariable
  if (a.should_write(keys[99], false)) put_scalar(a, e, keys[99], read_owned_cross_subsetting<Feature, LiteralRational>(e));  // Feature::ownedCrossSubsetting
  if (a.should_write(keys[96], false)) put_scalar(a, e, keys[96], read_owned_reference_subsetting<Feature, LiteralRational>(e));  // Feature::ownedReferenceSubsetting
  if (a.should_write(keys[88], false)) put_scalar(a, e, keys[88], read_owning_feature_membership<Feature, LiteralRational>(e));  // Feature::owningFeatureMembership
  if (a.should_write(keys[84], false)) put_scalar(a, e, keys[84], read_owning_type<Feature, LiteralRational>(e));  // Feature::owningType
  if (a.should_write(keys[169], false)) put_scalar(a, e, keys[169], read_function<Expression, LiteralRational>(e));  // Expression::function
  if (a.should_write(keys[168], false)) put_scalar(a, e, keys[168], read_is_model_level_evaluable<Expression, LiteralRational>(e));  // Expression::isModelLevelEvaluable
  if (a.should_write(keys[170], false)) put_scalar(a, e, keys[170], read_result<Expression, LiteralRational>(e));  // Expression::result
  if (a.should_write(keys[192], false)) put_scalar(a, e, keys[192], read_value<LiteralRational, LiteralRational>(e));  // LiteralRational::value
  a.flush_attributes();
  if (a.should_write(keys[15], false)) step_alias_ids(a, e, keys[15]);  // Element::aliasIds
  if (a.should_write(keys[29], false)) put_list(a, e, keys[29], read_documentation<Element, LiteralRational>(e), false, metamodel_kinds::Relationship, metamodel_kinds::Documentation);  // Element::documentation
  if (a.should_write(keys[30], false)) put_list(a, e, keys[30], read_owned_annotations<Element, LiteralRational>(e), true, metamodel_kinds::Annotation, metamodel_kinds::Element);  // Element::ownedAnnotation
  if (a.should_write(keys[28], false)) step_owned_element(a, e, keys[28]);  // Element::ownedElement
  if (a.should_write(keys[24], false)) step_owned_relationship(a, e, keys[24]);  // Element::ownedRelationship
  if (a.should_write(keys[31], false)) put_list(a, e, keys[31], read_textual_representations<Element, LiteralRational>(e), false, metamodel_kinds::Relationship, metamodel_kinds::TextualRepresentation);  // Element::textualRepresentation
  if (a.should_write(keys[49], false)) put_list(a, e, keys[49], read_imported_memberships<Namespace, LiteralRational>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::importedMembership
  if (a.should_write(keys[46], false)) put_list(a, e, keys[46], read_members<Namespace, LiteralRational>(e), false, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::member
  if (a.should_write(keys[44], false)) put_list(a, e, keys[44], read_memberships<Namespace, LiteralRational>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::membership
  if (a.should_write(keys[45], false)) put_list(a, e, keys[45], read_owned_imports<Namespace, LiteralRational>(e), true, metamodel_kinds::Import, metamodel_kinds::Element);  // Namespace::ownedImport
  if (a.should_write(keys[47], false)) put_list(a, e, keys[47], read_owned_members<Namespace, LiteralRational>(e), false, metamodel_kinds::OwningMembership, metamodel_kinds::Element);  // Namespace::ownedMember
  if (a.should_write(keys[48], false)) put_list(a, e, keys[48], read_owned_memberships<Namespace, LiteralRational>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Namespace::ownedMembership
  if (a.should_write(keys[146], false)) put_list(a, e, keys[146], read_differencing_types<Type, LiteralRational>(e), false, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::differencingType
  if (a.should_write(keys[148], false)) put_list(a, e, keys[148], read_directed_features<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::directedFeature
  if (a.should_write(keys[135], false)) put_list(a, e, keys[135], read_end_features<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::endFeature
  if (a.should_write(keys[130], false)) put_list(a, e, keys[130], read_features<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::feature
  if (a.should_write(keys[145], false)) put_list(a, e, keys[145], read_feature_memberships<Type, LiteralRational>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::featureMembership
  if (a.should_write(keys[138], false)) put_list(a, e, keys[138], read_inherited_features<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::inheritedFeature
  if (a.should_write(keys[134], false)) put_list(a, e, keys[134], read_inherited_memberships<Type, LiteralRational>(e), true, metamodel_kinds::Membership, metamodel_kinds::Element);  // Type::inheritedMembership
  if (a.should_write(keys[132], false)) put_list(a, e, keys[132], read_inputs<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::input
  if (a.should_write(keys[142], false)) put_list(a, e, keys[142], read_intersecting_types<Type, LiteralRational>(e), false, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::intersectingType
  if (a.should_write(keys[133], false)) put_list(a, e, keys[133], read_outputs<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::output
  if (a.should_write(keys[147], false)) put_list(a, e, keys[147], read_owned_differencings<Type, LiteralRational>(e), true, metamodel_kinds::Differencing, metamodel_kinds::Type);  // Type::ownedDifferencing
  if (a.should_write(keys[144], false)) put_list(a, e, keys[144], read_owned_disjoinings<Type, LiteralRational>(e), true, metamodel_kinds::Disjoining, metamodel_kinds::Type);  // Type::ownedDisjoining
  if (a.should_write(keys[136], false)) put_list(a, e, keys[136], read_owned_end_features<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedEndFeature
  if (a.should_write(keys[131], false)) put_list(a, e, keys[131], read_owned_features<Type, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeature
  if (a.should_write(keys[129], false)) put_list(a, e, keys[129], read_owned_feature_memberships<Type, LiteralRational>(e), true, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Type::ownedFeatureMembership
  if (a.should_write(keys[141], false)) put_list(a, e, keys[141], read_owned_intersectings<Type, LiteralRational>(e), true, metamodel_kinds::Intersecting, metamodel_kinds::Type);  // Type::ownedIntersecting
  if (a.should_write(keys[128], false)) put_list(a, e, keys[128], read_owned_specializations<Type, LiteralRational>(e), true, metamodel_kinds::Specialization, metamodel_kinds::Type);  // Type::ownedSpecialization
  if (a.should_write(keys[143], false)) put_list(a, e, keys[143], read_owned_unionings<Type, LiteralRational>(e), true, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::ownedUnioning
  if (a.should_write(keys[140], false)) put_list(a, e, keys[140], read_unioning_types<Type, LiteralRational>(e), false, metamodel_kinds::Unioning, metamodel_kinds::Type);  // Type::unioningType
  if (a.should_write(keys[93], false)) put_list(a, e, keys[93], read_chaining_features<Feature, LiteralRational>(e), false, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::chainingFeature
  if (a.should_write(keys[91], false)) write_featuring_types(a, e, keys[91]);  // Feature::featuringType
  if (a.should_write(keys[95], false)) put_list(a, e, keys[95], read_owned_feature_chainings<Feature, LiteralRational>(e), true, metamodel_kinds::FeatureChaining, metamodel_kinds::Feature);  // Feature::ownedFeatureChaining
  if (a.should_write(keys[94], false)) put_list(a, e, keys[94], read_owned_feature_invertings<Feature, LiteralRational>(e), true, metamodel_kinds::FeatureInverting, metamodel_kinds::Type);  // Feature::ownedFeatureInverting
  if (a.should_write(keys[86], false)) put_list(a, e, keys[86], read_owned_redefinitions<Feature, LiteralRational>(e), true, metamodel_kinds::Redefinition, metamodel_kinds::Feature);  // Feature::ownedRedefinition
  if (a.should_write(keys[87], false)) put_list(a, e, keys[87], read_owned_subsettings<Feature, LiteralRational>(e), true, metamodel_kinds::Subsetting, metamodel_kinds::Feature);  // Feature::ownedSubsetting
  if (a.should_write(keys[92], false)) put_list(a, e, keys[92], read_owned_type_featurings<Feature, LiteralRational>(e), true, metamodel_kinds::TypeFeaturing, metamodel_kinds::Type);  // Feature::ownedTypeFeaturing
  if (a.should_write(keys[90], false)) put_list(a, e, keys[90], read_owned_typings<Feature, LiteralRational>(e), true, metamodel_kinds::FeatureTyping, metamodel_kinds::Type);  // Feature::ownedTyping
  if (a.should_write(keys[85], false)) step_all_types(a, e, keys[85]);  // Feature::type
  if (a.should_write(keys[203], true)) put_list(a, e, keys[203], read_behaviors<Step, LiteralRational>(e), false, KindSet::all(), KindSet::all());  // Step::behavior
  if (a.should_write(keys[204], false)) put_list(a, e, keys[204], read_parameters<Step, LiteralRational>(e), false, metamodel_kinds::FeatureMembership, metamodel_kinds::Feature);  // Step::parameter
}

}  // namespace vorlan::sysml::serde::generated
