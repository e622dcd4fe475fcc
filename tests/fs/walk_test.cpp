#include "fs/walk.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/glob.hpp"
#include "temp_dir.hpp"

namespace vorlan::fs {
namespace {

struct Collected {
  std::vector<std::string> files;  // display path of each entry
  std::vector<std::string> errors;
};

Collected walk(const std::filesystem::path& root, ScanOptions options) {
  Collected c;
  auto on_error = [&](const WalkError& e) { c.errors.emplace_back(e.directory_path); };
  if (!options.on_error) options.on_error = on_error;
  for_each_file(root, [&](const DirEntry& e) { c.files.push_back(e.path().native()); }, options);
  std::sort(c.files.begin(), c.files.end());
  return c;
}

TEST(Walk, EmptyAndMissingDirectories) {
  testing::TempDir dir;
  int calls = 0;
  ScanOptions options;
  options.recursive = true;
  const auto summary = for_each_file(dir.path(), [&](const DirEntry&) { ++calls; }, options);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(summary.directories, 1u);
  EXPECT_THROW((void)for_each_file(dir.path() / "missing", [&](const DirEntry&) {}, options),
               std::filesystem::filesystem_error);
  // The never-raising form reports the start directory instead.
  std::vector<std::string> errors;
  const auto quiet = walk_directory(
      (dir.path() / "missing").native(), nullptr, [](const DirEntry&) {},
      [&](const WalkError& e) { errors.emplace_back(e.directory_path); });
  EXPECT_EQ(quiet.errors, 1u);
  EXPECT_EQ(errors, std::vector<std::string>{(dir.path() / "missing").native()});
}

TEST(Walk, NonRecursiveNeverDescends) {
  testing::TempDir dir;
  dir.write("a.sysml");
  dir.write("sub/b.sysml");
  ScanOptions options;
  int asked = 0;
  auto descend = [&](const DirEntry&) {
    ++asked;
    return true;
  };
  options.descend = descend;
  const auto c = walk(dir.path(), options);
  EXPECT_EQ(c.files, std::vector<std::string>{(dir.path() / "a.sysml").native()});
  EXPECT_EQ(asked, 0);
}

TEST(Walk, BreadthFirstWithPruningAndFilesBeforeSubdirectories) {
  testing::TempDir dir;
  dir.write("top.sysml");
  dir.write("a/x.sysml");
  dir.write("a/b/y.sysml");
  dir.write(".git/objects/z");
  dir.write("build/out.sysml");
  std::filesystem::create_symlink(dir.path() / "a", dir.path() / "link-to-a");

  std::vector<std::string> order;
  ScanOptions options;
  options.recursive = true;
  auto descend = [](const DirEntry& e) { return !e.leafname.starts_with(".") && e.leafname != "build"; };
  options.descend = descend;
  for_each_file(
      dir.path(),
      [&](const DirEntry& e) {
        order.push_back(e.path().lexically_relative(dir.path()).native());
        EXPECT_NE(e.type(), std::filesystem::file_type::directory);
        EXPECT_TRUE(e.directory);
      },
      options);
  ASSERT_EQ(order.size(), 4u);
  // Depth 0 entries (in directory order), then depth 1, then depth 2.
  const std::set<std::string> depth0(order.begin(), order.begin() + 2);
  EXPECT_EQ(depth0, (std::set<std::string>{"top.sysml", "link-to-a"}));  // the link is an entry, not followed
  EXPECT_EQ(order[2], "a/x.sysml");
  EXPECT_EQ(order[3], "a/b/y.sysml");
}

TEST(Walk, GlobDrivesThePruning) {
  testing::TempDir dir;
  dir.write("models/a.sysml");
  dir.write("models/deep/b.sysml");
  dir.write("models/notes.txt");
  dir.write("other/c.sysml");
  dir.write(".git/d.sysml");
  const GlobPattern g = std::get<GlobPattern>(*parse_path_or_glob("models/**/*.sysml", false));
  const std::string root = dir.path().native() + "/";
  auto relative = [&](const DirEntry& e) { return e.path().native().substr(root.size()); };
  std::vector<std::string> entered;
  std::vector<std::string> matched;
  walk_directory(
      dir.path(),
      [&](const DirEntry& e) {
        const bool enter = g.may_contain_matches(relative(e), 0x101);
        if (enter) entered.push_back(relative(e));
        return enter;
      },
      [&](const DirEntry& e) {
        if (g.matches(relative(e), 0x101)) matched.push_back(relative(e));
      });
  std::sort(entered.begin(), entered.end());
  std::sort(matched.begin(), matched.end());
  EXPECT_EQ(entered, (std::vector<std::string>{"models", "models/deep"}));
  EXPECT_EQ(matched, (std::vector<std::string>{"models/a.sysml", "models/deep/b.sysml"}));
}

TEST(Walk, UnreadableSubdirectoryIsReportedAndSkipped) {
  testing::TempDir dir;
  dir.write("a/one.sysml");
  dir.write("z/two.sysml");
  // Root ignores permission bits, so make a directory that vanishes between
  // being listed and being opened: the descend predicate removes it.
  dir.write("gone/three.sysml");
  ScanOptions options;
  options.recursive = true;
  auto descend = [&](const DirEntry& e) {
    if (e.leafname == "gone") std::filesystem::remove_all(e.path());
    return true;
  };
  options.descend = descend;
  const auto c = walk(dir.path(), options);
  EXPECT_EQ(c.files, (std::vector<std::string>{(dir.path() / "a/one.sysml").native(),
                                               (dir.path() / "z/two.sysml").native()}));
  EXPECT_EQ(c.errors, std::vector<std::string>{(dir.path() / "gone").native()});
}

TEST(Walk, DirectorySwappedForALinkIsNotFollowed) {
  testing::TempDir dir;
  dir.write("outside/secret.sysml");
  dir.write("ws/sub/a.sysml");
  ScanOptions options;
  options.recursive = true;
  auto descend = [&](const DirEntry& e) {
    if (e.leafname == "sub") {
      std::filesystem::remove_all(e.path());
      std::filesystem::create_directory_symlink(dir.path() / "outside", e.path());
    }
    return true;
  };
  options.descend = descend;
  const auto c = walk(dir.path() / "ws", options);
  EXPECT_TRUE(c.files.empty());
  EXPECT_EQ(c.errors.size(), 1u);
}

TEST(Walk, RelativeStartAndDisplayPaths) {
  testing::TempDir dir;
  dir.write("src/a/f.sysml");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::vector<std::string> dirs;
  ScanOptions options;
  options.recursive = true;
  for_each_file("src", [&](const DirEntry& e) { dirs.emplace_back(e.directory_path); }, options);
  std::filesystem::current_path(old);
  const auto canonical = std::filesystem::canonical(dir.path());
  EXPECT_EQ(dirs, std::vector<std::string>{(canonical / "src/a").native()});

  // Relative to an open base handle.
  auto base = DirHandle::open(dir.path());
  ASSERT_TRUE(base);
  std::vector<std::string> names;
  for_each_file(*base, "src/a", [&](const DirEntry& e) { names.push_back(e.path().native()); });
  EXPECT_EQ(names, std::vector<std::string>{(canonical / "src/a/f.sysml").native()});
}

TEST(Walk, ManyEntriesEachReportedOnce) {
  testing::TempDir dir;
  for (int i = 0; i < 3000; ++i) dir.write("d/file-with-a-fairly-long-name-" + std::to_string(i) + ".sysml");
  std::set<std::string> seen;
  std::size_t calls = 0;
  ScanOptions options;
  options.recursive = true;
  for_each_file(dir.path(), [&](const DirEntry& e) {
    ++calls;
    seen.emplace(e.leafname);
  }, options);
  EXPECT_EQ(calls, 3000u);
  EXPECT_EQ(seen.size(), 3000u);
}

// Lowers the soft limit of open descriptors for the test's duration.
class ScopedDescriptorLimit {
 public:
  explicit ScopedDescriptorLimit(rlim_t limit) {
    EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &old_), 0);
    rlimit lowered = old_;
    lowered.rlim_cur = std::min<rlim_t>(limit, old_.rlim_max);
    EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
  }
  ~ScopedDescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &old_); }
  ScopedDescriptorLimit(const ScopedDescriptorLimit&) = delete;
  ScopedDescriptorLimit& operator=(const ScopedDescriptorLimit&) = delete;

 private:
  rlimit old_{};
};

// `width` folders per level, `depth` levels, one file in each folder of the
// last level; made with the *at calls, which is quick for 100,000 folders.
std::size_t make_tree(const std::filesystem::path& root, int width, int depth) {
  std::vector<std::string> level{""};
  std::size_t files = 0;
  for (int d = 0; d < depth; ++d) {
    std::vector<std::string> next;
    for (const std::string& parent : level) {
      for (int i = 0; i < width; ++i) {
        std::string path = parent + (parent.empty() ? "" : "/") + "d" + std::to_string(i);
        EXPECT_EQ(::mkdir((root / path).c_str(), 0755), 0) << path;
        next.push_back(std::move(path));
      }
    }
    level = std::move(next);
  }
  for (const std::string& folder : level) {
    const int fd = ::open((root / folder / "f.sysml").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    ::close(fd);
    ++files;
  }
  return files;
}

// A recursive walk of `root` under a limit of 256 descriptors: the files
// found, the errors reported and the summary.
struct LimitedWalk {
  std::size_t found = 0;
  std::size_t errors = 0;
  WalkSummary summary;
};

LimitedWalk walk_under_256_descriptors(const std::filesystem::path& root) {
  ScopedDescriptorLimit limit(256);
  LimitedWalk walk;
  ScanOptions options;
  options.recursive = true;
  auto on_error = [&](const WalkError&) { ++walk.errors; };
  options.on_error = on_error;
  walk.summary = for_each_file(root, [&](const DirEntry&) { ++walk.found; }, options);
  return walk;
}

TEST(Walk, WideTreesStayWithinTheDescriptorLimit) {
  // 2,000 sibling folders with one subfolder each used to hold a descriptor
  // per waiting folder and lose subtrees past the limit.
  testing::TempDir dir;
  const std::size_t files = make_tree(dir.path(), 2000, 1);
  for (int i = 0; i < 2000; ++i) dir.mkdir("d" + std::to_string(i) + "/sub");
  const LimitedWalk walk = walk_under_256_descriptors(dir.path());
  EXPECT_EQ(walk.errors, 0u);
  EXPECT_EQ(walk.summary.errors, 0u);
  EXPECT_EQ(walk.found, files);
  EXPECT_EQ(walk.summary.directories, 1u + 2000u + 2000u);  // and every subfolder was read
}

TEST(Walk, AHundredThousandFoldersUnderALimitOf256Descriptors) {
  testing::TempDir dir(testing::TempDir::memory_parent());
  const std::size_t files = make_tree(dir.path(), 10, 5);  // 100,000 folders in the last level
  ASSERT_EQ(files, 100'000u);
  const LimitedWalk walk = walk_under_256_descriptors(dir.path());
  EXPECT_EQ(walk.errors, 0u);
  EXPECT_EQ(walk.found, files);
  EXPECT_EQ(walk.summary.directories, 1u + 10u + 100u + 1'000u + 10'000u + 100'000u);
}

TEST(Walk, BoundedHandlesKeepTheBreadthFirstOrder) {
  testing::TempDir dir;
  make_tree(dir.path(), 3, 3);
  auto order_with = [&](std::size_t open_directories) {
    std::vector<std::string> order;
    ScanOptions options;
    options.recursive = true;
    options.max_open_directories = open_directories;
    for_each_file(dir.path(), [&](const DirEntry& e) { order.push_back(e.path().native()); }, options);
    return order;
  };
  const auto wide = order_with(64);
  ASSERT_EQ(wide.size(), 27u);
  EXPECT_EQ(order_with(1), wide);  // every waiting folder reopened: same order
}

TEST(Walk, AReopenedFolderSwappedForALinkIsNotFollowed) {
  testing::TempDir dir;
  dir.write("outside/secret.sysml");
  dir.write("ws/a/sub/x.sysml");
  dir.write("ws/b/sub/y.sysml");
  ScanOptions options;
  options.recursive = true;
  options.max_open_directories = 1;  // "b" waits closed and is reopened by path
  bool swapped = false;
  auto descend = [&](const DirEntry& e) {
    // While "b" is read: once read, it waits closed, and is then reopened
    // by its path, which now names a link.
    if (!swapped && e.leafname == "sub" && e.directory_path.ends_with("/b")) {
      swapped = true;
      std::filesystem::rename(dir.path() / "ws/b", dir.path() / "ws/b-old");
      std::filesystem::create_directory_symlink(dir.path() / "outside", dir.path() / "ws/b");
    }
    return true;
  };
  options.descend = descend;
  const auto c = walk(dir.path() / "ws", options);
  EXPECT_TRUE(swapped);
  for (const std::string& file : c.files) EXPECT_EQ(file.find("secret"), std::string::npos) << file;
  EXPECT_EQ(c.files, std::vector<std::string>{(dir.path() / "ws/a/sub/x.sysml").native()});
  EXPECT_EQ(c.errors, std::vector<std::string>{(dir.path() / "ws/b/sub").native()});
}

}  // namespace
}  // namespace vorlan::fs
