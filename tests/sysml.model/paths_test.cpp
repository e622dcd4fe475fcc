// Qualified names, paths and their texts; position indices by the one index
// rule; the formatters of names, handles, kind lists and path segments.

#include <array>
#include <span>
#include <stdexcept>
#include <variant>

#include <gtest/gtest.h>

#include "naming_support.hpp"
#include "sysml.model/reference_ends.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::path_text;
using testing::qualified_text;
using testing::text_of;

TEST(Paths, TheNamesAndPathsOfEveryPlace) {
  Builder b;
  Namespace& root = b.document->root_namespace();
  auto& p = b.member<Package>(root, "P");
  auto& x = b.member<PartUsage>(p, "x");
  auto& u = b.member<PartUsage>(p);
  auto& short_only = b.member<PartUsage>(p);
  short_only.set_declared_short_name(StringID("s"));
  auto& first = b.member<PartUsage>(p, "twice");
  auto& second = b.member<PartUsage>(p, "twice");
  auto& quoted = b.member<PartUsage>(p, "it's");
  auto& c = b.member<PartDefinition>(p, "C");
  auto& subclassification = b.specialize(c, c, Types::Subclassification);
  subclassification.set_declared_name(StringID("named anyway"));
  (void)b.member<Package>(root, "Q");
  auto& under_root = b.member<PartUsage>(root);

  const struct {
    const Element* element;
    const char* qualified;
    const char* path;
  } rows[] = {
      {&x, "P::x", "P::x"},
      {&u, "<none>", "P/2/1"},
      {&testing::membership_of(x), "<none>", "P::x/owningMembership"},
      {&testing::membership_of(u), "<none>", "P/2"},
      {&root, "<none>", ""},
      {&short_only, "P::s", "P::s"},
      {&first, "P::twice", "P::twice"},
      {&second, "<none>", "P/5/1"},
      {&testing::membership_of(second), "<none>", "P/5"},
      {&quoted, "P::'it\\'s'", "P::'it\\'s'"},
      {&subclassification, "<none>", "P::C/1"},
      {&under_root, "<none>", "3/1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    EXPECT_EQ(qualified_text(*row.element), row.qualified);
    EXPECT_EQ(path_text(*row.element), row.path);
  }
  EXPECT_TRUE(testing::membership_of(x).path().to_owning_membership);
  EXPECT_FALSE(testing::membership_of(u).path().to_owning_membership);
  EXPECT_TRUE(root.path().segments.empty());
  EXPECT_FALSE(root.path().to_owning_membership);
  const Path path_of_u = u.path();
  ASSERT_EQ(path_of_u.segments.size(), 3u);
  EXPECT_EQ(std::get<NameSegment>(path_of_u.segments[0]).name, StringID("P"));
  EXPECT_EQ(std::get<std::uint32_t>(path_of_u.segments[1]), 2u);
}

TEST(Paths, NamedElementsBelowAnUnnamedStepAreIndexed) {
  Builder b;
  auto& p = b.member<Package>(b.document->root_namespace(), "P");
  auto& unnamed = b.member<Package>(p);
  auto& inner = b.member<Package>(unnamed, "inner");
  auto& leaf = b.member<PartUsage>(inner, "leaf");
  EXPECT_EQ(path_text(leaf), "P/1/1/1/1/1/1");
  EXPECT_EQ(qualified_text(leaf), "<none>");
  EXPECT_EQ(path_text(testing::membership_of(leaf)), "P/1/1/1/1/1");
}

TEST(Paths, AMembershipWithoutMemberIsAddressedByPosition) {
  Builder b;
  auto& p = b.member<Package>(b.document->root_namespace(), "P");
  (void)b.member<PartUsage>(p, "x");
  auto& empty = static_cast<Relationship&>(testing::membership_of(b.member<PartUsage>(p, "gone")));
  empty.reset_related_element(true);
  EXPECT_EQ(path_text(empty), "P/2");
  EXPECT_FALSE(empty.path().to_owning_membership);
  EXPECT_EQ(text_of(empty), "P::(anonymous OwningMembership)");
}

TEST(Paths, AliasesAreNamedByTheirOwnName) {
  Builder b;
  auto& p = b.member<Package>(b.document->root_namespace(), "P");
  auto& x = b.member<PartUsage>(p, "x");
  auto& alias = b.alias(p, x, "y");
  EXPECT_EQ(qualified_text(alias), "P::y");
  EXPECT_EQ(path_text(alias), "P::y");
  EXPECT_EQ(path_text(x), "P::x");
}

TEST(Paths, ADetachedTreeKeepsTheNamesOfItsTop) {
  Builder b;
  auto& q = b.named<Package>("Q");
  auto& x = b.member<PartUsage>(q, "x");
  auto& u = b.member<PartUsage>(q);
  EXPECT_EQ(qualified_text(x), "Q::x");
  EXPECT_EQ(path_text(x), "Q::x");
  EXPECT_EQ(path_text(u), "Q/2/1");
  EXPECT_EQ(path_text(b.named<PartUsage>()), "1");
}

TEST(Paths, ADocumentWithoutRootEndsTheWalksAtTheTop) {
  auto document = testing::empty_document();
  auto& p = document->create_element<Package>();
  p.set_declared_name(StringID("P"));
  auto& x = document->create_element<PartUsage>();
  x.set_declared_name(StringID("x"));
  (void)p.children().emplace_relationship(testing::Args{x, Types::OwningMembership});
  auto& u = document->create_element<PartUsage>();
  (void)p.children().emplace_relationship(testing::Args{u, Types::OwningMembership});
  EXPECT_EQ(qualified_text(x), "P::x");
  EXPECT_EQ(path_text(x), "P::x");
  EXPECT_EQ(path_text(u), "P/2/1");
}

TEST(PositionOf, EveryChildOfTheVisitCounts) {
  Builder b;
  auto& p = b.member<Package>(b.document->root_namespace(), "P");
  auto& x = b.member<PartUsage>(p, "x");
  auto& import = b.import(p, x);
  auto& y = b.member<PartUsage>(p, "y");
  Element& membership = testing::membership_of(y);
  EXPECT_EQ(sysml::position_of(testing::membership_of(x)), 1u);
  EXPECT_EQ(sysml::position_of(import), 2u);
  EXPECT_EQ(sysml::position_of(membership), 3u);
  // The member comes first among a membership's children; the root has no
  // parent.
  EXPECT_EQ(sysml::position_of(y), 1u);
  EXPECT_EQ(sysml::position_of(b.document->root_namespace()), 1u);
  // Implied children count too.
  auto& c = b.member<PartDefinition>(p, "C");
  (void)b.specialize(c, c, Types::Subclassification, true);
  auto& explicit_one = b.specialize(c, c, Types::Subclassification);
  EXPECT_EQ(sysml::position_of(explicit_one), 2u);
}

TEST(PositionOf, ANodeItsParentDoesNotYieldIsAContractFailure) {
  EXPECT_EXIT(
      {
        Builder b;
        auto& p = b.member<Package>(b.document->root_namespace(), "P");
        auto& stray = b.make<OwningMembership>();
        Element::take_ownership(p, stray);  // a parent, but in none of its lists
        (void)sysml::position_of(stray);
      },
      ::testing::ExitedWithCode(1), "is not among the children of its parent Package");
}

TEST(NameFormats, NameIdsHandlesKindListsAndSegments) {
  EXPECT_EQ(fmt::format("{:>9}", NameID::Regular), "  regular");
  EXPECT_EQ(fmt::format("{}", NameID::Short), "short");
  EXPECT_EQ(fmt::format("{}", static_cast<NameID>(7)), "unknown");
  EXPECT_EQ(fmt::format("{:{}}|", NameID::Short, 7), "short  |");

  EXPECT_EQ(text_of(OptionalNodeRef<Element>()), "none");

  const std::array<Types, 1> feature{Types::Feature};
  const std::array<Types, 2> two{Types::Feature, Types::Type};
  const std::span<const Types> one_kind(feature);
  EXPECT_EQ(text_of(one_kind), "[Feature]");
  EXPECT_EQ(fmt::format("{:n}", one_kind), "Feature");
  EXPECT_EQ(text_of(std::span<const Types>(two)), "[Feature, Type]");
  EXPECT_EQ(text_of(std::span<const Types>()), "[]");
  EXPECT_EQ(fmt::format("{::>8}", std::span<const Types>(two)), "[ Feature,     Type]");
  EXPECT_EQ(fmt::format("{:n:<8}|", std::span<const Types>(two)), "Feature , Type    |");
  const std::array<Types, 1> bad{static_cast<Types>(200)};
  EXPECT_EQ(text_of(std::span<const Types>(bad)), "[unknown]");
  for (const char* spec : {"{:?}", "{:s}", "{:x}"}) {
    try {
      (void)fmt::format(fmt::runtime(spec), one_kind);
      ADD_FAILURE() << spec << " was accepted";
    } catch (const fmt::format_error& e) {
      EXPECT_STREQ(e.what(), "invalid format specifier") << spec;
    }
  }

  EXPECT_EQ(text_of(PathSegment(std::uint32_t{3})), "3");
  EXPECT_EQ(text_of(PathSegment(NameSegment{StringID("my part")})), "'my part'");
  EXPECT_EQ(text_of(PathSegment(NameSegment{StringID("")})), "''");
  EXPECT_EQ(text_of(NameSegment{StringID("a\nb")}), "'a\\nb'");
}

TEST(NameFormats, AValuelessSegmentRaisesBadVariantAccess) {
  struct Throws {
    operator NameSegment() const { throw std::runtime_error("no segment"); }  // NOLINT
  };
  PathSegment segment(std::uint32_t{1});
  EXPECT_THROW(segment.emplace<NameSegment>(Throws{}), std::runtime_error);
  ASSERT_TRUE(segment.valueless_by_exception());
  EXPECT_THROW((void)text_of(segment), std::bad_variant_access);
}

}  // namespace
}  // namespace vorlan::sysml
