// Deep action bodies print on a 1 MiB stack: 20,000 nested actions and
// if-else chains go through the deferred printing of members like nested
// packages do; and deferring members changes nothing in the printed library.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "print_support.hpp"

namespace vorlan::sysml::printer_test {
namespace {

constexpr std::size_t depth = 20'000;

// Equal texts, or where they first differ (the texts are too long to show).
std::string first_difference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", at " + std::to_string(i) + ": " +
         a.substr(i > 30 ? i - 30 : 0, 80) + " | " + b.substr(i > 30 ? i - 30 : 0, 80);
}

// The text printed on a small stack without a width limit equals the
// source, which is written on one line in the printer's own style; printing
// the printed text builds without diagnostics.
void expect_prints_back(const std::string& text, std::size_t stack_bytes = 1024 * 1024) {
  const BuiltText built = build_text_for_printing(text, false);
  ASSERT_TRUE(built.diagnostics.empty()) << built.diagnostics.front().message;
  const std::string printed = print_on_small_stack(built.root(), stack_bytes);
  EXPECT_EQ(first_difference(printed + "\n", text), "");
}

TEST(PrinterDepth, TwentyThousandNestedActions) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "action a { ";
  text += "action leaf;";
  text.append(depth, '}');
  // The closing braces come out with a space between them.
  std::string expected;
  for (std::size_t i = 0; i < depth; ++i) expected += "action a { ";
  expected += "action leaf;";
  for (std::size_t i = 0; i < depth; ++i) expected += " }";
  const BuiltText built = build_text_for_printing(text, false);
  ASSERT_TRUE(built.diagnostics.empty());
  EXPECT_EQ(first_difference(print_on_small_stack(built.root()), expected), "");
}

// The printer walks an else-if chain by a loop. Building the chain is
// quadratic in the parser (its ambiguity between "else if" and an else
// body), so the chain here is 500 long on a 256 KiB stack, where a
// recursion per branch would overflow; the 20,000-long chain is in the
// tests labelled `large` (tests/sysml.printer.large).
TEST(PrinterDepth, ElseIfChainsAreWalkedByALoop) {
  std::string text = "action a { ";
  for (std::size_t i = 0; i < 500; ++i) text += "if x { action b; } else ";
  text += "{ action c; } }\n";
  expect_prints_back(text, 256 * 1024);
}

TEST(PrinterDepth, TwentyThousandNestedIfActions) {
  std::string text = "action a { ";
  for (std::size_t i = 0; i < depth; ++i) text += "if x { ";
  text += "action c;";
  for (std::size_t i = 0; i < depth; ++i) text += " }";
  text += " }\n";
  expect_prints_back(text);
}

TEST(PrinterDepth, TwentyThousandNestedLoops) {
  std::string text = "action a { ";
  for (std::size_t i = 0; i < depth; ++i) text += "while x { ";
  text += "action c;";
  for (std::size_t i = 0; i < depth; ++i) text += " }";
  text += " }\n";
  expect_prints_back(text);
}

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every library file prints the same with every member deferred (threshold
// 1) and with none (unbounded). Under the sanitizers every fifth file.
TEST(PrinterDepth, DeferringChangesNothingInTheLibrary) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr std::size_t stride = 5;
#else
  constexpr std::size_t stride = 1;
#endif
  const std::filesystem::path root = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library";
  if (!std::filesystem::exists(root)) GTEST_SKIP() << root << " is not there";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".sysml" || extension == ".kerml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  ASSERT_GT(files.size(), 50u);
  for (std::size_t i = 0; i < files.size(); i += stride) {
    const bool kerml = files[i].extension() == ".kerml";
    const BuiltText built = build_text_for_printing(read(files[i]), kerml);
    auto print = [&](std::uint32_t max_depth) {
      ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{});
      pprinter::Doc doc;
      ModelPrinterContext ctx = printer.bind(doc, document_source(built.root()));
      ctx.max_depth = max_depth;
      const pprinter::CommandRef<> command = print_model(built.root(), ctx);
      return doc.make_printer()->print(command, {}).text();
    };
    const std::string unbounded = print(1'000'000);
    EXPECT_EQ(first_difference(print(1), unbounded), "") << files[i];
  }
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
