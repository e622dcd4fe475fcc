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
 *   specializationList($, symbols, item)
 *                                one of `symbols` followed by a tolerant comma
 *                                list of item, or the symbol alone as
 *                                UNEXPECTED (a specialization whose target is
 *                                still being typed).
 *   SPECIALIZES, SUBSETS, REFERENCES, CROSSES, REDEFINES
 *                                the specialization symbols with their keyword
 *                                spellings ([':>', 'specializes'], ...), for
 *                                specializationList.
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

// Specialization symbols and their keyword spellings.
const SPECIALIZES = [':>', 'specializes'];
const SUBSETS = [':>', 'subsets'];
const REFERENCES = ['::>', 'references'];
const CROSSES = ['=>', 'crosses'];
const REDEFINES = [':>>', 'redefines'];

function specializationList($, symbols, item) {
  return choice(...symbols.map((symbol) =>
    keywordOrUnexpected($, symbol, commaSep1Tolerant($, item))));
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
  specializationList,
  SPECIALIZES,
  SUBSETS,
  REFERENCES,
  CROSSES,
  REDEFINES,
};
