// The node function of a schedule's graph, and the parse-and-index task.
//
// A parse task holds its document's exclusive lock for its whole body and
// takes no other document lock. It brings the document from `none` or
// `Changed` to `Parsed`, then `Indexed`, as far as the cutoff allows. A model
// build that did not end (a stop, an exception) stores `Changed`, never
// `Parsed`: the partial model is released and rebuilt by the next build.
#include "basic_parser/pipeline/schedule_tasks.hpp"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "basic_parser/documents/text_document.hpp"
#include "fs/file_url.hpp"

namespace vorlan {

using namespace schedule_tasks;

void schedule_tasks::sort_by_start(std::vector<Diagnostic>& diagnostics) {
  // Stable: diagnostics starting at the same byte keep their report order.
  std::stable_sort(diagnostics.begin(), diagnostics.end(),
            [](const Diagnostic& a, const Diagnostic& b) { return a.segment.offset < b.segment.offset; });
}

void Pipeline::ScheduleBuilder::run_task(void* context, TaskGraph::NodeId /*id*/, const TaskGraph::Node& node) {
  ScheduleData& data = *static_cast<ScheduleData*>(context);
  switch (static_cast<ScheduleTaskKind>(node.kind)) {
    case ScheduleTaskKind::parse_and_index:
      parse_and_index_document(data, node.payload);
      return;
    case ScheduleTaskKind::invalidation:
      run_isolated_on_current([&data](Runtime& runtime) { do_invalidate(runtime, data); });
      return;
    case ScheduleTaskKind::before_link:
      data.options.before_link();
      return;
    case ScheduleTaskKind::cache:
      data.cache_stages.at(node.payload)->update(data.generation, data.stop_token);
      return;
    case ScheduleTaskKind::semantic_analysis:
      if (node.payload != 0) sema_work_slice(data, 0, data.sema_documents.size());
      return;
    case ScheduleTaskKind::graph_update:
      run_isolated_on_current([&data](Runtime& runtime) { update_graph(runtime, data); });
      return;
    case ScheduleTaskKind::rule_collection:
      collect_rules(data, data.validation_languages.at(node.payload));
      return;
    case ScheduleTaskKind::validation:
      run_isolated_on_current([&data, &node](Runtime& runtime) { validate_document(runtime, data, node.payload); });
      return;
    case ScheduleTaskKind::final_validation:
      validate_final(data);
      return;
  }
  VORLAN_UNREACHABLE();
}

namespace {

/// Files a parse task's diagnostics with its document's results.
struct ParserReporter {
  std::vector<Diagnostic>* list;

  static void report(void* context, const DiagnosticSource& /*source*/, DiagnosticArgs&& args,
                     fmt::string_view format, fmt::format_args format_args) {
    static_cast<ParserReporter*>(context)->list->push_back(
        Diagnostic::with_message(std::move(args), format, format_args));
  }
};

/// Stores `Changed` unless dismissed: a model build that did not end leaves
/// a partial model, which only a document that looks changed gets rid of.
class UnfinishedBuild {
 public:
  explicit UnfinishedBuild(BasicDocument& document) noexcept : document_(&document) {}
  UnfinishedBuild(const UnfinishedBuild&) = delete;
  UnfinishedBuild& operator=(const UnfinishedBuild&) = delete;
  ~UnfinishedBuild() {
    if (document_ != nullptr) document_->set_build_state(BuildState::Changed);
  }
  void dismiss() noexcept { document_ = nullptr; }

 private:
  BasicDocument* document_;
};

}  // namespace

void Pipeline::ScheduleBuilder::parse_and_index_document(ScheduleData& data, std::size_t position) {
  // Opening the phase: the first task to start opens it.
  if (!data.parse_started.exchange(true, std::memory_order_acq_rel)) {
    data.parse_start_time.store(steady_now(), std::memory_order_release);
    trace(data, "Parse started");
  }

  VORLAN_CHECK_INDEX(position, data.documents.size());
  basic_shared_document_t handle = data.documents[position];
  BasicDocument& document = *handle.unsafe_get();
  const BuildState cutoff = data.options.cutoff;
  {
    // A changed model is dropped below, and slices of other schedules may
    // be reading it: the link gate first, before the document's lock.
    std::unique_lock<std::shared_mutex> gate;
    if (document.build_state() == BuildState::Changed && cutoff != BuildState::none) {
      gate = std::unique_lock(data.pipeline->link_gate());
    }
    // Locking: the document's exclusive lock for the whole body.
    SharedMutexRef mutex = handle.mutex();
    std::unique_lock lock(mutex);
    // A document whose state was reset to `none` while it still holds a
    // model (a caller wrote the state) is rebuilt like a changed one: the
    // builder expects an empty document. Rare: the gate is taken in its
    // order, before the document's lock, and the state read again.
    if (document.build_state() == BuildState::none && document.parse_result() != nullptr &&
        cutoff != BuildState::none && !gate.owns_lock()) {
      lock.unlock();
      gate = std::unique_lock(data.pipeline->link_gate());
      lock.lock();
    }
    // Reading the state: one reading decides every step below.
    BuildState state = document.build_state();
    if (state == BuildState::none && document.parse_result() != nullptr && gate.owns_lock()) {
      state = BuildState::Changed;
    }
    LanguageStages& stages = data.tls.stages(document.language());

    // Dropping the old model: a changed document drops its index entries
    // and its model first.
    if (state == BuildState::Changed && cutoff != BuildState::none) {
      stages.get_indexer()->invalidate(document, data.stop_token);
      document.release_model();
      document.set_build_state(BuildState::none);
      trace(data, "Invalidated {}", named(document));
    }
    if (gate.owns_lock()) gate.unlock();  // the new model is nobody's yet

    // Parsing and building the model.
    ThreadTimer timer;
    DocumentTimes& times = data.times.at(position);
    bool parsed_now = false;
    const bool may_parse = state == BuildState::none || state == BuildState::Changed;
    if (may_parse && cutoff >= BuildState::Parsed && document.text_document() != nullptr) {
      std::vector<Diagnostic>& diagnostics = data.results.at(position).parser;
      ParserReporter reporter_context{&diagnostics};
      const SourceFileBuildOptions build_options{DiagnosticReporter{&reporter_context, &ParserReporter::report},
                                                 data.options.attach_comments};
      UnfinishedBuild unfinished(document);
      const std::shared_ptr<ParserStage> parser = stages.get_parser();
      parser->do_parse(document, build_options, data.stop_token);
      times.parse = timer.lap();
      parser->build_ast(document, build_options, data.stop_token);
      if (data.stop_token.stop_requested()) {
        // The build may have ended early: the guard stores `Changed`, and
        // the document is neither parsed nor indexed by this run.
        trace(data, "Stopped building {}", named(document));
        sort_by_start(diagnostics);
        times.ast = timer.lap();
      } else {
        unfinished.dismiss();
        document.set_build_state(BuildState::Parsed);
        trace(data, "Parsed {}", named(document));
        sort_by_start(diagnostics);
        times.ast = timer.lap();
        data.pipeline->parser_diagnostics()->emit(handle.unsafe_get(), std::span<const Diagnostic>(diagnostics));
        parsed_now = true;
      }
    }

    // Indexing, also a document without text; never an editor's virtual
    // document, nor one whose model build did not end.
    const bool may_index = (may_parse && (parsed_now || document.text_document() == nullptr)) ||
                           state == BuildState::Parsed;
    if (may_index && cutoff >= BuildState::Indexed && !fs::url_has_no_file_path(document.url())) {
      stages.get_indexer()->index(document, data.stop_token);
      document.set_build_state(BuildState::Indexed);
      trace(data, "Indexed {}", named(document));
      times.index = timer.lap();
    }

    // Closing the phase: the last task to end closes it (still under its
    // own document's lock: slots must not lock that document).
    if (data.parse_tasks_left.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      trace(data, "Parsing completed");
      data.stage_times.ast = since(data.parse_start_time.load(std::memory_order_acquire));
      data.pipeline->parser_completed()->emit(std::span<const basic_shared_document_t>(data.parse_documents));
      data.parse_documents.clear();
    }
  }
}

}  // namespace vorlan
