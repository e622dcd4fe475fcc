// vorlan-supertype-relation LIBRARY OUTPUT [--check]: analyses the standard
// library in LIBRARY and writes the specialisation relation among the
// cache's implicit supertypes to OUTPUT (sysml.stdlib/supertype_relation.inc):
// row g, column s is '1' when library element s specialises library element
// g, implied relationships included. With --check, OUTPUT is compared
// instead of written.
//
// The relation is what analysis itself computes: the library is built
// through the pipeline with the step that prunes redundant implicit
// supertypes switched off (that step reads this very table, so leaving it
// on would let a wrong table confirm itself).
//
// Exit codes: 0 written or equal; 1 OUTPUT differs, a library element is
// missing, the library reported errors or OUTPUT cannot be read or written;
// 2 wrong arguments.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/pipeline.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.stdlib/cached.hpp"
#include "sysml.stdlib/implicit_specializations.hpp"

namespace {

namespace sfs = std::filesystem;
using namespace vorlan;
using namespace vorlan::sysml;

constexpr std::string_view banner =
    "// generated from the standard library and sysml.model/metaclasses.toml by vorlan-supertype-relation; do not edit";

std::vector<sfs::path> library_files(const sfs::path& root, std::error_code& error) {
  std::vector<sfs::path> files;
  for (sfs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
    const sfs::path extension = it->path().extension();
    if (it->is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(it->path());
  }
  std::ranges::sort(files);
  return files;
}

std::string qualified(std::span<const std::string_view> segments) {
  std::string out;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (i != 0) out += "::";
    out += segments[i];
  }
  return out;
}

/// The table text, or an empty string after reporting what went wrong.
std::string relation_text(const sfs::path& root) {
  std::error_code error;
  const std::vector<sfs::path> files = library_files(root, error);
  if (error || files.empty()) {
    fmt::print(stderr, "{}: no library found{}\n", root.string(), error ? ": " + error.message() : std::string());
    return {};
  }
  auto language = [](const sfs::path& path) {
    return path.extension() == ".kerml" ? kerml_language_id() : sysml_language_id();
  };
  Executor executor(1);
  IOSchedule schedule(true);
  for (const sfs::path& file : files) schedule.add_file(file, language(file), DocumentTier::StandardLibrary);
  auto [emptied, texts] = executor.run(std::move(schedule)).get();
  std::vector<basic_shared_document_t> documents;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DocumentOptions options = DocumentOptions::for_url(texts[i]->lock_shared()->url());
    options.language = language(files[i]);
    options.tier = DocumentTier::StandardLibrary;
    basic_shared_document_t document = create_shared_document<SharedDocument>(options);
    document.unsafe_get()->set_text_document(texts[i]);
    documents.push_back(std::move(document));
  }

  sema::set_prune_redundant_supertypes(false);
  PipelineOptions options;
  std::shared_ptr<Pipeline> pipeline = make_pipeline(options);
  ScheduleDocuments request;
  request.documents = documents;
  std::size_t errors = 0;
  if (auto scheduled = pipeline->schedule(request, ScheduleOptions{}); !scheduled) {
    fmt::print(stderr, "the library could not be scheduled\n");
    ++errors;
  } else {
    ExecutionResult result = executor.run(std::move(*scheduled)).get();
    for (const DiagnosticResults& diagnostics : result.diagnostics) {
      for (const auto* list : {&diagnostics.parser, &diagnostics.sema}) {
        for (const Diagnostic& diagnostic : *list) {
          if (diagnostic.severity != DiagnosticSeverity::Error) continue;
          if (errors++ == 0) fmt::print(stderr, "the library reports: {}\n", diagnostic.message);
        }
      }
    }
  }
  sema::set_prune_redundant_supertypes(true);

  std::string text;
  if (errors == 0) {
    const stdlib::Cached& cache = *options.lib->read();
    const auto supertypes = cache.implicit_supertypes();
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < supertypes.size(); ++i) {
      if (!supertypes[i].has_value()) {
        missing.push_back(qualified(stdlib::implicit_supertype_qualified_name(static_cast<stdlib::ImplicitSupertype>(i))));
      }
    }
    if (!missing.empty()) {
      fmt::print(stderr, "not found in the library: {}\n", fmt::join(missing, ", "));
    } else {
      std::ostringstream out;
      out << banner << "\n// Row g, column s: '1' when implicit supertype s specialises implicit supertype g.\n";
      for (std::size_t g = 0; g < supertypes.size(); ++g) {
        const Type& general = *supertypes[g].get_ptr();
        std::string row(supertypes.size(), '0');
        for (std::size_t s = 0; s < supertypes.size(); ++s) {
          if (s != g && supertypes[s].get_ptr()->specializes(general)) row[s] = '1';
        }
        out << '"' << row << "\",  // " << g << ' '
            << qualified(stdlib::implicit_supertype_qualified_name(static_cast<stdlib::ImplicitSupertype>(g))) << '\n';
      }
      text = std::move(out).str();
    }
  } else {
    fmt::print(stderr, "{} errors in the library\n", errors);
  }

  // The linked documents hold each other: released through the collector.
  pipeline.reset();
  options = PipelineOptions{};
  (void)collect_documents(std::move(documents), executor);
  return text;
}

std::string read(const sfs::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const bool check = std::ranges::find(args, "--check") != args.end();
  std::erase(args, std::string_view("--check"));
  if (args.size() != 2) {
    fmt::print(stderr, "usage: vorlan-supertype-relation LIBRARY OUTPUT [--check]\n");
    return 2;
  }
  const sfs::path output(args[1]);
  const std::string text = relation_text(sfs::path(args[0]));
  if (text.empty()) return 1;
  if (check) {
    bool ok = false;
    const std::string kept = read(output, ok);
    if (!ok) {
      fmt::print(stderr, "{}: cannot be read\n", output.string());
      return 1;
    }
    if (kept != text) {
      fmt::print(stderr, "{}: differs from the analysed library; run vorlan-supertype-relation\n", output.string());
      return 1;
    }
    return 0;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    fmt::print(stderr, "{}: cannot be written\n", output.string());
    return 1;
  }
  return 0;
}
