/**
 * Small rule builders shared by the KerML and SysML grammars. They return
 * grammar DSL values (call them inside a rule function) and add no rules of
 * their own.
 *
 * Exports
 *   sep1(rule, separator)        rule (separator rule)*
 *   commaSep1(rule)              rule ("," rule)*
 *   commaSep1Tolerant($, rule)   like commaSep1, but a list may end in ",";
 *                                the superfluous "," becomes an UNEXPECTED
 *                                node, so an editor's half-typed list parses.
 *   unexpected($, token)         the token, shown as an UNEXPECTED node.
 *   keywordOrUnexpected($, keyword, rest)
 *                                keyword followed by rest, or the keyword
 *                                alone as UNEXPECTED (a specialization keyword
 *                                whose target is still missing).
 *   identification($)            Identification: "<" short name ">" and/or a
 *                                name, both optional; fields
 *                                declared_short_name and declared_name. It can
 *                                match nothing: wrap it in optional() only
 *                                where the grammar needs a rule that is not
 *                                empty.
 *   featureIdentification($)     the non-empty form of identification.
 *   relationshipBody($, element) ";" or "{" element* "}" with the elements in
 *                                field children.
 */

'use strict';

function sep1(rule, separator) {
  return seq(rule, repeat(seq(separator, rule)));
}

function commaSep1(rule) {
  return sep1(rule, ',');
}

function unexpected($, tok) {
  return alias(tok, $.UNEXPECTED);
}

function commaSep1Tolerant($, rule) {
  return seq(commaSep1(rule), optional(unexpected($, ',')));
}

function keywordOrUnexpected($, keyword, rest) {
  return choice(seq(keyword, rest), unexpected($, keyword));
}

function featureIdentification($) {
  return choice(
    seq('<', field('declared_short_name', $.NAME), '>',
      optional(field('declared_name', $.NAME))),
    field('declared_name', $.NAME),
  );
}

function identification($) {
  return optional(featureIdentification($));
}

function relationshipBody($, element) {
  return choice(';', seq('{', repeat(field('children', element)), '}'));
}

module.exports = {
  sep1,
  commaSep1,
  commaSep1Tolerant,
  unexpected,
  keywordOrUnexpected,
  identification,
  featureIdentification,
  relationshipBody,
};
