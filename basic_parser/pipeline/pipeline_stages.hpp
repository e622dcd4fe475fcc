// The stage interfaces through which a build reaches a language: parsing and
// building the model, indexing exported names, refreshing the standard-
// library cache, semantic analysis, validation and (unused by every language
// so far) a dependency scan. The pipeline itself knows no language; each
// language hands it a factory of `LanguageStages` bundles.
//
// Each stage pairs public, non-virtual entry points with protected virtual
// operations. The entry points that take documents check first that every
// document is of the model type the stage was made for (a contract failure
// otherwise), so an implementation never sees another language's document.
// Exceptions of the implementations pass through unchanged.
//
// Threads: the interfaces take no locks; the build tasks hold the document
// locks. Every worker slot of a schedule has its own bundle, so one stage
// object is never called by two threads at once; what the stage objects of
// a language share (index, cache, rule registry) carries its own locking.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <stop_token>
#include <typeindex>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/diagnostic.hpp"
#include "basic_parser/source_file_build_options.hpp"
#include "core/any_cast.hpp"
#include "core/hash.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/shared_mutex.hpp"
#include "core/string_id.hpp"
#include "core/utility.hpp"

namespace vorlan {

class ValidationRule;  // the validation framework's rule base (basic_parser/pipeline/validation.hpp)

/// "Cost threshold of validation rules to execute."
enum class ValidationTiming : std::uint8_t {
  OnType = 0,  ///< "Validation rules will be executed on every key stroke."
  OnSave = 1,  ///< "Validation rules will be executed on document save."
  Manual = 2,  ///< "Validation rules will be executed manually."
  Never = 3,   ///< "No validation rules will be executed"
};
[[nodiscard]] std::string_view enum_name(ValidationTiming value) noexcept;
[[nodiscard]] std::string_view enum_description(ValidationTiming value) noexcept;

/// A non-owning reporter of two words (context and function) through which
/// semantic analysis hands its diagnostics back: the position, within the
/// span handed to `SemaStage::resolve`, of the document a diagnostic belongs
/// to, the arguments (moved from), a format string and its arguments; the
/// owner of the context turns them into the final `Diagnostic`.
struct StageReporter {
  using Function = void (*)(void* context, std::uint32_t position, DiagnosticArgs&& args, fmt::string_view format,
                            fmt::format_args format_args);
  void* context = nullptr;
  Function function = nullptr;

  void operator()(std::uint32_t position, DiagnosticArgs&& args, fmt::string_view format,
                  fmt::format_args format_args) const {
    function(context, position, std::move(args), format, format_args);
  }
};

/// What semantic analysis reports through.
using SemaReporter = StageReporter;

/// Receives the validation rules a language selects for one build: a
/// registry hands over every rule whose timing is at most `timing()` (none
/// for `Never`).
class ValidationExecutor {
 public:
  explicit ValidationExecutor(ValidationTiming timing) noexcept : timing_(timing) {}
  virtual ~ValidationExecutor() = default;
  [[nodiscard]] ValidationTiming timing() const noexcept { return timing_; }
  virtual void add_rule(std::shared_ptr<ValidationRule> rule) = 0;

 private:
  ValidationTiming timing_;
};

class PipelineStage {
 public:
  PipelineStage() = default;
  PipelineStage(const PipelineStage&) = delete;
  PipelineStage& operator=(const PipelineStage&) = delete;
  virtual ~PipelineStage() = default;

  /// The model (language traits) type the stage works on.
  [[nodiscard]] virtual std::type_index model_type() const = 0;

 protected:
  /// The model check of the single-document entry points.
  void check_model(const BasicDocument& document) const;
};

class ParserStage : public PipelineStage {
 public:
  /// Builds the document's model from its syntax tree.
  void build_ast(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token);
  /// Parses the document's source text into its syntax tree. The parse task
  /// calls it directly, before `build_ast`: it has no checked entry point.
  virtual void do_parse(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token) = 0;

 protected:
  virtual void do_build_ast(BasicDocument& document, const SourceFileBuildOptions& options,
                            std::stop_token token) = 0;
};

class IndexerStage : public PipelineStage {
 public:
  /// Adds the document's exported names to the language's index.
  void index(BasicDocument& document, std::stop_token token);
  /// Removes the document's names from the index.
  void invalidate(BasicDocument& document, std::stop_token token);

 protected:
  virtual void do_index(BasicDocument& document, std::stop_token token) = 0;
  virtual void do_invalidate(BasicDocument& document, std::stop_token token) = 0;
};

class DependencyScanStage : public PipelineStage {
 public:
  /// The documents the document depends on.
  [[nodiscard]] std::vector<DocumentID> scan(const BasicDocument& document, std::stop_token token);

 protected:
  virtual std::vector<DocumentID> do_scan(const BasicDocument& document, std::stop_token token) = 0;
};

class SemaStage : public PipelineStage {
 public:
  /// Resolves references and applies the semantic rules to all documents of
  /// the span together. An empty span is passed on.
  void resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter, std::stop_token token);
  /// Undoes the results of semantic analysis on the document.
  void invalidate(BasicDocument& document, std::stop_token token);

 protected:
  virtual void do_resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter,
                          std::stop_token token) = 0;
  virtual void do_invalidate(BasicDocument& document, std::stop_token token) = 0;
};

class ValidationStage : public PipelineStage {
 public:
  /// Hands every rule to run to `executor`.
  void collect_rules(ValidationExecutor& executor, std::stop_token token);
  /// What this language's rules need while they run; by default a static
  /// `int` placeholder.
  [[nodiscard]] virtual ErasedRef validation_data() const;
  /// The lock that guards the validation data against writers outside
  /// validation (a cache refresh of another schedule): the validation tasks
  /// hold it shared while rules run. By default the no-op lock.
  [[nodiscard]] virtual SharedMutexRef validation_data_mutex() const;

 protected:
  virtual void do_collect_rules(ValidationExecutor& executor, std::stop_token token) = 0;
};

class CacheStage : public PipelineStage {
 public:
  /// Brings the language's caches up to date, once per schedule run.
  void update(std::uint64_t generation, std::stop_token token);

 protected:
  virtual void do_update(std::uint64_t generation, std::stop_token token) = 0;
};

/// One language's stage objects. A factory makes a fresh bundle per worker
/// slot, so no stage object is shared between threads. `parser`, `indexer`,
/// `sema` and `validation` are required: their accessors end the process on
/// a null member; `cache` and `dependency_scan` may be null.
struct LanguageStages {
  std::shared_ptr<ParserStage> parser;
  std::shared_ptr<IndexerStage> indexer;
  std::shared_ptr<CacheStage> cache;
  std::shared_ptr<DependencyScanStage> dependency_scan;
  std::shared_ptr<SemaStage> sema;
  std::shared_ptr<ValidationStage> validation;

  [[nodiscard]] std::shared_ptr<ParserStage> get_parser() const { return required(parser); }
  [[nodiscard]] std::shared_ptr<IndexerStage> get_indexer() const { return required(indexer); }
  [[nodiscard]] std::shared_ptr<CacheStage> get_cache() const { return cache; }
  [[nodiscard]] std::shared_ptr<DependencyScanStage> get_dependency_scan() const { return dependency_scan; }
  [[nodiscard]] std::shared_ptr<SemaStage> get_sema() const { return required(sema); }
  [[nodiscard]] std::shared_ptr<ValidationStage> get_validation() const { return required(validation); }

 private:
  template <typename T>
  static std::shared_ptr<T> required(const std::shared_ptr<T>& member) {
    if (member == nullptr) [[unlikely]]
      detail::terminate_on_null();
    return member;
  }
};

/// Makes a fresh, independent bundle on every call.
using LanguageStagesFactory = std::function<LanguageStages()>;

namespace detail {
/// Hashes a language name by the identity of its interned entry (mx3 of the
/// entry's address): names of equal text share one entry.
struct LangHash {
  using is_avalanching = std::true_type;
  [[nodiscard]] std::size_t operator()(const StringID& language) const noexcept {
    return static_cast<std::size_t>(mx3_mix_pointer(language.get()));
  }
};
/// Compares language names by interned entry.
struct LangEq {
  [[nodiscard]] bool operator()(const StringID& a, const StringID& b) const noexcept { return a.get() == b.get(); }
};
}  // namespace detail

/// A map keyed by language name.
template <typename V>
using LanguageMap = boost::unordered_flat_map<StringID, V, detail::LangHash, detail::LangEq>;
/// The stage factories of a pipeline, by language.
using StageFactoryMap = LanguageMap<LanguageStagesFactory>;
/// One worker slot's stage bundles, by language.
using LanguageStagesMap = LanguageMap<LanguageStages>;

}  // namespace vorlan
