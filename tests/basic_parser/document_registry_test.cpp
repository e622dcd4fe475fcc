// The document registry: languages, creation, the two re-keying operations
// (with the mended rename and the atomic move), removal, visits, requests,
// URLs that are equal once normalised, misuse messages, re-entry and
// concurrent use.
#include <algorithm>
#include <atomic>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "basic_parser/documents/document_registry.hpp"
#include "core/url_hash.hpp"
#include "documents_support.hpp"

namespace vorlan::ast_test {
namespace {

using boost::urls::url;
using boost::urls::url_view;

std::atomic<int> constructed{0};

basic_shared_document_t construct_locked(const DocumentOptions& options) {
  constructed.fetch_add(1);
  return create_shared_document<TrackedTestDocument>(options);
}

basic_shared_document_t construct_other(const DocumentOptions& options) {
  return create_shared_document<TrackedTestDocument>(options);
}

basic_shared_document_t construct_failing(const DocumentOptions&) { throw std::runtime_error("construct failed"); }

const StringID& sysml() {
  static const StringID name("sysml");
  return name;
}

GenericDocuments make_registry() {
  return GenericDocuments(sysml(), typeid(TestDocument), typeid(std::shared_mutex), &construct_locked);
}

DocumentOptions sysml_options(std::string_view text) {
  DocumentOptions o = DocumentOptions::for_url(url(text));
  o.language = sysml();
  return o;
}

const BasicDocument* address(const std::optional<basic_shared_document_t>& document) {
  return document ? document->unsafe_get().get() : nullptr;
}
const BasicDocument* address(const basic_shared_document_t& document) { return document.unsafe_get().get(); }

std::string stored_url(const basic_shared_document_t& document) {
  return std::string(document.unsafe_get()->url().buffer());
}

template <typename F>
std::string error_of(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

TEST(DocumentRegistry, ANewRegistryIsEmpty) {
  GenericDocuments registry;
  EXPECT_FALSE(registry.get(url_view("file:///a.sysml")));
  EXPECT_FALSE(registry.contains(url_view("file:///a.sysml")));
  int calls = 0;
  registry.visit([&](const boost::urls::url_view_base&, basic_shared_document_t) { ++calls; });
  registry.visit_while([&](const boost::urls::url_view_base&, basic_shared_document_t) { return ++calls, true; });
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(registry.has_language(sysml()));
  EXPECT_FALSE(registry.language_traits_type(sysml()));
  EXPECT_TRUE(registry.all_languages_have_traits(typeid(int)));
  EXPECT_FALSE(registry.remove(url_view("file:///a.sysml")));
  EXPECT_FALSE(registry.move(url_view("file:///a.sysml"), url_view("file:///b.sysml")));
}

TEST(DocumentRegistry, ALanguageRegistersOnceWithTheSameOptions) {
  GenericDocuments registry = make_registry();
  EXPECT_NO_THROW(registry.register_language(sysml(), typeid(TestDocument), typeid(std::shared_mutex),
                                             &construct_locked));
  EXPECT_TRUE(registry.has_language(sysml()));
  EXPECT_EQ(*registry.language_traits_type(sysml()).value(), typeid(TestDocument));
  EXPECT_EQ(*registry.language_mutex_type(sysml()).value(), typeid(std::shared_mutex));
  EXPECT_TRUE(registry.all_languages_have_traits(typeid(TestDocument)));
  EXPECT_FALSE(registry.all_languages_have_traits(typeid(int)));

  struct Change {
    const std::type_info& traits;
    const std::type_info& mutex;
    GenericDocuments::Construct construct;
  };
  for (const Change& change : {Change{typeid(int), typeid(std::shared_mutex), &construct_locked},
                               Change{typeid(TestDocument), typeid(noop_mutex), &construct_locked},
                               Change{typeid(TestDocument), typeid(std::shared_mutex), &construct_other}}) {
    EXPECT_EQ(error_of([&] { registry.register_language(sysml(), change.traits, change.mutex, change.construct); }),
              "Language \"sysml\" is already registered with different options");
    EXPECT_EQ(*registry.language_traits_type(sysml()).value(), typeid(TestDocument));
    EXPECT_EQ(*registry.language_mutex_type(sysml()).value(), typeid(std::shared_mutex));
  }
  registry.register_language(StringID("kerml"), typeid(int), typeid(noop_mutex), &construct_other);
  EXPECT_FALSE(registry.all_languages_have_traits(typeid(TestDocument)));
}

TEST(DocumentRegistry, AnUnregisteredLanguageConstructsNothing) {
  GenericDocuments registry = make_registry();
  const int before = constructed.load();
  DocumentOptions options = sysml_options("file:///a.kerml");
  options.language = StringID("kerml");
  try {
    registry.find_or_create(options);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Language \"kerml\" is not registered");
  }
  EXPECT_THROW(registry.create(options), std::invalid_argument);
  EXPECT_EQ(constructed.load(), before);
  EXPECT_FALSE(registry.contains(url_view("file:///a.kerml")));
}

TEST(DocumentRegistry, FindOrCreateConstructsOnEveryCallAndRegistersOnce) {
  GenericDocuments registry = make_registry();
  const int before = constructed.load();
  auto [first, created] = registry.find_or_create(sysml_options("file:///a.sysml"));
  EXPECT_TRUE(created);
  auto [second, created_again] = registry.find_or_create(sysml_options("file:///a.sysml"));
  EXPECT_FALSE(created_again);
  EXPECT_EQ(address(first), address(second));
  EXPECT_EQ(constructed.load(), before + 2);
  // The registry's count, the two results'; the unused candidate is gone.
  EXPECT_EQ(first.unsafe_get()->use_count(), 3);
  EXPECT_EQ(address(registry.get(url_view("file:///a.sysml"))), address(first));
}

TEST(DocumentRegistry, AFailingConstructorLeavesTheRegistryUnchanged) {
  GenericDocuments registry(sysml(), typeid(TestDocument), typeid(std::shared_mutex), &construct_failing);
  EXPECT_EQ(error_of([&] { registry.create(sysml_options("file:///a.sysml")); }), "construct failed");
  EXPECT_FALSE(registry.contains(url_view("file:///a.sysml")));
}

TEST(DocumentRegistry, CreateOfATakenUrlNamesTheStoredUrl) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  EXPECT_EQ(error_of([&] { registry.create(sysml_options("file:///a.sysml")); }),
            "Document at file:///a.sysml already exists.");
  EXPECT_EQ(a.unsafe_get()->use_count(), 2);  // the registry's and ours: the candidate is gone
  // After a move the entry is keyed b, the document still says a.
  ASSERT_TRUE(registry.move(url_view("file:///a.sysml"), url_view("file:///b.sysml")));
  EXPECT_EQ(error_of([&] { registry.create(sysml_options("file:///b.sysml")); }),
            "Document at file:///a.sysml already exists.");
  EXPECT_EQ(address(registry.get(url_view("file:///b.sysml"))), address(a));
}

TEST(DocumentRegistry, UrlsEqualOnceNormalisedReachOneEntry) {
  struct Case {
    const char* entered;
    const char* looked_up;
    bool same;
  };
  const Case cases[] = {
      {"file:///w/pkg/a.sysml", "file:///w/pkg/a.sysml", true},
      {"FILE:///w/a.sysml", "file:///w/a.sysml", true},
      {"http://Example.COM/a.sysml", "HTTP://example.com/a.sysml", true},
      {"file:///w/./pkg/../a.sysml", "file:///w/a.sysml", true},
      {"file:///w/%7euser/a.sysml", "file:///w/~user/a.sysml", true},
      {"file:///w/a%2fb.sysml", "file:///w/a%2Fb.sysml", true},
      {"file:///w/A.sysml", "file:///w/a.sysml", false},  // paths keep their case
      {"file:///w/pkg/a.sysml", "file:///w/PKG/a.sysml", false},
      {"file:///w/a%2Fb.sysml", "file:///w/a/b.sysml", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entered) + " / " + c.looked_up);
    EXPECT_EQ(UrlEqual{}(url_view(c.entered), url_view(c.looked_up)), c.same);
    if (c.same) {
      EXPECT_EQ(UrlHash{}(url_view(c.entered)), UrlHash{}(url_view(c.looked_up)));
    }
    GenericDocuments registry = make_registry();
    const basic_shared_document_t document = registry.create(sysml_options(c.entered));
    EXPECT_EQ(address(registry.get(url_view(c.looked_up))), c.same ? address(document) : nullptr);
    EXPECT_EQ(registry.contains(url_view(c.looked_up)), c.same);
    const auto [found, created] = registry.find_or_create(sysml_options(c.looked_up));
    EXPECT_EQ(created, !c.same);
    // The entry keeps the spelling it was entered with.
    std::vector<std::string> keys;
    registry.visit([&](const boost::urls::url_view_base& key, basic_shared_document_t) {
      keys.emplace_back(key.buffer());
    });
    if (c.same) {
      EXPECT_EQ(keys, std::vector<std::string>{c.entered});
    }
  }
}

TEST(DocumentRegistry, MoveReKeysWithoutTouchingTheDocument) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  const basic_shared_document_t b = registry.create(sysml_options("file:///b.sysml"));

  EXPECT_FALSE(registry.move(url_view("file:///a.sysml"), url_view("file:///a.sysml")));
  EXPECT_FALSE(registry.move(url_view("file:///a.sysml"), url_view("FILE:///a.sysml")));
  EXPECT_FALSE(registry.move(url_view("file:///none.sysml"), url_view("file:///c.sysml")));
  EXPECT_FALSE(registry.contains(url_view("file:///c.sysml")));

  // `to` is taken: nothing changes, and the document was never out of the
  // registry.
  EXPECT_EQ(error_of([&] { registry.move(url_view("file:///a.sysml"), url_view("file:///b.sysml")); }),
            "Document at file:///b.sysml already exists.");
  EXPECT_EQ(address(registry.get(url_view("file:///a.sysml"))), address(a));
  EXPECT_EQ(address(registry.get(url_view("file:///b.sysml"))), address(b));
  std::vector<std::string> keys;
  registry.visit([&](const boost::urls::url_view_base& key, basic_shared_document_t) { keys.emplace_back(key.buffer()); });
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"file:///a.sysml", "file:///b.sysml"}));

  const auto moved = registry.move(url_view("file:///a.sysml"), url_view("file:///c.sysml"));
  EXPECT_EQ(address(moved), address(a));
  EXPECT_FALSE(registry.get(url_view("file:///a.sysml")));
  EXPECT_EQ(address(registry.get(url_view("file:///c.sysml"))), address(a));
  EXPECT_EQ(stored_url(a), "file:///a.sysml");
  EXPECT_EQ(a.unsafe_get()->use_count(), 3);  // registry, `a`, `moved`
}

TEST(DocumentRegistry, RenameChangesTheEntryAndTheStoredUrl) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  const basic_shared_document_t b = registry.create(sysml_options("file:///b.sysml"));

  // To the URL it is registered under: nothing to do.
  EXPECT_FALSE(registry.rename(a, url_view("file:///a.sysml")));
  EXPECT_FALSE(registry.rename(a, url_view("file:///./a.sysml")));
  EXPECT_EQ(stored_url(a), "file:///a.sysml");

  // To another document's URL: refused, nothing changes.
  EXPECT_EQ(error_of([&] { registry.rename(a, url_view("file:///b.sysml")); }),
            "Document at file:///b.sysml already exists.");
  EXPECT_EQ(address(registry.get(url_view("file:///a.sysml"))), address(a));
  EXPECT_EQ(address(registry.get(url_view("file:///b.sysml"))), address(b));
  EXPECT_EQ(stored_url(a), "file:///a.sysml");

  const auto renamed = registry.rename(a, url_view("file:///c.sysml"));
  EXPECT_EQ(address(renamed), address(a));
  EXPECT_EQ(stored_url(a), "file:///c.sysml");
  EXPECT_FALSE(registry.contains(url_view("file:///a.sysml")));
  EXPECT_EQ(address(registry.get(url_view("file:///c.sysml"))), address(a));
}

TEST(DocumentRegistry, RenameOfAnUnregisteredDocument) {
  GenericDocuments registry = make_registry();
  // Stored URL differs from `to`: registered under `to`, which it stores.
  const basic_shared_document_t loose = construct_locked(sysml_options("file:///loose.sysml"));
  EXPECT_EQ(address(registry.rename(loose, url_view("file:///to.sysml"))), address(loose));
  EXPECT_EQ(address(registry.get(url_view("file:///to.sysml"))), address(loose));
  EXPECT_EQ(stored_url(loose), "file:///to.sysml");

  // Stored URL already equals `to` (in any spelling): the new entry is the
  // one under the stored URL and must stay.
  for (const char* to : {"file:///same.sysml", "FILE:///same.sysml"}) {
    SCOPED_TRACE(to);
    GenericDocuments fresh = make_registry();
    const basic_shared_document_t same = construct_locked(sysml_options("file:///same.sysml"));
    EXPECT_EQ(address(fresh.rename(same, url_view(to))), address(same));
    EXPECT_EQ(address(fresh.get(url_view("file:///same.sysml"))), address(same));
    EXPECT_EQ(stored_url(same), to);
  }
}

TEST(DocumentRegistry, RenameLeavesAnotherDocumentUnderTheOldUrl) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  // Moved away, then a new document takes `a`'s old key.
  ASSERT_TRUE(registry.move(url_view("file:///a.sysml"), url_view("file:///moved.sysml")));
  const basic_shared_document_t other = registry.create(sysml_options("file:///a.sysml"));
  ASSERT_TRUE(registry.rename(a, url_view("file:///renamed.sysml")));
  EXPECT_EQ(address(registry.get(url_view("file:///a.sysml"))), address(other));
  EXPECT_EQ(address(registry.get(url_view("file:///renamed.sysml"))), address(a));
  // The entry `move` left under another key than the stored URL goes too.
  EXPECT_FALSE(registry.contains(url_view("file:///moved.sysml")));
}

TEST(DocumentRegistry, RenameAfterMoveRegistersTheDocumentOnce) {
  // To a new URL, and back to the stored URL the move left behind.
  for (const char* to : {"file:///renamed.sysml", "file:///a.sysml"}) {
    SCOPED_TRACE(to);
    GenericDocuments registry = make_registry();
    const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
    ASSERT_TRUE(registry.move(url_view("file:///a.sysml"), url_view("file:///moved.sysml")));
    ASSERT_TRUE(registry.rename(a, url_view(to)));
    std::vector<std::string> keys;
    registry.visit(
        [&](const boost::urls::url_view_base& key, basic_shared_document_t) { keys.emplace_back(key.buffer()); });
    EXPECT_EQ(keys, std::vector<std::string>{to});
    EXPECT_EQ(stored_url(a), to);
  }
}

TEST(DocumentRegistry, RemoveAndRemoveIf) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  int calls = 0;
  EXPECT_FALSE(registry.remove_if(url_view("file:///none.sysml"), [&](const basic_shared_document_t&) {
    return ++calls, true;
  }));
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(registry.remove_if(url_view("file:///a.sysml"), [&](const basic_shared_document_t& d) {
    EXPECT_EQ(address(d), address(a));
    return ++calls, false;
  }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(registry.contains(url_view("file:///a.sysml")));
  EXPECT_EQ(address(registry.remove_if(url_view("file:///a.sysml"),
                                       [](const basic_shared_document_t&) { return true; })),
            address(a));
  EXPECT_FALSE(registry.contains(url_view("file:///a.sysml")));
  EXPECT_EQ(a.unsafe_get()->use_count(), 1);

  registry.create(sysml_options("file:///b.sysml"));
  const auto removed = registry.remove(url_view("file:///B/../b.sysml"));
  ASSERT_TRUE(removed);
  EXPECT_EQ(stored_url(*removed), "file:///b.sysml");
  EXPECT_EQ(removed->unsafe_get()->use_count(), 1);  // only the result holds it now
  EXPECT_FALSE(registry.remove(url_view("file:///b.sysml")));
}

TEST(DocumentRegistry, VisitsSeeEveryEntryAndVisitWhileStops) {
  GenericDocuments registry = make_registry();
  for (int i = 0; i < 50; ++i) registry.create(sysml_options("file:///d" + std::to_string(i) + ".sysml"));
  std::vector<std::string> seen;
  registry.visit([&](const boost::urls::url_view_base& key, basic_shared_document_t document) {
    EXPECT_EQ(key.buffer(), stored_url(document));
    seen.emplace_back(key.buffer());
  });
  EXPECT_EQ(seen.size(), 50U);
  int calls = 0;
  registry.visit_while([&](const boost::urls::url_view_base&, basic_shared_document_t) { return ++calls, false; });
  EXPECT_EQ(calls, 1);
  calls = 0;
  registry.visit_while([&](const boost::urls::url_view_base&, basic_shared_document_t) { return ++calls < 7; });
  EXPECT_EQ(calls, 7);
}

TEST(DocumentRegistry, RequestIsReadyAtOnce) {
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  for (RequestLevel level : {RequestLevel::Syntax, RequestLevel::Semantic, RequestLevel::Validation,
                             RequestLevel::Any}) {
    auto found = registry.request(url_view("file:///a.sysml"), level);
    EXPECT_EQ(found.status(), coro::result_status::value);
    EXPECT_EQ(address(found.get()), address(a));
    auto missing = registry.as_shared()->request(url_view("file:///b.sysml"), level);
    EXPECT_EQ(missing.status(), coro::result_status::value);
    EXPECT_FALSE(missing.get());
  }
}

TEST(DocumentRegistry, RequestLevelsAndBuildStates) {
  EXPECT_EQ(required_build_state(RequestLevel::Syntax), BuildState::Parsed);
  EXPECT_EQ(required_build_state(RequestLevel::Semantic), BuildState::Built);
  EXPECT_EQ(required_build_state(RequestLevel::Validation), BuildState::Validated);
  EXPECT_EQ(static_cast<int>(required_build_state(RequestLevel::Any)), 0);
  const std::pair<BuildState, std::optional<RequestLevel>> table[] = {
      {BuildState::none, std::nullopt},
      {BuildState::Changed, std::nullopt},
      {BuildState::Parsed, RequestLevel::Syntax},
      {BuildState::Indexed, RequestLevel::Semantic},
      {BuildState::Built, RequestLevel::Semantic},
      {BuildState::Validated, RequestLevel::Validation},
  };
  for (const auto& [state, level] : table) EXPECT_EQ(satisfied_request_level(state), level);
}

TEST(DocumentRegistry, TheSharedRegistryOutlivesItsHandle) {
  std::shared_ptr<Documents<BasicDocument>> shared;
  {
    GenericDocuments registry = make_registry();
    registry.create(sysml_options("file:///a.sysml"));
    shared = registry.as_shared();
  }
  EXPECT_TRUE(shared->contains(url_view("file:///a.sysml")));
  EXPECT_TRUE(shared->has_language(sysml()));
}

using DocumentRegistryDeath = ThreadsafeDeathTest;

TEST_F(DocumentRegistryDeath, AVisitorThatCallsItsRegistryDies) {
  GenericDocuments registry = make_registry();
  registry.create(sysml_options("file:///a.sysml"));
  GenericDocuments other = make_registry();
  // Another registry may be used from a visitor.
  registry.visit([&](const boost::urls::url_view_base& key, basic_shared_document_t) {
    EXPECT_FALSE(other.contains(key));
  });
  const char* const message = "reentrancy not allowed";
  EXPECT_EXIT(registry.visit([&](const boost::urls::url_view_base& key, basic_shared_document_t) {
    (void)registry.get(key);
  }),
              ::testing::ExitedWithCode(1), message);
  EXPECT_EXIT(registry.remove_if(url_view("file:///a.sysml"),
                                 [&](const basic_shared_document_t&) {
                                   return registry.contains(url_view("file:///b.sysml"));
                                 }),
              ::testing::ExitedWithCode(1), message);
}

TEST(DocumentRegistry, AFailedMoveNeverHidesTheDocument) {
  // One thread keeps trying to move `a` onto the taken `b`; the others must
  // always find `a`'s document at `a`, and `find_or_create` there must never
  // make a second one.
  GenericDocuments registry = make_registry();
  const basic_shared_document_t a = registry.create(sysml_options("file:///a.sysml"));
  registry.create(sysml_options("file:///b.sysml"));
  std::atomic<bool> stop{false};
  std::atomic<int> misses{0};
  std::thread mover([&] {
    for (int i = 0; i < 2000; ++i) {
      try {
        registry.move(url_view("file:///a.sysml"), url_view("file:///b.sysml"));
      } catch (const std::runtime_error&) {
      }
    }
    stop.store(true);
  });
  std::vector<std::thread> readers;
  for (int t = 0; t < 3; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        if (address(registry.get(url_view("file:///a.sysml"))) != address(a)) misses.fetch_add(1);
        const auto [found, created] = registry.find_or_create(sysml_options("file:///a.sysml"));
        if (created || address(found) != address(a)) misses.fetch_add(1);
      }
    });
  }
  mover.join();
  for (auto& r : readers) r.join();
  EXPECT_EQ(misses.load(), 0);
}

}  // namespace
}  // namespace vorlan::ast_test
