// The children an AST node presents to a visitor (`do_visit`), collected
// in visit order.
#pragma once

#include <memory_resource>
#include <span>
#include <vector>

#include "basic_parser/ast/ast_node.hpp"

namespace vorlan::ide {

/// Appends every child `node` presents, in visit order.
inline void collect_children(const BasicAstNode& node, std::pmr::vector<const BasicAstNode*>& out) {
  class Collector final : public AstNodeVisitor<BasicAstNode> {
   public:
    explicit Collector(std::pmr::vector<const BasicAstNode*>& out) noexcept : out_(&out) {}

   protected:
    VisitAction do_visit_nodes(std::span<BasicAstNode* const> nodes) override {
      for (BasicAstNode* n : nodes) {
        if (n != nullptr) out_->push_back(n);
      }
      return VisitAction::Continue;
    }
    VisitAction do_visit_kinds(std::span<const std::uint8_t> /*kinds*/, std::span<BasicAstNode* const> nodes) override {
      return do_visit_nodes(nodes);
    }

   private:
    std::pmr::vector<const BasicAstNode*>* out_;
  };
  Collector collector(out);
  (void)node.do_visit(collector);
}

}  // namespace vorlan::ide
