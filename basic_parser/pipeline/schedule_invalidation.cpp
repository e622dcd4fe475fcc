// The invalidation task: resets the documents a schedule changes,
// invalidates or deletes, while it holds the exclusive locks of those
// documents and of every document that depends on them through the document
// graph, so that no other task reads a model whose references are being
// torn down.
//
// Locks: the documents are copied out of the invalidation map, sorted by
// address and locked in ascending order outside every map lock: the order
// every task that locks several documents uses (semantic analysis does too),
// so two schedules never wait for each other in a cycle, and no task ever
// waits for a document lock while it holds a map's shard lock.
//
// The walk only locks the dependants it finds; resetting them is the
// caller's business (the editor passes them as `invalidated`).
//
// With seeds, the task first takes the pipeline's link gate exclusively
// (before the walk and any document lock): semantic-analysis slices read
// documents outside their slice unlocked, so no slice may run while a
// model is reset or released, and a slice that ran before has recorded its
// documents' dependencies in the graph, where the walk finds them.
#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/pipeline/schedule_tasks.hpp"

namespace vorlan {

using namespace schedule_tasks;

namespace {

bool is_seed(InvalidationReason reason) noexcept { return reason >= InvalidationReason::Invalidated; }

/// One document the invalidation task holds.
struct LockEntry {
  basic_shared_document_t document;
  InvalidationReason reason;
  bool owns = false;
};

/// The documents of the invalidation map, locked in ascending address order
/// and unlocked (in the same order) when the list goes, also on the way out
/// of an exception.
class LockList {
 public:
  explicit LockList(const InvalidationMap& map) {
    entries_.reserve(map.size());
    map.visit_all([this](const InvalidationItem& item) { entries_.push_back({item.document, item.reason}); });
    std::sort(entries_.begin(), entries_.end(), [](const LockEntry& a, const LockEntry& b) {
      return std::less<>()(a.document.unsafe_get().get(), b.document.unsafe_get().get());
    });
    for (LockEntry& entry : entries_) {
      entry.document.mutex().lock();
      entry.owns = true;
    }
  }
  LockList(const LockList&) = delete;
  LockList& operator=(const LockList&) = delete;
  ~LockList() { unlock(); }

  void unlock() noexcept {
    for (LockEntry& entry : entries_) {
      if (std::exchange(entry.owns, false)) entry.document.mutex().unlock();
    }
  }
  [[nodiscard]] std::vector<LockEntry>& entries() noexcept { return entries_; }

 private:
  std::vector<LockEntry> entries_;
};

/// Enters every document that depends on `document` as `Downstream` and
/// walks on from those that were not present yet.
void collect_downstream(Runtime& runtime, ScheduleData& data, const DocumentGraph& graph,
                        const BasicDocument& document) {
  // Copied out first: nothing waits or enters a map under the graph's lock.
  boost::container::small_vector<DocumentHandle, 16> dependents;
  graph->visit_node(WeakDocumentHandle(&document), [&dependents](GraphEdges edges) {
    dependents.assign(edges.second.begin(), edges.second.end());
  });
  for (const DocumentHandle& dependent : dependents) {
    if (!data.invalidations.enter_if_absent(make_shared_document(*dependent.get()), InvalidationReason::Downstream)) {
      continue;  // present: walked already, or a seed walked by itself
    }
    runtime.spawn([&runtime, &data, &graph, next = dependent] { collect_downstream(runtime, data, graph, *next.get()); });
  }
}

/// Resets one seed; its lock is held by the invalidation task.
void invalidate_document(ScheduleData& data, const LockEntry& entry) {
  BasicDocument& document = *entry.document.unsafe_get();
  LanguageStages& stages = data.tls.stages(document.language());
  const BuildState state = document.build_state();
  if (state == BuildState::Changed || entry.reason == InvalidationReason::Changed ||
      entry.reason == InvalidationReason::Deleted) {
    stages.get_indexer()->invalidate(document, data.stop_token);
    document.release_model();
    document.set_build_state(BuildState::none);
    trace(data, "{} {}", entry.reason == InvalidationReason::Changed ? "Invalidated" : "Deleted", named(document));
  } else if (state >= BuildState::Built) {
    stages.get_sema()->invalidate(document, data.stop_token);
    document.set_build_state(BuildState::Indexed);
    trace(data, "Invalidated sema {}", named(document));
  }
  if (entry.reason == InvalidationReason::Deleted && data.graph != nullptr) {
    data.graph->internal().visit_for_erase(WeakDocumentHandle(&document));
    trace(data, "Erased {} from document graph", named(document));
  }
}

}  // namespace

void Pipeline::ScheduleBuilder::do_invalidate(Runtime& runtime, ScheduleData& data) {
  trace(data, "Invalidation started");

  // 0. Seeds reset or release models that slices of other schedules may be
  //    reading without their locks: wait for those slices (and for the
  //    graph to record what they linked) before walking or locking.
  bool seeded = false;
  data.invalidations.visit_all([&seeded](const InvalidationItem& item) { seeded = seeded || is_seed(item.reason); });
  std::unique_lock<std::shared_mutex> gate;
  if (seeded && data.pipeline != nullptr) {
    trace(data, "Waiting for the link gate");
    gate = std::unique_lock(data.pipeline->link_gate());
  }

  // 1. The documents downstream of the seeds, through the graph.
  if (data.graph != nullptr) {
    trace(data, "Collecting documents downstream via graph");
    const std::shared_ptr<DocumentGraph> graph = data.graph;
    std::vector<Ref<BasicDocument>> seeds;
    data.invalidations.visit_all([&seeds](const InvalidationItem& item) {
      if (is_seed(item.reason)) seeds.push_back(item.document.unsafe_get());
    });
    const JoinOnUnwind join_on_unwind(runtime);
    for (const Ref<BasicDocument>& seed : seeds) {
      runtime.spawn([&runtime, &data, &graph, &seed] { collect_downstream(runtime, data, *graph, *seed); });
    }
    runtime.join();
    trace(data, "Done collecting {} documents downstream via graph", data.invalidations.size());
  }

  // 2. Every document of the map, locked; the seeds reset in parallel.
  LockList locks(data.invalidations);
  const JoinOnUnwind join_on_unwind(runtime);
  for (const LockEntry& entry : locks.entries()) {
    if (is_seed(entry.reason)) runtime.spawn([&data, &entry] { invalidate_document(data, entry); });
  }
  runtime.join();
  trace(data, "Invalidation completed");
  locks.unlock();

  // 3. Empty for the next run. A run that failed above keeps the map, so
  //    that the end of the run invalidates again.
  data.invalidations.clear();
}

}  // namespace vorlan
