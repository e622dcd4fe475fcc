#include "viz/attributes.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/viz_kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/types/comment.hpp"
#include "sysml.model/types/dependency.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/textual_representation.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.printer/printers/declarations.hpp"
#include "viz/kinds.hpp"

namespace vorlan::sysml::viz {

namespace {

std::uint8_t bit(bool value, unsigned shift) noexcept { return static_cast<std::uint8_t>((value ? 1u : 0u) << shift); }

const Element* owned_member(const Element& membership) noexcept {
  if (!class_kinds::OwningMembership.contains(membership.type_id())) return nullptr;
  return static_cast<const OwningMembership&>(membership).owned_member_element();
}

/// A flow's two end features: its first two declared ends when it declares
/// ends, else its source output and target input features.
std::pair<const Element*, const Element*> flow_end_features(const Element& flow) {
  if (declares_ends(flow)) {
    const auto ends = ConnectorMixin::ends(flow).elements();
    return {ends.empty() ? nullptr : ends[0], ends.size() < 2 ? nullptr : ends[1]};
  }
  return {FlowMixin::source_output_feature(flow, {}), FlowMixin::target_input_feature(flow, {})};
}

}  // namespace

bool declares_ends(const Element& connector) noexcept {
  if (!class_kinds::ConnectorMixin.contains(connector.type_id())) return false;
  const auto kinds = ConnectorMixin::ends(connector).relationship_kinds();
  return !kinds.empty() && kinds.front() == Types::EndFeatureMembership;
}

std::uint8_t relationship_subkind(const Element& relationship) noexcept {
  const Types kind = relationship.type_id();
  switch (kind) {
    case Types::RequirementConstraintMembership:
    case Types::RequirementVerificationMembership:
    case Types::FramedConcernMembership:
      return relationship.attribute(attribute::requirement_constraint_kind) & 3u;
    case Types::StateSubactionMembership:
      return relationship.attribute(attribute::state_subaction_kind) & 3u;
    case Types::TransitionFeatureMembership:
      return relationship.attribute(attribute::transition_feature_kind) & 3u;
    case Types::FlowUsage:
    case Types::SuccessionFlowUsage:
      return declares_ends(relationship) ? 0 : 1;
    default:
      break;
  }
  if (class_kinds::FeatureMembership.contains(kind)) {
    const Element* member = owned_member(relationship);
    if (member == nullptr || !class_kinds::Feature.contains(member->type_id())) return 0;
    if (member->attribute(attribute::portion_kind_present) == 0) return 0;
    return member->attribute(attribute::portion_kind_value) == 0 ? 1 : 2;
  }
  return 0;
}

EdgeAttributes edge_attributes(const Element& relationship) noexcept {
  const Types kind = relationship.type_id();
  const std::uint8_t visibility = relationship.attribute(attribute::visibility) & 3u;
  bool emphasis = false;
  if (class_kinds::Import.contains(kind) || kind_sets::expose.contains(kind)) {
    emphasis = relationship.attribute(attribute::recursive) != 0;
  } else if (class_kinds::FeatureMembership.contains(kind)) {
    const Element* member = owned_member(relationship);
    emphasis = member != nullptr && class_kinds::Feature.contains(member->type_id()) &&
               static_cast<const Feature*>(member)->is_composite();
  } else if (kind == Types::FlowUsage || kind == Types::SuccessionFlowUsage) {
    try {
      const auto [source, target] = flow_end_features(relationship);
      emphasis = source != nullptr && target != nullptr && source->type_id() == Types::PortUsage &&
                 target->type_id() == Types::PortUsage;
    } catch (...) {
      emphasis = false;  // an end lookup that fails draws a plain flow
    }
  }
  const auto flags = static_cast<std::uint8_t>(visibility | bit(emphasis, 2) |
                                               ((relationship_subkind(relationship) & 3u) << 3) | edge_flags::directed);
  return {kind, flags};
}

NodeAttributes node_attributes(const Element& element) noexcept {
  const Types kind = element.type_id();
  NodeAttributes result{kind, no_parent_edge, 0, 0};
  if (const Element* owning = element.owning_relationship()) result.parent_edge = edge_attributes(*owning);
  const bool feature = class_kinds::Feature.contains(kind);
  std::uint8_t role = 0;
  if (feature) {
    const auto& f = static_cast<const Feature&>(element);
    role = f.is_end() ? 1 : (f.direction().has_value() ? 2 : 0);
  }
  const std::uint8_t direction = feature ? (element.attribute(attribute::declared_direction) & 3u) : 3u;
  result.features = static_cast<std::uint8_t>(role | (direction << 2) | bit(element.attribute(attribute::abstract) != 0, 5) |
                                              bit(element.attribute(attribute::variation) != 0, 6) |
                                              bit(element.attribute(attribute::declared_constant) != 0, 7));
  const std::uint8_t portion = element.attribute(attribute::portion_kind_present) != 0
                                   ? (element.attribute(attribute::portion_kind_value) & 1u)
                                   : 3u;
  const bool message = class_kinds::ConnectorAsUsage.contains(kind) && !declares_ends(element);
  result.usage = static_cast<std::uint8_t>(
      bit(element.attribute(attribute::declared_composite) == 0, 0) | bit(element.attribute(attribute::individual) != 0, 1) |
      bit(message, 2) | (portion << 3) | bit(element.attribute(attribute::negated) != 0, 6) |
      bit(feature && static_cast<const Feature&>(element).is_composite(), 7));
  return result;
}

std::optional<TypeDecl> type_declaration(const Element& element, ModelPrinterContext& ctx) {
  if (!class_kinds::Type.contains(element.type_id())) return std::nullopt;
  const auto& type = static_cast<const Type&>(element);
  TypeDecl decl;
  try {
    const auto& heritage = type.heritage_list();
    if (!heritage.empty() && !heritage.relationships().front()->is_implied()) {
      if (auto targets = print_relationship_targets(type, ctx, 0)) {
        decl.specialization = ctx.doc().group(*targets).handle();
      }
    }
    if (class_kinds::Feature.contains(element.type_id())) {
      if (const Element* value = static_cast<const Feature&>(element).feature_value()) {
        decl.value = ctx.doc().group(print_member(*value, ctx)).handle();
      }
    }
    print_deferred_members(ctx);
  } catch (const std::runtime_error&) {
    // A declaration the printer refuses (a malformed model) is left out.
    return std::nullopt;
  }
  if (!decl.specialization && !decl.value) return std::nullopt;
  return decl;
}

Note text_annotation_note(const Element& comment, std::pmr::memory_resource* resource) {
  TextAnnotation note{std::pmr::string(resource), std::pmr::string(resource)};
  if (class_kinds::Comment.contains(comment.type_id())) {
    const auto& c = static_cast<const Comment&>(comment);
    note.locale.assign(c.locale());
    note.body.assign(c.body());
  }
  return note;
}

Note code_note(const Element& representation, std::pmr::memory_resource* resource) {
  Code note{std::pmr::string(resource), std::pmr::string(resource)};
  if (class_kinds::TextualRepresentation.contains(representation.type_id())) {
    const auto& r = static_cast<const TextualRepresentation&>(representation);
    note.language.assign(r.language().view());
    note.body.assign(r.body());
  }
  return note;
}

Note make_metadata_note(const Element& metadata, ModelPrinterContext& ctx, std::pmr::memory_resource* resource) {
  Metadata note{std::pmr::vector<MetadataAttribute>(resource)};
  if (!class_kinds::Namespace.contains(metadata.type_id())) return note;
  const auto& rows = static_cast<const Namespace&>(metadata).children_list();
  const auto kinds = rows.relationship_kinds();
  const auto relationships = rows.relationships();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!class_kinds::FeatureMembership.contains(kinds[i])) continue;
    const Element* feature = owned_member(*relationships[i]);
    if (feature == nullptr || !class_kinds::Feature.contains(feature->type_id())) continue;
    MetadataAttribute attribute{feature->short_name().value_or(StringID()), feature->name().value_or(StringID()),
                                pprinter::predefined_handle(pprinter::predefined::empty_text)};
    if (const Element* value = static_cast<const Feature*>(feature)->feature_value()) {
      try {
        attribute.value = ctx.doc().group(print_member(*value, ctx)).handle();
        print_deferred_members(ctx);
      } catch (const std::runtime_error&) {
        attribute.value = pprinter::predefined_handle(pprinter::predefined::empty_text);
      }
    }
    note.attributes.push_back(std::move(attribute));
  }
  return note;
}

Prefixes metadata_prefixes(const Element& element, std::pmr::memory_resource* resource) {
  Prefixes prefixes{std::pmr::vector<StringID>(resource), false};
  const GenericRelatedElements* list = nullptr;
  if (element.type_id() == Types::Dependency) {
    list = &static_cast<const Dependency&>(element).prefix_list();
  } else if (class_kinds::Namespace.contains(element.type_id())) {
    list = &static_cast<const Namespace&>(element).prefixes_list();
  } else {
    return prefixes;
  }
  static const std::array<std::string_view, 2> semantic_metadata{"Metaobjects", "SemanticMetadata"};
  for (const Element* prefix : list->elements()) {
    if (prefix == nullptr || !class_kinds::Type.contains(prefix->type_id())) continue;
    const auto& heritage = static_cast<const Type*>(prefix)->heritage_list();
    const Element* typed = nullptr;
    for (std::size_t i = 0; i < heritage.size(); ++i) {
      const Types kind = heritage.relationship_kinds()[i];
      if (kind == Types::FeatureTyping || kind == Types::ConjugatedPortTyping) {
        typed = heritage.elements()[i];
        break;
      }
    }
    if (typed == nullptr) continue;
    std::optional<StringID> name = typed->declared_name();
    if (!name) name = typed->declared_short_name();
    if (!name) continue;
    prefixes.names.push_back(std::move(*name));
    if (class_kinds::Type.contains(typed->type_id()) &&
        static_cast<const Type*>(typed)->specializes(std::span<const std::string_view>(semantic_metadata))) {
      prefixes.semantic = true;
    }
  }
  return prefixes;
}

// ---- Readings ----------------------------------------------------------------

NodeStyle node_style(const NodeAttributes& attributes) noexcept {
  const Types kind = attributes.kind;
  if (kinds::annotating.contains(kind)) return {NodeShape::Note, LineStyle::Solid, NodePlacement::Default};
  if (kinds::packages.contains(kind)) return {NodeShape::Package, LineStyle::Solid, NodePlacement::Default};
  if (kinds::features.contains(kind)) {
    NodePlacement placement = NodePlacement::Default;
    if (kind == Types::PortUsage) {
      placement = NodePlacement::OnEdge;
    } else if ((attributes.features & 3u) == 2) {
      placement = NodePlacement::AdjacentOutside;
    }
    return {NodeShape::RoundedBox, LineStyle::Solid, placement};
  }
  return {NodeShape::Box, LineStyle::Solid, NodePlacement::Default};
}

bool has_parent_edge(const EdgeAttributes& parent_edge, Types kind) noexcept {
  return kinds::owning_memberships.contains(parent_edge.kind) && !kinds::annotating.contains(kind);
}

EdgeStyle edge_style(const EdgeAttributes& attributes) noexcept {
  const Types kind = attributes.kind;
  const std::uint8_t flags = attributes.flags;
  const bool directed = (flags & edge_flags::directed) != 0;
  const std::uint8_t subkind = flags & edge_flags::subkind_mask;
  using A = ArrowStyle;
  using L = LineStyle;
  switch (kind) {
    case Types::Dependency:
      return {A::None, L::DDashed, directed ? A::Vee : A::None};
    case Types::Membership:
      return {A::ODot, L::Solid, A::None};
    case Types::Import:
    case Types::NamespaceImport:
    case Types::MembershipImport:
    case Types::Expose:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return {A::None, L::Dashed, A::Vee};
    case Types::Annotation:
      return {A::None, L::DDashed, A::None};
    case Types::Subclassification:
    case Types::Subsetting:
      return {A::None, L::Solid, A::ONormal};
    case Types::FeatureMembership:
      if (subkind != 0) return {A::Pacman, L::Solid, A::None};
      break;
    case Types::Redefinition:
      return {A::None, L::Solid, A::ONormalTee};
    case Types::FeatureTyping:
      return {A::None, L::Solid, A::ONormalDots};
    case Types::ReferenceSubsetting:
      return {A::None, L::Solid, A::ONormalDDots};
    default:
      break;
  }
  if (kinds::feature_memberships.contains(kind)) {
    return {(flags & edge_flags::emphasis) != 0 ? A::Diamond : A::ODiamond, L::Solid, A::None};
  }
  if (kinds::owning_memberships.contains(kind)) return {A::PlusODot, L::Solid, A::None};
  if (kinds::types.contains(kind)) {
    const L line = (kind == Types::SuccessionFlow || kind == Types::SuccessionFlowUsage) ? L::DDashed : L::Solid;
    A head = A::None;
    if (directed) {
      const bool flow = kind == Types::Flow || kind == Types::SuccessionFlow || kind == Types::FlowUsage ||
                        kind == Types::SuccessionFlowUsage;
      head = flow ? (subkind == 0x08 ? A::OVee : A::Normal) : A::Vee;
    }
    return {A::None, line, head};
  }
  return {A::None, L::Solid, A::Vee};
}

std::optional<std::string_view> node_keyword(const NodeAttributes& attributes) noexcept {
  const Types kind = attributes.kind;
  const std::uint8_t usage = attributes.usage;
  if (kind == Types::FlowUsage && (usage & 0x04u) != 0) return "message";
  const std::uint8_t portion = (usage >> 3) & 3u;
  if (kinds::occurrence_usages.contains(kind) && portion != 3) return portion == 0 ? "timeslice" : "snapshot";
  switch (attributes.parent_edge.kind) {
    case Types::StakeholderMembership:
      return "stakeholder";
    case Types::ActorMembership:
      return "actor";
    case Types::SubjectMembership:
      return "subject";
    default:
      break;
  }
  const bool negated = (usage & 0x40u) != 0;
  switch (kind) {
    case Types::Import:
    case Types::NamespaceImport:
    case Types::MembershipImport:
      return "import";
    case Types::Comment: return "comment";
    case Types::Documentation: return "doc";
    case Types::TextualRepresentation: return "rep";
    case Types::Feature:
    case Types::Package:
    case Types::Usage:
      return std::nullopt;
    case Types::LibraryPackage: return "library package";
    case Types::SuccessionFlow: return "succession flow def";
    case Types::OccurrenceUsage: return "occurrence";
    case Types::ItemUsage: return "item";
    case Types::PartUsage: return "part";
    case Types::ConnectionUsage: return "connection";
    case Types::InterfaceUsage: return "interface";
    case Types::Definition: return "def";
    case Types::ReferenceUsage: return "ref";
    case Types::AttributeUsage: return "attribute";
    case Types::EnumerationUsage: return "enum";
    case Types::AttributeDefinition: return "attribute def";
    case Types::EnumerationDefinition: return "enum def";
    case Types::OccurrenceDefinition: return "occurrence def";
    case Types::ItemDefinition: return "item def";
    case Types::PartDefinition: return "part def";
    case Types::PortUsage: return "port";
    case Types::PortDefinition: return "port def";
    case Types::ActionUsage: return "action";
    case Types::FlowUsage: return "flow";
    case Types::AllocationUsage: return "allocation";
    case Types::ConnectionDefinition: return "connection def";
    case Types::AllocationDefinition: return "allocation def";
    case Types::StateUsage: return "state";
    case Types::AcceptActionUsage: return "accept action";
    case Types::CalculationUsage: return "calc";
    case Types::ConstraintUsage: return "constraint";
    case Types::RequirementUsage: return "requirement";
    case Types::ConstraintDefinition: return "constraint def";
    case Types::RequirementDefinition: return "requirement def";
    case Types::ConcernUsage: return "concern";
    case Types::ConcernDefinition: return "concern def";
    case Types::ActionDefinition: return "action def";
    case Types::CalculationDefinition: return "calc def";
    case Types::AnalysisCaseUsage: return "analysis";
    case Types::AnalysisCaseDefinition: return "analysis def";
    case Types::VerificationCaseUsage: return "verification";
    case Types::VerificationCaseDefinition: return "verification def";
    case Types::UseCaseUsage: return "use case";
    case Types::UseCaseDefinition: return "use case def";
    case Types::ViewUsage: return "view";
    case Types::ViewDefinition: return "view def";
    case Types::ViewpointUsage: return "viewpoint";
    case Types::ViewpointDefinition: return "viewpoint def";
    case Types::MetadataUsage: return "metadata";
    case Types::InterfaceDefinition: return "interface def";
    case Types::EventOccurrenceUsage: return "event occurrence";
    case Types::MetadataDefinition: return "metadata def";
    case Types::SuccessionFlowUsage: return "succession flow";
    case Types::FlowDefinition: return "flow def";
    case Types::AssertConstraintUsage: return negated ? "assert not constraint" : "assert constraint";
    case Types::SatisfyRequirementUsage: return negated ? "not satisfy requirement" : "satisfy requirement";
    case Types::ForLoopActionUsage:
    case Types::WhileLoopActionUsage:
      return "loop";
    case Types::AssignmentActionUsage: return "assign";
    case Types::IfActionUsage: return "if";
    case Types::SendActionUsage: return "send action";
    case Types::PerformActionUsage: return "perform action";
    case Types::Expose:
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return "expose";
    case Types::StateDefinition: return "state def";
    case Types::ExhibitStateUsage: return "exhibit state";
    case Types::IncludeUseCaseUsage: return "include use case";
    default:
      break;
  }
  return type_name(kind);
}

std::optional<EdgeKeyword> edge_keyword(const EdgeAttributes& attributes) noexcept {
  if (!kind_sets::viz_edge_keyword.contains(attributes.kind)) return std::nullopt;
  const std::uint8_t subkind = (attributes.flags & edge_flags::subkind_mask) >> edge_flags::subkind_shift;
  switch (attributes.kind) {
    case Types::NamespaceImport:
    case Types::MembershipImport:
      return EdgeKeyword{"import"};
    case Types::InterfaceUsage: return EdgeKeyword{"interface"};
    case Types::FlowUsage:
      if (subkind == 0) return EdgeKeyword{"flow"};
      if (subkind == 1) return EdgeKeyword{"message"};
      return std::nullopt;
    case Types::AllocationUsage: return EdgeKeyword{"allocate"};
    case Types::EventOccurrenceUsage: return EdgeKeyword{"event"};
    case Types::BindingConnectorAsUsage: return EdgeKeyword{"=", false};
    case Types::SuccessionFlowUsage: return EdgeKeyword{"succession flow"};
    case Types::RequirementConstraintMembership:
      if (subkind == 0) return EdgeKeyword{"assume"};
      if (subkind == 1) return EdgeKeyword{"require"};
      return std::nullopt;
    case Types::RequirementVerificationMembership: return EdgeKeyword{"verify"};
    case Types::FramedConcernMembership: return EdgeKeyword{"frame"};
    case Types::AssertConstraintUsage: return EdgeKeyword{"assert"};
    case Types::SatisfyRequirementUsage: return EdgeKeyword{"satisfy"};
    case Types::PerformActionUsage: return EdgeKeyword{"perform"};
    case Types::MembershipExpose:
    case Types::NamespaceExpose:
      return EdgeKeyword{"expose"};
    case Types::ExhibitStateUsage: return EdgeKeyword{"exhibit"};
    case Types::IncludeUseCaseUsage: return EdgeKeyword{"include"};
    default:
      return std::nullopt;
  }
}

ModifierWords modifier_words(const NodeAttributes& attributes) noexcept {
  ModifierWords words;
  const Types kind = attributes.kind;
  const bool feature = kinds::features.contains(kind);
  const std::uint8_t f = attributes.features;
  if (feature) {
    if ((f & 3u) == 1) {
      words.push_back("end");
      return words;
    }
    switch ((f >> 2) & 3u) {
      case 0: words.push_back("in"); break;
      case 1: words.push_back("inout"); break;
      case 2: words.push_back("out"); break;
      default: break;
    }
    if ((f & 0x10u) != 0) words.push_back("derived");
  }
  if ((f & 0x40u) != 0) {
    words.push_back("variation");
  } else if ((f & 0x20u) != 0) {
    words.push_back("abstract");
  }
  if (feature) {
    if ((f & 0x80u) != 0) words.push_back("constant");
    if ((attributes.usage & 1u) != 0 && kind != Types::ReferenceUsage) words.push_back("ref");
  }
  if (kinds::occurrences.contains(kind) && (attributes.usage & 2u) != 0) words.push_back("individual");
  return words;
}

std::string_view dot_arrow_name(ArrowStyle arrow) noexcept {
  static constexpr std::array<std::string_view, 15> names{
      "none", "normal", "onormal", "onormaldot", "onormaldotdot", "onormaltee", "diamond", "odiamond",
      "vee",  "vee,fillcolor=none", "odot", "dot", "curve", "inv", "crow,fillcolor=none"};
  const auto index = static_cast<std::size_t>(arrow);
  return index < names.size() ? names[index] : "none";
}

}  // namespace vorlan::sysml::viz
