// The cache of standard-library elements that semantic analysis,
// validation, the interpreter and the bindings consult instead of resolving
// library names again and again: 447 optional references (31 named
// entries, 175 metaclasses, 183 implicit supertypes, 39 operator functions,
// 19 enumeration literals) and a completeness flag.
//
// Entries are found once and kept: an update looks only for the entries
// still empty, so a cache filled before the library was fully indexed
// completes itself later, and a complete cache looks up nothing.
//
// Ownership: every entry holds one count on its element's document, so the
// cache keeps the library documents it refers to alive. It does not keep
// their models: a model release tells the cache's holder
// (`SharedCache`), which takes the write lock and `invalidate`s that
// document's entries before the elements are reset.
//
// Threads: `Cached` has no lock. Readers may share it; `update` and
// `invalidate` need exclusive access. The pipeline keeps it in a
// `SharedCache`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string_view>

#include "basic_parser/ast/model_release.hpp"
#include "basic_parser/ast/node_ref.hpp"
#include "basic_parser/ast/static_index.hpp"
#include "sysml.model/enum_conversions.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_set.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.stdlib/implicit_specializations.hpp"

namespace vorlan::sysml::stdlib {

/// The named entries: accessor, entry class, qualified-name segments.
#define VORLAN_STDLIB_NAMED_ENTRIES(X)                                                              \
  X(anything, Type, "Base", "Anything")                                                             \
  X(ordered_collection, Type, "Collections", "OrderedCollection")                                   \
  X(array, Type, "Collections", "Array")                                                            \
  X(self_reference, Feature, "Base", "Anything", "self")                                            \
  X(that, Feature, "Base", "things", "that")                                                        \
  X(this_, Feature, "Occurrences", "Occurrence", "this")                                            \
  X(collection_elements, Feature, "Collections", "Collection", "elements")                          \
  X(array_dimensions, Feature, "Collections", "Array", "dimensions")                                \
  X(scalar_value, Type, "ScalarValues", "ScalarValue")                                              \
  X(boolean, Type, "ScalarValues", "Boolean")                                                       \
  X(string, Type, "ScalarValues", "String")                                                         \
  X(numerical_value, Type, "ScalarValues", "NumericalValue")                                        \
  X(number, Type, "ScalarValues", "Number")                                                         \
  X(complex, Type, "ScalarValues", "Complex")                                                       \
  X(real, Type, "ScalarValues", "Real")                                                             \
  X(rational, Type, "ScalarValues", "Rational")                                                     \
  X(integer, Type, "ScalarValues", "Integer")                                                       \
  X(natural, Type, "ScalarValues", "Natural")                                                       \
  X(positive, Type, "ScalarValues", "Positive")                                                     \
  X(metadata_annotated_element, Feature, "Metaobjects", "Metaobject", "annotatedElement")           \
  X(metaobject, Type, "Metaobjects", "Metaobject")                                                  \
  X(tensor_quantity_value, Type, "Quantities", "TensorQuantityValue")                               \
  X(tensor_measurement_reference, Type, "MeasurementReferences", "TensorMeasurementReference")      \
  X(measurement_unit_conversion, Feature, "MeasurementReferences", "MeasurementUnit", "unitConversion") \
  X(unit_conversion, Type, "MeasurementReferences", "UnitConversion")                               \
  X(unit_conversion_factor, Feature, "MeasurementReferences", "UnitConversion", "conversionFactor") \
  X(unit_conversion_reference, Feature, "MeasurementReferences", "UnitConversion", "referenceUnit") \
  X(unit_prefix, Type, "MeasurementReferences", "UnitPrefix")                                       \
  X(unit_prefix_factor, Feature, "MeasurementReferences", "UnitPrefix", "conversionFactor")         \
  X(semantic_metadata, Type, "Metaobjects", "SemanticMetadata")                                     \
  X(semantic_metadata_base_type, Feature, "Metaobjects", "SemanticMetadata", "baseType")

/// The enumeration-literal groups: accessor stem, enumeration, entry class,
/// the enumeration type's qualified-name segments.
#define VORLAN_STDLIB_LITERAL_GROUPS(X)                                                                     \
  X(visibility_kind, VisibilityKind, Feature, "KerML", "Root", "VisibilityKind")                           \
  X(feature_direction_kind, FeatureDirectionKind, Feature, "KerML", "Core", "FeatureDirectionKind")        \
  X(portion_kind, PortionKind, EnumerationUsage, "SysML", "Systems", "PortionKind")                        \
  X(requirement_constraint_kind, RequirementConstraintKind, EnumerationUsage, "SysML", "Systems",         \
    "RequirementConstraintKind")                                                                             \
  X(state_subaction_kind, StateSubactionKind, EnumerationUsage, "SysML", "Systems", "StateSubactionKind") \
  X(transition_feature_kind, TransitionFeatureKind, EnumerationUsage, "SysML", "Systems",                 \
    "TransitionFeatureKind")                                                                                 \
  X(trigger_kind, TriggerKind, EnumerationUsage, "SysML", "Systems", "TriggerKind")

/// The qualified name of a library element: its segments, raw as declared.
using QualifiedNameView = std::span<const std::string_view>;

// Static names: no cache needed.
#define VORLAN_STDLIB_DECLARE_NAME(accessor, cls, ...) \
  [[nodiscard]] QualifiedNameView accessor##_qualified_name() noexcept;
VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_STDLIB_DECLARE_NAME)
#undef VORLAN_STDLIB_DECLARE_NAME
#define VORLAN_STDLIB_DECLARE_TYPE_NAME(stem, E, cls, ...) \
  [[nodiscard]] QualifiedNameView stem##_type_qualified_name() noexcept;
VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_STDLIB_DECLARE_TYPE_NAME)
#undef VORLAN_STDLIB_DECLARE_TYPE_NAME

/// The three-segment names of the 175 metaclasses, by kind
/// ("KerML", "Core", "Type").
[[nodiscard]] std::span<const std::array<std::string_view, 3>> metaclass_qualified_names() noexcept;
/// The library function of an operator: "[" of BaseFunctions, "select" of
/// ControlFunctions for ".?"; empty for a value of 39 or more.
[[nodiscard]] QualifiedNameView operator_function_qualified_name(Operator op) noexcept;

/// Entry counts.
inline constexpr std::size_t named_entry_count = 31;
inline constexpr std::size_t literal_entry_count = 19;
inline constexpr std::size_t cache_entry_count =
    named_entry_count + kind_count + implicit_supertype_count + operator_count + literal_entry_count;
static_assert(cache_entry_count == 447);

/// How the cache finds a library element: a non-owning callable (context
/// and function) given the qualified name and the kinds the entry takes;
/// it answers an element of one of those kinds, or empty.
class Lookup {
 public:
  using Function = OptionalNodeRef<Element> (*)(void* context, QualifiedNameView name, const KindSet& kinds);

  Lookup(void* context, Function function) noexcept : context_(context), function_(function) {}
  template <typename F>
    requires std::is_invocable_r_v<OptionalNodeRef<Element>, F&, QualifiedNameView, const KindSet&>
  static Lookup of(F& f) noexcept {
    return Lookup(static_cast<void*>(std::addressof(f)), [](void* c, QualifiedNameView name, const KindSet& kinds) {
      return OptionalNodeRef<Element>((*static_cast<F*>(c))(name, kinds));
    });
  }
  OptionalNodeRef<Element> operator()(QualifiedNameView name, const KindSet& kinds) const {
    return function_(context_, name, kinds);
  }

 private:
  void* context_;
  Function function_;
};

/// The lookup through a static index: the first segment is the first symbol
/// under that name (a membership; its member element), each further segment
/// a member found in the current namespace's name index; the result only
/// when its kind is in `kinds`. An empty name is a contract failure.
[[nodiscard]] OptionalNodeRef<Element> lookup_in_index(const StaticIndex<SysMLTraits>& index, QualifiedNameView name,
                                                       const KindSet& kinds);

class Cached {
 public:
  using MetaclassRef = OptionalNodeRef<Metaclass, MetadataDefinition>;

  /// The empty cache.
  Cached() noexcept = default;
  explicit Cached(Lookup lookup) { (void)update(lookup); }
  explicit Cached(const StaticIndex<SysMLTraits>& index) { (void)update(index); }
  Cached(const Cached&) = delete;
  Cached& operator=(const Cached&) = delete;
  /// Drops the count of every entry.
  ~Cached();

  /// Looks for every empty entry; answers the completeness flag. A
  /// complete cache answers true at once.
  bool update(Lookup lookup);
  bool update(const StaticIndex<SysMLTraits>& index);
  [[nodiscard]] bool all_complete() const noexcept { return complete_; }
  /// Empties every entry of the document (dropping their counts) and clears
  /// the completeness flag, so that the next update looks for them again.
  /// Answers how many entries were emptied.
  std::size_t invalidate(const BasicDocument& document);

  // -- Named entries ----------------------------------------------------------
#define VORLAN_STDLIB_ACCESSOR(accessor, cls, ...)                       \
  [[nodiscard]] OptionalNodeRef<cls> accessor() const noexcept {         \
    return OptionalNodeRef<cls>(static_cast<cls*>(named_[NamedIndex::accessor])); \
  }
  VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_STDLIB_ACCESSOR)
#undef VORLAN_STDLIB_ACCESSOR

  // -- Metaclasses --------------------------------------------------------------
  [[nodiscard]] std::span<const MetaclassRef, kind_count> metaclasses() const noexcept { return metaclasses_; }
  /// The entry of a kind; 175 or more is a contract failure.
  [[nodiscard]] MetaclassRef metaclass(Types kind) const noexcept;
  /// For outside integers: empty when out of range.
  [[nodiscard]] std::optional<MetaclassRef> metaclass_checked(std::uint64_t kind) const noexcept;

  // -- Implicit supertypes ------------------------------------------------------
  [[nodiscard]] std::span<const OptionalNodeRef<Type>, implicit_supertype_count> implicit_supertypes() const noexcept {
    return supertypes_;
  }
  /// The entry of the supertype of (kind, role): empty when the table has
  /// none or it was not found. Fatal on out-of-range arguments.
  [[nodiscard]] OptionalNodeRef<Type> implicit_supertype_for(Types type, ImplicitSpecializationKind kind) const noexcept;
  /// For outside integers: empty when either is out of range.
  [[nodiscard]] std::optional<OptionalNodeRef<Type>> implicit_supertype_for_checked(std::uint64_t type,
                                                                                   std::uint64_t kind) const noexcept;

  // -- Operator functions -------------------------------------------------------
  [[nodiscard]] std::span<const OptionalNodeRef<Function>, operator_count> operator_functions() const noexcept {
    return operators_;
  }
  /// The function of an operator; 39 or more is a contract failure.
  [[nodiscard]] OptionalNodeRef<Function> operator_function_for(Operator op) const noexcept;
  /// For outside integers: empty when out of range.
  [[nodiscard]] std::optional<OptionalNodeRef<Function>> operator_function_for_checked(
      std::uint64_t op) const noexcept;

  // -- Enumeration literals -----------------------------------------------------
  // Plural: the group's entries; singular: the entry of a value, empty
  // beyond the group's last value.
#define VORLAN_STDLIB_LITERALS(stem, E, cls, ...)                                                     \
  [[nodiscard]] std::span<const OptionalNodeRef<cls>> stem##s() const noexcept { return stem##s_; } \
  [[nodiscard]] OptionalNodeRef<cls> stem(E value) const noexcept {                                   \
    const auto i = static_cast<std::size_t>(value);                                                   \
    return i < stem##s_.size() ? stem##s_[i] : OptionalNodeRef<cls>();                               \
  }
  VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_STDLIB_LITERALS)
#undef VORLAN_STDLIB_LITERALS

  /// Non-empty entries.
  [[nodiscard]] std::size_t entry_count() const noexcept;

 private:
  struct NamedIndex {
    enum : std::size_t {
#define VORLAN_STDLIB_INDEX(accessor, ...) accessor,
      VORLAN_STDLIB_NAMED_ENTRIES(VORLAN_STDLIB_INDEX)
#undef VORLAN_STDLIB_INDEX
    };
  };
  /// Calls `f(entry&)` on every entry of every group.
  template <typename F>
  void for_each_entry(F&& f);

  std::array<Element*, named_entry_count> named_{};
  std::array<MetaclassRef, kind_count> metaclasses_{};
  std::array<OptionalNodeRef<Type>, implicit_supertype_count> supertypes_{};
  std::array<OptionalNodeRef<Function>, operator_count> operators_{};
#define VORLAN_STDLIB_GROUP(stem, E, cls, ...) \
  std::array<OptionalNodeRef<cls>, EnumTexts<E>::names.size()> stem##s_{};
  VORLAN_STDLIB_LITERAL_GROUPS(VORLAN_STDLIB_GROUP)
#undef VORLAN_STDLIB_GROUP
  bool complete_ = false;
};

/// A non-owning handle to a cache, for callers that keep a pointer.
class CachedRef {
 public:
  explicit CachedRef(const Cached& cache) noexcept : cache_(&cache) {}
  [[nodiscard]] const Cached& operator*() const noexcept { return *cache_; }
  [[nodiscard]] const Cached* operator->() const noexcept { return cache_; }

 private:
  const Cached* cache_;
};

/// The cache as a pipeline shares it: the cache behind a reader/writer lock
/// (readers take `read()`, updates `write()`), subscribed to model releases
/// so that a released library document loses its entries under the write
/// lock before its elements are reset.
class SharedCache {
 public:
  SharedCache();
  SharedCache(const SharedCache&) = delete;
  SharedCache& operator=(const SharedCache&) = delete;
  ~SharedCache() = default;

  /// The cache under the shared lock.
  class ReadGuard {
   public:
    const Cached& operator*() const noexcept { return *cache_; }
    const Cached* operator->() const noexcept { return cache_; }

   private:
    friend class SharedCache;
    ReadGuard(const Cached& cache, std::shared_mutex& mutex) : cache_(&cache), lock_(mutex) {}
    const Cached* cache_;
    std::shared_lock<std::shared_mutex> lock_;
  };
  /// The cache under the exclusive lock.
  class WriteGuard {
   public:
    Cached& operator*() const noexcept { return *cache_; }
    Cached* operator->() const noexcept { return cache_; }

   private:
    friend class SharedCache;
    WriteGuard(Cached& cache, std::shared_mutex& mutex) : cache_(&cache), lock_(mutex) {}
    Cached* cache_;
    std::unique_lock<std::shared_mutex> lock_;
  };

  [[nodiscard]] ReadGuard read() const { return ReadGuard(cache_, mutex_); }
  [[nodiscard]] WriteGuard write() { return WriteGuard(cache_, mutex_); }
  /// The lock itself, for holders that keep readers in step with a longer
  /// span of work (validation holds it shared while its rules run).
  [[nodiscard]] std::shared_mutex& mutex() const noexcept { return mutex_; }
  /// The cache without a lock: for pointers kept across reads (a rule's
  /// validation data), read only while `mutex()` is held shared.
  [[nodiscard]] const Cached& unlocked() const noexcept { return cache_; }

 private:
  static void on_model_release(void* self, BasicDocument& document) noexcept;

  mutable std::shared_mutex mutex_;
  Cached cache_;
  ModelReleaseSubscription subscription_;  // last: ends first
};

}  // namespace vorlan::sysml::stdlib
