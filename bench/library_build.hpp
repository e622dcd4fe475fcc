#pragma once
// The schedule of one whole-library build, as the benchmarks that build the
// library run it.

#include <span>
#include <stdexcept>
#include <utility>

#include "basic_parser/pipeline/pipeline.hpp"

namespace vorlan::bench {

/// Schedules `documents` up to `cutoff`, validating standard-library
/// documents too (the library is what is built). A refused schedule ends
/// the benchmark with its message.
inline Schedule schedule_library_build(Pipeline& pipeline, Schedule previous,
                                       std::span<const basic_shared_document_t> documents, BuildState cutoff) {
  ScheduleDocuments request;
  request.documents = documents;
  ScheduleOptions options;
  options.cutoff = cutoff;
  options.validation_tier = DocumentTier::StandardLibrary;
  auto schedule = pipeline.schedule(std::move(previous), request, std::move(options));
  if (!schedule) throw std::runtime_error(schedule.error().message);
  return std::move(*schedule);
}

}  // namespace vorlan::bench
