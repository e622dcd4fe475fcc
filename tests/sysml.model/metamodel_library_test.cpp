// The metaclass table against the metamodel that the OMG standard library
// declares in KerML.kerml (`metaclass X specializes A, B`) and SysML.sysml
// (`metadata def X specializes A, B`): the same 175 names, the same
// generalisations in the same order, the same packages.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {
namespace {

struct Declaration {
  std::string package;  // "KerML::Core"
  std::vector<std::string> supertypes;
  bool is_abstract = false;
};

struct Library {
  std::string error;  // why the library could not be read; empty when it was
  std::map<std::string, Declaration> declarations;
  int kerml_count = 0;
  int sysml_count = 0;
};

// A line-by-line scan: the library writes one declaration per line, inside
// one level of `package X {` under the library's root package.
void scan(const std::filesystem::path& path, const std::string& root, const std::string& keyword, Library& library,
          int& count) {
  std::ifstream in(path);
  if (!in) {
    library.error += fmt::format("cannot read {} (is VORLAN_SHARED_DIR right?)\n", path.string());
    return;
  }
  const std::regex package_line(R"(^\s*package\s+(\w+)\s*\{)");
  const std::regex declaration_line("^\\s*(abstract\\s+)?" + keyword +
                                    R"(\s+(\w+)(?:\s+(?:specializes|:>)\s+([\w\s,]+?))?\s*[;{])");
  std::string package;
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, package_line)) package = root + "::" + m[1].str();
    if (!std::regex_search(line, m, declaration_line)) continue;
    Declaration d;
    d.package = package;
    d.is_abstract = m[1].matched;
    std::stringstream supertypes(m[3].str());
    for (std::string s; std::getline(supertypes, s, ',');) {
      s.erase(0, s.find_first_not_of(" \t"));
      s.erase(s.find_last_not_of(" \t") + 1);
      d.supertypes.push_back(s);
    }
    if (!library.declarations.emplace(m[2].str(), d).second) library.error += "declared twice: " + m[2].str() + "\n";
    ++count;
  }
}

const Library& library() {
  static const Library result = [] {
    Library l;
    const std::filesystem::path root = std::filesystem::path(VORLAN_SHARED_DIR) / "sysml.library";
    scan(root / "Kernel Libraries" / "Kernel Semantic Library" / "KerML.kerml", "KerML", "metaclass", l,
         l.kerml_count);
    scan(root / "Systems Library" / "SysML.sysml", "SysML", "metadata\\s+def", l, l.sysml_count);
    return l;
  }();
  return result;
}

// Each test fails (never skips) when the library cannot be read.
class MetamodelLibrary : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(library().error, ""); }

  const std::map<std::string, Declaration>& declarations_ = library().declarations;
};

TEST_F(MetamodelLibrary, DeclaresExactlyTheKinds) {
  EXPECT_EQ(library().kerml_count, 82);
  EXPECT_EQ(library().sysml_count, 93);
  ASSERT_EQ(declarations_.size(), kind_count);
  for (const auto& [name, declaration] : declarations_)
    EXPECT_TRUE(type_from_name(name).has_value()) << name << " is declared by the library but is no kind";
}

TEST_F(MetamodelLibrary, GeneralisationsAndPackagesMatchTheTable) {
  for (const Types kind : KindSet::all()) {
    const auto& traits = kind_traits(kind);
    const auto found = declarations_.find(std::string(traits.name));
    ASSERT_NE(found, declarations_.end()) << traits.name << " is not declared by the library";
    const Declaration& declared = found->second;
    std::vector<std::string> table;
    for (const Types s : traits.metamodel_supertypes) table.emplace_back(type_name(s));
    EXPECT_EQ(table, declared.supertypes) << traits.name;
    EXPECT_EQ(traits.library_name, fmt::format("{}::{}", declared.package, traits.name));
    EXPECT_EQ(package_name(traits.package), declared.package) << traits.name;
  }
}

TEST_F(MetamodelLibrary, AbstractMetaclassesAreAbstractKinds) {
  // The table marks two more kinds abstract than the library does
  // (AnnotatingElement and LiteralExpression have subclasses only), never fewer.
  KindSet library_abstract;
  for (const auto& [name, declaration] : declarations_)
    if (declaration.is_abstract) library_abstract.insert(*type_from_name(name));
  EXPECT_EQ(library_abstract.count(), 8u);
  EXPECT_TRUE(library_abstract.is_subset_of(kind_sets::abstract));
  EXPECT_EQ(kind_sets::abstract - library_abstract, (KindSet{Types::AnnotatingElement, Types::LiteralExpression}));
}

}  // namespace
}  // namespace vorlan::sysml
