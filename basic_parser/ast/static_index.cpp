#include "basic_parser/ast/static_index.hpp"

#include <algorithm>
#include <vector>

#include "core/contract.hpp"

namespace vorlan {

namespace {
// The tier is read through its lock-free mirror and the URL under the
// assumption every indexer makes: a document's URL does not change while it
// is indexed.
bool symbol_order(const detail::CountedSymbol& a, const detail::CountedSymbol& b) noexcept {
  const BasicDocument& x = a.document();
  const BasicDocument& y = b.document();
  if (&x == &y) return false;
  if (x.tier_mirror() != y.tier_mirror()) return x.tier_mirror() < y.tier_mirror();
  const std::string_view ux = x.url().buffer();
  const std::string_view uy = y.url().buffer();
  if (ux != uy) return ux < uy;
  return x.document_id() < y.document_id();
}
}  // namespace

BasicIndexedSymbol BasicIndexedSymbol::of(NodeRef<BasicAstNode> node) noexcept {
  const BasicDocument* document = node->document_ptr();
  VORLAN_PRECONDITION(document != nullptr);
  return {node, document->document_id(), document->owning_library()};
}

BasicStaticIndex::BasicStaticIndex()
    : names_(0, boost::hash<StringID>(), std::equal_to<>(), NameMap::allocator_type(&pool_)),
      subscription_(this, &BasicStaticIndex::on_model_release) {}

BasicStaticIndex::BasicStaticIndex(const BasicStaticIndex& other)
    : names_(0, boost::hash<StringID>(), std::equal_to<>(), NameMap::allocator_type(&pool_)),
      subscription_(this, &BasicStaticIndex::on_model_release) {
  names_ = other.names_;  // keeps this index's pool
  rebuild_document_record();
}

BasicStaticIndex& BasicStaticIndex::operator=(const BasicStaticIndex& other) {
  if (this != &other) {
    names_ = other.names_;
    rebuild_document_record();
  }
  return *this;
}

BasicStaticIndex::~BasicStaticIndex() { clear(); }

void BasicStaticIndex::on_model_release(void* self, BasicDocument& document) noexcept {
  (void)static_cast<BasicStaticIndex*>(self)->erase(document);
}

void BasicStaticIndex::note(const BasicDocument& document, const StringID& name, std::int64_t delta) {
  if (delta > 0) {
    auto make = [&] { return DocumentNames{{name, static_cast<std::uint32_t>(delta)}}; };
    (void)documents_.try_emplace_or_visit(&document, MakeOnConversion{make}, [&](auto& entry) {
      entry.second[name] += static_cast<std::uint32_t>(delta);
    });
    return;
  }
  (void)documents_.erase_if(&document, [&](auto& entry) {
    const auto it = entry.second.find(name);
    if (it != entry.second.end()) {
      const auto removed = static_cast<std::uint32_t>(-delta);
      if (it->second <= removed) {
        entry.second.erase(it);
      } else {
        it->second -= removed;
      }
    }
    return entry.second.empty();
  });
}

void BasicStaticIndex::rebuild_document_record() {
  documents_.clear();
  names_.cvisit_all([&](const auto& entry) {
    for (const detail::CountedSymbol& s : entry.second) note(s.document(), entry.first, 1);
  });
}

std::optional<BasicIndexedSymbol> BasicStaticIndex::insert(const StringID& name, NodeRef<BasicAstNode> node) {
  const BasicIndexedSymbol symbol = BasicIndexedSymbol::of(node);
  // Counted before any lock; dropped after the call when it was not added.
  const detail::CountedSymbol incoming(symbol);
  bool added = false;
  auto make = [&] {
    added = true;
    note(incoming.document(), name, 1);
    return SymbolList{incoming};
  };
  (void)names_.try_emplace_or_visit(name, MakeOnConversion{make}, [&](auto& entry) {
    SymbolList& list = entry.second;
    if (std::ranges::any_of(list, [&](const detail::CountedSymbol& s) { return s.symbol() == symbol; })) return;
    // Kept in (tier, URL, document id) order, library first, whatever the
    // order documents were indexed in: `first` answers the same on every run.
    const auto at = std::ranges::upper_bound(list, incoming, symbol_order);
    list.insert(at, incoming);
    added = true;
    note(incoming.document(), name, 1);
  });
  if (!added) return std::nullopt;
  return symbol;
}

std::uint64_t BasicStaticIndex::insert(const BasicDocument& document) {
  const ExportMap& exports = document.exports();
  reserve(size() + 2 * exports.size());
  std::uint64_t added = 0;
  for (const auto& [name, node] : exports) {
    if (insert(name, node)) ++added;
  }
  return added;
}

template <typename Match>
bool BasicStaticIndex::erase_first(const StringID& name, Match match) {
  std::optional<detail::CountedSymbol> removed;  // dropped after the lock
  (void)names_.erase_if(name, [&](auto& entry) {
    SymbolList& list = entry.second;
    const auto it = std::ranges::find_if(list, [&](const detail::CountedSymbol& s) { return match(s.symbol()); });
    if (it == list.end()) return false;
    removed.emplace(*it);
    list.erase(it);
    note(removed->document(), name, -1);
    return list.empty();
  });
  return removed.has_value();
}

bool BasicStaticIndex::erase(const StringID& name, const BasicIndexedSymbol& symbol) {
  return erase_first(name, [&](const BasicIndexedSymbol& s) { return s == symbol; });
}

bool BasicStaticIndex::erase(const StringID& name, const BasicAstNode& node) {
  return erase_first(name, [&](const BasicIndexedSymbol& s) { return s.node.get() == &node; });
}

std::uint64_t BasicStaticIndex::erase(const BasicDocument& document) {
  std::vector<StringID> names;
  (void)documents_.cvisit(&document, [&](const auto& entry) {
    names.reserve(entry.second.size());
    for (const auto& [name, count] : entry.second) names.push_back(name);
  });
  std::vector<detail::CountedSymbol> removed;  // dropped after every lock
  for (const StringID& name : names) {
    (void)names_.erase_if(name, [&](auto& entry) {
      SymbolList& list = entry.second;
      const std::size_t before = removed.size();
      for (const detail::CountedSymbol& s : list) {
        if (&s.document() == &document) removed.push_back(s);
      }
      const auto gone = static_cast<std::int64_t>(removed.size() - before);
      if (gone == 0) return false;
      // Shifting copies counts within the list; no count reaches zero here,
      // since `removed` holds one more on every symbol that leaves.
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const detail::CountedSymbol& s) { return &s.document() == &document; }),
                 list.end());
      note(document, name, -gone);
      return list.empty();
    });
  }
  return removed.size();
}

std::optional<BasicIndexedSymbol> BasicStaticIndex::first(const StringID& name) const {
  std::optional<BasicIndexedSymbol> found;
  (void)names_.cvisit(name, [&](const auto& entry) {
    if (!entry.second.empty()) found = entry.second.front().symbol();
  });
  return found;
}

void BasicStaticIndex::clear() {
  documents_.clear();
  names_.clear();  // symbols are destroyed after the locks: counts dropped there
}

std::uint64_t BasicStaticIndex::symbol_count(const BasicDocument& document) const {
  std::uint64_t count = 0;
  (void)documents_.cvisit(&document, [&](const auto& entry) {
    for (const auto& [name, n] : entry.second) count += n;
  });
  return count;
}

}  // namespace vorlan
