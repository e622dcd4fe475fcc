// Semantic tokens: the builder's encoding, result ids and deltas; the
// syntax-tree highlighter's positions; the KerML and SysML rules.
#include <gtest/gtest.h>

#include <gsl/narrow>
#include <string>
#include <vector>

#include "basic_ide/features/semantic_highlighting.hpp"
#include "basic_ide/features/semantic_tokens.hpp"
#include "ide_support.hpp"
#include "sysml.ide/semantic_highlighting.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::AbsoluteSemanticToken;
using vorlan::ide::DeltaSemanticToken;
using vorlan::ide::PositionEncoding;
using vorlan::ide::SemanticTokenModifiersSet;
using vorlan::ide::SemanticTokensBuilder;
using vorlan::ide::SemanticTokensBuildOptions;
using Data = std::vector<unsigned long long>;

std::pmr::memory_resource* heap() { return std::pmr::get_default_resource(); }

Data data_of(const protocol::lsp::SemanticTokens& tokens) { return {tokens.data.begin(), tokens.data.end()}; }

AbsoluteSemanticToken token(std::uint64_t line, std::uint64_t character, std::uint64_t length = 1) {
  return {line, character, length, 15, 0};
}

// -- Builder ---------------------------------------------------------------

TEST(IdeSemanticTokens, InOrderTokensAreDeltaEncoded) {
  SemanticTokensBuilder builder;
  builder.append(token(0, 4));
  builder.append(token(0, 10));
  builder.append(token(2, 3));
  const Data data = data_of(builder.build(heap()));
  ASSERT_EQ(data.size(), 15u);
  EXPECT_EQ((Data{data[0], data[1], data[5], data[6], data[10], data[11]}), (Data{0, 4, 0, 6, 2, 3}));
}

TEST(IdeSemanticTokens, AnOutOfOrderAppendSortsOnTheWayOut) {
  SemanticTokensBuilder builder;
  builder.append(token(2, 3));
  builder.append(token(0, 4));
  builder.append(token(0, 10));
  EXPECT_EQ(builder.absolute_tokens().size(), 3u);
  const auto delta = builder.delta_tokens();
  ASSERT_EQ(delta.size(), 3u);
  EXPECT_EQ(delta[0], (DeltaSemanticToken{0, 4, 1, 15, 0}));
  EXPECT_EQ(delta[1], (DeltaSemanticToken{0, 6, 1, 15, 0}));
  EXPECT_EQ(delta[2], (DeltaSemanticToken{2, 3, 1, 15, 0}));
  // Appends after the sort continue after the last sorted token.
  builder.append(token(2, 7));
  EXPECT_EQ(builder.delta_tokens().back(), (DeltaSemanticToken{0, 4, 1, 15, 0}));
  const auto absolute = builder.absolute_tokens();
  EXPECT_EQ(absolute.back(), token(2, 7));
}

TEST(IdeSemanticTokens, TheSameStartStaysInOrder) {
  SemanticTokensBuilder builder;
  builder.append(token(1, 2));
  builder.append(token(1, 2));
  EXPECT_EQ(builder.delta_tokens()[1], (DeltaSemanticToken{0, 0, 1, 15, 0}));
}

TEST(IdeSemanticTokens, AnEmptyBuildHasAnIdAndNoData) {
  SemanticTokensBuilder builder;
  const auto tokens = builder.build(heap());
  ASSERT_TRUE(tokens.resultId);
  EXPECT_EQ(std::string_view(*tokens.resultId), std::to_string(builder.id()));
  EXPECT_TRUE(tokens.data.empty());
}

/// A full build of `before`, then a delta request naming that result with
/// `after` as the new tokens.
vorlan::ide::SemanticTokensResult delta_after(const std::vector<AbsoluteSemanticToken>& before,
                                              const std::vector<AbsoluteSemanticToken>& after) {
  SemanticTokensBuilder builder;
  for (const auto& t : before) builder.append(t);
  const auto full = builder.build(heap());
  builder.previous_result(std::string_view(*full.resultId));
  for (const auto& t : after) builder.append(t);
  return builder.build_edits(heap());
}

TEST(IdeSemanticTokens, DeltasAgainstTheNamedResult) {
  const std::vector<AbsoluteSemanticToken> base{token(0, 0), token(1, 2), token(3, 1)};
  {
    const auto same = delta_after(base, base);
    const auto* delta = std::get_if<protocol::lsp::SemanticTokensDelta>(&same);
    ASSERT_NE(delta, nullptr);
    EXPECT_TRUE(delta->edits.empty());
  }
  {
    auto grown = base;
    grown.push_back(token(4, 0, 3));
    const auto result = delta_after(base, grown);
    const auto* delta = std::get_if<protocol::lsp::SemanticTokensDelta>(&result);
    ASSERT_NE(delta, nullptr);
    ASSERT_EQ(delta->edits.size(), 1u);
    EXPECT_EQ(delta->edits[0].start, 15u);
    EXPECT_EQ(delta->edits[0].deleteCount, 0u);
    ASSERT_TRUE(delta->edits[0].data);
    EXPECT_EQ((Data(delta->edits[0].data->begin(), delta->edits[0].data->end())), (Data{1, 0, 3, 15, 0}));
  }
  {
    auto shrunk = base;
    shrunk.pop_back();
    const auto result = delta_after(base, shrunk);
    const auto* delta = std::get_if<protocol::lsp::SemanticTokensDelta>(&result);
    ASSERT_NE(delta, nullptr);
    ASSERT_EQ(delta->edits.size(), 1u);
    EXPECT_EQ(delta->edits[0].start, 10u);
    EXPECT_EQ(delta->edits[0].deleteCount, 5u);
    EXPECT_FALSE(delta->edits[0].data);
  }
}

TEST(IdeSemanticTokens, AnUnknownIdAfterADeltaAnswersFullTokens) {
  SemanticTokensBuilder builder;
  builder.append(token(0, 0));
  const auto full = builder.build(heap());
  builder.previous_result(std::string_view(*full.resultId));
  builder.append(token(0, 0));
  builder.append(token(1, 0));
  const auto delta = builder.build_edits(heap());
  ASSERT_TRUE(std::holds_alternative<protocol::lsp::SemanticTokensDelta>(delta));
  // The client names a result this builder did not give last: its base is
  // unknown, so only full tokens are right.
  builder.previous_result(builder.id() + 1);
  builder.append(token(2, 0));
  const auto answer = builder.build_edits(heap());
  ASSERT_TRUE(std::holds_alternative<protocol::lsp::SemanticTokens>(answer));
  EXPECT_EQ(data_of(std::get<protocol::lsp::SemanticTokens>(answer)), (Data{2, 0, 1, 15, 0}));
}

struct IdTextCase {
  const char* text;
  bool matches;
};

TEST(IdeSemanticTokens, ResultIdTexts) {
  EXPECT_EQ(vorlan::ide::parse_result_id("42abc"), 42u);
  EXPECT_EQ(vorlan::ide::parse_result_id("18446744073709551615"), 18446744073709551615ULL);
  for (const char* bad : {"", "x1", "99999999999999999999", "-1", " 1"}) {
    EXPECT_FALSE(vorlan::ide::parse_result_id(bad)) << bad;
    SemanticTokensBuilder builder;
    builder.append(token(0, 0));
    (void)builder.build(heap());
    builder.previous_result(std::string_view(bad));
    EXPECT_FALSE(builder.can_build_edits()) << bad;
    EXPECT_TRUE(builder.delta_tokens().empty());
  }
  SemanticTokensBuilder builder;
  const std::string current = std::to_string(builder.id()) + "abc";
  builder.previous_result(std::string_view(current));
  EXPECT_TRUE(builder.can_build_edits());
}

TEST(IdeSemanticTokens, EveryPreviousResultDrawsANewId) {
  SemanticTokensBuilder builder;
  std::uint64_t last = builder.id();
  for (int i = 0; i < 4; ++i) {
    builder.previous_result(i % 2 == 0 ? builder.id() : builder.id() ^ 1);
    EXPECT_NE(builder.id(), last);
    last = builder.id();
  }
}

TEST(IdeSemanticTokens, ModifierTextForm) {
  EXPECT_EQ(vorlan::ide::to_string(SemanticTokenModifiersSet().set(0).set(2)), "0b101");
  EXPECT_THROW((void)vorlan::ide::to_string(SemanticTokenModifiersSet().set(40)), std::overflow_error);
}

// -- Highlighting ----------------------------------------------------------

struct Token {
  std::string text;
  std::uint64_t type;
  std::uint64_t modifiers;
};

std::vector<AbsoluteSemanticToken> absolute_of(const BasicDocument& document, SemanticTokensBuildOptions options) {
  SemanticTokensBuilder builder;
  const auto root = vorlan::ide::syntax_root(document);
  EXPECT_TRUE(root);
  EXPECT_NE(vorlan::ide::build_full_semantic_tokens(builder, document, highlighter_for(root->language()), options),
            nullptr);
  const auto tokens = builder.absolute_tokens();
  return {tokens.begin(), tokens.end()};
}

/// UTF-8 tokens with the text they cover.
std::vector<Token> tokens_of(const BasicDocument& document) {
  const std::string_view text = testing::text_of(document);
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') starts.push_back(i + 1);
  }
  std::vector<Token> out;
  for (const auto& t : absolute_of(document, {PositionEncoding::utf8, true})) {
    out.push_back({std::string(text.substr(starts[t.line] + t.character, t.length)), t.type, t.modifiers});
  }
  return out;
}

/// The `nth` token with this text; type 99 when there is none.
Token find_token(const std::vector<Token>& tokens, std::string_view text, std::size_t nth = 0) {
  for (const Token& t : tokens) {
    if (t.text == text && nth-- == 0) return t;
  }
  return {std::string(text), 99, 0};
}

constexpr std::uint64_t bit(unsigned b) { return std::uint64_t{1} << b; }

struct HighlightCase {
  const char* name;
  const char* text;
  const char* token;
  std::size_t nth;
  std::uint64_t type;  ///< 99: no token
  std::uint64_t modifiers;
  bool kerml = false;
};

class IdeHighlighting : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(IdeHighlighting, Token) {
  const HighlightCase& c = GetParam();
  const TextBuildResult result = build_document_from_text(c.text, testing::library_build().options(c.kerml));
  const Token t = find_token(tokens_of(*result.document), c.token, c.nth);
  EXPECT_EQ(t.type, c.type) << c.token;
  if (c.type != 99) {
    EXPECT_EQ(t.modifiers, c.modifiers) << c.token;
  }
}

constexpr const char* calc = "package P { attribute a = if true ? 1 else 2; attribute b = not true; "
                             "attribute c = (1, 2)->select {in x; x > 1}; }";

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeHighlighting,
    ::testing::Values(
        HighlightCase{"KermlIfIsAnOperator", "package P { feature a = if true ? 1 else 2; }", "if", 0, 21, 0, true},
        HighlightCase{"KermlElseIsAnOperator", "package P { feature a = if true ? 1 else 2; }", "else", 0, 21, 0, true},
        HighlightCase{"SysmlIfInAnExpression", calc, "if", 0, 21, 0},
        HighlightCase{"SysmlNotInAnExpression", calc, "not", 0, 21, 0},
        HighlightCase{"SysmlGreaterInSelect", calc, ">", 0, 21, 0},
        HighlightCase{"SysmlIfAction", "action def A { first start; if true then done; }", "if", 0, 15, 0},
        HighlightCase{"FatArrowHasNoToken", "package P { attribute a = true => false; }", "=>", 0, 99, 0},
        HighlightCase{"AndIsAnOperator", "package P { attribute a = true and false; }", "and", 0, 21, 0},
        HighlightCase{"ImpliesIsAnOperator", "package P { attribute a = true implies false; }", "implies", 0, 21, 0},
        HighlightCase{"IstypeIsAnOperator", "package P { attribute a = 1 istype ScalarValues::Integer; }", "istype",
                      0, 21, 0},
        HighlightCase{"AsIsAnOperator", "package P { attribute a = 1 as ScalarValues::Integer; }", "as", 0, 21, 0},
        HighlightCase{"TrueIsAKeyword", "package P { attribute a = true; }", "true", 0, 15, 0},
        HighlightCase{"NullIsAKeyword", "package P { attribute a = null; }", "null", 0, 15, 0},
        HighlightCase{"AssignIsAnOperator", "package P { attribute a := 1; }", ":=", 0, 21, 0},
        HighlightCase{"RangeIsAnOperator", "package P { attribute a[0..1]; }", "..", 0, 21, 0},
        HighlightCase{"CommaIsAnOperator", calc, ",", 0, 21, 0},
        HighlightCase{"ArrowIsAnOperator", calc, "->", 0, 21, 0},
        HighlightCase{"ColonHasNoToken", "package P { part def D; part p : D; }", ":", 0, 99, 0},
        HighlightCase{"SemicolonHasNoToken", "package P { part def D; }", ";", 0, 99, 0},
        HighlightCase{"BraceHasNoToken", "package P { part def D; }", "{", 0, 99, 0},
        HighlightCase{"SpecializesHasNoToken", "package P { part def D; part def E :> D; }", ":>", 0, 99, 0},
        HighlightCase{"StringLiteral", "package P { attribute a = \"x\"; }", "\"x\"", 0, 18, 0},
        HighlightCase{"NumberLiteral", "package P { attribute a = 12; }", "12", 0, 19, 0},
        HighlightCase{"KeywordPart", "package P { part def D; }", "part", 0, 15, 0},
        HighlightCase{"AbstractPartDefName", "package P { abstract part def D; part d : D; }", "D", 0, 5,
                      bit(0) | bit(5)},
        HighlightCase{"AbstractPartDefReference", "package P { abstract part def D; part d : D; }", "D", 1, 5,
                      bit(5)},
        HighlightCase{"DirectedAttribute", "part def D { in attribute x; }", "x", 0, 7, bit(0)},
        HighlightCase{"ConstantIsReadonly", "part def D { constant attribute x = 1; }", "x", 0, 8,
                      bit(0) | bit(2)},
        HighlightCase{"PackageFeatureIsStatic", "package P { attribute x; }", "x", 0, 8, bit(0) | bit(3)},
        HighlightCase{"LibraryName", "package P { attribute x : ScalarValues::Real; }", "Real", 0, 1, bit(9)},
        HighlightCase{"UnresolvedQualifier", "package P { part p : Missing::Thing; }", "Missing", 0, 0, 0},
        HighlightCase{"UnresolvedFunction", "package P { attribute a = nothing(1); }", "nothing", 0, 12, 0}),
    [](const ::testing::TestParamInfo<HighlightCase>& info) { return std::string(info.param.name); });

TEST(IdeHighlightingPositions, WideCharactersCountPerEncoding) {
  const std::string text = "package P { doc /* \xF0\x9F\x98\x80 */ part x; }";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  const std::size_t x = text.find("x;");
  const auto character_of_x = [&](PositionEncoding encoding) {
    const auto tokens = absolute_of(*result.document, {encoding, false});
    return tokens.empty() ? std::uint64_t{0} : tokens.back().character;
  };
  EXPECT_EQ(character_of_x(PositionEncoding::utf8), x);
  EXPECT_EQ(character_of_x(PositionEncoding::utf16), x - 2);
  EXPECT_EQ(character_of_x(PositionEncoding::utf32), x - 3);
}

TEST(IdeHighlightingPositions, CountingUnits) {
  using vorlan::ide::count_units;
  EXPECT_EQ(count_units("\xF0\x9F\x98\x80", PositionEncoding::utf16), 2u);
  EXPECT_EQ(count_units("\xF0\x9F\x98\x80", PositionEncoding::utf32), 1u);
  EXPECT_EQ(count_units("\xF0\x9F\x98\x80", PositionEncoding::utf8), 4u);
  EXPECT_EQ(count_units("a\xFFz", PositionEncoding::utf16), 3u);
  EXPECT_EQ(count_units("\xE2\x82", PositionEncoding::utf32), 1u);
}

TEST(IdeHighlightingPositions, MultiLineCommentsSplitUnlessTheClientTakesThem) {
  const std::string text = "package P {\n  //* one\n  two\n */\n}\n";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  std::vector<AbsoluteSemanticToken> comments;
  for (const auto& t : absolute_of(*result.document, {PositionEncoding::utf16, false})) {
    if (t.type == 17) comments.push_back(t);
  }
  ASSERT_EQ(comments.size(), 3u);
  EXPECT_EQ(comments[0], (AbsoluteSemanticToken{1, 2, 7, 17, 0}));
  EXPECT_EQ(comments[1], (AbsoluteSemanticToken{2, 0, 5, 17, 0}));
  EXPECT_EQ(comments[2], (AbsoluteSemanticToken{3, 0, 3, 17, 0}));
  comments.clear();
  for (const auto& t : absolute_of(*result.document, {PositionEncoding::utf16, true})) {
    if (t.type == 17) comments.push_back(t);
  }
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0], (AbsoluteSemanticToken{1, 2, 17, 17, 0}));
}

TEST(IdeHighlightingPositions, MissingTokensGetNone) {
  const std::string text = "package P { part def D }";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  for (const auto& t : absolute_of(*result.document, {PositionEncoding::utf8, true})) EXPECT_GT(t.length, 0u);
}

std::vector<AbsoluteSemanticToken> range_tokens(const BasicDocument& document, RangeUtf8 range) {
  SemanticTokensBuilder builder;
  EXPECT_NE(vorlan::ide::build_range_semantic_tokens(builder, document, sysml_highlighter(), range,
                                                     {PositionEncoding::utf8, true}),
            nullptr);
  const auto tokens = builder.absolute_tokens();
  return {tokens.begin(), tokens.end()};
}

TEST(IdeHighlightingPositions, Ranges) {
  const std::string text = "package P {\n  part def Alpha;\n  part beta : Alpha;\n}\n";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  const auto all = absolute_of(*result.document, {PositionEncoding::utf8, true});
  EXPECT_EQ(range_tokens(*result.document, {{40, 0}, {41, 0}}), all);
  // Over "part beta": the declaration's node, its tokens outside the range
  // included.
  const auto declaration = range_tokens(*result.document, {{2, 3}, {2, 8}});
  ASSERT_EQ(declaration.size(), 3u);
  EXPECT_EQ(declaration.front().line, 2u);
  EXPECT_EQ(declaration.front().character, 2u);
  EXPECT_EQ(declaration.back().character, 14u);
  const auto one = range_tokens(*result.document, {{1, 12}, {1, 13}});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].character, 11u);
  // A start after the end is an empty range at the start; a start beyond 32
  // bits fails the request and leaves the builder usable.
  EXPECT_EQ(range_tokens(*result.document, {{1, 13}, {1, 12}}).size(), 1u);
  SemanticTokensBuilder builder;
  EXPECT_THROW((void)vorlan::ide::build_range_semantic_tokens(builder, *result.document, sysml_highlighter(),
                                                               {{std::uint64_t{1} << 32, 0}, {0, 0}}, {}),
               gsl::narrowing_error);
  EXPECT_NE(vorlan::ide::build_full_semantic_tokens(builder, *result.document, sysml_highlighter(), {}), nullptr);
  EXPECT_FALSE(builder.delta_tokens().empty());
}

TEST(IdeHighlightingPositions, ATreeWithoutItsTextGivesNoTokens) {
  TextBuildResult result = build_document_from_text("package P;", testing::library_build().options(false));
  const shared_text_document_t text = result.document->text_document();
  result.document->set_text_document(nullptr);
  SemanticTokensBuilder builder;
  EXPECT_NE(vorlan::ide::build_full_semantic_tokens(builder, *result.document, sysml_highlighter(), {}), nullptr);
  EXPECT_TRUE(builder.delta_tokens().empty());
  result.document->set_text_document(text);
}

TEST(IdeHighlightingPositions, ADeltaRequestWithAnUnreadableIdAnswersNothing) {
  const TextBuildResult result = build_document_from_text("package P;", testing::library_build().options(false));
  SemanticTokensBuilder builder;
  EXPECT_EQ(vorlan::ide::build_delta_semantic_tokens(builder, *result.document, sysml_highlighter(),
                                                     std::string_view("abc"), {}),
            nullptr);
}

}  // namespace
}  // namespace vorlan::sysml::ide
