#include "print_support.hpp"
#include "../support/small_stack.hpp"

#include "sysml.model/dfs_walker.hpp"

namespace vorlan::sysml::printer_test {

std::string print_on_small_stack(const Element& root, std::size_t stack_bytes) {
  std::string printed;
  test_support::run_on_small_stack(
      [&] {
        ModelPrinter printer = ModelPrinter::sysml();
        printed = print_with(root, printer, 1U << 30);
      },
      stack_bytes);
  return printed;
}

const Element* find_first(const Element& root, Types kind) {
  const Element* found = nullptr;
  DfsWalker<Const> walker;
  walker.walk(
      DfsWalker<Const>::Ref(NodeRef<const Element>(root)),
      [&](const DfsWalker<Const>::Ref& element, std::size_t) {
        if (found == nullptr && element->type_id() == kind) found = element.get();
        return found == nullptr;
      },
      [](const DfsWalker<Const>::Ref&) {});
  return found;
}

}  // namespace vorlan::sysml::printer_test
