/**
 * SysML grammar: view and view definition bodies, and renderings.
 */

'use strict';

const { visibility } = require('../../common/names');
const { optionalDeclaration, ownedReferenceSubsetting, body } = require('./builders');

module.exports = {
  _view_definition_body: ($) => body($, $._view_definition_body_item),

  _view_definition_body_item: ($) =>
    choice(
      $._definition_body_item,
      alias($._element_filter_member, $.ElementFilterMembership),
      alias($._view_rendering_member, $.ViewRenderingMembership),
    ),

  _view_body: ($) => body($, choice($._view_definition_body_item, $._expose)),

  _view_rendering_member: ($) =>
    seq(visibility($), 'render',
      field('target', alias($._view_rendering_usage, $.RenderingUsage))),

  _view_rendering_usage: ($) =>
    choice(
      seq(
        ownedReferenceSubsetting($),
        repeat($._feature_specialization_part),
        $._definition_body,
      ),
      seq(
        choice(seq(optional($._extension_prefix), 'rendering'), $._extension_prefix),
        optionalDeclaration($),
        $._usage_completion,
      ),
    ),
};
