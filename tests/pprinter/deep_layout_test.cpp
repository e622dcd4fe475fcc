// Laying out documents nested 100,000 levels deep, on a 256 KiB stack: the
// run, the indentation chain and its release never recurse, and deriving an
// indentation does not copy the levels above it.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pprinter/print.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;

constexpr std::size_t depth = 100'000;

TEST(PrintLayoutDepth, HundredThousandGroupsAndNestsAroundAHardLine) {
  run_on_small_stack([] {
    Doc doc;
    CommandRef<> current = doc.concat({doc.text("x"), doc.hard_line(), doc.text("y")});
    for (std::size_t i = 0; i < depth; ++i) current = doc.group(doc.indent(current));
    Printer printer;
    for (const bool use_spaces : {true, false}) {
      const auto text = printer.print(current, {.line_width = 80, .use_spaces = use_spaces}).text();
      const std::string expected =
          "x\n" + (use_spaces ? std::string(4 * depth, ' ') : std::string(depth, '\t')) + "y";
      EXPECT_EQ(text, expected);
    }
    EXPECT_EQ(printer.indents().live_records(), 0U);
  });
}

TEST(PrintLayoutDepth, DeepAlignmentsDedentsAndRoots) {
  run_on_small_stack([] {
    Doc doc;
    CommandRef<> current = doc.concat({doc.text("x"), doc.hard_line(), doc.text("y"), doc.raw_line(), doc.text("z")});
    for (std::size_t i = 0; i < depth; ++i) {
      switch (i % 4) {
        case 0:
          current = doc.indent(current);
          break;
        case 1:
          current = doc.set_root(current);
          break;
        case 2:
          current = doc.align_spaces(2, current);
          break;
        default:
          current = doc.dedent(current);
          break;
      }
    }
    // The expected widths, from a model of the rules: a stack of part widths
    // and the root's width, wrappers applied from the outside in.
    std::vector<std::uint64_t> parts;
    std::uint64_t root = 0;
    const auto width = [&] { return parts.empty() ? std::uint64_t{0} : parts.back(); };
    for (std::size_t i = depth; i-- > 0;) {
      switch (i % 4) {
        case 0:
          parts.push_back(width() == 0 ? 4 : (width() + 4) / 4 * 4);
          break;
        case 1:
          root = width();
          break;
        case 2:
          parts.push_back(width() + 2);
          break;
        default:
          if (!parts.empty()) parts.pop_back();
          break;
      }
    }
    const std::string expected = "x\n" + std::string(width(), ' ') + "y\n" + std::string(root, ' ') + "z";
    EXPECT_GT(width(), 1000U);
    EXPECT_EQ(Printer().print(current, {}).text(), expected);
  });
}

}  // namespace
