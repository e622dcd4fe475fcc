// The standard-library cache over a fake lookup that makes library elements
// on demand: what an update looks for, what it keeps, what it refuses, the
// counts it holds, the lookup through a static index, and what a model
// release takes out again.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model_builder.hpp"
#include "sysml.stdlib/cached.hpp"

namespace vorlan::sysml::stdlib {
namespace {

using testing::Builder;

std::string joined(QualifiedNameView name) { return fmt::format("{}", fmt::join(name, "::")); }

// The seven enumeration types and their literals.
const std::map<std::string, std::vector<std::string>>& enumerations() {
  static const std::map<std::string, std::vector<std::string>> types{
      {"KerML::Root::VisibilityKind", {"private", "protected", "public"}},
      {"KerML::Core::FeatureDirectionKind", {"in", "inout", "out"}},
      {"SysML::Systems::PortionKind", {"timeslice", "snapshot"}},
      {"SysML::Systems::RequirementConstraintKind", {"assumption", "requirement"}},
      {"SysML::Systems::StateSubactionKind", {"entry", "do", "exit"}},
      {"SysML::Systems::TransitionFeatureKind", {"trigger", "guard", "effect"}},
      {"SysML::Systems::TriggerKind", {"when", "at", "after"}},
  };
  return types;
}

/// A library that makes each element the first time it is asked for, of a
/// class the entry takes, in one document.
class FakeLibrary {
 public:
  OptionalNodeRef<Element> operator()(QualifiedNameView name, const KindSet& kinds) {
    ++calls;
    const std::string key = joined(name);
    asked.push_back(key);
    if (missing.contains(key)) return {};
    if (const auto it = made.find(key); it != made.end()) return OptionalNodeRef<Element>(it->second);
    Element* element = make(key, std::string(name.back()), kinds);
    made.emplace(key, element);
    return OptionalNodeRef<Element>(element);
  }
  Lookup lookup() { return Lookup::of(*this); }

  Builder model;
  std::map<std::string, Element*> made;
  std::set<std::string> missing;
  std::set<std::string> plain_literals;  // made as attributes, not enumeration usages
  std::set<std::string> left_out_literals;
  std::size_t calls = 0;
  std::vector<std::string> asked;

 private:
  Element* make(const std::string& key, const std::string& last, const KindSet& kinds) {
    if (kinds == class_kinds::Feature) return &model.named<Feature>(last);
    if (kinds == KindSet{Types::Metaclass, Types::MetadataDefinition}) return &model.named<Metaclass>(last);
    if (kinds == KindSet{Types::Function, Types::Predicate}) return &model.named<Function>(last);
    if (const auto it = enumerations().find(key); it != enumerations().end()) {
      auto& type = model.named<EnumerationDefinition>(last);
      for (const std::string& literal : it->second) {
        const std::string literal_key = key + "::" + literal;
        if (left_out_literals.contains(literal_key)) continue;
        if (plain_literals.contains(literal_key)) {
          (void)model.member<AttributeUsage>(type, literal);
        } else {
          (void)model.member<EnumerationUsage>(type, literal);
        }
      }
      return &type;
    }
    return &model.named<Classifier>(last);
  }
};

TEST(Cached, TheEmptyCache) {
  const Cached cache;
  EXPECT_FALSE(cache.all_complete());
  EXPECT_EQ(cache.entry_count(), 0u);
  EXPECT_FALSE(cache.anything());
  EXPECT_EQ(cache.metaclasses().size(), 175u);
  EXPECT_EQ(cache.implicit_supertypes().size(), 183u);
  EXPECT_EQ(cache.operator_functions().size(), 39u);
  EXPECT_EQ(cache_entry_count, 447u);
}

TEST(Cached, AnUpdateFindsEveryEntryAndACompleteCacheLooksUpNothing) {
  FakeLibrary library;
  const auto before = library.model.document->use_count();
  Cached cache(library.lookup());
  EXPECT_TRUE(cache.all_complete());
  EXPECT_EQ(cache.entry_count(), 447u);
  // One lookup per entry found by name, one per enumeration type.
  EXPECT_EQ(library.calls, 31u + 175u + 183u + 39u + 7u);
  EXPECT_EQ(library.model.document->use_count(), before + 447);
  EXPECT_TRUE(cache.update(library.lookup()));
  EXPECT_EQ(library.calls, 435u);
}

TEST(Cached, AMissingElementLeavesItsEntriesEmptyUntilALaterUpdate) {
  FakeLibrary library;
  library.missing = {"Base::Anything"};
  Cached cache;
  EXPECT_FALSE(cache.update(library.lookup()));
  EXPECT_FALSE(cache.anything());
  EXPECT_FALSE(cache.implicit_supertypes()[std::to_underlying(ImplicitSupertype::BaseAnything)]);
  EXPECT_EQ(cache.entry_count(), 447u - 2u);  // the named entry and the implicit supertype
  library.missing.clear();
  library.asked.clear();
  EXPECT_TRUE(cache.update(library.lookup()));
  EXPECT_EQ(library.asked, (std::vector<std::string>{"Base::Anything", "Base::Anything"}));
  EXPECT_EQ(cache.anything().get_ptr(), library.made.at("Base::Anything"));
  EXPECT_EQ(cache.entry_count(), 447u);
}

TEST(Cached, EntriesByIndex) {
  FakeLibrary library;
  Cached cache(library.lookup());
  EXPECT_EQ(cache.metaclass(Types::CrossSubsetting).get_ptr(), library.made.at("KerML::Core::CrossSubsetting"));
  EXPECT_EQ(cache.metaclass(Types::IndexExpression).get_ptr(), library.made.at("KerML::Kernel::IndexExpression"));
  const std::pair<Types, std::string_view> names[] = {
      {Types::Element, "KerML::Root::Element"},     {Types::Type, "KerML::Core::Type"},
      {Types::Metaclass, "KerML::Kernel::Metaclass"}, {Types::Usage, "SysML::Systems::Usage"},
      {Types::IndexExpression, "KerML::Kernel::IndexExpression"}, {Types::CrossSubsetting, "KerML::Core::CrossSubsetting"},
  };
  for (const auto& [kind, name] : names) {
    EXPECT_EQ(joined(metaclass_qualified_names()[std::to_underlying(kind)]), name);
  }
  EXPECT_EQ(cache.operator_function_for(Operator::Quantity).get_ptr(), library.made.at("BaseFunctions::["));
  EXPECT_EQ(cache.operator_function_for(Operator::Comma).get_ptr(), library.made.at("BaseFunctions::,"));
  EXPECT_EQ(cache.operator_function_for(Operator::Index).get_ptr(), library.made.at("BaseFunctions::#"));
  EXPECT_EQ(cache.operator_function_for(Operator::Select).get_ptr(), library.made.at("ControlFunctions::select"));
  EXPECT_EQ(cache.implicit_supertype_for(Types::PartUsage, ImplicitSpecializationKind::Base).get_ptr(),
            library.made.at("Parts::parts"));
  EXPECT_FALSE(cache.implicit_supertype_for(Types::Namespace, ImplicitSpecializationKind::Base));
  EXPECT_EQ(cache.this_().get_ptr(), library.made.at("Occurrences::Occurrence::this"));
  EXPECT_EQ(joined(boolean_qualified_name()), "ScalarValues::Boolean");
  EXPECT_EQ(cache.state_subaction_kind(StateSubactionKind::Do)->declared_name(), StringID("do"));
}

TEST(Cached, OutOfRangeValues) {
  FakeLibrary library;
  Cached cache(library.lookup());
  EXPECT_FALSE(cache.visibility_kind(static_cast<VisibilityKind>(3)));
  EXPECT_FALSE(cache.portion_kind(static_cast<PortionKind>(2)));
  EXPECT_FALSE(cache.metaclass_checked(175));
  EXPECT_EQ(cache.metaclass_checked(174), cache.metaclass(Types::CrossSubsetting));
  EXPECT_FALSE(cache.operator_function_for_checked(39));
  EXPECT_EQ(cache.operator_function_for_checked(38), cache.operator_function_for(Operator::Select));
  EXPECT_FALSE(cache.implicit_supertype_for_checked(175, 6));
  EXPECT_FALSE(cache.implicit_supertype_for_checked(80, 74));
  EXPECT_EQ(cache.implicit_supertype_for_checked(std::to_underlying(Types::PartUsage), 6),
            cache.implicit_supertype_for(Types::PartUsage, ImplicitSpecializationKind::Base));
  EXPECT_DEATH((void)cache.metaclass(static_cast<Types>(175)), "Precondition failed");
  EXPECT_DEATH((void)cache.operator_function_for(static_cast<Operator>(39)), "Precondition failed");
}

TEST(Cached, ALiteralTheTypeLacksLeavesItsEntryEmptyWithoutClearingTheFlag) {
  FakeLibrary library;
  library.left_out_literals = {"SysML::Systems::TriggerKind::after"};
  Cached cache;
  EXPECT_TRUE(cache.update(library.lookup()));
  EXPECT_FALSE(cache.trigger_kind(TriggerKind::After));
  EXPECT_TRUE(cache.trigger_kind(TriggerKind::At));
}

TEST(Cached, ALiteralOfAnotherKindIsRefused) {
  FakeLibrary library;
  library.plain_literals = {"SysML::Systems::PortionKind::snapshot"};
  Cached cache;
  EXPECT_FALSE(cache.update(library.lookup()));
  EXPECT_FALSE(cache.portion_kind(PortionKind::Snapshot));
  EXPECT_TRUE(cache.portion_kind(PortionKind::Timeslice));
}

TEST(CachedDeathTest, AResultOfTheWrongClassIsAContractFailure) {
  Builder model;
  auto wrong = [&](QualifiedNameView, const KindSet&) { return OptionalNodeRef<Element>(&model.named<Package>("P")); };
  EXPECT_DEATH(Cached cache(Lookup::of(wrong)), "Cannot cast Package to any of Type");
}

TEST(Cached, DestroyingTheCacheDropsEveryCount) {
  FakeLibrary library;
  const auto before = library.model.document->use_count();
  {
    Cached cache(library.lookup());
    EXPECT_EQ(library.model.document->use_count(), before + 447);
  }
  EXPECT_EQ(library.model.document->use_count(), before);
}

TEST(Cached, InvalidateEmptiesTheEntriesOfOneDocument) {
  FakeLibrary library;
  FakeLibrary other;
  other.missing = {"Base::Anything"};
  Cached cache(other.lookup());  // everything but Anything from `other`
  EXPECT_FALSE(cache.all_complete());
  EXPECT_TRUE(cache.update(library.lookup()));  // Anything from `library`
  const auto before = other.model.document->use_count();
  EXPECT_EQ(cache.invalidate(*other.model.document), 445u);
  EXPECT_EQ(other.model.document->use_count(), before - 445);
  EXPECT_FALSE(cache.all_complete());
  EXPECT_EQ(cache.entry_count(), 2u);
  EXPECT_EQ(cache.invalidate(*other.model.document), 0u);
}

// -- Through a static index -------------------------------------------------------

class IndexLibrary : public ::testing::Test {
 protected:
  IndexLibrary() {
    auto& base = b.named<LibraryPackage>("Base");
    Element& membership = b.own(b.document->root_namespace(), base);
    b.document->add_exported(StringID("Base"), membership);
    anything = &b.member<Classifier>(base, "Anything");
    note = &b.member<Comment>(base, "note");
    auto& second = other.named<Package>("Base");  // a second top-level element of the name
    other.document->add_exported(StringID("Base"), other.own(other.document->root_namespace(), second));
    (void)index.insert(*b.document);
    (void)index.insert(*other.document);
  }

  Builder b;
  Builder other;
  Element* anything;
  Element* note;
  StaticIndex<SysMLTraits> index;
};

TEST_F(IndexLibrary, TheFirstSymbolOfTheFirstSegmentThenMemberNames) {
  const std::string_view base[] = {"Base"};
  const std::string_view base_anything[] = {"Base", "Anything"};
  const std::string_view through_note[] = {"Base", "note", "x"};
  const std::string_view absent[] = {"Nothing", "Anything"};
  EXPECT_EQ(lookup_in_index(index, base, class_kinds::Namespace)->type_id(), Types::LibraryPackage);
  EXPECT_FALSE(lookup_in_index(index, base, class_kinds::Type));
  EXPECT_EQ(lookup_in_index(index, base_anything, class_kinds::Type).get_ptr(), anything);
  EXPECT_FALSE(lookup_in_index(index, base_anything, class_kinds::Feature));
  EXPECT_FALSE(lookup_in_index(index, through_note, class_kinds::Element));
  EXPECT_FALSE(lookup_in_index(index, absent, class_kinds::Element));
  Cached cache(index);
  EXPECT_FALSE(cache.all_complete());
  EXPECT_EQ(cache.anything().get_ptr(), anything);
}

// -- Model releases ---------------------------------------------------------------

TEST(SharedCache, AModelReleaseEmptiesTheEntriesAndTheNextUpdateRefills) {
  FakeLibrary library;
  (void)library.model.document->root_namespace();
  SharedCache shared;
  EXPECT_TRUE(shared.write()->update(library.lookup()));
  EXPECT_EQ(shared.read()->entry_count(), 447u);
  const auto before = library.model.document->use_count();
  library.model.document->release_model();  // under its exclusive lock in a build
  EXPECT_EQ(shared.read()->entry_count(), 0u);
  EXPECT_FALSE(shared.read()->all_complete());
  EXPECT_EQ(library.model.document->use_count(), before - 447);
  // The released elements are gone; the library is built again.
  library.made.clear();
  EXPECT_TRUE(shared.write()->update(library.lookup()));
  EXPECT_EQ(shared.read()->entry_count(), 447u);
  for (const auto& entry : shared.read()->implicit_supertypes()) EXPECT_TRUE(entry->is_alive());
}

}  // namespace
}  // namespace vorlan::sysml::stdlib
