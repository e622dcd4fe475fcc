// The global index of exported names of a build: for each top-level name,
// the exported symbols of every indexed document that bears it, ordered by
// the document's (tier, URL, document id), library first. Name resolution uses it as its last resort and the
// standard-library cache resolves the first segment of library names
// through it; the pipeline keeps one per build and updates it on every run.
//
// Invariants
// - No name maps to an empty list; no list holds two equal symbols; a
//   list is ordered by (tier, URL, document id) whatever the order the
//   documents were indexed in (parallel indexing varies it), so `first`,
//   `visit` and the library cache agree on every run; removals keep the
//   order of the rest.
// - Every symbol in the index holds one count on its node's document, so
//   the index keeps every document it lists alive; the counts are dropped
//   after the shard locks are released (a document destroyed then never
//   runs under the index's locks).
// - Nothing in the index outlives its element: the index subscribes to
//   model releases (model_release.hpp), and a document whose model is
//   released loses every symbol at once, whatever its export table holds by
//   then. `erase(document)` does the same on request: the index records,
//   per document, the names it holds symbols under.
//
// Threads: every operation may run concurrently on any thread (the maps are
// core's sharded maps). Visitors run under a shard's shared lock: they must
// be short and must not call the same index ("reentrancy not allowed", a
// contract failure). Operations that name a document's nodes run under
// that document's lock (shared at least); its model release runs under the
// exclusive one, so the two never overlap for one document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory_resource>
#include <optional>
#include <utility>

#include <boost/container/small_vector.hpp>
#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/ast/document.hpp"
#include "basic_parser/ast/model_release.hpp"
#include "basic_parser/ast/node_ref.hpp"
#include "core/hash.hpp"
#include "core/sharded_map.hpp"
#include "core/string_id.hpp"

namespace vorlan {

/// One exported symbol: the exported node (a membership of the model) and
/// the ids of its document and of the library that owns the document,
/// copied when the symbol is made. Equal when all three are.
struct BasicIndexedSymbol {
  NodeRef<BasicAstNode> node;
  DocumentID document;
  std::optional<LibraryID> library;

  /// The symbol of `node`, which must belong to a document.
  [[nodiscard]] static BasicIndexedSymbol of(NodeRef<BasicAstNode> node) noexcept;

  friend bool operator==(const BasicIndexedSymbol&, const BasicIndexedSymbol&) = default;
};

namespace detail {
/// A symbol in an index list, holding one count on its node's document:
/// copies count again, destruction drops the count. It has no moved-from
/// state (a move is a copy), so a list never holds an uncounted symbol.
class CountedSymbol {
 public:
  explicit CountedSymbol(const BasicIndexedSymbol& symbol) noexcept : symbol_(symbol) { document().add_ref(); }
  CountedSymbol(const CountedSymbol& other) noexcept : symbol_(other.symbol_) { document().add_ref(); }
  CountedSymbol& operator=(const CountedSymbol& other) noexcept {
    other.document().add_ref();
    release();
    symbol_ = other.symbol_;
    return *this;
  }
  ~CountedSymbol() { release(); }

  [[nodiscard]] const BasicIndexedSymbol& symbol() const noexcept { return symbol_; }
  [[nodiscard]] BasicDocument& document() const noexcept { return symbol_.node->document_ref(); }

 private:
  void release() noexcept { vorlan::detail::release_ref(&document()); }

  BasicIndexedSymbol symbol_;
};
}  // namespace detail

/// The language-independent index; `StaticIndex<Traits>` is its typed name.
class BasicStaticIndex {
 public:
  /// One symbol inline: most top-level names are borne by one element.
  using SymbolList = boost::container::small_vector<detail::CountedSymbol, 1>;

  BasicStaticIndex();
  /// An independent index with its own pool, holding the same names and
  /// lists (one more count per symbol).
  BasicStaticIndex(const BasicStaticIndex& other);
  /// Replaces the contents by a copy of `other`'s (not atomic with respect
  /// to concurrent writers of this index).
  BasicStaticIndex& operator=(const BasicStaticIndex& other);
  /// Ends the model-release subscription (waiting for a running
  /// notification), then clears.
  ~BasicStaticIndex();

  /// Adds the symbol of `node` at the end of the list of `name`, unless an
  /// equal symbol is there. Answers the symbol when it was added.
  std::optional<BasicIndexedSymbol> insert(const StringID& name, NodeRef<BasicAstNode> node);
  /// Adds every (name, node) of the document's export table, in the
  /// table's order, after reserving room for the present names plus twice
  /// the exports. Answers how many symbols were added.
  std::uint64_t insert(const BasicDocument& document);

  /// Removes the first symbol of `name` whose node is `node`.
  bool erase(const StringID& name, const BasicAstNode& node);
  /// Removes the symbol of `name` equal to `symbol`.
  bool erase(const StringID& name, const BasicIndexedSymbol& symbol);
  /// Removes every symbol of the document, whatever its export table now
  /// holds. Answers how many were removed.
  std::uint64_t erase(const BasicDocument& document);

  /// Calls `f(const BasicIndexedSymbol&)` for each symbol of `name`, in
  /// list order, under the name's shared shard lock.
  template <typename F>
  void visit(const StringID& name, F&& f) const {
    (void)names_.cvisit(name, [&](const auto& entry) {
      for (const detail::CountedSymbol& s : entry.second) f(s.symbol());
    });
  }
  /// As `visit`, stopping at the first false. False when it stopped.
  template <typename F>
  bool visit_while(const StringID& name, F&& f) const {
    bool completed = true;
    (void)names_.cvisit(name, [&](const auto& entry) {
      for (const detail::CountedSymbol& s : entry.second) {
        if (!f(s.symbol())) {
          completed = false;
          return;
        }
      }
    });
    return completed;
  }
  /// For each name of [first, last) in turn, `f(name, symbol)` for each of
  /// its symbols.
  template <std::input_iterator It, typename F>
  void visit(It first, It last, F&& f) const {
    for (; first != last; ++first) {
      const StringID& name = *first;
      visit(name, [&](const BasicIndexedSymbol& s) { f(name, s); });
    }
  }
  /// As the bulk `visit`, stopping at the first false.
  template <std::input_iterator It, typename F>
  bool visit_while(It first, It last, F&& f) const {
    for (; first != last; ++first) {
      const StringID& name = *first;
      if (!visit_while(name, [&](const BasicIndexedSymbol& s) { return f(name, s); })) return false;
    }
    return true;
  }
  /// The first symbol of `name` (the lookup of the resolver and the cache).
  [[nodiscard]] std::optional<BasicIndexedSymbol> first(const StringID& name) const;

  /// Room for `count` names without rehashing.
  void reserve(std::size_t count) { names_.reserve(count); }
  /// Empties the index, dropping every count it took.
  void clear();
  /// The number of different names.
  [[nodiscard]] std::size_t size() const { return names_.size(); }
  [[nodiscard]] bool empty() const { return names_.empty(); }
  /// The number of symbols of `document` in the index.
  [[nodiscard]] std::uint64_t symbol_count(const BasicDocument& document) const;

 private:
  using NameMap = ShardedMap<StringID, SymbolList, boost::hash<StringID>, std::equal_to<>,
                             std::pmr::polymorphic_allocator<std::pair<const StringID, SymbolList>>>;
  /// Per document, its symbols per name.
  using DocumentNames = boost::unordered_flat_map<StringID, std::uint32_t, boost::hash<StringID>>;
  using DocumentMap = ShardedMap<const BasicDocument*, DocumentNames, hash::PointerHash<BasicDocument>>;

  static void on_model_release(void* self, BasicDocument& document) noexcept;
  /// Adds `delta` symbols of `document` under `name` to the record (called
  /// under the name's shard lock, so the record follows the lists).
  void note(const BasicDocument& document, const StringID& name, std::int64_t delta);
  /// Removes the first symbol of `name` that `match` accepts.
  template <typename Match>
  bool erase_first(const StringID& name, Match match);
  /// Rebuilds the per-document record from the lists.
  void rebuild_document_record();

  /// Storage of the name map's tables.
  std::pmr::synchronized_pool_resource pool_;
  NameMap names_;
  DocumentMap documents_;
  ModelReleaseSubscription subscription_;  // last: ends first
};

/// The index of a language's documents.
template <typename Traits>
class StaticIndex : public BasicStaticIndex {
 public:
  using BasicStaticIndex::BasicStaticIndex;
};

}  // namespace vorlan
