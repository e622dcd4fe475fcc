// Arrays, optional and boxed values; the in-memory form of the records; and
// records nested as deep as models go.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory_resource>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "json_table.hpp"
#include "protocol.lsp/types.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::protocol::lsp::testing {
namespace {

using json::error;

TEST(LspArraysAndOptionals, Arrays) {
  run({
      {"SemanticTokens", R"({"data":[1,2.0,18446744073709551615]})", R"({"data":[1,2,18446744073709551615]})"},
      {"SemanticTokens", R"({"data":[-1]})", library(error::not_exact)},
      {"SemanticTokens", R"({"data":[1.5]})", library(error::not_exact)},
      {"SemanticTokens", R"({"data":["1"]})", library(error::not_number)},
      {"SemanticTokens", R"({"data":[true]})", library(error::not_number)},
      {"SemanticTokens", R"({"data":null})", ours(error::not_array)},
      {"SemanticTokens", R"({"data":{}})", ours(error::not_array)},
      {"SemanticTokens", R"({"data":"x"})", ours(error::not_array)},
      {"SemanticTokensLegend", R"({"tokenTypes":["a",1],"tokenModifiers":[]})", ours(error::not_string)},
      {"SignatureHelpOptions", R"({"triggerCharacters":null})", "{}"},
      {"SignatureHelpOptions", R"({"triggerCharacters":[]})", R"({"triggerCharacters":[]})"},
      {"WorkspaceSymbolClientCapabilitiesTagSupport", R"({"valueSet":[1,-1]})", library(error::not_exact)},
      {"Command", R"({"title":"t","command":"c","arguments":[1,"a",null,{}]})",
       R"({"title":"t","command":"c","arguments":[1,"a",null,{}]})"},
  });
}

TEST(LspArraysAndOptionals, OptionalValues) {
  run({
      // Free JSON: a missing key holds null, a null is the empty member.
      {"Diagnostic", R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m"})",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m","data":null})"},
      {"Diagnostic",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m","data":null})",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m"})"},
      {"Diagnostic",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m","data":{"k":[1]}})",
       R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m","data":{"k":[1]}})"},
      // An optional JSON object.
      {"NotebookCell", R"({"kind":2,"document":"file:///c","metadata":null})", R"({"kind":2,"document":"file:///c"})"},
      {"NotebookCell", R"({"kind":2,"document":"file:///c","metadata":{"a":1}})",
       R"({"kind":2,"document":"file:///c","metadata":{"a":1}})"},
      {"NotebookCell", R"({"kind":2,"document":"file:///c","metadata":[]})", ours(error::not_object)},
      // Optional strings are never written as null.
      {"CompletionItemLabelDetails", R"({"detail":null,"description":null})", "{}"},
  });
}

TEST(LspArraysAndOptionals, BoxedParents) {
  run({
      {"SelectionRange",
       R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":5}},"parent":{"range":{"start":{"line":0,"character":0},"end":{"line":9,"character":0}}}})",
       R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":5}},"parent":{"range":{"start":{"line":0,"character":0},"end":{"line":9,"character":0}}}})"},
      {"SelectionRange", R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":5}},"parent":null})",
       R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":5}}})"},
      {"SelectionRange", R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":5}},"parent":"x"})",
       invalid("SelectionRange>")},
      {"SelectionRange",
       R"({"range":{"start":{"line":1,"character":0},"end":{"line":1,"character":5}},"parent":{"range":{}}})",
       invalid("Range>")},
  });
  // An engaged link without a record is written as null.
  SelectionRange range;
  range.parent.emplace();
  EXPECT_EQ(text(json::value_from(range)), R"({"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":0}},"parent":null})");
}

TEST(LspRecordValues, MemoryResources) {
  std::array<std::byte, 1024> buffer{};
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
  // A moved record keeps its strings' resources.
  TextEdit edit{{}, std::pmr::string("a text longer than the inline buffer of a string", &arena)};
  std::pmr::vector<TextEdit> edits;
  edits.push_back(std::move(edit));
  EXPECT_EQ(edits[0].newText.get_allocator().resource(), &arena);
  EXPECT_TRUE(edit.newText.empty());
  // A string appended to a vector of strings is built on the vector's.
  std::pmr::vector<std::pmr::string> names;
  names.push_back(std::pmr::string("a text longer than the inline buffer of a string", &arena));
  EXPECT_EQ(names[0].get_allocator().resource(), std::pmr::get_default_resource());

  // Readers build on the default resource; free JSON shares the input's
  // storage but not its values.
  json::monotonic_resource input_resource;
  json::value input = json::parse(R"({"id":"1","method":"m","registerOptions":{"a":[1]}})", &input_resource);
  auto read = json::try_value_to<Registration>(input);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->id.get_allocator().resource(), std::pmr::get_default_resource());
  ASSERT_TRUE(read->registerOptions);
  EXPECT_EQ(read->registerOptions->storage().get(), &input_resource);
  input.at("registerOptions").at("a").as_array().push_back(2);
  EXPECT_EQ(text(*read->registerOptions), R"({"a":[1]})");
  auto bare = json::try_value_to<Registration>(json::parse(R"({"id":"1","method":"m"})"));
  ASSERT_TRUE(bare && bare->registerOptions);
  EXPECT_TRUE(bare->registerOptions->is_null());
}

TEST(LspRecordValues, MovedFromRecords) {
  DocumentSymbol symbol;
  symbol.name = "s";
  symbol.children.emplace().emplace_back();
  DocumentSymbol moved_symbol = std::move(symbol);
  ASSERT_TRUE(symbol.children);  // NOLINT: the moved-from state is the subject
  EXPECT_TRUE(symbol.children->empty());
  EXPECT_EQ(moved_symbol.children->size(), 1u);

  CompletionItem item;
  item.textEdit.emplace<InsertReplaceEdit>().newText = "a text longer than the inline buffer of a string";
  CompletionItem moved_item = std::move(item);
  ASSERT_EQ(item.textEdit.index(), 2u);  // NOLINT
  EXPECT_TRUE(std::get<InsertReplaceEdit>(item.textEdit).newText.empty());

  Location location{boost::urls::url("file:///w/a.sysml"), Range{{1, 2}, {3, 4}}};
  Location moved_location = std::move(location);
  EXPECT_TRUE(location.uri.empty());  // NOLINT
  EXPECT_EQ(location.range, (Range{{1, 2}, {3, 4}}));

  SelectionRange selection;
  selection.parent.emplace(std::make_unique<SelectionRange>());
  SelectionRange moved_selection = std::move(selection);
  ASSERT_TRUE(selection.parent);  // NOLINT
  EXPECT_EQ(*selection.parent, nullptr);
}

constexpr std::size_t kLevels = 20'000;

TEST(LspNesting, SelectionRangeChainsWriteAndDieWithoutRecursion) {
  std::size_t depth = 0;
  test_support::run_on_small_stack([&] {
    // JSON on a monotonic resource is released without walking it.
    json::monotonic_resource resource;
    json::value target(json::storage_ptr{&resource});
    {
      SelectionRange innermost;
      SelectionRange* level = &innermost;
      for (std::size_t i = 1; i < kLevels; ++i) {
        level->range.start.line = i;
        level = level->parent.emplace(std::make_unique<SelectionRange>()).get();
      }
      tag_invoke(json::value_from_tag(), target, innermost);
    }
    for (const json::value* at = &target; at != nullptr; ++depth) {
      const json::object& object = at->as_object();
      EXPECT_EQ(object.at("range").at("start").at("line").as_uint64(), depth == kLevels - 1 ? 0 : depth + 1);
      at = object.if_contains("parent");
    }
  });
  EXPECT_EQ(depth, kLevels);
}

TEST(LspNesting, DocumentSymbolTreesWriteAndDieWithoutRecursion) {
  std::size_t depth = 0;
  test_support::run_on_small_stack([&] {
    json::monotonic_resource resource;
    json::value target(json::storage_ptr{&resource});
    {
      DocumentSymbol root;
      DocumentSymbol* level = &root;
      for (std::size_t i = 1; i < kLevels; ++i) {
        level->name = "level";
        auto& children = level->children.emplace();
        children.emplace_back().name = "leaf";  // a sibling without children
        level = &children.emplace_back();
      }
      tag_invoke(json::value_from_tag(), target, root);
    }
    for (const json::value* at = &target; at != nullptr; ++depth) {
      const json::value* children = at->as_object().if_contains("children");
      if (children == nullptr) break;
      ASSERT_EQ(children->as_array().size(), 2u);
      EXPECT_EQ(children->as_array()[0].at("name").as_string(), "leaf");
      at = &children->as_array()[1];
    }
  });
  EXPECT_EQ(depth + 1, kLevels);
}

}  // namespace
}  // namespace vorlan::protocol::lsp::testing
