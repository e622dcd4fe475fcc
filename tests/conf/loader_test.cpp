// Discovery and loading of configuration files: places, order, stops,
// merging, the trust rule for crash-report uploads, and the asynchronous
// loader with its messages and exit codes.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory_resource>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <oneapi/tbb/task_arena.h>

#include "basic_parser/pipeline/executor.hpp"
#include "conf/config_loader.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan::sysml::conf {
namespace {

using vorlan::fs::testing::ScopedEnv;
using vorlan::fs::testing::TempDir;

std::vector<std::string> strings(const std::optional<StringList>& list) {
  std::vector<std::string> out;
  if (list) {
    for (const auto& s : *list) out.emplace_back(s);
  }
  return out;
}

// A search like the command line's, with the user-level file in the tree.
ConfigSearchPaths search_with_user_file(const std::filesystem::path& user_file) {
  ConfigSearchPaths search;
  search.file_name = "vorlan.toml";
  search.user_file_name = "vorlan.user.toml";
  search.user_paths.push_back(user_file);
  return search;
}

// Every test tree has a `.git` at its top, so that no search leaves it.
struct Tree {
  TempDir dir;
  std::filesystem::path user_file;
  Tree() : user_file(dir.path() / "home/vorlan/vorlan.toml") { dir.mkdir("w/.git"); }
  [[nodiscard]] std::filesystem::path at(std::string_view relative) const { return dir.path() / relative; }
};

TEST(ConfLoad, NothingAnywhereIsNotFound) {
  Tree t;
  const auto start = t.dir.mkdir("w/a");
  auto result = discover(start, search_with_user_file(t.user_file));
  ASSERT_FALSE(result);
  EXPECT_TRUE(toml::is_not_found(result.error()));
}

TEST(ConfLoad, OnlyTheUserFileIsRelativeToTheCurrentDirectory) {
  Tree t;
  t.dir.write("home/vorlan/vorlan.toml", "[lsp]\ncompletion-limit = 5\n");
  auto result = discover(t.dir.mkdir("w/a"), search_with_user_file(t.user_file));
  ASSERT_TRUE(result) << toml::to_string(result.error());
  EXPECT_EQ(result->config.lsp.completion_limit, 5u);
  EXPECT_EQ(result->path, t.user_file);
  EXPECT_TRUE(result->relative_to_cwd);
  EXPECT_EQ(base_directory(*result), std::filesystem::current_path());
}

TEST(ConfLoad, TheMarkerDirectoryIsSearchedAndEndsTheSearch) {
  Tree t;
  t.dir.write("w/vorlan.toml", "std = 'lib'\n");
  const auto start = t.dir.mkdir("w/b/c");
  auto found = discover(start, ConfigSearchPaths{.user_file_name = "vorlan.user.toml"});
  ASSERT_TRUE(found) << toml::to_string(found.error());
  EXPECT_EQ(found->path, t.at("w/vorlan.toml"));
  EXPECT_FALSE(found->relative_to_cwd);
  EXPECT_EQ(base_directory(*found), t.at("w"));

  // Above the marker nothing is found.
  TempDir other;
  other.write("vorlan.toml", "std = 'lib'\n");
  other.mkdir("a/.git");
  auto none = discover(other.mkdir("a/b/c"), ConfigSearchPaths{});
  ASSERT_FALSE(none);
  EXPECT_TRUE(toml::is_not_found(none.error()));
}

TEST(ConfLoad, ALockFileEndsTheSearchToo) {
  Tree t;
  t.dir.write("w/vorlan.toml", "std = 'lib'\n");
  t.dir.write("w/a/tarmel-lock.toml", "");
  auto none = discover(t.at("w/a"), ConfigSearchPaths{});
  ASSERT_FALSE(none);
  EXPECT_TRUE(toml::is_not_found(none.error()));
}

TEST(ConfLoad, UserFileThenProjectFileThenPersonalFile) {
  Tree t;
  t.dir.write("home/vorlan/vorlan.toml", "std = 'user'\nexclude = ['a']\n[lsp]\ncompletion-limit = 1\n");
  t.dir.write("w/vorlan.toml", "std = 'project'\nexclude = ['b']\n[lsp]\nedit = 'all'\n");
  t.dir.write("w/vorlan.user.toml", "std = 'personal'\nexclude = ['c']\n");
  auto result = discover(t.dir.mkdir("w/src"), search_with_user_file(t.user_file));
  ASSERT_TRUE(result) << toml::to_string(result.error());
  EXPECT_EQ(result->config.std, std::optional<std::pmr::string>("personal"));
  EXPECT_EQ(strings(result->config.exclude), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(result->config.lsp.completion_limit, 1u);
  EXPECT_EQ(result->config.lsp.edit, Edit::All);
  EXPECT_EQ(result->path, t.at("w/vorlan.user.toml"));
  EXPECT_EQ(base_directory(*result), t.at("w"));
}

TEST(ConfLoad, IncludeIsReplacedAndExcludeAppendedOverThreeFiles) {
  Tree t;
  t.dir.write("home/vorlan/vorlan.toml", "include = ['u']\nexclude = ['u']\n");
  t.dir.write("w/vorlan.toml", "include = ['p1', 'p2']\nexclude = ['p']\n");
  t.dir.write("w/vorlan.user.toml", "exclude = ['me']\n");
  auto result = discover(t.at("w"), search_with_user_file(t.user_file));
  ASSERT_TRUE(result);
  EXPECT_EQ(strings(result->config.include), (std::vector<std::string>{"p1", "p2"}));
  EXPECT_EQ(strings(result->config.exclude), (std::vector<std::string>{"u", "p", "me"}));
}

TEST(ConfLoad, ANearerPersonalFileHidesTheProjectFileAbove) {
  Tree t;
  t.dir.write("w/vorlan.toml", "std = 'parent'\n");
  t.dir.write("w/a/vorlan.user.toml", "tarmel-dir = 'x'\n");
  auto result = discover(t.at("w/a"), ConfigSearchPaths{.user_file_name = "vorlan.user.toml"});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->path, t.at("w/a/vorlan.user.toml"));
  EXPECT_FALSE(result->config.std);
  EXPECT_TRUE(result->config.tarmel_dir);
}

TEST(ConfLoad, AnyOtherFailureEndsLoading) {
  Tree t;
  t.dir.write("home/vorlan/vorlan.toml", "std = 'user'\n");
  t.dir.write("w/vorlan.toml", "std = = 'broken'\n");
  auto result = discover(t.at("w"), search_with_user_file(t.user_file));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().path, t.at("w/vorlan.toml"));
  EXPECT_TRUE(toml::to_string(static_cast<const toml::Error&>(result.error())).starts_with("[error] unexpected "));

  // A broken user-level file stops before the project is searched.
  Tree u;
  u.dir.write("home/vorlan/vorlan.toml", "[lsp]\nedit = 3\n");
  u.dir.write("w/vorlan.toml", "std = = 'broken'\n");
  auto user = discover(u.at("w"), search_with_user_file(u.user_file));
  ASSERT_FALSE(user);
  EXPECT_EQ(user.error().path, u.user_file);

  // A directory where the file should be is a failure, not an absence.
  Tree d;
  d.dir.mkdir("w/vorlan.toml");
  auto directory = discover(d.at("w"), ConfigSearchPaths{});
  ASSERT_FALSE(directory);
  EXPECT_TRUE(directory.error() == std::errc::is_a_directory);
}

TEST(ConfLoad, PersonalFileBesideTheUserFile) {
  Tree t;
  t.dir.write("home/vorlan/vorlan.toml", "std = 'user'\n");
  t.dir.write("home/vorlan/vorlan.user.toml", "std = 'personal'\n[telemetry]\ncrash-reports = 'upload'\n");
  auto result = discover(t.dir.mkdir("w/x"), search_with_user_file(t.user_file));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->config.std, std::optional<std::pmr::string>("personal"));
  // The user's own files may enable uploads.
  EXPECT_EQ(result->config.telemetry.crash_reports, CrashTelemAction::Upload);
  EXPECT_TRUE(result->ignored_upload_request.empty());
}

TEST(ConfLoad, ProjectFilesCannotEnableUploads) {
  const char* upload = "[telemetry]\ncrash-reports = 'upload'\n";
  {
    Tree t;
    t.dir.write("w/vorlan.toml", upload);
    auto result = discover(t.at("w"), search_with_user_file(t.user_file));
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->config.telemetry.crash_reports);
    EXPECT_EQ(result->ignored_upload_request, t.at("w/vorlan.toml"));
  }
  {
    Tree t;
    t.dir.write("home/vorlan/vorlan.toml", "[telemetry]\ncrash-reports = 'ignore'\n");
    t.dir.write("w/vorlan.toml", "std = 'x'\n");
    t.dir.write("w/vorlan.user.toml", upload);
    auto result = discover(t.at("w"), search_with_user_file(t.user_file));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->config.telemetry.crash_reports, CrashTelemAction::Ignore);
    EXPECT_EQ(result->ignored_upload_request, t.at("w/vorlan.user.toml"));
  }
  {
    // Turning uploads off is always allowed; "upload" after "upload" changes nothing.
    Tree t;
    t.dir.write("home/vorlan/vorlan.toml", upload);
    t.dir.write("w/vorlan.toml", "[telemetry]\ncrash-reports = 'ignore'\n");
    auto off = discover(t.at("w"), search_with_user_file(t.user_file));
    ASSERT_TRUE(off);
    EXPECT_EQ(off->config.telemetry.crash_reports, CrashTelemAction::Ignore);
    t.dir.write("w/vorlan.toml", upload);
    auto still = discover(t.at("w"), search_with_user_file(t.user_file));
    ASSERT_TRUE(still);
    EXPECT_EQ(still->config.telemetry.crash_reports, CrashTelemAction::Upload);
    EXPECT_TRUE(still->ignored_upload_request.empty());
  }
}

TEST(ConfLoad, AnExplicitFileIsTrustedAndMustExist) {
  TempDir dir;
  const auto path = dir.write("custom.toml", "[telemetry]\ncrash-reports = 'upload'\n");
  auto loaded = load_config(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config.telemetry.crash_reports, CrashTelemAction::Upload);
  EXPECT_EQ(loaded->path, path);

  auto missing = load_config(dir.path() / "none.toml");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error() == std::errc::no_such_file_or_directory);
}

// A FIFO would hang the open and `/dev/zero` would be read until memory
// runs out: both are refused before a byte is read; a directory keeps the
// system's own error.
TEST(ConfLoad, OnlyRegularFilesAreRead) {
  TempDir dir;
  const auto fifo = dir.path() / "fifo.toml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::filesystem::path& path : {fifo, std::filesystem::path("/dev/zero")}) {
    auto loaded = load_config(path);
    ASSERT_FALSE(loaded) << path;
    const auto* code = std::get_if<std::error_code>(&loaded.error().kind);
    ASSERT_NE(code, nullptr) << path;
    EXPECT_EQ(code->message(), "not a regular file") << path;
    EXPECT_FALSE(toml::is_not_found(loaded.error()));
  }
  auto directory = load_config(dir.path());
  ASSERT_FALSE(directory);
  EXPECT_TRUE(directory.error() == std::errc::is_a_directory);
}

TEST(ConfLoad, UserCandidatesFollowTheUsersConfigurationDirectory) {
  TempDir dir;
  ScopedEnv config_home("XDG_CONFIG_HOME", dir.path().c_str());
  const auto search = user_config_candidates("vorlan", "vorlan.toml", "vorlan.user.toml");
  EXPECT_EQ(search.file_name, "vorlan.toml");
  EXPECT_EQ(search.user_file_name, std::optional<std::string_view>("vorlan.user.toml"));
  EXPECT_TRUE(search.extra_paths.empty());
  ASSERT_EQ(search.user_paths.size(), 1u);
  EXPECT_EQ(search.user_paths[0], dir.path() / "vorlan/vorlan.toml");
}

TEST(ConfLoad, ADecodeThatThrowsIsAnErrorNotACrash) {
  TempDir dir;
  const auto path = dir.write("vorlan.toml", "std = '" + std::string(200, 'x') + "'\n");
  std::pmr::memory_resource* previous = std::pmr::set_default_resource(std::pmr::null_memory_resource());
  auto loaded = load_config(path);
  std::pmr::set_default_resource(previous);
  ASSERT_FALSE(loaded);
  EXPECT_TRUE(toml::to_string(static_cast<const toml::Error&>(loaded.error())).starts_with("[error] unexpected std::bad_alloc"))
      << toml::to_string(loaded.error());
}

// ---------------------------------------------------------------------------
// The asynchronous loader

// Runs each task on a thread of its own, after `delay`.
class ThreadExecutor {
 public:
  explicit ThreadExecutor(std::chrono::milliseconds delay = {}) : delay_(delay) {}
  ~ThreadExecutor() {
    for (auto& t : threads_) t.join();
  }
  template <typename F>
  void post(F task) {
    threads_.emplace_back([this, task = std::move(task)]() mutable {
      std::this_thread::sleep_for(delay_);
      started.store(true);
      task();
    });
  }
  std::atomic<bool> started{false};

 private:
  std::chrono::milliseconds delay_;
  std::vector<std::thread> threads_;
};

TEST(ConfAsyncLoader, NoConfigurationPrintsNothing) {
  Tree t;
  ThreadExecutor executor;
  const std::string start = t.dir.mkdir("w/a").native();
  AsyncConfigLoader loader(start, executor, ConfigSearchPaths{.user_file_name = "vorlan.user.toml"}, true);
  fmt::memory_buffer out;
  vorlan::detail::PrintTarget target(&out);
  auto outcome = loader.take_or_exit_code(3, &target);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(*outcome);
  EXPECT_EQ(out.size(), 0u);
}

TEST(ConfAsyncLoader, AMissingExplicitFileEndsWithThree) {
  TempDir dir;
  const std::string path = (dir.path() / "missing.toml").native();
  ThreadExecutor executor;
  AsyncConfigLoader loader(path, executor, ConfigSearchPaths{}, false);
  fmt::memory_buffer out;
  vorlan::detail::PrintTarget target(&out);
  auto outcome = loader.take_or_exit_code(3, &target);
  ASSERT_FALSE(outcome);
  EXPECT_EQ(outcome.error(), 3);
  const std::string text(out.data(), out.size());
  EXPECT_TRUE(text.starts_with("Failed to load config at " + path + ":\n  [error] unexpected error system:2: "))
      << text;
  EXPECT_TRUE(text.ends_with("\n"));
}

TEST(ConfAsyncLoader, AnExplicitFileWithABadValueNamesItsLocation) {
  TempDir dir;
  const std::string path = dir.write("custom.toml", "[lsp]\ncompletion-limit = -2\n").native();
  ThreadExecutor executor;
  AsyncConfigLoader loader(path, executor, ConfigSearchPaths{}, false);
  auto outcome = loader.take_or_message();
  ASSERT_FALSE(outcome);
  ASSERT_TRUE(outcome.error());
  EXPECT_EQ(*outcome.error(), "Failed to load config at " + path +
                                  ":\n  [error] invalid negative integer, expected non-negative value\n --> " + path +
                                  ":2:20");
}

// The build executor runs the task too, through `post`.
static_assert(DetachedExecutor<const vorlan::Executor>);
static_assert(DetachedExecutor<oneapi::tbb::task_arena>);

TEST(ConfAsyncLoader, RunsOnATbbArena) {
  Tree t;
  t.dir.write("w/vorlan.toml", "[format]\nline-width = 120\n");
  oneapi::tbb::task_arena arena(2, 0);
  const std::string start = t.at("w").native();
  AsyncConfigLoader loader(start, arena, ConfigSearchPaths{}, true);
  auto outcome = loader.take_or_exit_code(3, nullptr);
  ASSERT_TRUE(outcome);
  ASSERT_TRUE(*outcome);
  EXPECT_EQ((*outcome)->config.format.line_width, 120u);
  EXPECT_TRUE(loader.done());
}

TEST(ConfAsyncLoader, DestroyingTheLoaderWaitsForItsTask) {
  Tree t;
  t.dir.write("w/vorlan.toml", "std = 'x'\n");
  const std::string start = t.at("w").native();
  ThreadExecutor executor(std::chrono::milliseconds(50));
  {
    AsyncConfigLoader loader(start, executor, ConfigSearchPaths{}, true);
    // The owner bails out without taking the outcome.
  }
  EXPECT_TRUE(executor.started.load());
}

}  // namespace
}  // namespace vorlan::sysml::conf
