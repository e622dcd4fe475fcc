/**
 * SysML grammar: annotating elements, prefix metadata, metadata bodies and
 * dependencies.
 */

'use strict';

const {
  commaSep1Tolerant,
  identification,
  featureIdentification,
  REDEFINES,
} = require('../../common/helpers');
const elements = require('../../common/elements');
const { featureValue, body } = require('./builders');

module.exports = {
  // ---------------------------------------------------------------
  // Annotations, comments, documentation, metadata

  _annotating_element: ($) =>
    choice($.Comment, $.Documentation, $.TextualRepresentation, $.MetadataUsage),

  ...elements.annotations,

  _prefix_metadata_member: ($) =>
    seq('#', field('target', alias($._prefix_metadata_usage, $.MetadataUsage))),

  _prefix_metadata_annotation: ($) =>
    seq('#', field('target', alias($._prefix_metadata_usage, $.MetadataUsage))),

  _prefix_metadata_usage: ($) =>
    field('heritage', alias($._metaclass_typing, $.FeatureTyping)),

  ...elements.metaclassTyping,

  // "typed by" is KerML only: "typed" is no SysML keyword.
  MetadataUsage: ($) =>
    seq(
      optional($._extension_prefix),
      choice('@', 'metadata'),
      optional(seq(featureIdentification($), ':')),
      field('heritage', alias($._metaclass_typing, $.FeatureTyping)),
      optional($._about),
      $._metadata_body,
    ),

  _metadata_body: ($) =>
    body($, choice(
      alias($._definition_member, $.OwningMembership),
      alias($._metadata_body_usage_member, $.FeatureMembership),
      alias($._alias_member, $.Membership),
      $._import,
    )),

  _metadata_body_usage_member: ($) =>
    field('target', alias($._metadata_body_usage, $.ReferenceUsage)),

  // "x = 1;" in a metadata body redefines the feature x.
  _metadata_body_usage: ($) =>
    seq(
      optional(field('is_reference', 'ref')),
      optional(choice(...REDEFINES)),
      field('heritage', alias($._feature_or_chain_target, $.Redefinition)),
      repeat($._feature_specialization_part),
      featureValue($),
      $._metadata_body,
    ),

  // ---------------------------------------------------------------
  // Dependencies

  Dependency: ($) =>
    seq(
      repeat(field('prefixes', alias($._prefix_metadata_annotation, $.Annotation))),
      'dependency',
      optional(seq(identification($), 'from')),
      commaSep1Tolerant($, field('client', $.ElementReference)),
      'to',
      commaSep1Tolerant($, field('supplier', $.ElementReference)),
      $._relationship_body,
    ),
};
