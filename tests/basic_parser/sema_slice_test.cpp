// The link phase: the semantic-analysis slice (what it resolves, where its
// diagnostics land, mixed languages, interruptions) and the graph update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_task_support.hpp"

namespace vorlan::build_task_test {
namespace {

ScheduleOptions up_to_built() {
  ScheduleOptions options;
  options.cutoff = BuildState::Built;
  return options;
}

void report(SemaReporter reporter, std::uint32_t position, std::uint64_t offset) {
  DiagnosticArgs args;
  DocumentSegment segment;
  segment.offset = offset;
  args.segment = segment;
  reporter(position, std::move(args), "sema at {}", fmt::make_format_args(offset));
}

// The slice [a, d, e]: d is built already and only locked; a and e are
// resolved in one call, at positions 0 and 1 of the span, and their
// diagnostics land in their own results, sorted.
TEST(SemaSlice, CompactionAndReporterPositions) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  auto a = make_document({.name = "a", .state = BuildState::Indexed});
  auto d = make_document({.name = "d", .state = BuildState::Built});
  auto e = make_document({.name = "e", .state = BuildState::Indexed});
  world.on_resolve = [](std::span<const Ref<BasicDocument>> documents, SemaReporter reporter) {
    ASSERT_EQ(documents.size(), 2U);
    report(reporter, 1, 5);
    report(reporter, 0, 9);
    report(reporter, 0, 3);
  };
  std::vector<std::string> announced;
  std::vector<std::string> completed;
  auto diagnostics = pipeline->sema_diagnostics()->connect(
      [&](Ref<BasicDocument> document, std::span<const Diagnostic>) { announced.push_back(name_of(*document)); });
  auto done = pipeline->sema_completed()->connect(
      [&](std::span<const basic_shared_document_t> documents) { completed = names(documents); });

  const std::vector<basic_shared_document_t> revalidated{d, e};
  ScheduleDocuments request;
  request.documents = std::span(&a, 1);
  request.revalidated = revalidated;
  const std::uint32_t d_version = doc(d).sema_version();
  const ExecutionResult result = build(executor, *pipeline, request, up_to_built());
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(world.events("resolve"), (std::vector<std::string>{"resolve a,e"}));
  EXPECT_EQ(starts(result.diagnostics[0].sema), (std::vector<std::uint64_t>{3, 9}));
  EXPECT_TRUE(result.diagnostics[1].sema.empty());
  EXPECT_EQ(starts(result.diagnostics[2].sema), (std::vector<std::uint64_t>{5}));
  EXPECT_EQ(result.diagnostics[2].sema[0].message, "sema at 5");
  EXPECT_EQ(announced, (std::vector<std::string>{"a", "e"}));
  EXPECT_EQ(completed, (std::vector<std::string>{"a", "d", "e"}));
  EXPECT_EQ(doc(a).sema_version(), 1U);
  EXPECT_EQ(doc(e).sema_version(), 1U);
  EXPECT_EQ(doc(d).sema_version(), d_version);
  for (const auto* document : {&a, &d, &e}) EXPECT_EQ(doc(*document).build_state(), BuildState::Built);
  // One batch: every analysed document has batch 0 and the slice's time.
  EXPECT_EQ(result.times[0].sema_group, 0U);
  EXPECT_EQ(result.times[2].sema_group, 0U);
  EXPECT_EQ(result.times[0].sema, result.times[2].sema);
}

TEST(SemaSlice, LanguagesOfOneModelAreResolvedTogether) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  const std::vector<basic_shared_document_t> documents{
      make_document({.name = "k", .language = "kerml", .state = BuildState::Indexed}),
      make_document({.name = "s", .language = "sysml", .state = BuildState::Indexed})};
  ScheduleDocuments request;
  request.documents = documents;
  const ExecutionResult result = build(executor, *pipeline, request, up_to_built());
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(world.events("resolve"), (std::vector<std::string>{"resolve k,s"}));
}

TEST(SemaSlice, AHeterogeneousSliceIsRefusedBeforeResolution) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  const std::vector<basic_shared_document_t> documents{
      make_document({.name = "s", .language = "sysml", .state = BuildState::Indexed}),
      make_document({.name = "x", .language = "alien", .state = BuildState::Indexed})};
  ScheduleDocuments request;
  request.documents = documents;
  const ExecutionResult result = build(executor, *pipeline, request, up_to_built());
  EXPECT_EQ(exception_text(result), "Heterogeneous linking is not supported (languages sysml and alien)!");
  EXPECT_TRUE(world.events("resolve").empty());
  for (const auto& document : documents) EXPECT_EQ(doc(document).build_state(), BuildState::Indexed);
  // The documents were unlocked on the way out.
  for (const auto& document : documents) EXPECT_TRUE(const_cast<basic_shared_document_t&>(document).try_lock());
}

TEST(SemaSlice, AllBuiltSliceOnlyLocks) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  const std::vector<basic_shared_document_t> documents{make_document({.name = "a", .state = BuildState::Built}),
                                                       make_document({.name = "b", .state = BuildState::Built})};
  int completed = 0;
  auto done = pipeline->sema_completed()->connect([&](std::span<const basic_shared_document_t>) { ++completed; });
  ScheduleDocuments request;
  request.revalidated = documents;
  ScheduleOptions options = up_to_built();
  options.logger = world.logger;
  const ExecutionResult result = build(executor, *pipeline, request, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  EXPECT_TRUE(world.events("resolve").empty());
  EXPECT_EQ(completed, 0);
  const auto lines = world.log_lines();
  EXPECT_EQ(std::ranges::count(lines, "Starting sema [0, 2)"), 1);
  EXPECT_EQ(std::ranges::count(lines, "Sema locked 0 documents"), 1);
  EXPECT_EQ(std::ranges::count(lines, "Completed sema [0, 2)"), 0);
}

// A resolution that did not end leaves its documents `Indexed`, with what
// it did undone, and announces nothing.
TEST(SemaSlice, AnInterruptedResolutionLeavesTheDocumentsIndexed) {
  for (const bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "exception" : "stop");
    Executor executor(2);
    World world;
    auto pipeline = make_pipeline(world);
    const std::vector<basic_shared_document_t> documents{
        make_document({.name = "a", .state = BuildState::Indexed}),
        make_document({.name = "b", .state = BuildState::Indexed})};
    std::stop_source stop;
    world.on_resolve = [&](std::span<const Ref<BasicDocument>>, SemaReporter reporter) {
      report(reporter, 0, 1);
      if (throws) throw std::runtime_error("resolution failed");
      stop.request_stop();
    };
    int announced = 0;
    auto diagnostics = pipeline->sema_diagnostics()->connect([&](Ref<BasicDocument>, auto) { ++announced; });
    ScheduleDocuments request;
    request.documents = documents;
    const ExecutionResult result = build(executor, *pipeline, request, up_to_built(), stop.get_token());
    EXPECT_EQ(exception_text(result), throws ? "resolution failed" : "Operation canceled");
    EXPECT_EQ(world.events("unresolve"), (std::vector<std::string>{"unresolve a", "unresolve b"}));
    for (const auto& document : documents) {
      EXPECT_EQ(doc(document).build_state(), BuildState::Indexed);
      EXPECT_EQ(doc(document).sema_version(), 0U);
    }
    EXPECT_EQ(announced, 0);
  }
}

TEST(SemaSlice, TheGraphUpdateRecordsEveryDocumentsReferences) {
  Executor executor(3);
  World world;
  auto pipeline = make_pipeline(world);
  auto graph = std::make_shared<DocumentGraph>();
  auto a = make_document({.name = "a"});
  auto b = make_document({.name = "b"});
  auto c = make_document({.name = "c", .state = BuildState::Built});
  *view(doc(b)).references = {&doc(a), &doc(c)};
  const std::vector<basic_shared_document_t> documents{a, b, c};
  ScheduleDocuments request;
  request.documents = documents;
  request.graph = graph;
  ScheduleOptions options = up_to_built();
  options.logger = world.logger;
  const ExecutionResult result = build(executor, *pipeline, request, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  EXPECT_TRUE(result.schedule->data().graph_updated.load());
  for (const auto* target : {&a, &c}) EXPECT_EQ(dependents_of(*graph, *target), (std::vector<std::string>{"b"}));
  const auto lines = world.log_lines();
  EXPECT_EQ(std::ranges::count(lines, "Updating document graph"), 1);
  EXPECT_EQ(std::ranges::count(lines, "Done updating document graph"), 1);
}

}  // namespace
}  // namespace vorlan::build_task_test
