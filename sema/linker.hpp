// Semantic analysis as the pipeline reaches it: the `Linker`, which resolves
// qualified names in scopes and falls back to the static index, and the
// `SemaWorker`, which analyses the documents of one slice together. Both are
// seams for now: the worker resolves nothing and reports nothing, so a
// slice moves its documents from `Indexed` to `Built` with no semantic
// diagnostic. The resolver and the semantic rules fill these bodies.
#pragma once

#include <memory>
#include <span>
#include <stop_token>

#include "basic_parser/ast/static_index.hpp"
#include "basic_parser/pipeline/pipeline_stages.hpp"
#include "sysml.model/document.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml {

using SysMLStaticIndex = StaticIndex<SysMLTraits>;

/// Resolves qualified names in scopes, falling back to the static index.
class Linker {
 public:
  explicit Linker(std::shared_ptr<SysMLStaticIndex> index);
  [[nodiscard]] const SysMLStaticIndex& index() const noexcept { return *index_; }

 private:
  std::shared_ptr<SysMLStaticIndex> index_;
};

/// What one analysis runs with.
struct SemaContext {
  Linker& linker;
  /// Read under the cache's shared lock, held by the caller.
  const stdlib::Cached& cache;
  SemaReporter reporter;
};

/// The analysis of one stage object (one worker slot).
class SemaWorker {
 public:
  /// Resolves the documents together, applies the implicit specialisations
  /// and the semantic rules, and reports each diagnostic with its document's
  /// position in `documents`.
  void run(const SemaContext& context, std::span<const Ref<SysMLDocument>> documents, std::stop_token token);
};

/// Resets every resolved reference of the document's model, calling
/// `handler` for each (none are resolved yet).
template <typename Handler>
void reset_all_references(SysMLDocument& document, Handler&& handler) {
  static_cast<void>(document);
  static_cast<void>(handler);
}

}  // namespace vorlan::sysml
