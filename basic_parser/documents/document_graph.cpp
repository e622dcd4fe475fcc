#include "basic_parser/documents/document_graph.hpp"

#include <algorithm>
#include <exception>
#include <future>
#include <vector>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/executor.hpp"

namespace vorlan {

namespace {

using Map = DocumentGraphInternal::Map;

/// The node a map builds when a key is missing. Converting builds it, so
/// the sets allocate only when the node is really inserted (a present key
/// constructs nothing).
struct NodeMaker {
  const BasicDocument* owner;
  BasicDocument* dependency = nullptr;  ///< put into `dependencies`, if any
  BasicDocument* dependent = nullptr;   ///< put into `dependents`, if any

  operator BiLinks() const {  // NOLINT(google-explicit-constructor)
    BiLinks node{&owner->model_type(), {}, {}};
    if (dependency != nullptr) node.dependencies.emplace(*dependency);
    if (dependent != nullptr) node.dependents.emplace(*dependent);
    return node;
  }
};

/// Inserts `document` unless it is a member (a present member keeps its
/// count; nothing is counted twice).
void add_member(DocumentLinkSet& set, BasicDocument& document) {
  if (!set.contains(&document)) set.emplace(document);
}

GraphEdges edges_of(const BiLinks& node) noexcept { return GraphEdges(node.dependencies, node.dependents); }

}  // namespace

// ---------------------------------------------------------------------------
// Reference graph

void DocumentGraphInternal::visit_for_update(const basic_shared_document_t& document) {
  const Ref<BasicDocument> held = document.unsafe_get();  // alive for the whole update
  BasicDocument* self = held.get();
  VORLAN_PRECONDITION(self != nullptr);
  const WeakDocumentHandle key(self);

  // Invariant for concurrent walks: between the first and the last step a
  // dependency the document keeps is never detached, so a downstream walk
  // from it sees the document (old and new dependencies together, never
  // fewer). A dependant missed by an invalidation would keep its targets in
  // a released model.
  // 1. What the document reports now, under its own shared lock alone.
  DocumentLinkSet links;
  {
    const auto reader = document.lock_shared();
    self->visit_references([&](const BasicDocument& reported) {
      add_member(links, const_cast<BasicDocument&>(reported));  // the set only counts it
      return true;
    });
  }
  // 2. Attach to each of them before anything is detached.
  for (const DocumentHandle& dependency : links) {
    references_.try_emplace_or_visit(WeakDocumentHandle(dependency), NodeMaker{dependency.get(), nullptr, self},
                                     [&](Map::value_type& node) { add_member(node.second.dependents, *self); });
  }
  // 3. The node (made when missing) takes the new set and gives up the old
  //    one; the dependencies it keeps are noted, to be spared below.
  references_.try_emplace_or_visit(key, NodeMaker{self}, [](Map::value_type&) {});
  std::vector<const BasicDocument*> kept;
  bool stored = false;
  references_.visit(key, [&](Map::value_type& node) {
    stored = true;
    node.second.dependencies.swap(links);
    for (const DocumentHandle& old : links) {
      if (node.second.dependencies.contains(old.get())) kept.push_back(old.get());
    }
  });
  // Erased meanwhile (the document was deleted): the new set goes with
  // `links`, as the erase detached what the node held.
  if (!stored) return;
  // 4. Detach from the dependencies it no longer has; their counts go
  //    outside the locks.
  if (!kept.empty()) {
    std::ranges::sort(kept);
    boost::unordered::erase_if(links, [&](const DocumentHandle& old) {
      return std::ranges::binary_search(kept, old.get());
    });
  }
  if (!links.empty()) detach(references_, key, links);
}

void DocumentGraphInternal::detach(Map& graph, WeakDocumentHandle document, const DocumentLinkSet& links) {
  graph.visit(links.begin(), links.end(), [&](Map::value_type& node) { node.second.dependents.erase(document); });
}

std::pair<bool, bool> DocumentGraphInternal::erase_node(Map& graph, WeakDocumentHandle document,
                                                        bool only_unreferenced) {
  DocumentLinkSet dependencies;  // released last, outside every lock
  bool present = false;
  bool erased = false;
  graph.erase_if(document, [&](Map::value_type& node) {
    present = true;
    if (only_unreferenced && !node.second.dependents.empty()) return false;
    dependencies.swap(node.second.dependencies);
    erased = true;
    return true;  // the node itself is destroyed after the lock is let go
  });
  if (!dependencies.empty()) detach(graph, document, dependencies);
  return {present, erased};
}

bool DocumentGraphInternal::visit_for_erase(WeakDocumentHandle document) {
  const bool erased = erase_node(references_, document, false).second;
  erase_node(validation_, document, false);
  return erased;
}

bool DocumentGraphInternal::erase_if_unreferenced(WeakDocumentHandle document) {
  const auto [present, erased] = erase_node(references_, document, true);
  if (present && !erased) return false;
  erase_node(validation_, document, false);
  return erased;
}

bool DocumentGraphInternal::has_no_dependents(WeakDocumentHandle document) const {
  bool none = true;
  references_.cvisit(document, [&](const Map::value_type& node) { none = node.second.dependents.empty(); });
  return none;
}

bool DocumentGraphInternal::contains(WeakDocumentHandle document) const { return references_.contains(document); }

std::size_t DocumentGraphInternal::size() const { return references_.size(); }

void DocumentGraphInternal::clear() {
  references_.clear();
  validation_.clear();
}

// ---------------------------------------------------------------------------
// Validation graph

void DocumentGraphInternal::add_validation_dependency(const ValidationEdge& edge, bool two_way) {
  BasicDocument* dependency = edge.dependency.get();
  BasicDocument* dependent = edge.dependent.get();
  VORLAN_PRECONDITION(dependency != nullptr && dependent != nullptr);
  validation_.try_emplace_or_visit(WeakDocumentHandle(dependency),
                                   NodeMaker{dependency, two_way ? dependent : nullptr, dependent},
                                   [&](Map::value_type& node) {
                                     add_member(node.second.dependents, *dependent);
                                     if (two_way) add_member(node.second.dependencies, *dependent);
                                   });
  validation_.try_emplace_or_visit(WeakDocumentHandle(dependent),
                                   NodeMaker{dependent, dependency, two_way ? dependency : nullptr},
                                   [&](Map::value_type& node) {
                                     add_member(node.second.dependencies, *dependency);
                                     if (two_way) add_member(node.second.dependents, *dependency);
                                   });
}

void DocumentGraphInternal::clear_validation_dependencies(WeakDocumentHandle document) {
  DocumentLinkSet dependencies;  // released outside the locks
  validation_.visit(document, [&](Map::value_type& node) { dependencies.swap(node.second.dependencies); });
  if (!dependencies.empty()) detach(validation_, document, dependencies);
}

// ---------------------------------------------------------------------------
// Visits

void DocumentGraphInternal::visit_node(WeakDocumentHandle document, NodeVisitor visitor) const {
  references_.cvisit(document, [&](const Map::value_type& node) { visitor(edges_of(node.second)); });
}

void DocumentGraphInternal::visit_validation_node(WeakDocumentHandle document, NodeVisitor visitor) const {
  validation_.cvisit(document, [&](const Map::value_type& node) { visitor(edges_of(node.second)); });
}

void DocumentGraphInternal::visit_nodes(std::span<const WeakDocumentHandle> documents, KeyedVisitor visitor) const {
  references_.cvisit(documents.begin(), documents.end(),
                     [&](const Map::value_type& node) { visitor(node.first, edges_of(node.second)); });
}

void DocumentGraphInternal::visit_validation_nodes(std::span<const WeakDocumentHandle> documents,
                                                   KeyedVisitor visitor) const {
  validation_.cvisit(documents.begin(), documents.end(),
                     [&](const Map::value_type& node) { visitor(node.first, edges_of(node.second)); });
}

void DocumentGraphInternal::visit_all_in(const Map& graph, const std::type_info* model_type, KeyedVisitor visitor) {
  graph.cvisit_all([&](const Map::value_type& node) {
    if (model_type == nullptr || *node.second.model_type == *model_type) visitor(node.first, edges_of(node.second));
  });
}

void DocumentGraphInternal::visit_all(KeyedVisitor visitor) const { visit_all_in(references_, nullptr, visitor); }

void DocumentGraphInternal::visit_all_validation(KeyedVisitor visitor) const {
  visit_all_in(validation_, nullptr, visitor);
}

void DocumentGraphInternal::visit_all_while(KeyedWhileVisitor visitor) const {
  references_.cvisit_while([&](const Map::value_type& node) { return visitor(node.first, edges_of(node.second)); });
}

void DocumentGraphInternal::visit_all_of_type(const std::type_info& model_type, KeyedVisitor visitor) const {
  visit_all_in(references_, &model_type, visitor);
}

void DocumentGraphInternal::visit_all_of_type_while(const std::type_info& model_type,
                                                    KeyedWhileVisitor visitor) const {
  references_.cvisit_while([&](const Map::value_type& node) {
    return *node.second.model_type != model_type || visitor(node.first, edges_of(node.second));
  });
}

void DocumentGraphInternal::visit_all_validation_of_type(const std::type_info& model_type,
                                                         KeyedVisitor visitor) const {
  visit_all_in(validation_, &model_type, visitor);
}

// ---------------------------------------------------------------------------
// Asynchronous erase

std::future<std::size_t> DocumentGraphInternal::erase(const Executor& executor, EraseHandles documents,
                                                      const std::stop_token& stop) {
  std::promise<std::size_t> promise;
  std::future<std::size_t> future = promise.get_future();
  executor.post([graph = shared_from_this(), documents = std::move(documents), stop,
                 promise = std::move(promise)]() mutable {
    try {
      std::atomic<std::size_t> count{0};
      run_isolated_on_current([&](Runtime& runtime) { graph->erase(&count, runtime, documents, stop); });
      promise.set_value(count.load(std::memory_order_acquire));
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  });
  return future;
}

void DocumentGraphInternal::erase(std::atomic<std::size_t>* count, Runtime& runtime,
                                  std::span<const WeakDocumentHandle> documents, const std::stop_token& stop) {
  for (const WeakDocumentHandle document : documents) {
    runtime.spawn([this, document, count, &stop] {
      if (stop.stop_requested()) return;
      if (visit_for_erase(document) && count != nullptr) count->fetch_add(1, std::memory_order_acq_rel);
    });
  }
}

// ---------------------------------------------------------------------------
// DocumentGraph

DocumentGraph::DocumentGraph() : internal_(std::make_shared<DocumentGraphInternal>()) {}

MaybeFuture<void> DocumentGraph::update(const Executor& executor, std::span<const basic_shared_document_t> documents,
                                        const std::stop_token& stop) const {
  std::promise<void> promise;
  std::future<void> future = promise.get_future();
  std::vector<basic_shared_document_t> copies(documents.begin(), documents.end());
  executor.post([graph = internal_, stop, copies = std::move(copies), promise = std::move(promise)]() mutable {
    try {
      for (const basic_shared_document_t& document : copies) {
        if (stop.stop_requested()) break;
        graph->visit_for_update(document);
      }
      promise.set_value();
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  });
  return MaybeFuture<void>(std::move(future));
}

MaybeFuture<std::size_t> DocumentGraph::erase_documents(const Executor& executor,
                                                        std::span<const WeakDocumentHandle> documents,
                                                        const std::stop_token& stop) const {
  return erase_handles(executor, DocumentGraphInternal::EraseHandles(documents.begin(), documents.end()), stop);
}

MaybeFuture<std::size_t> DocumentGraph::erase_documents(const Executor& executor,
                                                        std::span<const DocumentHandle> documents,
                                                        const std::stop_token& stop) const {
  DocumentGraphInternal::EraseHandles handles;
  handles.reserve(documents.size());
  for (const DocumentHandle& document : documents) handles.emplace_back(document);
  return erase_handles(executor, std::move(handles), stop);
}

MaybeFuture<std::size_t> DocumentGraph::erase_handles(const Executor& executor,
                                                      DocumentGraphInternal::EraseHandles documents,
                                                      const std::stop_token& stop) const {
  if (documents.empty()) return MaybeFuture<std::size_t>(std::size_t{0});
  if (documents.size() == 1) return MaybeFuture<std::size_t>(std::size_t{internal_->visit_for_erase(documents[0])});
  return MaybeFuture<std::size_t>(internal_->erase(executor, std::move(documents), stop));
}

std::size_t DocumentGraph::record_validation_links(const std::shared_ptr<DocumentGraph>& graph,
                                                   BasicDocument& document,
                                                   std::span<const DiagnosticRelatedInformation> related) {
  if (graph == nullptr) return 0;
  std::size_t recorded = 0;
  for (const DiagnosticRelatedInformation& entry : related) {
    if (!entry.document.has_value()) continue;
    graph->internal().add_validation_dependency(
        ValidationEdge{DocumentHandle(entry.document.get()), DocumentHandle(document)}, entry.dependency_kind != 0);
    ++recorded;
  }
  return recorded;
}

}  // namespace vorlan
