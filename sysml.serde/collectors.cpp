#include "sysml.serde/collectors.hpp"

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

}  // namespace vorlan::sysml::serde
