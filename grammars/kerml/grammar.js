module.exports = grammar({
  name: 'kerml',
  word: $ => $.NAME,
  rules: {
    Namespace: $ => repeat(choice($.NAME, 'package')),
    NAME: _ => /[a-zA-Z_][a-zA-Z_0-9]*/,
  },
});
