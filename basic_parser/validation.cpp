#include "basic_parser/validation.hpp"

#include "core/contract.hpp"

namespace vorlan {

ValidationRegistry::ValidationRegistry(const std::type_info& model_type, LinkFunction link)
    : model_type_(&model_type), link_(std::move(link)) {}

ValidationRegistry::~ValidationRegistry() = default;

std::shared_ptr<ValidationRule> ValidationRegistry::add(std::shared_ptr<ValidationRule> rule) {
  VORLAN_PRECONDITION(rule != nullptr);
  auto [it, inserted] = rules_.try_emplace(rule->code(), rule);
  if (inserted) order_.push_back(std::move(rule));
  return it->second;
}

std::shared_ptr<ValidationRule> ValidationRegistry::find(const StringID& code) const {
  const auto it = rules_.find(code);
  return it == rules_.end() ? nullptr : it->second;
}

void ValidationRegistry::collect(ValidationExecutor& executor) const {
  const ValidationTiming timing = executor.timing();
  if (timing == ValidationTiming::Never) return;
  for (const std::shared_ptr<ValidationRule>& rule : order_) {
    if (rule->timing() <= static_cast<std::uint8_t>(timing)) executor.add_rule(rule);
  }
}

SharedMutexRef ValidationRegistry::mutex() const noexcept { return SharedMutexRef::noop(); }

}  // namespace vorlan
