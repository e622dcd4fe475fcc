#pragma once
// A scripted world for the build-task tests: documents whose references,
// parser diagnostics and text are scripted, locks that record the order in
// which each thread takes them, stages that write what they do into one
// journal and call the test's hooks, and validation rules that report,
// throw or look around as told.
//
// Languages: "kerml" and "sysml" share model A (their documents are
// resolved together), "alien" is of model B.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/pipeline/validation.hpp"

namespace vorlan::build_task_test {

struct ModelA {};
struct ModelB {};

/// A reader/writer lock that checks, per thread, that exclusive locks are
/// taken in ascending address order while others are held.
class OrderedMutex {
 public:
  void lock() {
    note_exclusive();
    mutex_.lock();
  }
  void unlock() {
    mutex_.unlock();
    auto& held = held_exclusive();
    held.erase(std::remove(held.begin(), held.end(), this), held.end());
  }
  bool try_lock() { return mutex_.try_lock(); }
  void lock_shared() { mutex_.lock_shared(); }
  void unlock_shared() { mutex_.unlock_shared(); }
  bool try_lock_shared() { return mutex_.try_lock_shared(); }

  /// Exclusive locks taken while the thread held one at a higher address.
  static std::atomic<int>& violations() {
    static std::atomic<int> count{0};
    return count;
  }
  /// The most exclusive locks one thread held at once.
  static std::atomic<std::size_t>& most_held() {
    static std::atomic<std::size_t> count{0};
    return count;
  }

 private:
  static std::vector<const OrderedMutex*>& held_exclusive() {
    thread_local std::vector<const OrderedMutex*> held;
    return held;
  }
  void note_exclusive() {
    auto& held = held_exclusive();
    for (const OrderedMutex* other : held) {
      if (std::less<>()(this, other)) ++violations();
    }
    held.push_back(this);
    std::size_t seen = most_held().load();
    while (held.size() > seen && !most_held().compare_exchange_weak(seen, held.size())) {
    }
  }

  std::shared_mutex mutex_;
};

/// A document of `Model` named by the last part of its URL.
template <typename Model>
class TestDocument final : public BasicDocument {
 public:
  explicit TestDocument(const DocumentOptions& options) : BasicDocument(options) {}
  ~TestDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(Model); }

  bool visit_references(ReferenceVisitor callback) const override {
    for (const BasicDocument* target : references) {
      if (!callback(*target)) return false;
    }
    return true;
  }

  std::string name;
  /// Documents this one refers to (the graph update records them).
  std::vector<const BasicDocument*> references;
  /// Start bytes of the diagnostics its model build reports.
  std::vector<std::uint64_t> parser_diagnostics;
  /// Set by a model build, cleared when the model is released.
  std::atomic<bool> has_model{false};

 protected:
  [[nodiscard]] SharedMutexRef do_get_mutex() const noexcept override { return SharedMutexRef(mutex_); }
  void do_release_model() override { has_model = false; }

 private:
  mutable OrderedMutex mutex_;
};

/// The test's view of any test document.
struct DocumentView {
  std::string* name;
  std::vector<const BasicDocument*>* references;
  std::vector<std::uint64_t>* parser_diagnostics;
  std::atomic<bool>* has_model;
};

inline DocumentView view(BasicDocument& document) {
  if (auto* a = dynamic_cast<TestDocument<ModelA>*>(&document)) {
    return {&a->name, &a->references, &a->parser_diagnostics, &a->has_model};
  }
  auto& b = dynamic_cast<TestDocument<ModelB>&>(document);
  return {&b.name, &b.references, &b.parser_diagnostics, &b.has_model};
}
inline const std::string& name_of(const BasicDocument& document) {
  return *view(const_cast<BasicDocument&>(document)).name;
}

/// A rule as the tests script it.
struct RuleScript {
  std::string code;
  std::uint8_t scope = 1;
  std::uint8_t cost = 0;
  /// Runs for every document; may report through the context, throw or
  /// request a stop.
  std::function<void(const BasicValidationContext&)> check;
};

class World;

class ScriptedRule final : public ValidationRule {
 public:
  ScriptedRule(World& world, RuleScript script)
      : ValidationRule(ValidationRuleInfo{StringID(script.code), std::nullopt, script.scope, script.cost}),
        world_(&world),
        check_(std::move(script.check)) {}
  void do_validate(const BasicValidationContext& context) const override;

 private:
  World* world_;
  std::function<void(const BasicValidationContext&)> check_;
};

/// Everything the fake stages share with the test.
class World {
 public:
  World() {
    registry = make_empty_registry<ModelA>();
    sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(4096);
    sink->set_pattern("%v");
    logger = std::make_shared<spdlog::logger>("build-tasks", sink);
    logger->set_level(spdlog::level::trace);
  }

  void record(std::string event) {
    const std::lock_guard lock(mutex_);
    events_.push_back(std::move(event));
  }
  /// Events so far that start with `prefix`, sorted (tasks run in any order).
  std::vector<std::string> events(std::string_view prefix = "") const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const std::string& event : events_) {
      if (event.starts_with(prefix)) found.push_back(event);
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  void clear_events() {
    const std::lock_guard lock(mutex_);
    events_.clear();
  }
  /// The log lines so far, in order.
  std::vector<std::string> log_lines() const {
    std::vector<std::string> lines = sink->last_formatted();
    for (std::string& line : lines) {
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    }
    return lines;
  }

  void add_rule(RuleScript script) { registry->add(std::make_shared<ScriptedRule>(*this, std::move(script))); }

  // Hooks (set before a run; empty: nothing).
  std::function<void(BasicDocument&)> on_build_ast;
  std::function<void(BasicDocument&)> on_unindex;
  std::function<void(std::span<const Ref<BasicDocument>>, SemaReporter)> on_resolve;

  std::shared_ptr<ValidationRegistry> registry;
  /// Held shared by validation while rules run.
  std::shared_mutex data_mutex;
  int data_value = 42;
  std::atomic<int> cache_updates{0};
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
  std::shared_ptr<spdlog::logger> logger;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
};

inline void ScriptedRule::do_validate(const BasicValidationContext& context) const {
  world_->record(fmt::format("rule {} {}", code().view(), name_of(*context.document)));
  if (check_) check_(context);
}

template <typename Model>
class Parser final : public ParserStage {
 public:
  explicit Parser(World* world) : world_(world) {}
  [[nodiscard]] std::type_index model_type() const override { return typeid(Model); }
  void do_parse(BasicDocument& document, const SourceFileBuildOptions&, std::stop_token) override {
    world_->record("parse " + name_of(document));
  }

 protected:
  void do_build_ast(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token) override {
    world_->record("ast " + name_of(document));
    DocumentView v = view(document);
    for (const std::uint64_t offset : *v.parser_diagnostics) {
      DiagnosticArgs args;
      DocumentSegment segment;
      segment.offset = offset;
      segment.end = offset + 1;
      args.segment = segment;
      const std::string_view text = "scripted";
      options.reporter(DiagnosticSource{}, std::move(args), "parser diagnostic: {}", fmt::make_format_args(text));
    }
    if (world_->on_build_ast) world_->on_build_ast(document);
    *v.has_model = true;
  }

 private:
  World* world_;
};

template <typename Model>
class Indexer final : public IndexerStage {
 public:
  explicit Indexer(World* world) : world_(world) {}
  [[nodiscard]] std::type_index model_type() const override { return typeid(Model); }

 protected:
  void do_index(BasicDocument& document, std::stop_token) override { world_->record("index " + name_of(document)); }
  void do_invalidate(BasicDocument& document, std::stop_token) override {
    world_->record("unindex " + name_of(document));
    if (world_->on_unindex) world_->on_unindex(document);
  }

 private:
  World* world_;
};

template <typename Model>
class Sema final : public SemaStage {
 public:
  explicit Sema(World* world) : world_(world) {}
  [[nodiscard]] std::type_index model_type() const override { return typeid(Model); }

 protected:
  void do_resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter, std::stop_token) override {
    std::string names;
    for (const Ref<BasicDocument>& document : documents) names += (names.empty() ? "" : ",") + name_of(*document);
    world_->record("resolve " + names);
    if (world_->on_resolve) world_->on_resolve(documents, reporter);
  }
  void do_invalidate(BasicDocument& document, std::stop_token) override {
    world_->record("unresolve " + name_of(document));
  }

 private:
  World* world_;
};

template <typename Model>
class Validation final : public ValidationStage {
 public:
  explicit Validation(World* world) : world_(world) {}
  [[nodiscard]] std::type_index model_type() const override { return typeid(Model); }
  [[nodiscard]] ErasedRef validation_data() const override { return ErasedRef(world_->data_value); }
  [[nodiscard]] SharedMutexRef validation_data_mutex() const override { return SharedMutexRef(world_->data_mutex); }

 protected:
  void do_collect_rules(ValidationExecutor& executor, std::stop_token) override {
    const SharedMutexRef mutex = world_->registry->mutex();
    const std::shared_lock lock(mutex);
    world_->registry->collect(executor);
  }

 private:
  World* world_;
};

template <typename Model>
class Cache final : public CacheStage {
 public:
  explicit Cache(World* world) : world_(world) {}
  [[nodiscard]] std::type_index model_type() const override { return typeid(Model); }

 protected:
  void do_update(std::uint64_t, std::stop_token) override { ++world_->cache_updates; }

 private:
  World* world_;
};

template <typename Model>
LanguageStages make_stages(World* world) {
  LanguageStages stages;
  stages.parser = std::make_shared<Parser<Model>>(world);
  stages.indexer = std::make_shared<Indexer<Model>>(world);
  stages.cache = std::make_shared<Cache<Model>>(world);
  stages.sema = std::make_shared<Sema<Model>>(world);
  stages.validation = std::make_shared<Validation<Model>>(world);
  return stages;
}

inline std::shared_ptr<Pipeline> make_pipeline(World& world) {
  StageFactoryMap factories;
  factories.emplace(StringID("kerml"), [w = &world] { return make_stages<ModelA>(w); });
  factories.emplace(StringID("sysml"), [w = &world] { return make_stages<ModelA>(w); });
  factories.emplace(StringID("alien"), [w = &world] { return make_stages<ModelB>(w); });
  return Pipeline::create(std::move(factories));
}

struct DocumentSpec {
  std::string name;
  std::string language = "kerml";
  BuildState state = BuildState::none;
  bool with_text = true;
  /// Empty: "file:///w/<name>.<language>".
  std::string url;
  DocumentTier tier = DocumentTier::Project;
  /// Empty: "text of <name>".
  std::string text;
};

inline basic_shared_document_t make_document(const DocumentSpec& spec) {
  const std::string url = spec.url.empty() ? "file:///w/" + spec.name + "." + spec.language : spec.url;
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url(url));
  options.language = StringID(spec.language);
  options.tier = spec.tier;
  basic_shared_document_t handle = spec.language == "alien"
                                       ? create_shared_document<TestDocument<ModelB>>(options)
                                       : create_shared_document<TestDocument<ModelA>>(options);
  BasicDocument& document = *handle.unsafe_get();
  *view(document).name = spec.name;
  document.set_build_state(spec.state);
  if (spec.with_text) {
    TextDocumentData data;
    data.url = boost::urls::url(url);
    data.language = StringID(spec.language);
    data.content = spec.text.empty() ? "text of " + spec.name : spec.text;
    document.set_text_document(TextDocument::create_mt(std::move(data)));
  }
  return handle;
}

inline BasicDocument& doc(const basic_shared_document_t& handle) { return *handle.unsafe_get(); }

/// The documents' names, in order.
inline std::vector<std::string> names(std::span<const basic_shared_document_t> documents) {
  std::vector<std::string> found;
  for (const basic_shared_document_t& document : documents) found.push_back(name_of(doc(document)));
  return found;
}

/// Builds one request and starts its run.
inline std::future<ExecutionResult> start(const Executor& executor, Pipeline& pipeline,
                                          const ScheduleDocuments& request, ScheduleOptions options = {},
                                          std::stop_token stop = {}) {
  std::expected<Schedule, ScheduleError> schedule = pipeline.schedule(request, std::move(options));
  if (!schedule) throw std::runtime_error(schedule.error().message);
  return executor.run(std::move(*schedule), std::move(stop));
}

/// The result of a started run that must end.
inline ExecutionResult finish(std::future<ExecutionResult>& future) {
  if (future.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
    throw std::runtime_error("the run did not end");
  }
  return future.get();
}

/// Builds and runs one request; the result of a run that must end.
inline ExecutionResult build(const Executor& executor, Pipeline& pipeline, const ScheduleDocuments& request,
                             ScheduleOptions options = {}, std::stop_token stop = {}) {
  std::future<ExecutionResult> future = start(executor, pipeline, request, std::move(options), std::move(stop));
  return finish(future);
}

/// The names of the documents the graph records as depending on `document`,
/// sorted.
inline std::vector<std::string> dependents_of(DocumentGraph& graph, const basic_shared_document_t& document) {
  std::vector<std::string> found;
  graph.internal().visit_node(WeakDocumentHandle(&doc(document)), [&](GraphEdges edges) {
    for (const DocumentHandle& dependent : edges.second) found.push_back(name_of(*dependent.get()));
  });
  std::ranges::sort(found);
  return found;
}

/// The text of the exception that ended a run ("" when none did).
inline std::string exception_text(const ExecutionResult& result) {
  try {
    result.rethrow_exception();
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

/// The start bytes of a diagnostic list.
inline std::vector<std::uint64_t> starts(std::span<const Diagnostic> diagnostics) {
  std::vector<std::uint64_t> found;
  for (const Diagnostic& diagnostic : diagnostics) found.push_back(diagnostic.segment.offset);
  return found;
}

/// Reports one diagnostic at `offset` through a rule's context, optionally
/// related to `related` (which the graph then records).
inline void report_at(const BasicValidationContext& context, std::uint64_t offset,
                      BasicDocument* related = nullptr) {
  DiagnosticArgs args;
  DocumentSegment segment;
  segment.offset = offset;
  segment.end = offset + 1;
  args.segment = segment;
  if (related != nullptr) {
    DiagnosticRelatedInformation info;
    info.message = "see here";
    info.document = OptionalRef<BasicDocument>(*related);
    args.related_information.push_back(std::move(info));
  }
  context.report(std::move(args), "at {}", offset);
}

}  // namespace vorlan::build_task_test
