// Random documents over every alternative, with shared subtrees, laid out at
// random widths and options: nothing fails, and a fresh and a reused printer
// produce the same text.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pprinter/print.hpp"
#include "support.hpp"

namespace {

using namespace vorlan::pprinter_test;
using vorlan::StringID;

class RandomDocument {
 public:
  RandomDocument(Doc& doc, std::uint32_t seed) : doc_(doc), rng_(seed) {}

  CommandRef<> build(std::size_t nodes) {
    for (std::size_t i = 0; i < nodes; ++i) add();
    // The root: a span of the last few nodes.
    std::vector<CommandRef<>> tail;
    for (std::size_t i = std::max<std::size_t>(built_.size(), 4) - 4; i < built_.size(); ++i) tail.push_back(built_[i]);
    return doc_.concat(tail);
  }

 private:
  // Unfolded sizes and depths are kept bounded: shared subtrees print once
  // per use, and every line break writes the whole indentation.
  static constexpr std::uint64_t size_budget = 1000;
  static constexpr std::uint64_t max_depth = 24;

  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  bool coin() { return pick(2) == 0; }

  StringID name() {
    static const StringID names[] = {StringID("a"), StringID("b"), StringID("c")};
    return names[pick(3)];
  }

  // A child among the nodes built so far (or a fresh leaf), within budget.
  struct Child {
    CommandRef<> ref;
    std::uint64_t size;
    std::uint64_t depth;
  };
  Child child() {
    for (int attempt = 0; attempt < 4 && !built_.empty(); ++attempt) {
      const std::size_t i = pick(built_.size());
      if (sizes_[i] < size_budget / 4) return {built_[i], sizes_[i], depths_[i]};
    }
    return {leaf(), 1, 0};
  }

  CommandRef<> leaf() {
    static constexpr std::string_view texts[] = {"x", "word", "  ", "a \t", "", "\xe4\xb8\xad", "long_identifier", " "};
    switch (pick(12)) {
      case 0:
        return doc_.text(texts[pick(std::size(texts))]);
      case 1:
        return doc_.static_text(texts[pick(std::size(texts))]);
      case 2:
        return doc_.predefined(static_cast<std::uint32_t>(292 + pick(7)));  // the seven lines
      case 3:
        return doc_.line();
      case 4:
        return doc_.soft_line();
      case 5:
        return doc_.trim();
      case 6:
        return doc_.marker();
      case 7:
        return doc_.force_break();
      case 8:
        return doc_.flush_deferred();
      case 9:
        return doc_.character(static_cast<char>(pick(256)));
      case 10:
        return doc_.empty_span();
      default:
        return doc_.text(std::string(pick(6), 'z'));
    }
  }

  void add() {
    auto [first, first_size, first_depth] = child();
    auto [second, second_size, second_depth] = child();
    std::uint64_t size = 1 + first_size;
    const std::uint64_t depth = 1 + std::max(first_depth, second_depth);
    CommandRef<> made = first;
    // Too deep: only spans, which add no indentation.
    switch (depth > max_depth ? 12 : pick(17)) {
      case 0:
        made = doc_.indent(first);
        break;
      case 1:
        made = doc_.dedent(first);
        break;
      case 2: {
        static constexpr int amounts[] = {0, 1, 3, -1, -4, Align::to_root};
        made = coin() ? doc_.align_spaces(amounts[pick(6)], first) : doc_.align_tabs(amounts[pick(6)], first);
        break;
      }
      case 3:
        made = coin() ? doc_.align_text(doc_.static_text_ref(" *"), first) : doc_.align_text(doc_.text_ref("--"), first);
        break;
      case 4:
        made = doc_.group(first, {.id = coin() ? std::optional(name()) : std::nullopt,
                                  .break_with = coin() ? std::optional(name()) : std::nullopt,
                                  .should_break = pick(5) == 0});
        break;
      case 5:
        made = doc_.group({first, second}, {.id = coin() ? std::optional(name()) : std::nullopt});
        size += second_size;
        break;
      case 6:
        made = doc_.set_root(first);
        break;
      case 7: {
        std::vector<CommandRef<>> parts{first};
        const std::size_t n = pick(6);
        for (std::size_t i = 0; i < n; ++i) {
          parts.push_back(coin() ? doc_.line() : doc_.leftward_line());
          parts.push_back(second);
          size += second_size + 1;
        }
        made = doc_.fill(parts);
        break;
      }
      case 8:
        made = doc_.choose_by_mode(first, second, coin() ? std::optional(name()) : std::nullopt);
        size += second_size;
        break;
      case 9:
        made = doc_.nest_by_mode(first, name(), coin());
        break;
      case 10:
        made = doc_.defer_to_line_end(first);
        break;
      case 11:
        made = doc_.label(name(), first);
        break;
      case 12:
      case 13: {
        std::vector<CommandRef<>> items{first, leaf(), second};
        size += second_size + 1;
        const std::size_t more = pick(8);
        for (std::size_t i = 0; i < more; ++i) items.push_back(leaf());
        size += more;
        made = doc_.concat(items);
        break;
      }
      case 14:
        // Onto a fresh fill: growing a shared one in place could close a cycle.
        made = doc_.fill_append(first.holds<Fill>() || coin() ? doc_.fill({first}) : first, {doc_.line(), second});
        size += second_size + 1;
        break;
      case 15:
        made = doc_.multiline_text("one\ntwo  \r\n  three");
        size = 5;
        break;
      default:
        made = doc_.intersperse(doc_.concat({first, second, leaf()}), doc_.line(), coin());
        size += second_size + 3;
        break;
    }
    built_.push_back(made);
    sizes_.push_back(size);
    depths_.push_back(depth);
  }

  Doc& doc_;
  std::mt19937 rng_;
  std::vector<CommandRef<>> built_;
  std::vector<std::uint64_t> sizes_;
  std::vector<std::uint64_t> depths_;
};

TEST(PrintLayoutFuzz, RandomDocumentsPrintAlikeWithFreshAndReusedPrinters) {
  Printer reused;
  std::size_t total = 0;
  std::size_t broken = 0;
  for (std::uint32_t seed = 1; seed <= 500; ++seed) {
    SCOPED_TRACE(seed);
    Doc doc;
    const auto root = RandomDocument(doc, seed).build(150);
    std::mt19937 rng(seed * 7919);
    const auto random = [&](std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n)(rng); };
    const PrinterConfig config{.line_width = random(40),
                               .tab_width = static_cast<std::uint16_t>(random(8)),
                               .line_end = random(1) == 0 ? LineEnd::LF : LineEnd::CRLF,
                               .use_spaces = random(1) == 0,
                               .add_final_newline = random(1) == 0};
    const PrintStart start{.column = random(12), .indent_level = static_cast<std::uint16_t>(random(2))};
    const std::string fresh = Printer().print(root, config, start).text();
    const std::string again = reused.print(root, config, start).text();
    EXPECT_EQ(fresh, again);
    total += fresh.size();
    broken += fresh.find('\n') != std::string::npos ? 1 : 0;
    EXPECT_EQ(reused.print(root, config, start).text(), fresh);
    EXPECT_TRUE(reused.idle());
    EXPECT_EQ(reused.indents().live_records(), 0U);
    EXPECT_FALSE(doc.data().printing.load());
  }
  // The documents are not trivial: most break somewhere.
  EXPECT_GT(total, 500U * 200);
  EXPECT_GT(broken, 400U);
}

}  // namespace
