// What the grammar tests expect of the KerML grammar.

#include "grammar_descriptor.hpp"

namespace vorlan::grammar_test {
namespace {

const FieldSet kTypeFields = {"children",     "declared_name", "declared_short_name",
                              "heritage",     "is_abstract",   "is_sufficient",
                              "multiplicity", "prefixes",      "type_relationships"};

const FieldSet kFeatureFields = {
    "children",      "cross_feature", "declared_name", "declared_short_name", "direction",
    "feature_value", "heritage",      "is_abstract",   "is_composite",        "is_constant",
    "is_derived",    "is_end",        "is_nonunique",  "is_ordered",          "is_portion",
    "is_sufficient", "is_variable",   "multiplicity",  "prefixes",            "type_relationships"};

// The 86 node types of KerML, grouped by the fields they carry.
NodeTypeTable kerml_node_types() {
  return node_type_table({
      {{"VisibilityKind", "FeatureDirectionKind", "NullExpression", "LiteralInfinity", "UNEXPECTED"},
       {}},
      {{"FeatureReferenceExpression"}, {"referent"}},
      {{"IndexExpression", "FeatureChainExpression", "CollectExpression", "SelectExpression",
        "InvocationExpression", "ConstructorExpression"},
       {"children"}},
      {{"LiteralBoolean", "LiteralString", "LiteralInteger", "LiteralRational"}, {"value"}},
      {{"MetadataAccessExpression"}, {"referenced_element"}},
      {{"ReferenceSubsetting", "CrossSubsetting", "FeatureChaining", "ParameterMembership",
        "Unioning", "Intersecting", "Differencing", "EndFeatureMembership"},
       {"target"}},
      {{"Annotation"}, {"source", "target"}},
      {{"ElementFilterMembership", "OwningMembership", "ResultExpressionMembership",
        "FeatureMembership", "ReturnParameterMembership"},
       {"target", "visibility"}},
      {{"ElementReference", "MetaclassReference", "ClassifierReference", "FeatureReference",
        "MembershipReference", "NamespaceReference", "TypeReference"},
       {"is_global", "segment"}},
      {{"FlowEnd"}, {"children", "heritage"}},
      {{"OperatorExpression"}, {"children", "operator"}},
      {{"FeatureValue"}, {"is_default", "is_initial", "target"}},
      {{"Documentation"}, {"body", "declared_name", "declared_short_name", "locale"}},
      {{"Multiplicity"}, {"children", "declared_name", "declared_short_name", "heritage"}},
      {{"MultiplicityRange"},
       {"bounds_expression", "children", "declared_name", "declared_short_name"}},
      {{"Namespace", "Package"}, {"children", "declared_name", "declared_short_name", "prefixes"}},
      {{"TextualRepresentation"}, {"body", "declared_name", "declared_short_name", "language"}},
      {{"Comment"}, {"about", "body", "declared_name", "declared_short_name", "locale"}},
      {{"LibraryPackage"},
       {"children", "declared_name", "declared_short_name", "is_standard", "prefixes"}},
      {{"Membership"},
       {"children", "declared_name", "declared_short_name", "target", "visibility"}},
      {{"MembershipImport", "NamespaceImport"},
       {"children", "imports_all", "is_recursive", "target", "visibility"}},
      {{"Subclassification", "FeatureTyping", "Subsetting", "Redefinition", "Specialization",
        "Conjugation", "Disjoining", "FeatureInverting", "TypeFeaturing"},
       {"children", "declared_name", "declared_short_name", "source", "target"}},
      {{"Dependency"},
       {"children", "client", "declared_name", "declared_short_name", "prefixes", "supplier"}},
      {{"MetadataFeature"},
       {"about", "children", "declared_name", "declared_short_name", "heritage", "prefixes"}},
      {{"PayloadFeature"},
       {"declared_name", "declared_short_name", "feature_value", "heritage", "is_nonunique",
        "is_ordered", "multiplicity"}},
      {{"Type", "Classifier", "DataType", "Class", "Structure", "Association",
        "AssociationStructure", "Behavior", "Interaction", "Metaclass"},
       kTypeFields},
      {{"Function", "Predicate"}, kTypeFields + FieldSet{"result_expression"}},
      {{"Feature", "Step"}, kFeatureFields},
      {{"BindingConnector", "Succession"}, kFeatureFields - FieldSet{"feature_value"} + FieldSet{"ends"}},
      {{"Connector"}, kFeatureFields + FieldSet{"ends"}},
      {{"Expression", "BooleanExpression"}, kFeatureFields + FieldSet{"result_expression"}},
      {{"Invariant"}, kFeatureFields + FieldSet{"is_negated", "result_expression"}},
      {{"Flow", "SuccessionFlow"}, kFeatureFields + FieldSet{"ends", "payload_feature"}},
  });
}

}  // namespace

const GrammarDescriptor& kerml_grammar() {
  static const GrammarDescriptor grammar{
      .name = "kerml",
      .suite = "Kerml",
      .language = tree_sitter_kerml,
      .extension = ".kerml",
      // The 102 keywords of KerML: the 58 both languages have and the 44 of
      // KerML alone. (The published notation's reserved list lacks "new".)
      .keywords = with_shared_keywords(
          {"assoc", "behavior", "bool", "chains", "class", "classifier", "composite", "conjugate",
           "conjugates", "conjugation", "connector", "const", "datatype", "differences",
           "disjoining", "disjoint", "expr", "feature", "featured", "featuring", "function",
           "interaction", "intersects", "inv", "inverse", "inverting", "member", "metaclass",
           "multiplicity", "namespace", "portion", "predicate", "redefinition", "specialization",
           "step", "struct", "subclassifier", "subset", "subtype", "type", "typed", "typing",
           "unions", "var"}),
      .keyword_count = 102,
      .non_keywords = {"part", "def", "action"},
      // The 45 fields of KerML.
      .fields = {"about", "body", "bounds_expression", "children", "client", "cross_feature",
                 "declared_name", "declared_short_name", "direction", "ends", "feature_value",
                 "heritage", "imports_all", "is_abstract", "is_composite", "is_constant",
                 "is_default", "is_derived", "is_end", "is_global", "is_initial", "is_negated",
                 "is_nonunique", "is_ordered", "is_portion", "is_recursive", "is_standard",
                 "is_sufficient", "is_variable", "language", "locale", "multiplicity", "operator",
                 "payload_feature", "prefixes", "referenced_element", "referent",
                 "result_expression", "segment", "source", "supplier", "target",
                 "type_relationships", "value", "visibility"},
      .field_count = 45,
      .field_tokens =
          {
              {"abstract class C;", "Class", "is_abstract", "abstract"},
              {"package P { import all A::*::**; }", "NamespaceImport", "is_recursive", "**"},
          },
      .name_contexts =
          {
              "package @;",
              "class <@> C;",
              "class C :> A::@;",
              "alias @ for X;",
          },
      .bare_keyword_is_problem = true,
      .node_types = kerml_node_types,
      .node_type_count = 86,
      .reference_aliases = {"TypeReference", "ClassifierReference", "FeatureReference",
                            "MembershipReference", "NamespaceReference"},
      .library_file_count = 36,
      .corpus_file_count = 58,
      .corpus_test_files =
          {
              "annotations", "behaviors", "connectors", "dependencies", "errors", "expressions",
              "features", "lexical", "multiplicities", "names", "namespaces", "relationships",
              "types",
          },
  };
  return grammar;
}

}  // namespace vorlan::grammar_test
