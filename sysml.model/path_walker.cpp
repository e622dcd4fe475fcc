#include "sysml.model/path_walker.hpp"

#include <iterator>
#include <utility>

#include "core/contract.hpp"
#include "core/sha1.hpp"
#include "sysml.model/dfs_walker.hpp"
#include "sysml.model/element_ids.hpp"
#include "sysml.model/generated_document.hpp"

namespace vorlan::sysml {

// One element on the walk's stack (the ancestors of the start included).
struct PathWalker::Mark {
  const Element* node = nullptr;
  /// Its position among its parent's children.
  std::uint32_t position = 1;
  /// The position its next child gets.
  std::uint32_t next_child = 1;
  /// The mark of its naming owner; -1 for none and for the root namespace,
  /// whose base is the empty text.
  std::int32_t owner = -1;
  /// The document's root namespace: a base of its own, the empty text.
  bool is_root = false;
  /// Every step from here up is named; `step` is then its own name.
  bool named = false;
  NameSegment step;
  /// The base is in the buffer, ending at `text_length` / `segment_count`.
  bool written = false;
  std::size_t text_length = 0;
  std::size_t segment_count = 0;
  /// The id namespace and the base text hashed (set on the first id asked
  /// below it; the base never changes while the mark lives).
  std::optional<NameHasher> hashed;
};

struct PathWalker::WalkState {
  fmt::memory_buffer text;
  ElementIdContext context;
  const Element* root = nullptr;
  bool include_implicit = true;
  /// The current path has names only (set by `enter`).
  bool names_only = true;
};

// -- ElementIdContext and PathVisit -----------------------------------------------------

const UUID& ElementIdContext::ensure_id_namespace() {
  if (!has_id_namespace) {
    VORLAN_PRECONDITION(element != nullptr);
    const IdSource source = id_source_of(*element);
    // Only the top-level namespace's source is its final id, and it never
    // asks for the namespace.
    VORLAN_POSTCONDITION(source.index() == 0);
    id_namespace = std::get<0>(source);
    has_id_namespace = true;
  }
  return id_namespace;
}

UUID ElementIdContext::derive(std::string_view path_text) {
  VORLAN_PRECONDITION(element != nullptr);
  if (element == top_level_namespace) return element->element_id();
  return name_uuid_fast(ensure_id_namespace(), path_text);
}

UUID PathVisit::element_id() const { return walker_->current_id(); }

// -- PathWalker ---------------------------------------------------------------------------

PathWalker::PathWalker(std::pmr::memory_resource* resource)
    : resource_(resource), marks_(resource), written_(resource), scratch_(resource) {}

PathWalker::~PathWalker() = default;

std::int32_t PathWalker::owner_mark(const Element* owner) const noexcept {
  if (owner == nullptr) return -1;
  // A naming owner is the parent or the grandparent.
  const auto size = static_cast<std::int32_t>(marks_.size());
  for (std::int32_t i = size - 1; i >= 0 && i >= size - 2; --i) {
    if (marks_[static_cast<std::size_t>(i)].node == owner) return i;
  }
  VORLAN_UNREACHABLE();
}

void PathWalker::push_mark(const Element& node, std::uint32_t position) {
  Mark mark;
  mark.node = &node;
  mark.position = position;
  if (&node == state_->root) {
    mark.is_root = true;
    mark.named = true;
  } else {
    mark.owner = owner_mark(naming_owner(node));
    const bool owner_named = mark.owner < 0 || marks_[static_cast<std::size_t>(mark.owner)].named;
    if (owner_named) {
      if (auto step = path_name_segment(node)) {
        mark.named = true;
        mark.step = std::move(*step);
      }
    }
  }
  marks_.push_back(std::move(mark));
}

void PathWalker::pop_mark() noexcept {
  marks_.pop_back();
  const auto size = static_cast<std::int32_t>(marks_.size());
  while (!written_.empty() && written_.back() >= size) written_.pop_back();
}

void PathWalker::cut(std::size_t text_length, std::size_t segments) {
  state_->text.resize(text_length);
  path_.segments.erase(path_.segments.begin() + static_cast<std::ptrdiff_t>(segments), path_.segments.end());
}

void PathWalker::append_name(const NameSegment& name) {
  fmt::memory_buffer& text = state_->text;
  if (text.size() != 0) text.append(std::string_view("::"));
  write_name_segment(text, name.name.view());
  path_.segments.emplace_back(name);
}

void PathWalker::append_index(std::uint32_t index) {
  fmt::memory_buffer& text = state_->text;
  if (text.size() != 0) text.push_back('/');
  fmt::format_to(std::back_inserter(text), "{}", index);
  path_.segments.emplace_back(index);
}

// A base continues its naming owner's: with its own name when every step is
// named, else with the positions of the marks below the owner down to it.
void PathWalker::append_base(std::int32_t index) {
  const Mark& mark = marks_[static_cast<std::size_t>(index)];
  if (mark.named) {
    append_name(mark.step);
    return;
  }
  for (std::int32_t i = mark.owner + 1; i <= index; ++i) append_index(marks_[static_cast<std::size_t>(i)].position);
}

void PathWalker::materialize(std::int32_t index) {
  scratch_.clear();
  std::int32_t known = index;
  while (known >= 0) {
    const Mark& mark = marks_[static_cast<std::size_t>(known)];
    if (mark.is_root) {
      known = -1;
      break;
    }
    if (mark.written) break;
    scratch_.push_back(known);
    known = mark.owner;
  }
  while (!written_.empty() && written_.back() != known) {
    marks_[static_cast<std::size_t>(written_.back())].written = false;
    written_.pop_back();
  }
  if (known < 0) {
    cut(0, 0);
  } else {
    const Mark& mark = marks_[static_cast<std::size_t>(known)];
    cut(mark.text_length, mark.segment_count);
  }
  for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
    append_base(*it);
    Mark& mark = marks_[static_cast<std::size_t>(*it)];
    mark.written = true;
    mark.text_length = state_->text.size();
    mark.segment_count = path_.segments.size();
    written_.push_back(*it);
  }
}

bool PathWalker::enter(const Element& node, bool is_start) {
  std::uint32_t position = 1;
  if (is_start) {
    position = sysml::position_of(node);
  } else {
    Mark& parent = marks_.back();
    VORLAN_PRECONDITION_MSG(node.parent_element() == parent.node, "A visited child must have its visitor as parent");
    position = parent.next_child++;
    if (!state_->include_implicit && node.is_implied()) return false;
  }
  push_mark(node, position);
  const auto index = static_cast<std::int32_t>(marks_.size() - 1);
  state_->context.element = &node;

  // The path: the base of the element, or for an owning membership with a
  // member the base its member's step continues.
  const Element& described = *described_element(node);
  bool flag = false;
  if (&described == &node) {
    materialize(index);
    // A named mark's base is its names; any other base ends in positions.
    state_->names_only = marks_.back().named;
    flag = marks_.back().named && kind_sets::owning_membership.contains(node.type_id());
  } else {
    const std::int32_t owner = owner_mark(naming_owner(described));
    const bool owner_named = owner < 0 || marks_[static_cast<std::size_t>(owner)].named;
    auto step = owner_named ? path_name_segment(described) : std::nullopt;
    materialize(owner);
    // The owner's base is names (a step is taken only below a named owner)
    // and the step is a name; otherwise positions follow.
    state_->names_only = step.has_value();
    if (step) {
      append_name(*step);
      flag = true;
    } else {
      for (std::int32_t i = owner + 1; i <= index; ++i) append_index(marks_[static_cast<std::size_t>(i)].position);
    }
  }
  path_.to_owning_membership = flag;
  if (flag) state_->text.append(std::string_view("/owningMembership"));
  return true;
}

UUID PathWalker::current_id() {
  VORLAN_PRECONDITION_MSG(state_ != nullptr, "Ids are asked during a visit");
  ElementIdContext& context = state_->context;
  if (context.element == context.top_level_namespace) return context.element->element_id();
  const UUID& id_namespace = context.ensure_id_namespace();
  // The bases in the buffer, root first, continue one another: hash from
  // the last one that kept its state, keep the states of the others.
  const fmt::memory_buffer& text = state_->text;
  std::size_t first = written_.size();
  while (first > 0 && !marks_[static_cast<std::size_t>(written_[first - 1])].hashed) --first;
  NameHasher hasher = first > 0 ? *marks_[static_cast<std::size_t>(written_[first - 1])].hashed
                                    : NameHasher(id_namespace);
  std::size_t hashed = first > 0 ? marks_[static_cast<std::size_t>(written_[first - 1])].text_length : 0;
  for (std::size_t i = first; i < written_.size(); ++i) {
    Mark& mark = marks_[static_cast<std::size_t>(written_[i])];
    hasher.append(std::string_view(text.data() + hashed, mark.text_length - hashed));
    hashed = mark.text_length;
    mark.hashed = hasher;
  }
  hasher.append(std::string_view(text.data() + hashed, text.size() - hashed));
  return hasher.finish();
}

void PathWalker::walk(const Element& start, Visitor visitor, bool include_implicit) {
  VORLAN_PRECONDITION_MSG(state_ == nullptr, "A path walker runs one walk at a time");
  WalkState state;
  state.root = start.generated_document().root_if_any();
  state.include_implicit = include_implicit;
  state.context.top_level_namespace = top_level_namespace(start.document_ref());
  state_ = &state;
  struct Reset {
    PathWalker* walker;
    ~Reset() {
      walker->state_ = nullptr;
      walker->marks_.clear();
      walker->written_.clear();
    }
  } reset{this};
  marks_.clear();
  written_.clear();
  path_.segments.clear();
  path_.to_owning_membership = false;

  // Marks for the ancestors of the start, top first.
  std::pmr::unsynchronized_pool_resource pool(resource_);
  {
    std::pmr::vector<const Element*> ancestors(&pool);
    for (const Element* a = start.parent_element(); a != nullptr; a = a->parent_element()) ancestors.push_back(a);
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) push_mark(**it, sysml::position_of(**it));
  }

  DfsWalker<Const> dfs(&pool, true);
  dfs.walk(
      DfsWalker<Const>::Ref(NodeRef<const Element>(start)),
      [&](DfsWalker<Const>::Ref element, std::size_t depth) {
        if (!enter(*element, depth == 0)) return false;
        const PathVisit visit(path_, std::string_view(state.text.data(), state.text.size()), &state.context,
                              state.names_only, this);
        if (visitor(*element, visit)) return true;
        pop_mark();
        return false;
      },
      [&](DfsWalker<Const>::Ref) { pop_mark(); });
}

// -- Precomputation ----------------------------------------------------------------------------

bool assign_missing_element_id(const Element& element, const PathVisit& visit) {
  if (element.stored_element_id().is_nil()) (void)element.store_missing_element_id(visit.element_id());
  return true;
}

void precompute_element_ids(PathWalker& walker, const Element& start) {
  walker.walk(start, &assign_missing_element_id, true);
}

void precompute_element_ids(PathWalker& walker, const GeneratedDocument& document) {
  if (const Element* root = document.root_if_any()) precompute_element_ids(walker, *root);
}

void precompute_element_ids(const Element& start) {
  PathWalker walker;
  precompute_element_ids(walker, start);
}

void precompute_element_ids(const GeneratedDocument& document) {
  PathWalker walker;
  precompute_element_ids(walker, document);
}

}  // namespace vorlan::sysml
