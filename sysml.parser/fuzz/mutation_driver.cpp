// Our own driver of the model builder's fuzz harness, for machines without
// clang's libFuzzer: it mutates the given seed files from a fixed seed
// (byte flips, truncations, token runs spliced in from another file,
// dropped and doubled braces and quotes) and hands each mutant to the
// harness until the time is up.
//
//   fuzz_model_build_driver [--seconds N] [--seed S] [--keep DIR] PATH...
//   fuzz_model_build_driver --replay FILE...
//
// Before each run the input is written to DIR/current-input (DIR defaults
// to the working directory): when a run crashes, that file is the input
// to keep as a regression test. A finished run removes it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/xorshift.hpp"

#include "sysml.parser/fuzz/model_build_fuzz.hpp"

namespace {

namespace sfs = std::filesystem;

std::string read(const sfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> seeds_under(const std::vector<sfs::path>& roots) {
  std::vector<sfs::path> files;
  for (const auto& root : roots) {
    std::error_code ec;
    if (sfs::is_regular_file(root, ec)) {
      files.push_back(root);
      continue;
    }
    for (auto it = sfs::recursive_directory_iterator(root, ec); !ec && it != sfs::recursive_directory_iterator();
         it.increment(ec)) {
      const auto extension = it->path().extension();
      if (it->is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(it->path());
    }
  }
  std::ranges::sort(files);
  std::vector<std::string> texts;
  for (const auto& file : files) texts.push_back(read(file));
  return texts;
}

using Random = vorlan::XorShift64;

void mutate(std::string& text, const std::vector<std::string>& seeds, Random& random) {
  const std::size_t edits = 1 + random.below(8);
  for (std::size_t e = 0; e < edits; ++e) {
    const std::size_t at = random.below(text.size() + 1);
    switch (random.below(5)) {
      case 0:  // a flipped byte
        if (at < text.size()) text[at] = static_cast<char>(random.next() & 0xFF);
        break;
      case 1:  // truncation
        text.resize(at);
        break;
      case 2: {  // a token run from another file
        const std::string& other = seeds[random.below(seeds.size())];
        const std::size_t from = random.below(other.size());
        text.insert(at, other, from, 1 + random.below(40));
        break;
      }
      default: {  // a brace or quote dropped or doubled
        const std::size_t start = random.below(text.size() + 1);
        const std::size_t found = text.find_first_of("{}'\"", start);
        if (found == std::string::npos) break;
        if (random.below(2) == 0) {
          text.erase(found, 1);
        } else {
          text.insert(found, 1, text[found]);
        }
        break;
      }
    }
  }
}

int usage() {
  fmt::print(stderr,
             "usage: fuzz_model_build_driver [--seconds N] [--seed S] [--keep DIR] PATH...\n"
             "       fuzz_model_build_driver --replay FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vorlan::sysml::fuzz::abort_on_contract_failure();
  double seconds = 60;
  std::uint64_t seed = 0x2545F4914F6CDD1DULL;
  sfs::path keep = ".";
  bool replay = false;
  std::vector<sfs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--seconds" && has_value) {
      seconds = std::stod(argv[++i]);
    } else if (arg == "--seed" && has_value) {
      seed = std::stoull(argv[++i]);
    } else if (arg == "--keep" && has_value) {
      keep = argv[++i];
    } else if (arg == "--replay") {
      replay = true;
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.empty()) return usage();
  if (replay) {
    for (const auto& path : paths) vorlan::sysml::fuzz::fuzz_model_build(read(path));
    fmt::print("{} inputs replayed\n", paths.size());
    return 0;
  }
  const std::vector<std::string> seeds = seeds_under(paths);
  if (seeds.empty()) {
    fmt::print(stderr, "no .kerml or .sysml seed files under the given paths\n");
    return 2;
  }
  sfs::create_directories(keep);
  const sfs::path current = keep / "current-input";
  Random random(seed);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  std::size_t runs = 0;
  std::size_t bytes = 0;
  while (elapsed() < seconds) {
    std::string text = seeds[runs % seeds.size()];
    mutate(text, seeds, random);
    {
      std::ofstream out(current, std::ios::binary | std::ios::trunc);
      out << text;
    }
    vorlan::sysml::fuzz::fuzz_model_build(text);
    ++runs;
    bytes += text.size();
  }
  sfs::remove(current);
  const double time = elapsed();
  fmt::print("{} runs in {:.1f} s ({:.1f} runs/s, {:.2f} MB of input), seed {}\n", runs, time,
             static_cast<double>(runs) / time, static_cast<double>(bytes) / 1e6, seed);
  return 0;
}
