#include "sema/evaluator_rules.hpp"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "basic_parser/ast/document.hpp"
#include "sema/evaluator.hpp"
#include "sema/linker.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/multiplicity_range.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml::sema {

namespace {

bool in_kinds(const KindSet& set, const Element* element) noexcept {
  return element != nullptr && set.contains(element->type_id());
}

std::string path_text(const Element& element) { return fmt::format("{}", element.path()); }

DiagnosticRelatedInformation related_at(const Element& element, std::string message) {
  DiagnosticRelatedInformation entry;
  entry.message = std::move(message);
  const BasicDocument* document = element.document_ptr();
  if (document == nullptr || is_placeholder(element)) return entry;
  entry.location = document->url();
  if (document->parse_result() != nullptr && document->parse_result()->tree.has_value()) {
    entry.segment = DocumentSegment::from_node(element);
  }
  return entry;
}

void report_on(const RuleContext& context, const Element& element, std::string_view code, fmt::string_view format,
               fmt::format_args args) {
  DiagnosticArgs diagnostic;
  diagnostic.segment = NodeSegment{&element, {}};
  diagnostic.code = code;
  diagnostic.severity = DiagnosticSeverity::Error;
  diagnostic.source = sema_source();
  context.sema.reporter(context.document, std::move(diagnostic), format, args);
}

// -- Multiplicity bounds --------------------------------------------------------

constexpr std::int64_t unbounded = MultiplicityRange::no_upper_bound;

// The bounds a value stands for, or none when the range must stay as it
// is. A finite exclusive upper bound must lie below the unbounded mark: one
// equal to it would read back as unbounded, and n + 1 for n at the mark
// would overflow.
std::optional<CachedBounds> bounds_of(const EvaluatedValue& value) {
  switch (value.kind) {
    case EvaluatedValue::Kind::integer:
      if (value.lower >= unbounded - 1) return std::nullopt;
      return CachedBounds{value.lower, value.lower + 1};
    case EvaluatedValue::Kind::infinity:
      return CachedBounds{0, std::nullopt};
    case EvaluatedValue::Kind::range:
      if (value.upper && *value.upper >= unbounded) return std::nullopt;
      return CachedBounds{value.lower, value.upper};
    default:
      return std::nullopt;
  }
}

// -- Semantic metadata --------------------------------------------------------

// Whether `feature` redefines `base`, directly or through a chain of
// redefinitions (implied ones included). The walk is explicit and visits a
// feature once, so redefinition cycles end.
bool redefines(const Feature& feature, const Feature& base) {
  boost::container::small_vector<const Feature*, 8> pending{&feature};
  boost::container::small_vector<const Feature*, 8> seen;
  while (!pending.empty()) {
    const Feature* current = pending.back();
    pending.pop_back();
    if (std::find(seen.begin(), seen.end(), current) != seen.end()) continue;
    seen.push_back(current);
    const GenericRelatedElements& heritage = current->heritage_list();
    for (std::size_t i = 0; i < heritage.size(); ++i) {
      if (heritage.relationship_kinds()[i] != Types::Redefinition) continue;
      const Element* target = heritage.elements()[i];
      if (target == &base) return true;
      if (in_kinds(class_kinds::Feature, target) && !is_placeholder(*target)) {
        pending.push_back(static_cast<const Feature*>(target));
      }
    }
  }
  return false;
}

const Feature* owned_redefinition_of(const Type& type, const Feature& base) {
  const GenericRelatedElements& body = type.children_list();
  for (std::size_t i = 0; i < body.size(); ++i) {
    const Element* member = body.elements()[i];
    if (!class_kinds::FeatureMembership.contains(body.relationship_kinds()[i]) ||
        !in_kinds(class_kinds::Feature, member)) {
      continue;
    }
    const auto& feature = static_cast<const Feature&>(*member);
    if (redefines(feature, base)) return &feature;
  }
  return nullptr;
}

// The feature of `type` that stands for `base`: the type's own
// redefinition of it, else the nearest supertype's, else `base` itself.
const Feature& feature_in_type(const Type& type, const Feature& base) {
  if (const Feature* own = owned_redefinition_of(type, base)) return *own;
  auto stream = Type::heritage_stream(type, true);
  while (const Type::HeritageStream::Entry* entry = stream.next()) {
    if (entry->target == nullptr || is_placeholder(*entry->target)) continue;
    if (const Feature* found = owned_redefinition_of(*entry->target, base)) return *found;
  }
  return base;
}

bool is_metadata_feature(const Element* element) noexcept {
  return element != nullptr &&
         (element->type_id() == Types::MetadataFeature || element->type_id() == Types::MetadataUsage);
}

// The metadata features annotating `type` in model order: its prefix
// metadata, then those its body owns.
void collect_metadata(const Type& type, std::vector<Feature*>& out) {
  for (const GenericRelatedElements* rows : {&type.prefixes_list(), &type.children_list()}) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      const Types relationship = rows->relationship_kinds()[i];
      if (!class_kinds::OwningMembership.contains(relationship) && relationship != Types::Annotation) continue;
      Element* member = rows->elements()[i];
      if (is_metadata_feature(member)) out.push_back(static_cast<Feature*>(member));
    }
  }
}

Types implied_supertype_kind(const Type& subject, const Type& general) noexcept {
  const bool feature = class_kinds::Feature.contains(subject.type_id());
  if (feature) return class_kinds::Feature.contains(general.type_id()) ? Types::Subsetting : Types::FeatureTyping;
  if (class_kinds::Classifier.contains(subject.type_id()) && class_kinds::Classifier.contains(general.type_id())) {
    return Types::Subclassification;
  }
  return Types::Specialization;
}

}  // namespace

const Evaluator& evaluator_of(const SemaContext& context) { return evaluator_or_null(context.evaluator); }

void report_evaluation_error(const BoundReporter& reporter, std::span<const Element* const> stack,
                             DiagnosticArgs& diagnostic, fmt::string_view format, fmt::format_args args) {
  VORLAN_PRECONDITION_MSG(!stack.empty() && stack.front() != nullptr, "An evaluation error without a stack");
  diagnostic.segment = NodeSegment{stack.front(), {}};
  for (std::size_t i = 1; i < stack.size(); ++i) {
    if (stack[i] == nullptr) continue;
    diagnostic.related_information.push_back(
        related_at(*stack[i], fmt::format("#{} Evaluating {}", i, path_text(*stack[i]))));
  }
  reporter.reporter(reporter.document, std::move(diagnostic), format, args);
}

void evaluate_multiplicity_bounds(MultiplicityRange& range, const RuleContext& context) {
  const Evaluator& evaluator = evaluator_of(context.sema);
  if (!evaluator.available()) return;
  const Expression* bound = range.bounds_expression();
  if (bound == nullptr || is_placeholder(*bound)) return;
  const std::optional<EvaluatedValue> value =
      evaluator.evaluate_expression(*bound, EvaluationInput{nullptr, &context.sema.cache}, nullptr);
  if (!value) return;
  if (const std::optional<CachedBounds> bounds = bounds_of(*value)) range.set_cached_bounds(*bounds);
}

void add_supertypes_from_semantic_metadata(Type& type, const RuleContext& context) {
  const Evaluator& evaluator = evaluator_of(context.sema);
  if (!evaluator.available()) return;
  const stdlib::Cached& cache = context.sema.cache;
  const auto semantic_metadata = cache.semantic_metadata();
  const auto base_type = cache.semantic_metadata_base_type();
  if (!semantic_metadata || !base_type) return;

  thread_local std::vector<Feature*> candidates;
  candidates.clear();
  collect_metadata(type, candidates);
  if (candidates.empty()) return;
  // The list is the thread's; a nested analysis on this thread (none today)
  // must not see it change under its feet.
  const std::vector<Feature*> metadata = std::move(candidates);
  candidates.clear();

  const BoundReporter bound{context.sema.reporter, context.document};
  for (Feature* candidate : metadata) {
    const Feature& m = *candidate;
    if (&static_cast<const Type&>(m) != &*semantic_metadata && !m.specializes(*semantic_metadata)) continue;
    const Feature& f = feature_in_type(m, *base_type);
    const std::string f_path = path_text(f);
    const Expression* x = f.feature_value_expression();
    if (x == nullptr || is_placeholder(*x)) {
      report_on(context, m, "model-error", "Incomplete semantic metadata - baseType {} has no feature value.",
                fmt::make_format_args(f_path));
      continue;
    }
    if (x->sema_state() != std::to_underlying(SemaState::cached)) {
      report_on(context, m, "internal-error",
                "Incomplete semantic metadata - baseType {} has not been resolved yet.", fmt::make_format_args(f_path));
      continue;
    }
    const auto forward = [&](const Element& source, DiagnosticArgs&& args, std::span<const Element* const> stack,
                             fmt::string_view format, fmt::format_args format_args) {
      const Element* const alone[] = {&source};
      report_evaluation_error(bound, stack.empty() ? std::span<const Element* const>(alone) : stack, args, format,
                              format_args);
    };
    const std::optional<EvaluatedValue> value =
        evaluator.evaluate_expression(*x, EvaluationInput{&m, &cache}, EvaluationReporter(forward));
    if (!value) {
      report_on(context, m, "model-error", "Invalid semantic metadata - baseType {} does not return a type.",
                fmt::make_format_args(f_path));
      continue;
    }
    const Element* denoted = nullptr;
    if (value->kind == EvaluatedValue::Kind::metaclass || value->kind == EvaluatedValue::Kind::element) {
      denoted = value->element;
    }
    if (denoted == nullptr || !class_kinds::Type.contains(denoted->type_id()) || is_placeholder(*denoted)) {
      report_on(context, m, "model-error", "Invalid semantic metadata - baseType does not return a type ({}).",
                fmt::make_format_args(value->text));
      continue;
    }
    auto& general = const_cast<Type&>(static_cast<const Type&>(*denoted));
    const Types kind = implied_supertype_kind(type, general);
    const RelatedPair added = type.heritage_mut().emplace_relationship({general, kind});
    finish_implied(static_cast<Relationship&>(*added.relationship), false);
  }
}

// -- Performing context ---------------------------------------------------------

namespace {

const KindSet part_kinds{Types::PartUsage,        Types::ConnectionUsage,   Types::InterfaceUsage,
                         Types::AllocationUsage,  Types::ViewUsage,         Types::RenderingUsage,
                         Types::PartDefinition,   Types::ConnectionDefinition, Types::AllocationDefinition,
                         Types::InterfaceDefinition, Types::ViewDefinition, Types::RenderingDefinition};
const KindSet constraint_kinds{Types::ConstraintUsage,  Types::RequirementUsage,      Types::ConcernUsage,
                               Types::ViewpointUsage,   Types::AssertConstraintUsage, Types::SatisfyRequirementUsage};

const Type* owner_of(const Element& element) {
  if (!class_kinds::Feature.contains(element.type_id())) return nullptr;
  return static_cast<const Feature&>(element).owning_type();
}

bool is_composite(const Element& element) {
  return class_kinds::Feature.contains(element.type_id()) && static_cast<const Feature&>(element).is_composite();
}

// A composite action owned by an action, an action definition or a flow; a
// state's subaction only when it is its `do` action.
bool is_composite_subaction(const Element& element) {
  if (!is_composite(element)) return false;
  const Element* membership = element.owning_membership();
  if (membership != nullptr && membership->type_id() == Types::StateSubactionMembership &&
      static_cast<const StateSubactionMembership&>(*membership).kind() != StateSubactionKind::Do) {
    return false;
  }
  const Type* owner = owner_of(element);
  return in_kinds(class_kinds::ActionUsage, owner) || in_kinds(class_kinds::ActionDefinition, owner) ||
         in_kinds(class_kinds::FlowUsage, owner);
}

bool is_view(const Element* element) noexcept {
  return element != nullptr && (element->type_id() == Types::ViewUsage || element->type_id() == Types::ViewDefinition);
}

}  // namespace

const Element* performing_context(const Element& start) {
  const Element* e = &start;
  // Each turn climbs one owner, so the walk ends at the root.
  for (;;) {
    const Type* owner = owner_of(*e);
    int step = 2;
    if (in_kinds(class_kinds::ActionUsage, e) || in_kinds(class_kinds::FlowUsage, e)) {
      if (is_composite_subaction(*e)) {
        step = 3;
      } else if (is_composite(*e) && in_kinds(part_kinds, owner)) {
        return owner;
      }
    }
    if (step == 2) {
      if (in_kinds(class_kinds::Step, e)) {
        const bool structure_owner =
            in_kinds(class_kinds::Structure, owner) || in_kinds(class_kinds::AssociationStructure, owner) ||
            (in_kinds(class_kinds::Feature, owner) && typed_by_structure(*owner));
        if (is_composite(*e) && structure_owner) return owner;
        const bool step_owner = in_kinds(class_kinds::Step, owner) || in_kinds(class_kinds::Behavior, owner);
        step = !is_composite(*e) || owner == nullptr || !step_owner ? 4 : 3;
      } else {
        step = 4;
      }
    }
    if (step == 3) {
      if (in_kinds(class_kinds::Feature, owner)) {
        e = owner;
        continue;
      }
      return owner;
    }
    // Checked and viewpoint contexts.
    bool context_of_owner = false;
    if (in_kinds(constraint_kinds, e) && is_composite(*e) &&
        (in_kinds(class_kinds::ItemUsage, owner) || in_kinds(class_kinds::ItemDefinition, owner))) {
      context_of_owner = true;
    } else if (e->type_id() == Types::ViewpointUsage && is_view(owner)) {
      context_of_owner = true;
    } else if (e->type_id() == Types::SatisfyRequirementUsage && is_view(owner)) {
      const auto& satisfy = static_cast<const SatisfyRequirementUsage&>(*e);
      const RequirementUsage* satisfied = satisfy.satisfied_requirement();
      context_of_owner = satisfy.satisfaction_subject() != nullptr && satisfied != nullptr &&
                         satisfied->type_id() == Types::ViewpointUsage;
    }
    if (!context_of_owner) return e;
    if (in_kinds(class_kinds::Feature, owner)) return owner_of(*owner);
    return owner;
  }
}

}  // namespace vorlan::sysml::sema
