// The eager IO scheduler: every file or source handed to it starts loading
// at once as a task on an executor, so loads overlap the scan that finds
// them. Each load becomes a text document, opened in a `TextDocuments` store
// or made standalone, and reaches the completion callback with its index (the
// number of distinct URLs scheduled before it) and tier. The caller schedules
// everything, then `wait`s, then reads `error_count`.
//
// Threads and lifetime
// - Scheduling calls and `size` come from one thread at a time (the set of
//   scheduled URLs has no lock). Loads run on the executor's workers, several
//   at once: the completion callback must be thread-safe (write each document
//   to the slot at its index).
// - A load counts as pending until its callbacks have returned, so when
//   `wait` returns every callback of the loads it waited for has finished.
//   `wait` on a task of an executor suspends that task (its worker runs the
//   loads meanwhile, also when it is the only worker); any other thread
//   blocks.
// - Destroying the scheduler does not wait: running loads keep the shared
//   state alive and still call the callbacks; the executor waits for its
//   tasks when its last handle goes.
// - Failed loads never throw out of the scheduler: every exception of a load
//   or of the completion callback is counted and reported through the
//   default error reporter ("Loading {} failed with: {}").
#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include <boost/unordered/unordered_flat_set.hpp>
#include <boost/url/url.hpp>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/io/io_scheduler.hpp"
#include "core/url_hash.hpp"

namespace vorlan {

class TextDocuments;

class EagerIOScheduler final : public IOScheduler {
 public:
  /// Where loaded documents go: a store, or standalone documents that are
  /// multi-threaded (true) or not.
  using Output = std::variant<std::shared_ptr<TextDocuments>, bool>;

  struct State : IOScheduler::State {
    State(completion_callback_type on_complete, Output output);

    /// Loads scheduled and not yet finished; on a cache line of its own.
    alignas(64) TaskLatch pending;
    Output output;
  };

  struct Impl;

  /// Documents are opened in `text_documents` (never null), which keeps a
  /// document already open at the URL in the same language (the callback
  /// gets that one); `callback` may be empty.
  EagerIOScheduler(Executor executor, std::shared_ptr<TextDocuments> text_documents,
                   completion_callback_type callback = {});
  /// Documents are made standalone, multi-threaded or not; `callback` is how
  /// they reach the caller and must not be empty.
  EagerIOScheduler(Executor executor, bool multithreaded, completion_callback_type callback);
  EagerIOScheduler(EagerIOScheduler&&) noexcept = default;
  EagerIOScheduler& operator=(EagerIOScheduler&&) noexcept = default;
  ~EagerIOScheduler() override;

  /// Starts loading the file unless its URL was scheduled before (then the
  /// call does nothing).
  void do_schedule_file(boost::urls::url url, DirHandlePtr dir, std::filesystem::path path,
                        Options options) override;
  /// Starts loading the source unless its URL was scheduled before.
  void do_schedule_source(boost::urls::url url, std::pmr::string contents, Options options) override;

  /// Distinct URLs scheduled so far; the callbacks' indices are below it.
  [[nodiscard]] std::size_t size() const noexcept { return scheduled_.size(); }
  /// Loads scheduled and not finished.
  [[nodiscard]] std::uint64_t pending() const;
  /// Returns when no load is pending.
  void wait() const;
  /// Empty when no load is pending; otherwise the future of a task that waits
  /// for the loads. The task shares the loads' state, so the scheduler may go
  /// first.
  [[nodiscard]] MaybeFuture<void> get_future() const;

 private:
  Executor executor_;
  boost::unordered_flat_set<boost::urls::url, UrlHash, UrlEqual> scheduled_;
};

}  // namespace vorlan
