// The TOML layer: readers and their located errors, error texts, loading
// files and the upward search.
#include <unistd.h>

#include <cstdint>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "conf/toml_file.hpp"
#include "conf/toml_read.hpp"
#include "tests/fs/temp_dir.hpp"

namespace vorlan::toml {
namespace {

using vorlan::fs::testing::TempDir;

::toml::table parse(std::string_view text) { return ::toml::parse(text, std::string_view("<file>")); }

template <typename T>
std::expected<T, std::string> read_value(std::string_view text, T initial = T{}) {
  const auto root = parse(text);
  T value = initial;
  auto status = decode(*root.get("v"), value);
  if (!status) return std::unexpected(to_string(status.error()));
  return value;
}

TEST(ConfTomlRead, UnsignedIntegersAreLimitedToTheirType) {
  EXPECT_EQ(read_value<std::uint8_t>("v = 300"), std::uint8_t{255});
  EXPECT_EQ(read_value<std::uint16_t>("v = 70000"), std::uint16_t{65535});
  EXPECT_EQ(read_value<std::uint32_t>("v = 5000000000"), std::uint32_t{4294967295u});
  EXPECT_EQ(read_value<std::uint64_t>("v = 9223372036854775807"), std::uint64_t{9223372036854775807u});
  EXPECT_EQ(read_value<std::uint8_t>("v = 0"), std::uint8_t{0});
}

TEST(ConfTomlRead, NegativeIntoUnsignedIsLocatedAtTheValue) {
  const std::string expected = "[error] invalid negative integer, expected non-negative value\n --> <file>:1:5";
  EXPECT_EQ(read_value<std::uint8_t>("v = -1", 7).error(), expected);
  EXPECT_EQ(read_value<std::uint16_t>("v = -1").error(), expected);
  EXPECT_EQ(read_value<std::uint32_t>("v = -1").error(), expected);
  EXPECT_EQ(read_value<std::uint64_t>("v = -1").error(), expected);
}

TEST(ConfTomlRead, SignedIntegersSaturate) {
  EXPECT_EQ(read_value<std::int8_t>("v = -1000"), std::int8_t{-128});
  EXPECT_EQ(read_value<std::int8_t>("v = 1000"), std::int8_t{127});
  EXPECT_EQ(read_value<std::int16_t>("v = -7"), std::int16_t{-7});
  EXPECT_EQ(read_value<std::int64_t>("v = -9223372036854775808"), INT64_MIN);
}

TEST(ConfTomlRead, FloatsTakeIntegersButIntegersRefuseFloats) {
  EXPECT_EQ(read_value<double>("v = 1"), 1.0);
  EXPECT_EQ(read_value<float>("v = 2.5"), 2.5f);
  EXPECT_EQ(read_value<std::uint64_t>("v = 1.5").error(),
            "[error] unexpected type: expected `integer` but got `floating-point`\n --> <file>:1:5");
  EXPECT_EQ(read_value<double>("v = 'x'").error(),
            "[error] unexpected type: expected `floating-point` but got `string`\n --> <file>:1:5");
}

TEST(ConfTomlRead, StringsAndBooleans) {
  EXPECT_EQ(read_value<std::string>("v = 'a b'"), "a b");
  EXPECT_EQ(read_value<std::pmr::string>("v = \"x\""), "x");
  EXPECT_EQ(read_value<bool>("v = true"), true);
  EXPECT_EQ(read_value<bool>("v = 1").error(),
            "[error] unexpected type: expected `boolean` but got `integer`\n --> <file>:1:5");
  EXPECT_EQ(read_value<std::string>("v = [1]").error(),
            "[error] unexpected type: expected `string` but got `array`\n --> <file>:1:5");
}

TEST(ConfTomlRead, LookupReportsAWrongTypeAtTheTable) {
  const auto root = parse("x = 1\n[t]\n\nkey = 1\n");
  const auto* table = root.get("t")->as_table();
  auto absent = lookup(*table, "other", ::toml::node_type::string);
  ASSERT_TRUE(absent);
  EXPECT_EQ(*absent, nullptr);
  auto wrong = lookup(*table, "key", ::toml::node_type::string);
  ASSERT_FALSE(wrong);
  EXPECT_EQ(to_string(wrong.error()), "[error] unexpected type: expected `string` but got `integer`\n --> <file>:2:1");
  // Case matters: "KEY" is another key.
  EXPECT_EQ(*lookup(*table, "KEY", ::toml::node_type::integer), nullptr);
}

TEST(ConfTomlRead, NamesAreComparedWholeAndCaseSensitively) {
  static constexpr std::array<std::string_view, 2> names = {"ignore", "upload"};
  const auto root = parse("a = 'upload'\nb = 'Upload'\nc = 'uploads'\n");
  std::size_t index = 9;
  ASSERT_TRUE(decode_name(*root.get("a"), names, index));
  EXPECT_EQ(index, 1u);
  for (const char* key : {"b", "c"}) {
    auto status = decode_name(*root.get(key), names, index);
    ASSERT_FALSE(status);
    EXPECT_TRUE(to_string(status.error()).starts_with("[error] unexpected value: expected one of `ignore`, `upload`"));
  }
}

TEST(ConfTomlError, KindsFormatAndCompare) {
  static constexpr std::array<std::string_view, 3> names = {"a", "b", "c"};
  static constexpr std::array<std::string_view, 3> same = {"a", "b", "c"};
  static constexpr std::array<std::string_view, 2> shorter = {"a", "b"};
  EXPECT_EQ(UnexpectedValue{names}, UnexpectedValue{same});
  EXPECT_FALSE(UnexpectedValue{names} == UnexpectedValue{shorter});

  const Error missing = make_error(std::make_error_code(std::errc::no_such_file_or_directory), ::toml::source_region{});
  EXPECT_TRUE(missing == std::errc::no_such_file_or_directory);
  EXPECT_TRUE(is_not_found(missing));
  EXPECT_EQ(to_string(missing).rfind("[error] unexpected error generic:2: ", 0), 0u) << to_string(missing);
  const Error message = make_error(negative_integer_message, ::toml::source_region{});
  EXPECT_FALSE(message == std::errc::no_such_file_or_directory);
  EXPECT_EQ(to_string(message), "[error] invalid negative integer, expected non-negative value");
  // A region without a path but with an end position prints "<source>".
  const Error placed = make_error(negative_integer_message, ::toml::source_region{{2, 3}, {2, 4}, nullptr});
  EXPECT_EQ(to_string(placed), "[error] invalid negative integer, expected non-negative value\n --> <source>:2:3");
}

TEST(ConfTomlError, AnExceptionTakesTheParseErrorsPosition) {
  std::exception_ptr parse_failure;
  try {
    (void)::toml::parse(std::string_view("a = 1\nb = 2\nc = = 3\n"), std::string_view("<file>"));
  } catch (...) {
    parse_failure = std::current_exception();
  }
  ASSERT_TRUE(parse_failure);
  const Error error = make_error(parse_failure, ::toml::source_region{});
  const std::string text = to_string(error);
  EXPECT_TRUE(text.starts_with("[error] unexpected ")) << text;
  EXPECT_NE(text.find("\n --> <file>:3:"), std::string::npos) << text;
  // Another exception has no position.
  const Error other = make_error(std::make_exception_ptr(std::runtime_error("boom")), ::toml::source_region{});
  EXPECT_EQ(to_string(other), "[error] unexpected std::runtime_error: boom");
}

// ---------------------------------------------------------------------------
// Files

Status look_up_key(const ::toml::node& root, std::uint64_t& out) {
  const auto* table = root.as_table();
  auto found = lookup(*table, "n", ::toml::node_type::integer);
  if (!found) return std::unexpected(found.error());
  if (*found == nullptr) return {};
  return decode(**found, out);
}

TEST(ConfTomlFile, EmptyFileIsAnEmptyTable) {
  TempDir dir;
  const auto path = dir.write("empty.toml", "");
  std::uint64_t n = 42;
  auto loaded = load_file(path, [&n](const ::toml::node& root) { return look_up_key(root, n); });
  ASSERT_TRUE(loaded) << to_string(loaded.error());
  EXPECT_EQ(*loaded, path);
  EXPECT_EQ(n, 42u);
}

TEST(ConfTomlFile, SyntaxErrorNamesTheFileAndLine) {
  TempDir dir;
  const auto path = dir.write("bad.toml", "a = 1\nb = 2\nc = = 3\n");
  auto loaded = load_file(path, [](const ::toml::node&) -> Status { return {}; });
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().path, path);
  const std::string text = to_string(static_cast<const Error&>(loaded.error()));
  EXPECT_TRUE(text.starts_with("[error] unexpected ")) << text;
  EXPECT_NE(text.find("\n --> " + path.native() + ":3:"), std::string::npos) << text;
  EXPECT_EQ(to_string(loaded.error()), path.native() + ": " + text);
}

TEST(ConfTomlFile, InvalidUtf8IsALocatedSyntaxError) {
  TempDir dir;
  const auto path = dir.write("bad.toml", "a = 1\nb = \"\xff\"\n");
  auto loaded = load_file(path, [](const ::toml::node&) -> Status { return {}; });
  ASSERT_FALSE(loaded);
  const std::string text = to_string(static_cast<const Error&>(loaded.error()));
  EXPECT_TRUE(text.starts_with("[error] unexpected ")) << text;
  EXPECT_NE(text.find(":2:"), std::string::npos) << text;
}

TEST(ConfTomlFile, MissingFileHasNoLocationLine) {
  TempDir dir;
  auto loaded = load_file(dir.path() / "none.toml", [](const ::toml::node&) -> Status { return {}; });
  ASSERT_FALSE(loaded);
  EXPECT_TRUE(loaded.error() == std::errc::no_such_file_or_directory);
  const std::string text = to_string(loaded.error());
  EXPECT_EQ(text.find(" --> "), std::string::npos) << text;
  EXPECT_TRUE(text.starts_with((dir.path() / "none.toml").native() + ": [error] unexpected error ")) << text;
}

TEST(ConfTomlFile, UnreadableInputsAreSystemErrors) {
  TempDir dir;
  dir.mkdir("vorlan.toml");
  auto directory = load_file(dir.path() / "vorlan.toml", [](const ::toml::node&) -> Status { return {}; });
  ASSERT_FALSE(directory);
  EXPECT_TRUE(directory.error() == std::errc::is_a_directory) << to_string(directory.error());

  std::filesystem::create_symlink("loop.toml", dir.path() / "loop.toml");
  auto loop = load_file(dir.path() / "loop.toml", [](const ::toml::node&) -> Status { return {}; });
  ASSERT_FALSE(loop);
  EXPECT_TRUE(loop.error() == std::errc::too_many_symbolic_link_levels) << to_string(loop.error());

  if (::geteuid() != 0) {
    const auto locked = dir.write("locked.toml", "a = 1");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    auto denied = load_file(locked, [](const ::toml::node&) -> Status { return {}; });
    ASSERT_FALSE(denied);
    EXPECT_TRUE(denied.error() == std::errc::permission_denied);
  }
}

TEST(ConfTomlFile, StepErrorsBecomeFileErrors) {
  TempDir dir;
  const auto path = dir.write("c.toml", "\n\nn = -4\n");
  std::uint64_t n = 1;
  auto loaded = load_file(path, [&n](const ::toml::node& root) { return look_up_key(root, n); });
  ASSERT_FALSE(loaded);
  EXPECT_EQ(to_string(loaded.error()), path.native() +
                                           ": [error] invalid negative integer, expected non-negative value\n --> " +
                                           path.native() + ":3:5");
  EXPECT_EQ(n, 1u);
}

TEST(ConfTomlFile, FindFileSearchesUpwardsUntilTheStopTest) {
  TempDir dir;
  const auto start = dir.mkdir("a/b/c");
  dir.write("a/found.toml", "n = 3");
  std::uint64_t n = 0;
  std::array<fs::PathView, 2> names{fs::PathView("other.toml"), fs::PathView("found.toml")};
  auto step = [&n](const ::toml::node& root) { return look_up_key(root, n); };
  auto found = find_file(names, SearchStart{start, nullptr}, step);
  ASSERT_TRUE(found) << to_string(found.error());
  EXPECT_EQ(*found, dir.path() / "a/found.toml");
  EXPECT_EQ(n, 3u);

  // A stop test that holds for the start directory: only it is searched.
  auto stop_here = [](fs::PathView) { return true; };
  auto stopped = find_file(names, SearchStart{start, stop_here}, step);
  ASSERT_FALSE(stopped);
  EXPECT_TRUE(stopped.error() == std::errc::no_such_file_or_directory);
  EXPECT_EQ(stopped.error().path, start / "other.toml");

  auto none = find_file({}, SearchStart{start, nullptr}, step);
  ASSERT_FALSE(none);
  EXPECT_TRUE(none.error() == std::errc::no_such_file_or_directory);
  EXPECT_TRUE(none.error().path.empty());
}

}  // namespace
}  // namespace vorlan::toml
