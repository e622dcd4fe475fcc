#include "basic_parser/io_scheduler.hpp"

#include <cstdio>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "fs/file_url.hpp"

namespace vorlan {
namespace {

// File-system errors of operations without paths end in two empty quoted
// paths; the report leaves them out.
constexpr std::string_view empty_paths_suffix = R"( [""] [""])";

std::string_view without_empty_paths(std::string_view text) noexcept {
  if (text.size() > 9 && text.ends_with(empty_paths_suffix)) text.remove_suffix(empty_paths_suffix.size());
  return text;
}

std::string failed_path_text(const boost::urls::url_view_base& url) {
  if (auto decoded = fs::decode_file_url_path(url)) return std::move(*decoded);
  return std::string(fs::url_to_path(url));
}

IOScheduler::error_callback_type default_error_reporter() {
  // The logger in place now; a later change of the default is not followed.
  return [logger = spdlog::default_logger()](const boost::urls::url_view_base& url, const std::exception& error,
                                             IOScheduler::CallbackData) {
    const std::string path = failed_path_text(url);
    const std::string_view message = without_empty_paths(error.what());
    if (logger) {
      logger->error("Loading {} failed with: {}", path, message);
    } else {
      fmt::print(stderr, "Loading {} failed with: {}\n", path, message);
    }
  };
}

// `name` (relative) inside `directory`, joined as bytes: a leading "c:" is
// part of a POSIX name, not a drive.
std::string join_text(std::string_view directory, std::string_view name) {
  std::string out;
  out.reserve(directory.size() + 1 + name.size());
  out.append(directory);
  if (!out.empty() && out.back() != '/') out.push_back('/');
  out.append(name);
  return out;
}

std::filesystem::path current_directory() {
  std::error_code ec;
  return std::filesystem::current_path(ec);
}

}  // namespace

IOScheduler::State::State(completion_callback_type complete, error_callback_type error)
    : on_complete(std::move(complete)), on_error(std::move(error)) {
  if (!on_error) on_error = default_error_reporter();
}

void IOScheduler::State::complete(const shared_text_document_t& document, CallbackData data) const {
  if (on_complete) on_complete(document, data);
}

void IOScheduler::State::fail(const boost::urls::url_view_base& url, const std::exception& error, CallbackData data) {
  failures.fetch_add(1, std::memory_order_relaxed);
  on_error(url, error, data);
}

const IOScheduler::DirectoryHandle& IOScheduler::empty_handle() {
  static const DirectoryHandle handle = std::make_shared<const fs::DirHandle>();
  return handle;
}

void IOScheduler::schedule_file(std::filesystem::path path, Options options) {
  if (path.is_relative()) path = current_directory() / path;
  boost::urls::url url = fs::path_to_url(path);
  do_schedule_file(std::move(url), empty_handle(), std::move(path), std::move(options));
}

void IOScheduler::schedule_file(DirectoryHandle directory, std::filesystem::path path, Options options,
                                std::optional<fs::PathView> base_path) {
  if (!directory) directory = empty_handle();
  boost::urls::url url;
  if (path.is_absolute()) {
    url = fs::path_to_url(path);
  } else if (base_path) {
    // Joined as text: scans hand every file found here, and splitting path
    // objects into components would cost more than the rest of the scan.
    url = fs::path_to_url(join_text(base_path->text(), path.native()));
  } else if (auto current = directory->is_open() ? directory->path() : boost::system::result<std::filesystem::path>(
                                                                           current_directory())) {
    url = fs::path_to_url(*current / path);
  } else {
    url = fs::path_to_url(current_directory() / path);
  }
  do_schedule_file(std::move(url), std::move(directory), std::move(path), std::move(options));
}

}  // namespace vorlan
