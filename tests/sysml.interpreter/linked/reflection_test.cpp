// Metamodel reflection: the tables and their lookup, the accessors' values on
// small models and on every library element, and expressions reading
// properties through the interpreter.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "sysml.interpreter/reflection.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/placeholders.hpp"
#include "tests/sysml.interpreter/linked/linked_support.hpp"

namespace vorlan::sysml::vm::testing {
namespace {

using detail::Context;
using detail::find_property_accessor;
using detail::PropertyAccessor;
using detail::ReflectedProperty;

const SysMLDocument& document_of(const basic_shared_document_t& shared) {
  return static_cast<const SysMLDocument&>(*shared.unsafe_get());
}

/// A library element by qualified name, searched in every library document.
const Element& library_element(std::string_view path) {
  for (const basic_shared_document_t& shared : sysml::testing::library().documents) {
    if (const Element* found = find(document_of(shared), path)) return *found;
  }
  ADD_FAILURE() << "no library element " << path;
  throw std::runtime_error("missing library element");
}

PropertyAccessor accessor_of(Types kind, std::string_view name) {
  return find_property_accessor(ReflectedProperty{kind, StringID(name)});
}

std::string read(Types kind, std::string_view name, const Element& element) {
  const PropertyAccessor accessor = accessor_of(kind, name);
  if (accessor == nullptr) return "<no accessor>";
  const Context context{*library_build().cache};
  const auto value = accessor(element, context);
  if (!value) return fmt::format("{}: {}", value.error().code, value.error().message);
  return fmt::format("{}", *value);
}

// -- Tables -----------------------------------------------------------------------

TEST(ReflectionTables, HaveTheirRowsAndEmptyKinds) {
  const auto tables = detail::property_tables();
  ASSERT_EQ(tables.size(), kind_count);
  std::size_t with_rows = 0;
  std::size_t rows = 0;
  std::vector<std::string_view> empty;
  for (std::size_t k = 0; k < tables.size(); ++k) {
    ASSERT_NE(tables[k], nullptr) << k;
    if (tables[k]->empty()) {
      empty.emplace_back(type_name(static_cast<Types>(k)));
    } else {
      ++with_rows;
      rows += tables[k]->size();
    }
  }
  EXPECT_EQ(with_rows, 139u);
  EXPECT_EQ(rows, 428u);
  std::ranges::sort(empty);
  std::vector<std::string_view> expected{
      "Multiplicity", "Class", "Structure", "DataType", "LiteralExpression", "InvocationExpression",
      "ConstructorExpression", "NullExpression", "LiteralInfinity", "Metaclass", "AssociationStructure", "Predicate",
      "ReturnParameterMembership", "FlowEnd", "PayloadFeature", "Interaction", "Succession", "SuccessionFlow",
      "BindingConnector", "ConnectorAsUsage", "AttributeDefinition", "ItemDefinition", "PartDefinition",
      "ConstraintDefinition", "ConcernDefinition", "MetadataDefinition", "BindingConnectorAsUsage",
      "SuccessionFlowUsage", "SuccessionAsUsage", "ControlNode", "JoinNode", "ForkNode", "MergeNode", "DecisionNode",
      "MembershipExpose", "NamespaceExpose"};
  std::ranges::sort(expected);
  EXPECT_EQ(empty, expected);
  for (const auto& [kind, count] : std::vector<std::pair<Types, std::size_t>>{
           {Types::Element, 18}, {Types::Namespace, 6}, {Types::Type, 24}, {Types::Feature, 25},
           {Types::Definition, 32}, {Types::Usage, 37}}) {
    EXPECT_EQ(detail::kind_property_table(kind).size(), count) << type_name(kind);
  }
  // The same tables on every call.
  EXPECT_EQ(detail::property_tables().data(), tables.data());
}

TEST(ReflectionTables, RowsFollowTheDeclaringClassOnly) {
  EXPECT_NE(accessor_of(Types::Element, "name"), nullptr);
  EXPECT_EQ(accessor_of(Types::PartUsage, "name"), nullptr);
  EXPECT_EQ(accessor_of(Types::PartDefinition, "ownedPart"), nullptr);
  EXPECT_EQ(accessor_of(Types::Element, "noSuchProperty"), nullptr);
  // One interned key, two accessors.
  const auto& annotating = detail::kind_property_table(Types::AnnotatingElement);
  const auto& annotation = detail::kind_property_table(Types::Annotation);
  const auto a = annotating.find(StringID("annotatedElement"));
  const auto b = annotation.find(StringID("annotatedElement"));
  ASSERT_NE(a, annotating.end());
  ASSERT_NE(b, annotation.end());
  EXPECT_EQ(a->first, b->first);
  EXPECT_NE(a->second, b->second);
  // The generated rows are the tables' rows, in building order per kind.
  std::map<Types, std::vector<std::string_view>> by_kind;
  for (const detail::ReflectionRow& row : detail::reflection_rows()) {
    by_kind[row.owner].push_back(row.name);
    EXPECT_EQ(accessor_of(row.owner, row.name), row.accessor) << type_name(row.owner) << "::" << row.name;
  }
  EXPECT_EQ(detail::reflection_rows().size(), 428u);
  EXPECT_EQ(by_kind[Types::Element].front(), "elementId");
  EXPECT_EQ(by_kind[Types::Element].back(), "textualRepresentation");
}

// -- Lookup -------------------------------------------------------------------------

TEST(ReflectionLookup, OnlyLibraryFeaturesOfKindNamedOwners) {
  const auto& library_name = static_cast<const Feature&>(library_element("KerML::Root::Element::name"));
  const auto found = detail::reflected_property(library_name);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->kind, Types::Element);
  EXPECT_EQ(found->name.view(), "name");
  EXPECT_EQ(detail::find_reflected_accessor(library_name), accessor_of(Types::Element, "name"));
  EXPECT_EQ(detail::metamodel_property(library_name)->kind, Types::Element);

  const TextBuildResult model =
      link_text("package Q { part def Element { attribute name; } part def element { attribute name; } "
                "part def Elements { attribute name; } }");
  for (const std::string_view path : {"Q::Element::name", "Q::element::name", "Q::Elements::name"}) {
    const auto& feature = static_cast<const Feature&>(at(model, path));
    EXPECT_FALSE(detail::reflected_property(feature).has_value()) << path;
    EXPECT_EQ(detail::find_reflected_accessor(feature), nullptr) << path;
  }
}

// -- Values ------------------------------------------------------------------------

struct ValueCase {
  std::string_view element;
  Types kind;
  std::string_view property;
  std::string_view value;
};

constexpr std::string_view value_model = R"(package P {
  part def Engine;
  port def Fuel { in item fuelIn; out item fuelOut; }
  part def Car {
    doc /* A car. */
    part engine : Engine;
    part wheels[4];
    port tank : Fuel;
    port back : ~Fuel;
    connection c connect engine to wheels;
  }
  part def A { part a1; private part a2; part a3; }
  package Other { part o; }
  part def B :> A { public import Other::*; part b1; part redefines a3; }
  comment note about Car /* about the car */
  attribute v : ScalarValues::Integer = 1 + 2;
}
package 'My Package' { part x; })";

const TextBuildResult& value_fixture() {
  static const TextBuildResult* model = new TextBuildResult(link_text(value_model));
  return *model;
}

class ReflectionValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ReflectionValues, AreExact) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(read(c.kind, c.property, at(value_fixture(), c.element)), c.value)
      << c.element << " " << type_name(c.kind) << "::" << c.property;
}

INSTANTIATE_TEST_SUITE_P(
    Element, ReflectionValues,
    ::testing::Values(ValueCase{"P::Car", Types::Element, "name", "\"Car\""},
                      ValueCase{"P::Car", Types::Element, "declaredName", "\"Car\""},
                      ValueCase{"P::Car", Types::Element, "shortName", "null"},
                      ValueCase{"P::Car", Types::Element, "qualifiedName", "\"P::Car\""},
                      ValueCase{"My Package::x", Types::Element, "qualifiedName", "\"'My Package'::x\""},
                      ValueCase{"P::Car", Types::Element, "aliasIds", "null"},
                      ValueCase{"P::Car", Types::Element, "isLibraryElement", "false"},
                      ValueCase{"P::Car", Types::Element, "owningNamespace", "<Metaclass of P>"},
                      ValueCase{"P::Car", Types::Element, "owner", "<Metaclass of P>"},
                      ValueCase{"P::Car::engine", Types::Element, "name", "\"engine\""}));

INSTANTIATE_TEST_SUITE_P(
    Definitions, ReflectionValues,
    ::testing::Values(ValueCase{"P::Car", Types::Definition, "ownedPart",
                                "[<Metaclass of P::Car::engine>, <Metaclass of P::Car::wheels>, "
                                "<Metaclass of P::Car::c>]"},
                      ValueCase{"P::Car", Types::Definition, "ownedPort",
                                "[<Metaclass of P::Car::tank>, <Metaclass of P::Car::back>]"},
                      ValueCase{"P::Car::engine", Types::Usage, "owningDefinition", "<Metaclass of P::Car>"},
                      // The type walk follows the implied subsetting of Parts::parts.
                      ValueCase{"P::Car::engine", Types::PartUsage, "partDefinition",
                                "[<Metaclass of P::Engine>, <Metaclass of Parts::Part>]"},
                      ValueCase{"P::Car::wheels", Types::Feature, "isComposite", "true"}));

INSTANTIATE_TEST_SUITE_P(
    Types, ReflectionValues,
    ::testing::Values(
        ValueCase{"P::B", Types::Namespace, "ownedMember", "[<Metaclass of P::B::b1>, <Metaclass of P::B::a3>]"},
        ValueCase{"P::B", Types::Namespace, "importedMembership", "<Metaclass of P::Other::o/owningMembership>"},
        ValueCase{"P::Fuel", Types::Type, "input", "<Metaclass of P::Fuel::fuelIn>"},
        ValueCase{"P::Fuel", Types::Type, "output", "<Metaclass of P::Fuel::fuelOut>"},
        // A usage typed by the conjugated definition is no conjugation itself.
        ValueCase{"P::Car::back", Types::Type, "input", "<Metaclass of P::Fuel::fuelIn>"},
        ValueCase{"P::Car::tank", Types::Type, "input", "<Metaclass of P::Fuel::fuelIn>"},
        ValueCase{"P::Car::wheels", Types::Type, "multiplicity",
                  "<Metaclass of P::Car::wheels::(anonymous MultiplicityRange)>"},
        // SysML: no multiplicity unless one is declared.
        ValueCase{"P::Car::engine", Types::Type, "multiplicity", "null"},
        ValueCase{"P::Car", Types::Element, "documentation", "<Metaclass of P::Car::(anonymous Documentation)>"},
        ValueCase{"P::note", Types::Comment, "body", "\"about the car\""},
        ValueCase{"P::note", Types::Comment, "locale", "null"},
        ValueCase{"P::note", Types::AnnotatingElement, "annotatedElement", "<Metaclass of P::Car>"},
        // Enumeration values are the library's literals, as bare elements.
        ValueCase{"P::Fuel::fuelIn", Types::Feature, "direction", "KerML::Core::FeatureDirectionKind::in"},
        ValueCase{"P::A::a2", Types::Element, "owningMembership", "<Metaclass of P::A::a2/owningMembership>"},
        ValueCase{"P::v", Types::Feature, "isComposite", "false"}));

INSTANTIATE_TEST_SUITE_P(
    Mismatch, ReflectionValues,
    ::testing::Values(
        ValueCase{"P", Types::AnnotatingElement, "annotatedElement",
                  "type-error: Cannot use AnnotatingElement reflection on an incompatible Package type"},
        ValueCase{"P::Car", Types::Usage, "owningDefinition",
                  "type-error: Cannot use Usage reflection on an incompatible PartDefinition type"}));

TEST(ReflectionMembership, OwnThenInheritedThenImportedWithoutPrivateAndRedefined) {
  const Value value = [] {
    const auto accessor = accessor_of(Types::Namespace, "membership");
    const Context context{*library_build().cache};
    return *accessor(at(value_fixture(), "P::B"), context);
  }();
  ASSERT_TRUE(value.is_array());
  std::vector<std::string> members;
  const std::span<const Scalar> items = *value.as_array();
  for (const Scalar& item : items) members.push_back(fmt::format("{}", item));
  ASSERT_GE(members.size(), 4u);
  EXPECT_EQ(members[0], "<Metaclass of P::B::b1/owningMembership>");
  EXPECT_EQ(members[1], "<Metaclass of P::B::a3/owningMembership>");
  EXPECT_EQ(members[2], "<Metaclass of P::A::a1/owningMembership>");
  EXPECT_EQ(members.back(), "<Metaclass of P::Other::o/owningMembership>");
  for (const std::string& member : members) {
    EXPECT_EQ(member.find("P::A::a2"), std::string::npos);  // private
    EXPECT_EQ(member.find("P::A::a3"), std::string::npos);  // redefined
  }
}

TEST(ReflectionConjugation, ConjugatedPortDefinitionSwapsInputAndOutput) {
  const Element* conjugated = nullptr;
  value_fixture().document->for_each_live(Types::ConjugatedPortDefinition,
                                          [&](Element& element) { conjugated = &element; });
  ASSERT_NE(conjugated, nullptr);
  EXPECT_EQ(read(Types::Type, "input", *conjugated), "<Metaclass of P::Fuel::fuelOut>");
  EXPECT_EQ(read(Types::Type, "output", *conjugated), "<Metaclass of P::Fuel::fuelIn>");
  const Context context{*library_build().cache};
  const auto definition =
      accessor_of(Types::PortDefinition, "conjugatedPortDefinition")(at(value_fixture(), "P::Fuel"), context);
  ASSERT_TRUE(definition.has_value() && definition->is_metaclass());
  EXPECT_EQ(definition->get_metaclass().element.get(), conjugated);
}

TEST(ReflectionIdentifiers, AreThirtySixCharacters) {
  const std::string id = read(Types::Element, "elementId", at(value_fixture(), "P::Car"));
  EXPECT_EQ(id.size(), 38u) << id;  // quoted
  EXPECT_EQ(read(Types::Element, "isLibraryElement", library_element("Parts::Part")), "true");
  EXPECT_EQ(read(Types::OperatorExpression, "operator",
                 *static_cast<const Feature&>(at(value_fixture(), "P::v")).feature_value_expression()),
            "\"+\"");
}

// -- Every row over the library -----------------------------------------------------

// Whether a value has the declared type and multiplicity of its row.
bool has_declared_type(const detail::ReflectionRow& row, const Value& value) {
  if (value.is_null()) return true;
  if (value.is_array()) {
    if (row.upper == 1) return false;
    const auto items = value.as_array();
    return std::ranges::all_of(*items, [&](const Scalar& item) { return has_declared_type(row, Value(item)); });
  }
  static const std::set<std::string_view> enumerations{
      "VisibilityKind", "FeatureDirectionKind", "PortionKind", "RequirementConstraintKind", "StateSubactionKind",
      "TransitionFeatureKind", "TriggerKind"};
  if (row.type == "Boolean") return value.kind() == ValueKind::Bool;
  if (row.type == "String") return value.kind() == ValueKind::String;
  if (row.type == "Integer" || row.type == "Natural") return value.kind() == ValueKind::Integer;
  if (row.type == "Real" || row.type == "Rational") return value.kind() == ValueKind::Real;
  if (enumerations.contains(row.type)) return value.kind() == ValueKind::Element;
  if (!value.is_metaclass()) return false;
  const auto declared = type_from_name(row.type);
  return declared && metamodel_kind_set(*declared).contains(value.get_metaclass().element->type_id());
}

TEST(ReflectionLibrary, EveryRowGivesItsDeclaredTypeOrTheMismatch) {
  // Up to a few elements per kind of the whole library: every accessor on
  // each, admitted or not.
  std::map<Types, std::vector<const Element*>> samples;
  for (const basic_shared_document_t& shared : sysml::testing::library().documents) {
    for (std::size_t k = 0; k < kind_count; ++k) {
      document_of(shared).for_each_live(static_cast<Types>(k), [&](Element& element) {
        auto& list = samples[element.type_id()];
        if (list.size() < 6) list.push_back(&element);
      });
    }
  }
  EXPECT_GE(samples.size(), 100u);
  const Context context{*library_build().cache};
  std::size_t calls = 0;
  for (const detail::ReflectionRow& row : detail::reflection_rows()) {
    const KindSet& admitted = metamodel_kind_set(row.owner);
    for (const auto& [kind, elements] : samples) {
      for (const Element* element : elements) {
        const auto value = row.accessor(*element, context);
        ++calls;
        if (admitted.contains(kind)) {
          ASSERT_TRUE(value.has_value()) << type_name(row.owner) << "::" << row.name << " on " << type_name(kind)
                                         << ": " << value.error().message;
          EXPECT_TRUE(has_declared_type(row, *value))
              << type_name(row.owner) << "::" << row.name << " on " << type_name(kind) << ": " << fmt::format("{}", *value);
        } else {
          ASSERT_FALSE(value.has_value()) << type_name(row.owner) << "::" << row.name << " on " << type_name(kind);
          EXPECT_EQ(value.error().code, "type-error");
          EXPECT_EQ(value.error().message, fmt::format("Cannot use {} reflection on an incompatible {} type",
                                                       type_name(row.owner), type_name(kind)));
        }
      }
    }
  }
  EXPECT_GT(calls, 100'000u);
}

// -- Expressions ----------------------------------------------------------------------

struct ExpressionCase {
  std::string_view model;
  bool kerml;
  std::string_view entry;
  std::string_view property;  // the library feature the chain's last step names
  std::string_view value;
  std::string_view messages;
};

class ReflectionExpressions : public ::testing::TestWithParam<ExpressionCase> {};

TEST_P(ReflectionExpressions, ReadPropertiesOfMetaobjects) {
  const ExpressionCase& c = GetParam();
  TextBuildResult model = build_document_from_text(c.model, library_build().options(c.kerml));
  // The step after a cast is linked by hand, as the linker will.
  const Element& property = library_element(c.property);
  model.document->for_each_live(Types::FeatureChainExpression, [&](Element& element) {
    auto& chain = static_cast<FeatureChainExpression&>(element);
    if (chain.target_feature() == nullptr || is_placeholder(*chain.target_feature())) {
      link_membership(chain.target_feature_member().membership(), property);
    }
  });
  Compiler compiler;
  const Outcome outcome = evaluate(compiler, at(model, c.entry), library_options());
  EXPECT_EQ(outcome.text(), c.value) << c.model;
  EXPECT_EQ(outcome.messages(), c.messages) << c.model;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReflectionExpressions,
    ::testing::Values(
        ExpressionCase{"package T { part def Car; attribute v = (Car meta KerML::Element).name; }", false, "T::v",
                       "KerML::Root::Element::name", "\"Car\"", ""},
        ExpressionCase{"package T { part def Car { part engine; } attribute v = (Car meta SysML::PartDefinition).ownedPart; }",
                       false, "T::v", "SysML::Systems::Definition::ownedPart", "<Metaclass of T::Car::engine>", ""},
        ExpressionCase{"package T { part def Car { part engine; } attribute v = (Car::engine meta SysML::PartUsage).owningDefinition; }",
                       false, "T::v", "SysML::Systems::Usage::owningDefinition", "<Metaclass of T::Car>", ""},
        ExpressionCase{"package T { classifier C { feature sensors; } feature v = (C::sensors meta KerML::Feature).name; }",
                       true, "T::v", "KerML::Root::Element::name", "\"sensors\"", ""},
        ExpressionCase{"package 'My Package' { part x; attribute v = (x meta KerML::Element).qualifiedName; }", false,
                       "My Package::v", "KerML::Root::Element::qualifiedName", "\"'My Package'::x\"", ""},
        ExpressionCase{"package T { part def Car { part engine; } attribute v = (Car::engine meta KerML::Element).ownedPart; }",
                       false, "T::v", "SysML::Systems::Definition::ownedPart", "<none>",
                       "[type-error:Cannot use Definition reflection on an incompatible PartUsage type]"}));

}  // namespace
}  // namespace vorlan::sysml::vm::testing
