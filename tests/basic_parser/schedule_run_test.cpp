// Running schedules: results, document states, stops, failures, the
// completion hook and reuse of the schedule that comes back.
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "pipeline_support.hpp"

namespace vorlan::pipeline_test {
namespace {

constexpr auto guard = std::chrono::seconds(60);

ExecutionResult wait(std::future<ExecutionResult>& future) {
  if (future.wait_for(guard) != std::future_status::ready) throw std::runtime_error("run did not finish");
  return future.get();
}

struct Fixture {
  StageLog log;
  std::shared_ptr<Pipeline> pipeline = make_pipeline(log);
  // One model type: a slice of two would be refused.
  std::vector<basic_shared_document_t> documents{make_document("file:///w/a.kerml", "kerml", BuildState::Changed),
                                                 make_document("file:///w/b.kerml", "kerml", BuildState::none)};

  ScheduleDocuments request() const {
    ScheduleDocuments d;
    d.documents = documents;
    return d;
  }
  Schedule build(ScheduleOptions options = {}) { return expect_schedule(pipeline->schedule(request(), std::move(options))); }
  void expect_states(DocumentState state) const {
    for (const auto& d : documents) EXPECT_EQ(doc(d).document_state(), state);
  }
};

TEST(ScheduleRun, EmptyScheduleIsReadyAtOnceAndTouchesNothing) {
  Executor executor(2);
  Fixture f;
  Schedule schedule = Schedule::make_empty_schedule();
  ScheduleData* data = schedule.get();
  bool hook_called = false;
  schedule.options().on_complete = [&](ExecutionResult&, bool) { hook_called = true; };
  auto future = executor.run(std::move(schedule));
  ASSERT_EQ(future.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  ExecutionResult result = future.get();
  ASSERT_TRUE(result.schedule.has_value());
  EXPECT_EQ(result.schedule->get(), data);
  EXPECT_TRUE(result.documents.empty());
  EXPECT_TRUE(result.diagnostics.empty());
  EXPECT_TRUE(result.times.empty());
  EXPECT_EQ(result.total_times, StageTimes{});
  EXPECT_FALSE(result.exception);
  EXPECT_TRUE(static_cast<bool>(result));
  EXPECT_FALSE(hook_called);
  f.expect_states(DocumentState::Created);
}

TEST(ScheduleRun, SuccessfulRunCompletesEveryDocument) {
  for (const std::size_t workers : {1, 8}) {
    Executor executor(workers);
    Fixture f;
    std::atomic<int> hooks{0};
    bool cancelled_flag = true;
    std::thread::id hook_thread;
    ScheduleOptions options;
    options.on_complete = [&](ExecutionResult& result, bool cancelled) {
      ++hooks;
      cancelled_flag = cancelled;
      hook_thread = std::this_thread::get_id();
      result.total_times.sema = std::chrono::microseconds(77);  // the hook may change the result
    };
    Schedule schedule = f.build(std::move(options));
    ScheduleData* data = schedule.get();
    auto future = executor.run(std::move(schedule));
    ExecutionResult result = wait(future);
    EXPECT_TRUE(static_cast<bool>(result));
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(cancelled_flag);
    EXPECT_NE(hook_thread, std::this_thread::get_id());
    EXPECT_EQ(result.total_times.sema, std::chrono::microseconds(77));
    EXPECT_GE(result.total_times.total.count(), 0);
    ASSERT_EQ(result.documents.size(), 2U);
    EXPECT_EQ(result.diagnostics.size(), 2U);
    EXPECT_EQ(result.times.size(), 2U);
    f.expect_states(DocumentState::Completed);
    EXPECT_EQ(f.log.cache_updates, 1);

    // The schedule comes back without its graph, bound to slot 0, with one
    // slot per worker, and without its hook.
    ASSERT_TRUE(result.schedule.has_value());
    ASSERT_EQ(result.schedule->get(), data);
    EXPECT_TRUE(data->task_graph.empty());
    EXPECT_TRUE(data->tasks.empty());
    EXPECT_TRUE(data->parse_documents.empty());
    EXPECT_EQ(data->tls.slots.size(), workers);
    EXPECT_EQ(data->tls.thread_index(), 0U);
    EXPECT_FALSE(static_cast<bool>(data->options.on_complete));
    EXPECT_TRUE(data->invalidations.empty());
    EXPECT_EQ(data->documents.size(), 2U);
  }
}

TEST(ScheduleRun, RunWithoutFinalValidationStillCompletes) {
  for (const auto& [cutoff, timing] : {std::pair{BuildState::Validated, ValidationTiming::Never},
                                       std::pair{BuildState::Built, ValidationTiming::OnType},
                                       std::pair{BuildState::none, ValidationTiming::OnType}}) {
    Executor executor(2);
    Fixture f;
    ScheduleOptions options;
    options.cutoff = cutoff;
    options.validation_timing = timing;
    auto future = executor.run(f.build(std::move(options)));
    ExecutionResult result = wait(future);
    EXPECT_TRUE(static_cast<bool>(result));
    f.expect_states(DocumentState::Completed);
  }
}

TEST(ScheduleRun, StopBeforeRunCancelsEverything) {
  Executor executor(2);
  Fixture f;
  std::stop_source stop;
  stop.request_stop();
  std::atomic<int> hook_cancelled{-1};
  std::atomic<bool> before_link_ran{false};
  ScheduleOptions options;
  options.before_link = [&] { before_link_ran = true; };
  options.on_complete = [&](ExecutionResult&, bool cancelled) { hook_cancelled = cancelled ? 1 : 0; };
  auto future = executor.run(f.build(std::move(options)), stop.get_token());
  ExecutionResult result = wait(future);
  EXPECT_FALSE(static_cast<bool>(result));
  EXPECT_EQ(hook_cancelled, 1);
  EXPECT_FALSE(before_link_ran);
  EXPECT_EQ(f.log.cache_updates, 0);
  f.expect_states(DocumentState::Cancelled);
  try {
    result.rethrow_exception();
    ADD_FAILURE() << "no exception";
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), std::errc::operation_canceled);
  }
  // Skipped invalidation was done by the run's end.
  EXPECT_TRUE(result.schedule->data().invalidations.empty());
  ASSERT_TRUE(result.schedule.has_value());
}

TEST(ScheduleRun, ThrowingTaskEndsTheRunWithItsExceptionAndMergedDiagnostics) {
  Executor executor(2);
  Fixture f;
  // The hook runs as a task of the run: it reports a validation diagnostic
  // for document 1 on its slot and then fails.
  ScheduleData* data = nullptr;
  ScheduleOptions options;
  options.before_link = [&data] {
    Diagnostic d;
    d.message = "pending";
    data->tls.local().pending_diagnostics[1].push_back(std::move(d));
    throw std::runtime_error("before link failed");
  };
  Schedule schedule = f.build(std::move(options));
  data = schedule.get();
  auto future = executor.run(std::move(schedule));
  ExecutionResult result = wait(future);
  ASSERT_TRUE(result.exception);
  EXPECT_THROW(result.rethrow_exception(), std::runtime_error);
  f.expect_states(DocumentState::Error);
  ASSERT_EQ(result.diagnostics.size(), 2U);
  ASSERT_EQ(result.diagnostics[1].validation.size(), 1U);
  EXPECT_EQ(result.diagnostics[1].validation[0].message, "pending");
  ASSERT_TRUE(result.schedule.has_value());
}

TEST(ScheduleRun, FailingStageIsTheRunsException) {
  Executor executor(4);
  Fixture f;
  f.log.cache_throws = "cache broke";
  auto future = executor.run(f.build());
  ExecutionResult result = wait(future);
  try {
    result.rethrow_exception();
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cache broke");
  }
  f.expect_states(DocumentState::Error);
}

TEST(ScheduleRun, ThrowingCompletionHookKeepsTheScheduleAndSatisfiesTheFuture) {
  Executor executor(1);
  Fixture f;
  ScheduleOptions options;
  options.on_complete = [](ExecutionResult&, bool) { throw std::runtime_error("hook failed"); };
  auto future = executor.run(f.build(std::move(options)));
  ExecutionResult result = wait(future);
  EXPECT_THROW(result.rethrow_exception(), std::runtime_error);
  ASSERT_TRUE(result.schedule.has_value());
  EXPECT_EQ(result.documents.size(), 2U);
}

TEST(ScheduleRun, ThrowingFactoryAtRunStartHandsTheScheduleBack) {
  Executor executor(3);
  StageLog log;
  std::atomic<int> calls{0};
  StageFactoryMap factories;
  factories.emplace(StringID("kerml"), [&] {
    // The builder's slot gets its stages; the executor's new slots fail.
    if (++calls > 1) throw std::runtime_error("no stages today");
    return make_stages<ModelA>(&log, false);
  });
  auto pipeline = Pipeline::create(std::move(factories));
  auto a = make_document("file:///w/a.kerml");
  auto future = executor.run(expect_schedule(pipeline->schedule(build_one(a), ScheduleOptions{})));
  ExecutionResult result = wait(future);
  EXPECT_THROW(result.rethrow_exception(), std::runtime_error);
  ASSERT_TRUE(result.schedule.has_value());
  EXPECT_EQ(result.schedule->data().tls.thread_index(), 0U);
  EXPECT_EQ(doc(a).document_state(), DocumentState::Error);
}

TEST(ScheduleRun, ReturnedScheduleRebuildsAndRunsAgain) {
  Executor executor(2);
  Fixture f;
  auto first = executor.run(f.build());
  ExecutionResult result = wait(first);
  Schedule schedule = std::move(*result.schedule);
  const int factory_calls = f.log.factory_calls;
  schedule = expect_schedule(f.pipeline->schedule(std::move(schedule), f.request(), ScheduleOptions{}));
  EXPECT_EQ(f.log.factory_calls, factory_calls);
  EXPECT_FALSE(schedule.data().task_graph.empty());
  auto second = executor.run(std::move(schedule));
  ExecutionResult again = wait(second);
  EXPECT_TRUE(static_cast<bool>(again));
  EXPECT_EQ(f.log.factory_calls, factory_calls);
  EXPECT_EQ(f.log.cache_updates, 2);
  f.expect_states(DocumentState::Completed);
}

TEST(ScheduleRun, StopDuringTheRunSkipsWhatHasNotStarted) {
  Executor executor(1);
  Fixture f;
  std::stop_source stop;
  ScheduleOptions options;
  options.before_link = [&] { stop.request_stop(); };
  std::atomic<int> hook_cancelled{-1};
  options.on_complete = [&](ExecutionResult&, bool cancelled) { hook_cancelled = cancelled ? 1 : 0; };
  Schedule schedule = f.build(std::move(options));
  ScheduleData* data = schedule.get();
  data->graph = new_graph();
  ScheduleOptions rebuilt = std::move(data->options);
  ScheduleDocuments request = f.request();
  request.graph = data->graph;
  schedule = expect_schedule(f.pipeline->schedule(std::move(schedule), request, std::move(rebuilt)));
  auto future = executor.run(std::move(schedule), stop.get_token());
  ExecutionResult result = wait(future);
  EXPECT_EQ(hook_cancelled, 1);
  f.expect_states(DocumentState::Cancelled);
  // The graph update the stop skipped was done at the end.
  EXPECT_TRUE(result.schedule->data().graph_updated.load());
}

}  // namespace
}  // namespace vorlan::pipeline_test
