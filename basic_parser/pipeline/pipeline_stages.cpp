#include "basic_parser/pipeline/pipeline_stages.hpp"

#include <algorithm>
#include <utility>

#include "core/contract.hpp"

namespace vorlan {

void PipelineStage::check_model(const BasicDocument& document) const {
  // The condition is spelled as the callers' contract reads.
  VORLAN_POSTCONDITION(document.model_type() == this->model_type());
}

void ParserStage::build_ast(BasicDocument& document, const SourceFileBuildOptions& options, std::stop_token token) {
  check_model(document);
  do_build_ast(document, options, std::move(token));
}

void IndexerStage::index(BasicDocument& document, std::stop_token token) {
  check_model(document);
  do_index(document, std::move(token));
}

void IndexerStage::invalidate(BasicDocument& document, std::stop_token token) {
  check_model(document);
  do_invalidate(document, std::move(token));
}

std::vector<DocumentID> DependencyScanStage::scan(const BasicDocument& document, std::stop_token token) {
  check_model(document);
  return do_scan(document, std::move(token));
}

void SemaStage::resolve(std::span<const Ref<BasicDocument>> documents, SemaReporter reporter, std::stop_token token) {
  // clang-format off
  VORLAN_POSTCONDITION(std::ranges::all_of( documents, [model = this->model_type()](Ref<BasicDocument> const &doc) -> bool { return doc->model_type() == model; }));
  // clang-format on
  do_resolve(documents, reporter, std::move(token));
}

void SemaStage::invalidate(BasicDocument& document, std::stop_token token) {
  check_model(document);
  do_invalidate(document, std::move(token));
}

void ValidationStage::collect_rules(ValidationExecutor& executor, std::stop_token token) {
  do_collect_rules(executor, std::move(token));
}

ErasedRef ValidationStage::validation_data() const {
  // Rules of a language without data of its own read this placeholder.
  static int placeholder = 0;
  return ErasedRef(placeholder);
}

SharedMutexRef ValidationStage::validation_data_mutex() const { return SharedMutexRef::noop(); }

void CacheStage::update(std::uint64_t generation, std::stop_token token) { do_update(generation, std::move(token)); }

}  // namespace vorlan
