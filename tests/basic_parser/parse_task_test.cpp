// The parse-and-index task: its transitions by state, cutoff, URL and text,
// its diagnostics and signals, and what a stop or an exception during the
// model build leaves behind.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "build_task_support.hpp"

namespace vorlan::build_task_test {
namespace {

struct Transition {
  BuildState state;
  BuildState cutoff;
  const char* url;  // "" for a file
  bool with_text;
  BuildState expected;
  std::vector<std::string> events;  // sorted
};

TEST(ParseTask, TransitionTable) {
  using enum BuildState;
  const std::vector<Transition> table = {
      {none, Changed, "", true, none, {}},
      {none, Parsed, "", true, Parsed, {"ast a", "parse a"}},
      {none, Indexed, "", true, Indexed, {"ast a", "index a", "parse a"}},
      {none, Indexed, "untitled:a", true, Parsed, {"ast a", "parse a"}},
      {none, Indexed, "vscode-notebook-cell:/w/a", true, Parsed, {"ast a", "parse a"}},
      {none, Indexed, "git:", true, Parsed, {"ast a", "parse a"}},
      {none, Parsed, "", false, none, {}},
      {none, Indexed, "", false, Indexed, {"index a"}},
      {Changed, none, "", true, Changed, {}},
      {Changed, Changed, "", true, none, {"unindex a"}},
      {Changed, Parsed, "", true, Parsed, {"ast a", "parse a", "unindex a"}},
      {Changed, Indexed, "", true, Indexed, {"ast a", "index a", "parse a", "unindex a"}},
      {Parsed, Parsed, "", true, Parsed, {}},
      {Parsed, Indexed, "", true, Indexed, {"index a"}},
      {Indexed, Indexed, "", true, Indexed, {}},
      {Built, Indexed, "", true, Built, {}},
      {Validated, Indexed, "", true, Validated, {}},
  };
  Executor executor(2);
  for (const Transition& row : table) {
    SCOPED_TRACE(fmt::format("{} with cutoff {} at '{}' {} text", enum_name(row.state), enum_name(row.cutoff), row.url,
                             row.with_text ? "with" : "without"));
    World world;
    auto pipeline = make_pipeline(world);
    auto a = make_document({.name = "a", .state = row.state, .with_text = row.with_text, .url = row.url});
    const bool modelled = row.state >= Parsed;
    *view(doc(a)).has_model = modelled;
    ScheduleDocuments request;
    request.documents = std::span(&a, 1);
    ScheduleOptions options;
    options.cutoff = row.cutoff;
    const ExecutionResult result = build(executor, *pipeline, request, std::move(options));
    EXPECT_EQ(exception_text(result), "");
    EXPECT_EQ(doc(a).build_state(), row.expected);
    EXPECT_EQ(world.events(), row.events);
    // Released with its index entries, or rebuilt.
    const bool released = row.state == Changed && row.cutoff != none;
    const bool built = std::ranges::find(row.events, "ast a") != row.events.end();
    EXPECT_EQ(view(doc(a)).has_model->load(), built || (modelled && !released));
  }
}

TEST(ParseTask, DiagnosticsAreSortedByStartAndAnnounced) {
  Executor executor(3);
  World world;
  auto pipeline = make_pipeline(world);
  std::vector<basic_shared_document_t> documents{make_document({.name = "a"}), make_document({.name = "b"}),
                                                 make_document({.name = "c", .state = BuildState::Indexed})};
  *view(doc(documents[0])).parser_diagnostics = {10, 4, 7};
  *view(doc(documents[1])).parser_diagnostics = {2};

  std::mutex mutex;
  std::vector<std::pair<std::string, std::vector<std::uint64_t>>> announced;
  std::vector<std::vector<std::string>> completed;
  auto diagnostics = pipeline->parser_diagnostics()->connect([&](Ref<BasicDocument> d, std::span<const Diagnostic> list) {
    const std::lock_guard lock(mutex);
    announced.emplace_back(name_of(*d), starts(list));
  });
  auto done = pipeline->parser_completed()->connect([&](std::span<const basic_shared_document_t> parsed) {
    const std::lock_guard lock(mutex);
    completed.push_back(names(parsed));
  });

  ScheduleDocuments request;
  request.documents = documents;
  ScheduleOptions options;
  options.cutoff = BuildState::Indexed;
  options.logger = world.logger;
  const ExecutionResult result = build(executor, *pipeline, request, std::move(options));
  ASSERT_EQ(exception_text(result), "");
  EXPECT_EQ(starts(result.diagnostics[0].parser), (std::vector<std::uint64_t>{4, 7, 10}));
  EXPECT_EQ(starts(result.diagnostics[1].parser), (std::vector<std::uint64_t>{2}));
  EXPECT_TRUE(result.diagnostics[2].parser.empty());
  EXPECT_EQ(result.diagnostics[0].parser[0].message, "parser diagnostic: scripted");

  std::sort(announced.begin(), announced.end());
  ASSERT_EQ(announced.size(), 2U);  // c had no task
  EXPECT_EQ(announced[0], (std::pair<std::string, std::vector<std::uint64_t>>{"a", {4, 7, 10}}));
  EXPECT_EQ(announced[1].first, "b");
  // One batch with every document that had a task.
  ASSERT_EQ(completed.size(), 1U);
  EXPECT_EQ(completed[0], (std::vector<std::string>{"a", "b"}));

  const std::vector<std::string> lines = world.log_lines();
  EXPECT_EQ(std::ranges::count(lines, "Parse started"), 1);
  EXPECT_EQ(std::ranges::count(lines, "Parsing completed"), 1);
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Parsed {}", fmt::ptr(&doc(documents[0])))), 1);
  EXPECT_EQ(std::ranges::count(lines, fmt::format("Indexed {}", fmt::ptr(&doc(documents[1])))), 1);
}

TEST(ParseTask, CutoffChangedStillClosesThePhase) {
  Executor executor(2);
  World world;
  auto pipeline = make_pipeline(world);
  std::vector<basic_shared_document_t> documents{make_document({.name = "a", .state = BuildState::Changed}),
                                                 make_document({.name = "b"})};
  int completed = 0;
  auto done = pipeline->parser_completed()->connect([&](std::span<const basic_shared_document_t> parsed) {
    completed += static_cast<int>(parsed.size());
  });
  ScheduleDocuments request;
  request.documents = documents;
  ScheduleOptions options;
  options.cutoff = BuildState::Changed;
  const ExecutionResult result = build(executor, *pipeline, request, std::move(options));
  EXPECT_EQ(exception_text(result), "");
  EXPECT_EQ(doc(documents[0]).build_state(), BuildState::none);
  EXPECT_EQ(doc(documents[1]).build_state(), BuildState::none);
  EXPECT_EQ(world.events(), (std::vector<std::string>{"unindex a"}));
  EXPECT_EQ(completed, 2);
}

// A stop during the model build leaves the document `Changed` (never
// `Parsed` with a partial model) and unindexed; the next build rebuilds it.
TEST(ParseTask, StopDuringTheModelBuildLeavesTheDocumentChanged) {
  for (const BuildState initial : {BuildState::none, BuildState::Changed}) {
    Executor executor(1);
    World world;
    auto pipeline = make_pipeline(world);
    auto a = make_document({.name = "a", .state = initial});
    std::stop_source stop;
    world.on_build_ast = [&](BasicDocument&) { stop.request_stop(); };
    ScheduleDocuments request;
    request.documents = std::span(&a, 1);
    const ExecutionResult stopped = build(executor, *pipeline, request, ScheduleOptions{}, stop.get_token());
    EXPECT_EQ(doc(a).document_state(), DocumentState::Cancelled);
    EXPECT_EQ(doc(a).build_state(), BuildState::Changed);
    EXPECT_TRUE(world.events("index").empty());
    EXPECT_TRUE(world.events("resolve").empty());

    world.on_build_ast = nullptr;
    world.clear_events();
    const ExecutionResult again = build(executor, *pipeline, request, ScheduleOptions{});
    EXPECT_EQ(exception_text(again), "");
    EXPECT_EQ(doc(a).build_state(), BuildState::Validated);
    EXPECT_EQ(world.events(), (std::vector<std::string>{"ast a", "index a", "parse a", "resolve a", "unindex a"}));
  }
}

// A stage exception ends the run with it in the result; the document stays
// `Changed`, and the other documents' diagnostics are kept.
TEST(ParseTask, ThrowingModelBuildEndsTheRunAndKeepsOtherDiagnostics) {
  Executor executor(4);
  World world;
  auto pipeline = make_pipeline(world);
  std::vector<basic_shared_document_t> documents{make_document({.name = "a"}), make_document({.name = "b"})};
  *view(doc(documents[1])).parser_diagnostics = {3};
  std::atomic<bool> b_built{false};
  world.on_build_ast = [&](BasicDocument& d) {
    if (name_of(d) == "b") {
      b_built = true;
      return;
    }
    // Let the other document finish first, so that its diagnostics exist.
    while (!b_built) std::this_thread::yield();
    throw std::runtime_error("model build failed");
  };
  ScheduleDocuments request;
  request.documents = documents;
  const ExecutionResult result = build(executor, *pipeline, request);
  EXPECT_EQ(exception_text(result), "model build failed");
  EXPECT_EQ(doc(documents[0]).build_state(), BuildState::Changed);
  EXPECT_EQ(doc(documents[0]).document_state(), DocumentState::Error);
  EXPECT_EQ(starts(result.diagnostics[1].parser), (std::vector<std::uint64_t>{3}));
  EXPECT_TRUE(world.events("resolve").empty());
}

// Parse tasks start in the order they are made: the largest texts first
// (the longest task bounds the end of the phase), documents without text
// last, ties in document order.
TEST(ParseTask, TheLargestDocumentsAreParsedFirst) {
  World world;
  auto pipeline = make_pipeline(world);
  const std::vector<basic_shared_document_t> documents{
      make_document({.name = "small", .text = std::string(5, 'x')}),
      make_document({.name = "none", .with_text = false}),
      make_document({.name = "large", .text = std::string(500, 'x')}),
      make_document({.name = "built", .state = BuildState::Indexed, .text = std::string(900, 'x')}),
      make_document({.name = "middle", .text = std::string(50, 'x')}),
      make_document({.name = "also-small", .text = std::string(5, 'x')})};
  ScheduleDocuments request;
  request.documents = documents;
  auto schedule = pipeline->schedule(request, ScheduleOptions{});
  ASSERT_TRUE(schedule.has_value());
  const TaskGraph& graph = schedule->data().task_graph;
  std::vector<std::string> order;
  for (TaskGraph::NodeId id = 0; id < graph.size(); ++id) {
    const TaskGraph::Node& node = graph.node(id);
    if (node.kind == static_cast<std::uint8_t>(ScheduleTaskKind::parse_and_index)) {
      order.push_back(name_of(doc(documents[node.payload])));
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"large", "middle", "small", "also-small", "none"}));
  // The announced list keeps the documents' order.
  EXPECT_EQ(names(schedule->data().parse_documents),
            (std::vector<std::string>{"small", "none", "large", "middle", "also-small"}));
}

}  // namespace
}  // namespace vorlan::build_task_test
