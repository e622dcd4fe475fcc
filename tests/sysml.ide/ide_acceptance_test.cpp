// Semantic tokens and completion over the OMG library and example corpus:
// the full data of every document decodes to the highlighter's tokens, in
// order and inside the document; deltas applied the way a client applies
// them give the full data of edited texts; completion answers everywhere
// without failing.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "basic_ide/features/semantic_highlighting.hpp"
#include "basic_parser/cst_node.hpp"
#include "basic_parser/documents/text_document.hpp"
#include "ide_support.hpp"
#include "sysml.ide/completion.hpp"
#include "sysml.ide/inlay_hints.hpp"
#include "sysml.ide/semantic_highlighting.hpp"
#include "sysml.printer/compare.hpp"
#include "sysml.printer/format_text.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::AbsoluteSemanticToken;
using vorlan::ide::PositionEncoding;
using vorlan::ide::SemanticTokensBuilder;
using Data = std::vector<unsigned long long>;

std::vector<std::filesystem::path> corpus_files() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(VORLAN_SHARED_DIR) /
                                                                         "corpus")) {
    const auto extension = entry.path().extension();
    if (extension == ".sysml" || extension == ".kerml") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool is_kerml(const std::filesystem::path& path) { return path.extension() == ".kerml"; }

Data full_data(SemanticTokensBuilder& builder, const BasicDocument& document) {
  const auto root = vorlan::ide::syntax_root(document);
  if (!root) return {};
  vorlan::ide::build_full_semantic_tokens(builder, document, highlighter_for(root->language()),
                                          {PositionEncoding::utf16, false});
  const auto tokens = builder.build(std::pmr::get_default_resource());
  return {tokens.data.begin(), tokens.data.end()};
}

/// Decodes the data, checks order and extent against the text, and compares
/// with the builder's absolute tokens.
void check_tokens(SemanticTokensBuilder& builder, const Data& data, const BasicDocument& document,
                  const std::string& where) {
  ASSERT_EQ(data.size() % 5, 0u) << where;
  const auto absolute = builder.absolute_tokens();
  ASSERT_EQ(absolute.size() * 5, data.size()) << where;
  const std::uint64_t lines = document.text_document()->lock_shared()->line_count();
  std::uint64_t line = 0;
  std::uint64_t character = 0;
  std::uint64_t previous_end = 0;
  for (std::size_t i = 0; i < absolute.size(); ++i) {
    const unsigned long long* t = &data[i * 5];
    const bool same_line = t[0] == 0;
    line += t[0];
    character = same_line ? character + t[1] : t[1];
    ASSERT_EQ(absolute[i], (AbsoluteSemanticToken{line, character, t[2], t[3], t[4]})) << where << " token " << i;
    ASSERT_LT(line, lines) << where;
    ASSERT_LT(t[3], 23u) << where;
    if (i > 0 && same_line) ASSERT_GE(character, previous_end) << where << " token " << i;
    previous_end = character + t[2];
  }
}

TEST(IdeTokensLibrary, EveryDocumentDecodes) {
  SemanticTokensBuilder builder;
  std::size_t tokens = 0;
  for (const basic_shared_document_t& shared : testing::library().documents) {
    const BasicDocument& document = *shared.unsafe_get();
    const Data data = full_data(builder, document);
    check_tokens(builder, data, document, std::string(document.url().buffer()));
    tokens += data.size() / 5;
  }
  EXPECT_GT(tokens, 50000u);
}

TEST(IdeTokensLibrary, EveryCorpusDocumentDecodes) {
  SemanticTokensBuilder builder;
  std::size_t documents = 0;
  for (const auto& path : corpus_files()) {
    const TextBuildResult result =
        build_document_from_text(testing::read_text(path), testing::library_build().options(is_kerml(path)));
    const Data data = full_data(builder, *result.document);
    check_tokens(builder, data, *result.document, path.string());
    ++documents;
  }
  EXPECT_EQ(documents, 214u);
}

/// Applies a delta result to the client's data.
Data apply(Data data, const vorlan::ide::SemanticTokensResult& result) {
  if (const auto* full = std::get_if<protocol::lsp::SemanticTokens>(&result)) {
    return {full->data.begin(), full->data.end()};
  }
  for (const auto& edit : std::get<protocol::lsp::SemanticTokensDelta>(result).edits) {
    const auto at = data.begin() + static_cast<std::ptrdiff_t>(edit.start);
    data.erase(at, at + static_cast<std::ptrdiff_t>(edit.deleteCount));
    if (edit.data) data.insert(data.begin() + static_cast<std::ptrdiff_t>(edit.start), edit.data->begin(), edit.data->end());
  }
  return data;
}

TEST(IdeTokensLibrary, DeltasOfRandomEditsGiveTheFullData) {
  std::mt19937_64 random(7);
  const auto files = corpus_files();
  SemanticTokensBuilder builder;
  SemanticTokensBuilder reference;
  for (std::size_t f = 0; f < files.size(); f += 23) {
    const auto& path = files[f];
    std::string text = testing::read_text(path);
    const auto options = testing::library_build().options(is_kerml(path));
    TextBuildResult built = build_document_from_text(text, options);
    Data client = full_data(builder, *built.document);
    std::uint64_t id = builder.id();
    for (int step = 0; step < 8 && !text.empty(); ++step) {
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0:
          text.insert(at, random() % 2 == 0 ? "x " : "\n");
          break;
        case 1:
          text.erase(at, std::min<std::size_t>(1 + random() % 8, text.size() - at));
          break;
        default:
          if (const std::size_t line_end = text.find('\n', at); line_end != std::string::npos) text.erase(line_end, 1);
          break;
      }
      built = build_document_from_text(text, options);
      const auto root = vorlan::ide::syntax_root(*built.document);
      ASSERT_TRUE(root);
      ASSERT_NE(vorlan::ide::build_delta_semantic_tokens(builder, *built.document, highlighter_for(root->language()),
                                                         id, {PositionEncoding::utf16, false}),
                nullptr);
      const auto result = builder.build_edits(std::pmr::get_default_resource());
      EXPECT_TRUE(std::holds_alternative<protocol::lsp::SemanticTokensDelta>(result));
      client = apply(std::move(client), result);
      id = builder.id();
      EXPECT_EQ(client, full_data(reference, *built.document)) << path << " step " << step;
    }
  }
}

TEST(IdeCompletionLibrary, EveryReferenceOfTheLibraryAnswers) {
  const auto engine = make_completion({});
  std::size_t requests = 0;
  for (const basic_shared_document_t& shared : testing::library().documents) {
    const BasicDocument& document = *shared.unsafe_get();
    for (std::uint32_t i = 0; i < document.segment_count(); i += 17) {
      const auto node = from_raw_cst(document.segment_at(i)->node);
      if (!node) continue;
      vorlan::ide::CompletionRequest request;
      request.position = {node->end_point().row, node->end_point().column};
      const auto list = engine->complete(document, request, nullptr, {});
      ASSERT_TRUE(list) << document.url().buffer();
      ++requests;
    }
  }
  EXPECT_GT(requests, 1000u);
}

/// Keeps each hint's position and its edits.
class EditRecorder final : public vorlan::ide::inlay_hints::BasicCollector {
 public:
  EditRecorder() : BasicCollector(std::pmr::get_default_resource(), {}) {}
  void add(vorlan::ide::inlay_hints::HintBuilder& hint) override {
    positions.push_back(hint.position());
    for (const auto& edit : hint.text_edits()) edits.emplace_back(edit.range.start, std::string(edit.new_text));
  }
  std::vector<PositionUtf8> positions;
  std::vector<std::pair<PositionUtf8, std::string>> edits;
};

TEST(IdeInlayHintsCorpus, HintsLieInsideAndTheirEditsKeepTheModel) {
  InlayHints engine(nullptr, {});
  std::size_t hints = 0;
  std::size_t edited = 0;
  for (const auto& path : corpus_files()) {
    // Visibilities written in the corpus are taken out, so that the hints
    // write them back.
    std::string text = testing::read_text(path);
    for (std::size_t at = text.find("private import"); at != std::string::npos; at = text.find("private import", at)) {
      text.erase(at, 8);
    }
    const bool kerml = is_kerml(path);
    const TextBuildResult result = build_document_from_text(text, testing::library_build().options(kerml));
    EditRecorder recorder;
    engine.collect(*result.document, {{0, 0}, {1u << 30, 0}}, recorder, {});
    auto lock = result.document->text_document()->lock_shared();
    const TextDocument& document = *lock;
    for (const PositionUtf8& p : recorder.positions) {
      ASSERT_LT(p.line, document.line_count()) << path;
      ASSERT_EQ(document.utf8_position_at(document.offset_at(p)), p) << path;
    }
    hints += recorder.positions.size();
    if (recorder.edits.empty()) continue;
    // The edits only write what is implied: the model stays the same.
    std::vector<std::pair<std::uint64_t, std::string>> at;
    for (const auto& [position, inserted] : recorder.edits) at.emplace_back(document.offset_at(position), inserted);
    std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string changed = text;
    for (const auto& [offset, inserted] : at) changed.insert(offset, inserted);
    const BuiltText before = build_text_for_printing(text, kerml);
    const BuiltText after = build_text_for_printing(changed, kerml);
    EXPECT_EQ(compare_models(before.root(), after.root()), std::nullopt) << path;
    ++edited;
  }
  EXPECT_GT(hints, 1000u);
  EXPECT_GT(edited, 10u);
}

}  // namespace
}  // namespace vorlan::sysml::ide
