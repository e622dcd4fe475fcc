#include "basic_parser/documents/text_documents.hpp"

#include <mutex>
#include <shared_mutex>

#include "core/contract.hpp"
#include "core/sharded_map.hpp"
#include "core/url_hash.hpp"

namespace vorlan {

struct TextDocuments::Impl {
  // Sharded: operations on URLs of different shards never wait for each
  // other. A visitor that calls back into the store is the map's contract
  // failure "reentrancy not allowed".
  using Map = ShardedMap<boost::urls::url, shared_text_document_t, UrlHash, UrlEqual,
                         std::pmr::polymorphic_allocator<std::pair<const boost::urls::url, shared_text_document_t>>>;

  Impl(const std::type_info& type, MakeDocument make, MoveDocument move_to)
      : make_document(make), move_document(move_to), mutex_type(&type), map(Map::allocator_type(&pool)) {}

  // Members are destroyed bottom-up: the handler, the signals, the map (the
  // store's references to documents and URLs), then the pool.
  MakeDocument make_document;
  MoveDocument move_document;
  const std::type_info* mutex_type;
  std::pmr::synchronized_pool_resource pool;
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
  std::optional<shared_text_document_t> found;
  impl_->map.cvisit(url, [&](const auto& element) { found = element.second; });
  return found;
}

void TextDocuments::visit_documents(FunctionRef<void(const shared_text_document_t&)> visitor) const {
  impl_->map.cvisit_all([&](const auto& element) { visitor(element.second); });
}

void TextDocuments::visit_urls(FunctionRef<void(const boost::urls::url&)> visitor) const {
  impl_->map.cvisit_all([&](const auto& element) { visitor(element.first); });
}

void TextDocuments::visit(
    FunctionRef<void(const boost::urls::url&, const shared_text_document_t&)> visitor) const {
  impl_->map.cvisit_all([&](const auto& element) { visitor(element.first, element.second); });
}

std::size_t TextDocuments::size() const { return impl_->map.size(); }

shared_text_document_t TextDocuments::open(boost::urls::url url, StringID language, std::pmr::string content,
                                           std::uint64_t version) const {
  return open(TextDocumentData{std::move(url), std::move(language), version, std::move(content), nullptr});
}

shared_text_document_t TextDocuments::open(TextDocumentData data) const {
  boost::urls::url url = data.url;
  shared_text_document_t document = impl_->make_document(std::move(data));
  // A replaced document gets no close event.
  impl_->map.insert_or_assign(std::move(url), document);
  impl_->emit_opened(document);
  return document;
}

bool TextDocuments::insert_or_assign(const gsl::not_null<shared_text_document_t>& text) const {
  VORLAN_PRECONDITION(text->mutex().mutex_type() == this->mutex_type());
  // A document's URL never changes, so it is read without the document lock.
  const boost::urls::url& url = text->unsafe_get().url();
  const bool inserted = impl_->map.insert_or_assign(url, text.get());
  if (inserted) impl_->open_signal.emit(TextDocumentChangeEvent{text.get()});
  impl_->change_signal.emit(TextDocumentChangeEvent{text.get()});
  return inserted;
}

std::pair<shared_text_document_t, bool> TextDocuments::find_or_open(
    const boost::urls::url_view_base& url, const StringID& language,
    FunctionRef<PartialTextDocumentData()> data) const {
  shared_text_document_t stored;    // the document kept, when its language matches
  shared_text_document_t replaced;  // destroyed after the shard lock is released
  shared_text_document_t opened;
  // Runs under the URL's shard lock, only when a document must be opened.
  auto make = [&] {
    PartialTextDocumentData partial = data();
    opened = impl_->make_document(TextDocumentData{boost::urls::url(url), language, partial.version,
                                                   std::move(partial.content), partial.tree});
    return opened;
  };
  impl_->map.try_emplace_or_visit(url, MakeOnConversion{make}, [&](auto& element) {
    // Languages never change: read without the document lock.
    if (element.second->unsafe_get().language_id() == language) {
      stored = element.second;
    } else {
      replaced = std::exchange(element.second, make());
    }
  });
  if (stored) return {std::move(stored), false};
  if (replaced) impl_->close_signal.emit(TextDocumentChangeEvent{replaced});
  impl_->emit_opened(opened);
  return {opened, true};
}

std::optional<shared_text_document_t> TextDocuments::close(const boost::urls::url_view_base& url) const {
  shared_text_document_t removed;
  if (impl_->map.erase_if(url, [&](auto& element) {
        removed = std::move(element.second);
        return true;
      }) == 0) {
    return std::nullopt;
  }
  impl_->close_signal.emit(TextDocumentChangeEvent{removed});
  return removed;
}

std::optional<shared_text_document_t> TextDocuments::move(const boost::urls::url_view_base& src,
                                                          const boost::urls::url_view_base& dst) const {
  shared_text_document_t old;
  if (impl_->map.erase_if(src, [&](auto& element) {
        old = std::move(element.second);
        return true;
      }) == 0) {
    return std::nullopt;
  }
  shared_text_document_t moved;
  {
    auto guard = old->lock();
    moved = impl_->move_document(boost::urls::url(dst), std::move(*guard));
  }
  // A document replaced at `dst` gets no close event.
  impl_->map.insert_or_assign(boost::urls::url(dst), moved);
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
  // A `move` or a replacement may take the document found here away from
  // the URL before its lock is ours (a move leaves it empty): the changes
  // then go to whatever the URL holds now. Each retry follows a change of
  // the registration by another thread.
  while (true) {
    std::optional<shared_text_document_t> document = find(url);
    if (!document) return;
    {
      auto guard = (*document)->lock();
      // The document lock is taken before the map's, as everywhere.
      if (find(url) != document) continue;
      guard->update(changes, version);
    }
    impl_->change_signal.emit(TextDocumentChangeEvent{*document});
    return;
  }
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
