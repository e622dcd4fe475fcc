// The OMG library as the editor-engine benchmarks use it: built once
// through the pipeline to `Built` (kept to the end of the process), its
// documents by path suffix, and a generated 2,000-line document of part
// definitions that refer to each other and to the library.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basic_parser/documents/document_registry.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "library_texts.hpp"
#include "sema/pipeline.hpp"
#include "sema/text_build.hpp"

namespace vorlan::bench {

using namespace vorlan::sysml;

struct Library {
  PipelineOptions options;
  std::shared_ptr<Pipeline> pipeline;
  std::vector<basic_shared_document_t> documents;
  GenericDocuments registry;
};

/// The library built to `Built` once per process (kept to the end).
inline Library& library() {
  static Library* built = [] {
    auto* lib = new Library();
    namespace sfs = std::filesystem;
    std::vector<sfs::path> files;
    for (const bench::LibraryText& text : library_texts()) files.push_back(text.path);
    Executor executor(8);
    IOSchedule schedule(true);
    auto language = [](const sfs::path& p) {
      return p.extension() == ".kerml" ? kerml_language_id() : sysml_language_id();
    };
    for (const auto& file : files) schedule.add_file(file, language(file), DocumentTier::StandardLibrary);
    auto [emptied, texts] = executor.run(std::move(schedule)).get();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      DocumentOptions options = DocumentOptions::for_url(texts[i]->lock_shared()->url());
      options.language = language(files[i]);
      options.tier = DocumentTier::StandardLibrary;
      basic_shared_document_t document = create_shared_document<SharedDocument>(options);
      document.unsafe_get()->set_text_document(texts[i]);
      lib->documents.push_back(std::move(document));
    }
    lib->pipeline = make_pipeline(lib->options);
    ScheduleDocuments request;
    request.documents = lib->documents;
    auto scheduled = lib->pipeline->schedule(request, ScheduleOptions{});
    (void)executor.run(std::move(*scheduled)).get();
    for (const basic_shared_document_t& document : lib->documents) {
      (void)lib->registry.rename(document, document.unsafe_get()->url());
    }
    return lib;
  }();
  return *built;
}

inline const SysMLDocument* library_document(std::string_view suffix) {
  for (const basic_shared_document_t& shared : library().documents) {
    if (shared.unsafe_get()->url().path().ends_with(suffix)) {
      return static_cast<const SysMLDocument*>(shared.unsafe_get().get());
    }
  }
  return nullptr;
}

/// A 2,000-line document of part definitions that refer to each other and
/// to the library.
inline TextBuildResult& generated_document() {
  static TextBuildResult* result = [] {
    std::string text = "package G {\n";
    for (int i = 0; i < 998; ++i) {
      text += "  part def D" + std::to_string(i) + (i > 0 ? " :> D" + std::to_string(i - 1) : "") + " {\n";
      text += "    attribute a" + std::to_string(i) + " : ScalarValues::Real; }\n";
    }
    text += "}\n";
    const auto* cache = &*library().options.lib->read();
    return new TextBuildResult(
        build_document_from_text(text, TextBuildOptions{false, DocumentTier::Project, library().options.static_index,
                                                        cache}));
  }();
  return *result;
}

}  // namespace vorlan::bench
