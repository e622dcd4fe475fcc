#include <gtest/gtest.h>
#include "pprinter/print.hpp"
#include "sysml.printer/format_text.hpp"
using namespace vorlan;
TEST(PrinterDebug, Concat) {
  pprinter::Doc doc;
  auto c = doc.concat({doc.static_text("a"), doc.space(), doc.static_text("b"), doc.indent(doc.text("c"))});
  auto p = doc.make_printer();
  EXPECT_EQ(p->print(c, {}).text(), "a bc");
  auto g = doc.group(doc.concat({doc.static_text("x"), doc.indent(doc.concat({doc.space(), doc.text("y")}))}));
  EXPECT_EQ(p->print(g, {}).text(), "x y");
}
