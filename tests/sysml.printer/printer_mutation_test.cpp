// Bad models: a seeded mutator clears references, drops owned members,
// renames elements to keywords and adds notes; every print gives text or a
// std::runtime_error (a contract failure would end the test program), and
// the printer is unbound and works on afterwards.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "print_support.hpp"
#include "sysml.model/dfs_walker.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/references.hpp"
#include "sysml.printer/notes.hpp"

namespace vorlan::sysml::printer_test {
namespace {

std::vector<Element*> elements_of(const Element& root) {
  std::vector<Element*> out;
  DfsWalker<Const> walker;
  walker.walk(
      DfsWalker<Const>::Ref(NodeRef<const Element>(root)),
      [&](const DfsWalker<Const>::Ref& element, std::size_t) {
        out.push_back(const_cast<Element*>(element.get()));
        return true;
      },
      [](const DfsWalker<Const>::Ref&) {});
  return out;
}

// One random change; answers what it did.
std::string mutate(const Element& root, std::mt19937& random) {
  std::vector<Element*> elements = elements_of(root);
  if (elements.size() < 2) return "nothing";
  Element& element = *elements[std::uniform_int_distribution<std::size_t>(1, elements.size() - 1)(random)];
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: {
      if (!element.is<Relationship>()) return "nothing";
      auto& relationship = static_cast<Relationship&>(element);
      const Element* target = relationship.target();
      if (target == nullptr || target->owning_relationship() == &relationship || is_placeholder(*target)) {
        return "nothing";
      }
      (void)reset_reference(relationship, *target);
      return "cleared a reference";
    }
    case 1: {
      if (!element.is<OwningMembership>()) return "nothing";
      static_cast<Relationship&>(element).reset_related_element(false);
      return "dropped an owned member";
    }
    case 2: {
      if (!element.declared_name()) return "nothing";
      static const char* keywords[] = {"part", "package", "import", "'", "a b", "*/", "//"};
      element.set_declared_name(StringID(keywords[std::uniform_int_distribution<int>(0, 6)(random)]));
      return "renamed";
    }
    default: {
      static const char* texts[] = {"note", "two\nlines", "ends */ early", "vorlan-format ignore", ""};
      AstComment note;
      note.text = texts[std::uniform_int_distribution<int>(0, 4)(random)];
      note.multiline = std::uniform_int_distribution<int>(0, 1)(random) == 1;
      note.position = static_cast<CommentPosition>(std::uniform_int_distribution<int>(0, 2)(random));
      static_cast<BasicAstNode&>(element).comment_list().emplace_back(std::move(note));
      return "added a note";
    }
  }
}

std::vector<std::string> fixtures() {
  std::vector<std::string> texts = {
      "package P {\n    import A::*;\n    alias B for A::C; // note\n    package Q { doc /* d */ }\n}\n",
      "// lead\nlibrary package L {\n    public import X::**;\n    comment C about L /* c */\n}\n",
      "dependency D from A, B to C;\npackage R { rep language \"x\" /* y */ }\n",
      "part def A :> B {\n    attribute x : Real = 1.5;\n    ref part p : P [1] ordered :>> q;\n    port r : ~Q;\n}\n"
      "enum def E { enum a; b; }\nvariation part def V { variant part w : W; }\n",
      "abstract individual occurrence def O { attribute s : String default \"t\"; in item i :> j, k; }\n",
  };
  namespace fs = std::filesystem;
  const fs::path library = fs::path(VORLAN_SHARED_DIR) / "sysml.library" / "Systems Library";
  if (fs::exists(library)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(library)) files.push_back(entry.path());
    std::ranges::sort(files);
    files.resize(std::min<std::size_t>(files.size(), 4));
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      texts.push_back(text.str());
    }
  }
  return texts;
}

TEST(PrinterMutation, EveryModelGivesTextOrAPrintError) {
  std::size_t printed = 0;
  std::size_t refused = 0;
  const std::vector<std::string> texts = fixtures();
  ModelPrinter printer = ModelPrinter::sysml();
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    std::mt19937 random(seed);
    const BuiltText built = build_text_for_printing(texts[seed % texts.size()], false);
    std::string changes;
    for (int i = 0; i < 1 + static_cast<int>(seed % 4); ++i) changes += mutate(built.root(), random) + "; ";
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + changes);
    try {
      (void)print_to_string(built.root(), printer, {});
      ++printed;
    } catch (const std::runtime_error&) {
      ++refused;
    }
    ASSERT_FALSE(printer.is_bound());
  }
  EXPECT_GT(printed, 10u);
  EXPECT_GT(refused, 10u);
}

TEST(PrinterMutation, AMembershipWithoutItsMemberIsALocatedError) {
  const BuiltText built = build_text_for_printing("package P {\n    package Q;\n}", false);
  auto& membership = const_cast<Element&>(*find_first(*find_first(built.root(), Types::Package), Types::OwningMembership));
  static_cast<Relationship&>(membership).reset_related_element(false);
  ModelPrinter printer = ModelPrinter::sysml();
  const std::string printed = print_with(built.root(), printer);
  EXPECT_TRUE(printed.starts_with("error: OwningMembership is missing target reference")) << printed;
}

TEST(PrinterMutation, NotesThatCannotBeWrittenAreRefused) {
  const std::pair<bool, const char*> cases[] = {{false, "two\nlines"}, {true, "ends */ early"}};
  for (const auto& [multiline, text] : cases) {
    const BuiltText built = build_text_for_printing("package P;", false);
    AstComment note;
    note.text = text;
    note.multiline = multiline;
    note.position = CommentPosition::Leading;
    static_cast<BasicAstNode&>(const_cast<Element&>(*find_first(built.root(), Types::Package)))
        .comment_list()
        .emplace_back(std::move(note));
    ModelPrinter printer = ModelPrinter::sysml();
    EXPECT_EQ(print_with(built.root(), printer),
              multiline ? "error: Block note text contains '*/'" : "error: Line note text contains a line break");
  }
}

}  // namespace
}  // namespace vorlan::sysml::printer_test

namespace vorlan::sysml::printer_test {
namespace {

/// The library and corpus files the round trip prints (its list of
/// expected failures left out).
std::vector<std::filesystem::path> printable_files() {
  namespace fs = std::filesystem;
  std::set<std::string> listed;
  std::ifstream list(fs::path(VORLAN_SOURCE_DIR) / "tests" / "sysml.printer" / "round_trip_expected_failures.txt");
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && !line.starts_with('#')) listed.insert(line);
  }
  std::vector<fs::path> files;
  for (const char* folder : {"sysml.library", "corpus"}) {
    const fs::path root = fs::path(VORLAN_SHARED_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".sysml" && path.extension() != ".kerml")) continue;
      if (!listed.contains(fs::relative(path, VORLAN_SHARED_DIR).generic_string())) files.push_back(path);
    }
  }
  std::ranges::sort(files);
  return files;
}

TEST(PrinterMutation, MutatedLibraryAndCorpusModelsGiveTextOrAPrintError) {
  std::size_t printed = 0;
  std::size_t refused = 0;
  std::uint32_t seed = 0;
  for (const std::filesystem::path& file : printable_files()) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const bool is_kerml = file.extension() == ".kerml";
    ModelPrinter printer(is_kerml ? PrintMode::KerML : PrintMode::SysML, {});
    for (int round = 0; round < 2; ++round, ++seed) {
      std::mt19937 random(seed);
      const BuiltText built = build_text_for_printing(text.str(), is_kerml);
      std::string changes;
      for (int i = 0; i < 1 + static_cast<int>(seed % 4); ++i) changes += mutate(built.root(), random) + "; ";
      SCOPED_TRACE(file.generic_string() + ", seed " + std::to_string(seed) + ": " + changes);
      try {
        (void)print_to_string(built.root(), printer, {});
        ++printed;
      } catch (const std::runtime_error&) {
        ++refused;
      }
      ASSERT_FALSE(printer.is_bound());
    }
  }
  EXPECT_GT(printed, 100u);
  EXPECT_GT(refused, 10u);
}

}  // namespace
}  // namespace vorlan::sysml::printer_test
