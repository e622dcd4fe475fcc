// How one model build runs: where its diagnostics go and whether notes are
// attached. Shared by the source-file builder and the parse stage of the
// pipeline, so that a stage hands a build task's options to its builder
// as they are.
#pragma once

#include "basic_parser/diagnostic_reporter.hpp"

namespace vorlan {

/// How one build runs.
struct SourceFileBuildOptions {
  /// Where diagnostics go.
  DiagnosticReporter reporter = default_reporter();
  /// Collect the notes during the walks and attach them when the build ends
  /// (formatters need them).
  bool attach_comments = false;
};

}  // namespace vorlan
