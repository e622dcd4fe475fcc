// The LSP enumerations: string-valued ones by their wire names, numeric ones
// by their numbers, one byte each.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

template <typename Enumeration>
struct EnumerationRow {
  std::string_view input;
  int value = 0;           // the enumerator read (when the read succeeds)
  bool fails = false;
  error expected{};        // the JSON library's enumerator (located by the library)
};

template <typename Enumeration>
void run_enumeration(std::initializer_list<EnumerationRow<Enumeration>> rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.input));
    auto read = json::try_value_to<Enumeration>(json::parse(row.input));
    if (row.fails) {
      ASSERT_FALSE(read);
      EXPECT_EQ(mismatch(read.error(), library(row.expected)), "");
    } else {
      ASSERT_TRUE(read) << read.error().what();
      EXPECT_EQ(static_cast<int>(*read), row.value);
    }
  }
}

TEST(LspEnumerations, StringValuedNamesMatchWhole) {
  run_enumeration<CodeActionKind>({
      {R"("source.organizeImports")", 7},
      {R"("refactor.rewrite")", 5},
      {R"("")", 0},
      {R"("quickfix")", 1},
      {R"("quickfix.custom")", 0},
      {R"("REFACTOR")", 0},
      {"1", 0, true, error::not_string},
      {"null", 0, true, error::not_string},
  });
  run_enumeration<FailureHandlingKind>({{R"("textOnlyTransactional")", 2}, {R"("undo")", 3}, {R"("")", 0}});
  run_enumeration<MarkupKind>({{R"("markdown")", 1}, {R"("Markdown")", 0}, {"1", 0, true, error::not_string}});
  run_enumeration<PositionEncodingKind>({{R"("utf-16")", 1}, {R"("utf-32")", 2}, {R"("latin-1")", 0}});
  run_enumeration<SemanticTokenTypes>({{R"("decorator")", 22}, {R"("mySpecialType")", 0}});
  run_enumeration<MonikerKind>({{R"("unknown")", 0}, {R"("local")", 2}});
  run_enumeration<TokenFormat>({{R"("relative")", 0}, {R"("absolute")", 0}});
}

TEST(LspEnumerations, NumericValuesAreBytes) {
  run_enumeration<SymbolKind>({
      {"0", 0},
      {"200", 200},
      {"2.0", 2},
      {"26", 26},
      {"256", 0, true, error::not_exact},
      {"-1", 0, true, error::not_exact},
      {"2.5", 0, true, error::not_exact},
      {R"("5")", 0, true, error::not_number},
      {"null", 0, true, error::not_number},
  });
  run_enumeration<WatchKind>({{"7", 7}});
}

TEST(LspEnumerations, Writing) {
  EXPECT_EQ(text(json::value_from(static_cast<MonikerKind>(3))), R"("unknown")");
  EXPECT_EQ(text(json::value_from(CodeActionKind::Empty)), R"("")");
  EXPECT_EQ(text(json::value_from(CodeActionKind::SourceFixAll)), R"("source.fixAll")");
  EXPECT_EQ(text(json::value_from(PositionEncodingKind::UTF16)), R"("utf-16")");
  const json::value kind = json::value_from(SymbolKind::Class);
  EXPECT_TRUE(kind.is_uint64());
  EXPECT_EQ(kind.as_uint64(), 5u);
  EXPECT_EQ(text(json::value_from(static_cast<WatchKind>(7))), "7");
  EXPECT_EQ(wire_name(FoldingRangeKind::Imports), "imports");
  EXPECT_EQ(wire_name(static_cast<FoldingRangeKind>(9)), "unknown");
  static_assert(sizeof(SymbolKind) == 1 && sizeof(CodeActionKind) == 1);
}

TEST(LspEnumerations, NameLookupSkipsUnknownNames) {
  // What the position-encoding negotiation and the code-action filter use:
  // an unknown name is no enumerator at all.
  EXPECT_EQ(enumerator_named<PositionEncodingKind>("utf-16"), PositionEncodingKind::UTF16);
  EXPECT_EQ(enumerator_named<PositionEncodingKind>("utf-7"), std::nullopt);
  EXPECT_EQ(enumerator_named<PositionEncodingKind>("UTF-8"), std::nullopt);
  EXPECT_EQ(enumerator_named<CodeActionKind>(""), CodeActionKind::Empty);
  EXPECT_EQ(enumerator_named<CodeActionKind>("quickfix.custom"), std::nullopt);
  EXPECT_EQ(enumerator_named<CodeActionKind>("source.fixAll"), CodeActionKind::SourceFixAll);
}

TEST(LspEnumerations, InRecords) {
  run({
      {"GeneralClientCapabilities", R"({"positionEncodings":["utf-8","utf-7"]})",
       R"({"positionEncodings":["utf-8","utf-8"]})"},
      {"WorkspaceEditClientCapabilities", R"({"resourceOperations":["create","move"],"failureHandling":"undo"})",
       R"({"resourceOperations":["create","create"],"failureHandling":"undo"})"},
      {"FileOperationPattern", R"({"glob":"*","matches":"folder"})", R"({"glob":"*","matches":"folder"})"},
      {"FileOperationPattern", R"({"glob":"*","matches":1})", library(error::not_string)},
      {"CodeActionContext", R"({"diagnostics":[],"only":["quickfix.x"],"triggerKind":2})",
       R"({"diagnostics":[],"only":[""],"triggerKind":2})"},
  });
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
