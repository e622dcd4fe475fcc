/**
 * SysML grammar: occurrence usages (items, parts, ports, views, connections,
 * interfaces, allocations, flows and messages).
 */

'use strict';

const { featureIdentification } = require('../../common/helpers');
const { ownedMultiplicity } = require('../../common/expressions');
const elements = require('../../common/elements');
const { featureValue, optionalDeclaration, ownedReferenceSubsetting, usage } = require('./builders');

module.exports = {
  OccurrenceUsage: ($) =>
    choice(
      usage($, $._occurrence_usage_prefix, 'occurrence', $._definition_body),
      // "individual x" and "snapshot x": the prefix stands in for the keyword.
      seq(
        optional($._basic_usage_prefix),
        $._occurrence_prefix,
        optional($._extension_prefix),
        optionalDeclaration($),
        $._usage_completion,
      ),
    ),

  EventOccurrenceUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'event',
      choice(
        seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
        seq('occurrence', optionalDeclaration($)),
      ),
      $._usage_completion,
    ),

  ItemUsage: ($) => usage($, $._occurrence_usage_prefix, 'item', $._definition_body),
  PartUsage: ($) => usage($, $._occurrence_usage_prefix, 'part', $._definition_body),
  PortUsage: ($) => usage($, $._occurrence_usage_prefix, 'port', $._definition_body),
  RenderingUsage: ($) =>
    usage($, $._occurrence_usage_prefix, 'rendering', $._definition_body),
  ViewUsage: ($) => usage($, $._occurrence_usage_prefix, 'view', $._view_body),

  ConnectionUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      choice(
        seq(
          'connection', optionalDeclaration($), featureValue($),
          optional(seq('connect', $._connector_part)),
        ),
        seq('connect', $._connector_part),
      ),
      $._definition_body,
    ),

  InterfaceUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'interface',
      choice(
        seq(
          optionalDeclaration($), featureValue($),
          optional(seq('connect', $._connector_part)),
        ),
        $._connector_part,
      ),
      $._interface_body,
    ),

  AllocationUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      choice(
        seq('allocation', optionalDeclaration($), optional(seq('allocate', $._connector_part))),
        seq('allocate', $._connector_part),
      ),
      $._definition_body,
    ),

  FlowUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      choice(
        seq('flow', optional($._flow_declaration)),
        seq('message', optional($._message_declaration)),
      ),
      $._definition_body,
    ),

  SuccessionFlowUsage: ($) =>
    seq(
      optional($._occurrence_usage_prefix),
      'succession', 'flow',
      optional($._flow_declaration),
      $._definition_body,
    ),

  _flow_declaration: ($) =>
    choice(
      seq(
        $._usage_declaration, featureValue($),
        optional($._payload_part), optional($._flow_ends),
      ),
      seq(field('feature_value', $.FeatureValue), optional($._payload_part), optional($._flow_ends)),
      seq($._payload_part, optional($._flow_ends)),
      $._flow_ends,
      seq($._flow_end, 'to', $._flow_end),
    ),

  _message_declaration: ($) =>
    choice(
      seq(
        $._usage_declaration, featureValue($),
        optional($._payload_part), optional($._message_ends),
      ),
      seq(field('feature_value', $.FeatureValue), optional($._payload_part), optional($._message_ends)),
      seq($._payload_part, optional($._message_ends)),
      $._message_ends,
      seq($._message_event, 'to', $._message_event),
    ),

  ...elements.payloadPart,

  _payload_feature_member: ($) => field('target', alias($._payload_feature, $.PayloadFeature)),

  // Named ("x : T"), unnamed (": T", "[1] : T"), or just a type and a
  // multiplicity ("T[1]", "[1] T"). "x[1]" alone reads both ways; it is the
  // type x with a multiplicity.
  _payload_feature: ($) =>
    choice(
      seq(
        featureIdentification($),
        choice(
          seq(repeat1($._feature_specialization_part), featureValue($)),
          field('feature_value', $.FeatureValue),
        ),
      ),
      seq(repeat1($._feature_specialization_part), featureValue($)),
      prec.dynamic(1, seq(
        field('heritage', alias($._type_or_chain_target, $.FeatureTyping)),
        optional(field('multiplicity', ownedMultiplicity($))),
      )),
      seq(
        field('multiplicity', ownedMultiplicity($)),
        field('heritage', alias($._type_or_chain_target, $.FeatureTyping)),
      ),
    ),

  ...elements.flowEnds,

  ...elements.flowEnd,

  _flow_feature_member: ($) => field('target', alias($._flow_feature, $.ReferenceUsage)),

  ...elements.flowFeature,

  _message_ends: ($) => seq('from', $._message_event, 'to', $._message_event),

  _message_event: ($) =>
    field('messages', alias($._message_event_member, $.ParameterMembership)),

  _message_event_member: ($) =>
    field('target', alias($._message_event_usage, $.EventOccurrenceUsage)),

  _message_event_usage: ($) => ownedReferenceSubsetting($),
};
