// `IncludeUseCaseUsage`: a use case usage that includes another.
#pragma once

#include "sysml.model/generated/types/use_case_usage.hpp"

namespace vorlan::sysml {

/// The metaclass `SysML::Systems::IncludeUseCaseUsage`.
class IncludeUseCaseUsage final : public UseCaseUsage, public PerformActionUsageMixin {
 public:
  using UseCaseUsage::UseCaseUsage;
  ~IncludeUseCaseUsage() override;

  /// The included use case: the target of the first reference subsetting
  /// (its last chaining feature when chained) when it is a use case usage,
  /// else null; the usage itself without reference subsetting.
  [[nodiscard]] const UseCaseUsage* use_case_included() const noexcept;
};

}  // namespace vorlan::sysml
