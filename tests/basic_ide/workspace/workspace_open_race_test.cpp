// An open that arrives while a build ends: its pending write is recorded
// before the open waits for the write mutex, which the ending build holds.
// The end of that build must not take the new entry as built.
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

}  // namespace
}  // namespace vorlan::ide
