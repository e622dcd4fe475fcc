// Completion: the engine (token seek, keywords of the parse state, prefix,
// fuzzy filter, pages) and the SysML names (scopes, qualification, quoting,
// sort texts, limit, import filters, resolve).
#include <gtest/gtest.h>

#include <gsl/narrow>
#include <string>
#include <vector>

#include "basic_ide/features/completion.hpp"
#include "ide_support.hpp"
#include "sema/evaluator.hpp"
#include "sysml.ide/completion.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::BasicCompletion;
using vorlan::ide::CompletionRequest;
using Item = protocol::lsp::CompletionItem;

struct Answer {
  std::optional<protocol::lsp::CompletionList> list;
  protocol::Position at;

  [[nodiscard]] const Item* find(std::string_view label, std::size_t nth = 0) const {
    if (!list) return nullptr;
    for (const Item& item : list->items) {
      if (item.label == label && nth-- == 0) return &item;
    }
    return nullptr;
  }
  [[nodiscard]] bool has(std::string_view label) const { return find(label) != nullptr; }
  [[nodiscard]] std::size_t names() const {
    std::size_t n = 0;
    for (const Item& item : list->items) n += item.sortText && *item.sortText != "1";
    return n;
  }
};

protocol::Position position_of(std::string_view text, std::size_t at) {
  protocol::Position p;
  for (std::size_t i = 0; i < at; ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.character = 0;
    } else {
      ++p.character;
    }
  }
  return p;
}

/// Completes at the `|` of `marked` (removed before the build).
Answer complete_at(BasicCompletion& engine, std::string_view marked, bool kerml = false) {
  std::string text(marked);
  const std::size_t at = text.find('|');
  EXPECT_NE(at, std::string::npos);
  text.erase(at, 1);
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(kerml));
  Answer answer;
  answer.at = position_of(text, at);
  CompletionRequest request;
  request.position = answer.at;
  answer.list = engine.complete(*result.document, request, nullptr, {});
  return answer;
}

Answer complete_at(std::string_view marked, CompletionOptions options = {}) {
  const auto engine = make_completion(std::move(options));
  return complete_at(*engine, marked, options.kerml);
}

std::uint64_t edit_start(const Item& item) { return std::get<protocol::TextEdit>(item.textEdit).range.start.character; }
std::string_view edit_text(const Item& item) { return std::get<protocol::TextEdit>(item.textEdit).newText; }

// -- Engine ----------------------------------------------------------------

TEST(IdeCompletion, APartlyTypedKeyword) {
  const Answer answer = complete_at("package P {\n  pa|\n}\n");
  ASSERT_TRUE(answer.list);
  const Item* part = answer.find("part");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->kind, protocol::lsp::CompletionItemKind::Keyword);
  EXPECT_EQ(part->sortText, "1");
  EXPECT_EQ(edit_start(*part), answer.at.character - 2);
  EXPECT_EQ(edit_text(*part), "part");
  EXPECT_FALSE(answer.has("attribute"));
}

TEST(IdeCompletion, AfterASpaceThePrefixIsEmpty) {
  const Answer answer = complete_at("package P {\n  part def D;\n  | \n}\n");
  ASSERT_TRUE(answer.list);
  const Item* part = answer.find("part");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(edit_start(*part), answer.at.character);
  EXPECT_TRUE(answer.has("attribute"));
  EXPECT_TRUE(answer.has("D"));
}

TEST(IdeCompletion, AKeywordIsProposedOnce) {
  const Answer answer = complete_at("package P {\n  |\n}\n");
  ASSERT_TRUE(answer.list);
  std::vector<std::string_view> labels;
  for (const Item& item : answer.list->items) {
    if (item.sortText == "1") labels.push_back(item.label);
  }
  EXPECT_FALSE(labels.empty());
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end()), labels.end());
}

TEST(IdeCompletion, TheStartOfADocumentAfterAComment) {
  const Answer answer = complete_at("// note\n\n|package P;\n");
  ASSERT_TRUE(answer.list);
  EXPECT_TRUE(answer.has("package"));
}

TEST(IdeCompletion, InsideACommentNoList) {
  EXPECT_FALSE(complete_at("package P {\n  // a no|te\n}\n").list);
}

TEST(IdeCompletion, FuzzyFilter) {
  using vorlan::ide::fuzzy_matches;
  EXPECT_TRUE(fuzzy_matches("PartDefinition", "pd"));
  EXPECT_FALSE(fuzzy_matches("PartDefinition", "art"));
  EXPECT_TRUE(fuzzy_matches("my_def", "def"));
  EXPECT_TRUE(fuzzy_matches("partDef", "de"));
  EXPECT_TRUE(fuzzy_matches("anything", ""));
}

TEST(IdeCompletion, Prefixes) {
  using vorlan::ide::completion_prefix;
  EXPECT_EQ(completion_prefix("a x1", 2, 4, 4), "x1");
  EXPECT_EQ(completion_prefix("a 42", 2, 4, 4), "");
  EXPECT_EQ(completion_prefix("a ::", 2, 4, 4), "");
  EXPECT_EQ(completion_prefix("a pa", 2, 4, 3), "p");
  EXPECT_EQ(completion_prefix("a pa ", 2, 4, 5), "");
  EXPECT_EQ(completion_prefix("ab", 5, 6, 1), "");
}

TEST(IdeCompletion, ManyItemsUseSeveralPages) {
  std::string text = "package P {\n";
  for (int i = 0; i < 600; ++i) text += fmt::format("  part p{};\n", i);
  text += "  part x : |shown;\n}\n";
  CompletionOptions options;
  options.limit = 0;
  const Answer answer = complete_at(text, options);
  ASSERT_TRUE(answer.list);
  EXPECT_GE(answer.names(), 600u);
  EXPECT_TRUE(answer.has("p0"));
  EXPECT_TRUE(answer.has("p599"));
}

TEST(IdeCompletion, PositionsBeyond32BitsFailAndTheEngineStaysUsable) {
  const auto engine = make_completion({});
  const TextBuildResult result = build_document_from_text("package P;\n", testing::library_build().options(false));
  CompletionRequest request;
  request.position = {std::uint64_t{1} << 32, 0};
  EXPECT_THROW((void)engine->complete(*result.document, request, nullptr, {}), gsl::narrowing_error);
  request.position = {0, 0};
  EXPECT_TRUE(engine->complete(*result.document, request, nullptr, {}));
  // At the very end, on an empty document: answers, no crash.
  request.position = {1, 0};
  EXPECT_TRUE(engine->complete(*result.document, request, nullptr, {}));
  const TextBuildResult empty = build_document_from_text("", testing::library_build().options(false));
  request.position = {0, 0};
  EXPECT_TRUE(engine->complete(*empty.document, request, nullptr, {}));
}

TEST(IdeCompletion, CancelledRequestsAnswerNothing) {
  const auto engine = make_completion({});
  const TextBuildResult result = build_document_from_text("package P;\n", testing::library_build().options(false));
  std::stop_source source;
  source.request_stop();
  EXPECT_FALSE(engine->complete(*result.document, {}, nullptr, source.get_token()));
}

// -- SysML names -----------------------------------------------------------

TEST(IdeCompletion, NamesComeInnermostFirst) {
  const Answer answer = complete_at("package Outer {\n  part def Alpha;\n  package Inner {\n    part def Also;\n"
                                    "    part a : Al|\n  }\n}\n");
  ASSERT_TRUE(answer.list);
  const Item* also = answer.find("Also");
  const Item* alpha = answer.find("Alpha");
  ASSERT_NE(also, nullptr);
  ASSERT_NE(alpha, nullptr);
  EXPECT_EQ(also->sortText, "0000");
  EXPECT_LT(*also->sortText, *alpha->sortText);
  EXPECT_TRUE(also->data && also->data->is_object());
  // Keywords sort between 0999 and 1000.
  EXPECT_LT(std::string_view("0999"), "1");
  EXPECT_LT(std::string_view("1"), "1000");
}

TEST(IdeCompletion, AfterAQualifierPublicMembersOnly) {
  const Answer answer = complete_at("package Q {\n  part def Shown;\n  private part def Hidden;\n}\n"
                                    "package P {\n  part def Local;\n  part x : Q::|Shown;\n}\n");
  ASSERT_TRUE(answer.list);
  EXPECT_TRUE(answer.has("Shown"));
  EXPECT_FALSE(answer.has("Hidden"));
  EXPECT_FALSE(answer.has("Local"));
  EXPECT_FALSE(answer.list->isIncomplete);
}

TEST(IdeCompletion, AnUnresolvedQualifierFallsBackToVisibleNames) {
  const Answer answer = complete_at("package P {\n  part def Local;\n  part x : Nowhere::|\n}\n");
  ASSERT_TRUE(answer.list);
  EXPECT_TRUE(answer.has("Local"));
}

TEST(IdeCompletion, QuotingEdits) {
  const Answer plain = complete_at("package P {\n  part 'part';\n  part x : pa|\n}\n");
  ASSERT_TRUE(plain.list);
  const Item* quoted = plain.find("part");
  ASSERT_NE(quoted, nullptr);
  EXPECT_EQ(quoted->sortText, "0000");
  EXPECT_EQ(edit_text(*quoted), "'part'");
  const Answer typed = complete_at("package P {\n  part 'part';\n  part x : 'pa|\n}\n");
  ASSERT_TRUE(typed.list);
  const Item* closing = typed.find("part");
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(edit_text(*closing), "part'");
  EXPECT_EQ(edit_start(*closing), typed.at.character - 2);
}

TEST(IdeCompletion, AliasesNamesAndTheContextElement) {
  const Answer answer = complete_at("package P {\n  part def B;\n  alias A for B;\n  part def <s> Long;\n"
                                    "  part self_ref : |A;\n}\n");
  ASSERT_TRUE(answer.list);
  const Item* alias = answer.find("A");
  const Item* target = answer.find("B");
  ASSERT_NE(alias, nullptr);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(alias->kind, target->kind);
  EXPECT_TRUE(answer.has("Long"));
  EXPECT_TRUE(answer.has("s"));
  EXPECT_FALSE(answer.has("self_ref"));
}

TEST(IdeCompletion, TheLimitStopsTheWalk) {
  std::string text = "package P {\n";
  for (int i = 0; i < 300; ++i) text += fmt::format("  part p{};\n", i);
  text += "  part x : p|\n}\n";
  const Answer limited = complete_at(text, CompletionOptions{});
  ASSERT_TRUE(limited.list);
  EXPECT_TRUE(limited.list->isIncomplete);
  EXPECT_GE(limited.names(), 256u);
  EXPECT_LE(limited.names(), 257u);
  CompletionOptions unlimited;
  unlimited.limit = 0;  // no limit, not "stop at once"
  const Answer all = complete_at(text, unlimited);
  ASSERT_TRUE(all.list);
  EXPECT_GE(all.names(), 300u);
  EXPECT_FALSE(all.list->isIncomplete);
}

/// Hides every candidate named "hidden".
class HidingEvaluator final : public sema::Evaluator {
 public:
  [[nodiscard]] bool available() const noexcept override { return true; }
  [[nodiscard]] std::optional<sema::EvaluatedValue> evaluate_expression(const Expression&,
                                                                        const sema::EvaluationInput&,
                                                                        sema::EvaluationReporter) const override {
    return std::nullopt;
  }
  [[nodiscard]] bool evaluate_filter_conditions(const Element& target, std::span<const Expression* const>,
                                                const stdlib::Cached*, sema::EvaluationReporter) const override {
    const auto name = target.name();
    return !(name && name->view() == "hidden");
  }
};

TEST(IdeCompletion, AFalseImportFilterHidesTheMember) {
  const char* text = "package Q {\n  part hidden;\n  part shown;\n}\npackage P {\n  import Q::*[true];\n"
                     "  part x : |shown;\n}\n";
  CompletionOptions options;
  options.evaluator = std::make_shared<HidingEvaluator>();
  const Answer filtered = complete_at(text, options);
  ASSERT_TRUE(filtered.list);
  EXPECT_TRUE(filtered.has("shown"));
  EXPECT_FALSE(filtered.has("hidden"));
  const Answer unfiltered = complete_at(text);
  EXPECT_TRUE(unfiltered.has("hidden"));
}

TEST(IdeCompletion, AnUnresolvedInvocationCompletes) {
  const Answer answer = complete_at("package P {\n  attribute a = nothing(|);\n}\n");
  EXPECT_TRUE(answer.list);
}

TEST(IdeCompletion, ResolveWithoutDocumentsIsEmpty) {
  const auto engine = make_completion({});
  const auto resolution = engine->resolve(boost::json::value(), {});
  EXPECT_TRUE(std::holds_alternative<std::monostate>(resolution.documentation));
}

// -- Library ---------------------------------------------------------------

TEST(IdeCompletionLibrary, MembersOfObjectsInParts) {
  const SysMLDocument* parts = testing::library_document("Systems Library/Parts.sysml");
  ASSERT_NE(parts, nullptr);
  const auto engine = make_completion({});
  CompletionRequest request;
  request.position = {7, 25};
  const auto list = engine->complete(*parts, request, nullptr, {});
  ASSERT_TRUE(list);
  const auto find = [&](std::string_view label) -> const Item* {
    for (const Item& item : list->items) {
      if (item.label == label) return &item;
    }
    return nullptr;
  };
  ASSERT_NE(find("Object"), nullptr);
  EXPECT_EQ(find("Object")->kind, static_cast<protocol::lsp::CompletionItemKind>(22));
  ASSERT_NE(find("LinkObject"), nullptr);
  EXPECT_EQ(find("LinkObject")->kind, static_cast<protocol::lsp::CompletionItemKind>(22));
  ASSERT_NE(find("objects"), nullptr);
  EXPECT_EQ(find("objects")->kind, static_cast<protocol::lsp::CompletionItemKind>(6));
  EXPECT_NE(find("Body"), nullptr);
  EXPECT_EQ(find("Anything"), nullptr);
  EXPECT_EQ(find("Occurrence"), nullptr);
  EXPECT_EQ(find("isEmpty"), nullptr);
  EXPECT_FALSE(list->isIncomplete);
}

}  // namespace
}  // namespace vorlan::sysml::ide
