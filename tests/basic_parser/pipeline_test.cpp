// The pipeline front (language check, schedule ownership), the stage entry
// points' model checks, and the per-thread slots of a schedule.
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "pipeline_support.hpp"

namespace vorlan::pipeline_test {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;

// -- Language check ------------------------------------------------------------

TEST(Pipeline, CreateTakesTheFactoriesAndStartsWithoutSlots) {
  StageLog log;
  StageFactoryMap factories;
  factories.emplace(StringID("kerml"), [&log] { return make_stages<ModelA>(&log, true); });
  auto pipeline = Pipeline::create(std::move(factories));
  EXPECT_TRUE(factories.empty());
  EXPECT_EQ(pipeline->stage_factories().size(), 1U);
  EXPECT_EQ(pipeline->parser_completed()->connected_count(), 0U);
  EXPECT_EQ(pipeline->validation_diagnostics()->connected_count(), 0U);
  EXPECT_EQ(log.factory_calls, 0);
}

TEST(Pipeline, UnsupportedLanguageMessage) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  auto known = make_document("file:///w/a.kerml", "kerml");
  auto unknown = make_document("file:///w/notes.txt", "plaintext");
  auto second = make_document("file:///w/other.md", "markdown");
  const std::string expected_start =
      "Cannot create a schedule because language 'plaintext' is not supported by the pipeline. Supported "
      "languages are: ";
  const auto message_of = [&](const ScheduleDocuments& request) {
    auto built = pipeline->schedule(request, ScheduleOptions{});
    EXPECT_FALSE(built.has_value());
    return built ? std::string() : built.error().message;
  };

  std::vector<basic_shared_document_t> documents{known, unknown, second};
  ScheduleDocuments request;
  request.documents = documents;
  EXPECT_THAT(message_of(request),
              AnyOf(expected_start + "'kerml', 'sysml'. While scheduling file:///w/notes.txt.",
                    expected_start + "'sysml', 'kerml'. While scheduling file:///w/notes.txt."));

  // `invalidated` is checked like `documents`, after it.
  std::vector<basic_shared_document_t> invalidated{unknown};
  std::vector<basic_shared_document_t> others{second};
  ScheduleDocuments late;
  late.documents = std::span(&known, 1);
  late.invalidated = invalidated;
  EXPECT_THAT(message_of(late), HasSubstr("language 'plaintext'"));
  late.documents = others;
  EXPECT_THAT(message_of(late), HasSubstr("language 'markdown'"));

  // `revalidated` and `deleted` are not checked.
  ScheduleDocuments unchecked;
  unchecked.revalidated = invalidated;
  unchecked.deleted = others;
  EXPECT_TRUE(pipeline->schedule(unchecked, ScheduleOptions{}).has_value());
}

TEST(Pipeline, FailedCheckTouchesNothingAndReturnsTheGivenSchedule) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  auto known = make_document("file:///w/a.kerml", "kerml", BuildState::Validated);
  ScheduleDocuments good;
  good.revalidated = std::span(&known, 1);
  Schedule schedule = expect_schedule(pipeline->schedule(good, ScheduleOptions{}));
  ScheduleData* data = schedule.get();
  const std::size_t tasks = data->task_graph.size();
  const int factory_calls = log.factory_calls;

  auto unknown = make_document("file:///w/notes.txt", "plaintext", BuildState::Changed);
  ScheduleDocuments bad = build_one(unknown);
  bad.revalidated = std::span(&known, 1);
  auto failed = pipeline->schedule(std::move(schedule), bad, ScheduleOptions{});
  ASSERT_FALSE(failed.has_value());
  ASSERT_TRUE(failed.error().input.has_value());
  EXPECT_EQ(failed.error().input->get(), data);
  EXPECT_EQ(data->task_graph.size(), tasks);
  EXPECT_EQ(data->documents.size(), 1U);
  EXPECT_EQ(log.factory_calls, factory_calls);
  EXPECT_EQ(doc(unknown).build_state(), BuildState::Changed);
  EXPECT_EQ(unknown.unsafe_get()->use_count(), 1U);

  // A new schedule fails with no schedule at all.
  auto fresh = pipeline->schedule(bad, ScheduleOptions{});
  ASSERT_FALSE(fresh.has_value());
  EXPECT_FALSE(fresh.error().input.has_value());
}

TEST(Pipeline, EmptyRequestBuildsAGraphWithoutDocumentTasks) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  Schedule schedule = expect_schedule(pipeline->schedule(ScheduleDocuments{}, ScheduleOptions{}));
  EXPECT_TRUE(schedule.data().documents.empty());
  EXPECT_EQ(schedule.data().pipeline, pipeline);
}

TEST(ScheduleError, CopyCarriesTheMessageOnly) {
  ScheduleError error("no", Schedule::make_empty_schedule());
  const ScheduleError copy = error;
  EXPECT_EQ(copy.message, "no");
  EXPECT_FALSE(copy.input.has_value());
  EXPECT_TRUE(error.input.has_value());
  const ScheduleError moved = std::move(error);
  EXPECT_TRUE(moved.input.has_value());
}

TEST(Schedule, MakeEmptyScheduleOwnsFreshData) {
  Schedule schedule = Schedule::make_empty_schedule();
  ASSERT_TRUE(schedule.has_value());
  EXPECT_TRUE(schedule.data().task_graph.empty());
  EXPECT_EQ(schedule.data().pipeline, nullptr);
  EXPECT_EQ(schedule.data().tls.slots.size(), 1U);
  Schedule moved = std::move(schedule);
  EXPECT_FALSE(schedule.has_value());  // NOLINT(bugprone-use-after-move): moved-from is empty
  EXPECT_EQ(moved.options().validation_timing, ValidationTiming::OnType);
}

// -- Stage interfaces ----------------------------------------------------------

TEST(PipelineStages, EntryPointsCallTheOperationsOfTheirModel) {
  StageLog log;
  LanguageStages stages = make_stages<ModelA>(&log, true);
  auto document = make_document("file:///w/a.kerml", "kerml");
  stages.parser->build_ast(doc(document), SourceFileBuildOptions{}, {});
  stages.indexer->index(doc(document), {});
  stages.indexer->invalidate(doc(document), {});
  stages.sema->invalidate(doc(document), {});
  EXPECT_EQ(log.model_calls, 4);
  // An empty span passes the check and reaches the operation.
  stages.sema->resolve({}, SemaReporter{}, {});
  EXPECT_EQ(log.resolve_calls, 1);
  // The default validation data is an int placeholder.
  EXPECT_TRUE(stages.validation->validation_data().holds<int>());
  // The optional members may be empty; the required ones are present.
  EXPECT_EQ(stages.get_dependency_scan(), nullptr);
  EXPECT_NE(stages.get_parser(), nullptr);
}

TEST(PipelineStages, AnotherModelIsAContractFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  StageLog log;
  LanguageStages stages = make_stages<ModelA>(&log, true);
  FakeScan<ModelA> scan(&log);
  auto foreign = make_document("file:///w/b.sysml", "sysml");
  const std::string check = "Postcondition failed: document.model_type\\(\\) == this->model_type\\(\\)";
  EXPECT_EXIT(stages.parser->build_ast(doc(foreign), SourceFileBuildOptions{}, {}), ::testing::ExitedWithCode(1),
              check);
  EXPECT_EXIT(stages.indexer->index(doc(foreign), {}), ::testing::ExitedWithCode(1), check);
  EXPECT_EXIT(stages.indexer->invalidate(doc(foreign), {}), ::testing::ExitedWithCode(1), check);
  EXPECT_EXIT((void)scan.scan(doc(foreign), {}), ::testing::ExitedWithCode(1), check);

  // The third document of the span is of another model: no resolve at all.
  std::vector<Ref<BasicDocument>> span{make_document("file:///w/1.kerml").unsafe_get(),
                                       make_document("file:///w/2.kerml").unsafe_get(), foreign.unsafe_get()};
  EXPECT_EXIT(
      {
        stages.sema->resolve(span, SemaReporter{}, {});
        if (log.resolve_calls == 0) std::_Exit(2);
      },
      ::testing::ExitedWithCode(1), "Postcondition failed: std::ranges::all_of\\( documents, ");
  EXPECT_EQ(log.model_calls, 0);
}

TEST(PipelineStages, MissingRequiredStageEndsTheProcess) {
  LanguageStages stages;
  EXPECT_DEATH((void)stages.get_sema(), "");
  EXPECT_EQ(stages.get_cache(), nullptr);
}

// -- Per-thread slots -----------------------------------------------------------

TEST(ScheduleSlots, NewDataHasOneSlotForEveryThread) {
  ScheduleData data;
  ASSERT_EQ(data.tls.slots.size(), 1U);
  ScheduleData::ThreadState::Slot* here = &data.tls.local();
  ScheduleData::ThreadState::Slot* there = nullptr;
  std::thread([&] { there = &data.tls.local(); }).join();
  EXPECT_EQ(here, &data.tls.slots[0]);
  EXPECT_EQ(there, here);
  EXPECT_FALSE(data.tls.find_stages(StringID("kerml")).has_value());
  EXPECT_THROW((void)data.tls.stages(StringID("kerml")), BadOptionalAccess);
}

TEST(ScheduleSlots, ResetMakesStagesOnlyForNewSlots) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  ScheduleData data;
  auto zero = [] { return std::size_t{0}; };
  data.tls.reset(2, zero, pipeline->stage_factories(), 3);
  EXPECT_EQ(log.factory_calls, 4);  // two languages, two slots
  const auto parser_of_slot_1 = data.tls.slots[1].stages.at(StringID("kerml")).parser;
  data.tls.slots[1].pending_diagnostics[2].push_back(Diagnostic{});

  data.tls.reset(4, zero, pipeline->stage_factories(), 5);
  EXPECT_EQ(log.factory_calls, 8);  // only slots 2 and 3
  EXPECT_EQ(data.tls.slots[1].stages.at(StringID("kerml")).parser, parser_of_slot_1);
  for (const auto& slot : data.tls.slots) {
    ASSERT_EQ(slot.pending_diagnostics.size(), 5U);
    for (const auto& list : slot.pending_diagnostics) EXPECT_TRUE(list.empty());
  }

  // Fewer slots: the surplus goes with its stage objects.
  // Nine stage objects per slot (five "kerml", four "sysml").
  EXPECT_EQ(log.stage_objects, 36);
  data.tls.reset(1, zero, pipeline->stage_factories(), 0);
  EXPECT_EQ(log.factory_calls, 8);
  EXPECT_EQ(log.stage_objects, 9 + 1);  // slot 0's, and the parser held here
  EXPECT_TRUE(data.tls.slots[0].pending_diagnostics.empty());
}

TEST(ScheduleSlots, RebuildsReuseStagesUntilThePipelineChanges) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  auto a = make_document("file:///w/a.kerml");
  const ScheduleDocuments request = build_one(a);
  Schedule schedule = expect_schedule(pipeline->schedule(request, ScheduleOptions{}));
  EXPECT_EQ(log.factory_calls, 2);
  schedule.data().tls.reset(3, [] { return std::size_t{0}; }, pipeline->stage_factories(), 1);
  EXPECT_EQ(log.factory_calls, 6);
  const auto first_parser = schedule.data().tls.slots[2].stages.at(StringID("sysml")).parser;

  schedule = expect_schedule(pipeline->schedule(std::move(schedule), request, ScheduleOptions{}));
  EXPECT_EQ(log.factory_calls, 6);
  EXPECT_EQ(schedule.data().tls.slots[2].stages.at(StringID("sysml")).parser, first_parser);

  StageLog other_log;
  auto other = make_pipeline(other_log);
  schedule = expect_schedule(other->schedule(std::move(schedule), request, ScheduleOptions{}));
  EXPECT_EQ(schedule.data().tls.slots.size(), 3U);
  EXPECT_EQ(other_log.factory_calls, 6);  // one per language and slot
  EXPECT_EQ(log.factory_calls, 6);
  EXPECT_EQ(log.stage_objects, 1);  // the old pipeline's stages are gone, but for the parser held here
  EXPECT_NE(schedule.data().tls.slots[2].stages.at(StringID("sysml")).parser, first_parser);
}

TEST(ScheduleSlots, ScheduleWithoutDocumentsHasNoPendingLists) {
  StageLog log;
  auto pipeline = make_pipeline(log);
  Schedule schedule = expect_schedule(pipeline->schedule(ScheduleDocuments{}, ScheduleOptions{}));
  schedule.data().tls.reset(2, [] { return std::size_t{0}; }, pipeline->stage_factories(), 0);
  for (const auto& slot : schedule.data().tls.slots) EXPECT_TRUE(slot.pending_diagnostics.empty());
}

Diagnostic at(std::uint64_t offset, std::string message) {
  Diagnostic d;
  d.segment.offset = offset;
  d.segment.end = offset + 1;
  d.message = std::move(message);
  return d;
}

TEST(ScheduleSlots, MergeTakesEverySlotInOrderThenSorts) {
  ScheduleData data;
  auto zero = [] { return std::size_t{0}; };
  data.tls.reset(3, zero, StageFactoryMap{}, 2);
  data.results.resize(2);
  data.tls.slots[0].pending_diagnostics[1] = {at(30, "s0"), at(5, "s0b")};
  data.tls.slots[1].pending_diagnostics[1] = {at(20, "s1")};
  data.tls.slots[2].pending_diagnostics[1] = {at(10, "s2")};
  data.tls.slots[2].pending_diagnostics[0] = {at(1, "other")};

  data.merge_validation_diagnostics(1);
  std::vector<std::string> order;
  for (const auto& d : data.results[1].validation) order.push_back(d.message);
  EXPECT_EQ(order, (std::vector<std::string>{"s0b", "s2", "s1", "s0"}));
  for (const auto& slot : data.tls.slots) EXPECT_TRUE(slot.pending_diagnostics[1].empty());
  // Document 0's list was not touched.
  EXPECT_EQ(data.tls.slots[2].pending_diagnostics[0].size(), 1U);

  // A list that holds diagnostics already is left alone.
  data.tls.slots[0].pending_diagnostics[1] = {at(0, "late")};
  data.merge_validation_diagnostics(1);
  EXPECT_EQ(data.results[1].validation.size(), 4U);
  EXPECT_EQ(data.tls.slots[0].pending_diagnostics[1].size(), 1U);

  // Nothing pending: nothing merged.
  data.tls.slots[2].pending_diagnostics[0].clear();
  data.merge_validation_diagnostics(0);
  EXPECT_TRUE(data.results[0].validation.empty());
}

TEST(ScheduleSlots, IndexPastTheSlotsThrows) {
  ScheduleData data;
  data.tls.thread_index = [] { return std::size_t{5}; };
  EXPECT_THROW((void)data.tls.local(), std::out_of_range);
  data.tls.thread_index = nullptr;
  EXPECT_THROW((void)data.tls.local(), std::bad_function_call);
}

// -- Invalidation map ----------------------------------------------------------------

TEST(InvalidationMap, ThreadsEnteringTogetherKeepTheLargestReason) {
  std::vector<basic_shared_document_t> documents;
  for (int i = 0; i < 64; ++i) documents.push_back(make_document("file:///w/" + std::to_string(i) + ".kerml"));
  InvalidationMap map;
  map.reserve(documents.size());
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (std::size_t i = 0; i < documents.size(); ++i) {
        // Thread t enters reason (i + t) % 5; downstream entries never
        // replace anything.
        map.enter(documents[i], static_cast<InvalidationReason>((i + t) % 5));
        map.enter_if_absent(documents[i], InvalidationReason::Downstream);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  ASSERT_EQ(map.size(), documents.size());
  int visited = 0;
  map.visit_all([&](const InvalidationItem& item) {
    ++visited;
    EXPECT_EQ(item.reason, InvalidationReason::Deleted);  // eight threads give every document all five reasons
  });
  EXPECT_EQ(visited, 64);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(documents[0].unsafe_get()->use_count(), 1U);
  EXPECT_FALSE(map.find(documents[0].unsafe_get().get()).has_value());
}

// -- Diagnostic results ------------------------------------------------------------

TEST(DiagnosticResults, Queries) {
  struct Case {
    std::vector<DiagnosticSeverity> parser, sema, validation;
    bool empty, passed, passed_strict, truth;
  };
  using S = DiagnosticSeverity;
  const std::vector<Case> cases{
      {{}, {}, {}, true, true, true, true},
      {{S::Hint}, {}, {S::Information}, false, true, true, true},
      {{}, {S::Warning}, {}, false, true, false, true},
      {{}, {}, {S::Error}, false, false, false, false},
      {{S::Information}, {S::Error}, {S::Warning}, false, false, false, false},
      {{static_cast<S>(0)}, {}, {}, false, false, false, false},
  };
  for (const Case& c : cases) {
    DiagnosticResults results;
    for (auto s : c.parser) results.parser.push_back(Diagnostic{.severity = s});
    for (auto s : c.sema) results.sema.push_back(Diagnostic{.severity = s});
    for (auto s : c.validation) results.validation.push_back(Diagnostic{.severity = s});
    EXPECT_EQ(results.empty(), c.empty);
    EXPECT_EQ(results.passed(false), c.passed);
    EXPECT_EQ(results.passed(true), c.passed_strict);
    EXPECT_EQ(static_cast<bool>(results), c.truth);
  }
}

}  // namespace
}  // namespace vorlan::pipeline_test
