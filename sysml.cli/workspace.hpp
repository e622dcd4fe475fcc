// What the batch commands build on: an executor, the configuration, the
// documents of the standard library, external libraries and the project,
// and a pipeline with the standard-library cache and the validation rules.
//
// Documents are in the order their resources scheduled them (standard
// library, package manager, include patterns, project; within a resource the
// scan's order), whichever worker read each file, so two runs over the same
// files build in the same order.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/pipeline/pipeline.hpp"
#include "sysml.cli/options.hpp"

namespace vorlan::sysml::cli {

struct CliWorkspace {
  std::shared_ptr<Executor> executor;
  std::shared_ptr<Pipeline> pipeline;
  std::vector<basic_shared_document_t> documents;
  /// The number of project documents loaded.
  std::size_t project_documents = 0;

  CliWorkspace() = default;
  CliWorkspace(CliWorkspace&&) noexcept = default;
  CliWorkspace& operator=(CliWorkspace&&) noexcept = default;
  /// Releases the documents through the collector (they link to each other).
  ~CliWorkspace();
};

/// Turns the loaded configuration (empty when none was found) into the
/// resources to load; runs once, on the calling thread.
using MakeResources = std::function<WorkspaceResources(const std::optional<conf::Result>& config)>;

/// The workspace, or the exit code: 3 when the configuration cannot be
/// loaded or names a malformed pattern (the message on `env.err`), 1 when a
/// source cannot be read ("Loading sources failed, aborting.").
[[nodiscard]] std::expected<CliWorkspace, int> initialize_cli_workspace(conf::CrashTelemAction action,
                                                                        const MakeResources& make_resources,
                                                                        const ParseOptions& options, Env& env);

/// The build of all the workspace's documents, or, when the pipeline
/// refuses it, "Could not schedule build: {}" on `env.err` and none.
[[nodiscard]] std::optional<Schedule> schedule_workspace(const CliWorkspace& workspace, ScheduleOptions options,
                                                         Env& env);

}  // namespace vorlan::sysml::cli
