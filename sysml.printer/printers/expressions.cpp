// Leaf expressions (literals, null, feature references), feature values and
// the memberships that print a keyword before their member.
#include <cmath>
#include <string>

#include <boost/container/static_vector.hpp>

#include <fmt/format.h>

#include "basic_parser/literals.hpp"
#include "sysml.model/escapes.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

// ---- Literals ----------------------------------------------------------------

pprinter::CommandRef<> print_literal_string(const LiteralString& element, ModelPrinterContext& ctx) {
  const std::string_view value = element.value();
  // A multi-line value keeps its source lines while the source still says
  // the value. A value holding a carriage return is written as one text:
  // multi-line texts are split at line ends and would lose the CR.
  if (value.find('\n') != std::string_view::npos && value.find('\r') == std::string_view::npos) {
    if (const std::optional<CstNode> node = cst_node(element)) {
      const std::string_view slice = ctx.source_slice(*node);
      fmt::memory_buffer buffer;
      buffer.push_back('"');
      escape_to(buffer, value, EscapeSet::String);
      buffer.push_back('"');
      if (std::string_view(buffer.data(), buffer.size()) == slice) return ctx.doc().multiline_text(slice);
    }
  }
  return print_string_literal(value, ctx);
}

std::string format_real(double value, conf::FloatFormat format) {
  std::string text;
  switch (format) {
    case conf::FloatFormat::Exp: text = fmt::format("{:e}", value); break;
    case conf::FloatFormat::Prec: text = fmt::format("{:g}", value); break;
    case conf::FloatFormat::None: text = fmt::format("{}", value); break;
  }
  // Without "." or an exponent the text would read back as an integer.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

pprinter::CommandRef<> print_literal_rational(const LiteralRational& element, ModelPrinterContext& ctx) {
  const double value = element.value();
  if (!std::isfinite(value)) {
    throw_print_error(element, "Invalid real literal - {} has no literal form", value);
  }
  if (const std::optional<CstNode> node = cst_node(element)) {
    const std::string_view slice = ctx.source_slice(*node);
    const LiteralResult<double> parsed = to_real(slice);
    // Exact: a changed value, however close, prints the new value.
    if (parsed.ok && parsed.value == value) return ctx.doc().text(slice);
  }
  return ctx.doc().text(format_real(value, ctx.format().synth.literal_real));
}

pprinter::CommandRef<> print_literal_integer(const LiteralInteger& element, ModelPrinterContext& ctx) {
  return ctx.doc().text(fmt::format("{:d}", element.value()));
}

pprinter::CommandRef<> print_literal_boolean(const LiteralBoolean& element, ModelPrinterContext& ctx) {
  return element.value() ? ctx.doc().true_text() : ctx.doc().false_text();
}

pprinter::CommandRef<> print_literal_infinity(const LiteralInfinity& /*element*/, ModelPrinterContext& ctx) {
  return ctx.doc().character('*');
}

pprinter::CommandRef<> print_null_expression(const NullExpression& element, ModelPrinterContext& ctx) {
  const auto option = ctx.format().keywords.null;
  bool null_word = option.fallback == conf::NullFormat::Null;
  if (option.preserve && element.has_cst_node()) null_word = has_syntax_child(element, "null", ctx);
  pprinter::Doc& doc = ctx.doc();
  // Notes written inside "( ... )" stay inside: a block note on the line,
  // the closing bracket on the next line after a line note.
  bool last_is_line = false;
  const std::optional<pprinter::CommandRef<>> inner = print_inner_notes(notes_of(element), ctx, &last_is_line);
  if (!inner) return null_word ? doc.null_text() : doc.static_text("()");
  const pprinter::CommandRef<> notes =
      last_is_line ? doc.concat({doc.space(), *inner, doc.hard_line()}) : doc.concat({doc.space(), *inner});
  if (null_word) return group(doc, doc.concat({doc.static_text("null"), notes}));
  return group(doc, doc.concat({doc.open_paren(), notes, last_is_line ? doc.empty_text() : doc.space(),
                                doc.close_paren()}));
}

pprinter::CommandRef<> print_feature_reference_expression(const FeatureReferenceExpression& element,
                                                          ModelPrinterContext& ctx) {
  const Element* membership = element.referent_member().membership();
  if (membership == nullptr || !class_kinds::Membership.contains(membership->type_id())) {
    throw_print_error(element, "Invalid feature reference expression - missing expression");
  }
  const auto& relationship = static_cast<const Membership&>(*membership);
  return print_relationship_target(relationship, relationship.member_element(), ctx, nullptr);
}

pprinter::CommandRef<> print_metadata_access_expression(const MetadataAccessExpression& element,
                                                        ModelPrinterContext& ctx) {
  const Element* membership = element.referenced_element_member().membership();
  if (membership == nullptr || !class_kinds::Membership.contains(membership->type_id())) {
    throw_print_error(element, "Invalid metadata access expression - missing referenced element");
  }
  const auto& relationship = static_cast<const Membership&>(*membership);
  const pprinter::CommandRef<> reference =
      print_relationship_target(relationship, relationship.member_element(), ctx, nullptr);
  // The operand of "@@" and "meta" names the metadata alone.
  const Element* owner = element.owner();
  if (owner != nullptr && class_kinds::OperatorExpression.contains(owner->type_id())) {
    const auto op = static_cast<std::uint8_t>(static_cast<const OperatorExpression&>(*owner).operator_kind());
    if (op == 15 || op == 17) return reference;
  }
  pprinter::Doc& doc = ctx.doc();
  return group(doc, doc.concat({reference, doc.indent(doc.concat({doc.soft_line(), doc.dot(),
                                                                  doc.static_text("metadata")}))}));
}

pprinter::CommandRef<> print_trigger_invocation_expression(const TriggerInvocationExpression& element,
                                                           ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  std::string_view keyword = "unknown";
  switch (element.kind()) {
    case TriggerKind::When: keyword = "when"; break;
    case TriggerKind::At: keyword = "at"; break;
    case TriggerKind::After: keyword = "after"; break;
  }
  const Element* first = nullptr;
  for (const Element* child : element.children_list().relationships()) {
    if (child != nullptr && !child->is_implied()) {
      first = child;
      break;
    }
  }
  if (first == nullptr || !class_kinds::FeatureMembership.contains(first->type_id())) {
    throw_print_error(element, "Expected a feature membership as first trigger invocation expression member");
  }
  const Element* feature = static_cast<const FeatureMembership&>(*first).owned_member_element();
  if (feature == nullptr || !class_kinds::Feature.contains(feature->type_id())) {
    throw_print_error(*first, "Descendant trigger invocation inner expression chain interrupted at 1 link");
  }
  // "when" takes the argument's value (a condition); "at" and "after" the
  // argument expression itself.
  const Element* inner = feature;
  const Element* value = static_cast<const Feature&>(*feature).feature_value();
  if (element.kind() == TriggerKind::When && value == nullptr && !class_kinds::Expression.contains(feature->type_id())) {
    throw_print_error(*feature, "Descendant trigger invocation inner expression chain interrupted at 2 link");
  }
  // A "when" argument holds the condition as its value, or is the condition.
  if (element.kind() == TriggerKind::When && value != nullptr) {
    inner = static_cast<const FeatureValue&>(*value).owned_member_element();
    if (inner == nullptr) {
      throw_print_error(*value, "Descendant trigger invocation inner expression chain interrupted at 3 link");
    }
    pprinter::CommandRef<> printed = print_member(*inner, ctx);
    printed = print_with_notes(print_with_notes(printed, *value, ctx), *feature, ctx);
    inner = nullptr;
    pprinter::Doc& doc = ctx.doc();
    return group(doc, doc.concat({doc.static_text(keyword), doc.indent(doc.concat({doc.line(),
                                                                                   print_with_notes(printed, *first, ctx)}))}));
  }
  pprinter::Doc& doc = ctx.doc();
  const pprinter::CommandRef<> printed = print_with_notes(print_member(*inner, ctx), *first, ctx);
  return group(doc, doc.concat({doc.static_text(keyword), doc.indent(doc.concat({doc.line(), printed}))}));
}

// ---- Feature values ------------------------------------------------------------

pprinter::CommandRef<> print_feature_value(const FeatureValue& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* value = element.owned_member_element();
  if (value == nullptr) throw_print_error(element, "Invalid feature value - missing value");
  // A trigger ("when c", "at t", "after d") is written without "=".
  if (value->type_id() == Types::TriggerInvocationExpression) {
    return print_relationship_target(element, value, ctx, nullptr);
  }
  boost::container::static_vector<pprinter::CommandRef<>, 4> words;
  if (element.is_default()) words.push_back(doc.static_text("default"));
  if (element.is_initial()) {
    words.push_back(doc.static_text(":="));
  } else if (!element.is_default()) {
    words.push_back(doc.character('='));
  } else {
    const auto option = ctx.format().keywords.equals;
    const bool equals = option.preserve && element.has_cst_node() ? has_syntax_child(element, "=", ctx)
                                                                   : option.fallback == conf::OptionalKw::Always;
    if (equals) words.push_back(doc.character('='));
  }
  boost::container::static_vector<pprinter::CommandRef<>, 8> parts;
  for (const auto& word : words) {
    if (!parts.empty()) parts.push_back(doc.space());
    parts.push_back(word);
  }
  const pprinter::CommandRef<> printed = print_relationship_target(element, value, ctx, nullptr);
  parts.push_back(doc.indent(doc.concat({doc.line(), printed})));
  return group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(parts.data(), parts.size())));
}

// ---- Memberships with a keyword ---------------------------------------------------

pprinter::CommandRef<> print_member_with_keyword(std::optional<std::string_view> keyword, const Relationship& membership,
                                                 pprinter::CommandRef<> target, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  if (keyword) target = group(doc, doc.concat({doc.static_text(*keyword), doc.space(), target}));
  return print_member_visibility(membership, std::move(target), ctx);
}

pprinter::CommandRef<> print_variant_membership(const VariantMembership& element, ModelPrinterContext& ctx,
                                                const Element* previous) {
  const pprinter::CommandRef<> target =
      print_relationship_target(element, element.owned_member_element(), ctx, previous);
  const Element* owner = element.owning_related_element();
  const bool enumeration = owner != nullptr && owner->type_id() == Types::EnumerationDefinition;
  return print_member_with_keyword(enumeration ? std::nullopt : std::optional<std::string_view>("variant"), element,
                                   target, ctx);
}

pprinter::CommandRef<> print_return_parameter_membership(const ReturnParameterMembership& element,
                                                         ModelPrinterContext& ctx, std::string_view keyword,
                                                         const Element* previous) {
  const pprinter::CommandRef<> target =
      print_relationship_target(element, element.owned_member_element(), ctx, previous);
  return print_member_with_keyword(keyword, element, target, ctx);
}

pprinter::CommandRef<> print_result_expression_membership(const ResultExpressionMembership& element,
                                                          ModelPrinterContext& ctx, const Element* previous) {
  const pprinter::CommandRef<> target =
      print_relationship_target(element, element.owned_member_element(), ctx, previous);
  return print_member_with_keyword(std::nullopt, element, target, ctx);
}

// ---- KerML feature-like kinds --------------------------------------------------------

pprinter::CommandRef<> print_invariant(const Invariant& element, ModelPrinterContext& ctx) {
  std::string_view keyword = "inv";
  if (InvariantMixin::is_negated(element)) {
    keyword = "inv false";
  } else {
    const auto option = ctx.format().keywords.true_;
    const bool written = option.preserve && element.has_cst_node() ? has_syntax_child(element, "true", ctx)
                                                                    : option.fallback == conf::AlwaysNever::Always;
    if (written) keyword = "inv true";
  }
  return print_kerml_feature(element, ctx, keyword);
}

}  // namespace vorlan::sysml
