// Deep declarations and expressions print on a 1 MiB stack: chains are
// walked by loops, nested operands are deferred past the depth limit.
#include <string>

#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

constexpr std::size_t depth = 20'000;

std::string print_deep(const std::string& text) {
  const BuiltText built = build_text_for_printing(text, false);
  EXPECT_TRUE(built.diagnostics.empty());
  return print_on_small_stack(built.root());
}

// Equal texts, or where they first differ (the texts are too long to show).
std::string first_difference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", at " + std::to_string(i) + ": " +
         a.substr(i > 20 ? i - 20 : 0, 60) + " | " + b.substr(i > 20 ? i - 20 : 0, 60);
}

TEST(PrinterExpressions, DeepShapesPrintOnASmallStack) {
  {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += "part p { ";
    text += "part leaf;";
    text.append(depth, '}');
    const std::string printed = print_deep(text);
    EXPECT_TRUE(printed.starts_with("part p { part p { part p {")) << printed.substr(0, 200);
    EXPECT_NE(printed.find("part leaf; } }"), std::string::npos);
  }
  {
    std::string sum = "attribute x = 1";
    for (std::size_t i = 1; i < depth; ++i) sum += " + 1";
    const std::string printed = print_deep(sum + ";");
    EXPECT_EQ(first_difference(printed, sum + ";"), "");
  }
  {
    std::string text = "attribute x = ";
    for (std::size_t i = 0; i < depth; ++i) text += "1 + (";
    text += "1 + 1";
    text.append(depth, ')');
    const std::string printed = print_deep(text + ";");
    EXPECT_EQ(first_difference(printed, text + ";"), "");
  }
  {
    std::string text = "attribute x = ";
    for (std::size_t i = 0; i < depth; ++i) text += "- ";
    text += "1;";
    const std::string printed = print_deep(text);
    EXPECT_TRUE(printed.starts_with("attribute x = ---")) << printed.substr(0, 100);
    EXPECT_TRUE(printed.ends_with("-1;")) << printed.substr(printed.size() - 100);
  }
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
