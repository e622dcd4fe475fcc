// The languages of a server and their services. A single registry serves
// every document with its one language, whatever the language asked for; a
// multi registry answers only the exact ids it holds ("SysML" and "sysml "
// are no language) and keeps a default entry for items that carry no
// language. Read-only once built; lookups allocate nothing.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/contract.hpp"
#include "core/string_id.hpp"
#include "languageserver/language_services.hpp"

namespace vorlan {

/// A language's id and its file extensions (without the full stop).
struct LanguageMetadata {
  StringID identifier;
  std::vector<std::string> extensions;
};

template <typename T>
class BasicServiceRegistry {
 public:
  struct Entry {
    LanguageMetadata metadata;
    LanguageServerServices<T> services;
  };

  virtual ~BasicServiceRegistry() = default;

  /// The entry serving `language`, or null.
  [[nodiscard]] virtual const Entry* find(std::string_view language) const noexcept = 0;
  /// The index of that entry, or empty.
  [[nodiscard]] virtual std::optional<std::size_t> index_of(std::string_view language) const noexcept = 0;
  [[nodiscard]] virtual std::size_t default_index() const noexcept = 0;
  [[nodiscard]] virtual std::span<const Entry> entries() const noexcept = 0;

  /// The entry of items that name no language. A registry without entries
  /// has none (a contract failure).
  [[nodiscard]] const Entry& default_entry() const {
    const auto all = entries();
    VORLAN_PRECONDITION(default_index() < all.size());
    return all[default_index()];
  }
};

template <typename T>
class SingleServiceRegistry final : public BasicServiceRegistry<T> {
 public:
  using Entry = typename BasicServiceRegistry<T>::Entry;
  explicit SingleServiceRegistry(Entry entry) : entry_(std::move(entry)) {}

  const Entry* find(std::string_view /*language*/) const noexcept override { return &entry_; }
  std::optional<std::size_t> index_of(std::string_view /*language*/) const noexcept override { return 0; }
  std::size_t default_index() const noexcept override { return 0; }
  std::span<const Entry> entries() const noexcept override { return std::span<const Entry>(&entry_, 1); }

 private:
  Entry entry_;
};

template <typename T>
class MultiServiceRegistry final : public BasicServiceRegistry<T> {
 public:
  using Entry = typename BasicServiceRegistry<T>::Entry;

  /// `default_language` names the default entry; the first entry when it
  /// is empty or names none.
  MultiServiceRegistry(std::vector<Entry> entries, std::string_view default_language)
      : entries_(std::move(entries)) {
    if (auto index = index_of(default_language)) default_index_ = *index;
  }

  const Entry* find(std::string_view language) const noexcept override {
    const auto index = index_of(language);
    return index ? &entries_[*index] : nullptr;
  }
  // A server has a handful of languages: comparing their ids in order is
  // faster than hashing and needs no storage.
  std::optional<std::size_t> index_of(std::string_view language) const noexcept override {
    for (std::size_t index = 0; index < entries_.size(); ++index) {
      if (entries_[index].metadata.identifier.view() == language) return index;
    }
    return std::nullopt;
  }
  std::size_t default_index() const noexcept override { return default_index_; }
  std::span<const Entry> entries() const noexcept override { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::size_t default_index_ = 0;
};

/// Collects languages and makes the registry: single for one language,
/// multi otherwise.
template <typename T>
class ServiceRegistryBuilder {
 public:
  using Entry = typename BasicServiceRegistry<T>::Entry;

  /// Throws std::runtime_error "Language {:?} has already been registered"
  /// (nothing changes then).
  ServiceRegistryBuilder& add_language(LanguageMetadata metadata, LanguageServerServices<T> services) {
    for (const Entry& entry : entries_) {
      if (entry.metadata.identifier == metadata.identifier) {
        throw std::runtime_error(
            fmt::format("Language {:?} has already been registered", metadata.identifier.view()));
      }
    }
    entries_.push_back(Entry{std::move(metadata), std::move(services)});
    return *this;
  }
  ServiceRegistryBuilder& set_default_language(StringID language) {
    default_language_ = std::move(language);
    return *this;
  }
  [[nodiscard]] std::span<const Entry> entries() const noexcept { return entries_; }

  [[nodiscard]] std::shared_ptr<BasicServiceRegistry<T>> build() && {
    if (entries_.size() == 1) return std::make_shared<SingleServiceRegistry<T>>(std::move(entries_.front()));
    return std::make_shared<MultiServiceRegistry<T>>(std::move(entries_), default_language_.view());
  }

 private:
  std::vector<Entry> entries_;
  StringID default_language_;
};

using ServiceRegistry = BasicServiceRegistry<untyped_language_document_t>;

}  // namespace vorlan
