// The entity registry of the diagram graph: our own small substitute for an
// entity-component store, with exactly the behaviour the graph relies on.
//
// Identifiers are 32-bit enumerations: bits 0-19 the index, bits 20-31 the
// version. Index 0xFFFFF is never handed out (the null identifier is all
// ones), so at most 1048575 entities live at a time. Releasing an entity
// bumps its version (after 4094 it wraps to 0; 4095 is never used), so a
// recycled index yields a different value.
//
// Layout (the order every walk of the graph depends on):
// - the entity storage is a packed array whose positions [0, live) hold the
//   live entities and [live, size) the released ones; a creation takes the
//   released slot at position `live` first (recycled in that order), else
//   appends; releasing one entity moves the last live entity into its slot;
// - a component storage is a sparse set: components packed in insertion
//   order, an erase moves the last one into the hole (swap and pop);
// - storages are looked up by component type; `find` never creates one and
//   answers null for a type no one has created yet (read as empty), and
//   `clear` empties the storages from the last created to the first.
//
// The owning group of the graph (nodes with a `Parent` packed at the front
// of the entity storage and of the `Parent` storage, in the same order) is
// kept by the graph itself through `swap_positions` (viz/graph.cpp).
//
// Threads: none; a registry belongs to one thread at a time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/contract.hpp"

namespace vorlan::viz {

namespace entity_bits {
inline constexpr std::uint32_t index_mask = 0xFFFFFu;
inline constexpr std::uint32_t version_shift = 20;
inline constexpr std::uint32_t version_mask = 0xFFFu;
/// The last version an identifier takes before wrapping to 0.
inline constexpr std::uint32_t max_version = 4094;
inline constexpr std::uint32_t null_value = 0xFFFFFFFFu;
}  // namespace entity_bits

template <typename E>
[[nodiscard]] constexpr std::uint32_t to_integral(E entity) noexcept {
  return static_cast<std::uint32_t>(entity);
}
template <typename E>
[[nodiscard]] constexpr std::uint32_t entity_index(E entity) noexcept {
  return to_integral(entity) & entity_bits::index_mask;
}
template <typename E>
[[nodiscard]] constexpr std::uint32_t entity_version(E entity) noexcept {
  return (to_integral(entity) >> entity_bits::version_shift) & entity_bits::version_mask;
}
template <typename E>
[[nodiscard]] constexpr E make_entity(std::uint32_t index, std::uint32_t version) noexcept {
  return static_cast<E>((index & entity_bits::index_mask) |
                        ((version & entity_bits::version_mask) << entity_bits::version_shift));
}
template <typename E>
[[nodiscard]] constexpr E null_entity() noexcept {
  return static_cast<E>(entity_bits::null_value);
}
/// The identifier of the same index with the next version (wrapping after
/// 4094 to 0).
template <typename E>
[[nodiscard]] constexpr E next_version(E entity) noexcept {
  const std::uint32_t version = entity_version(entity);
  return make_entity<E>(entity_index(entity), version >= entity_bits::max_version ? 0 : version + 1);
}

namespace detail {

inline constexpr std::uint32_t no_position = 0xFFFFFFFFu;

/// The per-type number of a component type, handed out on first use.
[[nodiscard]] std::size_t next_component_type_id() noexcept;
template <typename T>
[[nodiscard]] std::size_t component_type_id() noexcept {
  static const std::size_t id = next_component_type_id();
  return id;
}

/// Index -> packed position, one flat array grown on demand.
class SparseIndex {
 public:
  [[nodiscard]] std::uint32_t get(std::uint32_t index) const noexcept {
    return index < positions_.size() ? positions_[index] : no_position;
  }
  void set(std::uint32_t index, std::uint32_t position) {
    if (index >= positions_.size()) positions_.resize(static_cast<std::size_t>(index) + 1, no_position);
    positions_[index] = position;
  }
  void reset(std::uint32_t index) noexcept {
    if (index < positions_.size()) positions_[index] = no_position;
  }
  void clear() noexcept { std::fill(positions_.begin(), positions_.end(), no_position); }

 private:
  std::vector<std::uint32_t> positions_;
};

}  // namespace detail

/// The storage every component storage of a registry derives from.
template <typename E>
class BasicStorage {
 public:
  virtual ~BasicStorage() = default;
  [[nodiscard]] std::size_t size() const noexcept { return packed_.size(); }
  [[nodiscard]] bool empty() const noexcept { return packed_.empty(); }
  /// The entities with the component, in packed order.
  [[nodiscard]] std::span<const E> entities() const noexcept { return packed_; }
  [[nodiscard]] bool contains(E entity) const noexcept {
    const std::uint32_t position = sparse_.get(entity_index(entity));
    return position != detail::no_position && packed_[position] == entity;
  }
  /// Packed position of an entity that has the component.
  [[nodiscard]] std::size_t position(E entity) const noexcept { return sparse_.get(entity_index(entity)); }
  /// Removes the component when present; answers whether it was.
  virtual bool remove(E entity) = 0;
  virtual void clear() noexcept = 0;
  /// Exchanges the packed positions of two entries.
  virtual void swap_positions(std::size_t a, std::size_t b) noexcept = 0;

 protected:
  std::vector<E> packed_;
  detail::SparseIndex sparse_;
};

/// A component storage: components packed beside their entities.
template <typename E, typename T>
class Storage final : public BasicStorage<E> {
 public:
  /// The component of an entity that has one, else null.
  [[nodiscard]] T* find(E entity) noexcept {
    return this->contains(entity) ? &values_[this->sparse_.get(entity_index(entity))] : nullptr;
  }
  [[nodiscard]] const T* find(E entity) const noexcept {
    return this->contains(entity) ? &values_[this->sparse_.get(entity_index(entity))] : nullptr;
  }
  /// The component of an entity that has one (a contract failure otherwise).
  [[nodiscard]] T& get(E entity) noexcept {
    T* value = find(entity);
    VORLAN_PRECONDITION(value != nullptr);
    return *value;
  }
  [[nodiscard]] std::span<T> values() noexcept { return values_; }
  [[nodiscard]] std::span<const T> values() const noexcept { return values_; }

  /// Attaches a component (an entity that has one already is a contract
  /// failure). Strong guarantee: a throwing construction changes nothing.
  template <typename... Args>
  T& emplace(E entity, Args&&... args) {
    VORLAN_PRECONDITION(!this->contains(entity));
    values_.emplace_back(std::forward<Args>(args)...);
    try {
      this->packed_.push_back(entity);
    } catch (...) {
      values_.pop_back();
      throw;
    }
    this->sparse_.set(entity_index(entity), static_cast<std::uint32_t>(this->packed_.size() - 1));
    return values_.back();
  }
  /// Attaches or replaces.
  template <typename... Args>
  T& emplace_or_replace(E entity, Args&&... args) {
    if (T* value = find(entity)) return *value = T(std::forward<Args>(args)...);
    return emplace(entity, std::forward<Args>(args)...);
  }

  bool remove(E entity) override {
    if (!this->contains(entity)) return false;
    const std::size_t position = this->sparse_.get(entity_index(entity));
    const std::size_t last = this->packed_.size() - 1;
    if (position != last) swap_positions(position, last);
    this->sparse_.reset(entity_index(entity));
    this->packed_.pop_back();
    values_.pop_back();
    return true;
  }
  void clear() noexcept override {
    for (E entity : this->packed_) this->sparse_.reset(entity_index(entity));
    this->packed_.clear();
    values_.clear();
  }
  void swap_positions(std::size_t a, std::size_t b) noexcept override {
    using std::swap;
    swap(this->packed_[a], this->packed_[b]);
    swap(values_[a], values_[b]);
    this->sparse_.set(entity_index(this->packed_[a]), static_cast<std::uint32_t>(a));
    this->sparse_.set(entity_index(this->packed_[b]), static_cast<std::uint32_t>(b));
  }

 private:
  std::vector<T> values_;
};

/// The entity storage and the component storages of one entity type.
template <typename E>
class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  /// A new entity: the first released slot's identifier when there is one
  /// (its version already bumped), else a fresh index.
  E create() {
    if (live_ < packed_.size()) {
      const E entity = packed_[live_];
      ++live_;
      return entity;
    }
    const auto index = static_cast<std::uint32_t>(packed_.size());
    VORLAN_PRECONDITION_FMT(index < entity_bits::index_mask, "{} < {}", index, entity_bits::index_mask);
    const E entity = make_entity<E>(index, 0);
    packed_.push_back(entity);
    sparse_.set(index, index);
    ++live_;
    return entity;
  }
  /// Releases a live entity without components (the callers remove those
  /// first): its slot moves behind the live range with the next version,
  /// and the last live entity takes its position.
  void release(E entity) {
    VORLAN_PRECONDITION(valid(entity));
    const std::uint32_t position = sparse_.get(entity_index(entity));
    const std::size_t last = live_ - 1;
    if (position != last) swap_positions(position, last);
    packed_[last] = next_version(entity);
    --live_;
  }
  /// Removes every component of the entity, then releases it.
  void destroy(E entity) {
    for (auto& storage : storages_) {
      if (storage) storage->remove(entity);
    }
    release(entity);
  }
  [[nodiscard]] bool valid(E entity) const noexcept {
    const std::uint32_t position = sparse_.get(entity_index(entity));
    return position != detail::no_position && position < live_ && packed_[position] == entity;
  }
  /// Live entities at positions [0, live_count()), then released ones.
  [[nodiscard]] std::span<const E> packed() const noexcept { return packed_; }
  [[nodiscard]] std::size_t live_count() const noexcept { return live_; }
  [[nodiscard]] std::size_t position(E entity) const noexcept { return sparse_.get(entity_index(entity)); }
  /// Exchanges two positions of the entity storage.
  void swap_positions(std::size_t a, std::size_t b) noexcept {
    std::swap(packed_[a], packed_[b]);
    sparse_.set(entity_index(packed_[a]), static_cast<std::uint32_t>(a));
    sparse_.set(entity_index(packed_[b]), static_cast<std::uint32_t>(b));
  }

  /// The storage of T, created on first use.
  template <typename T>
  Storage<E, T>& storage() {
    const std::size_t id = detail::component_type_id<T>();
    if (id >= by_type_.size()) by_type_.resize(id + 1, nullptr);
    if (by_type_[id] == nullptr) {
      storages_.push_back(std::make_unique<Storage<E, T>>());
      by_type_[id] = storages_.back().get();
    }
    return static_cast<Storage<E, T>&>(*by_type_[id]);
  }
  /// The storage of T, or null when none was created.
  template <typename T>
  [[nodiscard]] Storage<E, T>* find() const noexcept {
    const std::size_t id = detail::component_type_id<T>();
    return id < by_type_.size() ? static_cast<Storage<E, T>*>(by_type_[id]) : nullptr;
  }

  /// Empties every storage (last created first), then releases every live
  /// entity in place: the released slots keep their order and are recycled
  /// from position 0 on, each with its next version.
  void clear() noexcept {
    for (auto it = storages_.rbegin(); it != storages_.rend(); ++it) (*it)->clear();
    for (std::size_t i = 0; i < live_; ++i) packed_[i] = next_version(packed_[i]);
    live_ = 0;
  }

 private:
  std::vector<E> packed_;
  detail::SparseIndex sparse_;
  std::size_t live_ = 0;
  std::vector<std::unique_ptr<BasicStorage<E>>> storages_;  // creation order
  std::vector<BasicStorage<E>*> by_type_;
};

}  // namespace vorlan::viz
