// Elements by (document URL, element id) across documents: the usual
// resolver for linking pending references (`DeserializedModel::link`).
//
// Invariants:
// - An entry holds a count on its document, so the document lives while it
//   is mapped; the element pointers are valid only while the document's
//   model is. A model release empties the entry (through a
//   `ModelReleaseSubscription`) before any element goes: lookups in it then
//   answer none until `insert_or_assign` refills it. The entry itself (and
//   its document count) stays, since the release runs inside the document.
// - URL texts compare byte for byte (no case folding, no percent decoding).
// - `search` visits the entries in the order they were first inserted. Ids
//   derived from qualified names repeat across documents that declare the
//   same name (a class `Camera` in one file, a package `Camera` in
//   another), so the order decides which one a reference without a URL
//   gets; it must not depend on hash values of URLs, which change with the
//   folder the files sit in.
//
// Threads: one thread at a time uses a map; the release notification may
// come from the thread that holds the released document exclusively, which
// is then the map's thread too (a map must not be used while a document it
// holds is released on another thread).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/ast/model_release.hpp"
#include "sysml.serde/reader.hpp"

namespace vorlan::sysml::serde {

class IdMap {
 public:
  IdMap();
  ~IdMap();
  IdMap(const IdMap&) = delete;
  IdMap& operator=(const IdMap&) = delete;

  /// Maps every element of the document (a new entry: (count, true); an
  /// entry of the same URL text is refilled and takes this document:
  /// (count, false)).
  std::pair<std::size_t, bool> insert_or_assign(Ref<SysMLDocument> document);
  /// A new entry: (count, true); the URL text already mapped: (0, false)
  /// and nothing changes.
  std::pair<std::size_t, bool> try_insert(Ref<SysMLDocument> document);
  /// Removes the entry of the document's URL text; the count it held.
  std::size_t erase(const SysMLDocument& document);
  std::size_t erase(std::string_view uri);
  void clear();
  void reserve(std::size_t documents);

  /// The element of `id` in the entry of `uri`; null when either is missing.
  [[nodiscard]] Element* find(std::string_view uri, const UUID& id) const;
  /// The first element of `id` over all entries, in the order the entries
  /// were first inserted (a refilled entry keeps its place).
  [[nodiscard]] Element* search(const UUID& id) const;
  /// `find` for a non-empty uri, else `search`: a `Resolver`.
  [[nodiscard]] Element* operator()(std::string_view uri, const UUID& id) const {
    return uri.empty() ? search(id) : find(uri, id);
  }

  [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }

 private:
  struct Entry {
    Ref<SysMLDocument> document;
    boost::unordered_flat_map<UUID, Element*, UUIDHash> elements;
  };
  static void fill(Entry& entry);
  static void on_model_release(void* self, BasicDocument& document) noexcept;

  /// URL texts hashed as views, so lookups by a view allocate nothing.
  struct UrlHash {
    using is_transparent = void;
    [[nodiscard]] std::size_t operator()(std::string_view url) const noexcept {
      return boost::hash<std::string_view>{}(url);
    }
  };

  // Entries in insertion order (search's order); the map indexes them by
  // URL text. Entries are boxed so the index's pointers stay valid.
  std::vector<std::unique_ptr<Entry>> order_;
  boost::unordered_flat_map<std::string, Entry*, UrlHash, std::equal_to<>> entries_;
  ModelReleaseSubscription subscription_;  // last: ends first, before the counts go
};

}  // namespace vorlan::sysml::serde
