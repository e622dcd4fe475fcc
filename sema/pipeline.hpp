// The pipeline of KerML and SysML documents: the stage objects of the model
// type `SysMLTraits`, what every stage object of one pipeline shares (the
// static index, the standard-library cache, the rule registries), the
// generator that makes a fresh bundle per worker slot, and `make_pipeline`,
// which registers "kerml" and "sysml".
//
// The two bundles differ in two points only: the KerML one parses with the
// KerML grammar and validates with the KerML registry, the SysML one parses
// with the SysML grammar and validates with the KerML and SysML rules. Index,
// cache and cache state are the same objects in both.
//
// Threads and locks
// - Parsers, linkers and workers belong to one bundle, so to one worker
//   slot, and take no lock. The index is a concurrent structure.
// - The cache is read under its shared lock (analysis, and validation while
//   rules run) and refreshed under the exclusive one; `busy` keeps a second
//   cache stage from queueing for that lock. A released library model drops
//   its cache entries and clears the cache's completeness (the cache's own
//   release subscription), and the next update refreshes it again.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <stop_token>
#include <utility>

#include "basic_parser/pipeline/model_stages.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "basic_parser/pipeline/validation.hpp"
#include "sema/evaluator.hpp"
#include "sema/linker.hpp"
#include "sema/parser.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml {

/// The shared standard-library cache of a pipeline (its lock and its model
/// release subscription included).
using LibraryCache = std::shared_ptr<stdlib::SharedCache>;

/// What every stage object of one pipeline shares. Default members are fresh
/// (an empty index, an empty cache, empty registries: the rules sit above
/// this layer, and whoever builds the pipeline injects them with
/// `add_validation_rules`).
struct PipelineOptions {
  /// "Index used to resolve globally accessible names."
  std::shared_ptr<SysMLStaticIndex> static_index = std::make_shared<SysMLStaticIndex>();
  /// "Standard library cache used to resolve elements for semantic constraints."
  LibraryCache lib = std::make_shared<stdlib::SharedCache>();
  /// The KerML rules (the KerML bundle).
  std::shared_ptr<ValidationRegistry> kerml_registry = make_empty_registry<SysMLTraits>();
  /// The KerML and SysML rules (the SysML bundle).
  std::shared_ptr<ValidationRegistry> sysml_registry = make_empty_registry<SysMLTraits>();
  /// Evaluates model expressions during analysis. The null evaluator by
  /// default: the interpreter sits beside this layer, and whoever builds
  /// the pipeline injects it (the command line does). Never null.
  std::shared_ptr<const sema::Evaluator> evaluator = sema::null_evaluator();
};

namespace detail {
/// Shared by the cache stages of the two bundles of one options object.
struct CacheState {
  /// The cache found every element it caches (as last seen).
  std::atomic<bool> complete{false};
  /// A cache stage is refreshing the cache; the others skip.
  std::atomic<bool> busy{false};
};
}  // namespace detail

/// Makes a new bundle on every call. All pointers are required.
struct StagesGenerator {
  bool is_kerml = false;
  std::shared_ptr<detail::CacheState> state;
  std::shared_ptr<SysMLStaticIndex> static_index;
  LibraryCache lib;
  std::shared_ptr<ValidationRegistry> registry;
  /// Null: the null evaluator.
  std::shared_ptr<const sema::Evaluator> evaluator;

  [[nodiscard]] LanguageStages operator()() const;
};

/// The KerML and the SysML generator of one options object (one new cache
/// state for both).
[[nodiscard]] std::pair<StagesGenerator, StagesGenerator> make_generators(const PipelineOptions& options);

/// The stage factories of a pipeline being put together.
class PipelineBuilder {
 public:
  /// Registers `generator` under `language`; a language given twice keeps
  /// its first factory.
  template <typename Traits, typename Generator>
  PipelineBuilder&& add_language(const StringID& language, Generator generator) && {
    factories_.try_emplace(language, LanguageStagesFactory(std::move(generator)));
    return std::move(*this);
  }
  [[nodiscard]] StageFactoryMap take() && { return std::move(factories_); }

 private:
  StageFactoryMap factories_;
};

/// "Creates a combined pipeline for parsing and analysing both KerML and
/// SysML documents."
[[nodiscard]] std::shared_ptr<Pipeline> make_pipeline(const PipelineOptions& options = {});

/// What the rules of both languages read while they run.
struct ValidationData {
  /// Valid while the cache's lock is held shared (validation holds it).
  const stdlib::Cached* cache = nullptr;
  std::shared_ptr<SysMLStaticIndex> index;
};

// ---------------------------------------------------------------------------
// The stage objects

class Indexer final : public DerivedModelIndexer<Indexer, SysMLTraits> {
 public:
  explicit Indexer(std::shared_ptr<SysMLStaticIndex> index) : index_(std::move(index)) {}
  /// Collects the public members of the document's root namespace into its
  /// exports, then adds them to the static index.
  void index(BasicDocument& document, std::stop_token token);
  /// Removes the document's symbols from the static index.
  void invalidate(BasicDocument& document, std::stop_token token);

 private:
  std::shared_ptr<SysMLStaticIndex> index_;
};

class Cache final : public CacheStage {
 public:
  Cache(std::shared_ptr<detail::CacheState> state, std::shared_ptr<SysMLStaticIndex> index, LibraryCache lib);
  [[nodiscard]] std::type_index model_type() const override { return typeid(SysMLTraits); }

 protected:
  /// Refreshes the cache from the index once per generation, unless it is
  /// complete or another stage is at it.
  void do_update(std::uint64_t generation, std::stop_token token) override;

 private:
  std::shared_ptr<detail::CacheState> state_;
  std::shared_ptr<SysMLStaticIndex> index_;
  LibraryCache lib_;
  std::atomic<std::uint64_t> last_generation_{~std::uint64_t{0}};
};

class Sema final : public DerivedModelSema<Sema, SysMLTraits> {
 public:
  /// A null `evaluator` is the null evaluator.
  Sema(std::shared_ptr<SysMLStaticIndex> index, LibraryCache lib,
       std::shared_ptr<const sema::Evaluator> evaluator = nullptr);
  /// Analyses the documents together under the cache's shared lock.
  void resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter, std::stop_token token);
  /// Resets every resolved reference of the document's model.
  void invalidate(BasicDocument& document, std::stop_token token);

  Linker linker;
  SemaWorker worker;

 private:
  LibraryCache lib_;
  std::shared_ptr<const sema::Evaluator> evaluator_;
};

class Validator final : public DerivedModelValidator<Validator, SysMLTraits> {
 public:
  Validator(std::shared_ptr<ValidationRegistry> registry, LibraryCache lib, std::shared_ptr<SysMLStaticIndex> index);
  [[nodiscard]] ErasedRef validation_data() const override;
  /// The cache's lock: rules run while it is held shared.
  [[nodiscard]] SharedMutexRef validation_data_mutex() const override;
  /// Hands the registry's rules that fit the executor's timing over, under
  /// the registry's shared lock.
  void collect_rules(ValidationExecutor& executor, std::stop_token token);

 private:
  std::shared_ptr<ValidationRegistry> registry_;
  LibraryCache lib_;
  mutable ValidationData data_;
};

}  // namespace vorlan::sysml
