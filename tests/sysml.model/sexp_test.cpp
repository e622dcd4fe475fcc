// The depth-first walker and the S-expression dump.

#include <array>
#include <memory_resource>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "allocation_counter.hpp"
#include "naming_support.hpp"
#include "sysml.model/dfs_walker.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sexp.hpp"
#include "tests/support/small_stack.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;

struct PackageModel {
  Builder b;
  Package* p = nullptr;
  PartUsage* x = nullptr;

  PackageModel() {
    p = &b.member<Package>(b.document->root_namespace(), "P");
    x = &b.member<PartUsage>(*p, "x");
  }
};

TEST(Sexp, TheFiveLineDumpAndItsOneLineForm) {
  PackageModel m;
  const Element& root = m.b.document->root_namespace();
  EXPECT_EQ(sexp(root),
            "(Namespace\n"
            "  (OwningMembership\n"
            "    (Package P\n"
            "      (OwningMembership\n"
            "        (PartUsage x)))))");
  EXPECT_EQ(sexp(root, {.indent = 0}),
            "(Namespace (OwningMembership (Package P (OwningMembership (PartUsage x)))))");
  EXPECT_EQ(sexp(root, {.indent = 1}).substr(0, 30), "(Namespace\n (OwningMembership\n");
  std::pmr::monotonic_buffer_resource arena;
  EXPECT_EQ(std::string_view(sexp(root, {}, &arena)), sexp(root));
  EXPECT_EQ(sexp(*m.x), "(PartUsage x)");
  // Two dumps in a row reuse the walker and agree.
  EXPECT_EQ(sexp(root), sexp(root));
}

TEST(Sexp, NamesImpliedRelationshipsAndReferences) {
  PackageModel m;
  auto& c = m.b.member<PartDefinition>(*m.p, "C");
  c.set_declared_short_name(StringID("c1"));
  auto& d = m.b.member<PartDefinition>(*m.p);
  d.set_declared_short_name(StringID("d1"));
  auto& e = m.b.member<PartDefinition>(*m.p, "E");
  (void)m.b.specialize(e, c, Types::Subclassification, true);  // implied
  (void)m.b.specialize(e, d, Types::Subclassification);
  (void)m.b.specialize(e, static_cast<Type&>(*placeholder_for_role(PlaceholderRole::Classifier)),
                       Types::Subclassification);
  (void)m.b.alias(*m.p, *m.x, "alias");
  (void)m.b.adapter(*m.p, OwnerList::Children).emplace_filter_package_import();  // owns its package
  const Element& membership_of_e = *e.parent_element();

  EXPECT_EQ(sexp(membership_of_e, {.indent = 0}),
            "(OwningMembership (PartDefinition E (Subclassification) (Subclassification) (Subclassification)))");
  EXPECT_EQ(sexp(membership_of_e, {.indent = 0, .include_implicit = false}),
            "(OwningMembership (PartDefinition E (Subclassification) (Subclassification)))");
  EXPECT_EQ(sexp(membership_of_e, {.indent = 0, .print_references = true}),
            "(OwningMembership (PartDefinition E (Subclassification to P::C) (Subclassification to P::d1)"
            " (Subclassification)))");
  const std::string package = sexp(*m.p, {.indent = 0, .print_references = true});
  EXPECT_NE(package.find("(PartDefinition <c1> C)"), std::string::npos) << package;
  EXPECT_NE(package.find("(PartDefinition <d1>)"), std::string::npos) << package;
  EXPECT_NE(package.find("(Membership alias to P::x)"), std::string::npos) << package;
  // An owning membership prints its member as a child, never as a target;
  // so does an import that owns its package.
  EXPECT_EQ(package.find("(OwningMembership to"), std::string::npos) << package;
  EXPECT_NE(package.find("(NamespaceImport (Package))"), std::string::npos) << package;
}

TEST(Sexp, AWarmDumpAllocatesOnlyItsOutput) {
  PackageModel m;
  for (int i = 0; i < 20; ++i) (void)m.b.member<PartUsage>(*m.p, "p" + std::to_string(i));
  const Element& root = m.b.document->root_namespace();
  const std::string cold = sexp(root, {.print_references = true});
  std::array<std::byte, 1 << 16> storage;
  std::string warm;
  const std::size_t allocations = testing::allocations_during([&] {
    std::pmr::monotonic_buffer_resource output(storage.data(), storage.size(), std::pmr::null_memory_resource());
    warm = std::string(sexp(root, {.print_references = true}, &output));
  });
  EXPECT_EQ(warm, cold);
  EXPECT_EQ(allocations, 1u);  // the copy into `warm`
}

TEST(DfsWalker, PreOrderDescentAndLeaving) {
  PackageModel m;
  auto& y = m.b.member<PartUsage>(*m.p, "y");
  const Element& root = m.b.document->root_namespace();
  std::pmr::unsynchronized_pool_resource pool;
  DfsWalker<Const> walker(&pool);
  std::vector<std::string> events;
  walker.walk(
      DfsWalker<Const>::Ref(NodeRef<const Element>(root)),
      [&](DfsWalker<Const>::Ref e, std::size_t depth) {
        events.push_back(fmt::format("+{}{}", depth, e->name() ? e->name()->view() : type_name(e->type_id())));
        return e.get() != &y;  // y's subtree is skipped and y is not left
      },
      [&](DfsWalker<Const>::Ref e) {
        events.push_back(fmt::format("-{}", e->name() ? e->name()->view() : type_name(e->type_id())));
      });
  EXPECT_EQ(events, (std::vector<std::string>{"+0Namespace", "+1OwningMembership", "+2P", "+3OwningMembership",
                                              "+4x", "-x", "-OwningMembership", "+3OwningMembership", "+4y",
                                              "-OwningMembership", "-P", "-OwningMembership", "-Namespace"}));
  EXPECT_TRUE(walker.empty());

  // An element whose children are all implied has an empty frame.
  auto& e = m.b.member<PartDefinition>(*m.p, "E");
  (void)m.b.specialize(e, e, Types::Subclassification, true);
  walker.include_implicit = false;
  walker.push(DfsWalker<Const>::Ref(NodeRef<const Element>(e)));
  EXPECT_TRUE(walker.top().children.empty());
  walker.clear();
  walker.include_implicit = true;
  walker.push(DfsWalker<Const>::Ref(NodeRef<const Element>(e)));
  EXPECT_EQ(walker.top().children.size(), 1u);
  walker.clear();
}

TEST(DeepModels, TwentyThousandLevelsNameAndDumpOnASmallStack) {
  Builder b;
  Package& deepest = testing::package_chain(b, 20000, true);
  test_support::run_on_small_stack([&] {
    const std::string text = testing::text_of(deepest);
    EXPECT_EQ(text.size(), 20000u * 3 - 2);
    EXPECT_EQ(testing::qualified_text(deepest), text);
    EXPECT_EQ(testing::path_text(deepest), text);
    EXPECT_EQ(deepest.path().segments.size(), 20000u);
    const std::string dump = sexp(b.document->root_namespace(), {.indent = 0});
    EXPECT_EQ(dump.size(), std::string(" (OwningMembership (Package a").size() * 20000 + 40001 + 10);
  });
  Package& unnamed = testing::package_chain(b, 20000, false);
  test_support::run_on_small_stack([&] {
    const Path path = unnamed.path();
    EXPECT_EQ(path.segments.size(), 40000u);
    EXPECT_EQ(testing::text_of(unnamed).size(), std::string("::(anonymous Package)").size() * 20000 - 2);
  });
}

}  // namespace
}  // namespace vorlan::sysml
