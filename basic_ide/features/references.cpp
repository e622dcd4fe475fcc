#include "basic_ide/features/references.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "core/contract.hpp"
#include "core/sharded_set.hpp"

namespace vorlan::ide::references {

namespace {

std::string document_list(NodeSpan nodes) {
  std::string out;
  for (const BasicAstNode* node : nodes) {
    if (!out.empty()) out += ", ";
    out += node->document_ref().url().buffer();
  }
  return out;
}

void check_one_document(NodeSpan nodes) {
  if (nodes.empty()) return;
  const BasicDocument& document = nodes.front()->document_ref();
  VORLAN_PRECONDITION_FMT(
      std::ranges::all_of(nodes.subspan(1),
                          [&document](const BasicAstNode* node) { return &node->document_ref() == &document; }),
      "Find references: expected all nodes to be from the same document: [{}]", document_list(nodes));
}

class Search {
 public:
  Search(const Executor& executor, DocumentsSource documents, const Params& params)
      : executor_(executor), documents_(documents), params_(params) {}

  /// Inserts the nodes into the seen set; answers those that were new.
  boost::container::small_vector<const BasicAstNode*, 4> add_seen(NodeSpan nodes) {
    boost::container::small_vector<const BasicAstNode*, 4> fresh;
    for (const BasicAstNode* node : nodes) {
      VORLAN_PRECONDITION(node != nullptr);
      if (seen_.insert(node)) fresh.push_back(node);
    }
    return fresh;
  }

  /// One task per candidate document of the targets' document.
  void start(Runtime& runtime, std::vector<const BasicAstNode*> targets) {
    if (targets.empty()) return;
    auto shared = std::make_shared<const std::vector<const BasicAstNode*>>(std::move(targets));
    const BasicDocument& home = shared->front()->document_ref();
    auto spawn = [&](DocumentHandle document) {
      runtime.spawn([this, &runtime, shared, document = std::move(document)]() mutable {
        scan(runtime, *document, *shared);
      });
    };
    if (const auto* graph = std::get_if<std::reference_wrapper<const DocumentGraph>>(&documents_)) {
      std::vector<DocumentHandle> dependents;
      graph->get()->visit_node(WeakDocumentHandle(&home), [&](GraphEdges edges) {
        dependents.assign(edges.second.begin(), edges.second.end());
      });
      for (DocumentHandle& document : dependents) spawn(std::move(document));
    } else {
      std::vector<DocumentHandle> all;
      std::get<std::reference_wrapper<const Documents<BasicDocument>>>(documents_).get().visit(
          [&](const boost::urls::url_view_base&, Documents<BasicDocument>::shared_document document) {
            all.emplace_back(document.unsafe_get());
          });
      for (DocumentHandle& document : all) spawn(std::move(document));
    }
  }

 private:
  void scan(Runtime& runtime, const BasicDocument& document, const std::vector<const BasicAstNode*>& targets) {
    const SharedMutexRef lock = document.mutex();
    lock.lock_shared();
    try {
      const std::uint32_t count = document.reference_count();
      for (std::uint32_t i = 0; i < count; ++i) {
        const ReferenceRecord* record = document.reference_at(i);
        if (record == nullptr || record->target == nullptr) continue;
        if (std::ranges::find(targets, record->target) == targets.end()) continue;
        const std::int64_t worker =
            executor_.runs_current_task() ? static_cast<std::int64_t>(executor_.worker_index()) : -1;
        params_.scanner(document, i, count, worker, [&](NodeSpan nodes) { report(runtime, nodes); });
        break;
      }
    } catch (...) {
      lock.unlock_shared();
      throw;
    }
    lock.unlock_shared();
  }

  void report(Runtime& runtime, NodeSpan nodes) {
    if (nodes.empty() || params_.stop.stop_requested()) return;
    check_one_document(nodes);
    auto fresh = add_seen(nodes);
    if (fresh.empty()) return;
    start(runtime, std::vector<const BasicAstNode*>(fresh.begin(), fresh.end()));
  }

  const Executor& executor_;
  DocumentsSource documents_;
  const Params& params_;
  ShardedSet<const BasicAstNode*> seen_;
};

}  // namespace

void find_resolved(const Executor& executor, DocumentsSource documents, NodeSpan targets, const Params& params) {
  if (targets.empty()) return;
  Search search(executor, documents, params);
  (void)search.add_seen(targets);
  check_one_document(targets);
  executor.run_isolated(
      [&](Runtime& runtime) { search.start(runtime, std::vector<const BasicAstNode*>(targets.begin(), targets.end())); });
}

}  // namespace vorlan::ide::references
