// Small vocabulary helpers shared by every layer: views of static text with
// the program's string hash, bases that forbid copying or moving, the
// not-null failure path, and compile-time type names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace vorlan {

namespace detail {

/// 64-bit FNV-1a over the bytes of `text`, in order. This is the program's
/// string hash: stable across runs and platforms, cheap for the short keys
/// (method names, attribute names, URLs) it is used for.
[[nodiscard]] constexpr std::uint64_t fnv1a_64(std::string_view text) noexcept {
  std::uint64_t hash = 0xcbf29ce484222325ULL;  // 14695981039346656037
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;  // 1099511628211
  }
  return hash;
}

/// The failure path of every not-null check: ends the process with
/// std::terminate. Never returns.
[[noreturn, gnu::cold]] void terminate_on_null() noexcept;

}  // namespace detail

/// A view of text with static storage duration, in practice a string literal.
/// Copying it never copies the text, so it may be kept as a map key for the
/// whole run. Construction from a literal is checked at compile time; text
/// that is static for other reasons enters through `from_static`.
class static_string_view {
 public:
  template <std::size_t N>
  consteval static_string_view(const char (&literal)[N]) noexcept  // NOLINT: implicit by design
      : data_(literal), size_(N - 1) {}

  /// The caller promises that `text` outlives every use of the view.
  [[nodiscard]] static constexpr static_string_view from_static(std::string_view text) noexcept {
    return static_string_view(text.data(), text.size());
  }

  [[nodiscard]] constexpr const char* data() const noexcept { return data_; }
  [[nodiscard]] constexpr std::size_t size() const noexcept { return size_; }
  [[nodiscard]] constexpr bool empty() const noexcept { return size_ == 0; }
  [[nodiscard]] constexpr const char* begin() const noexcept { return data_; }
  [[nodiscard]] constexpr const char* end() const noexcept { return data_ + size_; }
  [[nodiscard]] constexpr char operator[](std::size_t i) const noexcept { return data_[i]; }
  [[nodiscard]] constexpr std::string_view view() const noexcept { return {data_, size_}; }
  constexpr operator std::string_view() const noexcept { return view(); }  // NOLINT: implicit by design

  /// Equal when the lengths and the bytes are equal (never by address).
  friend constexpr bool operator==(static_string_view a, static_string_view b) noexcept {
    return a.view() == b.view();
  }
  friend constexpr auto operator<=>(static_string_view a, static_string_view b) noexcept {
    return a.view() <=> b.view();
  }

  /// Boost.Hash hook, so boost::hash agrees with std::hash.
  friend constexpr std::size_t hash_value(static_string_view s) noexcept { return detail::fnv1a_64(s.view()); }

 private:
  constexpr static_string_view(const char* data, std::size_t size) noexcept : data_(data), size_(size) {}

  const char* data_;
  std::size_t size_;
};

/// Base that makes the derived class neither copyable nor movable.
class non_movable {
 protected:
  non_movable() = default;
  ~non_movable() = default;

 public:
  non_movable(const non_movable&) = delete;
  non_movable& operator=(const non_movable&) = delete;
  non_movable(non_movable&&) = delete;
  non_movable& operator=(non_movable&&) = delete;
};

/// Base that makes the derived class move-only.
class non_copyable {
 protected:
  non_copyable() = default;
  ~non_copyable() = default;
  non_copyable(non_copyable&&) = default;
  non_copyable& operator=(non_copyable&&) = default;

 public:
  non_copyable(const non_copyable&) = delete;
  non_copyable& operator=(const non_copyable&) = delete;
};

namespace detail {

/// The text between "T = " and the closing ']' (or a ';' that starts further
/// template bindings) of a g++/clang function signature.
[[nodiscard]] constexpr std::string_view type_name_from_signature(std::string_view signature) noexcept {
  constexpr std::string_view marker = "T = ";
  auto start = signature.find(marker);
  if (start == std::string_view::npos) return signature;
  start += marker.size();
  auto stop = signature.find(';', start);
  if (stop == std::string_view::npos) stop = signature.rfind(']');
  if (stop == std::string_view::npos || stop < start) stop = signature.size();
  return signature.substr(start, stop - start);
}

/// g++ writes nested template closers as "> >"; the names we show use ">>".
/// Writes the normalised name into `out` (when not null) and returns its length.
constexpr std::size_t normalise_type_name(std::string_view name, char* out) noexcept {
  std::size_t n = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ' ' && i > 0 && name[i - 1] == '>' && i + 1 < name.size() && name[i + 1] == '>') continue;
    if (out != nullptr) out[n] = name[i];
    ++n;
  }
  return n;
}

/// The fully qualified name of `T`, cut at compile time from the compiler's
/// signature of a member of this template, for example
/// "vorlan::sysml::api::FeatureDirectionKind". The text lives in static storage.
template <typename T>
struct typename_getter {
 private:
  // No std::string_view in this signature: it would add "; std::string_view = ..."
  // after the binding of T.
  static constexpr const char* signature() noexcept { return __PRETTY_FUNCTION__; }
  static constexpr std::string_view raw() noexcept { return type_name_from_signature(signature()); }
  static constexpr std::size_t length = normalise_type_name(raw(), nullptr);
  static constexpr auto storage = [] {
    std::array<char, length + 1> text{};
    normalise_type_name(raw(), text.data());
    return text;
  }();

 public:
  [[nodiscard]] static constexpr std::string_view get() noexcept { return {storage.data(), length}; }
};

}  // namespace detail

}  // namespace vorlan

/// The program's string hash (64-bit FNV-1a). Transparent: the same hash for
/// std::string, std::string_view and string literals, so maps keyed by
/// std::string can be searched with views (with std::equal_to<void>).
template <>
struct std::hash<vorlan::static_string_view> {
  using is_transparent = void;
  [[nodiscard]] constexpr std::size_t operator()(std::string_view text) const noexcept {
    return vorlan::detail::fnv1a_64(text);
  }
  [[nodiscard]] constexpr std::size_t operator()(vorlan::static_string_view text) const noexcept {
    return vorlan::detail::fnv1a_64(text.view());
  }
  [[nodiscard]] std::size_t operator()(const std::string& text) const noexcept {
    return vorlan::detail::fnv1a_64(text);
  }
};

template <>
struct fmt::formatter<vorlan::static_string_view> : fmt::formatter<fmt::string_view> {
  template <typename FormatContext>
  auto format(vorlan::static_string_view s, FormatContext& ctx) const {
    return fmt::formatter<fmt::string_view>::format(fmt::string_view(s.data(), s.size()), ctx);
  }
};
