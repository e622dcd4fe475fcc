// Workspace resources over temporary trees: targets, hidden names, globs,
// exclusions, suffixes, single files, the package manager's environment.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "basic_ide/workspace_resource.hpp"
#include "tests/basic_ide/recording_scheduler.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan::ide {
namespace {

using vorlan::fs::testing::TempDir;
using vorlan::testing::RecordingScheduler;
using Paths = std::vector<std::string>;

std::shared_ptr<const FilesystemSearchOptions> options(std::vector<fs::PathOrGlob> exclusions = {},
                                                      bool include_hidden = false) {
  return vorlan::testing::search_options(std::move(exclusions), include_hidden);
}

IncludeEntry glob(std::string_view text) {
  auto parsed = fs::parse_path_or_glob(text);
  EXPECT_TRUE(parsed) << text;
  return *parsed;
}

Paths scan(const std::filesystem::path& root, std::vector<IncludeEntry> includes,
           std::shared_ptr<const FilesystemSearchOptions> search = options(),
           RecordingScheduler* out = nullptr) {
  RecordingScheduler local;
  RecordingScheduler& scheduler = out != nullptr ? *out : local;
  FilesystemWorkspaceResource resource({root, std::move(includes), std::move(search), DocumentTier::External});
  resource.load(scheduler);
  return scheduler.relative_paths(root);
}

// A tree with hidden directories, suffixes in other case, a directory
// named like a source and a backup file.
struct Sample {
  TempDir dir;
  Sample() {
    for (const char* file : {"model.sysml", "lib.kerml", "model.SYSML", "notes.sysml.bak", "README", "x.sysml/in.sysml",
                             ".git/hooks.sysml", ".cache/deep/c.sysml", "pkg/.hidden.sysml", "pkg/sub/s.sysml",
                             "build/out.sysml", "pkg/build/skip.kerml"}) {
      dir.write(file, "package P;\n");
    }
  }
  [[nodiscard]] const std::filesystem::path& root() const { return dir.path(); }
};

TEST(WorkspaceResourceScan, SuffixesHiddenNamesAndDirectories) {
  Sample s;
  RecordingScheduler scheduler;
  EXPECT_EQ(scan(s.root(), {s.root()}, options(), &scheduler),
            (Paths{"build/out.sysml", "lib.kerml", "model.sysml", "pkg/build/skip.kerml", "pkg/sub/s.sysml",
                   "x.sysml/in.sysml"}));
  EXPECT_EQ(scheduler.count_language("sysml"), 4u);
  EXPECT_EQ(scheduler.count_language("kerml"), 2u);
  EXPECT_EQ(scheduler.count_tier(DocumentTier::External), 6u);
  for (const auto& f : scheduler.files) {
    // Walked files come with their directory and a name relative to it;
    // the URL names the absolute path.
    EXPECT_TRUE(f.has_directory);
    EXPECT_EQ(f.path, f.path.filename());
    EXPECT_TRUE(f.url.buffer().starts_with(fs::path_to_url(s.root()).buffer())) << f.url.buffer();
  }
}

TEST(WorkspaceResourceScan, IncludeHiddenScansDotNames) {
  Sample s;
  EXPECT_EQ(scan(s.root(), {std::filesystem::path("pkg")}, options({}, true)),
            (Paths{"pkg/.hidden.sysml", "pkg/build/skip.kerml", "pkg/sub/s.sysml"}));
}

TEST(WorkspaceResourceScan, AGlobNamingAHiddenDirectoryReachesIt) {
  Sample s;
  EXPECT_EQ(scan(s.root(), {glob(".cache/**/*.sysml")}), (Paths{".cache/deep/c.sysml"}));
  // "**" never matches a hidden component.
  EXPECT_EQ(scan(s.root(), {glob("**/c.sysml")}), Paths{});
  EXPECT_EQ(scan(s.root(), {glob("**/hooks.sysml")}), Paths{});
  EXPECT_EQ(scan(s.root(), {glob("**/s.sysml")}), (Paths{"pkg/sub/s.sysml"}));
  EXPECT_EQ(scan(s.root(), {glob("pkg/*/*.kerml")}), (Paths{"pkg/build/skip.kerml"}));
}

TEST(WorkspaceResourceScan, ExclusionsSkipDirectoriesAndFiles) {
  Sample s;
  EXPECT_EQ(scan(s.root(), {s.root()}, options({std::filesystem::path("build")})),
            (Paths{"lib.kerml", "model.sysml", "pkg/sub/s.sysml", "x.sysml/in.sysml"}));
  EXPECT_EQ(scan(s.root(), {s.root()}, options({*fs::parse_path_or_glob("**/*.kerml")})),
            (Paths{"build/out.sysml", "model.sysml", "pkg/sub/s.sysml", "x.sysml/in.sysml"}));
}

TEST(WorkspaceResourceScan, ASingleFileIsTakenWhateverItsName) {
  Sample s;
  RecordingScheduler scheduler;
  EXPECT_EQ(scan(s.root(), {std::filesystem::path("pkg/.hidden.sysml"), s.root() / "build/out.sysml"},
                 options({std::filesystem::path("build")}), &scheduler),
            (Paths{"build/out.sysml", "pkg/.hidden.sysml"}));
  for (const auto& f : scheduler.files) {
    EXPECT_FALSE(f.has_directory);
    EXPECT_TRUE(f.path.is_absolute());
  }
  // Only the suffix counts, exactly.
  EXPECT_EQ(scan(s.root(), {std::filesystem::path("model.SYSML"), std::filesystem::path("notes.sysml.bak")}), Paths{});
}

TEST(WorkspaceResourceScan, MissingTargetsAreHandedOnByTheirSuffix) {
  Sample s;
  EXPECT_EQ(scan(s.root(), {std::filesystem::path("gone.kerml"), std::filesystem::path("gone"),
                            std::filesystem::path("model.sysml/below.sysml"),
                            std::filesystem::path(std::string(300, 'n') + ".sysml")}),
            (Paths{"gone.kerml", "model.sysml/below.sysml", std::string(300, 'n') + ".sysml"}));
}

TEST(WorkspaceResourceScan, AnIncludeListedTwiceIsScannedTwice) {
  Sample s;
  RecordingScheduler scheduler;
  scan(s.root(), {std::filesystem::path("pkg/sub"), std::filesystem::path("pkg/sub")}, options(), &scheduler);
  EXPECT_EQ(scheduler.files.size(), 2u);
}

TEST(WorkspaceResourceScan, ARelativeRootIsMadeCanonical) {
  Sample s;
  const auto relative = std::filesystem::relative(s.root() / "pkg", std::filesystem::current_path());
  ASSERT_TRUE(relative.is_relative());
  RecordingScheduler scheduler;
  FilesystemWorkspaceResource resource({relative, {std::filesystem::path("sub")}, options(), DocumentTier::Project});
  resource.load(scheduler);
  EXPECT_EQ(scheduler.paths(), (Paths{(std::filesystem::canonical(s.root()) / "pkg/sub/s.sysml").native()}));
}

TEST(WorkspaceResourceScan, AStatusFailureOtherThanAbsenceThrows) {
  TempDir dir;
  std::filesystem::create_symlink("loop", dir.path() / "loop");
  RecordingScheduler scheduler;
  FilesystemWorkspaceResource resource({dir.path(), {std::filesystem::path("loop")}, options(), DocumentTier::Project});
  try {
    resource.load(scheduler);
    FAIL() << "no exception";
  } catch (const std::filesystem::filesystem_error& e) {
    EXPECT_EQ(e.code(), std::errc::too_many_symbolic_link_levels);
    EXPECT_EQ(e.path1(), dir.path() / "loop");
    EXPECT_NE(std::string(e.what()).find("status"), std::string::npos) << e.what();
  }
}

// ---------------------------------------------------------------------------
// The package manager's resource

struct TarmelTree {
  TempDir dir;
  std::ostringstream log;
  std::shared_ptr<spdlog::logger> logger;
  TarmelTree() {
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
    sink->set_pattern("%l|%v");
    logger = std::make_shared<spdlog::logger>("tarmel-test", sink);
    dir.write("project/.tarmel/pkg/a.sysml", "");
    dir.write("project/.tarmel/other/b.kerml", "");
    dir.write("project/lib/a/edit.sysml", "");
    dir.write("project/src/main.sysml", "");
  }
  [[nodiscard]] std::filesystem::path tarmel() const { return dir.path() / "project/.tarmel"; }

  Paths load(std::unique_ptr<TarmelResource>& resource) {
    RecordingScheduler scheduler;
    resource->load(scheduler);
    return scheduler.relative_paths(dir.path() / "project");
  }
  std::unique_ptr<TarmelResource> make() {
    return make_tarmel_resource({tarmel(), {tarmel()}, options(), DocumentTier::External}, logger);
  }
};

TEST(WorkspaceResourceTarmel, TheEnvironmentListsTheProjects) {
  TarmelTree t;
  t.dir.write("project/.tarmel/env.toml",
              "version = \"1\"\n\n[[project]]\nversion = \"0\"\npath = \".\"\nworkspace = true\n\n"
              "[[project]]\nversion = \"1\"\npath = \"lib/a\"\neditable = true\n\n"
              "[[project]]\nversion = \"2\"\npath = \"pkg\"\n");
  auto resource = t.make();
  EXPECT_EQ(t.load(resource), (Paths{".tarmel/pkg/a.sysml", "lib/a/edit.sysml"}));
  ASSERT_EQ(resource->includes().size(), 2u);
  EXPECT_EQ(std::get<std::filesystem::path>(resource->includes()[0]), std::filesystem::path("../lib/a"));
  EXPECT_EQ(std::get<std::filesystem::path>(resource->includes()[1]), std::filesystem::path("pkg"));
  EXPECT_EQ(t.log.str(), "");
}

TEST(WorkspaceResourceTarmel, AMissingEnvironmentScansEverythingSilently) {
  TarmelTree t;
  auto resource = t.make();
  EXPECT_EQ(t.load(resource), (Paths{".tarmel/other/b.kerml", ".tarmel/pkg/a.sysml"}));
  EXPECT_EQ(t.log.str(), "");
}

TEST(WorkspaceResourceTarmel, AMalformedEnvironmentWarnsOncePerScan) {
  TarmelTree t;
  t.dir.write("project/.tarmel/env.toml", "[[project]]\n");
  auto resource = t.make();
  EXPECT_EQ(t.load(resource), (Paths{".tarmel/other/b.kerml", ".tarmel/pkg/a.sysml"}));
  EXPECT_EQ(t.log.str(), "warning|Unable to parse Tarmel `env.toml` at " + t.tarmel().native() +
                             ":\n[error] Invalid line: missing '=' at line 1, offset 0, length 11\n");
  // A later scan keeps the includes of the last good read.
  t.dir.write("project/.tarmel/env.toml", "version = \"1\"\n[[project]]\nversion = \"1\"\npath = \"pkg\"\n");
  EXPECT_EQ(t.load(resource), (Paths{".tarmel/pkg/a.sysml"}));
  t.dir.write("project/.tarmel/env.toml", "broken");
  EXPECT_EQ(t.load(resource), (Paths{".tarmel/pkg/a.sysml"}));
}

}  // namespace
}  // namespace vorlan::ide
