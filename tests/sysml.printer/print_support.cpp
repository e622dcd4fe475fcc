#include "print_support.hpp"

#include "sysml.model/dfs_walker.hpp"

namespace vorlan::sysml::printer_test {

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
