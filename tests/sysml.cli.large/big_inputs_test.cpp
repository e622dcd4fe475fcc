// `vorlan check` at sizes users reach: ten thousand files in one directory
// with fewer descriptors than files, a 50 MB model and 50 MB of binary; and
// `vorlan format` over a copy of the OMG library and corpus.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <fmt/format.h>

#include "cli_support.hpp"
#include "spawn_support.hpp"

namespace {

namespace sfs = std::filesystem;
using vorlan::sysml::cli::testing::spawn;
using vorlan::sysml::cli::testing::SpawnOptions;

class CliBigInputs : public vorlan::sysml::cli::testing::TempTree {
 protected:
  [[nodiscard]] vorlan::sysml::cli::testing::Spawned check(std::vector<std::string> arguments,
                                                           SpawnOptions options = {}) const {
    arguments.insert(arguments.begin(), "check");
    arguments.emplace_back("--std");
    arguments.push_back(std_dir().string());
    options.directory = root_.string();
    return spawn(VORLAN_CLI_PROGRAM, arguments, options);
  }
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

namespace {

// The OMG library and example corpus, copied: formatted once they all count
// and are all verified, a second pass finds nothing to do, and the number of
// workers does not change a byte.
TEST(FormatLibrary, TheLibraryAndCorpusFormatStablyOnAnyNumberOfWorkers) {
  const sfs::path root = sfs::temp_directory_path() / fmt::format("vorlan-format-library-{}", ::getpid());
  sfs::remove_all(root);
  for (const char* copy : {"four", "one"}) {
    for (const char* folder : {"sysml.library", "corpus"}) {
      sfs::create_directories(root / copy / folder);
      sfs::copy(sfs::path(VORLAN_SHARED_DIR) / folder, root / copy / folder, sfs::copy_options::recursive);
    }
  }
  SpawnOptions options;
  options.directory = root.string();
  const auto four = spawn(VORLAN_CLI_PROGRAM, {"format", "-q", "-j", "4", "four"}, options);
  EXPECT_EQ(four.code, 0) << four.out.substr(0, 2000);
  const auto one = spawn(VORLAN_CLI_PROGRAM, {"format", "-j", "1", "one"}, options);
  EXPECT_EQ(one.code, 0);
  // "N files reformatted, M files left unchanged" with N + M = 308.
  unsigned reformatted = 0;
  unsigned left = 0;
  const std::size_t summary = one.out.rfind('\n', one.out.size() - 2);
  ASSERT_EQ(std::sscanf(one.out.c_str() + (summary == std::string::npos ? 0 : summary + 1),
                        "%u files reformatted, %u files left unchanged", &reformatted, &left),
            2)
      << one.out.substr(one.out.size() > 300 ? one.out.size() - 300 : 0);
  EXPECT_EQ(reformatted + left, 308U);

  const auto again = spawn(VORLAN_CLI_PROGRAM, {"format", "--check", "four"}, options);
  EXPECT_EQ(again.code, 0);
  EXPECT_EQ(again.out, "308 files already formatted\n");
  for (const auto& entry : sfs::recursive_directory_iterator(root / "four")) {
    if (!entry.is_regular_file()) continue;
    const sfs::path other = root / "one" / sfs::relative(entry.path(), root / "four");
    std::ifstream a(entry.path(), std::ios::binary);
    std::ifstream b(other, std::ios::binary);
    const std::string ta{std::istreambuf_iterator<char>(a), std::istreambuf_iterator<char>()};
    const std::string tb{std::istreambuf_iterator<char>(b), std::istreambuf_iterator<char>()};
    EXPECT_EQ(ta, tb) << entry.path();
  }
  sfs::remove_all(root);
}

}  // namespace

namespace {

// A file of 4 GiB (sparse: it costs no disk, only the memory of the read)
// is refused at load by name, not passed to the parser.
TEST_F(CliBigInputs, FourGibibytesAreRefusedAtLoad) {
  {
    std::ofstream(root_ / "huge.sysml", std::ios::binary) << "package P;\n";
  }
  sfs::resize_file(root_ / "huge.sysml", std::uint64_t{1} << 32U);
  const auto r = check({"huge.sysml"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "");
}

}  // namespace
