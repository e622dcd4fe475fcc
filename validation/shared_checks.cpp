#include "validation/shared_checks.hpp"

#include <algorithm>
#include <string>

#include <boost/container/small_vector.hpp>

#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "validation/helpers.hpp"

namespace vorlan::sysml {

namespace {

/// Reports a constant message on the whole of `element`.
void report_on(ModelValidationContext context, const Element& element, std::string_view message,
               std::vector<DiagnosticRelatedInformation> related = {}, DiagnosticCode code = std::string_view()) {
  DiagnosticArgs args{.segment = NodeSegment{&element}, .code = std::move(code)};
  args.related_information = std::move(related);
  context.vreport(std::move(args), fmt::string_view(message.data(), message.size()), fmt::format_args{});
}

/// The "at most one" walk over one column of a list.
const Element* report_extras(std::span<const Types> kinds_column, std::span<Element* const> column,
                             const RelationshipMessage& message, const KindSet& kinds, const Element* first) {
  for (std::size_t i = 0; i < column.size() && i < kinds_column.size(); ++i) {
    if (!kinds.contains(kinds_column[i]) || column[i] == nullptr) continue;
    if (first == nullptr) {
      first = column[i];
      continue;
    }
    std::vector<DiagnosticRelatedInformation> related;
    add_related_fmt(related, *first, 0, "First {} declared here", message.noun);
    report_on(message.context, *column[i], message.message, std::move(related));
  }
  return first;
}

}  // namespace

const Element* report_extra_relationships(const GenericRelatedElements& list, const RelationshipMessage& message,
                                          const KindSet& kinds, const Element* first) {
  return report_extras(list.relationship_kinds(), list.relationships(), message, kinds, first);
}

const Element* report_extra_elements(const GenericRelatedElements& children, const RelationshipMessage& message,
                                     const KindSet& kinds, const Element* first) {
  return report_extras(children.element_kinds(), children.elements(), message, kinds, first);
}

void report_extra_heritage_relationships(const Feature& feature, ModelValidationContext context, Types kind,
                                         std::string_view noun, DiagnosticCode code) {
  const GenericRelatedElements& heritage = feature.heritage_list();
  const std::span<const Types> kinds = heritage.relationship_kinds();
  const std::span<Element* const> relationships = heritage.relationships();
  const Element* first = nullptr;
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    // Exactly the kind: a redefinition is no subsetting here.
    if (kinds[i] != kind || relationships[i] == nullptr) continue;
    if (first == nullptr) {
      first = relationships[i];
      continue;
    }
    DiagnosticArgs args{.segment = NodeSegment{relationships[i]}, .code = code};
    add_related_fmt(args.related_information, *first, 0, "Previous {} here", noun);
    context.report(std::move(args), "At most one {} is allowed", noun);
  }
}

void NotSelf::operator()(const Element& relationship, const Element& related) const {
  if (&related == self) report_on(context, relationship, message);
}

void report_at_optional_element(const detail::NotOneRelationship& seen, ModelValidationContext context,
                                std::string_view message) {
  if (seen.count == 1 && seen.last != nullptr) report_on(context, *seen.last, message);
}

void check_owning_type(const Element& membership, const KindSet& kinds, ModelValidationContext context,
                       std::string_view message) {
  // A relationship's owner is its owning related element (the namespace
  // whose body holds a membership), not the owner of that.
  const Element* owner = membership.is<Relationship>()
                             ? static_cast<const Relationship&>(membership).owning_related_element()
                             : membership.owner();
  if (owner == nullptr || kinds.contains(owner->type_id())) return;
  report_on(context, membership, message);
}

std::pair<TypeSet&, TypeSet&> borrow_type_sets() noexcept {
  // Per thread, reused: a warm comparison allocates nothing.
  thread_local TypeSet first;
  thread_local TypeSet second;
  first.clear();
  second.clear();
  return {first, second};
}

void insert_featuring_types(bool variable_uses_owning_type, const Feature& feature, TypeSet& set) {
  if (variable_uses_owning_type && feature.is_variable()) {
    if (const Type* owner = feature.owning_type()) set.insert(owner);
    return;
  }
  Feature::FeaturingTypesStream stream = feature.featuring_types().stream();
  while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
    if (entry->type != nullptr) set.insert(entry->type);
  }
}

FeaturingTypeComparison compare_featuring_types(const Feature& first, const Feature& second,
                                                bool variable_uses_owning_type) {
  auto [a, b] = borrow_type_sets();
  insert_featuring_types(variable_uses_owning_type, first, a);
  insert_featuring_types(variable_uses_owning_type, second, b);
  FeaturingTypeComparison comparison{a.size(), b.size(), a.size() == b.size()};
  if (comparison.same) {
    comparison.same = std::ranges::all_of(a, [&b](const Type* type) { return b.contains(type); });
  }
  a.clear();
  b.clear();
  return comparison;
}

void most_specific_types(std::vector<const Type*>& types) {
  types.resize(most_specific_types(std::span<const Type*>(types)));
}

std::size_t most_specific_types(std::span<const Type*> types) {
  // Decided against the whole input before anything moves: an entry stays
  // when no other position's type specializes it.
  boost::container::small_vector<bool, 64> keep(types.size(), true);
  for (std::size_t i = 0; i < types.size(); ++i) {
    for (std::size_t j = 0; j < types.size() && keep[i]; ++j) {
      if (i != j && types[i] != nullptr && types[j] != nullptr && types[j]->specializes(*types[i])) keep[i] = false;
    }
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (keep[i]) types[kept++] = types[i];
  }
  return kept;
}

void check_featuring_type_conformance(const Element* previous_relationship, const Type& previous_type,
                                      ModelValidationContext context, const Element& target_relationship,
                                      const Feature& target_feature, std::string_view message) {
  std::vector<DiagnosticRelatedInformation> related;
  bool explained = false;
  Feature::FeaturingTypesStream stream = target_feature.featuring_types().stream();
  while (const std::optional<Feature::FeaturingTypesStream::Entry> entry = stream.next()) {
    if (entry->type == nullptr || previous_type.specializes(*entry->type)) continue;
    if (!explained) {
      explained = true;
      if (previous_relationship != nullptr) {
        add_related(related, *previous_relationship, "Previous chained feature here", 0, EntryAt{"target", 0});
      }
      if (std::optional<DiagnosticRelatedInformation> entry_at_name =
              related_entry(previous_type, "Previous chained feature declared here", 1)) {
        entry_at_name->segment = declared_name_segment(previous_type);
        related.push_back(std::move(*entry_at_name));
      }
    }
    if (std::optional<DiagnosticRelatedInformation> because = related_entry(
            *entry->type, fmt::format("Because previous chained feature does not conform to featuring type {}",
                                      *entry->type))) {
      because->segment = declared_name_segment(*entry->type);
      related.push_back(std::move(*because));
    }
  }
  if (explained) report_on(context, target_relationship, message, std::move(related));
}

}  // namespace vorlan::sysml
