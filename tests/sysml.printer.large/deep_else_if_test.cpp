// A 20,000-branch else-if chain prints on a 1 MiB stack. The parser takes
// minutes to build the chain (its time grows with the square of the
// length), hence the `large` label; the printer's own work is a loop.
#include <string>

#include <gtest/gtest.h>

#include "../support/small_stack.hpp"
#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml {
namespace {

TEST(PrinterDepth, TwentyThousandElseIfBranches) {
  std::string text = "action a { ";
  for (std::size_t i = 0; i < 20'000; ++i) text += "if x { action b; } else ";
  text += "{ action c; } }";
  const BuiltText built = build_text_for_printing(text, false);
  ASSERT_TRUE(built.diagnostics.empty());
  std::string printed;
  test_support::run_on_small_stack(
      [&] {
        ModelPrinter printer = ModelPrinter::sysml();
        pprinter::PrinterConfig layout;
        layout.line_width = 1U << 30;
        printed = print_to_string(built.root(), printer, layout);
      },
      1024 * 1024);
  EXPECT_EQ(printed.size(), text.size());
  EXPECT_TRUE(printed == text) << printed.substr(0, 200);
}

}  // namespace
}  // namespace vorlan::sysml
