// Literals: source texts kept while they still say the value, values of
// built models written so that they read back as the same kind and value.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml::printer_test {
namespace {

template <typename T>
T& first_of(const BuiltText& built, Types kind) {
  const Element* element = find_first(built.root(), kind);
  EXPECT_NE(element, nullptr);
  return const_cast<T&>(static_cast<const T&>(*element));
}

TEST(PrinterLiterals, SourceTextsStayWhileTheyReadBackExactly) {
  const struct {
    const char* source;
    const char* expected;
  } cases[] = {
      {"attribute a = 0.50;\n", "attribute a = 0.50;\n"},
      {"attribute a = 1e-20;\n", "attribute a = 1e-20;\n"},
      {"attribute a = 18446744073709551615;\n", "attribute a = 18446744073709551615;\n"},
      {"attribute a = true;\n", "attribute a = true;\n"},
      {"attribute a = \"x\\ty\";\n", "attribute a = \"x\\ty\";\n"},
      {"attribute a = null;\n", "attribute a = null;\n"},
      {"attribute a = ();\n", "attribute a = ();\n"},
      {"attribute a default 1;\n", "attribute a default 1;\n"},
      {"attribute a default = 1;\n", "attribute a default = 1;\n"},
      {"attribute a := 1;\n", "attribute a := 1;\n"},
      {"attribute a = b;\n", "attribute a = b;\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(print_text(c.source, sysml), c.expected) << c.source;
  conf::Format brackets_off;
  brackets_off.keywords.null = {conf::NullFormat::Null, false};
  EXPECT_EQ(print_text("attribute a = ();\n", sysml, brackets_off), "attribute a = null;\n");
}

TEST(PrinterLiterals, ChangedRealValuesPrintTheNewValue) {
  // A change smaller than the old tolerance still shows.
  const BuiltText built = build_text_for_printing("attribute a = 1e-20;\n", false);
  first_of<LiteralRational>(built, Types::LiteralRational).set_value(2e-20);
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(built.root(), printer), "attribute a = 2e-20;");
}

TEST(PrinterLiterals, RealsWithoutSourceReadBackAsReals) {
  EXPECT_EQ(format_real(0.5, conf::FloatFormat::None), "0.5");
  EXPECT_EQ(format_real(0.5, conf::FloatFormat::Exp), "5.000000e-01");
  EXPECT_EQ(format_real(0.5, conf::FloatFormat::Prec), "0.5");
  // Whole values keep a point: "5" would read back as an integer.
  EXPECT_EQ(format_real(5.0, conf::FloatFormat::None), "5.0");
  EXPECT_EQ(format_real(5.0, conf::FloatFormat::Prec), "5.0");
  EXPECT_EQ(format_real(1e300, conf::FloatFormat::None), "1e+300");
}

TEST(PrinterLiterals, NonFiniteRealsAreLocatedPrintErrors) {
  for (const double value : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    const BuiltText built = build_text_for_printing("attribute a = 1.5;\n", false);
    first_of<LiteralRational>(built, Types::LiteralRational).set_value(value);
    ModelPrinter printer = ModelPrinter::sysml();
    const std::string printed = print_with(built.root(), printer);
    EXPECT_TRUE(printed.starts_with("error: Invalid real literal")) << printed;
    EXPECT_TRUE(printed.ends_with(", on line: 1, character: 15")) << printed;
  }
}

TEST(PrinterLiterals, StringsWithCarriageReturnsSurviveEveryFormat) {
  const BuiltText built = build_text_for_printing("attribute a = \"x\";\n", false);
  first_of<LiteralString>(built, Types::LiteralString).set_value("one\r\ntwo");
  ModelPrinter printer = ModelPrinter::sysml();
  const std::string printed = print_with(built.root(), printer);
  const BuiltText again = build_text_for_printing(printed, false);
  EXPECT_EQ(first_of<LiteralString>(again, Types::LiteralString).value(), "one\r\ntwo");
}

TEST(PrinterLiterals, FeatureValueWithoutValueIsAPrintError) {
  const BuiltText built = build_text_for_printing("attribute a = 1;\n", false);
  auto& integer = first_of<LiteralInteger>(built, Types::LiteralInteger);
  ModelPrinter printer = ModelPrinter::sysml();
  static_cast<Relationship*>(integer.owning_relationship())->reset_related_element(false);
  const std::string printed = print_with(built.root(), printer);
  EXPECT_TRUE(printed.starts_with("error: ")) << printed;
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
