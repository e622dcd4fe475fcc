// The document registry: the source documents of one process by URL, and the
// languages it can create documents for.
//
// Interfaces
// - `DocumentRegistry<SharedDocument>`: one operation, `request`, the
//   document at a URL once it is built far enough for a `RequestLevel`,
//   delivered as a coroutine result. The editor workspace implements a
//   waiting one; `GenericDocuments` answers at once.
// - `Documents<D>`: `request` plus the synchronous operations (get, create,
//   find_or_create, rename, move, contains, remove, remove_if, visit,
//   visit_while).
// - `GenericDocuments`: the registry, a handle sharing one `Impl`.
//
// Keys. URLs are compared by their syntax-normalised text (`UrlHash` and
// `UrlEqual` of core/url_hash.hpp): "HTTP://Example.COM/a/./b" and
// "http://example.com/a/b" reach one entry, which keeps the spelling it was
// entered with. A key is not necessarily the URL stored in its document:
// `move` re-keys an entry without touching the document, `rename` changes
// both (and finds the entry by its document when a move left the key
// elsewhere).
//
// Threads and locks
// - Every document operation may run on any thread at any time. Each
//   single-URL step is atomic; `move` is one atomic step too (the entry
//   changes key under both shard locks, so a concurrent `get` finds the
//   document under exactly one of the two URLs).
// - Languages are registered during set-up, before the registry is shared:
//   the language table has no lock.
// - Visitors, predicates and language constructors run while part of the
//   map is locked. Calling the same registry from one of them is the
//   contract failure "reentrancy not allowed"; waiting there for a
//   document's lock may deadlock (`rename` holds a document's lock while it
//   waits for the map: a document's lock is taken before the map's, never
//   the reverse).
// - A URL that is not registered gives an empty result, never an error.
//   Misuse throws the messages listed at each operation and leaves the
//   registry as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

#include <boost/url/url.hpp>
#include <boost/url/url_view.hpp>
#include <boost/url/url_view_base.hpp>

#include "basic_parser/ast/document.hpp"
#include "core/coro/result.hpp"
#include "core/function_ref.hpp"
#include "core/string_id.hpp"

namespace vorlan {

/// What a requester needs of a document before it is handed out.
enum class RequestLevel : std::uint8_t { Syntax = 0, Semantic = 1, Validation = 2, Any = 3 };

/// The build state a document must have reached for `level`: Parsed,
/// Built, Validated, and `none` for Any.
[[nodiscard]] BuildState required_build_state(RequestLevel level) noexcept;
/// The highest level a document in `state` satisfies; none before Parsed.
[[nodiscard]] std::optional<RequestLevel> satisfied_request_level(BuildState state) noexcept;

/// A source of documents by URL.
template <typename SharedDocument>
class DocumentRegistry {
 public:
  using shared_document_type = SharedDocument;

  virtual ~DocumentRegistry() = default;

  /// The document at `url` once it is built far enough for `level`; empty
  /// when no document is registered there.
  virtual coro::result<std::optional<SharedDocument>> request(boost::urls::url_view url, RequestLevel level) = 0;
};

/// The synchronous registry operations over documents of class `D`.
template <typename D>
class Documents : public DocumentRegistry<SharedMutex<Ref<D>, SharedMutexRef>> {
 public:
  using shared_document = SharedMutex<Ref<D>, SharedMutexRef>;
  using Visitor = FunctionRef<void(const boost::urls::url_view_base& url, shared_document document)>;
  using WhileVisitor = FunctionRef<bool(const boost::urls::url_view_base& url, shared_document document)>;
  using Predicate = FunctionRef<bool(const shared_document& document)>;

  /// The document at `url`, or empty.
  [[nodiscard]] virtual std::optional<shared_document> get(const boost::urls::url_view_base& url) const = 0;
  [[nodiscard]] virtual bool has_language(const StringID& language) const = 0;
  /// A new document at the options' URL. Throws std::invalid_argument
  /// "Language {:?} is not registered" and std::runtime_error "Document at
  /// {} already exists." (the URL stored in the document found there).
  virtual shared_document create(const DocumentOptions& options) = 0;
  /// The document at the options' URL, and true when this call created it.
  /// The language's constructor runs on every call, also when the URL is
  /// taken (the unused document is dropped unseen).
  virtual std::pair<shared_document, bool> find_or_create(const DocumentOptions& options) = 0;
  /// Registers `document` under `to` and stores `to` in it, dropping the
  /// entry under its old stored URL when that entry holds it, or else (after
  /// a `move`) whichever other entry holds it. Empty when it
  /// is registered under `to` already. Throws std::runtime_error "Document
  /// at {} already exists." (`to`) when another document is there.
  virtual std::optional<shared_document> rename(shared_document document, const boost::urls::url_view_base& to) = 0;
  /// Re-keys the entry at `from` to `to` in one atomic step, leaving the
  /// document (and its stored URL) untouched. Empty when `from` and `to` are
  /// equal or nothing is at `from`. Throws std::runtime_error "Document at {}
  /// already exists." (`to`) when `to` is taken; nothing changes then.
  virtual std::optional<shared_document> move(const boost::urls::url_view_base& from,
                                              const boost::urls::url_view_base& to) = 0;
  [[nodiscard]] virtual bool contains(const boost::urls::url_view_base& url) const = 0;
  /// Removes the entry at `url` and returns its document, or empty.
  virtual std::optional<shared_document> remove(const boost::urls::url_view_base& url) = 0;
  /// As `remove`, when `predicate` (run under the entry's exclusive lock)
  /// returns true.
  virtual std::optional<shared_document> remove_if(const boost::urls::url_view_base& url, Predicate predicate) = 0;
  /// Calls `visitor` once per entry, in the map's order, under the shared
  /// lock of the entry's shard.
  virtual void visit(Visitor visitor) const = 0;
  /// As `visit`, stopping at the first call that returns false.
  virtual void visit_while(WhileVisitor visitor) const = 0;
};

/// The registry of documents by URL (see the top of this file).
class GenericDocuments final : public Documents<BasicDocument> {
 public:
  /// Makes a new document of a language, with its own lock.
  using Construct = basic_shared_document_t (*)(const DocumentOptions& options);

  /// The registry's state (document_registry.cpp), shared by every copy of
  /// the handle.
  struct Impl;

  /// An empty registry without languages.
  GenericDocuments();
  /// An empty registry with one language (as `register_language`).
  GenericDocuments(StringID language, const std::type_info& traits_type, const std::type_info& mutex_type,
                   Construct construct);

  /// Registers a language for `create` and `find_or_create`. Repeating a
  /// registration with the same constructor and types does nothing; any
  /// difference throws std::runtime_error "Language {:?} is already
  /// registered with different options" and keeps the first. Set-up only:
  /// never while other threads use the registry.
  void register_language(StringID language, const std::type_info& traits_type, const std::type_info& mutex_type,
                         Construct construct);

  /// Another handle to this registry, as the interface (the registry lives
  /// as long as any handle).
  [[nodiscard]] std::shared_ptr<Documents<BasicDocument>> as_shared() const;

  [[nodiscard]] std::optional<const std::type_info*> language_traits_type(const StringID& language) const;
  [[nodiscard]] std::optional<const std::type_info*> language_mutex_type(const StringID& language) const;
  /// True when every registered language has `traits_type` (also when none
  /// is registered).
  [[nodiscard]] bool all_languages_have_traits(const std::type_info& traits_type) const;

  /// A ready result holding what `get` returns (or the exception it threw);
  /// `level` is not consulted: this registry never waits.
  coro::result<std::optional<basic_shared_document_t>> request(boost::urls::url_view url,
                                                               RequestLevel level) override;
  [[nodiscard]] std::optional<basic_shared_document_t> get(const boost::urls::url_view_base& url) const override;
  [[nodiscard]] bool has_language(const StringID& language) const override;
  basic_shared_document_t create(const DocumentOptions& options) override;
  std::pair<basic_shared_document_t, bool> find_or_create(const DocumentOptions& options) override;
  std::optional<basic_shared_document_t> rename(basic_shared_document_t document,
                                                const boost::urls::url_view_base& to) override;
  std::optional<basic_shared_document_t> move(const boost::urls::url_view_base& from,
                                              const boost::urls::url_view_base& to) override;
  [[nodiscard]] bool contains(const boost::urls::url_view_base& url) const override;
  std::optional<basic_shared_document_t> remove(const boost::urls::url_view_base& url) override;
  std::optional<basic_shared_document_t> remove_if(const boost::urls::url_view_base& url,
                                                   Predicate predicate) override;
  void visit(Visitor visitor) const override;
  void visit_while(WhileVisitor visitor) const override;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace vorlan
