#include "basic_parser/pipeline/task_graph.hpp"

#include <algorithm>
#include <utility>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/executor_data.hpp"
#include "core/contract.hpp"

namespace vorlan {

namespace {
constexpr TaskGraph::NodeId edge_before(std::uint64_t edge) noexcept { return static_cast<TaskGraph::NodeId>(edge >> 32); }
constexpr TaskGraph::NodeId edge_after(std::uint64_t edge) noexcept {
  return static_cast<TaskGraph::NodeId>(edge & 0xFFFFFFFFU);
}
}  // namespace

struct TaskGraph::NodeJob {
  TaskGraph* graph;
  NodeId id;
  void operator()() const noexcept { graph->execute(id); }
};

struct TaskGraph::StartJob {
  TaskGraph* graph;

  void operator()() const noexcept {
    TaskGraph& g = *graph;
    NodeId first = no_node;
    for (NodeId root : g.roots_) {
      if (first == no_node) {
        first = root;
      } else {
        g.submit(root);
      }
    }
    // Drops the count that kept the run open while the roots went out. It is
    // the last one only for an empty graph; otherwise `first` still counts.
    if (g.remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      g.complete_(g.completion_context_, g.error_);
      return;
    }
    g.execute(first);
  }
};

void TaskGraph::clear() noexcept {
  nodes_.clear();
  edges_.clear();
  sealed_ = false;
}

void TaskGraph::reserve(std::size_t nodes, std::size_t edges) {
  nodes_.reserve(nodes);
  offsets_.reserve(nodes + 1);
  predecessors_.reserve(nodes);
  roots_.reserve(nodes);
  edges_.reserve(edges);
  successors_.reserve(edges);
}

TaskGraph::NodeId TaskGraph::add(std::uint8_t kind, std::uint32_t payload) {
  VORLAN_PRECONDITION(nodes_.size() < no_node);
  nodes_.push_back(Node{kind, payload});
  sealed_ = false;
  return static_cast<NodeId>(nodes_.size() - 1);
}

void TaskGraph::precede(NodeId before, NodeId after) {
  VORLAN_CHECK_INDEX(before, nodes_.size());
  VORLAN_CHECK_INDEX(after, nodes_.size());
  VORLAN_PRECONDITION(before != after);
  edges_.push_back(std::uint64_t{before} << 32 | after);
  sealed_ = false;
}

const TaskGraph::Node& TaskGraph::node(NodeId id) const {
  VORLAN_CHECK_INDEX(id, nodes_.size());
  return nodes_[id];
}

void TaskGraph::set_payload(NodeId id, std::uint32_t payload) {
  VORLAN_CHECK_INDEX(id, nodes_.size());
  nodes_[id].payload = payload;
}

void TaskGraph::seal() {
  if (sealed_) return;
  const std::size_t n = nodes_.size();
  // Group the successors by their predecessor (a counting sort, stable).
  offsets_.assign(n + 1, 0);
  for (std::uint64_t edge : edges_) ++offsets_[edge_before(edge) + 1];
  for (std::size_t i = 0; i < n; ++i) offsets_[i + 1] += offsets_[i];
  successors_.resize(edges_.size());
  predecessors_.assign(offsets_.begin(), offsets_.end() - 1);  // used as write cursors here
  for (std::uint64_t edge : edges_) successors_[predecessors_[edge_before(edge)]++] = edge_after(edge);
  // Drop repeated edges group by group, compacting towards the front. Most
  // groups were added in order and are sorted already.
  std::uint32_t write = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t begin = offsets_[i];
    const std::uint32_t end = offsets_[i + 1];
    auto first = successors_.begin() + begin;
    auto last = successors_.begin() + end;
    if (!std::is_sorted(first, last)) std::sort(first, last);
    offsets_[i] = write;
    for (auto it = first; it != last; ++it) {
      if (it != first && *it == *(it - 1)) continue;
      successors_[write++] = *it;
    }
  }
  offsets_[n] = write;
  successors_.resize(write);
  predecessors_.assign(n, 0);
  for (NodeId after : successors_) ++predecessors_[after];
  roots_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    if (predecessors_[i] == 0) roots_.push_back(static_cast<NodeId>(i));
  }
  // A cycle would leave its nodes waiting forever: check that a topological
  // walk reaches every node (Kahn; pending_ holds the counts meanwhile).
  if (pending_capacity_ < n) {
    pending_ = std::make_unique<std::atomic<std::uint32_t>[]>(n);
    pending_capacity_ = n;
  }
  for (std::size_t i = 0; i < n; ++i) pending_[i].store(predecessors_[i], std::memory_order_relaxed);
  std::size_t reached = roots_.size();
  std::vector<NodeId>& stack = scratch_;
  stack.assign(roots_.begin(), roots_.end());
  while (!stack.empty()) {
    const NodeId id = stack.back();
    stack.pop_back();
    for (std::uint32_t k = offsets_[id]; k < offsets_[id + 1]; ++k) {
      const NodeId next = successors_[k];
      if (pending_[next].fetch_sub(1, std::memory_order_relaxed) == 1) {
        stack.push_back(next);
        ++reached;
      }
    }
  }
  VORLAN_POSTCONDITION_MSG(reached == n, "the task graph has a cycle");
  sealed_ = true;
}

std::span<const TaskGraph::NodeId> TaskGraph::successors(NodeId id) {
  seal();
  VORLAN_CHECK_INDEX(id, nodes_.size());
  return {successors_.data() + offsets_[id], successors_.data() + offsets_[id + 1]};
}

std::uint32_t TaskGraph::predecessor_count(NodeId id) {
  seal();
  VORLAN_CHECK_INDEX(id, nodes_.size());
  return predecessors_[id];
}

std::size_t TaskGraph::edge_count() {
  seal();
  return successors_.size();
}

void TaskGraph::prepare_run() noexcept {
  cancelled_.store(false, std::memory_order_relaxed);
  has_error_.store(false, std::memory_order_relaxed);
  error_ = nullptr;
}

void TaskGraph::start(const Executor& executor, NodeFunction run_node, void* node_context, CompletionFunction complete,
                      void* completion_context) {
  VORLAN_PRECONDITION(run_node != nullptr && complete != nullptr);
  seal();
  const std::size_t n = nodes_.size();
  for (std::size_t i = 0; i < n; ++i) pending_[i].store(predecessors_[i], std::memory_order_relaxed);
  executor_ = &executor.data();
  run_node_ = run_node;
  node_context_ = node_context;
  complete_ = complete;
  completion_context_ = completion_context;
  // One count per node, and one held by the start task until every root has
  // been handed out.
  remaining_.store(n + 1, std::memory_order_relaxed);
  // The submission publishes everything above to the worker.
  executor_->submit(StartJob{this});
}

void TaskGraph::submit(NodeId id) { executor_->submit(NodeJob{this, id}); }

void TaskGraph::record(std::exception_ptr error) noexcept {
  bool expected = false;
  if (has_error_.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) error_ = std::move(error);
  cancelled_.store(true, std::memory_order_release);
}

void TaskGraph::execute(NodeId first) noexcept {
  NodeId current = first;
  while (current != no_node) {
    if (!cancelled_.load(std::memory_order_acquire)) {
      try {
        run_node_(node_context_, current, nodes_[current]);
      } catch (...) {
        record(std::current_exception());
      }
    }
    NodeId next = no_node;
    for (std::uint32_t k = offsets_[current]; k < offsets_[current + 1]; ++k) {
      const NodeId successor = successors_[k];
      if (pending_[successor].fetch_sub(1, std::memory_order_acq_rel) != 1) continue;
      if (next == no_node) {
        next = successor;
      } else {
        submit(successor);
      }
    }
    // `current` is done. When this was the last count the run is over and
    // nothing below may touch the graph but the completion; otherwise `next`
    // (if any) still counts, so the graph stays ours while we run it.
    if (remaining_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      complete_(completion_context_, error_);
      return;
    }
    current = next;
  }
}

}  // namespace vorlan
