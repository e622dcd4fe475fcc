/**
 * The expression grammar shared by KerML and SysML, with feature values and
 * multiplicity bounds (both languages write them the same way).
 *
 * Exports
 *   rules   object of rule builders to spread into `rules`. Visible node
 *           types: OperatorExpression, FeatureReferenceExpression,
 *           FeatureChainExpression, CollectExpression, SelectExpression,
 *           IndexExpression, InvocationExpression, ConstructorExpression,
 *           MetadataAccessExpression, NullExpression, LiteralBoolean,
 *           LiteralString, LiteralInteger, LiteralRational, LiteralInfinity,
 *           ParameterMembership (an operand), FeatureValue. Hidden entry
 *           points for the grammars:
 *             _owned_expression   any expression (OwnedExpression)
 *             _expression_body    "{" _expression_body_part "}" as the body of
 *                                 a body expression (alias it to Expression)
 *   PREC    binding strengths, loosest first (see the table below).
 *   ownedMultiplicity($)  "[" bounds "]" as OwningMembership > MultiplicityRange
 *                         with field bounds_expression (an OwningMembership
 *                         holding one expression, "0..*" being a range
 *                         expression).
 *   conflicts($)          the GLR conflicts the expression rules need; add
 *                         them to the grammar's `conflicts`.
 *
 * Requires of the grammar
 *   NAME, DECIMAL_VALUE, REAL_VALUE, STRING_VALUE (lexical.js), the rules of
 *   names.js, and
 *   _expression_body_part  what stands between the braces of a body
 *                          expression "{ ... }": the language's body members
 *                          and result expression, with fields for Expression.
 *   The node types Membership, OwningMembership, FeatureMembership,
 *   ReturnParameterMembership, Feature, FeatureTyping, Redefinition,
 *   Expression, TypeReference, FeatureReference are alias targets here; the
 *   grammar defines them (or keeps them as aliases only).
 *
 * Tree shape. Every operator application is an OperatorExpression with the
 * operator token in field operator and one member per operand in field
 * children, in source order: a ParameterMembership (field target) for an
 * operand expression or the type operand of istype/hastype/@/@@, a
 * ReturnParameterMembership for the type operand of as/meta/all. The left
 * operand of @@ and meta is a MetadataAccessExpression. Parentheses and the
 * commas of sequences are hidden: they stand as tokens in the field of the
 * expression they enclose.
 *
 * Binding, loosest first (one line binds equally):
 *   1 if ? else       2 ??          3 implies      4 or |       5 xor
 *   6 and &           7 == != === !==              8 istype hastype @ as
 *   9 < > <= >=       10 ..         11 + -         12 * / %
 *   13 ^ ** (right)   14 unary + - ~ not           15 @@ meta
 *   16 primary forms: . .? -> # [ ] ( ) and invocations.
 */

'use strict';

const { commaSep1Tolerant, unexpected } = require('./helpers');
const { reference, featureChain } = require('./names');

const PREC = {
  CONDITIONAL: 1,
  NULL_COALESCING: 2,
  IMPLIES: 3,
  OR: 4,
  XOR: 5,
  AND: 6,
  EQUALITY: 7,
  CLASSIFICATION: 8,
  RELATIONAL: 9,
  RANGE: 10,
  ADDITIVE: 11,
  MULTIPLICATIVE: 12,
  EXPONENT: 13,
  UNARY: 14,
  METACLASSIFICATION: 15,
  PRIMARY: 16,
};

const LEFT_BINARY = [
  [PREC.NULL_COALESCING, ['??']],
  [PREC.IMPLIES, ['implies']],
  [PREC.OR, ['or', '|']],
  [PREC.XOR, ['xor']],
  [PREC.AND, ['and', '&']],
  [PREC.EQUALITY, ['==', '!=', '===', '!==']],
  [PREC.RELATIONAL, ['<', '>', '<=', '>=']],
  [PREC.RANGE, ['..']],
  [PREC.ADDITIVE, ['+', '-']],
  [PREC.MULTIPLICATIVE, ['*', '/', '%']],
];

function operand($) {
  return field('children', $.ParameterMembership);
}

function typeOperand($) {
  return field('children', alias($._type_reference_member, $.ParameterMembership));
}

function typeResultOperand($) {
  return field('children', alias($._type_reference_member, $.ReturnParameterMembership));
}

function ownedMultiplicity($) {
  return alias($._owned_multiplicity, $.OwningMembership);
}

function conflicts($) {
  return [
    // "x" before "." may start a feature chain expression (x.y), a metadata
    // access (x.metadata) or the chain that names an invoked feature
    // (x.y(...)); the token after the "." decides.
    [$._feature_reference_member, $._element_reference_member, $.FeatureChaining],
    [$._feature_reference_member, $._element_reference_member],
    // "(a," is a sequence "(a, b)" or a trailing comma "(a,)": the token
    // after the "," decides.
    [$._sequence_expression_list, $._owned_expression_member],
  ];
}

const rules = {
  _owned_expression: ($) => choice($.OperatorExpression, $._primary_expression),

  // An operand of an operator or a primary form.
  ParameterMembership: ($) => field('target', $._owned_expression),

  _type_reference_member: ($) => field('target', reference($, 'TypeReference')),

  _metadata_argument_member: ($) =>
    field('target', alias($._metadata_reference, $.MetadataAccessExpression)),

  _metadata_reference: ($) =>
    field('referenced_element', alias($._element_reference_member, $.Membership)),

  _element_reference_member: ($) => field('target', $.ElementReference),

  _feature_reference_member: ($) =>
    field('target', reference($, 'FeatureReference')),

  _type_member: ($) => field('target', reference($, 'TypeReference')),

  _owned_feature_chain_member: ($) => field('target', featureChain($)),

  _owned_expression_member: ($) => field('target', $._owned_expression),

  _sequence_list_member: ($) => field('target', $._sequence_expression_list),

  OperatorExpression: ($) =>
    choice(
      prec.right(PREC.CONDITIONAL, seq(
        field('operator', 'if'), operand($),
        '?', operand($),
        'else', operand($),
      )),
      ...LEFT_BINARY.map(([level, operators]) =>
        prec.left(level, seq(operand($), field('operator', choice(...operators)), operand($)))),
      prec.right(PREC.EXPONENT, seq(operand($), field('operator', choice('^', '**')), operand($))),
      prec.left(PREC.CLASSIFICATION, seq(
        optional(operand($)),
        field('operator', choice('istype', 'hastype', '@')),
        typeOperand($),
      )),
      prec.left(PREC.CLASSIFICATION, seq(
        optional(operand($)),
        field('operator', 'as'),
        typeResultOperand($),
      )),
      prec.left(PREC.METACLASSIFICATION, seq(
        field('children', alias($._metadata_argument_member, $.ParameterMembership)),
        choice(
          seq(field('operator', choice('istype', 'hastype', '@', '@@')), typeOperand($)),
          seq(field('operator', 'meta'), typeResultOperand($)),
        ),
      )),
      prec(PREC.UNARY, seq(field('operator', choice('+', '-', '~', 'not')), operand($))),
      prec(PREC.UNARY, seq(field('operator', 'all'), typeResultOperand($))),
      // a[b]
      prec(PREC.PRIMARY, seq(
        operand($),
        field('operator', '['),
        field('children', alias($._sequence_list_member, $.FeatureMembership)),
        ']',
      )),
    ),

  _primary_expression: ($) =>
    choice(
      $.FeatureChainExpression,
      $.CollectExpression,
      $.SelectExpression,
      $.IndexExpression,
      $.InvocationExpression,
      $.ConstructorExpression,
      $.FeatureReferenceExpression,
      $.MetadataAccessExpression,
      $.NullExpression,
      $.LiteralBoolean,
      $.LiteralString,
      $.LiteralInteger,
      $.LiteralRational,
      $.LiteralInfinity,
      $._sequence_expression,
    ),

  // "a." with nothing after the "." (while typing) keeps the chain and
  // shows the "." as UNEXPECTED.
  FeatureChainExpression: ($) =>
    prec.left(PREC.PRIMARY, seq(
      operand($),
      choice(
        seq('.', field('children', alias($._feature_reference_member, $.Membership))),
        // Lower than the "." of collect and select: "s.{" is a collection.
        prec(-1, unexpected($, '.')),
      ),
    )),

  CollectExpression: ($) =>
    prec.left(PREC.PRIMARY, seq(operand($), '.', field('children', alias($._body_argument_member, $.ParameterMembership)))),

  SelectExpression: ($) =>
    prec.left(PREC.PRIMARY, seq(operand($), '.?', field('children', alias($._body_argument_member, $.ParameterMembership)))),

  IndexExpression: ($) =>
    prec.left(PREC.PRIMARY, seq(
      operand($),
      '#', '(',
      field('children', alias($._sequence_list_member, $.FeatureMembership)),
      ')',
    )),

  InvocationExpression: ($) =>
    choice(
      prec(PREC.PRIMARY, seq(field('children', $._instantiated_type_member), $._argument_list)),
      prec.left(PREC.PRIMARY, seq(
        operand($),
        '->',
        field('children', alias($._type_member, $.Membership)),
        choice(
          field('children', alias($._body_argument_member, $.ParameterMembership)),
          field('children', alias($._function_reference_argument_member, $.ParameterMembership)),
          $._argument_list,
        ),
      )),
    ),

  ConstructorExpression: ($) =>
    prec(PREC.PRIMARY, seq(
      'new',
      field('children', $._instantiated_type_member),
      field('children', alias($._constructor_result_member, $.ReturnParameterMembership)),
    )),

  _instantiated_type_member: ($) =>
    choice(
      alias($._type_member, $.Membership),
      alias($._owned_feature_chain_member, $.OwningMembership),
    ),

  _constructor_result_member: ($) =>
    field('target', alias($._argument_list, $.Feature)),

  _argument_list: ($) =>
    seq(
      '(',
      optional(choice(
        commaSep1Tolerant($, field('children', $.ParameterMembership)),
        commaSep1Tolerant($, field('children', alias($._named_argument_member, $.FeatureMembership))),
      )),
      ')',
    ),

  _named_argument_member: ($) => field('target', alias($._named_argument, $.Feature)),

  _named_argument: ($) =>
    seq(
      field('heritage', alias($._redefinition_reference, $.Redefinition)),
      '=',
      field('feature_value', alias($._argument_value, $.FeatureValue)),
    ),

  _redefinition_reference: ($) => field('target', reference($, 'FeatureReference')),

  _argument_value: ($) => field('target', $._owned_expression),

  _body_argument_member: ($) =>
    field('target', alias($._body_expression, $.FeatureReferenceExpression)),

  _body_expression: ($) =>
    field('referent', alias($._expression_body_member, $.FeatureMembership)),

  _expression_body_member: ($) => field('target', alias($._expression_body, $.Expression)),

  _expression_body: ($) => seq('{', optional($._expression_body_part), '}'),

  _function_reference_argument_member: ($) =>
    field('target', alias($._function_reference_expression, $.FeatureReferenceExpression)),

  _function_reference_expression: ($) =>
    field('referent', alias($._function_reference_member, $.FeatureMembership)),

  _function_reference_member: ($) =>
    field('target', alias($._function_reference, $.Expression)),

  _function_reference: ($) =>
    field('heritage', alias($._reference_typing, $.FeatureTyping)),

  _reference_typing: ($) => field('target', reference($, 'TypeReference')),

  FeatureReferenceExpression: ($) =>
    choice(
      field('referent', alias($._feature_reference_member, $.Membership)),
      $._body_expression,
    ),

  MetadataAccessExpression: ($) =>
    prec(PREC.PRIMARY, seq(
      field('referenced_element', alias($._element_reference_member, $.Membership)),
      '.',
      'metadata',
    )),

  NullExpression: (_) => choice('null', seq('(', ')')),

  LiteralBoolean: (_) => field('value', choice('true', 'false')),

  LiteralString: ($) => field('value', $.STRING_VALUE),

  LiteralInteger: ($) => field('value', $.DECIMAL_VALUE),

  LiteralRational: ($) => field('value', $.REAL_VALUE),

  LiteralInfinity: (_) => '*',

  _sequence_expression: ($) => seq('(', $._sequence_expression_list, ')'),

  _sequence_expression_list: ($) =>
    choice(
      seq($._owned_expression, optional(',')),
      alias($._sequence_operator_expression, $.OperatorExpression),
    ),

  _sequence_operator_expression: ($) =>
    seq(
      field('children', alias($._owned_expression_member, $.FeatureMembership)),
      field('operator', ','),
      field('children', alias($._sequence_list_member, $.FeatureMembership)),
    ),

  FeatureValue: ($) =>
    seq(
      choice(
        '=',
        field('is_initial', ':='),
        seq(field('is_default', 'default'), optional(choice('=', field('is_initial', ':=')))),
      ),
      field('target', $._owned_expression),
    ),

  _owned_multiplicity: ($) =>
    field('target', alias($._multiplicity_bounds, $.MultiplicityRange)),

  _multiplicity_bounds: ($) =>
    seq('[', field('bounds_expression', alias($._bounds_member, $.OwningMembership)), ']'),

  _bounds_member: ($) => field('target', $._owned_expression),
};

module.exports = { rules, PREC, ownedMultiplicity, conflicts };
