// The redefinition map of a type: which inherited features are redefined in
// it. Semantic analysis records, for every redefinition whose redefining
// feature a type T owns, the redefined feature's declared name and short
// name, each paired with the type that owns the redefined feature; name
// resolution and the distinguishability check then ask whether a (name,
// owning type) pair is recorded, and pass over the redefined member.
//
// A multimap kept as a vector sorted by name identity (the interned entry's
// address: fixed within a process, not alphabetical); entries with equal
// names stay in insertion order, and duplicate pairs are kept. Lookups are
// binary searches and allocate nothing.
//
// Types get their map from their document (Document<SysMLTraits>::
// new_redefinition_map) on first use and give it back when they are reset
// (release_redefinition_map): the slot returns to the arena's free set,
// emptied, and the next type reuses it; storage is on the document's memory
// resource. No locking: callers hold the document's lock.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory_resource>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/string_id.hpp"

namespace vorlan::sysml {

class Element;

class RedefinitionMap {
 public:
  using mapped_type = Element*;
  using Entry = std::pair<StringID, mapped_type>;

  RedefinitionMap() noexcept = default;
  explicit RedefinitionMap(std::pmr::memory_resource* resource) noexcept : entries_(resource) {}

  /// Adds (name, element) after every entry named `name`. Duplicate pairs
  /// are kept.
  void insert(const StringID& name, mapped_type element) {
    entries_.emplace(upper_bound(name), name, element);
  }

  /// The element of the first entry named `name` (the one inserted first).
  [[nodiscard]] std::optional<mapped_type> find(const StringID& name) const noexcept {
    const auto it = lower_bound(name);
    if (it == entries_.end() || it->first != name) return std::nullopt;
    return it->second;
  }
  /// The position of the first entry named `name`.
  [[nodiscard]] std::optional<std::size_t> index_of(const StringID& name) const noexcept {
    const auto it = lower_bound(name);
    if (it == entries_.end() || it->first != name) return std::nullopt;
    return static_cast<std::size_t>(it - entries_.begin());
  }
  /// The position of the first entry holding exactly (name, element).
  [[nodiscard]] std::optional<std::size_t> index_of(const StringID& name, const Element* element) const noexcept {
    for (auto it = lower_bound(name); it != entries_.end() && it->first == name; ++it) {
      if (it->second == element) return static_cast<std::size_t>(it - entries_.begin());
    }
    return std::nullopt;
  }
  [[nodiscard]] bool contains(const StringID& name) const noexcept { return index_of(name).has_value(); }
  [[nodiscard]] bool contains(const StringID& name, const Element* element) const noexcept {
    return index_of(name, element).has_value();
  }
  /// The entries named `name`, in insertion order.
  [[nodiscard]] std::span<const Entry> equal_range(const StringID& name) const noexcept {
    const auto [first, last] =
        std::equal_range(entries_.begin(), entries_.end(), name, ByName{});
    return {first, last};
  }

  /// Removes the first entry holding (name, element); false when none does.
  bool erase(const StringID& name, const Element* element) {
    const auto at = index_of(name, element);
    if (!at) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*at));
    return true;
  }
  /// Removes every entry named `name`; answers how many were removed.
  std::size_t erase(const StringID& name) {
    const auto [first, last] = std::equal_range(entries_.begin(), entries_.end(), name, ByName{});
    const auto removed = static_cast<std::size_t>(last - first);
    entries_.erase(first, last);
    return removed;
  }
  /// Drops every entry (and its name reference); keeps the storage.
  void clear() noexcept { entries_.clear(); }

  [[nodiscard]] std::span<const Entry> entries() const noexcept { return entries_; }
  [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
  [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return entries_.get_allocator().resource(); }

 private:
  /// Orders entries by the address of the interned name.
  struct ByName {
    bool operator()(const Entry& e, const StringID& name) const noexcept { return before(e.first, name); }
    bool operator()(const StringID& name, const Entry& e) const noexcept { return before(name, e.first); }
    static bool before(const StringID& a, const StringID& b) noexcept {
      return std::less<const void*>{}(a.get(), b.get());
    }
  };

  [[nodiscard]] std::pmr::vector<Entry>::const_iterator lower_bound(const StringID& name) const noexcept {
    return std::lower_bound(entries_.begin(), entries_.end(), name, ByName{});
  }
  [[nodiscard]] std::pmr::vector<Entry>::const_iterator upper_bound(const StringID& name) const noexcept {
    return std::upper_bound(entries_.begin(), entries_.end(), name, ByName{});
  }

  std::pmr::vector<Entry> entries_;
};

}  // namespace vorlan::sysml
