#include "basic_parser/text_documents.hpp"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "core/contract.hpp"
#include "core/url_hash.hpp"

namespace vorlan {

namespace {

// The stores whose map lock this thread holds. A callable that runs under
// the lock and calls back into its store would deadlock on the lock (or
// corrupt an iteration); it is a contract failure instead.
thread_local boost::container::small_vector<const void*, 4> held_store_locks;

[[nodiscard]] bool held_by_this_thread(const void* store) noexcept {
  return std::find(held_store_locks.begin(), held_store_locks.end(), store) != held_store_locks.end();
}

// The map lock of one store, shared or exclusive, with the re-entrancy check.
template <bool Exclusive>
class MapLock {
 public:
  MapLock(std::shared_mutex& mutex, const void* store) : mutex_(mutex), store_(store) {
    VORLAN_PRECONDITION_MSG(!held_by_this_thread(store), "reentrancy not allowed");
    if constexpr (Exclusive) {
      mutex_.lock();
    } else {
      mutex_.lock_shared();
    }
    held_store_locks.push_back(store_);
  }
  MapLock(const MapLock&) = delete;
  MapLock& operator=(const MapLock&) = delete;
  ~MapLock() { unlock(); }

  void unlock() noexcept {
    if (!locked_) return;
    locked_ = false;
    held_store_locks.erase(std::find(held_store_locks.begin(), held_store_locks.end(), store_));
    if constexpr (Exclusive) {
      mutex_.unlock();
    } else {
      mutex_.unlock_shared();
    }
  }

 private:
  std::shared_mutex& mutex_;
  const void* store_;
  bool locked_ = true;
};

using ReadLock = MapLock<false>;
using WriteLock = MapLock<true>;

}  // namespace

struct TextDocuments::Impl {
  using Map = boost::unordered_flat_map<
      boost::urls::url, shared_text_document_t, UrlHash, UrlEqual,
      std::pmr::polymorphic_allocator<std::pair<const boost::urls::url, shared_text_document_t>>>;

  Impl(const std::type_info& type, MakeDocument make, MoveDocument move_to)
      : make_document(make), move_document(move_to), mutex_type(&type), map(&pool) {}

  // Members are destroyed bottom-up: the handler, the signals, the map (the
  // store's references to documents and URLs), then the pool.
  MakeDocument make_document;
  MoveDocument move_document;
  const std::type_info* mutex_type;
  std::pmr::synchronized_pool_resource pool;
  // TODO: move to core's sharded map when it lands, so that lookups of
  // different URLs do not share one lock.
  mutable std::shared_mutex map_mutex;
  Map map;
  Signal<void(TextDocumentChangeEvent)> change_signal;
  Signal<void(TextDocumentChangeEvent)> open_signal;
  Signal<void(TextDocumentChangeEvent)> close_signal;
  Signal<void(const TextDocumentMoveEvent&)> move_signal;
  Signal<void(TextDocumentChangeEvent)> save_signal;
  Signal<void(TextDocumentWillSaveEvent)> will_save_signal;
  std::mutex handler_mutex;
  // Shared so that a call can run the handler outside the mutex while it is
  // replaced.
  std::shared_ptr<const WillSaveWaitUntil> will_save_wait_until;

  [[nodiscard]] ReadLock read() const { return ReadLock(map_mutex, this); }
  [[nodiscard]] WriteLock write() const { return WriteLock(map_mutex, this); }

  void emit_opened(const shared_text_document_t& document) const {
    open_signal.emit(TextDocumentChangeEvent{document});
    change_signal.emit(TextDocumentChangeEvent{document});
  }
};

TextDocuments::TextDocuments(const std::type_info& mutex_type, MakeDocument make_document, MoveDocument move_document)
    : impl_(std::make_shared<Impl>(mutex_type, make_document, move_document)) {
  VORLAN_PRECONDITION(make_document != nullptr && move_document != nullptr);
}

TextDocuments TextDocuments::create_st() {
  return TextDocuments(typeid(noop_mutex), static_cast<MakeDocument>(&TextDocument::create_st),
                       static_cast<MoveDocument>(&TextDocument::create_st));
}

TextDocuments TextDocuments::create_mt() {
  return TextDocuments(typeid(std::shared_mutex), static_cast<MakeDocument>(&TextDocument::create_mt),
                       static_cast<MoveDocument>(&TextDocument::create_mt));
}

const std::type_info& TextDocuments::mutex_type() const noexcept { return *impl_->mutex_type; }

std::optional<shared_text_document_t> TextDocuments::find(const boost::urls::url_view_base& url) const {
  auto lock = impl_->read();
  if (auto it = impl_->map.find(url); it != impl_->map.end()) return it->second;
  return std::nullopt;
}

void TextDocuments::visit_documents(FunctionRef<void(const shared_text_document_t&)> visitor) const {
  auto lock = impl_->read();
  for (const auto& [url, document] : impl_->map) visitor(document);
}

void TextDocuments::visit_urls(FunctionRef<void(const boost::urls::url&)> visitor) const {
  auto lock = impl_->read();
  for (const auto& [url, document] : impl_->map) visitor(url);
}

void TextDocuments::visit(
    FunctionRef<void(const boost::urls::url&, const shared_text_document_t&)> visitor) const {
  auto lock = impl_->read();
  for (const auto& [url, document] : impl_->map) visitor(url, document);
}

std::size_t TextDocuments::size() const {
  auto lock = impl_->read();
  return impl_->map.size();
}

shared_text_document_t TextDocuments::open(boost::urls::url url, StringID language, std::pmr::string content,
                                           std::uint64_t version) const {
  return open(TextDocumentData{std::move(url), std::move(language), version, std::move(content), nullptr});
}

shared_text_document_t TextDocuments::open(TextDocumentData data) const {
  boost::urls::url url = data.url;
  shared_text_document_t document = impl_->make_document(std::move(data));
  {
    auto lock = impl_->write();
    impl_->map.insert_or_assign(std::move(url), document);
  }
  impl_->emit_opened(document);
  return document;
}

bool TextDocuments::insert_or_assign(const gsl::not_null<shared_text_document_t>& text) const {
  VORLAN_PRECONDITION(text->mutex().mutex_type() == this->mutex_type());
  // A document's URL never changes, so it is read without the document lock.
  const boost::urls::url& url = text->unsafe_get().url();
  bool inserted = false;
  {
    auto lock = impl_->write();
    inserted = impl_->map.insert_or_assign(url, text.get()).second;
  }
  if (inserted) impl_->open_signal.emit(TextDocumentChangeEvent{text.get()});
  impl_->change_signal.emit(TextDocumentChangeEvent{text.get()});
  return inserted;
}

std::pair<shared_text_document_t, bool> TextDocuments::find_or_open(
    const boost::urls::url_view_base& url, const StringID& language,
    FunctionRef<PartialTextDocumentData()> data) const {
  shared_text_document_t replaced;
  shared_text_document_t opened;
  {
    auto lock = impl_->write();
    auto it = impl_->map.find(url);
    // Languages never change either: read without the document lock.
    if (it != impl_->map.end() && it->second->unsafe_get().language_id() == language) return {it->second, false};
    PartialTextDocumentData partial = data();
    opened = impl_->make_document(TextDocumentData{boost::urls::url(url), language, partial.version,
                                                   std::move(partial.content), partial.tree});
    if (it != impl_->map.end()) {
      replaced = std::exchange(it->second, opened);
    } else {
      impl_->map.emplace(boost::urls::url(url), opened);
    }
  }
  if (replaced) impl_->close_signal.emit(TextDocumentChangeEvent{replaced});
  impl_->emit_opened(opened);
  return {opened, true};
}

std::optional<shared_text_document_t> TextDocuments::close(const boost::urls::url_view_base& url) const {
  shared_text_document_t removed;
  {
    auto lock = impl_->write();
    auto it = impl_->map.find(url);
    if (it == impl_->map.end()) return std::nullopt;
    removed = std::move(it->second);
    impl_->map.erase(it);
  }
  impl_->close_signal.emit(TextDocumentChangeEvent{removed});
  return removed;
}

std::optional<shared_text_document_t> TextDocuments::move(const boost::urls::url_view_base& src,
                                                          const boost::urls::url_view_base& dst) const {
  shared_text_document_t old;
  {
    auto lock = impl_->write();
    auto it = impl_->map.find(src);
    if (it == impl_->map.end()) return std::nullopt;
    old = std::move(it->second);
    impl_->map.erase(it);
  }
  shared_text_document_t moved;
  {
    auto guard = old->lock();
    moved = impl_->move_document(boost::urls::url(dst), std::move(*guard));
  }
  {
    auto lock = impl_->write();
    impl_->map.insert_or_assign(boost::urls::url(dst), moved);
  }
  // URLs never change: both views stay valid while the event is emitted.
  impl_->move_signal.emit(
      TextDocumentMoveEvent{old->unsafe_get().url(), moved->unsafe_get().url(), moved});
  return moved;
}

template <typename Tag>
void TextDocuments::change_content_impl(const boost::urls::url_view_base& url,
                                        std::span<const TextDocumentEdit<Tag>> changes,
                                        std::optional<std::uint64_t> version) const {
  if (changes.empty()) return;
  std::optional<shared_text_document_t> document = find(url);
  if (!document) return;
  {
    auto guard = (*document)->lock();
    guard->update(changes, version);
  }
  impl_->change_signal.emit(TextDocumentChangeEvent{*document});
}

void TextDocuments::change_content(const boost::urls::url_view_base& url,
                                   std::span<const TextDocumentEditUtf8> changes,
                                   std::optional<std::uint64_t> version) const {
  change_content_impl(url, changes, version);
}
void TextDocuments::change_content(const boost::urls::url_view_base& url,
                                   std::span<const TextDocumentEditUtf16> changes,
                                   std::optional<std::uint64_t> version) const {
  change_content_impl(url, changes, version);
}
void TextDocuments::change_content(const boost::urls::url_view_base& url,
                                   std::span<const TextDocumentEditUtf32> changes,
                                   std::optional<std::uint64_t> version) const {
  change_content_impl(url, changes, version);
}

void TextDocuments::will_save(const boost::urls::url_view_base& url, protocol::TextDocumentSaveReason reason) const {
  if (auto document = find(url)) impl_->will_save_signal.emit(TextDocumentWillSaveEvent{*document, reason});
}

void TextDocuments::save(const boost::urls::url_view_base& url) const {
  if (auto document = find(url)) impl_->save_signal.emit(TextDocumentChangeEvent{*document});
}

std::pmr::vector<protocol::TextEdit> TextDocuments::will_save_wait_until(
    const boost::urls::url_view_base& url, protocol::TextDocumentSaveReason reason) const {
  std::shared_ptr<const WillSaveWaitUntil> handler;
  {
    std::lock_guard lock(impl_->handler_mutex);
    handler = impl_->will_save_wait_until;
  }
  if (!handler || !*handler) return {};
  auto document = find(url);
  if (!document) return {};
  return (*handler)(TextDocumentWillSaveEvent{*document, reason});
}

std::shared_ptr<TextDocuments::ChangeSignal> TextDocuments::on_change() const { return impl_->change_signal.state(); }
std::shared_ptr<TextDocuments::ChangeSignal> TextDocuments::on_open() const { return impl_->open_signal.state(); }
std::shared_ptr<TextDocuments::ChangeSignal> TextDocuments::on_close() const { return impl_->close_signal.state(); }
std::shared_ptr<TextDocuments::MoveSignal> TextDocuments::on_move() const { return impl_->move_signal.state(); }
std::shared_ptr<TextDocuments::ChangeSignal> TextDocuments::on_save() const { return impl_->save_signal.state(); }
std::shared_ptr<TextDocuments::WillSaveSignal> TextDocuments::on_will_save() const {
  return impl_->will_save_signal.state();
}

void TextDocuments::set_will_save_wait_until(WillSaveWaitUntil handler) const {
  auto replacement = std::make_shared<const WillSaveWaitUntil>(std::move(handler));
  std::shared_ptr<const WillSaveWaitUntil> previous;
  {
    std::lock_guard lock(impl_->handler_mutex);
    previous = std::exchange(impl_->will_save_wait_until, std::move(replacement));
  }
  // `previous` is destroyed here, outside the mutex (unless a call still
  // runs it).
}

}  // namespace vorlan
