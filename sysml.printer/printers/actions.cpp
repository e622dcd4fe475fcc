// Actions with syntax of their own that states and transitions use: accept
// actions and their parameters ("accept sig : S via port"), conditions
// after a keyword ("if g"), and the four transition forms ("else b;",
// "if g then b;", "first a if g then b;", "transition ... accept sig if g
// do act then s2;").
#include <span>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/action_usages.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/transition_usage.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

namespace {

using Handles = boost::container::small_vector<pprinter::CommandRef<>, 8>;

pprinter::CommandRef<> concat(pprinter::Doc& doc, const Handles& parts) {
  return doc.concat(std::span<const pprinter::CommandRef<>>(parts.data(), parts.size()));
}

/// The expression a transition feature membership (or parameter) holds.
const Element& owned_member_of(const Element& membership, std::string_view what) {
  if (!class_kinds::Membership.contains(membership.type_id())) {
    throw_print_error(membership, "Invalid {} - {} is no membership", what, kind_name(membership));
  }
  const Element* member = static_cast<const Membership&>(membership).member_element();
  if (member == nullptr) throw_print_error(membership, "Invalid {} - missing member", what);
  return *member;
}

/// "keyword" and the condition: in parentheses always, never (unless the
/// condition is a sequence, which has its own), or only when it breaks.
pprinter::CommandRef<> print_condition(std::string_view keyword, const Element& membership, conf::OptionalToken mode,
                                       ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* member = class_kinds::Membership.contains(membership.type_id())
                              ? static_cast<const Membership&>(membership).member_element()
                              : &membership;
  if (member == nullptr) throw_print_error(membership, "Invalid condition - owning membership missing feature target");
  const Element& condition = *member;
  if (!class_kinds::Feature.contains(condition.type_id())) {
    throw_print_error(membership, "Invalid condition target - not a feature");
  }
  const pprinter::CommandRef<> printed = print_with_notes(print_member(condition, ctx), membership, ctx);
  if (effective_operator(condition) == std::optional<std::uint8_t>(34)) mode = conf::OptionalToken::Never;
  if (mode == conf::OptionalToken::Never) {
    return group(doc, doc.concat({doc.static_text(keyword), doc.indent(doc.concat({doc.line(), printed}))}));
  }
  const bool always = mode == conf::OptionalToken::Always;
  const pprinter::CommandRef<> open = always ? doc.open_paren() : doc.choose_by_mode(doc.open_paren(), doc.empty_text());
  const pprinter::CommandRef<> close =
      always ? doc.close_paren() : doc.choose_by_mode(doc.close_paren(), doc.empty_text());
  const pprinter::CommandRef<> bracketed =
      group(doc, doc.concat({open, doc.indent(doc.concat({doc.soft_line(), printed})), doc.soft_line(), close}));
  return doc.concat({doc.static_text(keyword), doc.space(), bracketed});
}

/// "then" (or "else") and the target end of the transition's succession.
pprinter::CommandRef<> print_transition_target(const TransitionUsage& transition, std::string_view keyword,
                                               ModelPrinterContext& ctx, std::string_view missing) {
  pprinter::Doc& doc = ctx.doc();
  const Element* membership = transition.succession_member().membership();
  if (membership == nullptr) throw_print_error(transition, "{}", missing);
  const Element& succession = owned_member_of(*membership, "transition succession");
  const GenericRelatedElements& ends = ConnectorMixin::ends(succession);
  if (!is_ends_form(ends) || ends.empty() || ends.relationships().back() == nullptr) {
    throw_print_error(succession, "Invalid transition succession - missing target end");
  }
  const Element& end = *ends.relationships().back();
  pprinter::CommandRef<> target = finish_member(end, print_connector_end(end, ctx), ctx, nullptr);
  target = print_with_notes(print_with_notes(target, succession, ctx), *membership, ctx);
  return group(doc, doc.concat({doc.static_text(keyword), doc.space(), target}));
}

/// A transition's source: a reference, or an owned feature chain.
pprinter::CommandRef<> print_transition_source(const Element& membership, ModelPrinterContext& ctx) {
  const auto& relationship = static_cast<const Membership&>(membership);
  const pprinter::CommandRef<> printed =
      print_relationship_target(relationship, relationship.member_element(), ctx, nullptr);
  return print_with_notes(printed, membership, ctx);
}

/// The action of a state subaction or a transition effect; none for an
/// action with no text of its own.
std::optional<pprinter::CommandRef<>> print_effect_action(const Element& action, ModelPrinterContext& ctx) {
  // The transition writes what follows the action: no body of its own.
  pprinter::CommandRef<> printed = ctx.doc().empty_text();
  switch (action.type_id()) {
    case Types::PerformActionUsage:
      printed = print_performed_effect(static_cast<const PerformActionUsage&>(action), ctx);
      break;
    case Types::AcceptActionUsage:
      printed = group(ctx.doc(), ctx.doc().concat({ctx.doc().static_text("accept "),
                                                   ctx.doc().indent(print_accept_parameters(
                                                       static_cast<const AcceptActionUsage&>(action), ctx))}));
      break;
    case Types::SendActionUsage:
      printed = print_send_action_usage(static_cast<const SendActionUsage&>(action), ctx, true);
      break;
    case Types::AssignmentActionUsage:
      printed = print_assignment_action_usage(static_cast<const AssignmentActionUsage&>(action), ctx, true);
      break;
    default: return std::nullopt;
  }
  return print_with_notes(printed, action, ctx);
}

bool owned_by_state(const Element& element) {
  const Element* owner = element.owner();
  return owner != nullptr && (owner->type_id() == Types::StateUsage || owner->type_id() == Types::StateDefinition ||
                              owner->type_id() == Types::ExhibitStateUsage);
}

BodyResult transition_body(const TransitionUsage& transition, bool leading_space, ModelPrinterContext& ctx) {
  return print_body(transition, transition.children_list().relationships(), ctx,
                    BodyFormat{.leading_space = leading_space, .with_result = true});
}

}  // namespace

pprinter::CommandRef<> print_accept_parameters(const AcceptActionUsage& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* membership = element.payload_member().membership();
  if (membership == nullptr) throw_print_error(element, "Descendant payload parameter chain interrupted at 0 link");
  const Element* payload = static_cast<const Membership&>(*membership).member_element();
  if (payload == nullptr || !class_kinds::Feature.contains(payload->type_id())) {
    throw_print_error(*membership, "Descendant payload parameter chain interrupted at 1 link");
  }
  const auto& parameter = static_cast<const Feature&>(*payload);
  std::size_t explicit_count = 0;
  const Element* first = nullptr;
  for (const Element* relationship : parameter.heritage_list().relationships()) {
    if (relationship == nullptr || relationship->is_implied()) continue;
    if (first == nullptr) first = relationship;
    ++explicit_count;
  }
  DeclarationRecord record;
  // A payload written as its type alone has no ":".
  if (!parameter.declared_name() && !parameter.declared_short_name() && explicit_count == 1 &&
      first->type_id() == Types::FeatureTyping && parameter.feature_value() == nullptr) {
    record.relationship_flags = relationship_flags::omit_first_keyword;
  }
  if (const Element* value = parameter.feature_value()) record.end = print_member(*value, ctx);
  const std::vector<pprinter::CommandRef<>> parts = print_declaration_parts(parameter, ctx, record);
  pprinter::CommandRef<> printed = parts.empty() ? doc.empty_text() : concat_vector(doc, parts);
  printed = print_with_notes(print_with_notes(printed, parameter, ctx), *membership, ctx);
  const Element* receiver_membership = element.receiver_member().membership();
  if (receiver_membership == nullptr || receiver_membership->is_implied()) return printed;
  const Element* receiver = static_cast<const Membership&>(*receiver_membership).member_element();
  if (receiver == nullptr || !class_kinds::Feature.contains(receiver->type_id())) {
    throw_print_error(*receiver_membership, "Descendant node parameter chain interrupted at 1 link");
  }
  const Element* value = static_cast<const Feature&>(*receiver).feature_value();
  if (value == nullptr) throw_print_error(*receiver, "Descendant node parameter chain interrupted at 2 link");
  const Element* expression = static_cast<const Membership&>(*value).member_element();
  if (expression == nullptr) throw_print_error(*value, "Descendant node parameter chain interrupted at 3 link");
  pprinter::CommandRef<> via = print_member(*expression, ctx);
  via = print_with_notes(print_with_notes(print_with_notes(via, *value, ctx), *receiver, ctx), *receiver_membership, ctx);
  return doc.concat({printed, doc.indent(doc.concat({doc.line(), doc.static_text("via "), via}))});
}

pprinter::CommandRef<> print_accept_action_usage(const AcceptActionUsage& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  pprinter::Doc& doc = ctx.doc();
  const bool keyword = print_optional_keyword(element, "action", ctx.format().keywords.action.action_node, ctx);
  const auto prefixes = usage_prefix_list(element, ctx, false);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = keyword ? "action" : "";
  record.end = group(doc, doc.concat({doc.static_text("accept "), doc.indent(print_accept_parameters(element, ctx))}));
  return print_declaration_with_body(element, ctx, record);
}

namespace {

/// A parameter written as its value expression ("send x", "to r"); none
/// when the slot holds no written argument.
template <typename Accessor>
std::optional<pprinter::CommandRef<>> print_node_parameter(const Accessor& accessor, std::string_view chain,
                                                           ModelPrinterContext& ctx) {
  const Element* membership = accessor.membership();
  if (membership == nullptr || membership->is_implied()) return std::nullopt;
  // The argument is read through the parameter, which must be there and be
  // a reference usage (a damaged model may have lost or replaced it).
  if (!class_kinds::Membership.contains(membership->type_id())) {
    throw_print_error(*membership, "Descendant {} chain interrupted at 0 link", chain);
  }
  const Element* held = static_cast<const Membership&>(*membership).member_element();
  if (held == nullptr || held->type_id() != Types::ReferenceUsage) {
    throw_print_error(*membership, "Descendant {} chain interrupted at 1 link", chain);
  }
  const Element* expression = accessor.argument();
  if (expression == nullptr) return std::nullopt;
  pprinter::CommandRef<> printed = print_member(*expression, ctx);
  if (const Element* parameter = static_cast<const Membership&>(*membership).member_element()) {
    if (class_kinds::Feature.contains(parameter->type_id())) {
      if (const Element* value = static_cast<const Feature&>(*parameter).feature_value()) {
        printed = print_with_notes(printed, *value, ctx);
      }
    }
    printed = print_with_notes(printed, *parameter, ctx);
  }
  return print_with_notes(printed, *membership, ctx);
}

/// "[action a]", the keyword with its arguments, the body.
pprinter::CommandRef<> print_keyword_action(const Usage& element, pprinter::CommandRef<> action,
                                            ModelPrinterContext& ctx, bool state_action) {
  require_mode(element, ctx, PrintMode::SysML);
  if (state_action) return action;
  const bool keyword = print_optional_keyword(element, "action", ctx.format().keywords.action.action_node, ctx);
  const auto prefixes = usage_prefix_list(element, ctx, false);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = keyword ? "action" : "";
  record.end = action;
  return print_declaration_with_body(element, ctx, record);
}

}  // namespace

pprinter::CommandRef<> print_send_action_usage(const SendActionUsage& element, ModelPrinterContext& ctx,
                                               bool state_action) {
  pprinter::Doc& doc = ctx.doc();
  Handles parts{doc.static_text("send")};
  if (const auto payload = print_node_parameter(element.payload_member(), "payload parameter", ctx)) {
    parts.insert(parts.end(), {doc.space(), doc.indent(*payload)});
  }
  if (const auto sender = print_node_parameter(element.sender_member(), "sender parameter", ctx)) {
    parts.push_back(doc.indent(doc.concat({doc.line(), doc.static_text("via "), *sender})));
  }
  if (const auto receiver = print_node_parameter(element.receiver_member(), "node parameter", ctx)) {
    parts.push_back(doc.indent(doc.concat({doc.line(), doc.static_text("to "), *receiver})));
  }
  return print_keyword_action(element, group(doc, concat(doc, parts)), ctx, state_action);
}

pprinter::CommandRef<> print_assignment_action_usage(const AssignmentActionUsage& element, ModelPrinterContext& ctx,
                                                     bool state_action) {
  pprinter::Doc& doc = ctx.doc();
  Handles parts{doc.static_text("assign"), doc.space()};
  if (const auto target = print_node_parameter(element.target_member(), "assignment action target", ctx)) parts.insert(parts.end(), {*target, doc.dot()});
  const Element* referent = element.referent_member().membership();
  if (referent == nullptr) throw_print_error(element, "Invalid assignment action - missing referent");
  const auto& membership = static_cast<const Membership&>(*referent);
  const Element* feature = membership.member_element();
  // An owned referent is a chain ("a.b.c").
  const pprinter::CommandRef<> printed =
      feature != nullptr && feature->owning_relationship() == &membership &&
              class_kinds::Feature.contains(feature->type_id())
          ? print_feature_chain(static_cast<const Feature&>(*feature), ctx)
          : print_relationship_target(membership, feature, ctx, nullptr);
  parts.push_back(print_with_notes(printed, membership, ctx));
  const auto value = print_node_parameter(element.value_member(), "assignment action value", ctx);
  if (!value) throw_print_error(element, "Invalid assignment action - missing value");
  parts.insert(parts.end(), {doc.space(), doc.static_text(":="), doc.indent(doc.concat({doc.line(), *value}))});
  return print_keyword_action(element, group(doc, concat(doc, parts)), ctx, state_action);
}

pprinter::CommandRef<> print_terminate_action_usage(const TerminateActionUsage& element, ModelPrinterContext& ctx,
                                                    bool state_action) {
  pprinter::Doc& doc = ctx.doc();
  Handles parts{doc.static_text("terminate")};
  if (const auto occurrence = print_node_parameter(element.terminated_occurrence_member(), "terminated occurrence parameter", ctx)) {
    parts.insert(parts.end(), {doc.space(), doc.indent(*occurrence)});
  }
  return print_keyword_action(element, group(doc, concat(doc, parts)), ctx, state_action);
}

namespace {

/// A loop's body: "{ ... }", after "action a" when it declares itself.
pprinter::CommandRef<> print_loop_body(const Element& loop, const Element* membership, ModelPrinterContext& ctx) {
  if (membership == nullptr) throw_print_error(loop, "Descendant loop body chain interrupted at 0 link");
  const Element& body = owned_member_of(*membership, "loop body");
  if (!class_kinds::Usage.contains(body.type_id())) {
    throw_print_error(*membership, "Invalid loop body - {} is no action", kind_name(body));
  }
  const auto& action = static_cast<const Usage&>(body);
  pprinter::Doc& doc = ctx.doc();
  DeclarationRecord record;
  if (has_explicit_declaration(action)) record.keyword = "action";
  const std::vector<pprinter::CommandRef<>> parts = print_declaration_parts(action, ctx, record);
  std::optional<pprinter::CommandRef<>> declaration;
  if (!parts.empty()) declaration = group(doc, concat_vector(doc, parts));
  BodyResult printed = print_body(action, action.children_list().relationships(), ctx,
                                  BodyFormat{.leading_space = declaration.has_value(), .always_braces = true});
  return print_with_notes(print_with_notes(join_declaration_and_body(declaration, std::move(printed), ctx), action, ctx),
                          *membership, ctx);
}

/// "[action a]" and the loop, which ends the declaration (no body of the
/// loop usage itself).
pprinter::CommandRef<> print_loop_usage(const Usage& element, pprinter::CommandRef<> loop, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  const bool keyword = print_optional_keyword(element, "action", ctx.format().keywords.action.action_node, ctx);
  const auto prefixes = usage_prefix_list(element, ctx, false);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = keyword ? "action" : "";
  record.end = loop;
  record.no_body = true;
  return print_declaration_with_body(element, ctx, record);
}

}  // namespace

pprinter::CommandRef<> print_while_loop(const WhileLoopActionUsage& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  Handles parts;
  if (const Element* condition = element.while_argument_member().membership()) {
    parts.push_back(print_condition("while", *condition, ctx.format().parentheses.while_loop.condition, ctx));
  } else {
    parts.push_back(doc.static_text("loop"));
  }
  parts.insert(parts.end(), {doc.space(), print_loop_body(element, element.body_action_member().membership(), ctx)});
  if (const Element* until = element.until_argument_member().membership()) {
    parts.insert(parts.end(), {doc.space(), print_condition("until", *until, ctx.format().parentheses.while_loop.until, ctx),
                               doc.semicolon()});
  }
  return print_loop_usage(element, concat(doc, parts), ctx);
}

pprinter::CommandRef<> print_for_loop(const ForLoopActionUsage& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const Element* variable_membership = element.loop_variable_member().membership();
  if (variable_membership == nullptr) throw_print_error(element, "Descendant for loop chain interrupted at 0 link");
  const Element& variable = owned_member_of(*variable_membership, "for loop variable");
  const std::vector<pprinter::CommandRef<>> parts = print_declaration_parts(variable, ctx, DeclarationRecord{});
  pprinter::CommandRef<> declared = parts.empty() ? doc.empty_text() : concat_vector(doc, parts);
  declared = print_with_notes(print_with_notes(declared, variable, ctx), *variable_membership, ctx);
  const auto sequence = print_node_parameter(element.seq_member(), "for loop sequence", ctx);
  if (!sequence) throw_print_error(element, "Descendant for loop sequence chain interrupted at 0 link");
  const pprinter::CommandRef<> header = doc.concat(
      {doc.static_text("for "),
       group(doc, doc.indent(doc.concat({declared, doc.line(), doc.static_text("in "), *sequence})))});
  const pprinter::CommandRef<> loop =
      group(doc, doc.concat({header, doc.space(), print_loop_body(element, element.body_action_member().membership(), ctx)}));
  return print_loop_usage(element, loop, ctx);
}

pprinter::CommandRef<> print_if_action(const IfActionUsage& element, ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  Handles parts;
  // "if c {..} else if d {..} else {..}": an else-if chain is walked by a
  // loop, one level of the model per step.
  const IfActionUsage* current = &element;
  while (current != nullptr) {
    const Element* condition = current->if_argument_member().membership();
    if (condition == nullptr) throw_print_error(*current, "Descendant if condition chain interrupted at 0 link");
    parts.insert(parts.end(), {print_condition("if", *condition, ctx.format().parentheses.if_, ctx), doc.space(),
                               print_loop_body(*current, current->then_action_member().membership(), ctx)});
    const Element* otherwise = current->else_action_member().membership();
    current = nullptr;
    if (otherwise == nullptr) break;
    parts.push_back(doc.static_text(" else "));
    const Element& action = owned_member_of(*otherwise, "else action");
    if (action.type_id() == Types::IfActionUsage && !has_explicit_declaration(action)) {
      current = &static_cast<const IfActionUsage&>(action);
      continue;
    }
    parts.push_back(print_loop_body(element, otherwise, ctx));
  }
  return print_loop_usage(element, concat(doc, parts), ctx);
}

pprinter::CommandRef<> print_transition_usage(const TransitionUsage& element, ModelPrinterContext& ctx,
                                              const Element* previous) {
  require_mode(element, ctx, PrintMode::SysML);
  pprinter::Doc& doc = ctx.doc();
  const Element* source = element.source_member().membership();
  const Element* trigger = element.trigger_action_member().membership();
  const Element* guard = element.guard_expression_member().membership();
  const Element* effect = element.effect_action_member().membership();
  const bool in_state = owned_by_state(element);
  const auto guard_part = [&] {
    return print_condition("if", *guard, ctx.format().parentheses.transition_guard, ctx);
  };
  if (!in_state) {
    if (guard == nullptr) {
      // "else b;"
      BodyResult body = transition_body(element, true, ctx);
      return join_declaration_and_body(print_transition_target(element, "else", ctx, "Default target succession is missing a succession"), std::move(body), ctx);
    }
    const std::string_view missing_then = source == nullptr || source->is_implied()
                                              ? "Guarded target succession is missing succession"
                                              : "Guarded succession is missing succession";
    const pprinter::CommandRef<> head =
        group(doc, doc.concat({guard_part(), doc.indent(doc.concat({doc.line(), print_transition_target(element, "then", ctx, missing_then)}))}));
    if (source == nullptr || source->is_implied()) {
      // "if g then b;"
      BodyResult body = transition_body(element, true, ctx);
      return join_declaration_and_body(head, std::move(body), ctx);
    }
    // "first a if g then b;", "succession s first a if g then b;"
    const pprinter::CommandRef<> first =
        group(doc, doc.concat({doc.static_text("first "), doc.indent(print_transition_source(*source, ctx))}));
    DeclarationRecord record;
    record.keyword = has_explicit_declaration(element) ? "succession" : "";
    record.end_printer = [&doc, first, head](bool needs_separator) {
      const pprinter::CommandRef<> line = group(doc, doc.concat({first, doc.line(), head}));
      return std::optional<pprinter::CommandRef<>>(
          needs_separator ? doc.concat({doc.indent(doc.line()), doc.indent(line)}) : doc.indent(line));
    };
    return print_declaration_with_body(element, ctx, record);
  }
  if (source == nullptr || source->is_implied()) {
    if (guard != nullptr && effect == nullptr && trigger == nullptr && previous != nullptr &&
        previous->type_id() == Types::StateSubactionMembership &&
        static_cast<const StateSubactionMembership&>(*previous).kind() == StateSubactionKind::Entry) {
      // "if g then b;" right after an entry action.
      return doc.concat({group(doc, doc.concat({guard_part(), doc.indent(doc.concat(
                                                                  {doc.line(), print_transition_target(element, "then", ctx, "Guarded target succession is missing succession")}))})),
                         doc.semicolon()});
    }
  }
  // The transition usage: pieces after the source.
  Handles parts;
  if (trigger != nullptr) {
    const Element& accept = owned_member_of(*trigger, "transition trigger");
    if (accept.type_id() != Types::AcceptActionUsage) {
      throw_print_error(*trigger, "Invalid transition trigger - {} is no accept action", kind_name(accept));
    }
    const pprinter::CommandRef<> printed = group(
        doc, doc.concat({doc.static_text("accept "),
                         doc.indent(print_accept_parameters(static_cast<const AcceptActionUsage&>(accept), ctx))}));
    parts.push_back(group(doc, print_with_notes(print_with_notes(printed, accept, ctx), *trigger, ctx)));
  }
  std::optional<pprinter::CommandRef<>> effect_piece;
  if (effect != nullptr) {
    const Element& action = owned_member_of(*effect, "transition effect");
    const std::optional<pprinter::CommandRef<>> printed = print_effect_action(action, ctx);
    pprinter::CommandRef<> piece =
        printed ? doc.concat({doc.static_text("do "), *printed}) : doc.static_text("do");
    if (!printed) piece = print_with_notes(piece, action, ctx);
    effect_piece = group(doc, print_with_notes(piece, *effect, ctx));
  }
  std::optional<pprinter::CommandRef<>> then_piece;
  if (element.succession_member().membership() != nullptr) {
    then_piece = print_transition_target(element, "then", ctx, "Invalid transition usage - missing transition succession");
  }
  if (guard != nullptr) {
    std::optional<pprinter::CommandRef<>> companion = effect_piece ? effect_piece : then_piece;
    if (!companion) throw_print_error(element, "Invalid default transition usage - missing succession");
    if (effect_piece) effect_piece.reset(); else then_piece.reset();
    parts.push_back(group(doc, doc.concat({group(doc, guard_part()), doc.indent(doc.concat({doc.line(), *companion}))})));
  }
  if (effect_piece) parts.push_back(*effect_piece);
  if (then_piece) parts.push_back(*then_piece);
  if (parts.empty()) throw_print_error(element, "Invalid transition usage - missing transition succession");
  Handles joined{parts.front()};
  for (std::size_t i = 1; i < parts.size(); ++i) joined.push_back(doc.indent(doc.concat({doc.line(), parts[i]})));
  const pprinter::CommandRef<> pieces = group(doc, concat(doc, joined));
  if (source == nullptr || source->is_implied()) {
    bool keyword = true;
    if (effect == nullptr || guard != nullptr || trigger != nullptr) {
      const auto option = ctx.format().keywords.transition;
      keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "transition", ctx)
                                                          : option.fallback == conf::OptionalKw::Always;
    }
    const pprinter::CommandRef<> head =
        keyword ? group(doc, doc.concat({doc.static_text("transition"), doc.indent(doc.line()), pieces})) : pieces;
    BodyResult body = transition_body(element, true, ctx);
    return join_declaration_and_body(head, std::move(body), ctx);
  }
  // "transition t first s1 accept sig then s2;"
  const bool first_word = print_optional_keyword(element, "first", ctx.format().keywords.first.transition, ctx);
  pprinter::CommandRef<> printed_source = doc.indent(print_transition_source(*source, ctx));
  if (first_word) printed_source = group(doc, doc.indent(doc.concat({doc.static_text("first"), doc.space(), printed_source})));
  const pprinter::CommandRef<> line = group(doc, doc.concat({printed_source, doc.indent(doc.line()), pieces}));
  DeclarationRecord record;
  record.keyword = "transition";
  record.end_printer = [&doc, line](bool needs_separator) {
    return std::optional<pprinter::CommandRef<>>(
        needs_separator ? doc.concat({doc.indent(doc.line()), doc.indent(line)}) : doc.indent(line));
  };
  return print_declaration_with_body(element, ctx, record);
}

}  // namespace vorlan::sysml
