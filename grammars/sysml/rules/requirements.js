/**
 * SysML grammar: requirement bodies: subjects, actors, stakeholders,
 * constraints, framed concerns and verifications.
 */

'use strict';

const { visibility } = require('../../common/names');
const {
  optionalDeclaration,
  member,
  body,
  referencedOrDeclaredUsage,
} = require('./builders');

module.exports = {
  _requirement_body: ($) => body($, $._requirement_body_item),

  _requirement_body_item: ($) =>
    choice(
      $._definition_body_item,
      alias($._subject_member, $.SubjectMembership),
      $.RequirementConstraintMembership,
      alias($._framed_concern_member, $.FramedConcernMembership),
      alias($._requirement_verification_member, $.RequirementVerificationMembership),
      alias($._actor_member, $.ActorMembership),
      alias($._stakeholder_member, $.StakeholderMembership),
    ),

  _subject_member: ($) =>
    member($, alias($._subject_usage, $.ReferenceUsage)),

  _subject_usage: ($) =>
    seq('subject', optional($._extension_prefix), optionalDeclaration($), $._usage_completion),

  _actor_member: ($) => member($, alias($._actor_usage, $.PartUsage)),

  _actor_usage: ($) =>
    seq('actor', optional($._extension_prefix), optionalDeclaration($), $._usage_completion),

  _stakeholder_member: ($) => member($, alias($._stakeholder_usage, $.PartUsage)),

  _stakeholder_usage: ($) =>
    seq('stakeholder', optional($._extension_prefix), optionalDeclaration($), $._usage_completion),

  RequirementConstraintMembership: ($) =>
    seq(
      visibility($),
      field('kind', $.RequirementConstraintKind),
      field('target', alias($._requirement_constraint_usage, $.ConstraintUsage)),
    ),

  _requirement_constraint_usage: ($) =>
    referencedOrDeclaredUsage($, 'constraint', $._requirement_body, $._calculation_body),

  _framed_concern_member: ($) =>
    seq(visibility($), 'frame',
      field('target', alias($._framed_concern_usage, $.ConcernUsage))),

  _framed_concern_usage: ($) =>
    referencedOrDeclaredUsage($, 'concern', $._calculation_body, $._calculation_body),

  _requirement_verification_member: ($) =>
    seq(visibility($), 'verify',
      field('target', alias($._requirement_verification_usage, $.RequirementUsage))),

  _requirement_verification_usage: ($) =>
    referencedOrDeclaredUsage($, 'requirement', $._requirement_body, $._requirement_body),
};
