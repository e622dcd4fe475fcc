#pragma once
// Documents for the tests of the registry, the document graph and the
// collector: test documents with an optional reader/writer lock and a
// destruction counter, and the kinds of counted reference one document can
// hold on another, each reported by the holder's `visit_references`.

#include <atomic>
#include <cstdint>
#include <functional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ast_support.hpp"

namespace vorlan::ast_test {

/// A test document that counts its destruction, optionally with a real
/// reader/writer lock, and with a hook that runs at every reference visit.
class TrackedTestDocument final : public TestDocument {
 public:
  explicit TrackedTestDocument(const DocumentOptions& options, std::atomic<int>* destroyed = nullptr,
                               bool locked = true)
      : TestDocument(options), destroyed_(destroyed), locked_(locked) {}
  ~TrackedTestDocument() override {
    if (destroyed_ != nullptr) destroyed_->fetch_add(1);
  }

  bool visit_references(ReferenceVisitor callback) const override {
    if (on_visit) on_visit();
    if (!TestDocument::visit_references(callback)) return false;
    // Reports that no count stands behind (a broken holder): the counts of
    // the reported documents then do not add up.
    for (const BasicDocument* extra : extra_reports) {
      if (!callback(*extra)) return false;
    }
    return true;
  }

  std::function<void()> on_visit;
  std::vector<const BasicDocument*> extra_reports;

 protected:
  [[nodiscard]] SharedMutexRef do_get_mutex() const noexcept override {
    return locked_ ? SharedMutexRef(mutex_) : SharedMutexRef::noop();
  }

 private:
  std::atomic<int>* destroyed_;
  bool locked_;
  mutable std::shared_mutex mutex_;
};

/// A tracked test document with one count held by the returned handle.
inline Ref<TrackedTestDocument> make_tracked_document(std::string_view url, std::atomic<int>* destroyed = nullptr,
                                                      ReferenceTracking tracking = ReferenceTracking::Off) {
  return Ref<TrackedTestDocument>::adopt(new TrackedTestDocument(options(url, tracking), destroyed));
}

/// {one more count on the document, its lock}.
inline basic_shared_document_t shared(BasicDocument& document) { return make_shared_document(document); }

/// The counts one document can hold on another.
enum class CountedReference {
  record,          ///< a resolved reference record of the parse result
  segment,         ///< a linked segment of the parse result
  element,         ///< a node's link (the target's tracking decides its form)
};

inline const char* counted_reference_name(CountedReference kind) {
  switch (kind) {
    case CountedReference::record: return "record";
    case CountedReference::segment: return "segment";
    case CountedReference::element: return "element";
  }
  return "?";
}

/// Applies the queued messages of both documents until neither has any.
inline void settle(BasicDocument& a, BasicDocument& b) {
  while (a.has_messages() || b.has_messages()) {
    a.process_messages();
    b.process_messages();
  }
}

/// Makes `from` hold one count of `kind` on `to` (through a new node of
/// `to`), then settles both queues. An element link into a document that
/// tracks `Full` also gives `to` a back-link entry, which holds a count on
/// `from`.
inline void refer(TestDocument& from, TestDocument& to, CountedReference kind) {
  TestNode& target = to.add_node();
  switch (kind) {
    case CountedReference::record: {
      ParseResult& result = from.parse_result() != nullptr ? *from.parse_result() : from.emplace_parse_result();
      if (&from != &to) to.add_ref();  // the linker's count on the target's document
      result.references.push_back(ReferenceRecord{.target = &target});
      break;
    }
    case CountedReference::segment: {
      ParseResult& result = from.parse_result() != nullptr ? *from.parse_result() : from.emplace_parse_result();
      result.segments.push_back(ReferenceSegment{.target = &target});
      to.link_reference_counted(target, result.segments.back().link, from, ReferenceMetadata{1, 0, 0});
      break;
    }
    case CountedReference::element:
      from.add_node().link_to(target);
      break;
  }
  settle(from, to);
}

/// How many times the other documents report `document`.
inline std::int64_t reports_by_others(const BasicDocument& document, const std::vector<const BasicDocument*>& all) {
  std::int64_t reports = 0;
  for (const BasicDocument* other : all) {
    if (other == &document) continue;
    other->visit_references([&](const BasicDocument& reported) {
      if (&reported == &document) ++reports;
      return true;
    });
  }
  return reports;
}

/// Death tests that run while other threads exist (executors, the thread
/// tests of the same program) re-execute the program instead of forking it.
class ThreadsafeDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    style_ = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  void TearDown() override { GTEST_FLAG_SET(death_test_style, style_); }

 private:
  std::string style_;
};

}  // namespace vorlan::ast_test
