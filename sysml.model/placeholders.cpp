#include "sysml.model/placeholders.hpp"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <utility>

#include <boost/url/parse.hpp>

#include "core/contract.hpp"
#include "core/intrusive_refcount.hpp"
#include "core/string_id.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/runtime_util.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::sysml {

// Set once, after the document was built completely, and never cleared (a
// dangling value after exit is only ever compared).
std::atomic<const BasicDocument*> detail::published_placeholder_document{nullptr};

namespace {

struct PlaceholderSet {
  Ref<SysMLDocument> document;
  std::array<Element*, placeholder_role_count> by_role{};
};

std::atomic<detail::PlaceholderBuildHook> build_hook{nullptr};

void build_step(int step) {
  if (const auto hook = build_hook.load(std::memory_order_acquire)) hook(step);
}

// The placeholders in creation order; each pool's first live element.
struct NamedPlaceholder {
  Types kind;
  PlaceholderRole role;
};
constexpr std::array<NamedPlaceholder, 6> named_placeholders{{
    {Types::Classifier, PlaceholderRole::Classifier},
    {Types::Namespace, PlaceholderRole::Namespace},
    {Types::Feature, PlaceholderRole::Feature},
    {Types::Metaclass, PlaceholderRole::Metaclass},
    {Types::Membership, PlaceholderRole::Membership},
    {Types::ConjugatedPortDefinition, PlaceholderRole::ConjugatedPortDefinition},
}};

DocumentOptions placeholder_options() {
  DocumentOptions options;
  options.url = boost::urls::url(boost::urls::parse_uri(placeholder_document_url).value());
  options.language = sysml_language_id();
  options.reference_tracking = ReferenceTracking::Off;
  options.tier = DocumentTier::Project;
  options.document_id = DocumentID{placeholder_document_id};
  options.owning_library = LibraryID{placeholder_document_id};
  return options;
}

// Builds a complete set in a fresh document. Whatever fails, the local
// reference takes the half-built document with it: nothing is kept.
PlaceholderSet build_placeholders() {
  build_step(0);
  PlaceholderSet set;
  set.document = SysMLDocument::create(placeholder_options());
  int step = 1;
  std::array<Element*, named_placeholders.size()> made{};
  for (std::size_t i = 0; i < named_placeholders.size(); ++i) {
    build_step(step++);
    const auto element = set.document->emplace_by_kind(named_placeholders[i].kind);
    if (!element) throw std::runtime_error(std::string(element.error()));
    made[i] = *element;
    made[i]->set_declared_name(StringID(placeholder_element_name(named_placeholders[i].role)));
  }
  for (std::size_t r = 0; r < placeholder_role_count; ++r) {
    const Types kind = placeholder_kind(static_cast<PlaceholderRole>(r));
    for (std::size_t i = 0; i < named_placeholders.size(); ++i) {
      if (named_placeholders[i].kind == kind) set.by_role[r] = made[i];
    }
    VORLAN_POSTCONDITION_FMT(set.by_role[r] != nullptr, "No placeholder of kind {}", kind);
  }
  // Ids are computed now, so that no reader ever stores one later.
  (void)set.document->root_if_any()->element_id();
  for (Element* element : made) (void)element->element_id();
  build_step(step);
  return set;
}

const PlaceholderSet& placeholders() {
  // Thread-safe once: concurrent first callers wait; a build that throws
  // leaves the static unset, and the next call builds afresh. The set is
  // never destroyed: documents torn down during exit may still point at
  // placeholders and test them by identity.
  static const PlaceholderSet* const set = [] {
    auto* built = new PlaceholderSet(build_placeholders());
    detail::published_placeholder_document.store(built->document.get(), std::memory_order_release);
    return built;
  }();
  return *set;
}

}  // namespace

SysMLDocument& placeholder_document() { return *placeholders().document; }

bool is_placeholder_document(const BasicDocument* document) noexcept {
  const BasicDocument* const published = detail::published_placeholder_document.load(std::memory_order_acquire);
  return published != nullptr && document == published;
}

bool is_placeholder(const Element& element) noexcept { return is_placeholder_document(element.document_ptr()); }

NodeRef<Element> placeholder_for_role(PlaceholderRole role) {
  VORLAN_CHECK_INDEX(std::to_underlying(role), placeholder_role_count);
  return NodeRef<Element>(*placeholders().by_role[std::to_underlying(role)]);
}

NodeRef<Element> placeholder_element_reference() { return placeholder_for_role(PlaceholderRole::Element); }
NodeRef<Namespace> placeholder_namespace_reference() {
  return placeholder_for_role(PlaceholderRole::Namespace)->cast<Namespace>();
}
NodeRef<Classifier> placeholder_type_reference() {
  return placeholder_for_role(PlaceholderRole::Type)->cast<Classifier>();
}
NodeRef<Classifier> placeholder_classifier_reference() {
  return placeholder_for_role(PlaceholderRole::Classifier)->cast<Classifier>();
}
NodeRef<Feature> placeholder_feature_reference() {
  return placeholder_for_role(PlaceholderRole::Feature)->cast<Feature>();
}
NodeRef<Metaclass> placeholder_metaclass_reference() {
  return placeholder_for_role(PlaceholderRole::Metaclass)->cast<Metaclass>();
}
NodeRef<Membership> placeholder_membership_reference() {
  return placeholder_for_role(PlaceholderRole::Membership)->cast<Membership>();
}
NodeRef<ConjugatedPortDefinition> placeholder_conjugated_port_definition_reference() {
  return placeholder_for_role(PlaceholderRole::ConjugatedPortDefinition)->cast<ConjugatedPortDefinition>();
}

NodeRef<Element> select_placeholder_reference(Types kind) {
  return placeholder_for_role(kind_traits(kind).placeholder);
}

NodeRef<Element> relationship_target_placeholder(Types relationship) {
  const auto role = relationship_type_info(relationship).target_placeholder;
  VORLAN_PRECONDITION_FMT(role.has_value(), "A {} target is never a placeholder", relationship);
  return placeholder_for_role(*role);
}

std::span<const Types> reference_relationship_kinds() noexcept { return detail::reference_relationship_kind_list; }

void visit_reference_relationship_pools(
    const GeneratedDocument& document,
    FunctionRef<void(Types kind, const detail::GenericArenaStorage& pool)> visitor) {
  for (const Types kind : reference_relationship_kinds()) visitor(kind, document.pool_storage(kind));
}

bool placeholder_document_is_pristine() noexcept {
  const BasicDocument* const published = detail::published_placeholder_document.load(std::memory_order_acquire);
  if (published == nullptr) return false;
  const auto& document = static_cast<const SysMLDocument&>(*published);
  if (document.back_link_records().begin() != document.back_link_records().end()) return false;
  if (document.member_name_map_count() != 0 || document.has_messages() || !document.dependents().empty()) {
    return false;
  }
  for (const Element* element : placeholders().by_role) {
    if (!element->is_alive() || element->parent_ptr() != nullptr) return false;
  }
  for (const Types kind : kind_sets::concrete) {
    std::uint32_t expected = 0;
    for (const auto& named : named_placeholders) expected += named.kind == kind ? 1 : 0;
    if (kind == Types::Namespace) ++expected;  // the root
    if (document.slot_count(kind) != expected) return false;
  }
  return true;
}

namespace detail {

void set_placeholder_build_hook(PlaceholderBuildHook hook) noexcept {
  build_hook.store(hook, std::memory_order_release);
}

}  // namespace detail
}  // namespace vorlan::sysml
