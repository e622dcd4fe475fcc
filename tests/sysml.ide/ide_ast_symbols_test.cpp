// AST symbols: labels, child cursors, addresses (and the checks on
// addresses sent back by clients), the ancestor walk and tooltips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ide_support.hpp"
#include "tests/support/small_stack.hpp"
#include "sysml.ide/ast_symbols.hpp"
#include "sysml.model/types/membership.hpp"

namespace vorlan::sysml::ide {
namespace {

using testing::build_text;
using testing::find;
using vorlan::ide::BlockPosition;
using vorlan::ide::NodePosition;

TEST(IdeAstSymbols, NoChildrenGivesNoCursor) {
  // A package gains no implicit specialisation: it has no children at all.
  const TextBuildResult result = build_text("package P { package Q; }");
  const SysmlAstSymbols symbols;
  const Element* inner = find(*result.document, "P::Q");
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(symbols.children(*inner));
  auto cursor = symbols.children(*result.document);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(&cursor->current(), find(*result.document, "P")->owning_membership());
  EXPECT_EQ(cursor->next(), nullptr);
}

TEST(IdeAstSymbols, Labels) {
  const TextBuildResult result = build_text("package P { part def <s>; part def <t> Long; part def D; part : D; }");
  const SysmlAstSymbols symbols;
  std::vector<std::string> labels;
  for (const Element& e : result.document->pool_range(Types::PartDefinition)) {
    labels.emplace_back(symbols.symbol(e).value().name_view());
  }
  for (const Element& e : result.document->pool_range(Types::PartUsage)) {
    const auto symbol = symbols.symbol(e);
    ASSERT_TRUE(symbol);  // unnamed, still a symbol
    labels.emplace_back(symbol->name_view());
    EXPECT_EQ(symbol->kind, 13);
    EXPECT_EQ(symbol->type, static_cast<std::uint8_t>(Types::PartUsage));
    EXPECT_EQ(symbol->depth, 0u);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"s", "Long", "D", ""}));
}

TEST(IdeAstSymbols, AncestorWalk) {
  const TextBuildResult result = build_text("package P { part def D; }");
  const SysmlAstSymbols symbols;
  const Element* package = find(*result.document, "P");
  ASSERT_NE(package, nullptr);
  std::vector<NodePosition> walk;
  auto ancestors = symbols.ancestors(*package);
  while (auto p = ancestors.next()) walk.push_back(*p);
  ASSERT_EQ(walk.size(), 2u);
  EXPECT_EQ(walk[0], symbols.position(*package));
  EXPECT_EQ(walk[1], symbols.position(*package->owning_membership()));

  auto from_membership = symbols.ancestors(*package->owning_membership());
  EXPECT_TRUE(from_membership.next());
  EXPECT_FALSE(from_membership.next());

  auto from_root = symbols.ancestors(*result.document->root_if_any());
  EXPECT_EQ(from_root.next(), symbols.position(*result.document->root_if_any()));
  EXPECT_FALSE(from_root.next());
}

TEST(IdeAstSymbols, FindOfEveryLiveLibraryElementComesBack) {
  const SysmlAstSymbols symbols;
  std::size_t count = 0;
  for (const basic_shared_document_t& shared : testing::library().documents) {
    const auto& document = static_cast<const SysMLDocument&>(*shared.unsafe_get());
    for (const auto node : document.all_nodes(Types::Element)) {
      const Element& element = *node;
      const auto position = symbols.position(element);
      ASSERT_TRUE(position);
      ASSERT_EQ(symbols.find(document, *position), &element);
      const std::string id = vorlan::ide::symbol_id_text(*position);
      ASSERT_EQ(vorlan::ide::parse_symbol_id(id), position) << id;
      ++count;
    }
  }
  EXPECT_GT(count, 10000u);
}

TEST(IdeAstSymbols, AddressesFromClientsAreChecked) {
  TextBuildResult result = build_text("package P { part def D; part def E; }");
  const SysmlAstSymbols symbols;
  Element* e = find(*result.document, "P::E");
  ASSERT_NE(e, nullptr);
  const NodePosition position = symbols.position(*e).value();
  const std::vector<NodePosition> bad{
      {200, position.position},                                       // no kind
      {static_cast<std::uint8_t>(Types::Element), position.position},  // abstract kind
      {position.kind, BlockPosition{position.position.block + 7, 0}},   // no such block
      {position.kind, BlockPosition{position.position.block, 15}},      // past the slots handed out
  };
  for (const NodePosition& p : bad) EXPECT_EQ(symbols.find(*result.document, p), nullptr) << int(p.kind);
  // A released slot answers nothing either.
  result.document->release_tree(*e->owning_membership());
  EXPECT_EQ(symbols.find(*result.document, position), nullptr);
  EXPECT_FALSE(vorlan::ide::parse_symbol_id("1-2"));
  EXPECT_FALSE(vorlan::ide::parse_symbol_id("300-0-0"));
  EXPECT_FALSE(vorlan::ide::parse_symbol_id("1-2-3x"));
}

TEST(IdeAstSymbols, TooltipIsTheHoverTextWithTheFactorysFolders) {
  SysmlAstSymbolsFactory factory;
  factory.on_initialize(std::vector<protocol::lsp::WorkspaceFolder>{testing::library_folder()});
  factory.on_initialize(std::nullopt);  // no folders sent: the list stays
  const auto symbols = factory.create();
  const SysMLDocument* items = testing::library_document("/Items.sysml");
  ASSERT_NE(items, nullptr);
  const Element* item = find(*items, "Items::Item");
  ASSERT_NE(item, nullptr);
  const auto tooltip = symbols->tooltip(*item);
  ASSERT_TRUE(tooltip);
  EXPECT_EQ(tooltip->node, item);
  EXPECT_TRUE(std::string_view(tooltip->markdown)
                  .starts_with("**ItemDefinition** `Items::Item`  \n  in `Systems Library/Items.sysml`"));
}

TEST(IdeAstSymbols, DeepAncestorWalkRunsOnASmallStack) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "package p{";
  text += "part def D;";
  for (int i = 0; i < 20000; ++i) text += "}";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  const Element* deepest = nullptr;
  for (const Element& e : result.document->pool_range(Types::PartDefinition)) deepest = &e;
  ASSERT_NE(deepest, nullptr);
  test_support::run_on_small_stack([&] {
    const SysmlAstSymbols symbols;
    std::size_t steps = 0;
    auto walk = symbols.ancestors(*deepest);
    while (walk.next()) ++steps;
    EXPECT_EQ(steps, 2u * 20001u);
  });
}

}  // namespace
}  // namespace vorlan::sysml::ide
