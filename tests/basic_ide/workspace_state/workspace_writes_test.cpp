// The workspace manager's recording of changes, its versions, delays and
// debounce timer, and the requests it answers at once. The coroutine
// executor is a manual one that the tests drive, and no build is started:
// a fired debounce timer is seen as the one task it queues.
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gsl/narrow>
#include <gtest/gtest.h>

#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::edit16;
using testing::TestWorkspace;
using testing::whole;
using testing::WorkspaceSetup;

constexpr std::string_view kUrl = "file:///ws/a.sysml";

WorkspaceSetup manual(std::optional<std::chrono::milliseconds> delay = 30s) {
  WorkspaceSetup setup;
  setup.manual = true;
  setup.write_delay = delay;
  setup.workers = 1;
  return setup;
}

std::vector<std::uint64_t> versions(const PendingWriteInfo& info) {
  std::vector<std::uint64_t> out;
  for (const auto& write : info.writes) out.push_back(write.version);
  return out;
}

TEST(WorkspaceWrites, ChangesAreOrderedByVersion) {
  struct Case {
    const char* name;
    std::vector<std::optional<std::uint64_t>> arrivals;
    std::vector<std::uint64_t> applied;
    std::optional<std::uint64_t> batch_version;
  };
  const std::vector<Case> cases = {
      {"in order", {1, 2, 3}, {1, 2, 3}, 3},
      {"3, 5, 4", {3, 5, 4}, {3, 4, 5}, 5},
      {"without version goes last", {3, std::nullopt}, {3, 0}, 3},
      {"repeated versions keep arrival order", {4, 4, 2}, {2, 4, 4}, 4},
      {"only without version", {std::nullopt}, {0}, std::nullopt},
  };
  for (const Case& c : cases) {
    TestWorkspace ws(manual());
    auto document = ws.add(kUrl, "package P;");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < c.arrivals.size(); ++i) texts.push_back("x" + std::to_string(i));
    for (std::size_t i = 0; i < c.arrivals.size(); ++i) {
      const TextDocumentEditUtf16 edit = edit16(0, 0, 0, 0, texts[i]);
      ws.manager->change(boost::urls::url(kUrl), std::span(&edit, 1), c.arrivals[i]);
    }
    auto info = ws.manager->pending_write(*document.unsafe_get());
    ASSERT_TRUE(info) << c.name;
    EXPECT_EQ(versions(*info), c.applied) << c.name;
    EXPECT_EQ(info->batch_version, c.batch_version) << c.name;
    EXPECT_TRUE(info->requested) << c.name;
    EXPECT_EQ(ws.manager->write_version(), c.arrivals.size()) << c.name;
    EXPECT_EQ(document.unsafe_get()->build_state(), BuildState::Changed) << c.name;
  }
}

TEST(WorkspaceWrites, EditsOfOneChangeHaveConsecutiveSpans) {
  TestWorkspace ws(manual());
  auto document = ws.add(kUrl, "package P;");
  const std::vector<TextDocumentEditUtf16> edits = {edit16(0, 0, 0, 0, "abc"), edit16(0, 1, 0, 2, "de")};
  ws.manager->change(boost::urls::url(kUrl), edits, 7);
  auto info = ws.manager->pending_write(*document.unsafe_get());
  ASSERT_TRUE(info);
  ASSERT_EQ(info->writes.size(), 2U);
  EXPECT_EQ(info->writes[0].text, "abc");
  EXPECT_EQ(info->writes[1].text, "de");
  EXPECT_EQ(info->writes[0].begin, 0U);
  EXPECT_EQ(info->writes[0].end, 3U);
  EXPECT_EQ(info->writes[1].begin, 3U);
  EXPECT_EQ(info->writes[1].end, 5U);
  EXPECT_EQ(info->writes[1].encoding, 1);
  EXPECT_EQ(info->writes[1].range, (std::array<std::uint32_t, 4>{0, 1, 0, 2}));
  // The text is untouched until a build applies the writes.
  EXPECT_EQ(TestWorkspace::text_of(document), "package P;");
}

TEST(WorkspaceWrites, RefusedChangesRecordNothing) {
  constexpr std::uint64_t too_big = std::uint64_t{1} << 32;
  TestWorkspace ws(manual());
  auto document = ws.add(kUrl, "package P;");
  // An unknown URL.
  EXPECT_ANY_THROW(ws.manager->change(boost::urls::url("file:///ws/missing.sysml"),
                                      std::vector<TextDocumentEditUtf16>{whole("x")}, 1));
  // A third edit whose line does not fit: the first two are not kept either.
  const std::vector<TextDocumentEditUtf16> edits = {edit16(0, 0, 0, 0, "a"), edit16(0, 0, 0, 0, "b"),
                                                    edit16(too_big, 0, too_big, 0, "c")};
  EXPECT_THROW(ws.manager->change(boost::urls::url(kUrl), edits, 2), gsl::narrowing_error);
  const std::vector<TextDocumentEditUtf32> character = {{"d", RangeUtf32{{0, too_big}, {0, 0}}}};
  EXPECT_THROW(ws.manager->change(boost::urls::url(kUrl), character, 3), gsl::narrowing_error);
  EXPECT_FALSE(ws.manager->pending_write(*document.unsafe_get()));
  EXPECT_EQ(ws.manager->pending_write_count(), 0U);
  EXPECT_EQ(ws.manager->write_version(), 0U);
  EXPECT_FALSE(ws.manager->debounce_armed());
  EXPECT_EQ(document.unsafe_get()->build_state(), BuildState::none);
  // The next valid change is recorded alone.
  ws.manager->change(boost::urls::url(kUrl), std::vector<TextDocumentEditUtf8>{{"e", std::nullopt}}, 4);
  auto info = ws.manager->pending_write(*document.unsafe_get());
  ASSERT_TRUE(info);
  ASSERT_EQ(info->writes.size(), 1U);
  EXPECT_EQ(info->writes[0].text, "e");
  EXPECT_FALSE(info->writes[0].range);
  EXPECT_TRUE(ws.manager->debounce_armed());
}

TEST(WorkspaceWrites, BadInputIsRecordedForTheTextLayer) {
  TestWorkspace ws(manual());
  auto document = ws.add(kUrl, "package P;");
  const std::string ill_formed = "\xff\xfe";
  const std::vector<TextDocumentEditUtf16> edits = {
      edit16(40, 3, 41, 0, "past the end"),  // clamped by the text layer
      edit16(0, 5, 0, 1, "reversed"),        // ends swapped by the text layer
      edit16(0, 0, 0, 0, ill_formed),
  };
  ws.manager->change(boost::urls::url(kUrl), edits, 1);
  ws.manager->change(boost::urls::url(kUrl), edits, 1);  // repeated version
  auto info = ws.manager->pending_write(*document.unsafe_get());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->writes.size(), 6U);
  EXPECT_EQ(info->writes[2].text, ill_formed);
}

TEST(WorkspaceWrites, DelaysAndSaves) {
  TestWorkspace ws(manual(std::nullopt));
  EXPECT_EQ(ws.manager->open_close_delay(), 100ms);
  EXPECT_EQ(ws.manager->write_delay(), 5ms);
  ws.manager->set_open_close_delay(7ms);
  ws.manager->set_write_delay(9ms);
  EXPECT_EQ(ws.manager->open_close_delay(), 7ms);
  EXPECT_EQ(ws.manager->write_delay(), 9ms);
  ws.manager->set_open_close_delay(std::nullopt);
  ws.manager->set_write_delay(std::nullopt);
  EXPECT_EQ(ws.manager->open_close_delay(), 100ms);
  EXPECT_EQ(ws.manager->write_delay(), 5ms);

  int saves = 0;
  auto connection = ws.texts->on_save()->connect([&](const TextDocumentChangeEvent&) { ++saves; });
  ws.add(kUrl, "package P;");
  ws.manager->save(boost::urls::url("file:///ws/none.sysml"));
  EXPECT_EQ(saves, 0);
  ws.manager->save(boost::urls::url(kUrl));
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(ws.manager->write_version(), 0U);
}

TEST(WorkspaceWrites, DebounceFiresOnceAfterTheLastChange) {
  // A long delay keeps the test independent of the machine's load: changes
  // 2 ms apart all fall inside it.
  constexpr auto delay = 60ms;
  TestWorkspace ws(manual(delay));
  ws.add(kUrl, "package P;");
  std::chrono::steady_clock::time_point last;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) std::this_thread::sleep_for(2ms);
    last = std::chrono::steady_clock::now();
    ws.manager->change(boost::urls::url(kUrl), std::vector<TextDocumentEditUtf16>{whole("package Q;")}, i + 1);
    EXPECT_TRUE(ws.manager->debounce_armed());
  }
  ASSERT_TRUE(ws.manual->wait_for_task_for(10s));
  EXPECT_GE(std::chrono::steady_clock::now() - last, delay);
  // The cancelled timers never queue anything.
  std::this_thread::sleep_for(3 * delay);
  EXPECT_EQ(ws.manual->size(), 1U);
  EXPECT_EQ(ws.manager->handled_version(), 0U);
  EXPECT_EQ(ws.manager->write_version(), 3U);
}

TEST(WorkspaceWrites, DefaultDebounceWaitsFiveMilliseconds) {
  TestWorkspace ws(manual(std::nullopt));
  ws.add(kUrl, "package P;");
  const auto start = std::chrono::steady_clock::now();
  ws.manager->change(boost::urls::url(kUrl), std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  ASSERT_TRUE(ws.manual->wait_for_task_for(10s));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5ms);
}

TEST(WorkspaceWrites, ManagerDestroyedWithArmedTimer) {
  auto ws = std::make_unique<TestWorkspace>(manual(1ms));
  ws->add(kUrl, "package P;");
  ws->manager->change(boost::urls::url(kUrl), std::vector<TextDocumentEditUtf16>{whole("package Q;")}, 1);
  std::weak_ptr<WorkspaceManagerInternal> weak = ws->manager->weak();
  auto manual_executor = ws->manual;
  ws->manager.reset();
  EXPECT_TRUE(weak.expired());
  // A timer that fired before the destruction runs into nothing.
  std::this_thread::sleep_for(20ms);
  manual_executor->loop(100);
  ws.reset();
}

TEST(WorkspaceWaits, RequestsAnsweredAtOnce) {
  TestWorkspace ws(manual());
  auto document = ws.add(kUrl, "package P;");
  auto unknown = ws.manager->request(boost::urls::url_view("file:///ws/none.sysml"), RequestLevel::Validation);
  ASSERT_EQ(unknown.status(), coro::result_status::value);
  EXPECT_FALSE(unknown.get());
  for (RequestLevel level : {RequestLevel::Syntax, RequestLevel::Semantic, RequestLevel::Validation}) {
    auto known = ws.manager->request(boost::urls::url_view(kUrl), level);
    ASSERT_EQ(known.status(), coro::result_status::value);
    auto answer = known.get();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->unsafe_get().get(), document.unsafe_get().get());
  }
  EXPECT_EQ(ws.manager->pending_write_count(), 0U);
  EXPECT_TRUE(ws.manual->empty());
}

TEST(WorkspaceWaits, VersionWaitIsReadyWithoutWrites) {
  TestWorkspace ws(manual());
  auto wait = ws.manager->wait_version();
  EXPECT_EQ(wait.status(), coro::result_status::value);
}

}  // namespace
}  // namespace vorlan::ide
