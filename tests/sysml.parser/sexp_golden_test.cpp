// The S-expression dump of a dozen small corpus files in both languages,
// against the dumps kept in tests/sysml.parser/sexp_goldens/: what the
// builder makes of each construct, every slot and list, in visit order.
// VORLAN_UPDATE_GOLDENS=1 rewrites the kept dumps instead of comparing.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "build_support.hpp"
#include "sysml.model/sexp.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::parser_test {
namespace {

struct Golden {
  std::string_view name;
  std::string_view path;  // below the shared corpus
};

void PrintTo(const Golden& golden, std::ostream* out) { *out << golden.path; }

constexpr Golden goldens[] = {
    {"kerml_comments", "kerml/Simple Tests/Comments.kerml"},
    {"kerml_types", "kerml/Simple Tests/Types.kerml"},
    {"kerml_imports", "kerml/Simple Tests/Imports.kerml"},
    {"kerml_connectors", "kerml/Simple Tests/Connectors.kerml"},
    {"kerml_dependencies", "kerml/Simple Tests/Dependencies.kerml"},
    {"kerml_classifications", "kerml/Simple Tests/Classifications.kerml"},
    {"sysml_package", "sysml/training/01. Packages/Package Example.sysml"},
    {"sysml_parts", "sysml/training/07. Parts/Parts Example-1.sysml"},
    {"sysml_binding", "sysml/training/12. Binding Connectors/Binding Connectors Example-1.sysml"},
    {"sysml_flows", "sysml/training/13. Flows/Flow Usage Example.sysml"},
    {"sysml_terminate", "sysml/training/19. Terminate Actions/Terminate Actions Example-1.sysml"},
    {"sysml_messaging", "sysml/training/21. Asynchronous Messaging/Messaging Example.sysml"},
    {"sysml_states", "sysml/training/23. State Definitions/State Definition Example-1.sysml"},
};

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

class SexpGoldens : public ::testing::TestWithParam<Golden> {};

TEST_P(SexpGoldens, TheDumpIsTheKeptOne) {
  const Golden& golden = GetParam();
  const std::filesystem::path source = std::filesystem::path(VORLAN_SHARED_DIR) / "corpus" / golden.path;
  if (!std::filesystem::exists(source)) GTEST_SKIP() << source << " is not there";
  const Language language = source.extension() == ".kerml" ? Language::kerml : Language::sysml;
  Built built{make_document(read(source), language), {}};
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(built.diagnostics);
  build_model(Ref<BasicDocument>(built.document), std::nullopt, options);
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
  const std::string dump = sexp(built.document->root_namespace()) + "\n";

  const std::filesystem::path kept = std::filesystem::path(VORLAN_SOURCE_DIR) / "tests/sysml.parser/sexp_goldens" /
                                     (std::string(golden.name) + ".sexp");
  if (const char* update = std::getenv("VORLAN_UPDATE_GOLDENS"); update != nullptr && std::string_view(update) == "1") {
    std::ofstream(kept, std::ios::binary) << dump;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(kept)) << kept << " is missing: run with VORLAN_UPDATE_GOLDENS=1";
  EXPECT_EQ(dump, read(kept)) << golden.path;
}

INSTANTIATE_TEST_SUITE_P(Corpus, SexpGoldens, ::testing::ValuesIn(goldens),
                         [](const ::testing::TestParamInfo<Golden>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vorlan::sysml::parser_test
