/**
 * Element rules that KerML and SysML write alike: imports, filters,
 * annotations and the annotating elements, result expressions, cross
 * multiplicities, payloads and flow ends. Each export is an object of rule
 * builders to spread into `rules` where the grammar wants those rules; the
 * groups are small so that each grammar keeps its own rule order.
 *
 * Exports
 *   importChoice          _import: MembershipImport | NamespaceImport.
 *   importDeclarations    _membership_import_declaration: field target
 *                         (MembershipReference) and optional "::" "**"
 *                         (field is_recursive); _namespace_import_declaration:
 *                         field target (NamespaceReference) "::" "*", then
 *                         the same optional "::" "**".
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
 *   flowEnd               _flow_end (field ends, an EndFeatureMembership) and
 *                         _flow_end_member (field target, a FlowEnd).
 *   flowFeature           _flow_feature (field heritage, a Redefinition) and
 *                         _flow_feature_redefinition (field target,
 *                         FeatureReference).
 *
 * Requires of the grammar: the rules of lexical.js, names.js and
 * expressions.js, and MembershipImport, NamespaceImport, _annotating_element,
 * _result_expression_member, _payload_feature_member and FlowEnd.
 */

'use strict';

const { commaSep1Tolerant, identification } = require('./helpers');
const { reference, visibility } = require('./names');
const { ownedMultiplicity } = require('./expressions');

const importChoice = {
  _import: ($) => choice($.MembershipImport, $.NamespaceImport),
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
};

const flowFeature = {
  _flow_feature: ($) =>
    field('heritage', alias($._flow_feature_redefinition, $.Redefinition)),

  _flow_feature_redefinition: ($) => field('target', reference($, 'FeatureReference')),
};

module.exports = {
  importChoice,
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
};
