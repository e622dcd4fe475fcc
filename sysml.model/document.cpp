#include "sysml.model/document.hpp"

namespace vorlan {

Document<sysml::SysMLTraits>::Document(const DocumentOptions& options) : GeneratedDocument(options) {
  redefinition_maps_.emplace(memory_resource());
}

Document<sysml::SysMLTraits>::~Document() {
  tear_down_links();
  release_elements();
  // The maps hold names and element pointers and no element holds a map:
  // they go before the elements.
  redefinition_maps_.reset();
}

Ref<Document<sysml::SysMLTraits>> Document<sysml::SysMLTraits>::create(const DocumentOptions& options) {
  auto document = Ref<Document>::adopt(new Document(options));
  (void)document->root_namespace();
  return document;
}

sysml::RedefinitionMap& Document<sysml::SysMLTraits>::new_redefinition_map() {
  return *redefinition_maps_->emplace(memory_resource());
}

void Document<sysml::SysMLTraits>::release_redefinition_map(sysml::RedefinitionMap& map) {
  redefinition_maps_->release(&map);  // checks first: a map from elsewhere is refused untouched
  map.clear();
}

template class detail::ProtectedDocument<sysml::SysMLTraits, std::shared_mutex>;
template class detail::ProtectedDocument<sysml::SysMLTraits, noop_mutex>;

}  // namespace vorlan
