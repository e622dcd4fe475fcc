#include "sysml.model/document.hpp"

#include <utility>

#include <boost/url/url.hpp>

#include "sysml.model/referenced.hpp"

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

Ref<Document<sysml::SysMLTraits>> Document<sysml::SysMLTraits>::create(DocumentOptions&& options) {
  const DocumentOptions consumed = std::move(options);
  return create(consumed);
}

Ref<Document<sysml::SysMLTraits>> Document<sysml::SysMLTraits>::create() {
  return create(DocumentOptions::for_url(boost::urls::url()));
}

bool Document<sysml::SysMLTraits>::visit_references(ReferenceVisitor callback) const {
  const bool completed = sysml::visit_referenced_elements(
      *this, [&](const sysml::Element& element) { return callback(element.document_ref()); });
  return completed && BasicDocument::visit_references(callback);
}

bool Document<sysml::SysMLTraits>::visit_references_mut(MutReferenceVisitor callback) {
  // One walk for both forms: the walk reads, the callback gets documents
  // that are never const objects.
  return visit_references([&](const BasicDocument& document) { return callback(const_cast<BasicDocument&>(document)); });
}

bool Document<sysml::SysMLTraits>::visit_end_documents(ReferenceVisitor callback, const sysml::Element& relationship,
                                                       const sysml::Element* source, const sysml::Element* target) {
  const auto report = [&](const sysml::Element& end) { return callback(end.document_ref()); };
  return sysml::visit_referenced_ends(relationship, source, target, report, report);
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
