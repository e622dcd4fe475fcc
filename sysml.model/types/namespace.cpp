#include "sysml.model/types/namespace.hpp"

#include "sysml.model/document.hpp"
#include "sysml.model/generated/classes.hpp"
#include "sysml.model/reference_ends.hpp"
#include "sysml.model/visit.hpp"

namespace vorlan::sysml {

namespace detail {

VisitAction visit_rows(const GenericRelatedElements& list, AstNodeVisitor<Element>& visitor) {
  if (list.empty()) return visitor.state();
  static_assert(sizeof(Types) == sizeof(std::uint8_t));
  const auto bytes = [](std::span<const Types> kinds) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(kinds.data()), kinds.size());
  };
  return visitor.visit(bytes(list.relationship_kinds()), bytes(list.element_kinds()), list.relationships(),
                       list.elements());
}

std::optional<StringID> member_name_of(const Element& membership, bool short_name) {
  const auto& m = static_cast<const Membership&>(membership);
  return short_name ? m.member_short_name() : m.member_name();
}

}  // namespace detail

namespace {
inline constexpr std::array<Types, 1> prefix_classes{Types::OwningMembership};
inline constexpr std::array<Types, 2> metadata_classes{Types::MetadataFeature, Types::MetadataUsage};
const RelatedElementsConfig prefixes_config{class_kinds::OwningMembership,
                                            class_kinds::MetadataFeature | class_kinds::MetadataUsage,
                                            prefix_classes, metadata_classes};
}  // namespace

Namespace::~Namespace() = default;

detail::RelatedElements Namespace::prefixes() noexcept { return {*this, prefixes_, prefixes_config}; }
detail::RelatedElements Namespace::prefixes_mut() noexcept { return {*this, prefixes_, prefixes_config}; }
detail::RelatedElements Namespace::children() noexcept { return {*this, children_, configs::namespace_children}; }

RuntimeRelatedElements Namespace::runtime_prefixes() noexcept {
  return {prefixes_, class_kinds::OwningMembership, generated_document().memory_resource()};
}
RuntimeRelatedElements Namespace::runtime_children() noexcept {
  return {children_, kind_sets::membership_or_import, generated_document().memory_resource()};
}

// -- Member-name index ----------------------------------------------------------------

MemberNameMap& Namespace::ensure_name_index() {
  if (name_index_ == nullptr) name_index_ = generated_document().create_member_name_map();
  return *name_index_;
}

Element* Namespace::find_member(const StringID& name) const noexcept {
  if (name_index_ == nullptr) return nullptr;
  const auto it = name_index_->find(name);
  return it == name_index_->end() ? nullptr : static_cast<Element*>(it->second.get());
}

bool Namespace::bears_name(const Element& membership, const StringID& key) const noexcept {
  for (const bool short_name : {false, true}) {
    const auto name = detail::member_name_of(membership, short_name);
    if (name && *name == key) return true;
  }
  return false;
}

void Namespace::index_insert(Element& membership, const StringID& key) {
  MemberNameMap& index = ensure_name_index();
  const auto [it, inserted] = index.try_emplace(key, NodeRef<BasicAstNode>(membership));
  // A key the same membership holds under its other name is no refusal.
  if (!inserted && it->second.get() != &membership) ++refused_names_;
}

void Namespace::index_erase(const Element& membership, const StringID& key, bool detaching) {
  if (name_index_ == nullptr) return;
  const auto it = name_index_->find(key);
  if (it == name_index_->end()) return;
  VORLAN_PRECONDITION(it->second.get() != nullptr);
  if (it->second.get() != &membership) {
    // This membership's insertion under the key was refused: one refusal
    // less outstanding.
    if (refused_names_ > 0) --refused_names_;
    return;
  }
  name_index_->erase(it);
  // A renamed membership may still bear the key under its other name.
  if (!detaching && bears_name(membership, key)) {
    name_index_->emplace(key, NodeRef<BasicAstNode>(const_cast<Element&>(membership)));
    return;
  }
  // Only while a refusal is outstanding can another member bear the key:
  // clearing a namespace without collisions stays linear.
  if (refused_names_ == 0) return;
  const auto kinds = children_.relationship_kinds();
  const auto relationships = children_.relationships();
  for (std::size_t i = 0; i < relationships.size(); ++i) {
    if (!class_kinds::Membership.contains(kinds[i])) continue;
    Element* candidate = relationships[i];
    if (candidate == &membership) continue;
    if (bears_name(*candidate, key)) {
      name_index_->emplace(key, NodeRef<BasicAstNode>(*candidate));
      --refused_names_;
      return;
    }
  }
}

void Namespace::on_member_name_changed(Element& membership, const StringID& old_name, const StringID& new_name) {
  detail::check_writable(*this);
  if (!old_name.is_empty()) index_erase(membership, old_name, false);
  if (!new_name.is_empty()) index_insert(membership, new_name);
}

// -- Element ------------------------------------------------------------------------------

bool Namespace::do_update_reference_link(BasicAstNode& /*target*/, ReferenceMetadata /*metadata*/,
                                         std::optional<ReferenceLink> /*link*/) {
  return false;  // a namespace holds no reference of its own
}

void Namespace::do_reset() {
  if (name_index_ != nullptr) {
    generated_document().release_member_name_map(std::exchange(name_index_, nullptr));
  }
  refused_names_ = 0;
  prefixes_.clear();
  children_.clear();
  Element::do_reset();
}

void Namespace::on_child_attached(Element& relationship, Element* related) {
  Element::on_child_attached(relationship, related);
  if (!relationship.is<Membership>()) return;
  for (const bool short_name : {false, true}) {
    if (const auto name = detail::member_name_of(relationship, short_name)) index_insert(relationship, *name);
  }
}

void Namespace::on_child_detached(Element& relationship, Element* related) {
  Element::on_child_detached(relationship, related);
  if (!relationship.is<Membership>() || name_index_ == nullptr) return;
  for (const bool short_name : {false, true}) {
    if (const auto name = detail::member_name_of(relationship, short_name)) index_erase(relationship, *name, true);
  }
}

VisitAction Namespace::visit_owned(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(prefixes_, visitor) == VisitAction::Stop) return VisitAction::Stop;
  return detail::visit_rows(children_, visitor);
}
VisitAction Namespace::visit_body_relationships(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_rows(children_, visitor);
}
VisitAction Namespace::visit_body(AstNodeVisitor<Element>& visitor) const {
  return detail::visit_rows(children_, visitor);
}
VisitAction Namespace::visit_children(AstNodeVisitor<Element>& visitor) const {
  if (detail::visit_rows(prefixes_, visitor) == VisitAction::Stop) return VisitAction::Stop;
  return detail::visit_rows(children_, visitor);
}

void Namespace::append_filter_conditions(std::vector<Element*>& out, bool skip_private) const {
  const auto kinds = children_.relationship_kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] != Types::ElementFilterMembership) continue;
    const auto& membership = static_cast<const Relationship&>(*children_.relationships()[i]);
    if (skip_private && !membership.is_visibility_implied() &&
        membership.visibility() == VisibilityKind::Private) {
      continue;
    }
    Element* condition = children_.elements()[i];
    VORLAN_POSTCONDITION_FMT(condition != nullptr && condition->is<Expression>(), "Cannot cast {} to {}",
                             condition != nullptr ? condition->type_id() : Types::Element,
                             class_name_v<Expression>);
    out.push_back(condition);
  }
}

// -- Import stream --------------------------------------------------------------------------

namespace {

using ImportImpl = Namespace::ImportStream::Impl;
using ImportNode = Namespace::ImportStream::Node;

using ImportFrame = Namespace::ImportStream::Frame;

ImportFrame take_frame(ImportImpl& s) {
  if (s.spares.empty()) return {};
  ImportFrame frame = std::move(s.spares.back());
  s.spares.pop_back();
  frame.clear();
  return frame;
}

// Gathers the filter conditions of a filtering namespace; answers whether
// the stack grew.
bool gather_filters(ImportImpl& s, const Element& ns) {
  if (!s.collect_filters || !kind_sets::import_filtering.contains(ns.type_id())) return false;
  const std::size_t before = s.filters.size();
  static_cast<const Namespace&>(ns).append_filter_conditions(s.filters, false);
  if (ns.type_id() == Types::ViewUsage) {
    Type::HeritageStream heritage(static_cast<const Type&>(ns), Type::HeritageStream::all_options);
    while (const auto entry = heritage.next()) {
      if (entry->target_kind == Types::ViewUsage || entry->target_kind == Types::ViewDefinition) {
        static_cast<const Namespace&>(*entry->target).append_filter_conditions(s.filters, true);
      }
    }
  }
  return s.filters.size() != before;
}

void push_frame(ImportImpl& s, ImportFrame&& frame, const Element& ns) {
  if (frame.empty()) {
    s.spares.push_back(std::move(frame));
    return;
  }
  if (gather_filters(s, ns)) {
    const auto depth = static_cast<std::uint32_t>(s.filters.size());
    for (ImportNode& node : frame.nodes) node.filter_depth = depth;
  }
  s.frames.push_back(std::move(frame));
}

bool passes(const Relationship& relationship, bool include_private) noexcept {
  return include_private || relationship.visibility() == VisibilityKind::Public;
}

ImportNode node_of_import(const Import& import, Element& target, std::uint32_t depth) {
  VORLAN_POSTCONDITION_MSG((target.is_any<Namespace, Membership>()), "Invalid related element cast!");
  return ImportNode{&target,
                    target.type_id(),
                    import.is_recursive(),
                    import.is_import_all(),
                    import.visibility(),
                    depth};
}

// Row i of the body, when the stream follows it.
void collect_row(ImportImpl& s, ImportFrame& frame, const GenericRelatedElements& body, std::size_t i,
                 bool include_private, std::uint32_t depth) {
  const Types kind = body.relationship_kinds()[i];
  const bool follow = s.exposes_only ? (kind == Types::MembershipExpose || kind == Types::NamespaceExpose)
                                     : kind_sets::import_or_expose.contains(kind);
  if (!follow) return;
  const auto& import = static_cast<const Import&>(*body.relationships()[i]);
  if (!passes(import, include_private)) return;
  Element* target = body.elements()[i];
  if (target == nullptr) return;
  frame.nodes.push_back(node_of_import(import, *target, depth));
}

void collect_from(ImportImpl& s, const Namespace& ns, bool include_private) {
  ImportFrame frame = take_frame(s);
  const auto depth = static_cast<std::uint32_t>(s.filters.size());
  const GenericRelatedElements& body = ns.children_list();
  if (s.source.rows != nullptr) {
    for (const std::uint32_t i : s.source.rows(s.source.context, ns)) {
      VORLAN_PRECONDITION_MSG(i < body.size(), "An import row past the namespace's body");
      collect_row(s, frame, body, i, include_private, depth);
    }
  } else {
    for (std::size_t i = 0; i < body.size(); ++i) collect_row(s, frame, body, i, include_private, depth);
  }
  push_frame(s, std::move(frame), ns);
}

void collect_from_recursively(ImportImpl& s, const Namespace& ns, bool include_private) {
  ImportFrame frame = take_frame(s);
  const auto depth = static_cast<std::uint32_t>(s.filters.size());
  const auto collect = [&](const GenericRelatedElements& list) {
    const auto kinds = list.relationship_kinds();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      Element* target = list.elements()[i];
      if (target == nullptr) continue;
      const auto& relationship = static_cast<const Relationship&>(*list.relationships()[i]);
      if (kind_sets::import_or_expose.contains(kinds[i])) {
        if (s.exposes_only && kinds[i] != Types::MembershipExpose && kinds[i] != Types::NamespaceExpose) continue;
        if (!passes(relationship, include_private)) continue;
        frame.nodes.push_back(node_of_import(static_cast<const Import&>(relationship), *target, depth));
      } else if (class_kinds::OwningMembership.contains(kinds[i]) && target->is<Namespace>()) {
        if (!passes(relationship, include_private)) continue;
        frame.nodes.push_back(ImportNode{target, target->type_id(), true, include_private, relationship.visibility(), depth});
      }
    }
  };
  collect(ns.prefixes_list());
  collect(ns.children_list());
  push_frame(s, std::move(frame), ns);
}

}  // namespace

void Namespace::ImportStream::Impl::clear() noexcept {
  for (Frame& frame : frames) {
    frame.clear();
    spares.push_back(std::move(frame));
  }
  frames.clear();
  visited.clear();
  exposes_only = false;
  collect_filters = false;
  filters.clear();
  source = {};
}

Namespace::ImportStream::ImportStream(const Namespace& ns, std::uint32_t options)
    : impl_(TLCache<Impl>::borrow()) {
  Impl& s = *impl_;
  s.exposes_only = (options & exposes_only) != 0;
  s.collect_filters = (options & collect_filters) != 0;
  s.visited.insert(&ns);
  collect_from(s, ns, true);
}

Namespace::ImportStream::ImportStream(const Namespace& ns, RowSource source, std::uint32_t options)
    : impl_(TLCache<Impl>::borrow()) {
  Impl& s = *impl_;
  s.exposes_only = (options & exposes_only) != 0;
  s.collect_filters = (options & collect_filters) != 0;
  s.source = source;
  s.visited.insert(&ns);
  collect_from(s, ns, true);
}

std::span<Element* const> Namespace::ImportStream::filters() const noexcept { return impl_->filters; }

std::optional<Namespace::ImportStream::Node> Namespace::ImportStream::pop() {
  Impl& s = *impl_;
  while (!s.frames.empty() && s.frames.back().empty()) {
    s.spares.push_back(std::move(s.frames.back()));
    s.frames.pop_back();
  }
  if (s.frames.empty()) return std::nullopt;
  Frame& top = s.frames.back();
  return top.nodes[top.head++];
}

std::optional<Namespace::ImportStream::Entry> Namespace::ImportStream::next() {
  Impl& s = *impl_;
  while (true) {
    std::optional<Node> popped = pop();
    if (!popped) return std::nullopt;
    Node node = *popped;
    VORLAN_PRECONDITION(node.target != nullptr);
    if (!s.visited.insert(node.target).second) continue;
    s.filters.resize(std::min<std::size_t>(s.filters.size(), node.filter_depth));
    // A package owned by an import is the filter package of a filtered
    // import: it stands for its first import, under its own conditions.
    if ((node.kind == Types::Package || node.kind == Types::LibraryPackage) && node.target->parent_element() != nullptr &&
        node.target->parent_element()->is_any<Import>()) {
      const auto& package = *node.target->cast<Package>();
      const GenericRelatedElements& body = package.children_list();
      const auto kinds = body.relationship_kinds();
      std::optional<std::size_t> first;
      for (std::size_t i = 0; i < kinds.size() && !first; ++i) {
        if (kind_sets::import_or_expose.contains(kinds[i]) && body.elements()[i] != nullptr) first = i;
      }
      if (!first) continue;
      const auto& import = static_cast<const Import&>(*body.relationships()[*first]);
      Element* target = body.elements()[*first];
      (void)target->cast_any<Namespace, Membership>();
      node.target = target;
      node.kind = target->type_id();
      node.recursive = import.is_recursive();
      node.import_all = import.is_import_all();
      if (gather_filters(s, package)) node.filter_depth = static_cast<std::uint32_t>(s.filters.size());
    }
    if (node.recursive) {
      const Element* into = nullptr;
      if (node.target->is<Namespace>()) {
        into = node.target;
      } else if (const Element* member = static_cast<const Membership&>(*node.target).member_element();
                 member != nullptr && member->is<Namespace>()) {
        into = member;
      }
      if (into != nullptr) collect_from_recursively(s, static_cast<const Namespace&>(*into), node.import_all);
    } else if (node.target->is<Namespace>()) {
      collect_from(s, static_cast<const Namespace&>(*node.target), node.import_all);
    }
    return Entry{node, std::span<Element* const>(s.filters)};
  }
}

}  // namespace vorlan::sysml
