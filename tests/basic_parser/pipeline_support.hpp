#pragma once
// Fake languages for the pipeline tests: documents of two model types with
// a real reader/writer lock, stage objects that count their calls, and
// pipelines made from them. The languages are named "kerml" and "sysml" so
// that messages read as they do with the real stages; "kerml" documents are
// of model A and have a cache stage, "sysml" documents of model B and have
// none.

#include <atomic>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/pipeline/pipeline.hpp"

namespace vorlan::pipeline_test {

struct ModelA {};
struct ModelB {};

template <typename Model>
class FakeDocument final : public BasicDocument {
 public:
  explicit FakeDocument(const DocumentOptions& options) : BasicDocument(options) {}
  ~FakeDocument() override { tear_down_links(); }
  [[nodiscard]] const std::type_info& model_type() const noexcept override { return typeid(Model); }

 protected:
  [[nodiscard]] SharedMutexRef do_get_mutex() const noexcept override { return SharedMutexRef(mutex_); }
  void do_release_model() override {}

 private:
  mutable std::shared_mutex mutex_;
};

/// A document of `language` ("kerml": model A, anything else: model B).
inline basic_shared_document_t make_document(std::string_view url, std::string_view language = "kerml",
                                             BuildState state = BuildState::none,
                                             DocumentTier tier = DocumentTier::Project) {
  DocumentOptions options = DocumentOptions::for_url(boost::urls::url(url));
  options.language = StringID(language);
  options.tier = tier;
  basic_shared_document_t handle = language == "kerml" ? create_shared_document<FakeDocument<ModelA>>(options)
                                                       : create_shared_document<FakeDocument<ModelB>>(options);
  handle.unsafe_get()->set_build_state(state);
  return handle;
}

inline BasicDocument& doc(const basic_shared_document_t& handle) { return *handle.unsafe_get(); }

/// What the fake stages of one pipeline saw.
struct StageLog {
  std::atomic<int> factory_calls{0};
  std::atomic<int> stage_objects{0};  // alive
  std::atomic<int> cache_updates{0};
  std::atomic<std::uint64_t> last_generation{0};
  std::atomic<int> model_calls{0};  // calls that reached a checked virtual operation
  std::atomic<int> resolve_calls{0};
  /// When set, the cache stage throws this message.
  std::string cache_throws;
};

template <typename Model>
struct Counted {
  explicit Counted(StageLog* log) : log(log) { ++log->stage_objects; }
  ~Counted() { --log->stage_objects; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  [[nodiscard]] std::type_index model() const { return typeid(Model); }
  StageLog* log;
};

template <typename Model>
class FakeParser final : public ParserStage, Counted<Model> {
 public:
  using Counted<Model>::Counted;
  [[nodiscard]] std::type_index model_type() const override { return this->model(); }
  void do_parse(BasicDocument&, const SourceFileBuildOptions&, std::stop_token) override {}

 protected:
  void do_build_ast(BasicDocument&, const SourceFileBuildOptions&, std::stop_token) override { ++this->log->model_calls; }
};

template <typename Model>
class FakeIndexer final : public IndexerStage, Counted<Model> {
 public:
  using Counted<Model>::Counted;
  [[nodiscard]] std::type_index model_type() const override { return this->model(); }

 protected:
  void do_index(BasicDocument&, std::stop_token) override { ++this->log->model_calls; }
  void do_invalidate(BasicDocument&, std::stop_token) override { ++this->log->model_calls; }
};

template <typename Model>
class FakeScan final : public DependencyScanStage, Counted<Model> {
 public:
  using Counted<Model>::Counted;
  [[nodiscard]] std::type_index model_type() const override { return this->model(); }

 protected:
  std::vector<DocumentID> do_scan(const BasicDocument&, std::stop_token) override {
    ++this->log->model_calls;
    return {};
  }
};

template <typename Model>
class FakeSema final : public SemaStage, Counted<Model> {
 public:
  using Counted<Model>::Counted;
  [[nodiscard]] std::type_index model_type() const override { return this->model(); }

 protected:
  void do_resolve(std::span<const Ref<BasicDocument>>, SemaReporter, std::stop_token) override {
    ++this->log->resolve_calls;
  }
  void do_invalidate(BasicDocument&, std::stop_token) override { ++this->log->model_calls; }
};

template <typename Model>
class FakeValidation final : public ValidationStage, Counted<Model> {
 public:
  using Counted<Model>::Counted;
  [[nodiscard]] std::type_index model_type() const override { return this->model(); }

 protected:
  void do_collect_rules(ValidationExecutor&, std::stop_token) override {}
};

template <typename Model>
class FakeCache final : public CacheStage, Counted<Model> {
 public:
  using Counted<Model>::Counted;
  [[nodiscard]] std::type_index model_type() const override { return this->model(); }

 protected:
  void do_update(std::uint64_t generation, std::stop_token) override {
    ++this->log->cache_updates;
    this->log->last_generation = generation;
    if (!this->log->cache_throws.empty()) throw std::runtime_error(this->log->cache_throws);
  }
};

template <typename Model>
LanguageStages make_stages(StageLog* log, bool with_cache) {
  ++log->factory_calls;
  LanguageStages stages;
  stages.parser = std::make_shared<FakeParser<Model>>(log);
  stages.indexer = std::make_shared<FakeIndexer<Model>>(log);
  if (with_cache) stages.cache = std::make_shared<FakeCache<Model>>(log);
  stages.sema = std::make_shared<FakeSema<Model>>(log);
  stages.validation = std::make_shared<FakeValidation<Model>>(log);
  return stages;
}

/// "kerml" (model A, with a cache stage) and "sysml" (model B, no cache).
inline std::shared_ptr<Pipeline> make_pipeline(StageLog& log) {
  StageFactoryMap factories;
  factories.emplace(StringID("kerml"), [log = &log] { return make_stages<ModelA>(log, true); });
  factories.emplace(StringID("sysml"), [log = &log] { return make_stages<ModelB>(log, false); });
  return Pipeline::create(std::move(factories));
}

/// A new, empty document graph.
inline std::shared_ptr<DocumentGraph> new_graph() { return std::make_shared<DocumentGraph>(); }

/// A request to build one document.
inline ScheduleDocuments build_one(const basic_shared_document_t& document) {
  ScheduleDocuments request;
  request.documents = std::span(&document, 1);
  return request;
}

/// The value of a build that must succeed.
inline Schedule expect_schedule(std::expected<Schedule, ScheduleError> built) {
  if (!built) throw std::runtime_error(built.error().message);
  return std::move(*built);
}

}  // namespace vorlan::pipeline_test
