#include "fs/path_text.hpp"

#include <gtest/gtest.h>

#include "fs/file_url.hpp"

namespace vorlan::fs {
namespace {

TEST(NormalizePathText, Table) {
  struct Case {
    std::string_view in, out;
  } cases[] = {
      {"/c:/x//y/./z/../w", "C:/x/y/w"},
      {"C:\\a\\..\\b", "C:/a/../b"},  // backslashes are only replaced
      {"C:/../x", "C:/x"},            // never above the root
      {"../../x", "../../x"},
      {"a/./b", "a/b"},
      {"./x", "x"},
      {"dir./f", "dir./f"},
      {"/x/..", "/x/.."},             // a trailing "/.." without separator stays
      {"/x/../y", "/y"},
      {"/../y", "/y"},
      {"a/b/../c", "a/c"},
      {"a/../c", "c"},
      {"a/../../c", "../c"},
      {"file:///x/../y", "file:/y"},  // a path normaliser: URL texts lose their "//"
      {"/home/omg lib//Kernel Libraries/./a.kerml", "/home/omg lib/Kernel Libraries/a.kerml"},
      {"/d/\u00FC//e\u0301/", "/d/\u00FC/e\u0301/"},
      {"", ""},
      {"c:", "C:"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(normalized_path_text(c.in), c.out) << c.in;
    if (c.in.find('\\') == std::string_view::npos && !c.in.starts_with("file:")) {
      EXPECT_EQ(normalized_path_text(c.out), c.out) << "not idempotent: " << c.in;
    }
  }
}

TEST(NormalizePathText, InPlaceShortensTheBuffer) {
  CharBuffer buffer;
  const std::string_view text = "/c:/a//b";
  buffer.append(text.data(), text.data() + text.size());
  normalize_path_text(buffer);
  EXPECT_EQ(view_of(buffer), "C:/a/b");
}

TEST(PathText, JoinAndDriveLetters) {
  EXPECT_EQ(join_path_text("/a", "b"), "/a/b");
  EXPECT_EQ(join_path_text("/a/", "b"), "/a/b");
  EXPECT_EQ(join_path_text("/a", "/b"), "/b");
  EXPECT_EQ(join_path_text("/a", "C:/b"), "C:/b");
  EXPECT_TRUE(has_drive_letter("c:"));
  EXPECT_FALSE(has_drive_letter("1:"));
  EXPECT_FALSE(has_drive_letter("c"));
  // On this platform a leading "c:" is a file name, not a drive.
  EXPECT_EQ(path_from_utf8("c:/x").native(), "c:/x");
  EXPECT_EQ(to_utf8(std::filesystem::path("/a b/\u00FC")), "/a b/\u00FC");
}

}  // namespace
}  // namespace vorlan::fs
