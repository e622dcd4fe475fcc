// Workspace initialisation: the scan of resources and folders into
// documents and the first build of everything registered.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "basic_ide/workspace_documents.hpp"
#include "basic_ide/workspace_resource.hpp"
#include "fs/file_url.hpp"
#include "tests/basic_ide/recording_scheduler.hpp"
#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::TestWorkspace;
using testing::WorkspaceSetup;

namespace sfs = std::filesystem;
const sfs::path shared_dir(VORLAN_SHARED_DIR);

std::unique_ptr<WorkspaceResource> library_resource() {
  const sfs::path root = sfs::absolute(shared_dir / "sysml.library");
  std::vector<IncludeEntry> includes;
  includes.emplace_back(root);
  return std::make_unique<FilesystemWorkspaceResource>(
      ResourceParams{root, std::move(includes), vorlan::testing::search_options(), DocumentTier::StandardLibrary});
}

WorkspaceFolder folder(const sfs::path& path) {
  return WorkspaceFolder{fs::path_to_url(sfs::absolute(path).string()), std::pmr::string("folder")};
}

struct Census {
  std::size_t count = 0;
  std::size_t library = 0;
  std::size_t project = 0;
  std::size_t library_built = 0;
  std::size_t project_validated = 0;
};

Census census(Documents<BasicDocument>& registry) {
  Census out;
  registry.visit([&](const boost::urls::url_view_base&, basic_shared_document_t document) {
    ++out.count;
    const BasicDocument& d = *document.unsafe_get();
    if (d.tier_mirror() == DocumentTier::StandardLibrary) {
      ++out.library;
      out.library_built += d.build_state() == BuildState::Built ? 1 : 0;
    } else {
      ++out.project;
      out.project_validated += d.build_state() == BuildState::Validated ? 1 : 0;
    }
  });
  return out;
}

TEST(WorkspaceInit, WithoutFoldersOrResourcesBuildsWhatIsRegistered) {
  TestWorkspace ws;
  auto a = ws.add("file:///gone/a.sysml", "package A;");
  auto b = ws.add("file:///gone/b.sysml", "package B { part x; }");
  auto result = ws.manager->initialize();
  ASSERT_TRUE(ws.settle(result));
  result.get();
  EXPECT_EQ(ws.sink->count_containing("info|Workspace scan completed in "), 1U);
  EXPECT_EQ(ws.sink->count_containing("Found: "), 0U);
  EXPECT_EQ(ws.manager->write_version(), 1U);
  EXPECT_EQ(ws.manager->completed_version(), 1U);
  EXPECT_EQ(a.unsafe_get()->build_state(), BuildState::Validated);
  EXPECT_EQ(b.unsafe_get()->build_state(), BuildState::Validated);
  EXPECT_EQ(ws.reporter->count(), 1U);
  // Awaited after the build ended: ready at once.
  auto again = ws.manager->wait_version();
  EXPECT_EQ(again.status(), coro::result_status::value);
}

TEST(WorkspaceInit, LibraryResourceAndCorpusFolder) {
  WorkspaceSetup setup;
  setup.workers = 4;
  setup.workspace_documents =
      std::make_unique<FilesystemWorkspaceDocuments>(vorlan::testing::search_options(), DocumentTier::Project);
  TestWorkspace ws(std::move(setup));
  ws.manager->features().resources.push_back(library_resource());
  const std::vector<WorkspaceFolder> folders = {folder(shared_dir / "corpus")};
  ws.manager->add_folders(folders);
  auto result = ws.manager->initialize();
  ASSERT_TRUE(ws.settle(result, 300s));
  result.get();
  const Census seen = census(*ws.registry);
  EXPECT_EQ(seen.count, 94U + 214U);
  EXPECT_EQ(seen.library, 94U);
  EXPECT_EQ(seen.project, 214U);
  EXPECT_EQ(seen.library_built, 94U);
  EXPECT_EQ(seen.project_validated, 214U);
  EXPECT_EQ(ws.sink->count_containing("debug|Found: "), 308U);
}

TEST(WorkspaceInit, LibraryAsResourceAndFolderIsOneDocumentEach) {
  WorkspaceSetup setup;
  setup.workers = 4;
  setup.workspace_documents =
      std::make_unique<FilesystemWorkspaceDocuments>(vorlan::testing::search_options(), DocumentTier::Project);
  TestWorkspace ws(std::move(setup));
  ws.manager->features().resources.push_back(library_resource());
  const std::vector<WorkspaceFolder> folders = {folder(shared_dir / "sysml.library")};
  ws.manager->add_folders(folders);
  auto result = ws.manager->initialize();
  ASSERT_TRUE(ws.settle(result, 300s));
  result.get();
  const Census seen = census(*ws.registry);
  EXPECT_EQ(seen.count, 94U);
  EXPECT_EQ(seen.library, 94U);
}

}  // namespace
}  // namespace vorlan::ide
