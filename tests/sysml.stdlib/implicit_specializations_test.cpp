// The (kind, role) table of implicit supertypes, its names, the checked
// twins for outside integers, and the specialisation relation among the
// supertypes as a strict partial order with its telling rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sysml.model/kind_set.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.stdlib/implicit_specializations.hpp"

namespace vorlan::sysml::stdlib {
namespace {

using ISK = ImplicitSpecializationKind;
using IS = ImplicitSupertype;

std::string name_for(Types type, ISK kind) {
  const auto segments = implicit_supertype_name_for(type, kind);
  return segments ? fmt::format("{}", fmt::join(*segments, "::")) : std::string("-");
}

TEST(ImplicitSpecializations, TellingCells) {
  struct Row {
    Types type;
    ISK kind;
    std::string_view expected;
  };
  const Row rows[] = {
      {Types::PartUsage, ISK::Base, "Parts::parts"},
      {Types::PartDefinition, ISK::Base, "Parts::Part"},
      {Types::Type, ISK::Base, "Base::Anything"},
      {Types::Multiplicity, ISK::Feature, "Base::exactlyOne"},
      {Types::MultiplicityRange, ISK::Feature, "Base::naturals"},
      {Types::Multiplicity, ISK::Classifier, "Base::zeroOrOne"},
      {Types::EventOccurrenceUsage, ISK::Suboccurrence, "Occurrences::Occurrence::timeEnclosedOccurrences"},
      {Types::PartUsage, ISK::Suboccurrence, "Occurrences::Occurrence::suboccurrences"},
      {Types::StateUsage, ISK::OwnedAction, "Parts::Part::ownedStates"},
      {Types::ActionUsage, ISK::OwnedAction, "Parts::Part::ownedActions"},
      {Types::FeatureChainExpression, ISK::Target, "ControlFunctions::.::source::target"},
      {Types::Namespace, ISK::Base, "-"},
      {Types::PartUsage, ISK::When, "-"},
  };
  for (const Row& row : rows) EXPECT_EQ(name_for(row.type, row.kind), row.expected) << type_name(row.type);
}

TEST(ImplicitSpecializations, EveryFeatureButEventOccurrencesGetsSuboccurrences) {
  for (const Types kind : class_kinds::Feature) {
    const auto value = implicit_supertype_for(kind, ISK::Suboccurrence);
    ASSERT_TRUE(value) << type_name(kind);
    EXPECT_EQ(*value, kind == Types::EventOccurrenceUsage ? IS::OccurrencesOccurrenceTimeEnclosedOccurrences
                                                          : IS::OccurrencesOccurrenceSuboccurrences);
  }
}

TEST(ImplicitSpecializations, OnlyTypesHaveCellsAndEveryTypeHasBase) {
  std::size_t cells = 0;
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto type = static_cast<Types>(k);
    std::size_t row = 0;
    for (std::size_t r = 0; r < implicit_specialization_kind_count; ++r) {
      row += implicit_supertype_for(type, static_cast<ISK>(r)).has_value();
    }
    EXPECT_EQ(row != 0, class_kinds::Type.contains(type)) << type_name(type);
    if (class_kinds::Type.contains(type)) {
      EXPECT_TRUE(implicit_supertype_for(type, ISK::Base)) << type_name(type);
    }
    EXPECT_FALSE(implicit_supertype_for(type, ISK::AccessedFeature).has_value() &&
                 !class_kinds::Feature.contains(type));
    cells += row;
  }
  EXPECT_EQ(cells, 1522u);
  EXPECT_EQ(class_kinds::Type.count(), 121u);
  for (const Types kind : class_kinds::Membership) {
    for (std::size_t r = 0; r < implicit_specialization_kind_count; ++r) {
      EXPECT_FALSE(implicit_supertype_for(kind, static_cast<ISK>(r)));
    }
  }
}

TEST(ImplicitSpecializations, NamesAndTexts) {
  EXPECT_EQ(implicit_supertype_qualified_names().size(), 183u);
  EXPECT_EQ(fmt::format("{}", IS::LinksLink), "Links::Link");
  EXPECT_EQ(fmt::format("{}", IS::FlowsMessagePayload), "Flows::Message::payload");
  EXPECT_EQ(fmt::format("{}", static_cast<IS>(183)), "unknown");
  EXPECT_TRUE(implicit_supertype_qualified_name(static_cast<IS>(200)).empty());
  const auto dot = implicit_supertype_qualified_name(IS::ControlFunctionsDotSourceTarget);
  ASSERT_EQ(dot.size(), 4u);
  EXPECT_EQ(dot[1], ".");
  EXPECT_EQ(fmt::format("{}", static_cast<ISK>(0)), "accessed_feature");
  EXPECT_EQ(fmt::format("{}", static_cast<ISK>(74)), "unknown");
  EXPECT_EQ(fmt::format("{}", ISK::Base), "base");
  EXPECT_EQ(implicit_specialization_kind_from("subaction"), ISK::Subaction);
  EXPECT_FALSE(implicit_specialization_kind_from("Subaction"));
}

TEST(ImplicitSpecializations, CheckedTwinsAnswerEmptyForOutsideIntegers) {
  EXPECT_FALSE(implicit_supertype_for_checked(175, 6));
  EXPECT_FALSE(implicit_supertype_for_checked(0, 74));
  EXPECT_FALSE(implicit_supertype_for_checked(~std::uint64_t{0}, 0));
  const auto namespace_base = implicit_supertype_for_checked(std::to_underlying(Types::Namespace), 6);
  ASSERT_TRUE(namespace_base);
  EXPECT_FALSE(*namespace_base);
  EXPECT_EQ(implicit_supertype_for_checked(std::to_underlying(Types::PartUsage), 6), std::optional(std::optional(IS::PartsParts)));
}

TEST(ImplicitSpecializationsDeathTest, OutOfRangeArgumentsAreContractFailures) {
  EXPECT_DEATH((void)implicit_supertype_for(Types::PartUsage, static_cast<ISK>(74)), "supertypes.size\\(\\)");
  EXPECT_DEATH((void)implicit_supertype_for(static_cast<Types>(175), ISK::Base), "Precondition failed");
}

// -- The specialisation relation -------------------------------------------------

std::vector<IS> generals_of(IS specific) {
  std::vector<IS> out;
  for (std::size_t g = 0; g < implicit_supertype_count; ++g) {
    if (implicit_supertype_specializes(specific, static_cast<IS>(g))) out.push_back(static_cast<IS>(g));
  }
  return out;
}

TEST(SupertypeRelation, IsAStrictPartialOrder) {
  for (std::size_t a = 0; a < implicit_supertype_count; ++a) {
    const auto x = static_cast<IS>(a);
    EXPECT_FALSE(implicit_supertype_specializes(x, x)) << fmt::format("{}", x);
    for (std::size_t b = 0; b < implicit_supertype_count; ++b) {
      const auto y = static_cast<IS>(b);
      if (!implicit_supertype_specializes(x, y)) continue;
      EXPECT_FALSE(implicit_supertype_specializes(y, x)) << fmt::format("{} {}", x, y);
      for (std::size_t c = 0; c < implicit_supertype_count; ++c) {
        const auto z = static_cast<IS>(c);
        if (implicit_supertype_specializes(y, z)) {
          EXPECT_TRUE(implicit_supertype_specializes(x, z)) << fmt::format("{} {} {}", x, y, z);
        }
      }
    }
  }
}

TEST(SupertypeRelation, TellingRows) {
  EXPECT_TRUE(implicit_supertype_specializes(IS::LinksBinaryLink, IS::LinksLink));
  EXPECT_FALSE(implicit_supertype_specializes(IS::LinksLink, IS::LinksBinaryLink));
  EXPECT_FALSE(implicit_supertype_specializes(IS::LinksLink, static_cast<IS>(183)));
  EXPECT_EQ(generals_of(IS::LinksBinaryLink), (std::vector<IS>{IS::LinksLink, IS::BaseAnything}));
  EXPECT_EQ(generals_of(IS::LinksSelfLinks), (std::vector<IS>{IS::LinksLink, IS::LinksBinaryLink, IS::BaseAnything,
                                                              IS::LinksLinks, IS::LinksBinaryLinks, IS::BaseThings}));
  EXPECT_EQ(generals_of(IS::ActionsActionSubactions),
            (std::vector<IS>{IS::PerformancesPerformance, IS::OccurrencesOccurrence, IS::BaseAnything,
                             IS::PerformancesPerformanceEnclosedPerformances, IS::BaseThings,
                             IS::OccurrencesOccurrences, IS::OccurrencesOccurrenceSuboccurrences,
                             IS::PerformancesPerformanceSubperformances, IS::PerformancesPerformances,
                             IS::ActionsAction, IS::ActionsActions, IS::OccurrencesOccurrenceTimeEnclosedOccurrences}));
  // Everything specialises Anything; things has 140 specialisations; 75
  // values are specialised by nothing, the triggers among them.
  std::size_t under_anything = 0, under_things = 0, unspecialised = 0;
  for (std::size_t s = 0; s < implicit_supertype_count; ++s) {
    under_anything += implicit_supertype_specializes(static_cast<IS>(s), IS::BaseAnything);
    under_things += implicit_supertype_specializes(static_cast<IS>(s), IS::BaseThings);
    bool specialised = false;
    for (std::size_t t = 0; t < implicit_supertype_count; ++t) {
      specialised |= implicit_supertype_specializes(static_cast<IS>(t), static_cast<IS>(s));
    }
    unspecialised += !specialised;
  }
  EXPECT_EQ(under_anything, 182u);
  EXPECT_EQ(under_things, 140u);
  EXPECT_EQ(unspecialised, 75u);
  // The relation as analysis computes it: 1715 pairs. Implied
  // relationships count: the metaobject's annotated element reaches
  // Metaobject only through the implicit supertype of the metaclass that
  // types it, and a state's do action reaches the enclosed performances
  // through its implied subsetting.
  std::size_t pairs = 0, under_occurrence = 0, under_occurrences = 0, under_metaobject = 0;
  for (std::size_t s = 0; s < implicit_supertype_count; ++s) {
    for (std::size_t g = 0; g < implicit_supertype_count; ++g) {
      pairs += implicit_supertype_specializes(static_cast<IS>(s), static_cast<IS>(g));
    }
    under_occurrence += implicit_supertype_specializes(static_cast<IS>(s), IS::OccurrencesOccurrence);
    under_occurrences += implicit_supertype_specializes(static_cast<IS>(s), IS::OccurrencesOccurrences);
    under_metaobject += implicit_supertype_specializes(static_cast<IS>(s), IS::MetaobjectsMetaobject);
  }
  EXPECT_EQ(pairs, 1715u);
  EXPECT_EQ(under_occurrence, 158u);
  EXPECT_EQ(under_occurrences, 120u);
  EXPECT_EQ(under_metaobject, 5u);
  EXPECT_TRUE(implicit_supertype_specializes(IS::MetaobjectsMetaobjectAnnotatedElement, IS::MetaobjectsMetaobject));
  EXPECT_TRUE(
      implicit_supertype_specializes(IS::StatesStateActionDoAction, IS::PerformancesPerformanceEnclosedPerformances));
  for (const IS trigger : {IS::TriggersTriggerWhen, IS::TriggersTriggerAt, IS::TriggersTriggerAfter}) {
    for (std::size_t t = 0; t < implicit_supertype_count; ++t) {
      EXPECT_FALSE(implicit_supertype_specializes(static_cast<IS>(t), trigger));
    }
  }
}

}  // namespace
}  // namespace vorlan::sysml::stdlib
