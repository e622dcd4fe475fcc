// The parse stage of KerML and SysML documents: one grammar per bundle, and
// a model build that stops when asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic_parser/documents/text_document.hpp"
#include "sema/parser.hpp"

namespace vorlan::sysml {
namespace {

Ref<SysMLDocument> make_document(std::string_view text, bool kerml) {
  const boost::urls::url url(kerml ? "file:///w/a.kerml" : "file:///w/a.sysml");
  DocumentOptions options = DocumentOptions::for_url(url);
  options.language = kerml ? kerml_language_id() : sysml_language_id();
  Ref<SysMLDocument> document = SysMLDocument::create(options);
  document->set_text_document(
      TextDocument::create_mt(TextDocumentData{url, options.language, 1, std::pmr::string(text), nullptr}));
  return document;
}

/// The syntax errors of a parse and model build (the model builder's own
/// diagnostics are not looked at here).
std::vector<Diagnostic> parse_and_build(Parser& parser, SysMLDocument& document, std::stop_token stop = {}) {
  std::vector<Diagnostic> diagnostics;
  SourceFileBuildOptions options;
  options.reporter = collecting_reporter(diagnostics);
  parser.do_parse(document, options, stop);
  parser.build_ast(document, options, stop);
  std::erase_if(diagnostics, [](const Diagnostic& d) { return code_text(d.code) != "syntax-error"; });
  return diagnostics;
}

TEST(ParserStage, EachBundleParsesWithItsOwnGrammar) {
  const std::string_view text = "part def Wheel;\n";
  Parser kerml(true);
  Parser sysml(false);
  EXPECT_TRUE(kerml.is_kerml());
  EXPECT_FALSE(sysml.is_kerml());
  EXPECT_EQ(kerml.model_type(), typeid(SysMLTraits));

  auto as_kerml = make_document(text, true);
  EXPECT_FALSE(parse_and_build(kerml, *as_kerml).empty());  // `part def` is no KerML
  auto as_sysml = make_document(text, false);
  for (const auto& d : parse_and_build(sysml, *as_sysml)) ADD_FAILURE() << "DBG " << d.message;
  EXPECT_EQ(as_sysml->build_state(), BuildState::Parsed);

  // One stage builds one document after another.
  auto again = make_document("package P { part def A; part def B; }\n", false);
  EXPECT_TRUE(parse_and_build(sysml, *again).empty());
  EXPECT_EQ(again->build_state(), BuildState::Parsed);
}

// A stop ends the build within ten items; the build still ends (the text is
// unlocked), and the document does not look parsed.
TEST(ParserStage, AStopEndsTheModelBuildEarly) {
  std::string text = "package P {\n";
  for (int i = 0; i < 200; ++i) text += "  part def D" + std::to_string(i) + ";\n";
  text += "}\n";
  Parser sysml(false);
  auto document = make_document(text, false);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_TRUE(parse_and_build(sysml, *document, stop.get_token()).empty());
  EXPECT_NE(document->build_state(), BuildState::Parsed);
  EXPECT_TRUE(document->text_document()->try_lock().has_value());

  auto complete = make_document(text, false);
  EXPECT_TRUE(parse_and_build(sysml, *complete).empty());
  EXPECT_EQ(complete->build_state(), BuildState::Parsed);
}

}  // namespace
}  // namespace vorlan::sysml
