#include "sysml.ide/rename.hpp"

#include <fmt/format.h>

#include "basic_parser/reserved_words.hpp"
#include "sysml.ide/navigation.hpp"
#include "sysml.model/element_text.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/names.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.parser/util/strings.hpp"

namespace vorlan::sysml::ide {

namespace {

/// The relationships through which an unnamed feature's reference names the
/// feature it takes its name from.
bool is_naming_relationship(Types kind) noexcept {
  switch (kind) {
    case Types::Specialization:
    case Types::Subclassification:
    case Types::Subsetting:
    case Types::Redefinition:
    case Types::FeatureTyping:
    case Types::ReferenceSubsetting:
    case Types::ConjugatedPortTyping:
    case Types::CrossSubsetting:
      return true;
    default:
      return false;
  }
}

bool has_no_name(const Element& element) {
  return !element.declared_name().has_value() && !element.declared_short_name().has_value();
}

const Element* standing_element(const Element* element) noexcept {
  if (element != nullptr && class_kinds::OwningMembership.contains(element->type_id())) {
    if (const Element* member = static_cast<const Membership*>(element)->member_element(); member != nullptr) {
      return member;
    }
  }
  return element;
}

/// The clash message, or nothing.
std::optional<std::string> clash(const Element& target, const StringID& new_name) {
  const Element* owner = target.owner();
  if (owner == nullptr || !class_kinds::Namespace.contains(owner->type_id())) return std::nullopt;
  const auto& ns = static_cast<const Namespace&>(*owner);
  if (ns.name_index() == nullptr) return std::nullopt;
  const Element* found = ns.find_member(new_name);
  if (found == nullptr || found == &target || found == target.owning_membership()) return std::nullopt;
  if (standing_element(found) == &target) return std::nullopt;
  return fmt::format("Name '{}' already exists in {}", new_name.view(), element_path_string(*owner));
}

/// A segment spells the short name of its target when its name is the
/// target's short name and not also its regular name; every other segment
/// (unresolved ones too) counts as a regular-name use.
bool segment_uses_regular_name(const ReferenceSegment* segment) {
  if (segment == nullptr || segment->target == nullptr) return true;
  const Element* target = standing_element(static_cast<const Element*>(segment->target));
  const std::optional<StringID> short_name = target->declared_short_name();
  if (!short_name || *short_name != segment->name) return true;
  return target->declared_name() == std::optional<StringID>(segment->name);
}

}  // namespace

std::pmr::string unquote_name(std::string_view text, std::pmr::memory_resource* resource) {
  if (!text.empty() && text.front() == '\'') text.remove_prefix(1);
  if (!text.empty() && text.back() == '\'') text.remove_suffix(1);
  return std::pmr::string(text, resource);
}

std::expected<std::pair<std::string, StringID>, std::string> quote_name(std::string text, bool kerml) {
  const StringID plain(text);
  const bool needs_quotes = kerml ? needs_quoting_kerml(plain) : needs_quoting_sysml(plain);
  if (needs_quotes) {
    if (text.empty() || text.front() != '\'') text.insert(text.begin(), '\'');
    bool closed = false;
    if (text.size() >= 2 && text.back() == '\'') {
      std::size_t backslashes = 0;
      for (std::size_t i = text.size() - 1; i > 1 && text[i - 1] == '\\'; --i) ++backslashes;
      closed = backslashes % 2 == 0;
    }
    if (!closed) text.push_back('\'');
  }
  std::optional<std::string> error;
  StringID name = parse_as_identifier(
      text,
      [&error](std::size_t, std::string_view rest) {
        if (!error) error = fmt::format("Invalid escape sequence '\\{}'", rest.substr(0, 1));
      },
      0);
  if (error) return std::unexpected(std::move(*error));
  return std::pair<std::string, StringID>{std::move(text), std::move(name)};
}

std::expected<void, std::string> collect(const Element& element, const std::optional<StringID>& new_name,
                                         NodeSink sink) {
  const Element& target = rename_target(element);
  if (new_name) {
    if (std::optional<std::string> message = clash(target, *new_name)) return std::unexpected(std::move(*message));
  }
  target_nodes(target, sink);
  return {};
}

std::optional<vorlan::ide::NameLocation> name_location(tree_sitter::TreeCursor& cursor, const Element& element) {
  const Element& target = rename_target(element);
  const std::optional<StringID> name = target.declared_name();
  return declaration_location(cursor, target, name.value_or(StringID()));
}

bool is_regular_name(const BasicDocument& document, const tree_sitter::LanguageRef& language,
                     const vorlan::ide::Occurrence& occurrence) {
  if (const auto* declaration = std::get_if<vorlan::ide::Declaration>(&occurrence)) {
    if (!declaration->field) return true;
    return language.field_name_for_id(*declaration->field) != std::optional<std::string_view>("declared_short_name");
  }
  const auto& reference = std::get<vorlan::ide::Reference>(occurrence);
  return segment_uses_regular_name(document.segment_at(reference.segment.raw));
}

std::expected<bool, std::string> filter_occurrence(const BasicDocument& document, bool regular_name,
                                                   const RenameContext& context) {
  const ReferenceRecord* record = document.reference_at(context.reference.raw);
  if (record == nullptr) return false;
  const std::uint32_t segments = record->end_segment - record->first_segment;
  if (segments > 0 && context.segment_index + 1 == segments) {
    const Element* target = standing_element(static_cast<const Element*>(record->target));
    const auto* holder = static_cast<const Element*>(record->scope);
    const Element* relationship = holder;
    if (relationship != nullptr && relationship->type_id() == Types::FeatureChaining) {
      const Element* up = relationship->parent_element();
      relationship = up != nullptr ? up->parent_element() : nullptr;
    }
    const Element* feature = relationship != nullptr ? relationship->parent_element() : nullptr;
    if (target != nullptr && class_kinds::Feature.contains(target->type_id()) && relationship != nullptr &&
        is_naming_relationship(relationship->type_id()) && feature != nullptr &&
        class_kinds::Feature.contains(feature->type_id()) && has_no_name(*feature) &&
        naming_feature(static_cast<const Feature&>(*feature)) == target) {
      if (std::optional<std::string> message = clash(*feature, context.new_name)) {
        return std::unexpected(std::move(*message));
      }
      target_nodes(*feature, context.add);
    }
  }
  if (segments == 0) return true;
  const ReferenceSegment* segment = document.segment_at(record->first_segment + context.segment_index);
  if (segment == nullptr) return true;
  return segment_uses_regular_name(segment) == regular_name;
}

OccurrenceFilter make_occurrence_filter(const BasicDocument& start_document, const tree_sitter::LanguageRef& language,
                                        const vorlan::ide::Occurrence& start) {
  const bool regular = is_regular_name(start_document, language, start);
  return [regular](const RenameContext& context) -> std::expected<bool, std::string> {
    return filter_occurrence(*context.document, regular, context);
  };
}

}  // namespace vorlan::sysml::ide
