// Whole models built by hand: the Car and Engine model with an action and a
// calculation, a connection, a conjugated port and an accept, 20,000-level
// nestings (packages, specialisations, imports, operator expressions, if
// actions) walked and released without stack growth, and warm walks that
// allocate nothing.

#include <gtest/gtest.h>

#include "allocation_counter.hpp"
#include "model_builder.hpp"

namespace vorlan::sysml {
namespace {

using testing::Builder;
using testing::Names;
using testing::names_of;

struct CarModel {
  Builder b;
  Package* p = nullptr;
  PartDefinition* engine_def = nullptr;
  PartDefinition* car = nullptr;
  PartUsage* engine = nullptr;
  ActionUsage* drive = nullptr;  // action drive { in speed; out distance; }
  CalculationDefinition* area = nullptr;  // calc def Area { return a; }
  ReferenceUsage* a = nullptr;

  CarModel() {
    p = &b.member<Package>(b.document->root_namespace(), "P");
    engine_def = &b.member<PartDefinition>(*p, "Engine");
    car = &b.member<PartDefinition>(*p, "Car");
    engine = &b.feature<PartUsage>(*car, "engine");
    b.specialize(*engine, *engine_def, Types::FeatureTyping);
    drive = &b.member<ActionUsage>(*p, "drive");
    b.feature<ReferenceUsage>(*drive, "speed").set_direction(FeatureDirectionKind::In);
    b.feature<ReferenceUsage>(*drive, "distance").set_direction(FeatureDirectionKind::Out);
    area = &b.member<CalculationDefinition>(*p, "Area");
    a = &b.feature<ReferenceUsage>(*area, "a", Types::ReturnParameterMembership);
  }
};

TEST(CarModel, FeaturesPartsNamesAndDefinitions) {
  CarModel m;
  EXPECT_EQ(names_of(collect(m.car->features())), (Names{"engine"}));
  EXPECT_EQ(names_of(collect(m.car->owned_parts())), (Names{"engine"}));
  EXPECT_EQ(m.car->find_member(StringID("engine")), m.engine->parent_element());
  EXPECT_EQ(m.engine->definitions().first(), m.engine_def);
  std::vector<const Type*> definitions;
  m.engine->definitions().for_each([&](Types, const Type& t) { definitions.push_back(&t); });
  EXPECT_EQ(definitions, (std::vector<const Type*>{m.engine_def}));
  EXPECT_EQ(m.engine->owning_definition(), m.car);
  EXPECT_EQ(m.engine->owner(), m.car);
  EXPECT_EQ(m.engine->owning_namespace(), m.car);
  EXPECT_FALSE(m.engine->is_reference());
  const std::array<std::string_view, 2> path{"P", "Car"};
  EXPECT_TRUE(m.car->conforms(std::span<const std::string_view>(path)));
}

TEST(CarModel, ASubtypeInheritsTheEngine) {
  CarModel m;
  auto& sports = m.b.member<PartDefinition>(*m.p, "SportsCar");
  m.b.specialize(sports, *m.car, Types::Subclassification);
  EXPECT_EQ(names_of(collect(sports.features())), (Names{"engine"}));
  EXPECT_EQ(names_of(collect(sports.inherited_features())), (Names{"engine"}));
  EXPECT_EQ(names_of(collect(sports.owned_parts())), (Names{}));
  EXPECT_TRUE(sports.conforms(*m.car));
  EXPECT_EQ(names_of(collect(sports.members())), (Names{"engine"}));
}

TEST(CarModel, AnActionAndACalculationAnswerTheirParameters) {
  CarModel m;
  EXPECT_EQ(names_of(collect(StepMixin::parameters(*m.drive))), (Names{"speed", "distance"}));
  EXPECT_EQ(names_of(collect(m.drive->inputs().visitable())), (Names{"speed"}));
  EXPECT_EQ(names_of(collect(m.drive->outputs().visitable())), (Names{"distance"}));
  EXPECT_EQ(names_of(collect(m.p->owned_members())).size(), 4u);
  EXPECT_EQ(names_of(collect(BehaviorMixin::parameters(*m.area))), (Names{"a"}));
  EXPECT_EQ(names_of(collect(m.area->outputs().visitable())), (Names{"a"}));
  EXPECT_EQ(FunctionMixin::result(*m.area), m.a);
  // An expression typed by Area evaluates it and takes its result.
  auto& use = m.b.member<Expression>(*m.p, "area");
  m.b.specialize(use, *m.area, Types::FeatureTyping);
  EXPECT_EQ(ExpressionMixin::function(use), m.area);
  EXPECT_EQ(ExpressionMixin::result(use), m.a);
  // So does a calculation usage.
  auto& calc = m.b.feature<CalculationUsage>(*m.car, "computeArea");
  m.b.specialize(calc, *m.area, Types::FeatureTyping);
  EXPECT_EQ(calc.calculation_definition(), m.area);
  EXPECT_EQ(ExpressionMixin::result(calc), m.a);
  EXPECT_EQ(names_of(collect(m.car->owned_calculations())), (Names{"computeArea"}));
}

// The model completed with what lives in slots and declared ends:
//   part def Engine; part def Wheel; port def P { out item fuel; }
//   part def Car { part engine : Engine; part wheels : Wheel;
//                  connect engine to wheels; port p : ~P; }
//   action drive { in speed; out distance; accept sig : Signal; }
TEST(CarModel, ConnectionsPortsAndAcceptPayloads) {
  CarModel m;
  Builder& b = m.b;
  auto& wheel_def = b.member<PartDefinition>(*m.p, "Wheel");
  auto& wheels = b.feature<PartUsage>(*m.car, "wheels");
  b.specialize(wheels, wheel_def, Types::FeatureTyping);
  auto& connection = b.feature<ConnectionUsage>(*m.car);
  for (PartUsage* connected : {m.engine, &wheels}) {
    const auto end = connection.declared_ends().emplace_back();
    ASSERT_TRUE(end.has_value());
    b.specialize(static_cast<Feature&>(*end->element), *connected, Types::ReferenceSubsetting);
  }
  EXPECT_EQ(connection.declared_ends().size(), 2u);
  EXPECT_FALSE(connection.is_message_connection());
  std::vector<const Feature*> related;
  for (const Feature* end : collect(ConnectorMixin::related_features(connection))) {
    related.push_back(end->referenced_feature());
  }
  EXPECT_EQ(related, (std::vector<const Feature*>{m.engine, &wheels}));
  const auto targets = collect(ConnectorMixin::target_features(connection));
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0]->referenced_feature(), &wheels);
  EXPECT_EQ(collect(m.car->owned_connections()), (std::vector<const ConnectorAsUsage*>{&connection}));

  auto& port_def = b.member<PortDefinition>(*m.p, "P");
  auto& fuel = b.feature<ItemUsage>(port_def, "fuel");
  fuel.set_direction(FeatureDirectionKind::Out);
  auto& port = b.feature<PortUsage>(*m.car, "p");
  ConjugatedPortDefinition& conjugate = *port_def.conjugated_port_definition();
  EXPECT_EQ(conjugate.name(), StringID("~P"));
  EXPECT_EQ(port_def.find_member(StringID("~P")), conjugate.parent_element());
  auto& typing =
      static_cast<ConjugatedPortTyping&>(b.specialize(port, conjugate, Types::ConjugatedPortTyping));
  EXPECT_EQ(typing.port_definition().get(), &port_def);
  EXPECT_EQ(port.port_definitions().first(), &conjugate);
  EXPECT_EQ(names_of(collect(conjugate.inputs().visitable())), (Names{"fuel"}));
  EXPECT_EQ(names_of(collect(m.car->owned_ports())), (Names{"p"}));

  auto& accept = b.feature<AcceptActionUsage>(*m.drive, "sig");
  auto* payload = static_cast<ReferenceUsage*>(accept.payload_member().add_member_element().element);
  EXPECT_EQ(accept.payload_parameter(), payload);
  EXPECT_EQ(payload->direction(), FeatureDirectionKind::Inout);
  EXPECT_EQ(names_of(collect(m.drive->inputs().visitable())), (Names{"speed"}));
  EXPECT_EQ(names_of(collect(m.drive->outputs().visitable())), (Names{"distance"}));
  EXPECT_EQ(names_of(collect(m.drive->nested_actions())), (Names{"sig"}));
}

constexpr int deep = 20000;

TEST(DeepModels, NestedPackagesMatchTheirQualifiedNameAndRelease) {
  Builder b;
  Namespace* ns = &b.document->root_namespace();
  std::vector<std::string> path;
  for (int i = 0; i < deep; ++i) {
    path.push_back("p" + std::to_string(i));
    ns = &b.member<Package>(*ns, path.back());
  }
  std::vector<std::string_view> views(path.begin(), path.end());
  EXPECT_TRUE(ns->matches_qualified_name(std::span<const std::string_view>(views)));
  views.erase(views.begin());
  EXPECT_FALSE(ns->matches_qualified_name(std::span<const std::string_view>(views)));
  Element& top = *b.document->root_namespace().children_list().elements()[0];
  b.release(top);
  EXPECT_FALSE(ns->is_alive());
}

TEST(DeepModels, ASpecialisationChainConformsAndInherits) {
  Builder b;
  std::vector<Classifier*> chain{&b.named<Classifier>("t0")};
  (void)b.feature<Feature>(*chain[0], "root_feature");
  for (int i = 1; i < deep; ++i) {
    chain.push_back(&b.named<Classifier>());
    b.specialize(*chain.back(), *chain[chain.size() - 2]);
  }
  EXPECT_TRUE(chain.back()->conforms(*chain.front()));
  EXPECT_FALSE(chain.front()->conforms(*chain.back()));
  EXPECT_EQ(names_of(collect(chain.back()->features())), (Names{"root_feature"}));
}

TEST(DeepModels, AnImportChainReachesEveryPackage) {
  Builder b;
  auto& root = b.named<Package>("Root");
  std::vector<Package*> packages;
  for (int i = 0; i < deep; ++i) {
    packages.push_back(&b.member<Package>(root));
    (void)b.member<Classifier>(*packages.back(), "m");
  }
  for (int i = 0; i + 1 < deep; ++i) b.import(*packages[i], *packages[i + 1], VisibilityKind::Public);
  EXPECT_EQ(count(packages.front()->imported_memberships()), static_cast<std::size_t>(deep - 1));
}

TEST(DeepModels, NestedOperatorExpressionsAnswerAndRelease) {
  Builder b;
  auto& plus = b.named<Function>("'+'");
  auto& sum = b.feature<Feature>(plus, "sum", Types::ReturnParameterMembership);
  auto& root = b.make<OperatorExpression>();
  OperatorExpression* innermost = &root;
  for (int i = 0; i < deep; ++i) {
    const MemberPair argument = innermost->arguments_mut().append(Types::OperatorExpression);
    ASSERT_EQ(argument.membership_kind, Types::FeatureValue);
    innermost = static_cast<OperatorExpression*>(argument.element);
  }
  for (OperatorExpression* e : {&root, innermost}) {
    InstantiationMixin::set_instantiated_type(*e, &plus);
    b.specialize(*e, plus, Types::FeatureTyping);
    EXPECT_EQ(ExpressionMixin::function(*e), &plus);
    EXPECT_EQ(ExpressionMixin::result(*e), &sum);
  }
  EXPECT_EQ(count(root.arguments()), 1u);
  b.release(root);
  EXPECT_FALSE(innermost->is_alive());
  EXPECT_TRUE(plus.is_alive());
}

// A walk over a whole tree with an explicit stack: each element hands its
// children over through its own (non-recursive) visit.
class Pending final : public AstNodeVisitor<Element> {
 public:
  std::vector<Element*> stack;

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    stack.insert(stack.end(), nodes.begin(), nodes.end());
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }
};

std::size_t count_in_tree(const Element& root, Types kind) {
  Pending pending;
  pending.stack.push_back(const_cast<Element*>(&root));
  std::size_t n = 0;
  while (!pending.stack.empty()) {
    Element* next = pending.stack.back();
    pending.stack.pop_back();
    n += next->type_id() == kind ? 1 : 0;
    (void)next->visit_children(pending);
    // A relationship hands its owned element over through its own visit.
  }
  return n;
}

TEST(DeepModels, NestedIfThenActionsVisitAndRelease) {
  Builder b;
  auto& root = b.named<IfActionUsage>("if0");
  IfActionUsage* innermost = &root;
  for (int i = 0; i < deep; ++i) {
    (void)innermost->if_argument_member().set_member_element(Types::LiteralBoolean);
    const MemberPair then = innermost->then_action_member().set_member_element(Types::IfActionUsage);
    ASSERT_EQ(then.membership_kind, Types::ParameterMembership);
    innermost = static_cast<IfActionUsage*>(then.element);
  }
  int depth = 0;
  for (const IfActionUsage* at = &root; at->then_action() != nullptr;
       at = static_cast<const IfActionUsage*>(at->then_action())) {
    ++depth;
  }
  EXPECT_EQ(depth, deep);
  EXPECT_EQ(count_in_tree(root, Types::IfActionUsage), static_cast<std::size_t>(deep) + 1);
  EXPECT_EQ(count_in_tree(root, Types::LiteralBoolean), static_cast<std::size_t>(deep));
  b.release(root);
  EXPECT_FALSE(innermost->is_alive());
  EXPECT_FALSE(root.is_alive());
}

TEST(WarmWalks, AllocateNothing) {
  Builder b;
  std::vector<Classifier*> chain{&b.named<Classifier>("t0")};
  Feature* last_feature = nullptr;
  for (int i = 1; i < 50; ++i) {
    chain.push_back(&b.named<Classifier>());
    b.specialize(*chain.back(), *chain[chain.size() - 2]);
    last_feature = &b.feature<Feature>(*chain.back(), "f" + std::to_string(i));
  }
  auto& root = b.named<Package>("Root");
  std::vector<Package*> packages;
  for (int i = 0; i < 10; ++i) {
    packages.push_back(&b.member<Package>(root, "p" + std::to_string(i)));
    (void)b.member<Classifier>(*packages.back(), "m" + std::to_string(i));
    if (i > 0) b.import(*packages[0], *packages.back(), VisibilityKind::Public);
  }
  const StringID name("m3");
  const auto walks = [&] {
    std::size_t n = 0;
    n += chain.back()->conforms(*chain.front()) ? 1 : 0;
    n += count(chain.back()->features());
    n += count(packages[0]->imported_memberships());
    n += packages[3]->find_member(name) != nullptr ? 1 : 0;
    auto stream = last_feature->featuring_types().stream();
    while (stream.next()) ++n;
    return n;
  };
  const std::size_t cold = walks();
  std::size_t warm = 0;
  EXPECT_EQ(testing::allocations_during([&] { warm = walks(); }), 0u);
  EXPECT_EQ(warm, cold);
}

TEST(WarmWalks, MixinLookupsAllocateNothing) {
  Builder b;
  std::vector<Function*> functions{&b.named<Function>("f0")};
  auto& r = b.feature<Feature>(*functions[0], "r", Types::ReturnParameterMembership);
  for (int i = 1; i < 100; ++i) {
    functions.push_back(&b.named<Function>());
    b.specialize(*functions.back(), *functions[functions.size() - 2], Types::Subclassification);
  }
  auto& predicate = b.named<Predicate>("P");
  auto& constraint = b.named<ConstraintUsage>("c");
  b.specialize(constraint, predicate, Types::FeatureTyping);
  auto& requirement_definition = b.named<RequirementDefinition>("R");
  auto& subject = b.feature<ReferenceUsage>(requirement_definition, "s", Types::SubjectMembership);
  auto& requirement = b.named<RequirementUsage>("r");
  b.specialize(requirement, requirement_definition, Types::FeatureTyping);
  auto& p = b.named<Package>("Pkg");
  auto& comment = b.member<Comment>(p);
  const auto lookups = [&] {
    std::size_t n = 0;
    n += FunctionMixin::result(*functions.back()) == &r ? 1 : 0;
    n += BooleanExpressionMixin::predicate(constraint) == &predicate ? 1 : 0;
    n += ParticipantsMixin::subject_parameter(requirement) == &subject ? 1 : 0;
    n += AnnotatingElementMixin::annotated_elements(comment).size();
    n += ExpressionMixin::function(constraint) == &predicate ? 1 : 0;
    return n;
  };
  const std::size_t cold = lookups();
  std::size_t warm = 0;
  EXPECT_EQ(testing::allocations_during([&] { warm = lookups(); }), 0u);
  EXPECT_EQ(cold, 5u);
  EXPECT_EQ(warm, cold);
}

}  // namespace
}  // namespace vorlan::sysml
