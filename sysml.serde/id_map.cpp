#include "sysml.serde/id_map.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"

namespace vorlan::sysml::serde {

IdMap::IdMap() : subscription_(this, &IdMap::on_model_release) {}
IdMap::~IdMap() = default;

void IdMap::fill(Entry& entry) {
  entry.elements.clear();
  const SysMLDocument& document = *entry.document;
  // Kind by kind in kind order, each in slot order: a later element with the
  // same id replaces an earlier one.
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (!is_concrete_kind(kind)) continue;
    document.for_each_live(kind, [&](Element& e) { entry.elements.insert_or_assign(e.element_id(), &e); });
  }
}

// Dropping a document count can destroy the document, whose teardown tells
// `on_model_release`, which walks the map: every count leaves the map first
// and is dropped only once the map is consistent again.

std::pair<std::size_t, bool> IdMap::insert_or_assign(Ref<SysMLDocument> document) {
  std::string key(document->url().buffer());
  auto [it, inserted] = entries_.try_emplace(std::move(key), nullptr);
  if (inserted) {
    try {
      it->second = order_.emplace_back(std::make_unique<Entry>()).get();
    } catch (...) {
      entries_.erase(it);
      throw;
    }
  }
  Entry& entry = *it->second;
  Ref<SysMLDocument> previous = std::exchange(entry.document, std::move(document));
  fill(entry);
  const std::pair<std::size_t, bool> result{entry.elements.size(), inserted};
  previous = Ref<SysMLDocument>();
  return result;
}

std::pair<std::size_t, bool> IdMap::try_insert(Ref<SysMLDocument> document) {
  std::string key(document->url().buffer());
  if (entries_.contains(key)) return {0, false};
  Entry& entry = *order_.emplace_back(std::make_unique<Entry>());
  entries_.emplace(std::move(key), &entry);
  entry.document = std::move(document);
  fill(entry);
  return {entry.elements.size(), true};
}

std::size_t IdMap::erase(const SysMLDocument& document) { return erase(std::string_view(document.url().buffer())); }

std::size_t IdMap::erase(std::string_view uri) {
  const auto it = entries_.find(uri);
  if (it == entries_.end()) return 0;
  Entry* const entry = it->second;
  entries_.erase(it);
  const auto place = std::ranges::find(order_, entry, &std::unique_ptr<Entry>::get);
  std::unique_ptr<Entry> owned = std::move(*place);
  order_.erase(place);
  return owned->elements.size();
}

void IdMap::clear() {
  std::vector<std::unique_ptr<Entry>> entries = std::move(order_);
  order_.clear();
  entries_.clear();
}

void IdMap::reserve(std::size_t documents) {
  entries_.reserve(documents);
  order_.reserve(documents);
}

Element* IdMap::find(std::string_view uri, const UUID& id) const {
  const auto it = entries_.find(uri);
  if (it == entries_.end()) return nullptr;
  const auto e = it->second->elements.find(id);
  return e == it->second->elements.end() ? nullptr : e->second;
}

Element* IdMap::search(const UUID& id) const {
  for (const std::unique_ptr<Entry>& entry : order_) {
    if (const auto e = entry->elements.find(id); e != entry->elements.end()) return e->second;
  }
  return nullptr;
}

void IdMap::on_model_release(void* self, BasicDocument& document) noexcept {
  auto& map = *static_cast<IdMap*>(self);
  for (const std::unique_ptr<Entry>& entry : map.order_) {
    if (static_cast<BasicDocument*>(entry->document.get()) == &document) entry->elements.clear();
  }
}

}  // namespace vorlan::sysml::serde
