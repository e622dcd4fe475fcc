// The interpreter behind analysis's evaluator seam: the `Evaluator` of
// `sema/evaluator.hpp` over the interpreter's `CompilerEvaluator`. It lives
// here, in the first layer that sees both (analysis and the interpreter are
// siblings that never include each other), and whoever builds a pipeline
// for real models (the `check` command, the server) injects it through
// `PipelineOptions::evaluator`.
//
// Threads: the pipeline's workers call it concurrently. A compiler serves
// one run at a time, so each call borrows one from a small pool (created on
// demand, at most one per concurrent caller, kept for reuse).
#pragma once

#include <memory>

#include "sema/evaluator.hpp"

namespace vorlan::sysml::cli {

/// A new compiler-backed evaluator.
[[nodiscard]] std::shared_ptr<const sema::Evaluator> make_interpreter_evaluator();

}  // namespace vorlan::sysml::cli
