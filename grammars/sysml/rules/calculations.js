/**
 * SysML grammar: calculation and case bodies, result expressions, returns
 * and objectives.
 */

'use strict';

const { visibility } = require('../../common/names');
const elements = require('../../common/elements');
const { featureValue, optionalDeclaration, member, children } = require('./builders');

module.exports = {
  _calculation_body: ($) =>
    choice(';', seq('{', optional($._calculation_body_part), '}')),

  _calculation_body_part: ($) =>
    choice(
      seq(repeat1(children($._calculation_body_item)), optional($._result_expression)),
      $._result_expression,
    ),

  // The braces of a body expression "{ ... }" hold a calculation body.
  _expression_body_part: ($) => $._calculation_body_part,

  _calculation_body_item: ($) =>
    choice(
      $._action_body_item,
      alias($._return_parameter_member, $.ReturnParameterMembership),
    ),

  _return_parameter_member: ($) =>
    seq(visibility($), 'return', field('target', $._usage_element)),

  ...elements.resultExpression,

  _result_expression_member: ($) => member($, $._owned_expression),

  _case_body: ($) =>
    choice(
      ';',
      seq(
        '{',
        optional(choice(
          seq(repeat1(children($._case_body_item)), optional($._result_expression)),
          $._result_expression,
        )),
        '}',
      ),
    ),

  _case_body_item: ($) =>
    choice(
      $._calculation_body_item,
      alias($._subject_member, $.SubjectMembership),
      alias($._actor_member, $.ActorMembership),
      alias($._objective_member, $.ObjectiveMembership),
    ),

  _objective_member: ($) =>
    seq(visibility($), 'objective',
      field('target', alias($._objective_requirement_usage, $.RequirementUsage))),

  _objective_requirement_usage: ($) =>
    seq(
      optional($._extension_prefix),
      optionalDeclaration($),
      featureValue($),
      $._requirement_body,
    ),
};
