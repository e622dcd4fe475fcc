// The reader's fuzz harness on kept inputs (tests/sysml.serde/fuzz_regressions:
// hand-made bad models and whatever a fuzz run found) and on seeds written
// from library files in both vocabularies. A failed check aborts the
// program, as it does under the fuzzer.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../sysml.parser/build_support.hpp"
#include "basic_parser/diagnostic_reporter.hpp"
#include "sysml.parser/build_model.hpp"
#include "sysml.serde/fuzz/json_read_fuzz.hpp"
#include "sysml.serde/serializer.hpp"
#include "sysml.serde/writer.hpp"

namespace vorlan::sysml::serde {
namespace {

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

TEST(SerdeFuzz, KeptInputsReplay) {
  const std::filesystem::path root = std::filesystem::path(VORLAN_SOURCE_DIR) / "tests/sysml.serde/fuzz_regressions";
  std::size_t replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    fuzz::fuzz_json_read(read_text(entry.path()));
    ++replayed;
  }
  EXPECT_GE(replayed, 8U);
}

TEST(SerdeFuzz, TextsThatAreNoModel) {
  for (const std::string_view text :
       {"", "[", "[]", "{}", "null", "[null]", "[1,2]", "[{}]", R"([{"@type":"Nope","@id":"x"}])",
        R"([{"@type":"Package","@id":"00000000-0000-4000-8000-000000000001","ownedRelationship":{"@id":1}}])",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"}) {
    SCOPED_TRACE(text);
    fuzz::fuzz_json_read(text);
  }
}

// The seeds `scripts/dev fuzz` starts from, in small: library files written
// with default and with every option, in both vocabularies.
TEST(SerdeFuzz, WrittenLibraryFilesInBothVocabularies) {
  const auto files = parser_test::shared_files("sysml.library");
  ASSERT_FALSE(files.empty());
  std::size_t taken = 0;
  for (const auto& path : files) {
    if (std::filesystem::file_size(path) > 4000) continue;  // small ones keep the sanitizer run short
    if (++taken > 3) break;
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions build_options;
    build_options.reporter = collecting_reporter(diagnostics);
    const SharedModelDocument handle =
        build_model_from_text(read_text(path), path.extension() == ".kerml", build_options);
    auto& document = static_cast<SysMLDocument&>(*handle.unsafe_get());
    for (const bool standard : {true, false}) {
      for (const bool all : {false, true}) {
        SerializationOptions options;
        options.use_standard_names = standard;
        options.include_derived = options.include_optional = options.include_implied = all;
        JsonStringWriter writer;
        ASSERT_EQ(serialize(document.root_namespace(), writer, options), "");
        SCOPED_TRACE(path.filename().string());
        fuzz::fuzz_json_read(writer.result());
      }
    }
  }
  EXPECT_GT(taken, 0U);
}

TEST(SerdeFuzz, TheDictionaryHoldsKeysTypesAndTexts) {
  const std::string dictionary = fuzz::json_dictionary();
  for (const std::string_view entry :
       {R"("\x22@id\x22")", R"("\x22ownedRelationship\x22")", R"("\x22owned_relationships\x22")",
        R"("\x22PartUsage\x22")", R"("\x22protected\x22")", R"("\x22inout\x22")"}) {
    EXPECT_NE(dictionary.find(std::string(entry) + "\n"), std::string::npos) << entry;
  }
}

}  // namespace
}  // namespace vorlan::sysml::serde
