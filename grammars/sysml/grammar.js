/**
 * SysML v2 textual notation.
 *
 * Productions follow the published SysML notation; node types are metaclass
 * names and fields name the parts that become attributes and relationships.
 * Lexical rules, names and the expression grammar come from ../common and
 * are shared with KerML. This file holds the keywords and the conflicts; the
 * rules are in rules/, one module per group of productions (kinds, packages,
 * element groups, annotations, definitions, usages, occurrences, behaviors,
 * actions, states, calculations, requirements, interfaces, views), with the
 * rule builders they share in rules/builders.js. The modules are spread into
 * `rules` in that order, which fixes the order of the generated symbols.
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
 * - "not" at the start of a member begins a negated satisfaction ("not
 *   satisfy r;"), in a calculation body also a result expression ("not x");
 *   the token after it decides.
 *
 * Where the grammar accepts more or other than the written notation, and
 * why (the published example models and the library are the measure where
 * they and the notation disagree):
 * - Flags repeat and come in any order ("in derived x", "derived in x",
 *   "abstract abstract part def P"), "ref" and "end" stand among the other
 *   flags, and a cross feature may follow any flags ("in x part y"): the
 *   repeats keep the tables small, and the order of flags means nothing to
 *   the model. Prefix metadata still comes after the flags.
 * - "import" takes an optional visibility (the notation writes it as
 *   required; the models omit it), and "expose" takes one too (the notation
 *   has none), so that both read like the other members of a body.
 * - A satisfaction may leave out "assert" and take "not" without it
 *   ("satisfy r by p;", "not satisfy r by p;"), as the published examples
 *   do; the notation writes "assert" and "not" as required.
 * - An enumerated value may begin with prefix metadata ("#Security enum
 *   secret : Level = 2;", "#M a;"), as the published examples do.
 * - Reference usages in interface bodies and after "variant" may carry any
 *   flags ("in x;"), not only "ref".
 * - A payload may be a name with a value and no specialization ("of x = 1")
 *   or a multiplicity part alone ("of [1]", "of ordered").
 * - A transition effect takes "entry" and "exit" as well as "do" (one kind
 *   rule serves state subactions and effects).
 * - Incomplete input that an editor sees while typing (a trailing "::", "."
 *   or ",", a specialization symbol without its target) parses, with the
 *   superfluous token in an UNEXPECTED node.
 * - Not accepted although the notation allows it: a member that is only
 *   ";" (an empty reference usage or enumerated value), which would turn
 *   every stray semicolon into a feature; and "typed by" in a metadata
 *   usage, since "typed" is no SysML keyword (":" is the SysML spelling).
 */

'use strict';

const lexical = require('../common/lexical');
const names = require('../common/names');
const expressions = require('../common/expressions');
const { children } = require('./rules/builders');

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

    ...require('./rules/kinds'),
    ...require('./rules/packages'),
    ...require('./rules/elements'),
    ...require('./rules/annotations'),
    ...require('./rules/definitions'),
    ...require('./rules/usages'),
    ...require('./rules/occurrences'),
    ...require('./rules/behaviors'),
    ...require('./rules/actions'),
    ...require('./rules/states'),
    ...require('./rules/calculations'),
    ...require('./rules/requirements'),
    ...require('./rules/interfaces'),
    ...require('./rules/views'),
  },
});
