// Acceptance over the published standard library and example corpus.
#include <filesystem>

#include <gtest/gtest.h>

#include "fs/file_url.hpp"
#include "sysml.ide/search_options.hpp"
#include "tests/basic_ide/recording_scheduler.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::testing::RecordingScheduler;

const std::filesystem::path shared_dir = VORLAN_SHARED_DIR;
const std::filesystem::path library = shared_dir / "sysml.library";

TEST(WorkspaceResourceLibrary, TheStandardLibraryHands94Files) {
  RecordingScheduler scheduler;
  make_filesystem_resource(library)->load(scheduler);
  EXPECT_EQ(scheduler.files.size(), 94u);
  EXPECT_EQ(scheduler.count_language("sysml"), 58u);
  EXPECT_EQ(scheduler.count_language("kerml"), 36u);
  EXPECT_EQ(scheduler.count_tier(DocumentTier::StandardLibrary), 94u);
  for (const auto& path : scheduler.paths()) EXPECT_FALSE(path.ends_with(".json")) << path;
}

TEST(WorkspaceResourceLibrary, ExcludingTheKernelLibrariesLeaves58) {
  RecordingScheduler scheduler;
  const std::vector<fs::PathOrGlob> exclusions{std::filesystem::path("Kernel Libraries")};
  vorlan::ide::FilesystemWorkspaceResource resource(
      {library, {library}, search_options_with_exclusions(exclusions), DocumentTier::StandardLibrary});
  resource.load(scheduler);
  EXPECT_EQ(scheduler.files.size(), 58u);
  EXPECT_EQ(scheduler.count_language("kerml"), 0u);
}

TEST(WorkspaceResourceLibrary, AGlobIncludeOfTheDomainLibraries) {
  RecordingScheduler scheduler;
  vorlan::ide::FilesystemWorkspaceResource resource(
      {library, {*fs::parse_path_or_glob("Domain Libraries/**/*.sysml")}, default_search_options(),
       DocumentTier::External});
  resource.load(scheduler);
  EXPECT_EQ(scheduler.files.size(), 37u);
  EXPECT_EQ(scheduler.count_tier(DocumentTier::External), 37u);
}

TEST(WorkspaceResourceLibrary, WorkspaceFoldersOverTheCorpusAndTheKernel) {
  const auto scan = [](const boost::urls::url& folder_url) {
    RecordingScheduler scheduler;
    auto documents = make_workspace_documents(default_search_options());
    const vorlan::ide::WorkspaceFolder folders[] = {{folder_url, "folder"}};
    documents->scan(scheduler, folders);
    EXPECT_EQ(scheduler.count_tier(DocumentTier::Project), scheduler.files.size());
    return scheduler.files.size();
  };
  EXPECT_EQ(scan(fs::path_to_url(std::filesystem::canonical(shared_dir / "corpus"))), 214u);
  const auto kernel = fs::path_to_url(std::filesystem::canonical(library) / "Kernel Libraries");
  EXPECT_NE(kernel.buffer().find("Kernel%20Libraries"), std::string_view::npos);
  EXPECT_EQ(scan(kernel), 36u);
}

}  // namespace
}  // namespace vorlan::sysml::ide
