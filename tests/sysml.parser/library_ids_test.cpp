// Ids and paths over the built OMG library and example corpus: the
// published ids of Base and Base::Anything, and in every document one path
// per element and lazy ids equal to precomputed ones.
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "build_support.hpp"
#include "sysml.model/element_ids.hpp"
#include "sysml.model/path_walker.hpp"

namespace vorlan::sysml::parser_test {
namespace {

// Builds a file as a document of the tier (a library document by default).
Built build_library_file(const std::filesystem::path& path, DocumentTier tier = DocumentTier::StandardLibrary) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const Language language = path.extension() == ".kerml" ? Language::kerml : Language::sysml;
  const std::string url = "file:///library/document" + std::string(path.extension().string());
  Built built{make_document(content.str(), language, url), {}};
  built.document->change_document_tier(tier);
  ModelBuilder builder(language == Language::kerml);
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(built.diagnostics);
  builder.build(built.document, options);
  return built;
}

TEST(LibraryIds, BaseAndAnythingCarryTheirPublishedIds) {
  const auto files = shared_files("sysml.library");
  const auto base_file = std::ranges::find_if(files, [](const auto& p) { return p.filename() == "Base.kerml"; });
  if (base_file == files.end()) GTEST_SKIP() << "no OMG library beside the repository";
  const Built built = build_library_file(*base_file);
  const Element* base = top_level_namespace(*built.document);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(fmt::format("{}", base->element_id()), "cdd5d1e3-fe4b-52bd-8a01-51a53f22ba47");
  const Element* membership = static_cast<const Namespace&>(*base).find_member(StringID("Anything"));
  ASSERT_NE(membership, nullptr);
  const Element& anything = *static_cast<const Membership&>(*membership).member_element();
  EXPECT_EQ(fmt::format("{}", anything), "Base::Anything");
  EXPECT_EQ(fmt::format("{}", anything.element_id()), "d5b4e7df-e644-5f2f-b95e-cf6f1f6c076d");
}

TEST(LibraryIds, EveryElementHasItsOwnPathAndTheSameIdBothWays) {
  const auto files = shared_files("sysml.library");
  if (files.empty()) GTEST_SKIP() << "no OMG library beside the repository";
  const std::size_t library_files = files.size();
  auto all = files;
  for (auto& path : shared_files("corpus")) all.push_back(std::move(path));
  std::size_t elements = 0;
  PathWalker walker;
  for (std::size_t f = 0; f < all.size(); ++f) {
    const auto& path = all[f];
    SCOPED_TRACE(path.filename().string());
    const Built built =
        build_library_file(path, f < library_files ? DocumentTier::StandardLibrary : DocumentTier::Project);
    std::set<std::string> texts;
    std::size_t index = 0;
    walker.walk(built.document->root_namespace(), [&](const Element& element, const PathVisit& visit) {
      EXPECT_TRUE(texts.emplace(visit.text).second) << visit.text << " twice";
      EXPECT_EQ(visit.element_id(), make_element_id(element)) << visit.text;
      ++index;
      return true;
    });
    elements += index;
  }
  EXPECT_GT(elements, 30000U);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
