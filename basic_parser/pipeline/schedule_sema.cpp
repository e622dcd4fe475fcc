// The link phase's task bodies: the document-graph update and the semantic
// analysis slice.
//
// A slice holds the pipeline's link gate shared for its whole run (before
// any document lock, until the document graph records what its documents
// now refer to), locks all its documents exclusively in ascending address
// order (the one order of every task that locks several documents), resolves
// those not yet built in one call of the language's sema stage, and marks
// them `Built`. A slice that did not end (a stop during resolution, an
// exception) resets what its resolution did and leaves its documents
// `Indexed`, so that the next build resolves them again.
#include <algorithm>
#include <memory_resource>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/pipeline/schedule_tasks.hpp"

namespace vorlan {

using namespace schedule_tasks;

void Pipeline::ScheduleBuilder::update_graph(Runtime& runtime, ScheduleData& data) {
  data.graph_updated.store(true, std::memory_order_release);
  trace(data, "Updating document graph");
  const std::shared_ptr<DocumentGraph> graph = data.graph;
  VORLAN_PRECONDITION(graph != nullptr);
  {
    const JoinOnUnwind join_on_unwind(runtime);
    for (const basic_shared_document_t& document : data.documents) {
      runtime.spawn([&graph, &document] { graph->internal().visit_for_update(document); });
    }
    runtime.join();
  }
  trace(data, "Done updating document graph");
}

namespace {

/// The documents of one slice, locked in ascending address order and
/// unlocked when the lock object goes (also on the way out of an
/// exception); `to_resolve` holds those at most `Indexed`, in slice order.
class SemaSliceLock {
 public:
  explicit SemaSliceLock(std::span<const basic_shared_document_t> slice) {
    std::pmr::vector<std::uint32_t> order(slice.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [slice](std::uint32_t a, std::uint32_t b) {
      return std::less<>()(slice[a].unsafe_get().get(), slice[b].unsafe_get().get());
    });
    locks_.reserve(slice.size());
    for (const std::uint32_t i : order) {
      const SharedMutexRef& mutex = slice[i].mutex();
      mutex.lock();
      locks_.push_back(&mutex);
    }
    for (const basic_shared_document_t& document : slice) {
      if (document.unsafe_get()->build_state() <= BuildState::Indexed) to_resolve.push_back(document.unsafe_get());
    }
  }
  SemaSliceLock(const SemaSliceLock&) = delete;
  SemaSliceLock& operator=(const SemaSliceLock&) = delete;
  ~SemaSliceLock() {
    to_resolve.clear();
    for (const SharedMutexRef* mutex : locks_) mutex->unlock();
  }

  std::pmr::vector<Ref<BasicDocument>> to_resolve;

 private:
  std::pmr::vector<const SharedMutexRef*> locks_;
};

/// Files semantic diagnostics: position p of the resolved span is document
/// `sema_indices[first + p]` of the schedule.
struct SliceReporter {
  ScheduleData* data;
  std::size_t first;
  std::size_t count;

  static void report(void* context, std::uint32_t position, DiagnosticArgs&& args, fmt::string_view format,
                     fmt::format_args format_args) {
    const auto& self = *static_cast<SliceReporter*>(context);
    VORLAN_CHECK_INDEX(position, self.count);
    const std::size_t index = self.data->sema_indices[self.first + position];
    VORLAN_CHECK_INDEX(index, self.data->results.size());
    self.data->results[index].sema.push_back(Diagnostic::with_message(std::move(args), format, format_args));
  }
};

/// Undoes what an interrupted resolution did to the slice's documents; they
/// stay `Indexed`.
void reset_interrupted(SemaStage& sema, std::span<const Ref<BasicDocument>> documents,
                       const std::stop_token& token) noexcept {
  for (const Ref<BasicDocument>& document : documents) {
    try {
      sema.invalidate(*document, token);
    } catch (...) {
      // The document stays `Indexed` either way; the next build resolves it.
    }
  }
}

}  // namespace

void Pipeline::ScheduleBuilder::sema_work_slice(ScheduleData& data, std::size_t first, std::size_t last) {
  ThreadTimer timer;
  const std::int64_t start = steady_now();
  trace(data, "Starting sema [{}, {})", first, last);

  const std::size_t size = data.sema_documents.size();
  const std::size_t count = last == static_cast<std::size_t>(-1) ? size - std::min(first, size) : last - first;
  VORLAN_PRECONDITION(first <= size && count <= size - first);
  VORLAN_PRECONDITION(first + count <= data.sema_indices.size());
  const std::span<const basic_shared_document_t> slice(data.sema_documents.data() + first, count);

  // The gate first (before any document lock), held until the graph knows
  // the slice's new dependencies: an invalidation that waits for it then
  // finds, through the graph, every document this slice linked.
  std::shared_lock gate(data.pipeline->link_gate());
  std::pmr::vector<basic_shared_document_t> linked;
  {
    SemaSliceLock lock(slice);
    std::pmr::vector<Ref<BasicDocument>>& to_resolve = lock.to_resolve;
    const std::size_t n = to_resolve.size();
    trace(data, "Sema locked {} documents", n);
    if (n == 0) return;

    // Position first + j now maps the j-th resolved document to its entry.
    for (std::size_t j = 0, i = 0; j < n; ++j, ++i) {
      while (slice[i].unsafe_get().get() != to_resolve[j].get()) ++i;
      data.sema_indices[first + j] = data.sema_indices[first + i];
      if (data.graph != nullptr) linked.push_back(slice[i]);
    }

    // One model type per slice: languages whose sema stages share one may
    // be resolved together.
    const StringID& language = to_resolve[0]->language();
    SemaStage& sema = *data.tls.stages(language).get_sema();
    const std::type_index model = sema.model_type();
    for (std::size_t j = 1; j < n; ++j) {
      const StringID& other = to_resolve[j]->language();
      if (other.get() == language.get()) continue;
      if (data.tls.stages(other).get_sema()->model_type() != model) {
        throw std::runtime_error(
            fmt::format("Heterogeneous linking is not supported (languages {} and {})!", language.view(), other.view()));
      }
    }

    SliceReporter reporter_context{&data, first, n};
    const std::span<const Ref<BasicDocument>> resolved(to_resolve.data(), n);
    try {
      sema.resolve(resolved, SemaReporter{&reporter_context, &SliceReporter::report}, data.stop_token);
    } catch (...) {
      reset_interrupted(sema, resolved, data.stop_token);
      throw;
    }
    if (data.stop_token.stop_requested()) {
      reset_interrupted(sema, resolved, data.stop_token);
      trace(data, "Stopped sema [{}, {})", first, last);
      return;
    }

    for (std::size_t k = 0; k < n; ++k) sort_by_start(data.results[data.sema_indices[first + k]].sema);
    const std::chrono::microseconds elapsed = timer.lap();
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t index = data.sema_indices[first + k];
      BasicDocument& document = *to_resolve[k];
      document.increment_version();
      document.set_build_state(BuildState::Built);
      data.pipeline->sema_diagnostics()->emit(to_resolve[k], std::span<const Diagnostic>(data.results[index].sema));
      data.times[index].sema = elapsed;
    }
  }
  // Unlocked now: the update takes each document's shared lock itself.
  for (const basic_shared_document_t& handle : linked) data.graph->internal().visit_for_update(handle);
  gate.unlock();

  trace(data, "Completed sema [{}, {})", first, last);
  data.stage_times.sema = since(start);
  data.pipeline->sema_completed()->emit(std::span<const basic_shared_document_t>(data.sema_documents));
  data.sema_documents.clear();
}

}  // namespace vorlan
