// The index under eight threads that insert, erase and visit 5·10^4 symbols
// at once: nothing is lost or duplicated and every document count comes out
// exact. Run under ThreadSanitizer in CI.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ast_support.hpp"
#include "basic_parser/ast/static_index.hpp"

namespace vorlan {
namespace {

using ast_test::make_document;
using ast_test::TestDocument;
using ast_test::TestNode;

constexpr int thread_count = 8;
constexpr int per_thread = 6250;  // 5·10^4 symbols in all
constexpr int shared_names = 63;  // names every thread appends to (odd: each gets both parities)

TEST(StaticIndexThreads, ConcurrentInsertEraseAndVisitLoseNothing) {
  std::vector<Ref<TestDocument>> documents;
  std::vector<std::vector<TestNode*>> nodes(thread_count);
  for (int t = 0; t < thread_count; ++t) {
    documents.push_back(make_document("memory://threads" + std::to_string(t) + ".sysml"));
    for (int i = 0; i < per_thread; ++i) nodes[t].push_back(&documents[t]->add_node());
  }
  // Own names: one per symbol; shared names: symbol i of every thread also
  // goes under shared name i % 63 (two symbols per node).
  std::vector<StringID> shared;
  for (int n = 0; n < shared_names; ++n) shared.emplace_back("shared" + std::to_string(n));
  const auto own_name = [](int t, int i) { return StringID("own" + std::to_string(t) + "_" + std::to_string(i)); };

  BasicStaticIndex index;
  std::atomic<int> duplicates_added{0};
  std::atomic<int> visited{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < per_thread; ++i) {
        TestNode& node = *nodes[t][i];
        const StringID name = own_name(t, i);
        (void)index.insert(name, NodeRef<BasicAstNode>(node));
        (void)index.insert(shared[i % shared_names], NodeRef<BasicAstNode>(node));
        if (index.insert(name, NodeRef<BasicAstNode>(node))) ++duplicates_added;
        // Read another thread's name and a shared list while they change.
        index.visit(own_name((t + 1) % thread_count, i), [&](const BasicIndexedSymbol&) { ++visited; });
        index.visit(shared[(i + t) % shared_names], [&](const BasicIndexedSymbol& s) {
          if (s.node.get() == nullptr) ADD_FAILURE();
        });
        // Every odd symbol leaves again, from both of its names.
        if (i % 2 == 1) {
          EXPECT_TRUE(index.erase(name, node));
          EXPECT_TRUE(index.erase(shared[i % shared_names], node));
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(duplicates_added.load(), 0);
  EXPECT_GT(visited.load(), 0);
  // Own names: exactly the even symbols, each once.
  EXPECT_EQ(index.size(), std::size_t{thread_count} * per_thread / 2 + shared_names);
  for (int t = 0; t < thread_count; ++t) {
    for (int i = 0; i < per_thread; ++i) {
      int found = 0;
      index.visit(own_name(t, i), [&](const BasicIndexedSymbol& s) { found += s.node.get() == nodes[t][i]; });
      ASSERT_EQ(found, i % 2 == 0 ? 1 : 0) << t << " " << i;
    }
    // Two symbols per even node: the index holds that many counts.
    EXPECT_EQ(index.symbol_count(*documents[t]), std::uint64_t{per_thread});
    EXPECT_EQ(documents[t]->use_count(), 1 + per_thread);
  }
  // Shared lists: every even node of every thread, once.
  std::size_t shared_symbols = 0;
  for (const StringID& name : shared) {
    std::vector<const BasicAstNode*> list;
    index.visit(name, [&](const BasicIndexedSymbol& s) { list.push_back(s.node.get()); });
    std::sort(list.begin(), list.end());
    EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end());
    shared_symbols += list.size();
  }
  EXPECT_EQ(shared_symbols, std::size_t{thread_count} * per_thread / 2);

  // Erasing documents from all threads at once empties the index.
  threads.clear();
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&, t] { EXPECT_EQ(index.erase(*documents[t]), std::uint64_t{per_thread}); });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_TRUE(index.empty());
  for (const auto& document : documents) EXPECT_EQ(document->use_count(), 1);
}

}  // namespace
}  // namespace vorlan
