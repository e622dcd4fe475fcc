// Every file of the OMG library and example corpus printed and built again:
// the printed text builds without a diagnostic, its model says what the
// source's said (sysml.printer/compare.hpp), and printing it again gives the
// same text. Files that need printers still to come are listed in
// round_trip_expected_failures.txt; a listed file that passes fails the
// test, so the list only shrinks.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml {
namespace {

namespace fs = std::filesystem;

const fs::path& shared_dir() {
  static const fs::path dir(VORLAN_SHARED_DIR);
  return dir;
}

std::vector<std::string> round_trip_files() {
  std::vector<std::string> files;
  for (const char* folder : {"sysml.library", "corpus"}) {
    const fs::path root = shared_dir() / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      if (entry.is_regular_file() && (path.extension() == ".sysml" || path.extension() == ".kerml")) {
        files.push_back(fs::relative(path, shared_dir()).generic_string());
      }
    }
  }
  std::ranges::sort(files);
  return files;
}

std::set<std::string> expected_failures() {
  std::set<std::string> listed;
  std::ifstream in(fs::path(VORLAN_SOURCE_DIR) / "tests" / "sysml.printer" / "round_trip_expected_failures.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && !line.starts_with('#')) listed.insert(line);
  }
  return listed;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string print_built(const BuiltText& built, bool kerml, const conf::Format& format, bool crlf = false) {
  ModelPrinter printer(kerml ? PrintMode::KerML : PrintMode::SysML, ModelPrinterConfig{.format = format});
  pprinter::PrinterConfig layout = layout_of(format);
  if (crlf) layout.line_end = pprinter::LineEnd::CRLF;
  return print_to_string(built.root(), printer, layout);
}

// The first thing that goes wrong, or none.
std::optional<std::string> round_trip(const std::string& file) {
  const bool kerml = file.ends_with(".kerml");
  const std::string source = read_file(shared_dir() / file);
  conf::Format format;
  format.line_width = 100;
  const BuiltText before = build_text_for_printing(source, kerml);
  if (!before.diagnostics.empty()) return "the source builds with diagnostics: " + before.diagnostics.front().message;
  std::string printed;
  try {
    printed = print_built(before, kerml, format);
  } catch (const std::exception& e) {
    return std::string("print error: ") + e.what();
  }
  const BuiltText after = build_text_for_printing(printed, kerml);
  if (!after.diagnostics.empty()) {
    return "the printed text builds with diagnostics: " + after.diagnostics.front().message + "\n" + printed;
  }
  if (auto difference = compare_models(before.root(), after.root())) return *difference + "\n" + printed;
  std::string again;
  try {
    again = print_built(after, kerml, format);
  } catch (const std::exception& e) {
    return std::string("second print error: ") + e.what();
  }
  if (again != printed) return "printing the printed text changes it:\n" + printed + "\n---\n" + again;
  return std::nullopt;
}

std::string test_name(const std::string& file) {
  std::string name;
  for (const char c : file) name.push_back(std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_');
  return name;
}

class PrinterRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(PrinterRoundTrip, PrintsBackToTheSameModel) {
  const std::string& file = GetParam();
  const std::optional<std::string> failure = round_trip(file);
  if (expected_failures().contains(file)) {
    EXPECT_TRUE(failure.has_value()) << file << " prints back now: take it off round_trip_expected_failures.txt";
    // VORLAN_ROUND_TRIP_REPORT=1 shows why each listed file still fails
    // (its first line), to pick the next printer to write.
    if (failure && std::getenv("VORLAN_ROUND_TRIP_REPORT") != nullptr) {
      std::cout << "[listed] " << file << ": " << failure->substr(0, failure->find('\n')) << "\n";
    }
  } else {
    EXPECT_FALSE(failure.has_value()) << file << ": " << failure.value_or("");
  }
}

INSTANTIATE_TEST_SUITE_P(Files, PrinterRoundTrip, ::testing::ValuesIn(round_trip_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return test_name(info.param); });

TEST(PrinterRoundTripFiles, AreTheLibraryAndCorpus) {
  const std::vector<std::string> files = round_trip_files();
  EXPECT_EQ(files.size(), 308u);
  for (const std::string& listed : expected_failures()) {
    EXPECT_TRUE(std::ranges::find(files, listed) != files.end()) << listed << " is listed but no such file exists";
  }
}

}  // namespace
}  // namespace vorlan::sysml

namespace vorlan::sysml {
namespace {

// The model survives every layout and style choice: each variant of the
// options prints every file to text that builds without diagnostics into
// the same model.
// Idempotence is checked for the defaults (the round trip above) and with
// `preserve` off; CRLF line endings must end every line with "\r\n".
struct Variant {
  std::string name;
  conf::Format format;
  bool crlf = false;
  bool idempotent = false;
};

TEST(PrinterRoundTripOptions, TheModelSurvivesEveryVariant) {
  std::vector<Variant> variants;
  for (const std::uint64_t width : {40U, 80U, 120U}) {
    conf::Format format;
    format.line_width = width;
    variants.push_back({"width " + std::to_string(width), format});
  }
  {
    conf::Format format;
    format.tabs = true;
    variants.push_back({"tabs", format});
  }
  {
    conf::Format format;
    format.strip_unnecessary_quotes = false;
    variants.push_back({"quotes kept", format});
  }
  {
    conf::Format format;
    format.breaks.force_bodies = true;
    variants.push_back({"force bodies", format});
  }
  {
    conf::Format format;
    format.breaks.operator_ = conf::OperatorBreak::Before;
    format.line_width = 60;
    variants.push_back({"operator before", format});
  }
  {
    conf::Format format;
    conf::set_preserve(format, false);
    variants.push_back({"preserve off", format, false, true});
  }
  variants.push_back({"crlf", conf::Format{}, true, false});
  for (const conf::MultiPlacement placement :
       {conf::MultiPlacement::First, conf::MultiPlacement::FirstSpecialization, conf::MultiPlacement::Last}) {
    conf::Format format;
    format.decl.multiplicity_placement = placement;
    variants.push_back({"placement " + std::to_string(static_cast<int>(placement)), format});
  }
  // Under the sanitizers (ten times slower) each file takes one variant in
  // turn: every file and every variant is still checked, not every pair.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr bool every_pair = false;
#else
  constexpr bool every_pair = true;
#endif
  const std::set<std::string> listed = expected_failures();
  std::size_t turn = 0;
  for (const std::string& file : round_trip_files()) {
    if (listed.contains(file)) continue;
    const bool kerml = file.ends_with(".kerml");
    const BuiltText before = build_text_for_printing(read_file(shared_dir() / file), kerml);
    const std::size_t own = turn++ % variants.size();
    for (std::size_t v = 0; v < variants.size(); ++v) {
      if (!every_pair && v != own) continue;
      const auto& [name, format, crlf, idempotent] = variants[v];
      std::string printed;
      try {
        printed = print_built(before, kerml, format, crlf);
      } catch (const std::exception& e) {
        ADD_FAILURE() << file << " (" << name << "): print error: " << e.what();
        continue;
      }
      const BuiltText after = build_text_for_printing(printed, kerml);
      if (!after.diagnostics.empty()) {
        ADD_FAILURE() << file << " (" << name << "): " << after.diagnostics.front().message;
        continue;
      }
      if (auto difference = compare_models(before.root(), after.root())) {
        ADD_FAILURE() << file << " (" << name << "): " << difference->substr(0, difference->find('\n'));
        continue;
      }
      if (crlf) {
        for (std::size_t at = printed.find('\n'); at != std::string::npos; at = printed.find('\n', at + 1)) {
          if (at == 0 || printed[at - 1] != '\r') {
            ADD_FAILURE() << file << " (" << name << "): a line ends without \\r at " << at;
            break;
          }
        }
      }
      if (idempotent) {
        std::string again;
        try {
          again = print_built(after, kerml, format, crlf);
        } catch (const std::exception& e) {
          ADD_FAILURE() << file << " (" << name << "): second print error: " << e.what();
          continue;
        }
        EXPECT_EQ(again, printed) << file << " (" << name << "): printing the printed text changes it";
      }
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml
