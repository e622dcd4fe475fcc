// Opening and closing editor documents: delayed publication of opens,
// quick closes, kept and removed closes, and a close followed by an open of
// the same text taken as a move.
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include <spdlog/spdlog.h>

#include "basic_ide/workspace_manager.hpp"
#include "basic_ide/workspace_manager_internal.hpp"
#include "fs/file_url.hpp"

namespace vorlan::ide {

namespace {

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string_view tier_name(DocumentTier tier) {
  switch (tier) {
    case DocumentTier::StandardLibrary: return "StandardLibrary";
    case DocumentTier::External: return "External";
    case DocumentTier::Project: return "Project";
  }
  return "unknown";
}

/// True when the closed document at `url` may be taken as moved: its URL
/// names no file, or that file is gone. A file that still exists is another
/// workspace file, which must stay where it is.
bool may_have_moved(const boost::urls::url_view_base& url) {
  if (fs::url_has_no_file_path(url)) return true;
  if (url.scheme() != "file") return false;
  auto path = fs::decode_file_url_path(url);
  if (!path) return false;
  std::error_code error;
  return !std::filesystem::exists(std::filesystem::path(*path), error) && !error;
}

}  // namespace

basic_shared_document_t WorkspaceManager::open(TextDocumentData data, DocumentTier tier) {
  return internal_->open(std::move(data), tier);
}

std::optional<basic_shared_document_t> WorkspaceManager::close(const boost::urls::url_view_base& url) {
  auto& internal = *internal_;
  return internal.close_if(
      url, [&](const basic_shared_document_t& document) { return internal.close_condition(document, url); },
      std::nullopt);
}

bool WorkspaceManagerInternal::close_condition(const basic_shared_document_t& document,
                                               const boost::urls::url_view_base& url) {
  if (features.lifecycle->on_close(document.unsafe_get())) return true;
  return fs::url_has_no_file_path(url);
}

void WorkspaceManagerInternal::enqueue_write(const basic_shared_document_t& document) {
  PendingWrite pending(document);
  pending.target = target_for(*document.unsafe_get());
  pending_writes.emplace(WeakDocumentHandle(document.unsafe_get().get()), std::move(pending));
  std::lock_guard lock(write_mutex);
  debounce_write(write_data);
}

void WorkspaceManagerInternal::record_removed(const basic_shared_document_t& document) {
  drop_pending_write(*document.unsafe_get());
  std::lock_guard lock(write_mutex);
  write_data.closed.emplace_back(document.unsafe_get());
  write_data.removed.push_back(document);
  debounce_write(write_data);
}

void WorkspaceManagerInternal::apply_update(WriteData& data, DocumentUpdate& update) {
  auto guard = update.document.lock();
  if (update.url && data.logger) {
    if (auto current = guard->text_document()) {
      const std::string from(current->lock_shared()->url().buffer());
      data.logger->debug("Moving {} from {} -> {}", fmt::ptr(update.document.unsafe_get().get()), from,
                         update.url->buffer());
    }
  }
  if (update.text_document) guard->set_text_document(std::move(update.text_document));
  if (update.url) guard->url() = *update.url;
  if (update.language) guard->set_language(*update.language);
}

void WorkspaceManagerInternal::apply_deferred_updates(WriteData& data) {
  for (DocumentUpdate& update : data.updates) apply_update(data, update);
  data.updates.clear();
}

void WorkspaceManagerInternal::apply_or_defer_update(DocumentUpdate update) {
  std::lock_guard lock(write_mutex);
  if (write_data.building) {
    write_data.updates.push_back(std::move(update));
  } else {
    apply_update(write_data, update);
  }
}

std::tuple<basic_shared_document_t, shared_text_document_t, bool> WorkspaceManagerInternal::open_or_reuse(
    TextDocumentData& data, DocumentTier tier) {
  DocumentOptions options = DocumentOptions::for_url(data.url);
  options.language = data.language;
  options.tier = tier;
  options.reference_tracking = ReferenceTracking::Off;
  // Throws for an unregistered language before anything is registered.
  auto [document, created] = features.documents->find_or_create(options);
  const std::string text_copy(data.content);
  auto [text, inserted] = features.text_documents->find_or_open(data.url, data.language, [&] {
    PartialTextDocumentData partial;
    partial.version = data.version;
    partial.content = std::pmr::string(text_copy);
    return partial;
  });
  if (created) {
    if (write_data.logger) {
      write_data.logger->debug("Opened new document {} ({}) at {}", data.url.buffer(), tier_name(tier),
                               fmt::ptr(document.unsafe_get().get()));
    }
    document.lock()->set_text_document(text);
  } else if (inserted) {
    DocumentUpdate update{document, text, std::nullopt, std::nullopt};
    {
      auto guard = document.lock_shared();
      if (!(guard->language() == data.language)) update.language = data.language;
      if (guard->url() != data.url) update.url = data.url;
    }
    if (update.url || update.language) apply_or_defer_update(std::move(update));
  }
  if (!inserted) {
    const bool same = text->lock_shared()->text() == std::string_view(text_copy);
    const BuildState state = document.unsafe_get()->build_state();
    if (same && (state == BuildState::Built || state == BuildState::Validated)) return {document, text, false};
    if (!same) {
      const TextDocumentEditUtf8 edit{text_copy, std::nullopt};
      change(data.url, std::span<const TextDocumentEditUtf8>(&edit, 1), data.version, 0);
    }
  }
  return {document, text, true};
}

basic_shared_document_t WorkspaceManagerInternal::open(TextDocumentData data, DocumentTier tier) {
  // Move check: a closing document of the same language and text whose file
  // is gone is taken as moved to the new URL. A file
  // that still exists is another workspace file and stays where it is.
  struct Candidate {
    WeakDocumentHandle key;
    shared_text_document_t text;
    basic_shared_document_t document;
  };
  std::vector<Candidate> candidates;
  pending_opens.cvisit_all([&](const auto& entry) {
    const OpenClose& record = entry.second;
    if (record.closing && record.document && record.text_document) {
      candidates.push_back({entry.first, record.text_document, *record.document});
    }
  });
  std::optional<basic_shared_document_t> taken;
  for (Candidate& candidate : candidates) {
    {
      auto text = candidate.text->lock_shared();
      if (!(text->language_id() == data.language) || text->text() != std::string_view(data.content)) continue;
    }
    boost::urls::url old_url;
    {
      auto guard = candidate.document.lock_shared();
      old_url = guard->url();
    }
    if (old_url == data.url || !may_have_moved(old_url)) continue;
    const auto erased = pending_opens.erase_if(candidate.key, [&](auto& entry) {
      return entry.second.closing && entry.second.text_document == candidate.text;
    });
    if (erased != 0) {
      // One document moves; the closes of other matching documents go on
      // and report their `on_closed`.
      taken = candidate.document;
      break;
    }
  }
  if (taken) return move_on_open(std::move(*taken), data);

  auto [document, text, build] = open_or_reuse(data, tier);
  if (!build) {
    on_opened->emit(TextDocumentChangeEvent{text});
    return document;
  }
  const std::int64_t stamp = now_ns();
  const OpenClosePayload payload{text, document, false, stamp};
  std::weak_ptr<WorkspaceManagerInternal> weak = weak_from_this();
  OpenClose record;
  record.text_document = text;
  record.document = document;
  record.stamp = stamp;
  record.timer = features.timer_queue->make_one_shot_timer(
      std::chrono::milliseconds(open_close_delay_ms.load()), features.coro_executor, [weak, payload] {
        if (auto self = weak.lock()) self->publish_open(payload);
      });
  // An existing entry stays; the unused record's timer is cancelled when it
  // is destroyed.
  pending_opens.emplace(WeakDocumentHandle(document.unsafe_get().get()), std::move(record));
  enqueue_write(document);
  return document;
}

basic_shared_document_t WorkspaceManagerInternal::move_on_open(basic_shared_document_t document,
                                                               const TextDocumentData& data) {
  boost::urls::url old_url;
  {
    auto guard = document.lock_shared();
    old_url = guard->url();
  }
  if (!features.documents->move(old_url, data.url)) return document;
  std::optional<shared_text_document_t> text = features.text_documents->move(old_url, data.url);
  features.lifecycle->on_move(old_url, data.url);
  if (!text) {
    shared_text_document_t own = document.lock_shared()->text_document();
    if (own) {
      StringID language;
      std::uint64_t version = 0;
      std::pmr::string copy;
      {
        auto guard = own->lock_shared();
        language = guard->language_id();
        version = guard->version();
        copy = std::pmr::string(guard->text());
      }
      text = features.text_documents->find_or_open(data.url, language, [&] {
                                        PartialTextDocumentData partial;
                                        partial.version = version;
                                        partial.content = std::move(copy);
                                        return partial;
                                      })
                 .first;
    }
  }
  apply_or_defer_update(DocumentUpdate{document, text.value_or(nullptr), data.url, std::nullopt});
  OpenClose record;
  record.text_document = text.value_or(nullptr);
  record.document = document;
  record.stamp = now_ns();
  pending_opens.emplace(WeakDocumentHandle(document.unsafe_get().get()), std::move(record));
  if (text && *text) on_moved->emit(TextDocumentMoveEvent{old_url, data.url, *text});
  return document;
}

void WorkspaceManagerInternal::publish_open(const OpenClosePayload& payload) {
  if (!payload.document) return;
  const BasicDocument* key = payload.document->unsafe_get().get();
  bool current = false;
  pending_opens.cvisit(WeakDocumentHandle(key), [&](const auto& entry) {
    current = entry.second.text_document == payload.text_document &&
              (entry.second.stamp == payload.stamp || entry.second.closing);
  });
  if (current) {
    features.lifecycle->on_open(*payload.document);
    on_opened->emit(TextDocumentChangeEvent{payload.text_document});
  } else {
    drop_pending_write(*key);
  }
}

void WorkspaceManagerInternal::finish_close(const OpenClosePayload& payload, bool forced) {
  if (payload.document) {
    const BasicDocument* key = payload.document->unsafe_get().get();
    bool current = false;
    const auto erased = pending_opens.erase_if(WeakDocumentHandle(key), [&](auto& entry) {
      const OpenClose& record = entry.second;
      return record.text_document == payload.text_document && (forced || record.stamp == payload.stamp);
    });
    current = erased != 0;
    if (current) {
      drop_pending_write(*key);
    } else if (!forced) {
      // A newer open or close replaced this one: its own end is reported.
      return;
    }
  }
  if (payload.text_document) on_closed->emit(TextDocumentChangeEvent{payload.text_document});
}

std::optional<basic_shared_document_t> WorkspaceManagerInternal::close_if(
    const boost::urls::url_view_base& url, FunctionRef<bool(const basic_shared_document_t&)> predicate,
    std::optional<std::chrono::milliseconds> delay) {
  const std::int64_t now = now_ns();
  // Quick close: an open less than 2 ms old is undone.
  std::optional<basic_shared_document_t> quick =
      features.documents->remove_if(url, [&](const basic_shared_document_t& document) {
        const BasicDocument* key = document.unsafe_get().get();
        return pending_opens.erase_if(WeakDocumentHandle(key), [&](auto& entry) {
                 const OpenClose& record = entry.second;
                 return static_cast<bool>(record.timer) && !record.closing && record.document &&
                        record.document->unsafe_get().get() == key && now - record.stamp <= 1'999'999;
               }) != 0;
      });
  if (quick) {
    drop_pending_write(*quick->unsafe_get());
    features.text_documents->close(url);
    return quick;
  }
  std::optional<basic_shared_document_t> seen;
  std::optional<basic_shared_document_t> removed =
      features.documents->remove_if(url, [&](const basic_shared_document_t& document) {
        seen = document;
        if (predicate(document)) return true;
        return document.unsafe_get()->tier_mirror() == DocumentTier::Project &&
               !(features.workspace_documents && features.workspace_documents->contains(url));
      });
  if (!seen) return std::nullopt;
  shared_text_document_t text;
  if (removed) text = features.text_documents->close(url).value_or(nullptr);
  if (!text) text = seen->lock_shared()->text_document();
  if (removed) record_removed(*removed);
  if (!text) {
    // Neither the store nor the document holds a text document: there is no
    // text to report a removal or a close with.
    if (write_data.logger) write_data.logger->debug("Closed {} without a text document", url.buffer());
    return removed;
  }
  if (removed) on_removed->emit(TextDocumentChangeEvent{text});
  const auto effective = delay.value_or(std::chrono::milliseconds(open_close_delay_ms.load()));
  const OpenClosePayload payload{text, *seen, true, now_ns()};
  if (effective.count() <= 0) {
    finish_close(payload, true);
    return removed;
  }
  std::weak_ptr<WorkspaceManagerInternal> weak = weak_from_this();
  OpenClose record;
  record.text_document = text;
  record.document = *seen;
  record.closing = true;
  record.stamp = payload.stamp;
  record.timer = features.timer_queue->make_one_shot_timer(effective, features.coro_executor, [weak, payload] {
    if (auto self = weak.lock()) self->finish_close(payload, false);
  });
  pending_opens.insert_or_assign(WeakDocumentHandle(seen->unsafe_get().get()), std::move(record));
  return removed;
}

}  // namespace vorlan::ide
