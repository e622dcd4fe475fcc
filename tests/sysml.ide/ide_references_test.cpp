// The parallel references search: candidates from a registry or a document
// graph, one scan per referring document, follow-up searches for reported
// nodes, and the count over the whole library on one and eight workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "basic_ide/features/references.hpp"
#include "ide_support.hpp"
#include "sysml.ide/navigation.hpp"

namespace vorlan::sysml::ide {
namespace {

using vorlan::ide::references::find_resolved;
using vorlan::ide::references::NodeSpan;
using vorlan::ide::references::Params;
using vorlan::ide::references::Report;

basic_shared_document_t shared_of(const Ref<SysMLDocument>& document) {
  return basic_shared_document_t(Ref<BasicDocument>(document), document->mutex());
}

const Element& real() {
  const SysMLDocument* scalars = testing::library_document("/ScalarValues.kerml");
  EXPECT_NE(scalars, nullptr);
  return *testing::find(*scalars, "ScalarValues::Real");
}

/// What a scan saw: per document, its first referring record.
struct Scans {
  std::mutex mutex;
  std::map<const BasicDocument*, std::uint32_t> first;
  std::size_t calls = 0;
};

void collect_targets(const Element& element, std::vector<const BasicAstNode*>& out) {
  target_nodes(element, [&](NodeSpan nodes) { out.assign(nodes.begin(), nodes.end()); });
}

TEST(IdeReferences, RegistryScansEachReferringDocumentOnce) {
  const std::string twice = "part x : ScalarValues::Real; part y : ScalarValues::Real;";
  auto b1 = testing::build_text(twice);
  auto b2 = testing::build_text("part z : ScalarValues::Integer;");
  GenericDocuments registry;
  (void)registry.rename(shared_of(b1.document), boost::urls::url("mem:///b1.sysml"));
  (void)registry.rename(shared_of(b2.document), boost::urls::url("mem:///b2.sysml"));

  std::vector<const BasicAstNode*> targets;
  collect_targets(real(), targets);
  ASSERT_EQ(targets.size(), 2u);  // the data type and its owning membership
  Scans scans;
  const Executor executor(2);
  const auto scanner = [&](const BasicDocument& document, std::uint32_t first, std::uint32_t count, std::int64_t worker,
                    Report) {
                  const std::lock_guard lock(scans.mutex);
                  ++scans.calls;
                  scans.first[&document] = first;
                  EXPECT_EQ(count, document.reference_count());
                  EXPECT_GE(worker, 0);
                };
  Params params{scanner, {}};
  find_resolved(executor, std::cref(static_cast<const Documents<BasicDocument>&>(registry)), targets, params);
  EXPECT_EQ(scans.calls, 1u);
  ASSERT_TRUE(scans.first.contains(b1.document.get()));
  const std::uint32_t first = scans.first[b1.document.get()];
  for (std::uint32_t i = 0; i < first; ++i) {
    const ReferenceRecord* record = b1.document->reference_at(i);
    EXPECT_TRUE(record->target != targets[0] && record->target != targets[1]);
  }
  const BasicAstNode* hit = b1.document->reference_at(first)->target;
  EXPECT_TRUE(hit == targets[0] || hit == targets[1]);
}

TEST(IdeReferences, GraphScansOnlyDependents) {
  auto b1 = testing::build_text("part x : ScalarValues::Real;");
  auto outside = testing::build_text("part y : ScalarValues::Real;");  // never entered in the graph
  const DocumentGraph graph;
  graph->visit_for_update(shared_of(b1.document));
  std::vector<const BasicAstNode*> targets;
  collect_targets(real(), targets);
  Scans scans;
  const Executor executor(2);
  const auto scanner = [&](const BasicDocument& document, std::uint32_t first, std::uint32_t, std::int64_t, Report) {
                  const std::lock_guard lock(scans.mutex);
                  scans.first[&document] = first;
                };
  Params params{scanner, {}};
  find_resolved(executor, std::cref(graph), targets, params);
  EXPECT_TRUE(scans.first.contains(b1.document.get()));
  EXPECT_FALSE(scans.first.contains(outside.document.get()));
}

TEST(IdeReferences, EmptyTargetsDoNothing) {
  GenericDocuments registry;
  const Executor executor(1);
  bool called = false;
  const auto scanner = [&](const BasicDocument&, std::uint32_t, std::uint32_t, std::int64_t, Report) { called = true; };
  Params params{scanner, {}};
  find_resolved(executor, std::cref(static_cast<const Documents<BasicDocument>&>(registry)), {}, params);
  EXPECT_FALSE(called);
}

TEST(IdeReferences, TargetNodesOfFeaturesMembershipsAndAliases) {
  const auto result = testing::build_text("package P { part def D { attribute a; } alias A for D; }");
  const Element* a = testing::find(*result.document, "P::D::a");
  ASSERT_NE(a, nullptr);
  std::vector<const BasicAstNode*> nodes;
  collect_targets(*a, nodes);
  EXPECT_EQ(nodes, (std::vector<const BasicAstNode*>{a, a->owning_membership()}));
  collect_targets(*a->owning_membership(), nodes);
  EXPECT_EQ(nodes, (std::vector<const BasicAstNode*>{a->owning_membership(), a}));
  const Element* package = testing::find(*result.document, "P");
  const Element* alias = static_cast<const Namespace*>(package)->find_member(StringID("A"));
  ASSERT_NE(alias, nullptr);
  ASSERT_EQ(alias->type_id(), Types::Membership);
  collect_targets(*alias, nodes);
  EXPECT_EQ(nodes, (std::vector<const BasicAstNode*>{alias}));
}

/// The records of `document` whose target is one of `targets`.
std::size_t count_hits(const BasicDocument& document, const std::vector<const BasicAstNode*>& targets,
                       std::uint32_t from = 0) {
  std::size_t n = 0;
  for (std::uint32_t i = from; i < document.reference_count(); ++i) {
    const ReferenceRecord* record = document.reference_at(i);
    if (record != nullptr && std::ranges::find(targets, record->target) != targets.end()) ++n;
  }
  return n;
}

class IdeReferencesLibrary : public ::testing::TestWithParam<std::size_t> {};

TEST_P(IdeReferencesLibrary, RealIsReferencedExactlyWhereTheRecordsSay) {
  std::vector<const BasicAstNode*> targets;
  collect_targets(real(), targets);
  std::size_t expected = 0;
  GenericDocuments registry;
  for (const basic_shared_document_t& shared : testing::library().documents) {
    expected += count_hits(*shared.unsafe_get(), targets);
    (void)registry.rename(shared, shared.unsafe_get()->url());
  }
  ASSERT_GT(expected, 10u);
  std::atomic<std::size_t> found{0};
  std::atomic<std::size_t> reports{0};
  const Executor executor(GetParam());
  const auto scanner = [&](const BasicDocument& document, std::uint32_t first, std::uint32_t, std::int64_t, Report report) {
                  found += count_hits(document, targets, first);
                  // Reporting the same nodes again starts nothing.
                  report(NodeSpan(targets));
                  ++reports;
                };
  Params params{scanner, {}};
  find_resolved(executor, std::cref(static_cast<const Documents<BasicDocument>&>(registry)), targets, params);
  EXPECT_EQ(found.load(), expected);
  EXPECT_GT(reports.load(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Workers, IdeReferencesLibrary, ::testing::Values(1, 8));

}  // namespace
}  // namespace vorlan::sysml::ide
