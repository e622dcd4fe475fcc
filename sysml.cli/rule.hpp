// `vorlan rule` and `vorlan rule list`: the validation rules explained, from
// fresh registries with the default rule settings (no configuration, no
// model). Entries are sorted by code; a rule is available in a language
// when that language's registry holds its code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sysml.cli/options.hpp"

namespace vorlan::sysml::cli {

struct All {};
enum class OutputFormat : std::uint8_t { text = 0, json = 1 };

struct Rule {
  std::variant<std::monostate, std::vector<std::string>, All> selection;
  OutputFormat format = OutputFormat::text;
  Env* env = &default_env();
};

struct RuleList {
  bool kerml = false;
  bool sysml = false;
  Env* env = &default_env();
};

/// One rule as the commands print it.
/// Owns its texts: the registries the entries come from are gone by the
/// time they are printed.
struct RuleEntry {
  std::string code;
  std::string documentation;
  bool kerml = false;
  bool sysml = false;
};

/// The entries of `rule list` (`kerml`/`sysml` as its flags), sorted.
[[nodiscard]] std::vector<RuleEntry> list_rules(bool kerml, bool sysml);

/// `rule list`: one line per rule, code and summary; returns 0.
int rule_list(const RuleList& options);
/// `rule`: the named rules (or all) explained; 2 for an unknown name
/// (nothing on the output then). Nothing selected is the caller's help.
int explain_rules(const Rule& options);

}  // namespace vorlan::sysml::cli
