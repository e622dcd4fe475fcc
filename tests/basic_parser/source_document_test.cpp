// The road from a text document to a registered model document: URL and
// language from the text document, tier and tracking from one record, and
// the refusal of a text document that belongs to another model document.
#include <shared_mutex>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "basic_parser/documents/source_document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "documents_support.hpp"

namespace vorlan::ast_test {
namespace {

using boost::urls::url;

const StringID& sysml() {
  static const StringID name("sysml");
  return name;
}

basic_shared_document_t construct(const DocumentOptions& options) {
  return create_shared_document<TrackedTestDocument>(options);
}

GenericDocuments make_registry() {
  return GenericDocuments(sysml(), typeid(TestDocument), typeid(std::shared_mutex), &construct);
}

shared_text_document_t text_at(std::string_view address, const StringID& language) {
  return TextDocument::create_mt(TextDocumentData{url(address), language, 0, std::pmr::string("part p;"), nullptr});
}

TEST(SourceDocument, TheModelDocumentTakesUrlAndLanguageFromItsText) {
  GenericDocuments registry = make_registry();
  const shared_text_document_t text = text_at("file:///lib/a.sysml", sysml());
  const SourceDocumentOptions options{DocumentTier::StandardLibrary, ReferenceTracking::Full, std::nullopt};
  const basic_shared_document_t document = open_source_document(registry, text, options);
  const BasicDocument& model = *document.unsafe_get();
  EXPECT_EQ(model.url().buffer(), "file:///lib/a.sysml");
  EXPECT_EQ(model.language(), sysml());
  EXPECT_EQ(model.tier_mirror(), DocumentTier::StandardLibrary);
  EXPECT_EQ(model.text_document(), text);
  const auto found = registry.get(url("file:///lib/a.sysml"));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->unsafe_get().get(), &model);
}

TEST(SourceDocument, RegistryRefusalsRegisterNothing) {
  GenericDocuments registry = make_registry();
  const shared_text_document_t text = text_at("file:///a.sysml", sysml());
  static_cast<void>(open_source_document(registry, text));
  // The URL is taken, and a language the registry does not know.
  EXPECT_THROW(static_cast<void>(open_source_document(registry, text)), std::runtime_error);
  const shared_text_document_t other = text_at("file:///b.kerml", StringID("kerml"));
  EXPECT_THROW(static_cast<void>(open_source_document(registry, other)), std::invalid_argument);
  EXPECT_FALSE(registry.contains(url("file:///b.kerml")));
}

TEST(SourceDocument, AnEquivalentUrlSpellingIsTheSameSource) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t document =
      open_source_document(registry, text_at("file:///dir/a.sysml", sysml()));
  attach_text_document(*document.unsafe_get(), text_at("FILE:///dir/./a.sysml", sysml()));
  attach_text_document(*document.unsafe_get(), nullptr);
  EXPECT_EQ(document.unsafe_get()->text_document(), nullptr);
}

TEST(SourceDocumentDeathTest, ATextOfAnotherSourceIsAContractFailure) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t document = open_source_document(registry, text_at("file:///a.sysml", sysml()));
  EXPECT_DEATH(attach_text_document(*document.unsafe_get(), text_at("file:///b.sysml", sysml())),
               "text document file:///b.sysml \\(sysml\\) is not the source of model document file:///a.sysml");
  EXPECT_DEATH(attach_text_document(*document.unsafe_get(), text_at("file:///a.sysml", StringID("kerml"))),
               "\\(kerml\\) is not the source of model document file:///a.sysml \\(sysml\\)");
}

}  // namespace
}  // namespace vorlan::ast_test
