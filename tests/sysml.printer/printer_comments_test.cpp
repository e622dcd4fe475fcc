// Comments, documentation, textual representations and dependencies.
#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

TEST(PrinterComments, AnnotatingElements) {
  // A member with a header and a body breaks its body; the closing label
  // then follows.
  const std::pair<const char*, const char*> cases[] = {
      {"package P { doc /* About P. */ }", "package P {\n    doc\n    /* About P. */\n} // package P\n"},
      {"package P { /* plain */ }", "package P { /* plain */ }\n"},
      {"package P { comment /* kept keyword */ }",
       "package P {\n    comment\n    /* kept keyword */\n} // package P\n"},
      {"package P { comment C /* named */ }", "package P {\n    comment C\n    /* named */\n} // package P\n"},
      {"package P { comment about P /* about */ }",
       "package P {\n    comment about P\n    /* about */\n} // package P\n"},
      {"package P { comment C locale \"en_US\" /* hello */ }",
       "package P {\n    comment C locale \"en_US\"\n    /* hello */\n} // package P\n"},
      {"package P { language \"text\" /* x */ }", "package P {\n    language \"text\"\n    /* x */\n} // package P\n"},
      {"package P { rep R language \"text\" /* x */ }",
       "package P {\n    rep R language \"text\"\n    /* x */\n} // package P\n"},
      {"package P {\n    /* one\n     * two\n     */\n}", "package P {\n    /*\n     * one\n     * two\n     */\n} // package P\n"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(print_text(text, sysml), printed) << text;
}

TEST(PrinterComments, Dependencies) {
  EXPECT_EQ(print_text("dependency from A to B;", sysml), "dependency from A to B;\n");
  EXPECT_EQ(print_text("dependency D from A, B to C;", sysml), "dependency D from A, B to C;\n");
  conf::Format as_needed;
  as_needed.keywords.from_.dependency = {conf::OptionalKw::AsNeeded, false};
  EXPECT_EQ(print_text("dependency from A to B;", sysml, as_needed), "dependency A to B;\n");
  EXPECT_EQ(print_text("dependency D from A to B;", sysml, as_needed), "dependency D from A to B;\n");
}

TEST(PrinterComments, EndsAddedAfterParsingArePrintedAfterTheParsedOnes) {
  const BuiltText built = build_text_for_printing("package P; package Q; dependency from A to B;", sysml);
  auto& dependency = const_cast<Dependency&>(static_cast<const Dependency&>(*find_first(built.root(), Types::Dependency)));
  dependency.clients_mut().push_back(const_cast<Element&>(*find_first(built.root(), Types::Package)));
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(built.root(), printer), "package P;\npackage Q;\ndependency from A, P to B;");
}

TEST(PrinterComments, ABodyThatWouldEndTheCommentIsRefused) {
  BuiltText built = build_text_for_printing("package P { comment C /* x */ }", sysml);
  auto* comment = const_cast<Comment*>(static_cast<const Comment*>(find_first(built.root(), Types::Comment)));
  ASSERT_NE(comment, nullptr);
  comment->set_body("from JSON: a */ b");
  ModelPrinter printer = ModelPrinter::sysml();
  EXPECT_EQ(print_with(built.root(), printer), "error: Comment body contains '*/', on line: 1, character: 13");
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
