/**
 * SysML grammar: definition prefixes and every definition kind.
 */

'use strict';

const {
  featureIdentification,
  specializationList,
  SPECIALIZES,
} = require('../../common/helpers');
const elements = require('../../common/elements');
const {
  featureValue,
  optionalDeclaration,
  definition,
  member,
  body,
} = require('./builders');

module.exports = {
  _basic_definition_prefix: ($) =>
    repeat1(choice(field('is_abstract', 'abstract'), field('is_variation', 'variation'))),

  _occurrence_definition_prefix: ($) =>
    choice(
      seq(
        $._basic_definition_prefix,
        optional(field('is_individual', 'individual')),
        optional($._extension_prefix),
      ),
      seq(field('is_individual', 'individual'), optional($._extension_prefix)),
      $._extension_prefix,
    ),

  _definition_prefix: ($) =>
    choice(
      seq($._basic_definition_prefix, optional($._extension_prefix)),
      $._extension_prefix,
    ),

  _definition_declaration: ($) =>
    choice(
      seq(featureIdentification($), repeat($._subclassification_part)),
      repeat1($._subclassification_part),
    ),

  _subclassification_part: ($) =>
    specializationList($, SPECIALIZES,
      field('heritage', alias($._owned_subclassification, $.Subclassification))),

  ...elements.ownedSubclassification,

  AttributeDefinition: ($) =>
    definition($, $._definition_prefix, 'attribute', $._definition_body),

  PortDefinition: ($) =>
    definition($, $._definition_prefix, 'port', $._definition_body),

  // An extended definition: prefix metadata stands in for the keyword.
  Definition: ($) =>
    seq(
      optional($._basic_definition_prefix),
      $._extension_prefix,
      'def',
      optional($._definition_declaration),
      $._definition_body,
    ),

  EnumerationDefinition: ($) =>
    definition($, $._extension_prefix, 'enum', $._enumeration_body),

  _enumeration_body: ($) =>
    body($, choice(
      alias($._annotating_member, $.OwningMembership),
      alias($._enumeration_usage_member, $.VariantMembership),
    )),

  _annotating_member: ($) => field('target', $._annotating_element),

  _enumeration_usage_member: ($) =>
    member($, alias($._enumerated_value, $.EnumerationUsage)),

  // "enum a;", "a : E = 1;", or a value alone ("= 60.0;"); prefix metadata
  // may come first ("#M enum a;", "#M a;").
  _enumerated_value: ($) =>
    seq(
      optional($._extension_prefix),
      choice(
        seq('enum', optionalDeclaration($), featureValue($)),
        seq($._usage_declaration, featureValue($)),
        field('feature_value', $.FeatureValue),
      ),
      $._definition_body,
    ),

  MetadataDefinition: ($) =>
    seq(
      optional($._metadata_definition_prefix),
      'metadata',
      'def',
      optional($._definition_declaration),
      $._definition_body,
    ),

  // "abstract" may repeat like the flags of other definitions, so that a
  // run of flags reads the same whichever definition it begins.
  _metadata_definition_prefix: ($) =>
    choice(
      seq(repeat1(field('is_abstract', 'abstract')), optional($._extension_prefix)),
      $._extension_prefix,
    ),

  OccurrenceDefinition: ($) =>
    choice(
      definition($, $._occurrence_definition_prefix, 'occurrence', $._definition_body),
      // "individual def": an individual occurrence definition.
      seq(
        optional($._basic_definition_prefix),
        field('is_individual', 'individual'),
        optional($._extension_prefix),
        'def',
        optional($._definition_declaration),
        $._definition_body,
      ),
    ),

  ItemDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'item', $._definition_body),
  PartDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'part', $._definition_body),
  ConnectionDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'connection', $._definition_body),
  FlowDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'flow', $._definition_body),
  InterfaceDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'interface', $._interface_body),
  AllocationDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'allocation', $._definition_body),
  ActionDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'action', $._action_body),
  CalculationDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'calc', $._calculation_body),
  StateDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'state', $._state_body),
  ConstraintDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'constraint', $._calculation_body),
  RequirementDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'requirement', $._requirement_body),
  ConcernDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'concern', $._requirement_body),
  CaseDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'case', $._case_body),
  AnalysisCaseDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'analysis', $._case_body),
  VerificationCaseDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'verification', $._case_body),
  UseCaseDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, seq('use', 'case'), $._case_body),
  ViewDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'view', $._view_definition_body),
  ViewpointDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'viewpoint', $._requirement_body),
  RenderingDefinition: ($) =>
    definition($, $._occurrence_definition_prefix, 'rendering', $._definition_body),
};
