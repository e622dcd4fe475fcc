/**
 * Rule builders of the SysML grammar, shared by its rule modules. They
 * return grammar DSL values (call them inside a rule function) and add no
 * rules of their own.
 */

'use strict';

const { commaSep1Tolerant, keywordOrUnexpected } = require('../../common/helpers');
const { visibility } = require('../../common/names');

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

module.exports = {
  definedBy,
  prefixMetadata,
  featureValue,
  optionalDeclaration,
  ownedReferenceSubsetting,
  usage,
  definition,
  member,
  children,
  body,
  referencedOrDeclaredUsage,
  controlNode,
};
