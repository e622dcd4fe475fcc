// Validation: rule selection by timing, chunks, final rules, editors'
// internal views, stops, failures, the validation graph, and the lock over
// the validation data. Also the registry's selection itself.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "build_task_support.hpp"

namespace vorlan::build_task_test {
namespace {

using Builder = Pipeline::ScheduleBuilder;

TEST(ValidationChunks, ChunkSizeFollowsDocumentsAndThreads) {
  // 10 parallel rules on 8 hardware threads: one rule per chunk (10 chunks)
  // for 3 documents, two per chunk (5 chunks) from 8 documents on.
  EXPECT_EQ(Builder::validation_chunk_size(10, 3, 8), 1U);
  EXPECT_EQ(Builder::validation_chunk_size(10, 8, 8), 2U);
  EXPECT_EQ(Builder::validation_chunk_size(10, 100, 8), 2U);
  EXPECT_EQ(Builder::validation_chunk_size(64, 1, 4), 8U);
  EXPECT_EQ(Builder::validation_chunk_size(0, 1, 8), 1U);
  EXPECT_EQ(Builder::validation_chunk_size(10, 0, 0), 5U);  // no thread count: one
  EXPECT_EQ(Builder::validation_chunk_size(10, 1, 0), 2U);
}

/// A world with the rules given and one document per name.
struct Fixture {
  World world;
  std::shared_ptr<Pipeline> pipeline = make_pipeline(world);
  std::vector<basic_shared_document_t> documents;

  explicit Fixture(std::vector<std::string> document_names) {
    for (const std::string& name : document_names) documents.push_back(make_document({.name = name}));
  }
  ExecutionResult run(const Executor& executor, ScheduleOptions options = {}, std::stop_token stop = {}) {
    ScheduleDocuments request;
    request.documents = documents;
    return build(executor, *pipeline, request, std::move(options), std::move(stop));
  }
};

TEST(ValidationTasks, TimingSelectsTheRules) {
  Executor executor(2);
  const std::vector<std::pair<ValidationTiming, std::vector<std::string>>> cases = {
      {ValidationTiming::OnType, {"rule on-type a"}},
      {ValidationTiming::OnSave, {"rule on-save a", "rule on-type a"}},
      {ValidationTiming::Manual, {"rule manual a", "rule on-save a", "rule on-type a"}},
      {ValidationTiming::Never, {}},
  };
  for (const auto& [timing, expected] : cases) {
    SCOPED_TRACE(enum_name(timing));
    Fixture f({"a"});
    f.world.add_rule({.code = "on-type", .cost = 0});
    f.world.add_rule({.code = "on-save", .cost = 1});
    f.world.add_rule({.code = "manual", .cost = 2});
    ScheduleOptions options;
    options.validation_timing = timing;
    const ExecutionResult result = f.run(executor, std::move(options));
    ASSERT_EQ(exception_text(result), "");
    EXPECT_EQ(f.world.events("rule"), expected);
    EXPECT_EQ(doc(f.documents[0]).build_state(),
              timing == ValidationTiming::Never ? BuildState::Built : BuildState::Validated);
  }
}

TEST(ValidationTasks, EveryRuleRunsOnceOnEveryDocumentInChunks) {
  Executor executor(4);
  Fixture f({"a", "b", "c"});
  for (int i = 0; i < 10; ++i) {
    f.world.add_rule({.code = fmt::format("r{}", i), .check = [i](const BasicValidationContext& context) {
                        report_at(context, 100 - static_cast<std::uint64_t>(i));
                      }});
  }
  int announced = 0;
  std::vector<std::string> completed;
  auto signal = f.pipeline->validation_diagnostics()->connect([&](const BasicDocument&, std::span<const Diagnostic> list) {
    EXPECT_EQ(list.size(), 10U);
    ++announced;
  });
  auto done = f.pipeline->validation_completed()->connect(
      [&](std::span<const basic_shared_document_t> documents) { completed = names(documents); });
  const ExecutionResult result = f.run(executor);
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(f.world.events("rule").size(), 30U);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::vector<std::uint64_t> offsets = starts(result.diagnostics[i].validation);
    EXPECT_EQ(offsets, (std::vector<std::uint64_t>{91, 92, 93, 94, 95, 96, 97, 98, 99, 100}));
    EXPECT_EQ(doc(f.documents[i]).build_state(), BuildState::Validated);
  }
  EXPECT_EQ(announced, 3);
  EXPECT_EQ(completed, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(result.schedule->data().completed.load());
}

TEST(ValidationTasks, FinalRulesFinishTheDocuments) {
  Executor executor(2);
  Fixture f({"a", "b"});
  f.world.add_rule({.code = "parallel", .check = [](const BasicValidationContext& c) { report_at(c, 8); }});
  f.world.add_rule({.code = "final", .scope = 2, .check = [](const BasicValidationContext& c) { report_at(c, 2); }});
  ScheduleOptions options;
  options.logger = f.world.logger;
  const ExecutionResult result = f.run(executor, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(f.world.events("rule"),
            (std::vector<std::string>{"rule final a", "rule final b", "rule parallel a", "rule parallel b"}));
  EXPECT_EQ(starts(result.diagnostics[0].validation), (std::vector<std::uint64_t>{2, 8}));
  EXPECT_EQ(starts(result.diagnostics[1].validation), (std::vector<std::uint64_t>{2, 8}));
  EXPECT_EQ(std::ranges::count(f.world.log_lines(), "Done validation"), 1);
  EXPECT_EQ(std::ranges::count(f.world.log_lines(), "Validation started"), 1);
}

TEST(ValidationTasks, AllRulesFinalRunsNoChunk) {
  Executor executor(2);
  Fixture f({"a"});
  f.world.add_rule({.code = "final", .scope = 0});
  ScheduleOptions options;
  options.logger = f.world.logger;
  const ExecutionResult result = f.run(executor, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  const auto lines = f.world.log_lines();
  const void* a = &doc(f.documents[0]);
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Validating {}", a)), 1);
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Done validating {}", a)), 1);
  EXPECT_EQ(f.world.events("rule"), (std::vector<std::string>{"rule final a"}));
  EXPECT_EQ(doc(f.documents[0]).build_state(), BuildState::Validated);
}

// An editor's internal view of a file ("git:", "vscode-...") gets a task
// but is neither validated nor finished; it is still announced as done.
TEST(ValidationTasks, EditorViewsAreNotFinished) {
  Executor executor(2);
  Fixture f({"a"});
  f.documents.push_back(make_document({.name = "g", .url = "git:/w/g.kerml"}));
  f.documents.push_back(make_document({.name = "v", .url = "vscode-notebook-cell:/w/v.kerml"}));
  f.world.add_rule({.code = "parallel"});
  f.world.add_rule({.code = "final", .scope = 2});
  std::vector<std::string> announced;
  std::vector<std::string> completed;
  auto signal = f.pipeline->validation_diagnostics()->connect(
      [&](const BasicDocument& document, std::span<const Diagnostic>) { announced.push_back(name_of(document)); });
  auto done = f.pipeline->validation_completed()->connect(
      [&](std::span<const basic_shared_document_t> documents) { completed = names(documents); });
  const ExecutionResult result = f.run(executor);
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(f.world.events("rule"), (std::vector<std::string>{"rule final a", "rule parallel a"}));
  EXPECT_EQ(announced, (std::vector<std::string>{"a"}));
  EXPECT_EQ(completed, (std::vector<std::string>{"a", "g", "v"}));
  EXPECT_EQ(doc(f.documents[1]).build_state(), BuildState::Built);
  EXPECT_EQ(doc(f.documents[2]).build_state(), BuildState::Built);
}

// A stop while the final task runs: the current document is finished, the
// rest are not, and validation does not close.
TEST(ValidationTasks, StopDuringTheFinalTask) {
  Executor executor(2);
  Fixture f({"a", "b", "c"});
  std::stop_source stop;
  std::atomic<int> runs{0};
  f.world.add_rule({.code = "final", .scope = 2, .check = [&](const BasicValidationContext&) {
                      if (++runs == 1) stop.request_stop();
                    }});
  int completed = 0;
  auto done = f.pipeline->validation_completed()->connect([&](std::span<const basic_shared_document_t>) { ++completed; });
  ScheduleOptions options;
  options.logger = f.world.logger;
  const ExecutionResult result = f.run(executor, std::move(options), stop.get_token());
  EXPECT_EQ(exception_text(result), "Operation canceled");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(doc(f.documents[0]).build_state(), BuildState::Validated);
  EXPECT_EQ(doc(f.documents[1]).build_state(), BuildState::Built);
  EXPECT_EQ(doc(f.documents[2]).build_state(), BuildState::Built);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(result.schedule->data().completed.load());
  EXPECT_EQ(std::ranges::count(f.world.log_lines(), "Done validation"), 0);
  for (const auto& document : f.documents) EXPECT_EQ(doc(document).document_state(), DocumentState::Cancelled);
}

// A throwing rule ends the run with its exception; its document is not
// finished, and what other rules reported reaches the result.
TEST(ValidationTasks, AThrowingRuleEndsTheRun) {
  Executor executor(3);
  Fixture f({"a", "b"});
  f.world.add_rule({.code = "reports", .check = [](const BasicValidationContext& c) { report_at(c, 4); }});
  f.world.add_rule({.code = "throws", .check = [](const BasicValidationContext& c) {
                      if (name_of(*c.document) == "b") throw std::runtime_error("rule failed");
                    }});
  const ExecutionResult result = f.run(executor);
  EXPECT_EQ(exception_text(result), "rule failed");
  EXPECT_NE(doc(f.documents[1]).build_state(), BuildState::Validated);
  EXPECT_EQ(starts(result.diagnostics[1].validation), (std::vector<std::uint64_t>{4}));
  for (const auto& document : f.documents) EXPECT_EQ(doc(document).document_state(), DocumentState::Error);
  // The document was unlocked on the way out.
  EXPECT_TRUE(f.documents[1].try_lock().has_value());
}

TEST(ValidationTasks, RulesSeeTheirContextAndHoldTheDataShared) {
  Executor executor(2);
  Fixture f({"a"});
  std::atomic<bool> checked{false};
  f.world.add_rule({.code = "looks", .check = [&](const BasicValidationContext& c) {
                      EXPECT_EQ(c.rule->code().view(), "looks");
                      EXPECT_EQ(c.timing, ValidationTiming::OnSave);
                      EXPECT_EQ(c.data.get<int>(), 42);
                      EXPECT_NE(c.resource, nullptr);
                      EXPECT_FALSE(c.stop_requested());
                      // Held shared while rules run: no writer gets in.
                      EXPECT_FALSE(f.world.data_mutex.try_lock());
                      EXPECT_TRUE(f.world.data_mutex.try_lock_shared());
                      f.world.data_mutex.unlock_shared();
                      checked = true;
                    }});
  ScheduleOptions options;
  options.validation_timing = ValidationTiming::OnSave;
  ASSERT_EQ(exception_text(f.run(executor, std::move(options))), "");
  EXPECT_TRUE(checked);
}

TEST(ValidationTasks, RelatedDocumentsAreRecordedInTheValidationGraph) {
  Executor executor(2);
  Fixture f({"a", "b"});
  auto graph = std::make_shared<DocumentGraph>();
  BasicDocument* b = &doc(f.documents[1]);
  f.world.add_rule({.code = "points", .check = [b](const BasicValidationContext& c) {
                      if (c.document.get() != b) report_at(c, 1, b);
                    }});
  ScheduleDocuments request;
  request.documents = f.documents;
  request.graph = graph;
  ASSERT_EQ(exception_text(build(executor, *f.pipeline, request)), "");
  std::vector<const BasicDocument*> dependents;
  graph->internal().visit_validation_node(WeakDocumentHandle(b), [&](GraphEdges edges) {
    for (const DocumentHandle& dependent : edges.second) dependents.push_back(dependent.get());
  });
  EXPECT_EQ(dependents, (std::vector<const BasicDocument*>{&doc(f.documents[0])}));
}

TEST(ValidationTasks, HooksSurroundTheFinalTask) {
  Executor executor(2);
  Fixture f({"a"});
  std::vector<std::string> calls;
  f.world.add_rule({.code = "final", .scope = 2, .check = [&](const BasicValidationContext&) {
                      calls.push_back("rule");
                    }});
  ScheduleOptions options;
  options.acquire_hook = [&] { calls.push_back("acquire"); };
  options.release_hook = [&] { calls.push_back("release"); };
  ASSERT_EQ(exception_text(f.run(executor, std::move(options))), "");
  EXPECT_EQ(calls, (std::vector<std::string>{"acquire", "rule", "release"}));
}

TEST(ValidationTasks, TheValidationTierDecides) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  world.add_rule({.code = "r"});
  const std::vector<basic_shared_document_t> documents{
      make_document({.name = "lib", .tier = DocumentTier::StandardLibrary}), make_document({.name = "p"})};
  ScheduleDocuments request;
  request.documents = documents;
  ASSERT_EQ(exception_text(build(executor, *pipeline, request)), "");
  EXPECT_EQ(doc(documents[0]).build_state(), BuildState::Built);
  EXPECT_EQ(world.events("rule"), (std::vector<std::string>{"rule r p"}));
}

/// Collects what a registry hands over.
class Collected final : public ValidationExecutor {
 public:
  using ValidationExecutor::ValidationExecutor;
  void add_rule(std::shared_ptr<ValidationRule> rule) override { codes.emplace_back(rule->code().view()); }
  std::vector<std::string> codes;
};

TEST(ValidationTasks, ReportsAtOneStartFollowTheRuleOrderOnAnyWorkers) {
  // Every rule reports twice at one start byte; the final rule too. The
  // list is (start, rule position, report order), whichever workers ran
  // which chunk.
  std::vector<std::string> expected;
  for (int i = 0; i < 12; ++i) {
    for (int k = 0; k < 2; ++k) expected.push_back(fmt::format("r{:02} {}", i, k));
  }
  expected.push_back("final 0");
  expected.push_back("final 1");
  for (const std::size_t workers : {std::size_t{1}, std::size_t{8}}) {
    Executor executor(workers);
    for (int run = 0; run < 4; ++run) {
      SCOPED_TRACE(testing::Message() << workers << " workers, run " << run);
      Fixture f({"a", "b"});
      auto twice = [](const BasicValidationContext& context) {
        for (int k = 0; k < 2; ++k) {
          DocumentSegment segment;
          segment.offset = 7;
          segment.end = 8;
          context.report(DiagnosticArgs{.segment = segment}, "{} {}", context.rule->code().view(), k);
        }
      };
      for (int i = 0; i < 12; ++i) f.world.add_rule({.code = fmt::format("r{:02}", i), .check = twice});
      f.world.add_rule({.code = "final", .scope = 2, .check = twice});
      const ExecutionResult result = f.run(executor);
      ASSERT_EQ(exception_text(result), "");
      for (const DiagnosticResults& diagnostics : result.diagnostics) {
        std::vector<std::string> messages;
        for (const Diagnostic& d : diagnostics.validation) messages.push_back(d.message);
        EXPECT_EQ(messages, expected);
      }
    }
  }
}

TEST(ValidationRegistry, TheFirstRuleOfACodeStaysAndCollectionFollowsRegistration) {
  World world;
  auto first = std::make_shared<ScriptedRule>(world, RuleScript{.code = "b-rule"});
  EXPECT_EQ(world.registry->add(first), first);
  EXPECT_EQ(world.registry->add(std::make_shared<ScriptedRule>(world, RuleScript{.code = "b-rule"})), first);
  world.add_rule({.code = "a-rule", .cost = 2});
  EXPECT_EQ(world.registry->size(), 2U);
  EXPECT_EQ(world.registry->find(StringID("b-rule")), first);
  EXPECT_EQ(world.registry->find(StringID("none")), nullptr);
  EXPECT_EQ(world.registry->model_type(), typeid(ModelA));
  EXPECT_EQ(world.registry->mutex().mutex_type(), typeid(std::shared_mutex));

  Collected manual(ValidationTiming::Manual);
  world.registry->collect(manual);
  EXPECT_EQ(manual.codes, (std::vector<std::string>{"b-rule", "a-rule"}));
  Collected on_type(ValidationTiming::OnType);
  world.registry->collect(on_type);
  EXPECT_EQ(on_type.codes, (std::vector<std::string>{"b-rule"}));
  Collected never(ValidationTiming::Never);
  world.registry->collect(never);
  EXPECT_TRUE(never.codes.empty());
}

}  // namespace
}  // namespace vorlan::build_task_test
