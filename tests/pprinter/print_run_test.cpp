// Print runs: the print guard, clearing, exceptions, allocation in the
// steady state, the printing-time reserve, and fills that stay linear.
#include <atomic>
#include <limits>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../core/counting_resource.hpp"
#include "pprinter/print.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using vorlan::StringID;

// A default resource for the length of a scope.
class DefaultResource {
 public:
  explicit DefaultResource(std::pmr::memory_resource* resource) : old_(std::pmr::set_default_resource(resource)) {}
  ~DefaultResource() { std::pmr::set_default_resource(old_); }

 private:
  std::pmr::memory_resource* old_;
};

// Allocations pass while `budget` lasts, then throw std::bad_alloc.
class FailingResource : public std::pmr::memory_resource {
 public:
  std::size_t budget = std::numeric_limits<std::size_t>::max();

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    if (budget == 0) throw std::bad_alloc();
    --budget;
    return std::pmr::new_delete_resource()->allocate(bytes, alignment);
  }
  void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
    std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
  }
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

// A document with groups, a named group and a ChooseByMode, a fill, a
// deferred part and a trim, which breaks at width 20.
CommandRef<> mixed_document(Doc& doc) {
  const StringID args("args");
  const auto list = doc.group(doc.concat({doc.text("call("),
                                          doc.indent(doc.concat({doc.soft_line(), doc.text("first_argument,"), doc.line(),
                                                                 doc.text("second"),
                                                                 doc.choose_by_mode(doc.comma(), doc.empty_text(), args)})),
                                          doc.soft_line(), doc.text(")")})
                                  .untyped(),
                              {.id = args});
  const auto words = doc.fill({doc.text("one"), doc.line(), doc.text("two"), doc.line(), doc.text("three"),
                               doc.line(), doc.text("four"), doc.line(), doc.text("five")});
  return doc.concat({list, doc.hard_line(), words, doc.defer_to_line_end(doc.text(" // end")), doc.text("  "),
                     doc.trim(), doc.hard_line(), doc.text("done")});
}

constexpr std::string_view mixed_at_20 =
    "call(\n    first_argument,\n    second,\n)\none two three four\nfive // end\ndone";

TEST(PrintLayoutRun, TheSameTextTwiceAndNothingAppendedWithoutTrimming) {
  Doc doc;
  const auto root = mixed_document(doc);
  Printer printer;
  const PrinterConfig config{.line_width = 20};
  EXPECT_EQ(printer.print(root, config).text(), mixed_at_20);
  const auto after_first = doc.data().commands.size();
  EXPECT_EQ(printer.print(root, config).text(), mixed_at_20);
  EXPECT_EQ(doc.data().commands.size(), after_first);
  EXPECT_TRUE(printer.idle());
  EXPECT_FALSE(doc.data().printing.load());
  EXPECT_EQ(printer.indents().live_records(), 0U);
}

TEST(PrintLayoutRun, TheMeasurementCreatesNoCommand) {
  Doc doc;
  const auto root = doc.group(doc.concat({doc.text("a  "), doc.trim(), doc.line(), doc.text("b")}).untyped());
  const auto before = doc.data().commands.size();
  EXPECT_EQ(Printer().print(root, {}).text(), "a b");
  EXPECT_EQ(doc.data().commands.size(), before + 1);  // the printed trim's shortened text
}

TEST(PrintLayoutRun, SteadyStateRunsAllocateNothingUpstream) {
  vorlan::testing::CountingResource counting;
  const DefaultResource scope(&counting);
  Doc doc;
  std::vector<CommandRef<>> members;
  for (int i = 0; i < 200; ++i) members.push_back(mixed_document(doc));
  const auto root = doc.concat(members);
  Printer printer;
  PrintOutput out(doc);
  printer.print_into(out, root, {.line_width = 20});
  // Trimming makes texts; a document without Trim makes none.
  Doc plain;
  std::vector<CommandRef<>> lines;
  for (int i = 0; i < 200; ++i) {
    lines.push_back(plain.group(plain.concat({plain.text("x"), plain.line(), plain.text("y")}).untyped()));
    lines.push_back(plain.hard_line());
  }
  const auto plain_root = plain.concat(lines);
  PrintOutput plain_out(plain);
  printer.print_into(plain_out, plain_root, {.line_width = 2});
  const auto before = counting.allocations;
  printer.print_into(plain_out, plain_root, {.line_width = 2});
  EXPECT_EQ(counting.allocations, before);
  EXPECT_EQ(plain_out.text().substr(0, 8), "x\ny\nx\ny\n");
}

TEST(PrintLayoutRun, ThePrintingTimeReserveDoubles) {
  struct Case {
    int trimmed_texts;
    std::size_t capacity;
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{5, 8}}) {
    Doc doc;
    std::vector<CommandRef<>> parts;
    for (int i = 0; i < c.trimmed_texts; ++i) {
      parts.push_back(doc.text("a "));
      parts.push_back(doc.trim());
    }
    const auto root = doc.concat(parts);
    const auto before = doc.data().commands.size();
    EXPECT_EQ(Printer().print(root, {}).text(), std::string(static_cast<std::size_t>(c.trimmed_texts), 'a'));
    EXPECT_EQ(doc.data().commands.size(), before + static_cast<std::size_t>(c.trimmed_texts));
    const auto& texts = doc.data().free_lists[alternative_index<Text>];
    EXPECT_GE(texts.handles.capacity(), c.capacity) << c.trimmed_texts;
    EXPECT_TRUE(texts.handles.empty());  // texts of a run are never recycled: the output may show them
    EXPECT_EQ(texts.printing_count, 0U);
  }
}

TEST(PrintLayoutRun, AnExceptionLeavesTheDocumentPrintableAndThePrinterReusable) {
  Doc doc;
  const auto broken = doc.text("broken");
  const auto root = doc.group(doc.concat({doc.text("a"), doc.line(), broken}).untyped());
  make_valueless(doc.data().commands[broken.handle().index()]);
  Printer printer;
  PrintOutput out(doc);
  EXPECT_THROW(printer.print_into(out, root, {}), std::bad_variant_access);
  EXPECT_FALSE(doc.data().printing.load());
  EXPECT_TRUE(printer.idle());
  EXPECT_EQ(printer.indents().live_records(), 0U);
  const auto fine = doc.concat({doc.text("a"), doc.line(), doc.text("b")});
  EXPECT_EQ(printer.print(fine, {}).text(), "a\nb");
}

TEST(PrintLayoutRun, AllocationFailuresAnywhereInARunAreSurvived) {
  // Every allocation of a cold run fails once, in turn: the document, the
  // printer's pool and the output all draw from the failing resource.
  FailingResource failing;
  const DefaultResource scope(&failing);
  std::size_t failures = 0;
  for (std::size_t budget = 0;; ++budget) {
    failing.budget = std::numeric_limits<std::size_t>::max();
    Doc doc;
    const auto root = mixed_document(doc);
    Printer printer;
    PrintOutput out(doc);
    failing.budget = budget;
    try {
      printer.print_into(out, root, {.line_width = 20});
    } catch (const std::bad_alloc&) {
      failing.budget = std::numeric_limits<std::size_t>::max();
      ++failures;
      ASSERT_FALSE(doc.data().printing.load()) << budget;
      ASSERT_TRUE(printer.idle()) << budget;
      ASSERT_EQ(printer.indents().live_records(), 0U) << budget;
      ASSERT_EQ(printer.print(root, {.line_width = 20}).text(), mixed_at_20) << budget;
      continue;
    }
    EXPECT_EQ(out.text(), mixed_at_20);
    break;
  }
  EXPECT_GT(failures, 5U);
}

TEST(PrintLayoutRun, ANestedOrConcurrentRunIsAContractFailure) {
  Doc doc;
  const auto root = doc.text("x");
  Printer printer;
  EXPECT_EXIT(
      {
        const detail::PrintGuard running(doc);
        static_cast<void>(printer.print(root, {}));
      },
      ::testing::ExitedWithCode(1), "Document is already being printed!");
  EXPECT_EXIT(
      {
        const detail::PrintGuard running(Doc(vorlan::Ref<Doc::Data>(doc.data())));  // the same data, another handle
        std::thread other([&] { static_cast<void>(Printer().print(root, {})); });
        other.join();
      },
      ::testing::ExitedWithCode(1), "Document is already being printed!");
  EXPECT_EXIT(
      {
        const detail::PrintGuard running(doc);
        doc.clear();
      },
      ::testing::ExitedWithCode(1), "Cannot clear Doc while it is being printed");
  // After a run, clearing works.
  static_cast<void>(printer.print(root, {}));
  doc.clear();
  EXPECT_EQ(doc.data().commands.size(), 0U);
}

TEST(PrintLayoutRun, OnlyOneOfManyThreadsStartsPrinting) {
  Doc doc;
  constexpr int threads = 8;
  constexpr int rounds = 2000;
  std::atomic<int> arrived{0};
  std::atomic<int> winners{0};
  std::atomic<int> round{0};
  std::vector<std::thread> pool;
  std::vector<int> wins_per_round(rounds, 0);
  std::atomic<bool> failed{false};
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (int r = 0; r < rounds; ++r) {
        while (round.load() != r) std::this_thread::yield();
        if (detail::try_begin_printing(doc.data())) winners.fetch_add(1);
        if (arrived.fetch_add(1) + 1 == threads) {
          if (winners.load() != 1) failed = true;
          winners = 0;
          arrived = 0;
          doc.data().printing = false;
          round.fetch_add(1);
        }
      }
    });
  }
  for (auto& t : pool) t.join();
  EXPECT_FALSE(failed.load());
}

TEST(PrintLayoutFill, LongFillsAdvanceThroughOneSpan) {
  Doc doc;
  std::vector<CommandRef<>> parts;
  constexpr int words = 10'000;
  for (int i = 0; i < words; ++i) {
    if (i != 0) parts.push_back(doc.line());
    parts.push_back(doc.text("word"));
  }
  const auto fill = doc.fill(parts);
  const auto before = doc.data().commands.size();
  Printer printer;
  const auto text = printer.print(fill, {.line_width = 24}).text();
  EXPECT_EQ(doc.data().commands.size(), before);  // no span or fill is made while printing
  EXPECT_EQ(text.substr(0, 30), "word word word word word\nword ");
  std::size_t lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, words / 5);
}

}  // namespace
