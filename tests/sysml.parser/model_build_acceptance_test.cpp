// Every file of the OMG library and of the example corpus builds through
// the model-build entry into a model with no diagnostic at all, every note
// attached exactly once, and no reference left scoped by the placeholder
// namespace. One test case per file, so a failure names the file.
#include <fstream>
#include <sstream>

#include "build_support.hpp"
#include "fs/file_url.hpp"
#include "grammars/languages.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/library_package.hpp"
#include "sysml.parser/build_model.hpp"

namespace vorlan::sysml::parser_test {
namespace {

struct SharedFile {
  std::filesystem::path path;
  Language language;
};

void PrintTo(const SharedFile& file, std::ostream* out) { *out << file.path; }

std::vector<SharedFile> files_of(std::string_view folder) {
  std::vector<SharedFile> files;
  for (auto& path : shared_files(folder)) {
    const Language language = path.extension() == ".kerml" ? Language::kerml : Language::sysml;
    files.push_back({std::move(path), language});
  }
  return files;
}

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

std::size_t note_tokens(const std::string& text, Language language) {
  const tree_sitter::LanguageRef grammar(language == Language::kerml ? tree_sitter_kerml() : tree_sitter_sysml());
  tree_sitter::Parser parser;
  static_cast<void>(parser.set_language(grammar));
  const auto symbols = resolve_language_symbols(grammar);
  const auto tree = parser.parse_string(text);
  std::size_t notes = 0;
  tree_sitter::TreeCursor cursor(tree->root_node());
  while (true) {
    const tree_sitter::Symbol symbol = cursor.current_node().symbol();
    notes += symbol == symbols.single_line_note || symbol == symbols.multiline_note;
    if (cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) return notes;
    }
  }
}

/// A file built through the entry, as the command line will build it.
Built build_file(const SharedFile& file) {
  const std::string text = read(file.path);
  const boost::urls::url url = fs::path_to_url(file.path.string());
  Built built{make_document(text, file.language, url.buffer()), {}};
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(built.diagnostics);
  options.attach_comments = true;
  build_model(Ref<BasicDocument>(built.document), std::nullopt, options);
  return built;
}

void check_model(const SharedFile& file) {
  const std::string text = read(file.path);
  ASSERT_FALSE(text.empty()) << file.path;
  const Built built = build_file(file);
  EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
  for (const Diagnostic& d : built.diagnostics) {
    ADD_FAILURE() << file.path.string() << ":" << d.segment.range.start.line + 1 << ": " << code_text(d.code) << ": "
                  << d.message;
  }
  // Every note token is attached to exactly one element or reference.
  std::size_t attached = 0;
  std::size_t elements = 0;
  for (std::size_t k = 0; k < kind_count; ++k) {
    for (Element* element : built.elements(static_cast<Types>(k))) {
      attached += element->comment_list().span().size();
      ++elements;
    }
  }
  for (const ReferenceRecord& reference : built.parse_result().references) {
    attached += reference.comments.span().size();
    ASSERT_NE(reference.scope, nullptr);
    EXPECT_FALSE(is_placeholder(static_cast<const Element&>(*reference.scope)))
        << file.path.string() << ": a reference scoped by the placeholder namespace";
  }
  EXPECT_EQ(attached, note_tokens(text, file.language)) << file.path;
  EXPECT_GT(elements, 1U);
  EXPECT_TRUE(every_node_built(built, file.language)) << file.path;
}

class ModelBuildLibrary : public ::testing::TestWithParam<SharedFile> {};
class ModelBuildCorpus : public ::testing::TestWithParam<SharedFile> {};

TEST_P(ModelBuildLibrary, BuildsWithoutDiagnostics) { check_model(GetParam()); }
TEST_P(ModelBuildCorpus, BuildsWithoutDiagnostics) { check_model(GetParam()); }

std::string case_name(const ::testing::TestParamInfo<SharedFile>& info) {
  std::string name = std::string(language_label(info.param.language)) + "_";
  for (const char c : info.param.path.stem().string()) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Shared, ModelBuildLibrary, ::testing::ValuesIn(files_of("sysml.library")), case_name);
INSTANTIATE_TEST_SUITE_P(Shared, ModelBuildCorpus, ::testing::ValuesIn(files_of("corpus")), case_name);

// The walks find the whole library and corpus, so that a moved directory
// cannot pass the cases above by having none; the library's packages are
// its 94 standard library packages.
TEST(ModelBuildLibraryTotals, NinetyFourStandardLibraryPackages) {
  const std::vector<SharedFile> library = files_of("sysml.library");
  EXPECT_EQ(library.size(), 94U);
  EXPECT_EQ(files_of("corpus").size(), 214U);
  std::size_t packages = 0;
  for (const SharedFile& file : library) {
    const Built built = build_file(file);
    for (Element* package : built.elements(Types::LibraryPackage)) {
      EXPECT_TRUE(static_cast<LibraryPackage&>(*package).is_standard()) << file.path;
      ++packages;
    }
  }
  EXPECT_EQ(packages, 94U);
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
