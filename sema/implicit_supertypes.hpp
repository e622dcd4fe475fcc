// Implicit supertypes: every type specialises, by its kind and its place in
// the model, one or more standard-library types or features ("a part owned
// by a part subsets `Items::Item::subparts`"). The roles an element takes
// are its general-type list; each role names, through the (kind, role)
// table of `sysml.stdlib/`, one cached library element, and that element
// becomes the target of an implied Specialization, Subclassification,
// Subsetting or Redefinition owned by the element.
//
// Invariants:
// - Everything created here lives in the analysed element's own document
//   and carries the implied mark and the `resolved` state; the reset of the
//   document removes it again (`reset_all_references`).
// - `mark_implied_relationship` always sets the validation-ignored mark;
//   `finish_implied` sets it only when the adding step asks for it.
// - Library elements come from the standard-library cache only, never from
//   a lookup that would write a foreign document; a missing one is one
//   "implicit-supertype" diagnostic per element that needs it.
// - The general-type list is fixed-capacity (12) and the lookups keep their
//   entries inline: the common path allocates only the new relationships.
//
// Threads: run on the worker's thread over the slice's locked documents;
// the cache is read-only (its shared lock is held by the caller).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <boost/container/static_vector.hpp>

#include "sema/linker.hpp"
#include "sysml.model/generated/types.hpp"
#include "sysml.stdlib/implicit_specializations.hpp"

namespace vorlan::sysml {

class Element;
class Type;
class Feature;
class Relationship;
class Redefinition;

namespace sema {

using stdlib::ImplicitSpecializationKind;
using stdlib::ImplicitSupertype;

/// One role of an element with the relationship it asks for: `Types{}`
/// (Element, value 0) for the default of the element's metaclass, else
/// Subsetting or Redefinition. As one 16-bit value the role is the low byte.
struct GeneralType {
  ImplicitSpecializationKind kind{};
  Types relationship{};

  friend bool operator==(const GeneralType&, const GeneralType&) = default;
};
static_assert(sizeof(GeneralType) == 2);

/// The roles of one element; no rule gives more than nine.
using GeneralTypes = boost::container::static_vector<GeneralType, 12>;

/// What the semantic steps of one element run with: the analysis context
/// and the position of the element's document in the slice (diagnostics are
/// addressed by it).
struct RuleContext {
  const SemaContext& sema;
  std::uint32_t document = 0;
};

/// The redundancy step of `add_implicit_supertypes` (drop a role whose
/// library element another role's element specialises, by the generated
/// relation) is on by default; tests of a relation suspected wrong switch
/// it off. Process-wide.
void set_prune_redundant_supertypes(bool on) noexcept;
[[nodiscard]] bool prune_redundant_supertypes() noexcept;

/// The default relationship kind of an implicit specialisation of an
/// element of `kind`: Specialization (Type), Subclassification (the
/// classifiers), Redefinition (PayloadFeature), Subsetting (other features).
[[nodiscard]] Types default_implicit_relationship(Types kind) noexcept;

/// The interned diagnostic source "vorlan" shared by semantic analysis.
[[nodiscard]] const StringID& sema_source();

/// Marks a relationship analysis added: implied, `resolved`, registered in
/// the redefinition map when a Redefinition, ignored by validation.
void mark_implied_relationship(Relationship& relationship);
/// The same, with the ignored mark only when `ignored`.
void finish_implied(Relationship& relationship, bool ignored);

/// The Redefinition of `redefined` in the feature's heritage: the existing
/// one, else a new implied one (marked by `mark_implied_relationship`).
Redefinition& add_implied_redefinition(Feature& feature, Feature& redefined);

/// The table's library element for (element kind, role); "internal-error"
/// "{}.{} has no implicit supertype assigned." and none when empty.
[[nodiscard]] std::optional<ImplicitSupertype> implicit_supertype_or_report(Type& element, GeneralType entry,
                                                                            const RuleContext& context);

/// The cached library element `index`, or none after reporting
/// "Could not find implicit supertype {}.{} ('{}') - {}." with the reason
/// and the top-level elements of the name's first segment as related
/// information.
[[nodiscard]] Type* lookup_implicit_supertype(Type& element, ImplicitSupertype index, ImplicitSpecializationKind kind,
                                              const RuleContext& context);

/// The implied relationship from `element` to `supertype` for the role:
/// nothing when redundant (the supertype is the element, already a direct
/// target, or specialised already), "implicit-supertype" "Invalid implicit
/// supertype {}.{}, expected {} but got {} ('{}')." when the library element
/// has the wrong metaclass. Answers the relationship created, or null.
Relationship* specialize_implicitly(Type& element, Type& supertype, GeneralType entry, const RuleContext& context);

/// Adds the implied specialisations of the list (self check for library
/// features, redundancy step, lookup, creation).
void add_implicit_supertypes(Type& element, std::span<const GeneralType> list, const RuleContext& context);
/// One entry: no self check, no redundancy step.
void add_implicit_supertype(Type& element, GeneralType entry, const RuleContext& context);

// -- Roles by kind and context --------------------------------------------------

/// The first role of an element (the default kind of its metaclass in its
/// context).
[[nodiscard]] ImplicitSpecializationKind default_implicit_kind(const Type& element);
/// The whole list of the element's kind; empty for kinds without one (and
/// for flow ends, trigger accept actions and transition payloads).
[[nodiscard]] GeneralTypes general_types_of(const Type& element);

// Context predicates of the rules (false when something needed is absent).
[[nodiscard]] bool typed_by_structure(const Type& element) noexcept;
[[nodiscard]] bool typed_by_class(const Type& element) noexcept;
[[nodiscard]] bool typed_by_data_type(const Type& element) noexcept;
[[nodiscard]] bool is_binary_type(const Type& element) noexcept;
[[nodiscard]] bool is_binary_connector(const Type& element) noexcept;

// -- The per-kind rules ------------------------------------------------------------

/// The semantic rules of an element that has just been resolved, by the
/// recipe of its kind (the `semantics_*` kind sets): supertypes (none for a
/// conjugated type), implied redefinitions, the implicit name of a feature
/// and the closing featurings; a Redefinition made outside the parser is
/// registered. The 58 kinds without rules are left alone.
void apply_semantics(Element& element, const RuleContext& context);

/// The last step of every usage: the featurings of its kind (connector,
/// transition succession or variant), then the implied variability stored
/// as the usage's variable flag.
void finish_usage(Feature& usage);

/// Removes every implied relationship the element's heritage and type
/// relationships hold (the reset's part of what analysis added).
void remove_implied_relationships(Type& type);

}  // namespace sema
}  // namespace vorlan::sysml
