// What the example programs share: finding the KerML and SysML files under
// the paths they are given, and building one file's model through the
// model-build entry with its diagnostics written as they come.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "basic_parser/diagnostic.hpp"
#include "sysml.model/document.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::examples {

/// What a search for model files found, and how much of it failed.
struct ModelFiles {
  /// Sorted.
  std::vector<std::filesystem::path> files;
  /// Paths given that do not exist or cannot be examined, directories that
  /// cannot be read, and model-file links that cannot be followed (dangling,
  /// or looping). Each is reported on standard error.
  std::size_t unreadable = 0;
};

/// The ".kerml" and ".sysml" files among `paths` (a file is taken as given,
/// a directory walked recursively with `fs::walk_directory`, which follows
/// no directory link; a link to a model file is taken when it leads to a
/// regular file).
[[nodiscard]] ModelFiles model_files(const std::vector<std::filesystem::path>& paths);

/// One built file.
struct BuiltFile {
  /// Live elements per kind (index = kind), the root namespace included.
  std::array<std::size_t, sysml::kind_count> counts{};
  std::size_t elements = 0;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

/// One built document and its diagnostic counts.
struct BuiltDocument {
  Ref<sysml::SysMLDocument> document;
  std::size_t errors = 0;
  std::size_t warnings = 0;
};

/// Reads and builds one file as `build_file` does, keeping the document
/// (its URL the file's, its language by the extension).
[[nodiscard]] std::optional<BuiltDocument> build_document(const std::filesystem::path& path);

/// Reads and builds one file (the language by its extension); none when it
/// cannot be read (the reason is on standard error). Each diagnostic is
/// written to standard error, with its source lines, as the build reports
/// it: nothing of the rendering is kept.
[[nodiscard]] std::optional<BuiltFile> build_file(const std::filesystem::path& path);

}  // namespace vorlan::examples
