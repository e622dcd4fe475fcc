// The parallel search for the documents whose resolved references point at
// a set of target nodes. Each candidate document (every registered one, or,
// with a document graph, the dependents of the targets' document) is tried
// in a task of its own under its reader lock: one linear pass over its
// reference records finds the first that hits a target, and a hit hands the
// document to the caller's scanner once. The scanner may report further
// nodes (for example the other nodes that stand for the same element);
// nodes never seen before start a search of their own, so every node is
// searched at most once and the search ends.
//
// Threads: the tasks are `Runtime` children of one `Executor::run_isolated`
// region: a joining worker runs only this search's tasks, never a build task
// that wants one of the documents exclusively while it holds a reader lock.
// The seen set is the only shared state (core's sharded set). The caller's
// frame outlives every task (`find_resolved` returns after the join).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <variant>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/documents/document_graph.hpp"
#include "basic_parser/documents/document_registry.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "core/function_ref.hpp"

namespace vorlan::ide::references {

using NodeSpan = std::span<const BasicAstNode* const>;

/// Where the candidate documents come from.
using DocumentsSource =
    std::variant<std::reference_wrapper<const DocumentGraph>, std::reference_wrapper<const Documents<BasicDocument>>>;

/// Reports further nodes, all of one document; empty spans and reports after
/// a stop request are ignored.
using Report = FunctionRef<void(NodeSpan nodes)>;

/// Called once per document that refers to a current target: the document
/// (under its reader lock), the index of its first referring record, its
/// number of records, the worker slot (-1 off the executor's workers) and
/// the report function.
using Scanner = FunctionRef<void(const BasicDocument& document, std::uint32_t first_reference,
                                 std::uint32_t reference_count, std::int64_t worker, Report report)>;

struct Params {
  Scanner scanner;
  std::stop_token stop;
};

/// Searches and returns when every scan has ended. Targets (and reported
/// spans) of more than one document are a contract failure; an empty target
/// span does nothing.
void find_resolved(const Executor& executor, DocumentsSource documents, NodeSpan targets, const Params& params);

}  // namespace vorlan::ide::references
