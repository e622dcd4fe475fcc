#pragma once
// Helpers of the IO schedule and scheduler tests: the OMG library's source
// files, a scoped current directory, reading a file whole, and a logger that
// records what it is given.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "basic_parser/io/io_scheduler.hpp"
#include "core/string_id.hpp"

namespace vorlan::io_test {

/// A source file of the library with the language its extension names.
struct LibraryFile {
  std::filesystem::path path;  ///< absolute
  StringID language;
};

inline std::filesystem::path library_root() { return std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library"; }

/// Every ".kerml" and ".sysml" file below the library, sorted by path.
inline std::vector<LibraryFile> library_files() {
  std::vector<LibraryFile> files;
  if (!std::filesystem::is_directory(library_root())) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(library_root())) {
    if (!entry.is_regular_file()) continue;
    const auto extension = entry.path().extension();
    if (extension == ".sysml") files.push_back({entry.path(), StringID("sysml")});
    if (extension == ".kerml") files.push_back({entry.path(), StringID("kerml")});
  }
  std::ranges::sort(files, {}, &LibraryFile::path);
  return files;
}

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Changes the current directory for its lifetime.
class ScopedCurrentPath {
 public:
  explicit ScopedCurrentPath(const std::filesystem::path& path) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedCurrentPath() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
  }
  ScopedCurrentPath(const ScopedCurrentPath&) = delete;
  ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

 private:
  std::filesystem::path old_;
};

/// Makes a logger that writes "level: message" lines into a string the
/// process's default logger for its lifetime (or no default logger at all).
class ScopedDefaultLogger {
 public:
  explicit ScopedDefaultLogger(bool with_logger = true) : old_(spdlog::default_logger()) {
    if (with_logger) {
      auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(out_);
      sink->set_pattern("%l: %v");
      spdlog::set_default_logger(std::make_shared<spdlog::logger>("io-test", std::move(sink)));
    } else {
      spdlog::set_default_logger(nullptr);
    }
  }
  ~ScopedDefaultLogger() { spdlog::set_default_logger(old_); }
  ScopedDefaultLogger(const ScopedDefaultLogger&) = delete;
  ScopedDefaultLogger& operator=(const ScopedDefaultLogger&) = delete;

  [[nodiscard]] std::string text() const {
    spdlog::default_logger_raw()->flush();
    return out_.str();
  }

 private:
  std::shared_ptr<spdlog::logger> old_;
  std::ostringstream out_;
};

}  // namespace vorlan::io_test
