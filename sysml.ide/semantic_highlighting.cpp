#include "sysml.ide/semantic_highlighting.hpp"

#include <array>
#include <string_view>
#include <vector>

#include "grammars/languages.hpp"
#include "sysml.ide/symbol_kinds.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/library_package.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::ide {

using vorlan::ide::HighlightTarget;
using vorlan::ide::MappedSymbol;
using vorlan::ide::SemanticHighlight;
using vorlan::ide::SemanticTokenModifiersSet;
namespace token_type = vorlan::ide::token_type;
namespace token_modifier = vorlan::ide::token_modifier;

namespace {

const Element* element_of(const BasicAstNode* node) noexcept { return static_cast<const Element*>(node); }

Types kind_of(const Element* element) noexcept { return element->type_id(); }

/// The token names the parameter of a named argument: a redefinition owned
/// by a plain feature that an invocation owns.
bool named_argument(const Element& enclosing) noexcept {
  if (enclosing.type_id() != Types::Redefinition) return false;
  const Element* feature = enclosing.parent_element();
  if (feature == nullptr || feature->type_id() != Types::Feature) return false;
  const Element* owner = feature->owner();
  return owner != nullptr && class_kinds::InvocationExpression.contains(owner->type_id());
}

/// The unresolved name is invoked: as the target of an invocation's
/// membership, or as the typed or referenced thing of an invocation.
bool marks_call(const Element& enclosing) noexcept {
  const Types kind = enclosing.type_id();
  if (kind == Types::Membership || kind == Types::OwningMembership) {
    const Element* parent = enclosing.parent_element();
    return parent != nullptr && class_kinds::InvocationExpression.contains(parent->type_id());
  }
  const Element* current = &enclosing;
  if (class_kinds::FeatureTyping.contains(kind)) current = enclosing.parent_element();
  if (current == nullptr) return false;
  if (current->type_id() == Types::Expression) {
    current = current->owner();
    if (current == nullptr) return false;
  }
  if (current->type_id() == Types::FeatureReferenceExpression) {
    current = current->owner();
    if (current == nullptr) return false;
    current = current->owner();
    if (current == nullptr) return false;
  }
  return class_kinds::InvocationExpression.contains(current->type_id());
}

std::uint8_t kind_type(Types kind, const Element* element) noexcept {
  return vorlan::ide::to_semantic_token_type(symbol_kind(kind, element));
}

std::pmr::vector<MappedSymbol> build_map(tree_sitter::LanguageRef language, bool kerml) {
  static constexpr std::array<vorlan::ide::CharacterRule, 1> rules{
      vorlan::ide::CharacterRule{"+-=!*&^%$@/|~?.,", MappedSymbol::keyword({token_type::operator_, {}})}};
  vorlan::ide::SymbolMapBuilder builder(language, rules);
  for (std::string_view name : {"and", "or", "xor", "implies", "istype", "hastype", "meta", "as"}) {
    builder.map_name(name, token_type::operator_, false);
  }
  builder.map_name("STRING_VALUE", token_type::string, true)
      .map_name("DECIMAL_VALUE", token_type::number, true)
      .map_name("REAL_VALUE", token_type::number, true)
      .map_name("SINGLE_LINE_NOTE", token_type::comment, true)
      .map_name("MULTILINE_NOTE", token_type::comment, true)
      .map_name("REGULAR_COMMENT", token_type::string, true);
  for (std::string_view name : {"null", "true", "false"}) builder.map_name(name, token_type::keyword, false);
  builder.map_name("=>", MappedSymbol::ignored(), false);
  for (std::string_view name : {"metadata", "not", "all", "#", "<", ">"}) {
    builder.map_name(name, MappedSymbol::dynamic(), false);
  }
  const MappedSymbol branch = kerml ? MappedSymbol::keyword({token_type::operator_, {}}) : MappedSymbol::dynamic();
  builder.map_name("if", branch, false).map_name("else", branch, false);
  return std::move(builder).finish();
}

vorlan::ide::BasicSemanticHighlighter make_highlighter(std::span<const MappedSymbol> map) {
  vorlan::ide::BasicSemanticHighlighter highlighter;
  highlighter.symbol_map = map;
  highlighter.element_highlight = &element_highlight;
  highlighter.dynamic_highlight = &contextual_highlight;
  highlighter.qualifier_kind = static_cast<std::uint8_t>(Types::Namespace);
  return highlighter;
}

}  // namespace

SemanticHighlight element_highlight(const tree_sitter::Node& /*node*/, HighlightTarget target,
                                    const BasicAstNode& enclosing_node) {
  const Element& enclosing = *element_of(&enclosing_node);
  const bool argument = named_argument(enclosing);
  if (target.element == nullptr) {
    const auto kind = static_cast<Types>(target.kind);
    if (kind == Types::Namespace) return {token_type::namespace_, {}};
    if (marks_call(enclosing)) return {token_type::function, {}};
    if (argument) return {token_type::parameter, {}};
    return {kind_type(kind, nullptr), {}};
  }
  const Element* element = element_of(target.element);
  if (class_kinds::Membership.contains(kind_of(element))) {
    if (const Element* member = static_cast<const Membership&>(*element).member_element(); member != nullptr) {
      element = member;
    }
  }
  const Types kind = kind_of(element);
  const bool feature = class_kinds::Feature.contains(kind);
  SemanticHighlight highlight;
  if (feature && (argument || static_cast<const Feature&>(*element).direction().has_value())) {
    highlight.type = token_type::parameter;
  } else {
    highlight.type = kind_type(kind, element);
  }
  SemanticTokenModifiersSet& modifiers = highlight.modifiers;
  if (element->document_ref().document_tier() == DocumentTier::StandardLibrary ||
      (kind == Types::LibraryPackage && static_cast<const LibraryPackage&>(*element).is_standard())) {
    modifiers.set(token_modifier::default_library);
  }
  if (class_kinds::Type.contains(kind) && static_cast<const Type&>(*element).is_abstract()) {
    modifiers.set(token_modifier::abstract);
  }
  if (feature) {
    const auto& f = static_cast<const Feature&>(*element);
    if (f.is_constant()) modifiers.set(token_modifier::readonly);
    if (f.owning_type() == nullptr) modifiers.set(token_modifier::static_);
  }
  if (element == &enclosing) modifiers.set(token_modifier::declaration);
  return highlight;
}

std::optional<SemanticHighlight> contextual_highlight(const tree_sitter::Node& node, const BasicAstNode& enclosing) {
  const std::optional<std::string_view> name = node.language().symbol_name(node.symbol());
  if (!name) return std::nullopt;
  const Types kind = element_of(&enclosing)->type_id();
  bool op = false;
  if (*name == "metadata") {
    op = kind == Types::MetadataAccessExpression;
  } else if (*name == "not" || *name == "all" || *name == "if" || *name == "else" || *name == "#" || *name == "<" ||
             *name == ">") {
    switch (kind) {
      case Types::InvocationExpression:
      case Types::OperatorExpression:
      case Types::SelectExpression:
      case Types::CollectExpression:
      case Types::FeatureChainExpression:
      case Types::TriggerInvocationExpression:
      case Types::IndexExpression:
        op = true;
        break;
      default:
        break;
    }
  }
  return SemanticHighlight{op ? token_type::operator_ : token_type::keyword, {}};
}

vorlan::ide::BasicSemanticHighlighter kerml_highlighter() {
  static const std::pmr::vector<MappedSymbol> map = build_map(tree_sitter::LanguageRef(tree_sitter_kerml()), true);
  return make_highlighter(map);
}

vorlan::ide::BasicSemanticHighlighter sysml_highlighter() {
  static const std::pmr::vector<MappedSymbol> map = build_map(tree_sitter::LanguageRef(tree_sitter_sysml()), false);
  return make_highlighter(map);
}

vorlan::ide::BasicSemanticHighlighter highlighter_for(const tree_sitter::LanguageRef& language) {
  return language.get() == tree_sitter_kerml() ? kerml_highlighter() : sysml_highlighter();
}

}  // namespace vorlan::sysml::ide
