// `x meta K` in the corpus: the metadata access of x cast to a library
// metaclass gives x's metaclass value (through the metaclass rule of the
// type tests, with no special case for `meta`).
#include <gtest/gtest.h>

#include <filesystem>

#include "sysml.model/placeholders.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace sfs = std::filesystem;

struct Case {
  std::string_view file;
  std::string_view feature;
  std::string_view referenced;
};

class MetaCorpus : public ::testing::TestWithParam<Case> {};

TEST_P(MetaCorpus, GivesTheMetaclassOfTheReferencedElement) {
  const Case& c = GetParam();
  sfs::path path;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "corpus")) {
    if (entry.path().filename() == c.file) path = entry.path();
  }
  ASSERT_FALSE(path.empty()) << c.file;
  const TextBuildResult model =
      build_document_from_text(sysml::testing::read_text(path), library_build().options(path.extension() == ".kerml"));
  const Element& referenced = at(model, c.referenced);
  // The element of a metadata access is linked by hand where the linker
  // left it open.
  model.document->for_each_live(Types::MetadataAccessExpression, [&](Element& element) {
    auto& access = static_cast<MetadataAccessExpression&>(element);
    const Element* current = access.referenced_element();
    if (current == nullptr || is_placeholder(*current)) {
      link_membership(access.referenced_element_member().membership(), referenced);
    }
  });
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, c.feature), library_options());
  ASSERT_TRUE(outcome.value.has_value()) << outcome.messages();
  ASSERT_TRUE(outcome.value->is_metaclass()) << outcome.text();
  EXPECT_EQ(outcome.value->get_metaclass().element.get(), &referenced);
  EXPECT_EQ(outcome.messages(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, MetaCorpus,
                         ::testing::Values(Case{"Classifications.kerml", "Classifications::b", "Classifications::x"},
                                           Case{"A-2-Atoms.kerml", "Atoms::AtomMetadata::baseType", "Atoms::Atom"}));

}  // namespace
}  // namespace vorlan::sysml::vm::testing
