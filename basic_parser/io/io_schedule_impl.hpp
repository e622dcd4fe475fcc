// The data behind an `IOSchedule`: the entries its owner adds, and what a run
// (io_schedule_run.cpp) fills and empties again. Included only by the
// schedule's own sources and the run.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/url/url.hpp>

#include "basic_parser/io/io_schedule.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/sharded_map.hpp"
#include "core/url_hash.hpp"

namespace vorlan {

struct IOSchedule::Impl {
  explicit Impl(bool multithreaded_documents) noexcept : multithreaded(multithreaded_documents) {}

  std::optional<std::shared_ptr<TextDocuments>> text_documents;
  std::vector<Entry> entries;

  // -- Owned by a run -----------------------------------------------------------
  /// One element per entry; entries of one URL share a document.
  std::vector<shared_text_document_t> results;
  /// (location, message) of every failed load.
  std::vector<std::pair<std::string, std::string>> errors;
  /// Guards `errors`, and `results` while the run's completion moves them.
  std::mutex results_mutex;
  completion_callback_type completion_callback;
  /// Deduplication of a one-worker run (loads in entry order).
  boost::unordered_flat_map<boost::urls::url, shared_text_document_t, UrlHash, UrlEqual> documents_by_url;
  /// Deduplication of a run on several workers: a document is made while its
  /// shard is held, so a second load of the URL waits and then finds it.
  ShardedMap<boost::urls::url, shared_text_document_t, UrlHash, UrlEqual> documents_by_url_mt;

  bool multithreaded;
};

}  // namespace vorlan
