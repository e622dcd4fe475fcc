// The set form of the sharded concurrent map (sharded_map.hpp): Boost's
// concurrent_flat_set interface over 128 locked shards of
// `boost::unordered_flat_set`. Locks, visitors and reentrancy are as
// described at the top of sharded_map.hpp; elements are immutable, so every
// visitor receives `const Key&`, and `visit` takes the shared lock like
// `cvisit` (only the insertions' `_or_visit` forms run under the exclusive
// lock).
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/sharded_map.hpp"

namespace vorlan {

template <typename Key, typename Hash = boost::hash<Key>, typename KeyEqual = std::equal_to<Key>,
          typename Allocator = std::allocator<Key>>
class ShardedSet : public detail::ShardedTable<Key, void, Hash, KeyEqual, Allocator> {
  using Base = detail::ShardedTable<Key, void, Hash, KeyEqual, Allocator>;

 public:
  using typename Base::key_type;
  using typename Base::size_type;
  using typename Base::value_type;

  using Base::Base;

  /// Inserts `key` unless an equal element is present. With transparent
  /// lookup `key` may be any lookup type that constructs a Key (the Key is
  /// made only when inserting). Returns true when inserted.
  template <typename K>
    requires Base::template insert_arg_v<K>
  bool insert(K&& key) {
    typename Base::NoVisit none;
    return insert_impl<true>(std::forward<K>(key), none);
  }
  /// As `insert`; when an equal element is present, calls `f(const Key&)` on
  /// it under the shard's exclusive lock.
  template <typename K, typename F>
    requires Base::template insert_arg_v<K>
  bool insert_or_visit(K&& key, F&& f) {
    return insert_impl<true>(std::forward<K>(key), f);
  }
  /// As `insert_or_visit`, but a present element is found and visited under
  /// the shared lock; the exclusive one is taken only to insert.
  template <typename K, typename F>
    requires Base::template insert_arg_v<K>
  bool insert_or_cvisit(K&& key, F&& f) {
    return insert_impl<false>(std::forward<K>(key), f);
  }

 private:
  template <bool Exclusive, typename K, typename F>
  bool insert_impl(K&& key, F& f) {
    using Arg = std::remove_cvref_t<K>;
    if constexpr (!Base::template direct_lookup_v<Arg> && !std::is_same_v<Arg, Key>) {
      return insert_impl<Exclusive>(Key(std::forward<K>(key)), f);
    } else {
      return this->template emplace_key_or_visit<Exclusive>(std::forward<K>(key), f, [](auto& table, auto&& k) {
        if constexpr (std::is_same_v<std::remove_cvref_t<K>, Key>) {
          return table.insert(std::forward<decltype(k)>(k));
        } else {
          return table.emplace(std::forward<decltype(k)>(k));
        }
      });
    }
  }
};

/// The name the design and Boost use.
template <typename Key, typename Hash = boost::hash<Key>, typename KeyEqual = std::equal_to<Key>,
          typename Allocator = std::allocator<Key>>
using concurrent_flat_set = ShardedSet<Key, Hash, KeyEqual, Allocator>;

}  // namespace vorlan
