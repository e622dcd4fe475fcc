#include "model_files.hpp"

#include <algorithm>
#include <cstdio>
#include <span>

#include <fmt/format.h>
#include <fmt/std.h>

#include "basic_parser/diagnostic_format.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "basic_parser/documents/source_document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "fs/file.hpp"
#include "fs/file_url.hpp"
#include "fs/walk.hpp"
#include "sysml.model/document.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::examples {

namespace {

bool is_model_file(const std::filesystem::path& path) {
  const auto extension = path.extension();
  return extension == ".kerml" || extension == ".sysml";
}

/// The reporter's state: the file's text and name, and the counts.
struct StreamedDiagnostics {
  std::string_view text;
  std::string path;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

/// Renders one diagnostic (with its related notes) and writes it to standard
/// error at once, so a file with many diagnostics never holds them all.
void write_to_stderr(void* user, const DiagnosticSource&, DiagnosticArgs&& args, fmt::string_view format,
                     fmt::format_args format_args) {
  auto& streamed = *static_cast<StreamedDiagnostics*>(user);
  const Diagnostic diagnostic = Diagnostic::with_message(std::move(args), format, format_args);
  streamed.errors += diagnostic.severity == DiagnosticSeverity::Error;
  streamed.warnings += diagnostic.severity == DiagnosticSeverity::Warning;
  fmt::basic_memory_buffer<char, 500> out;
  format_diagnostics(out, std::span(&diagnostic, 1), DiagnosticSource{streamed.text, streamed.path, {}});
  std::fwrite(out.data(), 1, out.size(), stderr);
}

}  // namespace

ModelFiles model_files(const std::vector<std::filesystem::path>& paths) {
  ModelFiles found;
  auto unreadable = [&](const std::filesystem::path& path, const std::error_code& error) {
    fmt::print(stderr, "{}: cannot read: {}\n", path.string(), error.message());
    ++found.unreadable;
  };
  for (const auto& root : paths) {
    std::error_code ec;
    const auto status = std::filesystem::status(root, ec);
    if (ec) {
      unreadable(root, ec);
    } else if (std::filesystem::is_regular_file(status)) {
      found.files.push_back(root);
    } else if (!std::filesystem::is_directory(status)) {
      fmt::print(stderr, "{}: not a file or directory\n", root.string());
      ++found.unreadable;
    } else {
      fs::walk_directory(
          root, [](const fs::DirEntry&) { return true; },
          [&](const fs::DirEntry& entry) {
            const std::filesystem::path path = entry.path();
            if (!is_model_file(path)) return;
            if (entry.type() == std::filesystem::file_type::regular) {
              found.files.push_back(path);
            } else if (entry.type() == std::filesystem::file_type::symlink) {
              // The walk never follows links; a model file behind one is
              // taken, a dangling or looping one reported.
              std::error_code link_error;
              const auto target = std::filesystem::status(path, link_error);
              if (link_error) {
                unreadable(path, link_error);
              } else if (std::filesystem::is_regular_file(target)) {
                found.files.push_back(path);
              }
            }
          },
          [&](const fs::WalkError& error) {
            fmt::print(stderr, "{}: cannot read directory: {}\n", error.directory_path, error.error.message());
            ++found.unreadable;
          });
    }
  }
  std::ranges::sort(found.files);
  return found;
}

std::optional<BuiltDocument> build_document(const std::filesystem::path& path) {
  auto text = fs::try_read_file(path.string());
  if (!text) {
    fmt::print(stderr, "{}: cannot read: {}\n", path.string(), text.error().message());
    return std::nullopt;
  }
  const bool kerml = path.extension() == ".kerml";
  const boost::urls::url url = fs::path_to_url(std::filesystem::absolute(path).string());
  const StringID language = kerml ? sysml::kerml_language_id() : sysml::sysml_language_id();
  shared_text_document_t text_document =
      TextDocument::create_st(TextDocumentData{url, language, 1, std::pmr::string(*text), nullptr});
  Ref<sysml::SysMLDocument> document = sysml::SysMLDocument::create(source_document_options(text_document));
  attach_text_document(*document, std::move(text_document));

  StreamedDiagnostics streamed{*text, path.string()};
  SourceFileBuildOptions build_options;
  build_options.reporter = DiagnosticReporter{&streamed, &write_to_stderr};
  build_options.attach_comments = true;
  sysml::build_model(Ref<BasicDocument>(document), std::nullopt, build_options);
  return BuiltDocument{std::move(document), streamed.errors, streamed.warnings};
}

std::optional<BuiltFile> build_file(const std::filesystem::path& path) {
  const auto built_document = build_document(path);
  if (!built_document) return std::nullopt;
  BuiltFile built;
  for (std::size_t k = 0; k < sysml::kind_count; ++k) {
    const auto kind = static_cast<sysml::Types>(k);
    if (!sysml::is_concrete_kind(kind)) continue;
    built_document->document->for_each_live(kind, [&](sysml::Element&) { ++built.counts[k]; });
    built.elements += built.counts[k];
  }
  built.errors = built_document->errors;
  built.warnings = built_document->warnings;
  return built;
}

}  // namespace vorlan::examples
