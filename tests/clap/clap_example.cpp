// A test-only program over the test tree: parses its arguments, prints help,
// version and error texts like the real command line, and exits with the
// outcome's code.
#include <cstdio>
#include <string_view>
#include <vector>

#include "test_tree.hpp"

int main(int argc, char** argv) {
  using namespace vorlan::clap;
  std::vector<std::string_view> tokens(argv, argv + argc);
  ParserOptions options = testing::plain_options();
  options.set_styles(make_help_styles(stdout, stderr));
  testing::Recorded recorded;
  const ParseOutcome outcome = testing::parse_tree(recorded, tokens, options);
  vorlan::detail::PrintTarget output(stdout);
  vorlan::detail::PrintTarget error(stderr);
  const int code = print_outcome(outcome, output, error);
  if (recorded.check_runs > 0) std::printf("check quiet=%d files=%zu\n", recorded.quiet ? 1 : 0, recorded.files.size());
  return code;
}
