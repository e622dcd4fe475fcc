// Scripts, the emitting generator's layouts byte for byte, the cursor's
// bounds and the disassembler's text and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/byte_code_cursor.hpp"
#include "sysml.interpreter/byte_codegen.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.interpreter/machine.hpp"
#include "sysml.model/references.hpp"
#include "tests/sysml.interpreter/compiler/byte_code_support.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

std::vector<std::uint8_t> bytes(const Script& script) {
  std::vector<std::uint8_t> out;
  for (const std::byte b : script.code()) out.push_back(static_cast<std::uint8_t>(b));
  return out;
}

std::uint32_t field(const Script& script, std::size_t offset) { return load_u32(script.code().data() + offset); }

Address temp_address(std::uint32_t index) {
  return {{TypeKind::Element, Multiplicity::Any}, Pointer{temp(index)}, nullptr};
}

struct LiteralCase {
  std::string_view expression;
  std::vector<std::uint8_t> code;
  std::size_t constants;
};

class ByteCodeLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(ByteCodeLiterals, CompileToOneEnd) {
  const LiteralCase& c = GetParam();
  const Model model = build(fmt::format("package T {{ attribute x = {}; }}", c.expression));
  Script script;
  ByteCodegen codegen(script);
  Compiler compiler;
  const CompilationReport report =
      compiler.compile(codegen, model.named<Feature>("x"), EvaluationOptions{}, std::pmr::get_default_resource());
  ASSERT_FALSE(report.fatal);
  EXPECT_EQ(bytes(script), c.code);
  EXPECT_EQ(script.constants().size(), c.constants);
  const auto frame = script.find(NodeRef<const Element>(model.named<Feature>("x")));
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->cursor.pc(), 0u);
  EXPECT_EQ(script.functions().begin()->second, (Script::Function{0, 5}));
  EXPECT_EQ(script.document(), &model.document());
}

INSTANTIATE_TEST_SUITE_P(Encoding, ByteCodeLiterals,
                         ::testing::Values(LiteralCase{"true", {0x15, 0x00, 0x00, 0x00, 0x40}, 0},
                                           LiteralCase{"false", {0x15, 0x00, 0x00, 0x00, 0x50}, 0},
                                           LiteralCase{"null", {0x15, 0x00, 0x00, 0x00, 0x30}, 0},
                                           LiteralCase{"7", {0x15, 0x00, 0x00, 0x00, 0x10}, 1},
                                           LiteralCase{"1 + 6", {0x15, 0x00, 0x00, 0x00, 0x10}, 1}));

TEST(ByteCodeScript, TwoFunctionsShareTheCode) {
  const Model model = build("package T { attribute x = 7; attribute y = 8; }");
  Script script;
  ByteCodegen codegen(script);
  Compiler compiler;
  const auto& x = model.named<Feature>("x");
  const auto& y = model.named<Feature>("y");
  ASSERT_FALSE(compiler.compile(codegen, x, {}, std::pmr::get_default_resource()).fatal);
  ASSERT_FALSE(compiler.compile(codegen, y, {}, std::pmr::get_default_resource()).fatal);
  ASSERT_EQ(script.code().size(), 10u);
  EXPECT_EQ(script.find(NodeRef<const Element>(y))->cursor.pc(), 5u);
  EXPECT_EQ(field(script, 6), constant(1));
  const Model other = build("package U { attribute z = 1; }");
  EXPECT_FALSE(script.find(NodeRef<const Element>(other.named<Feature>("z"))).has_value());
  // A second function for x replaces its entry; the old bytes stay.
  ASSERT_FALSE(compiler.compile(codegen, x, {}, std::pmr::get_default_resource()).fatal);
  EXPECT_EQ(script.code().size(), 15u);
  EXPECT_EQ(script.find(NodeRef<const Element>(x))->cursor.pc(), 10u);
}

TEST(ByteCodeGenerator, AndLayout) {
  Script script;
  ByteCodegen g(script);
  g.write_and_operand(temp_address(1));
  g.write_and_operand(temp_address(2));
  g.write_and_result(temp_address(0), 2);
  const std::vector<std::uint8_t> code = bytes(script);
  ASSERT_EQ(code.size(), 41u);
  EXPECT_EQ(code[0], 4);
  EXPECT_EQ(code[9], 4);
  EXPECT_EQ(code[18], 1);
  EXPECT_EQ(code[27], 2);
  EXPECT_EQ(code[32], 1);
  EXPECT_EQ(field(script, 1), temp(1));
  EXPECT_EQ(field(script, 10), temp(2));
  EXPECT_EQ(field(script, 5), 32u);
  EXPECT_EQ(field(script, 14), 32u);
  EXPECT_EQ(field(script, 23), true_ptr);
  EXPECT_EQ(field(script, 28), 41u);
  EXPECT_EQ(field(script, 37), false_ptr);
  // The conditions are consumed: a later `or` starts a list of its own.
  g.write_or_operand(temp_address(1));
  g.write_or_result(temp_address(0), 1);
  EXPECT_EQ(field(script, 41 + 5), 41u + 9 + 9 + 5);
  EXPECT_EQ(field(script, 41 + 9 + 5), false_ptr);
}

TEST(ByteCodeGenerator, IfLayout) {
  Script script;
  ByteCodegen g(script);
  g.write_if_condition(temp_address(1));  // 0..9
  g.write_noop();                         // then-branch: 9
  g.write_else(temp_address(0), temp_address(2));       // assign 10..19, jump 19..24
  g.write_noop();                                       // else-branch: 24
  g.write_else_result(temp_address(0), temp_address(3));  // assign 25..34
  g.write_end_if();
  ASSERT_EQ(script.code().size(), 34u);
  EXPECT_EQ(field(script, 5), 24u);
  EXPECT_EQ(field(script, 20), 34u);
}

TEST(ByteCodeGenerator, CoalesceLayout) {
  Script script;
  ByteCodegen g(script);
  g.write_coalesce_left(temp_address(0), temp_address(1));  // jump_if_null 0..9, assign 9..18, jump 18..23
  g.write_noop();                                           // right value: 23
  g.write_coalesce_right(temp_address(0), temp_address(2));  // assign 24..33
  ASSERT_EQ(script.code().size(), 33u);
  EXPECT_EQ(bytes(script)[0], 5);
  EXPECT_EQ(field(script, 5), 23u);
  EXPECT_EQ(field(script, 19), 33u);
}

TEST(ByteCodeGenerator, ConstantsAndTemporaries) {
  Script script;
  ByteCodegen g(script);
  EXPECT_EQ(g.make_constant(Value()).pointer.raw, null_ptr);
  EXPECT_EQ(g.make_constant(Value(true)).pointer.raw, true_ptr);
  EXPECT_EQ(g.make_constant(Value(false)).pointer.raw, false_ptr);
  EXPECT_TRUE(script.constants().empty());
  EXPECT_EQ(g.make_constant(Value(5)).pointer.raw, constant(0));
  EXPECT_EQ(g.make_constant(Value(5)).pointer.raw, constant(1));
  EXPECT_EQ(script.constants().size(), 2u);
  EXPECT_EQ(g.push_temporary(temp_address(0)).pointer.raw, temp(0));
  EXPECT_EQ(g.push_temporary(temp_address(0)).pointer.raw, temp(1));
  g.pop_temporaries(7);
  EXPECT_EQ(g.temporaries(), 0u);
  EXPECT_EQ(g.self_operand().pointer.raw, self_ptr);
}

TEST(ByteCodeGenerator, UnaryAndDivisionOperators) {
  Script script;
  ByteCodegen g(script);
  g.write_unary_operator(temp_address(0), 24, temp_address(1));
  g.write_binary_operator(temp_address(0), 26, temp_address(1), temp_address(2));
  g.write_binary_operator(temp_address(0), 23, temp_address(1), temp_address(2));
  const std::vector<std::uint8_t> code = bytes(script);
  ASSERT_EQ(code.size(), 42u);
  EXPECT_EQ(code[0], 6);
  EXPECT_EQ(code[9], 24);
  EXPECT_EQ(field(script, 10), null_ptr);
  EXPECT_EQ(code[14], 7);
  EXPECT_EQ(code[28], 6);
}

TEST(ByteCodeGenerator, DiscardRestoresCodeAndPool) {
  const Model model = build("package T { attribute x = 7; attribute y = 1 / 0; }");
  Script script;
  ByteCodegen codegen(script);
  Compiler compiler;
  ASSERT_FALSE(compiler.compile(codegen, model.named<Feature>("x"), {}, std::pmr::get_default_resource()).fatal);
  const std::vector<std::uint8_t> before = bytes(script);
  ASSERT_TRUE(compiler.compile(codegen, model.named<Feature>("y"), {}, std::pmr::get_default_resource()).fatal);
  EXPECT_EQ(bytes(script), before);
  EXPECT_EQ(script.constants().size(), 1u);
  EXPECT_EQ(script.functions().size(), 1u);
}

// The count of `concat` is 16 bits: 70,000 run-time sources are written as
// two instructions chained through the destination, and the machine
// gathers every one.
TEST(ByteCodeGenerator, LongConcatIsChained) {
  constexpr std::uint32_t count = 70000;
  Script script;
  ByteCodegen g(script);
  std::vector<Address> sources;
  sources.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) sources.push_back(g.make_constant(Value(static_cast<int>(i))));
  const Address destination = g.push_temporary(temp_address(0));
  g.write_concat(destination, sources);
  g.end_function(destination);
  const std::size_t first = 7 + 4 * 65535;
  ASSERT_EQ(script.code().size(), first + 7 + 4 * (count - 65535 + 1) + 5);
  EXPECT_EQ(load_u16(script.code().data() + 5), 65535);
  EXPECT_EQ(load_u16(script.code().data() + first + 5), count - 65535 + 1);
  EXPECT_EQ(field(script, first + 7), temp(0));
  Machine machine;
  const auto result = machine.execute(script);
  ASSERT_TRUE(result.has_value()) << result.error().message;
  ASSERT_TRUE(result->is_array());
  ASSERT_EQ(result->size(), count);
  EXPECT_EQ((*result->as_array())[count - 1], Scalar(static_cast<int>(count - 1)));
}

TEST(ByteCodeCursor, Bounds) {
  const std::vector<std::byte> code(10, std::byte{0});
  ByteCodeCursor cursor(code);
  EXPECT_TRUE(cursor.jump_to(9).has_value());
  EXPECT_EQ(cursor.advance(1).error(), "tried advancing cursor past the end");
  EXPECT_TRUE(cursor.advance(0).has_value());
  EXPECT_EQ(cursor.jump_to(10).error(), "bytecode cursor cannot jump out of bounds");
  EXPECT_EQ(cursor.pc(), 9u);
  EXPECT_TRUE(cursor.jump_to(0).has_value());
  EXPECT_TRUE(cursor.advance(9).has_value());
}

struct DisassemblyCase {
  std::string_view name;
  void (*make)(Assembler&);
  std::string text;
  std::string error;  // empty: success
};

class ByteCodeDisassembly : public ::testing::TestWithParam<DisassemblyCase> {};

TEST_P(ByteCodeDisassembly, Text) {
  const DisassemblyCase& c = GetParam();
  Assembler a;
  c.make(a);
  fmt::memory_buffer out;
  const auto done = disassemble(a.script, out);
  EXPECT_EQ(fmt::to_string(out), c.text);
  if (c.error.empty()) {
    EXPECT_TRUE(done.has_value()) << done.error().message;
    const auto text = disassemble(a.script);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, c.text);
  } else {
    ASSERT_FALSE(done.has_value());
    EXPECT_EQ(done.error().message, c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ByteCodeDisassembly,
    ::testing::Values(
        DisassemblyCase{"empty", [](Assembler&) {}, "", ""},
        DisassemblyCase{"literal", [](Assembler& a) { a.end(true_ptr); }, "== end -> true ==\n", ""},
        DisassemblyCase{"assign",
                        [](Assembler& a) {
                          const std::uint32_t five = a.add_constant(Value(5));
                          a.assign(temp(0), five).end(temp(0));
                        },
                        "assign temp[0x0000000] = 5\n== end -> temp[0x0000000] ==\n", ""},
        DisassemblyCase{"jump",
                        [](Assembler& a) {
                          a.op(Opcode::Jump).u32(14);
                          for (int i = 0; i < 9; ++i) a.op(Opcode::Noop);
                          a.end(null_ptr);
                        },
                        "jump 14\nnoop\nnoop\nnoop\nnoop\nnoop\nnoop\nnoop\nnoop\nnoop\n== end -> null ==\n", ""},
        DisassemblyCase{"conditional jumps",
                        [](Assembler& a) {
                          a.op(Opcode::JumpIf).ptrs({temp(1), 27});
                          a.op(Opcode::JumpIfNot).ptrs({self_ptr, 27});
                          a.op(Opcode::JumpIfNull).ptrs({false_ptr, 27});
                          a.end(0x70000000u);
                        },
                        "jump_if temp[0x0000001] to 27\njump_if_not self to 27\njump_if_null false to 27\n"
                        "== end -> self ==\n",
                        ""},
        DisassemblyCase{"concat",
                        [](Assembler& a) {
                          a.op(Opcode::Concat).u32(temp(1)).u16(2).ptrs({self_ptr, null_ptr});
                          a.end(temp(1));
                        },
                        "concat temp[0x0000001] = (self, null)\n== end -> temp[0x0000001] ==\n", ""},
        DisassemblyCase{"empty concat is seven bytes",
                        [](Assembler& a) { a.op(Opcode::Concat).u32(temp(0)).u16(0).end(temp(0)); },
                        "concat temp[0x0000000] = ()\n== end -> temp[0x0000000] ==\n", ""},
        DisassemblyCase{"operators",
                        [](Assembler& a) {
                          const std::uint32_t one = a.add_constant(Value(1));
                          const std::uint32_t two = a.add_constant(Value(2.5));
                          a.op(Opcode::OperatorValidated).ptrs({temp(0), one}).u8(23).u32(two);
                          a.op(Opcode::Operator).ptrs({temp(0), temp(0)}).u8(26).u32(two);
                          a.op(Opcode::OperatorValidated).ptrs({temp(0), temp(0)}).u8(31).u32(null_ptr);
                          a.end(temp(0));
                        },
                        "operator_validated temp[0x0000000] = 1 + 2.5\noperator temp[0x0000000] = temp[0x0000000] / "
                        "2.5\noperator_validated temp[0x0000000] = temp[0x0000000] not null\n"
                        "== end -> temp[0x0000000] ==\n",
                        ""},
        DisassemblyCase{"three-address lines",
                        [](Assembler& a) {
                          a.op(Opcode::IsType).ptrs({temp(0), self_ptr, self_ptr});
                          a.op(Opcode::HasType).ptrs({temp(0), self_ptr, self_ptr});
                          a.op(Opcode::TypeTest).ptrs({temp(0), self_ptr, self_ptr});
                          a.op(Opcode::TypeCast).ptrs({temp(0), self_ptr, self_ptr});
                          a.op(Opcode::MetaCast).ptrs({temp(0), self_ptr, self_ptr});
                          a.op(Opcode::GetIndexed).ptrs({temp(0), self_ptr, true_ptr});
                          a.op(Opcode::GetMetadata).ptrs({temp(0), self_ptr});
                          a.op(Opcode::GetMemberFeature).ptrs({temp(0), self_ptr, null_ptr});
                          a.op(Opcode::GetArrayIndex).ptrs({temp(0), temp(1), temp(2)});
                          a.op(Opcode::GetAnnotatedElements).ptrs({temp(0), self_ptr});
                          a.op(Opcode::EvaluateFeature).ptrs({temp(0), temp(1), temp(2)});
                          a.end(temp(0));
                        },
                        "is_type temp[0x0000000] = self istype self\nhas_type temp[0x0000000] = self hastype self\n"
                        "type_test temp[0x0000000] = self @ self\ntype_cast temp[0x0000000] = self as self\n"
                        "meta_cast temp[0x0000000] = self @@ self\nget_indexed temp[0x0000000] = self at true\n"
                        "get_metadata temp[0x0000000] = self .metadata\n"
                        "get_member_feature temp[0x0000000] = self . null\n"
                        "get_array_index temp[0x0000000] = temp[0x0000001] of temp[0x0000002]\n"
                        "get_annotated_elements temp[0x0000000] = self . annotatedElement\n"
                        "evaluate_feature temp[0x0000000] = temp[0x0000001]\n== end -> temp[0x0000000] ==\n",
                        ""},
        DisassemblyCase{"built-in call",
                        [](Assembler& a) {
                          const BuiltinFunctionID id = *find_builtin_function("StringFunctions", "Length");
                          a.op(Opcode::CallBuiltin).ptrs({temp(0), id});
                          for (std::size_t i = 0; i < builtin_function_argument_types(id).size(); ++i) {
                            a.u32(self_ptr);
                          }
                          a.end(temp(0));
                        },
                        "call_builtin temp[0x0000000] = Length(self)\n== end -> temp[0x0000000] ==\n", ""},
        DisassemblyCase{"two functions",
                        [](Assembler& a) { a.end(true_ptr).end(false_ptr); },
                        "== end -> true ==\n== end -> false ==\n", ""},
        DisassemblyCase{"constant beyond the pool",
                        [](Assembler& a) { a.assign(temp(0), constant(0)).end(temp(0)); },
                        "assign temp[0x0000000] = ", "constant address out of bounds"},
        DisassemblyCase{"no end", [](Assembler& a) { a.assign(temp(0), true_ptr); },
                        "assign temp[0x0000000] = true\n", "tried advancing cursor past the end"},
        DisassemblyCase{"truncated", [](Assembler& a) { a.op(Opcode::Assign).u32(temp(0)); }, "",
                        "not enough data to deserialize instruction arguments"},
        DisassemblyCase{"truncated concat",
                        [](Assembler& a) { a.op(Opcode::Concat).u32(temp(1)).u16(2).u32(self_ptr); },
                        "concat temp[0x0000001] = (self", "not enough data to deserialize instruction arguments"},
        DisassemblyCase{"invalid built-in", [](Assembler& a) { a.op(Opcode::CallBuiltin).ptrs({temp(0), 99}).end(null_ptr); },
                        "call_builtin temp[0x0000000] = ", "invalid builtin function id"},
        DisassemblyCase{"invalid opcode", [](Assembler& a) { a.op(Opcode::Noop).u8(22).end(null_ptr); }, "noop\n",
                        "invalid opcode 22"}),
    [](const ::testing::TestParamInfo<DisassemblyCase>& info) {
      std::string name(info.param.name);
      for (char& ch : name) {
        if (ch == ' ' || ch == '-') ch = '_';
      }
      return name;
    });

TEST(ByteCodeDisassembly, ElementConstantsPrintTheirPath) {
  const Model model = build("package T { part def P { attribute x = 1; } }");
  Assembler a;
  const auto& x = model.named<Feature>("x");
  a.assign(temp(0), a.add_constant(Value(ElementRef(x)))).end(temp(0));
  const auto text = disassemble(a.script);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, fmt::format("assign temp[0x0000000] = 'T'::'P'::'x' ({})\n== end -> temp[0x0000000] ==\n",
                               fmt::ptr(static_cast<const void*>(&x))));
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing

namespace vorlan::sysml::vm::testing {
namespace {

// Indices never wrap: past the limit (28 bits; lowered here) the generator
// refuses, and a compile reports "internal" and leaves nothing behind.
TEST(ByteCodeGenerator, IndexLimitFailsTheCompile) {
  Script script;
  ByteCodegen limited(script, 1);
  EXPECT_EQ(limited.make_constant(Value(1)).pointer.raw, constant(0));
  EXPECT_EQ(limited.make_constant(Value(2)).pointer.raw, constant(1));
  EXPECT_THROW((void)limited.make_constant(Value(3)), std::length_error);
  EXPECT_EQ(limited.push_temporary(temp_address(0)).pointer.raw, temp(0));
  EXPECT_EQ(limited.push_temporary(temp_address(0)).pointer.raw, temp(1));
  EXPECT_THROW((void)limited.push_temporary(temp_address(0)), std::length_error);

  Model model = build("package T { part def P { attribute x; attribute z = x + 2; } }");
  const auto refs = model.all(Types::FeatureReferenceExpression);
  ASSERT_EQ(refs.size(), 1u);
  auto& reference = static_cast<FeatureReferenceExpression&>(*refs.front());
  auto& membership =
      const_cast<Relationship&>(static_cast<const Relationship&>(*reference.referent_member().membership()));
  ASSERT_TRUE(apply_reference_to(membership, model.named<Feature>("x"),
                                 ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true)
                  .has_value());
  Script compiled;
  ByteCodegen codegen(compiled, 0);
  Compiler compiler;
  const CompilationReport report =
      compiler.compile(codegen, model.named<Feature>("z"), EvaluationOptions{}, std::pmr::get_default_resource());
  EXPECT_TRUE(report.fatal);
  ASSERT_FALSE(report.diagnostics.empty());
  EXPECT_EQ(code_text(report.diagnostics.front().code), "internal");
  EXPECT_TRUE(compiled.code().empty());
  EXPECT_TRUE(compiled.constants().empty());
  EXPECT_TRUE(compiled.functions().empty());
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
