// The OMG library's directories all contain spaces: walk it with a glob,
// and take every file through its `file:` URL and back.
#include <filesystem>

#include <gtest/gtest.h>

#include "fs/file.hpp"
#include "fs/file_url.hpp"
#include "fs/glob.hpp"
#include "fs/walk.hpp"

namespace vorlan::fs {
namespace {

TEST(OmgLibrary, WalkGlobAndUrlRoundTrip) {
  const std::filesystem::path library = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library";
  if (!std::filesystem::is_directory(library)) GTEST_SKIP() << library << " is not there";
  const auto glob = std::get<GlobPattern>(parse_path_or_glob("**/*.{kerml,sysml}", false).value());
  const std::string root = library.native() + "/";
  auto relative = [&](const DirEntry& e) { return e.path().native().substr(root.size()); };
  std::size_t files = 0;
  std::size_t with_spaces = 0;
  walk_directory(
      library, [&](const DirEntry& e) { return glob.may_contain_matches(relative(e), 0x101); },
      [&](const DirEntry& e) {
        if (!glob.matches(relative(e), 0x101)) return;
        ++files;
        const std::filesystem::path p = e.path();
        const auto url = path_to_url(p);
        EXPECT_TRUE(url.buffer().starts_with("file:///")) << url.buffer();
        if (p.native().find(' ') != std::string::npos) {
          ++with_spaces;
          EXPECT_NE(url.buffer().find("%20"), std::string_view::npos) << url.buffer();
        }
        auto back = decode_file_url_path(url);
        ASSERT_TRUE(back) << url.buffer();
        EXPECT_EQ(*back, p.native());
        // Read relative to the directory handle the walk holds open.
        auto text = try_read_file(*e.directory, e.leafname, std::pmr::get_default_resource());
        ASSERT_TRUE(text) << p;
        EXPECT_FALSE(text->empty()) << p;
      });
  EXPECT_GT(files, 50u);
  EXPECT_EQ(with_spaces, files);
}

}  // namespace
}  // namespace vorlan::fs
