// IO schedules: building them, and loading them with Executor::run.
#include "basic_parser/io/io_schedule.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "../fs/temp_dir.hpp"
#include "basic_parser/pipeline/executor.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "basic_parser/documents/text_documents.hpp"
#include "fs/file_url.hpp"
#include "io_support.hpp"

namespace vorlan {
namespace {

using io_test::ScopedCurrentPath;
using IOError = Executor::Helper::IOError;

const StringID sysml("sysml");

IOScheduler::Options sysml_options(DocumentTier tier = DocumentTier::Project) { return {sysml, tier}; }

std::string text_of(const shared_text_document_t& document) {
  auto guard = document->lock_shared();
  return std::string(guard->text());
}

std::string url_of(const shared_text_document_t& document) {
  return std::string(document->unsafe_get().url().buffer());
}

/// The callbacks of one run, in the order they came.
struct Calls {
  std::mutex mutex;
  std::vector<std::pair<shared_text_document_t, IOScheduleCallbackData>> calls;

  IOSchedule::completion_callback_type callback() {
    return [this](const shared_text_document_t& document, IOScheduleCallbackData data) {
      const std::lock_guard lock(mutex);
      calls.emplace_back(document, data);
    };
  }
};

// -- Building ------------------------------------------------------------------

TEST(IOSchedule, TheTwoDefaults) {
  const IOSchedule constructed;
  EXPECT_TRUE(constructed.is_multithreaded());
  EXPECT_EQ(constructed.size(), 0U);
  EXPECT_FALSE(constructed.text_documents().has_value());
  EXPECT_FALSE(IOSchedule(false).is_multithreaded());

  const IOSchedule made = IOSchedule::make_empty_schedule();
  EXPECT_FALSE(made.is_multithreaded());
  EXPECT_EQ(made.size(), 0U);
  EXPECT_FALSE(made.text_documents().has_value());
  EXPECT_TRUE(IOSchedule::make_empty_schedule(true).is_multithreaded());
}

TEST(IOSchedule, EntriesAreStoredAsGivenInOrder) {
  IOSchedule schedule;
  // Nothing is opened: the file need not exist.
  schedule.add_file("rel/missing.sysml", sysml_options(DocumentTier::External))
      .add_source("memory://a.sysml", "part a;", sysml)
      .add_file("rel/missing.sysml", sysml, DocumentTier::StandardLibrary);
  ASSERT_EQ(schedule.size(), 3U);
  const auto& entries = schedule.entries();
  EXPECT_EQ(std::get<IOSchedule::FileEntry>(entries[0].input).path, "rel/missing.sysml");
  EXPECT_EQ(entries[0].options.tier, DocumentTier::External);
  EXPECT_EQ(std::get<IOSchedule::SourceEntry>(entries[1].input).url, "memory://a.sysml");
  EXPECT_EQ(std::get<IOSchedule::SourceEntry>(entries[1].input).contents, "part a;");
  EXPECT_EQ(entries[1].options.tier, DocumentTier::Project);
  EXPECT_EQ(entries[1].options.language, sysml);
  EXPECT_EQ(entries[2].options.tier, DocumentTier::StandardLibrary);
}

TEST(IOSchedule, SettersChainOnOneSchedule) {
  IOSchedule schedule;
  auto store = std::make_shared<TextDocuments>(TextDocuments::create_mt());
  IOSchedule& chained = schedule.set_multithreaded(false)
                            .add_file("a.sysml", sysml_options())
                            .add_source("memory://b.sysml", "", sysml_options())
                            .set_completion_callback([](const shared_text_document_t&, IOScheduleCallbackData) {})
                            .assign_text_documents(store);
  EXPECT_EQ(&chained, &schedule);
  EXPECT_EQ(schedule.size(), 2U);
  EXPECT_FALSE(schedule.is_multithreaded());
  ASSERT_TRUE(schedule.text_documents().has_value());
  EXPECT_EQ(*schedule.text_documents(), store);
  // A null store is no store.
  schedule.assign_text_documents(nullptr);
  EXPECT_FALSE(schedule.text_documents().has_value());
}

TEST(IOSchedule, AMovedFromScheduleDies) {
  IOSchedule schedule;
  IOSchedule other = std::move(schedule);
  EXPECT_FALSE(schedule.has_value());  // NOLINT(bugprone-use-after-move)
  EXPECT_TRUE(other.has_value());
  EXPECT_DEATH(static_cast<void>(schedule.size()), "moved-from IOSchedule");
  schedule = IOSchedule(false);  // assignment revives it
  EXPECT_EQ(schedule.size(), 0U);
}

// -- Running -------------------------------------------------------------------

IOScheduleResult run(const Executor& executor, IOSchedule schedule, std::stop_token stop = {}) {
  return executor.run(std::move(schedule), std::move(stop)).get();
}

TEST(IOSchedule, AnEmptyScheduleComesBackWithNoDocuments) {
  for (std::size_t workers : {1U, 3U}) {
    const Executor executor(workers);
    auto [schedule, documents] = run(executor, IOSchedule(false));
    EXPECT_TRUE(documents.empty());
    EXPECT_FALSE(schedule.is_multithreaded());
    EXPECT_EQ(schedule.size(), 0U);
  }
}

TEST(IOSchedule, TheLibraryLoadsInAddFileOrder) {
  const auto files = io_test::library_files();
  if (files.empty()) GTEST_SKIP() << "the OMG library is not there";
  ASSERT_EQ(files.size(), 94U);
  const Executor executor(2);
  IOSchedule schedule;
  for (const auto& file : files) schedule.add_file(file.path, file.language, DocumentTier::StandardLibrary);
  Calls calls;
  schedule.set_completion_callback(calls.callback());
  auto [back, documents] = run(executor, std::move(schedule));
  ASSERT_EQ(documents.size(), files.size());
  ASSERT_EQ(calls.calls.size(), files.size());
  std::vector<int> called(files.size(), 0);
  for (const auto& [document, data] : calls.calls) {
    ASSERT_LT(data.index, files.size());
    ++called[data.index];
    EXPECT_EQ(document, documents[data.index]);
    EXPECT_EQ(data.tier, DocumentTier::StandardLibrary);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].path.native());
    EXPECT_EQ(called[i], 1);
    ASSERT_TRUE(documents[i]);
    EXPECT_EQ(text_of(documents[i]), io_test::read_bytes(files[i].path));
    EXPECT_EQ(url_of(documents[i]), fs::path_to_url(files[i].path).buffer());
    EXPECT_EQ(documents[i]->unsafe_get().language_id(), files[i].language);
    EXPECT_EQ(documents[i]->mutex().mutex_type(), typeid(std::shared_mutex));
  }
}

TEST(IOSchedule, ARelativeAndAnAbsolutePathToOneFileLoadOnce) {
  const fs::testing::TempDir dir;
  const auto file = dir.write("sub/a.sysml", "part a;");
  const ScopedCurrentPath cwd(dir.path() / "sub");
  for (std::size_t workers : {1U, 4U}) {
    SCOPED_TRACE(workers);
    const Executor executor(workers);
    IOSchedule schedule;
    Calls calls;
    schedule.add_file("../sub/./a.sysml", sysml_options())
        .add_file(file, sysml_options())
        .add_file(dir.path() / "sub//a.sysml", sysml_options())
        .set_completion_callback(calls.callback());
    auto [back, documents] = run(executor, std::move(schedule));
    ASSERT_EQ(documents.size(), 3U);
    EXPECT_EQ(documents[0], documents[1]);
    EXPECT_EQ(documents[0], documents[2]);
    ASSERT_EQ(calls.calls.size(), 1U);
    if (workers == 1) {
      EXPECT_EQ(calls.calls[0].second.index, 0U);
    }
    EXPECT_EQ(url_of(documents[0]), fs::path_to_url(file).buffer());
    EXPECT_EQ(text_of(documents[0]), "part a;");
  }
}

TEST(IOSchedule, AMissingFileFailsTheRunAfterTheOthersLoaded) {
  const fs::testing::TempDir dir;
  const auto good = dir.write("good.sysml", "part g;");
  const auto missing = dir.path() / "missing.sysml";
  for (std::size_t workers : {1U, 2U}) {
    const Executor executor(workers);
    IOSchedule schedule;
    Calls calls;
    schedule.add_file(missing, sysml_options()).add_file(good, sysml_options()).set_completion_callback(calls.callback());
    auto future = executor.run(std::move(schedule));
    try {
      static_cast<void>(future.get());
      ADD_FAILURE() << "the run did not fail";
    } catch (const IOError& error) {
      const std::string prefix = "IOSchedule failed:\n  " + missing.native() + ": ";
      const std::string message = error.what();
      EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
      EXPECT_GT(message.size(), prefix.size());
      EXPECT_EQ(message.find('\n', prefix.size()), std::string::npos) << message;
    }
    ASSERT_EQ(calls.calls.size(), 1U);
    EXPECT_EQ(calls.calls[0].second.index, 1U);
  }
}

TEST(IOSchedule, APipeOrADeviceFailsItsLoadAtOnce) {
  const fs::testing::TempDir dir;
  const auto good = dir.write("good.sysml", "part g;");
  const fs::testing::IdlePipe pipe(dir.path() / "pipe.sysml");
  std::filesystem::create_symlink("/dev/null", dir.path() / "null.sysml");
  auto base = std::make_shared<const fs::DirHandle>(fs::DirHandle::open(dir.path().native()).value());
  const Executor executor(2);
  IOSchedule schedule;
  Calls calls;
  schedule.add_file(pipe.path(), sysml_options())
      .add_file(base, "null.sysml", sysml_options())
      .add_file(good, sysml_options())
      .set_completion_callback(calls.callback());
  try {
    static_cast<void>(run(executor, std::move(schedule)));
    ADD_FAILURE() << "the run did not fail";
  } catch (const IOError& error) {
    const std::string message = error.what();
    for (const auto& path : {pipe.path(), dir.path() / "null.sysml"}) {
      const std::size_t at = message.find("\n  " + path.native() + ": ");
      ASSERT_NE(at, std::string::npos) << message;
      const std::size_t end = message.find('\n', at + 1);
      EXPECT_NE(message.substr(at, end - at).find("not a regular file"), std::string::npos) << message;
    }
  }
  ASSERT_EQ(calls.calls.size(), 1U);
  EXPECT_EQ(calls.calls[0].second.index, 2U);
}

TEST(IOSchedule, EveryFailureIsListed) {
  const fs::testing::TempDir dir;
  const auto directory = dir.mkdir("not-a-file.sysml");
  const Executor executor(2);
  IOSchedule schedule;
  schedule.add_source("not a url", "part a;", sysml_options())
      .add_source("memory://fine.sysml", "part b;", sysml_options())
      .add_file("/nonexistent-vorlan-dir/x.sysml", sysml_options())
      .add_file(directory, sysml_options());
  try {
    static_cast<void>(run(executor, std::move(schedule)));
    ADD_FAILURE() << "the run did not fail";
  } catch (const IOError& error) {
    const std::string message = error.what();
    EXPECT_TRUE(message.starts_with("IOSchedule failed:\n  ")) << message;
    EXPECT_NE(message.find("\n  not a url: "), std::string::npos) << message;
    EXPECT_NE(message.find("\n  /nonexistent-vorlan-dir/x.sysml: "), std::string::npos) << message;
    EXPECT_NE(message.find("\n  " + directory.native() + ": "), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 3) << message;
  }
}

TEST(IOSchedule, ExceptionsOfTheCallbackOfAnyTypeAreListed) {
  const Executor executor(1);
  IOSchedule schedule;
  schedule.add_source("memory://a.sysml", "", sysml_options())
      .add_source("memory://b.sysml", "", sysml_options())
      .add_source("memory://c.sysml", "", sysml_options())
      .set_completion_callback([](const shared_text_document_t&, IOScheduleCallbackData data) {
        if (data.index == 0) throw std::runtime_error("callback failed");
        if (data.index == 1) throw 42;  // not a std::exception
      });
  try {
    static_cast<void>(run(executor, std::move(schedule)));
    ADD_FAILURE() << "the run did not fail";
  } catch (const IOError& error) {
    EXPECT_STREQ(error.what(),
                 "IOSchedule failed:\n  memory://a.sysml: callback failed\n  memory://b.sysml: unknown exception");
  }
}

TEST(IOSchedule, OneWorkerLoadsInEntryOrder) {
  const Executor executor(1);
  IOSchedule schedule(false);
  Calls calls;
  for (int i = 0; i < 50; ++i) {
    schedule.add_source("memory://s" + std::to_string(i) + ".sysml", std::pmr::string(i, 'x'), sysml_options());
  }
  schedule.set_completion_callback(calls.callback());
  auto [back, documents] = run(executor, std::move(schedule));
  ASSERT_EQ(calls.calls.size(), 50U);
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_EQ(calls.calls[i].second.index, i);
    EXPECT_EQ(text_of(documents[i]), std::string(i, 'x'));
    // Without a store the lock follows the flag.
    EXPECT_EQ(documents[i]->mutex().mutex_type(), typeid(noop_mutex));
  }
}

TEST(IOSchedule, ASuccessfulRunHandsTheScheduleBackReusable) {
  const Executor executor(2);
  auto store = std::make_shared<TextDocuments>(TextDocuments::create_st());
  IOSchedule schedule(false);
  schedule.add_source("memory://a.sysml", "part a;", sysml_options())
      .assign_text_documents(store)
      .set_completion_callback([](const shared_text_document_t&, IOScheduleCallbackData) {});
  auto [back, documents] = run(executor, std::move(schedule));
  ASSERT_EQ(documents.size(), 1U);
  EXPECT_EQ(store->find(boost::urls::url_view("memory://a.sysml")), documents[0]);
  EXPECT_EQ(back.size(), 0U);
  EXPECT_FALSE(back.text_documents().has_value());
  EXPECT_FALSE(back.is_multithreaded());

  // The same schedule again: no store now, and the same URL loads anew.
  Calls calls;
  back.add_source("memory://a.sysml", "part b;", sysml_options()).set_completion_callback(calls.callback());
  auto [again, second] = run(executor, std::move(back));
  ASSERT_EQ(second.size(), 1U);
  EXPECT_NE(second[0], documents[0]);
  EXPECT_EQ(text_of(second[0]), "part b;");
  EXPECT_EQ(calls.calls.size(), 1U);
  EXPECT_EQ(store->size(), 1U);
}

TEST(IOSchedule, WithAStoreEveryDocumentIsTheStores) {
  const fs::testing::TempDir dir;
  const auto a = dir.write("a.sysml", "part a;");
  const Executor executor(3);
  auto store = std::make_shared<TextDocuments>(TextDocuments::create_mt());
  // A document an editor has open at the file's URL is kept, unsaved text
  // and version included, and is what the load delivers.
  const auto open = store->open(fs::path_to_url(a), sysml, "part unsaved;", 7);
  IOSchedule schedule;
  Calls calls;
  schedule.assign_text_documents(store)
      .add_file(a, sysml_options())
      .add_source("memory://m.sysml", "part m;", sysml_options())
      .set_completion_callback(calls.callback());
  auto [back, documents] = run(executor, std::move(schedule));
  ASSERT_EQ(documents.size(), 2U);
  for (const auto& document : documents) EXPECT_EQ(store->find(document->unsafe_get().url()), document);
  EXPECT_EQ(documents[0], open);
  EXPECT_EQ(text_of(documents[0]), "part unsaved;");
  EXPECT_EQ(documents[0]->lock_shared()->version(), 7U);
  EXPECT_EQ(text_of(documents[1]), "part m;");
  ASSERT_EQ(calls.calls.size(), 2U);
  for (const auto& [document, data] : calls.calls) EXPECT_EQ(document, documents[data.index]);
}

TEST(IOSchedule, FilesRelativeToADirectoryHandle) {
  const fs::testing::TempDir dir;
  dir.write("lib/a.sysml", "part a;");
  auto handle = std::make_shared<const fs::DirHandle>(fs::DirHandle::open((dir.path() / "lib").native()).value());
  const Executor executor(2);
  IOSchedule schedule;
  schedule.add_file(handle, "a.sysml", sysml_options())
      .add_file(handle, "a.sysml", sysml_options(), std::filesystem::path("/elsewhere/base"));
  auto [back, documents] = run(executor, std::move(schedule));
  ASSERT_EQ(documents.size(), 2U);
  // The URL comes from the handle's path, or from the base path when given;
  // the file is read relative to the handle either way.
  EXPECT_EQ(url_of(documents[0]), fs::path_to_url(dir.path() / "lib/a.sysml").buffer());
  EXPECT_EQ(url_of(documents[1]), "file:///elsewhere/base/a.sysml");
  EXPECT_EQ(text_of(documents[1]), "part a;");
}

TEST(IOSchedule, AStopBeforeTheRunLoadsNothing) {
  const Executor executor(2);
  std::stop_source stop;
  stop.request_stop();
  IOSchedule schedule;
  Calls calls;
  schedule.add_source("memory://a.sysml", "", sysml_options()).set_completion_callback(calls.callback());
  auto [back, documents] = run(executor, std::move(schedule), stop.get_token());
  ASSERT_EQ(documents.size(), 1U);
  EXPECT_FALSE(documents[0]);
  EXPECT_TRUE(calls.calls.empty());
  EXPECT_EQ(back.size(), 0U);
}

}  // namespace
}  // namespace vorlan
