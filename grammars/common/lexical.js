/**
 * Lexical rules shared by the KerML and SysML grammars.
 *
 * Exports
 *   tokens            object of rule builders, spread into a grammar's
 *                     `rules`: NAME, DECIMAL_VALUE, REAL_VALUE, STRING_VALUE,
 *                     REGULAR_COMMENT, SINGLE_LINE_NOTE, MULTILINE_NOTE,
 *                     _WHITE_SPACE.
 *   extras($)         the grammar's `extras`: white space (hidden) and the two
 *                     note tokens (visible, kept in the tree).
 *   word($)           the grammar's `word` token: NAME. Keywords are found by
 *                     keyword extraction on it, so a keyword is only ever a
 *                     whole word ("abstracts" is a NAME).
 *   SHARED_KEYWORDS   the 58 keywords both languages have. A grammar's
 *                     reserved-word set is its whole keyword list (every
 *                     keyword is reserved wherever a NAME may stand); build it
 *                     with reservedWords(keywords).
 *   reservedWords(keywords)  the grammar's `reserved` property.
 *
 * Token rules, and why they look the way they do:
 *   NAME          basic name (ASCII letter or "_", then letters, digits, "_")
 *                 or quoted name ('...', possibly empty; a backslash escapes
 *                 any character but a line feed; no raw CR or LF inside).
 *                 Escapes are checked later, when the name is unescaped.
 *   DECIMAL_VALUE digits, leading zeros allowed.
 *   REAL_VALUE    [digits] "." digits [exponent] | digits exponent.
 *                 "1." and "1.e3" therefore start with DECIMAL_VALUE 1 (the
 *                 lexer falls back to its longest accepted token), "1..5"
 *                 too, and "1.5e" starts with REAL_VALUE 1.5.
 *   STRING_VALUE  "..." where line breaks may stand and a backslash escapes
 *                 any character but a line feed.
 *   REGULAR_COMMENT  "/*" up to the first "*" + "/"; the star of the opener
 *                 does not count, so the six characters slash, star, slash,
 *                 space, star, slash are one comment.
 *   MULTILINE_NOTE   the same after "//*".
 *   SINGLE_LINE_NOTE "//" and the rest of the line, unless a "*" follows;
 *                 "//*" without a later close is the note "//" and a "*".
 *   _WHITE_SPACE  code points 9 to 13 and 32 only.
 */

'use strict';

// Body of a C-style comment after its opening star: the shortest text up to
// and including the first "*" followed by "/".
const COMMENT_TAIL = /[^*]*\*+([^/*][^*]*\*+)*\//;

const tokens = {
  NAME: (_) =>
    token(
      choice(
        /[A-Za-z_][A-Za-z0-9_]*/,
        /'([^'\\\r\n]|\\[^\n])*'/,
      ),
    ),

  DECIMAL_VALUE: (_) => /[0-9]+/,

  REAL_VALUE: (_) =>
    token(
      choice(
        /[0-9]*\.[0-9]+([eE][+-]?[0-9]+)?/,
        /[0-9]+[eE][+-]?[0-9]+/,
      ),
    ),

  STRING_VALUE: (_) => /"([^"\\]|\\[^\n])*"/,

  REGULAR_COMMENT: (_) => token(seq('/*', COMMENT_TAIL)),

  MULTILINE_NOTE: (_) => token(seq('//*', COMMENT_TAIL)),

  SINGLE_LINE_NOTE: (_) => token(seq('//', optional(/[^*\r\n][^\r\n]*/))),

  _WHITE_SPACE: (_) => /[\t\n\v\f\r ]+/,
};

const extras = ($) => [$._WHITE_SPACE, $.SINGLE_LINE_NOTE, $.MULTILINE_NOTE];

const word = ($) => $.NAME;

const SHARED_KEYWORDS = [
  'about', 'abstract', 'alias', 'all', 'and', 'as', 'binding', 'by',
  'comment', 'crosses', 'default', 'dependency', 'derived', 'doc', 'else',
  'end', 'false', 'filter', 'first', 'flow', 'for', 'from', 'hastype', 'if',
  'implies', 'import', 'in', 'inout', 'istype', 'language', 'library',
  'locale', 'meta', 'metadata', 'new', 'nonunique', 'not', 'null', 'of', 'or',
  'ordered', 'out', 'package', 'private', 'protected', 'public', 'redefines',
  'references', 'rep', 'return', 'specializes', 'standard', 'subsets',
  'succession', 'then', 'to', 'true', 'xor',
];

function reservedWords(keywords) {
  return { global: (_) => keywords };
}

module.exports = { tokens, extras, word, SHARED_KEYWORDS, reservedWords };
