// Real documents through the build pipeline when what they link against
// changes: an invalidation waits at the link gate for a slice that reads the
// document it releases, and finds that slice's document through the graph;
// an edit of A with its dependants B and C invalidated relinks both against
// A's new model, and nothing of B or C points into A's old one.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/linking/basic_linker.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/placeholders.hpp"
#include "sema_test_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::find;
using testing::first_general;

/// Keeps every log line and lets a test wait for one.
class WaitingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  /// True once `line` was logged; waits up to two minutes for it.
  bool wait_for(const std::string& line) {
    std::unique_lock lock(lines_mutex_);
    return logged_.wait_for(lock, std::chrono::minutes(2), [&] { return std::ranges::count(lines_, line) > 0; });
  }
  std::vector<std::string> lines() {
    const std::lock_guard lock(lines_mutex_);
    return lines_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    {
      const std::lock_guard lock(lines_mutex_);
      lines_.emplace_back(message.payload.data(), message.payload.size());
    }
    logged_.notify_all();
  }
  void flush_() override {}

 private:
  std::mutex lines_mutex_;
  std::condition_variable logged_;
  std::vector<std::string> lines_;
};

basic_shared_document_t make_document(std::string_view name, std::string_view text) {
  boost::urls::url url(fmt::format("file:///relink/{}.sysml", name));
  DocumentOptions options = DocumentOptions::for_url(url);
  options.language = sysml_language_id();
  basic_shared_document_t document = create_shared_document<SharedDocument>(options);
  document.unsafe_get()->set_text_document(
      TextDocument::create_mt(TextDocumentData{url, sysml_language_id(), 0, std::pmr::string(text), nullptr}));
  return document;
}

/// Gives a document new text and marks it changed, as an editor does.
void edit(const basic_shared_document_t& document, std::string_view text) {
  BasicDocument& d = *document.unsafe_get();
  d.set_text_document(
      TextDocument::create_mt(TextDocumentData{d.url(), sysml_language_id(), 1, std::pmr::string(text), nullptr}));
  d.set_build_state(BuildState::Changed);
}

SysMLDocument& model(const basic_shared_document_t& document) {
  return static_cast<SysMLDocument&>(*document.unsafe_get());
}

/// The pipeline, its index and cache, the graph and the documents of one
/// test. Linked documents hold counts on each other: `release` drops every
/// other holder and hands them to the collector, which must free them all.
struct Workspace {
  std::vector<basic_shared_document_t> documents;
  PipelineOptions options;
  std::shared_ptr<Pipeline> pipeline = make_pipeline(options);
  std::shared_ptr<DocumentGraph> graph = std::make_shared<DocumentGraph>();
  std::shared_ptr<WaitingSink> sink = std::make_shared<WaitingSink>();
  std::shared_ptr<spdlog::logger> logger = [this] {
    auto made = std::make_shared<spdlog::logger>("relink", sink);
    made->set_level(spdlog::level::trace);
    return made;
  }();

  std::future<ExecutionResult> start(const Executor& executor, std::span<const basic_shared_document_t> documents,
                                     std::span<const basic_shared_document_t> invalidated = {}) {
    ScheduleDocuments request;
    request.documents = documents;
    request.invalidated = invalidated;
    request.graph = graph;
    ScheduleOptions schedule_options;
    schedule_options.cutoff = BuildState::Built;
    schedule_options.logger = logger;
    auto schedule = pipeline->schedule(request, std::move(schedule_options));
    if (!schedule) throw std::runtime_error(schedule.error().message);
    return executor.run(std::move(*schedule));
  }
  ExecutionResult build(const Executor& executor, std::span<const basic_shared_document_t> documents,
                        std::span<const basic_shared_document_t> invalidated = {}) {
    return start(executor, documents, invalidated).get();
  }
  const basic_shared_document_t& add(std::string_view name, std::string_view text) {
    return documents.emplace_back(make_document(name, text));
  }
  void release(const Executor& executor) {
    pipeline.reset();
    options = PipelineOptions{};
    graph.reset();
    const std::size_t count = documents.size();
    const GCStats collected = collect_documents(std::move(documents), executor);
    EXPECT_EQ(collected.collected, count) << "linked documents outlived their owner";
  }
};

/// The analysis messages, past the implicit supertypes these library-less
/// builds cannot find.
std::vector<std::string> sema_messages(const ExecutionResult& result) {
  std::vector<std::string> out;
  for (const DiagnosticResults& diagnostics : result.diagnostics) {
    for (const Diagnostic& d : diagnostics.sema) {
      if (!testing::is_missing_library(d)) out.push_back(d.message);
    }
  }
  return out;
}

/// Every resolved reference of `document` whose target lies in `target`'s
/// document names an element of its current model: alive, reached from its
/// root, and carrying the name of the reference's last segment.
void expect_current_targets(const basic_shared_document_t& document, const basic_shared_document_t& target) {
  const SysMLDocument& referencing = model(document);
  const Element* root = model(target).root_if_any();
  ASSERT_NE(root, nullptr);
  const ParseResult* parsed = referencing.parse_result();
  ASSERT_NE(parsed, nullptr);
  std::size_t checked = 0;
  for (const ReferenceRecord& record : parsed->references) {
    if (reference_state(record) != ReferenceState::resolved || record.target == nullptr) continue;
    const auto* element = static_cast<const Element*>(record.target);
    if (element->document_ptr() != target.unsafe_get().get()) continue;
    ++checked;
    EXPECT_TRUE(element->is_alive());
    const Element* top = element;
    while (top->parent_element() != nullptr) top = top->parent_element();
    EXPECT_EQ(top, root) << "a target outside the current model";
    const StringID last = parsed->segments[record.end_segment - 1].name;
    EXPECT_EQ(element->declared_name(), std::optional<StringID>(last));
  }
  EXPECT_GT(checked, 0U);
}

// A slice linking B against L holds the link gate: an invalidation of L in
// another schedule waits for it before it touches L, and then finds B
// downstream of L, because the slice recorded B's dependencies first.
TEST(LinkGate, AnInvalidationWaitsForTheSliceThatReadsItsDocument) {
  Executor executor(4);
  Workspace w;
  w.documents.reserve(2);
  const basic_shared_document_t& l = w.add("l", "package L { part def X; }");
  const basic_shared_document_t& b = w.add("b", "package B { part def BX :> L::X; }");
  const std::span<const basic_shared_document_t> only_l(&l, 1);
  const std::span<const basic_shared_document_t> only_b(&b, 1);
  ASSERT_EQ(sema_messages(w.build(executor, only_l)), std::vector<std::string>{});

  // B's slice stops while it holds its documents, once B is resolved.
  std::promise<void> entered;
  std::promise<void> go_on;
  std::shared_future<void> released = go_on.get_future().share();
  std::atomic<bool> paused{false};
  auto pause = w.pipeline->sema_diagnostics()->connect([&](Ref<BasicDocument> document, auto) {
    if (document.get() != b.unsafe_get().get() || paused.exchange(true)) return;
    entered.set_value();
    released.wait();
  });
  auto linking = w.start(executor, only_b);
  ASSERT_EQ(entered.get_future().wait_for(std::chrono::minutes(2)), std::future_status::ready);
  const Element* old_x = find(model(l), "L::X");
  ASSERT_NE(old_x, nullptr);
  EXPECT_EQ(first_general(find(model(b), "B::BX")), old_x);

  // L changes meanwhile; its invalidation reaches the gate and waits there.
  edit(l, "package L { part def W; part def X; }");
  auto invalidating = w.start(executor, only_l);
  ASSERT_TRUE(w.sink->wait_for("Waiting for the link gate"));
  EXPECT_EQ(find(model(l), "L::X"), old_x);
  EXPECT_TRUE(old_x->is_alive());
  EXPECT_EQ(l.unsafe_get()->build_state(), BuildState::Changed);

  go_on.set_value();
  EXPECT_FALSE(linking.get().exception);
  EXPECT_FALSE(invalidating.get().exception);
  const std::vector<std::string> lines = w.sink->lines();
  EXPECT_EQ(std::ranges::count(lines, "Done collecting 2 documents downstream via graph"), 1)
      << "B was not found downstream of L; the log:\n"
      << fmt::format("{}", fmt::join(lines, "\n"));

  // The editor's next step: B, downstream of L, is linked again.
  EXPECT_FALSE(w.build(executor, {}, only_b).exception);
  EXPECT_EQ(first_general(find(model(b), "B::BX")), find(model(l), "L::X"));
  expect_current_targets(b, l);
  pause->disconnect();
  w.release(executor);
}

// A <- B <- C: A edited, B and C passed as invalidated; both are linked
// again against A's new model, which lost `Y`.
TEST(Relink, AnEditedDocumentRelinksItsInvalidatedDependants) {
  Executor executor(4);
  Workspace w;
  w.documents.reserve(3);
  const basic_shared_document_t& a = w.add("a", "package A { part def X; part def Y; }");
  const basic_shared_document_t& b = w.add("b", "package B { public import A::*; part def BX :> X; part def BY :> Y; }");
  const basic_shared_document_t& c = w.add("c", "package C { part c : B::BX; part d : B::X; }");
  ASSERT_EQ(sema_messages(w.build(executor, w.documents)), std::vector<std::string>{});
  EXPECT_EQ(first_general(find(model(c), "C::d")), find(model(a), "A::X"));
  const Element* bx = find(model(b), "B::BX");

  edit(a, "package A { part def Z; part def X; }");
  ExecutionResult result = w.build(executor, std::span(&a, 1), std::span(&b, 2));
  EXPECT_FALSE(result.exception);
  for (const auto* document : {&a, &b, &c}) EXPECT_EQ(document->unsafe_get()->build_state(), BuildState::Built);

  const Element* x = find(model(a), "A::X");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(first_general(find(model(b), "B::BX")), x);
  const Element* lost = first_general(find(model(b), "B::BY"));
  EXPECT_TRUE(lost == nullptr || is_placeholder(*lost)) << "BY still specialises the old Y";
  EXPECT_EQ(sema_messages(result), std::vector<std::string>{"No Classifier named 'Y' found."});
  EXPECT_EQ(find(model(b), "B::BX"), bx) << "B was relinked, not rebuilt";
  EXPECT_EQ(first_general(find(model(c), "C::c")), bx);
  EXPECT_EQ(first_general(find(model(c), "C::d")), x);
  expect_current_targets(b, a);
  expect_current_targets(c, a);
  expect_current_targets(c, b);
  result = ExecutionResult{};
  w.release(executor);
}

}  // namespace
}  // namespace vorlan::sysml
