// Watched files and explicit moves: a created file becomes a document when
// the workspace accepts it, a changed file is compared with its document and
// recorded as one whole-text change when it differs, a deleted file's
// document is closed at once; `move` re-keys a document under a new URL.
//
// File reads run on the task executor; callers always resume on the
// coroutine executor, also when the read or the open fails.
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>

#include "basic_ide/workspace_manager.hpp"
#include "basic_ide/workspace_manager_internal.hpp"
#include "core/exceptions.hpp"
#include "fs/file.hpp"
#include "fs/file_url.hpp"

namespace vorlan::ide {

namespace {

using OptionalDocument = std::optional<basic_shared_document_t>;

/// Texts are indexed with 32-bit offsets: a file this large is refused
/// before it is read.
constexpr std::uintmax_t max_file_size = std::uintmax_t{1} << 32;

std::int64_t steady_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// True for a URL without a scheme or with the scheme "file".
bool is_file_scheme(const boost::urls::url_view_base& url) { return !url.has_scheme() || url.scheme() == "file"; }

/// The contents of the file behind a `file:` URL; throws a
/// std::system_error naming the URL when the file cannot be read (missing,
/// a directory, unreadable, 4 GiB or more).
std::string read_url(const boost::urls::url_view_base& url) {
  auto path = fs::decode_file_url_path(url);
  if (!path) throw std::system_error(path.error(), std::string("Cannot read ") + std::string(url.buffer()));
  const std::filesystem::path file(*path);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size >= max_file_size) {
    throw std::system_error(std::make_error_code(std::errc::file_too_large),
                            std::string("Cannot read ") + std::string(url.buffer()));
  }
  auto contents = fs::try_read_file(file.string());
  if (!contents) throw std::system_error(contents.error(), std::string("Cannot read ") + std::string(url.buffer()));
  return std::string(contents->data(), contents->size());
}

/// Hands `promise` its outcome on the coroutine executor. An executor that
/// no longer takes work drops the task, which breaks the promise: the
/// caller then ends with an error instead of waiting forever.
template <typename T>
void resume_on(coro::executor& executor, coro::result_promise<T> promise, std::optional<T> value,
               std::exception_ptr error) {
  try {
    executor.post([promise = std::move(promise), value = std::move(value), error]() mutable {
      if (value) {
        promise.set_result(std::move(*value));
      } else {
        promise.set_exception(error);
      }
    });
  } catch (...) {
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Public forms.

coro::result<OptionalDocument> WorkspaceManager::create_if_in_workspace(const boost::urls::url_view_base& url,
                                                                        StringID language) {
  return internal_->create_if(url, language, DocumentTier::Project,
                              [](WorkspaceManagerInternal& manager, const boost::urls::url_view_base& candidate) {
                                return manager.features.workspace_documents &&
                                       manager.features.workspace_documents->contains(candidate);
                              });
}

coro::result<OptionalDocument> WorkspaceManager::create_if_any(const boost::urls::url_view_base& url,
                                                               StringID language, DocumentTier tier) {
  return internal_->create_if(url, language, tier,
                              [](WorkspaceManagerInternal&, const boost::urls::url_view_base&) { return true; });
}

coro::result<OptionalDocument> WorkspaceManager::update_contents(const boost::urls::url_view_base& url) {
  return internal_->update_contents(url);
}

OptionalDocument WorkspaceManager::remove(const boost::urls::url_view_base& url) { return internal_->remove(url); }

OptionalDocument WorkspaceManager::move(const boost::urls::url_view_base& from, const boost::urls::url_view_base& to) {
  return internal_->move(from, to);
}

bool WorkspaceManager::was_moved(const BasicDocument& document) const { return internal_->was_moved(document); }

// ---------------------------------------------------------------------------
// Created files.

coro::result<OptionalDocument> WorkspaceManagerInternal::create_if(const boost::urls::url_view_base& url,
                                                                   StringID language, DocumentTier tier,
                                                                   AcceptFn accept) {
  if (OptionalDocument known = features.documents->get(url)) {
    return coro::make_ready_result<OptionalDocument>(std::move(known));
  }
  // Only files are read, and only those the caller accepts.
  if (!is_file_scheme(url) || !accept(*this, url)) return coro::make_ready_result<OptionalDocument>();
  std::shared_ptr<WorkspaceManagerInternal> self = shared_from_this();
  coro::result_promise<OptionalDocument> promise;
  coro::result<OptionalDocument> result = promise.get_result();
  features.executor->post([self = std::move(self), url = boost::urls::url(url), language, tier,
                           promise = std::move(promise)]() mutable {
    std::optional<OptionalDocument> opened;
    std::exception_ptr error;
    try {
      TextDocumentData data;
      data.content = std::pmr::string(read_url(url));
      data.url = url;
      data.language = language;
      data.version = 0;
      opened.emplace(self->open(std::move(data), tier));
    } catch (const std::exception& failure) {
      if (auto logger = self->logger()) logger->debug("Created file {} not opened: {}", url.buffer(), failure.what());
      try {
        throw_bad_optional_access_with_source("No document for the created file {}: {}", url.buffer(),
                                              failure.what());
      } catch (...) {
        error = std::current_exception();
      }
    }
    resume_on(*self->features.coro_executor, std::move(promise), std::move(opened), error);
  });
  return result;
}

// ---------------------------------------------------------------------------
// Changed files.

coro::result<OptionalDocument> WorkspaceManagerInternal::update_contents(const boost::urls::url_view_base& url) {
  if (!is_file_scheme(url)) return coro::make_ready_result<OptionalDocument>();
  OptionalDocument document = features.documents->get(url);
  if (!document) return coro::make_ready_result<OptionalDocument>();
  std::shared_ptr<WorkspaceManagerInternal> self = shared_from_this();
  coro::result_promise<OptionalDocument> promise;
  coro::result<OptionalDocument> result = promise.get_result();
  features.executor->post([self = std::move(self), url = boost::urls::url(url), document = std::move(*document),
                           promise = std::move(promise)]() mutable {
    try {
      const std::string contents = read_url(url);
      bool same = false;
      {
        auto guard = document.lock_shared();
        if (shared_text_document_t text = guard->text_document()) same = text->lock_shared()->text() == contents;
      }
      if (!same) {
        const TextDocumentEditUtf8 edit{contents, std::nullopt};
        self->change(url, std::span<const TextDocumentEditUtf8>(&edit, 1), std::nullopt, 0);
      }
    } catch (const std::exception& failure) {
      // Unreadable, or the document left the registry meanwhile: nothing is
      // recorded, the caller still gets the document.
      if (auto logger = self->logger()) logger->debug("Changed file {} not updated: {}", url.buffer(), failure.what());
    }
    resume_on(*self->features.coro_executor, std::move(promise), std::optional<OptionalDocument>(std::move(document)),
              nullptr);
  });
  return result;
}

// ---------------------------------------------------------------------------
// Deleted files.

OptionalDocument WorkspaceManagerInternal::remove(const boost::urls::url_view_base& url) {
  // The close is finished before this returns, so a later open of the same
  // text never finds it waiting: a deleted file's document is not moved.
  return close_if(
      url, [](const basic_shared_document_t&) { return true; }, std::chrono::milliseconds(0));
}

// ---------------------------------------------------------------------------
// Moves.

OptionalDocument WorkspaceManagerInternal::move(const boost::urls::url_view_base& from,
                                                const boost::urls::url_view_base& to) {
  // Throws when another document is registered at `to`; nothing changed then.
  OptionalDocument document = features.documents->move(from, to);
  if (!document) return std::nullopt;
  const boost::urls::url old_url(from);
  const boost::urls::url new_url(to);
  std::optional<shared_text_document_t> text = features.text_documents->move(old_url, new_url);
  features.lifecycle->on_move(old_url, new_url);
  apply_or_defer_update(DocumentUpdate{*document, text.value_or(nullptr), new_url, std::nullopt});
  OpenClose record;
  record.text_document = text.value_or(nullptr);
  record.document = *document;
  record.stamp = steady_ns();
  pending_opens.emplace(WeakDocumentHandle(document->unsafe_get().get()), std::move(record));
  if (text && *text) on_moved->emit(TextDocumentMoveEvent{old_url, new_url, *text});
  return document;
}

bool WorkspaceManagerInternal::was_moved(const BasicDocument& document) const {
  bool moved = false;
  pending_opens.cvisit(WeakDocumentHandle(&document), [&](const auto& entry) { moved = !entry.second.closing; });
  return moved;
}

std::shared_ptr<spdlog::logger> WorkspaceManagerInternal::logger() const {
  std::lock_guard lock(write_mutex);
  return write_data.logger;
}

}  // namespace vorlan::ide
