// The model files of a folder (the OMG library, the corpus) as documents:
// found in path order, read through one IO schedule, one multi-threaded
// document per file with its tier.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/traits.hpp"

namespace vorlan::sysml::testing {

struct Source {
  std::filesystem::path path;
  DocumentTier tier;
};

/// Appends the ".kerml" and ".sysml" files below `root` (the JSON files are
/// left out), in path order.
inline void add_sources(const std::filesystem::path& root, DocumentTier tier, std::vector<Source>& out) {
  std::vector<Source> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) found.push_back({entry.path(), tier});
  }
  std::ranges::sort(found, {}, &Source::path);
  out.insert(out.end(), found.begin(), found.end());
}

[[nodiscard]] inline std::vector<Source> sources(const std::filesystem::path& root, DocumentTier tier) {
  std::vector<Source> found;
  add_sources(root, tier, found);
  return found;
}

[[nodiscard]] inline StringID language_of(const std::filesystem::path& path) {
  return path.extension() == ".kerml" ? kerml_language_id() : sysml_language_id();
}

/// Loads the files through an IO schedule and makes one multi-threaded
/// document per file.
[[nodiscard]] inline std::vector<basic_shared_document_t> load(const Executor& executor,
                                                               const std::vector<Source>& files) {
  IOSchedule schedule(true);
  for (const Source& file : files) schedule.add_file(file.path, language_of(file.path), file.tier);
  auto [emptied, texts] = executor.run(std::move(schedule)).get();
  std::vector<basic_shared_document_t> documents;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DocumentOptions options = DocumentOptions::for_url(texts[i]->lock_shared()->url());
    options.language = language_of(files[i].path);
    options.tier = files[i].tier;
    basic_shared_document_t document = create_shared_document<SharedDocument>(options);
    document.unsafe_get()->set_text_document(texts[i]);
    documents.push_back(std::move(document));
  }
  return documents;
}

}  // namespace vorlan::sysml::testing
