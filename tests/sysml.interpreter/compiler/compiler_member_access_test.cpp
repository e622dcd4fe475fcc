// Member access on values, positions in sequences, flat array indices, the
// redefinition lookup and metadata collection.
#include <gtest/gtest.h>

#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/member_access.hpp"
#include "sysml.stdlib/cached.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

Value integers(std::initializer_list<Integer> items) {
  std::vector<Scalar> scalars;
  for (const Integer item : items) scalars.emplace_back(item);
  return Value(std::move(scalars));
}

TEST(CompilerMemberAccess, DataValuesHaveNoMembers) {
  const Model model = build("package T { attribute f; }");
  const Feature& f = model.named<Feature>("f");
  for (const Value& value : {Value(1), Value("s"), Value(vorlan::detail::make_integer_range(1, 4))}) {
    const auto found = member_feature(value, f, false);
    ASSERT_FALSE(found.has_value());
    EXPECT_EQ(found.error().message, "Built-in data types have no member features");
    EXPECT_EQ(found.error().code, "type");
  }
  EXPECT_TRUE(member_feature(Value(), f, false)->is_null());
}

TEST(CompilerMemberAccess, RedefinitionsAreFound) {
  const Model model = build(
      "package T { part def P { attribute a; } part def Q { attribute b; attribute c; }"
      " comment C /* c */ }");
  auto& p = model.named<Type>("P");
  auto& q = model.named<Type>("Q");
  auto& a = model.named<Feature>("a");
  // Q only has other features: the feature itself; so in its own owner.
  EXPECT_EQ(&lookup_feature_in_type(a, &q, false), &a);
  EXPECT_EQ(&lookup_feature_in_type(a, &p, false), &a);
  EXPECT_EQ(&lookup_feature_in_type(a, nullptr, false), &a);
  // An element that is no type gives the feature itself.
  EXPECT_EQ(member_feature(Value(ElementRef(model.named<Element>("C"))), a, false)->get_element().get(), &a);
  // A two-element list maps element by element.
  const auto pair = member_feature(Value(ElementRef(p), ElementRef(q)), a, false);
  ASSERT_TRUE(pair && pair->is_element_list());
  EXPECT_EQ(pair->as_elements()->size(), 2u);
}

TEST(CompilerMemberAccess, IndirectRedefinition) {
  const Model model = build(
      "package T { part def P { attribute a; } part def Q { attribute redefines a; }"
      " part def R { attribute redefines b; } attribute b; }");
  auto& a = model.named<Feature>("a");
  auto& q = model.named<Type>("Q");
  auto& r = model.named<Type>("R");
  const auto& qa = static_cast<Feature&>(*q.children_list().elements()[0]);
  const auto& rb = static_cast<Feature&>(*r.children_list().elements()[0]);
  query_test::link(const_cast<Feature&>(qa), Types::Redefinition, a);
  query_test::link(const_cast<Feature&>(rb), Types::Redefinition, const_cast<Feature&>(qa));
  EXPECT_EQ(&lookup_feature_in_type(a, &q, false), &qa);
  EXPECT_EQ(&lookup_feature_in_type(a, &r, false), &rb);
}

TEST(CompilerMemberAccess, Positions) {
  const Value range(vorlan::detail::make_integer_range(3, 8));
  EXPECT_EQ(value_at_index(range, 2)->get_integer(), 5);
  EXPECT_FALSE(value_at_index(range, 5).has_value());
  EXPECT_FALSE(value_at_index(range, -1).has_value());
  EXPECT_FALSE(value_at_index(Value(), 0).has_value());
  EXPECT_EQ(value_at_index(Value(4), 0)->get_integer(), 4);
  EXPECT_EQ(value_at_index(integers({7, 8, 9}), 1)->get_integer(), 8);
}

TEST(CompilerMemberAccess, ArrayIndex) {
  EXPECT_EQ(*array_index(integers({2, 3}), integers({4, 5})), 8);
  EXPECT_EQ(*array_index(Value(), Value()), 1);
  EXPECT_EQ(array_index(integers({0, 3}), integers({4, 5})).error().message, "array index out of bounds");
  EXPECT_EQ(array_index(integers({5, 3}), integers({4, 5})).error().message, "array index out of bounds");
  EXPECT_EQ(array_index(integers({1, 2}), Value(4)).error().message, "index dimensions don't match array dimensions");
  EXPECT_EQ(array_index(Value(2.0), Value(4)).error().message, "array indices must be integer sequences");
  EXPECT_EQ(array_index(Value(2), Value(4.0)).error().message, "dimensions must be integer sequences");
}

TEST(CompilerMemberAccess, MetadataOfAnElement) {
  const Model model = build(
      "package T { metadata def M; part def P { metadata M; metadata M about Q; } part def Q; }");
  auto& p = model.named<Element>("P");
  std::vector<Scalar> out;
  collect_owned_metadata_to(out, p);
  EXPECT_EQ(out.size(), 1u);
  const ElementMetadata none = collect_metadata(model.named<Element>("Q"), nullptr);
  EXPECT_TRUE(none.metadata.empty());
  EXPECT_EQ(none.metaclass.element.get(), &model.named<Element>("Q"));
  std::vector<Scalar> with_metaclass;
  collect_metadata_to(with_metaclass, model.named<Element>("Q"), nullptr);
  ASSERT_EQ(with_metaclass.size(), 1u);
  EXPECT_TRUE(with_metaclass[0].is_metaclass());
  EXPECT_EQ(annotated_elements(stdlib::Cached(), Value(1)).error().message,
            "Cannot get annotated elements of non-metadata value.");
}

TEST(CompilerMemberAccess, UnlinkedMetadataAccess) {
  const Model model = build("package T { attribute x = P.metadata; }");
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, model.named<Feature>("x")).messages(),
            "[reference-error:Cannot access metadata of an unlinked element]");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
