#include "sysml.model/generated_document.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "sysml.model/class_info.hpp"
#include "sysml.model/types/namespace.hpp"

namespace vorlan::sysml {

namespace {

constexpr std::size_t pool_table_bytes = concrete_kind_count * sizeof(detail::GenericArenaStorage);
constexpr std::size_t pool_table_alignment = std::max(alignof(detail::GenericArenaStorage), detail::element_alignment);

// Collects the children a typed visit presents, in visit order.
class ChildCollector final : public AstNodeVisitor<Element> {
 public:
  explicit ChildCollector(std::vector<Element*>& stack) noexcept : stack_(stack) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    stack_.insert(stack_.end(), nodes.begin(), nodes.end());
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }

 private:
  std::vector<Element*>& stack_;
};

}  // namespace

GeneratedDocument::GeneratedDocument(const DocumentOptions& options)
    : BasicDocument(options), release_hooks_(memory_resource()) {
  // One zero-filled piece for the 165 pools, each then built on the
  // document's resource (which serves its blocks, block list and free set).
  void* table = memory_resource()->allocate(pool_table_bytes, pool_table_alignment);
  std::memset(table, 0, pool_table_bytes);
  auto* pools = static_cast<detail::GenericArenaStorage*>(table);
  for (std::size_t i = 0; i < concrete_kind_count; ++i) ::new (pools + i) detail::GenericArenaStorage(memory_resource());
  pools_ = pools;
}

GeneratedDocument::~GeneratedDocument() {
  tear_down_links();
  release_elements();
  destroy_pools();
  memory_resource()->deallocate(pools_, pool_table_bytes, pool_table_alignment);
  pools_ = nullptr;
}

const std::type_info& GeneratedDocument::model_type() const noexcept { return typeid(SysMLTraits); }

Element& GeneratedDocument::create_element(Types kind) {
  const auto element = emplace_by_kind(kind);
  if (!element) throw std::runtime_error(std::string(element.error()));
  if (creation_hook_ != nullptr) creation_hook_(creation_context_, **element);
  return **element;
}

Element* GeneratedDocument::try_create_element(Types kind) {
  const auto element = emplace_by_kind(kind);
  if (!element) return nullptr;
  if (creation_hook_ != nullptr) creation_hook_(creation_context_, **element);
  return *element;
}

Namespace& GeneratedDocument::root_namespace() {
  if (Element* root = root_if_any()) {
    VORLAN_PRECONDITION_MSG(root->is<Namespace>(), "The root of a SysML document is a namespace");
    return static_cast<Namespace&>(*root);
  }
  const auto root = emplace_by_kind(Types::Namespace);
  if (!root) throw std::runtime_error(std::string(root.error()));
  set_root_node(*root);
  return static_cast<Namespace&>(**root);
}

// -- Release and reuse -------------------------------------------------------

void GeneratedDocument::release_tree(Element& element) {
  // An explicit stack: models nest deeper than the call stack would allow.
  std::vector<Element*> stack;
  release_element(element, stack);
  while (!stack.empty()) {
    Element* next = stack.back();
    stack.pop_back();
    release_element(*next, stack);
  }
}

void GeneratedDocument::release_element(Element& element, std::vector<Element*>& stack) {
  ChildCollector children(stack);
  element.do_visit(static_cast<AstNodeVisitor<Element>&>(children));
  release_node(element);
  release_slot(element);
}

void GeneratedDocument::vreuse(Element& element) {
  VORLAN_PRECONDITION_MSG(document_of(element) == this, "Cannot reuse elements from other documents");
  reuse_by_kind(element, element.type_id());
}

void GeneratedDocument::do_release_model() {
  release_elements_and_slots();
  if (Element* root = root_if_any()) reuse_by_kind(*root, root->type_id());
}

void GeneratedDocument::release_elements() { release_live_elements(false); }

void GeneratedDocument::release_elements_and_slots() { release_live_elements(true); }

void GeneratedDocument::announce_release(Element& element) noexcept {
  if (!element.has_outside_reference()) return;
  for (const HookEntry& entry : release_hooks_) entry.hook(entry.context, element);
}

void GeneratedDocument::release_node(Element& element) {
  announce_release(element);
  element.release_for_reuse();
}

// -- Hooks and pools ------------------------------------------------------------

std::uint32_t GeneratedDocument::add_release_hook(ReleaseHook hook, void* context) {
  VORLAN_PRECONDITION(hook != nullptr);
  const std::uint32_t handle = next_hook_handle_++;
  release_hooks_.push_back(HookEntry{handle, hook, context});
  return handle;
}

void GeneratedDocument::remove_release_hook(std::uint32_t handle) noexcept {
  std::erase_if(release_hooks_, [handle](const HookEntry& entry) { return entry.handle == handle; });
}

bool GeneratedDocument::has_release_hook(ReleaseHook hook, const void* context) const noexcept {
  return std::ranges::any_of(release_hooks_,
                             [&](const HookEntry& entry) { return entry.hook == hook && entry.context == context; });
}

detail::GenericArenaStorage& GeneratedDocument::pool(Types kind) const noexcept {
  VORLAN_PRECONDITION_MSG(is_concrete_kind(kind), "Abstract kinds have no pool");
  return pools_[*kind_traits(kind).pool_index];
}

const detail::GenericArenaStorage& GeneratedDocument::pool_storage(Types kind) const noexcept { return pool(kind); }

PoolRange GeneratedDocument::pool_range(Types kind) noexcept {
  if (!is_concrete_kind(kind)) return {};
  return {detail::pool_slots(pools_, kind), kind_object_size(kind)};
}

ConstPoolRange GeneratedDocument::pool_range(Types kind) const noexcept {
  if (!is_concrete_kind(kind)) return {};
  return {detail::pool_slots(pools_, kind), kind_object_size(kind)};
}

namespace {
const KindSet& subtype_kinds(Types kind) noexcept {
  static constexpr KindSet none;
  return is_valid_kind(kind) ? class_kind_set(kind) : none;
}
}  // namespace

AllNodesView GeneratedDocument::all_nodes(Types kind) { return all_nodes(subtype_kinds(kind)); }

ConstAllNodesView GeneratedDocument::all_nodes(Types kind) const { return all_nodes(subtype_kinds(kind)); }

AllNodesView GeneratedDocument::all_nodes(const KindSet& kinds) { return {OptionalRef<GeneratedDocument>(*this), kinds}; }

ConstAllNodesView GeneratedDocument::all_nodes(const KindSet& kinds) const {
  return {OptionalRef<const GeneratedDocument>(*this), kinds};
}

std::uint32_t GeneratedDocument::slot_count(Types kind) const noexcept {
  return pool(kind).slot_count(kind_traits(kind).block_items);
}

}  // namespace vorlan::sysml
