#include "sysml.serde/serializer.hpp"

#include <algorithm>
#include <utility>

#include "core/contract.hpp"
#include "core/json_escape.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/kinds.hpp"
#include "sysml.model/paths.hpp"
#include "sysml.model/types/element.hpp"
#include "sysml.serde/collectors.hpp"
#include "sysml.serde/writer_steps.hpp"

namespace vorlan::sysml::serde {
namespace {

constexpr int severity_error = 1;
constexpr int severity_warning = 2;

// The catalogue keys the spine writes.
struct SpineKeys {
  const AttributeKey* element_id;
  const AttributeKey* qualified_name;
  const AttributeKey* is_implied_included;
  const AttributeKey* declared_name;
  const AttributeKey* name;
  const AttributeKey* declared_short_name;
  const AttributeKey* short_name;
  const AttributeKey* is_library_element;
  const AttributeKey* owner;
  const AttributeKey* owning_membership;
  const AttributeKey* owning_namespace;
  const AttributeKey* owning_relationship;
  const AttributeKey* alias_ids;
  const AttributeKey* owned_relationship;
  const AttributeKey* owned_related_element;
  const AttributeKey* documentation;
  const AttributeKey* owned_annotation;
  const AttributeKey* owned_element;
  const AttributeKey* textual_representation;
};

const AttributeKey* find_key(Types owner, std::string_view standard_name) noexcept {
  for (const AttributeKey& key : attribute_keys()) {
    if (key.owner == owner && key.standard_name == standard_name) return &key;
  }
  VORLAN_PRECONDITION_MSG(false, "a key of Element's or Relationship's groups is missing from the catalogue");
  return nullptr;
}

const SpineKeys& spine_keys() noexcept {
  static const SpineKeys keys{
      find_key(Types::Element, "elementId"),          find_key(Types::Element, "qualifiedName"),
      find_key(Types::Element, "isImpliedIncluded"),  find_key(Types::Element, "declaredName"),
      find_key(Types::Element, "name"),               find_key(Types::Element, "declaredShortName"),
      find_key(Types::Element, "shortName"),          find_key(Types::Element, "isLibraryElement"),
      find_key(Types::Element, "owner"),              find_key(Types::Element, "owningMembership"),
      find_key(Types::Element, "owningNamespace"),    find_key(Types::Element, "owningRelationship"),
      find_key(Types::Element, "aliasIds"),           find_key(Types::Element, "ownedRelationship"),
      find_key(Types::Relationship, "ownedRelatedElement"),
      find_key(Types::Element, "documentation"),      find_key(Types::Element, "ownedAnnotation"),
      find_key(Types::Element, "ownedElement"),       find_key(Types::Element, "textualRepresentation"),
  };
  return keys;
}

// Whether the text needs U+FFFD somewhere: ASCII is skipped a block at a time.
bool has_ill_formed_utf8(std::string_view text) noexcept {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end) {
    p = vorlan::detail::skip_plain(p, end);
    if (p == end) return false;
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    constexpr char32_t ill_formed = 0x110000;
    char32_t code_point = 0;
    p = vorlan::detail::decode_utf8(p, end, code_point, ill_formed);
    if (code_point == ill_formed) return true;
  }
  return false;
}

// Collects the children of one element's visit: every child with
// include_implied, else every child but implied ones.
class ChildCollector final : public AstNodeVisitor<Element> {
 public:
  ChildCollector(std::pmr::vector<const Element*>& out, bool include_implied) noexcept
      : out_(out), include_implied_(include_implied) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (const Element* node : nodes) {
      if (node == nullptr) continue;
      if (!include_implied_ && node->is_implied()) continue;
      out_.push_back(node);
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  std::pmr::vector<const Element*>& out_;
  bool include_implied_;
};

// Pushes the children of a relationship that are no annotations (its owned
// related elements), implied ones only with include_implied.
class OwnedRelatedCollector final : public AstNodeVisitor<Element> {
 public:
  OwnedRelatedCollector(ScratchList& out, bool include_implied) noexcept
      : out_(out), include_implied_(include_implied) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (const Element* node : nodes) {
      if (node == nullptr || node->type_id() == Types::Annotation) continue;
      if (!include_implied_ && node->is_implied()) continue;
      out_.push(*node);
    }
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  ScratchList& out_;
  bool include_implied_;
};

}  // namespace

// -- SerializerState ----------------------------------------------------------

SerializerState::SerializerState() = default;
SerializerState::~SerializerState() = default;

const detail::Id& SerializerState::element_entry(const Element& element) {
  auto [it, inserted] = ids.try_emplace(&element);
  if (inserted) it->second = detail::Id{element.element_id(), false, false};
  return it->second;
}

void SerializerState::reset_run() noexcept {
  stack.clear();
  scratch.clear();
  scratch_texts.clear();
  queue.clear();
  children.clear();
  name_buffer.clear();
  ids.clear();
}

// -- Accepter: the run ----------------------------------------------------------

std::string Accepter::serialize(const Element& root) {
  struct Cleanup {
    SerializerState& state;
    ~Cleanup() { state.reset_run(); }
  } cleanup{state_};
  state_.reset_run();
  state_.error = false;

  // Ids of the whole subtree in one walk; implied children are skipped but
  // counted, so the ids do not depend on the options.
  state_.walker.walk(
      root,
      [this](const Element& element, const PathVisit& visit) {
        const UUID stored = element.stored_element_id();
        const UUID id = stored.is_nil() ? visit.element_id() : stored;
        state_.ids.try_emplace(&element, detail::Id{id, visit.names_only, true});
        return true;
      },
      options_.include_implied);

  const BasicDocument* const document = root.document_ptr();
  state_.stack.push_back(TraversalEntry{std::string_view(), &root, false});
  writer_->do_start(document, LibraryVersion{});
  try {
    while (!state_.stack.empty()) {
      TraversalEntry& top = state_.stack.back();
      if (top.begun) {
        const TraversalEntry done = top;
        writer_->do_end_element(done.role, *done.element);
        state_.stack.pop_back();
        continue;
      }
      const Element& element = *top.element;
      write_header(top);
      collect_children(element);
      write_attributes(element);
      schedule_children();
    }
  } catch (const SerializationError& error) {
    return error.what();
  }
  writer_->do_finish(document);
  return state_.error ? std::string(serialization_errors_text) : std::string();
}

void Accepter::collect_children(const Element& element) {
  state_.children.clear();
  ChildCollector collector(state_.children, options_.include_implied);
  (void)element.do_visit(static_cast<AstNodeVisitor<Element>&>(collector));
}

void Accepter::schedule_children() {
  const auto& keys = spine_keys();
  const std::string_view relationship_role = key_text(*keys.owned_relationship);
  const std::string_view element_role = options_.use_standard_names ? std::string_view("ownedElement")
                                                                    : std::string_view("owned_elements");
  // Last child pushed first, so the first child is on top.
  for (auto it = state_.children.rbegin(); it != state_.children.rend(); ++it) {
    const Element* child = *it;
    const bool is_relationship = class_kinds::Relationship.contains(child->type_id());
    state_.stack.push_back(TraversalEntry{is_relationship ? relationship_role : element_role, child, false});
  }
  state_.children.clear();
}

// -- Errors --------------------------------------------------------------------------

void Accepter::report_error(const Element& element, std::string_view format, fmt::format_args args) {
  if (sink_) sink_(element, severity_error, format, args);
  switch (options_.fail_action) {
    case FailAction::Fail: {
      fmt::memory_buffer message;
      fmt::vformat_to(std::back_inserter(message), format, args);
      const UUID id = state_.element_entry(element).id;
      throw SerializationError(
          serialization_message(element, severity_error, std::string_view(message.data(), message.size()), &id));
    }
    case FailAction::Diagnose:
      if (!state_.error) writer_ = &shared_null_writer();
      state_.error = true;
      return;
    case FailAction::Ignore:
    default:
      state_.error = true;
      return;
  }
}

void Accepter::report_warning(const Element& element, std::string_view format, fmt::format_args args) {
  if (sink_) sink_(element, severity_warning, format, args);
}

// -- The shared writers ----------------------------------------------------------

bool Accepter::should_write(const AttributeKey& key, bool redefined) const noexcept {
  if (!key.always_set) return true;
  if (key.derived && !options_.include_derived) return false;
  return !redefined || options_.include_redefined;
}

void Accepter::write_boolean(const AttributeKey& key, bool value) {
  state_.queue.push_back(PendingAttribute::boolean(key_text(key), value));
}

void Accepter::write_reference(const AttributeKey& key, const Element& target) {
  const bool owned = key.owned || (target.parent_element() != nullptr && target.parent_element() == state_.current());
  state_.queue.push_back(PendingAttribute::reference(key_text(key), target, owned));
}

void Accepter::write_optional_reference(const Element& element, const AttributeKey& key, const Element* target) {
  if (target != nullptr) {
    write_reference(key, *target);
  } else {
    write_absent(element, key);
  }
}

void Accepter::write_optional_string(const Element& element, const AttributeKey& key, std::optional<StringID> text) {
  if (!text) {
    write_absent(element, key);
    return;
  }
  // The queued view stays valid: the element keeps its interned names alive
  // until the flush, which happens within this element's writer.
  const std::string_view view = text->view();
  if (has_ill_formed_utf8(view)) {
    const std::string_view kind = type_name(element.type_id());
    const std::string_view chosen = key_text(key);
    report_warning(element, "Attribute '{}::{}' holds ill-formed UTF-8, written with U+FFFD in its place",
                   fmt::make_format_args(kind, chosen));
  }
  state_.queue.push_back(PendingAttribute::string(key_text(key), view));
}

void Accepter::write_identifier(const AttributeKey& key, const Element* related) {
  if (related == nullptr) return;
  state_.queue.push_back(PendingAttribute::identifier(key_text(key), state_.element_entry(*related).id));
}

void Accepter::write_absent(const Element& element, const AttributeKey& key) {
  if (absence_is_error(key)) {
    const std::string_view kind = type_name(element.type_id());
    const std::string_view chosen = key_text(key);
    report_error(element, "Attribute '{}::{}' cannot be null or empty", fmt::make_format_args(kind, chosen));
  }
  if (options_.include_optional) state_.queue.push_back(PendingAttribute::null(key_text(key)));
}

void Accepter::flush_attributes() {
  writer_->do_write_list(std::span<const PendingAttribute>(state_.queue.data(), state_.queue.size()), state_);
}

void Accepter::write_reference_list(const Element& element, const AttributeKey& key,
                                    std::span<const Element* const> elements) {
  if (elements.empty()) {
    if (absence_is_error(key)) {
      const std::string_view kind = type_name(element.type_id());
      const std::string_view chosen = key_text(key);
      report_error(element, "Attribute '{}::{}' cannot be null or empty", fmt::make_format_args(kind, chosen));
    }
    if (!options_.include_optional) return;
  }
  if (key.owned) {
    writer_->do_write_owned_references(key_text(key), elements, state_);
  } else {
    writer_->do_write_references(key_text(key), elements, state_);
  }
}

// -- Header and Element's groups ------------------------------------------------------

void Accepter::write_header(TraversalEntry& entry) {
  const auto& keys = spine_keys();
  const Element& element = *entry.element;
  state_.queue.clear();
  state_.name_buffer.clear();
  writer_->do_begin_element(entry.role, element, state_);
  entry.begun = true;

  state_.queue.push_back(PendingAttribute::identifier(key_text(*keys.element_id), state_.element_entry(element).id));
  if (options_.include_derived) {
    // The written value is always the accessor's. A precomputed path with a
    // position step proves it absent: below the highest unnamed step a path
    // continues with positions, and an unnamed step has no qualified name.
    const detail::Id& entry_id = state_.element_entry(element);
    const bool proven_absent = entry_id.precomputed && !entry_id.names_only;
    if (const std::optional<QualifiedName> name =
            proven_absent ? std::optional<QualifiedName>() : element.qualified_name()) {
      fmt::format_to(std::back_inserter(state_.name_buffer), "{}", *name);
      const std::string_view text(state_.name_buffer.data(), state_.name_buffer.size());
      state_.queue.push_back(PendingAttribute::string(key_text(*keys.qualified_name), text));
    } else {
      state_.queue.push_back(PendingAttribute::null(key_text(*keys.qualified_name)));
    }
  }
  const bool implied_included = options_.include_implied && element.is_implied_included();
  if (implied_included || options_.include_default) write_boolean(*keys.is_implied_included, implied_included);

  const std::optional<StringID> declared_name = element.declared_name();
  write_optional_string(element, *keys.declared_name, declared_name);
  const std::optional<StringID> name = element.name();
  if (options_.include_derived || name != declared_name) write_optional_string(element, *keys.name, name);
  const std::optional<StringID> declared_short_name = element.declared_short_name();
  write_optional_string(element, *keys.declared_short_name, declared_short_name);
  const std::optional<StringID> short_name = element.short_name();
  if (options_.include_derived || short_name != declared_short_name) {
    write_optional_string(element, *keys.short_name, short_name);
  }
}

void Accepter::write_attributes(const Element& element) {
  const bool written = generated::write_kind(*this, element);
  VORLAN_PRECONDITION_FMT(written, "No JSON writer for kind {} ({})", static_cast<unsigned>(element.type_id()),
                          type_name(element.type_id()));
}

// -- Steps of the generated writers ------------------------------------------------

namespace generated {

void step_alias_ids(Accepter& a, const Element& /*e*/, const AttributeKey& key) {
  // The model keeps no alias ids yet: the list is always empty, written only
  // with include_optional and never an error.
  if (a.options().include_optional) a.writer().do_write_names(a.key_text(key), std::span<const StringID>());
}

namespace {
// Whether a scheduled child of `e` is listed under "ownedRelationship": every
// child, except that a relationship keeps only its annotations there.
bool listed_as_owned_relationship(const Element& e, const Element& child) noexcept {
  return !class_kinds::Relationship.contains(e.type_id()) || child.type_id() == Types::Annotation;
}
}  // namespace

void step_owned_relationship(Accepter& a, const Element& e, const AttributeKey& key) {
  ScratchList relationships(a);
  for (const Element* child : a.state().children) {
    if (listed_as_owned_relationship(e, *child)) relationships.push(*child);
  }
  a.write_reference_list(e, key, relationships.elements());
}

void step_owned_element(Accepter& a, const Element& e, const AttributeKey& key) {
  ScratchList owned(a);
  OwnedRelatedCollector collector(owned, a.options().include_implied);
  for (const Element* child : a.state().children) {
    if (!listed_as_owned_relationship(e, *child)) continue;
    collector.reset_state();
    (void)child->do_visit(static_cast<AstNodeVisitor<Element>&>(collector));
  }
  a.write_reference_list(e, key, owned.elements());
}

void step_owned_related_element(Accepter& a, const Element& e, const AttributeKey& key) {
  ScratchList children(a);
  for (const Element* child : a.state().children) {
    if (child->type_id() != Types::Annotation) children.push(*child);
  }
  a.write_reference_list(e, key, children.elements());
}

void step_all_types(Accepter& a, const Element& e, const AttributeKey& key) {
  ScratchList scratch(a);
  push_types(scratch, e, KindSet::all(), a.options().include_implied);
  a.write_reference_list(e, key, scratch.elements());
}

template <int Position>
void step_flow_end_feature(Accepter& a, const Element& e, const AttributeKey& key) {
  // The flow's ends as the model's query takes them, kept in a buffer the
  // thread reuses (the number of ends of any flow is small).
  thread_local std::vector<const Feature*> ends;
  ends.clear();
  const Feature* found = nullptr;
  if (e.is<ConnectorMixin>() && e.is<FlowMixin>()) {
    auto walk = ConnectorMixin::connector_ends(e);
    walk.include_implied = true;
    for_each(walk, [](const FeatureMembership&, const Feature& end) { ends.push_back(&end); });
    const std::span<const Feature* const> view(ends.data(), ends.size());
    found = Position == 0 ? FlowMixin::source_output_feature(e, view) : FlowMixin::target_input_feature(e, view);
  }
  ends.clear();
  a.write_optional_reference(e, key, found != nullptr ? &reinterpret_cast<const Element&>(*found) : nullptr);
}
template void step_flow_end_feature<0>(Accepter&, const Element&, const AttributeKey&);
template void step_flow_end_feature<1>(Accepter&, const Element&, const AttributeKey&);

void step_association_source(Accepter& a, const Element& e, const AttributeKey& key) {
  ScratchList scratch(a);
  if (e.is<AssociationMixin>()) {
    auto ends = AssociationMixin::related_elements(e);
    ends.include_implied = a.options().include_implied;
    bool first = true;
    for_each(ends, [&](const FeatureMembership&, const Feature& end) {
      if (first) scratch.push(reinterpret_cast<const Element&>(end));
      first = false;
    });
  }
  a.write_reference_list(e, key, scratch.elements());
}

void step_filter_conditions(Accepter& a, const Element& e, const AttributeKey& key) {
  thread_local std::vector<Element*> conditions;
  conditions.clear();
  if (e.is<Namespace>()) e.cast<Namespace>()->append_filter_conditions(conditions, false);
  ScratchList scratch(a);
  for (const Element* condition : conditions) {
    if (condition != nullptr) scratch.push(*condition);
  }
  conditions.clear();
  a.write_reference_list(e, key, scratch.elements());
}

void put_no_json_value(Accepter& a, const Element& e, const AttributeKey& key) {
  const std::string_view kind = type_name(e.type_id());
  const std::string_view chosen = a.key_text(key);
  a.report_error(e, "Attribute '{}::{}' has no JSON value", fmt::make_format_args(kind, chosen));
  a.state().queue.push_back(PendingAttribute::null(a.key_text(key)));
}

void put_text(Accepter& a, const Element& e, const AttributeKey& key, std::optional<std::string_view> text) {
  if (!text) {
    a.write_absent(e, key);
    return;
  }
  a.state().queue.push_back(PendingAttribute::string(a.key_text(key), *text));
}

}  // namespace generated

// -- Serializer ------------------------------------------------------------------------

Serializer::Serializer() : state_(std::make_unique<SerializerState>()) {}
Serializer::~Serializer() = default;

std::string Serializer::accept(const Element& root, Writer& writer, const SerializationOptions& options,
                               DiagnosticSink sink) {
  Accepter accepter(*state_, writer, options, sink);
  return accepter.serialize(root);
}

std::string serialize(const Element& root, Writer& writer, const SerializationOptions& options, DiagnosticSink sink) {
  Serializer serializer;
  return serializer.accept(root, writer, options, sink);
}

}  // namespace vorlan::sysml::serde
