// The machine over linked models: member access through frames, `self`
// chains, deep expressions on a small stack, the frame limit, scripts of
// other documents through the script cache, and the cache's entries across
// model releases.
#include <gtest/gtest.h>

#include "sysml.interpreter/byte_code_cursor.hpp"
#include "sysml.interpreter/script_cache.hpp"
#include "tests/sysml.interpreter/linked/machine_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

struct Compiled {
  TextBuildResult model;
  Script script;
  ByteCodegen* codegen = nullptr;
};

/// Compiles the named features of the text into one script.
Script compile_features(const TextBuildResult& model, std::initializer_list<std::string_view> paths,
                        std::uint32_t* peak = nullptr, std::uint64_t max_steps = Compiler::default_max_steps) {
  Script script;
  ByteCodegen codegen(script);
  Compiler compiler(max_steps);
  for (const std::string_view path : paths) {
    const CompilationReport report = compiler.compile(codegen, at(model, path), library_options(), std::pmr::get_default_resource());
    EXPECT_FALSE(report.fatal) << path << ": "
                               << (report.diagnostics.empty() ? std::string() : report.diagnostics.front().message);
    if (peak != nullptr) *peak = std::max(*peak, codegen.peak_temporaries());
  }
  return script;
}

std::string run(Machine& machine, const Script& script, const Element& entry) {
  const auto result = machine.execute(script, NodeRef<const Element>(entry));
  return result ? fmt::format("{}", *result) : fmt::format("error {}: {}", result.error().code, result.error().message);
}

struct ValueCase {
  std::string_view value;
  std::string_view expected;
};

class MachineValues : public ::testing::TestWithParam<ValueCase> {};

// Each value is compiled beside the features it reads; the machine and the
// evaluator agree on it.
TEST_P(MachineValues, AgreeWithTheEvaluator) {
  const ValueCase& c = GetParam();
  const TextBuildResult model = link_text(fmt::format(
      "package T {{ part def P {{ attribute a = 3; attribute b = 4.5; attribute c = \"s\"; attribute n = null; "
      "attribute flag = true; attribute z = {}; }} }}",
      c.value));
  const Script script = compile_features(model, {"T::P::a", "T::P::b", "T::P::c", "T::P::n", "T::P::flag", "T::P::z"});
  Machine machine(machine_options());
  EXPECT_EQ(run(machine, script, at(model, "T::P::z")), c.expected) << c.value;
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, at(model, "T::P::z"), library_options()).text(), c.expected) << c.value;
  ASSERT_TRUE(disassemble(script).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, MachineValues,
    ::testing::Values(ValueCase{"a + 1", "4"}, ValueCase{"a * b", "13.5"}, ValueCase{"-a", "-3"},
                      ValueCase{"a / 2", "3/2"}, ValueCase{"(a, b, 1)", "[3, 4.5, 1]"},
                      ValueCase{"if flag ? a else b", "3"}, ValueCase{"if not flag ? a else b", "4.5"},
                      ValueCase{"n ?? a", "3"}, ValueCase{"a ?? b", "3"}, ValueCase{"flag and a > 2", "true"},
                      ValueCase{"flag and a > 5", "false"}, ValueCase{"not flag or a == 3", "true"},
                      ValueCase{"(a, b)#(2)", "4.5"}, ValueCase{"a istype ScalarValues::Integer", "true"},
                      ValueCase{"c + \"t\"", "\"st\""}, ValueCase{"a % 2", "1"},
                      ValueCase{"SequenceFunctions::subsequence((a, b, 1), 2)", "[4.5, 1]"},
                      ValueCase{"SequenceFunctions::excludingAt((a, b, 1), 2)", "[3, 1]"}));

// A built-in call that leaves a trailing parameter out is written with one
// pointer per parameter, the missing one null, as folding reads it.
TEST(MachineModels, BuiltinCallIsPaddedWithNull) {
  const TextBuildResult model = link_text(
      "package T { part def P { attribute a = 3; attribute z = SequenceFunctions::subsequence((a, 4, 5), 2); } }");
  const Script script = compile_features(model, {"T::P::a", "T::P::z"});
  const auto text = disassemble(script);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("= subsequence(temp[0x0000001], 2, null)\n"), std::string::npos) << *text;
  Machine machine(machine_options());
  EXPECT_EQ(run(machine, script, at(model, "T::P::z")), "[4, 5]");
}

TEST(MachineModels, DivisionByZeroAtRunTime) {
  const TextBuildResult model = link_text("package T { part def P { attribute a = 0; attribute z = 1 / a; } }");
  const Script script = compile_features(model, {"T::P::a", "T::P::z"});
  Machine machine(machine_options());
  EXPECT_EQ(run(machine, script, at(model, "T::P::z")), "error internal: Division by zero error");
}

// A feature whose value reads itself: the evaluator stops at its step
// limit, the machine at its frame limit instead of exhausting memory.
TEST(MachineModels, SelfReferenceStopsAtTheFrameLimit) {
  const TextBuildResult model = link_text("package T { part def P { attribute a = a + 1; } }");
  const Script script = compile_features(model, {"T::P::a"});
  Machine machine(machine_options());
  machine.set_max_frames(100);
  EXPECT_EQ(run(machine, script, at(model, "T::P::a")),
            "error runtime: feature evaluation exceeds the limit of 100 nested frames");
  Machine defaults(machine_options());
  EXPECT_EQ(defaults.max_frames(), 10000u);
  EXPECT_EQ(run(defaults, script, at(model, "T::P::a")),
            "error runtime: feature evaluation exceeds the limit of 10000 nested frames");
}

// `self.a` leaves the `self` address under a replacing access; the
// compiler copies it into a temporary first (one `assign`) instead of
// failing its contract. The linker leaves the chain's target unresolved for
// now; it is linked by hand.
TEST(MachineModels, SelfChainCopiesSelfIntoATemporary) {
  const TextBuildResult model = build_document_from_text(
      "package T { part def P { attribute a = 3; attribute z = self.a + 1; } }", library_build().options(false));
  ASSERT_TRUE(model.document);
  const Element& a = at(model, "T::P::a");
  model.document->for_each_live(Types::FeatureChainExpression, [&](Element& element) {
    auto& chain = static_cast<FeatureChainExpression&>(element);
    if (chain.target_feature() == nullptr || is_placeholder(*chain.target_feature())) {
      link_membership(chain.target_feature_member().membership(), a);
    }
  });
  const Script script = compile_features(model, {"T::P::a", "T::P::z"});
  const auto text = disassemble(script);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("assign temp[0x0000001] = self\n"), std::string::npos) << *text;
  Machine machine(machine_options());
  EXPECT_EQ(run(machine, script, at(model, "T::P::z")), "4");
  Compiler compiler;
  EXPECT_EQ(evaluate(compiler, at(model, "T::P::z"), library_options()).text(), "4");
}

// `b` reads a feature of the library whose value is compiled into the
// library document's script.
constexpr std::string_view cross_document_text =
    "package T { part def P { attribute b = VectorValues::ThreeVectorValue::dimension + 1; } }";

TEST(MachineModels, OtherDocumentsThroughTheEnvironment) {
  const TextBuildResult model = link_text(cross_document_text);
  const Element& b = at(model, "T::P::b");
  const Script script = compile_features(model, {"T::P::b"});
  Compiler compiler;
  const Outcome o = evaluate(compiler, b, library_options());
  EXPECT_EQ(o.text(), "4") << o.messages();

  Machine alone(machine_options());
  EXPECT_EQ(run(alone, script, b), "error internal: script for feature has not been compiled yet");

  // The library document of `Objects::Object`, compiled whole.
  const SysMLDocument* library_vectors = nullptr;
  for (const basic_shared_document_t& shared : sysml::testing::library().documents) {
    const auto& document = static_cast<const SysMLDocument&>(*shared.unsafe_get());
    if (document.url().buffer().ends_with("/VectorValues.kerml")) library_vectors = &document;
  }
  ASSERT_NE(library_vectors, nullptr);
  const SysMLDocument& library_document = *library_vectors;
  ScriptCache cache;
  cache.insert(&library_document, std::move(compile_document(compiler, library_document, library_options()).script));
  Machine machine(machine_options(std::make_shared<ScriptCacheEnvironment>(cache)));
  EXPECT_EQ(run(machine, script, b), "4");

  // A script without the feature's function.
  cache.insert(&library_document, Script());
  EXPECT_EQ(run(machine, script, b), "error internal: feature value has not been compiled");
}

TEST(ScriptCacheEntries, InsertFindTakeErase) {
  const TextBuildResult model = link_text("package T { attribute a = 1; attribute b = 2; }");
  const SysMLDocument* document = model.document.get();
  ScriptCache cache;
  EXPECT_FALSE(cache.find(document).has_value());
  cache.insert(document, compile_features(model, {"T::a"}));
  const std::shared_ptr<Script> first = *cache.find(document);
  cache.insert(document, compile_features(model, {"T::b"}));
  const std::shared_ptr<Script> second = *cache.find(document);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.use_count(), 1);  // the reader's alone now, still whole
  Machine machine(machine_options());
  EXPECT_EQ(run(machine, *first, at(model, "T::a")), "1");
  EXPECT_EQ(run(machine, *second, at(model, "T::b")), "2");

  const auto taken = cache.take(document);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(*taken, second);
  EXPECT_FALSE(cache.take(document).has_value());
  EXPECT_FALSE(cache.find(document).has_value());
  EXPECT_FALSE(cache.erase(document));
  cache.insert(document, compile_features(model, {"T::a"}));
  EXPECT_TRUE(cache.erase(document));
  EXPECT_FALSE(cache.find(document).has_value());
  EXPECT_EQ(cache.size(), 0u);
}

// An entry lives for one model: releasing the document's model (as every
// edit does) drops its script before the elements go, so `find` never hands
// out a script that points at released elements.
TEST(ScriptCacheEntries, ModelReleaseDropsTheDocumentsScript) {
  TextBuildResult model = link_text("package T { attribute a = 1; }");
  const TextBuildResult other = link_text("package U { attribute u = 2; }");
  ScriptCache cache;
  cache.insert(model.document.get(), compile_features(model, {"T::a"}));
  cache.insert(other.document.get(), compile_features(other, {"U::u"}));
  ASSERT_TRUE(cache.find(model.document.get()).has_value());
  model.document->release_model();
  EXPECT_FALSE(cache.find(model.document.get()).has_value());
  ASSERT_TRUE(cache.find(other.document.get()).has_value());
  Machine machine(machine_options());
  EXPECT_EQ(run(machine, **cache.find(other.document.get()), at(other, "U::u")), "2");
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
