// The source-file builder over the real grammars with a recording language
// builder: the order of the queue, deep nesting, error contents, stops and
// exceptions, rebuilding, text versions, the cursor pool, and the whole OMG
// library and example corpus (no diagnostic, every note attached once).

#include "basic_parser/source_file_builder.hpp"
#include "basic_parser/tree_sitter_navigation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "grammar_fixture.hpp"
#include "recording_builder.hpp"

namespace {

using namespace vorlan;
using namespace vorlan::builder_test;

// What the queue must hand out: every non-leaf node in pre-order (source
// order, a node before its descendants), except that a reference node is
// built with its owner and ERROR nodes hand out their contents.
std::vector<std::pair<std::uint32_t, std::string_view>> expected_order(const BasicLanguageTables& tables,
                                                                         const CstNode& root) {
  std::vector<std::pair<std::uint32_t, std::string_view>> out;
  tree_sitter::TreeCursor cursor(root);
  for (;;) {
    const CstNode node = cursor.current_node();
    const auto type = tables.symbol_type(node.symbol());
    const bool reference = type && type->has_affix;
    const bool descend = node.child_count() > 0 && !reference;
    if (descend && !node.is_error() && !node.is_extra()) out.emplace_back(node.start_byte(), node.type());
    if (descend && cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) return out;
    }
  }
}

std::vector<std::pair<std::uint32_t, std::string_view>> built_order(const Built& built) {
  std::vector<std::pair<std::uint32_t, std::string_view>> out;
  for (const auto& item : built.order) out.emplace_back(item.start, item.type);
  return out;
}

TEST(SourceFileBuilder, QueueIsDepthFirstInSourceOrder) {
  const std::string text =
      "package A {\n"
      "  package A1 { class X :> Y; }\n"
      "  package A2;\n"
      "}\n"
      "package B;\n"
      "package C { feature f : T; }\n";
  const Built built = build_text("kerml", text);
  EXPECT_TRUE(built.diagnostics.empty());
  const auto expected = expected_order(tables_for(&tree_sitter_kerml), syntax_root(*built.document));
  EXPECT_EQ(built_order(built), expected);
  // Siblings A, B, C: A and all of A's items come before B, B before C.
  std::vector<std::size_t> packages;
  for (const auto& item : built.order) {
    if (item.type == "Package") packages.push_back(item.start);
  }
  EXPECT_EQ(packages, (std::vector<std::size_t>{text.find("package A"), text.find("package A1"), text.find("package A2"),
                                                text.find("package B"), text.find("package C")}));
  EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
}

TEST(SourceFileBuilder, TwentyThousandLevelsBuildWithoutRecursion) {
  constexpr std::size_t depth = 20'000;
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "package p {\n";
  text.append(depth, '}');
  const Built built = build_text("kerml", text);
  EXPECT_TRUE(built.diagnostics.empty());
  // The root, then an OwningMembership and a Package per level.
  ASSERT_EQ(built.order.size(), 1 + 2 * depth);
  EXPECT_EQ(built.order.back().type, "Package");
  EXPECT_EQ(built.order.back().start, (depth - 1) * 12);
  EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
}

TEST(SourceFileBuilder, ErrorContentsAreBuiltWithoutParent) {
  const Built built = build_text("kerml", "feature x = 1 +");
  ASSERT_EQ(built.document->error_nodes().size(), 1U);
  EXPECT_EQ(from_raw_cst(built.document->error_nodes()[0])->type(), "ERROR");
  std::vector<std::pair<std::string_view, bool>> items;
  for (const auto& item : built.order) items.emplace_back(item.type, item.has_parent);
  EXPECT_EQ(items, (std::vector<std::pair<std::string_view, bool>>{
                       {"Namespace", false}, {"ParameterMembership", false}, {"LiteralInteger", true}}));
  EXPECT_EQ(messages(built.diagnostics), (std::vector<std::string>{"Unexpected EOF."}));
  EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
}

std::string many_packages(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += fmt::format("package P{} {{ feature f : T{}; }}\n", i, i);
  return text;
}

// A stop ends the loop when the count of built items next reaches a
// multiple of ten. The partial model must not look parsed; what was
// collected is still completed.
TEST(SourceFileBuilder, StopEndsAtTheNextMultipleOfTen) {
  for (const std::size_t stop_after : {1U, 15U, 20U}) {
    SCOPED_TRACE(stop_after);
    RecordingBuilder builder(tables_for(&tree_sitter_kerml));
    std::stop_source stop;
    builder.on_item = [&](std::size_t count) {
      if (count == stop_after) stop.request_stop();
    };
    auto document = make_recording_document("file:///stop.kerml", "kerml", many_packages(20));
    std::vector<Diagnostic> diagnostics;
    run_build(builder, document, {collecting_reporter(diagnostics), true}, stop.get_token());
    EXPECT_EQ(builder.built, (stop_after + 9) / 10 * 10);
    EXPECT_EQ(document->build_state(), BuildState::Changed);
    const auto& references = document->parse_result()->references;
    EXPECT_FALSE(references.empty());
    EXPECT_TRUE(std::is_sorted(references.begin(), references.end(), [](const auto& a, const auto& b) {
      return a.node.context[0] < b.node.context[0];
    }));
    for (const auto& reference : references) EXPECT_TRUE(document->find_syntax_node(reference.node.id));
    EXPECT_EQ(builder.pending_count(), 0U);
    EXPECT_EQ(builder.document(), nullptr);
  }
}

// Building a document whose text did not change keeps its tree, and must
// derive everything from it afresh: a second set of references would point
// at elements the new build reuses.
TEST(SourceFileBuilder, SecondBuildOfUnchangedTextDerivesTheSame) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///again.kerml", "kerml",
                                          "package P {\n  class A :> B::C; // note\n  ) \n  feature f : A;\n}\n");
  const auto snapshot = [&] {
    const ParseResult& result = *document->parse_result();
    std::map<const void*, std::uint64_t> nodes;
    for (const auto& [key, value] : result.nodes) nodes.emplace(key, value.raw());
    return std::tuple(result.references.size(), result.segments.size(), result.errors.size(), nodes);
  };
  std::vector<Diagnostic> diagnostics;
  run_build(builder, document, {collecting_reporter(diagnostics), true});
  const auto first = snapshot();
  const void* tree = document->parse_result()->tree.get();
  EXPECT_EQ(std::get<0>(first), 2U);
  EXPECT_EQ(std::get<1>(first), 3U);
  EXPECT_EQ(std::get<2>(first), 1U);
  EXPECT_EQ(diagnostics.size(), 1U);

  document->release_all_links();  // as the pipeline does before a rebuild
  document->set_build_state(BuildState::Changed);
  diagnostics.clear();
  run_build(builder, document, {collecting_reporter(diagnostics), true});
  EXPECT_EQ(document->parse_result()->tree.get(), tree);  // not parsed again
  EXPECT_EQ(snapshot(), first);
  EXPECT_EQ(diagnostics.size(), 1U);
  EXPECT_EQ(document->build_state(), BuildState::Parsed);
  std::size_t notes = 0;
  for (const auto& node : document->nodes()) notes += node->comments().size();
  EXPECT_EQ(notes, 1U);
}

TEST(SourceFileBuilder, ParseWithoutTreeThrowsAndReleasesTheText) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  builder.parser().set_language(tree_sitter::LanguageRef());  // the parser now gives no tree
  auto document = make_recording_document("file:///a.kerml", "kerml", "package P;");
  EXPECT_THROW(run_build(builder, document, {}), std::bad_optional_access);
  auto lock = document->text_document()->try_lock();
  EXPECT_TRUE(lock.has_value()) << "the text stayed locked";
  EXPECT_EQ(builder.text_document(), nullptr);
  EXPECT_EQ(builder.document(), nullptr);
  EXPECT_EQ(document->build_state(), BuildState::Changed);
  EXPECT_EQ(document->parse_result(), nullptr);
}

TEST(SourceFileBuilder, LanguageBuilderExceptionLeavesTheStateAndEndsTheBuild) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  builder.throw_at = 5;
  auto document = make_recording_document("file:///a.kerml", "kerml", many_packages(3));
  EXPECT_THROW(run_build(builder, document, {discarding_reporter(), true}), std::runtime_error);
  EXPECT_EQ(document->build_state(), BuildState::Changed);
  EXPECT_TRUE(document->text_document()->try_lock().has_value());
  EXPECT_EQ(builder.pending_count(), 0U);
  EXPECT_EQ(builder.document(), nullptr);
  EXPECT_EQ(builder.reporter(), default_reporter());
  EXPECT_FALSE(builder.attach_comments());
}

TEST(SourceFileBuilder, ReporterExceptionLeavesAfterTheFinaliser) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///a.kerml", "kerml", "package P { ) }\npackage Q;");
  const DiagnosticReporter throwing{nullptr, [](void*, const DiagnosticSource&, DiagnosticArgs&&, fmt::string_view,
                                               fmt::format_args) { throw std::runtime_error("reporter"); }};
  EXPECT_THROW(run_build(builder, document, {throwing, true}), std::runtime_error);
  EXPECT_TRUE(document->text_document()->try_lock().has_value());
  EXPECT_EQ(document->build_state(), BuildState::Changed);
  EXPECT_EQ(builder.document(), nullptr);
  EXPECT_EQ(builder.borrowed_cursor_count(), 0U);
}

TEST(SourceFileBuilder, EmptyTextIsParsedWithNothingQueued) {
  const Built built = build_text("kerml", "");
  EXPECT_TRUE(built.order.empty());
  EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
  EXPECT_NE(built.document->parse_result(), nullptr);
}

TEST(SourceFileBuilder, DocumentWithoutText) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  // No text and no parse result: nothing to build.
  auto bare = Ref<RecordingDocument>::adopt(new RecordingDocument(DocumentOptions::for_url(boost::urls::url("file:///b"))));
  run_build(builder, bare, {});
  EXPECT_EQ(builder.built, 0U);
  EXPECT_EQ(bare->parse_result(), nullptr);

  // A parse result without text is built again from its tree; every node
  // text is then empty.
  auto document = make_recording_document("file:///a.kerml", "kerml", "feature x : A::B;");
  run_build(builder, document, {});
  document->release_all_links();
  document->set_text_document(nullptr);
  builder.built = 0;
  run_build(builder, document, {});
  EXPECT_EQ(builder.built, 4U);  // Namespace, OwningMembership, Feature, FeatureTyping
  ASSERT_EQ(document->segment_count(), 2U);
  EXPECT_EQ(document->segment_at(0)->name.view(), "");
}

// A text version beyond 32 bits is stored truncated in the parse result; it
// must not match the older parse whose version equals the truncation.
TEST(SourceFileBuilder, TextVersionsCompareAtFullWidth) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///v.kerml", "kerml", "package A;", 5);
  run_build(builder, document, {});
  EXPECT_EQ(document->parse_result()->text_version, 5U);
  {
    auto text = document->text_document()->lock();
    text->update(std::vector<TextDocumentEditUtf8>{{"package Bee;", std::nullopt}}, (std::uint64_t{1} << 32) + 5);
  }
  document->release_all_links();
  run_build(builder, document, {});
  EXPECT_EQ(syntax_root(*document).end_byte(), 12U) << "the old parse was kept";
}

TEST(SourceFileBuilder, ChildWalksReuseThePooledCursors) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///w.kerml", "kerml", "package P { class C { feature f; } }");
  auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {});
  const CstNode root = syntax_root(*document);
  const tree_sitter::TreeCursor* first = nullptr;
  {
    auto outer = builder.children(root, nullptr);
    first = outer.operator->();
    auto middle = builder.children(outer.current().first, nullptr);
    auto inner = builder.children(middle.current().first, nullptr);
    EXPECT_FALSE(inner.at_end());
    EXPECT_EQ(builder.cursor_count(), 3U);  // in two blocks of two
    EXPECT_EQ(builder.borrowed_cursor_count(), 3U);
    auto copy = inner;
    EXPECT_TRUE(copy == inner);
    EXPECT_FALSE(copy == middle);
  }
  EXPECT_EQ(builder.borrowed_cursor_count(), 0U);
  auto again = builder.children(root, nullptr);
  EXPECT_EQ(again.operator->(), first);
  EXPECT_EQ(builder.cursor_count(), 3U);

  // A leaf gives an empty walk and leaves no cursor borrowed.
  const CstNode leaf = tree_sitter::first_leaf(root);
  auto empty = builder.children(leaf, nullptr);
  EXPECT_TRUE(empty.at_end());
  EXPECT_EQ(builder.borrowed_cursor_count(), 1U);
}

TEST(SourceFileBuilder, WalksSkipTokensOutsideFields) {
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  auto document = make_recording_document("file:///w.kerml", "kerml", "feature x = 1 + 2;");
  auto finalizer = builder.build_document(Ref<BasicDocument>(document), nullptr, {});
  const CstNode root = syntax_root(*document);
  const CstNode plus = first_of_type(root, "+");
  std::vector<std::string> seen;
  for (const auto [child, field] : builder.children(*plus.parent(), nullptr)) {
    seen.push_back(fmt::format("{}{}", field ? "field " : "", child.type()));
  }
  // The operator token stands in a field and is handed over.
  EXPECT_EQ(seen, (std::vector<std::string>{"field ParameterMembership", "field +", "field ParameterMembership"}));
  seen.clear();
  // "feature" and ";" stand in no field: skipped.
  const CstNode feature = first_of_type(root, "Feature");
  for (const auto [child, field] : builder.children(feature, nullptr)) seen.emplace_back(child.type());
  EXPECT_EQ(seen, (std::vector<std::string>{"NAME", "FeatureValue"}));
}

// No text crashes the builder or fails a contract check: token soup with
// notes, unbalanced brackets and bytes that are not UTF-8. Every build
// finishes, reports something exactly when the tree holds an error, and
// attaches no note twice.
TEST(SourceFileBuilder, AnyTextBuilds) {
  const std::vector<std::string_view> tokens = {
      "package", "part", "class", "feature", "def", "x", "A::B", "::", ":", ";", "{", "}", "(", ")", "[", "]", ",",
      ".", "=", "1", "2.5e999", "'q'", "\"s\"", "#", "@", "$", "// n\n", "//* m */", "/* r */", "\xFF\xC3", "\r\n",
      "import", "alias", "for", "about", "doc", "then", "if", "*", "**", ":>", "~",
  };
  std::mt19937 rng(2024);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int count = 1 + static_cast<int>(rng() % 40);
    for (int i = 0; i < count; ++i) {
      text += tokens[rng() % tokens.size()];
      text += ' ';
    }
    for (const std::string_view language : {"kerml", "sysml"}) {
#if !VORLAN_HAVE_SYSML_GRAMMAR
      if (language == "sysml") continue;
#endif
      SCOPED_TRACE(fmt::format("{} {:?}", language, text));
      const Built built = build_text(language, text);
      EXPECT_EQ(built.document->build_state(), BuildState::Parsed);
      const bool has_error = syntax_root(*built.document).has_error();
      EXPECT_EQ(!built.diagnostics.empty(), has_error);
      std::map<const void*, int> attached;
      const auto count_notes = [&](const AstCommentList& list) {
        for (const AstComment& comment : list) EXPECT_EQ(++attached[comment.comment.id], 1);
      };
      count_notes(built.document->root().comment_list());
      for (const auto& node : built.document->nodes()) count_notes(node->comment_list());
      for (const auto& reference : built.document->parse_result()->references) count_notes(reference.comments);
    }
  }
}

TEST(SourceFileBuilder, BuildOfATextDocumentAlone) {
  const std::string text = "package P { ) }";
  auto shared = TextDocument::create_mt(
      TextDocumentData{boost::urls::url("file:///t%20x.kerml"), StringID("kerml"), 1, std::pmr::string(text), nullptr});
  RecordingBuilder builder(tables_for(&tree_sitter_kerml));
  {
    auto guard = shared->lock();
    ASSERT_NE(guard->parse(builder.parser()), nullptr);
  }
  std::vector<Diagnostic> diagnostics;
  {
    auto finalizer = builder.build_text_document(shared, {collecting_reporter(diagnostics), false});
    EXPECT_FALSE(shared->try_lock_shared().has_value()) << "the text is held while the build runs";
    EXPECT_EQ(builder.document_path(), "/t x.kerml");
    EXPECT_EQ(builder.pending_count(), 1U);
    std::vector<std::string_view> types;
    while (const auto item = builder.process_pending()) {
      types.push_back(item->node.type());
      for (auto walk = builder.children(item->node, nullptr); !walk.at_end(); walk.next()) {
        builder.push_pending(nullptr, walk.current().first, walk.current().second);
      }
    }
    EXPECT_EQ(types, (std::vector<std::string_view>{"Namespace", "OwningMembership", "Package"}));
  }
  EXPECT_TRUE(shared->try_lock().has_value());
  ASSERT_EQ(diagnostics.size(), 1U);
  EXPECT_TRUE(diagnostics[0].message.starts_with("Unexpected ')'"));
}

// -- The OMG library and example corpus ----------------------------------------------

struct SourceFile {
  std::string language;
  std::filesystem::path path;
};

void PrintTo(const SourceFile& file, std::ostream* out) { *out << file.path; }

std::vector<SourceFile> shared_files() {
  namespace fs = std::filesystem;
  const fs::path shared(VORLAN_SHARED_DIR);
  std::vector<SourceFile> files;
  for (const auto& root : {shared / "sysml.library", shared / "corpus"}) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
      const auto extension = it->path().extension();
      if (!it->is_regular_file() || (extension != ".kerml" && extension != ".sysml")) continue;
#if !VORLAN_HAVE_SYSML_GRAMMAR
      if (extension == ".sysml") continue;
#endif
      files.push_back({extension.string().substr(1), it->path()});
    }
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
  return files;
}

class SourceFileBuilderShared : public ::testing::TestWithParam<SourceFile> {};

// Every file builds without a diagnostic, and every note token of its tree
// is attached exactly once (to an element, a reference or the root).
TEST_P(SourceFileBuilderShared, NoDiagnosticAndEveryNoteAttachedOnce) {
  std::ifstream in(GetParam().path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  const Built built = build_text(GetParam().language, contents.str());
  EXPECT_EQ(messages(built.diagnostics), std::vector<std::string>{});
  EXPECT_EQ(built.document->build_state(), BuildState::Parsed);

  std::map<const void*, int> attached;
  const auto count = [&](const AstCommentList& list) {
    for (const AstComment& comment : list) ++attached[comment.comment.id];
  };
  count(built.document->root().comment_list());
  for (const auto& node : built.document->nodes()) count(node->comment_list());
  for (const auto& reference : built.document->parse_result()->references) count(reference.comments);

  const LanguageSymbols& symbols = tables_for(grammar_entry(GetParam().language)).symbols();
  std::size_t notes = 0;
  tree_sitter::TreeCursor cursor(syntax_root(*built.document));
  for (bool more = true; more;) {
    const CstNode node = cursor.current_node();
    if (node.symbol() == symbols.single_line_note || node.symbol() == symbols.multiline_note) {
      ++notes;
      EXPECT_EQ(attached[node.id()], 1) << "note at byte " << node.start_byte();
    }
    if (cursor.goto_first_child()) continue;
    while (!cursor.goto_next_sibling()) {
      if (!cursor.goto_parent()) {
        more = false;
        break;
      }
    }
  }
  EXPECT_EQ(attached.size(), notes);
}

INSTANTIATE_TEST_SUITE_P(Shared, SourceFileBuilderShared, ::testing::ValuesIn(shared_files()),
                         [](const ::testing::TestParamInfo<SourceFile>& info) {
                           std::string name = info.param.language + "_" + info.param.path.stem().string();
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name + "_" + std::to_string(info.index);
                         });

TEST(SourceFileBuilder, SharedFilesAreAllThere) {
  EXPECT_EQ(shared_files().size(), VORLAN_HAVE_SYSML_GRAMMAR ? 308U : 94U);
}

}  // namespace
