// The document graph: edges after updates and erases, the validation graph,
// visits, the counts the sets hold, re-entry, the asynchronous update and
// erase on the executor, and updates from many threads.
#include <algorithm>
#include <atomic>
#include <future>
#include <set>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "documents_support.hpp"

namespace vorlan::ast_test {
namespace {

using Docs = std::set<const BasicDocument*>;

Docs members(const DocumentLinkSet& set) {
  Docs docs;
  for (const DocumentHandle& h : set) docs.insert(h.get());
  return docs;
}

/// {dependencies, dependents} of a node, or nothing.
std::optional<std::pair<Docs, Docs>> node(const DocumentGraphInternal& graph, const BasicDocument& document,
                                          bool validation = false) {
  std::optional<std::pair<Docs, Docs>> found;
  auto take = [&](GraphEdges edges) { found.emplace(members(edges.first), members(edges.second)); };
  if (validation) {
    graph.visit_validation_node(WeakDocumentHandle(&document), take);
  } else {
    graph.visit_node(WeakDocumentHandle(&document), take);
  }
  return found;
}

std::pair<Docs, Docs> edges(Docs dependencies, Docs dependents) { return {std::move(dependencies), std::move(dependents)}; }

/// Documents A, B, C, D, held by the test.
struct Four {
  Ref<TrackedTestDocument> a = make_tracked_document("file:///a");
  Ref<TrackedTestDocument> b = make_tracked_document("file:///b");
  Ref<TrackedTestDocument> c = make_tracked_document("file:///c");
  Ref<TrackedTestDocument> d = make_tracked_document("file:///d");
  DocumentGraph graph;

  void update(TestDocument& document) const { graph->visit_for_update(shared(document)); }
  /// Every count any document holds is ours, the references' or the graph's.
  void expect_counts(std::int64_t a_count, std::int64_t b_count) const {
    EXPECT_EQ(a->use_count(), a_count);
    EXPECT_EQ(b->use_count(), b_count);
  }
};

/// Drops every resolved reference record of `document`.
void drop_references(TestDocument& document) {
  document.release_reference_links();
  document.parse_result()->clear_derived();
}

TEST(DocumentGraph, UpdatingADocumentWithoutReferences) {
  Four f;
  f.update(*f.a);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({}, {}));
  EXPECT_EQ(f.graph->size(), 1U);
  f.update(*f.a);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({}, {}));
  EXPECT_EQ(f.graph->size(), 1U);
  EXPECT_TRUE(f.graph->contains(WeakDocumentHandle(f.a.get())));
  EXPECT_EQ(f.a->use_count(), 1);  // keys hold no count
}

TEST(DocumentGraph, AReferencedDocumentGetsItsNodeFirst) {
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  f.update(*f.a);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.b.get()}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({}, {f.a.get()}));
  refer(*f.b, *f.c, CountedReference::record);
  f.update(*f.b);
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({f.c.get()}, {f.a.get()}));
  EXPECT_EQ(node(f.graph.internal(), *f.c), edges({}, {f.b.get()}));
  // b: ours, a's reference, a's dependencies, c's dependents.
  EXPECT_EQ(f.b->use_count(), 4);
}

TEST(DocumentGraph, MutualReferencesAndErase) {
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  refer(*f.b, *f.a, CountedReference::record);
  f.update(*f.a);
  f.update(*f.b);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.b.get()}, {f.b.get()}));
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({f.a.get()}, {f.a.get()}));
  f.expect_counts(4, 4);

  EXPECT_TRUE(f.graph->visit_for_erase(WeakDocumentHandle(f.a.get())));
  EXPECT_FALSE(node(f.graph.internal(), *f.a));
  // b forgets a as a dependent, but keeps depending on it until updated.
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({f.a.get()}, {}));
  f.expect_counts(3, 2);
  EXPECT_FALSE(f.graph->visit_for_erase(WeakDocumentHandle(f.a.get())));
  drop_references(*f.b);
  f.update(*f.b);
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({}, {}));
  f.expect_counts(1, 2);
}

TEST(DocumentGraph, ADroppedReferenceIsGoneAfterTheNextUpdate) {
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  refer(*f.a, *f.c, CountedReference::segment);
  f.update(*f.a);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.b.get(), f.c.get()}, {}));
  drop_references(*f.a);
  refer(*f.a, *f.c, CountedReference::element);
  f.update(*f.a);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.c.get()}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.c), edges({}, {f.a.get()}));
  EXPECT_EQ(f.b->use_count(), 1);
}

TEST(DocumentGraph, ASelfReferenceIsAnEdgeBothWays) {
  Four f;
  refer(*f.a, *f.a, CountedReference::record);
  refer(*f.a, *f.b, CountedReference::record);
  f.update(*f.a);
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.a.get(), f.b.get()}, {f.a.get()}));
  EXPECT_EQ(f.a->use_count(), 4);  // ours, both of its own sets, b's dependents
  EXPECT_FALSE(f.graph->erase_if_unreferenced(WeakDocumentHandle(f.a.get())));  // it depends on itself
  EXPECT_TRUE(f.graph->visit_for_erase(WeakDocumentHandle(f.a.get())));
  EXPECT_EQ(f.a->use_count(), 1);
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({}, {}));
  f.graph->visit_all([&](const WeakDocumentHandle& key, GraphEdges e) {
    EXPECT_NE(key.get(), f.a.get());
    EXPECT_FALSE(e.first.contains(f.a.get()) || e.second.contains(f.a.get()));
  });
}

TEST(DocumentGraph, QueriesOfUnknownDocuments) {
  Four f;
  const WeakDocumentHandle unknown(f.d.get());
  EXPECT_FALSE(f.graph->visit_for_erase(unknown));
  EXPECT_FALSE(f.graph->erase_if_unreferenced(unknown));
  EXPECT_TRUE(f.graph->has_no_dependents(unknown));
  EXPECT_FALSE(f.graph->contains(unknown));
  f.graph->clear_validation_dependencies(unknown);
  int calls = 0;
  f.graph->visit_node(unknown, [&](GraphEdges) { ++calls; });
  f.graph->visit_validation_node(unknown, [&](GraphEdges) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(f.graph->size(), 0U);
}

TEST(DocumentGraph, EraseIfUnreferencedKeepsADocumentWithDependents) {
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  f.update(*f.a);
  f.graph->add_validation_dependency(ValidationEdge{DocumentHandle(*f.c), DocumentHandle(*f.b)}, false);
  EXPECT_FALSE(f.graph->has_no_dependents(WeakDocumentHandle(f.b.get())));
  EXPECT_FALSE(f.graph->erase_if_unreferenced(WeakDocumentHandle(f.b.get())));
  EXPECT_TRUE(f.graph->contains(WeakDocumentHandle(f.b.get())));
  EXPECT_EQ(node(f.graph.internal(), *f.b, true), edges({f.c.get()}, {}));  // untouched

  EXPECT_TRUE(f.graph->has_no_dependents(WeakDocumentHandle(f.a.get())));
  EXPECT_TRUE(f.graph->erase_if_unreferenced(WeakDocumentHandle(f.a.get())));
  EXPECT_TRUE(f.graph->has_no_dependents(WeakDocumentHandle(f.b.get())));
  EXPECT_TRUE(f.graph->erase_if_unreferenced(WeakDocumentHandle(f.b.get())));
  EXPECT_FALSE(node(f.graph.internal(), *f.b, true));  // the validation graph too
  EXPECT_EQ(node(f.graph.internal(), *f.c, true), edges({}, {}));
}

TEST(DocumentGraph, ValidationEdges) {
  Four f;
  const auto add = [&](TestDocument& dependency, TestDocument& dependent, bool two_way) {
    f.graph->add_validation_dependency(ValidationEdge{DocumentHandle(dependency), DocumentHandle(dependent)}, two_way);
  };
  add(*f.b, *f.a, false);  // a depends on b
  add(*f.b, *f.a, false);
  EXPECT_EQ(node(f.graph.internal(), *f.a, true), edges({f.b.get()}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.b, true), edges({}, {f.a.get()}));
  f.expect_counts(2, 2);
  EXPECT_EQ(f.graph->size(), 0U);  // the reference graph is another map

  // c validated with a two-way edge to a: each depends on the other.
  add(*f.a, *f.c, true);
  EXPECT_EQ(node(f.graph.internal(), *f.a, true), edges({f.b.get(), f.c.get()}, {f.c.get()}));
  EXPECT_EQ(node(f.graph.internal(), *f.c, true), edges({f.a.get()}, {f.a.get()}));

  // Validating c again: a no longer lists c as a dependent; the reverse
  // entries of the two-way edge stay until a is validated again.
  f.graph->clear_validation_dependencies(WeakDocumentHandle(f.c.get()));
  EXPECT_EQ(node(f.graph.internal(), *f.c, true), edges({}, {f.a.get()}));
  EXPECT_EQ(node(f.graph.internal(), *f.a, true), edges({f.b.get(), f.c.get()}, {}));
  f.graph->clear_validation_dependencies(WeakDocumentHandle(f.a.get()));
  EXPECT_EQ(node(f.graph.internal(), *f.a, true), edges({}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.b, true), edges({}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.c, true), edges({}, {}));
  EXPECT_EQ(f.b->use_count(), 1);
  f.graph->clear();
  EXPECT_EQ(f.a->use_count(), 1);
  EXPECT_EQ(f.c->use_count(), 1);
  EXPECT_FALSE(node(f.graph.internal(), *f.a, true));
}

TEST(DocumentGraph, RecordValidationLinksNamesEveryRelatedDocument) {
  Four f;
  std::vector<DiagnosticRelatedInformation> related(3);
  related[0].document = Ref<BasicDocument>(*f.b);
  related[2].document = Ref<BasicDocument>(*f.c);
  related[2].dependency_kind = 1;  // two-way
  EXPECT_EQ(DocumentGraph::record_validation_links(nullptr, *f.a, related), 0U);
  auto graph = std::make_shared<DocumentGraph>();
  EXPECT_EQ(DocumentGraph::record_validation_links(graph, *f.a, related), 2U);
  EXPECT_EQ(node(graph->internal(), *f.a, true), edges({f.b.get(), f.c.get()}, {f.c.get()}));
  EXPECT_EQ(node(graph->internal(), *f.c, true), edges({f.a.get()}, {f.a.get()}));
}

TEST(DocumentGraph, VisitsByKeyTypeAndWhile) {
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  refer(*f.a, *f.c, CountedReference::record);
  f.update(*f.a);
  const std::vector<WeakDocumentHandle> keys{WeakDocumentHandle(f.b.get()), WeakDocumentHandle(f.d.get()),
                                             WeakDocumentHandle(f.c.get())};
  Docs seen;
  f.graph->visit_nodes(keys, [&](const WeakDocumentHandle& key, GraphEdges e) {
    seen.insert(key.get());
    EXPECT_EQ(members(e.second), Docs{f.a.get()});
  });
  EXPECT_EQ(seen, (Docs{f.b.get(), f.c.get()}));  // d has no node
  int calls = 0;
  f.graph->visit_validation_nodes(keys, [&](const WeakDocumentHandle&, GraphEdges) { ++calls; });
  f.graph->visit_all_of_type(typeid(int), [&](const WeakDocumentHandle&, GraphEdges) { ++calls; });
  f.graph->visit_all_validation_of_type(typeid(TestDocument), [&](const WeakDocumentHandle&, GraphEdges) { ++calls; });
  f.graph->visit_all_of_type_while(typeid(int), [&](const WeakDocumentHandle&, GraphEdges) { return ++calls, true; });
  EXPECT_EQ(calls, 0);
  f.graph->visit_all_of_type(typeid(TestDocument), [&](const WeakDocumentHandle&, GraphEdges) { ++calls; });
  EXPECT_EQ(calls, 3);
  calls = 0;
  f.graph->visit_all_while([&](const WeakDocumentHandle&, GraphEdges) { return ++calls, false; });
  EXPECT_EQ(calls, 1);
  calls = 0;
  f.graph->visit_all_of_type_while(typeid(TestDocument), [&](const WeakDocumentHandle&, GraphEdges) {
    return ++calls < 2;
  });
  EXPECT_EQ(calls, 2);
  // A visitor of one graph may use the other.
  f.graph->add_validation_dependency(ValidationEdge{DocumentHandle(*f.b), DocumentHandle(*f.a)}, false);
  f.graph->visit_node(WeakDocumentHandle(f.a.get()), [&](GraphEdges) {
    f.graph->visit_validation_node(WeakDocumentHandle(f.a.get()), [&](GraphEdges e) { calls = static_cast<int>(e.first.size()); });
  });
  EXPECT_EQ(calls, 1);
}

using DocumentGraphDeath = ThreadsafeDeathTest;

TEST_F(DocumentGraphDeath, AVisitorThatCallsItsGraphDies) {
  Four f;
  f.update(*f.a);
  EXPECT_EXIT(f.graph->visit_node(WeakDocumentHandle(f.a.get()),
                                  [&](GraphEdges) { (void)f.graph->contains(WeakDocumentHandle(f.b.get())); }),
              ::testing::ExitedWithCode(1), "reentrancy not allowed");
  EXPECT_EXIT(f.graph->visit_all([&](const WeakDocumentHandle&, GraphEdges) { f.update(*f.b); }),
              ::testing::ExitedWithCode(1), "reentrancy not allowed");
}

// ---------------------------------------------------------------------------
// Asynchronous update and erase

TEST(DocumentGraph, AsynchronousUpdate) {
  const Executor executor(2);
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  refer(*f.b, *f.c, CountedReference::record);

  auto nothing = f.graph.update(executor, {});
  EXPECT_TRUE(nothing.has_future());
  nothing.get();
  EXPECT_EQ(f.graph->size(), 0U);

  const std::vector<basic_shared_document_t> documents{shared(*f.a), shared(*f.b)};
  std::stop_source stopped;
  stopped.request_stop();
  f.graph.update(executor, documents, stopped.get_token()).get();
  EXPECT_EQ(f.graph->size(), 0U);

  f.graph.update(executor, documents).get();
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.b.get()}, {}));
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({f.c.get()}, {f.a.get()}));
}

TEST(DocumentGraph, AFailedUpdateCarriesTheExceptionAndStops) {
  const Executor executor(2);
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  refer(*f.c, *f.b, CountedReference::record);
  f.b->on_visit = [] { throw std::runtime_error("visit failed"); };
  const std::vector<basic_shared_document_t> documents{shared(*f.a), shared(*f.b), shared(*f.c)};
  auto result = f.graph.update(executor, documents);
  try {
    result.get();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "visit failed");
  }
  EXPECT_EQ(node(f.graph.internal(), *f.a), edges({f.b.get()}, {}));
  EXPECT_FALSE(node(f.graph.internal(), *f.c));  // after the failure: not updated
}

TEST(DocumentGraph, AsynchronousErase) {
  const Executor executor(3);
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  f.update(*f.a);
  f.update(*f.c);

  auto none = f.graph.erase_documents(executor, std::span<const WeakDocumentHandle>{});
  EXPECT_FALSE(none.has_future());
  EXPECT_EQ(none.get(), 0U);

  const std::vector<WeakDocumentHandle> unknown{WeakDocumentHandle(f.d.get())};
  auto zero = f.graph.erase_documents(executor, unknown);
  EXPECT_FALSE(zero.has_future());
  EXPECT_EQ(zero.get(), 0U);

  const std::vector<WeakDocumentHandle> two{WeakDocumentHandle(f.a.get()), WeakDocumentHandle(f.c.get())};
  std::stop_source stopped;
  stopped.request_stop();
  auto skipped = f.graph.erase_documents(executor, two, stopped.get_token());
  EXPECT_TRUE(skipped.has_future());
  EXPECT_EQ(skipped.get(), 0U);
  EXPECT_EQ(f.graph->size(), 3U);

  const std::vector<WeakDocumentHandle> three{WeakDocumentHandle(f.a.get()), WeakDocumentHandle(f.c.get()),
                                              WeakDocumentHandle(f.d.get())};
  EXPECT_EQ(f.graph.erase_documents(executor, three).get(), 2U);
  EXPECT_EQ(f.graph->size(), 1U);
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({}, {}));

  const std::vector<DocumentHandle> one{DocumentHandle(*f.b)};
  auto at_once = f.graph.erase_documents(executor, one);
  EXPECT_FALSE(at_once.has_future());
  EXPECT_EQ(at_once.get(), 1U);  // erased before the call returned
  EXPECT_EQ(f.graph->size(), 0U);
}

TEST(DocumentGraph, AGraphOnlyATaskHoldsLivesUntilTheTaskEnds) {
  const Executor executor(2);
  Four f;
  std::future<std::size_t> erased;
  {
    DocumentGraph graph;
    graph->visit_for_update(shared(*f.a));
    graph->visit_for_update(shared(*f.b));
    erased = graph->erase(executor, {WeakDocumentHandle(f.a.get()), WeakDocumentHandle(f.b.get())}, {});
  }
  EXPECT_EQ(erased.get(), 2U);
}

TEST(DocumentGraph, UpdatesFromManyThreads) {
  // 8 threads update 400 documents, each referencing 5 of 40 shared
  // targets: every target ends with exactly its referencing documents as
  // dependents, and every count goes back when the graph is cleared.
  constexpr int documents = 400;
  constexpr int targets = 40;
  std::vector<Ref<TrackedTestDocument>> targets_docs;
  std::vector<Ref<TrackedTestDocument>> docs;
  for (int t = 0; t < targets; ++t) targets_docs.push_back(make_tracked_document("file:///t" + std::to_string(t)));
  std::vector<std::set<int>> expected(targets);
  for (int i = 0; i < documents; ++i) {
    docs.push_back(make_tracked_document("file:///d" + std::to_string(i)));
    for (int k = 0; k < 5; ++k) {
      const int t = (i * 7 + k * 13) % targets;
      refer(*docs.back(), *targets_docs[t], CountedReference::record);
      expected[t].insert(i);
    }
  }
  DocumentGraph graph;
  std::vector<std::thread> threads;
  for (int w = 0; w < 8; ++w) {
    threads.emplace_back([&, w] {
      for (int round = 0; round < 3; ++round) {
        for (int i = w; i < documents; i += 8) graph->visit_for_update(shared(*docs[i]));
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(graph->size(), static_cast<std::size_t>(documents + targets));
  for (int t = 0; t < targets; ++t) {
    Docs want;
    for (int i : expected[t]) want.insert(docs[i].get());
    EXPECT_EQ(node(graph.internal(), *targets_docs[t]), edges({}, want)) << t;
  }
  graph->clear();
  for (int i = 0; i < documents; ++i) EXPECT_EQ(docs[i]->use_count(), 1);
}

// While a document's edges are updated again (the same references), a
// reader of its dependency's dependents always finds it: an invalidation
// walking downstream in that window must not miss a dependant.
TEST(DocumentGraph, AnUpdateNeverHidesAKeptDependency) {
  Four f;
  refer(*f.a, *f.b, CountedReference::record);
  f.update(*f.a);
  std::atomic<bool> done{false};
  std::atomic<int> missed{0};
  std::atomic<int> reads{0};
  std::thread reader([&] {
    while (!done.load()) {
      const auto found = node(f.graph.internal(), *f.b);
      if (!found || !found->second.contains(f.a.get())) ++missed;
      ++reads;
    }
  });
  for (int round = 0; round < 20000 || reads.load() < 1000; ++round) f.update(*f.a);
  done = true;
  reader.join();
  EXPECT_EQ(missed.load(), 0) << "of " << reads.load() << " reads";
  EXPECT_EQ(node(f.graph.internal(), *f.b), edges({}, {f.a.get()}));
}

}  // namespace
}  // namespace vorlan::ast_test
