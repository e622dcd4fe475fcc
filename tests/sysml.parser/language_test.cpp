// The notation enumeration and its document-language identifiers.
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "sysml.parser/language.hpp"

namespace vorlan::sysml::parser_test {
namespace {

TEST(NotationLanguage, IdentifiersAndNamesRoundTrip) {
  struct Case {
    sysml::Language language;
    std::string_view id;
    std::string_view name;
  };
  const Case cases[] = {{sysml::Language::KerML, "kerml", "KerML"}, {sysml::Language::SysML, "sysml", "SysML"}};
  for (const Case& c : cases) {
    EXPECT_EQ(language_id(c.language).view(), c.id);
    EXPECT_EQ(language_of(language_id(c.language)), c.language) << c.id;
    EXPECT_EQ(display_name(c.language), c.name);
  }
}

TEST(NotationLanguage, OtherIdentifiersNameNoNotation) {
  EXPECT_EQ(language_of(StringID("json")), std::nullopt);
  EXPECT_EQ(language_of(StringID()), std::nullopt);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
