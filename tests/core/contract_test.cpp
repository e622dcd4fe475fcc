#include "core/contract.hpp"

#include <csignal>
#include <cstdlib>
#include <string>

#include <boost/assert.hpp>
#include <gtest/gtest.h>

#include "core/intrusive_refcount.hpp"

namespace {

using vorlan::detail::shorten_source_file_name;

TEST(Contract, ShortensOnlyNamesUnderTheBuildTree) {
  const std::string prefix(46, 'p');
  struct Case {
    std::string file;
    std::string expected;
  };
  const Case cases[] = {
      {prefix, ""},                                 // exactly the prefix
      {prefix + "/", ""},                           // prefix and one '/'
      {prefix + "/core/x.cpp", "core/x.cpp"},       // relative name remains
      {prefix + "core/x.cpp", "core/x.cpp"},        // no separator to drop
      {"q" + prefix.substr(1) + "/a", "q" + prefix.substr(1) + "/a"},  // differs in first char
      {"short.cpp", "short.cpp"},                   // shorter than the prefix
      {"../../../lib/x.hpp", "../../../lib/x.hpp"},
  };
  for (const auto& c : cases) EXPECT_EQ(shorten_source_file_name(c.file, prefix), c.expected) << c.file;
}

TEST(Contract, MessageLayout) {
  const vorlan::detail::ContractLocation loc{"void f()", "a/b.cpp", 21, 60};
  EXPECT_EQ(vorlan::detail::format_contract_message("Precondition failed: x", loc, {}, {}, false),
            "a/b.cpp:21:60: void f():\n  Precondition failed: x");
  EXPECT_EQ(vorlan::detail::format_contract_message("Precondition failed: i < n", loc,
                                                    "Index {} is out of bounds for size {}",
                                                    fmt::make_format_args(3, 2), false),
            "a/b.cpp:21:60: void f():\n  Precondition failed: i < n: Index 3 is out of bounds for size 2");
  const auto coloured = vorlan::detail::format_contract_message("Precondition failed: x", loc, {}, {}, true);
  EXPECT_NE(coloured.find("\x1b[38;2;255;000;000m"), std::string::npos);
}

using ContractDeathTest = ::testing::Test;

void fail_plain() { VORLAN_PRECONDITION(1 + 1 == 3); }
void fail_index() { VORLAN_CHECK_INDEX(3, 2); }

TEST_F(ContractDeathTest, FailedCheckReportsAndExitsWithOne) {
  // Redirected standard error is not a terminal: no colour escapes.
  EXPECT_EXIT(fail_plain(), ::testing::ExitedWithCode(1),
              "tests/core/contract_test.cpp:[0-9]+:[0-9]+: .*fail_plain.*:\n  Precondition failed: 1 \\+ 1 == 3\n");
  EXPECT_EXIT(fail_index(), ::testing::ExitedWithCode(1), "Index 3 is out of bounds for size 2");
}

TEST_F(ContractDeathTest, RefCountUnderflow) {
  struct Obj : vorlan::AtomicIntrusiveBase {};
  EXPECT_EXIT(
      {
        Obj o;
        (void)o.dec_ref();
        (void)o.dec_ref();
      },
      ::testing::ExitedWithCode(1), "Precondition failed: count != 0: Reference counter underflow!");
}

TEST_F(ContractDeathTest, BoostAssertionsUseTheHandler) {
  EXPECT_EXIT(boost::assertion_failed_msg("pos < m_num_bits", "out of range", "f", "x.hpp", 7),
              ::testing::ExitedWithCode(1), "x.hpp:7:0: f:\n  pos < m_num_bits: out of range");
}

int handler_calls = 0;
void returning_handler(std::string_view condition, const vorlan::detail::ContractLocation&, fmt::string_view,
                       fmt::format_args) {
  ++handler_calls;
  fmt::print(stderr, "custom handler saw [{}]\n", condition);
}

TEST_F(ContractDeathTest, ReplacedHandlerReceivesTheFailure) {
  EXPECT_EXIT(
      {
        vorlan::detail::set_contract_handler(&returning_handler);
        fail_plain();
      },
      ::testing::KilledBySignal(SIGABRT), "custom handler saw \\[Precondition failed: 1 \\+ 1 == 3\\]");
}

}  // namespace
