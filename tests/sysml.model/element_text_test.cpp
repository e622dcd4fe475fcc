// The readable location text of elements: what "{}" prints for an element,
// an element handle and an empty handle.

#include <memory_resource>

#include <gtest/gtest.h>

#include "naming_support.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::text_of;

TEST(ElementText, TheTextsOfEveryPlace) {
  Builder b;
  auto& p = b.member<Package>(b.document->root_namespace(), "P");
  auto& x = b.member<PartUsage>(p, "x");
  auto& anonymous = b.member<PartUsage>(p);
  auto& spaced = b.member<PartUsage>(p, "my part");
  auto& q = b.named<Package>("Q");
  auto& in_q = b.member<PartUsage>(q, "x");
  auto& orphan = b.named<PartUsage>("x");
  auto& unnamed_orphan = b.named<PartUsage>();
  auto& orphan_membership = testing::detached_membership(b, b.named<PartUsage>("x"));

  const struct {
    const Element* element;
    const char* text;
  } rows[] = {
      {&x, "P::x"},
      {&anonymous, "P::(anonymous PartUsage)"},
      {&testing::membership_of(x), "P::x/owningMembership"},
      {&testing::membership_of(anonymous), "P::(anonymous PartUsage)/owningMembership"},
      {&spaced, "P::'my part'"},
      {&in_q, "(orphan Q)::x"},
      {&orphan, "(orphan x)"},
      {&unnamed_orphan, "(orphan PartUsage)"},
      {&orphan_membership, "(orphan x/owningMembership)"},
      {&b.document->root_namespace(), "(root Namespace)"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(text_of(*row.element), row.text);
    EXPECT_EQ(element_path_string(*row.element), row.text);
  }
}

TEST(ElementText, LabelsQuotingAndMemberships) {
  Builder b;
  auto& p = b.member<Package>(b.document->root_namespace(), "P");
  auto& short_only = b.member<PartUsage>(p);
  short_only.set_declared_short_name(StringID("s"));
  EXPECT_EQ(text_of(short_only), "P::s");
  // Quoted, never escaped.
  EXPECT_EQ(text_of(b.member<PartUsage>(p, "it's")), "P::'it's'");
  // A detached owning membership's tree: its group names the member.
  auto& member = b.named<Package>("M");
  auto& detached = testing::detached_membership(b, member);
  EXPECT_EQ(text_of(b.member<PartUsage>(member, "y")), "(orphan M)::y");
  EXPECT_EQ(text_of(detached), "(orphan M/owningMembership)");
  // The group of a detached top without names is its kind; its label is raw.
  auto& unnamed_top = b.named<Package>();
  EXPECT_EQ(text_of(b.member<PartUsage>(unnamed_top, "z")), "(orphan Package)::z");
  auto& odd_top = b.named<Package>("odd top");
  EXPECT_EQ(text_of(b.member<PartUsage>(odd_top)), "(orphan odd top)::(anonymous PartUsage)");
  // A relationship an element owns directly names its owner as its step.
  auto& c = b.member<PartDefinition>(p, "C");
  EXPECT_EQ(text_of(b.specialize(c, c, Types::Subclassification)), "P::C::(anonymous Subclassification)");
}

TEST(ElementText, HandlesAndTheStringForms) {
  Builder b;
  auto& x = b.member<PartUsage>(b.member<Package>(b.document->root_namespace(), "P"), "x");
  EXPECT_EQ(text_of(OptionalNodeRef<Element>()), "none");
  EXPECT_EQ(text_of(OptionalNodeRef<Element>(&x)), "P::x");
  EXPECT_EQ(text_of(OptionalNodeRef<const Element>(&x)), "P::x");
  EXPECT_EQ(text_of(NodeRef<Element>(x)), "P::x");
  EXPECT_EQ(fmt::format("[{}] {}", x, static_cast<const Element&>(x)), "[P::x] P::x");
  std::pmr::monotonic_buffer_resource arena;
  EXPECT_EQ(std::string_view(element_path_string(x, &arena)), "P::x");
  std::string out;
  format_element_path_to(std::back_inserter(out), x);
  EXPECT_EQ(out, "P::x");
}

TEST(ElementText, LongTextsLeaveTheInlineBuffer) {
  Builder b;
  const std::string long_name(600, 'n');
  auto& p = b.member<Package>(b.document->root_namespace(), long_name);
  EXPECT_EQ(text_of(b.member<PartUsage>(p, "x")), long_name + "::x");
}

TEST(ElementText, ADocumentWithoutRootReadsAsADetachedTree) {
  auto document = testing::empty_document();
  auto& p = document->create_element<Package>();
  p.set_declared_name(StringID("P"));
  auto& membership = document->create_element<OwningMembership>();
  Element::take_ownership(p, membership);
  auto& x = document->create_element<PartUsage>();
  x.set_declared_name(StringID("x"));
  membership.set_related_element(NodeRef<Element>(x), RelatedElementOptions::owning());
  EXPECT_EQ(text_of(x), "(orphan P)::x");
  EXPECT_EQ(text_of(p), "(orphan P)");
}

}  // namespace
}  // namespace vorlan::sysml
