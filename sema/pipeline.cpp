#include "sema/pipeline.hpp"

#include <mutex>
#include <shared_mutex>

#include <boost/container/small_vector.hpp>

#include "sema/required.hpp"

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"

namespace vorlan::sysml {

namespace {

using detail::required;

}  // namespace

// ---------------------------------------------------------------------------
// The pipeline

LanguageStages StagesGenerator::operator()() const {
  required(state);
  required(static_index);
  required(lib);
  required(registry);
  LanguageStages stages;
  stages.parser = std::make_shared<Parser>(is_kerml);
  stages.indexer = std::make_shared<Indexer>(static_index);
  stages.cache = std::make_shared<Cache>(state, static_index, lib);
  stages.sema = std::make_shared<Sema>(static_index, lib, evaluator);
  stages.validation = std::make_shared<Validator>(registry, lib, static_index);
  return stages;
}

std::pair<StagesGenerator, StagesGenerator> make_generators(const PipelineOptions& options) {
  auto state = std::make_shared<detail::CacheState>();
  return {StagesGenerator{true, state, options.static_index, options.lib, options.kerml_registry, options.evaluator},
          StagesGenerator{false, state, options.static_index, options.lib, options.sysml_registry, options.evaluator}};
}

std::shared_ptr<Pipeline> make_pipeline(const PipelineOptions& options) {
  auto [kerml, sysml] = make_generators(options);
  return Pipeline::create(PipelineBuilder()
                              .add_language<SysMLTraits>(kerml_language_id(), std::move(kerml))
                              .add_language<SysMLTraits>(sysml_language_id(), std::move(sysml))
                              .take());
}

// ---------------------------------------------------------------------------
// Indexer

void Indexer::index(BasicDocument& document, std::stop_token /*token*/) {
  auto& model = static_cast<SysMLDocument&>(document);
  if (Element* root_element = model.root_if_any(); root_element != nullptr && !root_element->is_released()) {
    auto* root = static_cast<Namespace*>(root_element);
    const GenericRelatedElements& members = root->children_list();
    for (std::size_t i = 0; i < members.size(); ++i) {
      const RelatedPair row = members[i];
      if (row.relationship == nullptr || !class_kinds::Membership.contains(row.relationship_kind)) continue;
      auto& membership = static_cast<Membership&>(*row.relationship);
      if (membership.visibility() != VisibilityKind::Public) continue;
      for (const bool short_name : {false, true}) {
        const std::optional<StringID> name = detail::member_name_of(membership, short_name);
        if (name && !name->view().empty()) document.add_exported(*name, membership);
      }
    }
  }
  index_->insert(document);
}

void Indexer::invalidate(BasicDocument& document, std::stop_token /*token*/) { index_->erase(document); }

// ---------------------------------------------------------------------------
// Cache

Cache::Cache(std::shared_ptr<detail::CacheState> state, std::shared_ptr<SysMLStaticIndex> index, LibraryCache lib)
    : state_(std::move(state)), index_(std::move(index)), lib_(std::move(lib)) {
  state_->complete.store(lib_->read()->all_complete(), std::memory_order_release);
}

void Cache::do_update(std::uint64_t generation, std::stop_token /*token*/) {
  // Complete as last seen: still so unless a released library model took
  // entries away since (the cache's own flag says).
  if (state_->complete.load(std::memory_order_acquire)) {
    if (lib_->read()->all_complete()) return;
    state_->complete.store(false, std::memory_order_release);
  }
  bool idle = false;
  if (!state_->busy.compare_exchange_strong(idle, true, std::memory_order_acq_rel)) return;
  if (last_generation_.exchange(generation, std::memory_order_acq_rel) != generation) {
    try {
      auto cache = lib_->write();
      state_->complete.store(cache->update(*index_), std::memory_order_release);
    } catch (...) {
      state_->busy.store(false, std::memory_order_release);
      throw;
    }
  }
  state_->busy.store(false, std::memory_order_release);
}

// ---------------------------------------------------------------------------
// Sema

Sema::Sema(std::shared_ptr<SysMLStaticIndex> index, LibraryCache lib, std::shared_ptr<const sema::Evaluator> evaluator)
    : linker(std::move(index)),
      lib_(std::move(required(lib))),
      evaluator_(evaluator != nullptr ? std::move(evaluator) : sema::null_evaluator()) {}

void Sema::resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter, std::stop_token token) {
  boost::container::small_vector<Ref<SysMLDocument>, 64> typed;
  typed.reserve(documents.size());
  for (const Ref<BasicDocument>& document : documents) typed.emplace_back(static_cast<SysMLDocument&>(*document));
  const auto cache = lib_->read();
  worker.run(SemaContext{linker, *cache, reporter, evaluator_.get()}, std::span<const Ref<SysMLDocument>>(typed.data(), typed.size()),
             std::move(token));
}

void Sema::invalidate(BasicDocument& document, std::stop_token /*token*/) {
  reset_all_references(static_cast<SysMLDocument&>(document), linker, [](const UnexpectedDifferentReference&) {});
}

// ---------------------------------------------------------------------------
// Validator

Validator::Validator(std::shared_ptr<ValidationRegistry> registry, LibraryCache lib,
                     std::shared_ptr<SysMLStaticIndex> index)
    : registry_(std::move(required(registry))), lib_(std::move(required(lib))) {
  const auto cache = lib_->read();
  data_ = ValidationData{&*cache, std::move(index)};
}

ErasedRef Validator::validation_data() const { return ErasedRef(data_); }

SharedMutexRef Validator::validation_data_mutex() const { return SharedMutexRef(lib_->mutex()); }

void Validator::collect_rules(ValidationExecutor& executor, std::stop_token /*token*/) {
  SharedMutexRef mutex = registry_->mutex();
  const std::shared_lock lock(mutex);
  registry_->collect(executor);
}

}  // namespace vorlan::sysml
