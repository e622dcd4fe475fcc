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
Prefixes usage_prefixes(const Usage& usage, ModelPrinterContext& ctx, bool omit_ref) {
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

pprinter::CommandRef<> print_usage_with(const Usage& usage, ModelPrinterContext& ctx, std::string_view keyword,
                                        bool omit_ref, std::optional<pprinter::CommandRef<>> value = std::nullopt,
                                        bool value_given = false, std::uint32_t flags = 0) {
  require_mode(usage, ctx, PrintMode::SysML);
  Prefixes prefixes = usage_prefixes(usage, ctx, omit_ref);
  DeclarationRecord record;
  record.prefixes = prefixes;
  record.keyword = std::string(keyword);
  record.relationship_flags = flags;
  if (value_given) {
    record.end = value;
  } else if (const Element* feature_value = usage.feature_value()) {
    record.end = print_member(*feature_value, ctx);
  }
  return print_declaration_with_body(usage, ctx, record);
}

}  // namespace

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
  if (!interface_end && has_explicit_declaration(element)) {
    keyword = option.preserve && element.has_cst_node() ? has_syntax_child(element, "ref", ctx)
                                                        : option.fallback == conf::OptionalKw::Always;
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
