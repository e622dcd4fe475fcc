// Parser diagnostics are sorted by their start byte; those that start at
// the same byte keep the order they were reported in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_parser/diagnostic.hpp"
#include "basic_parser/pipeline/schedule_tasks.hpp"

namespace vorlan {
namespace {

TEST(SortByStart, EqualStartsKeepTheirReportOrder) {
  std::vector<Diagnostic> diagnostics;
  const std::pair<std::uint64_t, const char*> reported[] = {{9, "late"}, {3, "first at 3"}, {3, "second at 3"},
                                                            {0, "start"}, {3, "third at 3"}};
  for (const auto& [offset, message] : reported) {
    Diagnostic d;
    d.segment.offset = offset;
    d.message = message;
    diagnostics.push_back(std::move(d));
  }
  // Enough equal keys that an unstable sort would be free to reorder them.
  for (int i = 0; i < 40; ++i) {
    Diagnostic d;
    d.segment.offset = 5;
    d.message = std::to_string(i);
    diagnostics.push_back(std::move(d));
  }
  schedule_tasks::sort_by_start(diagnostics);
  std::vector<std::string> messages;
  for (const Diagnostic& d : diagnostics) messages.push_back(d.message);
  std::vector<std::string> expected{"start", "first at 3", "second at 3", "third at 3"};
  for (int i = 0; i < 40; ++i) expected.push_back(std::to_string(i));
  expected.push_back("late");
  EXPECT_EQ(messages, expected);
}

}  // namespace
}  // namespace vorlan
