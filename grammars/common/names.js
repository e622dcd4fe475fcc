/**
 * Names, qualified names, feature chains and the kind nodes shared by the
 * KerML and SysML grammars.
 *
 * Exports
 *   rules             object of rule builders to spread into `rules`:
 *     ElementReference    qualified name: optional "$" (field is_global)
 *                         "::", then NAME segments (field segment) separated
 *                         by "::". A trailing "::" is accepted and shown as an
 *                         UNEXPECTED child after the segments.
 *     MetaclassReference  a separate rule of the same shape, for the metaclass
 *                         of a metadata typing ("#M", "@M", "metadata M").
 *     FeatureChaining     one link of a feature chain: field target holds a
 *                         FeatureReference.
 *     _feature_chain      an owned feature chain "a.b.c": the links in field
 *                         type_relationships; a trailing "." is UNEXPECTED
 *                         ("a." is a chain of one link). Use it through
 *                         featureChain($), which names the node Feature.
 *     VisibilityKind      "private" | "protected" | "public"
 *     FeatureDirectionKind  "in" | "inout" | "out"
 *   reference($, type)    ElementReference shown as node type `type`
 *                         ("TypeReference", "FeatureReference", ...): the node
 *                         type tells the model builder what kind of element
 *                         the name must resolve to.
 *   featureChain($)       the owned feature chain as a Feature node.
 *   visibility($)         optional field visibility (MemberPrefix).
 *
 * Requires of the grammar: the rule NAME (lexical.js) and the alias target
 * UNEXPECTED (no rule needed).
 */

'use strict';

const { unexpected } = require('./helpers');

function qualifiedName($) {
  return seq(
    optional(seq(field('is_global', '$'), '::')),
    field('segment', $.NAME),
    repeat(seq('::', field('segment', $.NAME))),
    // A trailing "::" only where no segment follows ("#A:: x" is the
    // metadata A:: before the name x, "#A::x" the metadata A::x).
    optional(prec(-1, unexpected($, '::'))),
  );
}

function reference($, type) {
  return alias($.ElementReference, $[type]);
}

function featureChain($) {
  return alias($._feature_chain, $.Feature);
}

function visibility($) {
  return optional(field('visibility', $.VisibilityKind));
}

const rules = {
  ElementReference: ($) => qualifiedName($),

  MetaclassReference: ($) => qualifiedName($),

  FeatureChaining: ($) => field('target', reference($, 'FeatureReference')),

  _feature_chain: ($) =>
    seq(
      field('type_relationships', $.FeatureChaining),
      choice(
        seq(
          repeat1(seq('.', field('type_relationships', $.FeatureChaining))),
          optional(unexpected($, '.')),
        ),
        unexpected($, '.'),
      ),
    ),

  VisibilityKind: (_) => choice('private', 'protected', 'public'),

  FeatureDirectionKind: (_) => choice('in', 'inout', 'out'),
};

module.exports = { rules, reference, featureChain, visibility };
