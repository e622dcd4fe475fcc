#include "sema/evaluator.hpp"

namespace vorlan::sysml::sema {

const std::shared_ptr<const Evaluator>& null_evaluator() {
  // Never destroyed: pipelines released during static destruction may
  // still hold it.
  static const auto* const evaluator = new std::shared_ptr<const Evaluator>(std::make_shared<NullEvaluator>());
  return *evaluator;
}

}  // namespace vorlan::sysml::sema
