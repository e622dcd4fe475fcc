// Explicit moves and deleted files: what the registry, the text documents,
// the pending opens and the signals hold afterwards. The coroutine executor
// is a manual one and no build runs (the debounce delay is 30 s).
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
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

constexpr std::string_view kOld = "file:///gone/old.sysml";
constexpr std::string_view kNew = "file:///gone/new.sysml";
constexpr std::string_view kText = "package P { part x; }";

WorkspaceSetup manual_keeping() {
  WorkspaceSetup setup;
  setup.manual = true;
  setup.workers = 1;
  setup.lifecycle = std::make_unique<KeepingLifecycle>();
  setup.workspace_documents = std::make_unique<FixedWorkspaceDocuments>(true);
  return setup;
}

/// What the manager's signals reported, in order.
struct Signals {
  explicit Signals(WorkspaceManager& manager) {
    connections.push_back(manager.on_closed()->connect([this](const TextDocumentChangeEvent&) { add("closed"); }));
    connections.push_back(manager.on_removed()->connect([this](const TextDocumentChangeEvent&) { add("removed"); }));
    connections.push_back(manager.on_opened()->connect([this](const TextDocumentChangeEvent&) { add("opened"); }));
    connections.push_back(manager.on_moved()->connect([this](const TextDocumentMoveEvent& event) {
      add("moved " + std::string(event.from.buffer()) + " -> " + std::string(event.to.buffer()));
    }));
  }
  ~Signals() {
    for (auto& connection : connections) connection->disconnect();
  }
  void add(std::string event) {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
  }
  std::vector<std::string> take() {
    std::lock_guard lock(mutex);
    return std::exchange(events, {});
  }
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<Connection> connections;
};

TEST(WorkspaceWatched, MoveRekeysTheDocument) {
  TestWorkspace ws(manual_keeping());
  Signals signals(*ws.manager);
  auto document = ws.add(kOld, kText);
  EXPECT_FALSE(ws.manager->was_moved(*document.unsafe_get()));
  auto moved = ws.manager->move(boost::urls::url(kOld), boost::urls::url(kNew));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->unsafe_get().get(), document.unsafe_get().get());
  EXPECT_FALSE(ws.registry->get(boost::urls::url(kOld)));
  auto at_new = ws.registry->get(boost::urls::url(kNew));
  ASSERT_TRUE(at_new);
  EXPECT_EQ(at_new->unsafe_get().get(), document.unsafe_get().get());
  // No build is in flight: the document's own URL changed at once.
  EXPECT_EQ(document.unsafe_get()->url().buffer(), kNew);
  auto text = ws.texts->find(boost::urls::url(kNew));
  ASSERT_TRUE(text);
  EXPECT_EQ((*text)->lock_shared()->text(), kText);
  EXPECT_EQ(document.lock_shared()->text_document(), *text);
  EXPECT_TRUE(ws.manager->was_moved(*document.unsafe_get()));
  EXPECT_EQ(signals.take(), std::vector<std::string>{"moved file:///gone/old.sysml -> file:///gone/new.sysml"});
  auto& lifecycle = dynamic_cast<KeepingLifecycle&>(*ws.manager->features().lifecycle);
  EXPECT_EQ(lifecycle.moves.load(), 1);
  // The model moves with it: nothing is written.
  EXPECT_EQ(ws.manager->write_version(), 0U);
  EXPECT_FALSE(ws.manager->pending_write(*document.unsafe_get()));

  // A close ends the moved state.
  ws.manager->close(boost::urls::url(kNew));
  EXPECT_FALSE(ws.manager->was_moved(*document.unsafe_get()));
}

TEST(WorkspaceWatched, MovesThatChangeNothing) {
  TestWorkspace ws(manual_keeping());
  Signals signals(*ws.manager);
  auto old_document = ws.add(kOld, kText);
  auto other = ws.add(kNew, "package Q;");
  // No document at the old URL.
  EXPECT_FALSE(ws.manager->move(boost::urls::url("file:///gone/none.sysml"), boost::urls::url("file:///gone/x.sysml")));
  // Another document at the new URL: refused, nothing moved.
  EXPECT_THROW(ws.manager->move(boost::urls::url(kOld), boost::urls::url(kNew)), std::runtime_error);
  EXPECT_EQ(ws.registry->get(boost::urls::url(kOld))->unsafe_get().get(), old_document.unsafe_get().get());
  EXPECT_EQ(ws.registry->get(boost::urls::url(kNew))->unsafe_get().get(), other.unsafe_get().get());
  EXPECT_FALSE(ws.manager->was_moved(*old_document.unsafe_get()));
  EXPECT_TRUE(signals.take().empty());
}

TEST(WorkspaceWatched, ADeletedFileIsClosedAtOnce) {
  struct Case {
    const char* name;
    bool closed_before;  // the editor closed it first
  };
  const std::vector<Case> cases = {
      {"not open in the editor", false},
      {"closed by the editor, waiting for the delay", true},
  };
  for (const Case& c : cases) {
    TestWorkspace ws(manual_keeping());
    Signals signals(*ws.manager);
    auto document = ws.add(kOld, kText);
    if (c.closed_before) {
      EXPECT_FALSE(ws.manager->close(boost::urls::url(kOld))) << c.name;
    }
    auto removed = ws.manager->remove(boost::urls::url(kOld));
    ASSERT_TRUE(removed) << c.name;
    EXPECT_EQ(removed->unsafe_get().get(), document.unsafe_get().get()) << c.name;
    EXPECT_FALSE(ws.registry->get(boost::urls::url(kOld))) << c.name;
    EXPECT_FALSE(ws.texts->find(boost::urls::url(kOld))) << c.name;
    // Removed and closed before `remove` returned; a waiting close is
    // replaced, so it reports once.
    EXPECT_EQ(signals.take(), (std::vector<std::string>{"removed", "closed"})) << c.name;
    // The next build hears of the removal.
    EXPECT_EQ(ws.manager->write_version(), 1U) << c.name;
    // A later open of the same text is a new document, not a move.
    TextDocumentData data;
    data.url = boost::urls::url(kNew);
    data.language = sysml::sysml_language_id();
    data.version = 1;
    data.content = std::pmr::string(kText);
    auto reopened = ws.manager->open(std::move(data));
    EXPECT_NE(reopened.unsafe_get().get(), document.unsafe_get().get()) << c.name;
    EXPECT_TRUE(signals.take().empty()) << c.name;
  }
  // A deletion of a file that has no document changes nothing.
  TestWorkspace ws(manual_keeping());
  Signals signals(*ws.manager);
  EXPECT_FALSE(ws.manager->remove(boost::urls::url("file:///gone/never.sysml")));
  EXPECT_TRUE(signals.take().empty());
  EXPECT_EQ(ws.manager->write_version(), 0U);
}

}  // namespace
}  // namespace vorlan::ide
