// The printer object, its binding, the dispatch, errors and depth.
#include <string>

#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.printer/notes.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterCoreDeathTest, BindingABoundPrinterIsAContractFailure) {
  EXPECT_DEATH(
      {
        ModelPrinter printer = ModelPrinter::sysml();
        ModelPrinterContext first = printer.bind(pprinter::Doc(), "");
        ModelPrinterContext second = printer.bind(pprinter::Doc(), "");
      },
      "Cannot bind printer to multiple contexts!");
}

TEST(PrinterCore, EndingABindingAllowsTheNext) {
  ModelPrinter printer = ModelPrinter::sysml();
  {
    ModelPrinterContext ctx = printer.bind(pprinter::Doc(), "");
    EXPECT_TRUE(printer.is_bound());
  }
  EXPECT_FALSE(printer.is_bound());
  ModelPrinterContext again = printer.bind(pprinter::Doc(), "");
  EXPECT_TRUE(printer.is_bound());
}

TEST(PrinterCore, RefusedAndModeBoundKindsFailWithTheirMessages) {
  struct Case {
    std::string text;
    bool is_kerml;
    Types kind;
    PrintMode mode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"feature a; feature b; feature c chains a.b;", kerml, Types::FeatureChaining, PrintMode::KerML,
       "FeatureChaining cannot be printed directly"},
      {"package P { namespace N; }", kerml, Types::Namespace, PrintMode::SysML,
       "Namespace can only be printed in KerML mode"},
      {"action a { first start; }", sysml, Types::Membership, PrintMode::KerML,
       "Membership can only be printed in SysML mode"},
      {"class C;", kerml, Types::Class, PrintMode::SysML, "Class can only be printed in KerML mode"},
  };
  for (const Case& c : cases) {
    const BuiltText built = build_text_for_printing(c.text, c.is_kerml);
    const Element* element = find_first(built.root(), c.kind);
    ASSERT_NE(element, nullptr) << c.text;
    if (c.kind == Types::Namespace) {
      // The first Namespace is the root; take the nested one.
      element = find_first(*find_first(built.root(), Types::Package), Types::Namespace);
      ASSERT_NE(element, nullptr);
    }
    ModelPrinter printer(c.mode, {});
    EXPECT_EQ(print_with(*element, printer), "error: " + c.message) << c.text;
    // The binding ended with the error: the printer works on.
    EXPECT_FALSE(printer.is_bound());
  }
}

/// Metadata whose typing is no longer written: a located print error.
void drop_metadata_typing(const BuiltText& built) {
  const Element* metadata = find_first(built.root(), Types::MetadataUsage);
  if (metadata == nullptr) metadata = find_first(built.root(), Types::MetadataFeature);
  ASSERT_NE(metadata, nullptr);
  for (Element* typing : static_cast<const Type&>(*metadata).heritage_list().relationships()) {
    if (typing != nullptr && typing->type_id() == Types::FeatureTyping) typing->set_implied(true);
  }
}

TEST(PrinterCore, ErrorsOfElementsWithSyntaxNameTheirPosition) {
  const BuiltText built = build_text_for_printing("    metadata m : M;", kerml);
  drop_metadata_typing(built);
  ModelPrinter printer = ModelPrinter::kerml();
  EXPECT_EQ(print_with(built.root(), printer),
            "error: Invalid MetadataFeature - missing FeatureTyping, on line: 1, character: 5");
}

TEST(PrinterCore, AfterAnErrorThePrinterPrintsTheNextModel) {
  ModelPrinter printer = ModelPrinter::sysml();
  const BuiltText bad = build_text_for_printing("package P { @Safety; }", false);
  drop_metadata_typing(bad);
  EXPECT_TRUE(print_with(bad.root(), printer).starts_with("error: "));
  const BuiltText good = build_text_for_printing("package Q;", false);
  EXPECT_EQ(print_with(good.root(), printer), "package Q;");
}

TEST(PrinterCore, ModeSwitchChangesTheKeywordsThatAreQuoted) {
  const BuiltText built = build_text_for_printing("package 'part';", kerml);
  ModelPrinter printer = ModelPrinter::kerml();
  EXPECT_EQ(print_with(built.root(), printer), "package part;");
  printer.set_mode(PrintMode::SysML);
  EXPECT_EQ(print_with(built.root(), printer), "package 'part';");
}

TEST(PrinterCore, ExplicitDeclaration) {
  const BuiltText built = build_text_for_printing("feature; feature f; feature [2]; feature g : T;", kerml);
  std::vector<bool> answers;
  for (const Element* membership : static_cast<const Namespace&>(built.root()).children_list().relationships()) {
    answers.push_back(has_explicit_declaration(*static_cast<const OwningMembership*>(membership)->owned_member_element()));
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true}));
}

std::string nested_packages(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "package P" + std::to_string(i % 10) + " {\n";
  text += "package Leaf;\n";
  text.append(depth, '}');
  return text;
}

TEST(PrinterCore, DeferringDeepMembersChangesNothing) {
  const BuiltText built = build_text_for_printing(nested_packages(12) + "\n// end\n", false);
  auto print = [&](std::uint32_t max_depth) {
    ModelPrinter printer = ModelPrinter::sysml();
    pprinter::Doc doc;
    ModelPrinterContext ctx = printer.bind(doc, document_source(built.root()));
    ctx.max_depth = max_depth;
    const pprinter::CommandRef<> command = print_model(built.root(), ctx);
    return doc.make_printer()->print(command, {}).text();
  };
  const std::string unbounded = print(1'000'000);
  EXPECT_EQ(print(1), unbounded);
  EXPECT_EQ(print(3), unbounded);
  EXPECT_NE(unbounded.find("// end"), std::string::npos);
}

TEST(PrinterCore, TwentyThousandNestedPackagesPrintOnASmallStack) {
  // On one line, and laid out on one line: nested indentation would make
  // the text itself quadratic in the depth.
  constexpr std::size_t depth = 20'000;
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "package P" + std::to_string(i % 10) + " { ";
  text += "package Leaf;";
  text.append(depth, '}');
  const BuiltText built = build_text_for_printing(text, false);
  ASSERT_TRUE(built.diagnostics.empty());
  const std::string printed = print_on_small_stack(built.root());
  EXPECT_TRUE(printed.starts_with("package P0 { package P1 { package P2 {")) << printed.substr(0, 200);
  EXPECT_NE(printed.find("package Leaf; } }"), std::string::npos);
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
