// `Type`: the namespace that can be specialised, the base of classifiers,
// features, definitions and usages. It adds its heritage (specialisations
// and conjugations, explicit ones first, implied ones after), its other type
// relationships, the multiplicity slot, the derived cache that semantic
// analysis fills, the type-level flags and the walks over supertypes.
//
// Invariants:
// - Every walk over supertypes goes through `HeritageStream`, whose state
//   comes from a per-thread cache: warm walks allocate nothing.
// - The derived cache comes from the document's arena and goes back to its
//   free set on reset, so an editor session reusing types does not grow it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "sysml.model/redefinition_map.hpp"
#include "sysml.model/types_view.hpp"
#include "sysml.model/types/namespace.hpp"

namespace vorlan::sysml {

class MultiplicityRange;
class Specialization;
class Feature;
class FeatureMembership;
class Unioning;
class Intersecting;
class Differencing;
class Disjoining;

/// A type and the direction its inputs or outputs are read with; `type` is
/// null when a conjugation led nowhere.
struct DirectedFeaturesView {
  const Type* type = nullptr;
  std::uint32_t mode = 0;
  FeatureDirectionKind direction = FeatureDirectionKind::In;
  /// The walk the visit driver makes (empty without a type).
  [[nodiscard]] Visitable<const FeatureMembership, const Feature, filters::WithDirection> visitable() const noexcept;
};

class Type : public Namespace {
 public:
  using Namespace::Namespace;
  ~Type() override;

  // -- Lists ----------------------------------------------------------------------

  [[nodiscard]] const GenericRelatedElements& heritage_list() const noexcept { return heritage_; }
  [[nodiscard]] const GenericRelatedElements& type_relationships_list() const noexcept { return type_relationships_; }
  [[nodiscard]] GenericRelatedElements& heritage_list_mut() noexcept { return heritage_; }
  [[nodiscard]] GenericRelatedElements& type_relationships_list_mut() noexcept { return type_relationships_; }
  [[nodiscard]] detail::RelatedElements heritage() noexcept;
  [[nodiscard]] detail::RelatedElements heritage_mut() noexcept { return heritage(); }
  [[nodiscard]] detail::RelatedElements type_relationships() noexcept;
  [[nodiscard]] detail::RelatedElements type_relationships_mut() noexcept { return type_relationships(); }

  // -- Flags ----------------------------------------------------------------------

  /// The abstract bit or the variation bit: a variation is abstract.
  [[nodiscard]] bool is_abstract() const noexcept;
  [[nodiscard]] bool is_abstract_explicitly() const noexcept { return attribute(attribute::abstract) != 0; }
  void set_abstract(bool value) noexcept;
  /// Connection, allocation and interface definitions always; else the flag.
  [[nodiscard]] bool is_sufficient() const noexcept;
  [[nodiscard]] bool is_sufficient_explicitly() const noexcept { return attribute(attribute::sufficient) != 0; }
  void set_sufficient(bool value) noexcept;

  // -- Heritage -----------------------------------------------------------------------

  /// The heritage holds a Conjugation or PortConjugation.
  [[nodiscard]] bool is_conjugated() const noexcept { return owned_conjugator() != nullptr; }
  /// The first Conjugation or PortConjugation of the heritage.
  [[nodiscard]] const Element* owned_conjugator() const noexcept;
  /// The type is `other` or reaches it through its heritage, feature chains
  /// followed (`conforms`) or not (`specializes`); implied relationships
  /// count.
  [[nodiscard]] bool conforms(const Type& other) const;
  [[nodiscard]] bool specializes(const Type& other) const;
  /// The same against a qualified name (segments from the root).
  [[nodiscard]] bool conforms(std::span<const StringID> segments) const;
  [[nodiscard]] bool conforms(std::span<const std::string_view> segments) const;
  [[nodiscard]] bool conforms(std::span<const std::string> segments) const;
  [[nodiscard]] bool specializes(std::span<const StringID> segments) const;
  [[nodiscard]] bool specializes(std::span<const std::string_view> segments) const;
  [[nodiscard]] bool specializes(std::span<const std::string> segments) const;
  /// The feature's direction as seen from this type: swapped once per
  /// conjugation on the way to the feature's owning type; none when the
  /// feature has no direction or its owner is no supertype.
  [[nodiscard]] std::optional<FeatureDirectionKind> direction_of(const Feature& feature) const;

  // -- Multiplicity -------------------------------------------------------------------

  [[nodiscard]] const MultiplicityRange* owned_multiplicity_range() const noexcept;
  /// The owned range; in KerML documents also the first owned Multiplicity
  /// of the body.
  [[nodiscard]] const Element* multiplicity() const noexcept;

  // -- Inputs and outputs ---------------------------------------------------------------

  /// The features of the type (owned and inherited) read in, after
  /// following conjugations (each swaps the direction).
  [[nodiscard]] DirectedFeaturesView inputs() const;
  [[nodiscard]] DirectedFeaturesView outputs() const;
  [[nodiscard]] DirectedFeaturesView owned_inputs() const noexcept;
  [[nodiscard]] DirectedFeaturesView owned_outputs() const noexcept;

  // -- Derived cache --------------------------------------------------------------------

  [[nodiscard]] const RedefinitionMap* derived_cache() const noexcept { return derived_cache_; }
  [[nodiscard]] RedefinitionMap* derived_cache_mut() noexcept { return derived_cache_; }
  /// The cache, taken from the document's arena when missing (writes).
  RedefinitionMap& ensure_derived_cache();

  // -- Element ------------------------------------------------------------------------

  void do_reset() override;
  VisitAction visit_children(AstNodeVisitor<Element>& visitor) const override;
  /// The multiplicity slot, the heritage, the type relationships.
  virtual VisitAction visit_heritage(AstNodeVisitor<Element>& visitor) const;

  // -- Heritage stream ------------------------------------------------------------------

  /// The supertypes of a type, depth first and pre-order.
  class HeritageStream {
   public:
    /// Option bits.
    static constexpr std::uint32_t resolve_chains = 1;
    static constexpr std::uint32_t include_implied = 2;
    static constexpr std::uint32_t skip_visited = 4;
    static constexpr std::uint32_t all_options = resolve_chains | include_implied | skip_visited;

    struct Entry {
      Types relationship_kind{};
      Types target_kind{};
      const Element* relationship = nullptr;
      const Type* target = nullptr;
      /// 1 for a direct supertype, one more per level.
      std::uint32_t depth = 0;
      /// An odd number of conjugations lies on the path from the root.
      bool conjugated = false;
    };
    struct Frame {
      const Type* type = nullptr;
      std::uint32_t position = 0;
      bool active = true;
      bool conjugated = false;
      Types kind{};
    };
    struct Impl {
      std::vector<Frame> frames;
      boost::unordered_flat_set<const Element*> visited;
      /// The entry `next` answered last.
      Entry entry;
      bool resolve_chains = false;
      bool include_implied = false;
      bool skip_visited = false;
      void clear() noexcept {
        frames.clear();
        visited.clear();
      }
    };

    HeritageStream(const Type& type, std::uint32_t options);
    /// The next supertype entry, or null at the end. The entry lives in the
    /// stream's state until the next call of `next`.
    [[nodiscard]] const Entry* next();
    /// Drops the frame of the entry just returned: its supertypes are skipped.
    void pop() noexcept;
    /// The typing walk: the types of a feature (typings and conjugated port
    /// typings, followed through subsettings, redefinitions and chains).
    [[nodiscard]] std::optional<std::pair<Types, const Type*>> next_supertype();

   private:
    // Each answers whether it wrote the next entry (and pushed its frame).
    bool expand_top();
    bool push_supertype(Types relationship_kind, const Element* relationship, Types target_kind, const Type* target,
                        bool toggle);
    Borrowed<Impl> impl_;
  };

  /// A stream with chains resolved, skip visited, and implied relationships
  /// as asked.
  [[nodiscard]] static HeritageStream heritage_stream(const Type& type, bool include_implied) {
    return {type, HeritageStream::resolve_chains | HeritageStream::skip_visited |
                      (include_implied ? HeritageStream::include_implied : 0u)};
  }

#include "sysml.model/generated/members/type.inc"

 private:
  template <typename Match>
  [[nodiscard]] bool reaches(std::uint32_t options, const Match& match) const;

  GenericRelatedElements heritage_;
  GenericRelatedElements type_relationships_;
  RedefinitionMap* derived_cache_ = nullptr;
};

}  // namespace vorlan::sysml
