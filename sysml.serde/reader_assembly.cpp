// Assembly: the child entries a read recorded for an element become model
// structure when the element is closed (bottom-up: an element's owned
// children are assembled before it).
//
// Invariants:
// - The handler of a kind comes from the catalogue (`assembly_handler`,
//   `slot_handler`); nothing here switches over kinds by hand.
// - Every model call that would end the process on a wrong kind or a
//   second owner is preceded by its checking twin: bad input is reported
//   ("cannot steal ownership", wrong kinds) and the entry left unplaced.
// - The first placement of an element wins; a later one is reported.
// - A placed pending reference learns the slot and position of its
//   placeholder, so linking replaces exactly that row.
// - Type assembly keeps a current slot that its own placements only raise;
//   a slot handler's answer may lower it.
#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kind_format.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/member_accessor.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/references.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/runtime_util.hpp"
#include "sysml.serde/catalogue.hpp"
#include "sysml.serde/reader.hpp"

namespace vorlan::sysml::serde {
namespace {

using detail::ChildEntry;
using detail::OpenElement;

constexpr std::uint8_t to_byte(ChildSlot s) noexcept { return static_cast<std::uint8_t>(s); }

std::string_view slot_text(ChildSlot s) noexcept {
  const auto i = to_byte(s);
  return i < child_slot_texts.size() ? child_slot_texts[i] : std::string_view("unknown");
}
std::string_view slot_text(std::uint8_t s) noexcept { return slot_text(static_cast<ChildSlot>(s)); }

std::string_view kind_text(std::uint8_t kind) noexcept {
  return kind < kind_count ? type_name(static_cast<Types>(kind)) : std::string_view("unknown");
}

bool in(const KindSet& set, std::uint8_t kind) noexcept {
  return kind < kind_count && set.contains(static_cast<Types>(kind));
}

bool has_owner(const Element& element) noexcept { return element.parent_element() != nullptr; }

bool owned(const ChildEntry& e) noexcept { return (e.flags & detail::owned_flag) != 0; }
bool pending(const ChildEntry& e) noexcept { return (e.flags & detail::pending_flag) != 0; }
bool related_owned(const ChildEntry& e) noexcept { return (e.flags & detail::assembled_flag) != 0; }
std::optional<ChildSlot> given_slot(const ChildEntry& e) noexcept {
  if ((e.flags & detail::slot_given_flag) == 0) return std::nullopt;
  return e.slot;
}

std::string element_text(const Element* element) {
  if (element == nullptr) return "<none>";
  return fmt::format("{}", element->element_id());
}

// -- Kind sets --------------------------------------------------------------------

const KindSet owning_kinds = class_kinds::OwningMembership;
const KindSet membership_kinds = kind_sets::membership_or_import;
const KindSet heritage_kinds = kind_sets::heritage;
const KindSet type_relationship_kinds = kind_sets::type_relationship_list;
const KindSet annotating_kinds = kind_sets::annotating_element;
const KindSet relationship_child_kinds = kind_sets::relationship_child;
const KindSet feature_kinds = class_kinds::Feature;
const KindSet metadata_kinds = class_kinds::MetadataFeature | class_kinds::MetadataUsage;
const KindSet member_kinds = class_kinds::Membership;
const KindSet feature_membership_kinds = class_kinds::FeatureMembership;
const KindSet parameter_kinds = KindSet({Types::ParameterMembership, Types::ReturnParameterMembership,
                                             Types::SubjectMembership, Types::ActorMembership,
                                             Types::StakeholderMembership});
const KindSet expression_kinds = class_kinds::Expression - class_kinds::Usage;
const KindSet action_kinds = class_kinds::ActionUsage;

/// How a list holds its related elements.
enum class ListOwnership : std::uint8_t { Owned = 0, Referenced = 1, AsKind = 2 };

struct SlotList {
  sysml::detail::RelatedElements adapter;
  std::string_view label;
  ChildSlot slot;
  ListOwnership ownership;
};

class Assembly {
 public:
  Assembly(DeserializationAccepter& accepter, OpenElement& open) noexcept
      : a_(accepter), open_(open), entries_(open.children->entries) {}

  void run();

 private:
  // -- Shared operations --------------------------------------------------------
  void error(const Element& subject, std::string text) const {
    a_.report(Place::of(subject), Severity::Error, std::move(text));
  }
  void warning(const Element& subject, std::string text) const {
    a_.report(Place::of(subject), Severity::Warning, std::move(text));
  }
  void steal(const Element& subject, const Element& owned_element) const {
    error(subject, fmt::format("Invalid owned element {} ({}) - cannot steal ownership", owned_element.type_id(),
                               owned_element.element_id()));
  }
  [[nodiscard]] std::optional<std::uint8_t> parent_kind() const noexcept {
    auto& open = a_.state().open;
    if (open.size() < 2) return std::nullopt;
    return open[open.size() - 2].kind;
  }
  Element* related_for_insertion(const ChildEntry& entry, ChildSlot slot, std::size_t position);
  bool check_slot_entry(Element& owner, std::string_view label, const ChildEntry& entry,
                        const RelatedElementsConfig& config, ListOwnership ownership);
  bool insert(const SlotList& list, const ChildEntry& entry);
  void take_end(const ChildEntry& entry);
  void assemble_single_end(ChildSlot end);
  struct Ends {
    const ChildEntry* source = nullptr;
    const ChildEntry* target = nullptr;
  };
  Ends collect_relationship_ends(RelationshipChildrenAdapter* children);
  void attach_owned_related_element(RelationshipChildrenAdapter& children, const ChildEntry& entry);
  [[nodiscard]] std::optional<bool> classify_prefix_candidate(std::uint8_t kind, Element* member,
                                                              bool end_feature) const;
  void append_prefix(sysml::detail::RelatedElements prefixes, const ChildEntry& entry);

  // -- Handlers -------------------------------------------------------------------
  void assemble_membership(RelationshipChildrenAdapter children);
  void assemble_annotation();
  void assemble_type_relationship();
  void apply_end(sysml::detail::TypeRelationship& relationship, const ChildEntry& entry, ChildSlot end);
  void assemble_namespace();
  void assemble_comment();
  void assemble_dependency();
  void assemble_type(SlotHandlerKind handler);

  // -- Type assembly ----------------------------------------------------------------
  struct SlotResult {
    ChildSlot slot;
    bool accepted;
  };
  SlotResult default_slot(Type& type, const ChildEntry& entry);
  SlotResult handle_slot(SlotHandlerKind handler, Type& type, ChildSlot current, const ChildEntry& entry);
  bool set_member(Element& owner, std::string_view slot_name, const ChildEntry& entry, Element* related);
  std::optional<SlotResult> match_owned_member(Type& type, ChildSlot current, const ChildEntry& entry, ChildSlot slot,
                                               const KindSet& relationships, const KindSet& related,
                                               std::string_view member, bool extra = true);
  std::optional<SlotResult> match_member_reference(Type& type, ChildSlot current, const ChildEntry& entry,
                                                   ChildSlot slot, Types placeholder, std::string_view member);
  std::optional<SlotResult> append_declared_end(Type& type, ChildSlot current, const ChildEntry& entry,
                                                bool usage);
  std::optional<SlotResult> append_declared_message(Type& type, ChildSlot current, const ChildEntry& entry);
  SlotResult transition_slot(Type& type, ChildSlot current, const ChildEntry& entry);
  void flush_transition_parameters(Type& type, bool at_trigger);

  struct Buffered {
    Element* membership;
    Element* usage;
    bool attachable;
  };
  std::array<Buffered, 2> params_{};
  std::size_t param_count_ = 0;

  DeserializationAccepter& a_;
  OpenElement& open_;
  std::vector<ChildEntry>& entries_;
};

// -- Shared operations ----------------------------------------------------------------

Element* Assembly::related_for_insertion(const ChildEntry& entry, ChildSlot slot, std::size_t position) {
  if (pending(entry)) {
    PendingList& list = a_.state().pending;
    if (entry.pending < list.size()) {
      list[entry.pending].slot = slot;
      list[entry.pending].position = static_cast<std::uint32_t>(position);
    }
    if (entry.element != nullptr && in(class_kinds::Relationship, entry.kind)) {
      const auto targets = relationship_target_types(entry.element->type_id());
      if (!targets.empty()) return select_placeholder_reference(targets.front()).get();
    }
    return placeholder_namespace_reference().get();
  }
  if (related_owned(entry)) return nullptr;
  return entry.related;
}

bool Assembly::check_slot_entry(Element& owner, std::string_view label, const ChildEntry& entry,
                                const RelatedElementsConfig& config, ListOwnership ownership) {
  if (entry.element == nullptr) {
    error(owner, fmt::format("Invalid {} entry - no element", label));
    return false;
  }
  Element& element = *entry.element;
  if (has_owner(element)) {
    steal(owner, element);
    return false;
  }
  if (!config.relationships.contains(element.type_id())) {
    error(owner, fmt::format("Invalid {} owned relationship type: {} ({})", label, element.type_id(),
                             element.element_id()));
    return false;
  }
  if (entry.related == nullptr) {
    const bool must_own = ownership == ListOwnership::Owned ||
                          (ownership == ListOwnership::AsKind &&
                           (owning_kinds.contains(element.type_id()) || element.type_id() == Types::Annotation));
    if (must_own && !pending(entry)) {
      error(element, fmt::format("Invalid {} relationship - missing owned related element", label));
      return false;
    }
    if (pending(entry)) return true;
    error(element, fmt::format("Invalid {} relationship - missing related element", label));
    return false;
  }
  const Types related_kind = entry.related->type_id();
  if (!config.elements.contains(related_kind)) {
    error(owner, fmt::format("Invalid {} related element type: {} ({}) from {} ({})", label, related_kind,
                             entry.related->element_id(), element.type_id(), element.element_id()));
    return false;
  }
  if (!relationship_target_mask(element.type_id()).contains(related_kind)) {
    error(element, fmt::format("Invalid {} related element type: {} ({})", label, related_kind,
                               entry.related->element_id()));
    return false;
  }
  if (related_owned(entry) && has_owner(*entry.related)) {
    steal(element, *entry.related);
    return false;
  }
  return true;
}

bool Assembly::insert(const SlotList& list, const ChildEntry& entry) {
  sysml::detail::RelatedElements adapter = list.adapter;
  if (!check_slot_entry(adapter.owner(), list.label, entry, adapter.config(), list.ownership)) return false;
  Element& relationship = *entry.element;
  const std::size_t position = adapter.list().size();
  Element* related = related_for_insertion(entry, list.slot, position);
  Ownership ownership = Ownership::Referenced;
  if (related == nullptr) {
    related = entry.related;
    ownership = Ownership::Owned;
  }
  if (related == nullptr || !Element::can_take_ownership(adapter.owner(), relationship) ||
      !relationship_target_mask(relationship.type_id()).contains(related->type_id())) {
    error(adapter.owner(), fmt::format("Invalid {} entry {} ({}) - cannot be placed", list.label,
                                       relationship.type_id(), relationship.element_id()));
    return false;
  }
  (void)adapter.insert(relationship, *related, ownership);
  return true;
}

void Assembly::take_end(const ChildEntry& entry) {
  open_.related = entry.element;
  open_.related_kind = entry.element != nullptr ? entry.kind : detail::no_kind;
  if (owned(entry)) open_.flags |= detail::assembled_flag;
  if (pending(entry)) {
    open_.flags |= detail::pending_flag;
    open_.pending = entry.pending;
  } else {
    open_.flags &= static_cast<std::uint8_t>(~detail::pending_flag);
    open_.pending = 0;
  }
}

void Assembly::assemble_single_end(ChildSlot end) {
  const ChildSlot other = end == ChildSlot::Source ? ChildSlot::Target : ChildSlot::Source;
  const std::string_view end_text = end == ChildSlot::Source ? "source" : "target";
  bool taken = false;
  for (const ChildEntry& entry : entries_) {
    const auto slot = given_slot(entry);
    if ((!taken || (entry.element != nullptr && entry.element == open_.related)) &&
        (owned(entry) || slot == end)) {
      take_end(entry);
      taken = true;
      continue;
    }
    if (slot == other) continue;
    warning(*open_.element, fmt::format("Invalid {} - can only have a single {} element, but received {} ({})",
                                        kind_text(open_.kind), end_text, kind_text(entry.kind),
                                        element_text(entry.element)));
  }
}

Assembly::Ends Assembly::collect_relationship_ends(RelationshipChildrenAdapter* children) {
  Ends ends;
  for (const ChildEntry& entry : entries_) {
    const auto slot = given_slot(entry);
    if (slot == ChildSlot::Source && ends.source == nullptr) ends.source = &entry;
    if (slot == ChildSlot::Target && ends.target == nullptr) ends.target = &entry;
    if (ends.source != nullptr && ends.target != nullptr) break;
  }
  bool source_seen = false;
  bool target_seen = false;
  for (const ChildEntry& entry : entries_) {
    const auto slot = given_slot(entry);
    if (!owned(entry) || entry.element == nullptr) {
      if (slot == ChildSlot::Target && !target_seen) {
        target_seen = true;
      } else if (slot == ChildSlot::Source && !source_seen) {
        source_seen = true;
      } else if (!owned(entry)) {
        error(*open_.element, fmt::format("Invalid {} - unexpected extra reference to {} ({})", kind_text(open_.kind),
                                          kind_text(entry.kind), element_text(entry.element)));
      }
      continue;
    }
    if (ends.source != nullptr && entry.element == ends.source->element) {
      ends.source = &entry;
    } else if (ends.target != nullptr && entry.element == ends.target->element) {
      ends.target = &entry;
    } else if (children != nullptr) {
      attach_owned_related_element(*children, entry);
    } else {
      error(*open_.element, fmt::format("Invalid relationship owned related element: {} ({})",
                                        entry.element->type_id(), entry.element->element_id()));
    }
  }
  return ends;
}

void Assembly::attach_owned_related_element(RelationshipChildrenAdapter& children, const ChildEntry& entry) {
  Relationship& relationship = children.owner();
  if (entry.element == nullptr) return;
  Element& e = *entry.element;
  if (has_owner(e)) {
    steal(relationship, e);
    return;
  }
  if (e.type_id() == Types::Annotation) {
    Element* annotating = entry.related;
    if (annotating == nullptr) {
      error(e, "Invalid owned relationship Annotation - missing related element");
      return;
    }
    if (has_owner(*annotating)) {
      steal(e, *annotating);
      return;
    }
    if (!annotating_kinds.contains(annotating->type_id())) {
      error(relationship, fmt::format("Invalid relationship owned annotating element: {} ({})",
                                      annotating->type_id(), annotating->element_id()));
      return;
    }
    children.add_unchecked(e);
    e.cast<Relationship>()->set_related_element(NodeRef<Element>(*annotating), RelatedElementOptions::owning());
    return;
  }
  if (!relationship_child_kinds.contains(e.type_id())) {
    error(relationship,
          fmt::format("Invalid relationship owned related element: {} ({})", e.type_id(), e.element_id()));
    return;
  }
  children.add(e);
}

std::optional<bool> Assembly::classify_prefix_candidate(std::uint8_t kind, Element* member,
                                                        bool end_feature) const {
  if (member != nullptr && in(metadata_kinds, kind)) {
    auto& type = *member->cast<Type>();
    // Metadata with a name, a body or targets is an ordinary member: no
    // answer (never "false", which would make it an end's crossing feature).
    const bool bare = !member->declared_name() && !member->declared_short_name() && type.children_list().empty() &&
                      type.type_relationships_list().empty() &&
                      member->cast<Feature>()->owned_cross_feature() == nullptr && type.prefixes_list().empty() &&
                      AnnotatingElementMixin::about(*member).empty();
    if (bare) return true;
    return std::nullopt;
  }
  if (end_feature && in(feature_kinds, kind)) return false;
  return std::nullopt;
}

void Assembly::append_prefix(sysml::detail::RelatedElements prefixes, const ChildEntry& entry) {
  if (entry.element == nullptr || entry.related == nullptr || !related_owned(entry)) {
    error(*open_.element, fmt::format("Invalid prefix entry {} ({})", kind_text(entry.kind),
                                      element_text(entry.element)));
    return;
  }
  if (has_owner(*entry.element)) return steal(*open_.element, *entry.element);
  if (has_owner(*entry.related)) return steal(*entry.element, *entry.related);
  if (!prefixes.config().relationships.contains(entry.element->type_id()) ||
      !prefixes.config().elements.contains(entry.related->type_id())) {
    error(*open_.element, fmt::format("Invalid prefix entry {} ({})", kind_text(entry.kind),
                                      element_text(entry.element)));
    return;
  }
  (void)prefixes.insert(*entry.element, *entry.related, Ownership::Owned);
}

// -- Relationship handlers -----------------------------------------------------------

void Assembly::assemble_membership(RelationshipChildrenAdapter children) {
  const Ends ends = collect_relationship_ends(&children);
  if (ends.target != nullptr) take_end(*ends.target);
}

void Assembly::assemble_annotation() {
  const auto parent = parent_kind();
  const bool under_annotating = parent && in(annotating_kinds, *parent);
  assemble_single_end(under_annotating ? ChildSlot::Target : ChildSlot::Source);
}

void Assembly::apply_end(sysml::detail::TypeRelationship& relationship, const ChildEntry& entry, ChildSlot end) {
  const RelationshipEnd which = end == ChildSlot::Source ? RelationshipEnd::Source : RelationshipEnd::Target;
  const std::string_view end_text = end == ChildSlot::Source ? "source" : "target";
  Element& subject = *open_.element;
  if (owned(entry) && entry.element != nullptr) {
    Element& f = *entry.element;
    if (has_owner(f)) return steal(subject, f);
    if (f.type_id() != Types::Feature) {
      error(subject, fmt::format("Invalid {} chaining type {} ({}), expected Feature", end_text, f.type_id(),
                                 f.element_id()));
      return;
    }
    const auto r = apply_member_relationship_chaining_to(relationship, *f.cast<Feature>(), ReferenceInfo{which});
    if (!r) error(subject, fmt::format("Could not apply {} chaining: {}", end_text, r.error()));
    return;
  }
  Element* target = entry.element;
  if (target == nullptr) {
    target = subject.type_id() == Types::Subclassification
                 ? static_cast<Element*>(placeholder_classifier_reference().get())
                 : static_cast<Element*>(placeholder_feature_reference().get());
  }
  const auto r = apply_member_relationship_reference_to(relationship, *target, ReferenceInfo{which}, false);
  if (!r) {
    error(subject, fmt::format("Could not apply {} reference: {}", end_text,
                               std::visit([](const auto& e) { return fmt::format("{}", e); }, r.error())));
  }
}

void Assembly::assemble_type_relationship() {
  const auto parent = parent_kind();
  if (!parent || in(owning_kinds, *parent)) {
    auto& relationship = *open_.element->cast<sysml::detail::TypeRelationship>();
    RelationshipChildrenAdapter children = relationship.children();
    const Ends ends = collect_relationship_ends(&children);
    if (ends.source != nullptr) apply_end(relationship, *ends.source, ChildSlot::Source);
    if (ends.target != nullptr) apply_end(relationship, *ends.target, ChildSlot::Target);
    return;
  }
  assemble_single_end(ChildSlot::Target);
}

// -- Namespaces, comments, dependencies ----------------------------------------------

void Assembly::assemble_namespace() {
  auto& ns = *open_.element->cast<Namespace>();
  ns.children_mut().clear();
  const SlotList body{ns.children_mut(), "namespace body", ChildSlot::Children, ListOwnership::AsKind};
  if (a_.document().root_if_any() == open_.element) {
    for (const ChildEntry& entry : entries_) (void)insert(body, entry);
    return;
  }
  ns.prefixes_mut().clear();
  ChildSlot current = ChildSlot::Prefixes;
  for (const ChildEntry& entry : entries_) {
    ChildSlot next = current;
    if (const auto slot = given_slot(entry)) {
      next = std::max(current, *slot);
    } else if (current == ChildSlot::Prefixes) {
      const bool prefix = entry.kind == static_cast<std::uint8_t>(Types::OwningMembership) &&
                          entry.related != nullptr &&
                          classify_prefix_candidate(entry.related_kind, entry.related, false) == true;
      next = prefix ? ChildSlot::Prefixes : ChildSlot::Children;
    }
    current = next;
    if (current == ChildSlot::Prefixes) {
      append_prefix(ns.prefixes_mut(), entry);
    } else if (current == ChildSlot::Children) {
      (void)insert(body, entry);
    } else {
      error(ns, fmt::format("Invalid Namespace attribute: {}", slot_text(current)));
    }
  }
}

void Assembly::assemble_comment() {
  Element& comment = *open_.element;
  for (const ChildEntry& entry : entries_) {
    if (!owned(entry)) {
      warning(comment, fmt::format("Invalid {} - unexpected reference to {} ({})", comment.type_id(),
                                   kind_text(entry.kind), element_text(entry.element)));
      continue;
    }
    if (entry.element == nullptr) continue;  // an explicit null: nothing to place
    if (entry.kind != static_cast<std::uint8_t>(Types::Annotation)) {
      error(comment, fmt::format("Comment can only own Annotations, received {} ({})", kind_text(entry.kind),
                                 element_text(entry.element)));
      continue;
    }
    Element& annotation = *entry.element;
    if (has_owner(annotation)) {
      steal(comment, annotation);
      continue;
    }
    sysml::detail::RelatedElements about = AnnotatingElementMixin::about_mut(comment);
    if (entry.related == nullptr && !pending(entry)) {
      error(comment, fmt::format("Invalid owned relationship {} ({}) - missing related element",
                                 kind_text(entry.kind), element_text(entry.element)));
      continue;
    }
    // An annotated element in another document: a placeholder that linking
    // replaces, as the slot lists place unresolved ends.
    Element* related = entry.related;
    if (pending(entry)) related = related_for_insertion(entry, ChildSlot::About, about.list().size());
    if (related == nullptr) continue;
    (void)about.insert(annotation, *related, Ownership::Referenced);
  }
}

void Assembly::assemble_dependency() {
  auto& dependency = *open_.element->cast<Dependency>();
  dependency.prefixes().clear();
  dependency.body().clear();
  RelationshipChildrenAdapter body = dependency.body();
  ChildSlot current = ChildSlot::Prefixes;
  for (const ChildEntry& entry : entries_) {
    const auto slot = given_slot(entry);
    // Only the client and supplier attributes name ends: owned entries are
    // placed by their kind whatever came before them.
    if (slot == ChildSlot::Client || slot == ChildSlot::Supplier) {
      auto ends = *slot == ChildSlot::Client ? dependency.clients_mut() : dependency.suppliers_mut();
      const std::size_t position = ends.size();
      Element* end = nullptr;
      if (pending(entry) || entry.related != nullptr) {
        (void)related_for_insertion(entry, *slot, position);
        end = placeholder_element_reference().get();
      } else {
        end = entry.element;
      }
      if (end == nullptr) continue;  // an explicit null
      ends.push_back(*end);
      continue;
    }
    if (slot) {
      error(dependency, fmt::format("Invalid Dependency attribute: {}", slot_text(*slot)));
      continue;
    }
    if (current == ChildSlot::Prefixes) {
      const bool prefix = entry.kind == static_cast<std::uint8_t>(Types::Annotation) && entry.related != nullptr &&
                          classify_prefix_candidate(entry.related_kind, entry.related, false) == true;
      if (!prefix) current = ChildSlot::Children;
    }
    if (current == ChildSlot::Prefixes) {
      append_prefix(dependency.prefixes(), entry);
    } else {
      attach_owned_related_element(body, entry);
    }
  }
}

// -- Types ----------------------------------------------------------------------------

bool Assembly::set_member(Element& owner, std::string_view slot_name, const ChildEntry& entry, Element* related) {
  const SlotInfo* info = find_slot(owner.type_id(), slot_name);
  if (info == nullptr || entry.element == nullptr || related == nullptr ||
      !info->element_kinds.contains(related->type_id())) {
    return false;
  }
  // Through the slot operation with the read membership itself, so the
  // membership of the record (its id and attributes) becomes the slot's.
  const sysml::detail::SlotSpec& spec = info->spec();
  (void)sysml::detail::SlotOps::set(owner, info->field(owner), spec, entry.element, entry.element->type_id(), *related,
                                    NameID::Regular);
  return true;
}

Assembly::SlotResult Assembly::default_slot(Type& type, const ChildEntry& entry) {
  if (in(membership_kinds, entry.kind)) {
    (void)insert(SlotList{type.children_mut(), "namespace body", ChildSlot::Children, ListOwnership::AsKind}, entry);
    return {ChildSlot::Children, true};
  }
  error(type, fmt::format("Invalid {} attribute: {}", type.type_id(), slot_text(entry.slot)));
  return {ChildSlot::Children, false};
}

std::optional<Assembly::SlotResult> Assembly::match_owned_member(Type& type, ChildSlot current,
                                                                 const ChildEntry& entry, ChildSlot slot,
                                                                 const KindSet& relationships, const KindSet& related,
                                                                 std::string_view member, bool extra) {
  if (current >= slot) return std::nullopt;
  if (const auto given = given_slot(entry); given && *given != slot) return std::nullopt;
  if (!in(relationships, entry.kind) || !in(related, entry.related_kind) || entry.element == nullptr ||
      entry.related == nullptr || !extra) {
    return std::nullopt;
  }
  bool attachable = true;
  if (has_owner(*entry.element)) {
    steal(type, *entry.element);
    attachable = false;
  }
  if (has_owner(*entry.related)) {
    steal(*entry.element, *entry.related);
    attachable = false;
  }
  if (attachable) (void)set_member(type, member, entry, entry.related);
  return SlotResult{slot, true};
}

std::optional<Assembly::SlotResult> Assembly::match_member_reference(Type& type, ChildSlot current,
                                                                     const ChildEntry& entry, ChildSlot slot,
                                                                     Types placeholder, std::string_view member) {
  if (current >= slot) return std::nullopt;
  if (const auto given = given_slot(entry); given && *given != slot) return std::nullopt;
  if (!in(member_kinds, entry.kind) || entry.element == nullptr) return std::nullopt;
  Element* related = entry.related != nullptr ? entry.related : select_placeholder_reference(placeholder).get();
  if (has_owner(*entry.element)) {
    steal(type, *entry.element);
  } else {
    (void)set_member(type, member, entry, related);
  }
  return SlotResult{slot, true};
}

std::optional<Assembly::SlotResult> Assembly::append_declared_end(Type& type, ChildSlot current,
                                                                  const ChildEntry& entry, bool usage) {
  if (current > ChildSlot::Ends || entry.kind != static_cast<std::uint8_t>(Types::EndFeatureMembership) ||
      !in(feature_kinds, entry.related_kind) || entry.element == nullptr || entry.related == nullptr) {
    return std::nullopt;
  }
  if (has_owner(*entry.element)) {
    steal(type, *entry.element);
  } else if (has_owner(*entry.related)) {
    steal(*entry.element, *entry.related);
  } else if (usage) {
    auto ends = sysml::detail::BasicConnectorAsUsageEndsAccessor<Mut>(type);
    if (!ends.push_back(*entry.element, *entry.related)) {
      error(type, fmt::format("Invalid {} feature {} ({}) - {}", "ends", entry.element->type_id(),
                              entry.element->element_id(), "already contains messages"));
    }
  } else {
    sysml::detail::BasicConnectorEndsAccessor<Mut>(type).push_back(*entry.element, *entry.related);
  }
  return SlotResult{ChildSlot::Ends, true};
}

std::optional<Assembly::SlotResult> Assembly::append_declared_message(Type& type, ChildSlot current,
                                                                      const ChildEntry& entry) {
  if (current > ChildSlot::Messages || !in(parameter_kinds, entry.kind) ||
      entry.related_kind != static_cast<std::uint8_t>(Types::EventOccurrenceUsage) || entry.element == nullptr ||
      entry.related == nullptr) {
    return std::nullopt;
  }
  if (has_owner(*entry.element)) {
    steal(type, *entry.element);
  } else if (has_owner(*entry.related)) {
    steal(*entry.element, *entry.related);
  } else if (!sysml::detail::BasicMessagesAccessor<Mut>(type).push_back(*entry.element, *entry.related)) {
    error(type, fmt::format("Invalid {} feature {} ({}) - {}", "messages", entry.element->type_id(),
                            entry.element->element_id(), "already contains ends"));
  }
  return SlotResult{ChildSlot::Ends, true};
}

void Assembly::flush_transition_parameters(Type& type, bool at_trigger) {
  auto set = [&](const Buffered& b, std::string_view member) {
    if (!b.attachable) return;
    ChildEntry e;
    e.element = b.membership;
    (void)set_member(type, member, e, b.usage);
  };
  if (at_trigger) {
    if (param_count_ > 0) set(params_[--param_count_], "payload");
    return;
  }
  if (param_count_ == 2) set(params_[--param_count_], "payload");
  if (param_count_ == 1) set(params_[--param_count_], "transition_link_source");
}

Assembly::SlotResult Assembly::transition_slot(Type& type, ChildSlot current, const ChildEntry& entry) {
  const KindSet transition_feature = KindSet({Types::TransitionFeatureMembership});
  const KindSet reference_usage = KindSet({Types::ReferenceUsage});
  // 1. The source: a membership that is no feature membership, or an
  // OwningMembership of a plain Feature.
  if (!in(feature_membership_kinds, entry.kind) &&
      !(entry.kind == static_cast<std::uint8_t>(Types::OwningMembership) &&
        entry.related_kind != static_cast<std::uint8_t>(Types::Feature))) {
    if (auto r = match_member_reference(type, current, entry, ChildSlot::TransitionSource, Types::Feature, "source")) {
      return *r;
    }
  }
  // 2, 3. Link source and payload are told apart only by what follows.
  for (const ChildSlot slot : {ChildSlot::TransitionLinkSource, ChildSlot::Payload}) {
    if (current >= slot || param_count_ >= params_.size()) continue;
    if (const auto given = given_slot(entry); given && *given != slot) continue;
    if (!in(parameter_kinds, entry.kind) || !in(reference_usage, entry.related_kind) || entry.related == nullptr) {
      continue;
    }
    bool attachable = true;
    if (has_owner(*entry.element)) {
      steal(type, *entry.element);
      attachable = false;
    }
    if (has_owner(*entry.related)) {
      steal(*entry.element, *entry.related);
      attachable = false;
    }
    params_[param_count_++] = Buffered{entry.element, entry.related, attachable};
    return {slot, true};
  }
  if (auto r = match_owned_member(type, current, entry, ChildSlot::Trigger, transition_feature,
                                  KindSet({Types::AcceptActionUsage}), "trigger_action")) {
    flush_transition_parameters(type, true);
    return *r;
  }
  flush_transition_parameters(type, false);
  if (auto r = match_owned_member(type, current, entry, ChildSlot::Guard, transition_feature, expression_kinds,
                                  "guard_expression")) {
    return *r;
  }
  if (auto r = match_owned_member(type, current, entry, ChildSlot::Effect, transition_feature, action_kinds,
                                  "effect_action")) {
    return *r;
  }
  if (auto r = match_owned_member(type, current, entry, ChildSlot::TransitionSuccession, owning_kinds,
                                  KindSet({Types::SuccessionAsUsage}), "succession",
                                  entry.kind == static_cast<std::uint8_t>(Types::OwningMembership))) {
    return *r;
  }
  if (auto r = match_owned_member(type, current, entry, ChildSlot::TransitionLink, feature_membership_kinds,
                                  reference_usage, "transition_link")) {
    return *r;
  }
  return default_slot(type, entry);
}

Assembly::SlotResult Assembly::handle_slot(SlotHandlerKind handler, Type& type, ChildSlot current,
                                           const ChildEntry& entry) {
  const KindSet reference_usage = KindSet({Types::ReferenceUsage});
  auto owned_rule = [&](ChildSlot slot, const KindSet& rels, const KindSet& related, std::string_view member,
                        bool extra = true) {
    return match_owned_member(type, current, entry, slot, rels, related, member, extra);
  };
  auto result_rule = [&]() -> std::optional<SlotResult> {
    if (entry.kind != static_cast<std::uint8_t>(Types::ResultExpressionMembership)) return std::nullopt;
    // A second result member never replaces the first: it goes to the body
    // and is reported.
    const SlotInfo* info = find_slot(type.type_id(), "result_expression");
    if (info != nullptr && SlotHandle(type, *info)) {
      warning(type, fmt::format("Invalid second result expression {} ({}) - placed in the body",
                                entry.element->type_id(), entry.element->element_id()));
      return std::nullopt;
    }
    return owned_rule(ChildSlot::Result, KindSet({Types::ResultExpressionMembership}), expression_kinds,
                      "result_expression");
  };
  std::optional<SlotResult> r;
  switch (handler) {
    case SlotHandlerKind::Default:
    case SlotHandlerKind::Definition:
      break;
    case SlotHandlerKind::Result:
      r = result_rule();
      break;
    case SlotHandlerKind::MetadataAccess:
      r = match_member_reference(type, current, entry, ChildSlot::Reference, Types::Element, "referenced_element");
      break;
    case SlotHandlerKind::Metadata:
      if (entry.kind == static_cast<std::uint8_t>(Types::Annotation) && entry.element != nullptr) {
        sysml::detail::RelatedElements about = AnnotatingElementMixin::about_mut(type);
        if (check_slot_entry(type, "about", entry, configs::about, ListOwnership::Referenced)) {
          Element* related = related_for_insertion(entry, ChildSlot::About, about.list().size());
          Ownership ownership = Ownership::Referenced;
          if (related == nullptr) {
            related = entry.related;
            ownership = Ownership::Owned;
          }
          if (related != nullptr) (void)about.insert(*entry.element, *related, ownership);
        }
        return {ChildSlot::About, true};
      }
      break;
    case SlotHandlerKind::Connector:
      r = append_declared_end(type, current, entry, false);
      break;
    case SlotHandlerKind::Flow:
      r = owned_rule(ChildSlot::Payload, feature_membership_kinds, KindSet({Types::PayloadFeature}),
                     "payload_feature");
      if (!r) r = append_declared_end(type, current, entry, false);
      break;
    case SlotHandlerKind::ConnectorUsage:
      r = append_declared_end(type, current, entry, true);
      break;
    case SlotHandlerKind::FlowUsage:
      r = owned_rule(ChildSlot::Payload, feature_membership_kinds, KindSet({Types::PayloadFeature}),
                     "payload_feature");
      if (!r) r = append_declared_message(type, current, entry);
      if (!r) r = append_declared_end(type, current, entry, true);
      break;
    case SlotHandlerKind::MultiplicityRange:
      if (current < ChildSlot::Range && entry.kind == static_cast<std::uint8_t>(Types::OwningMembership)) {
        r = owned_rule(ChildSlot::Range, owning_kinds, expression_kinds, "bounds_expression");
        if (r && !SlotHandle(type, *find_slot(type.type_id(), "bounds_expression"))) r.reset();
      }
      break;
    case SlotHandlerKind::PortDefinition:
      if (entry.related_kind == static_cast<std::uint8_t>(Types::ConjugatedPortDefinition) && related_owned(entry)) {
        if (entry.kind != static_cast<std::uint8_t>(Types::OwningMembership) &&
            !in(owning_kinds, entry.kind)) {
          error(type, fmt::format("Invalid conjugated port definition membership {} ({}) - expected OwningMembership",
                                  kind_text(entry.kind), element_text(entry.element)));
          return {ChildSlot::Children, false};
        }
        if (has_owner(*entry.element)) {
          steal(type, *entry.element);
        } else if (has_owner(*entry.related)) {
          steal(*entry.element, *entry.related);
        } else {
          auto& port = *type.cast<PortDefinition>();
          port.set_conjugated_port_definition(*entry.element->cast<OwningMembership>(),
                                              *entry.related->cast<ConjugatedPortDefinition>());
        }
        return {ChildSlot::Children, false};
      }
      break;
    case SlotHandlerKind::Transition:
      return transition_slot(type, current, entry);
    case SlotHandlerKind::AcceptAction:
      r = owned_rule(ChildSlot::Payload, parameter_kinds, reference_usage, "payload");
      if (!r) r = owned_rule(ChildSlot::Receiver, parameter_kinds, reference_usage, "receiver");
      break;
    case SlotHandlerKind::SendAction:
      r = owned_rule(ChildSlot::Payload, parameter_kinds, reference_usage, "payload");
      if (!r) r = owned_rule(ChildSlot::Sender, parameter_kinds, reference_usage, "sender");
      if (!r) r = owned_rule(ChildSlot::Receiver, parameter_kinds, reference_usage, "receiver");
      break;
    case SlotHandlerKind::AssignmentAction:
      r = owned_rule(ChildSlot::Target, parameter_kinds, reference_usage, "target");
      if (!r && !in(feature_membership_kinds, entry.kind) &&
          !(entry.kind == static_cast<std::uint8_t>(Types::OwningMembership) &&
            entry.related_kind != static_cast<std::uint8_t>(Types::Feature))) {
        r = match_member_reference(type, current, entry, ChildSlot::TargetMember, Types::Feature, "referent");
      }
      if (!r) r = owned_rule(ChildSlot::AssignedValue, parameter_kinds, reference_usage, "value");
      break;
    case SlotHandlerKind::IfAction:
      // The then clause is the first clause after the condition: slot 28.
      r = owned_rule(ChildSlot::Condition, parameter_kinds, expression_kinds, "if_argument");
      if (!r) r = owned_rule(ChildSlot::Else, parameter_kinds, action_kinds, "then_action");
      if (!r) r = owned_rule(ChildSlot::Then, parameter_kinds, action_kinds, "else_action");
      break;
    case SlotHandlerKind::ForLoop:
      r = owned_rule(ChildSlot::Variable, feature_membership_kinds, reference_usage, "loop_variable");
      if (!r) r = owned_rule(ChildSlot::Sequence, parameter_kinds, reference_usage, "seq");
      if (!r) r = owned_rule(ChildSlot::Body, parameter_kinds, action_kinds, "body_action");
      break;
    case SlotHandlerKind::WhileLoop:
      r = owned_rule(ChildSlot::Condition, parameter_kinds, expression_kinds, "while_argument");
      if (!r) r = owned_rule(ChildSlot::Body, parameter_kinds, action_kinds, "body_action");
      if (!r) r = owned_rule(ChildSlot::Until, parameter_kinds, expression_kinds, "until_argument");
      break;
    case SlotHandlerKind::SatisfyRequirement: {
      bool subject_ok = false;
      if (entry.related != nullptr && entry.related->type_id() == Types::ReferenceUsage) {
        const Expression* value = entry.related->cast<Feature>()->feature_value_expression();
        subject_ok = value != nullptr && value->type_id() == Types::FeatureReferenceExpression;
      }
      r = owned_rule(ChildSlot::SatisfactionSubject, KindSet({Types::SubjectMembership}), reference_usage,
                     "satisfaction_subject", subject_ok);
      if (!r) r = result_rule();
      break;
    }
    case SlotHandlerKind::TerminateAction: {
      const bool has_value = entry.related != nullptr && entry.related->type_id() == Types::ReferenceUsage &&
                             entry.related->cast<Feature>()->feature_value_expression() != nullptr;
      r = owned_rule(ChildSlot::Terminate, parameter_kinds, reference_usage, "terminated_occurrence", has_value);
      break;
    }
  }
  if (r) return *r;
  return default_slot(type, entry);
}

void Assembly::assemble_type(SlotHandlerKind handler) {
  Type& type = *open_.element->cast<Type>();
  type.prefixes_mut().clear();
  const bool feature = in(feature_kinds, open_.kind);
  const auto parent = parent_kind();
  const bool end_feature =
      feature && (type.cast<Feature>()->is_end() ||
                  (parent && *parent == static_cast<std::uint8_t>(Types::EndFeatureMembership)));
  const bool annotating = in(annotating_kinds, open_.kind);
  ChildSlot current = ChildSlot::CrossingFeature;
  for (const ChildEntry& entry : entries_) {
    std::optional<ChildSlot> slot = given_slot(entry);
    bool to_handler = false;
    if (!slot) {
      bool classified = false;
      if (current <= ChildSlot::Prefixes && entry.kind == static_cast<std::uint8_t>(Types::OwningMembership) &&
          entry.related != nullptr) {
        const auto r = classify_prefix_candidate(entry.related_kind, entry.related, end_feature);
        if (r == true) {
          slot = ChildSlot::Prefixes;
          classified = true;
        } else if (r == false && current == ChildSlot::CrossingFeature &&
                   entry.related_kind != static_cast<std::uint8_t>(Types::MultiplicityRange)) {
          slot = ChildSlot::CrossingFeature;
          classified = true;
        }
      }
      if (!classified) {
        if (in(heritage_kinds, entry.kind)) {
          slot = ChildSlot::Heritage;
        } else if (in(type_relationship_kinds, entry.kind)) {
          slot = ChildSlot::TypeRelationships;
        } else if (current <= ChildSlot::Heritage && in(owning_kinds, entry.kind) &&
                   entry.related_kind == static_cast<std::uint8_t>(Types::MultiplicityRange) &&
                   !SlotHandle(type, *find_slot(type.type_id(), "declared_multiplicity"))) {
          slot = ChildSlot::Multiplicity;
        } else if (annotating && entry.kind == static_cast<std::uint8_t>(Types::Annotation)) {
          to_handler = true;
        } else if (feature && current <= ChildSlot::TypeRelationships) {
          if (entry.kind == static_cast<std::uint8_t>(Types::FeatureValue) &&
              in(class_kinds::Expression, entry.related_kind)) {
            slot = ChildSlot::Value;
          } else {
            to_handler = true;
          }
        } else if (current == ChildSlot::Children && in(membership_kinds, entry.kind) &&
                   entry.kind != static_cast<std::uint8_t>(Types::ResultExpressionMembership)) {
          slot = ChildSlot::Children;
        } else {
          to_handler = true;
        }
      }
    }
    ChildSlot reached = current;
    if (!to_handler) {
      switch (*slot) {
        case ChildSlot::CrossingFeature:
        case ChildSlot::Multiplicity:
        case ChildSlot::Value: {
          const std::string_view name = *slot == ChildSlot::CrossingFeature ? "owned_cross_feature"
                                        : *slot == ChildSlot::Multiplicity  ? "declared_multiplicity"
                                                                            : "feature_value";
          const bool owners_free = entry.element != nullptr && entry.related != nullptr &&
                                   !has_owner(*entry.element) && !has_owner(*entry.related);
          if (!owners_free || !set_member(type, name, entry, entry.related)) {
            error(type, fmt::format("Invalid {} entry {} ({})", slot_text(*slot), kind_text(entry.kind),
                                    element_text(entry.element)));
          }
          reached = *slot == ChildSlot::Multiplicity ? ChildSlot::Heritage : *slot;
          break;
        }
        case ChildSlot::Prefixes:
          append_prefix(type.prefixes_mut(), entry);
          reached = ChildSlot::Prefixes;
          break;
        case ChildSlot::Heritage:
          (void)insert(SlotList{type.heritage_mut(), "heritage", ChildSlot::Heritage, ListOwnership::AsKind}, entry);
          reached = ChildSlot::Heritage;
          break;
        case ChildSlot::TypeRelationships:
          (void)insert(SlotList{type.type_relationships_mut(), "type relationships", ChildSlot::TypeRelationships,
                                ListOwnership::AsKind},
                       entry);
          reached = ChildSlot::TypeRelationships;
          break;
        case ChildSlot::Children:
          (void)insert(SlotList{type.children_mut(), "namespace body", ChildSlot::Children, ListOwnership::AsKind},
                       entry);
          reached = ChildSlot::Children;
          break;
        default:
          to_handler = true;
          break;
      }
    }
    if (to_handler) {
      const SlotResult r = handle_slot(handler, type, current, entry);
      current = r.accepted ? r.slot : ChildSlot::Children;
    } else {
      current = std::max(current, reached);
    }
  }
  // Parameters that no later entry placed: two are link source and
  // payload, one is the link source.
  if (handler == SlotHandlerKind::Transition) flush_transition_parameters(type, false);
}

void Assembly::run() {
  if (open_.kind >= kind_count) return;
  const Types kind = static_cast<Types>(open_.kind);
  // A textual representation has no handler of its own in the catalogue:
  // it is assembled as a comment, so its owned annotations stay.
  if (kind == Types::TextualRepresentation) return assemble_comment();
  switch (assembly_handler(kind)) {
    case AssemblyHandler::None:
      return;
    case AssemblyHandler::Dependency:
      return assemble_dependency();
    case AssemblyHandler::Membership:
      return assemble_membership(open_.element->cast<Membership>()->children());
    case AssemblyHandler::Import:
      return assemble_membership(open_.element->cast<Import>()->children());
    case AssemblyHandler::Annotation:
      return assemble_annotation();
    case AssemblyHandler::SingleEnd:
      return assemble_single_end(ChildSlot::Target);
    case AssemblyHandler::TypeRelationship:
      return assemble_type_relationship();
    case AssemblyHandler::Namespace:
      return assemble_namespace();
    case AssemblyHandler::Comment:
      return assemble_comment();
    case AssemblyHandler::Type:
      return assemble_type(slot_handler(kind));
  }
}

}  // namespace

void run_assembly(DeserializationAccepter& accepter, detail::OpenElement& element) {
  Assembly(accepter, element).run();
}

}  // namespace vorlan::sysml::serde
