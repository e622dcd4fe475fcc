// The document graph: for every document that takes part in a build, the
// documents it depends on and the documents that depend on it. Two graphs of
// one shape:
// - the reference graph: D depends on every document D's
//   `visit_references` reports (its resolved references, linked segments and
//   back-link entries; a language's document adds its elements' links by
//   overriding the visit);
// - the validation graph: D depends on E when a diagnostic of D's last
//   validation carried related information located in E.
// The pipeline updates the reference graph after analysis, walks dependents
// to invalidate, erases deleted documents and records validation links; the
// editor follows dependents of changed documents. The graph never walks
// edges transitively itself.
//
// Ownership
// - An edge D -> E is stored twice: E in D's `dependencies`, D in E's
//   `dependents`. Set members are `DocumentHandle`s (one count each); keys
//   hold none. A document stays alive while it is a member of some set.
// - Removing a document's edges (erase, clearing validation links, the start
//   of an update) removes its own `dependencies` and its entries in those
//   documents' `dependents`, not its entries in the `dependencies` of the
//   documents that depend on it: they keep it until they are updated or
//   erased themselves.
//
// Threads and locks
// - Every operation may run on any thread. Each step takes one shard lock of
//   one map (the bulk steps one shard at a time); no step holds locks of both
//   maps, nor a graph lock together with a document's lock. Updates of
//   different documents may run in parallel; an update and an erase of one
//   document must not (the caller orders them).
// - Visitors run under the node's shard lock (shared): they must be short,
//   must not change the sets and must not call the same graph (a contract
//   failure, "reentrancy not allowed"); calling the other graph is allowed.
// - Elements removed from a set are released after the shard lock is let go,
//   so dropping the last count on a document never runs under a graph lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <stop_token>
#include <typeinfo>
#include <utility>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "core/function_ref.hpp"
#include "core/hash.hpp"
#include "core/sharded_map.hpp"

namespace vorlan {

struct DiagnosticRelatedInformation;

/// A set of counted documents, found by address (a weak handle or a plain
/// pointer finds the member).
using DocumentLinkSet =
    boost::unordered_flat_set<DocumentHandle, hash::AddressHash<BasicDocument>, hash::AddressEqual<BasicDocument>>;

/// One document's node.
struct BiLinks {
  /// The model type of the node's own document.
  const std::type_info* model_type = nullptr;
  /// The documents this document depends on.
  DocumentLinkSet dependencies;
  /// The documents that depend on this document.
  DocumentLinkSet dependents;
};

/// What a visitor sees of a node: {dependencies, dependents}.
using GraphEdges = std::pair<const DocumentLinkSet&, const DocumentLinkSet&>;

/// `dependent` depends on `dependency` (the document a diagnostic of the
/// dependent's validation pointed into).
struct ValidationEdge {
  DocumentHandle dependency;
  DocumentHandle dependent;
};

/// The two graphs (see the top of this file). Always owned by a
/// `std::shared_ptr` (through `DocumentGraph`): the asynchronous operations
/// keep it alive with `shared_from_this`.
class DocumentGraphInternal : public std::enable_shared_from_this<DocumentGraphInternal> {
 public:
  using Map =
      ShardedMap<WeakDocumentHandle, BiLinks, hash::AddressHash<BasicDocument>, hash::AddressEqual<BasicDocument>>;
  using NodeVisitor = FunctionRef<void(GraphEdges edges)>;
  using KeyedVisitor = FunctionRef<void(const WeakDocumentHandle& document, GraphEdges edges)>;
  using KeyedWhileVisitor = FunctionRef<bool(const WeakDocumentHandle& document, GraphEdges edges)>;
  /// Handles of an asynchronous erase: up to 64 without a heap block.
  using EraseHandles = boost::container::small_vector<WeakDocumentHandle, 64>;

  DocumentGraphInternal() = default;
  DocumentGraphInternal(const DocumentGraphInternal&) = delete;
  DocumentGraphInternal& operator=(const DocumentGraphInternal&) = delete;

  // ---- Reference graph ------------------------------------------------------

  /// Makes the reference graph's edges of `document` match what it reports
  /// now: visits its references under its shared lock (no graph lock held),
  /// attaches it to each reported document (creating their nodes), stores
  /// the new set and only then detaches it from the dependencies it lost,
  /// so that a concurrent reader never misses a kept edge. A document that
  /// reports itself gets a self-edge.
  void visit_for_update(const basic_shared_document_t& document);
  /// Removes `document` from both graphs; true when it had a node in the
  /// reference graph.
  bool visit_for_erase(WeakDocumentHandle document);
  /// As `visit_for_erase`, unless the document has dependents in the
  /// reference graph (then nothing changes in either graph). True when it
  /// was erased.
  bool erase_if_unreferenced(WeakDocumentHandle document);
  /// True without a node or with no dependents.
  [[nodiscard]] bool has_no_dependents(WeakDocumentHandle document) const;
  [[nodiscard]] bool contains(WeakDocumentHandle document) const;
  /// Nodes in the reference graph.
  [[nodiscard]] std::size_t size() const;
  /// Empties both graphs.
  void clear();

  // ---- Validation graph -----------------------------------------------------

  /// Records that `edge.dependent` depends on `edge.dependency` (and, when
  /// `two_way`, the reverse too), creating nodes as needed. Repeating an
  /// edge changes nothing.
  void add_validation_dependency(const ValidationEdge& edge, bool two_way);
  /// Forgets what the document's last validation recorded: its
  /// `dependencies` and its entries in their `dependents`. The reverse
  /// entries of two-way edges stay (they go when the other side is
  /// validated again).
  void clear_validation_dependencies(WeakDocumentHandle document);

  // ---- Visits (shared locks; documents without a node are skipped) ---------

  void visit_node(WeakDocumentHandle document, NodeVisitor visitor) const;
  void visit_validation_node(WeakDocumentHandle document, NodeVisitor visitor) const;
  /// One shard lock per batch of keys; nodes come in shard order.
  void visit_nodes(std::span<const WeakDocumentHandle> documents, KeyedVisitor visitor) const;
  void visit_validation_nodes(std::span<const WeakDocumentHandle> documents, KeyedVisitor visitor) const;
  void visit_all(KeyedVisitor visitor) const;
  void visit_all_validation(KeyedVisitor visitor) const;
  void visit_all_while(KeyedWhileVisitor visitor) const;
  /// Only nodes whose document's model type is `model_type`.
  void visit_all_of_type(const std::type_info& model_type, KeyedVisitor visitor) const;
  void visit_all_of_type_while(const std::type_info& model_type, KeyedWhileVisitor visitor) const;
  void visit_all_validation_of_type(const std::type_info& model_type, KeyedVisitor visitor) const;

  // ---- Asynchronous erase ---------------------------------------------------

  /// Erases the documents from both graphs in one task on the executor, one
  /// child per document, in parallel. The future yields how many had a node
  /// in the reference graph; children that start after a stop request do
  /// nothing.
  std::future<std::size_t> erase(const Executor& executor, EraseHandles documents, const std::stop_token& stop);
  /// Spawns one erase child per document on `runtime` (the caller joins),
  /// each adding 1 to `*count` (when not null) for a document it erased
  /// from the reference graph. `documents` and `stop` must outlive the join.
  void erase(std::atomic<std::size_t>* count, Runtime& runtime, std::span<const WeakDocumentHandle> documents,
             const std::stop_token& stop);

 private:
  // Removes `document` from the `dependents` of every member of `links`.
  static void detach(Map& graph, WeakDocumentHandle document, const DocumentLinkSet& links);
  // Erases the node of `document` from `graph` (when `only_unreferenced`,
  // only a node without dependents) and detaches it from its dependencies.
  // {had a node, erased}.
  static std::pair<bool, bool> erase_node(Map& graph, WeakDocumentHandle document, bool only_unreferenced);
  static void visit_all_in(const Map& graph, const std::type_info* model_type, KeyedVisitor visitor);

  Map references_;
  Map validation_;
};

/// A shared handle to one `DocumentGraphInternal`: copies share the graph.
class DocumentGraph {
 public:
  /// A new, empty graph.
  DocumentGraph();

  [[nodiscard]] DocumentGraphInternal& internal() const noexcept { return *internal_; }
  [[nodiscard]] const std::shared_ptr<DocumentGraphInternal>& shared() const noexcept { return internal_; }
  DocumentGraphInternal* operator->() const noexcept { return internal_.get(); }

  /// Updates the reference graph for every document of the span, one after
  /// another in span order, in one task on the executor. Returns at once; the
  /// future becomes ready when all are done, or carries the first exception
  /// (the documents after it are not updated). A stop request skips the
  /// documents not yet started.
  MaybeFuture<void> update(const Executor& executor, std::span<const basic_shared_document_t> documents,
                           const std::stop_token& stop = {}) const;

  /// Erases the documents from both graphs and yields how many had a node
  /// in the reference graph: none gives 0 at hand; one is erased on the
  /// calling thread (the stop token is not consulted); more go to
  /// `DocumentGraphInternal::erase`.
  MaybeFuture<std::size_t> erase_documents(const Executor& executor, std::span<const WeakDocumentHandle> documents,
                                           const std::stop_token& stop = {}) const;
  MaybeFuture<std::size_t> erase_documents(const Executor& executor, std::span<const DocumentHandle> documents,
                                           const std::stop_token& stop = {}) const;

  /// Records in `graph` that `document` depends on every document named by
  /// the related-information entries (two-way when an entry's
  /// `dependency_kind` is not 0). Nothing without a graph. Returns the number
  /// of entries recorded.
  static std::size_t record_validation_links(const std::shared_ptr<DocumentGraph>& graph, BasicDocument& document,
                                             std::span<const DiagnosticRelatedInformation> related);

 private:
  MaybeFuture<std::size_t> erase_handles(const Executor& executor, DocumentGraphInternal::EraseHandles documents,
                                         const std::stop_token& stop) const;

  std::shared_ptr<DocumentGraphInternal> internal_;
};

}  // namespace vorlan
