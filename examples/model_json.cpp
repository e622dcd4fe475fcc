// vorlan-model-json: the JSON model format of built KerML and SysML files.
//
//   vorlan-model-json [OPTION...] FILE|DIR...
//       writes each file's model as JSON: to standard output, or with
//       --out DIR to DIR/<file name>.json (the seeds of the reader's fuzz
//       target are made this way).
//   vorlan-model-json --round-trip [OPTION...] FILE|DIR...
//       writes each model (A), reads A into a fresh document, links the
//       fresh documents through one id map and writes again (B); prints per
//       file "<path>: identical" or "<path>: line N: -<A's line> +<B's line>"
//       (or why a step failed).
//
// Options: --all (every include option on), --optional (include_optional
// alone: absent optional values written null or []), --internal-names (the
// internal key vocabulary), --uris ("@uri" on references into other
// documents).
// Directories are searched recursively; diagnostics of the builds go to
// standard error. Exit code: 0 when every file was written (and round
// tripped identically), 1 otherwise, 2 on a usage error.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "model_files.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.serde/round_trip.hpp"

namespace {

namespace serde = vorlan::sysml::serde;
namespace sfs = std::filesystem;

int usage() {
  fmt::print(stderr,
             "usage: vorlan-model-json [--all] [--optional] [--internal-names] [--uris] [--out DIR] FILE|DIR...\n"
             "       vorlan-model-json --round-trip [--all] [--optional] [--internal-names] [--uris] FILE|DIR...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool round_trip = false;
  serde::RoundTripOptions options;
  std::optional<sfs::path> out_dir;
  std::vector<sfs::path> roots;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--round-trip") {
      round_trip = true;
    } else if (arg == "--all") {
      auto& s = options.serialization;
      s.include_derived = s.include_redefined = s.include_default = s.include_optional = s.include_implied = true;
    } else if (arg == "--optional") {
      options.serialization.include_optional = true;
    } else if (arg == "--internal-names") {
      options.serialization.use_standard_names = false;
    } else if (arg == "--uris") {
      options.text.include_cross_ref_uris = true;
    } else if (arg == "--out" && i + 1 < argc) {
      out_dir = argv[++i];
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      roots.emplace_back(arg);
    }
  }
  if (roots.empty() || (round_trip && out_dir)) return usage();

  const vorlan::examples::ModelFiles found = vorlan::examples::model_files(roots);
  bool failed = found.unreadable != 0;
  for (const auto& path : found.files) {
    auto built = vorlan::examples::build_document(path);
    if (!built) {
      failed = true;
      continue;
    }
    const std::vector<vorlan::Ref<vorlan::sysml::SysMLDocument>> documents{built->document};
    if (round_trip) {
      const auto files = serde::round_trip(documents, options);
      const std::string verdict = serde::round_trip_verdict(files.front());
      fmt::print("{}: {}\n", path.string(), verdict);
      failed = failed || verdict != "identical";
      continue;
    }
    serde::JsonStringWriter writer(options.text);
    const std::string error = serde::serialize(documents.front()->root_namespace(), writer, options.serialization);
    if (!error.empty()) {
      fmt::print(stderr, "{}: {}\n", path.string(), error);
      failed = true;
    }
    if (!out_dir) {
      std::fwrite(writer.result().data(), 1, writer.result().size(), stdout);
      continue;
    }
    std::error_code ec;
    sfs::create_directories(*out_dir, ec);
    const sfs::path target = *out_dir / (path.filename().string() + ".json");
    std::ofstream stream(target, std::ios::binary);
    stream.write(writer.result().data(), static_cast<std::streamsize>(writer.result().size()));
    if (!stream) {
      fmt::print(stderr, "{}: cannot write\n", target.string());
      failed = true;
    }
  }
  return failed ? 1 : 0;
}
