// A task graph and its runner. Nodes are plain data (a kind byte and a
// 32-bit payload) that one function, given when the graph runs, interprets:
// no callable is stored per node, so a graph is rebuilt without allocating
// once its storage has grown to size.
//
// Building: `add` nodes and `precede` edges (A before B), then run. An edge
// given twice orders like a single one: duplicates are dropped when the graph
// is sealed, so they count on neither end.
//
// Running: every node runs at most once, after all its predecessors ended.
// - A cancel flag (set by `cancel` or by the first exception) is checked
//   before a node starts; a skipped node still counts down its successors,
//   so every run reaches its end.
// - The first exception a node throws is kept and cancels the nodes not yet
//   started.
// - The completion function runs once, on the worker that ended the last
//   node; after that no task of the run touches the graph, so the completion
//   function may hand the graph to another thread. Nothing waits for the
//   graph: no worker blocks while it runs.
//
// Threads: building, `start` and anything after the completion belong to
// one thread at a time; `cancel` may be called from any thread during a run.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <vector>

namespace vorlan {

class Executor;
class ExecutorData;

class TaskGraph {
 public:
  using NodeId = std::uint32_t;
  static constexpr NodeId no_node = 0xFFFFFFFFU;

  /// What a node is: interpreted by the node function of the run.
  struct Node {
    std::uint8_t kind = 0;
    std::uint32_t payload = 0;
  };

  /// Runs one node. May throw: the exception ends the run (kept, cancels).
  using NodeFunction = void (*)(void* context, NodeId id, const Node& node);
  /// Runs once at the end of a run, with the first exception (or null).
  using CompletionFunction = void (*)(void* context, std::exception_ptr error) noexcept;

  TaskGraph() = default;
  TaskGraph(const TaskGraph&) = delete;
  TaskGraph& operator=(const TaskGraph&) = delete;

  /// Removes every node and edge; the storage stays for the next build.
  void clear() noexcept;
  void reserve(std::size_t nodes, std::size_t edges);

  NodeId add(std::uint8_t kind, std::uint32_t payload = 0);
  /// `before` runs before `after`. Both must exist; a self-edge is a
  /// contract failure.
  void precede(NodeId before, NodeId after);

  [[nodiscard]] std::size_t size() const noexcept { return nodes_.size(); }
  [[nodiscard]] bool empty() const noexcept { return nodes_.empty(); }
  [[nodiscard]] const Node& node(NodeId id) const;
  void set_payload(NodeId id, std::uint32_t payload);

  /// Sorts and deduplicates the edges and counts predecessors; a cycle is a
  /// contract failure. `start` seals; the queries below seal first.
  void seal();
  [[nodiscard]] std::span<const NodeId> successors(NodeId id);
  [[nodiscard]] std::uint32_t predecessor_count(NodeId id);
  [[nodiscard]] std::size_t edge_count();

  /// Clears the cancel flag and the kept exception: call before `start` and
  /// before anything that may `cancel` the coming run.
  void prepare_run() noexcept;
  /// Starts a run on `executor` and returns at once: `run_node` gets
  /// `node_context`, `complete` gets `completion_context`. An empty graph
  /// runs only the completion function, on a worker.
  void start(const Executor& executor, NodeFunction run_node, void* node_context, CompletionFunction complete,
             void* completion_context);
  /// Nodes that have not started are skipped. Safe from any thread.
  void cancel() noexcept { cancelled_.store(true, std::memory_order_release); }
  [[nodiscard]] bool cancel_requested() const noexcept { return cancelled_.load(std::memory_order_acquire); }

 private:
  struct NodeJob;
  struct StartJob;

  // Runs `first` and then, in the same task, one successor it made ready
  // (others are submitted), until none is left or the run has ended.
  void execute(NodeId first) noexcept;
  void submit(NodeId id);
  void record(std::exception_ptr error) noexcept;

  std::vector<Node> nodes_;
  // Edges as (before << 32 | after); after sealing sorted, deduplicated and
  // grouped by `before`, so that the low halves of a group are its successors.
  std::vector<std::uint64_t> edges_;
  std::vector<NodeId> successors_;
  std::vector<std::uint32_t> offsets_;       // nodes + 1 entries into successors_
  std::vector<std::uint32_t> predecessors_;  // count per node
  std::vector<NodeId> roots_;
  std::vector<NodeId> scratch_;  // the cycle check's work stack
  bool sealed_ = true;

  // Run state.
  std::unique_ptr<std::atomic<std::uint32_t>[]> pending_;
  std::size_t pending_capacity_ = 0;
  std::atomic<std::uint64_t> remaining_{0};
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> has_error_{false};
  std::exception_ptr error_;
  ExecutorData* executor_ = nullptr;
  NodeFunction run_node_ = nullptr;
  void* node_context_ = nullptr;
  CompletionFunction complete_ = nullptr;
  void* completion_context_ = nullptr;
};

}  // namespace vorlan
