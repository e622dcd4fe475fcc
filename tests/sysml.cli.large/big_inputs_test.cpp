// `vorlan check` at sizes users reach: ten thousand files in one directory
// with fewer descriptors than files, a 50 MB model and 50 MB of binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "spawn_support.hpp"

namespace {

namespace sfs = std::filesystem;
using vorlan::sysml::cli::testing::spawn;
using vorlan::sysml::cli::testing::SpawnOptions;

class CliBigInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = sfs::temp_directory_path() / fmt::format("vorlan-big-{}-{}", ::getpid(),
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    sfs::remove_all(root_);
    sfs::create_directories(root_ / "std");
    std::ofstream(root_ / "std" / "Parts.sysml") << "standard library package Parts { part def Part; part parts; }\n";
  }
  void TearDown() override { sfs::remove_all(root_); }

  [[nodiscard]] vorlan::sysml::cli::testing::Spawned check(std::vector<std::string> arguments,
                                                           SpawnOptions options = {}) const {
    arguments.insert(arguments.begin(), "check");
    arguments.emplace_back("--std");
    arguments.push_back((root_ / "std").string());
    options.directory = root_.string();
    return spawn(VORLAN_CLI_PROGRAM, arguments, options);
  }

  sfs::path root_;
};

TEST_F(CliBigInputs, TenThousandFilesWithTwoHundredFiftySixDescriptors) {
  constexpr int kFiles = 10'000;
  sfs::create_directories(root_ / "many");
  for (int i = 0; i < kFiles; ++i) {
    std::ofstream(root_ / "many" / fmt::format("f{:05}.sysml", i)) << fmt::format("package P{} {{ part p{}; }}\n", i, i);
  }
  SpawnOptions options;
  options.open_files = 256;
  const auto r = check({"--stats", "--x-json", "many"}, options);
  EXPECT_EQ(r.code, 0) << r.out.substr(0, 2000);
  const std::size_t start = r.out.find('{');
  ASSERT_NE(start, std::string::npos) << r.out.substr(0, 2000);
  const auto json = boost::json::parse(std::string_view(r.out).substr(start));
  EXPECT_EQ(json.at("documents").as_array().size(), static_cast<std::size_t>(kFiles) + 1);
}

TEST_F(CliBigInputs, FiftyMegabytesOfModelAndOfBinary) {
  {
    // Part definitions padded with documentation comments.
    std::ofstream model(root_ / "big.sysml");
    const std::string pad(900, 'x');
    model << "package Big {\n";
    std::size_t size = 0;
    for (int i = 0; size < 50U << 20U; ++i) {
      const std::string line = fmt::format("  part def A{} {{ doc /* {} */ }}\n", i, pad);
      model << line;
      size += line.size();
    }
    model << "}\n";
  }
  {
    std::ofstream binary(root_ / "big.bin.sysml", std::ios::binary);
    std::mt19937_64 random(7);
    std::string block(1U << 20U, '\0');
    for (int mb = 0; mb < 50; ++mb) {
      for (char& c : block) c = static_cast<char>(random());
      block[100] = '\0';  // at least one NUL in every megabyte
      binary << block;
    }
  }
  const auto model = check({"--colour", "no", "big.sysml"});
  EXPECT_EQ(model.code, 0) << model.out.substr(0, 2000);
  EXPECT_EQ(model.out, "");
  const auto binary = check({"--colour", "no", "big.bin.sysml"});
  EXPECT_EQ(binary.code, 1);
  EXPECT_EQ(binary.out, "");  // refused at load: no flood of syntax errors
}

}  // namespace
