// Our own driver of the JSON reader's fuzz harness, for machines without
// clang's libFuzzer, and the replayer of kept inputs.
//
//   fuzz_json_read_driver [--seconds N] [--runs N] [--seed S] [--keep DIR] PATH...
//       mutates the ".json" files under PATH (from a fixed seed) and hands
//       each mutant to the harness until the time or the run count is up;
//   fuzz_json_read_driver --replay PATH...
//       hands every file under PATH to the harness as it is;
//   fuzz_json_read_driver --dictionary FILE
//       writes the format's dictionary (libFuzzer's syntax).
//
// The mutations aim at the reader's seams: flipped bytes and truncations,
// runs spliced in from another seed, dictionary entries (keys, type names,
// enumeration texts) in place of a string, an id replaced by another id of
// the text (a reference redirected: owned twice, ownership cycles, ends of
// the wrong kind), a value replaced by null, a number, a list or an object,
// and dropped or doubled brackets, quotes, commas and colons.
//
// Before each run the input is written to DIR/current-input (DIR defaults
// to the working directory): when a run crashes, that file is the input to
// keep as a regression test. A finished run removes it.
#include <algorithm>
#include <array>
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

#include "sysml.serde/fuzz/json_read_fuzz.hpp"

namespace {

namespace sfs = std::filesystem;

std::string read(const sfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The files under the roots (sorted); with `json_only` only ".json" ones.
std::vector<sfs::path> files_under(const std::vector<sfs::path>& roots, bool json_only) {
  std::vector<sfs::path> files;
  for (const auto& root : roots) {
    std::error_code ec;
    if (sfs::is_regular_file(root, ec)) {
      files.push_back(root);
      continue;
    }
    for (auto it = sfs::recursive_directory_iterator(root, ec); !ec && it != sfs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file() && (!json_only || it->path().extension() == ".json")) files.push_back(it->path());
    }
  }
  std::ranges::sort(files);
  return files;
}

using Random = vorlan::XorShift64;

// The dictionary's entries as plain texts (the quoted JSON strings).
std::vector<std::string> dictionary_entries() {
  std::vector<std::string> out;
  std::istringstream lines(vorlan::sysml::serde::fuzz::json_dictionary());
  std::string line;
  while (std::getline(lines, line)) {
    if (line.size() < 2) continue;
    std::string entry;
    const std::string_view body(line.data() + 1, line.size() - 2);
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i] == '\\' && i + 3 < body.size() && body[i + 1] == 'x') {
        entry.push_back(static_cast<char>(std::stoi(std::string(body.substr(i + 2, 2)), nullptr, 16)));
        i += 3;
      } else {
        entry.push_back(body[i]);
      }
    }
    out.push_back(std::move(entry));
  }
  return out;
}

// The start of every 36-character id of the text.
std::vector<std::size_t> id_positions(const std::string& text) {
  std::vector<std::size_t> out;
  for (std::size_t at = 0; at + 36 <= text.size(); ++at) {
    if (text[at + 8] == '-' && text[at + 13] == '-' && text[at + 18] == '-' && text[at + 23] == '-' &&
        (at == 0 || text[at - 1] == '"') && at + 36 < text.size() && text[at + 36] == '"') {
      out.push_back(at);
      at += 35;
    }
  }
  return out;
}

constexpr std::array<std::string_view, 8> values{"null", "0", "-1", "1e999", "[]", "{}", "true", "\"\""};

void mutate(std::string& text, const std::vector<std::string>& seeds, const std::vector<std::string>& dictionary,
            Random& random) {
  const std::size_t edits = 1 + random.below(6);
  for (std::size_t e = 0; e < edits; ++e) {
    const std::size_t at = random.below(text.size() + 1);
    switch (random.below(8)) {
      case 0:  // a flipped byte
        if (at < text.size()) text[at] = static_cast<char>(random.next() & 0xFF);
        break;
      case 1:  // truncation (rarely: most inputs should stay JSON)
        if (random.below(4) == 0) text.resize(at);
        break;
      case 2: {  // a run from another seed
        const std::string& other = seeds[random.below(seeds.size())];
        if (other.empty()) break;
        text.insert(at, other, random.below(other.size()), 1 + random.below(200));
        break;
      }
      case 3: {  // a dictionary entry in place of the next string
        const std::size_t open = text.find('"', at);
        if (open == std::string::npos) break;
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        text.replace(open, close - open + 1, dictionary[random.below(dictionary.size())]);
        break;
      }
      case 4:
      case 5: {  // an id replaced by another id of the text
        const auto ids = id_positions(text);
        if (ids.size() < 2) break;
        const std::size_t to = ids[random.below(ids.size())];
        const std::string from = text.substr(ids[random.below(ids.size())], 36);
        text.replace(to, 36, from);
        break;
      }
      case 6: {  // the value after the next colon replaced
        const std::size_t colon = text.find(':', at);
        if (colon == std::string::npos) break;
        std::size_t end = colon + 1;
        int depth = 0;
        while (end < text.size()) {
          const char c = text[end];
          if (c == '[' || c == '{') ++depth;
          if (c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
          }
          if (c == ',' && depth == 0) break;
          ++end;
        }
        text.replace(colon + 1, end - colon - 1, values[random.below(values.size())]);
        break;
      }
      default: {  // a bracket, quote, comma or colon dropped or doubled
        const std::size_t found = text.find_first_of("{}[]\",:", at);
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
             "usage: fuzz_json_read_driver [--seconds N] [--runs N] [--seed S] [--keep DIR] PATH...\n"
             "       fuzz_json_read_driver --replay PATH...\n"
             "       fuzz_json_read_driver --dictionary FILE\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vorlan::sysml::serde::fuzz::abort_on_contract_failure();
  double seconds = 60;
  std::uint64_t runs = 0;  // 0: until the time is up
  std::uint64_t seed = 0x2545F4914F6CDD1DULL;
  sfs::path keep = ".";
  bool replay = false;
  std::vector<sfs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--seconds" && has_value) {
      seconds = std::stod(argv[++i]);
    } else if (arg == "--runs" && has_value) {
      runs = std::stoull(argv[++i]);
    } else if (arg == "--seed" && has_value) {
      seed = std::stoull(argv[++i]);
    } else if (arg == "--keep" && has_value) {
      keep = argv[++i];
    } else if (arg == "--replay") {
      replay = true;
    } else if (arg == "--dictionary" && has_value) {
      std::ofstream out(argv[++i], std::ios::binary);
      out << vorlan::sysml::serde::fuzz::json_dictionary();
      return out ? 0 : 1;
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.empty()) return usage();
  if (replay) {
    const auto files = files_under(paths, false);
    for (const auto& path : files) vorlan::sysml::serde::fuzz::fuzz_json_read(read(path));
    fmt::print("{} inputs replayed\n", files.size());
    return files.empty() ? 1 : 0;
  }
  std::vector<std::string> seeds;
  for (const auto& path : files_under(paths, true)) seeds.push_back(read(path));
  if (seeds.empty()) {
    fmt::print(stderr, "no .json seeds under the given paths\n");
    return 2;
  }
  const std::vector<std::string> dictionary = dictionary_entries();
  Random random(seed);
  const sfs::path current = keep / "current-input";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::uint64_t done = 0;
  while (runs != 0 ? done < runs : std::chrono::steady_clock::now() < deadline) {
    std::string text = seeds[random.below(seeds.size())];
    mutate(text, seeds, dictionary, random);
    {
      std::ofstream out(current, std::ios::binary);
      out << text;
    }
    vorlan::sysml::serde::fuzz::fuzz_json_read(text);
    ++done;
  }
  std::error_code ec;
  sfs::remove(current, ec);
  fmt::print("{} inputs run\n", done);
  return 0;
}
