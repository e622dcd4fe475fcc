// vorlan-model-json FILE... [--all] [--internal] [--uris]: builds the model
// of each KerML or SysML file and prints its JSON model text to standard
// output, one text per file. --all writes every optional part (derived,
// redefined, default, optional and implied attributes); --internal writes
// the internal (snake_case) keys; --uris adds "@uri" to references into
// other documents. Build diagnostics go to standard error; serialization
// problems are reported there too and the text is written whatever
// (errors are ignored). Exit code: 1 when a file could not be read or had
// serialization errors, 2 on a usage error.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/diagnostic_reporter.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.serde/serializer.hpp"
#include "sysml.serde/writer.hpp"

namespace {

constexpr std::string_view usage = "usage: vorlan-model-json FILE... [--all] [--internal] [--uris]\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace vorlan;
  using namespace vorlan::sysml;
  std::vector<std::string> files;
  serde::SerializationOptions options;
  serde::JsonStringOptions text_options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    if (arg == "--all") {
      options.include_derived = options.include_redefined = options.include_default = options.include_optional =
          options.include_implied = true;
    } else if (arg == "--internal") {
      options.use_standard_names = false;
    } else if (arg == "--uris") {
      text_options.include_cross_ref_uris = true;
    } else if (arg.starts_with("--")) {
      fmt::print(stderr, "vorlan-model-json: unknown option {}\n{}", arg, usage);
      return 2;
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) {
    fmt::print(stderr, "{}", usage);
    return 2;
  }
  bool failed = false;
  serde::Serializer serializer;
  serde::JsonStringWriter writer(text_options);
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fmt::print(stderr, "vorlan-model-json: cannot read {}\n", file);
      failed = true;
      continue;
    }
    std::stringstream content;
    content << in.rdbuf();
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions build_options;
    build_options.reporter = collecting_reporter(diagnostics);
    const SharedModelDocument handle =
        build_model_from_text(content.str(), std::string_view(file).ends_with(".kerml"), build_options);
    for (const Diagnostic& diagnostic : diagnostics) fmt::print(stderr, "{}: {}\n", file, diagnostic.message);
    auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
    const std::string result = serializer.accept(
        document.root_namespace(), writer, options,
        [&](const Element& element, int severity, std::string_view format, fmt::format_args args) {
          fmt::print(stderr, "{}\n",
                     serde::serialization_message(element, severity, fmt::vformat(format, args)));
        });
    if (!result.empty()) failed = true;
    fmt::print("{}", writer.result());
  }
  return failed ? 1 : 0;
}
