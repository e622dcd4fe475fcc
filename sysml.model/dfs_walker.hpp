// `DfsWalker`: walks the ownership tree below an element in pre-order (an
// element, then each child's whole subtree in source order) on an explicit
// stack, so the depth of a model only grows the stack, never the call
// stack. Children are what `Element::do_visit` yields. Everything (the
// frame stack and every frame's children list) is allocated from the
// memory resource the owner supplies; owners pass a pool, so a long-lived
// walker walks without touching the general heap.
//
// The owners drive the walk with their own per-element actions through
// `walk`; the S-expression dump (sexp.hpp) and the subtree path walk
// (path_walker.hpp) are its users. A walker is used by one thread at a time
// and the model must not change during a walk. An owner that leaves a walk
// early (an exception, its own decision) calls `clear` before reusing it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/contract.hpp"
#include "sysml.model/node_ref.hpp"
#include "sysml.model/types/element.hpp"
// The Mut and Const tags; needs Element complete.
#include "sysml.model/member_accessor.hpp"

namespace vorlan::sysml {

/// `Tag` is `Const` (hands out const elements) or `Mut`.
template <typename Tag>
class DfsWalker {
 public:
  using element_type = std::conditional_t<std::is_same_v<Tag, Const>, const Element, Element>;
  using Ref = TypedRef<element_type>;
  using Children = std::pmr::vector<Ref>;

  /// An element whose children are being walked; `children` holds those
  /// still to come in reverse source order (the back comes next).
  struct Frame {
    Ref element;
    Children children;
  };

  explicit DfsWalker(std::pmr::memory_resource* resource = std::pmr::get_default_resource(),
                     bool include_implicit = true) noexcept
      : include_implicit(include_implicit), stack_(resource) {}

  /// When false, implied children (and so everything below them) are not
  /// collected.
  bool include_implicit;

  /// The children of `element` in source order, on `resource`.
  [[nodiscard]] Children default_collect(Ref element, std::pmr::memory_resource* resource) const {
    Children children(resource);
    Collector collector(children, include_implicit);
    (void)element->do_visit(static_cast<AstNodeVisitor<Element>&>(collector));
    return children;
  }

  /// Collects the element's children and pushes its frame.
  void push(Ref element) {
    Children children = default_collect(element, stack_.get_allocator().resource());
    std::reverse(children.begin(), children.end());
    stack_.push_back(Frame{element, std::move(children)});
  }

  [[nodiscard]] std::size_t size() const noexcept { return stack_.size(); }
  [[nodiscard]] bool empty() const noexcept { return stack_.empty(); }
  [[nodiscard]] Frame& top() noexcept {
    VORLAN_PRECONDITION(!stack_.empty());
    return stack_.back();
  }
  /// The top frame's next child, taken out of its list.
  [[nodiscard]] Ref take_next() noexcept {
    Frame& frame = top();
    VORLAN_PRECONDITION(!frame.children.empty());
    const Ref next = frame.children.back();
    frame.children.pop_back();
    return next;
  }
  /// Pops the top frame; its children list goes back to the resource.
  void pop() noexcept {
    VORLAN_PRECONDITION(!stack_.empty());
    stack_.pop_back();
  }
  /// Pops every frame; the stack keeps its capacity.
  void clear() noexcept { stack_.clear(); }
  [[nodiscard]] std::pmr::memory_resource* resource() const noexcept { return stack_.get_allocator().resource(); }

  /// The traversal both owners use: `enter(element, depth)` answers whether
  /// to descend (children of the start have depth 1), `leave(element)` runs
  /// once an entered and descended element's children are all walked. An
  /// element that is not descended into is not left.
  template <typename Enter, typename Leave>
  void walk(Ref start, Enter&& enter, Leave&& leave) {
    const std::size_t base = stack_.size();
    if (enter(start, std::size_t{0})) push(start);
    while (stack_.size() > base) {
      Frame& frame = stack_.back();
      if (frame.children.empty()) {
        leave(frame.element);
        stack_.pop_back();
        continue;
      }
      const Ref child = take_next();
      const std::size_t depth = stack_.size() - base;
      if (enter(child, depth)) push(child);
    }
  }

 private:
  // Appends the visited children, skipping implied ones when asked.
  class Collector final : public AstNodeVisitor<Element> {
   public:
    Collector(Children& out, bool include_implicit) noexcept : out_(&out), include_implicit_(include_implicit) {}

   protected:
    VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
      for (Element* node : nodes) add(node);
      return VisitAction::Continue;
    }
    VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<Element* const> nodes) override {
      return do_visit_nodes(nodes);
    }

   private:
    void add(Element* node) {
      if (node == nullptr || (!include_implicit_ && node->is_implied())) return;
      out_->push_back(Ref(NodeRef<element_type>(*node)));
    }

    Children* out_;
    bool include_implicit_;
  };

  std::pmr::vector<Frame> stack_;
};

extern template class DfsWalker<Const>;
extern template class DfsWalker<Mut>;

}  // namespace vorlan::sysml
