// The metaclass table against the metamodel that the OMG standard library
// declares in KerML.kerml (`metaclass X specializes A, B`) and SysML.sysml
// (`metadata def X specializes A, B`): the same 175 names, the same
// generalisations in the same order, the same packages; and the table's
// property rows against the properties declared in those bodies
// (`derived composite var feature x : T[0..*] ordered ...;`).

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <toml++/toml.h>

#include "sysml.model/kinds.hpp"

namespace vorlan::sysml {
namespace {

struct Declaration {
  std::string package;  // "KerML::Core"
  std::vector<std::string> supertypes;
  bool is_abstract = false;
};

struct Property {
  std::string owner, name, type;
  std::int64_t lower = 0, upper = 0;  // upper -1: unbounded
  bool ordered = false, derived = false, composite = false;
  friend bool operator==(const Property&, const Property&) = default;
};

std::ostream& operator<<(std::ostream& out, const Property& p) {
  return out << fmt::format("{}::{} : {}[{}..{}]{}{}{}", p.owner, p.name, p.type, p.lower, p.upper,
                            p.ordered ? " ordered" : "", p.derived ? " derived" : "", p.composite ? " composite" : "");
}

struct Library {
  std::string error;  // why the library could not be read; empty when it was
  std::map<std::string, Declaration> declarations;
  std::vector<Property> properties;  // in declared order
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
  const std::regex property_line(
      R"(^\s*((?:(?:derived|composite|abstract|var|ref)\s+)*)(?:feature|attribute|item)\s+'?(\w+)'?\s*:\s*(\w+)\s*)"
      R"(\[([^\]]*)\]([^;]*);)");
  std::string package;
  std::string owner;  // the declaration whose body the scan is in
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, package_line)) package = root + "::" + m[1].str();
    if (!owner.empty() && std::regex_search(line, m, property_line)) {
      Property p{.owner = owner, .name = m[2].str(), .type = m[3].str()};
      const std::string modifiers = m[1].str();
      const std::string multiplicity = m[4].str();
      const std::string rest = " " + m[5].str() + " ";
      const auto dots = multiplicity.find("..");
      const std::string lower = multiplicity.substr(0, dots);
      const std::string upper = dots == std::string::npos ? lower : multiplicity.substr(dots + 2);
      p.lower = std::stoll(lower);
      p.upper = upper == "*" ? -1 : std::stoll(upper);
      p.ordered = rest.find(" ordered ") != std::string::npos;
      p.derived = modifiers.find("derived") != std::string::npos;
      p.composite = modifiers.find("composite") != std::string::npos;
      library.properties.push_back(std::move(p));
      continue;
    }
    if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] == '}')
      owner.clear();
    if (!std::regex_search(line, m, declaration_line)) continue;
    if (line.find('{') != std::string::npos) owner = m[2].str();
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

// The [[property]] rows of the table, read from the table itself.
struct TableProperty : Property {
  bool library = true;
  std::optional<std::string> json;  // "header", "scalar", "list"; empty when not written
  bool json_derived = false, optional = false, owned = false;
};

std::vector<TableProperty> table_properties() {
  const toml::table table = toml::parse_file(std::string(VORLAN_SOURCE_DIR) + "/sysml.model/metaclasses.toml");
  std::vector<TableProperty> out;
  const auto flag = [](const toml::table& row, std::string_view key) { return row[key].value_or(false); };
  for (const toml::node& node : *table["property"].as_array()) {
    const toml::table& row = *node.as_table();
    TableProperty p;
    p.owner = row["class"].value_or("");
    p.name = row["name"].value_or("");
    p.type = row["type"].value_or("");
    p.lower = row["lower"].value_or(std::int64_t{0});
    p.upper = row["upper"].value_or(std::int64_t{0});
    p.ordered = flag(row, "ordered");
    p.derived = flag(row, "derived");
    p.composite = flag(row, "composite");
    p.library = row["library"].value_or(true);
    if (const auto json = row["json"].value<std::string>()) p.json = *json;
    p.json_derived = flag(row, "json_derived");
    p.optional = flag(row, "optional");
    p.owned = flag(row, "owned");
    out.push_back(std::move(p));
  }
  return out;
}

TEST_F(MetamodelLibrary, PropertyRowsAreTheDeclaredProperties) {
  ASSERT_EQ(library().properties.size(), 428u);
  std::vector<Property> rows;
  for (const TableProperty& p : table_properties())
    if (p.library) rows.push_back(p);
  ASSERT_EQ(rows.size(), library().properties.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], library().properties[i]) << "row " << i;
}

// The properties the JSON format writes that the library does not declare,
// and why.
const std::map<std::pair<std::string, std::string>, std::string_view> format_only = {
    {{"Feature", "isNonunique"}, "the negation of isUnique, derived by the writer"},
    {{"InvocationExpression", "operand"}, "the operand expressions of an invocation, collected by the writer"},
};

TEST_F(MetamodelLibrary, EveryJsonKeyIsAPropertyOfItsMetaclassOrAGeneralisation) {
  std::map<std::string, std::set<std::string>> declared;  // property name -> declaring metaclasses
  for (const Property& p : library().properties) declared[p.name].insert(p.owner);
  std::size_t written = 0;
  for (const TableProperty& p : table_properties()) {
    if (!p.json) continue;
    ++written;
    const auto owner = type_from_name(p.owner);
    ASSERT_TRUE(owner.has_value()) << p;
    if (!p.library) {
      EXPECT_TRUE(format_only.contains({p.owner, p.name})) << p << " is declared by no metaclass";
      continue;
    }
    bool found = false;
    for (const std::string& g : declared[p.name]) {
      const auto general = type_from_name(g);
      found = found || (general && metamodel_kind_set(*general).contains(*owner));
    }
    EXPECT_TRUE(found) << p << " is a property of no generalisation of its class";
  }
  EXPECT_EQ(written, 416u);
}

TEST_F(MetamodelLibrary, JsonFlagsAgreeWithTheDeclarations) {
  // derived: as declared; optional: the lower bound is 0; owned: the
  // composite properties that are not derived. The derived composite ones
  // (ownedMember, ownedFeature, ...) are owned through ownedRelationship and
  // ownedRelatedElement, so the format writes them as plain references.
  for (const TableProperty& p : table_properties()) {
    if (!p.json || !p.library) continue;
    EXPECT_EQ(p.json_derived, p.derived) << p;
    EXPECT_EQ(p.optional, p.lower == 0) << p;
    EXPECT_EQ(p.owned, p.composite && !p.derived) << p;
    EXPECT_EQ(*p.json == "list", p.upper != 1) << p;
  }
}

}  // namespace
}  // namespace vorlan::sysml
