// The elements an element owns, in the order its child visit reports them
// (each row's relationship before its element). Shared by the worker, which
// walks them in that order, and the reset, which only needs them all.
#pragma once

#include <span>
#include <vector>

#include "basic_parser/ast/ast_node.hpp"
#include "sysml.model/types/element.hpp"

namespace vorlan::sysml {

class OwnedChildren final : public AstNodeVisitor<Element> {
 public:
  OwnedChildren(const Element& owner, std::vector<Element*>& out) : owner_(owner), out_(out) {}

 protected:
  VisitAction do_visit_nodes(std::span<Element* const> nodes) override {
    for (Element* node : nodes) add(node);
    return VisitAction::Continue;
  }
  VisitAction do_visit_kinds(std::span<const std::uint8_t>, std::span<Element* const> nodes) override {
    return do_visit_nodes(nodes);
  }
  VisitAction do_visit_rows(std::span<const std::uint8_t>, std::span<const std::uint8_t>,
                            std::span<Element* const> relationships, std::span<Element* const> elements) override {
    for (std::size_t i = 0; i < relationships.size(); ++i) {
      add(relationships[i]);
      if (i < elements.size()) add(elements[i]);
    }
    return VisitAction::Continue;
  }

 private:
  void add(Element* node) {
    if (node != nullptr && node->parent_element() == &owner_ && !node->is_released()) out_.push_back(node);
  }
  const Element& owner_;
  std::vector<Element*>& out_;
};

}  // namespace vorlan::sysml
