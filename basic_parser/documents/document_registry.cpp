#include "basic_parser/documents/document_registry.hpp"

#include <exception>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <vector>

#include <boost/unordered/unordered_flat_map.hpp>
#include <fmt/format.h>

#include "basic_parser/documents/documents_gc.hpp"
#include "core/sharded_map.hpp"
#include "core/url_hash.hpp"

namespace vorlan {

namespace {

[[noreturn]] void throw_document_exists(std::string_view url) {
  throw std::runtime_error(fmt::format("Document at {} already exists.", url));
}

}  // namespace

BuildState required_build_state(RequestLevel level) noexcept {
  switch (level) {
    case RequestLevel::Syntax: return BuildState::Parsed;
    case RequestLevel::Semantic: return BuildState::Built;
    case RequestLevel::Validation: return BuildState::Validated;
    case RequestLevel::Any: break;
  }
  return BuildState::none;
}

std::optional<RequestLevel> satisfied_request_level(BuildState state) noexcept {
  switch (state) {
    case BuildState::none:
    case BuildState::Changed: return std::nullopt;
    case BuildState::Parsed: return RequestLevel::Syntax;
    case BuildState::Indexed:
    case BuildState::Built: return RequestLevel::Semantic;
    case BuildState::Validated: return RequestLevel::Validation;
  }
  return std::nullopt;
}

/// The registry's state, shared by every copy of the handle.
struct GenericDocuments::Impl {
  /// The registration of one language.
  struct DocumentConstructor {
    Construct construct = nullptr;
    const std::type_info* traits_type = nullptr;
    /// The lock type of the documents `construct` makes.
    const std::type_info* mutex_type = nullptr;

    /// The same constructor (by address) and the same types.
    friend bool operator==(const DocumentConstructor& a, const DocumentConstructor& b) noexcept {
      return a.construct == b.construct && *a.traits_type == *b.traits_type && *a.mutex_type == *b.mutex_type;
    }
  };
  using DocumentMap = ShardedMap<boost::urls::url, basic_shared_document_t, UrlHash, UrlEqual>;
  using LanguageMap = boost::unordered_flat_map<StringID, DocumentConstructor, boost::hash<StringID>>;

  [[nodiscard]] const DocumentConstructor* find_language(const StringID& language) const noexcept {
    const auto it = languages.find(language);
    return it == languages.end() ? nullptr : &it->second;
  }

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  /// The registry is the usual last owner of its documents, and linked
  /// documents hold each other: the collector releases those that nothing
  /// else holds, so they do not outlive the registry. A failing collection
  /// (out of memory) leaves them alive, which loses nothing.
  ~Impl() {
    try {
      std::vector<basic_shared_document_t> owned;
      owned.reserve(documents.size());
      documents.cvisit_all([&](const auto& entry) { owned.push_back(entry.second); });
      documents.clear();
      static_cast<void>(collect_documents(std::move(owned)));
    } catch (...) {  // NOLINT(bugprone-empty-catch): see above
    }
  }

  DocumentMap documents;
  /// Read without a lock: filled during set-up only. Destroyed first, then
  /// the entries.
  LanguageMap languages;
};

// ---------------------------------------------------------------------------
// GenericDocuments

using DocumentMap = GenericDocuments::Impl::DocumentMap;

GenericDocuments::GenericDocuments() : impl_(std::make_shared<Impl>()) {}

GenericDocuments::GenericDocuments(StringID language, const std::type_info& traits_type,
                                   const std::type_info& mutex_type, Construct construct)
    : GenericDocuments() {
  register_language(std::move(language), traits_type, mutex_type, construct);
}

void GenericDocuments::register_language(StringID language, const std::type_info& traits_type,
                                         const std::type_info& mutex_type, Construct construct) {
  VORLAN_PRECONDITION(construct != nullptr);
  const Impl::DocumentConstructor registration{construct, &traits_type, &mutex_type};
  const auto [it, inserted] = impl_->languages.try_emplace(language, registration);
  if (!inserted && !(it->second == registration)) {
    throw std::runtime_error(
        fmt::format("Language {:?} is already registered with different options", language.view()));
  }
}

// Another handle to the same state: the registry lives while either does.
std::shared_ptr<Documents<BasicDocument>> GenericDocuments::as_shared() const {
  return std::make_shared<GenericDocuments>(*this);
}

std::optional<const std::type_info*> GenericDocuments::language_traits_type(const StringID& language) const {
  const Impl::DocumentConstructor* registration = impl_->find_language(language);
  if (registration == nullptr) return std::nullopt;
  return registration->traits_type;
}

std::optional<const std::type_info*> GenericDocuments::language_mutex_type(const StringID& language) const {
  const Impl::DocumentConstructor* registration = impl_->find_language(language);
  if (registration == nullptr) return std::nullopt;
  return registration->mutex_type;
}

bool GenericDocuments::all_languages_have_traits(const std::type_info& traits_type) const {
  for (const auto& [name, registration] : impl_->languages) {
    if (*registration.traits_type != traits_type) return false;
  }
  return true;
}

coro::result<std::optional<basic_shared_document_t>> GenericDocuments::request(boost::urls::url_view url,
                                                                               RequestLevel /*level*/) {
  using Result = std::optional<basic_shared_document_t>;
  try {
    return coro::make_ready_result<Result>(get(url));
  } catch (...) {
    return coro::make_exceptional_result<Result>(std::current_exception());
  }
}

std::optional<basic_shared_document_t> GenericDocuments::get(const boost::urls::url_view_base& url) const {
  std::optional<basic_shared_document_t> found;
  impl_->documents.cvisit(url, [&](const DocumentMap::value_type& entry) { found.emplace(entry.second); });
  return found;
}

bool GenericDocuments::has_language(const StringID& language) const { return impl_->languages.contains(language); }

std::pair<basic_shared_document_t, bool> GenericDocuments::find_or_create(const DocumentOptions& options) {
  const Impl::DocumentConstructor* registration = impl_->find_language(options.language);
  if (registration == nullptr) {
    throw std::invalid_argument(fmt::format("Language {:?} is not registered", options.language.view()));
  }
  // Built before the map is searched; when the URL is taken, the candidate
  // is dropped here, outside every map lock, and never becomes visible.
  basic_shared_document_t candidate = registration->construct(options);
  std::optional<basic_shared_document_t> found;
  const bool inserted = impl_->documents.try_emplace_or_cvisit(
      options.url, candidate, [&](const DocumentMap::value_type& entry) { found.emplace(entry.second); });
  if (inserted) return {std::move(candidate), true};
  return {std::move(*found), false};
}

basic_shared_document_t GenericDocuments::create(const DocumentOptions& options) {
  auto [document, created] = find_or_create(options);
  if (created) return std::move(document);
  // The message names the URL stored in the existing document, which after
  // a `move` differs from the key it is found under.
  auto reader = document.lock_shared();
  throw_document_exists(reader->url().buffer());
}

std::optional<basic_shared_document_t> GenericDocuments::rename(basic_shared_document_t document,
                                                                const boost::urls::url_view_base& to) {
  const BasicDocument* self = document.unsafe_get().get();
  VORLAN_PRECONDITION(self != nullptr);
  bool same = false;
  const bool inserted = impl_->documents.try_emplace_or_cvisit(
      to, document, [&](const DocumentMap::value_type& entry) { same = entry.second.unsafe_get().get() == self; });
  if (!inserted) {
    if (same) return std::nullopt;
    throw_document_exists(to.buffer());
  }
  {
    auto writer = document.lock();
    BasicDocument& target = *writer;
    const auto holds_self = [&](const DocumentMap::value_type& entry) {
      return entry.second.unsafe_get().get() == self;
    };
    // A document whose stored URL already equals `to` is now registered
    // under exactly that entry: erasing "the entry under its old URL" would
    // erase the new one and leave it unregistered.
    std::size_t erased = 0;
    if (!UrlEqual{}(target.url(), to)) erased = impl_->documents.erase_if(target.url(), holds_self);
    // After a `move` the old entry is keyed elsewhere than the stored URL:
    // find it by its document, or the document stays registered twice. One
    // pass over the map, taken only for moved or unregistered documents.
    if (erased == 0) {
      impl_->documents.erase_if([&](const DocumentMap::value_type& entry) {
        return holds_self(entry) && !UrlEqual{}(entry.first, to);
      });
    }
    target.set_url(boost::urls::url(to));
  }
  return document;
}

std::optional<basic_shared_document_t> GenericDocuments::move(const boost::urls::url_view_base& from,
                                                              const boost::urls::url_view_base& to) {
  if (UrlEqual{}(from, to)) return std::nullopt;
  std::optional<basic_shared_document_t> moved;
  const MoveKeyResult result = impl_->documents.move_key(
      from, to, [&](const DocumentMap::value_type& entry) { moved.emplace(entry.second); });
  switch (result) {
    case MoveKeyResult::moved: return moved;
    case MoveKeyResult::taken: throw_document_exists(to.buffer());
    case MoveKeyResult::missing:
    case MoveKeyResult::same: break;
  }
  return std::nullopt;
}

bool GenericDocuments::contains(const boost::urls::url_view_base& url) const {
  return impl_->documents.contains(url);
}

std::optional<basic_shared_document_t> GenericDocuments::remove(const boost::urls::url_view_base& url) {
  return remove_if(url, [](const basic_shared_document_t&) { return true; });
}

std::optional<basic_shared_document_t> GenericDocuments::remove_if(const boost::urls::url_view_base& url,
                                                                   Predicate predicate) {
  std::optional<basic_shared_document_t> removed;
  impl_->documents.erase_if(url, [&](DocumentMap::value_type& entry) {
    if (!predicate(std::as_const(entry.second))) return false;
    removed.emplace(std::move(entry.second));  // the entry itself is destroyed after the lock
    return true;
  });
  return removed;
}

void GenericDocuments::visit(Visitor visitor) const {
  impl_->documents.cvisit_all([&](const DocumentMap::value_type& entry) { visitor(entry.first, entry.second); });
}

void GenericDocuments::visit_while(WhileVisitor visitor) const {
  impl_->documents.cvisit_while(
      [&](const DocumentMap::value_type& entry) { return visitor(entry.first, entry.second); });
}

}  // namespace vorlan
