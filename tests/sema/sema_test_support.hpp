// Helpers of the name-resolution tests: text builds against an index, and
// the OMG library built once per process through the pipeline, whose index
// and cache the text builds link against.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "sema/pipeline.hpp"
#include "sema/text_build.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"

namespace vorlan::sysml::testing {

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

/// The element at a qualified name of plain names ("P::A::x"), or null.
inline Element* find(const SysMLDocument& document, std::string_view path) {
  Element* current = document.root_if_any();
  while (current != nullptr && !path.empty()) {
    const std::size_t cut = path.find("::");
    const std::string_view name = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 2);
    if (!class_kinds::Namespace.contains(current->type_id())) return nullptr;
    Element* membership = static_cast<Namespace*>(current)->find_member(StringID(name));
    if (membership == nullptr) return nullptr;
    current = static_cast<Membership*>(membership)->member_element_mut();
  }
  return current;
}

/// The related element of the first heritage row of a type.
inline const Element* first_general(const Element* element) {
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return nullptr;
  const GenericRelatedElements& heritage = static_cast<const Type*>(element)->heritage_list();
  return heritage.size() > 0 ? heritage.elements()[0] : nullptr;
}

/// Builds without a library report every implicit supertype they cannot
/// find ("implicit-supertype"); name-resolution tests look past those.
inline bool is_missing_library(const Diagnostic& diagnostic) { return code_text(diagnostic.code) == "implicit-supertype"; }

/// The messages, without the missing-library ones.
inline std::vector<std::string> messages(const TextBuildResult& result) {
  std::vector<std::string> out;
  for (const Diagnostic& diagnostic : result.diagnostics) {
    if (!is_missing_library(diagnostic)) out.push_back(diagnostic.message);
  }
  return out;
}

/// Linked without an error other than the missing library's.
inline bool linked_ok(const TextBuildResult& result) {
  for (const Diagnostic& diagnostic : result.diagnostics) {
    if (diagnostic.severity == DiagnosticSeverity::Error && !is_missing_library(diagnostic)) return false;
  }
  return true;
}

/// The OMG library, built to `Built` once per process.
struct Library {
  PipelineOptions options;
  std::shared_ptr<Pipeline> pipeline;
  std::vector<basic_shared_document_t> documents;
  std::vector<std::string> sema_messages;
};

inline const Library& library() {
  static const Library* built = [] {
    auto* lib = new Library();
    namespace sfs = std::filesystem;
    std::vector<sfs::path> files;
    for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "sysml.library")) {
      const auto extension = entry.path().extension();
      if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    Executor executor(4);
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
    ExecutionResult result = executor.run(std::move(*scheduled)).get();
    for (const DiagnosticResults& diagnostics : result.diagnostics) {
      for (const Diagnostic& d : diagnostics.sema) lib->sema_messages.push_back(d.message);
    }
    return lib;
  }();
  return *built;
}

/// Text build options against the library. The cache is read without its
/// lock: these tests run on one thread, and building a text model notifies
/// the cache's release subscription, which takes the lock exclusively.
struct LibraryBuild {
  std::shared_ptr<SysMLStaticIndex> index;
  const stdlib::Cached* cache;
  TextBuildOptions options(bool kerml) const { return TextBuildOptions{kerml, DocumentTier::Project, index, cache}; }
};
inline LibraryBuild library_build() {
  const Library& lib = library();
  const stdlib::Cached* cache = &*lib.options.lib->read();
  return LibraryBuild{lib.options.static_index, cache};
}

}  // namespace vorlan::sysml::testing
