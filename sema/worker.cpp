// The semantic-analysis worker: one explicit last-in first-out stack of
// tasks drives every element of a slice from `none` through `active` and
// `resolved` to `cached`, resolving each reference of a holder relationship
// segment by segment before the holder completes. Ranges pushed in one step
// are reversed so that they run in source order; nothing recurses, so the
// depth of a model costs heap, not native stack.
#include <algorithm>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/unordered/unordered_flat_map.hpp>

#include "basic_parser/cst_node.hpp"
#include "core/contract.hpp"
#include "sema/element_filter.hpp"
#include "sema/evaluator.hpp"
#include "sema/evaluator_rules.hpp"
#include "sema/implicit_supertypes.hpp"
#include "sema/linker.hpp"
#include "sema/naming.hpp"
#include "sema/owned_children.hpp"
#include "sema/scope_query.hpp"
#include "sysml.model/generated/kind_sets.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/placeholders.hpp"
#include "sysml.model/sema_state.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/import.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/namespace.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"

namespace vorlan::sysml {

namespace {

enum class Task : std::uint8_t {
  ResolveReference,
  ResolveSegment,
  VisitElement,
  PrepareElement,
  CompleteElement,
  ResolveElement,
  PostTransform,
  ApplyReference,
  VisitChildren,
};

/// One task. Element tasks use `element`, `document`, `mode` (0 normal, 1
/// requested, 2 eager) and `cross` (schedule cross subsettings); reference
/// tasks use `element` as the scope of the segment (the holder for the
/// first), `reference`, `segment` and `wait`; an apply task carries the
/// found node in `element`.
struct WorkItem {
  Task task{};
  Element* element = nullptr;
  std::uint32_t document = 0;
  std::uint8_t mode = 0;
  bool cross = false;
  std::uint8_t wait = 0;
  std::uint32_t reference = 0;
  std::uint32_t segment = 0;
};

constexpr std::uint8_t state_of(SemaState state) noexcept { return std::to_underlying(state); }

bool in_kinds(const KindSet& set, const Element& element) noexcept { return set.contains(element.type_id()); }

// The 23 kinds whose references the worker resolves before they complete.
constexpr bool is_reference_holder(Types kind) noexcept {
  switch (kind) {
    case Types::Dependency: case Types::Membership: case Types::Annotation: case Types::NamespaceImport:
    case Types::MembershipImport: case Types::Specialization: case Types::Subclassification: case Types::Subsetting:
    case Types::Redefinition: case Types::FeatureTyping: case Types::TypeFeaturing: case Types::FeatureInverting:
    case Types::FeatureChaining: case Types::ReferenceSubsetting: case Types::Conjugation: case Types::Intersecting:
    case Types::Unioning: case Types::Disjoining: case Types::Differencing: case Types::MembershipExpose:
    case Types::NamespaceExpose: case Types::ConjugatedPortTyping: case Types::CrossSubsetting:
      return true;
    default:
      return false;
  }
}

// Specialisations whose holder waits for its target to be resolved.
constexpr bool is_waiting_specialization(Types kind) noexcept {
  switch (kind) {
    case Types::Specialization: case Types::Subclassification: case Types::Subsetting: case Types::Redefinition:
    case Types::FeatureTyping: case Types::ReferenceSubsetting: case Types::Conjugation: case Types::PortConjugation:
    case Types::ConjugatedPortTyping: case Types::CrossSubsetting:
      return true;
    default:
      return false;
  }
}

constexpr bool is_must_wait_holder(Types kind) noexcept {
  switch (kind) {
    case Types::NamespaceImport: case Types::Specialization: case Types::Subclassification: case Types::Subsetting:
    case Types::Redefinition: case Types::FeatureTyping: case Types::FeatureChaining:
    case Types::ReferenceSubsetting: case Types::Conjugation: case Types::MetadataAccessExpression:
    case Types::PortConjugation: case Types::NamespaceExpose: case Types::ConjugatedPortTyping:
    case Types::CrossSubsetting:
      return true;
    default:
      return false;
  }
}

constexpr bool is_invocation_like(Types kind) noexcept {
  switch (kind) {
    case Types::FeatureReferenceExpression: case Types::InvocationExpression: case Types::OperatorExpression:
    case Types::SelectExpression: case Types::CollectExpression: case Types::FeatureChainExpression:
    case Types::TriggerInvocationExpression: case Types::IndexExpression:
      return true;
    default:
      return false;
  }
}

constexpr bool is_metadata_kind(Types kind) noexcept {
  return kind == Types::MetadataFeature || kind == Types::Metaclass || kind == Types::MetadataUsage ||
         kind == Types::MetadataDefinition;
}

// A record the worker never resolves: no segments, or hung on the
// placeholder namespace (a name inside a syntax error).
bool is_skipped_record(const ReferenceRecord& record) noexcept {
  return record.first_segment == record.end_segment || record.scope == nullptr ||
         is_placeholder(static_cast<const Element&>(*record.scope));
}

/// Up to four reference ids inline, more on the heap.
using AssociatedReferences = boost::container::small_vector<std::uint32_t, 4>;

}  // namespace

class SemaWorker::Impl {
 public:
  void run(const SemaContext& context, std::span<const Ref<SysMLDocument>> documents, std::stop_token token);
  void schedule(Element& element, std::uint32_t hint);

  ResolveHook hook;

 private:
  struct Binding {
    Impl* impl;
    std::uint32_t position;
  };
  static void forward_report(void* user, std::uint32_t /*reference*/, DiagnosticArgs&& args,
                             fmt::string_view format, fmt::format_args format_args) {
    const auto* binding = static_cast<const Binding*>(user);
    binding->impl->context_->reporter(binding->position, std::move(args), format, format_args);
  }

  void drain();
  /// Puts the library elements the cache holds (those of slice documents
  /// not started yet) on the stack, so that they are analysed before the
  /// documents' own elements that lean on them.
  void seed_library();
  void seed(const Element* element);
  void push(const WorkItem& item) { stack_.push_back(item); }
  void reverse_from(std::size_t height) { std::reverse(stack_.begin() + static_cast<std::ptrdiff_t>(height), stack_.end()); }
  WorkItem element_task(Task task, Element& element, std::uint32_t document, std::uint8_t mode, bool cross) const {
    return WorkItem{task, &element, document, mode, cross, 0, 0, 0};
  }
  static std::uint8_t related_mode(std::uint8_t mode, const Element& related) noexcept {
    return mode == 0 && is_metadata_kind(related.type_id()) ? 2 : mode;
  }

  void enqueue_with_owners(Element* element, std::uint32_t document, std::uint8_t mode, bool cross);
  void visit_element(const WorkItem& item);
  void visit_children(const WorkItem& item);
  void prepare_element(const WorkItem& item);
  void complete_element(const WorkItem& item);
  void resolve_element(const WorkItem& item);
  void post_transform(const WorkItem& item);
  void resolve_reference(const WorkItem& item);
  void resolve_segment(const WorkItem& item);
  void continue_reference(const WorkItem& item, std::optional<TypedNode> found);
  void apply_reference(const WorkItem& item);
  std::optional<std::uint32_t> slice_position(const Element& target, const WorkItem& item);
  SysMLDocument& document_at(std::uint32_t position) const {
    VORLAN_PRECONDITION_MSG(position < slice_.size(), "A document position outside the slice");
    return *slice_[position];
  }

  std::vector<WorkItem> stack_;
  boost::unordered_flat_map<const Element*, AssociatedReferences> associated_;
  boost::unordered_flat_map<const BasicDocument*, std::uint32_t> document_index_;
  const SemaContext* context_ = nullptr;
  std::stop_token stop_;
  std::span<const Ref<SysMLDocument>> slice_;
  std::uint32_t current_document_ = 0;
};

// ---------------------------------------------------------------------------
// One run

void SemaWorker::Impl::run(const SemaContext& context, std::span<const Ref<SysMLDocument>> documents,
                           std::stop_token token) {
  context_ = &context;
  stop_ = std::move(token);
  slice_ = documents;
  // Without an evaluator every filter condition passes, so no filter is
  // installed at all (the import streams then skip collecting conditions).
  const sema::Evaluator& evaluator = sema::evaluator_or_null(context.evaluator);
  context.linker.scope_query().set_filter(evaluator.available() ? sema::make_element_filter(context.linker, evaluator)
                                                                : ScopeQuery::Filter{});
  context.linker.scope_query().forget_namespaces();  // bodies may have changed since the last run
  context.linker.library = &context.cache;
  struct CleanUp {
    Impl& impl;
    ~CleanUp() {
      impl.context_->linker.scope_query().set_filter({});
      impl.context_->linker.scope_query().forget_namespaces();
      impl.context_->linker.library = nullptr;
      impl.context_ = nullptr;
      impl.slice_ = {};
      impl.document_index_.clear();
      impl.stop_ = std::stop_token();
      impl.associated_.clear();
      impl.stack_.clear();
    }
  } clean_up{*this};

  std::size_t total = 0;
  for (const Ref<SysMLDocument>& document : documents) total += document->reference_count();
  associated_.reserve(std::max(total, associated_.size()));

  for (std::size_t i = documents.size(); i-- > 0;) {
    SysMLDocument& document = *documents[i];
    const auto position = static_cast<std::uint32_t>(i);
    if (Element* root = document.root_if_any(); root != nullptr && !root->is_released()) {
      push(element_task(Task::VisitElement, *root, position, 0, false));
    }
    (void)document_index_.try_emplace(&document, position);
    const ParseResult* parsed = document.parse_result();
    if (parsed == nullptr) continue;
    for (std::size_t r = parsed->references.size(); r-- > 0;) {
      const ReferenceRecord& record = parsed->references[r];
      if (is_skipped_record(record)) continue;
      associated_[static_cast<const Element*>(record.scope)].push_back(static_cast<std::uint32_t>(r));
    }
  }

  if (std::ranges::any_of(documents, [](const Ref<SysMLDocument>& document) {
        return document->document_tier() == DocumentTier::StandardLibrary;
      })) {
    seed_library();
  }

  drain();
  if (stop_.stop_possible() && stop_.stop_requested()) return;
  // Every record the element walk did not reach (a holder outside the
  // owned tree) is resolved now, in document and table order.
  for (std::size_t i = documents.size(); i-- > 0;) {
    const ParseResult* parsed = documents[i]->parse_result();
    if (parsed == nullptr) continue;
    for (std::size_t r = parsed->references.size(); r-- > 0;) {
      const ReferenceRecord& record = parsed->references[r];
      if (is_skipped_record(record) || reference_state(record) != ReferenceState::unresolved) continue;
      push(WorkItem{Task::ResolveReference, static_cast<Element*>(record.scope), static_cast<std::uint32_t>(i), 0,
                    false, 0, static_cast<std::uint32_t>(r), record.first_segment});
    }
  }
  drain();
}

void SemaWorker::Impl::seed(const Element* element) {
  if (element == nullptr || element->sema_state() != state_of(SemaState::none)) return;
  const auto it = document_index_.find(element->document_ptr());
  if (it == document_index_.end()) return;
  enqueue_with_owners(const_cast<Element*>(element), it->second, 0, false);
}

void SemaWorker::Impl::seed_library() {
  const stdlib::Cached& cache = context_->cache;
  const auto metaclasses = cache.metaclasses();
  for (std::size_t kind = metaclasses.size(); kind-- > 0;) seed(metaclasses[kind].get_ptr());
  // Pushed in this order, so the last runs first: `Base::Anything` before
  // the rest, and the implicit supertypes (pushed after these) before all.
  const Element* const named[] = {
      cache.metadata_annotated_element().get_ptr(), cache.metaobject().get_ptr(),
      cache.tensor_measurement_reference().get_ptr(), cache.tensor_quantity_value().get_ptr(),
      cache.array_dimensions().get_ptr(), cache.array().get_ptr(), cache.that().get_ptr(),
      cache.ordered_collection().get_ptr(), cache.positive().get_ptr(), cache.natural().get_ptr(),
      cache.integer().get_ptr(), cache.rational().get_ptr(), cache.string().get_ptr(),
      cache.boolean().get_ptr(), cache.self_reference().get_ptr(), cache.anything().get_ptr(),
  };
  for (const Element* element : named) seed(element);
  const auto supertypes = cache.implicit_supertypes();
  for (std::size_t i = supertypes.size(); i-- > 0;) seed(supertypes[i].get_ptr());
}

void SemaWorker::Impl::drain() {
  std::uint32_t counter = 0;
  while (!stack_.empty()) {
    const WorkItem item = stack_.back();
    stack_.pop_back();
    switch (item.task) {
      case Task::ResolveReference: resolve_reference(item); break;
      case Task::ResolveSegment: resolve_segment(item); break;
      case Task::VisitElement: visit_element(item); break;
      case Task::PrepareElement: prepare_element(item); break;
      case Task::CompleteElement: complete_element(item); break;
      case Task::ResolveElement: resolve_element(item); break;
      case Task::PostTransform: post_transform(item); break;
      case Task::ApplyReference: apply_reference(item); break;
      case Task::VisitChildren: visit_children(item); break;
    }
    if (++counter == 10) {
      counter = 0;
      if (stop_.stop_possible() && stop_.stop_requested()) return;
    }
  }
}

// ---------------------------------------------------------------------------
// Elements

void SemaWorker::Impl::enqueue_with_owners(Element* element, std::uint32_t document, std::uint8_t mode, bool cross) {
  if (element == nullptr) return;
  if (mode == 2) {
    push(element_task(Task::VisitElement, *element, document, 2, cross));
    element = element->parent_element();
    mode = 0;
  }
  for (; element != nullptr && element->sema_state() == state_of(SemaState::none); element = element->parent_element()) {
    push(element_task(Task::PrepareElement, *element, document, mode, cross));
  }
  // An owner already started may still have imports waiting lower on the
  // stack (a lookup in one of its imports led here); the element's names
  // are searched through those imports, so they go first.
  for (; element != nullptr; element = element->parent_element()) {
    if (element->sema_state() != state_of(SemaState::active) || !in_kinds(class_kinds::Namespace, *element)) continue;
    const GenericRelatedElements& body = static_cast<const Namespace&>(*element).children_list();
    for (std::size_t i = 0; i < body.size(); ++i) {
      Element* relationship = body.relationships()[i];
      if (relationship == nullptr || !class_kinds::Import.contains(body.relationship_kinds()[i]) ||
          relationship->sema_state() != state_of(SemaState::none)) {
        continue;
      }
      push(element_task(Task::VisitElement, *relationship, document, 0, false));
    }
  }
}

void SemaWorker::Impl::schedule(Element& element, std::uint32_t hint) {
  const BasicDocument* document = element.document_ptr();
  std::uint32_t position = 0;
  if (hint < slice_.size() && slice_[hint].get() == document) {
    position = hint;
  } else if (current_document_ < slice_.size() && slice_[current_document_].get() == document) {
    position = current_document_;
  } else if (const auto it = document_index_.find(document); it != document_index_.end()) {
    position = it->second;
  } else {
    return;
  }
  enqueue_with_owners(&element, position, 1, true);
}

void SemaWorker::Impl::visit_element(const WorkItem& item) {
  Element& element = *item.element;
  if (is_feature_kind(element.type_id())) push(element_task(Task::PostTransform, element, item.document, item.mode, false));
  push(element_task(Task::VisitChildren, element, item.document, item.mode, item.cross));
  WorkItem prepare = item;
  prepare.task = Task::PrepareElement;
  prepare.cross = true;
  prepare_element(prepare);
}


void SemaWorker::Impl::visit_children(const WorkItem& item) {
  Element& element = *item.element;
  thread_local std::vector<Element*> children;
  children.clear();
  OwnedChildren appender(element, children);
  (void)element.visit_children(appender);
  // A node reported twice (as a row's relationship and as an owned element
  // elsewhere) is visited once.
  const std::size_t height = stack_.size();
  for (std::size_t i = 0; i < children.size(); ++i) {
    Element* child = children[i];
    if (std::find(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(i), child) !=
        children.begin() + static_cast<std::ptrdiff_t>(i)) {
      continue;
    }
    push(element_task(Task::VisitElement, *child, item.document, related_mode(item.mode, *child), false));
  }
  reverse_from(height);
}

void SemaWorker::Impl::prepare_element(const WorkItem& item) {
  Element& element = *item.element;
  if (element.sema_state() != state_of(SemaState::none)) return;
  element.set_sema_state(state_of(SemaState::active));
  const std::size_t height = stack_.size();
  bool completion_pushed = false;
  const Types kind = element.type_id();
  if (in_kinds(class_kinds::Namespace, element)) {
    auto& ns = static_cast<Namespace&>(element);
    const bool is_type = in_kinds(class_kinds::Type, element);
    auto visit_rows = [&](const GenericRelatedElements& rows, bool eager, bool skip_cross) {
      for (std::size_t i = 0; i < rows.size(); ++i) {
        Element* relationship = rows.relationships()[i];
        if (relationship == nullptr || relationship->parent_element() != &element) continue;
        if (skip_cross && rows.relationship_kinds()[i] == Types::CrossSubsetting) continue;
        push(element_task(Task::VisitElement, *relationship, item.document,
                          eager ? 2 : related_mode(item.mode, *relationship), false));
      }
    };
    if (is_type) {
      auto& type = static_cast<Type&>(element);
      visit_rows(ns.prefixes_list(), true, false);
      visit_rows(type.heritage_list(), false, !item.cross);
      visit_rows(type.type_relationships_list(), false, false);
    }
    // The kind columns decide before any row's element is touched: a body
    // is long, and its elements lie all over the model.
    const GenericRelatedElements& body = ns.children_list();
    const std::span<const Types> row_kinds = body.relationship_kinds();
    for (std::size_t i = 0; i < row_kinds.size(); ++i) {
      if (!class_kinds::Import.contains(row_kinds[i])) continue;
      Element* relationship = body.relationships()[i];
      if (relationship == nullptr) continue;
      push(element_task(Task::VisitElement, *relationship, item.document, related_mode(item.mode, *relationship),
                        false));
    }
    if (is_type) {
      const std::span<const Types> member_kinds = body.element_kinds();
      for (std::size_t i = 0; i < row_kinds.size(); ++i) {
        if (!is_metadata_kind(member_kinds[i]) || !class_kinds::OwningMembership.contains(row_kinds[i])) continue;
        Element* relationship = body.relationships()[i];
        Element* member = body.elements()[i];
        if (relationship == nullptr || member == nullptr || !is_metadata_kind(member->type_id())) continue;
        push(element_task(Task::VisitElement, *relationship, item.document, 2, false));
      }
      if (in_kinds(class_kinds::Feature, element)) {
        auto& feature = static_cast<Feature&>(element);
        if (may_type_from_value(feature)) {
          if (auto* value = feature.feature_value_member().membership()) {
            push(element_task(Task::VisitElement, *const_cast<Element*>(static_cast<const Element*>(value)),
                              item.document, 2, false));
          }
        }
      }
    }
    push(element_task(Task::CompleteElement, element, item.document, item.mode, item.cross));
    completion_pushed = true;
  }
  reverse_from(height);
  if (is_reference_holder(kind)) {
    if (!completion_pushed) push(element_task(Task::CompleteElement, element, item.document, item.mode, item.cross));
    const std::uint8_t wait = item.mode == 0 && is_waiting_specialization(kind) ? 1 : item.mode;
    if (const auto it = associated_.find(&element); it != associated_.end()) {
      const ParseResult* parsed = document_at(item.document).parse_result();
      for (const std::uint32_t id : it->second) {  // descending: they run ascending
        const ReferenceRecord& record = parsed->references[id];
        if (record.first_segment == record.end_segment) continue;
        push(WorkItem{Task::ResolveReference, &element, item.document, 0, false, wait, id, record.first_segment});
      }
    }
    enqueue_with_owners(element.parent_element(), item.document, 0, true);
    return;
  }
  if (!completion_pushed) complete_element(element_task(Task::CompleteElement, element, item.document, item.mode, item.cross));
}

void SemaWorker::Impl::complete_element(const WorkItem& item) {
  push(element_task(Task::ResolveElement, *item.element, item.document, item.mode, item.cross));
  const std::size_t height = stack_.size();
  current_document_ = item.document;
  // The per-kind feature step runs here; it schedules nothing yet. A
  // FeatureValue names its feature a second time: the feature's naming
  // feature may have been named since the feature's own rules ran.
  if (item.element->type_id() == Types::FeatureValue) {
    sema::name_feature_with_value(static_cast<FeatureValue&>(*item.element));
  }
  reverse_from(height);
  if (stack_.size() == height) {
    const WorkItem resolve = stack_.back();
    stack_.pop_back();
    resolve_element(resolve);
  }
}

void SemaWorker::Impl::resolve_element(const WorkItem& item) {
  Element& element = *item.element;
  current_document_ = item.document;
  if (hook) hook(element);
  sema::apply_semantics(element, sema::RuleContext{*context_, item.document});
  element.set_sema_state(state_of(SemaState::resolved));
  if (!in_kinds(class_kinds::Type, element)) return;
  const GenericRelatedElements& body = static_cast<Type&>(element).children_list();
  const std::size_t height = stack_.size();
  for (std::size_t i = 0; i < body.size(); ++i) {
    Element* membership = body.relationships()[i];
    Element* member = body.elements()[i];
    if (membership == nullptr || member == nullptr || !class_kinds::OwningMembership.contains(body.relationship_kinds()[i])) {
      continue;
    }
    if (!in_kinds(class_kinds::Feature, *member) || member->sema_state() != state_of(SemaState::none)) continue;
    const auto& feature = static_cast<const Feature&>(*member);
    const GenericRelatedElements& heritage = feature.heritage_list();
    bool explicit_redefinition = false;
    for (std::size_t h = 0; h < heritage.size(); ++h) {
      const Element* relationship = heritage.relationships()[h];
      if (heritage.relationship_kinds()[h] == Types::Redefinition && relationship != nullptr && !relationship->is_implied()) {
        explicit_redefinition = true;
      }
    }
    const bool unnamed = !feature.declared_name() && !feature.declared_short_name();
    if (item.mode == 2 || explicit_redefinition || (unnamed && heritage.size() > 0)) {
      push(element_task(Task::PrepareElement, *membership, item.document, 0, false));
      push(element_task(Task::PrepareElement, *member, item.document, 0, false));
    }
  }
  if (stack_.size() - height > 1) {
    // Pairs pushed [membership, feature] per member; after the reversal the
    // first member's membership runs first.
    reverse_from(height);
    for (std::size_t i = height; i + 1 < stack_.size(); i += 2) std::swap(stack_[i], stack_[i + 1]);
  }
}

void SemaWorker::Impl::post_transform(const WorkItem& item) {
  Element& element = *item.element;
  if (element.sema_state() != state_of(SemaState::resolved)) return;
  current_document_ = item.document;
  // A cross feature reads the types of the other ends: ends not started
  // yet are analysed first, then this transformation runs again (once).
  if (item.wait == 0) {
    thread_local std::vector<Element*> ends;
    ends.clear();
    sema::ends_to_analyse_first(element, ends);
    if (!ends.empty()) {
      WorkItem again = item;
      again.wait = 1;
      push(again);
      const std::vector<Element*> pending = std::move(ends);
      ends.clear();
      for (Element* end : pending) enqueue_with_owners(end, item.document, 1, true);
      return;
    }
  }
  sema::post_transform_evaluated(element, sema::RuleContext{*context_, item.document});
  element.set_sema_state(state_of(SemaState::cached));
}

// ---------------------------------------------------------------------------
// References

void SemaWorker::Impl::resolve_reference(const WorkItem& item) {
  SysMLDocument& document = document_at(item.document);
  const ReferenceRecord& record = document.parse_result()->references.at(item.reference);
  if (reference_state(record) != ReferenceState::unresolved || is_skipped_record(record)) return;
  const auto& segments = document.parse_result()->segments;
  for (std::uint32_t s = record.first_segment; s < record.end_segment; ++s) {
    if (segments[s].target != nullptr) return;  // another task is at it
  }
  Binding binding{this, item.document};
  const SegmentKey key{segments[record.first_segment].name, item.reference, record.first_segment};
  WorkItem first = item;
  first.element = static_cast<Element*>(record.scope);
  first.segment = record.first_segment;
  continue_reference(first, context_->linker.resolve_first_segment(
                                LinkReporter{&binding, &forward_report}, {record.scope_kind, record.scope}, key));
}

void SemaWorker::Impl::resolve_segment(const WorkItem& item) {
  SysMLDocument& document = document_at(item.document);
  const auto& segments = document.parse_result()->segments;
  Binding binding{this, item.document};
  const SegmentKey key{segments.at(item.segment).name, item.reference, item.segment};
  continue_reference(item, context_->linker.resolve_next_segment(LinkReporter{&binding, &forward_report}, document,
                                                                  {item.element->kind(), item.element}, key));
}

std::optional<std::uint32_t> SemaWorker::Impl::slice_position(const Element& target, const WorkItem& item) {
  const BasicDocument* document = target.document_ptr();
  if (document == slice_[item.document].get()) return item.document;
  if (const auto it = document_index_.find(document); it != document_index_.end()) return it->second;
  if (is_placeholder(target)) return std::nullopt;
  SysMLDocument& own = document_at(item.document);
  const ReferenceSegment& segment = own.parse_result()->segments.at(item.segment);
  DiagnosticArgs args;
  if (const std::optional<CstNode> cst = from_raw_cst(segment.node)) args.segment = DocumentSegment::from_cst(*cst);
  args.code = std::string_view("internal-error");
  args.severity = DiagnosticSeverity::Error;
  static const StringID source("vorlan");
  args.source = source;
  const Element* shown = &target;
  if (in_kinds(class_kinds::OwningMembership, target)) {
    if (const Element* member = static_cast<const Membership&>(target).member_element()) shown = member;
  }
  const std::string path = fmt::format("{}", shown->path());
  const std::string url = shown->document_ptr() != nullptr ? std::string(shown->document_ptr()->url().buffer()) : "";
  context_->reporter(item.document, std::move(args),
                     "Reference was resolved to an incomplete element that is not a part of this AstWorker - {} in {}",
                     fmt::make_format_args(path, url));
  return std::nullopt;
}

void SemaWorker::Impl::continue_reference(const WorkItem& item, std::optional<TypedNode> found) {
  if (!found) return;
  SysMLDocument& document = document_at(item.document);
  const ReferenceRecord& record = document.parse_result()->references.at(item.reference);
  const bool last = item.segment + 1 == record.end_segment;
  auto* node = static_cast<Element*>(found->node);
  if (!last) {
    push(WorkItem{Task::ResolveSegment, node, item.document, 0, false, item.wait, item.reference, item.segment + 1});
  }
  // The target whose state decides: an owning membership's member; an
  // alias's member only once the alias itself is resolved.
  Element* target = node;
  Element* member = nullptr;
  if (in_kinds(class_kinds::Membership, *node)) {
    member = static_cast<Membership&>(*node).member_element_mut();
    const bool alias = node->type_id() == Types::Membership;
    if (member != nullptr && (!alias || node->sema_state() >= state_of(SemaState::resolved))) target = member;
  }
  const std::uint8_t state = is_placeholder(*target) ? state_of(SemaState::none) : target->sema_state();
  bool apply = last;
  if (state != state_of(SemaState::resolved) && state != state_of(SemaState::cached)) {
    const std::optional<std::uint32_t> position = slice_position(*target, item);
    if (state == state_of(SemaState::none) && position) {
      const Element& holder = static_cast<const Element&>(*record.scope);
      const Types holder_kind = holder.type_id();
      const bool recursive_import =
          in_kinds(class_kinds::Import, holder) && static_cast<const Import&>(holder).is_recursive();
      const bool alias_in_invocation = holder_kind == Types::Membership && holder.parent_element() != nullptr &&
                                       is_invocation_like(holder.parent_element()->type_id());
      const bool no_wait = last && item.wait == 0 && !is_must_wait_holder(holder_kind) && !recursive_import &&
                           !alias_in_invocation;
      if (!no_wait) {
        if (apply && node->type_id() == Types::Membership) {
          push(WorkItem{Task::ApplyReference, node, item.document, 0, false, 0, item.reference, item.segment});
          apply = false;
        }
        const Element& scope = *item.element;
        const bool import_scope = in_kinds(class_kinds::Import, scope);
        const std::uint8_t mode = item.wait;
        const bool cross = !import_scope;
        if (member != nullptr && !is_placeholder(*member) && member->sema_state() == state_of(SemaState::none)) {
          if (const auto it = document_index_.find(member->document_ptr()); it != document_index_.end()) {
            enqueue_with_owners(member, it->second, mode, cross);
          }
        }
        enqueue_with_owners(node, *position, mode, cross);
      }
    }
  }
  if (apply) apply_reference(WorkItem{Task::ApplyReference, node, item.document, 0, false, 0, item.reference, item.segment});
}

void SemaWorker::Impl::apply_reference(const WorkItem& item) {
  SysMLDocument& document = document_at(item.document);
  const ReferenceRecord& record = document.parse_result()->references.at(item.reference);
  Binding binding{this, item.document};
  BasicAstNode* applied =
      context_->linker.resolve_target(LinkReporter{&binding, &forward_report}, document,
                                      {record.scope_kind, record.scope}, {item.element->kind(), item.element},
                                      {record.kind, ReferenceID{item.reference}}, item.reference);
  auto& holder = static_cast<Element&>(*record.scope);
  if (applied != nullptr && holder.type_id() == Types::Redefinition) {
    register_redefinition(static_cast<Relationship&>(holder));
  } else if (applied != nullptr && holder.type_id() == Types::FeatureChaining) {
    // A chain written in a redefinition (`:>> b.c`): the redefinition is
    // registered once the chain's last feature is known (earlier calls find
    // it unresolved and add nothing; repeated ones add nothing twice).
    const Element* chain = holder.parent_element();
    Element* redefinition = chain != nullptr ? chain->parent_element() : nullptr;
    if (redefinition != nullptr && redefinition->type_id() == Types::Redefinition) {
      register_redefinition(static_cast<Relationship&>(*redefinition));
    }
  }
}

// ---------------------------------------------------------------------------

SemaWorker::SemaWorker() : impl_(std::make_unique<Impl>()) {}
SemaWorker::SemaWorker(SemaWorker&&) noexcept = default;
SemaWorker& SemaWorker::operator=(SemaWorker&&) noexcept = default;
SemaWorker::~SemaWorker() = default;

void SemaWorker::run(const SemaContext& context, std::span<const Ref<SysMLDocument>> documents,
                     std::stop_token token) {
  impl_->run(context, documents, std::move(token));
}

void SemaWorker::set_resolve_hook(ResolveHook hook) { impl_->hook = std::move(hook); }

}  // namespace vorlan::sysml
