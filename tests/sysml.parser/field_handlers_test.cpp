// The field handlers: one row per builder field with a snippet in each
// language that has the field and what the model holds afterwards, read
// through the model's accessors; then the handlers' edge cases.
#include <functional>
#include <map>
#include <string>

#include "build_support.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/comment.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/flow.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.model/types/dependency.hpp"
#include "sysml.model/types/expression.hpp"
#include "sysml.model/types/library_package.hpp"
#include "sysml.model/types/loop_action_usage.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.model/types/satisfy_requirement_usage.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/literals.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/textual_representation.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/type_relationship.hpp"
#include "sysml.model/types/usage.hpp"
#include "sysml.parser/field_owners.hpp"

namespace vorlan::sysml::parser_test {
namespace {

using Check = std::function<void(const Built&, Language)>;

struct Row {
  BuilderField field;
  /// Empty where the language has no such field.
  std::string_view kerml;
  std::string_view sysml;
  Check check;
};

template <typename T>
T& one(const Built& built, Types kind) {
  Element* element = built.first(kind);
  EXPECT_NE(element, nullptr) << type_name(kind);
  if (element == nullptr) throw std::runtime_error("missing element");
  return static_cast<T&>(*element);
}

// The element of the language's kind: a KerML and a SysML spelling of one
// declaration build different kinds.
template <typename T>
T& one(const Built& built, Language language, Types kerml, Types sysml) {
  return one<T>(built, language == Language::kerml ? kerml : sysml);
}

Types feature_kind(Language language) { return language == Language::kerml ? Types::Feature : Types::AttributeUsage; }

// The reference records whose scope is an element of `kind`.
std::size_t references_scoped_by(const Built& built, Types kind) {
  std::size_t n = 0;
  for (const ReferenceRecord& r : built.parse_result().references) n += r.scope_kind == std::to_underlying(kind);
  return n;
}

const Feature& attribute(const Built& built, Language language) {
  return one<Feature>(built, feature_kind(language));
}

std::vector<Row> rows() {
  return {
      {BuilderField::about, "comment C about A, B /* c */", "comment C about A, B /* c */",
       [](const Built& b, Language) {
         EXPECT_EQ(one<Comment>(b, Types::Comment).about_list().size(), 2U);
         EXPECT_EQ(references_scoped_by(b, Types::Annotation), 2U);
       }},
      {BuilderField::body, "comment /* the body */ rep language \"ocl\" /* x > 0 */",
       "doc /* the body */ rep language \"ocl\" /* x > 0 */",
       [](const Built& b, Language language) {
         const Types kind = language == Language::kerml ? Types::Comment : Types::Documentation;
         EXPECT_EQ(one<Comment>(b, kind).body(), "the body");
         EXPECT_EQ(one<TextualRepresentation>(b, Types::TextualRepresentation).body(), "x > 0");
       }},
      {BuilderField::bounds_expression, "feature x [2];", "attribute x [2];",
       [](const Built& b, Language) {
         const auto& range = one<MultiplicityRange>(b, Types::MultiplicityRange);
         EXPECT_TRUE(range.children_list().empty());
         ASSERT_NE(range.bounds_expression_member().member_element(), nullptr);
         EXPECT_EQ(range.bounds_expression_member().membership()->type_id(), Types::OwningMembership);
         EXPECT_EQ(static_cast<const LiteralInteger&>(*range.bounds_expression_member().member_element()).value(), 2);
       }},
      {BuilderField::children, "package P { package Q; package R; }", "package P { package Q; package R; }",
       [](const Built& b, Language) {
         std::size_t bodies = 0;
         for (Element* p : b.elements(Types::Package)) bodies += static_cast<Namespace&>(*p).children_list().size();
         EXPECT_EQ(bodies, 2U);
       }},
      {BuilderField::client, "dependency A, B to C;", "dependency A, B to C;",
       [](const Built& b, Language) {
         std::size_t clients = 0;
         for (const ReferenceRecord& r : b.parse_result().references) {
           EXPECT_EQ(r.scope_kind, std::to_underlying(Types::Dependency));
           clients += r.metadata == builder_metadata::source;
         }
         EXPECT_EQ(clients, 2U);
       }},
      {BuilderField::cross_feature, "class C { end x [1] feature y; }", "part def C { end x [1] part y; }",
       [](const Built& b, Language) {
         const Feature* owner = nullptr;
         for (const Types kind : {Types::Feature, Types::PartUsage}) {
           for (Element* f : b.elements(kind)) {
             if (static_cast<Feature&>(*f).owned_cross_feature_member()) owner = static_cast<Feature*>(f);
           }
         }
         ASSERT_NE(owner, nullptr);
         EXPECT_EQ(owner->owned_cross_feature_member().member_element()->declared_name()->view(), "x");
       }},
      {BuilderField::declared_name, "package 'P 1';", "package 'P 1';",
       [](const Built& b, Language) { EXPECT_EQ(one<Element>(b, Types::Package).declared_name()->view(), "P 1"); }},
      {BuilderField::declared_short_name, "package <p1> P;", "package <p1> P;",
       [](const Built& b, Language) {
         EXPECT_EQ(one<Element>(b, Types::Package).declared_short_name()->view(), "p1");
       }},
      {BuilderField::direction, "in feature x;", "part def P { out attribute x; }",
       [](const Built& b, Language language) {
         EXPECT_EQ(attribute(b, language).explicit_direction(),
                   language == Language::kerml ? FeatureDirectionKind::In : FeatureDirectionKind::Out);
       }},
      {BuilderField::feature_value, "feature x = 1;", "attribute x = 1;",
       [](const Built& b, Language language) {
         const auto& value = attribute(b, language).feature_value_member();
         ASSERT_TRUE(value);
         EXPECT_EQ(value.member_element()->type_id(), Types::LiteralInteger);
       }},
      {BuilderField::heritage, "class C :> A, B;", "part def C :> A, B;",
       [](const Built& b, Language language) {
         EXPECT_EQ(one<Type>(b, language, Types::Class, Types::PartDefinition).heritage_list().size(), 2U);
         EXPECT_EQ(references_scoped_by(b, Types::Subclassification), 2U);
       }},
      {BuilderField::imports_all, "import all A::*;", "import all A::*;",
       [](const Built& b, Language) { EXPECT_TRUE(one<Import>(b, Types::NamespaceImport).is_import_all()); }},
      {BuilderField::is_abstract, "abstract class C;", "abstract part def C;",
       [](const Built& b, Language language) {
         EXPECT_TRUE(one<Type>(b, language, Types::Class, Types::PartDefinition).is_abstract_explicitly());
       }},
      {BuilderField::is_composite, "composite feature x;", "action def A { merge m; }",
       [](const Built& b, Language language) {
         EXPECT_TRUE(one<Feature>(b, language, Types::Feature, Types::MergeNode).is_composite_explicitly());
       }},
      {BuilderField::is_constant, "const feature x;", "constant attribute x;",
       [](const Built& b, Language language) { EXPECT_TRUE(attribute(b, language).is_constant()); }},
      {BuilderField::is_default, "feature x default = 1;", "attribute x default = 1;",
       [](const Built& b, Language) {
         const auto& value = one<FeatureValue>(b, Types::FeatureValue);
         EXPECT_TRUE(value.is_default());
         EXPECT_FALSE(value.is_initial());
       }},
      {BuilderField::is_derived, "derived feature x;", "derived attribute x;",
       [](const Built& b, Language language) { EXPECT_TRUE(attribute(b, language).is_derived()); }},
      {BuilderField::is_end, "class C { end feature x; }", "part def C { end attribute x; }",
       [](const Built& b, Language language) { EXPECT_TRUE(attribute(b, language).is_end()); }},
      {BuilderField::is_initial, "feature x := 1;", "attribute x := 1;",
       [](const Built& b, Language) { EXPECT_TRUE(one<FeatureValue>(b, Types::FeatureValue).is_initial()); }},
      {BuilderField::is_initial_node, "", "action def A { first start; }",
       [](const Built& b, Language) { EXPECT_TRUE(one<Membership>(b, Types::Membership).is_initial_node()); }},
      {BuilderField::is_nonunique, "feature x [*] nonunique;", "attribute x [*] nonunique;",
       [](const Built& b, Language language) { EXPECT_FALSE(attribute(b, language).is_unique()); }},
      {BuilderField::is_ordered, "feature x [*] ordered;", "attribute x [*] ordered;",
       [](const Built& b, Language language) { EXPECT_TRUE(attribute(b, language).is_ordered()); }},
      {BuilderField::is_portion, "portion feature x;", "",
       [](const Built& b, Language language) { EXPECT_TRUE(attribute(b, language).is_portion_explicitly()); }},
      {BuilderField::is_recursive, "import A::**;", "import A::**;",
       [](const Built& b, Language) { EXPECT_TRUE(one<Import>(b, Types::MembershipImport).is_recursive()); }},
      {BuilderField::is_reference, "", "ref part x;",
       [](const Built& b, Language) { EXPECT_TRUE(one<Usage>(b, Types::PartUsage).is_reference()); }},
      {BuilderField::is_sufficient, "class all C;", "",
       [](const Built& b, Language) { EXPECT_TRUE(one<Type>(b, Types::Class).is_sufficient_explicitly()); }},
      {BuilderField::is_variable, "var feature x;", "",
       [](const Built& b, Language) { EXPECT_TRUE(one<Feature>(b, Types::Feature).is_variable_explicitly()); }},
      {BuilderField::is_variation, "", "variation part def V { variation part v; }",
       [](const Built& b, Language) {
         EXPECT_TRUE(one<Definition>(b, Types::PartDefinition).is_variation());
         EXPECT_TRUE(one<Usage>(b, Types::PartUsage).is_variation());
       }},
      {BuilderField::kind, "",
       "requirement def R { assume constraint a; require constraint r; } state def S { exit action x; }",
       [](const Built& b, Language) {
         const auto memberships = b.elements(Types::RequirementConstraintMembership);
         ASSERT_EQ(memberships.size(), 2U);
         EXPECT_EQ(static_cast<RequirementConstraintMembership&>(*memberships[0]).kind(),
                   RequirementConstraintKind::Assumption);
         EXPECT_EQ(static_cast<RequirementConstraintMembership&>(*memberships[1]).kind(),
                   RequirementConstraintKind::Requirement);
         EXPECT_EQ(one<StateSubactionMembership>(b, Types::StateSubactionMembership).kind(), StateSubactionKind::Exit);
       }},
      {BuilderField::language, "rep language \"ocl\" /* x */", "rep language \"o\\\"cl\" /* x */",
       [](const Built& b, Language language) {
         EXPECT_EQ(one<TextualRepresentation>(b, Types::TextualRepresentation).language().view(),
                   language == Language::kerml ? "ocl" : "o\"cl");
       }},
      {BuilderField::locale, "comment locale \"en_US\" /* x */", "comment locale \"en_US\" /* x */",
       [](const Built& b, Language) { EXPECT_EQ(one<Comment>(b, Types::Comment).locale(), "en_US"); }},
      {BuilderField::multiplicity, "feature x [*];", "attribute x [*];",
       [](const Built& b, Language language) {
         const auto& multiplicity = attribute(b, language).declared_multiplicity_member();
         ASSERT_TRUE(multiplicity);
         EXPECT_EQ(multiplicity.membership()->type_id(), Types::OwningMembership);
         EXPECT_EQ(multiplicity.member_element()->type_id(), Types::MultiplicityRange);
       }},
      {BuilderField::prefixes, "#M class C; #N dependency A to B;", "#M part def C; #N dependency A to B;",
       [](const Built& b, Language language) {
         const auto& type = one<Namespace>(b, language, Types::Class, Types::PartDefinition);
         ASSERT_EQ(type.prefixes_list().size(), 1U);
         EXPECT_EQ(type.prefixes_list()[0].relationship_kind, Types::OwningMembership);
         const auto& dependency = one<Dependency>(b, Types::Dependency);
         ASSERT_EQ(dependency.prefix_list().size(), 1U);
         EXPECT_EQ(dependency.prefix_list()[0].relationship_kind, Types::Annotation);
         const Types metadata = language == Language::kerml ? Types::MetadataFeature : Types::MetadataUsage;
         EXPECT_EQ(dependency.prefix_list()[0].element_kind, metadata);
       }},
      {BuilderField::referenced_element, "feature c = x.metadata;", "attribute c = x.metadata;",
       [](const Built& b, Language) {
         const auto& expression = one<MetadataAccessExpression>(b, Types::MetadataAccessExpression);
         EXPECT_TRUE(expression.children_list().empty());
         ASSERT_TRUE(expression.referenced_element_member());
         EXPECT_EQ(expression.referenced_element_member().membership()->type_id(), Types::Membership);
         EXPECT_TRUE(is_placeholder(*expression.referenced_element_member().member_element()));
         EXPECT_EQ(references_scoped_by(b, Types::Membership), 1U);
       }},
      {BuilderField::referent, "feature c = x;", "attribute c = x;",
       [](const Built& b, Language) {
         const auto& expression = one<Namespace>(b, Types::FeatureReferenceExpression);
         ASSERT_EQ(expression.children_list().size(), 1U);
         EXPECT_EQ(expression.children_list()[0].relationship_kind, Types::Membership);
       }},
      {BuilderField::source, "specialization S subtype A specializes B; subset a.b :> c;",
       "dependency A to B { comment /* why */ }",
       [](const Built& b, Language language) {
         if (language == Language::sysml) {
           // The annotating element of a body annotation is built with it;
           // its "source" field has nothing left to do.
           const auto& dependency = one<Dependency>(b, Types::Dependency);
           ASSERT_EQ(dependency.body_list().size(), 1U);
           EXPECT_EQ(one<Comment>(b, Types::Comment).body(), "why");
           return;
         }
         const auto& specialization = one<detail::TypeRelationship>(b, Types::Specialization);
         ASSERT_NE(specialization.raw_source(), nullptr);
         EXPECT_TRUE(is_placeholder(*specialization.raw_source()));
         EXPECT_EQ(specialization.end_reference(RelationshipEnd::Source).is_reference(), true);
         // A chain as the source: an owned feature built by a later item.
         const auto& subsetting = one<detail::TypeRelationship>(b, Types::Subsetting);
         ASSERT_NE(subsetting.raw_source(), nullptr);
         EXPECT_EQ(subsetting.raw_source()->type_id(), Types::Feature);
         EXPECT_EQ(static_cast<Type&>(*subsetting.raw_source()).type_relationships_list().size(), 2U);
         EXPECT_EQ(references_scoped_by(b, Types::Specialization), 2U);
       }},
      {BuilderField::supplier, "dependency A to B, C;", "dependency A to B, C;",
       [](const Built& b, Language) {
         std::size_t suppliers = 0;
         for (const ReferenceRecord& r : b.parse_result().references) suppliers += r.metadata == builder_metadata::target;
         EXPECT_EQ(suppliers, 2U);
       }},
      {BuilderField::target, "featuring F of f by T; import A::*[isDraft];", "import A::*[isDraft];",
       [](const Built& b, Language language) {
         if (language == Language::kerml) {
           const auto& featuring = one<detail::TypeRelationship>(b, Types::TypeFeaturing);
           ASSERT_NE(featuring.raw_target(), nullptr);
           EXPECT_TRUE(is_placeholder(*featuring.raw_target()));
         }
         // The import of a filter package is public; the outer one keeps
         // its default.
         for (Element* import : b.elements(Types::NamespaceImport)) {
           const bool in_filter_package = import->parent_element()->type_id() == Types::Package;
           EXPECT_EQ(static_cast<Import&>(*import).visibility(),
                     in_filter_package ? VisibilityKind::Public : VisibilityKind::Private);
           EXPECT_EQ(static_cast<Import&>(*import).is_visibility_implied(), !in_filter_package);
         }
       }},
      {BuilderField::type_relationships, "class C unions A disjoint from B;", "attribute x :> a.b;",
       [](const Built& b, Language language) {
         if (language == Language::kerml) {
           EXPECT_EQ(one<Type>(b, Types::Class).type_relationships_list().size(), 2U);
         } else {
           EXPECT_EQ(one<Type>(b, Types::Feature).type_relationships_list().size(), 2U);
         }
       }},
      {BuilderField::value, "feature a = \"s\\\"\"; feature b = 1.5; feature c = true; feature d = 42;",
       "attribute a = \"s\\\"\"; attribute b = 1.5; attribute c = true; attribute d = 42;",
       [](const Built& b, Language) {
         EXPECT_EQ(one<LiteralString>(b, Types::LiteralString).value(), "s\"");
         EXPECT_EQ(one<LiteralRational>(b, Types::LiteralRational).value(), 1.5);
         EXPECT_TRUE(one<LiteralBoolean>(b, Types::LiteralBoolean).value());
         EXPECT_EQ(one<LiteralInteger>(b, Types::LiteralInteger).value(), 42);
       }},
      {BuilderField::visibility, "private import A::*; package P { protected package Q; }",
       "private import A::*; package P { protected package Q; }",
       [](const Built& b, Language) {
         EXPECT_EQ(one<Import>(b, Types::NamespaceImport).visibility(), VisibilityKind::Private);
         EXPECT_FALSE(one<Relationship>(b, Types::NamespaceImport).is_visibility_implied());
         const auto& package = static_cast<Namespace&>(*b.elements(Types::Package).front());
         ASSERT_EQ(package.children_list().size(), 1U);
         EXPECT_EQ(static_cast<Relationship&>(*package.children_list()[0].relationship).visibility(),
                   VisibilityKind::Protected);
       }},
      {BuilderField::body_action, "", "action def A { loop { } }",
       [](const Built& b, Language) {
         const auto& loop = one<LoopActionUsage>(b, Types::WhileLoopActionUsage);
         ASSERT_TRUE(loop.body_action_member());
         EXPECT_EQ(loop.body_action_member().membership()->type_id(), Types::ParameterMembership);
         EXPECT_EQ(loop.body_action_member().member_element()->type_id(), Types::ActionUsage);
       }},
      {BuilderField::is_individual, "", "individual part def P; individual part p;",
       [](const Built& b, Language) {
         EXPECT_TRUE(one<OccurrenceDefinition>(b, Types::PartDefinition).is_individual());
         EXPECT_TRUE(OccurrenceUsageMixin::is_individual(one<Element>(b, Types::PartUsage)));
       }},
      {BuilderField::is_negated, "inv false { true }", "part p { assert not c; }",
       [](const Built& b, Language language) {
         const Types kind = language == Language::kerml ? Types::Invariant : Types::AssertConstraintUsage;
         EXPECT_TRUE(InvariantMixin::is_negated(one<Element>(b, kind)));
       }},
      {BuilderField::is_parallel, "", "state s parallel { }",
       [](const Built& b, Language) { EXPECT_TRUE(StateMixin::is_parallel(one<Element>(b, Types::StateUsage))); }},
      {BuilderField::is_standard, "standard library package P;", "standard library package P;",
       [](const Built& b, Language) { EXPECT_TRUE(one<LibraryPackage>(b, Types::LibraryPackage).is_standard()); }},
      {BuilderField::operator_, "feature x = a or b;", "attribute x = a xor b;",
       [](const Built& b, Language language) {
         const auto& expression = one<OperatorExpression>(b, Types::OperatorExpression);
         EXPECT_EQ(static_cast<std::uint8_t>(expression.operator_kind()),
                   static_cast<std::uint8_t>(language == Language::kerml ? ExplicitOperator::LogicalOr : ExplicitOperator::Xor));
       }},
      {BuilderField::payload_feature, "flow f of x : T;", "message m of P;",
       [](const Built& b, Language language) {
         const auto& flow = one<Element>(b, language, Types::Flow, Types::FlowUsage);
         ASSERT_NE(FlowMixin::payload_feature(flow), nullptr);
         EXPECT_EQ(FlowMixin::payload_feature_member(flow).membership()->type_id(), Types::FeatureMembership);
       }},
      {BuilderField::portion_kind, "", "part q { snapshot s; timeslice t; }",
       [](const Built& b, Language) {
         const auto portions = b.elements(Types::OccurrenceUsage);
         ASSERT_EQ(portions.size(), 2U);
         EXPECT_EQ(OccurrenceUsageMixin::portion_kind(*portions[0]), PortionKind::Snapshot);
         EXPECT_EQ(OccurrenceUsageMixin::portion_kind(*portions[1]), PortionKind::Timeslice);
       }},
      {BuilderField::result_expression, "function f { 1 }", "calc def C { 1 } constraint c { true }",
       [](const Built& b, Language language) {
         const Types kind = language == Language::kerml ? Types::Function : Types::CalculationDefinition;
         const Element& owner = one<Element>(b, kind);
         ASSERT_NE(ResultExpressionMixin::result_expression(owner), nullptr);
         EXPECT_EQ(ResultExpressionMixin::result_expression(owner)->type_id(), Types::LiteralInteger);
         EXPECT_EQ(ResultExpressionMixin::result_expression_member(owner).membership()->type_id(),
                   Types::ResultExpressionMembership);
         if (language == Language::sysml) {
           EXPECT_NE(ResultExpressionMixin::result_expression(one<Element>(b, Types::ConstraintUsage)), nullptr);
         }
       }},
      {BuilderField::satisfaction_subject, "", "requirement r { satisfy R by s; }",
       [](const Built& b, Language) {
         const auto& satisfy = one<SatisfyRequirementUsage>(b, Types::SatisfyRequirementUsage);
         ASSERT_TRUE(satisfy.satisfaction_subject_member());
         EXPECT_EQ(satisfy.satisfaction_subject_member().membership()->type_id(), Types::SubjectMembership);
       }},
      {BuilderField::if_argument, "", "action a { if x { } else { } }",
       [](const Built& b, Language) {
         const auto& act = one<IfActionUsage>(b, Types::IfActionUsage);
         ASSERT_NE(act.if_argument(), nullptr);
         EXPECT_EQ(act.if_argument()->type_id(), Types::FeatureReferenceExpression);
         EXPECT_EQ(act.if_argument_member().membership()->type_id(), Types::ParameterMembership);
       }},
      {BuilderField::then_action, "", "action a { if x { } }",
       [](const Built& b, Language) {
         const auto& act = one<IfActionUsage>(b, Types::IfActionUsage);
         ASSERT_NE(act.then_action(), nullptr);
         EXPECT_EQ(act.then_action()->type_id(), Types::ActionUsage);
         EXPECT_FALSE(act.else_action_member());
       }},
      {BuilderField::else_action, "", "action a { if x { } else if y { } }",
       [](const Built& b, Language) {
         const auto ifs = b.elements(Types::IfActionUsage);
         ASSERT_EQ(ifs.size(), 2U);
         const auto& outer = static_cast<const IfActionUsage&>(*ifs[0]);
         ASSERT_NE(outer.else_action(), nullptr);
         EXPECT_EQ(outer.else_action(), ifs[1]);
       }},
      {BuilderField::while_argument, "", "action a { while x { } }",
       [](const Built& b, Language) {
         const auto& loop = one<WhileLoopActionUsage>(b, Types::WhileLoopActionUsage);
         ASSERT_NE(loop.while_argument_member().member_element(), nullptr);
         EXPECT_FALSE(loop.until_argument_member());
       }},
      {BuilderField::until_argument, "", "action a { loop { } until 1 > 2; }",
       [](const Built& b, Language) {
         const auto& loop = one<WhileLoopActionUsage>(b, Types::WhileLoopActionUsage);
         EXPECT_FALSE(loop.while_argument_member());
         ASSERT_NE(loop.until_argument_member().member_element(), nullptr);
         EXPECT_EQ(loop.until_argument_member().member_element()->type_id(), Types::OperatorExpression);
       }},
      {BuilderField::loop_variable, "", "action a { for i in (1, 2) { } }",
       [](const Built& b, Language) {
         const auto& loop = one<ForLoopActionUsage>(b, Types::ForLoopActionUsage);
         ASSERT_NE(loop.loop_variable_member().member_element(), nullptr);
         EXPECT_EQ(loop.loop_variable_member().member_element()->declared_name(), StringID("i"));
         EXPECT_EQ(loop.loop_variable_member().membership()->type_id(), Types::FeatureMembership);
       }},
      {BuilderField::seq, "", "action a { for i in (1, 2) { } }",
       [](const Built& b, Language) {
         const auto& loop = one<ForLoopActionUsage>(b, Types::ForLoopActionUsage);
         ASSERT_NE(loop.seq_member().argument(), nullptr);
         EXPECT_EQ(loop.seq_member().argument()->type_id(), Types::OperatorExpression);
       }},
      {BuilderField::terminated_occurrence, "", "action a { terminate x; }",
       [](const Built& b, Language) {
         const auto& act = one<TerminateActionUsage>(b, Types::TerminateActionUsage);
         ASSERT_NE(act.terminated_occurrence_argument(), nullptr);
         EXPECT_EQ(act.terminated_occurrence_argument()->type_id(), Types::FeatureReferenceExpression);
       }},
      {BuilderField::payload, "", "action a { accept s : S; send 1 to p; }",
       [](const Built& b, Language) {
         const auto& accept = one<AcceptActionUsage>(b, Types::AcceptActionUsage);
         ASSERT_NE(accept.payload_parameter(), nullptr);
         EXPECT_EQ(accept.payload_parameter()->declared_name(), StringID("s"));
         const auto& send = one<SendActionUsage>(b, Types::SendActionUsage);
         ASSERT_NE(send.payload_argument(), nullptr);
         EXPECT_EQ(send.payload_argument()->type_id(), Types::LiteralInteger);
       }},
      {BuilderField::sender, "", "action a { send 1 via p; }",
       [](const Built& b, Language) {
         const auto& send = one<SendActionUsage>(b, Types::SendActionUsage);
         ASSERT_NE(send.sender_parameter(), nullptr);
         ASSERT_NE(send.sender_member().argument(), nullptr);
         EXPECT_FALSE(send.receiver_member());
       }},
      {BuilderField::receiver, "", "action a { accept s via p; send 1 via q to r; }",
       [](const Built& b, Language) {
         const auto& accept = one<AcceptActionUsage>(b, Types::AcceptActionUsage);
         EXPECT_NE(accept.receiver_argument(), nullptr);
         const auto& send = one<SendActionUsage>(b, Types::SendActionUsage);
         EXPECT_NE(send.receiver_member().argument(), nullptr);
         EXPECT_NE(send.sender_member().argument(), nullptr);
       }},
      {BuilderField::trigger_action, "", "state def S { state a; state b; transition t first a accept e then b; }",
       [](const Built& b, Language) {
         const auto& transition = one<TransitionUsage>(b, Types::TransitionUsage);
         ASSERT_NE(transition.trigger_action(), nullptr);
         EXPECT_EQ(transition.trigger_action_member().membership()->type_id(), Types::TransitionFeatureMembership);
         // The payload slot before the trigger holds its default member.
         EXPECT_NE(transition.payload(), nullptr);
       }},
      {BuilderField::guard_expression, "", "state def S { state a; state b; transition first a if x > 1 then b; }",
       [](const Built& b, Language) {
         const auto& transition = one<TransitionUsage>(b, Types::TransitionUsage);
         ASSERT_NE(transition.guard_expression(), nullptr);
         EXPECT_EQ(transition.guard_expression()->type_id(), Types::OperatorExpression);
         EXPECT_EQ(transition.trigger_action(), nullptr);
       }},
      {BuilderField::effect_action, "", "state def S { state a; state b; transition first a do action f { } then b; }",
       [](const Built& b, Language) {
         const auto& transition = one<TransitionUsage>(b, Types::TransitionUsage);
         ASSERT_NE(transition.effect_action(), nullptr);
         EXPECT_EQ(transition.effect_action()->declared_name(), StringID("f"));
       }},
      {BuilderField::succession, "", "state def S { state a; state b; transition first a then b; }",
       [](const Built& b, Language) {
         const auto& transition = one<TransitionUsage>(b, Types::TransitionUsage);
         ASSERT_NE(transition.succession(), nullptr);
         EXPECT_EQ(transition.succession_member().membership()->type_id(), Types::OwningMembership);
         // The source is a reference in a plain membership.
         ASSERT_TRUE(transition.source_member());
         EXPECT_EQ(transition.source_member().membership()->type_id(), Types::Membership);
       }},
      {BuilderField::ends, "connector c from a to b;", "part p { connect a to b; }",
       [](const Built& b, Language language) {
         if (language == Language::kerml) {
           EXPECT_EQ(one<Connector>(b, Types::Connector).declared_ends().size(), 2U);
         } else {
           EXPECT_EQ(one<ConnectorAsUsage>(b, Types::ConnectionUsage).declared_ends().size(), 2U);
         }
       }},
      {BuilderField::messages, "", "occurrence def O { message m from a.x to b.y; }",
       [](const Built& b, Language) {
         const auto& flow = one<FlowUsage>(b, Types::FlowUsage);
         EXPECT_EQ(flow.declared_messages().size(), 2U);
         EXPECT_TRUE(flow.is_message_connection());
       }},
  };
}

TEST(FieldHandlers, EveryFieldBuildsWhatItMeans) {
  for (const Row& row : rows()) {
    for (const Language language : {Language::kerml, Language::sysml}) {
      const std::string_view text = language == Language::kerml ? row.kerml : row.sysml;
      if (text.empty()) continue;
      SCOPED_TRACE(fmt::format("{} in {}: {}", builder_field_name(row.field), language_label(language), text));
      const Built built = build(text, language, true);
      EXPECT_EQ(built.messages(), std::vector<std::string>{});
      try {
        row.check(built, language);
      } catch (const std::runtime_error&) {
        // `one` already failed the test.
      }
    }
  }
}

TEST(FieldHandlers, EveryFieldOfEachLanguageHasARow) {
  std::map<BuilderField, std::pair<bool, bool>> covered;
  for (const Row& row : rows()) covered[row.field] = {!row.kerml.empty(), !row.sysml.empty()};
  EXPECT_EQ(covered.size(), builder_field_count);
  for (const BuilderField field : ModelBuilder::kerml_tables().fields_in_order) {
    EXPECT_TRUE(covered[field].first) << "KerML " << builder_field_name(field);
  }
  for (const BuilderField field : ModelBuilder::sysml_tables().fields_in_order) {
    EXPECT_TRUE(covered[field].second) << "SysML " << builder_field_name(field);
  }
}

TEST(FieldHandlers, AFieldOutsideItsOwnerKindsSetsNothing) {
  // A flag reaching an owner that does not have it: the owner kind's name
  // in the message, and the flag stays clear.
  for (const Language language : {Language::kerml, Language::sysml}) {
    const std::string text = language == Language::kerml ? "abstract feature f; package P;" : "abstract part p; package P;";
    const Built built = with_builder(text, language, [&](ModelBuilder& builder, const CstNode& root) {
      Element& package = builder.typed_document_ref().create_element(Types::Package);
      const auto field = builder.language_tables().language().field_id_for_name("is_abstract");
      const CstNode keyword = *find_node(root, "abstract");
      ModelBuilder::BuildResult out;
      builder.dispatch_field(out, package, keyword, field);
      EXPECT_EQ(out.element, nullptr);
      // On a feature the flag is set: features are types.
      Element& feature = builder.typed_document_ref().create_element(Types::Feature);
      builder.dispatch_field(out, feature, keyword, field);
      EXPECT_TRUE(static_cast<Type&>(feature).is_abstract_explicitly());
    });
    EXPECT_EQ(built.messages(), std::vector<std::string>{"I don't know how to parse field 'is_abstract' for `Package`"});
  }
}

TEST(FieldHandlers, ATriggerKeepsItsKind) {
  // Triggers stand in accept actions and transitions; their kind field is
  // handed to a trigger expression directly.
  const Built built = with_builder("action def A { accept at t; accept after 5 [s]; }", Language::sysml,
                                   [&](ModelBuilder& builder, const CstNode& root) {
                                     const auto kind = builder.language_tables().language().field_id_for_name("kind");
                                     for (const auto [occurrence, expected] :
                                          {std::pair{0, TriggerKind::At}, std::pair{1, TriggerKind::After}}) {
                                       Element& trigger =
                                           builder.typed_document_ref().create_element(Types::TriggerInvocationExpression);
                                       ModelBuilder::BuildResult out;
                                       builder.dispatch_field(out, trigger, *find_node(root, "TriggerKind", occurrence),
                                                              kind);
                                       EXPECT_EQ(static_cast<TriggerInvocationExpression&>(trigger).kind(),
                                                 expected);
                                     }
                                   });
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
}

TEST(FieldHandlers, AVisibilityOnAnExposeIsAnUnnecessaryWarning) {
  const Built built = build("view v { expose A::*; private expose B::*; }", Language::sysml);
  ASSERT_EQ(built.diagnostics.size(), 1U);
  const Diagnostic& d = built.diagnostics[0];
  EXPECT_EQ(d.message,
            "Unexpected visibility is ignored, Expose is implicitly `protected`. This is an error in Pilot "
            "implementation.");
  EXPECT_EQ(code_text(d.code), "expose-visibility");
  EXPECT_EQ(d.severity, DiagnosticSeverity::Warning);
  EXPECT_TRUE(d.tags.is_unnecessary);
  for (Element* expose : built.elements(Types::NamespaceExpose)) {
    EXPECT_EQ(static_cast<Relationship&>(*expose).visibility(), VisibilityKind::Protected);
  }
}

TEST(FieldHandlers, AnUnknownKeywordKeepsTheDefault) {
  // A keyword token the enumeration does not know (a grammar field given
  // another token by hand) is reported, and the attribute keeps its value.
  const Built built = with_builder("in feature x;", Language::kerml, [&](ModelBuilder& builder, const CstNode& root) {
    Element& feature = builder.typed_document_ref().create_element(Types::Feature);
    ModelBuilder::BuildResult out;
    const auto direction = builder.language_tables().language().field_id_for_name("direction");
    builder.dispatch_field(out, feature, *find_node(root, "NAME"), direction);
    EXPECT_EQ(static_cast<Feature&>(feature).explicit_direction(), std::nullopt);
  });
  EXPECT_EQ(built.messages(),
            std::vector<std::string>{"Cannot interpret 'x' as vorlan::sysml::api::FeatureDirectionKind"});
}

TEST(FieldHandlers, AFeatureChainEndOfASubclassificationBuildsNothingSilently) {
  // The grammars never write one; the handler is given the chain of
  // another relationship.
  const Built built = with_builder(
      "subtype a.b :> C; specialization subclassifier D :> E;", Language::kerml,
      [&](ModelBuilder& builder, const CstNode& root) {
        builder.push_pending(nullptr, root, std::nullopt, &builder.typed_document_ref().root_namespace());
        while (std::optional<PendingItem> item = builder.process_pending()) {
          builder.build_item(*item);
          if (item->target != nullptr) builder.map_node(*item->target, item->node);
        }
        SysMLDocument& document = builder.typed_document_ref();
        Element* subclassification = nullptr;
        document.for_each_live(Types::Subclassification, [&](Element& e) { subclassification = &e; });
        ASSERT_NE(subclassification, nullptr);
        const CstNode chain = *find_node(root, "Feature");
        const auto source = builder.language_tables().source;
        auto& relationship = static_cast<detail::TypeRelationship&>(*subclassification);
        Element* const before = relationship.raw_source();
        ModelBuilder::BuildResult out;
        builder.dispatch_field(out, *subclassification, chain, source);
        EXPECT_EQ(out.element, nullptr);
        EXPECT_EQ(relationship.raw_source(), before);
      });
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
}

TEST(FieldHandlers, ADependencyClientThatIsNoReferenceBuildsNothing) {
  const Built built = with_builder("dependency A to B; feature f;", Language::kerml,
                                   [&](ModelBuilder& builder, const CstNode& root) {
                                     Element& dependency = builder.typed_document_ref().create_element(Types::Dependency);
                                     const auto client = builder.language_tables().language().field_id_for_name("client");
                                     ModelBuilder::BuildResult out;
                                     builder.dispatch_field(out, dependency, *find_node(root, "Feature"), client);
                                     EXPECT_EQ(out.element, nullptr);
                                     EXPECT_TRUE(static_cast<Dependency&>(dependency).clients().empty());
                                   });
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
  EXPECT_TRUE(built.parse_result().references.empty());
}

TEST(FieldHandlers, MembersWithContentOfTheirOwnAreQueued) {
  // A feature value with a visibility-like prefix ("default") is walked
  // again, so its flag is set; a leaf child is never queued.
  for (const Language language : {Language::kerml, Language::sysml}) {
    const std::string text = language == Language::kerml ? "feature x default = 1;" : "attribute x default = 1;";
    with_builder(text, language, [&](ModelBuilder& builder, const CstNode& root) {
      Element& feature = builder.typed_document_ref().create_element(Types::Feature);
      const CstNode value = *find_node(root, "FeatureValue");
      const auto field = builder.language_tables().language().field_id_for_name("feature_value");
      ModelBuilder::BuildResult out;
      builder.dispatch_field(out, feature, value, field);
      ASSERT_NE(out.element, nullptr);
      ASSERT_EQ(builder.relationship_queue.size(), 1U);
      EXPECT_EQ(builder.relationship_queue[0].target, out.element);
      EXPECT_GE(value.descendant_count(), 3U);
      builder.relationship_queue.clear();
      // A name alone (one visible node) is not queued.
      const CstNode name = *find_node(root, "NAME");
      EXPECT_LT(name.descendant_count(), 3U);
    });
  }
}

TEST(FieldHandlers, TypeOperandsBecomeTypedFeatures) {
  // The operand of a classification, a cast or "@" is a feature typed by
  // the named type, owned by the parameter membership, not a reference
  // that the parameter's [Feature] filter would refuse.
  for (const Language language : {Language::kerml, Language::sysml}) {
    const std::string text = language == Language::kerml
                                 ? "feature a = x istype T; feature b = x as U; feature c = x @ V;"
                                 : "attribute a = x istype T; attribute b = x as U; attribute c = x @ V;";
    const Built built = build(text, language);
    for (const Diagnostic& d : built.diagnostics) {
      EXPECT_NE(d.message, "Invalid type 'Type', expected one of [Feature]");
    }
    std::size_t typed = 0;
    for (Element* feature : built.elements(Types::Feature)) {
      const auto& heritage = static_cast<Type&>(*feature).heritage_list();
      if (heritage.size() != 1 || heritage[0].relationship_kind != Types::FeatureTyping) continue;
      const Element* membership = feature->parent_element();
      ASSERT_NE(membership, nullptr);
      EXPECT_TRUE(membership->type_id() == Types::ParameterMembership ||
                  membership->type_id() == Types::ReturnParameterMembership);
      EXPECT_TRUE(is_placeholder(*heritage[0].element));
      ++typed;
    }
    EXPECT_EQ(typed, 3U) << language_label(language);
    EXPECT_EQ(references_scoped_by(built, Types::FeatureTyping), 3U);
    EXPECT_EQ(built.messages(), std::vector<std::string>{});
  }
}

TEST(FieldHandlers, ASendWithOnlyAReceiverFillsPayloadAndSenderFirst) {
  const Built built = build("action a { send to r; }", Language::sysml);
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
  const auto& send = one<SendActionUsage>(built, Types::SendActionUsage);
  // Empty payload and sender parameters, then the receiver: the third.
  ASSERT_NE(send.payload_parameter(), nullptr);
  ASSERT_NE(send.sender_parameter(), nullptr);
  EXPECT_EQ(send.payload_member().argument(), nullptr);
  EXPECT_EQ(send.sender_member().argument(), nullptr);
  ASSERT_NE(send.receiver_member().argument(), nullptr);
  EXPECT_EQ(send.receiver_member().argument()->type_id(), Types::FeatureReferenceExpression);
  EXPECT_EQ(send.receiver_argument(), send.receiver_member().argument());
}

TEST(FieldHandlers, AnAcceptsReceiverIsItsSecondParameter) {
  const Built built = build("action a { accept s : S via r; }", Language::sysml);
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
  const auto& accept = one<AcceptActionUsage>(built, Types::AcceptActionUsage);
  ASSERT_NE(accept.receiver_argument(), nullptr);
  EXPECT_EQ(accept.receiver_argument()->type_id(), Types::FeatureReferenceExpression);
  // The payload slot is the first and holds the declared payload.
  ASSERT_NE(accept.payload_parameter(), nullptr);
  EXPECT_EQ(accept.payload_parameter()->declared_name(), StringID("s"));
  EXPECT_EQ(accept.payload_argument(), nullptr);
}

TEST(FieldHandlers, AnAssignmentFillsItsTargetBeforeTheReferent) {
  // Without a target the default member stands first; the referent is a
  // reference in a plain membership, the value the third parameter.
  const Built built = build("action a { assign x := 1; }", Language::sysml);
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
  const auto& assign = one<AssignmentActionUsage>(built, Types::AssignmentActionUsage);
  ASSERT_NE(assign.target_parameter(), nullptr);
  EXPECT_EQ(assign.target_argument(), nullptr);
  ASSERT_TRUE(assign.referent_member());
  EXPECT_EQ(assign.referent_member().membership()->type_id(), Types::Membership);
  EXPECT_TRUE(is_placeholder(*assign.referent()));
  ASSERT_NE(assign.value_expression(), nullptr);
  EXPECT_EQ(assign.value_expression()->type_id(), Types::LiteralInteger);
  // With a target: its argument, then the referent after the last ".".
  const Built dotted = build("action a { assign y.x := 1; }", Language::sysml);
  EXPECT_EQ(dotted.messages(), std::vector<std::string>{});
  const auto& with_target = one<AssignmentActionUsage>(dotted, Types::AssignmentActionUsage);
  ASSERT_NE(with_target.target_argument(), nullptr);
  EXPECT_EQ(with_target.target_argument()->type_id(), Types::FeatureReferenceExpression);
  EXPECT_TRUE(with_target.referent_member());
}

// A transition's effect is one node with its declaration and its body: the
// body's members belong to the effect action, in each of the four forms,
// named or not, and nothing is left over.
TEST(FieldHandlers, ATransitionEffectKeepsItsBody) {
  struct Case {
    std::string_view effect;
    Types kind;
    std::string_view name;
  };
  const std::vector<Case> cases = {
      {"do action { action inner; }", Types::PerformActionUsage, ""},
      {"do action named { action inner; }", Types::PerformActionUsage, "named"},
      {"do accept Z { action inner; }", Types::AcceptActionUsage, ""},
      {"do send x { action inner; }", Types::SendActionUsage, ""},
      {"do assign z := 1 { action inner; }", Types::AssignmentActionUsage, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const Built built =
        build(fmt::format("state def S {{ state a; transition t1 first a {} then a; }}", c.effect), Language::sysml);
    EXPECT_EQ(built.messages(), std::vector<std::string>{});
    const auto& transition = one<TransitionUsage>(built, Types::TransitionUsage);
    const ActionUsage* effect = transition.effect_action();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->type_id(), c.kind);
    const std::optional<StringID> name = effect->declared_name();
    EXPECT_EQ(name ? name->view() : "", c.name);
    Element* inner = nullptr;
    for (Element* action : built.elements(Types::ActionUsage)) {
      if (action->declared_name() == StringID("inner")) inner = action;
    }
    ASSERT_NE(inner, nullptr) << "the body was dropped";
    ASSERT_NE(inner->parent_element(), nullptr);
    EXPECT_EQ(inner->parent_element()->parent_element(), effect);
    EXPECT_EQ(built.count(c.kind), 1U);
    EXPECT_TRUE(every_node_built(built, Language::sysml));
  }
}

TEST(FieldHandlers, AChainedTransitionSourceIsOwned) {
  const Built built = build("state def S { state a; state b; transition first a.x then b; }", Language::sysml);
  EXPECT_EQ(built.messages(), std::vector<std::string>{});
  const auto& transition = one<TransitionUsage>(built, Types::TransitionUsage);
  ASSERT_TRUE(transition.source_member());
  EXPECT_EQ(transition.source_member().membership()->type_id(), Types::OwningMembership);
  ASSERT_NE(transition.source_member().member_element(), nullptr);
  EXPECT_FALSE(is_placeholder(*transition.source_member().member_element()));
  EXPECT_EQ(transition.source_member().member_element()->parent_element(), transition.source_member().membership());
}

}  // namespace
}  // namespace vorlan::sysml::parser_test

namespace vorlan::sysml::parser_test {
namespace {

TEST(FieldHandlers, EveryResultExpressionOwnerGroupTakesItsResult) {
  // One owner of each of the six groups whose result-expression slot the
  // field fills: expressions, functions, calculation and constraint usages
  // and definitions. The result sits in a ResultExpressionMembership.
  struct Case {
    std::string_view text;
    Language language;
    Types owner;
  };
  const Case cases[] = {
      {"expr e { 1 }", Language::kerml, Types::Expression},
      {"function f { 1 }", Language::kerml, Types::Function},
      {"calc c { 1 }", Language::sysml, Types::CalculationUsage},
      {"constraint c { true }", Language::sysml, Types::ConstraintUsage},
      {"calc def C { 1 }", Language::sysml, Types::CalculationDefinition},
      {"constraint def D { true }", Language::sysml, Types::ConstraintDefinition},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Built built = build(c.text, c.language);
    EXPECT_EQ(built.messages(), std::vector<std::string>{});
    const Element& owner = one<Element>(built, c.owner);
    const Expression* result = ResultExpressionMixin::result_expression(owner);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->type_id() == Types::LiteralInteger || result->type_id() == Types::LiteralBoolean);
    const Element* membership = ResultExpressionMixin::result_expression_member(owner).membership();
    ASSERT_NE(membership, nullptr);
    EXPECT_EQ(membership->type_id(), Types::ResultExpressionMembership);
    EXPECT_EQ(membership->parent_element(), &owner);
    EXPECT_EQ(result->parent_element(), membership);
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
