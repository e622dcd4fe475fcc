// The documents of the workspace folders: scans and membership.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "basic_ide/workspace_documents.hpp"
#include "fs/file_url.hpp"
#include "tests/basic_ide/recording_scheduler.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan::ide {
namespace {

using vorlan::fs::testing::TempDir;
using vorlan::testing::RecordingScheduler;

std::shared_ptr<const FilesystemSearchOptions> options(std::vector<fs::PathOrGlob> exclusions = {},
                                                      bool include_hidden = false) {
  return vorlan::testing::search_options(std::move(exclusions), include_hidden);
}

boost::urls::url url(std::string_view text) { return boost::urls::url(text); }

WorkspaceFolder folder(const std::filesystem::path& path) { return WorkspaceFolder{fs::path_to_url(path), "ws"}; }

TEST(WorkspaceResourceDocuments, ContainsFollowsWholeComponents) {
  FilesystemWorkspaceDocuments documents(options(), DocumentTier::Project);
  EXPECT_FALSE(documents.contains(url("file:///c:/ws/a.sysml")));  // before any scan

  RecordingScheduler scheduler;
  const WorkspaceFolder folders[] = {{url("file:///c:/ws"), "ws"}};
  documents.scan(scheduler, folders);  // missing folder: nothing, no failure
  EXPECT_TRUE(scheduler.files.empty());
  EXPECT_TRUE(documents.contains(url("file:///c:/ws/a.sysml")));
  EXPECT_TRUE(documents.contains(url("file:///C:/ws/sub/b.kerml")));
  EXPECT_TRUE(documents.contains(url("file:///c%3A/ws/a.sysml")));
  EXPECT_TRUE(documents.contains(url("file:///c:/ws")));
  EXPECT_FALSE(documents.contains(url("untitled:Untitled-1")));
  EXPECT_FALSE(documents.contains(url("file:///c:/other/a.sysml")));
  // Not a prefix of bytes: /ws2 is another folder.
  EXPECT_FALSE(documents.contains(url("file:///c:/ws2/a.sysml")));
  EXPECT_FALSE(documents.contains(url("file:///c:/w")));
  EXPECT_FALSE(documents.contains(url("git:///c:/ws/a.sysml")));
}

TEST(WorkspaceResourceDocuments, PathsAreComparedDecodedAndNormalised) {
  FilesystemWorkspaceDocuments documents(options(), DocumentTier::Project);
  RecordingScheduler scheduler;
  const WorkspaceFolder folders[] = {{url("file:///home/me/My%20Models/"), "models"}};
  documents.scan(scheduler, folders);
  EXPECT_TRUE(documents.contains(url("file:///home/me/My%20Models/a.sysml")));
  EXPECT_TRUE(documents.contains(url("file:///home/me/x/../My%20Models/./a.sysml")));
  EXPECT_FALSE(documents.contains(url("file:///home/me/My%20Models2/a.sysml")));

  EXPECT_EQ(comparable_url_path(url("file:///")), "/");
  EXPECT_EQ(comparable_url_path(url("file:///a/b/")), "/a/b");
  EXPECT_EQ(comparable_url_path(url("file:///c:/")), "C:/");
}

TEST(WorkspaceResourceDocuments, ExcludedUrlsAreNotContained) {
  FilesystemWorkspaceDocuments documents(options({std::filesystem::path("build")}), DocumentTier::Project);
  RecordingScheduler scheduler;
  const WorkspaceFolder folders[] = {{url("file:///ws"), "ws"}};
  documents.scan(scheduler, folders);
  EXPECT_TRUE(documents.contains(url("file:///ws/a.sysml")));
  EXPECT_FALSE(documents.contains(url("file:///ws/build/a.sysml")));
}

TEST(WorkspaceResourceDocuments, ScansAddProjectFilesAndFoldersAccumulate) {
  TempDir dir;
  dir.write("one/a.sysml");
  dir.write("one/.hidden/h.sysml");
  dir.write("one/skip/s.sysml");
  dir.write("one/notes.txt");
  dir.write("two words/b.kerml");
  auto documents = make_filesystem_documents(options({std::filesystem::path("skip")}), DocumentTier::Project);
  RecordingScheduler scheduler;
  const WorkspaceFolder first[] = {folder(dir.path() / "one")};
  documents->scan(scheduler, first);
  EXPECT_EQ(scheduler.relative_paths(dir.path()), (std::vector<std::string>{"one/a.sysml"}));
  const WorkspaceFolder second[] = {folder(dir.path() / "two words")};
  documents->scan(scheduler, second);
  EXPECT_EQ(scheduler.relative_paths(dir.path()), (std::vector<std::string>{"one/a.sysml", "two words/b.kerml"}));
  EXPECT_EQ(scheduler.count_tier(DocumentTier::Project), 2u);
  const auto& fs_documents = dynamic_cast<const FilesystemWorkspaceDocuments&>(*documents);
  EXPECT_EQ(fs_documents.folder_urls().size(), 2u);
  EXPECT_TRUE(documents->contains(fs::path_to_url(dir.path() / "two words/new.sysml")));
}

TEST(WorkspaceResourceDocuments, TheNullInitializerHasNothing) {
  auto documents = make_null_documents();
  RecordingScheduler scheduler;
  const WorkspaceFolder folders[] = {{url("file:///ws"), "ws"}};
  documents->scan(scheduler, folders);
  EXPECT_TRUE(scheduler.files.empty());
  EXPECT_FALSE(documents->contains(url("file:///ws/a.sysml")));
}

}  // namespace
}  // namespace vorlan::ide
