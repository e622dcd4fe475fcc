#include "sysml.ide/inlay_hints.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "basic_ide/features/syntax.hpp"
#include "basic_ide/resolve_data.hpp"
#include "basic_parser/cst_node.hpp"
#include "sysml.ide/completion.hpp"
#include "sysml.ide/hover.hpp"
#include "sysml.ide/navigation.hpp"
#include "sysml.model/generated/ide_kind_sets.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/generated_document.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/types/usage.hpp"

namespace vorlan::sysml::ide {

namespace {

using vorlan::ide::inlay_hints::BasicCollector;
using vorlan::ide::inlay_hints::HintBuilder;
using Fields = std::span<const std::string_view>;

constexpr std::array<std::string_view, 23> sysml_stops{
    "about", "allocate", "bind", "connect", "crosses", "=>", "defined", ":", "from", "of", "redefines", ":>>",
    "references", "::>", "satisfy", "specializes", ":>", "subsets", "terminate", "then", "to", "via", "first"};
constexpr std::array<std::string_view, 25> kerml_stops{
    "about", "by", "chains", "conjugates", "~", "crosses", "=>", "differences", "disjoint", "intersects",
    "featured", "from", "inverse", "of", "redefines", ":>>", "references", "::>", "specializes", ":>",
    "subsets", "typed", ":", "unions", "first"};

constexpr std::array<std::string_view, 4> constant_fields{"direction", "is_derived", "is_abstract", "is_variation"};
constexpr std::array<std::string_view, 6> ref_fields{"direction",    "is_derived",  "is_abstract",
                                                      "is_variation", "is_constant", "is_end"};
constexpr std::array<std::string_view, 17> heritage_fields{
    "direction",  "is_derived",    "is_abstract",  "is_variation", "is_composite", "is_constant",
    "is_variable", "is_end",       "declared_name", "declared_short_name", "multiplicity", "is_nonunique",
    "is_ordered", "is_reference",  "prefixes",     "cross_feature", "bounds_expression"};

constexpr std::array<std::string_view, 5> name_stop_fields{"ends", "heritage", "multiplicity", "feature_value",
                                                             "type_relationships"};

bool contains(Fields list, std::string_view name) { return std::ranges::find(list, name) != list.end(); }

std::string_view visibility_name(VisibilityKind visibility) {
  switch (visibility) {
    case VisibilityKind::Private:
      return "private";
    case VisibilityKind::Protected:
      return "protected";
    case VisibilityKind::Public:
      return "public";
  }
  return "unknown";
}

bool is_basic_name(std::string_view name) {
  if (name.empty()) return false;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!letter(name[0])) return false;
  return std::ranges::all_of(name.substr(1), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

/// The element's name as written in text: basic, else quoted with escapes.
std::string name_text(const Element& element) {
  std::optional<StringID> name = element.name();
  if (!name) name = element.short_name();
  if (!name) return "(anonymous)";
  const std::string_view plain = name->view();
  if (is_basic_name(plain)) return std::string(plain);
  std::string quoted = "'";
  for (const char c : plain) {
    if (c == '\'' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '\'';
  return quoted;
}

struct Placement {
  std::optional<tree_sitter::Node> last;
  std::optional<tree_sitter::Node> current;
};

class Rules {
 public:
  Rules(const conf::InlayHints& options, BasicCollector& collector, tree_sitter::TreeCursor& cursor, bool kerml,
        std::stop_token stop)
      : options_(options), collector_(collector), cursor_(cursor), kerml_(kerml), stop_(std::move(stop)) {}

  void run(const Element& start) {
    const Element* element = &start;
    if (class_kinds::OwningMembership.contains(element->type_id())) {
      if (const Element* member = static_cast<const Membership&>(*element).member_element()) element = member;
    }
    if (class_kinds::Import.contains(element->type_id())) import_hints(*element);
    std::vector<const Element*> stack;
    if (element_rules(*element)) push_children(*element, stack);
    while (!stack.empty()) {
      const Element* next = stack.back();
      stack.pop_back();
      if (element_rules(*next)) push_children(*next, stack);
    }
  }

 private:
  /// Pushes the children so that the first is taken first.
  void push_children(const Element& element, std::vector<const Element*>& stack) {
    if (!class_kinds::Namespace.contains(element.type_id())) return;
    const std::size_t base = stack.size();
    if (class_kinds::Feature.contains(element.type_id())) {
      if (const Feature* cross = static_cast<const Feature&>(element).owned_cross_feature()) stack.push_back(cross);
    }
    const GenericRelatedElements& rows = static_cast<const Namespace&>(element).children_list();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Element* relationship = rows.relationships()[i];
      if (relationship == nullptr) continue;
      if (class_kinds::Import.contains(relationship->type_id()) && cst_node(*relationship)) {
        import_hints(*relationship);
      }
      if (class_kinds::OwningMembership.contains(relationship->type_id())) {
        if (const Element* member = static_cast<const Membership&>(*relationship).member_element()) {
          stack.push_back(member);
        }
      }
    }
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end());
  }

  bool element_rules(const Element& element) {
    if (!cst_node(element) || stop_.stop_requested()) return false;
    const Types kind = element.type_id();
    if (class_kinds::Usage.contains(kind)) {
      const auto& usage = static_cast<const Usage&>(element);
      if (options_.constant.toggle != conf::Toggle::Off && usage.is_constant() && !usage.is_constant_explicitly()) {
        keyword_hint(element, "constant", constant_fields);
      }
      if (options_.ref.toggle != conf::Toggle::Off) ref_rule(usage);
    }
    if (class_kinds::Feature.contains(kind) && options_.effective_names.toggle != conf::Toggle::Off) {
      effective_name_hints(static_cast<const Feature&>(element));
    }
    if (class_kinds::Type.contains(kind) && options_.implicit_specializations.toggle != conf::Toggle::Off) {
      heritage_hints(static_cast<const Type&>(element));
    }
    return true;
  }

  /// The children of the element's syntax node passed by the field list
  /// (and, with keyword stops, by tokens that are no relationship keyword).
  /// `fields` lists the fields passed over; with `stop_fields` given, those
  /// stop and every other field is passed over instead.
  Placement insertion_point(const Element& element, Fields fields, bool keyword_stops, Fields stop_fields = {}) {
    Placement placement;
    const std::optional<tree_sitter::Node> node = cst_node(element);
    if (!node) return placement;
    cursor_.reset(*node);
    if (!cursor_.goto_first_child()) return placement;
    const Fields stops = kerml_ ? Fields(kerml_stops) : Fields(sysml_stops);
    do {
      const tree_sitter::Node child = cursor_.current_node();
      if (child.is_extra() || child.is_missing() || child.is_error()) continue;
      placement.last = placement.current;
      placement.current = child;
      if (const std::optional<std::string_view> field = cursor_.current_field_name()) {
        if (stop_fields.empty() ? contains(fields, *field) : !contains(stop_fields, *field)) continue;
        return placement;
      }
      if (child.is_named()) continue;
      if (!keyword_stops) return placement;
      const std::string_view type = child.type();
      if (contains(stops, type) || type == ";" || type == "{") return placement;
    } while (cursor_.goto_next_sibling());
    return placement;
  }

  /// A hint at the placement, or none when there is no place.
  std::optional<HintBuilder> place(const Placement& placement) {
    if (placement.last) {
      HintBuilder hint = HintBuilder::at_end(collector_, *placement.last);
      hint.padding_left();
      return hint;
    }
    if (!placement.current) return std::nullopt;
    HintBuilder hint(collector_, *placement.current);
    const bool semicolon = placement.current->type() == ";";
    hint.padding_left(semicolon).padding_right(!semicolon);
    return hint;
  }

  void keyword_hint(const Element& element, std::string_view keyword, Fields fields) {
    if (std::optional<HintBuilder> hint = place(insertion_point(element, fields, false))) hint->label(keyword);
  }

  void ref_rule(const Usage& usage) {
    if (!usage.is_reference() || usage.is_reference_explicitly()) return;
    if (usage.type_id() == Types::ReferenceUsage) {
      const std::optional<tree_sitter::Node> node = cst_node(usage);
      cursor_.reset(*node);
      if (cursor_.goto_first_child()) {
        do {
          const tree_sitter::Node child = cursor_.current_node();
          if (!child.is_named() && !cursor_.current_field_name() && child.type() == "ref") return;
        } while (cursor_.goto_next_sibling());
      }
    }
    keyword_hint(usage, "ref", ref_fields);
  }

  void import_hints(const Element& element) {
    const std::optional<tree_sitter::Node> node = cst_node(element);
    if (!node) return;
    const auto& relationship = static_cast<const Relationship&>(element);
    const Types kind = element.type_id();
    const bool expose = kind == Types::Expose || kind == Types::MembershipExpose || kind == Types::NamespaceExpose;
    bool show = false;
    if (expose) {
      cursor_.reset(*node);
      show = options_.expose_visibility &&
             !(cursor_.goto_first_child() && cursor_.current_field_name() == std::optional<std::string_view>("visibility"));
    } else {
      show = relationship.is_visibility_implied();
    }
    if (show) {
      HintBuilder hint(collector_, *node);
      hint.padding_right();
      hint.label(visibility_name(relationship.visibility()));
      if (!expose) hint.insert_label_edit();
    }
    if (options_.membership_import_names && class_kinds::MembershipImport.contains(kind)) {
      membership_import_names(static_cast<const MembershipImport&>(element), *node);
    }
  }

  /// The other name of a membership import's target: "<short>" before a
  /// long name written, "<" ">" around a short name written and the long
  /// name after it.
  void membership_import_names(const MembershipImport& import, const tree_sitter::Node& node) {
    const Element* membership = import.imported_membership().get_ptr();
    if (membership == nullptr) return;
    const BasicDocument* placeholders = detail::published_placeholder_document.load(std::memory_order_acquire);
    if (placeholders != nullptr && membership->document_ptr() == placeholders) return;
    const std::optional<tree_sitter::Node> target = node.child_by_field_name("target");
    if (!target) return;
    const BasicDocument& document = import.document_ref();
    const std::optional<NodeMapValue> value = document.find_syntax_node(target->id());
    if (!value || !value->reference()) return;
    const ReferenceRecord* reference = document.reference_at(value->reference()->raw);
    if (reference == nullptr || reference->first_segment >= reference->end_segment) return;
    const ReferenceSegment* segment = document.segment_at(reference->end_segment - 1);
    if (segment == nullptr) return;
    const std::optional<tree_sitter::Node> written_node = from_raw_cst(segment->node);
    if (!written_node) return;
    const StringID& written = segment->name;
    if (const std::optional<StringID> short_name = detail::member_name_of(*membership, true);
        short_name && *short_name != written) {
      HintBuilder hint(collector_, *written_node);
      hint.padding_right();
      hint.label("<");
      hint.label(short_name->view());
      hint.label(">");
    }
    if (const std::optional<StringID> name = detail::member_name_of(*membership, false); name && *name != written) {
      HintBuilder(collector_, *written_node).label("<");
      {
        HintBuilder close = HintBuilder::at_end(collector_, *written_node);
        close.padding_right();
        close.label(">");
      }
      HintBuilder::at_end(collector_, *written_node).label(name->view());
    }
  }

  /// The names an unnamed feature goes by (those of the feature it
  /// redefines), before its first relationship.
  void effective_name_hints(const Feature& feature) {
    if (feature.declared_name() || feature.declared_short_name()) return;
    const Element* owner = feature.owner();
    if (owner != nullptr) {
      switch (owner->type_id()) {
        case Types::OperatorExpression:
        case Types::SelectExpression:
        case Types::CollectExpression:
        case Types::FeatureChainExpression:
        case Types::IndexExpression:
        case Types::MetadataFeature:
        case Types::MetadataUsage:
          return;
        default:
          break;
      }
    }
    const Element* owner_of_owner = owner != nullptr ? owner->owner() : nullptr;
    const bool argument = (owner != nullptr && (owner->type_id() == Types::InvocationExpression ||
                                                owner->type_id() == Types::TriggerInvocationExpression)) ||
                          (owner_of_owner != nullptr && owner_of_owner->type_id() == Types::ConstructorExpression);
    const GenericRelatedElements& heritage = feature.heritage_list();
    for (std::size_t i = 0; i < heritage.size(); ++i) {
      if (heritage.relationship_kinds()[i] != Types::Redefinition) continue;
      const Element* redefinition = heritage.relationships()[i];
      if (argument && redefinition != nullptr && !redefinition->is_implied()) return;  // a named argument
      break;
    }
    const Feature* named = naming_feature(feature);
    if (named == nullptr) return;
    std::optional<StringID> short_name = named->short_name();
    std::optional<StringID> name = named->name();
    switch (argument ? options_.effective_names.parameters : options_.effective_names.features) {
      case conf::NameHintPreference::Both:
        break;
      case conf::NameHintPreference::PreferRegular:
        if (name) short_name.reset();
        break;
      case conf::NameHintPreference::PreferShort:
        if (short_name) name.reset();
        break;
      case conf::NameHintPreference::Shortest:
        if (name && short_name) {
          if (short_name->view().size() < name->view().size()) name.reset(); else short_name.reset();
        }
        break;
      case conf::NameHintPreference::Longest:
        if (name && short_name) {
          if (short_name->view().size() > name->view().size()) name.reset(); else short_name.reset();
        }
        break;
      case conf::NameHintPreference::Off:
        return;
    }
    if (!name && !short_name) return;
    const Placement placement = insertion_point(feature, {}, true, name_stop_fields);
    const bool addressed = feature.generated_document().position_of(feature).has_value();
    if (short_name) {
      std::optional<HintBuilder> hint = place(placement);
      if (!hint) return;
      hint->label("<");
      hint->label(short_name->view());
      hint->label(">");
      if (argument && !name) hint->label(" =");
      if (addressed) {
        boost::json::value data = make_completion_data(feature, collector_.storage());
        data.as_object()["label"] = 1;
        hint->data(std::move(data));
      }
    }
    if (name) {
      std::optional<HintBuilder> hint = place(placement);
      if (!hint) return;
      hint->label(name->view());
      if (argument) hint->label(" =");
      if (addressed) hint->data(make_completion_data(feature, collector_.storage()));
    }
  }

  std::string_view heritage_prefix(const Type& type, Types kind, const Element& target) {
    switch (kind) {
      case Types::Specialization:
      case Types::Subclassification:
      case Types::Subsetting:
        if (!options_.implicit_specializations.standard_library &&
            target.document_ref().document_tier() == DocumentTier::StandardLibrary) {
          return {};
        }
        return ":> ";
      case Types::FeatureTyping:
        return ": ";
      case Types::Redefinition: {
        // Models with errors can give a non-feature a redefinition: no hint.
        if (!class_kinds::Feature.contains(type.type_id())) return {};
        const auto& redefinitions = options_.implicit_specializations.redefinitions;
        if (redefinitions.toggle == conf::Toggle::Off) return {};
        const auto& feature = static_cast<const Feature&>(type);
        const bool end = feature.is_end();
        const bool directed = feature.direction().has_value();
        if (end && !redefinitions.end) return {};
        if (directed && !redefinitions.argument) return {};
        if (end || directed || redefinitions.toggle != conf::Toggle::Explicit) return ":>> ";
        return {};
      }
      case Types::CrossSubsetting:
        return options_.implicit_specializations.cross_subsettings ? "=> " : std::string_view();
      default:
        return {};
    }
  }

  void heritage_hints(const Type& type) {
    const Types kind = type.type_id();
    if (kind_sets::ide_expression.contains(kind) || kind == Types::TransitionUsage ||
        class_kinds::ControlNode.contains(kind)) {
      return;
    }
    if (const Element* owner = type.owner(); owner != nullptr && class_kinds::Expression.contains(owner->type_id())) {
      return;
    }
    const GenericRelatedElements& heritage = type.heritage_list();
    const std::size_t count = heritage.size();
    if (count == 0) return;
    const auto implied = [&](std::size_t i) {
      const Element* r = heritage.relationships()[i];
      return r == nullptr || r->is_implied();
    };
    if (!implied(count - 1)) return;
    std::optional<std::size_t> written;
    for (std::size_t i = count; i-- > 0;) {
      if (!implied(i)) {
        written = i;
        break;
      }
    }
    Placement placement;
    if (!written) {
      placement = insertion_point(type, heritage_fields, true);
      if (!placement.last && !placement.current) placement.current = cst_node(type);
    } else {
      for (std::size_t i = *written + 1; i-- > 0;) {
        if (const Element* r = heritage.relationships()[i]; r != nullptr) {
          if (auto node = cst_node(*r)) {
            placement.last = node;
            break;
          }
        }
      }
      if (const MultiplicityRange* multiplicity = type.owned_multiplicity_range()) {
        if (auto node = cst_node(reinterpret_cast<const Element&>(*multiplicity));
            node && (!placement.last || node->end_byte() > placement.last->end_byte())) {
          placement.last = node;
        }
      }
      if (!placement.last) return;
    }
    const BasicDocument* placeholders = detail::published_placeholder_document.load(std::memory_order_acquire);
    for (std::size_t i = written ? *written + 1 : 0; i < count; ++i) {
      const Element* target = heritage.elements()[i];
      if (target == nullptr || (placeholders != nullptr && target->document_ptr() == placeholders)) continue;
      const std::string_view prefix = heritage_prefix(type, heritage.relationship_kinds()[i], *target);
      if (prefix.empty()) continue;
      const bool named = target->name() || target->short_name();
      if (!named && !options_.implicit_specializations.anonymous) continue;
      std::optional<HintBuilder> hint = place(placement);
      if (!hint) return;
      hint->kind(1);
      hint->label(prefix);
      hint->label(name_text(*target));
      if (target->generated_document().position_of(*target)) {
        boost::json::value data = make_completion_data(*target, collector_.storage());
        data.as_object()["label"] = 1;
        hint->data(std::move(data));
      }
    }
  }

  const conf::InlayHints& options_;
  BasicCollector& collector_;
  tree_sitter::TreeCursor& cursor_;
  bool kerml_;
  std::stop_token stop_;
};

}  // namespace

void InlayHints::visit(const BasicAstNode& node, BasicCollector& collector, std::stop_token stop) {
  if (options_.toggle == conf::Toggle::Off) return;
  const std::optional<tree_sitter::Node> syntax = cst_node(node);
  if (!syntax) return;
  if (cursor_) cursor_->reset(*syntax); else cursor_.emplace(*syntax);
  const bool kerml = node.document_ref().language().view() == "kerml";
  Rules(options_, collector, *cursor_, kerml, std::move(stop)).run(static_cast<const Element&>(node));
}

bool InlayHints::resolve(std::span<vorlan::ide::inlay_hints::LabelPart> parts, const boost::json::value& data,
                         std::span<const protocol::lsp::WorkspaceFolder> folders) {
  if (!data.is_object() || !documents_) return false;
  const std::optional<vorlan::ide::ResolveData> parsed = vorlan::ide::detail::parse_resolve_data(data.as_object());
  if (!parsed || !is_valid_kind(static_cast<Types>(parsed->type))) return false;
  const auto shared = documents_->get(parsed->url);
  if (!shared) return false;
  const auto guard = shared->try_lock_shared();
  if (!guard) return false;
  const BasicDocument* document = shared->unsafe_get().get();
  if (document == nullptr || document->model_type() != typeid(SysMLTraits)) return false;
  const vorlan::BlockPosition position = vorlan::BlockPosition::unpack(parsed->index);
  const Element* element = static_cast<const GeneratedDocument&>(*document).element_at(
      ElementPosition{static_cast<Types>(parsed->type), position.block, position.item});
  if (element == nullptr || element->is_released()) return false;
  const std::uint64_t index = vorlan::ide::inlay_hints::resolve_part_index(data);
  if (index >= parts.size()) return false;
  std::optional<std::pmr::string> text = element_hover_text(*element, folders);
  if (!text) return false;
  parts[index].tooltip = vorlan::ide::inlay_hints::Tooltip{1, std::move(*text)};
  return true;
}

}  // namespace vorlan::sysml::ide
