#include "viz/construction.hpp"

#include <array>
#include <stdexcept>
#include <string_view>

#include "basic_parser/documents/text_document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/traits.hpp"
#include "sysml.model/types/connector.hpp"
#include "sysml.model/types/dependency.hpp"
#include "sysml.model/types/feature.hpp"
#include "sysml.model/types/membership.hpp"
#include "sysml.model/types/mixins.hpp"
#include "sysml.model/types/relationship.hpp"
#include "sysml.model/types/type.hpp"
#include "sysml.model/visit.hpp"
#include "viz/attributes.hpp"
#include "viz/kinds.hpp"

namespace vorlan::sysml::viz {

TransformationContext::TransformationContext()
    : elements(&pool), pending(&pool), parents(&pool), walk(&pool) {}

TransformationContext::~TransformationContext() = default;

void TransformationContext::reset() noexcept {
  elements.clear();
  pending.clear();
  parents.clear();
  walk.clear();
}

namespace {

using vorlan::viz::BinaryEdge;
using vorlan::viz::Children;
using vorlan::viz::Identifier;
using vorlan::viz::Storage;

/// What the walk does with an element of a kind.
enum class Rule : std::uint8_t {
  Nothing,
  ElementNode,
  TextNote,
  CodeNote,
  MetadataNote,
  RelationshipEdge,
  AssociationEdge,
  ConnectorEdge,
  FlowEdge,
  WalkMember,
  TypedNode,
};

constexpr std::array<Rule, 256> make_rules() {
  std::array<Rule, 256> rules{};
  for (std::size_t k = 0; k < kind_count; ++k) {
    const auto kind = static_cast<Types>(k);
    Rule rule = Rule::Nothing;
    if (kind_sets::viz_namespace_node.contains(kind)) {
      rule = Rule::ElementNode;
    } else if (kind == Types::Comment || kind == Types::Documentation) {
      rule = Rule::TextNote;
    } else if (kind == Types::TextualRepresentation) {
      rule = Rule::CodeNote;
    } else if (kind == Types::MetadataFeature || kind == Types::MetadataUsage) {
      rule = Rule::MetadataNote;
    } else if (kind_sets::viz_relationship_edge.contains(kind)) {
      rule = Rule::RelationshipEdge;
    } else if (kind_sets::viz_association_edge.contains(kind)) {
      rule = Rule::AssociationEdge;
    } else if (kind_sets::viz_connector_edge.contains(kind)) {
      rule = Rule::ConnectorEdge;
    } else if (kind == Types::FlowUsage) {
      rule = Rule::FlowEdge;
    } else if (kinds::owning_memberships.contains(kind)) {
      rule = Rule::WalkMember;
    } else if (kind_sets::viz_typed_node.contains(kind)) {
      rule = Rule::TypedNode;
    }
    rules[k] = rule;
  }
  return rules;
}
constexpr std::array<Rule, 256> rules = make_rules();

/// The ends an association or connector edge is drawn between.
struct TypeEdgeEnds {
  const Element* source = nullptr;
  boost::container::small_vector<PendingEnd, 1> targets;
};

/// The element whose node an end stands for.
const Element* resolve_end(const Element* x) noexcept {
  if (x == nullptr) return nullptr;
  const Types kind = x->type_id();
  if (class_kinds::Membership.contains(kind)) {
    const Element* member = static_cast<const Membership*>(x)->member_element();
    return member != nullptr ? member : x;
  }
  if (class_kinds::Feature.contains(kind)) {
    const Element* owning = x->owning_relationship();
    if (owning != nullptr && kinds::owning_memberships.contains(owning->type_id())) return x;
    return &static_cast<const Feature*>(x)->feature_target();
  }
  return x;
}

/// The target of the first heritage row whose target is a feature (for a
/// connector end, the feature it connects).
const Element* first_feature_heritage(const Element& element) noexcept {
  if (!class_kinds::Type.contains(element.type_id())) return nullptr;
  const auto& heritage = static_cast<const Type&>(element).heritage_list();
  const auto kinds = heritage.element_kinds();
  const auto targets = heritage.elements();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i] != nullptr && class_kinds::Feature.contains(kinds[i])) return targets[i];
  }
  return nullptr;
}

/// The target of the first heritage row of the relationship kind, else the
/// element itself.
const Element* through_heritage(const Element* element, Types relationship) noexcept {
  if (element == nullptr || !class_kinds::Type.contains(element->type_id())) return element;
  const auto& heritage = static_cast<const Type*>(element)->heritage_list();
  const auto kinds = heritage.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == relationship) return heritage.elements()[i] != nullptr ? heritage.elements()[i] : element;
  }
  return element;
}

std::optional<TypeEdgeEnds> association_ends(const Element& element) {
  TypeEdgeEnds ends;
  bool first = true;
  for_each_element(AssociationMixin::association_ends(element), [&](const Feature& end) {
    if (first) {
      ends.source = &end;
      first = false;
    } else {
      ends.targets.emplace_back(resolve_end(&end));
    }
  });
  if (ends.source == nullptr || ends.targets.empty()) return std::nullopt;
  return ends;
}

std::optional<TypeEdgeEnds> connector_ends(const Element& element) {
  TypeEdgeEnds ends;
  for_each_element(ConnectorMixin::related_features(element), [&](const Feature& end) {
    const Element* referenced = first_feature_heritage(end);
    if (referenced == nullptr) return;
    if (ends.source == nullptr) {
      ends.source = referenced;
    } else {
      ends.targets.emplace_back(resolve_end(referenced));
    }
  });
  if (ends.source == nullptr || ends.targets.empty()) return std::nullopt;
  return ends;
}

std::optional<TypeEdgeEnds> flow_ends(const Element& element) {
  const Element* source = nullptr;
  const Element* target = nullptr;
  if (declares_ends(element)) {
    const auto declared = ConnectorMixin::ends(element).elements();
    source = through_heritage(declared.empty() ? nullptr : declared[0], Types::ReferenceSubsetting);
    target = through_heritage(declared.size() < 2 ? nullptr : declared[1], Types::ReferenceSubsetting);
  } else {
    source = through_heritage(FlowMixin::source_output_feature(element, {}), Types::Redefinition);
    target = through_heritage(FlowMixin::target_input_feature(element, {}), Types::Redefinition);
  }
  if (source != nullptr && target != nullptr) {
    TypeEdgeEnds ends;
    ends.source = source;
    ends.targets.emplace_back(resolve_end(target));
    return ends;
  }
  return connector_ends(element);
}

/// The children of an element, in source order: what `do_visit` presents,
/// prefix memberships left out (their metadata is drawn as prefixes).
class ChildCollector final : public AstNodeVisitor<Element> {
 public:
  ChildCollector(std::pmr::vector<const Element*>& out, const GenericRelatedElements* prefixes) noexcept
      : out_(&out), prefixes_(prefixes) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (const Element* node : nodes) add(node);
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  void add(const Element* node) {
    if (node == nullptr) return;
    if (prefixes_ != nullptr) {
      for (const Element* prefix : prefixes_->relationships()) {
        if (prefix == node) return;
      }
    }
    out_->push_back(node);
  }
  std::pmr::vector<const Element*>* out_;
  const GenericRelatedElements* prefixes_;
};

struct Entered {
  std::optional<Node> node;
  bool descend = false;
};

class Transform {
 public:
  Transform(Graph& graph, TransformationContext& context, const TransformOptions& options,
            ModelPrinterContext& printer)
      : graph_(graph),
        ctx_(context),
        options_(options),
        printer_(printer),
        node_ids_(graph.nodes().storage<Identifier>()),
        node_short_(options.short_names ? &graph.nodes().storage<ShortIdentifier>() : nullptr),
        node_attributes_(graph.nodes().storage<NodeAttributes>()),
        node_prefixes_(options.prefixes ? &graph.nodes().storage<Prefixes>() : nullptr),
        node_decls_(options.type_declarations ? &graph.nodes().storage<TypeDecl>() : nullptr),
        node_sources_(graph.nodes().storage<SourceElement>()),
        edge_ids_(graph.edges().storage<Identifier>()),
        edge_short_(options.short_names ? &graph.edges().storage<ShortIdentifier>() : nullptr),
        edge_attributes_(graph.edges().storage<EdgeAttributes>()),
        edge_prefixes_(options.prefixes ? &graph.edges().storage<Prefixes>() : nullptr),
        edge_decls_(options.type_declarations ? &graph.edges().storage<TypeDecl>() : nullptr),
        edge_sources_(graph.edges().storage<SourceElement>()),
        notes_(graph.nodes().storage<Note>()) {}

  /// Walks the subtree below s on the context's stacks.
  void walk_subtree(const Element& s) {
    const Entered first = enter_element(s);
    if (!first.descend) return;
    const std::size_t base = ctx_.walk.size();
    push_frame(s, first);
    while (ctx_.walk.size() > base) {
      auto& top = ctx_.walk.back();
      if (top.next == top.children.size()) {
        if (pushed_.back()) ctx_.parents.pop_back();
        pushed_.pop_back();
        ctx_.walk.pop_back();
        continue;
      }
      const Element* child = top.children[top.next++];
      const Entered entered = enter_element(*child);
      if (entered.descend) push_frame(*child, entered);
    }
  }

 private:
  void push_frame(const Element& element, const Entered& entered) {
    // The parent stack gets the new node, or its current top once more, so
    // that the frame pops exactly what it pushed.
    bool pushed = false;
    if (entered.node) {
      ctx_.parents.push_back(*entered.node);
      pushed = true;
    } else if (!ctx_.parents.empty()) {
      ctx_.parents.push_back(ctx_.parents.back());
      pushed = true;
    }
    pushed_.push_back(pushed);
    ctx_.walk.push_back(TransformationContext::WalkFrame{&element, std::pmr::vector<const Element*>(&ctx_.pool), 0});
    collect_children(element, ctx_.walk.back().children);
  }

  void collect_children(const Element& element, std::pmr::vector<const Element*>& out) {
    const Types kind = element.type_id();
    if (class_kinds::Namespace.contains(kind)) {
      ChildCollector collector(out, &static_cast<const Namespace&>(element).prefixes_list());
      (void)element.do_visit(static_cast<AstNodeVisitor<Element>&>(collector));
    } else if (kinds::owning_memberships.contains(kind)) {
      if (const Element* member = static_cast<const OwningMembership&>(element).owned_member_element()) {
        out.push_back(member);
      }
    }
  }

  Entered enter_element(const Element& e) {
    const auto kind = static_cast<std::size_t>(e.type_id());
    Entered entered;
    switch (rules[kind]) {
      case Rule::ElementNode:
        entered = {make_element_node(e, true), true};
        break;
      case Rule::TextNote:
        entered = {make_annotating_node(e, Rule::TextNote), false};
        break;
      case Rule::CodeNote:
        entered = {make_annotating_node(e, Rule::CodeNote), false};
        break;
      case Rule::MetadataNote:
        entered = {make_annotating_node(e, Rule::MetadataNote), false};
        break;
      case Rule::RelationshipEdge:
        make_relationship_edge(e);
        break;
      case Rule::AssociationEdge:
        entered = make_typed_edge(e, association_ends(e));
        break;
      case Rule::ConnectorEdge:
        entered = make_typed_edge(e, connector_ends(e));
        break;
      case Rule::FlowEdge:
        entered = make_typed_edge(e, flow_ends(e));
        break;
      case Rule::WalkMember:
        entered.descend = true;
        break;
      case Rule::TypedNode:
        entered = {make_typed_node(e), true};
        break;
      case Rule::Nothing:
        break;
    }
    if (entered.node && !ctx_.parents.empty()) (void)graph_.add_child(ctx_.parents.back(), *entered.node);
    return entered;
  }

  void attach_names(const Element& e, Node n) {
    if (auto name = e.declared_name(); name && !name->view().empty()) node_ids_.emplace(n, Identifier{std::move(*name)});
    if (node_short_ != nullptr) {
      if (auto name = e.declared_short_name(); name && !name->view().empty()) {
        node_short_->emplace(n, ShortIdentifier{std::move(*name)});
      }
    }
  }
  void attach_names(const Element& e, Edge x) {
    if (auto name = e.declared_name(); name && !name->view().empty()) edge_ids_.emplace(x, Identifier{std::move(*name)});
    if (edge_short_ != nullptr) {
      if (auto name = e.declared_short_name(); name && !name->view().empty()) {
        edge_short_->emplace(x, ShortIdentifier{std::move(*name)});
      }
    }
  }

  /// Map entry, names, source element and attributes of a node made for e.
  void describe_node(const Element& e, Node n) {
    (void)ctx_.elements.try_emplace(&e, n);
    attach_names(e, n);
    node_sources_.emplace(n, SourceElement{&e, e.document()});
    node_attributes_.emplace(n, node_attributes(e));
  }

  template <typename E>
  void attach_prefixes(const Element& e, E entity, Storage<E, Prefixes>* storage) {
    if (storage == nullptr) return;
    Prefixes prefixes = metadata_prefixes(e, std::pmr::new_delete_resource());
    if (!prefixes.names.empty()) storage->emplace(entity, std::move(prefixes));
  }
  template <typename E>
  void attach_declaration(const Element& e, E entity, Storage<E, TypeDecl>* storage) {
    if (storage == nullptr) return;
    if (auto decl = type_declaration(e, printer_)) storage->emplace(entity, *decl);
  }

  Node make_element_node(const Element& e, bool prefixes) {
    const Node n = graph_.nodes().create();
    describe_node(e, n);
    if (prefixes) attach_prefixes(e, n, node_prefixes_);
    return n;
  }

  Node make_typed_node(const Element& e) {
    const Node n = make_element_node(e, true);
    attach_declaration(e, n, node_decls_);
    if (options_.heritage_edges && class_kinds::Type.contains(e.type_id())) {
      const auto& heritage = static_cast<const Type&>(e).heritage_list();
      const auto relationships = heritage.relationships();
      const auto targets = heritage.elements();
      for (std::size_t i = 0; i < relationships.size(); ++i) {
        const Element* h = relationships[i];
        if (h == nullptr || targets[i] == nullptr) continue;
        if (h->is_implied() && !options_.implied_heritage) continue;
        PendingEdge& edge = record(edge_attributes(*h), h);
        edge.sources.emplace_back(n);
        edge.targets.emplace_back(resolve_end(targets[i]));
      }
    }
    return n;
  }

  Node make_annotating_node(const Element& e, Rule note) {
    const Node n = make_element_node(e, false);
    for (const Element* annotated : AnnotatingElementMixin::annotated_elements(e)) {
      if (annotated == nullptr) continue;
      PendingEdge& edge = record(annotation_edge, nullptr);
      edge.sources.emplace_back(n);
      edge.targets.emplace_back(annotated);
    }
    auto* resource = std::pmr::new_delete_resource();
    switch (note) {
      case Rule::TextNote:
        notes_.emplace(n, text_annotation_note(e, resource));
        break;
      case Rule::CodeNote:
        notes_.emplace(n, code_note(e, resource));
        break;
      default:
        notes_.emplace(n, make_metadata_note(e, printer_, resource));
        break;
    }
    return n;
  }

  void make_relationship_edge(const Element& r) {
    if (!class_kinds::Relationship.contains(r.type_id())) return;
    const auto& relationship = static_cast<const Relationship&>(r);
    const auto sources = relationship.sources();
    const auto targets = relationship.targets();
    if (sources.empty() || targets.empty()) return;
    PendingEdge& edge = record(edge_attributes(r), &r);
    const Edge x = edge.edge;
    if (sources.size() == 1 && targets.size() == 1) {
      edge.sources.emplace_back(resolve_end(sources[0]));
      edge.targets.emplace_back(resolve_end(targets[0]));
    } else {
      for (const Element* source : sources) {
        if (source != nullptr) edge.sources.emplace_back(source);
      }
      for (const Element* target : targets) {
        if (target != nullptr) edge.targets.emplace_back(target);
      }
    }
    (void)ctx_.elements.try_emplace(&r, x);
    attach_names(r, x);
    if (r.type_id() == Types::Dependency) attach_prefixes(r, x, edge_prefixes_);
  }

  Entered make_typed_edge(const Element& e, std::optional<TypeEdgeEnds> ends) {
    const bool feature = class_kinds::Feature.contains(e.type_id());
    const bool no_body = feature && static_cast<const Namespace&>(e).children_list().empty();
    std::optional<Node> n;
    if (!no_body) n = graph_.nodes().create();
    if (ends) {
      PendingEdge& edge = record(edge_attributes(e), &e);
      if (!n) {
        const Edge x = edge.edge;
        attach_names(e, x);
        (void)ctx_.elements.try_emplace(&e, x);
        attach_prefixes(e, x, edge_prefixes_);
        attach_declaration(e, x, edge_decls_);
      }
      // `record` may have moved the pending list: take the record again.
      PendingEdge& kept = ctx_.pending.back();
      kept.sources.emplace_back(resolve_end(ends->source));
      kept.targets = std::move(ends->targets);
      kept.elaboration = n;
    }
    if (n) {
      describe_node(e, *n);
      attach_prefixes(e, *n, node_prefixes_);
      attach_declaration(e, *n, node_decls_);
    }
    return {n, n.has_value()};
  }

  /// A new edge entity and its pending record.
  PendingEdge& record(EdgeAttributes attributes, const Element* element) {
    const Edge x = graph_.edges().create();
    PendingEdge& edge = ctx_.pending.emplace_back();
    edge.edge = x;
    edge.attributes = attributes;
    edge.element = element;
    return edge;
  }

  Graph& graph_;
  TransformationContext& ctx_;
  const TransformOptions& options_;
  ModelPrinterContext& printer_;
  Storage<Node, Identifier>& node_ids_;
  Storage<Node, ShortIdentifier>* node_short_;
  Storage<Node, NodeAttributes>& node_attributes_;
  Storage<Node, Prefixes>* node_prefixes_;
  Storage<Node, TypeDecl>* node_decls_;
  Storage<Node, SourceElement>& node_sources_;
  Storage<Edge, Identifier>& edge_ids_;
  Storage<Edge, ShortIdentifier>* edge_short_;
  Storage<Edge, EdgeAttributes>& edge_attributes_;
  Storage<Edge, Prefixes>* edge_prefixes_;
  Storage<Edge, TypeDecl>* edge_decls_;
  Storage<Edge, SourceElement>& edge_sources_;
  Storage<Node, Note>& notes_;
  /// Per walk frame: whether it pushed onto the parent stack.
  std::pmr::vector<bool> pushed_ = std::pmr::vector<bool>(std::pmr::polymorphic_allocator<bool>(&ctx_.pool));

  friend void resolve_pending(Graph&, TransformationContext&);
};

std::optional<Node> resolve(const TransformationContext& ctx, const PendingEnd& end) {
  if (const Node* node = std::get_if<Node>(&end)) return *node;
  const Element* element = std::get<const Element*>(end);
  const auto it = ctx.elements.find(element);
  if (it == ctx.elements.end()) return std::nullopt;
  if (const Node* node = std::get_if<Node>(&it->second)) return *node;
  return std::nullopt;
}

void resolve_pending(Graph& graph, TransformationContext& ctx) {
  auto& edges = graph.edges();
  auto& binary = edges.storage<BinaryEdge>();
  auto& nary = edges.storage<NaryEdge>();
  auto& attributes = edges.storage<EdgeAttributes>();
  auto& sources = edges.storage<SourceElement>();
  for (std::size_t i = ctx.pending.size(); i > 0; --i) {
    PendingEdge& record = ctx.pending[i - 1];
    bool kept = false;
    if (record.sources.size() == 1 && record.targets.size() == 1 && !record.elaboration) {
      const auto source = resolve(ctx, record.sources[0]);
      const auto target = resolve(ctx, record.targets[0]);
      if (source && target) {
        binary.emplace(record.edge, BinaryEdge{*source, *target});
        kept = true;
      }
    } else {
      NaryEdge ends;
      for (const PendingEnd& end : record.sources) {
        if (auto node = resolve(ctx, end)) ends.sources.push_back(*node);
      }
      for (const PendingEnd& end : record.targets) {
        if (auto node = resolve(ctx, end)) ends.targets.push_back(*node);
      }
      if (!ends.sources.empty() && !ends.targets.empty()) {
        if (record.elaboration || ends.sources.size() != 1 || ends.targets.size() != 1) {
          ends.elaboration = record.elaboration;
          nary.emplace(record.edge, std::move(ends));
        } else {
          binary.emplace(record.edge, BinaryEdge{ends.sources[0], ends.targets[0]});
        }
        kept = true;
      }
    }
    if (!kept) {
      edges.destroy(record.edge);
      continue;
    }
    attributes.emplace(record.edge, record.attributes);
    if (record.element != nullptr) sources.emplace(record.edge, SourceElement{record.element, record.element->document()});
  }
  ctx.pending.clear();
}

/// The walk between binding and unbinding, under the text document's lock.
void run_driver(Graph& graph, const Element& root, const TransformOptions& options, TransformationContext& ctx) {
  if (graph.label_printer().is_bound()) throw std::logic_error("Cannot bind printer to multiple contexts!");
  const BasicDocument* document = root.document_ptr();
  const shared_text_document_t text = document != nullptr ? document->text_document() : shared_text_document_t{};
  std::optional<SharedMutex<TextDocument, SharedMutexRef>::ReadGuard> lock;
  std::string_view source;
  if (text) {
    lock.emplace(text->lock_shared());
    source = (*lock)->text();
  }
  // Declarations are printed in the language of the root's document: a
  // SysML printer refuses KerML-only constructs.
  const bool kerml = document != nullptr && document->language() == kerml_language_id();
  graph.label_printer().set_mode(kerml ? PrintMode::KerML : PrintMode::SysML);
  ModelPrinterContext printer = graph.label_printer().bind(graph.label_document(), source);
  Transform transform(graph, ctx, options, printer);
  const bool document_root = document != nullptr && document->root_node_ptr() == &root;
  if (document_root && class_kinds::Namespace.contains(root.type_id())) {
    const auto& rows = static_cast<const Namespace&>(root).children_list();
    const auto kinds = rows.relationship_kinds();
    const auto relationships = rows.relationships();
    for (std::size_t i = 0; i < relationships.size(); ++i) {
      if (!kinds::owning_memberships.contains(kinds[i])) continue;
      if (const Element* member = static_cast<const OwningMembership*>(relationships[i])->owned_member_element()) {
        transform.walk_subtree(*member);
      }
    }
  } else {
    transform.walk_subtree(root);
  }
}

}  // namespace

void transform_to(Graph& graph, const Element& root, const TransformOptions& options, TransformationContext* context) {
  std::optional<TransformationContext> temporary;
  TransformationContext& ctx = context != nullptr ? *context : temporary.emplace();
  ctx.reset();
  (void)graph.nodes().storage<Children>();
  run_driver(graph, root, options, ctx);
  resolve_pending(graph, ctx);
}

}  // namespace vorlan::sysml::viz
