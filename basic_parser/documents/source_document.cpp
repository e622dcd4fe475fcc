#include "basic_parser/documents/source_document.hpp"

#include <utility>

#include "basic_parser/documents/text_document.hpp"
#include "core/contract.hpp"
#include "core/url_hash.hpp"

namespace vorlan {

DocumentOptions source_document_options(const shared_text_document_t& text, const SourceDocumentOptions& options) {
  VORLAN_PRECONDITION(text != nullptr);
  auto reader = text->lock_shared();
  DocumentOptions result = DocumentOptions::for_url(reader->url());
  result.language = reader->language_id();
  result.reference_tracking = options.reference_tracking;
  result.tier = options.tier;
  result.owning_library = options.owning_library;
  return result;
}

basic_shared_document_t open_source_document(Documents<BasicDocument>& documents, const shared_text_document_t& text,
                                             const SourceDocumentOptions& options) {
  basic_shared_document_t document = documents.create(source_document_options(text, options));
  {
    // Registered already, so others may find it: attached under its own
    // lock (then the text's, the lock order of every build).
    auto writer = document.lock();
    attach_text_document(*writer, text);
  }
  return document;
}

void attach_text_document(BasicDocument& document, shared_text_document_t text) {
  if (text != nullptr) {
    auto reader = text->lock_shared();
    const bool same_source = UrlEqual()(reader->url(), document.url()) && reader->language_id() == document.language();
    VORLAN_PRECONDITION_FMT(same_source, "text document {} ({}) is not the source of model document {} ({})",
                            reader->url().buffer(), reader->language_id().view(), document.url().buffer(),
                            document.language().view());
  }
  document.set_text_document(std::move(text));
}

}  // namespace vorlan
