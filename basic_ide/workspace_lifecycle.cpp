#include "basic_ide/workspace_lifecycle.hpp"

#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "basic_parser/linking/basic_linker.hpp"
#include "core/sharded_set.hpp"

namespace vorlan::ide {
namespace {

class IndependentLifecycle final : public LifecycleManager {
 public:
  void on_open(const basic_shared_document_t& /*document*/) override {}
  void on_move(const boost::urls::url& /*from*/, const boost::urls::url& /*to*/) override {}
  bool on_close(Ref<BasicDocument> /*document*/) override { return true; }
  MaybeFuture<void> on_write(WorkspaceLifecycleContext& /*context*/, WriteDocuments /*documents*/,
                             std::stop_token /*stop*/) override {
    return {};
  }
  MaybeFuture<void> on_build(const Executor& /*executor*/, std::span<const basic_shared_document_t> /*documents*/,
                             std::stop_token /*stop*/) override {
    return {};
  }
};

/// Documents that had a reference not resolved to an element when they were
/// last checked. Each member holds one count on its document. Shared with
/// the checks still running on the workers, so that a lifecycle destroyed
/// meanwhile leaves them a live set.
using UnresolvedSet = ShardedSet<DocumentHandle, std::hash<DocumentHandle>, DocumentEqual>;

/// True when every entry of the document's reference list is resolved to an
/// element (a document without a list counts as resolved). Caller holds the
/// document's shared lock.
bool all_references_resolved(const BasicDocument& document) noexcept {
  const std::uint32_t count = document.reference_count();
  for (std::uint32_t i = 0; i < count; ++i) {
    const ReferenceRecord* record = document.reference_at(i);
    if (record == nullptr || reference_state(*record) != ReferenceState::resolved) return false;
  }
  return true;
}

class ConservativeSemaLifecycle final : public LifecycleManager {
 public:
  explicit ConservativeSemaLifecycle(DocumentGraph graph) : graph_(std::move(graph)) {}

  void on_open(const basic_shared_document_t& /*document*/) override {}
  void on_move(const boost::urls::url& /*from*/, const boost::urls::url& /*to*/) override {}
  /// Closed documents stay: other documents may still reference them.
  bool on_close(Ref<BasicDocument> /*document*/) override { return false; }

  MaybeFuture<void> on_write(WorkspaceLifecycleContext& context, WriteDocuments documents,
                             std::stop_token /*stop*/) override {
    // Pair 1 joins this build, pair 2 becomes the follow-up build.
    DocumentSetPair now = context.acquire_sets();
    DocumentSetPair later = context.acquire_sets();
    DocumentSetPair::Set& mutual = now.invalidated;
    DocumentSetPair::Set& consulted = now.revalidated;
    DocumentSetPair::Set& referrers = later.invalidated;

    const DocumentGraphInternal& graph = graph_.internal();
    for (const std::span<const DocumentHandle> span : {documents.written, documents.removed}) {
      for (const DocumentHandle& document : span) {
        graph.visit_node(WeakDocumentHandle(document), [&](GraphEdges edges) {
          const auto& [dependencies, dependents] = edges;
          for (const DocumentHandle& referrer : dependents) {
            // Referenced back: its analysis and this one's must agree now.
            if (dependencies.contains(referrer)) {
              mutual.insert(referrer);
            } else {
              referrers.insert(referrer);
            }
          }
        });
        graph.visit_validation_node(WeakDocumentHandle(document), [&](GraphEdges edges) {
          for (const DocumentHandle& validated : edges.second) consulted.insert(validated);
        });
      }
    }
    for (const DocumentHandle& document : mutual) referrers.erase(document);
    // The build analyses written documents anyway; removed ones are gone.
    for (const DocumentHandle& document : documents.written) referrers.erase(document);
    for (const DocumentHandle& document : documents.removed) referrers.erase(document);
    // Analysed again in the follow-up build, which validates them too.
    for (const DocumentHandle& document : referrers) consulted.erase(document);
    for (const DocumentHandle& document : documents.removed) unresolved_->erase(document);
    unresolved_->visit_all([&](const DocumentHandle& document) { mutual.insert(document); });

    context.submit_sets(std::move(now));
    context.submit_sets(std::move(later));
    return {};
  }

  MaybeFuture<void> on_build(const Executor& executor, std::span<const basic_shared_document_t> documents,
                             std::stop_token stop) override {
    std::vector<basic_shared_document_t> built(documents.begin(), documents.end());
    std::shared_ptr<UnresolvedSet> unresolved = unresolved_;
    std::future<void> done = executor.async(
        [built = std::move(built), unresolved = std::move(unresolved), stop = std::move(stop)]() mutable {
          // One child per document; the joining worker runs children
          // meanwhile. The first exception of a child leaves through the
          // future.
          run_isolated_on_current([&](Runtime& runtime) {
            for (const basic_shared_document_t& document : built) {
              runtime.spawn([&document, &unresolved, &stop] {
                if (stop.stop_requested()) return;
                bool resolved = false;
                {
                  auto guard = document.lock_shared();
                  // Library and external documents are not tracked: no
                  // edit of the editor's documents supplies what they miss,
                  // and analysing them again with every keystroke would
                  // cost the whole library's analysis each time.
                  resolved = guard->tier_mirror() < DocumentTier::Project || all_references_resolved(*guard);
                }
                DocumentHandle handle(document.unsafe_get());
                if (resolved) {
                  unresolved->erase(handle);
                } else {
                  unresolved->insert(std::move(handle));
                }
              });
            }
          });
        });
    return MaybeFuture<void>(std::move(done));
  }

  [[nodiscard]] std::vector<DocumentHandle> unresolved() const {
    std::vector<DocumentHandle> out;
    unresolved_->visit_all([&](const DocumentHandle& document) { out.push_back(document); });
    return out;
  }

 private:
  DocumentGraph graph_;
  std::shared_ptr<UnresolvedSet> unresolved_ = std::make_shared<UnresolvedSet>();
};

}  // namespace

std::unique_ptr<LifecycleManager> make_independent_lifecycle() { return std::make_unique<IndependentLifecycle>(); }

std::unique_ptr<LifecycleManager> make_conservative_lifecycle(DocumentGraph graph) {
  return std::make_unique<ConservativeSemaLifecycle>(std::move(graph));
}

std::vector<DocumentHandle> unresolved_documents(const LifecycleManager& lifecycle) {
  if (const auto* conservative = dynamic_cast<const ConservativeSemaLifecycle*>(&lifecycle)) {
    return conservative->unresolved();
  }
  return {};
}

}  // namespace vorlan::ide
