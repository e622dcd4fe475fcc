// Inlay hints: the builder (hand-over once, never throwing from its
// destructor), the range walk, resolve, and the SysML rules (implicit
// `ref` and `constant`, import visibility, implied heritage, the toggles).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>
#include <gsl/narrow>

#include "basic_ide/features/inlay_hints.hpp"
#include "basic_parser/documents/document_registry.hpp"
#include "ide_support.hpp"
#include "sysml.ide/inlay_hints.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::inlay_hints::BasicCollector;
using vorlan::ide::inlay_hints::HintBuilder;

struct Hint {
  std::string label;
  PositionUtf8 position;
  bool left = false;
  bool right = false;
  std::optional<std::uint8_t> kind;
  std::vector<std::string> edits;
  std::optional<boost::json::value> data;
  std::vector<vorlan::ide::inlay_hints::LabelPart> parts;
};

class Recorder final : public BasicCollector {
 public:
  Recorder() : BasicCollector(std::pmr::get_default_resource(), {}) {}
  void add(HintBuilder& hint) override {
    if (fail) throw std::runtime_error("refused");
    Hint h{hint.label_text(), hint.position(), hint.pads_left(), hint.pads_right(), hint.kind(), {},
           hint.data(), {}};
    for (const auto& edit : hint.text_edits()) h.edits.emplace_back(edit.new_text);
    h.parts.assign(hint.parts().begin(), hint.parts().end());
    hints.push_back(std::move(h));
  }
  std::vector<Hint> hints;
  bool fail = false;
};

std::vector<Hint> hints_of(std::string_view text, conf::InlayHints options = {}, bool kerml = false) {
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(kerml));
  InlayHints engine(nullptr, options);
  Recorder recorder;
  engine.collect(*result.document, RangeUtf8{{0, 0}, {1000, 0}}, recorder, {});
  return recorder.hints;
}

const Hint* find(const std::vector<Hint>& hints, std::string_view label) {
  for (const Hint& hint : hints) {
    if (hint.label == label) return &hint;
  }
  return nullptr;
}

TEST(IdeInlayHints, TheBuilderHandsOverOnceAndNeverThrowsFromItsDestructor) {
  Recorder recorder;
  {
    HintBuilder hint(recorder, PositionUtf8{1, 2});
    hint.label("a");
    hint.commit();
  }
  EXPECT_EQ(recorder.hints.size(), 1u);
  recorder.fail = true;
  EXPECT_NO_THROW({
    HintBuilder hint(recorder, PositionUtf8{0, 0});
    hint.label("dropped");
  });
  EXPECT_EQ(recorder.hints.size(), 1u);
}

TEST(IdeInlayHints, LabelEditsCarryThePadding) {
  Recorder recorder;
  {
    HintBuilder hint(recorder, PositionUtf8{0, 0});
    hint.label("pri");
    hint.label("vate");
    hint.padding_right().insert_label_edit();
  }
  ASSERT_EQ(recorder.hints.size(), 1u);
  EXPECT_EQ(recorder.hints[0].edits, std::vector<std::string>{"private "});
}

TEST(IdeInlayHints, ResolvePartIndex) {
  using vorlan::ide::inlay_hints::resolve_part_index;
  EXPECT_EQ(resolve_part_index(boost::json::parse(R"({"label": 2})")), 2u);
  EXPECT_EQ(resolve_part_index(boost::json::parse(R"({"label": -1})")), 0u);
  EXPECT_EQ(resolve_part_index(boost::json::parse(R"({"label": 0.5})")), 0u);
  EXPECT_EQ(resolve_part_index(boost::json::parse(R"({"label": 3.0})")), 3u);
  EXPECT_EQ(resolve_part_index(boost::json::parse(R"({})")), 0u);
}

TEST(IdeInlayHints, RangesAndReuse) {
  const std::string text = "package P {\n  part def D {\n    attribute a;\n  }\n  part def E {\n    attribute b;\n  }\n}\n";
  const TextBuildResult result = build_document_from_text(text, testing::library_build().options(false));
  InlayHints engine(nullptr, {});
  Recorder whole;
  engine.collect(*result.document, {{0, 0}, {100, 0}}, whole, {});
  Recorder first;
  engine.collect(*result.document, {{2, 0}, {2, 10}}, first, {});
  EXPECT_FALSE(first.hints.empty());
  EXPECT_LE(first.hints.size(), whole.hints.size());
  // Past the end and empty ranges: no failure.
  Recorder past;
  engine.collect(*result.document, {{500, 0}, {600, 0}}, past, {});
  Recorder empty;
  engine.collect(*result.document, {{3, 0}, {3, 0}}, empty, {});
  Recorder wide;
  EXPECT_THROW(engine.collect(*result.document, {{std::uint64_t{1} << 32, 0}, {0, 0}}, wide, {}),
               gsl::narrowing_error);
}

TEST(IdeHintRules, RefBeforeAnAttributeInAPartDefinition) {
  const auto hints = hints_of("part def D {\n  attribute a;\n}\n");
  const Hint* ref = find(hints, "ref");
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->position, (PositionUtf8{1, 2}));
  EXPECT_TRUE(ref->right);
  EXPECT_FALSE(ref->left);
  EXPECT_EQ(find(hints_of("part def D {\n  ref attribute a;\n}\n"), "ref"), nullptr);
}

TEST(IdeHintRules, AfterADirectionTheHintPadsLeft) {
  const auto hints = hints_of("part def D {\n  in attribute a;\n}\n");
  const Hint* ref = find(hints, "ref");
  ASSERT_NE(ref, nullptr);
  EXPECT_EQ(ref->position, (PositionUtf8{1, 4}));
  EXPECT_TRUE(ref->left);
}

TEST(IdeHintRules, ImportVisibility) {
  const auto hints = hints_of("package Q { part def X; }\npackage P {\n  import Q::*;\n}\n");
  const Hint* visibility = find(hints, "private");
  ASSERT_NE(visibility, nullptr);
  EXPECT_EQ(visibility->position, (PositionUtf8{2, 2}));
  EXPECT_EQ(visibility->edits, std::vector<std::string>{"private "});
  EXPECT_EQ(find(hints_of("package Q { part def X; }\npackage P {\n  public import Q::*;\n}\n"), "private"), nullptr);
}

TEST(IdeHintRules, MembershipImportNames) {
  const char* by_long = "package Q { part def <s> Long; }\npackage P {\n  private import Q::Long;\n}\n";
  const auto long_hints = hints_of(by_long);
  const Hint* short_name = find(long_hints, "<s>");
  ASSERT_NE(short_name, nullptr);
  EXPECT_EQ(short_name->position, (PositionUtf8{2, 20}));
  EXPECT_TRUE(short_name->right);
  const char* by_short = "package Q { part def <s> Long; }\npackage P {\n  private import Q::s;\n}\n";
  const auto short_hints = hints_of(by_short);
  const Hint* open = find(short_hints, "<");
  const Hint* close = find(short_hints, ">");
  const Hint* name = find(short_hints, "Long");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(close, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(open->position, (PositionUtf8{2, 20}));
  EXPECT_EQ(close->position, (PositionUtf8{2, 21}));
  EXPECT_TRUE(close->right);
  EXPECT_EQ(name->position, (PositionUtf8{2, 21}));
  conf::InlayHints off;
  off.membership_import_names = false;
  EXPECT_EQ(find(hints_of(by_long, off), "<s>"), nullptr);
}

TEST(IdeHintRules, ImpliedHeritageAfterTheName) {
  const auto hints = hints_of("package P {\n  part p[2];\n}\n");
  const Hint* heritage = find(hints, ":> parts");
  ASSERT_NE(heritage, nullptr);
  EXPECT_EQ(heritage->kind, 1);
  EXPECT_TRUE(heritage->left);
  EXPECT_EQ(heritage->position, (PositionUtf8{1, 11}));
  ASSERT_TRUE(heritage->data && heritage->data->is_object());
  EXPECT_EQ(heritage->data->as_object().at("label"), 1);
  conf::InlayHints no_library;
  no_library.implicit_specializations.standard_library = false;
  EXPECT_EQ(find(hints_of("package P {\n  part p[2];\n}\n", no_library), ":> parts"), nullptr);
}

TEST(IdeHintRules, TogglesOff) {
  conf::InlayHints off;
  off.toggle = conf::Toggle::Off;
  EXPECT_TRUE(hints_of("part def D {\n  attribute a;\n}\n", off).empty());
  conf::InlayHints no_ref;
  no_ref.ref.toggle = conf::Toggle::Off;
  EXPECT_EQ(find(hints_of("part def D {\n  attribute a;\n}\n", no_ref), "ref"), nullptr);
}

TEST(IdeHintRules, EffectiveNames) {
  const char* text = "part def D {\n  attribute <a> b;\n}\npart d : D {\n  attribute :>> b = 1;\n}\n";
  const auto hints = hints_of(text);
  const Hint* short_name = find(hints, "<a>");
  const Hint* name = find(hints, "b");
  ASSERT_NE(short_name, nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(short_name->position, name->position);
  EXPECT_EQ(name->position, (PositionUtf8{4, 11}));
  EXPECT_TRUE(name->left);
  conf::InlayHints features_off;
  features_off.effective_names.features = conf::NameHintPreference::Off;
  EXPECT_EQ(find(hints_of(text, features_off), "b"), nullptr);
  conf::InlayHints regular;
  regular.effective_names.features = conf::NameHintPreference::PreferRegular;
  EXPECT_EQ(find(hints_of(text, regular), "<a>"), nullptr);
}

TEST(IdeHintRules, DocumentsWithErrorsAnswer) {
  EXPECT_NO_THROW((void)hints_of("package P {\n  part def D :> ;\n  attribute x : ;\n}\n"));
}

TEST(IdeInlayHints, ResolveFillsTheNamedPart) {
  static GenericDocuments registry;
  static const bool registered = [] {
    for (const basic_shared_document_t& document : testing::library().documents) {
      (void)registry.rename(document, document.unsafe_get()->url());
    }
    return true;
  }();
  ASSERT_TRUE(registered);
  const auto hints = hints_of("package P {\n  part p;\n}\n");
  const Hint* heritage = find(hints, ":> parts");
  ASSERT_NE(heritage, nullptr);
  InlayHints engine(std::shared_ptr<const Documents<BasicDocument>>(std::shared_ptr<void>(), &registry), {});
  auto parts = heritage->parts;
  EXPECT_TRUE(engine.resolve(parts, *heritage->data, {}));
  ASSERT_TRUE(parts[1].tooltip);
  EXPECT_NE(parts[1].tooltip->text.find("parts"), std::string::npos);
  boost::json::value beyond = *heritage->data;
  beyond.as_object()["label"] = 7;
  auto unchanged = heritage->parts;
  EXPECT_FALSE(engine.resolve(unchanged, beyond, {}));
  EXPECT_FALSE(unchanged[0].tooltip);
  boost::json::value negative = *heritage->data;
  negative.as_object()["label"] = -1;
  EXPECT_TRUE(engine.resolve(unchanged, negative, {}));
  EXPECT_TRUE(unchanged[0].tooltip);
  EXPECT_FALSE(engine.resolve(unchanged, boost::json::value(), {}));
  // Data from the client are checked before use: kind, block, item.
  for (const auto& [key, bad] : {std::pair<const char*, std::uint64_t>{"index", 0xFFFF'FFFF'FFFF'FFFFULL},
                                 std::pair<const char*, std::uint64_t>{"type", 174}}) {
    boost::json::value forged = *heritage->data;
    forged.as_object()[key] = bad;
    auto parts_of_forged = heritage->parts;
    EXPECT_FALSE(engine.resolve(parts_of_forged, forged, {})) << key;
  }
}

}  // namespace
}  // namespace vorlan::sysml::ide
