// The name search of the linker: which membership a single name denotes in
// a scope. The scope's own members first, then what it imports (entry by
// entry in the import stream's order), then its supertypes depth first,
// each supertype with its own members, imports and supertypes before the
// next sibling. The first match wins.
//
// Invariants:
// - No recursion: pending work is an explicit stack of steps, so deep
//   specialisation and import chains cost heap, not native stack.
// - One search state per reached element: an element is searched again
//   only with a strictly more permissive visibility, which ends cycles of
//   specialisations and imports.
// - The search only reads the model: the member-name index and redefinition
//   map are taken as they exist (`name_index()`, `derived_cache()`); a type
//   without them hides nothing and has no indexed member. Library documents
//   read by several slices at once are never written.
// - The states map, the steps and the redefinition-map slots keep their
//   storage from one lookup to the next; streams come from per-thread
//   caches. A warm lookup allocates nothing.
//
// Threads: one query per linker, used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>

#include "core/string_id.hpp"
#include "sysml.model/enums.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {

class Membership;
class RedefinitionMap;

class ScopeQuery {
 public:
  /// Admits or rejects a found member under the filter conditions of the
  /// imports it was reached through. Empty: everything is admitted.
  using Filter = std::function<bool(const Element&, std::span<Element* const>)>;

  struct SeedOptions {
    VisibilityKind minimum_visibility = VisibilityKind::Private;
    bool has_minimum_visibility = true;
    /// The start's own members and imports are not searched, only its
    /// supertypes (the target of a redefinition).
    bool skip_own_members = false;
    /// Members that a supertype redefines stay visible: nothing is hidden
    /// by a redefinition map (the last resort of a redefinition's target,
    /// which may name a member its general type has itself redefined).
    bool reach_redefined = false;
  };

  explicit ScopeQuery(Filter filter = {});
  ScopeQuery(Filter filter, const StringID& name, const Element& start, SeedOptions options);
  ScopeQuery(const ScopeQuery&) = delete;
  ScopeQuery& operator=(const ScopeQuery&) = delete;
  ~ScopeQuery();

  void set_filter(Filter filter) { filter_ = std::move(filter); }
  [[nodiscard]] const Filter& filter() const noexcept { return filter_; }

  /// A new name: the states map is emptied (its storage kept), the steps
  /// released, one scope step pushed for `start`.
  void seed(const StringID& name, const Element& start, SeedOptions options);
  /// Another scope for the same name: the states map stays, so elements
  /// already searched are not searched again at the same or a stricter
  /// visibility.
  void reseed(const Element& start, SeedOptions options);
  /// Steps until a membership is found or no step is left.
  [[nodiscard]] const Membership* run();
  /// Runs the top step; the membership it found, or null.
  [[nodiscard]] const Membership* step();
  /// Releases every step (streams back to their caches); name and states
  /// stay.
  void release_steps() noexcept;
  [[nodiscard]] bool empty() const noexcept { return steps_.empty(); }
  [[nodiscard]] const StringID& name() const noexcept { return name_; }
  /// The filter test of a found membership.
  [[nodiscard]] bool accepts(const Membership& membership) const;

  /// Forgets where namespaces keep their imports. The positions are kept
  /// from one lookup to the next (finding them walks the whole body, and a
  /// package's body is long; most scopes, types above all, import nothing),
  /// so they hold only while no namespace body changes: the worker forgets
  /// them at the start and the end of every run.
  void forget_namespaces() noexcept {
    import_rows_.clear();
    import_row_pool_.clear();
  }

  /// Elements reached since the last seeding (tests).
  [[nodiscard]] std::size_t states_size() const noexcept { return states_.size(); }

 private:
  struct StepOptions {
    std::uint8_t minimum_visibility = 0;
    bool has_minimum_visibility = false;
    bool include_implied = true;
    bool follow_imports = true;
    std::uint32_t redefinition_base = 0;
    [[nodiscard]] std::uint8_t effective() const noexcept { return has_minimum_visibility ? minimum_visibility : 0; }
  };
  enum class StepKind : std::uint8_t { Scope, Heritage, Imports, OpenImports, OpenHeritage };
  struct Step {
    // Made in place on the stack: a step holds two streams, which a
    // temporary would move and destroy once more per push.
    Step(StepKind step_kind, const Element* step_element, StepOptions step_options) noexcept
        : kind(step_kind), element(step_element), options(step_options) {}
    StepKind kind = StepKind::Scope;
    const Element* element = nullptr;
    StepOptions options;
    std::optional<Type::HeritageStream> heritage;
    std::optional<Namespace::ImportStream> imports;
  };
  struct SearchState {
    std::uint8_t visited_visibility = 0;
    bool visited = false;
    std::uint8_t best_visibility = 0;
    bool include_implied = false;
    const Membership* result = nullptr;
  };
  struct Visit {
    SearchState* state;
    bool visit_own;
    bool improved;
  };

  Visit record_visit(const Element& element, const StepOptions& options, bool skip);
  const Membership* visit_scope(const Element& element, StepOptions options);
  const Membership* open_imports(const Element& element, StepOptions options);
  const Membership* step_imports();
  const Membership* open_heritage(const Type& type, StepOptions options);
  const Membership* step_heritage();
  /// Whether a supertype of the heritage walk's start other than `general`
  /// records the query name as redefined from `general` (a sibling branch
  /// of a multiple specialisation redefines the member).
  [[nodiscard]] bool redefined_in_another_general(const Step& step, const Type::HeritageStream::Entry& entry,
                                                  const Type& general) const;
  // The membership indexed under the query name in `ns`, or null.
  [[nodiscard]] const Membership* find_own(const Element& ns) const noexcept;
  void pop_step() noexcept;

  StringID name_;
  std::vector<Step> steps_;
  boost::unordered_flat_map<const Element*, SearchState> states_;
  std::vector<const RedefinitionMap*> redefinition_maps_;
  /// Per namespace met: where its import and expose rows are, as a range
  /// of `import_row_pool_` (empty: it imports nothing).
  struct RowRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  boost::unordered_flat_map<const Element*, RowRange> import_rows_;
  /// The positions of `ns`'s import rows, found on first use.
  std::span<const std::uint32_t> import_rows_of(const Namespace& ns);
  std::vector<std::uint32_t> import_row_pool_;
  Filter filter_;
  bool skip_own_members_ = false;
  bool reach_redefined_ = false;
};

}  // namespace vorlan::sysml
