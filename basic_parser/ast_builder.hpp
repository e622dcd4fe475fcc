// The typed layer between the source-file builder and a language builder:
// it holds the language's document (`Document<Traits>`) that the language
// builder creates its nodes in. The source-file builder only knows the
// `BasicDocument` of the build that is running; the typed document is set
// before each build (`set_document`) and kept until the next one, so a
// builder given its document at construction may build it again.
//
// Threads: as the source-file builder, one thread at a time.
#pragma once

#include <memory_resource>
#include <utility>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/source_file_builder.hpp"
#include "core/intrusive_refcount.hpp"

namespace vorlan {

template <typename Derived, typename Traits>
class AstBuilder : public SourceFileBuilder {
 public:
  using document_type = Document<Traits>;

  AstBuilder(const BasicLanguageTables& tables, std::pmr::memory_resource* resource,
             OptionalRef<document_type> document = {})
      : SourceFileBuilder(tables, resource), typed_document_(std::move(document)) {}
  ~AstBuilder() override { typed_document_.reset(); }

  /// The document nodes are created in; none before the first is given.
  [[nodiscard]] document_type* typed_document() const noexcept { return typed_document_.get_ptr(); }
  /// The document; without one a contract failure ("Postcondition failed:
  /// has_value()").
  [[nodiscard]] document_type& typed_document_ref() const noexcept { return typed_document_.get(); }
  /// Makes `document` the one the next build creates nodes in, releasing the
  /// previous one.
  void set_document(OptionalRef<document_type> document) noexcept { typed_document_ = std::move(document); }

  /// Sets the document and builds it: the one-document build run.
  void build(Ref<document_type> document, const SourceFileBuildOptions& options, std::stop_token stop = {}) {
    set_document(document);
    run_build(static_cast<Derived&>(*this), Ref<BasicDocument>(std::move(document)), options, std::move(stop));
  }

 private:
  OptionalRef<document_type> typed_document_;
};

}  // namespace vorlan
