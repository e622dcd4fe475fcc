// The validation tasks: rule collection per language, validation per
// document in parallel chunks of rules, and the final validation task.
//
// - A validation task holds its document's shared lock while its chunks run
//   (editors may read it, nobody changes it); the chunks of a document run
//   on any workers at once, each with a context of its own.
// - Rules report into the running thread's slot, one list per document,
//   without a lock; a document's lists are merged once all its rules ended.
// - While rules run, the language's validation data is held under its
//   lock's shared mode, so that no cache refresh writes what they read.
// - A document reaches `Validated` only when it is finished: by its task
//   when its language has no final rules, else by the final task.
#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <utility>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/pipeline/schedule_tasks.hpp"
#include "basic_parser/pipeline/validation.hpp"
#include "fs/file_url.hpp"

namespace vorlan {

using namespace schedule_tasks;

Pipeline::ScheduleBuilder::ValidationExecutor::ValidationExecutor(ValidationTiming timing,
                                                                  ScheduleData::ModelValidationRules& rules) noexcept
    : vorlan::ValidationExecutor(timing), rules_(&rules) {}

void Pipeline::ScheduleBuilder::ValidationExecutor::add_rule(std::shared_ptr<ValidationRule> rule) {
  VORLAN_PRECONDITION(rule != nullptr);
  auto& list = rule->scope() == 1 ? rules_->parallel_rules : rules_->final_rules;
  list.push_back(std::move(rule));
}

std::size_t Pipeline::ScheduleBuilder::validation_chunk_size(std::size_t rules, std::size_t documents,
                                                             std::size_t hardware_threads) noexcept {
  // About four chunks per document when there are documents enough to keep
  // every thread busy, else about two chunks per hardware thread.
  const std::size_t threads = std::max<std::size_t>(1, hardware_threads);
  const std::size_t size = documents >= threads ? rules / 4 : (rules / threads) / 2;
  return std::max<std::size_t>(1, size);
}

void Pipeline::ScheduleBuilder::collect_rules(ScheduleData& data, const StringID& language) {
  const std::shared_ptr<ValidationStage> stage = data.tls.stages(language).get_validation();
  auto& entry = data.validation_executors.at(language);
  ValidationExecutor executor(data.options.validation_timing, entry.first);
  stage->collect_rules(executor, data.stop_token);
}

namespace {

/// Where the rules of one run report: the running thread's slot, the
/// document's position, and the graph that records validation links.
struct RuleReporter {
  ScheduleData::ThreadState::Slot* slot;
  std::size_t position;
  const std::shared_ptr<DocumentGraph>* graph;
  /// The running rule's position in the language's rule lists.
  std::uint32_t rule = 0;

  static void report(void* context, const Ref<BasicDocument>& document, DiagnosticArgs&& args,
                     fmt::string_view format, fmt::format_args format_args) {
    const auto& self = *static_cast<RuleReporter*>(context);
    if (*self.graph != nullptr) DocumentGraph::record_validation_links(*self.graph, *document, args.related_information);
    VORLAN_CHECK_INDEX(self.position, self.slot->pending_diagnostics.size());
    self.slot->pending_diagnostics[self.position].emplace_back(Diagnostic::with_message(std::move(args), format, format_args),
                                                               self.rule);
  }
};

/// Runs `rules` over the document with the slot's memory and lists, while
/// the stage's validation data is held shared. `first_rule` is the first
/// rule's position in the language's rule lists.
void run_rules(ScheduleData& data, ScheduleData::ThreadState::Slot& slot, const ValidationStage& stage,
               const Ref<BasicDocument>& document, std::size_t position,
               std::span<const std::shared_ptr<ValidationRule>> rules, std::size_t first_rule) {
  if (slot.resource == nullptr) [[unlikely]]
    detail::terminate_on_null();
  RuleReporter reporter{&slot, position, &data.graph};
  BasicValidationContext context{nullptr,
                                 data.options.validation_timing,
                                 document,
                                 ValidationReporter{&reporter, &RuleReporter::report},
                                 data.stop_token,
                                 stage.validation_data(),
                                 slot.resource.get()};
  SharedMutexRef data_mutex = stage.validation_data_mutex();
  const std::shared_lock data_lock(data_mutex);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    context.rule = rules[i].get();
    reporter.rule = static_cast<std::uint32_t>(first_rule + i);
    rules[i]->do_validate(context);
  }
}

/// The machine's hardware threads, read once: the standard library reads
/// them from the file system on every call (some microseconds).
std::size_t hardware_threads() noexcept {
  static const std::size_t threads = std::thread::hardware_concurrency();
  return threads;
}

void add_time(ScheduleData& data, std::size_t position, std::chrono::microseconds elapsed) {
  data.validation_time.at(position).value.fetch_add(static_cast<std::uint64_t>(elapsed.count()),
                                                    std::memory_order_relaxed);
}

}  // namespace

void Pipeline::ScheduleBuilder::finish_validation(ScheduleData& data, std::size_t position) {
  BasicDocument& document = *data.documents.at(position).unsafe_get();
  document.set_build_state(BuildState::Validated);
  data.merge_validation_diagnostics(position);
  data.pipeline->validation_diagnostics()->emit(std::as_const(document),
                                                std::span<const Diagnostic>(data.results[position].validation));
  data.times.at(position).validate =
      std::chrono::microseconds{static_cast<std::int64_t>(data.validation_time[position].value.load())};
}

void Pipeline::ScheduleBuilder::validate_document(Runtime& runtime, ScheduleData& data, std::size_t position) {
  // 1. The first task to start opens the validation phase.
  if (!data.validation_started.exchange(true, std::memory_order_acq_rel)) {
    data.validation_start_time.store(steady_now(), std::memory_order_release);
    trace(data, "Validation started");
  }
  VORLAN_CHECK_INDEX(position, data.documents.size());
  const basic_shared_document_t& handle = data.documents[position];
  const Ref<BasicDocument> document = handle.unsafe_get();
  // 2. Validated already: nothing to do, no lock taken.
  if (document->build_state() == BuildState::Validated && !data.options.force_revalidation) return;

  SharedMutexRef mutex = handle.mutex();
  const std::shared_lock lock(mutex);
  // An editor's internal view of a file is neither validated nor finished.
  if (fs::url_has_editor_scheme(document->url())) return;

  const StringID& language = document->language();
  const ScheduleData::ModelValidationRules& rules = data.validation_executors.at(language).first;
  const std::size_t n = rules.parallel_rules.size();
  const std::size_t chunk =
      validation_chunk_size(n, data.validation_documents.size(), hardware_threads());
  trace(data, "Validating {}", named(*document));
  if (data.graph != nullptr) data.graph->internal().clear_validation_dependencies(WeakDocumentHandle(document.get()));

  {
    const JoinOnUnwind join_on_unwind(runtime);
    for (std::size_t offset = 0; offset < n; offset += chunk) {
      const std::span<const std::shared_ptr<ValidationRule>> part(rules.parallel_rules.data() + offset,
                                                                  std::min(chunk, n - offset));
      runtime.spawn([&data, &document, &language, position, part, offset] {
        ThreadTimer timer;
        const std::shared_ptr<ValidationStage> stage = data.tls.stages(language).get_validation();
        run_rules(data, data.tls.local(), *stage, document, position, part, offset);
        add_time(data, position, timer.lap());
      });
    }
    runtime.join();
  }
  trace(data, "Done validating {}", named(*document));
  if (rules.final_rules.empty()) finish_validation(data, position);
}

void Pipeline::ScheduleBuilder::validate_final(ScheduleData& data) {
  bool stopped = false;
  {
    if (data.options.acquire_hook) data.options.acquire_hook();
    // The release hook runs on every way out: the binding's lock must not
    // stay with a worker.
    struct Release {
      ScheduleData& data;
      ~Release() {
        if (!data.options.release_hook) return;
        try {
          data.options.release_hook();
        } catch (...) {
          // Nothing is left to tell: the task is on its way out already,
          // or its work is done.
        }
      }
    } release{data};

    ScheduleData::ThreadState::Slot& slot = data.tls.slots.at(0);
    for (const std::uint32_t position : data.validation_indices) {
      const basic_shared_document_t& handle = data.documents.at(position);
      const Ref<BasicDocument> document = handle.unsafe_get();
      const StringID& language = document->language();
      const ScheduleData::ModelValidationRules& rules = data.validation_executors.at(language).first;
      if (rules.final_rules.empty()) continue;
      const auto stages = slot.stages.find(language);
      if (stages == slot.stages.end()) {
        throw_bad_optional_access_with_source("No pipeline stages for language '{}' in the first slot", language.view());
      }
      const std::shared_ptr<ValidationStage> stage = stages->second.get_validation();

      ThreadTimer timer;
      SharedMutexRef mutex = handle.mutex();
      std::shared_lock lock(mutex);
      if (fs::url_has_editor_scheme(document->url())) continue;
      run_rules(data, slot, *stage, document, position, rules.final_rules, rules.parallel_rules.size());
      add_time(data, position, timer.lap());
      finish_validation(data, position);
      stopped = data.stop_token.stop_requested();
      lock.unlock();
      if (stopped) break;
    }
  }
  if (stopped) return;

  trace(data, "Done validation");
  data.stage_times.validate = since(data.validation_start_time.load(std::memory_order_acquire));
  data.pipeline->validation_completed()->emit(std::span<const basic_shared_document_t>(data.validation_documents));
  data.validation_documents.clear();
  data.completed.store(true, std::memory_order_release);
}

}  // namespace vorlan
