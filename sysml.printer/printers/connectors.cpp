// Connectors and their SysML usage forms: a declaration followed by the
// ends, two of them in the binary form ("from a to b", "first a then b",
// "of x = y", "connect p to q") or any number in brackets ("(a, b, c)"),
// and the succession shorthands ("then b;", "first a then b;").
#include <array>
#include <span>
#include <string_view>

#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.printer/action_body.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/names.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

namespace {

using Handles = boost::container::small_vector<pprinter::CommandRef<>, 8>;

/// How a connector-like declaration writes its ends.
struct ConnectorEndsFormat {
  /// Before the first end in the binary form ("from", "first", "of", ...).
  std::string_view keyword;
  conf::FormatPreserved<conf::OptionalKw> keyword_option{conf::OptionalKw::Always, false};
  /// Between the two ends ("to", "then", "=").
  std::string_view separator;
  /// The line break after the separator (bindings) instead of before it.
  bool break_after_separator = false;
  /// Two ends in brackets as well: the option (its preserve keeps the
  /// source's brackets), or a fixed choice.
  std::optional<conf::FormatPreserved<conf::AlwaysNever>> binary_option;
  bool fixed_nary = false;
  /// Before the bracketed list ("connect", "allocate").
  std::optional<std::string_view> nary_prefix;
  /// What goes just before the ends (a value after a space).
  std::optional<pprinter::CommandRef<>> leading_part;
  /// The leading part brings its own separator (a flow's value and payload).
  bool leading_alone = false;
  /// The printed ends when the caller printed them (flows); none: the
  /// declared ends as connector ends.
  std::optional<std::span<const pprinter::CommandRef<>>> printed_ends;
};

const StringID& nary_label() {
  static const StringID label("nary-ends");
  return label;
}

/// The declared ends' memberships of a connector, in order.
std::span<Element* const> declared_end_memberships(const Element& connector) {
  const GenericRelatedElements& ends = ConnectorMixin::ends(connector);
  if (!is_ends_form(ends)) return {};
  return ends.relationships();
}

/// The ends arranged in the binary or bracketed form.
pprinter::CommandRef<> print_connector_ends(const Element& element, const ConnectorEndsFormat& format,
                                            std::span<const pprinter::CommandRef<>> ends, bool nary,
                                            bool needs_separator, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  Handles list;
  if (format.leading_part) {
    if (needs_separator && !format.leading_alone) list.push_back(doc.space());
    list.push_back(*format.leading_part);
    needs_separator = true;
  }
  if (!nary) {
    // After a leading part ("of Fuel") the keyword is what tells the
    // first end from the payload's declaration.
    bool keyword = has_explicit_declaration(element) || format.leading_part.has_value();
    if (!keyword) {
      keyword = format.keyword_option.preserve && element.has_cst_node()
                    ? has_syntax_child(element, format.keyword, ctx)
                    : format.keyword_option.fallback == conf::OptionalKw::Always;
    }
    if (needs_separator) list.push_back(doc.indent(doc.line()));
    const pprinter::CommandRef<> first =
        keyword ? doc.concat({doc.static_text(format.keyword), doc.space(), doc.indent(ends[0])})
                : doc.indent(ends[0]);
    const pprinter::CommandRef<> separator = doc.static_text(format.separator);
    const pprinter::CommandRef<> rest =
        format.break_after_separator
            ? doc.concat({doc.space(), separator, doc.line(), doc.indent(ends[1])})
            : doc.concat({doc.line(), separator, doc.space(), doc.indent(ends[1])});
    list.push_back(doc.indent(group(doc, doc.concat({group(doc, first), group(doc, rest)}))));
    return doc.concat(std::span<const pprinter::CommandRef<>>(list));
  }
  Handles joined;
  for (const pprinter::CommandRef<>& end : ends) {
    if (!joined.empty()) joined.insert(joined.end(), {doc.comma(), doc.line()});
    joined.push_back(end);
  }
  const pprinter::CommandRef<> bracketed = group(
      doc, doc.concat({doc.open_paren(),
                       doc.indent(doc.concat({doc.soft_line(), doc.concat(std::span<const pprinter::CommandRef<>>(joined))})),
                       doc.soft_line(), doc.close_paren()}));
  const pprinter::CommandRef<> lead = doc.indent(group(doc, doc.line(), pprinter::GroupOptions{.id = nary_label()}));
  const pprinter::CommandRef<> list_part = doc.nest_by_mode(bracketed, nary_label());
  if (format.nary_prefix) {
    if (needs_separator) list.push_back(doc.space());
    list.insert(list.end(), {doc.static_text(*format.nary_prefix), lead, list_part});
  } else if (needs_separator) {
    list.insert(list.end(), {lead, list_part});
  } else {
    list.push_back(list_part);
  }
  return doc.concat(std::span<const pprinter::CommandRef<>>(list));
}

/// The declaration of a connector-like element with its ends as the line's
/// end part.
pprinter::CommandRef<> print_connector_declaration(const Element& element, DeclarationRecord& record,
                                                   const ConnectorEndsFormat& format, ModelPrinterContext& ctx) {
  Handles ends;
  if (format.printed_ends) {
    ends.assign(format.printed_ends->begin(), format.printed_ends->end());
  } else {
    for (const Element* membership : declared_end_memberships(element)) {
      if (membership == nullptr || membership->is_implied()) continue;
      ends.push_back(finish_member(*membership, print_connector_end(*membership, ctx), ctx, nullptr));
    }
  }
  if (ends.size() == 1) throw_print_error(element, "Invalid {} - must have at least 2 ends", kind_name(element));
  bool nary = ends.size() > 2;
  if (ends.size() == 2) {
    if (format.binary_option) {
      nary = format.binary_option->fallback == conf::AlwaysNever::Never;
      if (format.binary_option->preserve && element.has_cst_node()) nary = has_syntax_child(element, "(", ctx);
    } else {
      nary = format.fixed_nary;
    }
  }
  if (ends.empty()) {
    if (format.leading_part) record.end = format.leading_part;
  } else {
    record.end_printer = [&element, &format, &ctx, nary, printed = std::move(ends)](bool needs_separator) {
      return std::optional<pprinter::CommandRef<>>(print_connector_ends(
          element, format, std::span<const pprinter::CommandRef<>>(printed), nary, needs_separator, ctx));
    };
  }
  return print_declaration_with_body(element, ctx, record);
}

/// The value of a connector after a space, when it has one.
std::optional<pprinter::CommandRef<>> value_part(const Feature& connector, ModelPrinterContext& ctx) {
  if (const Element* value = connector.feature_value()) return print_member(*value, ctx);
  return std::nullopt;
}

pprinter::CommandRef<> print_kerml_connector_declaration(const Feature& connector, ModelPrinterContext& ctx,
                                                         std::string_view keyword, const ConnectorEndsFormat& format) {
  require_mode(connector, ctx, PrintMode::KerML);
  FeaturePrefixList prefixes = basic_feature_prefixes(connector, ctx);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = connector.is_sufficient_explicitly() ? fmt::format("{} all", keyword) : std::string(keyword);
  return print_connector_declaration(connector, record, format, ctx);
}

pprinter::CommandRef<> print_connector_usage_declaration(const Usage& usage, ModelPrinterContext& ctx,
                                                         std::string_view keyword, const ConnectorEndsFormat& format) {
  require_mode(usage, ctx, PrintMode::SysML);
  const auto prefixes = usage_prefix_list(usage, ctx, false);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = std::string(keyword);
  return print_connector_declaration(usage, record, format, ctx);
}

/// Whether every declared end names its feature (the others are the
/// shorthands' implied source ends).
bool is_explicit_end(const Element* membership) {
  if (membership == nullptr || !class_kinds::FeatureMembership.contains(membership->type_id())) return false;
  const Element* feature = static_cast<const FeatureMembership&>(*membership).owned_member_element();
  if (feature == nullptr || !class_kinds::Type.contains(feature->type_id())) return false;
  for (const Element* relationship : static_cast<const Type&>(*feature).heritage_list().relationships()) {
    if (relationship != nullptr && !relationship->is_implied()) return true;
  }
  return false;
}

bool is_entry_sibling(const Element* previous) {
  return previous != nullptr && previous->type_id() == Types::StateSubactionMembership &&
         static_cast<const StateSubactionMembership&>(*previous).kind() == StateSubactionKind::Entry;
}

SuccessionForm succession_form(const Element& succession, const Element* previous) {
  const auto ends = declared_end_memberships(succession);
  if (is_entry_sibling(previous)) {
    for (const Element* end : ends) {
      if (is_explicit_end(end)) return SuccessionForm::entry_target;
    }
    return SuccessionForm::empty;
  }
  if (ends.empty()) return SuccessionForm::empty;
  if (ends.size() == 1) return is_explicit_end(ends[0]) ? SuccessionForm::target : SuccessionForm::empty;
  bool all = true;
  for (const Element* end : ends) {
    if (!is_explicit_end(end)) {
      all = false;
      break;
    }
  }
  if (all) return SuccessionForm::binary;
  return is_explicit_end(ends[1]) ? SuccessionForm::target : SuccessionForm::empty;
}

/// "[n]" of a shorthand's source end, when it has bounds.
std::optional<pprinter::CommandRef<>> source_multiplicity(const Element& succession, ModelPrinterContext& ctx) {
  const auto ends = declared_end_memberships(succession);
  if (ends.empty() || ends[0] == nullptr) return std::nullopt;
  const Element* feature = static_cast<const FeatureMembership&>(*ends[0]).owned_member_element();
  if (feature == nullptr || !class_kinds::Type.contains(feature->type_id())) return std::nullopt;
  const MultiplicityRange* range = static_cast<const Type&>(*feature).owned_multiplicity_range();
  if (range == nullptr || range->bounds_expression() == nullptr) return std::nullopt;
  return group(ctx.doc(), print_with_notes(print_bracketed(*range->bounds_expression(), ctx), *range, ctx));
}

/// The last declared end, printed as a connector end.
pprinter::CommandRef<> last_end(const Element& succession, ModelPrinterContext& ctx) {
  const auto ends = declared_end_memberships(succession);
  if (ends.empty() || ends.back() == nullptr) {
    throw_print_error(succession, "Invalid {} - missing target end", kind_name(succession));
  }
  return finish_member(*ends.back(), print_connector_end(*ends.back(), ctx), ctx, nullptr);
}

/// A flow's end: the referenced end, "." and the flow feature it
/// redefines ("a.out"), or the redefined feature alone.
pprinter::CommandRef<> print_flow_end(const Feature& end, ModelPrinterContext& ctx) {
  const Feature* flow_feature = nullptr;
  const Element* flow_feature_member = nullptr;
  for (const Element* child : end.children_list().relationships()) {
    if (child == nullptr || !class_kinds::FeatureMembership.contains(child->type_id())) continue;
    const Element* member = static_cast<const FeatureMembership&>(*child).owned_member_element();
    if (member != nullptr && class_kinds::Feature.contains(member->type_id())) {
      flow_feature = static_cast<const Feature*>(member);
      flow_feature_member = child;
      break;
    }
  }
  if (flow_feature == nullptr) throw_print_error(end, "Invalid flow end - missing flow feature member");
  const Relationship* redefinition = nullptr;
  for (const Element* relationship : flow_feature->heritage_list().relationships()) {
    if (relationship != nullptr && !relationship->is_implied() && relationship->type_id() == Types::Redefinition) {
      redefinition = static_cast<const Relationship*>(relationship);
      break;
    }
  }
  if (redefinition == nullptr) throw_print_error(*flow_feature, "Invalid flow feature member - missing redefinition");
  pprinter::Doc& doc = ctx.doc();
  const auto redefined_targets = redefinition->targets();
  pprinter::CommandRef<> redefined =
      print_relationship_target(*redefinition, redefined_targets.empty() ? nullptr : redefined_targets[0], ctx, nullptr);
  redefined = print_with_notes(print_with_notes(print_with_notes(redefined, *redefinition, ctx), *flow_feature, ctx),
                               *flow_feature_member, ctx);
  for (const Element* relationship : end.heritage_list().relationships()) {
    if (relationship == nullptr || relationship->type_id() != Types::ReferenceSubsetting) continue;
    const auto& subsetting = static_cast<const Relationship&>(*relationship);
    const auto targets = subsetting.targets();
    const pprinter::CommandRef<> referenced = print_with_notes(
        print_relationship_target(subsetting, targets.empty() ? nullptr : targets[0], ctx, nullptr), subsetting, ctx);
    const std::array<pprinter::CommandRef<>, 4> parts{referenced, doc.soft_line(), doc.dot(), redefined};
    return print_with_notes(doc.fill(std::span<const pprinter::CommandRef<>>(parts)), end, ctx);
  }
  return print_with_notes(redefined, end, ctx);
}

/// One end of a flow: its flow end.
pprinter::CommandRef<> print_flow_end_member(const Element& membership, ModelPrinterContext& ctx) {
  if (!class_kinds::FeatureMembership.contains(membership.type_id())) {
    throw_print_error(membership, "Invalid connector end member - {} is no feature membership", kind_name(membership));
  }
  const Element* member = static_cast<const FeatureMembership&>(membership).owned_member_element();
  if (member == nullptr) throw_print_error(membership, "Invalid connector end member - missing target element");
  if (member->type_id() != Types::FlowEnd) {
    throw_print_error(*member, "Invalid connector end member - bad target element type {}", kind_name(*member));
  }
  return finish_member(membership, print_flow_end(static_cast<const Feature&>(*member), ctx), ctx, nullptr);
}

/// A flow's declaration from its payload on: value, "of" payload, the ends
/// after "from" and "to", the body.
pprinter::CommandRef<> print_flow_declaration(const Feature& flow, ModelPrinterContext& ctx, DeclarationRecord& record,
                                              conf::FormatPreserved<conf::OptionalKw> from, bool message) {
  pprinter::Doc& doc = ctx.doc();
  Handles ends;
  const GenericRelatedElements& list = ConnectorMixin::ends(flow);
  for (const Element* membership : list.relationships()) {
    if (membership == nullptr || membership->is_implied()) continue;
    ends.push_back(message ? finish_member(*membership, print_connector_end(*membership, ctx), ctx, nullptr)
                           : print_flow_end_member(*membership, ctx));
  }
  Handles leading;
  if (const Element* value = flow.feature_value()) {
    leading.push_back(group(doc, doc.indent(doc.concat({doc.space(), print_member(*value, ctx)}))));
  }
  const auto payload_member = FlowMixin::payload_feature_member(flow);
  if (const Element* membership = payload_member.membership()) {
    const Element* payload = payload_member.member_element();
    if (payload == nullptr) throw_print_error(*membership, "Invalid flow - missing payload feature");
    const pprinter::CommandRef<> printed =
        finish_member(*membership, print_member(*payload, ctx), ctx, nullptr);
    leading.push_back(group(doc, doc.indent(doc.concat({doc.line(), doc.static_text("of "), group(doc, printed)}))));
  }
  ConnectorEndsFormat format{.keyword = "from", .keyword_option = from, .separator = "to", .leading_alone = true,
                             .printed_ends = std::span<const pprinter::CommandRef<>>(ends)};
  if (!leading.empty()) format.leading_part = doc.concat(std::span<const pprinter::CommandRef<>>(leading));
  return print_connector_declaration(flow, record, format, ctx);
}

/// Whether "ref" is left out of a flow usage's prefixes.
bool omit_flow_ref(const Usage& flow, ModelPrinterContext& ctx) {
  const auto option = ctx.format().keywords.ref.connector;
  if (option.preserve && flow.has_cst_node()) return !flow.is_reference_explicitly();
  return option.fallback == conf::AlwaysNever::Never;
}

}  // namespace

pprinter::CommandRef<> print_flow(const Connector& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::KerML);
  FeaturePrefixList prefixes = basic_feature_prefixes(element, ctx);
  DeclarationRecord record;
  record.prefixes = prefixes;
  const bool succession = element.type_id() == Types::SuccessionFlow;
  std::string keyword = succession ? "succession flow" : "flow";
  if (element.is_sufficient_explicitly()) keyword += " all";
  record.keyword = keyword;
  return print_flow_declaration(element, ctx, record,
                                succession ? ctx.format().keywords.from_.succession_flow
                                           : ctx.format().keywords.from_.flow,
                                false);
}

pprinter::CommandRef<> print_flow_usage(const Usage& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  const bool succession = element.type_id() == Types::SuccessionFlowUsage;
  const GenericRelatedElements& ends = ConnectorMixin::ends(element);
  bool message = false;
  if (!succession) {
    message = !is_ends_form(ends) || (ends.empty() && element.has_cst_node() && has_syntax_child(element, "message", ctx));
  }
  const auto prefixes = usage_prefix_list(element, ctx, omit_flow_ref(element, ctx));
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = succession ? "succession flow" : message ? "message" : "flow";
  return print_flow_declaration(element, ctx, record,
                                succession ? ctx.format().keywords.from_.succession_flow_usage
                                           : ctx.format().keywords.from_.flow_usage,
                                message);
}

pprinter::CommandRef<> print_flow_end_element(const Feature& element, ModelPrinterContext& ctx) {
  return print_flow_end(element, ctx);
}

pprinter::CommandRef<> print_payload_feature(const Feature& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const std::optional<pprinter::CommandRef<>> id = print_identification(element, ctx);
  std::size_t explicit_count = 0;
  const Element* first = nullptr;
  for (const Element* relationship : element.heritage_list().relationships()) {
    if (relationship == nullptr || relationship->is_implied()) continue;
    if (first == nullptr) first = relationship;
    ++explicit_count;
  }
  // A payload written as its type alone ("of Fuel") has no ":" to print.
  const bool type_only = !id && explicit_count == 1 && element.feature_value() == nullptr &&
                         (first->type_id() == Types::FeatureTyping || first->type_id() == Types::ConjugatedPortTyping);
  Handles parts;
  if (id) parts.push_back(*id);
  if (const auto targets =
          print_relationship_targets(element, ctx, type_only ? relationship_flags::omit_first_keyword : 0)) {
    if (id) parts.push_back(doc.indent(doc.line()));
    parts.push_back(*targets);
  }
  if (const Element* value = element.feature_value()) parts.insert(parts.end(), {doc.space(), print_member(*value, ctx)});
  return doc.concat(std::span<const pprinter::CommandRef<>>(parts));
}

pprinter::CommandRef<> print_connector_end(const Element& membership, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  if (!class_kinds::FeatureMembership.contains(membership.type_id())) {
    throw_print_error(membership, "Invalid connector end member - {} is no feature membership", kind_name(membership));
  }
  const Element* member = static_cast<const FeatureMembership&>(membership).owned_member_element();
  if (member == nullptr) throw_print_error(membership, "Invalid connector end member - missing target element");
  if (!class_kinds::Feature.contains(member->type_id())) {
    throw_print_error(*member, "Invalid connector end member - bad target element type {}", kind_name(*member));
  }
  const auto& end = static_cast<const Feature&>(*member);
  const Relationship* subsetting = nullptr;
  for (const Element* relationship : end.heritage_list().relationships()) {
    if (relationship != nullptr && relationship->type_id() == Types::ReferenceSubsetting) {
      subsetting = static_cast<const Relationship*>(relationship);
      break;
    }
  }
  if (subsetting == nullptr) throw_print_error(membership, "Invalid connector end feature - missing reference subsetting");
  const auto targets = subsetting->targets();
  pprinter::CommandRef<> referenced =
      print_relationship_target(*subsetting, targets.empty() ? nullptr : targets[0], ctx, nullptr);
  referenced = print_with_notes(referenced, *subsetting, ctx);
  Handles outer;
  if (const std::optional<pprinter::CommandRef<>> cross = print_owned_cross_feature(end, ctx)) {
    outer.insert(outer.end(), {*cross, doc.space()});
  }
  Handles inner;
  if (const std::optional<pprinter::CommandRef<>> name = print_identification(end, ctx)) {
    const auto option = ctx.format().keywords.references;
    bool token = option.fallback == conf::KwToken::Token;
    if (option.preserve && end.has_cst_node()) token = has_syntax_child(end, "::>", ctx);
    inner.insert(inner.end(), {*name, doc.line(), doc.static_text(token ? "::> " : "references ")});
  }
  inner.push_back(referenced);
  outer.push_back(doc.indent(group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(inner)))));
  return print_with_notes(doc.concat(std::span<const pprinter::CommandRef<>>(outer)), end, ctx);
}

pprinter::CommandRef<> print_connector(const Connector& element, ModelPrinterContext& ctx) {
  const ConnectorEndsFormat format{.keyword = "from",
                                   .keyword_option = ctx.format().keywords.from_.connector,
                                   .separator = "to",
                                   .binary_option = ctx.format().binary.connector,
                                   .leading_part = value_part(element, ctx)};
  return print_kerml_connector_declaration(element, ctx, "connector", format);
}

pprinter::CommandRef<> print_succession(const Connector& element, ModelPrinterContext& ctx) {
  const ConnectorEndsFormat format{.keyword = "first",
                                   .keyword_option = ctx.format().keywords.first.succession,
                                   .separator = "then",
                                   .binary_option = ctx.format().binary.succession};
  return print_kerml_connector_declaration(element, ctx, "succession", format);
}

pprinter::CommandRef<> print_binding_connector(const Connector& element, ModelPrinterContext& ctx) {
  const ConnectorEndsFormat format{.keyword = "of",
                                   .keyword_option = ctx.format().keywords.of.binding_connector,
                                   .separator = "=",
                                   .break_after_separator = true,
                                   .binary_option = conf::FormatPreserved<conf::AlwaysNever>{
                                       conf::AlwaysNever::Always, true}};
  return print_kerml_connector_declaration(element, ctx, "binding", format);
}

pprinter::CommandRef<> print_connection_usage(const ConnectionUsage& element, ModelPrinterContext& ctx) {
  const bool keyword = print_optional_keyword(element, "connection", ctx.format().keywords.connection, ctx);
  const ConnectorEndsFormat format{.keyword = "connect",
                                   .separator = "to",
                                   .binary_option = ctx.format().binary.connection,
                                   .nary_prefix = "connect",
                                   .leading_part = value_part(element, ctx)};
  return print_connector_usage_declaration(element, ctx, keyword ? "connection" : "", format);
}

pprinter::CommandRef<> print_interface_usage(const InterfaceUsage& element, ModelPrinterContext& ctx) {
  const bool connect = print_optional_keyword(element, "connect", ctx.format().keywords.connect, ctx);
  ConnectorEndsFormat format{.keyword = "connect",
                             .keyword_option = ctx.format().keywords.connect,
                             .separator = "to",
                             .binary_option = ctx.format().binary.interface};
  if (connect) format.nary_prefix = "connect";
  return print_connector_usage_declaration(element, ctx, "interface", format);
}

pprinter::CommandRef<> print_allocation_usage(const AllocationUsage& element, ModelPrinterContext& ctx) {
  const bool keyword = print_optional_keyword(element, "allocation", ctx.format().keywords.allocation, ctx);
  const ConnectorEndsFormat format{.keyword = "allocate",
                                   .separator = "to",
                                   .binary_option = ctx.format().binary.allocation,
                                   .nary_prefix = "allocate"};
  return print_connector_usage_declaration(element, ctx, keyword ? "allocation" : "", format);
}

pprinter::CommandRef<> print_binding_connector_as_usage(const BindingConnectorAsUsage& element,
                                                        ModelPrinterContext& ctx) {
  const bool keyword = print_optional_keyword(element, "binding", ctx.format().keywords.binding, ctx);
  const ConnectorEndsFormat format{.keyword = "bind", .separator = "=", .break_after_separator = true};
  return print_connector_usage_declaration(element, ctx, keyword ? "binding" : "", format);
}

std::optional<SuccessionForm> succession_form_of(const Element& member, const Element* previous) {
  const Element* element = &member;
  if (class_kinds::OwningMembership.contains(element->type_id())) {
    element = static_cast<const OwningMembership&>(member).owned_member_element();
  }
  if (element == nullptr || element->type_id() != Types::SuccessionAsUsage) return std::nullopt;
  return succession_form(*element, previous);
}

pprinter::CommandRef<> print_succession_as_usage(const SuccessionAsUsage& element, ModelPrinterContext& ctx,
                                                 const Element* previous) {
  require_mode(element, ctx, PrintMode::SysML);
  pprinter::Doc& doc = ctx.doc();
  switch (succession_form(element, previous)) {
    case SuccessionForm::binary: {
      const bool keyword = print_optional_keyword(element, "succession", ctx.format().keywords.succession, ctx);
      const ConnectorEndsFormat format{.keyword = "first", .separator = "then"};
      return print_connector_usage_declaration(element, ctx, keyword ? "succession" : "", format);
    }
    case SuccessionForm::target: {
      Handles parts;
      if (const auto multiplicity = source_multiplicity(element, ctx)) parts.insert(parts.end(), {*multiplicity, doc.space()});
      parts.insert(parts.end(), {doc.static_text("then "), last_end(element, ctx)});
      BodyResult body = print_body(element, element.children_list().relationships(), ctx,
                                   BodyFormat{.leading_space = true, .with_result = true});
      return join_declaration_and_body(doc.concat(std::span<const pprinter::CommandRef<>>(parts)), std::move(body),
                                       ctx);
    }
    case SuccessionForm::entry_target: {
      const auto multiplicity = source_multiplicity(element, ctx);
      const pprinter::CommandRef<> then =
          multiplicity ? doc.concat({doc.static_text("then "), *multiplicity}) : doc.static_text("then");
      return doc.concat({then, doc.space(), last_end(element, ctx), doc.semicolon()});
    }
    case SuccessionForm::empty: break;
  }
  // "then" before the member that follows (its target): the body puts the
  // next member after it.
  const auto multiplicity = source_multiplicity(element, ctx);
  return multiplicity ? doc.concat({doc.static_text("then "), *multiplicity}) : doc.static_text("then");
}

}  // namespace vorlan::sysml
