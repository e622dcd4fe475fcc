#include "sysml.model/types/type.hpp"

#include <algorithm>

#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

namespace {

FeatureDirectionKind swapped(FeatureDirectionKind direction) noexcept {
  switch (direction) {
    case FeatureDirectionKind::In:
      return FeatureDirectionKind::Out;
    case FeatureDirectionKind::Out:
      return FeatureDirectionKind::In;
    case FeatureDirectionKind::Inout:
      break;
  }
  return direction;
}

// The row index of the first Conjugation or PortConjugation of a heritage.
std::optional<std::size_t> conjugation_row(const GenericRelatedElements& heritage) noexcept {
  const auto kinds = heritage.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == Types::Conjugation || kinds[i] == Types::PortConjugation) return i;
  }
  return std::nullopt;
}

// The last chaining feature of a feature: the target of its last
// FeatureChaining when that is a feature.
std::optional<std::pair<Types, const Type*>> last_chained(const Type& feature) noexcept {
  const GenericRelatedElements& rows = feature.type_relationships_list();
  const auto kinds = rows.relationship_kinds();
  for (std::size_t i = kinds.size(); i-- > 0;) {
    if (kinds[i] != Types::FeatureChaining) continue;
    const Element* target = rows.elements()[i];
    if (target == nullptr || !class_kinds::Feature.contains(rows.element_kinds()[i])) return std::nullopt;
    return std::pair<Types, const Type*>{rows.element_kinds()[i], static_cast<const Type*>(target)};
  }
  return std::nullopt;
}

// An owned feature chain written in place of a general type stands for its
// last chained feature.
void follow_chain(const Element* relationship, Types relationship_kind, Types& kind, const Type*& target) noexcept {
  if (relationship_kind == Types::FeatureChaining || target == nullptr || !class_kinds::Feature.contains(kind)) return;
  if (target->parent_element() != relationship) return;
  if (const auto last = last_chained(*target)) {
    kind = last->first;
    target = last->second;
  }
}

}  // namespace

Type::~Type() = default;

detail::RelatedElements Type::heritage() noexcept { return {*this, heritage_, configs::heritage}; }
detail::RelatedElements Type::type_relationships() noexcept {
  return {*this, type_relationships_, configs::type_relationships};
}

// -- Flags ------------------------------------------------------------------------------

bool Type::is_abstract() const noexcept {
  return attribute(attribute::abstract) != 0 || attribute(attribute::variation) != 0;
}
void Type::set_abstract(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::abstract, value ? 1 : 0);
}
bool Type::is_sufficient() const noexcept {
  return kind_sets::always_sufficient.contains(type_id()) || is_sufficient_explicitly();
}
void Type::set_sufficient(bool value) noexcept {
  detail::check_writable(*this);
  set_attribute(attribute::sufficient, value ? 1 : 0);
}

// -- Heritage -------------------------------------------------------------------------------

const Element* Type::owned_conjugator() const noexcept {
  const auto row = conjugation_row(heritage_);
  return row ? heritage_.relationships()[*row] : nullptr;
}

template <typename Match>
bool Type::reaches(std::uint32_t options, const Match& match) const {
  if (match(*this)) return true;
  HeritageStream stream(*this, options);
  while (const auto entry = stream.next()) {
    if (entry->target != nullptr && match(*entry->target)) return true;
  }
  return false;
}

bool Type::conforms(const Type& other) const {
  return reaches(HeritageStream::all_options, [&](const Type& t) { return &t == &other; });
}
bool Type::specializes(const Type& other) const {
  return reaches(HeritageStream::include_implied | HeritageStream::skip_visited,
                 [&](const Type& t) { return &t == &other; });
}

namespace {
template <typename Segment>
bool matches(const Type& t, std::span<const Segment> segments) {
  if constexpr (std::is_same_v<Segment, std::string>) {
    // At most a few segments: views of the strings on the stack.
    std::array<std::string_view, 16> small{};
    if (segments.size() <= small.size()) {
      for (std::size_t i = 0; i < segments.size(); ++i) small[i] = segments[i];
      return t.matches_qualified_name(std::span<const std::string_view>(small.data(), segments.size()));
    }
    std::vector<std::string_view> views(segments.begin(), segments.end());
    return t.matches_qualified_name(std::span<const std::string_view>(views));
  } else {
    return t.matches_qualified_name(segments);
  }
}
}  // namespace

bool Type::conforms(std::span<const StringID> s) const {
  return reaches(HeritageStream::all_options, [&](const Type& t) { return matches(t, s); });
}
bool Type::conforms(std::span<const std::string_view> s) const {
  return reaches(HeritageStream::all_options, [&](const Type& t) { return matches(t, s); });
}
bool Type::conforms(std::span<const std::string> s) const {
  return reaches(HeritageStream::all_options, [&](const Type& t) { return matches(t, s); });
}
bool Type::specializes(std::span<const StringID> s) const {
  return reaches(HeritageStream::include_implied | HeritageStream::skip_visited,
                 [&](const Type& t) { return matches(t, s); });
}
bool Type::specializes(std::span<const std::string_view> s) const {
  return reaches(HeritageStream::include_implied | HeritageStream::skip_visited,
                 [&](const Type& t) { return matches(t, s); });
}
bool Type::specializes(std::span<const std::string> s) const {
  return reaches(HeritageStream::include_implied | HeritageStream::skip_visited,
                 [&](const Type& t) { return matches(t, s); });
}

std::optional<FeatureDirectionKind> Type::direction_of(const Feature& feature) const {
  const auto direction = feature.direction();
  if (!direction) return std::nullopt;
  const Type* owning = feature.owning_type();
  if (owning == nullptr || owning == this) return direction;
  HeritageStream stream(*this, HeritageStream::all_options);
  while (const auto entry = stream.next()) {
    if (entry->target == owning) return entry->conjugated ? swapped(*direction) : *direction;
  }
  return std::nullopt;
}

// -- Multiplicity ---------------------------------------------------------------------------

const MultiplicityRange* Type::owned_multiplicity_range() const noexcept {
  return declared_multiplicity_member().member_element();
}

const Element* Type::multiplicity() const noexcept {
  if (const auto* range = owned_multiplicity_range()) return range;
  if (document_ref().language() == sysml_language_id()) return nullptr;
  const auto kinds = children_list().relationship_kinds();
  const auto elements = children_list().elements();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!class_kinds::OwningMembership.contains(kinds[i]) || elements[i] == nullptr) continue;
    if (elements[i]->is<Multiplicity>()) return elements[i];
  }
  return nullptr;
}

// -- Inputs and outputs ---------------------------------------------------------------------

Visitable<const FeatureMembership, const Feature, filters::WithDirection> DirectedFeaturesView::visitable()
    const noexcept {
  // Without a type the walk is the empty one (traversal 6 visits nothing).
  return {type, type != nullptr ? mode : 6u, true, filters::WithDirection{direction}};
}

namespace {
DirectedFeaturesView conjugated_view(const Type& start, FeatureDirectionKind direction) {
  // Conjugations are few: a short list of the types passed finds cycles.
  std::array<const Type*, 16> passed_small{};
  std::vector<const Type*> passed_more;
  std::size_t count = 0;
  const auto seen = [&](const Type* t) {
    return std::find(passed_small.begin(), passed_small.begin() + std::min(count, passed_small.size()), t) !=
               passed_small.begin() + std::min(count, passed_small.size()) ||
           std::find(passed_more.begin(), passed_more.end(), t) != passed_more.end();
  };
  const auto pass = [&](const Type* t) {
    if (count < passed_small.size()) {
      passed_small[count] = t;
    } else {
      passed_more.push_back(t);
    }
    ++count;
  };
  const Type* t = &start;
  pass(t);
  while (true) {
    const auto row = conjugation_row(t->heritage_list());
    if (!row) break;
    const GenericRelatedElements& heritage = t->heritage_list();
    Types kind = heritage.element_kinds()[*row];
    const auto* target = static_cast<const Type*>(heritage.elements()[*row]);
    follow_chain(heritage.relationships()[*row], heritage.relationship_kinds()[*row], kind, target);
    if (target == nullptr) return DirectedFeaturesView{nullptr, 0x103, direction};
    direction = swapped(direction);
    t = target;
    if (seen(t)) break;
    pass(t);
  }
  return DirectedFeaturesView{t, 0x103, direction};
}
}  // namespace

DirectedFeaturesView Type::inputs() const { return conjugated_view(*this, FeatureDirectionKind::In); }
DirectedFeaturesView Type::outputs() const { return conjugated_view(*this, FeatureDirectionKind::Out); }
DirectedFeaturesView Type::owned_inputs() const noexcept { return {this, 0x3, FeatureDirectionKind::In}; }
DirectedFeaturesView Type::owned_outputs() const noexcept { return {this, 0x3, FeatureDirectionKind::Out}; }

// -- Derived cache --------------------------------------------------------------------------

RedefinitionMap& Type::ensure_derived_cache() {
  if (derived_cache_ == nullptr) {
    detail::check_writable(*this);
    // The model's only document class is Document<SysMLTraits>.
    derived_cache_ = &static_cast<SysMLDocument&>(generated_document()).new_redefinition_map();
  }
  return *derived_cache_;
}

// -- Element --------------------------------------------------------------------------------

void Type::do_reset() {
  heritage_.clear();
  type_relationships_.clear();
  clear_type_slots();
  if (derived_cache_ != nullptr) {
    static_cast<SysMLDocument&>(generated_document()).release_redefinition_map(*std::exchange(derived_cache_, nullptr));
  }
  Namespace::do_reset();
}

VisitAction Type::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(prefixes_list(), visitor) == VisitAction::Stop) return VisitAction::Stop;
  if (visit_heritage(visitor) == VisitAction::Stop) return VisitAction::Stop;
  return visit_body(visitor);
}

VisitAction Type::visit_heritage(AstNodeVisitor<Element>& visitor) const {
  if (visit_type_slots(visitor) == VisitAction::Stop) return VisitAction::Stop;
  if (detail::visit_rows(heritage_, visitor) == VisitAction::Stop) return VisitAction::Stop;
  return detail::visit_rows(type_relationships_, visitor);
}

// -- Heritage stream ------------------------------------------------------------------------

Type::HeritageStream::HeritageStream(const Type& type, std::uint32_t options) : impl_(TLCache<Impl>::borrow()) {
  Impl& s = *impl_;
  s.resolve_chains = (options & resolve_chains) != 0;
  s.include_implied = (options & include_implied) != 0;
  s.skip_visited = (options & skip_visited) != 0;
  s.frames.push_back(Frame{&type, 0, true, false, type.type_id()});
}

bool Type::HeritageStream::push_supertype(Types relationship_kind, const Element* relationship, Types target_kind,
                                          const Type* target, bool toggle) {
  Impl& s = *impl_;
  // A row without a target yields nothing (its reference is unresolved).
  if (target == nullptr) return false;
  if (s.skip_visited) {
    if (!s.visited.insert(target).second) return false;
  } else {
    // Without visit-once a cycle would never end: a type already on the
    // path is not entered again (a diamond's second path still is).
    for (const Frame& f : s.frames) {
      if (f.type == target) return false;
    }
  }
  const bool conjugated = s.frames.back().conjugated != toggle;
  s.frames.push_back(Frame{target, 0, true, conjugated, target_kind});
  // Written in place and handed out by address: a step copies no entry.
  Entry& e = s.entry;
  e.relationship_kind = relationship_kind;
  e.target_kind = target_kind;
  e.relationship = relationship;
  e.target = target;
  e.depth = static_cast<std::uint32_t>(s.frames.size() - 1);
  e.conjugated = conjugated;
  return true;
}

bool Type::HeritageStream::expand_top() {
  Impl& s = *impl_;
  const std::size_t top = s.frames.size() - 1;
  const Type& type = *s.frames[top].type;
  const GenericRelatedElements& heritage = type.heritage_list();
  // The columns once: a step reads a few rows of one list.
  const std::span<const Types> relationship_kinds = heritage.relationship_kinds();
  const std::span<const Types> element_kinds = heritage.element_kinds();
  const std::span<Element* const> relationships = heritage.relationships();
  const std::span<Element* const> elements = heritage.elements();
  const auto read = [&](std::size_t i, bool toggle) {
    const Types relationship_kind = relationship_kinds[i];
    const Element* relationship = relationships[i];
    Types kind = element_kinds[i];
    const auto* target = static_cast<const Type*>(elements[i]);
    if (s.resolve_chains) follow_chain(relationship, relationship_kind, kind, target);
    return push_supertype(relationship_kind, relationship, kind, target, toggle);
  };
  std::uint32_t position = s.frames[top].position;
  if (position == 0) {
    if (const auto row = conjugation_row(heritage)) {
      s.frames[top].active = false;
      return read(*row, true);
    }
  }
  while (position < relationship_kinds.size()) {
    const std::uint32_t i = position++;
    if (!s.include_implied && relationships[i]->is_implied()) break;
    s.frames[top].position = position;
    if (read(i, false)) return true;  // pushed a frame: `top` is no longer the top
  }
  s.frames[top].active = false;
  if (s.resolve_chains && class_kinds::Feature.contains(s.frames[top].kind)) {
    const GenericRelatedElements& rows = type.type_relationships_list();
    const auto kinds = rows.relationship_kinds();
    for (std::size_t i = kinds.size(); i-- > 0;) {
      if (kinds[i] != Types::FeatureChaining) continue;
      if (!class_kinds::Feature.contains(rows.element_kinds()[i])) break;
      return push_supertype(Types::FeatureChaining, rows.relationships()[i], rows.element_kinds()[i],
                            static_cast<const Type*>(rows.elements()[i]), false);
    }
  }
  return false;
}

const Type::HeritageStream::Entry* Type::HeritageStream::next() {
  Impl& s = *impl_;
  while (true) {
    while (!s.frames.empty() && !s.frames.back().active) s.frames.pop_back();
    if (s.frames.empty()) return nullptr;
    if (expand_top()) return &s.entry;
  }
}

void Type::HeritageStream::pop() noexcept {
  Impl& s = *impl_;
  if (!s.frames.empty()) s.frames.pop_back();
}

std::optional<std::pair<Types, const Type*>> Type::HeritageStream::next_supertype() {
  while (const auto entry = next()) {
    switch (entry->relationship_kind) {
      case Types::FeatureTyping:
      case Types::ConjugatedPortTyping:
        pop();
        return std::pair<Types, const Type*>{entry->target_kind, entry->target};
      case Types::Subsetting:
      case Types::Redefinition:
      case Types::ReferenceSubsetting:
      case Types::CrossSubsetting:
      case Types::FeatureChaining:
      case Types::Conjugation:
      case Types::PortConjugation:
        if (!class_kinds::Feature.contains(entry->target_kind)) pop();
        break;
      case Types::Specialization:
        if (!entry->relationship->is_implied() || !class_kinds::Feature.contains(entry->target_kind)) pop();
        break;
      default:
        pop();
        break;
    }
  }
  return std::nullopt;
}

}  // namespace vorlan::sysml

// -- Types views --------------------------------------------------------------------------------

namespace vorlan::sysml {

void TypesView::for_each_until(FunctionRef<bool(Types, const Type&)> callback) const {
  if (element == nullptr) return;
  Type::HeritageStream stream(*element->cast<Type>(), Type::HeritageStream::all_options);
  while (const auto found = stream.next_supertype()) {
    if (kinds.contains(found->first) && callback(found->first, *found->second)) return;
  }
}

const Type* TypesView::first() const {
  const Type* found = nullptr;
  for_each_until([&](Types, const Type& type) {
    found = &type;
    return true;
  });
  return found;
}

std::vector<const Type*> TypesView::collect() const {
  std::vector<const Type*> out;
  for_each_until([&](Types, const Type& type) {
    out.push_back(&type);
    return false;
  });
  return out;
}

}  // namespace vorlan::sysml
