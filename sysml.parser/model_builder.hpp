// `ModelBuilder`: the language builder of KerML and SysML. The source-file
// builder (basic_parser/source_file_builder.hpp) works a document's syntax
// tree off as a queue; for every item it hands over, the model builder
// creates the element of the node's kind (the node types are metaclass
// names), or turns a reference node into a reference record with a
// placeholder, and then dispatches each child of the node by the grammar
// field it stands in to that field's handler. What it does not understand
// becomes a diagnostic, and building goes on.
//
// Invariants:
// - No source text reaches a contract failure or an exception: wrong kinds,
//   missing fields, unknown node types and keywords are diagnostics, and
//   the affected field builds nothing. Kinds are checked against filters
//   before anything is created, so the model's own checks never fire.
// - Build time compares no strings: a node type is one hash probe, a field
//   dispatch one table index and a switch. The tables of a language are
//   built once per process (function-local statics) and only read after.
// - `relationship_queue` is empty between two items: the relationships and
//   members the handlers queue while one node's children are walked are
//   handed to the source-file builder as one batch at the end of the walk.
// - A reference whose node has no owner (a parentless reference inside an
//   ERROR node whose enclosing node built nothing) keeps the placeholder
//   namespace as its scope; the placeholder document is read-only, so the
//   linker skips records whose scope `is_placeholder` (see
//   ARCHITECTURE.md).
//
// Threads: one thread at a time uses a builder; a builder builds any number
// of documents of its language one after another.
#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "basic_parser/ast_builder.hpp"
#include "basic_parser/language_tables.hpp"
#include "basic_parser/source_file_builder.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/enum_conversions.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/member_accessor.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type_relationship.hpp"
#include "sysml.parser/builder_fields.hpp"
#include "sysml.parser/kind_filter.hpp"
#include "sysml.parser/util/strings.hpp"

namespace vorlan::sysml {

class AssignmentActionUsage;
class Dependency;
class FlowUsage;

namespace detail {
/// A field's way into a member slot of its owner (field_handlers.cpp).
struct SlotRoute;
}  // namespace detail

/// The metadata the builder gives its reference records; the linker hands
/// it back to the scope's `do_update_reference_link`. Written {end, name,
/// global}: the end flag (1 for a relationship's target or a supplier, 0
/// for a source, a client or an annotated element), the regular-name flag
/// and the global flag, stored as the `reference_flags` bits.
namespace builder_metadata {
/// {1, 1, 0}: targets, suppliers, parentless references.
inline constexpr ReferenceMetadata target{0, 0, reference_flags::end | reference_flags::regular_name};
/// {0, 1, 0}: sources, clients, annotated elements.
inline constexpr ReferenceMetadata source{0, 0, reference_flags::regular_name};
}  // namespace builder_metadata

class ModelBuilder : public AstBuilder<ModelBuilder, SysMLTraits> {
 public:
  /// The node types and fields of one grammar, and the few symbols and
  /// fields the builder looks for. One per language, built on first use.
  struct LanguageTables : BasicLanguageTables {
    LanguageTables(tree_sitter::LanguageRef language, bool kerml);

    bool kerml;
    /// The builder fields the grammar has, in dispatch order.
    std::vector<BuilderField> fields_in_order;
    /// Grammar field id -> builder field (`no_builder_field` for none).
    std::vector<std::uint8_t> dispatch;
    /// The anonymous "(", ")" and ","; 0 where the grammar has none.
    tree_sitter::Symbol open_paren{0};
    tree_sitter::Symbol close_paren{0};
    tree_sitter::Symbol comma{0};
    tree_sitter::FieldId is_global{0};
    tree_sitter::FieldId target{0};
    tree_sitter::FieldId source{0};

    /// The builder field of a grammar field; none for a field the builder
    /// does not know ("is_global", "segment").
    [[nodiscard]] std::optional<BuilderField> builder_field(tree_sitter::FieldId field) const noexcept {
      if (field.value() >= dispatch.size() || dispatch[field.value()] == no_builder_field) return std::nullopt;
      return static_cast<BuilderField>(dispatch[field.value()]);
    }
  };
  [[nodiscard]] static const LanguageTables& sysml_tables();
  [[nodiscard]] static const LanguageTables& kerml_tables();
  [[nodiscard]] static const LanguageTables& tables_for(bool kerml) { return kerml ? kerml_tables() : sysml_tables(); }

  /// What `build_element` yields: the element (may be null) and whether the
  /// node's children must be walked (false for a complete reference, and
  /// for a parentless relationship, whose fields the item it queued walks).
  struct BuildResult {
    Element* element = nullptr;
    bool built = true;
  };
  struct ReferenceResult {
    Element* element = nullptr;
    ReferenceID id{};
  };
  /// What `build_field` yields: the new element, the default element, or a
  /// reference's placeholder; null when nothing was built.
  struct FieldResult {
    Element* element = nullptr;
    ReferenceID reference{};
    bool is_reference = false;
    [[nodiscard]] explicit operator bool() const noexcept { return element != nullptr; }
  };
  /// What `build_relationship` yields; not engaged when nothing was built.
  struct RelationshipResult {
    Relationship* relationship = nullptr;
    Element* target = nullptr;
    /// The target was built here (else it is a reference placeholder).
    bool owned = false;
    bool engaged = false;
    [[nodiscard]] explicit operator bool() const noexcept { return engaged; }
  };

  /// A builder of SysML (`kerml` false) or KerML; its cursors come from
  /// `resource`; the document may be given now or before each build.
  explicit ModelBuilder(bool kerml, std::pmr::memory_resource* resource = std::pmr::get_default_resource(),
                        OptionalRef<SysMLDocument> document = {});
  ModelBuilder(const ModelBuilder&) = delete;
  ModelBuilder& operator=(const ModelBuilder&) = delete;
  ~ModelBuilder() override;

  [[nodiscard]] bool is_kerml() const noexcept { return tables_->kerml; }
  [[nodiscard]] std::string_view language_name() const noexcept { return is_kerml() ? "KerML" : "SysML"; }
  [[nodiscard]] const LanguageTables& language_tables() const noexcept { return *tables_; }

  // -- The per-item step -------------------------------------------------------------

  /// Builds one pending item: its element, then its children by field.
  void build_item(PendingItem& item);
  /// The element of one item.
  BuildResult build_element(const PendingItem& item);
  /// The node's type; reports "Unnamed node at {}" and (unless `quiet`)
  /// "Unknown node type '{}'".
  std::optional<SymbolType<>> lookup_node_type(const CstNode& node, bool quiet = false);
  /// A reference record of `node` with `owner` as scope (the placeholder
  /// namespace without one), one segment per name: the placeholder of
  /// `kind` and the record's id.
  ReferenceResult build_reference(Element* owner, const CstNode& node, std::optional<tree_sitter::FieldId> field,
                                  Types kind, ReferenceMetadata metadata, bool in_error);
  /// Hands `child` to the handler of its field; the handler's element (or
  /// null) goes to `out`.
  void dispatch_field(BuildResult& out, Element& element, const CstNode& child,
                      std::optional<tree_sitter::FieldId> field);
  /// `kind` is in the filter; else "Invalid type '{}', expected one of {}".
  bool check_kind(const CstNode& node, std::uint8_t kind, const KindFilter& filter);
  /// The node is exactly of `kind`, not a reference; else "Invalid type
  /// '{}', expected {}".
  bool expect_kind(const CstNode& node, Types kind);
  /// "Orphan {} node without a field: {}".
  void report_orphan_node(const CstNode& child);

  // -- Field builders ------------------------------------------------------------------

  /// The child of `node` in `field` as an element or a reference; a missing
  /// field gives the default kind's new element, else "{} is missing
  /// mandatory field '{}'".
  FieldResult build_field(const CstNode& node, tree_sitter::FieldId field, const KindFilter& accepted,
                          ReferenceMetadata metadata, std::optional<Types> default_kind = std::nullopt);
  /// A relationship node of an accepted kind with its target (the target
  /// filter of its kind, or `targets`); queued for its own fields when it
  /// has any.
  RelationshipResult build_relationship(Element& owner, const CstNode& node, const KindFilter& accepted,
                                        const KindFilter* targets = nullptr);
  /// A new `Annotation` in a relationship's body around a built annotating
  /// element.
  Element* attach_annotation(const FieldResult& annotating, Relationship& relationship,
                             RelationshipChildrenAdapter children, const CstNode& node);
  /// "I don't know how to parse field '{}' for `{}`"; yields null.
  Element* report_unhandled_field(std::string_view field, Types kind, const CstNode& child);

  // -- Shared blocks of the field handlers -----------------------------------------------

  /// The field "children" of any owner.
  Element* build_children(Element& owner, const CstNode& child);
  /// One child of a relationship's own body: an annotation or an owned
  /// element.
  Element* build_relationship_body(Relationship& owner, RelationshipChildrenAdapter children, const CstNode& child);
  /// An `Annotation` node into the owner's about list.
  Element* build_annotations(Element& owner, const CstNode& child);
  /// The relationship node `node` into one of the owner's lists (the
  /// heritage, the type relationships, the namespace body).
  Element* build_into_list(Element& owner, const CstNode& node, const KindFilter& accepted, OwnerList list,
                           const KindFilter* targets = nullptr);

  // -- Field handlers -------------------------------------------------------------------------

  /// A member node exactly of the slot's membership kind, its target of a
  /// kind of the slot's element class put into the slot (replacing what it
  /// held), after the slots the route names first are filled with default
  /// members; the membership, queued when its node has content of its own,
  /// or null.
  Element* build_slot_member(Element& owner, const detail::SlotRoute& route, const CstNode& child);
  /// A feature put into a slot that refers to a feature or owns a chain:
  /// a reference in a plain membership, an owned feature in an owning one.
  Element* place_chained_member(Element& owner, ChainedMemberAccessor<Mut> slot, const CstNode& child,
                                const FieldResult& member);
  /// The assigned feature of an assignment (after its target slot): a
  /// `Membership` node refers to a feature, an `OwningMembership` node owns
  /// a chain.
  Element* build_referent(AssignmentActionUsage& assignment, const CstNode& child);
  /// An `EndFeatureMembership` node appended to a connector's declared ends.
  Element* build_connector_end(Element& connector, const CstNode& child);
  /// A `ParameterMembership` node of an event appended to a flow usage's
  /// messages.
  Element* build_message(FlowUsage& flow, const CstNode& child);
  /// A metadata prefix: an owning membership of a namespace, an annotation
  /// of a dependency.
  Element* build_prefix(Element& owner, const CstNode& child);
  /// The body text of a comment, documentation or textual representation.
  void build_body_text(Element& element, const CstNode& child);
  /// The value of a literal.
  void build_literal_value(Element& element, const CstNode& child);
  /// An explicit visibility; on an expose the "expose-visibility" warning.
  void build_visibility(Relationship& relationship, const CstNode& child);
  /// The field "kind" of the memberships and triggers that have one.
  void build_kind(Element& element, const CstNode& child);
  /// An end of a standalone type relationship: a reference of the end's
  /// type, or an owned feature chain where the end allows one; nothing for
  /// a relationship in a type's lists (its ends follow the type).
  Element* build_end(detail::TypeRelationship& relationship, RelationshipEnd end, const CstNode& child);
  /// A client or supplier reference of a dependency (a non-reference child
  /// builds nothing).
  void build_dependency_end(Dependency& dependency, const CstNode& child, bool supplier);
  /// False, with "'{}' cannot own a reference as its target", when an
  /// owning relationship of `kind` would have to own a reference.
  bool accepts_target(const CstNode& node, Types kind, const FieldResult& target);

  // -- Names, strings and notes ------------------------------------------------------------

  /// The decoded value of a string node; unbalanced quotes are tolerated.
  UnescapeBuffer parse_string_literal(const CstNode& node);
  /// The builder's invalid-escape callback: an "invalid-escape" warning two
  /// bytes wide at the backslash.
  void report_invalid_escape(std::size_t offset, std::string_view rest);
  /// The callback bound to this builder.
  [[nodiscard]] InvalidEscapeCb invalid_escape_callback() noexcept { return InvalidEscapeCb(escape_reporter_); }
  /// A declared name from a name node.
  StringID parse_name(const CstNode& node);
  /// Appends the cleaned body of a comment node to `target` and trims it.
  void build_comment_body(const CstNode& node, std::pmr::string& target);

  // -- Keywords and typed references ---------------------------------------------------------

  /// The value of a keyword of one of the six enumerations (whole text,
  /// exact bytes); else "Cannot interpret '{}' as {}" and none.
  template <typename T>
  std::optional<T> parse_as_enum(const CstNode& node, std::string_view text);
  /// A reference node of a T kind recorded as a reference to the
  /// placeholder of T; null (with the check's diagnostic) otherwise.
  template <typename T>
  OptionalNodeRef<T> build_reference_as(Element& owner, const CstNode& node, ReferenceMetadata metadata,
                                        std::uint8_t flag = 0);

  /// Items the handlers queued during the current walk.
  std::vector<PendingItem> relationship_queue;

 protected:
  void do_attach_comment(std::optional<NodeMapValue>& target, AstComment& comment,
                         const CommentCandidates& candidates, const CommentRecord& record) override;

 private:
  // The kind index of a node type as the model's kind.
  [[nodiscard]] static Types kind_of(const SymbolType<>& type) noexcept { return static_cast<Types>(type.index); }
  // The element the nearest enclosing non-error syntax node built, and
  // whether that node is the direct parent.
  std::pair<Element*, bool> enclosing_owner(const CstNode& node) const;
  // A parentless relationship node built into a synthetic owner; none for
  // a kind that is no relationship.
  std::optional<BuildResult> build_parentless_relationship(const CstNode& node, Types kind);
  // A parameter whose target is a type reference: a new feature typed by
  // the reference; nothing for any other target.
  FieldResult build_typed_feature(const CstNode& node);
  // "{} has more than one node in field '{}'" at the second node (a
  // contract failure in debug builds): a single-valued field that the
  // grammar gave two nodes.
  void report_second_in_field(const CstNode& node, tree_sitter::FieldId field, const CstNode& second);
  // Queues a relationship whose node has fields of its own.
  void queue_relationship(Element* parent, Element& relationship, const CstNode& node,
                          std::optional<tree_sitter::FieldId> field = std::nullopt);
  void handle_field(BuildResult& out, BuilderField field, Element& element, const CstNode& child);
  [[nodiscard]] SysMLDocument& model() const noexcept { return typed_document_ref(); }

  // The callable behind `invalid_escape_callback` (a function reference
  // points to it, so it lives as long as the builder).
  struct EscapeReporter {
    ModelBuilder* builder;
    void operator()(std::size_t offset, std::string_view rest) const { builder->report_invalid_escape(offset, rest); }
  };

  const LanguageTables* tables_;
  EscapeReporter escape_reporter_;
  // Field ids of the language.
  tree_sitter::FieldId target_field_;
  tree_sitter::FieldId source_field_;
};

/// The enumerations whose keywords `parse_as_enum` reads.
template <typename T>
concept KeywordEnum = std::is_same_v<T, FeatureDirectionKind> || std::is_same_v<T, VisibilityKind> ||
                      std::is_same_v<T, PortionKind> || std::is_same_v<T, StateSubactionKind> ||
                      std::is_same_v<T, TriggerKind> || std::is_same_v<T, ExplicitOperator>;

/// The keyword table of an enumeration: value = position.
template <KeywordEnum T>
[[nodiscard]] constexpr std::span<const std::string_view> enum_keywords() noexcept {
  return EnumTexts<T>::names;
}

/// The value of a whole keyword (exact bytes), or none.
template <KeywordEnum T>
[[nodiscard]] constexpr std::optional<T> keyword_value(std::string_view text) noexcept {
  return enum_from<T>(text);
}

namespace detail {
/// Reports "Cannot interpret '{}' as {}" at the node.
void report_uninterpretable(ModelBuilder& builder, const CstNode& node, std::string_view text,
                            std::string_view enum_name);
/// The non-template part of `build_reference_as`: the placeholder, or null.
Element* build_typed_reference(ModelBuilder& builder, Element& owner, const CstNode& node, Types kind,
                               const KindFilter& filter, ReferenceMetadata metadata, std::uint8_t flag);
}  // namespace detail

template <typename T>
std::optional<T> ModelBuilder::parse_as_enum(const CstNode& node, std::string_view text) {
  static_assert(KeywordEnum<T>, "parse_as_enum reads the six keyword enumerations only");
  if (const std::optional<T> value = keyword_value<T>(text)) return value;
  detail::report_uninterpretable(*this, node, text, vorlan::detail::typename_getter<T>::get());
  return std::nullopt;
}

template <typename T>
OptionalNodeRef<T> ModelBuilder::build_reference_as(Element& owner, const CstNode& node, ReferenceMetadata metadata,
                                                    std::uint8_t flag) {
  static constexpr std::array<Types, 1> list{type_enum_v<T>};
  static constexpr KindFilter filter = KindFilter::of(list);
  Element* placeholder = detail::build_typed_reference(*this, owner, node, type_enum_v<T>, filter, metadata, flag);
  if (placeholder == nullptr) return {};
  return OptionalNodeRef<T>(placeholder->cast<T>());
}

}  // namespace vorlan::sysml
