// The task graph a request becomes: tasks per kind and edges for every
// cutoff and validation timing, with and without a document graph and a
// before-link hook, and the edge cases of the document order and the
// invalidation map.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "pipeline_support.hpp"

namespace vorlan::pipeline_test {
namespace {

/// A trace-level logger writing into a ring buffer.
struct RingLog {
  explicit RingLog(const std::string& pattern) {
    logger->set_level(spdlog::level::trace);
    logger->set_pattern(pattern);
  }
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
  std::shared_ptr<spdlog::logger> logger = std::make_shared<spdlog::logger>("schedule", sink);
};

constexpr std::array<std::string_view, 9> kind_names{"parse", "invalidation", "before_link",  "cache",
                                                     "sema",  "graph_update", "collect_rules", "validation",
                                                     "final"};

std::string task_name(const TaskGraph::Node& node) {
  const auto kind = static_cast<ScheduleTaskKind>(node.kind);
  if (kind == ScheduleTaskKind::parse_and_index || kind == ScheduleTaskKind::validation) {
    return fmt::format("{}#{}", kind_names[node.kind], node.payload);
  }
  return std::string(kind_names[node.kind]);
}

struct Shape {
  std::array<int, 9> per_kind{};
  std::set<std::string> edges;
};

Shape shape_of(ScheduleData& data) {
  Shape shape;
  TaskGraph& graph = data.task_graph;
  for (TaskGraph::NodeId id = 0; id < graph.size(); ++id) {
    ++shape.per_kind[graph.node(id).kind];
    for (TaskGraph::NodeId next : graph.successors(id)) {
      shape.edges.insert(task_name(graph.node(id)) + "->" + task_name(graph.node(next)));
    }
  }
  return shape;
}

// The request every row builds, made afresh per row (validation changes a
// revalidated document's state):
//   0 kerml Changed, 1 sysml none, 2 kerml Built   (documents)
//   3 sysml Indexed                                (invalidated)
//   4 kerml Validated                              (revalidated)
struct Request {
  std::vector<basic_shared_document_t> documents{make_document("file:///w/a.kerml", "kerml", BuildState::Changed),
                                                 make_document("file:///w/b.sysml", "sysml", BuildState::none),
                                                 make_document("file:///w/c.kerml", "kerml", BuildState::Built)};
  std::vector<basic_shared_document_t> invalidated{make_document("file:///w/d.sysml", "sysml", BuildState::Indexed)};
  std::vector<basic_shared_document_t> revalidated{
      make_document("file:///w/e.kerml", "kerml", BuildState::Validated)};

  ScheduleDocuments view(bool with_graph) const {
    ScheduleDocuments d;
    d.documents = documents;
    d.invalidated = invalidated;
    d.revalidated = revalidated;
    if (with_graph) d.graph = new_graph();
    return d;
  }
};

struct Row {
  BuildState cutoff;
  ValidationTiming timing;
  // parse, invalidation, before_link, cache, sema, graph_update, collect_rules, validation, final
  std::array<int, 9> per_kind;
  std::vector<std::string> edges;
};

const std::vector<std::string> built_edges{"invalidation->parse#0", "parse#0->sema",     "parse#1->sema",
                                           "invalidation->sema",    "cache->sema",       "parse#0->cache"};

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

const std::vector<std::string> validated_edges = with(
    built_edges, {"cache->collect_rules", "sema->validation#0", "sema->validation#1", "sema->validation#3",
                  "sema->validation#4", "collect_rules->validation#0", "collect_rules->validation#1",
                  "collect_rules->validation#2", "collect_rules->validation#3", "collect_rules->validation#4",
                  "validation#0->final", "validation#1->final", "validation#2->final", "validation#3->final",
                  "validation#4->final"});

const std::vector<Row> rows{
    {BuildState::none, ValidationTiming::OnType, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    {BuildState::none, ValidationTiming::Never, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    {BuildState::Changed, ValidationTiming::OnType, {2, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    {BuildState::Changed, ValidationTiming::Never, {2, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    {BuildState::Parsed, ValidationTiming::OnType, {2, 1, 0, 0, 0, 0, 0, 0, 0}, {"invalidation->parse#0"}},
    {BuildState::Parsed, ValidationTiming::Never, {2, 1, 0, 0, 0, 0, 0, 0, 0}, {"invalidation->parse#0"}},
    {BuildState::Indexed, ValidationTiming::OnType, {2, 1, 0, 0, 0, 0, 0, 0, 0}, {"invalidation->parse#0"}},
    {BuildState::Indexed, ValidationTiming::Never, {2, 1, 0, 0, 0, 0, 0, 0, 0}, {"invalidation->parse#0"}},
    {BuildState::Built, ValidationTiming::OnType, {2, 1, 0, 1, 1, 0, 0, 0, 0}, built_edges},
    {BuildState::Built, ValidationTiming::Never, {2, 1, 0, 1, 1, 0, 0, 0, 0}, built_edges},
    {BuildState::Validated, ValidationTiming::OnType, {2, 1, 0, 1, 1, 0, 2, 5, 1}, validated_edges},
    {BuildState::Validated, ValidationTiming::Never, {2, 1, 0, 1, 1, 0, 0, 0, 0}, built_edges},
};

TEST(ScheduleBuilder, TasksAndEdgesPerCutoffTimingGraphAndHook) {
  for (const Row& row : rows) {
    for (const bool with_graph : {false, true}) {
      for (const bool with_hook : {false, true}) {
        SCOPED_TRACE(fmt::format("cutoff {} timing {} graph {} hook {}", enum_name(row.cutoff),
                                 enum_name(row.timing), with_graph, with_hook));
        StageLog log;
        auto pipeline = make_pipeline(log);
        Request request;
        ScheduleOptions options;
        options.cutoff = row.cutoff;
        options.validation_timing = row.timing;
        if (with_hook) options.before_link = [] {};
        Schedule schedule = expect_schedule(pipeline->schedule(request.view(with_graph), std::move(options)));
        const Shape shape = shape_of(schedule.data());

        auto per_kind = row.per_kind;
        auto edges = row.edges;
        if (row.cutoff >= BuildState::Built) {
          if (with_graph) {
            ++per_kind[static_cast<int>(ScheduleTaskKind::graph_update)];
            edges.push_back("sema->graph_update");
          }
          if (with_hook) {
            ++per_kind[static_cast<int>(ScheduleTaskKind::before_link)];
            edges.insert(edges.end(),
                         {"before_link->sema", "parse#0->before_link", "parse#1->before_link", "invalidation->before_link"});
          }
        }
        EXPECT_EQ(shape.per_kind, per_kind);
        EXPECT_EQ(shape.edges, std::set<std::string>(edges.begin(), edges.end()));

        // Each edge of the table was given once or several times: repeated
        // ones count once.
        EXPECT_EQ(schedule.data().task_graph.edge_count(), shape.edges.size());
        EXPECT_EQ(schedule.data().num_update, 3U);
        EXPECT_EQ(schedule.data().num_invalidated, 1U);
      }
    }
  }
}

TEST(ScheduleBuilder, BookkeepingOfAFullBuild) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  Request request;
  Schedule schedule = expect_schedule(pipeline->schedule(request.view(false), ScheduleOptions{}));
  ScheduleData& data = schedule.data();

  ASSERT_EQ(data.documents.size(), 5U);
  EXPECT_EQ(data.parse_documents.size(), 2U);
  EXPECT_EQ(data.parse_tasks_left.load(), 2U);
  // An update document already built: no parse task, no analysis task.
  EXPECT_TRUE(data.tasks.get<ScheduleData::build_task_column>(2).empty());
  EXPECT_TRUE(data.tasks.get<ScheduleData::sema_task_column>(2).empty());
  // Its validation task waits only for its language's rule collection.
  TaskGraph::NodeId validation_of_2 = TaskGraph::no_node;
  for (TaskGraph::NodeId id = 0; id < data.task_graph.size(); ++id) {
    const auto& node = data.task_graph.node(id);
    if (node.kind == static_cast<int>(ScheduleTaskKind::validation) && node.payload == 2) validation_of_2 = id;
  }
  ASSERT_NE(validation_of_2, TaskGraph::no_node);
  EXPECT_EQ(data.task_graph.predecessor_count(validation_of_2), 1U);
  // The invalidated document's build task is the invalidation task; it and
  // the revalidated one are always analysed.
  const auto invalidation = data.tasks.get<ScheduleData::build_task_column>(3);
  ASSERT_FALSE(invalidation.empty());
  EXPECT_EQ(data.task_graph.node(*invalidation).kind, static_cast<int>(ScheduleTaskKind::invalidation));
  EXPECT_EQ(data.sema_indices, (std::pmr::vector<std::uint32_t>{0, 1, 3, 4}));
  EXPECT_EQ(data.times[3].sema_group, 0U);
  EXPECT_FALSE(data.times[2].sema_group.has_value());
  // The revalidated document went back to Built for its validation.
  EXPECT_EQ(doc(request.revalidated[0]).build_state(), BuildState::Built);
  EXPECT_EQ(data.validation_indices, (std::pmr::vector<std::uint32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(data.rule_collections.size(), 2U);
  EXPECT_EQ(data.cache_tasks.size(), 1U);
  EXPECT_TRUE(data.cache_tasks.contains(StringID("kerml")));
  // Reasons: the changed one, the invalidated one, the revalidated one.
  EXPECT_EQ(data.invalidations.size(), 3U);
  EXPECT_EQ(data.invalidations.find(request.documents[0].unsafe_get().get())->reason, InvalidationReason::Changed);
  EXPECT_EQ(data.invalidations.find(request.invalidated[0].unsafe_get().get())->reason,
            InvalidationReason::Invalidated);
  EXPECT_EQ(data.invalidations.find(request.revalidated[0].unsafe_get().get())->reason,
            InvalidationReason::Revalidate);
  // Per-document arrays match the documents.
  EXPECT_EQ(data.results.size(), 5U);
  EXPECT_EQ(data.times.size(), 5U);
  EXPECT_EQ(data.validation_time.size(), 5U);
  EXPECT_EQ(data.tasks.size(), 5U);
}

TEST(ScheduleBuilder, RevalidatedStaysValidatedWithoutValidation) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  Request request;
  ScheduleOptions options;
  options.validation_timing = ValidationTiming::Never;
  Schedule schedule = expect_schedule(pipeline->schedule(request.view(false), std::move(options)));
  EXPECT_EQ(doc(request.revalidated[0]).build_state(), BuildState::Validated);
  EXPECT_EQ(schedule.data().sema_indices, (std::pmr::vector<std::uint32_t>{0, 1, 3, 4}));
}

TEST(ScheduleBuilder, DocumentInDocumentsAndInvalidatedIsTakenOnce) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  for (const BuildState state : {BuildState::Indexed, BuildState::Changed}) {
    auto both = make_document("file:///w/both.kerml", "kerml", state);
    ScheduleDocuments request = build_one(both);
    request.invalidated = std::span(&both, 1);
    Schedule schedule = expect_schedule(pipeline->schedule(request, ScheduleOptions{}));
    EXPECT_EQ(schedule.data().documents.size(), 1U);
    EXPECT_EQ(schedule.data().num_update, 1U);
    EXPECT_EQ(schedule.data().num_invalidated, 0U);
    EXPECT_EQ(schedule.data().invalidations.find(both.unsafe_get().get())->reason,
              state == BuildState::Changed ? InvalidationReason::Changed : InvalidationReason::Invalidated);
  }
}

TEST(ScheduleBuilder, DeletedDocumentIsNeverBuilt) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  auto gone = make_document("file:///w/gone.kerml", "kerml", BuildState::Changed);
  ScheduleDocuments request = build_one(gone);
  request.deleted = std::span(&gone, 1);
  Schedule schedule = expect_schedule(pipeline->schedule(request, ScheduleOptions{}));
  EXPECT_TRUE(schedule.data().documents.empty());
  EXPECT_EQ(shape_of(schedule.data()).per_kind[0], 0);
  EXPECT_EQ(schedule.data().invalidations.find(gone.unsafe_get().get())->reason, InvalidationReason::Deleted);
}

TEST(ScheduleBuilder, NoDocumentsStillClosesEveryPhase) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  RingLog ring("%v");
  ScheduleOptions options;
  options.logger = ring.logger;
  ScheduleDocuments request;
  request.graph = new_graph();
  Schedule schedule = expect_schedule(pipeline->schedule(request, std::move(options)));
  const Shape shape = shape_of(schedule.data());
  EXPECT_EQ(shape.per_kind, (std::array<int, 9>{0, 1, 0, 1, 1, 1, 0, 0, 1}));
  // The analysis task has the empty body.
  for (TaskGraph::NodeId id = 0; id < schedule.data().task_graph.size(); ++id) {
    const auto& node = schedule.data().task_graph.node(id);
    if (node.kind == static_cast<int>(ScheduleTaskKind::semantic_analysis)) {
      EXPECT_EQ(node.payload, 0U);
    }
  }
  EXPECT_THAT(ring.sink->last_formatted(), ::testing::ElementsAre("Queued 0 document for update, 0 - for invalidation\n"));
}

TEST(ScheduleBuilder, LogsTheQueueOnceAndNothingWithoutALogger) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  RingLog ring("%l %v");
  Request request;
  ScheduleOptions options;
  options.logger = ring.logger;
  Schedule schedule = expect_schedule(pipeline->schedule(request.view(false), std::move(options)));
  EXPECT_THAT(ring.sink->last_formatted(), ::testing::ElementsAre("trace Queued 3 document for update, 1 - for invalidation\n"));

  // Default options: a full schedule (up to validation on every keystroke),
  // no logger, nothing logged anywhere.
  Request again;
  schedule = expect_schedule(pipeline->schedule(std::move(schedule), again.view(false), ScheduleOptions{}));
  EXPECT_EQ(schedule.data().options.logger, nullptr);
  EXPECT_EQ(shape_of(schedule.data()).per_kind[static_cast<int>(ScheduleTaskKind::final_validation)], 1);
  EXPECT_EQ(ring.sink->last_formatted().size(), 1U);
}

TEST(ScheduleBuilder, TierBelowTheValidationTierIsNotValidated) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  std::vector<basic_shared_document_t> documents{
      make_document("file:///lib/a.kerml", "kerml", BuildState::none, DocumentTier::StandardLibrary),
      make_document("file:///w/b.kerml", "kerml", BuildState::none, DocumentTier::Project)};
  ScheduleDocuments request;
  request.documents = documents;
  Schedule schedule = expect_schedule(pipeline->schedule(request, ScheduleOptions{}));
  EXPECT_EQ(schedule.data().validation_indices, (std::pmr::vector<std::uint32_t>{1}));
  EXPECT_EQ(schedule.data().sema_indices, (std::pmr::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(schedule.data().parse_documents.size(), 2U);
}

TEST(ScheduleBuilder, ForceRevalidationValidatesValidatedDocuments) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  auto done = make_document("file:///w/done.kerml", "kerml", BuildState::Validated);
  const ScheduleDocuments request = build_one(done);
  Schedule schedule = expect_schedule(pipeline->schedule(request, ScheduleOptions{}));
  EXPECT_TRUE(schedule.data().validation_indices.empty());
  ScheduleOptions options;
  options.force_revalidation = true;
  schedule = expect_schedule(pipeline->schedule(std::move(schedule), request, std::move(options)));
  EXPECT_EQ(schedule.data().validation_indices, (std::pmr::vector<std::uint32_t>{0}));
}

TEST(ScheduleBuilder, EveryBuildTakesTheNextCacheGeneration) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  Request request;
  Schedule schedule = expect_schedule(pipeline->schedule(request.view(false), ScheduleOptions{}));
  const std::uint64_t first = schedule.data().generation;
  schedule = expect_schedule(pipeline->schedule(std::move(schedule), request.view(false), ScheduleOptions{}));
  EXPECT_GT(schedule.data().generation, first);
}

TEST(ScheduleBuilder, EmptyTaskHandleIsAContractFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScheduleData::Task empty;
  EXPECT_EXIT((void)*empty, ::testing::ExitedWithCode(1), "Accessing empty task!");
}

}  // namespace
}  // namespace vorlan::pipeline_test
