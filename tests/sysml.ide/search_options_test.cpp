// The KerML and SysML search options and the factories that use them.
#include <gtest/gtest.h>

#include "sysml.ide/search_options.hpp"
#include "sysml.model/traits.hpp"
#include "tests/basic_ide/recording_scheduler.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::fs::testing::TempDir;
using vorlan::testing::RecordingScheduler;

TEST(SearchOptions, TheDefaultNamesTwoLanguages) {
  const auto options = default_search_options();
  ASSERT_EQ(options->extensions.size(), 2u);
  EXPECT_EQ(options->extensions.begin()->first, "kerml");  // sorted by key
  EXPECT_EQ(*options->language_of_name("a.kerml"), kerml_language_id());
  EXPECT_EQ(*options->language_of_name("b.sysml"), sysml_language_id());
  EXPECT_EQ(options->language_of_name("c.SYSML"), nullptr);
  EXPECT_EQ(options->language_of_name("sysml"), nullptr);
  EXPECT_EQ(options->language_of_name("d.sysml.bak"), nullptr);
  EXPECT_FALSE(options->exclusions);
  EXPECT_FALSE(options->include_hidden);
  EXPECT_EQ(default_search_options().get(), options.get());
}

TEST(SearchOptions, ExclusionsMakeNewOptions) {
  const auto none = search_options_with_exclusions(std::vector<fs::PathOrGlob>{});
  EXPECT_NE(none.get(), default_search_options().get());
  EXPECT_FALSE(none->exclusions);
  EXPECT_EQ(none->extensions, default_search_options()->extensions);

  const auto one = search_options_with_exclusions(std::vector<fs::PathOrGlob>{std::filesystem::path("build")});
  ASSERT_TRUE(one->exclusions);
  EXPECT_TRUE(one->exclusions->matches(std::string_view("/ws/build/a.sysml")));
  EXPECT_FALSE(one->exclusions->matches(std::string_view("/ws/src/a.sysml")));
}

TEST(SearchOptions, ResourceFactoriesKeepTheRootAndScanItsAbsoluteForm) {
  TempDir dir;
  dir.write("lib/x.sysml");
  const auto relative = std::filesystem::relative(dir.path() / "lib", std::filesystem::current_path());
  auto resource = make_filesystem_resource(relative);
  const auto& fs_resource = dynamic_cast<const vorlan::ide::FilesystemWorkspaceResource&>(*resource);
  EXPECT_EQ(fs_resource.root(), relative);
  ASSERT_EQ(fs_resource.includes().size(), 1u);
  EXPECT_EQ(std::get<std::filesystem::path>(fs_resource.includes()[0]), std::filesystem::absolute(relative));
  EXPECT_EQ(fs_resource.tier(), DocumentTier::StandardLibrary);
  EXPECT_EQ(fs_resource.options().get(), default_search_options().get());
  RecordingScheduler scheduler;
  resource->load(scheduler);
  ASSERT_EQ(scheduler.files.size(), 1u);
  EXPECT_EQ(scheduler.files[0].tier, DocumentTier::StandardLibrary);

  auto tarmel = make_tarmel_resource(dir.path(), nullptr);
  EXPECT_EQ(dynamic_cast<const vorlan::ide::TarmelResource&>(*tarmel).tier(), DocumentTier::External);
  RecordingScheduler external;
  tarmel->load(external);
  EXPECT_EQ(external.count_tier(DocumentTier::External), 1u);
}

TEST(SearchOptions, WorkspaceDocumentsAreProjectFiles) {
  TempDir dir;
  dir.write("ws/a.sysml");
  dir.write("ws/out/b.sysml");
  const std::vector<fs::PathOrGlob> exclusions{std::filesystem::path("out")};
  auto documents = make_workspace_documents(exclusions);
  RecordingScheduler scheduler;
  const vorlan::ide::WorkspaceFolder folders[] = {{fs::path_to_url(dir.path() / "ws"), "ws"}};
  documents->scan(scheduler, folders);
  ASSERT_EQ(scheduler.files.size(), 1u);
  EXPECT_EQ(scheduler.files[0].tier, DocumentTier::Project);
  EXPECT_EQ(scheduler.files[0].language, sysml_language_id());
  auto shared = make_workspace_documents(default_search_options());
  EXPECT_FALSE(shared->contains(fs::path_to_url(dir.path() / "ws/a.sysml")));
}

}  // namespace
}  // namespace vorlan::sysml::ide
