#include "core/string_id.hpp"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include <boost/container_hash/hash.hpp>
#include <boost/unordered/unordered_flat_set.hpp>

#include "core/contract.hpp"

namespace vorlan {

namespace detail {

namespace {

// The table keys entries by their text, so a lookup by string_view needs no
// std::string. Entries are heap objects that never move: handles point at
// them while the table rehashes.
struct EntryHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return boost::hash<std::string_view>{}(text); }
  std::size_t operator()(const StringEntry* e) const noexcept { return (*this)(std::string_view(e->text)); }
};

struct EntryEqual {
  using is_transparent = void;
  static std::string_view text_of(std::string_view s) noexcept { return s; }
  static std::string_view text_of(const StringEntry* e) noexcept { return e->text; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const noexcept {
    return text_of(a) == text_of(b);
  }
};

}  // namespace

struct StringPool::Impl {
  mutable std::mutex mutex;
  boost::unordered_flat_set<StringEntry*, EntryHash, EntryEqual> entries;
  mutable std::atomic<std::uint64_t> locks{0};

  [[nodiscard]] std::unique_lock<std::mutex> lock() const {
    std::unique_lock guard(mutex);
    locks.fetch_add(1, std::memory_order_relaxed);
    return guard;
  }
};

StringPool::StringPool() : impl_(new Impl) { impl_->entries.insert(empty_entry()); }

StringPool& StringPool::instance() {
  // Never destroyed; see the class comment.
  static StringPool* const pool = new StringPool;
  return *pool;
}

namespace {

// Takes one reference on an entry found or made under the pool's mutex. A
// rise from 0 is recorded so that a release racing with this intern knows
// the entry is wanted again.
void take_under_lock(StringEntry* e) noexcept {
  if (e->immortal) return;
  if (e->refs.fetch_add(1, std::memory_order_relaxed) == 0) ++e->rises;
}

}  // namespace

StringEntry* StringPool::intern(std::string_view text) {
  const auto lock = impl_->lock();
  if (auto it = impl_->entries.find(text); it != impl_->entries.end()) {
    take_under_lock(*it);
    return *it;
  }
  auto entry = std::make_unique<StringEntry>();
  entry->text.assign(text.data(), text.size());
  impl_->entries.insert(entry.get());  // may throw; the entry is then freed
  take_under_lock(entry.get());
  return entry.release();
}

StringEntry* StringPool::intern(std::string&& text) {
  const auto lock = impl_->lock();
  if (auto it = impl_->entries.find(std::string_view(text)); it != impl_->entries.end()) {
    take_under_lock(*it);
    return *it;
  }
  auto entry = std::make_unique<StringEntry>();
  entry->text = std::move(text);
  impl_->entries.insert(entry.get());
  take_under_lock(entry.get());
  return entry.release();
}

void StringPool::release(StringEntry* entry) noexcept {
  // std::mutex::lock throws only on system errors (deadlock detection,
  // resource exhaustion); a release cannot report those, so it ends the
  // process (noexcept).
  const auto lock = impl_->lock();
  VORLAN_PRECONDITION(entry->rises > 0);
  if (--entry->rises != 0) return;  // interned again after this release's decrement
  impl_->entries.erase(entry);
  delete entry;
}

const StringEntry* StringPool::find(std::string_view text) const {
  const auto lock = impl_->lock();
  auto it = impl_->entries.find(text);
  return it == impl_->entries.end() ? nullptr : *it;
}

std::uint64_t StringPool::locks_taken() const noexcept { return impl_->locks.load(std::memory_order_relaxed); }

std::size_t StringPool::size() const {
  const auto lock = impl_->lock();
  return impl_->entries.size();
}

}  // namespace detail

StringID::StringID(const char* c_str) : StringID(std::string_view(c_str, std::strlen(c_str))) {}

StringID::StringID(const char* data, std::size_t size) : entry_(nullptr) {
  VORLAN_PRECONDITION_MSG(data != nullptr || size == 0, "Cannot intern a null pointer with a non-zero length");
  entry_ = detail::StringPool::instance().intern(std::string_view(data == nullptr ? "" : data, size));
}

}  // namespace vorlan
