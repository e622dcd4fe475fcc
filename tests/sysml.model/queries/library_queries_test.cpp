// Every derived query over every element it serves in the OMG library and
// the example corpus, as built (unlinked: references are placeholders):
// none fails a contract, and the counts of a few answers are pinned so that
// a change losing one shows. Without linking, the queries that need a
// resolved reference (context types, source types, case definitions,
// transition steps of successions) answer nothing here; the model tests
// cover them.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../sysml.parser/build_support.hpp"
#include "model_text.hpp"
#include "sysml.model/operators.hpp"
#include "sysml.model/queries.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/satisfy_requirement_usage.hpp"
#include "sysml.model/types/textual_representation.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml::query_test {
namespace {

std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

template <typename F>
void each(const SysMLDocument& document, const KindSet& kinds, F&& f) {
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    if (is_concrete_kind(kind) && kinds.contains(kind)) {
      document.for_each_live(kind, [&](Element& element) { f(std::as_const(element)); });
    }
  }
}

using Counts = std::map<std::string, std::size_t, std::less<>>;

// Runs every query on the elements of its kinds and counts the answers.
void run_queries(const SysMLDocument& document, Counts& counts) {
  each(document, class_kinds::ConnectorMixin, [&](const Element& connector) {
    counts["connectors"]++;
    counts["connector source features"] += ConnectorMixin::source_feature(connector).has_value();
    counts["connector sources"] += ConnectorMixin::sources(connector).size();
    counts["connector context types"] += ConnectorMixin::default_featuring_type(connector) != nullptr;
  });
  each(document, class_kinds::AssociationMixin, [&](const Element& association) {
    counts["association source types"] += AssociationMixin::source_type(association) != nullptr;
  });
  each(document, class_kinds::StateMixin, [&](const Element& state) {
    counts["states"]++;
    counts["entry actions"] += StateMixin::entry_action(state) != nullptr;
    counts["do actions"] += StateMixin::do_action(state) != nullptr;
    counts["exit actions"] += StateMixin::exit_action(state) != nullptr;
  });
  each(document, class_kinds::SuccessionMixin, [&](const Element& succession) {
    const SuccessionSteps steps = SuccessionMixin::steps(succession);
    EXPECT_EQ(steps.trigger_step, SuccessionMixin::trigger_step(succession));
    EXPECT_EQ(steps.guard_expression, SuccessionMixin::guard_expression(succession));
    EXPECT_EQ(steps.effect_step, SuccessionMixin::effect_step(succession));
    counts["successions with a transition step"] += steps.transition_step != nullptr;
  });
  each(document, class_kinds::TransitionUsage, [&](const Element& element) {
    const auto& transition = static_cast<const TransitionUsage&>(element);
    const SuccessionSteps steps = SuccessionMixin::steps_of_transition(transition);
    counts["transitions"]++;
    counts["transition triggers"] += steps.trigger_step.has_value();
    counts["transition guards"] += steps.guard_expression != nullptr;
    counts["transition effects"] += steps.effect_step.has_value();
  });
  each(document, class_kinds::Step, [&](const Element& step) {
    (void)SuccessionMixin::steps_of_transition(static_cast<const Feature&>(step));
  });
  each(document, class_kinds::SatisfyRequirementUsage, [&](const Element& satisfy) {
    counts["satisfying features"] += static_cast<const SatisfyRequirementUsage&>(satisfy).satisfying_feature() != nullptr;
  });
  each(document, class_kinds::ViewMixin, [&](const Element& view) {
    counts["view rendering memberships"] += ViewMixin::view_rendering_membership(view) != nullptr;
    counts["view renderings"] += ViewMixin::view_rendering(view) != nullptr;
  });
  each(document, class_kinds::ViewDefinition, [&](const Element& view) {
    counts["views of view definitions"] += count(static_cast<const ViewDefinition&>(view).views());
  });
  each(document, class_kinds::CaseMixin, [&](const Element& element) {
    counts["verified requirements"] += count(CaseMixin::verified_requirements(element));
  });
  each(document, class_kinds::UseCaseUsage, [&](const Element& element) {
    counts["use case definitions"] += static_cast<const UseCaseUsage&>(element).use_case_definition() != nullptr;
    counts["included use cases of usages"] += count(static_cast<const UseCaseUsage&>(element).included_use_cases());
  });
  each(document, class_kinds::VerificationCaseUsage, [&](const Element& element) {
    counts["verification case definitions"] +=
        static_cast<const VerificationCaseUsage&>(element).verification_case_definition() != nullptr;
  });
  each(document, class_kinds::MultiplicityRange, [&](const Element& element) {
    const MultiplicityBounds bounds = static_cast<const MultiplicityRange&>(element).bounds();
    counts["ranges"]++;
    counts["ranges with a lower bound"] += bounds[0] != nullptr;
    counts["ranges with an upper bound"] += bounds[1] != nullptr;
  });
  each(document, class_kinds::TextualRepresentation, [&](const Element& element) {
    counts["represented elements"] +=
        static_cast<const TextualRepresentation&>(element).represented_element() != nullptr;
  });
  each(document, class_kinds::OperatorExpression, [&](const Element& element) {
    const Operator op = static_cast<const OperatorExpression&>(element).operator_kind();
    EXPECT_EQ(operator_name(op).view(), operator_text(op));
  });
}

Counts run_folder(std::string_view folder) {
  Counts counts;
  const std::vector<std::filesystem::path> files = parser_test::shared_files(folder);
  EXPECT_FALSE(files.empty()) << folder;
  for (const std::filesystem::path& path : files) {
    SCOPED_TRACE(path.string());
    std::vector<Diagnostic> diagnostics;
    SourceFileBuildOptions options;
    options.reporter = collecting_reporter(diagnostics);
    const SharedModelDocument handle = build_model_from_text(read(path), path.extension() == ".kerml", options);
    run_queries(static_cast<const SysMLDocument&>(*handle.unsafe_get()), counts);
  }
  return counts;
}

void expect_counts(const Counts& counts, const Counts& pinned) {
  for (const auto& [name, expected] : pinned) {
    const auto it = counts.find(name);
    EXPECT_EQ(it == counts.end() ? 0U : it->second, expected) << name;
  }
}

TEST(LibraryQueries, EveryQueryOverTheLibrary) {
  expect_counts(run_folder("sysml.library"), {
                                                 {"connectors", 199},
                                                 {"connector source features", 102},
                                                 {"connector sources", 102},
                                                 {"states", 9},
                                                 {"entry actions", 1},
                                                 {"ranges", 3938},
                                                 {"ranges with a lower bound", 1106},
                                                 {"ranges with an upper bound", 3938},
                                                 {"transitions", 1},
                                                 {"transition triggers", 1},
                                                 {"views of view definitions", 2},
                                             });
}

TEST(LibraryQueries, EveryQueryOverTheCorpus) {
  expect_counts(run_folder("corpus"), {
                                          {"connectors", 401},
                                          {"connector source features", 84},
                                          {"states", 110},
                                          {"entry actions", 19},
                                          {"do actions", 9},
                                          {"exit actions", 5},
                                          {"transitions", 69},
                                          {"transition triggers", 55},
                                          {"transition guards", 8},
                                          {"transition effects", 8},
                                          {"ranges", 563},
                                          {"ranges with a lower bound", 131},
                                          {"ranges with an upper bound", 563},
                                          {"view rendering memberships", 8},
                                          {"verified requirements", 3},
                                          {"included use cases of usages", 6},
                                          {"satisfying features", 2},
                                          {"represented elements", 3},
                                      });
}

}  // namespace
}  // namespace vorlan::sysml::query_test
