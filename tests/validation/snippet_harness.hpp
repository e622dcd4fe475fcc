// Validating small KerML and SysML texts against the OMG library: the
// library is built once per process (tier StandardLibrary, through a
// pipeline with the validation rules), each snippet is added as a Project
// document, analysed and validated, and then deleted again, so that the
// snippets of one process never see each other.
//
// A finding is what a user sees of a diagnostic: code, severity, message,
// the text it covers and its related entries (file name, covered text,
// message, depth). Findings come sorted. Parser and analysis diagnostics of
// a snippet fail the calling test unless the options allow them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conf/config.hpp"
#include "sysml.model/document.hpp"

namespace vorlan::sysml::testing {

enum class Lang : std::uint8_t { KerML, SysML };

struct RelatedFinding {
  std::string file;
  std::string text;
  std::string message;
  int depth = 0;
  friend bool operator==(const RelatedFinding&, const RelatedFinding&) = default;
  friend auto operator<=>(const RelatedFinding&, const RelatedFinding&) = default;
};

struct Finding {
  std::string code;
  int severity = 1;
  std::string message;
  std::string text;
  std::vector<RelatedFinding> related;
  /// Where the diagnostic starts (document name, 0-based line); filled only
  /// when `SnippetOptions::places` asks, so that tables can leave it out.
  std::string file;
  std::uint32_t line = 0;
  friend bool operator==(const Finding&, const Finding&) = default;
  friend auto operator<=>(const Finding&, const Finding&) = default;
};

void PrintTo(const Finding& finding, std::ostream* out);

/// One document of a snippet run; `name` becomes the last segment of its
/// URL (and of the file name of related entries pointing into it).
struct Snippet {
  std::string name;
  std::string text;
  Lang lang = Lang::SysML;
};

struct SnippetOptions {
  /// Only findings with these codes; all when empty.
  std::vector<std::string> codes;
  /// The lint section the rules are registered with; none: the defaults.
  std::optional<conf::Lint> lint;
  /// Called after analysis and before validation with the snippets' models
  /// (in snippet order), under no lock: the documents belong to the run.
  std::function<void(std::span<SysMLDocument* const>)> edit;
  /// Parser and analysis diagnostics pass instead of failing the test.
  bool allow_build_diagnostics = false;
  /// Fill each finding's `file` and `line`.
  bool places = false;
};

/// The findings of all documents, sorted (document order first).
[[nodiscard]] std::vector<Finding> validate_snippets(const std::vector<Snippet>& snippets,
                                                     const SnippetOptions& options = {});
/// The findings of validating the library documents themselves (tier
/// StandardLibrary), with the default rules; sorted by document path.
[[nodiscard]] std::vector<Finding> validate_library(const SnippetOptions& options = {});

/// One document named after its language ("snippet.sysml", "snippet.kerml").
[[nodiscard]] std::vector<Finding> validate_snippet(std::string_view text, Lang lang,
                                                    std::vector<std::string> codes = {});

/// The findings one per line, "code | severity | message | text", with
/// their related entries indented below them ("file | message | text").
[[nodiscard]] std::string findings_text(const std::vector<Finding>& findings);

/// Compares `text` with the reviewed file `name` under
/// tests/validation/golden; with VORLAN_UPDATE_GOLDENS=1 in the environment
/// it rewrites the file instead. A plain run never writes.
void expect_golden(const std::string& text, const std::string& name);

/// The findings of `codes` over the whole OMG corpus as Project documents
/// of one run (build diagnostics allowed: this checks the rules, not the
/// corpus's syntax), compared with the reviewed file `name`. Skipped when
/// the corpus is absent.
void expect_corpus_golden(const std::vector<std::string>& codes, const std::string& name);

}  // namespace vorlan::sysml::testing
