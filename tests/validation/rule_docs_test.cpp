// Every rule text's examples run. Under "## Example" headings, a fenced
// `sysml` or `kerml` block is validated with its code alone: each line that
// ends in `// error: <message>` or `// warning: <message>` must get exactly
// one diagnostic of the code with that message and severity starting on
// it, no other diagnostic of the code may appear, and no block may have
// parser or analysis diagnostics. Blocks whose info string names a file
// (`sysml file=a.sysml`) under one heading form one workspace.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "snippet_harness.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml::testing {
namespace {

struct Expected {
  std::string file;
  std::uint32_t line = 0;
  int severity = 1;
  std::string message;
  friend auto operator<=>(const Expected&, const Expected&) = default;
};

struct Workspace {
  std::vector<Snippet> snippets;
  std::vector<Expected> expected;
};

struct ParsedText {
  std::vector<Workspace> workspaces;
  std::vector<std::string> errors;  // malformed text, named in the failure
};

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string_view trim(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

/// The expectation a line's trailing comment states, if any.
std::optional<Expected> expectation(std::string_view line) {
  for (const auto& [marker, severity] : {std::pair{"// error: ", 1}, std::pair{"// warning: ", 2}}) {
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos) continue;
    Expected expected;
    expected.severity = severity;
    expected.message = std::string(trim(line.substr(at + std::string_view(marker).size())));
    return expected;
  }
  return std::nullopt;
}

ParsedText parse_examples(std::string_view text) {
  ParsedText parsed;
  bool in_example = false;
  std::optional<Workspace> current;  // the example section's named files
  std::optional<Snippet> block;      // the fenced block being read
  std::vector<Expected> block_expected;
  bool block_ran = false;            // a block of a checked language
  bool fenced = false;               // inside any fence (also unchecked ones)
  std::uint32_t block_line = 0;
  const auto close_section = [&] {
    if (current && !current->snippets.empty()) parsed.workspaces.push_back(std::move(*current));
    current.reset();
  };
  for (std::string_view line : split_lines(text)) {
    const std::string_view stripped = trim(line);
    if (fenced) {
      if (stripped == "```") {
        fenced = false;
        if (!block_ran) continue;
        const bool named = block->name.find('.') != std::string::npos && block->name != "snippet.sysml" &&
                           block->name != "snippet.kerml";
        if (named) {
          if (!current) current.emplace();
          for (Expected& e : block_expected) e.file = block->name;
          current->snippets.push_back(std::move(*block));
          current->expected.insert(current->expected.end(), block_expected.begin(), block_expected.end());
        } else {
          Workspace single;
          for (Expected& e : block_expected) e.file = block->name;
          single.snippets.push_back(std::move(*block));
          single.expected = std::move(block_expected);
          parsed.workspaces.push_back(std::move(single));
        }
        block.reset();
        block_expected.clear();
        continue;
      }
      if (!block_ran) continue;
      block->text.append(line).push_back('\n');
      if (auto e = expectation(line)) {
        e->line = block_line;
        block_expected.push_back(std::move(*e));
      } else if (line.find("// error") != std::string_view::npos || line.find("// warning") != std::string_view::npos) {
        parsed.errors.push_back("a comment that is not \"// error: <message>\" or \"// warning: <message>\": " +
                                std::string(trim(line)));
      }
      ++block_line;
      continue;
    }
    if (stripped.starts_with("## ")) {
      close_section();
      in_example = stripped.starts_with("## Example");
      continue;
    }
    if (!stripped.starts_with("```")) continue;
    fenced = true;
    block_ran = false;
    if (!in_example) continue;
    const std::string_view info = trim(stripped.substr(3));
    const std::string_view language = info.substr(0, info.find(' '));
    if (language.empty()) continue;  // a plain block: shown output, not a model
    if (language != "sysml" && language != "kerml") {
      parsed.errors.push_back("an example block names the unknown language '" + std::string(language) + "'");
      continue;
    }
    block_ran = true;
    block_line = 0;
    Snippet snippet;
    snippet.lang = language == "kerml" ? Lang::KerML : Lang::SysML;
    snippet.name = language == "kerml" ? "snippet.kerml" : "snippet.sysml";
    if (const std::size_t file = info.find("file="); file != std::string_view::npos) {
      snippet.name = std::string(trim(info.substr(file + 5)));
    }
    block = std::move(snippet);
  }
  if (fenced) parsed.errors.push_back("a fenced block is not closed");
  close_section();
  return parsed;
}

/// Codes whose examples need bounds evaluated during analysis; the
/// snippet pipeline runs analysis without an evaluator.
bool needs_evaluated_bounds(std::string_view code) {
  return code == "multiplicity-range-bounds" || code == "feature-end-multiplicity";
}

/// Examples that analysis cannot serve yet, with why. Each must still fail
/// its comparison: once it passes, the entry goes (the test says so).
const std::map<std::string_view, std::string_view>& waiting_on_analysis() {
  static const std::map<std::string_view, std::string_view> waiting{
      {"feature-chain-expression-conformance", "the chain's source gets no result type from a featured feature"},
      {"constructor-expression-result-feature-redefinition", "named arguments are not resolved"},
      {"constructor-expression-no-duplicate-feature-redefinition", "named arguments are not resolved"},
  };
  return waiting;
}

void run_texts(const ValidationRegistry& registry, const ValidationRegistry* skip_registry) {
  std::size_t blocks = 0;
  for (const auto& entry : registry.codes()) {
    const std::string code(entry.code.view());
    if (skip_registry != nullptr && skip_registry->find(entry.code) != nullptr) continue;
    SCOPED_TRACE("rule text of \"" + code + "\"");
    const std::string_view text = entry.rule->find_code(entry.code).documentation;
    ASSERT_FALSE(text.empty()) << code << " has no text";
    EXPECT_TRUE(text.starts_with("This checks that")) << code;
    const ParsedText parsed = parse_examples(text);
    for (const std::string& error : parsed.errors) ADD_FAILURE() << code << ": " << error;
    if (needs_evaluated_bounds(code)) continue;
    const auto waiting = waiting_on_analysis().find(code);
    bool all_agree = true;
    for (const Workspace& workspace : parsed.workspaces) {
      ++blocks;
      SnippetOptions options;
      options.codes = {code};
      options.places = true;
      options.allow_build_diagnostics = waiting != waiting_on_analysis().end();
      const std::vector<Finding> findings = validate_snippets(workspace.snippets, options);
      std::vector<Expected> actual;
      for (const Finding& f : findings) actual.push_back({f.file, f.line, f.severity, f.message});
      std::vector<Expected> expected = workspace.expected;
      std::ranges::sort(actual);
      std::ranges::sort(expected);
      if (actual != expected) all_agree = false;
      if (actual != expected && waiting == waiting_on_analysis().end()) {
        std::string shown;
        for (const Expected& e : actual) {
          shown += "\n  got " + e.file + ":" + std::to_string(e.line + 1) + " [" + std::to_string(e.severity) +
                   "] " + e.message;
        }
        for (const Expected& e : expected) {
          shown += "\n  want " + e.file + ":" + std::to_string(e.line + 1) + " [" + std::to_string(e.severity) +
                   "] " + e.message;
        }
        ADD_FAILURE() << code << ": the example's diagnostics differ from its comments:" << shown << "\n"
                      << workspace.snippets.front().text;
      }
    }
    if (waiting != waiting_on_analysis().end()) {
      EXPECT_FALSE(all_agree) << code << " now agrees with its examples: take it off the waiting list ("
                              << waiting->second << ")";
    }
  }
  EXPECT_GT(blocks, 0U);
}

TEST(RuleDocs, MalformedTextsAreNamed) {
  const ParsedText unclosed = parse_examples("This checks that x.\n\n## Example\n\n```sysml\npart p;\n");
  ASSERT_EQ(unclosed.errors.size(), 1U);
  EXPECT_EQ(unclosed.errors[0], "a fenced block is not closed");
  const ParsedText unknown = parse_examples("This checks that x.\n\n## Example\n\n```sysmll\npart p;\n```\n");
  ASSERT_EQ(unknown.errors.size(), 1U);
  EXPECT_EQ(unknown.errors[0], "an example block names the unknown language 'sysmll'");
  const ParsedText misspelt = parse_examples("This checks that x.\n\n## Example\n\n```sysml\npart p; // error at p: m\n```\n");
  ASSERT_EQ(misspelt.errors.size(), 1U);
  EXPECT_EQ(misspelt.errors[0],
            "a comment that is not \"// error: <message>\" or \"// warning: <message>\": part p; // error at p: m");
  const ParsedText files = parse_examples(
      "This checks that x.\n\n## Example\n\n```sysml file=a.sysml\npackage A; // warning: w\n```\n\n"
      "```sysml file=b.sysml\npackage B;\n```\n\n## Example 2\n\n```kerml\npackage C;\n\n"
      "classifier X; // error: e\n```\n\n```\nerror: shown output\n```\n");
  EXPECT_TRUE(files.errors.empty());
  ASSERT_EQ(files.workspaces.size(), 2U);
  ASSERT_EQ(files.workspaces[0].snippets.size(), 2U);
  EXPECT_EQ(files.workspaces[0].expected, (std::vector<Expected>{{"a.sysml", 0, 2, "w"}}));
  EXPECT_EQ(files.workspaces[1].snippets[0].lang, Lang::KerML);
  EXPECT_EQ(files.workspaces[1].expected, (std::vector<Expected>{{"snippet.kerml", 2, 1, "e"}}));
}

TEST(RuleDocs, KerML) {
  const auto registry = make_kerml_registry_st(nullptr);
  run_texts(*registry, nullptr);
}

TEST(RuleDocs, SysML) {
  const auto kerml = make_kerml_registry_st(nullptr);
  const auto registry = make_sysml_registry_st(nullptr);
  run_texts(*registry, kerml.get());
}

}  // namespace
}  // namespace vorlan::sysml::testing
