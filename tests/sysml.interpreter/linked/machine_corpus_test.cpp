// The byte-code road over the OMG library and the example corpus: every
// feature value compiles into one script per document, every script passes
// a structural check and disassembles, and the machine agrees with the
// evaluator on every value whose compile succeeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "sysml.interpreter/byte_code_cursor.hpp"
#include "sysml.interpreter/byte_codegen.hpp"
#include "sysml.interpreter/machine.hpp"
#include "sysml.interpreter/script_cache.hpp"
#include "tests/sysml.interpreter/linked/machine_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

namespace sfs = std::filesystem;

}  // namespace

// Where compiling and evaluating must differ. Compiled, `self` is the
// feature given to the machine; evaluated, it is the type that owns the
// value. Member lookups climb owning types, so most values agree; these do
// not, because their value is `self` itself (directly, through `this`, or
// through a feature whose value is `this`), or compares it.
constexpr std::string_view self_values[] = {
    "MeasurementReferences::ScalarMeasurementReference::_",
    "MeasurementReferences::SimpleUnit::simpleUnitSelf",
    "MeasurementReferences::SimpleUnit::_::unit",
    "OccurrenceFunctions::===::_",
    "Observation::ChangeMonitor::startObservation::addObservation::monitor",
    "Observation::ChangeMonitor::cancelObservation::removeObservation::monitor",
    "Occurrences::Occurrence::portionOfLife",
    "Occurrences::Occurrence::this",
    "Occurrences::Occurrence::dispatchScope",
    "Occurrences::Occurrence::runToCompletionScope",
    "Performances::Performance::_",
    "Performances::Performance::thisPerformance",
    "Transfers::SendPerformance::sender",
    "Transfers::AcceptPerformance::receiver",
    "TransitionPerformances::TransitionPerformance::triggerTarget",
    "Actions::AcceptAction::aState::aTransition::_::_",
    "Flows::Message::thisConnection",
    "Expressions::w::_::body::update::onOccurrence",
};

bool allowed_difference(const Feature& feature) {
  const std::string path = path_of(feature);
  return std::ranges::any_of(self_values, [&](std::string_view known) { return path == fmt::format("_::{}", known); });
}

namespace {

struct Differences {
  std::size_t compiled = 0;
  std::size_t refused = 0;
  std::size_t compared = 0;
  std::size_t values = 0;
  std::size_t skipped = 0;
  std::vector<std::string> structure;
  std::vector<std::string> disagreements;
};

bool is_step_limit(const Outcome& outcome) {
  return std::ranges::any_of(outcome.diagnostics, [](const Diagnostic& d) {
    return d.message.find("took too long") != std::string::npos;
  });
}

// The values that refer to themselves spend the evaluator's whole step
// limit and are not compared; every other value finishes in far fewer
// steps, so the comparison runs with a tenth of the default limit.
constexpr std::uint64_t comparison_steps = Compiler::default_max_steps / 10;

bool same(const Value& a, const Value& b) { return a == b || fmt::format("{}", a) == fmt::format("{}", b); }

void compare_document(Compiler& compiler, Machine& machine, std::span<const Feature* const> features,
                      const Script& script, const EvaluationOptions& options, std::string_view name,
                      Differences& out) {
  for (const Feature* feature : features) {
    const Outcome evaluated = evaluate(compiler, *feature, options);
    if (is_step_limit(evaluated)) {
      ++out.skipped;
      continue;
    }
    ++out.compared;
    const auto executed = machine.execute(script, NodeRef<const Element>(*feature));
    const bool agree = evaluated.value ? executed && same(*evaluated.value, *executed) : !executed.has_value();
    if (evaluated.value && agree) ++out.values;
    if (agree || allowed_difference(*feature)) continue;
    out.disagreements.push_back(
        fmt::format("{}: {}: evaluate {} [{}], machine {}", name, path_of(*feature), evaluated.text(),
                    evaluated.messages(),
                    executed ? fmt::format("{}", *executed)
                             : fmt::format("error {}: {}", executed.error().code, executed.error().message)));
  }
}

// A compile is refused only where evaluating fails too (a function without
// result, an operator outside the model-level subset, a type error).
void check_refused(Compiler& compiler, std::span<const Feature* const> refused, std::string_view name,
                   Differences& out) {
  for (const Feature* feature : refused) {
    const Outcome evaluated = evaluate(compiler, *feature, library_options());
    if (evaluated.value) {
      out.structure.push_back(fmt::format("{}: {} refused to compile but evaluates to {}", name, path_of(*feature),
                                          evaluated.text()));
    }
  }
}

void check_structure(const Script& script, std::string_view name, Differences& out) {
  if (std::string fault = verify_script(script); !fault.empty()) out.structure.push_back(fmt::format("{}: {}", name, fault));
  if (const auto text = disassemble(script); !text) {
    out.structure.push_back(fmt::format("{}: disassembly: {} at {}", name, text.error().message, text.error().pc));
  }
}

void report(std::string_view title, const Differences& d) {
  std::cout << fmt::format("{}: {} compiled ({} refused), {} compared, {} equal values, {} at the step limit\n", title,
                           d.compiled, d.refused, d.compared, d.values, d.skipped);
  for (const std::string& line : d.disagreements) std::cout << "  " << line << "\n";
}

// The library's scripts, compiled once per process and kept in a cache,
// which is the machine's environment for the corpus too.
struct LibraryScripts {
  ScriptCache cache;
  std::vector<std::pair<const SysMLDocument*, std::vector<const Feature*>>> features;
  Differences library;
};

LibraryScripts& library_scripts() {
  static LibraryScripts* scripts = [] {
    auto* out = new LibraryScripts();
    Compiler compiler;
    for (const basic_shared_document_t& shared : sysml::testing::library().documents) {
      const auto& document = static_cast<const SysMLDocument&>(*shared.unsafe_get());
      CompiledDocument one = compile_document(compiler, document, library_options());
      out->library.compiled += one.features.size();
      out->library.refused += one.refused;
      for (std::string& fault : one.faults) out->library.structure.push_back(std::move(fault));
      check_structure(one.script, document.url().buffer(), out->library);
      check_refused(compiler, one.refused_features, document.url().buffer(), out->library);
      out->features.emplace_back(&document, std::move(one.features));
      out->cache.insert(&document, std::move(one.script));
    }
    return out;
  }();
  return *scripts;
}

TEST(MachineCorpus, LibraryAgreesWithTheEvaluator) {
  LibraryScripts& library = library_scripts();
  Differences& d = library.library;
  Compiler compiler(comparison_steps);
  Machine machine(machine_options(std::make_shared<ScriptCacheEnvironment>(library.cache)));
  for (const auto& [document, features] : library.features) {
    const auto script = library.cache.find(document);
    ASSERT_TRUE(script.has_value());
    compare_document(compiler, machine, features, **script, library_options(), document->url().buffer(), d);
  }
  report("library", d);
  EXPECT_TRUE(d.structure.empty()) << d.structure.front();
  EXPECT_TRUE(d.disagreements.empty()) << d.disagreements.size() << " disagreements, first: " << d.disagreements.front();
  // Measured: 2,915 values compile (79 refused, each failing to evaluate
  // too), 2,444 of them agree on a value; floors, so that better linking
  // only raises the figures.
  EXPECT_GE(d.compiled, 2850u);
  EXPECT_GE(d.values, 2400u);
}

TEST(MachineCorpus, CorpusAgreesWithTheEvaluator) {
  LibraryScripts& library = library_scripts();
  std::vector<sfs::path> files;
  for (const auto& entry : sfs::recursive_directory_iterator(sfs::path(VORLAN_SHARED_DIR) / "corpus")) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".kerml" || extension == ".sysml")) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  Differences d;
  Compiler compiler(comparison_steps);
  Machine machine(machine_options(std::make_shared<ScriptCacheEnvironment>(library.cache)));
  for (const sfs::path& path : files) {
    const TextBuildResult model = build_document_from_text(sysml::testing::read_text(path),
                                                           library_build().options(path.extension() == ".kerml"));
    if (!model.document) continue;
    CompiledDocument one = compile_document(compiler, *model.document, library_options());
    d.compiled += one.features.size();
    d.refused += one.refused;
    for (std::string& fault : one.faults) d.structure.push_back(std::move(fault));
    check_structure(one.script, path.filename().string(), d);
    check_refused(compiler, one.refused_features, path.filename().string(), d);
    compare_document(compiler, machine, one.features, one.script, library_options(), path.filename().string(), d);
  }
  report("corpus", d);
  EXPECT_GE(d.compiled, 480u);  // measured 504
  EXPECT_TRUE(d.structure.empty()) << d.structure.front();
  EXPECT_TRUE(d.disagreements.empty()) << d.disagreements.size() << " disagreements, first: " << d.disagreements.front();
}

}  // namespace
}  // namespace vorlan::sysml::vm::testing
