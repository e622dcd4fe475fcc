// The whole OMG library and corpus go through the builder of this stage
// without a contract failure, and the only diagnostics are the fields whose
// handlers are still to come and the type arguments of operators.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "build_support.hpp"

namespace vorlan::sysml::parser_test {
namespace {

TEST(ModelBuilder, LibraryAndCorpusBuildWithKnownFieldsOnly) {
  std::vector<std::filesystem::path> files = shared_files("sysml.library");
  for (auto& path : shared_files("corpus")) files.push_back(std::move(path));
  ASSERT_GT(files.size(), 300U);
  std::map<std::string, std::size_t> unexpected;
  std::size_t elements = 0;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const Language language = path.extension() == ".kerml" ? Language::kerml : Language::sysml;
    const Built built = build(content.str(), language, true);
    EXPECT_EQ(built.document->build_state(), BuildState::Parsed) << path;
    for (const Diagnostic& d : built.diagnostics) {
      if (d.message.starts_with("I don't know how to parse field")) continue;
      // The grammars give the type argument of "as", "@" and "istype" as a
      // type reference in the target of a parameter membership, whose
      // targets are features: the handlers of the next stage meet it.
      if (d.message == "Invalid type 'Type', expected one of [Feature]") continue;
      ++unexpected[path.filename().string() + ": " + d.message];
    }
    for (std::size_t k = 0; k < kind_count; ++k) elements += built.count(static_cast<Types>(k));
  }
  EXPECT_TRUE(unexpected.empty());
  for (const auto& [message, count] : unexpected) ADD_FAILURE() << message << " (" << count << ")";
  EXPECT_GT(elements, 10000U);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
