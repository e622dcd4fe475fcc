// The IO scheduler interface (URLs, paths and handles handed to an
// implementation; the default error reporter) and the eager IO scheduler.
#include "basic_parser/io/io_scheduler.hpp"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../fs/temp_dir.hpp"
#include "basic_parser/io/eager_io_scheduler.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "fs/file_url.hpp"
#include "io_support.hpp"

namespace vorlan {
namespace {

using io_test::ScopedCurrentPath;
using io_test::ScopedDefaultLogger;

const StringID sysml("sysml");

std::string text_of(const shared_text_document_t& document) {
  auto guard = document->lock_shared();
  return std::string(guard->text());
}

// -- The interface ---------------------------------------------------------------

/// Records what `schedule_file` hands on.
class RecordingScheduler final : public IOScheduler {
 public:
  struct FileCall {
    std::string url;
    DirHandlePtr dir;
    std::filesystem::path path;
  };

  RecordingScheduler() : IOScheduler(std::make_shared<State>()) {}

  void do_schedule_file(boost::urls::url url, DirHandlePtr dir, std::filesystem::path path, Options) override {
    files.push_back({std::string(url.buffer()), std::move(dir), std::move(path)});
  }
  void do_schedule_source(boost::urls::url, std::pmr::string, Options) override {}

  std::vector<FileCall> files;
};

TEST(IOScheduler, ARelativePathIsTakenFromTheCurrentDirectory) {
  const fs::testing::TempDir dir;
  const ScopedCurrentPath cwd(dir.path());
  RecordingScheduler scheduler;
  scheduler.schedule_file("pkg/./a.sysml", {sysml});
  scheduler.schedule_file("/abs/x/../b.sysml", {sysml});
  ASSERT_EQ(scheduler.files.size(), 2U);
  EXPECT_EQ(scheduler.files[0].path, dir.path() / "pkg/./a.sysml");
  EXPECT_EQ(scheduler.files[0].dir, fs::DirHandle::current());
  // The URL names the lexically normal path.
  EXPECT_EQ(scheduler.files[0].url, fs::path_to_url(dir.path() / "pkg/a.sysml").buffer());
  EXPECT_EQ(scheduler.files[1].path, "/abs/x/../b.sysml");
  EXPECT_EQ(scheduler.files[1].url, "file:///abs/b.sysml");
}

TEST(IOScheduler, AHandleKeepsARelativePathButNamesItsUrl) {
  const fs::testing::TempDir dir;
  const auto lib = dir.mkdir("lib");
  const auto elsewhere = dir.mkdir("elsewhere");
  const ScopedCurrentPath cwd(elsewhere);
  auto handle = std::make_shared<const fs::DirHandle>(fs::DirHandle::open(lib.native()).value());
  RecordingScheduler scheduler;
  scheduler.schedule_file(handle, "a.sysml", {sysml});
  scheduler.schedule_file(handle, "a.sysml", {sysml}, fs::PathView("/base/dir"));
  scheduler.schedule_file(nullptr, "a.sysml", {sysml});
  scheduler.schedule_file(handle, "/abs/c.sysml", {sysml}, fs::PathView("/base/dir"));
  ASSERT_EQ(scheduler.files.size(), 4U);
  // From the handle's own path.
  EXPECT_EQ(scheduler.files[0].url, fs::path_to_url(lib / "a.sysml").buffer());
  EXPECT_EQ(scheduler.files[0].path, "a.sysml");
  EXPECT_EQ(scheduler.files[0].dir, handle);
  // From the base path.
  EXPECT_EQ(scheduler.files[1].url, "file:///base/dir/a.sysml");
  EXPECT_EQ(scheduler.files[1].path, "a.sysml");
  // A null handle is the empty one, and the current directory names the URL.
  EXPECT_EQ(scheduler.files[2].url, fs::path_to_url(elsewhere / "a.sysml").buffer());
  EXPECT_EQ(scheduler.files[2].dir, fs::DirHandle::current());
  // An absolute path names itself.
  EXPECT_EQ(scheduler.files[3].url, "file:///abs/c.sysml");
}

TEST(IOScheduler, FailureReportsNameThePathAndTheMessage) {
  struct Case {
    const char* url;
    const char* path;
  };
  for (const Case& c : {Case{"file:///C:/x.sysml", "C:/x.sysml"}, Case{"file:///C%3A/x%20y.sysml", "C:/x y.sysml"},
                        Case{"file:///w/a%25b.sysml", "/w/a%b.sysml"}, Case{"file:/w/a.sysml", "/w/a.sysml"},
                        Case{"memory://m%20n.sysml", "memory://m n.sysml"}}) {
    EXPECT_EQ(detail::failed_load_path(boost::urls::url_view(c.url)), c.path) << c.url;
  }
  struct Message {
    const char* what;
    const char* message;
  };
  for (const Message& m : {Message{R"(open failed: No such file [""] [""])", "open failed: No such file"},
                           Message{R"( [""] [""])", ""}, Message{R"(x [""])", R"(x [""])"},
                           Message{"plain", "plain"}, Message{"", ""}}) {
    EXPECT_EQ(detail::failed_load_message(m.what), m.message) << m.what;
  }
}

TEST(IOScheduler, TheDefaultReporterLogsToTheDefaultLogger) {
  const ScopedDefaultLogger logger;
  IOScheduler::State state;
  state.fail(boost::urls::url_view("file:///C:/x.sysml"), std::runtime_error(R"(cannot open [""] [""])"), {3});
  state.fail(boost::urls::url_view("file:///w/y.sysml"), std::runtime_error("boom"), {4});
  EXPECT_EQ(state.failures.load(), 2U);
  EXPECT_EQ(logger.text(),
            "error: Loading C:/x.sysml failed with: cannot open\n"
            "error: Loading /w/y.sysml failed with: boom\n");
}

TEST(IOScheduler, WithoutADefaultLoggerFailuresGoToStandardError) {
  std::unique_ptr<IOScheduler::State> state;
  {
    const ScopedDefaultLogger none(false);
    state = std::make_unique<IOScheduler::State>();
  }
  // The logger installed later is not used: the reporter took none.
  const ScopedDefaultLogger later;
  testing::internal::CaptureStderr();
  state->fail(boost::urls::url_view("file:///w/a.sysml"), std::runtime_error("gone"), {0});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Loading /w/a.sysml failed with: gone\n");
  EXPECT_EQ(later.text(), "");
}

TEST(IOScheduler, AnEmptyErrorCallbackThrowsAfterCounting) {
  IOScheduler::State state;
  state.on_error = nullptr;
  EXPECT_THROW(state.fail(boost::urls::url_view("memory://a"), std::runtime_error("x"), {}), std::bad_function_call);
  EXPECT_EQ(state.failures.load(), 1U);
  // An empty completion callback is simply not called.
  state.complete(TextDocument::create_st(), {});
}

// -- The eager scheduler -------------------------------------------------------------

/// The callbacks of a scheduler, in the order they came.
struct Calls {
  std::mutex mutex;
  std::vector<std::pair<shared_text_document_t, IOScheduler::CallbackData>> calls;

  IOScheduler::completion_callback_type callback() {
    return [this](const shared_text_document_t& document, IOScheduler::CallbackData data) {
      const std::lock_guard lock(mutex);
      calls.emplace_back(document, data);
    };
  }
  std::size_t size() {
    const std::lock_guard lock(mutex);
    return calls.size();
  }
};

TEST(EagerIOScheduler, OneUrlLoadsOnce) {
  const fs::testing::TempDir dir;
  const auto file = dir.write("a.sysml", "part a;");
  const ScopedCurrentPath cwd(dir.path());
  const Executor executor(2);
  Calls calls;
  EagerIOScheduler scheduler(executor, true, calls.callback());
  scheduler.schedule_file("a.sysml", {sysml});
  scheduler.schedule_file(file, {sysml});
  scheduler.schedule_file(nullptr, "./a.sysml", {sysml});
  scheduler.wait();
  EXPECT_EQ(scheduler.size(), 1U);
  EXPECT_EQ(scheduler.pending(), 0U);
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls.calls[0].second.index, 0U);
  EXPECT_EQ(text_of(calls.calls[0].first), "part a;");
  EXPECT_EQ(scheduler.error_count(), 0U);
}

TEST(EagerIOScheduler, IndicesFollowSchedulingOrder) {
  const Executor executor(4);
  Calls calls;
  EagerIOScheduler scheduler(executor, false, calls.callback());
  const char* urls[] = {"memory://a.sysml", "memory://b.sysml", "memory://c.sysml"};
  for (const char* url : urls) {
    scheduler.do_schedule_source(boost::urls::url(url), std::pmr::string(url), {sysml, DocumentTier::External});
  }
  scheduler.wait();
  ASSERT_EQ(calls.size(), 3U);
  for (const auto& [document, data] : calls.calls) {
    ASSERT_LT(data.index, 3U);
    EXPECT_EQ(text_of(document), urls[data.index]);
    EXPECT_EQ(document->unsafe_get().url().buffer(), urls[data.index]);
    EXPECT_EQ(data.tier, DocumentTier::External);
    // Standalone documents follow the flag.
    EXPECT_EQ(document->mutex().mutex_type(), typeid(noop_mutex));
  }
}

TEST(EagerIOScheduler, FailedLoadsAreCountedAndLogged) {
  // A missing file, and a pipe and a device that must fail at once (a
  // blocking read of the pipe would never end) as not regular files.
  const fs::testing::TempDir dir;
  const auto good = dir.write("good.sysml", "part g;");
  const auto missing = dir.path() / "missing.sysml";
  const fs::testing::IdlePipe pipe(dir.path() / "pipe.sysml");
  const auto device = dir.path() / "null.sysml";
  std::filesystem::create_symlink("/dev/null", device);
  const ScopedDefaultLogger logger;
  const Executor executor(2);
  Calls calls;
  EagerIOScheduler scheduler(executor, true, calls.callback());
  for (const auto& path : {missing, pipe.path(), device, good}) scheduler.schedule_file(path, {sysml});
  scheduler.wait();
  EXPECT_EQ(scheduler.error_count(), 3U);
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls.calls[0].second.index, 3U);
  EXPECT_EQ(calls.calls[0].first->mutex().mutex_type(), typeid(std::shared_mutex));
  std::istringstream log(logger.text());
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3U) << logger.text();
  for (const auto& path : {missing, pipe.path(), device}) {
    const std::string prefix = "error: Loading " + path.native() + " failed with: ";
    const auto line = std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(prefix); });
    ASSERT_NE(line, lines.end()) << logger.text();
    if (path != missing) {
      EXPECT_NE(line->find("not a regular file"), std::string::npos) << *line;
    }
  }
}

TEST(EagerIOScheduler, NothingScheduledNothingToWaitFor) {
  const Executor executor(1);
  Calls calls;
  EagerIOScheduler scheduler(executor, false, calls.callback());
  scheduler.wait();
  EXPECT_FALSE(scheduler.get_future().has_future());
  EXPECT_EQ(scheduler.size(), 0U);
}

TEST(EagerIOScheduler, WaitFromATaskOnAOneWorkerExecutor) {
  const Executor executor(1);
  Calls calls;
  EagerIOScheduler scheduler(executor, false, calls.callback());
  // Scheduled outside, waited for inside: the only worker runs the loads
  // while the waiting task is suspended.
  for (int i = 0; i < 20; ++i) {
    scheduler.do_schedule_source(boost::urls::url("memory://out" + std::to_string(i)), "x", {sysml});
  }
  executor.async([&] { scheduler.wait(); }).get();
  EXPECT_EQ(calls.size(), 20U);
  // Scheduled and waited for inside one task.
  executor
      .async([&] {
        for (int i = 0; i < 20; ++i) {
          scheduler.do_schedule_source(boost::urls::url("memory://in" + std::to_string(i)), "y", {sysml});
        }
        scheduler.wait();
        EXPECT_EQ(calls.size(), 40U);
      })
      .get();
  EXPECT_EQ(scheduler.pending(), 0U);
}

TEST(EagerIOScheduler, TheFutureOutlivesTheScheduler) {
  const Executor executor(2);
  std::atomic<int> loaded{0};
  std::promise<void> gate;
  const std::shared_future<void> released = gate.get_future().share();
  MaybeFuture<void> future;
  {
    // The loads cannot end before the scheduler is gone.
    EagerIOScheduler scheduler(executor, true, [&](const shared_text_document_t&, IOScheduler::CallbackData) {
      released.wait();
      loaded.fetch_add(1);
    });
    for (int i = 0; i < 5; ++i) {
      scheduler.do_schedule_source(boost::urls::url("memory://f" + std::to_string(i)), "z", {sysml});
    }
    future = scheduler.get_future();
    ASSERT_TRUE(future.has_future());
  }
  gate.set_value();
  future.future().get();
  EXPECT_EQ(loaded.load(), 5);
}

TEST(EagerIOScheduler, CallbackExceptionsOfAnyTypeAreCounted) {
  const ScopedDefaultLogger logger;
  const Executor executor(1);
  EagerIOScheduler scheduler(executor, false, [](const shared_text_document_t&, IOScheduler::CallbackData data) {
    if (data.index == 0) throw std::runtime_error("callback failed");
    if (data.index == 1) throw 7;  // not a std::exception
  });
  for (const char* url : {"memory://a.sysml", "memory://b.sysml", "memory://c.sysml"}) {
    scheduler.do_schedule_source(boost::urls::url(url), "", {sysml});
  }
  scheduler.wait();
  EXPECT_EQ(scheduler.error_count(), 2U);
  // Loads finish in any order.
  std::vector<std::string> lines;
  std::istringstream log(logger.text());
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  std::ranges::sort(lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"error: Loading memory://a.sysml failed with: callback failed",
                                              "error: Loading memory://b.sysml failed with: unknown exception"}));
}

TEST(EagerIOScheduler, AStoreKeepsAnOpenDocument) {
  // An editor has a.sysml open at version 3 with unsaved text; b.sysml is
  // open in another language, which a load of it in sysml replaces.
  const fs::testing::TempDir dir;
  const auto a = dir.write("a.sysml", "part new;");
  const auto b = dir.write("b.sysml", "part b;");
  auto store = std::make_shared<TextDocuments>(TextDocuments::create_mt());
  const auto open = store->open(fs::path_to_url(a), sysml, "part unsaved;", 3);
  const auto other_language = store->open(fs::path_to_url(b), StringID("kerml"), "", 5);
  const Executor executor(2);
  Calls calls;
  EagerIOScheduler scheduler(executor, store, calls.callback());
  scheduler.schedule_file(a, {sysml});
  scheduler.schedule_file(b, {sysml});
  scheduler.wait();
  EXPECT_EQ(scheduler.error_count(), 0U);
  ASSERT_EQ(calls.size(), 2U);
  for (const auto& [document, data] : calls.calls) {
    EXPECT_EQ(store->find(document->unsafe_get().url()), document);
    if (data.index == 0) {
      EXPECT_EQ(document, open);
    } else {
      EXPECT_NE(document, other_language);
    }
  }
  EXPECT_EQ(text_of(open), "part unsaved;");
  EXPECT_EQ(open->lock_shared()->version(), 3U);
  const auto loaded = store->find(fs::path_to_url(b));
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(text_of(*loaded), "part b;");
  EXPECT_EQ((*loaded)->lock_shared()->version(), 0U);
}

TEST(EagerIOScheduler, TheWholeLibraryThroughADirectoryScan) {
  const auto files = io_test::library_files();
  if (files.empty()) GTEST_SKIP() << "the OMG library is not there";
  const Executor executor(2);
  std::vector<shared_text_document_t> documents(files.size());
  std::mutex mutex;
  EagerIOScheduler scheduler(executor, true, [&](const shared_text_document_t& document, IOScheduler::CallbackData data) {
    const std::lock_guard lock(mutex);
    documents.at(data.index) = document;
  });
  // As a scan does: each file relative to its directory's handle.
  for (const auto& file : files) {
    auto handle = std::make_shared<const fs::DirHandle>(fs::DirHandle::open(file.path.parent_path().native()).value());
    scheduler.schedule_file(std::move(handle), file.path.filename(), {file.language, DocumentTier::StandardLibrary});
  }
  ASSERT_EQ(scheduler.size(), files.size());
  scheduler.wait();
  EXPECT_EQ(scheduler.error_count(), 0U);
  for (std::size_t i = 0; i < files.size(); ++i) {
    ASSERT_TRUE(documents[i]) << files[i].path;
    EXPECT_EQ(text_of(documents[i]), io_test::read_bytes(files[i].path)) << files[i].path;
    // A handle knows its directory by its real path: a library reached
    // through a symbolic link is named by where it lies.
    EXPECT_EQ(documents[i]->unsafe_get().url().buffer(),
              fs::path_to_url(std::filesystem::canonical(files[i].path)).buffer());
  }
}

TEST(EagerIOScheduler, MisuseDies) {
  const Executor executor(1);
  EXPECT_DEATH(EagerIOScheduler(executor, true, nullptr),
               "Precondition failed: callback.*Empty callback makes no sense without TextDocuments output!");
  EXPECT_DEATH(
      {
        EagerIOScheduler scheduler(executor, false, [](const shared_text_document_t&, IOScheduler::CallbackData) {});
        EagerIOScheduler other = std::move(scheduler);
        scheduler.wait();  // NOLINT(bugprone-use-after-move)
      },
      "Postcondition failed: self.state_");
}

}  // namespace
}  // namespace vorlan
