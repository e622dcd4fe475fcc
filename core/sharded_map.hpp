// A concurrent hash map (and, in sharded_set.hpp, set) with the operations
// and names of Boost.Unordered's concurrent_flat_map, which the Boost we
// build with does not have: 128 shards, each an open-addressing
// `boost::unordered_flat_map` under its own `std::shared_mutex`.
//
// Access is by visitation, never by iterator or reference: an operation
// finds the key's shard, takes its lock, calls the caller's function on the
// element and releases the lock before returning.
//
// Locks. Each shard has a reader/writer lock on its own cache lines.
//   - `cvisit`, `count`, `contains`, and `visit` on a const map take the
//     shard's shared lock; `visit` on a non-const map, the insertions,
//     `erase`, `erase_if` and `insert_or_assign` take its exclusive lock. The
//     `_or_cvisit` insertions first look under the shared lock and take the
//     exclusive one only to insert.
//   - The bulk visits (`visit(first, last, f)`) sort each batch of keys by
//     shard and take every shard's lock once per batch.
//   - `visit_all`, `visit_while`, `erase_if(pred)`, `size`, `empty` and
//     `reserve` lock one shard after another; they are not snapshots: an
//     element inserted or erased meanwhile may or may not be seen.
//   - `move_key` holds the two shards' exclusive locks together, taken in
//     index order (one lock when both keys fall into one shard), so readers
//     see the element under exactly one of the two keys. It is the only
//     operation that holds two shard locks of a map.
//   - `clear`, copying and assignment are whole-map passes, atomic with
//     respect to every other operation: the pass closes the map's gate (to
//     writers for a copy, to everyone for `clear` and assignment), then
//     takes the shards' locks one after another in index order. An operation
//     that finds the gate closed once it holds its shard lock releases the
//     lock, waits for the pass to end and starts again; one that got in
//     before the gate closed finishes before the pass reaches its shard. So a
//     copy is a snapshot and a cleared map is never seen half-empty, while no
//     thread ever holds more than two shard locks of a map (thread checkers
//     cap how many locks one thread may hold; 128 at once would break them).
//     Whole-map passes of one map run one at a time.
//
// What a visitor may do. Visitors, predicates, and the hash, equality and
// element constructors run while a shard lock is held. They must not call
// any operation of the same map, on any path: on the same thread that is the
// contract failure "reentrancy not allowed" in every build (each thread keeps
// a record of the maps it is inside), never a deadlock. Calling another map
// is allowed; two maps whose visitors call each other from two threads can
// still deadlock, so keep such calls one way. A visitor must not wait for
// another thread that uses the same map either.
//
// Destruction outside the locks. Elements removed by `erase`, `erase_if`,
// `clear`, `move_key` and assignment, and values replaced by
// `insert_or_assign`, are moved out under the lock and destroyed after it is
// released (and after this thread has left the map), so their destructors
// may drop the last count on a document that calls back into the map. Only
// values that are destroyed by a visitor itself die under the lock.
//
// Sharding. A key's shard is the top 7 bits of its hash after another
// multiply-fold with a constant of its own. The shard's table places the
// element by the top bits of the hash (mixed by Boost when the hasher is not
// avalanching) and tags it with the low byte, so taking the shard from the
// raw hash would leave each shard a skewed slice; the extra mix makes the
// shard independent of both.
//
// One hash per lookup. The shard's table must hash the key again, and Boost
// 1.81 takes no precomputed hash. For keys whose hash costs something (not
// scalars, hashers not marked avalanching, such as URL and string hashes),
// the operation leaves the hash it computed in a per-thread note naming the
// key object's address and the hasher and key types, and the tables' hasher
// returns the note's value when it is asked, with that hasher, for the hash
// of that very object. The note lives until the operation returns.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <shared_mutex>
#include <source_location>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/unordered/hash_traits.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "core/contract.hpp"

namespace vorlan {

/// The outcome of `move_key(from, to)`.
enum class MoveKeyResult : std::uint8_t {
  moved,    ///< the element is now under `to`; nothing is under `from`
  missing,  ///< nothing is under `from`; nothing changed
  same,     ///< `from` and `to` are equal keys; nothing changed
  taken,    ///< another element is under `to`; nothing changed
};

namespace detail {

/// Number of shards as a power of two. 128 shards keep 8 threads that hit
/// random keys on different locks almost always (the chance that one of the
/// 7 others holds the same shard is about 1 in 18), while an empty map costs
/// 16 KiB (a shard, lock and table, fills two cache lines).
inline constexpr unsigned sharded_shard_bits = 7;

__extension__ using sharded_uint128 = unsigned __int128;

/// The shard of a hash value: the top bits of a 64x64->128 multiply folded
/// back to 64 bits (the constant differs from Boost's own mix).
[[nodiscard]] constexpr std::size_t sharded_shard_index(std::size_t hash) noexcept {
  static_assert(sizeof(std::size_t) == 8, "the shard mix assumes 64-bit hashes");
  const sharded_uint128 product = static_cast<sharded_uint128>(hash) * 0xd1b54a32d192ed03ULL;
  const auto folded = static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
  return static_cast<std::size_t>(folded >> (64 - sharded_shard_bits));
}

/// One entry of a thread's record of the maps it is inside: a stack of
/// frames that live on the stack of the operations themselves.
struct ShardedFrame {
  const void* map;
  const ShardedFrame* outer;
};

/// The innermost map operation running on this thread (constant-initialised,
/// so reading it costs one thread-local load).
inline thread_local const ShardedFrame* sharded_innermost = nullptr;

[[noreturn, gnu::cold, gnu::noinline]] inline void sharded_reentrancy_failure(const std::source_location& where) {
  contract_failed_msg("Precondition failed: the map is not already in use on this thread", where,
                      "reentrancy not allowed");
}

/// Marks this thread as inside `map` for the scope of one operation; fails
/// the contract when the thread is inside it already.
class ShardedScope {
 public:
  explicit ShardedScope(const void* map, const std::source_location& where = std::source_location::current()) noexcept
      : frame_{map, sharded_innermost} {
    for (const ShardedFrame* f = frame_.outer; f != nullptr; f = f->outer) {
      if (f->map == map) [[unlikely]]
        sharded_reentrancy_failure(where);
    }
    sharded_innermost = &frame_;
  }
  ~ShardedScope() { sharded_innermost = frame_.outer; }
  ShardedScope(const ShardedScope&) = delete;
  ShardedScope& operator=(const ShardedScope&) = delete;

 private:
  ShardedFrame frame_;
};

/// Fails the contract when this thread is inside `map` (for operations that
/// take no lock but must not run inside a visitor, like destruction).
inline void sharded_check_outside(const void* map,
                                  const std::source_location& where = std::source_location::current()) noexcept {
  for (const ShardedFrame* f = sharded_innermost; f != nullptr; f = f->outer) {
    if (f->map == map) [[unlikely]]
      sharded_reentrancy_failure(where);
  }
}

/// The hash an operation computed for the key object at `key`, with a tag
/// that names the hasher and key types (so that another table that happens
/// to hash an object at the same address, say the key's first member, is
/// never answered from the note).
struct ShardedHashNote {
  const void* key;
  const void* tag;
  std::size_t hash;
};

template <typename Hash, typename K>
inline constexpr char sharded_note_tag = 0;

inline thread_local const ShardedHashNote* sharded_hash_note = nullptr;

/// Leaves a hash note for the rest of an operation (nothing when not
/// `Active`).
template <bool Active>
class ShardedHashScope {
 public:
  template <typename Hash, typename K>
  ShardedHashScope(const Hash*, const K&, std::size_t) noexcept {}
};
template <>
class ShardedHashScope<true> {
 public:
  template <typename Hash, typename K>
  ShardedHashScope(const Hash*, const K& key, std::size_t hash) noexcept
      : note_{std::addressof(key), &sharded_note_tag<Hash, K>, hash}, outer_(sharded_hash_note) {
    sharded_hash_note = &note_;
  }
  ~ShardedHashScope() { sharded_hash_note = outer_; }
  ShardedHashScope(const ShardedHashScope&) = delete;
  ShardedHashScope& operator=(const ShardedHashScope&) = delete;

 private:
  ShardedHashNote note_;
  const ShardedHashNote* outer_;
};

template <typename Hash, typename = void>
struct ShardedTransparentTag {};
template <typename Hash>
struct ShardedTransparentTag<Hash, std::void_t<typename Hash::is_transparent>> {
  using is_transparent = void;
};
template <typename Hash, bool = boost::unordered::hash_is_avalanching<Hash>::value>
struct ShardedAvalanchingTag {};
template <typename Hash>
struct ShardedAvalanchingTag<Hash, true> {
  using is_avalanching = std::true_type;
};

/// The shards' tables' hasher: `Hash`, except that the hash of the key
/// object an operation has noted is taken from the note. Keeps `Hash`'s
/// transparency and avalanching marks, so the tables mix exactly as they
/// would with `Hash`.
template <typename Hash>
class ShardedTableHash : public ShardedTransparentTag<Hash>, public ShardedAvalanchingTag<Hash> {
 public:
  explicit ShardedTableHash(const Hash& hash) : hash_(hash) {}

  template <typename K>
  [[nodiscard]] std::size_t operator()(const K& key) const {
    const ShardedHashNote* note = sharded_hash_note;
    if (note != nullptr && note->key == static_cast<const void*>(std::addressof(key)) &&
        note->tag == &sharded_note_tag<Hash, K>) {
      return note->hash;
    }
    return hash_(key);
  }

 private:
  [[no_unique_address]] Hash hash_;
};

/// What differs between the map and the set.
template <typename Key, typename Mapped, typename Hash, typename KeyEqual, typename Allocator>
struct ShardedTraits {
  static constexpr bool is_map = true;
  using value_type = std::pair<const Key, Mapped>;
  using init_type = std::pair<Key, Mapped>;
  using table_type = boost::unordered_flat_map<Key, Mapped, ShardedTableHash<Hash>, KeyEqual, Allocator>;

  [[nodiscard]] static const Key& key_of(const value_type& v) noexcept { return v.first; }
  [[nodiscard]] static const Key& key_of(const init_type& v) noexcept { return v.first; }
  /// Moves an element out of its slot; the slot is erased right after. The
  /// const_cast is the one Boost's tables use to move keys when they grow.
  [[nodiscard]] static init_type take(value_type& v) {
    return init_type(std::move(const_cast<Key&>(v.first)), std::move(v.second));
  }
  /// Inserts the element of `from` under `to` (room is reserved).
  static auto rekey(table_type& table, Key&& to, value_type& from) {
    return table.try_emplace(std::move(to), std::move(from.second)).first;
  }
};

template <typename Key, typename Hash, typename KeyEqual, typename Allocator>
struct ShardedTraits<Key, void, Hash, KeyEqual, Allocator> {
  static constexpr bool is_map = false;
  using value_type = Key;
  using init_type = Key;
  using table_type = boost::unordered_flat_set<Key, ShardedTableHash<Hash>, KeyEqual, Allocator>;

  [[nodiscard]] static const Key& key_of(const Key& v) noexcept { return v; }
  [[nodiscard]] static init_type take(const Key& v) { return Key(std::move(const_cast<Key&>(v))); }
  static auto rekey(table_type& table, Key&& to, const Key&) { return table.emplace(std::move(to)).first; }
};

/// The shared implementation of ShardedMap (Mapped = T) and ShardedSet
/// (Mapped = void); the locking rules are those of the header comment.
template <typename Key, typename Mapped, typename Hash, typename KeyEqual, typename Allocator>
class ShardedTable {
  using Traits = ShardedTraits<Key, Mapped, Hash, KeyEqual, Allocator>;
  using table_type = typename Traits::table_type;
  static constexpr bool is_map = Traits::is_map;

 public:
  using key_type = Key;
  using value_type = typename Traits::value_type;
  using init_type = typename Traits::init_type;
  using hasher = Hash;
  using key_equal = KeyEqual;
  using allocator_type = Allocator;
  using size_type = std::size_t;

  static constexpr size_type shard_count = size_type{1} << sharded_shard_bits;

  /// Heterogeneous lookup is on when both the hasher and the equality are
  /// transparent (they declare `is_transparent`).
  static constexpr bool is_transparent = requires {
    typename Hash::is_transparent;
    typename KeyEqual::is_transparent;
  };

 private:
  /// Whether K is looked up as itself: transparent lookup and a hasher that
  /// takes K (a string literal may be ambiguous for a string hasher).
  template <typename K>
  static constexpr bool direct_lookup = is_transparent && std::is_invocable_v<const Hash&, const K&>;
  /// A key argument: a type looked up directly, or one that converts to the
  /// key type (converted once per operation).
  template <typename K>
  static constexpr bool lookup_arg = direct_lookup<K> || std::is_convertible_v<const K&, const Key&>;
  template <typename K>
  using lookup_t = std::conditional_t<direct_lookup<K>, K, Key>;

  /// A key argument that may become a stored key.
  template <typename K>
  static constexpr bool insert_arg = lookup_arg<std::remove_cvref_t<K>> && std::is_constructible_v<Key, K&&>;

  /// Whether hashes are passed to the tables in a note (see the header
  /// comment): not for scalar keys nor avalanching hashers, which are mixers
  /// cheaper than the note.
  static constexpr bool note_hashes = !std::is_scalar_v<Key> && !boost::unordered::hash_is_avalanching<Hash>::value;

 public:
  ShardedTable() : ShardedTable(0) {}
  explicit ShardedTable(size_type expected, const Hash& hash = Hash(), const KeyEqual& equal = KeyEqual(),
                        const Allocator& allocator = Allocator())
      : hash_(hash), equal_(equal), allocator_(allocator) {
    make_shards();
    if (expected != 0) reserve(expected);
  }
  explicit ShardedTable(const Allocator& allocator) : ShardedTable(0, Hash(), KeyEqual(), allocator) {}
  ShardedTable(std::initializer_list<value_type> values, size_type expected = 0, const Hash& hash = Hash(),
               const KeyEqual& equal = KeyEqual(), const Allocator& allocator = Allocator())
      : ShardedTable(std::max(expected, values.size()), hash, equal, allocator) {
    for (const value_type& v : values) insert_value(init_type(v));
  }

  /// Copies `other` as one snapshot: a whole-map pass over `other` that
  /// holds off its writers (its readers go on) while the shards are copied
  /// in index order under their shared locks.
  ShardedTable(const ShardedTable& other)
      : hash_(other.hash_),
        equal_(other.equal_),
        allocator_(std::allocator_traits<Allocator>::select_on_container_copy_construction(other.allocator_)) {
    make_shards();
    const ShardedScope scope(&other);
    const WholeMapPass pass(other, gate_writers);
    for (size_type i = 0; i < shard_count; ++i) {
      const std::shared_lock lock(other.shards_[i].mutex);
      shards_[i].table = other.shards_[i].table;
    }
  }
  /// Takes `other`'s elements in a whole-map pass that holds off every other
  /// operation on `other`, which is left empty and usable.
  ShardedTable(ShardedTable&& other) : hash_(other.hash_), equal_(other.equal_), allocator_(other.allocator_) {
    make_shards();
    const ShardedScope scope(&other);
    const WholeMapPass pass(other, gate_all);
    for (size_type i = 0; i < shard_count; ++i) {
      const std::unique_lock lock(other.shards_[i].mutex);
      shards_[i].table.swap(other.shards_[i].table);
    }
  }

  /// Copies `other` as the copy constructor does, then replaces this map's
  /// contents in a whole-map pass over this map. The two passes never
  /// overlap, so two threads assigning two maps to each other cannot
  /// deadlock. The hasher, equality and allocator are not replaced: both
  /// maps must hash alike (stateless or equal hashers).
  ShardedTable& operator=(const ShardedTable& other) {
    if (this != &other) {
      std::vector<table_type> incoming = empty_tables();
      {
        const ShardedScope scope(&other);
        const WholeMapPass pass(other, gate_writers);
        for (size_type i = 0; i < shard_count; ++i) {
          const std::shared_lock lock(other.shards_[i].mutex);
          incoming[i] = other.shards_[i].table;
        }
      }
      replace_all(incoming);
    }
    return *this;
  }
  /// As copy assignment, moving the elements out of `other` (which is left
  /// empty) in a pass that holds off every operation on `other`.
  ShardedTable& operator=(ShardedTable&& other) {
    if (this != &other) {
      std::vector<table_type> incoming = empty_tables();
      {
        const ShardedScope scope(&other);
        const WholeMapPass pass(other, gate_all);
        for (size_type i = 0; i < shard_count; ++i) {
          const std::unique_lock lock(other.shards_[i].mutex);
          incoming[i] = std::move(other.shards_[i].table);
          other.shards_[i].table.clear();
        }
      }
      replace_all(incoming);
    }
    return *this;
  }

  /// No other thread may use the map any more; destroying it from one of
  /// its own visitors is a contract failure.
  ~ShardedTable() {
    sharded_check_outside(this);
    for (size_type i = shard_count; i-- > 0;) shards_[i].~Shard();
    ::operator delete(shards_, std::align_val_t{alignof(Shard)});
  }

  [[nodiscard]] hasher hash_function() const { return hash_; }
  [[nodiscard]] key_equal key_eq() const { return equal_; }
  [[nodiscard]] allocator_type get_allocator() const { return allocator_; }

  // ---- Visits of one key ---------------------------------------------------

  /// Calls `f(value_type&)` on the element with the given key, under the
  /// shard's exclusive lock (the mapped value may be changed; for the set,
  /// see the const form). Returns the number of elements visited (0 or 1).
  template <typename K, typename F>
    requires is_map && lookup_arg<K>
  size_type visit(const K& key, F&& f) {
    return visit_one<true>(key, f);
  }
  /// Calls `f(const value_type&)` under the shard's shared lock.
  template <typename K, typename F>
    requires lookup_arg<K>
  size_type visit(const K& key, F&& f) const {
    return visit_one<false>(key, f);
  }
  template <typename K, typename F>
    requires lookup_arg<K>
  size_type cvisit(const K& key, F&& f) const {
    return visit_one<false>(key, f);
  }

  // ---- Bulk visits -----------------------------------------------------------

  /// Visits the elements of every key in [first, last) (forward iterators).
  /// Keys are taken in batches of 64; each batch is sorted by shard and each
  /// shard's lock is taken once per batch, so elements are visited in shard
  /// order, not in the order of the keys. Returns the number visited.
  template <std::forward_iterator It, typename F>
    requires is_map && lookup_arg<std::remove_cvref_t<std::iter_reference_t<It>>>
  size_type visit(It first, It last, F&& f) {
    return visit_many<true>(first, last, f);
  }
  template <std::forward_iterator It, typename F>
    requires lookup_arg<std::remove_cvref_t<std::iter_reference_t<It>>>
  size_type visit(It first, It last, F&& f) const {
    return visit_many<false>(first, last, f);
  }
  template <std::forward_iterator It, typename F>
    requires lookup_arg<std::remove_cvref_t<std::iter_reference_t<It>>>
  size_type cvisit(It first, It last, F&& f) const {
    return visit_many<false>(first, last, f);
  }

  // ---- Visits of every element ---------------------------------------------

  /// Calls `f` on every element, one shard after another (exclusive locks
  /// for the non-const map form, shared ones otherwise). Returns the number
  /// of elements visited.
  template <typename F>
    requires is_map
  size_type visit_all(F&& f) {
    return visit_each<true>(f);
  }
  template <typename F>
  size_type visit_all(F&& f) const {
    return visit_each<false>(f);
  }
  template <typename F>
  size_type cvisit_all(F&& f) const {
    return visit_each<false>(f);
  }

  /// As `visit_all`, with a visitor that returns bool: stops at the first
  /// false. Returns false when it stopped early, true when every element was
  /// visited.
  template <typename F>
    requires is_map
  bool visit_while(F&& f) {
    return visit_each_while<true>(f);
  }
  template <typename F>
  bool visit_while(F&& f) const {
    return visit_each_while<false>(f);
  }
  template <typename F>
  bool cvisit_while(F&& f) const {
    return visit_each_while<false>(f);
  }

  // ---- Queries ---------------------------------------------------------------

  template <typename K>
    requires lookup_arg<K>
  [[nodiscard]] size_type count(const K& key) const {
    auto none = [](const auto&) {};
    return visit_one<false>(key, none);
  }
  template <typename K>
    requires lookup_arg<K>
  [[nodiscard]] bool contains(const K& key) const {
    return count(key) != 0;
  }
  /// The number of elements, summed shard by shard under shared locks.
  [[nodiscard]] size_type size() const {
    const ShardedScope scope(this);
    size_type total = 0;
    for (size_type i = 0; i < shard_count; ++i) {
      const auto lock = lock_shard<false>(shards_[i]);
      total += shards_[i].table.size();
    }
    return total;
  }
  [[nodiscard]] bool empty() const {
    const ShardedScope scope(this);
    for (size_type i = 0; i < shard_count; ++i) {
      const auto lock = lock_shard<false>(shards_[i]);
      if (!shards_[i].table.empty()) return false;
    }
    return true;
  }

  // ---- Removal ---------------------------------------------------------------

  /// Erases the element with the given key. Returns the number erased (0 or 1).
  template <typename K>
    requires lookup_arg<K>
  size_type erase(const K& key) {
    auto always = [](const auto&) { return true; };
    return erase_one(key, always);
  }
  /// Erases the element with the given key when `pred(value_type&)` (for the
  /// set, `const value_type&`) returns true; the predicate runs under the
  /// shard's exclusive lock and is not called when the key is absent.
  template <typename K, typename Pred>
    requires lookup_arg<K>
  size_type erase_if(const K& key, Pred&& pred) {
    return erase_one(key, pred);
  }
  /// Erases every element for which `pred` returns true, one shard after
  /// another under exclusive locks. Returns the number erased.
  template <typename Pred>
  size_type erase_if(Pred&& pred) {
    std::vector<init_type> removed;  // destroyed after this thread has left the map
    const ShardedScope scope(this);
    for (size_type i = 0; i < shard_count; ++i) {
      Shard& shard = shards_[i];
      const auto lock = lock_shard<true>(shard);
      for (auto it = shard.table.begin(); it != shard.table.end();) {
        if (std::invoke(pred, *it)) {
          // Room first, so that a failed allocation loses no element.
          if (removed.size() == removed.capacity()) removed.reserve(2 * removed.capacity() + 8);
          removed.push_back(Traits::take(*it));
          shard.table.erase(it++);
        } else {
          ++it;
        }
      }
    }
    return removed.size();
  }

  /// Removes every element atomically: a whole-map pass swaps every shard's
  /// table with an empty one; the elements are destroyed afterwards.
  /// Capacity is not kept.
  void clear() {
    std::vector<table_type> old = empty_tables();
    replace_all(old);
  }

  /// Prepares room for `count` elements in all: each shard reserves its
  /// share plus three standard deviations of the binomial spread, so a map
  /// filled with `count` keys of a good hash rarely rehashes.
  void reserve(size_type count) {
    const double share = static_cast<double>(count) / static_cast<double>(shard_count);
    const auto per_shard = static_cast<size_type>(std::ceil(share + 3.0 * std::sqrt(share))) + 1;
    const ShardedScope scope(this);
    for (size_type i = 0; i < shard_count; ++i) {
      const auto lock = lock_shard<true>(shards_[i]);
      if (shards_[i].table.max_load() < per_shard) shards_[i].table.reserve(per_shard);
    }
  }

  // ---- Insertion by construction (exclusive lock of the key's shard) --------

  /// Constructs `init_type(args...)` (the pair `std::pair<Key, T>`, or the
  /// set's key) before any lock is taken and inserts it unless its key is
  /// present; an unused element is destroyed outside the lock. Returns true
  /// when inserted.
  template <typename... Args>
  bool emplace(Args&&... args) {
    return insert_value(make_element(std::forward<Args>(args)...));
  }
  /// `emplace_or_visit(args..., f)`: as `emplace`; when the key is present,
  /// calls `f` on the present element under the exclusive lock (the last
  /// argument is the visitor; it gets `value_type&` in a map, `const Key&`
  /// in a set).
  template <typename... ArgsAndF>
  bool emplace_or_visit(ArgsAndF&&... args_and_f) {
    return emplace_or_visit_impl<true>(std::forward<ArgsAndF>(args_and_f)...);
  }
  /// As `emplace_or_visit` with `f(const value_type&)`: a present key is
  /// found under the shared lock.
  template <typename... ArgsAndF>
  bool emplace_or_cvisit(ArgsAndF&&... args_and_f) {
    return emplace_or_visit_impl<false>(std::forward<ArgsAndF>(args_and_f)...);
  }

  // ---- Re-keying -------------------------------------------------------------

  /// Moves the element under `from` to the key `to` (an owning key made from
  /// `to` before any lock is taken), holding both shards' exclusive locks,
  /// taken in index order (one lock when both keys fall into one shard).
  /// Readers see the element under exactly one of the two keys. Nothing
  /// changes unless the result is `moved`; on `moved`, `f(value_type&)` is
  /// called on the element under its new key before the locks are released.
  /// Needs a nothrow-movable element; a table that must grow to take the
  /// element grows before anything moves, so a failed allocation changes
  /// nothing.
  template <typename K, typename KTo, typename F>
    requires lookup_arg<K> && insert_arg<KTo>
  MoveKeyResult move_key(const K& from, KTo&& to, F&& f) {
    static_assert(std::is_nothrow_move_constructible_v<init_type>, "move_key moves the element between slots");
    Key to_key(std::forward<KTo>(to));
    std::optional<Key> old_key;  // destroyed after the locks are released
    const ShardedScope scope(this);
    const lookup_t<K>& from_key = from;
    const size_type a = sharded_shard_index(hash_(from_key));
    const size_type b = sharded_shard_index(hash_(to_key));
    std::unique_lock first(shards_[std::min(a, b)].mutex, std::defer_lock);
    std::unique_lock second(shards_[std::max(a, b)].mutex, std::defer_lock);
    for (;;) {
      first.lock();
      if (a != b) second.lock();
      if (!gate_stops<true>()) [[likely]]
        break;
      if (a != b) second.unlock();
      first.unlock();
      wait_for_gate<true>();
    }
    table_type& source = shards_[a].table;
    table_type& target = shards_[b].table;
    auto it = source.find(from_key);
    if (it == source.end()) return MoveKeyResult::missing;
    if (equal_(Traits::key_of(*it), to_key)) return MoveKeyResult::same;
    if (target.contains(to_key)) return MoveKeyResult::taken;
    if (target.size() >= target.max_load()) {
      target.reserve(target.size() + 1);  // may rehash the source too
      if (a == b) it = source.find(from_key);
    }
    auto moved = Traits::rekey(target, std::move(to_key), *it);
    // The insertion may still have grown the table (a table that erased
    // lowers its own load bound below max_load()), moving every slot of a
    // shared shard: the source element is found again under its old key.
    if (a == b) it = source.find(from_key);
    old_key.emplace(std::move(const_cast<Key&>(Traits::key_of(*it))));
    source.erase(it);
    if constexpr (is_map) {
      std::invoke(f, *moved);
    } else {
      std::invoke(f, std::as_const(*moved));
    }
    return MoveKeyResult::moved;
  }
  template <typename K, typename KTo>
    requires lookup_arg<K> && insert_arg<KTo>
  MoveKeyResult move_key(const K& from, KTo&& to) {
    return move_key(from, std::forward<KTo>(to), [](const auto&) {});
  }

 protected:
  struct NoVisit {
    void operator()(const value_type&) const noexcept {}
  };

  /// Inserts `value` unless its key is present; otherwise calls `f` on the
  /// present element (exclusive access when `Exclusive`, else after a first
  /// look under the shared lock). `value` belongs to the caller, who
  /// destroys it after this returns (outside the lock) when it was not used.
  template <bool Exclusive, typename F>
  bool insert_value_or_visit(init_type&& value, F& f) {
    const ShardedScope scope(this);
    const std::size_t hash = hash_(Traits::key_of(value));
    Shard& shard = shards_[sharded_shard_index(hash)];
    const ShardedHashScope<note_hashes> note(&hash_, Traits::key_of(value), hash);
    if constexpr (!Exclusive) {
      const auto lock = lock_shard<false>(shard);
      const auto it = shard.table.find(Traits::key_of(value));
      if (it != shard.table.end()) {
        std::invoke(f, std::as_const(*it));
        return false;
      }
    }
    const auto lock = lock_shard<true>(shard);
    const auto [it, inserted] = shard.table.insert(std::move(value));
    if (!inserted) call_visitor<Exclusive>(f, *it);
    return inserted;
  }
  bool insert_value(init_type&& value) {
    NoVisit none;
    return insert_value_or_visit<true>(std::move(value), none);
  }

  /// Inserts under the key `key` (a Key, or a lookup argument when lookup is
  /// transparent) the element made by `make(table, key)`, which returns the
  /// table's (iterator, inserted) pair, unless the key is present; otherwise
  /// visits the present element as `insert_value_or_visit` does.
  template <bool Exclusive, typename K, typename F, typename Make>
  bool emplace_key_or_visit(K&& key, F& f, Make&& make) {
    const ShardedScope scope(this);
    const std::size_t hash = hash_(key);
    Shard& shard = shards_[sharded_shard_index(hash)];
    const ShardedHashScope<note_hashes> note(&hash_, key, hash);
    if constexpr (!Exclusive) {
      const auto lock = lock_shard<false>(shard);
      const auto it = shard.table.find(key);
      if (it != shard.table.end()) {
        std::invoke(f, std::as_const(*it));
        return false;
      }
    }
    const auto lock = lock_shard<true>(shard);
    if constexpr (!std::is_same_v<std::remove_cvref_t<K>, Key>) {
      // `make` builds the Key from the lookup argument only when inserting.
      const auto it = shard.table.find(key);
      if (it != shard.table.end()) {
        call_visitor<Exclusive>(f, *it);
        return false;
      }
    }
    const auto [it, inserted] = make(shard.table, std::forward<K>(key));
    if (!inserted) call_visitor<Exclusive>(f, *it);
    return inserted;
  }

  /// Runs `f(table&)` on the key's table under its exclusive lock.
  template <typename K, typename F>
  decltype(auto) with_exclusive_table(const K& key, F&& f) {
    const ShardedScope scope(this);
    const std::size_t hash = hash_(key);
    Shard& shard = shards_[sharded_shard_index(hash)];
    const ShardedHashScope<note_hashes> note(&hash_, key, hash);
    const auto lock = lock_shard<true>(shard);
    return std::invoke(f, shard.table);
  }

  template <typename K>
  static constexpr bool direct_lookup_v = direct_lookup<K>;
  template <typename K>
  static constexpr bool insert_arg_v = insert_arg<K>;

  /// `init_type(args...)` by direct initialisation (a one-argument
  /// functional cast could convert more than a constructor does).
  template <typename... Args>
  [[nodiscard]] static init_type make_element(Args&&... args) {
    init_type element(std::forward<Args>(args)...);
    return element;
  }

  template <bool Exclusive, typename... ArgsAndF>
  bool emplace_or_visit_impl(ArgsAndF&&... args_and_f) {
    return with_last_as_visitor(
        [this](auto& f, auto&&... args) {
          return insert_value_or_visit<Exclusive>(make_element(std::forward<decltype(args)>(args)...), f);
        },
        std::forward<ArgsAndF>(args_and_f)...);
  }

  /// Splits a pack whose last argument is a visitor: calls
  /// `g(visitor, rest...)`.
  template <typename G, typename... ArgsAndF>
  static decltype(auto) with_last_as_visitor(G&& g, ArgsAndF&&... args_and_f) {
    static_assert(sizeof...(ArgsAndF) >= 1, "the last argument is the visitor");
    auto refs = std::forward_as_tuple(std::forward<ArgsAndF>(args_and_f)...);
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> decltype(auto) {
      return std::invoke(g, std::get<sizeof...(ArgsAndF) - 1>(refs), std::get<I>(std::move(refs))...);
    }(std::make_index_sequence<sizeof...(ArgsAndF) - 1>{});
  }

 private:
  struct alignas(64) Shard {
    Shard(const Hash& hash, const KeyEqual& equal, const Allocator& allocator)
        : table(0, ShardedTableHash<Hash>(hash), equal, allocator) {}
    mutable std::shared_mutex mutex;
    table_type table;
  };

  template <bool Exclusive>
  using ShardLock =
      std::conditional_t<Exclusive, std::unique_lock<std::shared_mutex>, std::shared_lock<std::shared_mutex>>;

  /// Whether an operation (a writer when `Writer`) must wait for a
  /// whole-map pass.
  template <bool Writer>
  [[nodiscard]] bool gate_stops() const noexcept {
    const std::uint8_t gate = gate_.load(std::memory_order_acquire);
    return Writer ? gate != gate_open : gate == gate_all;
  }
  template <bool Writer>
  void wait_for_gate() const noexcept {
    for (std::uint8_t gate = gate_.load(std::memory_order_acquire); Writer ? gate != gate_open : gate == gate_all;
         gate = gate_.load(std::memory_order_acquire)) {
      gate_.wait(gate, std::memory_order_acquire);
    }
  }

  /// Takes a shard's lock (exclusive for a writer) and passes the gate: when
  /// a whole-map pass holds it closed, lets the lock go, waits for the pass
  /// to end and tries again.
  template <bool Exclusive>
  [[nodiscard]] ShardLock<Exclusive> lock_shard(Shard& shard) const {
    ShardLock<Exclusive> lock(shard.mutex);
    while (gate_stops<Exclusive>()) [[unlikely]] {
      lock.unlock();
      wait_for_gate<Exclusive>();
      lock.lock();
    }
    return lock;
  }

  /// One whole-map pass: serialised with the map's other passes, it closes
  /// the gate (`gate_writers` or `gate_all`) for its lifetime. The pass
  /// itself then takes the shards' locks one by one without the gate.
  class WholeMapPass {
   public:
    WholeMapPass(const ShardedTable& map, std::uint8_t gate) : map_(map), serial_(map.whole_pass_) {
      map_.gate_.store(gate, std::memory_order_release);
    }
    ~WholeMapPass() {
      map_.gate_.store(gate_open, std::memory_order_release);
      map_.gate_.notify_all();
    }
    WholeMapPass(const WholeMapPass&) = delete;
    WholeMapPass& operator=(const WholeMapPass&) = delete;

   private:
    const ShardedTable& map_;
    std::lock_guard<std::mutex> serial_;
  };

  void make_shards() {
    auto* raw = static_cast<Shard*>(::operator new(sizeof(Shard) * shard_count, std::align_val_t{alignof(Shard)}));
    size_type made = 0;
    try {
      for (; made < shard_count; ++made) new (raw + made) Shard(hash_, equal_, allocator_);
    } catch (...) {
      while (made > 0) raw[--made].~Shard();
      ::operator delete(raw, std::align_val_t{alignof(Shard)});
      throw;
    }
    shards_ = raw;
  }

  [[nodiscard]] std::vector<table_type> empty_tables() const {
    std::vector<table_type> tables;
    tables.reserve(shard_count);
    for (size_type i = 0; i < shard_count; ++i) {
      tables.emplace_back(0, ShardedTableHash<Hash>(hash_), equal_, allocator_);
    }
    return tables;
  }

  /// Swaps every shard's table with `tables[i]` under all exclusive locks;
  /// the caller destroys the old contents, now in `tables`, after return.
  void replace_all(std::vector<table_type>& tables) {
    const ShardedScope scope(this);
    const WholeMapPass pass(*this, gate_all);
    for (size_type i = 0; i < shard_count; ++i) {
      const std::unique_lock lock(shards_[i].mutex);
      shards_[i].table.swap(tables[i]);
    }
  }


  template <bool Exclusive, typename F>
  static void call_visitor(F& f, value_type& v) {
    if constexpr (Exclusive && is_map) {
      std::invoke(f, v);
    } else {
      std::invoke(f, std::as_const(v));
    }
  }
  template <bool Exclusive, typename F>
  static void call_visitor(F& f, const value_type& v) {
    std::invoke(f, v);
  }

  template <bool Exclusive, typename K, typename F>
  size_type visit_one(const K& k, F& f) const {
    const ShardedScope scope(this);
    const lookup_t<K>& key = k;
    const std::size_t hash = hash_(key);
    Shard& shard = shards_[sharded_shard_index(hash)];
    const ShardedHashScope<note_hashes> note(&hash_, key, hash);
    const auto lock = lock_shard<Exclusive>(shard);
    const auto it = shard.table.find(key);
    if (it == shard.table.end()) return 0;
    call_visitor<Exclusive>(f, const_cast<value_type&>(*it));
    return 1;
  }

  template <bool Exclusive, typename It, typename F>
  size_type visit_many(It first, It last, F& f) const {
    using K = std::remove_cvref_t<std::iter_reference_t<It>>;
    constexpr size_type batch = 64;
    static_assert(batch <= 256 && shard_count <= 256, "a batch entry packs shard and position into 16 bits");
    const ShardedScope scope(this);
    std::array<It, batch> keys{};
    std::array<std::uint16_t, batch> order{};  // shard << 8 | position in the batch
    std::array<std::size_t, batch> hashes{};
    size_type visited = 0;
    while (first != last) {
      size_type n = 0;
      for (; n < batch && first != last; ++n, ++first) {
        keys[n] = first;
        const lookup_t<K>& key = *first;
        hashes[n] = hash_(key);
        order[n] = static_cast<std::uint16_t>(sharded_shard_index(hashes[n]) << 8 | n);
      }
      std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n));
      for (size_type i = 0; i < n;) {
        const size_type shard_index = order[i] >> 8;
        Shard& shard = shards_[shard_index];
        const auto lock = lock_shard<Exclusive>(shard);
        for (; i < n && (order[i] >> 8) == shard_index; ++i) {
          const size_type position = order[i] & 0xff;
          const lookup_t<K>& key = *keys[position];
          const ShardedHashScope<note_hashes> note(&hash_, key, hashes[position]);
          const auto it = shard.table.find(key);
          if (it == shard.table.end()) continue;
          call_visitor<Exclusive>(f, const_cast<value_type&>(*it));
          ++visited;
        }
      }
    }
    return visited;
  }

  template <bool Exclusive, typename F>
  size_type visit_each(F& f) const {
    const ShardedScope scope(this);
    size_type visited = 0;
    for (size_type i = 0; i < shard_count; ++i) {
      Shard& shard = shards_[i];
      const auto lock = lock_shard<Exclusive>(shard);
      for (auto& v : shard.table) call_visitor<Exclusive>(f, const_cast<value_type&>(v));
      visited += shard.table.size();
    }
    return visited;
  }

  template <bool Exclusive, typename F>
  bool visit_each_while(F& f) const {
    const ShardedScope scope(this);
    for (size_type i = 0; i < shard_count; ++i) {
      Shard& shard = shards_[i];
      const auto lock = lock_shard<Exclusive>(shard);
      for (auto& v : shard.table) {
        bool go_on;
        if constexpr (Exclusive && is_map) {
          go_on = std::invoke(f, const_cast<value_type&>(v));
        } else {
          go_on = std::invoke(f, std::as_const(v));
        }
        if (!go_on) return false;
      }
    }
    return true;
  }

  template <typename K, typename Pred>
  size_type erase_one(const K& k, Pred& pred) {
    std::optional<init_type> removed;  // destroyed after the lock is released
    const ShardedScope scope(this);
    const lookup_t<K>& key = k;
    const std::size_t hash = hash_(key);
    Shard& shard = shards_[sharded_shard_index(hash)];
    const ShardedHashScope<note_hashes> note(&hash_, key, hash);
    const auto lock = lock_shard<true>(shard);
    const auto it = shard.table.find(key);
    if (it == shard.table.end()) return 0;
    bool erase;
    if constexpr (is_map) {
      erase = std::invoke(pred, const_cast<value_type&>(*it));
    } else {
      erase = std::invoke(pred, std::as_const(*it));
    }
    if (!erase) return 0;
    removed.emplace(Traits::take(const_cast<value_type&>(*it)));
    shard.table.erase(it);
    return 1;
  }

  static constexpr std::uint8_t gate_open = 0;     ///< no whole-map pass
  static constexpr std::uint8_t gate_writers = 1;  ///< a copy: writers wait
  static constexpr std::uint8_t gate_all = 2;      ///< clear or assignment: everyone waits

  Shard* shards_ = nullptr;
  Hash hash_;
  KeyEqual equal_;
  Allocator allocator_;
  mutable std::atomic<std::uint8_t> gate_{gate_open};
  mutable std::mutex whole_pass_;
};

}  // namespace detail

/// A concurrent map from Key to T: Boost's concurrent_flat_map interface
/// over 128 locked shards (see the top of this header for locks and
/// visitors). Elements are reached only through visitors, which receive
/// `std::pair<const Key, T>&` (exclusive access) or `const&` (shared).
template <typename Key, typename T, typename Hash = boost::hash<Key>, typename KeyEqual = std::equal_to<Key>,
          typename Allocator = std::allocator<std::pair<const Key, T>>>
class ShardedMap : public detail::ShardedTable<Key, T, Hash, KeyEqual, Allocator> {
  using Base = detail::ShardedTable<Key, T, Hash, KeyEqual, Allocator>;

 public:
  using mapped_type = T;
  using typename Base::init_type;
  using typename Base::key_type;
  using typename Base::size_type;
  using typename Base::value_type;

  using Base::Base;

  // ---- Insertion (exclusive lock of the key's shard) ------------------------

  /// Inserts unless the key is present. Returns true when inserted. (A
  /// braced pair is taken as `init_type`, as by Boost's maps.)
  bool insert(init_type&& value) { return this->insert_value(std::move(value)); }
  template <typename Ty>
    requires std::is_constructible_v<init_type, Ty&&>
  bool insert(Ty&& value) {
    return this->insert_value(Base::make_element(std::forward<Ty>(value)));
  }
  /// As `insert`; when the key is present, calls `f(value_type&)` on the
  /// present element instead (exclusive access).
  template <typename F>
  bool insert_or_visit(init_type&& value, F&& f) {
    return this->template insert_value_or_visit<true>(std::move(value), f);
  }
  template <typename Ty, typename F>
    requires std::is_constructible_v<init_type, Ty&&>
  bool insert_or_visit(Ty&& value, F&& f) {
    return this->template insert_value_or_visit<true>(Base::make_element(std::forward<Ty>(value)), f);
  }
  /// As `insert_or_visit` with `f(const value_type&)`: a present key is found
  /// under the shared lock.
  template <typename F>
  bool insert_or_cvisit(init_type&& value, F&& f) {
    return this->template insert_value_or_visit<false>(std::move(value), f);
  }
  template <typename Ty, typename F>
    requires std::is_constructible_v<init_type, Ty&&>
  bool insert_or_cvisit(Ty&& value, F&& f) {
    return this->template insert_value_or_visit<false>(Base::make_element(std::forward<Ty>(value)), f);
  }

  /// Inserts `T(args...)` under `key` unless the key is present; nothing is
  /// constructed when it is. With transparent lookup `key` may be any lookup
  /// type that constructs a Key (the Key is made only when inserting).
  /// Returns true when inserted.
  template <typename K, typename... Args>
    requires Base::template insert_arg_v<K>
  bool try_emplace(K&& key, Args&&... args) {
    typename Base::NoVisit none;
    return try_emplace_impl<true>(std::forward<K>(key), none, std::forward<Args>(args)...);
  }
  /// `try_emplace_or_visit(key, args..., f)`: as `try_emplace`; when the key
  /// is present, calls `f(value_type&)` on it (exclusive access).
  template <typename K, typename... ArgsAndF>
    requires Base::template insert_arg_v<K>
  bool try_emplace_or_visit(K&& key, ArgsAndF&&... args_and_f) {
    return Base::with_last_as_visitor(
        [&](auto& f, auto&&... args) {
          return try_emplace_impl<true>(std::forward<K>(key), f, std::forward<decltype(args)>(args)...);
        },
        std::forward<ArgsAndF>(args_and_f)...);
  }
  /// As `try_emplace_or_visit` with `f(const value_type&)`: a present key is
  /// found under the shared lock, the exclusive one is taken only to insert.
  template <typename K, typename... ArgsAndF>
    requires Base::template insert_arg_v<K>
  bool try_emplace_or_cvisit(K&& key, ArgsAndF&&... args_and_f) {
    return Base::with_last_as_visitor(
        [&](auto& f, auto&&... args) {
          return try_emplace_impl<false>(std::forward<K>(key), f, std::forward<decltype(args)>(args)...);
        },
        std::forward<ArgsAndF>(args_and_f)...);
  }

  /// Inserts `T(obj)` under `key`, or assigns it to the present element. The
  /// new value is constructed before the lock is taken and the replaced one
  /// destroyed after it is released. Returns true when inserted.
  template <typename K, typename M>
    requires Base::template insert_arg_v<K>
  bool insert_or_assign(K&& key, M&& obj) {
    T value(std::forward<M>(obj));  // after the call: the replaced value, if any
    if constexpr (std::is_same_v<std::remove_cvref_t<K>, Key>) {
      return this->with_exclusive_table(key, [&](auto& table) {
        const auto [it, inserted] = table.try_emplace(std::forward<K>(key), std::move(value));
        if (!inserted) {
          using std::swap;
          swap(it->second, value);
        }
        return inserted;
      });
    } else if constexpr (!Base::template direct_lookup_v<std::remove_cvref_t<K>>) {
      return insert_or_assign(Key(std::forward<K>(key)), std::move(value));
    } else {
      return this->with_exclusive_table(key, [&](auto& table) {
        const auto it = table.find(key);
        if (it != table.end()) {
          using std::swap;
          swap(it->second, value);
          return false;
        }
        table.emplace(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                      std::forward_as_tuple(std::move(value)));
        return true;
      });
    }
  }

 private:
  template <bool Exclusive, typename K, typename F, typename... Args>
  bool try_emplace_impl(K&& key, F& f, Args&&... args) {
    using Arg = std::remove_cvref_t<K>;
    if constexpr (!Base::template direct_lookup_v<Arg> && !std::is_same_v<Arg, Key>) {
      return try_emplace_impl<Exclusive>(Key(std::forward<K>(key)), f, std::forward<Args>(args)...);
    } else {
      return this->template emplace_key_or_visit<Exclusive>(std::forward<K>(key), f, [&](auto& table, auto&& k) {
        if constexpr (std::is_same_v<std::remove_cvref_t<K>, Key>) {
          return table.try_emplace(std::forward<decltype(k)>(k), std::forward<Args>(args)...);
        } else {
          return table.emplace(std::piecewise_construct, std::forward_as_tuple(std::forward<decltype(k)>(k)),
                               std::forward_as_tuple(std::forward<Args>(args)...));
        }
      });
    }
  }
};

/// A mapped-value argument that calls `make()` when the map constructs the
/// element from it, that is under the key's exclusive shard lock and only
/// when the key is absent: `map.try_emplace_or_visit(key,
/// MakeOnConversion{make}, f)` makes a costly value at most once per key, and
/// a second thread inserting the key waits for it and then visits it. When
/// `make` throws nothing is inserted. `make` runs under the lock, with the
/// visitor's restrictions.
template <typename F>
struct MakeOnConversion {
  F& make;
  operator std::invoke_result_t<F&>() const { return make(); }  // NOLINT(google-explicit-constructor)
};
template <typename F>
MakeOnConversion(F&) -> MakeOnConversion<F>;

/// The name the design and Boost use.
template <typename Key, typename T, typename Hash = boost::hash<Key>, typename KeyEqual = std::equal_to<Key>,
          typename Allocator = std::allocator<std::pair<const Key, T>>>
using concurrent_flat_map = ShardedMap<Key, T, Hash, KeyEqual, Allocator>;

}  // namespace vorlan
