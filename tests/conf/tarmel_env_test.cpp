// The package manager's environment file: the accepted format, the eight
// messages with their positions, the text forms, and reading files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conf/tarmel_env.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan::sysml::conf {
namespace {

using vorlan::fs::testing::TempDir;
namespace msg = tarmel_messages;

std::expected<TarmelEnv, TarmelEnvParseError> parse(std::string_view text) {
  TarmelEnv env{std::pmr::string(text)};
  if (auto parsed = parse_tarmel_env(env); !parsed) return std::unexpected(parsed.error());
  return env;
}

struct ErrorCase {
  std::string_view text;
  TarmelEnvParseError error;
};

TEST(TarmelEnvParse, MessagesWithLineOffsetAndLength) {
  const ErrorCase cases[] = {
      {"", {msg::expected_metadata, 1, 0, 0}},
      {"# comment\n\n  # another  ", {msg::expected_metadata, 3, 13, 0}},
      {"# comment\n", {msg::expected_metadata, 2, 0, 0}},
      {"version = 1\n", {msg::expected_string, 1, 10, 1}},
      {"  version   =   ''   \n", {msg::expected_string, 1, 16, 2}},
      {"[[project]]\n", {msg::missing_equals, 1, 0, 11}},
      {"name = \"x\"\n", {msg::expected_metadata, 1, 0, 4}},
      {"version = \"1\"\n[[project]]\n\n", {msg::expected_version, 3, 0, 0}},
      {"version = \"1\"\n[[project]]", {msg::expected_version, 2, 11, 0}},
      {"version = \"1\"\n[[project]]\n  \t\n", {msg::expected_version, 3, 3, 0}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\n[[project]]\nversion = \"3\"\n",
       {msg::missing_equals, 5, 0, 11}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\n# no equals here\npath = \"p\"\n",
       {msg::missing_equals, 4, 0, 16}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\n\n", {msg::expected_path, 4, 0, 0}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"", {msg::expected_path, 3, 13, 0}},
      {"version = \"1\"\n[[project]]\npath = \"p\"\n\n", {msg::expected_version, 4, 0, 0}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\neditable = True\n",
       {msg::expected_boolean, 5, 11, 4}},
      {"version = \"1\"\n[[project]]\nversion = 2\n", {msg::expected_string, 3, 10, 1}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\nusages = [\n  \"a\",\n  \"b\",\n  c,\n]\n",
       {msg::expected_string, 8, 2, 1}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\nusages =\n\n", {msg::expected_open_bracket, 7, 0, 0}},
      {"version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\nusages = [\"a\",\n\"b\"", {msg::expected_close_bracket, 6, 3, 0}},
  };
  for (const auto& c : cases) {
    auto env = parse(c.text);
    ASSERT_FALSE(env) << c.text;
    EXPECT_EQ(env.error(), c.error) << c.text << "\n got " << fmt::format("{}", env.error());
  }
}

TEST(TarmelEnvParse, HeaderAloneIsAnEmptyEnvironment) {
  for (std::string_view text : {"version = \"0.1\"", "# c\n\nversion=\"0.1\"\nother = 3\n# more\n",
                                "version = \"0.1\"\r\n\r\n"}) {
    auto env = parse(text);
    ASSERT_TRUE(env) << text;
    EXPECT_EQ(env->version(), "0.1");
    EXPECT_EQ(env->size(), 0u);
  }
}

TEST(TarmelEnvParse, ProjectsWithEveryKey) {
  const std::string_view text =
      "version = \"1\"\n"
      "\n"
      "[[project]]\n"
      "publisher = \"acme\"\n"
      "name = \"\"\n"
      "version = \"1.2.0\"\n"
      "path = \"lib/a\"\n"
      "identifiers = [\"urn:a\", \"urn:b\"]\n"
      "usages = []\n"
      "editable = true\n"
      "Workspace = true\n"
      "other = anything\n"
      "\n"
      "[[project]]\n"
      "version=\"2\"\n"
      "path  =  \"a\"b\"\n"
      "workspace = false\n"
      "identifiers = [ , \"x\" ,, ]\n"
      "identifiers = [\"y\"]  trailing text\n";
  auto env = parse(text);
  ASSERT_TRUE(env) << fmt::format("{}", env.error());
  ASSERT_EQ(env->size(), 2u);
  const auto a = (*env)[0];
  EXPECT_EQ(a.publisher(), std::optional<std::string_view>("acme"));
  EXPECT_EQ(a.name(), std::optional<std::string_view>(""));
  EXPECT_EQ(a.version(), "1.2.0");
  EXPECT_EQ(a.path(), "lib/a");
  EXPECT_EQ(a.identifiers(), (std::vector<std::string_view>{"urn:a", "urn:b"}));
  EXPECT_TRUE(a.usages().empty());
  EXPECT_TRUE(a.editable());
  EXPECT_FALSE(a.workspace());  // "Workspace" is another key
  const auto b = (*env)[1];
  EXPECT_FALSE(b.publisher());
  EXPECT_FALSE(b.name());
  EXPECT_EQ(b.path(), "a\"b");
  EXPECT_EQ(b.identifiers(), (std::vector<std::string_view>{"y"}));  // the last array replaces
  EXPECT_FALSE(b.workspace());
  // Spans point into the text.
  EXPECT_EQ(env->view(b.project().version), "2");
}

TEST(TarmelEnvParse, CrLfAndBlanksAroundEqualsReadTheSame) {
  auto lf = parse("version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\nusages = [\n  \"a\",\n]\n");
  auto crlf = parse("version=\"1\"\r\n[[project]]\r\nversion=\"2\"\r\npath= \"p\"\r\nusages=[\r\n\"a\",\r\n]\r\n");
  ASSERT_TRUE(lf);
  ASSERT_TRUE(crlf) << fmt::format("{}", crlf.error());
  EXPECT_EQ((*lf)[0].path(), (*crlf)[0].path());
  EXPECT_EQ((*lf)[0].usages(), (*crlf)[0].usages());
}

TEST(TarmelEnvFormat, AProjectReadsBack) {
  const std::string_view text =
      "version = \"1\"\n[[project]]\npublisher = \"acme\"\nname = \"Lib\"\nversion = \"0.3\"\npath = \"../x y\"\n"
      "identifiers = [\"i1\", \"i2\"]\nusages = [\"u\"]\neditable = true\nworkspace = true\n";
  auto env = parse(text);
  ASSERT_TRUE(env);
  const std::string printed = fmt::format("{}", (*env)[0]);
  EXPECT_EQ(printed,
            "publisher = \"acme\"\nname = \"Lib\"\nversion = \"0.3\"\npath = \"../x y\"\n"
            "identifiers = [\n  \"i1\",\n  \"i2\",\n]\nusages = [\n  \"u\",\n]\neditable = true\nworkspace = true\n");
  auto again = parse("version = \"1\"\n[[project]]\n" + printed);
  ASSERT_TRUE(again) << fmt::format("{}", again.error());
  const auto p = (*env)[0];
  const auto q = (*again)[0];
  EXPECT_EQ(p.publisher(), q.publisher());
  EXPECT_EQ(p.name(), q.name());
  EXPECT_EQ(p.version(), q.version());
  EXPECT_EQ(p.path(), q.path());
  EXPECT_EQ(p.identifiers(), q.identifiers());
  EXPECT_EQ(p.usages(), q.usages());
  EXPECT_EQ(p.editable(), q.editable());
  EXPECT_EQ(p.workspace(), q.workspace());

  auto minimal = parse("version = \"1\"\n[[project]]\nversion = \"2\"\npath = \"p\"\n");
  ASSERT_TRUE(minimal);
  EXPECT_EQ(fmt::format("{}", (*minimal)[0]), "version = \"2\"\npath = \"p\"\n");
}

TEST(TarmelEnvFormat, ErrorTexts) {
  const TarmelEnvError parse_error = TarmelEnvParseError{msg::expected_path, 4, 0, 0};
  EXPECT_EQ(to_string(parse_error), "[error] Expected 'path' field at line 4, offset 0, length 0");
  EXPECT_EQ(fmt::format("{}", std::get<TarmelEnvParseError>(parse_error)),
            "Expected 'path' field at line 4, offset 0, length 0");
  const TarmelEnvError missing = std::error_code(2, std::system_category());
  EXPECT_TRUE(to_string(missing).starts_with("[error] unexpected error system:2: ")) << to_string(missing);
  EXPECT_EQ(missing, TarmelEnvError(std::error_code(2, std::system_category())));
  EXPECT_NE(parse_error, TarmelEnvError(TarmelEnvParseError{msg::expected_path, 4, 0, 1}));
}

TEST(TarmelEnvLoad, ReadsAFileAndReportsMissingOnes) {
  TempDir dir;
  dir.write("env.toml", "version = \"9\"\n[[project]]\nversion = \"1\"\npath = \"a\"\n");
  auto env = load_tarmel_env(fs::DirHandle(), dir.path() / "env.toml");
  ASSERT_TRUE(env);
  EXPECT_EQ(env->version(), "9");
  EXPECT_EQ(env->size(), 1u);

  auto base = fs::DirHandle::open(dir.path());
  ASSERT_TRUE(base);
  EXPECT_TRUE(load_tarmel_env(*base, "env.toml"));

  auto missing = load_tarmel_env(fs::DirHandle(), dir.path() / "none.toml");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), TarmelEnvError(std::error_code(ENOENT, std::system_category())));
}

TEST(TarmelEnvLoad, FilesOf4GiBAreRefused) {
  TempDir dir;
  const auto path = dir.write("env.toml", "");
  std::error_code ec;
  // Sparse: no disk space is used.
  std::filesystem::resize_file(path, std::uint64_t{1} << 32, ec);
  if (ec) GTEST_SKIP() << "cannot make a sparse file: " << ec.message();
  auto env = load_tarmel_env(fs::DirHandle(), path);
  ASSERT_FALSE(env);
  EXPECT_EQ(env.error(), TarmelEnvError(std::make_error_code(std::errc::file_too_large)));
}

}  // namespace
}  // namespace vorlan::sysml::conf
