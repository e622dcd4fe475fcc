// `vorlan format` over small temporary trees: what is written and what is
// left alone, the summary lines and exit codes, and the writes that must
// never lose a user's text (kept permissions and links, edits made while
// formatting, a printer that would drop a note, a failed write).
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <fmt/format.h>

#include "cli_support.hpp"
#include "sysml.cli/format.hpp"

namespace vorlan::sysml::cli {
namespace {

namespace sfs = std::filesystem;

constexpr std::string_view kFormatted = "package P { part def A; }\n";
constexpr std::string_view kUnformatted = "package P {part def A;}\n";

using testing::Outcome;
using testing::read_text;

class FormatTest : public testing::TempTree {
 protected:
  /// `vorlan format <arguments>` through the command tree.
  static Outcome run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"vorlan", "format"});
    return testing::run_captured(arguments);
  }

  /// The command called directly, with test hooks.
  static Outcome run(Format options, const std::vector<std::string>& files) {
    fmt::memory_buffer out;
    fmt::memory_buffer err;
    Env env;
    env.out = &out;
    env.err = &err;
    options.env = &env;
    options.parse.threads = 2;
    for (const std::string& file : files) options.parse.files.emplace_back(sfs::path(file));
    Outcome result;
    result.code = format(std::move(options));
    result.out.assign(out.data(), out.size());
    result.err.assign(err.data(), err.size());
    return result;
  }

  [[nodiscard]] std::size_t entries(const sfs::path& directory) const {
    return static_cast<std::size_t>(
        std::distance(sfs::directory_iterator(root_ / directory), sfs::directory_iterator()));
  }
};

using FormatCommand = FormatTest;
using FormatWrite = FormatTest;

TEST_F(FormatCommand, SummaryLinesAndExitCodes) {
  struct Case {
    std::vector<std::string_view> texts;
    std::vector<std::string> arguments;
    int code;
    std::string_view summary;  // the last line of the output ("": none)
  };
  const std::vector<Case> cases{
      {{kFormatted, kFormatted, kFormatted}, {}, 0, "3 files left unchanged"},
      {{kFormatted, kFormatted, kFormatted}, {"--check"}, 0, "3 files already formatted"},
      {{kFormatted}, {}, 0, "1 file left unchanged"},
      {{kUnformatted, kFormatted, kFormatted}, {"--check"}, 1, "1 file would be reformatted, 2 files already formatted"},
      {{kUnformatted, kUnformatted}, {}, 0, "2 files reformatted, 0 files left unchanged"},
      {{kUnformatted}, {"--check", "-q"}, 1, ""},
  };
  int run_number = 0;
  for (const Case& c : cases) {
    const std::string directory = fmt::format("run{}", run_number++);
    SCOPED_TRACE(fmt::format("{}: {}", directory, c.summary));
    for (std::size_t i = 0; i < c.texts.size(); ++i) write(fmt::format("{}/f{}.sysml", directory, i), c.texts[i]);
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back(directory);
    const Outcome r = run(arguments);
    EXPECT_EQ(r.code, c.code) << r.out << r.err;
    if (c.summary.empty()) {
      EXPECT_EQ(r.out, (root_ / directory / "f0.sysml").string() + ": would be formatted\n");
    } else {
      EXPECT_TRUE(r.out.ends_with(std::string(c.summary) + "\n")) << r.out;
    }
  }
}

TEST_F(FormatCommand, WhatIsWrittenAndWhatIsLeftAlone) {
  const sfs::path clean = write("clean.sysml", kFormatted);
  const sfs::path messy = write("messy.sysml", kUnformatted);
  const sfs::path broken = write("broken.sysml", "package P { part def A }\npart def B {\n");
  const auto clean_time = sfs::last_write_time(clean);
  struct stat before {};
  ASSERT_EQ(::stat(clean.c_str(), &before), 0);

  // --check touches nothing.
  const Outcome checked = run({"--check", "clean.sysml", "messy.sysml"});
  EXPECT_EQ(checked.code, 1);
  EXPECT_EQ(read_text(messy), kUnformatted);

  const Outcome r = run({"clean.sysml", "messy.sysml", "broken.sysml"});
  EXPECT_EQ(r.code, 2) << r.out << r.err;  // the broken file was not formatted
  EXPECT_EQ(read_text(messy), kFormatted);
  EXPECT_NE(r.out.find(messy.string() + ": formatted\n"), std::string::npos) << r.out;
  EXPECT_EQ(read_text(broken), "package P { part def A }\npart def B {\n");
  // Only the broken file's first diagnostic, without colour.
  EXPECT_NE(r.out.find("broken.sysml:1:24: error (syntax-error): "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("broken.sysml:"), r.out.rfind("broken.sysml:")) << r.out;
  EXPECT_EQ(r.out.find("\x1b["), std::string::npos);
  EXPECT_TRUE(r.out.ends_with("1 file reformatted, 1 file left unchanged\n")) << r.out;
  // The clean file was not rewritten.
  struct stat after {};
  ASSERT_EQ(::stat(clean.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(sfs::last_write_time(clean), clean_time);

  // Warnings do not stop formatting (an invalid escape in a string).
  const sfs::path warned = write("warned.sysml", "package Q {attribute a = \"x\\q\";}\n");
  EXPECT_EQ(run({"warned.sysml"}).code, 0);
  EXPECT_NE(read_text(warned), "package Q {attribute a = \"x\\q\";}\n");
}

TEST_F(FormatCommand, LayoutDefaultsAndNoFiles) {
  // Longer than 100 columns: the default layout breaks it.
  const std::string wide =
      "package P { part def A { attribute aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa; attribute bbbbbbbbbbbbbbbbbbbbbbbbbbbbbb; "
      "attribute cccccccccccccccccccccccccccccc; } }\n";
  write("a.sysml", wide);
  write("b.sysml", wide);
  write("c.sysml", wide);
  ASSERT_EQ(run({"a.sysml"}).code, 0);
  ASSERT_EQ(run({"--line-width", "0", "b.sysml"}).code, 0);
  ASSERT_EQ(run({"--line-width", "100", "--tab-width", "4", "c.sysml"}).code, 0);
  EXPECT_EQ(read_text(root_ / "a.sysml"), read_text(root_ / "b.sysml"));
  EXPECT_EQ(read_text(root_ / "a.sysml"), read_text(root_ / "c.sysml"));
  EXPECT_NE(read_text(root_ / "a.sysml").find("\n        attribute aaa"), std::string::npos)
      << read_text(root_ / "a.sysml");
  write("d.sysml", wide);
  ASSERT_EQ(run({"--tabs", "d.sysml"}).code, 0);
  EXPECT_NE(read_text(root_ / "d.sysml").find("\n\t\tattribute aaa"), std::string::npos) << read_text(root_ / "d.sysml");

  sfs::create_directories(root_ / "empty");
  const Outcome none = run({"empty"});
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.err, "Warning: No files found under the given path(s)\n");
}

TEST_F(FormatCommand, TwoWorkersNeverInterleaveLines) {
  for (int i = 0; i < 40; ++i) write(fmt::format("m/f{:02}.sysml", i), kUnformatted);
  const Outcome r = run({"-j", "8", "m"});
  EXPECT_EQ(r.code, 0);
  std::istringstream lines(r.out);
  std::string line;
  int formatted = 0;
  while (std::getline(lines, line)) {
    if (line.ends_with(".sysml: formatted")) {
      ++formatted;
    } else {
      EXPECT_EQ(line, "40 files reformatted, 0 files left unchanged");
    }
  }
  EXPECT_EQ(formatted, 40);
}

TEST_F(FormatWrite, KeepsPermissionsLinksAndHardLinks) {
  const sfs::path file = write("real/m.sysml", kUnformatted);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  sfs::create_symlink("real/m.sysml", root_ / "link.sysml");
  sfs::create_hard_link(file, root_ / "second.sysml");
  const mode_t previous = ::umask(077);
  const Outcome r = run({"link.sysml"});
  ::umask(previous);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(sfs::is_symlink(root_ / "link.sysml"));
  EXPECT_EQ(read_text(file), kFormatted);
  EXPECT_EQ(read_text(root_ / "second.sysml"), kFormatted);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640U);
  EXPECT_EQ(entries("real"), 1U);
}

TEST_F(FormatWrite, NothingIsLostWhenAWriteCannotGoAhead) {
  struct Case {
    const char* what;
    std::function<void(Format&)> arrange;
    std::string source;
    std::string message;  // after "{path}: "
    std::string left;     // the file's text afterwards
  };
  const std::string noted = "package P {part def A; // keep me\n}\n";
  const std::vector<Case> cases{
      {"an edit while formatting",
       [](Format& options) {
         options.hooks.before_replace = [](const sfs::path& file) {
           std::ofstream(file, std::ios::binary | std::ios::app) << "// the user's edit\n";
         };
       },
       std::string(kUnformatted), "changed on disk while formatting, left unchanged",
       std::string(kUnformatted) + "// the user's edit\n"},
      {"a printer that drops a note",
       [](Format& options) {
         options.hooks.after_print = [](std::string& text) {
           const std::size_t at = text.find("// keep me");
           if (at != std::string::npos) text.erase(at, 10);
         };
       },
       noted, "formatting would change the model (", noted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const sfs::path file = write("w/m.sysml", c.source);
    Format options;
    c.arrange(options);
    const Outcome r = run(std::move(options), {file.string()});
    EXPECT_EQ(r.code, 2) << r.out << r.err;
    EXPECT_EQ(r.err.rfind(file.string() + ": " + c.message, 0), 0U) << r.err;
    EXPECT_EQ(read_text(file), c.left);
    EXPECT_EQ(entries("w"), 1U);  // no temporary left beside it
    EXPECT_TRUE(r.out.ends_with("0 files left unchanged\n")) << r.out;
  }

  // A failed write (the directory went away under it) is an error, not a
  // success, and leaves nothing behind.
  const sfs::path file = write("gone/m.sysml", kUnformatted);
  Format options;
  options.hooks.before_replace = [this](const sfs::path&) { sfs::remove_all(root_ / "gone"); };
  const Outcome r = run(std::move(options), {file.string()});
  EXPECT_EQ(r.code, 2) << r.out << r.err;
  EXPECT_EQ(r.err.rfind(file.string() + ": ", 0), 0U) << r.err;
  EXPECT_FALSE(sfs::exists(root_ / "gone"));
}

}  // namespace
}  // namespace vorlan::sysml::cli
