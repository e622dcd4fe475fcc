#include "sema/linker.hpp"

#include <utility>

#include "basic_parser/cst_node.hpp"
#include "core/contract.hpp"
#include "sema/scope_query.hpp"
#include "sema/required.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/redefinition_map.hpp"
#include "sysml.model/scopes.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.parser/scope_at_node.hpp"

namespace vorlan::sysml {

namespace {

using detail::required;

std::string_view kind_text(std::uint8_t kind) noexcept {
  return kind < kind_count ? type_name(static_cast<Types>(kind)) : std::string_view("unknown");
}

Element& as_element(BasicAstNode& node) noexcept { return static_cast<Element&>(node); }

bool in_kinds(const KindSet& set, const Element& element) noexcept { return set.contains(element.type_id()); }

// The reference record of the context.
const ReferenceRecord& record_of(const ResolutionContext& context) {
  const ReferenceRecord* record = context.document->reference_at(context.key->reference);
  VORLAN_PRECONDITION_MSG(record != nullptr && record->first_segment != record->end_segment,
                          "A reference without a record or segments");
  return *record;
}

bool is_last_segment(const ResolutionContext& context) {
  return context.key->segment + 1 == record_of(context).end_segment;
}

constexpr ScopeQuery::SeedOptions private_seed{VisibilityKind::Private, true, false};
constexpr ScopeQuery::SeedOptions protected_seed{VisibilityKind::Protected, true, false};
constexpr ScopeQuery::SeedOptions reach_redefined_seed{VisibilityKind::Protected, true, false, true};

// Releases the query's steps on every way out of a lookup.
struct StepRelease {
  ScopeQuery& query;
  ~StepRelease() { query.release_steps(); }
};

}  // namespace

Linker::Linker(std::shared_ptr<SysMLStaticIndex> index)
    : index_(std::move(required(index))), query_(std::make_unique<ScopeQuery>()) {}

Linker::~Linker() = default;

void Linker::report_not_found(const ResolutionContext& context) {
  const std::string_view expected =
      is_last_segment(context) ? kind_text(record_of(context).kind) : type_name(Types::Namespace);
  report_reference_error(context, "No {} named '{}' found.", expected, context.key->name.view());
}

std::optional<ResolvedLink> Linker::result_from(const Membership& membership, const ResolutionContext& context) {
  const Element* member = membership.member_element();
  if (!is_last_segment(context) && (member == nullptr || !in_kinds(class_kinds::Namespace, *member))) {
    const Element& found = member != nullptr ? *member : static_cast<const Element&>(membership);
    report_reference_error(context, "{}",
                           InvalidReferenceType{Types::Namespace, NodeRef<Element>(const_cast<Element&>(found))});
    return std::nullopt;
  }
  const std::optional<StringID> name = detail::member_name_of(membership, false);
  const bool regular = name && *name == context.key->name;
  return ResolvedLink{const_cast<Membership*>(&membership),
                      ReferenceMetadata{0, 0,
                                        static_cast<std::uint8_t>(reference_flags::end |
                                                                  (regular ? reference_flags::regular_name : 0))}};
}

std::optional<ResolvedLink> Linker::global_lookup(const ResolutionContext& context) {
  const std::optional<BasicIndexedSymbol> symbol = index_->first(context.key->name);
  if (symbol) {
    Element& element = as_element(*symbol->node);
    if (in_kinds(class_kinds::Membership, element)) return result_from(static_cast<Membership&>(element), context);
  }
  report_not_found(context);
  return std::nullopt;
}

std::optional<ResolvedLink> Linker::member_lookup(const Element& previous, const ResolutionContext& context,
                                                  bool skip_own_members) {
  const Element* scope = nullptr;
  if (in_kinds(class_kinds::Membership, previous)) {
    const Element* member = static_cast<const Membership&>(previous).member_element();
    if (member != nullptr && in_kinds(class_kinds::Namespace, *member)) scope = member;
  } else if (in_kinds(class_kinds::Namespace, previous)) {
    scope = &previous;
  }
  if (scope == nullptr) {
    report_reference_error(context, "Cannot resolve reference to '{}' in a non-namespace scope ({}).",
                           context.key->name.view(), type_name(previous.type_id()));
    return std::nullopt;
  }
  current_context_ = &context;
  const StepRelease release{*query_};
  query_->seed(context.key->name, *scope, {VisibilityKind::Public, true, skip_own_members});
  if (const Membership* found = query_->run()) return result_from(*found, context);
  report_not_found(context);
  return std::nullopt;
}

std::optional<ResolvedLink> Linker::do_resolve_reference(TypedNode start, const ResolutionContext& context) {
  VORLAN_PRECONDITION(start.node != nullptr);
  Element& holder = as_element(*start.node);
  // Names inside syntax errors hang on the placeholder namespace: nothing
  // there can be resolved or written.
  if (is_placeholder(holder)) return std::nullopt;
  const ReferenceRecord& record = record_of(context);
  if ((record.metadata.flags & reference_flags::global) != 0) return global_lookup(context);

  const ReferenceScope scope = relationship_scope_for_linking(holder);
  const Element* scope_namespace = scope.scope;
  bool redefinition = holder.type_id() == Types::Redefinition;
  const Element* scope_node = &holder;

  if (scope.expression_context) {
    const Element* local = scope_namespace;
    if (local == nullptr && library != nullptr) {
      if (auto anything = library->anything()) local = anything.get_ptr();
    }
    if (local == nullptr) {
      report_not_found(context);
      return std::nullopt;
    }
    return member_lookup(*local, context, redefinition);
  }

  // The first feature of a chain written after `redefines` resolves like
  // the redefinition's own target.
  if (holder.type_id() == Types::FeatureChaining) {
    if (const Element* chain = holder.parent_element(); chain != nullptr) {
      if (const Element* owning = chain->parent_element();
          owning != nullptr && owning->type_id() == Types::Redefinition) {
        scope_node = owning;
        redefinition = true;
      }
    }
  }

  current_context_ = &context;
  const StepRelease release{*query_};
  query_->seed(context.key->name, *placeholder_namespace_reference(), private_seed);
  query_->release_steps();

  const Element* current = scope_namespace;
  const Element* previous = scope_namespace;
  if (redefinition) {
    const Element* feature = scope_node->parent_element();
    const Type* owner = nullptr;
    if (feature != nullptr && in_kinds(class_kinds::Feature, *feature)) {
      owner = static_cast<const Feature*>(feature)->owning_type();
    }
    if (owner != nullptr) {
      const GenericRelatedElements& heritage = owner->heritage_list();
      for (std::size_t i = 0; i < heritage.size(); ++i) {
        const Element* general = heritage.elements()[i];
        if (general == nullptr || is_placeholder(*general)) continue;
        query_->reseed(*general, protected_seed);
        if (const Membership* found = query_->run()) return result_from(*found, context);
      }
      // A general type may itself have redefined the member named here
      // (`redefines source` under a general that redefined `source` to
      // `sourceOccurrence`): the member is no inherited member of the
      // general, yet it is what the text names. Searched again with no
      // redefinition hiding, and only after the ordinary search failed, so
      // a member visible the ordinary way always wins.
      bool first_general = true;
      for (std::size_t i = 0; i < heritage.size(); ++i) {
        const Element* general = heritage.elements()[i];
        if (general == nullptr || is_placeholder(*general)) continue;
        if (first_general) {
          query_->seed(context.key->name, *general, reach_redefined_seed);
          first_general = false;
        } else {
          query_->reseed(*general, reach_redefined_seed);
        }
        if (const Membership* found = query_->run()) return result_from(*found, context);
      }
      // Never the owner's own members: they include the redefining feature.
      previous = owner;
      current = enclosing_namespace(owner);
    }
  }

  BasicDocument& document = holder.document_ref();
  const BasicAstNode* root = document.root_node_ptr();
  const TSTree* tree = document.parse_result() != nullptr ? raw_tree(document.parse_result()->tree) : nullptr;
  if (cursor_ && tree != nullptr) cursor_->reset(tree_sitter::Node::from_raw(ts_tree_root_node(tree)));
  // Every element is searched at most once per walk; the syntax fallback
  // moves strictly outwards, so the walk ends.
  for (std::size_t guard = 0; guard < 1'000'000; ++guard) {
    if (current == nullptr) {
      if (previous == nullptr) {
        previous = scope_node;
      } else if (previous == root) {
        break;
      }
      const std::optional<CstNode> syntax = cst_node(*previous);
      if (!syntax || tree == nullptr) break;
      if (!cursor_) cursor_.emplace(tree_sitter::Node::from_raw(ts_tree_root_node(tree)));
      const Namespace* enclosing = scope_at_syntax_node(document, *syntax, *cursor_);
      if (enclosing == nullptr || enclosing == previous) break;
      current = enclosing;
    }
    query_->reseed(*current, private_seed);
    if (const Membership* found = query_->run()) return result_from(*found, context);
    previous = current;
    current = enclosing_namespace(current);
  }
  query_->release_steps();
  return global_lookup(context);
}

std::optional<ResolvedLink> Linker::do_resolve_membership_reference(TypedNode previous,
                                                                    const ResolutionContext& context) {
  VORLAN_PRECONDITION(previous.node != nullptr);
  return member_lookup(as_element(*previous.node), context, false);
}

std::optional<ResolvedLink> Linker::do_resolve_path(TypedNode holder_node, TypedNode target,
                                                    ReferenceDescription /*description*/,
                                                    const ResolutionContext& context) {
  VORLAN_PRECONDITION(holder_node.node != nullptr && target.node != nullptr);
  Element& holder = as_element(*holder_node.node);
  if (is_placeholder(holder)) return std::nullopt;
  if (!in_kinds(class_kinds::Relationship, holder)) {
    report_reference_error(context, "Internal error: applying reference to a type that cannot hold references: {}!",
                           type_name(holder.type_id()));
    return std::nullopt;
  }
  const ReferenceRecord& record = record_of(context);
  const ReferenceMetadata stored = record.metadata;
  const ReferenceInfo info{metadata_end_flag(stored) ? RelationshipEnd::Target : RelationshipEnd::Source,
                           metadata_name(stored), (stored.flags & reference_flags::global) != 0};
  ReferenceResult applied =
      apply_reference_to(static_cast<Relationship&>(holder), as_element(*target.node), {std::nullopt, info}, false);
  if (!applied) {
    std::visit(
        [&](const auto& error) {
          using E = std::decay_t<decltype(error)>;
          if constexpr (std::is_same_v<E, ReferenceAlreadySet>) {
            report_reference_error(context, "Internal error: {}", error);
          } else {
            report_reference_error(context, "{}", error);
          }
        },
        applied.error());
    return std::nullopt;
  }
  Element& element = *applied->element;
  const StringID& segment_name = context.key->name;
  const std::optional<StringID> short_name = element.short_name();
  const bool is_short = short_name && !short_name->view().empty() && *short_name == segment_name;
  const std::uint8_t flags = static_cast<std::uint8_t>(
      (applied->info.end == RelationshipEnd::Target ? reference_flags::end : 0) |
      (is_short ? 0 : reference_flags::regular_name) | (applied->info.is_global ? reference_flags::global : 0));
  return ResolvedLink{&element, ReferenceMetadata{stored.value, stored.index, flags}};
}

Element* Linker::apply_reference_at(LinkReporter reporter, SysMLDocument& document, Element& target,
                                    ReferenceID reference) {
  const ReferenceRecord* record = document.reference_at(reference.raw);
  VORLAN_PRECONDITION_MSG(record != nullptr && record->scope != nullptr, "No reference record");
  BasicAstNode* applied = resolve_target(reporter, document, {record->scope_kind, record->scope},
                                         {target.kind(), &target}, {record->kind, reference}, reference.raw);
  return applied != nullptr ? &as_element(*applied) : nullptr;
}

// ---------------------------------------------------------------------------

bool is_feature_kind(Types kind) noexcept { return class_kinds::Feature.contains(kind); }

bool may_type_from_value(const Feature& feature) noexcept {
  if (feature.feature_value_member().membership() == nullptr) return false;
  const GenericRelatedElements& heritage = feature.heritage_list();
  if (feature.direction().has_value()) {
    bool redefines = false;
    for (std::size_t i = 0; i < heritage.size(); ++i) {
      if (heritage.relationship_kinds()[i] == Types::Redefinition) redefines = true;
    }
    if (redefines) {
      const Element* owning = feature.owning_relationship();
      const Element* owner = feature.owner();
      if (feature.type_id() != Types::ReferenceUsage || owning == nullptr || owner == nullptr ||
          owner->type_id() != Types::ForLoopActionUsage) {
        return false;
      }
      // The loop variable is the loop's first owned feature membership.
      return owning->parent_element() == owner;
    }
  }
  return heritage.size() == 0 || (heritage.relationships()[0] != nullptr && heritage.relationships()[0]->is_implied());
}

void register_redefinition(Relationship& relationship) {
  if (relationship.type_id() != Types::Redefinition) return;
  auto& redefinition = static_cast<Redefinition&>(relationship);
  const auto found = redefinition.redefined_feature();
  const Feature* redefined = found.get_ptr();
  const Element* parent = redefinition.parent_element();
  if (!redefined || is_placeholder(*redefined) || parent == nullptr || !in_kinds(class_kinds::Feature, *parent)) {
    return;
  }
  // A chain written in the redefinition (`:>> b.c`) is owned by it; the
  // redefined member is the chain's last feature.
  if (redefined->parent_element() == &redefinition) {
    redefined = &redefined->feature_target();
    if (is_placeholder(*redefined)) return;
  }
  Type* owner = const_cast<Feature*>(static_cast<const Feature*>(parent))->owning_type();
  const Type* general = redefined->owning_type();
  if (owner == nullptr || general == nullptr || is_placeholder(*owner)) return;
  // Written only in the redefining feature's own document, which the
  // running slice holds exclusively.
  RedefinitionMap& map = owner->ensure_derived_cache();
  // The effective names: an unnamed feature redefined under the name it
  // took from its own naming feature hides that name too.
  for (const std::optional<StringID>& name : {redefined->name(), redefined->short_name()}) {
    if (name && !name->view().empty() && !map.contains(*name, general)) {
      map.insert(*name, const_cast<Type*>(general));
    }
  }
}

}  // namespace vorlan::sysml
