// Checks that several rules share: "at most one of these" over a related
// list (by relationship kind, by element kind, or over a feature's owned
// heritage of one exact kind), the pair visitors "not itself" and "not
// exactly one", the owning-type check of memberships, the comparison of two
// features' featuring types on per-thread sets, the reduction of a type list
// to its most specific types, and the conformance of a chained feature to
// the previous one.
//
// - Every report lies on an element owned by the checked element, so in the
//   validated document; related entries may point anywhere (helpers.hpp).
// - Messages given as text are the rules' own constant texts: they are used
//   as the whole message, never as a format string with user arguments.
// - Nothing here fails on a model: missing ends, unresolved references and
//   elements of unexpected kinds (models read from other formats) make a
//   check report nothing.
// - The only state beyond the stack is the calling thread's two type sets
//   (`borrow_type_sets`), empty between comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "basic_parser/diagnostic.hpp"
#include "sysml.model/containers.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_set.hpp"
#include "validation/context.hpp"

namespace vorlan::sysml {

/// What an "at most one" check says: the message of each extra entry, and
/// the noun of its related entry ("First {noun} declared here").
struct RelationshipMessage {
  ModelValidationContext context;
  std::string_view message;
  std::string_view noun;
};

/// Reports every relationship of `list` whose kind is in `kinds` after the
/// first one (`first` when given, else the first found), each with one
/// related entry at the first. Answers the first (null when none).
const Element* report_extra_relationships(const GenericRelatedElements& list, const RelationshipMessage& message,
                                          const KindSet& kinds, const Element* first = nullptr);
/// The same over the elements of a namespace's children, by element kind.
const Element* report_extra_elements(const GenericRelatedElements& children, const RelationshipMessage& message,
                                     const KindSet& kinds, const Element* first = nullptr);
/// Reports every owned heritage relationship of exactly `kind` after the
/// first: "At most one {noun} is allowed", under `code` (empty: the main
/// code), with "Previous {noun} here" at the first.
void report_extra_heritage_relationships(const Feature& feature, ModelValidationContext context, Types kind,
                                         std::string_view noun, DiagnosticCode code = std::string_view());

/// A pair visitor: reports `message` on every relationship whose related
/// element is `self`. Never stops the walk.
struct NotSelf {
  const Element* self;
  ModelValidationContext context;
  std::string_view message;

  void operator()(const Element& relationship, const Element& related) const;
};

namespace detail {
/// A pair visitor: the last relationship seen and how many were seen.
struct NotOneRelationship {
  const Element* last = nullptr;
  std::uint64_t count = 0;

  void operator()(const Element& relationship, const Element& /*related*/) noexcept {
    last = &relationship;
    ++count;
  }
};
}  // namespace detail

/// Reports `message` on the one relationship seen, when exactly one was.
void report_at_optional_element(const detail::NotOneRelationship& seen, ModelValidationContext context,
                                std::string_view message);

/// Reports `message` on `membership` when it has an owner whose kind is not
/// in `kinds`; a membership without owner passes.
void check_owning_type(const Element& membership, const KindSet& kinds, ModelValidationContext context,
                       std::string_view message);

/// A set of types by identity.
using TypeSet = boost::unordered_flat_set<const Type*>;
/// The calling thread's two sets, emptied. Never nested on one thread.
[[nodiscard]] std::pair<TypeSet&, TypeSet&> borrow_type_sets() noexcept;

struct FeaturingTypeComparison {
  std::uint64_t first_count = 0;
  std::uint64_t second_count = 0;
  /// The two collections are equal as sets.
  bool same = true;

  friend bool operator==(const FeaturingTypeComparison&, const FeaturingTypeComparison&) = default;
};
/// Adds the featuring types of `feature` to `set` (implied ones included,
/// featuring features not followed); with `variable_uses_owning_type`, a
/// variable feature adds only its owning type.
void insert_featuring_types(bool variable_uses_owning_type, const Feature& feature, TypeSet& set);
/// Compares the featuring types of two features on the thread's sets.
[[nodiscard]] FeaturingTypeComparison compare_featuring_types(const Feature& first, const Feature& second,
                                                              bool variable_uses_owning_type);

/// Keeps, in order and at the front, the types no other entry specializes;
/// shortens the list to them. Two entries of one type drop each other.
void most_specific_types(std::vector<const Type*>& types);
/// The same over a span, for lists with inline room: moves the kept
/// entries to the front and answers how many there are. Allocates nothing
/// for up to 64 entries.
[[nodiscard]] std::size_t most_specific_types(std::span<const Type*> types);

/// Reports `message` on `target_relationship` when `previous_type` does not
/// specialize every featuring type of `target_feature`: entries "Previous
/// chained feature here" (at the "target" field of `previous_relationship`,
/// when there is one), "Previous chained feature declared here" (at the
/// previous type's name, depth 1), and one "Because previous chained
/// feature does not conform to featuring type {}" per featuring type missed.
void check_featuring_type_conformance(const Element* previous_relationship, const Type& previous_type,
                                      ModelValidationContext context, const Element& target_relationship,
                                      const Feature& target_feature, std::string_view message);

}  // namespace vorlan::sysml
