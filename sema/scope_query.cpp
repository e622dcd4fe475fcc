#include "sema/scope_query.hpp"

#include <algorithm>
#include <utility>

#include "core/contract.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/redefinition_map.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/relationship.hpp"

namespace vorlan::sysml {

namespace {

constexpr auto protected_level = std::to_underlying(VisibilityKind::Protected);
constexpr auto public_level = std::to_underlying(VisibilityKind::Public);

std::uint8_t visibility_of(const Membership& membership) noexcept {
  return std::to_underlying(membership.visibility());
}

bool is_namespace(const Element& element) noexcept { return class_kinds::Namespace.contains(element.type_id()); }
bool is_type(const Element& element) noexcept { return class_kinds::Type.contains(element.type_id()); }

}  // namespace

ScopeQuery::ScopeQuery(Filter filter) : filter_(std::move(filter)) {}

ScopeQuery::ScopeQuery(Filter filter, const StringID& name, const Element& start, SeedOptions options)
    : filter_(std::move(filter)) {
  seed(name, start, options);
}

ScopeQuery::~ScopeQuery() { release_steps(); }

void ScopeQuery::seed(const StringID& name, const Element& start, SeedOptions options) {
  name_ = name;
  states_.clear();  // keeps the buckets
  reseed(start, options);
}

void ScopeQuery::reseed(const Element& start, SeedOptions options) {
  release_steps();
  redefinition_maps_.clear();
  steps_.emplace_back(StepKind::Scope, &start,
                      StepOptions{std::to_underlying(options.minimum_visibility), options.has_minimum_visibility,
                                  true, true, 0});
  skip_own_members_ = options.skip_own_members;
  reach_redefined_ = options.reach_redefined;
}

void ScopeQuery::release_steps() noexcept { steps_.clear(); }

void ScopeQuery::pop_step() noexcept { steps_.pop_back(); }

const Membership* ScopeQuery::run() {
  while (!steps_.empty()) {
    if (const Membership* found = step()) return found;
  }
  return nullptr;
}

const Membership* ScopeQuery::step() {
  VORLAN_PRECONDITION(!steps_.empty());
  Step& top = steps_.back();
  switch (top.kind) {
    case StepKind::Scope: {
      const Element* element = top.element;
      const StepOptions options = top.options;
      pop_step();
      return visit_scope(*element, options);
    }
    case StepKind::OpenImports: {
      const Element* element = top.element;
      const StepOptions options = top.options;
      pop_step();
      return open_imports(*element, options);
    }
    case StepKind::OpenHeritage: {
      const Element* element = top.element;
      const StepOptions options = top.options;
      pop_step();
      return open_heritage(static_cast<const Type&>(*element), options);
    }
    case StepKind::Imports:
      return step_imports();
    case StepKind::Heritage:
      return step_heritage();
  }
  VORLAN_UNREACHABLE();
}

bool ScopeQuery::accepts(const Membership& membership) const {
  if (!filter_) return true;
  const Element* member = membership.member_element();
  if (member == nullptr || is_placeholder(*member)) return true;
  for (const Step& step : steps_) {
    if (step.kind != StepKind::Imports || !step.imports) continue;
    if (!filter_(*member, step.imports->filters())) return false;
  }
  return true;
}

ScopeQuery::Visit ScopeQuery::record_visit(const Element& element, const StepOptions& options, bool skip) {
  const std::uint8_t v = options.effective();
  auto [it, inserted] = states_.try_emplace(&element);
  SearchState& state = it->second;
  if (inserted) {
    state = SearchState{v, !skip, v, options.include_implied, nullptr};
    return {&state, !skip, true};
  }
  const bool visit_own = !skip && (!state.visited || v < state.visited_visibility);
  const bool improved = v < state.best_visibility;
  if (improved) {
    state.best_visibility = v;
    state.include_implied = options.include_implied;
  }
  if (visit_own) {
    state.visited_visibility = v;
    state.visited = true;
  }
  return {&state, visit_own, improved};
}

const Membership* ScopeQuery::find_own(const Element& ns) const noexcept {
  if (!is_namespace(ns)) return nullptr;
  const Element* found = static_cast<const Namespace&>(ns).find_member(name_);
  if (found == nullptr || !class_kinds::Membership.contains(found->type_id())) return nullptr;
  return static_cast<const Membership*>(found);
}

const Membership* ScopeQuery::visit_scope(const Element& element, StepOptions options) {
  const Visit visit = record_visit(element, options, skip_own_members_);
  // `record_visit` may rehash: read the state through the pointer only
  // before the next insertion.
  if (const Membership* cached = visit.state->result; cached != nullptr && accepts(*cached)) return cached;
  if (!visit.visit_own && !visit.improved) return nullptr;
  if (visit.improved && is_type(element)) {
    StepOptions heritage = options;
    if (options.has_minimum_visibility && options.minimum_visibility == 0) heritage.minimum_visibility = protected_level;
    heritage.follow_imports = true;
    heritage.redefinition_base = 0;
    steps_.emplace_back(StepKind::OpenHeritage, &element, heritage);
  }
  if (!visit.visit_own) return nullptr;
  skip_own_members_ = false;
  const Membership* found = find_own(element);
  if (options.follow_imports) {
    steps_.emplace_back(StepKind::OpenImports, &element,
                        StepOptions{options.minimum_visibility, options.has_minimum_visibility, true, true, 0});
  }
  if (found == nullptr) return nullptr;
  if (options.has_minimum_visibility && visibility_of(*found) < options.minimum_visibility) return nullptr;
  states_.find(&element)->second.result = found;
  return accepts(*found) ? found : nullptr;
}

std::span<const std::uint32_t> ScopeQuery::import_rows_of(const Namespace& ns) {
  const auto [known, inserted] = import_rows_.try_emplace(&ns);
  if (inserted) {
    const auto kinds = ns.children_list().relationship_kinds();
    const auto first = static_cast<std::uint32_t>(import_row_pool_.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      if (kind_sets::import_or_expose.contains(kinds[i])) import_row_pool_.push_back(static_cast<std::uint32_t>(i));
    }
    known->second = RowRange{first, static_cast<std::uint32_t>(import_row_pool_.size()) - first};
  }
  const RowRange rows = known->second;
  return {import_row_pool_.data() + rows.first, rows.count};
}

const Membership* ScopeQuery::open_imports(const Element& element, StepOptions options) {
  if (!is_namespace(element)) return nullptr;
  const auto& ns = static_cast<const Namespace&>(element);
  if (import_rows_of(ns).empty()) return nullptr;  // an empty stream
  const std::uint32_t stream_options = filter_ ? Namespace::ImportStream::collect_filters : 0;
  Step& step = steps_.emplace_back(StepKind::Imports, &element, options);
  const Namespace::ImportStream::RowSource source{this, [](void* self, const Namespace& reached) {
                                                    return static_cast<ScopeQuery*>(self)->import_rows_of(reached);
                                                  }};
  step.imports.emplace(ns, source, stream_options);
  return step_imports();
}

const Membership* ScopeQuery::step_imports() {
  while (true) {
    Step& step = steps_.back();
    const StepOptions options = step.options;
    const std::optional<Namespace::ImportStream::Entry> entry = step.imports->next();
    if (!entry) {
      pop_step();
      return nullptr;
    }
    const Namespace::ImportStream::Node& node = entry->node;
    if (options.has_minimum_visibility && std::to_underlying(node.visibility) < options.minimum_visibility) continue;
    const Element& target = *node.target;
    const StepOptions inner{public_level, !node.import_all, !node.recursive, false, 0};
    if (is_namespace(target)) return visit_scope(target, inner);
    VORLAN_PRECONDITION_MSG(class_kinds::Membership.contains(target.type_id()),
                            "An import entry is neither a namespace nor a membership");
    const auto& membership = static_cast<const Membership&>(target);
    for (const bool short_name : {false, true}) {
      const std::optional<StringID> name = detail::member_name_of(membership, short_name);
      if (name && *name == name_) return &membership;
    }
    if (node.recursive) {
      // The visit may push steps above this one: the walk resumes from the
      // stack, never from a reference into it.
      if (const Element* member = membership.member_element(); member != nullptr && is_namespace(*member)) {
        return visit_scope(*member, inner);
      }
    }
  }
}

const Membership* ScopeQuery::open_heritage(const Type& type, StepOptions options) {
  options.redefinition_base = static_cast<std::uint32_t>(redefinition_maps_.size());
  const std::uint32_t stream_options =
      Type::HeritageStream::resolve_chains | (options.include_implied ? Type::HeritageStream::include_implied : 0U);
  Step& step = steps_.emplace_back(StepKind::Heritage, &type, options);
  step.heritage.emplace(type, stream_options);
  redefinition_maps_.push_back(skip_own_members_ ? nullptr : type.derived_cache());
  skip_own_members_ = false;
  return step_heritage();
}

bool ScopeQuery::redefined_in_another_general(const Step& step, const Type::HeritageStream::Entry& entry,
                                              const Type& general) const {
  const auto& start = static_cast<const Type&>(*step.element);
  // A single chain of supertypes puts every map that could hide the member
  // on the walk's path, which the walk has consulted already.
  if (entry.depth == 1) {
    std::size_t direct = 0;
    for (const Element* target : start.heritage_list().elements()) {
      if (target != nullptr && class_kinds::Type.contains(target->type_id()) && ++direct > 1) break;
    }
    if (direct <= 1) return false;
  }
  Type::HeritageStream others(start, Type::HeritageStream::resolve_chains | Type::HeritageStream::skip_visited |
                                         (step.options.include_implied ? Type::HeritageStream::include_implied : 0U));
  while (const Type::HeritageStream::Entry* other = others.next()) {
    const Type* supertype = other->target;
    if (supertype == nullptr || supertype == &general || is_placeholder(*supertype)) continue;
    if (const RedefinitionMap* map = supertype->derived_cache(); map != nullptr && map->contains(name_, &general)) {
      return true;
    }
  }
  return false;
}

const Membership* ScopeQuery::step_heritage() {
  while (true) {
    Step& step = steps_.back();
    const StepOptions options = step.options;
    const std::uint32_t base = options.redefinition_base;
    const Type::HeritageStream::Entry* entry = step.heritage->next();
    if (entry == nullptr) {
      pop_step();
      redefinition_maps_.resize(base);
      return nullptr;
    }
    if (!options.include_implied && entry->relationship != nullptr && entry->relationship->is_implied()) {
      step.heritage->pop();
      continue;
    }
    redefinition_maps_.resize(base + entry->depth);
    const Type* general = entry->target;
    if (general == nullptr || is_placeholder(*general)) continue;
    bool hidden = false;
    for (std::size_t slot = redefinition_maps_.size(); !reach_redefined_ && slot-- > base;) {
      const RedefinitionMap* map = redefinition_maps_[slot];
      if (map != nullptr && map->contains(name_, general)) {
        hidden = true;
        break;
      }
    }
    if (hidden) {
      step.heritage->pop();
      continue;
    }
    // The general type's own redefinitions hide what lies above it.
    redefinition_maps_.push_back(general->derived_cache());
    const Visit visit = record_visit(*general, options, false);
    if (const Membership* cached = visit.state->result; cached != nullptr && accepts(*cached)) {
      step.heritage->pop();
      return cached;
    }
    if (!visit.improved) step.heritage->pop();
    if (!visit.visit_own) continue;
    const Membership* found = find_own(*general);
    if (found != nullptr && !reach_redefined_ && redefined_in_another_general(step, *entry, *general)) {
      // Another supertype of the walk's start redefines the member: it is
      // no inherited member of the start, and the redefining one is found
      // through that supertype instead.
      step.heritage->pop();
      continue;
    }
    // The imports of the general type are searched before the walk goes on;
    // pushing may move the steps, so `step` is not used after this.
    steps_.emplace_back(StepKind::OpenImports, general, options);
    if (found == nullptr) return nullptr;
    if (options.has_minimum_visibility && options.minimum_visibility > visibility_of(*found)) return nullptr;
    states_.find(general)->second.result = found;
    if (accepts(*found)) return found;
    return nullptr;
  }
}

}  // namespace vorlan::sysml
