// The collector's entry (`DocumentsGC::Impl`) and its working set, whose
// passes are described at the top of documents_gc.hpp.
#include "basic_parser/documents/documents_gc.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/logger.h>

#include "core/hash.hpp"
#include "core/sharded_set.hpp"

namespace vorlan {

namespace {

using TrackedSet =
    ShardedSet<basic_shared_document_t, hash::AddressHash<BasicDocument>, hash::AddressEqual<BasicDocument>>;

/// Message passes of one collection stop when a pass applies nothing. The
/// protocol settles in three (request, confirmation, the answer to a stale
/// one); the cap only bounds documents that keep posting to each other.
constexpr int max_message_rounds = 8;

/// Writes one line to the logger at level info, or to standard error.
template <typename... Args>
void log_line(const GCDebug& debug, fmt::format_string<Args...> format, Args&&... args) {
  fmt::memory_buffer line;
  fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
  if (debug.logger != nullptr) {
    debug.logger->log(spdlog::level::info, spdlog::string_view_t(line.data(), line.size()));
    return;
  }
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

/// The snapshot of the tracked documents and the tables of the passes, kept
/// (with their capacity) from one collection to the next. Documents are
/// addressed by their index in the snapshot.
class WorkingSet {
 public:
  /// Per document of the snapshot.
  struct Slot {
    /// 1 + holders from outside the working set, after the count pass; the
    /// propagation lifts the reachable documents off 1. Atomic because the
    /// passes of a multi-threaded run update it from many tasks.
    std::atomic<long long> counter{0};
    /// `use_count` when counted (the working set's count included).
    long long counted_uses = 0;
  };

  std::optional<Executor> executor;
  GCDebug debug;

  /// Copies every tracked handle into the snapshot (no document twice).
  void fill(const TrackedSet& tracked) {
    const std::size_t expected = tracked.size();
    if (docs_.capacity() < expected) docs_.reserve(expected);
    index_.reserve(expected);
    tracked.cvisit_all([&](const basic_shared_document_t& document) {
      const BasicDocument* address = document.unsafe_get().get();
      if (index_.try_emplace(address, static_cast<std::uint32_t>(docs_.size())).second) docs_.push_back(document);
    });
  }

  [[nodiscard]] bool empty() const noexcept { return docs_.empty(); }

  /// Drops the snapshot's counts (documents whose last count this was are
  /// destroyed here) and empties the tables, keeping their capacity.
  void release_snapshot() noexcept {
    docs_.clear();
    index_.clear();
  }

  GCStats collect_st(TrackedSet& tracked) {
    prepare_slots();
    const auto message_passes = [&] {
      for (int round = 0; round < max_message_rounds; ++round) {
        std::size_t applied = 0;
        for (std::size_t i = 0; i < docs_.size(); ++i) applied += process_messages(i);
        if (applied == 0) break;
      }
    };
    const auto propagate_all = [&] {
      while (!work_.empty()) {
        const std::uint32_t i = work_.back();
        work_.pop_back();
        propagate(i, work_);
      }
    };
    message_passes();
    for (std::size_t i = 0; i < docs_.size(); ++i) count(i);
    collect_roots();
    propagate_all();
    work_.clear();
    for (std::size_t i = 0; i < docs_.size(); ++i) {
      if (newly_held(i)) work_.push_back(static_cast<std::uint32_t>(i));
    }
    propagate_all();
    std::atomic<std::uint64_t> reachable{0};
    std::atomic<std::uint64_t> unreachable{0};
    for (std::size_t i = 0; i < docs_.size(); ++i) classify(i, reachable, unreachable);
    if (unreachable.load() != 0) message_passes();
    const std::uint64_t collected = delete_docs(unreachable.load(), tracked);
    return GCStats{reachable.load(), unreachable.load(), collected};
  }

  GCStats collect_mt(TrackedSet& tracked) {
    prepare_slots();
    std::atomic<std::uint64_t> reachable{0};
    std::atomic<std::uint64_t> unreachable{0};
    std::uint64_t collected = 0;
    const std::size_t n = docs_.size();
    // A task per document costs more than most per-document steps: tasks
    // take runs of documents, about four per worker and pass.
    const std::size_t run = std::max<std::size_t>(16, n / (4 * executor->num_workers()) + 1);
    const auto each = [&](Runtime& runtime, auto step) {
      for (std::size_t first = 0; first < n; first += run) {
        runtime.spawn([first, last = std::min(n, first + run), &step] {
          for (std::size_t i = first; i < last; ++i) step(i);
        });
      }
      runtime.join();
    };
    const auto message_passes = [&](Runtime& runtime) {
      for (int round = 0; round < max_message_rounds; ++round) {
        std::atomic<std::size_t> applied{0};
        each(runtime, [&](std::size_t i) { applied.fetch_add(process_messages(i), std::memory_order_relaxed); });
        if (applied.load() == 0) break;
      }
    };
    // One walk per root; the roots are listed before any walk starts, so a
    // document lifted by a walk is not taken for a root of its own.
    const auto propagate_all = [&](Runtime& runtime) {
      for (const std::uint32_t root : work_) {
        runtime.spawn([this, root] {
          std::vector<std::uint32_t> stack{root};
          while (!stack.empty()) {
            const std::uint32_t i = stack.back();
            stack.pop_back();
            propagate(i, stack);
          }
        });
      }
      runtime.join();
    };
    executor->run_isolated([&](Runtime& runtime) {
      message_passes(runtime);
      each(runtime, [this](std::size_t i) { count(i); });
      collect_roots();
      propagate_all(runtime);
      std::vector<char> held(n, 0);
      each(runtime, [&](std::size_t i) { held[i] = newly_held(i) ? 1 : 0; });
      work_.clear();
      for (std::size_t i = 0; i < n; ++i) {
        if (held[i] != 0) work_.push_back(static_cast<std::uint32_t>(i));
      }
      propagate_all(runtime);
      each(runtime, [&](std::size_t i) { classify(i, reachable, unreachable); });
      if (unreachable.load() != 0) message_passes(runtime);
      collected = delete_docs(unreachable.load(), tracked);
    });
    return GCStats{reachable.load(), unreachable.load(), collected};
  }

 private:
  /// Slots for every document of the snapshot, counters at 0. Grows only.
  void prepare_slots() {
    if (slot_capacity_ < docs_.size()) {
      slots_ = std::make_unique<Slot[]>(docs_.size());
      slot_capacity_ = docs_.size();
    }
    for (std::size_t i = 0; i < docs_.size(); ++i) {
      slots_[i].counter.store(0, std::memory_order_relaxed);
      slots_[i].counted_uses = 0;
    }
  }

  [[nodiscard]] BasicDocument& document(std::size_t i) const noexcept { return *docs_[i].unsafe_get(); }

  std::size_t process_messages(std::size_t i) {
    SharedMutexRef mutex = docs_[i].mutex();
    const std::unique_lock lock(mutex);
    return document(i).process_messages();
  }

  void count(std::size_t i) {
    BasicDocument& d = document(i);
    SharedMutexRef mutex = docs_[i].mutex();
    const std::shared_lock lock(mutex);
    // The snapshot holds the one count of the working set; no temporary
    // count is taken (the snapshot keeps every document alive).
    const long long uses = d.use_count();
    slots_[i].counted_uses = uses;
    slots_[i].counter.fetch_add(uses - 1, std::memory_order_relaxed);
    d.visit_references([&](const BasicDocument& reported) {
      if (&reported != &d) {
        if (const auto it = index_.find(&reported); it != index_.end()) {
          slots_[it->second].counter.fetch_sub(1, std::memory_order_relaxed);
        }
      }
      return true;
    });
  }

  /// Lists the documents held from outside (counter other than 1; below 1
  /// means the counts do not add up, which is treated as held) in `work_`.
  void collect_roots() {
    work_.clear();
    for (std::size_t i = 0; i < docs_.size(); ++i) {
      if (slots_[i].counter.load(std::memory_order_relaxed) != 1) work_.push_back(static_cast<std::uint32_t>(i));
    }
  }

  /// Lifts every working document that `i` reports and that is still at 1
  /// to `i`'s counter (an excess of `i`'s, so off 1), and queues it: each
  /// document is lifted, and so walked, once.
  void propagate(std::uint32_t i, std::vector<std::uint32_t>& queue) {
    BasicDocument& d = document(i);
    const long long value = slots_[i].counter.load(std::memory_order_relaxed);
    SharedMutexRef mutex = docs_[i].mutex();
    const std::shared_lock lock(mutex);
    d.visit_references([&](const BasicDocument& reported) {
      if (&reported == &d) return true;
      const auto it = index_.find(&reported);
      if (it == index_.end()) return true;
      long long unreached = 1;
      if (slots_[it->second].counter.compare_exchange_strong(unreached, value, std::memory_order_relaxed)) {
        queue.push_back(it->second);
      }
      return true;
    });
  }

  /// For a document found unreachable: whether something took a count on
  /// it since the count pass (a build that found one of its elements
  /// through an index). It is then held after all, with the new holders as
  /// its refs, and so is everything it reaches. Checked before anything is
  /// released, so that no release lowers a count meanwhile.
  bool newly_held(std::size_t i) {
    Slot& slot = slots_[i];
    if (slot.counter.load(std::memory_order_relaxed) != 1) return false;
    SharedMutexRef mutex = docs_[i].mutex();
    const std::unique_lock lock(mutex);
    const long long uses = document(i).use_count();
    if (uses <= slot.counted_uses) return false;
    slot.counter.store(1 + (uses - slot.counted_uses), std::memory_order_relaxed);
    return true;
  }

  void classify(std::size_t i, std::atomic<std::uint64_t>& reachable, std::atomic<std::uint64_t>& unreachable) {
    BasicDocument& d = document(i);
    Slot& slot = slots_[i];
    SharedMutexRef mutex = docs_[i].mutex();
    if (slot.counter.load(std::memory_order_relaxed) == 1) {
      const std::unique_lock lock(mutex);
      // Checked again under the lock the release holds. Releases of other
      // documents only lower this count, so a count above the one counted
      // is a holder that came in since `newly_held`.
      const long long uses = d.use_count();
      if (uses <= slot.counted_uses) {
        d.release_model();
        unreachable.fetch_add(1, std::memory_order_relaxed);
        if (debug.unreachable) log_line(debug, "GC: unreachable document {}", d.url().buffer());
        return;
      }
      slot.counter.store(1 + (uses - slot.counted_uses), std::memory_order_relaxed);
    }
    reachable.fetch_add(1, std::memory_order_relaxed);
    if (debug.reachable) {
      const std::shared_lock lock(mutex);
      log_line(debug, "GC: reachable document {} (refs: {})", d.url().buffer(),
               slot.counter.load(std::memory_order_relaxed) - 1);
    }
  }

  /// Drops the snapshot; when something was released, untracks every
  /// document that only the tracked set still holds (destroying it, on a
  /// worker when there is an executor). Returns how many were untracked.
  std::uint64_t delete_docs(std::uint64_t unreachable, TrackedSet& tracked) {
    release_snapshot();
    if (unreachable == 0) return 0;
    // The victims' last counts, kept past the erase when they are printed
    // (their locks are taken only after the set's lock is let go) or
    // destroyed on a worker.
    std::vector<basic_shared_document_t> victims;
    const bool keep = executor.has_value() || debug.collected;
    const std::size_t erased = tracked.erase_if([&](const basic_shared_document_t& handle) {
      if (handle.unsafe_get()->use_count() != 1) return false;
      if (keep) victims.push_back(handle);
      return true;
    });
    if (debug.collected) {
      for (const basic_shared_document_t& victim : victims) {
        const std::shared_lock lock(victim.mutex());
        log_line(debug, "GC: collected document {}", victim.unsafe_get()->url().buffer());
      }
    }
    if (executor && !victims.empty()) {
      // Fire and forget: the task only owns the victims, whose last counts
      // go when it runs.
      executor->post([victims = std::move(victims)]() mutable { victims.clear(); });
    }
    return erased;
  }

  std::vector<basic_shared_document_t> docs_;
  boost::unordered_flat_map<const BasicDocument*, std::uint32_t, hash::PointerHash<BasicDocument>> index_;
  std::unique_ptr<Slot[]> slots_;
  std::size_t slot_capacity_ = 0;
  std::vector<std::uint32_t> work_;
};

class DocumentsGC::Impl {
 public:
  TrackedSet tracked;
  WorkingSet working;
  mutable std::mutex mutex;  ///< one collection at a time; guards `working`

  /// One collection; the caller holds `mutex`.
  GCStats run() {
    const GCDebug& debug = working.debug;
    const auto start = std::chrono::steady_clock::now();
    if (debug.stats) log_line(debug, "GC: collecting documents...");
    working.fill(tracked);
    if (working.empty()) {
      if (debug.stats) log_line(debug, "GC: done, 0 reachable, 0 unreachable, 0 collected, 0µs elapsed");
      return GCStats{};
    }
    GCStats stats;
    try {
      stats = working.executor ? working.collect_mt(tracked) : working.collect_st(tracked);
    } catch (...) {
      working.release_snapshot();
      throw;
    }
    if (debug.stats) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
      log_line(debug, "GC: done, {} reachable, {} unreachable, {} collected, {} elapsed", stats.reachable,
               stats.unreachable, stats.collected, elapsed);
    }
    return stats;
  }
};

DocumentsGC::DocumentsGC() : impl_(std::make_shared<Impl>()) {}

bool DocumentsGC::track(basic_shared_document_t document) {
  VORLAN_PRECONDITION(document.unsafe_get().get() != nullptr);
  return impl_->tracked.insert(std::move(document));
}

bool DocumentsGC::untrack(const BasicDocument* document) { return impl_->tracked.erase(document) != 0; }

bool DocumentsGC::is_tracked(const BasicDocument* document) const { return impl_->tracked.contains(document); }

std::uint64_t DocumentsGC::get_count() const { return impl_->tracked.size(); }

bool DocumentsGC::empty() const { return impl_->tracked.empty(); }

GCStats DocumentsGC::collect() {
  const std::lock_guard lock(impl_->mutex);
  return impl_->run();
}

std::optional<GCStats> DocumentsGC::try_collect() {
  const std::unique_lock lock(impl_->mutex, std::try_to_lock);
  if (!lock.owns_lock()) return std::nullopt;
  return impl_->run();
}

std::optional<Executor> DocumentsGC::get_executor() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->working.executor;
}

void DocumentsGC::set_executor(std::optional<Executor> executor) {
  const std::lock_guard lock(impl_->mutex);
  impl_->working.executor = std::move(executor);
}

GCDebug DocumentsGC::get_debug() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->working.debug;
}

void DocumentsGC::set_debug(GCDebug debug) {
  const std::lock_guard lock(impl_->mutex);
  impl_->working.debug = std::move(debug);
}

GCStats collect_documents(std::vector<basic_shared_document_t>&& documents, std::optional<Executor> executor) {
  DocumentsGC gc;
  gc.set_executor(std::move(executor));
  for (basic_shared_document_t& document : documents) {
    if (document.unsafe_get().get() != nullptr) gc.track(std::move(document));
  }
  documents.clear();
  return gc.collect();
}

}  // namespace vorlan
