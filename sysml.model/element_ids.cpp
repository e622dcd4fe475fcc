#include "sysml.model/element_ids.hpp"

#include <utility>

#include "basic_parser/ast/document.hpp"
#include "core/sha1.hpp"
#include "core/string_id.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/paths.hpp"

namespace vorlan::sysml {

namespace {

const Element* root_of(const BasicDocument& document) noexcept {
  return static_cast<const Element*>(document.root_node_ptr());
}

UUID name_with_prefix(std::string_view prefix, std::string_view name) {
  NameHasher hasher(url_namespace_uuid);
  hasher.append(prefix);
  hasher.append(name);
  return hasher.finish();
}

}  // namespace

std::string_view id_namespace_uri(const BasicDocument& document) {
  if (document.document_tier() != DocumentTier::StandardLibrary) return custom_id_namespace_uri;
  static const StringID kerml("kerml");
  return document.language() == kerml ? kerml_id_namespace_uri : sysml_id_namespace_uri;
}

const Element* top_level_namespace(const BasicDocument& document) {
  const Element* const root = root_of(document);
  if (root == nullptr || !root->is<Namespace>()) return nullptr;
  const GenericRelatedElements& body = static_cast<const Namespace&>(*root).children_list();
  const auto relationship_kinds = body.relationship_kinds();
  const auto element_kinds = body.element_kinds();
  const auto elements = body.elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i] != nullptr && kind_sets::owning_membership.contains(relationship_kinds[i]) &&
        class_kinds::Namespace.contains(element_kinds[i])) {
      return elements[i];
    }
  }
  return nullptr;
}

UUID document_id(const BasicDocument& document) {
  return name_uuid_fast(url_namespace_uuid, document.url().buffer());
}

IdSource id_source_of(const Element& element, std::string_view uri) {
  const BasicDocument& document = element.document_ref();
  const Element* const top = top_level_namespace(document);
  if (top == &element) {
    std::optional<StringID> name = element.name();
    if (!name) name = element.short_name();
    if (name) return IdSource(std::in_place_index<1>, name_with_prefix(uri, name->view()));
  } else if (top != nullptr) {
    return IdSource(std::in_place_index<0>, top->element_id());
  }
  return IdSource(std::in_place_index<0>, document_id(document));
}

IdSource id_source_of(const Element& element) { return id_source_of(element, id_namespace_uri(element.document_ref())); }

UUID make_element_id(const Element& element) {
  const IdSource source = id_source_of(element);
  if (source.index() == 1) return std::get<1>(source);
  fmt::memory_buffer text;
  write_path(text, build_path(element));
  return name_uuid_fast(std::get<0>(source), std::string_view(text.data(), text.size()));
}

std::expected<UUID, std::string_view> standard_library_element_id(const Element& element) {
  if (element.document_ref().document_tier() != DocumentTier::StandardLibrary) {
    return std::unexpected(std::string_view("Element is not a standard library element!"));
  }
  return make_element_id(element);
}

}  // namespace vorlan::sysml
