/**
 * SysML grammar: the kind nodes (portion, trigger, state subaction and
 * requirement constraint kinds) and the keywords shown as
 * TransitionFeatureKind.
 */

'use strict';

module.exports = {
  PortionKind: (_) => choice('snapshot', 'timeslice'),

  TriggerKind: (_) => choice('after', 'at', 'when'),

  StateSubactionKind: (_) => choice('do', 'entry', 'exit'),

  RequirementConstraintKind: (_) => choice('assume', 'require'),

  _defined_by: (_) => seq('defined', 'by'),

  // TransitionFeatureKind nodes: one keyword each, by position.
  _trigger_kind: (_) => 'accept',

  _guard_kind: (_) => 'if',
};
