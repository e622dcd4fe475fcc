// The machine on hand-made code: address resolution, every instruction's
// run-time effect, and the error of every failure.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "sysml.interpreter/builtins.hpp"
#include "sysml.interpreter/byte_codegen.hpp"
#include "sysml.interpreter/compiler.hpp"
#include "sysml.model/references.hpp"
#include "tests/support/small_stack.hpp"
#include "sysml.interpreter/machine.hpp"
#include "tests/sysml.interpreter/compiler/byte_code_support.hpp"
#include "tests/sysml.interpreter/compiler/compiler_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

struct Failure {
  std::string_view code;
  std::string message;
  std::uint32_t pc = 0;
};

struct MachineCase {
  std::string_view name;
  void (*make)(Assembler&);
  std::variant<Value, Failure> expected;
  std::vector<Value> arguments = {};
};

class MachineCode : public ::testing::TestWithParam<MachineCase> {};

TEST_P(MachineCode, Runs) {
  const MachineCase& c = GetParam();
  Assembler a;
  c.make(a);
  Machine machine;
  const auto result = machine.execute(a.script, {}, c.arguments);
  if (const auto* value = std::get_if<Value>(&c.expected)) {
    ASSERT_TRUE(result.has_value()) << result.error().code << ": " << result.error().message;
    EXPECT_EQ(*result, *value) << fmt::format("{}", *result);
    EXPECT_EQ(result->kind(), value->kind());
  } else {
    const Failure& failure = std::get<Failure>(c.expected);
    ASSERT_FALSE(result.has_value()) << fmt::format("{}", *result);
    EXPECT_EQ(result.error().code, failure.code);
    EXPECT_EQ(result.error().message, failure.message);
    EXPECT_EQ(result.error().pc, failure.pc);
    EXPECT_EQ(result.error().opcode, static_cast<std::uint8_t>(a.script.code()[failure.pc]));
  }
}

Value items(std::vector<Scalar> scalars) { return Value(std::move(scalars)); }

std::uint8_t op_byte(Operator op) { return static_cast<std::uint8_t>(op); }

INSTANTIATE_TEST_SUITE_P(
    Instructions, MachineCode,
    ::testing::Values(
        MachineCase{"empty script", [](Assembler&) {}, Value()},
        MachineCase{"argument is temporary zero", [](Assembler& a) { a.end(temp(0)); }, Value(42), {Value(42)}},
        MachineCase{"read beyond the temporaries", [](Assembler& a) { a.end(temp(3)); },
                    Failure{"internal", "temporary pointer is out of range", 0}},
        MachineCase{"write grows the temporaries",
                    [](Assembler& a) { a.assign(temp(3), a.add_constant(Value(5))).assign(temp(0), temp(2)).end(temp(3)); },
                    Value(5)},
        MachineCase{"assign onto itself",
                    [](Assembler& a) { a.assign(temp(0), a.add_constant(Value("text"))).assign(temp(0), temp(0)).end(temp(0)); },
                    Value("text")},
        MachineCase{"write to a constant", [](Assembler& a) { a.assign(a.add_constant(Value(1)), true_ptr).end(null_ptr); },
                    Failure{"internal", "cannot load constant value as mutable", 0}},
        MachineCase{"write to null", [](Assembler& a) { a.assign(null_ptr, true_ptr).end(null_ptr); },
                    Failure{"internal", "cannot load constant value as mutable", 0}},
        MachineCase{"write to true", [](Assembler& a) { a.assign(true_ptr, false_ptr).end(null_ptr); },
                    Failure{"internal", "cannot load constant value as mutable", 0}},
        MachineCase{"write to false", [](Assembler& a) { a.op(Opcode::Noop).assign(false_ptr, true_ptr).end(null_ptr); },
                    Failure{"internal", "cannot load constant value as mutable", 1}},
        MachineCase{"constant index at the pool size",
                    [](Assembler& a) { (void)a.add_constant(Value(1)); a.end(constant(1)); },
                    Failure{"internal", "constant pointer is out of range", 0}},
        MachineCase{"spaces six to fifteen read self", [](Assembler& a) { a.end(0xf0000000u); }, Value()},
        MachineCase{"jump to the code size", [](Assembler& a) { a.op(Opcode::Jump).u32(10).end(null_ptr); },
                    Failure{"internal", "bytecode cursor cannot jump out of bounds", 0}},
        MachineCase{"no end", [](Assembler& a) { a.assign(temp(0), true_ptr); },
                    Failure{"internal", "tried advancing cursor past the end", 0}},
        MachineCase{"truncated", [](Assembler& a) { a.op(Opcode::Noop).op(Opcode::Assign).u32(temp(0)); },
                    Failure{"internal", "not enough data to deserialize instruction arguments", 1}},
        MachineCase{"invalid opcode", [](Assembler& a) { a.u8(22).end(null_ptr); },
                    Failure{"internal", "invalid opcode 22", 0}},
        MachineCase{"jump_if on an empty string does not jump",
                    [](Assembler& a) {
                      a.op(Opcode::JumpIf).ptrs({a.add_constant(Value("")), 14}).end(true_ptr).end(false_ptr);
                    },
                    Value(true)},
        MachineCase{"jump_if on zero does not jump",
                    [](Assembler& a) {
                      a.op(Opcode::JumpIf).ptrs({a.add_constant(Value(0)), 14}).end(true_ptr).end(false_ptr);
                    },
                    Value(true)},
        MachineCase{"jump_if on true jumps",
                    [](Assembler& a) { a.op(Opcode::JumpIf).ptrs({true_ptr, 14}).end(true_ptr).end(false_ptr); },
                    Value(false)},
        MachineCase{"jump_if_not on null jumps",
                    [](Assembler& a) { a.op(Opcode::JumpIfNot).ptrs({null_ptr, 14}).end(true_ptr).end(false_ptr); },
                    Value(false)},
        MachineCase{"jump_if_null on null jumps",
                    [](Assembler& a) { a.op(Opcode::JumpIfNull).ptrs({null_ptr, 14}).end(true_ptr).end(false_ptr); },
                    Value(false)},
        MachineCase{"jump_if_null on zero does not jump",
                    [](Assembler& a) {
                      a.op(Opcode::JumpIfNull).ptrs({a.add_constant(Value(0)), 14}).end(true_ptr).end(false_ptr);
                    },
                    Value(true)},
        MachineCase{"validated operator",
                    [](Assembler& a) {
                      const std::uint32_t two = a.add_constant(Value(2));
                      a.op(Opcode::OperatorValidated).ptrs({temp(0), two}).u8(op_byte(Operator::Multiply)).u32(
                          a.add_constant(Value(2.5)));
                      a.end(temp(0));
                    },
                    Value(5.0)},
        MachineCase{"unary operator",
                    [](Assembler& a) {
                      a.op(Opcode::OperatorValidated).ptrs({temp(0), false_ptr}).u8(op_byte(Operator::Not)).u32(null_ptr);
                      a.end(temp(0));
                    },
                    Value(true)},
        MachineCase{"division by zero",
                    [](Assembler& a) {
                      const std::uint32_t one = a.add_constant(Value(1));
                      const std::uint32_t zero = a.add_constant(Value(0));
                      a.op(Opcode::Noop).op(Opcode::Operator).ptrs({temp(0), one}).u8(op_byte(Operator::Divide)).u32(zero);
                      a.end(temp(0));
                    },
                    Failure{"internal", "Division by zero error", 1}},
        MachineCase{"operator without an entry",
                    [](Assembler& a) {
                      a.op(Opcode::OperatorValidated).ptrs({temp(0), true_ptr}).u8(op_byte(Operator::Plus)).u32(
                          a.add_constant(Value("s")));
                      a.end(temp(0));
                    },
                    Failure{"runtime", "Invalid operator '+' for operand types 'bool' and 'string'", 0}},
        MachineCase{"operator byte above the table",
                    [](Assembler& a) {
                      a.op(Opcode::OperatorValidated).ptrs({temp(0), true_ptr}).u8(39).u32(true_ptr);
                      a.end(temp(0));
                    },
                    Failure{"internal", "invalid operator 39", 0}},
        MachineCase{"concat",
                    [](Assembler& a) {
                      const std::uint32_t one = a.add_constant(Value(1));
                      const std::uint32_t pair = a.add_constant(items({Scalar(2), Scalar(3)}));
                      a.op(Opcode::Concat).u32(temp(0)).u16(3).ptrs({one, null_ptr, pair}).end(temp(0));
                    },
                    items({Scalar(1), Scalar(2), Scalar(3)})},
        MachineCase{"concat of one item",
                    [](Assembler& a) { a.op(Opcode::Concat).u32(temp(0)).u16(1).ptrs({true_ptr}).end(temp(0)); },
                    Value(true)},
        MachineCase{"concat of an unbounded range",
                    [](Assembler& a) {
                      const std::uint32_t range = a.add_constant(Value(IntegerRange(1, std::nullopt)));
                      a.op(Opcode::Concat).u32(temp(0)).u16(2).ptrs({true_ptr, range}).end(temp(0));
                    },
                    Failure{"model-error", "Trying to concat unbounded range", 0}},
        MachineCase{"concat of nothing",
                    [](Assembler& a) { a.op(Opcode::Concat).u32(temp(0)).u16(0).end(temp(0)); }, Value()},
        MachineCase{"concat moves temporaries",
                    [](Assembler& a) {
                      a.assign(temp(1), a.add_constant(Value("x")));
                      a.op(Opcode::Concat).u32(temp(0)).u16(2).ptrs({temp(1), true_ptr}).end(temp(0));
                    },
                    items({Scalar("x"), Scalar(true)})},
        MachineCase{"index one is the first item",
                    [](Assembler& a) {
                      const std::uint32_t list = a.add_constant(items({Scalar(7), Scalar(8), Scalar(9)}));
                      a.op(Opcode::GetIndexed).ptrs({temp(0), list, a.add_constant(Value(1))}).end(temp(0));
                    },
                    Value(7)},
        MachineCase{"index at the size is the last item",
                    [](Assembler& a) {
                      const std::uint32_t list = a.add_constant(items({Scalar(7), Scalar(8), Scalar(9)}));
                      a.op(Opcode::GetIndexed).ptrs({temp(0), list, a.add_constant(Value(3))}).end(temp(0));
                    },
                    Value(9)},
        MachineCase{"index zero",
                    [](Assembler& a) {
                      const std::uint32_t list = a.add_constant(items({Scalar(7), Scalar(8)}));
                      a.op(Opcode::GetIndexed).ptrs({temp(0), list, a.add_constant(Value(0))}).end(temp(0));
                    },
                    Failure{"index", "index out of bounds", 0}},
        MachineCase{"negative index",
                    [](Assembler& a) {
                      const std::uint32_t list = a.add_constant(items({Scalar(7), Scalar(8)}));
                      a.op(Opcode::GetIndexed).ptrs({temp(0), list, a.add_constant(Value(-1))}).end(temp(0));
                    },
                    Failure{"index", "index out of bounds", 0}},
        MachineCase{"index above the size",
                    [](Assembler& a) {
                      const std::uint32_t list = a.add_constant(items({Scalar(7), Scalar(8)}));
                      a.op(Opcode::GetIndexed).ptrs({temp(0), list, a.add_constant(Value(3))}).end(temp(0));
                    },
                    Failure{"index", "index out of bounds", 0}},
        MachineCase{"real index",
                    [](Assembler& a) {
                      const std::uint32_t list = a.add_constant(items({Scalar(7), Scalar(8)}));
                      a.op(Opcode::GetIndexed).ptrs({temp(0), list, a.add_constant(Value(1.0))}).end(temp(0));
                    },
                    Failure{"type", "indexing expected integer", 0}},
        MachineCase{"array index",
                    [](Assembler& a) {
                      const std::uint32_t indices = a.add_constant(items({Scalar(2), Scalar(3)}));
                      const std::uint32_t dimensions = a.add_constant(items({Scalar(2), Scalar(4)}));
                      a.op(Opcode::GetArrayIndex).ptrs({temp(0), indices, dimensions}).end(temp(0));
                    },
                    Value(7)},
        MachineCase{"evaluate_feature over null",
                    [](Assembler& a) { a.op(Opcode::EvaluateFeature).ptrs({temp(0), null_ptr, temp(1)}).end(temp(0)); },
                    Value()},
        MachineCase{"evaluate_feature over a number",
                    [](Assembler& a) {
                      a.op(Opcode::EvaluateFeature).ptrs({temp(0), a.add_constant(Value(1)), temp(1)}).end(temp(0));
                    },
                    Failure{"internal", "cannot evaluate built-in data type", 0}},
        MachineCase{"type operand that is no element",
                    [](Assembler& a) { a.op(Opcode::IsType).ptrs({temp(0), true_ptr, true_ptr}).end(temp(0)); },
                    Failure{"internal", "expected a type operand", 0}},
        MachineCase{"metadata of a number",
                    [](Assembler& a) { a.op(Opcode::GetMetadata).ptrs({temp(0), true_ptr}).end(temp(0)); },
                    Failure{"internal", "expected an element operand", 0}},
        MachineCase{"member of a number",
                    [](Assembler& a) { a.op(Opcode::GetMemberFeature).ptrs({temp(0), true_ptr, null_ptr}).end(temp(0)); },
                    Failure{"internal", "expected an element operand", 0}},
        MachineCase{"built-in call",
                    [](Assembler& a) {
                      const BuiltinFunctionID id = *find_builtin_function("StringFunctions", "Length");
                      a.op(Opcode::CallBuiltin).ptrs({temp(0), id, a.add_constant(Value("four"))}).end(temp(0));
                    },
                    Value(4)},
        MachineCase{"built-in failure",
                    [](Assembler& a) {
                      const BuiltinFunctionID id = *find_builtin_function("StringFunctions", "Length");
                      a.op(Opcode::CallBuiltin).ptrs({temp(0), id, a.add_constant(Value(4))}).end(temp(0));
                    },
                    Failure{"type-error", "Cannot cast integer to string", 0}},
        MachineCase{"built-in identifier above the table",
                    [](Assembler& a) { a.op(Opcode::CallBuiltin).ptrs({temp(0), 60}).end(temp(0)); },
                    Failure{"internal", "invalid builtin function id", 0}}),
    [](const ::testing::TestParamInfo<MachineCase>& info) {
      std::string name(info.param.name);
      for (char& ch : name) {
        if (ch == ' ' || ch == '-' || ch == '_') ch = '_';
      }
      return name;
    });

TEST(MachineEntry, UnknownEntryElement) {
  const Model model = build("package T { attribute x = 1; }");
  Assembler a;
  a.end(true_ptr);
  Machine machine;
  const auto result = machine.execute(a.script, NodeRef<const Element>(model.named<Feature>("x")));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().pc, 0u);
  EXPECT_EQ(result.error().opcode, 255);
  EXPECT_EQ(result.error().code, "internal");
  EXPECT_EQ(result.error().message, "invalid entry point 'self'");
}

// A corrupted function index is an error, not a read outside the code.
TEST(MachineEntry, EntryOutsideTheCode) {
  const Model model = build("package T { attribute x = 1; }");
  const NodeRef<const Element> x(model.named<Feature>("x"));
  Assembler a;
  a.end(true_ptr);
  a.script.functions_.insert_or_assign(x, Script::Function{100, 105});
  Machine machine;
  const auto result = machine.execute(a.script, x);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message, "invalid entry point 'self'");
}

// `evaluate_feature` over model elements: values of features through their
// functions (a frame, or a constant without one), a feature without value
// and a type as themselves, anything else an error.
struct FeatureModel {
  Model model = build("package T { part def P; attribute f; attribute g = 1; attribute h = 2; }");
  const Element& element(std::string_view name) const { return *model.find(name); }
};

TEST(MachineFeatures, EvaluateFeature) {
  const FeatureModel m;
  const auto run_over = [&](Value elements) {
    Assembler a;
    a.script.set_document(m.model.document());
    const std::uint32_t items = a.add_constant(std::move(elements));
    const std::uint32_t one = a.add_constant(Value(1));
    const std::uint32_t two = a.add_constant(Value(2));
    a.op(Opcode::EvaluateFeature).ptrs({temp(0), items, temp(1)}).end(temp(0));
    // g through a frame of its own (its value moves through a temporary),
    // h as a bare constant.
    const auto g_at = static_cast<std::uint32_t>(a.script.code().size());
    a.assign(temp(0), one).end(temp(0));
    const auto h_at = static_cast<std::uint32_t>(a.script.code().size());
    a.end(two);
    a.script.functions_.insert_or_assign(NodeRef<const Element>(m.element("g")), Script::Function{g_at, h_at});
    a.script.functions_.insert_or_assign(NodeRef<const Element>(m.element("h")),
                                         Script::Function{h_at, h_at + 5});
    Machine machine;
    const auto result = machine.execute(a.script, {}, std::vector<Value>{Value(7)});
    return result ? fmt::format("{}", *result) : fmt::format("{}: {}", result.error().code, result.error().message);
  };
  const ElementRef g(m.element("g"));
  const ElementRef h(m.element("h"));
  EXPECT_EQ(run_over(Value(g, h)), "[1, 2]");
  EXPECT_EQ(run_over(Value(h, g)), "[2, 1]");
  EXPECT_EQ(run_over(Value(g)), "1");
  EXPECT_EQ(run_over(Value(ElementRef(m.element("f")))), fmt::format("{}", Value(ElementRef(m.element("f")))));
  EXPECT_EQ(run_over(Value(ElementRef(m.element("P")))), fmt::format("{}", Value(ElementRef(m.element("P")))));
  EXPECT_EQ(run_over(Value(ElementRef(m.element("T")))), "internal: cannot evaluate non-feature element");
}

TEST(MachineFeatures, MemberOfANonFeature) {
  const FeatureModel m;
  Assembler a;
  const std::uint32_t package = a.add_constant(Value(ElementRef(m.element("T"))));
  a.op(Opcode::GetMemberFeature).ptrs({temp(0), package, package}).end(temp(0));
  Machine machine;
  const auto result = machine.execute(a.script);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().code, "type");
  EXPECT_EQ(result.error().message, "non-feature member is not accessible");
}

TEST(MachineEntry, ArgumentsAreCopied) {
  Assembler a;
  a.assign(temp(1), temp(0)).end(temp(1));
  const std::vector<Value> arguments{Value("kept")};
  Machine machine;
  const auto result = machine.execute(a.script, {}, arguments);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, Value("kept"));
  EXPECT_EQ(arguments.front(), Value("kept"));
}

TEST(MachineEntry, MachineIsReusedAfterAFailure) {
  Assembler bad;
  bad.end(temp(5));
  Assembler good;
  good.end(good.add_constant(Value(3)));
  Machine machine;
  EXPECT_FALSE(machine.execute(bad.script).has_value());
  const auto result = machine.execute(good.script);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, Value(3));
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing

namespace vorlan::sysml::vm::testing {
namespace {

// 20,000 pending `+` over a feature of self: nothing folds, the compiler and
// the machine both stay off the native stack, and the temporaries peak near
// two per level (each pending `+` holds its result and its left operand).
// The model is parsed without linking (linking so deep a text is slow); its
// references are pointed at `a` by hand.
TEST(MachineDeep, SumOnASmallStack) {
  constexpr int depth = 20000;
  std::string value;
  value.reserve(6 * depth + 2);
  for (int i = 0; i < depth; ++i) value += "a + (";
  value += "a";
  value.append(depth, ')');
  const Model model = build(fmt::format("package T {{ part def P {{ attribute a = 1; attribute z = {}; }} }}", value));
  auto& a = model.named<Feature>("a");
  for (Element* element : model.all(Types::FeatureReferenceExpression)) {
    auto& reference = static_cast<FeatureReferenceExpression&>(*element);
    auto& membership =
        const_cast<Relationship&>(static_cast<const Relationship&>(*reference.referent_member().membership()));
    ASSERT_TRUE(apply_reference_to(membership, a, ReferenceContext{std::nullopt, ReferenceInfo{RelationshipEnd::Target}}, true)
                    .has_value());
  }
  const auto& z = model.named<Feature>("z");
  test_support::run_on_small_stack([&] {
    Script script;
    ByteCodegen codegen(script);
    Compiler compiler(100 * depth);
    ASSERT_FALSE(compiler.compile(codegen, a, {}, std::pmr::get_default_resource()).fatal);
    const CompilationReport report = compiler.compile(codegen, z, {}, std::pmr::get_default_resource());
    ASSERT_FALSE(report.fatal) << report.diagnostics.front().message;
    EXPECT_GE(codegen.peak_temporaries(), 2u * depth);
    EXPECT_LE(codegen.peak_temporaries(), 2u * depth + 4);
    Machine machine;
    const auto result = machine.execute(script, NodeRef<const Element>(z));
    ASSERT_TRUE(result.has_value()) << result.error().message;
    EXPECT_EQ(*result, Value(depth + 1));
    EXPECT_LE(machine.peak_temporaries(), 2u * depth + 4);
  });
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing

namespace vorlan::sysml::vm::testing {
namespace {

// Corrupted code: random instructions over a few operands and targets
// (forward jumps, some out of range, unknown opcodes, cut short). Every run ends
// with a value or an error, and the disassembler with text or an error;
// the sanitizers check that nothing reads outside the code or the pool.
TEST(MachineCorruptCode, RandomScriptsEndCleanly) {
  std::uint64_t state = 0x9e3779b97f4a7c15ull;
  const auto next = [&] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const std::uint32_t pointers[] = {self_ptr,    null_ptr,    true_ptr,   false_ptr, temp(0),
                                    temp(1),     temp(3),     constant(0), constant(1), constant(2),
                                    constant(9), 0x70000000u, temp(0x0fffffffu)};
  Machine machine;
  std::size_t values = 0;
  std::size_t errors = 0;
  for (int round = 0; round < 3000; ++round) {
    Assembler a;
    (void)a.add_constant(Value(static_cast<int>(next() % 7)));
    (void)a.add_constant(Value("text"));
    (void)a.add_constant(Value(std::vector<Scalar>{Scalar(1), Scalar(2.5), Scalar(3)}));
    const int instructions = 1 + static_cast<int>(next() % 8);
    for (int i = 0; i < instructions; ++i) {
      const auto op = static_cast<std::uint8_t>(next() % 24);
      const std::size_t start = a.script.code().size();
      a.u8(op);
      const std::size_t size = op < opcode_count ? opcode_fixed_sizes[op] : 1;
      for (std::size_t offset = 1; offset < size;) {
        if (op == static_cast<std::uint8_t>(Opcode::Concat) && offset == 5) {
          a.u16(static_cast<std::uint16_t>(next() % 4));
          offset += 2;
        } else if ((op == 6 || op == 7) && offset == 9) {
          a.u8(static_cast<std::uint8_t>(next() % 41));
          offset += 1;
        } else if (op >= 2 && op <= 5 && offset + 4 == size) {
          // Past the jump only: the machine counts no steps, so a jump back
          // (or into its own operands, read as other instructions) may
          // loop for ever in hand-made code; generated code never does.
          a.u32(static_cast<std::uint32_t>(start + size + next() % 80));
          offset += 4;
        } else if (op == 20 && offset == 5) {
          a.u32(static_cast<std::uint32_t>(next() % 64));  // a built-in id, some beyond the table
          offset += 4;
        } else {
          a.u32(pointers[next() % std::size(pointers)]);
          offset += 4;
        }
      }
      if (op == static_cast<std::uint8_t>(Opcode::Concat) || op == static_cast<std::uint8_t>(Opcode::CallBuiltin)) {
        for (int k = static_cast<int>(next() % 4); k > 0; --k) a.u32(pointers[next() % std::size(pointers)]);
      }
    }
    if (next() % 4 != 0) a.end(pointers[next() % std::size(pointers)]);
    if (next() % 5 == 0 && a.script.code().size() > 2) a.script.code_.code_.pop_back();
    const auto result = machine.execute(a.script);
    (result ? values : errors) += 1;
    (void)disassemble(a.script);
  }
  EXPECT_GT(values, 0u);
  EXPECT_GT(errors, 0u);
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
