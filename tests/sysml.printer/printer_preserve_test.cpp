// With every preserved option off, the style fallbacks decide alone; the
// words the grammar needs stay, and what the fallbacks drop is no part of
// the model.
#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.printer/compare.hpp"

namespace vorlan::sysml::printer_test {
namespace {

conf::Format preserve_off() {
  conf::Format format;
  conf::set_preserve(format, false);
  return format;
}

TEST(PrinterDeclarations, PreserveOffKeepsTheWordsTheGrammarNeeds) {
  struct Case {
    const char* source;
    bool kerml;
    const char* expected;
  };
  const Case cases[] = {
      {"assoc A { end x_cross [1..1] feature x : X; }\n", kerml, "assoc A { end x_cross [1..1] feature x : X; }\n"},
      {"connection def C { end [*] ref cause : S; }\n", sysml, "connection def C { end [*] ref cause : S; }\n"},
      {"part p { flow of Fuel from a.b to c.d; }\n", sysml, "part p { flow of Fuel from a.b to c.d; }\n"},
      {"part p { flow from a.b to c.d; }\n", sysml, "part p { flow a.b to c.d; }\n"},
      {"package P { public alias B for A; ref r : R; }\n", sysml, "package P { alias B for A; r : R; }\n"},
  };
  for (const Case& c : cases) {
    const std::string printed = print_text(c.source, c.kerml, preserve_off());
    EXPECT_EQ(printed, c.expected) << c.source;
    const BuiltText before = build_text_for_printing(c.source, c.kerml);
    const BuiltText after = build_text_for_printing(printed, c.kerml);
    EXPECT_TRUE(after.diagnostics.empty()) << printed;
    EXPECT_EQ(compare_models(before.root(), after.root()).value_or(""), "") << c.source;
  }
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
