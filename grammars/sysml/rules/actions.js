/**
 * SysML grammar: action bodies, successions and control nodes, and the action
 * nodes (accept, send, assign, terminate, if, while and for).
 */

'use strict';

const { featureIdentification } = require('../../common/helpers');
const { reference, visibility } = require('../../common/names');
const { ownedMultiplicity } = require('../../common/expressions');
const {
  optionalDeclaration,
  member,
  children,
  body,
  controlNode,
} = require('./builders');

module.exports = {
  _action_body: ($) => body($, $._action_body_item),

  _action_body_item: ($) =>
    choice(
      $._body_item_base,
      seq(optional($._source_succession), alias($._action_occurrence_member, $.FeatureMembership)),
      alias($._initial_node_member, $.Membership),
      alias($._action_target_succession_member, $.FeatureMembership),
      alias($._guarded_succession_member, $.FeatureMembership),
    ),

  _action_occurrence_member: ($) =>
    member($, choice($._structure_usage_element, $._behavior_usage_element, $._action_node)),

  // "first start;": the initial node of an action.
  _initial_node_member: ($) =>
    seq(
      visibility($),
      field('is_initial_node', 'first'),
      field('target', reference($, 'FeatureReference')),
      $._relationship_body,
    ),

  _action_target_succession_member: ($) =>
    member($, choice(
      alias($._target_succession, $.SuccessionAsUsage),
      alias($._guarded_target_succession, $.TransitionUsage),
      alias($._default_target_succession, $.TransitionUsage),
    )),

  // "then x;" after an action: a succession from it to x. The source end
  // is written only when it has a multiplicity ("[1] then x;").
  _target_succession: ($) =>
    seq(
      optional(field('ends', alias($._source_end_member, $.EndFeatureMembership))),
      'then', $._connector_end, $._definition_body,
    ),

  _source_end_member: ($) => field('target', alias($._source_end, $.ReferenceUsage)),

  _source_end: ($) => field('multiplicity', ownedMultiplicity($)),

  // "if c then x;" after a decision.
  _guarded_target_succession: ($) =>
    seq($._guard, 'then', $._transition_succession, $._definition_body),

  // "else x;" after a decision.
  _default_target_succession: ($) =>
    seq('else', $._transition_succession, $._definition_body),

  // "first a if c then b;"
  _guarded_succession_member: ($) =>
    member($, alias($._guarded_succession, $.TransitionUsage)),

  _guarded_succession: ($) =>
    seq(
      optional(seq('succession', optionalDeclaration($))),
      'first',
      field('source', $._feature_chain_member),
      $._guard,
      'then',
      $._transition_succession,
      $._definition_body,
    ),

  _action_node_declaration: ($) => seq('action', optionalDeclaration($)),

  MergeNode: ($) => controlNode($, 'merge'),
  DecisionNode: ($) => controlNode($, 'decide'),
  JoinNode: ($) => controlNode($, 'join'),
  ForkNode: ($) => controlNode($, 'fork'),

  AcceptActionUsage: ($) =>
    seq(optional($._occurrence_usage_prefix), $._accept_node_declaration, $._action_body),

  _accept_node_declaration: ($) =>
    seq(optional($._action_node_declaration), 'accept', $._accept_parameter_part),

  _accept_parameter_part: ($) =>
    seq(
      field('payload', alias($._payload_parameter_member, $.ParameterMembership)),
      optional(seq('via', field('receiver', $._node_parameter_member))),
    ),

  _payload_parameter_member: ($) =>
    field('target', alias($._payload_parameter, $.ReferenceUsage)),

  _payload_parameter: ($) =>
    choice(
      $._payload_feature,
      seq(
        optional(featureIdentification($)),
        repeat($._feature_specialization_part),
        field('feature_value', alias($._trigger_feature_value, $.FeatureValue)),
      ),
    ),

  _trigger_feature_value: ($) => field('target', $.TriggerInvocationExpression),

  TriggerInvocationExpression: ($) =>
    seq(field('kind', $.TriggerKind), field('children', $.ParameterMembership)),

  // An argument written as an expression: the expression is the value of
  // a reference usage that the action takes as a parameter.
  _node_parameter_member: ($) =>
    alias($._node_parameter_membership, $.ParameterMembership),

  _node_parameter_membership: ($) =>
    field('target', alias($._node_parameter, $.ReferenceUsage)),

  _node_parameter: ($) => field('feature_value', alias($._feature_binding, $.FeatureValue)),

  _feature_binding: ($) => field('target', $._owned_expression),

  SendActionUsage: ($) =>
    seq(optional($._occurrence_usage_prefix), $._send_node_declaration, $._action_body),

  _send_node_declaration: ($) =>
    seq(
      optional($._action_node_declaration),
      'send',
      optional(field('payload', $._node_parameter_member)),
      optional(choice(
        seq(
          'via', field('sender', $._node_parameter_member),
          optional(seq('to', field('receiver', $._node_parameter_member))),
        ),
        seq('to', field('receiver', $._node_parameter_member)),
      )),
    ),

  AssignmentActionUsage: ($) =>
    seq(optional($._occurrence_usage_prefix), $._assignment_node_declaration, $._action_body),

  _assignment_node_declaration: ($) =>
    seq(
      optional($._action_node_declaration),
      'assign',
      optional(field('target', alias($._assignment_target_member, $.ParameterMembership))),
      field('referent', $._feature_chain_member),
      ':=',
      field('value', $._node_parameter_member),
    ),

  // "assign a.b := v": the target a, then the referent b. When the part
  // before the last "." could be either, the target reading wins.
  _assignment_target_member: ($) =>
    prec.dynamic(1, field('target', alias($._assignment_target_parameter, $.ReferenceUsage))),

  _assignment_target_parameter: ($) =>
    seq(field('feature_value', alias($._assignment_target_binding, $.FeatureValue)), '.'),

  _assignment_target_binding: ($) =>
    field('target', choice(
      $.FeatureReferenceExpression,
      $.InvocationExpression,
      $.IndexExpression,
      $.ConstructorExpression,
      $._sequence_expression,
    )),

  TerminateActionUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      optional($._action_node_declaration),
      'terminate',
      optional(field('terminated_occurrence', $._node_parameter_member)),
      $._action_body,
    ),

  IfActionUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      optional($._action_node_declaration),
      'if',
      field('if_argument', $.ParameterMembership),
      field('then_action', $._action_body_parameter_member),
      optional(seq(
        'else',
        field('else_action', choice(
          $._action_body_parameter_member,
          alias($._if_node_parameter_member, $.ParameterMembership),
        )),
      )),
    ),

  _action_body_parameter_member: ($) =>
    alias($._action_body_parameter_membership, $.ParameterMembership),

  _action_body_parameter_membership: ($) =>
    field('target', alias($._action_body_parameter, $.ActionUsage)),

  _action_body_parameter: ($) =>
    seq(optional($._action_node_declaration), '{', repeat(children($._action_body_item)), '}'),

  _if_node_parameter_member: ($) => field('target', $.IfActionUsage),

  WhileLoopActionUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      optional($._action_node_declaration),
      choice(seq('while', field('while_argument', $.ParameterMembership)), 'loop'),
      field('body_action', $._action_body_parameter_member),
      optional(seq('until', field('until_argument', $.ParameterMembership), ';')),
    ),

  ForLoopActionUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      optional($._action_node_declaration),
      'for',
      field('loop_variable', alias($._for_variable_member, $.FeatureMembership)),
      'in',
      field('seq', $._node_parameter_member),
      field('body_action', $._action_body_parameter_member),
    ),

  _for_variable_member: ($) =>
    field('target', alias($._usage_declaration, $.ReferenceUsage)),
};
