// The document collector, on the calling thread and on an executor: the
// count invariant for every kind of counted reference, cycles, chains,
// self-references, untracked documents, counts that do not add up, a count
// taken while a collection runs, try_collect during a collection, the log
// lines, failures, and random graphs checked against a reachability walk.
#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "documents_support.hpp"

namespace vorlan::ast_test {
namespace {

/// Keeps every logged message.
class LineSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> lines() {
    const std::lock_guard lock(mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    lines_.emplace_back(message.payload.data(), message.payload.size());
  }
  void flush_() override {}

 private:
  std::vector<std::string> lines_;
};

/// A collector over test documents, run on the calling thread or (with the
/// parameter) on a two-worker executor.
class DocumentsGCTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (threaded()) {
      executor_.emplace(2);
      gc.set_executor(*executor_);
    }
  }

  [[nodiscard]] bool threaded() const { return GetParam(); }

  /// A new document, tracked and held by the test.
  TrackedTestDocument& make(std::string_view url, ReferenceTracking tracking = ReferenceTracking::Off) {
    held.push_back(make_tracked_document(url, &destroyed, tracking));
    EXPECT_TRUE(gc.track(shared(*held.back())));
    return *held.back();
  }
  /// Drops the test's handle on `document`.
  void let_go(const BasicDocument& document) {
    std::erase_if(held, [&](const Ref<TrackedTestDocument>& h) { return h.get() == &document; });
  }

  /// A collection; with an executor, also waits for the deletion task.
  GCStats collect() {
    const GCStats stats = gc.collect();
    if (threaded()) {
      gc.set_executor(std::nullopt);
      executor_.reset();  // waits for every task
      executor_.emplace(2);
      gc.set_executor(*executor_);
    }
    return stats;
  }

  /// Logs every line into `sink`.
  void log_everything() {
    sink = std::make_shared<LineSink>();
    gc.set_debug(GCDebug(true, true, true, true, std::make_shared<spdlog::logger>("gc", sink)));
  }

  std::atomic<int> destroyed{0};  // outlives every document
  std::optional<Executor> executor_;
  DocumentsGC gc;
  std::vector<Ref<TrackedTestDocument>> held;
  std::shared_ptr<LineSink> sink;
};

INSTANTIATE_TEST_SUITE_P(DocumentsGC, DocumentsGCTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "OnAnExecutor" : "OnTheCallingThread";
                         });

std::vector<std::string> sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

/// The ways one document can hold counts on another: a kind and the
/// tracking of the target.
struct Holding {
  CountedReference kind;
  ReferenceTracking tracking;
};
const Holding holdings[] = {
    {CountedReference::record, ReferenceTracking::Off},
    {CountedReference::segment, ReferenceTracking::Off},
    {CountedReference::segment, ReferenceTracking::DocumentsOnly},
    {CountedReference::element, ReferenceTracking::Off},
    {CountedReference::element, ReferenceTracking::DocumentsOnly},
    {CountedReference::element, ReferenceTracking::Full},  // also a back-link entry
};

std::string holding_name(const Holding& h) {
  return std::string(counted_reference_name(h.kind)) + "/" + std::string(enum_name(h.tracking));
}

TEST_P(DocumentsGCTest, NothingTracked) {
  log_everything();
  EXPECT_EQ(collect(), GCStats{});
  EXPECT_EQ(sink->lines(), (std::vector<std::string>{
                               "GC: collecting documents...",
                               "GC: done, 0 reachable, 0 unreachable, 0 collected, 0µs elapsed",
                           }));
}

TEST_P(DocumentsGCTest, EveryCountIsReportedOnceByItsHolder) {
  std::vector<Ref<BasicDocument>> extras;  // one outside count per pair
  for (const Holding& h : holdings) {
    SCOPED_TRACE(holding_name(h));
    const auto pairs = static_cast<std::uint64_t>(extras.size() + 1);
    TrackedTestDocument& a = make("file:///a", h.tracking);
    TrackedTestDocument& b = make("file:///b", h.tracking);
    refer(a, b, h.kind);
    refer(b, a, h.kind);
    refer(a, a, h.kind);  // counts nothing, reports itself
    const std::vector<const BasicDocument*> all{&a, &b};
    // use_count - the tracked set's count - the test's - reports by others
    // = holders from outside.
    for (const BasicDocument* d : all) EXPECT_EQ(d->use_count() - 2 - reports_by_others(*d, all), 0);
    extras.emplace_back(a);
    EXPECT_EQ(a.use_count() - 2 - reports_by_others(a, all), 1);

    EXPECT_EQ(collect(), (GCStats{2 * pairs, 0, 0}));  // held by the test
    let_go(a);
    let_go(b);
    EXPECT_EQ(collect(), (GCStats{2 * pairs, 0, 0}));  // the extra count holds a, a reaches b
    EXPECT_EQ(a.model_releases + b.model_releases, 0);
  }
  // Each pair is collected once the last outside count goes.
  extras.clear();
  EXPECT_EQ(gc.get_count(), std::size(holdings) * 2);
  EXPECT_EQ(collect(), (GCStats{0, std::size(holdings) * 2, std::size(holdings) * 2}));
  EXPECT_EQ(destroyed.load(), static_cast<int>(std::size(holdings) * 2));
  EXPECT_TRUE(gc.empty());
}

TEST_P(DocumentsGCTest, ACycleOfTwoIsCollected) {
  log_everything();
  TrackedTestDocument& a = make("file:///a", ReferenceTracking::Full);
  TrackedTestDocument& b = make("file:///b", ReferenceTracking::Full);
  refer(a, b, CountedReference::element);
  refer(b, a, CountedReference::record);
  let_go(a);
  let_go(b);
  EXPECT_EQ(collect(), (GCStats{0, 2, 2}));
  EXPECT_EQ(destroyed.load(), 2);
  EXPECT_EQ(gc.get_count(), 0U);
  std::vector<std::string> lines = sink->lines();
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines.front(), "GC: collecting documents...");
  EXPECT_TRUE(std::regex_match(lines.back(), std::regex("GC: done, 0 reachable, 2 unreachable, 2 collected, [0-9]+µs elapsed")))
      << lines.back();
  lines = sorted(std::vector<std::string>(lines.begin() + 1, lines.end() - 1));
  EXPECT_EQ(lines, (std::vector<std::string>{"GC: collected document file:///a", "GC: collected document file:///b",
                                             "GC: unreachable document file:///a",
                                             "GC: unreachable document file:///b"}));
}

TEST_P(DocumentsGCTest, OneOutsideHolderKeepsTheCycle) {
  log_everything();
  TrackedTestDocument& a = make("file:///a");
  TrackedTestDocument& b = make("file:///b");
  refer(a, b, CountedReference::element);
  refer(b, a, CountedReference::element);
  let_go(b);
  EXPECT_EQ(collect(), (GCStats{2, 0, 0}));
  EXPECT_EQ(a.model_releases + b.model_releases, 0);
  const std::vector<std::string> lines = sink->lines();
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(sorted({lines[1], lines[2]}), (std::vector<std::string>{"GC: reachable document file:///a (refs: 1)",
                                                                      "GC: reachable document file:///b (refs: 1)"}));
  EXPECT_TRUE(std::regex_match(lines[3], std::regex("GC: done, 2 reachable, 0 unreachable, 0 collected, [0-9]+µs elapsed")));
  EXPECT_EQ(a.use_count(), 3);  // the test, the tracked set, b's link: the snapshot is gone

  // Once the last outside holder goes, the next collection breaks the cycle.
  let_go(a);
  EXPECT_EQ(collect(), (GCStats{0, 2, 2}));
}

TEST_P(DocumentsGCTest, AChainHeldAtItsHeadIsReachable) {
  TrackedTestDocument& a = make("file:///a");
  TrackedTestDocument& b = make("file:///b");
  TrackedTestDocument& c = make("file:///c");
  refer(a, b, CountedReference::record);
  refer(b, c, CountedReference::element);
  let_go(b);
  let_go(c);
  EXPECT_EQ(collect(), (GCStats{3, 0, 0}));
  EXPECT_EQ(c.model_releases, 0);

  // However the snapshot orders a long chain, every link of it is reached.
  constexpr int length = 64;
  std::vector<TrackedTestDocument*> chain;
  for (int i = 0; i < length; ++i) chain.push_back(&make("file:///chain" + std::to_string(i)));
  for (int i = 0; i + 1 < length; ++i) refer(*chain[i], *chain[i + 1], CountedReference::record);
  for (int i = 1; i < length; ++i) let_go(*chain[i]);
  EXPECT_EQ(collect(), (GCStats{3 + length, 0, 0}));
  for (const TrackedTestDocument* d : chain) EXPECT_EQ(d->model_releases, 0);

  let_go(*chain[0]);
  EXPECT_EQ(collect(), (GCStats{3, length, length}));
  EXPECT_EQ(destroyed.load(), length);
}

TEST_P(DocumentsGCTest, ASelfReferenceIsCollected) {
  TrackedTestDocument& a = make("file:///a", ReferenceTracking::Full);
  refer(a, a, CountedReference::element);
  refer(a, a, CountedReference::record);
  let_go(a);
  EXPECT_EQ(collect(), (GCStats{0, 1, 1}));
  EXPECT_EQ(destroyed.load(), 1);
}

TEST_P(DocumentsGCTest, UntrackedDocumentsAreIgnored) {
  const Ref<TrackedTestDocument> outside = make_tracked_document("file:///outside", &destroyed);
  TrackedTestDocument& into = make("file:///into");   // refers to the untracked document
  TrackedTestDocument& held_by = make("file:///held");  // the untracked document refers to it
  refer(into, *outside, CountedReference::record);
  refer(*outside, held_by, CountedReference::record);
  let_go(into);
  let_go(held_by);
  EXPECT_EQ(outside->use_count(), 2);
  EXPECT_EQ(collect(), (GCStats{1, 1, 1}));
  EXPECT_EQ(held_by.model_releases, 0);
  EXPECT_EQ(outside->use_count(), 1);  // `into` was released and destroyed
  EXPECT_EQ(destroyed.load(), 1);
}

TEST_P(DocumentsGCTest, NothingUnreachableReleasesNothing) {
  TrackedTestDocument& a = make("file:///a");
  TrackedTestDocument& b = make("file:///b");
  refer(a, b, CountedReference::segment);
  EXPECT_EQ(collect(), (GCStats{2, 0, 0}));
  EXPECT_EQ(gc.get_count(), 2U);
  EXPECT_EQ(a.use_count(), 2);  // the snapshot's counts are gone
  EXPECT_EQ(b.use_count(), 3);
}

TEST_P(DocumentsGCTest, CountsThatDoNotAddUpMeanReachable) {
  log_everything();
  TrackedTestDocument& a = make("file:///a");
  TrackedTestDocument& b = make("file:///b");
  // b reports a twice without holding a count on it.
  b.extra_reports = {&a, &a};
  let_go(a);
  let_go(b);
  // a is kept (and its model with it); once b is gone nothing holds it, so
  // the deletion, which looks only at use counts, untracks it as well.
  EXPECT_EQ(collect(), (GCStats{1, 1, 2}));
  const std::vector<std::string> lines = sink->lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "GC: reachable document file:///a (refs: -2)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "GC: unreachable document file:///b"), lines.end());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "GC: unreachable document file:///a"), 0);
  EXPECT_EQ(destroyed.load(), 2);
  EXPECT_TRUE(gc.empty());
}

TEST_P(DocumentsGCTest, ACountTakenDuringTheCollectionKeepsTheDocument) {
  // While the collection runs, a build takes a count on `a` (here: the
  // root's reference visit in the propagation, its second visit). `a` was
  // found unreachable by the count pass, but must not be released, nor
  // anything it reaches.
  TrackedTestDocument& root = make("file:///root");
  TrackedTestDocument& a = make("file:///a");
  TrackedTestDocument& b = make("file:///b");
  refer(a, b, CountedReference::element);
  refer(b, a, CountedReference::element);
  let_go(a);
  let_go(b);
  std::atomic<int> visits{0};
  Ref<BasicDocument> taken;
  root.on_visit = [&] {
    if (visits.fetch_add(1) == 1) taken = Ref<BasicDocument>(a);
  };
  // a is held after all, and b, which a reaches, stays with it.
  EXPECT_EQ(collect(), (GCStats{3, 0, 0}));
  EXPECT_EQ(a.model_releases + b.model_releases, 0);
  root.on_visit = nullptr;
  taken = Ref<BasicDocument>();
  EXPECT_EQ(collect(), (GCStats{1, 2, 2}));
  EXPECT_EQ(destroyed.load(), 2);
}

TEST_P(DocumentsGCTest, TryCollectDuringACollectionIsEmpty) {
  TrackedTestDocument& a = make("file:///a");
  std::optional<GCStats> stats;
  {
    const basic_shared_document_t handle = shared(a);
    auto writer = basic_shared_document_t(handle).lock();  // the message pass waits for it
    std::thread collecting([&] { stats = gc.collect(); });
    // The snapshot holds a count once the collection runs: the test, the
    // tracked set, `handle`, the guard's copy, the snapshot.
    while (a.use_count() < 5) std::this_thread::yield();
    EXPECT_FALSE(gc.try_collect());
    writer.unlock();
    collecting.join();
  }
  EXPECT_EQ(stats, (GCStats{1, 0, 0}));
  EXPECT_EQ(gc.try_collect(), (GCStats{1, 0, 0}));
}

TEST_P(DocumentsGCTest, TrackingTwiceAndUntrackingUnknownDocuments) {
  TrackedTestDocument& a = make("file:///a");
  EXPECT_FALSE(gc.track(shared(a)));
  EXPECT_EQ(gc.get_count(), 1U);
  EXPECT_EQ(a.use_count(), 2);  // the second handle was dropped
  const Ref<TrackedTestDocument> loose = make_tracked_document("file:///loose");
  EXPECT_FALSE(gc.untrack(loose.get()));
  EXPECT_FALSE(gc.is_tracked(loose.get()));
  EXPECT_TRUE(gc.is_tracked(&a));
  EXPECT_TRUE(gc.untrack(&a));
  EXPECT_EQ(a.use_count(), 1);
  EXPECT_TRUE(gc.empty());
}

TEST_P(DocumentsGCTest, AFailedPassLeavesTheCollectorUsable) {
  TrackedTestDocument& a = make("file:///a");
  a.on_visit = [] { throw std::runtime_error("visit failed"); };
  try {
    gc.collect();
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "visit failed");
  }
  EXPECT_EQ(a.use_count(), 2);  // the snapshot was dropped
  a.on_visit = nullptr;
  let_go(a);
  EXPECT_EQ(collect(), (GCStats{0, 1, 1}));
}

TEST_P(DocumentsGCTest, RandomGraphsMatchAReachabilityWalk) {
  const ReferenceTracking trackings[] = {ReferenceTracking::Off, ReferenceTracking::DocumentsOnly,
                                         ReferenceTracking::Full};
  const CountedReference kinds[] = {CountedReference::record, CountedReference::segment, CountedReference::element};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    destroyed = 0;
    constexpr int n = 40;
    std::vector<TrackedTestDocument*> docs;
    for (int i = 0; i < n; ++i) {
      docs.push_back(&make("file:///r" + std::to_string(i), trackings[random() % 3]));
    }
    for (int e = 0; e < 50; ++e) refer(*docs[random() % n], *docs[random() % n], kinds[random() % 3]);
    std::vector<bool> reached(n, false);
    std::vector<int> stack;
    for (int i = 0; i < n; ++i) {
      if (random() % 8 == 0) {
        reached[i] = true;
        stack.push_back(i);
      } else {
        let_go(*docs[i]);
      }
    }
    // Reachability through what each document reports.
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      docs[i]->visit_references([&](const BasicDocument& r) {
        const auto it = std::find(docs.begin(), docs.end(), &r);
        const auto j = static_cast<std::size_t>(it - docs.begin());
        if (it != docs.end() && !reached[j]) {
          reached[j] = true;
          stack.push_back(static_cast<int>(j));
        }
        return true;
      });
    }
    const auto live = static_cast<std::uint64_t>(std::count(reached.begin(), reached.end(), true));
    EXPECT_EQ(collect(), (GCStats{live, n - live, n - live}));
    EXPECT_EQ(destroyed.load(), static_cast<int>(n - live));
    for (int i = 0; i < n; ++i) {
      if (reached[i]) {
        EXPECT_EQ(docs[i]->model_releases, 0) << i;
      }
    }
    held.clear();
    EXPECT_EQ(collect().collected, live);
    EXPECT_TRUE(gc.empty());
  }
}

TEST(DocumentsGC, DebugOptionsAndExecutor) {
  DocumentsGC gc;
  const GCDebug none = gc.get_debug();
  EXPECT_FALSE(none.stats || none.reachable || none.unreachable || none.collected);
  EXPECT_EQ(none.logger, nullptr);
  const GCDebug some(true, true, false, true);  // stats, collected, reachable, unreachable
  EXPECT_TRUE(some.stats && some.collected && some.unreachable);
  EXPECT_FALSE(some.reachable);
  gc.set_debug(some);
  EXPECT_TRUE(gc.get_debug().unreachable);
  EXPECT_FALSE(gc.get_debug().reachable);
  EXPECT_FALSE(gc.get_executor());
  const Executor executor(1);
  gc.set_executor(executor);
  EXPECT_TRUE(gc.get_executor() == executor);
  gc.set_executor(std::nullopt);
  EXPECT_FALSE(gc.get_executor());
  // Copies share the collector.
  DocumentsGC copy = gc;
  const Ref<TrackedTestDocument> d = make_tracked_document("file:///d");
  EXPECT_TRUE(copy.track(shared(*d)));
  EXPECT_TRUE(gc.is_tracked(d.get()));
}

TEST(DocumentsGC, LinesGoToStandardErrorWithoutALogger) {
  DocumentsGC gc;
  gc.set_debug(GCDebug(true));
  ::testing::internal::CaptureStderr();
  gc.collect();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "GC: collecting documents...\nGC: done, 0 reachable, 0 unreachable, 0 collected, 0µs elapsed\n");
}

}  // namespace
}  // namespace vorlan::ast_test
