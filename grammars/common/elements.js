/**
 * Element rules that KerML and SysML write alike: imports, filters,
 * annotations and the annotating elements, result expressions, cross
 * multiplicities, payloads and flow ends. Each export is an object of rule
 * builders to spread into `rules` where the grammar wants those rules; the
 * groups are small so that each grammar keeps its own rule order.
 *
 * Exports
 *   aliasMember           _alias_member: optional visibility, "alias",
 *                         identification, "for", the ElementReference in
 *                         field target and a _relationship_body.
 *   imports               _import: MembershipImport | NamespaceImport, and
 *                         the two: optional visibility, "import", optional
 *                         "all" (field imports_all), the declaration and a
 *                         _relationship_body.
 *   importDeclarations    _membership_import_declaration: field target
 *                         (MembershipReference) and optional "::" "**"
 *                         (field is_recursive); _namespace_import_declaration:
 *                         field target (NamespaceReference) "::" "*", then
 *                         the same optional "::" "**";
 *                         _namespace_import_target: that declaration or a
 *                         filter package (field target, a Package).
 *   filterPackageMember   _filter_package_member: "[" expression "]" in
 *                         field target.
 *   elementFilterMember   _element_filter_member: "filter" expression ";"
 *                         with optional visibility.
 *   annotations           Annotation (field target, the annotated
 *                         ElementReference); _owned_annotation (field source,
 *                         an annotating element owned by a relationship);
 *                         _about ("about" and Annotations in field about);
 *                         Comment, Documentation, TextualRepresentation with
 *                         the REGULAR_COMMENT in field body and fields
 *                         locale / language.
 *   metaclassTyping       _metaclass_typing: field target MetaclassReference.
 *   resultExpression      _result_expression: field result_expression, a
 *                         ResultExpressionMembership.
 *   ownedSubclassification  _owned_subclassification: field target
 *                         ClassifierReference.
 *   crossMultiplicity     _owned_cross_multiplicity_member (field target, a
 *                         Feature) and _owned_cross_multiplicity (field
 *                         multiplicity).
 *   payloadPart           _payload_part: "of" and a FeatureMembership in
 *                         field payload_feature.
 *   flowEnds              _flow_ends: "from" end "to" end.
 *   flowEnd               _flow_end (field ends, an EndFeatureMembership),
 *                         _flow_end_member (field target, a FlowEnd) and
 *                         FlowEnd: "a.b.c" is the reference subsetting a.b
 *                         (field heritage) and the flow feature c (field
 *                         children, a FeatureMembership).
 *   flowFeature           _flow_feature (field heritage, a Redefinition) and
 *                         _flow_feature_redefinition (field target,
 *                         FeatureReference).
 *   featureSpecializationPart($, typing)
 *                         a builder (not a rule group): one part of a
 *                         feature declaration, the language's typing part
 *                         `typing`, then subsetting, reference subsetting,
 *                         cross subsetting and redefinition lists (field
 *                         heritage), a multiplicity (field multiplicity),
 *                         "ordered" or "nonunique".
 *
 * Requires of the grammar: the rules of lexical.js, names.js and
 * expressions.js, and _relationship_body, _filter_package,
 * _annotating_element, _result_expression_member, _payload_feature_member,
 * _feature_or_chain_target and _flow_feature_member.
 */

'use strict';

const {
  commaSep1Tolerant,
  identification,
  specializationList,
  SUBSETS,
  REFERENCES,
  CROSSES,
  REDEFINES,
} = require('./helpers');
const { reference, visibility } = require('./names');
const { ownedMultiplicity } = require('./expressions');

const aliasMember = {
  _alias_member: ($) =>
    seq(
      visibility($),
      'alias',
      identification($),
      'for',
      field('target', $.ElementReference),
      $._relationship_body,
    ),
};

const imports = {
  _import: ($) => choice($.MembershipImport, $.NamespaceImport),

  MembershipImport: ($) =>
    seq(
      visibility($),
      'import',
      optional(field('imports_all', 'all')),
      $._membership_import_declaration,
      $._relationship_body,
    ),

  NamespaceImport: ($) =>
    seq(
      visibility($),
      'import',
      optional(field('imports_all', 'all')),
      $._namespace_import_target,
      $._relationship_body,
    ),
};

const importDeclarations = {
  _membership_import_declaration: ($) =>
    seq(
      field('target', reference($, 'MembershipReference')),
      optional(seq('::', field('is_recursive', '**'))),
    ),

  _namespace_import_declaration: ($) =>
    seq(
      field('target', reference($, 'NamespaceReference')),
      '::', '*',
      optional(seq('::', field('is_recursive', '**'))),
    ),

  _namespace_import_target: ($) =>
    choice(
      $._namespace_import_declaration,
      field('target', alias($._filter_package, $.Package)),
    ),
};

const filterPackageMember = {
  _filter_package_member: ($) => seq('[', field('target', $._owned_expression), ']'),
};

const elementFilterMember = {
  _element_filter_member: ($) =>
    seq(visibility($), 'filter', field('target', $._owned_expression), ';'),
};

const annotations = {
  Annotation: ($) => field('target', $.ElementReference),

  _owned_annotation: ($) => field('source', $._annotating_element),

  _about: ($) => seq('about', commaSep1Tolerant($, field('about', $.Annotation))),

  Comment: ($) =>
    seq(
      optional(seq('comment', identification($), optional($._about))),
      optional(seq('locale', field('locale', $.STRING_VALUE))),
      field('body', $.REGULAR_COMMENT),
    ),

  Documentation: ($) =>
    seq(
      'doc',
      identification($),
      optional(seq('locale', field('locale', $.STRING_VALUE))),
      field('body', $.REGULAR_COMMENT),
    ),

  TextualRepresentation: ($) =>
    seq(
      optional(seq('rep', identification($))),
      'language',
      field('language', $.STRING_VALUE),
      field('body', $.REGULAR_COMMENT),
    ),
};

const metaclassTyping = {
  _metaclass_typing: ($) => field('target', $.MetaclassReference),
};

const resultExpression = {
  _result_expression: ($) =>
    field('result_expression', alias($._result_expression_member, $.ResultExpressionMembership)),
};

const ownedSubclassification = {
  _owned_subclassification: ($) => field('target', reference($, 'ClassifierReference')),
};

const crossMultiplicity = {
  _owned_cross_multiplicity_member: ($) =>
    field('target', alias($._owned_cross_multiplicity, $.Feature)),

  _owned_cross_multiplicity: ($) => field('multiplicity', ownedMultiplicity($)),
};

const payloadPart = {
  _payload_part: ($) =>
    seq('of', field('payload_feature', alias($._payload_feature_member, $.FeatureMembership))),
};

const flowEnds = {
  _flow_ends: ($) => seq('from', $._flow_end, 'to', $._flow_end),
};

const flowEnd = {
  _flow_end: ($) => field('ends', alias($._flow_end_member, $.EndFeatureMembership)),

  _flow_end_member: ($) => field('target', $.FlowEnd),

  FlowEnd: ($) =>
    seq(
      optional(seq(
        field('heritage', alias($._feature_or_chain_target, $.ReferenceSubsetting)),
        '.',
      )),
      field('children', alias($._flow_feature_member, $.FeatureMembership)),
    ),
};

const flowFeature = {
  _flow_feature: ($) =>
    field('heritage', alias($._flow_feature_redefinition, $.Redefinition)),

  _flow_feature_redefinition: ($) => field('target', reference($, 'FeatureReference')),
};

function featureSpecializationPart($, typing) {
  return choice(
    typing,
    specializationList($, SUBSETS,
      field('heritage', alias($._feature_or_chain_target, $.Subsetting))),
    specializationList($, REFERENCES,
      field('heritage', alias($._feature_or_chain_target, $.ReferenceSubsetting))),
    specializationList($, CROSSES,
      field('heritage', alias($._feature_or_chain_target, $.CrossSubsetting))),
    specializationList($, REDEFINES,
      field('heritage', alias($._feature_or_chain_target, $.Redefinition))),
    field('multiplicity', ownedMultiplicity($)),
    field('is_ordered', 'ordered'),
    field('is_nonunique', 'nonunique'),
  );
}

module.exports = {
  aliasMember,
  imports,
  importDeclarations,
  filterPackageMember,
  elementFilterMember,
  annotations,
  metaclassTyping,
  resultExpression,
  ownedSubclassification,
  crossMultiplicity,
  payloadPart,
  flowEnds,
  flowEnd,
  flowFeature,
  featureSpecializationPart,
};
