// Pipeline::ScheduleBuilder: the task graph of a schedule (tasks and edges
// only; the bodies live in schedule_tasks.cpp).
#include <algorithm>
#include <atomic>
#include <bit>
#include <typeindex>

#include <spdlog/logger.h>

#include "basic_parser/pipeline/pipeline.hpp"
#include "basic_parser/documents/text_document.hpp"

namespace vorlan {

namespace {

// Cache generations: one per build, process-wide, first value 0.
std::atomic<std::uint64_t> next_cache_generation{0};

std::size_t index_zero() noexcept { return 0; }

using Task = ScheduleData::Task;

Task& build_task(ScheduleData& data, std::size_t i) { return data.tasks.get<ScheduleData::build_task_column>(i); }
Task& sema_task(ScheduleData& data, std::size_t i) { return data.tasks.get<ScheduleData::sema_task_column>(i); }

const BasicDocument& document_at(const ScheduleData& data, std::size_t i) { return *data.documents[i].unsafe_get(); }

/// The length of the document's text; 0 without one, or while a writer
/// holds it (the builder never waits for a text).
std::uint64_t text_size(const BasicDocument& document) {
  const shared_text_document_t text = document.text_document();
  if (text == nullptr) return 0;
  auto reader = text->try_lock_shared();
  return reader ? (*reader)->text().size() : 0;
}

}  // namespace

TaskGraph::NodeId Pipeline::ScheduleBuilder::add_task(ScheduleData& data, ScheduleTaskKind kind,
                                                      std::uint32_t payload) {
  return data.task_graph.add(static_cast<std::uint8_t>(kind), payload);
}

Schedule Pipeline::ScheduleBuilder::schedule_unchecked(Schedule schedule, std::shared_ptr<const Pipeline> pipeline,
                                                       const ScheduleDocuments& documents, ScheduleOptions options) {
  ScheduleData& data = schedule.data();

  // 1. Slots and pipeline: stage objects live on while the pipeline stays.
  if (data.pipeline == pipeline) {
    if (data.tls.slots.empty()) data.tls.reset(1, index_zero, pipeline->stage_factories(), data.documents.size());
  } else {
    data.pipeline = pipeline;
    data.tls.drop_stages();
    data.tls.reset(std::max<std::size_t>(1, data.tls.slots.size()), index_zero, pipeline->stage_factories(),
                   data.documents.size());
  }

  // 2. Capacity hint.
  const std::size_t hint = std::bit_ceil(std::max<std::size_t>(1, documents.documents.size() + documents.invalidated.size()));

  // 3. The previous build's lists, keeping their storage.
  data.validation_executors.clear();
  data.cache_tasks.clear();
  data.documents.clear();
  data.documents.reserve(hint);
  data.seen.clear();
  data.seen.reserve(hint);
  for (auto* list : {&data.parse_documents, &data.sema_documents, &data.validation_documents}) {
    list->clear();
    list->reserve(hint);
  }
  for (auto* list : {&data.sema_indices, &data.validation_indices}) {
    list->clear();
    list->reserve(hint);
  }

  // 4, 5.
  data.graph = documents.graph;
  data.invalidations.clear();
  data.invalidations.reserve(hint);

  // 6. Deleted documents are seen first, so they are never built.
  for (const basic_shared_document_t& deleted : documents.deleted) {
    data.seen.insert(deleted.unsafe_get().get());
    data.invalidations.enter(deleted, InvalidationReason::Deleted);
  }

  // 7. The documents in their fixed order.
  auto append = [&data](std::span<const basic_shared_document_t> span, auto&& enter) {
    std::size_t appended = 0;
    for (const basic_shared_document_t& handle : span) {
      if (data.seen.insert(handle.unsafe_get().get()).second) {
        data.documents.push_back(handle);
        ++appended;
      }
      enter(handle);
    }
    return appended;
  };
  data.num_update = append(documents.documents, [&data](const basic_shared_document_t& handle) {
    if (handle.unsafe_get()->build_state() == BuildState::Changed) {
      data.invalidations.enter(handle, InvalidationReason::Changed);
    }
  });
  data.num_invalidated = append(documents.invalidated, [&data](const basic_shared_document_t& handle) {
    data.invalidations.enter(handle, InvalidationReason::Invalidated);
  });
  append(documents.revalidated, [&data](const basic_shared_document_t& handle) {
    data.invalidations.enter(handle, InvalidationReason::Revalidate);
  });

  // 8. Per-document arrays.
  const std::size_t count = data.documents.size();
  data.tasks.clear();
  if (count > data.tasks.capacity()) data.tasks.realloc(std::bit_ceil(count), &data.pool);
  data.tasks.resize(count);
  data.validation_time.clear();
  data.validation_time.resize(count);
  data.times.clear();
  data.times.resize(count);
  for (DiagnosticResults& results : data.results) {
    results.parser.clear();
    results.sema.clear();
    results.validation.clear();
  }
  data.results.resize(count);

  // 9. Options and progress.
  data.options = std::move(options);
  data.stage_times = {};
  data.parse_started.store(false, std::memory_order_relaxed);
  data.parse_tasks_left.store(0, std::memory_order_relaxed);
  data.validation_started.store(false, std::memory_order_relaxed);
  data.validation_counter.store(0, std::memory_order_relaxed);

  // 10. An empty graph.
  data.task_graph.clear();
  data.graph_updated.store(false, std::memory_order_relaxed);
  data.cache_stages.clear();
  data.validation_languages.clear();

  // 11.
  parse_and_index(data);
  invalidate(data);
  link(data);
  if (data.options.validation_timing != ValidationTiming::Never) validate(data);

  // 12.
  if (data.options.logger) {
    data.options.logger->trace("Queued {} document for update, {} - for invalidation", data.num_update,
                               data.num_invalidated);
  }
  return schedule;
}

void Pipeline::ScheduleBuilder::parse_and_index(ScheduleData& data) {
  if (data.options.cutoff == BuildState::none) return;
  data.parse_documents.clear();
  // Update documents, and also invalidated and revalidated ones that have
  // no complete model (`Changed`, or never built): semantic analysis must
  // never mark a document `Built` that has no model. Those wait for the
  // invalidation task (which resets a changed invalidated one to `none`).
  data.parse_order.clear();
  for (std::size_t i = 0; i < data.documents.size(); ++i) {
    if (document_at(data, i).build_state() > BuildState::Parsed) continue;
    data.parse_documents.push_back(data.documents[i]);
    data.parse_order.emplace_back(text_size(document_at(data, i)), static_cast<std::uint32_t>(i));
  }
  // The largest documents first: the tasks start in the order they are
  // made, and the longest one bounds the end of the phase.
  std::stable_sort(data.parse_order.begin(), data.parse_order.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [size, i] : data.parse_order) {
    build_task(data, i) = Task{add_task(data, ScheduleTaskKind::parse_and_index, i)};
    data.parse_tasks_left.fetch_add(1, std::memory_order_relaxed);
  }
}

void Pipeline::ScheduleBuilder::invalidate(ScheduleData& data) {
  if (data.options.cutoff < BuildState::Parsed) {
    // Nothing of this schedule is invalidated (a changed document is reset
    // by its parse task): an entry left here would look like skipped work
    // to the end of the run, which would invalidate it after all.
    data.invalidations.clear();
    return;
  }
  // Always present: it also handles deleted documents.
  const TaskGraph::NodeId invalidation = add_task(data, ScheduleTaskKind::invalidation);
  for (std::size_t i = 0; i < data.num_update; ++i) {
    const Task task = build_task(data, i);
    if (task && document_at(data, i).build_state() == BuildState::Changed) {
      data.task_graph.precede(invalidation, *task);
    }
  }
  // An invalidated or revalidated document with a parse task is parsed
  // after the invalidation; the others' build task is the invalidation.
  for (std::size_t i = data.num_update; i < data.documents.size(); ++i) {
    Task& task = build_task(data, i);
    if (task) {
      data.task_graph.precede(invalidation, *task);
    } else if (i < data.num_update + data.num_invalidated) {
      task = Task{invalidation};
    }
  }
}

void Pipeline::ScheduleBuilder::link(ScheduleData& data) {
  if (data.options.cutoff < BuildState::Built) return;
  data.sema_documents.clear();
  const TaskGraph::NodeId sema = add_task(data, ScheduleTaskKind::semantic_analysis);
  const std::size_t count = data.documents.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (document_at(data, i).build_state() >= BuildState::Built && i < data.num_update) continue;
    data.sema_documents.push_back(data.documents[i]);
    sema_task(data, i) = Task{sema};
    data.sema_indices.push_back(static_cast<std::uint32_t>(i));
    data.times[i].sema_group = 0;
  }

  Task hook;
  if (data.options.before_link) {
    hook = Task{add_task(data, ScheduleTaskKind::before_link)};
    data.task_graph.precede(*hook, sema);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Task task = build_task(data, i);
    if (!task) continue;
    data.task_graph.precede(*task, sema);
    if (hook) data.task_graph.precede(*task, *hook);
  }

  data.generation = next_cache_generation.fetch_add(1, std::memory_order_relaxed);
  for (const auto& [language, stages] : data.tls.slots.front().stages) {
    if (!stages.cache) continue;
    const auto cache = add_task(data, ScheduleTaskKind::cache, static_cast<std::uint32_t>(data.cache_stages.size()));
    data.cache_stages.push_back(stages.cache);
    data.task_graph.precede(cache, sema);
    const std::type_index model = stages.cache->model_type();
    for (std::size_t i = 0; i < count; ++i) {
      const Task task = build_task(data, i);
      if (task && std::type_index(document_at(data, i).model_type()) == model) data.task_graph.precede(*task, cache);
    }
    data.cache_tasks.insert_or_assign(language, Task{cache});
  }

  if (data.graph) data.task_graph.precede(sema, add_task(data, ScheduleTaskKind::graph_update));
  data.task_graph.set_payload(sema, data.sema_documents.empty() ? 0 : 1);
}

std::pair<ScheduleData::ModelValidationRules, ScheduleData::Task>& Pipeline::ScheduleBuilder::validation_executor(
    ScheduleData& data, const StringID& language) {
  if (auto it = data.validation_executors.find(language); it != data.validation_executors.end()) return it->second;
  const auto collect = add_task(data, ScheduleTaskKind::rule_collection,
                                static_cast<std::uint32_t>(data.validation_languages.size()));
  data.validation_languages.push_back(language);
  if (auto cache = data.cache_tasks.find(language); cache != data.cache_tasks.end()) {
    data.task_graph.precede(*cache->second, collect);
  }
  auto& entry = data.validation_executors[language];
  entry.second = Task{collect};
  return entry;
}

void Pipeline::ScheduleBuilder::validate(ScheduleData& data) {
  if (data.options.cutoff < BuildState::Validated) return;
  const std::size_t count = data.documents.size();
  for (std::size_t i = data.num_update + data.num_invalidated; i < count; ++i) {
    BasicDocument& document = *data.documents[i].unsafe_get();
    if (document.build_state() == BuildState::Validated) document.set_build_state(BuildState::Built);
  }
  data.validation_documents.clear();
  const TaskGraph::NodeId final_validation = add_task(data, ScheduleTaskKind::final_validation);
  for (std::size_t i = 0; i < count; ++i) {
    const BasicDocument& document = document_at(data, i);
    const bool due = document.build_state() < BuildState::Validated || data.options.force_revalidation ||
                     i >= data.num_update;
    if (!due || document.tier_mirror() < data.options.validation_tier) continue;
    data.validation_documents.push_back(data.documents[i]);
    data.validation_indices.push_back(static_cast<std::uint32_t>(i));
    const Task collect = validation_executor(data, document.language()).second;
    const auto validation = add_task(data, ScheduleTaskKind::validation, static_cast<std::uint32_t>(i));
    if (const Task before = sema_task(data, i) ? sema_task(data, i) : build_task(data, i)) {
      data.task_graph.precede(*before, validation);
    }
    data.task_graph.precede(*collect, validation);
    data.task_graph.precede(validation, final_validation);
  }
}

}  // namespace vorlan
