// The store of open text documents: what each operation returns, which
// events it emits in which order, URLs that differ only in their spelling,
// the lock type check and the re-entrancy check.

#include "basic_parser/documents/text_documents.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace {

using namespace vorlan;

const StringID sysml("sysml");
const StringID kerml("kerml");

// Records every event of a store as "kind url version".
class EventLog {
 public:
  explicit EventLog(const TextDocuments& store) {
    auto record = [this](std::string_view kind) {
      return [this, kind](const TextDocumentChangeEvent& event) { add(kind, event.document); };
    };
    store.on_open()->connect(record("open"));
    store.on_change()->connect(record("change"));
    store.on_close()->connect(record("close"));
    store.on_save()->connect(record("save"));
    store.on_move()->connect([this](const TextDocumentMoveEvent& event) {
      std::lock_guard lock(mutex_);
      events_.push_back(fmt::format("move {} {}", event.from.buffer(), event.to.buffer()));
      moved_ = event.document;
    });
    store.on_will_save()->connect([this](const TextDocumentWillSaveEvent& event) {
      add(fmt::format("will-save {}", static_cast<int>(event.reason)), event.document);
    });
  }

  std::vector<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
  }
  shared_text_document_t moved_;

 private:
  void add(std::string_view kind, const shared_text_document_t& document) {
    auto guard = document->lock_shared();
    std::lock_guard lock(mutex_);
    events_.push_back(fmt::format("{} {} {}", kind, guard->url().buffer(), guard->version()));
  }

  std::mutex mutex_;
  std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

PartialTextDocumentData partial(std::string_view text, std::uint64_t version) {
  return PartialTextDocumentData{version, std::pmr::string(text), nullptr};
}

TEST(TextDocuments, OpenTwiceReplacesWithoutClose) {
  const TextDocuments store = TextDocuments::create_mt();
  EventLog log(store);
  auto first = store.open(boost::urls::url("file:///a.sysml"), sysml, "part a;", 1);
  auto second = store.open(boost::urls::url("file:///a.sysml"), sysml, "part b;", 2);
  EXPECT_EQ(log.take(), (Events{"open file:///a.sysml 1", "change file:///a.sysml 1", "open file:///a.sysml 2",
                                "change file:///a.sysml 2"}));
  EXPECT_NE(first, second);
  EXPECT_EQ(store.find(boost::urls::url_view("file:///a.sysml")), second);
  EXPECT_EQ(store.size(), 1U);
}

TEST(TextDocuments, FindOrOpen) {
  const TextDocuments store = TextDocuments::create_st();
  EventLog log(store);
  int calls = 0;
  auto data = [&] {
    ++calls;
    return partial("package P;", 4);
  };
  auto [opened, is_new] = store.find_or_open(boost::urls::url_view("file:///a.kerml"), kerml, data);
  EXPECT_TRUE(is_new);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.take(), (Events{"open file:///a.kerml 4", "change file:///a.kerml 4"}));
  EXPECT_EQ(opened->unsafe_get().text(), "package P;");
  EXPECT_EQ(opened->unsafe_get().language_id(), kerml);

  // The stored language: the stored document, no call, no event.
  auto [found, found_new] = store.find_or_open(boost::urls::url_view("file:///a.kerml"), kerml, data);
  EXPECT_FALSE(found_new);
  EXPECT_EQ(found, opened);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.take().empty());

  // Another language: close the old, open and change the new.
  auto [other, other_new] = store.find_or_open(boost::urls::url_view("file:///a.kerml"), sysml,
                                               [] { return partial("part p;", 9); });
  EXPECT_TRUE(other_new);
  EXPECT_NE(other, opened);
  EXPECT_EQ(other->unsafe_get().language_id(), sysml);
  EXPECT_EQ(log.take(),
            (Events{"close file:///a.kerml 4", "open file:///a.kerml 9", "change file:///a.kerml 9"}));

  // A data function that throws opens nothing and leaves the store usable.
  EXPECT_THROW(static_cast<void>(store.find_or_open(boost::urls::url_view("file:///b.kerml"), kerml,
                                                    []() -> PartialTextDocumentData { throw std::runtime_error("x"); })),
               std::runtime_error);
  EXPECT_FALSE(store.find(boost::urls::url_view("file:///b.kerml")).has_value());
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(store.size(), 1U);
}

TEST(TextDocuments, Move) {
  const TextDocuments store = TextDocuments::create_mt();
  auto a = store.open(boost::urls::url("file:///a.sysml"), sysml, "part a;", 3);
  auto b = store.open(boost::urls::url("file:///b.sysml"), sysml, "part b;", 1);
  EventLog log(store);

  // From a URL that is not stored: nothing, the destination untouched.
  EXPECT_FALSE(store.move(boost::urls::url_view("file:///none.sysml"), boost::urls::url_view("file:///b.sysml")));
  EXPECT_EQ(store.find(boost::urls::url_view("file:///b.sysml")), b);
  EXPECT_TRUE(log.take().empty());

  // Onto an occupied URL: the occupant is replaced silently.
  auto moved = store.move(boost::urls::url_view("file:///a.sysml"), boost::urls::url_view("file:///b.sysml"));
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(log.take(), (Events{"move file:///a.sysml file:///b.sysml"}));
  EXPECT_EQ(log.moved_, *moved);
  EXPECT_EQ(store.find(boost::urls::url_view("file:///b.sysml")), *moved);
  EXPECT_FALSE(store.find(boost::urls::url_view("file:///a.sysml")).has_value());
  EXPECT_EQ(a->unsafe_get().text(), "");
  EXPECT_EQ(a->unsafe_get().line_count(), 1U);
  EXPECT_EQ(a->unsafe_get().url().buffer(), "file:///a.sysml");
  const TextDocument& now = (*moved)->unsafe_get();
  EXPECT_EQ(now.text(), "part a;");
  EXPECT_EQ(now.version(), 3U);
  EXPECT_EQ(now.language_id(), sysml);
  EXPECT_EQ(now.url().buffer(), "file:///b.sysml");
  EXPECT_EQ((*moved)->mutex().mutex_type(), typeid(std::shared_mutex));
  EXPECT_EQ(store.size(), 1U);
}

TEST(TextDocuments, ChangeContent) {
  const TextDocuments store = TextDocuments::create_st();
  auto document = store.open(boost::urls::url("file:///a.sysml"), sysml, "part a;", 1);
  EventLog log(store);

  store.change_content(boost::urls::url_view("file:///a.sysml"), std::vector<TextDocumentEditUtf8>{});
  EXPECT_EQ(document->unsafe_get().version(), 1U);
  EXPECT_TRUE(log.take().empty());

  store.change_content(boost::urls::url_view("file:///a.sysml"),
                       std::vector<TextDocumentEditUtf16>{{"b", RangeUtf16{{0, 5}, {0, 6}}}});
  EXPECT_EQ(document->unsafe_get().text(), "part b;");
  EXPECT_EQ(log.take(), (Events{"change file:///a.sysml 2"}));

  store.change_content(boost::urls::url_view("file:///a.sysml"),
                       std::vector<TextDocumentEditUtf32>{{"part c;", std::nullopt}}, 10);
  EXPECT_EQ(document->unsafe_get().text(), "part c;");
  EXPECT_EQ(log.take(), (Events{"change file:///a.sysml 10"}));

  store.change_content(boost::urls::url_view("file:///other.sysml"),
                       std::vector<TextDocumentEditUtf8>{{"x", std::nullopt}});
  EXPECT_TRUE(log.take().empty());
}

TEST(TextDocuments, Close) {
  const TextDocuments store = TextDocuments::create_st();
  auto document = store.open(boost::urls::url("file:///a.sysml"), sysml, "", 0);
  EventLog log(store);
  EXPECT_EQ(store.close(boost::urls::url_view("file:///a.sysml")), document);
  EXPECT_EQ(log.take(), (Events{"close file:///a.sysml 0"}));
  EXPECT_FALSE(store.close(boost::urls::url_view("file:///a.sysml")).has_value());
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(store.size(), 0U);
}

TEST(TextDocuments, SaveAndWillSave) {
  const TextDocuments store = TextDocuments::create_st();
  store.open(boost::urls::url("file:///a.sysml"), sysml, "part a;", 1);
  EventLog log(store);
  const boost::urls::url_view a("file:///a.sysml");
  const boost::urls::url_view absent("file:///b.sysml");

  EXPECT_TRUE(store.will_save_wait_until(a, protocol::TextDocumentSaveReason::Manual).empty());
  store.set_will_save_wait_until([](TextDocumentWillSaveEvent event) {
    std::pmr::vector<protocol::TextEdit> edits;
    edits.push_back({{{0, 0}, {0, 4}}, std::pmr::string(fmt::format("{}", static_cast<int>(event.reason)))});
    return edits;
  });
  EXPECT_TRUE(store.will_save_wait_until(absent, protocol::TextDocumentSaveReason::Manual).empty());
  const auto edits = store.will_save_wait_until(a, protocol::TextDocumentSaveReason::FocusOut);
  ASSERT_EQ(edits.size(), 1U);
  EXPECT_EQ(edits[0].newText, "3");
  EXPECT_EQ(edits[0].range, (protocol::Range{{0, 0}, {0, 4}}));

  store.will_save(a, protocol::TextDocumentSaveReason::AfterDelay);
  store.save(a);
  store.will_save(absent, protocol::TextDocumentSaveReason::Manual);
  store.save(absent);
  EXPECT_EQ(log.take(), (Events{"will-save 2 file:///a.sysml 1", "save file:///a.sysml 1"}));
}

TEST(TextDocuments, InsertOrAssign) {
  const TextDocuments store = TextDocuments::create_mt();
  EventLog log(store);
  auto document = TextDocument::create_mt(
      TextDocumentData{boost::urls::url("file:///a.sysml"), sysml, 5, std::pmr::string("part a;"), nullptr});
  EXPECT_TRUE(store.insert_or_assign(gsl::not_null<shared_text_document_t>(document)));
  EXPECT_FALSE(store.insert_or_assign(gsl::not_null<shared_text_document_t>(document)));
  EXPECT_EQ(log.take(), (Events{"open file:///a.sysml 5", "change file:///a.sysml 5", "change file:///a.sysml 5"}));
  EXPECT_EQ(store.find(boost::urls::url_view("file:///a.sysml")), document);
}

TEST(TextDocuments, InsertOrAssignOfTheOtherLockTypeDies) {
  const TextDocuments store = TextDocuments::create_mt();
  auto single = TextDocument::create_st(
      TextDocumentData{boost::urls::url("file:///a.sysml"), sysml, 0, std::pmr::string(), nullptr});
  EXPECT_DEATH(static_cast<void>(store.insert_or_assign(gsl::not_null<shared_text_document_t>(single))),
               "Precondition failed: text->mutex\\(\\).mutex_type\\(\\) == this->mutex_type\\(\\)");
}

TEST(TextDocuments, UrlsCompareAsNormalised) {
  const TextDocuments store = TextDocuments::create_st();
  auto document = store.open(boost::urls::url("file:///a.sysml"), sysml, "", 0);
  EXPECT_EQ(store.find(boost::urls::url_view("FILE:///a.sysml")), document);
  EXPECT_EQ(store.find(boost::urls::url_view("file:///%61.sysml")), document);
  EXPECT_EQ(store.find(boost::urls::url_view("file:///x/../a.sysml")), document);
  EXPECT_FALSE(store.find(boost::urls::url_view("file:///A.sysml")).has_value());
  store.open(boost::urls::url("File:///a.sysml"), sysml, "", 1);
  EXPECT_EQ(store.size(), 1U);
}

TEST(TextDocuments, Visits) {
  const TextDocuments store = TextDocuments::create_st();
  store.open(boost::urls::url("file:///a.sysml"), sysml, "a", 0);
  store.open(boost::urls::url("file:///b.sysml"), sysml, "b", 0);
  std::vector<std::string> urls;
  store.visit_urls([&](const boost::urls::url& url) { urls.emplace_back(url.buffer()); });
  std::sort(urls.begin(), urls.end());
  EXPECT_EQ(urls, (std::vector<std::string>{"file:///a.sysml", "file:///b.sysml"}));
  std::string texts;
  store.visit_documents([&](const shared_text_document_t& document) { texts += document->unsafe_get().text(); });
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, "ab");
  int pairs = 0;
  store.visit([&](const boost::urls::url& url, const shared_text_document_t& document) {
    pairs += url == document->unsafe_get().url() ? 1 : 0;
  });
  EXPECT_EQ(pairs, 2);
}

TEST(TextDocuments, CallingBackIntoTheStoreUnderItsLockDies) {
  const TextDocuments store = TextDocuments::create_mt();
  store.open(boost::urls::url("file:///a.sysml"), sysml, "a", 0);
  EXPECT_DEATH(store.visit_urls([&](const boost::urls::url& url) { static_cast<void>(store.find(url)); }),
               "reentrancy not allowed");
  EXPECT_DEATH(static_cast<void>(store.find_or_open(boost::urls::url_view("file:///b.sysml"), sysml,
                                                    [&] {
                                                      static_cast<void>(store.close(
                                                          boost::urls::url_view("file:///a.sysml")));
                                                      return partial("", 0);
                                                    })),
               "reentrancy not allowed");
  // Another store may be used from inside a visit.
  const TextDocuments other = TextDocuments::create_mt();
  store.visit_urls([&](const boost::urls::url& url) { other.open(url, sysml, "", 0); });
  EXPECT_EQ(other.size(), 1U);
}

TEST(TextDocuments, ManyThreads) {
  const TextDocuments store = TextDocuments::create_mt();
  std::atomic<int> changes{0};
  store.on_change()->connect([&](const TextDocumentChangeEvent&) { changes.fetch_add(1); });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&store, t] {
      const boost::urls::url own(fmt::format("file:///t{}.sysml", t));
      const boost::urls::url shared("file:///shared.sysml");
      for (int i = 0; i < 200; ++i) {
        store.open(own, sysml, "part a;", static_cast<std::uint64_t>(i));
        store.change_content(own, std::vector<TextDocumentEditUtf8>{{"x", RangeUtf8{{0, 0}, {0, 0}}}});
        static_cast<void>(store.find_or_open(shared, sysml, [] { return partial("part s;", 0); }));
        store.change_content(shared, std::vector<TextDocumentEditUtf8>{{"y", RangeUtf8{{0, 0}, {0, 0}}}});
        if (i % 3 == 0) static_cast<void>(store.close(shared));
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_GE(changes.load(), 4 * 200 * 2);
  EXPECT_LE(store.size(), 5U);
  auto own = store.find(boost::urls::url_view("file:///t0.sysml"));
  ASSERT_TRUE(own.has_value());
  auto guard = (*own)->lock_shared();
  EXPECT_EQ(guard->text(), "xpart a;");
}

TEST(TextDocuments, AChangeRacingAMoveIsKeptOrRefused) {
  // One thread prepends to a.sysml while another moves the document to
  // b.sysml and back. Every change that reports an event must be in the
  // text the document ends with; the others found no document.
  const TextDocuments store = TextDocuments::create_mt();
  const boost::urls::url a("file:///a.sysml");
  const boost::urls::url b("file:///b.sysml");
  store.open(a, sysml, "", 0);
  std::atomic<std::size_t> changes{0};
  store.on_change()->connect([&](const TextDocumentChangeEvent&) { changes.fetch_add(1); });
  std::atomic<bool> done{false};
  std::thread appender([&] {
    for (int i = 0; i < 20000; ++i) {
      store.change_content(a, std::vector<TextDocumentEditUtf8>{{"x", RangeUtf8{{0, 0}, {0, 0}}}});
    }
    done = true;
  });
  std::thread mover([&] {
    while (!done) {
      ASSERT_TRUE(store.move(a, b).has_value());
      ASSERT_TRUE(store.move(b, a).has_value());
    }
  });
  appender.join();
  mover.join();
  auto document = store.find(a);
  ASSERT_TRUE(document.has_value());
  EXPECT_EQ((*document)->lock_shared()->text().size(), changes.load());
}

TEST(TextDocuments, ThreadsOpeningOneUrlTogetherOpenItOnce) {
  const TextDocuments store = TextDocuments::create_mt();
  std::atomic<int> opens{0};
  std::atomic<int> made{0};
  store.on_open()->connect([&](const TextDocumentChangeEvent&) { opens.fetch_add(1); });
  const boost::urls::url url("file:///together.sysml");
  std::vector<shared_text_document_t> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    threads.emplace_back([&, t] {
      seen[t] = store
                    .find_or_open(url, sysml,
                                  [&] {
                                    made.fetch_add(1);
                                    return partial("part p;", 0);
                                  })
                    .first;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(made.load(), 1);
  EXPECT_EQ(opens.load(), 1);
  for (const auto& document : seen) EXPECT_EQ(document, seen[0]);
}

}  // namespace
