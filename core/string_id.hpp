// Interned names. Every name of the model (declared and short names, property
// names, language ids, keys of name indexes) is a StringID: one pointer to an
// entry of the process-wide name pool. Equal texts share one entry, so a copy
// is one atomic increment, equality is one pointer comparison and hashing
// mixes the entry address; none of them takes a lock or reads the text.
//
// Ownership: every StringID holds one counted reference to its entry. An
// entry lives from the first intern of its text until its last reference is
// dropped. A StringID is never null: the unset name is the shared empty
// entry, which is never counted and never freed.
//
// Threads: StringIDs may be made, copied, compared and dropped on any thread.
// Interning and the final release of an entry take the mutex of the pool
// shard that holds the text; nothing else takes a lock.
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <boost/container_hash/hash_fwd.hpp>
#include <fmt/format.h>

#include "core/hash.hpp"

namespace vorlan {

namespace detail {

/// One pooled name. `refs` counts the StringIDs that point here (atomic; the
/// only field touched without its shard's mutex). `rises` counts the times
/// `refs` went from 0 to 1 (always under the mutex) minus the releases that
/// brought it back to 0 and have been handled under the mutex; the entry is
/// erased only by the release that brings `rises` to 0, so a release racing
/// with a new intern of the same text never frees an entry that is in use.
struct StringEntry {
  static constexpr std::size_t shard_count = 64;

  std::string text;
  std::atomic<std::uint32_t> refs{0};
  std::uint32_t rises = 0;
  std::uint8_t shard = 0;  // the pool shard holding the entry (fixed at insertion)
  bool immortal = false;   // the empty name: not counted, never erased
};

/// The process-wide pool. Created on first use and deliberately never
/// destroyed: StringIDs held by static or thread-local objects may be dropped
/// after every static destructor has run, and must still find the pool.
class StringPool {
 public:
  [[nodiscard]] static StringPool& instance();

  /// Finds or inserts the entry for the text and takes one reference.
  /// Throws std::bad_alloc when memory runs out; the pool stays consistent.
  [[nodiscard]] StringEntry* intern(std::string_view text);
  [[nodiscard]] StringEntry* intern(std::string&& text);

  /// Called by the StringID whose decrement brought an entry's count to 0.
  /// Takes only the mutex of the entry's shard.
  void release(StringEntry* entry) noexcept;

  [[nodiscard]] static StringEntry* empty_entry() noexcept;  // defined below

  /// Inspection for tests and diagnostics: the entry of a text if the pool
  /// holds one (takes one shard's mutex), and the number of entries held
  /// (takes each shard's mutex in turn).
  [[nodiscard]] const StringEntry* find(std::string_view text) const;
  [[nodiscard]] std::size_t size() const;
  /// How often any shard's mutex has been taken so far (no lock needed).
  [[nodiscard]] std::uint64_t locks_taken() const noexcept;

 private:
  StringPool();
  template <typename Text>
  [[nodiscard]] StringEntry* intern_in_shard(Text&& text);
  struct Impl;
  Impl* impl_;
};

/// The empty name's entry: constant-initialised and never destroyed (the
/// union's destructor does nothing), so default-constructed names are free
/// and valid at any point of the process's life, static destruction included.
union EmptyStringEntry {
  StringEntry entry;
  constexpr EmptyStringEntry() : entry{} { entry.immortal = true; }
  ~EmptyStringEntry() {}
};
inline constinit EmptyStringEntry empty_string_entry{};

inline StringEntry* StringPool::empty_entry() noexcept { return &empty_string_entry.entry; }

}  // namespace detail

class StringID {
 public:
  /// The empty name (no lock, no count).
  StringID() noexcept : entry_(detail::StringPool::empty_entry()) {}
  /// Copies exactly the given bytes (embedded NULs included) and interns them.
  explicit StringID(std::string_view text) : entry_(detail::StringPool::instance().intern(text)) {}
  /// Interns a NUL-terminated string up to its first NUL.
  explicit StringID(const char* c_str);
  /// Interns `size` bytes from `data`; a null `data` with a non-zero size is
  /// a contract failure.
  StringID(const char* data, std::size_t size);
  /// Interns the string, moving it into the pool when the text is new.
  explicit StringID(std::string&& text) : entry_(detail::StringPool::instance().intern(std::move(text))) {}

  [[nodiscard]] static StringID from_c_str(const char* c_str) { return StringID(c_str); }
  [[nodiscard]] static StringID intern(std::string&& text) { return StringID(std::move(text)); }
  /// Interns a fresh copy of the name's text: the same entry as `name`.
  [[nodiscard]] static StringID reintern(const StringID& name) { return intern(std::string(name.view())); }
  /// A new handle to the shared empty name.
  [[nodiscard]] static StringID empty() noexcept { return StringID(); }

  StringID(const StringID& other) noexcept : entry_(other.entry_) { add_ref(entry_); }
  /// The source becomes the empty name.
  StringID(StringID&& other) noexcept : entry_(std::exchange(other.entry_, detail::StringPool::empty_entry())) {}
  StringID& operator=(const StringID& other) noexcept {
    // The new reference is taken before the old one is dropped, so
    // self-assignment never frees the entry.
    detail::StringEntry* incoming = other.entry_;
    add_ref(incoming);
    drop_ref(std::exchange(entry_, incoming));
    return *this;
  }
  StringID& operator=(StringID&& other) noexcept {
    std::swap(entry_, other.entry_);
    return *this;
  }
  ~StringID() { drop_ref(entry_); }

  /// Drops this handle's reference now; the handle becomes the empty name.
  void release() noexcept { drop_ref(std::exchange(entry_, detail::StringPool::empty_entry())); }

  /// The text; valid while any handle to the entry lives.
  [[nodiscard]] const std::string& str() const noexcept { return entry_->text; }
  [[nodiscard]] std::string_view view() const noexcept { return entry_->text; }
  [[nodiscard]] const char* data() const noexcept { return entry_->text.data(); }
  [[nodiscard]] std::size_t size() const noexcept { return entry_->text.size(); }
  [[nodiscard]] bool is_empty() const noexcept { return entry_ == detail::StringPool::empty_entry(); }
  /// The pooled entry: the identity of the name.
  [[nodiscard]] const detail::StringEntry* get() const noexcept { return entry_; }

  friend bool operator==(const StringID& a, const StringID& b) noexcept { return a.entry_ == b.entry_; }
  /// Bytewise comparison with a text.
  friend bool operator==(const StringID& a, std::string_view b) noexcept { return a.view() == b; }
  /// Orders by entry address: stable within one run, unrelated to the texts.
  friend std::strong_ordering operator<=>(const StringID& a, const StringID& b) noexcept {
    return std::compare_three_way{}(a.entry_, b.entry_);
  }

  friend void swap(StringID& a, StringID& b) noexcept { std::swap(a.entry_, b.entry_); }

 private:
  static void add_ref(detail::StringEntry* e) noexcept {
    if (!e->immortal) e->refs.fetch_add(1, std::memory_order_relaxed);
  }
  static void drop_ref(detail::StringEntry* e) noexcept {
    if (e->immortal) return;
    if (e->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) detail::StringPool::instance().release(e);
  }

  detail::StringEntry* entry_;
};

/// The hash of a name: mx3 of its entry address (never the text).
[[nodiscard]] inline std::size_t hash_value(const StringID& id) noexcept {
  return static_cast<std::size_t>(detail::mx3_mix_pointer(id.get()));
}

}  // namespace vorlan

template <>
struct boost::hash<vorlan::StringID> {
  using is_avalanching = std::true_type;
  [[nodiscard]] std::size_t operator()(const vorlan::StringID& id) const noexcept { return vorlan::hash_value(id); }
};

template <>
struct std::hash<vorlan::StringID> {
  using is_avalanching = std::true_type;
  [[nodiscard]] std::size_t operator()(const vorlan::StringID& id) const noexcept { return vorlan::hash_value(id); }
};

/// A StringID formats as its text, with the string format specification.
template <>
struct fmt::formatter<vorlan::StringID> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(const vorlan::StringID& id, FormatContext& ctx) const {
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(id.data(), id.size()), ctx);
  }
};
