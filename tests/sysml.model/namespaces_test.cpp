// Namespaces: the body and prefix lists, the member-name index (first
// bearer wins, the next bearer takes over when the holder goes), renames,
// visits, owners and the import stream.

#include <gtest/gtest.h>

#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::Names;

const Element* indexed(const Namespace& ns, std::string_view name) { return ns.find_member(StringID(name)); }

TEST(NameIndex, TheFirstBearerKeepsTheNameAndTheNextOneTakesOver) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& first = b.member<Classifier>(p, "a");
  auto& second = b.member<Classifier>(p, "a");
  Element* first_m = first.parent_element();
  Element* second_m = second.parent_element();
  EXPECT_EQ(indexed(p, "a"), first_m);
  // Detaching the second leaves the entry.
  (void)p.children().remove_relationship(*second_m, true);
  EXPECT_EQ(indexed(p, "a"), first_m);
  b.own(p, second);
  second_m = second.parent_element();
  // Detaching the holder hands the name to the next bearer: it still
  // resolves while anyone bears it.
  (void)p.children().remove_relationship(*first_m);
  EXPECT_EQ(indexed(p, "a"), second_m);
  (void)p.children().remove_relationship(*second_m);
  EXPECT_EQ(indexed(p, "a"), nullptr);
}

TEST(NameIndex, RenamesFollowTheMembers) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& x = b.member<Classifier>(p, "x");
  auto& y = b.member<Classifier>(p, "y");
  // A name taken by another member stays with it.
  x.set_declared_name(StringID("y"));
  EXPECT_EQ(indexed(p, "x"), nullptr);
  EXPECT_EQ(indexed(p, "y"), y.parent_element());
  // The holder renamed away: the other bearer takes the name over.
  y.set_declared_name(StringID("z"));
  EXPECT_EQ(indexed(p, "y"), x.parent_element());
  EXPECT_EQ(indexed(p, "z"), y.parent_element());
  // The same membership's other name still bears the key.
  auto& w = b.member<Classifier>(p, "w");
  w.set_declared_short_name(StringID("w"));
  w.set_declared_name(StringID("v"));
  EXPECT_EQ(indexed(p, "w"), w.parent_element());
  EXPECT_EQ(indexed(p, "v"), w.parent_element());
}

TEST(NameIndex, ShortNamesShareTheKeySpaceAndAliasesCarryTheirOwnNames) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& a = b.member<Classifier>(p, "a");
  auto& c = b.member<Classifier>(p, "c");
  c.set_declared_short_name(StringID("a"));
  EXPECT_EQ(indexed(p, "a"), a.parent_element());
  Membership& alias = b.alias(p, a, "alias");
  EXPECT_EQ(indexed(p, "alias"), &alias);
  alias.set_declared_name(StringID("renamed"));
  EXPECT_EQ(indexed(p, "alias"), nullptr);
  EXPECT_EQ(indexed(p, "renamed"), &alias);
}

TEST(NameIndex, UnnamedMembersMakeNoIndexAndResetReturnsIt) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& unnamed = b.member<Classifier>(p);
  EXPECT_EQ(p.name_index(), nullptr);
  (void)p.children().remove_relationship(*unnamed.parent_element());
  EXPECT_EQ(p.name_index(), nullptr);
  (void)b.member<Classifier>(p, "n");
  ASSERT_NE(p.name_index(), nullptr);
  const std::size_t maps = b.document->member_name_map_count();
  b.release(p);
  EXPECT_EQ(b.document->member_name_map_count(), maps - 1);
}

TEST(NameIndex, ClearingALargeNamespaceWithCollisionsKeepsEveryName) {
  Builder b;
  auto& p = b.named<Package>("P");
  std::vector<Element*> memberships;
  for (int i = 0; i < 200; ++i) {
    memberships.push_back(b.member<Classifier>(p, i % 2 == 0 ? "even" : "odd").parent_element());
  }
  for (std::size_t i = 0; i + 2 < memberships.size(); ++i) {
    (void)p.children().remove_relationship(*memberships[i]);
    // The next bearer of the name holds it.
    EXPECT_EQ(indexed(p, i % 2 == 0 ? "even" : "odd"), memberships[i + 2]);
  }
}

class StopOnFirst final : public AstNodeVisitor<Element> {
 public:
  std::vector<Element*> seen;

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    seen.push_back(nodes.front());
    return VisitAction::Stop;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }
};

TEST(Namespaces, VisitChildrenStopsOnAPrefixBeforeTheBody) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& meta = b.named<MetadataFeature>("m");
  (void)p.prefixes().emplace_relationship(testing::Args{meta, Types::OwningMembership});
  (void)b.member<Classifier>(p, "body");
  StopOnFirst visitor;
  EXPECT_EQ(p.visit_children(visitor), VisitAction::Stop);
  ASSERT_EQ(visitor.seen.size(), 1u);
  EXPECT_EQ(visitor.seen[0], meta.parent_element());
}

TEST(Namespaces, OwnersAndSelectors) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& c = b.member<Classifier>(p, "C");
  auto& f = b.feature<Feature>(c, "f");
  EXPECT_EQ(c.owner(), &p);
  EXPECT_EQ(c.owning_namespace(), &p);
  EXPECT_EQ(f.owner(), &c);
  EXPECT_EQ(f.owning_namespace(), &c);
  EXPECT_EQ(p.owner(), nullptr);
  EXPECT_EQ(testing::names_of(collect(p.owned_members())), (Names{"C"}));
  EXPECT_EQ(collect_relationships(p.owned_memberships()).size(), 1u);
  EXPECT_EQ(p.memberships().mode, 0x10000u);
  EXPECT_EQ(c.memberships().mode, 0x10100u);
  // A relationship's owned relationships: none for an owning membership.
  EXPECT_EQ(c.parent_element()->owned_relationships().mode, 6u);
  EXPECT_EQ(collect(c.parent_element()->owned_relationships()).size(), 0u);
}

TEST(Namespaces, ElementSelectorsFindDocumentationCommentsAndMetadata) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& doc = b.member<Documentation>(p);
  auto& comment = b.member<Comment>(p);
  auto& text = b.member<TextualRepresentation>(p);
  auto& meta = b.named<MetadataFeature>("m");
  (void)p.prefixes().emplace_relationship(testing::Args{meta, Types::OwningMembership});
  (void)b.member<Classifier>(p, "C");
  EXPECT_EQ(collect(p.documentation()), (std::vector<const Documentation*>{&doc}));
  EXPECT_EQ(collect(p.comments()), (std::vector<const Comment*>{&doc, &comment}));
  EXPECT_EQ(collect(p.textual_representations()), (std::vector<const TextualRepresentation*>{&text}));
  EXPECT_EQ(collect(p.metadata()), (std::vector<const Element*>{&meta}));
  EXPECT_EQ(collect(p.owned_elements()).size(), 5u);
}

TEST(Namespaces, RuntimeRowsSkipTheHooks) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& m = b.make<OwningMembership>();
  auto& c = b.named<Classifier>("C");
  auto rows = p.runtime_children();
  rows.runtime_push_back(m, c);
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(p.name_index(), nullptr);  // no hook ran
  EXPECT_EQ(c.parent_element(), nullptr);
  auto& d = b.named<Classifier>("D");
  EXPECT_EQ(rows.replace_element(m, d), &c);
  EXPECT_EQ(rows.snapshot().elements[0], &d);
  EXPECT_EQ(rows.remove_at(5), nullptr);
  EXPECT_EQ(rows.remove_relationship(m), &d);
  EXPECT_EQ(rows.size(), 0u);
}

TEST(Imports, StreamVisitsEachTargetOnceAndFollowsVisibility) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& p = b.member<Package>(root, "P");
  auto& q = b.member<Package>(root, "Q");
  auto& r = b.member<Package>(root, "R");
  // P imports Q twice (a private import is followed from the start) and R.
  b.import(p, q);
  b.import(p, q, VisibilityKind::Public);
  b.import(p, r, VisibilityKind::Public);
  // Q imports R privately and P back (a cycle).
  b.import(q, r);
  b.import(q, p, VisibilityKind::Public);
  std::vector<const Element*> seen;
  Namespace::ImportStream stream(p);
  while (const auto entry = stream.next()) seen.push_back(entry->node.target);
  EXPECT_EQ(seen, (std::vector<const Element*>{&q, &r}));
}

TEST(Imports, ImportAllYieldsPrivateMembersAnOrdinaryImportOnlyPublicOnes) {
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all);
    Builder b;
    auto& root = b.named<Package>("Root");
    auto& lib = b.member<Package>(root, "Lib");
    auto& pub = b.member<Classifier>(lib, "pub");
    auto& priv = b.member<Classifier>(lib, "priv");
    (void)static_cast<Relationship*>(priv.parent_element())->set_visibility(VisibilityKind::Private);
    (void)pub;
    auto& user = b.member<Package>(root, "User");
    b.import(user, lib, std::nullopt, false, all);
    EXPECT_EQ(testing::names_of(collect(user.imported_memberships())),
              all ? (Names{"pub", "priv"}) : (Names{"pub"}));
  }
}

TEST(Imports, AFilteredImportYieldsTheFilteredNamespaceUnderItsConditions) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& lib = b.member<Package>(root, "Lib");
  (void)b.member<Classifier>(lib, "A");
  auto& user = b.member<Package>(root, "User");
  auto& filter_package = static_cast<Package&>(*user.children().emplace_filter_package_import().element);
  b.import(filter_package, lib, VisibilityKind::Public);
  auto& condition = b.named<Expression>();
  (void)filter_package.children().emplace_relationship(testing::Args{condition, Types::ElementFilterMembership});
  Namespace::ImportStream stream(user, Namespace::ImportStream::collect_filters);
  std::vector<const Element*> targets;
  std::vector<std::size_t> conditions;
  while (const auto entry = stream.next()) {
    targets.push_back(entry->node.target);
    conditions.push_back(entry->filters.size());
    if (!entry->filters.empty()) EXPECT_EQ(entry->filters[0], &condition);
  }
  EXPECT_EQ(targets, (std::vector<const Element*>{&lib}));
  EXPECT_EQ(conditions, (std::vector<std::size_t>{1}));
  // Without the option no condition is gathered.
  Namespace::ImportStream plain(user);
  const auto entry = plain.next();
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->filters.empty());
}

TEST(Imports, AViewInheritsTheFilterConditionsOfItsSupertypesThatAreNotPrivate) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& lib = b.member<Package>(root, "Lib");
  auto& def = b.member<ViewDefinition>(root, "VD");
  auto& inherited = b.named<Expression>();
  auto& hidden = b.named<Expression>();
  (void)def.children().emplace_relationship(testing::Args{inherited, Types::ElementFilterMembership});
  auto& private_filter = *def.children().emplace_relationship(testing::Args{hidden, Types::ElementFilterMembership}).relationship;
  (void)static_cast<Relationship&>(private_filter).set_visibility(VisibilityKind::Private);
  auto& view = b.member<ViewUsage>(root, "v");
  b.specialize(view, def, Types::FeatureTyping);
  auto& own = b.named<Expression>();
  (void)view.children().emplace_relationship(testing::Args{own, Types::ElementFilterMembership});
  b.import(view, lib, std::nullopt, false, false, Types::NamespaceExpose);
  Namespace::ImportStream stream(view, Namespace::ImportStream::exposes_only | Namespace::ImportStream::collect_filters);
  const auto entry = stream.next();
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->node.target, &lib);
  EXPECT_EQ(std::vector<Element*>(entry->filters.begin(), entry->filters.end()),
            (std::vector<Element*>{&own, &inherited}));
}

TEST(Imports, RecursiveImportsDescendIntoNestedNamespaces) {
  Builder b;
  auto& root = b.named<Package>("Root");
  auto& lib = b.member<Package>(root, "Lib");
  auto& inner = b.member<Package>(lib, "Inner");
  (void)b.member<Classifier>(inner, "Deep");
  (void)b.member<Classifier>(lib, "Top");
  auto& user = b.member<Package>(root, "User");
  b.import(user, lib, std::nullopt, true);
  EXPECT_EQ(testing::names_of(collect(user.imported_memberships())), (Names{"Inner", "Top", "Deep"}));
  // A recursive import of a membership whose member is no namespace
  // yields the membership and descends nowhere.
  auto& other = b.member<Package>(root, "Other");
  b.import(other, *b.member<Classifier>(lib, "Leaf").parent_element(), std::nullopt, true, false,
           Types::MembershipImport);
  EXPECT_EQ(testing::names_of(collect(other.imported_memberships())), (Names{"Leaf"}));
}

}  // namespace
}  // namespace vorlan::sysml
