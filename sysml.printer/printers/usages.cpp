// SysML definitions and usages: the prefix keywords ("abstract",
// "variation", "individual", "ref", ...), the kind keyword the metaclass
// table gives each kind, and the few kinds whose keyword depends on the
// model or an option.
#include <boost/container/small_vector.hpp>

#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.printer/body.hpp"
#include "sysml.printer/notes.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "sysml.printer/printers/printers.hpp"

namespace vorlan::sysml {

namespace {

using Prefixes = boost::container::small_vector<pprinter::CommandRef<>, 8>;

bool is_usage(const Element& element) { return class_kinds::Usage.contains(element.type_id()); }

/// "variation" or else "abstract", for definitions and usages alike.
void variation_or_abstract(Prefixes& out, const Type& element, ModelPrinterContext& ctx) {
  bool variation = false;
  if (is_usage(element)) variation = static_cast<const Usage&>(element).is_variation();
  if (class_kinds::Definition.contains(element.type_id())) {
    variation = static_cast<const Definition&>(element).is_variation();
  }
  if (variation) {
    out.push_back(ctx.doc().static_text("variation"));
  } else if (element.is_abstract_explicitly()) {
    out.push_back(ctx.doc().static_text("abstract"));
  }
}

/// Whether "ref" is left out for a kind whose option decides: kept as the
/// source had it while the option preserves, else by the fallback.
bool omit_ref_by(conf::FormatPreserved<conf::AlwaysNever> option, const Usage& usage) {
  if (option.preserve && usage.has_cst_node()) return false;
  return option.fallback == conf::AlwaysNever::Never;
}

/// The usage prefixes: "end" alone for an end feature; else direction,
/// "derived", "variation"/"abstract", "constant", "ref"; then, for
/// occurrences, "individual" and the portion kind.
}  // namespace

Prefixes usage_prefix_list(const Usage& usage, ModelPrinterContext& ctx, bool omit_ref) {
  pprinter::Doc& doc = ctx.doc();
  Prefixes out;
  if (usage.is_end_explicitly()) {
    out.push_back(doc.static_text("end"));
    return out;
  }
  const Element* membership = usage.owning_relationship();
  const bool parameter = membership != nullptr && (class_kinds::ParameterMembership.contains(membership->type_id()) ||
                                                   membership->type_id() == Types::ActorMembership ||
                                                   membership->type_id() == Types::StakeholderMembership);
  if (!parameter) {
    if (const std::optional<FeatureDirectionKind> direction = usage.explicit_direction()) {
      switch (*direction) {
        case FeatureDirectionKind::In: out.push_back(doc.static_text("in")); break;
        case FeatureDirectionKind::Inout: out.push_back(doc.static_text("inout")); break;
        case FeatureDirectionKind::Out: out.push_back(doc.static_text("out")); break;
      }
    }
  }
  if (usage.is_derived()) out.push_back(doc.static_text("derived"));
  variation_or_abstract(out, usage, ctx);
  if (usage.is_constant_explicitly()) out.push_back(doc.static_text("constant"));
  if (!omit_ref && usage.is_reference_explicitly() && usage.type_id() != Types::ReferenceUsage) {
    out.push_back(doc.static_text("ref"));
  }
  if (class_kinds::OccurrenceUsage.contains(usage.type_id())) {
    if (OccurrenceUsageMixin::is_individual(usage)) out.push_back(doc.static_text("individual"));
    if (const std::optional<PortionKind> portion = OccurrenceUsageMixin::portion_kind(usage)) {
      out.push_back(doc.static_text(*portion == PortionKind::Timeslice ? "timeslice" : "snapshot"));
    }
  }
  return out;
}

namespace {

Prefixes usage_prefixes(const Usage& usage, ModelPrinterContext& ctx, bool omit_ref) {
  return usage_prefix_list(usage, ctx, omit_ref);
}

pprinter::CommandRef<> print_usage_with(const Usage& usage, ModelPrinterContext& ctx, std::string_view keyword,
                                        bool omit_ref, std::optional<pprinter::CommandRef<>> value = std::nullopt,
                                        bool value_given = false, std::uint32_t flags = 0,
                                        const Prefixes* given_prefixes = nullptr, bool end_direct = false,
                                        bool no_body = false) {
  require_mode(usage, ctx, PrintMode::SysML);
  Prefixes prefixes = given_prefixes != nullptr ? *given_prefixes : usage_prefixes(usage, ctx, omit_ref);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.parallel = class_kinds::StateMixin.contains(usage.type_id()) && StateMixin::is_parallel(usage);
  record.keyword = std::string(keyword);
  record.relationship_flags = flags;
  record.end_direct = end_direct;
  record.no_body = no_body;
  if (value_given) {
    record.end = value;
  } else if (const Element* feature_value = usage.feature_value()) {
    record.end = print_member(*feature_value, ctx);
  }
  return print_declaration_with_body(usage, ctx, record);
}

/// A usage that is nothing but one explicit reference subsetting (written
/// as the referenced name alone after a membership keyword).
bool is_plain_reference(const Usage& usage) {
  if (!usage.prefixes_list().relationships().empty() || usage.explicit_direction() || usage.is_abstract_explicitly() ||
      usage.is_constant_explicitly() || usage.is_derived() || usage.is_end_explicitly() || usage.feature_value() ||
      usage.declared_name() || usage.declared_short_name() || usage.owned_multiplicity_range() ||
      usage.is_ordered() || usage.is_nonunique()) {
    return false;
  }
  if (usage.is_reference_explicitly() && usage.type_id() != Types::ReferenceUsage) return false;
  for (const Element* relationship : usage.heritage_list().relationships()) {
    if (relationship != nullptr && !relationship->is_implied()) {
      return relationship->type_id() == Types::ReferenceSubsetting;
    }
  }
  return false;
}

/// The referenced name alone (its "::>" left out) and the body.
pprinter::CommandRef<> print_usage_shorthand(const Usage& usage, ModelPrinterContext& ctx) {
  const std::uint32_t flags = relationship_flags::omit_first_keyword | relationship_flags::no_multiplicity |
                              relationship_flags::use_placement |
                              (static_cast<std::uint32_t>(conf::MultiPlacement::FirstSpecialization) << 16);
  const std::optional<pprinter::CommandRef<>> targets = print_relationship_targets(usage, ctx, flags);
  BodyResult body = print_body(usage, usage.children_list().relationships(), ctx,
                               BodyFormat{.leading_space = targets.has_value()});
  return join_declaration_and_body(targets, std::move(body), ctx);
}

/// Whether a usage that only references another feature drops the
/// optional word of its keyword ("perform a" for "perform action a").
bool drops_word(const Usage& usage, std::string_view word, conf::FormatPreserved<conf::OptionalKw> option,
                ModelPrinterContext& ctx) {
  if (usage.declared_name() || usage.declared_short_name()) return false;
  const Element* first = nullptr;
  for (const Element* relationship : usage.heritage_list().relationships()) {
    if (relationship != nullptr && !relationship->is_implied()) {
      first = relationship;
      break;
    }
  }
  if (first == nullptr || first->type_id() != Types::ReferenceSubsetting) return false;
  if (option.preserve && usage.has_cst_node()) return !has_syntax_child(usage, word, ctx);
  return option.fallback == conf::OptionalKw::AsNeeded;
}

/// A usage whose keyword's last word goes when it only references another
/// feature: "event occurrence"/"event", "perform action"/"perform", ...
pprinter::CommandRef<> print_shortenable_usage(const Usage& usage, ModelPrinterContext& ctx, std::string_view keyword,
                                               std::string_view word, conf::FormatPreserved<conf::OptionalKw> option,
                                               bool omit_ref, std::optional<pprinter::CommandRef<>> value = std::nullopt,
                                               bool value_given = false, bool end_direct = false,
                                               bool state_action = false, bool no_body = false) {
  require_mode(usage, ctx, PrintMode::SysML);
  const bool dropped = drops_word(usage, word, option, ctx);
  std::string_view printed = keyword;
  std::uint32_t flags = 0;
  // As a state's action ("entry action a;", "do b;") only the optional word
  // is written, and no prefixes.
  if (state_action) printed = dropped ? std::string_view() : word;
  if (dropped) {
    if (!state_action) printed = keyword.substr(0, keyword.size() - word.size());
    while (!printed.empty() && printed.back() == ' ') printed.remove_suffix(1);
    // The "::>" of the reference subsetting goes with the word; the
    // multiplicity follows the referenced feature.
    flags = relationship_flags::omit_first_keyword | relationship_flags::use_placement |
            (static_cast<std::uint32_t>(conf::MultiPlacement::FirstSpecialization) << 16);
  }
  const Prefixes none;
  return print_usage_with(usage, ctx, printed, omit_ref, value, value_given, flags, state_action ? &none : nullptr,
                          end_direct, no_body);
}

/// Keyword option resolved from the model: "ref" omitted when it says never.
bool omit_ref_of(conf::FormatPreserved<conf::AlwaysNever> option, const Usage& usage) {
  return omit_ref_by(option, usage);
}

}  // namespace

pprinter::CommandRef<> print_event_occurrence_usage(const EventOccurrenceUsage& element, ModelPrinterContext& ctx) {
  return print_shortenable_usage(element, ctx, "event occurrence", "occurrence",
                                 ctx.format().keywords.occurrence.event_occurrence,
                                 omit_ref_of(ctx.format().keywords.ref.event_occurrence, element));
}

pprinter::CommandRef<> print_perform_action_usage(const PerformActionUsage& element, ModelPrinterContext& ctx) {
  return print_shortenable_usage(element, ctx, "perform action", "action", ctx.format().keywords.action.perform_action,
                                 omit_ref_of(ctx.format().keywords.ref.perform_action, element));
}

pprinter::CommandRef<> print_exhibit_state_usage(const ExhibitStateUsage& element, ModelPrinterContext& ctx) {
  return print_shortenable_usage(element, ctx, "exhibit state", "state", ctx.format().keywords.state,
                                 omit_ref_of(ctx.format().keywords.ref.exhibit_state, element));
}

pprinter::CommandRef<> print_include_use_case_usage(const IncludeUseCaseUsage& element, ModelPrinterContext& ctx) {
  return print_shortenable_usage(element, ctx, "include use case", "use case", ctx.format().keywords.use_case,
                                 omit_ref_of(ctx.format().keywords.ref.include_use_case, element));
}

pprinter::CommandRef<> print_assert_constraint_usage(const AssertConstraintUsage& element, ModelPrinterContext& ctx) {
  const bool negated = InvariantMixin::is_negated(element);
  // No feature value is written after an asserted constraint.
  return print_shortenable_usage(element, ctx, negated ? "assert not constraint" : "assert constraint", "constraint",
                                 ctx.format().keywords.constraint, false, std::nullopt, true);
}

pprinter::CommandRef<> print_satisfy_requirement_usage(const SatisfyRequirementUsage& element,
                                                       ModelPrinterContext& ctx) {
  pprinter::Doc& doc = ctx.doc();
  const auto option = ctx.format().keywords.assert_;
  const bool assert_word = option.preserve && element.has_cst_node() ? has_syntax_child(element, "assert", ctx)
                                                                     : option.fallback == conf::AlwaysNever::Always;
  const bool negated = InvariantMixin::is_negated(element);
  std::string_view keyword = "satisfy requirement";
  if (assert_word) keyword = negated ? "assert not satisfy requirement" : "assert satisfy requirement";
  else if (negated) keyword = "not satisfy requirement";
  Prefixes tail;
  if (const Element* value = element.feature_value()) tail.insert(tail.end(), {doc.space(), print_member(*value, ctx)});
  if (const Element* membership = element.satisfaction_subject_member().membership()) {
    // "by" and the subject: the reference its feature's value holds.
    const Element* subject = static_cast<const Membership&>(*membership).member_element();
    if (subject == nullptr) throw_print_error(*membership, "Descendant satisfaction subject chain interrupted at 1 link");
    if (!class_kinds::Feature.contains(subject->type_id())) {
      throw_print_error(*membership, "Invalid satisfaction subject - {} is no feature", kind_name(*subject));
    }
    const Element* value = static_cast<const Feature&>(*subject).feature_value();
    if (value == nullptr) throw_print_error(*subject, "Descendant satisfaction subject chain interrupted at 2 link");
    const auto& relationship = static_cast<const Relationship&>(*value);
    const auto targets = relationship.targets();
    pprinter::CommandRef<> reference =
        print_relationship_target(relationship, targets.empty() ? nullptr : targets[0], ctx, nullptr);
    reference = print_with_notes(reference, *value, ctx);
    reference = print_with_notes(reference, *subject, ctx);
    reference = print_with_notes(reference, *membership, ctx);
    tail.insert(tail.end(), {doc.line(), doc.static_text("by "), doc.indent(reference)});
  }
  std::optional<pprinter::CommandRef<>> end;
  if (!tail.empty()) end = doc.indent(group(doc, doc.concat(std::span<const pprinter::CommandRef<>>(tail))));
  // The value and "by" bring their own separators.
  return print_shortenable_usage(element, ctx, keyword, "requirement", ctx.format().keywords.requirement, false, end,
                                 true, true);
}

pprinter::CommandRef<> print_state_subaction_membership(const StateSubactionMembership& element,
                                                        ModelPrinterContext& ctx, const Element* previous) {
  require_mode(element, ctx, PrintMode::SysML);
  pprinter::Doc& doc = ctx.doc();
  std::string_view kind = "unknown";
  switch (element.kind()) {
    case StateSubactionKind::Entry: kind = "entry"; break;
    case StateSubactionKind::Do: kind = "do"; break;
    case StateSubactionKind::Exit: kind = "exit"; break;
  }
  const Element* action = element.owned_member_element();
  if (action == nullptr || action->owning_relationship() != &element) {
    if (element.member_element() == nullptr) throw_print_error(element, "Missing action");
    // A state action that names an action declared elsewhere.
    return print_member_with_keyword(
        kind, element, print_relationship_target(element, element.member_element(), ctx, previous), ctx);
  }
  if (action->type_id() == Types::ActionUsage && !has_explicit_declaration(*action) &&
      !has_children(*action)) {
    // "entry;": an empty action.
    const pprinter::CommandRef<> empty = finish_member(*action, doc.semicolon(), ctx, previous);
    return print_member_visibility(element, doc.concat({doc.static_text(kind), empty}), ctx);
  }
  pprinter::CommandRef<> printed = doc.empty_text();
  if (action->type_id() == Types::PerformActionUsage) {
    const auto& perform = static_cast<const PerformActionUsage&>(*action);
    printed = finish_member(*action,
                            print_shortenable_usage(perform, ctx, "perform action", "action",
                                                    ctx.format().keywords.action.perform_action,
                                                    omit_ref_of(ctx.format().keywords.ref.perform_action, perform),
                                                    std::nullopt, false, false, true),
                            ctx, previous);
  } else {
    printed = print_member(*action, ctx, previous);
  }
  return print_member_with_keyword(kind, element, printed, ctx);
}

pprinter::CommandRef<> print_performed_effect(const PerformActionUsage& element, ModelPrinterContext& ctx) {
  return print_shortenable_usage(element, ctx, "perform action", "action", ctx.format().keywords.action.perform_action,
                                 omit_ref_of(ctx.format().keywords.ref.perform_action, element), std::nullopt, false,
                                 false, true, true);
}

pprinter::CommandRef<> print_control_node(const Usage& element, ModelPrinterContext& ctx, std::string_view keyword) {
  return print_usage_with(element, ctx, keyword, false);
}

pprinter::CommandRef<> print_state_usage(const StateUsage& element, ModelPrinterContext& ctx) {
  return print_usage_with(element, ctx, "state", false);
}

pprinter::CommandRef<> print_requirement_membership(const FeatureMembership& element, ModelPrinterContext& ctx,
                                                    const Element* previous) {
  require_mode(element, ctx, PrintMode::SysML);
  std::string_view keyword = "verify";
  std::string_view usage_keyword = "requirement";
  switch (element.type_id()) {
    case Types::RequirementConstraintMembership:
      keyword = static_cast<const RequirementConstraintMembership&>(element).kind() ==
                        RequirementConstraintKind::Assumption
                    ? "assume"
                    : "require";
      usage_keyword = "constraint";
      break;
    case Types::FramedConcernMembership: usage_keyword = "concern", keyword = "frame"; break;
    case Types::ViewRenderingMembership: usage_keyword = "rendering", keyword = "render"; break;
    default: break;
  }
  const Element* member = element.owned_member_element();
  pprinter::CommandRef<> target = ctx.doc().empty_text();
  if (member == nullptr || member->owning_relationship() != &element) {
    target = print_relationship_target(element, element.member_element(), ctx, previous);
  } else if (!is_usage(*member)) {
    throw_print_error(element, "Invalid {} - its member is no usage", kind_name(element));
  } else {
    const auto& usage = static_cast<const Usage&>(*member);
    const auto option = ctx.format().keywords.concern;
    bool as_needed = option.fallback == conf::OptionalKw::AsNeeded;
    if (option.preserve && usage.has_cst_node()) as_needed = !has_syntax_child(usage, usage_keyword, ctx);
    pprinter::CommandRef<> printed = ctx.doc().empty_text();
    if (as_needed && is_plain_reference(usage)) {
      printed = print_usage_shorthand(usage, ctx);
    } else {
      const bool keyword_stands = !(as_needed && !usage.prefixes_list().relationships().empty());
      Prefixes none;
      printed = print_usage_with(usage, ctx, keyword_stands ? usage_keyword : "", false, std::nullopt, false, 0, &none);
    }
    target = finish_member(usage, printed, ctx, previous);
  }
  return print_member_with_keyword(keyword, element, target, ctx);
}

pprinter::CommandRef<> print_objective_membership(const ObjectiveMembership& element, ModelPrinterContext& ctx,
                                                  const Element* previous) {
  const Element* member = element.owned_member_element();
  pprinter::CommandRef<> target = ctx.doc().empty_text();
  if (member == nullptr || member->owning_relationship() != &element) {
    target = print_relationship_target(element, element.member_element(), ctx, previous);
  } else if (!is_usage(*member)) {
    throw_print_error(element, "Invalid {} - its member is no usage", kind_name(element));
  } else {
    // The membership's keyword stands for the requirement's.
    const auto& usage = static_cast<const Usage&>(*member);
    DeclarationRecord record;
    if (const Element* feature_value = usage.feature_value()) record.end = print_member(*feature_value, ctx);
    target = finish_member(usage, print_declaration_with_body(usage, ctx, record), ctx, previous);
  }
  return print_member_with_keyword("objective", element, target, ctx);
}

pprinter::CommandRef<> print_sysml_usage(const Usage& element, ModelPrinterContext& ctx, std::string_view keyword) {
  return print_usage_with(element, ctx, keyword, false);
}

pprinter::CommandRef<> print_plain_usage(const Usage& element, ModelPrinterContext& ctx) {
  return print_usage_with(element, ctx, "", false);
}

pprinter::CommandRef<> print_sysml_definition(const Definition& element, ModelPrinterContext& ctx,
                                              std::string_view keyword) {
  require_mode(element, ctx, PrintMode::SysML);
  Prefixes prefixes;
  variation_or_abstract(prefixes, element, ctx);
  if (class_kinds::OccurrenceDefinition.contains(element.type_id()) &&
      static_cast<const OccurrenceDefinition&>(element).is_individual()) {
    prefixes.push_back(ctx.doc().static_text("individual"));
  }
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = std::string(keyword);
  record.parallel = class_kinds::StateMixin.contains(element.type_id()) && StateMixin::is_parallel(element);
  return print_declaration_with_body(element, ctx, record);
}

pprinter::CommandRef<> print_enumeration_definition(const EnumerationDefinition& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  // An enumeration is a variation by nature: no prefix keyword.
  DeclarationRecord record;
  record.keyword = "enum def";
  return print_declaration_with_body(element, ctx, record);
}

pprinter::CommandRef<> print_metadata_definition(const MetadataDefinition& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  Prefixes prefixes;
  if (element.is_abstract_explicitly()) prefixes.push_back(ctx.doc().static_text("abstract"));
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = "metadata def";
  return print_declaration_with_body(element, ctx, record);
}

pprinter::CommandRef<> print_occurrence_definition(const OccurrenceDefinition& element, ModelPrinterContext& ctx) {
  const auto option = ctx.format().keywords.occurrence.occurrence;
  const bool individual = element.is_individual();
  bool keyword = true;
  if (individual) {
    keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "occurrence", ctx)
                                                        : option.fallback == conf::OptionalKw::Always;
  }
  return print_sysml_definition(element, ctx, keyword ? "occurrence def" : "def");
}

pprinter::CommandRef<> print_attribute_usage(const AttributeUsage& element, ModelPrinterContext& ctx) {
  return print_usage_with(element, ctx, "attribute", omit_ref_by(ctx.format().keywords.ref.attribute, element));
}

pprinter::CommandRef<> print_enumeration_usage(const EnumerationUsage& element, ModelPrinterContext& ctx) {
  const Element* owner = element.owner();
  if (owner != nullptr && owner->type_id() == Types::EnumerationDefinition) {
    // An enumeration value: "enum" as the option says (or as written).
    const auto option = ctx.format().keywords.enum_;
    const bool keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "enum", ctx)
                                                                   : option.fallback == conf::AlwaysNever::Always;
    return print_usage_with(element, ctx, keyword ? "enum" : "", true);
  }
  return print_usage_with(element, ctx, "enum", omit_ref_by(ctx.format().keywords.ref.attribute, element));
}

pprinter::CommandRef<> print_reference_usage(const ReferenceUsage& element, ModelPrinterContext& ctx) {
  require_mode(element, ctx, PrintMode::SysML);
  const auto option = ctx.format().keywords.ref.reference;
  bool keyword = true;
  const Element* owner = element.owner();
  const bool interface_end = owner != nullptr && (owner->type_id() == Types::InterfaceUsage ||
                                                  owner->type_id() == Types::InterfaceDefinition);
  // After an end's owned cross feature ("end [*] ref cause") the word is
  // what tells the usage from the cross feature.
  const bool after_cross = element.is_end() && element.owned_cross_feature_member().membership() != nullptr;
  if (!interface_end && !after_cross && has_explicit_declaration(element)) {
    keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "ref", ctx)
                                                        : option.fallback == conf::OptionalKw::Always;
  }
  const Element* membership = element.owning_relationship();
  if (!keyword && membership != nullptr && membership->type_id() == Types::VariantMembership &&
      is_plain_reference(element)) {
    // "variant a;": the referenced usage's name alone.
    return print_usage_shorthand(element, ctx);
  }
  if (owner != nullptr && (owner->type_id() == Types::MetadataUsage || owner->type_id() == Types::MetadataFeature)) {
    // A metadata body feature: the redefined feature's name stands alone.
    const Element* first = nullptr;
    for (const Element* relationship : element.heritage_list().relationships()) {
      if (relationship != nullptr && !relationship->is_implied()) {
        first = relationship;
        break;
      }
    }
    if (first != nullptr && first->type_id() == Types::Redefinition && !element.declared_name() &&
        !(option.preserve && element.has_cst_node() && has_syntax_child(element, "ref", ctx))) {
      return print_usage_with(element, ctx, "", false, std::nullopt, false, relationship_flags::omit_first_keyword);
    }
  }
  return print_usage_with(element, ctx, keyword ? "ref" : "", false);
}

pprinter::CommandRef<> print_occurrence_usage(const OccurrenceUsage& element, ModelPrinterContext& ctx) {
  bool keyword = true;
  if (OccurrenceUsageMixin::is_individual(element) || OccurrenceUsageMixin::portion_kind(element)) {
    const auto option = ctx.format().keywords.occurrence.occurrence;
    keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "occurrence", ctx)
                                                        : option.fallback == conf::OptionalKw::Always;
  }
  return print_usage_with(element, ctx, keyword ? "occurrence" : "", false);
}

pprinter::CommandRef<> print_port_usage(const PortUsage& element, ModelPrinterContext& ctx) {
  const Element* owner = element.owner();
  bool omit_ref = omit_ref_by(ctx.format().keywords.ref.port, element);
  if (owner != nullptr && (owner->type_id() == Types::PortUsage || owner->type_id() == Types::PortDefinition ||
                           owner->type_id() == Types::ConjugatedPortDefinition)) {
    omit_ref = false;
  }
  const Element* membership = element.owning_relationship();
  if (element.is_end_explicitly() && membership != nullptr &&
      class_kinds::FeatureMembership.contains(membership->type_id()) && owner != nullptr &&
      (owner->type_id() == Types::InterfaceUsage || owner->type_id() == Types::InterfaceDefinition)) {
    const auto option = ctx.format().keywords.port;
    const bool keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "port", ctx)
                                                                   : option.fallback == conf::AlwaysNever::Always;
    if (!keyword) return print_usage_with(element, ctx, "", omit_ref);
  }
  return print_usage_with(element, ctx, "port", omit_ref);
}

pprinter::CommandRef<> print_parameter_kind_membership(const ParameterMembership& element, ModelPrinterContext& ctx,
                                                       std::string_view keyword, const Element* previous) {
  require_mode(element, ctx, PrintMode::SysML);
  const Element* member = element.owned_member_element();
  pprinter::CommandRef<> target = ctx.doc().empty_text();
  if (member == nullptr || member->owning_relationship() != &element) {
    target = print_relationship_target(element, element.member_element(), ctx, previous);
  } else if (!is_usage(*member)) {
    throw_print_error(element, "Invalid {} - its member is no usage", kind_name(element));
  } else {
    // The membership's keyword stands for the usage's: no kind keyword and
    // no prefixes of its own.
    const auto& usage = static_cast<const Usage&>(*member);
    DeclarationRecord record;
    if (const Element* feature_value = usage.feature_value()) record.end = print_member(*feature_value, ctx);
    target = finish_member(usage, print_declaration_with_body(usage, ctx, record), ctx, previous);
  }
  return print_member_with_keyword(keyword, element, target, ctx);
}

}  // namespace vorlan::sysml
