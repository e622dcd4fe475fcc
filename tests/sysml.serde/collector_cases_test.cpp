// The derived lists of the collectors on small linked models, as a table:
// each case is a text, the element written (by qualified name), the key and
// the list expected, every listed element named by its qualified name (or
// its metaclass where it has none; an alias membership is named by its
// alias name). The texts are linked without the
// library, so implicit supertypes are missing and only what the text says
// is related. Also the import filter of the membership lists.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "sema/text_build.hpp"
#include "serde_support.hpp"
#include "sysml.serde/serializer.hpp"

namespace vorlan::sysml::serde_test {
namespace {

TextBuildResult link_text(std::string_view text, bool kerml) {
  return build_document_from_text(
      text, TextBuildOptions{kerml, DocumentTier::Project, std::make_shared<SysMLStaticIndex>(), nullptr});
}

/// The written records of a linked text, by id, with a way to name them.
struct Written {
  boost::json::value value;
  std::map<std::string, const boost::json::object*> by_id;

  Written(SysMLDocument& document, const SerializationOptions& options) {
    JsonStringWriter writer;
    (void)serialize(document.root_namespace(), writer, options);
    value = parse_json(writer.result());
    for (const auto& record : value.as_array()) by_id.emplace(str(record.as_object().at("@id")), &record.as_object());
  }

  [[nodiscard]] std::string name(const std::string& id) const {
    const auto it = by_id.find(id);
    if (it == by_id.end()) return "outside:" + id;
    const auto& qualified = it->second->at("qualifiedName");
    return qualified.is_string() ? str(qualified) : str(it->second->at("@type"));
  }

  [[nodiscard]] const boost::json::object* find(std::string_view qualified_name) const {
    for (const auto& [id, record] : by_id) {
      const auto& q = record->at("qualifiedName");
      if (q.is_string() && q.as_string() == qualified_name) return record;
    }
    return nullptr;
  }

  /// The names of the list at `key` of the element named `element`; "absent"
  /// when the key is not written.
  [[nodiscard]] std::vector<std::string> list(std::string_view element, std::string_view key) const {
    const boost::json::object* record = find(element);
    if (record == nullptr) return {"no element " + std::string(element)};
    const auto* list = record->if_contains(key);
    if (list == nullptr) return {"absent"};
    std::vector<std::string> out;
    for (const auto& item : list->as_array()) out.push_back(name(str(item.as_object().at("@id"))));
    return out;
  }
};

SerializationOptions derived(bool implied) {
  SerializationOptions options;
  options.include_derived = options.include_optional = true;
  options.include_implied = implied;
  return options;
}

struct Case {
  std::string_view title;
  bool kerml;
  std::string_view text;
  std::string_view element;
  std::string_view key;
  std::vector<std::string> expected;
  bool implied = false;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      // Associations and connectors.
      {"association target: every end but the first", true,
       "package P { classifier A; classifier B; classifier C; "
       "assoc Three { end feature a : A; end feature b : B; end feature c : C; } }",
       "P::Three", "target", {"P::Three::b", "P::Three::c"}},
      {"association targetType: the types of the targets", true,
       "package P { classifier A; classifier B; classifier C; "
       "assoc Three { end feature a : A; end feature b : B; end feature c : C; } }",
       "P::Three", "targetType", {"P::B", "P::C"}},
      {"association relatedType: the types of every end", true,
       "package P { classifier A; classifier B; classifier C; "
       "assoc Three { end feature a : A; end feature b : B; end feature c : C; } }",
       "P::Three", "relatedType", {"P::A", "P::B", "P::C"}},
      {"connector relatedFeature: the referenced features, an end without one left out", true,
       "package P { classifier T { feature x; feature y; connector k { end feature a; end feature b references x; "
       "end feature c references y; } } }",
       "P::T::k", "relatedFeature", {"P::T::x", "P::T::y"}},
      {"connector targetFeature: the first referenced feature dropped", true,
       "package P { classifier T { feature x; feature y; connector k { end feature a; end feature b references x; "
       "end feature c references y; } } }",
       "P::T::k", "targetFeature", {"P::T::y"}},
      {"connector relatedElement: the referenced features", true,
       "package P { classifier T { feature x; feature y; connector k { end feature a; end feature b references x; "
       "end feature c references y; } } }",
       "P::T::k", "relatedElement", {"P::T::x", "P::T::y"}},
      {"connector target: the referenced features but the first", true,
       "package P { classifier T { feature x; feature y; connector k { end feature a; end feature b references x; "
       "end feature c references y; } } }",
       "P::T::k", "target", {"P::T::y"}},
      // Features and membership.
      {"feature: own features first, a redefined inherited one left out", false,
       "package P { part def A { part x; part y; } part def B :> A { part z; part redefines x; } }",
       "P::B", "feature", {"P::B::z", "P::B::x", "P::A::y"}},
      {"inheritedFeature: the redefined one left out", false,
       "package P { part def A { part x; part y; } part def B :> A { part z; part redefines x; } }",
       "P::B", "inheritedFeature", {"P::A::y"}},
      {"member: a private inherited member left out", false,
       "package P { part def A { private part p; part q; } part def B :> A; }",
       "P::B", "member", {"P::A::q"}},
      {"ownedMembership holds an alias", false, "package P { part a; alias b for a; }", "P", "ownedMembership",
       {"OwningMembership", "P::b"}},
      {"membership holds an alias", false, "package P { part a; alias b for a; }", "P", "membership",
       {"OwningMembership", "P::b"}},
      {"ownedMember leaves an alias out", false, "package P { part a; alias b for a; }", "P", "ownedMember",
       {"P::a"}},
      {"input through a conjugation: the original's outputs", false,
       "package P { port def Q { in item i; out item o; } part def U { port p : ~Q; } }",
       "P::Q::'~Q'", "input", {"P::Q::o"}},
      {"output through a conjugation: the original's inputs", false,
       "package P { port def Q { in item i; out item o; } part def U { port p : ~Q; } }",
       "P::Q::'~Q'", "output", {"P::Q::i"}},
      // Definitions, usages and types.
      {"partDefinition keeps part definitions", false,
       "package P { part def D; item def I; part x : D, I; }", "P::x", "partDefinition", {"P::D"}},
      {"definition keeps every definition", false,
       "package P { part def D; item def I; part x : D, I; }", "P::x", "definition", {"P::D", "P::I"}},
      {"portDefinition of a port typed by a conjugate", false,
       "package P { port def Q; part def U { port p : ~Q; } }", "P::U::p", "portDefinition", {"P::Q::'~Q'"}},
      {"usages owned through any feature-membership kind", false,
       "package P { part def D { part a; item b; ref part c; attribute d; } }", "P::D", "usage",
       {"P::D::a", "P::D::b", "P::D::c", "P::D::d"}},
      {"nested usages of a usage", false, "package P { part u { part a; port b; } }", "P::u", "nestedUsage",
       {"P::u::a", "P::u::b"}},
      // Expressions and requirements.
      {"requirement assumedConstraint: assumptions only, in order", false,
       "package P { requirement def R { assume constraint a1; require constraint r1; assume constraint a2; } }",
       "P::R", "assumedConstraint", {"P::R::a1", "P::R::a2"}},
      {"requirement requiredConstraint: requirements only", false,
       "package P { requirement def R { assume constraint a1; require constraint r1; assume constraint a2; } }",
       "P::R", "requiredConstraint", {"P::R::r1"}},
      {"behavior step: steps and action usages", false,
       "package P { action def A { action s1; action s2; attribute v; } }", "P::A", "step",
       {"P::A::s1", "P::A::s2"}},
      {"enumeratedValue: the enumeration's values", false, "package P { enum def E { enum a; enum b; } }", "P::E",
       "enumeratedValue", {"P::E::a", "P::E::b"}},
      // Implied relationships appear only with include_implied.
      {"a redefinition's redefined feature through an explicit redefinition", false,
       "package P { part def A { part x; } part def B :> A { part redefines x; } }", "P::B", "ownedFeature",
       {"P::B::x"}},
  };
  return table;
}

class SerdeCollectorCases : public ::testing::TestWithParam<std::size_t> {};

TEST_P(SerdeCollectorCases, ListAsExpected) {
  const Case& c = cases()[GetParam()];
  SCOPED_TRACE(c.title);
  const TextBuildResult built = link_text(c.text, c.kerml);
  ASSERT_TRUE(built.document) << "no document";
  for (const Diagnostic& d : built.diagnostics) {
    if (d.severity == DiagnosticSeverity::Error && code_text(d.code) != "implicit-supertype") {
      ADD_FAILURE() << d.message;
    }
  }
  const Written written(*built.document, derived(c.implied));
  EXPECT_EQ(written.list(c.element, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SerdeCollectorCases, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name;
                           for (const char ch : cases()[info.param].title) {
                             if (std::isalnum(static_cast<unsigned char>(ch)) != 0) name += ch;
                           }
                           return fmt::format("{}_{}", info.param, name.substr(0, 40));
                         });

// -- The import filter ----------------------------------------------------------

constexpr std::string_view filtered_imports = R"(package Q { part a; part b; }
package R { part c; }
package P {
  part own;
  import Q::*[true];
  import R::*;
})";

TEST(SerdeCollectors, TheImportFilterKeepsOwnMembersAndUnconditionedImports) {
  const TextBuildResult built = link_text(filtered_imports, false);
  ASSERT_TRUE(built.document);
  const std::vector<std::string> everything{"P::own", "Q::a", "Q::b", "R::c"};
  // Without an evaluator nothing is evaluated: every imported member.
  {
    const Written written(*built.document, derived(false));
    EXPECT_EQ(written.list("P", "member"), everything);
  }
  std::size_t calls = 0;
  std::vector<std::size_t> condition_counts;
  std::vector<std::string> asked;
  SerializationOptions options = derived(false);
  options.filter = [&](const Element& element, std::span<const Element* const> conditions) {
    ++calls;
    asked.push_back(fmt::format("{}", element.declared_name() ? element.declared_name()->view() : "?"));
    condition_counts.push_back(conditions.size());
    return false;
  };
  const Written rejected(*built.document, options);
  EXPECT_EQ(rejected.list("P", "member"), (std::vector<std::string>{"P::own", "R::c"}));
  EXPECT_EQ(rejected.list("P", "importedMembership").size(), 1U);
  EXPECT_EQ(rejected.list("P", "membership").size(), 2U);
  // Once per imported membership under a condition, in each of the three
  // lists of P and of the filter package the filtered import owns (it
  // imports Q::* under the condition itself); the unconditioned import is
  // never asked about.
  EXPECT_EQ(calls, 12U) << fmt::format("{}", fmt::join(asked, " "));
  for (const std::size_t n : condition_counts) EXPECT_EQ(n, 1U);
  // An evaluator that accepts everything gives the plain lists.
  options.filter = [](const Element&, std::span<const Element* const>) { return true; };
  const Written accepted(*built.document, options);
  EXPECT_EQ(accepted.list("P", "member"), everything);
  // "ownedMember" never goes through imports.
  EXPECT_EQ(rejected.list("P", "ownedMember"), std::vector<std::string>{"P::own"});
}

}  // namespace
}  // namespace vorlan::sysml::serde_test
