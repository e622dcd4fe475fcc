/**
 * SysML grammar: usage prefixes and declarations, feature specializations,
 * the usages that are no occurrences, and connector ends.
 */

'use strict';

const { commaSep1Tolerant, featureIdentification, REFERENCES } = require('../../common/helpers');
const { reference, featureChain } = require('../../common/names');
const elements = require('../../common/elements');
const {
  definedBy,
  featureValue,
  optionalDeclaration,
  ownedReferenceSubsetting,
  usage,
} = require('./builders');

// The flags of usages and control nodes alike.
function basicFlags($) {
  return [
    field('direction', $.FeatureDirectionKind),
    field('is_derived', 'derived'),
    field('is_abstract', 'abstract'),
    field('is_variation', 'variation'),
    field('is_constant', 'constant'),
  ];
}

// Flags, then "individual" and the portion kind, then prefix metadata; or
// a tail of that alone.
function occurrencePrefix($, flags) {
  return choice(
    seq(flags, optional($._occurrence_prefix), optional($._extension_prefix)),
    seq($._occurrence_prefix, optional($._extension_prefix)),
    $._extension_prefix,
  );
}

module.exports = {
  // ---------------------------------------------------------------
  // Usage prefixes and declarations

  // The flags every usage may carry, in any order.
  _ref_prefix: ($) =>
    repeat1(choice(
      ...basicFlags($),
      field('is_reference', 'ref'),
      field('is_end', 'end'),
    )),

  // Flags, then the cross feature of an end ("end a [1] part b") and more
  // flags ("end [*] ref r"). The cross feature stands outside the flag
  // repeat: inside it, the repeat's left grouping would always end the
  // flags before a name and never read the name as a cross feature.
  _basic_usage_prefix: ($) =>
    seq(
      $._ref_prefix,
      optional(seq(
        field('cross_feature', alias($._owned_cross_feature_member, $.OwningMembership)),
        optional($._ref_prefix),
      )),
    ),

  _owned_cross_feature_member: ($) =>
    field('target', alias($._usage_declaration, $.ReferenceUsage)),

  _occurrence_prefix: ($) =>
    repeat1(choice(
      field('is_individual', 'individual'),
      field('portion_kind', $.PortionKind),
    )),

  // Prefix of the usages that are no occurrences.
  _usage_prefix: ($) =>
    choice(seq($._basic_usage_prefix, optional($._extension_prefix)), $._extension_prefix),

  // Prefix of occurrence usages: adds "individual" and the portion kind.
  _occurrence_usage_prefix: ($) => occurrencePrefix($, $._basic_usage_prefix),

  // Control nodes take neither "ref" nor "end".
  _control_node_flags: ($) => repeat1(choice(...basicFlags($))),

  _control_node_prefix: ($) => occurrencePrefix($, $._control_node_flags),

  // A declaration that is not empty: identification and specializations.
  _usage_declaration: ($) =>
    choice(
      seq(featureIdentification($), repeat($._feature_specialization_part)),
      repeat1($._feature_specialization_part),
    ),

  _feature_specialization_part: ($) =>
    elements.featureSpecializationPart($, definedBy($, field('heritage', $._feature_typing))),

  _feature_typing: ($) =>
    choice(alias($._type_or_chain_target, $.FeatureTyping), $.ConjugatedPortTyping),

  ConjugatedPortTyping: ($) =>
    seq('~', field('target', reference($, 'ConjugatedPortDefinitionReference'))),

  _type_or_chain_target: ($) =>
    field('target', choice(reference($, 'TypeReference'), featureChain($))),

  _feature_or_chain_target: ($) =>
    field('target', choice(reference($, 'FeatureReference'), featureChain($))),

  _usage_completion: ($) => seq(featureValue($), $._definition_body),

  // ---------------------------------------------------------------
  // Usages that are no occurrences

  // A usage without a kind keyword ("x : T;", ":>> y = 1;", "ref z;").
  ReferenceUsage: ($) =>
    seq(
      optional(seq(
        $._ref_prefix,
        // "end [*] ref r : T;": flags after a cross feature.
        optional(seq(
          field('cross_feature', alias($._owned_cross_feature_member, $.OwningMembership)),
          $._ref_prefix,
        )),
      )),
      $._usage_declaration,
      $._usage_completion,
    ),

  // Prefix metadata standing in for the kind keyword ("#M x;").
  Usage: ($) =>
    seq(
      optional($._basic_usage_prefix),
      $._extension_prefix,
      optionalDeclaration($),
      $._usage_completion,
    ),

  AttributeUsage: ($) => usage($, $._usage_prefix, 'attribute', $._definition_body),

  EnumerationUsage: ($) => usage($, $._usage_prefix, 'enum', $._definition_body),

  BindingConnectorAsUsage: ($) =>
    seq(
      optional($._usage_prefix),
      optional(seq('binding', optionalDeclaration($))),
      'bind', $._connector_end, '=', $._connector_end,
      $._definition_body,
    ),

  SuccessionAsUsage: ($) =>
    seq(
      optional($._usage_prefix),
      optional(seq('succession', optionalDeclaration($))),
      'first', $._connector_end, 'then', $._connector_end,
      $._definition_body,
    ),

  // Connector ends.
  _connector_end: ($) => field('ends', alias($._connector_end_member, $.EndFeatureMembership)),

  _connector_end_member: ($) => field('target', alias($._connector_end_feature, $.Feature)),

  _connector_end_feature: ($) =>
    seq(
      optional(field('cross_feature',
        alias($._owned_cross_multiplicity_member, $.OwningMembership))),
      optional(seq(field('declared_name', $.NAME), choice(...REFERENCES))),
      ownedReferenceSubsetting($),
    ),

  ...elements.crossMultiplicity,

  _connector_part: ($) =>
    choice(
      seq($._connector_end, 'to', $._connector_end),
      seq('(', commaSep1Tolerant($, $._connector_end), ')'),
    ),
};
