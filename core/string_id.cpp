#include "core/string_id.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "core/contract.hpp"

namespace vorlan {

namespace detail {

namespace {

// The table keys entries by their text, so a lookup by string_view needs no
// std::string. Entries are heap objects that never move: handles point at
// them while the table rehashes.
// A text with its hash already taken: the shard is chosen by the same hash,
// so a lookup hashes the text once.
struct HashedText {
  std::string_view text;
  std::size_t hash;
};

struct EntryHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return boost::hash<std::string_view>{}(text); }
  std::size_t operator()(const HashedText& key) const noexcept { return key.hash; }
  std::size_t operator()(const StringEntry* e) const noexcept { return (*this)(std::string_view(e->text)); }
};

struct EntryEqual {
  using is_transparent = void;
  static std::string_view text_of(std::string_view s) noexcept { return s; }
  static std::string_view text_of(const HashedText& key) noexcept { return key.text; }
  static std::string_view text_of(const StringEntry* e) noexcept { return e->text; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const noexcept {
    return text_of(a) == text_of(b);
  }
};

}  // namespace

// The pool is split into shards by the text's hash, each with its own mutex
// and table, so threads interning different names rarely meet on one lock.
// An entry lives in the shard its text hashes to and records that shard, so
// a release finds it without hashing again. Each shard sits on its own cache
// lines: a shard's mutex and lock count never share a line with another's.
struct alignas(64) PoolShard {
  std::mutex mutex;
  boost::unordered_flat_set<StringEntry*, EntryHash, EntryEqual> entries;
  std::atomic<std::uint64_t> locks{0};

  [[nodiscard]] std::unique_lock<std::mutex> lock() {
    std::unique_lock guard(mutex);
    locks.fetch_add(1, std::memory_order_relaxed);
    return guard;
  }
};

struct StringPool::Impl {
  std::array<PoolShard, StringEntry::shard_count> shards;

  [[nodiscard]] static std::uint8_t shard_of(std::size_t hash) noexcept {
    // The top bits. Within a shard they are all alike, but EntryHash is not
    // marked avalanching, so the shard's table mixes the whole hash again
    // before it places an entry and the shards' tables fill evenly.
    return static_cast<std::uint8_t>(hash >> (sizeof(std::size_t) * 8 - 6));
  }
};
static_assert(StringEntry::shard_count == 64, "shard_of takes the top 6 bits of the hash");

StringPool::StringPool() : impl_(new Impl) {
  // The empty entry is immortal, so its `shard` (never read) may stay 0.
  impl_->shards[Impl::shard_of(EntryHash{}(std::string_view()))].entries.insert(empty_entry());
}

StringPool& StringPool::instance() {
  // Never destroyed; see the class comment.
  static StringPool* const pool = new StringPool;
  return *pool;
}

namespace {

// Takes one reference on an entry found or made under its shard's mutex. A
// rise from 0 is recorded so that a release racing with this intern knows
// the entry is wanted again.
void take_under_lock(StringEntry* e) noexcept {
  if (e->immortal) return;
  if (e->refs.fetch_add(1, std::memory_order_relaxed) == 0) ++e->rises;
}

}  // namespace

template <typename Text>
StringEntry* StringPool::intern_in_shard(Text&& text) {
  const std::string_view view(text);
  const std::size_t hash = EntryHash{}(view);
  const std::uint8_t index = Impl::shard_of(hash);
  PoolShard& shard = impl_->shards[index];
  const auto lock = shard.lock();
  if (auto it = shard.entries.find(HashedText{view, hash}); it != shard.entries.end()) {
    take_under_lock(*it);
    return *it;
  }
  auto entry = std::make_unique<StringEntry>();
  if constexpr (std::is_same_v<std::remove_cvref_t<Text>, std::string>) {
    entry->text = std::move(text);
  } else {
    entry->text.assign(view.data(), view.size());
  }
  entry->shard = index;
  shard.entries.insert(entry.get());  // may throw; the entry is then freed
  take_under_lock(entry.get());
  return entry.release();
}

StringEntry* StringPool::intern(std::string_view text) { return intern_in_shard(text); }

StringEntry* StringPool::intern(std::string&& text) { return intern_in_shard(std::move(text)); }

void StringPool::release(StringEntry* entry) noexcept {
  // std::mutex::lock throws only on system errors (deadlock detection,
  // resource exhaustion); a release cannot report those, so it ends the
  // process (noexcept).
  PoolShard& shard = impl_->shards[entry->shard];
  const auto lock = shard.lock();
  VORLAN_PRECONDITION(entry->rises > 0);
  if (--entry->rises != 0) return;  // interned again after this release's decrement
  shard.entries.erase(entry);
  delete entry;
}

const StringEntry* StringPool::find(std::string_view text) const {
  const std::size_t hash = EntryHash{}(text);
  PoolShard& shard = impl_->shards[Impl::shard_of(hash)];
  const auto lock = shard.lock();
  auto it = shard.entries.find(HashedText{text, hash});
  return it == shard.entries.end() ? nullptr : *it;
}

std::uint64_t StringPool::locks_taken() const noexcept {
  std::uint64_t total = 0;
  for (const PoolShard& shard : impl_->shards) total += shard.locks.load(std::memory_order_relaxed);
  return total;
}

std::size_t StringPool::size() const {
  std::size_t total = 0;
  for (PoolShard& shard : impl_->shards) {
    const auto lock = shard.lock();
    total += shard.entries.size();
  }
  return total;
}

}  // namespace detail

StringID::StringID(const char* c_str) : StringID(std::string_view(c_str, std::strlen(c_str))) {}

StringID::StringID(const char* data, std::size_t size) : entry_(nullptr) {
  VORLAN_PRECONDITION_MSG(data != nullptr || size == 0, "Cannot intern a null pointer with a non-zero length");
  entry_ = detail::StringPool::instance().intern(std::string_view(data == nullptr ? "" : data, size));
}

}  // namespace vorlan
