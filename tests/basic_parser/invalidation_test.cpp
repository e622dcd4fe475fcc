// The invalidation task: what it resets, what it only locks, the walk over
// the document graph, deletion, and the order in which it locks.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <random>
#include <shared_mutex>
#include <thread>
#include <string>
#include <vector>

#include "build_task_support.hpp"

namespace vorlan::build_task_test {
namespace {

/// A <- B <- C (B refers to A, C to B) and D apart, built to `Validated`
/// with a graph.
struct Workspace {
  World world;
  std::shared_ptr<Pipeline> pipeline = make_pipeline(world);
  std::shared_ptr<DocumentGraph> graph = std::make_shared<DocumentGraph>();
  basic_shared_document_t a = make_document({.name = "a"});
  basic_shared_document_t b = make_document({.name = "b"});
  basic_shared_document_t c = make_document({.name = "c"});
  basic_shared_document_t d = make_document({.name = "d"});

  explicit Workspace(const Executor& executor) {
    refer(b, a);
    refer(c, b);
    const std::vector<basic_shared_document_t> all{a, b, c, d};
    ScheduleDocuments request;
    request.documents = all;
    request.graph = graph;
    const ExecutionResult result = build(executor, *pipeline, request);
    if (!result) throw std::runtime_error("the first build failed");
    world.clear_events();
  }

  static void refer(const basic_shared_document_t& from, const basic_shared_document_t& to) {
    view(doc(from)).references->push_back(&doc(to));
  }

  std::vector<std::string> dependents_of(const basic_shared_document_t& document) const {
    return build_task_test::dependents_of(*graph, document);
  }
};

bool lockable(const basic_shared_document_t& document) {
  auto guard = const_cast<basic_shared_document_t&>(document).try_lock();
  return guard.has_value();
}

/// Holds the unindexing of `name` until the test has looked around.
struct Pause {
  std::promise<void> entered;
  std::promise<void> go_on;
  std::shared_future<void> released = go_on.get_future().share();

  void install(World& world, std::string name) {
    world.on_unindex = [this, name = std::move(name)](BasicDocument& document) {
      if (name_of(document) != name) return;
      entered.set_value();
      released.wait();
    };
  }
  void wait_entered() {
    if (entered.get_future().wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
      throw std::runtime_error("never paused");
    }
  }
};

TEST(Invalidation, AnEditedDocumentAndItsInvalidatedDependants) {
  Executor executor(4);
  Workspace w(executor);
  EXPECT_EQ(w.dependents_of(w.a), (std::vector<std::string>{"b"}));
  EXPECT_EQ(w.dependents_of(w.b), (std::vector<std::string>{"c"}));

  // The editor marks A changed and passes its graph dependants along.
  doc(w.a).set_build_state(BuildState::Changed);
  int d_signals = 0;
  auto sema_signal = w.pipeline->sema_diagnostics()->connect([&](Ref<BasicDocument> document, auto) {
    if (document.get() == &doc(w.d)) ++d_signals;
  });
  Pause pause;
  pause.install(w.world, "a");
  const std::vector<basic_shared_document_t> edited{w.a};
  const std::vector<basic_shared_document_t> dependants{w.b, w.c};
  ScheduleDocuments request;
  request.documents = edited;
  request.invalidated = dependants;
  request.graph = w.graph;
  auto future = start(executor, *w.pipeline, request);

  // While A's index entries go, A, B and C are held; D is free.
  pause.wait_entered();
  EXPECT_FALSE(lockable(w.a));
  EXPECT_FALSE(lockable(w.b));
  EXPECT_FALSE(lockable(w.c));
  EXPECT_TRUE(lockable(w.d));
  pause.go_on.set_value();
  const ExecutionResult result = finish(future);
  ASSERT_EQ(exception_text(result), "");

  EXPECT_EQ(w.world.events("parse"), (std::vector<std::string>{"parse a"}));
  EXPECT_EQ(w.world.events("resolve"), (std::vector<std::string>{"resolve a,b,c"}));
  EXPECT_EQ(w.world.events("unresolve"), (std::vector<std::string>{"unresolve b", "unresolve c"}));
  EXPECT_EQ(w.world.events("unindex"), (std::vector<std::string>{"unindex a"}));
  for (const auto* document : {&w.a, &w.b, &w.c}) EXPECT_EQ(doc(*document).build_state(), BuildState::Validated);
  EXPECT_EQ(doc(w.d).build_state(), BuildState::Validated);
  EXPECT_EQ(d_signals, 0);
  EXPECT_TRUE(result.schedule->data().invalidations.empty());
}

TEST(Invalidation, TheWalkOnlyLocksDependants) {
  Executor executor(4);
  Workspace w(executor);
  doc(w.a).set_build_state(BuildState::Changed);
  Pause pause;
  pause.install(w.world, "a");
  const std::vector<basic_shared_document_t> edited{w.a};
  ScheduleDocuments request;
  request.documents = edited;
  request.graph = w.graph;
  ScheduleOptions options;
  options.logger = w.world.logger;
  auto future = start(executor, *w.pipeline, request, std::move(options));
  pause.wait_entered();
  EXPECT_FALSE(lockable(w.b));
  EXPECT_FALSE(lockable(w.c));
  EXPECT_TRUE(lockable(w.d));
  pause.go_on.set_value();
  const ExecutionResult result = finish(future);
  ASSERT_EQ(exception_text(result), "");
  // Resetting B and C is the caller's business.
  EXPECT_TRUE(w.world.events("unresolve").empty());
  EXPECT_EQ(w.world.events("resolve"), (std::vector<std::string>{"resolve a"}));
  EXPECT_EQ(doc(w.b).build_state(), BuildState::Validated);
  const auto lines = w.world.log_lines();
  EXPECT_EQ(std::ranges::count(lines, "Collecting documents downstream via graph"), 1);
  EXPECT_EQ(std::ranges::count(lines, "Done collecting 3 documents downstream via graph"), 1);
}

TEST(Invalidation, WithoutAGraphOnlyTheSeedsAreLockedAndNothingIsWalked) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  auto a = make_document({.name = "a", .state = BuildState::Changed});
  auto b = make_document({.name = "b", .state = BuildState::Indexed});
  ScheduleDocuments request;
  request.invalidated = std::span(&b, 1);
  request.documents = std::span(&a, 1);
  ScheduleOptions options;
  options.logger = world.logger;
  options.cutoff = BuildState::Indexed;
  const ExecutionResult result = build(executor, *pipeline, request, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  // An invalidated document that is only indexed keeps its state.
  EXPECT_EQ(doc(b).build_state(), BuildState::Indexed);
  EXPECT_TRUE(world.events("unresolve").empty());
  const auto lines = world.log_lines();
  EXPECT_EQ(std::ranges::count(lines, "Invalidation started"), 1);
  EXPECT_EQ(std::ranges::count(lines, "Invalidation completed"), 1);
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Invalidated {}", fmt::ptr(&doc(a)))), 1);
  EXPECT_EQ(std::ranges::count(lines, "Collecting documents downstream via graph"), 0);
}

TEST(Invalidation, DeletionLeavesTheGraph) {
  Executor executor(3);
  Workspace w(executor);
  ASSERT_EQ(w.dependents_of(w.b), (std::vector<std::string>{"c"}));
  const std::vector<basic_shared_document_t> deleted{w.c};
  ScheduleDocuments request;
  request.deleted = deleted;
  request.graph = w.graph;
  ScheduleOptions options;
  options.logger = w.world.logger;
  const ExecutionResult result = build(executor, *w.pipeline, request, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  EXPECT_FALSE(w.graph->internal().contains(WeakDocumentHandle(&doc(w.c))));
  EXPECT_TRUE(w.dependents_of(w.b).empty());
  EXPECT_EQ(doc(w.c).build_state(), BuildState::none);
  EXPECT_FALSE(view(doc(w.c)).has_model->load());
  EXPECT_EQ(w.world.events(), (std::vector<std::string>{"unindex c"}));
  const auto lines = w.world.log_lines();
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Deleted {}", fmt::ptr(&doc(w.c)))), 1);
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Erased {} from document graph", fmt::ptr(&doc(w.c)))), 1);
}

TEST(Invalidation, ADeletedDocumentThatWasNeverBuiltIsResetAnyway) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  auto graph = std::make_shared<DocumentGraph>();
  auto a = make_document({.name = "a"});
  graph->internal().visit_for_update(a);
  ScheduleDocuments request;
  request.deleted = std::span(&a, 1);
  request.documents = std::span(&a, 1);  // deleted wins: never built
  request.graph = graph;
  const ExecutionResult result = build(executor, *pipeline, request);
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(world.events(), (std::vector<std::string>{"unindex a"}));
  EXPECT_FALSE(graph->internal().contains(WeakDocumentHandle(&doc(a))));
  EXPECT_TRUE(result.documents.empty());
}

TEST(Invalidation, TheWalkEndsOnCycles) {
  Executor executor(3);
  World world;
  auto pipeline = make_pipeline(world);
  auto graph = std::make_shared<DocumentGraph>();
  auto a = make_document({.name = "a"});
  auto b = make_document({.name = "b"});
  view(doc(a)).references->push_back(&doc(b));
  view(doc(b)).references->push_back(&doc(a));
  const std::vector<basic_shared_document_t> both{a, b};
  ScheduleDocuments first;
  first.documents = both;
  first.graph = graph;
  ASSERT_EQ(exception_text(build(executor, *pipeline, first)), "");

  doc(a).set_build_state(BuildState::Changed);
  ScheduleDocuments again;
  again.documents = std::span(&a, 1);
  again.graph = graph;
  ScheduleOptions options;
  options.logger = world.logger;
  const ExecutionResult result = build(executor, *pipeline, again, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(std::ranges::count(world.log_lines(), "Done collecting 2 documents downstream via graph"), 1);
  EXPECT_EQ(doc(b).build_state(), BuildState::Validated);
}

// A document passed only as invalidated while it is `Changed` is reset and
// then parsed again: it never reaches `Built` without a model.
TEST(Invalidation, AChangedInvalidatedDocumentIsParsedAgain) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  auto x = make_document({.name = "x"});
  ASSERT_EQ(exception_text(build(executor, *pipeline, [&] {
              ScheduleDocuments r;
              r.documents = std::span(&x, 1);
              return r;
            }())),
            "");
  ASSERT_TRUE(view(doc(x)).has_model->load());
  world.clear_events();

  doc(x).set_build_state(BuildState::Changed);
  ScheduleDocuments request;
  request.invalidated = std::span(&x, 1);
  const ExecutionResult result = build(executor, *pipeline, request);
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(world.events(),
            (std::vector<std::string>{"ast x", "index x", "parse x", "resolve x", "unindex x"}));
  EXPECT_TRUE(view(doc(x)).has_model->load());
  EXPECT_EQ(doc(x).build_state(), BuildState::Validated);
}

// A revalidated document that was never built is built before analysis.
TEST(Invalidation, ARevalidatedDocumentWithoutAModelIsParsedFirst) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  auto y = make_document({.name = "y"});
  ScheduleDocuments request;
  request.revalidated = std::span(&y, 1);
  const ExecutionResult result = build(executor, *pipeline, request);
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(world.events(), (std::vector<std::string>{"ast y", "index y", "parse y", "resolve y"}));
  EXPECT_EQ(doc(y).build_state(), BuildState::Validated);
}

// Every task that holds several documents takes them in ascending address
// order: the invalidation task (whatever the map's order) and the slice.
TEST(Invalidation, DocumentsAreLockedInAscendingAddressOrder) {
  OrderedMutex::violations() = 0;
  OrderedMutex::most_held() = 0;
  Executor executor(4);
  World world;
  auto pipeline = make_pipeline(world);
  std::vector<basic_shared_document_t> documents;
  for (int i = 0; i < 40; ++i) documents.push_back(make_document({.name = fmt::format("d{}", i)}));
  std::shuffle(documents.begin(), documents.end(), std::mt19937(27));
  ScheduleDocuments request;
  request.documents = documents;
  ASSERT_EQ(exception_text(build(executor, *pipeline, request)), "");
  ScheduleDocuments again;
  again.invalidated = documents;
  ASSERT_EQ(exception_text(build(executor, *pipeline, again)), "");
  EXPECT_EQ(OrderedMutex::most_held().load(), 40U);
  EXPECT_EQ(OrderedMutex::violations().load(), 0);
}

/// Waits (up to two minutes) until `line` was logged.
bool logged(const World& world, const std::string& line) {
  for (int i = 0; i < 120'000; ++i) {
    if (std::ranges::count(world.log_lines(), line) > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A slice (here the test, holding the pipeline's link gate shared) may be
// reading any model: an invalidation with seeds waits for the gate before
// it resets or releases anything, and one without seeds does not wait.
TEST(Invalidation, SeedsWaitForTheLinkGate) {
  Executor executor(4);
  Workspace w(executor);
  doc(w.a).set_build_state(BuildState::Changed);
  ScheduleOptions options;
  options.logger = w.world.logger;
  std::shared_lock reading(w.pipeline->link_gate());
  ScheduleDocuments request;
  request.documents = std::span(&w.a, 1);
  request.graph = w.graph;
  auto future = start(executor, *w.pipeline, request, std::move(options));
  ASSERT_TRUE(logged(w.world, "Waiting for the link gate"));
  EXPECT_TRUE(w.world.events("unindex").empty());
  EXPECT_EQ(std::ranges::count(w.world.log_lines(), "Collecting documents downstream via graph"), 0);
  reading.unlock();
  ASSERT_EQ(exception_text(finish(future)), "");
  EXPECT_EQ(w.world.events("unindex"), (std::vector<std::string>{"unindex a"}));

  // Only revalidated: nothing is reset, the gate is not wanted.
  w.world.clear_events();
  reading.lock();
  ScheduleOptions quiet;
  quiet.logger = w.world.logger;
  ScheduleDocuments revalidate;
  revalidate.revalidated = std::span(&w.d, 1);
  const std::size_t waits = std::ranges::count(w.world.log_lines(), "Waiting for the link gate");
  ASSERT_EQ(exception_text(build(executor, *w.pipeline, revalidate, std::move(quiet))), "");
  EXPECT_EQ(std::ranges::count(w.world.log_lines(), "Waiting for the link gate"), waits);
}

// Two schedules over the same documents, one invalidating them through the
// graph while the other analyses them, run side by side without waiting on
// each other for ever.
TEST(Invalidation, ConcurrentSchedulesOverTheSameDocumentsEnd) {
  Executor executor(4);
  World world;
  auto pipeline = make_pipeline(world);
  auto graph = std::make_shared<DocumentGraph>();
  std::vector<basic_shared_document_t> documents;
  for (int i = 0; i < 12; ++i) documents.push_back(make_document({.name = fmt::format("d{}", i)}));
  for (std::size_t i = 1; i < documents.size(); ++i) {
    view(doc(documents[i])).references->push_back(&doc(documents[i - 1]));
  }
  ScheduleDocuments all;
  all.documents = documents;
  all.graph = graph;
  ASSERT_EQ(exception_text(build(executor, *pipeline, all)), "");
  std::mt19937 random(5);
  for (int round = 0; round < 20; ++round) {
    std::vector<basic_shared_document_t> order = documents;
    std::shuffle(order.begin(), order.end(), random);
    ScheduleDocuments invalidate;
    invalidate.invalidated = std::span(order).first(6);
    invalidate.graph = graph;
    ScheduleDocuments analyse;
    analyse.revalidated = std::span(order).last(8);
    auto first = start(executor, *pipeline, invalidate);
    auto second = start(executor, *pipeline, analyse);
    EXPECT_EQ(exception_text(finish(first)), "");
    EXPECT_EQ(exception_text(finish(second)), "");
  }
}

}  // namespace
}  // namespace vorlan::build_task_test
