#include "sysml.serde/id_map.hpp"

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
  auto [it, inserted] = entries_.try_emplace(std::move(key));
  Ref<SysMLDocument> previous = std::exchange(it->second.document, std::move(document));
  fill(it->second);
  const std::pair<std::size_t, bool> result{it->second.elements.size(), inserted};
  previous = Ref<SysMLDocument>();
  return result;
}

std::pair<std::size_t, bool> IdMap::try_insert(Ref<SysMLDocument> document) {
  std::string key(document->url().buffer());
  if (entries_.contains(key)) return {0, false};
  auto [it, inserted] = entries_.try_emplace(std::move(key));
  it->second.document = std::move(document);
  fill(it->second);
  return {it->second.elements.size(), true};
}

std::size_t IdMap::erase(const SysMLDocument& document) { return erase(std::string_view(document.url().buffer())); }

std::size_t IdMap::erase(std::string_view uri) {
  const auto it = entries_.find(uri);
  if (it == entries_.end()) return 0;
  const std::size_t count = it->second.elements.size();
  Ref<SysMLDocument> document = std::move(it->second.document);
  entries_.erase(it);
  return count;
}

void IdMap::clear() {
  std::vector<Ref<SysMLDocument>> documents;
  documents.reserve(entries_.size());
  for (auto& [uri, entry] : entries_) documents.push_back(std::move(entry.document));
  entries_.clear();
}

void IdMap::reserve(std::size_t documents) { entries_.reserve(documents); }

Element* IdMap::find(std::string_view uri, const UUID& id) const {
  const auto it = entries_.find(uri);
  if (it == entries_.end()) return nullptr;
  const auto e = it->second.elements.find(id);
  return e == it->second.elements.end() ? nullptr : e->second;
}

Element* IdMap::search(const UUID& id) const {
  for (const auto& [uri, entry] : entries_) {
    if (const auto e = entry.elements.find(id); e != entry.elements.end()) return e->second;
  }
  return nullptr;
}

void IdMap::on_model_release(void* self, BasicDocument& document) noexcept {
  auto& map = *static_cast<IdMap*>(self);
  for (auto& [uri, entry] : map.entries_) {
    if (static_cast<BasicDocument*>(entry.document.get()) == &document) entry.elements.clear();
  }
}

}  // namespace vorlan::sysml::serde
