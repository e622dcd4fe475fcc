// Name distinguishability: top-level names across the documents of a build,
// and member names within a namespace and along a type's heritage.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "sema/linker.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "validation/generated/rule_docs.hpp"
#include "validation/helpers.hpp"
#include "validation/kerml_core_rules.hpp"

namespace vorlan::sysml {

namespace {

/// An entry at the name of `element` for `name` (the field the name was
/// declared in), in the element's document.
std::optional<DiagnosticRelatedInformation> entry_at_name(const Element& element, const StringID& name,
                                                          std::string message, std::uint8_t depth) {
  std::optional<DiagnosticRelatedInformation> entry = related_entry(element, std::move(message), depth);
  if (entry) entry->segment = declared_name_segment(element, name);
  return entry;
}

/// The element that bears a membership's names: the membership itself for
/// an alias, its member otherwise.
const Element* name_bearer(Types kind, const Element& membership, const Element* member) noexcept {
  return kind == Types::Membership ? &membership : member;
}

// ---------------------------------------------------------------------------
// Owned and inherited member names

/// A clash to report: the earlier membership, the name, the reporting one.
struct Shadowing {
  const Element* earlier = nullptr;
  StringID name;
  const Element* reporting = nullptr;
  std::string_view first_message;
};

/// One step of the heritage path from the checked type to a general.
struct HeritageStep {
  const Element* relationship = nullptr;
  const Type* general = nullptr;
};

class Duplicates {
 public:
  Duplicates(const Namespace& ns, const MemberNameMap& index, ModelValidationContext context)
      : ns_(ns), index_(index), context_(context) {}

  /// Each owned member's names against the index: a name indexed for
  /// another membership came first.
  void check_owned_scope() const {
    const GenericRelatedElements& children = ns_.children_list();
    const std::span<const Types> kinds = children.relationship_kinds();
    const std::span<Element* const> relationships = children.relationships();
    const std::span<Element* const> elements = children.elements();
    for (std::size_t i = 0; i < relationships.size(); ++i) {
      if (!class_kinds::Membership.contains(kinds[i]) || relationships[i] == nullptr || elements[i] == nullptr) {
        continue;
      }
      const Element& membership = *relationships[i];
      const std::optional<StringID> name = detail::member_name_of(membership, false);
      const std::optional<StringID> short_name = detail::member_name_of(membership, true);
      if (name) check_owned_name(membership, *name);
      if (short_name && (!name || *short_name != *name)) check_owned_name(membership, *short_name);
    }
  }

  /// The names inherited along the heritage against the owned ones.
  void check_inherited(const Type& type) const {
    std::pmr::memory_resource* resource = context_.resource();
    std::pmr::vector<HeritageStep> path(resource);
    // Handled names, frame by frame: `frame_starts[f]` is where frame f's
    // names begin. Frame 0 belongs to the checked type.
    std::pmr::vector<StringID> handled(resource);
    std::pmr::vector<std::size_t> frame_starts(resource);
    frame_starts.push_back(0);

    Type::HeritageStream stream(type, Type::HeritageStream::all_options);
    while (const Type::HeritageStream::Entry* entry = stream.next()) {
      if (entry->target == nullptr || entry->depth == 0) continue;
      const std::size_t depth = entry->depth;
      if (depth <= path.size()) {
        path.resize(depth - 1);
        handled.resize(frame_starts[depth]);
        frame_starts.resize(depth);
      }
      path.push_back({entry->relationship, entry->target});
      frame_starts.push_back(handled.size());

      const MemberNameMap* general_index = entry->target->name_index();
      if (general_index == nullptr || general_index->empty()) continue;
      compare_with(*entry->target, *general_index, path, handled);
    }
  }

 private:
  void check_owned_name(const Element& membership, const StringID& name) const {
    const auto it = index_.find(name);
    if (it == index_.end() || it->second.get() == &membership) return;
    report(Shadowing{static_cast<const Element*>(it->second.get()), name, &membership, "First declared here"}, {});
  }

  /// A name both indices hold, not yet handled: the membership bearing it
  /// in each.
  struct Candidate {
    StringID key;
    const Element* own = nullptr;
    const Element* inherited = nullptr;
    /// The bearer in the walked index, which fixes the order.
    const Element* walked = nullptr;
  };

  /// Puts candidates in the order of the walked namespace's body (name
  /// before short name), so reports do not follow the index's hash order.
  /// Clashes are rare: positions are looked up only when there are two.
  static void order_by_body(const Namespace& walked, std::span<Candidate> candidates) {
    if (candidates.size() < 2) return;
    const GenericRelatedElements& children = walked.children_list();
    auto rank = [&children](const Candidate& c) {
      const std::optional<std::size_t> row = children.find_relationship(*c.walked);
      const std::optional<StringID> name = detail::member_name_of(*c.walked, false);
      return std::pair{row.value_or(children.size()), name && *name == c.key ? 0 : 1};
    };
    std::ranges::sort(candidates, {}, rank);
  }

  void compare_with(const Type& general, const MemberNameMap& general_index, std::span<const HeritageStep> path,
                    std::pmr::vector<StringID>& handled) const {
    const bool own_smaller = index_.size() < general_index.size();
    const Namespace& walked = own_smaller ? ns_ : static_cast<const Namespace&>(general);
    const MemberNameMap& walked_index = own_smaller ? index_ : general_index;
    const MemberNameMap& other_index = own_smaller ? general_index : index_;
    // Names handled further down this branch are skipped; the names met
    // here go into this general's frame after the walk (the keys of one
    // index are distinct, so none is met twice).
    boost::container::small_vector<Candidate, 8> candidates;
    for (const auto& [key, bearer] : walked_index) {
      const auto match = other_index.find(key);
      if (match == other_index.end()) continue;
      const auto* walked_bearer = static_cast<const Element*>(bearer.get());
      const auto* other_bearer = static_cast<const Element*>(match->second.get());
      if (walked_bearer == other_bearer) continue;
      if (std::find(handled.begin(), handled.end(), key) != handled.end()) continue;
      candidates.push_back(own_smaller ? Candidate{key, walked_bearer, other_bearer, walked_bearer}
                                       : Candidate{key, other_bearer, walked_bearer, walked_bearer});
    }
    order_by_body(walked, candidates);
    for (const Candidate& c : candidates) {
      if (!c.inherited->is<Relationship>()) continue;
      if (static_cast<const Relationship&>(*c.inherited).visibility() == VisibilityKind::Private) continue;
      if (!redefined(c.key, *c.own, *c.inherited, path)) {
        report(Shadowing{c.inherited, c.key, c.own, "Inherited from here"}, path);
      }
      handled.push_back(c.key);
    }
  }

  /// Whether the inherited member is a feature that the checked type or a
  /// general before the last step redefines.
  bool redefined(const StringID& key, const Element& own, const Element& inherited,
                 std::span<const HeritageStep> path) const {
    if (!inherited.is<OwningMembership>()) return false;
    const Element* member = static_cast<const OwningMembership&>(inherited).owned_member_element();
    if (member == nullptr || !member->is<Feature>()) return false;
    const auto& feature = static_cast<const Feature&>(*member);
    const Type* owner = feature.owning_type();
    // A feature without owning type is nobody's to redefine: passed over.
    if (owner == nullptr) return true;
    auto holds = [&](const Namespace& ns) {
      if (!ns.is<Type>()) return false;
      const RedefinitionMap* map = static_cast<const Type&>(ns).derived_cache();
      return map != nullptr && map->contains(key, owner);
    };
    if (holds(ns_)) return true;
    for (std::size_t step = path.size(); step-- > 1;) {
      if (path[step - 1].general != nullptr && holds(*path[step - 1].general)) return true;
    }
    // The map is keyed by declared names: a redefined feature named only by
    // its own redefinition (`:>> edges`) is not in it. The own member then
    // still redefines it, directly or through the features it redefines.
    const Feature* own_feature = member_feature_of(own);
    return own_feature != nullptr && redefines(*own_feature, feature);
  }

  /// Whether `feature` reaches `target` along redefinitions.
  static bool redefines(const Feature& feature, const Feature& target) {
    boost::container::small_vector<const Feature*, 16> worklist{&feature};
    boost::container::small_vector<const Feature*, 16> seen{&feature};
    while (!worklist.empty()) {
      const Feature* current = worklist.back();
      worklist.pop_back();
      const GenericRelatedElements& heritage = current->heritage_list();
      const std::span<const Types> kinds = heritage.relationship_kinds();
      const std::span<Element* const> elements = heritage.elements();
      for (std::size_t i = 0; i < elements.size(); ++i) {
        if (kinds[i] != Types::Redefinition || elements[i] == nullptr || !elements[i]->is<Feature>()) continue;
        const auto* next = static_cast<const Feature*>(elements[i]);
        if (next == &target) return true;
        if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
        seen.push_back(next);
        worklist.push_back(next);
      }
    }
    return false;
  }

  void report(const Shadowing& clash, std::span<const HeritageStep> path) const {
    DiagnosticArgs args{.segment = declared_name_location(*clash.reporting, clash.name)};
    if (auto first = entry_at_name(*clash.earlier, clash.name, std::string(clash.first_message), 0)) {
      args.related_information.push_back(std::move(*first));
    }
    for (std::size_t step = path.size(); step-- > 0;) {
      const HeritageStep& s = path[step];
      if (s.relationship == nullptr || s.general == nullptr) continue;
      add_related(args.related_information, *s.relationship,
                  fmt::format("Because {} is {}specialized through {}", *s.general,
                              s.relationship->is_implied() ? "implicitly " : "", type_name(s.relationship->type_id())),
                  1);
    }
    const Element* shadowed = clash.earlier;
    if (shadowed->is<OwningMembership>()) {
      if (const Element* member = static_cast<const OwningMembership&>(*shadowed).owned_member_element()) {
        shadowed = member;
      }
    }
    const std::optional<QualifiedName> qualified = shadowed->qualified_name();
    if (qualified && !qualified->segments.empty()) {
      context_.report(std::move(args), "Member name '{}' shadows {}", clash.name.view(), *qualified);
    } else {
      context_.report(std::move(args), "Member name '{}' shadows another member", clash.name.view());
    }
  }

  const Namespace& ns_;
  const MemberNameMap& index_;
  ModelValidationContext context_;
};

}  // namespace

ValidationRuleInfo NamespaceDistinguishability::info() {
  static const StringID code("namespace-distinguishability");
  return {.code = code, .source = rule_source(), .documentation = rule_docs::namespace_distinguishability()};
}

void NamespaceDistinguishability::operator()(NodeRef<const Namespace> ns, ModelValidationContext context) const {
  const MemberNameMap* index = ns->name_index();
  if (index == nullptr || index->empty()) return;
  const Duplicates duplicates(*ns, *index, context);
  duplicates.check_owned_scope();
  if (ns->is<Type>()) duplicates.check_inherited(static_cast<const Type&>(*ns));
}

// ---------------------------------------------------------------------------
// Top-level names across documents

ValidationRuleInfo GlobalNamespaceDistinguishability::info() {
  static const StringID code("global-namespace-distinguishability");
  return {.code = code, .source = rule_source(), .documentation = rule_docs::global_namespace_distinguishability()};
}

void GlobalNamespaceDistinguishability::operator()(ModelValidationContext context) const {
  const GeneratedDocument& document = context.document();
  const Element* root = document.root_if_any();
  if (root == nullptr || !root->is<Namespace>()) return;
  const std::shared_ptr<SysMLStaticIndex>& index = context.data().index;
  if (index == nullptr) return;

  // The top-level names, in body order, with the element bearing each.
  std::pmr::memory_resource* resource = context.resource();
  // Room for 16 names, taken from the run's resource.
  std::pmr::vector<StringID> names(resource);
  std::pmr::vector<const Element*> bearers(resource);
  names.reserve(16);
  bearers.reserve(16);
  const GenericRelatedElements& children = static_cast<const Namespace&>(*root).children_list();
  const std::span<const Types> kinds = children.relationship_kinds();
  const std::span<Element* const> relationships = children.relationships();
  const std::span<Element* const> elements = children.elements();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!class_kinds::Membership.contains(kinds[i]) || relationships[i] == nullptr) continue;
    const Element* bearer = name_bearer(kinds[i], *relationships[i], elements[i]);
    if (bearer == nullptr) continue;
    for (const bool short_name : {false, true}) {
      if (const std::optional<StringID> name = detail::member_name_of(*relationships[i], short_name)) {
        names.push_back(*name);
        bearers.push_back(bearer);
      }
    }
  }
  if (names.empty()) return;

  // One batched visit; the entries are made under the index's shared locks
  // and reported after it, since reporting records links in the graph.
  struct Clash {
    std::size_t name_position;
    DiagnosticRelatedInformation entry;
  };
  std::pmr::vector<Clash> clashes(resource);
  index->visit(names.begin(), names.end(), [&](const StringID& name, const BasicIndexedSymbol& symbol) {
    // The bulk visit hands out the list's own elements: a repeated name is
    // visited once per occurrence, each with its position.
    const auto position = static_cast<std::size_t>(&name - names.data());
    const BasicAstNode* node = symbol.node.get();
    if (node == nullptr || node->document_ptr() == &document) return;
    const auto& membership = static_cast<const Element&>(*node);
    std::optional<DiagnosticRelatedInformation> entry =
        entry_at_name(membership, name, fmt::format("{} previously declared here", name.view()), 0);
    if (!entry) return;
    entry->document = OptionalRef<BasicDocument>(node->document_ref());
    entry->dependency_kind = 1;
    clashes.push_back({position, std::move(*entry)});
  });

  for (Clash& clash : clashes) {
    const StringID& name = names[clash.name_position];
    // Reported on the first member bearing the name.
    const auto first = std::find(names.begin(), names.end(), name);
    const Element* bearer = bearers[static_cast<std::size_t>(first - names.begin())];
    DiagnosticArgs args{.segment = declared_name_location(*bearer, name), .severity = DiagnosticSeverity::Warning};
    args.related_information.push_back(std::move(clash.entry));
    context.report(std::move(args), "'{}' shadows previously declared element in the global scope", name.view());
  }
}

}  // namespace vorlan::sysml
