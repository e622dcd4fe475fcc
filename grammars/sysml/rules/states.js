/**
 * SysML grammar: state bodies, state subactions and transitions.
 */

'use strict';

const { visibility } = require('../../common/names');
const { optionalDeclaration, member, children } = require('./builders');

module.exports = {
  _state_body: ($) =>
    choice(
      ';',
      seq(
        optional(field('is_parallel', 'parallel')),
        '{', repeat(children($._state_body_item)), '}',
      ),
    ),

  _state_body_item: ($) =>
    choice(
      $._body_item_base,
      seq(
        optional($._source_succession),
        choice(
          alias($._structure_usage_member, $.FeatureMembership),
          seq(
            alias($._behavior_usage_member, $.FeatureMembership),
            repeat(alias($._target_transition_usage_member, $.FeatureMembership)),
          ),
        ),
      ),
      alias($._transition_usage_member, $.FeatureMembership),
      seq(
        $.StateSubactionMembership,
        repeat(alias($._entry_transition_member, $.FeatureMembership)),
      ),
    ),

  _structure_usage_member: ($) => member($, $._structure_usage_element),

  _behavior_usage_member: ($) => member($, $._behavior_usage_element),

  StateSubactionMembership: ($) =>
    seq(
      visibility($),
      field('kind', $.StateSubactionKind),
      field('target', $._state_action_usage),
    ),

  _state_action_usage: ($) =>
    choice(
      alias(';', $.ActionUsage),
      alias($._state_perform_action_usage, $.PerformActionUsage),
      alias($._state_accept_action_usage, $.AcceptActionUsage),
      alias($._state_send_action_usage, $.SendActionUsage),
      alias($._state_assignment_action_usage, $.AssignmentActionUsage),
    ),

  _state_perform_action_usage: ($) => seq($._perform_action_declaration, $._action_body),
  _state_accept_action_usage: ($) => seq($._accept_node_declaration, $._action_body),
  _state_send_action_usage: ($) => seq($._send_node_declaration, $._action_body),
  _state_assignment_action_usage: ($) =>
    seq($._assignment_node_declaration, $._action_body),

  // "entry; then off;"
  _entry_transition_member: ($) =>
    seq(
      visibility($),
      field('target', choice(
        alias($._entry_target_succession, $.SuccessionAsUsage),
        alias($._entry_guarded_succession, $.TransitionUsage),
      )),
      ';',
    ),

  _entry_target_succession: ($) => seq('then', $._connector_end),

  _entry_guarded_succession: ($) => seq($._guard, 'then', $._transition_succession),

  _transition_usage_member: ($) => member($, $.TransitionUsage),

  TransitionUsage: ($) =>
    seq(
      'transition',
      optional(seq(optionalDeclaration($), 'first')),
      field('source', $._feature_chain_member),
      optional($._trigger),
      optional($._guard),
      optional($._effect),
      'then',
      $._transition_succession,
      $._action_body,
    ),

  // A transition written after the state it leaves.
  _target_transition_usage_member: ($) =>
    member($, alias($._target_transition_usage, $.TransitionUsage)),

  _target_transition_usage: ($) =>
    seq(
      optional(choice(
        seq('transition', optional($._trigger), optional($._guard), optional($._effect)),
        seq($._trigger, optional($._guard), optional($._effect)),
        seq($._guard, optional($._effect)),
      )),
      'then',
      $._transition_succession,
      $._action_body,
    ),

  _trigger: ($) =>
    field('trigger_action', alias($._trigger_action_member, $.TransitionFeatureMembership)),

  _trigger_action_member: ($) =>
    seq(
      field('kind', alias($._trigger_kind, $.TransitionFeatureKind)),
      field('target', alias($._accept_parameter_part, $.AcceptActionUsage)),
    ),

  _guard: ($) =>
    field('guard_expression', alias($._guard_expression_member, $.TransitionFeatureMembership)),

  _guard_expression_member: ($) =>
    seq(
      field('kind', alias($._guard_kind, $.TransitionFeatureKind)),
      field('target', $._owned_expression),
    ),

  _effect: ($) =>
    field('effect_action', alias($._effect_behavior_member, $.TransitionFeatureMembership)),

  // "do" takes the state subaction keywords, shown as the transition's kind.
  _effect_behavior_member: ($) =>
    seq(
      field('kind', alias($.StateSubactionKind, $.TransitionFeatureKind)),
      optional(field('target', $._effect_behavior_usage)),
    ),

  // Each form a named hidden rule: an alias over an inline sequence would
  // rename the sequence's members one by one, leaving the declaration and
  // the body as two nodes in the one-node "target" field.
  _effect_behavior_usage: ($) =>
    choice(
      alias($._effect_perform_action_usage, $.PerformActionUsage),
      alias($._effect_accept_action_usage, $.AcceptActionUsage),
      alias($._effect_send_action_usage, $.SendActionUsage),
      alias($._effect_assignment_action_usage, $.AssignmentActionUsage),
    ),

  _effect_perform_action_usage: ($) =>
    seq($._perform_action_declaration, optional($._action_item_block)),
  _effect_accept_action_usage: ($) =>
    seq($._accept_node_declaration, optional($._action_item_block)),
  _effect_send_action_usage: ($) =>
    seq($._send_node_declaration, optional($._action_item_block)),
  _effect_assignment_action_usage: ($) =>
    seq($._assignment_node_declaration, optional($._action_item_block)),

  _action_item_block: ($) => seq('{', repeat(children($._action_body_item)), '}'),

  _transition_succession: ($) =>
    field('succession', alias($._transition_succession_member, $.OwningMembership)),

  _transition_succession_member: ($) =>
    field('target', alias($._transition_succession_usage, $.SuccessionAsUsage)),

  _transition_succession_usage: ($) => $._connector_end,
};
