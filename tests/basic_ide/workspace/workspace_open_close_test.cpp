// Opening and closing editor documents: delayed publication, reuse of built
// documents, quick closes, kept and removed closes, moves on open.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::FixedWorkspaceDocuments;
using testing::KeepingLifecycle;
using testing::TestWorkspace;
using testing::WorkspaceSetup;

constexpr std::string_view kText = "package P { part x; }";

/// Counts the manager's four signals and keeps the move events' URLs.
struct Events {
  explicit Events(WorkspaceManager& manager) {
    connections.push_back(manager.on_opened()->connect([this](const TextDocumentChangeEvent&) { ++opened; }));
    connections.push_back(manager.on_closed()->connect([this](const TextDocumentChangeEvent&) { ++closed; }));
    connections.push_back(manager.on_removed()->connect([this](const TextDocumentChangeEvent&) { ++removed; }));
    connections.push_back(manager.on_moved()->connect([this](const TextDocumentMoveEvent& event) {
      std::lock_guard lock(mutex);
      moves.emplace_back(std::string(event.from.buffer()), std::string(event.to.buffer()));
    }));
  }
  ~Events() {
    for (auto& connection : connections) connection->disconnect();
  }
  static bool eventually(const std::atomic<int>& counter, int value, std::chrono::milliseconds timeout = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (counter.load() < value) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  std::atomic<int> opened{0};
  std::atomic<int> closed{0};
  std::atomic<int> removed{0};
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> moves;
  std::vector<Connection> connections;
};

TextDocumentData data(std::string_view url, std::string_view text, std::int64_t version = 1,
                      StringID language = sysml::sysml_language_id()) {
  TextDocumentData out;
  out.url = boost::urls::url(url);
  out.language = language;
  out.version = static_cast<std::uint64_t>(version);
  out.content = std::pmr::string(text);
  return out;
}

WorkspaceSetup keeping() {
  WorkspaceSetup setup;
  setup.write_delay = std::nullopt;
  setup.lifecycle = std::make_unique<KeepingLifecycle>();
  setup.workspace_documents = std::make_unique<FixedWorkspaceDocuments>(true);
  return setup;
}

TEST(WorkspaceOpenClose, NewDocumentIsBuiltAndPublishedAfterTheDelay) {
  WorkspaceSetup setup;
  setup.write_delay = std::nullopt;
  TestWorkspace ws(std::move(setup));
  Events events(*ws.manager);
  auto document = ws.manager->open(data("file:///gone/a.sysml", kText));
  EXPECT_EQ(ws.sink->count_containing("debug|Opened new document file:///gone/a.sysml (Project) at "), 1U);
  EXPECT_EQ(events.opened.load(), 0);
  EXPECT_TRUE(ws.manager->pending_write(*document.unsafe_get()));
  ASSERT_TRUE(Events::eventually(events.opened, 1));
  ASSERT_TRUE(ws.reporter->wait_for(1));
  EXPECT_TRUE(ws.registry->get(boost::urls::url("file:///gone/a.sysml")));
  EXPECT_EQ(TestWorkspace::text_of(document), kText);
}

TEST(WorkspaceOpenClose, ReopeningABuiltDocument) {
  WorkspaceSetup setup;
  setup.write_delay = std::nullopt;
  TestWorkspace ws(std::move(setup));
  Events events(*ws.manager);
  auto document = ws.manager->open(data("file:///gone/a.sysml", kText));
  // A request publishes the delayed open at once.
  auto waiting = ws.manager->request(boost::urls::url_view("file:///gone/a.sysml"), RequestLevel::Validation);
  EXPECT_EQ(events.opened.load(), 1);
  ASSERT_TRUE(ws.settle(waiting));
  auto wait = ws.manager->wait_version();
  ASSERT_TRUE(ws.settle(wait));
  const auto version = ws.manager->write_version();
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(events.opened.load(), 1);  // the cancelled timer published nothing more

  // Same text: published at once, nothing written.
  auto again = ws.manager->open(data("file:///gone/a.sysml", kText));
  EXPECT_EQ(again.unsafe_get().get(), document.unsafe_get().get());
  EXPECT_EQ(events.opened.load(), 2);
  EXPECT_EQ(ws.manager->write_version(), version);

  // Other text: one whole-text change with the open's version.
  ws.manager->open(data("file:///gone/a.sysml", "package Q;", 7));
  auto info = ws.manager->pending_write(*document.unsafe_get());
  ASSERT_TRUE(info);
  ASSERT_EQ(info->writes.size(), 1U);
  EXPECT_EQ(info->writes[0].text, "package Q;");
  EXPECT_EQ(info->writes[0].version, 7U);
  EXPECT_FALSE(info->writes[0].range);
}

TEST(WorkspaceOpenClose, QuickCloseUndoesTheOpen) {
  // The quick path needs the close within 2 ms of the open; a loaded machine
  // can stall between the two calls, which takes the ordinary path (the
  // document is removed at once). Such an attempt is repeated on a fresh
  // workspace rather than failing.
  bool quick = false;
  for (int attempt = 0; attempt < 20 && !quick; ++attempt) {
    WorkspaceSetup setup;
    setup.write_delay = 30s;
    TestWorkspace ws(std::move(setup));
    Events events(*ws.manager);
    auto document = ws.manager->open(data("untitled:Untitled-1", kText));
    auto closed = ws.manager->close(boost::urls::url("untitled:Untitled-1"));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->unsafe_get().get(), document.unsafe_get().get());
    EXPECT_FALSE(ws.registry->get(boost::urls::url("untitled:Untitled-1")));
    EXPECT_FALSE(ws.texts->find(boost::urls::url("untitled:Untitled-1")));
    EXPECT_EQ(ws.manager->pending_write_count(), 0U);
    if (events.removed.load() != 0) continue;  // too slow: the ordinary close ran
    quick = true;
    std::this_thread::sleep_for(250ms);
    EXPECT_EQ(events.opened.load(), 0);
    EXPECT_EQ(events.closed.load(), 0);
    EXPECT_EQ(events.removed.load(), 0);
  }
  EXPECT_TRUE(quick) << "no open and close came within 2 ms of each other";
}

TEST(WorkspaceOpenClose, ClosingAnUntitledDocumentRemovesIt) {
  WorkspaceSetup setup;
  setup.write_delay = 30s;
  TestWorkspace ws(std::move(setup));
  Events events(*ws.manager);
  ws.manager->open(data("untitled:Untitled-2", kText));
  std::this_thread::sleep_for(3ms);
  auto closed = ws.manager->close(boost::urls::url("untitled:Untitled-2"));
  ASSERT_TRUE(closed);
  EXPECT_EQ(events.removed.load(), 1);
  EXPECT_EQ(events.closed.load(), 0);
  EXPECT_FALSE(ws.registry->get(boost::urls::url("untitled:Untitled-2")));
  ASSERT_TRUE(Events::eventually(events.closed, 1));
  EXPECT_EQ(events.removed.load(), 1);
}

TEST(WorkspaceOpenClose, ClosingAWorkspaceFileKeepsIt) {
  TestWorkspace ws(keeping());
  Events events(*ws.manager);
  auto document = ws.add("file:///gone/kept.sysml", kText);
  EXPECT_FALSE(ws.manager->close(boost::urls::url("file:///gone/kept.sysml")));
  // A second close within the delay replaces the first.
  EXPECT_FALSE(ws.manager->close(boost::urls::url("file:///gone/kept.sysml")));
  ASSERT_TRUE(Events::eventually(events.closed, 1));
  std::this_thread::sleep_for(250ms);
  EXPECT_EQ(events.closed.load(), 1);
  EXPECT_EQ(events.removed.load(), 0);
  EXPECT_TRUE(ws.registry->get(boost::urls::url("file:///gone/kept.sysml")));
  // Closes of unknown URLs do nothing.
  EXPECT_FALSE(ws.manager->close(boost::urls::url("file:///gone/unknown.sysml")));
}

TEST(WorkspaceOpenClose, CloseThenOpenOfTheSameTextIsAMove) {
  TestWorkspace ws(keeping());
  Events events(*ws.manager);
  auto document = ws.add("file:///gone/old.sysml", kText);
  ws.manager->close(boost::urls::url("file:///gone/old.sysml"));
  auto moved = ws.manager->open(data("file:///gone/new.sysml", kText));
  EXPECT_EQ(moved.unsafe_get().get(), document.unsafe_get().get());
  EXPECT_FALSE(ws.registry->get(boost::urls::url("file:///gone/old.sysml")));
  auto at_new = ws.registry->get(boost::urls::url("file:///gone/new.sysml"));
  ASSERT_TRUE(at_new);
  EXPECT_EQ(at_new->unsafe_get().get(), document.unsafe_get().get());
  EXPECT_EQ(document.unsafe_get()->url().buffer(), "file:///gone/new.sysml");
  {
    std::lock_guard lock(events.mutex);
    ASSERT_EQ(events.moves.size(), 1U);
    EXPECT_EQ(events.moves[0].first, "file:///gone/old.sysml");
    EXPECT_EQ(events.moves[0].second, "file:///gone/new.sysml");
  }
  std::this_thread::sleep_for(250ms);
  EXPECT_EQ(events.closed.load(), 0);
}

TEST(WorkspaceOpenClose, NoMoveWhenTheOldFileExistsOrTheTextDiffers) {
  const auto dir = std::filesystem::temp_directory_path() / "vorlan_ws71_move";
  std::filesystem::create_directories(dir);
  const auto file = dir / "exists.sysml";
  std::ofstream(file) << kText;
  const std::string existing = "file://" + file.string();
  struct Case {
    std::string old_url;
    std::string new_text;
  };
  const std::vector<Case> cases = {
      {existing, std::string(kText)},                      // the old file is still there
      {"file:///gone/old.sysml", "package P { part y; }"},  // one character changed
  };
  for (const Case& c : cases) {
    TestWorkspace ws(keeping());
    Events events(*ws.manager);
    auto document = ws.add(c.old_url, kText);
    ws.manager->close(boost::urls::url(c.old_url));
    auto opened = ws.manager->open(data("file:///gone/other.sysml", c.new_text));
    EXPECT_NE(opened.unsafe_get().get(), document.unsafe_get().get()) << c.old_url;
    EXPECT_TRUE(ws.registry->get(boost::urls::url(c.old_url))) << c.old_url;
    ASSERT_TRUE(Events::eventually(events.closed, 1)) << c.old_url;
    std::lock_guard lock(events.mutex);
    EXPECT_TRUE(events.moves.empty()) << c.old_url;
  }
  std::filesystem::remove_all(dir);
}

TEST(WorkspaceOpenClose, UnregisteredLanguageRegistersNothing) {
  TestWorkspace ws;
  EXPECT_THROW(ws.manager->open(data("file:///gone/a.cob", "x", 1, StringID("cobol"))), std::invalid_argument);
  EXPECT_FALSE(ws.registry->get(boost::urls::url("file:///gone/a.cob")));
  EXPECT_FALSE(ws.texts->find(boost::urls::url("file:///gone/a.cob")));
  EXPECT_EQ(ws.manager->write_version(), 0U);
}

}  // namespace
}  // namespace vorlan::ide
