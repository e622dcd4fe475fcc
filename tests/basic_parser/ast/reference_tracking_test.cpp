// Scenarios of references between two documents: what each side's link word,
// counts, dependents and back-links are after each step, and that every
// count taken is given back.
#include <atomic>
#include <cstdint>
#include <stop_token>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../ast_support.hpp"

namespace vorlan::ast_test {
namespace {

std::size_t entry_count(const BasicAstNode& node) {
  std::size_t n = 0;
  for (const BackLinkEntry& entry : node.back_links()) {
    (void)entry;
    ++n;
  }
  return n;
}

std::uint64_t dependents_of(const BasicDocument& target, const BasicDocument& source) {
  auto it = target.dependents().find(&source);
  return it == target.dependents().end() ? 0 : it->second;
}

// A referencing document S and a target document T, each held once by the
// test.
struct Pair {
  explicit Pair(ReferenceTracking target_tracking)
      : s(make_document("file:///s.kerml")), t(make_document("file:///t.kerml", target_tracking)) {}
  Ref<TestDocument> s;
  Ref<TestDocument> t;

  // Neither document holds counts beyond the test's own.
  void expect_settled() const {
    EXPECT_EQ(s->use_count(), 1);
    EXPECT_EQ(t->use_count(), 1);
    EXPECT_FALSE(s->has_messages());
    EXPECT_FALSE(t->has_messages());
  }
};

TEST(ReferenceTracking, OffTracksNothingButHoldsTheTargetDocument) {
  Pair p(ReferenceTracking::Off);
  TestNode& r = p.s->add_node();
  TestNode& n = p.t->add_node();
  r.link_to(n);
  EXPECT_EQ(r.link, ReferenceLink::make(r.metadata, LinkTag::untracked));
  EXPECT_EQ(p.t->use_count(), 2);  // the link's count
  EXPECT_FALSE(p.t->has_messages());
  EXPECT_TRUE(n.back_links().empty());

  r.unlink();
  EXPECT_EQ(r.link, ReferenceLink::make(r.metadata, LinkTag::released));
  p.expect_settled();

  // Within one document: the same word, no count.
  TestNode& local = p.t->add_node();
  local.link_to(n);
  EXPECT_EQ(local.link, ReferenceLink::make(local.metadata, LinkTag::untracked));
  EXPECT_EQ(p.t->use_count(), 1);
}

TEST(ReferenceTracking, FullWithinOneDocumentKeepsAnEntryAtOnce) {
  Ref<TestDocument> d = make_document("file:///d.kerml", ReferenceTracking::Full);
  TestNode& r = d->add_node(3);
  TestNode& n = d->add_node(4);
  r.link_to(n);
  ASSERT_TRUE(r.link.is_entry());
  ASSERT_NE(n.back_link_record_ptr(), nullptr);
  ASSERT_EQ(entry_count(n), 1U);
  const BackLinkEntry& entry = *n.back_links().begin();
  EXPECT_EQ(entry.node, &r);
  EXPECT_EQ(entry.metadata(), r.metadata);
  EXPECT_EQ(entry.kind, 3);
  EXPECT_EQ(r.link.entry(), &entry);
  EXPECT_EQ(d->use_count(), 1);
  EXPECT_FALSE(d->has_messages());
  EXPECT_TRUE(d->dependents().empty());
  int visited = 0;
  d->visit_references([&](const BasicDocument&) { return ++visited, true; });
  EXPECT_EQ(visited, 0);  // its own nodes are not reported

  r.unlink();
  EXPECT_EQ(r.link, ReferenceLink::make(r.metadata, LinkTag::released));
  EXPECT_EQ(entry_count(n), 0U);

  // Releasing the target tells a referencing node of the same document at
  // once, so its word never points at a freed entry.
  TestNode& r2 = d->add_node();
  r2.link_to(n);
  ASSERT_TRUE(r2.link.is_entry());
  n.release_for_reuse();
  EXPECT_EQ(n.back_link_record_ptr(), nullptr);
  EXPECT_EQ(r2.target, nullptr);
  EXPECT_TRUE(r2.link.is_released());
  r2.unlink();  // nothing left to drop
  EXPECT_EQ(d->use_count(), 1);
}

TEST(ReferenceTracking, CrossDocumentLinkIsPendingUntilBothQueuesRan) {
  Pair p(ReferenceTracking::Full);
  TestNode& r = p.s->add_node(9);
  TestNode& n = p.t->add_node();
  r.link_to(n);
  EXPECT_EQ(r.link, ReferenceLink::make(r.metadata, LinkTag::pending));
  EXPECT_TRUE(p.t->has_messages());
  EXPECT_EQ(p.t->use_count(), 2);  // the link
  EXPECT_EQ(p.s->use_count(), 2);  // the queued request
  EXPECT_TRUE(n.back_links().empty());

  EXPECT_EQ(p.t->process_messages(), 1U);
  EXPECT_EQ(dependents_of(*p.t, *p.s), 1U);
  EXPECT_TRUE(p.t->is_referenced_by(p.s.get()));
  ASSERT_EQ(entry_count(n), 1U);
  EXPECT_EQ(n.back_links().begin()->node, &r);
  EXPECT_EQ(n.back_links().begin()->kind, 9);
  EXPECT_TRUE(p.s->has_messages());  // the confirmation
  EXPECT_TRUE(r.link.is_pending());
  EXPECT_EQ(p.s->use_count(), 2);  // the entry's count replaced the request's
  EXPECT_EQ(p.t->use_count(), 3);  // the link and the confirmation

  EXPECT_EQ(p.s->process_messages(), 1U);
  ASSERT_TRUE(r.link.is_entry());
  EXPECT_EQ(r.link.entry(), &*n.back_links().begin());
  EXPECT_EQ(r.link.metadata(), r.metadata);
  EXPECT_EQ(p.t->use_count(), 2);

  std::vector<const BasicDocument*> seen;
  p.t->visit_references([&](const BasicDocument& d) { return seen.push_back(&d), true; });
  EXPECT_EQ(seen, std::vector<const BasicDocument*>{p.s.get()});

  // Unlinking the confirmed link posts the removal.
  r.unlink();
  EXPECT_TRUE(r.link.is_released());
  EXPECT_EQ(r.link.inline_metadata(), r.metadata);
  EXPECT_TRUE(p.t->has_messages());
  EXPECT_EQ(p.t->use_count(), 1);
  EXPECT_EQ(p.t->process_messages(), 1U);
  EXPECT_FALSE(p.t->is_referenced_by(p.s.get()));
  EXPECT_TRUE(p.t->dependents().empty());
  EXPECT_EQ(entry_count(n), 0U);
  p.expect_settled();
}

TEST(ReferenceTracking, UnlinkWhilePendingAnswersTheLateConfirmationWithARemoval) {
  Pair p(ReferenceTracking::Full);
  TestNode& r = p.s->add_node();
  TestNode& n = p.t->add_node();
  r.link_to(n);
  r.unlink();  // still pending: nothing is sent
  EXPECT_TRUE(r.link.is_released());
  EXPECT_EQ(p.t->use_count(), 1);

  EXPECT_EQ(p.t->process_messages(), 1U);  // the request still arrives
  EXPECT_EQ(dependents_of(*p.t, *p.s), 1U);
  EXPECT_EQ(entry_count(n), 1U);

  EXPECT_EQ(p.s->process_messages(), 1U);  // the stale confirmation
  EXPECT_TRUE(r.link.is_released());      // the word stays released
  EXPECT_TRUE(p.t->has_messages());

  EXPECT_EQ(p.t->process_messages(), 1U);
  EXPECT_TRUE(p.t->dependents().empty());
  EXPECT_EQ(entry_count(n), 0U);
  p.expect_settled();
}

TEST(ReferenceTracking, ReleasedTargetMakesTheReferenceUnresolved) {
  Pair p(ReferenceTracking::Full);
  TestNode& r = p.s->add_node();
  TestNode& n = p.t->add_node();
  r.link_to(n);
  p.t->process_messages();
  p.s->process_messages();
  ASSERT_TRUE(r.link.is_entry());

  p.t->release_all_links();
  EXPECT_EQ(p.t->model_releases, 1);
  EXPECT_EQ(n.back_link_record_ptr(), nullptr);
  EXPECT_TRUE(p.t->dependents().empty());
  EXPECT_TRUE(p.s->has_messages());
  EXPECT_EQ(r.target, &n);  // not told yet

  EXPECT_EQ(p.s->process_messages(), 1U);
  EXPECT_EQ(r.target, nullptr);
  EXPECT_EQ(r.link, ReferenceLink::make(r.metadata, LinkTag::released));
  p.expect_settled();
}

TEST(ReferenceTracking, RemovalThatArrivesAfterTheTargetWasReleasedIsIgnored) {
  // T releases the target while S unlinks: the removal finds no entry and
  // must neither free a slot twice nor uncount the reference again.
  Pair p(ReferenceTracking::Full);
  TestNode& r = p.s->add_node();
  TestNode& other = p.s->add_node();
  TestNode& n = p.t->add_node();
  TestNode& m = p.t->add_node();
  r.link_to(n);
  other.link_to(m);
  p.t->process_messages();
  p.s->process_messages();
  ASSERT_TRUE(r.link.is_entry());
  EXPECT_EQ(dependents_of(*p.t, *p.s), 2U);

  n.release_for_reuse();  // TargetReleased goes to S
  r.unlink();             // S has not seen it: posts a removal of the freed entry
  EXPECT_EQ(p.t->process_messages(), 1U);
  EXPECT_EQ(dependents_of(*p.t, *p.s), 1U);  // only m's reference
  EXPECT_EQ(entry_count(m), 1U);
  p.s->process_messages();  // the release: r already unlinked, nothing held
  other.unlink();
  p.t->process_messages();
  p.expect_settled();
}

TEST(ReferenceTracking, DocumentsOnlyCountsWithoutBackLinks) {
  Pair p(ReferenceTracking::DocumentsOnly);
  TestNode& r = p.s->add_node();
  TestNode& n = p.t->add_node();
  r.link_to(n);
  EXPECT_EQ(r.link, ReferenceLink::make(r.metadata, LinkTag::counted));
  p.t->process_messages();
  EXPECT_EQ(dependents_of(*p.t, *p.s), 1U);
  EXPECT_TRUE(n.back_links().empty());
  EXPECT_FALSE(p.s->has_messages());
  r.unlink();
  p.t->process_messages();
  EXPECT_TRUE(p.t->dependents().empty());
  p.expect_settled();
}

TEST(ReferenceTracking, StopRequestIsSeenAfterTheEleventhMessage) {
  Pair p(ReferenceTracking::DocumentsOnly);
  TestNode& n = p.t->add_node();
  std::vector<TestNode*> nodes;
  for (int i = 0; i < 15; ++i) {
    nodes.push_back(&p.s->add_node());
    nodes.back()->link_to(n);
  }
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(p.t->process_messages(stop.get_token()), 11U);
  EXPECT_TRUE(p.t->has_messages());
  EXPECT_EQ(dependents_of(*p.t, *p.s), 11U);
  EXPECT_EQ(p.t->process_messages(), 4U);  // an empty token never stops
  EXPECT_EQ(dependents_of(*p.t, *p.s), 15U);

  for (TestNode* node : nodes) node->unlink();
  EXPECT_EQ(p.t->process_messages(stop.get_token()), 11U);
  EXPECT_EQ(p.t->process_messages(stop.get_token()), 4U);
  p.expect_settled();
}

TEST(ReferenceTracking, DroppingAReferencingDocumentGivesItsLinksBack) {
  // S goes with a counted link into T still in place: its teardown unlinks,
  // which gives T's count back and tells T to uncount the reference.
  Ref<TestDocument> t = make_document("file:///t.kerml", ReferenceTracking::DocumentsOnly);
  TestNode& n = t->add_node();
  {
    Ref<TestDocument> s = make_document("file:///s.kerml");
    s->add_node().link_to(n);
    t->process_messages();
    EXPECT_EQ(dependents_of(*t, *s), 1U);
    EXPECT_EQ(t->use_count(), 2);
    EXPECT_EQ(s->use_count(), 1);
  }
  EXPECT_EQ(t->use_count(), 1);
  EXPECT_TRUE(t->has_messages());
  t->process_messages();
  EXPECT_TRUE(t->dependents().empty());
}

TEST(ReferenceTracking, PostingFromManyThreadsWhileTheTargetProcesses) {
  // Posting takes no lock: referencing documents on four threads link into
  // one target while its owner drains the queue.
  constexpr int threads = 4;
  constexpr int links = 500;
  Ref<TestDocument> t = make_document("file:///t.kerml", ReferenceTracking::DocumentsOnly);
  TestNode& n = t->add_node();
  std::vector<Ref<TestDocument>> sources;
  for (int i = 0; i < threads; ++i) sources.push_back(make_document("file:///s.kerml"));
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < threads; ++i) {
    workers.emplace_back([&, i] {
      for (int k = 0; k < links; ++k) sources[i]->add_node().link_to(n);
      done.fetch_add(1);
    });
  }
  std::size_t applied = 0;
  while (done.load() < threads) {
    applied += t->process_messages();
    std::this_thread::yield();  // the posting threads may share our core
  }
  for (auto& w : workers) w.join();
  applied += t->process_messages();
  EXPECT_EQ(applied, static_cast<std::size_t>(threads * links));
  for (const auto& s : sources) EXPECT_EQ(dependents_of(*t, *s), static_cast<std::uint64_t>(links));
  EXPECT_EQ(t->use_count(), 1 + threads * links);
  sources.clear();  // each teardown unlinks its counted links
  EXPECT_EQ(t->use_count(), 1);
  t->process_messages();
  EXPECT_TRUE(t->dependents().empty());
}

}  // namespace
}  // namespace vorlan::ast_test
