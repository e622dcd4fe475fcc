// vorlan-viz FILE... [--view nested|interconnection] [--no-types]: builds
// every KerML (.kerml) and SysML (.sysml) file given, links each on its own
// (names outside the file stay unresolved and their edges are left out),
// inserts each file's members into one diagram and prints it as Graphviz DOT
// on standard output (nested view by default). --no-types leaves the printed
// type declarations out of the labels. Files that cannot be read or parsed
// are reported on standard error and skipped; the exit code is then 1, and
// 2 on a usage error.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "sema/text_build.hpp"
#include "viz/construction.hpp"
#include "viz/dot.hpp"

int main(int argc, char** argv) {
  using namespace vorlan::sysml;
  bool nested = true;
  viz::TransformOptions options;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--no-types") {
      options.type_declarations = false;
    } else if (arg == "--view") {
      const std::string_view value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
      if (value != "nested" && value != "interconnection") {
        fmt::print(stderr, "vorlan-viz: --view takes nested or interconnection\n");
        return 2;
      }
      nested = value == "nested";
    } else if (arg.starts_with("--")) {
      fmt::print(stderr, "vorlan-viz: unknown option {}\n", arg);
      return 2;
    } else {
      files.emplace_back(arg);
    }
  }
  if (files.empty()) {
    fmt::print(stderr, "usage: vorlan-viz FILE... [--view nested|interconnection] [--no-types]\n");
    return 2;
  }
  int status = 0;
  std::vector<vorlan::Ref<SysMLDocument>> documents;
  viz::Graph graph;
  viz::TransformationContext context;
  const auto index = std::make_shared<SysMLStaticIndex>();
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      fmt::print(stderr, "{}: cannot read the file\n", file);
      status = 1;
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    TextBuildOptions build;
    build.kerml = file.ends_with(".kerml");
    build.index = index;
    TextBuildResult result = build_document_from_text(text.str(), build);
    if (!result.document) {
      fmt::print(stderr, "{}: cannot build the file\n", file);
      status = 1;
      continue;
    }
    try {
      viz::transform_to(graph, result.document->root_namespace(), options, &context);
    } catch (const std::exception& e) {
      fmt::print(stderr, "{}: {}\n", file, e.what());
      status = 1;
    }
    documents.push_back(std::move(result.document));
  }
  const std::string dot = nested ? viz::render_nested(graph) : viz::render_interconnection(graph);
  fmt::print("{}\n", dot);
  return status;
}
