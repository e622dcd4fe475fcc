// A fresh directory under the system's temporary directory, removed with
// everything in it at the end of the test; a named pipe that never delivers;
// and a scoped environment variable.
#pragma once

#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>

namespace vorlan::fs::testing {

class TempDir {
 public:
  TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
  /// Under `parent` instead (a memory file system for trees of 100,000
  /// folders, which a disk takes long to remove).
  explicit TempDir(const std::filesystem::path& parent) {
    std::random_device rd;
    path_ = parent / ("vorlan-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  /// /dev/shm when the system has one, else the temporary directory.
  [[nodiscard]] static std::filesystem::path memory_parent() {
    std::error_code ec;
    if (::access("/dev/shm", W_OK) == 0 && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::filesystem::path& relative, std::string_view contents = {}) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
    return p;
  }
  std::filesystem::path mkdir(const std::filesystem::path& relative) const {
    const auto p = path_ / relative;
    std::filesystem::create_directories(p);
    return p;
  }

 private:
  std::filesystem::path path_;
};

/// A named pipe nobody writes to. A reader that opens it blocking waits for
/// a writer for ever; after `patience` a watchdog plays that writer (opens and
/// closes its end, again every few milliseconds), so such a reader sees end
/// of file and the test fails instead of hanging.
class IdlePipe {
 public:
  explicit IdlePipe(std::filesystem::path path, std::chrono::milliseconds patience = std::chrono::seconds(10))
      : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::system_error(errno, std::generic_category(), "mkfifo");
    watchdog_ = std::thread([this, patience] {
      std::unique_lock lock(mutex_);
      if (stopped_.wait_for(lock, patience, [this] { return stop_; })) return;
      while (!stopped_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stop_; })) {
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);  // fails without a reader
        if (fd >= 0) ::close(fd);
      }
    });
  }
  ~IdlePipe() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    stopped_.notify_all();
    watchdog_.join();
  }
  IdlePipe(const IdlePipe&) = delete;
  IdlePipe& operator=(const IdlePipe&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stop_ = false;
  std::thread watchdog_;
};

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

}  // namespace vorlan::fs::testing
