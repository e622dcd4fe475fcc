// `MultiplicityRange`: a multiplicity with bounds. The bounds expressions
// come with the member slots; the class caches the bounds' values once they
// are known.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "sysml.model/generated/types/multiplicity.hpp"

namespace vorlan::sysml {

/// The metaclass `KerML::Kernel::MultiplicityRange`.
class MultiplicityRange final : public Multiplicity {
 public:
  /// The cached upper bound that stands for none (unbounded, "*").
  static constexpr std::int64_t no_upper_bound = std::numeric_limits<std::int64_t>::max();

  using Multiplicity::Multiplicity;

  [[nodiscard]] std::int64_t cached_lower_bound() const noexcept { return lower_; }
  /// None for an unbounded range.
  [[nodiscard]] std::optional<std::int64_t> cached_upper_bound() const noexcept {
    return upper_ == no_upper_bound ? std::nullopt : std::optional<std::int64_t>(upper_);
  }
  void set_cached_bounds(std::int64_t lower, std::optional<std::int64_t> upper) noexcept {
    lower_ = lower;
    upper_ = upper.value_or(no_upper_bound);
  }

  /// Forgets the cached bounds, then Element's reset.
  void do_reset() override;

 private:
  std::int64_t lower_ = 0;
  std::int64_t upper_ = no_upper_bound;
};

}  // namespace vorlan::sysml
