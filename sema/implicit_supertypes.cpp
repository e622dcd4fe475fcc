// Turning a general-type list into implied specialisations, and the
// library lookup behind it with its diagnostics.
#include "sema/implicit_supertypes.hpp"

#include <atomic>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <fmt/format.h>

#include "basic_parser/diagnostic.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/related_elements.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/specialization.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

std::atomic<bool> prune_redundant{true};

std::string joined_name(std::span<const std::string_view> segments) {
  return fmt::format("'{}'", fmt::join(segments, "'::'"));
}

void report(const RuleContext& context, const Element& element, std::string_view code, fmt::string_view format,
            fmt::format_args args, std::vector<DiagnosticRelatedInformation> related = {}) {
  DiagnosticArgs diagnostic;
  diagnostic.segment = NodeSegment{&element, {}};
  diagnostic.code = code;
  diagnostic.severity = DiagnosticSeverity::Error;
  diagnostic.source = sema_source();
  diagnostic.related_information = std::move(related);
  context.sema.reporter(context.document, std::move(diagnostic), format, args);
}

}  // namespace

void set_prune_redundant_supertypes(bool on) noexcept { prune_redundant.store(on, std::memory_order_relaxed); }
bool prune_redundant_supertypes() noexcept { return prune_redundant.load(std::memory_order_relaxed); }

const StringID& sema_source() {
  static const StringID source("vorlan");
  return source;
}

Types default_implicit_relationship(Types kind) noexcept {
  if (kind == Types::Type) return Types::Specialization;
  if (class_kinds::Classifier.contains(kind)) return Types::Subclassification;
  if (kind == Types::PayloadFeature) return Types::Redefinition;
  return Types::Subsetting;
}

void finish_implied(Relationship& relationship, bool ignored) {
  relationship.set_implied(true);
  relationship.set_sema_state(std::to_underlying(SemaState::resolved));
  if (relationship.type_id() == Types::Redefinition) register_redefinition(relationship);
  if (ignored && class_kinds::Specialization.contains(relationship.type_id())) {
    static_cast<Specialization&>(relationship).set_ignored(true);
  }
}

void mark_implied_relationship(Relationship& relationship) { finish_implied(relationship, true); }

Redefinition& add_implied_redefinition(Feature& feature, Feature& redefined) {
  const GenericRelatedElements& heritage = feature.heritage_list();
  for (std::size_t i = 0; i < heritage.size(); ++i) {
    if (heritage.relationship_kinds()[i] == Types::Redefinition && heritage.elements()[i] == &redefined &&
        heritage.relationships()[i] != nullptr) {
      return static_cast<Redefinition&>(*heritage.relationships()[i]);
    }
  }
  const RelatedPair added = feature.heritage_mut().emplace_relationship({redefined, Types::Redefinition});
  auto& redefinition = static_cast<Redefinition&>(*added.relationship);
  mark_implied_relationship(redefinition);
  return redefinition;
}

std::optional<ImplicitSupertype> implicit_supertype_or_report(Type& element, GeneralType entry,
                                                              const RuleContext& context) {
  if (auto found = stdlib::implicit_supertype_for(element.type_id(), entry.kind)) return found;
  const std::string_view metaclass = type_name(element.type_id());
  report(context, element, "internal-error", "{}.{} has no implicit supertype assigned.",
         fmt::make_format_args(metaclass, entry.kind));
  return std::nullopt;
}

Type* lookup_implicit_supertype(Type& element, ImplicitSupertype index, ImplicitSpecializationKind kind,
                                const RuleContext& context) {
  const auto entries = context.sema.cache.implicit_supertypes();
  const auto slot = static_cast<std::size_t>(index);
  if (slot < entries.size() && entries[slot]) return entries[slot].get_ptr();

  const auto segments = stdlib::implicit_supertype_qualified_name(index);
  std::vector<DiagnosticRelatedInformation> related;
  if (!segments.empty()) {
    // The index's list is read under its shard lock for the whole visit.
    context.sema.linker.index().visit(StringID(segments.front()), [&](const BasicIndexedSymbol& symbol) {
      const auto& node = static_cast<const Element&>(*symbol.node);
      const Element* shown = &node;
      if (class_kinds::Membership.contains(node.type_id())) {
        if (const Element* member = static_cast<const Membership&>(node).member_element()) shown = member;
      }
      DiagnosticRelatedInformation info;
      if (const BasicDocument* document = shown->document_ptr()) info.location = document->url();
      const std::string_view field = shown->declared_name() ? "declared_name" : "declared_short_name";
      info.segment = DocumentSegment::from_node_field(*shown, field, 0);
      info.message = "Top-level element declared here";
      related.push_back(std::move(info));
    });
  }
  const std::string_view reason = related.empty()       ? "no standard library found"
                                  : related.size() == 1 ? "invalid standard library"
                                                        : "multiple ambiguous top-level elements found";
  const std::string_view metaclass = type_name(element.type_id());
  const std::string name = joined_name(segments);
  report(context, element, "implicit-supertype", "Could not find implicit supertype {}.{} ({}) - {}.",
         fmt::make_format_args(metaclass, kind, name, reason), std::move(related));
  return nullptr;
}

Relationship* specialize_implicitly(Type& element, Type& supertype, GeneralType entry, const RuleContext& context) {
  const Types relationship =
      entry.relationship != Types{} ? entry.relationship : default_implicit_relationship(element.type_id());
  const bool wants_classifier = relationship == Types::Subclassification;
  const bool wants_feature = relationship == Types::Subsetting || relationship == Types::Redefinition;
  if ((wants_classifier && !class_kinds::Classifier.contains(supertype.type_id())) ||
      (wants_feature && !class_kinds::Feature.contains(supertype.type_id()))) {
    const std::string_view metaclass = type_name(element.type_id());
    const std::string_view expected = wants_classifier ? "Classifier" : "Feature";
    const std::string_view got = type_name(supertype.type_id());
    std::string name = "unknown";
    if (auto segments = stdlib::implicit_supertype_name_for(element.type_id(), entry.kind)) name = joined_name(*segments);
    report(context, element, "implicit-supertype", "Invalid implicit supertype {}.{}, expected {} but got {} ({}).",
           fmt::make_format_args(metaclass, entry.kind, expected, got, name));
    return nullptr;
  }
  if (&supertype == &element) return nullptr;
  const GenericRelatedElements& heritage = element.heritage_list();
  for (Element* target : heritage.elements()) {
    if (target == &supertype) return nullptr;
  }
  if (element.specializes(supertype)) return nullptr;
  const RelatedPair added = element.heritage_mut().emplace_relationship({supertype, relationship});
  auto& created = static_cast<Relationship&>(*added.relationship);
  mark_implied_relationship(created);
  return &created;
}

void add_implicit_supertypes(Type& element, std::span<const GeneralType> list, const RuleContext& context) {
  if (list.empty()) return;
  // A library feature is not made to subset itself (`Base::things`).
  if (class_kinds::Feature.contains(element.type_id()) && element.document_ptr() != nullptr &&
      element.document_ptr()->document_tier() == DocumentTier::StandardLibrary) {
    if (auto own = context.sema.cache.implicit_supertype_for(element.type_id(), list.front().kind);
        own && own.get_ptr() == &element) {
      list = list.subspan(1);
    }
  }
  boost::container::small_vector<std::optional<ImplicitSupertype>, 12> found;
  found.reserve(list.size());
  for (const GeneralType entry : list) found.push_back(implicit_supertype_or_report(element, entry, context));
  if (prune_redundant_supertypes()) {
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (!found[i]) continue;
      for (std::size_t j = 0; j < found.size(); ++j) {
        if (found[j] && stdlib::implicit_supertype_specializes(*found[j], *found[i])) {
          found[i].reset();
          break;
        }
      }
    }
  }
  std::size_t present = 0;
  for (const auto& f : found) present += f ? 1 : 0;
  if (present == 0) return;
  element.heritage_mut().reserve(element.heritage_list().size() + present);
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!found[i]) continue;
    if (Type* supertype = lookup_implicit_supertype(element, *found[i], list[i].kind, context)) {
      (void)specialize_implicitly(element, *supertype, list[i], context);
    }
  }
}

void add_implicit_supertype(Type& element, GeneralType entry, const RuleContext& context) {
  const std::optional<ImplicitSupertype> found = implicit_supertype_or_report(element, entry, context);
  if (!found) return;
  if (Type* supertype = lookup_implicit_supertype(element, *found, entry.kind, context)) {
    (void)specialize_implicitly(element, *supertype, entry, context);
  }
}

void remove_implied_relationships(Type& type) {
  for (std::size_t i = type.heritage_list().size(); i-- > 0;) {
    const Element* relationship = type.heritage_list().relationships()[i];
    if (relationship != nullptr && relationship->is_implied()) (void)type.heritage_mut().remove_at(i);
  }
  for (std::size_t i = type.type_relationships_list().size(); i-- > 0;) {
    const Element* relationship = type.type_relationships_list().relationships()[i];
    if (relationship != nullptr && relationship->is_implied()) (void)type.type_relationships_mut().remove_at(i);
  }
}

}  // namespace vorlan::sysml::sema
