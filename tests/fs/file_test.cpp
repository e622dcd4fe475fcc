#include "fs/file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "temp_dir.hpp"

namespace vorlan::fs {
namespace {

TEST(ReadFile, WholeFiles) {
  testing::TempDir dir;
  dir.write("empty");
  const std::string big(3 * 1024 * 1024 + 17, 'x');
  dir.write("big", big);
  dir.write("with space/\u00FC.sysml", "part p;");
  EXPECT_EQ(read_file(dir.path() / "empty"), "");
  EXPECT_EQ(read_file(dir.path() / "big"), std::pmr::string(big));
  EXPECT_EQ(read_file(dir.path() / "with space/\u00FC.sysml"), "part p;");

  auto base = DirHandle::open(dir.path());
  ASSERT_TRUE(base);
  std::pmr::monotonic_buffer_resource arena;
  const std::pmr::string s = read_file(*base, "with space/\u00FC.sysml", &arena);
  EXPECT_EQ(s, "part p;");
  EXPECT_EQ(s.get_allocator().resource(), &arena);
}

TEST(ReadFile, Errors) {
  testing::TempDir dir;
  auto missing = try_read_file(dir.path() / "missing");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), boost::system::errc::no_such_file_or_directory);
  try {
    (void)read_file(dir.path() / "missing");
    FAIL() << "no exception";
  } catch (const std::filesystem::filesystem_error& e) {
    EXPECT_EQ(e.path1(), dir.path() / "missing");
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
  }
  EXPECT_FALSE(try_read_file(dir.path()));  // a directory cannot be read
}

TEST(ReadFile, FilesLongerThanTheyClaim) {
  // /proc files report a length of 0 but have contents: a single read of
  // the announced length would lose them.
  auto status = try_read_file("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("Name:"), std::string::npos);
}

TEST(ReadFile, GrowingFileIsReadToItsEnd) {
  testing::TempDir dir;
  const auto fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A pipe has no length and delivers its bytes in several reads.
  std::thread writer([&] {
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    const std::string chunk(10000, 'y');
    for (int i = 0; i < 20; ++i) (void)!::write(fd, chunk.data(), chunk.size());
    ::close(fd);
  });
  auto r = try_read_file(fifo);
  writer.join();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->size(), 200000u);
}

TEST(ReadRegularFile, RefusesWhatIsNotARegularFileWithoutBlocking) {
  testing::TempDir dir;
  const auto good = dir.write("good.sysml", "part p;");
  const testing::IdlePipe pipe(dir.path() / "pipe.sysml");
  const auto zero = dir.path() / "zero.sysml";
  std::filesystem::create_symlink("/dev/zero", zero);
  EXPECT_EQ(read_regular_file(good), "part p;");
  for (const auto& path : {pipe.path(), zero, dir.path()}) {
    const auto read = try_read_regular_file(DirHandle(), path, std::pmr::get_default_resource());
    ASSERT_FALSE(read) << path;
    EXPECT_EQ(read.error(), FileError::NotRegularFile) << path;
  }
  try {
    (void)read_regular_file(pipe.path());
    FAIL() << "no exception";
  } catch (const std::filesystem::filesystem_error& e) {
    EXPECT_EQ(e.path1(), pipe.path());
    EXPECT_NE(std::string_view(e.what()).find("not a regular file"), std::string_view::npos) << e.what();
  }
  const auto missing = try_read_regular_file(DirHandle(), dir.path() / "missing", std::pmr::get_default_resource());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), boost::system::errc::no_such_file_or_directory);
}

TEST(ReadAll, CallerBufferIsSizedToTheBytesRead) {
  testing::TempDir dir;
  dir.write("f", "hello");
  auto file = open_file(dir.path() / "f");
  ASSERT_TRUE(file);
  std::vector<char> buffer;
  std::vector<std::size_t> asked;
  auto span = read_all(*file, [&](std::size_t n) {
    asked.push_back(n);
    buffer.resize(n);
    return std::span<char>(buffer);
  });
  ASSERT_TRUE(span);
  EXPECT_EQ(std::string_view(span->data(), span->size()), "hello");
  EXPECT_EQ(asked, std::vector<std::size_t>{5});
}

TEST(OpenFile, Modes) {
  testing::TempDir dir;
  auto base = DirHandle::open(dir.path());
  ASSERT_TRUE(base);
  EXPECT_FALSE(open_file(*base, "new", OpenMode::Read));
  {
    auto w = open_file(*base, "new", OpenMode::Write);
    ASSERT_TRUE(w);
    ASSERT_EQ(::write(w->fd(), "ab", 2), 2);
  }
  {
    auto a = open_file(*base, "new", OpenMode::Append);
    ASSERT_TRUE(a);
    ASSERT_EQ(::write(a->fd(), "cd", 2), 2);
  }
  EXPECT_EQ(read_file(dir.path() / "new"), "abcd");
  ASSERT_TRUE(open_file(*base, "new", OpenMode::Write));
  EXPECT_EQ(read_file(dir.path() / "new"), "");
  auto p = base->path();
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, std::filesystem::canonical(dir.path()));
}

TEST(OpenBeneath, NeverFollowsALinkNorLeavesTheBase) {
  testing::TempDir dir;
  dir.mkdir("base/a/b");
  dir.mkdir("outside/b");
  std::filesystem::create_directory_symlink(dir.path() / "outside", dir.path() / "base/link");
  std::filesystem::create_directory_symlink("a", dir.path() / "base/relative-link");
  auto base = DirHandle::open(dir.path() / "base");
  ASSERT_TRUE(base);
  for (const bool with_openat2 : {true, false}) {
    SCOPED_TRACE(with_openat2 ? "openat2" : "one component at a time");
    use_openat2_for_tests(with_openat2);
    auto nested = DirHandle::open_beneath(*base, "a/b");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->path().value(), std::filesystem::canonical(dir.path() / "base/a/b"));
    EXPECT_EQ(DirHandle::open_beneath(*base, "").value().path().value(), std::filesystem::canonical(dir.path() / "base"));
    EXPECT_EQ(DirHandle::open_beneath(*base, "a//./b").value().path().value(), nested->path().value());
    // A link in any component, even one that stays inside, is refused.
    EXPECT_FALSE(DirHandle::open_beneath(*base, "link/b"));
    EXPECT_FALSE(DirHandle::open_beneath(*base, "link"));
    EXPECT_FALSE(DirHandle::open_beneath(*base, "relative-link/b"));
    // So are ways out of the base.
    EXPECT_EQ(DirHandle::open_beneath(*base, "../outside").error().value(), EXDEV);
    EXPECT_EQ(DirHandle::open_beneath(*base, "a/../a").error().value(), EXDEV);
    EXPECT_EQ(DirHandle::open_beneath(*base, (dir.path() / "outside").native()).error().value(), EXDEV);
    EXPECT_FALSE(DirHandle::open_beneath(*base, "missing"));
  }
  use_openat2_for_tests(true);
}

TEST(FindUpwards, NearestAncestorWins) {
  testing::TempDir dir;
  const auto root = std::filesystem::canonical(dir.path());
  dir.write("w/tarmel-lock.toml", "lock");
  dir.mkdir("w/a/b");
  const PathView names[] = {"vorlan.toml", "tarmel-lock.toml"};
  const std::string start = (root / "w/a/b").native();
  auto found = find_upwards(names, UpwardsStart{start});
  ASSERT_TRUE(found) << found.error.message();
  EXPECT_EQ(found.path, root / "w/tarmel-lock.toml");

  dir.write("w/a/vorlan.toml");
  found = find_upwards(names, UpwardsStart{start});
  ASSERT_TRUE(found);
  EXPECT_EQ(found.path, root / "w/a/vorlan.toml");

  // The stop predicate ends the search before the lock file is reached.
  auto stop_at_a = [](PathView d) { return d.text().ends_with("/a"); };
  found = find_upwards(PathView("tarmel-lock.toml"), UpwardsStart{start, stop_at_a});
  ASSERT_FALSE(found);
  EXPECT_EQ(found.error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(found.path, root / "w/a/tarmel-lock.toml");

  // Nothing anywhere: not found at the root.
  found = find_upwards(PathView("no-such-file-anywhere.toml"), UpwardsStart{start});
  ASSERT_FALSE(found);
  EXPECT_EQ(found.error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(found.path, std::filesystem::path("/no-such-file-anywhere.toml"));

  found = find_upwards(std::span<const PathView>{}, UpwardsStart{start});
  EXPECT_EQ(found.error, std::errc::no_such_file_or_directory);
  EXPECT_TRUE(found.path.empty());

  found = find_upwards(PathView("x"), UpwardsStart{(root / "missing-dir").native()});
  EXPECT_EQ(found.error, std::errc::no_such_file_or_directory);
  EXPECT_EQ(found.path, root / "missing-dir");
}

TEST(ProbeMarkers, LeavesTheMarkerOnAHit) {
  testing::TempDir dir;
  dir.mkdir(".git");
  std::string p = dir.path().native();
  const std::string_view markers[] = {"tarmel-lock.toml", ".git"};
  EXPECT_TRUE(probe_markers(p, markers));
  EXPECT_EQ(p, (dir.path() / ".git").native());
  std::string q = dir.path().native();
  const std::string_view none[] = {"nothing"};
  EXPECT_FALSE(probe_markers(q, none));
  EXPECT_EQ(q, dir.path().native() + "/");
}

}  // namespace
}  // namespace vorlan::fs
