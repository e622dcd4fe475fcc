// Typed providers behind the type-erased families: forwarding with the
// model-type check, and the bundle conversion with the service-type check.
#include <gtest/gtest.h>

#include "basic_server/language_features.hpp"
#include "ide_support.hpp"
#include "tests/basic_parser/ast_support.hpp"

namespace vorlan::sysml::ide {
namespace {

namespace lsp = protocol::lsp;
using Traits = SysMLTraits;

class TypedHover final : public vorlan::ide::HoverProvider<Traits> {
 public:
  coro::result<std::optional<lsp::Hover>> hover(vorlan::ide::language_document_t<Traits>& document, lsp::HoverParams,
                                                std::stop_token) override {
    lsp::Hover hover;
    lsp::MarkupContent content;
    content.value = std::pmr::string(document.unsafe_get()->url().buffer());
    hover.contents = std::move(content);
    co_return hover;
  }
  void set_features(SharedLanguageServer&, const vorlan::ide::LanguageFeatures<Traits>& features) override {
    saw_self = features.hover.get() == this;
  }
  bool saw_self = false;
};

class UntypedHover final : public HoverProvider<untyped_language_document_t> {
 public:
  coro::result<std::optional<lsp::Hover>> hover(untyped_language_document_t&, lsp::HoverParams,
                                                std::stop_token) override {
    co_return std::nullopt;
  }
};

TEST(LanguageFeatures, TypedProviderServesThroughTheErasedFamily) {
  const TextBuildResult built = testing::build_text("package P;\n");
  untyped_language_document_t handle = make_shared_document(*built.document);
  auto typed = std::make_shared<TypedHover>();
  EXPECT_EQ(typed->document_type(), typeid(vorlan::ide::language_document_t<Traits>));
  std::shared_ptr<HoverProvider<untyped_language_document_t>> erased = typed;
  auto answer = erased->hover(handle, {}, {}).get();
  ASSERT_TRUE(answer);
  EXPECT_EQ(std::get<lsp::MarkupContent>(answer->contents).value, built.document->url().buffer());

  BasicLanguageServices services;
  services.hover = typed;
  const auto features = vorlan::ide::LanguageFeatures<Traits>::from_services(services);
  EXPECT_EQ(features.hover, typed);
  EXPECT_FALSE(features.completion);
  EXPECT_TRUE(features.extensions.empty());
}

TEST(LanguageFeaturesDeathTest, OtherModelsAndServicesEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        auto document = ast_test::make_document("file:///w/t.test");
        untyped_language_document_t handle = make_shared_document(*document);
        TypedHover typed;
        (void)static_cast<HoverProvider<untyped_language_document_t>&>(typed).hover(handle, {}, {});
      },
      "Precondition failed: document.model_type\\(\\) == model_type");
  EXPECT_DEATH(
      {
        BasicLanguageServices services;
        services.hover = std::make_shared<UntypedHover>();
        (void)vorlan::ide::LanguageFeatures<Traits>::from_services(services);
      },
      "service.document_type\\(\\) == document_type");
}

}  // namespace
}  // namespace vorlan::sysml::ide
