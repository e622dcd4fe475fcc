#include "sysml.model/types/include_use_case_usage.hpp"

#include "sysml.model/types/detail/lookups.hpp"

namespace vorlan::sysml {

IncludeUseCaseUsage::~IncludeUseCaseUsage() = default;

const UseCaseUsage* IncludeUseCaseUsage::use_case_included() const noexcept {
  return static_cast<const UseCaseUsage*>(detail::referenced_target(*this, class_kinds::UseCaseUsage));
}

}  // namespace vorlan::sysml
