// An I/O scheduler that records what scans hand it instead of reading
// files, and the search options of scan tests.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/url/url.hpp>

#include "basic_ide/search_options.hpp"
#include "basic_parser/io/io_scheduler.hpp"
#include "fs/file_url.hpp"
#include "fs/glob.hpp"

namespace vorlan::testing {

class RecordingScheduler : public IOScheduler {
 public:
  struct File {
    boost::urls::url url;
    std::filesystem::path path;  ///< as handed on: relative to `directory` when one is open
    bool has_directory = false;  ///< an open directory handle came with it
    StringID language;
    DocumentTier tier = DocumentTier::Project;
  };

  RecordingScheduler() : IOScheduler(std::make_shared<State>(nullptr, nullptr)) {}

  std::vector<File> files;
  std::vector<std::pair<boost::urls::url, std::pmr::string>> sources;

  /// The absolute paths of the recorded files, as their URLs name them,
  /// sorted.
  [[nodiscard]] std::vector<std::string> paths() const {
    std::vector<std::string> out;
    for (const auto& f : files) {
      auto decoded = fs::decode_file_url_path(f.url);
      out.push_back(decoded ? *decoded : std::string(f.url.buffer()));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  /// The same relative to `root` (a prefix that every path has).
  [[nodiscard]] std::vector<std::string> relative_paths(const std::filesystem::path& root) const {
    std::vector<std::string> out;
    const std::string prefix = root.native() + "/";
    for (auto p : paths()) {
      if (p.starts_with(prefix)) p.erase(0, prefix.size());
      out.push_back(std::move(p));
    }
    return out;
  }
  [[nodiscard]] std::size_t count_language(std::string_view language) const {
    return static_cast<std::size_t>(
        std::count_if(files.begin(), files.end(), [&](const File& f) { return f.language.view() == language; }));
  }
  [[nodiscard]] std::size_t count_tier(DocumentTier tier) const {
    return static_cast<std::size_t>(
        std::count_if(files.begin(), files.end(), [&](const File& f) { return f.tier == tier; }));
  }

 public:
  void do_schedule_file(boost::urls::url url, DirHandlePtr directory, std::filesystem::path path,
                        Options options) override {
    files.push_back(File{std::move(url), std::move(path), directory && directory->is_open(),
                         std::move(options.language), options.tier});
  }
  void do_schedule_source(boost::urls::url url, std::pmr::string contents, Options) override {
    sources.emplace_back(std::move(url), std::move(contents));
  }
};

/// ".sysml" and ".kerml" (languages "sysml" and "kerml"), with the given
/// exclusions.
inline std::shared_ptr<const ide::FilesystemSearchOptions> search_options(
    std::vector<fs::PathOrGlob> exclusions = {}, bool include_hidden = false) {
  ide::FilesystemSearchOptions o;
  o.extensions.emplace("sysml", StringID("sysml"));
  o.extensions.emplace("kerml", StringID("kerml"));
  if (!exclusions.empty()) o.exclusions = std::make_shared<fs::ExclusionMatcher>(exclusions);
  o.include_hidden = include_hidden;
  return std::make_shared<const ide::FilesystemSearchOptions>(std::move(o));
}

}  // namespace vorlan::testing
