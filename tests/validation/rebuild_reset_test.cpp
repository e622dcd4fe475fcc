// A built document whose state a caller (Python) wrote back to none: the
// next run drops the old model and builds the text again, like a changed
// document, and validates the new model only.
#include <gtest/gtest.h>

#include <shared_mutex>
#include <utility>
#include <vector>

#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "sema/pipeline.hpp"
#include "sysml.parser/build_model.hpp"
#include "validation/registration.hpp"

namespace vorlan::sysml {
namespace {

TEST(RebuildReset, ADocumentResetToNoneIsRebuiltAndValidated) {
  PipelineOptions options;
  add_validation_rules(options, nullptr);
  std::shared_ptr<Pipeline> pipeline = make_pipeline(options);
  Executor executor(1);
  SourceFileBuildOptions build;
  build.reporter = discarding_reporter();
  std::vector<basic_shared_document_t> documents{
      build_model_from_text<std::shared_mutex>("package A { part def X; part x : X; }", false, build)};
  documents.front().unsafe_get()->set_build_state(BuildState::none);
  ScheduleDocuments request;
  request.documents = documents;
  auto schedule = pipeline->schedule(request, ScheduleOptions{});
  ASSERT_TRUE(schedule.has_value());
  ExecutionResult result = executor.run(std::move(*schedule)).get();
  EXPECT_FALSE(result.exception);
  EXPECT_EQ(documents.front().unsafe_get()->build_state(), BuildState::Validated);
  ASSERT_EQ(result.diagnostics.size(), 1U);
  EXPECT_TRUE(result.diagnostics.front().parser.empty());
  result = ExecutionResult{};
  pipeline.reset();
  options = PipelineOptions{};
  EXPECT_EQ(collect_documents(std::move(documents), executor).collected, 1U);
}

}  // namespace
}  // namespace vorlan::sysml
