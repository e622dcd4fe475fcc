// Executor::run of an IOSchedule: one parallel loop over the entries loads
// each into a text document, deduplicated by URL; the loop's completion step
// empties the schedule for reuse and delivers it with the documents, or an
// IOError naming every failed load. Nothing blocks while the loads run.
#include <future>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include <boost/url/url.hpp>
#include <fmt/format.h>

#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/io/io_schedule_impl.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "fs/file.hpp"
#include "fs/path_text.hpp"

namespace vorlan {

namespace {

/// Shared by `run`, the loads and the completion step.
struct IOScheduleControlBlock {
  IOScheduleControlBlock(IOSchedule s, bool c) : schedule(std::move(s)), concurrent(c) {}

  IOSchedule schedule;
  std::promise<IOScheduleResult> promise;
  /// Whether loads run on several workers (which decides the deduplication
  /// map).
  bool concurrent;
};

std::string utf8_text(const std::filesystem::path& path) {
  const std::pmr::string text = fs::to_utf8(path);
  return std::string(text);
}

/// What one entry resolves to before anything is read.
struct ResolvedEntry {
  boost::urls::url url;
  /// Reads the contents; only called when the URL is new to the run.
  std::move_only_function<std::pmr::string()> read;
};

/// Resolves entry `entry`; `location` is set to the text a failure names as
/// soon as it is known.
ResolvedEntry resolve(IOSchedule::Entry& entry, std::string& location) {
  return std::visit(
      [&](auto& input) -> ResolvedEntry {
        using T = std::decay_t<decltype(input)>;
        if constexpr (std::is_same_v<T, IOSchedule::SourceEntry>) {
          location = input.url;
          boost::urls::url url(input.url);  // throws on an invalid URL text
          return {std::move(url), [&input] { return std::move(input.contents); }};
        } else if constexpr (std::is_same_v<T, IOSchedule::FileEntry>) {
          std::filesystem::path path =
              input.path.is_absolute() ? input.path : std::filesystem::current_path() / input.path;
          location = utf8_text(path);
          boost::urls::url url = detail::file_load_url(path);
          return {std::move(url), [path = std::move(path)] {
                    return fs::read_regular_file(path, std::pmr::get_default_resource());
                  }};
        } else {
          std::filesystem::path dir;
          if (input.base_path) {
            dir = std::move(*input.base_path);
          } else if (input.dir && input.dir->is_open()) {
            if (auto p = input.dir->path()) dir = std::move(*p);
          }
          if (!dir.is_absolute()) dir = std::filesystem::current_path() / dir;
          const std::filesystem::path path = dir / input.path;
          location = utf8_text(path);
          boost::urls::url url = detail::file_load_url(path);
          return {std::move(url), [&input] {
                    const fs::DirHandle& base = input.dir ? *input.dir : *fs::DirHandle::current();
                    return fs::read_regular_file(base, input.path, std::pmr::get_default_resource());
                  }};
        }
      },
      entry.input);
}

void record_error(IOSchedule::Impl& impl, std::string location, std::string message) noexcept {
  try {
    const std::lock_guard lock(impl.results_mutex);
    impl.errors.emplace_back(std::move(location), std::move(message));
  } catch (...) {
    // Out of memory: the load is lost from the report, the run goes on.
  }
}

/// Loads entry `index`. Never throws: failures are recorded in `errors`.
void load_entry(IOSchedule::Impl& impl, bool concurrent, std::size_t index) noexcept {
  std::string location = "<source>";
  try {
    IOSchedule::Entry& entry = impl.entries[index];
    ResolvedEntry resolved = resolve(entry, location);
    shared_text_document_t document;
    auto make = [&]() -> shared_text_document_t {
      if (impl.text_documents) {
        document = detail::keep_or_open(**impl.text_documents, resolved.url, entry.options.language, resolved.read);
      } else {
        TextDocumentData data{resolved.url, entry.options.language, 0, resolved.read(), nullptr};
        document =
            impl.multithreaded ? TextDocument::create_mt(std::move(data)) : TextDocument::create_st(std::move(data));
      }
      return document;
    };
    bool created = false;
    if (concurrent) {
      // The key is copied into the map: `make` still reads `resolved.url`.
      const boost::urls::url& key = resolved.url;
      created = impl.documents_by_url_mt.try_emplace_or_cvisit(
          key, MakeOnConversion{make}, [&](const auto& element) { document = element.second; });
    } else if (auto it = impl.documents_by_url.find(resolved.url); it != impl.documents_by_url.end()) {
      document = it->second;
    } else {
      impl.documents_by_url.emplace(resolved.url, make());
      created = true;
    }
    if (created && impl.completion_callback) {
      impl.completion_callback(document, IOScheduleCallbackData{index, entry.options.tier});
    }
    impl.results[index] = std::move(document);
  } catch (const std::exception& e) {
    record_error(impl, std::move(location), e.what());
  } catch (...) {
    record_error(impl, std::move(location), "unknown exception");
  }
}

/// The run's last step: empties the schedule and satisfies the promise.
void complete_run(IOScheduleControlBlock& block, IOSchedule::Impl& impl) noexcept {
  try {
    impl.completion_callback = nullptr;
    impl.text_documents.reset();
    impl.entries.clear();
    if (block.concurrent) {
      impl.documents_by_url_mt.clear();
    } else {
      impl.documents_by_url.clear();
    }
    std::unique_lock lock(impl.results_mutex);
    if (impl.errors.empty()) {
      std::vector<shared_text_document_t> results = std::move(impl.results);
      impl.results.clear();
      // Unlocked before the schedule leaves: its owner may destroy it (and
      // the mutex) as soon as the promise is satisfied.
      lock.unlock();
      block.promise.set_value(IOScheduleResult{std::move(block.schedule), std::move(results)});
      return;
    }
    fmt::memory_buffer message;
    fmt::format_to(std::back_inserter(message), "IOSchedule failed:");
    for (const auto& [location, error] : impl.errors) {
      fmt::format_to(std::back_inserter(message), "\n  {}: {}", location, error);
    }
    impl.errors.clear();
    lock.unlock();
    block.promise.set_exception(std::make_exception_ptr(Executor::Helper::IOError(fmt::to_string(message))));
  } catch (...) {
    try {
      block.promise.set_exception(std::current_exception());
    } catch (...) {
      // Already satisfied: nothing is left to report through.
    }
  }
}

}  // namespace

std::future<IOScheduleResult> Executor::run(IOSchedule schedule, std::stop_token stop) const {
  IOSchedule::Impl& impl = schedule.impl();
  const bool concurrent = num_workers() > 1;
  auto block = std::make_shared<IOScheduleControlBlock>(std::move(schedule), concurrent);

  const std::size_t count = impl.entries.size();
  impl.results.clear();
  impl.results.resize(count);
  impl.errors.clear();
  if (concurrent) {
    impl.documents_by_url_mt.reserve(count);
  } else {
    impl.documents_by_url.reserve(count);
  }

  std::future<IOScheduleResult> future = block->promise.get_future();
  for_each_index(
      count, [block, impl = &impl, concurrent](std::size_t i) { load_entry(*impl, concurrent, i); },
      [block, impl = &impl] { complete_run(*block, *impl); }, std::move(stop));
  return future;
}

}  // namespace vorlan
