// The syntax-tree layer over a real file (Occurrences.kerml of the OMG
// library, about 38 KB): leaf walks, cursor moves, child iteration, and
// making the per-grammar tables.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "basic_parser/language_tables.hpp"
#include "basic_parser/tree_sitter.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"
#include "grammars/languages.hpp"
#include "sysml.model/kinds.hpp"

namespace {

struct Fixture {
  tree_sitter::LanguageRef language{tree_sitter_kerml()};
  std::string source;
  std::optional<tree_sitter::Tree> tree;
  std::vector<tree_sitter::Node> leaves;  // in source order, notes included

  Fixture() {
    std::ifstream in(std::string(VORLAN_SHARED_DIR) +
                     "/sysml.library/Kernel Libraries/Kernel Semantic Library/Occurrences.kerml");
    std::ostringstream text;
    text << in.rdbuf();
    source = std::move(text).str();
    tree_sitter::Parser parser;
    parser.set_language(language);
    tree = parser.parse_string(source);
    tree_sitter::TreeCursor cursor(tree->root_node());
    for (;;) {
      if (cursor.goto_first_child()) continue;
      leaves.push_back(cursor.current_node());
      bool done = true;
      do {
        if (cursor.goto_next_sibling()) {
          done = false;
          break;
        }
      } while (cursor.goto_parent());
      if (done) break;
    }
  }
};

const Fixture& fixture() {
  static const Fixture instance;
  return instance;
}

void BM_NextLeafWalk(benchmark::State& state) {
  const auto& f = fixture();
  for (auto _ : state) {
    std::size_t count = 0;
    for (auto leaf = std::optional(f.leaves.front()); leaf; leaf = tree_sitter::next_leaf(*leaf)) ++count;
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.leaves.size()));
}
BENCHMARK(BM_NextLeafWalk);

void BM_NextLeafWalkOwnCursor(benchmark::State& state) {
  const auto& f = fixture();
  tree_sitter::TreeCursor cursor(f.tree->root_node());
  for (auto _ : state) {
    std::size_t count = 0;
    tree_sitter::Node leaf = f.leaves.front();
    while (tree_sitter::next_leaf(cursor, leaf)) {
      leaf = cursor.current_node();
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.leaves.size()));
}
BENCHMARK(BM_NextLeafWalkOwnCursor);

void BM_PreviousLeafWalkOwnCursor(benchmark::State& state) {
  const auto& f = fixture();
  tree_sitter::TreeCursor cursor(f.tree->root_node());
  for (auto _ : state) {
    std::size_t count = 0;
    tree_sitter::Node leaf = f.leaves.back();
    while (tree_sitter::previous_leaf(cursor, leaf)) {
      leaf = cursor.current_node();
      ++count;
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.leaves.size()));
}
BENCHMARK(BM_PreviousLeafWalkOwnCursor);

// One leaf's neighbours from a cold cursor, as a syntax-error report asks.
void BM_NextLeafFromRoot(benchmark::State& state) {
  const auto& f = fixture();
  const tree_sitter::Node middle = f.leaves[f.leaves.size() / 2];
  const tree_sitter::LeafOptions options{.hint = f.tree->root_node()};
  for (auto _ : state) {
    tree_sitter::TreeCursor cursor(f.tree->root_node());
    benchmark::DoNotOptimize(tree_sitter::next_leaf(cursor, middle, options));
  }
}
BENCHMARK(BM_NextLeafFromRoot);

void BM_GotoNode(benchmark::State& state) {
  const auto& f = fixture();
  tree_sitter::TreeCursor cursor(f.tree->root_node());
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tree_sitter::goto_node(cursor, f.leaves[i]));
    i = (i + 997) % f.leaves.size();
  }
}
BENCHMARK(BM_GotoNode);

// Visits every node with ChildIterator and an explicit stack of cursors'
// depth: the shape of the builders' walk.
void BM_ChildIteratorWalk(benchmark::State& state) {
  const auto& f = fixture();
  for (auto _ : state) {
    std::size_t count = 0;
    tree_sitter::TreeCursor cursor(f.tree->root_node());
    std::vector<tree_sitter::Node> pending{f.tree->root_node()};
    while (!pending.empty()) {
      const tree_sitter::Node node = pending.back();
      pending.pop_back();
      ++count;
      cursor.reset(node);
      for (tree_sitter::Node child : tree_sitter::ChildIterator(cursor)) pending.push_back(child);
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_ChildIteratorWalk);

void BM_BuildLanguageTables(benchmark::State& state) {
  const auto& f = fixture();
  std::vector<std::string_view> types;
  for (std::size_t i = 0; i < vorlan::sysml::kind_count; ++i) {
    types.push_back(vorlan::sysml::type_name(static_cast<vorlan::sysml::Types>(i)));
  }
  const std::vector<std::string_view> fields{"children", "target", "declared_name", "heritage", "segment"};
  for (auto _ : state) {
    vorlan::BasicLanguageTables tables(
        f.language, {types, fields, vorlan::resolve_language_symbols(f.language), vorlan::Suffix{"Reference"}});
    benchmark::DoNotOptimize(tables.symbol_types().size());
  }
}
BENCHMARK(BM_BuildLanguageTables);

void BM_SymbolTypeLookup(benchmark::State& state) {
  const auto& f = fixture();
  std::vector<std::string_view> types;
  for (std::size_t i = 0; i < vorlan::sysml::kind_count; ++i) {
    types.push_back(vorlan::sysml::type_name(static_cast<vorlan::sysml::Types>(i)));
  }
  const vorlan::BasicLanguageTables tables(f.language, {types, {}, {}, vorlan::Suffix{"Reference"}});
  std::vector<tree_sitter::Symbol> symbols;
  for (std::uint32_t id = 0; id < f.language.symbol_count(); ++id) symbols.emplace_back(static_cast<std::uint16_t>(id));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tables.symbol_type(symbols[i]));
    i = i + 1 == symbols.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_SymbolTypeLookup);

}  // namespace
