// Which files of a directory scan are sources, of which language: the
// options shared by the workspace's resources and its folder documents.
//
// Always held through `std::shared_ptr` and never changed after
// construction, so scans on several threads may share one instance.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <boost/container/flat_map.hpp>

#include "core/string_id.hpp"
#include "fs/glob.hpp"

namespace vorlan::ide {

struct FilesystemSearchOptions {
  /// Suffix (without the dot) to language, compared exactly and
  /// case-sensitively; looked up without allocating.
  using ExtensionMap = boost::container::flat_map<std::string, StringID, std::less<>>;

  ExtensionMap extensions;
  /// Paths and patterns left out of scans; null excludes nothing.
  std::shared_ptr<fs::ExclusionMatcher> exclusions;
  /// When set, names beginning with "." are scanned too.
  bool include_hidden = false;

  /// The language of a file name's suffix (the text after its last "."),
  /// or null when the name has no known suffix.
  [[nodiscard]] const StringID* language_of_name(std::string_view name) const noexcept {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return nullptr;
    const auto found = extensions.find(name.substr(dot + 1));
    return found == extensions.end() ? nullptr : &found->second;
  }
};

}  // namespace vorlan::ide
