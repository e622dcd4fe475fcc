// The field builders shared by the field handlers (building a field's
// element or reference, a relationship with its target, annotations in a
// relationship body, the "children" of every owner kind), the dispatch by
// field, and the handlers built so far. Every handler starts with a kind
// test and a switch; no handler searches by name.
#include <array>

#include "basic_parser/source_file_builder_detail.hpp"
#include "core/contract.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/runtime_util.hpp"
#include "sysml.model/types/annotating_element.hpp"
#include "sysml.model/types/dependency.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/type_relationship.hpp"
#include "sysml.parser/model_builder.hpp"

namespace vorlan::sysml {

namespace {

// Members and relationships with content of their own (more than a name)
// are walked again as items of their own.
constexpr std::uint32_t queued_descendants = 3;

// The owners whose "children" field means nothing.
constexpr KindSet childless_kinds{Types::Element,     Types::Relationship,   Types::AnnotatingElement,
                                  Types::Comment,     Types::Documentation,  Types::Annotation,
                                  Types::TextualRepresentation, Types::FeatureChaining, Types::Intersecting,
                                  Types::Unioning,    Types::Differencing};

// The relationship kinds whose parentless nodes go into a synthetic Type's
// lists, by list.
constexpr KindSet parentless_memberships = filters::namespace_body.mask;
constexpr KindSet parentless_heritage = filters::heritage.mask;
constexpr KindSet parentless_type_relationships =
    filters::type_relationships.mask | KindSet{Types::Dependency};

static_assert(childless_kinds.count() == 11);
static_assert(filters::relationship_child.mask.is_subset_of(kind_sets::relationship_child));
static_assert(parentless_memberships.count() == 24);
static_assert(parentless_heritage.count() == 10);
static_assert(filters::type_relationships.mask.count() == 7);

// The relationships that own their target: a reference's placeholder can
// never be theirs.
bool owns_its_target(Types kind) noexcept { return class_kinds::OwningMembership.contains(kind); }

}  // namespace

KindFilter target_filter(Types relationship) noexcept {
  if (!is_valid_kind(relationship)) return {};
  const RelationshipTypeInfo& info = relationship_type_info(relationship);
  return KindFilter{info.target_mask, info.targets};
}

// -- Fields --------------------------------------------------------------------------------

ModelBuilder::FieldResult ModelBuilder::build_field(const CstNode& node, tree_sitter::FieldId field,
                                                    const KindFilter& accepted, ReferenceMetadata metadata,
                                                    std::optional<Types> default_kind) {
  std::optional<CstNode> child = node.child_by_field_id(field);
  if (child) {
    // A keyword or punctuation token carries the field too: the value is
    // the first named child in the field. A second one would be dropped
    // silently, so it is a grammar fault worth a report (one walk, linear
    // in the children: the tracker follows the fields).
    PoolCursor& cursor = borrow_cursor(node, nullptr);
    if (!child->is_named()) child.reset();
    std::optional<CstNode> second;
    if (cursor.cursor.goto_first_child()) {
      do {
        const CstNode current = cursor.cursor.current_node();
        if (!current.is_named() || cursor.fields.current_field_id(cursor.cursor) != field) continue;
        if (!child) {
          child = current;
        } else if (current != *child) {
          second = current;
          break;
        }
      } while (cursor.cursor.goto_next_sibling());
    }
    --cursor.borrows;
    if (second) report_second_in_field(node, field, *second);
  }
  if (!child) {
    if (default_kind) return {&model().create_element(*default_kind), ReferenceID{}, false};
    const tree_sitter::LanguageRef& language = tables_->language();
    report(vorlan::detail::builder_diagnostic(node, "internal-error", DiagnosticSeverity::Error),
           "{} is missing mandatory field '{}'", node_type_name(node).value_or("?"),
           language.field_name_for_id(field).value_or("?"));
    return {};
  }
  const std::optional<SymbolType<>> type = lookup_node_type(*child);
  if (!type || !check_kind(*child, type->index, accepted)) return {};
  const Types kind = kind_of(*type);
  if (type->has_affix) {
    const ReferenceResult reference = build_reference(nullptr, *child, field, kind, metadata, false);
    return {reference.element, reference.id, true};
  }
  Element& element = model().create_element(kind);
  push_pending(nullptr, *child, field, &element);
  return {&element, ReferenceID{}, false};
}

void ModelBuilder::report_second_in_field(const CstNode& node, tree_sitter::FieldId field, const CstNode& second) {
  const std::string_view type = node_type_name(node).value_or("?");
  const std::string_view name = tables_->language().field_name_for_id(field).value_or("?");
#ifndef NDEBUG
  // Debug builds stop at the grammar fault; release builds report it and
  // build the first node.
  constexpr bool one_node_per_field = false;
  VORLAN_POSTCONDITION_FMT(one_node_per_field, "{} has more than one node in field '{}'", type, name);
#endif
  report(vorlan::detail::builder_diagnostic(second, "internal-error", DiagnosticSeverity::Error),
         "{} has more than one node in field '{}'", type, name);
}

// -- Relationships -------------------------------------------------------------------------

void ModelBuilder::queue_relationship(Element* parent, Element& relationship, const CstNode& node,
                                      std::optional<tree_sitter::FieldId> field) {
  if (node.descendant_count() < queued_descendants) return;
  relationship_queue.push_back(
      PendingItem{parent, &relationship, node, field ? field->value() : std::uint16_t{0}, field.has_value()});
}

bool ModelBuilder::accepts_target(const CstNode& node, Types kind, const FieldResult& target) {
  if (!target.is_reference || !owns_its_target(kind)) return true;
  report(vorlan::detail::builder_diagnostic(node, "type-error", DiagnosticSeverity::Error),
         "'{}' cannot own a reference as its target", type_name(kind));
  return false;
}

ModelBuilder::FieldResult ModelBuilder::build_typed_feature(const CstNode& node) {
  const std::optional<CstNode> child = node.child_by_field_id(target_field_);
  if (!child || !child->is_named()) return {};
  const std::optional<SymbolType<>> type = node_type(*child);
  if (!type || !type->has_affix) return {};
  const Types kind = kind_of(*type);
  if (!class_kinds::Type.contains(kind) || class_kinds::Feature.contains(kind)) return {};
  Element& feature = model().create_element(Types::Feature);
  const ReferenceResult reference = build_reference(nullptr, *child, target_field_, kind, builder_metadata::target,
                                                    false);
  Element& typing = model().create_element(Types::FeatureTyping);
  owner_list_adapter(feature, OwnerList::Heritage)->insert(typing, *reference.element, Ownership::Referenced);
  assign_reference_scope(model(), reference.id, typing);
  return {&feature, ReferenceID{}, false};
}

ModelBuilder::RelationshipResult ModelBuilder::build_relationship(Element& owner, const CstNode& node,
                                                                  const KindFilter& accepted,
                                                                  const KindFilter* targets) {
  const std::optional<SymbolType<>> type = lookup_node_type(node);
  if (!type || !check_kind(node, type->index, accepted)) return {};
  const Types kind = kind_of(*type);
  // The operand of "istype", "hastype", "@", "@@", "as", "meta" and "all"
  // is a type reference in a parameter's place: the parameter is a feature
  // typed by the referenced type.
  FieldResult target;
  if (kind == Types::ParameterMembership || kind == Types::ReturnParameterMembership) target = build_typed_feature(node);
  if (!target) {
    target = build_field(node, target_field_, targets != nullptr ? *targets : target_filter(kind),
                         builder_metadata::target);
  }
  if (!target || !accepts_target(node, kind, target)) return {};
  // A chaining, intersecting, unioning or differencing owns only a feature
  // (chain).
  if (!target.is_reference && class_kinds::DeclarationRelationship.contains(kind) &&
      !class_kinds::Feature.contains(target.element->type_id())) {
    if (const std::optional<CstNode> child = node.child_by_field_id(target_field_)) {
      check_kind(*child, static_cast<std::uint8_t>(target.element->type_id()), filters::feature);
    }
    return {};
  }
  Relationship& relationship = *model().create_element(kind).cast<Relationship>();
  if (target.is_reference) assign_reference_scope(model(), target.reference, relationship);
  queue_relationship(&owner, relationship, node);
  return {&relationship, target.element, !target.is_reference, true};
}

Element* ModelBuilder::build_into_list(Element& owner, const CstNode& node, const KindFilter& accepted,
                                       OwnerList list, const KindFilter* targets) {
  std::optional<detail::RelatedElements> adapter = owner_list_adapter(owner, list);
  if (!adapter) return nullptr;
  const RelationshipResult result = build_relationship(owner, node, accepted, targets);
  if (!result) return nullptr;
  // An annotated element is always a reference.
  const Ownership ownership = result.owned && list != OwnerList::About ? Ownership::Owned : Ownership::Referenced;
  adapter->insert(*result.relationship, *result.target, ownership);
  return result.relationship;
}

Element* ModelBuilder::attach_annotation(const FieldResult& annotating, Relationship& relationship,
                                         RelationshipChildrenAdapter children, const CstNode& node) {
  // The annotating element is owned by the annotation: a reference (which
  // the annotating filter never lets through) could not be.
  if (!annotating || annotating.is_reference) return nullptr;
  const RelatedResult added = children.add_annotating_element(*annotating.element);
  queue_relationship(&relationship, *added.relationship, node);
  return added.relationship;
}

Element* ModelBuilder::report_unhandled_field(std::string_view field, Types kind, const CstNode& child) {
  report(vorlan::detail::builder_diagnostic(child, "internal-error", DiagnosticSeverity::Error),
         "I don't know how to parse field '{}' for `{}`", field, type_name(kind));
  return nullptr;
}

// -- Parentless relationships ------------------------------------------------------------------

// The relationship is complete when built: its own fields are walked by the
// item `build_relationship` queued (when it has any), not a second time here.
std::optional<ModelBuilder::BuildResult> ModelBuilder::build_parentless_relationship(const CstNode& node, Types kind) {
  const auto built = [](Element* relationship) { return BuildResult{relationship, relationship == nullptr}; };
  const auto synthetic = [&](Types owner_kind) -> Element& {
    Element& owner = model().create_element(owner_kind);
    if (const std::optional<CstNode> parent = node.parent()) map_node(owner, *parent);
    return owner;
  };
  if (kind == Types::Annotation) {
    if (node.child_by_field_id(target_field_)) return built(build_annotations(synthetic(Types::Comment), node));
    Element& owner = synthetic(Types::Membership);
    auto& membership = static_cast<Membership&>(owner);
    return built(build_relationship_body(membership, membership.children(), node));
  }
  if (parentless_memberships.contains(kind)) {
    return built(build_into_list(synthetic(Types::Type), node, filters::namespace_body, OwnerList::Children));
  }
  if (parentless_heritage.contains(kind)) {
    return built(build_into_list(synthetic(Types::Type), node, filters::heritage, OwnerList::Heritage));
  }
  if (parentless_type_relationships.contains(kind)) {
    return built(build_into_list(synthetic(Types::Type), node, filters::type_relationships,
                                 OwnerList::TypeRelationships));
  }
  return std::nullopt;
}

// -- Shared blocks of the handlers ---------------------------------------------------------------

Element* ModelBuilder::build_relationship_body(Relationship& owner, RelationshipChildrenAdapter children,
                                               const CstNode& child) {
  const std::optional<SymbolType<>> type = lookup_node_type(child);
  if (!type) return nullptr;
  if (kind_of(*type) == Types::Annotation && !type->has_affix) {
    const FieldResult annotating = build_field(child, source_field_, filters::annotating, builder_metadata::source);
    return attach_annotation(annotating, owner, children, child);
  }
  // A reference is no body element (the grammars put none there).
  if (!check_kind(child, type->index, filters::relationship_child) || type->has_affix) return nullptr;
  Element& element = children.add(kind_of(*type));
  push_pending(&owner, child, std::nullopt, &element);
  return &element;
}

Element* ModelBuilder::build_annotations(Element& owner, const CstNode& child) {
  if (!expect_kind(child, Types::Annotation)) return nullptr;
  return build_into_list(owner, child, filters::element, OwnerList::About);
}

Element* ModelBuilder::build_children(Element& owner, const CstNode& child) {
  const Types kind = owner.type_id();
  if (childless_kinds.contains(kind)) {
    return report_unhandled_field(builder_field_name(BuilderField::children), kind, child);
  }
  if (class_kinds::Namespace.contains(kind)) {
    return build_into_list(owner, child, filters::namespace_body, OwnerList::Children);
  }
  if (class_kinds::Membership.contains(kind)) {
    auto& membership = static_cast<Membership&>(owner);
    return build_relationship_body(membership, membership.children(), child);
  }
  if (class_kinds::TypeRelationship.contains(kind)) {
    auto& relationship = static_cast<detail::TypeRelationship&>(owner);
    return build_relationship_body(relationship, relationship.children(), child);
  }
  if (class_kinds::Import.contains(kind)) {
    auto& import = static_cast<Import&>(owner);
    return build_relationship_body(import, import.children(), child);
  }
  if (kind == Types::Dependency) {
    auto& dependency = static_cast<Dependency&>(owner);
    return build_relationship_body(dependency, dependency.body(), child);
  }
  return report_unhandled_field(builder_field_name(BuilderField::children), kind, child);
}

// -- Keywords and typed references ---------------------------------------------------------------------

namespace detail {

void report_uninterpretable(ModelBuilder& builder, const CstNode& node, std::string_view text,
                            std::string_view enum_name) {
  builder.report(vorlan::detail::builder_diagnostic(node, "internal-error", DiagnosticSeverity::Error),
                 "Cannot interpret '{}' as {}", text, enum_name);
}

Element* build_typed_reference(ModelBuilder& builder, Element& owner, const CstNode& node, Types kind,
                               const KindFilter& filter, ReferenceMetadata metadata, std::uint8_t flag) {
  const std::optional<SymbolType<>> type = builder.lookup_node_type(node);
  if (!type || !builder.check_kind(node, type->index, filter)) return nullptr;
  if (!type->has_affix) return nullptr;
  return builder.build_reference(&owner, node, std::nullopt, kind, metadata, flag != 0).element;
}

}  // namespace detail

}  // namespace vorlan::sysml
