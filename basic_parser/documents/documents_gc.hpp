// The document collector. Documents hold counts on each other (a link holds
// its target's document, a back-link entry the referencing document, a
// resolved reference record its target's document), so documents that
// reference each other keep each other alive after their last outside holder
// is gone. The collector tracks a set of documents; a collection finds the
// tracked documents that nothing outside the tracked set still reaches,
// releases their links and models (`BasicDocument::release_model`), after
// which their counts fall to zero and they are destroyed.
//
// A collection, on a snapshot of the tracked set (the working set):
//   1. message passes: every document applies its queued messages, until a
//      pass applies none, so that counts and back-links are current;
//   2. count: counter[d] = use_count(d) - the working set's count - one for
//      every report of d by another working document's `visit_references`.
//      This rests on one invariant: every count a document holds on another
//      is reported exactly once by the holder's `visit_references`, and
//      nothing else is. Then counter[d] is 1 (the tracked set's count) plus
//      the number of holders outside the working set;
//   3. propagation: a document whose counter is not 1 is held from outside
//      (or its counts do not add up, which is treated the same way); every
//      working document reachable from one through reported references is
//      reachable too, to any depth (a work list, each document propagating
//      once);
//   4. a check of each document left at 1, under its exclusive lock,
//      before anything is released: a use count above the one counted in
//      step 2 means a build took a count meanwhile; the document is then
//      held after all, and propagates like the others;
//   5. classification: each document still at 1 is locked exclusively and
//      released, unless its use count rose again above the counted one
//      (releases of others only lower it): then it counts as reachable;
//   6. when something was released, message passes again, then every
//      tracked document that only the tracked set still holds is untracked
//      and so destroyed.
// Without an executor everything runs on the calling thread, documents in
// the order of the snapshot; with one, each pass runs as tasks over runs of
// documents on the executor, joined inside one isolated region (the calling
// thread waits), and collected documents are destroyed by a task of their
// own on a worker.
//
// Threads and locks
// - `track`, `untrack`, `is_tracked`, `get_count` and `empty` take only the
//   tracked set's shard locks and may run at any time, also during a
//   collection (which works on its snapshot).
// - One collection runs at a time (the collector's mutex); `try_collect`
//   never waits for another.
// - A collection holds at most one document lock at a time: shared to count
//   and propagate, exclusive to apply messages and to release.
// - A SysML document's element links, result typings and instantiated types
//   are counted on their targets' documents; the document reports each of
//   them through `visit_references` (sysml.model/referenced.hpp), so SysML
//   documents that only reference each other are collected like any others.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/pipeline/executor.hpp"

namespace spdlog {
class logger;
}

namespace vorlan {

/// "Debug options for the garbage collector."
struct GCDebug {
  /// "Print statistics summary during collection."
  bool stats = false;
  /// "Print reachable documents during collection."
  bool reachable = false;
  /// "Print unreachable documents during collection."
  bool unreachable = false;
  /// "Print collected documents during collection."
  bool collected = false;
  /// Where lines go (at level info); null: the standard error stream.
  std::shared_ptr<spdlog::logger> logger;

  GCDebug() = default;
  /// Note the order of the flags, which differs from the members'.
  explicit GCDebug(bool stats_, bool collected_ = false, bool reachable_ = false, bool unreachable_ = false,
                   std::shared_ptr<spdlog::logger> logger_ = nullptr)
      : stats(stats_),
        reachable(reachable_),
        unreachable(unreachable_),
        collected(collected_),
        logger(std::move(logger_)) {}
};

/// The outcome of one collection.
struct GCStats {
  /// Working documents classified reachable.
  std::uint64_t reachable = 0;
  /// Working documents classified unreachable, whose models were released.
  std::uint64_t unreachable = 0;
  /// Documents removed from the tracked set.
  std::uint64_t collected = 0;

  friend bool operator==(const GCStats&, const GCStats&) noexcept = default;
};

/// The collector (see the top of this file). A handle: copies share one
/// collector, which lives as long as its last handle.
class DocumentsGC {
 public:
  class Impl;

  DocumentsGC();

  /// Tracks the document (the set keeps the handle's count). False when it
  /// was tracked already; the given handle is dropped then. An empty handle
  /// is a contract failure.
  bool track(basic_shared_document_t document);
  /// Stops tracking the document and drops the tracked handle; false when it
  /// was not tracked.
  bool untrack(const BasicDocument* document);
  [[nodiscard]] bool is_tracked(const BasicDocument* document) const;
  /// The number of tracked documents.
  [[nodiscard]] std::uint64_t get_count() const;
  [[nodiscard]] bool empty() const;

  /// Runs a collection, waiting for one already running to end first. An
  /// exception of a pass ends the collection and passes out of here; the
  /// collector stays usable.
  GCStats collect();
  /// Runs a collection unless one is running (then empty).
  std::optional<GCStats> try_collect();

  /// The executor of multi-threaded collections, if any.
  [[nodiscard]] std::optional<Executor> get_executor() const;
  /// Assigns, replaces or (with an empty optional) removes the executor.
  void set_executor(std::optional<Executor> executor);
  [[nodiscard]] GCDebug get_debug() const;
  void set_debug(GCDebug debug);

 private:
  std::shared_ptr<Impl> impl_;
};

/// For the owner of a set of documents at its end (a workspace, a command's
/// run, a test): hands the documents to a collector of their own, drops the
/// owner's handles (`documents` is left empty) and collects once. Documents
/// that only the set and each other still hold are released and destroyed;
/// one held from anywhere else stays whole, with everything it reaches.
/// Without this, documents that link to each other outlive their owner.
GCStats collect_documents(std::vector<basic_shared_document_t>&& documents,
                          std::optional<Executor> executor = std::nullopt);

}  // namespace vorlan
