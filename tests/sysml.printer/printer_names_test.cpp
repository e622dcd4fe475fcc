// Identifications, quoting, escapes and the choice of reference names.
#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.printer/names.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterNames, Identifications) {
  struct Case {
    const char* text;
    bool is_kerml;
    bool strip_quotes;
    const char* printed;
  };
  const Case cases[] = {
      {"package <e1> engine;", sysml, true, "package <e1> engine;\n"},
      {"package <e1>;", sysml, true, "package <e1>;\n"},
      {"package engine;", sysml, true, "package engine;\n"},
      {"package 'engine';", sysml, true, "package engine;\n"},
      {"package 'engine';", sysml, false, "package 'engine';\n"},
      {"package <'1.2'> 'engine';", sysml, false, "package <'1.2'> 'engine';\n"},
      {"package <'e1'> engine;", sysml, false, "package <'e1'> engine;\n"},
      {"package 'part';", sysml, true, "package 'part';\n"},
      {"package 'part';", kerml, true, "package part;\n"},
      {"package 'a b';", sysml, true, "package 'a b';\n"},
      {"package 'it\\'s';", sysml, true, "package 'it\\'s';\n"},
      {"package 'back\\\\slash';", sysml, true, "package 'back\\\\slash';\n"},
      {"package 'tab\\there';", sysml, true, "package 'tab\\there';\n"},
  };
  for (const Case& c : cases) {
    conf::Format format;
    format.strip_unnecessary_quotes = c.strip_quotes;
    EXPECT_EQ(print_text(c.text, c.is_kerml, format), c.printed) << c.text;
  }
}

TEST(PrinterNames, PrintedLengthsCountQuotesAndEscapes) {
  EXPECT_EQ(printed_name_length(StringID("abc"), true), 3u);
  EXPECT_EQ(printed_name_length(StringID("a b"), true), 5u);
  EXPECT_EQ(printed_name_length(StringID("a'b"), true), 6u);
  EXPECT_EQ(printed_name_length(StringID("part"), true), 6u);
  EXPECT_EQ(printed_name_length(StringID("part"), false), 4u);
}

TEST(PrinterNames, ReferenceNameChoice) {
  const BuiltText built = build_text_for_printing("package <ab> cd; package <x> longer; package only;", false);
  std::vector<const Element*> packages;
  for (const Element* membership : static_cast<const Namespace&>(built.root()).children_list().relationships()) {
    packages.push_back(static_cast<const OwningMembership*>(membership)->owned_member_element());
  }
  auto name = [&](std::size_t i, NamePreference preference) {
    return select_reference_name(*packages[i], preference, true).value().str();
  };
  // Equal printed lengths: the shortest is the name, the longest the short name.
  EXPECT_EQ(name(0, NamePreference::Shortest), "cd");
  EXPECT_EQ(name(0, NamePreference::Longest), "ab");
  EXPECT_EQ(name(1, NamePreference::Shortest), "x");
  EXPECT_EQ(name(1, NamePreference::Longest), "longer");
  EXPECT_EQ(name(1, NamePreference::Automatic), "longer");
  EXPECT_EQ(name(1, NamePreference::Regular), "longer");
  EXPECT_EQ(name(1, NamePreference::Short), "x");
  EXPECT_EQ(name(2, NamePreference::Short), "only");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
