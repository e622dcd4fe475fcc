// Watched files: created files read from disk on the task executor and
// opened when the workspace accepts them, changed files compared with their
// document. No build runs (the debounce delay is 30 s).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/file_url.hpp"
#include "tests/basic_ide/workspace_support.hpp"

namespace vorlan::ide {
namespace {

using namespace std::chrono_literals;
using testing::FixedWorkspaceDocuments;
using testing::TestWorkspace;
using testing::WorkspaceSetup;

namespace sfs = std::filesystem;

constexpr std::string_view kText = "package P { part x; }";

/// A directory of its own under the temporary directory, removed at the end.
struct TempDir {
  explicit TempDir(std::string_view name) : path(sfs::temp_directory_path() / name) {
    sfs::remove_all(path);
    sfs::create_directories(path);
  }
  ~TempDir() {
    std::error_code ignored;
    sfs::remove_all(path, ignored);
  }
  std::string write(std::string_view name, std::string_view text) const {
    std::ofstream(path / name, std::ios::binary) << text;
    return url(name);
  }
  [[nodiscard]] std::string url(std::string_view name) const { return std::string(fs::path_to_url((path / name).string()).buffer()); }
  sfs::path path;
};

WorkspaceSetup accepting(bool accept) {
  WorkspaceSetup setup;
  setup.workspace_documents = std::make_unique<FixedWorkspaceDocuments>(accept);
  return setup;
}

/// Settles a result and gives its value, or "throws" when it failed.
std::optional<std::optional<basic_shared_document_t>> outcome(TestWorkspace& ws,
                                                              coro::result<std::optional<basic_shared_document_t>> r) {
  EXPECT_TRUE(ws.settle(r));
  try {
    return r.get();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

TEST(WorkspaceWatched, CreatedFiles) {
  TempDir dir("vorlan_ws72_created");
  const std::string present = dir.write("present.sysml", kText);
  sfs::create_directories(dir.path / "folder.sysml");
  struct Case {
    const char* name;
    std::string url;
    bool accept;
    bool known;     // registered before the event (its file does not exist)
    bool fails;     // the result fails: nothing could be read
    bool opened;    // a document is answered
  };
  const std::vector<Case> cases = {
      {"a known URL is answered without a read", dir.url("known.sysml"), true, true, false, true},
      {"an untitled buffer", "untitled:Untitled-1", true, false, false, false},
      {"a web address", "https://example.com/a.sysml", true, false, false, false},
      {"outside the workspace or excluded", present, false, false, false, false},
      {"a file inside the workspace", present, true, false, false, true},
      {"a directory", dir.url("folder.sysml"), true, false, true, false},
      {"a file that vanished before the read", dir.url("vanished.sysml"), true, false, true, false},
  };
  for (const Case& c : cases) {
    TestWorkspace ws(accepting(c.accept));
    std::optional<basic_shared_document_t> known;
    if (c.known) known = ws.add(c.url, "package Known;");
    const boost::urls::url url(c.url);
    auto result = outcome(ws, ws.manager->create_if_in_workspace(url, sysml::sysml_language_id()));
    ASSERT_EQ(!result.has_value(), c.fails) << c.name;
    if (c.fails) {
      EXPECT_FALSE(ws.registry->get(url)) << c.name;
      EXPECT_FALSE(ws.texts->find(url)) << c.name;
      EXPECT_EQ(ws.manager->write_version(), 0U) << c.name;
      continue;
    }
    ASSERT_EQ(result->has_value(), c.opened) << c.name;
    if (!c.opened) {
      EXPECT_FALSE(ws.registry->get(url)) << c.name;
      continue;
    }
    const basic_shared_document_t& document = **result;
    if (known) {
      EXPECT_EQ(document.unsafe_get().get(), known->unsafe_get().get()) << c.name;
      EXPECT_EQ(TestWorkspace::text_of(document), "package Known;") << c.name;
      EXPECT_EQ(ws.manager->write_version(), 0U) << c.name;
    } else {
      EXPECT_EQ(TestWorkspace::text_of(document), kText) << c.name;
      EXPECT_EQ(document.unsafe_get()->tier_mirror(), DocumentTier::Project) << c.name;
      EXPECT_EQ(document.lock_shared()->text_document()->lock_shared()->version(), 0U) << c.name;
      // Opened as the editor opens: a build is pending.
      EXPECT_EQ(ws.manager->write_version(), 1U) << c.name;
    }
  }
}

TEST(WorkspaceWatched, CreatedFileOfAnyTier) {
  TempDir dir("vorlan_ws72_any");
  const std::string url = dir.write("lib.kerml", "package L;");
  TestWorkspace ws(accepting(false));
  auto result = outcome(ws, ws.manager->create_if_any(boost::urls::url(url), sysml::kerml_language_id(),
                                                      DocumentTier::External));
  ASSERT_TRUE(result && *result);
  EXPECT_EQ((*result)->unsafe_get()->tier_mirror(), DocumentTier::External);
  EXPECT_EQ((*result)->unsafe_get()->language(), sysml::kerml_language_id());
  // A language the registry lacks: the open fails, nothing is registered.
  const std::string other = dir.write("notes.cob", "x");
  auto refused = outcome(ws, ws.manager->create_if_any(boost::urls::url(other), StringID("cobol"),
                                                       DocumentTier::Project));
  EXPECT_FALSE(refused);
  EXPECT_FALSE(ws.registry->get(boost::urls::url(other)));
}

TEST(WorkspaceWatched, ChangedFiles) {
  TempDir dir("vorlan_ws72_changed");
  struct Case {
    const char* name;
    std::optional<std::string> on_disk;  // none: the file is gone
    bool registered;
    bool answered;
    bool written;
  };
  const std::vector<Case> cases = {
      {"equal text", std::string(kText), true, true, false},
      {"other text", std::string("package P { part y; }"), true, true, true},
      {"a file that cannot be read", std::nullopt, true, true, false},
      {"no document", std::string(kText), false, false, false},
  };
  for (const Case& c : cases) {
    TestWorkspace ws;
    const std::string url = c.on_disk ? dir.write("changed.sysml", *c.on_disk) : dir.url("gone.sysml");
    std::optional<basic_shared_document_t> document;
    if (c.registered) document = ws.add(url, kText);
    auto result = outcome(ws, ws.manager->update_contents(boost::urls::url(url)));
    ASSERT_TRUE(result) << c.name;
    ASSERT_EQ(result->has_value(), c.answered) << c.name;
    if (!c.answered) continue;
    EXPECT_EQ((*result)->unsafe_get().get(), document->unsafe_get().get()) << c.name;
    auto info = ws.manager->pending_write(*document->unsafe_get());
    if (!c.written) {
      EXPECT_FALSE(info) << c.name;
      EXPECT_EQ(ws.manager->write_version(), 0U) << c.name;
      continue;
    }
    ASSERT_TRUE(info) << c.name;
    ASSERT_EQ(info->writes.size(), 1U) << c.name;
    EXPECT_EQ(info->writes[0].text, *c.on_disk) << c.name;
    EXPECT_FALSE(info->writes[0].range) << c.name;
    EXPECT_EQ(info->writes[0].encoding, 0U) << c.name;
    EXPECT_FALSE(info->batch_version) << c.name;  // no version
    EXPECT_EQ(ws.manager->write_version(), 1U) << c.name;
  }
  // Only files are read.
  TestWorkspace ws;
  ws.add("untitled:Untitled-3", kText);
  auto result = outcome(ws, ws.manager->update_contents(boost::urls::url("untitled:Untitled-3")));
  ASSERT_TRUE(result);
  EXPECT_FALSE(*result);
}

}  // namespace
}  // namespace vorlan::ide
