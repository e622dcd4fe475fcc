#pragma once
// The corpus tests' side of the grammar tests: the trees with the tokens
// that stand in fields, and the corpus-test file format.

#include "parse_support.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorlan::grammar_test {

// The tree as an S-expression for corpus tests: the runtime's form (named
// nodes with their fields) plus every keyword or symbol token that stands in
// a field, written as its quoted text ("is_abstract: \"abstract\""), so
// that flags show, every token inside ERROR and UNEXPECTED nodes, and the
// keyword of a node that has nothing else ((VisibilityKind "public")). A
// token that a rule shows as a node type is written with its text
// ((ActionUsage ";")), an error leaf (a character that starts no token) as
// (ERROR "text"). One line; iterative.
inline std::string tree_text(TSNode root, std::string_view source) {
  auto quoted = [](std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      if (c == '\n') {
        out += "\\n";
        continue;
      }
      out += c;
    }
    return out + '"';
  };
  std::string out;
  // Per open level: whether it printed "(" that must be closed, and whether
  // the node is an ERROR or UNEXPECTED node (whose tokens are all shown).
  std::vector<bool> open;
  std::vector<bool> in_error{false};
  TSTreeCursor cursor = ts_tree_cursor_new(root);
  auto enter = [&]() {
    const TSNode node = ts_tree_cursor_current_node(&cursor);
    const char* field = ts_tree_cursor_current_field_name(&cursor);
    const bool named = ts_node_is_named(node);
    const bool missing = ts_node_is_missing(node);
    const bool error = ts_node_is_error(node);
    in_error.push_back(error || std::string_view(ts_node_type(node)) == "UNEXPECTED");
    const TSNode parent = ts_node_parent(node);
    const bool only_child = !ts_node_is_null(parent) && ts_node_child_count(parent) == 1;
    if (!named && !missing && !error && field == nullptr && !in_error[in_error.size() - 2] &&
        !only_child) {
      open.push_back(false);
      return;
    }
    if (!out.empty() && out.back() != '(') out += ' ';
    if (field != nullptr) out += std::string(field) + ": ";
    if (missing) {
      const std::string type = ts_node_type(node);
      out += "(MISSING " + (named ? type : quoted(type)) + ")";
      open.push_back(false);
    } else if (error && ts_node_child_count(node) == 0) {
      out += "(ERROR " + quoted(node_text(node, source)) + ")";
      open.push_back(false);
    } else if (!named && !error) {
      out += quoted(node_text(node, source));
      open.push_back(false);
    } else if (named && ts_node_child_count(node) == 0 &&
               std::string_view(ts_node_type(node)) != ts_node_grammar_type(node)) {
      // A token shown as a node type ("then" as a SuccessionAsUsage).
      out += "(" + std::string(ts_node_type(node)) + " " + quoted(node_text(node, source)) + ")";
      open.push_back(false);
    } else {
      out += "(" + std::string(ts_node_type(node));
      open.push_back(true);
    }
  };
  auto leave = [&]() {
    if (open.back()) out += ')';
    open.pop_back();
    in_error.pop_back();
  };
  enter();
  for (;;) {
    if (ts_tree_cursor_goto_first_child(&cursor)) {
      enter();
      continue;
    }
    bool moved = false;
    for (;;) {
      leave();
      if (ts_tree_cursor_goto_next_sibling(&cursor)) {
        moved = true;
        break;
      }
      if (!ts_tree_cursor_goto_parent(&cursor)) break;
    }
    if (!moved) break;
    enter();
  }
  ts_tree_cursor_delete(&cursor);
  return out;
}

// ---------------------------------------------------------------------------
// Corpus files: the format of tree-sitter's corpus tests.
//
//   ==================
//   name of the case
//   ==================
//
//   input text
//
//   ---
//
//   (expected S-expression, any layout)
//
// A header line is three or more "="; the separator three or more "-". The
// input is the text between the header and the separator without its
// surrounding blank lines.

struct CorpusCase {
  std::string name;
  std::string input;
  std::string expected;
};

inline bool is_rule_line(std::string_view line, char c) {
  return line.size() >= 3 && std::all_of(line.begin(), line.end(), [c](char x) { return x == c; });
}

inline std::string trim_blank_lines(std::string_view text) {
  while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return std::string{text};
}

inline std::vector<CorpusCase> parse_corpus(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t pos = 0; pos <= text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  std::vector<CorpusCase> cases;
  std::size_t i = 0;
  auto join = [&](std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t k = from; k < to; ++k) {
      out += lines[k];
      out += '\n';
    }
    return out;
  };
  while (i < lines.size()) {
    if (!is_rule_line(lines[i], '=')) {
      ++i;
      continue;
    }
    std::size_t name_begin = ++i;
    while (i < lines.size() && !is_rule_line(lines[i], '=')) ++i;
    if (i >= lines.size()) break;
    CorpusCase item;
    item.name = trim_blank_lines(join(name_begin, i));
    std::size_t input_begin = ++i;
    while (i < lines.size() && !is_rule_line(lines[i], '-')) ++i;
    item.input = trim_blank_lines(join(input_begin, std::min(i, lines.size())));
    std::size_t expected_begin = ++i;
    while (i < lines.size() && !is_rule_line(lines[i], '=')) ++i;
    item.expected = trim_blank_lines(join(expected_begin, std::min(i, lines.size())));
    cases.push_back(std::move(item));
  }
  return cases;
}

// One space between tokens, none inside parentheses: two S-expressions are
// the same tree exactly when their normal forms are equal.
inline std::string normalize_sexp(std::string_view text) {
  std::string out;
  bool space = false;
  bool in_string = false;
  bool escaped = false;
  for (char c : text) {
    if (in_string) {
      out += c;
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      space = true;
      continue;
    }
    if (space && !out.empty() && out.back() != '(' && c != ')') out += ' ';
    space = false;
    out += c;
    if (c == '"') in_string = true;
  }
  return out;
}

// A normal-form S-expression laid out one named node per line, fields
// before their node, two spaces of indentation per level.
inline std::string format_sexp(std::string_view normal) {
  std::string out;
  int depth = 0;
  bool in_string = false;
  bool escaped = false;
  for (std::size_t i = 0; i < normal.size(); ++i) {
    const char c = normal[i];
    if (in_string) {
      out += c;
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        in_string = false;
      }
      continue;
    }
    if (c == '"') {
      in_string = true;
      out += c;
    } else if (c == ' ') {
      // A new line before each child: before "(" or before "field: (".
      std::size_t next = i + 1;
      std::size_t colon = normal.find_first_of(" ()", next);
      const bool field = colon != std::string_view::npos && colon > next &&
                         normal[colon - 1] == ':';
      const bool after_field = !out.empty() && out.back() == ':';
      if (!after_field && (normal[next] == '(' || field)) {
        out += '\n';
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
      } else {
        out += ' ';
      }
    } else {
      if (c == '(') ++depth;
      if (c == ')') --depth;
      out += c;
    }
  }
  return out;
}

// The tree that `parser` gives `input`, in normal form, to compare with a
// case's expectation.
inline std::string actual_tree(TSParser* parser, std::string_view input) {
  const TreePtr tree = parse(parser, input);
  if (tree == nullptr) return {};
  return normalize_sexp(tree_text(ts_tree_root_node(tree.get()), input));
}

// The cases whose expectation differs from the tree, in file order.
struct CorpusMismatch {
  std::string name;
  std::string expected;  // normal form
  std::string actual;    // normal form
};

inline std::vector<CorpusMismatch> corpus_mismatches(TSParser* parser,
                                                     const std::vector<CorpusCase>& cases) {
  std::vector<CorpusMismatch> mismatches;
  for (const CorpusCase& item : cases) {
    std::string expected = normalize_sexp(item.expected);
    std::string actual = actual_tree(parser, item.input);
    if (expected != actual) mismatches.push_back({item.name, std::move(expected), std::move(actual)});
  }
  return mismatches;
}

inline std::string format_corpus(const std::vector<CorpusCase>& cases) {
  std::string out;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const CorpusCase& item = cases[i];
    if (i != 0) out += '\n';
    const std::string rule(std::max<std::size_t>(item.name.size(), 3), '=');
    out += rule + '\n' + item.name + '\n' + rule + "\n\n";
    out += item.input + "\n\n---\n\n";
    out += format_sexp(normalize_sexp(item.expected)) + '\n';
  }
  return out;
}

// A corpus file rewritten with the trees the grammar gives now, and how many
// of its cases changed. Only the expectations change (and the layout of
// each, which is canonical); names and inputs are kept.
struct CorpusUpdate {
  std::string text;
  std::size_t case_count = 0;
  std::size_t changed_count = 0;
};

inline CorpusUpdate update_corpus(TSParser* parser, std::string_view text) {
  std::vector<CorpusCase> cases = parse_corpus(text);
  CorpusUpdate update;
  update.case_count = cases.size();
  for (CorpusCase& item : cases) {
    std::string actual = actual_tree(parser, item.input);
    if (normalize_sexp(item.expected) != actual) ++update.changed_count;
    item.expected = std::move(actual);
  }
  update.text = format_corpus(cases);
  return update;
}

}  // namespace vorlan::grammar_test
