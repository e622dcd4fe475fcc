// What the grammar tests expect of the SysML grammar.

#include "grammar_descriptor.hpp"

namespace vorlan::grammar_test {
namespace {

// The 149 node types of SysML, grouped by the fields they carry: the node
// types and fields the model builder reads.
NodeTypeTable sysml_node_types() {
  const FieldSet usage = {"children", "cross_feature", "declared_name", "declared_short_name",
                          "direction", "feature_value", "heritage", "is_abstract", "is_constant",
                          "is_derived", "is_end", "is_individual", "is_nonunique", "is_ordered",
                          "is_reference", "is_variation", "multiplicity", "portion_kind",
                          "prefixes"};
  const FieldSet definition = {"children", "declared_name", "declared_short_name", "heritage",
                               "is_abstract", "is_individual", "is_variation", "prefixes"};
  return node_type_table({
      {{"VisibilityKind", "FeatureDirectionKind", "NullExpression", "LiteralInfinity",
        "PortionKind", "TriggerKind", "StateSubactionKind", "TransitionFeatureKind",
        "RequirementConstraintKind", "UNEXPECTED"},
       {}},
      {{"FeatureReferenceExpression"}, {"referent"}},
      {{"LiteralBoolean", "LiteralString", "LiteralInteger", "LiteralRational"}, {"value"}},
      {{"MetadataAccessExpression"}, {"referenced_element"}},
      {{"MultiplicityRange"}, {"bounds_expression"}},
      {{"Namespace", "IndexExpression", "FeatureChainExpression", "CollectExpression",
        "SelectExpression", "InvocationExpression", "ConstructorExpression"},
       {"children"}},
      {{"Subclassification", "FeatureTyping", "Subsetting", "ReferenceSubsetting",
        "CrossSubsetting", "Redefinition", "FeatureChaining", "ParameterMembership",
        "EndFeatureMembership", "ConjugatedPortTyping"},
       {"target"}},
      {{"Annotation"}, {"source", "target"}},
      {{"ElementReference", "MetaclassReference", "ClassifierReference",
        "ConjugatedPortDefinitionReference", "FeatureReference", "MembershipReference",
        "NamespaceReference", "TypeReference"},
       {"is_global", "segment"}},
      {{"FlowEnd"}, {"children", "heritage"}},
      {{"OperatorExpression"}, {"children", "operator"}},
      {{"OwningMembership", "ElementFilterMembership", "ResultExpressionMembership",
        "FeatureMembership", "ReturnParameterMembership", "VariantMembership",
        "SubjectMembership", "FramedConcernMembership", "ActorMembership",
        "StakeholderMembership", "ObjectiveMembership", "RequirementVerificationMembership",
        "ViewRenderingMembership"},
       {"target", "visibility"}},
      {{"TransitionFeatureMembership"}, {"kind", "target"}},
      {{"TriggerInvocationExpression"}, {"children", "kind"}},
      {{"Expression"}, {"children", "heritage", "result_expression"}},
      {{"FeatureValue"}, {"is_default", "is_initial", "target"}},
      {{"StateSubactionMembership", "RequirementConstraintMembership"},
       {"kind", "target", "visibility"}},
      {{"Documentation"}, {"body", "declared_name", "declared_short_name", "locale"}},
      {{"MembershipExpose", "NamespaceExpose"},
       {"children", "is_recursive", "target", "visibility"}},
      {{"Package"}, {"children", "declared_name", "declared_short_name", "prefixes"}},
      {{"TextualRepresentation"}, {"body", "declared_name", "declared_short_name", "language"}},
      {{"Comment"}, {"about", "body", "declared_name", "declared_short_name", "locale"}},
      {{"LibraryPackage"},
       {"children", "declared_name", "declared_short_name", "is_standard", "prefixes"}},
      {{"MembershipImport", "NamespaceImport"},
       {"children", "imports_all", "is_recursive", "target", "visibility"}},
      {{"Dependency"},
       {"children", "client", "declared_name", "declared_short_name", "prefixes", "supplier"}},
      {{"Membership"},
       {"children", "declared_name", "declared_short_name", "is_initial_node", "target",
        "visibility"}},
      {{"MetadataUsage"},
       {"about", "children", "declared_name", "declared_short_name", "heritage", "prefixes"}},
      {{"Feature"},
       {"children", "cross_feature", "declared_name", "feature_value", "heritage",
        "multiplicity", "type_relationships"}},
      {{"PayloadFeature"},
       {"declared_name", "declared_short_name", "feature_value", "heritage", "is_nonunique",
        "is_ordered", "multiplicity"}},
      {{"OccurrenceDefinition", "ItemDefinition", "PartDefinition", "ConnectionDefinition",
        "FlowDefinition", "InterfaceDefinition", "AllocationDefinition", "ActionDefinition",
        "RequirementDefinition", "ConcernDefinition", "ViewDefinition", "ViewpointDefinition",
        "RenderingDefinition"},
       definition},
      {{"CalculationDefinition", "ConstraintDefinition", "CaseDefinition",
        "AnalysisCaseDefinition", "VerificationCaseDefinition", "UseCaseDefinition"},
       definition + FieldSet{"result_expression"}},
      {{"StateDefinition"}, definition + FieldSet{"is_parallel"}},
      {{"AttributeDefinition", "PortDefinition", "Definition"},
       definition - FieldSet{"is_individual"}},
      {{"MetadataDefinition"}, definition - FieldSet{"is_individual", "is_variation"}},
      {{"EnumerationDefinition"},
       definition - FieldSet{"is_abstract", "is_individual", "is_variation"}},
      {{"OccurrenceUsage", "EventOccurrenceUsage", "ItemUsage", "PartUsage", "PortUsage",
        "ActionUsage", "PerformActionUsage", "RequirementUsage", "RenderingUsage", "ViewUsage",
        "ViewpointUsage"},
       usage},
      {{"ReferenceUsage", "AttributeUsage", "EnumerationUsage", "Usage"},
       usage - FieldSet{"is_individual", "portion_kind"}},
      {{"CalculationUsage", "ConstraintUsage", "ConcernUsage", "CaseUsage", "AnalysisCaseUsage",
        "VerificationCaseUsage", "UseCaseUsage", "IncludeUseCaseUsage"},
       usage + FieldSet{"result_expression"}},
      {{"AssertConstraintUsage"}, usage + FieldSet{"is_negated", "result_expression"}},
      {{"SatisfyRequirementUsage"}, usage + FieldSet{"is_negated", "satisfaction_subject"}},
      {{"StateUsage", "ExhibitStateUsage"}, usage + FieldSet{"is_parallel"}},
      {{"ConnectionUsage", "InterfaceUsage"}, usage + FieldSet{"ends"}},
      {{"FlowUsage"}, usage + FieldSet{"ends", "messages", "payload_feature"}},
      {{"SuccessionFlowUsage"}, usage + FieldSet{"ends", "payload_feature"}},
      {{"AllocationUsage"}, usage - FieldSet{"feature_value"} + FieldSet{"ends"}},
      {{"SuccessionAsUsage", "BindingConnectorAsUsage"},
       usage - FieldSet{"feature_value", "is_individual", "portion_kind"} + FieldSet{"ends"}},
      {{"AcceptActionUsage"}, usage - FieldSet{"feature_value"} + FieldSet{"payload", "receiver"}},
      {{"SendActionUsage"},
       usage - FieldSet{"feature_value"} + FieldSet{"payload", "receiver", "sender"}},
      {{"TerminateActionUsage"},
       usage - FieldSet{"feature_value"} + FieldSet{"terminated_occurrence"}},
      {{"AssignmentActionUsage"},
       usage - FieldSet{"feature_value"} + FieldSet{"referent", "target", "value"}},
      {{"IfActionUsage"},
       usage - FieldSet{"children", "feature_value"} +
           FieldSet{"if_argument", "then_action", "else_action"}},
      {{"WhileLoopActionUsage"},
       usage - FieldSet{"children", "feature_value"} +
           FieldSet{"while_argument", "until_argument", "body_action"}},
      {{"ForLoopActionUsage"},
       usage - FieldSet{"children", "feature_value"} +
           FieldSet{"loop_variable", "seq", "body_action"}},
      {{"MergeNode", "DecisionNode", "JoinNode", "ForkNode"},
       usage - FieldSet{"cross_feature", "feature_value", "is_end", "is_reference"} +
           FieldSet{"is_composite"}},
      {{"TransitionUsage"},
       {"children", "declared_name", "declared_short_name", "heritage", "is_nonunique",
        "is_ordered", "multiplicity", "source", "trigger_action", "guard_expression",
        "effect_action", "succession"}},
  });
}

}  // namespace

const GrammarDescriptor& sysml_grammar() {
  static const GrammarDescriptor grammar{
      .name = "sysml",
      .suite = "Sysml",
      .language = tree_sitter_sysml,
      .extension = ".sysml",
      // The 129 keywords of SysML: the 58 both languages have and the 71 of
      // SysML alone.
      .keywords = with_shared_keywords(
          {"accept", "action", "actor", "after", "allocate", "allocation", "analysis", "assert",
           "assign", "assume", "at", "attribute", "bind", "calc", "case", "concern", "connect",
           "connection", "constant", "constraint", "decide", "def", "defined", "do", "entry",
           "enum", "event", "exhibit", "exit", "expose", "fork", "frame", "include",
           "individual", "interface", "item", "join", "loop", "merge", "message", "objective",
           "occurrence", "parallel", "part", "perform", "port", "ref", "render", "rendering",
           "require", "requirement", "satisfy", "send", "snapshot", "stakeholder", "state",
           "subject", "terminate", "timeslice", "transition", "until", "use", "variant",
           "variation", "verification", "verify", "via", "view", "viewpoint", "when", "while"}),
      .keyword_count = 129,
      // "typed" (of KerML's "typed by") is not one of them.
      .non_keywords = {"typed"},
      // The 67 fields of SysML.
      .fields = {"about", "body", "body_action", "bounds_expression", "children", "client",
                 "cross_feature", "declared_name", "declared_short_name", "direction",
                 "effect_action", "else_action", "ends", "feature_value", "guard_expression",
                 "heritage", "if_argument", "imports_all", "is_abstract", "is_composite",
                 "is_constant", "is_default", "is_derived", "is_end", "is_global",
                 "is_individual", "is_initial", "is_initial_node", "is_negated", "is_nonunique",
                 "is_ordered", "is_parallel", "is_recursive", "is_reference", "is_standard",
                 "is_variation", "kind", "language", "locale", "loop_variable", "messages",
                 "multiplicity", "operator", "payload", "payload_feature", "portion_kind",
                 "prefixes", "receiver", "referenced_element", "referent", "result_expression",
                 "satisfaction_subject", "segment", "sender", "seq", "source", "succession",
                 "supplier", "target", "terminated_occurrence", "then_action", "trigger_action",
                 "type_relationships", "until_argument", "value", "visibility",
                 "while_argument"},
      .field_count = 67,
      // Spot checks of the flag keywords that differ from their field's name.
      .field_tokens =
          {
              {"action def A { merge m; }", "MergeNode", "is_composite", "merge"},
              {"action def A { decide d; }", "DecisionNode", "is_composite", "decide"},
              {"action def A { join j; }", "JoinNode", "is_composite", "join"},
              {"action def A { fork f; }", "ForkNode", "is_composite", "fork"},
              {"part p { assert not c; }", "AssertConstraintUsage", "is_negated", "not"},
              {"action def A { first start; }", "Membership", "is_initial_node", "first"},
              {"state s parallel { }", "StateUsage", "is_parallel", "parallel"},
              {"package P { import all A::*::**; }", "NamespaceImport", "is_recursive", "**"},
          },
      // A declared name, a declared short name, a qualified-name segment, a
      // feature name, a connector end name and a name in an expression.
      .name_contexts =
          {
              "package @;",
              "part def <@> P;",
              "part def P :> A::@;",
              "part def P { attribute @ : T; }",
              "part p { connect @ ::> a to b; }",
              "attribute x = @ + 1;",
              "@ : T;",
          },
      .bare_keyword_is_problem = false,
      .node_types = sysml_node_types,
      .node_type_count = 149,
      // In SysML they include ConjugatedPortDefinitionReference, the name
      // after "~".
      .reference_aliases = {"TypeReference", "ClassifierReference", "FeatureReference",
                            "MembershipReference", "NamespaceReference",
                            "ConjugatedPortDefinitionReference"},
      .library_file_count = 58,
      .corpus_file_count = 156,
      .corpus_test_files =
          {
              "actions", "calculations", "cases", "connections", "definitions", "errors",
              "expressions", "flows", "lexical", "metadata", "packages", "requirements", "states",
              "usages", "views",
          },
  };
  return grammar;
}

}  // namespace vorlan::grammar_test
