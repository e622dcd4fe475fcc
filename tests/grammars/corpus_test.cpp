// Runs the grammar corpus tests (grammars/<language>/test/corpus/*.txt) with
// the linked tree-sitter runtime. The files use the format of
// `tree-sitter test`: a header of "=" lines around the case name, the input,
// a line of "-", and the expected S-expression. Expectations without field
// names are compared with the fields left out, as `tree-sitter test` does.
//
// VORLAN_UPDATE_CORPUS=1 rewrites the expectations from the current parser
// (review the diff before committing it).

#include "parse_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace vorlan::grammar_test;

struct CorpusCase {
  std::string name;
  std::string header;    // the header lines, kept verbatim for updates
  std::string input;
  std::string expected;  // as written
};

bool is_rule_line(const std::string& line, char c) {
  return line.size() >= 3 && std::all_of(line.begin(), line.end(), [c](char x) { return x == c; });
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string join(const std::vector<std::string>& lines, size_t begin, size_t end) {
  std::string out;
  for (size_t i = begin; i < end; ++i) {
    out += lines[i];
    if (i + 1 < end) out += '\n';
  }
  return out;
}

std::vector<CorpusCase> read_cases(const fs::path& path) {
  const auto lines = split_lines(read_file(path));
  std::vector<size_t> headers;
  for (size_t i = 0; i + 2 < lines.size(); ++i) {
    if (is_rule_line(lines[i], '=') && !is_rule_line(lines[i + 1], '=') && is_rule_line(lines[i + 2], '=')) {
      headers.push_back(i);
    }
  }
  std::vector<CorpusCase> cases;
  for (size_t h = 0; h < headers.size(); ++h) {
    const size_t begin = headers[h] + 3;
    const size_t end = h + 1 < headers.size() ? headers[h + 1] : lines.size();
    size_t divider = end;
    for (size_t i = end; i-- > begin;) {
      if (is_rule_line(lines[i], '-')) {
        divider = i;
        break;
      }
    }
    CorpusCase c;
    c.name = lines[headers[h] + 1];
    c.header = join(lines, headers[h], headers[h] + 3);
    // The input is everything between the header and the divider, less the
    // blank line on each side.
    std::string input = join(lines, begin, divider);
    if (!input.empty() && input.front() == '\n') input.erase(0, 1);
    while (!input.empty() && input.back() == '\n') input.pop_back();
    c.input = input;
    c.expected = divider < end ? join(lines, divider + 1, end) : "";
    cases.push_back(std::move(c));
  }
  return cases;
}

// One space between atoms, none inside parentheses.
std::string normalize(const std::string& sexp) {
  std::string out;
  bool space = false;
  for (char c : sexp) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = true;
      continue;
    }
    if (space && !out.empty() && out.back() != '(' && c != ')') out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::string strip_fields(const std::string& sexp) {
  static const std::regex field(R"([a-z_]+: )");
  return std::regex_replace(sexp, field, "");
}

bool has_fields(const std::string& sexp) {
  static const std::regex field(R"([a-z_]+:\s)");
  return std::regex_search(sexp, field);
}

// Indents an S-expression the way `tree-sitter test -u` does.
std::string pretty(const std::string& sexp) {
  std::string out;
  int depth = 0;
  size_t i = 0;
  auto newline = [&] {
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
  };
  while (i < sexp.size()) {
    char c = sexp[i];
    if (c == ' ') {
      ++i;
      continue;
    }
    if (c == '(') {
      if (!out.empty() && out.back() != ' ') newline();
      out += '(';
      ++depth;
      ++i;
    } else if (c == ')') {
      out += ')';
      --depth;
      ++i;
    } else {
      size_t end = i;
      while (end < sexp.size() && sexp[end] != ' ' && sexp[end] != ')' && sexp[end] != '(') {
        if (sexp[end] == '"') {
          end = sexp.find('"', end + 1);
          if (end == std::string::npos) end = sexp.size() - 1;
        }
        ++end;
      }
      std::string atom = sexp.substr(i, end - i);
      const bool label = !atom.empty() && atom.back() == ':';
      if (label) {
        newline();
        out += atom + ' ';
      } else {
        if (!out.empty() && out.back() != '(' && out.back() != ' ') out += ' ';
        out += atom;
      }
      i = end;
    }
  }
  return out;
}

std::vector<fs::path> corpus_files() {
  std::vector<fs::path> files;
  const fs::path dir = fs::path{VORLAN_SOURCE_DIR} / "grammars" / "kerml" / "test" / "corpus";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class KermlCorpus : public ::testing::TestWithParam<fs::path> {};

TEST_P(KermlCorpus, TreesMatch) {
  auto parser = make_parser(tree_sitter_kerml());
  ASSERT_NE(parser, nullptr);
  auto cases = read_cases(GetParam());
  ASSERT_FALSE(cases.empty()) << GetParam();
  const bool update = std::getenv("VORLAN_UPDATE_CORPUS") != nullptr;
  std::string rewritten;
  for (const auto& c : cases) {
    auto tree = parse(parser.get(), c.input);
    std::string actual = normalize(sexp(ts_tree_root_node(tree.get())));
    std::string expected = normalize(c.expected);
    if (update) {
      if (!rewritten.empty()) rewritten += "\n\n";
      rewritten += c.header + "\n\n" + c.input + "\n\n---\n\n" + pretty(actual) + "\n";
      continue;
    }
    if (!has_fields(expected)) actual = strip_fields(actual);
    EXPECT_EQ(expected, actual) << "case '" << c.name << "' in " << GetParam().filename().string()
                                << "\nactual:\n" << pretty(actual);
  }
  if (update) std::ofstream(GetParam(), std::ios::binary) << rewritten;
}

std::string test_name(const ::testing::TestParamInfo<fs::path>& info) {
  std::string name = info.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, KermlCorpus, ::testing::ValuesIn(corpus_files()), test_name);

TEST(KermlCorpus, HasCorpusFiles) { EXPECT_GE(corpus_files().size(), 10u); }

}  // namespace
