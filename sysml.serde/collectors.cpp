#include "sysml.serde/collectors.hpp"

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/types/comment.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::serde {

void push_types(ScratchList& scratch, const Element& typed, const KindSet& kinds, bool follow_implied) {
  // Only types have a type stream; anything else has no types.
  if (!typed.is<Type>()) return;
  Type::HeritageStream stream(*typed.cast<Type>(), Type::HeritageStream::resolve_chains |
                                                       Type::HeritageStream::skip_visited |
                                                       (follow_implied ? Type::HeritageStream::include_implied : 0u));
  while (const auto found = stream.next_supertype()) {
    if (kinds.contains(found->first)) scratch.push(*found->second);
  }
}

void write_types(Accepter& accepter, const Element& element, const AttributeKey& key, const TypesView& view) {
  ScratchList scratch(accepter);
  if (view.element != nullptr) push_types(scratch, *view.element, view.kinds, accepter.options().include_implied);
  accepter.write_reference_list(element, key, scratch.elements());
}

void write_featuring_types(Accepter& accepter, const Element& element, const AttributeKey& key) {
  ScratchList scratch(accepter);
  if (element.is<Feature>()) {
    const std::uint32_t options =
        accepter.options().include_implied ? Feature::FeaturingTypesStream::include_implied : 0u;
    Feature::FeaturingTypesStream stream(*element.cast<Feature>(), options);
    while (const auto entry = stream.next()) scratch.push(*entry->type);
  }
  accepter.write_reference_list(element, key, scratch.elements());
}

void write_text_list(Accepter& accepter, const Element& element, const AttributeKey& key,
                     Visitable<const Relationship, const Documentation> documentation) {
  ScratchTexts texts(accepter);
  documentation.include_implied = true;
  for_each(documentation, [&texts](const Relationship&, const Documentation& doc) {
    texts.push(doc.body());
  });
  if (texts.texts().empty()) {
    if (!key.optional) {
      const std::string_view kind = type_name(element.type_id());
      const std::string_view chosen = accepter.key_text(key);
      accepter.report_error(element, "Attribute '{}::{}' cannot be null or empty",
                            fmt::make_format_args(kind, chosen));
    }
    if (!accepter.options().include_optional) return;
  }
  accepter.writer().do_write_strings(accepter.key_text(key), texts.texts());
}

void write_viewpoint_stakeholders(Accepter& accepter, const Element& element, const AttributeKey& key) {
  ScratchList scratch(accepter);
  if (element.is<RequirementMixin>()) {
    const bool include_implied = accepter.options().include_implied;
    auto concerns = RequirementMixin::framed_concerns(element);
    concerns.include_implied = include_implied;
    for_each(concerns, [&](const FramedConcernMembership&, const ConcernUsage& concern) {
      const Element& concern_element = static_cast<const Element&>(concern);
      if (!concern_element.is<ParticipantsMixin>()) return;
      auto stakeholders = ParticipantsMixin::stakeholder_parameters(concern_element);
      stakeholders.include_implied = include_implied;
      for_each(stakeholders, [&](const StakeholderMembership&, const Usage& stakeholder) {
        scratch.push(static_cast<const Element&>(stakeholder));
      });
    });
  }
  accepter.write_reference_list(element, key, scratch.elements());
}

}  // namespace vorlan::sysml::serde
