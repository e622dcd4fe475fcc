#include "basic_parser/io/eager_io_scheduler.hpp"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "basic_parser/pipeline/executor_data.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "core/contract.hpp"
#include "fs/file.hpp"

namespace vorlan {

namespace {

void assert_callback(const IOScheduler::completion_callback_type& callback) {
  VORLAN_PRECONDITION_MSG(callback, "Empty callback makes no sense without TextDocuments output!");
}

const std::shared_ptr<TextDocuments>& assert_store(const std::shared_ptr<TextDocuments>& text_documents) {
  VORLAN_PRECONDITION(text_documents != nullptr);
  return text_documents;
}

/// Counts the failure and reports it; an error callback that throws is
/// logged, never let out of the task.
void report_failure(IOScheduler::State& state, const boost::urls::url_view_base& url, const std::exception& error,
                    IOScheduler::CallbackData data) noexcept {
  try {
    state.fail(url, error, data);
  } catch (...) {
    detail::log_escaped_exception("an IO scheduler's error callback", std::current_exception());
  }
}

/// Ends a load's pending count when the load task leaves, whichever way.
struct PendingGuard {
  explicit PendingGuard(TaskLatch& latch) noexcept : pending(latch) {}
  PendingGuard(const PendingGuard&) = delete;
  PendingGuard& operator=(const PendingGuard&) = delete;
  ~PendingGuard() { pending.count_down(1); }
  TaskLatch& pending;
};

}  // namespace

struct EagerIOScheduler::Impl {
  /// The scheduler's state; a scheduler without one (moved from) is a
  /// contract failure.
  static State& state(const EagerIOScheduler& self) {
    VORLAN_POSTCONDITION(self.state_);
    return static_cast<State&>(*self.state_);
  }
  static std::shared_ptr<State> shared_state(const EagerIOScheduler& self) {
    state(self);
    return std::static_pointer_cast<State>(self.state_);
  }

  /// The document a load makes from the contents `read` returns.
  template <typename Read>
  static shared_text_document_t make_document(const State& state, const boost::urls::url& url,
                                              const Options& options, Read& read) {
    if (const auto* store = std::get_if<std::shared_ptr<TextDocuments>>(&state.output)) {
      return detail::keep_or_open(**store, url, options.language, read);
    }
    TextDocumentData data{url, options.language, 0, read(), nullptr};
    return std::get<bool>(state.output) ? TextDocument::create_mt(std::move(data))
                                        : TextDocument::create_st(std::move(data));
  }

  /// The body of one load task. Never throws.
  template <typename Read>
  static void load(State& state, std::uint64_t index, const boost::urls::url& url, const Options& options,
                   Read& read) noexcept {
    const PendingGuard done{state.pending};
    const CallbackData data{index, options.tier};
    shared_text_document_t document;
    try {
      document = make_document(state, url, options, read);
    } catch (const std::exception& e) {
      report_failure(state, url, e, data);
      return;
    } catch (...) {
      report_failure(state, url, std::runtime_error("unknown exception"), data);
      return;
    }
    try {
      state.complete(document, data);
    } catch (const std::exception& e) {
      report_failure(state, url, e, data);
    } catch (...) {
      report_failure(state, url, std::runtime_error("unknown exception"), data);
    }
  }

  /// Starts one load unless the URL was scheduled before.
  template <typename Read>
  static void schedule(EagerIOScheduler& self, boost::urls::url url, Options options, Read read) {
    std::shared_ptr<State> state = shared_state(self);
    const auto [slot, inserted] = self.scheduled_.insert(url);
    if (!inserted) return;
    const std::uint64_t index = self.scheduled_.size() - 1;
    state->pending.add(1);
    try {
      self.executor_.post([state, index, url = std::move(url), options = std::move(options),
                           read = std::move(read)]() mutable { load(*state, index, url, options, read); });
    } catch (...) {
      // Nothing was started: the URL and the count are taken back.
      state->pending.count_down(1);
      self.scheduled_.erase(slot);
      throw;
    }
  }
};

EagerIOScheduler::State::State(completion_callback_type on_complete, Output output)
    : IOScheduler::State(std::move(on_complete)), output(std::move(output)) {}

EagerIOScheduler::EagerIOScheduler(Executor executor, std::shared_ptr<TextDocuments> text_documents,
                                   completion_callback_type callback)
    : IOScheduler(std::make_shared<State>(std::move(callback), assert_store(text_documents))),
      executor_(std::move(executor)) {}

EagerIOScheduler::EagerIOScheduler(Executor executor, bool multithreaded, completion_callback_type callback)
    : IOScheduler((assert_callback(callback), std::make_shared<State>(std::move(callback), multithreaded))),
      executor_(std::move(executor)) {}

EagerIOScheduler::~EagerIOScheduler() = default;

void EagerIOScheduler::do_schedule_file(boost::urls::url url, DirHandlePtr dir, std::filesystem::path path,
                                        Options options) {
  if (!dir) dir = fs::DirHandle::current();
  Impl::schedule(*this, std::move(url), std::move(options), [dir = std::move(dir), path = std::move(path)] {
    return fs::read_regular_file(*dir, path, std::pmr::get_default_resource());
  });
}

void EagerIOScheduler::do_schedule_source(boost::urls::url url, std::pmr::string contents, Options options) {
  Impl::schedule(*this, std::move(url), std::move(options),
                 [contents = std::move(contents)]() mutable { return std::move(contents); });
}

std::uint64_t EagerIOScheduler::pending() const {
  return static_cast<std::uint64_t>(Impl::state(*this).pending.count());
}

void EagerIOScheduler::wait() const {
  // Held while waiting: the latch must outlive its waiters.
  const std::shared_ptr<State> state = Impl::shared_state(*this);
  state->pending.wait();
}

MaybeFuture<void> EagerIOScheduler::get_future() const {
  std::shared_ptr<State> state = Impl::shared_state(*this);
  if (state->pending.ready()) return {};
  return MaybeFuture<void>(executor_.async([state = std::move(state)] { state->pending.wait(); }));
}

}  // namespace vorlan
