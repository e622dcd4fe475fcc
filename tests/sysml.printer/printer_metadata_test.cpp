// Metadata: "metadata"/"@" declarations, prefix metadata "#T" and the
// errors of metadata without its typing.
#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterMetadata, DeclarationsAndPrefixes) {
  const struct {
    const char* source;
    bool is_kerml;
    const char* expected;
  } cases[] = {
      {"#Safety part p;\n", sysml, "#Safety part p;\n"},
      {"#Safety #Security part p : P;\n", sysml, "#Safety #Security part p : P;\n"},
      {"part a { metadata m : Safety about a; }\n", sysml, "part a { metadata m : Safety about a; }\n"},
      {"part a { @Safety; }\n", sysml, "part a { @Safety; }\n"},
      {"part a { @m : Safety; }\n", sysml, "part a { @m : Safety; }\n"},
      {"part a { metadata Safety { isMandatory = true; } }\n", sysml,
       "part a { metadata Safety { isMandatory = true; } }\n"},
      {"classifier A { metadata m typed by T; }\n", kerml, "classifier A { metadata m typed by T; }\n"},
      {"classifier A { #S #C metadata m : T; }\n", kerml, "classifier A { #S #C metadata m : T; }\n"},
      {"calc c { x.metadata }\n", sysml, "calc c { x.metadata }\n"},
      {"calc c { x @@ Safety }\n", sysml, "calc c { x @@ Safety }\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, c.is_kerml), c.expected) << c.source;
}

TEST(PrinterMetadata, KeywordsByOption) {
  conf::Format keywords;
  keywords.keywords.metadata = {conf::KwToken::Keyword, false};
  keywords.keywords.typed_by = {conf::KwToken::Keyword, false};
  EXPECT_EQ(print_text("classifier A { @m : T; }\n", kerml, keywords), "classifier A { metadata m typed by T; }\n");
  conf::Format tokens;
  tokens.keywords.metadata = {conf::KwToken::Token, false};
  EXPECT_EQ(print_text("part a { metadata Safety; }\n", sysml, tokens), "part a { @Safety; }\n");
  // SysML metadata reads back only with ":", whatever the typing options.
  conf::Format sysml_keywords;
  sysml_keywords.keywords.defined_by = {conf::KwToken::Keyword, false};
  sysml_keywords.keywords.typed_by = {conf::KwToken::Keyword, false};
  EXPECT_EQ(print_text("part a { metadata m : Safety; }\n", sysml, sysml_keywords),
            "part a { metadata m : Safety; }\n");
}

TEST(PrinterMetadata, MetadataWithoutTypingIsAPrintError) {
  const BuiltText built = build_text_for_printing("part a { @Safety; }\n#Safety part p;\n", false);
  for (const Element* metadata = find_first(built.root(), Types::MetadataUsage); metadata != nullptr;
       metadata = nullptr) {
    for (Element* typing : static_cast<const Type&>(*metadata).heritage_list().relationships()) {
      if (typing != nullptr && typing->type_id() == Types::FeatureTyping) typing->set_implied(true);
    }
  }
  ModelPrinter printer = ModelPrinter::sysml();
  const std::string printed = print_with(built.root(), printer);
  EXPECT_TRUE(printed.starts_with("error: Invalid MetadataFeature - missing FeatureTyping, on line: 1")) << printed;
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
