/**
 * SysML grammar: the groups of elements that bodies hold, and the members
 * that the bodies of definitions and usages share.
 */

'use strict';

const { visibility } = require('../../common/names');
const { ownedReferenceSubsetting, member, body } = require('./builders');

module.exports = {
  // ---------------------------------------------------------------
  // Element groups

  _definition_element: ($) =>
    choice(
      $.Package,
      $.LibraryPackage,
      $._annotating_element,
      $.Dependency,
      $.AttributeDefinition,
      $.EnumerationDefinition,
      $.OccurrenceDefinition,
      $.ItemDefinition,
      $.PartDefinition,
      $.ConnectionDefinition,
      $.FlowDefinition,
      $.InterfaceDefinition,
      $.AllocationDefinition,
      $.PortDefinition,
      $.ActionDefinition,
      $.CalculationDefinition,
      $.StateDefinition,
      $.ConstraintDefinition,
      $.RequirementDefinition,
      $.ConcernDefinition,
      $.CaseDefinition,
      $.AnalysisCaseDefinition,
      $.VerificationCaseDefinition,
      $.UseCaseDefinition,
      $.ViewDefinition,
      $.ViewpointDefinition,
      $.RenderingDefinition,
      $.MetadataDefinition,
      $.Definition,
    ),

  _usage_element: ($) =>
    choice($._non_occurrence_usage_element, $._occurrence_usage_element),

  _non_occurrence_usage_element: ($) =>
    choice(
      $.ReferenceUsage,
      $.AttributeUsage,
      $.EnumerationUsage,
      $.BindingConnectorAsUsage,
      $.SuccessionAsUsage,
      $.Usage,
    ),

  _occurrence_usage_element: ($) =>
    choice($._structure_usage_element, $._behavior_usage_element),

  _structure_usage_element: ($) =>
    choice(
      $.OccurrenceUsage,
      $.EventOccurrenceUsage,
      $.ItemUsage,
      $.PartUsage,
      $.ViewUsage,
      $.RenderingUsage,
      $.PortUsage,
      $.ConnectionUsage,
      $.InterfaceUsage,
      $.AllocationUsage,
      $.FlowUsage,
      $.SuccessionFlowUsage,
    ),

  _behavior_usage_element: ($) =>
    choice(
      $.ActionUsage,
      $.CalculationUsage,
      $.StateUsage,
      $.ConstraintUsage,
      $.RequirementUsage,
      $.ConcernUsage,
      $.CaseUsage,
      $.AnalysisCaseUsage,
      $.VerificationCaseUsage,
      $.UseCaseUsage,
      $.ViewpointUsage,
      $.PerformActionUsage,
      $.ExhibitStateUsage,
      $.IncludeUseCaseUsage,
      $.AssertConstraintUsage,
      $.SatisfyRequirementUsage,
    ),

  // A variant is any usage with a keyword, a reference usage with flags
  // ("variant ref x;"), or a bare reference to a usage ("variant x;").
  _variant_usage_element: ($) =>
    choice(
      alias($._variant_reference, $.ReferenceUsage),
      alias($._flagged_reference_usage, $.ReferenceUsage),
      $.AttributeUsage,
      $.BindingConnectorAsUsage,
      $.SuccessionAsUsage,
      $._occurrence_usage_element,
    ),

  // A reference usage that has flags ("ref x;"), where a bare declaration
  // would mean something else.
  _flagged_reference_usage: ($) =>
    seq($._ref_prefix, $._usage_declaration, $._usage_completion),

  _variant_reference: ($) =>
    seq(
      ownedReferenceSubsetting($),
      repeat($._feature_specialization_part),
      $._definition_body,
    ),

  _action_node: ($) =>
    choice(
      $.MergeNode,
      $.DecisionNode,
      $.JoinNode,
      $.ForkNode,
      $.AcceptActionUsage,
      $.SendActionUsage,
      $.AssignmentActionUsage,
      $.TerminateActionUsage,
      $.IfActionUsage,
      $.WhileLoopActionUsage,
      $.ForLoopActionUsage,
    ),

  // ---------------------------------------------------------------
  // Body items

  _definition_member: ($) => member($, $._definition_element),

  _variant_usage_member: ($) =>
    seq(visibility($), 'variant', field('target', $._variant_usage_element)),

  _non_occurrence_usage_member: ($) => member($, $._non_occurrence_usage_element),

  _occurrence_usage_member: ($) => member($, $._occurrence_usage_element),

  // "then" before an occurrence usage: a succession from the previous
  // occurrence, whose only text is the keyword.
  _source_succession_member: ($) => field('target', alias('then', $.SuccessionAsUsage)),

  _source_succession: ($) => alias($._source_succession_member, $.FeatureMembership),

  // Items every body with features has.
  _body_item_base: ($) =>
    choice(
      $._import,
      alias($._alias_member, $.Membership),
      alias($._definition_member, $.OwningMembership),
      alias($._variant_usage_member, $.VariantMembership),
      alias($._non_occurrence_usage_member, $.FeatureMembership),
    ),

  _definition_body_item: ($) =>
    choice(
      $._body_item_base,
      seq(optional($._source_succession), alias($._occurrence_usage_member, $.FeatureMembership)),
    ),

  _definition_body: ($) => body($, $._definition_body_item),
};
