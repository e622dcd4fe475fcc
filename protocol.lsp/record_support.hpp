// What the generated LSP records need beside the standard library: the two
// map types, destruction of records that hold themselves without recursion,
// the mark of unions whose conversion is written by hand, and the keys that
// select a union's alternative.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <boost/url/url.hpp>

#include "core/url_hash.hpp"

namespace vorlan::protocol::lsp {

/// A map keyed by document URL ("changes" of a workspace edit, the related
/// documents of a diagnostic report). Keys hash and compare as the rest of
/// the program does (core/url_hash.hpp): two spellings of one document are
/// one key. Entries live on the general heap.
template <typename Value>
using UrlMap = boost::unordered_flat_map<boost::urls::url, Value, UrlHash, UrlEqual>;

/// Transparent hash of the string keys of StringMap.
struct StringKeyHash {
  using is_transparent = void;

  [[nodiscard]] std::size_t operator()(std::string_view key) const noexcept {
    return std::hash<std::string_view>{}(key);
  }
};

/// Transparent equality of the string keys of StringMap.
struct StringKeyEqual {
  using is_transparent = void;

  [[nodiscard]] bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

/// A map keyed by a string (the change annotations of a workspace edit).
template <typename Value>
using StringMap = boost::unordered_flat_map<std::pmr::string, Value, StringKeyHash, StringKeyEqual>;

namespace detail {

/// Unions whose JSON conversion is written by hand (the generated
/// conversions call its tag_invoke pair instead of trying the alternatives
/// in order); specialised to true by the generated declarations.
template <typename Union>
inline constexpr bool has_own_conversion = false;

/// A rule that picks one alternative of a union before the others are tried
/// in order: when an object has every one of `keys` (present and not null),
/// alternative `alternative` (its index in the variant) is read, and its
/// result, success or error, is the union's.
struct SelectingKeys {
  std::size_t alternative = 0;
  std::span<const std::string_view> keys;
};

/// The rules of a union, checked in order. Specialised by the generated
/// records for every union whose record alternatives differ only by
/// required keys (an AnnotatedTextEdit also reads as a TextEdit, so
/// "annotationId" must pick it first); empty for the others.
template <typename Union>
inline constexpr std::span<const SelectingKeys> selecting_keys{};

/// Releases a chain of boxed links (each record owning the next through
/// `link`) one level at a time, so that a chain of any length is destroyed
/// without recursion. Leaves `head` empty.
template <typename Record>
void dismantle_links(std::optional<std::unique_ptr<Record>>& head,
                     std::optional<std::unique_ptr<Record>> Record::*link) noexcept {
  std::unique_ptr<Record> next = head ? std::move(*head) : nullptr;
  head.reset();
  while (next != nullptr) {
    // Detach the rest of the chain before `next` dies, so its destructor
    // finds nothing to release.
    std::unique_ptr<Record> rest = ((*next).*link) ? std::move(*((*next).*link)) : nullptr;
    ((*next).*link).reset();
    next = std::move(rest);
  }
}

/// Releases a tree of records (each holding its children in `children`)
/// one level at a time, so that a tree of any depth is destroyed without
/// recursion. Leaves `root` engaged and empty if it was engaged.
template <typename Record>
void dismantle_children(std::optional<std::pmr::vector<Record>>& root,
                        std::optional<std::pmr::vector<Record>> Record::*children) noexcept {
  if (!root || root->empty()) return;
  std::vector<std::pmr::vector<Record>> levels;
  levels.push_back(std::move(*root));
  while (!levels.empty()) {
    std::pmr::vector<Record> level = std::move(levels.back());
    levels.pop_back();
    for (Record& child : level) {
      auto& grandchildren = child.*children;
      if (grandchildren && !grandchildren->empty()) levels.push_back(std::move(*grandchildren));
    }
    // `level` dies here; its records hold no children any more.
  }
}

}  // namespace detail
}  // namespace vorlan::protocol::lsp
