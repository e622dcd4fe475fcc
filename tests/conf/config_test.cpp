// The configuration schema: defaults, the `format` table with its keyword
// options, the top-level keys, list merging and the located errors.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conf/config.hpp"
#include "tests/conf/conf_support.hpp"

namespace vorlan::sysml::conf {
namespace {

using testing::decode;
using testing::decode_into;
using testing::error_of;

std::vector<std::string> strings(const std::optional<StringList>& list) {
  std::vector<std::string> out;
  if (list) {
    for (const auto& s : *list) out.emplace_back(s);
  }
  return out;
}

// ---------------------------------------------------------------------------
// Defaults and the key table

TEST(ConfDefaults, AFreshRecordHoldsTheDocumentedDefaults) {
  const Config c;
  EXPECT_EQ(c.format.line_width, 100u);
  EXPECT_FALSE(c.format.tab_width);
  EXPECT_FALSE(c.format.tabs);
  EXPECT_TRUE(c.format.strip_unnecessary_quotes);
  EXPECT_TRUE(c.format.markdown);
  EXPECT_EQ(c.format.trailing_comma.sequence_expression, OptionalToken::OnBreak);
  EXPECT_EQ(c.format.keywords.from_.dependency, preserved(OptionalKw::Always));
  EXPECT_EQ(c.format.keywords.from_.flow, preserved(OptionalKw::AsNeeded));
  EXPECT_EQ(c.format.keywords.redefines.metadata_body, preserved(OptionalKwToken::None));
  EXPECT_EQ(c.format.keywords.public_, preserved(AlwaysNever::Never));
  EXPECT_EQ(c.format.empty_brackets, preserved(AlwaysNever::Never));
  EXPECT_EQ(c.format.decl.multiplicity_placement, MultiPlacement::FirstSpecialization);
  EXPECT_EQ(c.format.breaks.operator_, OperatorBreak::After);
  EXPECT_EQ(c.format.synth.literal_real, FloatFormat::None);
  EXPECT_EQ(c.lsp.completion_limit, 256u);
  EXPECT_EQ(c.lsp.edit, Edit::Project);
  EXPECT_EQ(c.lsp.inlay_hints, InlayHints{});
  EXPECT_FALSE(c.std || c.tarmel_dir || c.include || c.exclude || c.telemetry.crash_reports);
  EXPECT_FALSE(c.lint.standard_library_package || c.lint.multiplicity_range_bound_result_types);
  EXPECT_EQ(*decode(""), c);
  EXPECT_EQ(*decode("unknown = 1\n[lsp]\nmystery = 'x'\n[other]\nline-width = 'x'\n"), c);
  // Keys in another case or spelling are other keys, ignored.
  EXPECT_EQ(*decode("[LSP]\nedit = 3\n[format]\nLine-Width = 'x'\nline_width = 'x'\n"), c);
}

// Walks the key table over a default record: every preserved option (a
// table of `fallback` and `preserve`) preserves by default, and keys are
// unique kebab-case names within their table.
void walk_spec(const toml::RecordSpec& spec, void* record, int& preserved_count, int& key_count) {
  std::set<std::string_view> keys;
  for (const toml::RecordSpec* part = &spec; part != nullptr;) {
    for (const auto& f : part->fields) {
      ++key_count;
      EXPECT_TRUE(keys.insert(f.key).second) << f.key;
      for (char ch : f.key) EXPECT_TRUE((ch >= 'a' && ch <= 'z') || ch == '-') << f.key;
      if (f.record == nullptr) continue;
      void* member = f.member(record);
      if (f.record->fields.size() == 2 && f.record->fields[0].key == "fallback" &&
          f.record->fields[1].key == "preserve") {
        ++preserved_count;
        bool preserve = false;
        std::memcpy(&preserve, static_cast<const char*>(member) + 1, 1);
        EXPECT_TRUE(preserve) << f.key;
      } else {
        walk_spec(*f.record, member, preserved_count, key_count);
      }
    }
    if (part->base != nullptr) record = part->to_base(record);
    part = part->base;
  }
}

TEST(ConfDefaults, EveryPreservedOptionPreservesByDefault) {
  Config c;
  int preserved_count = 0;
  int key_count = 0;
  walk_spec(config_spec(), &c, preserved_count, key_count);
  // 31 keys of format.keywords and 33 of its nine tables are preserved, plus
  // format.binary (5), ordered-nonunique and empty-brackets.
  EXPECT_EQ(preserved_count, 31 + 33 + 5 + 2);
  EXPECT_GT(key_count, 120);
}

TEST(ConfDefaults, PreservedOptionsAreTwoBytesFallbackFirst) {
  static_assert(sizeof(FormatPreserved<NullFormat>) == 2);
  EXPECT_EQ((FormatPreserved<NullFormat>{NullFormat::Brackets, true}.word()), 0x101);
  EXPECT_EQ((FormatPreserved<NullFormat>{NullFormat::Brackets, false}.word()), 0x001);
  const FormatPreserved<OptionalKwToken> p{OptionalKwToken::None, true};
  std::uint16_t word = 0;
  std::memcpy(&word, &p, 2);
  EXPECT_EQ(word, 0x102);  // little-endian: fallback byte first
}

// ---------------------------------------------------------------------------
// format

TEST(ConfFormat, WrongTypesAreReportedAtTheTable) {
  EXPECT_EQ(error_of("[format]\nline-width = 1.5"),
            "[error] unexpected type: expected `integer` but got `floating-point`\n --> <file>:1:1");
  EXPECT_EQ(error_of("[format]\nline-width = 100.0"),
            "[error] unexpected type: expected `integer` but got `floating-point`\n --> <file>:1:1");
  EXPECT_EQ(error_of("x = 1\n[format]\ntabs = 1"),
            "[error] unexpected type: expected `boolean` but got `integer`\n --> <file>:2:1");
  EXPECT_EQ(error_of("[format]\nempty-brackets = 'always'"),
            "[error] unexpected type: expected `table` but got `string`\n --> <file>:1:1");
  EXPECT_EQ(error_of("format = 3"), "[error] unexpected type: expected `table` but got `integer`\n --> <file>:1:1");
}

TEST(ConfFormat, NegativeIntegersAndUnknownNamesAreReportedAtTheValue) {
  EXPECT_EQ(error_of("[format]\nline-width = -1"),
            "[error] invalid negative integer, expected non-negative value\n --> <file>:2:14");
  EXPECT_EQ(error_of("[format.breaks]\noperator = \"After\""),
            "[error] unexpected value: expected one of `before`, `after`\n --> <file>:2:12");
  EXPECT_EQ(error_of("[format.keywords]\npublic = { fallback = 'as-needed' }"),
            "[error] unexpected value: expected one of `always`, `never`\n --> <file>:2:23");
  EXPECT_EQ(error_of("[format.keywords.redefines]\nfeature = { fallback = 'none' }"),
            "[error] unexpected value: expected one of `token`, `keyword`\n --> <file>:2:24");
}

TEST(ConfFormat, ValuesAndTheirSpellings) {
  const auto c = decode(R"(
[format]
line-width = 0
tab-width = 0
tabs = false
markdown = false
empty-brackets = { preserve = false }
[format.decl.merge]
unioning = true
[format.keywords.null]
fallback = "brackets"
preserve = false
[format.keywords.redefines]
metadata-body = { fallback = "none" }
[format.parentheses]
if = "always"
while-loop = { until = "never" }
[format.synth]
literal-real = "prec"
)");
  ASSERT_TRUE(c) << c.error();
  const Format& f = c->format;
  EXPECT_EQ(f.line_width, 0u);
  EXPECT_EQ(f.tab_width, std::optional<std::uint64_t>(0));
  EXPECT_EQ(f.tabs, std::optional<bool>(false));
  EXPECT_FALSE(f.markdown);
  EXPECT_EQ(f.empty_brackets, (FormatPreserved<AlwaysNever>{AlwaysNever::Never, false}));
  EXPECT_EQ(f.decl.merge, (MergeOptions{.unioning = true}));
  EXPECT_EQ(f.keywords.null, (FormatPreserved<NullFormat>{NullFormat::Brackets, false}));
  EXPECT_EQ(f.keywords.redefines.metadata_body, preserved(OptionalKwToken::None));
  EXPECT_EQ(f.parentheses.if_, OptionalToken::Always);
  EXPECT_EQ(f.parentheses.while_loop.until, OptionalToken::Never);
  EXPECT_EQ(f.parentheses.while_loop.condition, OptionalToken::OnBreak);
  EXPECT_EQ(f.synth.literal_real, FloatFormat::Prec);
}

TEST(ConfFormat, NestedTablesIgnorePreservedKeys) {
  // `ref` and `rep` are different keys: the first is a table of constructs.
  const auto c = decode("[format.keywords.ref]\nfallback = 'never'\npreserve = false\n"
                        "[format.keywords.rep]\nfallback = 'always'\n");
  ASSERT_TRUE(c) << c.error();
  EXPECT_EQ(c->format.keywords.ref, RefKeyword{});
  EXPECT_EQ(c->format.keywords.rep, preserved(OptionalKw::Always));
}

TEST(ConfFormat, TheFirstFailingKeyInDecodingOrderWins) {
  // `format.breaks` comes first in the file; `line-width` first in the schema.
  EXPECT_EQ(error_of("[format.breaks]\noperator = 'sideways'\n[format]\nline-width = -5\n"),
            "[error] invalid negative integer, expected non-negative value\n --> <file>:4:14");
}

TEST(ConfFormat, ASecondDecodingKeepsWhatItDoesNotSet) {
  Config c;
  ASSERT_TRUE(decode_into(c, "[format]\nline-width = 80\ntab-width = 2\n[format.breaks]\nabout = 'always'\n"));
  ASSERT_TRUE(decode_into(c, "[format]\ntabs = true\n[format.breaks]\nforce-bodies = true\n"));
  EXPECT_EQ(c.format.line_width, 80u);
  EXPECT_EQ(c.format.tab_width, std::optional<std::uint64_t>(2));
  EXPECT_EQ(c.format.tabs, std::optional<bool>(true));
  EXPECT_EQ(c.format.breaks.about, OptionalKw::Always);
  EXPECT_TRUE(c.format.breaks.force_bodies);
}

// ---------------------------------------------------------------------------
// The top level

TEST(ConfSchema, KeysFillTheirFields) {
  const auto c = decode(R"(
std = "lib/sysml.library"
tarmel-dir = ".tarmel"
include = ["a", "b/**/*.sysml"]
[lint]
standard-library-package = "hint"
multiplicity-range-bound-result-types = "natural"
[lsp]
completion-limit = 0
edit = "all"
[lsp.inlay-hints]
toggle = "explicit"
effective-names = { features = "prefer-short", parameters = "off" }
implicit-specializations.redefinitions.end = false
[telemetry]
crash-reports = "ignore"
)");
  ASSERT_TRUE(c) << c.error();
  EXPECT_EQ(c->std, std::optional<std::pmr::string>("lib/sysml.library"));
  EXPECT_EQ(c->tarmel_dir, std::optional<std::pmr::string>(".tarmel"));
  EXPECT_EQ(strings(c->include), (std::vector<std::string>{"a", "b/**/*.sysml"}));
  EXPECT_EQ(c->lint.standard_library_package, DiagnosticSeverity::Hint);
  EXPECT_EQ(c->lint.multiplicity_range_bound_result_types, MultiplicityBoundType::Natural);
  EXPECT_EQ(c->lsp.completion_limit, 0u);
  EXPECT_EQ(c->lsp.edit, Edit::All);
  EXPECT_EQ(c->lsp.inlay_hints.toggle, Toggle::Explicit);
  EXPECT_EQ(c->lsp.inlay_hints.effective_names.features, NameHintPreference::PreferShort);
  EXPECT_EQ(c->lsp.inlay_hints.effective_names.parameters, NameHintPreference::Off);
  EXPECT_FALSE(c->lsp.inlay_hints.implicit_specializations.redefinitions.end);
  EXPECT_TRUE(c->lsp.inlay_hints.implicit_specializations.redefinitions.argument);
  EXPECT_EQ(c->telemetry.crash_reports, CrashTelemAction::Ignore);
}

struct BadCase {
  const char* text;
  const char* error;
};

TEST(ConfSchema, BadInputGivesOneLocatedError) {
  const BadCase cases[] = {
      {"[lsp]\ncompletion-limit = -1", "[error] invalid negative integer, expected non-negative value\n --> <file>:2:20"},
      {"[lsp]\ncompletion-limit = 256.0",
       "[error] unexpected type: expected `integer` but got `floating-point`\n --> <file>:1:1"},
      {"[lsp]\nedit = 2", "[error] unexpected type: expected `string` but got `integer`\n --> <file>:1:1"},
      {"[lint]\nstandard-library-package = 'Warning'",
       "[error] unexpected value: expected one of `error`, `warning`, `information`, `hint`, `off`\n --> "
       "<file>:2:28"},
      {"[telemetry]\ncrash-reports = 'off'",
       "[error] unexpected value: expected one of `ignore`, `upload`\n --> <file>:2:17"},
      {"[lsp]\ninlay-hints = 'off'", "[error] unexpected type: expected `table` but got `string`\n --> <file>:1:1"},
      {"include = 'a'", "[error] unexpected type: expected `array` but got `string`\n --> <file>:1:1"},
      {"exclude = ['a', 2]", "[error] unexpected type: expected `string` but got `integer`\n --> <file>:1:17"},
      {"std = ['a']", "[error] unexpected type: expected `string` but got `array`\n --> <file>:1:1"},
      {"[lsp.inlay-hints.ref]\ntoggle = 'ON'",
       "[error] unexpected value: expected one of `on`, `off`, `explicit`\n --> <file>:2:10"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

TEST(ConfSchema, AFailingKeyEndsDecoding) {
  Config c;
  auto status = decode_into(c, "[lint]\nstandard-library-package = 'loud'\n[lsp]\nedit = 'all'\n[format]\nline-width = 7\n");
  ASSERT_FALSE(status);
  EXPECT_EQ(c.lsp.edit, Edit::Project);
  EXPECT_EQ(c.format.line_width, 100u);
}

TEST(ConfSchema, IncludeIsReplacedAndExcludeAccumulates) {
  Config c;
  ASSERT_TRUE(decode_into(c, "include = ['a']\nexclude = ['a']\n[lsp]\ncompletion-limit = 9\n"));
  ASSERT_TRUE(decode_into(c, "include = ['b']\nexclude = ['b', 'c']\n[lsp]\nedit = 'external'\n"));
  EXPECT_EQ(strings(c.include), (std::vector<std::string>{"b"}));
  EXPECT_EQ(strings(c.exclude), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(c.lsp.completion_limit, 9u);
  EXPECT_EQ(c.lsp.edit, Edit::External);

  ASSERT_TRUE(decode_into(c, "include = []\n"));
  ASSERT_TRUE(c.include);
  EXPECT_TRUE(c.include->empty());

  // A bad element leaves the list as it was before the key.
  auto status = decode_into(c, "exclude = ['d', 2]\n");
  ASSERT_FALSE(status);
  EXPECT_EQ(strings(c.exclude), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ConfSchema, ListsAllocateOnTheDefaultResource) {
  const auto c = decode("exclude = ['x', 'y', 'z']\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->exclude->get_allocator().resource(), std::pmr::get_default_resource());
  EXPECT_GE(c->exclude->capacity(), 4u);  // reserved once, to a power of two
}

TEST(ConfSchema, EnumerationNamesRoundTrip) {
  EXPECT_EQ(toml::enum_name(Toggle::Explicit), "explicit");
  EXPECT_EQ(toml::enum_name(NameHintPreference::PreferRegular), "prefer-regular");
  EXPECT_EQ(toml::enum_from_name<CrashTelemAction>("upload"), CrashTelemAction::Upload);
  EXPECT_EQ(toml::enum_from_name<CrashTelemAction>("Upload"), std::nullopt);
  EXPECT_EQ(toml::enum_name(static_cast<Edit>(9)), "");
}

}  // namespace
}  // namespace vorlan::sysml::conf
