// Static types, the null generator, and what the compiler hands a code
// generator for operands known only at run time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysml.interpreter/codegen.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/static_type.hpp"
#include "sysml.model/references.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

TEST(CompilerStaticTypes, Descriptors) {
  EXPECT_EQ(descriptor_of(Value(3)).descriptor.word(), 0x0101);
  EXPECT_EQ(descriptor_of(Value("a")).descriptor.word(), 0x0105);
  EXPECT_EQ(descriptor_of(Value()).descriptor.word(), 0x0000);
  std::vector<Scalar> items{Scalar(1), Scalar(2)};
  const Value pair(std::move(items));
  EXPECT_EQ(descriptor_of(pair).descriptor.word(), 0x0101);
  EXPECT_EQ(constant_type_of(pair).descriptor.word(), 0x0401);
  EXPECT_EQ(descriptor_of(Value(Complex(2.0, 0.0))).descriptor.kind, TypeKind::Real);
  EXPECT_EQ(descriptor_of(Value(Rational(4, 1))).descriptor.kind, TypeKind::Integer);
  EXPECT_EQ(descriptor_of(Value(vorlan::detail::make_integer_range(1, 5))).descriptor.word(), 0x0101);
}

TEST(CompilerStaticTypes, Conformance) {
  const auto type = [](TypeKind kind, Multiplicity m) { return OperandType{{kind, m}, nullptr}; };
  EXPECT_EQ(conforms_to(type(TypeKind::Integer, Multiplicity::Any), type(TypeKind::Real, Multiplicity::Optional)), 2);
  EXPECT_EQ(conforms_to(type(TypeKind::Bool, Multiplicity::One), type(TypeKind::String, Multiplicity::Optional)), 1);
  EXPECT_EQ(conforms_to(type(TypeKind::Element, Multiplicity::Many), type(TypeKind::Element, Multiplicity::One)), 0);
  EXPECT_EQ(conforms_to(type(TypeKind::String, Multiplicity::One), type(TypeKind::Integer, Multiplicity::One)), 0);
  const StaticType real{{TypeKind::Real, Multiplicity::One}, true, {}};
  EXPECT_EQ(conforms_to_parameter(type(TypeKind::Rational, Multiplicity::One), real), 2);
  EXPECT_EQ(conforms_to_parameter(type(TypeKind::Complex, Multiplicity::One), real), 0);
  const Value unbounded(vorlan::detail::make_integer_range(1, std::nullopt));
  EXPECT_TRUE(value_conforms(unbounded, type(TypeKind::Integer, Multiplicity::Some)));
  EXPECT_FALSE(value_conforms(unbounded, type(TypeKind::Integer, Multiplicity::One)));
  EXPECT_EQ(multiplicity_grade(Multiplicity::Many, Multiplicity::Optional), 0);
  EXPECT_EQ(multiplicity_grade(Multiplicity::Some, Multiplicity::Many), 2);
}

TEST(CompilerStaticTypes, Text) {
  EXPECT_EQ(fmt::format("{}", TypeDescriptor{TypeKind::Integer, Multiplicity::Optional}), "integer?");
  EXPECT_EQ(fmt::format("{}", TypeDescriptor{TypeKind::Null, Multiplicity::Optional}), "null");
  EXPECT_EQ(fmt::format("{}", TypeDescriptor{TypeKind::Element, Multiplicity::Any}), "[element...]");
  EXPECT_EQ(fmt::format("{}", TypeDescriptor{TypeKind::Real, Multiplicity::Some}), "[real, ...]");
  EXPECT_EQ(fmt::format("{}", TypeDescriptor{TypeKind::Real, Multiplicity::Many}), "real[]");
  EXPECT_EQ(type_kind_name(static_cast<TypeKind>(9)), "unknown");
}

TEST(CompilerNullCodegen, Placeholders) {
  NullCodegen codegen;
  const Address constant = codegen.make_constant(Value(7));
  EXPECT_EQ(constant.pointer.raw, 0x10000000u);
  EXPECT_EQ(constant.descriptor.word(), 0x0101);
  const Address self = codegen.self_operand();
  EXPECT_EQ(self.pointer.raw, 0u);
  EXPECT_EQ(self.descriptor, (TypeDescriptor{TypeKind::Element, Multiplicity::Any}));
  EXPECT_EQ(self.type, nullptr);
  const Address temporary = codegen.push_temporary(constant);
  EXPECT_EQ(temporary.pointer.raw, 0x20000000u);
  EXPECT_EQ(temporary.pointer.mode(), AddressMode::Temporary);
  EXPECT_EQ(Pointer{0xf0000000u}.mode(), AddressMode::Self);
}

/// Records the name of every operation the compiler asks for.
class RecordingCodegen final : public Codegen {
 public:
  std::vector<std::string> log;
  std::uint32_t temporaries = 0;

  void discard_function() override { log.emplace_back("discard_function"); }
  Address make_constant(Value value) override {
    log.emplace_back("make_constant");
    const OperandType type = constant_type_of(value);
    return {type.descriptor, Pointer::make(AddressMode::Constant, 0), type.type};
  }
  Address self_operand() override { return {{TypeKind::Element, Multiplicity::Any}, self_pointer, nullptr}; }
  Address push_temporary(const Address& like) override {
    return {like.descriptor, Pointer::make(AddressMode::Temporary, temporaries++), like.type};
  }
  void pop_temporary() override { --temporaries; }
  void pop_temporaries(std::optional<std::uint32_t> count) override { temporaries -= count.value_or(0); }
  void write_assign(const Address&, const Address&) override { log.emplace_back("write_assign"); }
  void begin_function(const Element&) override { log.emplace_back("begin_function"); }
  void end_function(const Address&) override { log.emplace_back("end_function"); }
  void write_and_operand(const Address&) override { log.emplace_back("write_and_operand"); }
  void write_and_result(const Address&, std::uint32_t n) override { log.push_back(fmt::format("write_and_result {}", n)); }
  void write_or_operand(const Address&) override { log.emplace_back("write_or_operand"); }
  void write_or_result(const Address&, std::uint32_t n) override { log.push_back(fmt::format("write_or_result {}", n)); }
  void write_if_condition(const Address&) override { log.emplace_back("write_if_condition"); }
  void write_else(const Address&, const Address&) override { log.emplace_back("write_else"); }
  void write_else_result(const Address&, const Address&) override { log.emplace_back("write_else_result"); }
  void write_end_if() override { log.emplace_back("write_end_if"); }
  void write_unary_operator(const Address&, std::uint8_t, const Address&) override {
    log.emplace_back("write_unary_operator");
  }
  void write_binary_operator(const Address&, std::uint8_t, const Address&, const Address&) override {
    log.emplace_back("write_binary_operator");
  }
  void write_coalesce_left(const Address&, const Address&) override { log.emplace_back("write_coalesce_left"); }
  void write_coalesce_right(const Address&, const Address&) override { log.emplace_back("write_coalesce_right"); }
  void write_concat(const Address&, std::span<const Address> s) override {
    log.push_back(fmt::format("write_concat {}", s.size()));
  }
  void write_is_type(const Address&, const Address&, const Address&) override {}
  void write_has_type(const Address&, const Address&, const Address&) override {}
  void write_type_test(const Address&, const Address&, const Address&) override {}
  void write_type_cast(const Address&, const Address&, const Address&) override {}
  void write_meta_cast(const Address&, const Address&, const Address&) override {}
  void write_get_metadata(const Address&, const Address&) override {}
  void write_get_indexed(const Address&, const Address&, const Address&) override {}
  void write_get_array_index(const Address&, const Address&, const Address&) override {}
  void write_get_annotated_elements(const Address&, const Address&) override {}
  void write_member_feature(const Address&, const Address&, const Feature*) override {
    log.emplace_back("write_member_feature");
  }
  void write_noop() override {}
  void write_call_builtin_function(const Address&, BuiltinFunctionID, std::span<const Address>) override {}

  /// The writes only (constants and functions left out).
  [[nodiscard]] std::vector<std::string> writes() const {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
      if (entry.starts_with("write_")) out.push_back(entry);
    }
    return out;
  }
};

struct CompileCase {
  std::string_view expression;
  std::vector<std::string> writes;
};

class CompilerCompile : public ::testing::TestWithParam<CompileCase> {};

TEST_P(CompilerCompile, EmitsForRunTimeOperands) {
  const CompileCase& c = GetParam();
  Model model = build(fmt::format("package T {{ part def P {{ attribute x; attribute y; attribute z = {}; }} }}",
                                  c.expression));
  // The references are to x, then y, in source order.
  const auto refs = model.all(Types::FeatureReferenceExpression);
  const char* names[] = {"x", "y"};
  for (std::size_t i = 0; i < refs.size(); ++i) {
    auto& reference = static_cast<FeatureReferenceExpression&>(*refs[i]);
    auto& membership = const_cast<Relationship&>(
        static_cast<const Relationship&>(*reference.referent_member().membership()));
    ASSERT_TRUE(apply_reference_to(membership, model.named<Feature>(names[i]),
                                   ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true)
                    .has_value());
  }
  RecordingCodegen codegen;
  Compiler compiler;
  EvaluationOptions options;
  const CompilationReport report =
      compiler.compile(codegen, model.named<Feature>("z"), options, std::pmr::get_default_resource());
  EXPECT_FALSE(report.fatal);
  EXPECT_EQ(codegen.writes(), c.writes) << c.expression;
  EXPECT_EQ(codegen.log.front(), "begin_function");
  EXPECT_EQ(codegen.log.back(), "end_function");
  // Only the result's temporary is still held when the function ends.
  EXPECT_EQ(codegen.temporaries, c.writes.empty() ? 0u : 1u) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Operators, CompilerCompile,
    ::testing::Values(
        CompileCase{"x + 2", {"write_member_feature", "write_binary_operator"}},
        CompileCase{"-x", {"write_member_feature", "write_unary_operator"}},
        CompileCase{"1 + 2", {}},
        CompileCase{"x and y",
                    {"write_member_feature", "write_and_operand", "write_member_feature", "write_and_operand",
                     "write_and_result 2"}},
        CompileCase{"x or y",
                    {"write_member_feature", "write_or_operand", "write_member_feature", "write_or_operand",
                     "write_or_result 2"}},
        CompileCase{"x implies y",
                    {"write_member_feature", "write_and_operand", "write_member_feature", "write_or_operand",
                     "write_or_result 2"}},
        CompileCase{"true and x",
                    {"write_member_feature", "write_if_condition", "write_else", "write_else_result", "write_end_if"}},
        CompileCase{"false and x", {}},
        CompileCase{"if x ? 1 else 2",
                    {"write_member_feature", "write_if_condition", "write_else", "write_else_result", "write_end_if"}},
        CompileCase{"x ?? 2", {"write_member_feature", "write_coalesce_left", "write_coalesce_right"}},
        // The parser nests the items as (1, (x, 2)).
        CompileCase{"(1, x, 2)", {"write_member_feature", "write_concat 2", "write_concat 2"}}));

TEST(CompilerCompile, FailureDiscardsTheFunction) {
  const Model model = build("package T { attribute z = 1 / 0; }");
  RecordingCodegen codegen;
  Compiler compiler;
  const CompilationReport report =
      compiler.compile(codegen, model.named<Feature>("z"), EvaluationOptions{}, std::pmr::get_default_resource());
  EXPECT_TRUE(report.fatal);
  ASSERT_EQ(report.diagnostics.size(), 1u);
  EXPECT_EQ(codegen.log.back(), "discard_function");
  EXPECT_EQ(std::ranges::count(codegen.log, std::string("end_function")), 0);
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
