// The element printers the kind dispatch calls (dispatch.cpp), one per
// metaclass the metaclass table gives a `printer`, and what they share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sysml.model/generated/classes.hpp"
#include "sysml.printer/printer.hpp"

namespace vorlan::sysml {

// ---- Namespaces, memberships and imports (namespaces.cpp) ------------------

pprinter::CommandRef<> print_namespace(const Namespace& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_package(const Package& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_library_package(const LibraryPackage& element, ModelPrinterContext& ctx);
/// A namespace-like declaration: the prefix ("library", "standard
/// library"), the keyword, the identification and the body.
pprinter::CommandRef<> print_namespace_declaration(std::optional<std::string_view> prefix, std::string_view keyword,
                                                   const Namespace& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_owning_membership(const OwningMembership& element, ModelPrinterContext& ctx,
                                               const Element* previous);
pprinter::CommandRef<> print_feature_membership(const FeatureMembership& element, ModelPrinterContext& ctx,
                                                const Element* previous);
pprinter::CommandRef<> print_membership(const Membership& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_element_filter_membership(const ElementFilterMembership& element,
                                                       ModelPrinterContext& ctx);
pprinter::CommandRef<> print_namespace_import(const NamespaceImport& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_membership_import(const MembershipImport& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_namespace_expose(const NamespaceExpose& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_membership_expose(const MembershipExpose& element, ModelPrinterContext& ctx);
/// The import forms under a given keyword ("import", "import all", "expose").
pprinter::CommandRef<> print_namespace_import_as(std::string_view keyword, const NamespaceImport& element,
                                                 ModelPrinterContext& ctx);
pprinter::CommandRef<> print_membership_import_as(std::string_view keyword, const MembershipImport& element,
                                                  ModelPrinterContext& ctx);

// ---- Dependencies and annotating elements (annotating_elements.cpp) --------

pprinter::CommandRef<> print_dependency(const Dependency& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_comment(const Comment& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_documentation(const Documentation& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_textual_representation(const TextualRepresentation& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_annotation(const Annotation& element, ModelPrinterContext& ctx);
/// "metadata" or "@", the name and typing, the about list and the body.
pprinter::CommandRef<> print_metadata_feature(const Feature& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_metadata_usage(const MetadataUsage& element, ModelPrinterContext& ctx);
/// "#" and the metadata's type, before a declaration.
pprinter::CommandRef<> print_prefix_metadata(const Element& metadata, ModelPrinterContext& ctx);
/// One entry of a declaration's prefix list: owned metadata as "#T", else
/// the reference.
pprinter::CommandRef<> print_prefix_entry(const Element& entry, ModelPrinterContext& ctx);

// ---- Declared relationships (relationships.cpp) -----------------------------

/// A KerML relationship declared on its own: "specialization", "subtype A
/// :> B", "conjugation", "disjoining", "inverting", "featuring" and kin.
pprinter::CommandRef<> print_declared_relationship(const Relationship& relationship, ModelPrinterContext& ctx);
/// "multiplicity", the identification, the bounds and the body.
pprinter::CommandRef<> print_multiplicity_range(const MultiplicityRange& element, ModelPrinterContext& ctx);

// ---- KerML types and features (declarations.cpp) ---------------------------

/// A KerML type-like declaration under `keyword` ("type", "class", ...).
pprinter::CommandRef<> print_kerml_type(const Type& element, ModelPrinterContext& ctx, std::string_view keyword);
pprinter::CommandRef<> print_type_declaration(const Type& type, ModelPrinterContext& ctx, std::string_view keyword);
/// A KerML feature declaration ("feature" printed as the option says).
pprinter::CommandRef<> print_feature(const Feature& element, ModelPrinterContext& ctx);
/// A KerML feature-like declaration under `keyword` ("step", "expr").
pprinter::CommandRef<> print_kerml_step(const Feature& element, ModelPrinterContext& ctx, std::string_view keyword);
pprinter::CommandRef<> print_kerml_feature(const Feature& feature, ModelPrinterContext& ctx, std::string_view keyword);
/// A body expression "{ ... }" inside a feature reference, else the KerML
/// "expr" declaration.
pprinter::CommandRef<> print_expression(const Expression& element, ModelPrinterContext& ctx);
/// The features a feature chains, joined by "." (a break allowed before
/// each dot).
pprinter::CommandRef<> print_feature_chain(const Feature& feature, ModelPrinterContext& ctx);

// ---- Connectors (connectors.cpp) --------------------------------------------

/// One end of a connector: its cross multiplicity, its name with
/// "references" (or "::>"), and the referenced feature.
pprinter::CommandRef<> print_connector_end(const Element& membership, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_connector(const Connector& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_succession(const Connector& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_binding_connector(const Connector& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_connection_usage(const ConnectionUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_interface_usage(const InterfaceUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_allocation_usage(const AllocationUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_binding_connector_as_usage(const BindingConnectorAsUsage& element,
                                                        ModelPrinterContext& ctx);
/// KerML flows and succession flows: "flow", the payload after "of", the
/// ends after "from" and "to".
pprinter::CommandRef<> print_flow(const Connector& element, ModelPrinterContext& ctx);
/// Flow, message and succession-flow usages.
pprinter::CommandRef<> print_flow_usage(const Usage& element, ModelPrinterContext& ctx);
/// A flow end: "a.out" (the referenced end and the redefined flow
/// feature), or the flow feature alone.
pprinter::CommandRef<> print_flow_end_element(const Feature& element, ModelPrinterContext& ctx);
/// A flow's payload: its name and typing, or its type alone.
pprinter::CommandRef<> print_payload_feature(const Feature& element, ModelPrinterContext& ctx);
/// The payload ("sig : S", a type alone, "when c", "at t", "after d") and
/// "via" the receiver of an accept action or a transition's trigger.
pprinter::CommandRef<> print_accept_parameters(const AcceptActionUsage& element, ModelPrinterContext& ctx);
/// "[action a] accept" and the parameters.
pprinter::CommandRef<> print_accept_action_usage(const AcceptActionUsage& element, ModelPrinterContext& ctx);
/// The transition in its form: "else b;", "if g then b;", "first a if g
/// then b;", or a transition usage with trigger, guard, effect and target.
pprinter::CommandRef<> print_transition_usage(const TransitionUsage& element, ModelPrinterContext& ctx,
                                              const Element* previous);
/// "send" the payload, "via" the sender, "to" the receiver.
/// `state_action`: the action of a transition's effect, its keyword part
/// alone (no declaration, no body).
pprinter::CommandRef<> print_send_action_usage(const SendActionUsage& element, ModelPrinterContext& ctx,
                                               bool state_action = false);
/// "assign" the target's referent ":=" the value.
pprinter::CommandRef<> print_assignment_action_usage(const AssignmentActionUsage& element, ModelPrinterContext& ctx,
                                                     bool state_action = false);
/// "terminate" and the terminated occurrence, when written.
pprinter::CommandRef<> print_terminate_action_usage(const TerminateActionUsage& element, ModelPrinterContext& ctx,
                                                    bool state_action = false);
/// "while" the condition (or "loop"), the body, "until" the condition.
pprinter::CommandRef<> print_while_loop(const WhileLoopActionUsage& element, ModelPrinterContext& ctx);
/// "if" the condition, the body, "else" and its body or the next "if".
pprinter::CommandRef<> print_if_action(const IfActionUsage& element, ModelPrinterContext& ctx);
/// "for" the variable "in" the sequence, the body.
pprinter::CommandRef<> print_for_loop(const ForLoopActionUsage& element, ModelPrinterContext& ctx);
/// "when", "at" or "after" and the argument.
pprinter::CommandRef<> print_trigger_invocation_expression(const TriggerInvocationExpression& element,
                                                           ModelPrinterContext& ctx);
/// The succession's form follows from its ends and the member before it:
/// "first a then b;", "[2] then b;", "then b;" after an entry action, or
/// "then" before the member it leads to.
pprinter::CommandRef<> print_succession_as_usage(const SuccessionAsUsage& element, ModelPrinterContext& ctx,
                                                 const Element* previous);

// ---- Operator expressions (operators.cpp) -----------------------------------

/// The operator an expression prints with (39: a metadata access), none
/// for the other expressions.
std::optional<std::uint8_t> effective_operator(const Element& expression);
/// The precedence level, 0 loosest ("," sequences) to 17 (no operator).
std::uint8_t operator_expression_info(const Element& expression);
/// What an operand member stands for: the parameter's value expression,
/// else the parameter, else the member element.
const Element& argument_value_or_feature(const Element& member);
/// A binary expression without its group; left-associative chains flat.
pprinter::CommandRef<> print_operator_expression_body(const Element& expression, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_unary_operator_expression(const OperatorExpression& expression, ModelPrinterContext& ctx);
/// "if" c "?" a "else" b; else-if chains at one level.
pprinter::CommandRef<> print_conditional_expression(const OperatorExpression& expression, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_operator_expression(const OperatorExpression& element, ModelPrinterContext& ctx);
/// One argument of an invocation; a named one as name "=" value.
pprinter::CommandRef<> print_argument(const Element& member, ModelPrinterContext& ctx);
/// "(" the arguments ")".
pprinter::CommandRef<> print_parenthesized_arguments(const Element& expression, ModelPrinterContext& ctx);
/// The instantiated type ("new" first for a constructor) and the arguments.
pprinter::CommandRef<> print_invocation_expression(const InstantiationExpression& element, ModelPrinterContext& ctx);

// ---- SysML definitions and usages (usages.cpp) ------------------------------

/// A usage under its kind keyword, with the usage prefixes.
pprinter::CommandRef<> print_sysml_usage(const Usage& element, ModelPrinterContext& ctx, std::string_view keyword);
/// A usage of the generic kind: no kind keyword.
pprinter::CommandRef<> print_plain_usage(const Usage& element, ModelPrinterContext& ctx);
/// A definition under its kind keyword, "variation" or "abstract" (and
/// "individual" for occurrences) before it.
pprinter::CommandRef<> print_sysml_definition(const Definition& element, ModelPrinterContext& ctx,
                                              std::string_view keyword);
pprinter::CommandRef<> print_enumeration_definition(const EnumerationDefinition& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_metadata_definition(const MetadataDefinition& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_occurrence_definition(const OccurrenceDefinition& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_attribute_usage(const AttributeUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_enumeration_usage(const EnumerationUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_reference_usage(const ReferenceUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_occurrence_usage(const OccurrenceUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_port_usage(const PortUsage& element, ModelPrinterContext& ctx);
/// Usages whose keyword loses its last word when they only reference
/// another feature ("perform a.b", "event a.b", "exhibit s", ...).
pprinter::CommandRef<> print_event_occurrence_usage(const EventOccurrenceUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_perform_action_usage(const PerformActionUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_exhibit_state_usage(const ExhibitStateUsage& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_include_use_case_usage(const IncludeUseCaseUsage& element, ModelPrinterContext& ctx);
/// "assert constraint" or "assert not constraint" and the declaration.
pprinter::CommandRef<> print_assert_constraint_usage(const AssertConstraintUsage& element, ModelPrinterContext& ctx);
/// "[assert] [not] satisfy [requirement]", the declaration, the value and
/// "by" the satisfaction subject.
pprinter::CommandRef<> print_satisfy_requirement_usage(const SatisfyRequirementUsage& element,
                                                       ModelPrinterContext& ctx);
/// "entry", "do" or "exit" and the state's action: ";" for an empty one,
/// a performed action by its reference or with "action", else the action.
pprinter::CommandRef<> print_state_subaction_membership(const StateSubactionMembership& element,
                                                        ModelPrinterContext& ctx, const Element* previous);
/// A performed action as a transition's effect: "a" or "action a : A",
/// without "perform" and without a body.
pprinter::CommandRef<> print_performed_effect(const PerformActionUsage& element, ModelPrinterContext& ctx);
/// "merge", "fork", "join" or "decide" and the node's declaration.
pprinter::CommandRef<> print_control_node(const Usage& element, ModelPrinterContext& ctx, std::string_view keyword);
/// "state" (and "parallel" before the body).
pprinter::CommandRef<> print_state_usage(const StateUsage& element, ModelPrinterContext& ctx);
/// "assume"/"require" "constraint", "verify" "requirement", "frame"
/// "concern", "render" "rendering": the usage keyword left out before a
/// plain reference (and before prefix metadata) as `keywords.concern` says.
pprinter::CommandRef<> print_requirement_membership(const FeatureMembership& element, ModelPrinterContext& ctx,
                                                    const Element* previous);
/// "objective" and the owned requirement's declaration.
pprinter::CommandRef<> print_objective_membership(const ObjectiveMembership& element, ModelPrinterContext& ctx,
                                                  const Element* previous);
/// "subject", "actor" or "stakeholder" and the owned usage's declaration.
pprinter::CommandRef<> print_parameter_kind_membership(const ParameterMembership& element, ModelPrinterContext& ctx,
                                                       std::string_view keyword, const Element* previous);

// ---- Leaf expressions, feature values, keyword memberships (expressions.cpp) --

pprinter::CommandRef<> print_literal_string(const LiteralString& element, ModelPrinterContext& ctx);
/// The source text while it reads back as exactly the value, else the
/// value as `synth.literal_real` says, always with "." or an exponent; a
/// value without literal form (infinite, NaN) is a print error.
pprinter::CommandRef<> print_literal_rational(const LiteralRational& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_literal_integer(const LiteralInteger& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_literal_boolean(const LiteralBoolean& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_literal_infinity(const LiteralInfinity& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_null_expression(const NullExpression& element, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_feature_reference_expression(const FeatureReferenceExpression& element,
                                                          ModelPrinterContext& ctx);
/// The referenced element and ".metadata" (the name alone as the operand
/// of "@@" and "meta").
pprinter::CommandRef<> print_metadata_access_expression(const MetadataAccessExpression& element,
                                                        ModelPrinterContext& ctx);
/// "=", ":=", "default" (and "=" as the options say) and the value.
pprinter::CommandRef<> print_feature_value(const FeatureValue& element, ModelPrinterContext& ctx);
/// `target` after the keyword (when given), with the membership's visibility.
pprinter::CommandRef<> print_member_with_keyword(std::optional<std::string_view> keyword, const Relationship& membership,
                                                 pprinter::CommandRef<> target, ModelPrinterContext& ctx);
pprinter::CommandRef<> print_variant_membership(const VariantMembership& element, ModelPrinterContext& ctx,
                                                const Element* previous);
pprinter::CommandRef<> print_return_parameter_membership(const ReturnParameterMembership& element,
                                                         ModelPrinterContext& ctx, std::string_view keyword,
                                                         const Element* previous);
pprinter::CommandRef<> print_result_expression_membership(const ResultExpressionMembership& element,
                                                          ModelPrinterContext& ctx, const Element* previous);
pprinter::CommandRef<> print_invariant(const Invariant& element, ModelPrinterContext& ctx);
/// A real value as text by the format (".0" added where it would read
/// back as an integer).
std::string format_real(double value, conf::FloatFormat format);

// ---- Shared pieces ---------------------------------------------------------

/// The target of a relationship: a reference when the relationship does not
/// own it, else the owned element printed in full (with `previous`).
pprinter::CommandRef<> print_relationship_target(const Relationship& relationship, const Element* target,
                                                 ModelPrinterContext& ctx, const Element* previous,
                                                 std::string_view field = "target");
/// "private ", "protected " or "public " before `printed` when the
/// relationship's visibility is explicit ("public" only as the options say).
pprinter::CommandRef<> print_member_visibility(const Relationship& relationship, pprinter::CommandRef<> printed,
                                               ModelPrinterContext& ctx);
/// A string literal in double quotes, escaped.
pprinter::CommandRef<> print_string_literal(std::string_view text, ModelPrinterContext& ctx);

}  // namespace vorlan::sysml
