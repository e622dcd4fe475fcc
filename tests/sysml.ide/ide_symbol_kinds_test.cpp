// The editor symbol kind of elements, by their kind and attributes, and the
// kind groups' sizes from the metaclass table.
#include <gtest/gtest.h>

#include "ide_support.hpp"
#include "sysml.ide/symbol_kinds.hpp"
#include "sysml.model/generated/ide_kind_sets.hpp"

namespace vorlan::sysml::ide {
namespace {

using testing::build_text;
using testing::find;
using vorlan::ide::ElementSymbolKind;

static_assert(kind_sets::ide_namespace.count() == 3);
static_assert(kind_sets::ide_class.count() == 7);
static_assert(kind_sets::ide_struct.count() == 12);
static_assert(kind_sets::ide_function.count() == 11);
static_assert(kind_sets::ide_decorator.count() == 6);
static_assert(kind_sets::ide_feature.count() == 47);
static_assert(kind_sets::ide_expression.count() == 33);
static_assert(class_kinds::OwningMembership.count() == 19);

struct KindCase {
  const char* name;
  const char* text;
  const char* path;  // qualified name of plain names
  int lsp_kind;
};

class IdeSymbolKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(IdeSymbolKinds, LspSymbolKindOfTheElement) {
  const KindCase& c = GetParam();
  const TextBuildResult result = build_text(c.text);
  const Element* element = find(*result.document, c.path);
  ASSERT_NE(element, nullptr) << c.path;
  EXPECT_EQ(vorlan::ide::to_lsp_symbol_kind(symbol_kind(element->type_id(), element)), c.lsp_kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdeSymbolKinds,
    ::testing::Values(
        KindCase{"VariationPartDef", "package P { variation part def V { variant part a; } }", "P::V", 10},
        KindCase{"VariantOfPartDef", "package P { variation part def V { variant part a; } }", "P::V::a", 22},
        KindCase{"VariationPartUsage", "package P { variation part v { variant part a; } }", "P::v", 10},
        KindCase{"VariantOfPartUsage", "package P { variation part v { variant part a; } }", "P::v::a", 22},
        KindCase{"EnumerationDef", "package P { enum def E { enum a; enum b; } }", "P::E", 10},
        KindCase{"EnumerationMember", "package P { enum def E { enum a; enum b; } }", "P::E::b", 22},
        KindCase{"AttributeInPartDef", "package P { part def D { attribute x; } }", "P::D::x", 7},
        KindCase{"InAttributeInPartDef", "package P { part def D { in attribute x; } }", "P::D::x", 13},
        KindCase{"ConstantAttribute", "package P { part def D { constant attribute x; } }", "P::D::x", 14},
        KindCase{"CalculationInPartDef", "package P { part def D { calc c; } }", "P::D::c", 6},
        KindCase{"CalculationInPackage", "package P { calc c; }", "P::c", 12},
        KindCase{"PackageIsNamespace", "package P;", "P", 3},
        KindCase{"PartDefIsStruct", "package P { part def D; }", "P::D", 23},
        KindCase{"ActionDefIsClass", "package P { action def A; }", "P::A", 5},
        KindCase{"InterfaceDef", "package P { interface def I; }", "P::I", 11},
        KindCase{"CalcDefIsFunction", "package P { calc def C; }", "P::C", 12},
        KindCase{"PartInPackageIsVariable", "package P { part p; }", "P::p", 13},
        KindCase{"MetadataUsage", "package P { metadata def M; metadata m : M; }", "P::m", 25},
        KindCase{"AttributeDefIsClassByFallback", "package P { attribute def A; }", "P::A", 5}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST(IdeSymbolKinds, DocumentationIsDecoratorEverywhere) {
  const TextBuildResult result = build_text("package P { doc /* d */ }");
  const Element* package = find(*result.document, "P");
  ASSERT_NE(package, nullptr);
  const Element* documentation = nullptr;
  for (const Element& e : result.document->pool_range(Types::Documentation)) documentation = &e;
  ASSERT_NE(documentation, nullptr);
  const ElementSymbolKind kind = symbol_kind(documentation->type_id(), documentation);
  EXPECT_EQ(kind, ElementSymbolKind::Decorator);
  EXPECT_EQ(vorlan::ide::to_lsp_symbol_kind(kind), 25);
  EXPECT_EQ(vorlan::ide::to_completion_item_kind(kind), 18);
  EXPECT_EQ(vorlan::ide::to_semantic_token_type(kind), 22);
}

TEST(IdeSymbolKinds, AbsentElementFallsBackWithoutFailing) {
  // Highlighting and completion ask before anything resolved.
  EXPECT_EQ(symbol_kind(Types::Expression, nullptr), ElementSymbolKind::Function);
  EXPECT_EQ(symbol_kind(Types::CalculationUsage, nullptr), ElementSymbolKind::Function);
  EXPECT_EQ(symbol_kind(Types::PartUsage, nullptr), ElementSymbolKind::Variable);
  EXPECT_EQ(symbol_kind(Types::Specialization, nullptr), ElementSymbolKind::Type);
  EXPECT_EQ(symbol_kind(static_cast<Types>(200), nullptr), ElementSymbolKind::Type);
}

TEST(IdeSymbolKinds, MembershipCandidateTakesItsMembersItemKind) {
  const TextBuildResult result = build_text("package P { part def D; }");
  const Element* definition = find(*result.document, "P::D");
  ASSERT_NE(definition, nullptr);
  EXPECT_EQ(completion_item_kind(*definition->owning_membership()), 22);  // Struct
  EXPECT_EQ(completion_item_kind(*definition), 22);
}

}  // namespace
}  // namespace vorlan::sysml::ide
