/**
 * SysML grammar: behavior usages (actions, calculations, states, constraints,
 * requirements, cases and viewpoints) and perform, exhibit, include,
 * assert and satisfy.
 */

'use strict';

const {
  featureValue,
  optionalDeclaration,
  ownedReferenceSubsetting,
  usage,
} = require('./builders');

module.exports = {
  ActionUsage: ($) => usage($, $._occurrence_usage_prefix, 'action', $._action_body),
  CalculationUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'calc', $._calculation_body),
  StateUsage: ($) => usage($, $._occurrence_usage_prefix, 'state', $._state_body),
  ConstraintUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'constraint', $._calculation_body),
  RequirementUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'requirement', $._requirement_body),
  ConcernUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'concern', $._requirement_body),
  CaseUsage: ($) => usage($, $._occurrence_usage_prefix, 'case', $._case_body),
  AnalysisCaseUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'analysis', $._case_body),
  VerificationCaseUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'verification', $._case_body),
  UseCaseUsage: ($) =>
    usage($, $._occurrence_usage_prefix, seq('use', 'case'), $._case_body),
  ViewpointUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'viewpoint', $._requirement_body),

  PerformActionUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'perform',
      $._perform_action_declaration,
      $._action_body,
    ),

  _perform_action_declaration: ($) =>
    seq(
      choice(
        seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
        seq('action', optionalDeclaration($)),
      ),
      featureValue($),
    ),

  ExhibitStateUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'exhibit',
      choice(
        seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
        seq('state', optionalDeclaration($)),
      ),
      featureValue($),
      $._state_body,
    ),

  IncludeUseCaseUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'include',
      choice(
        seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
        seq('use', 'case', optionalDeclaration($)),
      ),
      featureValue($),
      $._case_body,
    ),

  AssertConstraintUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'assert',
      optional(field('is_negated', 'not')),
      choice(
        seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
        seq('constraint', optionalDeclaration($), featureValue($)),
      ),
      $._calculation_body,
    ),

  SatisfyRequirementUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      $._satisfy_keywords,
      choice(
        seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
        seq('requirement', optionalDeclaration($)),
      ),
      featureValue($),
      optional(seq('by', field('satisfaction_subject',
        alias($._satisfaction_subject_member, $.SubjectMembership)))),
      $._requirement_body,
    ),

  // "satisfy", "assert satisfy", "not satisfy", "assert not satisfy".
  _satisfy_keywords: ($) =>
    seq(optional('assert'), optional(field('is_negated', 'not')), 'satisfy'),

  _satisfaction_subject_member: ($) =>
    field('target', alias($._satisfaction_parameter, $.ReferenceUsage)),

  _satisfaction_parameter: ($) =>
    field('feature_value', alias($._satisfaction_feature_value, $.FeatureValue)),

  _satisfaction_feature_value: ($) =>
    field('target', alias($._satisfaction_reference_expression, $.FeatureReferenceExpression)),

  _satisfaction_reference_expression: ($) => field('referent', $._feature_chain_member),

  // A feature named by a qualified name (Membership) or an owned chain.
  _feature_chain_member: ($) =>
    choice(
      alias($._feature_reference_member, $.Membership),
      alias($._owned_feature_chain_member, $.OwningMembership),
    ),
};
