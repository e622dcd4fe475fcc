// The redefinition map of a type: feature names to the elements that
// redefine them, kept as a vector sorted by name identity (the interned
// entry's address) on the document's memory resource. Types get theirs from
// their document (Document<SysMLTraits>::new_redefinition_map) on first use
// and give them back when they are reset (release_redefinition_map): the
// slot returns to the arena's free set, emptied, and the next type reuses it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory_resource>
#include <utility>
#include <vector>

#include "core/string_id.hpp"

namespace vorlan::sysml {

class Element;

class RedefinitionMap {
 public:
  using Entry = std::pair<StringID, Element*>;

  RedefinitionMap() noexcept = default;
  explicit RedefinitionMap(std::pmr::memory_resource* resource) noexcept : entries_(resource) {}

  /// The element stored under `name`; null when none is.
  [[nodiscard]] Element* find(const StringID& name) const noexcept {
    const auto it = lower_bound(name);
    return it != entries_.end() && it->first == name ? it->second : nullptr;
  }
  /// Stores `element` under `name`, replacing what was stored there.
  void insert_or_assign(const StringID& name, Element& element) {
    const auto it = lower_bound(name);
    if (it != entries_.end() && it->first == name) {
      it->second = &element;
    } else {
      entries_.emplace(it, name, &element);
    }
  }
  /// Drops every entry (and its names); keeps the storage.
  void clear() noexcept { entries_.clear(); }

  [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
  [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
  [[nodiscard]] const std::pmr::vector<Entry>& entries() const noexcept { return entries_; }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return entries_.get_allocator().resource(); }

 private:
  [[nodiscard]] std::pmr::vector<Entry>::const_iterator lower_bound(const StringID& name) const noexcept {
    return std::lower_bound(entries_.begin(), entries_.end(), name,
                            [](const Entry& e, const StringID& key) { return e.first < key; });
  }
  [[nodiscard]] std::pmr::vector<Entry>::iterator lower_bound(const StringID& name) noexcept {
    return std::lower_bound(entries_.begin(), entries_.end(), name,
                            [](const Entry& e, const StringID& key) { return e.first < key; });
  }

  std::pmr::vector<Entry> entries_;
};

}  // namespace vorlan::sysml
