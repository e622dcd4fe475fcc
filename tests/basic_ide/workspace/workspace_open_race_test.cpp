// Opens that meet other work: an open that arrives while a build ends (its
// pending write is recorded before the open waits for the write mutex,
// which the ending build holds: the end must not take it as built), and an
// open that matches several waiting closes (one moves, the others close).
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::TestWorkspace;
using testing::WorkspaceSetup;

TEST(WorkspaceOpenClose, AnOpenWhileABuildEndsKeepsItsWrite) {
  WorkspaceSetup setup;
  setup.write_delay = 30s;  // only the explicit flush and the request build
  TestWorkspace ws(std::move(setup));
  ws.add("file:///ws/a.sysml", "package A;");
  const boost::urls::url late_url("file:///ws/late.sysml");
  std::thread opener;
  // Inside the report the build's end holds the write mutex: the open
  // records its write, then waits for the mutex until the end is done.
  ws.reporter->on_report = [&] {
    opener = std::thread([&] {
      TextDocumentData data;
      data.url = late_url;
      data.language = sysml::sysml_language_id();
      data.version = 1;
      data.content = std::pmr::string("package Late;");
      ws.manager->open(std::move(data));
    });
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
      if (auto late = ws.registry->get(late_url); late && ws.manager->pending_write(*late->unsafe_get())) return;
      std::this_thread::sleep_for(1ms);
    }
  };
  const TextDocumentEditUtf16 edit = testing::whole("package A { part x; }");
  ws.manager->change(boost::urls::url("file:///ws/a.sysml"), std::span(&edit, 1), 2);
  ws.manager->flush();
  ASSERT_TRUE(ws.reporter->wait_for(1));
  opener.join();
  auto late = ws.registry->get(late_url);
  ASSERT_TRUE(late);
  EXPECT_NE(late->unsafe_get()->build_state(), BuildState::Validated);
  // The write survived the end of the build it was not part of...
  EXPECT_TRUE(ws.manager->pending_write(*late->unsafe_get()));
  // ...so a request builds the document.
  auto built = ws.manager->request(late_url, RequestLevel::Validation);
  ASSERT_TRUE(ws.settle(built));
  auto document = built.get();
  ASSERT_TRUE(document);
  EXPECT_EQ(document->unsafe_get()->build_state(), BuildState::Validated);
}

TEST(WorkspaceOpenClose, AMoveTakesOneOfSeveralClosedDocuments) {
  WorkspaceSetup setup;
  setup.write_delay = 30s;
  setup.lifecycle = std::make_unique<testing::KeepingLifecycle>();
  setup.workspace_documents = std::make_unique<testing::FixedWorkspaceDocuments>(true);
  TestWorkspace ws(std::move(setup));
  std::atomic<int> closed{0};
  std::atomic<int> moved{0};
  auto on_closed = ws.manager->on_closed()->connect([&](const TextDocumentChangeEvent&) { ++closed; });
  auto on_moved = ws.manager->on_moved()->connect([&](const TextDocumentMoveEvent&) { ++moved; });
  constexpr std::string_view text = "package Same;";
  auto first = ws.add("file:///gone/first.sysml", text);
  auto second = ws.add("file:///gone/second.sysml", text);
  ws.manager->close(boost::urls::url("file:///gone/first.sysml"));
  ws.manager->close(boost::urls::url("file:///gone/second.sysml"));
  TextDocumentData data;
  data.url = boost::urls::url("file:///gone/third.sysml");
  data.language = sysml::sysml_language_id();
  data.version = 1;
  data.content = std::pmr::string(text);
  auto third = ws.manager->open(std::move(data));
  EXPECT_TRUE(third.unsafe_get().get() == first.unsafe_get().get() ||
              third.unsafe_get().get() == second.unsafe_get().get());
  EXPECT_EQ(moved.load(), 1);
  // The other close finishes and reports; the moved one never does.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (closed.load() < 1 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(closed.load(), 1);
  const bool first_stays = third.unsafe_get().get() == second.unsafe_get().get();
  EXPECT_EQ(ws.registry->contains(boost::urls::url("file:///gone/first.sysml")), first_stays);
  EXPECT_EQ(ws.registry->contains(boost::urls::url("file:///gone/second.sysml")), !first_stays);
  on_closed->disconnect();
  on_moved->disconnect();
}

}  // namespace
}  // namespace vorlan::ide
