// Setting and resetting references: a round trip over every
// reference-carrying kind, the edge cases of applying and of resetting as
// two tables, and the refusals that end the process.

#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "model_builder.hpp"
#include "sysml.model/generated/reference_rules.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/references.hpp"
#include "sysml.model/runtime_util.hpp"

namespace vorlan::sysml {
namespace {

using testing::Args;
using testing::Builder;

ReferenceContext at(RelationshipEnd end, std::optional<std::uint32_t> index = std::nullopt) {
  return ReferenceContext{index, ReferenceInfo{end, NameID::Regular, false}};
}
const ReferenceContext target = at(RelationshipEnd::Target);

std::string text(const ReferenceResult& r) { return r ? fmt::format("ok {}", r->element) : fmt::format("{}", r.error()); }
std::string text(const ResetReferenceResult& r) { return r ? std::string("ok") : fmt::format("{}", r.error()); }

// A relationship of class T owned by `ns` through an owning membership: no
// type owns it, so it keeps both ends itself.
template <typename T>
T& member_relationship(Builder& b, Namespace& ns) {
  auto& relationship = b.make<T>();
  (void)b.own(ns, relationship);
  return relationship;
}

// -- The round trip --------------------------------------------------------------------

// One relationship of a reference-carrying kind, placed where it keeps its
// end in an owner's row when it can, with a referent that fits.
struct Placed {
  Relationship* relationship = nullptr;
  Element* referent = nullptr;
  Element* owner = nullptr;  // the owner whose row pairs it, or none
  OwnerList list = OwnerList::Children;
};

Placed place(Builder& b, Types kind) {
  auto in_row = [&](Element& owner, OwnerList list) {
    auto rows = b.adapter(owner, list);
    auto pair = rows.emplace_relationship(Args{*relationship_target_placeholder(kind), kind, Ownership::Referenced});
    return Placed{static_cast<Relationship*>(pair.relationship), nullptr, &owner, list};
  };
  auto& ns = b.named<Package>("P");
  auto& feature = b.member<Feature>(ns, "f");
  auto& classifier = b.member<Classifier>(ns, "C");
  Placed p;
  switch (reference_rules(kind).path) {
    case ReferencePath::Membership:
      p = in_row(ns, OwnerList::Children);
      p.referent = &feature;
      break;
    case ReferencePath::NamespaceImport:
      p = in_row(ns, OwnerList::Children);
      p.referent = &b.named<Package>("Q");
      break;
    case ReferencePath::MembershipImport:
      p = in_row(ns, OwnerList::Children);
      p.referent = feature.parent_element();
      break;
    case ReferencePath::Annotation:
      p = in_row(b.member<Comment>(ns), OwnerList::About);
      p.referent = &classifier;
      break;
    case ReferencePath::Dependency:
      p.relationship = &b.make<Dependency>();
      p.referent = &classifier;
      break;
    case ReferencePath::DeclaredTarget:
    case ReferencePath::TypeRelationship: {
      const bool on_port = kind == Types::ConjugatedPortTyping || kind == Types::PortConjugation;
      Element& owner = kind == Types::ConjugatedPortTyping ? b.member<PortUsage>(ns, "u")
                       : kind == Types::PortConjugation    ? b.member<ConjugatedPortDefinition>(ns, "~D")
                       : is_valid_relationship_source(kind, Types::Feature) ? b.member<Feature>(ns, "g")
                                                                            : static_cast<Element&>(classifier);
      p = in_row(owner, kind_sets::heritage.contains(kind) ? OwnerList::Heritage : OwnerList::TypeRelationships);
      const Types wanted = relationship_target_types(kind).front();
      p.referent = on_port                       ? &b.member<PortDefinition>(ns, "D")
                   : is_subtype_kind(wanted, Types::Feature) ? static_cast<Element*>(&b.member<Feature>(ns, "h"))
                                                             : &classifier;
      break;
    }
    case ReferencePath::None:
      ADD_FAILURE() << fmt::format("{} carries no reference", kind);
  }
  return p;
}

// The element the owner's row pairs with the relationship.
Element* row_element(Builder& b, const Placed& p) {
  auto& rows = b.list(*p.owner, p.list);
  return rows.elements()[*rows.find_relationship(*p.relationship)];
}

TEST(References, ApplyThenResetOverEveryReferenceCarryingKindLeavesPlaceholders) {
  for (const Types kind : reference_relationship_kinds()) {
    SCOPED_TRACE(fmt::format("{}", kind));
    Builder b;
    const Placed p = place(b, kind);
    const auto applied = apply_reference_to(*p.relationship, *p.referent, target, false);
    ASSERT_TRUE(applied) << text(applied);
    Element* const stored = applied->element.get();
    if (p.owner != nullptr) {
      EXPECT_EQ(row_element(b, p), stored);
      EXPECT_EQ(p.relationship->target(), stored) << "the row and the relationship's own end agree";
    } else {
      EXPECT_EQ(p.relationship->target(), stored);
    }
    const auto reset = reset_reference(*p.relationship, *stored);
    ASSERT_TRUE(reset) << text(reset);
    if (p.owner != nullptr) {
      EXPECT_TRUE(is_placeholder(*row_element(b, p)));
      EXPECT_EQ(p.relationship->target(), row_element(b, p));
    } else {
      EXPECT_EQ(p.relationship->target(), nullptr) << "a dependency row is removed";
    }
  }
  EXPECT_EQ(reference_relationship_kinds().size(), 24U);
  EXPECT_TRUE(placeholder_document_is_pristine());
}

TEST(References, MemberTypeRelationshipsRoundTripOnBothEnds) {
  for (const Types kind : reference_relationship_kinds()) {
    if (reference_rules(kind).path != ReferencePath::TypeRelationship) continue;
    SCOPED_TRACE(fmt::format("{}", kind));
    Builder b;
    auto& ns = b.named<Package>("P");
    auto& relationship = static_cast<detail::TypeRelationship&>(b.make(kind));
    (void)b.own(ns, relationship);
    const auto& rules = reference_rules(kind);
    for (const auto [end, end_type] : {std::pair{RelationshipEnd::Source, rules.source_end},
                                       std::pair{RelationshipEnd::Target, rules.target_end}}) {
      Element& referent = b.named(is_subtype_kind(end_type, Types::Feature) ? Types::Feature : Types::Classifier);
      (void)b.own(ns, referent);
      ASSERT_TRUE(apply_reference_to(relationship, referent, at(end), false));
      EXPECT_EQ(relationship.end(end), &referent);
      ASSERT_TRUE(reset_reference(relationship, referent));
      EXPECT_TRUE(is_placeholder(*relationship.end(end)));
    }
  }
  EXPECT_TRUE(placeholder_document_is_pristine());
}

// -- Applying ---------------------------------------------------------------------------

struct ApplyCase {
  const char* name;
  // Applies and answers the result text; `expect` may use the builder's
  // elements through `b`, so both are computed by the case.
  std::function<std::pair<std::string, std::string>(Builder& b)> run;
};

TEST(References, ApplyEdgeCases) {
  const std::vector<ApplyCase> cases{
      {"a member specialisation's target given a package",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& s = member_relationship<Specialization>(b, p);
         return std::pair{text(apply_reference_to(s, p, target, false)),
                          fmt::format("Expected Type element but found Package ({})", p)};
       }},
      {"the source of a member featuring given a classifier reports the source's class",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         auto& r = member_relationship<TypeFeaturing>(b, p);
         return std::pair{text(apply_reference_to(r, c, at(RelationshipEnd::Source), false)),
                          fmt::format("Expected Feature element but found Classifier ({})", c)};
       }},
      {"a placeholder is overwritten, the same element again is already set",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         auto& s = member_relationship<Specialization>(b, p);
         (void)static_cast<detail::TypeRelationship&>(s).try_set(RelationshipEnd::Target, *placeholder_type_reference());
         EXPECT_TRUE(apply_reference_to(s, c, target, false));
         return std::pair{text(apply_reference_to(s, c, target, false)),
                          fmt::format("Cannot set reference to {0}, reference is already set to {0}", c)};
       }},
      {"an alias given for a typing stands for its member",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         auto& alias = b.alias(p, c, "A");
         auto& x = b.member<Feature>(p, "x");
         auto& typing = b.specialize(x, *placeholder_type_reference(), Types::FeatureTyping);
         return std::pair{text(apply_reference_to(static_cast<Relationship&>(typing), alias, target, false)),
                          fmt::format("ok {}", c)};
       }},
      {"an empty membership given for a typing is tested itself",
       [](Builder& b) {
         auto& m = b.make<Membership>();
         auto& x = b.named<Feature>("x");
         auto& typing = b.specialize(x, *placeholder_type_reference(), Types::FeatureTyping);
         return std::pair{text(apply_reference_to(static_cast<Relationship&>(typing), m, target, false)),
                          fmt::format("Expected Type element but found Membership ({})", m)};
       }},
      {"a membership import keeps the membership, a namespace import its package",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& q = b.member<Package>(p, "Q");
         auto& mi = b.import(p, *placeholder_membership_reference(), std::nullopt, false, false, Types::MembershipImport);
         auto& ni = b.import(p, *placeholder_namespace_reference());
         const auto membership = text(apply_reference_to(mi, *q.parent_element(), target, false));
         return std::pair{membership + " / " + text(apply_reference_to(ni, *q.parent_element(), target, false)),
                          fmt::format("ok {} / ok {}", *q.parent_element(), q)};
       }},
      {"relationships without owner store the referent in their own end",
       [](Builder& b) {
         std::string got;
         std::string want;
         for (const auto [kind, referent_kind] : {std::pair{Types::Membership, Types::Feature},
                                                  std::pair{Types::NamespaceImport, Types::Package},
                                                  std::pair{Types::FeatureChaining, Types::Feature},
                                                  std::pair{Types::Unioning, Types::Classifier}}) {
           auto& r = static_cast<Relationship&>(b.make(kind));
           Element& referent = b.named(referent_kind, "x");
           got += text(apply_reference_to(r, referent, target, false));
           got += r.target() == &referent ? " stored; " : " lost; ";
           want += fmt::format("ok {} stored; ", referent);
         }
         return std::pair{got, want};
       }},
      {"an annotation owned by what it annotates holds no reference",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& a = b.make<Annotation>();
         auto& q = b.named<Package>("Q");
         Element::take_ownership(p, a);
         auto r = apply_reference_to(a, q, target, true);
         return std::pair{text(r), fmt::format("Cannot set reference to {}, {} holds no reference there", q, a)};
       }},
      {"an owning membership holds no reference",
       [](Builder& b) {
         auto& m = b.make<OwningMembership>();
         auto& f = b.named<Feature>("f");
         return std::pair{text(apply_reference_to(m, f, target, false)),
                          fmt::format("Cannot set reference to {}, {} holds no reference there", f, m)};
       }},
      {"a declared subsetting already set keeps its row",
       [](Builder& b) {
         auto& x = b.named<Feature>("x");
         auto& f = b.named<Feature>("f");
         auto& g = b.named<Feature>("g");
         auto& s = b.specialize(x, f, Types::Subsetting);
         const auto r = text(apply_reference_to(static_cast<Relationship&>(s), g, at(RelationshipEnd::Target, 0), false));
         const bool kept = b.list(x, OwnerList::Heritage).elements()[0] == &f &&
                           static_cast<Relationship&>(s).target() == &f;
         return std::pair{r + (kept ? " kept" : " changed"),
                          fmt::format("Cannot set reference to {}, reference is already set to {} kept", g, f)};
       }},
      {"a declared port typing given a port definition stores its conjugate",
       [](Builder& b) {
         auto& u = b.named<PortUsage>("u");
         auto& d = b.named<PortDefinition>("D");
         auto& typing = b.specialize(u, *placeholder_conjugated_port_definition_reference(), Types::ConjugatedPortTyping);
         return std::pair{text(apply_reference_to(static_cast<Relationship&>(typing), d, target, false)),
                          fmt::format("ok {}", *d.conjugated_port_definition())};
       }},
      {"a declared port typing given a port definition without conjugate",
       [](Builder& b) {
         auto& u = b.named<PortUsage>("u");
         auto& d = b.named<PortDefinition>("D");
         d.conjugated_port_definition_member().remove_member_element();
         auto& typing = b.specialize(u, *placeholder_conjugated_port_definition_reference(), Types::ConjugatedPortTyping);
         return std::pair{text(apply_reference_to(static_cast<Relationship&>(typing), d, target, false)),
                          fmt::format("Expected ConjugatedPortDefinition element but found PortDefinition ({})", d)};
       }},
      {"an assignment's referent takes features only, a metadata access anything",
       [](Builder& b) {
         auto& q = b.named<Package>("Q");
         auto& assignment = b.named<AssignmentActionUsage>("a");
         (void)assignment.referent_member().set_member_element(static_cast<Feature&>(*placeholder_feature_reference()));
         auto& access = b.named<MetadataAccessExpression>("m");
         (void)access.referenced_element_member().set_member_element(*placeholder_feature_reference());
         const auto refused = text(apply_reference_to(*assignment.referent_member().membership(), q, target, false));
         const auto taken = text(apply_reference_to(*access.referenced_element_member().membership(), q, target, false));
         return std::pair{refused + " / " + taken,
                          fmt::format("Expected Feature element but found Package ({0}) / ok {0}", q)};
       }},
      {"two applications to a dependency append two suppliers",
       [](Builder& b) {
         auto& d = b.make<Dependency>();
         auto& q = b.named<Package>("Q");
         (void)apply_reference_to(d, q, target, false);
         (void)apply_reference_to(d, q, target, false);
         return std::pair{fmt::format("{} {}", d.suppliers().size(), d.clients().size()), std::string("2 0")};
       }},
      {"a wrong index hint finds the row anyway",
       [](Builder& b) {
         auto& c = b.named<Classifier>("C");
         auto& g1 = b.named<Classifier>("G1");
         auto& s1 = b.specialize(c, *placeholder_type_reference());
         auto& s2 = b.specialize(c, *placeholder_type_reference());
         const auto r1 = text(apply_reference_to(static_cast<Relationship&>(s2), g1, at(RelationshipEnd::Target, 0), false));
         const auto r2 = text(apply_reference_to(static_cast<Relationship&>(s1), g1, at(RelationshipEnd::Target, 7), false));
         const auto& rows = b.list(c, OwnerList::Heritage);
         return std::pair{fmt::format("{} {} {}", r1, r2, rows.elements()[0] == &g1 && rows.elements()[1] == &g1),
                          fmt::format("ok {0} ok {0} true", g1)};
       }},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Builder b;
    const auto [got, want] = c.run(b);
    EXPECT_EQ(got, want);
  }
  EXPECT_TRUE(placeholder_document_is_pristine());
}

TEST(References, ChainingRefusesClassifierAndMixedEnds) {
  Builder b;
  auto& p = b.named<Package>("P");
  auto& sub = member_relationship<Subclassification>(b, p);
  auto& chain = b.named<Feature>();
  const auto refused = apply_member_relationship_chaining_to(sub, chain, ReferenceInfo{RelationshipEnd::Target});
  ASSERT_FALSE(refused);
  EXPECT_EQ(fmt::format("{}", refused.error()), "Subclassification::target cannot be chained");
  auto& subsetting = member_relationship<Subsetting>(b, p);
  const auto chained = apply_member_relationship_chaining_to(subsetting, chain, ReferenceInfo{RelationshipEnd::Target});
  ASSERT_TRUE(chained);
  EXPECT_EQ(subsetting.target(), &chain);
  EXPECT_EQ(chain.parent_element(), &subsetting);
}

// -- Resetting -------------------------------------------------------------------------

TEST(References, ResetEdgeCases) {
  const std::vector<ApplyCase> cases{
      {"a member typing holding the element at both ends resets the source only",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& c = b.member<Classifier>(p, "C");
         auto& t = static_cast<detail::TypeRelationship&>(b.make(Types::FeatureTyping));
         (void)b.own(p, t);
         (void)t.try_set(RelationshipEnd::Source, c);
         (void)t.try_set(RelationshipEnd::Target, c);
         const auto r = text(reset_reference(t, c));
         return std::pair{fmt::format("{} {} {}", r, is_placeholder(*t.end(RelationshipEnd::Source)),
                                      t.end(RelationshipEnd::Target) == &c),
                          std::string("ok true true")};
       }},
      {"a membership with an empty member, and with another",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& e = b.member<Feature>(p, "e");
         auto& x = b.member<Feature>(p, "x");
         auto& empty = b.make<Membership>();
         auto& other = b.alias(p, x, "A");
         return std::pair{text(reset_reference(empty, e)) + " / " + text(reset_reference(other, e)),
                          fmt::format("No matching reference to reset: {0} / Cannot reset reference {1}, expected {0}",
                                      e, x)};
       }},
      {"a dependency holding the element at both ends loses the client",
       [](Builder& b) {
         auto& d = b.make<Dependency>();
         auto& q = b.named<Package>("Q");
         (void)apply_reference_to(d, q, at(RelationshipEnd::Source), false);
         (void)apply_reference_to(d, q, target, false);
         const auto r = text(reset_reference(d, q));
         return std::pair{fmt::format("{} {} {}", r, d.clients().size(), d.suppliers().size()),
                          std::string("ok 0 1")};
       }},
      {"a declared subclassification is reset in its row and its end",
       [](Builder& b) {
         auto& c = b.named<Classifier>("C");
         auto& g = b.named<Classifier>("G");
         auto& s = static_cast<Relationship&>(b.specialize(c, g, Types::Subclassification));
         const auto r = text(reset_reference(s, g));
         const auto& rows = b.list(c, OwnerList::Heritage);
         return std::pair{fmt::format("{} {} {}", r, is_placeholder(*rows.elements()[0]), s.target() == rows.elements()[0]),
                          std::string("ok true true")};
       }},
      {"an import and a chaining without owner reset their own end",
       [](Builder& b) {
         auto& i = b.make<NamespaceImport>();
         auto& q = b.named<Package>("Q");
         auto& c = b.make<Intersecting>();
         auto& k = b.named<Classifier>("K");
         (void)apply_reference_to(i, q, target, false);
         (void)apply_reference_to(c, k, target, false);
         const auto r = text(reset_reference(i, q)) + " " + text(reset_reference(c, k));
         return std::pair{fmt::format("{} {} {}", r, is_placeholder(*i.import_target()), is_placeholder(*c.target())),
                          std::string("ok ok true true")};
       }},
      {"an annotation without annotating parent has nothing to reset",
       [](Builder& b) {
         auto& a = b.make<Annotation>();
         auto& q = b.named<Package>("Q");
         return std::pair{text(reset_reference(a, q)), fmt::format("No matching reference to reset: {}", q)};
       }},
      {"a repeated reset names the placeholder on row paths, nothing on end paths",
       [](Builder& b) {
         auto& p = b.named<Package>("P");
         auto& f = b.member<Feature>(p, "f");
         auto& alias = b.alias(p, f, "A");
         auto& t = static_cast<detail::TypeRelationship&>(b.make(Types::Subsetting));
         (void)b.own(p, t);
         (void)t.try_set(RelationshipEnd::Target, f);
         (void)reset_reference(alias, f);
         (void)reset_reference(t, f);
         return std::pair{text(reset_reference(alias, f)) + " / " + text(reset_reference(t, f)),
                          fmt::format("Cannot reset reference {}, expected {} / No matching reference to reset: {}",
                                      *alias.member_element(), f, f)};
       }},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Builder b;
    const auto [got, want] = c.run(b);
    EXPECT_EQ(got, want);
  }
  EXPECT_TRUE(placeholder_document_is_pristine());
}

// -- Refusals ----------------------------------------------------------------------------

TEST(References, InconsistentModelsEndTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Builder b;
        auto& c = b.named<Classifier>("C");
        auto& g = b.named<Classifier>("G");
        auto& s = b.make<Specialization>();
        Element::take_ownership(c, s);  // owned by the type, missing from its heritage
        (void)apply_reference_to(s, g, target, false);
      },
      "Internal error: referencing relationship Specialization is not in its parent's heritage container!");
  EXPECT_DEATH(
      {
        Builder b;
        auto& c = b.named<Classifier>("C");
        auto& g = b.named<Classifier>("G");
        auto& s = static_cast<detail::TypeRelationship&>(b.specialize(c, g));
        (void)apply_member_relationship_reference_to(s, g, ReferenceInfo{RelationshipEnd::Target}, false);
      },
      "Expected a member relationship, not a declaration relationship");
}

}  // namespace
}  // namespace vorlan::sysml
