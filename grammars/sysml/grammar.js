/**
 * SysML v2 textual notation.
 *
 * Productions follow the published SysML notation; node types are metaclass
 * names and fields name the parts that become attributes and relationships.
 * Lexical rules, names and the expression grammar come from ../common and
 * are shared with KerML.
 *
 * Shapes worth knowing when reading trees:
 * - A body holds its members in field children, in source order: elements
 *   that are not features in OwningMembership, usages in FeatureMembership
 *   (OwningMembership at package level), variants in VariantMembership, the
 *   special members of requirements, cases, views and states in their own
 *   membership kinds, aliases and initial nodes ("first x;") in Membership.
 * - Prefix flags are keyword tokens in flag fields (is_abstract, is_reference
 *   ...); prefix metadata "#M" is an OwningMembership > MetadataUsage in field
 *   prefixes (an Annotation before "dependency").
 * - Specializations in a declaration are relationship nodes in field heritage
 *   (Subclassification, FeatureTyping, ConjugatedPortTyping, Subsetting,
 *   ReferenceSubsetting, CrossSubsetting, Redefinition), each with field
 *   target holding a reference node or an owned feature chain.
 * - Members that the notation leaves empty but the model needs get a token to
 *   stand on: "then" before an occurrence usage is the SuccessionAsUsage of
 *   its source-succession member, and the ";" of "entry;" is the empty
 *   ActionUsage of the state subaction.
 * - Action parameters written as expressions (send, assign, for, terminate)
 *   are ParameterMembership > ReferenceUsage > FeatureValue > expression.
 *
 * Prefixes are repeats of flag choices rather than chains of optionals, which
 * keeps the parse tables small; the price is that the parser cannot tell a
 * definition from a usage (or a control node from another action) while it
 * reads flags, and the conflicts below let it carry both readings until the
 * keyword decides.
 *
 * The notation's ambiguities and how they are settled:
 * - A usage without a keyword ("x : T;") against a result expression in a
 *   calculation body: the token after the name decides; "x[1]" is carried
 *   both ways (a conflict) until ";" or "}".
 * - "first": "first x;" is an initial node, "first x then y;" a succession,
 *   "first x if c then y;" a guarded succession; the token after x decides.
 * - Transition shorthands after a state ("accept S then t;", "if c then t;",
 *   "then t;") belong to the behavior member before them and become
 *   TransitionUsage; after "entry", "then t;" is a SuccessionAsUsage.
 * - ":>> x = 1;" is a reference usage redefining x; in a metadata body the
 *   bare "x = 1;" means the same.
 * - "<" after a member start only opens a short name: no expression begins
 *   with "<".
 * - "[" after a name is a multiplicity in a declaration and an index in an
 *   expression; payloads "x[1]" are typed by x (dynamic precedence).
 */

'use strict';

const lexical = require('../common/lexical');
const names = require('../common/names');
const expressions = require('../common/expressions');
const elements = require('../common/elements');
const {
  commaSep1Tolerant,
  keywordOrUnexpected,
  identification,
  featureIdentification,
  relationshipBody,
  specializationList,
  SPECIALIZES,
  SUBSETS,
  REFERENCES,
  CROSSES,
  REDEFINES,
} = require('../common/helpers');

const { reference, featureChain, visibility } = names;
const { ownedMultiplicity } = expressions;

const SYSML_KEYWORDS = [
  'accept', 'action', 'actor', 'after', 'allocate', 'allocation', 'analysis',
  'assert', 'assign', 'assume', 'at', 'attribute', 'bind', 'calc', 'case',
  'concern', 'connect', 'connection', 'constant', 'constraint', 'decide',
  'def', 'defined', 'do', 'entry', 'enum', 'event', 'exhibit', 'exit',
  'expose', 'fork', 'frame', 'include', 'individual', 'interface', 'item',
  'join', 'loop', 'merge', 'message', 'objective', 'occurrence', 'parallel',
  'part', 'perform', 'port', 'ref', 'render', 'rendering', 'require',
  'requirement', 'satisfy', 'send', 'snapshot', 'stakeholder', 'state',
  'subject', 'terminate', 'timeslice', 'transition', 'until', 'use',
  'variant', 'variation', 'verification', 'verify', 'via', 'view',
  'viewpoint', 'when', 'while',
];

const KEYWORDS = [...lexical.SHARED_KEYWORDS, ...SYSML_KEYWORDS];


// ":" or "defined by" and a list of typings. Without typings, "defined by"
// is one UNEXPECTED node (the alias of a hidden rule, not of its tokens).
function definedBy($, item) {
  return choice(
    keywordOrUnexpected($, ':', commaSep1Tolerant($, item)),
    seq($._defined_by, commaSep1Tolerant($, item)),
    alias($._defined_by, $.UNEXPECTED),
  );
}

function prefixMetadata($) {
  return field('prefixes', alias($._prefix_metadata_member, $.OwningMembership));
}

function featureValue($) {
  return optional(field('feature_value', $.FeatureValue));
}

function optionalDeclaration($) {
  return optional($._usage_declaration);
}

// An owned reference subsetting at the head of a declaration ("perform x",
// "exhibit x", "event x", "assert x", "satisfy x", ...).
function ownedReferenceSubsetting($) {
  return field('heritage', alias($._feature_or_chain_target, $.ReferenceSubsetting));
}

// Usage with a keyword: prefix, keyword(s), optional declaration, optional
// value, body.
function usage($, prefix, keyword, body) {
  return seq(optional(prefix), keyword, optionalDeclaration($), featureValue($), body);
}

// Definition: prefix, keyword(s), "def", declaration, body.
function definition($, prefix, keyword, body) {
  return seq(optional(prefix), keyword, 'def', optional($._definition_declaration), body);
}

// A member of a body: optional visibility, then the element in field target.
function member($, element) {
  return seq(visibility($), field('target', element));
}

function children(item) {
  return field('children', item);
}

function body($, item) {
  return choice(';', seq('{', repeat(children(item)), '}'));
}

// The GLR conflicts of member prefixes (see the conflicts list).
function prefixConflicts($) {
  const definitions = ['_occurrence_definition_prefix', '_definition_prefix', 'Definition',
    'OccurrenceDefinition'];
  const occurrenceDefinitions = ['_occurrence_definition_prefix', 'OccurrenceDefinition'];
  const occurrenceUsages = ['_occurrence_usage_prefix', 'OccurrenceUsage'];
  const usages = ['_basic_usage_prefix', 'ReferenceUsage'];
  const sets = [];
  for (const control of [[], ['_control_node_prefix']]) {
    // "abstract" or "variation", then "#" or another flag.
    sets.push([...definitions, '_metadata_definition_prefix', ...usages, ...control]);
    sets.push([...definitions, ...usages, ...control]);
    // "individual", then "#" or "occurrence".
    sets.push([...occurrenceDefinitions, ...occurrenceUsages, ...control]);
    sets.push(['_occurrence_definition_prefix', ...occurrenceUsages, ...control]);
  }
  // Metadata bodies hold definitions but no usages with prefixes.
  sets.push([...definitions, '_metadata_definition_prefix']);
  // Flags of action bodies that only usages and control nodes have ("in").
  sets.push([...usages, '_control_node_prefix']);
  sets.push(['_basic_usage_prefix', '_control_node_prefix']);
  // "#M" and then a keyword that begins both a definition and a usage.
  sets.push(['MetadataUsage', '_metadata_definition_prefix']);
  sets.push(['_definition_prefix', '_usage_prefix']);
  sets.push(['_definition_prefix', '_occurrence_usage_prefix']);
  sets.push(['EnumerationDefinition', '_usage_prefix']);
  sets.push(['_occurrence_definition_prefix', '_occurrence_usage_prefix']);
  // "#M succession": a succession (a usage) or a succession flow (an
  // occurrence usage).
  sets.push(['_usage_prefix', '_occurrence_usage_prefix']);
  return sets.map((names) => names.map((name) => $[name]));
}

module.exports = grammar({
  name: 'sysml',

  word: lexical.word,

  extras: lexical.extras,

  reserved: lexical.reservedWords(KEYWORDS),

  conflicts: ($) => [
    ...expressions.conflicts($),
    // "import A::B" continues the name at "::"; "import A::*" ends it there.
    [$.ElementReference],

    // Flags at the start of a member ("abstract", "variation", "individual",
    // "in" ...) and prefix metadata "#M" begin definitions and usages of
    // every kind, whose flag sets differ; the keyword after the flags ("part
    // def" or "part x") decides. One entry per set of readings that a body
    // kind leaves open: plain bodies, action bodies (with control nodes) and
    // metadata bodies (definitions only).
    ...prefixConflicts($),

    // In an interface body "end x" begins a port end ("end x : P;"), the
    // same text as a reference usage with the flag "end", or a cross feature
    // ("end x part p;"); the tokens after the declaration decide, and
    // between the first two the port end wins.
    [$._flagged_reference_usage, $._basic_usage_prefix, $._default_interface_end],
    // "#M" before "dependency" is an Annotation, elsewhere an OwningMembership.
    [$._prefix_metadata_member, $._prefix_metadata_annotation],
    // A flow end "a.b.c" is the reference subsetting a.b and the flow
    // feature c: where the chain stops shows only at "to" or the body.
    [$.FeatureChaining, $._feature_or_chain_target],
    [$._feature_chain],
    // In a calculation body "x[1]" begins a usage with a multiplicity
    // ("x[1];") or the result expression ("x[1]" before "}").
    [$.ElementReference, $._usage_declaration],
    // A payload "x[1]" is typed by x, "x[1] : T" is named x.
    [$.ElementReference, $._payload_feature],
    [$.ElementReference, $._payload_feature, $._payload_parameter],
    // "if c then x;" (a guarded succession) and "if c { ... }" (an if
    // action) share "if" and the condition.
    [$._guard_kind, $.IfActionUsage],
    // "else" after an if action continues it ("else { ... }") or begins a
    // default succession ("else x;").
    [$.IfActionUsage],
    // In a state body, "then", "transition" or a visibility after a
    // behavior usage begins a transition from it or a new member.
    [$._state_body_item],
    // "send {" and "terminate {": a body expression argument or the body.
    [$._send_node_declaration],
    [$._expression_body, $._action_body],
    [$._action_body, $._calculation_body_item],
    // "assign a#(1).b := v": the index expression is the target, or the
    // operand of a longer target.
    [$._primary_expression, $._assignment_target_binding],
  ],

  rules: {
    // The root namespace of a file: its top-level members and imports.
    Namespace: ($) => repeat(children($._package_body_element)),

    ...lexical.tokens,
    ...names.rules,
    ...expressions.rules,

    // ---------------------------------------------------------------
    // Kind nodes

    PortionKind: (_) => choice('snapshot', 'timeslice'),

    TriggerKind: (_) => choice('after', 'at', 'when'),

    StateSubactionKind: (_) => choice('do', 'entry', 'exit'),

    RequirementConstraintKind: (_) => choice('assume', 'require'),

    _defined_by: (_) => seq('defined', 'by'),

    // TransitionFeatureKind nodes: one keyword each, by position.
    _trigger_kind: (_) => 'accept',

    _guard_kind: (_) => 'if',

    // ---------------------------------------------------------------
    // Packages, memberships, imports

    _package_body_element: ($) =>
      choice(
        alias($._package_member, $.OwningMembership),
        alias($._element_filter_member, $.ElementFilterMembership),
        alias($._alias_member, $.Membership),
        $._import,
      ),

    _package_member: ($) =>
      member($, choice($._definition_element, $._usage_element)),

    ...elements.elementFilterMember,

    _alias_member: ($) =>
      seq(
        visibility($),
        'alias',
        identification($),
        'for',
        field('target', $.ElementReference),
        $._relationship_body,
      ),

    _relationship_body: ($) => relationshipBody($, alias($._owned_annotation, $.Annotation)),

    ...elements.importChoice,

    MembershipImport: ($) =>
      seq(
        visibility($),
        'import',
        optional(field('imports_all', 'all')),
        $._membership_import_declaration,
        $._relationship_body,
      ),

    NamespaceImport: ($) =>
      seq(
        visibility($),
        'import',
        optional(field('imports_all', 'all')),
        $._namespace_import_target,
        $._relationship_body,
      ),

    ...elements.importDeclarations,

    _namespace_import_target: ($) =>
      choice(
        $._namespace_import_declaration,
        field('target', alias($._filter_package, $.Package)),
      ),

    _filter_package: ($) =>
      seq(
        children(choice(
          alias($._membership_import_declaration, $.MembershipImport),
          alias($._namespace_import_declaration, $.NamespaceImport),
        )),
        repeat1(children(alias($._filter_package_member, $.ElementFilterMembership))),
      ),

    ...elements.filterPackageMember,

    _expose: ($) => choice($.MembershipExpose, $.NamespaceExpose),

    MembershipExpose: ($) =>
      seq(visibility($), 'expose', $._membership_import_declaration, $._relationship_body),

    NamespaceExpose: ($) =>
      seq(visibility($), 'expose', $._namespace_import_target, $._relationship_body),

    _extension_prefix: ($) => repeat1(prefixMetadata($)),

    Package: ($) =>
      seq(optional($._extension_prefix), 'package', identification($), $._package_body),

    LibraryPackage: ($) =>
      seq(
        optional(field('is_standard', 'standard')),
        'library',
        optional($._extension_prefix),
        'package',
        identification($),
        $._package_body,
      ),

    _package_body: ($) => body($, $._package_body_element),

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

    // ---------------------------------------------------------------
    // Annotations, comments, documentation, metadata

    _annotating_element: ($) =>
      choice($.Comment, $.Documentation, $.TextualRepresentation, $.MetadataUsage),

    ...elements.annotations,

    _prefix_metadata_member: ($) =>
      seq('#', field('target', alias($._prefix_metadata_usage, $.MetadataUsage))),

    _prefix_metadata_annotation: ($) =>
      seq('#', field('target', alias($._prefix_metadata_usage, $.MetadataUsage))),

    _prefix_metadata_usage: ($) =>
      field('heritage', alias($._metaclass_typing, $.FeatureTyping)),

    ...elements.metaclassTyping,

    // "typed by" is KerML only: "typed" is no SysML keyword.
    MetadataUsage: ($) =>
      seq(
        optional($._extension_prefix),
        choice('@', 'metadata'),
        optional(seq(featureIdentification($), ':')),
        field('heritage', alias($._metaclass_typing, $.FeatureTyping)),
        optional($._about),
        $._metadata_body,
      ),

    _metadata_body: ($) =>
      body($, choice(
        alias($._definition_member, $.OwningMembership),
        alias($._metadata_body_usage_member, $.FeatureMembership),
        alias($._alias_member, $.Membership),
        $._import,
      )),

    _metadata_body_usage_member: ($) =>
      field('target', alias($._metadata_body_usage, $.ReferenceUsage)),

    // "x = 1;" in a metadata body redefines the feature x.
    _metadata_body_usage: ($) =>
      seq(
        optional(field('is_reference', 'ref')),
        optional(choice(...REDEFINES)),
        field('heritage', alias($._feature_or_chain_target, $.Redefinition)),
        repeat($._feature_specialization_part),
        featureValue($),
        $._metadata_body,
      ),

    // ---------------------------------------------------------------
    // Dependencies

    Dependency: ($) =>
      seq(
        repeat(field('prefixes', alias($._prefix_metadata_annotation, $.Annotation))),
        'dependency',
        optional(seq(identification($), 'from')),
        commaSep1Tolerant($, field('client', $.ElementReference)),
        'to',
        commaSep1Tolerant($, field('supplier', $.ElementReference)),
        $._relationship_body,
      ),

    // ---------------------------------------------------------------
    // Definitions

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

    _enumerated_value: ($) =>
      seq(
        choice(seq('enum', optionalDeclaration($)), $._usage_declaration),
        featureValue($),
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

    // ---------------------------------------------------------------
    // Usage prefixes and declarations

    // The flags every usage may carry, in any order.
    _ref_prefix: ($) =>
      repeat1(choice(
        field('direction', $.FeatureDirectionKind),
        field('is_derived', 'derived'),
        field('is_abstract', 'abstract'),
        field('is_variation', 'variation'),
        field('is_constant', 'constant'),
        field('is_reference', 'ref'),
        field('is_end', 'end'),
      )),

    // Flags, then the cross feature of an end ("end a [1] part b") and more
    // flags ("end [*] ref r"). The cross feature stands outside the flag
    // repeat: inside it, the repeat's left grouping would always end the
    // flags before a name and never read the name as a cross feature.
    _basic_usage_prefix: ($) =>
      seq(
        $._ref_prefix,
        optional(seq(
          field('cross_feature', alias($._owned_cross_feature_member, $.OwningMembership)),
          optional($._ref_prefix),
        )),
      ),

    _owned_cross_feature_member: ($) =>
      field('target', alias($._usage_declaration, $.ReferenceUsage)),

    _occurrence_prefix: ($) =>
      repeat1(choice(
        field('is_individual', 'individual'),
        field('portion_kind', $.PortionKind),
      )),

    // Prefix of the usages that are no occurrences.
    _usage_prefix: ($) =>
      choice(seq($._basic_usage_prefix, optional($._extension_prefix)), $._extension_prefix),

    // Prefix of occurrence usages: adds "individual" and the portion kind.
    _occurrence_usage_prefix: ($) =>
      choice(
        seq($._basic_usage_prefix, optional($._occurrence_prefix), optional($._extension_prefix)),
        seq($._occurrence_prefix, optional($._extension_prefix)),
        $._extension_prefix,
      ),

    // Control nodes take neither "ref" nor "end".
    _control_node_flags: ($) =>
      repeat1(choice(
        field('direction', $.FeatureDirectionKind),
        field('is_derived', 'derived'),
        field('is_abstract', 'abstract'),
        field('is_variation', 'variation'),
        field('is_constant', 'constant'),
      )),

    _control_node_prefix: ($) =>
      choice(
        seq($._control_node_flags, optional($._occurrence_prefix), optional($._extension_prefix)),
        seq($._occurrence_prefix, optional($._extension_prefix)),
        $._extension_prefix,
      ),

    // A declaration that is not empty: identification and specializations.
    _usage_declaration: ($) =>
      choice(
        seq(featureIdentification($), repeat($._feature_specialization_part)),
        repeat1($._feature_specialization_part),
      ),

    _feature_specialization_part: ($) =>
      choice(
        definedBy($, field('heritage', $._feature_typing)),
        specializationList($, SUBSETS,
          field('heritage', alias($._feature_or_chain_target, $.Subsetting))),
        specializationList($, REFERENCES,
          field('heritage', alias($._feature_or_chain_target, $.ReferenceSubsetting))),
        specializationList($, CROSSES,
          field('heritage', alias($._feature_or_chain_target, $.CrossSubsetting))),
        specializationList($, REDEFINES,
          field('heritage', alias($._feature_or_chain_target, $.Redefinition))),
        field('multiplicity', ownedMultiplicity($)),
        field('is_ordered', 'ordered'),
        field('is_nonunique', 'nonunique'),
      ),

    _feature_typing: ($) =>
      choice(alias($._type_or_chain_target, $.FeatureTyping), $.ConjugatedPortTyping),

    ConjugatedPortTyping: ($) =>
      seq('~', field('target', reference($, 'ConjugatedPortDefinitionReference'))),

    _type_or_chain_target: ($) =>
      field('target', choice(reference($, 'TypeReference'), featureChain($))),

    _feature_or_chain_target: ($) =>
      field('target', choice(reference($, 'FeatureReference'), featureChain($))),

    _usage_completion: ($) => seq(featureValue($), $._definition_body),

    // ---------------------------------------------------------------
    // Usages that are no occurrences

    // A usage without a kind keyword ("x : T;", ":>> y = 1;", "ref z;").
    ReferenceUsage: ($) =>
      seq(
        optional(seq(
          $._ref_prefix,
          // "end [*] ref r : T;": flags after a cross feature.
          optional(seq(
            field('cross_feature', alias($._owned_cross_feature_member, $.OwningMembership)),
            $._ref_prefix,
          )),
        )),
        $._usage_declaration,
        $._usage_completion,
      ),

    // Prefix metadata standing in for the kind keyword ("#M x;").
    Usage: ($) =>
      seq(
        optional($._basic_usage_prefix),
        $._extension_prefix,
        optionalDeclaration($),
        $._usage_completion,
      ),

    AttributeUsage: ($) => usage($, $._usage_prefix, 'attribute', $._definition_body),

    EnumerationUsage: ($) => usage($, $._usage_prefix, 'enum', $._definition_body),

    BindingConnectorAsUsage: ($) =>
      seq(
        optional($._usage_prefix),
        optional(seq('binding', optionalDeclaration($))),
        'bind', $._connector_end, '=', $._connector_end,
        $._definition_body,
      ),

    SuccessionAsUsage: ($) =>
      seq(
        optional($._usage_prefix),
        optional(seq('succession', optionalDeclaration($))),
        'first', $._connector_end, 'then', $._connector_end,
        $._definition_body,
      ),

    // Connector ends.
    _connector_end: ($) => field('ends', alias($._connector_end_member, $.EndFeatureMembership)),

    _connector_end_member: ($) => field('target', alias($._connector_end_feature, $.Feature)),

    _connector_end_feature: ($) =>
      seq(
        optional(field('cross_feature',
          alias($._owned_cross_multiplicity_member, $.OwningMembership))),
        optional(seq(field('declared_name', $.NAME), choice(...REFERENCES))),
        ownedReferenceSubsetting($),
      ),

    ...elements.crossMultiplicity,

    _connector_part: ($) =>
      choice(
        seq($._connector_end, 'to', $._connector_end),
        seq('(', commaSep1Tolerant($, $._connector_end), ')'),
      ),

    // ---------------------------------------------------------------
    // Occurrence usages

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

    // Named ("x : T"), or just a type and a multiplicity ("T[1]"). "x[1]"
    // alone reads both ways; it is the type x with a multiplicity.
    _payload_feature: ($) =>
      choice(
        seq(
          featureIdentification($),
          choice(
            seq(repeat1($._feature_specialization_part), featureValue($)),
            field('feature_value', $.FeatureValue),
          ),
        ),
        prec.dynamic(1, seq(
          field('heritage', alias($._type_or_chain_target, $.FeatureTyping)),
          optional(field('multiplicity', ownedMultiplicity($))),
        )),
        seq(
          field('multiplicity', ownedMultiplicity($)),
          optional(field('heritage', alias($._type_or_chain_target, $.FeatureTyping))),
        ),
      ),

    ...elements.flowEnds,

    ...elements.flowEnd,

    // "a.b.c": the reference subsetting a.b and the flow feature c.
    FlowEnd: ($) =>
      seq(
        optional(seq(
          field('heritage', alias($._feature_or_chain_target, $.ReferenceSubsetting)),
          '.',
        )),
        children(alias($._flow_feature_member, $.FeatureMembership)),
      ),

    _flow_feature_member: ($) => field('target', alias($._flow_feature, $.ReferenceUsage)),

    ...elements.flowFeature,

    _message_ends: ($) => seq('from', $._message_event, 'to', $._message_event),

    _message_event: ($) =>
      field('messages', alias($._message_event_member, $.ParameterMembership)),

    _message_event_member: ($) =>
      field('target', alias($._message_event_usage, $.EventOccurrenceUsage)),

    _message_event_usage: ($) => ownedReferenceSubsetting($),

    // ---------------------------------------------------------------
    // Behavior usages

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
        optional(seq('assert', optional(field('is_negated', 'not')))),
        'satisfy',
        choice(
          seq(ownedReferenceSubsetting($), repeat($._feature_specialization_part)),
          seq('requirement', optionalDeclaration($)),
        ),
        featureValue($),
        optional(seq('by', field('satisfaction_subject',
          alias($._satisfaction_subject_member, $.SubjectMembership)))),
        $._requirement_body,
      ),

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

    // ---------------------------------------------------------------
    // Actions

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

    // ---------------------------------------------------------------
    // States and transitions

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

    _effect_behavior_usage: ($) =>
      choice(
        alias(seq($._perform_action_declaration, optional($._action_item_block)),
          $.PerformActionUsage),
        alias(seq($._accept_node_declaration, optional($._action_item_block)),
          $.AcceptActionUsage),
        alias(seq($._send_node_declaration, optional($._action_item_block)),
          $.SendActionUsage),
        alias(seq($._assignment_node_declaration, optional($._action_item_block)),
          $.AssignmentActionUsage),
      ),

    _action_item_block: ($) => seq('{', repeat(children($._action_body_item)), '}'),

    _transition_succession: ($) =>
      field('succession', alias($._transition_succession_member, $.OwningMembership)),

    _transition_succession_member: ($) =>
      field('target', alias($._transition_succession_usage, $.SuccessionAsUsage)),

    _transition_succession_usage: ($) => $._connector_end,

    // ---------------------------------------------------------------
    // Calculations, constraints, cases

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

    // ---------------------------------------------------------------
    // Requirements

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

    // ---------------------------------------------------------------
    // Interfaces

    _interface_body: ($) => body($, $._interface_body_item),

    _interface_body_item: ($) =>
      choice(
        $._import,
        alias($._alias_member, $.Membership),
        alias($._definition_member, $.OwningMembership),
        alias($._variant_usage_member, $.VariantMembership),
        alias($._interface_non_occurrence_usage_member, $.FeatureMembership),
        alias($._default_interface_end_member, $.FeatureMembership),
        seq(
          optional($._source_succession),
          alias($._interface_occurrence_usage_member, $.FeatureMembership),
        ),
      ),

    _interface_non_occurrence_usage_member: ($) =>
      member($, choice(
        alias($._flagged_reference_usage, $.ReferenceUsage),
        $.AttributeUsage,
        $.EnumerationUsage,
        $.BindingConnectorAsUsage,
        $.SuccessionAsUsage,
      )),

    _interface_occurrence_usage_member: ($) => member($, $._occurrence_usage_element),

    _default_interface_end_member: ($) =>
      member($, alias($._default_interface_end, $.PortUsage)),

    // "end p : P;" in an interface: a port end. The same text is also a
    // reference usage with the flag "end" (read so only with other flags,
    // "ref x;" or "end ref x;"), and the port reading wins.
    _default_interface_end: ($) =>
      prec.dynamic(1, seq(field('is_end', 'end'), $._usage_declaration, $._usage_completion)),

    // ---------------------------------------------------------------
    // Views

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
  },
});

// A usage that either subsets an existing one by reference (then its own
// specializations and `referenceBody`) or is declared in place after its
// keyword, with a value and `declaredBody`.
function referencedOrDeclaredUsage($, keyword, referenceBody, declaredBody) {
  return choice(
    seq(
      ownedReferenceSubsetting($),
      repeat($._feature_specialization_part),
      referenceBody,
    ),
    seq(
      choice(seq(optional($._extension_prefix), keyword), $._extension_prefix),
      optionalDeclaration($),
      featureValue($),
      declaredBody,
    ),
  );
}

// Control nodes: the node keyword stands in the field is_composite.
function controlNode($, keyword) {
  return seq(
    optional($._control_node_prefix),
    field('is_composite', keyword),
    optionalDeclaration($),
    $._action_body,
  );
}
