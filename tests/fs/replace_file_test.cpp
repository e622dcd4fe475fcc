// Replacing a file's text keeps what the file is: permission bits (whatever
// the umask), a symbolic link, hard links; a refused check or a failure
// leaves the original byte for byte and no temporary beside it.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fs/file.hpp"
#include "temp_dir.hpp"

namespace vorlan::fs {
namespace {

namespace sfs = std::filesystem;

std::string read_text(const sfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t entries(const sfs::path& directory) {
  return static_cast<std::size_t>(std::distance(sfs::directory_iterator(directory), sfs::directory_iterator()));
}

TEST(ReplaceFile, KeepsPermissionBitsWhateverTheUmask) {
  const testing::TempDir dir;
  const sfs::path file = dir.write("m.sysml", "old");
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  const mode_t previous = ::umask(077);
  const auto replaced = replace_file_atomically(DirHandle(), PathView(file), "new text");
  ::umask(previous);
  ASSERT_TRUE(replaced) << replaced.error().message();
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640U);
  EXPECT_EQ(read_text(file), "new text");
  EXPECT_EQ(entries(dir.path()), 1U);
}

TEST(ReplaceFile, ALinkStaysALinkAndHardLinksShareTheText) {
  const testing::TempDir dir;
  const sfs::path target = dir.write("real/m.sysml", "old");
  sfs::create_symlink("real/m.sysml", dir.path() / "link.sysml");
  ASSERT_TRUE(replace_file_atomically(DirHandle(), PathView(dir.path() / "link.sysml"), "through the link"));
  EXPECT_TRUE(sfs::is_symlink(dir.path() / "link.sysml"));
  EXPECT_EQ(read_text(target), "through the link");
  EXPECT_EQ(entries(dir.path() / "real"), 1U);

  sfs::create_hard_link(target, dir.path() / "second.sysml");
  ASSERT_TRUE(replace_file_atomically(DirHandle(), PathView(target), "both names, longer than before"));
  EXPECT_EQ(read_text(dir.path() / "second.sysml"), "both names, longer than before");
  ASSERT_TRUE(replace_file_atomically(DirHandle(), PathView(target), "short"));
  EXPECT_EQ(read_text(dir.path() / "second.sysml"), "short");
  EXPECT_EQ(sfs::hard_link_count(target), 2U);
  EXPECT_EQ(entries(dir.path() / "real"), 1U);
}

TEST(ReplaceFile, ARefusedCheckOrAMissingFileChangesNothing) {
  const testing::TempDir dir;
  const sfs::path file = dir.write("m.sysml", "original");
  const auto before = file_identity(DirHandle(), PathView(file));
  ASSERT_TRUE(before);
  EXPECT_EQ(before->size, 8U);

  auto refuse = [](const FileIdentity&) -> boost::system::result<void> {
    return std::make_error_code(std::errc::operation_canceled);
  };
  const auto refused = replace_file_atomically(DirHandle(), PathView(file), "new", ReplaceOptions{refuse});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), std::make_error_code(std::errc::operation_canceled));
  EXPECT_EQ(read_text(file), "original");
  EXPECT_EQ(entries(dir.path()), 1U);

  // The check sees the file as it is just before the replacement.
  FileIdentity seen;
  auto look = [&seen](const FileIdentity& current) -> boost::system::result<void> {
    seen = current;
    return {};
  };
  ASSERT_TRUE(replace_file_atomically(DirHandle(), PathView(file), "new", ReplaceOptions{look}));
  EXPECT_EQ(seen, *before);

  EXPECT_FALSE(replace_file_atomically(DirHandle(), PathView(dir.path() / "missing.sysml"), "x"));
  EXPECT_FALSE(replace_file_atomically(DirHandle(), PathView(dir.path() / "no-dir" / "m.sysml"), "x"));
  EXPECT_EQ(entries(dir.path()), 1U);
}

}  // namespace
}  // namespace vorlan::fs
