// The keyword tables of the six enumerations and typed references.
#include <string>
#include <vector>

#include "build_support.hpp"
#include "sysml.model/placeholders.hpp"

namespace vorlan::sysml::parser_test {
namespace {

TEST(EnumKeywords, SixTablesInValueOrder) {
  const auto texts = [](auto span) { return std::vector<std::string_view>(span.begin(), span.end()); };
  EXPECT_EQ(texts(enum_keywords<FeatureDirectionKind>()), (std::vector<std::string_view>{"in", "inout", "out"}));
  EXPECT_EQ(texts(enum_keywords<VisibilityKind>()), (std::vector<std::string_view>{"private", "protected", "public"}));
  EXPECT_EQ(texts(enum_keywords<PortionKind>()), (std::vector<std::string_view>{"timeslice", "snapshot"}));
  EXPECT_EQ(texts(enum_keywords<StateSubactionKind>()), (std::vector<std::string_view>{"entry", "do", "exit"}));
  EXPECT_EQ(texts(enum_keywords<TriggerKind>()), (std::vector<std::string_view>{"when", "at", "after"}));
  const std::vector<std::string_view> operators{
      "if", "??", "implies", "or", "|",  "xor", "and", "&",  "==", "===", "!=", "!==", "istype", "hastype", "@", "@@",
      "as", "meta", "<",     "<=", ">", ">=",  "..",  "+",  "-",  "*",   "/",  "%",   "**",     "^",       "~", "not",
      "all", "[", ","};
  EXPECT_EQ(texts(enum_keywords<ExplicitOperator>()), operators);
  EXPECT_EQ(operators.size(), 35U);
}

TEST(EnumKeywords, WholeTextExactBytes) {
  struct Case {
    std::string_view text;
    std::optional<std::uint8_t> value;
  };
  const std::vector<Case> operators{{"and", 6}, {"&", 7}, {"xor", 5}, {"[", 33}, {",", 34},   {"if", 0},
                                    {"**", 28}, {"*", 25}, {"===", 9}, {"AND", {}}, {" and", {}}, {"", {}}};
  for (const Case& c : operators) {
    const auto value = keyword_value<ExplicitOperator>(c.text);
    EXPECT_EQ(value.has_value(), c.value.has_value()) << c.text;
    if (value && c.value) {
      EXPECT_EQ(static_cast<std::uint8_t>(*value), *c.value) << c.text;
    }
  }
  EXPECT_EQ(keyword_value<FeatureDirectionKind>("inout"), FeatureDirectionKind::Inout);
  EXPECT_EQ(keyword_value<FeatureDirectionKind>("In"), std::nullopt);
  EXPECT_EQ(keyword_value<VisibilityKind>("protected"), VisibilityKind::Protected);
  EXPECT_EQ(keyword_value<PortionKind>("snapshot"), PortionKind::Snapshot);
  EXPECT_EQ(keyword_value<StateSubactionKind>("do"), StateSubactionKind::Do);
  EXPECT_EQ(keyword_value<TriggerKind>("after"), TriggerKind::After);
}

TEST(EnumKeywords, UnknownKeywordNamesTheEnumeration) {
  const Built built = with_builder("part p;", Language::sysml, [](ModelBuilder& builder, const CstNode& node) {
    EXPECT_EQ(builder.parse_as_enum<FeatureDirectionKind>(node, "In"), std::nullopt);
    EXPECT_EQ(builder.parse_as_enum<VisibilityKind>(node, "friend"), std::nullopt);
    EXPECT_EQ(builder.parse_as_enum<PortionKind>(node, "slice"), std::nullopt);
    EXPECT_EQ(builder.parse_as_enum<StateSubactionKind>(node, "Exit"), std::nullopt);
    EXPECT_EQ(builder.parse_as_enum<TriggerKind>(node, "before"), std::nullopt);
    EXPECT_EQ(builder.parse_as_enum<ExplicitOperator>(node, "<>"), std::nullopt);
    EXPECT_EQ(builder.parse_as_enum<ExplicitOperator>(node, "and"), ExplicitOperator::LogicalAnd);
  });
  EXPECT_EQ(built.messages(), (std::vector<std::string>{
                                  "Cannot interpret 'In' as vorlan::sysml::api::FeatureDirectionKind",
                                  "Cannot interpret 'friend' as vorlan::sysml::api::VisibilityKind",
                                  "Cannot interpret 'slice' as vorlan::sysml::api::PortionKind",
                                  "Cannot interpret 'Exit' as vorlan::sysml::api::StateSubactionKind",
                                  "Cannot interpret 'before' as vorlan::sysml::api::TriggerKind",
                                  "Cannot interpret '<>' as vorlan::sysml::ExplicitOperator",
                              }));
  for (const Diagnostic& d : built.diagnostics) EXPECT_EQ(code_text(d.code), "internal-error");
}

TEST(EnumKeywords, TypedReferences) {
  for (const Language language : {Language::kerml, Language::sysml}) {
    const std::string text =
        language == Language::kerml ? "feature f :> g; feature h : T;" : "part f :> g; part h : T;";
    Element* owner_element = nullptr;
    const Built built = with_builder(text, language, [&](ModelBuilder& builder, const CstNode& root) {
      Element& owner = builder.typed_document_ref().create_element(Types::Subsetting);
      owner_element = &owner;
      const CstNode feature_reference = *find_node(root, "FeatureReference");
      const CstNode type_reference = *find_node(root, "TypeReference");
      const CstNode name = *find_node(root, "NAME");
      EXPECT_FALSE(builder.build_reference_as<Classifier>(owner, feature_reference, builder_metadata::source));
      const OptionalNodeRef<Feature> feature =
          builder.build_reference_as<Feature>(owner, feature_reference, builder_metadata::source);
      ASSERT_TRUE(feature);
      EXPECT_EQ(feature.get_ptr(), static_cast<Feature*>(placeholder_feature_reference().get()));
      const OptionalNodeRef<Type> type =
          builder.build_reference_as<Type>(owner, type_reference, builder_metadata::target);
      ASSERT_TRUE(type);
      EXPECT_EQ(static_cast<Element*>(type.get_ptr())->type_id(), Types::Classifier);  // the type placeholder
      // Not a reference: null, and no diagnostic of its own.
      const CstNode part = *find_node(root, language == Language::kerml ? "Feature" : "PartUsage");
      EXPECT_FALSE(builder.build_reference_as<Feature>(owner, part, builder_metadata::source));
      EXPECT_FALSE(builder.build_reference_as<Feature>(owner, name, builder_metadata::source));
    });
    EXPECT_EQ(built.messages(), (std::vector<std::string>{"Invalid type 'Feature', expected one of [Classifier]",
                                                          "Unknown node type 'NAME'"}));
    const auto& references = built.parse_result().references;
    ASSERT_EQ(references.size(), 2U);
    for (const ReferenceRecord& r : references) EXPECT_EQ(r.scope, owner_element);
    EXPECT_EQ(references[0].kind, static_cast<std::uint8_t>(Types::Feature));
    EXPECT_EQ(references[1].kind, static_cast<std::uint8_t>(Types::Type));
  }
}

}  // namespace
}  // namespace vorlan::sysml::parser_test
