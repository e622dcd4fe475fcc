// The language server's providers called directly over documents built
// against the library: positions in the client's encoding, cancellation of
// the outline, and resolves that leave items alone.
#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "ide_support.hpp"
#include "sysml.ide/providers.hpp"

namespace vorlan::sysml::ide {
namespace {

using namespace testing;
namespace lsp = protocol::lsp;
namespace json = boost::json;

// An emoji in a note before `Real`: its UTF-16 column is one more than
// its UTF-32 column.
constexpr std::string_view demo =
    "package Demo {\n"
    "    private import ScalarValues::*;\n"
    "    part def Engine {\n"
    "        attribute mass : //* \xF0\x9F\x98\x80 */ Real;\n"
    "    }\n"
    "}\n";

struct Providers {
  Providers() : built(build_text(demo)), handle(make_shared_document(*built.document)) {
    services = make_language_services(ProviderOptions{});
  }
  template <typename P>
  P at(std::uint32_t line, std::uint32_t character) {
    P params;
    params.textDocument.uri = built.document->url();
    params.position = protocol::Position{line, character};
    return params;
  }

  TextBuildResult built;
  untyped_language_document_t handle;
  BasicLanguageServices services;
};

TEST(ProviderHover, Utf16ColumnAfterANonAsciiCharacter) {
  Providers providers;
  // Without "initialize" the providers take UTF-16, the protocol's default.
  // "        attribute mass : //* 😀 */ Real": Real starts at UTF-16 column 35.
  auto hover = providers.services.hover->hover(providers.handle, providers.at<lsp::HoverParams>(3, 35), {}).get();
  ASSERT_TRUE(hover);
  EXPECT_TRUE(std::get<lsp::MarkupContent>(hover->contents).value.starts_with("**DataType** `ScalarValues::Real`"));
  auto definition =
      providers.services.definition->definition(providers.handle, providers.at<lsp::DefinitionParams>(3, 35), {})
          .get();
  const auto* one = std::get_if<std::variant<lsp::Location, std::pmr::vector<lsp::Location>>>(&definition);
  ASSERT_NE(one, nullptr);
  const auto& location = std::get<lsp::Location>(*one);
  EXPECT_TRUE(location.uri.path().ends_with("ScalarValues.kerml"));
  EXPECT_EQ(location.range.start, (protocol::Position{17, 10}));
  // Two columns earlier under UTF-16 is inside the note: no element.
  auto before = providers.services.hover->hover(providers.handle, providers.at<lsp::HoverParams>(3, 33), {}).get();
  EXPECT_FALSE(before && std::get<lsp::MarkupContent>(before->contents).value.starts_with("**DataType**"));
}

TEST(ProviderSymbols, NestedOutlineAndCancellation) {
  Providers providers;
  lsp::DocumentSymbolParams params;
  params.textDocument.uri = providers.built.document->url();
  auto symbols = providers.services.document_symbol->document_symbol(providers.handle, params, {}).get();
  const auto* list = std::get_if<std::pmr::vector<lsp::DocumentSymbol>>(&symbols);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 1U);
  EXPECT_EQ((*list)[0].name, "Demo");
  ASSERT_TRUE((*list)[0].children);
  const lsp::DocumentSymbol& engine = (*list)[0].children->front();
  EXPECT_EQ(engine.name, "Engine");
  ASSERT_TRUE(engine.children);
  EXPECT_EQ(engine.children->front().name, "mass");

  std::stop_source stop;
  stop.request_stop();
  auto cancelled = providers.services.document_symbol->document_symbol(providers.handle, params, stop.get_token()).get();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(cancelled));
}

TEST(ProviderCompletion, ResolveWithoutDataReturnsTheItem) {
  Providers providers;
  lsp::CompletionItem item;
  item.label = "Real";
  item.kind = lsp::CompletionItemKind::Class;
  const lsp::CompletionItem resolved = providers.services.completion->resolve_completion_item(item, {}).get();
  EXPECT_EQ(resolved, item);
  // Forged data: a kind past the table and a slot no document has.
  item.data = json::parse(R"({"url":"file:///nowhere.sysml","type":300,"index":12345})");
  EXPECT_NO_THROW((void)providers.services.completion->resolve_completion_item(item, {}).get());
  const auto triggers = providers.services.completion->completion_options().trigger_characters;
  EXPECT_EQ(std::u32string(triggers.begin(), triggers.end()), U"@#>:.'");
}

TEST(ProviderFolding, RangesFromTheSyntaxTree) {
  Providers providers;
  lsp::FoldingRangeParams params;
  params.textDocument.uri = providers.built.document->url();
  auto ranges = providers.services.folding_range->folding_range(providers.handle, params, {}).get();
  ASSERT_TRUE(ranges);
  ASSERT_FALSE(ranges->empty());
  EXPECT_EQ(ranges->front().startLine, 0U);
}

/// The text after applying the one edit a formatting answer holds (the
/// text is ASCII: UTF-16 columns are bytes).
std::string formatted(std::string_view text, const std::optional<std::pmr::vector<protocol::TextEdit>>& edits) {
  EXPECT_TRUE(edits && edits->size() == 1);
  if (!edits || edits->size() != 1) return std::string(text);
  const auto offset = [&](const protocol::Position& position) {
    std::size_t at = 0;
    for (std::uint32_t line = 0; line < position.line; ++line) at = text.find('\n', at) + 1;
    return at + position.character;
  };
  const protocol::TextEdit& edit = edits->front();
  return std::string(text.substr(0, offset(edit.range.start))) + std::string(edit.newText) +
         std::string(text.substr(offset(edit.range.end)));
}

TEST(ProviderFormatting, ConfiguredTabWidthWinsAndClientTabSizeIsClamped) {
  constexpr std::string_view text = "package P {\npart def A;\n}\n";
  const TextBuildResult built = build_text(text);
  untyped_language_document_t handle = make_shared_document(*built.document);
  lsp::DocumentFormattingParams params;
  params.textDocument.uri = built.document->url();
  params.options.insertSpaces = true;

  ProviderOptions configured;
  configured.format.tab_width = 2;
  params.options.tabSize = 8;
  auto edits = make_language_services(configured).formatting->formatting(handle, params, {}).get();
  EXPECT_NE(formatted(text, edits).find("\n  part def A;"), std::string::npos);

  params.options.tabSize = 100000;
  edits = make_language_services(ProviderOptions{}).formatting->formatting(handle, params, {}).get();
  const std::string wide = formatted(text, edits);
  EXPECT_NE(wide.find("\n" + std::string(65535, ' ') + "part def A;"), std::string::npos);
}

}  // namespace
}  // namespace vorlan::sysml::ide
