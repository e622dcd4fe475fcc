// Workspace lifecycles: the policy through which the workspace manager
// decides what a build does beyond the documents the user has just edited.
//
// - `LifecycleManager`: called when a document is opened, moved or closed,
//   once at the start of every build of pending writes (`on_write`) and after
//   every semantic-analysis batch (`on_build`). `on_write` and `on_build` are
//   called with the manager's write mutex held, so they never overlap; the
//   other three come from editor notifications and timers and may run at any
//   time, so a lifecycle's state must be safe for concurrent use.
// - `WorkspaceLifecycleContext`: what a lifecycle may ask of the manager
//   during `on_write` (create or remove documents, hand back follow-up
//   work as `DocumentSetPair`s). Each submitted pair becomes one build of the
//   version's chain; the first joins the build that is being planned.
// - `make_independent_lifecycle`: every document stands alone; no extra work,
//   closed documents leave at once.
// - `make_conservative_lifecycle`: keeps analysis correct across documents
//   by reading the document graph (never what changed inside a document):
//   after a write, documents that reference a written or removed document
//   and are referenced back are analysed again in the same build, the other
//   referrers in a follow-up build of the chain, documents whose validation
//   consulted one are validated again, and documents with references that
//   did not resolve are analysed again with every build of pending writes
//   until a check after analysis finds them all resolved (project documents
//   only: library and external documents cannot gain what they miss from an
//   edit). Closed documents stay (others may still reference them).
#pragma once

#include <memory>
#include <span>
#include <stop_token>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>
#include <boost/url/url.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/documents/text_document.hpp"

namespace vorlan::ide {

/// The documents a build of pending writes takes over.
struct WriteDocuments {
  /// Their recorded edits are applied by this build.
  std::span<const DocumentHandle> written;
  /// Closes removed them from the workspace since the previous build.
  std::span<const DocumentHandle> removed;
};

/// One unit of follow-up work of a lifecycle.
struct DocumentSetPair {
  using Set = boost::unordered_flat_set<DocumentHandle, std::hash<DocumentHandle>>;
  /// Semantic state reset; analysed and validated again.
  Set invalidated;
  /// Validated again without a reset.
  Set revalidated;

  [[nodiscard]] bool empty() const noexcept { return invalidated.empty() && revalidated.empty(); }
  /// Empties both sets, keeping their storage.
  void clear() noexcept {
    invalidated.clear();
    revalidated.clear();
  }
};

class WorkspaceLifecycleContext {
 public:
  WorkspaceLifecycleContext() = default;
  WorkspaceLifecycleContext(const WorkspaceLifecycleContext&) = delete;
  WorkspaceLifecycleContext& operator=(const WorkspaceLifecycleContext&) = delete;
  virtual ~WorkspaceLifecycleContext() = default;

  /// The manager's task executor.
  [[nodiscard]] virtual const Executor& executor() const = 0;
  /// Creates (or finds) the document of `data` and adds it to the build.
  virtual basic_shared_document_t create_document(TextDocumentData data, DocumentTier tier) = 0;
  /// Queues documents for removal by the next build.
  virtual void remove_documents(std::span<const Ref<BasicDocument>> documents) = 0;
  /// An empty pair (a fresh one here; the manager reuses pooled ones).
  virtual DocumentSetPair acquire_sets() { return {}; }
  /// Hands a pair back as follow-up work.
  virtual void submit_sets(DocumentSetPair pair) = 0;
};

class LifecycleManager {
 public:
  LifecycleManager() = default;
  LifecycleManager(const LifecycleManager&) = delete;
  LifecycleManager& operator=(const LifecycleManager&) = delete;
  virtual ~LifecycleManager() = default;

  virtual void on_open(const basic_shared_document_t& document) = 0;
  virtual void on_move(const boost::urls::url& from, const boost::urls::url& to) = 0;
  /// True lets the workspace drop the closed document at once.
  virtual bool on_close(Ref<BasicDocument> document) = 0;
  virtual MaybeFuture<void> on_write(WorkspaceLifecycleContext& context, WriteDocuments documents,
                                     std::stop_token stop) = 0;
  virtual MaybeFuture<void> on_build(const Executor& executor, std::span<const basic_shared_document_t> documents,
                                     std::stop_token stop) = 0;
};

/// The lifecycle that treats every document as independent of the others.
[[nodiscard]] std::unique_ptr<LifecycleManager> make_independent_lifecycle();

/// The lifecycle of the language server, reading `graph`, which it shares
/// with the workspace manager and the pipeline.
[[nodiscard]] std::unique_ptr<LifecycleManager> make_conservative_lifecycle(DocumentGraph graph);

/// The documents a conservative lifecycle currently holds as having an
/// unresolved reference (for tests and diagnostics); empty for any other
/// lifecycle.
[[nodiscard]] std::vector<DocumentHandle> unresolved_documents(const LifecycleManager& lifecycle);

}  // namespace vorlan::ide
