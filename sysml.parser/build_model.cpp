#include "sysml.parser/build_model.hpp"

#include <memory_resource>
#include <mutex>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "basic_parser/documents/source_document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "sysml.model/document.hpp"
#include "sysml.parser/model_builder.hpp"

namespace vorlan::sysml {

void build_model(Ref<BasicDocument>&& document, std::optional<Language> language,
                 const SourceFileBuildOptions& options) {
  VORLAN_PRECONDITION(document.get() != nullptr);
  if (!language) {
    language = language_of(document->language());
    if (!language) throw std::invalid_argument(fmt::format("Unknown language '{}'", document->language().view()));
  }
  // Also with a language given: without text there is nothing to parse, and
  // going on would rebuild the model from an old tree or from nothing.
  if (document->text_document() == nullptr) {
    throw std::invalid_argument("Cannot build model without a source text document!");
  }
  if (document->model_type() != typeid(SysMLTraits)) {
    throw std::invalid_argument("Cannot build a KerML or SysML model into a document of another model");
  }
  // The caller's reference goes last, after the builder and its resource.
  Ref<SysMLDocument> model(static_cast<SysMLDocument&>(*document));

  // Declared first, destroyed last: what the builder's walks allocated goes
  // with it in one release.
  std::pmr::unsynchronized_pool_resource resource;
  ModelBuilder builder(*language == Language::KerML, &resource);
  const SharedMutexRef mutex = model->mutex();
  std::unique_lock lock(mutex);
  model->release_all_links();
  builder.build(std::move(model), options);
}

template <typename Mutex>
  requires std::same_as<Mutex, noop_mutex> || std::same_as<Mutex, std::shared_mutex>
SharedModelDocument build_model_from_text(std::string_view text, bool kerml, const SourceFileBuildOptions& options,
                                          const tree_sitter::Tree* tree) {
  const StringID language = kerml ? kerml_language_id() : sysml_language_id();
  TextDocumentData data{boost::urls::url(), language, 0, std::pmr::string(text), tree};
  shared_text_document_t text_document = std::same_as<Mutex, noop_mutex> ? TextDocument::create_st(std::move(data))
                                                                          : TextDocument::create_mt(std::move(data));
  auto document = Ref<vorlan::detail::ProtectedDocument<SysMLTraits, Mutex>>::adopt(
      new vorlan::detail::ProtectedDocument<SysMLTraits, Mutex>(source_document_options(text_document)));
  static_cast<void>(document->root_namespace());
  attach_text_document(*document, std::move(text_document));
  Ref<BasicDocument> handle(*document);
  const SharedMutexRef mutex = handle->mutex();
  build_model(Ref<BasicDocument>(handle), kerml ? Language::KerML : Language::SysML, options);
  return SharedModelDocument(std::move(handle), mutex);
}

template SharedModelDocument build_model_from_text<noop_mutex>(std::string_view, bool, const SourceFileBuildOptions&,
                                                                const tree_sitter::Tree*);
template SharedModelDocument build_model_from_text<std::shared_mutex>(std::string_view, bool,
                                                                      const SourceFileBuildOptions&,
                                                                      const tree_sitter::Tree*);

}  // namespace vorlan::sysml
