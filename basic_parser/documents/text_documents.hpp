// The store of open text documents, keyed by URL: it opens, finds, replaces,
// moves and closes documents, applies content changes under each document's
// own lock, and tells listeners about every such event through six signals.
// The language server drives it from the editor's document notifications,
// the workspace opens and moves documents through it, and the loaders open
// files in it.
//
// A store is single-threaded (its documents carry a no-op lock) or
// multi-threaded (a `std::shared_mutex` each) and accepts only documents of
// its own kind; the map itself is always thread-safe. `TextDocuments` is a
// handle: copies share one store, and every operation is const on it.
//
// Threads and order:
// - Any thread may call any operation. The map lock is held only for the
//   map operation itself, except that the visit callables and the data
//   function of `find_or_open` run under it: they must not call back into
//   the same store (a contract failure, "reentrancy not allowed", rather
//   than a deadlock).
// - Document contents are guarded by each document's lock, taken after the
//   map lock is released (a document's lock comes before a map lock, never
//   after: `change_content` looks the URL up again while it holds the
//   document's lock). Signals are emitted on the calling thread after
//   every lock is released, so a listener may already see a later state.
// - Events of one call come in a fixed order: `open` emits open then change;
//   `find_or_open` with another language close (old), open (new), change
//   (new); a replaced document gets no close event from `open`,
//   `insert_or_assign` or `move`.
// - URLs are compared as if normalised: "FILE:///a" and "file:///a" name one
//   entry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/url/url.hpp>
#include <boost/url/url_view.hpp>
#include <gsl/pointers>

#include "protocol/protocol_records.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "core/function_ref.hpp"
#include "core/signal.hpp"
#include "core/string_id.hpp"

namespace vorlan {

/// A document's contents were set or changed; it was opened, closed or saved.
struct TextDocumentChangeEvent {
  shared_text_document_t document;
};

/// A document was moved to another URL. The views point into the old and
/// the new document and are valid during the emission only.
struct TextDocumentMoveEvent {
  boost::urls::url_view from;
  boost::urls::url_view to;
  shared_text_document_t document;
};

/// A document is about to be saved.
struct TextDocumentWillSaveEvent {
  shared_text_document_t document;
  protocol::TextDocumentSaveReason reason = protocol::TextDocumentSaveReason::Manual;
};

/// What `find_or_open` asks for when it has to open a document.
struct PartialTextDocumentData {
  std::uint64_t version = 0;
  std::pmr::string content;
  /// When set, the new document holds a copy of this tree.
  const tree_sitter::Tree* tree = nullptr;
};

class TextDocuments {
 public:
  using MakeDocument = shared_text_document_t (*)(TextDocumentData);
  using MoveDocument = shared_text_document_t (*)(boost::urls::url, TextDocument&&);
  using ChangeSignal = detail::SignalState<void(TextDocumentChangeEvent)>;
  using MoveSignal = detail::SignalState<void(const TextDocumentMoveEvent&)>;
  using WillSaveSignal = detail::SignalState<void(TextDocumentWillSaveEvent)>;
  using WillSaveWaitUntil = std::function<std::pmr::vector<protocol::TextEdit>(TextDocumentWillSaveEvent)>;

  /// A store whose documents have the lock type `mutex_type`, made by
  /// `make_document` and `move_document` (which must make documents of that
  /// lock type).
  TextDocuments(const std::type_info& mutex_type, MakeDocument make_document, MoveDocument move_document);

  /// An empty store of single-threaded documents (`noop_mutex`).
  [[nodiscard]] static TextDocuments create_st();
  /// An empty store of multi-threaded documents (`std::shared_mutex`).
  [[nodiscard]] static TextDocuments create_mt();

  /// The lock type of the documents this store makes and accepts.
  [[nodiscard]] const std::type_info& mutex_type() const noexcept;

  // -- Queries (no events) -----------------------------------------------------

  [[nodiscard]] std::optional<shared_text_document_t> find(const boost::urls::url_view_base& url) const;
  /// Calls the callable once per entry, under the map lock.
  void visit_documents(FunctionRef<void(const shared_text_document_t&)> visitor) const;
  void visit_urls(FunctionRef<void(const boost::urls::url&)> visitor) const;
  void visit(FunctionRef<void(const boost::urls::url&, const shared_text_document_t&)> visitor) const;
  /// Open documents.
  [[nodiscard]] std::size_t size() const;

  // -- Changes -----------------------------------------------------------------

  /// Opens a new document at `url`, replacing any stored there; emits open,
  /// then change.
  shared_text_document_t open(boost::urls::url url, StringID language, std::pmr::string content,
                              std::uint64_t version = 0) const;
  shared_text_document_t open(TextDocumentData data) const;
  /// Stores a document made elsewhere under its own URL; true when the URL
  /// was new (then emits open). Emits change in any case. A document of
  /// another lock type is a contract failure.
  bool insert_or_assign(const gsl::not_null<shared_text_document_t>& text) const;
  /// The stored document when its language is `language` (the data function
  /// is not called); otherwise a new document made from the data function's
  /// result, replacing any stored one. The bool tells whether a new document
  /// was opened.
  std::pair<shared_text_document_t, bool> find_or_open(const boost::urls::url_view_base& url, const StringID& language,
                                                       FunctionRef<PartialTextDocumentData()> data) const;
  /// Removes the document; emits close when there was one.
  std::optional<shared_text_document_t> close(const boost::urls::url_view_base& url) const;
  /// Moves the document at `src` to a new document at `dst` (which takes
  /// over text, line table, tree, version and language; the old one is left
  /// empty under its old URL) and emits move. Nothing changes when `src` is
  /// not stored. References to the old document elsewhere are not redirected.
  std::optional<shared_text_document_t> move(const boost::urls::url_view_base& src,
                                             const boost::urls::url_view_base& dst) const;
  /// Applies the changes under the document's exclusive lock, then emits
  /// change. An empty batch or an unknown URL does nothing (the version
  /// stays). The document changed is the one registered at `url` while its
  /// lock is held: one moved or replaced meanwhile is never changed. An
  /// exception from the update leaves without an event.
  void change_content(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf8> changes,
                      std::optional<std::uint64_t> version = std::nullopt) const;
  void change_content(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf16> changes,
                      std::optional<std::uint64_t> version = std::nullopt) const;
  void change_content(const boost::urls::url_view_base& url, std::span<const TextDocumentEditUtf32> changes,
                      std::optional<std::uint64_t> version = std::nullopt) const;
  template <typename Tag>
  void change_content(const boost::urls::url_view_base& url, const std::vector<TextDocumentEdit<Tag>>& changes,
                      std::optional<std::uint64_t> version = std::nullopt) const {
    change_content(url, std::span<const TextDocumentEdit<Tag>>(changes), version);
  }
  /// Emit will-save or save when the URL is stored.
  void will_save(const boost::urls::url_view_base& url, protocol::TextDocumentSaveReason reason) const;
  void save(const boost::urls::url_view_base& url) const;
  /// The handler's edits; none without a handler or for an unknown URL.
  [[nodiscard]] std::pmr::vector<protocol::TextEdit> will_save_wait_until(
      const boost::urls::url_view_base& url, protocol::TextDocumentSaveReason reason) const;

  // -- Listeners ---------------------------------------------------------------

  [[nodiscard]] std::shared_ptr<ChangeSignal> on_change() const;
  [[nodiscard]] std::shared_ptr<ChangeSignal> on_open() const;
  [[nodiscard]] std::shared_ptr<ChangeSignal> on_close() const;
  [[nodiscard]] std::shared_ptr<MoveSignal> on_move() const;
  [[nodiscard]] std::shared_ptr<ChangeSignal> on_save() const;
  [[nodiscard]] std::shared_ptr<WillSaveSignal> on_will_save() const;
  /// Replaces the will-save-wait-until handler.
  void set_will_save_wait_until(WillSaveWaitUntil handler) const;

 private:
  struct Impl;
  template <typename Tag>
  void change_content_impl(const boost::urls::url_view_base& url, std::span<const TextDocumentEdit<Tag>> changes,
                           std::optional<std::uint64_t> version) const;

  std::shared_ptr<Impl> impl_;
};

}  // namespace vorlan
