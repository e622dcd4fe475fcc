// `MultiplicityRange`: a multiplicity with bounds. The bounds expression
// (one expression, or a ".." operator expression of the two) sits in the
// member slot; semantic analysis evaluates it and caches the bounds here,
// which the validation rules read.
//
// Invariants:
// - The cached bounds are signed 64-bit values; the largest one stands for
//   an unbounded upper bound ("*"), so it never reads back as a number.
//   Bounds from literals (unsigned) go through `cached_bounds_from`, which
//   refuses what does not fit, never through a cast.
// - The has-cached-bounds bit (A6.6) says whether the cache holds values;
//   a reset clears it with the cache.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "sysml.model/generated/types/multiplicity.hpp"

namespace vorlan::sysml {

/// Cached bounds: the lower bound and the upper bound, none when unbounded.
struct CachedBounds {
  std::int64_t lower = 0;
  std::optional<std::int64_t> upper;

  friend bool operator==(const CachedBounds&, const CachedBounds&) noexcept = default;
};

/// The bound expressions of a range, lower first; either may be empty.
using MultiplicityBounds = std::array<const Expression*, 2>;

/// The metaclass `KerML::Kernel::MultiplicityRange`.
class MultiplicityRange final : public Multiplicity {
 public:
  /// The cached upper bound that stands for none (unbounded, "*").
  static constexpr std::int64_t no_upper_bound = std::numeric_limits<std::int64_t>::max();

  using Multiplicity::Multiplicity;
  ~MultiplicityRange() override;

  /// The member of the bounds slot when it is an expression, else null.
  [[nodiscard]] const Expression* bounds_expression() const noexcept { return bounds_expression_member().member_element(); }

  /// The bound expressions as written, before any evaluation: the two
  /// arguments of a ".." expression (its input parameters' values, or the
  /// parameters themselves when they are expressions; {none, it} when it
  /// has one argument only), any other expression as the upper bound alone ({none, it}:
  /// "[5]", "[*]"); {none, none} without a bounds expression.
  [[nodiscard]] MultiplicityBounds bounds() const;
  [[nodiscard]] const Expression* lower_bound() const { return bounds()[0]; }
  [[nodiscard]] const Expression* upper_bound() const { return bounds()[1]; }

  [[nodiscard]] bool has_cached_bounds() const noexcept { return attribute(attribute::has_cached_bounds) != 0; }
  [[nodiscard]] std::int64_t cached_lower_bound() const noexcept { return lower_; }
  /// None for an unbounded range.
  [[nodiscard]] std::optional<std::int64_t> cached_upper_bound() const noexcept {
    return upper_ == no_upper_bound ? std::nullopt : std::optional<std::int64_t>(upper_);
  }
  [[nodiscard]] CachedBounds cached_bounds() const noexcept { return {lower_, cached_upper_bound()}; }
  /// Stores the bounds (an upper bound of `no_upper_bound` reads back as
  /// none) and sets has-cached-bounds.
  void set_cached_bounds(std::int64_t lower, std::optional<std::int64_t> upper) noexcept;
  void set_cached_bounds(const CachedBounds& bounds) noexcept { set_cached_bounds(bounds.lower, bounds.upper); }
  /// Lower 0, upper unbounded, has-cached-bounds cleared.
  void reset_cached_bounds() noexcept;

  /// The checking twin for unsigned bounds (literal values): the bounds as
  /// stored, or none when the lower bound exceeds the largest signed value
  /// or a finite upper bound reaches it (it would read back as unbounded).
  [[nodiscard]] static std::optional<CachedBounds> cached_bounds_from(std::uint64_t lower,
                                                                      std::optional<std::uint64_t> upper) noexcept;

  /// Empties the bounds slot and forgets the cached bounds, then the
  /// feature's reset.
  void do_reset() override;
  /// The bounds membership, then the body.
  VisitAction visit_body(AstNodeVisitor<Element>& visitor) const override;

#include "sysml.model/generated/members/multiplicity_range.inc"

 private:
  std::int64_t lower_ = 0;
  std::int64_t upper_ = no_upper_bound;
};

}  // namespace vorlan::sysml
