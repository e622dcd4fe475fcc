#include "validation/helpers.hpp"

#include "basic_parser/cst_node.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/specialization.hpp"

namespace vorlan::sysml {

const StringID& rule_source() {
  static const StringID source("vorlan");
  return source;
}

DocumentSegment related_segment(const Element& element, EntryAt at) noexcept {
  const BasicDocument* document = element.document_ptr();
  // A document that dropped (or never had) its tree: nodes may still carry
  // the words of the old tree's nodes, which must not be read.
  if (document == nullptr || document->parse_result() == nullptr || !document->parse_result()->tree.has_value()) {
    return {};
  }
  if (at.field.empty()) return DocumentSegment::from_node(element);
  return DocumentSegment::from_node_field(element, at.field, at.index);
}

std::optional<DiagnosticRelatedInformation> related_entry(const Element& element, std::string message,
                                                          std::uint8_t depth, EntryAt at) {
  if (is_placeholder(element)) return std::nullopt;
  DiagnosticRelatedInformation entry;
  if (const BasicDocument* document = element.document_ptr()) entry.location = document->url();
  entry.segment = related_segment(element, at);
  entry.message = std::move(message);
  entry.depth = depth;
  return entry;
}

bool add_related(std::vector<DiagnosticRelatedInformation>& list, const Element& element, std::string message,
                 std::uint8_t depth, EntryAt at) {
  std::optional<DiagnosticRelatedInformation> entry = related_entry(element, std::move(message), depth, at);
  if (!entry) return false;
  list.push_back(std::move(*entry));
  return true;
}

DeclaredNameField declared_name_field(const Element& element, const std::optional<StringID>& wanted) noexcept {
  const Element* named = &element;
  if (element.is<OwningMembership>()) {
    if (const Element* member = static_cast<const OwningMembership&>(element).owned_member_element()) named = member;
  }
  const std::optional<StringID> name = named->declared_name();
  const bool name_fits = name.has_value() && (!wanted.has_value() || *wanted == *name);
  if (!name_fits) {
    const std::optional<StringID> short_name = named->declared_short_name();
    if (short_name.has_value() && (!wanted.has_value() || *wanted == *short_name)) {
      return {named, "declared_short_name"};
    }
  }
  return {named, "declared_name"};
}

DocumentSegment declared_name_segment(const Element& element, const std::optional<StringID>& wanted) noexcept {
  const DeclaredNameField at = declared_name_field(element, wanted);
  return related_segment(*at.element, EntryAt{at.field, 0});
}

NodeFieldSegment declared_name_location(const Element& element, const std::optional<StringID>& wanted) noexcept {
  const DeclaredNameField at = declared_name_field(element, wanted);
  return NodeFieldSegment{at.element, at.field, 0, {}};
}

const Feature* member_feature_of(const Element& membership) noexcept {
  if (!membership.is<FeatureMembership>()) return nullptr;
  const OptionalNodeRef<const Feature> member = static_cast<const FeatureMembership&>(membership).owned_member_feature();
  return member.has_value() ? member.get_ptr() : nullptr;
}

std::pair<const Feature*, const Feature*> feature_ends_of(const Element& specialization) noexcept {
  if (!specialization.is<Specialization>()) return {nullptr, nullptr};
  const auto& relationship = static_cast<const Specialization&>(specialization);
  auto as_feature = [](OptionalNodeRef<const Type> end) -> const Feature* {
    if (!end.has_value() || !end->is<Feature>()) return nullptr;
    return static_cast<const Feature*>(end.get_ptr());
  };
  return {as_feature(relationship.specific()), as_feature(relationship.general())};
}

const Relationship* owning_relationship_of(const Element& element) noexcept {
  const Element* parent = element.owning_relationship();
  if (parent == nullptr || !parent->is<Relationship>()) return nullptr;
  return static_cast<const Relationship*>(parent);
}

}  // namespace vorlan::sysml
