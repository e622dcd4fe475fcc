#include "basic_parser/io/io_scheduler.hpp"

#include <cstdio>
#include <system_error>
#include <utility>

#include <boost/url/pct_string_view.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "fs/file_url.hpp"

namespace vorlan {

namespace {

/// The directory a relative path is taken from when nothing better is known.
std::filesystem::path current_directory() { return std::filesystem::current_path(); }

}  // namespace

namespace detail {

boost::urls::url file_load_url(const std::filesystem::path& path) { return fs::path_to_url(path.lexically_normal()); }

std::string failed_load_path(const boost::urls::url_view_base& url) {
  const std::string_view raw = fs::file_url_to_path(std::string_view(url.buffer().data(), url.buffer().size()));
  if (auto pct = boost::urls::make_pct_string_view(raw)) return pct->decode();
  return std::string(raw);
}

std::string_view failed_load_message(std::string_view what) noexcept {
  constexpr std::string_view empty_paths = R"( [""] [""])";
  if (what.size() > 9 && what.ends_with(empty_paths)) what.remove_suffix(empty_paths.size());
  return what;
}

shared_text_document_t keep_or_open(const TextDocuments& store, const boost::urls::url_view_base& url,
                                    const StringID& language, FunctionRef<std::pmr::string()> read) {
  // Languages never change: read without the document lock.
  if (auto open = store.find(url); open && (*open)->unsafe_get().language_id() == language) return *open;
  std::pmr::string contents = read();
  // An editor may open the URL meanwhile: `find_or_open` keeps that one.
  return store.find_or_open(url, language, [&] { return PartialTextDocumentData{0, std::move(contents)}; }).first;
}

}  // namespace detail

// ---------------------------------------------------------------------------
// State

IOScheduler::State::State(completion_callback_type on_complete, error_callback_type on_error)
    : on_complete(std::move(on_complete)), on_error(std::move(on_error)) {
  if (!this->on_error) this->on_error = default_error_reporter();
}

void IOScheduler::State::complete(const shared_text_document_t& document, CallbackData data) const {
  if (on_complete) on_complete(document, data);
}

void IOScheduler::State::fail(const boost::urls::url_view_base& url, const std::exception& error, CallbackData data) {
  failures.fetch_add(1, std::memory_order_relaxed);
  on_error(url, error, data);
}

IOScheduler::error_callback_type IOScheduler::default_error_reporter() {
  // Taken now: a later change of the default logger does not reach it.
  return [logger = spdlog::default_logger()](const boost::urls::url_view_base& url, const std::exception& error,
                                             CallbackData) {
    const std::string path = detail::failed_load_path(url);
    const std::string_view message = detail::failed_load_message(error.what());
    if (logger) {
      logger->log(spdlog::source_loc{}, spdlog::level::err, "Loading {} failed with: {}", path, message);
    } else {
      fmt::print(stderr, "Loading {} failed with: {}\n", path, message);
    }
  };
}

// ---------------------------------------------------------------------------
// IOScheduler

IOScheduler::~IOScheduler() = default;

void IOScheduler::schedule_file(std::filesystem::path path, Options options) {
  if (path.is_relative()) path = current_directory() / path;
  boost::urls::url url = detail::file_load_url(path);
  do_schedule_file(std::move(url), fs::DirHandle::current(), std::move(path), std::move(options));
}

void IOScheduler::schedule_file(DirHandlePtr dir, std::filesystem::path path, Options options,
                                std::optional<fs::PathView> base_path) {
  if (!dir) dir = fs::DirHandle::current();
  boost::urls::url url;
  if (path.is_absolute()) {
    url = detail::file_load_url(path);
  } else {
    std::filesystem::path dir_path;
    if (base_path) {
      dir_path = base_path->path();
    } else if (dir->is_open()) {
      if (auto p = dir->path()) dir_path = std::move(*p);
    }
    // An empty or unanswerable handle, or an empty base path: the current
    // directory (a relative base is taken from there too).
    if (!dir_path.is_absolute()) dir_path = current_directory() / dir_path;
    url = detail::file_load_url(dir_path / path);
  }
  do_schedule_file(std::move(url), std::move(dir), std::move(path), std::move(options));
}

void IOScheduler::set_error_callback(error_callback_type on_error) {
  state_->on_error = on_error ? std::move(on_error) : default_error_reporter();
}

std::uint64_t IOScheduler::error_count() const noexcept {
  return state_ ? state_->failures.load(std::memory_order_relaxed) : 0;
}

}  // namespace vorlan
